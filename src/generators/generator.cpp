// Which checks take part in which pass, and the weights that depend on the settings.
#include "generators/generator.h"

#include "generators/weights.h"
#include "settings/settings.h"

namespace parlix {

using enum GenreGenerateur;

// The tests by range rely on the order of the enumerators of GenreGenerateur: a kind moved across
// Article or PrepManquante changes pass with no edit here. Passe::Evaluation falls to the default,
// since no kind derives readings in it.
bool ParticipeALaPasse(GenreGenerateur genre, Passe passe) {
  switch (passe) {
    case Passe::Mots:
      return genre < Article;
    case Passe::Statistique:
      return genre == Regles || (genre >= Article && genre <= PrepManquante);
    case Passe::Finale:
      return genre == Regles || genre == CasseDebutPhrase;
    default:
      return false;
  }
}

std::string_view DonneNomGenre(GenreGenerateur genre) {
  switch (genre) {
    case Aucun:
      break;
    case Ortho:
      return "spelling";
    case Morpho:
      return "morphology";
    case Possessif:
      return "possessive";
    case FlexionAdjectif:
      return "adjective inflection";
    case AccordDetNom:
      return "determiner-noun agreement";
    case Regles:
      return "rules";
    case AccordSujetVerbe:
      return "subject-verb agreement";
    case Doublons:
      return "doubled words";
    case CasseLocution:
      return "capitals of an expression";
    case Article:
      return "article";
    case Prep:
      return "preposition";
    case PrepSuperflue:
      return "superfluous preposition";
    case PrepManquante:
      return "missing preposition";
    case CasseDebutPhrase:
      return "capital of a sentence";
    case Typographie:
      return "typography";
    case AlertesLexicales:
      return "lexical alert";
  }
  // Reached for Aucun, whose name is an empty view. The switch has no default label, which lets a
  // compiler warn of a kind left out.
  return {};
}

// Both settings are read at each call, so a caller that keeps the answer would miss a change.
bool EstAnalyseStatistiqueActive() {
  return !ReglagesCourants().AOption4() && ReglagesCourants().Habilete() != HabileteAuteur::Elevee;
}

// Only Faible has a value of its own; the other levels share `sinon`.
float PoidsGenEval::Constante::SelonHabilete() const {
  return ReglagesCourants().Habilete() == HabileteAuteur::Faible ? habileteFaible : sinon;
}

// Zero for a preposition outside kPrepositionsStatistiques, so a weight multiplied by it comes to
// nothing.
float DonnePoidsPrepManquante(Vue preposition) {
  return Parmi(preposition, kPrepositionsStatistiques, Malgray::Rien) ? kPoidsGenEval.multiplicateurPrepManquante : 0;
}

float DonnePoidsPrepSuperflue(Vue preposition) {
  return Parmi(preposition, kPrepositionsStatistiques, Malgray::Rien) ? kPoidsGenEval.multiplicateurPrepSuperflue : 0;
}

}  // namespace parlix
