// The explanations for a word that is badly formed, badly cut or misspelt.
#pragma once

#include "dictionary/codes/category.h"
#include "rules/engine/message.h"

namespace parlix {

Message MsgMauvaiseFormation(const CorrectionCandidate& candidat);
Message MsgMauvaiseFormationSuffixe(const CorrectionCandidate& candidat);
Message MsgMauvaiseFormationPluriel(const CorrectionCandidate& candidat);
Message MsgFormationComparatif(const CorrectionCandidate& candidat);
Message MsgFormationSuperlatif(const CorrectionCandidate& candidat);
Message MsgVerbeIrregulier(const CorrectionCandidate& candidat);
Message MsgAdjTjrsSing(const CorrectionCandidate& candidat);

Message MsgOneWord(const CorrectionCandidate& candidat);
Message MsgTwoWords(const CorrectionCandidate& candidat);
Message MsgTraitsUnion(const CorrectionCandidate& candidat);
Message MsgPasTraitUnion(const CorrectionCandidate& candidat);
Message MsgMauvaiseCoupure(const CorrectionCandidate& candidat);

Message MsgOrtho(const CorrectionCandidate& candidat);
Message MsgDiacritic(const CorrectionCandidate& candidat);
Message MsgMissingDiacritic(const CorrectionCandidate& candidat);

// A sure finding on the spelling of a word, linked to the entry of the word proposed.
Message MessageGraphie(ChaineN texte, CodeErreur code, Regroupement regroupement = Regroupement::Graphie);
// The base form of the candidate's replacement; empty when it is no such word.
ChaineN DonneBaseDuRemplacement(const CorrectionCandidate& candidat, Categorie categorie);

}  // namespace parlix
