#include "generators/spelling/listed_rare_words.h"

#include <algorithm>

#include "dictionary/rare_words.h"
#include "generators/spelling/word_status.h"
#include "platform/core/dictionary/recovery.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// "tge" for "the": the same length, one letter struck beside the right one.
bool EstToucheVoisine(Vue mot, Vue graphie) {
  if (mot.size() != graphie.size()) return false;
  int ecarts = 0;
  bool voisines = true;
  for (std::size_t i = 0; i < mot.size(); ++i) {
    if (UniCaractere::Minuscule(mot[i]) == UniCaractere::Minuscule(graphie[i])) continue;
    ++ecarts;
    voisines = voisines && SontTouchesVoisines(mot[i], graphie[i]);
  }
  return ecarts == 1 && voisines;
}

// A listed rare word is respelled only when the word model favours the other word by this much more than it must
// for an unknown word, and more for each band rarer than the first ("tartines", "loess" are the words of a trade);
// a slip of the hand is likelier than a writer's rare word, so less, in any band: learners' "wich" and "untill" are
// listed among the rarest. Beyond 3 in the first band, learners' "lond" for "long" stays unmended.
constexpr double kCoutDUnMotRareListe = 3;
constexpr double kCoutParBandePlusRare = 0.5;
constexpr double kCoutDUneFauteDeFrappe = 2;
// The bands beyond the first rare one: 80 and 95.
constexpr int kBandesPlusRares[] = {80, 95};

}  // namespace

int DonneBandeMotRareListe(const NoeudEN* noeud) {
  if (!CalculeStatutMot(noeud).estInconnu) return 0;
  return DonneBandeDesListes(noeud->DonneMot(), Est(noeud, ClasseCasse::InitialePhrase));
}

bool EstFauteDeFrappe(Vue mot, Vue graphie) {
  return EstInversionOuLettreDoublee(mot, graphie) || EstLettreEnPlusOuEnMoins(mot, graphie) ||
         EstToucheVoisine(mot, graphie);
}

double DonneCoutDUnMotRareListe(Vue mot, Vue graphie, int bande) {
  if (EstFauteDeFrappe(mot, graphie)) return kCoutDUneFauteDeFrappe;
  const auto plusRares = std::ranges::count_if(kBandesPlusRares, [bande](int autre) { return bande >= autre; });
  return kCoutDUnMotRareListe + kCoutParBandePlusRare * static_cast<double>(plusRares);
}

}  // namespace parlix
