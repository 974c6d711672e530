// The form of a missing possessive mark, on readings whose tags and chunks are given.
#include <gmock/gmock.h>

#include "generators/possessives/marks.h"
#include "support/annotated_sentence.h"

namespace parlix {
namespace {

std::vector<std::string> MarquesProposees(std::string_view phrase, std::string_view possesseur) {
  const PhraseAnnotee p(phrase);
  ListeHypotheses derivees;
  Derivation derivation(p.hypothese(), derivees, GenreGenerateur::Possessif);
  possessif::GenereMarqueManquante(p[possesseur], derivation);
  std::vector<std::string> marques;
  for (const auto& derivee : derivees) marques.push_back(VersUtf8(derivee->DonneCorrection().remplacement));
  return marques;
}

// The ending is read whatever its case; only a name in -x or -z may drop the "s". A thing before a noun names a kind
// of it ("my quiz score"), and takes no mark.
TEST(MissingPossessive, TakesTheMarkThatItsEndingCallsFor) {
  const std::pair<const char*, std::vector<std::string>> cas[] = {
      {"I/PRP/B-NP saw/VBD/B-VP the/DT/B-NP BOYS/NNS/I-NP BIKES/NNS/I-NP", {"BOYS'", "BOY'S"}},
      {"I/PRP/B-NP saw/VBD/B-VP the/DT/B-NP boys/NNS/I-NP bikes/NNS/I-NP", {"boys'", "boy's"}},
      {"I/PRP/B-NP took/VBD/B-VP my/PRP$/B-NP friend/NN/I-NP car/NN/I-NP", {"friend's"}},
      {"I/PRP/B-NP took/VBD/B-VP my/PRP$/B-NP FRIEND/NN/I-NP CAR/NN/I-NP", {"FRIEND'S"}},
      {"I/PRP/B-NP took/VBD/B-VP my/PRP$/B-NP quiz/NN/I-NP score/NN/I-NP", {}},
  };
  for (const auto& [phrase, marques] : cas) {
    const PhraseAnnotee p(phrase);
    EXPECT_EQ(MarquesProposees(phrase, VersUtf8(p[3]->DonneMot())), marques) << phrase;
  }
}

}  // namespace
}  // namespace parlix
