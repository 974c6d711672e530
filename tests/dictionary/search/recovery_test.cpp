// Spelling recovery against the whole dictionary.

#include <gtest/gtest.h>

#include "dictionary/form.h"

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

}  // namespace
}  // namespace parlix
