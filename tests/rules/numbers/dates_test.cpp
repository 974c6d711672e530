// Weekdays follow the British calendar, which skipped eleven days in September 1752.
#include <gtest/gtest.h>

#include "rules/library/numbers/dates.h"

namespace parlix {
namespace {

TEST(DatesDuCalendrier, LeCalendrierSauteOnzeJoursEn1752) {
  const struct {
    int jour, mois, annee, jourSemaine;
  } cas[] = {
      {2, 9, 1752, 4}, {14, 9, 1752, 5}, {5, 3, 2012, 2}, {29, 2, 2000, 3}, {1, 3, 1900, 5}, {28, 12, 2026, 2},
  };
  for (const auto& [jour, mois, annee, jourSemaine] : cas) {
    EXPECT_EQ(CalculeJourDeLaSemaine(jour, mois, annee), jourSemaine) << jour << "/" << mois << "/" << annee;
  }
}

}  // namespace
}  // namespace parlix
