// The inflected forms and spelling variants of a word, and the families of related words.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/codes/usage_label.h"
#include "dictionary/flags.h"
#include "platform/tools/string.h"

namespace parlix {

// One spelling with one inflection: "walked" is there twice.
struct StructureFlexionAnglais {
  ChaineN texte;
  Flexion flexion = Flexion::Base;
  Varietes variete = Varietes::Toutes;
  int frequence = 0;
  std::vector<Marque> marques = {};
};

// The base form of a spelling variant ("colour") and its other forms.
struct StructureVarianteAnglais : StructureFlexionAnglais {
  std::vector<StructureFlexionAnglais> flexions;
};

// The main spelling with its inflections. `variantes` is empty when the word has one spelling; otherwise it lists them
// all, the main one first, and InfoFormeDicoAnglais::DonneNoVariante is an index into it.
struct StructureFlexionsVariantesAnglais : StructureVarianteAnglais {
  std::vector<StructureVarianteAnglais> variantes;

  // The forms of one inflection, in one variant or, with a number that is none, in all.
  std::vector<const StructureFlexionAnglais*> DonneFormes(Flexion flexion, int noVariante) const;
};

class DonneesFlexionsVariantesAnglais {
 public:
  explicit DonneesFlexionsVariantesAnglais(const std::string& chemin);
  ~DonneesFlexionsVariantesAnglais();

  // Null for an unknown word. A structure is decoded once and lives as long as this object.
  std::shared_ptr<const StructureFlexionsVariantesAnglais> DonneStructureAnglaise(std::uint32_t noMot) const;

 private:
  struct Fichier;
  std::unique_ptr<Fichier> fichier_;
};

const DonneesFlexionsVariantesAnglais& PreteDonneesFlexionsVariantesAnglais();

class DonneesFamilles {
 public:
  explicit DonneesFamilles(const std::string& chemin);
  ~DonneesFamilles();

  std::vector<std::uint32_t> PreteListesNosFamillePourNoMot(std::uint32_t noMot) const;
  std::vector<std::uint32_t> PreteListesNoMotsPourNoFamille(std::uint32_t noFamille) const;

 private:
  struct Fichier;
  std::unique_ptr<Fichier> fichier_;
};

const DonneesFamilles& PreteDonneesFamilles();

}  // namespace parlix
