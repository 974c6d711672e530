/*
 * Builds the lists of collocations shown for a word, grouped by relation. The recorded pairs where
 * the word is head or dependent are merged, filtered and sorted by score, then each is placed in a
 * group according to the class of the other word. A pair that reads well becomes a small tree,
 * whose text is what gets shown, until its group is full. The object that does this is shared,
 * made on demand and released under one lock.
 */
#include "dictionary/pages/collocation_groups.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "dictionary/pages/collocation_tree.h"
#include "dictionary/queries/query_interface.h"

namespace parlix {
namespace {

using Type = TypeRelationCombi;

// A pair met once is as likely a slip of the parser as a collocation.
constexpr int kCompteMin = 2;

// Tried in turn while the class of the other word is still unknown. A class left out here could
// make a pair be skipped although its group still has room.
constexpr ClasseCombi kClassesCombi[] = {ClasseCombi::Nom,     ClasseCombi::Adjectif,  ClasseCombi::Verbe,
                                         ClasseCombi::Adverbe, ClasseCombi::NomPropre, ClasseCombi::Autre};

// An inflection that is not in the table, such as Base, gives no decoration.
Drapeaux<DecorationCombi> DecorationPour(Flexion flexion) {
  constexpr std::pair<Flexion, DecorationCombi> kDecorations[] = {
      {Flexion::Pluriel, DecorationCombi::Pluriel},
      {Flexion::Comparatif, DecorationCombi::Comparatif},
      {Flexion::Superlatif, DecorationCombi::Superlatif},
      {Flexion::ParticipePasse, DecorationCombi::ParticipePasse},
      {Flexion::Passe, DecorationCombi::Passe},
      {Flexion::ParticipePresent, DecorationCombi::ParticipePresent},
      {Flexion::TroisiemeSing, DecorationCombi::TroisiemeSing}};
  for (const auto& [connue, decoration] : kDecorations) {
    if (connue == flexion) return decoration;
  }
  return {};
}

DeterminantArbre DeterminantPour(DeterminantCombi determinant) {
  if (determinant == DeterminantCombi::A) return DeterminantArbre::A;
  if (determinant == DeterminantCombi::The) return DeterminantArbre::The;
  return determinant == DeterminantCombi::Possessif ? DeterminantArbre::Ones : DeterminantArbre::Aucun;
}

// For an adverb the phrasing recorded with the pair decides; direct objects, prepositional
// complements and conjuncts come after the head.
bool DependantPrecede(const FicheCombi& fiche) {
  const Type type = fiche.type;
  if (type == Type::Adverbe) return fiche.tournure != TournureCombi::AdverbeApres;
  return type == Type::Epithete || type == Type::Copule || type == Type::NomAdjoint || type == Type::Sujet ||
         type == Type::Possesseur;
}

// Without a word when the dictionary lacks one of the two.
ArbreCombiEN CreeArbre(const FicheCombi& fiche) {
  // The head is the root and the dependent its only child, whichever of the two the page is about.
  const InterfaceAnalexEN analex;
  ArbreCombiEN tete{analex.DonneMotResultatPourNoMot(fiche.noMotTete), DecorationPour(fiche.flexionTete)};
  ArbreCombiEN dependant{analex.DonneMotResultatPourNoMot(fiche.noMotDependant),
                         DecorationPour(fiche.flexionDependant)};
  if (!tete.mot || !dependant.mot) return {};
  dependant.branche = {fiche.type, DependantPrecede(fiche) ? -1 : 1};
  dependant.determinant = DeterminantPour(fiche.determinant);
  const Vue lien = PreteDonneesCombis().DonnePreposition(fiche.noPreposition);
  // The link word of a conjunct is stored where a preposition would be; whatever is not "or" is
  // shown as "and".
  if (fiche.type == Type::Conjoint) {
    dependant.decorations.Mets(lien == u"or" ? DecorationCombi::ApresOr : DecorationCombi::ApresAnd);
  } else if (fiche.type == Type::Preposition) {
    dependant.motIntroducteur = lien;
  }
  // "the decision stands"
  const bool sujetSingulier = fiche.type == Type::Sujet && fiche.flexionDependant == Flexion::Base &&
                              !dependant.mot->DonneForme()->AFlexion(Flexion::Pluriel);
  // A head that already has a decoration, such as a past tense, keeps it, and a subject whose own
  // form is plural adds none. The test reads `dependant`, so it must come before the move below.
  if (sujetSingulier && tete.decorations.EstVide() && tete.mot->EstVerbe())
    tete.decorations = DecorationCombi::TroisiemeSing;
  tete.filles.push_back(std::move(dependant));
  return tete;
}

// Leaves out what would not read as English: "let to go", "take at some", and slips of the parser such as "fall rain".
bool SeLitBien(const FicheCombi& fiche) {
  const FormeDico tete = DonneFormePourNoMot(fiche.noMotTete), dependant = DonneFormePourNoMot(fiche.noMotDependant);
  if (!tete || !dependant || fiche.tournure == TournureCombi::SansTo) return false;
  if (tete->DonneCategorie() == Categorie::PronIndef || dependant->DonneCategorie() == Categorie::PronIndef)
    return false;
  // Only a direct object is refused to an intransitive verb; as a subject, the same noun is fine:
  // "rain falls".
  return fiche.type != Type::ObjetDirect || !tete->APropriete(Propriete::Intrans);
}

// The strongest first.
std::vector<FicheCombi> DonneFichesAMontrer(std::uint32_t noMot) {
  std::vector<FicheCombi> fiches = PreteDonneesCombis().DonneCombisDeTete(noMot);
  for (const FicheCombi& fiche : PreteDonneesCombis().DonneCombisDeDependant(noMot)) fiches.push_back(fiche);
  // A word paired with itself would come from both lists, once as head and once as dependent.
  // Writing the score test as a negation also drops a NaN, which would break the ordering the sort
  // relies on.
  std::erase_if(fiches, [](const FicheCombi& fiche) {
    return fiche.compte < kCompteMin || !(fiche.score > 0) || fiche.noMotTete == fiche.noMotDependant;
  });
  std::ranges::stable_sort(fiches, std::greater(), &FicheCombi::score);
  return fiches;
}

// Holds no state: each call works out its groups afresh from the shared dictionary data.
class AssistantCombiEN final : public CtrlCombiPub {
 public:
  std::vector<GroupeCombi> DonneCombis(const MotResultatImpl& mot, std::size_t nbMaxParGroupe) const override {
    const MotResultatEN* anglais = EnAnglais(mot);
    if (!anglais || !mot.EstDuDicoPrincipal() || !anglais->ACategoriePourCombis()) return {};
    // Being sorted by key, the map also gives the groups their order on the page.
    std::map<GroupeRelationCombi, std::vector<CombiAffichee>> parGroupe;
    // The same pair can fall in different groups depending on which of its words is shown, so the
    // role of the word counts as well as both classes.
    const auto groupeDe = [&](const FicheCombi& fiche, bool estTete, ClasseCombi classeAutre) {
      return BrancheCombiEN{fiche.type}.DonneGroupe(anglais->DonneClasseCombi(), estTete, classeAutre,
                                                    fiche.flexionDependant == Flexion::ParticipePresent);
    };
    const auto estPlein = [&](GroupeRelationCombi groupe) {
      const auto trouve = parGroupe.find(groupe);
      return trouve != parGroupe.end() && trouve->second.size() >= nbMaxParGroupe;
    };
    for (const FicheCombi& fiche : DonneFichesAMontrer(mot.NoMot())) {
      // Pairs of a word with itself are already gone, so a word that is not the head is the
      // dependent.
      const bool estTete = fiche.noMotTete == mot.NoMot();
      // A common word has thousands of pairs: the other word is read only when some group can still take it.
      if (std::ranges::all_of(kClassesCombi,
                              [&](ClasseCombi classe) { return estPlein(groupeDe(fiche, estTete, classe)); }))
        continue;
      const FormeDico autre = DonneFormePourNoMot(estTete ? fiche.noMotDependant : fiche.noMotTete);
      if (!autre || autre->EstMotReserve()) continue;
      // This may create a group that stays empty if the pair is then refused; such groups are left
      // out at the end.
      std::vector<CombiAffichee>& combis =
          parGroupe[groupeDe(fiche, estTete, DonneClasseCombiPourCateg(autre->DonneCategorie()))];
      // Now that the class is known, the exact group is checked. Pairs come strongest first, so
      // with a limit of 10 a group keeps the ten best that pass, and refused ones use up no place.
      if (combis.size() >= nbMaxParGroupe || !SeLitBien(fiche)) continue;
      ParamTexteCombi param{&mot};
      ChaineN texte = CreeArbre(fiche).DonneTexte(param);
      // Must follow DonneTexte, which receives `param` and reports through it that a word is
      // missing.
      if (param.motManquant) continue;
      // The identifier is that of the other word of the pair, not of the one being shown.
      combis.push_back({std::move(texte), autre->DonneIdentificateurMot().FragmentEncoday(), fiche.score});
    }

    std::vector<GroupeCombi> groupes;
    for (auto& [groupe, combis] : parGroupe) {
      if (!combis.empty()) groupes.push_back({static_cast<int>(groupe), DonneLibelleGroupe(groupe), std::move(combis)});
    }
    // "Other" goes last.
    std::stable_partition(groupes.begin(), groupes.end(), [](const GroupeCombi& groupe) {
      // The partition is stable, so the other groups keep the order of the map.
      return groupe.no != static_cast<int>(GroupeRelationCombi::Autre);
    });
    return groupes;
  }
};

}  // namespace

namespace {

// Guards the making and the release of the object, not the calls made on it.
std::mutex gVerrouControleur;
std::unique_ptr<AssistantCombiEN> gControleur;

}  // namespace

// Made on first use, and again after an unloading.
CtrlCombiPub& DonneCtrlCombiPub() {
  // The lock ends with this function, but the reference returned stays valid only until
  // LibereCtrlCombiPub is called.
  const std::lock_guard verrou(gVerrouControleur);
  if (!gControleur) gControleur = std::make_unique<AssistantCombiEN>();
  return *gControleur;
}

// Callers must be done with any reference they hold. Does nothing when no object has been made.
void LibereCtrlCombiPub() {
  const std::lock_guard verrou(gVerrouControleur);
  gControleur.reset();
}

}  // namespace parlix
