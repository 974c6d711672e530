// What the actions of the grammar rules write on a span, and where they give up, by their registered names.
#include <gtest/gtest.h>

#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "support/annotated_sentence.h"

namespace parlix {
namespace {

// Runs the registered actions and message functions of the grammar rules on hand-tagged sentences
// and compares what they produce. Verifie fills a registry, looks up the action of each row by
// name, sets a candidate on the first and last nodes of the span and calls the action on it. The
// tests that look at a weight or a message rather than a replacement repeat that lookup
// themselves. In both paths Remplis comes before Cherche, and the annotated sentence stays alive
// while its nodes are in use.
struct Cas {
  const char* action;
  const char* phrase;
  int premier;  // from 0
  // Inclusive: 0 and 3 on "Me and my sister went" cover the four words up to "sister". A span of
  // one word has the same index twice.
  int dernier;
  const char* attendu;  // null when the action gives up
};

// The assertions that end the function early skip the remaining rows of the table, while the
// EXPECT checks let the next rows run.
void Verifie(std::initializer_list<Cas> cas) {
  RegistreFonctionsRegles registre;
  registre.Remplis();
  for (const Cas& c : cas) {
    const FonctionAction action = registre.Cherche(GenreRappel::Action, c.action).action;
    // An empty action cannot be called, so the table stops here and the output names the action.
    ASSERT_TRUE(action) << c.action;
    // The sentence and the candidate are rebuilt for each row, so that nothing an action writes
    // can reach the next one.
    const PhraseAnnotee phrase(c.phrase);
    CorrectionCandidate candidat;
    candidat.premier = phrase[c.premier];
    candidat.dernier = phrase[c.dernier];
    ASSERT_TRUE(candidat.premier && candidat.dernier) << c.phrase;
    const bool ecrit = action(candidat);
    // On a refusal only the returned value counts; the replacement is printed but not compared.
    // The continue also keeps a null expected text away from the string comparison below.
    if (!c.attendu) {
      EXPECT_FALSE(ecrit) << c.action << " on " << c.phrase << " wrote " << VersUtf8(candidat.remplacement);
      continue;
    }
    // Not fatal, so the text is still compared when the action returns false, and the output shows
    // both failures.
    EXPECT_TRUE(ecrit) << c.action << " on " << c.phrase;
    EXPECT_EQ(VersUtf8(candidat.remplacement), c.attendu) << c.action << " on " << c.phrase;
  }
}

// Cutting "n't" off is not enough: "won't" would leave "wo" and "can't" would leave "ca". "Ain't"
// has no form of its own to go back to, so the subject chooses between "am", "is" and "are", and
// without a subject the action gives up. The last two rows hold the case of the word replaced, in
// full capitals or with a capital first letter.
TEST(ActionsDeGrammaire, EnleventLaNegationSansCouperLeMot) {
  Verifie({
      {"EnleveLaNegation", "I/PRP won't/MD hardly/RB notice/VB", 1, 1, "will"},
      {"EnleveLaNegation", "We/PRP shan't/MD hardly/RB notice/VB", 1, 1, "shall"},
      {"EnleveLaNegation", "I/PRP can't/MD hardly/RB see/VB", 1, 1, "can"},
      {"EnleveLaNegation", "Cannot/MD hardly/RB see/VB", 0, 0, "Can"},
      {"EnleveLaNegation", "She/PRP doesn't/VBZ barely/RB eat/VB", 1, 1, "does"},
      {"EnleveLaNegation", "We/PRP ain't/VBP hardly/RB started/VBN", 1, 1, "are"},
      {"EnleveLaNegation", "I/PRP ain't/VBP hardly/RB started/VBN", 1, 1, "am"},
      {"EnleveLaNegation", "He/PRP ain't/VBZ hardly/RB started/VBN", 1, 1, "is"},
      {"EnleveLaNegation", "Ain't/VBZ hardly/RB started/VBN", 0, 0, nullptr},
      {"EnleveLaNegation", "I/PRP can/MD hardly/RB see/VB", 1, 1, nullptr},
      {"RemplaceNoParAny", "I/PRP don't/VBP know/VB NOTHING/NN", 3, 3, "ANYTHING"},
      {"RemplaceNoParAny", "Nobody/NN", 0, 0, "Anybody"},
  });
}

// The modal goes and the words between it and the verb stay: "will never go" after "he" gives
// "never goes". A negation brings in "do" or "does" and leaves the verb bare, as in "doesn't go",
// except with "be", which carries it alone: "is not", "am not".
TEST(ActionsDeGrammaire, MettentLeFuturAuPresentAvecSesMots) {
  Verifie({
      {"PasseVerbeDuFuturAuPresent", "if/IN he/PRP will/MD never/RB go/VB", 2, 4, "never goes"},
      {"PasseVerbeDuFuturAuPresent", "if/IN he/PRP will/MD go/VB", 2, 3, "goes"},
      {"PasseVerbeDuFuturAuPresent", "if/IN she/PRP won't/MD go/VB", 2, 3, "doesn't go"},
      {"PasseVerbeDuFuturAuPresent", "if/IN they/PRP will/MD not/RB go/VB", 2, 4, "do not go"},
      {"PasseVerbeDuFuturAuPresent", "if/IN he/PRP will/MD not/RB be/VB", 2, 4, "is not"},
      {"PasseVerbeDuFuturAuPresent", "if/IN I/PRP won't/MD be/VB", 2, 3, "am not"},
      {"PasseVerbeDuFuturAuPresent", "if/IN we/PRP will/MD be/VB", 2, 3, "are"},
      // No verb in the span: nothing is written, whatever follows it.
      {"PasseVerbeDuFuturAuPresent", "if/IN he/PRP will/MD never/RB go/VB", 2, 3, nullptr},
  });
}

// The main clause chooses the form: "would buy" asks for "were", "would have seen" for "had been",
// and "didn't see" has no conditional, so nothing is written. A negation on the verb is kept,
// "wasn't" giving "weren't", and "is" is refused even before "would".
TEST(ActionsDeGrammaire, ProposentWereSeulementSurWas) {
  Verifie({
      {"RemplaceParWereOuHadBeen", "If/IN I/PRP was/VBD rich/JJ ,/, I/PRP would/MD buy/VB it/PRP", 2, 2, "were"},
      {"RemplaceParWereOuHadBeen", "If/IN I/PRP wasn't/VBD rich/JJ ,/, I/PRP would/MD stay/VB", 2, 2, "weren't"},
      {"RemplaceParWereOuHadBeen", "If/IN I/PRP was/VBD there/RB ,/, I/PRP would/MD have/VB seen/VBN it/PRP", 2, 2,
       "had been"},
      {"RemplaceParWereOuHadBeen", "If/IN I/PRP was/VBD there/RB ,/, I/PRP didn't/VBD see/VB it/PRP", 2, 2, nullptr},
      {"RemplaceParWereOuHadBeen", "If/IN it/PRP is/VBZ late/JJ ,/, I/PRP would/MD stay/VB", 2, 2, nullptr},
  });
}

// An unreal past weighs more than an unreal present: "had been" must outbid both "was" and "were".
TEST(ActionsDeGrammaire, PesentLeSubjonctifSelonLePasse) {
  // The lookup is done by hand because Verifie compares the replacement and never looks at the
  // weight.
  RegistreFonctionsRegles registre;
  registre.Remplis();
  const FonctionAction action = registre.Cherche(GenreRappel::Action, "RemplaceParWereOuHadBeen").action;
  ASSERT_TRUE(action);
  const struct {
    const char* phrase;
    double poids;
  } cas[] = {
      {"If/IN I/PRP was/VBD rich/JJ ,/, I/PRP would/MD buy/VB it/PRP", 5.0},
      {"If/IN I/PRP was/VBD there/RB ,/, I/PRP would/MD have/VB seen/VBN it/PRP", 9.0},
      {"If/IN I/PRP was/VBD there/RB today/NN ,/, I/PRP would/MD have/VB seen/VBN it/PRP", 5.0},
  };
  // The last two sentences differ only by "today" before the comma, and that word brings the
  // weight from 9.0 down to 5.0, the same as for "would buy".
  for (const auto& [ligne, poids] : cas) {
    const PhraseAnnotee phrase(ligne);
    CorrectionCandidate candidat;
    // Node 2 is "was" in all three sentences; a new row has to keep it there.
    candidat.premier = candidat.dernier = phrase[2];
    ASSERT_TRUE(action(candidat)) << ligne;
    // An exact comparison works because 5.0 and 9.0 have exact binary forms; a weight that came
    // out of rounded arithmetic would need a tolerance.
    EXPECT_EQ(candidat.poids, poids) << ligne;
  }
}

// The whole subject has to be in the span, since the pronoun moves to its end: "Me and John"
// becomes "John and I", and "Me" alone has nothing to move behind. In "him to go" the pronoun
// takes its subject form and "to" disappears, which leaves "he go".
TEST(ActionsDeGrammaire, RebatissentLesPronomsEtLesNombres) {
  Verifie({
      {"RemplaceIParMeEtPlaceLeALaFinDuSujet", "Me/PRP and/CC my/PRP$ sister/NN went/VBD", 0, 3, "my sister and I"},
      {"RemplaceIParMeEtPlaceLeALaFinDuSujet", "Me/PRP and/CC John/NNP went/VBD", 0, 2, "John and I"},
      {"RemplaceIParMeEtPlaceLeALaFinDuSujet", "Me/PRP went/VBD", 0, 0, nullptr},
      {"RemplaceParPronomPossessif", "It/PRP is/VBZ my/PRP$", 2, 2, "mine"},
      {"RemplaceParPronomPossessif", "It/PRP is/VBZ our/PRP$", 2, 2, "ours"},
      {"RemplaceParPronomPossessif", "It/PRP is/VBZ their/PRP$", 2, 2, "theirs"},
      {"MetsOrdinalEnCardinal", "I/PRP have/VBP 21st/JJ brothers/NNS", 2, 2, "21"},
      {"RemplaceParClauseAuSubjonctif", "I/PRP suggest/VBP him/PRP to/TO go/VB", 2, 4, "he go"},
      // The clause has no marked verb: nothing to rebuild.
      {"RemplaceClauseParVerbeIntroduitParTo", "I/PRP want/VBP that/IN he/PRP comes/VBZ", 2, 4, nullptr},
      {"RepareLaConstructionAvecMight", "It/PRP might/MD be/VB that/IN he/PRP goes/VBZ", 0, 5, nullptr},
  });
}

TEST(MessagesDeGrammaire, MontrentLObjetIndirectJusquAuBoutDuGroupe) {
  RegistreFonctionsRegles registre;
  registre.Remplis();
  const FonctionMessage message = registre.Cherche(GenreRappel::Message, "MsgConfusionTellSayObjetIndirect").message;
  ASSERT_TRUE(message);
  const struct {
    const char* phrase;
    const char* objet;
  } cas[] = {
      {"He/PRP said/VBD John/NNP the/DT truth/NN ./.", "\vGJohn\vg"},
      {"He/PRP said/VBD him/PRP the/DT truth/NN ./.", "\vGhim\vg"},
      {"He/PRP said/VBD to/TO him/PRP", "\vGhim\vg"},
      {"He/PRP said/VBD the/DT old/JJ man/NN the/DT truth/NN", "\vGthe old man\vg"},
  };
  for (const auto& [ligne, objet] : cas) {
    const PhraseAnnotee phrase(ligne);
    CorrectionCandidate candidat;
    // The candidate covers "said" alone, so the function has to find the indirect object in the
    // rest of the sentence, past "to" when there is one.
    candidat.premier = candidat.dernier = phrase[1];
    const std::string texte = VersUtf8(message(candidat).texte);
    // Only the object is looked for, so the rest of the wording may change. The markers on both
    // sides are part of the search: "the old man" cut short, or run on into "the truth", would not
    // be found.
    EXPECT_NE(texte.find(objet), std::string::npos) << ligne << ": " << texte;
  }
}

// The form named is the one the word can be, when the tagger gave it one it cannot: "rung" is no past tense.
TEST(MessagesDeGrammaire, NommentLaFormeQueLeMotPeutEtre) {
  RegistreFonctionsRegles registre;
  registre.Remplis();
  const FonctionMessage message = registre.Cherche(GenreRappel::Message, "MsgVerbeIrregulierAvecFlexionReg").message;
  ASSERT_TRUE(message);
  const struct {
    const char* phrase;
    int verbe;
    const char* remplacement;
    const char* texte;
  } cas[] = {
      {"They/PRP rung/VBD the/DT bell/NN", 1, "rang",
       "\vGRung\vg is the past participle of the irregular verb \vIring\vi. "
       "The context suggests that the past tense \vGrang\vg is required here."},
      {"They/PRP swum/VBN across/IN", 1, "swam",
       "\vGSwum\vg is the past participle of the irregular verb \vIswim\vi. "
       "The context suggests that the past tense \vGswam\vg is required here."},
      {"I/PRP have/VBP went/VBN home/NN", 2, "gone",
       "\vGWent\vg is the past tense of the irregular verb \vIgo\vi. "
       "The context suggests that the past participle \vGgone\vg is required "
       "here."},
  };
  // The tag alone does not decide: "rung" is tagged VBD and "swum" VBN, yet both are named past
  // participles.
  for (const auto& [ligne, verbe, remplacement, texte] : cas) {
    const PhraseAnnotee phrase(ligne);
    CorrectionCandidate candidat;
    candidat.premier = candidat.dernier = phrase[verbe];
    // No action runs here, so the replacement is filled in by hand before the message is asked
    // for.
    candidat.remplacement = DepuisUtf8(remplacement);
    EXPECT_EQ(VersUtf8(message(candidat).texte), texte) << ligne;
  }
}

}  // namespace
}  // namespace parlix
