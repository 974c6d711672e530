#include "rules/library/syntax/missing_words.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/questions.h"
#include "rules/library/shared/subject_agreement.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// "you", "we", "they", a plural noun, and "who", "which" or "that" after a plural noun
bool SujetPluriel(const NoeudEN* sujet) {
  if (Est(sujet, {u"you", u"we", u"they"}) || NomPlur(sujet)) return true;
  return Est(sujet, {u"who", u"which", u"that"}) && NomPlur(Precedent(sujet));
}

// "yesterday", "two years ago", "last summer": a time that is over.
bool MarqueDeTempsPasse(const NoeudEN* n) {
  if (Est(n, {u"yesterday", u"ago"})) return true;
  return Est(n, u"last") && Est(Suivant(n), {u"night", u"week", u"weekend", u"month", u"year", u"summer", u"winter",
                                             u"spring", u"autumn", u"holiday", u"holidays", u"time"});
}

// "He was ill, and he gonna ...": a verb in the past or "would" somewhere in the sentence, or a time that is over.
bool ContexteAuPasse(const NoeudEN* sujet, const NoeudEN* autour) {
  if (Est(Precedent(sujet), u"today") || Est(Suivant(sujet), u"still")) return false;
  return Autour(autour, VerbePastTenseOuWould) || Autour(autour, MarqueDeTempsPasse);
}

// "for two years", "since 2010", "since then": the present perfect
bool ContexteAuParfait(const NoeudEN* autour) {
  if (const NoeudEN* pour = Autour(autour, u"for", 6); pour && ADroite(pour, Duree, 2)) return true;
  const NoeudEN* depuis = Autour(autour, u"since", 6);
  if (!depuis) return false;
  return ADroite(depuis, UnDe(u"then", u"yesterday", u"childhood"), 2) ||
         AnneeEnChiffresEntre1001Et2100(Precedent(depuis)) || AnneeEnChiffresEntre1001Et2100(Suivant(depuis));
}

// A verb that has a phrasal form with this particle; "the kick-off's time" is no verb.
bool AUneParticule(const NoeudEN* n, Propriete particule) { return Est(n, particule) && !ContractionAposS(Suivant(n)); }

}  // namespace

bool PhrasalVerbWithDown(const NoeudEN* n) { return AUneParticule(n, Propriete::PhrasalVerbWithDown); }
bool PhrasalVerbWithUp(const NoeudEN* n) { return AUneParticule(n, Propriete::PhrasalVerbWithUp); }
// "find out", but "come out" is no transitive phrasal verb
bool PhrasalVerbWithOut(const NoeudEN* n) { return Est(n, Propriete::PhrasalVerbWithOut) && !Est(n, Mot::Come); }

bool PhrasalVerbWithIn(const NoeudEN* n) { return AUneParticule(n, Propriete::PhrasalVerbWithIn); }
bool PhrasalVerbWithOn(const NoeudEN* n) { return AUneParticule(n, Propriete::PhrasalVerbWithOn); }
bool PhrasalVerbWithOf(const NoeudEN* n) {
  return Est(n, Propriete::PhrasalVerbWithOf) && !Est(n, Propriete::PhrasalVerbWithOff);
}

// ---- Words and classes ----

