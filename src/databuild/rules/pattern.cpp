// The grammar of patterns:
//
//   pattern = { "<" | ">" | ["^"] element [ "?" | "*" | "+" | "{" min "," max "}" ] }
//   element = "[" [label ":"] { either } "]" | either
//   either  = test { "|" test }
//   test    = "!" test | step "." test | "(" { either } ")" | ["="] quoted | "@" name | name "=" values | name
#include "databuild/rules/pattern.h"

#include <algorithm>

#include "sentence/node.h"

namespace parlix::databuild {
namespace {

using Kind = TestNoeud::Sorte;

constexpr int kManyRepetitions = 20;  // what "*" and "+" stand for
// Signs that end a bare feature value; a blank ends it too. In `word=to,at|any` the values are
// "to" and "at". A value holding one of these signs must be quoted.
constexpr Vue kValueStops = u",|])<>?*+{";

constexpr std::pair<Vue, Kind> kSteps[] = {
    {u"prev", Kind::Precedent}, {u"next", Kind::Suivant}, {u"before", Kind::Avant},  {u"after", Kind::Apres},
    {u"head", Kind::Mere},      {u"child", Kind::Fille},  {u"subject", Kind::Sujet}, {u"det", Kind::Determinant},
};

// Names before "=". Those from Mot to Fin take words, the others take names that FeatureValue
// turns into codes.
constexpr std::pair<Vue, Kind> kFeatures[] = {
    {u"word", Kind::Mot},       {u"exact", Kind::MotExact},
    {u"lemma", Kind::Lemme},    {u"starts", Kind::Debut},
    {u"ends", Kind::Fin},       {u"tag", Kind::Tag},
    {u"chunk", Kind::Chunk},    {u"rel", Kind::Relation},
    {u"cat", Kind::Categorie},  {u"can-cat", Kind::CategoriePossible},
    {u"form", Kind::Flexion},   {u"can-form", Kind::FlexionPossible},
    {u"prop", Kind::Propriete}, {u"can-prop", Kind::ProprietePossible},
    {u"case", Kind::Casse},
};

constexpr std::pair<Vue, Flexion> kForms[] = {
    {u"base", Flexion::Base},
    {u"plural", Flexion::Pluriel},
    {u"comparative", Flexion::Comparatif},
    {u"superlative", Flexion::Superlatif},
    {u"third", Flexion::TroisiemeSing},
    {u"past", Flexion::Passe},
    {u"participle", Flexion::ParticipePasse},
    {u"ing", Flexion::ParticipePresent},
};

constexpr std::pair<Vue, ClasseCasse> kCasings[] = {
    {u"lower", ClasseCasse::Minuscules},         {u"capital", ClasseCasse::Initiale},
    {u"start", ClasseCasse::InitialePhrase},     {u"upper", ClasseCasse::Majuscules},
    {u"shouted", ClasseCasse::MajusculesPhrase}, {u"mixed", ClasseCasse::Mixte},
    {u"none", ClasseCasse::SansLettre},
};

// Relies on the order of the enumerators: the kinds from Mot to Fin must stay adjacent, and a kind
// placed between them must keep its values in `mots`, since Either and Feature act on that.
bool TestsWords(Kind kind) { return kind >= Kind::Mot && kind <= Kind::Fin; }

TestNoeud Applied(Kind kind, TestNoeud operand) { return {.sorte = kind, .operandes = {std::move(operand)}}; }

// A single operand comes back bare, which keeps the tree shallow and lets CollectWords and
// ReadWords see a word test directly. No operands at all give an empty node of `kind`, as for
// `[]`.
TestNoeud Joined(Kind kind, std::vector<TestNoeud> operands) {
  if (operands.size() == 1) return std::move(operands.front());
  return {.sorte = kind, .operandes = std::move(operands)};
}

// A leaf has depth 1, so `!prev.any` has depth 3: Non, Precedent, and the test under them.
int Depth(const TestNoeud& test) {
  int depth = 0;
  for (const TestNoeud& operand : test.operandes) depth = std::max(depth, Depth(operand));
  return depth + 1;
}

// Gives the number stored in `valeur`. The kinds that test words never come here, because Feature
// returns before, so the default serves the two kinds of form.
std::uint32_t FeatureValue(Kind kind, const ChaineN& name) {
  const auto known = [&name](auto code, std::string_view what) {
    // The zero value means "not found" here, which is why a missing category or property is turned
    // into one. Casings and forms go through Named instead, which accepts a zero value.
    if (code == decltype(code){}) throw RuleError("unknown " + std::string(what) + " '" + VersUtf8(name) + "'");
    return static_cast<std::uint32_t>(code);
  };
  switch (kind) {
    case Kind::Tag:
      return known(DonneIndiceTag(name), "tag");
    case Kind::Chunk:
      return known(DonneCodeChunk(VersUtf8(name)), "chunk");
    case Kind::Relation:
      return known(DonneRelationPourNom(VersUtf8(name)), "relation");
    case Kind::Categorie:
    case Kind::CategoriePossible:
      return known(CategorieDeNom(name).value_or(Categorie{}), "category");
    case Kind::Propriete:
    case Kind::ProprietePossible:
      return known(ProprieteDeNom(name).value_or(Propriete{}), "property");
    case Kind::Casse:
      return static_cast<std::uint32_t>(Named(kCasings, name, "casing"));
    default:
      return static_cast<std::uint32_t>(Named(kForms, name, "form"));
  }
}

// The name must be in the map already. The reference points into the map; Test copies the tree
// from it, so each use of `@name` has its own.
const TestNoeud& Definition(const RuleNames& names, const ChaineN& name) {
  const auto found = names.definitions.find(name);
  if (found == names.definitions.end()) throw RuleError("unknown list or definition '@" + VersUtf8(name) + "'");
  return found->second;
}

// Recursive descent over the grammar at the top: All reads tests side by side, Either the
// alternatives and Test a single one, which goes back to All for parentheses. The scanner is
// shared with the caller, who continues where the parser stops.
class TestParser {
 public:
  TestParser(Scanner& scanner, const RuleNames& names) : scanner_(scanner), names_(names) {}

