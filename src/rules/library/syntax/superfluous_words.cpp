/*
 * Supplies the rule engine with node tests and message functions for words a sentence can do
 * without, such as a doubled determiner, a word repeated at the edge of a set expression or a
 * redundant pronoun. The tests look at a node and its neighbours and change nothing. The message
 * functions take the finished candidate and quote its first node, so a rule has to start its
 * candidate at the word to remove. EnregistreMotsSuperflus hands them to the registry, with hints
 * on the words where some tests can succeed; those hints repeat conditions coded in the tests, so
 * both have to change together.
 */
#include "rules/library/syntax/superfluous_words.h"

#include <algorithm>
#include <iterator>

#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// "her" is also an object pronoun, and "his" a possessive pronoun of its own.
bool DetPossessifNonAmbigu(const NoeudEN* n) { return Est(n, {u"my", u"your", u"our", u"their", u"its"}); }

}  // namespace

// An article, or a possessive that is nothing else. A capital "A" inside a sentence is a letter or a grade.
bool DetPouvantEtreDoublon(const NoeudEN* n) {
  // The null test here lets callers pass Suivant(n) straight in: at the end of the sentence the
  // answer is simply no.
  if (!n || n->EstCorrige()) return false;
  if (AOuThe(n)) {
    // In a reading written all in capitals ("THIS IS A TEST") the capital says nothing, so "A"
    // stays an article there, as it does at the start of a sentence or segment.
    const bool lettre = EstExactement(n, u"A") && !DebutPhraseOuSegment(n) && !n->DonneHypothese()->EstEnMajuscules();
    return !lettre;
  }
  return DetPossessifNonAmbigu(n);
}

// "the a", "a my": of two different determiners in a row, the first may go.
bool DetPouvantEtreDoublonASupprimer(const NoeudEN* n) {
  // The words that can go, compared as the index compares them (whatever the case, not the accents), so that the rule
  // is tried only at them.
  constexpr Vue kPremiers[] = {u"a", u"the", u"my", u"our", u"their"};
  // This list and the "word=" hint given to Implique in EnregistreMotsSuperflus must name the same
  // words. A word added here alone would not be covered by the hint.
  const Vue mot = MotDe(n);
  if (std::none_of(std::begin(kPremiers), std::end(kPremiers),
                   [mot](Vue premier) { return Egal(mot, premier, Malgray::Casse); }))
    return false;
  // The second determiner may be one that cannot go itself: "the its" passes with "its" in second
  // place, although "its" is not in kPremiers.
  const NoeudEN* suivant = Suivant(n);
  if (!DetPouvantEtreDoublon(n) || !DetPouvantEtreDoublon(suivant)) return false;
  if (Est(n, {u"its", u"your", u"an"})) return false;
  // "the the" is one word written twice, not two determiners in conflict, so it is refused here.
  return !MemeMot(n, suivant);
}

// ---- A word repeated at the edge of an expression: "in in front of", "as well as well" ----

namespace {

// The part of an expression's word before its first space, or before its second.
bool DebutDExpressionEgal(Vue expression, Vue mot) {
  // For "as well as" the spaces are at 2 and 7, so the word is compared with "as" and then with
  // "as well". An expression without a space, or starting with one, has no first word to compare.
  const std::size_t premier = expression.find(u' ');
  if (premier == Vue::npos || premier == 0) return false;
  if (Egal(expression.substr(0, premier), mot)) return true;
  const std::size_t second = expression.find(u' ', premier + 1);
  return second != Vue::npos && Egal(expression.substr(0, second), mot);
}

// The mirror of DebutDExpressionEgal: what follows the first space, then what follows the second.
// "in front of" is compared with "front of" and "of". The last word alone is therefore reached in
// expressions of two or three words, not in longer ones.
bool FinDExpressionEgal(Vue expression, Vue mot) {
  const std::size_t premier = expression.find(u' ');
  if (premier == Vue::npos || premier == 0) return false;
  if (Egal(expression.substr(premier + 1), mot, Malgray::Casse)) return true;
  const std::size_t second = expression.find(u' ', premier + 1);
  return second != Vue::npos && Egal(expression.substr(second + 1), mot, Malgray::Casse);
}

}  // namespace

