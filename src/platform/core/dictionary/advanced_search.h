// The advanced search: a tree of criteria, the hits that each finds, and the words that come out.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/dictionary/search.h"

namespace parlix::rdico {

enum class Critere {
  Mot,                    // its spelling: a pattern, a part of it, or letters to rearrange
  CategorieGrammaticale,  // "noun", "verb"...
  NombreDeLettres,
  Frequence,
  Region,          // "canada", "us", "uk", "oxford", or "all" for the spellings common to all
  Nombre,          // "singular", "plural", "invariable"
  PositifNegatif,  // "positive", "negative"
  Domaine,         // "medicine", "law"...
  NiveauDeLangue,  // the name of a usage label, or "neutral"
  LangueOrigine,   // "Latin", "French"...
  Definition,      // a word of its definitions
  NombreDeSyllabes,
  Rime,
};

enum class Operateur {
  Est,
  NEstPas,
  Inferieur,
  AuPlus,
  AuMoins,
  Superieur,
  Contient,
  NeContientPas,
  CommencePar,
  TerminePar,
  Anagramme,
};

// For the six operators that compare; false for the others.
bool Compare(std::int64_t valeur, Operateur operateur, std::int64_t attendue);

struct CritereSimpleRechercheAvancee {
  Critere critere = Critere::Mot;
  Operateur operateur = Operateur::Est;
  ChaineN resultatAttendu = {};  // numbers are written in figures
  // For a rhyme: once some are found, it is not shortened down to this many sounds...
  int nombreCaracterePhonetiqueMinimal = 0;
  // ...nor so far that one step adds more forms than this (0: no limit).
  int nombreFormesPourRichesseRimeMaximal = 0;
};

class CritereRechercheAvancee {
 public:
  enum class Sorte { Simple, Et, Ou };

  CritereRechercheAvancee(CritereSimpleRechercheAvancee simple) : simple_(std::move(simple)) {}
  CritereRechercheAvancee(Sorte sorte, std::vector<CritereRechercheAvancee> termes)
      : sorte_(sorte), termes_(std::move(termes)) {}

  Sorte DonneSorte() const { return sorte_; }
  const CritereSimpleRechercheAvancee& DonneSimple() const { return simple_; }
  const std::vector<CritereRechercheAvancee>& DonneTermes() const { return termes_; }
  // What the request asks of one criterion, wherever it does.
  std::vector<CritereSimpleRechercheAvancee> DonneCriteres(Critere critere) const;

 private:
  Sorte sorte_ = Sorte::Simple;
  CritereSimpleRechercheAvancee simple_;
  std::vector<CritereRechercheAvancee> termes_;
};

// What made a word match: the transcription that rhymes, or the word found in its definition.
struct ValeurRechercheAvancee {
  Critere critere;
  ChaineN texte;

  bool operator==(const ValeurRechercheAvancee&) const = default;
};

// A hit: a word, in one of its forms or as a whole, in one of its senses or in all.
struct PaireNoFormeNoMot {
  static constexpr std::uint32_t kMotEntier = 0;
  static constexpr std::uint8_t kTousLesSens = 255;

  std::uint32_t noMot = 0;
  std::uint32_t noForme = kMotEntier;
  std::uint8_t noSens = kTousLesSens;
  std::uint16_t pertinence = 0;
  std::vector<ValeurRechercheAvancee> valeurs = {};
};
using Paires = std::vector<PaireNoFormeNoMot>;

// Sorts by word, form and sense, and merges the hits that differ only in what they carry.
void TrieEtFusionne(Paires& paires);

class OperateurRechercheAvancee {
 public:
  virtual ~OperateurRechercheAvancee() = default;
  // In any order. An operator or a value that the criterion does not know finds nothing.
  virtual Paires EvalueCritereSimple(const CritereSimpleRechercheAvancee& critere) const = 0;
};

// Sorted. With "and", hits meet when they are of one word and neither their forms nor their senses differ.
Paires ExecuteRequete(const CritereRechercheAvancee& requete, const OperateurRechercheAvancee& operateur,
                      const DelegueInterruptionRecherche& interruption);

// The relevance of a result is that of its hit above these bits, and the frequency of its word in them.
inline constexpr int kNbBitPourMaxFrequence = 8;

// One result. Its form carries the relevance and the sense that matched.
class MotRechercheAvancee {
 public:
  // An identifier and its label.
  using Etiquettes = std::vector<std::pair<ChaineN, ChaineN>>;

  MotRechercheAvancee(PtrForme forme, std::vector<ValeurRechercheAvancee> valeurs)
      : forme_(std::move(forme)), valeurs_(std::move(valeurs)) {}
  virtual ~MotRechercheAvancee() = default;

  const PtrForme& DonneForme() const { return forme_; }
  const std::vector<ValeurRechercheAvancee>& DonneValeursRechercheAvancee() const { return valeurs_; }

  // The domains of the sense that `requete` names, and all its levels of language.
  virtual Etiquettes DonneValeursDomaines(const CritereRechercheAvancee& requete) const = 0;
  virtual Etiquettes DonneValeursNiveauxDeLangue() const = 0;
  // As Critere::CategorieGrammaticale names it; empty for a category that it cannot ask for.
  virtual Vue DonneCategorieRechercheAvancee() const = 0;

 private:
  PtrForme forme_;
  std::vector<ValeurRechercheAvancee> valeurs_;
};

}  // namespace parlix::rdico
