// The course of an analysis: what the host's switches do, and what happens when it is stopped or fails.
#include "analysis/analyser.h"

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "analysis/search_windows.h"
#include "databuild/rules/compiler.h"
#include "module/parlix_en.h"
#include "platform/core/dictionary/query_interface.h"
#include "platform/core/preferences.h"
#include "platform/core/text/cut_text.h"
#include "rules/engine/rule_file.h"
#include "sentence/reading.h"
#include "support/checker.h"

namespace parlix {
namespace {

using testing::ElementsAre;

class Analyse : public testing::Test {
 protected:
  ~Analyse() override {
    gPrefsLing = preferences_;
    gAnalyseurEnMarche = true;
  }

  const ResAnalyseImpl& De(Vue texte, CtrlCorr::Options options = {}, InterfaceAnalexImpl* analex = nullptr) {
    texte_ = std::make_unique<TexteDecoupay>(texte);
    controle_ = CtrlCorr(options, analex);
    resultat_ = analyseur_.Analyse(&controle_, texte_->DonneCellule(0)->DonneSegment());
    return *resultat_;
  }

  AnalyseurEN& analyseur_ = AnalyseurDeTest();
  const PrefsLing preferences_ = gPrefsLing;
  std::unique_ptr<TexteDecoupay> texte_;
  CtrlCorr controle_;
  std::unique_ptr<ResAnalyseImpl> resultat_;
};

TEST_F(Analyse, GivesDisplayItemsThatCoverTheSentence) {
  const GraPhrase& phrase = De(u"She ate a apple.").DonnePhrases().at(0);
  ASSERT_EQ(phrase.affiches.size(), 5u);
  const Affiche& article = phrase.affiches[2];
  EXPECT_EQ(article.jetons, (IntervalleJetons{2, 3}));
  EXPECT_EQ(article.texteCorrige, u"an");
  ASSERT_EQ(article.erreurs.size(), 1u);
  EXPECT_EQ(article.erreurs[0]->Explication(),
            u"\vGan\vg should be used here, because the word after it, \vGapple\vg, begins with a vowel sound.");
  EXPECT_NE(article.mots.at(0).info, nullptr);
  EXPECT_FALSE(phrase.bornesLumex.empty());
  EXPECT_EQ(resultat_->DonneMotsAnalyses().at(2).graphie, u"a");
}

TEST_F(Analyse, ASpacingFindingNamesItsSign) {
  const struct {
    Vue texte;
    Vue titre;
  } cas[] = {
      {u"We left , sadly.", u"Space before “,”"},
      {u"We left ; sadly.", u"Space before “;”"},
      {u"She left ( sadly) today.", u"Space after “(” and before “)”"},
  };
  for (const auto& [texte, titre] : cas) {
    const std::vector<Constat> constats = DonneConstats(De(texte), kVueTypographie);
    ASSERT_EQ(constats.size(), 1u) << VersUtf8(texte);
    EXPECT_EQ(constats[0].erreur->TitreSousType(), titre) << VersUtf8(texte);
  }
}

TEST_F(Analyse, AnalysedWordsSayWhetherTheyWereCorrectedOrRepeated) {
  const auto mots = De(u"The the cat ate teh fish.").DonneMotsAnalyses();
  ASSERT_GE(mots.size(), 5u);
  EXPECT_THAT(std::vector({mots[0].estRepete, mots[1].estRepete, mots[2].estRepete}),
              testing::ElementsAre(false, true, false));
  EXPECT_FALSE(mots[3].estCorrige);
  EXPECT_TRUE(mots[4].estCorrige) << VersUtf8(mots[4].graphie) << " read as " << VersUtf8(mots[4].lexie);
}

TEST_F(Analyse, DisplayItemsFollowEachOtherFromTheSegmentsFirstTokenToItsEnd) {
  for (const Vue texte : {u"She ate a apple.", u"The the cat sat .", u"He don't like coffee, and she has went home.  ",
                          u"“We left , sadly”", u"teh dgo eat a aple", u"I came home. She ate a apple."}) {
    const ResAnalyseImpl& resultat = De(texte);
    ASSERT_FALSE(resultat.DonnePhrases().empty()) << VersUtf8(texte);
    const Segment& segment = *texte_->DonneCellule(0)->DonneSegment();
    int jeton = segment.DonnePremierJeton();
    for (const GraPhrase& phrase : resultat.DonnePhrases()) {
      for (const Affiche& affiche : phrase.affiches) {
        EXPECT_EQ(affiche.jetons.premier, jeton) << VersUtf8(texte);
        EXPECT_GT(affiche.jetons.fin, affiche.jetons.premier) << VersUtf8(texte);
        jeton = affiche.jetons.fin;
      }
      EXPECT_EQ(jeton, segment.DonneDernierJeton() + 1) << VersUtf8(texte);
      jeton = segment.DonnePremierJeton();
    }
  }
}

TEST_F(Analyse, ObeysTheControlAndThePreferences) {
  gPrefsLing.detecteMentionsPieceJointe = true;
  EXPECT_TRUE(De(u"Attached is a invoice.", {.sansCorrection = true}).MentionnePieceJointe());
  EXPECT_TRUE(resultat_->DonnePhrases().empty());
  EXPECT_EQ(analyseur_.DonneHypotheses().size(), 1u);

  EXPECT_TRUE(De(u"She ate a apple.", {.sansDetections = true}).DonnePhrases().empty());
  EXPECT_EQ(analyseur_.DonneFaisceau().at(0)->DonneTexte(), u"She ate an apple.");

  gPrefsLing.orthographeDAbord = true;
  EXPECT_EQ(Corrige("She ate a apple at the zqxwvk."), "She ate a apple at the zqxwvk.");
}

TEST_F(Analyse, FindsTheDictionaryWordUnderASelection) {
  const std::unique_ptr<InterfaceAnalexImpl> analex(DonneParlixEN()->CreeInterfaceAnalex());
  De(u"They book the rooms.", {.sansCorrection = true}, analex.get());
  Etendue curseur{9, 9}, avecArticle{10, 16}, deuxMots{5, 19}, auBout{20, 20};
  const MotResultat verbe = resultat_->DonneMotResultatAPosition(curseur);
  EXPECT_TRUE(verbe && verbe->EstVerbe());
  EXPECT_EQ(curseur, (Etendue{5, 9}));
  EXPECT_NE(resultat_->DonneMotResultatAPosition(avecArticle), nullptr);
  EXPECT_EQ(avecArticle, (Etendue{14, 19}));
  EXPECT_EQ(resultat_->DonneMotResultatAPosition(deuxMots), nullptr);
  EXPECT_EQ(resultat_->DonneMotResultatAPosition(auBout), nullptr);
  EXPECT_GE(resultat_->DonneMotsNonAmbigus().size(), 3u);
}

TEST_F(Analyse, CutsWindowsThatCoverTheTextAroundExcludedWords) {
  De(u"When the rain had stopped, we went out to see 漢字 on the wall, and then we came home.");
  const Hypothese& lecture = *analyseur_.DonneHypotheseInitiale();
  const std::vector<FenetreRecherche> fenetres = DecoupeFenetres(lecture);
  EXPECT_GE(fenetres.size(), 3u);
  ListeNoeuds couverts;
  for (const FenetreRecherche& fenetre : fenetres) {
    for (const NoeudEN* noeud : lecture.DonneNoeuds()) {
      if (noeud->DonneDebut() >= fenetre.debut && noeud->DonneDebut() < fenetre.fin) couverts.push_back(noeud);
    }
  }
  EXPECT_EQ(couverts, lecture.DonneNoeudsNonExclus());
}

TEST_F(Analyse, EndsPromptlyWhenAnotherThreadStopsIt) {
  using namespace std::chrono;
  gPrefsLing.sansLimiteDeTemps = true;
  ChaineN texte;
  for (int i = 0; i < 25; ++i) texte += u"teh dgo eat a aple ";
  steady_clock::time_point arret;
  std::jthread autre([&arret] {
    std::this_thread::sleep_for(milliseconds(20));
    arret = steady_clock::now();
    gAnalyseurEnMarche = false;
  });
  while (!De(texte).EstAnalysePartielle()) {
  }
  autre.join();
  EXPECT_LT(steady_clock::now() - arret, milliseconds(500));
}

TEST_F(Analyse, KeepsTheInitialReadingAndSaysSoWhenTheSearchFails) {
  RegistreFonctionsRegles registre;
  registre.Remplis();
  registre.Ajoute("Fails", [](const NoeudEN*) -> bool { throw std::runtime_error("out of order"); });
  databuild::RuleCompiler compilateur(registre);
  compilateur.Compile("t.rules", "rule r\n  phase early\n  match Fails\n  delete\n  message MsgAAn\n  flags x\n");
  MetsReglesCorrection(EcrisRegles(compilateur.Rules()), registre);

  EXPECT_EQ(De(u"We left , sadly.").DonneCauseEchec(), "out of order");
  EXPECT_EQ(DonneConstats(*resultat_, kVueTypographie).size(), 1u);
  EXPECT_THROW(Corrige("We left."), std::runtime_error);
  DechargeReglesCorrection();
}

TEST(DonneesDAnalyse, LoadAgainAfterUnloading) {
  AnalyseurDeTest();
  DonneParlixEN()->DechargeDonnees();
  EXPECT_TRUE(DonneIndexRegles().DonneRegles(u"a", Passe::Finale).empty());
  EXPECT_THAT(Codes("She ate a apple."), ElementsAre("EN_A_vs_An"));

  // Loading again, without a new request for the parser, brings the trees back too.
  DonneParlixEN()->DechargeDonnees();
  DonneParlixEN()->ChargeDonnees();
  {
    AnalyseurEN analyseur;
    analyseur.Prepare();
    const TexteDecoupay texte(u"She ate an apple.");
    CtrlCorr controle;
    EXPECT_NE(analyseur.AnalyseSansCorriger(&controle, texte.DonneCellule(0)->DonneSegment()).DonneRacine(), nullptr);
  }
  DonneParlixEN()->DechargeDonnees();  // so that the next test makes its analyser again
}

// An analyser made before the data were unloaded and loaded again reads the new data, not the freed ones: the checker's
// analyser is kept while the data go and come back, and others take the memory that the first data held.
TEST(DonneesDAnalyse, AnAnalyserMadeBeforeUnloadingReadsTheDataLoadedAgain) {
  EXPECT_THAT(Codes("She ate a pear."), testing::IsEmpty());
  DonneParlixEN()->DechargeDonnees();
  // Blocks of every small size take the memory that the first data held, so the data loaded again lie elsewhere.
  std::vector<std::unique_ptr<char[]>> blocs;
  for (int taille = 8; taille <= 4096; taille += 8) {
    for (int i = 0; i < 4; ++i) blocs.push_back(std::make_unique<char[]>(taille));
  }
  DonneParlixEN()->ChargeDonnees();
  EXPECT_THAT(Codes("She ate a apple."), ElementsAre("EN_A_vs_An"));
  DonneParlixEN()->DechargeDonnees();  // so that the next test makes its analyser again
}

TEST(Ruptures, AreAlertsThatFollowTheirSetting) {
  constexpr char kBrisee[] = "The report of the with about very the has gone.";
  for (const bool montrees : {true, false}) {
    const ReglageTemporaire hiatus(Cle::Hiatus, montrees);
    EXPECT_EQ(testing::Value(Codes(kBrisee), testing::Contains("EN_InvalideBref")), montrees);
    EXPECT_THAT(Codes("The report of the committee has gone to the printer."), testing::IsEmpty());
  }
}

// A word or a question word that a determiner makes a noun, determiners joined before one noun, "there" of place before
// a subject, "at least", "as had happened", "as on Europa" and "in people with" are good English that the models find
// rare; a broken sequence of the same shape is still shown.
TEST(Ruptures, SpareRareButSoundTurns) {
  for (const char* texte :
       {"The mean score was high.", "She has a want and a need.", "He kicked the can down the road.",
        "There the gods sat down to rest.", "In at least one case they won.", "As had happened before, they won.",
        "The story shows the how of events.", "Find sources that fit your and your readers’ needs.",
        "As on Europa, ice covers it.", "She works for a think tank.", "In people with asthma, the lungs swell."}) {
    EXPECT_THAT(Codes(texte), testing::Not(testing::Contains("EN_InvalideBref"))) << texte;
  }
  for (const char* texte : {"Most the atmosphere is clear.", "There a numerous examples of it."}) {
    EXPECT_THAT(Codes(texte), testing::Contains("EN_InvalideBref")) << texte;
  }
}

// In a sentence about words, the words it names make sequences that are odd only as the writer's own English; the
// same sequence in a sentence about anything else is still shown.
TEST(Ruptures, SpareTheWordsThatASentenceAboutWordsNames) {
  for (const char* texte : {"Some people think that to is a preposition that shows direction.",
                            "Many writers now accept that they is a singular pronoun too."}) {
    EXPECT_THAT(Codes(texte), testing::Not(testing::Contains("EN_InvalideBref"))) << texte;
  }
  EXPECT_THAT(Codes("Some people think that to is a good idea."), testing::Contains("EN_InvalideBref"));
}

// An auxiliary before its subject after a negative opening or after "than", an adverb of time before what it
// qualifies, a nominalised "who", a noun that the tagger read as a verb before a modal, and "say hello" are sound.
TEST(Ruptures, SpareInversionsAndMisreadWords) {
  for (const char* texte :
       {"Not until the rain stopped did they leave the hut.", "Machines wove cloth faster than could any weaver.",
        "The then mayor opened the bridge.", "The guest book reads like a who’s who of jazz.",
        "Strikes spread when rent could not be paid.", "The twins laughed before they could even say goodbye."}) {
    EXPECT_THAT(Codes(texte), testing::Not(testing::Contains("EN_InvalideBref"))) << texte;
  }
  EXPECT_THAT(Codes("It is possible to can make some observations."), testing::Contains("EN_InvalideBref"));
}

// A question word or a relative that opens a clause makes the tags around it rare, not wrong; a relative that runs
// straight into another opener is still shown.
TEST(Ruptures, SpareTheEdgeOfAClause) {
  for (const char* texte : {"They told us about a city long ago whose walls have fallen into the sea.",
                            "The vote can decide whose plans the council will fund next year.",
                            "We all remember how that ended: the shop closed within a month.",
                            "It is hard to judge who deserves what when both sides are right."}) {
    EXPECT_THAT(Codes(texte), testing::Not(testing::Contains("EN_InvalideBref"))) << texte;
  }
  EXPECT_THAT(Codes("A brand tells buyers who when they pay for it, they will get the same value."),
              testing::Contains("EN_InvalideBref"));
}

// An adverb, an infinitive or a participle right after the preposition or conjunction that opens the sentence is sound;
// a modal there is not.
TEST(Ruptures, SpareAnOpeningWordAndAnAdverb) {
  for (const char* texte :
       {"In really old houses, the floors creak at night.", "As not every town has a bank, people travel to the city.",
        "If going abroad, take your passport with you."}) {
    EXPECT_THAT(Codes(texte), testing::Not(testing::Contains("EN_InvalideBref"))) << texte;
  }
  EXPECT_THAT(Codes("If would be hard to read the letter without it."), testing::Contains("EN_InvalideBref"));
}

// A preposition that ends its clause after a verb, a particle or an adverb may meet the next phrase; two prepositions
// after an adjective do not pass.
TEST(Ruptures, SpareAPrepositionThatEndsItsClause) {
  for (const char* texte : {"I never studied much in school, but I soon learned that you have to for a degree.",
                            "A list of friends you can reach out to is a great help when you feel low.",
                            "Keep a folder you can come back to for quick notes on the project."}) {
    EXPECT_THAT(Codes(texte), testing::Not(testing::Contains("EN_InvalideBref"))) << texte;
  }
  EXPECT_THAT(Codes("Some pupils are keenly interested in of this kind of game."),
              testing::Contains("EN_InvalideBref"));
}

// "best" and "better", adverbs as often as adjectives, make the tags around them rare. So does a clause that ends in
// a degree before one ("the days you enjoy less | better fit"), where the words themselves are common enough.
TEST(Ruptures, SpareBestAndBetter) {
  for (const char* texte : {"Which tools help you best prepare for a long exam?",
                            "It is enough to know that the current best estimate for the distance is ten miles.",
                            "Choose what you could change to make the days you enjoy less better fit your plans."}) {
    EXPECT_THAT(Codes(texte), testing::Not(testing::Contains("EN_InvalideBref"))) << texte;
  }
}

// A phrase between a pronoun and the verb that it is the subject of is in apposition to it, or says where it is; a
// pronoun before such a phrase and no verb is still shown.
TEST(Ruptures, SpareAPhraseBetweenAPronounAndItsVerb) {
  for (const char* texte : {"We in the valley have always farmed.", "We the undersigned ask for a vote.",
                            "You in the back row should listen."}) {
    EXPECT_THAT(Codes(texte), testing::Not(testing::Contains("EN_InvalideBref"))) << texte;
  }
  EXPECT_THAT(Codes("They the best team in town."), testing::Contains("EN_InvalideBref"));
}

// The word model alone says little of an open-class word after a rare pair, nor the tag model alone of an idiom whose
// tags are rare; a quotation is cited as it was said. The slips that both models see stay shown.
TEST(Ruptures, WantTheEvidenceOfBothModels) {
  for (const char* texte :
       {"If mean daily rainfall rises, the crops will fail.",
        "Her essay resulted in mean scores that surprised the class.", "Only those in the know could find the shop.",
        "Only those “in the know” could find the shop.", "Some held out hope that the rain would stop by noon."}) {
    EXPECT_THAT(Codes(texte), testing::Not(testing::Contains("EN_InvalideBref"))) << texte;
  }
  for (const char* texte :
       {"According the map, the road ends at the river.", "The walls are mostly made of up old stones from the hill.",
        "We will first shows how to build the frame.", "It believed that is was too late to leave."}) {
    EXPECT_THAT(Codes(texte), testing::Contains("EN_InvalideBref")) << texte;
  }
}

}  // namespace
}  // namespace parlix
