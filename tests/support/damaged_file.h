// Gives the readers of the data files a damaged copy of the real file, as a fuzzer's input describes it.
//
// The input's first byte picks the reader. If the second is odd, the rest takes the place of all but the first few
// bytes of the file; if it is even, the rest is a list of places to alter, which reaches deep into a large file.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace parlix {

struct LecteurDeFichier {
  const char* nom;
  // The other data files lie intact in the same folder. It may throw TableNonValide, and nothing else.
  void (*lis)(const std::string& chemin);
};

void EprouveLecteur(std::span<const LecteurDeFichier> lecteurs, std::span<const std::uint8_t> entree);

// Fills a folder with links to the built data, but for the file `sauf`.
void LieDonnees(const std::string& dossier, const std::string& sauf);

}  // namespace parlix
