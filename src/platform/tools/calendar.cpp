/*
 * Counts days across the change of calendar, with Julian dates up to 2 September 1752 and
 * Gregorian ones after it, and gives today's local date.
 */
#include "platform/tools/calendar.h"

#include <ctime>
#include <tuple>

namespace sdd {
namespace {

constexpr int kAnneeDeLaReforme = 1752;

int JourJulien(int jour, int mois, int annee) {
  const bool gregorien = std::tuple(annee, mois, jour) > std::tuple(kAnneeDeLaReforme, 9, 2);
  // Counted from March, a year ends with its leap day.
  const int a = annee + 4800 - (mois <= 2 ? 1 : 0);
  const int m = (mois + 9) % 12;
  const int jours = jour + (153 * m + 2) / 5 + 365 * a + a / 4;
  // The two offsets make the calendars meet: 2 September 1752 gives 2361221 and 14 September
  // 2361222, a gap of 1.
  return gregorien ? jours - a / 100 + a / 400 - 32045 : jours - 32083;
}

}  // namespace

bool EstUneAnneeBissextile(int annee) {
  // Thus 1700 is a leap year, 1900 is not and 2000 is.
  return annee % 4 == 0 && (annee <= kAnneeDeLaReforme || annee % 100 != 0 || annee % 400 == 0);
}

int CalculeEcartDepuis17520902(int jour, int mois, int annee) {
  return JourJulien(jour, mois, annee) - JourJulien(2, 9, kAnneeDeLaReforme);
}

Date DonneDate() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace sdd
