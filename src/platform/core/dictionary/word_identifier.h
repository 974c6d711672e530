// The identifiers with which messages and pages link to a word, and their encoding as the fragment of a link.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/dictionary/form.h"

namespace parlix {

enum class typeMotRes : std::uint32_t { Mot = 0, Joker = 2, Locution = 3 };

// Good for as long as the same dictionaries are loaded.
struct IdentificateurMot {
  eLangue langue = eLangue::Anglais;
  std::uint8_t identDico = rdico::kIdentDicoPrincipal;
  std::uint32_t noMot = 0;
  int noCateg = 0;
  ChaineN graphie;
  ChaineN prefixe;
  ChaineN suffixe;
  ChaineN locution;
  typeMotRes type = typeMotRes::Mot;
  std::uint32_t noMotParent = 0;

  // Holds only letters, digits and "%._-", so that it can stand as it is in a link or an attribute.
  ChaineN FragmentEncoday() const;
  static std::optional<IdentificateurMot> DecodeFragment(Vue fragment);
};

// Names the dictionary and the category by text, so that the host can store it.
struct IdentificateurMotExterne {
  eLangue langue = eLangue::Anglais;
  ChaineN uuid;  // empty for the main dictionary
  std::uint32_t noMot = 0;
  ChaineN categorie;
  ChaineN graphie;
  ChaineN prefixe;
  ChaineN suffixe;
  typeMotRes type = typeMotRes::Mot;

  ChaineN FragmentEncoday() const;
  static std::optional<IdentificateurMotExterne> DecodeFragment(Vue fragment);
};

}  // namespace parlix
