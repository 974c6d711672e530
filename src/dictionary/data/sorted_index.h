// The table through which the dictionary files find their records: sorted keys of a fixed width, searched in place,
// each with the offset of its record in the data area that follows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/tools/stream.h"

namespace parlix {

// It keeps no read position: each search hands out a stream of its own, so threads share one index without a lock.
class IndexTrieSurDisque {
 public:
  class Redacteur {
   public:
    // Starts the record of `cle`, which must be above the previous key; its data go to the stream that comes back.
    FluxSortie& Ajoute(std::uint64_t cle);
    void Ecris(FluxSortie& flux) const;

   private:
    std::vector<std::pair<std::uint64_t, std::uint64_t>> entrees_;
    FluxSortie donnees_;
  };

  IndexTrieSurDisque() = default;
  // Reads the header, and leaves the stream just after the data area.
  explicit IndexTrieSurDisque(FluxEntree& flux);

  std::size_t Nombre() const { return nombre_; }
  // A stream that stands on the record of `cle`.
  std::optional<FluxEntree> Cherche(std::uint64_t cle) const;
  std::optional<std::size_t> ChercheRang(std::uint64_t cle) const;
  // By rank in the table, from 0 to Nombre() - 1.
  std::uint64_t DonneCle(std::size_t rang) const;
  FluxEntree DonneEnregistrement(std::size_t rang) const;

 private:
  std::size_t nombre_ = 0;
  int largeurCle_ = 0;
  int largeurValeur_ = 0;
  FluxEntree table_;
  FluxEntree donnees_;
};

}  // namespace parlix
