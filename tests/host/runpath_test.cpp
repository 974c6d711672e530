// The programs and libraries of the build look for shared libraries beside themselves, never in the folder they are
// run from: their search path has no empty entry, which the loader would read as the current folder.
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/folders.h"

namespace parlix {
namespace {

std::vector<char> Lis(const std::string& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

template <typename T>
bool Copie(const std::vector<char>& octets, std::size_t position, T& valeur) {
  if (position > octets.size() || octets.size() - position < sizeof(T)) return false;
  std::memcpy(&valeur, octets.data() + position, sizeof(T));
  return true;
}

// The DT_RUNPATH and DT_RPATH strings of a 64-bit ELF file; the file must parse.
std::vector<std::string> CheminsDeRecherche(const std::string& chemin) {
  const std::vector<char> octets = Lis(chemin);
  Elf64_Ehdr entete;
  EXPECT_TRUE(Copie(octets, 0, entete) && std::memcmp(entete.e_ident, ELFMAG, SELFMAG) == 0) << chemin;
  std::vector<Elf64_Shdr> sections(entete.e_shnum);
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (!Copie(octets, entete.e_shoff + i * sizeof(Elf64_Shdr), sections[i])) return {};
  }
  std::vector<std::string> chemins;
  for (const Elf64_Shdr& section : sections) {
    if (section.sh_type != SHT_DYNAMIC || section.sh_link >= sections.size()) continue;
    const Elf64_Shdr& chaines = sections[section.sh_link];
    for (std::size_t position = section.sh_offset; position + sizeof(Elf64_Dyn) <= section.sh_offset + section.sh_size;
         position += sizeof(Elf64_Dyn)) {
      Elf64_Dyn entree;
      if (!Copie(octets, position, entree) || entree.d_tag == DT_NULL) break;
      if (entree.d_tag != DT_RUNPATH && entree.d_tag != DT_RPATH) continue;
      const std::size_t debut = chaines.sh_offset + entree.d_un.d_val;
      if (debut >= octets.size()) continue;
      chemins.emplace_back(octets.data() + debut, strnlen(octets.data() + debut, octets.size() - debut));
    }
  }
  return chemins;
}

TEST(RunPath, NoEmptyEntryInAnySearchPath) {
  for (const char* nom : {"parlix-en", "parlix-databuild", "libParlixEN.so", "libParlixPlatform.so"}) {
    const std::vector<std::string> chemins = CheminsDeRecherche(DossierConstruction() + "/" + nom);
    ASSERT_FALSE(chemins.empty()) << nom << " has no search path, so it would not find its libraries";
    for (const std::string& chemin : chemins) {
      const std::string entourage = ":" + chemin + ":";
      EXPECT_EQ(entourage.find("::"), std::string::npos) << nom << ": " << chemin;
      EXPECT_NE(chemin.find("$ORIGIN"), std::string::npos) << nom << ": " << chemin;
    }
  }
}

}  // namespace
}  // namespace parlix
