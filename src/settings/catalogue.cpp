#include "settings/catalogue.h"

#include <QtGlobal>

#include "platform/core/language.h"
#include "platform/tools/concurrency.h"

// Qt wants this outside any namespace. It also keeps the resources in a program that links the module statically.
static void EnregistreRessources() { Q_INIT_RESOURCE(catalogues); }

namespace parlix {

Catalogues* gCatalogueEN = nullptr;

void ChargeCataloguesEN() {
  static OperationUnique uneFois;
  uneFois([] {
    EnregistreRessources();
    InitLocaleAvecQRC(&gCatalogueEN, ":/fichiers/ParlixEnEn.mo", static_cast<int>(eLangue::Anglais));
    InitLocaleAvecQRC(&gCatalogueEN, ":/fichiers/ParlixEnFr.mo", static_cast<int>(eLangue::Francais));
  });
}

ChaineN Traduis(const char* msgid, const char* contexte) {
  ChargeCataloguesEN();
  return _Tr(gCatalogueEN, msgid, contexte);
}

}  // namespace parlix
