// Degrees of adjectives and adverbs: "more better", "as best as", "the sooner, the better".
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// Predicates on one node, which leave the sentence unchanged.
bool FormeComparativePrecedeDUnArticle(const NoeudEN* n);
bool FormeComparativeSaufHigherEtLaterSeuleDansLaPhrase(const NoeudEN* n);
bool ComparatifEnDebutDePhraseAvecUnAutreComparatif(const NoeudEN* n);
bool DansPhraseCommencantParComparatif(const NoeudEN* n);  // "The more you read…"
// Meant for the later clause: "better" in "The sooner we leave, better".
bool ComparatifNuDansPhraseCommencantParComparatif(const NoeudEN* n);
bool NomAmbiguAdj(const NoeudEN* n);
bool AdjNonFlechi(const NoeudEN* n);
// Narrower than AdjNonFlechi: it also refuses "different", a word followed by "rather", and a word
// that already has a comparative before it.
bool AdjNonFlechiDansPhraseSansComparatif(const NoeudEN* n);
bool AdjNonFlechiNonSuiviDUnNom(const NoeudEN* n);
bool AdvAmbiguAdjNonFlechi(const NoeudEN* n);
bool AdvSaufMore(const NoeudEN* n);
bool DansUnePhraseAvecunMotAyantTraitALAge(const NoeudEN* n);
bool NomHabituellementPrecedeDeYounger(const NoeudEN* n);
bool VerbeBecome(const NoeudEN* n);
// The corrections read the nodes of the candidate and write its replacement. They return false
// when the node they need is absent.
bool AjouteTheDevantComparatif(CorrectionCandidate& c);
bool MetsALaFormePositive(CorrectionCandidate& c);
bool MetsAuComparatif(CorrectionCandidate& c);
bool MetsAuSuperlatif(CorrectionCandidate& c);
// Expects the two superlatives at the two ends of the candidate.
bool MetsLesDeuxSuperlatifsAuComparatif(CorrectionCandidate& c);
bool RemplaceParComparatifEtComparatif(CorrectionCandidate& c);
// The messages only read the candidate. MsgComparatif and MsgFormePositiveAsAs quote its
// replacement, so they come after the correction.
Message MsgAlerteAsBestAs(const CorrectionCandidate& c);
Message MsgAlerteAsSuperlatif(const CorrectionCandidate& c);
Message MsgComparatif(const CorrectionCandidate& c);
Message MsgComparatifYounger(const CorrectionCandidate& c);
Message MsgDoubleComparatif(const CorrectionCandidate& c);
Message MsgDoubleComparatifAlerte(const CorrectionCandidate& c);
Message MsgDoubleSuperlatif(const CorrectionCandidate& c);
Message MsgFormePositiveAsAs(const CorrectionCandidate& c);

}  // namespace parlix
