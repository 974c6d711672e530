// parlix-en check: reports the findings of a text, or writes it corrected.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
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
#include "platform/core/results/proofreading.h"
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

CheckedLine CheckLine(AnalyseurAbs& analyser, LineInContext input, Vues views, const TermesDeCode& terms,
                      DejaEcrits written = {}) {
  if (!input.line->isUtf8) return {input.line, {}, "not valid UTF-8"};
  if (input.line->text.empty() || input.line->isCode) return {input.line};
  try {
    std::vector<Constat> findings = RelisParagrapheSansCaracteresSansChasse(
        analyser, std::move(input.paragraphs), input.position, views, &terms, std::move(input.structures), written);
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
CheckedLine FixLine(AnalyseurAbs& analyser, LineInContext input, Vues views, const TermesDeCode& terms,
                    DejaEcrits written) {
  std::vector<std::shared_ptr<const Line>> versions = {input.line};
  CheckedLine checked = CheckLine(analyser, input, views, terms, written);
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
    CheckedLine again = CheckLine(analyser, input, views, terms, written);
    if (!again.failure.empty()) return {checked.line};
    checked = std::move(again);
  }
  return checked;
}

// Gets the lines in order.
class Printer {
 public:
  // What a file's printer holds back, until the files before it are printed.
  struct Held {
    std::string output;
    std::vector<std::string> errors;
  };

  Printer(const std::string& path, Output output, bool colour, Held* held = nullptr)
      : file_(ShownName(path)), jsonFile_(JsonName(path)), output_(output), colour_(colour), held_(held) {}

  void Print(CheckedLine checked) {
    const Line& line = *checked.line;
    if (!checked.failure.empty()) {
      const std::string error = file_ + ":" + std::to_string(line.number) + ": " + checked.failure;
      if (held_) {
        held_->errors.push_back(error);
      } else {
        PrintError(error);
      }
      status_ = kExitFailure;
    }
    std::erase_if(checked.findings, [&](const Constat& finding) { return IsNameSeenBefore(line, finding); });
    // Corrected text is a result, not a report: with --fix the status says only whether it failed, as filters do.
    // Notes alone, which propose nothing, pass as a linter's warnings do, so that a gate does not stop on a name.
    const bool proposes =
        std::ranges::any_of(checked.findings, [](const Constat& finding) { return finding.remplacement.has_value(); });
    if (output_ != Output::kFix && proposes) status_ = std::max(status_, kExitFindings);
    const std::string bytes = Format(line, checked.findings);
    if (held_) {
      held_->output += bytes;
    } else {
      Write(bytes);
    }
  }

  static void Write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
      throw std::runtime_error("cannot write to standard output");
    }
  }

  int Status() const { return status_; }

 private:
  std::string Format(const Line& line, const std::vector<Constat>& findings) const {
    if (output_ == Output::kReader) return FormatForReader(file_, line, findings, colour_);
    if (output_ == Output::kJson) return FormatAsJson(jsonFile_, line, findings);
    return line.before + (findings.empty() ? line.bytes : WithCorrections(line, findings).bytes) + line.after;
  }

  bool IsNameSeenBefore(const Line& line, const Constat& finding) {
    if (!finding.erreur->EstNomPropreInconnuPremiereFois()) return false;
    if (names_.size() >= kNamesRemembered) names_.clear();
    return !names_.insert(Hache(SousVue(line.text, finding.etendue.debut, finding.etendue.Longueur()))).second;
  }

  std::string file_;
  std::string jsonFile_;
  Output output_;
  bool colour_;
  Held* held_;
  std::unordered_set<std::uint64_t> names_;
  int status_ = kExitSuccess;
};

// The text that --fix writes of a checked line.
std::shared_ptr<const Line> Corrected(const CheckedLine& checked) {
  if (!checked.failure.empty() || checked.findings.empty()) return checked.line;
  return std::make_shared<const Line>(WithCorrections(*checked.line, checked.findings));
}

// The analysers of the threads, kept from one file to the next: a folder of small files costs no more of them than
// one large file, and a file of one line no more than one.
class Analysers {
 public:
  explicit Analysers(ParlixAbs& module) : module_(module) {}

