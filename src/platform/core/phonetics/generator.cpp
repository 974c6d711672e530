/*
 * Derives the sounds of a word from those of a known base, by rules for prefixes and suffixes.
 * Compile turns the rules into bytes, and the constructor reads them back field by field in the
 * same order. Genere then tries them as listed, so an earlier rule takes precedence over a later
 * one.
 */
#include "platform/core/phonetics/generator.h"

namespace parlix::rdicophon {
namespace {

constexpr std::string_view kSignature = "parlix affix sounds 1\n";

ChaineN AppliqueSuffixe(const RegleGeneration& regle, Vue mot, const DonneesGenerationPhonetique::Lexique& lexique) {
  if (!TerminePar(mot, regle.affixe)) return {};
  const Vue radical = SansFin(mot, regle.affixe.Longueur());
  ChaineN base = lexique(Joins({radical, regle.finDeBase}));
  // "blogg-ing"
  const bool consonneDoublee = regle.finDeBase.empty() && DernierCar(radical) == DernierCar(SansFin(radical, 1));
  // The stem is looked up whole first, so that "falling" uses "fall" when the lexicon knows it,
  // and does not go on to "fal".
  if (base.empty() && consonneDoublee) base = lexique(SansFin(radical, 1));
  // The test for an empty base must stay first, since back() needs at least one sound.
  if (base.empty() || !(regle.sonsFinaux.empty() || regle.sonsFinaux.Contient(base.back()))) return {};
  return base + regle.phonetique;
}

ChaineN AppliquePrefixe(const RegleGeneration& regle, Vue mot, const DonneesGenerationPhonetique::Lexique& lexique) {
  if (!CommencePar(mot, regle.affixe)) return {};
  const ChaineN base = lexique(SousVue(mot, regle.affixe.Longueur()));
  return base.empty() ? base : Joins({regle.phonetique, base});
}

}  // namespace

std::string DonneesGenerationPhonetique::Compile(const std::vector<RegleGeneration>& regles) {
  FluxSortie flux;
  flux.EcrisOctets(kSignature);
  flux.EcrisElias(regles.size());
  for (const RegleGeneration& regle : regles) {
    flux.Ecris(regle.place);
    for (const ChaineN& champ : {regle.affixe, regle.finDeBase, regle.sonsFinaux, regle.phonetique})
      flux.EcrisChaine(champ);
  }
  return flux.Octets();
}

DonneesGenerationPhonetique::DonneesGenerationPhonetique(FluxEntree flux) {
  flux.LisSignature(kSignature);
  for (std::size_t reste = flux.LisCompte(); reste > 0; --reste) {
    // Braces evaluate the reads from left to right, which matches the order written by Compile; as
    // arguments in parentheses they could run in another order.
    regles_.push_back(
        {flux.Lis<RegleGeneration::Place>(), flux.LisChaine(), flux.LisChaine(), flux.LisChaine(), flux.LisChaine()});
    flux.Exige(regles_.back().place <= RegleGeneration::Place::Suffixe, "an affix has no known place");
  }
}

ChaineN DonneesGenerationPhonetique::Genere(Vue mot, const Lexique& lexique) const {
  for (const RegleGeneration& regle : regles_) {
    const bool prefixe = regle.place == RegleGeneration::Place::Prefixe;
    ChaineN transcription = prefixe ? AppliquePrefixe(regle, mot, lexique) : AppliqueSuffixe(regle, mot, lexique);
    if (!transcription.empty()) return transcription;
  }
  return {};
}

}  // namespace parlix::rdicophon
