// A mapped data file that is a signature and then sorted indexes, one after the other.
#pragma once

#include <initializer_list>

#include "dictionary/data/sorted_index.h"
#include "platform/tools/system.h"

namespace parlix {

class FichierIndexe {
 public:
  static std::string Compile(std::string_view signature,
                             std::initializer_list<const IndexTrieSurDisque::Redacteur*> index) {
    FluxSortie flux;
    flux.EcrisOctets(signature);
    for (const IndexTrieSurDisque::Redacteur* redacteur : index) redacteur->Ecris(flux);
    return flux.Octets();
  }

  FichierIndexe(const std::string& chemin, std::string_view signature, int nbIndex = 1) : projection_(chemin) {
    FluxEntree flux = projection_.Flux();
    flux.LisSignature(signature);
    while (std::ssize(index_) < nbIndex) index_.emplace_back(flux);
  }

  // A stream that stands on the record of `cle`.
  std::optional<FluxEntree> Cherche(std::uint64_t cle, int noIndex = 0) const { return index_[noIndex].Cherche(cle); }

 private:
  FichierMMap projection_;
  std::vector<IndexTrieSurDisque> index_;
};

// A count, then that many elements.
template <class Lecteur>
auto LisListe(FluxEntree& flux, Lecteur lis) {
  std::vector<decltype(lis(flux))> liste;
  for (std::size_t reste = flux.LisCompte(); reste > 0; --reste) liste.push_back(lis(flux));
  return liste;
}

template <class T, class Redacteur>
void EcrisListe(FluxSortie& flux, const std::vector<T>& liste, Redacteur ecris) {
  flux.EcrisElias(liste.size());
  for (const T& element : liste) ecris(flux, element);
}

}  // namespace parlix