bool AdjFinissantParAble(const NoeudEN* n) { return Connu(n) && AdjSelonCateg(n) && FinitPar(n, u"able"); }
bool AdjOuNomOuDet(const NoeudEN* n) { return AdjOuNom(n) || Det(n); }
bool AdjOuNomOuVerbe(const NoeudEN* n) { return AdjOuNom(n) || Verbe(n); }
bool AdjPasAmbiguAdv(const NoeudEN* n) {
  return n && n->EstTagAdjectif() && !Ambigu(n, Categorie::Adj, Categorie::Adv);
}
bool AdvInterroEnDebutDePhrase(const NoeudEN* n) { return Est(n, Categorie::AdvInterro) && DebutPhraseOuSegment(n); }
bool AdvNePouvantPasEtreSujet(const NoeudEN* n) { return Adv(n) && !Est(n, {u"today", u"before", u"after"}); }
bool AdvNePouvantPasEtreSujetEnDebutDePhrase(const NoeudEN* n) {
  return AdvNePouvantPasEtreSujet(n) && Est(n, ClasseCasse::InitialePhrase);
}
bool ConjCoordDebutPhrase(const NoeudEN* n) { return ConjonctionCoordination(n) && DebutPhrase(n); }
bool ConjonctionSubordinationSaufThatEtAsEtNotOnly(const NoeudEN* n) {
  return Est(n, Categorie::ConjSubord) && !Est(n, {Mot::ThatConj, Mot::AsConj, Mot::SoThat, Mot::NotOnly});
}
bool ConjonctionSubordinationSaufThatEtThanEtAsEtNotOnly(const NoeudEN* n) {
  return ConjonctionSubordinationSaufThatEtAsEtNotOnly(n) && !Est(n, Mot::Than);
}
bool CouldShouldWould(const NoeudEN* n) {
  return Est(n, {u"should", u"would", u"shouldn't", u"wouldn't", u"couldn't", u"could"});
}
bool IsOuWas(const NoeudEN* n) { return Est(n, {u"is", u"was"}); }
bool IsOuWasPasDansQuestion(const NoeudEN* n) { return IsOuWas(n) && !ADroite(n, u"?"); }
bool MotAmbiguVerbeBase(const NoeudEN* n) { return PeutEtre(n, Categorie::Verb, Flexion::Base); }
bool NomNonAmbiguVerbeBase(const NoeudEN* n) { return Nom(n) && !MotAmbiguVerbeBase(n); }
bool ModalDansQuestion(const NoeudEN* n) { return Modal(n) && DansPhraseInterrogative(n); }
bool PasPrecedayDeBe(const NoeudEN* n) { return n && !AGauche(n, VerbeBe, 3); }
bool PrecedayDeVirgule(const NoeudEN* n) { return AGauche(n, Virgule) != nullptr; }
bool RelDep(const NoeudEN* n) { return Est(n, Relation::dep); }
bool TheOuPronom(const NoeudEN* n) { return Est(n, u"the") || Pronom(n); }
bool VerbeDoPasParticipePasGerondif(const NoeudEN* n) { return VerbeDo(n) && !Est(n, Tag::VBG) && !Est(n, Tag::VBN); }
bool VerbeEnd(const NoeudEN* n) { return Est(n, Mot::EndVerb); }
bool VerbeHavePasGerondif(const NoeudEN* n) { return VerbeHave(n) && !Est(n, Tag::VBG); }

// "She told him she had arrived": two finite verbs, the second of which another one precedes or follows.
bool DansPhraseAvecDeuxVerbesConjuguays(const NoeudEN* n) {
  const NoeudEN* verbe = ADroite(n, VerbeConjuguay);
  return verbe && Autour(verbe, VerbeConjuguay);
}

// A statement that ends with a full stop or an ellipsis.
bool DansPhraseDeclarative(const NoeudEN* n) {
  if (!n || DansPhraseInterrogative(n)) return false;
  const NoeudEN* dernier = n->DonneDernierNoeudPhrase();
  if (PonctFermante(dernier) && Precedent(dernier)) dernier = Precedent(dernier);
  return EstExactement(dernier, u".") || Est(dernier, &NoeudEN::EstPointsDeSuspension);
}

// "like" ahead: no noun before it; otherwise no question mark ahead.
bool NonSuiviDeSonSujet(const NoeudEN* n) {
  if (!n) return false;
  if (const NoeudEN* like = ADroite(n, u"like", 5)) return !Entre(n, like, Nom);
  return !ADroite(n, u"?");
}
bool IsOuWasNonSuiviDeSonSujet(const NoeudEN* n) {
  return IsOuWas(n) && NonSuiviDeSonSujet(n) && !Est(Precedent(n), u"as");
}

bool NonPrecedayDUnVerbeSaufVerbeDeParoleNiDUnePreposition(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* avant = Precedent(n);
  return !avant || !(PrepSelonCateg(avant) || (Verbe(avant) && !Est(avant, Propriete::VerbeDeParole)));
}

