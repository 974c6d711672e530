/*
 * Writes and searches a sorted table of keys that lead to records of any length. The Redacteur
 * gathers the keys and the records, then writes the counts and widths, the table of fixed-width
 * rows and the records, an order that the reading constructor repeats. Cherche finds the rank of a
 * key in the table, then follows its offset into the records.
 */
#include "dictionary/data/sorted_index.h"

#include "platform/tools/exceptions.h"

namespace parlix {
namespace {

// The bytes that `valeur` needs, from 1 to 8: 255 takes 1 and 256 takes 2. The `| 1` gives 0 one
// byte as well.
int LargeurPour(std::uint64_t valeur) { return static_cast<int>(std::bit_width(valeur | 1) + 7) / 8; }

}  // namespace

// The record starts where the data ends now, so the caller must write it whole to the returned
// stream before adding another key. A repeated key is refused too.
FluxSortie& IndexTrieSurDisque::Redacteur::Ajoute(std::uint64_t cle) {
  if (!entrees_.empty() && cle <= entrees_.back().first) throw exceptions::ExceptionFmt("index keys must ascend");
  entrees_.emplace_back(cle, donnees_.Taille());
  return donnees_;
}

void IndexTrieSurDisque::Redacteur::Ecris(FluxSortie& flux) const {
  // The last key is the greatest, and no offset exceeds the size of the data, so these widths suit
  // every row.
  const int largeurCle = LargeurPour(entrees_.empty() ? 0 : entrees_.back().first);
  const int largeurValeur = LargeurPour(donnees_.Taille());
  flux.EcrisElias(entrees_.size());
  flux.Ecris(static_cast<std::uint8_t>(largeurCle));
  flux.Ecris(static_cast<std::uint8_t>(largeurValeur));
  flux.EcrisElias(donnees_.Taille());
  for (const auto& [cle, debut] : entrees_) {
    flux.EcrisSurNbOctets(cle, largeurCle);
    flux.EcrisSurNbOctets(debut, largeurValeur);
  }
  flux.EcrisOctets(donnees_.Octets());
}

// Members are initialized in the order of their declaration, which must therefore be that of the
// file: count, key width, offset width.
IndexTrieSurDisque::IndexTrieSurDisque(FluxEntree& flux)
    : nombre_(flux.LisCompte()), largeurCle_(flux.Lis<std::uint8_t>()), largeurValeur_(flux.Lis<std::uint8_t>()) {
  flux.Exige(largeurCle_ >= 1 && largeurCle_ <= 8 && largeurValeur_ >= 1 && largeurValeur_ <= 8,
             "an index has impossible widths");
  const std::uint64_t tailleDonnees = flux.LisElias();
  table_ = flux.LisSousFlux(nombre_ * (largeurCle_ + largeurValeur_));
  donnees_ = flux.LisSousFlux(tailleDonnees);
}

std::uint64_t IndexTrieSurDisque::DonneCle(std::size_t rang) const {
  // A copy, so that moving it leaves the shared stream alone and the method can be const.
  FluxEntree table = table_;
  table.Positionne(rang * (largeurCle_ + largeurValeur_));
  return table.LisSurNbOctets(largeurCle_);
}

// The stream does not stop at the end of the record: the record itself must tell the reader where
// it ends.
FluxEntree IndexTrieSurDisque::DonneEnregistrement(std::size_t rang) const {
  FluxEntree table = table_, donnees = donnees_;
  table.Positionne(rang * (largeurCle_ + largeurValeur_) + largeurCle_);
  donnees.Positionne(table.LisSurNbOctets(largeurValeur_));
  return donnees;
}

std::optional<std::size_t> IndexTrieSurDisque::ChercheRang(std::uint64_t cle) const {
  // An index of all the words has key n at rank n - 1.
  if (cle >= 1 && cle <= nombre_ && DonneCle(cle - 1) == cle) return cle - 1;
  // Keys with gaps end up here: among {2, 5, 9}, key 2 is not at rank 1, and bisection tries 5,
  // then finds it at rank 0.
  for (std::size_t debut = 0, fin = nombre_; debut < fin;) {
    const std::size_t milieu = debut + (fin - debut) / 2;
    const std::uint64_t lue = DonneCle(milieu);
    if (lue == cle) return milieu;
    if (lue < cle) {
      debut = milieu + 1;
    } else {
      fin = milieu;
    }
  }
  return std::nullopt;
}

std::optional<FluxEntree> IndexTrieSurDisque::Cherche(std::uint64_t cle) const {
  const std::optional<std::size_t> rang = ChercheRang(cle);
  return rang ? std::optional(DonneEnregistrement(*rang)) : std::nullopt;
}

}  // namespace parlix
