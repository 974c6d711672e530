// parlix-databuild recovery: measures spelling recovery on a list of "misspelling->correction" lines, and how many
// of the misspellings the dictionary knows.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <utility>
#include <vector>

#include "databuild/step.h"
#include "dictionary/form.h"
#include "platform/tools/system.h"

namespace parlix::databuild {
namespace {

constexpr rdico::Option kWords = rdico::MalgrayCasse | rdico::MalgrayVariante | rdico::NePasInclureFormesSpeciales;
constexpr rdico::OptionsRecherche kSuggestions(kWords | rdico::AvecRecuperationParRegle | rdico::RechercheCorrecteur,
                                               1000);
// The checker weighs this many spellings.
constexpr int kSpellingsWeighed = 40;

// From 1; 0 when it is not there.
int RankOf(Vue correction, const ListeFormesDico& suggestions) {
  int rank = 0;
  Vue previous;
  for (const FormeDico& form : suggestions) {
    if (std::exchange(previous, form->DonneForme()) != form->DonneForme()) ++rank;
    if (Egal(form->DonneForme(), correction, Malgray::CasseEtVariante)) return rank;
  }
  return 0;
}

int MeasureRecovery(const Command::Arguments& arguments) {
  if (arguments.empty()) return 2;
  const bool showMisses = arguments.size() > 1 && arguments[1] == "--misses";
  const ChaineN text = DepuisUtf8(LisFichier(arguments[0]));
  int misspellings = 0, known = 0, pairs = 0, first = 0, weighed = 0;
  std::vector<double> times;  // in microseconds
  for (Vue line : Jetonise(text, u'\n')) {
    const std::size_t arrow = line.find(u"->");
    if (arrow == Vue::npos) continue;
    const Vue misspelling = line.substr(0, arrow), correction = line.substr(arrow + 2);
    // A misspelling that the dictionary knows is never reported.
    ++misspellings;
    const bool isKnown = !ChercheFormes(misspelling, kWords).empty();
    known += isKnown;
    if (showMisses && isKnown) std::printf("%s\tknown\n", VersUtf8(line).c_str());
    if (isKnown || Contient(correction, u',') || ChercheFormes(correction, kWords).empty()) continue;
    const auto start = std::chrono::steady_clock::now();
    const ListeFormesDico suggestions = ChercheFormes(misspelling, kSuggestions);
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    const int rank = RankOf(correction, suggestions);
    ++pairs;
    first += rank == 1;
    weighed += rank >= 1 && rank <= kSpellingsWeighed;
    if (showMisses && rank != 1) {
      const Vue best = suggestions.empty() ? Vue() : Vue(suggestions.front()->DonneForme());
      std::printf("%s\trank %d\t%s\n", VersUtf8(line).c_str(), rank, VersUtf8(best).c_str());
    }
  }
  std::printf("%d misspellings: %.2f%% unknown\n", misspellings,
              100.0 * (misspellings - known) / std::max(misspellings, 1));
  const double total = std::max(pairs, 1);
  std::printf("%d pairs: %.2f%% first, %.2f%% among the first %d\n", pairs, 100 * first / total, 100 * weighed / total,
              kSpellingsWeighed);
  if (times.empty()) return 0;
  std::ranges::sort(times);
  const auto percentile = [&times](double share) {
    return times[static_cast<std::size_t>(share * (times.size() - 1))];
  };
  std::printf("microseconds each: %.0f on average, %.0f for the median, %.0f for the 99th percentile, %.0f at most\n",
              std::accumulate(times.begin(), times.end(), 0.0) / total, percentile(0.5), percentile(0.99),
              times.back());
  return 0;
}

const Command kCommand("recovery", "PAIRS [--misses]", MeasureRecovery);

}  // namespace
}  // namespace parlix::databuild
