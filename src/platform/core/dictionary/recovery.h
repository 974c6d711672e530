// Spelling recovery: finds the words of an automaton that a misspelt one may stand for, each with the cost of the
// slips that lead from one to the other.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/tools/automaton.h"

namespace parlix {

// Costs count tenths of a recovery level: about 1 level for a doubled letter, 2 for a common slip, 4 for an odd one.
inline constexpr int kCoutParNiveau = 10;
constexpr int NiveauPourCout(int cout) { return (cout + kCoutParNiveau / 2) / kCoutParNiveau; }

// "r" and "t", "g" and "b": keys beside each other on the common keyboard, in their row or the rows above and below.
// Either case.
bool SontTouchesVoisines(char16_t a, char16_t b);

// Replaces some characters of the query.
struct RecuperationFormeTransformation {
  int cout = 0;
  int nbRemplaces = 0;
  ChaineN remplacement = {};
  // Allowed only while the level reached stays under the budget, rather than within it.
  bool sousLeBudget = false;
};

struct FormeRecuperee {
  std::uint32_t no;  // in the automaton
  int cout;
};

// Queries and automata hold search keys, so case and accents play no part here.
class RecuperationForme {
 public:
  using Transformations = std::vector<RecuperationFormeTransformation>;

  virtual ~RecuperationForme() = default;

  // The highest recovery level allowed.
  int DonneBudget() const { return budget_; }
  void MetsBudget(int niveau) { budget_ = niveau; }

  // The words within the budget, each at its least cost, in the order of the automaton. Those far beyond the nearest
  // are left out.
  std::vector<FormeRecuperee> FormesPour(const AutomateAcycliqueMin& automate, Vue requete) const;

  // Whether the slips and their costs depend on the query alone, never on the object: then a thread keeps the last
  // results it found.
  virtual bool DependDeLaSeuleRequete() const { return false; }
  // Replaces `transformations` by those that apply at `position`, and answers whether there is any.
  virtual bool Accepte(Vue requete, int position, Transformations& transformations) const = 0;
  // The writer left `c` out before `position`.
  virtual int CoutOmission(Vue requete, int position, char16_t c) const = 0;
  // The writer put the character at `position` for `c`.
  virtual int CoutRemplacement(Vue requete, int position, char16_t c) const = 0;

 private:
  int budget_ = 0;
};

// The slips of any language written in Latin letters: a letter left out, added, replaced, swapped or doubled, and a
// hyphen, an apostrophe or a space left out or added.
class RecuperationGraphiqueForme : public RecuperationForme {
 public:
  bool Accepte(Vue requete, int position, Transformations& transformations) const override;
  int CoutOmission(Vue requete, int position, char16_t c) const override;
  int CoutRemplacement(Vue requete, int position, char16_t c) const override;
};

}  // namespace parlix
