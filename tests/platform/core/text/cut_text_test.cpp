#include "platform/core/text/cut_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

namespace parlix {
namespace {

std::string Phrases(Vue texte) {
  const TexteDecoupay decoupe(texte);
  std::string phrases;
  for (int i = 0; i < decoupe.DonneNbCellules(); ++i) {
    phrases += (i ? "|" : "") + VersUtf8(decoupe.DonneCellule(i)->DonneTexteOrigAnalyse());
  }
  return phrases;
}

// Each sign that has a level, with that level, its direction, and where its partner is.
std::string Signes(Vue texte) {
  const TexteDecoupay decoupe(texte);
  std::string signes;
  for (int rang = 0; rang < decoupe.DonneNbCellules(); ++rang) {
    const CellulePhrase& cellule = *decoupe.DonneCellule(rang);
    for (int i = 0; i < cellule.DonneNbJetons(); ++i) {
      if (cellule.DonneNiveauIntron(i) == 0) continue;
      signes += (signes.empty() ? "" : " ") + VersUtf8(cellule.DonneTexteDesJetons(i, i)) +
                std::to_string(cellule.DonneNiveauIntron(i)) + "o-c"[static_cast<int>(cellule.DonneTypeOuverture(i))] +
                "!=<>"[static_cast<int>(cellule.DonneTypeJumeau(i))];
    }
  }
  return signes;
}

// Each cell with its paragraph, how it starts, and the level, direction and partner of each token that pairs.
std::string Cellules(const std::vector<ChaineN>& paragraphes, TexteDecoupay::Coupe coupe) {
  const TexteDecoupay decoupe(paragraphes, coupe);
  std::string cellules;
  for (int rang = 0; rang < decoupe.DonneNbCellules(); ++rang) {
    const CellulePhrase& cellule = *decoupe.DonneCellule(rang);
    cellules += std::to_string(cellule.DonneNoParagraphe()) + ":" +
                std::to_string(static_cast<int>(cellule.DonneTypeDebut())) + ":" +
                VersUtf8(cellule.DonneTexteTexteur(true)) + ":" +
                std::to_string(cellule.DonneSegment()->DonneIntervallesExclus().size());
    for (int i = 0; i < cellule.DonneNbJetons(); ++i) {
      cellules += " " + std::to_string(cellule.DonneNiveauIntron(i)) +
                  "o-c"[static_cast<int>(cellule.DonneTypeOuverture(i))] +
                  "!=<>"[static_cast<int>(cellule.DonneTypeJumeau(i))] + std::to_string(cellule.DonneNoJetonJumeau(i));
    }
    cellules += "|";
  }
  return cellules;
}

// The host hands each line over among its neighbours, and a thread keeps what it found in the paragraphs that it cut
// last. A paragraph met again, now before one that opens a quotation, now last, now cut whole, must come out as from
// a thread that never saw it.
TEST(CutText, CutsAParagraphAgainAsItCutItFirst) {
  const std::vector<ChaineN> lignes = {
      u"He said, \"Go.",    u"Now.\" They went, and `ls -l` helps.",
      u"“Why?” she asked.", u"",
      u"Dear Ann,",         u"how are you? It rained. we left.",
      u"He said, \"Go.",    u"\"Stop (really!) now.",
      u"You will need:",    u"flour and eggs; see www.example.com/a.b now.",
  };
  for (std::size_t debut = 0; debut < lignes.size(); ++debut) {
    for (std::size_t nombre = 1; nombre <= 4 && debut + nombre <= lignes.size(); ++nombre) {
      const std::vector<ChaineN> paragraphes(lignes.begin() + debut, lignes.begin() + debut + nombre);
      for (const auto coupe : {TexteDecoupay::Coupe::EnPhrases, TexteDecoupay::Coupe::UneCelluleParParagraphe}) {
        std::string nouvelles;
        std::thread([&] { nouvelles = Cellules(paragraphes, coupe); }).join();
        EXPECT_EQ(Cellules(paragraphes, coupe), nouvelles) << debut << " " << nombre;
      }
    }
  }
}

TEST(CutText, CutsSentencesAtTheBars) {
  for (const std::string attendu : {
           "It rained.|We left!|Did you?|yes.",
           "I went home.|it was late.",
           "I don't.|you do.",
           "Mr. and Mrs. Lee met Dr. J. K. Park of Acme Inc. on Jan. 5 at 9 a.m. in St. Louis.",
           "She moved to the U.S.|The U.S. Army followed, e.g. In Texas.",
           "Bring pens, paper, etc. and wait.|Bring ink, etc.|Teachers have none.",
           "See fig. 3 and vol. 2, pp. 4-5.|I ate a fig.|it was ripe.",
           "Pi is 3.14 or so.|Go to www.example.com/a.b?x=1 now.|Use the .NET kit.",
           "\"Stop!\" he said.|\"Why?\" she asked.|He said, \"Go.|Now.\"|They went.",
           "Wait... what is it . . . really?|Well...|That is all.",
           "A big (really! I mean it. truly) house stood there.|(It fell.|Nobody cared.)|So it goes.",
           "1. Wash it.|2.3. Dry it.",
           "He joined Yahoo! in May.[12]|Then he left.",
           "It rained;|we left (wet; cold) with salt &amp; pepper.",
           "So do I.|then we agree on plan B.|That is good.",
       }) {
    std::string texte = attendu;
    std::replace(texte.begin(), texte.end(), '|', ' ');
    EXPECT_EQ(Phrases(DepuisUtf8(texte)), attendu);
  }
  EXPECT_EQ(Phrases(u"We got home.The door was open in System.Out."), "We got home.|The door was open in System.Out.");
  // A forgotten space after a point glued to a word in small letters cuts only where that word starts sentences.
  for (const auto& [texte, attendu] : std::initializer_list<std::pair<Vue, std::string>>{
           {u"We got home.it was late.", "We got home.|it was late."},
           {u"We won!we cheered. Was it fair?i think so.", "We won!|we cheered.|Was it fair?|i think so."},
           {u"I was tired.i'm sorry.", "I was tired.|i'm sorry."},
           {u"Run node.js or notes.txt, then read e.g.the docs.", "Run node.js or notes.txt, then read e.g.the docs."},
           {u"Set pageX.it and $config.they now.", "Set pageX.it and $config.they now."},
           {u"We drove.there was snow.my car held.", "We drove.|there was snow.|my car held."},
       }) {
    EXPECT_EQ(Phrases(texte), attendu) << attendu;
  }
}

TEST(CutText, TellsWhetherASentenceMustTakeACapital) {
  using enum eDebutPhrase;
  const std::pair<Vue, eDebutPhrase> cas[] = {
      {u"It rained. we left.", ApresPoint},
      {u"Why? nobody knows.", ApresInterroOuExclam},
      {u"It rained; we left.", ApresPointVirgule},
      {u"Look here. www.example.com has it.", Incertain},
      {u"Dear Ann,\nhow are you?", Paragraphe},
      {u"You will need:\nflour and eggs.", Incertain},
      {u"This line of a message was wrapped by the program that\nsent it.", Suite},
  };
  for (const auto& [texte, type] : cas) {
    const TexteDecoupay decoupe(texte);
    ASSERT_EQ(decoupe.DonneNbCellules(), 2) << VersUtf8(texte);
    EXPECT_EQ(decoupe.DonneCellule(1)->DonneTypeDebut(), type) << VersUtf8(texte);
    EXPECT_EQ(decoupe.DonneCellule(0)->DonneSegment()->EstSuiviDeCoordonne(), type == Suite);
  }
}

// The items of one list may stand apart, across blank lines or a code block; a paragraph of running text ends the list.
TEST(CutText, GivesTheFirstWordsOfTheItemsAroundAnItem) {
  const StructureParagraphe kElement{eGenreParagraphe::ElementDeListe, eOuvertureParagraphe::CasseLibre};
  const StructureParagraphe kTexte{eGenreParagraphe::Texte, eOuvertureParagraphe::Phrase};
  const TexteDecoupay decoupe({u"Fixed the menu", u"", u"`make all`", u"", u"Added a flag", u"The end.", u"Fixed it"},
                              {kElement, {}, {}, {}, kElement, kTexte, kElement});
  EXPECT_EQ(decoupe.DonnePremierMotDElementDeListe(4, 0), u"Added");
  EXPECT_EQ(decoupe.DonnePremierMotDElementDeListe(4, -1), u"Fixed");
  EXPECT_EQ(decoupe.DonnePremierMotDElementDeListe(4, 1), u"");
  EXPECT_EQ(decoupe.DonnePremierMotDElementDeListe(6, -1), u"");
  EXPECT_EQ(decoupe.DonnePremierMotDElementDeListe(5, -1), u"");
}

// What the host says of a paragraph's structure decides its start over what its neighbour suggests: a list item, or a
// line after a code block, may open in lower case after a line that ends a sentence, and a paragraph that opens a
// sentence does so even after a long line left open. Of several sentences, only the last can be a label's end.
TEST(CutText, TakesTheStructureThatTheHostGives) {
  using enum eDebutPhrase;
  const ChaineN avantOuvert = u"This sentence of a message goes on for more than fifty characters, and";
  const ChaineN avantFini = u"The tool reads the whole file first.";
  struct Cas {
    const ChaineN& avant;
    StructureParagraphe structure;
    eDebutPhrase debut;
    bool pointFinal;
  };
  const Cas cas[] = {
      {avantOuvert, {}, Suite, true},
      {avantFini, {}, Paragraphe, true},
      {avantFini, {eGenreParagraphe::ElementDeListe, eOuvertureParagraphe::CasseLibre}, Incertain, false},
      {avantFini, {eGenreParagraphe::Texte, eOuvertureParagraphe::CasseLibre, true}, Incertain, false},
      {avantOuvert, {eGenreParagraphe::Texte, eOuvertureParagraphe::Phrase}, Paragraphe, true},
      {avantFini, {eGenreParagraphe::Titre, eOuvertureParagraphe::Phrase}, Paragraphe, false},
  };
  for (const Cas& c : cas) {
    const TexteDecoupay decoupe({c.avant, u"then it writes one line. it stops there"}, {{}, c.structure});
    ASSERT_EQ(decoupe.DonneNbCellules(), 3);
    const CellulePhrase& debut = *decoupe.DonneCellule(1);
    const CellulePhrase& fin = *decoupe.DonneCellule(2);
    EXPECT_EQ(debut.DonneTypeDebut(), c.debut) << VersUtf8(c.avant);
    EXPECT_EQ(fin.DonneTypeDebut(), ApresPoint);
    EXPECT_TRUE(debut.DemandePointFinal());
    EXPECT_EQ(fin.DemandePointFinal(), c.pointFinal);
    EXPECT_EQ(fin.EstTitre(), c.structure.genre == eGenreParagraphe::Titre);
  }
}

TEST(CutText, PairsSignsAndLeavesApostrophesAlone) {
  const std::pair<Vue, std::string> cas[] = {
      {u"He said \"I like 'a' (a lot)\".", "\"1o= '2o= '2c= (1-= )1-= \"1c="},
      {u"It's the '90s, the dogs' rock 'n' roll, a 12\" disc :)", ""},
      {u"She read 'the dogs' bowls' twice.", "'1o= '1c="},
      {u"One (two (three) four and “five", "(1-! (1-= )1-= “1o!"},
      {u"“My ‘real’ friends", "“1o! ‘2o= ’2c="},
      {u"“Go. Now.”", "“1o> ”1c<"},
      {u"“Go on.\n\n“And on.”", "“1o> “1o= ”1c="},
      {u"He said \" hello \" twice.", "\"1o= \"1c="},
  };
  for (const auto& [texte, signes] : cas) EXPECT_EQ(Signes(texte), signes) << VersUtf8(texte);
}

// Lower case anywhere counts, in another paragraph too, but not inside code, where a command keeps its own case.
TEST(CutText, TellsWhetherTheTextWritesAWordInLowerCase) {
  const TexteDecoupay texte(u"Run Tidy with `tidy --all` now.\nThen Tidy stops.\nIt was a TIDY room.\n");
  const std::pair<std::u16string_view, bool> cas[] = {
      {u"Tidy", false}, {u"tidy", false}, {u"Now", true}, {u"WAS", true}, {u"Room", true}, {u"Stop", false},
  };
  for (const auto& [mot, attendu] : cas) {
    EXPECT_EQ(texte.DonneCellule(0)->TexteEcritEnMinuscules(mot), attendu) << VersUtf8(mot);
  }
}

TEST(CutText, GivesPositionsBlanksAndNeighbours) {
  const TexteDecoupay texte(u"Zorp\n\n  Ask Zorp.  It is 5\u00A0km (or so) away. \n");
  ASSERT_EQ(texte.DonneNbCellules(), 3);
  const CellulePhrase &titre = *texte.DonneCellule(0), &derniere = *texte.DonneCellule(2);
  EXPECT_TRUE(titre.EstSeuleSurSaLigne());
  EXPECT_EQ(titre.FrequenceChaineDansNPsPotentiels(u"Zorp"), 1);
  EXPECT_EQ(titre.DonneCelluleSuivante()->DonneNbBlancsOrig(2), 2);

  EXPECT_EQ(derniere.DonneNoParagraphe(), 2);
  EXPECT_TRUE(derniere.EstEnFinDeParagr() && !derniere.EstEnDebutDeParagr());
  EXPECT_EQ(derniere.DonneSeparateur(), u'.');
  EXPECT_EQ(derniere.DebutJetonPourHote(1), 16);
  EXPECT_EQ(derniere.DonneTypeEspaceOrig(2), eTypeEspace::Insecable);
  EXPECT_TRUE(derniere.PosDansMemeSegment(0, 8));
  EXPECT_FALSE(derniere.PosDansMemeSegment(0, 5));
  bool dansJeton = false;
  EXPECT_EQ(derniere.DonneNoJetonSelonPosOrigAnalyse(4, dansJeton), 1);
  EXPECT_TRUE(dansJeton);
  EXPECT_EQ(derniere.DonneNoJetonSelonPosOrigAnalyse(1000), derniere.DonneNbJetons());
}

TEST(CutText, ExcludesWhatIsNotEnglishText) {
  const TexteDecoupay texte(ChaineN(u"Say 你好 مرحبا, run `ls -l` on a β-ray or a") + u'\0' + u"b café.");
  const CellulePhrase& cellule = *texte.DonneCellule(0);
  std::vector<ChaineN> exclus;
  for (const auto [premier, fin] : cellule.DonneSegment()->DonneIntervallesExclus()) {
    exclus.push_back(cellule.DonneTexteDesJetons(premier, fin - 1));
  }
  EXPECT_EQ(exclus, (std::vector<ChaineN>{u"你好 مرحبا", u"`ls -l`", u"β-ray", ChaineN(u"a\0b", 3)}));
}

// A name of code ends where the code does: the bracket that closes around it is the sentence's, and pairs, and so is
// the one that opens arguments that go on past a blank.
TEST(CutText, LeavesTheBracketAroundANameOfCodeToTheSentence) {
  struct Cas {
    const char16_t* texte;
    std::vector<ChaineN> exclus;
  };
  const Cas kCas[] = {
      {u"Use it (like `tail --follow`): now.", {u"`tail --follow`"}},
      {u"Pass a code (e.g. `BAD_REQUEST`), then stop.", {u"`BAD_REQUEST`"}},
      {u"Call it (see os.getcwd()) first.", {u"os.getcwd()"}},
      {u"Call os.getcwd() first.", {u"os.getcwd()"}},
      {u"Call f(g_h) first.", {u"f(g_h)"}},
      {u"Call errors.message(key, args) first.", {u"errors.message"}},
      {u"Import the [`getEntry()` function] first.", {u"`getEntry()`"}},
  };
  for (const Cas& cas : kCas) {
    const TexteDecoupay texte(cas.texte);
    const CellulePhrase& cellule = *texte.DonneCellule(0);
    std::vector<ChaineN> exclus;
    for (const auto [premier, fin] : cellule.DonneSegment()->DonneIntervallesExclus()) {
      exclus.push_back(cellule.DonneTexteDesJetons(premier, fin - 1));
    }
    EXPECT_EQ(exclus, cas.exclus) << VersUtf8(cas.texte);
  }
}

// Anything quadratic would take minutes here.
TEST(CutText, BoundsTheCellsOfHostileText) {
  for (const Vue motif : {u"word ", u"a", u"(", u"\"a ", u". ", u"1. ", u"'s' ", u"字", u"😀", u"\n\n\n\n\n\n\n\na"}) {
    ChaineN ligne;
    while (ligne.size() < 300'000) ligne += motif;
    const TexteDecoupay texte(ligne);
    std::size_t couverts = 0;
    for (int i = 0; i < texte.DonneNbCellules(); ++i) {
      const CellulePhrase& cellule = *texte.DonneCellule(i);
      ASSERT_LE(cellule.DonneNbJetons(), TexteDecoupay::kMaxJetonsParCellule);
      ASSERT_LE(Longueur(cellule.DonneTexteOrigAnalyse()), TexteDecoupay::kMaxLongueurCellule);
      couverts += cellule.DonneTexteTexteur(true).size();
    }
    EXPECT_EQ(couverts + texte.DonneNbParagraphes() - 1, ligne.size()) << VersUtf8(motif);
  }
}

}  // namespace
}  // namespace parlix
