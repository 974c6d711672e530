#include "platform/tools/string.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/tools/exceptions.h"

namespace sdd {
namespace {

using namespace UniCaractere;

constexpr char32_t kInvalide = 0xFFFFFFFF;
constexpr char32_t kRemplacement = 0xFFFD;

bool EstSubstitutHaut(char32_t c) { return c >= 0xD800 && c < 0xDC00; }
bool EstSubstitutBas(char32_t c) { return c >= 0xDC00 && c < 0xE000; }

// Decodes the character at `i` and moves past it; an invalid sequence costs one byte.
char32_t LisUtf8(std::string_view octets, std::size_t& i) {
  const auto tete = static_cast<unsigned char>(octets[i++]);
  if (tete < 0x80) return tete;
  if (tete < 0xC2 || tete > 0xF4) return kInvalide;
  const std::size_t suite = tete < 0xE0 ? 1 : tete < 0xF0 ? 2 : 3;
  if (octets.size() - i < suite) return kInvalide;
  char32_t c = tete & (0x3F >> suite);
  for (std::size_t k = 0; k < suite; ++k) {
    if ((octets[i + k] & 0xC0) != 0x80) return kInvalide;
    c = c << 6 | (octets[i + k] & 0x3F);
  }
  constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  if (c < kMinimum[suite] || c > 0x10FFFF || EstSubstitutHaut(c) || EstSubstitutBas(c)) return kInvalide;
  i += suite;
  return c;
}

// The ASCII text that std::from_chars needs, which refuses leading blanks and a plus sign.
std::string PourConversion(Vue texte) {
  texte = SansBlancs(texte);
  return VersUtf8(texte.starts_with(u'+') ? texte.substr(1) : texte);
}

}  // namespace

bool CommencePar(Vue texte, Vue debut, Malgray option) { return ContientALaPos(texte, debut, 0, option); }

bool TerminePar(Vue texte, Vue fin, Malgray option) {
  return ContientALaPos(texte, fin, Longueur(texte) - Longueur(fin), option);
}

bool ContientALaPos(Vue texte, Vue partie, int position, Malgray option) {
  return position >= 0 && position <= Longueur(texte) && Egal(texte.substr(position, partie.size()), partie, option);
}

int Position(Vue texte, Vue partie, Malgray option, int depuis) {
  for (int i = std::max(depuis, 0); i <= Longueur(texte) - Longueur(partie); ++i) {
    if (Egal(texte.substr(i, partie.size()), partie, option)) return i;
  }
  return -1;
}

bool Contient(Vue texte, Vue partie, Malgray option) { return Position(texte, partie, option) >= 0; }
bool Contient(Vue texte, char16_t c, Malgray option) { return Contient(texte, Vue(&c, 1), option); }
bool ContientUnCarDe(Vue texte, Vue caracteres) { return texte.find_first_of(caracteres) != Vue::npos; }

bool Parmi(Vue mot, std::span<const Vue> mots, Malgray option) {
  return std::any_of(mots.begin(), mots.end(), [&](Vue autre) { return Egal(mot, autre, option); });
}

bool Parmi(Vue mot, std::initializer_list<Vue> mots, Malgray option) {
  return Parmi(mot, std::span(mots.begin(), mots.size()), option);
}

bool CommenceParMajuscule(Vue texte) { return EstMajuscule(PremierCar(texte)); }

bool EstToutEnMajuscules(Vue texte) {
  return std::any_of(texte.begin(), texte.end(), EstMajuscule) &&
         std::none_of(texte.begin(), texte.end(), EstMinuscule);
}

bool EstToutEnMajusculesSaufDerniereLettre(Vue texte) {
  return EstMinuscule(DernierCar(texte)) && EstToutEnMajuscules(SansFin(texte, 1));
}

Vue SousVue(Vue texte, int debut, int longueur) {
  return texte.substr(std::clamp(debut, 0, Longueur(texte)), longueur < 0 ? Vue::npos : longueur);
}

Vue SansFin(Vue texte, int nombre) { return texte.substr(0, std::max(Longueur(texte) - nombre, 0)); }

Vue SansBlancs(Vue texte) {
  while (EstBlanc(PremierCar(texte))) texte.remove_prefix(1);
  while (EstBlanc(DernierCar(texte))) texte.remove_suffix(1);
  return texte;
}

std::vector<Vue> Jetonise(Vue texte, char16_t separateur, bool garderVides) {
  std::vector<Vue> morceaux;
  for (std::size_t debut = 0; debut <= texte.size();) {
    const std::size_t fin = std::min(texte.find(separateur, debut), texte.size());
    if (garderVides || fin > debut) morceaux.push_back(texte.substr(debut, fin - debut));
    debut = fin + 1;
  }
  if (morceaux.empty()) morceaux.emplace_back();
  return morceaux;
}

std::int64_t DonneEntier(Vue texte) {
  using Limites = std::numeric_limits<std::int64_t>;
  const std::string chiffres = PourConversion(texte);
  std::int64_t valeur = 0;
  const auto resultat = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), valeur);
  if (resultat.ec == std::errc::result_out_of_range) return chiffres[0] == '-' ? Limites::min() : Limites::max();
  return valeur;
}

