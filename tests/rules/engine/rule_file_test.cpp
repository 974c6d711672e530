// The rule files, their index, and the settings under which a rule runs.
#include "rules/engine/rule_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <thread>
#include <tuple>

#include "databuild/rules/compiler.h"
#include "platform/tools/exceptions.h"
#include "support/annotated_sentence.h"
#include "support/checker.h"

namespace parlix {
namespace {

// The three spellings of "contraction" differ only in case and apostrophe, so several of them lead
// to the same entry of the index, where the rule must still count once. "conditional" names no
// word for its own node: "of" is wanted at the next one, so the rule cannot be filed under a word.
constexpr char kRegles[] = R"(
rule contraction
  phase    final
  match    "It's"|"its"|"ITS"
  delete
  message  Msg
  fixes    a => b
rule conditional
  phase    final
  match    [Always !next."of"]
  delete
  message  Msg
  fixes    a => b
)";

// The rules are compiled and written again for each test, since the framework builds a new fixture
// every time. A test may therefore damage regles_ or copies of fichiers_ without touching the next
// one.
class FichierDeRegles : public testing::Test {
 protected:
  // "Msg" goes into both registries but "Always" into the full one alone. Of the two rules, only
  // "conditional" then has a name that the poorer registry cannot resolve. Compilation uses the
  // full registry, so the files themselves hold both rules.
  FichierDeRegles() {
    for (RegistreFonctionsRegles* registre : {&complet_, &sansCondition_}) {
      registre->Ajoute("Msg", [](const CorrectionCandidate&) { return Message(); });
    }
    complet_.Ajoute("Always", [](const NoeudEN*) { return true; });
    databuild::RuleCompiler compilateur(complet_);
    compilateur.Compile("t.rules", kRegles);
    regles_ = compilateur.Rules();
    fichiers_ = EcrisRegles(regles_);
  }

  // Reads both files afresh at each call, so a refusal comes out of the constructor as an
  // exception and leaves no index behind. Without a group in aides, no other thread is offered any
  // part of the reading.
  static IndexRegles Lis(const FichiersRegles& fichiers, const RegistreFonctionsRegles& registre,
                         GroupeOperations* aides = nullptr) {
    return IndexRegles(FluxEntree(fichiers.regles), FluxEntree(fichiers.index), registre, aides);
  }

