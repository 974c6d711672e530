// parlix-en check on the notes that programmers write: names of files, hosts, keys and programs, versions, commands,
// units and times are the text's own, and --fix leaves each sentence as it was, byte for byte.
#include <gmock/gmock.h>

#include <string>

#include "support/program.h"

namespace parlix {
namespace {

// Both tests that read this table expect the output to equal the input, so an entry must be a
// sentence that the default options have nothing to mend in. An entry carries no line break, as
// its readers add one. Each phrase is checked once alone and then among its neighbours under two
// views, so an added one has to hold in all three runs.
constexpr const char* kPhrasesTechniques[] = {
    // Files, paths and links
    "See README.md for the build steps.",
    "The links point to [data.md](data.md) and to docs/architecture.md.",
    "Run make test after editing src/host/main.cpp.",
    "The job writes its output to /var/log/app/worker.log every hour.",
    "She renamed utils.py to helpers.py in the last commit.",
    "Edit config.yaml and restart nginx.service to apply it.",
    "Timeouts above 30s are logged as warnings in app.log.",
    "Import it from github.com/example/parser/v2 in your go.mod file.",
    // Hosts, ports and addresses
    "The service listens on 0.0.0.0:9090 by default.",
    "Mount the volume at /mnt/data before starting.",
    "The config lives in ~/.config/tool/settings.toml.",
    "Requests go to cache.internal on port 6379.",
    "Our staging host is api.staging.example.org behind the proxy.",
    "Open localhost:8080 in the browser to see the dashboard.",
    "The endpoint /api/v1/users returns JSON.",
    "The k8s cluster runs 12 pods in the eu-west-1 region.",
    // Identifiers and code words
    "The API returns a 404 when the key is missing.",
    "Write the output to out/report.csv and commit it.",
    "She fixed the bug in parser.cc on line 212.",
    "The JSON field user_id must be a string.",
    "Call the method toString() on the result.",
    "The repo has 3 branches: main, dev and release.",
    "The script exits with code 2 on bad input.",
    "Use UTF-8 everywhere and avoid Latin-1.",
    "The lock file is package-lock.json in the root.",
    "The regex ^[a-z]+$ matches lower-case words.",
    "The p99 latency stayed under 40 ms after the change.",
    "The p50 and p95 figures are in the table below.",
    "Set maxmemory-policy to allkeys-lfu before the load test.",
    "The function parse_config returns nil when the file is empty.",
    "Call getUserName before the session expires.",
    "The variable MAX_RETRIES defaults to 5.",
    "Disk usage reached 85% on node db-03 at 14:30.",
    "The x86_64 build and the arm64 build both passed.",
    "The reply carries the header Content-Type: application/json.",
    "The UTF-8 decoder rejects overlong sequences.",
    "The SHA-256 digest is printed after each build.",
    // Versions
    "The build uses CMake 3.28 and GCC 13.",
    "Tag the commit as v2.0.0 and push the tag.",
    "Upgrade to macOS 14.2 before installing the tools.",
    "The fix landed in version 2.4.1 and was backported to 2.3.9.",
    "IPv6 support arrived in release 3.0 of the daemon.",
    "Bump the image tag to v1.8.0-rc2 before the release.",
    // Commands
    "Set LOG_LEVEL=debug and rerun the job.",
    "Use kubectl get pods -n prod to list them.",
    "Run pytest -k smoke before merging.",
    "Add the flag -O2 to speed up the build.",
    "Restart the daemon with systemctl restart app.",
    "Type :wq to save and quit.",
    "Start the client with redis-cli -p 6379 and run PING.",
    "Use git rebase -i HEAD~3 to squash the commits.",
    "Install numpy 1.26 with pip install numpy==1.26.4 first.",
    "Set the flag --max-connections=200 in the unit file.",
    "Read the logs with journalctl -u worker --since today.",
    "Run npm ci in the frontend folder before the build.",
    "The cron entry 0 6 * * * runs the report at 06:00.",
    // Units, figures and times
    "The cache hit rate fell to 62% after the deploy.",
    "Our p95 rose from 120 ms to 180 ms.",
    "The median RTT is 35 ms between the two regions.",
    "The queue drains at 5k messages per second.",
    "The nightly job starts at 02:30 and ends by 04:00.",
    "The sensor samples at 50 Hz and logs every 10 s.",
    "Each pod requests 250m CPU and 256Mi of memory.",
    "The heap grew to 1.5 GB under load.",
    "Our SLO is 99.95% availability per quarter.",
    "The server answers HTTP 429 when the limit is reached.",
    "The container needs 512 MiB of memory and 2 vCPUs.",
    "The test suite took 3.2 s on the CI runner.",
    "Each shard holds about 4 GB of data in ext4 volumes.",
    "Our SLA promises 99.9% uptime each month.",
    "The backup runs every night at 06:00 UTC.",
    "Dr. Amira Khan reviewed the patch on Monday.",
};

// The phrases are joined in table order, one to a line and with no blank line between them, so
// that each stands next to its neighbours when the checker reads the text.
std::string EnUnTexte() {
  std::string texte;
  for (const char* phrase : kPhrasesTechniques) texte += std::string(phrase) + "\n";
  return texte;
}

// A run for each phrase lets a failure show the very sentence that was changed. EXPECT_EQ goes on
// after a mismatch, so one bad phrase does not hide those that follow it.
TEST(TechnicalText, FixLeavesEachSentenceAsWritten) {
  for (const char* phrase : kPhrasesTechniques) {
    const std::string ligne = std::string(phrase) + "\n";
    EXPECT_EQ(ExecuteParlix("check --fix -", ligne).sortie, ligne);
  }
}

// Together, the words that come back from one line to another must not change either.
TEST(TechnicalText, FixLeavesTheWholeNoteAsWrittenInEachView) {
  // The same string is the input and the expected output of both runs; the line break after the
  // last phrase is part of the comparison.
  const std::string texte = EnUnTexte();
  // Each view has a run of its own, so a failure tells which of the two altered the text.
  EXPECT_EQ(ExecuteParlix("check --fix --view language -", texte).sortie, texte);
  EXPECT_EQ(ExecuteParlix("check --fix --view typography -", texte).sortie, texte);
}

// The plain-text defaults accept ordinary spaces; a user who wants the non-breaking ones still gets them.
TEST(TechnicalText, NonBreakingSpacesOnlyWhenAskedFor) {
  // The option is given on the command line and so holds for this run alone. The phrase table has
  // a macOS version after an ordinary space too, and there the defaults leave it.
  const Execution demande =
      ExecuteParlix("check --fix --set espacements.espaceApposNum=2 -", "Upgrade to macOS 14.2 first.\n");
  EXPECT_EQ(demande.sortie, "Upgrade to macOS\u00a014.2 first.\n");
}

// A slip in prose is still mended beside all this.
TEST(TechnicalText, StillMendsTheProseAround) {
  // The period inside README.md gets no space after it, though the misspelt word beside it is
  // mended.
  EXPECT_EQ(ExecuteParlix("check --fix -", "See README.md, wich lists the steps.\n").sortie,
            "See README.md, which lists the steps.\n");
  // Here the period does end a sentence: "noon.Then" gains its space, while names such as utils.py
  // in the table keep theirs closed.
  EXPECT_EQ(ExecuteParlix("check --fix -", "We left at noon.Then it rained.\n").sortie,
            "We left at noon. Then it rained.\n");
  // The colon moves to the word before it, in contrast to the command :wq of the table, which
  // keeps its colon in front.
  EXPECT_EQ(ExecuteParlix("check --fix -", "He said :hello to us.\n").sortie, "He said: hello to us.\n");
  // One run mends both slips of the sentence.
  EXPECT_EQ(ExecuteParlix("check --fix -", "I recieve teh letters.\n").sortie, "I receive the letters.\n");
  // The sentence also holds a time with "pm", and 14:30 is rewritten to match it: 14 - 12 gives
  // 2:30 pm. In the table, where no time is written with "pm", 14:30 stays as it is.
  EXPECT_EQ(ExecuteParlix("check --fix -", "We meet at 14:30, not at 5 pm.\n").sortie,
            "We meet at 2:30 pm, not at 5 pm.\n");
}

}  // namespace
}  // namespace parlix
