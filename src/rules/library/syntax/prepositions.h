// The preposition that an adjective, a noun or a verb takes, and the prepositions of days, parts of the day, years,
// durations and "home".
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// A known word that the dictionary gives two or more governed prepositions: no single one can be asked for.
bool APlusieursComplementsAdj(const NoeudEN* n);

bool AdjPrenantComplEnAbout(const NoeudEN* n);
bool AdjPrenantComplEnAt(const NoeudEN* n);
bool AdjPrenantComplEnBy(const NoeudEN* n);
bool AdjPrenantComplEnFor(const NoeudEN* n);
bool AdjPrenantComplEnFrom(const NoeudEN* n);
bool AdjPrenantComplEnIn(const NoeudEN* n);
bool AdjPrenantComplEnOf(const NoeudEN* n);
bool AdjPrenantComplEnOn(const NoeudEN* n);
bool AdjPrenantComplEnTo(const NoeudEN* n);
bool AdjPrenantComplEnTowards(const NoeudEN* n);
bool AdjPrenantComplEnWith(const NoeudEN* n);

// A noun, as tagged, that the dictionary gives this one governed preposition ("interest in", "a solution to").
bool NomPrenantComplEnFor(const NoeudEN* n);
bool NomPrenantComplEnIn(const NoeudEN* n);
bool NomPrenantComplEnOf(const NoeudEN* n);
bool NomPrenantComplEnOn(const NoeudEN* n);
bool NomPrenantComplEnTo(const NoeudEN* n);
// A preposition whose phrase the parse hangs on the noun before it, and which names no time, place or number.
bool ComplementDuNom(const NoeudEN* prep);
bool ComplementDuNomNonHumain(const NoeudEN* prep);  // nor a person
// A verb that the dictionary gives this governed preposition, in its verb's reading.
bool VerbePrenantComplEnFrom(const NoeudEN* n);
bool VerbePrenantComplEnOf(const NoeudEN* n);
bool VerbePrenantComplEnOn(const NoeudEN* n);
bool VerbePrenantComplEnTo(const NoeudEN* n);
bool VerbePrenantComplEnWith(const NoeudEN* n);

bool DureeNonSuivieDeAgo(const NoeudEN* n);
bool NomPlutotSuiviDeBetween(const NoeudEN* n);
bool PartieDuJourNonSuivieDeOf(const NoeudEN* n);
bool VerbeNeDemandantPasAtDevantHome(const NoeudEN* n);

bool InsereOfDansSN(CorrectionCandidate& c);  // "a cup tea" gives "a cup of tea"

Message MsgAlerteBeforeAgo(const CorrectionCandidate& c);
Message MsgAmongBetween(const CorrectionCandidate& c);
Message MsgPrepApresAdj(const CorrectionCandidate& c);
Message MsgSinceFor(const CorrectionCandidate& c);

}  // namespace parlix
