// Message catalogues: gettext message objects carried as Qt resources.
#pragma once

#include "platform/tools/string.h"

namespace sdd {

// The catalogues of one module, by language.
class Catalogues;

// Adds the catalogue at a resource path to the handle, which is made when null and never freed.
// A missing or damaged catalogue throws.
void InitLocaleAvecQRC(Catalogues** catalogues, const char* ressource, int langue);

// The number of the language in which _Tr answers: English unless the host chooses another.
void MetsLangueInterface(int langue);

// The translation of a UTF-8 message; the message itself when it has none.
ChaineN _Tr(const Catalogues* catalogues, const char* msgid, const char* contexte = nullptr);

}  // namespace sdd
