/*
 * Finds table sizes by trial division.
 */
#include "platform/tools/hash_table.h"

namespace sdd {

std::uint64_t DonneNombrePremierSuivant(std::uint64_t n) {
  // An even n moves up to the next odd number: 226 gives 227, which is prime.
  for (std::uint64_t candidat = n | 1;; candidat += 2) {
    std::uint64_t diviseur = 3;
    while (diviseur * diviseur <= candidat && candidat % diviseur != 0) diviseur += 2;
    if (diviseur * diviseur > candidat) return candidat;
  }
}

}  // namespace sdd
