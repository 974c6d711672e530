// Whether a sentence is a question: inverted auxiliaries, tag questions, "is there" and the verbs that introduce an
// indirect question. The rules on the sign that ends a sentence rest on them.
#pragma once

#include "sentence/node.h"

namespace parlix {

bool IfOuWhether(const NoeudEN* n);
bool IndiceLexicalQuestionIndirecte(const NoeudEN* n);  // "ask", "wonder", "know"…
bool IsThere(const NoeudEN* n);
bool NeitherNeverNoNorNotOnly(const NoeudEN* n);        // a negative opener, which inverts without a question
bool EstMotDInversionConditionnelle(const NoeudEN* n);  // "Had I known", "Should you need"
bool ComparatifDevantInversion(const NoeudEN* n);       // "so", "such", "than"
bool QuestionEnBe(const NoeudEN* n);                    // "question" with a form of "be" beside it

bool AdvOuDeterOuPronInterroPasWhatSaufWhatAbout(const NoeudEN* n);
bool ModalOuAuxiliaireSuiviDePronomPersoSujet(const NoeudEN* n);
bool ModalOuAuxiliaireSuiviDePronomPersoSujetOuEnDebutPhrase(const NoeudEN* n);
bool MotQuestionOuModalOuAuxSuiviDePronomPersoSujet(const NoeudEN* n);
bool TagQuestion(const NoeudEN* n);
bool WhatDansExpressionInterro(const NoeudEN* n);
bool AuxInversay(const NoeudEN* n);  // "Are" in "Are you coming", "did" in "Where did he go"
bool MotQuestionDansQuestion(const NoeudEN* n);
// A question opens earlier in the sentence, which has no question mark: "Where are you going."
bool DansPhraseInterrogativeSansPointInterro(const NoeudEN* n);
bool PronomPremierePersonneSing(const NoeudEN* n);
bool PronomPremiereOuDeuxiemePersonne(const NoeudEN* n);
bool VerbeBaseOuPresentOuPastTensePasPrecedayDeWhichNiThat(const NoeudEN* n);

}  // namespace parlix
