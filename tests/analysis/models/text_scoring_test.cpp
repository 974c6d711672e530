// The cutting of a text for the word model, and what the built models prefer.
#include "analysis/models/text_scoring.h"

#include <gmock/gmock.h>

#include <cmath>
#include <list>
#include <optional>
#include <set>

#include "platform/core/data_files.h"
#include "platform/core/ngram_table.h"
#include "platform/core/word_model.h"
#include "support/folders.h"

namespace parlix {
namespace {

// The separator depends on what the string already holds, so an empty list gives an empty string
// and an empty first word would leave no trace.
std::string Joints(std::span<const ChaineN> mots) {
  std::string texte;
  for (const ChaineN& mot : mots) texte += (texte.empty() ? "" : "|") + VersUtf8(mot);
  return texte;
}

double Score(std::string_view texte, bool normaliseCasse = false) {
  // Both statics are made at the first call and serve the later ones, so the model is read from
  // the built data once and an n-gram shared by two texts is asked about once.
  static const ModeleDeLangueJ1 modele(DossierDonneesConstruites() + "/" + kNomModeleDeLangueAnglais,
                                       GenreNgrammes::Mots);
  static CacheNgrams cache;
  return DonneLogProbTexte(modele, cache, DepuisUtf8(texte), normaliseCasse, kOrdreModeleMots, true);
}

TEST(TextScoring, CutsContractionsStopsAndQuotes) {
  // A contraction is spelled out in the case it had, as CAN'T gives CAN and NOT, and curly quotes
  // become straight ones. A full stop is split off at the end of the text but stays on "this." in
  // the middle, and of four closing dots the first stands alone before an ellipsis.
  const std::pair<Vue, std::string_view> cas[] = {
      {u"I can't go.", "I|can|not|go|."},
      {u"Won’t CAN'T shan't don't", "Will|not|CAN|NOT|shall|not|do|not"},
      {u"John's dog, they’ll", "John|'s|dog|,|they|'ll"},
      {u"rock'n'roll O'Sale dogs'", "rock'n'roll|O'Sale|dogs|'"},
      {u"Cannot wanna", "Can|not|wan|na"},
      {u"e.g. this. She stayed.", "e.g.|this.|She|stayed|."},
      {u"Wait... no....", "Wait|...|no|.|..."},
      {u"“a” ‘b’ ''", "\"|a|\"|'|b|'|''"},
      {u" x", " |x"},
      {u"", ""},
  };
  for (const auto& [texte, attendu] : cas) {
    std::vector<ChaineN> mots;
    DecoupeMotsPourModeleDeLangue(texte, mots);
    EXPECT_EQ(Joints(mots), attendu);
  }
}

// Every n-gram scores -1, so a sum is minus the number of n-grams counted, while the recorded
// questions show which of them reached the model instead of being found in the cache.
struct Espion : ModeleDeLangue {
  double DonneLogProb(std::span<const ChaineN> mots) const override {
    questions.push_back(Joints(mots));
    return -1;
  }
  mutable std::vector<std::string> questions;
};

TEST(TextScoring, AsksOnceAboutEachNgramOfTheNormalisedText) {
  Espion modele;
  CacheNgrams cache;
  // With order 3, four words give four n-grams, hence -4. The next text begins with the same three
  // once the case is normalised, so it sums to -4 too but adds just cat|saw|me to the questions.
  EXPECT_EQ(DonneLogProbTexte(modele, cache, u"THE CAT SAW I", true, 3, true), -4);
  EXPECT_EQ(DonneLogProbTexte(modele, cache, u"The cat saw me", false, 3, true), -4);
  EXPECT_EQ(DonneLogProbTexte(modele, cache, u"", true, 3, true), 0);
  EXPECT_THAT(modele.questions, testing::ElementsAre("The", "The|cat", "The|cat|saw", "cat|saw|I", "cat|saw|me"));
}

// Each n-gram scores as the number of its words, so that the sums tell which n-grams were counted.
struct ModeleEspion : ModeleDeLangue {
  // The last word adds a tenth per character: a|b|X gives -3 - 0.1 = -3.1, and a alone gives -1.1.
  // This sets apart n-grams of one size whose last words differ in length.
  double DonneLogProb(std::span<const ChaineN> mots) const override {
    questions.push_back(Joints(mots));
    return -static_cast<double>(mots.size()) - 0.1 * static_cast<double>(mots.back().size());
  }
  mutable std::vector<std::string> questions;
};

TEST(TextScoring, ScoresAReadingOnlyWhereItDiffersFromItsNeighbour) {
  struct Cas {
    Vue voisin;
    Vue texte;
    std::vector<std::string> questions;
  };
  // An n-gram is asked about where the neighbour has none like it. X in third place touches the
  // n-grams that end at X, d and e. A text without its first word needs b and b|c anew, while
  // b|c|d was already scored. A fourth a adds another a|a|a, which the neighbour has.
  const Cas cas[] = {
      {u"a b c d e", u"a b X d e", {"a|b|X", "b|X|d", "X|d|e"}},
      {u"a b c d e", u"a b c d e", {}},
      {u"a b c d e", u"a b c d", {}},
      {u"a b c d e", u"b c d e", {"b", "b|c"}},
      {u"a b c d e f", u"a b c d e x f", {"d|e|x", "e|x|f"}},
      {u"a b c d e f", u"Z a b c d e f", {"Z", "Z|a", "Z|a|b"}},
      {u"a b c", u"x y z", {"x", "x|y", "x|y|z"}},
      {u"a a a", u"a a a a", {}},
      {u"a b", u"a b a b", {"a|b|a", "b|a|b"}},
      {u"", u"a b", {"a", "a|b"}},
  };
  for (const auto& [voisin, texte, questions] : cas) {
    ModeleEspion modele;
    CacheNgrams cacheDuVoisin;
    const TexteNote noteDuVoisin = NoteTexte(modele, cacheDuVoisin, voisin, false, 3, true, nullptr);
    EXPECT_EQ(noteDuVoisin.DonneSomme(), DonneLogProbTexte(modele, cacheDuVoisin, voisin, false, 3, true));
    // Scoring the neighbour has filled the list, which must now hold just the questions of the
    // derived text.
    modele.questions.clear();
    // With an empty cache, an n-gram missing from the questions can only have come from the
    // neighbour's note.
    CacheNgrams cache;
    const TexteNote note = NoteTexte(modele, cache, texte, false, 3, true, &noteDuVoisin);
    EXPECT_THAT(modele.questions, testing::ElementsAreArray(questions)) << VersUtf8(texte);
    // The reference is the whole text scored with another empty cache. This asks the model again,
    // so it has to come after the check of the questions.
    CacheNgrams cacheNeuf;
    EXPECT_EQ(note.DonneSomme(), DonneLogProbTexte(modele, cacheNeuf, texte, false, 3, true)) << VersUtf8(texte);
  }
}

// The words of a text cut only around where it differs from its neighbour are those of the whole text cut anew, and so
// are the places where the cutter starts again, which a reading derived from it then uses in turn.
TEST(TextScoring, CutsAgainOnlyAroundTheDifferenceAsAWholeCutWould) {
  // Each row is a chain: the second text is cut from the first, and the third from the second.
  // Many of the differences touch places where the cut depends on what stands around, such as
  // contractions, abbreviations, runs of dots and quotes.
  const Vue chaines[][3] = {
      {u"I can't go to the park today.", u"I cannot go to the park today.", u"I can not go to the park today."},
      {u"He said e.g. this is fine.", u"He said e.g. that is fine.", u"He said e.g. that is fine"},
      {u"Wait... what is it?", u"Wait.... what is it?", u"Wait... what was it?"},
      {u"They're gonna win the cup, aren't they?", u"They are gonna win the cup, aren't they?",
       u"They are going to win the cup, aren't they?"},
      {u"It's John's book, isn't it?", u"It is John's book, isn't it?", u"It is Johns' book, isn't it?"},
      {u"We stood in in front of the house.", u"We stood in front of the house.", u"We stood in front of the houses."},
      {u"The U.S. army left. They won.", u"The US army left. They won.", u"The U.S army left. They won."},
      {u"She left. He stayed.", u"She left, he stayed.", u"She left. He stays."},
      {u"a apple is red.", u"An apple is red.", u"An apple is red!"},
      {u"the dogs' bowls are “here”.", u"the dog's bowls are “here”.", u"the dogs bowls are ‘here’."},
      {u"I don't know what 's that.", u"I do not know what's that.", u"I don't know what’s that."},
      {u"go", u"go go", u"go, go."},
  };
  for (const auto& [premier, deuxieme, troisieme] : chaines) {
    Espion modele;
    CacheNgrams cache;
    const TexteNote notePremier = NoteTexte(modele, cache, premier, false, 3, true, nullptr);
    const TexteNote noteDeuxieme = NoteTexte(modele, cache, deuxieme, false, 3, true, &notePremier);
    // The neighbour was itself cut in part here, so a wrong restart place in the second note can
    // show in the third.
    const TexteNote noteTroisieme = NoteTexte(modele, cache, troisieme, false, 3, true, &noteDeuxieme);
    for (const TexteNote* note : {&noteDeuxieme, &noteTroisieme}) {
      const TexteNote entiere = NoteTexte(modele, cache, note->texte, false, 3, true, nullptr);
      EXPECT_EQ(Joints(note->mots), Joints(entiere.mots)) << VersUtf8(note->texte);
      // This check is fatal because the loop below indexes both lists up to the same count.
      ASSERT_EQ(note->reprises.size(), entiere.reprises.size()) << VersUtf8(note->texte);
      for (std::size_t i = 0; i < entiere.reprises.size(); ++i) {
        EXPECT_EQ(note->reprises[i].position, entiere.reprises[i].position) << VersUtf8(note->texte) << " " << i;
        EXPECT_EQ(note->reprises[i].mot, entiere.reprises[i].mot) << VersUtf8(note->texte) << " " << i;
      }
    }
  }
}

// Each word scores at most 0, so the words taken from the neighbour and those asked about so far bound the sum: with
// a floor, the asking stops once the bound falls below it.
TEST(TextScoring, StopsAskingOnceTheReadingCannotReachTheFloor) {
  struct Cas {
    // With a floor of -5, the scores taken over make -3.2, still above it, so a|b|X is asked
    // about; that brings the bound to -6.3 and the asking stops. With -3 the bound is too low from
    // the start.
    double plancher;
    std::vector<std::string> questions;
    // True once the last n-gram has been counted, even if the sum ends below the floor: with -9.5
    // the bound is -9.4 before X|d|e, so that one is still asked about and completes the sum.
    bool complete;
  };
  // Taken from the neighbour: a (-1.1) and a|b (-2.1); asked: a|b|X, b|X|d and X|d|e (-3.1 each), -12.5 in all.
  const Cas cas[] = {
      {-3, {}, false},
      {-5, {"a|b|X"}, false},
      {-9.5, {"a|b|X", "b|X|d", "X|d|e"}, true},
      {-12.6, {"a|b|X", "b|X|d", "X|d|e"}, true},
  };
  for (const auto& [plancher, questions, complete] : cas) {
    ModeleEspion modele;
    CacheNgrams cache;
    const TexteNote noteDuVoisin = NoteTexte(modele, cache, u"a b c d e", false, 3, true, nullptr);
    modele.questions.clear();
    const TexteNote note = NoteTexte(modele, cache, u"a b X d e", false, 3, true, &noteDuVoisin, plancher);
    EXPECT_THAT(modele.questions, testing::ElementsAreArray(questions)) << plancher;
    EXPECT_EQ(note.complete, complete) << plancher;
    if (complete) {
      // Tenths have no exact binary form, so the sum is compared within a few rounding units.
      EXPECT_DOUBLE_EQ(note.DonneSomme(), -12.5);
    }
  }
}

TEST(Ngram, IsScoredOnceUntilTheCacheIsClearedWhateverItHoldsBeside) {
  // A score of its own for each n-gram, which tells whether the right one was found.
  struct Compteur : Espion {
    // The base records the question and returns -1, so the score depends on how many questions
    // there have been: asking again about a known n-gram would give another score than the first
    // time.
    double DonneLogProb(std::span<const ChaineN> mots) const override {
      return -(Espion::DonneLogProb(mots) + std::ssize(questions));
    }
  } modele;
  // Words that join the same, and enough n-grams besides to grow the table several times.
  std::vector<std::vector<ChaineN>> ngrams = {{u"ab", u"c"}, {u"a", u"bc"}, {u"abc"}};
  for (int i = 0; i < 3000; ++i) ngrams.push_back({u"x", ChaineN::DepuisNombre(i)});
  CacheNgrams cache;
  std::vector<double> scores;
  for (const auto& ngram : ngrams) scores.push_back(cache.DonneLogProb(modele, ngram));
  for (std::size_t i = 0; i < ngrams.size(); ++i) EXPECT_EQ(cache.DonneLogProb(modele, ngrams[i]), scores[i]);
  // Two passes over 3003 n-grams leave 3003 questions: the second pass asked nothing, and ab|c,
  // a|bc and abc were not taken for one another.
  EXPECT_EQ(modele.questions.size(), ngrams.size());
  EXPECT_EQ(std::set(scores.begin(), scores.end()).size(), ngrams.size());

  cache.clear();
  EXPECT_NE(cache.DonneLogProb(modele, ngrams[1]), scores[1]);
  EXPECT_EQ(modele.questions.back(), "a|bc");
  // The cache holds this n-gram as scored by the first model, yet the second model is asked: a
  // score is not passed from one model to another.
  Espion autre;
  cache.DonneLogProb(autre, ngrams[1]);
  EXPECT_THAT(autre.questions, testing::ElementsAre("a|bc"));
}

TEST(Ngram, ListsThoseAroundAPlace) {
  const std::vector<ChaineN> mots = {u"a", u"X", u"b", u"c"};
  std::vector<ChaineN> ngrams;
  // The n-grams listed all hold X, at index 1, and come by growing size from two words. The limit
  // of five goes beyond the four words there are, so the longest is the whole list.
  Ngram::DonneNGramsAutourDe(mots, ngrams, 1, 2, 5);
  EXPECT_EQ(Joints(ngrams), "a_X|X_b|a_X_b|X_b_c|a_X_b_c");
}

TEST(WordModel, TakesTheOddsOfAMarkFromItsOwnTableEvenWhereAnotherStood) {
  // After "a", a comma is likely in the first and third tables and not in the second, which is read where the first
  // stood: "b" is left with less or more of the mixture.
  const auto entrees = [](float logProbVirgule) {
    const auto cle = [](Composante composante, Vue mot) {
      const Jeton jeton = Hache(mot);
      return TableNgrammes::DonneCle(composante, std::span(&jeton, 1));
    };
    return std::vector<TableNgrammes::Entree>{{cle(Composante::Prose, u"a"), {-1, 0}},
                                              {cle(Composante::Prose, u"b"), {-2, 0}},
                                              {cle(Composante::Prose, u","), {logProbVirgule, 0}},
                                              {cle(Composante::Courante, u"a"), {-1, 0}},
                                              {cle(Composante::Courante, u"b"), {-1, 0}}};
  };
  const std::vector<ChaineN> mots = {u"a", u"b"};
  std::list<FluxSortie> images;  // the bytes outlive their table
  // Refilling the optional destroys one table and builds the next in the same storage, so an
  // address cannot tell them apart: odds remembered by address would be those of the former table.
  std::optional<TableNgrammes> table;
  std::vector<double> scores;
  for (const float logProbVirgule : {-0.5f, -5.0f, -0.5f}) {
    TableNgrammes::Ecris(images.emplace_back(), TableNgrammes::Genre::Mots, 2, entrees(logProbVirgule));
    table.emplace(FluxEntree(images.back().Octets()), TableNgrammes::Genre::Mots);
    scores.push_back(DonneLogProbMot(*table, mots));
  }
  // A likely comma takes a larger share, so b scores lower with -0.5 than with -5. The third table
  // repeats the first and must give exactly the same score.
  EXPECT_LT(scores[0], scores[1]);
  EXPECT_EQ(scores[0], scores[2]);
}

TEST(WordModel, PrefersTheRightText) {
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"This one is better than that one.", "This one is better then that one."},
      {"I think it's too late.", "I think its too late."},
      {"The firm lost its way.", "The firm lost it's way."},
      {"He doesn't know.", "He don't know."},
      {"She left. Their car was gone.", "She left. There car was gone."},
      {"We flew to London on Monday.", "We flew to london on monday."},
      {"We got a letter from her.", "We got a letter form her."},
      {"Because it rained, we stayed in.", "Becuase it rained, we stayed in."},
      {"It was a quixotic plan.", "It was a quixotik plan."},
      // Among unknown words, one built on a known word.
      {"They recaulked the bath.", "They recualked the bath."},
      // A name that nobody listed, against the word or the rare name that it looks like.
      {"I spoke to Marnick yesterday.", "I spoke to mawkish yesterday."},
      {"I spoke to Wendelyn yesterday.", "I spoke to Gwendolyn yesterday."},
  };
  // Only the order of the two scores counts, not their size. Case is not normalised here, so that
  // london and London can score differently.
  for (const auto& [juste, faux] : cas) EXPECT_GT(Score(juste), Score(faux)) << juste;
}

