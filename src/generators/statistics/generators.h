// The generators that ask a classifier about articles and prepositions. Each stores its candidates once a segment.
#pragma once

#include <vector>

#include "generators/generator.h"
#include "generators/statistics/classifier.h"
#include "platform/core/data_files.h"
#include "sentence/candidate.h"

namespace parlix {

// The outcome of a model that stands for no word. A missing or superfluous preposition is a choice between this and
// the preposition.
inline constexpr Vue kAucunMot = u"";

// The data files of each of kPrepositionsStatistiques.
inline constexpr const char* kModelesPrepManquante[] = {
    kNomDonneesGenEvalPrepManquanteAboutAnglais, kNomDonneesGenEvalPrepManquanteAtAnglais,
    kNomDonneesGenEvalPrepManquanteForAnglais,   kNomDonneesGenEvalPrepManquanteInAnglais,
    kNomDonneesGenEvalPrepManquanteOfAnglais,    kNomDonneesGenEvalPrepManquanteOnAnglais,
    kNomDonneesGenEvalPrepManquanteToAnglais};
inline constexpr const char* kModelesPrepSuperflue[] = {
    kNomDonneesGenEvalPrepSuperflueAboutAnglais, kNomDonneesGenEvalPrepSuperflueAtAnglais,
    kNomDonneesGenEvalPrepSuperflueForAnglais,   kNomDonneesGenEvalPrepSuperflueInAnglais,
    kNomDonneesGenEvalPrepSuperflueOfAnglais,    kNomDonneesGenEvalPrepSuperflueOnAnglais,
    kNomDonneesGenEvalPrepSuperflueToAnglais};

class GenEvalStatistique : public GenEvalHyp {
 protected:
  GenEvalStatistique(AnalyseurEN& analyseur, GenreGenerateur genre, std::string_view fichier, int nombreGabarits)
      : GenEvalHyp(analyseur, genre), classifieur_(PreteClassifieur(fichier, nombreGabarits)) {}

  bool EstActif() const { return classifieur_ && EstAnalyseStatistiqueActive(); }
  // Credits the initial reading with the probability of what is written, and enters its penalty.
  void NoteLeMotEcrit(const Verdict& verdict, Vue mot, float multiplicateur) const;

  const ClassifieurGenEval classifieur_;
};

// The first word of a sentence, after its dash or its bullet.
bool SuitUnTiretInitial(const NoeudEN* noeud);

class GenEvalArticle final : public GenEvalStatistique {
 public:
  struct Place {
    const NoeudEN* noeud;  // the article, or the node before which one would stand
    const NoeudEN* nom;
  };
  static std::vector<Place> DonnePlaces(const Hypothese& lecture);
  // "the", "a" (for "an" too) or kAucunMot.
  static Vue DonneClasseEcrite(const NoeudEN* place);

  explicit GenEvalArticle(AnalyseurEN& analyseur)
      : GenEvalStatistique(analyseur, GenreGenerateur::Article, kNomDonneesGenEvalArticlesAnglais,
                           TraitsArticle::kNbGabarits) {}
  void DebutePhrase() override;
};

class GenEvalPrep final : public GenEvalStatistique {
 public:
  // One of the ten prepositions that are chosen among.
  static bool EstPrepositionConnue(const NoeudEN* noeud);

  explicit GenEvalPrep(AnalyseurEN& analyseur)
      : GenEvalStatistique(analyseur, GenreGenerateur::Prep, kNomDonneesGenEvalPrepAnglais, TraitsPrep::kNbGabarits) {}
  void DebutePhrase() override;
};

// It takes the rank of its preposition in kPrepositionsStatistiques.
class GenEvalPrepSuperflue final : public GenEvalStatistique {
 public:
  GenEvalPrepSuperflue(AnalyseurEN& analyseur, std::size_t rang);
  Vue DonnePreposition() const { return preposition_; }
  // Called by GenEvalPrep for the prepositions that it examines, with the features of their choice.
  void ProposeSuppression(const NoeudEN* preposition, const TraitsPrep& traitsDuChoix) const;

 private:
  Vue preposition_;
};

// One for all of kPrepositionsStatistiques, whose models look at the same places with the same features.
class GenEvalPrepManquante final : public GenEvalHyp {
 public:
  // The first nodes of the noun groups that no preposition governs.
  static ListeNoeuds DonnePlaces(const Hypothese& lecture);

  explicit GenEvalPrepManquante(AnalyseurEN& analyseur);
  void DebutePhrase() override;

 private:
  struct Modele {
    Vue preposition;
    ClassifieurGenEval classifieur;
  };
  std::vector<Modele> modeles_;  // those that could be read
};

}  // namespace parlix
