// Cuts a rule file into blocks (a list, a definition or a rule), and makes one compiled rule for each `match` line
// and each row of `each`.
#include "databuild/rules/compiler.h"

#include <algorithm>
#include <set>

#include "databuild/files.h"
#include "platform/tools/system.h"

namespace parlix::databuild {
namespace {

// Turns the text of rule files into RegleCorrection and RuleExample entries, which the
// RuleCompiler accumulates over all files. Each file gets its own FileCompiler, working on a copy
// of the shared names, and only the topic "common" passes its names on to the files after it.
// Within a file, blocks are compiled in order: lists and definitions extend the names, and a rule
// is expanded over its rows and patterns, then checked. Faults are gathered by block and by file,
// so one run reports as many as it can before it throws.
constexpr std::string_view kExtension = ".rules";
constexpr std::string_view kSharedTopic = "common";
// In a rule, keyword lines are indented by less than this, and a line indented by at least this
// continues the one above.
constexpr std::size_t kContinuationIndent = 6;

// In this table and those below, the left side is the word written in rule files, which `Named`
// turns into the value on the right. A new word needs only a new entry.
constexpr std::pair<Vue, Passe> kPhases[] = {
    {u"early", Passe::Mots}, {u"late", Passe::Statistique}, {u"final", Passe::Finale}, {u"alert", Passe::Evaluation}};

constexpr std::pair<Vue, TypeRegle> kTypes[] = {
    {u"off", TypeRegle::Desactivee},  {u"regional", TypeRegle::Regionalisme},   {u"noun-number", TypeRegle::NombreNom},
    {u"article", TypeRegle::Article}, {u"preposition", TypeRegle::Preposition}, {u"sentence-break", TypeRegle::Rupture},
};

constexpr std::pair<Vue, Jonction> kJoins[] = {
    {u"left", Jonction::Gauche}, {u"right", Jonction::Droite}, {u"both", Jonction::DeuxCotes}};

constexpr std::pair<Vue, TestAuteur> kWriters[] = {
    {u"native", TestAuteur::Anglophone},
    {u"francophone", TestAuteur::Francophone},
    {u"non-native", TestAuteur::NonAnglophone},
    {u"beginner", TestAuteur::Faible},
    {u"non-expert", TestAuteur::PasExpert},
    {u"non-native-beginner", TestAuteur::NonAnglophoneFaible},
    {u"non-native-non-expert", TestAuteur::NonAnglophonePasExpert},
    {u"native-or-expert", TestAuteur::AnglophoneOuExpert},
    {u"non-native-or-beginner", TestAuteur::NonAnglophoneOuFaible},
    {u"francophone-non-expert", TestAuteur::FrancophonePasExpert},
    {u"non-beginner", TestAuteur::PasFaible},
    {u"native-non-beginner", TestAuteur::AnglophonePasFaible},
};

constexpr std::pair<Vue, Activation> kActivations[] = {
    {u"canadian", Activation::VarieteCanadienne},
    {u"american", Activation::VarieteAmericaine},
    {u"north-american", Activation::VarieteNordAmericaine},
    {u"british", Activation::VarieteBritannique},
    {u"canadian-spelling", Activation::GraphieCanadienne},
    {u"american-spelling", Activation::GraphieAmericaine},
    {u"north-american-spelling", Activation::GraphieNordAmericaine},
    {u"british-spelling", Activation::GraphieBritannique},
    {u"oxford-spelling", Activation::GraphieOxford},
    {u"formal", Activation::ToujoursSoutenu},
    {u"maybe-formal", Activation::ParfoisSoutenu},
    {u"informal", Activation::ToujoursFamilier},
    {u"maybe-informal", Activation::ParfoisFamilier},
    {u"quote-position", Activation::PositionGuillemet},
    {u"parenthetical-commas", Activation::VirguleIncident},
    {u"final-period", Activation::PointFinal},
    {u"comma-after-etc", Activation::VirguleApresEtc},
    {u"whom", Activation::AvecWhom},
    {u"no-whom", Activation::SansWhom},
    {u"title-case", Activation::CasseTitre},
    {u"unusual-capitals", Activation::MajusculesInhabituelles},
    {u"optional-capitals", Activation::MajusculesFacultatives},
};

// A keyword and what follows it, continuation lines included.
struct Line {
  // Where the keyword stands, counted from 1. Continuation lines keep no number of their own, so a
  // fault in one is reported at its keyword.
  int number;
  ChaineN keyword;
  ChaineN text;

