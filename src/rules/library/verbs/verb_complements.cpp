#include "rules/library/verbs/verb_complements.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/predicates/collocations.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {

static bool AmbiguAdjVerbe(const NoeudEN* n) { return Ambigu(n, Categorie::Verb, Categorie::Adj); }

static bool AmbiguPrepVerbe(const NoeudEN* n) { return Ambigu(n, Categorie::Verb, Categorie::Prep); }

bool Contribute(const NoeudEN* n) { return Est(n, Mot::Contribute); }

bool LikeOuLove(const NoeudEN* n) { return Est(n, {Mot::LikeVerb, Mot::Love}); }

bool NomProblem(const NoeudEN* n) { return Est(n, Mot::Problem); }

bool VerbeGet(const NoeudEN* n) { return Est(n, Mot::Get) && !DansMotAvecTDUPasDansDico(n); }

bool VerbeHelp(const NoeudEN* n) { return Est(n, Mot::Help) && !DansMotAvecTDUPasDansDico(n); }

bool VerbeHelpPrecedayDeModalNegatif(const NoeudEN* n) {
  return VerbeHelp(n) && ModalSelonTag(Precedent(n)) && FinitParNt(Precedent(n));
}

bool VerbeHelpNonPrecedayDeModalNegatif(const NoeudEN* n) {
  return VerbeHelp(n) && !VerbeHelpPrecedayDeModalNegatif(n);
}

bool VerbeLet(const NoeudEN* n) { return Est(n, {Mot::Let, Mot::LetNoun}) && !DansMotAvecTDUPasDansDico(n); }

bool VerbeSee(const NoeudEN* n) { return Est(n, Mot::See); }

bool VerbeThank(const NoeudEN* n) { return Est(n, Mot::Thank); }

bool VerbeWant(const NoeudEN* n) { return Est(n, Mot::Want); }

bool Would(const NoeudEN* n) { return Est(n, u"would") || (Est(n, u"'d") && !ADroite(n, VerbePartPassay, 2)); }

bool VerbeBeAvecSujetHumain(const NoeudEN* n) {
  return VerbeBe(n) && Humain(n->TrouveSujet()) && !Est(n->TrouveSujet(), u"they");
}

bool DoitEtreSuiviDeToInfinitive(const NoeudEN* n) {
  if (!Est(n, Propriete::SuiviDeToInfinitive)) return false;
  return NomSelonCateg(n) ? !ClitiquePoss(Precedent(n)) : AdjSelonCateg(n) && ApresAdvEventuel(n, VerbeBe);
}

bool VerbeSuiviDeAboutEtGerondif(const NoeudEN* n) {
  return Est(n, Propriete::VerbeSuiviDeAboutPlusGerondif) && Verbe(n);
}

bool VerbeSuiviDeByEtGerondif(const NoeudEN* n) { return Est(n, Propriete::VerbeSuiviDeByPlusGerondif) && Verbe(n); }

bool VerbeSuiviDeForEtGerondif(const NoeudEN* n) { return Est(n, Propriete::VerbeSuiviDeForPlusGerondif) && Verbe(n); }

bool VerbeSuiviDeFromEtGerondif(const NoeudEN* n) { return Est(n, Propriete::VerbeSuiviDeFromEtGerondif) && Verbe(n); }

bool VerbeSuiviDeInEtGerondif(const NoeudEN* n) { return Est(n, Propriete::VerbeSuiviDeInPlusGerondif) && Verbe(n); }

bool VerbeSuiviDeOfEtGerondif(const NoeudEN* n) { return Est(n, Propriete::VerbeSuiviDeOfPlusGerondif) && Verbe(n); }

bool VerbeSuiviDeOnEtGerondif(const NoeudEN* n) { return Est(n, Propriete::VerbeSuiviDeOnPlusGerondif) && Verbe(n); }

bool VerbeSuiviDeToEtGerondif(const NoeudEN* n) { return Est(n, Propriete::VerbeSuiviDeToPlusGerondif) && Verbe(n); }

