// Finds the heads of a sentence's words: a beam search over shift-reduce derivations. Every derivation of n words
// takes 2n - 1 steps and builds a projective tree with one root.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/parser/weights.h"

namespace parlix {

// A word as the features see it. The default one stands for "no word".
struct MotParseur {
  MotParseur() = default;
  MotParseur(std::string_view graphie, std::string_view nomTag);

  Trait forme = 0;
  Trait tag = 0;
  Trait famille = 0;  // noun, finite verb, adjective...
  Trait nombre = 0;   // the same for "dog", "it" and "barks"; 0 for a word that shows none
  bool estVerbeConjuguay = false;
  bool estPonctuation = false;
};

inline constexpr int kSansTete = -1;

enum class Transition : std::uint8_t {
  Empile,         // the next word goes on the stack
  AttacheGauche,  // the top of the stack takes the word below it as a dependent
  AttacheDroite,  // the top of the stack becomes a dependent of the word below it
};
inline constexpr int kNbTransitions = 3;

class Faisceau {
 public:
  // A derivation: its last step, and the subtree that it leaves on top of the stack. Words count from 1 here, and 0
  // is no word; states are indices, and state 0 is the empty derivation.
  struct Etat {
    float score = 0;
    int precedent = 0;
    Transition transition = Transition::Empile;
    int dessous = 0;  // the state whose top is the next subtree down the stack
    int tete = 0;
    int debut = 0;                 // the first word of the subtree
    int suivant = 1;               // the first word not yet read
    std::array<int, 2> gauches{};  // the outermost dependents first
    std::array<int, 2> droites{};
    int nbGauches = 0;
    int nbDroites = 0;
  };

  Faisceau(std::span<const MotParseur> mots, const Poids& poids, int largeur);

  // The head of each word, counted from 0, or kSansTete for the root.
  std::vector<int> DonneTetes();

  // The steps of the search, which training follows one by one.
  int NombreDePas() const { return nbMots_ == 0 ? 0 : 2 * nbMots_ - 1; }
  void Avance();
  int Meilleur() const { return faisceau_.front(); }
  const Etat& DonneEtat(int etat) const { return etats_[etat]; }
  int Applique(int etat, Transition transition, float score);
  std::span<const Trait> DonneTraits(int etat);

 private:
  static constexpr std::size_t kNbTraitsMax = 96;
  struct Candidat {
    float score;
    int etat;
    Transition transition;
  };

  std::vector<MotParseur> mots_;  // padded with "no word" on both sides
  int nbMots_;
  std::vector<int> ponctuationsAvant_;
  std::vector<int> verbesAvant_;
  const Poids& poids_;
  int largeur_;
  std::vector<Etat> etats_;
  std::vector<int> faisceau_;  // the best first
  std::vector<Candidat> candidats_;
  std::array<Trait, kNbTraitsMax> traits_;
  // The features of each state of the beam, side by side, for one step, and the scores that they give.
  std::vector<Trait> traitsFaisceau_;
  std::vector<std::span<const Trait>> traitsParEtat_;
  std::vector<std::array<float, kNbTransitions>> scoresParEtat_;
  // Of each state of the beam, what its features read, and the first state of the step that reads the same.
  // What the features can read of a state: the top's head, next word, start, two nearest dependents on each side and
  // their counts; the same of the state below but its next word; the heads of the two below that.
  static constexpr std::size_t kNbChampsSignature = 9 + 8 + 2;
  using Signature = std::array<int, kNbChampsSignature>;
  std::vector<Signature> signatures_;
  std::vector<std::size_t> semblables_;
  std::vector<std::size_t> evaluesDuPas_;  // the states whose features are evaluated, in the order of the beam

  std::span<const Trait> RemplisTraits(int etat, std::span<Trait, kNbTraitsMax> traits) const;
  Signature DonneSignature(int etat) const;
};

}  // namespace parlix
