// Dates in the British calendar, which is Julian up to 2 September 1752 and Gregorian from the next day, the 14th.
#pragma once

namespace sdd {

struct Date {
  int annee;
  int mois;  // 1 to 12
  int jour;
};

bool EstUneAnneeBissextile(int annee);
// Days since Wednesday 2 September 1752; negative before it.
int CalculeEcartDepuis17520902(int jour, int mois, int annee);
// Today, in local time.
Date DonneDate();

}  // namespace sdd
