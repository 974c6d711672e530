/*
 * Answers questions about a node's spelling and dictionary readings by checking the pointer, then
 * handing the question to the node's own methods. A missing node yields false, an empty word or
 * nullopt, so conditions can chain these calls without testing first. Distance is the exception:
 * it dereferences both nodes at once.
 */
#include "sentence/predicates/queries.h"

#include <cstdlib>

namespace parlix {

Vue MotDe(const NoeudEN* n) { return n ? Vue(n->DonneMot()) : Vue(); }

bool EstExactement(const NoeudEN* n, Vue mot) { return n && n->EstMotExact(mot); }

bool EstExactement(const NoeudEN* n, std::initializer_list<Vue> mots) {
  return n && Parmi(n->DonneMot(), mots, Malgray::Rien);
}

bool EstUnDesSignes(const NoeudEN* n, Vue signes) {
  // MotDe gives size 0 for a missing node, so front() is reached only with a real one-unit word.
  return MotDe(n).size() == 1 && signes.find(n->DonneMot().front()) != Vue::npos;
}

bool FinitPar(const NoeudEN* n, Vue fin) { return n && n->DonneMot().TerminePar(fin, Malgray::Casse); }

bool MotContient(const NoeudEN* n, Vue partie) { return n && n->DonneMot().Contient(partie); }

// Only `a` is tested here because its word is read at once; Est copes with a missing `b`.
bool MemeMot(const NoeudEN* a, const NoeudEN* b) { return a && Est(b, a->DonneMot()); }

bool Connu(const NoeudEN* n) { return n && n->ALectureCompatibleAvecCasse(); }

bool EstForme(const NoeudEN* n, Mot mot, Flexion flexion) { return n && n->EstMotPredefiniAvecFlexion(mot, flexion); }

std::optional<std::int64_t> EntierPropriete(const NoeudEN* n, Propriete propriete) {
  int valeur = 0;
  // A property worth 0 stays distinct from an absent one until a caller applies value_or(0).
  if (!n || !n->DonneEntierPropriete(propriete, &valeur)) return std::nullopt;
  return valeur;
}

bool PeutEtre(const NoeudEN* n, Categorie categ) { return n && n->PeutEtreCateg(categ); }

bool PeutEtre(const NoeudEN* n, Flexion flexion) { return n && n->PeutEtreFlexion(flexion); }

bool PeutEtre(const NoeudEN* n, Propriete propriete) { return n && n->PeutAvoirPropriete(propriete); }

bool PeutEtre(const NoeudEN* n, Categorie categ, Flexion flexion) {
  return n && n->PeutEtreCategEtFlexion(categ, flexion);
}

bool Ambigu(const NoeudEN* n, Categorie categ1, Categorie categ2) {
  return n && n->EstAmbiguEntreCategs(categ1, categ2);
}

bool AmbiguAvec(const NoeudEN* n, Categorie categ) { return n && n->EstAmbiguEntreCategs(n->DonneCateg(), categ); }

int Distance(const NoeudEN* a, const NoeudEN* b) { return std::abs(a->DonneIndice() - b->DonneIndice()); }

ChaineN DonneMotSansCasseDePosition(const NoeudEN* n) {
  // Words in any other case class keep their capitals, so a name capitalised in mid-sentence is
  // not lowered.
  const bool dePosition = Est(n, {ClasseCasse::InitialePhrase, ClasseCasse::MajusculesPhrase});
  return dePosition ? EnMinuscules(MotDe(n)) : ChaineN(MotDe(n));
}

}  // namespace parlix
