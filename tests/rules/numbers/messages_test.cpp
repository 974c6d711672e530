// The messages of the number rules name the right figures, days and words.
#include <gtest/gtest.h>

#include "support/checker.h"

namespace parlix {
namespace {

// Sends whole sentences through the checker and compares the messages and the corrected text.
// MessageDuCode goes through the findings in the order Verifie returns them and keeps the message
// of the first one with the code asked for, so findings under other codes do not disturb a row.
// The first test reads messages this way; the other two go through Corrige, one for figures that
// must be rewritten and one for sentences that must come back as they were.
std::string MessageDuCode(std::string_view texte, std::string_view code) {
  for (const Trouvaille& trouvaille : Verifie(texte)) {
    if (trouvaille.code == code) return trouvaille.message;
  }
  // No message in the table is empty, so a missing finding shows up as a failed comparison.
  return "";
}

// The messages depend on the values in the text. 11 takes "th" although it ends with 1, while 21
// takes "st". For February the year decides: 28 days in 2023, 29 in 2024, and without a year the
// message says only that there cannot be more than 29. Figures come back in the notation of the
// sentence, "5k" against "5M" and "12.000" against "13.000".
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
      {"They hired twelve thousand (13.000) people.", "EN_Number",
       "The value corresponding to the spelled-out number is 12.000, not 13.000."},
      {"It costs five dollars and fifty cents ($6.50).", "EN_Number",
       "The value corresponding to the spelled-out number is 5.50, not 6.50."},
      {"It was April 31.", "EN_Date", "This date is invalid. The month April has only 30 days."},
      {"It was March 1000001, 2012.", "EN_Date", "This date is invalid. The month March has only 31 days."},
      {"It was February 29, 2023.", "EN_Date", "This date is invalid. The month February has only 28 days in 2023."},
      {"It was February 30.", "EN_Date", "This date is invalid. The month February cannot have more than 29 days."},
      {"It was Feb. 30, 2024.", "EN_Date", "This date is invalid. The month Feb. has only 29 days in 2024."},
      {"We met on Tuesday, March 5, 2012.", "EN_Weekday", "The day of the week of this date is a Monday."},
      {"We met at 17 o'clock.", "EN_TimeOfDay", "O’clock cannot be used with times in 24-hour format."},
      {"The crate weighs 5 kg (six kilograms).", "EN_Number",
       "The value corresponding to the spelled-out number is 6, not 5."},
      {"We met on the 5 March at noon.", "EN_Date",
       "The\u00A05\u00A0March is an incorrect date format. You should instead write March\u00A05, the 5th of March or "
       "the fifth of March."},
      {"We met on 5 of March.", "EN_Date",
       "When using this date format, the day should be preceded by the and should be written as an ordinal number "
       "(5th) instead of a cardinal number (5)."},
      {"We met on the 5 of March.", "EN_Date",
       "When using this date format (the 5th of March), the day should be written as an ordinal number (5th) instead "
       "of a cardinal number (5)."},
      {"We met at half five.", "EN_TimeOfDay",
       "Although it’s possible to say half five, it is better to write half past five."},
      {"The bag weighs five kg at most.", "EN_Numeral",
       "The number 5 should be displayed as a numeral when the unit of measurement kg is abbreviated."},
      {"They raised $five million last year.", "EN_Numeral",
       "Amounts higher than one million should be written as a mixture of numerals and spelled-out numbers when the "
       "currency is expressed with a symbol ($)."},
      {"The company was founded in 2105, and it grew.", "EN_Date", "Did you mean 2015?"},
      {"She was born on March fifth, 2012.", "EN_Numeral", "Ordinal numbers must be written in numerals in a date."},
      {"She was born on March five, 2012.", "EN_Numeral", "Cardinal numbers must be written in numerals in a date."},
      {"He tried, but however, it failed.", "EN_Redundancy",
       "The meaning of the adverb however is implied by the coordinating conjunction but. To make this phrase less "
       "redundant, delete however."},
      {"They tried various different methods.", "EN_Redundancy",
       "The adjectives various and different have the same meaning. Choose only one of them to make this sentence "
       "less redundant."},
      {"The reason is because he was late.", "EN_Redundancy",
       "The words reason and because are redundant. Choose only one of them."},
      {"They serve draft beer on tap here.", "EN_Redundancy",
       "The phrase on tap is implied by the adjective draft. You can delete it without changing the meaning of your "
       "sentence."},
  };
  // The comparison is exact, down to the no-break spaces (U+00A0) around the day and month and the
  // curly apostrophe in "O’clock"; retyping them as a plain space or a straight apostrophe makes
  // the row fail.
  for (const auto& [texte, code, message] : cas) EXPECT_EQ(MessageDuCode(texte, code), message) << texte;
}

// The right figure is written as the writer writes figures.
TEST(MessagesDesNombres, LeChiffreJusteGardeLaFormeDeLAuteur) {
  // The first three rows hold the same wrong value with a point, no separator and a comma, and the
  // corrected figure keeps each of these forms. The last one takes the cents from the words:
  // "fifty cents" turns 5.40 into 5.50. In all four the words stay and the figure changes.
  const struct {
    const char* ecrit;
    const char* corrige;
  } cas[] = {
      {"They hired twelve thousand (13.000) people.", "They hired twelve thousand (12.000) people."},
      {"They hired twelve thousand (13000) people.", "They hired twelve thousand (12000) people."},
      {"They hired twelve thousand (13,000) people.", "They hired twelve thousand (12,000) people."},
      {"It costs $5.40 (five dollars and fifty cents).", "It costs $5.50 (five dollars and fifty cents)."},
  };
  // The whole sentence is compared, so a change anywhere else in it fails the row too.
  for (const auto& [ecrit, corrige] : cas) EXPECT_EQ(Corrige(ecrit), corrige);
  // Here 12.000 has to be read as twelve thousand, with the point as a thousands separator; read
  // as a decimal it would disagree with the words.
  EXPECT_EQ(Corrige("They hired twelve thousand (12.000) people."), "They hired twelve thousand (12.000) people.");
}

// The figure and the words have to agree in value, not in form: "$5k" matches "five thousand
// dollars". The last sentence has "kg" against "pounds", and equal numbers are enough to leave it
// alone.
TEST(MessagesDesNombres, LesChiffresEcritsCommeLesMotsNeSontPasRepris) {
  for (const char* texte : {"It lasted five (5) days.", "It cost $5 (five dollars).",
                            "They raised $5k (five thousand "
                            "dollars).",
                            "The crate weighs 5 kg (five pounds)."}) {
    // This looks at the corrected text only: a finding that is proposed without being applied
    // leaves the sentence as it is and would pass here.
    EXPECT_EQ(Corrige(texte), texte);
  }
}

}  // namespace
}  // namespace parlix
