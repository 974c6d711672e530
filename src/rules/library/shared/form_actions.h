// Shared actions: they put a verb, a pronoun or a noun into another form.
#pragma once

#include "sentence/node.h"

namespace parlix {

class CorrectionCandidate;

// The base form, a contracted negation kept: "doesn't" gives "don't".
ChaineN DonneVerbeEnBaseAvecNegation(const NoeudEN* verbe);
// Proposes that form of the node; false when the node or the form is missing.
bool ProposeForme(CorrectionCandidate& c, const NoeudEN* noeud, ChaineN (NoeudEN::*forme)() const, Vue prefixe = {});

// ---- Verb forms ----

bool MetsVerbeEnBase(CorrectionCandidate& c);
bool MetsVerbeAuToInfinitif(CorrectionCandidate& c);
bool MetsVerbeToInfinitifEnBase(CorrectionCandidate& c);
bool MetsVerbeAuPastTense(CorrectionCandidate& c);
bool MetsVerbeAuPartPassay(CorrectionCandidate& c);
bool MetsVerbePastTenseAuPartPassay(CorrectionCandidate& c);
bool MetsVerbeAuPartPresent(CorrectionCandidate& c);
inline constexpr auto& MetsVerbeBaseAuGerondif = MetsVerbeAuPartPresent;
bool MetsVerbeToInfinitifAuPartPresent(CorrectionCandidate& c);
bool MetsToHaveVerbePartPassayAuGerondif(CorrectionCandidate& c);
bool MetsVerbePasBaseAmbiguAvecBaseEnBase(CorrectionCandidate& c);    // "found" gives "find"
bool MetsVerbeAuPresent(CorrectionCandidate& c);                      // agreeing with its subject
bool MetsVerbeAuPresentSelonPronomPersoPrec(CorrectionCandidate& c);  // agreeing with the node labelled "subject"

// ---- A missing object before a verb ----

bool AjouteItEtMetsVerbeAuPartPres(CorrectionCandidate& c);
bool AjouteItEtMetsVerbeAuToInf(CorrectionCandidate& c);
bool AjouteItEtMetsVerbeEnBase(CorrectionCandidate& c);
bool AjoutePronomPersoObjetEtMetsVerbeAuToInf(CorrectionCandidate& c);
bool AjoutePronomPersoObjetEtMetsVerbeEnBase(CorrectionCandidate& c);
// The finite form of be for a subject, which may be null: "am not", "weren't", "is".
Vue DonneFormeDeBe(const NoeudEN* sujet, bool passe, bool negatif = false);

// ---- Be and have in place of do ----

bool ConjugueBe(CorrectionCandidate& c);  // on "don't (really) be": the span runs from do to be
bool ConjugueBeAuPastTenseSelonPronomPersoPrec(CorrectionCandidate& c);
bool ConjugueBeAuPresentSelonPronomPersoPrec(CorrectionCandidate& c);
bool ConjugueBeSelonDoPrecAvecSujetInversay(CorrectionCandidate& c);  // "Does he be" gives "Is he"
bool ConjugueHaveSelonDo(CorrectionCandidate& c);
bool ConjugueHaveSelonDoPrecAvecSujetInversay(CorrectionCandidate& c);

// ---- Number and pronouns ----

bool MetsMotAuPlur(CorrectionCandidate& c);
bool MetsMotAuSing(CorrectionCandidate& c);
bool MetsNomsPlurRepetaysAuSing(CorrectionCandidate& c);  // "days by days" gives "day by day"
bool MetsThisOuThese(CorrectionCandidate& c);
bool TransformeThisNomSingEnTheseNomPlur(CorrectionCandidate& c);
bool MetsPronomPersoObjetPourDetOuPronomPossessif(CorrectionCandidate& c);
bool RemplaceParTheir(CorrectionCandidate& c);  // for "there", weighted by how clearly a noun follows

// ---- Case: the first letter or the whole of the first word ----

bool MajusculisePremiereLettre(CorrectionCandidate& c);
bool MinusculisePremiereLettre(CorrectionCandidate& c);
bool Minusculise(CorrectionCandidate& c);

}  // namespace parlix
