// Turns a personal entry into the records of the main dictionary, so that checks and pages treat its word alike.
#pragma once

#include "dictionary/form.h"
#include "personal/entry.h"

namespace parlix::rdico {

// The entry under one of its spellings. The record carries the entry's inflections with it.
std::shared_ptr<InfoFormeDicoAnglais> CreeInfoFormeDicoAnglaisPourDicoPerso(const InfoFormeCanoniqueDicoPerso& entree,
                                                                            Vue graphie);

Categorie DonneNoCategPourCategDicoPerso(const InfoFormeCanoniqueDicoPerso& entree);

}  // namespace parlix::rdico