bool VerbeBaseOuNomAmbiguVerbeBase(const NoeudEN* n) {
  return (VerbeBase(n) && !VerbeBaseAmbiguVerbePasBase(n)) || NomAmbiguVerbeBase(n);
}

bool VerbeBaseOuNomAmbiguVerbeBaseOuAdjAmbiguVerbeBase(const NoeudEN* n) {
  return VerbeBaseOuNomAmbiguVerbeBase(n) || AdjAmbiguVerbeBase(n);
}

bool NomAmbiguVerbeBaseOuAdjAmbiguVerbeBase(const NoeudEN* n) { return NomAmbiguVerbeBase(n) || AdjAmbiguVerbeBase(n); }

bool VerbeBaseOuPartPresent(const NoeudEN* n) { return VerbeBase(n) || VerbePartPresent(n); }

bool VerbeBaseOuPartPresentPasAmbiguAdj(const NoeudEN* n) { return VerbeBase(n) || VerbePartPresentPasAmbiguAdj(n); }

bool VerbeBaseOuParticipePassayPasAmbiguAdjNiPrep(const NoeudEN* n) {
  return (VerbeBase(n) && !AmbiguAdjVerbe(n)) || VerbeParticipePassayPasAmbiguAdjNiPrep(n);
}

bool VerbeOuNomAmbiguVerbeBase(const NoeudEN* n) { return Verbe(n) || NomAmbiguVerbeBase(n); }

static bool VerbeBaseOuPresent(const NoeudEN* n) { return VerbeBase(n) || (Est(n, Tag::VBP) && PeutEtreVerbeBase(n)); }

// Two other finite verbs, one at least on the left.
static bool EntreDeuxVerbesConjugues(const NoeudEN* n) {
  const NoeudEN* premier = AGauche(n, VerbeConjuguay);
  return premier && (ADroite(n, VerbeConjuguay) || AGauche(premier, VerbeConjuguay));
}

bool VerbeBaseAvecDeuxVerbesConjuguaysDansLaPhrase(const NoeudEN* n) {
  return VerbeBaseOuPresent(n) && EntreDeuxVerbesConjugues(n);
}

bool VerbeBaseAvecMoinsDeDeuxVerbesConjuguaysDansLaPhrase(const NoeudEN* n) {
  return VerbeBaseOuPresent(n) && !EntreDeuxVerbesConjugues(n);
}

bool VerbeBaseSaufVerbesEnCoocAvecProblem(const NoeudEN* n) {
  if (!VerbeBase(n) || (VerbeBe(n) && AdjOuPartPassay(Suivant(n)))) return false;
  return !Precedent(n, 2) || !EstCombinaisonAttestee(Precedent(n, 2), n, Relation::infmod);
}

bool VerbePartPresentOrig(const NoeudEN* n) {
  return Original(n) && VerbePartPresent(n) && !AmbiguAvec(n, Categorie::Prep);
}

bool VerbePartPresentPasAmbiguAdj(const NoeudEN* n) { return VerbePartPresent(n) && !AmbiguAdjVerbe(n); }

bool VerbeParticipePasAmbiguAdjNiPrep(const NoeudEN* n) {
  return Est(n, Categorie::Verb) && VerbeParticipe(n) && !AmbiguAdjVerbe(n) && !AmbiguPrepVerbe(n) &&
         !(Est(n, Flexion::ParticipePresent) && Nom(Suivant(n)));
}

bool VerbeParticipePassayPasAmbiguAdjNiPrep(const NoeudEN* n) {
  return VerbeParticipePasAmbiguAdjNiPrep(n) && !Est(n, Flexion::ParticipePresent);
}

bool VerbePartPresentOuNomAmbiguPartPresentPasSuiviDeVerbe(const NoeudEN* n) {
  if (!VerbePartPresentOuNomAmbiguVerbePartPresent(n)) return false;
  return Ponctuation(Suivant(n)) || !VerbeSelonCategOuTag(ADroite(Suivant(n), UnDe(Ponctuation, VerbeSelonCategOuTag)));
}

static bool PeutSuivreGo(const NoeudEN* n) {
  return PeutEtre(n, Propriete::GerondifApresGo) || PeutEtre(n, Propriete::VerbeDeMouvement);
}

