// What every reading of a sentence costs: tagging, chunking, parsing and scoring. Items are words.
#include <benchmark/benchmark.h>

#include <array>

#include "analysis/models/chunk_classifier.h"
#include "analysis/models/text_scoring.h"
#include "analysis/models/word_tagger.h"
#include "generators/statistics/classifier.h"
#include "platform/core/data_files.h"
#include "platform/parser/dependency_parser.h"
#include "support/folders.h"

namespace parlix {
namespace {

// Measures the language models on the same six sentences, whose words and punctuation are already
// parted by single spaces. The benchmarks open their models before the timed loop, so loading is
// never in the figures. Tags come first, because the chunker and the parser both read rows of a
// word and its tag. Analyse adds up the stages, while Chunk and Parse prepare their rows
// beforehand to time one model alone. The scoring benchmarks depend on what the n-gram cache holds
// when a text is scored, and the article ones on a model that may be absent.
constexpr Vue kPhrases[] = {
    u"The committee , which met twice last month , have not yet decided whether the old bridge should be closed .",
    u"When I was a child my grandmother told me that nobody learn anything without making a few mistakes first .",
    u"Prices rose by 4 % in March , and analysts at Halvorsen expect the trend to continue well into next year .",
    u"If you cannot open the file , restart the program , check that the disk is not full , and try again later .",
    u"She walked along the river until the lights of the town disappeared behind the hills and it began to rain .",
    u"Many student thinks that working in groups help them understand dificult subjects faster than reading alone .",
};

std::string Chemin(const char* nom) { return DossierDonneesConstruites() + "/" + nom; }

// Each value includes the stages of the one before it, so the cost of a stage is the difference
// between two neighbouring figures.
enum Etapes { kTags, kTagsEtChunks, kTagsChunksEtArbre };

// Nothing is kept from one sentence to the next.
void Analyse(benchmark::State& etat, Etapes etapes) {
  // The mapped files are declared before the models built on their streams, and so are destroyed
  // after them.
  const FichierMMap fichierTagueur(Chemin(kNomDonneesTagueurAnglais));
  const FichierMMap fichierChunkeur(Chemin(kNomModeleChunkeurAnglais));
  const DonneesTagueurBrill donnees(fichierTagueur.Flux());
  const ModeleChunkeur modele(fichierChunkeur.Flux());
  const MaltParser parseur(Chemin(kNomModeleParseurAnglais));
  ClassifieurChunks chunkeur;
  // Grows through all the iterations, so it is reported as it stands at the end. Chunk and Parse
  // count one round instead and multiply by the iterations.
  std::int64_t nbMots = 0;
  for (auto _ : etat) {
    for (Vue phrase : kPhrases) {
      const std::vector<Vue> mots = Jetonise(phrase, u' ');
      nbMots += std::ssize(mots);
      // A new tagger for each sentence, so building it is part of the time; only its data are
      // shared.
      const std::vector<Tag> tags = EtiqueteurMots(donnees).Etiquette(mots);
      // The words are already counted here, so the three variants report the same number of items
      // for a round.
      if (etapes == kTags) continue;
      // Putting words and tag names into UTF-8 rows is timed as part of the chunking stage.
      std::vector<LigneChunkeur> lignes;
      for (std::size_t i = 0; i < mots.size(); ++i)
        lignes.push_back({VersUtf8(mots[i]), VersUtf8(DonneNomTag(tags[i]))});
      benchmark::DoNotOptimize(chunkeur.Etiquette(modele, lignes));
      if (etapes == kTagsEtChunks) continue;
      // The parser takes only the word and the tag of each row; the chunks found above do not
      // reach it.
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

// The sentences cut into words and tagged, for the models that read tagged rows.
struct PhraseEtiquetee {
  // Views into kPhrases, which lasts as long as the program, so the words may outlive the function
  // that cut them.
  std::vector<Vue> mots;
  // Runs parallel to mots: the tag at i belongs to the word at i, and the callers index both with
  // one counter.
  std::vector<Tag> tags;
};

std::vector<PhraseEtiquetee> PhrasesEtiquetees(const DonneesTagueurBrill& donnees) {
  std::vector<PhraseEtiquetee> phrases;
  for (Vue phrase : kPhrases) {
    std::vector<Vue> mots = Jetonise(phrase, u' ');
    // The tagger reads mots, so it must run before the move below empties it.
    std::vector<Tag> tags = EtiqueteurMots(donnees).Etiquette(mots);
    phrases.push_back({std::move(mots), std::move(tags)});
  }
  return phrases;
}

// The chunker alone, on rows already tagged.
void Chunk(benchmark::State& etat) {
  const FichierMMap fichierTagueur(Chemin(kNomDonneesTagueurAnglais));
  const FichierMMap fichierChunkeur(Chemin(kNomModeleChunkeurAnglais));
  const DonneesTagueurBrill donnees(fichierTagueur.Flux());
  const ModeleChunkeur modele(fichierChunkeur.Flux());
  std::vector<std::vector<LigneChunkeur>> phrases;
  std::int64_t nbMots = 0;
  for (const auto& [mots, tags] : PhrasesEtiquetees(donnees)) {
    // This reference holds only until the next emplace_back, which may move the rows; it is taken
    // afresh for each sentence.
    std::vector<LigneChunkeur>& lignes = phrases.emplace_back();
    for (std::size_t i = 0; i < mots.size(); ++i) lignes.push_back({VersUtf8(mots[i]), VersUtf8(DonneNomTag(tags[i]))});
    nbMots += std::ssize(mots);
  }
  ClassifieurChunks chunkeur;
  for (auto _ : etat) {
    for (const std::vector<LigneChunkeur>& lignes : phrases)
      benchmark::DoNotOptimize(chunkeur.Etiquette(modele, lignes));
  }
  // Here nbMots is the count of a single round, made before the timing began.
  etat.SetItemsProcessed(etat.iterations() * nbMots);
}
BENCHMARK(Chunk)->Unit(benchmark::kMicrosecond);

// The parser alone, on words already tagged; cold, the rest of the analysis has pushed its tables of weights out of
// the caches before each sentence, as it mostly has.
void Parse(benchmark::State& etat, bool froid) {
  // 64 << 20 is 67,108,864 bytes; at one write every 64 bytes, a sweep makes 1,048,576 writes.
  constexpr std::size_t kTailleCache = 64 << 20;
  const FichierMMap fichierTagueur(Chemin(kNomDonneesTagueurAnglais));
  const DonneesTagueurBrill donnees(fichierTagueur.Flux());
  const MaltParser parseur(Chemin(kNomModeleParseurAnglais));
  std::vector<std::vector<MotParseur>> phrases;
  std::int64_t nbMots = 0;
  for (const auto& [mots, tags] : PhrasesEtiquetees(donnees)) {
    std::vector<MotParseur>& entree = phrases.emplace_back();
    for (std::size_t i = 0; i < mots.size(); ++i)
      entree.emplace_back(VersUtf8(mots[i]), VersUtf8(DonneNomTag(tags[i])));
    nbMots += std::ssize(mots);
  }
  // Warm gets an empty buffer, and so neither allocates nor sweeps anything.
  std::vector<char> ailleurs(froid ? kTailleCache : 0);
  for (auto _ : etat) {
    for (const std::vector<MotParseur>& entree : phrases) {
      if (froid) {
        // The sweep must stay outside the clock, or it would swamp the time of the parse.
        etat.PauseTiming();
        for (std::size_t i = 0; i < ailleurs.size(); i += 64) ++ailleurs[i];
        // Makes the compiler take the writes as seen by someone; without it, it could drop a sweep
        // whose result nobody reads.
        benchmark::ClobberMemory();
        etat.ResumeTiming();
      }
      benchmark::DoNotOptimize(parseur.Parse(entree));
    }
  }
  etat.SetItemsProcessed(etat.iterations() * nbMots);
}
BENCHMARK_CAPTURE(Parse, Warm, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Parse, Cold, true)->Unit(benchmark::kMicrosecond);

// With cacheChaud the cache lives through the whole run, so from the second round the n-grams have
// been met before. Otherwise it is emptied before each sentence, inside the timing, and even
// n-grams shared by two sentences are looked up again.
void Score(benchmark::State& etat, bool cacheChaud) {
  const ModeleDeLangueJ1 modele(Chemin(kNomModeleDeLangueAnglais), GenreNgrammes::Mots);
  CacheNgrams cache;
  std::int64_t nbMots = 0;
  for (auto _ : etat) {
    for (Vue phrase : kPhrases) {
      if (!cacheChaud) cache.clear();
      benchmark::DoNotOptimize(DonneLogProbTexte(modele, cache, phrase, false, kOrdreModeleMots, true));
      // Spaces plus one gives the words because single spaces part them: the sentence about the
      // river has 20 spaces and 21 words, its full stop included.
      nbMots += std::ranges::count(phrase, u' ') + 1;
    }
  }
  etat.SetItemsProcessed(nbMots);
}
BENCHMARK_CAPTURE(Score, NewText, false);
BENCHMARK_CAPTURE(Score, KnownNgrams, true);

// A reading that derives from another by a word, the parent's n-grams known: scored whole, or only where it differs
// from its parent. What the search pays for each reading.
void ScoreReading(benchmark::State& etat, bool seulementLaDifference) {
  const ModeleDeLangueJ1 modele(Chemin(kNomModeleDeLangueAnglais), GenreNgrammes::Mots);
  CacheNgrams cache;
  std::vector<std::pair<TexteNote, ChaineN>> lectures;
  for (Vue phrase : kPhrases) {
    ChaineN derivee(phrase);
    // Turns "The committee" into "The very committee". The sentence must contain a space, since
    // replace throws when find returns npos.
    derivee.replace(derivee.find(u' '), 1, u" very ");
    lectures.emplace_back(NoteTexte(modele, cache, phrase, false, kOrdreModeleMots, true, nullptr), derivee);
  }
  std::int64_t nbMots = 0;
  for (auto _ : etat) {
    etat.PauseTiming();
    // Each round starts again from the parents' n-grams alone. Without this, those that "very"
    // brings in would be known from the round before, and the derived readings would look cheaper
    // than they are.
    cache.clear();
    // Called only to fill the cache; the score is dropped.
    for (Vue phrase : kPhrases) DonneLogProbTexte(modele, cache, phrase, false, kOrdreModeleMots, true);
    etat.ResumeTiming();
    for (const auto& [parent, derivee] : lectures) {
      benchmark::DoNotOptimize(
          seulementLaDifference ? NoteTexte(modele, cache, derivee, false, kOrdreModeleMots, true, &parent).DonneSomme()
                                : DonneLogProbTexte(modele, cache, derivee, false, kOrdreModeleMots, true));
      // The one added is the word "very", not the correction from spaces to words made in Score.
      nbMots += std::ssize(parent.mots) + 1;
    }
  }
  etat.SetItemsProcessed(nbMots);
}
BENCHMARK_CAPTURE(ScoreReading, Whole, false);
BENCHMARK_CAPTURE(ScoreReading, WhereItDiffers, true);

// The article classifier's verdict on the features of each word of the sentences, as a place, from the value of its
// template and the words around it; items are verdicts.
class TraitsDeBanc : public JeuDeTraits {
 public:
  TraitsDeBanc(const std::vector<Vue>& mots, std::size_t place) : JeuDeTraits(kNoms) {
    // Wraps round at the end of the sentence: with 21 words, offset 1 from place 20 gives the word
    // at 0. The sentence must not be empty, as the size is the divisor.
    const auto mot = [&](std::size_t decalage) { return mots[(place + decalage) % mots.size()]; };
    // Stops two templates short, leaving those to the two calls below that add several values at
    // once. The words come round every five templates: template 7 takes the word at offset 2.
    for (std::size_t gabarit = 0; gabarit + 2 < kNoms.size(); ++gabarit) Ajoute(mot(gabarit % 5));
    AjouteValeurs({Joins({mot(0), u"_X"}), Joins({u"X_", mot(1)}), Joins({mot(0), u"_X_", mot(1)})});
    // The same three values at each place, so these features need no tagger.
    AjouteValeurs({u"DT_X", u"X_NN", u"IN_DT_X"});
  }

 private:
  // Static, so that it already exists when it is handed to the base class, which is built before
  // any ordinary member.
  static constexpr std::array<Vue, TraitsArticle::kNbGabarits> kNoms = {};
};

// The features of every word of the sentences, as the article check builds them.
std::vector<TraitsDeBanc> TraitsDesPhrases() {
  std::vector<TraitsDeBanc> traits;
  for (Vue phrase : kPhrases) {
    const std::vector<Vue> mots = Jetonise(phrase, u' ');
    for (std::size_t place = 0; place < mots.size(); ++place) traits.emplace_back(mots, place);
  }
  return traits;
}

void ClassifyArticle(benchmark::State& etat) {
  const ClassifieurGenEval modele = PreteClassifieur(kNomDonneesGenEvalArticlesAnglais, TraitsArticle::kNbGabarits);
  // Without its model the benchmark ends as an error before the loop, rather than report a time
  // for no work.
  if (!modele) return etat.SkipWithError("no article model");
  const std::vector<TraitsDeBanc> traits = TraitsDesPhrases();
  for (auto _ : etat) {
    for (const TraitsDeBanc& jeu : traits) benchmark::DoNotOptimize(modele->DonneProbabilitesParClasse(jeu));
  }
  etat.SetItemsProcessed(etat.iterations() * std::ssize(traits));
}
BENCHMARK(ClassifyArticle)->Unit(benchmark::kMicrosecond);

// The same verdicts when the rest of the analysis has pushed the model out of the caches, as it mostly has.
void ClassifyArticleCold(benchmark::State& etat) {
  constexpr std::size_t kTailleCache = 64 << 20;
  const ClassifieurGenEval modele = PreteClassifieur(kNomDonneesGenEvalArticlesAnglais, TraitsArticle::kNbGabarits);
  if (!modele) return etat.SkipWithError("no article model");
  const std::vector<TraitsDeBanc> traits = TraitsDesPhrases();
  std::vector<char> ailleurs(kTailleCache);
  for (auto _ : etat) {
    // One sweep for a whole round, where Parse makes one before each sentence: later verdicts can
    // profit from what earlier ones brought back into the caches.
    etat.PauseTiming();
    for (std::size_t i = 0; i < ailleurs.size(); i += 64) ++ailleurs[i];
    benchmark::ClobberMemory();
    etat.ResumeTiming();
    for (const TraitsDeBanc& jeu : traits) benchmark::DoNotOptimize(modele->DonneProbabilitesParClasse(jeu));
  }
  etat.SetItemsProcessed(etat.iterations() * std::ssize(traits));
}
BENCHMARK(ClassifyArticleCold)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parlix
