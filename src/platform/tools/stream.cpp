#include "platform/tools/stream.h"

#include <algorithm>

#include "platform/tools/exceptions.h"

namespace sdd {

void FluxEntree::Refuse(std::string_view raison) const {
  throw exceptions::TableNonValide(std::string(nom_) + " is damaged: " + std::string(raison));
}

ChaineN FluxEntree::LisChaine() { return DepuisUtf8(LisOctets(LisElias64())); }

void FluxEntree::LisSignature(std::string_view signature) {
  Exige(LisOctets(signature.size()) == signature, "it is of another kind or version");
}

void FluxSortie::EcrisSurNbOctets(std::uint64_t valeur, int nombreOctets) {
  if (nombreOctets < 0 || nombreOctets > 8 || static_cast<int>(std::bit_width(valeur)) > 8 * nombreOctets) {
    throw exceptions::ExceptionFmt(std::to_string(valeur) + " does not fit " + std::to_string(nombreOctets) + " bytes");
  }
  octets_.append(reinterpret_cast<const char*>(&valeur), nombreOctets);
}

void FluxSortie::EcrisElias(std::uint64_t valeur) {
  const int suite = std::min((static_cast<int>(std::bit_width(valeur | 1)) - 1) / 7, 8);
  const int bitsDeTete = std::max(7 - suite, 0);
  Ecris(static_cast<std::uint8_t>(0xFF00 >> suite | (valeur & ((1u << bitsDeTete) - 1))));
  EcrisSurNbOctets(valeur >> bitsDeTete, suite);
}

void FluxSortie::EcrisChaine(Vue texte) {
  const std::string octets = VersUtf8(texte);
  EcrisElias(octets.size());
  EcrisOctets(octets);
}

}  // namespace sdd
