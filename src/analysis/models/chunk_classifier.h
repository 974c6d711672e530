// Labels rows of words and tags with chunks, from left to right: the pairwise classifiers of the model vote.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/models/chunker.h"
#include "platform/chunker/chunk_model.h"
#include "sentence/syntax_codes.h"

namespace parlix {

// The features of a token, as texts: "F:-1:1:DT", "B:+0:0:000", "T:-1:B-NP".
class TraitsChunkeur {
 public:
  // `etiquettes` holds at least the labels of the tokens before this one. Valid until the next call.
  std::span<const std::string> ConstruitTraits(const GabaritTraits& gabarit, std::span<const LigneChunkeur> lignes,
                                               std::span<const std::string_view> etiquettes, int jeton);

 private:
  std::string& AjouteTrait(char genre, int ligne);

  std::vector<std::string> traits_;  // kept from token to token for their storage
  std::size_t nombre_ = 0;
};

class ClassifieurChunks {
 public:
  std::vector<Chunk> Etiquette(const ModeleChunkeur& modele, std::span<const LigneChunkeur> lignes);

 private:
  void AccumuleScores(const ModeleChunkeur& modele, std::span<const std::string> traits);
  std::size_t CalculeVotes(const ModeleChunkeur& modele);

  TraitsChunkeur traits_;
  std::vector<std::uint32_t> numeros_;
  std::vector<double> scores_;
  std::vector<int> votes_;
};

// A noun or a determiner cannot continue a verb phrase: it starts a noun phrase.
void SorsLesNomsDesGroupesVerbaux(std::span<const Tag> tags, std::span<Chunk> chunks);

}  // namespace parlix
