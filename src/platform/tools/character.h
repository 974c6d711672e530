// Classes and case of UTF-16 code units, from a table computed when the project is built.
#pragma once

#include <cstdint>

namespace sdd {

enum class ClasseCar : std::uint16_t {
  Lettre = 1 << 0,
  Majuscule = 1 << 1,
  Minuscule = 1 << 2,
  Voyelle = 1 << 3,   // a e i o u y, with or without an accent
  Consonne = 1 << 4,  // every other Latin letter
  Chiffre = 1 << 5,
  Accentue = 1 << 6,
  Trema = 1 << 7,
  Blanc = 1 << 8,
  TraitDUnion = 1 << 9,
  Tiret = 1 << 10,  // dashes longer than a hyphen
  Apostrophe = 1 << 11,
  Guillemet = 1 << 12,  // single or double
  Ponctuation = 1 << 13,
  Symbole = 1 << 14,
  Diacritique = 1 << 15,  // a combining mark
};

struct typInfoUniCaractere {
  char16_t majuscule;
  char16_t minuscule;
  char16_t sansAccent;  // keeps the case
  char16_t variante;    // without accent, and with one shape for all apostrophes
  std::uint16_t classes;
};

extern const typInfoUniCaractere gInfoUniCaractere[0x10000];

namespace UniCaractere {

inline bool AClasse(char16_t c, ClasseCar classe) {
  return (gInfoUniCaractere[c].classes & static_cast<std::uint16_t>(classe)) != 0;
}
inline bool EstLettre(char16_t c) { return AClasse(c, ClasseCar::Lettre); }
inline bool EstMajuscule(char16_t c) { return AClasse(c, ClasseCar::Majuscule); }
inline bool EstMinuscule(char16_t c) { return AClasse(c, ClasseCar::Minuscule); }
inline bool EstVoyelle(char16_t c) { return AClasse(c, ClasseCar::Voyelle); }
inline bool EstConsonne(char16_t c) { return AClasse(c, ClasseCar::Consonne); }
inline bool EstChiffre(char16_t c) { return AClasse(c, ClasseCar::Chiffre); }
inline bool EstAlphanumerique(char16_t c) { return EstLettre(c) || EstChiffre(c); }
inline bool EstAccentue(char16_t c) { return AClasse(c, ClasseCar::Accentue); }
inline bool ATrema(char16_t c) { return AClasse(c, ClasseCar::Trema); }
inline bool EstBlanc(char16_t c) { return AClasse(c, ClasseCar::Blanc); }
inline bool EstTraitDUnion(char16_t c) { return AClasse(c, ClasseCar::TraitDUnion); }
inline bool EstTiret(char16_t c) { return AClasse(c, ClasseCar::Tiret); }
inline bool EstApostrophe(char16_t c) { return AClasse(c, ClasseCar::Apostrophe); }
inline bool EstGuillemet(char16_t c) { return AClasse(c, ClasseCar::Guillemet); }
inline bool EstPonctuation(char16_t c) { return AClasse(c, ClasseCar::Ponctuation); }
inline bool EstSymbole(char16_t c) { return AClasse(c, ClasseCar::Symbole); }
inline bool EstDiacritique(char16_t c) { return AClasse(c, ClasseCar::Diacritique); }

inline char16_t Majuscule(char16_t c) { return gInfoUniCaractere[c].majuscule; }
inline char16_t Minuscule(char16_t c) { return gInfoUniCaractere[c].minuscule; }
inline char16_t SansAccent(char16_t c) { return gInfoUniCaractere[c].sansAccent; }
// Lower case and without accent.
inline char16_t LettreDeBase(char16_t c) { return Minuscule(SansAccent(c)); }

}  // namespace UniCaractere

// The differences that a comparison overlooks.
enum class Malgray : std::uint8_t {
  Rien = 0,
  Casse = 4,
  Variante = 8,  // accents and the shapes of the apostrophe; never dashes or double quotes
  CasseEtVariante = 12,
};

// The one character that stands for all those equal to `c` under the option.
inline char16_t Replie(char16_t c, Malgray option) {
  if (option == Malgray::Variante || option == Malgray::CasseEtVariante) c = gInfoUniCaractere[c].variante;
  if (option == Malgray::Casse || option == Malgray::CasseEtVariante) c = gInfoUniCaractere[c].minuscule;
  return c;
}

inline bool UniCarEgalOption(char16_t a, char16_t b, Malgray option) {
  return a == b || Replie(a, option) == Replie(b, option);
}

}  // namespace sdd

namespace parlix {
using namespace sdd;
}  // namespace parlix
