// What a condition declares that it implies must hold at every node where the condition does, or the rules that use it
// would miss what it finds.
#include <gtest/gtest.h>

#include "databuild/rules/pattern.h"
#include "settings/settings.h"
#include "support/annotated_sentence.h"
#include "support/checker.h"

namespace parlix {
namespace {

// Each sentence holds a node that passes the condition.
constexpr struct {
  // Looked up twice by the test, once for the condition and once for the implication declared for
  // it, so it must be spelled as registered. A name may come back with another sentence to reach
  // another form: JourDeLaSemaine is tried on "Tuesday", "Fridays" and "Tues.".
  const char* condition;
  // Words with their tags, and where the condition needs them a chunk or the number of the
  // governing word with the relation. An underscore stands for a space inside one node, and a
  // leading plus sign is not part of the word.
  const char* phrase;
  // The word as the node holds it, not as the line above spells it: "5_p.m/CD" is found as "5
  // p.m", and "+?!/." as "?!". Case counts too, since several conditions turn on it, as with
  // "Iphone" or "21St".
  const char* mot;
} kCas[] = {
    {"To", "I/PRP want/VBP to/TO go/VB", "to"},
    {"Heure", "we/PRP met/VBD at/IN 10:30/CD", "10:30"},
    {"AmOuPmSansPointFinalDansHeure", "we/PRP met/VBD at/IN 5_p.m/CD", "5 p.m"},
    {"OrdinalEnChiffres", "the/DT 21st/JJ century/NN", "21st"},
    {"OrdinalEnChiffresAvecCasseMelangee", "the/DT 21St/JJ century/NN", "21St"},
    {"CodeMonetaire", "it/PRP costs/VBZ 50/CD USD/NNP", "USD"},
    {"AnneeEnChiffresEntre1001Et2100", "in/IN 1984/CD", "1984"},
    {"AnneeAVenir", "in/IN 2999/CD", "2999"},
    {"JourEntre1Et31", "on/IN 12/CD March/NNP", "12"},
    {"CardinalArabeInferieurA10CommencantParZero", "on/IN March/NNP 05/CD", "05"},
    {"ChiffresCollaysAuMot", "at/IN 3pm/CD", "3pm"},
    {"ChiffresAvecLettreO", "in/IN 2o19/CD", "2o19"},
    {"NombreOrdinalEnChiffresMalOrthographie", "the/DT 21th/JJ century/NN", "21th"},
    {"NombreOrdinalEnChiffresAvecUnCarSpecialAvantLeSuffixe", "the/DT 21-st/JJ century/NN", "21-st"},
    {"OrdinalAvecLettresInversees", "the/DT 1ts/JJ day/NN", "1ts"},
    {"LettreMajuscule", "the/DT U/NNP S/NNP A/NNP", "U"},
    {"LettreMajusculeDebutAbreviationTroisLettres", "the/DT U/NNP S/NNP A/NNP", "U"},
    {"PonctMultiple", "really/RB +?!/.", "?!"},
    {"EtcAvecVirguleManquante", "cats/NNS dogs/NNS etc./FW and/CC more/JJR", "etc."},
    {"EtcAvecVirguleManquanteDevant", "cats/NNS dogs/NNS etc./FW", "etc."},
    {"SuffixeOrdinalAvecBlanc", "the/DT 21_st/JJ century/NN", "21 st"},
    {"NombreEnChiffresDifferentDeNombreEnLettresNonSuiviDeSymboleMonetaire", "five/CD (/( 6/CD )/) cats/NNS", "6"},
    {"PointFinalDePhraseInterrogative", "why/WRB did/VBD you/PRP go/VB +././.", "."},
    {"VirguleEntrePropositionsIndependantes",
     "we/PRP/2:nsubj walked/VBD home/RB/2:advmod +,/,/2:punct we/PRP/6:nsubj ate/VBD/2:ccomp soup/NN/6:dobj", ","},
    {"PonctFinaleAvecDeuxSignesDiff", "really/RB +.?/.", ".?"},
    {"Identificateur", "see/VB form/NN XK-42B/NN", "XK-42B"},
    {"MotAvecDeuxLettresInitMaj", "the/DT THursday/NNP meeting/NN", "THursday"},
    {"IPhoneAvecMauvaiseCasse", "an/DT Iphone/NN case/NN", "Iphone"},
    {"IPhoneAvecMauvaiseCasse", "two/CD ipods/NNS", "ipods"},
    {"JourDeLaSemaine", "on/IN Tuesday/NNP we/PRP left/VBD", "Tuesday"},
    {"JourDeLaSemaine", "open/JJ on/IN Fridays/NNPS", "Fridays"},
    {"JourDeLaSemaine", "on/IN Tues./NNP we/PRP left/VBD", "Tues."},
    {"WhichApresNomPropreEnFinDePhrase", "we/PRP visited/VBD Paris/NNP which/WDT is/VBZ big/JJ +././.", "which"},
    {"MotCommencantParOAposMauvaiseCasse", "Mr/NNP o'Neil/NNP left/VBD", "o'Neil"},
    {"MotCommencantParOAposMauvaiseCasse", "we/PRP met/VBD O'neil/NNP", "O'neil"},
    {"ComposeAvecRime", "a/DT chit/NN chat/NN", "chit"},
    {"ComposeAvecRimeEn3Parties", "a/DT bric/NN a/DT brac/NN", "bric"},
    {"GuilOuvrant", "he/PRP said/VBD “/`` +go/VB +”/''", "“"},
    {"CardinalOuOrdinalA1ChiffreAEcrireEnLettres", "I/PRP have/VBP 3/CD cats/NNS", "3"},
    {"DernierMotPropositionParticipialeEnDebutPhraseNonSuiviDeVirg",
     "Having/VBG eaten/VBN/1:xcomp lunch/NN/2:dobj we/PRP/5:nsubj left/VBD", "lunch"},
    {"MotVarSemantique", "it/PRP was/VBD an/DT Arctic/JJ day/NN in/IN July/NNP", "Arctic"},
    {"MotDevantEtreEnMajuscules", "the/DT Ceo/NN left/VBD", "Ceo"},
    {"MotDevantEtreCasseMelangee", "she/PRP earned/VBD a/DT Phd/NN", "Phd"},
    {"DernierMotSyntagmeAdverbialEnDebutPhraseNonSuiviDeVirg",
     "When/WRB/4:advmod the/DT/3:det guests/NNS/4:nsubj arrived/VBD/6:advcl we/PRP/6:nsubj ate/VBD +././6:punct",
     "arrived"},
    {"FinApostropheEnDebutDePhrase", "Anna/NNP are/VBP you/PRP ready/JJ +?/.", "Anna"},
    {"FinApostropheEnDebutDePhrase", "Dear/JJ John/NNP are/VBP you/PRP ready/JJ +?/.", "John"},
    {"FinApostropheEnDebutDePhrase", "Mum/NN are/VBP you/PRP ready/JJ +?/.", "Mum"},
    {"GentilayEnMinusculesDevantEtreMajusculisay", "she/PRP speaks/VBZ french/JJ well/RB", "french"},
    {"PronomReflechi", "he/PRP hurt/VBD himself/PRP +././.", "himself"},
    {"PrefixeSepareDeSonMot", "an/DT anti/JJ war/NN song/NN", "anti"},
    {"PrefixeAvecTDU", "an/DT anti-/JJ war/NN song/NN", "anti-"},
    {"PrefixeAvecTDUSuiviDUneEspace", "an/DT anti-/JJ war/NN song/NN", "anti-"},
    {"MotInconnuCasseMelangeeADisjoindre", "we/PRP flew/VBD to/TO NewYork/NNP", "NewYork"},
    {"NomRepeteParAcronyme", "use/VB the/DT ATM/NNP machine/NN", "machine"},
    {"UKPasSuiviDeNomNiTDU", "we/PRP live/VBP in/IN the/DT UK/NNP +././.", "UK"},
    {"USAPasSuiviDeNomNiTDU", "we/PRP live/VBP in/IN the/DT US/NNP +././.", "US"},
    {"EUPasSuiviDeNomNiTDU", "they/PRP left/VBD the/DT EU/NNP +././.", "EU"},
    {"UKPasSuiviDeNomNiTDUDebutPhrase", "UK/NNP is/VBZ rainy/JJ +././.", "UK"},
    {"GuilFermantEtPonctDansMauvaisOrdre", "he/PRP said/VBD “/`` +Stop/VB +now/RB +”/'' +,/, and/CC left/VBD", "”"},
    {"MultiplicateurIncoherent", "it/PRP cost/VBD $/$ +5k/CD (/( five/CD million/CD dollars/NNS +)/)", "5k"},
    {"TraitUnionCollay", "a/DT well/RB +-/: +known/JJ fact/NN", "-"},
    {"DebutApostropheEnFinDePhrase", "I/PRP/2:nsubj love/VBP you/PRP/2:dobj John/NNP +././.", "John"},
    {"MultiMotCommenceParGraphieAGauche", "we/PRP stood/VBD in/IN in_front_of/IN the/DT house/NN", "in front of"},
    {"MultiMotCommenceParGraphieDesDeuxNoeudsAGauche", "we/PRP stood/VBD in/IN front/NN in_front_of/IN the/DT house/NN",
     "in front of"},
    {"MultiMotTermineParGraphieADroite", "we/PRP stood/VBD in_front_of/IN of/IN the/DT house/NN", "in front of"},
    {"MultiMotTermineParGraphieDesDeuxNoeudsADroite", "we/PRP stood/VBD in_front_of/IN front/NN of/IN the/DT house/NN",
     "in front of"},
    {"HoweverOuMoreoverDansRunOnSentence",
     "we/PRP/2:nsubj walked/VBD home/RB/2:advmod +,/,/2:punct however/RB/7:advmod we/PRP/7:nsubj ate/VBD/2:ccomp "
     "soup/NN/7:dobj",
     "however"},
    {"DetPouvantEtreDoublonASupprimer", "I/PRP bought/VBD the/DT a/DT car/NN", "the"},
    {"DetPouvantEtreDoublonASupprimer", "She/PRP lost/VBD My/PRP$ the/DT keys/NNS", "My"},
    {"DernierMotIncisePasSujetIt", "she/PRP/2:nsubj said/VBD “/`` +Stop/VB/2:ccomp now/RB +././. +”/''", "said"},
};

// Works in two directions. Each case first shows that its condition can hold, then compares
// condition and implication over the whole sentence; the last loop starts from the declared
// implications and looks for their conditions.
TEST(ImplicationsDesConditions, TiennentPartoutOuLaConditionTient) {
  // The commas around "etc." are asked for only under these settings.
  const ReglageTemporaire serielle(Cle::VirgSerielle, VirguleSerielle::Toujours);
  // Both settings are named locals so that they last through the loops; an unnamed temporary would
  // be gone at the end of its own statement, before any condition ran.
  const ReglageTemporaire apresEtc(Cle::VirgApresEtc, 1);
  RegistreFonctionsRegles registre;
  // Must come before the lookups below, which find conditions and implications by name.
  registre.Remplis();
  // Holds only the address of the registry, which is declared first and so outlives it.
  const databuild::RuleNames noms{.registry = &registre};
  for (const auto& [nom, ligne, mot] : kCas) {
    const FonctionCondition condition = registre.Cherche(GenreRappel::Condition, nom).condition;
    // Fatal, unlike the checks further down: an empty condition cannot be called, so a wrong name
    // ends the test here and the cases after it are not tried.
    ASSERT_TRUE(condition) << nom;
    // A case is of use only for a condition that declares an implication; without its text there
    // would be nothing to parse or to compare.
    ASSERT_FALSE(registre.DonneImplication(nom).empty()) << nom;
    databuild::Scanner lecteur(registre.DonneImplication(nom));
    // The implication is written as the test of a node and goes through the rule parser, with the
    // registry at hand for names.
    const TestNoeud implication = databuild::ParseTests(lecteur, noms);
    const PhraseAnnotee phrase(ligne);
    // Keeps the loop below from passing for nothing: if the condition held at no node, every
    // comparison there would be true whatever the implication said.
    EXPECT_TRUE(condition(phrase[mot])) << nom << ": " << ligne;
    // Goes over the neighbours as well as the named word, because the condition may hold at them
    // too, and the implication must then accept them.
    for (const NoeudEN* noeud : phrase.hypothese().DonneNoeuds()) {
      // Fails only where the condition holds and the implication refuses the node. The reverse is
      // allowed: for "10:30" in "we met at 10:30", an implication that also accepted "met" would
      // pass, since it may be wider than its condition but not narrower.
      EXPECT_TRUE(!condition(noeud) || implication.Accepte(noeud)) << nom << ": " << VersUtf8(noeud->DonneMot());
    }
  }
  // Covers every declared implication, even those with no case in the table, so one declared under
  // a name that has no condition is caught here.
  for (const std::string_view nom : registre.DonneConditionsAvecImplication()) {
    EXPECT_TRUE(registre.Cherche(GenreRappel::Condition, nom).condition) << nom;
  }
}

}  // namespace
}  // namespace parlix
