// parlix-en check, as a user runs it.
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/tools/system.h"
#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

using testing::HasSubstr;

// What the README shows of `make run` and of a fix is what the program prints, word for word.
TEST(Check, PrintsWhatTheReadmeShows) {
  const std::string readme = LisFichier(DossierSource() + "/README.md");
  const std::size_t debut = readme.find("\n    examples/letter.txt:") + 1,
                    commande = readme.find("    $ echo \"", debut);
  ASSERT_NE(commande, std::string::npos);
  std::string attendu;
  for (std::size_t ligne = debut; ligne < commande; ligne = readme.find('\n', ligne) + 1) {
    const std::string texte = readme.substr(ligne, readme.find('\n', ligne) + 1 - ligne);
    if (texte.starts_with("    ")) attendu += texte.substr(4);
  }
  const Execution lettre =
      ExecuteCommande("cd '" + DossierSource() + "' && " + CommandeParlix("check --color never examples/letter.txt"));
  EXPECT_EQ(lettre.statut, 1);
  EXPECT_THAT(lettre.sortie, HasSubstr(attendu));
  // "$ echo "TEXT" | build/parlix-en check --fix -", then the line it prints.
  const std::size_t texte = commande + std::string("    $ echo \"").size();
  const std::string phrase = readme.substr(texte, readme.find('"', texte) - texte);
  const std::size_t sortie = readme.find('\n', texte) + 5;
  EXPECT_EQ(ExecuteParlix("check --fix -", phrase + "\n").sortie,
            readme.substr(sortie, readme.find('\n', sortie) + 1 - sortie));
}

// The example letter's faults, in sentences of their shape: a negative with "do" after a conjunction agrees with the
// pronoun of its own clause, and "am agree" becomes the present, whatever the clause before tells of the past.
TEST(Check, MendsTheFaultsOfTheExampleLetterInSentencesOfTheirShape) {
  const std::pair<const char*, const char*> cas[] = {
      {"The train left at six with all our bags, and she don't have her ticket.",
       "The train left at six with all our bags, and she doesn't have her ticket."},
      {"I read your notes on Monday, but he don't agree with them.",
       "I read your notes on Monday, but he doesn't agree with them."},
      {"The shop closed early because it don't sell much in winter.",
       "The shop closed early because it doesn't sell much in winter."},
      {"I met him yesterday, and I am agree with his plan.", "I met him yesterday, and I agree with his plan."},
      {"She called me last night, and we are agree with her.", "She called me last night, and we agree with her."},
      {"She stayed at home, and they don't know why.", "She stayed at home, and they don't know why."},
  };
  for (const auto& [texte, corrige] : cas) {
    EXPECT_EQ(ExecuteParlix("check --fix -", std::string(texte) + "\n").sortie, std::string(corrige) + "\n");
  }
  const std::string lettre = ExecuteParlix("check --fix " + DossierSource() + "/examples/letter.txt").sortie;
  EXPECT_THAT(lettre, HasSubstr("and I agree with most of it."));
  EXPECT_THAT(lettre, HasSubstr("and he doesn't have the manual yet."));
}

TEST(Check, ReportsAsACompilerDoes) {
  const Execution faute = ExecuteParlix("check -", "Good morning.\nShe ate a apple.\n");
  EXPECT_EQ(faute.statut, 1);
  EXPECT_EQ(faute.sortie,
            "<stdin>:2:9: error: \"an\" should be used here, because the word after it, \"apple\", begins with a vowel "
            "sound. "
            "[EN_A_vs_An]\n"
            "    She ate a apple.\n"
            "            ^\n"
            "            an\n");
  const Execution propre = ExecuteParlix("check -", "She ate an apple.\n");
  EXPECT_EQ(propre.statut, 0);
  EXPECT_EQ(propre.sortie + propre.erreurs, "");
  // Notes alone, which propose nothing, pass as a linter's warnings do; with an error beside them, the run fails.
  const Execution notes = ExecuteParlix("check -", "We met Zorblatt Quimsby there.\n");
  EXPECT_THAT(notes.sortie, HasSubstr(": note: "));
  EXPECT_EQ(notes.statut, 0);
  EXPECT_EQ(ExecuteParlix("check -", "We met Zorblatt Quimsby there.\nShe ate a apple.\n").statut, 1);
}

