/*
 * Answers yes-or-no questions about one word of a sentence: whether it acts as a determiner,
 * pronoun, preposition, particle or conjunction, with a look at its neighbours where the word
 * alone is not enough. Larger predicates are built from smaller ones, so a change to Det, Prep, To
 * or That reaches several others. The evidence differs between them, being the tag, the category
 * or the spelling, and two predicates with similar names can disagree on the same word. Nothing is
 * stored between calls, and the function at the end registers the predicates for use in rules.
 */
#include "rules/library/shared/determiners_pronouns.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"

namespace parlix {

bool AOuAn(const NoeudEN* n) { return n && n->EstArticleIndefini(); }

bool AOuThe(const NoeudEN* n) { return Est(n, {Mot::A, Mot::An, Mot::The}); }

// Not the plain negation of AOuThe: a missing word gives false, so a rule cannot match beyond the
// edge of the sentence. PasDet and PasTo follow the same rule.
bool PasAPasThe(const NoeudEN* n) { return n && !AOuThe(n); }

// Either source is enough: the tag or the word itself, or the lexical reading. DetLexical asks for
// the second alone and is therefore narrower.
bool Det(const NoeudEN* n) { return n && (n->EstDeterminantSelonTagOuMot() || n->EstDeterminantLexical()); }

bool PasDet(const NoeudEN* n) { return n && !Det(n); }

bool DetLexical(const NoeudEN* n) { return n && n->EstDeterminantLexical(); }

bool DetOuCardinal(const NoeudEN* n) { return Det(n) || CardinalEnChiffresOuEnLettres(n); }

bool DetOuPrep(const NoeudEN* n) { return Det(n) || Prep(n); }

bool DetOuPronom(const NoeudEN* n) { return AOuThe(n) || Det(n) || PronomPersonnelSujet(n) || PronomPossessif(n); }

bool DetPasPronom(const NoeudEN* n) {
  // A possible pronoun reading is enough to refuse the word, even if the determiner reading was
  // chosen. Words like "this", which can stand alone, are meant to drop out here.
  return Det(n) && !PeutEtre(n, Categorie::PronDem) && !PeutEtre(n, Categorie::PronIndef) &&
         !PeutEtre(n, Categorie::PronInterro);
}

bool DetPasSuch(const NoeudEN* n) { return Det(n) && !Est(n, u"such"); }

// "more" is let in by its spelling, whether or not Det accepts it.
bool DetPasThat(const NoeudEN* n) { return (Det(n) || Est(n, u"more")) && !That(n); }

// Relies on the tag for "my" or "their", whereas PronomPossessif tests a category and
// PronomPossPlur a list of words.
bool DeterminantPossessif(const NoeudEN* n) { return Est(n, Tag::PRPS); }

bool DeterminantDefini(const NoeudEN* n) { return Est(n, {Mot::The, Mot::This, Mot::That}); }

bool DeterminantDemonstratif(const NoeudEN* n) {
  // The spelling does not settle it, since "that" can also open a clause. The word must be
  // attached to a noun as its determiner.
  return Est(n, {u"this", u"that", u"these", u"those"}) && Est(n, Relation::det) && Est(Mere(n), Categorie::Noun);
}

bool Predet(const NoeudEN* n) { return Est(n, Tag::PDT); }

bool That(const NoeudEN* n) { return Est(n, u"that"); }

bool TheseOuThose(const NoeudEN* n) { return Est(n, {u"these", u"those"}); }

bool OneOfTheX(const NoeudEN* n) {
  const NoeudEN* determinant = Suivant(n, 2);
  // In "one of the cars", "of" is one step on and "the" two steps on; "one of my cars" fits as
  // well. "the one of the" and "the first one of the" are refused, because there "one" stands for
  // a noun and does not pick one item out of several.
  return CardinalOneSing(n) && Est(Suivant(n), u"of") &&
         (Est(determinant, u"the") || DeterminantPossessif(determinant)) && !Est(Precedent(n), u"the") &&
         !Ordinal(Precedent(n));
}

bool TheOuAOuOneOuDetPossessif(const NoeudEN* n) { return AOuThe(n) || DeterminantPossessif(n) || OneOfTheX(n); }

bool PronomPersonnel(const NoeudEN* n) { return Est(n, Categorie::PronPers); }

bool PronomPossessif(const NoeudEN* n) { return Est(n, Categorie::PronPoss); }

bool PronomReflechi(const NoeudEN* n) { return Est(n, Categorie::PronReflex); }

bool PronomIndefini(const NoeudEN* n) { return Est(n, Categorie::PronIndef); }

bool PronomInterrogatif(const NoeudEN* n) { return Est(n, Categorie::PronInterro); }

// Trusts the tagger, while PronomRelatifSelonGraphie looks only at the spelling and so also
// accepts a "that" which is a determiner or a conjunction.
bool PronomRelatif(const NoeudEN* n) { return Est(n, {Tag::WDT, Tag::WP, Tag::WPS}); }

bool PronomRelatifSelonGraphie(const NoeudEN* n) { return Est(n, {u"that", u"who", u"which", u"whom"}); }

bool ThatPronomRelatif(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  // In "the car that broke" a word that is no verb comes before and no noun or adjective comes
  // after, so the test holds. "said that" fails on the verb and "that car" on the noun. A "that"
  // which opens the sentence has nothing to refer back to.
  return That(n) && !Est(n, ClasseCasse::InitialePhrase) && Precedent(n) && !Verbe(Precedent(n)) && suivant &&
         !Est(suivant, Tag::NN) && !TagAdjectif(suivant);
}

bool PronomPersonnelOuPossessif(const NoeudEN* n) { return Est(n, {Categorie::PronPoss, Categorie::PronPers}); }

bool PronomPersonnelOuReflechi(const NoeudEN* n) { return Est(n, {Categorie::PronPers, Categorie::PronReflex}); }

bool PronomPersonnelOuPossessifOuReflechi(const NoeudEN* n) {
  return Est(n, {Categorie::PronReflex, Categorie::PronPoss, Categorie::PronPers});
}

bool PronomPersonnelOuReflechiOuDeterPossessif(const NoeudEN* n) {
  return Est(n, {Categorie::PronReflex, Categorie::DeterPoss, Categorie::PronPers});
}

// "your" counts as plural here even when it addresses one person, as "you" does in
// PronomPersonnelSujetPlur.
bool PronomPossPlur(const NoeudEN* n) { return Est(n, {u"our", u"their", u"your"}); }

bool PronomPersonnelObjet(const NoeudEN* n) { return n && n->EstPronomPersonnelObjet(); }

bool PronomPersonnelObjetPasAmbiguSujet(const NoeudEN* n) { return n && n->EstPronomPersonnelObjetPasAmbiguSujet(); }

bool PronomPersonnelObjetOuDetPossessif(const NoeudEN* n) { return PronomPersonnelObjet(n) || DeterminantPossessif(n); }

bool PronomPersonnelObjetOuPossessif(const NoeudEN* n) { return PronomPersonnelObjet(n) || PronomPossessif(n); }

bool PronomPersonnelObjetOuNom(const NoeudEN* n) { return Nom(n) || PronomPersonnelObjet(n); }

bool PronomPersonnelSujet(const NoeudEN* n) { return n && n->EstPronomPersonnelSujet(); }

bool PronomPersonnelSujet3eSing(const NoeudEN* n) { return Est(n, {u"he", u"she", u"it"}); }

bool PronomPersonnelSujetPlur(const NoeudEN* n) { return Est(n, {u"you", u"we", u"they"}); }

bool PronomPersonnelSujetPasAmbiguObjet(const NoeudEN* n) {
  // "you" and "it" have the same form as subject and object, so a verb or preposition found to
  // their left, as in "saw it", rules them out. Forms like "he" and "they" need no such check.
  return PronomPersonnelSujet(n) && !(Est(n, {u"you", u"it"}) && AGauche(n, UnDe(Verbe, PrepSelonCateg)));
}

bool PronomSujet(const NoeudEN* n) {
  return PronomPersonnelSujet(n) || Est(n, {Categorie::PronIndef, Categorie::PronPoss});
}

// Covers both numbers, since "they" is included; PronomPersonnelSujet3eSing is the one limited to
// the singular.
bool PronomSujet3ePersonne(const NoeudEN* n) { return Est(n, {u"it", u"she", u"they"}) || Est(n, Mot::He); }

bool HereOuThereOuThatOuPronomInterroOuAdvInterro(const NoeudEN* n) {
  return Est(n, {u"here", u"there", u"that"}) || Est(n, {Categorie::AdvInterro, Categorie::PronInterro});
}

bool PronomPersonnelSujet3eSingOuHereOuThereOuThatOuPronomInterroOuAdvInterro(const NoeudEN* n) {
  return PronomPersonnelSujet3eSing(n) || HereOuThereOuThatOuPronomInterroOuAdvInterro(n);
}

bool PronomPersonnelSujetOuHereOuThereOuThatOuPronomInterroOuAdvInterro(const NoeudEN* n) {
  return PronomPersonnelSujet(n) || HereOuThereOuThatOuPronomInterroOuAdvInterro(n);
}

bool MotQuestion(const NoeudEN* n) {
  if (Est(n, {Categorie::AdvInterro, Categorie::DeterInterro, Categorie::PronInterro})) return true;
  const NoeudEN* suivant = Suivant(n);
  // An adverb that is only possibly interrogative is confirmed by a question mark in the next
  // word, as in "why?".
  if (PeutEtre(n, Categorie::AdvInterro) && MotContient(suivant, u"?")) return true;
  // Otherwise a verb must follow directly: "who came" passes. A present participle does not count,
  // so "when leaving" is not taken for a question.
  return (Est(n, u"when") || (PeutEtre(n, Categorie::PronInterro) && !Est(n, u"which"))) &&
         VerbePasPartPresent(suivant);
}

// The IN tag also covers subordinating conjunctions such as "because", so this is wider than
// PrepSelonCateg, which asks for the category of preposition.
bool Prep(const NoeudEN* n) { return Est(n, {Tag::IN, Tag::TO}); }

bool PrepSelonCateg(const NoeudEN* n) { return Est(n, Categorie::Prep); }

// Some prepositions are a single node with blanks inside, such as "in spite of"; this keeps only
// those written as one word.
bool PrepSansBlanc(const NoeudEN* n) { return PrepSelonCateg(n) && !MotContient(n, u" "); }

bool PrepPasOf(const NoeudEN* n) { return PrepSelonCateg(n) && !Est(n, u"of"); }

bool PrepPasTo(const NoeudEN* n) {
  // Words that can also open a clause, such as "before" or "since", are left out along with "to".
  return PrepSelonCateg(n) && !To(n) && !Ambigu(n, Categorie::ConjSubord, Categorie::Prep);
}

bool PrepSelonCategPasThanPasAs(const NoeudEN* n) { return PrepSelonCateg(n) && !Est(n, {Mot::ThanPrep, Mot::As}); }

bool PrepAmbigueVerbeBase(const NoeudEN* n) {
  // Meant for words like "like", which can be a preposition or a base verb.
  return PrepSelonCateg(n) && PeutEtreVerbeBase(n) && !PrecedayOuSuiviDeTDU(n);
}

bool PrepOuConj(const NoeudEN* n) { return n && (n->EstPrepOuParticule() || n->EstConjCoord()); }

bool PrepOuNom(const NoeudEN* n) { return Nom(n) || Prep(n); }

bool PrepOuPonct(const NoeudEN* n) { return n && (n->EstPrepOuParticule() || n->EstPonctuation()); }

bool To(const NoeudEN* n) { return Est(n, Tag::TO); }

bool PasTo(const NoeudEN* n) { return n && !To(n); }

bool ToOuThrough(const NoeudEN* n) { return To(n) || Est(n, {u"through", u"thru"}); }

bool ParticuleAdverbiale(const NoeudEN* n) { return Est(n, Propriete::ParticuleAdverbiale); }

bool Particule(const NoeudEN* n) {
  // Judges only by what follows: the end of the sentence, a preposition, a conjunction or
  // punctuation, as after "up" in "he gave up." The word itself is not examined, so a rule has to
  // restrict it by other means. ParticuleAdverbiale is the test on the word.
  return n && (!Suivant(n) || PrepSelonCateg(Suivant(n)) || ConjonctionOuPonctuation(Suivant(n)));
}

bool ConjonctionCoordination(const NoeudEN* n) { return Est(n, Categorie::ConjCoord); }

// Interrogative adverbs are included because words like "when" and "where" introduce clauses as
// well.
bool ConjonctionSubordination(const NoeudEN* n) { return Est(n, {Categorie::ConjSubord, Categorie::AdvInterro}); }

bool ConjonctionOuPonctuation(const NoeudEN* n) {
  return ConjonctionSubordination(n) || ConjonctionCoordination(n) || (n && n->EstPonctSaufTDU());
}

bool ConjSubOuPronomRel(const NoeudEN* n) { return ConjonctionSubordination(n) || PronomRelatif(n); }

bool ConjSubOuPronomRelOuConjCoord(const NoeudEN* n) { return ConjSubOuPronomRel(n) || ConjonctionCoordination(n); }

bool ThatConjSub(const NoeudEN* n) {
  // The category is required here, while ThatPronomRelatif works from the neighbours, so the two
  // do not exclude each other by construction.
  return That(n) && !Est(n, ClasseCasse::InitialePhrase) && Est(n, Categorie::ConjSubord);
}

void EnregistreDeterminantsEtPronoms(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AOuAn, AOuThe, PasAPasThe, Det, DetLexical, DetOuCardinal, DetOuPrep, DetOuPronom, DetPasPronom,
             DetPasSuch, DetPasThat, DeterminantPossessif, DeterminantDefini, DeterminantDemonstratif, Predet, That,
             TheseOuThose, OneOfTheX, TheOuAOuOneOuDetPossessif, PronomPersonnel, PronomPossessif, PronomReflechi,
             PronomIndefini, PronomInterrogatif, PronomRelatif, PronomRelatifSelonGraphie, ThatPronomRelatif,
             PronomPersonnelOuPossessif, PronomPersonnelOuReflechi, PronomPersonnelOuPossessifOuReflechi,
             PronomPersonnelOuReflechiOuDeterPossessif, PronomPossPlur, PronomPersonnelObjet,
             PronomPersonnelObjetPasAmbiguSujet, PronomPersonnelObjetOuDetPossessif, PronomPersonnelObjetOuPossessif,
             PronomPersonnelObjetOuNom);
  ENREGISTRE(registre, PronomPersonnelSujet, PronomPersonnelSujet3eSing, PronomPersonnelSujetPlur,
             PronomPersonnelSujetPasAmbiguObjet, PronomSujet, PronomSujet3ePersonne,
             HereOuThereOuThatOuPronomInterroOuAdvInterro,
             PronomPersonnelSujet3eSingOuHereOuThereOuThatOuPronomInterroOuAdvInterro,
             PronomPersonnelSujetOuHereOuThereOuThatOuPronomInterroOuAdvInterro, MotQuestion, Prep, PrepSelonCateg,
             PrepSansBlanc, PrepPasOf, PrepPasTo, PrepSelonCategPasThanPasAs, PrepAmbigueVerbeBase, PrepOuConj,
             PrepOuNom, PrepOuPonct, To, PasTo, ToOuThrough, ParticuleAdverbiale, Particule, ConjonctionCoordination,
             ConjonctionSubordination, ConjonctionOuPonctuation, ConjSubOuPronomRel, ConjSubOuPronomRelOuConjCoord,
             ThatConjSub);
  ENREGISTRE(registre, PasDet);
  // A second name for the same predicate, so rules may use either one and get the same answer.
  registre.Ajoute("DetPossessif", DeterminantPossessif);
  // Tells the registry what a match on To entails. This holds because To tests exactly that tag;
  // if To accepted more, the statement would become false and would have to change with it. The
  // same goes for PronomReflechi and its category.
  registre.Implique("To", u"TO");
  registre.Implique("PronomReflechi", u"cat=PronReflex");
}

}  // namespace parlix
