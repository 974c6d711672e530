/*
 * Checks how a text is cut into dictionary words and how single words are looked up. The
 * segmentation tests flatten each result into one string through Decoupe, so that a wrong boundary
 * and a missing reading both show up in a plain comparison. The lookup tests call the dictionary
 * functions directly, and their expectations rest on the words of the compiled dictionary.
 */
#include "sentence/segmentation.h"

#include <gmock/gmock.h>

#include "sentence/lookup.h"

namespace parlix {
namespace {

// A word without a reading is followed by "?".
std::string Decoupe(Vue texte, const ContexteSegmentation& contexte = {}) {
  std::string mots;
  for (const SegmentMot& segment : SegmenteIntervalleEnMots(texte, contexte).segments) {
    // Offsets count from the start of the whole text, and spaces belong to no segment: " the
    // xyzzq cat " gives "the|xyzzq?|cat".
    mots += (mots.empty() ? "" : "|") + VersUtf8(texte.substr(segment.debut, segment.fin - segment.debut));
    if (segment.lectures.empty()) mots += "?";
  }
  return mots;
}

TEST(Segmentation, CutsTextIntoTheFewestWords) {
  const std::pair<Vue, std::string> cas[] = {
      {u"", ""},
      {u"   ", ""},
      {u" the  xyzzq cat ", "the|xyzzq?|cat"},
      {u"I'll say it’s Ann's, but don't.", "I|'ll|say|it|’s|Ann|'s|,|but|don't|."},
      {u"O'Xyzzq's at five o'clock", "O'Xyzzq?|'s|at|five|o'clock"},
      {u"the dogs' bowls", "the|dogs|'|bowls"},
      {u"He ran in order to win", "He|ran|in order to|win"},
      {u"\"In order to win\"", "\"|In order to|win|\""},
      {u"RUN IN ORDER TO WIN", "RUN|IN ORDER TO|WIN"},
      {u"a cat-shaped, more useful pan", "a|cat|-|shaped|,|more|useful|pan"},
      {u"From 1990-2000, 1,250.5 at 14:30", "From|1990-2000|,|1,250.5|at|14:30"},
      {u"Mr. Smith said no.", "Mr.|Smith|said|no|."},
      {u"Write to ann@example.com.", "Write|to|ann@example.com|."},
  };
  for (const auto& [texte, mots] : cas) EXPECT_EQ(Decoupe(texte), mots);
}

TEST(Segmentation, SetsAsidePhrasesWithOtherCapitals) {
  const Segmentation segmentation = SegmenteIntervalleEnMots(u"to new york");
  EXPECT_EQ(segmentation.segments.size(), 3);
  // The 3 is the offset in the text where "new york" starts, not a segment index, since the three
  // segments are numbered 0 to 2. The phrase ends at 3 + 8 = 11.
  const FormeDico& ecartee = segmentation.lecturesEcartees.at(3).at(0);
  EXPECT_EQ(ecartee->DonneForme(), u"New York");
  EXPECT_EQ(ecartee->DonneFin(), 11);

  // The same capitals give five words in running text, but "In Order To" becomes one once the
  // context says title.
  EXPECT_EQ(Decoupe(u"Run In Order To Win"), "Run|In|Order|To|Win");
  EXPECT_EQ(Decoupe(u"Run In Order To Win", {.estTitre = true}), "Run|In Order To|Win");
}

TEST(Segmentation, AWordIsNoRomanNumeralAndTheLikeliestReadingLeads) {
  // The deduced return type is a value, so the readings are copied out before the temporary
  // segmentation is destroyed. A returned reference would dangle.
  const auto lectures = [](Vue mot) { return SegmenteIntervalleEnMots(mot).segments.at(0).lectures; };
  for (const FormeDico& lecture : lectures(u"mix")) EXPECT_FALSE(lecture->EstFormeSpeciale());
  EXPECT_EQ(lectures(u"XIV").at(0)->DonneCategorie(), Categorie::RomanNumCard);
  EXPECT_EQ(lectures(u"He").at(0)->DonneCategorie(), Categorie::PronPers);
}

TEST(Lookup, FiltersByCategoryInflectionAndCase) {
  EXPECT_TRUE(EstMotDansDico(u"london"));
  EXPECT_FALSE(EstMotDansDicoCasseExacte(u"london"));
  EXPECT_FALSE(EstMotDansDico(u"1984"));
  EXPECT_TRUE(EstMotDansDico(u"geese", Categorie::Noun, Flexion::Pluriel));
  EXPECT_FALSE(EstMotDansDico(u"goose", Categorie::Noun, Flexion::Pluriel));
  // "geese" passes as a plural noun above, yet the same inflection finds nothing when the category
  // is Nulle.
  EXPECT_FALSE(EstMotDansDico(u"geese", Categorie::Nulle, Flexion::Pluriel));
  EXPECT_TRUE(EstMotDansDico(u"learnt", Categorie::Verb, Flexion::Passe));
  EXPECT_EQ(TrouveMotDansDico(u"left", Categorie::Verb)->DonneFormeCanonique(), u"leave");
  EXPECT_EQ(DonneFormeFlechieDuMot(u"Goes", Categorie::Verb, Flexion::ParticipePasse, true), u"gone");
  EXPECT_TRUE(EstNomSansPluriel(u"information"));
  EXPECT_FALSE(EstNomSansPluriel(u"cat"));
  EXPECT_TRUE(EstNomToujoursPluriel(u"sheep"));
  EXPECT_FALSE(EstNomToujoursPluriel(u"cats"));
}

TEST(Lookup, RaisesButNeverLowersAnInitial) {
  const std::tuple<Vue, bool, Vue> cas[] = {{u"canadians", true, u"Canadians"},
                                            {u"table", true, u"table"},
                                            {u"Quickly", false, u"Quickly"},
                                            {u"xyzzq", false, u"xyzzq"}};
  for (const auto& [avant, connu, apres] : cas) {
    // The call edits its argument in place, so each case works on its own string. "table" returns
    // true unchanged: the result does not tell whether a letter was raised.
    ChaineN mot = avant;
    EXPECT_EQ(CorrigeCasseSelonDico(mot, Categorie::Nulle), connu);
    EXPECT_EQ(VersUtf8(mot), VersUtf8(apres));
  }
}

}  // namespace
}  // namespace parlix
