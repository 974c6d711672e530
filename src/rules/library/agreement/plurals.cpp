/*
 * Rewrites nouns in the right number and words the messages that explain such corrections. The two
 * actions build a replacement from the corrected words and give it to the candidate; the messages
 * then quote that replacement, the original words or a labelled node. Small private builders set
 * the level, error code and grouping, so that most messages choose only their text and guide. In
 * the texts, \vG and \vg enclose a quoted word. Constant messages sit in a table, and the last
 * function registers both kinds along with the actions.
 */
#include "rules/library/agreement/plurals.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

constexpr Guide kPlurielRegulier = Guide::Spell_RegularPlural;
constexpr Guide kComptables = Guide::Gram_CountableUncountableDifficult;
constexpr Guide kAccord = Guide::Gram_NounDeterminerNumber;
constexpr Guide kToujoursPluriel = Guide::Gram_SingularPluralOnly;

// The slot opens the sentence, so it takes a capitalised word; in the next text it comes after
// "If" and takes the word as it is.
constexpr Vue kSansDeterminant = u"\vG%s\vg should be plural since it does not have a determiner and is countable.";
constexpr Vue kSansDeterminantSiComptable =
    u"If \vG%s\vg is used as a count noun, and not a mass noun, it should be plural since it does not have a "
    u"determiner.";

constexpr MessageFixe kMessages[] = {
    {"MsgAdjBankruptSing", u"The adjective \vGbankrupt\vg does not take a final \vG-\u2060s\vg.", Niveau::Certain,
     CodeErreur::EN_UnnecessaryPlural, Guide::Gram_AdjectiveIntro, Regroupement::Adjectif},
    {"MsgNomCongratulationPlur",
     u"\vGCongratulations\vg should be plural when used as ‘a statement expressing happiness to someone’.",
     Niveau::Certain, CodeErreur::EN_Plural, kPlurielRegulier, Regroupement::NombreNom},
    {"MsgNomExpensePlur",
     u"\vGExpenses\vg should be plural when referring to ‘the money spent doing something related to a particular "
     u"task’.",
     Niveau::Certain, CodeErreur::EN_Plural, kPlurielRegulier, Regroupement::NombreNom},
    {"MsgNomRegardPlur", u"\vGRegards\vg should be plural when it refers to greetings.", Niveau::Certain,
     CodeErreur::EN_Plural, kPlurielRegulier, Regroupement::NombreNom},
    {"MsgAlertePeoples",
     u"\vGPeoples\vg refers to “groups of tribes, nations, etc.”. Make sure you did not intend to write \vGpeople\vg, "
     u"which means “a group of persons” or “human beings in general”.",
     Niveau::Possible, CodeErreur::EN_PeoplePeoples, Guide::LienDicoDef, Regroupement::AlerteNombreNom},
    {"MsgSport", u"\vGSport\vg always takes an \vGs\vg in compound words.", Niveau::Certain, CodeErreur::EN_SportSports,
     Guide::Gram_Compounds, Regroupement::NombreNom},
};

Message AuPluriel(ChaineN texte, Guide guide) {
  return {std::move(texte), Niveau::Certain, CodeErreur::EN_Plural, guide, Regroupement::NombreNom};
}

// The guide on countable nouns is attached by default; a caller that wants none has to pass an
// empty Guide.
Message AuSingulier(ChaineN texte, Guide guide = kComptables) {
  return {std::move(texte), Niveau::Certain, CodeErreur::EN_Singular, guide, Regroupement::NombreNom};
}

// Goes under subject agreement and not noun number, for corrections where the final "s" belongs to
// a verb.
Message AccordDuVerbe(ChaineN texte) {
  return {std::move(texte), Niveau::Certain, CodeErreur::EN_AgreementSubjVerb, Guide::Gram_SubjectVerbAgreement,
          Regroupement::AccordSujet};
}

// The replacement, as the first word of a message.
ChaineN Propose(const CorrectionCandidate& c) { return AvecMajusculeInitiale(c.remplacement); }

// `mots` is quoted inside the sentence, so it is given in lower case.
Message PlurielApres(const CorrectionCandidate& c, Vue mots) {
  return AuPluriel(Formate(u"\vG%s\vg should be plural when it follows \vG%s\vg.", Propose(c), mots), kAccord);
}