  std::unique_ptr<AnalyseurAbs> Take() {
    {
      const std::lock_guard lock(mutex_);
      if (!free_.empty()) {
        std::unique_ptr<AnalyseurAbs> analyser = std::move(free_.back());
        free_.pop_back();
        return analyser;
      }
    }
    return std::unique_ptr<AnalyseurAbs>(module_.CreeAnalyseur());
  }

  void GiveBack(std::unique_ptr<AnalyseurAbs> analyser) {
    if (!analyser) return;
    const std::lock_guard lock(mutex_);
    free_.push_back(std::move(analyser));
  }

 private:
  ParlixAbs& module_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<AnalyseurAbs>> free_;
};

// Each thread takes the next job, does it with an analyser of its own, which it takes when it gets its first job, and
// prints whatever has become printable. A job checks
// a line as it was read or, with --fix, fixes it again once its neighbours are fixed: a line is fixed among the
// corrected text of its neighbours, as a second fix would see them. Their corrections can bring about others in turn,
// so each line goes through kSettleRounds such rounds, each among the results of the round before; a round whose
// neighbours are what they were in the round before changes nothing and costs nothing.
class Pipeline {
 public:
  Pipeline(Analysers& analysers, LineReader& reader, Printer& printer, Vues views, int jobs, bool fix,
           const TermesDeCode& terms)
      : analysers_(analysers),
        reader_(reader),
        printer_(printer),
        views_(views),
        jobs_(jobs),
        fix_(fix),
        rounds_(fix ? kSettleRounds : 0),
        terms_(terms) {}

  void Run() {
    {
      std::vector<std::jthread> threads;
      for (int job = 1; job < jobs_; ++job) threads.emplace_back([this] { Work(); });
      Work();
    }
    if (error_) std::rethrow_exception(error_);
  }

 private:
  static constexpr int kSettleRounds = 2;
  static constexpr int kJoinReach = 300;  // of the text on either side of the cut of a long line, what is checked
  static constexpr int kJoinNear = 20;    // how near the cut a correction must begin or end to be made

  struct Piece {
    std::vector<CheckedLine> rounds;                 // from 0, as read
    std::vector<std::shared_ptr<const Line>> texts;  // what --fix makes of each round's line
    std::vector<std::vector<ChaineN>> contexts;      // what each round's line was checked among
    bool queued = false;                             // for its next round
  };

  struct Job {
    long piece = 0;
    int round = 0;
    LineInContext input;
  };

  void Work() {
    std::unique_ptr<AnalyseurAbs> analyser;
    Work(analyser);
    analysers_.GiveBack(std::move(analyser));
  }

  void Work(std::unique_ptr<AnalyseurAbs>& analyser) try {
    while (std::optional<Job> job = TakeJob(analyser)) {
      if (!analyser) analyser = analysers_.Take();
      const DejaEcrits written = {&written_, job->piece};
      CheckedLine checked = job->round > 0 ? FixLine(*analyser, std::move(job->input), views_, terms_, written)
                            : fix_         ? FixLine(*analyser, job->input, views_, terms_, written)
                                           : CheckLine(*analyser, job->input, views_, terms_, written);
      if (!Deliver(analyser, *job, std::move(checked))) return;
    }
  } catch (...) {
    const std::lock_guard lock(mutex_);
    if (!error_) error_ = std::current_exception();
    changed_.notify_all();
  }

  bool MayRead() const { return !readerDone_ && read_ + 1 < nextToPrint_ + kLinesAheadPerJob * jobs_; }
  bool Finished() const { return readerDone_ && nextToPrint_ > read_; }

