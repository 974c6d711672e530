// Searches from a node, along the sentence and in the dependency tree.
#include <cstdlib>

#include "sentence/node.h"

namespace parlix {
namespace {

using enum SensRecherche;

template <class Critere>
auto Verifie(Critere critere) {
  return [critere](const NoeudEN* noeud) { return Est(noeud, critere); };
}

auto AMot(Vue mot, Malgray option) {
  return [=](const NoeudEN* noeud) { return Egal(noeud->DonneMot(), mot, option); };
}

int Distance(const NoeudEN* a, const NoeudEN* b) { return std::abs(a->DonneIndice() - b->DonneIndice()); }

bool EstDuCote(const NoeudEN* noeud, SensRecherche cote, const NoeudEN* reference) {
  if (cote == Gauche) return !reference->EstAvant(noeud);
  if (cote == Droite) return !noeud->EstAvant(reference);
  return true;
}

const NoeudEN* Parcours(const NoeudEN* depart, const NoeudEN* (NoeudEN::*pas)() const, int nbMax,
                        PredicatNoeud predicat, bool negation) {
  int nbTestes = 0;
  for (auto* noeud = (depart->*pas)(); noeud && (nbMax == kSansLimite || nbTestes < nbMax); noeud = (noeud->*pas)()) {
    if (predicat(noeud) != negation) return noeud;
    ++nbTestes;
  }
  return nullptr;
}

}  // namespace

bool PredicatNoeud::AppelleTest(const void* test, const NoeudEN* noeud) {
  return Est(noeud, *static_cast<bool (NoeudEN::*const*)() const>(test));
}

const NoeudEN* NoeudEN::ChercheNoeud(int nbMax, PredicatNoeud predicat, SensRecherche sens, bool negation) const {
  if (sens != Droite) {
    if (auto* trouve = Parcours(this, &NoeudEN::Precedent, nbMax, predicat, negation)) return trouve;
  }
  return sens != Gauche ? Parcours(this, &NoeudEN::Suivant, nbMax, predicat, negation) : nullptr;
}

const NoeudEN* NoeudEN::ChercheNoeudEntre(const NoeudEN* autre, PredicatNoeud predicat, bool negation) const {
  if (!autre || Distance(this, autre) < 2) return nullptr;
  return ChercheNoeud(Distance(this, autre) - 1, predicat, EstAvant(autre) ? Droite : Gauche, negation);
}

const NoeudEN* NoeudEN::ChercheNoeudJusquA(const NoeudEN* autre, PredicatNoeud predicat, bool negation) const {
  if (!autre) return nullptr;
  if (predicat(this) != negation) return this;
  return ChercheNoeud(Distance(this, autre), predicat, EstAvant(autre) ? Droite : Gauche, negation);
}

const NoeudEN* NoeudEN::ChercheAscendant(PredicatNoeud predicat, bool negation) const {
  for (const NoeudEN* noeud = DonneMere(); noeud; noeud = noeud->DonneMere()) {
    if (predicat(noeud) != negation) return noeud;
  }
  return nullptr;
}

const NoeudEN* NoeudEN::ChercheDescendant(PredicatNoeud predicat, SensRecherche cote, bool negation) const {
  for (const NoeudEN* fille : filles_) {
    if (!EstDuCote(fille, cote, this)) continue;
    if (predicat(fille) != negation) return fille;
    if (auto* trouve = fille->ChercheDescendant(predicat, cote, negation)) return trouve;
  }
  return nullptr;
}

const NoeudEN* NoeudEN::ChercheFille(PredicatNoeud predicat, SensRecherche cote, bool negation) const {
  for (const NoeudEN* fille : filles_) {
    if (EstDuCote(fille, cote, this) && predicat(fille) != negation) return fille;
  }
  return nullptr;
}

const NoeudEN* NoeudEN::ChercheSoeur(PredicatNoeud predicat, SensRecherche cote, bool negation) const {
  if (!DonneMere()) return nullptr;
  for (const NoeudEN* soeur : DonneMere()->filles_) {
    if (soeur != this && EstDuCote(soeur, cote, this) && predicat(soeur) != negation) return soeur;
  }
  return nullptr;
}

const NoeudEN* NoeudEN::ChercheMot(int nbMax, Vue mot, SensRecherche sens) const {
  return ChercheNoeud(nbMax, Verifie(mot), sens);
}

const NoeudEN* NoeudEN::ChercheMotExact(int nbMax, Vue mot, SensRecherche sens) const {
  return ChercheNoeud(nbMax, AMot(mot, Malgray::Rien), sens);
}

const NoeudEN* NoeudEN::ChercheMotMemeCasse(int nbMax, Vue mot, SensRecherche sens) const {
  return ChercheNoeud(nbMax, AMot(mot, Malgray::Variante), sens);
}

const NoeudEN* NoeudEN::ChercheMotEntre(const NoeudEN* autre, Vue mot) const {
  return ChercheNoeudEntre(autre, Verifie(mot));
}

const NoeudEN* NoeudEN::ChercheMotExactEntre(const NoeudEN* autre, Vue mot) const {
  return ChercheNoeudEntre(autre, AMot(mot, Malgray::Rien));
}

const NoeudEN* NoeudEN::ChercheNoeudMotPredefini(int nbMax, Mot mot, SensRecherche sens) const {
  return ChercheNoeud(nbMax, Verifie(mot), sens);
}

const NoeudEN* NoeudEN::ChercheMotPredefiniEntre(const NoeudEN* autre, Mot mot) const {
  return ChercheNoeudEntre(autre, Verifie(mot));
}

const NoeudEN* NoeudEN::ChercheNoeudAvecProprieteMot(int nbMax, Propriete propriete, SensRecherche sens) const {
  return ChercheNoeud(nbMax, Verifie(propriete), sens);
}

const NoeudEN* NoeudEN::ChercheDescendantMotPredefini(Mot mot, SensRecherche cote) const {
  return ChercheDescendant(Verifie(mot), cote);
}

const NoeudEN* NoeudEN::ChercheFilleMotPredefini(Mot mot, SensRecherche cote, bool negation) const {
  return ChercheFille(Verifie(mot), cote, negation);
}

const NoeudEN* NoeudEN::ChercheSoeurMotPredefini(Mot mot, SensRecherche cote, bool negation) const {
  return ChercheSoeur(Verifie(mot), cote, negation);
}

const NoeudEN* NoeudEN::ChercheDescendantAvecRelation(Relation relation, SensRecherche cote) const {
  return ChercheDescendant(Verifie(relation), cote);
}

const NoeudEN* NoeudEN::ChercheFilleAvecRelation(Relation relation, SensRecherche cote, bool negation) const {
  return ChercheFille(Verifie(relation), cote, negation);
}

const NoeudEN* NoeudEN::ChercheSoeurAvecRelation(Relation relation, SensRecherche cote, bool negation) const {
  return ChercheSoeur(Verifie(relation), cote, negation);
}

const NoeudEN* NoeudEN::ChercheFilleAvecRelationLaPlusProche(Relation relation, SensRecherche cote,
                                                             bool negation) const {
  return ChercheFilleAvecRelationLaPlusProcheDe(relation, this, cote, negation);
}

const NoeudEN* NoeudEN::ChercheFilleAvecRelationLaPlusProcheDe(Relation relation, const NoeudEN* reference,
                                                               SensRecherche cote, bool negation) const {
  if (!reference) return nullptr;
  const NoeudEN* meilleure = nullptr;
  for (const NoeudEN* fille : filles_) {
    if (!EstDuCote(fille, cote, reference) || Est(fille, relation) == negation) continue;
    if (!meilleure || Distance(fille, reference) < Distance(meilleure, reference)) meilleure = fille;
  }
  return meilleure;
}

}  // namespace parlix
