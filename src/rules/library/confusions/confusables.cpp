#include "rules/library/confusions/confusables.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/subject_agreement.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/word_forms.h"

namespace parlix {

bool ConjonctionSubordinationOuPronomSujet(const NoeudEN* n) { return ConjonctionSubordination(n) || PronomSujet(n); }

bool NonSuiviDUnVerbeConjuguay(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* verbe = ADroite(n, VerbeConjuguay);
  if (!verbe) return true;
  // "Their going home, they sang": a past tense right after is the clause's own verb, misread.
  const NoeudEN* suivant = Suivant(n);
  if (suivant == verbe && VerbePastTense(verbe)) return true;
  if (Adv(suivant) && Suivant(suivant) == verbe && VerbePastTense(verbe)) return true;
  // A verb beyond a clause opener belongs to that clause, unless another one follows it.
  if (Entre(n, verbe, ConjonctionSubordinationOuPronomSujet)) return !ADroite(verbe, VerbeConjuguay);
  return false;
}

bool GerondifNonSuiviDUnVerbeConjuguay(const NoeudEN* n) { return Gerondif(n) && NonSuiviDUnVerbeConjuguay(n); }

bool Pronom1Personne(const NoeudEN* n) {
  return Est(n, Mot::I) || Est(n, u"we") || Est(n, Mot::Me) || Est(n, Mot::Us) || Est(n, Mot::My) || Est(n, u"our") ||
         Est(n, u"myself") || Est(n, u"ourselves");
}

bool NomPlurAmbiguVerbe3eSing(const NoeudEN* n) { return NomPlur(n) && n->PeutEtreFlexion(Flexion::TroisiemeSing); }

bool DansContexteDeIt(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return false;
  if (NomPlurAmbiguVerbe3eSing(suivant) && !VerbePas3eSing(Suivant(suivant))) return true;
  return Verbe3eSing(suivant) || Modal(suivant) || ModalAmbiguNom(suivant) || VerbePastTense(suivant);
}

bool Vetement(const NoeudEN* n) { return Est(n, Propriete::Vetement); }

// What one wears without its being clothing: "she wears glasses", "he wears a beard".
constexpr Vue kPortes[] = {u"hair",   u"beard", u"moustache", u"glasses", u"lenses",
                           u"braces", u"mules", u"pants",     u"slacks",  u"thongs"};

bool DansChampLexDeWear(const NoeudEN* n) { return Vetement(n) || Est(n, kPortes); }

bool DansContexteDeWear(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* sujet = n->TrouveSujet();
  const bool humain = sujet
                          ? Est(sujet, Propriete::Humain)
                          : To(Precedent(n)) || AGauche(n, Propriete::Humain, 2) || PronomPersonnelSujet(Precedent(n));
  return humain && ADroite(n, Vetement, 6);
}

bool DansContexteDeWhere(const NoeudEN* n) {
  if (!n) return false;
  if (const NoeudEN* sujet = n->TrouveSujet()) {
    if (SujetEstNomPlur(sujet) || Est(sujet, u"they") || Est(sujet, u"you") || Est(sujet, u"we") ||
        Est(sujet, u"some")) {
      return false;
    }
    if (NomSing(sujet) && sujet->ChercheFilleAvecRelation(Relation::cc)) return false;
  }
  if (ADroite(n, ConjonctionCoordination, 2) || ADroite(n, NomPlur, 6)) return false;
  if (n->ChercheMot(4, u"were", SensRecherche::DeuxCotes) || n->ChercheMot(4, u"weren't", SensRecherche::DeuxCotes)) {
    return false;
  }
  const NoeudEN* verbe = n->ChercheVerbeConjuguayADroite();
  return verbe && (ADroite(verbe, VerbeConjuguay) || AGauche(n, VerbeConjuguay));
}

bool DansContextePossibleDeWere(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* avant = Precedent(n);
  const bool sujetPluriel = Autour(n, PronomPersonnelSujet, 3) || NomPlur(avant) || NomPropre(avant) ||
                            Est(avant, Mot::TherePron) || Est(avant, Mot::Who);
  if (!sujetPluriel) return false;
  const NoeudEN* premiere = Autour(n, Pronom1Personne);
  return !premiere || Est(Suivant(premiere), u"'re");
}

// The words whose field tells an elder (of a family) from an older person.
constexpr Mot kChampElder[] = {Mot::Family, Mot::Brother, Mot::Sister, Mot::Child, Mot::Daughter, Mot::Son};

bool DansChampLexDeElder(const NoeudEN* n) { return Est(n, kChampElder); }
bool ChampLexElderParmiVoisins(const NoeudEN* n) { return Autour(n, DansChampLexDeElder) != nullptr; }

bool ElderARemplacerParOlder(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  return Nom(suivant) && (!ChampLexElderParmiVoisins(n) || Est(suivant, u"people"));
}

bool DansCollocationDeAdapt(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Adapt); }
bool DansCollocationDeAdopt(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Adopt); }
bool DansCollocationDeAllusion(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Allusion); }
bool DansCollocationDeIllusion(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Illusion); }
bool DansCollocationDeEminent(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Eminent); }
bool DansCollocationDeImminent(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Imminent); }

