// The casing class of a word, and the small tests on strings that all correction code shares.
#pragma once

#include <cstdint>

#include "platform/tools/string.h"

namespace parlix {

enum class ClasseCasse : std::uint8_t {
  NonCalculee = 0,       // only in a cache
  Minuscules = 1,        // "cat"
  Majuscules = 2,        // "NASA"; two characters or more
  MajusculesPhrase = 3,  // capitals because the whole sentence is in capitals; only from NoeudEN::DonneClasseCasse
  Initiale = 4,          // "Paris", "I"
  InitialePhrase = 5,    // a capital initial that the start of a sentence or of a quotation explains
  Mixte = 6,             // "iPhone", "Jean-Luc"
  SansLettre = 7,        // no letter, or a character foreign to words: "1984", "U.S.", "dogs'"
};

ClasseCasse DonneClasseCasseMot(Vue mot, bool premierMotDePhrase = false);

// `mot` in capitals (Majuscules, MajusculesPhrase), with a capital initial (Initiale, InitialePhrase), or as it is.
ChaineN AppliqueClasseCasse(Vue mot, ClasseCasse classe);

bool ContientMajuscule(Vue texte);
bool ContientMinuscule(Vue texte);
bool ContientVoyelle(Vue texte);
bool ContientSeulementDesChiffres(Vue texte);  // false for an empty text
bool ContientSeulementDesLettres(Vue texte);   // false for an empty text

bool EstAnneeEntre1001Et2100(Vue texte);
bool EstExtensionDeFichier(Vue texte);        // "pdf", in lower case and without its period
bool EstJourDuMoisEnChiffres(Vue texte);      // "7", "31st"
bool EstNombreAvecMarqueDecimale(Vue texte);  // digits around the decimal mark of the settings
bool PasSymboleUniteAUneLettre(Vue texte);    // false for "g", "m", "V"...
bool EstCodeParticulier(unsigned code);       // the usage labels behind NoeudEN::EstEntreeDeCodeParticulier

}  // namespace parlix
