// parlix-en check: reports the findings of a text, or writes it corrected.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_set>

#include "host/code_terms.h"
#include "host/command.h"
#include "host/finding_format.h"
#include "host/line_reader.h"
#include "host/markdown_reader.h"
#include "host/output_guard.h"
#include "host/shown_names.h"
#include "host/start_up.h"
#include "platform/core/data_files.h"
#include "platform/core/preferences.h"
#include "platform/core/results/invisible_characters.h"
#include "platform/core/text/cut_text.h"

namespace parlix::host {
namespace {

constexpr int kMaxJobs = 256;
// By default. Each thread reserves a stack and a heap of its own, which count against a limit on the address space
// (a dozen overrun 700 MB).
constexpr int kMostUsefulJobs = 8;
constexpr long kLinesAheadPerJob = 64;  // how far threads may run ahead of a slow line
constexpr std::size_t kNamesRemembered = 50000;
constexpr int kFixRounds = 6;

enum class Output { kReader, kJson, kFix };

struct CheckedLine {
  std::shared_ptr<const Line> line;
  std::vector<Constat> findings{};
  std::string failure{};
};

Vues ParseViews(const std::string& list) {
  Vues views{false, false, false};
  const ChaineN text = DepuisUtf8(list);
  for (const Vue name : Jetonise(text, u',')) {
    bool* view = name == u"language"     ? &views.langue
                 : name == u"typography" ? &views.typographie
                 : name == u"style"      ? &views.style
                                         : nullptr;
    if (!view) throw std::runtime_error("--view takes language, typography or style, not '" + VersUtf8(name) + "'");
    *view = true;
  }
  return views;
}

// "She dont know.": its spelling and its agreement both make "dont" "doesn't", and one finding says so. Findings are in
// text order, so those of one span are neighbours.
void KeepOneOfEachCorrection(std::vector<Constat>& findings) {
  const auto same = [](const Constat& a, const Constat& b) {
    return a.etendue == b.etendue && a.remplacement && a.remplacement == b.remplacement;
  };
  std::vector<Constat> kept;
  for (Constat& finding : findings) {
    const bool known =
        std::any_of(kept.rbegin(), kept.rend(), [&](const Constat& other) { return same(other, finding); });
    if (!known) kept.push_back(std::move(finding));
  }
  findings = std::move(kept);
}

CheckedLine CheckLine(AnalyseurAbs& analyser, LineInContext input, Vues views, const TermesDeCode& terms) {
  if (!input.line->isUtf8) return {input.line, {}, "not valid UTF-8"};
  if (input.line->text.empty() || input.line->isCode) return {input.line};
  try {
    std::vector<Constat> findings =
        RelisParagrapheSansCaracteresSansChasse(analyser, std::move(input.paragraphs), input.position, views, &terms);
    DropFindingsInCode(*input.line, findings);
    KeepOneOfEachCorrection(findings);
    return {input.line, std::move(findings)};
  } catch (const std::exception& error) {
    return {input.line, {}, std::string("the analysis failed: ") + error.what()};
  }
}

// A correction can bring another within reach (a respelt word then shows its agreement): the line is checked again
// until nothing changes, so that fixing the corrected text changes nothing more. Corrections that would undo one
// another ("Wegmans’" and "Wegmans’s" in turn) are not to be trusted: the line keeps the text where the cycle began.
// Nor are those that still change it after kFixRounds, nor one that leads to a text whose analysis fails: the line
// keeps the last text that gave no reason for doubt, its own if need be. Each of these is a text that a second fix
// leaves as it is.
CheckedLine FixLine(AnalyseurAbs& analyser, LineInContext input, Vues views, const TermesDeCode& terms) {
  std::vector<std::shared_ptr<const Line>> versions = {input.line};
  CheckedLine checked = CheckLine(analyser, input, views, terms);
  for (int round = 1; checked.failure.empty() && !checked.findings.empty(); ++round) {
    Line fixed = WithCorrections(*checked.line, checked.findings);
    if (fixed.bytes == checked.line->bytes) break;
    if (round == kFixRounds) return {versions.front()};
    const auto seen =
        std::ranges::find_if(versions, [&](const auto& version) { return version->bytes == fixed.bytes; });
    if (seen != versions.end()) return {*seen};
    input.paragraphs[input.position] = fixed.text;
    input.line = std::make_shared<const Line>(std::move(fixed));
    versions.push_back(input.line);
    CheckedLine again = CheckLine(analyser, input, views, terms);
    if (!again.failure.empty()) return {checked.line};
    checked = std::move(again);
  }
  return checked;
}

// Gets the lines in order.
class Printer {
 public:
  Printer(const std::string& path, Output output, bool colour)
      : file_(ShownName(path)), output_(output), colour_(colour) {}

