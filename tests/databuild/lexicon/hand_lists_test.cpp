// The format of the hand-written word lists, and what their attributes do.
#include "databuild/lexicon/hand_lists.h"

#include <gtest/gtest.h>

namespace parlix::databuild {
namespace {

// The file name given here is the one that faults carry, and NamesTheFaultyLine expects it at the
// start of their text.
Lexicon LexiconOf(std::string_view words) {
  Lexicon lexicon;
  AddListedWords(ParseWordList(words, "words.txt"), lexicon);
  return lexicon;
}

TEST(HandLists, GivesHeaderAndOwnAttributes) {
  const Lexicon lexicon = LexiconOf(R"(# units
[Noun|Adj Inf AbrevDe]
TV=television set, \,, PC {-Inf}  # a comment
)");
  // The header's Noun|Adj makes an entry under each of the two categories, so TV is found as an
  // adjective here and as a noun below.
  ASSERT_NE(lexicon.Find("TV", Categorie::Adj), nullptr);
  EXPECT_EQ(lexicon.Find("TV", Categorie::Noun)->properties.at(Propriete::AbrevDe), "television set");
  // The backslash makes the comma a word and not a separator. It keeps the header's Inf, which
  // {-Inf} takes away from PC.
  EXPECT_TRUE(lexicon.Find(",", Categorie::Noun)->labels.contains(Marque::Inf));
  EXPECT_TRUE(lexicon.Find("PC", Categorie::Noun)->labels.empty());
}

TEST(HandLists, AnnotatesThroughAnySpellingAndReportsTheMissing) {
  // variant=grey joins both nouns into one entry headed by gray, while the verb gray stays an
  // entry apart.
  Lexicon lexicon = LexiconOf("[Noun]\ngrey {Couleur}, gray {variant=grey}\n[Verb]\ngray");
  const auto missing = AnnotateListedWords(
      ParseWordList("[Noun count=3 plural=a|\"b c\"]\ngrey, griy\n[Verb remove]\ngray, gone", "p.txt"), lexicon);
  // gone is absent too, but a word to be removed is not reported when it is missing.
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].spelling, "griy");
  ASSERT_EQ(lexicon.Entries().size(), 1u);
  const Entry& gray = *lexicon.Entries()[0];
  EXPECT_EQ(gray.spellings, (std::vector<std::string>{"gray", "grey"}));
  EXPECT_TRUE(gray.Has(Propriete::Couleur));
  EXPECT_EQ(gray.countability, Countability::Both);
  EXPECT_EQ(gray.givenForms.at(Flexion::Pluriel), (std::vector<std::string>{"a", "b c"}));
}

TEST(HandLists, NamesTheFaultyLine) {
  // Each text has its fault on the second line, to match the prefix checked below.
  for (const char* text : {"\ncat", "\n[Nuon]", "\n[Noun", "[Noun]\ncat {Humian}", "[Noun]\ncat {count=6}",
                           "[Noun]\ncat=1", "[Noun]\ncat {Humain} dog", "[Noun]\ncat,, dog", "[*]\ncat"}) {
    try {
      LexiconOf(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with("words.txt:2: ")) << error.what();
    }
  }
}

}  // namespace
}  // namespace parlix::databuild