  std::optional<Job> TakeJob(std::unique_ptr<AnalyseurAbs>& analyser) {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [&] { return error_ || !ready_.empty() || MayRead() || Finished(); });
      if (error_ || (ready_.empty() && !MayRead())) return std::nullopt;
      if (!ready_.empty()) {
        Job job = std::move(ready_.front());
        ready_.pop_front();
        return job;
      }
      std::optional<LineInContext> input = reader_.Next();
      if (!input) {
        readerDone_ = true;
        Schedule(read_ - kNeighbours, read_);
        Print(analyser);
        changed_.notify_all();
        continue;
      }
      const long number = ++read_;
      if (input->line->isUtf8 && !input->line->isCode) written_.Note(input->line->text, number);
      Piece& piece = pieces_[number];
      piece.contexts.push_back(input->paragraphs);
      return Job{number, 0, std::move(*input)};
    }
  }

  // False once any thread has failed.
  bool Deliver(std::unique_ptr<AnalyseurAbs>& analyser, const Job& job, CheckedLine checked) {
    const std::lock_guard lock(mutex_);
    if (error_) return false;
    Piece& piece = pieces_.at(job.piece);
    piece.queued = false;
    // A line whose analysis fails among its corrected neighbours keeps the text that gave no reason for doubt.
    if (job.round > 0 && !checked.failure.empty()) checked = piece.rounds.back();
    piece.texts.push_back(Corrected(checked));
    piece.rounds.push_back(std::move(checked));
    Schedule(job.piece - kNeighbours, job.piece + kNeighbours);
    Print(analyser);
    changed_.notify_all();
    return true;
  }

  // The pieces that a piece sees, itself among them.
  std::pair<long, long> Window(long piece) const {
    return {std::max(piece - kNeighbours, 1L),
            readerDone_ ? std::min(piece + kNeighbours, read_) : piece + kNeighbours};
  }

  // Queues the next round of these pieces and of those around them, for each whose window has finished the round
  // before. A round whose window's text has not changed since the round before is settled at once.
  void Schedule(long first, long last) {
    std::vector<long> pending;
    for (long number = last; number >= first; --number) pending.push_back(number);
    while (!pending.empty()) {
      const long number = pending.back();
      pending.pop_back();
      if (Advance(number)) {
        for (long other = number + kNeighbours; other >= number - kNeighbours; --other) pending.push_back(other);
      }
    }
  }

  // True when the piece's round was settled at once.
  bool Advance(long number) {
    const auto found = pieces_.find(number);
    if (found == pieces_.end()) return false;
    Piece& piece = found->second;
    const int round = static_cast<int>(piece.rounds.size());
    if (piece.queued || round == 0 || round > rounds_) return false;
    const auto [first, last] = Window(number);
    if (last > read_) return false;
    std::vector<ChaineN> context;
    std::vector<StructureParagraphe> structures;
    for (long other = first; other <= last; ++other) {
      const Piece& neighbour = pieces_.at(other);
      if (std::ssize(neighbour.rounds) < round) return false;
      const ChaineN& text = neighbour.texts[round - 1]->text;
      context.push_back(other == number ? text : SeenOfNeighbour(text, other < number));
      structures.push_back(neighbour.texts[round - 1]->structure);
    }
    const CheckedLine& before = piece.rounds.back();
    const int position = static_cast<int>(number - first);
    std::vector<ChaineN> previous = piece.contexts.back();
    previous[position] = context[position];
    const bool same = previous == context;
    piece.contexts.push_back(context);
    if (same || !before.failure.empty() || before.line->isCode || before.line->text.empty()) {
      piece.texts.push_back(piece.texts.back());
      piece.rounds.push_back(before);
      return true;
    }
    piece.queued = true;
    ready_.push_back({number, round, {piece.texts.back(), std::move(context), position, std::move(structures)}});
    return false;
  }

  bool IsSettled(std::map<long, Piece>::iterator piece) const {
    return piece != pieces_.end() && std::ssize(piece->second.rounds) > rounds_;
  }

  // `analyser` is the thread's, taken here if it has none yet.
  void Print(std::unique_ptr<AnalyseurAbs>& analyser) {
    for (auto next = pieces_.find(nextToPrint_); IsSettled(next); next = pieces_.find(++nextToPrint_)) {
      // A line cut into pieces is fixed where they meet once both are settled, before the first is printed.
      const Line& line = *next->second.texts.back();
      if (fix_ && line.after.empty() && !line.prose) {
        const auto following = pieces_.find(nextToPrint_ + 1);
        if (following == pieces_.end() && !readerDone_) return;
        if (following != pieces_.end()) {
          if (!IsSettled(following)) return;
          if (!analyser) analyser = analysers_.Take();
          MendJoin(*analyser, next->second, following->second);
        }
      }
      printer_.Print(std::move(next->second.rounds.back()));
      next->second.rounds.back() = {next->second.texts.back()};
    }
    // What no round to come will look at.
    pieces_.erase(pieces_.begin(), pieces_.lower_bound(nextToPrint_ - kNeighbours));
  }

  // Where a long line was cut, neither piece saw what the other holds next to the cut: "!" at the end of one and "[" at
  // the start of the next need a space between them, which a second fix, cutting elsewhere, would add. The text on
  // either side of the cut is checked as one, and the corrections that touch the cut are made; the rest of that text
  // lacks the context of the whole line, and is left to the pieces' own checks.
  void MendJoin(AnalyseurAbs& analyser, Piece& first, Piece& second) {
    const Line& before = *first.texts.back();
    const Line& after = *second.texts.back();
    if (after.number != before.number || after.startByte == 0 || after.prose || !before.isUtf8 || !after.isUtf8 ||
        before.isCode || after.isCode || before.text.empty() || after.text.empty())
      return;
    const int tail = std::min(before.text.Longueur(), kJoinReach), head = std::min(after.text.Longueur(), kJoinReach);
    Line join;
    join.number = before.number;
    join.text = before.text.SousChaine(before.text.Longueur() - tail) + after.text.SousChaine(0, head);
    join.bytes = VersUtf8(join.text);
    std::vector<ChaineN> paragraphs = {join.text};
    const CheckedLine checked = CheckLine(
        analyser, {std::make_shared<const Line>(std::move(join)), std::move(paragraphs), 0, {}}, views_, terms_);
    if (!checked.failure.empty()) return;
    // Those that begin before the cut go to the first piece, with what they span of the second.
    std::vector<Constat> firstFindings, secondFindings;
    int cut = tail;
    for (const Constat& finding : checked.findings) {
      const auto [start, end] = finding.etendue;
      if (finding.remplacement && start < tail && end >= tail - kJoinNear) {
        cut = std::max(cut, end);
        firstFindings.push_back(finding);
      }
    }
    for (Constat finding : checked.findings) {
      const auto [start, end] = finding.etendue;
      if (!finding.remplacement || start < cut || start > tail + kJoinNear) continue;
      finding.etendue = {start - cut, end - cut};
      secondFindings.push_back(std::move(finding));
    }
    if (firstFindings.empty() && secondFindings.empty()) return;
    const Vue text = checked.line->text;
    const auto remake = [](Piece& piece, ChaineN text) {
      Line line = *piece.texts.back();
      line.text = std::move(text);
      line.bytes = VersUtf8(line.text);
      piece.texts.back() = std::make_shared<const Line>(std::move(line));
      piece.rounds.back() = {piece.texts.back()};
    };
    remake(first, before.text.SousChaine(0, before.text.Longueur() - tail) +
                      AppliqueConstats(SousVue(text, 0, cut), firstFindings));
    remake(second,
           AppliqueConstats(SousVue(text, cut, Longueur(text) - cut), secondFindings) + after.text.SousChaine(head));
  }

  Analysers& analysers_;
  LineReader& reader_;
  Printer& printer_;
  const Vues views_;
  const int jobs_;
  const bool fix_;
  const int rounds_;
  const TermesDeCode& terms_;
  MotsDejaEcrits written_;  // by the reading thread, under mutex_; asked by every thread

  std::mutex mutex_;  // guards the reader, the printer and all below
  std::condition_variable changed_;
  std::map<long, Piece> pieces_;
  std::deque<Job> ready_;
  long read_ = 0;
  bool readerDone_ = false;
  long nextToPrint_ = 1;
  std::exception_ptr error_;
};