  void Print(CheckedLine checked) {
    const Line& line = *checked.line;
    if (!checked.failure.empty()) {
      PrintError(file_ + ":" + std::to_string(line.number) + ": " + checked.failure);
      status_ = kExitFailure;
    }
    std::erase_if(checked.findings, [&](const Constat& finding) { return IsNameSeenBefore(line, finding); });
    // Corrected text is a result, not a report: with --fix the status says only whether it failed, as filters do.
    // Notes alone, which propose nothing, pass as a linter's warnings do, so that a gate does not stop on a name.
    const bool proposes =
        std::ranges::any_of(checked.findings, [](const Constat& finding) { return finding.remplacement.has_value(); });
    if (output_ != Output::kFix && proposes) status_ = std::max(status_, kExitFindings);
    const std::string bytes = Format(line, checked.findings);
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
      throw std::runtime_error("cannot write to standard output");
    }
  }

  void Fail(const std::string& failure) {
    PrintError(failure);
    status_ = kExitFailure;
  }

  int Status() const { return status_; }

 private:
  std::string Format(const Line& line, const std::vector<Constat>& findings) const {
    if (output_ == Output::kReader) return FormatForReader(file_, line, findings, colour_);
    if (output_ == Output::kJson) return FormatAsJson(file_, line, findings);
    return line.before + (findings.empty() ? line.bytes : WithCorrections(line, findings).bytes) + line.after;
  }

  bool IsNameSeenBefore(const Line& line, const Constat& finding) {
    if (!finding.erreur->EstNomPropreInconnuPremiereFois()) return false;
    if (names_.size() >= kNamesRemembered) names_.clear();
    return !names_.insert(Hache(SousVue(line.text, finding.etendue.debut, finding.etendue.Longueur()))).second;
  }

  std::string file_;
  Output output_;
  bool colour_;
  std::unordered_set<std::uint64_t> names_;
  int status_ = kExitSuccess;
};

// The lines of every file in turn, each with the file that it comes from, and in the same order the files that could
// not be read. A file that cannot be read is named, and the others are still checked; when it is the only one, the
// error is the command's.
class Inputs {
 public:
  struct Item {
    long rank = 0;  // among all items, from 1: the order of the output
    std::size_t file = 0;
    std::optional<LineInContext> line{};  // none for a file that failed
    const TermesDeCode* terms = nullptr;  // of the file
    std::string failure{};
  };

  Inputs(const std::vector<std::string>& paths, Output output, bool colour, bool markdown)
      : paths_(paths), markdown_(markdown) {
    for (const std::string& path : paths) printers_.emplace_back(path, output, colour);
  }

  std::optional<Item> Next() {
    while (file_ < paths_.size()) {
      try {
        if (!reader_) {
          RefuseOutputIntoInput(paths_[file_]);
          terms_.push_back(CodeTermsOf(paths_[file_]));
          reader_.emplace(paths_[file_], markdown_);
        }
        if (std::optional<LineInContext> line = reader_->Next()) {
          return Item{++rank_, file_, std::move(line), &terms_.back()};
        }
      } catch (const std::runtime_error& error) {
        if (paths_.size() == 1) throw;
        reader_.reset();
        return Item{++rank_, file_++, std::nullopt, nullptr, error.what()};
      }
      reader_.reset();
      ++file_;
    }
    return std::nullopt;
  }

