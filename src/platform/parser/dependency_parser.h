// The dependency parser: heads by beam search, then a relation for each arc. It keeps no state, so any number of
// threads may share one.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/parser/beam.h"
#include "platform/tools/system.h"

namespace parlix {

struct typHeadRel {
  int tete;      // the number of the head, from 1; 0 for the root
  int relation;  // in the model's own numbering; 0 for the root
};

class MaltParser {
 public:
  // The file holds this signature, the beam's width, the relation of each class, and the two tables of weights.
  static constexpr std::string_view kSignature = "PARSER 1";

  // Both throw, naming the model, when it is missing or damaged. The stream's bytes must outlive the parser.
  explicit MaltParser(const UniChemin& chemin);
  explicit MaltParser(FluxEntree flux);

  static bool VerificationGrimoires(const UniChemin& chemin);

  // One answer for each word, and always a tree.
  std::vector<typHeadRel> Parse(std::span<const MotParseur> mots) const;

 private:
  void Lis(FluxEntree flux);

  std::unique_ptr<FichierMMap> fichier_;
  int largeur_ = 0;
  std::string_view relations_;
  PoidsCompacts poidsTransitions_;
  PoidsCompacts poidsRelations_;
};

}  // namespace parlix
