// Text that no writer would type, through the real program: it ends in bounded time, goes on to the next line, and
// loses nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "support/folders.h"
#include "support/program.h"

namespace parlix {
namespace {

using namespace std::string_literals;

// Processor time, so that a busy machine fails nothing. Work that grows with the square of a line's length exceeds it.
constexpr int kSecondesMax = 25 * kRalentissement;

std::string Repete(const std::string& texte, int fois) {
  std::string suite;
  while (fois-- > 0) suite += texte;
  return suite;
}

struct Entree {
  const char* nom;
  std::string motif;
  int fois;
  bool estUtf8 = true;
};

const Entree kEntrees[] = {
    {"MegabyteWithoutFullStop", "International organisations increasingly recommend independent investigations and ",
     12800},
    {"EndlessWord", "a", 100'000},
    {"EndlessNumber", "1", 100'000},
    {"EndlessAccents", "e" + Repete("\u0301", 1000), 50},
    {"OpeningBrackets", "(", 10'000},
    {"QuoteRun", "\"'\"'\"\"'\"", 3000},  // each doubled sign once made a reading of its own: 45 s for 10 KB
    {"OneName", "London ", 200},
    {"OneUnknownName", "Zorblatt ", 200},
    {"ControlsAndFormats", "She\0 said \v \vb %s %n {} xqzt%s <b> \0"s, 3},
    {"InvalidUtf8", "caf\xE9 \xC0\x80 \xED\xA0\x80 \xF0\x9F", 3, false},
    {"Chinese", "这是一个句子。", 500},
    {"Arabic", "هذه جملة عربية، ", 500},
};

// What each command has to say of the line that follows the hostile one.
constexpr char kDerniereLigne[] = "However, she ate a apple.\n";
struct Commande {
  const char* nom;
  const char* arguments;
  int statut;
  const char* preuve;
};

constexpr Commande kCommandes[] = {
    {"Check", "check --view language,typography,style -", 1, "<stdin>:2:18: error: \"an\" should"},
    {"Json", "check --json --view language,typography,style -", 1, R"("line":2,"column":18,)"},
    {"Fix", "check --fix --view language,typography,style -", 0, "\nHowever, she ate an apple.\n"},
    {"Marks", "marks -", 1, "2\t0\t7\t"},
    {"Analyse", "analyse -", 0, "6\tapple\t"},
};

// Corrections may add to the text, and move its spaces.
bool ToutSeRetrouve(const std::string& entree, const std::string& sortie) {
  std::size_t position = 0;
  for (const char octet : entree) {
    if (octet == ' ') continue;
    position = sortie.find(octet, position);
    if (position++ == std::string::npos) return false;
  }
  return true;
}

class HostileInput : public testing::TestWithParam<std::tuple<Entree, Commande>> {};

TEST_P(HostileInput, IsSurvived) {
  const auto& [entree, commande] = GetParam();
  const std::string texte = Repete(entree.motif, entree.fois) + "\n" + kDerniereLigne;
  const Execution execution =
      ExecuteCommande("ulimit -t " + std::to_string(kSecondesMax) + "; " + CommandeParlix(commande.arguments), texte);
  EXPECT_EQ(execution.statut, entree.estUtf8 ? commande.statut : 2);
  EXPECT_EQ(execution.erreurs, entree.estUtf8 ? "" : "parlix-en: <stdin>:1: not valid UTF-8\n");
  EXPECT_TRUE(execution.sortie.find(commande.preuve) != std::string::npos);
  if (commande.nom == "Fix"s) {
    EXPECT_TRUE(ToutSeRetrouve(texte, execution.sortie)) << execution.sortie.substr(0, 200);
  }
}

INSTANTIATE_TEST_SUITE_P(Host, HostileInput,
                         testing::Combine(testing::ValuesIn(kEntrees), testing::ValuesIn(kCommandes)),
                         [](const auto& info) {
                           return std::get<0>(info.param).nom + "_"s + std::get<1>(info.param).nom;
                         });

TEST(HostileStreams, AnEmptyFileGivesNothing) {
  for (const Commande& commande : kCommandes) {
    const Execution execution = ExecuteParlix(commande.arguments, "");
    EXPECT_EQ(execution.statut, 0) << commande.nom;
    EXPECT_EQ(execution.sortie + execution.erreurs, "") << commande.nom;
  }
}

// The input never ends: only the closed pipe can stop the program, which then ends quietly, by the pipe's signal.
TEST(HostileStreams, AClosedPipeEndsTheProgramQuietly) {
  for (const Commande& commande : kCommandes) {
    const Execution execution =
        ExecuteCommande("ulimit -t " + std::to_string(kSecondesMax) + "; yes '" + kDerniereLigne +
                        "' 2>/dev/null | { " + CommandeParlix(commande.arguments) + "; echo $? >&2; } | true");
    EXPECT_EQ(execution.erreurs, std::to_string(128 + SIGPIPE) + "\n") << commande.nom;
  }
}

// A line longer than a paragraph can be is read in pieces: memory stays flat, and neither a byte nor a place is lost.
TEST(HostileStreams, AnEndlessLineIsReadInPieces) {
  const std::string longue = Repete("The cat sat on the mat. ", 3000) + "She ate a apple.";
  const Execution fix = ExecuteParlix("check --fix -", longue + "\n" + kDerniereLigne);
  EXPECT_EQ(fix.sortie, Repete("The cat sat on the mat. ", 3000) + "She ate an apple.\nHowever, she ate an apple.\n");
  const Execution json = ExecuteParlix("check --json -", longue + "\n");
  const std::string place = "\"line\":1,\"column\":" + std::to_string(longue.find(" a ") + 2) +
                            ",\"start\":" + std::to_string(longue.find(" a ") + 1);
  EXPECT_NE(json.sortie.find(place), std::string::npos) << json.sortie;

#ifndef PARLIX_SANITIZED  // a sanitizer reserves more address space than the limit, and ThreadSanitizer refuses one
  // Two threads: each thread's allocator reserves address space of its own, and the reading, not the thread count,
  // is what must stay within the limit.
  const Execution zeros =
      ExecuteCommande("ulimit -v 700000; head -c 20000000 /dev/zero | " + CommandeParlix("check --jobs 2 -"));
  EXPECT_EQ(zeros.statut, 0) << zeros.erreurs;
#endif
}

// Escape sequences in the text could move the cursor, clear the screen or retitle the terminal.
TEST(HostileStreams, NoControlCharacterReachesTheTerminal) {
  const std::string texte =
      "She \x1b[2Jsaid \xC2\x9B"
      "31m it was \x1b]0;title\x07 good \xE2\x80\xAE indeed.\n";
  for (const char* arguments : {"check -", "check --json -", "analyse -", "marks -"}) {
    const Execution execution = ExecuteParlix(arguments, texte);
    for (const std::string& sortie : {execution.sortie, execution.erreurs}) {
      EXPECT_EQ(sortie.find_first_of("\x1b\x07"), std::string::npos) << arguments << ": " << sortie;
      EXPECT_EQ(sortie.find("\xC2\x9B"), std::string::npos) << arguments << ": " << sortie;
      // JSON keeps the text as it is, and escapes what it must.
      if (arguments != std::string("check --json -")) {
        EXPECT_EQ(sortie.find("\xE2\x80\xAE"), std::string::npos) << arguments << ": " << sortie;
      }
    }
  }
  const Execution define = ExecuteParlix("define 'zq\x1b[2Jzq'");
  EXPECT_EQ((define.sortie + define.erreurs).find('\x1b'), std::string::npos) << define.sortie;
}

// The largest resident size of any process of the shell command, in megabytes.
long PicDeMemoire(const std::string& commande) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int nul = open("/dev/null", O_RDWR);
    dup2(nul, STDIN_FILENO);
    dup2(nul, STDOUT_FILENO);
    execl("/bin/sh", "sh", "-c", commande.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int statut = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &statut, 0, &usage) != pid || !WIFEXITED(statut) || WEXITSTATUS(statut) > 1) return -1;
  return usage.ru_maxrss / 1024;
}

// Memory depends on neither the length of a line nor that of the text, and the words met fill a bounded cache. A sixth
// of the dictionary's words reach some 255 MB, all of them 293 MB.
TEST(HostileStreams, MemoryStaysUnder300MegabytesOnAPipe) {
#ifdef PARLIX_SANITIZED
  GTEST_SKIP() << "the sanitizers keep memory of their own";
#endif
  const std::string kCommandes[] = {
      "head -c 3000000 /dev/zero | " + CommandeParlix("check -"),
      "find '" + DossierSource() + "/data/rules' -name '*.rules' | xargs sed -nE 's/^ +(fixes|leaves) +//p' | " +
          CommandeParlix("check --jobs 4 --view language,typography,style -"),
      CommandeParlix("search --letters '>=1' --limit 0") + " | cut -f1 | awk 'NR % 6 == 0' | paste -d ' ' " +
          Repete("- ", 12) + "| " + CommandeParlix("check --jobs 4 -"),
  };
  for (const std::string& commande : kCommandes) {
    const long pic = PicDeMemoire(commande);
    EXPECT_GT(pic, 0) << commande;
    EXPECT_LT(pic, 300) << commande;
  }
}

}  // namespace
}  // namespace parlix
