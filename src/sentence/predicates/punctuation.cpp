// Tests that recognise punctuation marks and quotation marks, and the ends of the sentence.
#include "platform/core/text/string_tests.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/token_reference.h"

namespace parlix {

bool NoeudEN::EstPonctuation() const {
  if (Est(this, Categorie::Punct) || Est(this, {Tag::GuillemetOuvrant, Tag::GuillemetFermant}) || EstMotExact(u"―"))
    return true;
  // A lone character not tagged as punctuation still counts when its first token has a non-zero
  // DonneNiveauIntron.
  const JetonsNoeud* jetons = DonneLongueur() == 1 ? DonneRefJetonsDebut() : nullptr;
  return jetons && jetons->DonneNiveauIntron() != 0;
}

bool NoeudEN::EstPonctSaufTDU() const { return EstPonctuation() && !EstTraitDUnion(); }

bool NoeudEN::EstTraitDUnion() const {
  // "well-known" has a hyphen, "well - known" does not; a mark next to another dash or a quotation
  // mark is refused as well.
  return EstMotExact(u"-") && CollayADroiteEtAGauche(this) &&
         !Autour(this, UnDe(TraitUnion, &NoeudEN::EstGuillemet), 1);
}

bool NoeudEN::EstVirgule() const { return EstMotExact(u","); }

bool NoeudEN::EstPonctFinDePhrase() const { return EstUnDesSignes(this, u".?!") || PonctMultiple(this); }

bool NoeudEN::EstParentheseOuCrochet() const { return EstUnDesSignes(this, u"()[]{}"); }

bool NoeudEN::EstPointsDeSuspension() const {
  if (EstExactement(this, {u"…", u"...", u".\u00A0.\u00A0.", u".\u202F.\u202F."})) return true;
  // Catches other spacings and longer runs, such as ". . ." or "....", provided they start with a
  // point.
  return DonneLongueur() > 3 && DonneMot().front() == u'.' && chaineling::ContientJusteDesPointsEtEspaces(DonneMot());
}

bool NoeudEN::EstGuillemet() const {
  if (EstUnDesSignes(this, u"«»")) return true;
  const bool tagDeGuillemet = Est(this, {Tag::GuillemetOuvrant, Tag::GuillemetFermant, Tag::GuillemetDroit});
  // Longer marks rest on the tag alone, and an empty word leaves here, before front() is called.
  if (DonneLongueur() != 1) return tagDeGuillemet;
  const char16_t signe = DonneMot().front();
  const bool apostrophe = UniCaractere::EstApostrophe(signe);
  if (tagDeGuillemet && !apostrophe && !UniCaractere::EstGuillemet(signe)) return true;
  const bool simple = apostrophe || EstUnDesSignes(this, u"„』『》《」「＂‹›");
  if (!simple && !tagDeGuillemet && !EstUnDesSignes(this, u"‚`´")) return false;
  // Apostrophes and the signs listed as simple need only a twin; the others that get this far must
  // also have a settled opening or closing role.
  return AUnJumeau(this) && (simple || DonneTypeOuvertureGuillemet(this) != eOuvertureGuillemet::Indetermine);
}

bool NoeudEN::EstGuillemetOuvrant() const {
  const eOuvertureGuillemet ouverture = DonneTypeOuvertureGuillemet(this);
  // “ and ‘ close quotations in some languages, so this test comes before the tag and can overrule
  // it.
  if (EstUnDesSignes(this, u"“‘") && ouverture == eOuvertureGuillemet::Fermant) return false;
  if (ATag(Tag::GuillemetOuvrant) || EstUnDesSignes(this, u"«„『「《‹")) return true;
  const bool ambigu = EstMotExact(u"‚") || (EstMotExact(u"`") && AUnJumeau(this));
  // For these signs any settled role is enough, even a closing one.
  if (ambigu && ouverture != eOuvertureGuillemet::Indetermine) return true;
  return ouverture == eOuvertureGuillemet::Ouvrant && !Est(this, {Tag::DeuxPoints, Tag::ParentheseOuvrante});
}

bool NoeudEN::EstGuillemetFermant() const {
  if (ATag(Tag::GuillemetFermant) || EstUnDesSignes(this, u"»』》」›")) return true;
  const eOuvertureGuillemet ouverture = DonneTypeOuvertureGuillemet(this);
  if (EstMotExact(u"´") && AUnJumeau(this) && ouverture != eOuvertureGuillemet::Indetermine) return true;
  // A “ or ‘ that EstGuillemetOuvrant refuses for its closing role is accepted here, unless one of
  // the two excluded tags applies.
  return ouverture == eOuvertureGuillemet::Fermant && !Est(this, {Tag::DeuxPoints, Tag::ParentheseFermante});
}

// The length check must come first, since front() needs a character.
bool NoeudEN::EstApostrophe() const { return DonneLongueur() == 1 && UniCaractere::EstApostrophe(DonneMot().front()); }

bool NoeudEN::EstSigneOperation() const { return EstUnDesSignes(this, u"+−×÷±="); }

bool NoeudEN::EstPourcentage() const { return EstUnDesSignes(this, u"%‰"); }

bool NoeudEN::EstSuffixeContractionCollay() const {
  // Being glued to the previous word tells the "s" of "it's" from a letter standing alone.
  return EstCollayAuPrecedent() && Est(this, {u"t", u"s", u"d", u"m", u"re", u"ve", u"ll"});
}

const NoeudEN* NoeudEN::DonnePremierNoeudPhrase() const { return DonneHypothese()->DonnePremierNoeud(); }

const NoeudEN* NoeudEN::DonneDernierNoeudPhrase() const { return DonneHypothese()->DonneDernierNoeud(); }

}  // namespace parlix