// "notes.txt", "README.MD", "guide.markdown", "intro.mdx".
bool IsText(const std::string& name) {
  std::string extension = std::filesystem::path(name).extension();
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension == ".txt" || extension == ".md" || extension == ".markdown" || extension == ".mdx";
}

// A file to check, or what could not be read in a folder, which is named in its place.
struct Input {
  std::string path;
  std::string failure{};
};

using FoldersSeen = std::set<std::pair<dev_t, ino_t>>;

// The .txt, .md, .markdown and .mdx files in the folder open as `descriptor`, which it closes, and in its folders. They
// are reached from their folder's descriptor, so that no path is too long to be listed; a folder or file that cannot be
// read is named, never passed over.
void ListFolder(int descriptor, const std::string& path, FoldersSeen& seen, std::vector<Input>& found) {
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(fdopendir(descriptor), closedir);
  if (!folder) {
    found.push_back({path, "cannot read the folder " + path + ": " + std::strerror(errno)});
    close(descriptor);
    return;
  }
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* entry = readdir(folder.get())) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
      names.emplace_back(entry->d_name);
  }
  if (errno != 0) found.push_back({path, "cannot read the folder " + path + ": " + std::strerror(errno)});
  const std::string prefix = path.ends_with('/') ? path : path + "/";
  for (const std::string& name : names) {
    const std::string full = prefix + name;
    struct stat status {};
    // A link to nothing is not a file.
    if (fstatat(dirfd(folder.get()), name.c_str(), &status, 0) != 0) {
      if (errno != ENOENT) found.push_back({full, "cannot read " + full + ": " + std::strerror(errno)});
    } else if (S_ISDIR(status.st_mode)) {
      if (name.starts_with('.') || !seen.insert({status.st_dev, status.st_ino}).second) continue;
      const int inner = openat(dirfd(folder.get()), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (inner < 0) {
        found.push_back({full, "cannot read the folder " + full + ": " + std::strerror(errno)});
      } else {
        ListFolder(inner, full, seen, found);
      }
    } else if (S_ISREG(status.st_mode) && IsText(name)) {
      found.push_back({full});
    }
  }
}

