// Hypothese: one version of the text of a segment. The root holds the text as it was written; every other reading is
// its parent's text with one correction applied. Positions are UTF-16 offsets; spans are [start, end).
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sentence/candidate.h"
#include "sentence/node.h"

namespace parlix {

class AnalyseurEN;
class CellulePhrase;
class Segment;

enum class DrapeauHypothese : std::uint8_t {
  Gardee = 0x1,   // in the beam
  Titre = 0x2,    // inherited
  Revenue = 0x4,  // took the place of an ancestor with the same text
  Rejetee = 0x8,  // a reading with the same text was kept instead
  PenaliteConnue = 0x10,
  ReferenceBibliographique = 0x20,  // inherited
  ElementTelegraphique = 0x40,      // of the reading as written
  ElementTelegraphiqueConnu = 0x80,
};

inline constexpr double kScoreMinimal = std::numeric_limits<double>::lowest();

// As the key of a missing-preposition penalty: any correction of that kind may take the entry.
inline constexpr float kCleJoker = std::numeric_limits<float>::lowest();

class Hypothese {
 public:
  // The root of a segment. Without an analyser (tests, trainers) the reading has no cell and no token references,
  // and Analyse is not available: cut it with DecoupeEnNoeuds or AjouteNoeud.
  Hypothese(AnalyseurEN* analyseur, Vue texte);
  // The parent must outlive the reading.
  Hypothese(const Hypothese* parent, const CorrectionCandidate& correction);
  Hypothese(const Hypothese&) = delete;
  Hypothese& operator=(const Hypothese&) = delete;
  ~Hypothese();

  AnalyseurEN* DonneAnalyseur() const { return analyseur_; }
  const ChaineN& DonneTexte() const { return texte_; }
  int DonneId() const { return id_; }
  const Hypothese* DonneParent() const { return parent_; }  // null for the root
  const Hypothese* DonneHypotheseInitiale() const { return initiale_; }
  const CorrectionCandidate& DonneCorrection() const { return correction_; }  // in the parent's positions

  bool ADrapeau(DrapeauHypothese drapeau) const { return (drapeaux_ & static_cast<std::uint8_t>(drapeau)) != 0; }
  void MetsDrapeau(DrapeauHypothese drapeau, bool valeur = true) const;
  // Whether the reading may take the place of `autre`, which has the same text.
  bool MarqueSiDescendDe(const Hypothese* autre);

  // ---- Nodes; none until the reading is analysed ----

  const ListeNoeuds& DonneNoeuds() const { return noeuds_; }
  int DonneNbNoeuds() const { return static_cast<int>(noeuds_.size()); }
  const NoeudEN* DonneNoeud(int indice) const {  // null outside the reading
    return indice >= 0 && indice < DonneNbNoeuds() ? noeuds_[static_cast<std::size_t>(indice)] : nullptr;
  }
  const NoeudEN* DonnePremierNoeud() const { return DonneNoeud(0); }
  const NoeudEN* DonneDernierNoeud() const { return DonneNoeud(DonneNbNoeuds() - 1); }
  const NoeudEN* DonneRacine() const { return racine_; }
  const NoeudEN* DonneNoeudALaPosition(int position) const;  // the blank after a word belongs to that word
  ListeNoeuds DonneNoeudsNonExclus() const;
  ListeNoeuds DonneNoeudsNonExclusEntre(int debut, int fin) const;  // positions in the original text
  ListeNoeuds DonneNoeudsDuChunk(const NoeudEN* noeud) const;
  bool SontDansMemeChunk(const NoeudEN* a, const NoeudEN* b) const;
  bool ATagDansLesSuivants(Tag tag, int indice, int nombre) const;

  // The chosen readings of the known words that have no other retained reading.
  std::vector<Lecture> DonneMotsNonAmbigus() const;
  // The dictionary phrases that the text holds with another casing, by start position.
  const std::map<int, std::vector<Lecture>>& DonneLecturesEcartees() const { return lecturesEcartees_; }

  // ---- Text; empty or false when a node is missing ----

  ChaineN DonneTexteEntre(const NoeudEN* premier, const NoeudEN* dernier) const;
  Vue DonneVueEntre(const NoeudEN* premier, const NoeudEN* dernier) const;  // valid while the reading lives
  ChaineN DonneTexteJusquALaFin(const NoeudEN* noeud) const;
  ChaineN DonneTexteDepuisLeDebut(const NoeudEN* noeud) const;
  bool ContientALaPos(const NoeudEN* noeud, Vue texte, Malgray option) const;

  // ---- The sentence as a whole ----

  const CellulePhrase* DonneCellulePhrase() const;
  const CellulePhrase* DonneCellulePrecedente() const;
  const CellulePhrase* DonneCelluleSuivante() const;
  const Segment* DonneSegment() const;

  ClasseCasse DonneCasse() const;  // Majuscules when the whole text is in capitals
  bool EstEnMajuscules() const { return DonneCasse() == ClasseCasse::Majuscules; }
  int DonneNbMajusculesDeTitre() const;  // the capitals that only title case explains; 0 when not in title case
  bool EstEnCasseDeTitre() const { return DonneNbMajusculesDeTitre() != 0; }
  bool TousMotsCommencentParMajuscule() const;
  int DonneNbMotsCommencantParMajuscule() const;
  bool EstTitre() const;
  // A line that its structure sets apart as a note, whose writer left out articles and plurals by choice: an item of a
  // list whose items open alike with a verb and no subject ("Fixed position of tooltip", "Added support for latest
  // release"), the description after a code term and a colon or a dash ("`cache_dir`: Path to folder"), a caption or
  // a heading.
  bool EstElementTelegraphique() const;
  bool EstReferenceBibliographique() const;

