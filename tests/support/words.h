// Words of the compiled dictionary, as the query interface gives them.
#pragma once

#include <stdexcept>

#include "dictionary/queries/query_interface.h"

namespace parlix {

// Throws when the dictionary lacks it.
inline std::shared_ptr<const MotResultatEN> TrouveMot(Vue graphie, Categorie categorie) {
  for (const FormeDico& forme : ChercheFormes(graphie)) {
    if (forme->DonneCategorie() == categorie) return InterfaceAnalexEN().CreeMotResultatEN(forme);
  }
  throw std::runtime_error("not in the dictionary: " + VersUtf8(graphie));
}

}  // namespace parlix