// "wherever ever": the word before is the start of this one, in the same casing.
bool CommenceParGraphieAGauche(const NoeudEN* n) {
  // The word before must be strictly shorter, so a plain repetition ("where where") is not taken
  // here. "we" is left out because it starts ordinary verbs that follow it, as in "we went" or "we
  // were".
  const NoeudEN* avant = Precedent(n);
  if (!avant || MotDe(avant).size() >= MotDe(n).size() || Est(avant, u"we")) return false;
  return CommencePar(MotDe(n), MotDe(avant), Malgray::Casse) && avant->DonneClasseCasse() == n->DonneClasseCasse();
}

// The mirror of CommenceParGraphieAGauche, at the end of the word: in "wherever ever", "ever" has
// 4 letters against 8 and closes "wherever", so the test holds if both have the same casing class.
bool TermineParGraphieADroite(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  if (!apres || MotDe(apres).size() >= MotDe(n).size()) return false;
  return TerminePar(MotDe(n), MotDe(apres), Malgray::Casse) && apres->DonneClasseCasse() == n->DonneClasseCasse();
}

// "in in front of": n is the whole expression "in front of" as one node, and the node before it
// repeats its opening.
bool MultiMotCommenceParGraphieAGauche(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  return avant && !Est(avant, u"we") && DebutDExpressionEgal(MotDe(n), MotDe(avant));
}

// "in front in front of": the expression without its last word, "in front", is compared with the
// text of the two nodes before it. Without two such nodes, or without a space in the expression,
// there is nothing to compare.
bool MultiMotCommenceParGraphieDesDeuxNoeudsAGauche(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* avantAvant = Precedent(avant);
  const Vue mot = MotDe(n);
  const std::size_t dernier = mot.rfind(u' ');
  if (!avantAvant || dernier == Vue::npos) return false;
  return Egal(mot.substr(0, dernier), n->DonneHypothese()->DonneTexteEntre(avantAvant, avant), Malgray::Casse);
}

// "in front of of": the node after the expression repeats its ending.
bool MultiMotTermineParGraphieADroite(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  return apres && FinDExpressionEgal(MotDe(n), MotDe(apres));
}

// "in front of front of": the expression without its first word, "front of", is compared with the
// text of the two nodes that follow.
bool MultiMotTermineParGraphieDesDeuxNoeudsADroite(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  const NoeudEN* apresApres = Suivant(apres);
  const Vue mot = MotDe(n);
  const std::size_t premier = mot.find(u' ');
  if (!apresApres || premier == Vue::npos) return false;
  return Egal(mot.substr(premier + 1), n->DonneHypothese()->DonneTexteEntre(apres, apresApres), Malgray::Casse);
}

// ---- Pronouns, verbs and signs ----

bool EstPossessif(const NoeudEN* n) { return Est(n, &NoeudEN::EstMarquePossessive) || FinitPar(n, u"s'"); }

// "a late": "late" as the object of "in" ("in late May" aside, where it is an adjective).
bool LateCommePObj(const NoeudEN* n) { return Est(n, u"late") && Est(n, Relation::pobj) && Est(Mere(n), Mot::In); }

// The length is tested before front() is read, so an empty word never gets that far. Just the
// first character has to be a letter: "x2" passes, "2x" does not.
bool Mot2Ou3Lettres(const NoeudEN* n) {
  const Vue mot = MotDe(n);
  return (mot.size() == 2 || mot.size() == 3) && UniCaractere::EstLettre(mot.front()) && !Est(n, u"an");
}

// The rest is a list of refusals, so n is tested first: a missing node must not count as a word
// that passes them.
bool PasPronomPersonnelSujetPasPronomRelatifPasPreposition(const NoeudEN* n) {
  return n && !PronomPersonnelSujet(n) && !Est(n, {u"that", u"there", u"here"}) && !PronomRelatif(n) && !Prep(n);
}

