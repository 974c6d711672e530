// The description of the English settings tree, from which ReglagesEN builds its nodes.
#pragma once

#include <optional>
#include <span>

#include "platform/tools/settings.h"
#include "settings/keys.h"

namespace parlix::arbre {

// A French text to translate.
struct Msgid {
  constexpr Msgid(const char* texte = "", const char* contexte = nullptr) : texte(texte), contexte(contexte) {}
  const char* texte;
  const char* contexte;
};

// A step of a slider or a choice of a list.
struct Choix {
  template <class Valeur>
  constexpr Choix(Valeur valeur, Msgid titre, const char* explication)
      : valeur(static_cast<int>(valeur)), titre(titre), explication(explication) {}
  int valeur;
  Msgid titre;
  const char* explication;
};

// A node. Its parent is the nearest row above it that is one level less deep.
struct Ligne {
  int niveau;
  sdd::TypeReglage type;
  Msgid titre = {};
  std::optional<Cle> cle = {};
  const char* explication = "";
  std::span<const Choix> choix = {};
  const char* sujet = "";  // fills the explanations of the choices
  unsigned options = sdd::kOptionAucune;
  int etiquette = 0;

  constexpr Ligne Avec(unsigned nouvellesOptions) const {
    Ligne ligne = *this;
    ligne.options = nouvellesOptions;
    return ligne;
  }
};

struct Identite {
  Cle cle;
  const char* clePersistante;
  unsigned impact;
};

std::span<const std::span<const Ligne>> DonnePanneaux();
const Identite& DonneIdentite(Cle cle);

}  // namespace parlix::arbre
