#include "rules/library/punctuation/questions.h"

#include "rules/engine/registry.h"
#include "rules/library/punctuation/end_punctuation.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiner_agreement.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/possessives.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/questions.h"
#include "rules/library/shared/verb_forms.h"
#include "rules/library/shared/word_category.h"
#include "sentence/predicates/queries.h"

namespace parlix {

bool IfOuWhether(const NoeudEN* n) { return Est(n, Mot::Whether) || Est(n, u"if"); }

bool IndiceLexicalQuestionIndirecte(const NoeudEN* n) {
  constexpr Mot kVerbes[] = {Mot::Ask, Mot::Know, Mot::Wonder, Mot::Decide, Mot::Inquire};
  if (Est(n, kVerbes)) return true;
  // "You can imagine what they said", "I was thinking about whether to go"
  return (Est(n, Mot::Imagine) && ModalSelonTag(Precedent(n))) || (Est(n, Mot::Think) && Est(Suivant(n), u"about"));
}

static bool FormeDeBeDevantThere(const NoeudEN* n) {
  return VerbeBePresentOuPastTense(n) || Est(n, {u"isn't", u"aren't", u"wasn't", u"weren't"});
}

bool IsThere(const NoeudEN* n) {
  if (Est(Suivant(n), u"there") && FormeDeBeDevantThere(n)) return true;
  return Est(n, u"there") && FormeDeBeDevantThere(Precedent(n));
}

bool NeitherNeverNoNorNotOnly(const NoeudEN* n) {
  // "Rarely will they ask", "Nowhere is it written"
  constexpr Vue kNegations[] = {u"never",  u"neither", u"nor",    u"no",       u"not only",
                                u"rarely", u"seldom",  u"hardly", u"scarcely", u"nowhere"};
  if (Est(n, kNegations)) return true;
  if (Est(n, Mot::Not) && Est(Suivant(n), u"only")) return true;
  return (Est(n, u"ever") && Est(Precedent(n), u"never")) || (Est(n, u"way") && Est(Precedent(n), u"no"));
}

bool EstMotDInversionConditionnelle(const NoeudEN* n) {
  return Est(n, {u"should", u"shouldn't", u"hadn't", u"weren't"}) || EstForme(n, Mot::Have, Flexion::Passe) ||
         EstForme(n, Mot::Be, Flexion::Passe);
}

bool ComparatifDevantInversion(const NoeudEN* n) { return Est(n, {u"so", u"such", u"than"}); }

// "The question is whether…", "It is a question of…"
static bool EstQuestionAvecBe(const NoeudEN* n) {
  if (!Est(n, Mot::Question)) return false;
  const auto be = [](const NoeudEN* mot) { return Est(mot, Mot::Be); };
  return AGauche(n, be, 2) || ADroite(n, be, 2);
}

bool QuestionEnBe(const NoeudEN* n) { return n && (EstQuestionAvecBe(n) || Autour(n, EstQuestionAvecBe)); }

bool WhatDansExpressionInterro(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!Est(n, u"what") || !suivant) return false;
  if (Est(suivant, {u"about", u"if"})) return true;
  // "What the hell…", "What on Earth…"
  return (Est(suivant, u"the") && Est(Suivant(suivant), u"hell")) ||
         (Est(suivant, u"on") && Est(Suivant(suivant), u"Earth"));
}

// A question word, but not the "what" of a free relative: "What he said was true."
bool AdvOuDeterOuPronInterroPasWhatSaufWhatAbout(const NoeudEN* n) {
  if (!AdvOuDeterOuPronInterro(n)) return false;
  const NoeudEN* n1 = Suivant(n);
  if (!Est(n, u"what") || !n1 || WhatDansExpressionInterro(n)) return true;
  const NoeudEN* n2 = Suivant(n1);
  const NoeudEN* n3 = Suivant(n2);
  if (n3 && Est(n2, {u"more", u"better", u"worse"})) return false;
  const NoeudEN* s = n2 && (n1->EstAdverbe() || n1->EstAuxiliaireModal()) ? n2 : n1;
  if (const NoeudEN* be = ADroite(s, VerbeBe); be && !PronomPersonnelSujet(Precedent(be))) return false;
  if (!n3) return true;
  const auto verbeConjugue = [](const NoeudEN* mot) {
    return mot->EstModalSelonTag() || VerbePastTense(mot) || Verbe3eSing(mot) ||
           (VerbeBase(mot) && !To(Precedent(mot)));
  };
  const NoeudEN* verbe = ADroite(n3, verbeConjugue);
  return !(verbe && !Entre(n3, verbe, Virgule));
}

