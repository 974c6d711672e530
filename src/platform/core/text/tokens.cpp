#include "platform/core/text/tokens.h"

namespace parlix {
namespace {

using namespace UniCaractere;

constexpr char16_t kMarqueOrdreOctets = 0xFEFF;
constexpr char16_t kLiantSansChasse = 0x200D;

bool EstSubstitut(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

bool EstCarDeMot(char16_t c) { return EstAlphanumerique(c) && !EstApostrophe(c); }

// Accents typed apart, soft hyphens and joiners do not end a word.
bool ProlongeMot(char16_t c) {
  return EstCarDeMot(c) || EstDiacritique(c) || c == 0x00AD || (c >= 0x200B && c <= kLiantSansChasse) || c == 0x2060;
}

// An emoji may be several code points, with joiners and variation selectors.
bool ProlongeSymbole(char16_t precedent, char16_t c) {
  return (EstSubstitut(c) && (EstSubstitut(precedent) || precedent == kLiantSansChasse)) || EstDiacritique(c) ||
         (c == kLiantSansChasse && precedent >= 0x2100);
}

template <class Action>
void PourChaqueJeton(Vue texte, Action action) {
  const int longueur = Longueur(texte);
  for (int i = PremierCar(texte) == kMarqueOrdreOctets ? 1 : 0; i < longueur;) {
    const int debut = i++;
    if (EstBlanc(texte[debut])) continue;
    if (EstCarDeMot(texte[debut])) {
      while (i < longueur && ProlongeMot(texte[i])) ++i;
    } else {
      while (i < longueur && ProlongeSymbole(texte[i - 1], texte[i])) ++i;
    }
    action(debut, i);
  }
}

// Words are some letters long: reserving a third of the length spares most of the growth, and wastes little.
std::size_t EstimeNbJetons(Vue texte) { return texte.size() / 3 + 1; }

}  // namespace

std::vector<Etendue> DecoupeEnJetons(Vue texte) {
  std::vector<Etendue> jetons;
  jetons.reserve(EstimeNbJetons(texte));
  PourChaqueJeton(texte, [&](int debut, int fin) { jetons.push_back({debut, fin}); });
  return jetons;
}

std::vector<int> DonneFrontieresJetons(Vue texte) {
  std::vector<int> frontieres;
  frontieres.reserve(2 * EstimeNbJetons(texte) + 2);
  frontieres.push_back(0);
  PourChaqueJeton(texte, [&](int debut, int fin) {
    if (debut != frontieres.back()) frontieres.push_back(debut);
    frontieres.push_back(fin);
  });
  if (Longueur(texte) != frontieres.back()) frontieres.push_back(Longueur(texte));
  return frontieres;
}

eTypeEspace DonneTypeEspace(char16_t blanc) {
  switch (blanc) {
    case u'\u00A0':
    case u'\u2007':
      return eTypeEspace::Insecable;
    case u'\u2009':
    case u'\u200A':
    case u'\u202F':
      return eTypeEspace::Fine;
    default:
      return eTypeEspace::Secable;
  }
}

}  // namespace parlix