  bool Is(std::initializer_list<Vue> keywords) const { return Parmi(keyword, keywords, Malgray::Rien); }
};

// The first line is the one that is not indented.
using Block = std::vector<Line>;
// The values of $1, $2...
using Row = std::vector<ChaineN>;

// Blocks that come out are never empty: one is opened only when a line is about to be pushed into
// it, which lets callers use `front()` freely.
std::vector<Block> CutIntoBlocks(std::string_view text) {
  std::vector<Block> blocks;
  int number = 0;
  for (const std::string_view raw : Lines(text)) {
    // Counted before blank lines and comments are skipped, so that reported numbers match the
    // file.
    ++number;
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t indent = raw.find_first_not_of(" \t");
    // The test on `blocks.empty()` makes an indented first line open a block too; without it,
    // `blocks.back()` below would be called on an empty vector.
    if (indent == 0 || blocks.empty()) {
      blocks.emplace_back();
    } else if (indent >= kContinuationIndent || !blocks.back().front().Is({u"rule"})) {
      // In a list or a definition, any indented line continues the previous one; in a rule, only a
      // deep one does. Thus an indent of 2 starts a new keyword line in a rule, and an indent of 6
      // extends it. The line break is kept, since ReadRows separates rows by it.
      blocks.back().back().text += DepuisUtf8("\n" + std::string(line));
      continue;
    }
    const std::string_view keyword = Words(line).front();
    blocks.back().push_back({number, DepuisUtf8(keyword), DepuisUtf8(Trim(line.substr(keyword.size())))});
  }
  return blocks;
}

// One digit only, from 1 to 9: "$12" is the placeholder "$1" followed by a plain "2", and "$0" is
// ordinary text.
bool IsPlaceholder(Vue text, int at) { return CarA(text, at) == u'$' && Contient(u"123456789", CarA(text, at + 1)); }

// In an example, "$5" is a price unless the rows have five values.
ChaineN Substituted(Vue text, const Row& row) {
  // With the row {a, b}, "$2 or $1" gives "b or a", while "$3" stays as written. Values are copied
  // in without being scanned again, so a dollar sign inside a value is not expanded.
  ChaineN result;
  for (int at = 0; at < Longueur(text); ++at) {
    if (IsPlaceholder(text, at) && static_cast<std::size_t>(text[at + 1] - u'1') < row.size()) {
      result += row[text[++at] - u'1'];
    } else {
      result += text[at];
    }
  }
  return result;
}

// A message names the labels that it needs through the registry.
void CheckLabels(const RegleCorrection& rule, const RegistreFonctionsRegles& registry) {
  // An unbound label is refused at compile time, when the rule's name and line can still be
  // reported. `user` says in the message who asked for the label.
  const auto require = [&rule](Vue label, const std::string& user) {
    const auto binds = [label](const ElementRegle& element) { return Vue(element.etiquette) == label; };
    if (std::none_of(rule.elements.begin(), rule.elements.end(), binds)) {
      throw RuleError(user + " needs the label '" + VersUtf8(label) + "', which the pattern does not bind");
    }
  };
  const auto requireFor = [&](const RappelNommay& callback) {
    for (const Vue label : registry.DonneEtiquettesExigees(callback.nom)) require(label, std::string(callback.nom));
  };
  requireFor(rule.message);
  for (const ActionRegle& action : rule.actions) {
    requireFor(action.action);
    requireFor(action.message);
    // Pieces without a label are literal and need nothing from the pattern.
    for (const MorceauRemplacement& piece : action.remplacement) {
      if (!piece.etiquette.empty()) require(piece.etiquette, "the replacement");
    }
  }
}

// Needs the pattern to be parsed already, because EstInsertion depends on it. Alerts take the
// first branch and return, so the checks below apply only to rules that change the text.
void CheckActions(const RegleCorrection& rule) {
  if (rule.groupe == Passe::Evaluation) {
    if (rule.EstInsertion()) throw RuleError("an alert needs a span of at least one word");
    if (rule.actions.size() > 1)
      throw RuleError("an alert changes no text: it takes one `action`, `replace` or `delete` at most");
    // A sentence break is the one alert allowed without a message, and a message on its action
    // does not replace the rule's own.
    if (!rule.message && rule.type != TypeRegle::Rupture) throw RuleError("the rule has no message");
    return;
  }
  if (rule.type == TypeRegle::Rupture) throw RuleError("a sentence break belongs to the phase alert");
  if (rule.actions.empty()) throw RuleError("the rule has no replace, insert, delete or action");
  // The message may be given once for the rule or on each action, but no action may end up with
  // neither.
  for (const ActionRegle& action : rule.actions) {
    if (!rule.message && !action.message) throw RuleError("the rule has no message");
    if (rule.EstInsertion() && !action.action && action.remplacement.empty()) throw RuleError("it inserts nothing");
  }
}

// Compiles a single file. It appends to the caller's two vectors through references, so these must
// outlive it, while its names are a private copy: what the file defines does not reach other files
// unless the caller takes Names() back.
class FileCompiler {
 public:
  FileCompiler(std::string path, RuleNames names, std::vector<RegleCorrection>& rules,
               std::vector<RuleExample>& examples)
      : path_(std::move(path)), names_(std::move(names)), rules_(rules), examples_(examples) {
    // Reads `path_`, since the parameter has been moved from. "data/rules/x/y.rules" gives "y"; a
    // path without a slash is kept whole, as `npos + 1` is 0.
    topic_ = path_.substr(path_.find_last_of('/') + 1);
    if (topic_.ends_with(kExtension)) topic_.resize(topic_.size() - kExtension.size());
  }

