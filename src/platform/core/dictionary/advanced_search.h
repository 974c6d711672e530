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
  Region,                  // "canada", "us", "uk", "oxford", or "all" for the spellings common to all
  Nombre,                  // "singular", "plural", "invariable"
  PositifNegatif,          // "positive", "negative"
  Domaine,                 // "medicine", "law"...
  NiveauDeLangue,          // the name of a usage label, or "neutral"
  LangueOrigine,           // "Latin", "French"...
  DonneesEncyclopediques,  // what a name is the name of: "person", "city", "country"...
  Definition,              // a word of its definitions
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
  // For a rhyme: once some are found, it is not shortened down to this many sounds (or dicophono::kRimeParfaite)...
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
  std::uint32_t noMot = 0;  // of that word
  ChaineN rime = {};        // of a rhyme: the end that the two words share, in IPA, "?" standing for any consonant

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

enum class eTypeIdentValDynamique { Domaines = 0, NiveauxDeLangue = 1, Rectification = 3, Definitions = 9 };

// Each an identifier and its label.
using ValeurDynamiqueRechAvancee = std::vector<std::pair<ChaineN, ChaineN>>;

// One result. Its form carries the relevance and the sense that matched.
class MotRechercheAvancee {
 public:
  MotRechercheAvancee(PtrForme forme, std::vector<ValeurRechercheAvancee> valeurs)
      : forme_(std::move(forme)), valeurs_(std::move(valeurs)) {}
  virtual ~MotRechercheAvancee() = default;

  // Works out the values that a list of the results of `requete` shows beside the word.
  void Remplis(const CritereRechercheAvancee& requete);

  const PtrForme& DonneForme() const { return forme_; }
  const std::vector<ValeurRechercheAvancee>& DonneValeursRechercheAvancee() const { return valeurs_; }
  // Empty when the word has none, or when the request did not ask about it.
  ValeurDynamiqueRechAvancee DonneValeurDynamique(eTypeIdentValDynamique type) const;
  // Of a locution; otherwise 0.
  std::uint32_t DonneNoMotParent() const { return noMotParent_; }
  bool EstMotPersonnel() const { return estPersonnel_; }
  bool EstVerbe() const { return estVerbe_; }
  bool EstFormeFlechie() const { return !forme_->EstFormeCanonique(); }

  virtual bool EstPlurielFlechi() const = 0;               // "cats"
  virtual bool EstFormeCanoniqueNonPlurielle() const = 0;  // "cat"
  virtual bool EstFormeCanoniquePlurielle() const = 0;     // "scissors"
  // As Critere::CategorieGrammaticale names it; empty for a category that it cannot ask for.
  virtual Vue DonneCategorieRechercheAvancee() const = 0;
  virtual int DonneNombreEtymologies() const = 0;

 protected:
  std::map<eTypeIdentValDynamique, ValeurDynamiqueRechAvancee> valeursDynamiques_;
  std::uint32_t noMotParent_ = 0;
  bool estPersonnel_ = false;
  bool estVerbe_ = false;

 private:
  virtual void RemplisDepuisForme() = 0;
  // The domains of the sense, as far as they were asked for.
  virtual void RemplisValeursDomaines(std::span<const CritereSimpleRechercheAvancee> demandes) = 0;
  virtual void RemplisValeursNiveauxDeLangue() = 0;
  // Whether a spelling reform changed the word.
  virtual void RemplisValeurRectification() = 0;

  PtrForme forme_;
  std::vector<ValeurRechercheAvancee> valeurs_;
};

}  // namespace parlix::rdico
