#include "settings/catalogue.h"

#include "platform/core/language.h"
#include "platform/tools/concurrency.h"

// Made by Qt's resource compiler. Loading the library calls it, but maybe after a global that needs a translation.
int qInitResources_catalogues();

namespace parlix {

Catalogues* gCatalogueEN = nullptr;

void ChargeCataloguesEN() {
  static OperationUnique uneFois;
  uneFois([] {
    qInitResources_catalogues();
    InitLocaleAvecQRC(&gCatalogueEN, ":/fichiers/ParlixEnEn.mo", static_cast<int>(eLangue::Anglais));
    InitLocaleAvecQRC(&gCatalogueEN, ":/fichiers/ParlixEnFr.mo", static_cast<int>(eLangue::Francais));
  });
}

ChaineN Traduis(const char* msgid, const char* contexte) {
  ChargeCataloguesEN();
  return _Tr(gCatalogueEN, msgid, contexte);
}

}  // namespace parlix
