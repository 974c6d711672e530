/*
 * Evaluates a tree of criteria from the leaves up: a simple criterion goes to the operator, and a
 * compound one gathers or intersects the hits of its terms. After each step the hits are sorted by
 * word, form and sense and merged where these three agree, because the intersection walks two
 * sorted lists side by side. Merging and intersecting both keep the higher relevance and unite the
 * values that explain a match.
 */
#include "platform/core/dictionary/advanced_search.h"

#include <algorithm>
#include <tuple>

namespace parlix::rdico {
namespace {

using Paire = PaireNoFormeNoMot;

auto Cle(const Paire& paire) { return std::tuple(paire.noMot, paire.noForme, paire.noSens); }

void Absorbe(Paire& paire, const Paire& autre) {
  paire.pertinence = std::max(paire.pertinence, autre.pertinence);
  for (const ValeurRechercheAvancee& valeur : autre.valeurs) {
    if (std::count(paire.valeurs.begin(), paire.valeurs.end(), valeur) == 0) paire.valeurs.push_back(valeur);
  }
}

// The more precise of two values, of which `tous` is the least precise; nothing when they conflict.
template <class T>
std::optional<T> Accorde(T a, T b, T tous) {
  // With 255 for `tous`, 255 and 3 give 3, while 2 and 3 give nothing.
  if (a != b && a != tous && b != tous) return std::nullopt;
  return a == tous ? b : a;
}

Paires Intersection(const Paires& gauches, const Paires& droites) {
  Paires communes;
  auto premiere = droites.begin();
  for (const Paire& gauche : gauches) {
    while (premiere != droites.end() && premiere->noMot < gauche.noMot) ++premiere;
    // Several hits on the left may be of one word, so each starts again at `premiere`, which
    // passes only smaller words. Both lists must be sorted by word, or matches would be missed.
    for (auto droite = premiere; droite != droites.end() && droite->noMot == gauche.noMot; ++droite) {
      const auto noForme = Accorde(gauche.noForme, droite->noForme, Paire::kMotEntier);
      const auto noSens = Accorde(gauche.noSens, droite->noSens, Paire::kTousLesSens);
      if (!noForme || !noSens) continue;
      // Two pairs can give the same hit: form 5 in all senses and the whole word in sense 2 each
      // meet form 5 in sense 2. The result therefore needs TrieEtFusionne.
      communes.push_back({gauche.noMot, *noForme, *noSens, gauche.pertinence, gauche.valeurs});
      Absorbe(communes.back(), *droite);
    }
  }
  return communes;
}

}  // namespace

bool Compare(std::int64_t valeur, Operateur operateur, std::int64_t attendue) {
  switch (operateur) {
    case Operateur::Est:
      return valeur == attendue;
    case Operateur::NEstPas:
      return valeur != attendue;
    case Operateur::Inferieur:
      return valeur < attendue;
    case Operateur::AuPlus:
      return valeur <= attendue;
    case Operateur::AuMoins:
      return valeur >= attendue;
    case Operateur::Superieur:
      return valeur > attendue;
    default:
      return false;
  }
}

std::vector<CritereSimpleRechercheAvancee> CritereRechercheAvancee::DonneCriteres(Critere critere) const {
  std::vector<CritereSimpleRechercheAvancee> criteres;
  // A compound criterion also holds a default `simple_`, which asks for Critere::Mot; without the
  // test of `sorte_` it would be reported.
  if (sorte_ == Sorte::Simple && simple_.critere == critere) criteres.push_back(simple_);
  for (const CritereRechercheAvancee& terme : termes_) {
    for (CritereSimpleRechercheAvancee& simple : terme.DonneCriteres(critere)) criteres.push_back(std::move(simple));
  }
  return criteres;
}

void MotRechercheAvancee::Remplis(const CritereRechercheAvancee& requete) {
  RemplisDepuisForme();
  RemplisValeursDomaines(requete.DonneCriteres(Critere::Domaine));
  if (!requete.DonneCriteres(Critere::NiveauDeLangue).empty()) RemplisValeursNiveauxDeLangue();
  if (!requete.DonneCriteres(Critere::Region).empty()) RemplisValeurRectification();
}

ValeurDynamiqueRechAvancee MotRechercheAvancee::DonneValeurDynamique(eTypeIdentValDynamique type) const {
  const auto valeur = valeursDynamiques_.find(type);
  return valeur == valeursDynamiques_.end() ? ValeurDynamiqueRechAvancee() : valeur->second;
}

void TrieEtFusionne(Paires& paires) {
  std::stable_sort(paires.begin(), paires.end(), [](const Paire& a, const Paire& b) { return Cle(a) < Cle(b); });
  Paires distinctes;
  for (Paire& paire : paires) {
    // Equal keys are adjacent after the sort, so comparing with the last one kept is enough.
    if (!distinctes.empty() && Cle(distinctes.back()) == Cle(paire)) {
      Absorbe(distinctes.back(), paire);
    } else {
      distinctes.push_back(std::move(paire));
    }
  }
  paires = std::move(distinctes);
}

Paires ExecuteRequete(const CritereRechercheAvancee& requete, const OperateurRechercheAvancee& operateur,
                      const DelegueInterruptionRecherche& interruption) {
  using Sorte = CritereRechercheAvancee::Sorte;
  // The delegate may be empty. An interrupted branch returns no hits, just like one that found
  // none.
  if (interruption && interruption()) return {};
  Paires paires;
  if (requete.DonneSorte() == Sorte::Simple) {
    paires = operateur.EvalueCritereSimple(requete.DonneSimple());
    TrieEtFusionne(paires);
    return paires;
  }
  for (const CritereRechercheAvancee& terme : requete.DonneTermes()) {
    Paires suivantes = ExecuteRequete(terme, operateur, interruption);
    // The first term has nothing to meet yet; intersecting it with the empty list would leave
    // "and" without hits.
    if (requete.DonneSorte() == Sorte::Et && &terme != &requete.DonneTermes().front()) {
      paires = Intersection(paires, suivantes);
    } else {
      std::move(suivantes.begin(), suivantes.end(), std::back_inserter(paires));
    }
    TrieEtFusionne(paires);
  }
  return paires;
}

}  // namespace parlix::rdico