// The "P" before the auxiliary is a question word that opens the clause: "Where are you going", "…, and why is it".
static bool ApresMotQuestionEnTete(const NoeudEN* n) {
  const NoeudEN* mot = Precedent(n);
  if (!AdvOuDeterOuPronInterro(mot)) return false;
  const NoeudEN* avant = Precedent(mot);
  if (DebutPhrase(mot) || Ponctuation(avant)) return true;
  return (ConjonctionCoordination(avant) || Est(avant, u"so")) && (DebutPhrase(avant) || Ponctuation(Precedent(avant)));
}

static bool OuvreUneQuestion(const NoeudEN* n) {
  if (ModalSelonTag(n) || ModalOuHaveOuBeNegatif(n) || AuxDoNegatif(n)) return true;
  return Auxiliaire(n) && !Est(n, u"'s") && ApresMotQuestionEnTete(n);
}

// "May I…" asks; "May you…" wishes. "…may be true or not" weighs.
static bool BeOuOr(const NoeudEN* n) {
  const NoeudEN* be = ADroite(
      n, [](const NoeudEN* mot) { return EstForme(mot, Mot::Be, Flexion::Base); }, 3);
  return be && ADroite(be, Mot::Or);
}

bool ModalOuAuxiliaireSuiviDePronomPersoSujet(const NoeudEN* n) {
  if (!n) return false;
  // A subject pronoun must follow: the cheapest test, and the one that fails most often, so it comes first.
  const NoeudEN* suivant = Suivant(n);
  if (!PronomPersonnelSujet(suivant)) return false;
  // "…methods such as How Might We": a title.
  if (Est(n, ClasseCasse::Initiale) || !OuvreUneQuestion(n)) return false;
  const NoeudEN* precedent = Precedent(n);
  const bool mayDeSouhait = Est(n, u"may") && !EstExactement(suivant, u"I");
  if ((EstMotDInversionConditionnelle(n) || mayDeSouhait) && ADroite(n, VerbeSelonCateg) && !MotQuestion(precedent))
    return false;
  if (NeitherNeverNoNorNotOnly(precedent) || PronomPersonnelSujet(precedent) || HowCanISay(precedent)) return false;
  // "Very rarely in class will you…"; "the objects that can we see" is no question either.
  if (AGauche(n, NeitherNeverNoNorNotOnly)) return false;
  if (ConjSubOuPronomRel(precedent) && !MotQuestion(precedent)) return false;
  // "…a lawyer wasn't it…": a noun with its determiner is the subject, and the pronoun a slip; a bare name or
  // noun is someone spoken to ("John can you help me").
  if (NomAvecDet(precedent) || (Nom(precedent) && UnDe(Det, Adj)(Precedent(precedent)))) return false;
  if (AGauche(n, UnDe(IndiceLexicalQuestionIndirecte, u"only", Mot::Not))) return false;
  if (QuestionEnBe(n)) return false;
  if (ADroite(n, UnDe(GuilOuvrant, GuilFermant))) return false;
  if (Est(n, {u"should", u"shall"}) && ADroite(n, Mot::Say, 2)) return false;
  if ((Est(n, Mot::May) || Est(n, u"should")) && BeOuOr(n)) return false;
  // "so do I", "such was he", "than did they"
  const auto comparatif = [](const NoeudEN* mot) {
    if (Est(mot, u"so") && Virgule(Suivant(mot))) return false;
    return ComparatifDevantInversion(mot) && !MotQuestion(Suivant(mot));
  };
  if (AGauche(n, comparatif, 2)) return false;
  if (EstForme(n, Mot::Be, Flexion::Passe) && PronomPersonnelSujet3eSing(suivant)) return false;
  return !(Est(suivant, u"you") && (Est(n, {u"was", u"wasn't"}) || Verbe3eSing(n)));
}

bool ModalOuAuxiliaireSuiviDePronomPersoSujetOuEnDebutPhrase(const NoeudEN* n) {
  if (ModalOuAuxiliaire(n) && (PronomPersonnelSujet(Suivant(n)) || DebutPhraseOuSegment(n) || Virgule(Precedent(n)) ||
                               TraitUnionOuTiret(Precedent(n))))
    return true;
  return IsThere(n);
}

bool MotQuestionOuModalOuAuxSuiviDePronomPersoSujet(const NoeudEN* n) {
  return MotQuestion(n) || ModalOuAuxiliaireSuiviDePronomPersoSujetOuEnDebutPhrase(n);
}

