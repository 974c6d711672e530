// A personal dictionary is either refused, or has entries that read back from their own lines unchanged. Published as
// a check publishes it, it refuses the same lines, and each of its keys gives forms that are filed under it.
#include <cstdint>
#include <cstdlib>

#include "module/parlix_en.h"
#include "platform/core/dictionary/memory_search.h"
#include "platform/core/dictionary/spelling.h"
#include "platform/core/personal/personal_dictionary.h"
#include "platform/tools/exceptions.h"

namespace {

void Exige(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  using namespace parlix;
  using rdico::DicoPerso;
  const std::string_view texte(reinterpret_cast<const char*>(octets), taille);
  std::vector<DicoPerso::Entree> entrees;
  std::vector<std::string> fautes;
  try {
    const DicoPerso dico(*DonneParlixEN(), texte, "input");
    entrees = dico.DonneEntrees();
    fautes = dico.DonneFautes();
  } catch (const exceptions::TableNonValide&) {
    return 0;
  }
  for (const DicoPerso::Entree& entree : entrees) {
    const ChaineN ligne = DicoPerso::Decris(*entree);
    const DicoPerso relu(*DonneParlixEN(), VersUtf8(ligne), "output");
    Exige(DicoPerso::Decris(*relu.DonneEntrees().at(0)) == ligne);
  }

  Exige(DicoPerso::PublieTexte(*DonneParlixEN(), texte, "input") == fautes);
  const auto publie = std::dynamic_pointer_cast<const rdico::RechercheDicoEnMemoire>(
      rdico::ProxyRechercheDicoIdent(DicoPerso::kIdentParDefaut));
  Exige(entrees.empty() == !publie);
  if (!publie) return 0;
  const AutomateAcycliqueMin& cles = publie->DonneAutomate();
  for (std::uint32_t no = 0; no < cles.NombreDeFormes(); ++no) {
    const std::span<const rdico::PtrForme> formes = publie->DonneFormesPourNoCle(no);
    Exige(!formes.empty());
    for (const rdico::PtrForme& forme : formes)
      Exige(rdico::CleDeRecherche(forme->DonneForme()) == cles.FormePourNo(no));
  }
  return 0;
}
