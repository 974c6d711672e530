// Short, null-safe forms of the node searches. The start node is never tested; a missing one finds nothing.
#pragma once

#include <cstdlib>

#include "sentence/node.h"

namespace parlix {

inline const NoeudEN* AGauche(const NoeudEN* noeud, int nbMax, PredicatNoeud predicat) {
  return noeud ? noeud->ChercheNoeud(nbMax, predicat, SensRecherche::Gauche) : nullptr;
}
inline const NoeudEN* ADroite(const NoeudEN* noeud, int nbMax, PredicatNoeud predicat) {
  return noeud ? noeud->ChercheNoeud(nbMax, predicat, SensRecherche::Droite) : nullptr;
}
// Left first.
inline const NoeudEN* Autour(const NoeudEN* noeud, int nbMax, PredicatNoeud predicat) {
  return noeud ? noeud->ChercheNoeud(nbMax, predicat, SensRecherche::DeuxCotes) : nullptr;
}
// Strictly between the two, walking from the first.
inline const NoeudEN* Entre(const NoeudEN* de, const NoeudEN* a, PredicatNoeud predicat) {
  return de ? de->ChercheNoeudEntre(a, predicat) : nullptr;
}
// True when there is no node between them.
inline bool TousEntre(const NoeudEN* de, const NoeudEN* a, PredicatNoeud predicat) {
  return de && a && !de->ChercheNoeudEntre(a, predicat, true);
}
inline const NoeudEN* Ascendant(const NoeudEN* noeud, PredicatNoeud predicat) {
  return noeud ? noeud->ChercheAscendant(predicat) : nullptr;
}
inline const NoeudEN* Fille(const NoeudEN* noeud, Relation relation) {
  return noeud ? noeud->ChercheFilleAvecRelation(relation) : nullptr;
}

// Both exist, in this order.
inline bool Precede(const NoeudEN* a, const NoeudEN* b) { return a && a->EstAvant(b); }
inline int Distance(const NoeudEN* a, const NoeudEN* b) { return std::abs(a->DonneIndice() - b->DonneIndice()); }

// A predicate for a search: any one of these words, tags, properties...: AGauche(n, 2, UnDe(Mot::And, Mot::Or)).
template <class... Criteres>
auto UnDe(Criteres... criteres) {
  return [=](const NoeudEN* noeud) { return (Est(noeud, criteres) || ...); };
}

inline bool EstFlechi(const NoeudEN* noeud, Mot mot, Flexion flexion) {
  return noeud && noeud->EstMotPredefiniAvecFlexion(mot, flexion);
}
inline bool EstAmbigu(const NoeudEN* noeud, Categorie a, Categorie b) {
  return noeud && noeud->EstAmbiguEntreCategs(a, b);
}
inline bool EstExactement(const NoeudEN* noeud, Vue mot) { return noeud && noeud->EstMotExact(mot); }
// Whatever the case.
inline bool FinitPar(const NoeudEN* noeud, Vue fin) {
  return noeud && TerminePar(noeud->DonneMot(), fin, Malgray::Casse);
}
// The dictionary has the word as it is capitalised.
inline bool EstConnu(const NoeudEN* noeud) { return noeud && noeud->ALectureCompatibleAvecCasse(); }

}  // namespace parlix
