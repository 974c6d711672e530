// Words that the dictionary lacks but that English makes regularly from words it has: prefixes, endings, compounds.
#include "generators/spelling/derived_words.h"

#include "platform/core/text/string_tests.h"
#include "platform/tools/character.h"
#include "sentence/lookup.h"
#include "sentence/word_split.h"

namespace parlix {
namespace {

constexpr std::size_t kRadicalMin = 4;
// "dissatisfiers": a prefix on a doer on a plural.
constexpr int kEtapesMax = 3;

// A word of the dictionary in lower case that is no affix, abbreviation or name.
bool EstMotOrdinaireMinuscule(Vue mot, Categorie categorie = Categorie::Nulle, Flexion flexion = Flexion::Indefinie) {
  const FormeDico forme = ChercheMotDansDico(mot, categorie, flexion, false);
  return forme && !CommenceParMajuscule(forme->DonneGraphie()) && !forme->EstNomPropre() &&
         !forme->APropriete(Propriete::AbrevDe);
}

bool EstDerive(Vue mot, int etapes);
bool EstFormeParAffixes(Vue mot, int etapes);

// ---- Endings ----

// What an ending is put on.
enum class Base : std::uint8_t {
  Nom,
  Adj,
  Verbe,
  NomOuAdj,
  NomPropre,  // "saturnian"
  Forme,      // any form of a word: the "retelling" of "retellings"
  Derivee,    // a word that is derived itself: the "satisfier" of "satisfiers"
};

struct Finale {
  Vue fin;
  Vue base;  // what takes the place of the ending
  Base categorie;
  bool (*condition)(Vue base) = nullptr;
  std::size_t radicalMin = kRadicalMin;  // letters left when the ending is taken off
};

// "excludable" drops the "e" of its verb, as "measurable" does; "changeable" keeps it to keep the "g" soft.
bool GardeSonE(Vue verbe) { return !verbe.ends_with(u"e") || verbe.ends_with(u"ce") || verbe.ends_with(u"ge"); }

// The doer of a verb in -ate ends in -ator: "orchestrater" is a slip.
bool PasEnAte(Vue verbe) { return !verbe.ends_with(u"ate"); }

// "braceleted", "redshifted": a noun that has something. A verb would have its own past, and "teached" is a slip.
bool PasUnVerbe(Vue base) { return !EstMotDansDico(base, Categorie::Verb); }

constexpr Finale kFinales[] = {
    // Qualities: "viralness", "filiality", "generativity", "inescapability".
    {u"ness", u"", Base::Adj},
    {u"iness", u"y", Base::Adj},
    {u"ality", u"al", Base::Adj},
    {u"arity", u"ar", Base::Adj},
    {u"icity", u"ic", Base::Adj},
    {u"ivity", u"ive", Base::Adj},
    {u"ability", u"able", Base::Adj},
    {u"ibility", u"ible", Base::Adj},
    // Actions: "habitualization", "sedentarization", "spaghettification", "ensoulment".
    {u"ization", u"ize", Base::Verbe},
    {u"ization", u"", Base::NomOuAdj},
    {u"ization", u"e", Base::NomOuAdj},
    {u"ization", u"y", Base::NomOuAdj},
    {u"ification", u"y", Base::NomOuAdj},
    {u"fication", u"", Base::Nom},
    {u"ment", u"", Base::Verbe},
    // Verbs and their forms: "dollarize", "corporatized", "minoritized", "problematizes".
    {u"ize", u"", Base::NomOuAdj},
    {u"ize", u"e", Base::NomOuAdj},
    {u"ize", u"y", Base::NomOuAdj},
    {u"ize", u"ic", Base::Adj},
    {u"izes", u"ize", Base::Derivee},
    {u"ized", u"ize", Base::Derivee},
    {u"izing", u"ize", Base::Derivee},
    // Adjectives: "excludable", "shoppable", "tarlike", "saturnian", "tribalistic", "refutational", "cultic",
    // "braceleted".
    {u"able", u"", Base::Verbe, GardeSonE},
    {u"able", u"e", Base::Verbe},
    {u"iable", u"y", Base::Verbe},
    {u"like", u"", Base::Nom, nullptr, 3},
    {u"ian", u"", Base::NomPropre},
    {u"ian", u"e", Base::NomPropre},
    {u"ian", u"y", Base::NomPropre},
    {u"ian", u"us", Base::NomPropre},
    {u"istic", u"", Base::NomOuAdj},
    {u"ional", u"ion", Base::Nom},
    {u"orial", u"or", Base::Nom},
    {u"ic", u"", Base::Nom},
    {u"ed", u"", Base::NomOuAdj, PasUnVerbe},
    {u"ed", u"e", Base::NomOuAdj, PasUnVerbe},
    {u"ied", u"y", Base::NomOuAdj, PasUnVerbe},
    // Doers, doctrines and their followers: "derailer", "satisfier", "coherentist", "compatibilism", "contrastivist".
    {u"er", u"", Base::Verbe},
    {u"er", u"e", Base::Verbe, PasEnAte},
    {u"ier", u"y", Base::Verbe},
    // "accessor", "iterator": the doer's ending of a verb that a program's part is named with.
    {u"or", u"", Base::Verbe},
    {u"ator", u"ate", Base::Verbe},
    {u"ism", u"", Base::NomOuAdj, nullptr, 5},
    {u"ist", u"", Base::NomOuAdj, nullptr, 5},
    {u"ism", u"y", Base::Nom, nullptr, 5},
    {u"ist", u"y", Base::Nom, nullptr, 5},
    {u"ism", u"e", Base::Adj, nullptr, 5},
    {u"ist", u"e", Base::Adj, nullptr, 5},
    {u"ilism", u"le", Base::Adj},
    {u"ilist", u"le", Base::Adj},
    // Adverbs: "discriminatorily".
    {u"ily", u"y", Base::Adj, nullptr, 6},
    // Plurals: "imagers", "retellings", "clinicals", and the English one of a Latin noun, "consortiums".
    {u"s", u"", Base::Derivee},
    {u"ums", u"um", Base::Nom},
    {u"ings", u"ing", Base::Forme},
    {u"als", u"al", Base::Adj},
};

bool EstBaseConnue(Vue base, Base categorie) {
  switch (categorie) {
    case Base::Nom:
      return EstMotOrdinaireMinuscule(base, Categorie::Noun, Flexion::Base);
    case Base::Adj:
      return EstMotOrdinaireMinuscule(base, Categorie::Adj, Flexion::Base);
    case Base::Verbe:
      return EstMotOrdinaireMinuscule(base, Categorie::Verb, Flexion::Base);
    case Base::NomOuAdj:
      return EstMotOrdinaireMinuscule(base, Categorie::Noun, Flexion::Base) ||
             EstMotOrdinaireMinuscule(base, Categorie::Adj, Flexion::Base);
    case Base::NomPropre:
      return EstMotDansDicoCasseExacte(AvecMajusculeInitiale(base), Categorie::NP);
    case Base::Forme:
      return EstMotOrdinaireMinuscule(base);
    case Base::Derivee:
      return false;
  }
  return false;
}

bool EstBaseAdmise(Vue base, const Finale& finale, int etapes) {
  return (!finale.condition || finale.condition(base)) &&
         (EstBaseConnue(base, finale.categorie) || (etapes > 0 && EstDerive(base, etapes - 1)));
}

// "shoppable", "bussers": the last consonant of the base is doubled before the ending.
bool EstFinaleSurBase(Vue mot, const Finale& finale, int etapes) {
  if (!mot.ends_with(finale.fin) || mot.size() < finale.fin.size() + finale.radicalMin) return false;
  const Vue radical = SansFin(mot, static_cast<int>(finale.fin.size()));
  if (EstBaseAdmise(Joins({radical, finale.base}), finale, etapes)) return true;
  const char16_t derniere = DernierCar(radical);
  return finale.base.empty() && radical.size() > finale.radicalMin && derniere == CarA(radical, radical.size() - 2) &&
         UniCaractere::EstConsonne(derniere) && EstBaseAdmise(SansFin(radical, 1), finale, etapes);
}

// "allocatively", "monopolistically"; not "basicly" or "publically", whose adverbs are "basically" and "publicly".
bool EstAdverbeDUnAdjectif(Vue mot) {
  constexpr std::size_t kAdjectifMin = 6;
  if (mot.ends_with(u"ically")) {
    const Vue adjectif = SansFin(mot, 4);
    return EstMotOrdinaireMinuscule(adjectif, Categorie::Adj) &&
           !EstMotDansDico(Joins({adjectif, u"ly"}), Categorie::Adv);
  }
  if (!mot.ends_with(u"ly")) return false;
  const Vue adjectif = SansFin(mot, 2);
  return adjectif.size() >= kAdjectifMin && !adjectif.ends_with(u"ic") && !adjectif.ends_with(u"le") &&
         !adjectif.ends_with(u"y") && EstMotOrdinaireMinuscule(adjectif, Categorie::Adj);
}

// ---- Prefixes and compounds ----

// "nonreinforcement", "overpathologize"; and the "a" that denies a learned adjective: "ahistorical", "aromantic".
bool EstPrefixeSuiviDUnMot(Vue mot, int etapes) {
  constexpr std::size_t kAdjectifNieMin = 6;
  if (mot.starts_with(u"a") && mot.size() > kAdjectifNieMin &&
      EstMotOrdinaireMinuscule(mot.substr(1), Categorie::Adj, Flexion::Base))
    return true;
  for (std::size_t i = 2; i + kRadicalMin <= mot.size() && i <= 7; ++i) {
    const Vue prefixe = mot.substr(0, i), reste = mot.substr(i);
    if ((EstMotDansDico(Joins({prefixe, u"-"}), Categorie::Prefix) || EstPrefixeCourant(prefixe)) &&
        (EstMotOrdinaireMinuscule(reste) || (etapes > 0 && EstDerive(reste, etapes - 1))))
      return true;
  }
  return false;
}

// "fishbone", "servicemark", "freewriting": two content words of four letters or more.
bool EstComposeDeDeuxMots(Vue mot) {
  const auto contenu = [](Vue partie) {
    return EstMotOrdinaireMinuscule(partie, Categorie::Noun) || EstMotOrdinaireMinuscule(partie, Categorie::Adj) ||
           EstMotOrdinaireMinuscule(partie, Categorie::Verb);
  };
  for (std::size_t i = kRadicalMin; i + kRadicalMin <= mot.size(); ++i) {
    if (contenu(mot.substr(0, i)) && contenu(mot.substr(i))) return true;
  }
  return false;
}

bool EstFormeParAffixes(Vue mot, int etapes) {
  if (EstPrefixeSuiviDUnMot(mot, etapes) || EstAdverbeDUnAdjectif(mot)) return true;
  for (const Finale& finale : kFinales) {
    if (EstFinaleSurBase(mot, finale, etapes)) return true;
  }
  return false;
}

bool EstDerive(Vue mot, int etapes) { return EstFormeParAffixes(mot, etapes) || EstComposeDeDeuxMots(mot); }

// "colonialisation", "dollarised": the endings are looked up in their spelling with a "z".
ChaineN AvecLeZ(Vue mot) {
  ChaineN texte(mot);
  for (Vue fin : {u"isation", u"ise", u"ised", u"ises", u"ising", u"isable"}) {
    if (texte.TerminePar(fin) && texte.size() > fin.size())
      return texte.Remplace(texte.Longueur() - Longueur(fin) + 1, 1, u"z");
  }
  return texte;
}

}  // namespace

bool EstDeriveDeMotsConnus(Vue mot, bool avecComposes) {
  const ChaineN minuscules = EnMinuscules(mot);
  if (!chaineling::ContientJusteDesLettres(minuscules)) return false;
  const ChaineN avecLeZ = AvecLeZ(minuscules);
  const auto derive = [&](Vue forme) {
    return avecComposes ? EstDerive(forme, kEtapesMax) : EstFormeParAffixes(forme, kEtapesMax);
  };
  return derive(minuscules) || (avecLeZ != minuscules && derive(avecLeZ));
}

}  // namespace parlix