bool VerbeDevantEtreGerondifApresGo(const NoeudEN* n) {
  if (!Est(n, {Propriete::GerondifApresGo, Propriete::VerbeDeMouvement}) &&
      !(PeutSuivreGo(n) && n->DonneNoFlexionSelonTag() == Flexion::Base))
    return false;
  return !(AmbiguNomVerbe(n) && NomOuTDUSuiviDeNom(Suivant(n)));
}

bool VerbeBaseDevantEtreGerondifApresGo(const NoeudEN* n) { return Est(n, Flexion::Base) && PeutSuivreGo(n); }

bool VerbeGerondifDevantEtreToInfApresGo(const NoeudEN* n) {
  return Est(n, Flexion::ParticipePresent) && !VerbeDevantEtreGerondifApresGo(n);
}

bool VerbePasBaseOuNomAmbiguPartPresent(const NoeudEN* n) { return VerbePasBase(n) || NomAmbiguVerbePartPresent(n); }

bool VerbePasBasePasAmbiguAdjNiPrep(const NoeudEN* n) {
  if (!VerbePasBase(n) || AmbiguPrepVerbe(n)) return false;
  if (AmbiguAdjVerbe(n) && (FinitPar(n, u"ed") || FinitPar(n, u"ing"))) return false;
  return !Est(n, Flexion::ParticipePresent) || !(Est(Precedent(n), Propriete::Copule) || Est(Mere(n), Mot::Make));
}

bool VerbePasBasePasBePasAmbiguAdjNiPrepOuNomAmbiguPartPresent(const NoeudEN* n) {
  return (VerbePasBasePasAmbiguAdjNiPrep(n) || NomAmbiguVerbePartPresent(n)) && !VerbeBe(n);
}

bool VerbePasBasePasBePresentOuPastTense(const NoeudEN* n) { return VerbePasBase(n) && !BePresentOuPastTense(n); }

bool VerbePasBasePasParticipe(const NoeudEN* n) { return VerbePasBase(n) && VerbePasParticipe(n); }

bool VerbePasBasePasParticipePasBePresentOuPastTense(const NoeudEN* n) {
  return VerbePasBasePasParticipe(n) && !BePresentOuPastTense(n);
}

bool VerbePasBasePasParticipePasBePresentOuPastTensePasAmbiguNom(const NoeudEN* n) {
  return VerbePasBasePasParticipePasBePresentOuPastTense(n) && !AmbiguNomVerbe(n);
}

bool VerbePasBeOuBeing(const NoeudEN* n) { return EstForme(n, Mot::Be, Flexion::ParticipePresent) || VerbePasBe(n); }

bool VerbePasBePasAuxPerfect(const NoeudEN* n) { return VerbePasBe(n) && !AuxPerfect(n); }

bool VerbePasBePresentOuPastTense(const NoeudEN* n) { return Verbe(n) && !BePresentOuPastTense(n); }

bool VerbePasPartPresentPasBe(const NoeudEN* n) { return VerbePasPartPresent(n) && !Est(n, Mot::Be); }

bool VerbePasPartPresentPasBeOuNomAmbiguVerbeBase(const NoeudEN* n) {
  return VerbePasPartPresentPasBe(n) || NomAmbiguVerbeBase(n);
}

bool VerbePasPartPresentPasBePresentOuPastTense(const NoeudEN* n) {
  return VerbePasPartPresent(n) && !BePresentOuPastTense(n);
}

bool VerbePasPartPresentPasBePresentOuPastTenseOuNomAmbiguVerbeBase(const NoeudEN* n) {
  return VerbePasPartPresentPasBeOuNomAmbiguVerbeBase(n) && !BePresentOuPastTense(n);
}

bool VerbePasPartPresentPasBePresentOuPastTensePasAmbiguNom(const NoeudEN* n) {
  return VerbePasPartPresentPasBePresentOuPastTense(n) && !AmbiguAvec(n, Categorie::Noun);
}

