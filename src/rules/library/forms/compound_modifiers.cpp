#include "rules/library/forms/compound_modifiers.h"

#include <unordered_map>

#include "analysis/analyser.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

constexpr unsigned kOrdreModele = 5;
constexpr std::size_t kTexteMemorisesAuPlus = 4096;

// The three texts of one question recur over the readings of a sentence: each is scored once. The scores depend on
// the model and on the case normalisation only.
double ScoreMemorise(AnalyseurEN& analyseur, Vue texte, bool normaliseCasse) {
  struct Memoire {
    const AnalyseurEN* analyseur = nullptr;
    std::unordered_map<ChaineN, double, FonctionDeHache, std::equal_to<>> scores[2];
  };
  thread_local Memoire memoire;
  if (memoire.analyseur != &analyseur || memoire.scores[0].size() + memoire.scores[1].size() > kTexteMemorisesAuPlus) {
    memoire.analyseur = &analyseur;
    for (auto& scores : memoire.scores) scores.clear();
  }
  auto& scores = memoire.scores[normaliseCasse ? 1 : 0];
  if (const auto trouve = scores.find(texte); trouve != scores.end()) return trouve->second;
  const double score = analyseur.DonneLogProbTexte(texte, normaliseCasse, kOrdreModele, false);
  scores.emplace(texte, score);
  return score;
}

}  // namespace

bool ModeleDeLangueDemandeTDU(const NoeudEN* a) {
  const NoeudEN* b = Suivant(a);
  const NoeudEN* c = Suivant(b);
  if (!c) return false;
  const Hypothese* lecture = a->DonneHypothese();
  AnalyseurEN* analyseur = lecture->DonneAnalyseur();
  if (!analyseur) return false;
  const bool majuscules = lecture->EstEnMajuscules();
  const double premiers = ScoreMemorise(*analyseur, lecture->DonneTexteEntre(a, b), majuscules);
  return premiers > ScoreMemorise(*analyseur, lecture->DonneTexteEntre(b, c), majuscules) &&
         premiers > ScoreMemorise(*analyseur, Joins({a->DonneMot(), u" ", c->DonneMot()}), majuscules);
}

bool PouvantEtreComposeAvecMotSuivant(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return false;
  // Two words alone are a title or a label: "Well Known".
  if (!Precedent(n) && !Suivant(suivant) && ((Adj(n) && Nom(suivant)) || (Adv(n) && Est(suivant, Tag::VBN))))
    return false;
  return EstMotDansDicoCasseExacte(Joins(
      {Est(n, ClasseCasse::InitialePhrase) ? EnMinuscules(n->DonneMot()) : n->DonneMot(), u"-", suivant->DonneMot()}));
}

bool ComposayAdjectifAvecMotSuivant(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!PouvantEtreComposeAvecMotSuivant(n)) return false;
  const ChaineN mot = Est(n, ClasseCasse::InitialePhrase) ? EnMinuscules(n->DonneMot()) : ChaineN(n->DonneMot());
  const FormeDico compose =
      ChercheFormeDicoSelonCategorie(Joins({mot, u"-", suivant->DonneMot()}), Categorie::Adj, false);
  // "Ice cream" is written open as often as not, and the dictionary says so.
  return compose &&
         !EstMotDansDico(Joins({mot, u" ", suivant->DonneMot()}), Categorie::Nulle, Flexion::Indefinie, true);
}

bool LocutionAvecLeSuivant(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return false;
  const ChaineN mot = EnMinuscules(n->DonneMot());
  return EstMotDansDico(Joins({mot, u" ", suivant->DonneMot()}), Categorie::Nulle, Flexion::Indefinie, true) ||
         EstMotDansDico(Joins({mot, suivant->DonneMot()}));
}

bool NomAvecTraitUnionALaPlaceDeVerbeADisjoindre(const NoeudEN* n) {
  if (!Nom(n)) return false;
  const Vue mot = n->DonneMot();
  const int trait = Position(mot, u"-");
  return trait > 0 && EstMotDansDico(SousVue(mot, 0, trait), Categorie::Verb, Flexion::Indefinie) &&
         EstMotDansDico(SousVue(mot, trait + 1), Categorie::Adv, Flexion::Indefinie);
}

void EnregistreModificateursComposes(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, ModeleDeLangueDemandeTDU, PouvantEtreComposeAvecMotSuivant, LocutionAvecLeSuivant,
             ComposayAdjectifAvecMotSuivant, NomAvecTraitUnionALaPlaceDeVerbeADisjoindre);
}

}  // namespace parlix
