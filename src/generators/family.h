// The generators that need neither rules nor classifiers. None keeps any state.
#pragma once

#include "generators/generator.h"
#include "rules/engine/message.h"
#include "sentence/reading.h"

namespace parlix {

// Suggests spellings for unknown and suspicious words, and reports the unknown words that are left.
class GenEvalOrtho final : public GenEvalHyp {
 public:
  explicit GenEvalOrtho(AnalyseurEN& analyseur) : GenEvalHyp(analyseur, GenreGenerateur::Ortho) {}
  void DebutePhrase() override;
  void Evalue(EvaluationHypothese& evaluation, const ListeNoeuds& noeuds) override;
  // One line a word, with its raw suggestions and their recovery levels.
  virtual ChaineN DonneDiagnostic() const;
};

// Badly formed words ("teached", "biger") and words cut in the wrong place ("inthe").
class GenEvalMorpho final : public GenEvalHyp {
 public:
  explicit GenEvalMorpho(AnalyseurEN& analyseur) : GenEvalHyp(analyseur, GenreGenerateur::Morpho) {}
  void DebutePhrase() override;
};

// The usage labels of words, and French false friends.
class AlertesLexicales final : public GenEvalHyp {
 public:
  explicit AlertesLexicales(AnalyseurEN& analyseur) : GenEvalHyp(analyseur, GenreGenerateur::AlertesLexicales) {}
  void Evalue(EvaluationHypothese& evaluation, const ListeNoeuds& noeuds) override;
};

// Turns the corrections that a generator proposes on one reading into derived readings.
class Derivation {
 public:
  Derivation(const Hypothese& lecture, ListeHypotheses& derivees, GenreGenerateur genre)
      : lecture_(lecture), derivees_(derivees), genre_(genre) {}

  const Hypothese& DonneLecture() const { return lecture_; }
  // An empty `remplacement` deletes the nodes.
  void Propose(const NoeudEN* premier, const NoeudEN* dernier, Vue remplacement, MessageCandidat message, double poids,
               DrapeauCandidat cote = DrapeauCandidat::Aucun);

 private:
  const Hypothese& lecture_;
  ListeHypotheses& derivees_;
  GenreGenerateur genre_;
};

// A generator that only derives readings, wherever the window lies. Each kind defines Examine in its own file.
template <GenreGenerateur kGenre>
class GenEvalDerivation final : public GenEvalHyp {
 public:
  explicit GenEvalDerivation(AnalyseurEN& analyseur) : GenEvalHyp(analyseur, kGenre) {}
  void Genere(const Hypothese& lecture, ListeHypotheses& derivees, const FenetreRecherche& /*fenetre*/,
              const ListeNoeuds& noeuds) override {
    Derivation derivation(lecture, derivees, kGenre);
    Examine(noeuds, derivation);
  }

 private:
  void Examine(const ListeNoeuds& noeuds, Derivation& derivation) const;
};

using GenEvalFlexionAdjectif = GenEvalDerivation<GenreGenerateur::FlexionAdjectif>;    // "they are happys"
using GenEvalPossessif = GenEvalDerivation<GenreGenerateur::Possessif>;                // "the boys bikes"
using GenEvalDoublons = GenEvalDerivation<GenreGenerateur::Doublons>;                  // "the the cat"
using GenEvalCasseLocution = GenEvalDerivation<GenreGenerateur::CasseLocution>;        // "new york"
using GenEvalAccordDetNom = GenEvalDerivation<GenreGenerateur::AccordDetNom>;          // "these book"
using GenEvalAccordSujetVerbe = GenEvalDerivation<GenreGenerateur::AccordSujetVerbe>;  // "the dogs barks"
using CasseDebutPhrase = GenEvalDerivation<GenreGenerateur::CasseDebutPhrase>;         // "then we left."

template <>
void GenEvalFlexionAdjectif::Examine(const ListeNoeuds& noeuds, Derivation& derivation) const;
template <>
void GenEvalPossessif::Examine(const ListeNoeuds& noeuds, Derivation& derivation) const;
template <>
void GenEvalDoublons::Examine(const ListeNoeuds& noeuds, Derivation& derivation) const;
template <>
void GenEvalCasseLocution::Examine(const ListeNoeuds& noeuds, Derivation& derivation) const;
template <>
void GenEvalAccordDetNom::Examine(const ListeNoeuds& noeuds, Derivation& derivation) const;
template <>
void GenEvalAccordSujetVerbe::Examine(const ListeNoeuds& noeuds, Derivation& derivation) const;
template <>
void CasseDebutPhrase::Examine(const ListeNoeuds& noeuds, Derivation& derivation) const;

// Keeps a correction of the initial reading on its first node, for the search to try on every reading.
void StockeCandidat(CorrectionCandidate candidat);

}  // namespace parlix