// The files named, a folder standing for the .txt, .md, .markdown and .mdx files in it and in its folders, in the order
// of their names. Hidden folders are skipped, and so are links that lead back into a folder, and what is not a file.
std::vector<Input> ListInputs(const std::vector<std::string>& paths) {
  std::vector<Input> inputs;
  for (const std::string& path : paths) {
    struct stat status {};
    if (path == "-" || stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
      inputs.push_back({path});
      continue;
    }
    std::vector<Input> found;
    FoldersSeen seen = {{status.st_dev, status.st_ino}};
    const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
      found.push_back({path, "cannot read the folder " + path + ": " + std::strerror(errno)});
    } else {
      ListFolder(descriptor, path, seen, found);
    }
    if (found.empty()) throw std::runtime_error("no .txt, .md, .markdown or .mdx file in " + path);
    std::ranges::sort(found, {}, &Input::path);
    inputs.insert(inputs.end(), found.begin(), found.end());
  }
  return inputs;
}

// As many threads as the machine runs at once, up to kMostUsefulJobs.
int DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores, 1u, static_cast<unsigned>(kMostUsefulJobs)));
}

// auto: on a terminal, unless NO_COLOR is set to anything.
bool UsesColour(const std::string& choice) {
  if (choice == "always") return true;
  if (choice == "never") return false;
  if (choice != "auto") throw std::runtime_error("--color takes auto, always or never, not '" + choice + "'");
  const char* noColour = std::getenv("NO_COLOR");
  return isatty(STDOUT_FILENO) && !(noColour && *noColour);
}

struct Settings {
  Output output;
  bool colour;
  bool markdown;
  Vues views;
};

