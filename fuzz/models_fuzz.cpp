// A damaged model of the tagger, the chunker, the parser or the n-grams is refused, or can be used.
#include "analysis/models/chunk_classifier.h"
#include "analysis/models/text_scoring.h"
#include "analysis/models/word_tagger.h"
#include "platform/core/data_files.h"
#include "platform/core/word_model.h"
#include "platform/parser/dependency_parser.h"
#include "platform/tools/system.h"
#include "support/damaged_file.h"

namespace parlix {
namespace {

// These models are checked at loading, so that analysis never meets a fault in them: an exception in use ends the run.
template <class Usage>
void SansRefus(Usage&& usage) noexcept {
  usage();
}

void LisTagueur(const std::string& chemin) {
  const FichierMMap fichier(chemin);
  const DonneesTagueurBrill donnees(fichier.Flux());
  const Vue mots[] = {u"The", u"dogs", u"zorbled", u"a", u""};
  SansRefus([&] { EtiqueteurMots(donnees).Etiquette(mots); });
}

void LisChunkeur(const std::string& chemin) {
  const FichierMMap fichier(chemin);
  const ModeleChunkeur modele(fichier.Flux());
  const LigneChunkeur lignes[] = {{"the", "DT"}, {"1,000", "CD"}, {"cats", "NN"}};
  SansRefus([&] { ClassifieurChunks().Etiquette(modele, lignes); });
}

void LisParseur(const std::string& chemin) {
  const FichierMMap fichier(chemin);
  const MaltParser parseur(fichier.Flux());
  const MotParseur mots[] = {{"the", "DT"}, {"dogs", "NNS"}, {"bark", "VBP"}};
  SansRefus([&] { parseur.Parse(mots); });
}

template <TableNgrammes::Genre kGenre>
void LisNgrammes(const std::string& chemin) {
  std::vector<ChaineN> mots;
  DecoupeMotsPourModeleDeLangue(u"One of the dogs zorbled. DT JJ NN VBD IN", mots);
  const FichierMMap fichier(chemin);
  const TableNgrammes table(fichier.Flux(), kGenre);
  for (std::size_t fin = 0; fin <= mots.size(); ++fin) DonneLogProbMot(table, std::span(mots).first(fin));
}

constexpr LecteurDeFichier kLecteurs[] = {
    {kNomDonneesTagueurAnglais, LisTagueur},
    {kNomModeleChunkeurAnglais, LisChunkeur},
    {kNomModeleParseurAnglais, LisParseur},
    {kNomModeleDeLangueAnglais, LisNgrammes<TableNgrammes::Genre::Mots>},
    {kNomModeleDeTagsAnglais, LisNgrammes<TableNgrammes::Genre::Tags>},
};

}  // namespace
}  // namespace parlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  parlix::EprouveLecteur(parlix::kLecteurs, {octets, taille});
  return 0;
}