bool VerbePasPartPresentPasPastTense(const NoeudEN* n) {
  return VerbePasPartPresent(n) && !Est(n, Tag::VBD) && !(Est(n, Tag::VBN) && Est(n, n->DonneVerbePastTense()));
}

bool VerbePasParticipeOuNomAmbiguVerbeBase(const NoeudEN* n) { return VerbePasParticipe(n) || NomAmbiguVerbeBase(n); }

bool VerbePasParticipePasBePresentOuPastTensePasAmbiguNom(const NoeudEN* n) {
  return VerbePasParticipePasBePresentOuPastTense(n) && !AmbiguNomVerbe(n);
}

bool VerbePasVBZPasPartPresentPasBePresentOuPastTense(const NoeudEN* n) {
  return VerbePasPartPresentPasBePresentOuPastTense(n) && !Est(n, Tag::VBZ);
}

bool VerbePresentOuPartPresentPasAmbiguAdj(const NoeudEN* n) {
  return VerbePresent(n) || VerbePartPresentPasAmbiguAdj(n);
}

bool VerbePresentOuPartPresentPasAmbiguAdjPasBePresent(const NoeudEN* n) {
  return VerbePresentOuPartPresentPasAmbiguAdj(n) && !BePresent(n);
}

bool DetPossessifNonAmbigu(const NoeudEN* n) {
  return Est(n, Categorie::DeterPoss) && !Ambigu(n, Categorie::PronPers, Categorie::DeterPoss);
}

bool PronomPossessifNonAmbigu(const NoeudEN* n) {
  return PronomPossessif(n) && !Ambigu(n, Categorie::PronPers, Categorie::PronPoss);
}

bool DetOuPronomPossessifNonAmbigu(const NoeudEN* n) { return DetPossessifNonAmbigu(n) || PronomPossessifNonAmbigu(n); }

bool PronomPersonnelSujetPasNeutre(const NoeudEN* n) { return PronomPersonnelSujet(n) && !Est(n, {u"it", u"they"}); }

bool PronomPersonnelSujetPrecedayDeNom(const NoeudEN* n) { return PronomPersonnelSujet(n) && Nom(Precedent(n)); }

bool PasPronomPersonnelSujetPrecedayDeNom(const NoeudEN* n) { return n && !PronomPersonnelSujetPrecedayDeNom(n); }

bool SujetHumain(const NoeudEN* n) {
  return (Humain(n) && !Est(n, u"they")) || PronomPersonnelSujetPasNeutre(n) || NomDeFamille(n) || Prenom(n) ||
         Est(n, u"who");
}

bool PrepAtOnTo(const NoeudEN* n) { return Prep(n) && Est(n, {Mot::On, Mot::To, Mot::At}); }

bool PrepForFrom(const NoeudEN* n) { return Prep(n) && Est(n, {Mot::For, Mot::From}); }

bool PrepSansBlancPasInPasOnPasWithoutPasLikePasTemporelle(const NoeudEN* n) {
  return PrepSansBlanc(n) && !Est(n, {u"in", u"on", u"without", u"like"}) && !Est(n, Propriete::Quand);
}

bool PrepPasToPasThanPasAsPasOn(const NoeudEN* n) {
  const bool particule = Ambigu(n, Categorie::Adv, Categorie::Prep) && !Est(n, u"but") && AGauche(n, Verbe, 2);
  if (!PrepSelonCateg(n) && !particule) return false;
  return !Est(n, {u"to", u"than", u"as", u"on", u"as well as"}) && (!Est(n, Mot::Of) || PasPrecedayDeKindOuSort(n));
}

static bool RemplaceToPar(CorrectionCandidate& c, Vue preposition) {
  return ProposeForme(c, c.DonneDeuxiemeNoeud(), &NoeudEN::DonneVerbePartPresent, preposition);
}

bool RemplaceToParAboutEtMetsVerbeAuPartPresent(CorrectionCandidate& c) { return RemplaceToPar(c, u"about "); }

bool RemplaceToParByEtMetsVerbeAuPartPresent(CorrectionCandidate& c) { return RemplaceToPar(c, u"by "); }

