// Readings and correction candidates: spans, positions across corrections, scores and the chain of corrections.
#include "sentence/reading.h"

#include <gtest/gtest.h>

#include "dictionary/form.h"
#include "support/annotated_sentence.h"

namespace parlix {
namespace {

using enum DrapeauCandidat;

// Makes a candidate straight from character positions, without nodes. "fin" is the position after
// the last character replaced, so 4 to 7 covers "cat" in "the cat sat". Equal bounds insert, and
// an empty replacement deletes.
CorrectionCandidate Correction(int debut, int fin, Vue remplacement, GenreGenerateur genre = GenreGenerateur::Regles) {
  CorrectionCandidate correction;
  correction.debut = debut;
  correction.fin = fin;
  correction.remplacement = remplacement;
  correction.genre = genre;
  return correction;
}

// Makes the candidate from nodes, so its constructor works out the bounds and the blanks, and
// returns the text of the reading derived from it.
std::string Applique(const PhraseAnnotee& phrase, const NoeudEN* de, const NoeudEN* a, Vue remplacement,
                     bool insertion = false, DrapeauCandidat cote = Aucun) {
  const CorrectionCandidate correction(de, a, remplacement, {}, GenreGenerateur::Morpho, 0, {}, insertion, cote);
  return VersUtf8(CreeHypotheseDerivee(&phrase.hypothese(), correction)->DonneTexte());
}

// Cuts the reading before listing its words, hence the non-const parameter. The nodes stay in the
// reading, and the tests below go on to look at them.
std::vector<std::string> Mots(Hypothese& lecture) {
  lecture.DecoupeEnNoeuds();
  std::vector<std::string> mots;
  for (const NoeudEN* noeud : lecture.DonneNoeuds()) mots.push_back(VersUtf8(noeud->DonneMot()));
  return mots;
}

TEST(Candidate, KeepsOneBlankBetweenWords) {
  // A "+" glues a word to the one before it, so the text is "Well, it’s very good".
  const PhraseAnnotee p("Well +, it +’s/VBZ very good");
  EXPECT_EQ(Applique(p, p["very"], p["very"], u""), "Well, it’s good");
  // Deleting the start of the sentence also takes the blank after it, so the text doesn't begin
  // with one.
  EXPECT_EQ(Applique(p, p["Well"], p[","], u""), "it’s very good");
  EXPECT_EQ(Applique(p, p[","], p[","], u"", false, BlancApres), "Well it’s very good");
  // "’s" is glued to "it" but "is" is a word of its own, so a blank has to be added in front of
  // it.
  EXPECT_EQ(Applique(p, p["’s"], p["’s"], u"is"), "Well, it is very good");
  EXPECT_EQ(Applique(p, p["good"], nullptr, u".", true), "Well, it’s very good.");
  // The same word goes into the same gap in two ways: with its blank in front, or with its blank
  // behind and the flag BlancApres. Both must leave single blanks around it.
  EXPECT_EQ(Applique(p, p["very"], p["very"], u" not", true), "Well, it’s not very good");
  EXPECT_EQ(Applique(p, p["very"], p["very"], u"not ", true, BlancApres), "Well, it’s not very good");
  // The straight apostrophe of the replacement takes the curved shape that the sentence uses.
  EXPECT_EQ(Applique(p, p["it"], p["’s"], u"they're"), "Well, they’re very good");
}

TEST(Candidate, GainsWeightOnUnknownWordsUnlessTypographic) {
  const PhraseAnnotee p("the xyzzq qzzyx cat");
  // The span holds two unknown words, which raise the weight from -1 to 3. The typographic
  // candidate over the same span stays at 0.
  EXPECT_EQ(CorrectionCandidate(p[0], p[3], u"a cat", {}, GenreGenerateur::Ortho, -1).poids, 3);
  EXPECT_EQ(CorrectionCandidate(p[0], p[3], u"", u"a cat", {}, GenreGenerateur::Typographie, false).poids, 0);
}

TEST(Reading, CarriesPositionsAcrossCorrections) {
  // The three derived texts are "the tiger sat", "the my cat sat" and "the sat".
  const Hypothese racine(nullptr, u"the cat sat");
  const Hypothese remplacee(&racine, Correction(4, 7, u"tiger"));
  const Hypothese inseree(&racine, Correction(4, 4, u"my "));
  const Hypothese supprimee(&racine, Correction(3, 7, u""));
  const struct {
    const Hypothese* lecture;
    int position;
    bool coteFin, echec;
    // In "the tiger sat", 10 is the start of "sat" and goes back to 10 - 2 = 8. Position 5 lies
    // inside "tiger": it goes to 4 as a start, to 7 as an end, or to -1 when "echec" is set. At
    // the edges the side matters: after the deletion, 3 is 3 as an end but 7 as a start, because
    // the removed text lay between the two.
    int attendue;
  } kCas[] = {{&remplacee, 10, false, true, 8}, {&remplacee, 5, false, false, 4}, {&remplacee, 5, true, false, 7},
              {&remplacee, 5, true, true, -1},  {&remplacee, 9, true, true, 7},   {&inseree, 4, false, true, -1},
              {&inseree, 7, true, true, -1},    {&inseree, 7, false, true, 4},    {&supprimee, 3, true, true, 3},
              {&supprimee, 3, false, true, 7}};
  for (const auto& cas : kCas) {
    EXPECT_EQ(cas.lecture->TransposePositionVersAncetre(cas.position, nullptr, cas.coteFin, cas.echec), cas.attendue)
        << VersUtf8(cas.lecture->DonneTexte()) << " at " << cas.position;
  }

  const Hypothese deuxFois(&remplacee, Correction(0, 3, u"a"));
  // Goes back one step only, to "the tiger sat": "the" is two characters longer than "a", so 8
  // becomes 10.
  EXPECT_EQ(deuxFois.TransposePositionVersAncetre(8, &remplacee, false, true), 10);
  CorrectionCandidate surSat = Correction(8, 11, u"sits");
  // The bounds are those of "sat" in the first text and are moved through both corrections.
  // "tiger" adds two characters and "a" takes two away, so they end up at 8 to 11 again.
  deuxFois.TransposeBornesDepuisOriginal(surSat);
  EXPECT_EQ(VersUtf8(Hypothese(&deuxFois, surSat).DonneTexte()), "a tiger sits");
}

// A penalty is a value and the key of its decision, and the worst of a list counts. The value 2
// costs 10 points, hence -30 - 10 = -40, and the empty list costs nothing.
TEST(Reading, CorrectionReplacesThePenaltyOfItsOwnDecision) {
  Hypothese racine(nullptr, u"in end");
  racine.DonneListePenalites(GenreGenerateur::Article) = {{1, 11}, {2, 22}};
  racine.DonneListePenalites(GenreGenerateur::PrepManquante) = {};
  racine.MetsScoreModeleLangue(-30);
  EXPECT_DOUBLE_EQ(racine.DonneScore(), -40);

  CorrectionCandidate article = Correction(3, 3, u"the ", GenreGenerateur::Article);
  article.poids = -3;
  // Has the key 22, so 0.5 takes the place of the 2 in the new reading. The worst is then 1, under
  // the key 11, which costs 5 points; the weight of -3 is added as well.
  article.penalite = {0.5, 22};
  Hypothese corrigee(&racine, article);
  corrigee.MetsScoreModeleLangue(-20);
  EXPECT_DOUBLE_EQ(corrigee.DonneScore(), -20 - 3 - 5);
}

// The search tests a candidate before it makes its reading: what it is told must be what the reading would score
// beside the model, whichever decision the correction changes, and with or without a place for any missing word.
TEST(Reading, TellsWhatADerivedReadingWouldAddBesideTheModel) {
  // The kind of correction selects the list of penalties, and the key of its penalty selects the
  // decision within it.
  struct Cas {
    GenreGenerateur genre;
    PenaliteStatistique penalite;
  };
  const Cas cas[] = {
      {GenreGenerateur::Article, {0.5, 22}},     // lowers the worst decision
      {GenreGenerateur::Article, {3, 11}},       // makes another one the worst
      {GenreGenerateur::Article, {9, 99}},       // of a decision not taken: nothing changes
      {GenreGenerateur::Prep, {4, 1}},           // the same key in the list of another kind
      {GenreGenerateur::PrepManquante, {6, 5}},  // takes the place kept for any missing word
      {GenreGenerateur::PrepSuperflue, {2, 7}},  // of a list without decisions
      {GenreGenerateur::Morpho, {}},             // of no statistical kind
  };
  for (const auto& [genre, penalite] : cas) {
    Hypothese racine(nullptr, u"in end");
    // The key 22 stands here twice, so the two computations must also agree on a repeated
    // decision.
    racine.DonneListePenalites(GenreGenerateur::Article) = {{1, 11}, {2, 22}, {2, 22}};
    racine.DonneListePenalites(GenreGenerateur::Prep) = {{1.5, 1}};
    racine.DonneListePenalites(GenreGenerateur::PrepManquante) = {{0.25, kCleJoker}, {0.75, 5}};
    racine.AjouteAuScoreBase(-1.25);
    racine.MetsScoreModeleLangue(-30);
    CorrectionCandidate correction = Correction(3, 3, u"the ", genre);
    correction.poids = -3;
    correction.penalite = penalite;
    // Asked of the parent alone, before the derived reading exists.
    const double dit = racine.DonneScoreHorsModeleDerivee(correction);
    Hypothese derivee(&racine, correction);
    // Compares the doubles exactly and not within a tolerance, so both computations must give the
    // same rounding.
    EXPECT_EQ(dit, derivee.DonneScoreHorsModele()) << static_cast<int>(genre) << " " << penalite.cle;
  }
}

// The chain lists the oldest correction first, with positions in the final text. "goes" was at 3
// to 7 in "he goes home", and "She" is one letter longer than "he", so it moves to 4 to 8.
TEST(Reading, ChainMovesEarlierCorrectionsAndHidesThoseUndone) {
  const Hypothese racine(nullptr, u"he go home");
  const Hypothese goes(&racine, Correction(3, 5, u"goes"));
  Hypothese she(&goes, Correction(0, 2, u"She"));
  // The nodes must exist before the chain is built, since each correction is tied to the node it
  // changed.
  she.DecoupeEnNoeuds();
  std::vector<CorrectionCandidate> chaine;
  she.AjouteCorrections(chaine);
  ASSERT_EQ(chaine.size(), 2u);
  EXPECT_EQ(std::pair(chaine[0].debut, chaine[0].fin), std::pair(4, 8));
  EXPECT_EQ(chaine[1].premierCorrige, she.DonneNoeud(0));
  EXPECT_FALSE(chaine[0].ADrapeau(NonSignale) || chaine[1].ADrapeau(NonSignale));

  // AjouteCorrections appends to the list, so it's emptied first; otherwise at(0) would still be
  // the old entry.
  chaine.clear();
  // Turns "goes" back into "go". The two corrections cancel out, so neither is to be reported. The
  // reading is a temporary, and only the flags of its entries are read afterwards, not their node
  // pointers.
  Hypothese(&goes, Correction(3, 7, u"go")).AjouteCorrections(chaine);
  EXPECT_TRUE(chaine.at(0).ADrapeau(NonSignale) && chaine.at(1).ADrapeau(NonSignale));
}

TEST(Cutting, MakesOneNodeAWord) {
  const struct {
    Vue texte;
    std::vector<std::string> mots;
  } kCas[] = {{u"the xyzzq cat", {"the", "xyzzq", "cat"}},
              {u"I'll ask O'Brien", {"I", "'ll", "ask", "O'Brien"}},
              {u"we are goin' home", {"we", "are", "goin'", "home"}},
              {u"  ", {}}};
  for (const auto& cas : kCas) {
    Hypothese lecture(nullptr, cas.texte);
    EXPECT_EQ(Mots(lecture), cas.mots);
  }

  Hypothese inconnu(nullptr, u"the xyzzq cat");
  inconnu.DecoupeEnNoeuds();
  // The bounds leave out the blanks, and the end is the position after the last letter: "xyzzq" is
  // 4 to 9.
  std::vector<std::pair<int, int>> bornes;
  for (const NoeudEN* noeud : inconnu.DonneNoeuds()) bornes.emplace_back(noeud->DonneDebut(), noeud->DonneFin());
  EXPECT_EQ(bornes, (std::vector<std::pair<int, int>>{{0, 3}, {4, 9}, {10, 13}}));

  Hypothese elision(nullptr, u"goin' home");
  elision.DecoupeEnNoeuds();
  // "goin'" has a single reading, that of the full form "going", although the node keeps the word
  // as written.
  ASSERT_EQ(elision.DonneNoeud(0)->DonneLectures().size(), 1u);
  EXPECT_EQ(VersUtf8(elision.DonneNoeud(0)->DonneLectures().front()->DonneForme()), "going");

  // A word that an elided one leans on keeps its readings: "tell" is no piece of a name such as "O'Brien".
  for (const Vue texte : {Vue(u"tell'em"), Vue(u"rock'n'roll"), Vue(u"beat’em")}) {
    Hypothese appui(nullptr, texte);
    appui.DecoupeEnNoeuds();
    // Makes sure that the text was cut, so that the first node is the word before the elided one
    // and not the whole text.
    ASSERT_GE(appui.DonneNoeuds().size(), 2u) << VersUtf8(texte);
    EXPECT_FALSE(appui.DonneNoeud(0)->DonneLectures().empty()) << VersUtf8(texte);
  }
}

// The tagger gets its text in a plain form: quotation marks become `` and '', capitals are lowered
// except the initial of the name "Paris", and "GOIN’" is written out as "going".
TEST(Cutting, GivesTheTaggerOnePlainTokenANode) {
  Hypothese lecture(nullptr, u"“THE CAT IS GOIN’ TO PARIS”");
  lecture.DecoupeEnNoeuds();
  EXPECT_EQ(VersUtf8(lecture.DonneTexteTagueur()), "`` the cat is going to Paris ''");

  Hypothese avecTab(nullptr, u"a\tb c");
  // This node spans the tab. A blank there would make two tokens of one node and shift the tags of
  // those after it, so the tab becomes an underscore.
  avecTab.AjouteNoeud(0, 3);
  avecTab.AjouteNoeud(4, 5);
  EXPECT_EQ(VersUtf8(avecTab.DonneTexteTagueur()), "a_b c");
}

TEST(Cutting, DerivedReadingKeepsExcludedTextAndMarksWhatChanged) {
  Hypothese racine(nullptr, u"see αβ γδ teh cat");
  racine.AjouteNoeud(0, 3);
  // The excluded node contains a blank, so cutting the text afresh would make two words of it. The
  // derived readings must carry it over whole.
  racine.AjouteNoeud(4, 9).MetsDrapeau(DrapeauNoeud::Exclu);
  racine.AjouteNoeud(10, 13);
  racine.AjouteNoeud(14, 17);

  // The correction swallows the start of the node after the excluded one.
  Hypothese derivee(&racine, Correction(9, 13, u" the", GenreGenerateur::Ortho));
  EXPECT_EQ(Mots(derivee), (std::vector<std::string>{"see", "αβ γδ", "the", "cat"}));
  EXPECT_TRUE(derivee.DonneNoeud(1)->EstExclu());
  // A word that the correction left alone is linked to its node in the parent reading.
  EXPECT_EQ(derivee.DonneNoeud(3)->DonneNoeudParent(), racine.DonneNoeud(3));

  // A word inserted before the excluded text moves it along.
  Hypothese inseree(&racine, Correction(4, 4, u"big "));
  EXPECT_EQ(Mots(inseree), (std::vector<std::string>{"see", "big", "αβ γδ", "teh", "cat"}));
  EXPECT_TRUE(inseree.DonneNoeud(2)->EstExclu());
  // "big " is four characters long, so the node moves from 4 to 8.
  EXPECT_EQ(inseree.DonneNoeud(2)->DonneDebut(), 8);

  // A second correction elsewhere must not lose the mark of the first: "the" still counts as
  // corrected by Ortho, two readings later, and "cat" as never corrected.
  Hypothese suivante(&derivee, Correction(0, 3, u"See"));
  suivante.DecoupeEnNoeuds();
  EXPECT_TRUE(suivante.DonneNoeud(2)->EstCorrigePar(GenreGenerateur::Ortho));
  EXPECT_FALSE(suivante.DonneNoeud(3)->EstCorrige());
}

// A name followed by a year in brackets is a reference, but a verb between them makes it a
// sentence. In "A Walk in the Rain" the count is 2, for "Walk" and "Rain": the capital of the
// first word doesn't count. Small "in" and "the" are allowed in a title, while a small "heavy"
// rules it out.
TEST(Reading, RecognisesReferencesAndTitleCase) {
  EXPECT_TRUE(PhraseAnnotee("Smith/NNP ( +2005/CD +) +.").hypothese().EstReferenceBibliographique());
  EXPECT_FALSE(PhraseAnnotee("Smith/NNP agrees/VBZ ( +2005/CD +) +.").hypothese().EstReferenceBibliographique());
  EXPECT_EQ(PhraseAnnotee("A/DT Walk/NN in/IN the/DT Rain/NN").hypothese().DonneNbMajusculesDeTitre(), 2);
  EXPECT_FALSE(PhraseAnnotee("A/DT Walk/NN in/IN heavy/JJ Rain/NN").hypothese().EstEnCasseDeTitre());
}

}  // namespace
}  // namespace parlix
