// The tokens of a paragraph, and those among them that are not to be analysed.
#include "platform/core/text/paragraph.h"

#include <algorithm>

namespace parlix {
namespace {

using namespace UniCaractere;

constexpr int kMaxLongueurMot = 64;
constexpr int kMaxLongueurJeton = 512;
constexpr int kMaxJetonsDeCode = 60;

bool EstLettreLatine(char16_t c) { return c < 0x0300 || (c >= 0x1E00 && c <= 0x1EFF); }

bool EstInvisible(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x00AD || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || (c >= 0xE000 && c <= 0xF8FF) || c == 0xFEFF ||
         c >= 0xFFF0;
}

bool EstIllisible(Vue jeton) {
  if (Longueur(jeton) > kMaxLongueurMot || EstInvisible(jeton[0]) || EstDiacritique(jeton[0])) return true;
  return EstAlphanumerique(jeton[0]) &&
         std::any_of(jeton.begin(), jeton.end(), [](char16_t c) { return !EstLettreLatine(c) || EstInvisible(c); });
}

void Exclus(Paragraphe& p, int premier, int dernier) {
  for (int i = premier; i <= dernier; ++i) p.jetons[i].exclu = true;
}

// What is glued to an unreadable token goes with it ("β-blocker", the rest of a web address), but for the
// punctuation at both ends.
void ExclusGroupesIllisibles(Paragraphe& p) {
  for (int i = 0; i < p.NbJetons();) {
    int premier = -1, dernier = -1;
    bool illisible = false;
    do {
      const bool jetonIllisible = EstIllisible(p.Mot(i));
      illisible |= jetonIllisible;
      if (jetonIllisible || p.EstMot(i)) {
        if (premier < 0) premier = i;
        dernier = i;
      }
    } while (p.CollayAuPrecedent(++i));
    if (illisible) Exclus(p, premier, dernier);
  }
}

void ExclusCode(Paragraphe& p) {
  int ouvrant = -1;
  for (int i = 0; i < p.NbJetons(); ++i) {
    if (p.Car(i) != u'`') continue;
    const bool apresMot = p.CollayAuPrecedent(i) && p.EstMot(i - 1);
    const bool avantMot = p.CollayAuSuivant(i) && p.EstMot(i + 1);
    if (ouvrant >= 0 && i > ouvrant + 1 && i - ouvrant <= kMaxJetonsDeCode && p.CollayAuPrecedent(i) && !avantMot) {
      Exclus(p, ouvrant, i);
      ouvrant = -1;
    } else if (!apresMot && p.CollayAuSuivant(i)) {
      ouvrant = i;
    }
  }
}

}  // namespace

Paragraphe::Paragraphe(Vue texteParagraphe) : texte(texteParagraphe) {
  for (auto [debut, fin] : DecoupeEnJetons(texte)) {
    // An endless word is cut, so that cells can be bounded, but never between the halves of a code point.
    while (fin - debut > kMaxLongueurJeton) {
      int coupe = debut + kMaxLongueurJeton / 2;
      if (texte[coupe] >= 0xDC00 && texte[coupe] <= 0xDFFF) ++coupe;
      jetons.push_back({debut, coupe});
      debut = coupe;
    }
    jetons.push_back({debut, fin});
  }
}

void MarqueJetonsExclus(Paragraphe& paragraphe) {
  ExclusGroupesIllisibles(paragraphe);
  ExclusCode(paragraphe);
}

bool DebuteNomTechnique(const Paragraphe& p, int jeton) {
  if (!p.EstMot(jeton) || !p.CollayAuSuivant(jeton) || !p.CollayAuSuivant(jeton + 1)) return false;
  if (p.Car(jeton + 1) == u':') return p.EstUnDe(jeton + 2, u"/\\");
  return p.EstUnDe(jeton + 1, u".@_") && EstMinuscule(p.Car(jeton + 2));
}

}  // namespace parlix
