#include "databuild/rules/live_callers.h"

#include <algorithm>
#include <cctype>
#include <deque>

#include "databuild/files.h"

namespace parlix::databuild {
namespace {

// Read for the enumerators that `using enum Categorie` brings in; its code calls no callback.
constexpr std::string_view kEnumerationsFolder = "dictionary/codes";
constexpr std::string_view kTopicRegistration = "Enregistre";
constexpr std::string_view kRegistryFilling = "Remplis";
constexpr std::string_view kRegistryClass = "RegistreFonctionsRegles";

struct Token {
  enum class Kind { Identifier, String, Sign };
  Kind kind;
  std::string text;  // a string without its quotes and prefix

  bool Is(std::string_view sign) const { return kind == Kind::Sign && text == sign; }
  bool IsWord(std::string_view word) const { return kind == Kind::Identifier && text == word; }
};

bool StartsIdentifier(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool InIdentifier(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Comments, preprocessor lines, numbers and character literals are dropped; strings keep their text, raw ones too.
std::vector<Token> Tokenise(std::string_view text) {
  std::vector<Token> tokens;
  bool lineStart = true;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      lineStart = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '#' && lineStart) {
      while (i < text.size() && (text[i] != '\n' || text[i - 1] == '\\')) ++i;
    } else if (text.substr(i, 2) == "//") {
      i = std::min(text.find('\n', i), text.size());
    } else if (text.substr(i, 2) == "/*") {
      i = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
    } else if (StartsIdentifier(c)) {
      const std::size_t start = i;
      while (i < text.size() && InIdentifier(text[i])) ++i;
      const std::string_view word = text.substr(start, i - start);
      const bool prefix = word == "u" || word == "u8" || word == "U" || word == "L";
      const bool raw =
          word.ends_with('R') && word.size() <= 3 &&
          (word == "R" || prefix || word.substr(0, word.size() - 1) == "u" || word.substr(0, word.size() - 1) == "u8" ||
           word.substr(0, word.size() - 1) == "U" || word.substr(0, word.size() - 1) == "L");
      if (i < text.size() && text[i] == '"' && raw) {
        const std::size_t open = text.find('(', i);
        if (open == std::string_view::npos) break;
        const std::string close = ")" + std::string(text.substr(i + 1, open - i - 1)) + "\"";
        const std::size_t end = std::min(text.find(close, open), text.size());
        tokens.push_back({Token::Kind::String, std::string(text.substr(open + 1, end - open - 1))});
        i = std::min(end + close.size(), text.size());
      } else if (i < text.size() && (text[i] == '"' || text[i] == '\'') && prefix) {
        continue;  // the literal follows
      } else {
        tokens.push_back({Token::Kind::Identifier, std::string(word)});
      }
      lineStart = false;
      continue;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      while (i < text.size() && (InIdentifier(text[i]) || text[i] == '.' || text[i] == '\'')) ++i;
    } else if (c == '"' || c == '\'') {
      std::size_t end = i + 1;
      while (end < text.size() && text[end] != c && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
      if (c == '"') tokens.push_back({Token::Kind::String, std::string(text.substr(i + 1, end - i - 1))});
      i = std::min(end + 1, text.size());
    } else if (text.substr(i, 2) == "::" || text.substr(i, 2) == "->") {
      tokens.push_back({Token::Kind::Sign, std::string(text.substr(i, 2))});
      i += 2;
    } else {
      tokens.push_back({Token::Kind::Sign, std::string(1, c)});
      ++i;
    }
    lineStart = false;
  }
  return tokens;
}

bool Opens(const Token& token) { return token.Is("(") || token.Is("[") || token.Is("{"); }
bool Closes(const Token& token) { return token.Is(")") || token.Is("]") || token.Is("}"); }

}  // namespace

// Cuts one file into definitions. It knows no more of the language than the module's code needs: namespaces,
// classes, enumerations, functions with their bodies, and variables with their initialisers.
class LiveCallers::Parser {
 public:
  Parser(LiveCallers& owner, std::string file, std::vector<Token> tokens)
      : owner_(owner), file_(std::move(file)), tokens_(std::move(tokens)) {}

