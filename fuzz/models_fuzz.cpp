// Any bytes as the model of the tagger, the chunker, the parser or the n-grams: each is refused, or can be used.
#include <cstdint>

#include "analysis/models/chunk_classifier.h"
#include "analysis/models/text_scoring.h"
#include "analysis/models/word_tagger.h"
#include "platform/core/word_model.h"
#include "platform/parser/dependency_parser.h"
#include "platform/tools/exceptions.h"

namespace parlix {
namespace {

void EprouveTagueur(FluxEntree flux) {
  const DonneesTagueurBrill donnees(flux);
  const Vue mots[] = {u"The", u"dogs", u"bark", u"a", u""};
  EtiqueteurMots(donnees).Etiquette(mots);
}

void EprouveChunkeur(FluxEntree flux) {
  const LigneChunkeur lignes[] = {{"the", "DT"}, {"1,000", "CD"}, {"cats", "NN"}};
  ClassifieurChunks().Etiquette(ModeleChunkeur(flux), lignes);
}

void EprouveParseur(FluxEntree flux) {
  const MotParseur mots[] = {{"the", "DT"}, {"dogs", "NNS"}, {"bark", "VBP"}};
  MaltParser(flux).Parse(mots);
}

// The same bytes serve as the text to score.
void EprouveModeleDeMots(FluxEntree flux) {
  std::vector<ChaineN> mots;
  DecoupeMotsPourModeleDeLangue(DepuisUtf8(FluxEntree(flux).LisOctets(flux.Taille())), mots);
  const TableNgrammes table(flux);
  for (std::size_t fin = 0; fin <= mots.size(); ++fin) DonneLogProbMot(table, std::span(mots).first(fin));
}

}  // namespace
}  // namespace parlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  using namespace parlix;
  for (auto eprouve : {EprouveTagueur, EprouveChunkeur, EprouveParseur, EprouveModeleDeMots}) {
    try {
      eprouve(FluxEntree({reinterpret_cast<const char*>(octets), taille}));
    } catch (const exceptions::TableNonValide&) {
    }
  }
  return 0;
}