// For phrases that also admit a singular, such as "all the cake": the advice is therefore
// conditional. The replacement stays uncapitalised because it comes after the opening clause.
Message PlurielSiIndivisible(const CorrectionCandidate& c, Vue mots) {
  return AuPluriel(Formate(u"If it does not refer to something that can be subdivided, \vG%s\vg should be plural when "
                           u"it follows \vG%s\vg.",
                           c.remplacement, mots),
                   kComptables);
}

// Without a labelled node, the first corrected word stands in for it.
Vue MotDiese(const CorrectionCandidate& c) { return MotDe(c.DonneNoeud() ? c.DonneNoeud() : c.premier); }

// The corrected words from the label "debut" to the label "fin".
ChaineN DecrisExpression(const CorrectionCandidate& c) {
  const NoeudEN* debut = c.DonneNoeud(u"debut");
  const NoeudEN* fin = c.DonneDernierNoeud(u"fin");
  // One label is enough to go on; with neither, or without corrected words, a general phrase fills
  // the slot.
  if (!c.premier || !c.dernier || (!debut && !fin)) return u"this expression";
  const Vue texte = c.DonneHypothese()->DonneTexte();
  // The expression reaches out to a label only if that label lies outside the corrected words;
  // otherwise their own edge is used. Precede has to answer false for an absent label, as the
  // label is dereferenced when it answers true.
  const int gauche = Precede(debut, c.premier) ? debut->DonneDebut() : c.premier->DonneDebut();
  const int droite = Precede(c.dernier, fin) ? fin->DonneFin() : c.dernier->DonneFin();
  // The original text is kept on both sides and the replacement put in the middle. With "in good
  // term with", labels on "in" and "with" and "term" corrected to "terms", the left part is
  // characters 0 to 8, "in good ", and the right part starts at 12, " with": the message quotes
  // "in good terms with".
  return Joins({u"the expression \vG", SousVue(texte, gauche, c.premier->DonneDebut() - gauche), c.remplacement,
                SousVue(texte, c.dernier->DonneFin(), droite - c.dernier->DonneFin()), u"\vg"});
}

}  // namespace

// ---- Actions ----

bool AjouteS(CorrectionCandidate& c) { return c.premier && c.Remplace(Joins({MotDe(c.premier), u"s"})); }

bool MetsGroupeNominalAuPluriel(CorrectionCandidate& c) {
  // At least two words are needed, the determiner and the noun; otherwise the action fails and
  // replaces nothing.
  if (!Precede(c.premier, c.dernier)) return false;
  const int debut = Suivant(c.premier)->DonneDebut();
  // "a" and "an" have no plural and vanish along with their space, while another determiner takes
  // its own plural.
  const ChaineN determinant = AOuAn(c.premier) ? ChaineN() : Joins({c.premier->DonnePluriel(), u" "});
  // The text from the second word up to the noun is copied unchanged, spaces included: "this old
  // house" becomes "these " + "old " + "houses", and "a big house" becomes "big houses". When the
  // noun directly follows the determiner, the middle part is empty.
  return c.Remplace(
      Joins({determinant, SousVue(c.DonneHypothese()->DonneTexte(), debut, c.dernier->DonneDebut() - debut),
             c.dernier->DonnePluriel()}));
}

// ---- Messages that ask for a plural ----

Message MsgNomPlur(const CorrectionCandidate& c) {
  return AuPluriel(Formate(u"\vG%s\vg should be plural in this context.", Propose(c)), kPlurielRegulier);
}

Message MsgNomHabituellementPlur(const CorrectionCandidate& c) {
  return AuPluriel(Formate(u"\vG%s\vg is usually plural.", Propose(c)), kToujoursPluriel);
}

Message MsgNomHabituellementPlurDansCtx(const CorrectionCandidate& c) {
  return AuPluriel(Formate(u"\vG%s\vg is usually plural in this context.", Propose(c)), kAccord);
}

Message MsgNomToujoursPlur(const CorrectionCandidate& c) {
  // The replacement comes after "The noun", so it is not capitalised.
  return AuPluriel(Formate(u"The noun \vG%s\vg is always plural.", c.remplacement), kToujoursPluriel);
}

Message MsgNomPlurSiComptable(const CorrectionCandidate& c) {
  return AuPluriel(Formate(u"\vG%s\vg is plural when it is countable.", Propose(c)), kComptables);
}