  void Run() {
    std::size_t i = 0;
    while (i < tokens_.size()) Scope(i, false, false);
  }

 private:
  // Past the bracket at `i` and what it encloses.
  std::size_t Skip(std::size_t i) const {
    int depth = 0;
    do {
      if (Opens(tokens_[i])) ++depth;
      if (Closes(tokens_[i])) --depth;
      ++i;
    } while (i < tokens_.size() && depth > 0);
    return i;
  }

  // The first token of [start, end) outside brackets that is `sign`, or `end`.
  std::size_t Find(std::size_t start, std::size_t end, std::string_view sign) const {
    for (std::size_t i = start; i < end;) {
      if (tokens_[i].Is(sign) && !(sign == "=" && i > start && tokens_[i - 1].IsWord("operator"))) return i;
      i = Opens(tokens_[i]) ? Skip(i) : i + 1;
    }
    return end;
  }

  bool Has(std::size_t start, std::size_t end, std::string_view word) const {
    for (std::size_t i = start; i < end; ++i) {
      if (tokens_[i].IsWord(word)) return true;
    }
    return false;
  }

  // Runs to the `}` that closes the scope, or to the end of the file.
  void Scope(std::size_t& i, bool inClass, bool local) {
    std::size_t start = i;
    while (i < tokens_.size()) {
      const Token& token = tokens_[i];
      if (token.Is("}")) {
        ++i;
        return;
      }
      if (token.Is(";")) {
        Declaration(start, i, inClass, local);
        start = ++i;
      } else if (token.Is(":") && i == start + 1 &&
                 (tokens_[start].IsWord("public") || tokens_[start].IsWord("private") ||
                  tokens_[start].IsWord("protected"))) {
        start = ++i;
      } else if (token.Is("(") || token.Is("[")) {
        i = Skip(i);
      } else if (token.Is("{")) {
        Brace(start, i, inClass, local);
      } else {
        ++i;
      }
    }
  }

  // What the `{` at `i` opens, for the statement begun at `start`.
  void Brace(std::size_t& start, std::size_t& i, bool inClass, bool local) {
    if (start < i && (tokens_[start].IsWord("namespace") || tokens_[start].IsWord("extern"))) {
      const bool unnamed = tokens_[start].IsWord("namespace") && i == start + 1;
      for (std::size_t k = start + 1; k < i && tokens_[start].IsWord("namespace"); ++k) {
        if (tokens_[k].kind == Token::Kind::Identifier) owner_.namespaces_.insert(tokens_[k].text);
      }
      ++i;
      Scope(i, false, local || unnamed);
      start = i;
      return;
    }
    const std::size_t equals = Find(start, i, "=");
    if (equals == i && Has(start, i, "enum")) {
      for (std::size_t k = start; k + 1 < i; ++k) {
        if (tokens_[k].IsWord("enum")) {
          std::size_t name = k + 1;
          if (tokens_[name].IsWord("class") || tokens_[name].IsWord("struct")) ++name;
          if (tokens_[name].kind == Token::Kind::Identifier) {
            // The enumerators, for the files that write `using enum`.
            std::set<std::string, std::less<>>& enumerators = owner_.enumerators_[tokens_[name].text];
            const std::size_t end = Skip(i);
            for (std::size_t e = i + 1; e < end; ++e) {
              if ((tokens_[e - 1].Is("{") || tokens_[e - 1].Is(",")) && tokens_[e].kind == Token::Kind::Identifier) {
                enumerators.insert(tokens_[e].text);
              }
            }
          }
        }
      }
      i = Skip(i);
      return;
    }
    const std::size_t paren = Find(start, i, "(");
    if (equals == i && paren == i && (Has(start, i, "class") || Has(start, i, "struct") || Has(start, i, "union"))) {
      ++i;
      Scope(i, true, local);
      start = i;  // what follows the class, up to its `;`, declares nothing of interest
      return;
    }
    if (equals < i || paren == i || MemberInitialiser(paren, i)) {
      i = Skip(i);  // an initialiser, which ends with the statement
      return;
    }
    Definition& function = Define(start, paren, inClass, local);
    function.body = true;
    const std::size_t end = Skip(i);
    const std::size_t index = owner_.definitions_.size() - 1;
    if (function.name.starts_with(kTopicRegistration) && function.name.size() > kTopicRegistration.size()) {
      owner_.topics_[function.name.substr(kTopicRegistration.size())] = file_;
      Registrations(i + 1, end - 1);
    } else if (function.name == kRegistryFilling && paren >= start + 3 && tokens_[paren - 3].IsWord(kRegistryClass)) {
      owner_.topics_[""] = file_;
      Registrations(i + 1, end - 1);
    } else {
      References(index, i + 1, end - 1);
    }
    i = end;
    start = i;
  }

