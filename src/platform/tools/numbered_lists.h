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
  // Refuses the file when it has no such record.
  Enregistrement PositionnePourNo(std::uint64_t no) const;

 private:
  std::size_t nombre_ = 0;
  int largeur_ = 0;
  FluxEntree debuts_;
  FluxEntree donnees_;
};

}  // namespace sdd