// A message names a word as the writer wrote it, its case too: the capital of a message's first letter stays
// outside the quotation marks.
TEST(Check, MessagesQuoteWordsAsWritten) {
  const std::pair<const char*, const char*> cas[] = {
      {"You make two copy of it.\n", R"("message":"\"copy\" should be plural, to agree with \"two\".")"},
      {"Pipe it to stdin now.\n", R"("message":"\"stdin\" seems to be)"},
      {"He is agree with me.\n", R"("message":"\"agree\" is a verb)"},
      {"London are big.\n", R"(should agree with \"London\")"},
  };
  for (const auto& [texte, message] : cas) {
    EXPECT_THAT(ExecuteParlix("check --json -", texte).sortie, HasSubstr(message)) << texte;
  }
  EXPECT_THAT(
      ExecuteParlix("check --json --set typographie.typeDeGuillemets1erNiv=0 -", "He said 'hello' there.\n").sortie,
      HasSubstr(R"(quotation mark should be a \"double\" quote.")"));
}

// Messages quote the words that they emphasise, with the quotation marks that the settings ask of the text.
TEST(Check, QuotesTheWordsOfMessagesAsTheSettingsWant) {
  const struct {
    const char* reglages;
    const char* message;
  } cas[] = {
      {"", R"("message":"The word \"the\" seems to be unintentionally repeated.")"},
      {"--set typographie.guillemetsCourbes=1", R"("message":"The word “the” seems to be unintentionally repeated.")"},
      {"--set typographie.guillemetsCourbes=1 --set typographie.typeDeGuillemets1erNiv=1",
       R"("message":"The word ‘the’ seems to be unintentionally repeated.")"},
  };
  for (const auto& [reglages, message] : cas) {
    EXPECT_THAT(ExecuteParlix(std::string("check --json ") + reglages + " -", "He saw the the cat.\n").sortie,
                HasSubstr(message))
        << reglages;
  }
}

// Both count from after a byte-order mark, as an editor does.
TEST(Check, CountsCharactersForColumnsAndBytesForSpans) {
  EXPECT_THAT(
      ExecuteParlix("check --json -", "\xEF\xBB\xBF😀 The café had a old sign.").sortie,
      testing::StartsWith(R"({"file":"<stdin>","line":1,"column":16,"start":19,"end":20,"text":"a","replacement":"an",)"
                          R"("replacements":["an"],"severity":"error","level":2,"view":"language",)"
                          R"("code":"EN_A_vs_An","message":"\"an\" should)"));
}

// So they do on a line long enough to be read in pieces, whose first piece holds the mark: the line goes on after the
// cut, which falls between words.
TEST(Check, CountsFromAfterTheByteOrderMarkOfALongLine) {
  std::string mots;
  for (int fois = 0; fois < 14'000; ++fois) mots += "word ";
  const std::string texte = "\xEF\xBB\xBF" + mots + "and she ate a apple.\n";
  const Execution json = ExecuteParlix("check --json -", texte);
  EXPECT_EQ(json.statut, 1);
  EXPECT_THAT(json.sortie, testing::StartsWith(R"({"file":"<stdin>","line":1,"column":70013,"start":70012,"end":70013,)"
                                               R"("text":"a","replacement":"an",)"));
  EXPECT_EQ(std::count(json.sortie.begin(), json.sortie.end(), '\n'), 1) << json.sortie;
  EXPECT_EQ(ExecuteParlix("check --fix -", texte).sortie, "\xEF\xBB\xBF" + mots + "and she ate an apple.\n");
}

TEST(Check, FixesTheChosenViewsAndKeepsEveryOtherByte) {
  const std::string propre = "\xEF\xBB\xBFWe left early.\r\n\r\n\tShe smiled 😀 at us.\r\n\nIt was late.";
  EXPECT_EQ(ExecuteParlix("check --fix -", propre).sortie, propre);

  const std::string faute = "She ate a apple , then left.\r\n";
  const Execution tout = ExecuteParlix("check --fix -", faute);
  EXPECT_EQ(tout.statut, 0);
  EXPECT_EQ(tout.sortie, "She ate an apple, then left.\r\n");
  EXPECT_EQ(ExecuteParlix("check --fix --view language -", faute).sortie, "She ate an apple , then left.\r\n");
  EXPECT_EQ(ExecuteParlix("check --fix --view typography,style -", faute).sortie, "She ate a apple, then left.\r\n");
}

TEST(Check, SkipsFencedCode) {
  EXPECT_EQ(ExecuteParlix("check --fix -", "```sh\necho a apple , teh\n```\nShe ate a apple.\n").sortie,
            "```sh\necho a apple , teh\n```\nShe ate an apple.\n");
}

// A list's bullet is markup: it keeps its form, the item's first word keeps the case its writer chose, columns count
// the bullet.
TEST(Check, KeepsListBulletsAndChecksTheItems) {
  EXPECT_EQ(ExecuteParlix("check --fix -", "- install the pakage.\n  * Read a guide.\n+ Done.\n-5 is cold.\n").sortie,
            "- install the package.\n  * Read a guide.\n+ Done.\n-5 is cold.\n");
  EXPECT_THAT(ExecuteParlix("check --json -", "- She ate a apple.\n").sortie,
              HasSubstr(R"("line":1,"column":11,"start":10,"end":11,"text":"a")"));
}

// A correction that brings another within reach is followed up, so that fixing the output again changes nothing.
TEST(Check, FixingTheCorrectedTextChangesNothing) {
  const std::string corrige =
      ExecuteParlix("check --fix -", "Critics of this plan focus in three pont; first, the fires burned.\n").sortie;
  EXPECT_EQ(corrige, "Critics of this plan focus in three points; first, the fires burned.\n");
  EXPECT_EQ(ExecuteParlix("check --fix -", corrige).sortie, corrige);
}

// Corrections that would undo one another leave the line as it was.
TEST(Check, FixingLeavesALineWhoseCorrectionsUndoEachOther) {
  const std::string texte = "The leader is that individual whom members of the group acknowledge as their guide.\n";
  // The agreement misreads "members of the group" either way; once it no longer does, this line has no cycle left.
  if (ExecuteParlix("check --json -", texte).sortie.find(R"("replacement":"acknowledges")") == std::string::npos)
    GTEST_SKIP() << "the line no longer makes corrections that undo each other";
  EXPECT_EQ(ExecuteParlix("check --fix -", texte).sortie, texte);
}

// Two errors that one replacement mends are one finding.
TEST(Check, GivesOneFindingForOneReplacement) {
  const std::string sortie = ExecuteParlix("check --json -", "She dont know.\n").sortie;
  EXPECT_EQ(std::count(sortie.begin(), sortie.end(), '\n'), 1) << sortie;
  EXPECT_THAT(sortie, HasSubstr(R"("text":"dont","replacement":"doesn't")"));
}

TEST(Check, NeverAppliesAnAlert) {
  const std::string texte = "We meet at 25:00 tomorrow.\n";
  EXPECT_THAT(ExecuteParlix("check --json -", texte).sortie,
              HasSubstr(R"("replacement":null,"replacements":[],"severity":"note","level":0,)"));
  EXPECT_THAT(ExecuteParlix("check -", texte).sortie, HasSubstr(":1:12: note: "));
  EXPECT_EQ(ExecuteParlix("check --fix -", texte).sortie, texte);
}

// An alert whose message names other words shows them, and is still never applied.
TEST(Check, ShowsWhatAnAlertSuggestsAndNeverAppliesIt) {
  const std::string texte = "Two wasps cleaned their antennas.\n";
  const std::string json = ExecuteParlix("check --json -", texte).sortie;
  EXPECT_THAT(json, HasSubstr(R"("text":"antennas","replacement":null,"replacements":[],"severity":"note",)"));
  EXPECT_THAT(json, HasSubstr(R"("suggestion":"antennae"})"));
  EXPECT_THAT(ExecuteParlix("check -", texte).sortie, HasSubstr("perhaps: antennae\n"));
  EXPECT_EQ(ExecuteParlix("check --fix -", texte).sortie, texte);
  EXPECT_THAT(ExecuteParlix("check --json -", "We meet at 25:00 tomorrow.\n").sortie,
              HasSubstr(R"("suggestion":null})"));
}

// A deletion that an alert suggests covers the word and the blank before it, so that the suggestion put in the span's
// place gives the sentence its message names.
TEST(Check, ShowsADeletionThatAnAlertSuggests) {
  const std::string texte = "The long wait at the border was caused due to a strike.\n";
  const std::string json = ExecuteParlix("check --json -", texte).sortie;
  EXPECT_THAT(json, HasSubstr(R"("start":31,"end":38,"text":" caused","replacement":null,)"));
  EXPECT_THAT(json, HasSubstr(R"("suggestion":""})"));
  EXPECT_THAT(ExecuteParlix("check -", texte).sortie, HasSubstr("perhaps: (remove)\n"));
  EXPECT_EQ(ExecuteParlix("check --fix -", texte).sortie, texte);
}

TEST(Check, GivesTheSameOutputWithAnyNumberOfThreads) {
  std::string texte;
  for (int i = 0; i < 200; ++i) {
    texte += i % 7 ? "We met Zorblatt at a inn.\n" : "She ate a apple. It was a old one , and she said so twice.\n\n";
  }
  const std::string seul = ExecuteParlix("check --json --jobs 1 -", texte).sortie;
  EXPECT_THAT(seul, HasSubstr(R"("line":229,)"));
  EXPECT_EQ(ExecuteParlix("check --json --jobs 4 -", texte).sortie, seul);
  EXPECT_EQ(ExecuteParlix("check --json -", texte).sortie, seul);  // one thread a core
}

TEST(Check, NamesALineThatIsNotUtf8AndChecksTheOthers) {
  const Execution execution = ExecuteParlix("check --fix -", "caf\xE9 a apple\nShe ate a apple.\n");
  EXPECT_EQ(execution.statut, 2);
  EXPECT_EQ(execution.sortie, "caf\xE9 a apple\nShe ate an apple.\n");
  EXPECT_EQ(execution.erreurs, "parlix-en: <stdin>:1: not valid UTF-8\n");
}

TEST(Check, RefusesBadArguments) {
  const DossierTemporaire vide;
  const std::string cas[] = {"--view grammar -", "--jobs 0 -", "--json --fix -", "no-such-file", vide.Chemin()};
  for (const std::string& arguments : cas) {
    const Execution execution = ExecuteParlix("check " + arguments, "Hello.\n");
    EXPECT_EQ(execution.statut, 2) << arguments;
    EXPECT_EQ(std::count(execution.erreurs.begin(), execution.erreurs.end(), '\n'), 1) << execution.erreurs;
  }
}

// Several files, a folder for the texts in it and below, and one that cannot be read: named, while the others are
// still checked. Hidden folders, links back up and what is not a text are skipped.
TEST(Check, TakesSeveralFilesAndFolders) {
  const DossierTemporaire dossier;
  std::filesystem::create_directories(dossier / "notes/deep");
  std::filesystem::create_directories(dossier / "notes/.hidden");
  std::filesystem::create_directory_symlink(dossier / "notes", dossier / "notes/deep/up");
  EcrisFichier(dossier / "notes/a.txt", "He go home.\n");
  EcrisFichier(dossier / "notes/b.md", "She ate a apple.\n");
  EcrisFichier(dossier / "notes/c.csv", "He go home.\n");
  EcrisFichier(dossier / "notes/deep/d.TXT", "They was late.\n");
  EcrisFichier(dossier / "notes/.hidden/e.md", "He go home.\n");
  const Execution execution =
      ExecuteParlix("check --json " + dossier / "notes" + " " + dossier / "missing.txt" + " -", "It were late.\n");
  EXPECT_EQ(execution.statut, 2);
  EXPECT_THAT(execution.sortie, HasSubstr(R"({"file":")" + dossier / "notes/a.txt" + R"(","line":1,"column":4,)"));
  EXPECT_THAT(execution.sortie, HasSubstr(R"({"file":")" + dossier / "notes/b.md" + R"(","line":1,"column":9,)"));
  EXPECT_THAT(execution.sortie, HasSubstr(R"({"file":"<stdin>","line":1,"column":4,)"));
  EXPECT_THAT(execution.sortie, HasSubstr(R"({"file":")" + dossier / "notes/deep/d.TXT" + R"(","line":1,)"));
  EXPECT_EQ(std::count(execution.sortie.begin(), execution.sortie.end(), '\n'), 4) << execution.sortie;
  EXPECT_THAT(execution.erreurs, HasSubstr("missing.txt"));
  // The threads take the lines of all the files in turn, and print them in order.
  const Execution seul = ExecuteParlix(
      "check --json --jobs 1 " + dossier / "notes" + " " + dossier / "missing.txt" + " -", "It were late.\n");
  EXPECT_EQ(seul.sortie, execution.sortie);
  EXPECT_EQ(seul.erreurs, execution.erreurs);
  EXPECT_EQ(seul.statut, execution.statut);

  // Their corrected texts would run together.
  const Execution fix = ExecuteParlix("check --fix " + dossier / "notes");
  EXPECT_EQ(fix.statut, 2);
  EXPECT_EQ(fix.sortie, "");
  EXPECT_EQ(fix.erreurs, "parlix-en: --fix writes one corrected text: give it one file, not 3\n");
}

// A folder that cannot be read, the one given or one inside it, is named, never taken for a folder without texts, and
// the status says so. Root reads every folder: the program then runs without that power.
TEST(Check, NamesTheFoldersThatCannotBeRead) {
  const DossierTemporaire dossier;
  std::filesystem::create_directories(dossier / "top/open");
  std::filesystem::create_directories(dossier / "top/shut");
  std::filesystem::create_directories(dossier / "alone");
  EcrisFichier(dossier / "top/open/a.txt", "He go home.\n");
  EcrisFichier(dossier / "top/shut/b.txt", "He go home.\n");
  EcrisFichier(dossier / "alone/c.txt", "He go home.\n");
  std::filesystem::permissions(dossier / "top/shut", std::filesystem::perms::none);
  std::filesystem::permissions(dossier / "alone", std::filesystem::perms::none);
  const std::string sansDroits = geteuid() == 0 ? "setpriv --inh-caps=-dac_override,-dac_read_search "
                                                  "--bounding-set=-dac_override,-dac_read_search env "
                                                : "";
  const bool ferme = ExecuteCommande(sansDroits + "ls '" + dossier / "alone" + "'").statut != 0;
  std::filesystem::permissions(dossier / "top/shut", std::filesystem::perms::owner_all);
  std::filesystem::permissions(dossier / "alone", std::filesystem::perms::owner_all);
  if (!ferme) GTEST_SKIP() << "this user reads every folder";
  std::filesystem::permissions(dossier / "top/shut", std::filesystem::perms::none);
  std::filesystem::permissions(dossier / "alone", std::filesystem::perms::none);

  const Execution dedans = ExecuteCommande(sansDroits + CommandeParlix("check " + dossier / "top"));
  EXPECT_EQ(dedans.statut, 2);
  EXPECT_THAT(dedans.sortie, HasSubstr(dossier / "top/open/a.txt:1:4:"));
  EXPECT_EQ(dedans.erreurs, "parlix-en: cannot read the folder " + dossier / "top/shut" + ": Permission denied\n");
  const Execution seul = ExecuteCommande(sansDroits + CommandeParlix("check " + dossier / "alone"));
  EXPECT_EQ(seul.statut, 2);
  EXPECT_EQ(seul.erreurs, "parlix-en: cannot read the folder " + dossier / "alone" + ": Permission denied\n");
  std::filesystem::permissions(dossier / "top/shut", std::filesystem::perms::owner_all);
  std::filesystem::permissions(dossier / "alone", std::filesystem::perms::owner_all);
}

// Folders nested beyond the longest path that the system opens are still listed; each file among them is checked or,
// when its path is too long to open, named.
TEST(Check, NamesTheFilesBeyondTheLongestPath) {
  const DossierTemporaire dossier;
  constexpr int kNiveaux = 450, kTous = 50;
  int niveau = open(dossier.Chemin().c_str(), O_RDONLY | O_DIRECTORY), fichiers = 0;
  for (int profondeur = 0; profondeur < kNiveaux && niveau >= 0; ++profondeur) {
    ASSERT_EQ(mkdirat(niveau, "123456789", 0755), 0);
    const int dessous = openat(niveau, "123456789", O_RDONLY | O_DIRECTORY);
    close(niveau);
    niveau = dessous;
    if (profondeur % kTous == 0 || profondeur == kNiveaux - 1) {
      const int fichier = openat(niveau, "f.txt", O_WRONLY | O_CREAT, 0644);
      ASSERT_EQ(write(fichier, "He go home.\n", 12), 12);
      close(fichier);
      ++fichiers;
    }
  }
  ASSERT_GE(niveau, 0);
  close(niveau);
  const Execution execution = ExecuteParlix("check " + dossier.Chemin());
  // Removed by a program that reaches so deep.
  ExecuteCommande("rm -rf '" + dossier / "123456789" + "'");
  const auto compte = [](const std::string& texte, const std::string& morceau) {
    int nombre = 0;
    for (std::size_t i = texte.find(morceau); i != std::string::npos; i = texte.find(morceau, i + 1)) ++nombre;
    return nombre;
  };
  const int verifies = compte(execution.sortie, "/f.txt:1:4:"), nommes = compte(execution.erreurs, "cannot open ");
  EXPECT_EQ(execution.statut, 2);
  EXPECT_GT(verifies, 0);
  EXPECT_GT(nommes, 0) << execution.erreurs;
  EXPECT_EQ(verifies + nommes, fichiers) << execution.erreurs;
  EXPECT_THAT(execution.erreurs, HasSubstr("File name too long"));
}

// Colour follows --color, and NO_COLOR when it is left to the terminal.
TEST(Check, ColoursOnlyWhenAsked) {
  const std::string escape = "\x1b[";
  EXPECT_THAT(ExecuteParlix("check --color=always -", "He go home.\n").sortie, HasSubstr(escape));
  EXPECT_THAT(ExecuteParlix("check --color=never -", "He go home.\n").sortie, testing::Not(HasSubstr(escape)));
  EXPECT_THAT(ExecuteParlix("check -", "He go home.\n").sortie, testing::Not(HasSubstr(escape)));
  EXPECT_EQ(ExecuteParlix("check --color=sometimes -", "He go home.\n").statut, 2);
}

}  // namespace
}  // namespace parlix
