#include "rules/library/verbs/negation.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/subject_number.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"

namespace parlix {

bool NonSuiviDeParticipePassay(const NoeudEN* n) {
  return n && (Ponctuation(Suivant(n)) || !ADroite(n, VerbePartPassay, 4));
}

bool NonSuiviDeToNonSuiviDeGerondifDansUnePhraseSansBut(const NoeudEN* n) {
  return NonSuiviDeTo(n) && !Gerondif(Suivant(n)) && !ADroite(n, u"but");
}

bool VerbeFind(const NoeudEN* n) { return Est(n, Mot::Find); }

bool VerbeHaveNonPrecedayDeDo(const NoeudEN* n) { return VerbeHave(n) && !AGauche(n, VerbeDo, 3); }

bool VerbeNonModalNonAux(const NoeudEN* n) { return VerbePasAux(n) && !Modal(n) && !Est(n, u"will"); }

bool VerbeNonModalNonAuxNonPrecedayDeDo(const NoeudEN* n) { return VerbeNonModalNonAux(n) && !AGauche(n, VerbeDo, 3); }

// The words strictly between the two, as they were typed, and a space; empty when there is none.
static ChaineN MotsEntre(const NoeudEN* avant, const NoeudEN* apres) {
  if (avant->Suivant() == apres) return {};
  return avant->DonneHypothese()->DonneTexteEntre(avant->Suivant(), apres->Precedent()) + u" ";
}

bool CorrigeLaNegation(CorrectionCandidate& c) {
  if (!c.premier) return false;
  const Vue auxiliaire = Est(c.premier, Tag::VBD)                             ? u"did"
                         : Est(c.premier, Tag::VBZ) || Sujet3eSing(c.premier) ? u"does"
                                                                              : u"do";
  return c.Remplace(Joins({auxiliaire, u" not ", EnMinuscules(c.premier->DonneVerbeEnBase())}));
}

bool CorrigeLaNegationDeHave(CorrectionCandidate& c) {
  if (!VerbeDo(c.premier)) return CorrigeLaNegation(c);
  const bool negatif = AuxDoNegatif(c.premier);
  const NoeudEN* superflu = ADroite(Suivant(c.premier), u"not");
  if (!superflu) return false;
  return c.Remplace(
      Joins({c.premier->DonneMot(), negatif ? u" " : u"n't ", SansBlancs(MotsEntre(c.premier, superflu))}));
}

bool SupprimeBeDeBeAgree(CorrectionCandidate& c) {
  const NoeudEN* verbe = ADroite(c.premier, Non(AdvOuAll));
  if (!verbe) return false;
  const bool negatif = FinitParNt(c.premier);
  if (negatif || Est(Suivant(c.premier), Mot::Not)) {
    return c.Remplace(Joins({DonneFormeDeDoSelonTag(c.premier->DonneNoTag(), negatif), u" ",
                             MotsEntre(c.premier, verbe), verbe->DonneVerbeEnBase()}));
  }
  const ChaineN forme = verbe->DonneFormeFlechie(Categorie::Verb, c.premier->DonneNoFormeSelonTag());
  return !forme.empty() && c.Remplace(MotsEntre(c.premier, verbe) + forme);
}

bool SupprimeBeDeBeAgreeDansInterrogative(CorrectionCandidate& c) {
  const NoeudEN* verbe = ADroite(c.DonneDeuxiemeNoeud(), PasAdv);
  return verbe && c.Remplace(Joins({DonneFormeDeDoSelonTag(c.premier->DonneNoTag(), FinitParNt(c.premier)), u" ",
                                    MotsEntre(c.premier, verbe), verbe->DonneMot()}));
}

Message MsgAgree(const CorrectionCandidate& c) {
  const ChaineN proposition = ChaineN(SansBlancs(c.remplacement));
  const bool avecDo =
      Parmi(Jetonise(proposition, u' ').front(), {u"do", u"does", u"did", u"don't", u"doesn't", u"didn't"});
  return {avecDo ? u"\vGAgree\vg is a verb and should be conjugated with the auxiliary \vIdo\vi."
                 : u"\vGAgree\vg is a verb and doesn’t need the auxiliary \vIbe\vi.",
          Niveau::Certain, CodeErreur::EN_VerbForm, Guide::Gram_ConjugationIntro, Regroupement::Verbe};
}

Message MsgNegationHave(const CorrectionCandidate& c) {
  ChaineN texte =
      u"When \vGhave\vg is not used as an auxiliary, you should use the auxiliary \vGdo\vg to make the negative form.";
  if (AuxDoNegatif(c.premier)) {
    texte = u"\vGNot\vg is unnecessary in this sentence because you already have a negation.";
  } else if (VerbeDo(c.premier)) {
    texte = Formate(u"The auxiliary \vG%s\vg must be in the negative form.", c.premier->DonneMot());
  }
  return {texte, Niveau::Certain, CodeErreur::EN_Negation, Guide::Synt_NegativeAdverbs, Regroupement::Verbe};
}

Message MsgDoubleNegation(const CorrectionCandidate& c) {
  return {Formate(u"In standard English, a negative meaning should be expressed by a single negative word. Here, "
                  u"\vG%s\vg should be replaced by \vG%s\vg, because the negation is already expressed by \vG%s\vg.",
                  EnMinuscules(MotDe(c.premier)), c.remplacement, EnMinuscules(MotDe(c.DonneNoeud()))),
          Niveau::Certain, CodeErreur::EN_DoubleNegatives, Guide::Synt_NegationDouble, Regroupement::SyntaxeDivers};
}

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgConjugaisonBe", u"The verb \vGbe\vg is never conjugated with the auxiliary \vGdo\vg.", Niveau::Certain,
     CodeErreur::EN_VerbForm, Guide::LienDicoConj, Regroupement::FormeVerbe},
    {"MsgConjugaisonPassif", u"The auxiliary used to form the passive voice is \vGbe\vg, not \vGhave\vg.",
     Niveau::Certain, CodeErreur::EN_VerbForm, Guide::Gram_PassiveVoice, Regroupement::FormeVerbe},
    {"MsgNegation", u"You should use the auxiliary \vGdo\vg to create a negative sentence.", Niveau::Certain,
     CodeErreur::EN_Negation, Guide::Synt_Negation, Regroupement::Verbe},
};

void EnregistreNegation(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, NonSuiviDeParticipePassay, NonSuiviDeToNonSuiviDeGerondifDansUnePhraseSansBut, VerbeFind,
             VerbeHaveNonPrecedayDeDo, VerbeNonModalNonAux, VerbeNonModalNonAuxNonPrecedayDeDo, CorrigeLaNegation,
             CorrigeLaNegationDeHave, SupprimeBeDeBeAgree, SupprimeBeDeBeAgreeDansInterrogative, MsgAgree,
             MsgNegationHave, MsgDoubleNegation);
  registre.Ajoute(kMessagesFixes);
  registre.ExigeEtiquette("MsgDoubleNegation", u"#");
}

}  // namespace parlix