// The end of a tag: "…, isn't it", "…, can you", "…, is there", "…, or not".
bool TagQuestion(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  if (PronomPersonnelSujet(n) && precedent) {
    const bool auxDeTag = ModalOuHaveOuBeNegatif(precedent) || AuxDoNegatif(precedent) || ModalSelonTag(precedent) ||
                          VerbeBePresentOuPastTense(precedent) || Est(precedent, u"ain't");
    if (auxDeTag && !Est(Precedent(precedent), u"so")) return true;
    if (Virgule(Precedent(precedent)) && ModalOuAuxiliaire(precedent)) return true;
  }
  if (IsThere(n) && AGauche(n, Virgule, 2)) return true;
  if (Est(n, Mot::Not) || (Est(n, u"there") && ModalSelonTag(precedent))) return true;
  return TagQuestionLexical(n);
}

bool ModalNeg(const NoeudEN* n) { return Est(n, Propriete::ModalNeg); }

bool PronomPremierePersonneSing(const NoeudEN* n) {
  return EstExactement(n, u"I") || Est(n, {u"my", u"me", u"mine", u"myself"});
}

bool PronomPremiereOuDeuxiemePersonne(const NoeudEN* n) {
  constexpr Vue kPronoms[] = {u"you",   u"we",   u"your",     u"our",       u"us",
                              u"yours", u"ours", u"yourself", u"ourselves", u"yourselves"};
  return PronomPremierePersonneSing(n) || Est(n, kPronoms);
}

bool VerbeBaseOuPresentOuPastTense(const NoeudEN* n) {
  return (VerbeBase(n) && !To(Precedent(n))) || VerbePresent(n) || VerbePastTense(n);
}

bool VerbeBaseOuPresentOuPastTensePasPrecedayDeWhichNiThat(const NoeudEN* n) {
  return VerbeBaseOuPresentOuPastTense(n) && !Est(Precedent(n), {u"which", u"that"});
}

bool VerbeBeOuVerbeKnowOuVerbeDeParole(const NoeudEN* n) { return VerbeBe(n) || VerbeKnow(n) || VerbeDeParole(n); }

bool VerbeBeOuVerbeKnowOuVerbeDeParoleOuPonct(const NoeudEN* n) {
  return VerbeBeOuVerbeKnowOuVerbeDeParole(n) || Ponctuation(n);
}

bool PeutPrecederMotQuestionDansQuestion(const NoeudEN* n) {
  return Est(n, &NoeudEN::EstGuillemetOuvrant) || Est(n, &NoeudEN::EstAdverbe) || Est(n, &NoeudEN::EstConjCoord) ||
         Tiret(n) || EstExactement(n, u":") || Virgule(n);
}

// "Where" in "Where did she go" and in "…, and where did she go", but not in "the town where she lived" after a verb.
bool MotQuestionDansQuestion(const NoeudEN* n) {
  if (!MotQuestion(n)) return false;
  const NoeudEN* precedent = Precedent(n);
  const NoeudEN* suivant = Suivant(n);
  const bool ambigu =
      DansSN(suivant) && !DebutPhrase(n) && !Est(n, ClasseCasse::Initiale) && n->DonneLectures().size() > 1;
  if (!ambigu) return true;
  if (PeutPrecederMotQuestionDansQuestion(precedent) ||
      (PrepSelonCateg(precedent) && PeutPrecederMotQuestionDansQuestion(Precedent(precedent))) ||
      EstExactement(suivant, u"?"))
    return true;
  const NoeudEN* dernier = n->DonneDernierNoeudPhrase();
  if (TousEntre(n, dernier, DansSN) || (!n->PeutEtreCateg(Categorie::ConjSubord) && !Est(n, u"what"))) return true;
  return !AGauche(n, VerbePasInfinitif);
}

