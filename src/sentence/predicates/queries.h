// Null-safe shorthands in which conditions are written: a missing node gives null or false.
//
// A criterion is anything that Est takes (a word, a Mot, a Tag, a Relation, &NoeudEN::EstNom...), a condition, a
// lambda, or a combination of those: AGauche(n, UnDe(Verbe, u"that", Tag::MD), 3), Fille(n, Tous(Nom, Relation::dobj)).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <type_traits>

#include "sentence/node.h"

namespace parlix {

// ---- Criteria ----

template <class Critere>
bool Satisfait(const NoeudEN* n, const Critere& critere) {
  if constexpr (std::is_invocable_v<const Critere&, const NoeudEN*> && !std::is_member_pointer_v<Critere>) {
    return n && critere(n);
  } else {
    return Est(n, critere);
  }
}

template <class... Criteres>
auto UnDe(Criteres... criteres) {
  return [=](const NoeudEN* n) { return (Satisfait(n, criteres) || ...); };
}

template <class... Criteres>
auto Tous(Criteres... criteres) {
  return [=](const NoeudEN* n) { return (Satisfait(n, criteres) && ...); };
}

template <class Critere>
auto Non(Critere critere) {
  return [=](const NoeudEN* n) { return n && !Satisfait(n, critere); };
}

// ---- Searches along the sentence: the nearest node that passes, `n` itself aside ----

template <class Critere>
const NoeudEN* AGauche(const NoeudEN* n, const Critere& critere, int nbMax = kSansLimite) {
  for (n = Precedent(n); n && nbMax-- != 0; n = n->Precedent()) {
    if (Satisfait(n, critere)) return n;
  }
  return nullptr;
}

template <class Critere>
const NoeudEN* ADroite(const NoeudEN* n, const Critere& critere, int nbMax = kSansLimite) {
  for (n = Suivant(n); n && nbMax-- != 0; n = n->Suivant()) {
    if (Satisfait(n, critere)) return n;
  }
  return nullptr;
}

// To the left first.
template <class Critere>
const NoeudEN* Autour(const NoeudEN* n, const Critere& critere, int nbMax = kSansLimite) {
  const NoeudEN* trouve = AGauche(n, critere, nbMax);
  return trouve ? trouve : ADroite(n, critere, nbMax);
}

// Strictly between the two, walking from `depart`.
template <class Critere>
const NoeudEN* Entre(const NoeudEN* depart, const NoeudEN* arrivee, const Critere& critere) {
  if (!depart || !arrivee || depart == arrivee) return nullptr;
  const int ecart = arrivee->DonneIndice() - depart->DonneIndice();
  return ecart > 0 ? ADroite(depart, critere, ecart - 1) : AGauche(depart, critere, -ecart - 1);
}

// True when nothing stands between them.
template <class Critere>
bool TousEntre(const NoeudEN* depart, const NoeudEN* arrivee, const Critere& critere) {
  return depart && arrivee && !Entre(depart, arrivee, Non(critere));
}

// Both exist, in this order.
inline bool Precede(const NoeudEN* a, const NoeudEN* b) { return a && a->EstAvant(b); }
int Distance(const NoeudEN* a, const NoeudEN* b);  // in nodes; both must exist

// The previous word passes, or is an adverb after one that does: "has (never) been".
template <class Critere>
bool ApresAdvEventuel(const NoeudEN* n, const Critere& critere) {
  return Satisfait(Precedent(n), critere) ||
         (Est(Precedent(n), &NoeudEN::EstAdverbe) && Satisfait(Precedent(n, 2), critere));
}

// ---- Searches in the tree ----

template <class Critere>
const NoeudEN* Fille(const NoeudEN* n, const Critere& critere, SensRecherche cote = SensRecherche::DeuxCotes) {
  return n ? n->ChercheFille([&](const NoeudEN* autre) { return Satisfait(autre, critere); }, cote) : nullptr;
}

template <class Critere>
const NoeudEN* Soeur(const NoeudEN* n, const Critere& critere, SensRecherche cote = SensRecherche::DeuxCotes) {
  return n ? n->ChercheSoeur([&](const NoeudEN* autre) { return Satisfait(autre, critere); }, cote) : nullptr;
}

template <class Critere>
const NoeudEN* Descendant(const NoeudEN* n, const Critere& critere, SensRecherche cote = SensRecherche::DeuxCotes) {
  return n ? n->ChercheDescendant([&](const NoeudEN* autre) { return Satisfait(autre, critere); }, cote) : nullptr;
}

template <class Critere>
const NoeudEN* Ascendant(const NoeudEN* n, const Critere& critere) {
  return n ? n->ChercheAscendant([&](const NoeudEN* autre) { return Satisfait(autre, critere); }) : nullptr;
}

// ---- The word as written ----

Vue MotDe(const NoeudEN* n);  // empty without a node
// Without the capitals that only the start of the sentence, or a sentence in capitals, explains.
ChaineN DonneMotSansCasseDePosition(const NoeudEN* n);
bool EstExactement(const NoeudEN* n, Vue mot);
bool EstExactement(const NoeudEN* n, std::initializer_list<Vue> mots);
bool EstUnDesSignes(const NoeudEN* n, Vue signes);  // a word of one character, among these
bool FinitPar(const NoeudEN* n, Vue fin);           // whatever the case
bool MotContient(const NoeudEN* n, Vue partie);
bool MemeMot(const NoeudEN* a, const NoeudEN* b);  // whatever the case

// ---- The word in the dictionary ----

bool Connu(const NoeudEN* n);                               // known as written
bool EstForme(const NoeudEN* n, Mot mot, Flexion flexion);  // that word with that inflection
std::optional<std::int64_t> EntierPropriete(const NoeudEN* n, Propriete propriete);

// On all the lexical readings, whatever the tagger chose.
bool PeutEtre(const NoeudEN* n, Categorie categ);
bool PeutEtre(const NoeudEN* n, Flexion flexion);
bool PeutEtre(const NoeudEN* n, Propriete propriete);
bool PeutEtre(const NoeudEN* n, Categorie categ, Flexion flexion);
bool Ambigu(const NoeudEN* n, Categorie categ1, Categorie categ2);
bool AmbiguAvec(const NoeudEN* n, Categorie categ);  // between its own category and that one

}  // namespace parlix
