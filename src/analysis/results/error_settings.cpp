// A lexical-style code is on when its family's switch is, and its sensitivity reaches the code's level.
#include "analysis/results/error_settings.h"

#include <algorithm>

#include "analysis/results/error_table.h"
#include "platform/core/views/host_filters.h"
#include "settings/settings.h"

namespace parlix {
namespace {

using enum CodeErreur;

// Decides from the user's settings whether an error code is shown, and which view filters list it.
// A code is first looked up among the style families, whose switch differs between the Language
// and the Style view; the sensitivity sliders, shared by both views, are then compared with the
// level that the code needs. False friends, unknown proper nouns and presumed identifiers are
// settled before the families in the Language view. Both lookups use ranges of codes, so they
// depend on the order of the enumeration.
struct FamilleDeStyle {
  CodeErreur premier;
  CodeErreur dernier;
  Cle dansLangue;
  Cle dansStyle;
  typFiltreStyle filtre;
};

// The ranges do not overlap, so a code has one family at most. False friends are not among them:
// they have a slider but no switch.
constexpr FamilleDeStyle kFamilles[] = {
    {EN_Redundancy, EN_RedundancyMinor, Cle::PleonasmesDansLangue, Cle::StylePleonasmes, typFiltreStyle::Pleonasmes},
    {EN_RegionCanada, EN_RegionRegionalSem, Cle::AlerterRegionalismes, Cle::StyleRegionalismes,
     typFiltreStyle::Regionalismes},
    {EN_RegisterArchaic, EN_RegisterSlangSem, Cle::AlerterNiveauxDeLangue, Cle::StyleNiveaux, typFiltreStyle::Niveaux},
    {EN_OffensiveVulgar, EN_OffensiveNotPoliteSem, Cle::AlerterOffensants, Cle::StyleOffensants,
     typFiltreStyle::Offensants},
};

// A slider and the range of codes that it governs. Each code of a family needs a range here:
// without one, EstAssezSensible refuses it at any setting.
struct Curseur {
  CodeErreur premier;
  CodeErreur dernier;
  Cle sensibilite;
};

// The North American codes stand under two sliders, either of which is enough.
constexpr Curseur kCurseurs[] = {
    {EN_FalseFriend, EN_FalseFriendMax, Cle::FauxAmisFrEn},
    {EN_Redundancy, EN_RedundancyMinor, Cle::Pleonasmes},
    {EN_RegionCanada, EN_RegionCanadaSem, Cle::AlerterCanadianisms},
    {EN_RegionUS, EN_RegionNorthAmericaSem, Cle::AlerterAmericanisms},
    {EN_RegionNorthAmerica, EN_RegionNorthAmericaSem, Cle::AlerterCanadianisms},
    {EN_RegionUK, EN_RegionUKSem, Cle::AlerterBritishisms},
    {EN_RegionScotland, EN_RegionSouthAfricaSem, Cle::AlerterOtherisms},
    {EN_RegionNonUS, EN_RegionNonNASem, Cle::AlerterBritishisms},
    {EN_RegionRegional, EN_RegionRegionalSem, Cle::AlerterOtherisms},
    {EN_RegisterArchaic, EN_RegisterOldFashionedSem, Cle::AlerterArchaiques},
    {EN_RegisterFormal, EN_RegisterFormalSem, Cle::AlerterLitteraires},
    {EN_RegisterChildTalk, EN_RegisterNonStandardSem, Cle::AlerterFamiliers},
    {EN_RegisterSlang, EN_RegisterSlangSem, Cle::AlerterArgotiques},
    {EN_OffensiveVulgar, EN_OffensiveVulgarSem, Cle::AlerterVulgaires},
    {EN_OffensiveTaboo, EN_OffensiveTabooSem, Cle::AlerterDiffamatoire},
    {EN_OffensiveInformal, EN_OffensiveInformalSem, Cle::AlerterInjurieux},
    {EN_OffensiveSlur, EN_OffensiveFormalSem, Cle::AlerterDiffamatoire},
    {EN_OffensiveNotPolite, EN_OffensiveNotPoliteSem, Cle::AlerterImpoli},
};

// Null means that no family switch governs the code; the callers rely on this to let it through or
// to leave it to the other settings.
const FamilleDeStyle* DonneFamille(CodeErreur code) {
  for (const FamilleDeStyle& famille : kFamilles) {
    if (EstEntre(code, famille.premier, famille.dernier)) return &famille;
  }
  return nullptr;
}

// A "Sem" code is for a word that has the quality in some of its senses only.
Sensibilite DonneSensibiliteRequise(CodeErreur code) {
  // Two codes are doubtful without bearing the suffix, and are named one by one. For the others
  // the suffix is read from the identifier in the table, so renaming an entry there can change its
  // level.
  const bool douteux = code == EN_RedundancyMinor || code == EN_FalseFriendMax ||
                       DonneInfoCodeErreur(code).identificateur.ends_with("Sem");
  // A doubtful code shows only at the highest setting, a plain one from the medium setting up.
  return douteux ? Sensibilite::Max : Sensibilite::Moyenne;
}

// Any slider that covers the code and is set high enough will do. EN_RegionNorthAmerica is in the
// ranges of both AlerterAmericanisms and AlerterCanadianisms, whereas EN_RegionUS depends on the
// first alone.
bool EstAssezSensible(CodeErreur code) {
  return std::any_of(std::begin(kCurseurs), std::end(kCurseurs), [code](const Curseur& curseur) {
    return EstEntre(code, curseur.premier, curseur.dernier) &&
           ReglagesCourants().Lis<Sensibilite>(curseur.sensibilite) >= DonneSensibiliteRequise(code);
  });
}

}  // namespace

bool EstCodeErreurActivay(CodeErreur code) {
  const ReglagesEN& reglages = ReglagesCourants();
  // These have no family, so they would count as ungoverned, and always be on, if they were not
  // dealt with first.
  if (code == EN_FalseFriend || code == EN_FalseFriendMax) return EstAssezSensible(code);
  if (code == EN_UnknownNP) return reglages.AlerterMotsInconnus();
  if (code == EN_IdentificateurPresumay) return reglages.AlerteIdentAlphanum();
  const FamilleDeStyle* famille = DonneFamille(code);
  // A family needs both its switch and its slider. EN_RegionUSSem, for instance, shows when
  // AlerterRegionalismes is on and AlerterAmericanisms is at Max.
  return !famille || (reglages.Lis<bool>(famille->dansLangue) && EstAssezSensible(code));
}

// A family code answers to its Style switch and ignores the Language one, with the same slider.
// Other codes get the same answer in both views.
bool EstCodeErreurActivayPourStyle(CodeErreur code) {
  const FamilleDeStyle* famille = DonneFamille(code);
  if (!famille) return EstCodeErreurActivay(code);
  return ReglagesCourants().Lis<bool>(famille->dansStyle) && EstAssezSensible(code);
}

void DonneFiltresStylePourCode(CodeErreur code, std::set<const Filtre*>& filtres) {
  // The assignment drops whatever the set held; without a family, the set is left as it was.
  if (const FamilleDeStyle* famille = DonneFamille(code)) filtres = {FiltreStyle(famille->filtre)};
}

void AjouteFiltresLexiquePourCode(CodeErreur code, std::set<const Filtre*>& filtres) {
  // Adds to the set and keeps its contents, unlike the style filter. The range includes unknown
  // proper nouns.
  if (EstEntre(code, EN_UnknownAdj, EN_UnknownWord)) filtres.insert(FiltreLexique(typFiltreLexique::Inconnus));
}

}  // namespace parlix