Message MsgNomPlurApresAVarietyOf(const CorrectionCandidate& c) { return PlurielApres(c, u"a variety of"); }

Message MsgNomPlurApresAnyAndAll(const CorrectionCandidate& c) { return PlurielApres(c, u"any and all"); }

Message MsgNomPlurApresAnyMore(const CorrectionCandidate& c) { return PlurielApres(c, u"any more"); }

Message MsgNomPlurApresAnyOfThe(const CorrectionCandidate& c) { return PlurielApres(c, u"any of the"); }

Message MsgNomPlurApresEitherOfThe(const CorrectionCandidate& c) { return PlurielApres(c, u"either of the"); }

Message MsgNomPlurApresTheNumberOf(const CorrectionCandidate& c) { return PlurielApres(c, u"the number of"); }

Message MsgNomPlurApresAllOfThe(const CorrectionCandidate& c) { return PlurielSiIndivisible(c, u"all of the"); }

Message MsgNomPlurApresAllThe(const CorrectionCandidate& c) { return PlurielSiIndivisible(c, u"all the"); }

Message MsgNomPlurApresAmong(const CorrectionCandidate& c) {
  return AuPluriel(Formate(u"\vG%s\vg should be plural when it follows the preposition \vGamong\vg.", Propose(c)),
                   kPlurielRegulier);
}

Message MsgNomPlurDansExpression(const CorrectionCandidate& c) {
  // The replacement appears twice, alone at the start and then within the rebuilt expression.
  return AuPluriel(Formate(u"\vG%s\vg should be plural in %s.", Propose(c), DecrisExpression(c)), kPlurielRegulier);
}

Message MsgNomConditionPlur(const CorrectionCandidate& c) {
  // The sense depends on the labelled word: "weather" and "living" have their own, and any other
  // word, such as "working", keeps this one.
  Vue sens = u"the situation in which someone works";
  if (Est(c.DonneNoeud(), u"weather")) sens = u"the state of the weather";
  if (Est(c.DonneNoeud(), u"living")) sens = u"the situation in which someone lives";
  return AuPluriel(Formate(u"\vGConditions\vg should be plural when referring to ‘%s’.", sens), kPlurielRegulier);
}

Message MsgNomPlurDevantIntervalle(const CorrectionCandidate& c) {
  // An abbreviation is spelled out in the message, though the replacement itself stays "p." or
  // "pp.". `nom` is a view of a literal or of c.remplacement, and both outlive the formatting.
  const Vue nom = Parmi(c.remplacement, {u"p.", u"pp."}) ? u"pages" : Vue(c.remplacement);
  return AuPluriel(Formate(u"Since there are more than one \vG%s\vg, this word should be plural.", nom),
                   kPlurielRegulier);
}

// Also the way out for the messages on missing determiners when the corrected word turns out to be
// a verb.
Message MsgVerbe3eSing(const CorrectionCandidate& c) {
  return AccordDuVerbe(Formate(u"\vG%s\vg should be in the third person singular in this context.", Propose(c)));
}

Message MsgNomPlurSansDet(const CorrectionCandidate& c) {
  // A final "s" makes a plural of a noun but a third person singular of a verb: "walk" gives
  // "walks" in both cases. If the word is read as a verb, an explanation about determiners would
  // be wrong.
  if (Est(c.premier, &NoeudEN::EstVerbe)) return MsgVerbe3eSing(c);
  // The firm wording quotes the plural proposed; the conditional one quotes the words as written,
  // since their use as a count noun is in doubt.
  return AuPluriel(AUnNomComptableParmiMotsNonDesambiguises(c.premier)
                       ? Formate(kSansDeterminant, Propose(c))
                       : Formate(kSansDeterminantSiComptable, c.DonneTexteNoeuds()),
                   kComptables);
}

Message MsgNomPlurSansDetAvecClitPoss(const CorrectionCandidate& c) {
  if (Est(c.premier, &NoeudEN::EstVerbe)) return MsgVerbe3eSing(c);
  // The test is the reverse of the one in MsgNomPlurSansDet: here a true answer leads to the
  // conditional wording. The firm wording drops the last character of the replacement, so that
  // "students’" is quoted as "Students", without its apostrophe.
  return AuPluriel(NomNonComptableNonAmbiguComptableRare(c.premier)
                       ? Formate(kSansDeterminantSiComptable, c.remplacement)
                       : Formate(kSansDeterminant, Propose(c).EnleveFin(1)),
                   kComptables);
}