bool RemplaceToParForEtMetsVerbeAuPartPresent(CorrectionCandidate& c) { return RemplaceToPar(c, u"for "); }

bool RemplaceToParFromEtMetsVerbeAuPartPresent(CorrectionCandidate& c) { return RemplaceToPar(c, u"from "); }

bool RemplaceToParInEtMetsVerbeAuPartPresent(CorrectionCandidate& c) { return RemplaceToPar(c, u"in "); }

bool RemplaceToParOfEtMetsVerbeAuPartPresent(CorrectionCandidate& c) { return RemplaceToPar(c, u"of "); }

bool RemplaceToParOnEtMetsVerbeAuPartPresent(CorrectionCandidate& c) { return RemplaceToPar(c, u"on "); }

ChaineN DonneFormeDuVerbe(Vue mot, Flexion flexion) {
  const ChaineN forme = DonneFormeFlechieDuMot(mot, Categorie::Verb, flexion, true);
  return EnMinuscules(forme.empty() ? mot : Vue(forme));
}

static ChaineN VerbeRecteur(const CorrectionCandidate& c) {
  return c.DonneNoeud() ? EnMinuscules(c.DonneNoeud()->DonneVerbeEnBase()) : ChaineN();
}

static Message MessageConstruction(const CorrectionCandidate& c, Vue preposition, Vue nature = u"verb") {
  return {Formate(u"The %s \vG%s\vg must be followed by \vG%s + gerund\vg.", nature, VerbeRecteur(c), preposition),
          Niveau::Certain, CodeErreur::EN_PrepConstr, Guide::Gram_InfinitiveFormAfterVerb, Regroupement::Complement};
}

// `recteur` is the word or the expression that calls for the form; empty when the rule names none.
static Message MessageForme(const CorrectionCandidate& c, Vue forme, Vue natureRecteur, Vue recteur, CodeErreur code) {
  const ChaineN cause = recteur.empty()
                            ? ChaineN(u"in this context")
                            : Formate(u"when it follows the %s \vI%s\vi", natureRecteur, EnMinuscules(recteur));
  return {Formate(u"The %s of the verb \vG%s\vg should be used %s.", forme, DonneFormeDuVerbe(c.DonneMotDernierNoeud()),
                  cause),
          Niveau::Certain, code, Guide::Gram_InfinitiveFormAfterVerb, Regroupement::FormeVerbe};
}

static ChaineN LemmeRecteur(const CorrectionCandidate& c) {
  return c.DonneNoeud() ? c.DonneNoeud()->DonneLemme() : ChaineN();
}

static ChaineN ExpressionJusquA(const CorrectionCandidate& c, const NoeudEN* suite) {
  const NoeudEN* debut = c.DonneNoeud();
  return debut && debut->EstAvant(suite) ? debut->DonneHypothese()->DonneTexteEntre(debut, suite->Precedent())
                                         : ChaineN();
}

Message MsgBase2(const CorrectionCandidate& c) {
  return MessageForme(c, u"base form", u"verb", LemmeRecteur(c), CodeErreur::EN_BaseForm);
}

Message MsgGerund2(const CorrectionCandidate& c) {
  return MessageForme(c, u"gerund", u"verb", LemmeRecteur(c), CodeErreur::EN_IngForm);
}

Message MsgGerundApresExpression(const CorrectionCandidate& c) {
  return MessageForme(c, u"gerund", u"expression", ExpressionJusquA(c, c.dernier), CodeErreur::EN_IngForm);
}

Message MsgGerundPasToInfinitiveApresExpression(const CorrectionCandidate& c) {
  return MessageForme(c, u"gerund", u"expression", ExpressionJusquA(c, c.premier), CodeErreur::EN_IngForm);
}

Message MsgInfinitive2(const CorrectionCandidate& c) {
  const Vue nature =
      c.DonneNoeud() ? DonneLibelleCategorie(c.DonneNoeud()->DonneCateg(), FormeLibelle::NomComplet) : Vue();
  return MessageForme(c, u"to–infinitive form", nature, LemmeRecteur(c), CodeErreur::EN_ToInfinitive);
}

