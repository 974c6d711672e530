// Texts for the host's windows are written in French in the code, and translated through the embedded catalogues.
#pragma once

#include "platform/tools/catalogue.h"

namespace parlix {
using namespace sdd;

// Null until ChargeCataloguesEN has run, which is safe from any thread and does nothing twice.
extern Catalogues* gCatalogueEN;
void ChargeCataloguesEN();

// _Tr on the module's catalogues, loaded on first use. The English texts are in settings/ParlixEnEn.po.
ChaineN Traduis(const char* msgid, const char* contexte = nullptr);

}  // namespace parlix
