// A callback counts as called only where live code calls it, and each unnamed callback's standing must hold.
#include "databuild/rules/live_callers.h"

#include <gmock/gmock.h>

#include "databuild/rules/standings.h"
#include "support/folders.h"

namespace parlix::databuild {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// A topic whose callbacks are each called, or not, in one of the ways that matter.
const std::vector<LiveCallers::Source> kSources = {
    {"rules/library/shared/words.h", "bool Named(const NoeudEN* n);\nbool FromGenerator(const NoeudEN* n);\n"},
    {"rules/library/shared/words.cpp", R"(#include "rules/library/shared/words.h"
namespace parlix {
namespace {
// "a raw string with Orphan( in it"
constexpr auto kText = R"x(Orphan(n))x";
constexpr MessageFixe kFixed = {"MsgFixed", u"Orphan", Niveau::Certain};
constexpr MessageFixe kRows[] = {ROW("MsgByMacro", u"Orphan")};
bool Helper(const NoeudEN* n) { return FromHelper(n) && EnMessage(kRows[0]); }
bool GuardAction(CorrectionCandidate& c) { return true; }
}  // namespace
bool Named(const NoeudEN* n) { return Helper(n) && Transitive(n) && EnMessage(kFixed); }
bool Transitive(const NoeudEN* n) { return Est(n, Mot::Enumerated) || n->Member(); }
bool FromHelper(const NoeudEN* n) { return true; }
bool FromDead(const NoeudEN* n) { return true; }
bool Dead(const NoeudEN* n) { return FromDead(n) || Dead(Suivant(n)); }
bool Recursive(const NoeudEN* n) { return n && Recursive(Suivant(n)); }
bool Enumerated(const NoeudEN* n) { return true; }
bool Member(const NoeudEN* n) { return true; }
bool FromGenerator(const NoeudEN* n) { return true; }
bool Aliased(const NoeudEN* n) { return Est(n, u"Orphan"); }
Message MsgCalled(const CorrectionCandidate& c) { return EnMessage(kFixed); }
void EnregistreMots(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, Named, Transitive, FromHelper, FromDead, Dead, Recursive, Enumerated, Member, FromGenerator,
             MsgCalled);
  registre.Ajoute("Alias", Aliased);
  registre.Ajoute("Guard", GuardAction);
  registre.Ajoute("Lambda", [](const NoeudEN* n) { return Orphan(n); });
  registre.Ajoute(kFixed);
  registre.Ajoute("Orphan", [](const NoeudEN* n) { return Dead(n); });
}
}  // namespace parlix
)"},
    {"generators/user.cpp", R"(#include "rules/library/shared/words.h"
namespace parlix {
enum class Mot { Enumerated, Other };
class Generateur {
 public:
  Generateur() : n_{nullptr} {}
  bool Teste() const { return FromGenerator(n_) && n_->Member() && Aliased(n_) && Guard(n_); }
 private:
  const NoeudEN* n_;
};
}  // namespace parlix
)"},
    {"rules/library/shared/position.cpp", R"(namespace parlix {
bool Guard(const NoeudEN* n) { return true; }
void EnregistrePosition(RegistreFonctionsRegles& registre) { ENREGISTRE(registre, Guard); }
}  // namespace parlix
)"},
    {"rules/engine/registry.cpp", R"(namespace parlix {
void RegistreFonctionsRegles::Remplis() { Ajoute("Own", [](const NoeudEN* n) { return n != nullptr; }); }
}  // namespace parlix
)"},
};

