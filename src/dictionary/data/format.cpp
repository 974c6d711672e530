/*
 * Codes and decodes the small pieces of dictionary records: lists of numbers and marks, property
 * values, texts shortened against a model, and ranks squeezed into a byte. Readers and writers go
 * in pairs that must agree on the order and width of what they store, so a change to one needs the
 * same change to the other and new files. Property values are recursive: LisValeur reads a kind
 * and hands a list to LisEntrees, which calls it back for the value of each entry, one level
 * deeper.
 */
#include "dictionary/data/format.h"

#include <algorithm>
#include <cmath>

namespace parlix {
namespace {

// These numbers are stored in the files: a new kind needs a new number, and the existing ones must
// stay.
enum class SorteStockee : std::uint8_t { Entier = 1, Texte = 2, Liste = 3, EntierEtTexte = 4 };

// Bounds the recursion, so that a damaged file cannot exhaust the stack. Depths 0 to 7 pass: a
// list may hold lists down to eight levels, counting itself.
constexpr int kImbricationMax = 8;
constexpr double kNosRangParDoublement = 12;

ValeurPropriete LisValeur(FluxEntree& flux, int imbrication);

ListeProprietes LisEntrees(FluxEntree& flux, int imbrication) {
  flux.Exige(imbrication < kImbricationMax, "properties are nested too deeply");
  const std::size_t nombre = flux.LisCompte(3);
  // Tested before the list is allocated, so that an absurd count costs no memory.
  flux.Exige(nombre <= ValeurPropriete::kNbMaxElements, "a list of properties is too long");
  ListeProprietes liste(nombre);
  for (EntreePropriete& entree : liste) {
    entree.cle = static_cast<Propriete>(flux.LisElias<std::uint32_t>());
    entree.valeur = LisValeur(flux, imbrication + 1);
  }
  return liste;
}

ValeurPropriete LisValeur(FluxEntree& flux, int imbrication) {
  switch (flux.Lis<SorteStockee>()) {
    case SorteStockee::Entier:
      return ValeurPropriete::DeEntier(flux.LisElias<std::uint32_t>());
    case SorteStockee::Texte:
      return ValeurPropriete::DeTexte(flux.LisChaine());
    case SorteStockee::EntierEtTexte: {
      // Read in a statement of its own because the order in which arguments are evaluated is not
      // fixed, and the number is stored before the text.
      const auto noMot = flux.LisElias<std::uint32_t>();
      return ValeurPropriete::DeMot(noMot, flux.LisChaine());
    }
    case SorteStockee::Liste:
      return ValeurPropriete::DeListe(LisEntrees(flux, imbrication));
  }
  // The switch has no default, so a byte that is none of the known kinds ends up here.
  flux.Refuse("a property has a value of an unknown kind");
}

}  // namespace

FluxEntree ApresSignature(FluxEntree flux, std::string_view signature) {
  flux.LisSignature(signature);
  return flux;
}

std::vector<std::uint32_t> LisListeNos(FluxEntree& flux) {
  std::vector<std::uint32_t> nos(flux.LisCompte());
  for (std::uint32_t& no : nos) no = flux.LisElias<std::uint32_t>();
  return nos;
}

void EcrisListeNos(FluxSortie& flux, const std::vector<std::uint32_t>& nos) {
  flux.EcrisElias(nos.size());
  for (std::uint32_t no : nos) flux.EcrisElias(no);
}

std::vector<Marque> LisListeMarques(FluxEntree& flux) {
  std::vector<Marque> marques(flux.LisCompte());
  for (Marque& marque : marques) marque = static_cast<Marque>(flux.LisElias<std::uint16_t>());
  return marques;
}

void EcrisListeMarques(FluxSortie& flux, const std::vector<Marque>& marques) {
  flux.EcrisElias(marques.size());
  for (Marque marque : marques) flux.EcrisElias(static_cast<std::uint16_t>(marque));
}

ValeurPropriete LisValeurPropriete(FluxEntree& flux) { return LisValeur(flux, 0); }

// Takes the kind byte itself, then reads what EcrisValeurPropriete writes for a list; this is why
// it has no writer of its own.
ListeProprietes LisListeProprietes(FluxEntree& flux) {
  flux.Exige(flux.Lis<SorteStockee>() == SorteStockee::Liste, "the properties of a word are not a list");
  return LisEntrees(flux, 0);
}

void EcrisValeurPropriete(FluxSortie& flux, const ValeurPropriete& valeur) {
  switch (valeur.DonneSorte()) {
    case ValeurPropriete::Sorte::Entier:
      flux.Ecris(SorteStockee::Entier);
      flux.EcrisElias(valeur.DonneEntier());
      break;
    case ValeurPropriete::Sorte::Texte:
      flux.Ecris(SorteStockee::Texte);
      flux.EcrisChaine(valeur.DonneTexte());
      break;
    case ValeurPropriete::Sorte::EntierEtTexte:
      flux.Ecris(SorteStockee::EntierEtTexte);
      flux.EcrisElias(valeur.DonneEntier());
      flux.EcrisChaine(valeur.DonneTexte());
      break;
    case ValeurPropriete::Sorte::Liste:
      flux.Ecris(SorteStockee::Liste);
      flux.EcrisElias(valeur.DonneListe().size());
      for (const EntreePropriete& entree : valeur.DonneListe()) {
        flux.EcrisElias(static_cast<std::uint32_t>(entree.cle));
        EcrisValeurPropriete(flux, entree.valeur);
      }
      break;
  }
}

ChaineN LisChaineSelon(FluxEntree& flux, Vue modele) {
  const std::uint64_t commun = flux.LisElias();
  // `modele` must be the text that the writer used. A shared length beyond its end shows that it
  // is not, or that the data is damaged.
  flux.Exige(commun <= modele.size(), "a spelling is incoherent");
  return Joins({modele.substr(0, commun), flux.LisChaine()});
}

void EcrisChaineSelon(FluxSortie& flux, Vue texte, Vue modele) {
  // This form of std::mismatch stops at the end of the shorter text. "walking" after "walked"
  // gives 4 and "ing"; "walk" after "walked" gives 4 and an empty rest.
  const auto commun = std::mismatch(texte.begin(), texte.end(), modele.begin(), modele.end()).first - texte.begin();
  flux.EcrisElias(commun);
  flux.EcrisChaine(texte.substr(commun));
}

std::uint8_t RangANoRang(int rang) {
  if (rang <= 0) return 0;
  // Rank 1 gives 1, rank 2 gives 13, and rank 1000 gives 1 + 120 = 121. The cap keeps very high
  // ranks from wrapping round in the byte.
  return static_cast<std::uint8_t>(std::min(255L, 1 + std::lround(kNosRangParDoublement * std::log2(rang))));
}

// The inverse, up to rounding: 121 gives 2^(120 / 12) = 1024 for a rank that was 1000.
int NoRangARang(std::uint8_t noRang) {
  return noRang == 0 ? 0 : static_cast<int>(std::lround(std::exp2((noRang - 1) / kNosRangParDoublement)));
}

}  // namespace parlix
