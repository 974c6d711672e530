// The list of rare words that the spelling lists give and the dictionary lacks: found in place, refused when damaged.
#include <gtest/gtest.h>

#include "dictionary/rare_words.h"
#include "platform/tools/exceptions.h"

namespace parlix {
namespace {

TEST(RareWords, FindsItsWordsWhateverTheOrderTheyCameIn) {
  const std::string image = ListeMotsRares::Compile({"tessellate", "quern", "Tarn", "quern", "sorrel", ""});
  EXPECT_EQ(image, ListeMotsRares::Compile({"sorrel", "Tarn", "tessellate", "quern"}));
  const ListeMotsRares liste{FluxEntree(image, "rare.dat")};
  EXPECT_EQ(liste.Taille(), 4u);
  for (const char* mot : {"quern", "sorrel", "Tarn", "tessellate"}) EXPECT_TRUE(liste.Contient(mot)) << mot;
  for (const char* mot : {"quer", "querns", "tarn", "", "zzz", "Aardvark"}) EXPECT_FALSE(liste.Contient(mot)) << mot;
  EXPECT_FALSE(
      ListeMotsRares(FluxEntree(ListeMotsRares::Compile(std::vector<MotRare>{}), "rare.dat")).Contient("quern"));
}

TEST(RareWords, KeepsTheCommonerBandOfAWordListedTwice) {
  const std::vector<MotRare> mots = {{"quern", 95}, {"loess", 70}, {"quern", 80}, {"tartines", 80}};
  // The list is searched in place: its bytes must outlive it.
  const std::string image = ListeMotsRares::Compile(mots);
  const ListeMotsRares liste{FluxEntree(image, "rare.dat")};
  EXPECT_EQ(liste.DonneBande("quern"), 80);
  EXPECT_EQ(liste.DonneBande("loess"), 70);
  EXPECT_EQ(liste.DonneBande("tartines"), 80);
  EXPECT_EQ(liste.DonneBande("quer"), 0);
}

TEST(RareWords, RefusesADamagedFileByName) {
  const std::string image = ListeMotsRares::Compile({"quern", "sorrel", "tessellate"});
  const auto refuse = [](const std::string& octets, const char* pourquoi) {
    try {
      ListeMotsRares{FluxEntree(octets, "rare.dat")};
      ADD_FAILURE() << pourquoi;
    } catch (const exceptions::TableNonValide& erreur) {
      EXPECT_NE(std::string(erreur.what()).find("rare.dat"), std::string::npos) << pourquoi;
    }
  };
  for (std::size_t taille = 0; taille < image.size(); ++taille) refuse(image.substr(0, taille), "cut short");
  refuse(image + "x", "longer than its offsets");
  // The words' bytes come last: "quern" and "sorrel" swapped keep every offset but break the order of the search.
  std::string desordre = image;
  desordre.replace(image.find("quernsorrel"), 11, "sorrelquern");
  refuse(desordre, "out of order");
  std::string vide = image;
  vide[image.find("quern") - 3 * 4] = vide[image.find("quern") - 4 * 4];  // the second offset equal to the first
  refuse(vide, "an empty word");
  // The bands, a byte a word, stand before the offsets.
  std::string sansBande = image;
  sansBande[image.find("quern") - 4 * 4 - 1] = '\0';
  refuse(sansBande, "a word without a band");
}

}  // namespace
}  // namespace parlix
