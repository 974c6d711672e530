// How numbers are written: ordinal suffixes, Roman numerals for centuries, "milliard", and a number given both in
// words and in figures whose two values differ ("five (6) days", "$5M (five thousand dollars)").
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// ---- Conditions ----

bool NombreOrdinalEnChiffresMalOrthographie(const NoeudEN* n);                 // "22th"
bool NombreOrdinalEnChiffresAvecUnCarSpecialAvantLeSuffixe(const NoeudEN* n);  // "2-nd"
// A one-digit number that running text would spell out: not "5 kg", "Chapter 5", nor beside another figure.
bool CardinalOuOrdinalA1ChiffreAEcrireEnLettres(const NoeudEN* n);
bool NombreArabeSauf50(const NoeudEN* n);
bool NombreRomain(const NoeudEN* n);
bool Milliard(const NoeudEN* n);
bool Multiplicateur(const NoeudEN* n);  // "k", "M", "G"... as a word of its own
bool SuiviDeMOuK(const NoeudEN* n);
bool NombreSuiviDUnite(const NoeudEN* n);
// The figures do not say what the words next to them say; the right figures are then left in the node.
bool NombreEnChiffresDifferentDeNombreEnLettres(const NoeudEN* n);
bool NombreEnChiffresDifferentDeNombreEnLettresNonSuiviDeSymboleMonetaire(const NoeudEN* n);
bool NombreEnChiffresDifferentDeNombreEnLettresSuiviDeSymboleMonetaire(const NoeudEN* n);
// The multiplier letter, alone or glued to its figures ("$5M"), does not match the words; the right letter is then
// left in the node.
bool MultiplicateurIncoherent(const NoeudEN* n);
bool BillionOuTrillion(const NoeudEN* n);
bool CardinalArabeEntre2101Et2109(const NoeudEN* n);  // "2105", most often "2015" with two figures exchanged
bool CardinalEnChiffresTranscriptibleEnLettres(const NoeudEN* n);  // a whole figure from 0 to 9
bool CardinalOuOrdinalEnChiffresSuperieurA9(const NoeudEN* n);
bool DansNombreEnLettresSaufGrandNombre(const NoeudEN* n);       // not "million" and above
bool DebutNombreEnLettresInferieurA32(const NoeudEN* n);         // a day of the month in words
bool FinNombreEnLettresServantDeNumerotation(const NoeudEN* n);  // "room two", not "two rooms"
bool FinNumeroDeRueEnLettres(const NoeudEN* n);
bool FractionEnChiffres(const NoeudEN* n);
bool NomOuPartieDuNombre(const NoeudEN* n);
bool NombreDecimalEnChiffres(const NoeudEN* n);  // with the decimal mark of the settings
bool NumeroDeRueEnChiffres(const NoeudEN* n);
bool PasSuiviDUniteDeMesureNiTDU(const NoeudEN* n);
bool SuiviDUneParentheseFermante(const NoeudEN* n);
bool SymboleMesureDePlusDunCaractere(const NoeudEN* n);  // "kg", not "g"

// ---- Actions ----

bool RemplaceParNombreEnLettresCorrespondant(CorrectionCandidate& c);
bool RemplaceParNombreRomainCorrespondant(CorrectionCandidate& c);
bool CorrigeNombreOrdinal(CorrectionCandidate& c);
bool SupprimeCarSpecialDuNombreOrdinal(CorrectionCandidate& c);
bool RemplaceRomainParNombreArabeOrdinalCorrespondant(CorrectionCandidate& c);
bool CorrigeNombreDifferent(CorrectionCandidate& c);
bool CorrigeNombreDifferentEtMetsSymboleMonetaireAvant(CorrectionCandidate& c);
bool CorrigeMultiplicateur(CorrectionCandidate& c);
bool InverseDeuxiemeEtTroisiemeCar(CorrectionCandidate& c);  // "2105" gives "2015"
bool RemplaceNombreOrdinalEnLettresParNombreArabeCardinalCorrespondant(CorrectionCandidate& c);
bool RemplaceParCardinalEnLettres(CorrectionCandidate& c);
bool RemplaceParNombreEnChiffresCorrespondant(CorrectionCandidate& c);  // "twenty-five" gives "25"
bool RemplaceParNombreEnChiffresCorrespondantEtPlaceSymboleMonetaireDevant(CorrectionCandidate& c);  // "$20"
bool RemplaceParNombreEnLettresCorrespondantEtRemplaceOneParA(CorrectionCandidate& c);               // "a hundred"

// ---- Messages ----

Message MsgAbrevOrdinaux(const CorrectionCandidate& c);
Message MsgAbrevOrdinauxCarSpec(const CorrectionCandidate& c);
Message MsgNombreRomainPourEvenementSportif(const CorrectionCandidate& c);
Message MsgNombreChiffresLettresErronay(const CorrectionCandidate& c);
Message MsgAlerteBillionTrillion(const CorrectionCandidate& c);
Message MsgAlerteNombreAEcrireEnLettresDevantUniteDeMesure(const CorrectionCandidate& c);
Message MsgAnneeErronee(const CorrectionCandidate& c);
Message MsgNombreAEcrireEnChiffresCommeNumero(const CorrectionCandidate& c);
Message MsgNombreAEcrireEnChiffresDansUneDate(const CorrectionCandidate& c);
Message MsgNombreAEcrireEnChiffresDerriereSymboleMonnaie(const CorrectionCandidate& c);
Message MsgNombreAEcrireEnChiffresDevantMesureAbregee(const CorrectionCandidate& c);
Message MsgNombreAEcrireEnChiffresDevantSymboleMonnaie(const CorrectionCandidate& c);

}  // namespace parlix
