// A callback of the rule library by the name under which rules call it, from a registry filled for the occasion.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "platform/tools/string.h"
#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "support/annotated_sentence.h"

namespace parlix {

inline Rappel Cherche(GenreRappel genre, std::string_view nom) {
  RegistreFonctionsRegles registre;
  registre.Remplis();
  return registre.Cherche(genre, nom);
}

// A condition that holds on its word in one hand-tagged sentence and not in a neighbouring one.
struct CasDeCondition {
  const char* condition;
  const char* mot;
  const char* vraieDans;
  const char* fausseDans;
  const char* motFaux = nullptr;  // the word of the second sentence, when it differs
};

inline void VerifieCasDeConditions(std::span<const CasDeCondition> cas) {
  for (const auto& [nom, mot, vraieDans, fausseDans, motFaux] : cas) {
    const FonctionCondition condition = Cherche(GenreRappel::Condition, nom).condition;
    ASSERT_TRUE(condition) << nom;
    EXPECT_TRUE(condition(PhraseAnnotee(vraieDans)[mot])) << nom << ": " << vraieDans;
    EXPECT_FALSE(condition(PhraseAnnotee(fausseDans)[motFaux ? motFaux : mot])) << nom << ": " << fausseDans;
  }
}

// An action on a hand-tagged sentence, its candidate running from a word to the sentence's last node, and what it
// writes there; null when it must give up.
struct CasDAction {
  const char* action;
  const char* phrase;
  const char* premier;
  const char* attendu;
};

inline void VerifieCasDActions(std::span<const CasDAction> cas) {
  for (const auto& [nom, ligne, premier, attendu] : cas) {
    const PhraseAnnotee phrase(ligne);
    CorrectionCandidate candidat(phrase[premier], phrase.hypothese().DonneDernierNoeud(), MessageCandidat(),
                                 GenreGenerateur::Regles, 0.0, nullptr);
    const FonctionAction action = Cherche(GenreRappel::Action, nom).action;
    ASSERT_TRUE(action) << nom;
    ASSERT_EQ(action(candidat), attendu != nullptr) << nom << ": " << ligne;
    EXPECT_TRUE(!attendu || VersUtf8(candidat.remplacement) == attendu)
        << nom << ": " << VersUtf8(candidat.remplacement) << " for " << attendu;
  }
}

}  // namespace parlix
