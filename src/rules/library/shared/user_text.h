// What the writer typed, made fit for a slot of a message.
#pragma once

#include "platform/tools/string.h"

namespace parlix {

// The text without the control character that opens and closes the emphasis of messages, so that words of the
// writer never change the look of the message around them.
inline ChaineN TexteUtilisateur(Vue texte) {
  ChaineN propre;
  propre.reserve(texte.size());
  for (char16_t c : texte) {
    if (c != u'\v') propre += c;
  }
  return propre;
}

}  // namespace parlix
