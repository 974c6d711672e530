// The chunker's features and votes, on a model made by hand.
#include "analysis/models/chunk_classifier.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/tools/exceptions.h"

namespace parlix {
namespace {

using enum Chunk;
using testing::ElementsAre;

// O by default; a determiner begins a noun phrase, and a noun continues one only straight after its beginning.
struct PetitModele {
  // The three lists name the fields, the bags and the earlier labels to read. Here they are column
  // 1 of the current word, no bag, and the label just before, hence texts such as "F:+0:1:DT" and
  // "T:-1:B-NP".
  GabaritTraits gabarit = {{{0, 1}}, {}, {-1}};
  std::vector<std::string> classes = {"O", "B-NP", "I-NP"};
  // Each entry opposes two classes by their index in classes. The expected labels show the signs:
  // the -1 alone leaves the first class ahead, and a weight of -5 turns the vote to the second.
  std::vector<ClassifieurDePaire> classifieurs = {{0, 1, -1}, {0, 2, -1}, {1, 2, 0}};
  // An index into classifieurs, so 0 to 2 here; the refusal test sets it just outside that range.
  std::int16_t dernierClassifieur = 2;

  std::string Octets() const {
    const auto cle = [](std::vector<std::uint32_t> traits) { return ModeleChunkeur::CleDeTraits(traits); };
    FluxSortie flux;
    ModeleChunkeur::Ecris(flux, gabarit, classes, classifieurs,
                          {{"F:+0:1:DT", 0}, {"F:+0:1:NN", 300}, {"T:-1:B-NP", 2}},
                          {{cle({0}), {{0, -5}}}, {cle({2, 300}), {{1, -5}, {dernierClassifieur, -5}}}});
    return flux.Octets();
  }
};

TEST(Chunker, WritesFeaturesWithPadsBagsAndEarlierLabels) {
  const GabaritTraits gabarit = {{{-2, 0}, {-1, 1}, {1, 1}}, {{0, 0}}, {-2, -1, 0}};
  const LigneChunkeur lignes[] = {{"the", "DT"}, {"1,,000,", "CD"}};
  const std::string_view etiquettes[] = {"B-NP"};
  TraitsChunkeur traits;
  const std::span<const std::string> textes = traits.ConstruitTraits(gabarit, lignes, etiquettes, 1);
  // From word 1, offset -2 falls one place before the sentence and +1 one place after it, which
  // gives the numbered pads. The bag splits "1,,000," at its commas: the doubled comma adds no
  // empty piece, the last one does. Labels at -2 and 0 write nothing, since only that of word 0 is
  // given.
  EXPECT_THAT(std::vector(textes.begin(), textes.end()), ElementsAre("F:-2:0:-1__BOS__", "F:-1:1:DT", "F:+1:1:1__EOS__",
                                                                     "B:+0:0:1", "B:+0:0:000", "B:+0:0:", "T:-1:B-NP"));
}

// The classifier finds the features' numbers without writing their texts: it must find those of the very texts.
TEST(Chunker, FindsTheNumbersOfTheTextsItWouldWrite) {
  const GabaritTraits gabarit = {{{-2, 0}, {-1, 1}, {0, 0}, {1, 1}, {2, 0}}, {{0, 0}, {-1, 0}}, {-2, -1, 0}};
  const LigneChunkeur lignes[] = {{"the", "DT"}, {"1,,000,", "CD"}, {"cats", "NNS"}};
  const std::string_view etiquettes[] = {"B-NP", "I-NP"};
  TraitsChunkeur traits;
  for (int jeton = 0; jeton < 3; ++jeton) {
    const std::span<const std::string> textes = traits.ConstruitTraits(gabarit, lignes, etiquettes, jeton);
    // Every other text is known, and near misses of each are too.
    std::map<std::string, std::int32_t> connus;
    std::vector<std::uint32_t> attendus;
    for (std::size_t i = 0; i < textes.size(); ++i) {
      for (std::string presque : {textes[i] + "s", textes[i].substr(0, textes[i].size() - 1)}) {
        // A near miss may itself be a text of this word: "B:+0:0:1" less its last character is
        // "B:+0:0:". Adding it would make known a text that should perhaps stay unknown. Numbers
        // from 1000 up show a false match at once.
        if (std::ranges::find(textes, presque) == textes.end()) connus[presque] = static_cast<std::int32_t>(1000 + i);
      }
    }
    // Texts at odd places stay out of the table and must be passed over. The others must come back
    // in the order in which they are written.
    for (std::size_t i = 0; i < textes.size(); i += 2) {
      connus[textes[i]] = static_cast<std::int32_t>(i);
      attendus.push_back(static_cast<std::uint32_t>(i));
    }
    FluxSortie flux;
    ModeleChunkeur::Ecris(flux, gabarit, std::vector<std::string>{"O"}, {}, connus, {});
    const std::string octets = flux.Octets();
    // Named, unlike the model, because the span it returns is still read after the temporary model
    // is gone.
    ClassifieurChunks classifieur;
    const std::span<const std::uint32_t> numeros =
        classifieur.NumerosDesTraits(ModeleChunkeur(FluxEntree(octets)), lignes, etiquettes, jeton);
    EXPECT_EQ(std::vector(numeros.begin(), numeros.end()), attendus) << jeton;
  }
}

TEST(Chunker, VotesOnSingleFeaturesAndPairs) {
  const std::string octets = PetitModele().Octets();
  const LigneChunkeur lignes[] = {{"cat", "NN"}, {"the", "DT"}, {"cat", "NN"}, {"cat", "NN"}};
  // The first "cat" matches no combination and stays O. "the" has feature 0, which turns O against
  // B-NP. The next "cat" has 300 and, after B-NP, 2, so both votes on I-NP turn to it. The last
  // follows I-NP, whose label has no number, and falls back to O.
  EXPECT_THAT(ClassifieurChunks().Etiquette(ModeleChunkeur(FluxEntree(octets)), lignes), ElementsAre(O, B_NP, I_NP, O));
}

// The hashed table of combinations ends the file: eight slots for the four of the small model.
template <class Abime>
std::string AbimeCombinaisons(std::string octets, Abime abime) {
  constexpr std::size_t kNbCases = 8;
  for (std::size_t i = 0; i < kNbCases; ++i) {
    // Slots are counted back from the end of the file, so this holds only while the table comes
    // last and has exactly kNbCases slots.
    char* place = octets.data() + octets.size() - (kNbCases - i) * sizeof(ModeleChunkeur::Combinaison);
    ModeleChunkeur::Combinaison combinaison;
    // Copied out and back, as the bytes of a string need not be aligned for the structure.
    std::memcpy(&combinaison, place, sizeof combinaison);
    abime(combinaison);
    std::memcpy(place, &combinaison, sizeof combinaison);
  }
  return octets;
}

// What labelling would read out of bounds, or a look-up that would never end, is refused at loading.
TEST(Chunker, RefusesDamagedModelsAtLoading) {
  using Combinaison = ModeleChunkeur::Combinaison;
  const std::string sain = PetitModele().Octets();
  // Rewriting the slots unchanged must still load, so the refusals below come from the damage
  // itself.
  EXPECT_NO_THROW(ModeleChunkeur{FluxEntree(AbimeCombinaisons(sain, [](Combinaison&) {}))});
  for (const std::string& octets : {
           PetitModele{.dernierClassifieur = 3}.Octets(),
           PetitModele{.dernierClassifieur = -1}.Octets(),
           AbimeCombinaisons(sain, [](Combinaison& combinaison) { combinaison.premier = 7; }),
           AbimeCombinaisons(sain,
                             [](Combinaison& combinaison) {
                               // Slots holding kAucun are left alone here, whereas the case before
                               // writes 7 into all eight and leaves none with that mark.
                               if (combinaison.premier != Combinaison::kAucun) combinaison.longueur = 4;
                             }),
           PetitModele{.gabarit = {{{0, 2}}, {}, {-1}}}.Octets(),
           PetitModele{.gabarit = {{{0, 1}}, {{1, -1}}, {-1}}}.Octets(),
           PetitModele{.classes = {}, .classifieurs = {}}.Octets(),
           PetitModele{.classifieurs = {{0, 1, -1}, {0, 3, -1}, {1, 2, 0}}}.Octets(),
           sain.substr(0, sain.size() - 1),
           sain + '\0',
       }) {
    EXPECT_THROW(ModeleChunkeur{FluxEntree(octets)}, exceptions::TableNonValide);
  }
}

TEST(Chunker, TakesNounsOutOfVerbPhrases) {
  const Tag tags[] = {Tag::MD, Tag::PRP, Tag::VB, Tag::VBG, Tag::DT, Tag::JJ};
  Chunk chunks[] = {B_VP, I_VP, I_VP, I_VP, I_VP, B_NP};
  // Labels change in place. The pronoun and the determiner each begin a noun phrase, the verb
  // after the pronoun must begin a new verb phrase, and the adjective, which began its own phrase,
  // now continues the determiner's.
  SorsLesNomsDesGroupesVerbaux(tags, chunks);
  EXPECT_THAT(chunks, ElementsAre(B_VP, B_NP, B_VP, I_VP, B_NP, I_NP));
}

}  // namespace
}  // namespace parlix
