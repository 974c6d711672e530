// What every writer of XML needs: escaping, and the address of a guide article.
#pragma once

#include "platform/core/language.h"
#include "platform/tools/string.h"

namespace parlix {

// Safe as the content of an element and between the double quotes of an attribute. The control characters that XML
// forbids are dropped.
ChaineN EchappeXML(Vue texte);

// "parlix://guides/2/1260"
ChaineN CreeHrefGuides(eLangue langue, int noArticle);

}  // namespace parlix