// More files than threads: each thread checks whole files, one at a time, and the outputs are printed in the order of
// the files, each as soon as those before it are. A file's threads would otherwise wait at its end for its slowest
// line, and small files would keep most of them waiting.
int CheckFilesSideBySide(Analysers& analysers, const std::vector<Input>& inputs, const Settings& settings, int jobs) {
  struct Checked {
    bool done = false;
    Printer::Held held;
    int status = kExitSuccess;
    std::exception_ptr error;
  };
  std::vector<Checked> checked(inputs.size());
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t next = 0;
  std::size_t printed = 0;
  const std::size_t ahead = 4 * static_cast<std::size_t>(jobs);  // files held back at most, beyond the one printed
  const auto work = [&] {
    while (true) {
      std::size_t index = 0;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return next >= inputs.size() || next < printed + ahead; });
        if (next >= inputs.size()) return;
        index = next++;
      }
      Checked result;
      const auto& [path, failure] = inputs[index];
      try {
        if (!failure.empty()) throw std::runtime_error(failure);
        RefuseOutputIntoInput(path);
        InputFile input(path);
        const TermesDeCode terms = CodeTermsOf(input, settings.markdown);
        LineReader reader(input, settings.markdown);
        Printer printer(path, settings.output, settings.colour, &result.held);
        Pipeline(analysers, reader, printer, settings.views, 1, false, terms).Run();
        result.status = printer.Status();
      } catch (const std::runtime_error& error) {
        result.held.errors.emplace_back(error.what());
        result.status = kExitFailure;
      } catch (...) {
        result.error = std::current_exception();
      }
      const std::lock_guard lock(mutex);
      result.done = true;
      checked[index] = std::move(result);
      changed.notify_all();
    }
  };
  int status = kExitSuccess;
  {
    std::vector<std::jthread> threads;
    for (int job = 0; job < jobs; ++job) threads.emplace_back(work);
    // Whatever stops the printing lets the threads finish the files that they hold, and take no more.
    const auto stop = [&] {
      const std::lock_guard lock(mutex);
      next = inputs.size();
      changed.notify_all();
    };
    try {
      for (std::size_t index = 0; index < inputs.size(); ++index) {
        Checked result;
        {
          std::unique_lock lock(mutex);
          changed.wait(lock, [&] { return checked[index].done; });
          result = std::move(checked[index]);
        }
        if (result.error) std::rethrow_exception(result.error);
        Printer::Write(result.held.output);
        for (const std::string& error : result.held.errors) PrintError(error);
        status = std::max(status, result.status);
        const std::lock_guard lock(mutex);
        printed = index + 1;
        changed.notify_all();
      }
    } catch (...) {
      stop();
      throw;
    }
  }
  return status;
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
  const std::vector<Input> inputs = ListInputs(arguments.Texts("files"));
  if (std::ranges::count(inputs, "-", &Input::path) > 1) throw std::runtime_error("standard input can be read once");
  // The corrected texts would follow one another on standard output, with nothing to tell them apart.
  if (const auto files = std::ranges::count(inputs, "", &Input::failure); output == Output::kFix && files > 1)
    throw std::runtime_error("--fix writes one corrected text: give it one file, not " + std::to_string(files));

  gPrefsLing.messagesSansLiens = true;
  gAccedeDonneesDicoEnMultiFil = jobs > 1;
  LoadAnalysisData(module);

  // A file or folder that cannot be read is named, and the others are still checked.
  Analysers analysers(module);
  const bool markdown = arguments.Has("--markdown");
  if (output != Output::kFix && std::ssize(inputs) > jobs) {
    return CheckFilesSideBySide(analysers, inputs, {output, colour, markdown, views}, jobs);
  }
  int status = kExitSuccess;
  for (const auto& [path, failure] : inputs) {
    try {
      if (!failure.empty()) throw std::runtime_error(failure);
      RefuseOutputIntoInput(path);
      InputFile input(path);
      const TermesDeCode terms = CodeTermsOf(input, markdown);
      LineReader reader(input, markdown);
      Printer printer(path, output, colour);
      Pipeline(analysers, reader, printer, views, jobs, output == Output::kFix, terms).Run();
      status = std::max(status, printer.Status());
    } catch (const std::runtime_error& error) {
      if (inputs.size() == 1) throw;
      PrintError(error.what());
      status = kExitFailure;
    }
  }
  return status;
}

const Command kCheck(
    "check", "Report the errors of a text, or correct them",
    {Positionals("files",
                 "UTF-8 texts, a paragraph a line (in .md, .markdown and .mdx files, up to a blank line); "
                 "a folder for the .txt, .md, .markdown and .mdx files in it and below; - for standard input",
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
