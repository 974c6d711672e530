// Builds a reading from a line of annotated text, so that the sentence model can be tried without the tagger, the
// chunker or the parser. The words get their readings from the compiled dictionary.
//
//   PhraseAnnotee p("The/DT/B-NP/2:det cat/NN/I-NP/3:nsubj sleeps/VBZ +././3:punct");
//   EXPECT_EQ(p["sleeps"]->TrouveSujet(), p["cat"]);
//
// After the word come, each optional and in any order, its tag, its chunk and its head (counted from 1) with the
// relation. "+" before a word glues it to the one before; "_" inside a word is a space.
#pragma once

#include <memory>
#include <string_view>

#include "sentence/reading.h"

namespace parlix {

class PhraseAnnotee {
 public:
  explicit PhraseAnnotee(std::string_view ligne);

  Hypothese& hypothese() const { return *hypothese_; }
  const NoeudEN* operator[](int indice) const { return hypothese_->DonneNoeud(indice); }  // from 0
  const NoeudEN* operator[](std::string_view mot) const;  // the first node written so; throws when there is none

 private:
  std::unique_ptr<Hypothese> hypothese_;
};

}  // namespace parlix
