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

// The bands of the spelling lists run from the commonest words to the rarest; the dictionary holds those up to 60.
inline constexpr int kPremiereBandeRare = 70;

// A rare word of the lists, with the commonest band that gives it.
struct MotRare {
  std::string mot;
  int bande = kPremiereBandeRare;
};

// A sorted list of UTF-8 spellings with their bands, searched in place in the mapped file.
class ListeMotsRares {
 public:
  // Refuses, naming the file, a list whose offsets leave its bytes or whose words are not in strict order.
  explicit ListeMotsRares(FluxEntree flux);

  bool Contient(std::string_view mot) const { return DonneBande(mot) != 0; }
  // 0 for a word that the list lacks.
  int DonneBande(std::string_view mot) const;
  std::size_t Taille() const { return nombre_; }

  // The file's bytes: the same words, in whatever order, always give the same bytes. A word given twice keeps its
  // commoner band.
  static std::string Compile(std::vector<MotRare> mots);
  // Every word in the first rare band.
  static std::string Compile(const std::vector<std::string>& mots);

 private:
  std::string_view Mot(std::size_t rang) const;

  std::size_t nombre_ = 0;
  std::string_view bandes_;     // one byte a word
  std::string_view decalages_;  // nombre_ + 1 offsets into mots_
  std::string_view mots_;
};

const ListeMotsRares& PreteListeMotsRares();

// The band of the word as written, or in lower case after a capital that only the start of a sentence gives it; 0 for
// a word that the lists lack.
int DonneBandeDesListes(Vue mot, bool initialeDePhrase);

}  // namespace parlix