  Printer& PrinterOf(std::size_t file) { return printers_[file]; }

  int Status() const {
    int status = kExitSuccess;
    for (const Printer& printer : printers_) status = std::max(status, printer.Status());
    return status;
  }

 private:
  const std::vector<std::string>& paths_;
  const bool markdown_;
  std::deque<Printer> printers_;
  std::deque<TermesDeCode> terms_;  // which keeps them in place while the threads read them
  std::size_t file_ = 0;
  std::optional<LineReader> reader_;
  long rank_ = 0;
};

// Each thread takes the next line, checks it with its own analyser, and prints whatever has become printable. A thread
// makes its analyser when it first gets a line, so that a short text costs no more analysers than it has lines.
class Pipeline {
 public:
  Pipeline(ParlixAbs& module, Inputs& inputs, Vues views, int jobs, bool fix)
      : module_(module), inputs_(inputs), views_(views), jobs_(jobs), fix_(fix) {}

  void Run() {
    {
      std::vector<std::jthread> threads;
      for (int job = 1; job < jobs_; ++job) threads.emplace_back([this] { Work(); });
      Work();
    }
    if (error_) std::rethrow_exception(error_);
  }

 private:
  struct Checked {
    Inputs::Item item;
    CheckedLine line;
  };

  void Work() try {
    std::unique_ptr<AnalyseurAbs> analyser;
    while (std::optional<Inputs::Item> item = TakeItem()) {
      CheckedLine checked;
      if (item->line) {
        if (!analyser) analyser.reset(module_.CreeAnalyseur());
        LineInContext& input = *item->line;
        const TermesDeCode& terms = *item->terms;
        checked = fix_ ? FixLine(*analyser, std::move(input), views_, terms)
                       : CheckLine(*analyser, std::move(input), views_, terms);
      }
      if (!Deliver({std::move(*item), std::move(checked)})) return;
    }
  } catch (...) {
    const std::lock_guard lock(outputMutex_);
    if (!error_) error_ = std::current_exception();
    printed_.notify_all();
  }

  std::optional<Inputs::Item> TakeItem() {
    const std::lock_guard lock(inputMutex_);
    return inputs_.Next();
  }

  // False once any thread has failed.
  bool Deliver(Checked checked) {
    std::unique_lock lock(outputMutex_);
    if (error_) return false;
    const long rank = checked.item.rank;
    waiting_.emplace(rank, std::move(checked));
    for (; waiting_.contains(nextToPrint_); ++nextToPrint_) Print(waiting_.extract(nextToPrint_).mapped());
    printed_.notify_all();
    printed_.wait(lock, [&] { return error_ || rank < nextToPrint_ + kLinesAheadPerJob * jobs_; });
    return !error_;
  }

  void Print(Checked& checked) {
    Printer& printer = inputs_.PrinterOf(checked.item.file);
    if (checked.item.line) {
      printer.Print(std::move(checked.line));
    } else {
      printer.Fail(checked.item.failure);
    }
  }

  ParlixAbs& module_;
  Inputs& inputs_;
  const Vues views_;
  const int jobs_;
  const bool fix_;

  std::mutex inputMutex_;   // guards the reading of the inputs
  std::mutex outputMutex_;  // guards the printers and all below
  std::condition_variable printed_;
  std::map<long, Checked> waiting_;
  long nextToPrint_ = 1;
  std::exception_ptr error_;
};

// As many threads as the machine runs at once, up to kMostUsefulJobs.
int DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores, 1u, static_cast<unsigned>(kMostUsefulJobs)));
}

// "notes.txt", "README.MD", "guide.markdown".
bool IsText(const std::filesystem::path& path) {
  std::string extension = path.extension();
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension == ".txt" || extension == ".md" || extension == ".markdown";
}

