// One word or two: "a lot" for "alot", "every day" for the adverb "everyday", "maybe" and "may be", "cannot",
// "3 pm", "a while", "some time", ordinal suffixes cut off by a space, abbreviations spelt out letter by letter.
#pragma once

#include "rules/engine/message.h"
#include "sentence/node.h"

namespace parlix {

bool ABlancADroite(const NoeudEN* n);
bool EnDebutDePhraseAvecUnAutreComparatif(const NoeudEN* n);
bool KPoint(const NoeudEN* n);
bool KPointNonSuiviDUneMajusculeNiEnFinDePhrase(const NoeudEN* n);
bool KPointSuiviDUneMajusculeOuEnFinDePhrase(const NoeudEN* n);
bool MotInconnuCasseMelangeeADisjoindre(const NoeudEN* n);  // "NewYork"
bool MotPrecedayDeTraitUnionASouder(const NoeudEN* n);
bool MotSuiviDeTraitUnionASouder(const NoeudEN* n);  // "over" of "over-due"
// The word, joined with the one after the hyphen that follows it, is a pronoun or a preposition of the dictionary, and
// no noun, adjective or verb: "with-out", "every-one".
bool SoudayEnMotGrammatical(const NoeudEN* n);
bool MotTerminantEnO(const NoeudEN* n);
bool NomPouvantEtreComposeAvecProof(const NoeudEN* n);  // "water" before "proof"
bool NomPouvantEtreComposeAvecWise(const NoeudEN* n);   // "clock" before "wise"
bool PasVerbeParticipe(const NoeudEN* n);
bool VerbeHold(const NoeudEN* n);
bool VerbeList(const NoeudEN* n);
bool ASouderAvecLeMotSuivant(const NoeudEN* n);
bool DansContexteDeAwhile(const NoeudEN* n);
bool LettreMajuscule(const NoeudEN* n);
bool LettreMajusculeDebutAbreviationDeuxLettres(const NoeudEN* n);
bool LettreMajusculeDebutAbreviationTroisLettres(const NoeudEN* n);
bool LettreMajusculeDebutAbreviationQuatreLettres(const NoeudEN* n);
bool LettreMajusculeSuivieDePointOuDeS(const NoeudEN* n);
bool PasEnDebutDeQuestion(const NoeudEN* n);
bool PasPrecedayDeDayNiDeFrom(const NoeudEN* n);
bool PasPrecedayDeIn(const NoeudEN* n);
bool PasSuiviDeOnly(const NoeudEN* n);
bool PasToInfinitive(const NoeudEN* n);
bool PeutEtreSuffixayDeNAposT(const NoeudEN* n);  // "could" of "could n't"
bool NegationContracteeCoupee(const NoeudEN* n);  // "wasn" of "wasn t"
bool SuffixeOrdinalAvecBlanc(const NoeudEN* n);   // "21 st"
bool ChiffresCollaysAuMot(const NoeudEN* n);      // "3pm"
bool NonSuiviDUneMajusculeNiEnFinDePhrase(const NoeudEN* n);
bool SuiviDUneMajusculeOuEnFinDePhrase(const NoeudEN* n);

bool FusionneLesNoeuds(CorrectionCandidate& c);
bool SoudeLesNoeuds(CorrectionCandidate& c);
bool FusionneEnMotCommun(CorrectionCandidate& c);      // "every body" => "everybody", not a name
bool SoudeNegationContractee(CorrectionCandidate& c);  // "wasn t" => "wasn't"
bool SupprimeBlancsInternes(CorrectionCandidate& c);
bool InsereEspaceDevantMajNonInitiale(CorrectionCandidate& c);  // "NewYork" gives "New York"
bool RemplaceTDUParEspace(CorrectionCandidate& c);              // "real-estate" gives "real estate"
bool SepareChiffresDuMot(CorrectionCandidate& c);               // "3pm" gives "3 pm"

Message MsgAMPMOneWord(const CorrectionCandidate& c);
Message MsgAbrevOneWord(const CorrectionCandidate& c);
Message MsgAlerteAnyMore(const CorrectionCandidate& c);
Message MsgAlerteConfusionEveryDay(const CorrectionCandidate& c);
Message MsgConfusionAvecFusion(const CorrectionCandidate& c);
Message MsgMotsComposes(const CorrectionCandidate& c);
Message MsgContientEspace(const CorrectionCandidate& c);
Message MsgContractionUnSeulMot(const CorrectionCandidate& c);
Message MsgSomeTimePasSometime(const CorrectionCandidate& c);

}  // namespace parlix
