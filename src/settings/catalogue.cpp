#include "settings/catalogue.h"

#include <string_view>

#include "platform/core/language.h"
#include "platform/tools/concurrency.h"

namespace parlix {

// The compiled catalogues, written into the module when it is built.
namespace catalogues {
std::string_view CatalogueAnglais();
std::string_view CatalogueFrancais();
}  // namespace catalogues

Catalogues* gCatalogueEN = nullptr;

void ChargeCataloguesEN() {
  static OperationUnique uneFois;
  uneFois([] {
    InitLocale(&gCatalogueEN, catalogues::CatalogueAnglais(), "ParlixEnEn.mo", static_cast<int>(eLangue::Anglais));
    InitLocale(&gCatalogueEN, catalogues::CatalogueFrancais(), "ParlixEnFr.mo", static_cast<int>(eLangue::Francais));
  });
}

ChaineN Traduis(const char* msgid, const char* contexte) {
  ChargeCataloguesEN();
  return _Tr(gCatalogueEN, msgid, contexte);
}

}  // namespace parlix