// "Who is coming?": a finite verb ahead, and no subject between.
bool PasVerbeDansLesNoeudsSuivants(const NoeudEN* n) {
  if (!n || VerbeConjuguay(n)) return false;
  const NoeudEN* verbe = ADroite(n, VerbeConjuguay, 8);
  if (!verbe) return true;
  const NoeudEN* et = Entre(n, verbe, ConjonctionCoordination);
  if (et && Precedent(et) && Suivant(et) && Precedent(et)->DonneCateg() != Suivant(et)->DonneCateg()) return true;
  if (Entre(n, verbe, ConjonctionSubordination)) return true;
  return PronomPersonnelSujetPasAmbiguObjet(Precedent(verbe));
}

bool PrecedayDUnVerbeAuPresentEtSuiviDunVerbeAuPassay(const NoeudEN* n) {
  return AGauche(n, VerbePresent, 5) && ADroite(n, VerbeAuPassay, 5);
}

bool PrepNonPrecedeeDeNomDeGerondifNiDeToVerbeBase(const NoeudEN* n) {
  if (!PrepSelonCateg(n)) return false;
  const NoeudEN* avant = Precedent(n);
  if (Nom(avant) || Est(avant, u"one") || Est(avant, u",")) return false;
  if (AGauche(n, Gerondif, 10)) return false;
  if (const NoeudEN* base = AGauche(n, VerbeBase, 10); base && Est(Precedent(base), u"to")) return false;
  return !AGauche(n, UnDe(u"what", u"that"), 6);
}

// "I" that a correction of this very reading wrote is not the writer's.
bool PronomPersonnelSujetPasPrecedayDeVerbe(const NoeudEN* n) {
  if (!PronomPersonnelSujetPasAmbiguObjet(n) && !Est(n, u"who")) return false;
  const NoeudEN* avant = Precedent(n);
  if (AGauche(n, Verbe, 2) && !ConjonctionSubordination(avant) && !PronomRelatif(avant)) return false;
  return !(EstExactement(n, u"I") && n->EstCorrige());
}

bool SansI(const NoeudEN* n) {
  return n && !Egal(MotDe(Suivant(n)), u"I", Malgray::Variante) &&
         !AGauche(n, [](const NoeudEN* m) { return Egal(MotDe(m), u"I", Malgray::Variante); });
}

bool VerbeAuPassayAvecUnAutreVerbeConjuguayDansLaPhrase(const NoeudEN* n) {
  return VerbeAuPassay(n) && Autour(n, VerbeConjuguay);
}
bool VerbeConjuguayDansLesProchainsNoeuds(const NoeudEN* n) { return ADroite(n, VerbeConjuguay, 8) != nullptr; }

// Not the verb of a subject clause ("Running every day keeps ...", "To err is ..."), nor a parenthetical "I think".
bool VerbeConjuguayNonSujetDeIsPasDansIncise(const NoeudEN* n) {
  if (!VerbeConjuguay(n)) return false;
  if (const NoeudEN* gerondif = AGauche(n, Gerondif, 10); gerondif && !Entre(gerondif, n, Ponctuation)) {
    if (!Verbe(Precedent(gerondif))) return false;
  }
  if (const NoeudEN* base = AGauche(n, VerbeBase, 10); base && Est(Precedent(base), u"to")) {
    const NoeudEN* avantTo = Precedent(base, 2);
    if (!Verbe(avantTo) && !Entre(base, n, Ponctuation)) return false;
  }
  if (AGauche(n, UnDe(u"what", u"that", u"as"), 6)) return false;
  if (Est(n, {u"think", u"believe", u"feel"}) && Est(Precedent(n), Mot::I) && Precedent(n, 2)) {
    return ConjonctionSubordination(Precedent(n, 2));
  }
  return true;
}

bool VerbePastTenseAmbiguAdjectif(const NoeudEN* n) {
  if (!VerbePastTense(n)) return false;
  const std::optional<std::int64_t> valeur = EntierPropriete(n, Propriete::PPAdj);
  return valeur && *valeur > 2 && Ambigu(n, Categorie::Verb, Categorie::Adj);
}

