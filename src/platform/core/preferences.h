// The switches that the host shares with every language module.
#pragma once

#include <atomic>

namespace parlix {

class ReglagesMonolingues;

// Set by the host before it analyses.
struct PrefsLing {
  bool detecteMentionsPieceJointe = false;  // results list the phrases that announce an attachment
  bool orthographeDAbord = false;           // a sentence with a misspelling gets no other correction
  bool messagesSansLiens = false;           // words in messages are emphasised, not linked to the dictionary
  bool sansVuesFiltrees = false;            // no marks, no sentence breaks; no typography nor lexical alerts unless...
  bool typographieSansVues = false;         // ...this is set too
  bool sansLimiteDeTemps = false;           // lifts the time budget of a segment
  bool masqueMotsReserves = false;          // look-ups hide the reserved words
  bool offreAjoutDicoPerso = true;          // the message of an unknown word offers the personal dictionary

  bool FaitTypographieEtAlertes() const { return !sansVuesFiltrees || typographieSansVues; }
};
extern PrefsLing gPrefsLing;

// The linguistic settings that belong to no one language.
struct ReglagesLing {
  char16_t espaceFine = u'\u202F';
  bool ignoreDiscoursDirect = false;       // direct speech gets no style marks
  ReglagesMonolingues* anglais = nullptr;  // the English module's global settings, once it is initialised

  char16_t CarEspaceFine() const { return espaceFine; }
};
extern ReglagesLing gReglagesLing;

// The host clears it to stop the analyses in progress.
extern std::atomic<bool> gAnalyseurEnMarche;

// Whether the host reads dictionary data from several threads.
extern bool gAccedeDonneesDicoEnMultiFil;

}  // namespace parlix
