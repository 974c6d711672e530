// The tagger's data, and the tagging of plain words with them.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/models/tagging_rules.h"
#include "platform/tools/automaton.h"
#include "platform/tools/numbered_lists.h"

namespace parlix {

// The file holds, in this order: its signature, the names of the tags, the lexical rules, the contextual rules, a list
// of notes, and the lexicon (an automaton of words, then the tags of each, the likeliest first).
class DonneesTagueurBrill {
 public:
  static constexpr std::string_view kSignature = "TAGGER 1";

  // Throws, naming the data, when they are damaged. The stream's bytes must outlive the object.
  explicit DonneesTagueurBrill(FluxEntree flux);

  // The word with its likeliest tag, and all that it may have; nothing for an unknown word.
  std::optional<EntreeTagueur> LisTagsLexique(Vue mot) const;
  // What LisTagsLexique checks of one word, for all: throws at the first that is damaged.
  void VerifieChaqueMot() const;
  std::int32_t DonneNoMot(Vue mot) const;
  std::span<const RegleLexicale> ReglesLexicales() const { return reglesLexicales_; }

  // Each rule in turn, from left to right; a change is seen at once.
  void AppliqueReglesContextuelles(std::span<EntreeTagueur> phrase) const;

 private:
  void LisRegleContextuelle(FluxEntree& flux);

  std::vector<Tag> tags_;
  std::vector<RegleLexicale> reglesLexicales_;
  std::vector<RegleContextuelle> reglesContextuelles_;
  std::unordered_map<ChaineN, std::int32_t, FonctionDeHache, std::equal_to<>> nosMots_;
  // Most rules name a word, and can be passed over unless the sentence has it.
  std::vector<std::uint32_t> reglesSansMot_;
  std::vector<std::vector<std::uint32_t>> reglesParMot_;
  AutomateAcycliqueMin automate_;
  DonneesIndexeesParNo tagsParNo_;
};

// For one thread.
class EtiqueteurMots {
 public:
  // Gives the tag that the user's own dictionaries impose on a word, if any.
  using TagImpose = std::function<std::optional<Tag>(Vue)>;

  explicit EtiqueteurMots(const DonneesTagueurBrill& donnees, TagImpose tagImpose = {});

  std::vector<Tag> Etiquette(std::span<const Vue> mots);

  // Forgets the words met so far.
  void Reinitialise() { cache_.clear(); }

 private:
  EntreeTagueur EtiquetteEtatInitial(Vue mot) const;

  const DonneesTagueurBrill& donnees_;
  TagImpose tagImpose_;
  std::unordered_map<ChaineN, EntreeTagueur, FonctionDeHache, std::equal_to<>> cache_;
};

}  // namespace parlix
