// Matches the pattern of a rule against the nodes of a reading.
#include <algorithm>

#include "rules/engine/rule.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Accents count, so that a rule can tell "resume" from "résumé"; the shape of an apostrophe does not.
bool EstMemeMot(Vue a, Vue b, bool exact) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [exact](char16_t x, char16_t y) {
    return UniCarEgalOption(x, y, exact ? Malgray::Rien : Malgray::Casse) ||
           (UniCaractere::EstApostrophe(x) && UniCaractere::EstApostrophe(y));
  });
}

bool EstParmi(Vue mot, const std::vector<ChaineN>& mots, bool exact = false) {
  return std::any_of(mots.begin(), mots.end(), [&](Vue autre) { return EstMemeMot(mot, autre, exact); });
}

// How many whole nodes spell `mot` from `noeud` on, in that direction; 0 when they do not.
int CompteNoeudsDuMot(const MotRegle& mot, const NoeudEN* noeud, int direction) {
  const int longueur = mot.texte.Longueur();
  if (longueur < noeud->DonneLongueur()) return 0;
  const int debut = direction > 0 ? noeud->DonneDebut() : noeud->DonneFin() - longueur;
  if (debut < 0 || !EstMemeMot(SousVue(noeud->DonneHypothese()->DonneTexte(), debut, longueur), mot.texte, mot.exact)) {
    return 0;
  }
  for (int nombre = 1; noeud; ++nombre, noeud = direction > 0 ? noeud->Suivant() : noeud->Precedent()) {
    const int couvert = direction > 0 ? noeud->DonneFin() - debut : debut + longueur - noeud->DonneDebut();
    if (couvert >= longueur) return couvert == longueur ? nombre : 0;
  }
  return 0;
}

// A depth-first search over one side of the pattern. The first way to match wins; repetitions are greedy.
class Apparieur {
 public:
  Apparieur(const RegleCorrection& regle, Appariement& appariement, int direction)
      : elements_(regle.elements), appariement_(appariement), direction_(direction) {}

  bool Avance(int indice, int noElement, int repetitions = 0) {
    if (noElement < 0 || noElement >= static_cast<int>(elements_.size())) {
      if (direction_ > 0) appariement_.fin = indice;
      if (direction_ < 0) appariement_.debut = indice + 1;
      return true;
    }
    if (--pasRestants_ < 0) return false;
    const ElementRegle& element = elements_[noElement];
    const bool existe = indice >= 0 && indice < static_cast<int>(appariement_.noeuds.size());
    appariement_.compteurs.tests += existe;
    if (const int nombre = existe ? element.Accepte(appariement_.noeuds[indice], direction_) : 0) {
      for (int i = 0; i < nombre; ++i) appariement_.elements[indice + i * direction_] = noElement;
      const int suite = indice + nombre * direction_;
      if (repetitions + 1 < element.repetitionMax && Avance(suite, noElement, repetitions + 1)) return true;
      if (Avance(suite, noElement + direction_)) return true;
    }
    return element.facultatif && repetitions == 0 && Avance(indice, noElement + direction_);
  }

 private:
  const std::vector<ElementRegle>& elements_;
  Appariement& appariement_;
  int direction_;
  int pasRestants_ = 5000;  // several repeated elements in a row could backtrack for ever on a long list
};

}  // namespace

