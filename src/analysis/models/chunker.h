// Gives the nodes of a tagged reading their chunk labels.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace parlix {

class Hypothese;
class ClassifieurChunks;

// The model that all chunkers share. Without it, every chunk stays Invalid; loading never throws.
void ChargeModeleChunkeur();
void LibereModeleChunkeur();

// A node as the chunker sees it: its word and the name of its tag, in UTF-8.
using LigneChunkeur = std::array<std::string, 2>;

class Chunkeur {
 public:
  Chunkeur();
  ~Chunkeur();

  // One row for each node of the reading.
  void EtiquetteNoeuds(const std::vector<LigneChunkeur>& lignes, Hypothese& hypothese);
  void Reinitialise();

 private:
  std::unique_ptr<ClassifieurChunks> classifieur_;
};

}  // namespace parlix
