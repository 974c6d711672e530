/*
 * Orders variant sets and variants, and saves and reloads the sets. A variant compares its set
 * first and its spelling second. A saved set is a version, a word number and a kind, and the
 * reader checks the first and last of these.
 */
#include "dictionary/variants.h"

#include <tuple>

#include "platform/tools/stream.h"

namespace parlix {
namespace {

constexpr std::int32_t kVersionJeuDeVariantes = 1;

}  // namespace

bool JeuDeVariantesEN::EstInferieur(const JeuDeVariantes& autre) const {
  const auto* anglais = dynamic_cast<const JeuDeVariantesEN*>(&autre);
  // By word, then by kind: (12, Pluriel) precedes (12, FormeVerbale), which precedes (13,
  // Regionale). A set of another class is never greater.
  return anglais && std::tie(noMot_, sorte_) < std::tie(anglais->noMot_, anglais->sorte_);
}

void JeuDeVariantesEN::EcrisDonnees(FluxSortie& flux) const {
  flux.Ecris(kVersionJeuDeVariantes);
  flux.Ecris(noMot_);
  flux.Ecris(sorte_);
}

std::unique_ptr<JeuDeVariantesEN> LisJeuDeVariantesEN(FluxEntree& flux) {
  flux.Exige(flux.Lis<std::int32_t>() == kVersionJeuDeVariantes, "a variant set has an unknown version");
  const auto noMot = flux.Lis<std::uint32_t>();
  const auto sorte = flux.Lis<SorteVariante>();
  // Relies on the kinds being contiguous; one added after ConsonneDoublee needs a new upper bound
  // here.
  flux.Exige(sorte >= SorteVariante::Regionale && sorte <= SorteVariante::ConsonneDoublee,
             "a variant set has an unknown kind");
  return std::make_unique<JeuDeVariantesEN>(noMot, sorte);
}

bool VarianteEN::EstInferieur(const Variante& autre) const {
  const auto* anglaise = dynamic_cast<const VarianteEN*>(&autre);
  if (!anglaise || anglaise->jeu_.EstInferieur(jeu_)) return false;
  // The sets are equivalent once neither precedes the other, and only then does the spelling
  // decide. The form index plays no part.
  return jeu_.EstInferieur(anglaise->jeu_) || graphie_ < anglaise->graphie_;
}

}  // namespace parlix