  RegistreFonctionsRegles complet_, sansCondition_;
  std::vector<RegleCorrection> regles_;
  FichiersRegles fichiers_;
};

TEST_F(FichierDeRegles, IndexesEachRuleOnceAWordAndDisablesUnknownNames) {
  const IndexRegles index = Lis(fichiers_, complet_);
  // "it" finds the rule although none of its words is "it", because "It's" may stand in the text
  // as "it" followed by a separate ending. "i" below finds nothing, so this is no search by any
  // first letters. The size is 1 even where several spellings meet.
  for (const Vue mot : {u"its", u"Its", u"it", u"it’s"}) EXPECT_EQ(index.DonneRegles(mot, Passe::Finale).size(), 1u);
  EXPECT_TRUE(index.DonneRegles(u"its", Passe::Mots).empty());
  EXPECT_TRUE(index.DonneRegles(u"i", Passe::Finale).empty());
  EXPECT_EQ(index.DonneReglesSansMot(Passe::Finale).size(), 1u);

  // An unknown name is no damage: the same files load without an exception, and only the rule that
  // uses "Always" drops out of the lists.
  const IndexRegles incomplet = Lis(fichiers_, sansCondition_);
  EXPECT_TRUE(incomplet.DonneReglesSansMot(Passe::Finale).empty());
  EXPECT_EQ(incomplet.DonneRegles(u"its", Passe::Finale).size(), 1u);
}

TEST_F(FichierDeRegles, RefusesEveryDamage) {
  // A pointer to member lets the same loops damage the rules and then the index, the other file
  // staying whole each time.
  for (std::string FichiersRegles::*fichier : {&FichiersRegles::regles, &FichiersRegles::index}) {
    for (std::size_t i = 0; i < (fichiers_.*fichier).size(); ++i) {
      // Every length from 0 to one byte short is tried, and every byte has one bit turned over. An
      // exclusive or with 0x10 never gives the same byte back: 0x61 becomes 0x71, for instance.
      FichiersRegles tronquay = fichiers_, altere = fichiers_;
      (tronquay.*fichier).resize(i);
      (altere.*fichier)[i] ^= 0x10;
      EXPECT_THROW(Lis(tronquay, complet_), exceptions::TableNonValide) << i;
      EXPECT_THROW(Lis(altere, complet_), exceptions::TableNonValide) << i;
    }
  }
  // Each file is whole here, but the rules come from a set of one and the index from a set of two,
  // so the pair must be refused. This goes before the next step, which spoils regles_[0].
  EXPECT_THROW(Lis({EcrisRegles({regles_[0]}).regles, fichiers_.index}, complet_), exceptions::TableNonValide);
  // The rule has a single element, so 9 points past its end. EcrisRegles writes the bad number
  // like any other, which leaves only a check of the range to catch it.
  regles_[0].noElementFin = 9;  // under a right checksum
  EXPECT_THROW(Lis(EcrisRegles(regles_), complet_), exceptions::TableNonValide);
}

// The parts of the file may be read by the threads of a group that have done their jobs, each laying out the tests of
// its parts: the rules come in their order all the same, each element's flat test is its own tree's wherever its part
// was read, and a part that is damaged under a right checksum is refused whoever reads it.
TEST_F(FichierDeRegles, ThreadsThatHelpKeepTheOrderTheTestsAndTheChecks) {
  // A rule of several elements, whose tests lie apart from those of the anchors.
  databuild::RuleCompiler compilateur(complet_);
  compilateur.Compile("t.rules", R"(
rule nested
  phase    final
  match    [lemma=be (next."not" | !prev.PRP)] [VBN Always !next."by"] [!after.("then"|lemma=go)]
  delete
  message  Msg
  fixes    a => b
)");
  // One rule for each way of being found: by a word, by no word, and by the lemma "be" of its
  // first element.
  const std::vector<RegleCorrection> sortes = {regles_[0], regles_[1], compilateur.Rules().at(0)};
  std::vector<RegleCorrection> regles;
  // The kinds take turns, so each has 14 of the 42 rules, and a rule of kind k stands at 3 * i +
  // k. The number added to the name is its place in the vector, which the checks below read back.
  for (int i = 0; i < 42; ++i) {
    regles.push_back(sortes[i % 3]);
    regles.back().nom += std::to_string(i);
  }
  const FichiersRegles fichiers = EcrisRegles(regles);
  // The instructions that the element's tree compiles to, with the words that they point to.
  const auto instructions = [](const std::vector<InstructionTest>& programme) {
    std::vector<std::tuple<TestNoeud::Sorte, std::uint32_t, std::uint16_t, std::vector<ChaineN>>> lues;
    for (const InstructionTest& instruction : programme) {
      // A condition has no word list to follow, so mots is not dereferenced for it and an empty
      // list stands in its place.
      const bool condition = instruction.sorte == TestNoeud::Sorte::Condition;
      lues.emplace_back(instruction.sorte, instruction.valeur, instruction.taille,
                        condition ? std::vector<ChaineN>() : *instruction.mots);
    }
    return lues;
  };
  for (const int nbAides : {1, 3}) {
    for (const bool abime : {false, true}) {
      GroupeOperations aides;
      std::latch prets(nbAides);
      // One short job for each helper wanted. The latch holds the reading back until all of them
      // have run, so that the group has threads that have already worked and can take parts of the
      // file.
      for (int aide = 0; aide < nbAides; ++aide) aides.AjouteOperationBloc([&prets] { prets.count_down(); });
      prets.wait();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));  // so that the threads wait for another job
      if (abime) {
        // The last of the 42 rules is a "nested" one, with three elements, so 9 is out of range.
        // Lying at the end, the damage is met only after sound parts, and the exception must still
        // reach the caller of Lis.
        std::vector<RegleCorrection> dernieres = regles;
        dernieres.back().noElementFin = 9;
        EXPECT_THROW(Lis(EcrisRegles(dernieres), complet_, &aides), exceptions::TableNonValide);
        continue;
      }
      const IndexRegles index = Lis(fichiers, complet_, &aides);
      const IndexRegles::Liste lues = index.DonneRegles(u"its", Passe::Finale);
      ASSERT_EQ(lues.size(), 14u);
      // "contraction" rules stand at 0, 3, 6 and so on to 39, so the i-th one found must be the
      // one written at 3 * i. Parts put together in the order in which threads finish them would
      // break this.
      for (std::size_t i = 0; i < lues.size(); ++i) EXPECT_EQ(lues[i]->nom, regles[3 * i].nom);
      const IndexRegles::Liste sansMot = index.DonneReglesSansMot(Passe::Finale);
      // The sentence is a temporary that dies at the end of this statement, so the list may be
      // used afterwards only because it leads to rules of the index and not to the node.
      const IndexRegles::Liste parLemme =
          index.DonneReglesDuLemme(*PhraseAnnotee("is/VBZ").hypothese().DonneNoeuds()[0], Passe::Finale);
      EXPECT_EQ(sansMot.size(), 14u);
      EXPECT_EQ(parLemme.size(), 14u);
      for (const IndexRegles::Liste liste : {lues, sansMot, parLemme}) {
        for (const RegleCorrection* lue : liste) {
          // The rule's own name holds no digit, so the first one starts the number: "t/nested41"
          // gives 41, the place of the rule as it was written.
          const RegleCorrection& ecrite = regles[std::stoi(lue->nom.substr(lue->nom.find_first_of("0123456789")))];
          ASSERT_EQ(lue->elements.size(), ecrite.elements.size());
          for (std::size_t element = 0; element < ecrite.elements.size(); ++element) {
            std::vector<InstructionTest> attendu;
            ASSERT_TRUE(CompileTest(ecrite.elements[element].test, attendu));
            const InstructionTest* programme = lue->elements[element].programme;
            ASSERT_TRUE(programme) << lue->nom;
            // The taille of the first instruction counts the whole test, itself included, so it
            // also gives the end of the programme. No other length is kept beside the pointer.
            EXPECT_EQ(instructions(std::vector<InstructionTest>(programme, programme + programme->taille)),
                      instructions(attendu))
                << lue->nom << " " << element << " with " << nbAides;
          }
        }
      }
    }
  }
}

