// The typographic checks from end to end. In the texts, "~" stands for a no-break space.
#include <gmock/gmock.h>

#include "support/checker.h"

namespace parlix {
namespace {

using testing::ElementsAre;
using Cas = std::initializer_list<std::pair<std::string, std::string>>;

std::string AvecInsecables(std::string texte) {
  for (auto i = texte.find('~'); i != std::string::npos; i = texte.find('~')) texte.replace(i, 1, "\u00A0");
  return texte;
}

// What is corrected once must then be left alone.
void AttendsCorrections(Cas cas) {
  for (const auto& [texte, attendu] : cas) {
    const std::string corrige = Corrige(AvecInsecables(texte), kVueTypographie);
    EXPECT_EQ(corrige, AvecInsecables(attendu));
    EXPECT_EQ(Corrige(corrige, kVueTypographie), corrige);
  }
}

TEST(Typography, MendsSpaces) {
  AttendsCorrections({
      {"Hello , world.", "Hello, world."},
      {"It is red,blue and  green .", "It is red, blue and green."},
      {"We left.  They stayed;  we cried.", "We left. They stayed; we cried."},
      {"We got home.The door was open.", "We got home. The door was open."},
      {"It works ( mostly ) with tea / coffee.", "It works (mostly) with tea/coffee."},
      {"We know that 5+3 is eight.", "We know that 5 + 3 is eight."},
      {"It rose by 50 % to $ 20.", "It rose by 50% to $20."},
      {"Mr. Smith ran 5 km at 30°C.", "Mr.~Smith ran 5~km at 30~°C."},
      {"The rope is 12mm thick, and 3million of them sold.", "The rope is 12~mm thick, and 3~million of them sold."},
      {"See page 12 on Henry IV.", "See page~12 on Henry~IV."},
  });
}

TEST(Typography, MendsQuotesDashesAndBrackets) {
  AttendsCorrections({
      {"I don't like the dogs' rock'n'roll.", "I don’t like the dogs’ rock’n’roll."},
      {"She said, \"I love \"Emma\" a lot.\"", "She said, “I love ‘Emma’ a lot.”"},
      {"They call it « home » or ''base''.", "They call it “home” or “base”."},
      {"It lasted 1990—2000, or 1990-2000, or 1990 - 2000.", "It lasted 1990–2000, or 1990–2000, or 1990–2000."},
      {"The plan - a bad one -- failed.", "The plan—a bad one—failed."},
      // Between two compass points a hyphen stands for a break, not for a range, which needs two numbers.
      {"The road runs north-south here.", "The road runs north—south here."},
      {"It failed – again.", "It failed—again."},
      {"I wonder...", "I wonder…"},
      {"It is big (see the map (on the wall)).", "It is big (see the map [on the wall])."},
      {"I grew up in the '90s.", "I grew up in the ’90s."},
      {"Sales fell in the 80s, after the band split in the 70s.",
       "Sales fell in the ’80s, after the band split in the ’70s."},
      {"In FY 2019-20, 12−5 was 7.", "In FY 2019–20, 12 − 5 was 7."},
      {"Read chapters 3-5 before Listing 3-5.", "Read chapters 3–5 before Listing 3-5."},
      {"Nussbaum (1947 - present) and Hume (1711—1776) wrote it.",
       "Nussbaum (1947–present) and Hume (1711–1776) wrote it."},
  });
}

TEST(Typography, MendsNumbersTimesAndAddresses) {
  AttendsCorrections({
      {"It costs 5$ or 25000 €.", "It costs $5 or €25,000."},
      {"It costs $5 to 500.", "It costs $5 to $500."},
      {"It went from €5 to 500, then fell.", "It went from €5 to €500, then fell."},
      {"We sold 1234567 of them at 12,5 percent.", "We sold 1,234,567 of them at 12.5 percent."},
      {"We meet at 14:30, 09:00, 00:30 or 24:00, not at 5~pm.",
       "We meet at 2:30~pm, 9~am, 12:30~am or 12~am, not at 5~pm."},
      {"We meet at 14h30 or at 10.30am.", "We meet at 2:30~pm or at 10:30~am."},
      {"We work from 9~a.m. until 17:15.", "We work from 9~a.m. until 5:15~p.m."},
      {"We meet at 14:30 pm today.", "We meet at 2:30~pm today."},
      {"Call (514) 555-0123 now.", "Call (514)~555-0123 now."},
      {"She lives at 10, Maple Street Boston.", "She lives at 10 Maple Street, Boston."},
  });
}

TEST(Typography, LeavesRightTextAlone) {
  for (const std::string texte : {
           "In 2019 $5~million was spent.",
           "It costs $5 to 20 people, or $5 to 10~million in all.",
           "The 6T scanner in room 4g dates from the 1990s; it has a 12MP camera.",
           "In 2019: 20 cases were found, and x > 5.",
           "In 1929, Wall Street crashed.",
           "Watch the video (22:02).",
           // A text that writes every time on the 24-hour clock keeps it.
           "The backup runs at 06:00~UTC, and the report at 14:30.",
           "My extension is 35620.",
           "Pi is about 3.141, and it sold at 2.25 times its cost.",
           "Both pre- and postwar cost–benefit studies say so.",
           "A best- selling book on self- control and a B- (or benefit) firm.",
           "The item(s) in notes.txt use the .NET kit; (s)he ran it with --help.",
           "He is 5'11\" and turned 45°, then left.",
           "Prices were in the upper 90s, and Caesar came in the 50s BCE.",
           // Values on a scale, not decades.
           "Aim for grades in the 80s, since we can reach scores in the 90s.",
           "Temperatures rose into the 70s and 80s, and she averaged in the 60s.",
           // A minus typed for the dash of a range, and dashes between amounts, are left as they are.
           "Lincoln (1809−1865) knew that 90° – 23° is 67° and that 5~km – 2~km leaves 3~km.",
           // A number that a unit follows measures the noun before it, and names nothing.
           "They found a crater 1 kilometer across and a cloud 0.5 light-year wide.",
           // The period before an ellipsis stays.
           "He reached the top. . . . Then he fell, and we waited....",
           // Minus signs of a formula.
           "Add C + I + G + X – I, then take 1 - x.",
           // Cited affixes keep their hyphens.
           "Form the past with -d or -ed, and nouns with the suffix -ness.",
           // Designations of a catalogue or a maker hold no range.
           "The magnetar SGR 1806-20 outshone the pulsar PSR 1913-16, seen from a Boeing 737-800.",
           // An address spelt out for people; a heading, or a name in square brackets, parted by a spaced hyphen.
           "Write to kim[at]example.net or kim(at)mail(dot)org for a copy.",
           "Appendix C - Glossary",
           "The list is under [B - Operators] below.",
           // Numbers of a chapter and a rank in it label a piece of a book.
           "Compare Listing 4-2 with Figures 7-1 and 7-3, then Table 12-15, Tables 3-4, 3-5 or 3-6.",
           "Read https://example.com/it's/a-b?x=1,2 first.",
           "Name\t\tvalue",
       }) {
    EXPECT_THAT(Verifie(AvecInsecables(texte), kVueTypographie), testing::IsEmpty()) << texte;
  }
}

TEST(Typography, NamesTheSettingThatDepartsFromTheNorm) {
  {
    const ReglageTemporaire cadratin(Cle::TiretIntervalle, TypeTiret::Cadratin);
    const auto trouvailles = Verifie("It lasted 1990–2000.", kVueTypographie);
    ASSERT_EQ(trouvailles.size(), 1u);
    EXPECT_EQ(trouvailles[0].code, "EN_EmDashNeededSpan");
    EXPECT_EQ(trouvailles[0].message,
              "According to your settings, an em dash should be used instead of an en dash in ranges or spans. " +
                  std::string(34, '\t') + "Note\u00A0: the typographical norm instead recommends an en dash.");
  }
  // With straight apostrophes asked, an acute accent that ends a word is still an apostrophe: "rock ´n´ roll".
  const ReglageTemporaire droites(Cle::CorrigerApostrophe, false);
  const auto trouvailles = Verifie("We love rock ´n´ roll.", kVueTypographie);
  ASSERT_EQ(trouvailles.size(), 1u);
  EXPECT_EQ(trouvailles[0].code, "EN_CurlyApostrophe");
}

TEST(Typography, ReportsImpossibleTimesWithoutCorrecting) {
  const auto alerte = [](const char* message) {
    return ElementsAre(testing::AllOf(testing::Field(&Trouvaille::message, AvecInsecables(message)),
                                      testing::Field(&Trouvaille::remplacement, std::nullopt)));
  };
  EXPECT_THAT(Verifie("We meet at 25:00.", kVueTypographie), alerte("This time of day is incoherent."));
  EXPECT_THAT(Verifie("We meet at 14:30 am.", kVueTypographie),
              alerte("This time of day is incoherent. Did you mean 2:30~am or 2:30~pm?"));
}

TEST(Typography, FollowsTheSettings) {
  const ReglageTemporaire reglages[] = {
      {Cle::Heures24, true},
      {Cle::TypeDeGuillemets1erNiv, OrdreGuillemets::SimplesPuisDoubles},
      {Cle::TiretSeparateur, TypeTiret::DemiCadratin},
      {Cle::TiretSeparateurEsp, TypeEspace::Secable},
      {Cle::NombresDecimales, SeparateurDecimal::Virgule},
      {Cle::NombresTriades, SeparateurTriades::Espace},
      {Cle::NombresEspace, TypeEspace::Insecable},
      {Cle::EspaceApresPointFinal, TypeEspace::Double},
      {Cle::EspaceNPChiffreRomain, TypeEspace::AuChoix},
      {Cle::ApostrDevantDecennie, Exigence::Refuser},
      {Cle::EspaceAvantUnitesDeMesure, TypeEspace::Secable},
  };
  AttendsCorrections({
      {"We meet at 09:30 pm or at 14:30.", "We meet at 21:30 or at 14:30."},
      {"He said \"no\"—again. We left.", "He said ‘no’ – again.  We left."},
      {"It is 12,345.75 or 2.75.", "It is 12~345,75 or 2,75."},
      {"Henry IV grew up in the '90s.", "Henry IV grew up in the 90s."},
      {"The rope is 12mm thick.", "The rope is 12 mm thick."},
  });
}

}  // namespace
}  // namespace parlix
