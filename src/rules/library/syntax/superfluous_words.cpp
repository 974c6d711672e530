#include "rules/library/syntax/superfluous_words.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/position.h"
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
  if (!n || n->EstCorrige()) return false;
  if (AOuThe(n)) {
    const bool lettre = EstExactement(n, u"A") && !DebutPhraseOuSegment(n) && !n->DonneHypothese()->EstEnMajuscules();
    return !lettre;
  }
  return DetPossessifNonAmbigu(n);
}

// "the a", "a my": of two different determiners in a row, the first may go.
bool DetPouvantEtreDoublonASupprimer(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!DetPouvantEtreDoublon(n) || !DetPouvantEtreDoublon(suivant)) return false;
  if (Est(n, {u"its", u"your", u"an"})) return false;
  return !MemeMot(n, suivant);
}

Message MsgAdvSuperflu(const CorrectionCandidate& c) {
  return {Formate(u"The adverb \vG%s\vg is not necessary.", c.DonneMotPremierNoeud()), Niveau::Certain,
          CodeErreur::EN_UnnecessaryAdverb, Guide::Aucun, Regroupement::SyntaxeDivers};
}

Message MsgDetPossSuperflu(const CorrectionCandidate& c) {
  return {Formate(u"The possessive determiner \vG%s\vg is not necessary after the relative or interrogative pronoun "
                  u"\vGwhose\vg.",
                  c.DonneMotPremierNoeud()),
          Niveau::Certain, CodeErreur::EN_UnnecessaryPossessiveDeterminer, Guide::Gram_DeterminerIntro,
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

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgTimeSuperflu", u"The noun \vGtime\vg is not necessary after \vGhow long\vg.", Niveau::Certain,
     CodeErreur::EN_UnnecessaryNoun, Guide::Aucun, Regroupement::SyntaxeDivers},
};

}  // namespace

void EnregistreMotsSuperflus(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, DetPouvantEtreDoublon, DetPouvantEtreDoublonASupprimer, MsgAdvSuperflu, MsgDetPossSuperflu,
             MsgDetSuperflu, MsgHourSuperflu, MsgMotSuperflu);
  registre.Ajoute(kMessagesFixes);
}

}  // namespace parlix
