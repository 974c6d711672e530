// UTF-16 text: the value type ChaineN, comparisons that may overlook case and accents, formatting and UTF-8.
// Every test and conversion exists as a free function on views; ChaineN repeats the common tests as members.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/tools/character.h"

namespace sdd {

using Vue = std::u16string_view;

inline int Longueur(Vue texte) { return static_cast<int>(texte.size()); }

inline bool Egal(Vue a, Vue b, Malgray option = Malgray::Rien) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!UniCarEgalOption(a[i], b[i], option)) return false;
  }
  return true;
}
bool CommencePar(Vue texte, Vue debut, Malgray option = Malgray::Rien);
bool TerminePar(Vue texte, Vue fin, Malgray option = Malgray::Rien);
// False for a position outside the text.
bool ContientALaPos(Vue texte, Vue partie, int position, Malgray option = Malgray::Rien);
// Where `partie` first stands at or after `depuis`, or -1.
int Position(Vue texte, Vue partie, Malgray option = Malgray::Rien, int depuis = 0);
bool Contient(Vue texte, Vue partie, Malgray option = Malgray::Rien);
bool Contient(Vue texte, char16_t c, Malgray option = Malgray::Rien);
bool ContientUnCarDe(Vue texte, Vue caracteres);
// Membership of a word list. Unlike the tests above, it is loose by default, as rules compare words.
bool Parmi(Vue mot, std::span<const Vue> mots, Malgray option = Malgray::CasseEtVariante);
bool Parmi(Vue mot, std::initializer_list<Vue> mots, Malgray option = Malgray::CasseEtVariante);

bool CommenceParMajuscule(Vue texte);
// At least one capital and no small letter.
bool EstToutEnMajuscules(Vue texte);
// "DVDs"
bool EstToutEnMajusculesSaufDerniereLettre(Vue texte);

// The character at an index, or 0 outside the text.
inline char16_t CarA(Vue texte, int index) { return index >= 0 && index < Longueur(texte) ? texte[index] : u'\0'; }
inline char16_t PremierCar(Vue texte) { return CarA(texte, 0); }
inline char16_t DernierCar(Vue texte) { return CarA(texte, Longueur(texte) - 1); }
// Cut down to what the text holds; a negative length runs to the end.
Vue SousVue(Vue texte, int debut, int longueur = -1);
// The text without its last `nombre` characters.
Vue SansFin(Vue texte, int nombre);
// The text without the blanks at both ends.
Vue SansBlancs(Vue texte);
// The pieces between the separators; always at least one.
std::vector<Vue> Jetonise(Vue texte, char16_t separateur, bool garderVides = true);

// The number that the text begins with, 0 when there is none. An integer too large saturates.
std::int64_t DonneEntier(Vue texte);
double DonneDouble(Vue texte);

// The same on every machine: data files depend on it.
std::uint64_t Hache(Vue texte);

class ChaineN : public std::u16string {
 public:
  using Malgray = sdd::Malgray;
  using std::u16string::u16string;
  ChaineN() = default;
  ChaineN(Vue texte) : std::u16string(texte) {}
  ChaineN(std::u16string texte) : std::u16string(std::move(texte)) {}
  static ChaineN DepuisNombre(std::int64_t nombre);

  int Longueur() const { return static_cast<int>(size()); }
  bool EstVide() const { return empty(); }
  ChaineN SousChaine(int debut, int longueur = -1) const { return SousVue(*this, debut, longueur); }
  std::uint64_t hash() const { return Hache(*this); }

  bool Egal(Vue autre, Malgray option = Malgray::Rien) const { return sdd::Egal(*this, autre, option); }
  bool CommencePar(Vue debut, Malgray option = Malgray::Rien) const { return sdd::CommencePar(*this, debut, option); }
  bool TerminePar(Vue fin, Malgray option = Malgray::Rien) const { return sdd::TerminePar(*this, fin, option); }
  bool Contient(Vue partie, Malgray option = Malgray::Rien) const { return sdd::Contient(*this, partie, option); }
  bool Contient(char16_t c, Malgray option = Malgray::Rien) const { return sdd::Contient(*this, c, option); }
  bool ContientUnCarDe(Vue caracteres) const { return sdd::ContientUnCarDe(*this, caracteres); }
  bool ContientALaPos(Vue partie, int position, Malgray option = Malgray::Rien) const {
    return sdd::ContientALaPos(*this, partie, position, option);
  }
  bool CommenceParMajuscule() const { return sdd::CommenceParMajuscule(*this); }

  // Edits, in place.
  ChaineN& Minusculise();
  ChaineN& Majusculise();
  ChaineN& MajusculisePremiereLettre();
  ChaineN& MinusculisePremiereLettre();
  ChaineN& Desaccentue();
  ChaineN& NormaliseApostrophe(char16_t apostrophe = u'\'');
  ChaineN& NettoieBlancs();
  ChaineN& EnleveCarNonAlpha();
  ChaineN& AjouteFin(Vue fin);
  ChaineN& AjouteDebut(Vue debut);
  ChaineN& EnleveFin(int nombre);
  ChaineN& RemplaceFin(int nombre, Vue par);
  // Throws when the run does not lie inside the text.
  ChaineN& Remplace(int debut, int longueur, Vue par);
  ChaineN& Remplace(char16_t ancien, char16_t par);
  ChaineN& RemplaceTout(Vue ancien, Vue par);
};

// Edited copies.
ChaineN EnMinuscules(Vue texte);
ChaineN EnMajuscules(Vue texte);
ChaineN AvecMajusculeInitiale(Vue texte);
ChaineN AvecMinusculeInitiale(Vue texte);
ChaineN SansAccents(Vue texte);
ChaineN Replie(Vue texte, Malgray option);
ChaineN Joins(std::initializer_list<Vue> morceaux);

// A byte that is not UTF-8, like a lone surrogate, becomes U+FFFD.
ChaineN DepuisUtf8(std::string_view octets);
std::string VersUtf8(Vue texte);
bool EstUtf8Valide(std::string_view octets);

// One argument of Formate: a text, a character or an integer.
class ArgumentFormat {
 public:
  template <class T>
  ArgumentFormat(const T& valeur) {
    if constexpr (std::is_same_v<T, char16_t>) {
      texte_.push_back(valeur);
    } else if constexpr (std::is_integral_v<T>) {
      texte_ = ChaineN::DepuisNombre(static_cast<std::int64_t>(valeur));
    } else {
      texte_ = Vue(valeur);
    }
  }
  Vue Texte() const { return texte_; }

 private:
  ChaineN texte_;
};

// Fills the slots %s, %d, %u and %c in one pass ("%02d" pads with zeros, "%%" is a percent sign). An argument is never
// read as a format. A slot without an argument stays empty.
ChaineN RemplisFormat(Vue format, std::initializer_list<ArgumentFormat> arguments);
template <class... Arguments>
ChaineN Formate(Vue format, const Arguments&... arguments) {
  return RemplisFormat(format, {ArgumentFormat(arguments)...});
}

// With std::equal_to<>, lets an unordered container keyed by ChaineN be searched with a view.
struct FonctionDeHache {
  using is_transparent = void;
  std::size_t operator()(Vue texte) const { return Hache(texte); }
};

}  // namespace sdd

template <>
struct std::hash<sdd::ChaineN> : sdd::FonctionDeHache {};