bool TestNoeud::Accepte(const NoeudEN* noeud) const {
  if (!noeud) return false;
  const auto passe = [noeud](const TestNoeud& operande) { return operande.Accepte(noeud); };
  const auto operande = [this](const NoeudEN* autre) { return operandes.front().Accepte(autre); };
  const auto unMot = [this](auto test) { return std::any_of(mots.begin(), mots.end(), test); };
  const Vue mot = noeud->DonneMot();
  switch (sorte) {
    case Sorte::Tous:
      return std::all_of(operandes.begin(), operandes.end(), passe);
    case Sorte::LUn:
      return std::any_of(operandes.begin(), operandes.end(), passe);
    case Sorte::Non:
      return !operande(noeud);
    case Sorte::Precedent:
      return operande(noeud->Precedent());
    case Sorte::Suivant:
      return operande(noeud->Suivant());
    case Sorte::Avant:
      return noeud->ChercheNoeud(kSansLimite, operande, SensRecherche::Gauche);
    case Sorte::Apres:
      return noeud->ChercheNoeud(kSansLimite, operande, SensRecherche::Droite);
    case Sorte::Mere:
      return operande(noeud->DonneMere());
    case Sorte::Fille:
      return noeud->ChercheFille(operande);
    case Sorte::Sujet:
      return operande(noeud->TrouveSujet());
    case Sorte::Determinant:
      return operande(noeud->TrouveDeterminant());
    case Sorte::Mot:
      return EstParmi(mot, mots);
    case Sorte::MotExact:
      return EstParmi(mot, mots, true);
    case Sorte::Lemme:
      return EstParmi(noeud->DonneLemme(), mots);
    case Sorte::Debut:
      return unMot([mot](Vue debut) { return CommencePar(mot, debut, Malgray::CasseEtVariante); });
    case Sorte::Fin:
      return unMot([mot](Vue fin) { return TerminePar(mot, fin, Malgray::CasseEtVariante); });
    case Sorte::Tag:
      return Est(noeud, static_cast<Tag>(valeur));
    case Sorte::Chunk:
      return Est(noeud, static_cast<Chunk>(valeur));
    case Sorte::Relation:
      return Est(noeud, static_cast<Relation>(valeur));
    case Sorte::Categorie:
      return Est(noeud, static_cast<Categorie>(valeur));
    case Sorte::CategoriePossible:
      return noeud->PeutEtreCateg(static_cast<Categorie>(valeur));
    case Sorte::Flexion:
      return Est(noeud, static_cast<Flexion>(valeur));
    case Sorte::FlexionPossible:
      return noeud->PeutEtreFlexion(static_cast<Flexion>(valeur));
    case Sorte::Propriete:
      return Est(noeud, static_cast<Propriete>(valeur));
    case Sorte::ProprietePossible:
      return noeud->PeutAvoirPropriete(static_cast<Propriete>(valeur));
    case Sorte::Casse:
      return Est(noeud, static_cast<ClasseCasse>(valeur));
    case Sorte::Collay:
      return noeud->EstCollayAuPrecedent();
    case Sorte::Connu:
      return noeud->ALectureCompatibleAvecCasse();
    case Sorte::Corrigeay:
      return noeud->EstCorrige();
    case Sorte::Condition:
      return rappel.condition(noeud);
  }
  return false;
}

const std::vector<ChaineN>* TestNoeud::DonneLemmesExiges() const {
  if (sorte == Sorte::Lemme) return &mots;
  if (sorte != Sorte::Tous) return nullptr;
  for (const TestNoeud& operande : operandes) {
    if (const std::vector<ChaineN>* lemmes = operande.DonneLemmesExiges()) return lemmes;
  }
  return nullptr;
}

CompteursAppariement& DonneCompteursAppariement() {
  thread_local CompteursAppariement compteurs;
  return compteurs;
}

int ElementRegle::Accepte(const NoeudEN* noeud, int direction) const {
  int nombre = mots.empty() ? 1 : 0;
  for (const MotRegle& mot : mots) nombre = std::max(nombre, CompteNoeudsDuMot(mot, noeud, direction));
  return nombre > 0 && test.Accepte(direction > 0 ? noeud : Precedent(noeud, nombre - 1)) ? nombre : 0;
}

bool RegleCorrection::Apparie(int indice, Appariement& appariement) const {
  return Apparieur(*this, appariement, +1).Avance(indice, noElementAncre) &&
         Apparieur(*this, appariement, -1).Avance(indice - 1, noElementAncre - 1) &&
         appariement.debut < appariement.fin;
}

}  // namespace parlix
