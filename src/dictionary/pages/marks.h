// The English usage labels as the pages show them.
#pragma once

#include "dictionary/codes/category.h"
#include "dictionary/codes/usage_label.h"
#include "platform/core/pages/page.h"

namespace parlix {

// The dictionary word that names a domain; all empty when there is none.
struct typInfoMotMarqueEN {
  std::uint32_t noMot = 0;
  Categorie categorie = Categorie::Nulle;
  ChaineN mot = {};
  ChaineN fragment = {};
};

// Searched once; the answer lives as long as the library.
const typInfoMotMarqueEN& DonneInfoMotMarqueEN(Marque marque);

// A number that names no label gives empty texts.
void RemplisMarqueEN(Marque marque, InfoMarque& info);
ListeMarques DonneMarquesAffichees(const std::vector<Marque>& marques);

}  // namespace parlix
