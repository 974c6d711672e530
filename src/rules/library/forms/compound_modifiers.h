// Words that modify a noun together and take a hyphen: "a well-known author", "a three-year-old child".
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

// The language model likes the node with the next word better than the next word with the one after it, and better
// than the node with that one: "high school student" asks for "high-school".
bool ModeleDeLangueDemandeTDU(const NoeudEN* n);
bool ModeleDeLangueAccepteLeTraitDUnion(const NoeudEN* n);

// The word, a hyphen and the next word are a dictionary word: "well" before "known".
bool PouvantEtreComposeAvecMotSuivant(const NoeudEN* n);
// The same, and the dictionary gives the compound as an adjective that it does not also write open.
bool ComposayAdjectifAvecMotSuivant(const NoeudEN* n);
// The word and the next one are a compound of their own, open or closed: "time zone", "life span".
bool LocutionAvecLeSuivant(const NoeudEN* n);
bool NomAvecTraitUnionALaPlaceDeVerbeADisjoindre(const NoeudEN* n);  // "to set-up"

// Word classes before a noun, each asking the model last: "a high quality product".
bool AdjConnuSuiviDeNomDevantEtreSuiviDUnTDU(const NoeudEN* n);
bool AdjConnuSuiviDeParticipeDevantEtreSuiviDUnTDU(const NoeudEN* n);
bool ParticipeOuGerondifSuiviDeNomDevantEtreSuiviDUnTDU(const NoeudEN* n);
bool NomSuiviDeNomDevantEtreSuiviDUnTDU(const NoeudEN* n);
// The word and the one after next make a compound across a word between them.
bool MotCandidatPourSoudure(const NoeudEN* n);
bool MotAvecUneEspaceDansGroupeNominal(const NoeudEN* n);
bool AdjTerminantEnEdDeriveDUnNom(const NoeudEN* n);  // "blue-eyed", "long-legged"
bool PartiePossibleAdjectifComposay(const NoeudEN* n);
bool PasFullBodyScanner(const NoeudEN* n);
bool SubstanceChimique(const NoeudEN* n);
bool ComposayChimique(const NoeudEN* n);
bool PointCardinalComposay(const NoeudEN* n);
bool MotSuiviDeElect(const NoeudEN* n);
bool MotCommencantParGrand(const NoeudEN* n);
bool AgoOuRun(const NoeudEN* n);
bool NomGuide(const NoeudEN* n);

// Nouns that are no abbreviation, symbol or title, and not "percent".
bool NomNonAbregeaySaufPercent(const NoeudEN* n);
bool NomNonAbregeaySaufPercentDansGroupeNominal(const NoeudEN* n);
bool NomNonAbregeaySaufPercentEtCenturyDansGroupeNominal(const NoeudEN* n);
bool NomNonAbregeayPluriel(const NoeudEN* n);
bool NomSaufPastDansGroupeNominal(const NoeudEN* n);
bool NomNonAmbiguAdj(const NoeudEN* n);
bool NomNonAmbiguAdjEnDebutDePhrase(const NoeudEN* n);
bool NomNonAmbiguAdjDansGroupeNominal(const NoeudEN* n);
bool NomNonAmbiguAdjDansGroupeNominalEnDebutDePhrase(const NoeudEN* n);
bool NomEnDebutDePhrase(const NoeudEN* n);
bool NomOuPonct(const NoeudEN* n);
bool NomSingOuAdjSaufLight(const NoeudEN* n);

bool AdjOuAndOuOrOuVirgule(const NoeudEN* n);
bool DetOuPronomPossessifAmbigu(const NoeudEN* n);
bool PronomPossessifAmbiguDetPoss(const NoeudEN* n);  // "her", which may be a determiner
bool PrepOuVerbeOuAdjOuDet(const NoeudEN* n);
bool PasSuiviDeVerbe(const NoeudEN* n);
bool NonPrecedayDeAndA(const NoeudEN* n);
bool VerbeBaseAmbiguNom(const NoeudEN* n);
bool VerbeSansSujetAmbiguNom(const NoeudEN* n);

}  // namespace parlix
