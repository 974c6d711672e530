#include "generators/spelling/listed_rare_words.h"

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
// for an unknown word; a slip of the hand is likelier than a writer's rare word, so less. Beyond 3, learners' "lond"
// for "long" stays unmended.
constexpr double kCoutDUnMotRareListe = 3;
constexpr double kCoutDUneFauteDeFrappe = 2;

}  // namespace

bool EstMotRareListe(const NoeudEN* noeud) {
  return CalculeStatutMot(noeud).estInconnu &&
         EstMotRareDesListes(noeud->DonneMot(), Est(noeud, ClasseCasse::InitialePhrase));
}

bool EstFauteDeFrappe(Vue mot, Vue graphie) {
  return EstInversionOuLettreDoublee(mot, graphie) || EstLettreEnPlusOuEnMoins(mot, graphie) ||
         EstToucheVoisine(mot, graphie);
}

double DonneCoutDUnMotRareListe(Vue mot, Vue graphie) {
  return EstFauteDeFrappe(mot, graphie) ? kCoutDUneFauteDeFrappe : kCoutDUnMotRareListe;
}

}  // namespace parlix
