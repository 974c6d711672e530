// Reads the parser's model and applies it.
#include "platform/parser/dependency_parser.h"

#include <algorithm>

#include "platform/parser/labeller.h"
#include "platform/tools/exceptions.h"

namespace parlix {

// The mapping is kept in fichier_ because relations_ and both tables of weights point into it.
MaltParser::MaltParser(const UniChemin& chemin) : fichier_(std::make_unique<FichierMMap>(chemin)) {
  Lis(fichier_->Flux());
}

MaltParser::MaltParser(FluxEntree flux) { Lis(flux); }

void MaltParser::Lis(FluxEntree flux) {
  flux.LisSignature(kSignature);
  largeur_ = flux.Lis<std::uint8_t>();
  flux.Exige(largeur_ > 0, "the beam has no width");
  relations_ = flux.LisOctets(flux.LisCompte());
  // Parse needs at least one class to choose from, and Evalue sums no more than kNbClassesMax of
  // them.
  flux.Exige(!relations_.empty() && relations_.size() <= Poids::kNbClassesMax, "impossible number of relations");
  poidsTransitions_ = PoidsCompacts(flux);
  poidsRelations_ = PoidsCompacts(flux);
  flux.Exige(flux.EstALaFin(), "it goes on after its end");
}

// Loads the whole model and drops it. An ExceptionFmt gives false; other exceptions pass through.
bool MaltParser::VerificationGrimoires(const UniChemin& chemin) {
  try {
    const MaltParser parseur(chemin);
    return true;
  } catch (const exceptions::ExceptionFmt&) {
    return false;
  }
}

std::vector<typHeadRel> MaltParser::Parse(std::span<const MotParseur> mots) const {
  const std::vector<int> tetes = Faisceau(mots, poidsTransitions_, largeur_).DonneTetes();
  TraitsDesArcs arcs(mots, tetes);
  std::vector<float> scores(relations_.size());
  std::vector<typHeadRel> reponse(mots.size(), {0, 0});
  for (int i = 0; i < std::ssize(mots); ++i) {
    if (tetes[i] == kSansTete) continue;
    poidsRelations_.Evalue(arcs.DonneTraits(i), scores);
    // Equal scores go to the lowest class, since max_element keeps the first.
    const auto classe = std::ranges::max_element(scores) - scores.begin();
    // Through unsigned char, a relation byte of 200 stays 200 even where char is signed, instead
    // of becoming -56.
    reponse[i] = {tetes[i] + 1, static_cast<unsigned char>(relations_[classe])};
  }
  return reponse;
}

}  // namespace parlix
