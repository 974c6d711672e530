// The producers of marks, and what they share. None of them fails: without a tree, chunks or tokens there are only
// fewer marks.
#pragma once

#include "platform/core/views/host_filters.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix::vues {

// The nodes from debut to fin; empty when either is missing.
struct Plage {
  const NoeudEN* debut = nullptr;
  const NoeudEN* fin = nullptr;

  explicit operator bool() const { return debut && fin; }
};

inline Plage SousArbre(const NoeudEN* n) {
  return n ? Plage{n->DonnePremierDescendant(), n->DonneDernierDescendant()} : Plage{};
}

// Adds nothing, and answers false, for an empty stretch, no filter, or a node that a correction inserted.
bool AjouteBorne(BornesLumex& bornes, Plage plage, const Filtre* filtre);
inline bool AjouteBorne(BornesLumex& bornes, const NoeudEN* n, const Filtre* filtre) {
  return AjouteBorne(bornes, {n, n}, filtre);
}

// Without the punctuation at its ends, and without cutting a hyphenated compound in two.
Plage AjusteExtremitesBorne(Plage plage);

// For each node.
void AjouteBornesStyle(const NoeudEN* n, BornesLumex& bornes);
void AjouteBornesLexicales(const NoeudEN* n, BornesLumex& bornes);
void AjouteBornesLogiques(const NoeudEN* n, BornesLumex& bornes);
void AjouteBornesConjugaison(const NoeudEN* n, BornesLumex& bornes);
void AjouteBornesFonctions(const NoeudEN* n, BornesLumex& bornes);
void AjouteBornesSemantiques(const NoeudEN* n, BornesLumex& bornes);

// For the sentence.
void AjouteBornesGroupes(const Hypothese& lecture, BornesLumex& bornes);
void AjouteBornesPragmatiques(const Hypothese& lecture, BornesLumex& bornes);
void AjouteBornesConnecteurs(const Hypothese& lecture, BornesLumex& bornes);

// The parts of the style producer.
void AjouteBornesEnchainements(const Hypothese& lecture, BornesLumex& bornes);
void AjouteBornesTournures(const NoeudEN* n, BornesLumex& bornes);
void AjouteBornesPhraseSansVerbe(const NoeudEN* premier, BornesLumex& bornes);
int DonneNiveauTournureImpersonnelle(const NoeudEN* n);

}  // namespace parlix::vues
