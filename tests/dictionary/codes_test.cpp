// The labels of categories and the names of properties, which text files and messages go through.
#include <gtest/gtest.h>

#include "dictionary/codes/category.h"
#include "dictionary/codes/property.h"

namespace parlix {
namespace {

TEST(Codes, LabelACategoryAndNothingBeyondTheTable) {
  const struct {
    Categorie categorie;
    FormeLibelle forme;
    std::u16string_view libelle;
  } cas[] = {
      {Categorie::Nulle, FormeLibelle::NomComplet, u""},
      {Categorie::Interj, FormeLibelle::Code, u"Interj"},
      {Categorie::AdvInterro, FormeLibelle::AbreviationCourte, u"adv."},
      {Categorie::AdvInterro, FormeLibelle::Abreviation, u"interr. adv."},
      {Categorie::Noun, FormeLibelle::NomComplet, u"noun"},
      {Categorie::Hashtag, FormeLibelle::Code, u"Hashtag"},
      // A number between two categories, one past the last, and the largest.
      {Categorie{5}, FormeLibelle::NomComplet, u""},
      {Categorie{715}, FormeLibelle::Code, u""},
      {Categorie{0xFFFF}, FormeLibelle::Abreviation, u""},
  };
  for (const auto& [categorie, forme, libelle] : cas) {
    EXPECT_EQ(DonneLibelleCategorie(categorie, forme), libelle) << static_cast<int>(categorie);
  }
  EXPECT_EQ(CategorieDeNom(u"CombFormR"), Categorie::CombFormR);
  EXPECT_EQ(CategorieDeNom(u"combformr"), std::nullopt);
}

TEST(Codes, NameAPropertyBothWays) {
  for (const Propriete propriete : {Propriete::Femelle, Propriete::Poids, Propriete::LecturePreferee}) {
    EXPECT_EQ(ProprieteDeNom(DonneNomPropriete(propriete)), propriete);
  }
  EXPECT_EQ(DonneNomPropriete(Propriete::Male), u"Male");
  EXPECT_EQ(DonneNomPropriete(Propriete{49}), u"");
  EXPECT_EQ(ProprieteDeNom(u"Nowhere"), std::nullopt);
}

}  // namespace
}  // namespace parlix