TEST(LiveCallers, FollowsOnlyTheCodeThatRunsForACheck) {
  // Named is the one callback that a rule names. Inside the rule library, what it reaches is live;
  // the other registered callbacks have to earn a caller.
  const LiveCallers live(kSources, {"Named"});
  // Reached from a named callback, directly or through a helper; or from code outside the rule library.
  EXPECT_THAT(live.Callers("Transitive"), ElementsAre("rules/library/shared/words.cpp"));
  // The path is Named, then Helper, then FromHelper. Helper is registered nowhere and is live only
  // because Named calls it.
  EXPECT_THAT(live.Callers("FromHelper"), ElementsAre("rules/library/shared/words.cpp"));
  // Generateur::Teste lies outside the rule library, so its calls count without any rule that
  // leads to them.
  EXPECT_THAT(live.Callers("FromGenerator"), ElementsAre("generators/user.cpp"));
  // Alias is the registered name and Aliased the function. The generator calls the function, and
  // the caller is found under the registered name.
  EXPECT_THAT(live.Callers("Alias"), ElementsAre("generators/user.cpp"));
  // A fixed message has no function to call: using its constant is the call. Named passes kFixed
  // to EnMessage, which makes MsgFixed live.
  EXPECT_THAT(live.Callers("MsgFixed"), ElementsAre("rules/library/shared/words.cpp"));
  // Here the name stands inside a macro in a table, and Helper's use of kRows is enough to reach
  // it.
  EXPECT_THAT(live.Callers("MsgByMacro"), ElementsAre("rules/library/shared/words.cpp"));
  // A condition and an action of the same name, registered by two topics: each is found where it is defined.
  EXPECT_THAT(live.Callers("Guard"), ElementsAre("generators/user.cpp"));
  // Not callers: an unused callback, the callback's own body, an enumerator or a member of the same name, a string,
  // a comment, and the registration, be it a lambda of an unnamed callback.
  for (const std::string_view uncalled :
       {"FromDead", "Dead", "Recursive", "Enumerated", "Member", "MsgCalled", "Lambda", "Orphan", "Own"}) {
    // FromDead is called by Dead alone, and Dead by itself and by the lambda registered as Orphan,
    // so neither has a live caller. Recursive has just its own call. MsgCalled uses kFixed, but
    // nothing calls MsgCalled.
    EXPECT_THAT(live.Callers(uncalled), IsEmpty()) << uncalled;
  }
  // The topic Mots is found by the function that registers it, EnregistreMots. The empty topic
  // stands for what the registry registers itself, in Remplis.
  EXPECT_EQ(live.TopicFile("Mots"), "rules/library/shared/words.cpp");
  EXPECT_EQ(live.TopicFile(""), "rules/engine/registry.cpp");
  // The topic's path loses its extension and the leading rules/library/, or just rules/ where the
  // file is outside the library. This is the path to which .standings is added in the faults
  // below.
  EXPECT_EQ(Standings::Topic(live.TopicFile("Mots")), "shared/words");
  EXPECT_EQ(Standings::Topic(live.TopicFile("")), "engine/registry");
}

TEST(LiveCallers, ReadsTheLiveFoldersOfTheModule) {
  const std::vector<LiveCallers::Source> sources = LiveCallers::Read(DossierSource() + "/src");
  // Without this check, a wrong folder would give no sources and the loop would pass with nothing
  // tested.
  ASSERT_FALSE(sources.empty());
  for (const LiveCallers::Source& source : sources) {
    // Paths are relative to the folder read, so this prefix is enough to show that the build tools
    // are left out; a call from them must not make a callback live.
    EXPECT_THAT(source.path, testing::Not(testing::StartsWith("databuild/")));
  }
}

class StandingsTest : public testing::Test {
 protected:
  // The callbacks are added before Compile, which has to find Named and Msg in the registry. Those
  // two are named by the rule and need no standing; the other four do.
  StandingsTest() : compiler_(registry_) {
    registry_.Ajoute("Named", [](const NoeudEN*) { return true; });
    registry_.Ajoute("Called", [](const NoeudEN*) { return true; });
    registry_.Ajoute("Probed", [](const NoeudEN*) { return true; });
    registry_.Ajoute("Never", [](const NoeudEN*) { return true; });
    registry_.Ajoute("Tested", [](const NoeudEN*) { return true; });
    registry_.Ajoute("Msg", [](const CorrectionCandidate&) { return Message(); });
    compiler_.Compile("grammar/t.rules", R"(rule uses-named
  phase    alert
  match    [Named]
  message  Msg
  flags    She sang.
)");
  }

