// Holds the chunker's model, and writes its labels on the nodes.
#include "analysis/models/chunker.h"

#include "analysis/models/chunk_classifier.h"
#include "platform/core/data_files.h"
#include "platform/core/skipped_data.h"
#include "platform/tools/exceptions.h"
#include "platform/tools/system.h"
#include "sentence/node.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Keeps one model for all chunkers and writes its labels on the nodes of a reading. The mapped
// file is declared before the model that reads its stream, so it is opened first and closed last.
// Until loading succeeds, labelling returns at once and leaves the nodes as they were.
struct ModeleChargay {
  FichierMMap fichier{CheminDonnees(kNomModeleChunkeurAnglais)};
  ModeleChunkeur modele{fichier.Flux()};
};

std::unique_ptr<const ModeleChargay> gModele;

}  // namespace

void ChargeModeleChunkeur() {
  try {
    // The pointer is set only once construction succeeds, so a failed load leaves it null and a
    // later call tries again.
    if (!gModele) gModele = std::make_unique<const ModeleChargay>();
  } catch (const exceptions::ExceptionFmt& erreur) {
    NoteModeleEcartay(erreur.what());  // Most corrections do without chunks.
  }
}

void LibereModeleChunkeur() { gModele.reset(); }

Chunkeur::Chunkeur() : classifieur_(std::make_unique<ClassifieurChunks>()) {}
Chunkeur::~Chunkeur() = default;

void Chunkeur::EtiquetteNoeuds(const std::vector<LigneChunkeur>& lignes, Hypothese& hypothese) {
  if (!gModele) return;
  std::vector<Chunk> chunks = classifieur_->Etiquette(gModele->modele, lignes);
  std::vector<Tag> tags;
  for (const NoeudEN* noeud : hypothese.DonneNoeuds()) tags.push_back(noeud->DonneNoTag());
  // Gives the loop below one label per node, even when there are fewer rows than nodes.
  chunks.resize(tags.size(), Chunk::Invalid);
  SorsLesNomsDesGroupesVerbaux(tags, chunks);
  for (int i = 0; i < hypothese.DonneNbNoeuds(); ++i) hypothese.NoeudModifiable(i).MetsChunk(chunks[i]);
}

void Chunkeur::Reinitialise() { *classifieur_ = {}; }

}  // namespace parlix