// A modal with nothing after it that could be its verb: "I will the book".
bool ModalSansVerbeFautif(const NoeudEN* n) {
  if (!ModalPasAmbigu(n)) return false;
  if (ADroite(n, UnDe(VerbeBase, Tag::VBP, NomAmbiguVerbeBase, AdjAmbiguVerbeBase,
                      [](const NoeudEN* m) { return MotContient(m, u" "); }))) {
    return false;
  }
  if (ADroite(n, AdvAmbiguVerbeBase, 2) || ADroite(n, u"like", 3)) return false;
  const NoeudEN* apres = Suivant(n);
  if (PronomPersonnelSujet(apres) && MotContient(Suivant(apres), u"?")) return false;
  const auto fin = UnDe(Ponctuation, ConjonctionSubordination, ConjonctionCoordination);
  if (Satisfait(apres, fin)) return false;
  if (const NoeudEN* pas = ADroite(n, UnDe(u"not", u"too"), 2); pas && Satisfait(Suivant(pas), fin)) return false;
  if (Est(Precedent(n), {u"nor", u"neither"}) || AGauche(n, UnDe(u"than", u"as"), 4) || AGauche(n, u"best", 2)) {
    return false;
  }
  return !DansPhraseInterrogative(n);
}

bool NomPlurNonSuiviDeNor(const NoeudEN* n) { return NomPlur(n) && !Est(Suivant(n), {u"nor", u"or"}); }

bool VerbePastTenseOuWould(const NoeudEN* n) {
  if (Est(n, u"would")) return !Est(Suivant(n), u"like");
  return VerbePastTense(n);
}

// Needs the labels "subject" and "adj": the word that the be goes before.
bool ConjugueBeAuPresentOuAuPassay(CorrectionCandidate& c) {
  const NoeudEN* sujet = c.DonneNoeud(u"subject");
  const NoeudEN* adj = c.DonneNoeud(u"adj");
  if (!sujet || !adj) return false;
  const bool pluriel = SujetPluriel(sujet);
  if (ContexteAuParfait(adj)) return c.Remplace(Est(sujet, Mot::I) || pluriel ? u"have been" : u"has been");
  if (ContexteAuPasse(sujet, adj)) {
    // A present beside the past ("when we so tired, she sings and they left"): the tense is not to be told. A verb
    // that hangs on the word itself ("gonna come") is its complement, not a clause's verb.
    const auto presentAilleurs = [adj](const NoeudEN* m) {
      if (m == adj || (m->DonneMere() == adj && m->DonneRelationMere() == Relation::xcomp)) return false;
      return Est(m, Tag::VBZ) || Est(m, Tag::VBP);
    };
    if (Autour(adj, presentAilleurs)) return false;
    return c.Remplace(pluriel ? u"were" : u"was");
  }
  return c.Remplace(Est(sujet, Mot::I) ? u"am" : pluriel ? u"are" : u"is");
}

// Needs the label "subject".
bool ConjugueHaveAuPresent(CorrectionCandidate& c) {
  const NoeudEN* sujet = c.DonneNoeud(u"subject");
  if (!sujet) return false;
  return c.Remplace(Est(sujet, {u"I", u"you", u"we", u"they"}) || SujetPluriel(sujet) ? u"have" : u"has");
}

// The sentence-break finder proposes no break where a word was missing.
bool MetsEstCorrMotManquant(CorrectionCandidate& c) {
  if (!c.premier) return false;
  c.premier->MetsDrapeau(DrapeauNoeud::CorrMotManquant);
  return true;
}

// The modal labelled "#" really lacks its verb after the candidate's first node: not in "not only can he", "may
// well be", "should he come", a question or a word that may itself be the verb.
bool VerbeManquantApresModal(CorrectionCandidate& c) {
  const NoeudEN* modal = c.DonneNoeud();
  const NoeudEN* mot = c.premier;
  if (!modal || !mot || Est(modal, u"gotta") || DebutPhraseOuSegment(modal) || Est(modal, ClasseCasse::Initiale)) {
    return false;
  }
  if (SuiviDePointInterrogation(mot) || TraitUnion(Suivant(mot))) return false;
  const NoeudEN* avant = Precedent(modal);
  if (Est(avant, {u"not only", u"nor", u"neither", u"so"}) || (Est(avant, u"way") && Est(Precedent(avant), u"no"))) {
    return false;
  }
  if (Est(modal, u"may") && VerbeInfinitif(Suivant(modal, 2))) return false;
  if (Est(modal, u"should") && !PronomSujet(avant)) return false;
  const NoeudEN* premier = modal->DonnePremierNoeudPhrase();
  if (AGauche(modal, AdvOuDeterOuPronInterro, 3) || Est(premier, {u"only", u"how many", u"how much", u"why"})) {
    return false;
  }
  if (const Vue texte = MotDe(mot); Contient(texte, u" ")) {
    const Vue tete = texte.substr(0, texte.find(u' '));
    if (EstMotDansDico(tete, Categorie::Verb, Flexion::Indefinie)) return false;
  }
  mot->MetsDrapeau(DrapeauNoeud::CorrMotManquant);
  return true;
}

