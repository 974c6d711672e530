// Names of signs and lists of labels, as the running text of a message needs them.
#pragma once

#include <cstdint>
#include <span>

#include "dictionary/codes/usage_label.h"
#include "sentence/node.h"

namespace parlix {

class CellulePhrase;

// "comma", "an em dash". A sign that has no name stands for itself.
ChaineN DonneNomSignePonctuation(Vue signe);
ChaineN DonneNomSignePonctuationAvecArticle(Vue signe);

// Between curly quotation marks, unless it already has some.
ChaineN EntoureDeGuillemetsAnglais(Vue texte);

ChaineN DonneLibelleSens(std::uint32_t noSens);
// “a”, “b” or “c”, each sense once, by increasing number.
ChaineN DonneListeSensEntreGuillemets(std::vector<std::uint32_t> sens);

ChaineN CopieDescriptionMarque(Marque marque);
// "in specific cases" for no label.
ChaineN DonneListeDescriptionsMarques(std::span<const Marque> marques);

// Up to the end of the node.
ChaineN DonneTexteDepuisDebutPhrase(const NoeudEN* noeud);
// The cell exists and fills its line, as a heading does.
bool EstSegmentNonVideMarquay(const CellulePhrase* cellule);

}  // namespace parlix