  // `Noeud::Noeud() : a_(x), b_{y} {`: a brace after a name in the list of a constructor's initialisers.
  bool MemberInitialiser(std::size_t paren, std::size_t brace) const {
    const std::size_t afterParameters = Skip(paren);
    if (afterParameters >= brace || !tokens_[afterParameters].Is(":")) return false;
    const Token& before = tokens_[brace - 1];
    return before.kind == Token::Kind::Identifier && !before.IsWord("const") && !before.IsWord("noexcept") &&
           !before.IsWord("override") && !before.IsWord("final") && !before.IsWord("mutable");
  }

  // The definition named by the word before `at`, an opening bracket or `=`.
  Definition& Define(std::size_t start, std::size_t at, bool inClass, bool local) {
    std::size_t name = at;
    while (name > start && tokens_[name - 1].Is("]")) {
      // `kTable[N] = {…}`: back over the size
      int depth = 0;
      do {
        --name;
        if (tokens_[name].Is("]")) ++depth;
        if (tokens_[name].Is("[")) --depth;
      } while (name > start && depth > 0);
    }
    Definition& definition = owner_.definitions_.emplace_back();
    definition.file = file_;
    definition.local = local;
    definition.member = inClass;
    if (name > start && tokens_[name - 1].kind == Token::Kind::Identifier) {
      definition.name = tokens_[name - 1].text;
      definition.member = inClass || (name >= start + 3 && tokens_[name - 2].Is("::"));
    }
    return definition;
  }

  // A statement of a namespace or a class that ends with `;`: a declaration, or a variable and its initialiser.
  void Declaration(std::size_t start, std::size_t end, bool inClass, bool local) {
    if (end >= start + 3 && tokens_[start].IsWord("using") && tokens_[start + 1].IsWord("enum")) {
      owner_.usingEnums_[file_].insert(tokens_[start + 2].text);
    }
    if (start == end || Has(start, end, "enum")) return;
    std::size_t at = Find(start, end, "=");
    const bool initialised = at < end;
    if (!initialised) at = Find(start, end, "(");
    if (at == end) at = Find(start, end, "{");
    if (at == end) return;  // a declaration without anything to refer to
    Definition& definition = Define(start, at, inClass, local);
    definition.body = initialised;
    const std::size_t index = owner_.definitions_.size() - 1;
    References(index, at, end);
    // A fixed message, or a table of them: `{"MsgName", u"…", …}`, or a row written by a macro, `ROW("MsgName", …)`.
    for (std::size_t k = at; k + 2 < end; ++k) {
      const bool row =
          tokens_[k].Is("{") || (tokens_[k].Is("(") && k > at && tokens_[k - 1].kind == Token::Kind::Identifier);
      if (row && tokens_[k + 1].kind == Token::Kind::String && tokens_[k + 2].Is(",")) {
        owner_.rows_.try_emplace(tokens_[k + 1].text, index);
      }
    }
  }

