/*
 * Checks the conjugation of English verbs as single composed forms, as the XML of a whole page,
 * and as counts and a short summary. Conjugue looks a verb up and converts it into a generator,
 * and Page has that generator write its text as UTF-8. The last test stands apart and reads
 * options out of links.
 */
#include "dictionary/pages/conjugation.h"

#include <gmock/gmock.h>

#include "support/words.h"

namespace parlix {
namespace {

using enum ModeConjugaison;
using enum TempsConjugaison;
using testing::HasSubstr;
using testing::Not;

// verbe has to be one that TrouveMot finds as a verb, because the result is dereferenced at once.
// The converter and its interface are temporaries that end with the return, while the generator
// lives on for the caller.
std::unique_ptr<XMLGenerateurConjugaisonsImplEN> Conjugue(Vue verbe, bool condensay = true) {
  return XMLConvertisseurConjugaisonsEN(*TrouveMot(verbe, Categorie::Verb), InterfaceAnalexEN(),
                                        {{kOptionConjugaisonEstCondensay, condensay}})
      .ConvGenerateur();
}

std::string Page(Vue verbe, bool condensay = true) {
  return VersUtf8(Conjugue(verbe, condensay)->DonneHTMLConjugaisons());
}

// Toutes puts the forms of the different persons in one text, as in "am, are, is". An empty
// attendue means that the combination has no form, as for the future infinitive.
TEST(Conjugation, ComposesEachFormWithItsOwnSpaces) {
  const struct {
    Vue verbe;
    ModeConjugaison mode;
    TempsConjugaison temps;
    Aspect aspect;
    Personne personne;
    std::string attendue;  // "~" for a no-break space
  } cas[] = {
      {u"go", Indicatif, Present, Aspect::Simple, Personne::He, "goes"},
      {u"go", Indicatif, PresentParfait, Aspect::Simple, Personne::He, "has gone"},
      {u"go", Indicatif, PresentParfait, Aspect::Progressif, Personne::Toutes, "have/has~been going"},
      {u"go", Indicatif, Passe, Aspect::Progressif, Personne::You, "were going"},
      {u"go", Indicatif, FuturParfait, Aspect::Progressif, Personne::I, "will~have~been going"},
      {u"go", Subjonctif, PresentParfait, Aspect::Progressif, Personne::He, "have been going"},
      {u"go", Conditionnel, Parfait, Aspect::Simple, Personne::We, "would have gone"},
      {u"go", Imperatif, Present, Aspect::Progressif, Personne::We, "let’s~be~going!"},
      {u"go", Infinitif, Futur, Aspect::Simple, Personne::Aucune, ""},
      {u"be", Indicatif, Present, Aspect::Simple, Personne::Toutes, "am, are, is"},
      {u"be", Indicatif, Passe, Aspect::Simple, Personne::He, "was"},
      {u"be", Indicatif, Passe, Aspect::Simple, Personne::They, "were"},
      {u"be", Subjonctif, Passe, Aspect::Simple, Personne::I, "were"},
      {u"dream", Participe, Passe, Aspect::Simple, Personne::Aucune, "dreamed/dreamt"},
  };
  for (const auto& [verbe, mode, temps, aspect, personne, attendue] : cas) {
    // No-break spaces become ~ here, so that a wrong kind of space can be seen in the failure
    // message.
    EXPECT_EQ(
        VersUtf8(Conjugue(verbe)->ComposeFormeConjugaison(mode, temps, aspect, personne).Remplace(u'\u00A0', u'~')),
        attendue);
  }
}

TEST(Conjugation, WritesThePageToTheByte) {
  EXPECT_THAT(Page(u"walks"),
              HasSubstr("<listeauxiliaire><auxiliaire lang=\"en\" ident=\"simple\" actif=\"vrai\" "
                        "forme_condensee=\"1\"><type>Simple</type>\n"
                        "<mode ident=\"indicative\" type=\"Indicative\" guide=\"1207\"><temps ident=\"present\" "
                        "guide=\"1107\" idNum=\"0\"><type>Present</type>\n"
                        "<conjugaison pronom=\"\"><flexion>walk</flexion>\n</conjugaison>\n"
                        "<conjugaison pronom=\"\"><flexion><hl>walks</hl></flexion>\n</conjugaison>\n</temps>\n"));
  EXPECT_THAT(Page(u"walk"), HasSubstr("<temps ident=\"futureperfectprogressive\" guide=\"1112\" idNum=\"6\">"));
  const std::string complete = Page(u"walk", false);
  EXPECT_THAT(complete, HasSubstr("<temps ident=\"present\" guide=\"1007\" idNum=\"0\"><type>Present</type>\n"
                                  "<conjugaison pronom=\"to\"><flexion><hl>walk</hl></flexion>"));
  // The first mark and the last are the same one: the form is highlighted once in the whole page.
  // The check above has already shown that there is a mark at all.
  EXPECT_EQ(complete.find("<hl>"), complete.rfind("<hl>"));
  EXPECT_THAT(Page(u"must"), Not(HasSubstr("<listeauxiliaire>")));
}

TEST(Conjugation, CountsItsLinesAndSummarisesThem) {
  const InterfaceAnalexEN analex;
  EXPECT_EQ(analex.DonneNbFormesConjuguees(*TrouveMot(u"walk", Categorie::Verb)), 31);
  EXPECT_EQ(analex.DonneNbFormesConjuguees(*TrouveMot(u"be", Categorie::Verb)), 33);
  EXPECT_EQ(analex.DonneNbFormesConjuguees(*TrouveMot(u"walk", Categorie::Noun)), 0);

  const auto walk = Conjugue(u"walk");
  int nombre = 0;
  // The limit of 20 does not cut a form in two: the third one takes the text to 33 characters, is
  // kept whole, and the ellipsis follows.
  EXPECT_EQ(VersUtf8(walk->DonneApercuConjugaisons(20, &nombre)), "I walk, you walk, he/she/it walks…");
  EXPECT_EQ(nombre, 3);
  EXPECT_EQ(walk->DonneNbConjugaisons(), 158);
}

TEST(Conjugation, ReadsTheParametersOfItsOwnLinks) {
  OptionsConjugaison options;
  // A later value replaces an earlier one, so a ends as 0. The entries c, without a value, and d,
  // with two equals signs, are left out.
  InterfaceAnalexEN().LisParametresLienConjugaison(Joins({kLienCondensay, u"a=1&b=3&a=0&c&d=1=2"}), options);
  // Another kind of link adds nothing and leaves the options already read in place.
  InterfaceAnalexEN().LisParametresLienConjugaison(u"parlix://guides/2?e=1", options);
  EXPECT_EQ(options, (OptionsConjugaison{{u"a", 0}, {u"b", 3}}));
}

}  // namespace
}  // namespace parlix
