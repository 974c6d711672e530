/*
 * Writes, checks and queries logistic models that are searched as hash tables straight from a
 * mapped file. EcrisModeleGenEval lays down a header and four runs: slots, feature records, value
 * texts and weights; the ModeleGenEval constructor checks them and keeps views of them. A query
 * probes the slots with the hash that HacheTrait gave each feature, adds up the weights of the
 * features found, and turns the sums into probabilities, which a Verdict then compares.
 * PreteClassifieur lends models out of a cache under one mutex until DechargeClassifieurs empties
 * it.
 */
#include "generators/statistics/classifier.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>

#include "platform/core/data_files.h"
#include "platform/core/skipped_data.h"
#include "platform/tools/concurrency.h"
#include "platform/tools/exceptions.h"
#include "platform/tools/system.h"

namespace parlix {
namespace {

// In LIBLINEAR's numbering. Only its logistic regressions give probabilities.
enum Solveur : std::int32_t { L2R_LR = 0, L1R_LR = 6, L2R_LR_DUAL = 7 };

// Written first and required first on reading, so a change of layout needs a new text here for old
// files to be refused.
constexpr std::string_view kSignature = "CLASSIFIER 2";

struct ModeleOuvert {
  ModeleOuvert(std::string_view nom, int nombreGabarits)
      : fichier(CheminDonnees(nom)), modele(fichier.Flux(), nom, nombreGabarits) {}

