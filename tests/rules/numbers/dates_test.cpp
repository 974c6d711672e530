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

// A date written without a year is taken as the nearest to today, within six months, or as the last or the coming one
// that the text names; a weekday that does not fall on it in that year is proposed, not applied, and the message says
// which year it took.
TEST(DatesDuCalendrier, UneDateSansAnneeEstLaPlusProcheOuCelleQueLeTexteNomme) {
  constexpr const char* kJours[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  constexpr const char* kMois[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
  const sdd::Date aujourdhui = sdd::DonneDate();
  const struct {
    const char* avant;
    int (*annee)(int ecart, int an);
  } cas[] = {
      {"on ", [](int ecart, int an) { return ecart < -6  ? an + 1
                                             : ecart > 6 ? an - 1
                                                         : an; }},
      {"last ", [](int ecart, int an) { return ecart <= 0 ? an : an - 1; }},
      {"next ", [](int ecart, int an) { return ecart >= 0 ? an : an + 1; }},
  };
  for (const auto& [avant, annee] : cas) {
    for (int mois = 1; mois <= 12; ++mois) {
      const int an = annee(mois - aujourdhui.mois, aujourdhui.annee);
      const int juste = CalculeJourDeLaSemaine(1, mois, an);
      const std::string faux = kJours[juste % 7];
      const std::string texte = std::string("We met ") + avant + faux + ", " + kMois[mois - 1] + " 1.";
      const auto trouvailles = Verifie(texte);
      ASSERT_EQ(trouvailles.size(), 1u) << texte;
      EXPECT_EQ(trouvailles[0].message, "If the year is really " + std::to_string(an) +
                                            ", the day of the week of this date is a " + kJours[juste - 1] + ".")
          << texte;
      EXPECT_EQ(Corrige(texte), texte);
    }
  }
}

}  // namespace
}  // namespace parlix
