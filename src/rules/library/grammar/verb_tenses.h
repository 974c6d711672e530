// Tense and mood: the present after "if", "when" and time conjunctions ("when he arrives"), "were" in unreal
// conditions, the subjunctive after mandative words, the simple past with a finished time, the present perfect with a
// period that reaches the present, and verbs of state in the progressive.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool AuxFutur(const NoeudEN* n);  // "will", "won't", "'ll"; not "shall"
bool AuxFuturOuShallPasDansClauseIfWhenUnless(const NoeudEN* n);
bool DansPropositionConditionnelle(const NoeudEN* n);
bool DansSNOuConjCoordOuGerondif(const NoeudEN* n);
bool ModalImplicantSubjonctifPassay(const NoeudEN* n);  // "would", "could", "might"...
bool MotPouvantEtreSuiviDeClauseMandative(const NoeudEN* n);
bool SansAdverbialClauseModifier(const NoeudEN* n);
bool TrouveFuturOuShallDansPropositionPrincipale(const NoeudEN* n);
bool VerbeDEtatNonAmbiguGerondif(const NoeudEN* n);
bool VerbeFuturOuShallDansClause(const NoeudEN* n);  // after "once", "until", "as soon as", "after", "before"
bool VerbeFuturOuShallDansClauseAvecWhenOuIf(const NoeudEN* n);
bool VerbeFuturOuShallDansClauseAvecWhile(const NoeudEN* n);
bool VerbeHaveDansPhraseDemandantPastTense(const NoeudEN* n);  // "I have seen him yesterday"
bool VerbePastTenseDansPhraseDemandantPresentPerfect(const NoeudEN* n);
bool MetsVerbeAuPresentPerfectAvecAlways(CorrectionCandidate& c);
bool PasseVerbeDuFuturAuPresent(CorrectionCandidate& c);  // "will never go" gives "never goes"
bool RemplaceParWereOuHadBeen(CorrectionCandidate& c);
Message MsgAlerteConstructionSubjonctif(const CorrectionCandidate& c);
Message MsgConstructionSubjonctif(const CorrectionCandidate& c);
Message MsgConstructionSubjonctifDansConditionnelle(const CorrectionCandidate& c);
Message MsgPastTenseAfterItIsTime(const CorrectionCandidate& c);
Message MsgTempsProgressif(const CorrectionCandidate& c);

}  // namespace parlix
