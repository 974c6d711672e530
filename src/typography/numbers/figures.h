// Numbers in figures as the settings want them written, and compared with the same number in words.
#pragma once

#include "platform/core/text/number_format.h"
#include "platform/tools/string.h"
#include "settings/keys.h"

namespace parlix {

class NoeudEN;

char16_t DonneMarqueDecimale(SeparateurDecimal reglage);
char16_t DonneSeparateurMilliers(SeparateurTriades reglage, TypeEspace espace);
// The same two, from the current settings.
char16_t DonneMarqueDecimale();
char16_t DonneSeparateurMilliers();

// The digits on each side of the last such character; without one, all digits are before it.
ChaineN DonneChiffresAvantCaractere(Vue texte, char16_t caractere);
ChaineN DonneChiffresApresCaractere(Vue texte, char16_t caractere);

// An ambiguous mark ("3.141") is read as the settings would have written it.
FormatNombre DetermineSeparateursNombre(Vue texte);

// Without group separators, and with "." as the decimal mark.
ChaineN NormaliseNombre(Vue texte);

// Takes normalised figures, with or without an ordinal suffix: "1234.5", "1000th".
ChaineN FormateNombreSelonReglages(Vue nombre);

// For "twenty (21)": each is true when words and figures differ, and then leaves the corrected
// figures in the figure's node (DonneTextePrepare). decimales, the spelled cents, may be null.
bool CompareDecimalesEnLettres(const NoeudEN* figure, const NoeudEN* decimales);
bool CompareNombreEnLettresEtEnChiffres(const NoeudEN* mots, const NoeudEN* figure, const NoeudEN* decimales);
// "five thousand (4 k)"
bool CompareNombreEnLettresAvecMultiplicateur(const NoeudEN* mots, const NoeudEN* figure);

}  // namespace parlix
