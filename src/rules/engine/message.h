// The explanation of a finding, and the three kinds of callbacks that correction rules name.
#pragma once

#include "guides/article.h"
#include "platform/tools/string.h"
#include "rules/engine/error_code.h"

namespace parlix {

class NoeudEN;
class CorrectionCandidate;

// How sure the module is that the text is wrong.
enum class Niveau {
  Possible = 0,  // wrong in some senses only
  Probable = 1,  // a matter of register or preference
  Certain = 2,
};

// The heading under which a finding is filed, in the order of the grouping filters: errors, then alerts.
enum class Regroupement {
  Orthographe = 0,
  Graphie = 1,
  Majuscule = 2,
  Soudure = 3,
  Homophones = 4,
  Pluriel = 5,
  Conjugaison = 6,
  VarietesNationales = 7,
  Lexique = 8,
  Paronymes = 9,
  Confusions = 10,
  Locutions = 11,
  Pleonasmes = 12,
  Niveaux = 13,
  Grammaire = 14,
  AAn = 15,
  AccordDeterminant = 16,
  AccordSujet = 17,
  Possessif = 18,
  FormeVerbe = 19,
  NombreNom = 20,
  Adjectif = 21,
  Syntaxe = 22,
  Preposition = 23,
  Article = 24,
  Verbe = 25,
  Complement = 26,
  Pronom = 27,
  SyntaxeDivers = 28,
  Ponctuation = 29,
  VirguleAbsente = 30,
  VirguleEnTrop = 31,
  VirguleSerielle = 32,
  Point = 33,
  Guillemets = 34,
  PonctuationDivers = 35,
  AlerteOrthographe = 36,
  AlerteGraphie = 37,
  AlerteMajuscule = 38,
  AlerteSoudure = 39,
  AlerteHomophones = 40,
  AlertePluriel = 41,
  AlerteVarietesNationales = 42,
  AlerteLexique = 43,
  AlerteNiveaux = 44,
  AlerteRegionalismes = 45,
  AlerteFauxAmis = 46,
  AlerteParonymes = 47,
  AlerteConfusions = 48,
  AlerteLocutions = 49,
  AlertePleonasmes = 50,
  AlerteGrammaire = 51,
  AlerteAccordSujet = 52,
  AlerteConjugaison = 53,
  AlerteFormeVerbe = 54,
  AlerteNombreNom = 55,
  AlerteAdjectif = 56,
  AlerteAccordDeterminant = 57,
  AlerteSyntaxe = 58,
  AlertePreposition = 59,
  AlerteArticle = 60,
  AlerteVerbe = 61,
  AlerteInterrogative = 62,
  AlertePronom = 63,
  AlerteSyntaxeDivers = 64,
  AlertePonctuation = 65,
  AlerteVirguleAbsente = 66,
  AlerteVirguleEnTrop = 67,
  AlertePoint = 68,
  AlertePaires = 69,
  AlertePonctuationDivers = 70,
  Aucun = 71,
};

// In the text, "\vG" … "\vg" is bold and "\vI" … "\vi" italic.
struct Message {
  ChaineN texte{};
  Niveau niveau = Niveau::Possible;
  CodeErreur codeErreur = CodeErreur::EN_InvalideBref;
  Guide lienGuide{};
  Regroupement regroupement = Regroupement::Aucun;
};

using FonctionCondition = bool (*)(const NoeudEN*);
// Edits the candidate; false drops it.
using FonctionAction = bool (*)(CorrectionCandidate&);
using FonctionMessage = Message (*)(const CorrectionCandidate&);

}  // namespace parlix
