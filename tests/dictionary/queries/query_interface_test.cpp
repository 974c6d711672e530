/*
 * Puts questions to one shared interface object and compares the answers with known English words.
 * Most tests obtain a word result through Resultat, then read it or hand it, or its number, back
 * to the interface. Spelling depends on a national variety held in the settings, which some tests
 * change through a scoped object, so the same call can answer differently from one scope to the
 * next. The last two tests turn to variant sets, read back from a stream or gathered from the
 * nodes of an annotated sentence.
 */
#include "dictionary/queries/query_interface.h"

#include <gmock/gmock.h>

#include "dictionary/codes/inflection.h"
#include "dictionary/pages/collocation_tree.h"
#include "dictionary/search/criteria.h"
#include "dictionary/variants.h"
#include "platform/core/pages/history.h"
#include "platform/tools/exceptions.h"
#include "platform/tools/stream.h"
#include "sentence/lookup.h"
#include "settings/settings.h"
#include "support/annotated_sentence.h"
#include "support/checker.h"

namespace parlix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const InterfaceAnalexEN analex;

// Looks the word up by spelling and category, then wraps what was found. The tests dereference the
// result without a check, so the pair asked for must be in the dictionary.
std::unique_ptr<MotResultatEN> Resultat(Vue mot, Categorie categorie) {
  return analex.CreeMotResultatEN(TrouveMotDansDico(mot, categorie));
}

std::vector<std::string> Textes(const ListeMotsResultat& mots) {
  std::vector<std::string> textes;
  for (const MotResultat& mot : mots) textes.push_back(VersUtf8(mot->ChaineMot()));
  return textes;
}

TEST(IndefiniteArticle, FollowsTheFirstSound) {
  // Sound decides, not the first letter: "hour" takes "an" and "university" takes "a". Numbers go
  // by how they are read aloud: "18,000" starts with "eighteen" and takes "an", while "180,000"
  // starts with "one hundred" and takes "a". Capitals may be spelt out, so "SMS" starts with the
  // sound "ess" and takes "an".
  const std::pair<ChoixAOuAn, std::vector<Vue>> cas[] = {
      {ChoixAOuAn::An,
       {u"hour", u"apple", u"uncle", u"8", u"80", u"11", u"11th", u"18.5", u"1800s", u"18000", u"18,000", u"X", u"F.",
        u"SMS", u"MP3", u"MBA"}},
      {ChoixAOuAn::A,
       {u"house", u"university", u"European", u"one", u"year", u"7", u"110", u"110000", u"180,000", u"U", u"BBC",
        u"STRONG", u"zqxing"}},
      {ChoixAOuAn::Indetermine, {u"", u"uqzing", u"hqzing", u"euqzing", u"mQZA"}}};
  for (const auto& [attendu, mots] : cas) {
    for (Vue mot : mots) EXPECT_EQ(DonneAOuAnPourMot(mot, TrouveMotDansDico(mot).get()), attendu) << VersUtf8(mot);
  }
  // Only "an" is ruled out here; both "a" and the undetermined answer pass.
  EXPECT_NE(DonneAOuAnPourMot(u"NASA", TrouveMotDansDico(u"NASA").get()), ChoixAOuAn::An);
}

TEST(QueryInterface, ListsWords) {
  EXPECT_EQ(analex.DonneMotLePlusPertinent(u"geese")->FormeCanonique(), u"goose");
  EXPECT_EQ(analex.DonneMotLePlusPertinent(u"saw")->FormeCanonique(), u"saw")
      << "a headword comes before a form of another";
  // An unknown word gives a null result, not an empty one, so callers must test the pointer.
  EXPECT_EQ(analex.DonneMotLePlusPertinent(u"xyzzq"), nullptr);
  EXPECT_THAT(Textes(analex.DonnePropositions(u"Happ", 2)), ElementsAre("happen", "happy"));
  EXPECT_THAT(Textes(analex.DonneListeMotsProches(u"fone", 1)), ElementsAre("phone"));
  EXPECT_THAT(Textes(analex.DonneListeJokers(u"rh?thm", 0)), ElementsAre("rhythm"));
  // A word is not listed among its own anagrams.
  EXPECT_THAT(Textes(analex.DonneListeAnagrammes(u"listen", 0)),
              testing::AllOf(Contains("silent"), Not(Contains("listen"))));
}

