/*
 * Scores how well a head and a dependant go together, by first reducing the pair to a direct link
 * between two words. Prepositions, coordinated words and subjects of non-verbs are rewritten by
 * recursion, and the pair that remains is sent to DonneScoreCombi. EstCombinaisonAttestee turns
 * the score into a yes or no: anything above 0 counts.
 */
#include "sentence/predicates/collocations.h"

#include "dictionary/collocations.h"

namespace parlix {

float DonneScoreCombinaison(const NoeudEN* tete, const NoeudEN* dependant, Relation relation, Categorie categ,
                            std::uint32_t noMot, Vue prep) {
  if (Est(dependant, Categorie::Prep)) {
    float somme = 0;
    // The score is the sum over the objects, each tried with this preposition; a preposition
    // without objects gives 0.
    for (const NoeudEN* objet : dependant->DonneFilles()) {
      somme += DonneScoreCombinaison(tete, objet, relation, categ, noMot, dependant->DonneMot());
    }
    return somme;
  }
  if (Est(tete, Categorie::Prep)) {
    return Mere(tete) ? DonneScoreCombinaison(Mere(tete), dependant, relation, categ, noMot, tete->DonneMot()) : 0;
  }
  // In "heavy rain and wind", "wind" has the role of "rain".
  if (tete && relation == Relation::conj) {
    // The second conjunct is tried with the head of the first, under the first one's relation. A
    // first conjunct without a head gives 0.
    return Mere(tete) ? DonneScoreCombinaison(Mere(tete), dependant, tete->DonneRelationMere(), categ, noMot, prep) : 0;
  }
  const Categorie categTete = tete ? tete->DonneCateg() : categ;
  // "The rain is heavy" counts as "heavy rain".
  if (relation == Relation::nsubj && categTete != Categorie::Verb) {
    // Head and dependant change places and the relation becomes amod, so the call does not come
    // back to this branch.
    return DonneScoreCombinaison(dependant, tete, Relation::amod, categ, noMot, prep);
  }
  if (Est(tete, DrapeauNoeud::HorsDicoPrincipal) || Est(dependant, DrapeauNoeud::HorsDicoPrincipal)) return 0;

  // `categ` and `noMot` fill in for whichever node is null.
  CombiAnalyse combi{.categorieTete = categTete,
                     .categorieDependant = dependant ? dependant->DonneCateg() : categ,
                     .noMotTete = tete ? tete->DonneNoMot() : noMot,
                     .noMotDependant = dependant ? dependant->DonneNoMot() : noMot,
                     .relation = relation,
                     .preposition = prep};
  if (dependant) combi.participePresent = dependant->AFlexionRetenue(Flexion::ParticipePresent);
  return DonneScoreCombi(combi);
}

bool EstCombinaisonAttestee(const NoeudEN* tete, const NoeudEN* dependant, Relation relation, Categorie categ,
                            std::uint32_t noMot, Vue prep) {
  return DonneScoreCombinaison(tete, dependant, relation, categ, noMot, prep) > 0;
}

}  // namespace parlix