// The start of the sentence is judged by the casing class of the word, not by its position;
// PronomReflechiEnDebutDePhrase does the same.
bool PronomPersonnelObjetEnDebutDePhrase(const NoeudEN* n) {
  return PronomPersonnelObjet(n) && Est(n, ClasseCasse::InitialePhrase);
}
bool PronomReflechiEnDebutDePhrase(const NoeudEN* n) {
  return PronomReflechi(n) && Est(n, ClasseCasse::InitialePhrase);
}

// Either the verb entry or the bare spelling "feel" is enough, so the written form still counts
// when the node is not read as that entry.
bool VerbeFeel(const NoeudEN* n) { return Est(n, Mot::Feel) || Est(n, u"feel"); }
bool VerbeMeet(const NoeudEN* n) { return Est(n, Mot::Meet); }
// The object is looked for on the left alone: in "what he ate", "what" is the object of "ate" and
// rules the verb out, while an object after the verb does not.
bool VerbeSansComplObjDevant(const NoeudEN* n) { return Verbe(n) && !Fille(n, Relation::dobj, SensRecherche::Gauche); }
// The search to the left is limited to 6, so a comma further back does not count.
bool VirguleNonPrecedeeDuneVirgule(const NoeudEN* n) { return Virgule(n) && !AGauche(n, Virgule, 6); }

// Formate puts the quoted word in the place of %s; the \vG and \vg around it are part of the text
// and must stay in pairs.
Message MsgAdvSuperflu(const CorrectionCandidate& c) {
  return {Formate(u"The adverb \vG%s\vg is not necessary.", c.DonneMotPremierNoeud()), Niveau::Certain,
          CodeErreur::EN_UnnecessaryAdverb, Guide::Aucun, Regroupement::SyntaxeDivers};
}

// "whose" is written into the text, so this message fits a candidate that follows that word and no
// other.
Message MsgDetPossSuperflu(const CorrectionCandidate& c) {
  return {Formate(u"The possessive determiner \vG%s\vg is not necessary after the relative or interrogative pronoun "
                  u"\vGwhose\vg.",
                  c.DonneMotPremierNoeud()),
          Niveau::Certain, CodeErreur::EN_UnnecessaryPossessiveDeterminer, Guide::Lex_WhoWhomWhose,
          Regroupement::Pronom};
}

Message MsgDetSuperflu(const CorrectionCandidate& c) {
  return {Formate(u"The determiner \vG%s\vg is not necessary in this context.", c.DonneMotPremierNoeud()),
          Niveau::Certain, CodeErreur::EN_UnnecessaryDeterminer, Guide::Gram_DeterminerIntro, Regroupement::Article};
}

Message MsgHourSuperflu(const CorrectionCandidate& c) {
  return {Formate(u"The noun \vG%s\vg is not necessary after the time.", c.DonneMotPremierNoeud()), Niveau::Certain,
          CodeErreur::EN_UnnecessaryNoun, Guide::Aucun, Regroupement::SyntaxeDivers};
}

Message MsgMotSuperflu(const CorrectionCandidate& c) {
  return {Formate(u"The word \vG%s\vg seems unnecessary in this context.", c.DonneMotPremierNoeud()), Niveau::Certain,
          CodeErreur::EN_UnnecessaryWord, Guide::Aucun, Regroupement::SyntaxeDivers};
}

namespace {

// Shared by the messages that have no guide to point to. The text must hold a single %s, which
// receives the first word of the candidate; the level is Certain unless the caller gives another.
Message MessageSuperflu(const CorrectionCandidate& c, Vue texte, CodeErreur code, Regroupement regroupement,
                        Niveau niveau = Niveau::Certain) {
  return {Formate(texte, c.DonneMotPremierNoeud()), niveau, code, Guide::Aucun, regroupement};
}

}  // namespace

Message MsgAdjSuperflu(const CorrectionCandidate& c) {
  return MessageSuperflu(c, u"The adjective \vG%s\vg is not necessary.", CodeErreur::EN_UnnecessaryAdjective,
                         Regroupement::SyntaxeDivers);
}