// A number from the host or from a damaged record may fall outside its table.
TEST(QueryInterface, NumbersOutsideTheirTablesAnswerEmpty) {
  EXPECT_EQ(analex.DonneCategoriePourNoMot(Resultat(u"bank", Categorie::Noun)->NoMot()), u"n.");
  EXPECT_EQ(analex.DonneDescriptionMarque(static_cast<int>(Marque::Slur)).nom, u"slur");
  // 0 and the count plus one lie just outside the valid numbers, which run from 1 to the count.
  // 0xFFFFFFFF would wrap round to 0 if a bounds check added one to it.
  for (const std::uint32_t noMot : {0u, analex.DonneNbMotsDico() + 1, 0xFFFFFFFFu})
    EXPECT_EQ(analex.DonneCategoriePourNoMot(noMot), u"") << noMot;
  for (const int noMarque : {-1, 4000, 70000}) EXPECT_EQ(analex.DonneDescriptionMarque(noMarque).nom, u"") << noMarque;
  for (const int no : {0, -1, 1000}) EXPECT_EQ(rdico::DonneNomCategorieRechercheAvancee(no), u"") << no;
  EXPECT_EQ(DonneNomFlexionEN(static_cast<Flexion>(200)), u"");
  EXPECT_EQ(DonneLibelleGroupe(static_cast<GroupeRelationCombi>(1000)), u"");
  const auto typeInconnu = static_cast<eTypeCategoriePigeAleatoire>(1000);
  // The braces make a view of one element from a pointer and a length, so the variable must live
  // through the call. An unknown kind gives no word here and a count of 0 below.
  EXPECT_EQ(analex.DonneMotPourCategoriesAuHasard({&typeInconnu, 1}, {}), nullptr);
  EXPECT_EQ(analex.DonneNbMotsPourCategoriesAuHasard({&typeInconnu, 1}), 0u);
}

TEST(QueryInterface, LeadsToTheSpellingOfTheNationalVariety) {
  const ReglageTemporaire americain(Cle::Variete, VarieteNationale::Americaine);
  // The result keeps the spelling that was asked for and labels it "Non US", while its base form
  // and its plural follow the American setting: "color" and "colors".
  const auto colours = Resultat(u"colours", Categorie::Noun);
  EXPECT_EQ(colours->ChaineMot(), u"colours");
  EXPECT_EQ(colours->Etiquette(), u"Non US");
  EXPECT_EQ(colours->FormeCanonique(), u"color");
  EXPECT_EQ(DonneFormePourFlexionEN(*colours, Flexion::Pluriel), u"colors");

  // The American setting is still in scope and this one is laid over it. Locals are destroyed in
  // reverse order, so the British setting ends first. The number kept from the earlier result now
  // leads to "colour".
  const ReglageTemporaire britannique(Cle::Variete, VarieteNationale::Britannique);
  EXPECT_EQ(analex.DonneMotResultatPourNoMot(colours->NoMot())->ChaineMot(), u"colour");
  EXPECT_EQ(analex.DonneMotResultatPourNoMot(0), nullptr);
  EXPECT_EQ(analex.DonneMotResultatPourNoMot(analex.DonneNbMotsDico() + 1), nullptr);
}

