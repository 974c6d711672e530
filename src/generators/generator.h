// The base of the checks that propose corrections to the analyser's search, or mark findings once it is over.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sentence/generator_kind.h"

namespace parlix {

class AnalyseurEN;
class Hypothese;
class NoeudEN;
struct EvaluationHypothese;

using ListeNoeuds = std::vector<const NoeudEN*>;
using ListeHypotheses = std::vector<std::unique_ptr<Hypothese>>;

// The moments of an analysis. A rule's phase is one of them.
enum class Passe {
  Mots = 0,         // scored search: spelling, word forms, agreement
  Statistique = 1,  // scored search: articles and prepositions
  Finale = 2,       // sure corrections, applied one after the other without scoring
  Evaluation = 3,   // findings that leave the text as it is
};
inline constexpr int kNbPasses = 4;

// Whether the generators and the stored candidates of this kind derive readings in the pass.
bool ParticipeALaPasse(GenreGenerateur genre, Passe passe);

// "spelling", "doubled words"...
std::string_view DonneNomGenre(GenreGenerateur genre);

// The stretch of the original text in which corrections are sought.
struct FenetreRecherche {
  int debut = 0;
  int fin = 0;
  bool passeFinale = false;  // one derived reading is enough
};

class GenEvalHyp {
 public:
  GenEvalHyp(AnalyseurEN& analyseur, GenreGenerateur genre) : analyseur_(analyseur), genre_(genre) {}
  GenEvalHyp(const GenEvalHyp&) = delete;
  virtual ~GenEvalHyp() = default;

  // Once a segment, before the search: stores candidates on the token references of the initial reading.
  virtual void DebutePhrase() {}
  // Once a kept reading, after the search: appends to `evaluation.detections`.
  virtual void Evalue(EvaluationHypothese& /*evaluation*/, const ListeNoeuds& /*noeuds*/) {}
  // Once an expanded reading and pass: appends readings derived from `lecture` by one correction at one of `noeuds`.
  virtual void Genere(const Hypothese& /*lecture*/, ListeHypotheses& /*derivees*/, const FenetreRecherche& /*fenetre*/,
                      const ListeNoeuds& /*noeuds*/) {}
  virtual void Reinitialise() {}

  GenreGenerateur DonneGenre() const { return genre_; }

 protected:
  AnalyseurEN& analyseur_;
  const GenreGenerateur genre_;
};

// The features that a statistical generator shows to its classifier.
class TraitsPourGenerateur {
 public:
  virtual ~TraitsPourGenerateur() = default;
  // Each feature as its name, a colon, its value and a tab.
  virtual std::u16string DonneChaineTraits() const = 0;
};

// Articles and prepositions are left alone for native or very skilled writers.
bool EstAnalyseStatistiqueActive();

// The classifier models; loading twice loads nothing more.
void ChargeDonneesGenerateurs();
void DechargeDonneesGenerateurs();

}  // namespace parlix
