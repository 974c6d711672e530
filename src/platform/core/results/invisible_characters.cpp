/*
 * Proofreads paragraphs as if their zero-width characters were absent, then moves each finding
 * back onto the text as written. The class strips a text and records where each kept character
 * stood. The closing function runs RelisParagraphe on stripped copies, then passes each finding
 * through VersOriginal, which maps the span through that record and puts the dropped characters
 * back into the replacement.
 */
#include "platform/core/results/invisible_characters.h"

#include <algorithm>

#include "platform/core/text/cut_text.h"

namespace parlix {
namespace {

// How many characters two texts share at their start.
int PrefixeCommun(Vue a, Vue b) {
  return static_cast<int>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

int SuffixeCommun(Vue a, Vue b) {
  return static_cast<int>(std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend()).first - a.rbegin());
}

}  // namespace

bool EstCaractereSansChasse(char16_t c) {
  return c == u'\u00AD' || (c >= u'\u200B' && c <= u'\u200D') || c == u'\u2060' || c == u'\uFEFF';
}

TexteSansCaracteresSansChasse::TexteSansCaracteresSansChasse(Vue texte) : original_(texte) {
  texte_.reserve(texte.size());
  positions_.reserve(texte.size());
  for (int i = 0; i < Longueur(texte); ++i) {
    if (EstCaractereSansChasse(texte[i])) continue;
    texte_ += texte[i];
    positions_.push_back(i);
  }
}

Constat TexteSansCaracteresSansChasse::VersOriginal(Constat constat) const {
  // Equal sizes mean that nothing was dropped, so both texts share their positions.
  if (positions_.size() == original_.size()) return constat;
  const Etendue lue = constat.etendue;
  // After the character before, so that an insertion goes where it was asked: "word,\u200b and".
  const auto apres = [&](int position) { return position == 0 ? 0 : positions_[position - 1] + 1; };
  const int debut = lue.Longueur() > 0 ? positions_[lue.debut] : apres(lue.debut);
  // Measured from the last character covered, not from the one after it: that would take in
  // dropped characters behind the span, and read past positions_ at the end of the text.
  const int fin = lue.Longueur() > 0 ? positions_[lue.fin - 1] + 1 : debut;
  constat.etendue = {debut, fin};
  if (!constat.remplacement || fin - debut == lue.Longueur()) return constat;

  // "accommo\u00ADdate" for "acommo\u00ADdate": each such character keeps its distance from the start of the span
  // while the replacement begins as the span did, and else from its end.
  const Vue ecrit = SousVue(texte_, lue.debut, lue.Longueur());
  const ChaineN& remplacement = *constat.remplacement;
  const int prefixe = PrefixeCommun(ecrit, remplacement), suffixe = SuffixeCommun(ecrit, remplacement);
  ChaineN garde;
  int pris = 0, lus = 0;
  for (int i = debut; i < fin; ++i) {
    if (!EstCaractereSansChasse(original_[i])) {
      ++lus;
      continue;
    }
    // From "acommodate" to "accommodate" the prefix is 2 and the suffix 9. The soft hyphen comes
    // after 6 of 10 characters, so it goes to 11 - 4 = 7, after "accommo".
    int place = lus <= prefixe                    ? lus
                : lue.Longueur() - lus <= suffixe ? Longueur(remplacement) - (lue.Longueur() - lus)
                                                  : Longueur(remplacement);
    // Prefix and suffix can overlap: "aaa" to "a" gives 1 for both, and a second dropped
    // character, after two letters, would land at 0, behind what is already copied.
    place = std::clamp(place, pris, Longueur(remplacement));
    garde.append(remplacement, pris, place - pris);
    garde += original_[i];
    pris = place;
  }
  garde.append(remplacement, pris);
  constat.remplacement = garde;
  return constat;
}

std::vector<Constat> RelisParagrapheSansCaracteresSansChasse(AnalyseurAbs& analyseur, std::vector<ChaineN> paragraphes,
                                                             int noParagraphe, Vues vues, const TermesDeCode* termes,
                                                             std::vector<StructureParagraphe> structures,
                                                             DejaEcrits dejaEcrits) {
  // Built first, while the paragraph still holds its dropped characters: the next two lines strip
  // it and move it away. A paragraph number out of range throws here.
  const TexteSansCaracteresSansChasse lu(paragraphes.at(noParagraphe));
  for (ChaineN& paragraphe : paragraphes) paragraphe = TexteSansCaracteresSansChasse(paragraphe).Texte();
  const TexteDecoupay texte(std::move(paragraphes), std::move(structures));
  std::vector<Constat> constats = RelisParagraphe(analyseur, texte, noParagraphe, vues, {}, termes, dejaEcrits);
  for (Constat& constat : constats) constat = lu.VersOriginal(std::move(constat));
  return constats;
}

}  // namespace parlix
