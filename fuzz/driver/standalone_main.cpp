// The fuzz targets' main where libFuzzer is missing (GCC has none): runs the target on every input given, and on the
// files of the folders given, then on random changes of them until -max_total_time or -runs is reached. Without
// coverage it finds less than libFuzzer, but it takes the same arguments and ends with the same last line, so that
// scripts/fuzz.sh runs either build. An input that breaks the target is written after -artifact_prefix.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// A sanitizer reports the fault itself, then lets us keep the input.
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#define PARLIX_SANITIZER_CALLBACK 1
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Input = std::vector<std::uint8_t>;

struct Options {
  long maxTotalTime = 0;  // seconds; 0 with no -runs means only the inputs given
  long runs = -1;
  std::size_t maxLength = 4096;
  unsigned timeout = 0;  // seconds for one input
  unsigned long seed = 0;
  std::string artifactPrefix = "./";
  std::vector<std::string> paths;
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const auto value = [&](std::string_view name) -> const char* {
      return argument.starts_with(name) ? argv[i] + name.size() : nullptr;
    };
    if (const char* text = value("-max_total_time=")) {
      options.maxTotalTime = std::atol(text);
    } else if (const char* text = value("-runs=")) {
      options.runs = std::atol(text);
    } else if (const char* text = value("-max_len=")) {
      options.maxLength = std::strtoul(text, nullptr, 10);
    } else if (const char* text = value("-timeout=")) {
      options.timeout = static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    } else if (const char* text = value("-seed=")) {
      options.seed = std::strtoul(text, nullptr, 10);
    } else if (const char* text = value("-artifact_prefix=")) {
      options.artifactPrefix = text;
    } else if (!argument.starts_with('-')) {
      options.paths.emplace_back(argument);
    }  // libFuzzer's other options change nothing here
  }
  return options;
}

Input ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Input(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<Input> ReadCorpus(const std::vector<std::string>& paths) {
  std::vector<Input> corpus;
  for (const std::string& path : paths) {
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
      corpus.push_back(ReadFile(path));
      continue;
    }
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
      if (entry.is_regular_file(error)) corpus.push_back(ReadFile(entry.path()));
    }
  }
  return corpus;
}

// Where the input being run goes when the target fails on it, and the input itself.
std::string gCrashPath, gTimeoutPath;
const Input* gCurrent = nullptr;

void WriteCurrent(const std::string& path) {
  if (!gCurrent) return;
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file < 0) return;
  if (write(file, gCurrent->data(), gCurrent->size()) >= 0) {
    const char said[] = "Test unit written to ";
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, said, sizeof said - 1) +
                                             write(STDERR_FILENO, path.data(), path.size()) +
                                             write(STDERR_FILENO, "\n", 1);
  }
  close(file);
}

[[maybe_unused]] void OnDeath() { WriteCurrent(gCrashPath); }

extern "C" void OnSignal(int signal) {
  WriteCurrent(signal == SIGALRM ? gTimeoutPath : gCrashPath);
  if (signal == SIGALRM) {
    const char said[] = "SUMMARY: the input ran past -timeout\n";
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, said, sizeof said - 1);
    _exit(70);
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// One to four changes of the kinds that break readers: a byte flipped or replaced, bytes inserted, removed or
// repeated, a piece of another input, a cut.
Input Mutate(Input input, const std::vector<Input>& corpus, std::size_t maxLength, std::mt19937_64& random) {
  const auto below = [&](std::size_t bound) { return bound == 0 ? 0 : std::size_t(random() % bound); };
  static constexpr std::uint8_t kTelling[] = {0,   0xFF, 0x7F, 0x80, '\n', '\r', ' ', '\t', '.',  '-', '`',  '#',
                                              '*', '[',  ']',  '(',  ')',  '!',  '<', '>',  '\\', '|', 0xC3, 0xE2};
  for (std::size_t changes = 1 + below(4); changes > 0; --changes) {
    switch (below(7)) {
      case 0:
        if (!input.empty()) input[below(input.size())] ^= std::uint8_t(1u << below(8));
        break;
      case 1:
        if (!input.empty()) input[below(input.size())] = kTelling[below(std::size(kTelling))];
        break;
      case 2: {
        const std::size_t at = below(input.size() + 1), count = 1 + below(8);
        for (std::size_t i = 0; i < count; ++i)
          input.insert(input.begin() + at, below(2) ? kTelling[below(std::size(kTelling))] : std::uint8_t(random()));
        break;
      }
      case 3:
        if (!input.empty()) {
          const std::size_t at = below(input.size()), count = 1 + below(std::min<std::size_t>(16, input.size() - at));
          input.erase(input.begin() + at, input.begin() + at + count);
        }
        break;
      case 4:
        if (!input.empty()) {
          const std::size_t at = below(input.size()), count = 1 + below(std::min<std::size_t>(64, input.size() - at));
          const Input piece(input.begin() + at, input.begin() + at + count);
          for (std::size_t times = 1 + below(8); times > 0; --times)
            input.insert(input.begin() + below(input.size() + 1), piece.begin(), piece.end());
        }
        break;
      case 5:
        if (const Input& other = corpus[below(corpus.size())]; !other.empty()) {
          const std::size_t at = below(other.size()), count = 1 + below(other.size() - at);
          input.insert(input.begin() + below(input.size() + 1), other.begin() + at, other.begin() + at + count);
        }
        break;
      default:
        input.resize(below(input.size() + 1));
    }
  }
  if (input.size() > maxLength) input.resize(maxLength);
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  gCrashPath = options.artifactPrefix + "crash";
  gTimeoutPath = options.artifactPrefix + "timeout";
  std::signal(SIGALRM, OnSignal);
#ifdef PARLIX_SANITIZER_CALLBACK
  __sanitizer_set_death_callback(OnDeath);
#else
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, OnSignal);
#endif

  std::vector<Input> corpus = ReadCorpus(options.paths);
  if (corpus.empty()) corpus.emplace_back();
  const auto start = std::chrono::steady_clock::now();
  long runs = 0;
  const auto run = [&](const Input& input) {
    gCurrent = &input;
    alarm(options.timeout);
    LLVMFuzzerTestOneInput(input.data(), input.size());
    alarm(0);
    gCurrent = nullptr;
    ++runs;
  };
  for (const Input& input : corpus) run(input);

  std::mt19937_64 random(options.seed ? options.seed : std::random_device()());
  const auto elapsed = [&] {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
  };
  while ((options.runs >= 0 && runs < options.runs) ||
         (options.runs < 0 && options.maxTotalTime > 0 && elapsed() < options.maxTotalTime)) {
    const Input changed = Mutate(corpus[random() % corpus.size()], corpus, options.maxLength, random);
    run(changed);
  }
  std::fprintf(stderr, "Done %ld runs in %ld second(s)\n", runs, static_cast<long>(elapsed()));
  return 0;
}
