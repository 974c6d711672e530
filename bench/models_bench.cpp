// What every reading of a sentence costs: tagging, chunking, parsing and scoring. Items are words.
#include <benchmark/benchmark.h>

#include "analysis/models/chunk_classifier.h"
#include "analysis/models/text_scoring.h"
#include "analysis/models/word_tagger.h"
#include "platform/core/data_files.h"
#include "platform/parser/dependency_parser.h"
#include "support/folders.h"

namespace parlix {
namespace {

constexpr Vue kPhrases[] = {
    u"The committee , which met twice last month , have not yet decided whether the old bridge should be closed .",
    u"When I was a child my grandmother told me that nobody learn anything without making a few mistakes first .",
    u"Prices rose by 4 % in March , and analysts at Halvorsen expect the trend to continue well into next year .",
    u"If you cannot open the file , restart the program , check that the disk is not full , and try again later .",
    u"She walked along the river until the lights of the town disappeared behind the hills and it began to rain .",
    u"Many student thinks that working in groups help them understand dificult subjects faster than reading alone .",
};

std::string Chemin(const char* nom) { return DossierDonneesConstruites() + "/" + nom; }

enum Etapes { kTags, kTagsEtChunks, kTagsChunksEtArbre };

// Nothing is kept from one sentence to the next.
void Analyse(benchmark::State& etat, Etapes etapes) {
  const FichierMMap fichierTagueur(Chemin(kNomDonneesTagueurAnglais));
  const FichierMMap fichierChunkeur(Chemin(kNomModeleChunkeurAnglais));
  const DonneesTagueurBrill donnees(fichierTagueur.Flux());
  const ModeleChunkeur modele(fichierChunkeur.Flux());
  const MaltParser parseur(Chemin(kNomModeleParseurAnglais));
  ClassifieurChunks chunkeur;
  std::int64_t nbMots = 0;
  for (auto _ : etat) {
    for (Vue phrase : kPhrases) {
      const std::vector<Vue> mots = Jetonise(phrase, u' ');
      nbMots += std::ssize(mots);
      const std::vector<Tag> tags = EtiqueteurMots(donnees).Etiquette(mots);
      if (etapes == kTags) continue;
      std::vector<LigneChunkeur> lignes;
      for (std::size_t i = 0; i < mots.size(); ++i)
        lignes.push_back({VersUtf8(mots[i]), VersUtf8(DonneNomTag(tags[i]))});
      benchmark::DoNotOptimize(chunkeur.Etiquette(modele, lignes));
      if (etapes == kTagsEtChunks) continue;
      std::vector<MotParseur> entree;
      for (const auto& [mot, tag] : lignes) entree.emplace_back(mot, tag);
      benchmark::DoNotOptimize(parseur.Parse(entree));
    }
  }
  etat.SetItemsProcessed(nbMots);
}
BENCHMARK_CAPTURE(Analyse, Tags, kTags);
BENCHMARK_CAPTURE(Analyse, TagsAndChunks, kTagsEtChunks);
BENCHMARK_CAPTURE(Analyse, TagsChunksAndTree, kTagsChunksEtArbre);

void Score(benchmark::State& etat, bool cacheChaud) {
  const ModeleDeLangueJ1 modele(Chemin(kNomModeleDeLangueAnglais), GenreNgrammes::Mots);
  CacheNgrams cache;
  std::int64_t nbMots = 0;
  for (auto _ : etat) {
    for (Vue phrase : kPhrases) {
      if (!cacheChaud) cache.clear();
      benchmark::DoNotOptimize(DonneLogProbTexte(modele, cache, phrase, false, kOrdreModeleMots, true));
      nbMots += std::ranges::count(phrase, u' ') + 1;
    }
  }
  etat.SetItemsProcessed(nbMots);
}
BENCHMARK_CAPTURE(Score, NewText, false);
BENCHMARK_CAPTURE(Score, KnownNgrams, true);

}  // namespace
}  // namespace parlix
