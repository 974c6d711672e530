/*
 * Checks which kind the detector gives to a stretch of text, and that it gives none to
 * look-alikes. Both tests run their tables through GenreDe, which strips the braces marking the
 * expected stretch, runs the detector on the bare text and looks for a form with exactly those
 * ends. Braces therefore let an example carry context around the form, and an example without them
 * must be covered whole.
 */
#include "dictionary/special/detector.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/text/tokens.h"

namespace parlix {
namespace {

using enum GenreForme;

// The kind of the form that covers exactly what stands between the braces, or the whole text.
std::optional<GenreForme> GenreDe(Vue exemple) {
  ChaineN texte = exemple;
  const int debut = std::max(0, sdd::Position(exemple, u"{"));
  // Removing the opening brace shifts the closing one left by one, hence the subtraction. In "a
  // {.5}" the braces stand at 2 and 5, so the form must run from 2 to 4 in "a .5". This holds only
  // if braces come in pairs.
  const int fin = Contient(exemple, u'}') ? sdd::Position(exemple, u"}") - 1 : Longueur(exemple);
  texte.RemplaceTout(u"{", u"").RemplaceTout(u"}", u"");
  const DetecteurFormesSpecialesEN detecteur(texte, DonneFrontieresJetons(texte));
  for (const FormeSpeciale& forme : detecteur.DonneListeFormes()) {
    if (forme.debut == debut && forme.Fin() == fin) return forme.genre;
  }
  // Also reached when forms were found but with other ends, so an empty result does not mean that
  // the detector found nothing.
  return std::nullopt;
}

// Close shapes sit under different kinds: "1990s" is a cardinal but "1995s" an identifier, and
// "25:00" is a time but "50:50" a number. Spaces join the groups of "1 234 567", yet "2019 300"
// must stop after 2019.
TEST(SpecialForms, GivesEachShapeItsKind) {
  const std::pair<GenreForme, std::vector<Vue>> cas[] = {
      {Cardinal,
       {u"0", u"05", u"1990s", u"00s", u"1,234", u"1 234 567", u"-1,234.56", u"{1,234.5}, and", u"(it is {3.5}.)",
        u"12,5", u"a {.5}", u"x {-3.5}", u"{- 5} °C", u"3.141 592 65", u"{22} St. Ann", u"in {2019} 300 came", u"±5"}},
      {Ordinal, {u"1st", u"22nd", u"111th", u"5Th", u"1,001st", u"21 st", u"{5th}-grade"}},
      {RomainCardinal, {u"XIV", u"mcmxcix"}},
      {RomainOrdinal, {u"XIVth", u"XXIst", u"IIIrd"}},
      {Fraction, {u"1/2", u"24/7", u"½"}},
      {Intervalle, {u"10-20", u"1990–2000", u"1914-18", u"500-1000", u"1,000-2,000", u"{5-10}%"}},
      {Numero, {u"1.2.3", u"192.168.0.1", u"007", u"3-2", u"50:50", u"Luke {15:11}"}},
      {Date, {u"2024-03-15", u"3/15/24", u"15.03.2024"}},
      {Heure,
       {u"14:30", u"25:00", u"14:30 pm", u"10:30am", u"9.15 a.m.", u"5 PM", u"14h30", u"11:30:45", u"At {9:05}."}},
      {Telephone, {u"(514) 555-0123", u"1-800-555-0199", u"555-0123", u"+44 20 7946 0958", u"1-800-FLOWERS"}},
      {CodePostal, {u"H2X 1Y4", u"SW1A 1AA", u"12345-6789"}},
      {GenreForme::Position, {u"45°30′12″", u"{45°}N", u"5'11\""}},
      {Courriel, {u"di@example.org", u"to {a.b+c@mail.example.co.uk}."}},
      {Url, {u"({https://example.org/a_(b)?c=1}).", u"{www.example.xyz}, then", u"example.com/a"}},
      {Chemin, {u"C:\\Users\\me", u"in {/usr/bin}."}},
      {Hashtag, {u"#news2"}},
      {Enumerateur, {u"{1.} Wash", u"{b)} dry", u"{2.3.} Method", u"either {(a)} this", u"{1.}Wash"}},
      {Initiale, {u"{J.} Smith"}},
      {Sigle, {u"{U.S.A.} and", u"{e.g.},"}},
      {Identificateur, {u"A4", u"B-52", u"ver2.0", u"10km", u"21th", u"1995s", u"{3D}-printed", u"an {A4}?", u"@ann"}},
      {Ponctuation, {u"?!", u"..", u". . .", u"{?!}..."}},
      {Somme, {u"5.-"}},
      {Symbole, {u"§", u"____", u"fun {:-)}", u"👍🏽"}},
  };
  for (const auto& [genre, exemples] : cas) {
    for (const Vue exemple : exemples) EXPECT_EQ(GenreDe(exemple), genre) << VersUtf8(exemple);
  }
}

// Many of these are one step from an accepted shape: "x {-3.5}" is a cardinal, but the sign glued
// to the letter in "x{-3}" or following a figure in "5 {-3}" rules that out.
TEST(SpecialForms, LeavesOrdinaryTextAlone) {
  for (const Vue exemple : {u"",          u"I",          u"...",
                            u",",         u"T-shirt",    u"3-D",
                            u"re:x",      u"end.Next",   u"why?Because",
                            u"1999.The",  u"IIst",       u"IIIRD",
                            u"5 {-3}",    u"x{-3}",      u"total {- 5} people",
                            u"a{.5}",     u".2015",      u"{1,234}x",
                            u"{1-2}-3",   u"{mid-80}'s", u"twenty {(20)} days",
                            u"{5 am}ong", u"…",          u"so{…}"}) {
    EXPECT_EQ(GenreDe(exemple), std::nullopt) << VersUtf8(exemple);
  }
}

}  // namespace
}  // namespace parlix
