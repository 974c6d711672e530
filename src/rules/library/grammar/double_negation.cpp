/*
 * Picks out negative words in a sentence, rewrites a double negative into a single one and words
 * the explanation shown with it. The predicates take one node each and only answer yes or no. A
 * correction then works on the first node of the candidate, either by making its negative
 * auxiliary positive or by turning its "no" word into an "any" word, and the new word takes the
 * casing of the old. The last function registers them all for the rules.
 */
#include "rules/library/grammar/double_negation.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"

namespace parlix {

bool AuxNegOuNotOuNever(const NoeudEN* n) { return AuxNeg(n) || Est(n, u"not") || Est(n, u"never"); }

bool NegationCommencantParNo(const NoeudEN* n) {
  return (n && Parmi(n->DonneMot(), {u"no", u"nothing", u"nobody", u"nowhere"}, Malgray::Casse)) || NoOne(n);
}

bool NoOne(const NoeudEN* n) { return Est(n, Mot::NoOne); }

// False at the end of the sentence too, since a null node fails the first test.
bool PasPonctPasConj(const NoeudEN* n) { return n && !ConjonctionOuPonctuation(n); }

bool SuiviDeOrOuNor(const NoeudEN* n) { return ADroite(n, OrOuNor) != nullptr; }

// The new word in the casing of the word it replaces.
static ChaineN CommeLeMot(ChaineN mot, const NoeudEN* modele) {
  switch (modele->DonneClasseCasse()) {
    case ClasseCasse::Initiale:
    case ClasseCasse::InitialePhrase:
      return mot.MajusculisePremiereLettre();
    case ClasseCasse::Majuscules:
    case ClasseCasse::MajusculesPhrase:
      return mot.Majusculise();
    default:
      return mot;
  }
}

// The positive form of a negative contraction; empty when there is none to give.
static ChaineN FormePositive(const NoeudEN* n) {
  const ChaineN& mot = n->DonneMot();
  // These forms are listed because the general cut at the end would spoil them: "can't" would
  // leave "ca", "won't" "wo" and "shan't" "sha".
  if (Parmi(mot, {u"cannot", u"can't"})) return u"can";
  if (Parmi(mot, {u"won't"})) return u"will";
  if (Parmi(mot, {u"shan't"})) return u"shall";
  if (Parmi(mot, {u"ain't"})) {
    const NoeudEN* avant = n->Precedent();
    if (!avant) return {};
    if (Est(avant, Mot::I)) return u"am";
    if (Est(avant, {u"you", u"we", u"they"}) || avant->EstNomPluriel()) return u"are";
    return u"is";
  }
  // A word under four letters would have nothing left once three are cut.
  if (mot.Longueur() < 4 || !FinitParNt(n)) return {};
  return ChaineN(SansFin(mot, 3));  // "isn't" gives "is", "doesn't" "does"
}

bool EnleveLaNegation(CorrectionCandidate& c) {
  if (!Est(c.premier, Categorie::Contraction) && !AuxNeg(c.premier)) return false;
  // An empty form means that no correction is made, and the function returns false.
  const ChaineN forme = FormePositive(c.premier);
  return !forme.empty() && c.Remplace(CommeLeMot(forme, c.premier));
}

bool RemplaceNoParAny(CorrectionCandidate& c) {
  if (!c.premier) return false;
  // The first two letters give way to "any": "nothing" gives "anything" and "no" gives "any".
  // "no-one" is set apart because the same cut would give "any-one". The word is put in lower case
  // first, and its casing comes back on the next line.
  const ChaineN mot =
      NoOne(c.premier) ? ChaineN(u"anyone") : Joins({u"any", SousVue(EnMinuscules(c.premier->DonneMot()), 2)});
  return c.Remplace(CommeLeMot(mot, c.premier));
}

static Message MessageDoubleNegation(Vue format, Vue premier, Vue second) {
  return {Formate(format, EnMinuscules(premier), EnMinuscules(second)), Niveau::Certain, CodeErreur::EN_DoubleNegatives,
          Guide::Synt_NegationDouble, Regroupement::SyntaxeDivers};
}

Message MsgDoubleNegationAdv(const CorrectionCandidate& c) {
  return MessageDoubleNegation(
      u"The adverb \vG%s\vg behaves as a negative. In order to express a negative meaning, it "
      u"shouldn't be used with another negative term (such as \vG%s\vg).",
      MotDe(c.DonneNoeud()), MotDe(c.premier));
}

Message MsgDoubleNegationSuppr(const CorrectionCandidate& c) {
  // The order of the two words is the reverse of the one above: here the first node is the
  // unnecessary word.
  return MessageDoubleNegation(
      u"The adverb \vG%s\vg is unnecessary because the negation is already expressed by "
      u"\vG%s\vg.",
      MotDe(c.premier), MotDe(c.DonneNoeud()));
}

void EnregistreDoubleNegation(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AuxNegOuNotOuNever, NegationCommencantParNo, NoOne, PasPonctPasConj, SuiviDeOrOuNor,
             EnleveLaNegation, RemplaceNoParAny, MsgDoubleNegationAdv, MsgDoubleNegationSuppr);
  registre.ExigeEtiquette("MsgDoubleNegationAdv", u"#");
  registre.ExigeEtiquette("MsgDoubleNegationSuppr", u"#");
}

}  // namespace parlix
