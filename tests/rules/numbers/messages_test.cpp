// The messages of the number rules name the right figures, days and words.
#include <gtest/gtest.h>

#include "support/checker.h"

namespace parlix {
namespace {

std::string MessageDuCode(std::string_view texte, std::string_view code) {
  for (const Trouvaille& trouvaille : Verifie(texte)) {
    if (trouvaille.code == code) return trouvaille.message;
  }
  return "";
}

TEST(MessagesDesNombres, NommentCeQuIlFautEcrire) {
  const struct {
    const char* texte;
    const char* code;
    const char* message;
  } cas[] = {
      {"She finished 11st.", "EN_Number", "Ordinal numbers ending with 11 have the suffix th."},
      {"She finished 21th.", "EN_Number", "Ordinal numbers ending with 1 have the suffix st."},
      {"She finished 4rd.", "EN_Number", "Ordinal numbers ending with 4 have the suffix th."},
      {"It lasted five (6) days.", "EN_Number", "The value corresponding to the spelled-out number is 5, not 6."},
      {"They raised $5M (five thousand dollars).", "EN_Number",
       "The value corresponding to the spelled-out number is 5k, not 5M."},
      {"It was April 31.", "EN_Date", "This date is invalid. The month April has only 30 days."},
      {"It was February 29, 2023.", "EN_Date", "This date is invalid. The month February has only 28 days in 2023."},
      {"It was February 30.", "EN_Date", "This date is invalid. The month February cannot have more than 29 days."},
      {"It was Feb. 30, 2024.", "EN_Date", "This date is invalid. The month Feb. has only 29 days in 2024."},
      {"We met on Tuesday, March 5, 2012.", "EN_Weekday", "The day of the week of this date is a Monday."},
      {"We met at 17 o'clock.", "EN_TimeOfDay", "O’clock cannot be used with times in 24-hour format."},
  };
  for (const auto& [texte, code, message] : cas) EXPECT_EQ(MessageDuCode(texte, code), message) << texte;
}

TEST(MessagesDesNombres, LesChiffresEcritsCommeLesMotsNeSontPasRepris) {
  for (const char* texte : {"It lasted five (5) days.", "It cost $5 (five dollars).",
                            "They raised $5k (five thousand "
                            "dollars).",
                            "The crate weighs 5 kg (five pounds)."}) {
    EXPECT_EQ(Corrige(texte), texte);
  }
}

}  // namespace
}  // namespace parlix
