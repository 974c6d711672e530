#include "rules/library/shared/clause_commas.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "settings/settings.h"

namespace parlix {

static bool InfinitifApresTo(const NoeudEN* n) { return Est(n, Flexion::Base) && ApresAdvEventuel(n, To); }

// "My mother sells books": the tagger may read a third-person verb as a plural noun. Between a subject that takes
// it (a singular noun with its determiner, or a third-person pronoun) and the start of an object, the verb reading is
// the one that makes a clause, and both are the word's own.
static bool VerbeLuCommeNomPluriel(const NoeudEN* n) {
  if (!Est(n, Tag::NNS) || !n->PeutEtreCategEtFlexion(Categorie::Verb, Flexion::TroisiemeSing)) return false;
  const NoeudEN* sujet = Precedent(n);
  const NoeudEN* objet = Suivant(n);
  // A name before it is rather a modifier: "the Coercive and Quebec measures".
  const bool sujetSingulier =
      (Est(sujet, Tag::NN) && Est(Precedent(sujet), {Tag::DT, Tag::PRPS})) || Est(sujet, {u"he", u"she", u"it"});
  return sujetSingulier && (Est(objet, {Tag::DT, Tag::PRPS, Tag::NN, Tag::NNS, Tag::NNP, Tag::CD, Tag::JJ}) ||
                            Est(objet, {u"me", u"him", u"her", u"us", u"them"}));
}

static bool VerbeLexical(const NoeudEN* n) {
  return (Verbe(n) && !Modal(n) && !AuxOuAuxPass(n)) || VerbeLuCommeNomPluriel(n);
}

// "I was tired and …": an adjective that can be a participle passes for a verb; when it is the predicate of a
// copula on its left, the copula is the clause's verb.
static const NoeudEN* CopuleDuPredicat(const NoeudEN* predicat) {
  for (const NoeudEN* fille : predicat->DonneFilles()) {
    if (fille->EstAvant(predicat) && Est(fille, Relation::cop)) return fille;
  }
  return predicat;
}

static bool AuxiliaireDuProgressif(const NoeudEN* n) {
  return AuxBe(n) || EstForme(n, Mot::Be, Flexion::ParticipePasse);
}

// Long enough on both sides, and with no other comma, conjunction or subordinate clause to muddle things.
static bool PhraseSimpleAutourDe(const NoeudEN* conjonction) {
  constexpr int kLongueurMinimale = 5;
  const NoeudEN* premier = conjonction->DonnePremierNoeudPhrase();
  const NoeudEN* dernier = conjonction->DonneDernierNoeudPhrase();
  const int indice = conjonction->DonneIndice();
  if (!EstExactement(dernier, u".") || indice < kLongueurMinimale ||
      dernier->DonneIndice() - indice < kLongueurMinimale)
    return false;
  const NoeudEN* suivant = Suivant(conjonction);
  if (Verbe(suivant) || (To(suivant) && VerbeInfinitif(Suivant(suivant)))) return false;
  // An introductory element may govern both clauses: "Two years ago…"
  if (Adv(premier) || PrepSelonCateg(premier) || Duree(Suivant(premier)) || Est(Suivant(premier), Mot::Ago))
    return false;
  const auto ponctFinaleInterne = [](const NoeudEN* mot) { return PonctFinale(mot) && Suivant(mot); };
  return !Autour(conjonction, UnDe(Virgule, ConjonctionCoordination, ponctFinaleInterne)) &&
         !AGauche(conjonction, UnDe(ConjonctionSubordination, That));
}

// The verb of the only clause before the conjunction, or null.
static const NoeudEN* VerbeDeLaPremiereProposition(const NoeudEN* conjonction) {
  const NoeudEN* verbe = AGauche(conjonction, Tous(VerbeLexical, Non(InfinitifApresTo)));
  if (verbe && !Est(verbe, Categorie::Verb)) verbe = CopuleDuPredicat(verbe);
  if (!verbe || PronomRelatif(Precedent(verbe))) return nullptr;
  if (Est(verbe, Flexion::ParticipePresent) && !AGauche(verbe, AuxiliaireDuProgressif)) return nullptr;
  const auto autreProposition = [](const NoeudEN* mot) {
    return (mot->EstVerbe() && !AuxOuAuxPass(mot)) ||
           (PronomPersonnelSujetPasAmbiguObjet(mot) && Precedent(mot) && !AGauche(mot, Propriete::SNTempoOK));
  };
  if (AGauche(verbe, autreProposition) || Entre(verbe, conjonction, UnDe(u"both", u"either"))) return nullptr;
  const bool aUnSujet = AGauche(verbe, Non(UnDe(Verbe, Adv, PrepSelonCateg)));
  return aUnSujet ? verbe : nullptr;
}

// "…and the broken glass", "…and being chosen"
static bool EstParticipeSansProposition(const NoeudEN* verbe, const NoeudEN* conjonction) {
  if (Est(verbe, Flexion::ParticipePresent) && !Entre(conjonction, verbe, AuxiliaireDuProgressif)) return true;
  if (!Est(verbe, Flexion::ParticipePasse)) return false;
  const NoeudEN* precedent = Precedent(verbe);
  if (VerbePartPresent(precedent) && !Entre(conjonction, precedent, DansSN)) return true;
  return Nom(Suivant(verbe)) && (Det(precedent) || PrepSelonCateg(precedent));
}

// "…and the house that they built", "…and chairs we bought"
static bool EstVerbeDeRelative(const NoeudEN* verbe, const NoeudEN* conjonction) {
  if (That(Precedent(verbe))) return true;
  const auto relatif = [conjonction](const NoeudEN* mot) { return That(mot) && Entre(conjonction, mot, DansSN); };
  if (!Est(conjonction, Mot::But) && Entre(Suivant(conjonction), verbe, relatif)) return true;
  const auto secondGroupe = [](const NoeudEN* mot) { return Est(mot, Chunk::B_NP) && DansSN(Precedent(mot)); };
  return Est(Suivant(conjonction), Chunk::I_NP) && Entre(conjonction, verbe, secondGroupe);
}

// The verb of the only clause after the conjunction, or null.
static const NoeudEN* VerbeDeLaSecondeProposition(const NoeudEN* conjonction) {
  const NoeudEN* verbe = ADroite(conjonction, [](const NoeudEN* mot) {
    return VerbeLexical(mot) && !(Det(Precedent(mot)) && Nom(Suivant(mot))) && !ApresAdvEventuel(mot, To);
  });
  if (!verbe || EstParticipeSansProposition(verbe, conjonction) || EstVerbeDeRelative(verbe, conjonction))
    return nullptr;
  // A participle that the copula governs is its predicate, not another clause: "…and the window was broken".
  const auto autreVerbe = [verbe](const NoeudEN* mot) {
    return VerbeSelonCateg(mot) && !(Est(mot, Flexion::Base) && To(Precedent(mot))) &&
           !Est(mot, Flexion::ParticipePresent) && !Est(mot, Relation::cop) &&
           !(Mere(verbe) == mot && Est(verbe, Relation::cop));
  };
  if (AGauche(verbe, &NoeudEN::EstGuillemet) || ADroite(verbe, autreVerbe)) return nullptr;
  const bool aUnSujet = Entre(conjonction, verbe, Non(AdvOuVerbe));
  return aUnSujet ? verbe : nullptr;
}

bool EntreDeuxPropositionsIndependantes(const NoeudEN* n) {
  if (!n || !PhraseSimpleAutourDe(n)) return false;
  const NoeudEN* premier = VerbeDeLaPremiereProposition(n);
  const NoeudEN* second = VerbeDeLaSecondeProposition(n);
  return premier && second && !Entre(premier, second, UnDe(ConjSubOuPronomRel, Tiret));
}

// "It rained so we left", but not the purpose clause of "I called so we could talk".
static bool SoDevantProposition(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  const NoeudEN* sujet = Suivant(n);
  if (!Est(n, u"so") || Est(n, Categorie::ConjSubord) ||
      Est(precedent, {Categorie::Adv, Categorie::ConjCoord, Categorie::Contraction}) || Est(precedent, Mot::Do))
    return false;
  if (!PronomPersonnelSujet(sujet) && !(Nom(sujet) && !AmbiguAvec(sujet, Categorie::Adj)) && !AOuThe(sujet))
    return false;
  return !ADroite(sujet, UnDe(Propriete::Modal, Propriete::ModalNeg), 2);
}

bool ConjCoordDoitEtrePrecedeeDeVirg(const NoeudEN* n) {
  if (!ReglagesCourants().VirgPropIndepLieesParConj()) return false;
  if (SoDevantProposition(n)) return !AGauche(n, Mot::If, 5);
  if (!ConjonctionCoordination(n)) return false;
  const NoeudEN* suivant = Suivant(n);
  if ((Est(n, Mot::And) && Est(suivant, Mot::Not)) || (Est(n, Mot::Or) && AGauche(n, u"either"))) return false;
  if (Adj(Precedent(n)) && (Adj(suivant) || (Adv(suivant) && Adj(Suivant(suivant))))) return false;
  return EntreDeuxPropositionsIndependantes(n);
}

bool SansMereVerbaleNiCopuleAGauche(const NoeudEN* n) {
  if (!n || Descendant(n, Relation::cop, SensRecherche::Gauche) || Soeur(n, Relation::cop, SensRecherche::Gauche))
    return false;
  const NoeudEN* mere = Mere(n);
  return !(Verbe(mere) && mere->EstAvant(n) && Precedent(mere));
}

bool PasPonctEtNeFinitPasParVirgule(const NoeudEN* n) { return PasPonct(n) && !FinitPar(n, u","); }

bool PasPonctPasAdjSuiviDeSN(const NoeudEN* n) {
  if (!PasPonct(n)) return false;
  if (!Adj(n) && !(Est(n, Flexion::ParticipePasse) && Ambigu(n, Categorie::Adj, Categorie::Verb))) return true;
  const NoeudEN* suivant = Suivant(n);
  return !Ponctuation(suivant) && (!DansSN(suivant) || PronomPersonnelObjetPasAmbiguSujet(suivant));
}

bool PasPonctPasAdjSuiviDeSNPasDansSN(const NoeudEN* n) { return PasPonctPasAdjSuiviDeSN(n) && !DansSN(n); }

bool PasPonctPasAnd(const NoeudEN* n) { return PasPonct(n) && !Est(n, Mot::And); }

bool PasPonctPasConjCoordDebutPhraseOuPrecedayDePonct(const NoeudEN* n) {
  const bool conjonction = ConjonctionCoordination(n) || AmbiguAvec(n, Categorie::ConjCoord);
  return PasPonct(n) && !(conjonction && (DebutPhraseOuSegment(n) || Ponctuation(Precedent(n))));
}

bool PasPonctPasDansSN(const NoeudEN* n) { return PasPonct(n) && !DansSN(n); }

bool PasPonctPasDebutPhrase(const NoeudEN* n) { return PasPonct(n) && PasDebutPhraseNiSegment(n); }

bool PasPonctPasPointExclam(const NoeudEN* n) { return PasPonct(n) && !EstExactement(n, u"!"); }

bool PasPonctPasPrep(const NoeudEN* n) { return PasPonct(n) && !PrepSelonCateg(n); }

bool PasPonctPasVerbePartPassay(const NoeudEN* n) { return PasPonct(n) && !VerbePartPassay(n); }

bool PasPonctPasVerbePartPassayPasTo(const NoeudEN* n) { return PasPonctPasVerbePartPassay(n) && !To(n); }

bool PasVerbePasPonctSaufTDU(const NoeudEN* n) { return n && !Verbe(n) && !n->EstPonctSaufTDU(); }

Message MsgVirguleEntreDeuxPrincipalesAvecConj(const CorrectionCandidate& c) {
  return {Formate(u"When two independent clauses are joined by a conjunction such as \vG%s\vg, a comma is usually "
                  u"inserted at the end of the first clause, before the conjunction.",
                  MotDe(c.DonneDeuxiemeNoeud())),
          Niveau::Probable, CodeErreur::EN_VirguleManquante, Guide::Punct_OtherCommaUses,
          Regroupement::AlerteVirguleAbsente};
}

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgVirguleManquanteDevantQuestionTag", u"A comma should be used to separate a question tag from the main clause.",
     Niveau::Certain, CodeErreur::EN_VirguleManquante, Guide::Synt_QuestionTags, Regroupement::VirguleAbsente},
};

void EnregistreVirgulesEntrePropositions(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, EntreDeuxPropositionsIndependantes, ConjCoordDoitEtrePrecedeeDeVirg,
             SansMereVerbaleNiCopuleAGauche, PasPonctEtNeFinitPasParVirgule, PasPonctPasAdjSuiviDeSN,
             PasPonctPasAdjSuiviDeSNPasDansSN, PasPonctPasAnd, PasPonctPasConjCoordDebutPhraseOuPrecedayDePonct,
             PasPonctPasDansSN, PasPonctPasDebutPhrase, PasPonctPasPointExclam, PasPonctPasPrep,
             PasPonctPasVerbePartPassay, PasPonctPasVerbePartPassayPasTo, PasVerbePasPonctSaufTDU,
             MsgVirguleEntreDeuxPrincipalesAvecConj);
  registre.Ajoute(kMessagesFixes);
}

}  // namespace parlix
