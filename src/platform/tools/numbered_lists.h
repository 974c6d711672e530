// Records found by their number, each a count of elements and the bytes that hold them. Read in place.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/tools/stream.h"

namespace sdd {

class DonneesIndexeesParNo {
 public:
  struct Enregistrement {
    std::size_t compte;  // never more than the bytes of the record
    FluxEntree flux;     // the record's own bytes
  };

  class Redacteur {
   public:
    // Starts the next record; its `compte` elements are then written to the stream that comes back.
    FluxSortie& Ajoute(std::size_t compte);
    void Ecris(FluxSortie& flux) const;

   private:
    std::vector<std::size_t> debuts_;
    FluxSortie donnees_;
  };

  DonneesIndexeesParNo() = default;
  // Leaves the stream just after the records.
  explicit DonneesIndexeesParNo(FluxEntree& flux);

  std::size_t Nombre() const { return nombre_; }
  // Refuses the file when it has no such record. Inline: lookups and the walks of every record call it in a loop.
  Enregistrement PositionnePourNo(std::uint64_t no) const {
    debuts_.Exige(no < nombre_, "a record is missing");
    FluxEntree debuts = debuts_, donnees = donnees_;
    debuts.Positionne(no * largeur_);
    donnees.Positionne(debuts.LisSurNbOctets(largeur_));
    FluxEntree flux = donnees.LisSousFlux(debuts.LisSurNbOctets(largeur_) - donnees.Position());
    const std::size_t compte = flux.LisCompte();
    return {compte, flux};
  }

 private:
  std::size_t nombre_ = 0;
  int largeur_ = 0;
  FluxEntree debuts_;
  FluxEntree donnees_;
};

}  // namespace sdd
