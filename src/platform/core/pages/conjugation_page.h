// The conjugation page, as far as it does not depend on the language.
#pragma once

#include <map>

#include "platform/core/pages/page.h"

namespace parlix {

using OptionsConjugaison = std::map<ChaineN, std::uint32_t>;
// Not 0, or absent: persons that share a form share a line.
inline constexpr char16_t kOptionConjugaisonEstCondensay[] = u"condense";

// The links of the page. Their parameters follow: "condense=0&other=1".
inline constexpr Vue kLienCondensay = u"parlix://conjugaison/condense?";
inline constexpr Vue kLienAffichagePhonetique = u"parlix://conjugaison/phonetique?";

class XMLGenerateurConjugaisonsImpl : public XMLGenerateurOuvrageImpl {
 public:
  virtual const ChaineN& DonneHTMLConjugaisons() = 0;
  // "I walk, you walk, he/she/it walks…", in plain text. It stops at the first form that passes the limit.
  virtual ChaineN DonneApercuConjugaisons(std::size_t longueurMax, int* nbFormes = nullptr) = 0;
};

}  // namespace parlix
