// The typographic checks, each run on one node, and the tests on signs that several of them make.
#pragma once

#include "typography/checks/findings.h"

namespace parlix::typo {

// quotes.cpp
bool EstGuillemetEtranger(const NoeudEN* n);
void VerifieApostropheTypographique(EvaluationHypothese& evaluation, const NoeudEN* n);
void VerifieAccentAigu(EvaluationHypothese& evaluation, const NoeudEN* n);
void VerifieGuillemets(EvaluationHypothese& evaluation, const NoeudEN* n);

// dashes.cpp
bool EstTiret(const NoeudEN* n);  // an em dash, an en dash or a horizontal bar
bool EstEntreCardinaux(const NoeudEN* n);
bool EstEntreQuantites(const NoeudEN* n);  // the numbers may carry their units
bool EstTraitDUnionPourTiret(const NoeudEN* n);
void VerifieTirets(EvaluationHypothese& evaluation, const NoeudEN* n);
void VerifieEspacesTiret(EvaluationHypothese& evaluation, const NoeudEN* n);
bool EstPointEtPointsDeSuspension(const NoeudEN* n);  // ". . . ." after the last word of a sentence
void VerifiePointsSuspension(EvaluationHypothese& evaluation, const NoeudEN* n);
void VerifieParenthesesImbriquees(EvaluationHypothese& evaluation, const NoeudEN* n);

// amounts.cpp
double DonneValeurCardinal(const NoeudEN* n);
void VerifieFormatNombre(EvaluationHypothese& evaluation, const NoeudEN* n);
void VerifiePositionSymboleMonetaire(EvaluationHypothese& evaluation, const NoeudEN* n);
void VerifieSymboleDeLIntervalle(EvaluationHypothese& evaluation, const NoeudEN* n);

// times.cpp
void VerifieHeure(EvaluationHypothese& evaluation, const NoeudEN* n);

// addresses.cpp
void VerifieAdresse(EvaluationHypothese& evaluation, const NoeudEN* n);
void VerifieEspacesTelephone(EvaluationHypothese& evaluation, const NoeudEN* n);
void VerifieApostropheDecennie(EvaluationHypothese& evaluation, const NoeudEN* n);
void VerifieDecennieAbregee(EvaluationHypothese& evaluation, const NoeudEN* n);

// spacing.cpp
bool EstOuvrant(const NoeudEN* n);
bool EstFermant(const NoeudEN* n);
void VerifieEspacementNoeud(EvaluationHypothese& evaluation, const NoeudEN* n);
void VerifieEspacementFinal(EvaluationHypothese& evaluation, const NoeudEN* n);

// spacing_settings.cpp. True when the space after the node is a matter of settings, right or wrong.
bool VerifieEspaceContexte(EvaluationHypothese& evaluation, const NoeudEN* n, Espaces tapees);
// "35mm": the figure and the unit symbol written as one word.
void VerifieNombreColleASonSymbole(EvaluationHypothese& evaluation, const NoeudEN* n);

}  // namespace parlix::typo