  void References(std::size_t index, std::size_t start, std::size_t end) {
    for (std::size_t k = start; k < end; ++k) {
      if (tokens_[k].kind != Token::Kind::Identifier) continue;
      if (tokens_[k].IsWord("using") && k + 2 < end && tokens_[k + 1].IsWord("enum")) {
        owner_.usingEnums_[file_].insert(tokens_[k + 2].text);
      }
      Reference reference{.name = tokens_[k].text, .qualifier = {}, .member = false};
      if (k > start) {
        reference.member = tokens_[k - 1].Is(".") || tokens_[k - 1].Is("->");
        if (tokens_[k - 1].Is("::") && k >= start + 2 && tokens_[k - 2].kind == Token::Kind::Identifier) {
          reference.qualifier = tokens_[k - 2].text;
        }
      }
      owner_.definitions_[index].references.push_back(std::move(reference));
    }
  }

  // The body of a registration refers to nothing itself; it binds names to functions, or to lambdas written there.
  //   ENREGISTRE(registre, A, B);   registre.Ajoute("Name", Function);   registre.Ajoute("Name", [](…) { … });
  void Registrations(std::size_t start, std::size_t end) {
    for (std::size_t k = start; k < end; ++k) {
      if (tokens_[k].IsWord("ENREGISTRE") && k + 1 < end && tokens_[k + 1].Is("(")) {
        const std::size_t close = Skip(k + 1) - 1;
        for (std::size_t name = k + 4; name < close; name += 2) owner_.registeredIn_.emplace(tokens_[name].text, file_);
        k = close;
        continue;
      }
      if (!tokens_[k].IsWord("Ajoute") || k + 3 >= end || !tokens_[k + 1].Is("(") ||
          tokens_[k + 2].kind != Token::Kind::String || !tokens_[k + 3].Is(",")) {
        continue;
      }
      const std::string& name = tokens_[k + 2].text;
      owner_.registeredIn_.emplace(name, file_);
      const std::size_t close = Skip(k + 1) - 1;
      std::size_t value = k + 4;
      if (value < close && tokens_[value].Is("&")) ++value;
      if (value + 1 == close && tokens_[value].kind == Token::Kind::Identifier) {
        owner_.aliases_.emplace(name, std::pair(tokens_[value].text, file_));
      } else if (value < close && tokens_[value].Is("[")) {
        Definition& lambda = owner_.definitions_.emplace_back();
        lambda.file = file_;
        lambda.name = name;
        lambda.body = lambda.local = lambda.callback = true;
        owner_.lambdas_[name] = owner_.definitions_.size() - 1;
        References(owner_.definitions_.size() - 1, value, close);
      }
      k = close;
    }
  }

