/*
 * Turns a correction candidate into the message shown to the user, with its level, error code,
 * guide and group. Each builder reads the words found and the replacement proposed, then fills in
 * a sentence; none of them changes the candidate. Spelling messages mostly pass through
 * MessageGraphie, and the comparative and superlative share MessageDegre. The dictionary form
 * quoted in several texts comes from the replacement, and the last function registers the builders
 * for the rules.
 */
#include "rules/library/shared/word_formation.h"

#include <algorithm>

#include "generators/messages.h"
#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// Serves the callers whose word is in the dictionary after all: saying that it does not exist
// would be false, so the text only calls it rare.
Message MessageMotRare(const CorrectionCandidate& c) {
  return MessageGraphie(
      Formate(u"The word %s is rare. It may be better to use %s instead.", c.DecrisNoeuds(), c.DecrisMotPropose()),
      CodeErreur::EN_WordFormation);
}

// What differs between the comparative and the superlative, so that one function can write both
// messages.
struct Degre {
  Vue nom;
  // Includes its trailing space: the length of this text is what gets cut off the replacement, and
  // the adjective must not start with a blank.
  Vue adverbe;
  Vue formeDeBad;
  CodeErreur code;
};

// Finds the adjective in three steps, the later ones overriding the first. "bigger" relies on the
// dictionary and gives "big", "worse" is matched as a whole and gives "bad", and "more useful"
// loses its first five characters and gives "useful".
Message MessageDegre(const CorrectionCandidate& c, const Degre& degre) {
  ChaineN base = DonneBaseDuRemplacement(c, Categorie::Adj);
  if (c.remplacement.Egal(degre.formeDeBad, Malgray::Casse)) base = u"bad";
  if (c.remplacement.CommencePar(degre.adverbe, Malgray::Casse))
    base = c.remplacement.SousChaine(Longueur(degre.adverbe));
  return {Formate(u"The %s form of the adjective \vG%s\vg is \vG%s\vg.", degre.nom, base, c.remplacement),
          Niveau::Certain, degre.code, Guide::Gram_ComparativeSuperlative, Regroupement::Adjectif};
}

}  // namespace

Message MessageGraphie(ChaineN texte, CodeErreur code, Regroupement regroupement) {
  return {std::move(texte), Niveau::Certain, code, Guide::LienDicoDef, regroupement};
}

// Looks up the replacement and not the word typed, since the latter may be a form that the
// dictionary does not have.
ChaineN DonneBaseDuRemplacement(const CorrectionCandidate& c, Categorie categorie) {
  return DonneFormeFlechieDuMot(c.remplacement, categorie, Flexion::Base, true);
}

// Only the first word of the span decides between "rare" and "doesn't exist".
Message MsgMauvaiseFormation(const CorrectionCandidate& c) {
  if (Connu(c.premier)) return MessageMotRare(c);
  return MessageGraphie(Formate(u"The word \vG%s\vg doesn't exist. Consider %s instead.",
                                EnMinuscules(c.DonneMotPremierNoeud()), c.DecrisMotPropose()),
                        CodeErreur::EN_WordFormation);
}

// Softer than MsgMauvaiseFormation for an unknown word: it claims only that the dictionary lacks
// it, and offers the personal dictionary as a way out.
Message MsgMauvaiseFormationSuffixe(const CorrectionCandidate& c) {
  if (Connu(c.premier)) return MessageMotRare(c);
  const ChaineN mot = EnMinuscules(c.DonneMotPremierNoeud());
  return MessageGraphie(
      Formate(u"The word \vG%s\vg is not in the dictionary. Consider %s instead, or add \vG%s\vg to your "
              u"personal dictionary if it is the intended word.",
              mot, c.DecrisMotPropose(), mot),
      CodeErreur::EN_WordFormation);
}

// A replacement equal to its own singular means that the noun has no plural in -s to offer. For
// "informations" corrected to "information" the first text is used; for "childs" corrected to
// "children" the base is "child", so the second one names both forms. The replacement must be a
// noun that the lookup knows, because both texts quote its base.
Message MsgMauvaiseFormationPluriel(const CorrectionCandidate& c) {
  const ChaineN singulier = DonneBaseDuRemplacement(c, Categorie::Noun);
  return {singulier.Egal(c.remplacement, Malgray::Casse)
              ? Formate(u"The noun \vG%s\vg does not take a plural suffix.", singulier)
              : Formate(u"The plural form of the noun \vG%s\vg is \vG%s\vg.", singulier, EnMinuscules(c.remplacement)),
          Niveau::Certain, CodeErreur::EN_PluralFormation, Guide::Spell_IrregularPlurals, Regroupement::Pluriel};
}

Message MsgFormationComparatif(const CorrectionCandidate& c) {
  return MessageDegre(c, {u"comparative", u"more ", u"worse", CodeErreur::EN_Comparative});
}