bool AuxInversay(const NoeudEN* n) {
  if (!(ModalOuAuxiliaire(n) || AuxNeedDareDared(n) || Est(n, u"can"))) return false;
  const NoeudEN* precedent = Precedent(n);
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return false;
  // "Are you going", but "he is going" states.
  if (VerbePartPresent(suivant) || (Adv(suivant) && VerbePartPresent(Suivant(suivant)))) {
    if (!VerbeBePresentOuPastTense(n)) return true;
    return !precedent ||
           ((Est(precedent, &NoeudEN::EstConjCoord) || Est(precedent, &NoeudEN::EstAdverbe)) &&
            DebutPhrase(precedent)) ||
           Est(precedent, &NoeudEN::EstVirgule) || GuilOuvrant(precedent) || Tiret(precedent) ||
           EstExactement(precedent, u":");
  }
  if (DebutPhraseOuSegment(n)) return true;
  const bool beHaveDo = VerbeBe(n) || VerbeHave(n) || VerbeDo(n) || AuxNeedDareDared(n);
  if (beHaveDo && (PronomPersonnelSujet(suivant) ||
                   ((!precedent || !NomOuPronomPersoSujet(precedent)) &&
                    (Est(suivant, Categorie::PronIndef) || ThisOuThat(suivant) || TheseOuThose(suivant)))))
    return true;
  const bool groupeApres = DansSN(suivant) || Est(suivant, u"that") || Est(suivant, Flexion::ParticipePresent) ||
                           (Est(suivant, Mot::Not) && (DansSN(Suivant(suivant)) || Est(Suivant(suivant), u"that")));
  if (!groupeApres) return false;
  if (Est(n, ClasseCasse::Initiale) || ModalSelonTag(n) || Est(n, u"can")) return true;
  if (!DansSN(precedent) && !AGauche(n, VerbePasInfinitif)) return true;
  if (n->DonneIndice() >= 2 && ConjonctionCoordination(precedent)) return true;
  return Virgule(precedent) || GuilOuvrant(precedent) || Tiret(precedent) || EstExactement(precedent, u":");
}

// Whether a node to the left opens a direct question: an inverted modal or auxiliary before its subject pronoun, or a
// question word that heads the sentence ("Where", "John, where"). An inversion that only states a condition ("Had I
// known, …") or follows a negative ("Never have I…") opens none.
static bool OuvreUneQuestionDirecte(const NoeudEN* m) {
  const NoeudEN* precedent = Precedent(m);
  const NoeudEN* sujet = Suivant(m);
  const NoeudEN* apresSujet = Suivant(sujet);
  if (ModalSelonTag(m) || Auxiliaire(m)) {
    if (AGauche(m, NeitherNeverNoNorNotOnly)) return false;
    if (EstMotDInversionConditionnelle(m) && ADroite(m, Virgule)) return false;
    // Wherever the clause stands, "…, but could you…" asks; after "that" or "if" the clause is reported.
    if (ConjSubOuPronomRel(precedent) && !MotQuestion(precedent)) return false;
  }
  if (ModalSelonTag(m) && PronomPersonnelSujet(sujet)) {
    return !Est(apresSujet, Categorie::Contraction) && !ModalSelonTag(apresSujet);
  }
  if (Auxiliaire(m)) {
    if (PronomPersonnelSujetPasAmbiguObjet(sujet) && !Est(apresSujet, Categorie::Contraction) && !Modal(apresSujet))
      return true;
    return Est(m, Categorie::Contraction) && PronomPersonnelSujet(sujet);
  }
  if (!AdvOuDeterOuPronInterro(m)) return false;
  const int indice = m->DonneIndice();
  const auto nomOuAdv = [](const NoeudEN* mot) { return NomPropre(mot) || Adv(mot); };
  return indice == 0 || (indice == 1 && nomOuAdv(precedent)) ||
         (indice == 2 && Virgule(precedent) && nomOuAdv(Precedent(precedent)));
}

bool DansPhraseInterrogativeSansPointInterro(const NoeudEN* n) {
  return n && !DansSousSegment(n) && (OuvreUneQuestionDirecte(n) || AGauche(n, OuvreUneQuestionDirecte));
}

void EnregistreFormesInterrogatives(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, IfOuWhether, IndiceLexicalQuestionIndirecte, IsThere, NeitherNeverNoNorNotOnly,
             AdvOuDeterOuPronInterroPasWhatSaufWhatAbout, ModalOuAuxiliaireSuiviDePronomPersoSujet,
             ModalOuAuxiliaireSuiviDePronomPersoSujetOuEnDebutPhrase, MotQuestionOuModalOuAuxSuiviDePronomPersoSujet,
             TagQuestion, WhatDansExpressionInterro, ModalNeg, PronomPremierePersonneSing,
             PronomPremiereOuDeuxiemePersonne, VerbeBaseOuPresentOuPastTense,
             VerbeBaseOuPresentOuPastTensePasPrecedayDeWhichNiThat, VerbeBeOuVerbeKnowOuVerbeDeParole,
             VerbeBeOuVerbeKnowOuVerbeDeParoleOuPonct, PeutPrecederMotQuestionDansQuestion, MotQuestionDansQuestion,
             AuxInversay, DansPhraseInterrogativeSansPointInterro);
}

}  // namespace parlix
