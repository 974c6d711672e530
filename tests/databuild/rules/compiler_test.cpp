// The rule compiler refuses what the loader would let pass in silence, and says where.
#include "databuild/rules/compiler.h"

#include <gmock/gmock.h>

#include "platform/tools/system.h"
#include "support/folders.h"

namespace parlix::databuild {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class RuleCompilerTest : public testing::Test {
 protected:
  // The signature tells the registry the kind of a callback: a node makes a condition, a mutable
  // candidate an action, a constant candidate a message. The cases below count on this when they
  // use Keep as a condition or Always as an action.
  RuleCompilerTest() {
    registry_.Ajoute("Always", [](const NoeudEN*) { return true; });
    registry_.Ajoute("Keep", [](CorrectionCandidate&) { return true; });
    registry_.Ajoute("Msg", [](const CorrectionCandidate&) { return Message(); });
    registry_.Ajoute("MsgVerb", [](const CorrectionCandidate&) { return Message(); });
    registry_.ExigeEtiquette("MsgVerb", u"verb");
  }

  // Gives the text of the fault, or "compiled" when there is none, so that a table can hold both
  // outcomes. Each call has its own compiler, so no rule or list passes from one text to the next;
  // another kind of exception fails the test.
  std::string Fault(const std::string& text) {
    try {
      RuleCompiler(registry_).Compile("t.rules", text);
    } catch (const RuleError& error) {
      return error.what();
    }
    return "compiled";
  }