TEST(QueryInterface, FragmentsLeadBackToTheirWord) {
  const auto mot = Resultat(u"o'clock", Categorie::Adv);
  // Both kinds of fragment must lead to the same word, and a fragment that has lost its end must
  // give null, not some other word.
  for (const ChaineN& fragment : {mot->DonneFragmentEncoday(), mot->DonneFragmentExterneEncoday()}) {
    const MotResultat relu = analex.MotResultatAvecFragmentEncoday(fragment);
    EXPECT_TRUE(relu->MotEquivalent(*mot));
    EXPECT_EQ(analex.DonneVedetteEtCategories(*relu).nomCategorie, u"adverb");
    EXPECT_EQ(analex.MotResultatAvecFragmentEncoday(SansFin(fragment, 2)), nullptr);
  }
  IdentificateurMot perime;
  // The number belongs to the next word and the spelling does not go with it, so the fragment
  // decodes but the result counts as outside the dictionary. The underscore, spaces, ampersand,
  // angle brackets and accent must all survive the encoding.
  perime.noMot = mot->NoMot() + 1;
  perime.graphie = u"a_b & <é>";
  EXPECT_EQ(IdentificateurMot::DecodeFragment(perime.FragmentEncoday())->graphie, perime.graphie);
  EXPECT_TRUE(analex.MotResultatAvecFragmentEncoday(perime.FragmentEncoday())->EstHorsDico());
  perime.identDico = 9;
  EXPECT_TRUE(analex.MotResultatAvecFragmentEncoday(perime.FragmentEncoday())->MasqueFormat().A(FormatMot::HorsDico));
}

TEST(QueryInterface, GivesSpellingsAndFamilies) {
  // The result is built with the spelling in capitals, and the spellings it leads to come back in
  // capitals too.
  const auto colour = analex.DonneMotResultatPourNoMotEtChaine(Resultat(u"colour", Categorie::Noun)->NoMot(), u"COLOUR",
                                                               Categorie::Noun);
  EXPECT_THAT(analex.DonneToutesGraphies(*colour), ElementsAre(u"COLOR", u"COLORS", u"COLOUR", u"COLOURS"));
  // These two calls differ by one letter: DonneGraphiesVariantes gives the base spelling of each
  // variant, DonneGraphiesVariante the forms of the variant in hand, here "COLOURS" and "COLOUR".
  EXPECT_THAT(analex.DonneGraphiesVariantes(*colour), ElementsAre(u"COLOR", u"COLOUR"));
  EXPECT_THAT(analex.DonneGraphiesVariante(*colour), ElementsAre(u"COLOURS", u"COLOUR"));
  // The first word serves as the model for the inflection: "sang" is the past of "sing", so among
  // the forms of "write" the index points to "wrote".
  const FlexionsVariante write =
      analex.DonneFlexionsVariante(*Resultat(u"sang", Categorie::Verb), *Resultat(u"write", Categorie::Verb));
  EXPECT_EQ(write.graphies.at(write.indice), u"wrote");

  const auto decide = Resultat(u"decide", Categorie::Verb);
  const std::vector<ListeMotsResultat> familles = analex.DonneFamilles(*decide);
  // This check must stop the test on failure, as the loop below would pass without comparing
  // anything if the family were empty.
  ASSERT_THAT(Textes(familles.at(0)), Contains("decision"));
  for (const MotResultat& parent : familles[0]) {
    // The comparison works both ways: the bit must be set on the word that was asked about and
    // clear on its relatives.
    EXPECT_EQ(parent->MasqueFormat().A(FormatMot::Equivalent), parent->NoMot() == decide->NoMot());
  }
  // A personal word may have the number of a word of the main dictionary.
  decide->Champs().identDico = 1;
  EXPECT_THAT(analex.DonneFamilles(*decide), IsEmpty());
}

