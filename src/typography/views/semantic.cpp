// Marks positive, negative, strong and weak words, in five degrees, unless a negation cancels them.
#include <algorithm>

#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "sentence/predicates/queries.h"
#include "typography/views/producers.h"

namespace parlix::vues {
namespace {

// Stands in for a missing percentage. It exceeds the last ceiling, so it falls in the fifth
// degree.
constexpr int kForceMaximale = 100;
// The highest percentage of each degree but the last.
constexpr int kPlafonds[] = {35, 50, 75, 85};

using Force = std::optional<int>;

Force DonneForce(const NoeudEN* n, Propriete propriete) {
  if (!Est(n, propriete)) return {};
  // A property without a number counts as full strength, not as absent.
  return static_cast<int>(EntierPropriete(n, propriete).value_or(kForceMaximale));
}

Force DonneForceNegative(const NoeudEN* n) {
  // An explicit negative strength comes first; the abusive categories count only for entries with
  // a particular code, and then at full strength.
  if (const Force force = DonneForce(n, Propriete::Negatif)) return force;
  const bool injure = Est(n, {Propriete::ChSexisme, Propriete::ChOrientationSexe, Propriete::ChScato}) &&
                      n->EstEntreeDeCodeParticulier();
  return injure ? Force(kForceMaximale) : Force();
}

// "a terrible success": the head's tone wins.
bool EstDependantDEvaluatif(const NoeudEN* n) {
  const NoeudEN* tete = Mere(n);
  // "a lack of talent"
  if (PrepSelonCateg(Precedent(n)) && n->EstNom() && (!tete || tete == Precedent(n))) tete = Precedent(n, 2);
  // An apposition or a conjunct stands beside its head rather than under it, so it keeps its own
  // tone. So does a dependant of a head that is itself positive.
  if (!Satisfait(tete, UnDe(&NoeudEN::EstNom, &NoeudEN::EstTagAdjectif)) || Est(tete, Propriete::Positif) ||
      Est(n, {Relation::appos, Relation::conj}))
    return false;
  // The head must reach the last ceiling, 85. One at 84 leaves its dependants alone.
  return DonneForceNegative(tete).value_or(0) >= kPlafonds[std::size(kPlafonds) - 1];
}

bool EstVerbeNie(const NoeudEN* n) { return Est(n, &NoeudEN::EstVerbe) && n->EstNegay(); }

enum class Contexte { Affirmatif, Nie, DoublementNie };

Contexte DonneContexte(const NoeudEN* n) {
  const NoeudEN* mere = Mere(n);
  const bool ambivalent = Est(n, Propriete::Negatif) && Est(n, Propriete::Positif);
  // A word both positive and negative is not negated by a "neg" daughter, but its own verbal
  // negation or a governing "without" still counts.
  const bool nie = ((n->EstVerbe() || n->DansSAdj()) && n->EstNegay()) || (Fille(n, Relation::neg) && !ambivalent) ||
                   Est(mere, {Mot::Without, Mot::Sans});
  const bool mereNiee = EstVerbeNie(mere) && !FormeComparative(n);  // "it couldn't be better"
  // Two negations cancel out for a verb only; another word that is negated itself stays simply
  // negated.
  if (nie) return mereNiee && n->EstVerbe() ? Contexte::DoublementNie : Contexte::Nie;
  const bool copuleNiee = EstVerbeNie(Mere(mere)) && Est(Mere(mere), Propriete::Copule) && Est(n, Relation::attr);
  // Negation passes down from the verb to adjective phrases and adverbs, not to nouns or other
  // verbs.
  return (mereNiee || copuleNiee) && (n->DansSAdj() || n->EstAdverbe()) ? Contexte::Nie : Contexte::Affirmatif;
}

// "hundreds of them", but not "two hundreds".
bool EstGrandNombreVague(const NoeudEN* n) {
  return Est(n, Propriete::XAine) && Est(n, Flexion::Pluriel) && !AGauche(n, &NoeudEN::EstCardinal, 2);
}

}  // namespace

void AjouteBornesSemantiques(const NoeudEN* n, BornesLumex& bornes) {
  if (n->EstCorrige() || !Connu(n)) return;
  const auto marque = [&](Force force, typFiltreSemantique premierDegre) {
    if (!force) return;
    // A ceiling belongs to its own degree: 35 gives 0, 36 gives 1, 85 gives 3 and 86 gives 4. The
    // five degrees of a family must therefore follow one another in the enum.
    const auto degre = std::lower_bound(std::begin(kPlafonds), std::end(kPlafonds), *force) - std::begin(kPlafonds);
    AjouteBorne(bornes, n, FiltreSemantique(static_cast<typFiltreSemantique>(static_cast<int>(premierDegre) + degre)));
  };

  Force positif = DonneForce(n, Propriete::Positif);
  // "Able to" states a possibility and gives no praise.
  if (positif && (EstDependantDEvaluatif(n) || (Est(n, Mot::Able) && Est(Suivant(n), u"to")))) positif.reset();
  const Force negatif = DonneForceNegative(n);
  const Force fort = FormeComparative(n) ? Force() : DonneForce(n, Propriete::SensFort);
  // Tests the property, not "fort": a comparative of a strong word is marked neither strong nor
  // weak.
  const Force faible = Est(n, Propriete::SensFort) ? Force() : DonneForce(n, Propriete::SensFaible);
  // Marked before the context is known, so a negation does not cancel it.
  if (EstGrandNombreVague(n) && !fort) marque(kForceMaximale, typFiltreSemantique::Fort1);
  if (!positif && !negatif && !fort && !faible) return;

  switch (DonneContexte(n)) {
    case Contexte::Affirmatif:
      marque(positif, typFiltreSemantique::Positif1);
      marque(negatif, typFiltreSemantique::Negatif1);
      marque(fort, typFiltreSemantique::Fort1);
      marque(faible, typFiltreSemantique::Faible1);
      break;
    case Contexte::Nie:  // "not good" is as negative as "good" is positive
      if (n->EstTagAdjectif() || n->EstVerbe()) marque(positif, typFiltreSemantique::PositifNie1);
      break;
    case Contexte::DoublementNie:
      break;
  }
}

}  // namespace parlix::vues
