// Matching the whole rule library against tagged sentences in every pass, as the rule generator does: the rules that
// the index gives each node, and their patterns tried there. Items are nodes; the counters say what a node cost.
#include <benchmark/benchmark.h>

#include <vector>

#include "rules/engine/rule_file.h"
#include "support/annotated_sentence.h"
#include "support/checker.h"

namespace parlix {
namespace {

constexpr const char* kPhrases[] = {
    "When/WRB the/DT library/NN opened/VBD again/RB in/IN the/DT spring/NN +,/, most/JJS of/IN its/PRP$ readers/NNS "
    "had/VBD found/VBN other/JJ places/NNS to/TO work/VB +././.",
    "The/DT director/NN +,/, who/WP had/VBD expected/VBN a/DT crowd/NN +,/, spent/VBD the/DT first/JJ week/NN "
    "writing/VBG to/TO each/DT of/IN them/PRP +././.",
    "the/DT director/NN +,/, who/WP had/VBD expected/VBN a/DT enormous/JJ crowd/NN ,/, spend/VBP the/DT the/DT "
    "first/JJ week/NN writting/VBG to/TO each/DT of/IN them/PRP +././.",
    "On/IN 12/CD ,/, March/NNP 2015/CD +,/, it/PRP cost/VBD 50/CD USD/NNP dollars/NNS +,/, did/VBD n't/RB it/PRP +?/.",
};

void MatchRules(benchmark::State& etat) {
  AnalyseurDeTest();  // loads the dictionaries and the rules
  std::vector<PhraseAnnotee> phrases;
  for (const char* phrase : kPhrases) phrases.emplace_back(phrase);
  const IndexRegles& index = DonneIndexRegles();
  CompteursAppariement& compteurs = DonneCompteursAppariement();
  compteurs = {};
  std::int64_t nbNoeuds = 0;
  for (auto _ : etat) {
    for (const PhraseAnnotee& phrase : phrases) {
      const ListeNoeuds& noeuds = phrase.hypothese().DonneNoeuds();
      Appariement appariement(noeuds);
      for (int passe = 0; passe < kNbPasses; ++passe) {
        IndexRegles::Voisinage voisinage(noeuds, static_cast<Passe>(passe));
        for (const NoeudEN* noeud : noeuds) {
          for (const IndexRegles::Liste regles : index.DonneReglesAEssayer(noeud->DonneIndice(), voisinage)) {
            for (const RegleCorrection* regle : regles) {
              ++compteurs.essais;
              benchmark::DoNotOptimize(regle->Apparie(noeud->DonneIndice(), appariement));
            }
          }
        }
      }
      nbNoeuds += static_cast<std::int64_t>(noeuds.size());
    }
  }
  etat.SetItemsProcessed(nbNoeuds);
  etat.counters["rules/node"] = static_cast<double>(compteurs.essais) / static_cast<double>(nbNoeuds);
  etat.counters["tests/node"] = static_cast<double>(compteurs.tests) / static_cast<double>(nbNoeuds);
}
BENCHMARK(MatchRules);

}  // namespace
}  // namespace parlix