  RegistreFonctionsRegles registry_;
};

TEST_F(RuleCompilerTest, StopsWithFileAndLine) {
  const struct {
    const char *match, *rest, *place, *fault;
  } cases[] = {
      {"Nowhere", "delete", "t.rules:5", "unknown condition 'Nowhere'"},
      {"Keep", "delete", "t.rules:5", "unknown condition 'Keep'"},
      {"any", "action Always", "t.rules:6", "unknown action 'Always'"},
      {"any", "delete message MsgNone", "t.rules:6", "unknown message 'MsgNone'"},
      {"prop=Nothing", "delete", "t.rules:5", "unknown property"},
      {"@none", "delete", "t.rules:5", "unknown list"},
      {"\"a\" <NN?> \"b\"", "delete", "t.rules:5", "the span can be empty"},
      {"NN* JJ?", "delete", "t.rules:5", "can match nothing"},
      {"[NN \"a", "delete", "t.rules:5", "closing quotation mark"},
      {"[NN", "delete", "t.rules:5", "expected a test"},
      {"[#: NN]", "delete message MsgVerb", "t.rules:5", "MsgVerb needs the label 'verb'"},
      {"NN", "replace \"{#}\"", "t.rules:5", "needs the label '#'"},
      {"NN", "insert \"a\"", "t.rules:5", "`insert` goes with an empty span"},
      {"NN", "weight 2", "t.rules:5", "no replace"},
      {"NN", "when sunny", "t.rules:6", "unknown setting 'sunny'"},
      {"NN", "each a b, c", "t.rules:6", "differ in length"},
  };
  for (const auto& [match, rest, place, fault] : cases) {
    const std::string text =
        "rule r\n  phase final\n  message Msg\n  fixes a => b\n  match " + std::string(match) + "\n  " + rest + "\n";
    EXPECT_THAT(Fault(text), AllOf(HasSubstr(place), HasSubstr(fault))) << text;
  }
  // This rule is sound but for its missing example: outside the alert phase, a rule that changes
  // text has to show a correction.
  EXPECT_THAT(Fault("rule r\n  phase final\n  match NN\n  delete\n  message Msg\n"), HasSubstr("no `fixes`"));
}

// An alert changes no text: it may suggest words or a deletion, and its example says which, but it changes nothing.
TEST_F(RuleCompilerTest, LetsAnAlertSuggestWordsAndNothingMore) {
  // `suggests` needs a right side and `flags` refuses one. Either goes with a replacement or a
  // deletion, but a rule may not hold both of these.
  const struct {
    const char *rest, *fault;
  } cases[] = {
      {"replace \"b\"\n  suggests a => b", "compiled"},
      {"replace \"b\"\n  flags a", "compiled"},
      {"delete\n  flags a", "compiled"},
      {"delete\n  suggests a b => b", "compiled"},
      {"replace \"b\"\n  delete\n  flags a", "one `action`, `replace` or `delete` at most"},
      {"replace \"b\"\n  suggests a", "take 'wrong => right'"},
      {"replace \"b\"\n  flags a => b", "take 'wrong => right'"},
  };
  for (const auto& [rest, fault] : cases) {
    const std::string text = "rule r\n  phase alert\n  message Msg\n  match NN\n  " + std::string(rest) + "\n";
    EXPECT_THAT(Fault(text), HasSubstr(fault)) << text;
  }
}

TEST_F(RuleCompilerTest, ExpandsRowsAndPatternsAndListsWhatIsUnused) {
  RuleCompiler compiler(registry_);
  // The list is compiled from another file first, and @pets finds it because one compiler keeps
  // its lists from one Compile to the next.
  compiler.Compile("common.rules", "list pets cat dog\n");
  compiler.Compile("t.rules", R"(
rule r
  phase    early
  each     one 1, "two three" 2
           four 4
  match    @pets <"$1">
  match    NN <"$1"> "elephant"
  replace  "$2" weight -$2
  message  Msg
  fixes    cat $1 => cat $2
  leaves   It costs $5.
)");
  // Three rows times two matches make six rules, row by row: indexes 0 and 1 come from `one`, 2
  // and 3 from `two three`, 4 and 5 from `four`.
  ASSERT_EQ(compiler.Rules().size(), 6u);
  const RegleCorrection& rule = compiler.Rules()[2];
  EXPECT_EQ(VersUtf8(rule.elements[1].mots.at(0).texte), "two three");
  // The sign stands in the rule and the digit in the row: -$2 with 2 gives -2.
  EXPECT_EQ(rule.actions.at(0).poids, -2);
  EXPECT_EQ(compiler.Rules()[1].noElementAncre, 2);  // the longest word
  // `fixes` gives one example for each row, and `leaves` one in all, whose $5 stays as written
  // although the rows have two columns.
  ASSERT_EQ(compiler.Examples().size(), 4u);
  EXPECT_EQ(VersUtf8(compiler.Examples()[2].expected), "cat 4");
  EXPECT_EQ(VersUtf8(compiler.Examples()[3].text), "It costs $5.");
  EXPECT_THAT(compiler.UnusedCallbacks(), testing::ElementsAre("Always", "Keep", "MsgVerb"));
}

// A list made by a program sits in a file beside the rules: its comments and blank lines are no rows, a line may hold
// several, and a missing file stops the compiler where the rule names it.
TEST_F(RuleCompilerTest, ReadsRowsFromAFileBesideTheRules) {
  const DossierTemporaire folder;
  EcrisFichier(folder / "pairs.txt", "# written right\n\ncold could\nwet went, sad said\n");
  RuleCompiler compiler(registry_);
  // The folder of the rule file's path is where pairs.txt is looked for, so the full path is given
  // here and not a bare name.
  compiler.Compile(folder / "t.rules",
                   "rule r\n  phase late\n  rows pairs.txt\n  match <\"$1\">\n  replace \"$2\"\n"
                   "  message Msg\n  fixes I $1 not. => I $2 not.\n");
  // The comment and the blank line give nothing, and the comma splits the last line in two: cold,
  // wet and sad make three rules.
  ASSERT_EQ(compiler.Rules().size(), 3u);
  EXPECT_EQ(VersUtf8(compiler.Rules()[1].elements.at(0).mots.at(0).texte), "wet");
  EXPECT_EQ(VersUtf8(compiler.Examples().at(2).expected), "I said not.");
  EXPECT_THAT(Fault("rule r\n  phase late\n  rows none.txt\n  match <\"$1\">\n  replace \"$2\"\n  message Msg\n"),
              AllOf(HasSubstr("t.rules:3"), HasSubstr("no file")));
}

// What a condition implies is tested before it, under a negation too, where it changes nothing.
TEST_F(RuleCompilerTest, PutsWhatAConditionImpliesBeforeIt) {
  using Sorte = TestNoeud::Sorte;
  // The implied test is itself a choice of two, which shows below as an LUn with two operands.
  registry_.Implique("Always", u"NN|case=upper");
  RuleCompiler compiler(registry_);
  compiler.Compile("t.rules",
                   "rule r\n  phase final\n  match [Always] !Always\n  delete\n  message Msg\n  fixes a => b\n");
  ASSERT_EQ(compiler.Rules().size(), 1u);
  // The second element is a negation, so its operand is what must have the same shape as the first
  // element. As Always implies the added test, "not (implied and Always)" is true exactly where
  // "not Always" is.
  for (const TestNoeud& test :
       {compiler.Rules()[0].elements.at(0).test, compiler.Rules()[0].elements.at(1).test.operandes.at(0)}) {
    // Order matters within the Tous: the implied test comes first, so the callback need not be
    // called on a node that fails it.
    ASSERT_EQ(test.sorte, Sorte::Tous);
    ASSERT_EQ(test.operandes.size(), 2u);
    EXPECT_EQ(test.operandes[0].sorte, Sorte::LUn);
    EXPECT_EQ(test.operandes[0].operandes.size(), 2u);
    EXPECT_EQ(test.operandes[1].sorte, Sorte::Condition);
  }
}

}  // namespace
}  // namespace parlix::databuild
