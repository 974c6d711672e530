// Look-ups in the compiled dictionary. Times are for one word, except that of the sentence.

#include <benchmark/benchmark.h>

#include <span>

#include "dictionary/search/dictionary_search.h"
#include "dictionary/search/recovery.h"
#include "platform/core/data_files.h"
#include "sentence/lookup.h"
#include "sentence/segmentation.h"

namespace parlix {
namespace {

constexpr Vue kMots[] = {u"the", u"Government", u"decided", u"that", u"neighbours", u"shouldn't", u"zqxing", u"run"};
constexpr Vue kFautes[] = {u"teh",        u"fone",        u"becouse",          u"recieve",
                           u"enviroment", u"acomodation", u"responsabilities", u"restaraunts",
                           u"zqxing",     u"streaning"};

void DictionaryOpen(benchmark::State& etat) {
  for (auto _ : etat)
    benchmark::DoNotOptimize(rdico::RechercheDicoGrimoireAnglais(DonneDossierDonnees()).DonneNbMots());
}
BENCHMARK(DictionaryOpen)->Unit(benchmark::kMillisecond);

void DictionaryExactLookup(benchmark::State& etat) {
  std::size_t i = 0;
  for (auto _ : etat) benchmark::DoNotOptimize(EstMotDansDico(kMots[i++ % std::size(kMots)]));
}
BENCHMARK(DictionaryExactLookup)->Threads(1)->Threads(4);

// The same few words again and again, as a text names a rare word: mostly what a thread kept of its last walks.
void DictionaryTolerantLookup(benchmark::State& etat) {
  const rdico::OptionsRecherche options(rdico::AvecRecuperationParRegle | rdico::NePasInclureFormesSpeciales, 1000);
  std::size_t i = 0;
  for (auto _ : etat) benchmark::DoNotOptimize(ChercheFormes(kFautes[i++ % std::size(kFautes)], options));
}
BENCHMARK(DictionaryTolerantLookup)->Unit(benchmark::kMicrosecond);

// The walk itself, for a word asked for the first time: the English slips, under the budget of the word's length.
class RecuperationDeBanc : public RecuperationGraphiqueForme {
 public:
  bool Accepte(Vue requete, int position, Transformations& transformations) const override {
    return anglaise_.Accepte(requete, position, transformations);
  }

 private:
  RecuperationFormeAnglais anglaise_;
};

void MarcheDeRecuperation(benchmark::State& etat, std::span<const Vue> mots) {
  const rdico::RechercheDicoGrimoireAnglais dico(DonneDossierDonnees());
  RecuperationDeBanc recuperation;
  std::size_t i = 0;
  for (auto _ : etat) {
    const Vue mot = mots[i++ % mots.size()];
    recuperation.MetsBudget(mot.size() < 4 ? 2 : mot.size() < 15 ? 6 : 10);
    benchmark::DoNotOptimize(recuperation.FormesPour(dico.DonneAutomate(), mot));
  }
}

void SpellingRecoveryWalk(benchmark::State& etat) { MarcheDeRecuperation(etat, kFautes); }
BENCHMARK(SpellingRecoveryWalk)->Unit(benchmark::kMicrosecond);

// Most searches are for a rare word that the dictionary knows, when its context looks odd.
void SpellingRecoveryWalkRareWord(benchmark::State& etat) {
  constexpr Vue kMotsRares[] = {u"quixotic", u"lugubrious",  u"brusquely",  u"sundry",
                                u"gossamer", u"perfunctory", u"obsequious", u"wistfully"};
  MarcheDeRecuperation(etat, kMotsRares);
}
BENCHMARK(SpellingRecoveryWalkRareWord)->Unit(benchmark::kMicrosecond);

void DictionarySegmentSentence(benchmark::State& etat) {
  constexpr Vue kPhrase =
      u"In order to save $1,200 a year, the council didn't renew the well-known library's lease on 3 May.";
  for (auto _ : etat) benchmark::DoNotOptimize(SegmenteIntervalleEnMots(kPhrase));
}
BENCHMARK(DictionarySegmentSentence)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parlix