  const std::string& Topic() const { return topic_; }
  const RuleNames& Names() const { return names_; }

  // A fault ends its block only, and the next block is still compiled. Text that is not UTF-8 is
  // refused at once, before anything is cut from it.
  void Compile(std::string_view text) {
    if (!EstUtf8Valide(text)) throw RuleError(path_ + ": not UTF-8");
    std::string faults;
    for (const Block& block : CutIntoBlocks(text)) {
      try {
        CompileBlock(block);
      } catch (const RuleError& error) {
        // Place() gives the line last stored in `line_`, which is why the methods below set it
        // before they parse a line.
        faults += (faults.empty() ? "" : "\n") + Place() + ": " + error.what();
      }
    }
    if (!faults.empty()) throw RuleError(faults);
  }

 private:
  std::string Place() const { return path_ + ":" + std::to_string(line_); }

  void CompileBlock(const Block& block) {
    const Line& head = block.front();
    line_ = head.number;
    if (!head.Is({u"rule", u"list", u"define"})) throw RuleError("expected rule, list or define");
    Scanner scanner(head.text);
    const ChaineN name = scanner.Name();
    if (name.empty()) scanner.Fail("a name");
    if (head.Is({u"rule"})) {
      scanner.ExpectEnd();
      return CompileRule(topic_ + "/" + VersUtf8(name), block);
    }
    if (scanner.AtEnd()) scanner.Fail("something to name");
    // A list is a test on words with nothing else to it, so lists and definitions can share one
    // table and be used alike in patterns.
    TestNoeud test{.sorte = TestNoeud::Sorte::Mot};
    if (head.Is({u"define"})) test = ParseTests(scanner, names_);
    while (!scanner.AtEnd()) names_.ReadWords(scanner, {}, test.mots);
    // An existing entry is replaced, so a file can redefine a shared name for itself. The entry is
    // there only for blocks further down, since they are compiled in file order.
    names_.definitions[name] = std::move(test);
  }

