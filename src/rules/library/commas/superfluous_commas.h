// Commas that English does not want: inside a date, after a sentence-opening "And", before a subordinate clause
// that follows its main clause ("I think, that"), between a subject and its verb, and the serial comma that the
// user's settings refuse.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// These tests get the node as a pointer to const and return a bool, so they cannot change the node
// through the argument. Keep this signature when adding one: it is the same as that of the
// conditions registered in confusables.cpp.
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

// Under the library's rule that a condition answers false on a null node, the negative ones
// included, a negative test is not the exact opposite of its positive twin: on null both are
// false. Replacing one by the negation of the other would therefore change the answer at the edge
// of a sentence.
bool PasSuiviDeVirgule(const NoeudEN* n);
bool PasPrecedayDeVirgule(const NoeudEN* n);
bool DansSNPasVerbe(const NoeudEN* n);
bool DansSNPasSuiviDeVirgule(const NoeudEN* n);
bool DansSNEnDebutPhrase(const NoeudEN* n);
bool NomPropreEnDebutDePhrase(const NoeudEN* n);
bool OriginalEtPasPrecedayDeVirgule(const NoeudEN* n);
bool OriginalEtPasSuiviDeVirgule(const NoeudEN* n);
bool OriginalEtPasPrecedayDeVirguleEtPrecedayDeParticipe(const NoeudEN* n);
bool OriginalEtPasPrecedayDeVirguleNiDeParticipeNiDElementIncident(const NoeudEN* n);
bool PasPronomPersonnelSujetPasThere(const NoeudEN* n);
bool PasPronomPersonnelSujetPasTherePasPhraseInterro(const NoeudEN* n);
bool PasPronomPersonnelSujetPasTherePasParticipePasPhraseInterro(const NoeudEN* n);
bool PasPronomPersonnelSujetPasNomPasDetPasSuiviDePointInterro(const NoeudEN* n);
bool PrecedayDeComparatif(const NoeudEN* n);
bool VerbePasMean(const NoeudEN* n);
bool AdjDeClasseSemantiqueDifferenteAAdjSuivant(const NoeudEN* n);
bool ModalSelonTagPrecedayDeSNOuDeSV(const NoeudEN* n);

bool PonctNeDevantPasEtrePrecedeeDeVirg(const NoeudEN* n);
bool PonctNeDevantPasEtreSuivieDeVirg(const NoeudEN* n);

// The candidate comes by non-const reference here, unlike in the message builders below, because
// the corrected text has to go back through it. In the example both commas go, while the order of
// day, month and year stays.
bool SupprimeVirgDansJourMoisAnnee(CorrectionCandidate& c);  // "12, March, 2015" gives "12 March 2015"

// The message builders get the candidate as const and return the Message by value, so building a
// text cannot alter the correction itself.
Message MsgConjSubNeDoitPasEtrePrecedeeDeVirgule(const CorrectionCandidate& c);
Message MsgMotNeDoitPasEtreSuiviDeVirgule(const CorrectionCandidate& c);
Message MsgPasVirguleApresDebutPhrase(const CorrectionCandidate& c);
Message MsgPonctNeDoitPasEtrePrecedeeDeVirgule(const CorrectionCandidate& c);
Message MsgPonctNeDoitPasEtreSuivieDeVirgule(const CorrectionCandidate& c);
Message MsgVirguleSerielle(const CorrectionCandidate& c);
Message MsgPasVirguleAvantAndDsListeDeDeuxElem(const CorrectionCandidate& c);

}  // namespace parlix
