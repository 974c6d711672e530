/*
 * Supplies the rule engine with corrections that change a word's class or form, and with the
 * explanations shown for such errors. An action reads the nodes of the candidate's span, builds a
 * replacement text and hands it to Remplace, or returns false without replacing anything. A
 * message function turns the candidate, often its replacement text as well, into a Message holding
 * text, certainty level, error code, guide and group. Messages that quote the replacement or
 * choose their wording by it therefore need it to be set first. Functions and fixed texts become
 * available to rules through the registration function at the end.
 */
#include "rules/library/grammar/category_messages.h"

#include "platform/tools/character.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "rules/library/shared/word_formation.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/word_forms.h"

namespace parlix {

namespace {

// True for both upper-case classes, so a word in capitals is recognised in either case; the
// actions below use it to put lower-case endings they have added into capitals.
bool EnMajuscules(const NoeudEN* n) { return Est(n, ClasseCasse::Majuscules) || Est(n, ClasseCasse::MajusculesPhrase); }

// Both comparisons ignore case, so "Good" and "GOOD" take the same branch as "good" in the
// spelling rules below.
bool EstMotOption4(Vue mot, Vue autre) { return Egal(mot, autre, Malgray::Casse); }
bool FinitParOption4(Vue mot, Vue fin) { return TerminePar(mot, fin, Malgray::Casse); }

// The default confusion text, or plain wording without a corrected reading.
Message Confusion(const CorrectionCandidate& c, Vue sansCorrection, CodeErreur code, Guide guide,
                  Regroupement regroupement) {
  // The candidate's own text wins. The caller's wording is used only when that text comes back
  // empty, so editing a fallback string changes nothing for candidates that can describe the
  // confusion themselves.
  ChaineN texte = c.MessageNePasConfondre();
  if (texte.empty()) texte = sansCorrection;
  return {std::move(texte), Niveau::Certain, code, guide, regroupement};
}

// Level comes last because nearly all callers want Certain. Callers that pass Possible or Probable
// also choose one of the "Alerte" groups; keep the two in step when adding a softer message.
Message Simple(ChaineN texte, CodeErreur code, Guide guide, Regroupement regroupement,
               Niveau niveau = Niveau::Certain) {
  return {std::move(texte), niveau, code, guide, regroupement};
}

}  // namespace

// ---- Actions ----

bool MetsCardinalEnOrdinal(CorrectionCandidate& c) { return c.premier && c.Remplace(c.premier->DonneOrdinal()); }

// Works on the spelling alone: the last two characters are taken to be the suffix, so "4th" gives
// "4" and "21st" gives "21". The minimum of three characters guarantees that something is left
// once the suffix is gone.
bool MetsOrdinalEnCardinal(CorrectionCandidate& c) {
  if (!c.premier || c.premier->DonneMot().Longueur() < 3) return false;
  return c.Remplace(SansFin(c.premier->DonneMot(), 2));
}

// Builds the adverb from the adjective's spelling, then lets the dictionary accept or refuse the
// guess. The order of the tests matters: whole words come before endings, and longer or more
// particular endings before the general case, which simply adds "ly".
bool RemplaceAdjParAdvCorrespondant(CorrectionCandidate& c) {
  if (!c.premier) return false;
  const ChaineN& mot = c.premier->DonneMot();
  ChaineN adverbe;
  if (EstMotOption4(mot, u"good")) {
    // No ending rule leads from "good" to "well"; the general case would build "goodly".
    adverbe = u"well";
  } else if (EstMotOption4(mot, u"public")) {
    // Has to be tested before the "ic" ending, which would produce "publically".
    adverbe = Joins({mot, u"ly"});
  } else if (EstMotOption4(mot, u"gentle")) {
    adverbe = u"gently";
  } else if (EstMotOption4(mot, u"subtle")) {
    adverbe = u"subtly";
  } else if (FinitParOption4(mot, u"ly")) {
    adverbe = Joins({u"in a ", mot, u" way"});  // "friendly"
  } else if (FinitParOption4(mot, u"le") && mot.Longueur() > 3 &&
             UniCaractere::EstConsonne(CarA(mot, mot.Longueur() - 3))) {
    // The letter before "le" decides. In "simple" it is "p", a consonant, so the final "e" becomes
    // "y" and gives "simply". In "sole" it is the vowel "o", so the word falls through to the last
    // branch and gives "solely". The length test keeps the index of that letter within the word.
    adverbe = ChaineN(mot).RemplaceFin(1, u"y");  // "simple"
  } else if (FinitParOption4(mot, u"y")) {
    adverbe = ChaineN(mot).RemplaceFin(1, u"ily");  // "happy"
  } else if (FinitParOption4(mot, u"ue")) {
    // Only the final "e" is dropped before "ly" is added: "true" becomes "tru" and then "truly".
    // The general case would give "truely".
    adverbe = ChaineN(mot).RemplaceFin(1, u"ly");  // "true"
  } else if (FinitParOption4(mot, u"ic")) {
    adverbe = Joins({mot, u"ally"});  // "basic"
  } else {
    adverbe = Joins({mot, u"ly"});
  }
  // The endings added above are in lower case, so "BASIC" has become "BASICally" by now; this
  // makes it "BASICALLY".
  if (EnMajuscules(c.premier)) adverbe.Majusculise();
  // The branches only guess at a spelling. Unless the dictionary knows the result as an adverb,
  // the action gives up here and the text stays as it was.
  if (!EstMotDansDico(adverbe, Categorie::Adv, Flexion::Indefinie, false)) return false;
  return c.Remplace(adverbe);
}

// The adverb is the last node of the span, while the first is looked at only for "more". This lets
// one action serve both a lone adverb, where the two nodes are the same, and a span such as "more
// quickly".
bool RemplaceAdvParAdjCorrespondant(CorrectionCandidate& c) {
  if (!c.premier || !c.dernier) return false;
  const ChaineN& mot = c.dernier->DonneMot();
  ChaineN adjectif(mot);
  if (EstMotOption4(mot, u"partly")) {
    // "partly" loses two letters and gains "ial", giving "partial". The general case would stop at
    // "part", which is not the adjective wanted.
    adjectif.RemplaceFin(2, u"ial");
  } else if (FinitParOption4(mot, u"bly")) {
    adjectif.RemplaceFin(1, u"e");  // "possibly"
  } else if (FinitParOption4(mot, u"ily")) {
    // Three letters go, not two: "happily" leaves "happ", and "y" completes "happy".
    adjectif.RemplaceFin(3, u"y");  // "happily"
  } else if (FinitParOption4(mot, u"uly")) {
    adjectif.RemplaceFin(2, u"e");  // "truly"
  } else if (FinitParOption4(mot, u"ically")) {
    // Without this branch, removing just "ly" from "basically" would leave "basical".
    adjectif.EnleveFin(4);  // "basically"
  } else if (c.dernier->EstMot(u"gently")) {
    // Here the "le" of the adjective has been lost in the adverb, and cutting "ly" would leave
    // "gent". The next branch handles "subtly" for the same reason.
    adjectif = u"gentle";
  } else if (c.dernier->EstMot(u"subtly")) {
    adjectif = u"subtle";
  } else if (adjectif.Longueur() > 2) {
    // The length test makes sure at least one letter remains after the cut.
    adjectif.EnleveFin(2);  // "quickly"
  }
  // The word "more" is absorbed into the comparative when there is one: "more quickly" first gives
  // "quick", then "quicker". If no comparative form is found, "more" is put back in front of the
  // adjective, since it belongs to the span being replaced.
  if (Est(c.premier, u"more")) {
    const ChaineN comparatif = DonneFormeFlechieDuMot(adjectif, Categorie::Adj, Flexion::Comparatif, true);
    adjectif = comparatif.empty() ? Joins({u"more ", adjectif}) : comparatif;
  }
  if (EnMajuscules(c.dernier)) adjectif.Majusculise();
  // "more careful" is two words and would not be looked up as one adjective, so the five
  // characters of "more " are skipped and only "careful" is checked. Case is ignored because the
  // line above may have turned the prefix into "MORE ".
  const Vue aVerifier = Egal(SousVue(adjectif, 0, 5), u"more ", Malgray::Casse) ? SousVue(adjectif, 5) : Vue(adjectif);
  if (!EstMotDansDico(aVerifier, Categorie::Adj, Flexion::Indefinie, false)) return false;
  return c.Remplace(adjectif);
}

// Rebuilds the coordination from the end of the span, so the pronoun at its start is never read:
// the rule that calls this has to make sure of it. At least three nodes are needed; with two, the
// next-to-last node is the first one and the action refuses.
bool RemplaceIParMeEtPlaceLeALaFinDuSujet(CorrectionCandidate& c) {
  const NoeudEN* avantDernier = c.DonneAvantDernierNoeud();
  if (!c.dernier || !avantDernier || avantDernier == c.premier) return false;
  const ChaineN& dernier = c.dernier->DonneMot();
  // Only the last two words move: "me and my sister" gives "my sister and I", "me and John" gives "John and I".
  if (Est(avantDernier, u"and")) return c.Remplace(Joins({dernier, u" and I"}));
  // The next-to-last word is not "and", so it belongs to the other person's noun group and is kept
  // in front of the last word.
  return c.Remplace(Joins({avantDernier->DonneMot(), u" ", dernier, u" and I"}));
}

// Replaces a country name by its adjective when it stands before a noun, as in "France exports".
// Most of the body is a series of refusals for contexts where the name may be right as it stands;
// the adjective itself comes from a dictionary property of the word.
bool RemplaceNomDePaysParAdj(CorrectionCandidate& c) {
  const NoeudEN* pays = c.premier;
  const NoeudEN* apres = Suivant(pays);
  // A following word is required, because the adjective needs something to qualify. A word in
  // "ing" is refused, since it may be a verb form whose subject or object is the country: "France
  // winning the match".
  if (!apres || Est(pays, Mot::US) || Est(pays, Mot::UnitedStates) || FinitParOption4(apres->DonneMot(), u"ing"))
    return false;
  // A hyphen before the name means it is part of a compound, where changing one half would break
  // the whole.
  if (TraitUnion(Precedent(pays)) || Est(apres, Mot::War) || Est(apres, Mot::PPoint)) return false;
  // A form such as "exports" can be a plural noun or a verb. In "France exports wine" no verb
  // follows, so the name is kept as a subject; in "France exports fell" the verb after it shows
  // that "exports" is a noun, and the replacement goes on.
  if (apres->PeutEtreFlexion(Flexion::TroisiemeSing) && !VerbePasBe(Suivant(apres))) return false;
  // Without a determiner, a name governed by "in" or "to" is likely to be the place itself, as in
  // "in France people say". With one, as in "in the France team", the name can still qualify the
  // noun.
  if (!Det(Precedent(pays)) && Ascendant(pays, UnDe(Mot::In, Mot::To))) return false;
  const ChaineN adjectif = pays->DonneTextePropriete(Propriete::AdjDePays);
  // An adjective equal to the name, case aside, would be a correction that corrects nothing.
  if (adjectif.empty() || Egal(adjectif, pays->DonneMot(), Malgray::Casse)) return false;
  return c.Remplace(adjectif);
}

// Whatever is not one of the four words tested becomes "theirs", "his" and "its" included. The
// calling rule must therefore let through only "my", "your", "her", "our" and "their".
bool RemplaceParPronomPossessif(CorrectionCandidate& c) {
  if (!c.premier) return false;
  const NoeudEN* n = c.premier;
  return c.Remplace(Est(n, u"my")     ? u"mine"
                    : Est(n, u"your") ? u"yours"
                    : Est(n, u"her")  ? u"hers"
                    : Est(n, u"our")  ? u"ours"
                                      : u"theirs");
}

// ---- Messages ----

Message MsgAlerteConfusionThatWhich(const CorrectionCandidate& c) {
  // The proposed word selects the explanation: "that" gets the remark on restrictive clauses, and
  // any other replacement the one on nonrestrictive clauses.
  const bool that = Egal(c.remplacement, u"that", Malgray::Casse);
  return Simple(that ? u"It is sometimes discouraged in formal American English to use \vGwhich\vg in restrictive "
                       u"relative clauses."
                     : u"The relative pronoun \vGwhich\vg should be used to introduce nonrestrictive relative clauses.",
                CodeErreur::EN_ThatWhich, Guide::Lex_ThatWhich, Regroupement::AlertePronom, Niveau::Possible);
}

// Takes text, code and guide from the alert above and raises only the level and the group, so a
// change of wording there shows up in both messages.
Message MsgConfusionThatWhich(const CorrectionCandidate& c) {
  Message message = MsgAlerteConfusionThatWhich(c);
  message.niveau = Niveau::Certain;
  message.regroupement = Regroupement::Pronom;
  return message;
}

Message MsgAlerteMineMy(const CorrectionCandidate&) {
  return Simple(Formate(u"Unless you are speaking about a pit or an explosive, %s should be used in this context.",
                        FormateMotPredefini(Mot::My, true)),
                CodeErreur::EN_CategDeterPoss, Guide::LienDicoDef, Regroupement::AlerteSyntaxeDivers, Niveau::Possible);
}

Message MsgAlertePronomDemonstratif(const CorrectionCandidate& c) {
  const Vue mot = MotDe(c.premier);
  // The plural pronouns call for "those"; every other word falls back on the singular "the one".
  const bool pluriel = Parmi(mot, {u"they", u"them"});
  return Simple(Formate(u"The personal pronoun \vG%s\vg used as the antecedent of the relative pronoun \vGwho\vg is "
                        u"very formal syntax. You can use \vG%s\vg instead.",
                        mot, pluriel ? u"those" : u"the one"),
                CodeErreur::EN_RegisterFormal, Guide::Gram_PronounPersonal, Regroupement::AlerteNiveaux,
                Niveau::Probable);
}

Message MsgAlerteWhom(const CorrectionCandidate& c) {
  return Simple(
      Formate(u"The pronoun %s is formal. Except in fixed expressions like \vIto whom it may concern\vi or in "
              u"double questions like \vIWho loves whom?\vi, you can use %s instead.",
              c.DecrisNoeuds(), FormateMotPredefini(Mot::Who)),
      CodeErreur::EN_RegisterFormal, Guide::Style_Formal, Regroupement::AlerteNiveaux, Niveau::Probable);
}

// The first node must be the wrong conjunction, not "between". It is put in lower case so that
// "OR" is quoted as "or".
Message MsgBetweenAnd(const CorrectionCandidate& c) {
  return Simple(Formate(u"%s should be combined with \vGand\vg instead of \vG%s\vg.", FormateMotPredefini(Mot::Between),
                        EnMinuscules(MotDe(c.premier))),
                CodeErreur::EN_BetweenAnd, Guide{}, Regroupement::SyntaxeDivers);
}

Message MsgCardinalVsOrdinal(const CorrectionCandidate& c) {
  // The code names the class that is wanted, not the one found: an ordinal in the text is reported
  // under the cardinal code, and anything else under the ordinal code.
  const bool ordinal = Est(c.premier, &NoeudEN::EstOrdinal);
  return Confusion(c, u"Do not confuse the cardinal number with the ordinal number.",
                   ordinal ? CodeErreur::EN_CategCard : CodeErreur::EN_Ordinal, Guide::Gram_Numerals,
                   Regroupement::SyntaxeDivers);
}

// One sentence shared by the adjective, adverb and verb messages, which differ only in their error
// code.
static Message DoitEtreUtilise(const CorrectionCandidate& c, CodeErreur code) {
  return Simple(Formate(u"%s should be used in this context.", c.DecrisMotPropose(true)), code, Guide::LienDicoDef,
                Regroupement::SyntaxeDivers);
}

// The property is tested on the word in the text, not on the replacement. A country name that has
// an adjective thus gets a code of its own, apart from other adjective errors.
Message MsgCategAdj(const CorrectionCandidate& c) {
  return DoitEtreUtilise(c,
                         Est(c.premier, Propriete::AdjDePays) ? CodeErreur::EN_CategAdjPays : CodeErreur::EN_CategAdj);
}

Message MsgCategAdv(const CorrectionCandidate& c) { return DoitEtreUtilise(c, CodeErreur::EN_CategAdverb); }

Message MsgCategVerbe(const CorrectionCandidate& c) { return DoitEtreUtilise(c, CodeErreur::EN_CategVerb); }

Message MsgCategArticle(const CorrectionCandidate& c) {
  return Simple(Formate(u"The article %s should be used in this context.", c.DecrisMotPropose()),
                CodeErreur::EN_CategArticle, Guide::LienDicoDef, Regroupement::SyntaxeDivers);
}

Message MsgCategDeterPoss(const CorrectionCandidate& c) {
  // "mine" is also a noun, hence the reservation about pits and explosives. Both formats must keep
  // exactly one placeholder, as they share the argument list below.
  const Vue format = Egal(MotDe(c.premier), u"mine", Malgray::Casse)
                         ? u"Unless you are speaking about a pit or an explosive, %s should be used in this context."
                         : u"%s should be used in this context.";
  return Simple(Formate(format, c.DecrisMotPropose(true)), CodeErreur::EN_CategDeterPoss, Guide::LienDicoDef,
                Regroupement::SyntaxeDivers);
}

Message MsgCategLesser(const CorrectionCandidate& c) {
  return Simple(Formate(u"The adverb %s seems more appropriate than the adjective \vGlesser\vg (“inferior”) in this "
                        u"context.",
                        c.DecrisMotPropose()),
                CodeErreur::EN_CategAdverb, Guide::LienDicoDef, Regroupement::SyntaxeDivers);
}

Message MsgCategNom(const CorrectionCandidate& c) {
  return Simple(Formate(u"The noun %s should be used in this context.", c.DecrisMotPropose()), CodeErreur::EN_CategNoun,
                Guide::LienDicoDef, Regroupement::SyntaxeDivers);
}

Message MsgCategPP(const CorrectionCandidate& c) {
  return Simple(Formate(u"The past participle form \vG%s\vg is required here.", c.remplacement), CodeErreur::EN_CategPP,
                Guide::LienDicoDef, Regroupement::SyntaxeDivers);
}

Message MsgConfusionMeI(const CorrectionCandidate& c) {
  ChaineN texte = u"The first person singular pronoun is \vGI\vg when it’s a subject.";
  // The remark on word order is added only for a span like "me and John", whose second node is
  // "and"; a lone "me" gets the first sentence alone.
  if (Est(c.DonneDeuxiemeNoeud(), u"and"))
    texte += u" When \vGI\vg is coordinated, it must be placed in the second position.";
  return Simple(std::move(texte), CodeErreur::EN_PronounCase, Guide::Gram_PronounCaseCoordination,
                Regroupement::Pronom);
}

Message MsgConfusionThanThat(const CorrectionCandidate& c) {
  return Confusion(c, u"Do not confuse \vGthan\vg with \vGthat\vg.", CodeErreur::EN_ThanThat, Guide::Lex_ThanThen,
                   Regroupement::Homophones);
}

// The text given here is a fallback, shown only when the candidate has no confusion text of its
// own. The same holds for the other messages built with Confusion.
Message MsgConfusionThanThen(const CorrectionCandidate& c) {
  return Confusion(c, u"Do not confuse \vGthan\vg with \vGthen\vg.", CodeErreur::EN_ThanThen, Guide::Lex_ThanThen,
                   Regroupement::Homophones);
}

Message MsgConfusionToTooTwo(const CorrectionCandidate& c) {
  return Confusion(c, u"Do not confuse \vGto\vg, \vGtoo\vg and \vGtwo\vg.", CodeErreur::EN_ToTooTwo,
                   Guide::Spell_ToTooTwo, Regroupement::Homophones);
}

Message MsgConfusionThatWho(const CorrectionCandidate&) {
  return Simple(Formate(u"When the antecedent of the relative pronoun is a person, %s should be used instead of %s.",
                        FormateMotPredefini(Mot::Who), FormateMotPredefini(Mot::ThatRel)),
                CodeErreur::EN_WhoThat, Guide::Synt_RelativeClauses, Regroupement::Pronom);
}

Message MsgConfusionWhichWho(const CorrectionCandidate& c) {
  // "who" as replacement means the pronoun is the subject; any other form is explained as the
  // object. Both endings carry the full stop, which the format leaves out.
  const bool sujet = Egal(c.remplacement, u"who", Malgray::Casse);
  return Simple(
      Formate(u"You should use the relative pronoun %s because its antecedent is animate and %s", c.DecrisMotPropose(),
              sujet ? u"it is the subject of the relative clause." : u"it is the object of the relative clause."),
      CodeErreur::EN_WhoWhich, Guide::Synt_RelativeClauses, Regroupement::Pronom);
}

Message MsgConfusionWhichWhose(const CorrectionCandidate& c) {
  return Simple(Formate(u"The possessive relative pronoun is %s.", c.DecrisMotPropose()), CodeErreur::EN_WhichWhose,
                Guide::Synt_RelativeClauses, Regroupement::Pronom);
}

// Explains both outcomes, for persons and for other antecedents, and reads nothing from the
// candidate. The message for "that" before a person states only the first case.
Message MsgConfusionWhoThat(const CorrectionCandidate&) {
  return Simple(Formate(u"When the antecedent of the relative pronoun is a person, %s is correct. Otherwise, in a "
                        u"restrictive relative clause, %s should be used.",
                        FormateMotPredefini(Mot::Who), FormateMotPredefini(Mot::ThatRel)),
                CodeErreur::EN_WhoThat, Guide::Synt_RelativeClauses, Regroupement::Pronom);
}

// The first pronoun is quoted from the text through the span, while "which" is fixed, so the
// message follows the form the writer used.
Message MsgConfusionWhoWhich(const CorrectionCandidate& c) {
  return Simple(Formate(u"When the antecedent of the relative pronoun is a person, %s is correct. Otherwise, in a "
                        u"nonrestrictive relative clause, %s should be used.",
                        c.DecrisNoeuds(), FormateMotPredefini(Mot::Which)),
                CodeErreur::EN_WhoWhich, Guide::Synt_RelativeClauses, Regroupement::Pronom);
}

Message MsgConfusionWhomWho(const CorrectionCandidate&) {
  return Simple(
      Formate(u"When the relative pronoun is the subject of the relative clause, %s is the correct form. When "
              u"it is the object, %s is the correct form.",
              FormateMotPredefini(Mot::Who), FormateMotPredefini(Mot::Whom)),
      CodeErreur::EN_WhoWhom, Guide::Lex_WhoWhomWhose, Regroupement::Pronom);
}

// The span must reach the word after the number, since that word is quoted too: with "two" before
// "floor" and "second" as replacement, the message names all three.
Message MsgOrdinalPasCardinal(const CorrectionCandidate& c) {
  return Simple(Formate(u"The ordinal \vG%s\vg should be used instead of the cardinal \vG%s\vg before \vG%s\vg.",
                        c.remplacement, MotDe(c.premier), c.DonneMotDeuxiemeNoeud()),
                CodeErreur::EN_Ordinal, Guide::Gram_Numerals, Regroupement::SyntaxeDivers);
}

// The last two characters are quoted as the suffix, in lower case: "XIVth" and "XIVTH" both show
// "th". The word must have at least two characters for the subtraction to stay in range.
Message MsgOrdinalRomainSansSuffixe(const CorrectionCandidate& c) {
  const Vue mot = MotDe(c.premier);
  return Simple(
      Formate(u"Roman ordinals don’t require the suffix \vG%s\vg.", EnMinuscules(SousVue(mot, Longueur(mot) - 2))),
      CodeErreur::EN_Ordinal, Guide::Gram_Numerals, Regroupement::SyntaxeDivers);
}

Message MsgPersonalPronoun(const CorrectionCandidate& c) {
  return Simple(Formate(u"%s should be used instead of %s.", c.DecrisMotPropose(true), c.DecrisNoeuds(true)),
                CodeErreur::EN_PersonalPronoun, Guide::Gram_PronounPersonal, Regroupement::Pronom);
}

// Same sentence as for personal pronouns; only the error code sets the two apart.
Message MsgPossessivePronoun(const CorrectionCandidate& c) {
  return Simple(Formate(u"%s should be used instead of %s.", c.DecrisMotPropose(true), c.DecrisNoeuds(true)),
                CodeErreur::EN_PossessivePronoun, Guide::Gram_PronounPersonal, Regroupement::Pronom);
}

Message MsgPersonalPronounObject(const CorrectionCandidate& c) {
  return Simple(Formate(u"The accusative personal pronoun %s should be used instead of the nominative personal pronoun "
                        u"%s.",
                        c.DecrisMotPropose(), c.DecrisNoeuds()),
                CodeErreur::EN_PronounCase, Guide::Gram_PronounPersonal, Regroupement::Pronom);
}

// Mirror of the message above: here "him" in subject position gives way to "he". Both share one
// error code, because the fault is the case of the pronoun either way.
Message MsgPersonalPronounSubject(const CorrectionCandidate& c) {
  return Simple(Formate(u"The nominative personal pronoun %s should be used instead of the accusative personal pronoun "
                        u"%s.",
                        c.DecrisMotPropose(), c.DecrisNoeuds()),
                CodeErreur::EN_PronounCase, Guide::Gram_PronounPersonal, Regroupement::Pronom);
}

Message MsgPronomObjetPasReflechi(const CorrectionCandidate& c) {
  return Simple(Formate(u"The accusative pronoun %s should be used instead of the reflexive pronoun %s.",
                        c.DecrisMotPropose(), c.DecrisNoeuds()),
                CodeErreur::EN_PronounCase, Guide::Gram_PronounPersonal, Regroupement::Pronom);
}

Message MsgPronomPersoNonFlechi(const CorrectionCandidate& c) {
  return Simple(Formate(u"The personal pronoun \vG%s\vg is always uninflected.", c.remplacement),
                CodeErreur::EN_PersonalPronoun, Guide::LienDicoDef, Regroupement::Pronom);
}

// The adjective of "the poor": the first word of the replacement, or the second after "the".
Message MsgPoorPluriel(const CorrectionCandidate& c) {
  // With "the poor" the words are "the" and "poor", and the second is taken; with "poor people"
  // the first already is the adjective. An empty replacement leaves the adjective empty instead of
  // reading past the list.
  const std::vector<Vue> mots = Jetonise(c.remplacement, u' ', false);
  Vue mot = mots.empty() ? Vue() : mots[0];
  if (mots.size() > 1 && mot == u"the") mot = mots[1];
  const ChaineN adjectif = EnMinuscules(mot);
  return Simple(Formate(u"To speak about \vGthe %s\vg in general, \vGthe %s\vg or \vG%s people\vg should be used.",
                        adjectif, adjectif, adjectif),
                CodeErreur::EN_Idiom, Guide::Gram_AdjectiveIntro, Regroupement::Adjectif);
}

Message MsgPoorSingulier(const CorrectionCandidate& c) {
  // The adjective stands just before the span, not in it. It also decides the article, so "poor"
  // gives "A poor" and "elderly" gives "An elderly"; the capital is needed because the article
  // opens the sentence.
  const NoeudEN* adjectif = Precedent(c.premier);
  ChaineN article = adjectif ? adjectif->DonneArticleAOuAn() : ChaineN();
  article.MajusculisePremiereLettre();
  return Simple(Formate(u"\vG%s %s\vg should be followed by a noun like \vGperson\vg.", article, MotDe(adjectif)),
                CodeErreur::EN_Idiom, Guide::Gram_AdjectiveIntro, Regroupement::Adjectif);
}

// Messages whose text never depends on the candidate, kept as data instead of functions. Each
// entry carries the name it is registered under. A text that must quote a word from the span
// cannot live here and needs a function.
constexpr MessageFixe kMessagesFixes[] = {
    {"MsgAdvWhy", u"The relative adverb \vGwhy\vg seems more appropriate in this context.", Niveau::Certain,
     CodeErreur::EN_CategAdverb, Guide::Synt_RelativeClauses, Regroupement::SyntaxeDivers},
    {"MsgAlerteNotOnlyButAlso",
     u"The phrase that follows \vGnot only\vg should have the same category as the phrase that follows \vGbut "
     u"also\vg.",
     Niveau::Probable, CodeErreur::EN_NotOnlyButAlso, Guide::Synt_Parallelism, Regroupement::AlerteSyntaxeDivers},
    {"MsgConfusionIMe", u"The first person singular pronoun is \vGme\vg when it’s an object.", Niveau::Certain,
     CodeErreur::EN_PronounCase, Guide::Gram_PronounCaseCoordination, Regroupement::Pronom},
    {"MsgConfusionNoNot", u"In this context, you should use the adverb \vGnot\vg instead of \vGno\vg.", Niveau::Certain,
     CodeErreur::EN_NoNot, Guide::LienDicoDef, Regroupement::SyntaxeDivers},
    {"MsgConfusionTimeWhichThat",
     u"When the antecedent of the relative pronoun is the noun \vItime\vi, \vGthat\vg is preferred over \vGwhich\vg.",
     Niveau::Certain, CodeErreur::EN_ThatWhich, Guide::Lex_ThatWhich, Regroupement::Pronom},
    {"MsgHisPasHes", u"The possessive determiner \vGhis\vg should be used instead of the contraction \vGhe's\vg.",
     Niveau::Certain, CodeErreur::EN_PossessiveDeterminer, Guide::LienDicoDef, Regroupement::SyntaxeDivers},
    {"MsgInconvenient",
     u"\vGInconvenient\vg is an adjective, not a noun. In this context, you should replace it with "
     u"\vGinconvenience\vg, \vGproblem\vg, \vGdrawback\vg or one of their synonyms.",
     Niveau::Certain, CodeErreur::EN_CategNoun, Guide::LienDicoDef, Regroupement::SyntaxeDivers},
    {"MsgPronomOtherFlechi", u"The pronoun \vGothers\vg must be inflected.", Niveau::Certain,
     CodeErreur::EN_OtherOthers, Guide::LienDicoDef, Regroupement::Pronom},
};

// A new action or message function has to be added to this list to be registered with the others.
// Local helpers such as Simple, Confusion and DoitEtreUtilise stay out, as they are only building
// blocks.
void EnregistreMessagesDeCategorie(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, MetsCardinalEnOrdinal, MetsOrdinalEnCardinal, RemplaceAdjParAdvCorrespondant,
             RemplaceAdvParAdjCorrespondant, RemplaceIParMeEtPlaceLeALaFinDuSujet, RemplaceNomDePaysParAdj,
             RemplaceParPronomPossessif, MsgAlerteConfusionThatWhich, MsgAlerteMineMy, MsgAlertePronomDemonstratif,
             MsgAlerteWhom, MsgBetweenAnd, MsgCardinalVsOrdinal, MsgCategAdj, MsgCategAdv, MsgCategArticle,
             MsgCategDeterPoss, MsgCategLesser, MsgCategNom, MsgCategPP, MsgCategVerbe, MsgConfusionMeI,
             MsgConfusionThanThat, MsgConfusionThanThen, MsgConfusionThatWhich, MsgConfusionThatWho,
             MsgConfusionToTooTwo, MsgConfusionWhichWho, MsgConfusionWhichWhose, MsgConfusionWhoThat,
             MsgConfusionWhoWhich, MsgConfusionWhomWho, MsgOrdinalPasCardinal, MsgOrdinalRomainSansSuffixe,
             MsgPersonalPronoun, MsgPersonalPronounObject, MsgPersonalPronounSubject, MsgPoorPluriel, MsgPoorSingulier,
             MsgPossessivePronoun, MsgPronomObjetPasReflechi, MsgPronomPersoNonFlechi);
  // The fixed messages are added as a whole table, so a new entry there needs no change here.
  registre.Ajoute(kMessagesFixes);
}

}  // namespace parlix