ChaineN TexteNePasConfondre(const CorrectionCandidate& c) {
  ChaineN texte = c.MessageNePasConfondre();
  return texte.empty() ? ChaineN(u"Do not confuse this word with the one that the context calls for.") : texte;
}

ChaineN TexteContexteSuggere(const CorrectionCandidate& c) {
  ChaineN texte = c.MessageContexteSuggere();
  return texte.empty() ? ChaineN(u"The context suggests that you should use another word here.") : texte;
}

Message MsgAlerteBesideBesides(const CorrectionCandidate&) {
  return {Formate(u"Be careful not to confuse the prepositions %s (“close to”) and %s (“except” or “in addition to”).",
                  FormateMotPredefini(Mot::Beside), FormateMotPredefini(Mot::Besides)),
          Niveau::Possible, CodeErreur::EN_BesideBesides, Guide::LienDicoDef, Regroupement::AlerteParonymes};
}

Message MsgAlerteFlauntFlout(const CorrectionCandidate&) {
  return {Formate(u"Do not confuse %s (“%s”) with %s (“%s”).", FormateMotPredefini(Mot::Flaunt, true),
                  u"to show conspicuously", FormateMotPredefini(Mot::Flout, true), u"to show no respect for"),
          Niveau::Possible, CodeErreur::EN_Flout, Guide::LienDicoDef, Regroupement::AlerteParonymes};
}

Message MsgConfusionItsIt(const CorrectionCandidate&) {
  return {
      Formate(u"Avoid confusing %s and %s.", FormateMotPredefini(Mot::Its, true), FormateMotPredefini(Mot::It, true)),
      Niveau::Certain, CodeErreur::EN_ItsIt, Guide::LienDicoDef, Regroupement::Pronom};
}

Message MsgParonymes(const CorrectionCandidate& c) {
  return {TexteNePasConfondre(c), Niveau::Certain, CodeErreur::EN_NearHomophone, Guide::Lex_LexicalErrors,
          Regroupement::Paronymes};
}

void EnregistreMotsParonymes(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, NonSuiviDUnVerbeConjuguay, GerondifNonSuiviDUnVerbeConjuguay,
             ConjonctionSubordinationOuPronomSujet, Pronom1Personne, NomPlurAmbiguVerbe3eSing, DansContexteDeIt,
             DansContexteDeWear, DansContexteDeWhere, DansContextePossibleDeWere, DansChampLexDeElder,
             ChampLexElderParmiVoisins, ElderARemplacerParOlder, DansCollocationDeAdapt, DansCollocationDeAdopt,
             DansCollocationDeAllusion, DansCollocationDeIllusion, DansCollocationDeEminent, DansCollocationDeImminent,
             Vetement, DansChampLexDeWear, MsgAlerteBesideBesides, MsgAlerteFlauntFlout, MsgConfusionItsIt,
             MsgParonymes);
}

}  // namespace parlix
