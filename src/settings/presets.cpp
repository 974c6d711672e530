// The values of the English settings: first values, defaults, presets and the first-use questionnaire.
#include <algorithm>
#include <bitset>
#include <optional>
#include <span>

#include "settings/settings.h"

namespace parlix {
namespace {

using enum Cle;

// A value for a setting of any type, or none: the setting is then left alone.
struct Valeur {
  // An empty value is not zero: Applique skips it, while a 0 is written.
  constexpr Valeur() = default;
  // Not explicit, so that a rule can return a bool, an enumerator or a number directly. All become
  // the int that nodes store: true gives 1, Sensibilite::Max gives 2.
  template <class T>
  constexpr Valeur(T valeur) : nombre(static_cast<int>(valeur)) {}
  std::optional<int> nombre;
};

// Derives a setting's value from the other settings.
using Regle = Valeur (*)(const ReglagesEN&, Cle);

// One row of a table: a key with a fixed value or with a rule. When there is a rule, `valeur`
// stays empty and is not read.
struct Affectation {
  template <class T>
  constexpr Affectation(Cle cle, T valeur) : cle(cle), valeur(valeur) {}
  // A rule's name fits both constructors equally well; the one that is not a template wins, so the
  // function is not taken for a value.
  constexpr Affectation(Cle cle, Regle regle) : cle(cle), regle(regle) {}
  Cle cle;
  Valeur valeur;
  Regle regle = nullptr;
};

// Reads Variete alone, so rules follow the chosen variety even while CorrigerVariete is off.
bool Canada(const ReglagesEN& r) { return r.Variete() == VarieteNationale::Canadienne; }
bool EtatsUnis(const ReglagesEN& r) { return r.Variete() == VarieteNationale::Americaine; }
bool VarieteChoisie(const ReglagesEN& r) { return Canada(r) || EtatsUnis(r) || r.EstVarieteBritannique(); }
Valeur Si(bool condition, Valeur valeur) { return condition ? valeur : Valeur(); }

// Stored as 0 or 1: AlerterCanadianisms gets Moyenne for the Canadian variety and Min otherwise.
Valeur SiCanada(const ReglagesEN& r, Cle) { return Canada(r); }
Valeur SiEtatsUnis(const ReglagesEN& r, Cle) { return EtatsUnis(r); }
// Also serves two settings that are not alerts, where 1 means SimplesPuisDoubles for
// TypeDeGuillemets1erNiv and Tirets for TypeDeParentheseImbriquee.
Valeur SiBritannique(const ReglagesEN& r, Cle) { return r.EstVarieteBritannique(); }
// Raises the setting for its own variety and writes nothing for the others, so the maximal preset
// does not lower an alert that the user turned on.
Valeur MaxSiCanada(const ReglagesEN& r, Cle) { return Si(Canada(r), Sensibilite::Max); }
Valeur MaxSiEtatsUnis(const ReglagesEN& r, Cle) { return Si(EtatsUnis(r), Sensibilite::Max); }
Valeur MaxSiBritannique(const ReglagesEN& r, Cle) { return Si(r.EstVarieteBritannique(), Sensibilite::Max); }
// Always writes, unlike the three rules above: without the French-speaker bit the setting drops to
// Min.
Valeur MaxSiFrancophone(const ReglagesEN& r, Cle) { return r.AOption2() ? Sensibilite::Max : Sensibilite::Min; }

// Only lowers: Max becomes Moyenne, while Min and Moyenne are kept.
Valeur MoyenSiMax(const ReglagesEN& r, Cle cle) {
  return Si(r.Lis<Sensibilite>(cle) == Sensibilite::Max, Sensibilite::Moyenne);
}
// The Canadian variety gets Moyenne even from Min; for the others the present value is merely
// capped at Moyenne.
Valeur MoyenSiCanadaOuMax(const ReglagesEN& r, Cle cle) {
  return Canada(r) ? Sensibilite::Moyenne : MoyenSiMax(r, cle);
}
Valeur MoyenSiEtatsUnisOuMax(const ReglagesEN& r, Cle cle) {
  return EtatsUnis(r) ? Sensibilite::Moyenne : MoyenSiMax(r, cle);
}
Valeur MoyenSiBritanniqueOuMax(const ReglagesEN& r, Cle cle) {
  return r.EstVarieteBritannique() ? Sensibilite::Moyenne : MoyenSiMax(r, cle);
}
// Both conditions are needed: a French speaker of average skill gets Min here, though
// FauxAmisSelonAuteur would give Moyenne.
Valeur MoyenSiFrancophoneDebutant(const ReglagesEN& r, Cle) {
  return r.AOption2() && r.Habilete() == HabileteAuteur::Faible ? Sensibilite::Moyenne : Sensibilite::Min;
}

// Falls as skill rises: for a French speaker Faible gives Max, Moyenne gives Moyenne and Elevee
// gives Min. Anyone else gets Min, as does an author with no grafted profile.
Valeur FauxAmisSelonAuteur(const ReglagesEN& r, Cle) {
  if (!r.AOption2() || r.Habilete() == HabileteAuteur::Elevee) return Sensibilite::Min;
  return r.Habilete() == HabileteAuteur::Faible ? Sensibilite::Max : Sensibilite::Moyenne;
}
// With no profile AOption4() is false, so the check is on for the first skill value, Moyenne.
Valeur VirguleSelonAuteur(const ReglagesEN& r, Cle) { return !r.AOption4() && r.Habilete() != HabileteAuteur::Elevee; }

// Indeterminee falls with the British varieties here, but with the North American ones in
// TiretSelonVariete below.
Valeur PlacePointSelonVariete(const ReglagesEN& r, Cle) {
  return Canada(r) || EtatsUnis(r) ? PlacePoint::AvantGuillemet : PlacePoint::ApresGuillemet;
}
Valeur TiretSelonVariete(const ReglagesEN& r, Cle) {
  return r.EstVarieteBritannique() ? TypeTiret::DemiCadratin : TypeTiret::Cadratin;
}
Valeur EspaceDeTiretSelonVariete(const ReglagesEN& r, Cle) {
  return r.EstVarieteBritannique() ? TypeEspace::Fine : TypeEspace::Aucune;
}
Valeur PointsSelonVariete(const ReglagesEN& r, Cle) {
  return r.EstVarieteBritannique() ? FormePointsSuspension::Caractere : FormePointsSuspension::AvecInsecables;
}
Valeur EspaceDeGuillemetsSelonVariete(const ReglagesEN& r, Cle) {
  return EtatsUnis(r) ? TypeEspace::Insecable : TypeEspace::Aucune;
}
Valeur EspacePostaleSelonVariete(const ReglagesEN& r, Cle) { return Canada(r) ? Exigence::Exiger : Exigence::Refuser; }
Valeur SeparateurUniteSelonVariete(const ReglagesEN& r, Cle) {
  if (Canada(r)) return SeparateurUnite::Tiret;
  return EtatsUnis(r) ? SeparateurUnite::Virgule : SeparateurUnite::AuChoix;
}

// Until a variety is chosen, no country's way of writing addresses is imposed.
Valeur EspacePostaleSiVarieteChoisie(const ReglagesEN& r, Cle cle) {
  // The inner rule would give Refuser for Indeterminee, so that case is caught first.
  return VarieteChoisie(r) ? EspacePostaleSelonVariete(r, cle) : Exigence::Accepter;
}

// Written before kDefauts, whose rules read Variete and Habilete from here. Apart from
// CorrigerWhoWhom these keys are not in kDefauts, so MetsValeursParDefaut does not write them.
constexpr Affectation kPremieresValeurs[] = {
    {CorrigerWhoWhom, true},
    {Habilete, HabileteAuteur::Moyenne},
    {Variete, VarieteNationale::Indeterminee},
    {CorrigerVariete, true},
    {VirgSerielle, VirguleSerielle::AuChoix},
    {StylePleonasmes, true},
    {StyleNiveaux, true},
    {StyleOffensants, true},
    {StyleRegionalismes, true},
    {StyleVerbesTernes, true},
    {StyleVerbesTernesEmpan, Sensibilite::Moyenne},
    {StyleVerbesTernesVerbeEtre, true},
    {StylePhrasesLongues, true},
    {StylePhrasesLonguesNbMots, 35},
    {StyleCascades, true},
    {StylePassives, true},
    {StylePassivesEmpan, Sensibilite::Moyenne},
    {StyleImpersonnelles, true},
    {StyleImpersonnellesEmpan, Sensibilite::Moyenne},
    {StyleVerbeAbsent, true},
    {StyleVerbeAbsentEmpan, Sensibilite::Moyenne},
};

// The order counts: a preset names a run of this table by its two ends, so a row moved or inserted
// between them changes what the preset covers. Together with kPremieresValeurs it must hold every
// key, or Defaut() would find nothing.
constexpr Affectation kDefauts[] = {
    {Hiatus, true},
    {AlerteIdentAlphanum, false},
    {CorrigerPossessifNPSing, true},
    {FormeClitPossNPSing, FormeClitique::ApostropheS},
    {CorrigerWhoWhom, true},
    {AlerterRegionalismes, true},
    {AlerterCanadianisms, SiCanada},
    {AlerterAmericanisms, SiEtatsUnis},
    {AlerterBritishisms, SiBritannique},
    {AlerterOtherisms, Sensibilite::Min},
    {AlerterNiveauxDeLangue, true},
    {AlerterFamiliers, Sensibilite::Moyenne},
    {AlerterArgotiques, Sensibilite::Moyenne},
    {AlerterLitteraires, Sensibilite::Min},
    {AlerterArchaiques, Sensibilite::Min},
    {AlerterOffensants, true},
    {AlerterDiffamatoire, Sensibilite::Moyenne},
    {AlerterInjurieux, Sensibilite::Moyenne},
    {AlerterVulgaires, Sensibilite::Moyenne},
    {AlerterImpoli, Sensibilite::Min},
    {FauxAmisFrEn, FauxAmisSelonAuteur},
    {PleonasmesDansLangue, true},
    {Pleonasmes, Sensibilite::Moyenne},
    {AlerterMotsInconnus, true},
    {AlerterMotsInconnusEnMajusculePremiereFois, false},
    {AlerterMajusculesFacultatives, false},
    {CasseTitre, true},
    {MajInhabituelles, true},
    {VirgElemIncident, true},
    {VirgPropIndepLieesParConj, VirguleSelonAuteur},
    {TolereApostrNonVirgSurInterj, true},
    {VirgApresEtc, false},
    {AjoutPointFinPhrase, true},
    {PositionGuillemet, true},
    {OrdreGuillemetPoint, PlacePointSelonVariete},
    {CorrigerApostrophe, true},
    {GuillemetsCourbes, true},
    {GuillemetsImbriquays, true},
    {TypeDeGuillemets1erNiv, SiBritannique},
    {CorrigerTirets, true},
    {TiretListe, TypeTiret::Cadratin},
    {TiretListeEspApr, TypeEspace::Aucune},
    {TiretIncident, TiretSelonVariete},
    {TiretIncidentEsp, EspaceDeTiretSelonVariete},
    {TiretSeparateur, TiretSelonVariete},
    {TiretSeparateurEsp, EspaceDeTiretSelonVariete},
    {TiretIntervalle, TypeTiret::DemiCadratin},
    {TiretAuteur, TypeTiret::Cadratin},
    {CorrigerPointsSuspension, true},
    {TypeDePointsSuspension, FormePointsSuspension::Caractere},
    {CorrigerParentheses, true},
    {TypeDeParentheseImbriquee, SiBritannique},
    {CorrigerEspacesSignes, true},
    {EspaceAvantPointsSuspension, TypeEspace::Aucune},
    {EspaceAvantPourcentage, TypeEspace::Aucune},
    {EspaceApresSymboleDevise, TypeEspace::Aucune},
    {EspaceAvantUnitesDeMesure, TypeEspace::Insecable},
    {EspaceAvantDegreCelsius, TypeEspace::Insecable},
    {EspaceAvantNomNumeral, TypeEspace::Insecable},
    {EspaceNumSuiviDUnNom, TypeEspace::AuChoix},
    {EspaceJourMois, TypeEspace::AuChoix},
    {EspaceMoisAnnee, TypeEspace::AuChoix},
    {EspaceAnneeEre, TypeEspace::AuChoix},
    {EspaceApposNum, TypeEspace::Insecable},
    {EspaceApposIdent, TypeEspace::Insecable},
    {EspaceNPChiffreRomain, TypeEspace::Insecable},
    {EspaceMmeNP, TypeEspace::Insecable},
    {EspacePrenomNom, TypeEspace::AuChoix},
    {EspaceEntreGuillemets, TypeEspace::Aucune},
    {EspaceApresPointFinal, TypeEspace::Secable},
    {CorrigerEspacesSuperflues, true},
    {CorrigerHeures, true},
    {EspHeures, TypeEspace::Insecable},
    {SepHeures, SeparateurHeures::DeuxPoints},
    {Heures24, false},
    {NombresSeparateurs, true},
    {NombresTriades, SeparateurTriades::Virgule},
    {NombresDecimales, SeparateurDecimal::Point},
    {NombresTriades4Chiffres, false},
    {NombresTriadesFraction, false},
    {NombresEspace, TypeEspace::Fine},
    {CorrigerAdresses, true},
    {AlerterEspaceDoubleCodePostal, EspacePostaleSiVarieteChoisie},
    {VirgRueVille, Exigence::Exiger},
    {SeparateurNoUnitay, SeparateurUniteSelonVariete},
    {EspInsecDansNoDeTel, true},
    {DecennieAbregee, true},
    {ApostrDevantDecennie, Exigence::Exiger},
};

// A preset puts back the defaults of the settings it covers, with its own values where they differ.
struct Prereglage {
  // A run of the defaults, from `premiere` to `derniere` less `sauf`; none without `premiere`.
  std::optional<Cle> premiere = {};
  // Included in the run. It must not come before `premiere` in kDefauts and must be set whenever
  // `premiere` is, since Suite() reads it unchecked.
  std::optional<Cle> derniere = {};
  // Left out of the run only; a key also listed in `ecarts` would still be written.
  std::span<const Cle> sauf = {};
  std::span<const Cle> parDefaut = {};  // further settings put back to their defaults
  // Replaces the default of a key in the run, and is written last for a key outside it. A key also
  // in `parDefaut` would end at its default.
  std::span<const Affectation> ecarts = {};
};

// With no entry in kEcartsMaximal either, AlerterOtherisms keeps the user's value.
constexpr Cle kHorsMaximal[] = {AlerterOtherisms};
constexpr Affectation kEcartsMaximal[] = {
    {AlerteIdentAlphanum, true},
    {AlerterCanadianisms, MaxSiCanada},
    {AlerterAmericanisms, MaxSiEtatsUnis},
    {AlerterBritishisms, MaxSiBritannique},
    {AlerterFamiliers, Sensibilite::Max},
    {AlerterArgotiques, Sensibilite::Max},
    {AlerterLitteraires, Sensibilite::Max},
    {AlerterArchaiques, Sensibilite::Max},
    {AlerterDiffamatoire, Sensibilite::Max},
    {AlerterInjurieux, Sensibilite::Max},
    {AlerterVulgaires, Sensibilite::Max},
    {AlerterImpoli, Sensibilite::Max},
    {FauxAmisFrEn, MaxSiFrancophone},
    {Pleonasmes, Sensibilite::Max},
    {VirgPropIndepLieesParConj, true},
    {TolereApostrNonVirgSurInterj, false},
    {VirgApresEtc, true},
};
// The run spans the first six groups of Cle, but Variete, Habilete, CorrigerVariete and
// VirgSerielle are not in kDefauts and so stay as the user chose.
constexpr Prereglage kMaximal{
    .premiere = Hiatus, .derniere = OrdreGuillemetPoint, .sauf = kHorsMaximal, .ecarts = kEcartsMaximal};

constexpr Affectation kEcartsModere[] = {
    {AlerteIdentAlphanum, true},
    {AlerterCanadianisms, MoyenSiCanadaOuMax},
    {AlerterAmericanisms, MoyenSiEtatsUnisOuMax},
    {AlerterBritishisms, MoyenSiBritanniqueOuMax},
    {AlerterOtherisms, MoyenSiMax},
    {VirgPropIndepLieesParConj, true},
};
// Starts one row after kMaximal, so Hiatus is left alone.
constexpr Prereglage kModere{.premiere = AlerteIdentAlphanum, .derniere = OrdreGuillemetPoint, .ecarts = kEcartsModere};

constexpr Cle kRemisesAlertesDesactivees[] = {AlerteIdentAlphanum, AlerterMajusculesFacultatives,
                                              TolereApostrNonVirgSurInterj, VirgApresEtc};
constexpr Affectation kEcartsAlertesDesactivees[] = {
    {CorrigerPossessifNPSing, false},   {CorrigerWhoWhom, false},
    {AlerterRegionalismes, false},      {AlerterNiveauxDeLangue, false},
    {AlerterOffensants, false},         {FauxAmisFrEn, MoyenSiFrancophoneDebutant},
    {PleonasmesDansLangue, false},      {CasseTitre, false},
    {MajInhabituelles, false},          {VirgElemIncident, false},
    {VirgPropIndepLieesParConj, false}, {AjoutPointFinPhrase, false},
    {PositionGuillemet, false},
};
// Without a run, whatever is not listed stays as it is, AlerterMotsInconnus and Pleonasmes among
// them.
constexpr Prereglage kAlertesDesactivees{.parDefaut = kRemisesAlertesDesactivees, .ecarts = kEcartsAlertesDesactivees};

constexpr Cle kRemisesSansAlertes[] = {
    AlerteIdentAlphanum,          PleonasmesDansLangue, Pleonasmes,          VirgSerielle,
    TolereApostrNonVirgSurInterj, VirgApresEtc,         AjoutPointFinPhrase,
};
// Unlike kEcartsAlertesDesactivees this also fixes the variety and the skill, and turns off
// AlerterMotsInconnus.
constexpr Affectation kEcartsSansAlertes[] = {
    {CorrigerPossessifNPSing, false},
    {CorrigerWhoWhom, false},
    {Habilete, HabileteAuteur::Elevee},
    {Variete, VarieteNationale::Canadienne},
    {CorrigerVariete, false},
    {AlerterRegionalismes, false},
    {AlerterNiveauxDeLangue, false},
    {AlerterOffensants, false},
    {FauxAmisFrEn, Sensibilite::Min},
    {AlerterMotsInconnus, false},
    {CasseTitre, false},
    {MajInhabituelles, false},
    {VirgElemIncident, false},
    {VirgPropIndepLieesParConj, false},
    {PositionGuillemet, false},
};
// Defaults go first and Variete and Habilete after, so a key added to `parDefaut` whose default is
// a rule would still see the old variety and skill.
constexpr Prereglage kSansAlertes{.parDefaut = kRemisesSansAlertes, .ecarts = kEcartsSansAlertes};

// Their defaults leave CorrigerEspacesSuperflues and DecennieAbregee on, even with typography off.
constexpr Cle kRemisesTypographieDesactivee[] = {EspaceApresPointFinal, CorrigerEspacesSuperflues, DecennieAbregee};
constexpr Affectation kEcartsTypographieDesactivee[] = {
    {CorrigerApostrophe, false},
    {GuillemetsCourbes, false},
    {GuillemetsImbriquays, false},
    {CorrigerTirets, false},
    {CorrigerPointsSuspension, false},
    {CorrigerParentheses, false},
    {CorrigerEspacesSignes, false},
    {CorrigerHeures, false},
    {NombresSeparateurs, false},
    {NombresEspace, TypeEspace::AuChoix},
    {CorrigerAdresses, false},
    {EspInsecDansNoDeTel, false},
    {ApostrDevantDecennie, Exigence::Accepter},
};
constexpr Prereglage kTypographieDesactivee{.parDefaut = kRemisesTypographieDesactivee,
                                            .ecarts = kEcartsTypographieDesactivee};

constexpr Affectation kEcartsTypographieActivee[] = {
    {TypeDePointsSuspension, PointsSelonVariete},
    {EspaceAnneeEre, TypeEspace::Insecable},
    {EspaceEntreGuillemets, EspaceDeGuillemetsSelonVariete},
    {NombresTriades4Chiffres, true},
    {AlerterEspaceDoubleCodePostal, EspacePostaleSelonVariete},
};
// Runs to the last row of kDefauts: 53 settings in three groups.
constexpr Prereglage kTypographieActivee{
    .premiere = CorrigerApostrophe, .derniere = ApostrDevantDecennie, .ecarts = kEcartsTypographieActivee};

// What the reduced preset turns back on after the alerts are off.
constexpr Cle kRallumeesDuReduit[] = {CasseTitre, AlerterNiveauxDeLangue, AlerterOffensants};
// Has to follow DesactiveAlertes(), which turns these same three off.
constexpr Prereglage kAlertesDuReduit{.parDefaut = kRallumeesDuReduit};

// Climbs the parents until it meets the root or runs out; the root counts as under itself.
bool EstSous(const Reglage* noeud, const Reglage* racine) {
  while (noeud && noeud != racine) noeud = noeud->DonneParent();
  return noeud != nullptr;
}

// With a root, writes only the settings under it.
void Applique(ReglagesEN& reglages, std::span<const Affectation> affectations, const Reglage* racine = nullptr) {
  // Rows are applied in order, and a rule reads the live settings, so it sees what the rows before
  // it wrote.
  for (const auto& [cle, fixe, regle] : affectations) {
    if (racine && !EstSous(&reglages.Noeud(cle), racine)) continue;
    const Valeur valeur = regle ? regle(reglages, cle) : fixe;
    // Tests whether there is a value, not whether it is zero: false and Min must still be written.
    if (valeur.nombre) reglages.Mets(cle, *valeur.nombre);
  }
}

const Affectation* Trouve(std::span<const Affectation> affectations, Cle cle) {
  const auto trouvee = std::ranges::find(affectations, cle, &Affectation::cle);
  return trouvee == affectations.end() ? nullptr : &*trouvee;
}

// The settings outside the panels take their first values.
const Affectation& Defaut(Cle cle) {
  const Affectation* defaut = Trouve(kDefauts, cle);
  // Dereferenced without a check, which holds while each key is in one of the two tables.
  return defaut ? *defaut : *Trouve(kPremieresValeurs, cle);
}

std::span<const Affectation> Suite(const Prereglage& prereglage) {
  if (!prereglage.premiere) return {};
  const Affectation* debut = Trouve(kDefauts, *prereglage.premiere);
  // One past the last row, so that `derniere` itself is covered.
  return {debut, Trouve(kDefauts, *prereglage.derniere) + 1};
}

// Three passes: the run, with a deviation taking the place of its default; then the extra
// defaults; then the deviations that the run did not meet. With kMaximal, Pleonasmes is written
// once, as Max, without passing through its default Moyenne.
void Applique(ReglagesEN& reglages, const Prereglage& prereglage) {
  std::bitset<kNbClesReglages> ecrites;
  const auto ecris = [&](const Affectation& affectation) {
    Applique(reglages, std::span(&affectation, 1));
    // Marked even if the rule gave no value; otherwise the last pass would run the rule a second
    // time.
    ecrites.set(static_cast<int>(affectation.cle));
  };
  for (const Affectation& defaut : Suite(prereglage)) {
    if (std::ranges::find(prereglage.sauf, defaut.cle) != prereglage.sauf.end()) continue;
    const Affectation* ecart = Trouve(prereglage.ecarts, defaut.cle);
    ecris(ecart ? *ecart : defaut);
  }
  for (Cle cle : prereglage.parDefaut) ecris(Defaut(cle));
  for (const Affectation& ecart : prereglage.ecarts)
    if (!ecrites[static_cast<int>(ecart.cle)]) ecris(ecart);
}

// Variety and skill come before MetsValeursParDefaut(), whose rules depend on them: Canadienne
// gives Exiger for AlerterEspaceDoubleCodePostal, and Elevee turns VirgPropIndepLieesParConj off.
void MetsDefautsCanadiens(ReglagesEN& reglages, HabileteAuteur habilete, bool corrigerVariete) {
  reglages.Mets(Variete, VarieteNationale::Canadienne);
  reglages.Mets(Habilete, habilete);
  reglages.Mets(CorrigerVariete, corrigerVariete);
  reglages.MetsValeursParDefaut();
}

}  // namespace

void ReglagesEN::InitialiseValeursReglages() {
  // Resets the variety to Indeterminee and the skill to Moyenne, so the rules that run next give
  // neutral values, such as Min for AlerterCanadianisms.
  Applique(*this, kPremieresValeurs);
  MetsValeursParDefaut();
}

void ReglagesEN::MetsValeursParDefaut(const Reglage* racine) {
  // A node that is neither null nor a panel changes nothing. For the Langue panel,
  // AlerterRegionalismes goes back to true but Variete keeps its value.
  if (!racine || racine->DonneType() == kTypeReglagePanneau) Applique(*this, kDefauts, racine);
}

void ReglagesEN::MetsValeursAleatoires() {
  InitialiseValeursReglages();
  PrendsValeurAleatoire();
}

void ReglagesEN::MetsPrereglageMaximal() { Applique(*this, kMaximal); }
void ReglagesEN::MetsPrereglageModere() { Applique(*this, kModere); }
void ReglagesEN::MetsPrereglageSansAlertes() { Applique(*this, kSansAlertes); }
void ReglagesEN::DesactiveAlertes() { Applique(*this, kAlertesDesactivees); }
void ReglagesEN::DesactiveTypographie() { Applique(*this, kTypographieDesactivee); }
void ReglagesEN::ActiveTypographie() { Applique(*this, kTypographieActivee); }

void ReglagesEN::MetsPrereglageStandard() {
  // Needed for the settings outside kDefauts, such as VirgSerielle and the style checks, which
  // MetsDefautsCanadiens does not reset.
  InitialiseValeursReglages();
  MetsDefautsCanadiens(*this, HabileteAuteur::Moyenne, false);
}

void ReglagesEN::MetsPrereglageReduit(int mode) {
  constexpr int kAvecVarieteEtGuillemets = 1;
  constexpr int kAvecVariete = 2;
  InitialiseValeursReglages();
  MetsDefautsCanadiens(*this, HabileteAuteur::Elevee, mode == kAvecVariete || mode == kAvecVarieteEtGuillemets);
  // Comes after the defaults, which would turn the alerts back on.
  DesactiveAlertes();
  Applique(*this, kAlertesDuReduit);
  if (mode == kAvecVarieteEtGuillemets) {
    // The key is spelled with Cle:: because, inside a method, the bare name would find the
    // accessor PositionGuillemet().
    Mets(Cle::PositionGuillemet, true);
    // Goes against the Canadian default, AvantGuillemet, that MetsDefautsCanadiens wrote above.
    Mets(Cle::OrdreGuillemetPoint, PlacePoint::ApresGuillemet);
  }
}

void ReglagesEN::MetsPrereglageSansRegionalismes() {
  // InitialiseValeursReglages() is not called first, so the user's VirgSerielle and style choices
  // survive, unlike in MetsPrereglageStandard.
  MetsDefautsCanadiens(*this, HabileteAuteur::Moyenne, false);
  Mets(Cle::AlerterRegionalismes, false);
  Mets(Cle::FauxAmisFrEn, Sensibilite::Min);
}

// Writes the variety alone: the settings whose defaults depend on it are not worked out again
// here.
void ReglagesEN::MetsVarieteNationale(int variete) { Mets(Cle::Variete, variete); }

void ReglagesEN::MetsVarieteNationaleCorrigee(int variete) {
  Mets(Cle::Variete, variete);
  Mets(Cle::CorrigerVariete, true);
}

void ReglagesEN::MetsVarieteCanadienne() {
  MetsVarieteNationaleCorrigee(static_cast<int>(VarieteNationale::Canadienne));
}

void ReglagesEN::MetsReponseVarieteNationale(int variete) {
  // -1 stands for no answer. Anything else is kept only in the questionnaire until
  // AppliqueQuestionnaire() copies it to the setting.
  if (variete != -1) reponseVariete_->MetsValeur(variete);
}

void ReglagesEN::AppliqueQuestionnaire() {
  Mets(Cle::Variete, reponseVariete_->ValeurEntier());
  Mets(Cle::Habilete, reponseHabilete_->ValeurEntier());
}

}  // namespace parlix
