// A personal dictionary is either refused, or has entries that read back from their own lines unchanged.
#include <cstdint>
#include <cstdlib>

#include "module/parlix_en.h"
#include "platform/core/personal/personal_dictionary.h"
#include "platform/tools/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  using namespace parlix;
  using rdico::DicoPerso;
  std::vector<DicoPerso::Entree> entrees;
  try {
    entrees = DicoPerso(*DonneParlixEN(), {reinterpret_cast<const char*>(octets), taille}, "input").DonneEntrees();
  } catch (const exceptions::TableNonValide&) {
    return 0;
  }
  for (const DicoPerso::Entree& entree : entrees) {
    const ChaineN ligne = DicoPerso::Decris(*entree);
    const DicoPerso relu(*DonneParlixEN(), VersUtf8(ligne), "output");
    if (DicoPerso::Decris(*relu.DonneEntrees().at(0)) != ligne) std::abort();
  }
  return 0;
}