// A rule read from its file is matched through its tests laid out flat, which keep only the words of their trees: each
// element accepts the nodes that it accepted as compiled, tree and all.
TEST(IndexDesRegles, TestsLaidOutFlatAcceptWhatTheirTreesAccepted) {
  RegistreFonctionsRegles registre;
  registre.Ajoute("Msg", [](const CorrectionCandidate&) { return Message(); });
  registre.Ajoute("Always", [](const NoeudEN*) { return true; });
  databuild::RuleCompiler compilateur(registre);
  compilateur.Compile("t.rules", R"(
rule nested
  phase    final
  match    [lemma=be,have (next.("not"|"never") | !prev.PRP)] [VBN|VBD Always !next."by"] [!after.("then"|lemma=go)]
  delete
  message  Msg
  fixes    a => b
)");
  // The compiled rules still have their trees and serve as the reference, so the compiler that
  // owns them must outlive the comparison.
  const std::vector<RegleCorrection>& compilees = compilateur.Rules();
  const FichiersRegles fichiers = EcrisRegles(compilees);
  const IndexRegles index(FluxEntree(fichiers.regles), FluxEntree(fichiers.index), registre);
  const IndexRegles::Liste lues =
      index.DonneReglesDuLemme(*PhraseAnnotee("is/VBZ").hypothese().DonneNoeuds()[0], Passe::Finale);
  ASSERT_EQ(lues.size(), 1u);
  const RegleCorrection& lue = *lues[0];
  ASSERT_EQ(lue.elements.size(), compilees[0].elements.size());
  int acceptes = 0, refuses = 0;
  // The sentences set neighbours against each other. "has" before "not" passes the first element
  // though a pronoun precedes it, while "had" after "we" fails it; "seen" fails the second because
  // "by" follows, and "stolen" passes.
  for (const std::string_view ligne :
       {"she/PRP has/VBZ not/RB gone/VBN then/RB", "the/DT car/NN was/VBD never/RB seen/VBN by/IN him/PRP",
        "cars/NNS were/VBD stolen/VBN after/IN it/PRP went/VBD", "it/PRP is/VBZ done/VBN", "we/PRP had/VBD left/VBN"}) {
    const PhraseAnnotee phrase(ligne);
    for (const NoeudEN* noeud : phrase.hypothese().DonneNoeuds()) {
      for (std::size_t element = 0; element < lue.elements.size(); ++element) {
        ASSERT_TRUE(lue.elements[element].programme);
        // A tree left in the element could hide a faulty programme. With neither operands nor
        // words in it, the answers below can come only from the flat form.
        EXPECT_TRUE(lue.elements[element].test.operandes.empty() && lue.elements[element].test.mots.empty());
        const int attendu = compilees[0].elements[element].Accepte(noeud, 1);
        EXPECT_EQ(lue.elements[element].Accepte(noeud, 1), attendu) << ligne << " " << element;
        ++(attendu ? acceptes : refuses);
      }
    }
  }
  // If every node were refused, both forms would agree and prove nothing, so each outcome has to
  // occur several times.
  EXPECT_GT(acceptes, 5);
  EXPECT_GT(refuses, 5);
}

