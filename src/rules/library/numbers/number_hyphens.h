// Hyphens inside numbers in words: "twenty-one" takes one, "one hundred" does not, and a fraction takes one only when
// it modifies a noun ("a two-thirds majority", but "two thirds of the voters").
#pragma once

#include "sentence/node.h"

namespace parlix {

bool CardinalEnLettresNonPrecedayDeTDU(const NoeudEN* n);
// The words after the node are no hyphenated part of the same number: true for "twenty" in "twenty-five".
bool CardinalEnLettresPasDansCompose(const NoeudEN* n);
// "five-hundred", "twenty-thousand": the number before differs from this one by a power of ten or more.
bool CardinalEnLettresPasDansComposeOrdreDeGrandeurDifferent(const NoeudEN* n);
bool DansNombreEnLettresSingulier(const NoeudEN* n);
// "thirds", "a quarter", "one third": the word names the parts of a whole.
bool DenominateurEnLettres(const NoeudEN* n);
bool NombreDesUnites(const NoeudEN* n);     // "one" to "nine"
bool NombreMultipleDe10(const NoeudEN* n);  // "twenty" to "ninety"
bool NombreNonMultipleDe10(const NoeudEN* n);
bool NombreNonMultipleDe10NonUnite(const NoeudEN* n);
bool NombreNonUnite(const NoeudEN* n);
bool NombreNonUniteOrdreDeGrandeurDifferent(const NoeudEN* n);
bool NumeralOuEnumerateur(const NoeudEN* n);  // "5", "IV", "B"
bool PartieDUnNombreSaufOne(const NoeudEN* n);
bool PasDansNombreEtDansGroupeNominal(const NoeudEN* n);

}  // namespace parlix
