#include "platform/core/results/invisible_characters.h"

#include <gtest/gtest.h>

namespace parlix {
namespace {

struct Cas {
  const char16_t* ecrit;  // "|" stands for a zero-width space, "~" for a soft hyphen
  Etendue lue;            // in the text without them
  const char16_t* remplacement;
  Etendue attendue;  // in the text as written
  const char16_t* remplacementAttendu;
};

ChaineN Invisibles(Vue texte) {
  ChaineN sortie(texte);
  for (char16_t& c : sortie) c = c == u'|' ? u'\u200B' : c == u'~' ? u'\u00AD' : c;
  return sortie;
}

const Cas kCas[] = {
    {u"She| don't", {4, 9}, u"doesn't", {5, 10}, u"doesn't"},           // after the word: outside the span
    {u"|a apple", {0, 1}, u"an", {1, 2}, u"an"},                        // before the span: outside
    {u"acomo~date", {0, 9}, u"accommodate", {0, 10}, u"accommo~date"},  // kept where the span ends alike
    {u"ap|ple", {0, 5}, u"apples", {0, 6}, u"ap|ples"},                 // kept where the span begins alike
    {u"x|y~z", {0, 3}, u"q", {0, 5}, u"q|~"},                           // nothing alike: after the replacement
    {u"word| and", {4, 4}, u",", {4, 4}, u","},                         // an insertion goes after the character before
    {u"plain", {1, 3}, u"LA", {1, 3}, u"LA"},                           // nothing to bring back
};

TEST(InvisibleCharacters, FindingsComeBackToTheTextAsWritten) {
  for (const Cas& cas : kCas) {
    const TexteSansCaracteresSansChasse texte(Invisibles(cas.ecrit));
    EXPECT_EQ(texte.Texte().find_first_of(u"\u200B\u00AD"), ChaineN::npos);
    const Constat constat = texte.VersOriginal({cas.lue, ChaineN(cas.remplacement), nullptr});
    EXPECT_EQ(constat.etendue, cas.attendue) << VersUtf8(cas.ecrit);
    EXPECT_EQ(*constat.remplacement, Invisibles(cas.remplacementAttendu)) << VersUtf8(cas.ecrit);
  }
}

}  // namespace
}  // namespace parlix
