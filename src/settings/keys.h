// The 108 English settings by name, and the values that they take.
#pragma once

namespace parlix {

// In the order of the settings tree. A name is the end of the persistent key, made unique where needed:
// "reglagesEN.ponctuation.virgSerielle" is VirgSerielle, "reglagesEN.style.passives.groupeActif" StylePassives.
enum class Cle : unsigned char {
  // General
  Hiatus,
  AlerteIdentAlphanum,
  CorrigerPossessifNPSing,
  FormeClitPossNPSing,
  CorrigerWhoWhom,
  // Langue
  Habilete,
  // Many default values are worked out from this setting and Habilete, so both must be written
  // before the defaults are.
  Variete,
  CorrigerVariete,
  AlerterRegionalismes,
  // This key and the next three take a Sensibilite, where AlerterRegionalismes above is a plain on
  // or off.
  AlerterCanadianisms,
  AlerterAmericanisms,
  AlerterBritishisms,
  AlerterOtherisms,
  // Niveaux
  AlerterNiveauxDeLangue,
  AlerterFamiliers,
  AlerterArgotiques,
  AlerterLitteraires,
  AlerterArchaiques,
  AlerterOffensants,
  AlerterDiffamatoire,
  AlerterInjurieux,
  AlerterVulgaires,
  AlerterImpoli,
  // Confusions
  FauxAmisFrEn,
  PleonasmesDansLangue,
  Pleonasmes,
  // Majuscules
  AlerterMotsInconnus,
  AlerterMotsInconnusEnMajusculePremiereFois,
  AlerterMajusculesFacultatives,
  CasseTitre,
  MajInhabituelles,
  // Ponctuation
  VirgElemIncident,
  VirgPropIndepLieesParConj,
  // Absent from kDefauts, so putting the defaults back leaves it alone; Defaut() finds it in
  // kPremieresValeurs instead.
  VirgSerielle,
  TolereApostrNonVirgSurInterj,
  VirgApresEtc,
  AjoutPointFinPhrase,
  PositionGuillemet,
  OrdreGuillemetPoint,
  // Typographie
  CorrigerApostrophe,
  GuillemetsCourbes,
  GuillemetsImbriquays,
  TypeDeGuillemets1erNiv,
  CorrigerTirets,
  TiretListe,
  TiretListeEspApr,
  TiretIncident,
  TiretIncidentEsp,
  TiretSeparateur,
  TiretSeparateurEsp,
  TiretIntervalle,
  TiretAuteur,
  CorrigerPointsSuspension,
  TypeDePointsSuspension,
  CorrigerParentheses,
  TypeDeParentheseImbriquee,
  // Espacements
  CorrigerEspacesSignes,
  EspaceAvantPointsSuspension,
  EspaceAvantPourcentage,
  EspaceApresSymboleDevise,
  EspaceAvantUnitesDeMesure,
  EspaceAvantDegreCelsius,
  EspaceAvantNomNumeral,
  EspaceNumSuiviDUnNom,
  EspaceJourMois,
  EspaceMoisAnnee,
  EspaceAnneeEre,
  EspaceApposNum,
  EspaceApposIdent,
  EspaceNPChiffreRomain,
  EspaceMmeNP,
  EspacePrenomNom,
  EspaceEntreGuillemets,
  EspaceApresPointFinal,
  CorrigerEspacesSuperflues,
  // Formats
  CorrigerHeures,
  EspHeures,
  SepHeures,
  Heures24,
  NombresSeparateurs,
  NombresTriades,
  NombresDecimales,
  NombresTriades4Chiffres,
  NombresTriadesFraction,
  NombresEspace,
  CorrigerAdresses,
  AlerterEspaceDoubleCodePostal,
  VirgRueVille,
  SeparateurNoUnitay,
  EspInsecDansNoDeTel,
  DecennieAbregee,
  ApostrDevantDecennie,
  // StyleMots
  StylePleonasmes,
  StyleNiveaux,
  StyleOffensants,
  StyleRegionalismes,
  StyleVerbesTernes,
  StyleVerbesTernesEmpan,
  StyleVerbesTernesVerbeEtre,
  // StylePhrases
  StylePhrasesLongues,
  StylePhrasesLonguesNbMots,
  StyleCascades,
  StylePassives,
  StylePassivesEmpan,
  StyleImpersonnelles,
  StyleImpersonnellesEmpan,
  StyleVerbeAbsent,
  StyleVerbeAbsentEmpan,
};
// Sizes the node table and the bitset of written keys, so it must name the last enumerator:
// StyleVerbeAbsentEmpan is 107, which gives 108. A key added below it without a change here would
// index past both.
inline constexpr int kNbClesReglages = static_cast<int>(Cle::StyleVerbeAbsentEmpan) + 1;

// The setting and the questionnaire's answer both carry these numbers as plain ints, so one can be
// copied to the other.
enum class VarieteNationale { Indeterminee = 0, Canadienne = 1, Americaine = 2, Britannique = 3, Oxford = 4 };
enum class HabileteAuteur { Faible = 0, Moyenne = 1, Elevee = 2 };
// Some rules return a bool for a setting of this type, which works because true is stored as 1,
// the middle step.
enum class Sensibilite { Min = 0, Moyenne = 1, Max = 2 };  // the three steps of a slider
enum class FormeClitique { ApostropheS = 0, Apostrophe = 1 };
enum class VirguleSerielle { Toujours = 0, Jamais = 1, AuChoix = 2 };
enum class PlacePoint { AvantGuillemet = 0, ApresGuillemet = 1 };
enum class OrdreGuillemets { DoublesPuisSimples = 0, SimplesPuisDoubles = 1 };
// Starts at 1: the 0 that a node is built with names no dash, until the defaults replace it.
enum class TypeTiret { Cadratin = 1, DemiCadratin = 2 };
enum class TypeEspace { Aucune = 0, Secable = 1, Insecable = 2, Double = 3, AuChoix = 4, Fine = 5 };
enum class FormePointsSuspension { Caractere = 0, TroisPoints = 1, AvecInsecables = 2, AvecFines = 3 };
enum class FormeParentheseImbriquee { Crochets = 0, Tirets = 1 };
enum class SeparateurHeures { DeuxPoints = 0, Point = 1 };
// Numbered apart from SeparateurDecimal: the comma is 1 here and 0 there, so compare the two by
// name and not by value.
enum class SeparateurTriades { Espace = 0, Virgule = 1, Point = 2, Apostrophe = 3 };
enum class SeparateurDecimal { Virgule = 0, Point = 1 };
// There is no member for 0, so a cast from a node still at 0 would match none of the three.
enum class Exigence { Accepter = 1, Exiger = 2, Refuser = 3 };
enum class SeparateurUnite { Tiret = 0, Virgule = 1, AuChoix = 2 };

}  // namespace parlix
