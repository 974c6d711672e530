// Fixing the corrected text changes nothing more: --fix settles at once, on odd text and on random text.
#include <gmock/gmock.h>

#include <random>
#include <sstream>

#include "support/program.h"

namespace parlix {
namespace {

std::string Corrige(const std::string& texte, const std::string& reglages = "") {
  return ExecuteParlix(reglages + "check --fix --view language,typography,style -", texte).sortie;
}

TEST(FixSettles, OnRunsOfPunctuation) {
  const char* textes[] = {",,,,,,,,,,,,\n", "''''''''''\n", "Wait,,, what?\n", "He said ,,hello'' to me.\n",
                          "She wrote ''''yes'''' twice.\n"};
  for (const char* texte : textes) {
    const std::string une = Corrige(texte);
    EXPECT_EQ(Corrige(une), une) << texte;
    // Plain text keeps straight marks.
    EXPECT_THAT(une, testing::Not(testing::HasSubstr("“"))) << texte;
    EXPECT_THAT(une, testing::Not(testing::HasSubstr("”"))) << texte;
  }
}

// Random lines of words, signs and odd characters. Four blank lines part them, so that no line sees another: a line
// settles whatever its neighbours, but those of the second pass are corrected ones.
TEST(FixSettles, OnRandomText) {
  const std::vector<std::string> pieces = {
      "a",      "e",      "s",      "t",     "Q",       " ",       " ",      ",",     ".",   ";",    ":",
      "!",      "?",      "'",      "'",     "\"",      "\"",      "-",      "(",     ")",   "[",    "{",
      "“",      "”",      "‘",      "’",     "…",       "—",       "é",      "ß",     "0",   "7",    "\u200B",
      "\u00AD", "\u202E", "\uFEFF", "😀",     "中",      "\u0301",  "\u00A0", " the ", " a ", " an ", " apple ",
      " she ",  " go ",   " dont ", " its ", " their ", " there ", " hour "};
  std::mt19937 hasard(41);
  std::vector<std::string> lignes;
  std::string texte;
  for (int ligne = 0; ligne < 400; ++ligne) {
    std::string suite;
    for (int n = std::uniform_int_distribution(1, 40)(hasard); n > 0; --n)
      suite += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(hasard)];
    texte += suite + "\n\n\n\n\n";
  }
  // Plain text, and curly marks, which corrections then bring.
  for (const char* reglages : {"", "--set typographie.guillemetsCourbes=1 --set typographie.apostrophe=1 "}) {
    const std::string une = Corrige(texte, reglages), deux = Corrige(une, reglages);
    std::istringstream premiere(une), seconde(deux);
    std::string a, b;
    for (int numero = 1; std::getline(premiere, a) && std::getline(seconde, b); ++numero)
      ASSERT_EQ(b, a) << reglages << "line " << numero;
    EXPECT_EQ(deux, une);
  }
}

// A line too long to be checked at once is cut into pieces, and the second fix cuts it elsewhere: where the first fix
// cut it, the text is checked across the cut as well, so that nothing is left for the second.
TEST(FixSettles, WhereALongLineIsCut) {
  std::string ligne;
  for (int fois = 0; fois < 33'000; ++fois) ligne += "![";
  const std::string une = Corrige(ligne + "\n"), deux = Corrige(une);
  EXPECT_EQ(une.find("!["), std::string::npos);
  EXPECT_EQ(deux.size(), une.size());
  EXPECT_TRUE(deux == une);
}

// A long line of lowercase words and signs, with ends of sentences and odd runs of signs ("school.. that", "dog? .
// was"): where a piece of it begins, its first word is read as it would be within the line, and is not given a capital
// that a second fix, cutting elsewhere, would take away or give to another.
TEST(FixSettles, WhereALongLineOfWordsAndSignsIsCut) {
  const std::vector<std::string> mots = {
      "the", "a", "cat", "dog", "she",  "went",    "to",    "school",  "and",     "it",     "was",   "good", ".",
      ",",   "!", "?",   "..",  "word", "running", "house", "quickly", "because", "people", "think", "that"};
  std::mt19937 hasard(3);
  std::string texte;
  for (int ligne = 0; ligne < 2; ++ligne) {
    std::string suite;
    while (suite.size() < 140'000)
      suite += mots[std::uniform_int_distribution<std::size_t>(0, mots.size() - 1)(hasard)] + " ";
    texte += suite + "\n\n";
  }
  const auto corrige = [](const std::string& avant) {
    return ExecuteParlix("check --fix --jobs 4 --view language,typography,style -", avant).sortie;
  };
  const std::string une = corrige(texte), deux = corrige(une);
  ASSERT_EQ(deux.size(), une.size());
  for (std::size_t i = 0; i < une.size(); ++i)
    ASSERT_EQ(deux[i], une[i]) << "byte " << i << ": " << une.substr(i < 60 ? 0 : i - 60, 100);
}

// Lines side by side, with misspellings and names that recur among them: a word that a neighbour also holds may be
// left on a first pass, and corrected on the next once the neighbour's is. A line is fixed among the corrected text of
// its neighbours, as the second pass reads it.
TEST(FixSettles, AmongNeighboursThatChange) {
  const std::vector<std::string> mots = {
      "recieve", "teh",       "Zorblatt", "a",        "apple",     "she",    "go",      "dont",    "its",
      "their",   "there",     "hour",     "an",       "the",       "London", "Wegmans", "beleive", "definately",
      "untill",  "goverment", "He",       "They",     "is",        "are",    "was",     ".",       ",",
      "!",       "?",         "'",        "\"",       "-",         "(",      ")",       "1990",    "I",
      "me",      "and",       "alot",     "could of", "should of", "then",   "than",    "your",    "you're"};
  std::mt19937 hasard(7);
  std::string texte;
  for (int ligne = 0; ligne < 1500; ++ligne) {
    for (int n = std::uniform_int_distribution(1, 12)(hasard); n > 0; --n)
      texte += mots[std::uniform_int_distribution<std::size_t>(0, mots.size() - 1)(hasard)] + (n > 1 ? " " : "\n");
  }
  const auto corrige = [](const std::string& avant) {
    return ExecuteParlix("check --fix --jobs 4 --view language,typography,style -", avant).sortie;
  };
  const std::string une = corrige(texte), deux = corrige(une);
  std::istringstream premiere(une), seconde(deux);
  std::string a, b;
  int changees = 0;
  for (int numero = 1; std::getline(premiere, a) && std::getline(seconde, b); ++numero) {
    EXPECT_EQ(b, a) << "line " << numero;
    changees += a != b;
    if (changees == 5) break;
  }
  EXPECT_EQ(deux, une);
}

}  // namespace
}  // namespace parlix
