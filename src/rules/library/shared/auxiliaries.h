// Shared conditions on be, have, do and the modals.
#pragma once

#include "sentence/node.h"

namespace parlix {

// ---- Be ----

bool BePresent(const NoeudEN* n);
bool BePastTense(const NoeudEN* n);
bool BePresentOuPastTense(const NoeudEN* n);
bool BeBaseForm(const NoeudEN* n);
bool BePastParticiple(const NoeudEN* n);
bool BeProgressive(const NoeudEN* n);
// "isn't", "'re", and the "'s" of "he's" or "there's" but not that of "John's"
bool VerbeBeContraction(const NoeudEN* n);
bool VerbeBe(const NoeudEN* n);
bool VerbeBePasBase(const NoeudEN* n);
bool VerbeBePresentOuPastTense(const NoeudEN* n);  // whatever the tag, unlike BePresentOuPastTense
inline constexpr auto& AuxBe = VerbeBePresentOuPastTense;
bool BePresentOuPastTensePasPassif(const NoeudEN* n);
bool VerbeBeAvecAdj(const NoeudEN* n);
bool CopuleSelonAnalyseSyntaxique(const NoeudEN* n);
bool CopuleAvecAncetreNomSing(const NoeudEN* n);

// ---- Have ----

bool HavePresent(const NoeudEN* n);
bool HavePastTense(const NoeudEN* n);
bool HaveProgressive(const NoeudEN* n);
bool VerbeHave(const NoeudEN* n);
bool ContractionAposS(const NoeudEN* n);
bool AuxPerfect(const NoeudEN* n);  // a have or "'s" that may introduce a past participle
bool AuxHadBetter(const NoeudEN* n);
bool AuxNeedGoingHave(const NoeudEN* n);

// ---- Do ----

bool VerbeDo(const NoeudEN* n);
bool AuxDo(const NoeudEN* n);
bool AuxDoNegatif(const NoeudEN* n);

// ---- Modals ----

bool ModalSelonTag(const NoeudEN* n);
bool Ought(const NoeudEN* n);
bool AuxNeedDareDared(const NoeudEN* n);  // "need not", "dare he?"
bool ModalAmbiguNom(const NoeudEN* n);    // "will", "might", "can"
bool ModalAmbiguNomDesambiguisay(const NoeudEN* n);
bool ModalAmbiguVerbe(const NoeudEN* n);
bool ModalPasAmbigu(const NoeudEN* n);
bool Modal(const NoeudEN* n);  // whatever takes a bare infinitive, do included
bool ModalNegOuAuxDoNeg(const NoeudEN* n);

// ---- Any auxiliary ----

bool Auxiliaire(const NoeudEN* n);  // do, have or be in a place where it may be an auxiliary
bool AuxOuModal(const NoeudEN* n);
bool AuxPasBe(const NoeudEN* n);
bool AuxOuAuxPass(const NoeudEN* n);
bool ModalOuAuxiliaire(const NoeudEN* n);
bool VerbeDePropositionNegative(const NoeudEN* n);  // "has never left", "hardly eats", "nobody came", "has no money"
bool ModalOuAuxiliaireNegatif(const NoeudEN* n);
bool AuxNeg(const NoeudEN* n);  // a contracted negative form: "isn't", "can't", "ain't"
bool ModalOuHaveOuBeNegatif(
    const NoeudEN* n);  // "can't", "have not", "cannot"; unlike ModalOuAuxiliaireNegatif, no "never"

}  // namespace parlix
