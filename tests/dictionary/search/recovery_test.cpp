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

}  // namespace
}  // namespace parlix
