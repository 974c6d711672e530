/*
 * Runs searches made of one or more criteria and looks at which forms come back and at the values
 * that matched. Tous joins simple criteria into one request, by "and" unless told otherwise, and
 * Cherche runs it. The large table names for each request one form that must be found and one that
 * must not, so that it does not depend on the whole list of results. The later tests cover words
 * reached by two criteria, the number of a form, and criteria that have to meet in a single sense.
 */
#include "dictionary/search/advanced_search.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "dictionary/search/dictionary_search.h"
#include "platform/core/phonetics/phonetic_index.h"

namespace parlix::rdico {
namespace {

using enum Critere;
using enum Operateur;
using Simple = CritereSimpleRechercheAvancee;
using Sorte = CritereRechercheAvancee::Sorte;

CritereRechercheAvancee Tous(std::vector<Simple> criteres, Sorte sorte = Sorte::Et) {
  return {sorte, {criteres.begin(), criteres.end()}};
}

// The last argument, left empty here, is a callback that can stop the search. With one that
// returns true at once, the search gives no results.
ResultatsRechercheAvancee Cherche(const CritereRechercheAvancee& requete) {
  return PreteRechercheDicoGrimoire().ExecuteRechercheAvancee(requete, {}, {});
}

TEST(AdvancedSearch, EachCriterionTakesSomeWordsAndLeavesOthers) {
  // The form left out usually fails on one criterion only. "ate" has 3 letters and passes "fewer
  // than 4", while "eats" has 4 and fails, so the comparison is strict. Likewise "cough" and
  // "rough" both end in "ough", but "rough" contains an "r".
  const struct {
    std::vector<Simple> criteres;
    Vue pris;
    Vue laisse;
    Vue rime = {};  // that `pris` was found by
  } cas[] = {
      {{{Critere::Mot, Anagramme, u"Listen"}}, u"silent", u"lists"},
      {{{Critere::Mot, TerminePar, u"ough"}, {Critere::Mot, NeContientPas, u"r"}}, u"cough", u"rough"},
      {{{CategorieGrammaticale, Est, u"verb"}, {NombreDeLettres, Inferieur, u"4"}}, u"ate", u"eats"},
      {{{Critere::Mot, CommencePar, u"happ"}, {CategorieGrammaticale, NEstPas, u"adjective"}}, u"happen", u"happy"},
      {{{Frequence, AuMoins, u"80"}}, u"the", u"cat"},
      {{{Frequence, Est, u"70"}}, u"always", u"!"},  // a sign is no word to look for
      {{{Nombre, Est, u"invariable"}}, u"sheep", u"cats"},
      {{{Region, Est, u"uk"}}, u"colour", u"table"},
      {{{Region, NEstPas, u"uk"}}, u"table", u"colour"},
      {{{Domaine, Est, u"law"}}, u"plaintiff", u"banana"},
      {{{NiveauDeLangue, Est, u"slang"}}, u"wuss", u"table"},
      {{{Critere::Mot, CommencePar, u"wu"}, {NiveauDeLangue, NEstPas, u"slang"}}, u"wurst", u"wuss"},
      {{{Definition, Contient, u"feline"}}, u"cat", u"dog"},
      {{{Critere::Mot, CommencePar, u"jag"}, {Definition, NeContientPas, u"feline"}}, u"jagged", u"jaguar"},
      {{{LangueOrigine, Est, u"greek"}}, u"philosophy", u"house"},
      {{{NombreDeSyllabes, Est, u"3"}, {Critere::Mot, CommencePar, u"ban"}}, u"banana", u"banner"},
      {{{Rime, Est, u"light", 1}}, u"night", u"light"},
      {{{Rime, Est, u"happy", dicophono::kRimeParfaite}}, u"snappy", u"copy"},
      {{{Rime, Est, u"delight", dicophono::kRimeParfaite}}, u"night", u"late"},
      // The rhyme is shortened until some are found, and may end in any consonant.
      {{{Rime, Est, u"orange", dicophono::kRimeParfaite}}, u"syringe", u"orange", u"ɪndʒ"},
      {{{Rime, Est, u"purple", dicophono::kRimeParfaite}}, u"people", u"purple", u"pəl"},
      {{{Rime, Est, u"month", dicophono::kRimeParfaite}}, u"hunt", u"months", u"ʌn?"},
      {{{Rime, Est, u"happy", dicophono::kRimeParfaite}}, u"unhappy", u"happy", u"hæpiː"},
      {{{DonneesEncyclopediques, Est, u"country"}}, u"Peru", u"Lima"},
      // "Not" takes every word that lacks the value, also those that have no value at all.
      {{{Critere::Mot, CommencePar, u"happ"}, {PositifNegatif, NEstPas, u"positive"}}, u"happen", u"happy"},
      {{{Critere::Mot, CommencePar, u"Per"}, {DonneesEncyclopediques, NEstPas, u"country"}}, u"person", u"Peru"},
      {{{Critere::Mot, CommencePar, u"phil"}, {LangueOrigine, NEstPas, u"greek"}}, u"Philadelphia", u"philosophy"},
  };
  for (const auto& [criteres, pris, laisse, rime] : cas) {
    std::map<Vue, ChaineN> graphies;
    const ResultatsRechercheAvancee resultats = Cherche(Tous(criteres));
    for (const auto& mot : resultats) {
      const auto& valeurs = mot->DonneValeursRechercheAvancee();
      // The keys are views of spellings that the results keep alive, so the results must stay in
      // scope while the map is used. A spelling may come back more than once; emplace keeps the
      // rhyme of its first result.
      graphies.emplace(mot->DonneForme()->DonneForme(), valeurs.empty() ? ChaineN() : valeurs.front().rime);
    }
    EXPECT_TRUE(graphies.contains(pris)) << VersUtf8(pris);
    EXPECT_FALSE(graphies.contains(laisse)) << VersUtf8(laisse);
    // An empty rhyme in the table means that none is compared. The test of presence also keeps the
    // index operator from inserting a missing form.
    if (!rime.empty() && graphies.contains(pris)) {
      EXPECT_EQ(graphies[pris], rime) << VersUtf8(pris);
    }
  }
  // A value that names no domain matches nothing, rather than being ignored and letting every word
  // through.
  EXPECT_THAT(Cherche(Simple{Domaine, Est, u"no such domain"}), testing::IsEmpty());
  EXPECT_THAT(
      PreteRechercheDicoGrimoire().ExecuteRechercheAvancee(Simple{Frequence, AuMoins, u"80"}, {}, [] { return true; }),
      testing::IsEmpty());
}

TEST(AdvancedSearch, AWordFoundTwiceComesOnceWithWhatMatched) {
  std::set<std::pair<std::uint32_t, ChaineN>> vus;
  // "nation" and "station" rhyme with each other, so the two criteria reach many of the same
  // words, and joining them by "or" would repeat these if nothing merged them.
  for (const auto& mot : Cherche(Tous({{Rime, Est, u"nation", 1}, {Rime, Est, u"station", 1}}, Sorte::Ou))) {
    // The key pairs the word number with the spelling, because several forms of one word may each
    // be a result.
    EXPECT_TRUE(vus.emplace(mot->DonneForme()->DonneNoMot(), mot->DonneForme()->DonneForme()).second);
    EXPECT_FALSE(mot->DonneValeursRechercheAvancee().empty());
  }
  EXPECT_GT(vus.size(), 100);
}

TEST(AdvancedSearch, ResultsTellTheirNumber) {
  // Returns three flags: a base form that is not plural, an inflected plural, and a base form that
  // is itself plural. Each of the words below sets exactly one of them.
  const auto nombre = [](Vue mot) {
    const auto trouve = Cherche(Tous({{Critere::Mot, Est, mot}, {CategorieGrammaticale, Est, u"noun"}})).at(0);
    return std::tuple(trouve->EstFormeCanoniqueNonPlurielle(), trouve->EstPlurielFlechi(),
                      trouve->EstFormeCanoniquePlurielle());
  };
  EXPECT_EQ(nombre(u"goose"), std::tuple(true, false, false));
  EXPECT_EQ(nombre(u"geese"), std::tuple(false, true, false));
  EXPECT_EQ(nombre(u"scissors"), std::tuple(false, false, true));
}

TEST(AdvancedSearch, CriteriaOnSensesMustMeetInOneSense) {
  // A scale may be musical or on an animal, but not both.
  const Simple scale{Critere::Mot, Est, u"scale"}, musique{Domaine, Est, u"music"};
  const CritereRechercheAvancee requete = Tous({scale, musique, {NiveauDeLangue, NEstPas, u"slang"}});
  const ResultatsRechercheAvancee resultats = Cherche(requete);
  ASSERT_FALSE(resultats.empty());
  EXPECT_EQ(resultats[0]->DonneValeurDynamique(eTypeIdentValDynamique::Domaines).at(0).second, u"music");
  // The sense was accepted because it is not slang, and the value reported for it is its actual
  // level, "neutral".
  EXPECT_EQ(resultats[0]->DonneValeurDynamique(eTypeIdentValDynamique::NiveauxDeLangue).at(0).second, u"neutral");
  const Simple animal{Definition, Contient, u"animal"};
  EXPECT_FALSE(Cherche(Tous({scale, animal})).empty());
  // "scale" meets music in one search and animal in another, so a search that tested each
  // criterion against the whole word would wrongly find it here.
  EXPECT_TRUE(Cherche(Tous({scale, musique, animal})).empty());
}

}  // namespace
}  // namespace parlix::rdico
