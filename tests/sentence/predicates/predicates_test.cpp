// The node's tests that read more than the node: numbers, dates, addresses, auxiliaries, quotations.
#include <gtest/gtest.h>

#include "sentence/labels.h"
#include "sentence/predicates/queries.h"
#include "sentence/predicates/units.h"
#include "sentence/word_split.h"
#include "support/annotated_sentence.h"

namespace parlix {
namespace {

// The value is read from the first word on. "three fourth" is a fraction, 3 / 4 = 0.75, and "and a
// half" adds 0.5. "and" doesn't always continue a number: "twenty and thirty" are two numbers, so
// the first stays 20, and before "then" it ends at 5.
TEST(Nombres, EnChiffres) {
  const std::pair<const char*, const char*> cas[] = {
      {"two/CD hundred/CD and/CC five/CD", "205"},
      {"two/CD million/CD", "2000000"},
      {"twenty/CD +-/: +first/JJ", "21st"},
      {"three/CD fourth/JJ", "0.75"},
      {"two/CD and/CC a/DT half/NN", "2.5"},
      {"twenty/CD and/CC thirty/CD", "20"},
      {"five/CD and/CC then/RB", "5"},
      {"cat/NN", ""},
  };
  for (const auto& [ligne, chiffres] : cas)
    EXPECT_EQ(VersUtf8(PhraseAnnotee(ligne)[0]->DonneNombreEnChiffres()), chiffres) << ligne;
}

// Each line with the last word of what starts at its first word; empty when nothing does.
void VerifieFins(bool (NoeudEN::*motif)(const NoeudEN*&) const,
                 std::initializer_list<std::pair<const char*, const char*>> cas) {
  // The method reports its last node through the reference "fin", which starts as null. Its result
  // must be true exactly when a last word is expected, and on failure "fin" must still read as
  // empty, so a partial match may not leave a node behind.
  for (const auto& [ligne, dernier] : cas) {
    const PhraseAnnotee phrase(ligne);
    const NoeudEN* fin = nullptr;
    EXPECT_EQ((phrase[0]->*motif)(fin), *dernier != '\0') << ligne;
    EXPECT_EQ(VersUtf8(MotDe(fin)), dernier) << ligne;
  }
}

// The date ends on its last real element: in "June 5, we" the comma and what follows stay outside.
// Days are checked for range even when written in words, so "thirty-first of July" is a date but
// "thirty-second" and "June 32" are not. A weekday alone doesn't make one.
TEST(Dates, VontJusquAuDernierElement) {
  VerifieFins(&NoeudEN::EstDebutDeDate, {{"Monday/NNP +,/, the/DT 5th/JJ of/IN June/NNP +,/, 2020/CD at/IN", "2020"},
                                         {"June/NNP 5/CD +,/, we/PRP", "5"},
                                         {"June/NNP of/IN 2020/CD", "2020"},
                                         {"thirty/CD +-/: +first/JJ of/IN July/NNP", "July"},
                                         {"thirty/CD +-/: +second/JJ of/IN July/NNP", ""},
                                         {"June/NNP 32/CD", ""},
                                         {"Monday/NNP +,/,", ""}});
}

// The long row runs through suite, city and state to the postal code. When "we" follows the comma,
// the address ends at "Street" and leaves the comma out. A number alone or a city followed by a
// verb starts no address.
TEST(Adresses, VontJusquAuDernierElement) {
  VerifieFins(&NoeudEN::TrouveElementAdresse,
              {{"12/CD Maple/NNP Street/NNP +,/, Suite/NNP 4/CD +,/, Boston/NNP +,/, Massachusetts/NNP 02108/CD is/VBZ",
                "02108"},
               {"12/CD Maple/NNP Street/NNP +,/, we/PRP", "Street"},
               {"Paris/NNP has/VBZ a/DT street/NN", ""},
               {"12/CD", ""}});
}

// Each row has one sentence where the test must hold for the word and a close one where it must
// not. "will" is a noun after "his", "'d" before "better" is no conditional, and "have it done"
// differs from the question "What have they done" by what stands between the verb and the
// participle.
TEST(GroupeVerbal, ReconnaitLesAuxiliaires) {
  const struct {
    bool (NoeudEN::*test)() const;
    const char* mot;
    const char* vraiDans;
    const char* fauxDans;
  } cas[] = {
      {&NoeudEN::EstAuxFutur, "will", "we/PRP/B-NP will/MD/B-VP soon/RB/I-VP go/VB/I-VP",
       "his/PRP$/B-NP will/NN/I-NP is/VBZ/B-VP"},
      {&NoeudEN::EstAuxConditionnel, "'d", "he/PRP/B-NP +'d/MD/B-VP go/VB/I-VP",
       "he/PRP/B-NP +'d/MD/B-VP better/RB/I-VP go/VB/I-VP"},
      {&NoeudEN::EstAuxiliaireParfait, "have", "What/WP/B-NP have/VBP/B-VP they/PRP/B-NP done/VBN/B-VP ?/.",
       "we/PRP/B-NP have/VBP/B-VP it/PRP/B-NP done/VBN/B-VP"},
      {&NoeudEN::EstEmployayCommeAuxiliaire, "is", "he/PRP/B-NP is/VBZ/B-VP going/VBG/I-VP",
       "he/PRP/B-NP is/VBZ/B-VP tall/JJ/B-ADJP"},
      {&NoeudEN::EstNegay, "go", "can't/MD really/RB go/VB", "can/MD really/RB go/VB"},
      {&NoeudEN::EstVerbeDansContexteSansAccord, "go", "we/PRP insist/VBP that/IN he/PRP go/VB",
       "we/PRP insist/VBP +,/, but/CC he/PRP go/VB"},
  };
  for (const auto& [test, mot, vraiDans, fauxDans] : cas) {
    // The sentence lives for this one comparison, so each check starts from a fresh one.
    EXPECT_TRUE(Est(PhraseAnnotee(vraiDans)[mot], test)) << vraiDans;
    EXPECT_FALSE(Est(PhraseAnnotee(fauxDans)[mot], test)) << fauxDans;
  }
}

// A verb after the quotation is tested with the closing mark, one before it with the opening mark.
// In "The word “cat” says little" the quoted word is only mentioned and "says" attributes nothing.
// In the last sentence "that" makes the quotation part of the clause, so "said" doesn't introduce
// it.
TEST(Citations, TrouventLeurVerbe) {
  const PhraseAnnotee apres("“/`` +Come/VB in/RP +,/, +”/'' she/PRP/7:nsubj said/VBD +./.");
  EXPECT_TRUE(apres["said"]->AttribueCitation(apres["”"]));
  const PhraseAnnotee mention("The/DT word/NN “/`` +cat/NN +”/'' says/VBZ little/JJ");
  EXPECT_FALSE(mention["says"]->AttribueCitation(mention["”"]));
  const PhraseAnnotee avant("She/PRP/2:nsubj said/VBD +,/, “/`` +Come/VB in/RP +./. +”/''");
  EXPECT_TRUE(avant["said"]->IntroduitCitation(avant["“"]));
  const PhraseAnnotee completive("She/PRP/2:nsubj said/VBD that/IN “/`` +it/PRP works/VBZ +./. +”/''");
  EXPECT_FALSE(completive["said"]->IntroduitCitation(completive["“"]));
}

TEST(Unites, UnSymboleVautSonNom) {
  const PhraseAnnotee phrase("km/NN kilometres/NNS miles/NNS %/NN percent/NN xyzzq plugh");
  EXPECT_TRUE(AMemeUniteDeMesure(phrase["kilometres"], phrase["km"]));
  EXPECT_TRUE(AMemeUniteDeMesure(phrase["%"], phrase["percent"]));
  EXPECT_FALSE(AMemeUniteDeMesure(phrase["km"], phrase["miles"]));
  // Neither word is a unit. Two words without a unit must not be taken for the same one just
  // because both lookups find nothing.
  EXPECT_FALSE(AMemeUniteDeMesure(phrase["xyzzq"], phrase["plugh"]));
}

// "harbor" is foreign to British spelling but not to American. After the proper noun "Pearl" it is
// part of a name and is left alone, although it is itself tagged as a common noun. "program" isn't
// foreign to British spelling either.
TEST(Varietes, UneGraphieEtrangereSaufDansUnNom) {
  EXPECT_TRUE(PhraseAnnotee("the/DT harbor/NN")["harbor"]->EstMotNonBritannique());
  EXPECT_FALSE(PhraseAnnotee("the/DT harbor/NN")["harbor"]->EstMotNonAmericain());
  EXPECT_FALSE(PhraseAnnotee("at/IN Pearl/NNP Harbor/NN")["Harbor"]->EstMotNonBritannique());
  EXPECT_FALSE(PhraseAnnotee("the/DT program/NN")["program"]->EstMotNonBritannique());
}

// Both halves must be words, but that isn't enough. "in" is accepted before "front" and refused
// before "correct", where it is a prefix, as "over" is before "think". A single letter is refused
// unless it is a word such as "a".
TEST(DecoupageEnDeuxMots, EcarteLesAffixesEtLesLettres) {
  const auto valide = [](ChaineN gauche, ChaineN droite) { return EstDecoupageEnDeuxMotsValide(gauche, droite); };
  EXPECT_TRUE(valide(u"a", u"lot"));
  EXPECT_TRUE(valide(u"in", u"front"));
  EXPECT_FALSE(valide(u"in", u"correct"));
  EXPECT_FALSE(valide(u"x", u"ray"));
  EXPECT_FALSE(valide(u"over", u"think"));
  EXPECT_FALSE(valide(u"big", u"xyzzq"));
}

TEST(Libelles, NommentLesSignes) {
  // An ellipsis written with blanks between its dots is still recognised. The quotation mark has a
  // plural name and so no article, and a sign without a name is shown itself after "a".
  EXPECT_EQ(DonneNomSignePonctuationAvecArticle(u". . ."), u"an ellipsis");
  EXPECT_EQ(DonneNomSignePonctuationAvecArticle(u"”"), u"quotation marks");
  EXPECT_EQ(DonneNomSignePonctuationAvecArticle(u"§"), u"a §");
  EXPECT_EQ(EntoureDeGuillemetsAnglais(u"“yes” or no"), u"“yes” or no”");
}

}  // namespace
}  // namespace parlix
