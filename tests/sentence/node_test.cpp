// A node's searches, casing, chosen reading, subject, determiner, other forms and descriptions.
#include "sentence/node.h"

#include <gtest/gtest.h>

#include "dictionary/form.h"
#include "sentence/word_forms.h"
#include "sentence/word_info.h"
#include "support/annotated_sentence.h"

namespace parlix {
namespace {

using enum SensRecherche;

// Gives an empty string for a null node, so an expected "" in the tables below means that the
// search must find nothing.
std::string Texte(const NoeudEN* noeud) { return noeud ? VersUtf8(noeud->DonneMot()) : ""; }

// One row for the searches that lead from a word to another: the sentence, the word to start from,
// and the word to be found, empty when there must be none.
struct CasDeLien {
  const char* phrase;
  const char* mot;
  const char* attendu;
};

// In these sentences "a/3:dep" hangs the word on the third one, counted from 1, whereas p[i]
// counts from 0. So a, b, d and f hang on c, which is p[2], and e hangs on d.
TEST(NodeSearch, RespectsCountsSidesAndEnds) {
  const PhraseAnnotee p("a/3:dep b/3:dep c d/3:dep e/4:dobj f/3:dobj");
  const auto tous = [](const NoeudEN*) { return true; };
  EXPECT_EQ(p[0]->ChercheNoeud(1, tous, DeuxCotes), p[1]);
  // A limit of 0 lets the search visit no node at all, even with a test that accepts everything.
  EXPECT_EQ(p[2]->ChercheNoeud(0, tous, DeuxCotes), nullptr);
  // f is five steps to the right of a, so a limit of 4 ends on e. The next line finds it without a
  // limit, and the capital in u"F" doesn't matter.
  EXPECT_EQ(p[0]->ChercheMot(4, u"F", Droite), nullptr);
  EXPECT_EQ(p[0]->ChercheMot(kSansLimite, u"F", Droite), p[5]);
  // The search between two nodes leaves out both ends, so neighbours have nothing between them.
  // From p[5] back to p[0] it starts on the caller's side and meets p[4] first. ChercheNoeudJusquA
  // does count the node it starts from.
  EXPECT_EQ(p[1]->ChercheNoeudEntre(p[2], tous), nullptr);
  EXPECT_EQ(p[5]->ChercheNoeudEntre(p[0], tous), p[4]);
  EXPECT_EQ(p[1]->ChercheNoeudJusquA(p[2], tous), p[1]);
  EXPECT_EQ(p[2]->ChercheFille(tous, Droite), p[3]);
  // Both e and f are dobj below c. f hangs on it directly, but e comes first in the sentence, and
  // the search among descendants returns e.
  EXPECT_EQ(p[2]->ChercheDescendantAvecRelation(Relation::dobj), p[4]);
  // b and d are both one step away from c; the tie goes to b, on the left.
  EXPECT_EQ(p[2]->ChercheFilleAvecRelationLaPlusProche(Relation::dep), p[1]);
  EXPECT_EQ(p[0]->ChercheSoeur(tous), p[1]);
  EXPECT_EQ(p[2]->DonneDernierDescendant(), p[5]);
  // a already hangs on c when b is offered as its head, and the call must throw.
  EXPECT_THROW(p.hypothese().NoeudModifiable(0).MetsMere(&p.hypothese().NoeudModifiable(1), Relation::dep),
               std::exception);
}

// Whatever the case, the accents and the shape of the apostrophe; a text equal to the word's first letters is not it.
TEST(WordLists, MatchTheWholeWord) {
  const PhraseAnnotee p("Résumé DON’T a cats");
  const struct {
    int noeud;
    std::initializer_list<const char16_t*> mots;
    bool attendu;
  } cas[] = {
      {0, {u"cv", u"resume"}, true}, {1, {u"do", u"don't"}, true}, {1, {u"don", u"dont"}, false},
      {2, {u"", u"an", u"A"}, true}, {3, {u"cat", u"c"}, false},   {3, {}, false},
  };
  for (const auto& [noeud, mots, attendu] : cas) {
    // The lists differ in length, so each is passed as a span over its elements. The empty list of
    // the last row matches no word.
    EXPECT_EQ(Est(p[noeud], std::span<const char16_t* const>(mots.begin(), mots.size())), attendu) << noeud;
  }
  // A null node matches no word, so the result of a search can be tested without checking it
  // first.
  EXPECT_FALSE(Est(nullptr, {u"a"}));
}

TEST(Casing, ClassifiesWordsAloneAndInTheirSentence) {
  using enum ClasseCasse;
  // Words judged without a sentence. A lone capital such as "A" counts as an initial, not as all
  // capitals. SansLettre also covers "dogs'" and "A.", which have letters but end in a sign, while
  // a hyphen or a blank inside a word is accepted.
  const std::pair<Vue, ClasseCasse> kMots[] = {
      {u"", SansLettre},      {u"well-known", Minuscules}, {u"A", Initiale},
      {u"NASA", Majuscules},  {u"Jean-Luc", Mixte},        {u"iPhone", Mixte},
      {u"dogs'", SansLettre}, {u"Ice cream", Initiale},    {u"A.", SansLettre}};
  for (const auto& [mot, classe] : kMots) EXPECT_EQ(DonneClasseCasseMot(mot), classe) << VersUtf8(mot);

  // The sentence can change the class. "I" alone would be Initiale, but among words in capitals it
  // takes the class of the sentence. "Come" counts as a sentence initial when a comma precedes the
  // opening quotation mark; without the comma, its capital is its own.
  EXPECT_EQ(PhraseAnnotee("SO I SEE")["I"]->DonneClasseCasse(), MajusculesPhrase);
  EXPECT_EQ(PhraseAnnotee("he said +, “ +Come")["Come"]->DonneClasseCasse(), InitialePhrase);
  EXPECT_EQ(PhraseAnnotee("he read “ +Come")["Come"]->DonneClasseCasse(), Initiale);
  // The apostrophe that opens the word is passed over, and the letters after it decide.
  EXPECT_EQ(PhraseAnnotee("so ’tis")[1]->DonneClasseCasse(), Minuscules);
}

// The tag picks among the readings of one form: "leaves" is "leaf" as NNS and "leave" as VBZ. For
// "before" the tag IN isn't enough: the relation "mark" to a verb makes it a conjunction, and a
// pobj hanging on it makes it a preposition. A word outside the dictionary takes its category from
// the tag and has an empty lemma.
TEST(ReadingSelection, FollowsTheTagAndTheTree) {
  const struct {
    const char* phrase;
    Categorie categ;
    const char* lemme;
  } kCas[] = {{"walk/NN", Categorie::Noun, "walk"},
              {"walk/VBP", Categorie::Verb, "walk"},
              {"saw/VBD", Categorie::Verb, "see"},
              {"leaves/NNS", Categorie::Noun, "leaf"},
              {"leaves/VBZ", Categorie::Verb, "leave"},
              {"tired/JJ", Categorie::Adj, "tired"},
              {"before/IN/2:mark leaving/VBG", Categorie::ConjSubord, "before"},
              {"before/IN noon/NN/1:pobj", Categorie::Prep, "before"},
              {"her/PRP$", Categorie::DeterPoss, "her"},
              {"xyzzq/JJ", Categorie::Adj, ""}};
  for (const auto& cas : kCas) {
    const PhraseAnnotee p(cas.phrase);
    EXPECT_EQ(p[0]->DonneCateg(), cas.categ) << cas.phrase;
    EXPECT_EQ(VersUtf8(p[0]->DonneLemme()), cas.lemme) << cas.phrase;
  }
}

// From "a" the end of the number is "one", but from "one" its start is "hundred": the article
// leads to the number without being its first word. The second "and" doesn't extend it, since
// "more" is no number, and a word outside a number is its own start.
TEST(NumbersInWords, AreMarkedFromFirstToLastWord) {
  const PhraseAnnotee p("a/DT hundred/CD and/CC twenty/CD +-/: +one/CD and/CC more/JJR");
  EXPECT_EQ(p["a"]->DonneFinNombreEnLettres(), p["one"]);
  EXPECT_EQ(p["one"]->DonneDebutNombreEnLettres(), p["hundred"]);
  EXPECT_EQ(p["more"]->DonneDebutNombreEnLettres(), p["more"]);
}

// The subject is not always the nsubj node. "these" is plural, so with the singular "kind" the
// subject becomes "cars", but with "kinds" it stays "kinds". "saw" takes the subject of "came",
// the verb it is joined to, and "What are the rules" agrees with "rules". An infinitive after
// "to", "go" after "Let him", a semicolon in between and a verb alone all give none.
TEST(Subject, IsFoundOrRefused) {
  const CasDeLien kCas[] = {
      {"He/PRP/3:nsubj has/VBZ/3:aux gone/VBN", "has", "He"},
      {"Some/DT/6:nsubj of/IN/1:prep the/DT/4:det students/NNS/2:pobj are/VBP/6:cop late/JJ", "are", "students"},
      {"these/DT/2:det kind/NN/5:nsubj of/IN/2:prep cars/NNS/3:pobj sell/VBP", "sell", "cars"},
      {"these/DT/2:det kinds/NNS/5:nsubj of/IN/2:prep cars/NNS/3:pobj sell/VBP", "sell", "kinds"},
      {"He/PRP/2:nsubj came/VBD and/CC/2:cc saw/VBD/2:conj", "saw", "He"},
      {"Eating/VBG/2:amod apples/NNS/4:nsubj is/VBZ/4:cop healthy/JJ", "is", "Eating"},
      {"There/EX/2:expl are/VBP cats/NNS/2:dobj", "are", "cats"},
      {"What/WP/4:nsubj are/VBP/4:cop the/DT/4:det rules/NNS +?/./4:punct", "are", "rules"},
      {"We/PRP/2:nsubj want/VBP to/TO/4:aux go/VB/2:xcomp", "go", ""},
      {"Let/VB him/PRP/3:nsubj go/VB/1:ccomp", "go", ""},
      {"cats/NNS/3:nsubj +;/:/3:punct sleep/VBP", "sleep", ""},
      {"sleeps/VBZ", "sleeps", ""},
  };
  // The sentence is a temporary that lasts to the end of the comparison. Texte copies the word
  // into a string, so no node is used after its sentence is gone.
  for (const auto& cas : kCas)
    EXPECT_EQ(Texte(PhraseAnnotee(cas.phrase)[cas.mot]->TrouveSujet()), cas.attendu) << cas.phrase;
}

// The third field is here the phrase label: B-NP opens a noun phrase and I-NP continues it. The
// search crosses "of" after "kind" or "hundreds", but not after "roof", whose "the" belongs to the
// roof alone. "we" counts although it has a phrase of its own, "much" doesn't because it bears on
// "bigger", and "a" is preferred to "ten" in "a ten-mile walk".
TEST(Determiner, IsFoundInsideTheNounPhraseOnly) {
  const CasDeLien kCas[] = {
      {"the/DT/B-NP big/JJ/I-NP red/JJ/I-NP car/NN/I-NP", "car", "the"},
      {"this/DT/B-NP kind/NN/I-NP of/IN/B-PP car/NN/B-NP", "car", "this"},
      {"the/DT/B-NP roof/NN/I-NP of/IN/B-PP cars/NNS/B-NP", "cars", ""},
      {"we/PRP/B-NP students/NNS/B-NP are/VBP/B-VP", "students", "we"},
      {"three/CD/B-NP old/JJ/I-NP car/NN/I-NP", "car", "three"},
      {"hundreds/NNS/B-NP of/IN/B-PP car/NN/B-NP", "car", "hundreds"},
      {"much/RB/B-NP bigger/JJR/I-NP cars/NNS/I-NP", "cars", ""},
      {"a/DT/B-NP ten/CD/I-NP +-/:/I-NP +mile/NN/I-NP walk/NN/I-NP", "walk", "a"},
  };
  for (const auto& cas : kCas) {
    EXPECT_EQ(Texte(PhraseAnnotee(cas.phrase)[cas.mot]->TrouveDeterminant()), cas.attendu) << cas.phrase;
  }
}

TEST(WordForms, AreInflectedAndCasedLikeTheWord) {
  const struct {
    const char* phrase;
    // Each row names the method to call on the first word. The result must take over the casing of
    // that word, except that "DVD" adds a small s. The "here" after a word in capitals keeps the
    // sentence from being all capitals. For ’s the next word decides: "gone" makes it "have",
    // "here" makes it "be".
    ChaineN (NoeudEN::*forme)() const;
    const char* attendue;
  } kCas[] = {{"Child/NN here", &NoeudEN::DonnePluriel, "Children"},
              {"MOUSE/NN here", &NoeudEN::DonnePluriel, "MICE"},
              {"DVD/NN here", &NoeudEN::DonnePluriel, "DVDs"},
              {"watches/VBZ", &NoeudEN::DonneFormeCanonique, "watch"},
              {"flies/VBZ", &NoeudEN::DonneFormeCanonique, "fly"},
              {"WATCHES/VBZ here", &NoeudEN::DonneFormeCanonique, "WATCH"},
              {"Flies/NNS", &NoeudEN::DonneFormeCanonique, "Fly"},
              {"xyzzqes/VBZ", &NoeudEN::DonneFormeCanonique, "xyzzqes"},
              {"famous/JJ", &NoeudEN::DonneFormeCanonique, "famous"},
              {"useless/JJ", &NoeudEN::DonneFormeCanonique, "useless"},
              {"big/JJ", &NoeudEN::DonneComparatif, "bigger"},
              {"useful/JJ", &NoeudEN::DonneSuperlatif, "most useful"},
              {"Best/JJS", &NoeudEN::DonneComparatif, "Better"},
              {"went/VBD", &NoeudEN::DonnePartPassayDuPastTense, "gone"},
              {"’s/VBZ gone/VBN", &NoeudEN::DonneVerbeEnBase, "have"},
              {"’s/VBZ here/RB", &NoeudEN::DonneVerbeEnBase, "be"},
              {"21/CD", &NoeudEN::DonneOrdinal, "21st"}};
  for (const auto& cas : kCas)
    EXPECT_EQ(VersUtf8((PhraseAnnotee(cas.phrase)[0]->*cas.forme)()), cas.attendue) << cas.phrase;

  // DonneSingulier works on bare text, without tag or sentence. "flies" gives "fly" but "movies"
  // gives "movie", so cutting off -ies isn't enough. For the unknown "xyzzqs" and for "men" it
  // returns an empty string.
  const std::pair<Vue, const char*> kPluriels[] = {{u"flies", "fly"},    {u"Churches", "Church"}, {u"HORSES", "HORSE"},
                                                   {u"movies", "movie"}, {u"xyzzqs", ""},         {u"men", ""}};
  for (const auto& [pluriel, singulier] : kPluriels) EXPECT_EQ(VersUtf8(DonneSingulier(pluriel)), singulier);
}

TEST(Descriptions, NeverReadTheUsersTextAsMarkup) {
  // The text of the writer holds the characters that the markup uses. < and & must come out
  // escaped and the \v as a blank, so the only \v at the end is the one that the function adds.
  const ChaineN lien = FormateLienMot(DonneFormePredefinie(Mot::Be), u"<a&\vx");
  EXPECT_TRUE(lien.TerminePar(u"\">&lt;a&amp; x</lien_mot>\vx")) << VersUtf8(lien);
  // Without a form there is no link, and the text is only put between \vG and \vg. The "%s" comes
  // out unchanged, which shows that the text never serves as a format string.
  EXPECT_EQ(VersUtf8(FormateLienMot(nullptr, u"%s\vg")), "\vG%s g\vg");
}

// A role is not always told by the direct head: "house" hangs on "in" but is described as a
// complement of "sleep", and "in" is described through the noun below it. Both brackets name
// "see", the head of what they enclose.
TEST(Descriptions, NameEachRole) {
  const PhraseAnnotee p(
      "Cats/NNS/2:nsubj sleep/VBP in/IN/2:prep the/DT/5:det house/NN/3:pobj (/(/2:punct +see/VB/2:dep +)/)/2:punct "
      "+././2:punct");
  const std::pair<const char*, const char*> kRoles[] = {
      {"Cats", "Nominal subject of \vGsleep\vg"},
      {"sleep", "Core of the sentence"},
      {"in", "Introduces the noun phrase with \vGhouse\vg as its head"},
      {"house", "Complement of the verb \vGsleep\vg"},
      {"(", "Used to insert \vGsee\vg in the text"},
      {")", "Used to insert \vGsee\vg in the text"},
      {".", "Marks the end of the sentence"}};
  for (const auto& [mot, role] : kRoles) EXPECT_EQ(VersUtf8(p[mot]->DonneDescriptionRole()), role);
}

TEST(WordInfo, OutlivesItsReading) {
  // Each sentence is a temporary destroyed at the end of its declaration. All that is read below
  // must therefore have been copied by InfoMotEN, since a pointer kept to the node would dangle.
  const InfoMotEN chats(PhraseAnnotee("cats/NNS")[0]);
  const InfoMotEN chat(PhraseAnnotee("cat/NN")[0]);
  const InfoMotEN inconnu(PhraseAnnotee("xyzzq/NN")[0]);
  EXPECT_EQ(VersUtf8(chats.DonneDescription(u"cats")), "Noun “cat”, plur.");
  // Singular and plural share their repetition keys, so they count as a repetition of each other,
  // yet EstEgal tells them apart.
  EXPECT_EQ(chats.DonneClesRepetition(false), chat.DonneClesRepetition(false));
  EXPECT_TRUE(chats.EstEgal(*chats.Clone()));
  EXPECT_FALSE(chats.EstEgal(chat));
  EXPECT_FALSE(inconnu.EstMotDuDictionnaire());
  EXPECT_TRUE(inconnu.DonneLanguesOrigine(false).empty());
  // An empty list would make at(0) throw, so a word without origins fails the test instead of
  // reading past the end.
  EXPECT_EQ(InfoMotEN(PhraseAnnotee("kimonos/NNS")[0]).DonneLanguesOrigine(true).at(0), u"Japanese");
}

}  // namespace
}  // namespace parlix
