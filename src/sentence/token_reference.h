// Ties a node of the initial reading to the tokens of the host's sentence cell.
#pragma once

#include <vector>

#include "platform/core/text/sentence_cell.h"
#include "sentence/candidate.h"

namespace parlix {

// The analyser makes one for each node of the initial reading, and owns them.
struct JetonsNoeud {
  // `decalage` is the position of the segment in the cell's text.
  JetonsNoeud(const NoeudEN* noeud, const CellulePhrase* cellule, int decalage);

  int DonneDernierJeton() const { return finJeton > 0 ? finJeton - 1 : 0; }
  int DonneDebutDansTexteur() const;
  int DonneFinDansTexteur(bool avecBlancs = false) const;
  int DonneDebutPourHote() const;
  int DonneFinPourHote(bool avecBlancs = false) const;

  // Of a quotation mark or a bracket.
  eNiveauIntron DonneNiveauIntron() const;
  eTypeJumeau DonneTypeJumeau() const;
  int DonneDebutJumeau() const;
  eOuvertureGuillemet DonneTypeOuverture() const;

  // The blanks typed after the node.
  int DonneNbBlancsApres() const;
  eTypeEspace DonneTypeEspaceApres() const;

  const NoeudEN* noeud;
  const CellulePhrase* cellule;
  int premierJeton;
  int finJeton;               // the first token after the node
  bool finDansJeton = false;  // the node ends inside a token

  // The corrections that generators prepare for this node before the search, in the initial reading's positions.
  std::vector<CorrectionCandidate> candidats;
};

}  // namespace parlix
