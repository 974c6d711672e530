// The word-form and compound conditions, actions and messages, by their registered names, on hand-tagged sentences.
#include <gtest/gtest.h>

#include <string>

#include "rules/engine/registry.h"
#include "rules/library/forms/contractions.h"
#include "rules/library/forms/word_families.h"
#include "sentence/candidate.h"
#include "support/annotated_sentence.h"
#include "support/callbacks.h"

namespace parlix {
namespace {

// Each condition is tried on a close pair, one sentence where it holds and one where it must not.
// "1ts" is "1st" with its letters swapped, but "11ts" would give "11st", which is no ordinal.
// VPointFinPhrase and VPointPasFinPhrase share the same two sentences with the roles exchanged, so
// neither can pass by always giving one answer.
TEST(ConditionsDesFormes, DistinguentLesCasVoisins) {
  // A row gives the condition, the word it is asked about, a sentence where it holds and one where
  // it does not. A fifth entry names the word for the second sentence when it differs: "1st" is
  // asked about there, since "22dn" does not occur. A "+" before a token means that no blank
  // separates it from the one before.
  const CasDeCondition cas[] = {
      {"OrdinalAvecLettresInversees", "1ts", "came/VBD 1ts/NNP", "came/VBD 11ts/NNP", "11ts"},
      {"OrdinalAvecLettresInversees", "22dn", "her/PRP$ 22dn/NNP", "her/PRP$ 1st/JJ", "1st"},
      {"ComposeAvecRime", "chit", "a/DT chit/NN chat/NN", "the/DT chit/NN"},
      {"ComposeAvecRime", "Humpty", "Humpty/NNP Dumpty/NNP", "Humpty/NNP Smith/NNP"},
      {"ComposeAvecRimeEn3Parties", "bric", "bric/NN a/DT brac/NN", "bric/NN a/DT"},
      {"MotAmbiguPrefixe", "Semi", "Semi/NNP final/JJ", "a/DT final/JJ", "a"},
      {"MotAmbiguPrefixe", "Anglo", "Anglo/NNP Saxon/NNP", "semi-/NN final/JJ", "semi-"},
      // No superlative in the dictionary says nothing of "most".
      {"AdjAvecFormeSuperlativeEnEstSeulement", "tall", "the/DT most/RBS tall/JJ", "the/DT most/RBS American/JJ",
       "American"},
      {"AdjAvecFormeComparativeEnErSeulement", "big", "more/RBR big/JJ", "more/RBR useful/JJ", "useful"},
      {"NonCoordonneAvecUnAutreAdjectif", "big", "big/JJ ,/, tall/JJ house/NN", "big/JJ and/CC tall/JJ"},
      {"NonCoordonneAvecUnAutreAdjectif", "tall", "big/JJ ,/, tall/JJ house/NN", "tall/JJ ,/, big/JJ and/CC strong/JJ"},
      {"PasDansMoreAndMore", "colder", "less/JJR and/CC colder/JJR", "more/JJR and/CC colder/JJR"},
      {"AdvReal", "real", "was/VBD real/RB good/JJ", "no/DT real/JJ good/JJ"},
      {"AdvReal", "real", "was/VBD real/RB good/JJ", "a/DT real/JJ well/RB +-/: +known/VBN"},
      {"PrefixeSepareDeSonMot", "anti", "anti/JJ government/NN", "anti/JJ Smith/NNP"},
      {"AdvDeriveEnLy", "beautifully", "beautifully/RB +-/: +made/VBN", "early/RB +-/: +morning/NN", "early"},
      {"ChiffresCollaysAuMot", "3pm", "at/IN 3pm/NN", "at/IN 3/CD", "3"},
      {"PeutEtreSuffixayDeNAposT", "could", "could/MD", "would-be/JJ", "would-be"},
      {"LettreMajusculeDebutAbreviationTroisLettres", "U", "in/IN the/DT U/NNP S/NNP A/NNP", "J/NNP U/NNP S/NNP A/NNP"},
      // The hyphen may go between words that the dictionary does not join; "year-old" keeps it.
      {"MotDevantLequelEnleverTDU", "wrong", "was/VBD dead/JJ +-/: +wrong/JJ", "a/DT year/NN +-/: +old/JJ", "old"},
      {"MotApresLequelEnleverTDU", "wrong", "was/VBD wrong/JJ", "a/DT self/NN +-/: +made/VBN", "self"},
      {"TiretEntreDeuxMotsDUnComposay", "\u2013", "an/DT e/NN +\u2013/: +mail/NN",
       "from/IN 1990/CD +\u2013/: +2000/CD"},
      {"MotCandidatPourSoudure", "well", "a/DT well/RB +-/: +known/VBN", "a/DT well/RB +-/: +Known/VBN"},
      {"AdvSuiviDeTraitUnion", "often", "often/RB +-/: +cited/VBN", "very/RB +-/: +good/JJ", "very"},
      {"NomNonAbregeaySaufPercent", "school", "high/JJ school/NN", "ten/CD percent/NN", "percent"},
      {"AdjTerminantEnEdDeriveDUnNom", "eyed", "blue/JJ +-/: +eyed/JJ", "he/PRP sped/VBD", "sped"},
      {"MotInconnuCasseMelangeeADisjoindre", "NewYork", "to/TO NewYork/NNP", "an/DT iPhone/NN", "iPhone"},
      {"NomPouvantEtreComposeAvecProof", "water", "water/NN proof/NN", "idea/NN proof/NN", "idea"},
      {"EnDebutDePhraseAvecUnAutreComparatif", "The", "The/DT bigger/JJR dog/NN", "The/DT big/JJ dog/NN"},
      {"PartyDansPhraseContenantAustralie", "Party", "the/DT Australian/JJ Labour/NNP Party/NNP",
       "the/DT Labour/NNP Party/NNP"},
      {"PasEntreDeuxNP", "v", "it/PRP v/IN Jones/NNP", "Smith/NNP v/IN Jones/NNP"},
      {"OfARemplacerParOr", "of", "two/CD of/IN three/CD", "one/CD of/IN the/DT"},
      {"VPointFinPhrase", "V.", "Smith/NNP V./NNP", "Smith/NNP V./NNP jones/NN"},
      {"VPointPasFinPhrase", "V.", "Smith/NNP V./NNP jones/NN", "Smith/NNP V./NNP"},
  };
  VerifieCasDeConditions(cas);
}

// The pairs show where a replacement changes more than the joint. "three years old" becomes
// "three-year-old", the plural being dropped inside the compound, while "two days trips" becomes
// "two-day-trips", because the last word keeps its ending.
TEST(ActionsDesFormes, EcriventLeRemplacement) {
  // A row gives the action, the sentence, the word where it starts and the text expected. A null
  // pointer means that the action must propose nothing: "setup" has no hyphen to remove, and
  // "iPhone" is not split although it has a capital inside, as "NewYork" has.
  const CasDAction cas[] = {
      {"CorrigeTraitsUnion", "high/JJ school/NN", "high", "high-school"},
      {"CorrigeTraitsUnion", "well/RB +-/: +known/VBN", "well", "well-known"},
      {"CorrigeTraitsUnionEtFlexion", "three/CD years/NNS old/JJ", "three", "three-year-old"},
      {"CorrigeTraitsUnionEtFlexionSaufDernierMot", "two/CD days/NNS trips/NNS", "two", "two-day-trips"},
      {"DisjoinsLeNomEtSupprimeLeTraitUnion", "set-up/NN", "set-up", "set up"},
      {"DisjoinsLeNomEtSupprimeLeTraitUnion", "setup/NN", "setup", nullptr},
      {"SoudeMotSeparayParTDU", "anti-/NN government/NN", "anti-", "antigovernment"},
      {"SoudeMotSeparayParTDU", "anti-/NN qwzx/NN", "anti-", nullptr},
      // The text's own spacing stays: no blank before the comma.
      {"SupprimeMoreEtMetAdjectifsAuComparatif", "more/RBR big/JJ +,/, strong/JJ and/CC tall/JJ", "more",
       "bigger, stronger and taller"},
      {"SupprimeMoreEtMetAdjectifAuComparatif", "more/RBR big/JJ", "more", "bigger"},
      {"SepareChiffresDuMot", "3pm/NN", "3pm", "3 pm"},
      {"CorrigeComposeAvecRime", "chit/NN chat/NN", "chit", "chit-chat"},
      // Closed when the dictionary writes it only so; two words of their own may be meant apart.
      {"CorrigeComposeAvecRime", "zig/NN zag/NN", "zig", "zigzag"},
      {"CorrigeComposeAvecRime", "hodge/NN podge/NN", "hodge", "hodgepodge"},
      {"CorrigeComposeAvecRime", "black/JJ jack/NN", "black", nullptr},
      {"SupprimeEspaceAvantApostrophe", "John/NNP 's/POS", "John", "John's"},
      {"SupprimeEst", "bestest/JJS", "bestest", "best"},
      {"SupprimeR", "worser/JJR", "worser", "worse"},
      {"SupprimeEr", "betterer/JJR", "betterer", "better"},
      {"RemplaceParDoubleComparatifEnEr", "more/RBR and/CC more/RBR big/JJ", "more", "bigger and bigger"},
      {"RemplaceTiretParTDU", "e/NN +\u2013/: +mail/NN", "e", "e-mail"},
      {"InsereEspaceDevantMajNonInitiale", "NewYork/NNP", "NewYork", "New York"},
      {"InsereEspaceDevantMajNonInitiale", "iPhone/NN", "iPhone", nullptr},
      {"RemplaceTDUParEspace", "high/JJ +-/: +school/NN", "high", "high school"},
      {"RemplaceTDUParEspace", "dead/JJ +-/: +wrong/JJ", "dead", nullptr},
      {"ApostropheNoeudFin", "ll/MD", "ll", "\u2019ll"},
  };
  VerifieCasDActions(cas);
}

// The helper that spells a contraction out is checked first, then the message built on it, which
// changes its wording when the helper has nothing to give.
TEST(MsgContraction, NommeLesMotsOuLaContractionSeule) {
  // Both shapes of apostrophe must give the same words. "can't" gives the single word "cannot",
  // and "won't" cannot be had by cutting off its ending. "well" is "we'll" without the apostrophe
  // and must not be taken for it.
  const struct {
    const char16_t* contraction;
    const char16_t* mots;  // empty when the contraction stands for no pair of words
  } cas[] = {
      {u"we'll", u"we will"},    {u"we\u2019ll", u"we will"},
      {u"can't", u"cannot"},     {u"won't", u"will not"},
      {u"isn't", u"is not"},     {u"I'm", u"I am"},
      {u"they're", u"they are"}, {u"ain't", u""},
      {u"y'all", u""},           {u"well", u""},
  };
  for (const auto& [contraction, mots] : cas) {
    // Both sides are turned into UTF-8 so that a failure prints readable text.
    EXPECT_EQ(VersUtf8(DonneFormeNonContractee(contraction)), VersUtf8(mots)) << VersUtf8(contraction);
  }
  const FonctionMessage message = Cherche(GenreRappel::Message, "MsgContraction").message;
  // Only the replacement is filled in, so the message has to be written without any node of a
  // sentence.
  CorrectionCandidate candidat;
  candidat.remplacement = u"ain't";
  // "\v" is a single control character, and the letter after it belongs to the mark: "\vG" opens
  // an emphasis and "\vg" closes it. With no pair of words for "ain't", the sentence names the
  // contraction alone.
  EXPECT_EQ(VersUtf8(message(candidat).texte), "The correct contraction is \vGain't\vg.");
  candidat.remplacement = u"we'll";
  EXPECT_EQ(VersUtf8(message(candidat).texte), "The contraction of \vGwe will\vg is \vGwe'll\vg.");
}

TEST(MessagesDesFormes, RemplissentLeursPlaces) {
  // The whole text is compared, marks and punctuation included. "pp." brings the plural "pages"
  // where "p." brings "page", and no second full stop follows an abbreviation that ends in one.
  // "there are" gets a capital because it opens the sentence.
  const struct {
    const char* message;
    // May hold a control character, as a writer's text could. From "I\vGam" only that character is
    // dropped and the letter stays, which gives "IGam".
    const char16_t* remplacement;
    const char* texte;
  } cas[] = {
      // Every word written out in full, not the first alone.
      {"MsgApostropheSuperflue", u"I am", "The apostrophe is not necessary when you write \vGI am\vg entirely."},
      {"MsgAbrevPage", u"p.", "The proper abbreviation of \vIpage\vi is \vGp.\vg"},
      {"MsgAbrevPage", u"pp.", "The proper abbreviation of \vIpages\vi is \vGpp.\vg"},
      {"MsgThereAreNonContracte", u"there are", "\vGThere are\vg cannot be contracted."},
      // The writer's text never opens an emphasis of its own.
      {"MsgApostropheSuperflue", u"I\vGam", "The apostrophe is not necessary when you write \vGIGam\vg entirely."},
  };
  for (const auto& [nom, remplacement, texte] : cas) {
    const FonctionMessage message = Cherche(GenreRappel::Message, nom).message;
    // Stops at a name that finds no function, since the call below would otherwise be made on an
    // empty one.
    ASSERT_TRUE(message) << nom;
    CorrectionCandidate candidat;
    candidat.remplacement = remplacement;
    EXPECT_EQ(VersUtf8(message(candidat).texte), texte) << nom;
  }
}

// Without a pair of words around the hyphen the message says it plainly.
TEST(MsgSupprimeTraitUnionPasModifieurNiCompound, NommeLaPaireQueLeTraitJoint) {
  const FonctionMessage message = Cherche(GenreRappel::Message, "MsgSupprimeTraitUnionPasModifieurNiCompound").message;
  // The candidates are built on nodes of this sentence, so it has to stay alive until the last
  // message is written.
  const PhraseAnnotee phrase("was/VBD dead/JJ +-/: +wrong/JJ");
  // Here the candidate runs from one word to the other, so the pair can be read from its two ends.
  CorrectionCandidate paire(phrase["dead"], phrase["wrong"], MessageCandidat(), GenreGenerateur::Regles, 0.0, nullptr);
  EXPECT_TRUE(message(paire).texte.Contient(u"\vGdead wrong\vg"));
  // This candidate covers the hyphen alone, so the words must come from the nodes on either side
  // of it. The result has to be the same pair.
  CorrectionCandidate trait(phrase["-"], phrase["-"], MessageCandidat(), GenreGenerateur::Regles, 0.0, nullptr);
  EXPECT_TRUE(message(trait).texte.Contient(u"\vGdead wrong\vg"));
  // A candidate without nodes has no neighbours to look at. The message must test for that and
  // fall back on its general wording.
  EXPECT_TRUE(message(CorrectionCandidate()).texte.Contient(u"the words it joins"));
}

TEST(MsgAMPMOneWord, IgnoreLaCasse) {
  const FonctionMessage message = Cherche(GenreRappel::Message, "MsgAMPMOneWord").message;
  CorrectionCandidate candidat;
  // The lower-case replacement must still bring out "AM" in the message, and the capitals below
  // "PM", so the choice between the two cannot depend on how the writer typed it.
  candidat.remplacement = u"am";
  EXPECT_TRUE(message(candidat).texte.Contient(u"AM"));
  candidat.remplacement = u"PM";
  EXPECT_TRUE(message(candidat).texte.Contient(u"PM"));
}

// The other member of a word's family, found by its ending or in the dictionary's families; a word whose sense has left
// its family's, or whose family has no such member, gives nothing.
TEST(MembreDeFamille, DonneLeMotDeLAutreClasse) {
  // Taking off "ly" is not enough for most of these: "noisily" turns its i back into y, "truly"
  // and "simply" get an e back, and "basically" loses "ally" where "economically" loses only "ly".
  // "Recently" also comes back without its capital.
  const struct {
    const char16_t* mot;
    // Empty when no adjective may be given. "hard" and "near" exist, but "hardly" and "nearly" no
    // longer mean the same thing, and "fly" only happens to end in "ly".
    const char16_t* adjectif;
  } adverbes[] = {
      {u"quietly", u"quiet"}, {u"noisily", u"noisy"}, {u"economically", u"economical"}, {u"basically", u"basic"},
      {u"simply", u"simple"}, {u"truly", u"true"},    {u"Recently", u"recent"},         {u"hardly", u""},
      {u"nearly", u""},       {u"fly", u""}};
  for (const auto& [mot, adjectif] : adverbes)
    EXPECT_EQ(VersUtf8(AdjDeAdvEnLy(mot)), VersUtf8(adjectif)) << VersUtf8(mot);

  // The search goes both ways between nouns and adjectives and between nouns and verbs, so the
  // class to start from is given along with the one wanted. "breath" to "breathe" and "success" to
  // "succeed" show that the ending may change in quite different ways.
  const struct {
    const char16_t* mot;
    Categorie depuis;
    Categorie vers;
    // Empty when the family has no member of that class, as for an adjective from "window". The
    // function must then return nothing rather than the word it was given.
    const char16_t* membre;
  } membres[] = {
      {u"safety", Categorie::Noun, Categorie::Adj, u"safe"},
      {u"difference", Categorie::Noun, Categorie::Adj, u"different"},
      {u"luxury", Categorie::Noun, Categorie::Adj, u"luxurious"},
      {u"danger", Categorie::Noun, Categorie::Adj, u"dangerous"},
      {u"health", Categorie::Noun, Categorie::Adj, u"healthy"},
      {u"important", Categorie::Adj, Categorie::Noun, u"importance"},
      {u"significant", Categorie::Adj, Categorie::Noun, u"significance"},
      {u"window", Categorie::Noun, Categorie::Adj, u""},
      {u"choose", Categorie::Verb, Categorie::Noun, u"choice"},
      {u"improve", Categorie::Verb, Categorie::Noun, u"improvement"},
      {u"breath", Categorie::Noun, Categorie::Verb, u"breathe"},
      {u"success", Categorie::Noun, Categorie::Verb, u"succeed"},
  };
  for (const auto& [mot, depuis, vers, membre] : membres)
    EXPECT_EQ(VersUtf8(MembreDeFamille(mot, depuis, vers)), VersUtf8(membre)) << VersUtf8(mot);
}

}  // namespace
}  // namespace parlix