Message MsgConstructionVerbeAbout(const CorrectionCandidate& c) { return MessageConstruction(c, u"about"); }

Message MsgConstructionVerbeBy(const CorrectionCandidate& c) { return MessageConstruction(c, u"by"); }

Message MsgConstructionVerbeFrom(const CorrectionCandidate& c) { return MessageConstruction(c, u"from"); }

Message MsgConstructionVerbeIn(const CorrectionCandidate& c) { return MessageConstruction(c, u"in"); }

Message MsgConstructionVerbeOf(const CorrectionCandidate& c) { return MessageConstruction(c, u"of"); }

Message MsgConstructionVerbeOn(const CorrectionCandidate& c) { return MessageConstruction(c, u"on"); }

Message MsgConstructionVerbeTo(const CorrectionCandidate& c) { return MessageConstruction(c, u"to"); }

Message MsgConstructionMotFor(const CorrectionCandidate& c) {
  const NoeudEN* mot = c.DonneNoeud();
  return MessageConstruction(c, u"for",
                             VerbeSelonCategOuTag(mot) ? u"verb"
                             : Nom(mot)                ? u"noun"
                             : TagAdjectif(mot)        ? u"adjective"
                                                       : u"word");
}

Message MsgHavePartPassayGerondif(const CorrectionCandidate& c) {
  return {Formate(u"Here, the verb \vG%s\vg should be in the present participle form.", VerbeRecteur(c)),
          Niveau::Certain, CodeErreur::EN_IngForm, Guide::Gram_ConjunctionIntro, Regroupement::FormeVerbe};
}

Message MsgAlerteGerundApresUsedTo(const CorrectionCandidate& c) {
  const Vue verbe = c.DonneMotDernierNoeud();
  return {Formate(u"If the expression \vIused to\vi is being used in the sense of “accustomed to”, the gerund \vG%s\vg "
                  u"should be used instead of the base form \vG%s\vg.",
                  DonneFormeDuVerbe(verbe, Flexion::ParticipePresent), DonneFormeDuVerbe(verbe)),
          Niveau::Possible, CodeErreur::EN_IngForm, Guide::Gram_InfinitiveFormAfterVerb,
          Regroupement::AlerteFormeVerbe};
}

Message MsgAlerteWouldLikeToInf(const CorrectionCandidate& c) {
  const ChaineN gerondif = c.DonneTexteNoeuds();
  return {Formate(u"If \vIwould %s\vi is being used in the sense of “want”, the to–infinitive form \vGto %s\vg should "
                  u"be used instead of the gerund \vG%s\vg.",
                  MotDe(c.DonneNoeud()), DonneFormeDuVerbe(gerondif), gerondif),
          Niveau::Possible, CodeErreur::EN_ToInfinitive, Guide::Gram_InfinitiveFormAfterVerb,
          Regroupement::AlerteFormeVerbe};
}

Message MsgComplementManquantAlerte(const CorrectionCandidate& c) {
  return {Formate(u"The verb \vG%s\vg should be directly followed by an object complement.",
                  EnMinuscules(c.DonneMotPremierNoeud())),
          Niveau::Certain, CodeErreur::EN_MissingComplement, Guide::Synt_Object, Regroupement::Complement};
}

