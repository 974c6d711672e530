// Shared conditions on numbers, dates, measures and symbols.
#pragma once

#include "sentence/node.h"

namespace parlix {

// ---- Numbers ----

bool CardinalArabe(const NoeudEN* n);
inline constexpr auto& NombreEnChiffres = CardinalArabe;
bool CardinalArabeEntier(const NoeudEN* n);
bool CardinalArabeEntre1Et21(const NoeudEN* n);
bool CardinalRomain(const NoeudEN* n);
bool CardinalEnLettres(const NoeudEN* n);
bool CardinalEnLettresInferieurATreize(const NoeudEN* n);
bool CardinalEnChiffresOuEnLettres(const NoeudEN* n);
bool CardinalEnChiffresOuEnLettresOuCategFraction(const NoeudEN* n);
bool CardinalEnChiffresOuIntervalle(const NoeudEN* n);
bool CardinalOneSing(const NoeudEN* n);
bool Ordinal(const NoeudEN* n);
bool OrdinalEnChiffres(const NoeudEN* n);
bool OrdinalRomain(const NoeudEN* n);
bool Intervalle(const NoeudEN* n);
bool Fraction(const NoeudEN* n);
bool Identificateur(const NoeudEN* n);
bool PartieDUnNombre(const NoeudEN* n);  // a number, or the "and" or the hyphen between two

// ---- Dates and durations ----

bool Mois(const NoeudEN* n);
bool JourDeLaSemaine(const NoeudEN* n);
bool AnneeEnChiffresEntre1001Et2100(const NoeudEN* n);
bool AnneeAVenir(const NoeudEN* n);
bool Duree(const NoeudEN* n);
inline constexpr auto& LongueurTemporelle = Duree;
bool LongueurTemporelleSing(const NoeudEN* n);  // "a week", not "two weeks"
bool Date(const NoeudEN* n);                    // a number with a month within three words: "May 5", "the 5th of May"
bool Heure(const NoeudEN* n);                   // "10:30", "5 pm"
bool OClock(const NoeudEN* n);

// ---- Measures and symbols ----

bool MesurePhysique(const NoeudEN* n);
bool SymboleMesure(const NoeudEN* n);
bool SymboleMonetaire(const NoeudEN* n);
bool DureeOuMesurePhysiqueNonAbregee(const NoeudEN* n);
bool MesurePhysiqueNonAbregee(const NoeudEN* n);
bool Symbole(const NoeudEN* n);
bool SymboleFraction(const NoeudEN* n);
bool SymbolePrime(const NoeudEN* n);
bool XOuSigneMultiplication(const NoeudEN* n);

bool OrdinalEnLettres(const NoeudEN* n);
bool DansNombreEnLettres(const NoeudEN* n);
bool DebutNombreEnLettres(const NoeudEN* n);
bool CodeMonetaire(const NoeudEN* n);
bool SymboleOuCodeMonetaire(const NoeudEN* n);

}  // namespace parlix
