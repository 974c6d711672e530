// The messages of the comma rules quote the user's words: they fill each slot once, and keep the user's text from
// reading as markers or markup. The conditions answer false where what they read is missing.
#include <gtest/gtest.h>

#include <string>

#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "support/annotated_sentence.h"
#include "support/callbacks.h"

namespace parlix {
namespace {

TEST(MessagesDesVirgules, CitentLeTexteSansLeRelire) {
  const struct {
    const char* message;
    const char* ligne;
    const char* etiquette;
    const char* mot;
    const char16_t* contient;
  } cas[] = {
      // A "%s" of the user's stays as it is, and the emphasis closes once.
      {"MsgVirguleManquanteApresIntroductoryExpression", "If/IN room/NN %s/NN fills/VBZ we/PRP go/VBP", "intro",
       "fills", u"clause (\vGIf room %s fills\vg) if"},
      {"MsgVirguleManquanteApresExpressionEnDebutPhrase", "However/RB we/PRP stay/VBP", "intro", "However",
       u"expression \vGHowever\vg is"},
      // Angle brackets would open markup; the control character would open a marker.
      {"MsgVirguleManquanteApresIntroductoryExpression", "When/WRB <b>/NN left/VBD we/PRP ate/VBD", "intro", "left",
       u"\vGWhen ‹b› left\vg"},
      {"MsgVirguleManquanteDevantApostrophe", "Thank/VB you/PRP Pa\vul/NNP ./.", "nom", "Pa\vul",
       u"When \vGPaul\vg is used"},
      {"MsgPasVirguleApresDebutPhrase", "Because/IN ,/, it/PRP rained/VBD", "#", "Because", u"\vGbecause\vg is"},
      {"MsgVirguleManquanteEntreMotsRepetays", "yes/UH yes/UH", "rep", "yes", u"an interjection is repeated"},
  };
  for (const auto& [nom, ligne, etiquette, mot, contient] : cas) {
    const PhraseAnnotee phrase(ligne);
    CorrectionCandidate candidat(phrase[mot], phrase[mot], MessageCandidat(), GenreGenerateur::Regles, 0.0, nullptr);
    candidat.AjouteGroupe(DepuisUtf8(etiquette)).push_back(phrase[mot]);
    const Message message = Cherche(GenreRappel::Message, nom).message(candidat);
    EXPECT_TRUE(message.texte.Contient(contient)) << nom << ": " << VersUtf8(message.texte);
    EXPECT_FALSE(message.texte.Contient(u'<')) << nom;
  }
}

// Without the label that they read, the messages fall back on plain wording.
TEST(MessagesDesVirgules, SansGroupeParlentSimplement) {
  for (const char* nom :
       {"MsgVirguleManquanteApresIntroductoryExpression", "MsgVirguleManquanteDevantApostrophe",
        "MsgPasVirguleApresDebutPhrase", "MsgVirguleSerielle", "MsgConjSubNeDoitPasEtrePrecedeeDeVirgule",
        "MsgVirguleManquanteEntreMotsRepetays", "MsgVirguleManquanteApresAbrev", "MsgMotNeDoitPasEtreSuiviDeVirgule",
        "MsgPonctNeDoitPasEtrePrecedeeDeVirgule", "MsgPasVirguleAvantAndDsListeDeDeuxElem"}) {
    const Message message = Cherche(GenreRappel::Message, nom).message(CorrectionCandidate());
    EXPECT_FALSE(message.texte.empty()) << nom;
    EXPECT_FALSE(message.texte.Contient(u"%s")) << nom;
    EXPECT_FALSE(message.texte.Contient(u"\vG\vg")) << nom;
  }
}

TEST(ConditionsDesVirgules, FaussesSansVoisin) {
  for (const char* nom :
       {"ConjSubNeDevantPasEtrePrecedeeDeVirg", "MotDebutPhraseNeDoitPasEtreSuiviDeVirg",
        "DernierMotSyntagmeAdverbialEnDebutPhraseNonSuiviDeVirg", "VerbeSeparayDeSonSujetParVirg",
        "EtcAvecVirguleManquante", "DebutApostropheEnFinDePhrase", "FinApostropheEnDebutDePhrase",
        "DernierElementListePourVirgSerielleManquante", "DernierElementListePourVirgSerielleSuperflue",
        "AdjCoordonnayavecAdjSuivant", "AdjDeMemeClasseSemantiqueQueAdjSuivant",
        "AdjDeClasseSemantiqueDifferenteAAdjSuivant", "DebutIncisePasPonct", "ModalSelonTagPrecedayDeSNOuDeSV",
        "PrecedayDeComparatif", "PasSuiviDeVirgule", "PasPrecedayDeVirgule"}) {
    const FonctionCondition condition = Cherche(GenreRappel::Condition, nom).condition;
    EXPECT_FALSE(condition(nullptr)) << nom;
    const PhraseAnnotee seul("that/IN");
    if (std::string(nom).starts_with("Pas")) continue;  // a lone word has no comma on either side
    EXPECT_FALSE(condition(seul[0])) << nom;
  }
  // "etc." first in the sentence has no word before it to take the comma.
  const PhraseAnnotee etc("etc./FW ./.");
  EXPECT_FALSE(Cherche(GenreRappel::Condition, "EtcAvecVirguleManquante").condition(etc[0]));
}

// The conjunction after the deleted comma fills the slot, in lower case.
TEST(MessagesDesVirgules, ListeDeDeuxElements) {
  const PhraseAnnotee phrase("John/NNP ,/, And/CC Mary/NNP came/VBD");
  const CorrectionCandidate candidat(phrase[1], phrase[1], MessageCandidat(), GenreGenerateur::Regles, 0.0, nullptr);
  const Message message = Cherche(GenreRappel::Message, "MsgPasVirguleAvantAndDsListeDeDeuxElem").message(candidat);
  EXPECT_TRUE(message.texte.Contient(u"no comma before \vGand\vg.")) << VersUtf8(message.texte);
}

// The commas that a test counts, and the comparison that the one before a clause in "than" needs.
TEST(ConditionsDesVirgules, ContextesDesVirgulesSuperflues) {
  const CasDeCondition cas[] = {
      // One comma to the left, after an opening "However", leaves the clause unbroken; a second one breaks it.
      {"PasPrecedayDeVirgule", "he", "However/RB ,/, he/PRP", "However/RB ,/, he/PRP said/VBD ,/, she/PRP", "she"},
      {"PasSuiviDeVirgule", "he", "he/PRP left/VBD", "he/PRP left/VBD ,/, sadly/RB"},
      {"PrecedayDeComparatif", "than", "rather/RB walk/VB ,/, than/IN wait/VB", "I/PRP walk/VBP ,/, than/IN"},
      {"DansSNEnDebutPhrase", "children", "The/DT/B-NP children/NNS/I-NP", "In/IN/B-PP the/DT/B-NP end/NN/I-NP", "end"},
      {"ModalSelonTagPrecedayDeSNOuDeSV", "will", "The/DT/B-NP children/NNS/I-NP ,/, will/MD play/VB",
       "The/DT/B-NP children/NNS/I-NP ,/, will/MD sing/VB and/CC dance/VB"},
      {"VerbePasMean", "know", "I/PRP know/VBP ,/, it/PRP", "I/PRP mean/VBP ,/, it/PRP", "mean"},
  };
  VerifieCasDeConditions(cas);
}

// The words of the candidate, a comma between each two; a single word gives nothing to separate.
TEST(ActionsDesVirgules, InsereVirgulesEntreMots) {
  const FonctionAction action = Cherche(GenreRappel::Action, "InsereVirgulesEntreMots").action;
  const PhraseAnnotee phrase("It/PRP was/VBD very/RB very/RB very/RB good/JJ");
  CorrectionCandidate trois(phrase[2], phrase[4], MessageCandidat(), GenreGenerateur::Regles, 0.0, nullptr);
  ASSERT_TRUE(action(trois));
  EXPECT_EQ(trois.remplacement, u"very, very, very");
  CorrectionCandidate un(phrase[2], phrase[2], MessageCandidat(), GenreGenerateur::Regles, 0.0, nullptr);
  EXPECT_FALSE(action(un));
}

// An interjection said twice is set off from the words after it, but takes no comma before a sign.
TEST(ActionsDesVirgules, InsereVirgulesApresInterjectionRepetee) {
  const FonctionAction action = Cherche(GenreRappel::Action, "InsereVirgulesEntreMots").action;
  const PhraseAnnotee avantMot("Yes/UH yes/UH I/PRP know/VBP");
  CorrectionCandidate mot(avantMot[0], avantMot[1], MessageCandidat(), GenreGenerateur::Regles, 0.0, nullptr);
  ASSERT_TRUE(action(mot));
  EXPECT_EQ(mot.remplacement, u"Yes, yes,");
  const PhraseAnnotee avantSigne("Yes/UH yes/UH ./.");
  CorrectionCandidate signe(avantSigne[0], avantSigne[1], MessageCandidat(), GenreGenerateur::Regles, 0.0, nullptr);
  ASSERT_TRUE(action(signe));
  EXPECT_EQ(signe.remplacement, u"Yes, yes");
}

}  // namespace
}  // namespace parlix
