// Labels rows of words and tags with chunks, from left to right: the pairwise classifiers of the model vote.
#pragma once

#include <optional>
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

  // The numbers of the features of a token that the model knows, in increasing order: those of the texts that
  // TraitsChunkeur writes, found without writing them. Valid until the next call.
  std::span<const std::uint32_t> NumerosDesTraits(const ModeleChunkeur& modele, std::span<const LigneChunkeur> lignes,
                                                  std::span<const std::string_view> etiquettes, int jeton);

 private:
  // Where the fixed start of each feature of the template leads in the trie of features; none when nowhere.
  void TrouveDebuts(const ModeleChunkeur& modele);
  void TrouveNumeros(const ModeleChunkeur& modele, std::span<const LigneChunkeur> lignes,
                     std::span<const std::string_view> etiquettes, int jeton);
  void AccumuleScores(const ModeleChunkeur& modele);
  std::size_t CalculeVotes(const ModeleChunkeur& modele);

  std::vector<std::optional<DoubleTableau::Noeud>> debutsSimples_;
  std::vector<std::optional<DoubleTableau::Noeud>> debutsSacs_;
  std::vector<std::optional<DoubleTableau::Noeud>> debutsEtiquettes_;
  std::vector<std::uint32_t> numeros_;
  std::vector<const ModeleChunkeur::Combinaison*> seuls_;   // what the model keeps of each of numeros_
  std::vector<std::size_t> finsDePaire_;                    // the places in numeros_ of those that end some pair
  std::vector<const ModeleChunkeur::Combinaison*> paires_;  // found for the token
  std::vector<std::int64_t> sommes_;                        // of the weights of each classifier
  std::vector<int> votes_;
};

// A noun or a determiner cannot continue a verb phrase: it starts a noun phrase.
void SorsLesNomsDesGroupesVerbaux(std::span<const Tag> tags, std::span<Chunk> chunks);

}  // namespace parlix
