/*
 * Builds XML text one UTF-16 unit at a time, and guide addresses from the numbers of a language
 * and an article.
 */
#include "platform/core/markup.h"

namespace parlix {

ChaineN EchappeXML(Vue texte) {
  ChaineN xml;
  xml.reserve(texte.size());
  for (char16_t c : texte) {
    if (c == u'&') {
      xml += u"&amp;";
    } else if (c == u'<') {
      xml += u"&lt;";
    } else if (c == u'>') {
      xml += u"&gt;";
    } else if (c == u'"') {
      // Both halves of a surrogate pair lie below 0xFFFE, so characters beyond 16 bits pass whole.
      xml += u"&quot;";
    } else if ((c >= u' ' && c < 0xFFFE) || c == u'\t' || c == u'\n' || c == u'\r') {
      xml += c;
    }
  }
  return xml;
}

ChaineN CreeHrefGuides(eLangue langue, int noArticle) {
  return Formate(u"parlix://guides/%d/%d", static_cast<int>(langue), noArticle);
}

}  // namespace parlix