// Same text and error code as MsgPronomRedondant, but filed under AlertePronom at level Probable,
// for rules that are less sure.
Message MsgAlertePronomRedondant(const CorrectionCandidate& c) {
  return MessageSuperflu(c, u"The pronoun \vG%s\vg is redundant.", CodeErreur::EN_RedundantPronoun,
                         Regroupement::AlertePronom, Niveau::Probable);
}

Message MsgConjSubSuperflue(const CorrectionCandidate& c) {
  return MessageSuperflu(c, u"The subordinating conjunction \vG%s\vg is unnecessary in this sentence.",
                         CodeErreur::EN_UnecessaryConj, Regroupement::SyntaxeDivers);
}

Message MsgPronomRedondant(const CorrectionCandidate& c) {
  return MessageSuperflu(c, u"The pronoun \vG%s\vg is redundant.", CodeErreur::EN_RedundantPronoun,
                         Regroupement::Pronom);
}

Message MsgPronomSuperflu(const CorrectionCandidate& c) {
  return MessageSuperflu(c, u"The pronoun \vG%s\vg is unnecessary.", CodeErreur::EN_UnnecessaryPronoun,
                         Regroupement::Pronom);
}

namespace {

// Messages without a slot need no function: the table gives their name and their content.
// MsgMostOf is at level Possible because its own text admits that "most of the people" can be
// correct.
constexpr MessageFixe kMessagesFixes[] = {
    {"MsgMostOf",
     u"If \vGmost of the people\vg refers to a subset of individuals in a group, this is correct. If you are talking "
     u"about people in general, the proper expression is \vGmost people\vg.",
     Niveau::Possible, CodeErreur::EN_Most, Guide::Aucun, Regroupement::AlerteSyntaxeDivers},
    {"MsgTimeSuperflu", u"The noun \vGtime\vg is not necessary after \vGhow long\vg.", Niveau::Certain,
     CodeErreur::EN_UnnecessaryNoun, Guide::Aucun, Regroupement::SyntaxeDivers},
};

}  // namespace

// A test or message function of this file is known to the registry through this list, so a new one
// has to be added here as well as defined.
void EnregistreMotsSuperflus(RegistreFonctionsRegles& registre) {
  ENREGISTRE(
      registre, DetPouvantEtreDoublon, DetPouvantEtreDoublonASupprimer, CommenceParGraphieAGauche,
      TermineParGraphieADroite, MultiMotCommenceParGraphieAGauche, MultiMotCommenceParGraphieDesDeuxNoeudsAGauche,
      MultiMotTermineParGraphieADroite, MultiMotTermineParGraphieDesDeuxNoeudsADroite, EstPossessif, LateCommePObj,
      Mot2Ou3Lettres, PasPronomPersonnelSujetPasPronomRelatifPasPreposition, PronomPersonnelObjetEnDebutDePhrase,
      PronomReflechiEnDebutDePhrase, VerbeFeel, VerbeMeet, VerbeSansComplObjDevant, VirguleNonPrecedeeDuneVirgule,
      MsgAdvSuperflu, MsgDetPossSuperflu, MsgDetSuperflu, MsgHourSuperflu, MsgMotSuperflu, MsgAdjSuperflu,
      MsgAlertePronomRedondant, MsgConjSubSuperflue, MsgPronomRedondant, MsgPronomSuperflu);
  registre.Ajoute(kMessagesFixes);
  registre.Implique("DetPouvantEtreDoublonASupprimer", u"word=a,the,my,our,their");
  // These four tests return false for a word without a space, so nothing is lost by trying them at
  // multi-word nodes alone.
  for (const char* expression : {"MultiMotCommenceParGraphieAGauche", "MultiMotCommenceParGraphieDesDeuxNoeudsAGauche",
                                 "MultiMotTermineParGraphieADroite", "MultiMotTermineParGraphieDesDeuxNoeudsADroite"}) {
    registre.Implique(expression, u"phrase");
  }
}

}  // namespace parlix
