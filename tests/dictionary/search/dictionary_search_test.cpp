/*
 * Tests the dictionary search and the files beneath it, mostly on PetitDico, a small dictionary
 * with its own folder and search object. The fixture tests ask for words under various options and
 * check the records, their order and their positions in a text. The plain tests take one part at a
 * time: the characters of a form, the order of results, the index, the text codes and the writer.
 * Where a file or a stream is damaged on purpose, reading it must end in TableNonValide.
 */
#include <gmock/gmock.h>

#include <thread>

#include "dictionary/data/format.h"
#include "dictionary/data/huffman_codes.h"
#include "dictionary/data/sorted_index.h"
#include "dictionary/inflections.h"
#include "dictionary/search/small_dictionary.h"
#include "platform/core/data_files.h"
#include "platform/core/dictionary/memory_search.h"
#include "platform/tools/exceptions.h"
#include "platform/tools/system.h"

namespace parlix {
namespace {

using namespace rdico;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DictionarySearch : public testing::Test, protected PetitDico {
 protected:
  // Takes the first result only, so the order of the search matters. at(0) throws when nothing was
  // found, which fails the test at once.
  FormeDico Premiere(Vue mot, OptionsRecherche options = {}) {
    return DonneInfoFormeDicoAnglais(recherche.DonneMots(mot, options).at(0));
  }
};

TEST_F(DictionarySearch, RecordsComeBackAsTheyWereWritten) {
  const FormeDico colours = Premiere(u"colours");
  // The base form follows the variant, "colour", whereas the headword of the whole word is
  // "color". The frequencies are separate too: 48 for this form and 62 for the word.
  EXPECT_EQ(colours->DonneFormeCanonique(), u"colour");
  EXPECT_EQ(colours->DonneInfoMot().DonneVedette(), u"color");
  EXPECT_EQ(std::tuple(colours->DonneNoVariante(), colours->DonneFrequence(), colours->DonneFrequenceMot()),
            std::tuple(1, 48, 62));
  EXPECT_EQ(colours->DonneInfoMot().DonneRang(), 1);
  EXPECT_FALSE(colours->EstFormeCanonique() || colours->AVariete(Varietes::EtatsUnis));
  // One spelling may stand for several inflections, and a single record lists them all.
  EXPECT_EQ(Premiere(u"walked")->DonneNosFlexions(), ListeNosFlexions({Flexion::Passe, Flexion::ParticipePasse}));

  const InfoMotDicoAnglais& million = Premiere(u"million")->DonneInfoMot();
  int valeur = 0;
  // The return value tells whether the word has the property, so the number may be read only after
  // a true answer.
  EXPECT_FALSE(million.DonneEntierPropriete(Propriete::Humain, &valeur));
  EXPECT_TRUE(million.DonneEntierPropriete(Propriete::ValNumerique, &valeur));
  EXPECT_EQ(valeur, 1006);
  EXPECT_EQ(million.DonnePropriete(Propriete::AbrevDe)->DonneTexte(), u"walk");

  EXPECT_EQ(recherche.DonneMotPourNoMot(1), u"color");
  // Word numbers start at 1, so 0 and the count plus one are the nearest invalid ones; both give
  // null.
  EXPECT_EQ(recherche.DonneInfoFormePourNoMot(0), nullptr);
  EXPECT_EQ(recherche.DonneInfoFormePourNoMot(recherche.DonneNbMots() + 1), nullptr);
}

TEST_F(DictionarySearch, EachOptionOverlooksOneKindOfDifference) {
  // With MalgrayCasse alone, "WALKED" is answered in the capitals of the query. With both options
  // the spellings of the dictionary come back, the one that equals the query first: "bill" then
  // "Bill", or the reverse.
  constexpr Option kCasse = MalgrayCasse | NePasDeMinusculiseSelonVedette;
  const std::tuple<Vue, Option, std::vector<std::string>> cas[] = {
      {u"bill", AucuneOption, {"bill"}},
      {u"bill", kCasse, {"bill", "Bill"}},
      {u"Bill", kCasse, {"Bill", "bill"}},
      {u"WALKED", MalgrayCasse, {"WALKED"}},
      {u"cafe", kCasse | MalgrayVariante, {}},
      {u"cafe", MalgrayAccent, {"café"}},
      {u"o'clock", AucuneOption, {}},
      {u"o'clock", MalgrayVariante, {"o’clock"}},
      {u"Bill", kCasse | NePasInclureNomsPropres, {"bill"}},
      {u"walked", SlmtFormeCanonique, {}},
      {u"1984", NePasInclureFormesSpeciales, {}},
      {u"", AucuneOption, {}},
  };
  for (const auto& [mot, options, attendues] : cas) {
    EXPECT_EQ(Graphies(recherche.DonneMots(mot, options)), attendues) << VersUtf8(mot);
  }
  // Numbers are answered as special forms with a category of their own. The table above shows that
  // "1984" gives nothing once these forms are excluded.
  EXPECT_EQ(Premiere(u"21st")->DonneCategorie(), Categorie::ArabicNumOrd);
}

TEST_F(DictionarySearch, CompletesAndFindsPatternsAndAnagrams) {
  const Formes colo = recherche.DonneMotsCommencant(u"colou");
  ASSERT_THAT(Graphies(colo), ElementsAre("colour"));
  // "colours" also begins with "colou" but is not listed apart: its ending "s" is attached to
  // "colour".
  EXPECT_EQ(colo[0]->DonneComplementForme(), u"s");
  EXPECT_THAT(Premiere(u"colour")->DonneComplementForme(), IsEmpty()) << "the shared record must stay as it was";
  // The 2 limits the number of answers; "bass" begins with "b" as well and is left out.
  EXPECT_THAT(Graphies(recherche.DonneMotsCommencant(u"b", {MalgrayCasse, 2})), ElementsAre("Bill", "bill"));
  // The question mark stands for one character and the star for a run of them: in "colours" they
  // cover "o" and "our".
  EXPECT_THAT(Graphies(recherche.DonneMotsAvecJoker(u"c?l*s")), ElementsAre("colors", "colours"));
  EXPECT_THAT(Graphies(recherche.DonneMotsAnagrammes(u"Inlets")), ElementsAre("silent", "listen"));
}

TEST_F(DictionarySearch, RecoveryGivesLevelsWithinTheBudget) {
  // The last number is the distance of the answer. Capitals cost nothing, a missing accent, space,
  // apostrophe or doubled letter costs 1, two swapped letters cost 2, and "walz" for "walk" costs
  // 4.
  const std::tuple<Vue, Vue, int> cas[] = {
      {u"PHONE", u"phone", 0},        {u"cafe", u"café", 1},  {u"milion", u"million", 1},
      {u"icecream", u"ice cream", 1}, {u"fone", u"phone", 2}, {u"wlak", u"walk", 2},
      {u"silemt", u"silent", 2},      {u"walz", u"walk", 4},  {u"oclock", u"o’clock", 1}};
  for (const auto& [faute, mot, niveau] : cas) {
    const FormeDico forme = Premiere(faute, AvecRecuperation | NePasDeMinusculiseSelonVedette);
    EXPECT_EQ(std::pair(VersUtf8(forme->DonneForme()), forme->DonneDistance()), std::pair(VersUtf8(mot), niveau));
  }
  EXPECT_THAT(Graphies(recherche.DonneMots(u"phonei", AvecRecuperation)), ElementsAre("phone"));
  EXPECT_THAT(recherche.DonneMots(u"ipe", AvecRecuperation), IsEmpty()) << "a short word has a small budget";
  // A query of 5000 letters must also come to an end, with no answer.
  EXPECT_THAT(recherche.DonneMots(ChaineN(5000, u'a'), AvecRecuperation), IsEmpty());
}

TEST_F(DictionarySearch, LexicalAnalysisKeepsToTokenBoundariesInALongText) {
  // The 70,000 spaces push every position past 65,535, so a start or an end held in 16 bits would
  // come back wrong.
  const ChaineN texte = ChaineN(70000, u' ') + u"ice cream, nice 12";
  std::vector<std::tuple<std::string, int, int>> trouvees;
  for (const PtrForme& forme : recherche.DonneMots(texte, AnalyseLexicale)) {
    if (forme->DonneForme() != u",")
      trouvees.emplace_back(VersUtf8(forme->DonneForme()), forme->DonneDebut() - 70000, forme->DonneFin() - 70000);
  }
  // Positions are counted from the end of the spaces, and the end is exclusive: "cream" covers 4
  // to 9. The "ice" inside "nice" starts at 12, in the middle of a token, and must not be found.
  EXPECT_THAT(trouvees, ElementsAre(std::tuple("ice cream", 0, 9), std::tuple("ice", 0, 3), std::tuple("cream", 4, 9),
                                    std::tuple("12", 16, 18)));
  // This analysis answers for the first token only, so "cream" and "12", which start later, are
  // absent.
  EXPECT_THAT(Graphies(recherche.DonneMots(texte, AnalyseDePhrase)), ElementsAre("ice cream", "ice"));
}

TEST_F(DictionarySearch, ManagerAddsPersonalWords) {
  auto forme = std::make_shared<InfoFormeDicoAnglais>();
  forme->MetsForme(u"ice walk");
  // The form carries the same number, 3, as the personal dictionary that receives it below.
  forme->MetsIdentDico(3);
  GestionnaireRechercheDico gestionnaire;
  // The manager is given the address of the fixture's search object, which outlives this local
  // manager.
  gestionnaire.MetsDicoPrincipal(&recherche);
  gestionnaire.AjouteDicoPerso(std::make_shared<RechercheDicoEnMemoire>(3, u"uuid", u"mine", Formes{forme}));

  // The answers of both dictionaries are merged: "ice walk" is the personal word, "ice" and "walk"
  // come from the main one.
  EXPECT_THAT(Graphies(gestionnaire.Cherche(u"Ice walk", AnalyseLexicale | MalgrayCasse)),
              ElementsAre("ice walk", "ice", "walk"));
  // Recovery covers personal words as well: only the space is missing from this query.
  EXPECT_THAT(Graphies(gestionnaire.Cherche(u"icewalk", AvecRecuperation)), ElementsAre("ice walk"));
  EXPECT_EQ(gestionnaire.IdentPourUUID(u"uuid"), 3);
  gestionnaire.RetireDicoPerso(3);
  EXPECT_THAT(gestionnaire.Cherche(u"ice walk", {}), IsEmpty());
  EXPECT_FALSE(gestionnaire.EstDicoPerso(3));
}

TEST_F(DictionarySearch, PredefinedKeyNeedsItsHomographWhenThereAreSeveral) {
  // "bass" has several homographs as a noun, so a key without a number is ambiguous and gives
  // null, not the first match. Number 2 selects the one with frequency 30.
  EXPECT_EQ(ResoudFormePredefinie(recherche, {u"bass", Categorie::Noun}), nullptr);
  EXPECT_EQ(ResoudFormePredefinie(recherche, {u"bass", Categorie::Noun, 2})->DonneFrequence(), 30);
  // Capitals count in a predefined key: the proper noun is "Bill", and "bill" does not reach it.
  EXPECT_EQ(ResoudFormePredefinie(recherche, {u"bill", Categorie::NP}), nullptr);
  EXPECT_NE(ResoudFormePredefinie(recherche, {u"Bill", Categorie::NP}), nullptr);
}

TEST_F(DictionarySearch, ThreadsShareOneDecodedRecord) {
  std::vector<const InfoFormeDico*> vues(8);
  {
    std::vector<std::jthread> fils;
    // Each thread writes to its own element, so the vector needs no lock. A jthread joins when it
    // is destroyed, so all the writes are done once the inner scope closes.
    for (auto& vue : vues) fils.emplace_back([&] { vue = recherche.DonneMots(u"colours").at(0).get(); });
  }
  // The same address everywhere means that the record was shared, not decoded once per thread. The
  // raw pointers rely on the dictionary keeping that record.
  EXPECT_THAT(vues, testing::Each(Premiere(u"colours").get()));
}

TEST_F(DictionarySearch, InflectionsFollowVariantAndRegion) {
  const DonneesFlexionsVariantesAnglais flexions(dossier / kNomDicoFlexionsVariantesAnglais);
  // A copy is needed because the record found is shared and constant, while the inflections have
  // to be attached to the form before it can be asked for them.
  InfoFormeDicoAnglais colour = *Premiere(u"colour");
  colour.MetsStructureFlexionsVariantes(flexions.DonneStructureAnglaise(colour.DonneNoMot()));
  // Without a region the form follows its own variant, "colours"; asked for the United States it
  // gives "colors". An inflection that the noun lacks gives an empty text.
  EXPECT_EQ(colour.DonnePremiereFormeFlechie(Flexion::Pluriel), u"colours");
  EXPECT_EQ(colour.DonnePremiereFormeFlechie(Flexion::Pluriel, Varietes::EtatsUnis), u"colors");
  EXPECT_EQ(colour.DonnePremiereFormeFlechie(Flexion::Passe), u"");
  EXPECT_THAT(colour.DonneFormesFlechiesToutesVariantes(Flexion::Base), ElementsAre(u"color", u"colour"));
  // Two cases to keep apart: word 2 has a structure with no variants in it, whereas the unknown
  // number 999 has no structure at all.
  EXPECT_THAT(flexions.DonneStructureAnglaise(2)->variantes, IsEmpty());
  EXPECT_EQ(flexions.DonneStructureAnglaise(999), nullptr);

  const DonneesFamilles familles(dossier / kNomDicoFamilleAnglais);
  // The relation goes both ways and is many to many: word 2 belongs to families 0 and 1, and
  // family 1 holds words 2 and 3. Families count from 0, unlike words.
  EXPECT_THAT(familles.PreteListesNosFamillePourNoMot(2), ElementsAre(0, 1));
  EXPECT_THAT(familles.PreteListesNoMotsPourNoFamille(1), ElementsAre(2, 3));
}

TEST_F(DictionarySearch, FalseFriendNoteListsEquivalentsAndEscapesTexts) {
  const DicoFauxAmisAnglais dico(dossier / kNomDicoFauxAmisAnglais);
  const FormeDico mot = Premiere(u"R&D");
  const auto fiches = dico.LisFauxAmisPourNo(mot->DonneNoMot());
  // The second pair has an empty example, and its sense does not appear in the expected text. The
  // first has one, whose "less than" sign must come out as an entity, like the ampersand of "R&D".
  const NoteFauxAmis alerte =
      EcrisNoteFauxAmis(*mot, fiches, {{u"research", u"x < y"}, {u"no example", u""}}, FormeNoteFauxAmis::AlerteEnGras);
  EXPECT_EQ(
      VersUtf8(alerte.corps),
      "In English, the noun  <b>R&amp;D</b> means: <liste_def_courte><def_courte><sens>research</sens>"
      "<ex>x &lt; y</ex></def_courte></liste_def_courte> It is a false friend if you use it in the following sense: "
      "<liste_faux_amis><faux_ami><equiv>a</equiv>, <equiv>to R&amp;D up<contexte>b &amp; c</contexte></equiv> or "
      "<equiv>d</equiv><ex>Zoé &lt;3</ex></faux_ami></liste_faux_amis>");
  EXPECT_EQ(alerte.niveau, 1);
  // The alert has no heading, whereas the page form below, built from the same entries, does.
  EXPECT_THAT(alerte.entete, IsEmpty());
  EXPECT_THAT(VersUtf8(EcrisNoteFauxAmis(*mot, fiches, {}, FormeNoteFauxAmis::Page).entete),
              HasSubstr(">False friend</a>"));

  const ListeMarquesUsage marques = dico.DonneMarquesUsagePourNo(mot->DonneNoMot());
  // Marks on the word as a whole are kept apart from those on one sense.
  EXPECT_THAT(marques.marques, ElementsAre(Marque::Inf));
  EXPECT_THAT(marques.sens.at(0).marques, ElementsAre(Marque::Slang, Marque::MED));
  EXPECT_THAT(dico.LisFauxAmisPourNo(1), IsEmpty());
}

// Each pair differs on one step only, and the earlier steps leave it undecided.
// A form keeps its spelling and base form in one run of characters, the base form inside the spelling where it begins
// it; the dictionary lodges the run of a form it keeps in the block of its key, which its copies must not rely on.
TEST(DictionaryForm, SpellingAndBaseFormShareTheirCharactersAndCopiesOwnTheirs) {
  // The last field is the number of characters both texts need together: "walk" begins "walked",
  // so 6 are enough, but "geese" and "goose" need 5 + 5 = 10.
  struct Cas {
    Vue forme, canonique;
    std::size_t caracteres;
  };
  for (const Cas& cas : {Cas{u"walked", u"walk", 6}, Cas{u"Paris", u"Paris", 5}, Cas{u"geese", u"goose", 10},
                         Cas{u"a", u"", 1}, Cas{u"", u"", 0}}) {
    InfoFormeDicoAnglais forme;
    forme.MetsFormeEtFormeCanonique(cas.forme, cas.canonique);
    EXPECT_EQ(forme.DonneLongueurTextes(), cas.caracteres) << VersUtf8(cas.forme);

    // The block has one cell more than needed. That cell must still hold its filler after
    // LogeTextes, which shows that nothing is written past the announced length.
    std::vector<char16_t> bloc(cas.caracteres + 1, u'#');
    forme.LogeTextes(bloc.data());
    EXPECT_EQ(bloc.back(), u'#');
    EXPECT_EQ(std::tuple(forme.DonneForme(), forme.DonneFormeCanonique()), std::tuple(cas.forme, cas.canonique));
    const auto copie = std::static_pointer_cast<const InfoFormeDicoAnglais>(forme.Copie());
    // Overwriting the block after the copy was taken shows that the copy does not read its
    // characters from there.
    std::fill(bloc.begin(), bloc.end(), u'x');
    EXPECT_EQ(std::tuple(copie->DonneForme(), copie->DonneFormeCanonique()), std::tuple(cas.forme, cas.canonique));
  }

  // Each text may be set from a view of the form's own characters, which the change moves.
  InfoFormeDicoAnglais forme;
  forme.MetsFormeEtFormeCanonique(u"geese", u"goose");
  // "gee" is a view of the first 3 characters of "geese". As it begins the spelling, the run
  // shrinks from 10 characters to 5.
  forme.MetsFormeCanonique(forme.DonneForme().substr(0, 3));
  EXPECT_EQ(std::tuple(forme.DonneForme(), forme.DonneFormeCanonique(), forme.DonneLongueurTextes()),
            std::tuple(Vue(u"geese"), Vue(u"gee"), std::size_t{5}));
  forme.MetsForme(forme.DonneFormeCanonique());
  EXPECT_EQ(std::tuple(forme.DonneForme(), forme.DonneFormeCanonique()), std::tuple(Vue(u"gee"), Vue(u"gee")));
}

TEST(DictionarySearchOrder, NearestThenTheQueryThenTheCommonestThenWhatMayBeSuggestedThenItsCompletions) {
  // Spelling and base form are the same text, so two forms made here differ only by the arguments
  // given.
  const auto forme = [](Vue canonique, int distance, int frequence, bool nonPropose = false) {
    auto f = std::make_shared<InfoFormeDicoAnglais>();
    f->MetsForme(canonique);
    f->MetsFormeCanonique(canonique);
    f->MetsDistance(distance);
    f->ModifieInfoMot().MetsFrequence(frequence);
    f->ModifieInfoMot().MetsDrapeaux(DrapeauMot::NonPropose, nonPropose);
    return f;
  };
  const CompareInfoFormeDicoAnglais ordre(u"Polish");
  // Distance comes first, so 0 wins although the frequencies are 10 against 90. Next come the
  // query's own letters in any case, then its exact capitals, then frequency, 60 before 50. A word
  // not to be suggested yields to its equal, and a form that continues the query comes before one
  // that does not.
  const std::pair<FormeDico, FormeDico> avantApres[] = {
      {forme(u"Polisher", 0, 10), forme(u"Polish", 1, 90)},
      {forme(u"polish", 0, 10), forme(u"Polisher", 0, 90)},
      {forme(u"Polish", 0, 10), forme(u"polish", 0, 90)},
      {forme(u"Polish", 0, 60), forme(u"Polish", 0, 50)},
      {forme(u"Polisher", 0, 50), forme(u"Polisher", 0, 50, true)},
      {forme(u"Polisher", 0, 50), forme(u"Apolish", 0, 50)},
  };
  for (const auto& [avant, apres] : avantApres) {
    EXPECT_TRUE(ordre.EstAvant(*avant, *apres)) << VersUtf8(avant->DonneForme()) << VersUtf8(apres->DonneForme());
    // Sorting needs a strict order: a pair may not hold in both directions, and no form comes
    // before itself.
    EXPECT_FALSE(ordre.EstAvant(*apres, *avant)) << VersUtf8(avant->DonneForme()) << VersUtf8(apres->DonneForme());
    EXPECT_FALSE(ordre.EstAvant(*avant, *avant));
  }
  const FormeDico polisher = forme(u"Polisher", 0, 50), polishes = forme(u"Polishes", 0, 50);
  // Both forms continue the query and agree on everything else, so they are equivalent: their
  // spelling does not break the tie.
  EXPECT_FALSE(ordre.EstAvant(*polisher, *polishes) || ordre.EstAvant(*polishes, *polisher));
}

TEST(DictionaryFiles, DamageIsAnErrorThatNamesTheFile) {
  const PetitDico dico;
  const std::string sain = LisFichier(dico.dossier / kNomDicoAutomatePropALaFrappeAnglais);
  const DossierTemporaire dossier;
  int nbRefus = 0;
  // One byte in three is inverted, one at a time, each time in a fresh copy of the intact file.
  for (std::size_t i = 0; i < sain.size(); i += 3) {
    std::string abime = sain;
    abime[i] = static_cast<char>(~abime[i]);
    EcrisFichier(dossier / kNomDicoAutomatePropALaFrappeAnglais, abime);
    try {
      const RechercheDicoGrimoireAnglais recherche(dossier.Chemin());
      // Opening the file may not decode all of it, so a search that matches every word and a read
      // of each record follow. An exception of another type is not caught and fails the test.
      recherche.DonneMotsAvecJoker(u"*");
      for (std::uint32_t no = 1; no <= recherche.DonneNbMots(); ++no) recherche.DonneInfoFormePourNoMot(no);
    } catch (const exceptions::TableNonValide& erreur) {
      ASSERT_THAT(erreur.what(), HasSubstr(kNomDicoAutomatePropALaFrappeAnglais));
      ++nbRefus;
    }
  }
  // Some changed bytes still give a readable file, so not every attempt has to fail. More than
  // half must: for 600 bytes there are 200 attempts and over 100 refusals are needed.
  EXPECT_GT(nbRefus, std::ssize(sain) / 6);
}

TEST(DictionaryFiles, PropertyValuesOfUnknownKindOrEndlessDepthAreRefused) {
  ValeurPropriete profonde;
  // Each turn wraps the value in a list of one element, 20 levels in all. Writing such a value
  // works; it is the reading that must refuse it.
  for (int i = 0; i < 20; ++i) profonde = ValeurPropriete::DeListe({{Propriete::Humain, profonde}});
  FluxSortie flux;
  EcrisValeurPropriete(flux, profonde);
  for (const std::string& octets : {flux.Octets(), std::string("\x09")}) {
    FluxEntree entree(octets);
    EXPECT_THROW(LisValeurPropriete(entree), exceptions::TableNonValide);
  }
}

TEST(DictionaryFiles, IndexFindsSparseKeysOfAnyWidth) {
  const std::uint64_t cles[] = {0, 2, 700, std::uint64_t{1} << 63};
  IndexTrieSurDisque::Redacteur redacteur;
  // Each key is stored with itself as content, so an answer that belongs to another key would
  // show.
  for (std::uint64_t cle : cles) redacteur.Ajoute(cle).Ecris(cle);
  // The last key added is the largest, so adding 700 again is both a repeat and a step back, and
  // the writer throws.
  EXPECT_ANY_THROW(redacteur.Ajoute(700));
  FluxSortie fichier;
  redacteur.Ecris(fichier);
  FluxEntree flux(fichier.Octets());
  const IndexTrieSurDisque index(flux);
  // The index must have read exactly its own bytes, so that other data could follow it in the same
  // stream.
  EXPECT_TRUE(flux.EstALaFin());
  for (std::uint64_t cle : cles) EXPECT_EQ(index.Cherche(cle)->Lis<std::uint64_t>(), cle);
  // These absent keys are neighbours of stored ones, plus the largest value: an inexact match
  // would show.
  for (std::uint64_t cle : {1ul, 3ul, 701ul, ~0ul}) EXPECT_FALSE(index.Cherche(cle));
}

TEST(DictionaryFiles, EveryFixedCodeIsCompleteAndCarriesAnyText) {
  for (const auto code : {CodeHuffmanFauxAmis, CodeHuffmanSens, CodeHuffmanSynonymes, CodeHuffmanDefinitions}) {
    FluxSortie sortie;
    // The text mixes letters, a curly apostrophe, a Greek letter, a line break and a symbol, and
    // each code must give it back unchanged.
    code().EncodeLeFluxAvecLongueur(sortie, u"Zebra’s π\n☃");
    FluxEntree entree(sortie.Octets());
    EXPECT_EQ(code().DecodeLeFluxAvecLongueur(entree), u"Zebra’s π\n☃");
  }
}

TEST(DictionaryFiles, WriterNamesTheWordThatBreaksARule) {
  databuild::LexiconModel lexique = PetitLexique();
  // The space after "walks" breaks a rule of the writer. The error must quote the headword "walk",
  // so that the faulty entry can be found in a large lexicon.
  lexique.words[1].variants[0].forms.push_back({u"walks "});
  const DossierTemporaire dossier;
  EXPECT_THAT([&] { databuild::WriteDictionary(lexique, dossier.Chemin()); },
              testing::ThrowsMessage<std::exception>(HasSubstr("\"walk\"")));
}

}  // namespace
}  // namespace parlix
