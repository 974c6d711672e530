/*
 * Runs the look-up commands and the verify command through the shell, and checks their exit status
 * and what they print. Most cases sit in tables whose rows give the arguments, the expected status
 * and text to find, and a loop runs the program once for each row. Status 0 means that something
 * was found and 1 that nothing was. The personal dictionary lives in a temporary file, which its
 * test must fill before it looks the word up.
 */
#include <gmock/gmock.h>

#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(PageCommands, ShowAWordOrSayWhyNot) {
  const struct {
    // Goes through the shell, so a row quotes or escapes what the shell would interpret, such as
    // the & of R&D.
    const char* arguments;
    int statut;
    std::vector<const char*> extraits;
  } cas[] = {
      {"define bank", 0, {"bank, noun (countable)\n", "2. a financial institution", "Origin: ", "\nbank, verb\n"}},
      {"define 'kick the bucket'", 0, {"1. pass from physical life"}},
      {"define 'carry the can'", 0, {"1. accept the unpleasant consequences"}},
      // A phrase that its first word's page lists, in any spacing, any form of that word, or with a word after it.
      {"define 'kick  the bucket'", 0, {"1. pass from physical life"}},
      {"define 'kicked the bucket'", 0, {"kick the bucket, phrase\n", "1. pass from physical life"}},
      {"define kicked the bucket", 0, {"kick the bucket, phrase\n", "1. pass from physical life"}},
      {"conjugate look up", 0, {"looked up"}},
      {"define 'look forward to'", 0, {"look forward, phrase\n   1. expect or hope for\n"}},
      {"conjugate 'look up'", 0, {"look up, verb\n", "Past: looked up\n", "have/has looked up"}},
      {"define 'zorble the bucket'", 1, {"'zorble the bucket' is not in the dictionary"}},
      {"define go --compact", 0, {"go /ˈgoʊ/; 3rd p. sg. goes /ˈgoʊz/; past went /ˈwɛnt/; past part. gone"}},
      {"define R\\&D --xml", 0, {"<pages>\n<page ", ">R&amp;D</vedette>"}},
      {"synonyms happy", 0, {"cheerful", "Antonyms: unhappy"}},
      {"conjugate was", 0, {"Present: am, are, is\n", "Past: was, were\n"}},
      {"conjugate go --full", 0, {"he/she/it has gone"}},
      {"conjugate can", 0, {"can, verb\n  No conjugation: the same form for every person\n", "Past: canned\n"}},
      {"collocations want", 0, {"Adjective modifier (to-infinitive): want to know, "}},
      {"collocations decision", 0, {"Direct object: make ", "With noun adjunct: court decision, "}},
      {"define recieve", 1, {"near spellings: receive"}},
      {"define recieve --xml",
       1,
       {"<pages>\n<page ", "<entete ident=\"mot_inconnu\"",
        "<vedette id=\"\" categorie=\"\" nom_categorie=\"\">recieve</"}},
      {"pronounce 'AT&T' --xml", 1, {"<pronunciations>\n</pronunciations>\n"}},
      {"conjugate happy", 1, {"'happy' has no conjugation"}},
      {"synonyms '<b>' --xml", 1, {"<pages>\n</pages>\n"}},
      {"pronounce xqzzy", 1, {"no pronunciation is known for 'xqzzy'"}},
      {"guides --find xqzzy", 1, {"no guide title has a word that begins with 'xqzzy'"}},
  };
  // A look-up that finds nothing says so on standard error, and exits with 1.
  for (const auto& [arguments, statut, extraits] : cas) {
    const Execution execution = ExecuteParlix(arguments);
    EXPECT_EQ(execution.statut, statut) << arguments;
    for (const char* extrait : extraits) {
      // The message of a failed look-up is on standard error, but with --xml a document still goes
      // to standard output. An extract that begins with "<" is therefore sought there even when
      // the status is 1, as for "define recieve --xml".
      EXPECT_THAT(statut == 0 || std::string(extrait).starts_with("<") ? execution.sortie : execution.erreurs,
                  HasSubstr(extrait))
          << arguments;
    }
  }
  // A name missing from a short list would prove little, so this asks for up to 100 entries.
  EXPECT_THAT(ExecuteParlix("collocations decision --limit 100").sortie, Not(HasSubstr("Scott decision")))
      << "a name before a noun is a case, not a collocation";
}

// A look-up of a phrase grows with its length: a phrase of 1,600 words takes no longer than one word in a few hundred.
TEST(PageCommands, LookUpLongPhrasesInTimeThatGrowsWithThem) {
  // Both phrases have 1,600 words: 800 times two, and 400 times four. The first repeats a phrase
  // that has a page; the second has none, and its running number keeps its groups of four words
  // distinct.
  std::string longue, sansPage;
  for (int fois = 0; fois < 800; ++fois) longue += "look up ";
  for (int fois = 0; fois < 400; ++fois) sansPage += "zorble quimp " + std::to_string(fois) + " the ";
  const struct {
    std::string arguments;
    int statut;
    const char* extrait;
  } cas[] = {
      {"define " + longue, 0, "look up, phrase\n   1. seek information from"},
      {"conjugate " + longue, 0, "Past: looked up\n"},
      {"define " + sansPage, 1, "is not in the dictionary"},
  };
  for (const auto& [arguments, statut, extrait] : cas) {
    // The limit is on processor time, not elapsed time, so a busy machine does not use it up by
    // waiting. A look-up that exceeds it is killed before it can give the expected result.
    const Execution execution =
        ExecuteCommande("ulimit -t " + std::to_string(5 * kRalentissement) + "; " + CommandeParlix(arguments));
    // The arguments run to thousands of characters, so a failure shows only their beginning.
    EXPECT_EQ(execution.statut, statut) << arguments.substr(0, 40) << execution.erreurs.substr(0, 200);
    // The streams are joined because a page goes to standard output and the message of a failed
    // look-up to standard error.
    EXPECT_THAT(execution.sortie + execution.erreurs, HasSubstr(extrait)) << arguments.substr(0, 40);
  }
}

TEST(PageCommands, ShowAPersonalWordWithItsOwnDefinitionOnly) {
  const DossierTemporaire dossier;
  const std::string dico = " --personal " + dossier / "words";
  // The later checks need this word, so a failure here ends the test. The definition holds <, >
  // and & to show how each output format writes them.
  ASSERT_EQ(ExecuteParlix("personal add zorble --category Verb --definition 'to hum <b> & work'" + dico).statut, 0);
  // The word was added as "zorble": finding "zorbles" shows that a personal verb is also known by
  // its inflected forms. Plain text keeps the markup characters as typed, while XML must escape
  // them.
  EXPECT_THAT(ExecuteParlix("define zorbles" + dico).sortie, HasSubstr("1. to hum <b> & work\n"));
  const std::string xml = ExecuteParlix("define zorble --xml" + dico).sortie;
  EXPECT_THAT(xml, HasSubstr("to hum &lt;b&gt; &amp; work"));
  EXPECT_THAT(xml, Not(HasSubstr("<etymologie>")));
  // Having a definition does not give the word synonyms, so this look-up finds nothing and exits
  // with 1.
  EXPECT_EQ(ExecuteParlix("synonyms zorble" + dico).statut, 1);
}

// Without --data, the command checks the program's default data; on failure, its own error text is
// shown.
TEST(VerifyCommand, AcceptsTheDataAsTheyAreBuilt) {
  const Execution execution = ExecuteParlix("verify");
  EXPECT_EQ(execution.statut, 0) << execution.erreurs;
}

}  // namespace
}  // namespace parlix
