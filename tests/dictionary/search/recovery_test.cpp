// Spelling recovery against the whole dictionary.

#include <gtest/gtest.h>

#include "dictionary/form.h"
#include "dictionary/search/recovery.h"

namespace parlix {
namespace {

TEST(Recovery, PutsTheIntendedWordFirst) {
  constexpr std::pair<Vue, Vue> kFautes[] = {{u"fone", u"phone"},
                                             {u"teh", u"the"},
                                             {u"recieve", u"receive"},
                                             {u"definately", u"definitely"},
                                             {u"enviroment", u"environment"},
                                             {u"tommorow", u"tomorrow"},
                                             {u"becouse", u"because"},
                                             {u"studys", u"studies"},
                                             {u"makeing", u"making"},
                                             {u"basicly", u"basically"},
                                             {u"speshal", u"special"},
                                             {u"nachure", u"nature"},
                                             {u"maintainence", u"maintenance"},
                                             {u"rememember", u"remember"},
                                             {u"alot", u"a lot"},
                                             {u"doesnt", u"doesn't"},
                                             {u"neccesary", u"necessary"},
                                             {u"responsabilities", u"responsibilities"},
                                             {u"austrailia", u"Australia"}};
  for (const auto& [faute, mot] : kFautes) {
    const ListeFormesDico formes = ChercheFormes(faute, rdico::AvecRecuperationParRegle | rdico::RechercheCorrecteur);
    ASSERT_FALSE(formes.empty()) << VersUtf8(faute);
    EXPECT_EQ(VersUtf8(ChaineN(formes.front()->DonneForme()).NormaliseApostrophe()), VersUtf8(mot));
  }
}

// The same slips, from an object whose results a thread does not keep.
class RecuperationSansMemoire : public RecuperationGraphiqueForme {
 public:
  bool Accepte(Vue requete, int position, Transformations& transformations) const override {
    return anglaise_.Accepte(requete, position, transformations);
  }

 private:
  RecuperationFormeAnglais anglaise_;
};

std::vector<std::pair<std::uint32_t, int>> Paires(const std::vector<FormeRecuperee>& formes) {
  std::vector<std::pair<std::uint32_t, int>> paires;
  for (const FormeRecuperee& forme : formes) paires.emplace_back(forme.no, forme.cout);
  return paires;
}

// What a thread keeps of one automaton never answers for another, though it lies at the same place in memory.
TEST(Recovery, KeepsTheResultsOfEachAutomatonApart) {
  const std::vector<std::vector<ChaineN>> listes = {
      {u"cart", u"cast", u"cat", u"coat"}, {u"bat", u"cot", u"cut"}, {u"act", u"cat", u"chat"}};
  RecuperationFormeAnglais anglaise;
  RecuperationSansMemoire sansMemoire;
  for (int tour = 0; tour < 2; ++tour) {
    for (const std::vector<ChaineN>& mots : listes) {
      FluxSortie flux;
      AutomateAcycliqueMin::Ecris(flux, mots);
      const std::string octets = flux.Octets();
      FluxEntree entree(octets);
      const AutomateAcycliqueMin automate(entree);
      for (int budget : {2, 6}) {
        anglaise.MetsBudget(budget);
        sansMemoire.MetsBudget(budget);
        const auto attendues = Paires(sansMemoire.FormesPour(automate, u"cat"));
        EXPECT_FALSE(attendues.empty());
        EXPECT_EQ(Paires(anglaise.FormesPour(automate, u"cat")), attendues) << VersUtf8(mots[0]) << " " << budget;
      }
    }
  }
}

// The walk keeps each word at its least cost, and leaves out those much further than the nearest other word: a doubled
// letter written once, a swap, a letter left out or added, a sign, and what lies beyond the budget.
TEST(Recovery, KeepsEachWordAtItsLeastCostAndNoFurtherThanTheNearestAllows) {
  const std::vector<ChaineN> mots = {u"accept",   u"except", u"expect",  u"re-sieve", u"receive",
                                     u"received", u"recipe", u"relieve", u"sieve",    u"sleeve"};
  FluxSortie flux;
  AutomateAcycliqueMin::Ecris(flux, mots);
  const std::string octets = flux.Octets();
  FluxEntree entree(octets);
  const AutomateAcycliqueMin automate(entree);
  const std::pair<Vue, std::string> kCas[] = {
      {u"acept", "accept:10 "},  // "except" would cost 48, beyond 30 more than the nearest
      {u"recieve", "re-sieve:34 receive:16 received:32 relieve:40 "},
      {u"receve", "receive:19 received:35 "},
      {u"resieve", "re-sieve:10 receive:40 relieve:40 "},
      {u"expcet", "except:44 expect:16 "},
      {u"sieve", "sieve:0 sleeve:34 "},
      {u"accept", "accept:0 "},
  };
  RecuperationGraphiqueForme recuperation;
  recuperation.MetsBudget(6);
  for (const auto& [requete, attendu] : kCas) {
    std::string trouve;
    for (const FormeRecuperee& forme : recuperation.FormesPour(automate, requete)) {
      trouve += VersUtf8(automate.FormePourNo(forme.no)) + ":" + std::to_string(forme.cout) + " ";
    }
    EXPECT_EQ(trouve, attendu) << VersUtf8(requete);
  }
}

// The spellings of a search, with their levels, up to a level.
std::string JusquAuNiveau(const ListeFormesDico& formes, int niveau) {
  std::string liste;
  for (const FormeDico& forme : formes) {
    if (forme->DonneDistance() <= niveau)
      liste += VersUtf8(forme->DonneForme()) + ":" + std::to_string(forme->DonneDistance()) + " ";
  }
  return liste;
}

// A search bounded one level above a level finds what the whole search finds up to that level, in the same order,
// though some slips are allowed only below the budget: "Febuary" and names a slip or two from known words.
TEST(Recovery, ABoundOneLevelHigherKeepsEverySpellingUpToALevel) {
  constexpr Vue kRequetes[] = {u"Febuary",     u"Austrailia", u"Wensday",   u"Brackenfold", u"Quillaby",
                               u"Marlowvale",  u"Thornwick",  u"Cambrige",  u"Philadelfia", u"Missisipi",
                               u"Rennaisance", u"Goverment",  u"Carribean", u"Portugual",   u"Brittain"};
  rdico::OptionsRecherche options(rdico::AvecRecuperationParRegle | rdico::RechercheCorrecteur | rdico::MalgrayCasse |
                                      rdico::MalgrayVariante | rdico::NePasInclureFormesSpeciales,
                                  1000);
  for (const Vue requete : kRequetes) {
    const ListeFormesDico toutes = ChercheFormes(requete, options);
    for (int niveau = 1; niveau <= 4; ++niveau) {
      options.niveauMax = niveau + 1;
      const ListeFormesDico bornees = ChercheFormes(requete, options);
      options.niveauMax = 0;
      EXPECT_EQ(JusquAuNiveau(bornees, niveau), JusquAuNiveau(toutes, niveau)) << VersUtf8(requete) << " " << niveau;
      EXPECT_EQ(JusquAuNiveau(bornees, niveau + 1), JusquAuNiveau(bornees, 100)) << VersUtf8(requete);
    }
  }
}

}  // namespace
}  // namespace parlix