  // Up to `closing`, which is left in place.
  std::vector<TestNoeud> All(char16_t closing) {
    // With `closing` 0 this reads to the end of the line. When a closing sign is missing, the end
    // is reached first, and Test fails there for want of a test, so the loop cannot run on.
    std::vector<TestNoeud> tests;
    while (scanner_.Next() != closing) tests.push_back(Either());
    return tests;
  }

  TestNoeud Either() {
    std::vector<TestNoeud> tests;
    do {
      TestNoeud test = Test();
      // Neighbouring word tests of one kind become one test: `"a"|"b"` is a single Mot with two
      // words. ReadWords accepts a definition as a list only in that form. Just the last test is
      // compared, so `"a"|="b"|"c"` stays three operands.
      if (!tests.empty() && TestsWords(test.sorte) && tests.back().sorte == test.sorte) {
        tests.back().mots.insert(tests.back().mots.end(), test.mots.begin(), test.mots.end());
      } else {
        tests.push_back(std::move(test));
      }
    } while (scanner_.Take(u'|'));
    return Joined(Kind::LUn, std::move(tests));
  }

 private:
  TestNoeud Test() {
    // The negation covers the next test alone: `!"a"|"b"` is "not a, or b". A wider one needs
    // parentheses.
    if (scanner_.Take(u'!')) return Applied(Kind::Non, Test());
    if (scanner_.Take(u'@')) return Definition(names_, scanner_.Name());
    if (scanner_.Take(u'=')) return {.sorte = Kind::MotExact, .mots = {scanner_.Quoted()}};
    // Looked at without being taken, because Quoted expects the opening quotation mark itself.
    if (scanner_.Next() == u'"') return {.sorte = Kind::Mot, .mots = {scanner_.Quoted()}};
    // Inside parentheses tests side by side must all hold, so `("a" last)|"b"` offers a group as
    // one alternative.
    if (scanner_.Take(u'(')) {
      TestNoeud test = Joined(Kind::Tous, All(u')'));
      scanner_.Expect(u')');
      return test;
    }
    const ChaineN name = scanner_.Name();
    if (name.empty()) scanner_.Fail("a test");
    // The dot must touch the name; after a blank the name would be read as a plain test. Steps
    // nest to the right: `prev.prev.any` is Precedent over Precedent over the test.
    if (scanner_.TakeGlued(u'.')) {
      const Kind step = Named(kSteps, name, "step");
      return Applied(step, Test());
    }
    if (scanner_.TakeGlued(u'=')) return Feature(Named(kFeatures, name, "feature"));
    return Plain(name);
  }

