// A question tag repeats the auxiliary of its clause, with the opposite polarity, and a pronoun for its subject.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// ---- On the auxiliary of the tag ----

bool AuxOuModalPrecedeDeFormeNeCorrespondantPas(const NoeudEN* n);
// "She said that he left, aren't we?" fits neither verb.
bool ModalOuAuxiliaireAvecVerbePrecedentAmbiguDansQuestionTagFautif(const NoeudEN* n);

// ---- On the pronoun of the tag ----

bool PrecedeDeSujet3ePersSingAmbigu(const NoeudEN* n);
bool PronomSujetNeCorrespondantPasAmbiguPourHeSheIt(const NoeudEN* n);
bool PronomSujetNeCorrespondantPasNonAmbigu(const NoeudEN* n);

// ---- Actions ----

bool ChangeAuxiliaireOuTemps(CorrectionCandidate& c);
bool ChangePronomSujet(CorrectionCandidate& c);
bool ChangeAuxiliaireOuTempsEtChangePronomSujet(CorrectionCandidate& c);

// ---- Messages ----

Message MsgQuestionTag(const CorrectionCandidate& c);
Message MsgQuestionTagVerbeEtPronom(const CorrectionCandidate& c);
Message MsgQuestionTagPronom(const CorrectionCandidate& c);
Message MsgAlerteQuestionTagPronom(const CorrectionCandidate& c);
Message MsgAlerteQuestionTagPronomIsntIt(const CorrectionCandidate& c);
Message MsgAlerteQuestionTagFautifAvecVerbePrecedentAmbigu(const CorrectionCandidate& c);

}  // namespace parlix
