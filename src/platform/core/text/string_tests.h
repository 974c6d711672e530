// Language-independent tests and small edits on the spelling of a word.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/text/tokens.h"
#include "platform/tools/string.h"

namespace parlix::chaineling {

// Every "only" test is false for an empty text.
bool ContientJusteDesChiffres(Vue texte);
bool ContientJusteDesChiffresEtDesPoints(Vue texte);
bool ContientJusteDesLettres(Vue texte);
bool ContientJusteDesPointsEtEspaces(Vue texte);
bool ContientJusteDesPointsExclamationEtInterrogation(Vue texte);
bool ContientJusteDesPonctuations(Vue texte);

bool ContientBlanc(Vue texte);
bool ContientUnChiffre(Vue texte);
bool ContientUneLettre(Vue texte);
bool ContientUneLettreAccentuee(Vue texte);

// These look at the letters only, and need one: "U.S." and "MP3" are in capitals.
bool ASlmtDesMajuscules(Vue texte);
bool ASlmtDesMinuscules(Vue texte);
// A small letter, and a capital that does not start a word: "iPhone", "McCoy", not "New York".
bool AUneCasseMelangee(Vue texte);
// Two capitals or more and no small letter.
bool EstAcronyme(Vue texte);

// No scheme, no "www." and no well-known ending: "end.Next" is two sentences, not an address.
bool UrlInvalide(Vue texte);

// Starts of the runs of "?" and "!" that an ellipsis or three periods follow.
std::vector<int> InterroExclamSuiviEllipseOu3pts(Vue texte);

// Degrees, minutes and seconds of a position such as 45°30′12″: always three, -1 when absent.
std::vector<std::int64_t> DonneValeursPosGeo(Vue texte);

// "007" gives "7", "000" gives "0".
ChaineN SupprimeZerosInitiaux(Vue texte);

ChaineN ChainePourBlancs(int nombre, eTypeEspace type);

// A capital on a message's first word, unless that word is cited between emphasis markers.
ChaineN MajusculiseExplicationContextuelle(Vue texte);

}  // namespace parlix::chaineling
