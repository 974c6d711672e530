// What an error object answers from its code and from the settings.
#include "analysis/results/error.h"

#include <gtest/gtest.h>

#include "analysis/results/result.h"
#include "platform/core/views/host_filters.h"
#include "support/checker.h"

namespace parlix {
namespace {

using enum CodeErreur;

ErrInfoEN Erreur(CodeErreur code) { return ErrInfoEN({u"", Niveau::Certain, code}); }

TEST(ErrInfoEN, KnowsItsCode) {
  EXPECT_EQ(Erreur(EN_AgreementSubjVerb).DonneTexte(), u"Subject–verb agreement");
  EXPECT_EQ(Erreur(EN_UnnecessarySpaceDiv).NoErreur(), 2017);
  EXPECT_EQ(Erreur(EN_VirguleManquanteAvantAnnee).TitreSousType(), u"Comma before year");
  // A number that has no error of its own still gets an identifier, the fallback one.
  EXPECT_EQ(Erreur(static_cast<CodeErreur>(9999)).DonneIdentificateur(), "EN_InvalideBref");
  EXPECT_EQ(Erreur(EN_Parenthesis).DonneModule(), ModuleErreur::Langue);
  EXPECT_EQ(Erreur(EN_OffensiveNotPoliteSem).DonneModule(), ModuleErreur::StyleLexical);
  EXPECT_EQ(Erreur(EN_RepetitionStyle).DonneModule(), ModuleErreur::Style);
  EXPECT_EQ(Erreur(EN_MultiplicationSymbol).DonneModule(), ModuleErreur::Typographie);
  // The sets hold pointers, so they are equal only if both sides give the very same filter object.
  EXPECT_EQ(Erreur(EN_OffensiveTaboo).DonneFiltresStyle(),
            std::set<const Filtre*>{FiltreStyle(typFiltreStyle::Offensants)});
  // The setting is a pointer that may be null, as the next check shows, so a caller has to test it
  // before use.
  EXPECT_NE(Erreur(EN_FalseFriend).DonneReglage(), nullptr);
  EXPECT_EQ(Erreur(EN_PunctUnnecessarySpace).DonneReglage(), nullptr);
  // The sign itself narrows a general type: a spaced ellipsis and a square bracket each lead to a
  // subtype of their own.
  EXPECT_EQ(PreciseTypeSigne(SousTypeTypo::CM_PunctSpaceNeededRight, u". . ."), SousTypeTypo::CM_SpaceAfterEllipsis);
  EXPECT_EQ(PreciseTypeSigne(SousTypeTypo::CM_PairSpaceNeeded, u"]"), SousTypeTypo::CM_SpaceSquareBrackets);
}

// The lexical alert type is that of the style of words alone; the false friends are lexical alerts of another kind.
TEST(ErrInfoEN, TellsLexicalAlertsAndWordsUnknownToTheDictionaries) {
  struct Cas {
    CodeErreur code;
    int typeAlerteLexicale;
    bool inconnu;
  };
  constexpr Cas cas[] = {
      {EN_Redundancy, 2, false},        {EN_OffensiveNotPoliteSem, 2, false},
      {EN_FalseFriend, 0, false},       {EN_UnknownWord, 0, true},
      {EN_UnknownNP, 0, true},          {EN_UnknownAdj, 0, true},
      {EN_AgreementSubjVerb, 0, false}, {EN_Inconsistency, 0, false},
  };
  for (const Cas& c : cas) {
    const ErrInfoEN erreur = Erreur(c.code);
    // The questions go through a reference to the base class, so the answers checked are those
    // that a caller knowing only that class receives.
    const ErrInfoImpl& hote = erreur;
    EXPECT_EQ(hote.DonneTypeAlerteLexicale(), c.typeAlerteLexicale) << static_cast<int>(c.code);
    EXPECT_EQ(hote.EstInconnuDesDictionnaires(), c.inconnu) << static_cast<int>(c.code);
    EXPECT_EQ(hote.EstInconnuDesDictionnaires(), hote.EstMotInconnu());
    EXPECT_EQ(hote.DonneInfoComplementaire(), 0);
    // Joined by "or", the four answers must all be false for the check to pass.
    EXPECT_FALSE(hote.EstCasNonTraiteA() || hote.EstCasNonTraiteB() || hote.EstCasNonTraiteC() ||
                 hote.EstCasNonTraiteD());
    EXPECT_TRUE(hote.DonneTexte2().empty() && hote.DonneAttributs().empty());
  }
}

TEST(ErrInfoEN, IsAnErrorOnlyWithACorrectionThatItStandsBehind) {
  // The error is an alert before it has any correction. The correction is then added, so what is
  // returned depends on the level and the grouping alone.
  const auto estErreur = [](Niveau niveau, Regroupement regroupement) {
    ErrInfoEN erreur({u"", niveau, EN_Spelling, Guide::Aucun, regroupement});
    EXPECT_TRUE(erreur.EstAlerte());
    erreur.MetsCorrection({{0, 1}, u"x"});
    return erreur.EstErreur();
  };
  EXPECT_TRUE(estErreur(Niveau::Probable, Regroupement::Graphie));
  EXPECT_TRUE(estErreur(Niveau::Certain, Regroupement::Aucun));
  // Certainty and grouping can each hold an error back: Possible is too weak even with a spelling
  // group, and the AlerteGraphie group keeps even a Certain finding from being an error.
  EXPECT_FALSE(estErreur(Niveau::Possible, Regroupement::Graphie));
  EXPECT_FALSE(estErreur(Niveau::Certain, Regroupement::AlerteGraphie));
}

TEST(ErrInfoEN, IsSwitchedOnByItsViewAndItsSlider) {
  // Regionalisms are on in the language view and off in the style view, which tells
  // EN_RegionCanada, expected on, from EN_RegionCanadaSem, expected off.
  const ReglageTemporaire langue(Cle::AlerterRegionalismes, true), style(Cle::StyleRegionalismes, false);
  const ReglageTemporaire canada(Cle::AlerterCanadianisms, Sensibilite::Moyenne);
  const ReglageTemporaire usa(Cle::AlerterAmericanisms, Sensibilite::Min);
  const ReglageTemporaire fauxAmis(Cle::FauxAmisFrEn, Sensibilite::Moyenne);
  for (const CodeErreur code : {EN_RegionCanada, EN_RegionNorthAmerica, EN_FalseFriend, EN_Spelling}) {
    EXPECT_TRUE(Erreur(code).EstActivay()) << Erreur(code).DonneIdentificateur();
  }
  // These are off for different reasons: the two Sem codes because of the style view, EN_RegionUS
  // because its slider is at Min, and EN_FalseFriendMax because Moyenne is not enough for it.
  for (const CodeErreur code : {EN_RegionCanadaSem, EN_RegionUS, EN_RegionNorthAmericaSem, EN_FalseFriendMax}) {
    EXPECT_FALSE(Erreur(code).EstActivay()) << Erreur(code).DonneIdentificateur();
  }
  // Being active for style is a separate question: EN_RegionCanada is active and yet not for
  // style, while EN_FalseFriend is both.
  EXPECT_FALSE(Erreur(EN_RegionCanada).EstActivayPourStyle());
  EXPECT_TRUE(Erreur(EN_FalseFriend).EstActivayPourStyle());
}

TEST(EnlevePointsDoubles, SeesThroughMarkersAndTags) {
  // Two stops count as doubled even with a marker or a tag between them, and the later one goes. A
  // lone < or > is not taken for a tag, three dots stay whole, and a marker cut short by the end
  // of the text changes nothing.
  const std::pair<Vue, Vue> cas[] = {{u"after \vGetc.\vg.", u"after \vGetc.\vg"},
                                     {u"<a>etc.</a>.", u"<a>etc.</a>"},
                                     {u"a > b..", u"a > b."},
                                     {u"a < b.. c", u"a < b. c"},
                                     {u"use \vG...\vg here", u"use \vG...\vg here"},
                                     {u".\v", u".\v"}};
  for (const auto& [avant, apres] : cas) {
    // The doubled stops are removed in place, so each case works on a string of its own.
    ChaineN texte = avant;
    EnlevePointsDoubles(texte);
    EXPECT_EQ(VersUtf8(texte), VersUtf8(apres));
  }
}

}  // namespace
}  // namespace parlix
