// Weekdays follow the British calendar, which skipped eleven days in September 1752.
#include <gtest/gtest.h>

#include <string>

#include "platform/tools/calendar.h"
#include "rules/library/numbers/dates.h"
#include "support/checker.h"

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

// "last" and "next" tell the year of a date written without one, and the message says which year it took; without
// them the weekday is not checked.
TEST(DatesDuCalendrier, LastOuNextDonnentLAnneeDUneDateSansAnnee) {
  constexpr const char* kJours[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  constexpr const char* kMois[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
  const sdd::Date aujourdhui = sdd::DonneDate();
  const int juste = CalculeJourDeLaSemaine(1, aujourdhui.mois, aujourdhui.annee);
  const std::string faux = kJours[juste % 7], date = std::string(kMois[aujourdhui.mois - 1]) + " 1.";
  const auto trouvailles = Verifie("We met last " + faux + ", " + date);
  ASSERT_EQ(trouvailles.size(), 1u);
  EXPECT_EQ(trouvailles[0].remplacement, kJours[juste - 1]);
  EXPECT_NE(trouvailles[0].message.find("If the year is really " + std::to_string(aujourdhui.annee)),
            std::string::npos);
  EXPECT_TRUE(Verifie("We met on " + faux + ", " + date).empty());
}

}  // namespace
}  // namespace parlix
