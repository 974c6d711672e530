// The trained tagger, chunker and parser, from text to nodes.
#include <gmock/gmock.h>

#include <fstream>
#include <random>

#include "analysis/analyser.h"
#include "analysis/models/tagger.h"
#include "module/parlix_en.h"
#include "platform/core/data_files.h"
#include "platform/core/personal/personal_dictionary.h"
#include "platform/core/results/result.h"
#include "platform/core/skipped_data.h"
#include "platform/core/text/cut_text.h"
#include "platform/parser/dependency_parser.h"
#include "platform/tools/exceptions.h"
#include "sentence/node.h"
#include "sentence/reading.h"
#include "support/checker.h"
#include "support/damaged_file.h"
#include "support/folders.h"

namespace parlix {
namespace {

// Each node as "word/tag/chunk/relation>head ".
std::string Syntaxe(std::string_view phrase) {
  const TexteDecoupay texte(DepuisUtf8(phrase));
  CtrlCorr controle({.sansCorrection = true});
  AnalyseurDeTest().Reinitialise();
  const auto noeuds = AnalyseurDeTest().Analyse(&controle, texte.DonneCellule(0)->DonneSegment())->DonneSyntaxe();
  std::string syntaxe;
  for (const NoeudAnalyse& noeud : noeuds) {
    syntaxe += VersUtf8(noeud.mot) + "/" + noeud.tag + "/" + noeud.chunk + "/" + noeud.relation + ">" +
               (noeud.tete == 0 ? "" : VersUtf8(noeuds.at(noeud.tete - 1).mot)) + " ";
  }
  return syntaxe;
}

std::string CheminParseur() { return DossierDonneesConstruites() + "/" + kNomModeleParseurAnglais; }

TEST(Syntax, GivesStanfordTreesEvenToWrongEnglish) {
  const std::pair<std::string_view, std::vector<std::string>> cas[] = {
      {"The dogs barks at night.", {"dogs/NNS/I-NP/nsubj>barks", "barks/VBZ/B-VP/ROOT>", "night/NN/B-NP/pobj>at"}},
      {"The price of these books are very high.", {"price/NN/I-NP/nsubj>high", "are/VBP/B-VP/cop>high"}},
      {"My sister don’t like cats and dogs.", {"don’t/VBP/B-VP/aux>like", "dogs/NNS/B-NP/conj>cats"}},
      {"There is a lot of problems.", {"There/EX/B-NP/expl>is", "a lot of/DT/B-NP/det>problems", "/nsubj>is"}},
      {"She has went to the store.", {"has/VBZ/B-VP/aux>went", "to/TO/B-PP/prep>went"}},
      {"“Fill the dogs' bowls,” he said.", {"'/POS/B-NP/possessive>dogs", "/poss>bowls"}},
      {"Society changes slowly.", {"Society/NN/B-NP/nsubj>changes"}},
      {"THE CAT WAS SEEN.", {"CAT/NN/I-NP/nsubjpass>SEEN"}},
      // A detached prefix takes the tag of its word, and moves no other tag or head.
      {"The anti-zoo protest ended early.", {"anti-/NN/", "/dep>zoo", "/nsubj>ended", "ended/VBD/B-VP/ROOT>"}},
  };
  for (const auto& [phrase, attendus] : cas) {
    const std::string syntaxe = Syntaxe(phrase);
    for (const std::string& attendu : attendus)
      EXPECT_THAT(syntaxe, testing::HasSubstr(attendu + (attendu.ends_with('/') ? "" : " ")));
  }
}

// A verb after a singular noun subject is the verb of that subject when an object follows it, whatever its form, or
// a preposition when its clause has no other verb; a noun after another stays one where no clause opens, where
// neither follows, or after "a".
TEST(Tagger, ReadsAVerbAfterASingularNounSubjectAsAVerb) {
  const std::pair<std::string_view, std::string> cas[] = {
      {"My stepdad shoot a big moose every year.", "shoot/VBP/B-VP/ROOT>"},
      {"My mother cook the dinner for us.", "mother/NN/I-NP/nsubj>cook"},
      {"My sister walk to school every day.", "walk/VBP/"},
      {"The boy play in the garden after lunch.", "play/VBP/"},
      {"The yoga pose in your room can help.", "pose/NN/"},
      {"For example, a calming yoga pose in your room and a walk.", "pose/NN/"},
      {"At the bus stop the driver waved.", "stop/NN/"},
      {"Try a calming yoga pose in your room.", "pose/NN/"},
      {"She bought a tennis racket and a ball.", "racket/NN/"},
      {"Yesterday my aunt cooks a big dinner.", "cooks/VBZ/"},
      {"Two days ago my brother buy a new bike.", "buy/VBP/"},
      {"Two years ago the film star made a movie.", "star/NN/"},
  };
  for (const auto& [phrase, attendu] : cas) EXPECT_THAT(Syntaxe(phrase), testing::HasSubstr(attendu)) << phrase;
}

// After a pronoun that is only a subject and opens its clause, a word that may be the verb in its written form is
// that verb; after a noun, or after "it", which may be an object, the noun stays.
TEST(Tagger, ReadsAVerbAfterASubjectPronounAsAVerb) {
  const std::pair<std::string_view, std::string> cas[] = {
      {"I thought that he likes me.", "likes/VBZ/"},
      {"The continuity we experience was not due to luck.", "experience/NN/"},
      {"They gave it names.", "names/NNS/"},
  };
  for (const auto& [phrase, attendu] : cas) EXPECT_THAT(Syntaxe(phrase), testing::HasSubstr(attendu)) << phrase;
}

// The tagger reads one word for each node that has one, and a blank inside a word must not make it two.
TEST(Tagger, GivesEachNodeTheTagOfItsOwnWord) {
  AnalyseurDeTest();
  TagueurBrill tagueur;
  tagueur.OuvreLexique();
  Hypothese lecture(nullptr, u"the old\tman  sat down");
  for (const auto& [debut, fin] : {std::pair(0, 3), {3, 3}, {4, 11}, {13, 16}, {16, 16}, {17, 21}}) {
    lecture.AjouteNoeud(debut, fin);
  }
  tagueur.EtiquetteNoeuds(lecture.DonneTexteTagueur(), lecture);
  std::vector<std::string> tags;
  for (const NoeudEN* noeud : lecture.DonneNoeuds()) tags.push_back(VersUtf8(noeud->DonneTag()));
  EXPECT_THAT(tags, testing::ElementsAre("DT", "Invalid", "NN", "VBD", "Invalid", "RP"));
}

TEST(Tagger, TagsAPersonalWordAsItsEntrySaysOnlyWhileItIsListed) {
  AnalyseurDeTest();
  const auto publie = [](std::string_view texte) { rdico::DicoPerso(*DonneParlixEN(), texte, "words").Publie(); };
  publie("blick\tAdj\n");
  EXPECT_THAT(Syntaxe("The blick sings."), testing::HasSubstr("blick/JJ/"));
  publie("");
  EXPECT_THAT(Syntaxe("The blick sings."), testing::HasSubstr("blick/NN/"));
}

// The host refuses to go on without them, but the module can: the cause is there for the host to tell.
TEST(Models, AnUnreadableChunkerOrParserLeavesItsPartUndoneAndIsNamed) {
  const std::string dossierConstruit = DonneDossierDonnees();
  const std::pair<const char*, std::string_view> cas[] = {
      {kNomModeleChunkeurAnglais, "barks/VBZ/Invalid/ROOT>"},
      {kNomModeleParseurAnglais, "dogs/NNS/I-NP/ROOT> "},
  };
  for (const auto& [nom, attendu] : cas) {
    AnalyseurDeTest();
    DonneParlixEN()->DechargeDonnees();
    const DossierTemporaire dossier;
    LieDonnees(dossier.Chemin(), nom);
    std::ofstream(dossier / nom) << "the model of another version";
    MetsDossierDonnees(dossier.Chemin());
    EXPECT_THAT(Syntaxe("The dogs barks at night."), testing::HasSubstr(attendu));
    EXPECT_THAT(DonneCauseModeleEcartay(), testing::HasSubstr(dossier / nom));

    DonneParlixEN()->DechargeDonnees();
    MetsDossierDonnees(dossierConstruit);
    EXPECT_THAT(Syntaxe("The dogs barks at night."), testing::HasSubstr("barks/VBZ/B-VP/ROOT>"));
    EXPECT_EQ(DonneCauseModeleEcartay(), "");
  }
}

TEST(Parser, AlwaysAnswersWithATree) {
  const MaltParser parseur(CheminParseur());
  const std::string_view tags[] = {"NN", "VBZ", "IN", "DT", ",", "CC", "Invalid", ""};
  std::mt19937 hasard;
  for (int longueur : {0, 1, 2, 7, 40, 500}) {
    std::vector<MotParseur> mots;
    while (std::ssize(mots) < longueur) mots.emplace_back("a\tb\n", tags[hasard() % std::size(tags)]);
    const std::vector<typHeadRel> arcs = parseur.Parse(mots);
    ASSERT_EQ(std::ssize(arcs), longueur);
    EXPECT_EQ(std::ranges::count(arcs, 0, &typHeadRel::tete), std::min(longueur, 1));
    for (int mot = 1; mot <= longueur; ++mot) {
      int pas = 0;
      for (int i = mot; i != 0; i = arcs.at(i - 1).tete) ASSERT_LE(++pas, longueur);
    }
  }
}

TEST(Parser, RefusesAMissingOrTruncatedModel) {
  const DossierTemporaire dossier;
  EXPECT_TRUE(MaltParser::VerificationGrimoires(CheminParseur()));
  EXPECT_FALSE(MaltParser::VerificationGrimoires(dossier / "parser"));
  EcrisFichier(dossier / "parser", LisFichier(CheminParseur()).substr(0, 100000));
  EXPECT_THAT([&] { MaltParser{dossier / "parser"}; },
              testing::ThrowsMessage<exceptions::TableNonValide>(testing::HasSubstr(dossier / "parser")));
}

}  // namespace
}  // namespace parlix
