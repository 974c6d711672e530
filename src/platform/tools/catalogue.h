// Message catalogues: gettext message objects, whose bytes the module carries.
#pragma once

#include <string_view>

#include "platform/tools/string.h"

namespace sdd {

// The catalogues of one module, by language.
class Catalogues;

// Adds the catalogue in `octets`, named `nom` in errors, to the handle, which is made when null and never freed.
// An empty or damaged catalogue throws.
void InitLocale(Catalogues** catalogues, std::string_view octets, std::string_view nom, int langue);

// The number of the language in which _Tr answers: English unless the host chooses another.
void MetsLangueInterface(int langue);

// The translation of a UTF-8 message; the message itself when it has none.
ChaineN _Tr(const Catalogues* catalogues, const char* msgid, const char* contexte = nullptr);

}  // namespace sdd
