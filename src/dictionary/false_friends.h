// The French-English false friends and the usage labels of words, and the note that explains a false friend.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/codes/usage_label.h"
#include "dictionary/form.h"

namespace parlix {

// What to write instead: "currently" for "actually".
struct EquivalentFauxAmi {
  ChaineN avant = {};
  ChaineN mot = {};  // empty: the false friend itself, between `avant` and `apres`
  ChaineN apres = {};
  ChaineN contexte = {};
};

// One French sense in which an English word is wrongly used.
struct FicheFauxAmi {
  ChaineN exemple = {};  // of the wrong use
  int niveau = 2;        // from 0 to 2; the note answers the lowest level of a word
  std::vector<EquivalentFauxAmi> equivalents = {};
};

struct MarquesDeSens {
  std::uint32_t noSens = 0;  // in the senses file; 0 for a sense that it does not describe
  bool estSensPrincipal = false;
  std::vector<Marque> marques = {};
};

struct ListeMarquesUsage {
  std::vector<Marque> marques;      // of the whole word
  std::vector<MarquesDeSens> sens;  // of some senses only
};

class DicoFauxAmisAnglais {
 public:
  explicit DicoFauxAmisAnglais(const std::string& chemin);
  ~DicoFauxAmisAnglais();

  // Both take the number of a word of the main dictionary, and answer empty lists when it has no record.
  std::vector<FicheFauxAmi> LisFauxAmisPourNo(std::uint32_t noMot) const;
  ListeMarquesUsage DonneMarquesUsagePourNo(std::uint32_t noMot) const;

 private:
  struct Fichier;
  std::unique_ptr<Fichier> fichier_;
};

const DicoFauxAmisAnglais& PreteDicoFauxAmisAnglais();

// Empty for a personal word or a special form.
ListeMarquesUsage DonneMarquesUsage(const InfoFormeDicoAnglais& forme);

enum class FormeNoteFauxAmis {
  Page,          // the block of the definitions page, which has a header
  AlerteLien,    // the text of an alert, in which the word links to its page
  AlerteEnGras,  // the same with the word in bold
};

// XML.
struct NoteFauxAmis {
  ChaineN corps;
  ChaineN entete;
  int niveau = 2;
};

// Nothing when the word is no false friend.
std::optional<NoteFauxAmis> EcrisNoteFauxAmis(const InfoFormeDicoAnglais& forme, FormeNoteFauxAmis presentation);

// What the word does mean, in one of its senses.
struct SensEnBref {
  ChaineN sens;
  ChaineN exemple;
};

// The same note from its parts. Only the senses that have both texts are shown, and only in an alert.
NoteFauxAmis EcrisNoteFauxAmis(const InfoFormeDicoAnglais& forme, const std::vector<FicheFauxAmi>& fiches,
                               const std::vector<SensEnBref>& sens, FormeNoteFauxAmis presentation);

}  // namespace parlix
