/*
 * Checks that a property value keeps its kind, number, text and list through a copy, a move, and a
 * write followed by a read, and that an oversized list is refused. Each value is flattened into a
 * plain struct, so that one comparison shows whether any of these parts was lost.
 */
#include "dictionary/property_value.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "dictionary/data/format.h"
#include "dictionary/form.h"

namespace parlix {
namespace {

using Sorte = ValeurPropriete::Sorte;

struct Contenu {
  Sorte sorte;
  std::uint32_t entier;
  std::string texte;
  std::size_t nbElements;
  bool operator==(const Contenu&) const = default;
};

// Of a list only the size is taken, so two lists of equal length compare as the same content.
Contenu ContenuDe(const ValeurPropriete& valeur) {
  return {valeur.DonneSorte(), valeur.DonneEntier(), VersUtf8(valeur.DonneTexte()), valeur.DonneListe().size()};
}

TEST(PropertyValue, EveryKindKeepsItsContentThroughCopiesMovesAndTheFile) {
  const std::pair<ValeurPropriete, Contenu> cas[] = {
      {ValeurPropriete::DeEntier(0), {Sorte::Entier, 0, "", 0}},
      {ValeurPropriete::DeEntier(4000000000u), {Sorte::Entier, 4000000000u, "", 0}},
      {ValeurPropriete::DeTexte(u"walk"), {Sorte::Texte, 0, "walk", 0}},
      {ValeurPropriete::DeMot(2, u"a longer text than a small string holds"),
       {Sorte::EntierEtTexte, 2, "a longer text than a small string holds", 0}},
      {ValeurPropriete::DeListe({}), {Sorte::Liste, 0, "", 0}},
      {ValeurPropriete::DePoids(-3), {Sorte::Liste, 0, "", 1}},
  };
  for (const auto& [valeur, attendu] : cas) {
    ValeurPropriete copie = valeur;
    EXPECT_EQ(ContenuDe(copie), attendu);
    const ValeurPropriete deplacee = std::move(copie);
    EXPECT_EQ(ContenuDe(deplacee), attendu);
    // The emptied source is a promise of this type, as the language asks only that a moved object
    // stay valid.
    EXPECT_THAT(copie.DonneTexte(), testing::IsEmpty());
    EXPECT_THAT(copie.DonneListe(), testing::IsEmpty());
    copie = deplacee;
    EXPECT_EQ(ContenuDe(copie), attendu);
    copie = ValeurPropriete::DeTexte(u"other");
    EXPECT_EQ(ContenuDe(deplacee), attendu) << "a copy shares nothing with its model";

    FluxSortie sortie;
    EcrisValeurPropriete(sortie, valeur);
    FluxEntree entree(sortie.Octets());
    EXPECT_EQ(ContenuDe(LisValeurPropriete(entree)), attendu);
  }
  int poids = 0;
  InfoMotDicoAnglais mot;
  // The table shows the weight as a list of one element with number 0, so -3 itself is read back
  // through a word.
  mot.AjoutePropriete(Propriete::ValNumerique, cas[5].first);
  EXPECT_TRUE(mot.DonneEntierPropriete(Propriete::ValNumerique, &poids));
  EXPECT_EQ(poids, -3);
}

TEST(PropertyValue, AListLongerThanAValueHoldsIsRefused) {
  ListeProprietes longue(ValeurPropriete::kNbMaxElements + 1);
  EXPECT_THROW(ValeurPropriete::DeListe(longue), std::length_error);
  // One element less is exactly the limit, which is still accepted.
  longue.pop_back();
  EXPECT_EQ(ValeurPropriete::DeListe(longue).DonneListe().size(), ValeurPropriete::kNbMaxElements);
}

}  // namespace
}  // namespace parlix
