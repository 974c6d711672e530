// Hands a reading to the shared parser, and links its nodes as the answer says.
#include "analysis/models/parser.h"

#include <atomic>
#include <mutex>

#include "platform/core/data_files.h"
#include "platform/core/skipped_data.h"
#include "platform/parser/dependency_parser.h"
#include "platform/tools/exceptions.h"
#include "sentence/node.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Creates one parser for all threads and turns its arcs into links between nodes. Creation and
// release take the mutex, while analysis takes no lock: its acquire load of the flag pairs with
// the release store, so a thread that sees true also sees the finished parser. Nothing holds the
// parser during an analysis, so release must wait until no analysis is running.
std::mutex gVerrouCreation;
std::unique_ptr<const MaltParser> gParseur;
std::atomic<bool> gParseurCreay = false;

}  // namespace

void CreeParseurMalt() {
  const std::lock_guard garde(gVerrouCreation);
  try {
    if (!gParseur) gParseur = std::make_unique<const MaltParser>(CheminDonnees(kNomModeleParseurAnglais));
    gParseurCreay.store(true, std::memory_order_release);
  } catch (const exceptions::ExceptionFmt& erreur) {
    NoteModeleEcartay(erreur.what());  // Readings then go without trees.
  }
}

void LibereParseurMalt() {
  const std::lock_guard garde(gVerrouCreation);
  gParseurCreay = false;
  gParseur.reset();
}

bool VerifieDonneesParseur() { return MaltParser::VerificationGrimoires(CheminDonnees(kNomModeleParseurAnglais)); }

void ParseurMaltCPP::AnalyseHypothese(Hypothese& hypothese) {
  if (!gParseurCreay.load(std::memory_order_acquire)) return;
  std::vector<MotParseur> mots;
  std::vector<NoeudEN*> noeuds;
  mots.reserve(hypothese.DonneNbNoeuds());
  noeuds.reserve(hypothese.DonneNbNoeuds());
  for (int i = 0; i < hypothese.DonneNbNoeuds(); ++i) {
    NoeudEN& noeud = hypothese.NoeudModifiable(i);
    if (noeud.EstPrefixeSeul()) {
      // A detached prefix hangs from the node after it and is kept from the parser, so the
      // parser's positions count the entries of noeuds, not the nodes of the reading.
      noeud.MetsMere(&hypothese.NoeudModifiable(i + 1), Relation::dep);
    } else {
      mots.emplace_back(VersUtf8(ChaineN(noeud.DonneMot()).NormaliseApostrophe()),
                        VersUtf8(DonneNomTag(noeud.DonneNoTag())));
      noeuds.push_back(&noeud);
    }
  }
  const std::vector<typHeadRel> arcs = gParseur->Parse(mots);
  std::vector<int> nbFilles(noeuds.size());
  for (const typHeadRel& arc : arcs) {
    // Heads count from 1 and 0 marks the root: a head of 3 adds a child to noeuds[2].
    if (arc.tete != 0) ++nbFilles[arc.tete - 1];
  }
  for (std::size_t i = 0; i < noeuds.size(); ++i) {
    if (nbFilles[i] > 0) noeuds[i]->PrevoisFilles(nbFilles[i]);
  }
  // Arc i belongs to word i, hence to noeuds[i]. The child counts were all handed over before this
  // first link.
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    if (arcs[i].tete == 0) {
      hypothese.MetsRacine(noeuds[i]);
    } else {
      noeuds[i]->MetsMere(noeuds[arcs[i].tete - 1], DonneCodeRelation(arcs[i].relation));
    }
  }
}

}  // namespace parlix