bool InsereAposD(CorrectionCandidate& c) { return c.premier && c.Remplace(Joins({MotDe(c.premier), u"'d"})); }

// "I" also when the inserted text is "I'm"
Message MsgSujetManquant(const CorrectionCandidate& c) {
  const Vue sujet = SansBlancs(c.remplacement);
  const bool estIm = Egal(sujet, u"I'm", Malgray::Variante);
  return {Formate(u"The subject \vG%s\vg is missing.", estIm ? Vue(u"I") : sujet), Niveau::Certain,
          CodeErreur::EN_MissingSubject, Guide::Synt_Sentences, Regroupement::Pronom};
}

Message MsgVerbeManquant(const CorrectionCandidate& c) {
  return {Formate(u"The verb \vG%s\vg is missing.", SansBlancs(c.remplacement)), Niveau::Certain,
          CodeErreur::EN_MissingVerb, Guide::Synt_Sentences, Regroupement::Verbe};
}

Message MsgConjonctionManquante(const CorrectionCandidate& c) {
  return {Formate(u"The conjunction \vG%s\vg is missing.", SansBlancs(c.remplacement)), Niveau::Certain,
          CodeErreur::EN_MissingConj, Guide::Aucun, Regroupement::SyntaxeDivers};
}

// With a labelled verb, the particle that it lacks; otherwise the place of the particle.
Message MsgPhrasalVerb(const CorrectionCandidate& c) {
  if (c.DonneNoeud()) {
    return {Formate(u"%s needs the particle \vG%s\vg in this context.", c.DecrisNoeudDiese(true),
                    SansBlancs(c.remplacement)),
            Niveau::Certain, CodeErreur::EN_ParticuleManquante, Guide::Gram_VerbIntro, Regroupement::FormeVerbe};
  }
  return {Formate(u"The particle \vG%s\vg should be placed right after the verb in this context.", c.remplacement),
          Niveau::Certain, CodeErreur::EN_PlacementParticule, Guide::Gram_VerbIntro, Regroupement::FormeVerbe};
}

Message MsgVerbeManquantApresModal(const CorrectionCandidate& c) {
  return {Formate(u"%s should be followed by a verb in the base form, which seems to be missing here.",
                  VerbeDo(c.premier) ? u"This auxiliary" : u"This modal"),
          Niveau::Certain, CodeErreur::EN_MissingVerb, Guide::Gram_AuxiliaryVerbs, Regroupement::Verbe};
}

Message MsgVerbeManquantDevantAdj(const CorrectionCandidate& c) {
  return {Formate(u"A verb such as \vG%s\vg seems to be missing here.", SansBlancs(c.remplacement)), Niveau::Certain,
          CodeErreur::EN_MissingVerb, Guide::Synt_Sentences, Regroupement::Verbe};
}