  // ---- Score: language model + weights of the corrections + statistical penalties ----

  double DonneScore() const { return score_; }  // kScoreMinimal until scored
  void MetsScore(double score) { score_ = score; }
  double DonneScoreModeleLangue() const { return scoreModeleLangue_; }
  void AjouteAuScoreBase(double poids) { scoreBase_ += poids; }
  float MetsScoreModeleLangue(double scoreModeleLangue);                   // computes the score; returns the penalties
  double DonneScoreHorsModele() { return DonnePenalites() + scoreBase_; }  // what the score adds to the model's
  // As a reading derived from this one by the correction would give them, without making it: the search gives most
  // of its candidates up before it need make their readings.
  double DonneScoreHorsModeleDerivee(const CorrectionCandidate& correction) const;
  ClasseCasse DonneCasseDerivee(Vue texteDerive) const;

  // The decisions of one statistical generator (Article, Prep, PrepSuperflue or PrepManquante), which fills the list
  // of the root; a derived reading takes its parent's when it is scored.
  std::vector<PenaliteStatistique>& DonneListePenalites(GenreGenerateur genre);
  float DonnePenalites();
  float DonnePenaliteArticle();
  float DonnePenalitePrep();
  float DonnePenalitePrepManquante();
  float DonnePenalitePrepSuperflue();

  // ---- Positions across corrections; -1 or null when there is no counterpart ----

  // A null `ancetre` is the root. `coteFin` says that the position ends something; with `echecDansCorrection`, a
  // position inside a replacement fails instead of moving to its edge.
  int TransposePositionVersAncetre(int position, const Hypothese* ancetre, bool coteFin,
                                   bool echecDansCorrection) const;
  int TransposePositionDepuisParent(int position, bool coteFin) const;
  void TransposeBornesDepuisOriginal(CorrectionCandidate& candidat) const;
  JetonsNoeud* DonneRefJetonsAuDebut(const NoeudEN* noeud, bool echecDansCorrection) const;
  JetonsNoeud* DonneRefJetonsALaFin(const NoeudEN* noeud, bool echecDansCorrection) const;
  const NoeudEN* DonneNoeudOriginal(const NoeudEN* noeud) const;
  // The reading's own correction, when the node overlaps its replacement.
  const CorrectionCandidate* DonneCorrectionCouvrant(const NoeudEN* noeud) const;
  // Appends the corrections from the root to this reading, and brings the whole list into this reading's positions.
  void AjouteCorrections(std::vector<CorrectionCandidate>& liste) const;

  // ---- Analysis ----

  // Cuts, tags, chunks and parses the reading and chooses the dictionary readings; does nothing the second time.
  void Analyse();

  // The steps of Analyse, for the tagger, the chunker, the parser, their trainers and the tests.
  void DecoupeEnNoeuds();
  NoeudEN& AjouteNoeud(int debut, int fin);
  NoeudEN& NoeudModifiable(int indice) { return *possedes_.at(static_cast<std::size_t>(indice)); }
  void MarqueLecturesCompatibles();
  void MetsRacine(const NoeudEN* racine);  // the first call wins
  void ChoisisLectures();
  void MarqueSuitesNombres();

  ChaineN DonneTexteTagueur() const;  // what the tagger reads: normalised words, separated by blanks
  std::vector<std::array<std::string, 2>> DonneEntreesChunkeur() const;
  std::string DonneCleAnalyse() const;

 private:
  void AnalyseLexicaleIntervalle(int debut, int fin);
  void DecoupeSelonSegment();
  void DecoupeSelonParent();
  void RelieNoeudsAuParent();
  void CopieArbre(const Hypothese& source);
  int TransposeVersParent(int position, bool coteFin, bool echecDansCorrection) const;
  int FinRemplacement() const { return correction_.debut + static_cast<int>(correction_.remplacement.size()); }
  bool RetablitTexteDuGrandParent(const CorrectionCandidate& precedente, bool fusionnee) const;
  float DonnePenalite(GenreGenerateur genre, float poids);

  AnalyseurEN* analyseur_;
  const Hypothese* parent_ = nullptr;
  const Hypothese* initiale_;
  ChaineN texte_;
  int id_;
  CorrectionCandidate correction_;

  double score_ = kScoreMinimal;
  double scoreModeleLangue_ = 0;
  double scoreBase_ = 0;
  float penalite_ = 0;
  std::array<std::vector<PenaliteStatistique>, 4> penalites_;

  mutable std::uint8_t drapeaux_ = 0;
  mutable ClasseCasse casse_ = ClasseCasse::NonCalculee;

  std::vector<std::unique_ptr<NoeudEN>> possedes_;
  ListeNoeuds noeuds_;
  const NoeudEN* racine_ = nullptr;
  std::map<int, std::vector<Lecture>> lecturesEcartees_;
};

std::unique_ptr<Hypothese> CreeHypotheseDerivee(const Hypothese* parent, const CorrectionCandidate& correction);

}  // namespace parlix
