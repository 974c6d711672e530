// Words whose sense changes with their capital: "arctic" (very cold) and "Arctic" (related to the North Pole).
#pragma once

#include "sentence/node.h"

namespace parlix {

class RegistreFonctionsRegles;

// A word of the table, in a capitalisation that the context leaves in doubt.
bool MotVarSemantique(const NoeudEN* n);

void EnregistreSensSelonLaCasse(RegistreFonctionsRegles& registre);

}  // namespace parlix