// A rule that wants no word is found by a property of its node's reading, or by what opens the reading, and is then
// tried only there.
TEST(IndexDesRegles, FindsARuleByAPropertyOrByTheOpeningOfTheReading) {
  RegistreFonctionsRegles registre;
  registre.Ajoute("Msg", [](const CorrectionCandidate&) { return Message(); });
  registre.Ajoute("Always", [](const NoeudEN*) { return true; });
  databuild::RuleCompiler compilateur(registre);
  compilateur.Compile("t.rules", R"(
rule human
  phase    final
  match    [prop=Humain Always]
  delete
  message  Msg
  fixes    a => b
rule opening
  phase    final
  match    [before.(first ("when"|next."if")) Always]
  delete
  message  Msg
  fixes    a => b
)");
  const FichiersRegles fichiers = EcrisRegles(compilateur.Rules());
  const IndexRegles index(FluxEntree(fichiers.regles), FluxEntree(fichiers.index), registre);
  EXPECT_TRUE(index.DonneReglesSansMot(Passe::Finale).empty());
  // Puts the names from all the lists for one node into a single vector. A rule offered by two
  // lists would appear twice and fail the exact comparison. The sentence is declared before the
  // neighbourhood built on its nodes, so it is destroyed after it.
  const auto essayees = [&index](std::string_view ligne, int indice) {
    const PhraseAnnotee phrase(ligne);
    IndexRegles::Voisinage voisinage(phrase.hypothese().DonneNoeuds(), Passe::Finale);
    std::vector<std::string> noms;
    for (const IndexRegles::Liste& liste : index.DonneReglesAEssayer(indice, voisinage)) {
      for (const RegleCorrection* regle : liste) noms.push_back(regle->nom);
    }
    return noms;
  };
  using testing::ElementsAre;
  // The opening counts for a node further on: "when" is the first word here, and in the next
  // sentence "if" follows the first word "even". With "when" at the end, the rule is not even
  // offered.
  EXPECT_THAT(essayees("when/WRB she/PRP left/VBD", 2), ElementsAre("t/opening"));
  EXPECT_THAT(essayees("even/RB if/IN she/PRP left/VBD", 3), ElementsAre("t/opening"));
  EXPECT_THAT(essayees("she/PRP left/VBD when/WRB", 1), ElementsAre());
  EXPECT_THAT(essayees("the/DT teacher/NN left/VBD", 1), ElementsAre("t/human"));
}

// Variety flags hold whether or not corrige is set, while spelling flags need it. Oxford counts as
// British for the first but not for the second. Two variety flags are alternatives, one being
// enough. Of the informal flags, ParfoisFamilier needs Max where ToujoursFamilier is content with
// Moyenne.
TEST(ActivationDesRegles, FollowsTheSettings) {
  using enum Activation;
  const struct {
    Drapeaux<Activation> activation;
    VarieteNationale variete;
    bool corrige;
    Sensibilite familiers;
    bool active;
  } cas[] = {
      {VarieteNordAmericaine, VarieteNationale::Canadienne, false, Sensibilite::Min, true},
      {VarieteNordAmericaine, VarieteNationale::Indeterminee, true, Sensibilite::Min, false},
      {{VarieteCanadienne, VarieteBritannique}, VarieteNationale::Oxford, false, Sensibilite::Min, true},
      {GraphieNordAmericaine, VarieteNationale::Americaine, false, Sensibilite::Min, false},
      {GraphieBritannique, VarieteNationale::Britannique, true, Sensibilite::Min, true},
      {GraphieBritannique, VarieteNationale::Oxford, true, Sensibilite::Min, false},
      {ToujoursFamilier, VarieteNationale::Americaine, true, Sensibilite::Moyenne, true},
      {ParfoisFamilier, VarieteNationale::Americaine, true, Sensibilite::Moyenne, false},
      {ParfoisFamilier, VarieteNationale::Americaine, true, Sensibilite::Max, true},
      {{AvecWhom, SansWhom}, VarieteNationale::Americaine, true, Sensibilite::Max, false},
  };
  const ReglageTemporaire niveaux(Cle::AlerterNiveauxDeLangue, true);
  for (const auto& un : cas) {
    const ReglageTemporaire a(Cle::Variete, un.variete), b(Cle::CorrigerVariete, un.corrige);
    const ReglageTemporaire c(Cle::AlerterFamiliers, un.familiers);
    RegleCorrection regle;
    regle.activation = un.activation;
    // The distance from the start of the table gives the row that failed. It works only because un
    // is a reference into cas; a copy would have an address of its own.
    EXPECT_EQ(regle.EstActivay(Passe::Mots), un.active) << &un - cas;
    EXPECT_FALSE(regle.EstActivay(Passe::Finale));
  }

  // No activation flag is set here, so the author alone decides: the rule is off under the
  // settings in force and on once the skill is Elevee.
  RegleCorrection regle;
  regle.auteur = TestAuteur::AnglophoneOuExpert;
  EXPECT_FALSE(regle.EstActivay(Passe::Mots));
  const ReglageTemporaire expert(Cle::Habilete, HabileteAuteur::Elevee);
  EXPECT_TRUE(regle.EstActivay(Passe::Mots));
}

}  // namespace
}  // namespace parlix
