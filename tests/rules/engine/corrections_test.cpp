// What a matched rule does to the text: spans, spaces and capitals. Each case runs alone, from end to end.
#include <gmock/gmock.h>

#include "databuild/rules/trial.h"
#include "support/checker.h"

namespace parlix::databuild {
namespace {

// `rules` are the lines of one rule each.
RuleTrial::Outcome Apply(std::initializer_list<std::string> rules, std::string_view text, Vues views = kVueLangue) {
  std::string source;
  for (const std::string& rule : rules) {
    source +=
        "rule r" + std::to_string(source.size()) + "\n  phase final\n  message MsgAAn\n  flags x\n  " + rule + "\n";
  }
  RegistreFonctionsRegles registry;
  registry.Remplis();
  RuleCompiler compiler(registry);
  compiler.Compile("t.rules", source);
  return RuleTrial(compiler).Check(DepuisUtf8(text), views);
}

TEST(RuleCorrections, KeepTheTextWellSpacedAndCased) {
  const struct {
    const char *match, *action, *text, *expected;
  } cases[] = {
      // Casing.
      {R"("cats")", R"(replace "dogs")", "Cats sleep.", "Dogs sleep."},
      {R"("cats")", R"(replace "dogs")", "WE LIKE CATS.", "WE LIKE DOGS."},
      {R"("iPhone")", R"(replace "phone")", "I lost my iPhone.", "I lost my iPhone."},
      {R"(="I" "think")", R"(replace "we think")", "Now I think so.", "Now we think so."},
      // Deletion.
      {R"("really")", "delete", "Really good things last.", "Good things last."},
      {R"("really")", "delete", "It is really good.", "It is good."},
      {R"("red" <","> "car")", "delete", "It is a red,car.", "It is a red car."},
      // Insertion.
      {R"("like" <> "dogs")", R"(insert "big")", "We like dogs.", "We like big dogs."},
      {R"(<> [first "dogs"])", R"(insert "big")", "Dogs sleep.", "Big dogs sleep."},
      {R"([first "dogs" !next."often"] <>)", R"(insert "often")", "Dogs sleep.", "Dogs often sleep."},
      {R"("today" <> "we")", R"(insert ",")", "Today we rest.", "Today, we rest."},
      {R"("(" <> "dogs")", R"(insert "big" join right)", "We like pets (dogs).", "We like pets (big dogs)."},
      {R"(<"and"> "birds")", R"(replace "," join left)", "We saw cats and birds.", "We saw cats, birds."},
      // Texts that cover several nodes, on either side of the anchor.
      {R"(<"it's"> ^"raining")", R"(replace "it was")", "Now it’s raining.", "Now it was raining."},
      {R"("it's" <"raining">)", R"(replace "snowing")", "It's raining.", "It's snowing."},
      {R"("the cat")", R"(replace "a dog")", "I saw the cattle.", "I saw the cattle."},
      // Repetition gives nodes back; labels move and inflect words.
      {R"(<JJ+> "red")", "delete", "We saw the big old red car.", "We saw the red car."},
      {R"(<[v: lemma=walk VBD] [a: RB]?> "home")", R"(replace "{a} {v/third}")", "He walked slowly home.",
       "He slowly walks home."},
      {R"(<[v: lemma=walk VBD] [a: "slowly"]?> "home")", R"(replace "{a} {v/third}")", "He walked home.",
       "He walks home."},
      {R"("dogs" [last "."] <"very"?  "well">)", "delete", "We like dogs.", "We like dogs."},
  };
  for (const auto& [match, action, text, expected] : cases) {
    const std::string rule = "match " + std::string(match) + "\n  " + action;
    EXPECT_EQ(VersUtf8(Apply({rule}, text).corrected), expected) << rule;
  }
}

// An anchor without words is still tried only where its test, or that of an element near it, finds a word, a lemma,
// a tag, a category, a relation, a casing or an end of the reading that it demands, of it or of a node next to it, or
// that its condition implies. A rule found by its anchor's word is likewise given only where that is there too.
TEST(RuleCorrections, WithoutAnAnchorWordAreTriedOnlyNearWhatTheyDemand) {
  const struct {
    const char *match, *text, *expected;
    bool tried;
  } cases[] = {
      {"<^[lemma=walk|word=strolls]>", "He walked home.", "He went home.", true},
      {"<^[lemma=walk|word=strolls]>", "He strolls home.", "He went home.", true},
      {"<^[lemma=walk|word=strolls]>", "He ran home.", "He ran home.", false},
      {"<^VBD [RB !=\"Home\"]? [word=home]>", "He ran quickly home.", "He went.", true},
      {"<^VBD [RB !=\"Home\"]? [word=home]>", "He ran home.", "He went.", true},
      {"<^VBD [RB !=\"Home\"]? [word=home]>", "He ran quickly away.", "He ran quickly away.", false},
      {"[lemma=he] RB? <^VBD>", "He quickly ran home.", "He quickly went home.", true},
      {"[lemma=he] RB? <^VBD>", "She quickly ran home.", "She quickly ran home.", false},
      {"\"he\" RB? <^VBD>", "He quickly ran home.", "He quickly went home.", true},
      {"\"he\" RB? <^VBD>", "She quickly ran home.", "She quickly ran home.", false},
      {"[lemma=he|cat=Verb] <^VBD>", "They ran home.", "They ran home.", true},
      {"<^[CodeMonetaire]>", "It costs 50 USD.", "It costs 50 went.", true},
      {"<^[CodeMonetaire]>", "It costs 50 dollars.", "It costs 50 dollars.", false},
      {"[rel=cc] <^any>", "Cats and dogs sleep.", "Cats and went sleep.", true},
      {"[rel=cc] <^any>", "Cats sleep.", "Cats sleep.", false},
      {"<^[next.next.\"car\"]>", "It is a red car.", "It is went red car.", true},
      {"<^[next.next.\"car\"]>", "It is a red bus.", "It is a red bus.", false},
      // A choice keys the node that both of its sides demand something of, whichever side names it first.
      {"<^[next.(MD|(next.MD RB))]>", "We really can go.", "Went went can go.", true},
      {"<^[next.(MD|(next.MD RB))]>", "He ran to the shop.", "He ran to the shop.", false},
      // The rarer key is chosen: few words are in mixed capitals, most in lower case.
      {"<^[case=lower]> [case=mixed]", "I love iPhone apps.", "I went iPhone apps.", true},
      {"<^[case=lower]> [case=mixed]", "I love phone apps.", "I love phone apps.", false},
      // A rule found by its word is tried only where what it demands near the word is there too.
      {"<^[\"the\" next.JJS]>", "It is the best day.", "It is went best day.", true},
      {"<^[\"the\" next.JJS]>", "It is the day.", "It is the day.", false},
      {"[lemma=he] <^\"ran\">", "She ran home.", "She ran home.", false},
      // Every reading has its ends: a rule that demands one is tried there, and both ends are one node in "Home".
      {"<^first>", "He ran home.", "Went ran home.", true},
      {"<^any> last", "He ran home.", "He ran went.", true},
      {"<^first>", "Home", "Went", true},
      {"<^last>", "Home", "Went", true},
  };
  for (const auto& [match, text, expected, tried] : cases) {
    DonneCompteursAppariement() = {};
    EXPECT_EQ(VersUtf8(Apply({"match " + std::string(match) + "\n  replace \"went\""}, text).corrected), expected)
        << match << " / " << text;
    EXPECT_EQ(DonneCompteursAppariement().essais > 0, tried) << match << " / " << text;
  }
}

// A choice of nodes near an end of the reading is tried at those nodes alone: a few times in all, over the readings
// that the two corrections make, where it would be tried ten times in each.
TEST(RuleCorrections, NearAnEndAreTriedOnlyThere) {
  DonneCompteursAppariement() = {};
  EXPECT_EQ(VersUtf8(Apply({"match <^[next.last|next.next.last]>\n  replace \"went\""},
                           "We walked home to see our old friends today.")
                         .corrected),
            "We walked home to see our old went went.");
  EXPECT_LT(DonneCompteursAppariement().essais, 10);
}

TEST(RuleCorrections, TwoRulesThatLengthenTheTextInTurnComeToAnEnd) {
  const ChaineN corrected =
      Apply({"match \"red\" <> \"car\"\n  insert \"and blue\"", "match \"blue\" <> \"car\"\n  insert \"and red\""},
            "It is a red car.")
          .corrected;
  EXPECT_THAT(VersUtf8(corrected), testing::StartsWith("It is a red and blue and red"));
  EXPECT_LT(corrected.size(), 200u);
}

TEST(RuleCorrections, ThatOverlapShareOneReplacement) {
  const auto outcome =
      Apply({"match <\"cats\"> \"sleep\"\n  replace \"dogs\"", "match \"dogs\" \"sleep\"\n  replace \"cats rest\""},
            "Our cats sleep.");
  EXPECT_EQ(VersUtf8(outcome.corrected), "Our cats rest.");
  for (const auto& [paragraph, finding] : outcome.findings) EXPECT_EQ(finding.remplacement, u"cats rest");
}

TEST(RuleCorrections, ComposeWithTypographyInEveryView) {
  const std::string rule = "match \"won't\"\n  replace \"can't\"";
  const ReglageTemporaire apostrophes(Cle::CorrigerApostrophe, true);
  constexpr char kText[] = "We won't  go , she isn't here.";
  EXPECT_EQ(VersUtf8(Apply({rule}, kText, kVueLangue).corrected), "We can't  go , she isn't here.");
  EXPECT_EQ(VersUtf8(Apply({rule}, kText, kVueTypographie).corrected), "We won’t go, she isn’t here.");
  const auto both = Apply({rule}, kText, kVuesParDefaut);
  EXPECT_EQ(VersUtf8(both.corrected), "We can’t go, she isn’t here.");
  // The apostrophe of the rewritten word is in the rule's own finding, which does both: only "isn't" has one of its
  // own.
  int apostropheFindings = 0;
  bool doesBoth = false;
  for (const auto& [paragraph, finding] : both.findings) {
    apostropheFindings += finding.erreur->DonneIdentificateur() == "EN_CurlyApostrophe";
    doesBoth |= finding.remplacement && finding.remplacement->starts_with(u"can’t");
  }
  EXPECT_EQ(apostropheFindings, 1);
  EXPECT_TRUE(doesBoth);
}

}  // namespace
}  // namespace parlix::databuild
