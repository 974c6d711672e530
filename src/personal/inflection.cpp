/*
 * Guesses from spelling alone. DevineCategDicoPerso picks a category from capitals and endings,
 * and InfereFormeFlechieEN derives one form of a word whose category is known. Neither keeps any
 * state.
 */
#include "personal/inflection.h"

#include "platform/core/text/string_tests.h"

namespace parlix::rdico {
namespace {

bool TermineParUnDe(Vue mot, std::initializer_list<Vue> fins) {
  for (const Vue fin : fins) {
    if (TerminePar(mot, fin)) return true;
  }
  return false;
}

// Removes `retirays` characters, then appends `fin`: "city", 1 and "ies" give "cities".
ChaineN ChangeFin(Vue base, int retirays, Vue fin) { return Joins({SansFin(base, retirays), fin}); }

bool FinitParSifflante(Vue mot) { return TermineParUnDe(mot, {u"s", u"sh", u"ch", u"x"}); }

bool AUneTerminaisonAdjectif(Vue mot) { return TermineParUnDe(mot, {u"able", u"ive", u"al", u"less", u"ic"}); }

// "city", not "day"
bool FinitParConsonneEtY(Vue mot) {
  // The length test also keeps the index of the last letter but one in range.
  return mot.size() > 2 && DernierCar(mot) == u'y' && UniCaractere::EstConsonne(mot[mot.size() - 2]);
}

ChaineN AjouteS(Vue base) {
  if (FinitParSifflante(base)) return ChangeFin(base, 0, u"es");
  return FinitParConsonneEtY(base) ? ChangeFin(base, 1, u"ies") : ChangeFin(base, 0, u"s");
}

// The special endings must be tried before AjouteS, which would turn "matrix" into "matrixes"
// instead of "matrices". "leaf" gives "leaves" and "knife" gives "knives", but "cliff" only takes
// an "s".
ChaineN InferePluriel(Vue base) {
  if (TermineParUnDe(base, {u"ium", u"eum"})) return ChangeFin(base, 2, u"a");
  if (TerminePar(base, u"is")) return ChangeFin(base, 2, u"es");
  if (TerminePar(base, u"ix")) return ChangeFin(base, 1, u"ces");
  if (TerminePar(base, u"f") && !TerminePar(base, u"ff")) return ChangeFin(base, 1, u"ves");
  if (TerminePar(base, u"fe") && !TerminePar(base, u"ffe")) return ChangeFin(base, 2, u"ves");
  if (TerminePar(base, u"man")) return ChangeFin(base, 2, u"en");
  return AjouteS(base);
}

ChaineN InfereFormeVerbale(Vue base, TypeForme type) {
  const bool finitParE = DernierCar(base) == u'e';
  switch (type) {
    case TypeForme::TroisiemePersonne:
      return AjouteS(base);
    case TypeForme::Passe:
    case TypeForme::ParticipePasse:
      // The flag serves as the number of letters to remove: "bake" loses its "e" and gives
      // "baked", "walk" loses nothing, and "carry" gives "carried".
      return FinitParConsonneEtY(base) ? ChangeFin(base, 1, u"ied") : ChangeFin(base, finitParE, u"ed");
    case TypeForme::ParticipePresent:
      // A double "e" stays: "bake" gives "baking", but "agree" gives "agreeing".
      return ChangeFin(base, finitParE && !TerminePar(base, u"ee"), u"ing");
    default:
      return base;
  }
}

}  // namespace

ChaineN InfereFormeFlechieEN(Vue base, CategPerso categ, TypeForme type) {
  switch (categ) {
    case CategPerso::Nom:
    case CategPerso::Sigle:
      return type == TypeForme::Pluriel ? InferePluriel(base) : ChaineN(base);
    case CategPerso::Adjectif:
      return Joins({type == TypeForme::Comparatif ? u"more " : type == TypeForme::Superlatif ? u"most " : u"", base});
    case CategPerso::Verbe:
      return InfereFormeVerbale(base, type);
    default:
      // First names land here, so both genders get the same text.
      return base;
  }
}

CategPerso DevineCategDicoPerso(Vue forme) {
  // Capitals are tested before endings, so "Baltic" is a proper noun and not an adjective in "ic".
  // A full stop makes "Inc." an acronym.
  if (CommenceParMajuscule(forme)) {
    return chaineling::ASlmtDesMajuscules(forme) || Contient(forme, u'.') ? CategPerso::Sigle : CategPerso::NomPropre;
  }
  if (TerminePar(forme, u"ly")) return CategPerso::Adverbe;
  if (AUneTerminaisonAdjectif(forme)) return CategPerso::Adjectif;
  if (TerminePar(forme, u"!")) return CategPerso::Interjection;
  return TermineParUnDe(forme, {u"ize", u"ate"}) ? CategPerso::Verbe : CategPerso::Nom;
}

}  // namespace parlix::rdico