double DonneDouble(Vue texte) {
  const std::string chiffres = PourConversion(texte);
  if (chiffres.find_first_not_of("-.") != chiffres.find_first_of("0123456789")) return 0;  // "infant", "Nancy"
  double valeur = 0;
  std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), valeur, std::chars_format::fixed);
  return valeur;
}

std::uint64_t Hache(Vue texte) {
  std::uint64_t h = 0xCBF29CE484222325;  // FNV-1a, with the high bits folded into the low ones
  for (char16_t c : texte) h = (h ^ c) * 0x100000001B3;
  return h ^ h >> 32;
}

ChaineN ChaineN::DepuisNombre(std::int64_t nombre) { return DepuisUtf8(std::to_string(nombre)); }

ChaineN& ChaineN::Minusculise() {
  for (char16_t& c : *this) c = Minuscule(c);
  return *this;
}

ChaineN& ChaineN::Majusculise() {
  for (char16_t& c : *this) c = Majuscule(c);
  return *this;
}

ChaineN& ChaineN::MajusculisePremiereLettre() {
  if (!empty()) front() = Majuscule(front());
  return *this;
}

ChaineN& ChaineN::MinusculisePremiereLettre() {
  if (!empty()) front() = Minuscule(front());
  return *this;
}

ChaineN& ChaineN::Desaccentue() {
  for (char16_t& c : *this) c = SansAccent(c);
  return *this;
}

ChaineN& ChaineN::NormaliseApostrophe(char16_t apostrophe) {
  std::replace_if(begin(), end(), EstApostrophe, apostrophe);
  return *this;
}

ChaineN& ChaineN::NettoieBlancs() { return *this = ChaineN(SansBlancs(*this)); }

ChaineN& ChaineN::EnleveCarNonAlpha() {
  std::erase_if(*this, [](char16_t c) { return !EstLettre(c); });
  return *this;
}

ChaineN& ChaineN::AjouteFin(Vue fin) { return Remplace(Longueur(), 0, fin); }
ChaineN& ChaineN::AjouteDebut(Vue debut) { return Remplace(0, 0, debut); }
ChaineN& ChaineN::EnleveFin(int nombre) { return RemplaceFin(nombre, u""); }

ChaineN& ChaineN::RemplaceFin(int nombre, Vue par) {
  nombre = std::clamp(nombre, 0, Longueur());
  return Remplace(Longueur() - nombre, nombre, par);
}

ChaineN& ChaineN::Remplace(int debut, int longueur, Vue par) {
  if (debut < 0 || debut > Longueur()) exceptions::LanceIndexHorsBorne(debut, 0, Longueur());
  if (longueur < 0 || longueur > Longueur() - debut) exceptions::LanceIndexHorsBorne(longueur, 0, Longueur() - debut);
  replace(debut, longueur, par);
  return *this;
}