// The files named, a folder standing for the .txt, .md and .markdown files in it and in its folders, in the order of
// their names. Hidden folders are skipped, and so are links that lead back into a folder, and what is not a file.
std::vector<std::string> ListInputs(const std::vector<std::string>& paths) {
  namespace fs = std::filesystem;
  std::vector<std::string> inputs;
  for (const std::string& path : paths) {
    std::error_code error;
    if (path == "-" || !fs::is_directory(path, error)) {
      inputs.push_back(path);
      continue;
    }
    std::vector<std::string> texts;
    std::set<fs::path> seen = {fs::canonical(path, error)};
    for (auto entry = fs::recursive_directory_iterator(
             path, fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied,
             error);
         entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      if (error) break;
      if (entry->is_directory(error)) {
        const bool hidden = entry->path().filename().string().starts_with('.');
        if (hidden || !seen.insert(fs::canonical(entry->path(), error)).second) entry.disable_recursion_pending();
      } else if (entry->is_regular_file(error) && IsText(entry->path())) {
        texts.push_back(entry->path());
      }
    }
    if (texts.empty()) throw std::runtime_error("no .txt, .md or .markdown file in " + path);
    std::sort(texts.begin(), texts.end());
    inputs.insert(inputs.end(), texts.begin(), texts.end());
  }
  return inputs;
}

// auto: on a terminal, unless NO_COLOR is set to anything.
bool UsesColour(const std::string& choice) {
  if (choice == "always") return true;
  if (choice == "never") return false;
  if (choice != "auto") throw std::runtime_error("--color takes auto, always or never, not '" + choice + "'");
  const char* noColour = std::getenv("NO_COLOR");
  return isatty(STDOUT_FILENO) && !(noColour && *noColour);
}

int Run(ParlixAbs& module, const Arguments& arguments) {
  if (arguments.Has("--json") && arguments.Has("--fix"))
    throw std::runtime_error("--json and --fix exclude each other");
  const Output output = arguments.Has("--json")  ? Output::kJson
                        : arguments.Has("--fix") ? Output::kFix
                                                 : Output::kReader;
  const Vues views = ParseViews(arguments.Text("--view", "language,typography"));
  const int jobs = arguments.Number("--jobs", DefaultJobs(), 1, kMaxJobs);
  const bool colour = UsesColour(arguments.Text("--color", "auto"));
  const std::vector<std::string> paths = ListInputs(arguments.Texts("files"));
  if (std::count(paths.begin(), paths.end(), "-") > 1) throw std::runtime_error("standard input can be read once");
  // The corrected texts would follow one another on standard output, with nothing to tell them apart.
  if (output == Output::kFix && paths.size() > 1)
    throw std::runtime_error("--fix writes one corrected text: give it one file, not " + std::to_string(paths.size()));

  gPrefsLing.messagesSansLiens = true;
  gAccedeDonneesDicoEnMultiFil = jobs > 1;
  LoadAnalysisData(module);

  Inputs inputs(paths, output, colour, arguments.Has("--markdown"));
  Pipeline(module, inputs, views, jobs, output == Output::kFix).Run();
  return inputs.Status();
}

const Command kCheck(
    "check", "Report the errors of a text, or correct them",
    {Positionals("files",
                 "UTF-8 texts, a paragraph a line (in .md and .markdown files, up to a blank line); "
                 "a folder for the .txt, .md and .markdown files in it and below; - for standard input",
                 "FILE"),
     Flag("--markdown", "Read every text, standard input too, as Markdown"),
     Flag("--json", "Print one JSON object for each finding"),
     Flag("--fix", "Write the corrected text of one file to standard output"),
     Value("--color", "auto (on a terminal, unless NO_COLOR is set), always or never", "WHEN"),
     Value("--view", "Any of language, typography and style, with commas; the first two by default", "VIEWS"),
     Value("--jobs", "The number of threads: by default one a core, up to 8; the output is the same as with one", "N")},
    Run);

}  // namespace
}  // namespace parlix::host
