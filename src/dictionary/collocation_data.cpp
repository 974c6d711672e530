/*
 * Answers how strongly two words go together, and whether a word lies in the lexical field of
 * another, straight from mapped files. The constructor maps the files, checks them and sets up
 * their indexes; a query then finds the records of one word by its number and bisects them in
 * place. DonneScore goes from the relation to a type, from the type to a file, and from there to
 * the records of the head. The free functions at the end share one object, built by the first call
 * that needs it.
 */
#include "dictionary/collocation_data.h"

#include <algorithm>

#include "dictionary/data/format.h"
#include "dictionary/data/indexed_file.h"
#include "platform/core/data_files.h"

namespace parlix {
namespace {

// Records are copied byte for byte from the file, so the layout in memory is the layout on disk: a
// field added, moved or widened here needs new files.
static_assert(sizeof(FicheCombi) == 20, "the record has no padding");

// The records of one word: a count, then values of a fixed size, which are searched in place.
template <class T>
class Tableau {
 public:
  // A word without records leaves `octets_` empty, so that its table has size 0 and callers need
  // no special case. The view owns nothing: the mapped file must outlive the table.
  Tableau(const IndexTrieSurDisque& index, std::uint32_t cle) {
    std::optional<FluxEntree> flux = index.Cherche(cle);
    if (flux) octets_ = flux->LisOctets(flux->LisCompte(sizeof(T)) * sizeof(T));
  }

  std::size_t Taille() const { return octets_.size() / sizeof(T); }
  T operator[](std::size_t i) const {
    T valeur;
    // A record may start at any address in the file, so it is copied out rather than read through
    // a cast pointer, which could be misaligned. `i` is not checked and must be below Taille().
    std::memcpy(&valeur, octets_.data() + i * sizeof(T), sizeof(T));
    return valeur;
  }
  std::vector<T> Tout() const {
    std::vector<T> valeurs(Taille());
    for (std::size_t i = 0; i < valeurs.size(); ++i) valeurs[i] = (*this)[i];
    return valeurs;
  }
  // The index of the first value that `estAvant` refuses.
  template <class Test>
  std::size_t Borne(Test estAvant) const {
    // Bisection, which needs `estAvant` to accept a run of values at the start and refuse all the
    // rest. In {2, 5, 9}, "below 6" accepts 5 (debut = 2), refuses 9 (fin = 2) and gives 2. When
    // every value is accepted the result is Taille(), which is not a valid index.
    std::size_t debut = 0;
    for (std::size_t fin = Taille(); debut < fin;) {
      const std::size_t milieu = debut + (fin - debut) / 2;
      if (estAvant((*this)[milieu])) {
        debut = milieu + 1;
      } else {
        fin = milieu;
      }
    }
    return debut;
  }

