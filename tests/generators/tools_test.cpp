// The measures and the model files that the generators rest on.
#include <gtest/gtest.h>

#include "generators/spelling/listed_rare_words.h"
#include "generators/spelling/phonetic_key.h"
#include "generators/statistics/classifier.h"
#include "generators/statistics/generators.h"
#include "platform/core/data_files.h"
#include "platform/core/text/spelling_differences.h"
#include "platform/tools/exceptions.h"
#include "sentence/predicates/queries.h"
#include "support/annotated_sentence.h"

namespace parlix {
namespace {

// "0" is Metaphone's sign for the "th" sound, hence 0M for "thumb". A word with a single reading
// repeats it as its second key, as "laugh" does with LF, and the empty word yields two empty keys.
TEST(PhoneticKey, SpellsSounds) {
  const std::array<const char*, 3> cas[] = {
      {"knight", "NT", "NT"},   {"laugh", "LF", "LF"},       {"smith", "SM0", "XMT"},
      {"school", "SKL", "SKL"}, {"nation", "NXN", "NXN"},    {"accident", "AKSTNT", "AKSTNT"},
      {"thumb", "0M", "TM"},    {"tortilla", "TRTL", "TRT"}, {"", "", ""}};
  for (const auto& [mot, primaire, secondaire] : cas)
    EXPECT_EQ(DoubleMetaphone(mot), (std::array<std::string, 2>{primaire, secondaire}));
  EXPECT_EQ(DistancePhonetique(u"fone", u"Phone"), 0);
  EXPECT_EQ(DistancePhonetique(u"acept", u"accept"), 0);
  // Two swapped letters at the very start of the strings count as two edits; the same swap after a
  // shared letter counts as one.
  EXPECT_EQ(DistanceEdition("ab", "ba"), 2);
  EXPECT_EQ(DistanceEdition("xab", "xba"), 1);
}

TEST(SpellingDifferences, NameEachKind) {
  using enum EcartGraphie;
  // The correct form comes first, and the differences are named from the side of the written one:
  // "Email" for "e-mail" lacks a hyphen and has a capital too many. One pair can thus earn several
  // kinds, yet "recieve" for "Receive" counts as wrong letters alone, its lower-case start adding
  // nothing.
  const std::tuple<Vue, Vue, EcartsGraphie> cas[] = {
      {u"Receive", u"recieve", Lettres},     {u"e-mail", u"Email", {TraitDUnionManquant, MajusculeSuperflue}},
      {u"a lot", u"alot", EspaceManquante},  {u"café", u"cafe", DiacritiqueManquant},
      {u"café", u"cafè", DiacritiqueFautif}, {u"fœtus", u"foetus", LigatureManquante}};
  for (const auto& [correcte, ecrite, ecarts] : cas)
    EXPECT_EQ(EvalueErreursDiacr(correcte, ecrite), ecarts) << VersUtf8(ecrite);
}

struct UnTrait : JeuDeTraits {
  // A name's position is the number of its template: the first value added fills template 0, under
  // which the test below writes its feature "listen".
  static constexpr Vue kNoms[] = {u"mot"};
  explicit UnTrait(Vue valeur) : JeuDeTraits(kNoms) { Ajoute(valeur); }
};

TEST(Classifier, ReadsItsWeightsAndRefusesADamagedModel) {
  FluxSortie image;
  // A model of one template and two classes, numbered 1 and -1, whose single feature pulls toward
  // "to" with a weight of 2.
  EcrisModeleGenEval(image, "to.dat", {{{u"to", 1}, {u"", -1}}, 1, {{0, u"listen", {2}}}});
  const ModeleGenEval modele(FluxEntree(image.Octets()), "to.dat", 1);
  // The value is lowercased before the lookup, so "Listen" finds "listen". Its score of 2 goes
  // through the logistic function: 1 / (1 + e^-2) is about 0.881, which leaves 0.119 to the empty
  // class and a gap of 0.762 between the two.
  EXPECT_NEAR(Verdict(modele, UnTrait(u"Listen")).DonneProbabiliteClasse(u"to"), 0.88, 0.01);
  EXPECT_NEAR(Verdict(modele, UnTrait(u"Listen")).Ecart(u""), 0.76, 0.01);
  // "hear" matches no feature, so the score stays 0 and the two classes share the probability
  // equally. A class that the model doesn't list, such as "at", gets 0 rather than an error.
  EXPECT_EQ(Verdict(modele, UnTrait(u"hear")).DonneProbabiliteClasse(u""), 0.5f);
  EXPECT_EQ(Verdict(modele, UnTrait(u"hear")).DonneProbabiliteClasse(u"at"), 0);

  // The number of templates and the name given to the reader must both agree with those written in
  // the image; a mismatch in either one is refused.
  EXPECT_THROW(ModeleGenEval(FluxEntree(image.Octets()), "to.dat", 2), exceptions::TableNonValide);
  EXPECT_THROW(ModeleGenEval(FluxEntree(image.Octets()), "at.dat", 1), exceptions::TableNonValide);
  // The two slots come before the feature's record, its text and its weight, each list after a byte of count, and the
  // empty slot is eight zero bytes. Full, the table would never end a probe.
  std::string plein(image.Octets());
  // Counted back from the end of the image: one weight, the six UTF-16 units of "listen" (12
  // bytes, 13 with their count) and one feature record. What remains ends just after the second
  // slot.
  const std::size_t finCases = plein.size() - (1 + sizeof(ModeleGenEval::PoidsDeClasse)) - (1 + 6 * sizeof(char16_t)) -
                               (1 + sizeof(ModeleGenEval::TraitHache));
  // The search begins at the last position where an eight-byte slot can start, so that zeros in
  // the lists after the slots can't be taken for the empty one. A single nonzero byte is enough to
  // make that slot look occupied.
  plein[plein.rfind(std::string(8, '\0'), finCases - 8)] = 1;
  EXPECT_THROW(ModeleGenEval(FluxEntree(plein), "to.dat", 1), exceptions::TableNonValide);
  // The cut runs from an empty image to one that lacks its last byte; the full length is left out
  // because it loads.
  for (std::size_t taille = 0; taille < image.Taille(); ++taille) {
    EXPECT_THROW(ModeleGenEval(FluxEntree(std::string_view(image.Octets()).substr(0, taille)), "to.dat", 1),
                 exceptions::TableNonValide);
  }
}

TEST(Classifier, RefusesMoreClassesThanAVerdictHolds) {
  for (const std::size_t nombre : {ProbabilitesParClasse::kNombreMax, ProbabilitesParClasse::kNombreMax + 1}) {
    DescriptionModele description = {{}, 1, {}};
    // Class i is named by its own number, so that looking up "3" must give back 3.
    for (std::size_t i = 0; i < nombre; ++i)
      description.classes.emplace_back(ChaineN::DepuisNombre(i), static_cast<int>(i));
    FluxSortie image;
    EcrisModeleGenEval(image, "to.dat", description);
    // Construction waits for the call, so that the exception is raised inside EXPECT_THROW and not
    // before it.
    const auto lis = [&] { return ModeleGenEval(FluxEntree(image.Octets()), "to.dat", 1); };
    if (nombre > ProbabilitesParClasse::kNombreMax) {
      EXPECT_THROW(lis(), exceptions::TableNonValide);
    } else {
      EXPECT_EQ(lis().DonneClasse(u"3"), 3);
    }
  }
}

struct TroisTraits : JeuDeTraits {
  static constexpr Vue kNoms[] = {u"a", u"b", u"c"};
  explicit TroisTraits(std::span<const ChaineN> valeurs) : JeuDeTraits(kNoms) {
    for (const ChaineN& valeur : valeurs) Ajoute(valeur);
  }
};

TEST(Features, KeepTheirValuesWhenTheirTextGrowsAndWhenTheSetMoves) {
  // Together far longer than the room that a set starts with.
  const std::vector<ChaineN> valeurs = {ChaineN(900, u'A'), ChaineN(u"Mot"), ChaineN(2000, u'b')};
  std::vector<TroisTraits> jeux;
  // Nothing is reserved, so the vector relocates the sets already built as it grows. Their
  // features must still read the right text afterwards.
  for (int i = 0; i < 5; ++i) jeux.emplace_back(valeurs);
  for (const TroisTraits& jeu : jeux) {
    ASSERT_EQ(jeu.DonneTraits().size(), valeurs.size());
    for (int gabarit = 0; gabarit < std::ssize(valeurs); ++gabarit) {
      const JeuDeTraits::Trait& trait = jeu.DonneTraits()[gabarit];
      EXPECT_EQ(trait.gabarit, gabarit);
      EXPECT_EQ(trait.valeur, EnMinuscules(valeurs[gabarit]));
      // The hash covers the template number as well as the lowercased text, so the same word in
      // two templates makes two distinct inputs to it.
      EXPECT_EQ(trait.hache, HacheTrait(gabarit, trait.valeur));
    }
  }
}

TEST(Features, OfAMissingPrepositionAreTheWordsTagsAndNgramsAroundTheGap) {
  const PhraseAnnotee p("We/PRP listen/VBP the/DT Radio/NN 2/CD +././");
  // "x" holds the place of the gap, and each n-gram includes it. Word n-grams run from two to five
  // items, with a single "<s>" before the sentence; tag n-grams stop at three. The number becomes
  // "<num>" in the n-grams but stays "2" in MP3.
  EXPECT_EQ(VersUtf8(TraitsPrepManquante(p["listen"], p["the"]).DonneChaineTraits()),
            "MM1:listen\tMM2:we\tMP1:the\tMP2:radio\tMP3:2\t"
            "NG:listen_x\tNG:x_the\tNG:we_listen_x\tNG:listen_x_the\tNG:x_the_radio\t"
            "NG:<s>_we_listen_x\tNG:we_listen_x_the\tNG:listen_x_the_radio\tNG:x_the_radio_<num>\t"
            "NG:<s>_we_listen_x_the\tNG:we_listen_x_the_radio\tNG:listen_x_the_radio_<num>\tNG:x_the_radio_<num>_.\t"
            "NGP:vbp_x\tNGP:x_dt\tNGP:prp_vbp_x\tNGP:x_dt_nn\t");
}

TEST(Features, OfASuperfluousPrepositionAreThoseOfItsChoiceButTheWrittenWord) {
  const std::pair<std::string_view, std::string_view> cas[] = {{"We/PRP listen/VBP to/TO the/DT radio/NN +././", "to"},
                                                               {"In/IN 1990/CD we/PRP left/VBD", "In"},
                                                               {"Where/WRB is/VBZ it/PRP from/IN", "from"}};
  for (const auto& [phrase, mot] : cas) {
    const PhraseAnnotee p(phrase);
    const NoeudEN* prep = p[mot];
    const TraitsPrep choix(EnMinuscules(DepuisUtf8(mot)), Precedent(prep), Suivant(prep));
    // Removing the written word from the features of the choice must give the same text and hashes
    // as building them from the neighbours alone. The sentences put the preposition in the middle,
    // at the start and at the end, where a neighbour is lacking on one side.
    const TraitsPrep derives = TraitsPrep::SansGraphie(choix);
    const TraitsPrep directs(Precedent(prep), Suivant(prep));
    EXPECT_EQ(derives.DonneChaineTraits(), directs.DonneChaineTraits()) << phrase;
    ASSERT_EQ(derives.DonneTraits().size(), directs.DonneTraits().size()) << phrase;
    for (std::size_t i = 0; i < directs.DonneTraits().size(); ++i)
      EXPECT_EQ(derives.DonneTraits()[i].hache, directs.DonneTraits()[i].hache) << phrase;
  }
}

// The written article is a feature wherever an article may stand, its absence too: the model learns from it how often
// each context lacks an article that it needs.
TEST(Features, OfAnArticleNameTheWrittenArticleEvenWhenThereIsNone) {
  const PhraseAnnotee p(
      "We/PRP/B-NP live/VBP/B-VP in/IN/B-PP a/DT/B-NP small/JJ/I-NP town/NN/I-NP with/IN/B-PP/6:prep "
      "orange/JJ/B-NP juice/NN/I-NP bars/NNS/I-NP/7:pobj");
  const std::tuple<std::string_view, std::string_view, std::string_view> cas[] = {
      {"a", "town", "GO:a\tPMS:small\tMM1:in\t"},
      {"orange", "bars", "GO:\tPMS:orange\tMM1:with\t"},
  };
  for (const auto& [place, nom, debut] : cas) {
    const std::string traits = VersUtf8(TraitsArticle(p[place], p[nom]).DonneChaineTraits());
    EXPECT_TRUE(traits.starts_with(debut)) << traits;
    // Searching from position 1 passes over the leading GO, which has no tab before it, and so
    // catches a second one.
    EXPECT_EQ(traits.find("\tGO:", 1), std::string::npos) << traits;
  }
  // The compound joins "bars" to the noun before it and leaves out the adjective "orange"; PNC
  // adds the preposition that governs it.
  const std::string compose = VersUtf8(TraitsArticle(p["orange"], p["bars"]).DonneChaineTraits());
  EXPECT_NE(compose.find("\tNC:juice_bars\t"), std::string::npos) << compose;
  EXPECT_NE(compose.find("\tPNC:with+juice_bars\t"), std::string::npos) << compose;
  EXPECT_NE(compose.find("\tTS:0\t"), std::string::npos) << compose;
}

TEST(Classifier, IsReadOnceUntilUnloadedAndNeverFromAMissingFile) {
  const auto prete = [] { return PreteClassifieur(kNomDonneesGenEvalArticlesAnglais, TraitsArticle::kNbGabarits); };
  const ClassifieurGenEval premier = prete();
  ASSERT_TRUE(premier);
  EXPECT_EQ(prete(), premier);
  DechargeClassifieurs();
  const ClassifieurGenEval second = prete();
  ASSERT_TRUE(second);
  // The first handle is still held here, so its model stays alive after the unloading: the new one
  // can't reuse its address, and both can be compared on the next line.
  EXPECT_NE(second, premier);
  EXPECT_EQ(second->DonneClasse(u"the"), premier->DonneClasse(u"the"));
  // A file that can't be found gives an empty handle, not an exception.
  EXPECT_FALSE(PreteClassifieur("Absent.EN.dat", TraitsArticle::kNbGabarits));
  DechargeClassifieurs();
}

// Whatever its case, an article is the class that the classifier knows it as; an article at the end has no noun.
TEST(ArticleGenerator, ReadsTheWrittenArticleAsItsClass) {
  const PhraseAnnotee p("An/DT apple/NN and/CC THE/DT pear/NN and/CC A/DT plum/NN and/CC an/DT");
  // "An" shares the class of "a". The last "an", at 9, still has its class although it opens no
  // place below, and "apple", at 1, is no article and gets kAucunMot.
  const std::pair<int, Vue> articles[] = {{0, u"a"}, {3, u"the"}, {6, u"a"}, {9, u"a"}, {1, kAucunMot}};
  for (const auto& [indice, classe] : articles)
    EXPECT_EQ(GenEvalArticle::DonneClasseEcrite(p[indice]), classe) << indice;
  std::vector<std::string> places;
  for (const auto& place : GenEvalArticle::DonnePlaces(p.hypothese()))
    places.push_back(VersUtf8(place.noeud->DonneMot()));
  EXPECT_EQ(places, (std::vector<std::string>{"An", "THE", "A"}));
}

// The slips of a hand, which earn a listed rare word's respelling its smaller margin.
TEST(Spelling, TellsTheSlipsOfAHand) {
  struct Cas {
    Vue mot, graphie;
    bool faute;
  };
  // The slips shown are a neighbouring key ("g" for "h"), two letters swapped, one left out and
  // one added. "lond" fails because "f" lies between "d" and "g", and "tqe" because "q" is far
  // from "h".
  constexpr Cas kCas[] = {{u"tge", u"the", true},        {u"fucntion", u"function", true},
                          {u"wich", u"which", true},     {u"enew", u"new", true},
                          {u"untill", u"until", true},   {u"Tge", u"The", true},
                          {u"lond", u"long", false},     {u"aspected", u"expected", false},
                          {u"cursus", u"curses", false}, {u"tqe", u"the", false},
                          {u"tye", u"the", true}};  // "y" is above "h"
  for (const Cas& cas : kCas) EXPECT_EQ(EstFauteDeFrappe(cas.mot, cas.graphie), cas.faute) << VersUtf8(cas.mot);
}

// The rarer the band of a listed word, the more a respelling must gain; a slip of the hand gains it alike in any band.
TEST(Spelling, AsksMoreOfARespellingTheRarerTheListedWord) {
  EXPECT_LT(DonneCoutDUnMotRareListe(u"tartines", u"tardiness", 70),
            DonneCoutDUnMotRareListe(u"tartines", u"tardiness", 80));
  EXPECT_LT(DonneCoutDUnMotRareListe(u"tartines", u"tardiness", 80),
            DonneCoutDUnMotRareListe(u"tartines", u"tardiness", 95));
  EXPECT_EQ(DonneCoutDUnMotRareListe(u"untill", u"until", 95), DonneCoutDUnMotRareListe(u"untill", u"until", 70));
  // Even in the rarest band tried, a slip costs less than another kind of change does in the most
  // common one.
  EXPECT_LT(DonneCoutDUnMotRareListe(u"untill", u"until", 95), DonneCoutDUnMotRareListe(u"lond", u"long", 70));
}

}  // namespace
}  // namespace parlix
