/*
 * Checks the XML pages shown for a word, such as definitions, synonyms, collocations and history,
 * and the data behind them. The usual path is to look a word up, have the shared interface make a
 * generator for it, write the page and pick texts out of it by XPath. One test writes five kinds
 * of page for each word number of the dictionary. Two synonym tests compile a small data file of
 * their own, so that they can set up links between cards exactly.
 */
#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "dictionary/definitions.h"
#include "dictionary/pages/collocation_tree.h"
#include "dictionary/pages/definitions_converter.h"
#include "dictionary/pages/marks.h"
#include "dictionary/pages/synonyms_converter.h"
#include "module/parlix_en.h"
#include "platform/core/pages/collocations_page.h"
#include "platform/core/pages/history.h"
#include "settings/keys.h"
#include "support/checker.h"
#include "support/folders.h"
#include "support/words.h"

namespace parlix {
namespace {

using enum Categorie;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const InterfaceAnalexEN analex;

// The texts of the nodes that an XPath finds.
std::vector<std::string> Textes(Vue page, const char* chemin) {
  pugi::xml_document document;
  // The extra flag keeps text made of blanks alone, which pugixml drops by default. A page that
  // does not parse is recorded as a failure, but the search goes on with whatever was read.
  EXPECT_TRUE(document.load_string(VersUtf8(page).c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
  std::vector<std::string> textes;
  // string(.) joins the text of a node and its descendants, and works for attributes too, so one
  // helper serves both kinds of path.
  for (const pugi::xpath_node& noeud : document.select_nodes(chemin))
    textes.push_back(pugi::xpath_query("string(.)").evaluate_string(noeud));
  return textes;
}

ChaineN Definitions(Vue mot, Categorie categorie, PreferencesDefinition prefs = {}) {
  return analex.CreeGenerateurDef(*TrouveMot(mot, categorie), {}, prefs)->DonneHTMLDef();
}

// The parser lets a bare ampersand through, so those are looked for apart.
bool EstBienFormee(Vue page) {
  // Takes the text from each ampersand up to the next semicolon and accepts four names; numeric
  // references are refused. Without a semicolon further on, the length is huge and substr stops at
  // the end of the page.
  for (std::size_t i = page.find(u'&'); i != Vue::npos; i = page.find(u'&', i + 1)) {
    const Vue entite = page.substr(i, page.find(u';', i) - i);
    if (!Parmi(entite, {u"&amp", u"&lt", u"&gt", u"&quot"})) return false;
  }
  pugi::xml_document document;
  // The length is in bytes, two for each char16_t, and the text is read as UTF-16 in the machine's
  // own byte order. A page without a root element fails as well.
  return document.load_buffer(page.data(), page.size() * sizeof(char16_t), pugi::parse_default, pugi::encoding_utf16);
}

// Each generator is dereferenced straight away, so each of these pages has to exist whatever the
// word is, even the conjugations of a noun. The chain stops at the first bad page.
bool ADesPagesBienFormees(const MotResultatImpl& mot) {
  return EstBienFormee(analex.CreeGenerateurDef(mot, {}, {})->DonneHTMLDef()) &&
         EstBienFormee(analex.CreeGenerateursSynAnt(mot, {})->DonneHTMLSynonymes()) &&
         EstBienFormee(analex.DonneGenerateurConjugaisons(mot, {})->DonneHTMLConjugaisons()) &&
         EstBienFormee(analex.DonneGenerateurHistorique(mot, false)->DonneHTMLHistorique()) &&
         EstBienFormee(analex.DonneGenerateurCombis(mot, 3)->DonneHTMLCombis());
}

TEST(Pages, OfEveryWordAreWellFormedAndMostWordsAreDefined) {
  int nbDefinis = 0;
  // Word numbers start at 1 and the last one is included. The first word with a bad page ends the
  // test.
  for (std::uint32_t noMot = 1; noMot <= analex.DonneNbMotsDico(); ++noMot) {
    const MotResultat mot = analex.DonneMotResultatPourNoMot(noMot, true, false);
    ASSERT_TRUE(ADesPagesBienFormees(*mot)) << VersUtf8(mot->ChaineMot());
    nbDefinis += PreteDonneesDefinitionsAnglaises().DonneDef(noMot, 0).has_value();
  }
  EXPECT_GT(nbDefinis, 60000);
  RecordProperty("defined", nbDefinis);
}

TEST(Pages, EscapeALookedUpTextOnce) {
  // The third text already holds an entity and must come back exactly as typed: escaped twice it
  // would grow, and not escaped it would shrink to a bare ampersand.
  for (Vue texte : {u"R&D", u"<b>", u"\"%s\" &amp;"}) {
    const MotResultat mot = analex.CreeMotResultatPourChaineEtCategorie(texte, 0);
    EXPECT_TRUE(ADesPagesBienFormees(*mot));
    EXPECT_THAT(
        Textes(analex.CreeGenerateurDef(*mot, {}, {})->DonneHTMLDef(), "//entete[@ident='mot_inconnu']/vedette"),
        ElementsAre(VersUtf8(texte)));
  }
}

TEST(DefinitionsPage, ShowsWhatTheDictionaryKnowsOfAWord) {
  const struct {
    Vue mot;
    Categorie categorie;
    const char* chemin;
    const char* attendu;
  } cas[] = {
      {u"banks", Noun, "//section/def/sens", "financial institution"},
      {u"bank", Noun, "//homographe/@nom_categorie", "verb"},
      {u"bank", Verb, "//section[@titre='with an object']/def/ex/hl", "bank"},
      {u"run", Verb, "//super_sens/@titre", "motion"},
      {u"give", Verb, "//locution/forme", "give up"},
      {u"advice", Noun, "//denombrabilite", "(uncountable)"},
      {u"advice", Noun, "//note", "Usage:\nhas no plural"},
      {u"beautiful", Adj, "//morpho[degre='most']/forme", "beautiful"},
      {u"goose", Noun, "//morpho[@flexion='plural']/phonetique", "iːs"},
      {u"colour", Noun, "//variante[forme='colour']/marque", "UK"},
      {u"mile", Noun, "//abreviations[@libelle='Symbol']/abreviation", "mi"},
      {u"gold", Noun, "//abreviations[@libelle='Symbol']/abreviation", "Au"},
      {u"pound", Noun, "//abreviations[@libelle='Symbols']/abreviation", "£"},
      {u"plaintiff", Noun, "//def/marque[@sorte='domaine']", "legal"},
      {u"principle", Noun, "//lien_guide", "Principal and Principle"},
      {u"because", ConjSubord, "//def/sens", "for the reason that"},
      {u"should", Verb, "//def/ex", "You should rest."},
      {u"selfie", Noun, "//def/sens", "portrait"},
  };
  // One match among the nodes found is enough, and it need only contain the text, so the other
  // senses of a word may change freely. A path that finds nothing fails.
  for (const auto& [mot, categorie, chemin, attendu] : cas) {
    EXPECT_THAT(Textes(Definitions(mot, categorie), chemin), Contains(HasSubstr(attendu))) << VersUtf8(mot);
  }
}

// The label of the base form names it only beside other forms of a noun or a verb; an adjective keeps a blank place
// for it when it has other forms, and a word without other forms has none.
TEST(DefinitionsPage, NamesTheBaseFormOnlyWhereItHasOthers) {
  const struct {
    Vue mot;
    Categorie categorie;
    const char* libelle;
  } cas[] = {{u"dog", Noun, "singular"}, {u"walk", Verb, "infinitive"}, {u"big", Adj, " "}, {u"quickly", Adv, ""}};
  for (const auto& [mot, categorie, libelle] : cas) {
    // ElementsAre asks for exactly one result, so the attribute must be there even when it is
    // empty, as for quickly. The word goes into the path between single quotes and may not contain
    // one itself.
    const std::string chemin = "//morpho[forme='" + VersUtf8(mot) + "'][1]/@libelle";
    EXPECT_THAT(Textes(Definitions(mot, categorie), chemin.c_str()), ElementsAre(libelle)) << VersUtf8(mot);
  }
}

TEST(DefinitionsPage, IsSpeltInTheNationalVariety) {
  // The setting is tied to this object, which needs a name: an unnamed one would be destroyed at
  // the end of its own statement, before the pages are written.
  const ReglageTemporaire britannique(Cle::Variete, VarieteNationale::Britannique);
  EXPECT_THAT(Textes(Definitions(u"dye", Verb), "//sens"), Contains("colour with dye"));
  EXPECT_THAT(Textes(Definitions(u"dye", Verb, {.graphieDOrigine = true}), "//sens"), Contains("color with dye"));
  // So are its phrases, each once.
  const std::vector<std::string> locutions = Textes(Definitions(u"colour", Noun), "//locution/forme");
  // If basic color and basic colour were both listed, respelling would give the same phrase twice.
  EXPECT_EQ(std::ranges::count(locutions, "basic colour"), 1);
  EXPECT_THAT(locutions, Contains("colour of law"));
  EXPECT_THAT(locutions, Not(Contains(HasSubstr("color"))));
  // The first block offers nothing for uk and vanishes, the stray angle bracket after it is kept
  // as text, and the block that is never closed is dropped with what follows it.
  EXPECT_EQ(VersUtf8(ChoisisGraphiesRegionales(u"a <graphie_region><usa>b</usa></graphie_region>< c<graphie_region>d",
                                               u"uk")),
            "a < c");
}

TEST(DefinitionsPage, LeadsFromEachVariantToItsSpellingAndIsSpeltAsTheWordLookedUp) {
  const ReglageTemporaire aucune(Cle::Variete, VarieteNationale::Indeterminee);
  const ChaineN colour = Definitions(u"colour", Noun);
  const std::vector<std::string> liens = Textes(colour, "//variante[forme='color']/@id");
  // The first link is read next, so a missing variant has to stop the test here.
  ASSERT_EQ(liens.size(), 1u);
  const MotResultat color = analex.MotResultatAvecFragmentEncoday(DepuisUtf8(liens[0]), nullptr);
  ASSERT_TRUE(color);
  EXPECT_EQ(VersUtf8(color->ChaineMot()), "color");
  // No variety is set, so the spelling looked up decides: examples show color on this page and
  // colour on the other.
  EXPECT_THAT(Textes(analex.CreeGenerateurDef(*color, {}, {})->DonneHTMLDef(), "//ex/hl"), Contains("color"));
  EXPECT_THAT(Textes(colour, "//ex/hl"), Contains("colour"));
}

TEST(DefinitionsPage, KeepsOnlyTheUnpredictableFormsWhenCompact) {
  const auto formes = [](Vue verbe) {
    const auto page = analex.CreeGenerateurDef(*TrouveMot(verbe, Verb), {}, {});
    page->MetsAffichageCompact(true);
    return Textes(page->DonneHTMLDef(), "//morpho/forme");
  };
  // For walk, the forms walks and walking are left out and walked stays; for go, goes is kept and
  // going is not.
  EXPECT_THAT(formes(u"walk"), ElementsAre("walk", "walked"));
  EXPECT_THAT(formes(u"go"), ElementsAre("go", "goes", "went", "gone"));
  EXPECT_THAT(formes(u"be"), ElementsAre("be", "were", "been"));
}

TEST(DefinitionsPage, DoesNotRepeatTheLabelsOfTheWord) {
  std::vector<DefinitionAffichee> defs = {{u"", {}, DonneMarquesAffichees({Marque::MED, Marque::Inf})}};
  // The word is labelled Often and the definition is not, so nothing is taken away. In the next
  // call the word has MED alone, which the definition repeats, and MED goes.
  RetireMarquesRedondantes(defs, DonneMarquesAffichees({Marque::MED, Marque::Often}));
  EXPECT_EQ(defs[0].marques.size(), 2u);
  RetireMarquesRedondantes(defs, DonneMarquesAffichees({Marque::MED}));
  ASSERT_EQ(defs[0].marques.size(), 1u);
  EXPECT_EQ(VersUtf8(defs[0].marques[0].nom), "informal");
  EXPECT_EQ(DonneInfoMotMarqueEN(Marque::SOCSCI).noMot, TrouveMot(u"science", Noun)->NoMot());
  EXPECT_TRUE(DonneMarquesAffichees({Marque{9999}})[0].nom.empty());
}

TEST(DefinitionsData, LeadFromALocutionOrAWordToWhatItDefines) {
  // The full stop after the phrase does not prevent a match, nor does the capital K in the next
  // line.
  EXPECT_THAT(VersUtf8(analex.DonneSensLocution(*TrouveMot(u"kick", Verb), u"kick the bucket.")), HasSubstr("life"));
  EXPECT_GT(analex.DonneGenerateurDefLocution(u"Kick the bucket", nullptr)->DonneNbDef(), 0);
  // An unknown phrase gives a generator with no definitions, while an empty text gives no
  // generator at all, so a caller has to check for null before reading the count.
  EXPECT_EQ(analex.DonneGenerateurDefLocution(u"kick the teapot", nullptr)->DonneNbDef(), 0);
  EXPECT_EQ(analex.DonneGenerateurDefLocution(u"", nullptr), nullptr);

  // "accepts deposits", in the second sense.
  EXPECT_THAT(analex.DonneAnalogies(*TrouveMot(u"deposit", Noun)),
              Contains(indexdefloc::AnalogieMot{TrouveMot(u"bank", Noun)->NoMot(), 1}));
  EXPECT_THAT(analex.DonneAnalogies(*analex.CreeMotResultatPourChaineEtCategorie(u"Solanacearum", 0)), Not(IsEmpty()));

  // Every use is counted, also those that one definition repeats; a word that defines nothing counts none.
  for (const Vue mot : {u"deposit", u"water"}) {
    std::uint32_t emplois = 0;
    const auto analogies = analex.DonneAnalogies(*TrouveMot(mot, Noun), &emplois);
    EXPECT_GT(emplois, analogies.size()) << VersUtf8(mot);
    EXPECT_GT(analogies.size(), 0u) << VersUtf8(mot);
    EXPECT_TRUE(std::ranges::all_of(analogies, [](const auto& a) { return a.langue == eLangue::Anglais; }));
  }
  // Starts at 99 so that the zero expected below proves that the call wrote it.
  std::uint32_t emplois = 99;
  EXPECT_THAT(analex.DonneAnalogies(*TrouveMot(u"aardwolf", Noun), &emplois), IsEmpty());
  EXPECT_EQ(emplois, 0u);
}

TEST(DefinitionsPage, VerbsThatAreSpeltAlikeDoNotShareTheirSenses) {
  const auto sens = [](Vue mot) {
    return Textes(analex.CreeGenerateurDef(*TrouveMot(mot, Verb), {}, {})->DonneHTMLDef(), "//def/sens");
  };
  // lain belongs to the verb of lying down and lied to the one of telling untruths, though both go
  // back to lie. The page for lied must hold that one sense and no more.
  EXPECT_THAT(sens(u"lain"), Not(Contains(HasSubstr("untruth"))));
  EXPECT_THAT(sens(u"lied"), ElementsAre(HasSubstr("untruth")));
}

TEST(HistoryPage, GivesTheOriginAndTheWordsThatItRefersTo) {
  const auto decision = TrouveMot(u"decision", Noun);
  const ChaineN page = analex.DonneGenerateurHistorique(*decision, false)->DonneHTMLHistorique();
  EXPECT_THAT(Textes(page, "//etymologie/langue"), ElementsAre("Latin"));
  EXPECT_THAT(Textes(page, "//parent"), ElementsAre("decide"));
  EXPECT_THAT(analex.DonneGenerateurHistorique(*decision, true)->parents, IsEmpty());
}

TEST(SynonymsPage, ListsSynonymsAndAntonymsButNeverTheWord) {
  const ChaineN page = analex.CreeGenerateursSynAnt(*TrouveMot(u"happier", Adj), {})->DonneHTMLSynonymes();
  const std::vector<std::string> premiers = Textes(page, "//super_sens/niveau[1]/syn");
  EXPECT_THAT(premiers, Contains("cheerful"));
  EXPECT_TRUE(std::is_sorted(premiers.begin(), premiers.end()));
  EXPECT_THAT(Textes(page, "//niveau[@sorte='antonymes']/syn"), Contains("unhappy"));
  // Contains compares whole texts, so unhappy among the antonyms does not count as happy. The
  // lookup was for happier, so the base form has to be left out too.
  EXPECT_THAT(Textes(page, "//syn"), Not(Contains("happy")));
}

// The word net's relations give a label alone, each kind of its own; a noun's senses of several broad classes are
// grouped under the names of those classes.
TEST(SynonymsPage, ReferencesKeepTheirKindAndSensesTheirClass) {
  struct Cas {
    Vue mot;
    Categorie categorie;
    const char* chemin;
    const char* attendu;
  };
  const Cas cas[] = {
      {u"run", Verb, "//niveau[@sorte='voir_aussi']/@libelle", "run around, run away"},
      {u"run", Verb, "//niveau[@sorte='semblables']/@libelle", "range"},
      {u"quick", Adj, "//niveau[@sorte='derives']/@libelle", "quickness"},
      {u"quickly", Adv, "//niveau[@sorte='relatifs']/@libelle", "prompt"},
      {u"bank", Noun, "//super_sens/@titre", "groups"},
      {u"bank", Noun, "//super_sens[@titre='groups']/niveau/sens",
       "an arrangement of similar objects in a row or in tiers"},
  };
  for (const Cas& c : cas) {
    const ChaineN page = analex.CreeGenerateursSynAnt(*TrouveMot(c.mot, c.categorie), {})->DonneHTMLSynonymes();
    EXPECT_THAT(Textes(page, c.chemin), Contains(c.attendu)) << VersUtf8(c.mot) << " " << c.chemin;
    EXPECT_THAT(Textes(page,
                       "//niveau[@sorte!='synonymes' and @sorte!='antonymes' and @sorte!='generiques' and "
                       "@sorte!='specifiques']/syn"),
                IsEmpty());
  }
  // A reference reached from a sense is not shown: it belongs under the card that points to it.
  const auto chat = TrouveMot(u"cat", Noun);
  IndexTrieSurDisque::Redacteur mots, fiches;
  // cat gets one group, animals, that points to cards 1 and 3. Card 1 lists puss and refers to
  // card 2, so feline is reached through a card, while kitty, on card 3, is reached from the group
  // directly.
  SynonymesDuMot{.groupes = {{{{{{u"", 1}}, 0}, {{{u"", 3}}, 0}}, u"animals"}}}.Ecris(mots.Ajoute(chat->NoMot()));
  FicheSynonymes{{{{}, {{.mot = u"puss"}}}}, {}, {2}}.Ecris(fiches.Ajoute(1));
  FicheSynonymes{.titre = u"feline", .type = TypeFiche::Derives}.Ecris(fiches.Ajoute(2));
  FicheSynonymes{.titre = u"kitty", .type = TypeFiche::VoirAussi}.Ecris(fiches.Ajoute(3));
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "f", FichierIndexe::Compile(DonneesSynonymesAnglais::kSignature, {&mots, &fiches}));
  // The data object is a temporary that ends with this statement, and the page is written after
  // it, so the generator must not depend on it.
  const auto page =
      XMLConvertisseurSynonymesEN(*chat, analex, {}).ConvGenerateur(DonneesSynonymesAnglais(dossier / "f"));
  const ChaineN xml = page->DonneHTMLSynonymes();
  EXPECT_THAT(Textes(xml, "//super_sens[@titre='animals']/niveau/niveau[@sorte='derives']/@libelle"),
              ElementsAre("feline"));
  EXPECT_THAT(Textes(xml, "//niveau/@libelle"), Not(Contains("kitty")));
}

TEST(SynonymsPage, SurvivesACycleAndAMissingSenseAndHidesOffence) {
  const auto mot = TrouveMot(u"cat", Noun);
  IndexTrieSurDisque::Redacteur mots, fiches;
  SynonymesDuMot{.listes = {{{{u"", 1}}, 0xFFFFFFF}}}.Ecris(mots.Ajoute(mot->NoMot()));
  // Card 1 refers to card 2 and to itself, and card 2 to card 1 and to itself. Each has to be
  // shown once, puss and then dog; following every reference would never end.
  FicheSynonymes{{{{}, {{.mot = u"puss"}}}, {{Marque::Slur}, {{.mot = u"fleabag"}}}}, {}, {2, 1}}.Ecris(
      fiches.Ajoute(1));
  FicheSynonymes{{{{}, {{.mot = u"dog"}}}}, {}, {1, 2}, u"", TypeFiche::Antonymes}.Ecris(fiches.Ajoute(2));
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "f", FichierIndexe::Compile(DonneesSynonymesAnglais::kSignature, {&mots, &fiches}));
  const DonneesSynonymesAnglais donnees(dossier / "f");

  const auto page = XMLConvertisseurSynonymesEN(*mot, analex, {.cacheInjurieux = true}).ConvGenerateur(donnees);
  EXPECT_THAT(Textes(page->DonneHTMLSynonymes(), "//syn"), ElementsAre("puss", "dog"));
  // fleabag, marked Slur, is hidden but still counted: one synonym of two is shown.
  EXPECT_EQ(page->DonneNbAffiches(SorteNiveau::Synonymes), 1);
  EXPECT_EQ(page->DonneNbTotal(SorteNiveau::Synonymes), 2);
}

TEST(CollocationsPage, GroupsPairsByThePartOfTheWord) {
  const auto page = [](Vue mot, Categorie categorie) {
    return analex.DonneGenerateurCombis(*TrouveMot(mot, categorie), 10)->DonneHTMLCombis();
  };
  // The same pair is checked from both ends: under Direct object on the page of decision, and
  // under With direct object on that of make.
  EXPECT_THAT(Textes(page(u"decision", Noun), "//groupe[@libelle='Direct object']/combi[hl]"),
              Contains(testing::StartsWith("make ")));
  EXPECT_THAT(Textes(page(u"make", Verb), "//groupe[@libelle='With direct object']/combi"),
              Contains(HasSubstr("decision")));
  EXPECT_THAT(Textes(page(u"take", Verb), "//combi"), Contains("take seriously"));
  EXPECT_THAT(Textes(page(u"highly", Adv), "//combi"), Contains("highly trained"));
  EXPECT_THAT(Textes(page(u"heavy", Adj), "//groupe[@libelle='Noun modifier']/combi"),
              Contains(testing::StartsWith("heavy rain")));
  // The unloading frees the controller; the next page makes it again.
  const ChaineN avant = page(u"decision", Noun);
  DonneParlixEN()->DechargeDonnees();
  EXPECT_EQ(page(u"decision", Noun), avant);
}

TEST(CollocationTree, WritesWordsInTheirFormsWithWhatGoesAroundThem) {
  using enum DecorationCombi;
  using Type = TypeRelationCombi;
  const auto texte = [](const ArbreCombiEN& arbre) {
    ParamTexteCombi param;
    // motManquant is read after the text has been written, because writing is what sets it.
    const std::string ecrit = VersUtf8(arbre.DonneTexte(param));
    return param.motManquant ? ecrit + " (incomplete)" : ecrit;
  };
  const auto nom = [](Vue mot) { return TrouveMot(mot, Noun); };
  const auto verbe = [](Vue mot) { return TrouveMot(mot, Verb); };
  // The number beside a relation places the daughter: -1 before its parent, 1 after it.
  // Neighbouring words then settle the forms: a becomes an before honest, this becomes these with
  // a plural, and goodness takes a bare apostrophe where children takes an s as well. advice has
  // no plural, so its base form is written and the text is marked incomplete.
  const std::pair<ArbreCombiEN, const char*> cas[] = {
      {{.mot = nom(u"man"),
        .determinant = DeterminantArbre::A,
        .filles = {{TrouveMot(u"honest", Adj), {}, {Type::Epithete, -1}}}},
       "an honest man"},
      {{.mot = nom(u"method"),
        .decorations = Pluriel,
        .determinant = DeterminantArbre::This,
        .filles = {{verbe(u"prove"), ParticipePasse, {Type::Epithete, -1}}}},
       "these proven methods"},
      {{.mot = nom(u"sake"), .motIntroducteur = u"for", .filles = {{nom(u"goodness"), {}, {Type::Possesseur, -1}}}},
       "for goodness’ sake"},
      {{.mot = nom(u"toy"), .filles = {{nom(u"child"), Pluriel, {Type::Possesseur, -1}}}}, "children’s toy"},
      {{.mot = nom(u"decision"),
        .filles = {{verbe(u"think"), {Negation, ObjetApresOf, AvecSomeone}, {Type::Infinitif, 1}}}},
       "decision not to think of someone"},
      {{.mot = nom(u"page"), .nombre = NombreArbre::CardinalApres}, "page sixteen"},
      {{nom(u"advice"), Pluriel}, "advice (incomplete)"},
      {{}, "(**PAS DE MOT**) (incomplete)"},
  };
  for (const auto& [arbre, attendu] : cas) EXPECT_EQ(texte(arbre), attendu);
}

}  // namespace
}  // namespace parlix
