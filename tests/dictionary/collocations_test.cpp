// The collocations, lexical fields and senses of the compiled dictionary.

#include <gmock/gmock.h>

#include "databuild/senses/word_senses.h"
#include "dictionary/collocation_data.h"
#include "dictionary/senses.h"
#include "sentence/lookup.h"

namespace parlix {
namespace {

using enum Categorie;

// Gives the dictionary number of a base form. The result of the search is used unchecked, so a
// word added to these tests has to be in the compiled dictionary under that category.
std::uint32_t No(Vue mot, Categorie categorie) {
  return ChercheMotDansDico(mot, categorie, Flexion::Base, false)->DonneNoMot();
}

// Misuses differ from good pairs in one thing: the verb, the relation, a similar adjective, the
// preposition or the participle. The passive subject counts as the object does, "Of" matches
// whatever its capital, and "rise" goes with "cost" as a present participle but not as a past one.
TEST(Collocations, AttestCommonPairsAndNotTheirMisuses) {
  const struct {
    Vue tete;
    Categorie categorieTete;
    Relation relation;
    Vue dependant;
    Categorie categorieDependant;
    bool attestee;
    Vue preposition = {};
    std::optional<bool> participePresent = {};
  } cas[] = {
      {u"make", Verb, Relation::dobj, u"decision", Noun, true},
      {u"make", Verb, Relation::nsubjpass, u"decision", Noun, true},
      {u"do", Verb, Relation::dobj, u"decision", Noun, false},
      {u"make", Verb, Relation::det, u"decision", Noun, false},
      {u"rain", Noun, Relation::amod, u"heavy", Adj, true},
      {u"danger", Noun, Relation::amod, u"imminent", Adj, true},
      {u"danger", Noun, Relation::amod, u"eminent", Adj, false},
      {u"rate", Noun, Relation::nn, u"interest", Noun, true},
      {u"likely", Adj, Relation::advmod, u"highly", Adv, true},
      {u"man", Noun, Relation::conj_noun, u"woman", Noun, true},
      {u"point", Noun, Relation::prep_noun, u"view", Noun, true, u"Of"},
      {u"point", Noun, Relation::prep_noun, u"view", Noun, false, u"at"},
      {u"cost", Noun, Relation::amod, u"rise", Verb, true, {}, true},
      {u"cost", Noun, Relation::amod, u"rise", Verb, false, {}, false},
  };
  for (const auto& c : cas) {
    const float score =
        DonneScoreCombi({c.categorieTete, c.categorieDependant, No(c.tete, c.categorieTete),
                         No(c.dependant, c.categorieDependant), c.relation, c.preposition, c.participePresent});
    // A score above zero is what attests a pair; its size is printed on failure but not tested, as
    // it depends on the data.
    EXPECT_EQ(score > 0, c.attestee) << VersUtf8(c.tete) << " " << VersUtf8(c.dependant) << " " << score;
  }
  // The largest number names no word, and the answer is a plain zero.
  EXPECT_EQ(DonneScoreCombi({Verb, Noun, 0, ~0u, Relation::dobj}), 0);
}

TEST(Collocations, LexicalFieldsHoldTellingWordsButNotTheWordItself) {
  // The field is given by a predefined word and the candidate is looked up as a noun, so both
  // sides are compared by dictionary number and not by spelling.
  const auto dansChamp = [](Mot champ, Vue mot) {
    return EstDansChampLexical(DonneNoMotPredefini(champ), ClasseCombi::Nom, No(mot, Noun));
  };
  EXPECT_TRUE(dansChamp(Mot::Tree, u"maple"));
  EXPECT_FALSE(dansChamp(Mot::Tree, u"coat"));
  EXPECT_FALSE(dansChamp(Mot::Tree, u"tree"));
  EXPECT_TRUE(dansChamp(Mot::Stationery, u"envelope"));
  EXPECT_FALSE(dansChamp(Mot::Prophet, u"business"));
}

TEST(Senses, ComeCommonestFirstWithAnExampleOfTheWordItself) {
  const std::vector<StructureSensAnglais> sens = DonneSensDuMot(No(u"bank", Noun));
  // This stops the test before sens[0] is read from a list that is too short.
  ASSERT_GT(sens.size(), 5);
  EXPECT_THAT(VersUtf8(sens[0].sensCourt), testing::HasSubstr("sloping land"));
  for (const StructureSensAnglais& un : sens)
    EXPECT_TRUE(un.exemple.empty() || un.exemple.Contient(u"bank")) << VersUtf8(un.exemple);
  // Senses are numbered from 0, so the size of the list is the first number past the end.
  EXPECT_FALSE(DonneStructureSensPourMot(No(u"bank", Noun), static_cast<int>(sens.size())));
  EXPECT_TRUE(PreteDonneesSensAnglais().DonneStructureSensAnglaise(0).libelle.empty());
}

TEST(Senses, GlossIsCutIntoDefinitionAndExamples) {
  databuild::Synset synset;
  // The quotation marks around "no" belong to the definition, which keeps them in curly form. The
  // quotations after a semicolon are examples and lose their marks, and the name after the dash is
  // dropped.
  synset.gloss = R"(to say "no" firmly; "he refused"; "she did too" - Anon )";
  const databuild::Gloss gloss = databuild::ParseGloss(synset);
  EXPECT_EQ(gloss.definition, "to say “no” firmly");
  EXPECT_THAT(gloss.examples, testing::ElementsAre("he refused", "she did too"));
}

}  // namespace
}  // namespace parlix