Message MsgCasPronom(const CorrectionCandidate& c) {
  const Vue pronom = c.remplacement;
  const Vue cas = Parmi(pronom, {u"I", u"he", u"she", u"we", u"they"}) ? u"subjective"
                  : Parmi(pronom, {u"me", u"him", u"us", u"them"})     ? u"objective"
                                                                       : u"possessive";
  // These forms serve for two cases.
  const ChaineN texte = Parmi(pronom, {u"you", u"it", u"her"})
                            ? Formate(u"The pronoun should be \vG%s\vg in this context.", pronom)
                            : Formate(u"The pronoun should be in the \vG%s\vg case in this context.", cas);
  return {texte, Niveau::Certain, CodeErreur::EN_PronounCase, Guide::Gram_PronounCaseInternalComplement,
          Regroupement::Pronom};
}

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgBase", u"The base form of the verb should be used in this context.", Niveau::Certain, CodeErreur::EN_BaseForm,
     Guide::Gram_InfinitiveFormAfterVerb, Regroupement::FormeVerbe},
    {"MsgGerund", u"The gerund should be used in this context.", Niveau::Certain, CodeErreur::EN_Gerund,
     Guide::Gram_InfinitiveFormAfterVerb, Regroupement::FormeVerbe},
    {"MsgParticipePresent", u"The \vI–ing\vi form of the verb should be used after a preposition.", Niveau::Certain,
     CodeErreur::EN_IngForm, Guide{}, Regroupement::FormeVerbe},
    {"MsgConstructionProblem", u"The verb following the noun \vGproblem\vg should be in the \vI–ing\vi form.",
     Niveau::Certain, CodeErreur::EN_IngForm, Guide::Gram_InfinitiveFormAfterVerb, Regroupement::FormeVerbe},
    {"MsgConstructionSpend",
     u"The verb following the verb \vGspend\vg should be in the \vI–ing\vi form without a preposition.",
     Niveau::Certain, CodeErreur::EN_IngForm, Guide::Gram_InfinitiveFormAfterVerb, Regroupement::FormeVerbe},
    {"MsgConstructionCapable", u"\vGTo be capable\vg must be followed by \vGof + gerund\vg.", Niveau::Certain,
     CodeErreur::EN_PrepConstr, Guide::Gram_InfinitiveFormAfterVerb, Regroupement::Complement},
    {"MsgConstructionThinking", u"\vGTo be thinking\vg must be followed by \vGof + gerund\vg.", Niveau::Certain,
     CodeErreur::EN_PrepConstr, Guide::Gram_InfinitiveFormAfterVerb, Regroupement::Complement},
    {"MsgConstructionTired", u"\vGTo be tired\vg must be followed by \vGof + gerund\vg.", Niveau::Certain,
     CodeErreur::EN_PrepConstr, Guide::Gram_InfinitiveFormAfterVerb, Regroupement::Complement},
};