  // Every row is combined with every `match` line: 3 rows and 2 patterns make 6 compiled rules,
  // all with the same name.
  void CompileRule(const std::string& name, const Block& block) {
    if (!ruleNames_.insert(name).second) throw RuleError("a second rule named " + name);
    const auto has = [&block](std::initializer_list<Vue> keywords) {
      return std::any_of(block.begin(), block.end(), [&](const Line& line) { return line.Is(keywords); });
    };
    if (!has({u"phase"})) throw RuleError("the rule has no phase");
    if (!has({u"match"})) throw RuleError("the rule has no match");

    const std::vector<Row> rows = ReadRows(block);
    for (const Row& row : rows) {
      // Read again for each row, because properties and actions may contain placeholders too, then
      // copied for each pattern of that row.
      const RegleCorrection common = ReadAllButPattern(name, block, row);
      for (const Line& line : block) {
        if (!line.Is({u"match"})) continue;
        line_ = line.number;
        RegleCorrection rule = common;
        const ChaineN text = Substituted(line.text, row);
        Scanner scanner(text);
        ParsePattern(scanner, names_, rule);
        // `has` looks at the whole block while the span is that of one pattern. A rule that mixes
        // empty and filled spans can therefore use none of the three keywords, only `action`.
        if (rule.EstInsertion() ? has({u"replace", u"delete"}) : has({u"insert"})) {
          throw RuleError("`insert` goes with an empty span <>, `replace` and `delete` with words");
        }
        // These two checks come after ParsePattern, which supplies the span and the labels that
        // they test.
        CheckActions(rule);
        CheckLabels(rule, *names_.registry);
        rules_.push_back(std::move(rule));
      }
    }
    // There is a last rule to look at, since a `match` line is required and ReadRows returns at
    // least one row. A rule that is off has still been compiled and checked, but its examples are
    // neither required nor read.
    if (rules_.back().type == TypeRegle::Desactivee) return;
    // Back to the head of the rule, since a missing example has no line of its own to point at.
    line_ = block.front().number;
    // `leaves` is not enough: it shows where the rule keeps quiet, not that it ever acts.
    if (!has({u"fixes", u"flags", u"suggests"}))
      throw RuleError("the rule has no `fixes`, `flags` or `suggests` example");
    ReadExamples(name, block, rows);
  }

  // One empty row when the rule has no `each`. `rows FILE` reads the rows from a file beside the rule file, one a
  // line, where a line that starts with `#` is a comment: a list made by a program is kept apart from the rules.
  std::vector<Row> ReadRows(const Block& block) {
    std::vector<Row> rows;
    for (const Line& line : block) {
      if (!line.Is({u"each", u"rows"})) continue;
      line_ = line.number;
      ChaineN listed = line.text;
      if (line.Is({u"rows"})) {
        // Relative to the folder of the rule file: "rows b.txt" in "data/rules/x/a.rules" reads
        // "data/rules/x/b.txt".
        const std::string path = path_.substr(0, path_.find_last_of('/') + 1) + VersUtf8(line.text);
        if (!FichierExiste(path)) throw RuleError("no file " + path);
        listed.clear();
        const std::string file = ReadText(path);
        for (const std::string_view raw : Lines(file)) {
          const std::string_view row = Trim(raw);
          if (!row.empty() && row.front() != '#') listed += DepuisUtf8(std::string(row) + "\n");
        }
      }
      // A row ends at a comma or at a line break. "a b, c d" followed by a line "e f" gives {a,
      // b}, {c, d} and {e, f}; a comma at the end of a line adds no empty row.
      for (const Vue text : Jetonise(listed, u'\n')) {
        for (Scanner scanner(text); !scanner.AtEnd();) {
          Row& row = rows.emplace_back();
          while (!scanner.AtEnd() && !scanner.Take(u',')) row.push_back(scanner.Word(u","));
          // Compared with the very first row, across lines too, so that a placeholder filled in
          // one row is filled in all.
          if (row.size() != rows.front().size()) throw RuleError("the rows of `each` differ in length");
        }
      }
    }
    // The empty row makes the loop over rows run once for a plain rule, and leaves every
    // placeholder in its text as written.
    if (rows.empty()) rows.emplace_back();
    return rows;
  }

