/*
 * Judges words written solid by combining letter patterns with dictionary lookups, and keeps no
 * state between calls. One path decides whether two parts may be separated: it rules out affixes,
 * stray letters and mixed case first, then asks the dictionary, which may change the capitals of
 * the caller's strings. The other path decides whether a solid compound is legitimate, and rests
 * on a shared notion of full words and a list of particles. In that path the parts must be in
 * lower case.
 */
#include "sentence/word_split.h"

#include "platform/core/text/string_tests.h"
#include "platform/tools/character.h"
#include "sentence/casing.h"
#include "sentence/lookup.h"

namespace parlix {
namespace {

constexpr Vue kPrefixes[] = {u"un",    u"under", u"meta", u"out",   u"anti", u"over", u"mc", u"non", u"imp", u"inter",
                             u"micro", u"hyper", u"semi", u"multi", u"auto", u"sub",  u"bi", u"tri", u"uni", u"re"};
constexpr Vue kSuffixes[] = {u"wise", u"mate", u"ness", u"ed", u"ability", u"proof", u"age"};

// A dictionary word that is no affix, symbol, abbreviation or brand, and a name only when it has its capital.
bool EstMotOrdinaire(ChaineN& mot, bool sansPrenom) {
  std::vector<Categorie> categories = {Categorie::Prefix, Categorie::CombFormL, Categorie::Suffix,
                                       Categorie::CombFormR};
  // The case is read before the lookup at the end, which may change it. A proper noun is refused
  // unless the text gave it its capital.
  if (DonneClasseCasseMot(mot) != ClasseCasse::Initiale) categories.push_back(Categorie::NP);
  std::vector<Propriete> proprietes = {Propriete::SymboleChimique, Propriete::SymboleMesure, Propriete::AbrevDe,
                                       Propriete::Marque};
  if (sansPrenom) proprietes.push_back(Propriete::Prenom);
  return CorrigeCasseSelonDicoEtCategories(mot, categories, proprietes);
}

// "incorrect" and "misspelling" are one word even if the dictionary lacks them.
bool EstDerive(Vue gauche, Vue droite) {
  // "in" before an adjective counts as a negation, so "incorrect" stays whole. "front" is excepted
  // so that "infront" can still be split.
  if (Egal(gauche, u"in", Malgray::Casse))
    return EstMotDansDico(droite, Categorie::Adj) && !Egal(droite, u"front", Malgray::Casse);
  return Egal(gauche, u"mis", Malgray::Casse) && (EstMotDansDico(droite, Categorie::Noun) ||
                                                  EstMotDansDico(droite, Categorie::Verb, Flexion::ParticipePresent));
}

// A word of the open classes, which compounds are made of: "back", "paw", "time".
bool EstMotPlein(Vue mot) {
  constexpr Categorie kMotsOutils[] = {
      Categorie::Prep,     Categorie::ConjCoord, Categorie::ConjSubord, Categorie::Deter,   Categorie::DeterPoss,
      Categorie::PronPers, Categorie::PronDem,   Categorie::PronIndef,  Categorie::PronRel, Categorie::PronInterro};
  // The lower-case test keeps names out, and the empty text has to be caught before its first
  // letter is read.
  if (mot.empty() || !UniCaractere::EstMinuscule(mot.front())) return false;
  for (Categorie categorie : kMotsOutils) {
    // One entry as a function word is enough to refuse, even if the word is also a noun, adjective
    // or verb.
    if (EstMotDansDico(mot, categorie)) return false;
  }
  return EstMotDansDico(mot, Categorie::Noun) || EstMotDansDico(mot, Categorie::Adj) ||
         EstMotDansDico(mot, Categorie::Verb);
}

// The particles that make nouns of phrasal verbs: "backoff", "pushback", "signup", "teardown".
bool EstParticuleDeCompose(Vue mot) {
  // The match is exact, so in lower case only. Many of these are prepositions, which EstMotPlein
  // refuses; hence the separate test for the right-hand part.
  constexpr Vue kParticules[] = {u"off", u"up", u"out", u"down", u"over", u"back", u"in", u"on", u"away", u"by"};
  return Parmi(mot, kParticules, Malgray::Rien);
}

}  // namespace

bool EstComposeEcritSoude(Vue gauche, Vue droite, Categorie categorie) {
  // A particle is accepted on the right only: "backoff" passes, "offback" does not.
  if (!EstMotPlein(gauche) || !(EstMotPlein(droite) || EstParticuleDeCompose(droite))) return false;
  constexpr bool kAvecLocutions = true;
  const ChaineN ouverte = Joins({gauche, u" ", droite});
  // "back off" is a verb: the noun "backoff" is none of its forms. A phrase of another kind is.
  const bool ouvert = EstMotDansDico(ouverte, categorie, Flexion::Indefinie, kAvecLocutions) ||
                      (EstMotDansDico(ouverte, Categorie::Nulle, Flexion::Indefinie, kAvecLocutions) &&
                       !EstMotDansDico(ouverte, Categorie::Verb, Flexion::Indefinie, kAvecLocutions));
  // If "high school" is listed as a noun, "highschool" is accepted only when "high-school" is
  // listed too. With no open form that counts, the solid one is accepted at once.
  return !ouvert || EstMotDansDico(Joins({gauche, u"-", droite}), Categorie::Nulle, Flexion::Indefinie, kAvecLocutions);
}

bool EstNomDeVerbeAParticule(Vue mot) {
  // Each part keeps at least two letters, so a word of fewer than four is never cut. "failover" is
  // tried at 2 to 6 and matches at 4, as "fail" and "over".
  for (std::size_t i = 2; i + 2 <= mot.size(); ++i) {
    const Vue verbe = mot.substr(0, i), particule = mot.substr(i);
    // The verb must also pass as a full word, and a cut whose open form has an entry is passed
    // over; the later cuts are still tried.
    if (EstParticuleDeCompose(particule) && EstMotDansDico(verbe, Categorie::Verb) && EstMotPlein(verbe) &&
        !EstMotDansDico(Joins({verbe, u" ", particule})))
      return true;
  }
  return false;
}

bool EstMotDeDeuxLettresEnS(Vue mot) {
  // The final "s" is compared exactly, so "ts" matches and "TS" does not.
  return mot.size() == 2 && mot[1] == u's' && !Parmi(mot, {u"as", u"is", u"us"}, Malgray::Casse);
}

// Any single character counts, digits included, which is why the caller makes an exception for a
// digit on the left.
bool EstLettreIsolee(Vue mot) { return mot.size() == 1 && !Parmi(mot, {u"a", u"i"}, Malgray::Casse); }

bool EstPrefixeCourant(Vue mot) { return Parmi(mot, kPrefixes, Malgray::Casse); }

bool EstSuffixeCourant(Vue mot) { return Parmi(mot, kSuffixes, Malgray::Casse); }

bool EstDecoupageEnDeuxMotsValide(ChaineN& gauche, ChaineN& droite) {
  const bool nombre = chaineling::ContientJusteDesChiffresEtDesPoints(gauche);
  if (EstMotDeDeuxLettresEnS(gauche) || EstMotDeDeuxLettresEnS(droite)) return false;
  if ((EstLettreIsolee(gauche) && !UniCaractere::EstChiffre(gauche[0])) || EstLettreIsolee(droite)) return false;
  // A prefix blocks the split only before four letters or more: "under" and "stand" stay together,
  // while "over" and "all" go on to the next tests. A suffix on the right blocks it whatever the
  // left part is.
  if ((EstPrefixeCourant(gauche) && droite.size() >= 4) || EstSuffixeCourant(droite)) return false;
  // Both cases are read before EstMotOrdinaire is called, since it may change the capitals.
  const ClasseCasse casseGauche = DonneClasseCasseMot(gauche);
  const ClasseCasse casseDroite = DonneClasseCasseMot(droite);
  if (casseGauche == ClasseCasse::Mixte || casseDroite == ClasseCasse::Mixte) return false;

  // "Johnsen" is a surname, not "John sen".
  const bool sansPrenom = casseGauche == ClasseCasse::Initiale && casseDroite == ClasseCasse::Minuscules;
  // A left part made of digits and points needs no entry. The right part is checked first and may
  // already have new capitals when the left one fails, so do not count on the strings being
  // unchanged after a false.
  return EstMotOrdinaire(droite, false) && (nombre || EstMotOrdinaire(gauche, sansPrenom)) &&
         !EstDerive(gauche, droite);
}

}  // namespace parlix