void EnregistreComplementsDuVerbe(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, Contribute, LikeOuLove, NomProblem, VerbeGet, VerbeHelp, VerbeHelpPrecedayDeModalNegatif,
             VerbeHelpNonPrecedayDeModalNegatif, VerbeLet, VerbeSee, VerbeThank, VerbeWant, Would,
             VerbeBeAvecSujetHumain, DoitEtreSuiviDeToInfinitive, VerbeSuiviDeAboutEtGerondif, VerbeSuiviDeByEtGerondif,
             VerbeSuiviDeForEtGerondif, VerbeSuiviDeFromEtGerondif, VerbeSuiviDeInEtGerondif, VerbeSuiviDeOfEtGerondif,
             VerbeSuiviDeOnEtGerondif, VerbeSuiviDeToEtGerondif, VerbeBaseOuNomAmbiguVerbeBase,
             VerbeBaseOuNomAmbiguVerbeBaseOuAdjAmbiguVerbeBase, NomAmbiguVerbeBaseOuAdjAmbiguVerbeBase,
             VerbeBaseOuPartPresent, VerbeBaseOuPartPresentPasAmbiguAdj, VerbeBaseOuParticipePassayPasAmbiguAdjNiPrep,
             VerbeOuNomAmbiguVerbeBase, VerbeBaseAvecDeuxVerbesConjuguaysDansLaPhrase);
  ENREGISTRE(registre, VerbeBaseAvecMoinsDeDeuxVerbesConjuguaysDansLaPhrase, VerbeBaseSaufVerbesEnCoocAvecProblem,
             VerbePartPresentOrig, VerbePartPresentPasAmbiguAdj, VerbeParticipePasAmbiguAdjNiPrep,
             VerbeParticipePassayPasAmbiguAdjNiPrep, VerbePartPresentOuNomAmbiguPartPresentPasSuiviDeVerbe,
             VerbeDevantEtreGerondifApresGo, VerbeBaseDevantEtreGerondifApresGo, VerbeGerondifDevantEtreToInfApresGo,
             VerbePasBaseOuNomAmbiguPartPresent, VerbePasBasePasAmbiguAdjNiPrep,
             VerbePasBasePasBePasAmbiguAdjNiPrepOuNomAmbiguPartPresent, VerbePasBasePasBePresentOuPastTense,
             VerbePasBasePasParticipe, VerbePasBasePasParticipePasBePresentOuPastTense,
             VerbePasBasePasParticipePasBePresentOuPastTensePasAmbiguNom, VerbePasBeOuBeing, VerbePasBePasAuxPerfect);
  ENREGISTRE(registre, VerbePasBePresentOuPastTense, VerbePasPartPresentPasBe,
             VerbePasPartPresentPasBeOuNomAmbiguVerbeBase, VerbePasPartPresentPasBePresentOuPastTense,
             VerbePasPartPresentPasBePresentOuPastTenseOuNomAmbiguVerbeBase,
             VerbePasPartPresentPasBePresentOuPastTensePasAmbiguNom, VerbePasPartPresentPasPastTense,
             VerbePasParticipeOuNomAmbiguVerbeBase, VerbePasParticipePasBePresentOuPastTensePasAmbiguNom,
             VerbePasVBZPasPartPresentPasBePresentOuPastTense, VerbePresentOuPartPresentPasAmbiguAdj,
             VerbePresentOuPartPresentPasAmbiguAdjPasBePresent, DetPossessifNonAmbigu, PronomPossessifNonAmbigu,
             DetOuPronomPossessifNonAmbigu, PronomPersonnelSujetPasNeutre, PronomPersonnelSujetPrecedayDeNom,
             PasPronomPersonnelSujetPrecedayDeNom);
  ENREGISTRE(registre, SujetHumain, PrepAtOnTo, PrepForFrom, PrepSansBlancPasInPasOnPasWithoutPasLikePasTemporelle,
             PrepPasToPasThanPasAsPasOn, RemplaceToParAboutEtMetsVerbeAuPartPresent,
             RemplaceToParByEtMetsVerbeAuPartPresent, RemplaceToParForEtMetsVerbeAuPartPresent,
             RemplaceToParFromEtMetsVerbeAuPartPresent, RemplaceToParInEtMetsVerbeAuPartPresent,
             RemplaceToParOfEtMetsVerbeAuPartPresent, RemplaceToParOnEtMetsVerbeAuPartPresent, MsgBase2, MsgGerund2,
             MsgGerundApresExpression, MsgGerundPasToInfinitiveApresExpression, MsgInfinitive2,
             MsgConstructionVerbeAbout, MsgConstructionVerbeBy, MsgConstructionVerbeFrom, MsgConstructionVerbeIn,
             MsgConstructionVerbeOf, MsgConstructionVerbeOn, MsgConstructionVerbeTo, MsgConstructionMotFor);
  ENREGISTRE(registre, MsgHavePartPassayGerondif, MsgAlerteGerundApresUsedTo, MsgAlerteWouldLikeToInf,
             MsgComplementManquantAlerte, MsgCasPronom);
  registre.Ajoute(kMessagesFixes);
  registre.Ajoute("VerbeLikeOuLove", LikeOuLove);
  registre.ExigeEtiquette("MsgConstructionVerbeAbout", u"#");
  registre.ExigeEtiquette("MsgConstructionVerbeBy", u"#");
  registre.ExigeEtiquette("MsgConstructionVerbeFrom", u"#");
  registre.ExigeEtiquette("MsgConstructionVerbeIn", u"#");
  registre.ExigeEtiquette("MsgConstructionVerbeOf", u"#");
  registre.ExigeEtiquette("MsgConstructionVerbeOn", u"#");
  registre.ExigeEtiquette("MsgConstructionVerbeTo", u"#");
  registre.ExigeEtiquette("MsgConstructionMotFor", u"#");
  registre.ExigeEtiquette("MsgHavePartPassayGerondif", u"#");
  registre.ExigeEtiquette("MsgAlerteWouldLikeToInf", u"#");
}

}  // namespace parlix
