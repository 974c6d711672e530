// Dates and times of day: impossible dates, weekdays that do not match their date, and "o'clock" with a 24-hour time.
#pragma once

#include "platform/tools/calendar.h"
#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// 1 Sunday to 7 Saturday, as the dictionary numbers weekdays; 0 for a date that the calendar cannot place.
int CalculeJourDeLaSemaine(int jour, int mois, int annee);

// ---- Conditions ----

bool CardinalArabeEntre13Et23(const NoeudEN* n);  // an hour of the 24-hour clock past noon
bool CardinalArabeInferieurA10CommencantParZero(const NoeudEN* n);
bool MoisAvecJourValideADroite(const NoeudEN* n);
bool MoisAvecJourValideAGauche(const NoeudEN* n);
bool MoisDe30Jours(const NoeudEN* n);
bool MoisDe31Jours(const NoeudEN* n);
bool MoisNonSuiviDeAnneeAvecJourValideAGauche(const NoeudEN* n);  // "5 March", with no year after it
bool MoisNonSuiviDeDate(const NoeudEN* n);
bool MauvaisJourDeLaSemaine(const NoeudEN* n);    // of its date, in the year that it gives or that is assumed
bool JourDeLaSemaineAvecAnnee(const NoeudEN* n);  // its date gives the year

// ---- Actions ----

bool CorrigeJourDeLaSemaine(CorrectionCandidate& c);
// Keeps the candidate when its first node, the day, cannot stand in the month labelled "#".
bool DateEstInvalide(CorrectionCandidate& c);
bool InsereTheEtMetsCardinalEnOrdinal(CorrectionCandidate& c);         // "5" gives "the 5th"
bool PlaceAnneeALaFin(CorrectionCandidate& c);                         // "2012 March 5" gives "March 5, 2012"
bool SupprimePremierNoeudEtInverseJourEtMois(CorrectionCandidate& c);  // "the 5 March" gives "March 5"
bool AjouteLesMinutes(CorrectionCandidate& c);                         // "24" gives "24:00"
bool SupprimeLesZerosInitiaux(CorrectionCandidate& c);
bool RemplaceNombreArabeOrdinalParNombreArabeCardinalCorrespondant(CorrectionCandidate& c);  // "5th" gives "5"
bool Soustrais12(CorrectionCandidate& c);

// ---- Messages ----

Message MsgAlerteDateErronay(const CorrectionCandidate& c);
Message MsgAlerteFormatQuantieme(const CorrectionCandidate& c);
Message MsgOrdinalErroneDansDate(const CorrectionCandidate& c);
Message MsgAlerteFormatDateNonRecommande(const CorrectionCandidate& c);
Message MsgCardinalErroneDansDate(const CorrectionCandidate& c);
Message MsgCardinalErroneDansDateEtTheManquant(const CorrectionCandidate& c);
Message MsgHalfPast(const CorrectionCandidate& c);
Message MsgMauvaisFormatDate(const CorrectionCandidate& c);
Message MsgJourSemaineErronay(const CorrectionCandidate& c);

}  // namespace parlix