Message MsgPlurielKind(const CorrectionCandidate& c) {
  return AuPluriel(Formate(u"When \vG%s\vg is followed by a plural noun, it should be plural.", MotDiese(c)), kAccord);
}

Message MsgPlurielTrousers(const CorrectionCandidate& c) {
  // The "s" after the slot is part of the text, so the word must come without it: "trouser" gives
  // "Trousers".
  return AuPluriel(Formate(u"\vG%ss\vg is always plural.", AvecMajusculeInitiale(MotDiese(c))), kToujoursPluriel);
}

Message MsgPairOfTrousers(const CorrectionCandidate& c) {
  // The labelled word is quoted and not the replacement, which may contain "pair of" as well.
  return {Formate(u"\vG%s\vg is uncountable. You must use \vGpair of\vg to count the number of items.",
                  AvecMajusculeInitiale(MotDiese(c))),
          Niveau::Certain, CodeErreur::EN_PairOf, kComptables, Regroupement::NombreNom};
}

// ---- Messages that ask for a singular ----

Message MsgNomSing(const CorrectionCandidate& c) {
  return AuSingulier(Formate(u"\vG%s\vg should be singular in this context.", Propose(c)));
}

Message MsgNomSingNonComptable(const CorrectionCandidate& c) {
  return AuSingulier(Formate(u"\vG%s\vg is uncountable and should be singular in this context.", Propose(c)));
}

Message MsgNomHabituellementSingNonComptable(const CorrectionCandidate& c) {
  return AuSingulier(Formate(u"\vG%s\vg is usually uncountable and singular in this context.", Propose(c)));
}

Message MsgNomSingAvecNomsRepetays(const CorrectionCandidate& c) {
  // Quotes the base form of the first corrected word; the replacement serves only when there is no
  // such word.
  return AuSingulier(
      Formate(u"When an expression contains nouns that are repeated, the latter (such as \vG%s\vg) should be singular.",
              c.premier ? c.premier->DonneFormeCanonique() : c.remplacement));
}

Message MsgNomSingDevantCardinal(const CorrectionCandidate& c) {
  const Vue nom = Parmi(c.remplacement, {u"p."}) ? u"page" : Vue(c.remplacement);
  // The empty guide is passed on purpose, as leaving it out would attach the one on countable
  // nouns.
  return AuSingulier(Formate(u"Since there is only one \vG%s\vg, this word should be singular.", nom), Guide{});
}

Message MsgNomSingDActiviteLieeAEndroitApresPrep(const CorrectionCandidate& c) {
  // Two words are quoted: the activity is the replacement, and the preposition is the labelled
  // word, put in lower case because it falls at the end of the sentence.
  return AuSingulier(Formate(
      u"\vG%s\vg, which denotes an activity linked to a location, should be singular after the preposition \vG%s\vg.",
      Propose(c), EnMinuscules(MotDiese(c))));
}

Message MsgNomSingDansExpression(const CorrectionCandidate& c) {
  return AuSingulier(Formate(u"\vG%s\vg should be singular in %s.", Propose(c), DecrisExpression(c)));
}

Message MsgNomSingModificateurDeNom(const CorrectionCandidate& c) {
  const NoeudEN* suivant = c.DonneDeuxiemeNoeud();
  // Tested before the verb, so a word that is both, such as "plans", is explained as a noun being
  // modified.
  if (Nom(suivant))
    return AuSingulier(
        Formate(u"\vG%s\vg should be singular because it modifies the noun \vG%s\vg.", Propose(c), MotDe(suivant)),
        Guide::Gram_PluralsCompounds);
  // Here the noun is a subject, so the message moves to agreement and quotes the word as written,
  // not its replacement.
  if (Est(suivant, Flexion::TroisiemeSing))
    return AccordDuVerbe(Formate(u"\vG%s\vg should be singular to agree with \vG%s\vg.",
                                 AvecMajusculeInitiale(MotDe(c.premier)), MotDe(suivant)));
  // Reached also when the second node is absent, hence a text that names no other word.
  return AuSingulier(Formate(u"\vG%s\vg should be singular because it is a modifier.", Propose(c)),
                     Guide::Gram_PluralsCompounds);
}