TEST(QueryInterface, TellsRegisterSensesAndHomophones) {
  const auto wuss = Resultat(u"wuss", Categorie::Noun);
  EXPECT_EQ(wuss->DonneRegistre(1), Registre::Familier);
  EXPECT_EQ(wuss->DonneRegistre(0, true), Registre::Neutre);
  // The register is a set of bits, and an offensive word that is also familiar shows as offensive.
  EXPECT_EQ(DonneAbregeRegistre(Registre::Familier), u"Inf.");
  const auto both = static_cast<std::uint8_t>(Registre::Injurieux) | static_cast<std::uint8_t>(Registre::Familier);
  EXPECT_EQ(DonneAbregeRegistre(static_cast<Registre>(both)), u"Off.");
  EXPECT_EQ(DonneAbregeRegistre(Registre::Neutre), u"");
  EXPECT_THAT(Resultat(u"table", Categorie::Noun)->DonneAlertes(), ElementsAre(u"Context-dependent alert."));

  const auto plaintiff = Resultat(u"plaintiff", Categorie::Noun);
  EXPECT_EQ(VersUtf8(plaintiff->DonneMarquesEtSens(0)), "LEGAL – complainant");
  // In colour format the label is a piece of its own, placed first and coloured as a domain.
  EXPECT_EQ(plaintiff->DonneSensAvecMarques(0, FormatSens::Couleurs).morceaux.at(0).couleur,
            UniChaineFormatee::Couleur::Domaine);
  // One past the last index given by DonneIndicesSens has no sense, and the answer is an empty
  // text.
  EXPECT_EQ(plaintiff->DonneMarquesEtSens(plaintiff->DonneIndicesSens().back() + 1), u"");
  EXPECT_FALSE(wuss->DonneSensAvecMarques(0, FormatSens::Texte, true).Texte().Contient(u'–'))
      << "no dash once all labels are dropped";
  // The fields are changed in place, so the checks on the main dictionary's senses have to come
  // before this line. The word number stays the same; the dictionary number alone makes the senses
  // disappear.
  plaintiff->Champs().identDico = 1;
  EXPECT_THAT(plaintiff->DonneIndicesSens(), IsEmpty());

  EXPECT_THAT(Textes(Resultat(u"knight", Categorie::Noun)->DonneHomophones(analex)), Contains("night"));
}

TEST(QueryInterface, RandomPicksKeepToTheirBoundsOrGiveUp) {
  constexpr eTypeCategoriePigeAleatoire kVerbes[] = {eTypeCategoriePigeAleatoire::Verbe};
  // The set keeps distinct word numbers. Ten draws must give at least two different verbs, so a
  // generator stuck on one word fails.
  std::set<std::uint32_t> verbes;
  for (int i = 0; i < 10; ++i) {
    const MotResultat verbe = analex.DonneMotPourCategoriesAuHasard(kVerbes, {});
    EXPECT_TRUE(verbe->EstVerbe());
    verbes.insert(verbe->NoMot());
  }
  EXPECT_GT(verbes.size(), 1);
  EXPECT_THAT(analex.DonneMotAuHasard({45, 50})->DonneFrequence(), testing::AllOf(testing::Ge(45), testing::Le(50)));
  // A range whose ends are reversed holds no frequency. The draw must return null instead of
  // looking for a word without end, and so must the two calls below.
  EXPECT_EQ(analex.DonneMotAuHasard({50, 45}), nullptr);
  EXPECT_EQ(analex.DonneMotPourCategoriesAuHasard(kVerbes, {101, -1}), nullptr);
  EXPECT_EQ(analex.DonneMotPourCategoriesAuHasard({}, {}), nullptr);
  EXPECT_THAT(analex.DonneLocutionAuHasard().value().sens, Not(IsEmpty()));
}

TEST(QueryInterface, EachSetOfRandomPicksHoldsItsKindOfWord) {
  using enum eTypeCategoriePigeAleatoire;
  // The first pair is written out in full because the type of the list is deduced from it; the
  // others can then be plain braces.
  for (const auto& [type, propriete] :
       {std::pair(Personnage, Propriete::Personnage), {Ville, Propriete::Cite}, {Pays, Propriete::Pays}}) {
    EXPECT_GT(analex.DonneNbMotsPourCategoriesAuHasard({&type, 1}), 100);
    EXPECT_TRUE(EnAnglais(*analex.DonneMotPourCategoriesAuHasard({&type, 1}, {}))->APropriete(propriete));
  }
  const auto tire = [](eTypeCategoriePigeAleatoire type) {
    return analex.DonneMotPourCategoriesAuHasard({&type, 1}, {});
  };
  // One draw from each set is compared, so this holds only as long as the words of the first set
  // are more frequent than those of the second.
  EXPECT_GT(tire(Facile)->DonneFrequence(), tire(Normal)->DonneFrequence());
  EXPECT_EQ(tire(Patrimoine), nullptr);
  EXPECT_THAT(analex.DonneGenerateurHistorique(*analex.DonneMotAvecRemarqueAuHasard(), true)->remarque, Not(IsEmpty()));
}

