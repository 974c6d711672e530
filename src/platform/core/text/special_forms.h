// Base of the detectors of special forms: stretches of text that are not words but have a shape
// of their own. It holds the scanners that suit any language; a module adds its own and runs them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/tools/string.h"

namespace parlix {

enum class GenreForme : std::uint8_t {
  Cardinal = 1,
  Ordinal = 2,
  Date = 3,
  Courriel = 4,
  Enumerateur = 5,
  Fraction = 6,
  Hashtag = 7,
  Heure = 8,
  Identificateur = 9,
  Initiale = 10,
  Intervalle = 11,
  Numero = 12,
  Chemin = 13,
  Position = 14,
  CodePostal = 15,
  Ponctuation = 16,
  RomainCardinal = 17,
  RomainOrdinal = 18,
  Sigle = 19,
  Somme = 20,
  Symbole = 21,
  Telephone = 22,
  Url = 23,
};

struct FormeSpeciale {
  int debut = 0;
  int longueur = 0;
  GenreForme genre = GenreForme::Cardinal;
  bool certaine = true;  // false for identifiers, which may be mistyped words

  int Fin() const { return debut + longueur; }
  bool operator==(const FormeSpeciale&) const = default;
};

class DetecteurFormesSpeciales {
 public:
  virtual ~DetecteurFormesSpeciales();

  // In the order in which they were found, which is by scanner and not by position.
  const std::vector<FormeSpeciale>& DonneListeFormes() const { return formes_; }

 protected:
  // A scanner looks at the text from a token boundary; a length of 0 says that it found nothing.
  using Scanner = FormeSpeciale (*)(Vue texte, int debut);

  // What a scanner's forms can start with, so that it is not tried on every word.
  enum Amorce : unsigned { kChiffre = 1, kLettre = 2, kSigne = 4 };

  // The boundaries are in increasing order. The text is only read during construction.
  DetecteurFormesSpeciales(Vue texte, std::vector<int> frontieres);

  // Tries a scanner at every boundary. A reserved form is skipped by all later scanners.
  void Parcours(Scanner scanner, unsigned amorces, bool reserve);
  virtual bool FormeEstInvalide(Vue texte, const FormeSpeciale& forme) const = 0;

  static bool FractionOuIntervalleEstValide(Vue forme);
  // True when what looks like an identifier is ordinary text that lacks a space.
  static bool VerifierValiditayIdentificateur(Vue forme);

  static FormeSpeciale ScanTelNumerosEurope(Vue texte, int debut);
  static FormeSpeciale ScanNoTelAmerique(Vue texte, int debut);
  static FormeSpeciale ScanNoTelFormatNordAmericain(Vue texte, int debut);
  static FormeSpeciale ScanNoTelChiffreLettreRestrictif(Vue texte, int debut);
  static FormeSpeciale ScanDate(Vue texte, int debut);
  static FormeSpeciale ScanHeure(Vue texte, int debut);
  static FormeSpeciale ScanHeureHHMMSS(Vue texte, int debut);
  static FormeSpeciale ScanHeureHHMM(Vue texte, int debut);
  static FormeSpeciale ScanPositionGeo(Vue texte, int debut);
  static FormeSpeciale ScanCodePostal(Vue texte, int debut);
  static FormeSpeciale ScanInitiales(Vue texte, int debut);
  static FormeSpeciale ScanEnumerateurTermineAvecBlancs(Vue texte, int debut);
  static FormeSpeciale ScanEnumerateurTermineSansBlancs(Vue texte, int debut);
  static FormeSpeciale ScanCourriel(Vue texte, int debut);
  static FormeSpeciale ScanURL(Vue texte, int debut);
  static FormeSpeciale ScanHashtag(Vue texte, int debut);
  static FormeSpeciale ScanCheminWindows(Vue texte, int debut);
  static FormeSpeciale ScanSuiteDeSoulignes(Vue texte, int debut);
  static FormeSpeciale ScanSymbole(Vue texte, int debut);

 private:
  struct Frontiere {
    int position;
    unsigned amorce;
    int finReservee = 0;  // index of the boundary that ends the form reserved from here
    std::vector<int> finsTrouvees = {};
  };

  // Index of the boundary at the form's end, or -1 when the form is refused.
  int AjouteForme(const FormeSpeciale& forme, int index);

  Vue texte_;
  std::vector<Frontiere> frontieres_;
  std::vector<FormeSpeciale> formes_;
};

}  // namespace parlix