TEST(WordModel, ScoresAnythingFinitely) {
  for (std::string_view texte :
       {"zzxqk vvbn", " ", "'s n't . . \" \" ...", "日本語 🙂", "a.b.c. x. y. z. w. Q."}) {
    // The logarithm of a zero probability would be minus infinity and swamp the sum, so unknown
    // words, loose marks and other scripts all need some probability.
    EXPECT_TRUE(std::isfinite(Score(texte))) << texte;
    EXPECT_LT(Score(texte), 0) << texte;
  }
  // Neither the digits nor their count may matter: 250 and 37 have to weigh exactly the same.
  EXPECT_EQ(Score("It cost 250 dollars."), Score("It cost 37 dollars."));
}

TEST(TagModel, KnowsWhatFollowsWhat) {
  const ModeleDeLangueJ1 modele(DossierDonneesConstruites() + "/" + kNomModeleDeTagsAnglais, GenreNgrammes::Tags);
  const auto score = [&](std::vector<ChaineN> tags) { return modele.DonneLogProb(tags); };
  // A modal is followed by the base form of a verb, as in "she can go" against "she can goes". The
  // two bounds keep the scores more than 5 apart.
  EXPECT_GT(score({u"PRP", u"MD", u"VB"}), -1);
  EXPECT_LT(score({u"PRP", u"MD", u"VBZ"}), -6);
  EXPECT_TRUE(std::isfinite(score({u"DT", u"Invalid"})));
}

}  // namespace
}  // namespace parlix