Message MsgFormationSuperlatif(const CorrectionCandidate& c) {
  return MessageDegre(c, {u"superlative", u"most ", u"worst", CodeErreur::EN_Superlative});
}

// The replacement opens the sentence, hence the capital: "Went is the correct form of the
// irregular verb go."
Message MsgVerbeIrregulier(const CorrectionCandidate& c) {
  return {Formate(u"\vG%s\vg is the correct form of the irregular verb \vI%s\vi.",
                  AvecMajusculeInitiale(c.remplacement), DonneBaseDuRemplacement(c, Categorie::Verb)),
          Niveau::Certain, CodeErreur::EN_IrregVerb, Guide::Gram_IrregularVerbs, Regroupement::Conjugaison};
}

Message MsgAdjTjrsSing(const CorrectionCandidate& c) {
  return {Formate(u"Adjectives, such as %s, do not take a plural ending.", c.DecrisMotPropose()), Niveau::Certain,
          CodeErreur::EN_Plural_Adj, Guide::Gram_AdjectiveIntro, Regroupement::Adjectif};
}

Message MsgOneWord(const CorrectionCandidate& c) {
  return MessageGraphie(Formate(u"\vG%s\vg is a single word.", AvecMajusculeInitiale(c.remplacement)),
                        CodeErreur::EN_OneWord, Regroupement::Soudure);
}

Message MsgTwoWords(const CorrectionCandidate& c) {
  // A replacement such as "10 km" starts with a digit and gets a general remark on numbers. One
  // such as "a lot" is quoted instead, with a capital because it opens the sentence.
  return {UniCaractere::EstChiffre(PremierCar(c.remplacement))
              ? ChaineN(u"Numbers should be separated from the following word by a space.")
              : Formate(u"\vG%s\vg should not be written as a single word.", AvecMajusculeInitiale(c.remplacement)),
          Niveau::Certain, CodeErreur::EN_OpenCompound, Guide::Aucun, Regroupement::Soudure};
}

Message MsgTraitsUnion(const CorrectionCandidate& c) {
  // The kind of word is read from the corrected first node: a prefix or a combining form makes it
  // "affixed".
  const Vue sorte = Est(c.premierCorrige, {Categorie::Prefix, Categorie::CombFormL}) ? u"affixed" : u"compound";
  // Counts the hyphens to agree the ending: "well-known" has one and takes "a hyphen",
  // "state-of-the-art" has three and takes "hyphens".
  const Vue traits = std::count(c.remplacement.begin(), c.remplacement.end(), u'-') > 1 ? u"hyphens" : u"a hyphen";
  return {Formate(u"The %s word \vG%s\vg should be written with %s.", sorte, c.remplacement, traits), Niveau::Certain,
          CodeErreur::EN_MissingHyphen, Guide::Punct_HyphensInCompounds, Regroupement::Soudure};
}

Message MsgPasTraitUnion(const CorrectionCandidate& c) {
  return MessageGraphie(Formate(u"The word \vG%s\vg should be written without a hyphen.", c.remplacement),
                        CodeErreur::EN_UnnecessaryHyphen, Regroupement::Soudure);
}

// The text is fixed, but the parameter stays so that the signature matches the other registered
// builders.
Message MsgMauvaiseCoupure(const CorrectionCandidate&) {
  return {u"The space seems to be in the wrong place.", Niveau::Certain, CodeErreur::EN_Spelling, Guide::Aucun,
          Regroupement::Graphie};
}

// A single word is left to the standard spelling message. A span of several words needs its own
// text, which quotes the whole of it.
Message MsgOrtho(const CorrectionCandidate& c) {
  if (c.premier == c.dernier) return MsgOrthoStandard(c);
  return MessageGraphie(Formate(u"The word \vG%s\vg seems misspelled.", c.DonneTexteNoeuds()), CodeErreur::EN_Spelling);
}

// Shares its error code with MsgMissingDiacritic, so only the wording tells the two cases apart.
Message MsgDiacritic(const CorrectionCandidate&) {
  return MessageGraphie(u"This word seems to have incorrect diacritics.", CodeErreur::EN_Diacritics);
}

Message MsgMissingDiacritic(const CorrectionCandidate&) {
  return MessageGraphie(u"This word seems to have missing diacritics.", CodeErreur::EN_Diacritics);
}

// A new builder must be listed here to be registered. The two shared helpers that the header also
// declares are not, since they take other parameters than a candidate alone.
void EnregistreFormationDesMots(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, MsgMauvaiseFormation, MsgMauvaiseFormationSuffixe, MsgMauvaiseFormationPluriel,
             MsgFormationComparatif, MsgFormationSuperlatif, MsgVerbeIrregulier, MsgAdjTjrsSing, MsgOneWord,
             MsgTwoWords, MsgTraitsUnion, MsgPasTraitUnion, MsgMauvaiseCoupure, MsgOrtho, MsgDiacritic,
             MsgMissingDiacritic);
}

}  // namespace parlix