  RegleCorrection ReadAllButPattern(const std::string& name, const Block& block, const Row& row) {
    RegleCorrection rule;
    rule.nom = name;
    ActionRegle defaults;
    // The actions come second, since they start from the rule's weight and join.
    for (const bool actions : {false, true}) {
      for (const Line& line : block) {
        // Read elsewhere: the pattern by CompileRule, the rows by ReadRows, the examples by
        // ReadExamples. Any other keyword not known falls through to ReadOption, which refuses it.
        if (line.Is({u"rule", u"each", u"rows", u"match", u"with", u"fixes", u"flags", u"suggests", u"leaves"}))
          continue;
        // Each line is taken in exactly one of the two passes, so `weight` and `join` act as
        // defaults even when written below the actions.
        if (line.Is({u"replace", u"insert", u"delete", u"action"}) != actions) continue;
        line_ = line.number;
        const ChaineN text = Substituted(line.text, row);
        Scanner scanner(text);
        if (actions) {
          rule.actions.push_back(ReadAction(line, scanner, defaults));
        } else {
          ReadProperty(line, scanner, rule, defaults);
        }
        // Leftover text is a fault, so a misplaced word cannot be silently ignored.
        scanner.ExpectEnd();
      }
    }
    return rule;
  }

  void ReadProperty(const Line& line, Scanner& scanner, RegleCorrection& rule, ActionRegle& defaults) const {
    if (line.Is({u"phase"})) {
      rule.groupe = Named(kPhases, scanner.Name(), "phase");
    } else if (line.Is({u"type"})) {
      rule.type = Named(kTypes, scanner.Name(), "type");
    } else if (line.Is({u"writer"})) {
      rule.auteur = Named(kWriters, scanner.Name(), "writer");
    } else if (line.Is({u"when"})) {
      while (!scanner.AtEnd()) rule.activation.Mets(Named(kActivations, scanner.Name(), "setting"));
    } else if (line.Is({u"message"})) {
      // Set on the rule itself and not in `defaults`: the message branch of ReadOption is thus
      // reached only from an action line.
      rule.message = names_.Callback(GenreRappel::Message, scanner.Name());
    } else {
      ReadOption(line.keyword, scanner, defaults);
    }
  }

  void ReadOption(Vue keyword, Scanner& scanner, ActionRegle& action) const {
    if (keyword == u"weight") {
      action.poids = scanner.Number();
    } else if (keyword == u"join") {
      action.jonction = Named(kJoins, scanner.Name(), "join");
    } else if (keyword == u"message") {
      action.message = names_.Callback(GenreRappel::Message, scanner.Name());
    } else {
      throw RuleError("unknown keyword '" + VersUtf8(keyword) + "'");
    }
  }

  // `action` arrives as a copy of the defaults, so options on this line override them for this
  // action alone. A `delete` sets neither callback nor replacement, and that absence is what
  // represents it.
  ActionRegle ReadAction(const Line& line, Scanner& scanner, ActionRegle action) const {
    if (line.Is({u"action"})) action.action = names_.Callback(GenreRappel::Action, scanner.Name());
    if (line.Is({u"replace", u"insert"})) action.remplacement = ParseReplacement(scanner.Quoted());
    while (!scanner.AtEnd()) ReadOption(scanner.Word(), scanner, action);
    return action;
  }

  void ReadExamples(const std::string& name, const Block& block, const std::vector<Row>& rows) {
    using Kind = RuleExample::Kind;
    // Carried from line to line: a `with` applies to all the examples below it until the next
    // `with`, which starts afresh instead of adding. A bare `with` clears them.
    std::vector<std::string> settings;
    for (const Line& line : block) {
      line_ = line.number;
      if (line.Is({u"with"})) {
        settings.clear();
        for (Scanner scanner(line.text); !scanner.AtEnd();) settings.push_back(VersUtf8(scanner.Word()));
      }
      if (!line.Is({u"fixes", u"flags", u"suggests", u"leaves"})) continue;
      const Kind kind = line.Is({u"fixes"})      ? Kind::kFixes
                        : line.Is({u"flags"})    ? Kind::kFlags
                        : line.Is({u"suggests"}) ? Kind::kSuggests
                                                 : Kind::kLeaves;
      for (const Row& row : rows) {
        // The order matters: breaks left by continuation lines become spaces first, and only then
        // does a written backslash and n become a real break. Reversed, paragraph breaks would be
        // flattened as well.
        const ChaineN text = Substituted(line.text, row).Remplace(u'\n', u' ').RemplaceTout(u"\\n", u"\n");
        const int arrow = Position(text, u" => ");
        // True when an arrow is present without being wanted, or wanted without being present.
        if ((arrow >= 0) != (kind == Kind::kFixes || kind == Kind::kSuggests)) {
          throw RuleError("`fixes` and `suggests`, and they alone, take 'wrong => right'");
        }
        const Vue written = SansBlancs(SousVue(text, 0, arrow));
        // The arrow with its spaces takes 4 characters: in "a => b" it is found at 1, and the
        // right side starts at 5. Without an arrow the text is expected to stay as written.
        const Vue expected = arrow < 0 ? written : SansBlancs(SousVue(text, arrow + 4));
        examples_.push_back({kind, written, expected, settings, topic_, name, Place()});
        // Filling the placeholders with empty values shows whether there are any. With rows of two
        // values, "it costs $5" is unchanged and gives one example, while a line with "$1" gives
        // one for each row.
        if (Substituted(line.text, Row(row.size())) == line.text) break;  // the same for every row
      }
    }
  }