 private:
  std::string_view octets_;
};

// "boiling water" does not attest "boiled water".
bool ParticipeConvient(const FicheCombi& fiche, const CombiAnalyse& combi) {
  if (fiche.type != TypeRelationCombi::Epithete || combi.categorieDependant != Categorie::Verb) return true;
  // Without a requirement both participles pass. With one, any inflection other than the present
  // participle counts as the past one.
  return !combi.participePresent || *combi.participePresent == (fiche.flexionDependant == Flexion::ParticipePresent);
}

}  // namespace

TypeRelationCombi DonneTypeRelationCombi(Relation relation) {
  using enum TypeRelationCombi;
  // The parser does not refine advmod and conj by category. The subject of a passive is the object of its verb.
  static constexpr std::pair<Relation, TypeRelationCombi> kTypes[] = {
      {Relation::advmod, Adverbe},       {Relation::advmod_adj, Adverbe},    {Relation::advmod_verb, Adverbe},
      {Relation::amod, Epithete},        {Relation::conj, Conjoint},         {Relation::conj_noun, Conjoint},
      {Relation::conj_adj, Conjoint},    {Relation::conj_verb, Conjoint},    {Relation::conj_adv, Conjoint},
      {Relation::cop, Copule},           {Relation::dobj, ObjetDirect},      {Relation::nsubjpass, ObjetDirect},
      {Relation::infmod, Infinitif},     {Relation::iobj, ObjetIndirect},    {Relation::nn, NomAdjoint},
      {Relation::nsubj, Sujet},          {Relation::partmod, Participe},     {Relation::poss, Possesseur},
      {Relation::prep, Preposition},     {Relation::pobj, Preposition},      {Relation::prep_noun, Preposition},
      {Relation::prep_adj, Preposition}, {Relation::prep_verb, Preposition}, {Relation::xcomp, Complement}};
  for (const auto& [connue, type] : kTypes) {
    if (connue == relation) return type;
  }
  return Aucune;
}

// A type that has no file to itself is not found in kSeules, and the end of the array gives its
// number: Copule, ObjetIndirect and Possesseur go to file 7. The three that lead to a verb go to
// file 8. Aucune would also give 7, so a caller must rule it out first, as DonneScore does.
int DonneNoFichierCombis(TypeRelationCombi type) {
  using enum TypeRelationCombi;
  // The prepositions come first: their file also holds the words that link a pair.
  constexpr TypeRelationCombi kSeules[] = {Preposition, Epithete, NomAdjoint, ObjetDirect, Sujet, Adverbe, Conjoint};
  constexpr int kNbSeules = std::size(kSeules);
  // The two extra files are the shared ones; the one extra name is that of the lexical fields, at
  // index kNoFichierChampsLexicaux.
  static_assert(kNbSeules + 2 == kNbFichiersCombis && std::size(kNomsCombiAnglais) == kNbFichiersCombis + 1);
  const bool versUnVerbe = type == Infinitif || type == Complement || type == Participe;
  return versUnVerbe ? kNbSeules + 1 : static_cast<int>(std::ranges::find(kSeules, type) - kSeules);
}

DonneesCombis::DonneesCombis(const std::string& dossier) {
  const auto ouvre = [&](int no, std::string_view signature) {
    // The indexes keep streams into the mappings, and a deque does not move its elements when it
    // grows at the end.
    return ApresSignature(fichiers_.emplace_back(dossier + "/" + kNomsCombiAnglais[no]).Flux(), signature);
  };
  for (int no = 0; no < kNbFichiersCombis; ++no) {
    FluxEntree flux = ouvre(no, kSignatureCombis);
    flux.Exige(flux.Lis<std::uint8_t>() == no + 1, "it holds the pairs of another relation");
    if (no == 0) prepositions_ = LisListe(flux, [](FluxEntree& f) { return f.LisChaine(); });
    // Braces evaluate their elements from left to right, so the index by head is read first, as it
    // is stored. Arguments in parentheses would not guarantee that order.
    paires_[no] = {IndexTrieSurDisque(flux), IndexTrieSurDisque(flux)};
    flux.Exige(flux.EstALaFin(), "it goes on after its end");
  }
  FluxEntree flux = ouvre(kNoFichierChampsLexicaux, kSignatureChampsLexicaux);
  champs_ = IndexTrieSurDisque(flux);
  flux.Exige(flux.EstALaFin(), "it goes on after its end");
}

// The pointer to member chooses the direction, so that heads and dependents share this loop.
std::vector<FicheCombi> DonneesCombis::LisFiches(IndexTrieSurDisque Paires::*index, std::uint32_t noMot) const {
  std::vector<FicheCombi> fiches;
  for (const Paires& paires : paires_) {
    const Tableau<FicheCombi> tableau(paires.*index, noMot);
    for (std::size_t i = 0; i < tableau.Taille(); ++i) fiches.push_back(tableau[i]);
  }
  return fiches;
}

// Adds up the records of the pair that fit, since one pair may have several that differ in type,
// preposition or inflection. They lie side by side because the records of a head are sorted by
// dependent: Borne finds the first and the loop stops at the next dependent. The sum is 0 when
// nothing fits.
float DonneesCombis::DonneScore(const CombiAnalyse& combi) const {
  const TypeRelationCombi type = DonneTypeRelationCombi(combi.relation);
  if (type == TypeRelationCombi::Aucune) return 0;
  const Tableau<FicheCombi> fiches(paires_[DonneNoFichierCombis(type)].parTete, combi.noMotTete);
  float score = 0;
  for (std::size_t i =
           fiches.Borne([&](const FicheCombi& fiche) { return fiche.noMotDependant < combi.noMotDependant; });
       i < fiches.Taille() && fiches[i].noMotDependant == combi.noMotDependant; ++i) {
    const FicheCombi fiche = fiches[i];
    // For a conjunct the linking word is not compared, so records with "and" and with "or" both
    // count.
    const bool memeLien = type == TypeRelationCombi::Conjoint ||
                          Egal(DonnePreposition(fiche.noPreposition), combi.preposition, Malgray::Casse);
    // The type is tested again because the last two files mix several relations.
    if (fiche.type == type && memeLien && ParticipeConvient(fiche, combi)) score += fiche.score;
  }
  return score;
}

std::vector<std::uint32_t> DonneesCombis::DonneChampLexical(std::uint32_t noMot) const {
  return Tableau<std::uint32_t>(champs_, noMot).Tout();
}

bool DonneesCombis::EstDansChampLexical(std::uint32_t noMotChamp, std::uint32_t noMot) const {
  const Tableau<std::uint32_t> champ(champs_, noMotChamp);
  const std::size_t i = champ.Borne([&](std::uint32_t membre) { return membre < noMot; });
  // The size is tested first, since Borne gives Taille() when all the members are smaller. In {3,
  // 8, 12}, 9 leads to index 2, which holds 12, and the answer is no.
  return i < champ.Taille() && champ[i] == noMot;
}

const DonneesCombis& PreteDonneesCombis() {
  // The language makes this initialization run once, even if several threads arrive together. If
  // the constructor throws, the next call tries again.
  static const DonneesCombis donnees(DonneDossierDonnees());
  return donnees;
}

float DonneScoreCombi(const CombiAnalyse& combi) { return PreteDonneesCombis().DonneScore(combi); }

bool EstDansChampLexical(std::uint32_t noMotChamp, ClasseCombi classe, std::uint32_t noMot) {
  // The class is tested first, so a word of class Autre does not cause the files to be loaded.
  return classe != ClasseCombi::Autre && PreteDonneesCombis().EstDansChampLexical(noMotChamp, noMot);
}

}  // namespace parlix
