// Commas that English does not want: inside a date, after a sentence-opening "And", before a subordinate clause
// that follows its main clause ("I think, that"), between a subject and its verb, and the serial comma that the
// user's settings refuse.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool ComplementSeparayDeSonVerbeParVirg(const NoeudEN* n);
bool ThatNeDevantPasEtreSuiviDeVirg(const NoeudEN* n);
bool JourEntre1Et31(const NoeudEN* n);
bool MoisNonPrecedayDeJourEnChiffre(const NoeudEN* n);
bool MotDebutPhraseNeDoitPasEtreSuiviDeVirg(const NoeudEN* n);
bool ConjSubNeDevantPasEtrePrecedeeDeVirg(const NoeudEN* n);
bool ModalOuVerbePresentOuPastTense(const NoeudEN* n);
bool VirguleSuivieDeVerbeCoordonnay(const NoeudEN* n);
bool DansSNPasPrenomPasPrecedayDeVirgNiDeVerbe(const NoeudEN* n);
bool SPEnDebutPhrase(const NoeudEN* n);
bool VerbeSeparayDeSonSujetParVirg(const NoeudEN* n);
bool EstProgressifOuAAuxProgressif(const NoeudEN* n);
bool DernierElementListePourVirgSerielleSuperflue(const NoeudEN* n);
bool DernierElementListePrecedayDeVirgAvecReglageJamaisVirgSerielle(const NoeudEN* n);

bool PonctNeDevantPasEtrePrecedeeDeVirg(const NoeudEN* n);
bool PonctNeDevantPasEtreSuivieDeVirg(const NoeudEN* n);

bool SupprimeVirgDansJourMoisAnnee(CorrectionCandidate& c);  // "12, March, 2015" gives "12 March 2015"

Message MsgConjSubNeDoitPasEtrePrecedeeDeVirgule(const CorrectionCandidate& c);
Message MsgMotNeDoitPasEtreSuiviDeVirgule(const CorrectionCandidate& c);
Message MsgPasVirguleApresDebutPhrase(const CorrectionCandidate& c);
Message MsgPonctNeDoitPasEtrePrecedeeDeVirgule(const CorrectionCandidate& c);
Message MsgPonctNeDoitPasEtreSuivieDeVirgule(const CorrectionCandidate& c);
Message MsgVirguleSerielle(const CorrectionCandidate& c);

}  // namespace parlix