  // The callbacks belong to no topic here, so their standings file is the one of the code that registers them.
  std::vector<std::string> Faults(const std::optional<std::string>& standings) {
    // Three small sources give just what the cases need: a registering file for the empty topic, a
    // call to Called from outside the library, and its definition. Probed, Never and Tested have
    // no caller.
    const LiveCallers live({{"rules/engine/registry.cpp", "void RegistreFonctionsRegles::Remplis() {}"},
                            {"generators/user.cpp", "bool F(const NoeudEN* n) { return Called(n); }"},
                            {"rules/library/shared/c.cpp", "bool Called(const NoeudEN* n) { return true; }"}},
                           {"Named"});
    // The reader stands in for the disk. It gives the text under test for the registry's topic,
    // and no file for another; a null `standings` plays the missing file.
    const Standings result(compiler_, live, [&](const std::string& topic) -> std::optional<std::string> {
      if (topic != "engine/registry") return std::nullopt;
      return standings;
    });
    withoutFile_ = result.TopicsWithoutFile();
    // The faults are the result, while the standings and the topics without a file are kept in
    // members for the tests to look at afterwards.
    for (const CallbackStanding& callback : result.Callbacks()) standings_[callback.name] = callback.standing;
    return result.Faults();
  }

  // The registry is declared before the compiler because the constructor builds the compiler from
  // it; members are built in this order and destroyed in the reverse one.
  RegistreFonctionsRegles registry_;
  RuleCompiler compiler_;
  std::map<std::string, std::string> standings_;
  std::vector<std::string> withoutFile_;
};

TEST_F(StandingsTest, HoldsWhenEveryUnnamedCallbackHasAStandingThatHolds) {
  // Each standing has its own proof: a live caller for `called`, a number for `left-out`,
  // sentences split by a bar for `true-of-nothing`, and rules for `inline`, named with or without
  // their file. The first line is a comment.
  EXPECT_THAT(Faults("# the registry's own\n"
                     "Called\tcalled\n"
                     "Probed\tleft-out\t212 false alarms on the prose when probed\n"
                     "Never\ttrue-of-nothing\tShe can swim. | They could have gone.\n"
                     "Tested\tinline\tt/uses-named, uses-named\n"),
              IsEmpty());
  // Named and Msg are absent from the map: a callback that a rule names gets no standing.
  EXPECT_THAT(standings_, UnorderedElementsAre(std::pair<std::string, std::string>("Called", "called"),
                                               std::pair<std::string, std::string>("Probed", "left-out"),
                                               std::pair<std::string, std::string>("Never", "true-of-nothing"),
                                               std::pair<std::string, std::string>("Tested", "inline")));
}

TEST_F(StandingsTest, FailsOnAStandingThatDoesNotHold) {
  // Each line is the whole standings file. The first case holds for Called and fails because Never
  // is not listed; in the others the fault is in the line itself.
  const struct {
    std::string line;
    std::string fault;
  } kCases[] = {
      {"Called\tcalled", "Never has no standing"},
      {"Never\tcalled", "Never is called by no live code"},
      {"Never\tleft-out\traised many", "say how many false alarms"},
      {"Never\ttrue-of-nothing\tShe can swim. | ", "give the sentences tried"},
      {"Never\tinline\tno-such-rule", "no-such-rule, which is no rule"},
      {"Never\tmaybe", "unknown standing `maybe`"},
      {"Named\tcalled", "a rule names Named now"},
      {"Missing\tcalled", "Missing is registered by no topic"},
      {"Never called", "a line is `callback<TAB>standing<TAB>detail`"},
  };
  // A missing file gives one fault for the topic, not one for each callback that lacks a standing.
  EXPECT_THAT(Faults(std::nullopt), ElementsAre(HasSubstr("engine/registry.standings: no such file")));
  EXPECT_THAT(withoutFile_, ElementsAre("engine/registry"));
  for (const auto& [line, fault] : kCases) {
    const std::vector<std::string> faults = Faults(line + "\n");
    // The callbacks that the single line leaves out raise faults of their own, so the expected one
    // is looked for among several.
    EXPECT_THAT(faults, testing::Contains(HasSubstr(fault))) << line;
    EXPECT_THAT(faults, testing::Contains(HasSubstr("engine/registry.standings"))) << line;
  }
}

}  // namespace
}  // namespace parlix::databuild
