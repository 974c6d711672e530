// Whether a rule runs in a pass, under the current settings.
#include "rules/engine/rule.h"
#include "settings/settings.h"

namespace parlix {
namespace {

using enum Activation;
using Activations = Drapeaux<Activation>;

// The two language options are read separately, so both or neither may hold, and "not anglophone"
// does not mean francophone. A skill that is neither Faible nor Elevee passes both PasExpert and
// PasFaible. With both options off and such a skill, NonAnglophonePasExpert passes, but
// NonAnglophoneFaible and Francophone do not.
bool EstActivaySelonAuteur(TestAuteur test, const ReglagesEN& reglages) {
  const bool anglophone = reglages.AOption4();
  const bool francophone = reglages.AOption2();
  const bool faible = reglages.Habilete() == HabileteAuteur::Faible;
  const bool expert = reglages.Habilete() == HabileteAuteur::Elevee;
  switch (test) {
    case TestAuteur::Tous:
      return true;
    case TestAuteur::Anglophone:
      return anglophone;
    case TestAuteur::Francophone:
      return francophone;
    case TestAuteur::NonAnglophone:
      return !anglophone;
    case TestAuteur::Faible:
      return faible;
    case TestAuteur::PasExpert:
      return !expert;
    case TestAuteur::NonAnglophoneFaible:
      return !anglophone && faible;
    case TestAuteur::NonAnglophonePasExpert:
      return !anglophone && !expert;
    case TestAuteur::AnglophoneOuExpert:
      return anglophone || expert;
    case TestAuteur::NonAnglophoneOuFaible:
      return !anglophone || faible;
    case TestAuteur::FrancophonePasExpert:
      return francophone && !expert;
    case TestAuteur::PasFaible:
      return !faible;
    case TestAuteur::AnglophonePasFaible:
      return anglophone && !faible;
  }
  // Reached only by a value that no case lists; the rule then stays off.
  return false;
}

// A rule that names no variety runs under all of them; one that names some runs only where a case
// below accepts it.
bool EstActivaySelonVariete(Activations regle, VarieteNationale variete) {
  if (!regle.A({VarieteCanadienne, VarieteAmericaine, VarieteNordAmericaine, VarieteBritannique})) return true;
  switch (variete) {
    case VarieteNationale::Canadienne:
      return regle.A({VarieteCanadienne, VarieteNordAmericaine});
    case VarieteNationale::Americaine:
      return regle.A({VarieteAmericaine, VarieteNordAmericaine});
    case VarieteNationale::Britannique:
    // Oxford shares the British rules here, whereas the spelling flags below tell the two apart.
    case VarieteNationale::Oxford:
      return regle.A(VarieteBritannique);
    default:
      return false;
  }
}

// Same scheme for the spelling flags, but against the variety in force instead of the one passed
// in from the settings. A rule marked only GraphieBritannique is off under Oxford.
bool EstActivaySelonVarieteEnVigueur(Activations regle) {
  if (!regle.A({GraphieCanadienne, GraphieAmericaine, GraphieBritannique, GraphieOxford, GraphieNordAmericaine})) {
    return true;
  }
  switch (VarieteNationaleEnVigueur()) {
    case VarieteNationale::Canadienne:
      return regle.A({GraphieCanadienne, GraphieNordAmericaine});
    case VarieteNationale::Americaine:
      return regle.A({GraphieAmericaine, GraphieNordAmericaine});
    case VarieteNationale::Britannique:
      return regle.A(GraphieBritannique);
    case VarieteNationale::Oxford:
      return regle.A(GraphieOxford);
    default:
      return false;
  }
}

// For a rule with either mark, the alerts on language level must be on. Max then lets both marks
// through, Moyenne only `toujours`, and any other sensitivity neither.
bool EstActivaySelonNiveau(Activations regle, Activation toujours, Activation parfois, Sensibilite sensibilite) {
  if (!regle.A({toujours, parfois})) return true;
  return ReglagesCourants().AlerterNiveauxDeLangue() &&
         (sensibilite == Sensibilite::Max || (sensibilite == Sensibilite::Moyenne && regle.A(toujours)));
}

// Ties a flag to the value that a setting must have for rules carrying that flag to run.
struct Interrupteur {
  Activation activation;
  Cle cle;
  bool valeur;
};

// AvecWhom and SansWhom read the same setting with opposite values, so turning it on swaps one set
// of rules for the other.
constexpr Interrupteur kInterrupteurs[] = {
    {VirguleIncident, Cle::VirgElemIncident, true},
    {PositionGuillemet, Cle::PositionGuillemet, true},
    {PointFinal, Cle::AjoutPointFinPhrase, true},
    {VirguleApresEtc, Cle::VirgApresEtc, true},
    {AvecWhom, Cle::CorrigerWhoWhom, true},
    {SansWhom, Cle::CorrigerWhoWhom, false},
    {CasseTitre, Cle::CasseTitre, true},
    {MajusculesInhabituelles, Cle::MajInhabituelles, true},
    {MajusculesFacultatives, Cle::AlerterMajusculesFacultatives, true},
};

}  // namespace

// The conditions add up: a single refusal turns the rule off.
bool RegleCorrection::EstActivay(Passe passe) const {
  if (groupe != passe) return false;
  // Tested ahead of the shortcut below, since a rule without flags may still be meant for certain
  // authors.
  if (auteur != TestAuteur::Tous && !EstActivaySelonAuteur(auteur, ReglagesCourants())) return false;
  // Without flags, each later test would pass anyway, so this only saves work.
  if (activation.EstVide()) return true;
  const ReglagesEN& reglages = ReglagesCourants();
  for (const Interrupteur& interrupteur : kInterrupteurs) {
    // A flag that the rule lacks is skipped, whatever its setting; a rule with several flags needs
    // each of their settings to match.
    if (activation.A(interrupteur.activation) && reglages.Lis<bool>(interrupteur.cle) != interrupteur.valeur) {
      return false;
    }
  }
  return EstActivaySelonVariete(activation, reglages.Variete()) && EstActivaySelonVarieteEnVigueur(activation) &&
         EstActivaySelonNiveau(activation, ToujoursSoutenu, ParfoisSoutenu, reglages.AlerterLitteraires()) &&
         EstActivaySelonNiveau(activation, ToujoursFamilier, ParfoisFamilier, reglages.AlerterFamiliers());
}

// A null rule counts as disabled, so callers may ask without checking first.
TypeRegle DonneTypeRegle(const RegleCorrection* regle) { return regle ? regle->type : TypeRegle::Desactivee; }

}  // namespace parlix
