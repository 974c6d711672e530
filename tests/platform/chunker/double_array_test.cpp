// The trie packed in one array: walks, and the keys that it gives back.
#include "platform/chunker/double_array.h"

#include <gmock/gmock.h>

namespace parlix {
namespace {

using testing::UnorderedElementsAreArray;

TEST(DoubleArray, GivesBackEveryKeyWithItsValue) {
  // The keys cover a value at the root, keys that are prefixes of others, and the bytes 0 and
  // 0xFF. The explicit length 3 keeps the string from ending at its zero byte.
  const std::map<std::string, std::int32_t> cles = {
      {"", 4}, {"a", 0}, {"ab", 1}, {"abc", 2}, {std::string("b\0\xff", 3), 3}, {"zz", 70000}};
  FluxSortie sortie;
  DoubleTableau::Ecris(sortie, cles);
  const std::string octets = sortie.Octets();
  FluxEntree entree(octets);
  const DoubleTableau tableau(entree);
  for (const auto& [cle, valeur] : cles) EXPECT_EQ(tableau.Valeur(tableau.Suis(tableau.Racine(), cle)), valeur) << cle;
  EXPECT_EQ(tableau.Valeur(tableau.Suis(tableau.Racine(), "b")), std::nullopt);

  // The argument bounds key length, not the number of keys: 3 is enough for all six, while 2 is
  // too short for "abc" and yields nullopt, not a partial list.
  const auto rendues = tableau.DonneCles(3);
  ASSERT_TRUE(rendues.has_value());
  EXPECT_THAT(*rendues,
              UnorderedElementsAreArray(std::vector<std::pair<std::string, std::uint32_t>>(
                  {{"", 4}, {"a", 0}, {"ab", 1}, {"abc", 2}, {std::string("b\0\xff", 3), 3}, {"zz", 70000}})));
  EXPECT_EQ(tableau.DonneCles(2), std::nullopt);
}

}  // namespace
}  // namespace parlix