TEST(QueryInterface, SummariesAreSpeltForTheNationalVariety) {
  using enum ResumesDicos::eTypeDictionnaire;
  const auto hue = Resultat(u"hue", Categorie::Noun);
  // The space after each spelling asks for the whole word, so that "colorful" alone would not do.
  for (const auto& [variete, graphie] :
       {std::pair(VarieteNationale::Americaine, "color "), {VarieteNationale::Britannique, "colour "}}) {
    const ReglageTemporaire reglage(Cle::Variete, variete);
    EXPECT_THAT(VersUtf8(analex.DonneResumePourMotEtOuvrage(*hue, Definitions)), testing::HasSubstr(graphie));
    // Exactly one summary of definitions may be listed, whichever variety is set.
    EXPECT_EQ(std::ranges::count(analex.DonneResumesPourMot(*hue), Definitions, &ResumesDicos::Resume::type), 1);
  }
  EXPECT_THAT(VersUtf8(analex.DonneResumePourMotEtOuvrage(*Resultat(u"car", Categorie::Noun), Synonymes, 0)),
              testing::StartsWith("auto, automobile"));
  hue->Champs().identDico = 1;
  EXPECT_THAT(analex.DonneResumesPourMot(*hue), IsEmpty());
}

TEST(VariantSets, SurviveAStreamOfTheRightVersionOnly) {
  FluxSortie sortie;
  JeuDeVariantesEN(5, SorteVariante::Pluriel).EcrisDonnees(sortie);
  FluxEntree entree(sortie.Octets());
  const auto relu = LisJeuDeVariantesEN(entree);
  EXPECT_EQ(std::pair(relu->DonneNoMot(), relu->DonneSorte()), std::pair(5u, SorteVariante::Pluriel));
  // Both sets have number 5, so the kind decides, and Regionale sorts before Pluriel.
  EXPECT_TRUE(JeuDeVariantesEN(5, SorteVariante::Regionale).EstInferieur(*relu));

  // Only the first byte changes, to 2, and the rest of the stream stays intact, so the refusal can
  // come from the version alone.
  const std::string autreVersion = '\2' + sortie.Octets().substr(1);
  entree = FluxEntree(autreVersion);
  EXPECT_THROW(LisJeuDeVariantesEN(entree), exceptions::TableNonValide);
}

TEST(VariantSets, NodesOfferTheirCompetingSpellings) {
  const PhraseAnnotee phrase("cats/NNS learnt/VBD indices/NNS colour/NN");
  // Finds the node by its word, lets it add its variants to a list and keeps only the kind of set
  // each one comes from.
  const auto sortes = [&](const char* mot) {
    std::vector<VarianteAvecRole> variantes;
    phrase[mot]->AjouteVariantes(variantes);
    std::vector<SorteVariante> trouvees;
    for (const VarianteAvecRole& variante : variantes) trouvees.push_back(variante.variante.Jeu().DonneSorte());
    return trouvees;
  };
  EXPECT_THAT(sortes("cats"), IsEmpty());
  EXPECT_THAT(sortes("learnt"), Not(IsEmpty()));
  EXPECT_THAT(sortes("indices"), ElementsAre(SorteVariante::Pluriel));
  EXPECT_THAT(sortes("colour"), ElementsAre(SorteVariante::Regionale));

  // "amongst" and "among" are one choice; "cruellest" and "crueler" another.
  const PhraseAnnotee autres("amongst/IN the/DT cruellest/JJS men/NNS");
  std::vector<VarianteAvecRole> variantes;
  autres["amongst"]->AjouteVariantes(variantes);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(variantes.empty());
  for (const VarianteAvecRole& variante : variantes)
    EXPECT_EQ(variante.variante.DonneNoMot(), DonneNoMotPredefini(Mot::Among));
  // AjouteVariantes adds to the list it is given, so what "amongst" left there would spoil the
  // count below.
  variantes.clear();
  autres["cruellest"]->AjouteVariantes(variantes);
  ASSERT_EQ(variantes.size(), 1u);
  EXPECT_EQ(variantes[0].variante.FormeCanonique(), u"crueller");
  EXPECT_EQ(variantes[0].variante.Jeu().DonneSorte(), SorteVariante::ConsonneDoublee);
}

}  // namespace
}  // namespace parlix
