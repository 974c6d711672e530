/*
 * Checks the tree of settings: its shape, its translated texts, its defaults and presets, and its
 * passage through XML and JSON. Most tests start from a fresh ReglagesEN, change a few keys and
 * then run a reset or a preset. The order matters, because defaults are computed from the variety,
 * the skill level and the profile found at that moment. The interface language is the one state
 * that outlives a test here, so the test that changes it also puts it back.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/tools/exceptions.h"
#include "settings/catalogue.h"

namespace parlix {
namespace {

TEST(Settings, TreeHasItsShapeAndEveryChoiceIsExplained) {
  const ReglagesEN reglages;
  std::vector<int> tailles;
  std::set<ChaineN> explications;
  for (int panneau = 0; panneau < reglages.NbPanneaux(); ++panneau) {
    // The count just stored bounds the inner loop, so each panel is walked over exactly its own
    // items.
    tailles.push_back(reglages.NbItems(panneau));
    for (int item = 0; item < tailles.back(); ++item)
      explications.insert(reglages.DonneReglage(panneau, item).DonneExplication());
  }
  EXPECT_EQ(tailles, (std::vector{11, 32, 37, 12, 7, 17, 72, 94, 53, 12, 19, 19}));
  // The set merges equal texts: the twelve panels hold 385 items in all, but only 253 distinct
  // explanations, the empty one included.
  EXPECT_EQ(explications.size(), 252u + 1);  // and the empty one
  EXPECT_EQ(reglages.DonneReglagesAvecCle().size(), 108u);
  // Addresses are compared, not values: position and key must lead to the very same node.
  // Positions count from 0, so an item inserted earlier in panel 8 shifts 41, 25 and 13 as well as
  // the panel's count of 53.
  EXPECT_EQ(&reglages.DonneReglage(8, 41), &reglages.Noeud(Cle::SeparateurNoUnitay));
  EXPECT_EQ(reglages.DonneReglage(8, 25).DonneParent(), &reglages.DonneReglage(8, 13));
  EXPECT_EQ(VersUtf8(reglages.DonneReglage(1, 17).DonneExplication()),
            "Avoid flagging Canadianisms (expressions specific to Canada such as <i>washroom</i> for “toilet”).");
  EXPECT_EQ(reglages.DonneRacinePanneau(SortePanneau::General), &reglages.DonneReglage(0, 0));
  EXPECT_EQ(reglages.DonneRacinePanneau(SortePanneau::Aucun), nullptr);
}

TEST(Settings, CataloguesFollowContextAndInterfaceLanguage) {
  EXPECT_EQ(Traduis("au choix"), u"any");
  // The second argument is a context that picks between translations of one source text. In French
  // the source text itself comes back, whatever the context.
  EXPECT_EQ(Traduis("au choix", "Traduire par 'accept both'"), u"accept both");
  EXPECT_EQ(Traduis(""), u"");
  EXPECT_EQ(Traduis("sans traduction"), u"sans traduction");
  MetsLangueInterface(static_cast<int>(eLangue::Francais));
  EXPECT_EQ(Traduis("au choix", "Traduire par 'accept both'"), u"au choix");
  EXPECT_EQ(Traduis(""), u"");
  // Later tests in the process expect English. The checks above are EXPECT and not ASSERT, so a
  // failure among them still reaches this line.
  MetsLangueInterface(static_cast<int>(eLangue::Anglais));
}

TEST(Settings, DefaultsFollowTheVarietyOnePanelOrAll) {
  ReglagesEN reglages;
  EXPECT_EQ(VarieteNationaleEnVigueur(reglages), VarieteNationale::Indeterminee);
  EXPECT_EQ(reglages.AlerterEspaceDoubleCodePostal(), Exigence::Accepter);

  reglages.MetsVarieteSelonRegion(RegionHote::Commonwealth);
  // Only the Formats panel is reset, so the postal code setting takes its Commonwealth default
  // while the dash, outside that panel, stays Cadratin. The full reset below is what turns it into
  // DemiCadratin.
  reglages.MetsValeursParDefaut(reglages.DonneRacinePanneau(SortePanneau::Formats));
  EXPECT_EQ(reglages.AlerterEspaceDoubleCodePostal(), Exigence::Refuser);
  EXPECT_EQ(reglages.TiretIncident(), TypeTiret::Cadratin);

  reglages.MetsValeursParDefaut();
  EXPECT_EQ(reglages.TiretIncident(), TypeTiret::DemiCadratin);
  EXPECT_EQ(reglages.TiretIncidentEsp(), TypeEspace::Fine);
  EXPECT_EQ(reglages.TypeDeGuillemets1erNiv(), OrdreGuillemets::SimplesPuisDoubles);
  EXPECT_EQ(reglages.AlerterBritishisms(), Sensibilite::Moyenne);
  EXPECT_EQ(reglages.DonneSymboleMonetaire(), u"£");

  reglages.Mets(Cle::CorrigerVariete, false);
  // The variety in force also depends on CorrigerVariete: once that is off, the result is
  // Indeterminee, as in a fresh tree.
  EXPECT_EQ(VarieteNationaleEnVigueur(reglages), VarieteNationale::Indeterminee);
}

TEST(Settings, PresetsReadTheProfileAndTheCurrentLevels) {
  ReglagesEN reglages;
  ReglageDeTypeEntier profil(kTypeReglageListeChoix, u"", nullptr, u"", 0, "", ReglagesEN::kProfilFrancophone, 0);
  reglages.InsereReglageProfil(profil);
  // Profile and skill level must both be in place before the reset, which reads them to work out
  // the level for false friends. Set afterwards, they would not show in the value checked next.
  reglages.Mets(Cle::Habilete, HabileteAuteur::Faible);
  reglages.MetsValeursParDefaut();
  EXPECT_EQ(reglages.FauxAmisFrEn(), Sensibilite::Max);
  reglages.DesactiveAlertes();
  EXPECT_EQ(reglages.FauxAmisFrEn(), Sensibilite::Moyenne);

  const auto copie = reglages.Duplique();
  // Egal holds although the copy has no profile, so equality says nothing about the profile. The
  // difference appears only when the copy recomputes its defaults and falls to Min.
  EXPECT_TRUE(copie->Egal(reglages));
  copie->MetsValeursParDefaut();
  EXPECT_EQ(static_cast<ReglagesEN&>(*copie).FauxAmisFrEn(), Sensibilite::Min) << "a copy has no profile";

  reglages.Mets(Cle::Variete, VarieteNationale::Americaine);
  // Starting from Max shows that the moderate preset also lowers a level, here to Moyenne.
  reglages.Mets(Cle::AlerterOtherisms, Sensibilite::Max);
  reglages.MetsPrereglageModere();
  EXPECT_EQ(reglages.AlerterOtherisms(), Sensibilite::Moyenne);
  EXPECT_EQ(reglages.AlerterAmericanisms(), Sensibilite::Moyenne);
  EXPECT_EQ(reglages.AlerterBritishisms(), Sensibilite::Min);

  reglages.MetsPrereglageReduit(1);
  EXPECT_EQ(VarieteNationaleEnVigueur(reglages), VarieteNationale::Canadienne);
  EXPECT_TRUE(reglages.AlerterOffensants() && reglages.PositionGuillemet() && !reglages.VirgElemIncident());

  reglages.MetsReponseVarieteNationale(4);
  // An answer of -1 does not replace the earlier 4, so applying the questionnaire still yields
  // Oxford.
  reglages.MetsReponseVarieteNationale(-1);
  reglages.AppliqueQuestionnaire();
  EXPECT_EQ(reglages.Variete(), VarieteNationale::Oxford);
}

// Each preset puts back the defaults of what it covers, with its own values where they differ, and leaves the rest.
TEST(Settings, PresetsAreTheirDifferencesFromTheDefaults) {
  using P = void (ReglagesEN::*)();
  // Booleans and enumerations are both held as int, so that one table can cover settings of
  // different types.
  struct Cas {
    P prereglage;
    Cle cle;
    int avant;
    int apres;
  };
  constexpr int kMin = static_cast<int>(Sensibilite::Min), kMax = static_cast<int>(Sensibilite::Max);
  // Rows whose two values are equal check that a preset does not disturb a setting. TiretListe
  // starts at 2 in two rows: ActiveTypographie turns it into Cadratin, DesactiveTypographie leaves
  // it at 2.
  const Cas cas[] = {
      {&ReglagesEN::MetsPrereglageMaximal, Cle::AlerterAmericanisms, kMin, kMax},
      {&ReglagesEN::MetsPrereglageMaximal, Cle::TolereApostrNonVirgSurInterj, true, false},
      {&ReglagesEN::MetsPrereglageMaximal, Cle::Hiatus, false, true},
      {&ReglagesEN::MetsPrereglageMaximal, Cle::AlerterOtherisms, kMax, kMax},
      {&ReglagesEN::MetsPrereglageModere, Cle::AlerteIdentAlphanum, false, true},
      {&ReglagesEN::MetsPrereglageModere, Cle::AlerterFamiliers, kMax, static_cast<int>(Sensibilite::Moyenne)},
      {&ReglagesEN::MetsPrereglageModere, Cle::Hiatus, false, false},
      {&ReglagesEN::ActiveTypographie, Cle::NombresTriades4Chiffres, false, true},
      {&ReglagesEN::ActiveTypographie, Cle::EspaceEntreGuillemets, 0, static_cast<int>(TypeEspace::Insecable)},
      {&ReglagesEN::ActiveTypographie, Cle::TiretListe, 2, static_cast<int>(TypeTiret::Cadratin)},
      {&ReglagesEN::DesactiveTypographie, Cle::EspaceApresPointFinal, 0, static_cast<int>(TypeEspace::Secable)},
      {&ReglagesEN::DesactiveTypographie, Cle::TiretListe, 2, 2},
      {&ReglagesEN::MetsPrereglageSansAlertes, Cle::VirgSerielle, 1, static_cast<int>(VirguleSerielle::AuChoix)},
      {&ReglagesEN::MetsPrereglageSansAlertes, Cle::Variete, 2, static_cast<int>(VarieteNationale::Canadienne)},
      {&ReglagesEN::MetsPrereglageSansAlertes, Cle::CasseTitre, true, false},
  };
  for (const auto& [prereglage, cle, avant, apres] : cas) {
    ReglagesEN reglages;
    // The variety comes before the reset because defaults follow it, and the starting value comes
    // after the reset, which could overwrite it. A new tree for each row keeps one preset from
    // affecting the next.
    reglages.Mets(Cle::Variete, VarieteNationale::Americaine);
    reglages.MetsValeursParDefaut();
    reglages.Mets(cle, avant);
    (reglages.*prereglage)();
    EXPECT_EQ(reglages.Lis(cle), apres) << static_cast<int>(cle);
  }
}

TEST(Settings, NumberSeparatorsNeverCoincide) {
  ReglagesEN reglages;
  reglages.Mets(Cle::NombresDecimales, SeparateurDecimal::Virgule);
  // The node passed is the one just changed: it keeps its value and the other separator gives way.
  // A decimal comma pushes the thousands separator to a point, then a thousands comma pushes the
  // decimal separator back to a point.
  reglages.TraiteChangementReglage(reglages.Noeud(Cle::NombresDecimales));
  EXPECT_EQ(reglages.NombresTriades(), SeparateurTriades::Point);
  reglages.Mets(Cle::NombresTriades, SeparateurTriades::Virgule);
  reglages.TraiteChangementReglage(reglages.Noeud(Cle::NombresTriades));
  EXPECT_EQ(reglages.NombresDecimales(), SeparateurDecimal::Point);
  EXPECT_EQ(reglages.CalculeChgmtReglages(ReglagesEN()), kImpactAucun);
}

TEST(Settings, SurviveXmlAndJson) {
  ReglagesEN premiers, aleatoires;
  aleatoires.MetsValeursAleatoires();
  // If the random values happened to equal the defaults, the second round below would prove
  // nothing, so the test stops here.
  ASSERT_FALSE(aleatoires.Egal(premiers));
  for (const ReglagesEN* source : {&premiers, &aleatoires}) {
    ReglagesEN deXML, deJSON;
    // Reading into a tree full of random values shows that every setting is overwritten. A value
    // left out of the XML because it is a default would keep its random value and fail the
    // comparison.
    deXML.MetsValeursAleatoires();
    deXML.DeserialiseDeXML(source->SerialiseEnXML());
    deJSON.DeserialiseDeJSON(source->SerialiseEnJSON());
    EXPECT_EQ(deXML.Serialise(), source->Serialise());
    EXPECT_EQ(deJSON.Serialise(), source->Serialise());
  }
}

TEST(Settings, BadInputChangesNothing) {
  ReglagesEN reglages;
  for (const std::string reste : {R"("reglagesEN.nope": 1})", R"("reglagesEN.typographie.espHeures": 3})",
                                  R"("reglagesEN.typographie.tirets": 2})", R"("reglagesEN.typographie.tirets": [1]})",
                                  R"("reglagesEN.style.phrasesLongues.nbMots": -4})",
                                  R"("reglagesEN.style.phrasesLongues.nbMots": 1e999})", R"("reglagesEN.typo)"}) {
    // Each text opens with a valid setting and goes wrong after it, for instance with an unknown
    // key, a negative count, a number too large for a double or an end inside a key. The valid
    // part must not be applied either.
    EXPECT_THROW(reglages.DeserialiseDeJSON(R"({"reglagesEN.auteur.habilete": 2, )" + reste), exceptions::ExceptionFmt)
        << reste;
  }
  for (const char* texte : {"", "<autre/>", "<reglages>text</reglages>",
                            "<reglages><reglage cle='reglagesEN.auteur.habilete' valeur='2'/>"}) {
    EXPECT_THROW(reglages.DeserialiseDeXML(texte), exceptions::ExceptionFmt) << texte;
  }
  // The same tree has been through all the failed reads, so this one comparison covers them
  // together.
  EXPECT_TRUE(reglages.Egal(ReglagesEN()));
}

}  // namespace
}  // namespace parlix
