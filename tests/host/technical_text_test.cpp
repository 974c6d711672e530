// parlix-en check on the notes that programmers write: names of files, hosts, keys and programs, versions, commands,
// units and times are the text's own, and --fix leaves each sentence as it was, byte for byte.
#include <gmock/gmock.h>

#include <string>

#include "support/program.h"

namespace parlix {
namespace {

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
    "Requests go to cache.internal on port 6379.",
    "Our staging host is api.staging.example.org behind the proxy.",
    "Open localhost:8080 in the browser to see the dashboard.",
    "The endpoint /api/v1/users returns JSON.",
    "The k8s cluster runs 12 pods in the eu-west-1 region.",
    // Identifiers and code words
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
    "Upgrade to macOS 14.2 before installing the tools.",
    "The fix landed in version 2.4.1 and was backported to 2.3.9.",
    "IPv6 support arrived in release 3.0 of the daemon.",
    "Bump the image tag to v1.8.0-rc2 before the release.",
    // Commands
    "Start the client with redis-cli -p 6379 and run PING.",
    "Use git rebase -i HEAD~3 to squash the commits.",
    "Install numpy 1.26 with pip install numpy==1.26.4 first.",
    "Set the flag --max-connections=200 in the unit file.",
    "Read the logs with journalctl -u worker --since today.",
    "Run npm ci in the frontend folder before the build.",
    "The cron entry 0 6 * * * runs the report at 06:00.",
    // Units, figures and times
    "The server answers HTTP 429 when the limit is reached.",
    "The container needs 512 MiB of memory and 2 vCPUs.",
    "The test suite took 3.2 s on the CI runner.",
    "Each shard holds about 4 GB of data in ext4 volumes.",
    "Our SLA promises 99.9% uptime each month.",
    "The backup runs every night at 06:00 UTC.",
    "Dr. Amira Khan reviewed the patch on Monday.",
};

std::string EnUnTexte() {
  std::string texte;
  for (const char* phrase : kPhrasesTechniques) texte += std::string(phrase) + "\n";
  return texte;
}

TEST(TechnicalText, FixLeavesEachSentenceAsWritten) {
  for (const char* phrase : kPhrasesTechniques) {
    const std::string ligne = std::string(phrase) + "\n";
    EXPECT_EQ(ExecuteParlix("check --fix -", ligne).sortie, ligne);
  }
}

// Together, the words that come back from one line to another must not change either.
TEST(TechnicalText, FixLeavesTheWholeNoteAsWrittenInEachView) {
  const std::string texte = EnUnTexte();
  EXPECT_EQ(ExecuteParlix("check --fix --view language -", texte).sortie, texte);
  EXPECT_EQ(ExecuteParlix("check --fix --view typography -", texte).sortie, texte);
}

// The plain-text defaults accept ordinary spaces; a user who wants the non-breaking ones still gets them.
TEST(TechnicalText, NonBreakingSpacesOnlyWhenAskedFor) {
  const Execution demande =
      ExecuteParlix("check --fix --set espacements.espaceApposNum=2 -", "Upgrade to macOS 14.2 first.\n");
  EXPECT_EQ(demande.sortie, "Upgrade to macOS\u00a014.2 first.\n");
}

// A slip in prose is still mended beside all this.
TEST(TechnicalText, StillMendsTheProseAround) {
  EXPECT_EQ(ExecuteParlix("check --fix -", "See README.md, wich lists the steps.\n").sortie,
            "See README.md, which lists the steps.\n");
  EXPECT_EQ(ExecuteParlix("check --fix -", "We left at noon.Then it rained.\n").sortie,
            "We left at noon. Then it rained.\n");
  EXPECT_EQ(ExecuteParlix("check --fix -", "We meet at 14:30, not at 5 pm.\n").sortie,
            "We meet at 2:30 pm, not at 5 pm.\n");
}

}  // namespace
}  // namespace parlix