namespace {

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgAlerteMotManquant", u"A word seems to be missing.", Niveau::Possible, CodeErreur::EN_MissingWord, Guide::Aucun,
     Regroupement::AlerteSyntaxeDivers},
    {"MsgAlerteVerbeManquant", u"A verb seems to be missing.", Niveau::Certain, CodeErreur::EN_MissingVerb,
     Guide::Synt_Sentences, Regroupement::AlerteVerbe},
    {"MsgHadManquant", u"The auxiliary \vGhad\vg is missing.", Niveau::Certain, CodeErreur::EN_MissingVerb,
     Guide::Synt_Sentences, Regroupement::Verbe},
    {"MsgAposDManquant", u"The contracted verb \vG’d\vg is missing.", Niveau::Certain, CodeErreur::EN_MissingVerb,
     Guide::Synt_Sentences, Regroupement::Verbe},
    {"MsgBeManquantDevantGonna",
     u"\vGGonna\vg is the contraction of \vIgoing to\vi and should be preceded by a conjugated form of the auxiliary "
     u"\vGbe\vg.",
     Niveau::Certain, CodeErreur::EN_MissingVerb, Guide::Synt_Sentences, Regroupement::Verbe},
    {"MsgConstructionDespite", u"\vGDespite\vg is a preposition; it cannot be used as a subordinating conjunction.",
     Niveau::Certain, CodeErreur::EN_PrepConstr, Guide::Gram_PrepositionIntro, Regroupement::Preposition},
    {"MsgNeitherOfThe", u"The preposition \vGof\vg is necessary between \vGneither\vg and a plural noun.",
     Niveau::Certain, CodeErreur::EN_MissingPrep, Guide::Gram_PrepositionIntro, Regroupement::Preposition},
    {"MsgAlerteSujetManquant", u"The subject is missing in this question.", Niveau::Certain,
     CodeErreur::EN_MissingSubject, Guide::Gram_AuxiliaryVerbs, Regroupement::Verbe},
    {"MsgSujetItManquant", u"The subject \vGit\vg is missing.", Niveau::Certain, CodeErreur::EN_MissingSubject,
     Guide::Synt_Sentences, Regroupement::Pronom},
};

}  // namespace

void EnregistreMotsManquants(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, PhrasalVerbWithDown, PhrasalVerbWithUp, PhrasalVerbWithOut, PhrasalVerbWithIn, PhrasalVerbWithOn,
             PhrasalVerbWithOf, AdjFinissantParAble, AdjOuNomOuDet, AdjOuNomOuVerbe, AdjPasAmbiguAdv,
             AdvInterroEnDebutDePhrase, AdvNePouvantPasEtreSujet, AdvNePouvantPasEtreSujetEnDebutDePhrase,
             ConjCoordDebutPhrase, ConjonctionSubordinationSaufThatEtAsEtNotOnly,
             ConjonctionSubordinationSaufThatEtThanEtAsEtNotOnly, CouldShouldWould, IsOuWas, IsOuWasPasDansQuestion,
             MotAmbiguVerbeBase, NomNonAmbiguVerbeBase, ModalDansQuestion, PasPrecedayDeBe, PrecedayDeVirgule, RelDep,
             TheOuPronom, VerbeDoPasParticipePasGerondif, VerbeEnd, VerbeHavePasGerondif,
             DansPhraseAvecDeuxVerbesConjuguays, DansPhraseDeclarative, NonSuiviDeSonSujet, IsOuWasNonSuiviDeSonSujet,
             NonPrecedayDUnVerbeSaufVerbeDeParoleNiDUnePreposition, PasVerbeDansLesNoeudsSuivants,
             PrecedayDUnVerbeAuPresentEtSuiviDunVerbeAuPassay, PrepNonPrecedeeDeNomDeGerondifNiDeToVerbeBase,
             PronomPersonnelSujetPasPrecedayDeVerbe, SansI, VerbeAuPassayAvecUnAutreVerbeConjuguayDansLaPhrase,
             VerbeConjuguayDansLesProchainsNoeuds, VerbeConjuguayNonSujetDeIsPasDansIncise,
             VerbePastTenseAmbiguAdjectif, ModalSansVerbeFautif, NomPlurNonSuiviDeNor, VerbePastTenseOuWould,
             ConjugueBeAuPresentOuAuPassay, ConjugueHaveAuPresent, MetsEstCorrMotManquant, VerbeManquantApresModal,
             InsereAposD, MsgSujetManquant, MsgVerbeManquant, MsgConjonctionManquante, MsgPhrasalVerb,
             MsgVerbeManquantApresModal, MsgVerbeManquantDevantAdj);
  registre.Ajoute(kMessagesFixes);
  registre.ExigeEtiquette("ConjugueBeAuPresentOuAuPassay", u"subject");
  registre.ExigeEtiquette("ConjugueBeAuPresentOuAuPassay", u"adj");
  registre.ExigeEtiquette("ConjugueHaveAuPresent", u"subject");
}

}  // namespace parlix
