#include "rules/library/shared/questions.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {

namespace {

bool TexteCommencePar(const NoeudEN* n, Vue debut) {
  return n && n->DonneHypothese()->ContientALaPos(n, debut, Malgray::CasseEtVariante);
}

bool ContientPointInterrogation(const NoeudEN* n) { return MotContient(n, u"?"); }

// "What about you?", "What if it rains?", "What on Earth is that?"
bool WhatDansExpressionInterro(const NoeudEN* n) {
  const NoeudEN* x = Suivant(n);
  return Est(n, u"what") && x &&
         (Est(x, u"about") || Est(x, u"if") || TexteCommencePar(x, u"the hell") || TexteCommencePar(x, u"on Earth"));
}

// "Where is", "Who came": a verb that is neither an -ing form nor a past participle.
bool VerbeApresMotInterro(const NoeudEN* x) {
  return VerbeSelonCateg(x) && !Gerondif(x) && !Est(x, Flexion::ParticipePasse) && !Est(x, u"found");
}

// "Where exactly is it?", "Why not?", "Why not go?"
bool AdvAvantVerbeOuFin(const NoeudEN* x) {
  if (!Adv(x)) return false;
  const NoeudEN* apres = Suivant(x);
  // "Why not" may end the text without its mark.
  const bool fin = apres ? FinPhraseOuSegment(apres) : FinPhraseOuSegment(x);
  if (!fin && !VerbeApresMotInterro(apres)) return false;
  return !Est(x, Mot::Not) || fin || VerbeBase(apres);
}

bool DebutDeQuestion(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  return (DebutPhraseOuSegment(n) || Est(avant, &NoeudEN::EstGuillemetOuvrant) || EstExactement(avant, {u":", u";"})) &&
         ADroite(n, ContientPointInterrogation);
}

// A word that may be relative or interrogative asks only when what follows makes a question of it.
bool InterrogatifSelonLaSuite(const NoeudEN* n) {
  const NoeudEN* x = Suivant(n);
  return VerbeApresMotInterro(x) || AdvAvantVerbeOuFin(x) || Est(x, u"about") || Est(x, Mot::ApostropheSContraction) ||
         TexteCommencePar(x, u"on Earth") || TexteCommencePar(x, u"the hell") ||
         (Est(n, Categorie::DeterInterro) && Nom(x) && !ADroite(x, Verbe3eSing)) || DebutDeQuestion(n);
}

bool VerbeSuiviDUnAutreVerbe(const NoeudEN* n) { return Verbe(n) && ADroite(n, Verbe); }

}  // namespace

bool AdvOuDeterOuPronInterro(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* x = Suivant(n);
  // "When will you come?", "Since when?"
  if (Est(n, u"when") && x && (ModalOuAuxiliaire(x) || ContientPointInterrogation(x))) return true;
  const bool parCategorie = Est(n, {Categorie::AdvInterro, Categorie::DeterInterro, Categorie::PronInterro});
  // Text in capitals may leave "WHO" an acronym.
  const bool who = EstExactement(n, u"WHO");
  if (!parCategorie && !who) return false;
  if (Est(n, u"what") && x) {
    if (AOuAn(x)) return false;  // "What a day"
    if (WhatDansExpressionInterro(n)) return true;
  }
  if (TexteCommencePar(n, u"when push")) return false;  // "when push comes to shove"
  const bool peutEtreRelatif = Est(n, {Categorie::AdvInterro, Categorie::PronInterro}) || who ||
                               Ambigu(n, Categorie::PronInterro, Categorie::DeterInterro);
  if (peutEtreRelatif && !InterrogatifSelonLaSuite(n)) return false;
  // "the book which is red", "the one which you chose"
  if (Est(n, u"which") && (VerbePasGerondif(x) || PronomPersonnelSujet(x) || NomAmbiguVerbePresent(x) ||
                           PrepSelonCateg(x) || Ponctuation(x)))
    return false;
  // "Whoever wins will be glad."
  return !(Est(n, u"whoever") && ADroite(n, VerbeSuiviDUnAutreVerbe));
}

bool AuxDansQuestionTag(const NoeudEN* n) {
  const NoeudEN* pronom = Suivant(n);
  const NoeudEN* apres = Suivant(pronom);
  if (!ModalOuAuxiliaire(n) || !apres || !pronom->EstPronomPersonnelSujet()) return false;
  // "It is late, is it." asks nothing; "doesn't he.", "can she." and "is it?" do.
  const bool tagCourt = apres->EstPonctFinDePhrase() && (Est(n, Categorie::Contraction) || n->EstAuxiliaireModal() ||
                                                         !Est(pronom, u"it") || ContientPointInterrogation(apres));
  // "is it not?"
  if (!tagCourt && !(Est(apres, Mot::Not) && Est(Suivant(apres), &NoeudEN::EstPonctFinDePhrase))) return false;
  const NoeudEN* avant = Precedent(n);
  if (Est(avant, &NoeudEN::EstConjCoord)) return false;  // "and is he"
  // "so do I."
  if (Est(avant, u"so") && !Est(n, Propriete::FormeNegativeContracteeDe) &&
      !ContientPointInterrogation(n->DonneDernierNoeudPhrase()))
    return false;
  if (AGauche(n, AdvOuDeterOuPronInterro)) return false;  // "Where is he?"
  return !(Egal(pronom->DonneMot(), u"I", Malgray::Variante) && Est(n, {u"is", u"isn't"}));
}

namespace {

// Each is tried at the node where it starts; ", correct?" starts at its comma.
constexpr Vue kTagsLexicaux[] = {u"don't you think?",
                                 u"don't you think ?",
                                 u"don't you think so?",
                                 u"don't you think so ?",
                                 u"don't you agree?",
                                 u"don't you agree ?",
                                 u"no?",
                                 u"no ?",
                                 u"yes?",
                                 u"yes ?",
                                 u"yeah?",
                                 u"yeah ?",
                                 u"eh?",
                                 u"eh ?",
                                 u"huh?",
                                 u"huh ?",
                                 u"hey?",
                                 u"hey ?",
                                 u", correct?",
                                 u", correct ?"};

}  // namespace

bool TagQuestionLexical(const NoeudEN* n) {
  if (TexteCommencePar(n, u"right?") || TexteCommencePar(n, u"right ?")) {
    // Neither "the right?" nor "Is that right?" nor "You are right?" is a tag.
    const NoeudEN* avant = Precedent(n);
    return n->DonneIndice() >= 2 && !avant->EstDeterminantLexical() && !PeutEtre(avant, Categorie::Deter) &&
           !Est(avant, Propriete::Copule);
  }
  for (const Vue tag : kTagsLexicaux) {
    if (TexteCommencePar(n, tag)) return true;
  }
  return false;
}

bool HowCanISay(const NoeudEN* n) {
  const NoeudEN* modal = Suivant(n);
  const NoeudEN* je = Suivant(modal);
  return (Est(n, u"what") || Est(n, u"how")) &&
         (Est(modal, Mot::Can) || Est(modal, u"shall") || Est(modal, u"should") || Est(modal, u"do")) &&
         Est(je, Mot::I) && Est(Suivant(je), Mot::Say);
}

void EnregistreQuestions(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AdvOuDeterOuPronInterro, AuxDansQuestionTag, TagQuestionLexical, HowCanISay);
}

}  // namespace parlix
