/*
 * Compares a right spelling with the written one and returns the kinds of difference as flags. Two
 * cursors walk the spellings side by side, and each step uses up a character of at least one, so
 * the walk ends. Differences of case, accent, hyphen, space and ligature add up; any other
 * mismatch ends the comparison.
 */
#include "platform/core/text/spelling_differences.h"

namespace parlix {
namespace {

using namespace UniCaractere;

// How many characters of `texte` at `position` spell out the ligature `c`: 2, or 0 when they do not.
int LongueurLigatureDefaite(char16_t c, Vue texte, int position) {
  // For œ or Œ against "coeur" at position 1 this gives 2, so the caller moves one character in
  // one spelling and two in the other.
  const Vue lettres = Minuscule(c) == u'œ' ? u"oe" : Minuscule(c) == u'æ' ? u"ae" : u"";
  return ContientALaPos(texte, lettres, position, Malgray::Casse) ? Longueur(lettres) : 0;
}

}  // namespace

EcartsGraphie EvalueErreursDiacr(Vue correcte, Vue ecrite) {
  EcartsGraphie ecarts;
  int i = 0, j = 0;
  const auto note = [&](EcartsGraphie ecart, int dansCorrecte, int dansEcrite) {
    ecarts.Mets(ecart);
    i += dansCorrecte;
    j += dansEcrite;
  };
  while (i < Longueur(correcte) || j < Longueur(ecrite)) {
    const char16_t bon = CarA(correcte, i), ecrit = CarA(ecrite, j);
    if (UniCarEgalOption(bon, ecrit, Malgray::CasseEtVariante)) {
      if (EstMajuscule(bon) && EstMinuscule(ecrit)) ecarts.Mets(EcartGraphie::MajusculeManquante);
      if (EstMinuscule(bon) && EstMajuscule(ecrit)) ecarts.Mets(EcartGraphie::MajusculeSuperflue);
      // Tested apart from case: É written as e gets both the missing-capital and the
      // missing-accent flag, while e written as é is a wrong accent.
      if (EstLettre(bon) && Minuscule(bon) != Minuscule(ecrit)) {
        ecarts.Mets(EstAccentue(ecrit) ? EcartGraphie::DiacritiqueFautif : EcartGraphie::DiacritiqueManquant);
      }
      note({}, 1, 1);
    } else if (EstTraitDUnion(bon)) {
      // Hyphens come before blanks so that "well known" for "well-known" is one missing hyphen and
      // not also a superfluous space. For "wellknown" the written side stays put.
      note(EcartGraphie::TraitDUnionManquant, 1, EstBlanc(ecrit) ? 1 : 0);
    } else if (EstTraitDUnion(ecrit)) {
      note(EcartGraphie::TraitDUnionSuperflu, EstBlanc(bon) ? 1 : 0, 1);
    } else if (EstBlanc(bon)) {
      note(EcartGraphie::EspaceManquante, 1, 0);
    } else if (EstBlanc(ecrit)) {
      note(EcartGraphie::EspaceSuperflue, 0, 1);
    } else if (const int defaite = LongueurLigatureDefaite(bon, ecrite, j)) {
      note(EcartGraphie::LigatureManquante, 1, defaite);
    } else if (const int attendue = LongueurLigatureDefaite(ecrit, correcte, i)) {
      note(EcartGraphie::LigatureSuperflue, attendue, 1);
    } else {
      return EcartGraphie::Lettres;
    }
  }
  return ecarts;
}

TypesDeCaracteres CompteTypesDeCaracteres(Vue texte) {
  TypesDeCaracteres types;
  for (char16_t c : texte) {
    types.traitsDUnion += EstTraitDUnion(c);
    types.espaces += EstBlanc(c);
    types.majuscules += EstMajuscule(c);
  }
  return types;
}

}  // namespace parlix
