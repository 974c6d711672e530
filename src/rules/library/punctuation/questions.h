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

}  // namespace parlix
