// The kinds of mistake that training plants.
#include "databuild/training/planted_errors.h"

namespace parlix::databuild {
namespace {

struct Confusion {
  std::string_view meant;
  std::string_view written;
  Tag tag;
};

// Looked up by the meant word in lower case, each of which appears once. The tag is that of the
// written word: "their" turned into "there" becomes EX.
constexpr Confusion kConfusions[] = {
    {"a", "an", Tag::DT},        {"an", "a", Tag::DT},          {"this", "these", Tag::DT}, {"these", "this", Tag::DT},
    {"their", "there", Tag::EX}, {"there", "their", Tag::PRPS}, {"than", "then", Tag::RB},  {"too", "to", Tag::TO},
    {"many", "much", Tag::JJ},   {"me", "I", Tag::PRP},         {"who", "which", Tag::WDT}, {"whose", "who", Tag::WP},
};

// One place to try a mistake on. Here() looks the token up at each call; a reference kept from it
// must not be used after a token has been inserted or erased.
struct Site {
  Sentence& sentence;
  int index;
  const WordLists& lists;
  Random& random;

  Token& Here() const { return sentence[index]; }
  bool IsLowerCase() const { return Here().word == AsciiLower(Here().word); }
};

void Rewrite(Token& token, std::string_view word, Tag tag) {
  const ChaineN form = DepuisUtf8(word);
  // An initial capital passes to the new word, so "These" becomes "This". The capital of "I"
  // belongs to the word itself and is not passed on.
  const bool capital = token.word != "I" && CommenceParMajuscule(DepuisUtf8(token.word));
  token.word = VersUtf8(capital ? AvecMajusculeInitiale(form) : form);
  token.tag = tag;
}

bool Reinflect(Token& token, Tag tag, const WordLists& lists) {
  const std::string word = AsciiLower(token.word);
  const std::optional<std::string> form = lists.Inflect(word, token.tag, tag);
  // A form that is missing or spelt the same, as the past of "put", would leave no visible
  // mistake. The token is then untouched, and false lets the caller try another kind.
  if (!form || form == word) return false;
  Rewrite(token, *form, tag);
  return true;
}

bool WrongAgreement(const Site& site) { return BreakAgreement(site.sentence, site.index, site.lists); }

// "many student", "one of the reason", "a books"
bool WrongNumber(const Site& site) {
  const Tag tag = site.Here().tag;
  if (tag != Tag::NN && tag != Tag::NNS) return false;
  const bool modifiesNoun = site.index + 1 < std::ssize(site.sentence) && IsNoun(site.sentence[site.index + 1].tag);
  // A singular before another noun, as in "student union", is left alone, since it may modify that
  // noun. Other singulars are spared half the time, so plurals lose their ending more often than
  // singulars gain one.
  if (tag == Tag::NN && (modifiesNoun || Draw(site.random, 2) == 0)) return false;
  return Reinflect(site.Here(), tag == Tag::NN ? Tag::NNS : Tag::NN, site.lists);
}

// "can goes", "to went", "has go", "is make", "had took"
bool WrongVerbForm(const Site& site) {
  // Adverbs are stepped over, so that in "has never gone" the governor is "has". A verb with
  // nothing but adverbs before it has no governor and is left alone.
  int before = site.index - 1;
  while (before >= 0 && IsAdverb(site.sentence[before].tag)) --before;
  if (before < 0) return false;
  const Tag governor = site.sentence[before].tag;
  const bool afterAuxiliary = IsVerb(governor) || governor == Tag::TO;
  const auto oneOf = [&](std::initializer_list<Tag> tags) {
    return Reinflect(site.Here(), tags.begin()[Draw(site.random, tags.size())], site.lists);
  };
  switch (site.Here().tag) {
    case Tag::VB:
      return afterAuxiliary && oneOf({Tag::VBZ, Tag::VBD, Tag::VBG});
    case Tag::VBN:
      // VB stands twice in the list so that it is drawn two times out of three.
      return afterAuxiliary && oneOf({Tag::VB, Tag::VB, Tag::VBD});
    case Tag::VBG:
      return (afterAuxiliary || governor == Tag::IN) && oneOf({Tag::VB});
    case Tag::VBD:
      return governor == Tag::PRP && oneOf({Tag::VBN});
    default:
      return false;
  }
}

bool Omit(const Site& site) {
  const int index = site.index;
  // The first token and the root stay, and a sentence of fewer than four tokens is not cut
  // further. After a removal, index points at the token that followed.
  if (index == 0 || site.Here().head == kNoHead || site.sentence.size() < 4) return false;
  EraseToken(site.sentence, index);
  return true;
}

bool MissingArticle(const Site& site) { return IsWord(site.Here(), {"a", "an", "the"}) && Omit(site); }

// "she wants go", "he very tall", and the commas that writers leave out.
bool MissingSmallWord(const Site& site) {
  return (OneOf(site.Here().relation, {Relation::cop, Relation::auxpass}) || site.Here().tag == Tag::Virgule ||
          (site.Here().relation == Relation::aux && site.Here().tag == Tag::TO)) &&
         Omit(site);
}

bool NeedlessArticle(const Site& site) {
  const Token& noun = site.Here();
  if (site.index == 0 || !IsNoun(noun.tag) || !OneOf(noun.relation, {Relation::dobj, Relation::pobj})) return false;
  // The noun must stand right after its head, so that no article or adjective comes between: "play
  // football" can become "play the football".
  if (noun.head != site.index - 1) return false;
  const char* article = Draw(site.random, 2) == 0 ? "a" : "the";
  // The article's head is given as the noun's index before the insertion.
  InsertToken(site.sentence, site.index, {article, article, Tag::DT, site.index, Relation::det});
  return true;
}

bool ConfusedWord(const Site& site) {
  const auto* confusion = std::ranges::find(kConfusions, AsciiLower(site.Here().word), &Confusion::meant);
  if (confusion == std::end(kConfusions)) return false;
  Rewrite(site.Here(), confusion->written, confusion->tag);
  return true;
}

// A letter dropped, doubled or swapped with the next, short of the ending.
bool Misspelling(const Site& site) {
  ChaineN word = DepuisUtf8(site.Here().word);
  if (word.size() < 5 || !site.IsLowerCase() || DonneClasseTag(site.Here().tag) == ClasseTag::Autre) return false;
  // The first letter and the last two never change. In "garden" the place is 1 or 2; at 2, the
  // three cases give "gaden", "garrden" and "gadren".
  const std::size_t place = 1 + Draw(site.random, word.size() - 4);
  switch (Draw(site.random, 3)) {
    case 0:
      word.erase(place, 1);
      break;
    case 1:
      word.insert(place, 1, word[place]);
      break;
    default:
      std::swap(word[place], word[place + 1]);
  }
  // The result must not be a word of the lists: "bread" without its "r" is "bead", which is
  // another word and not a misspelling.
  if (site.lists.Tags().contains(word)) return false;
  site.Here().word = VersUtf8(word);
  return true;
}

struct ErrorKind {
  bool (*plant)(const Site&);
  std::size_t percent;  // of the places where it could be
};

// The order matters: the kinds are tried from first to last, and the first one that succeeds ends
// the search for the token.
constexpr ErrorKind kErrorKinds[] = {{WrongAgreement, 50}, {WrongNumber, 12},     {WrongVerbForm, 22},
                                     {MissingArticle, 15}, {MissingSmallWord, 6}, {NeedlessArticle, 10},
                                     {ConfusedWord, 8},    {Misspelling, 4}};

}  // namespace

bool BreakAgreement(Sentence& sentence, int verb, const WordLists& lists) {
  Token& token = sentence[verb];
  // These two come first because they are tagged VBD, which the test below refuses. Both forms
  // keep that tag.
  if (IsWord(token, {"was", "were"})) {
    Rewrite(token, IsWord(token, {"was"}) ? "were" : "was", Tag::VBD);
    return true;
  }
  return OneOf(token.tag, {Tag::VBZ, Tag::VBP}) && Reinflect(token, token.tag == Tag::VBZ ? Tag::VBP : Tag::VBZ, lists);
}

bool PlantErrors(Sentence& sentence, const WordLists& lists, Random& random) {
  bool planted = false;
  // Going from right to left, an insertion or removal at i does not move the tokens still to be
  // visited.
  for (int i = std::ssize(sentence) - 1; i >= 0; --i) {
    for (const ErrorKind& kind : kErrorKinds) {
      // The draw comes before the attempt, because plant changes the sentence as soon as it
      // succeeds. After a mistake at 7, the next token visited is 5.
      if (Draw(random, 100) >= kind.percent || !kind.plant({sentence, i, lists, random})) continue;
      planted = true;
      --i;  // two mistakes side by side can leave no trace of what was meant
      break;
    }
  }
  return planted;
}

}  // namespace parlix::databuild