Message MsgPlurielNomNumeral(const CorrectionCandidate& c) {
  // The prefix may be a single node, "mid-", or two, "mid" and a hyphen; both must be recognised.
  // After it the numeral takes the plural, as in "mid-sixties", so the advice and the error code
  // are the opposite of those given below.
  if (Est(Precedent(c.premier), u"mid-") ||
      (TraitUnion(Precedent(c.premier)) && Est(Precedent(c.premier, 2), u"mid"))) {
    return {Formate(u"When \vG%s\vg is preceded by the prefix \vImid-\vi, it should be pluralized.", MotDe(c.premier)),
            Niveau::Certain, CodeErreur::EN_Plural, Guide::Gram_CompositeNumbers, Regroupement::AccordDeterminant};
  }
  return {Formate(u"When \vG%s\vg is preceded by a cardinal number, it should not be pluralized.", MotDe(c.premier)),
          Niveau::Certain, CodeErreur::EN_Singular, Guide::Gram_CompositeNumbers, Regroupement::AccordDeterminant};
}

Message MsgPlurielNomNumeralSeveral(const CorrectionCandidate& c) {
  return {Formate(u"When \vG%s\vg is preceded by \vGseveral\vg, it should not be pluralized.", MotDe(c.premier)),
          Niveau::Certain, CodeErreur::EN_Singular, Guide::Gram_CompositeNumbers, Regroupement::AccordDeterminant};
}

Message MsgAlerteRegardSingDansExpression(const CorrectionCandidate& c) {
  // The slot takes the first corrected word, so the correction must begin at the preposition: "In
  // regards to" gives "in regard to". The level is Probable because the objection concerns formal
  // contexts only.
  return {Formate(u"The plural \vGregards\vg in this expression is not recommended in formal contexts; it is "
                  u"preferable to write \vG%s regard to\vg.",
                  EnMinuscules(MotDe(c.premier))),
          Niveau::Probable, CodeErreur::EN_RegisterInformal, Guide::LienDicoDef, Regroupement::AlerteNombreNom};
}

void EnregistrePluriels(RegistreFonctionsRegles& registre) {
  // A function left out of this list is not entered in the registry by this file.
  ENREGISTRE(registre, AjouteS, MetsGroupeNominalAuPluriel, MsgNomPlur, MsgNomHabituellementPlur,
             MsgNomHabituellementPlurDansCtx, MsgNomToujoursPlur, MsgNomPlurSiComptable, MsgNomPlurApresAVarietyOf,
             MsgNomPlurApresAnyAndAll, MsgNomPlurApresAnyMore, MsgNomPlurApresAnyOfThe, MsgNomPlurApresEitherOfThe,
             MsgNomPlurApresTheNumberOf, MsgNomPlurApresAllOfThe, MsgNomPlurApresAllThe, MsgNomPlurApresAmong,
             MsgNomPlurDansExpression, MsgNomConditionPlur, MsgNomPlurDevantIntervalle, MsgVerbe3eSing,
             MsgNomPlurSansDet, MsgNomPlurSansDetAvecClitPoss, MsgPlurielKind, MsgPlurielTrousers, MsgPairOfTrousers,
             MsgNomSing, MsgNomSingNonComptable, MsgNomHabituellementSingNonComptable, MsgNomSingAvecNomsRepetays,
             MsgNomSingDevantCardinal, MsgNomSingDActiviteLieeAEndroitApresPrep, MsgNomSingDansExpression,
             MsgNomSingModificateurDeNom, MsgPlurielNomNumeral, MsgPlurielNomNumeralSeveral,
             MsgAlerteRegardSingDansExpression);
  registre.Ajoute(kMessages);
  // These messages depend on the labelled word. Without it, MotDiese would fall back on the first
  // corrected word, which could then be quoted as the preposition, and MsgNomConditionPlur could
  // miss the sense it should choose. MsgPlurielKind and MsgPlurielTrousers call MotDiese too but
  // are not held to a label here, so they may quote the corrected word itself.
  for (const char* nom : {"MsgNomConditionPlur", "MsgNomSingDActiviteLieeAEndroitApresPrep", "MsgPairOfTrousers"})
    registre.ExigeEtiquette(nom, u"#");
}

}  // namespace parlix