  // Word features keep all their values in one test. The others get one test for each value,
  // joined by LUn, so `tag=` with two values is a choice of two Tag tests and with one value a
  // bare Tag test.
  TestNoeud Feature(Kind kind) {
    std::vector<ChaineN> values;
    // Each round adds one word or a whole list, so `lemma=be,@name` mixes both. The words of a
    // list take the kind of this feature, not the Mot under which the list is stored.
    do names_.ReadWords(scanner_, kValueStops, values);
    while (scanner_.TakeGlued(u','));
    if (TestsWords(kind)) return {.sorte = kind, .mots = std::move(values)};
    std::vector<TestNoeud> tests;
    for (const ChaineN& value : values) tests.push_back({.sorte = kind, .valeur = FeatureValue(kind, value)});
    return Joined(Kind::LUn, std::move(tests));
  }

  // Fixed words come first, then tags, then registered conditions, so a condition that shares its
  // name with one of the former cannot be reached from a pattern. A name that is none of these
  // makes Callback throw.
  TestNoeud Plain(Vue name) const {
    if (name == u"any") return {};
    // The same tree as `!prev.any`; `last` is likewise `!next.any`.
    if (name == u"first") return Applied(Kind::Non, Applied(Kind::Precedent, {}));
    if (name == u"last") return Applied(Kind::Non, Applied(Kind::Suivant, {}));
    if (name == u"glued") return {.sorte = Kind::Collay};
    if (name == u"known") return {.sorte = Kind::Connu};
    if (name == u"corrected") return {.sorte = Kind::Corrigeay};
    if (name == u"phrase") return {.sorte = Kind::Locution};
    if (const Tag tag = DonneIndiceTag(name); tag != Tag::Invalid) {
      return {.sorte = Kind::Tag, .valeur = static_cast<std::uint32_t>(tag)};
    }
    TestNoeud condition{.sorte = Kind::Condition, .rappel = names_.Callback(GenreRappel::Condition, name)};
    const Vue implication = names_.registry->DonneImplication(condition.rappel.nom);
    if (implication.empty()) return condition;
    // What the condition implies is tested first: it is cheaper, and the index can see it.
    Scanner scanner(implication);
    // The implication is read by the same grammar and may name conditions with implications of
    // their own, which expand in turn. None may therefore lead back to its own condition.
    std::vector<TestNoeud> tests = TestParser(scanner, names_).All(0);
    tests.push_back(std::move(condition));
    return Joined(Kind::Tous, std::move(tests));
  }