  LiveCallers& owner_;
  const std::string file_;
  const std::vector<Token> tokens_;
};

const std::vector<std::string_view>& LiveCallers::Folders() {
  // The host, the dictionary and the platform call no rule callback: `Categorie::AdvInterro` is not `AdvInterro`.
  static const std::vector<std::string_view> kFolders = {"analysis", "generators", "module",
                                                         "rules",    "sentence",   "typography"};
  return kFolders;
}

std::vector<LiveCallers::Source> LiveCallers::Read(const std::string& sourceFolder) {
  std::vector<Source> sources;
  std::vector<std::string_view> folders = Folders();
  folders.push_back(kEnumerationsFolder);
  for (const std::string_view folder : folders) {
    const std::string root = sourceFolder + "/" + std::string(folder);
    for (const std::string& path : ListFiles(root)) {
      if (!path.ends_with(".cpp") && !path.ends_with(".h")) continue;
      sources.push_back({path.substr(sourceFolder.size() + 1), ReadText(path)});
    }
  }
  return sources;
}

LiveCallers::LiveCallers(const std::vector<Source>& sources, const std::set<std::string, std::less<>>& named) {
  for (const Source& source : sources) Parser(*this, source.path, Tokenise(source.text)).Run();
  for (std::size_t index = 0; index < definitions_.size(); ++index) {
    if (definitions_[index].file.starts_with(kEnumerationsFolder)) definitions_[index].references.clear();
    if (!definitions_[index].callback) byName_.emplace(definitions_[index].name, index);
  }
  referrers_.resize(definitions_.size());
  // Live at first: the code outside the rule library, and the callbacks that rules name.
  std::vector<bool> live(definitions_.size(), false);
  std::deque<std::size_t> pending;
  const auto reach = [&](std::size_t index) {
    if (live[index]) return;
    live[index] = true;
    pending.push_back(index);
  };
  for (std::size_t index = 0; index < definitions_.size(); ++index) {
    if (!definitions_[index].callback && !definitions_[index].file.starts_with(kRuleLibraryFolder)) reach(index);
  }
  for (const std::string& callback : named) {
    for (const std::size_t index : DefinitionsOf(callback)) reach(index);
  }
  for (; !pending.empty(); pending.pop_front()) {
    const std::size_t caller = pending.front();
    for (const Reference& reference : definitions_[caller].references) {
      for (const std::size_t callee : Resolve(definitions_[caller].file, reference)) {
        if (callee == caller) continue;
        referrers_[callee].insert(caller);
        reach(callee);
      }
    }
  }
}

// A name seen from `file`: what the file itself defines under it, or else what other files show.
std::vector<std::size_t> LiveCallers::Resolve(const std::string& file, const Reference& reference) const {
  // `Categorie::AdvInterro` is an enumerator and `Classe::Methode` a member: only a namespace holds callbacks.
  const bool member = reference.member || (!reference.qualifier.empty() && !namespaces_.contains(reference.qualifier));
  if (const auto used = usingEnums_.find(file); used != usingEnums_.end() && reference.qualifier.empty()) {
    for (const std::string& enumeration : used->second) {
      const auto enumerators = enumerators_.find(enumeration);
      if (enumerators != enumerators_.end() && enumerators->second.contains(reference.name)) return {};
    }
  }
  std::vector<std::size_t> own, others;
  for (auto [entry, end] = byName_.equal_range(reference.name); entry != end; ++entry) {
    const Definition& definition = definitions_[entry->second];
    if (member && !definition.member) continue;
    if (definition.file == file) {
      if (definition.body) own.push_back(entry->second);
    } else if (!definition.local) {
      others.push_back(entry->second);
    }
  }
  return own.empty() ? others : own;
}

// The definitions that a registered name stands for: the lambda written in its registration, the constant that holds
// a fixed message, or the function of that name (or of its alias) that the registering file sees.
std::vector<std::size_t> LiveCallers::DefinitionsOf(std::string_view callback) const {
  std::vector<std::size_t> found;
  if (const auto lambda = lambdas_.find(callback); lambda != lambdas_.end()) found.push_back(lambda->second);
  // What a registering file sees under a name: its own definitions, and those of no unnamed namespace.
  const auto gather = [&](std::string_view name, const auto& seenFrom) {
    for (auto [entry, end] = byName_.equal_range(name); entry != end; ++entry) {
      const Definition& definition = definitions_[entry->second];
      if (!definition.member && (!definition.local || seenFrom(definition.file))) found.push_back(entry->second);
    }
  };
  for (auto [alias, end] = aliases_.equal_range(callback); alias != end; ++alias) {
    gather(alias->second.first, [&, alias = alias](const std::string& file) { return file == alias->second.second; });
  }
  const auto [first, last] = registeredIn_.equal_range(callback);
  gather(callback, [&, first = first, last = last](const std::string& file) {
    return std::any_of(first, last, [&](const auto& entry) { return entry.second == file; });
  });
  if (found.empty()) {
    if (const auto row = rows_.find(callback); row != rows_.end()) found.push_back(row->second);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::vector<std::string> LiveCallers::Callers(std::string_view name) const {
  const std::vector<std::size_t> own = DefinitionsOf(name);
  std::set<std::string> files;
  for (const std::size_t index : own) {
    for (const std::size_t caller : referrers_[index]) {
      if (std::find(own.begin(), own.end(), caller) == own.end()) files.insert(definitions_[caller].file);
    }
  }
  return {files.begin(), files.end()};
}

std::string LiveCallers::TopicFile(std::string_view topic) const {
  const auto found = topics_.find(topic);
  return found == topics_.end() ? std::string(topic) : found->second;
}

}  // namespace parlix::databuild
