// The English answers of an error object.
#include "analysis/results/error.h"

#include "analysis/results/error_settings.h"
#include "settings/settings.h"
#include "typography/views/filters.h"

namespace parlix {
namespace {

using enum CodeErreur;
using enum SousTypeTypo;

// Turns a rule's message into an object that answers the host's questions, nearly all of them from
// the error code. The constructor passes the texts and the level of certainty to the base class,
// and keeps the code, the grouping and the typographic sub-kind. The other answers are read from
// the code's row in the table, from ranges of codes, or from the current settings, so they depend
// on the order of the enumerations. The sub-kind alone can change afterwards: PreciseSigne narrows
// it with the text of the finding, and the title of the sub-kind follows.
bool EstRegroupementDAlertes(Regroupement regroupement) {
  return regroupement >= Regroupement::AlerteOrthographe && regroupement != Regroupement::Aucun;
}

// One mark, with the sub-kind for a space before it and the one for a space after it.
struct SigneEspacay {
  Vue signes;
  SousTypeTypo avant;
  SousTypeTypo apres;
};

// Each row is matched against the start of the sign; no row is the beginning of another, so their
// order does not matter.
constexpr SigneEspacay kPonctuations[] = {
    {u",", CM_SpaceBeforeComma, CM_SpaceAfterComma},
    {u".", CM_SpaceBeforePeriod, CM_SpaceAfterPeriod},
    {u"…", CM_SpaceBeforeEllipsis, CM_SpaceAfterEllipsis},
    {u"!", CM_SpaceBeforeExclamationMark, CM_SpaceAfterExclamationMark},
    {u"?", CM_SpaceBeforeQuestionMark, CM_SpaceAfterQuestionMark},
    {u":", CM_SpaceBeforeColon, CM_SpaceAfterColon},
    {u";", CM_SpaceBeforeSemicolon, CM_SpaceAfterSemicolon},
};

// Each string holds the opening and the closing sign, and either leads to the same sub-kind.
// Straight quotes are the same on both sides and stand once.
constexpr std::pair<Vue, SousTypeTypo> kPaires[] = {
    {u"()", CM_SpaceParentheses},          {u"[]", CM_SpaceSquareBrackets},      {u"{}", CM_SpaceCurlyBrackets},
    {u"<>", CM_SpaceAngleBrackets},        {u"“”", CM_SpaceCurvedDoubleQuotes},  {u"‘’", CM_SpaceCurvedSimpleQuotes},
    {u"\"", CM_SpaceStraightDoubleQuotes}, {u"'", CM_SpaceStraightSimpleQuotes},
};

}  // namespace

// Info() reads `code_`, so `code_` must stay declared before `sousType_`: members are initialized
// in the order of their declaration. A message of an alert grouping is only a suggestion whatever
// its level, so one that is certain can carry both marks.
ErrInfoEN::ErrInfoEN(const Message& message, ChaineN lienDico, std::string_view origine)
    : ErrInfoImpl(
          {.explication = message.texte,
           .lienDico = std::move(lienDico),
           .article = {eLangue::Anglais, static_cast<int>(message.lienGuide)},
           .regroupement = DonneFiltreRegroupementErreursEN(message.regroupement),
           .certaine = message.niveau == Niveau::Certain,
           .seulementSuggeree = message.niveau == Niveau::Possible || EstRegroupementDAlertes(message.regroupement),
           .origine = origine}),
      code_(message.codeErreur),
      regroupement_(message.regroupement),
      sousType_(Info().noSousTypeTypo) {}

// A sign that it does not know leaves the kind as general as the code says.
void ErrInfoEN::PreciseSigne(Vue texte) {
  // The blanks that may surround the sign in a spacing finding: the ordinary, no-break, thin and
  // narrow no-break spaces. Without the trimming, \" ;\" would not be recognized as a semicolon.
  // Blanks inside the sign are kept, for the spaced ellipsis.
  const auto estBlanc = [](char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u2009' || c == u'\u202F'; };
  while (!texte.empty() && estBlanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && estBlanc(texte.back())) texte.remove_suffix(1);
  // Starts from the table's general sub-kind, not from the current one, so a second call can
  // narrow to another sign. A text of blanks alone is empty by now and changes nothing.
  if (const SousTypeTypo precis = PreciseTypeSigne(Info().noSousTypeTypo, texte); precis != CM_Invalid)
    sousType_ = precis;
}

// The copy keeps a sub-kind that has already been narrowed.
std::unique_ptr<ErrInfoImpl> ErrInfoEN::Clone() const { return std::make_unique<ErrInfoEN>(*this); }

std::string_view ErrInfoEN::DonneIdentificateur() const { return Info().identificateur; }
std::uint16_t ErrInfoEN::NoErreur() const { return Info().noErreur; }
std::uint32_t ErrInfoEN::Drapeaux() const { return static_cast<std::uint32_t>(Info().drapeaux); }
eLangue ErrInfoEN::DonneLangue() const { return eLangue::Anglais; }
ChaineN ErrInfoEN::DonneSujet() const { return DonneTexteSujet(Info().noSujet); }
// The table's subject stands in when the rule gave no explanation, so Description also has a text
// to add its question mark to.
ChaineN ErrInfoEN::DonneTexte() const { return Explication().empty() ? DonneSujet() : Explication(); }
ChaineN ErrInfoEN::Description() const { return DonneTexte().AjouteFin(AffichePointDInterrogation() ? u"?" : u""); }
// Uses the stored sub-kind, which may be narrower than that of the table.
ChaineN ErrInfoEN::TitreSousType() const { return DonneTitreSousType(sousType_); }

// The order counts: conventions are joined to typography, and lexical style is taken out before
// the wider style range is tested. Of the numbered codes, that leaves EN_RepetitionStyle for the
// general style module; everything else is language.
ModuleErreur ErrInfoEN::DonneModule() const {
  if (EstTypographie() || EstConvention()) return ModuleErreur::Typographie;
  if (EstStyleLexical()) return ModuleErreur::StyleLexical;
  return EstEntre(code_, EN_DebutModuleStyleLexique, EN_RepetitionStyle) ? ModuleErreur::Style : ModuleErreur::Langue;
}

bool ErrInfoEN::EstActivay() const { return EstCodeErreurActivay(code_); }
bool ErrInfoEN::EstActivayPourStyle() const { return EstCodeErreurActivayPourStyle(code_); }
Reglage* ErrInfoEN::DonneReglage() const { return ReglagesCourants().DonneRacinePanneau(Info().noPanneauReglages); }

std::set<const Filtre*> ErrInfoEN::DonneFiltresStyle() const {
  // The set starts empty and stays so for a code that belongs to no style family.
  std::set<const Filtre*> filtres;
  DonneFiltresStylePourCode(code_, filtres);
  return filtres;
}

void ErrInfoEN::AjouteFiltresLexique(std::set<const Filtre*>& filtres) const {
  AjouteFiltresLexiquePourCode(code_, filtres);
}

bool ErrInfoEN::AClasseCorrection() const { return Info().classeCorrection != ClasseCorrection::Aucune; }
bool ErrInfoEN::EstAjoutDico() const { return code_ == EN_SpellingAjoutDico; }
bool ErrInfoEN::EstConvention() const { return EstEntre(code_, EN_CurrencyPosition, EN_MultiplicationSymbol); }
// Covers both a wrong presence of a space and a wrong kind of space. Codes whose class is Soudure
// do not count, even when their subject speaks of a space, as with EN_NumberMissingSpaceSettings.
bool ErrInfoEN::EstErreurEspace() const {
  return Info().classeCorrection == ClasseCorrection::Espace || EstTypeEspace();
}
bool ErrInfoEN::EstEspacement() const { return EstEntre(code_, EN_UnnecessarySpaceSettings, EN_UnnecessarySpaceDiv); }
// Excludes these two codes only: an unknown verb or adverb gives true.
bool ErrInfoEN::EstHorsAdjEtNomInconnus() const { return code_ != EN_UnknownAdj && code_ != EN_UnknownNoun; }
bool ErrInfoEN::EstIncoherence() const { return code_ == EN_Inconsistency; }
// The range includes EN_UnknownNP, so an unknown proper noun is an unknown word too.
bool ErrInfoEN::EstMotInconnu() const { return EstEntre(code_, EN_UnknownAdj, EN_UnknownWord); }
bool ErrInfoEN::EstNomPropreInconnu() const { return code_ == EN_UnknownNP; }
// False friends give 0 here, although EstAlerteLexicale accepts them.
int ErrInfoEN::DonneTypeAlerteLexicale() const { return EstStyleLexical() ? 2 : 0; }

// Spans the four families that error_settings.cpp switches on and off: redundancies, regions,
// registers and offensive words. A lexical-style code added outside these bounds would be missed
// here.
bool ErrInfoEN::EstStyleLexical() const { return EstEntre(code_, EN_Redundancy, EN_OffensiveNotPoliteSem); }
bool ErrInfoEN::EstTypeEspace() const { return Info().classeCorrection == ClasseCorrection::TypeEspace; }

bool ErrInfoEN::EstAlerteLexicale() const {
  return EstStyleLexical() || EstEntre(code_, EN_FalseFriend, EN_FalseFriendMax);
}

// Three codes belong whatever their grouping. Five others belong when they are grouped under
// SyntaxeDivers; otherwise they leave the switch and, like any other code, are judged by their
// grouping alone.
bool ErrInfoEN::EstDuGroupeConfusionsOuVerbe() const {
  switch (code_) {
    case EN_WrongPrep:
    case EN_WrongArticle:
    case EN_FewerLess:
      return true;
    case EN_Negation:
    case EN_AuxPosition:
    case EN_CategAdjPays:
    case EN_WordOrder:
    case EN_AdvPosition:
      if (regroupement_ == Regroupement::SyntaxeDivers) return true;
      break;
    default:
      break;
  }
  return regroupement_ == Regroupement::Confusions || regroupement_ == Regroupement::Verbe;
}

// Serial commas and the commas of dates have codes of their own and are not counted.
bool ErrInfoEN::EstErreurDeVirguleSimple() const {
  return EstErreur() && (code_ == EN_VirguleSuperflue || code_ == EN_VirguleManquante);
}

// Two separate ranges: the registers from child talk to slang, and the informal offensive words,
// which lie among the offensive codes.
bool ErrInfoEN::EstFamilier() const {
  return EstEntre(code_, EN_RegisterChildTalk, EN_RegisterSlangSem) ||
         EstEntre(code_, EN_OffensiveInformal, EN_OffensiveInformalSem);
}

// The informal offensive codes stand between these two ranges and are left to EstFamilier.
bool ErrInfoEN::EstGrossier() const {
  return EstEntre(code_, EN_OffensiveVulgar, EN_OffensiveTabooSem) ||
         EstEntre(code_, EN_OffensiveSlur, EN_OffensiveSlurSem);
}

bool ErrInfoEN::EstNomPropreInconnuPremiereFois() const {
  return EstNomPropreInconnu() && ReglagesCourants().AlerterMotsInconnusEnMajusculePremiereFois();
}

// The conventions come before this range in the enumeration, which is why DonneModule tests them
// separately.
bool ErrInfoEN::EstTypographie() const {
  return EstEntre(code_, EN_NestedParenthesisToSquareBracketSettings, EN_FinModuleEspaces);
}

// Gives CM_Invalid when the sign cannot be named. A sub-kind that is not one of the three general
// ones comes back unchanged, provided that the sign is not empty. For example,
// CM_PunctSpaceNeededRight with \";\" gives CM_SpaceAfterSemicolon.
SousTypeTypo PreciseTypeSigne(SousTypeTypo sousType, Vue signe) {
  // The first character is read below, so an empty sign must leave here.
  if (signe.empty()) return CM_Invalid;
  if (sousType == CM_PairSpaceNeeded) {
    for (const auto& [signes, precis] : kPaires) {
      // Only the first character decides, whichever side of the pair it is.
      if (Contient(signes, signe.front())) return precis;
    }
    // Dashes enclose text like a pair, but have many forms, so they are tested by kind and not
    // listed in the table.
    return UniCaractere::EstTiret(signe.front()) || signe.front() == u'-' ? CM_SpaceDash : CM_Invalid;
  }
  if (sousType != CM_PunctSpaceNeeded && sousType != CM_PunctSpaceNeededRight) return sousType;
  // Three dots, spaced or not, are taken as the single ellipsis character; otherwise they would
  // match the row of the period, since only the start is compared.
  if (Parmi(signe, {u"...", u". . .", u".\u00A0.\u00A0.", u".\u2009.\u2009."})) signe = u"…";
  for (const SigneEspacay& ponctuation : kPonctuations) {
    // In a run of marks the first one names the finding: \"?!\" is filed under the question mark.
    if (signe.starts_with(ponctuation.signes))
      return sousType == CM_PunctSpaceNeeded ? ponctuation.avant : ponctuation.apres;
  }
  return CM_Invalid;
}

}  // namespace parlix
