#include "platform/core/dictionary/word_identifier.h"

#include <algorithm>
#include <limits>

namespace parlix {
namespace {

// A fragment is a letter that tells its kind, then fields, each after a separator.
constexpr char16_t kInterne = u'm';
constexpr char16_t kExterne = u'x';
constexpr char16_t kSeparateur = u'_';
constexpr Vue kHexadecimaux = u"0123456789ABCDEF";

bool EstLettreOuChiffreAscii(char c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }

class Redacteur {
 public:
  explicit Redacteur(char16_t sorte) : fragment_(1, sorte) {}

  Redacteur& Texte(Vue texte) {
    fragment_.push_back(kSeparateur);
    for (char c : VersUtf8(texte)) {
      const auto octet = static_cast<unsigned char>(c);
      if (EstLettreOuChiffreAscii(c) || c == '.' || c == '-') {
        fragment_.push_back(octet);
      } else {
        fragment_.append({u'%', kHexadecimaux[octet >> 4], kHexadecimaux[octet & 0xF]});
      }
    }
    return *this;
  }
  template <class T>
  Redacteur& Nombre(T nombre) {
    return Texte(ChaineN::DepuisNombre(static_cast<std::int64_t>(nombre)));
  }
  ChaineN Fragment() const { return fragment_; }

 private:
  ChaineN fragment_;
};

class Lecteur {
 public:
  Lecteur(Vue fragment, char16_t sorte)
      : champs_(Jetonise(fragment, kSeparateur)), valide_(champs_.front() == Vue(&sorte, 1)) {}

  ChaineN Texte() {
    const Vue champ = Champ();
    std::string octets;
    for (int i = 0; i < Longueur(champ); ++i) {
      if (champ[i] != u'%') {
        Exige(champ[i] < 0x80);
        octets.push_back(static_cast<char>(champ[i]));
        continue;
      }
      const std::size_t haut = kHexadecimaux.find(CarA(champ, i + 1)), bas = kHexadecimaux.find(CarA(champ, i + 2));
      Exige(haut != Vue::npos && bas != Vue::npos);
      octets.push_back(static_cast<char>(haut << 4 | bas));
      i += 2;
    }
    return DepuisUtf8(octets);
  }
  template <class T>
  T Nombre() {
    const Vue champ = Champ();
    const std::int64_t nombre = DonneEntier(champ);
    Exige(nombre >= 0 && static_cast<std::int64_t>(static_cast<T>(nombre)) == nombre &&
          ChaineN::DepuisNombre(nombre) == champ);
    return static_cast<T>(nombre);
  }
  bool AToutLu() const { return valide_ && suivant_ == champs_.size(); }

 private:
  Vue Champ() {
    Exige(suivant_ < champs_.size());
    return valide_ ? champs_[suivant_++] : Vue();
  }
  void Exige(bool condition) { valide_ = valide_ && condition; }

  std::vector<Vue> champs_;
  bool valide_;
  std::size_t suivant_ = 1;
};

}  // namespace

ChaineN IdentificateurMot::FragmentEncoday() const {
  Redacteur redacteur(kInterne);
  redacteur.Nombre(langue).Nombre(identDico).Nombre(noMot).Nombre(noCateg);
  redacteur.Texte(graphie).Texte(prefixe).Texte(suffixe).Texte(locution);
  return redacteur.Nombre(type).Nombre(noMotParent).Fragment();
}

std::optional<IdentificateurMot> IdentificateurMot::DecodeFragment(Vue fragment) {
  Lecteur lecteur(fragment, kInterne);
  IdentificateurMot identificateur{.langue = lecteur.Nombre<eLangue>(),
                                   .identDico = lecteur.Nombre<std::uint8_t>(),
                                   .noMot = lecteur.Nombre<std::uint32_t>(),
                                   .noCateg = lecteur.Nombre<std::uint16_t>(),
                                   .graphie = lecteur.Texte(),
                                   .prefixe = lecteur.Texte(),
                                   .suffixe = lecteur.Texte(),
                                   .locution = lecteur.Texte(),
                                   .type = lecteur.Nombre<typeMotRes>(),
                                   .noMotParent = lecteur.Nombre<std::uint32_t>()};
  return lecteur.AToutLu() ? std::optional(identificateur) : std::nullopt;
}

ChaineN IdentificateurMotExterne::FragmentEncoday() const {
  Redacteur redacteur(kExterne);
  redacteur.Nombre(langue).Texte(uuid).Nombre(noMot).Texte(categorie);
  return redacteur.Texte(graphie).Texte(prefixe).Texte(suffixe).Nombre(type).Fragment();
}

std::optional<IdentificateurMotExterne> IdentificateurMotExterne::DecodeFragment(Vue fragment) {
  Lecteur lecteur(fragment, kExterne);
  IdentificateurMotExterne identificateur{.langue = lecteur.Nombre<eLangue>(),
                                          .uuid = lecteur.Texte(),
                                          .noMot = lecteur.Nombre<std::uint32_t>(),
                                          .categorie = lecteur.Texte(),
                                          .graphie = lecteur.Texte(),
                                          .prefixe = lecteur.Texte(),
                                          .suffixe = lecteur.Texte(),
                                          .type = lecteur.Nombre<typeMotRes>()};
  return lecteur.AToutLu() ? std::optional(identificateur) : std::nullopt;
}

}  // namespace parlix