ChaineN& ChaineN::Remplace(char16_t ancien, char16_t par) {
  std::replace(begin(), end(), ancien, par);
  return *this;
}

ChaineN& ChaineN::RemplaceTout(Vue ancien, Vue par) {
  if (ancien.empty()) return *this;
  for (auto i = find(ancien); i != npos; i = find(ancien, i + par.size())) replace(i, ancien.size(), par);
  return *this;
}

ChaineN EnMinuscules(Vue texte) { return std::move(ChaineN(texte).Minusculise()); }
ChaineN EnMajuscules(Vue texte) { return std::move(ChaineN(texte).Majusculise()); }
ChaineN AvecMajusculeInitiale(Vue texte) { return std::move(ChaineN(texte).MajusculisePremiereLettre()); }
ChaineN AvecMinusculeInitiale(Vue texte) { return std::move(ChaineN(texte).MinusculisePremiereLettre()); }
ChaineN SansAccents(Vue texte) { return std::move(ChaineN(texte).Desaccentue()); }

ChaineN Replie(Vue texte, Malgray option) {
  ChaineN resultat(texte);
  for (char16_t& c : resultat) c = Replie(c, option);
  return resultat;
}

ChaineN Joins(std::initializer_list<Vue> morceaux) {
  ChaineN resultat;
  for (Vue morceau : morceaux) resultat += morceau;
  return resultat;
}

ChaineN DepuisUtf8(std::string_view octets) {
  ChaineN texte;
  texte.reserve(octets.size());
  for (std::size_t i = 0; i < octets.size();) {
    char32_t c = LisUtf8(octets, i);
    if (c == kInvalide) c = kRemplacement;
    if (c > 0xFFFF) {
      texte.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      c = 0xDC00 + (c & 0x3FF);
    }
    texte.push_back(static_cast<char16_t>(c));
  }
  return texte;
}

std::string VersUtf8(Vue texte) {
  std::string octets;
  octets.reserve(texte.size());
  for (int i = 0; i < Longueur(texte); ++i) {
    char32_t c = texte[i];
    if (EstSubstitutHaut(c) && EstSubstitutBas(CarA(texte, i + 1))) {
      c = 0x10000 + ((c & 0x3FF) << 10 | (texte[++i] & 0x3FF));
    } else if (EstSubstitutHaut(c) || EstSubstitutBas(c)) {
      c = kRemplacement;
    }
    constexpr unsigned kTete[] = {0, 0xC0, 0xE0, 0xF0};
    int suite = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    octets.push_back(static_cast<char>(kTete[suite] | c >> 6 * suite));
    while (suite-- > 0) octets.push_back(static_cast<char>(0x80 | (c >> 6 * suite & 0x3F)));
  }
  return octets;
}

bool EstUtf8Valide(std::string_view octets) {
  for (std::size_t i = 0; i < octets.size();) {
    if (LisUtf8(octets, i) == kInvalide) return false;
  }
  return true;
}

ChaineN RemplisFormat(Vue format, std::initializer_list<ArgumentFormat> arguments) {
  ChaineN texte;
  auto argument = arguments.begin();
  for (int i = 0; i < Longueur(format); ++i) {
    const bool aLargeur = CarA(format, i + 1) == u'0' && EstChiffre(CarA(format, i + 2));
    const int conversion = i + (aLargeur ? 3 : 1);
    if (format[i] != u'%' || !Contient(u"sduc", CarA(format, conversion))) {
      texte.push_back(format[i]);
      if (format[i] == u'%' && CarA(format, i + 1) == u'%') ++i;
      continue;
    }
    const Vue valeur = argument == arguments.end() ? Vue() : (argument++)->Texte();
    if (aLargeur) texte.append(std::max(format[i + 2] - u'0' - Longueur(valeur), 0), u'0');
    texte += valeur;
    i = conversion;
  }
  return texte;
}

}  // namespace sdd