  Scanner& scanner_;
  const RuleNames& names_;
};

// False unless the test is nothing but a choice of words.
bool CollectWords(const TestNoeud& test, std::vector<MotRegle>& words) {
  // A choice counts when all its alternatives are words. On false, `words` may already hold some
  // of them, so the caller must drop it.
  if (test.sorte == Kind::LUn) {
    return std::all_of(test.operandes.begin(), test.operandes.end(),
                       [&words](const TestNoeud& operand) { return CollectWords(operand, words); });
  }
  if (test.sorte != Kind::Mot && test.sorte != Kind::MotExact) return false;
  // Exactness is kept for each word, so `"a"|="Bob"` still fits in one choice.
  for (const ChaineN& word : test.mots) words.push_back({word, test.sorte == Kind::MotExact});
  return true;
}

// The first choice of words leaves the tests: it may cover several nodes, and the index can use it.
void SetTests(std::vector<TestNoeud> tests, ElementRegle& element) {
  // For `["run"|"walk" last]` the element gets the words run and walk, and its test is what `last`
  // stands for. A second choice of words stays among the tests, since `element.mots` is no longer
  // empty.
  std::vector<TestNoeud> others;
  for (TestNoeud& test : tests) {
    std::vector<MotRegle> words;
    if (element.mots.empty() && CollectWords(test, words)) {
      element.mots = std::move(words);
    } else {
      others.push_back(std::move(test));
    }
  }
  element.test = Joined(Kind::Tous, std::move(others));
  // Measured with definitions and implications already expanded, so a short pattern can exceed the
  // limit. The words taken out above do not count.
  if (Depth(element.test) > TestNoeud::kProfondeurMax) throw RuleError("a test is nested too deeply");
}

// Reads the optional sign after an element; without one the element keeps its defaults. After `]`
// the sign must follow at once, or it is taken for the start of the next element and refused.
void ParseRepetition(Scanner& scanner, ElementRegle& element) {
  if (scanner.TakeGlued(u'?')) {
    element.facultatif = true;
  } else if (scanner.Peek() == u'*' || scanner.Peek() == u'+') {
    // Takes exactly one sign: `*` ends the expression at once and gives true; for `+` the first
    // call takes nothing, the second takes the sign, and the result is false.
    element.facultatif = scanner.TakeGlued(u'*') || !scanner.TakeGlued(u'+');
    element.repetitionMax = kManyRepetitions;
  } else if (scanner.TakeGlued(u'{')) {
    const double fewest = scanner.Number();
    scanner.Expect(u',');
    const double most = scanner.Number();
    scanner.Expect(u'}');
    // An element holds only a flag and a maximum, so a minimum above 1 cannot be expressed:
    // `{0,3}` is optional with at most 3, `{1,3}` required with at most 3, and `{2,3}` is refused.
    if ((fewest != 0 && fewest != 1) || most < 1 || most > 100) throw RuleError("a repetition is {0,N} or {1,N}");
    element.facultatif = fewest == 0;
    element.repetitionMax = static_cast<int>(most);
  }
}

ElementRegle ParseElement(Scanner& scanner, const RuleNames& names) {
  ElementRegle element;
  if (scanner.Take(u'[')) {
    // A name is a label only if a colon touches it, which shows after reading it. The copy reads
    // ahead; without a colon it is dropped and the name is read again as a test.
    Scanner ahead = scanner;
    if (const ChaineN label = ahead.Name(); ahead.TakeGlued(u':')) {
      element.etiquette = label;
      scanner = ahead;
    }
    SetTests(TestParser(scanner, names).All(u']'), element);
    scanner.Expect(u']');
  } else {
    // Without brackets an element is one choice and has no label: `"a" "b"` is two elements, `["a"
    // "b"]` one element with two tests.
    SetTests({TestParser(scanner, names).Either()}, element);
  }
  ParseRepetition(scanner, element);
  return element;
}

// An anchor takes exactly one place, or the rule would match the same text several times. Words come first, since
// the index finds their rules, and long words are the rarest; then lemmas; then the start of the span.
int ChooseAnchor(const RegleCorrection& rule) {
  // The tuple is compared from left to right, so a later criterion counts only when the earlier
  // ones are equal. It reads the span, which must be set before.
  const auto merit = [&rule](int number) {
    const ElementRegle& element = rule.elements[number];
    int shortest = element.mots.empty() ? 0 : element.mots.front().texte.Longueur();
    // A choice is worth its shortest word: `"a"|"although"` counts 1. An element without words
    // counts 0 and loses to any word of at least one letter.
    for (const MotRegle& word : element.mots) shortest = std::min(shortest, word.texte.Longueur());
    const bool inSpan = number >= rule.noElementDebut && number < rule.noElementFin;
    return std::tuple(!element.facultatif, element.repetitionMax == 1, shortest,
                      element.test.DonneLemmesExiges() != nullptr, inSpan);
  };
  int best = 0;
  for (int number = 1; number < static_cast<int>(rule.elements.size()); ++number) {
    // Strictly greater, so the leftmost wins a tie. In `"the" any "house"` the lengths are 3, 0
    // and 5, and the anchor is element 2.
    if (merit(number) > merit(best)) best = number;
  }
  return best;
}

}  // namespace

RappelNommay RuleNames::Callback(GenreRappel kind, Vue name) const {
  const std::string text = VersUtf8(name);
  // The name handed back is the one the registry keeps, not the local `text`, which ends with this
  // call.
  if (const Rappel callback = registry->Cherche(kind, text)) return {callback, registry->DonneNomGarde(kind, text)};
  const std::string what = kind == GenreRappel::Condition ? "condition"
                           : kind == GenreRappel::Action  ? "action"
                                                          : "message";
  throw RuleError("unknown " + what + " '" + text + "'");
}

void RuleNames::ReadWords(Scanner& scanner, Vue stops, std::vector<ChaineN>& words) const {
  if (!scanner.Take(u'@')) return words.push_back(scanner.Word(stops));
  const ChaineN name = scanner.Name();
  const TestNoeud& list = Definition(*this, name);
  // A definition that mixes kinds, such as `"a"|="b"`, is an LUn and is refused here, though it
  // may still be used as a test.
  if (list.sorte != Kind::Mot) throw RuleError("'@" + VersUtf8(name) + "' is not a list of words");
  words.insert(words.end(), list.mots.begin(), list.mots.end());
}

TestNoeud ParseTests(Scanner& scanner, const RuleNames& names) {
  // No tests on the line give an empty Tous; a single one is returned as it is.
  return Joined(Kind::Tous, TestParser(scanner, names).All(0));
}

void ParsePattern(Scanner& scanner, const RuleNames& names, RegleCorrection& rule) {
  std::vector<ElementRegle>& elements = rule.elements;
  // -1 means that the sign has not been seen. Each sign is taken once; a second one falls through
  // to ParseElement, which fails on it.
  int anchor = -1, start = -1, end = -1;
  while (!scanner.AtEnd()) {
    const int number = static_cast<int>(elements.size());
    // Both bounds are the number of the next element, so the span is half open: `"a" <"b" "c">
    // "d"` gives 1 and 3.
    if (start < 0 && scanner.Take(u'<')) {
      start = number;
    } else if (start >= 0 && end < 0 && scanner.Take(u'>')) {
      end = number;
    } else {
      // The sign must stand right before its element: `<^"a"` is read, `^<"a"` fails.
      if (anchor < 0 && scanner.Take(u'^')) anchor = number;
      elements.push_back(ParseElement(scanner, names));
    }
  }
  if (start >= 0 && end < 0) scanner.Fail("'>'");
  // Without `<` and `>` the span is the whole pattern.
  rule.noElementDebut = std::max(start, 0);
  rule.noElementFin = end < 0 ? static_cast<int>(elements.size()) : end;

  const auto optional = [](const ElementRegle& element) { return element.facultatif; };
  // This holds for a pattern without elements too, so ChooseAnchor can count on at least one.
  if (std::all_of(elements.begin(), elements.end(), optional)) throw RuleError("the pattern can match nothing");
  // An empty range also satisfies all_of, so insertions are excused before the span is looked at.
  if (!rule.EstInsertion() &&
      std::all_of(elements.begin() + rule.noElementDebut, elements.begin() + rule.noElementFin, optional)) {
    throw RuleError("the span can be empty");
  }
  rule.noElementAncre = anchor < 0 ? ChooseAnchor(rule) : anchor;
}

// Cuts the text into literal pieces and slots, in order: "not {verb/base}" gives the text "not "
// and a slot with label verb and form base.
std::vector<MorceauRemplacement> ParseReplacement(Vue text) {
  std::vector<MorceauRemplacement> pieces;
  while (!text.empty()) {
    const std::size_t open = text.find(u'{');
    const std::size_t close = text.find(u'}', open);
    // Covers both a missing `{` and a missing `}`, since a search from npos finds nothing. The
    // rest, an unclosed brace included, is then literal text.
    if (close == Vue::npos) {
      pieces.push_back({.texte = text});
      break;
    }
    // No empty piece is made for a slot at the start or right after another.
    if (open > 0) pieces.push_back({.texte = text.substr(0, open)});
    // A scanner of its own confines the slot to the text between the braces, so ExpectEnd refuses
    // anything left over after the form.
    Scanner slot(text.substr(open + 1, close - open - 1));
    pieces.push_back({.etiquette = slot.Name()});
    if (pieces.back().etiquette.empty()) slot.Fail("a label");
    if (slot.Take(u'/')) pieces.back().flexion = Named(kForms, slot.Name(), "form");
    slot.ExpectEnd();
    text.remove_prefix(close + 1);
  }
  return pieces;
}

}  // namespace parlix::databuild
