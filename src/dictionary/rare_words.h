// The rare words of the spelling lists that the dictionary lacks ("quern", "sorrel", "tessellate"): real words, though
// unknown to the checker, so that respelling one to a common word a letter away needs more evidence than a slip does.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tools/stream.h"
#include "platform/tools/string.h"

namespace parlix {

// A sorted list of UTF-8 spellings, searched in place in the mapped file.
class ListeMotsRares {
 public:
  // Refuses, naming the file, a list whose offsets leave its bytes or whose words are not in strict order.
  explicit ListeMotsRares(FluxEntree flux);

  bool Contient(std::string_view mot) const;
  std::size_t Taille() const { return nombre_; }

  // The file's bytes: the same words, in whatever order, always give the same bytes.
  static std::string Compile(std::vector<std::string> mots);

 private:
  std::string_view Mot(std::size_t rang) const;

  std::size_t nombre_ = 0;
  std::string_view decalages_;  // nombre_ + 1 offsets into mots_
  std::string_view mots_;
};

const ListeMotsRares& PreteListeMotsRares();

// As written, or in lower case after a capital that only the start of a sentence gives it.
bool EstMotRareDesListes(Vue mot, bool initialeDePhrase);

}  // namespace parlix
