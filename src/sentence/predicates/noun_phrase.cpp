// The left part of a noun phrase: what may stand before the noun, and in which order.
#include <algorithm>

#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"

namespace parlix {

// Opening the sentence, passing MoreOuMost or following a determiner is enough, whatever comes
// next. Elsewhere an adjective must follow, and after a form of "be" only "very" is kept: "is very
// old" lets "very" through, "is really old" refuses "really".
static bool AdverbePrenominal(const NoeudEN* n) {
  if (!Adv(n) || Est(n, u"especially")) return false;
  if (!Precedent(n) || MoreOuMost(n) || DetLexical(Precedent(n))) return true;
  return TagAdjectif(Suivant(n)) && (!VerbeBe(Precedent(n)) || Est(n, u"very"));
}

bool NoeudEN::EstModificateurPrenominal() const {
  if (EstNom() || EstTagAdjectif() || EstDeterminantLexical() || Est(this, {Tag::PDT, Tag::PRPS})) return true;
  if (AdverbePrenominal(this) || EstCardinalOuOrdinal() || Est(this, Categorie::Prefix)) return true;
  const bool entreAdjectifs =
      EstConjCoord() && Est(this, Chunk::I_NP) && TagAdjectif(Precedent()) && TagAdjectif(Suivant());
  return entreAdjectifs || EstParticipePasseAdjectival();
}

// Walks left from the noun while the previous node is a modifier or a hyphen, and returns the last
// node reached; a bare noun returns itself. Nouns are modifiers too, hence the stop inside the
// loop: from "bone" it steps onto "a", sees "dog" before it and returns "a".
const NoeudEN* NoeudEN::DonneDebutGroupeNominal() const {
  if (EstPronomPersonnelObjet()) return this;
  if (!EstNom()) return nullptr;
  const NoeudEN* debut = this;
  while (Satisfait(debut->Precedent(), UnDe(&NoeudEN::EstModificateurPrenominal, &NoeudEN::EstTraitDUnion))) {
    debut = debut->Precedent();
    // "gave the dog a bone": a determiner after a noun starts a new phrase.
    if (Nom(debut->Precedent()) && !debut->EstNom() && !debut->EstTagAdjectif() && !debut->EstTraitDUnion()) break;
  }
  return debut;
}

bool NoeudEN::EstParticipePasseAdjectival() const {
  const NoeudEN* precedent = Precedent();
  if (!precedent || !AFlexionRetenue(Flexion::ParticipePasse) || PeutEtreVerbeBase(this) ||
      Est(this, {u"been", u"had"}))
    return false;
  // After an adverb the form must not be a possible past tense, or "quickly walked" would pass as
  // an adjective. A hyphen before it is enough, as in "hand-made".
  if ((Adv(precedent) && !PeutEtreFlexion(Flexion::Passe)) || precedent->EstTraitDUnion()) return true;
  return ApresAdvEventuel(this, PrepSelonCateg) || (VerbePasAux(precedent) && Nom(Suivant()));
}

bool NoeudEN::EstParticipePresentAdjectival() const {
  if (!AFlexionRetenue(Flexion::ParticipePresent) || !NomSing(Suivant()) ||
      Est(this, {u"having", u"being", u"causing"}))
    return false;
  const NoeudEN* precedent = Precedent();
  if (VerbeBe(precedent)) return false;
  // Sentence-initial "running water" passes, and so does "the running water", but not "old running
  // water".
  return !Est(precedent, &NoeudEN::EstModificateurPrenominal) || DetLexical(precedent) ||
         DeterminantPossessif(precedent);
}

// A gerund or a noun that the tagger took for a verb still counts: "long wait".
static bool NomProbable(const NoeudEN* n) {
  return Nom(n) || (AmbiguNomVerbe(n) &&
                    n->DonneFrequenceMaxCateg(Categorie::Noun) > 2 * n->DonneFrequenceMaxCateg(Categorie::Verb));
}

// A missing node comes out true here, so callers first check that there is a noun.
static bool Modifiable(const NoeudEN* n) { return !PronomIndefini(n) || Est(n, Mot::OnePron); }

bool NoeudEN::EstDansGroupeNominal(bool avecNomSuivant) const {
  const NoeudEN* mere = DonneMere();
  if (Est(this, {Relation::amod, Relation::nn}) && EstAvant(mere) && Nom(mere) && Modifiable(mere)) {
    const bool dejaCompose = mere == DonneDeuxiemeSuivant() && TraitUnion(Suivant());
    const auto verbeFini = [](const NoeudEN* n) {
      return Verbe(n) && !PeutEtre(n, Categorie::Verb, Flexion::ParticipePasse) &&
             !PeutEtre(n, Categorie::Verb, Flexion::ParticipePresent);
    };
    if (!dejaCompose && !Entre(this, mere, verbeFini)) return true;
  }
  // A conjunct inherits its head's answer: in "red and blue car", "blue" passes through "red".
  // Passing false keeps a noun that merely follows the head from counting.
  if (Est(this, Relation::conj) && mere->EstDansGroupeNominal(false)) return true;
  return avecNomSuivant && NomProbable(Suivant()) && Modifiable(Suivant());
}

// Ranks come in table order, not sorted: 3 stands last, so callers must take the minimum or
// maximum. Only a repeat of the rank just added is dropped, so entries sharing a rank, such as the
// two 7s, must stay adjacent.
std::vector<int> NoeudEN::DonneTypesAdjectif() const {
  constexpr std::pair<Propriete, int> kRangs[] = {
      {Propriete::AdjOpinion, 1},  {Propriete::AdjTaille, 2},  {Propriete::AdjAge, 4},   {Propriete::AdjForme, 5},
      {Propriete::Couleur, 6},     {Propriete::AdjOrigine, 7}, {Propriete::Habitant, 7}, {Propriete::AdjAction, 8},
      {Propriete::AdjMateriau, 9}, {Propriete::AdjAutre, 3}};
  std::vector<int> rangs;
  for (const auto& [type, rang] : kRangs) {
    if (APropriete(type) && (rangs.empty() || rangs.back() != rang)) rangs.push_back(rang);
  }
  return rangs;
}

// "a little", an intensified adjective, or one of a list set off by commas.
static bool OrdreLibre(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  if ((Est(n, u"little") && Est(precedent, u"a")) || Est(precedent, u"very") ||
      (Virgule(precedent) && Adj(Precedent(precedent))))
    return true;
  // Seen from its first adjective, a list takes three: "big, red, round" or "big, red and round".
  return Virgule(Suivant(n)) && Adj(Suivant(n, 2)) &&
         Satisfait(Suivant(n, 3), UnDe(ConjonctionCoordination, Virgule)) && Adj(Suivant(n, 4));
}

static bool FormentUnNom(const NoeudEN* a, const NoeudEN* b) {
  return Est(a, ClasseCasse::Initiale) && Est(b, ClasseCasse::Initiale);
}

static bool SurtoutNom(const NoeudEN* n) {
  return Ambigu(n, Categorie::Noun, Categorie::Adj) &&
         n->DonneFrequenceMaxCateg(Categorie::Adj) < 1.05 * n->DonneFrequenceMaxCateg(Categorie::Noun);
}

bool NoeudEN::EstAdjAvecTypeMalPlace() const {
  const NoeudEN* second = ADroite(this, AdjAvecType, 2);
  if (!second || !AdjAvecType(this) || OrdreLibre(this) || FormentUnNom(this, second)) return false;
  if (EstCategVerbe() && !Est(this, {Flexion::ParticipePresent, Flexion::ParticipePasse})) return false;
  // One set of ranks must lie wholly above the other: "red big" gives 6 > 2 and is misplaced,
  // while 3, 9 before 4 is not. min and max need non-empty lists, so both words must have passed
  // AdjAvecType.
  return std::ranges::min(DonneTypesAdjectif()) > std::ranges::max(second->DonneTypesAdjectif());
}

bool NoeudEN::EstAdjAvecScoreMalPlace() const {
  const NoeudEN* second = ADroite(this, AdjAvecScore, 2);
  if (!second || !APropriete(Propriete::ScoreAdj) || !AdjConnu(this) || OrdreLibre(this) || FormentUnNom(this, second))
    return false;
  if (EstMot(u"higher") || (EstMot(u"exact") && Est(Suivant(), u"same"))) return false;
  const NoeudEN* avecRang = ADroite(this, AdjAvecType, 2);
  // When the next ranked adjective is no farther than the scored one, the ranks settle the order
  // and the score is not consulted.
  if (avecRang && AdjAvecType(this) && !second->EstAvant(avecRang) && !FormentUnNom(this, avecRang)) return false;
  // The score must fall clearly short: 80 before 100 is misplaced, since 80 < 90, but a word that
  // is mostly a noun, before one that is not, is tolerated down to 50.
  const double tolerance = SurtoutNom(this) && !SurtoutNom(second) ? 0.5 : 0.9;
  const auto score = [](const NoeudEN* n) {
    return static_cast<double>(EntierPropriete(n, Propriete::ScoreAdj).value_or(0));
  };
  return score(this) < tolerance * score(second);
}

}  // namespace parlix