  std::string path_;
  std::string topic_;
  RuleNames names_;
  std::vector<RegleCorrection>& rules_;
  std::vector<RuleExample>& examples_;
  std::set<std::string> ruleNames_;
  int line_ = 0;
};

}  // namespace

// A file works on a copy of the shared names as they stand now, so the shared topic has to be
// compiled before those that use it. Its names are taken over only if it compiled without a fault.
void RuleCompiler::Compile(const std::string& path, std::string_view text) {
  FileCompiler file(path, shared_, rules_, examples_);
  file.Compile(text);
  if (file.Topic() == kSharedTopic) shared_ = file.Names();
}

void RuleCompiler::CompileFolder(const std::string& folder) {
  std::vector<std::string> paths = ListFiles(folder, kExtension);
  const std::string shared = "/" + std::string(kSharedTopic) + std::string(kExtension);
  // Moves each "common.rules" to the front, in whatever folder it lies, because the other files
  // need its definitions. Being stable, the partition keeps the listed order among the rest, and
  // so the order of the compiled rules.
  std::stable_partition(paths.begin(), paths.end(), [&](const std::string& path) { return path.ends_with(shared); });
  std::string faults;
  for (const std::string& path : paths) {
    try {
      Compile(path, ReadText(path));
    } catch (const RuleError& error) {
      // The next file is compiled all the same, and the single throw at the end carries the faults
      // of all of them.
      faults += std::string("\n") + error.what();
    }
  }
  if (!faults.empty()) throw RuleError("the rules do not compile:" + faults);
}

namespace {

// Goes down through the operands, since a condition may be nested inside a combination of tests.
void NameConditions(const TestNoeud& test, std::set<std::string_view>& used) {
  if (test.sorte == TestNoeud::Sorte::Condition) used.insert(test.rappel.nom);
  for (const TestNoeud& operand : test.operandes) NameConditions(operand, used);
}

}  // namespace

// Names come back in the registry's order. Rules of type `off` are in `rules_` as well, so a
// callback that only such a rule names counts as used.
std::vector<std::string_view> RuleCompiler::UnusedCallbacks(GenreRappel kind) const {
  std::set<std::string_view> used;
  for (const RegleCorrection& rule : rules_) {
    // A rule without a message of its own adds a name that matches nothing in the registry, so no
    // test is needed here or for the actions.
    used.insert(rule.message.nom);
    for (const ActionRegle& action : rule.actions) used.insert({action.action.nom, action.message.nom});
    for (const ElementRegle& element : rule.elements) NameConditions(element.test, used);
  }
  std::vector<std::string_view> unused;
  for (const std::string_view name : shared_.registry->DonneNoms(kind)) {
    if (!used.contains(name)) unused.push_back(name);
  }
  return unused;
}

std::vector<std::string_view> RuleCompiler::UnusedCallbacks() const {
  std::vector<std::string_view> unused;
  // Fixes the order of the result: conditions, then actions, then messages.
  for (const GenreRappel kind : {GenreRappel::Condition, GenreRappel::Action, GenreRappel::Message}) {
    for (const std::string_view name : UnusedCallbacks(kind)) unused.push_back(name);
  }
  return unused;
}

}  // namespace parlix::databuild