  // Declared before the model because members are built in this order and the model reads from the
  // mapping; it is also destroyed last, after the views into it.
  FichierMMap fichier;
  ModeleGenEval modele;
};

// The bits of a hash above those that choose a slot in any table that the file can hold.
std::uint32_t Empreinte(std::uint64_t hache) { return static_cast<std::uint32_t>(hache >> 32); }

// Copies the record out, since nothing aligns the runs within the file. The index counts records,
// not bytes, and is not checked here: the constructor of the model has to have proved it in range.
template <class T>
T LisA(std::string_view octets, std::size_t indice) {
  T valeur;
  std::memcpy(&valeur, octets.data() + indice * sizeof(T), sizeof(T));
  return valeur;
}

DMutex gVerrou;
// A null pointer is kept for a file that failed to open, so that it is not tried again at every
// request. Guarded by gVerrou.
std::map<std::string, ClassifieurGenEval, std::less<>> gModeles;

}  // namespace

// The model is taken by value because it is sorted here. The order compares the template, then the
// value, so two copies of a feature become neighbours and comparing each with the one before finds
// them.
void EcrisModeleGenEval(FluxSortie& flux, std::string_view nomFichier, DescriptionModele modele) {
  std::sort(modele.traits.begin(), modele.traits.end());
  flux.EcrisOctets(kSignature);
  flux.EcrisChaine(DepuisUtf8(nomFichier));
  TableHache<int> classes;
  for (const auto& [mot, etiquette] : modele.classes) classes.Insere(mot, etiquette);
  classes.Ecris(flux);
  flux.Ecris(L1R_LR);
  flux.Ecris(static_cast<std::int32_t>(modele.classes.size()));
  flux.Ecris(static_cast<std::int32_t>(modele.traits.size()));
  flux.Ecris(-1.0f);  // no bias
  flux.EcrisElias(modele.classes.size());
  for (const auto& classe : modele.classes) flux.Ecris<std::int32_t>(classe.second);
  flux.EcrisElias(modele.nombreGabarits);

  std::vector<ModeleGenEval::TraitHache> traits;
  std::u16string valeurs;
  std::vector<ModeleGenEval::PoidsDeClasse> poids;
  for (std::size_t i = 0; i < modele.traits.size(); ++i) {
    const DescriptionModele::Trait& trait = modele.traits[i];
    if (i > 0 && trait.gabarit == modele.traits[i - 1].gabarit && trait.valeur == modele.traits[i - 1].valeur) {
      throw exceptions::ExceptionFmt("a model has a feature twice");
    }
    // The limit on the length also lets it fit the 16 bits of the record.
    if (trait.gabarit < 0 || trait.gabarit >= modele.nombreGabarits ||
        trait.valeur.Longueur() > ModeleGenEval::kLongueurMaxValeur) {
      throw exceptions::ExceptionFmt("a feature of a model has no template or too long a value");
    }
    const std::size_t debutPoids = poids.size();
    // Zero weights are left out, and each kept weight names its class: {0, 0.5, 0} becomes the
    // single pair (1, 0.5).
    for (std::uint32_t classe = 0; classe < trait.poids.size(); ++classe) {
      if (trait.poids[classe] != 0) poids.push_back({classe, trait.poids[classe]});
    }
    traits.push_back({static_cast<std::uint32_t>(valeurs.size()), static_cast<std::uint16_t>(trait.valeur.size()),
                      static_cast<std::uint16_t>(trait.gabarit), static_cast<std::uint32_t>(debutPoids),
                      static_cast<std::uint32_t>(poids.size() - debutPoids)});
    valeurs += trait.valeur;
  }
  // At most half full, so that a probe rarely goes further than its slot.
  std::size_t nombreCases = 2;
  while (nombreCases < 2 * traits.size()) nombreCases *= 2;
  // Three features give 8 slots, as 2 and 4 are below 6; no features still give 2. At least half
  // the slots thus stay empty, which both the probing below and the reader rely on to stop.
  std::vector<ModeleGenEval::Case> cases(nombreCases, {0, 0});
  for (std::size_t i = 0; i < traits.size(); ++i) {
    const std::uint64_t hache = HacheTrait(modele.traits[i].gabarit, modele.traits[i].valeur);
    // The low bits choose the slot; a taken one sends the feature to the next, wrapping round at
    // the end. Cherche must walk in the same way.
    std::size_t place = hache & (nombreCases - 1);
    while (cases[place].numero != 0) place = (place + 1) & (nombreCases - 1);
    // Numbers start from 1 because 0 marks an empty slot; feature number n is record n - 1.
    cases[place] = {static_cast<std::uint32_t>(i + 1), Empreinte(hache)};
  }
  // The count goes before the elements, as lisListe expects, and the four runs must be read in the
  // order in which they are written.
  const auto ecris = [&](const auto& liste) {
    flux.EcrisElias(liste.size());
    for (const auto& element : liste) flux.Ecris(element);
  };
  ecris(cases);
  ecris(traits);
  ecris(valeurs);
  ecris(poids);
}

ModeleGenEval::ModeleGenEval(FluxEntree flux, std::string_view nomFichier, int nombreGabarits) {
  constexpr float kPoidsMax = 1000;
  flux.LisSignature(kSignature);
  flux.Exige(flux.LisChaine() == DepuisUtf8(nomFichier), "it is the model of another classifier");
  classes_.Lis(flux);
  const auto solveur = flux.Lis<std::int32_t>();
  flux.Exige(solveur == L2R_LR || solveur == L1R_LR || solveur == L2R_LR_DUAL, "it is no logistic model");
  const auto nombreClasses = flux.Lis<std::uint32_t>();
  flux.LisOctets(sizeof(std::int32_t) + sizeof(float));  // the number of features and the bias
  etiquettes_.resize(flux.LisCompte(sizeof(std::int32_t)));
  // The count is written signed and read unsigned, so a negative one turns into a huge one and is
  // refused as well.
  flux.Exige(nombreClasses >= 2 && nombreClasses == etiquettes_.size(), "its classes and its labels differ in number");
  // Decision values and probabilities live in arrays of this fixed size, which are indexed without
  // a check.
  flux.Exige(nombreClasses <= ProbabilitesParClasse::kNombreMax, "it has too many classes");
  for (int& etiquette : etiquettes_) etiquette = flux.Lis<std::int32_t>();
  const auto gabarits = flux.LisElias<std::uint32_t>();
  // More templates than the caller uses are accepted; with fewer, some of its features could never
  // have been trained.
  flux.Exige(gabarits >= static_cast<std::uint32_t>(nombreGabarits), "it lacks feature templates");

  const auto lisListe = [&](std::size_t taille) {
    const std::size_t nombre = flux.LisCompte(taille);
    return std::pair(nombre, flux.LisOctets(nombre * taille));
  };
  const auto [nombreCases, cases] = lisListe(sizeof(Case));
  const auto [nombreTraits, traits] = lisListe(sizeof(TraitHache));
  const auto [nombreUnites, valeurs] = lisListe(sizeof(char16_t));
  const auto [nombrePoids, poids] = lisListe(sizeof(PoidsDeClasse));
  flux.Exige(flux.EstALaFin(), "it goes on after its end");
  cases_ = cases;
  traits_ = traits;
  valeurs_ = valeurs;
  poids_ = poids;

  // An empty slot ends every probe.
  std::size_t nombreVides = 0;
  for (std::size_t i = 0; i < nombreCases; ++i) {
    // A number up to nombreTraits makes numero - 1 a valid record, so Cherche can read it
    // unchecked.
    const auto numero = LisA<Case>(cases_, i).numero;
    flux.Exige(numero <= nombreTraits, "a slot names no feature");
    nombreVides += numero == 0;
  }
  // The empty slot lets a search for an unknown feature end, and the power of two makes Masque() a
  // mask of ones. A table without slots fails both tests.
  flux.Exige(nombreVides > 0 && std::has_single_bit(nombreCases), "its table of features is not hashed");
  for (std::size_t i = 0; i < nombreTraits; ++i) {
    const auto trait = LisA<TraitHache>(traits_, i);
    // The sums are made in size_t, so that two large 32-bit fields do not wrap round to a small
    // end.
    flux.Exige(trait.gabarit < gabarits && std::size_t{trait.debutValeur} + trait.longueurValeur <= nombreUnites &&
                   std::size_t{trait.debutPoids} + trait.nombrePoids <= nombrePoids,
               "a feature lies outside the model");
  }
  for (std::size_t i = 0; i < nombrePoids; ++i) {
    const auto [classe, valeur] = LisA<PoidsDeClasse>(poids_, i);
    // With two classes there is one decision, so only class 0 may have weights. A NaN fails the
    // comparison and is refused too.
    flux.Exige(classe < NombreDeDecisions() && std::abs(valeur) <= kPoidsMax, "a weight is impossible");
  }
}

// Goes from slot to slot until an empty one. Equal high bits are only a hint, since two features
// can share them, so the template, the length and the text are compared before a record is
// returned.
std::optional<ModeleGenEval::TraitHache> ModeleGenEval::Cherche(const JeuDeTraits::Trait& cherche) const {
  const std::size_t masque = Masque();
  for (std::size_t place = cherche.hache & masque;; place = (place + 1) & masque) {
    const auto [numero, empreinte] = LisA<Case>(cases_, place);
    if (numero == 0) return std::nullopt;
    if (empreinte != Empreinte(cherche.hache)) continue;
    const auto trait = LisA<TraitHache>(traits_, numero - 1);
    if (trait.gabarit == cherche.gabarit && trait.longueurValeur == cherche.valeur.size() &&
        std::memcmp(valeurs_.data() + std::size_t{trait.debutValeur} * sizeof(char16_t), cherche.valeur.data(),
                    cherche.valeur.size() * sizeof(char16_t)) == 0) {
      return trait;
    }
  }
}

// Judges by the hash alone and reads no record, so the number may be that of another feature with
// the same high bits.
std::uint32_t ModeleGenEval::NumeroProbable(std::uint64_t hache) const {
  const std::size_t masque = Masque();
  for (std::size_t place = hache & masque;; place = (place + 1) & masque) {
    const auto [numero, empreinte] = LisA<Case>(cases_, place);
    if (numero == 0 || empreinte == Empreinte(hache)) return numero;
  }
}

std::optional<int> ModeleGenEval::DonneClasse(Vue mot) const {
  const int* etiquette = classes_.Trouve(mot);
  return etiquette ? std::optional(*etiquette) : std::nullopt;
}

ModeleGenEval::ValeursDecision ModeleGenEval::DonneValeursDecision(const JeuDeTraits& traits) const {
  const std::span<const JeuDeTraits::Trait> liste = traits.DonneTraits();
  // The slots of all the features are asked for before the first is read, so that the misses of the caches overlap
  // instead of following one another.
  for (const JeuDeTraits::Trait& trait : liste)
    __builtin_prefetch(cases_.data() + (trait.hache & Masque()) * sizeof(Case));
  // Starts from zero, so an unknown feature changes nothing; one that is twice in the set counts
  // twice.
  ValeursDecision valeurs{};
  for (const JeuDeTraits::Trait& cherche : liste) {
    const std::optional<TraitHache> trait = Cherche(cherche);
    if (!trait) continue;
    for (std::uint32_t i = trait->debutPoids; i < trait->debutPoids + trait->nombrePoids; ++i) {
      const auto [classe, poids] = LisA<PoidsDeClasse>(poids_, i);
      valeurs[classe] += poids;
    }
  }
  return valeurs;
}

ProbabilitesParClasse ModeleGenEval::DonneProbabilitesParClasse(const JeuDeTraits& traits) const {
  constexpr float kDecisionMax = 30;  // keeps the sum of the probabilities above zero
  ValeursDecision valeurs = DonneValeursDecision(traits);
  std::size_t nombre = NombreDeDecisions();
  // Each decision goes through the logistic function on its own. The cap stops the exponential at
  // e^30, so even a hugely negative decision leaves a small positive share.
  for (std::size_t i = 0; i < nombre; ++i) valeurs[i] = 1 / (1 + std::exp(std::min(-valeurs[i], kDecisionMax)));
  // The only decision of a two-class model speaks for the first label: 0.8 there gives 0.2 to the
  // second. With three classes and no known feature, each gets 0.5, the sum is 1.5 and each ends
  // at 1/3.
  if (nombre == 1) valeurs[nombre++] = 1 - valeurs[0];
  const float somme = std::accumulate(valeurs.begin(), valeurs.begin() + nombre, 0.0f);
  ProbabilitesParClasse classes;
  for (std::size_t i = 0; i < nombre; ++i) classes.Ajoute({etiquettes_[i], valeurs[i] / somme});
  return classes;
}

// An unknown word gives an empty optional, which equals no label, so the loop finds nothing.
float Verdict::DonneProbabiliteClasse(Vue mot) const {
  const std::optional<int> etiquette = modele_.DonneClasse(mot);
  for (const ClasseProbabilite& classe : classes_) {
    if (classe.etiquette == etiquette) return classe.probabilite;
  }
  return 0;
}

// Of equal probabilities the first in label order wins. There is always one to return, as a model
// has at least two classes; the reference lives no longer than the verdict.
const ClasseProbabilite& Verdict::DonneMeilleureClasse() const {
  return *std::ranges::max_element(classes_, {}, &ClasseProbabilite::probabilite);
}

// 0 for the likeliest word itself; with 0.7 for the best and 0.2 for the word it is 0.5. A word
// that is no outcome gets the whole probability of the best.
float Verdict::Ecart(Vue mot) const { return DonneMeilleureClasse().probabilite - DonneProbabiliteClasse(mot); }

ClassifieurGenEval PreteClassifieur(std::string_view fichier, int nombreGabarits) {
  const StVerrouilleDMutex garde(gVerrou);
  // The entry goes in empty before the file is opened, so a failure leaves its null pointer for
  // later calls. A call that finds an entry does not look at nombreGabarits.
  const auto [entree, nouvelle] = gModeles.try_emplace(std::string(fichier));
  if (!nouvelle) return entree->second;
  try {
    const auto ouvert = std::make_shared<ModeleOuvert>(fichier, nombreGabarits);
    // The pointer shows the model but shares ownership of the whole ModeleOuvert, so the mapping
    // stays as long as a borrower holds the model.
    entree->second = ClassifieurGenEval(ouvert, &ouvert->modele);
  } catch (const exceptions::ExceptionFmt& erreur) {
    NoteModeleEcartay(erreur.what());
  }
  return entree->second;
}

// Models already lent live on with their holders; the next request for a file opens it again.
void DechargeClassifieurs() {
  const StVerrouilleDMutex garde(gVerrou);
  gModeles.clear();
}

}  // namespace parlix
