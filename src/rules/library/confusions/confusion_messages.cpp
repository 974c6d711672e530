/*
 * Builds the explanations shown for confused English words, along with the replacement functions
 * that put one word in place of another, and registers both by name. A CorrectionCandidate carries
 * the flagged words and the proposed replacement through all of it: replacement functions modify
 * it and return whether they succeeded, while message functions read it as const and return a
 * Message. Each message function ends in Confusion(), which joins the text to its level, error
 * code, guide and group. Texts that need nothing from the candidate's words use predefined words
 * or sit in kMessagesFixes. EnregistreMessagesDeConfusion ties everything to the registry, so a
 * new function must also be added there.
 */
#include "rules/library/confusions/confusion_messages.h"

#include "rules/engine/registry.h"
#include "rules/library/confusions/confusables.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"

namespace parlix {

// ---- A confused verb, in the form of the one it replaces ----

template <Mot verbe>
bool RemplaceParVerbe(CorrectionCandidate& c) {
  // Without a first node there is no word to take the form from, so the candidate is left
  // untouched and the function returns false.
  if (!c.premier) return false;
  // The flagged word itself supplies the form: ConjugueSelonTag is called on it with the verb
  // wanted, so that with Mot::Teach a past “learned” can give “taught”.
  const ChaineN forme = c.premier->ConjugueSelonTag(verbe);
  // An empty form means that no usable form was found. The && stops there, so Remplace is never
  // called with an empty string and the result is false. Otherwise the result is that of Remplace.
  return !forme.empty() && c.Remplace(forme);
}

// The other adjective of the pair, in the case of the word.
static bool RemplaceParEconomicOuEconomical(CorrectionCandidate& c) {
  // The word is read from the first node to choose its opposite, so a candidate without one is
  // refused before Est looks at it.
  if (!c.premier) return false;
  // Only “economic” is tested: it gives “economical”, and whatever else is flagged gives
  // “economic”. The rule that calls this must therefore flag no word outside the pair.
  return c.Remplace(Est(c.premier, u"economic") ? u"economical" : u"economic");
}

// ---- Messages with slots ----

static Message Confusion(ChaineN texte, CodeErreur code, Guide guide = Guide::LienDicoDef,
                         Regroupement regroupement = Regroupement::Confusions, Niveau niveau = Niveau::Certain) {
  // Message takes its fields in another order than this function's parameters: the level comes
  // second there and last here. As the defaults are positional, a caller that changes the level
  // must also spell out the guide and the group, even when they keep their default values.
  return {std::move(texte), niveau, code, guide, regroupement};
}

// Both words come from the candidate, so the text follows whatever the rule flagged and proposed.
// The message is filed under Regroupement::Verbe and not under the default group of confusions.
static Message MsgAlwaysNever(const CorrectionCandidate& c) {
  return Confusion(
      Formate(u"%s in a negative sentence should be replaced by %s.", c.DecrisNoeuds(), c.DecrisMotPropose()),
      CodeErreur::EN_AlwaysNever, Guide::Synt_NegativeAdverbs, Regroupement::Verbe);
}

// The candidate has no name because the text rests on predefined words alone; the parameter stays
// so that the signature matches the other message functions registered below. “raising” is
// obtained as the present participle of Mot::Raise, whereas “rising” has an entry of its own,
// Mot::Rising.
static Message MsgConfusionAdjRisingRaising(const CorrectionCandidate&) {
  return Confusion(
      Formate(u"Do not confuse %s and %s.", FormateMotPredefini(Mot::Raise, true, Flexion::ParticipePresent),
              FormateMotPredefini(Mot::Rising, true)),
      CodeErreur::EN_RiseRaise);
}

static Message MsgConfusionAmountNumber(const CorrectionCandidate&) {
  return Confusion(Formate(u"%s is generally used with uncountable nouns, whereas %s is used with countable nouns.",
                           FormateMotPredefini(Mot::Amount), FormateMotPredefini(Mot::Number)),
                   CodeErreur::EN_AmountNumber, Guide::Gram_CountableUncountableDifficult);
}

// The noun is optional. With “answer” as the node, the text reads “the inexact answer”; with no
// node it falls back to the bare sense “inexact”. The noun is lowercased because it is quoted in
// the middle of the sentence.
static Message MsgConfusionBadWrong(const CorrectionCandidate& c) {
  const NoeudEN* nom = c.DonneNoeud();
  return Confusion(nom ? Formate(u"If you mean “the inexact %s”, use \vGwrong\vg instead of \vGbad\vg.",
                                 EnMinuscules(nom->DonneMot()))
                       : ChaineN(u"If you mean “inexact”, use \vGwrong\vg instead of \vGbad\vg."),
                   CodeErreur::EN_BadWrong);
}

// The advised word is worked out here and not read from c.remplacement. “Farther” is lowercased,
// matches, and gives “further” with EN_Further; any other word, such as “farthest”, gives
// “furthest” with EN_Furthest. Lowercasing first is what lets a capital at the start of a sentence
// still match.
static Message MsgFartherFurther(const CorrectionCandidate& c) {
  const ChaineN mot = EnMinuscules(c.DonneMotPremierNoeud());
  const bool farther = mot.Egal(u"farther");
  return Confusion(Formate(u"According to some usage guides, \vG%s\vg should be used only when discussing physical "
                           u"distance; for discussion of degree, the use of \vG%s\vg is recommended.",
                           mot, farther ? u"further" : u"furthest"),
                   farther ? CodeErreur::EN_Further : CodeErreur::EN_Furthest, Guide::LienDicoDef,
                   Regroupement::AlerteConfusions, Niveau::Possible);
}

// Worded as a preference, which agrees with the informal register code and with a level of
// Probable in place of Certain.
static Message MsgAlerteWhereWhen(const CorrectionCandidate&) {
  return Confusion(Formate(u"It is preferable to use %s instead of %s after a noun referring to times or dates.",
                           FormateMotPredefini(Mot::WhenInterro, true), FormateMotPredefini(Mot::WhereInterro)),
                   CodeErreur::EN_RegisterInformal, Guide::LienDicoDef, Regroupement::AlerteConfusions,
                   Niveau::Probable);
}

// Counterpart of MsgConfusionMrSir: this one covers a title followed by a proper name, the other a
// title with no name after it. The texts differ only in that condition, so a change of wording in
// one usually belongs in the other too.
static Message MsgConfusionSirMr(const CorrectionCandidate& c) {
  return Confusion(Formate(u"When \vG%s\vg is followed by a proper name, it must be replaced by \vG%s\vg.",
                           c.DonneTexteNoeuds(), c.remplacement),
                   CodeErreur::EN_WordChoice, Guide::Bus_Salutation);
}

static Message MsgConfusionGoneBeen(const CorrectionCandidate& c) {
  // The presence of a node chooses between two explanations. With one, the text is about a
  // completed visit to a place (“been to”) and does not quote the node; without one, it is about a
  // gerund after the verb.
  if (c.DonneNoeud()) {
    return Confusion(u"Use \vGbeen to\vg instead of \vGgone to\vg, when referring to a completed visit to a place.",
                     CodeErreur::EN_WordChoice);
  }
  // The quoted word is the neighbour just before c.premier, lowercased since it falls inside the
  // sentence. If “Never” stands before the flagged verb, the text says that the verb is preceded
  // by “never”. The flagged range must therefore begin right after the word to be quoted.
  return Confusion(Formate(u"When the verb is preceded by \vG%s\vg and is followed by a gerund, \vGbeen\vg is used "
                           u"instead of \vGgone\vg.",
                           EnMinuscules(MotDe(Precedent(c.premier)))),
                   CodeErreur::EN_WordChoice);
}

// The flagged word keeps the case it has in the text, with no lowercasing, as the advice is about
// the beginning of a sentence. Guide::Aucun replaces the default dictionary link.
static Message MsgConfusionInParticular(const CorrectionCandidate& c) {
  return Confusion(Formate(u"At the beginning of a sentence, \vGin particular\vg is recommended instead of \vG%s\vg.",
                           c.DonneMotPremierNoeud()),
                   CodeErreur::EN_WordChoice, Guide::Aucun);
}

// Quotes the text of all the flagged nodes and not just the first, as the wrong wording has
// several words: “two times” with the replacement “twice” gives “The words two times should be
// replaced by twice.”
static Message MsgConfusionOnceTwice(const CorrectionCandidate& c) {
  return Confusion(Formate(u"The words \vG%s\vg should be replaced by \vG%s\vg.", c.DonneTexteNoeuds(), c.remplacement),
                   CodeErreur::EN_OnceTwice);
}

// The whole explanation comes from TexteContexteSuggere, shared with
// MsgConfusionTheContextSuggests, MsgConfusionStillYet and MsgConfusionAsLike. These differ only
// in error code and guide, so changing the shared text changes all four messages.
static Message MsgConfusionSpeciallyEspecially(const CorrectionCandidate& c) {
  return Confusion(TexteContexteSuggere(c), CodeErreur::EN_EspeciallySpecially);
}

// "In the expression means of transport, the word means should be used instead of the word way."
static Message MsgConfusionWayMeans(const CorrectionCandidate& c) {
  const Hypothese* lecture = c.DonneHypothese();
  const NoeudEN* deuxieme = c.DonneDeuxiemeNoeud();
  const NoeudEN* troisieme = c.DonneTroisiemeNoeud();
  // The tail of the expression is taken from the sentence, from the second node to the third. The
  // reading and both nodes must exist before DonneTexteEntre is called; if one is missing, the
  // tail stays empty and the message still works without it.
  const ChaineN suite = lecture && deuxieme && troisieme ? lecture->DonneTexteEntre(deuxieme, troisieme) : ChaineN();
  // With the replacement “means” and the tail “of transport”, the quoted expression is “means of
  // transport”; with no tail it is just “means”. The first node supplies the word to avoid.
  // Wrapping c.remplacement in ChaineN gives both branches of the conditional the same type.
  return Confusion(
      Formate(u"In the expression \vG%s\vg, the word \vGmeans\vg should be used instead of the word "
              u"\vG%s\vg.",
              suite.empty() ? ChaineN(c.remplacement) : Joins({c.remplacement, u" ", suite}), c.DonneMotPremierNoeud()),
      CodeErreur::EN_WordChoice);
}

// The noun is the second node here, after the adjective, whereas MsgConfusionBadWrong gets it from
// DonneNoeud(). A flagged “good answer” thus yields “the correct answer”. The rule has to supply
// that second node for the sentence to be complete.
static Message MsgConfusionGoodRight(const CorrectionCandidate& c) {
  return Confusion(Formate(u"If you mean “the correct %s”, use \vGright\vg instead of \vGgood\vg.",
                           EnMinuscules(c.DonneMotDeuxiemeNoeud())),
                   CodeErreur::EN_GoodRight);
}

static Message MsgConfusionJamMarmalade(const CorrectionCandidate&) {
  return Confusion(Formate(u"A %s made from citrus fruit is called %s.", FormateMotPredefini(Mot::Jam),
                           FormateMotPredefini(Mot::Marmalade)),
                   CodeErreur::EN_JamMarmalade);
}

static Message MsgConfusionLearnTeach(const CorrectionCandidate&) {
  return Confusion(Formate(u"The words %s and %s are different: you “\vGlearn\vg a skill or information” but you "
                           u"“\vGteach\vg someone about something or how to do something”.",
                           FormateMotPredefini(Mot::Learn), FormateMotPredefini(Mot::Teach)),
                   CodeErreur::EN_LearnTeach, Guide::Lex_LearnTeach);
}

// Two separate entries are needed for the same spelling: Mot::Let is the verb, whose third person
// is “lets”, and Mot::LetNoun is the noun, whose plural is also “lets”.
static Message MsgConfusionLetsLets(const CorrectionCandidate&) {
  return Confusion(Formate(u"\vGLets\vg is the third person singular of %s or plural of %s. \vGLet's\vg is the "
                           u"contraction of the verb \vIlet\vi and \vIus\vi.",
                           FormateMotPredefini(Mot::Let, true), FormateMotPredefini(Mot::LetNoun, true)),
                   CodeErreur::EN_LetsLets);
}

// Generic message for pairs that have no explanation of their own: the text is whatever
// TexteNePasConfondre makes of the candidate, under the broad code EN_WordChoice.
static Message MsgConfusionLexicales(const CorrectionCandidate& c) {
  return Confusion(TexteNePasConfondre(c), CodeErreur::EN_WordChoice);
}

static Message MsgConfusionTheContextSuggests(const CorrectionCandidate& c) {
  return Confusion(TexteContexteSuggere(c), CodeErreur::EN_WordChoice);
}

static Message MsgConfusionStillYet(const CorrectionCandidate& c) {
  return Confusion(TexteContexteSuggere(c), CodeErreur::EN_StillYet, Guide::Lex_StillYet);
}

static Message MsgConfusionLieLay(const CorrectionCandidate&) {
  return Confusion(Formate(u"Do not confuse the transitive verb %s with its intransitive equivalent %s.",
                           FormateMotPredefini(Mot::Lay), FormateMotPredefini(Mot::Lie)),
                   CodeErreur::EN_LieLay);
}

static Message MsgConfusionMrSir(const CorrectionCandidate& c) {
  return Confusion(Formate(u"When \vG%s\vg is not followed by a proper name, it must be replaced by \vG%s\vg.",
                           c.DonneTexteNoeuds(), c.remplacement),
                   CodeErreur::EN_WordChoice, Guide::Bus_Salutation);
}

static Message MsgConfusionNeverEver(const CorrectionCandidate& c) {
  return Confusion(Formate(u"%s should be replaced by %s when used in questions, in positive sentences or in "
                           u"negative sentences with another negative word (like \vIhardly\vi, \vIno\vi, "
                           u"\vInobody\vi, etc.).",
                           c.DecrisNoeuds(), c.DecrisMotPropose()),
                   CodeErreur::EN_EverNever);
}

static Message MsgConfusionOrNor(const CorrectionCandidate& c) {
  // A copy is taken because the candidate is const and the word opens the sentence, so it needs a
  // capital.
  ChaineN propose(c.remplacement);
  propose.MajusculisePremiereLettre();
  // The comparison ignores case because propose has just been capitalised: “Or” must still match
  // “or”. A replacement “or” is paired with “either”; any other replacement is paired with
  // “neither”, so “nor” gives “Nor should be used instead of or when it is paired with neither.”
  return Confusion(Formate(u"\vG%s\vg should be used instead of \vG%s\vg when it is paired with \vG%s\vg.", propose,
                           c.DonneMotPremierNoeud(), propose.Egal(u"or", Malgray::Casse) ? u"either" : u"neither"),
                   CodeErreur::EN_OrNor, Guide::Gram_ConjunctionIntro);
}

// Only the second word comes from the candidate. The first word and both glosses are fixed, so the
// text makes sense when the replacement is “sometimes”, the word glossed as “occasionally”.
static Message MsgConfusionSometimeSometimes(const CorrectionCandidate& c) {
  return Confusion(Formate(u"%s means “eventually”, whereas %s means “occasionally”.",
                           FormateMotPredefini(Mot::Sometime), c.DecrisMotPropose()),
                   CodeErreur::EN_SometimeSometimes);
}

static Message MsgConfusionSoSuch(const CorrectionCandidate& c) {
  return Confusion(
      Formate(u"The context suggests that you should use %s instead of %s.", c.DecrisMotPropose(), c.DecrisNoeuds()),
      CodeErreur::EN_SoSuch, Guide::Lex_SoSuch);
}

static Message MsgConfusionTeacherProfessor(const CorrectionCandidate&) {
  return Confusion(Formate(u"The term %s is reserved for teachers in post-secondary education. Use %s otherwise.",
                           FormateMotPredefini(Mot::Professor), FormateMotPredefini(Mot::Teacher)),
                   CodeErreur::EN_WordChoice);
}

// The whole flagged text is quoted because the expression may have more than one word, as in “as
// well”. The proposed word is fixed in the text as “either” and is not read from the candidate.
static Message MsgConfusionTooAsWellEither(const CorrectionCandidate& c) {
  return Confusion(Formate(u"When \vG%s\vg is used in a negative sentence, it should be replaced by \vGeither\vg.",
                           c.DonneTexteNoeuds()),
                   CodeErreur::EN_Negation, Guide::Synt_NegativePronounsDeterminers, Regroupement::SyntaxeDivers);
}

static Message MsgConfusionTravelTrip(const CorrectionCandidate&) {
  return Confusion(Formate(u"The term %s is reserved to describe the act of traveling in general. Use %s otherwise.",
                           FormateMotPredefini(Mot::TravelNoun), FormateMotPredefini(Mot::Trip, true)),
                   CodeErreur::EN_WordChoice);
}

// “while” is fixed but the proposed word comes from the candidate, so a rule may suggest a
// preposition other than “during” without a new message. The code and the group are those of
// prepositions.
static Message MsgConfusionWhileDuring(const CorrectionCandidate& c) {
  return Confusion(Formate(u"%s is a subordinating conjunction. Use %s instead.", FormateMotPredefini(Mot::While),
                           c.DecrisMotPropose(true)),
                   CodeErreur::EN_CategPrep, Guide::LienDicoDef, Regroupement::Preposition);
}

static Message MsgVeryDevantAdjAValeurSuperlative(const CorrectionCandidate& c) {
  const NoeudEN* adjectif = c.DonneNoeud();
  // Without the adjective, neither an example nor an adverb to use in place of “very” is offered;
  // the text only states the redundancy. With “excellent” as the node, it is quoted as the example
  // and the proposed word is added as an alternative.
  if (!adjectif) {
    return Confusion(
        Formate(u"It is redundant to use %s before an emphatic adjective.", FormateMotPredefini(Mot::Very)),
        CodeErreur::EN_AdjIntensifier, Guide::Style_Redundancy);
  }
  return Confusion(Formate(u"It is redundant to use %s before an emphatic adjective such as \vG%s\vg. An adverb like "
                           u"%s could be used instead.",
                           FormateMotPredefini(Mot::Very), adjectif->DonneMot(), c.DecrisMotPropose()),
                   CodeErreur::EN_AdjIntensifier, Guide::Style_Redundancy);
}

// "he raised" with no object: the verb is rise; "a raise" of prices: the noun is rise.
Message MsgConfusionRiseRaise(const CorrectionCandidate& c) {
  // Chooses between three texts: the verb pair, the noun pair, or both. The choice depends on how
  // the flagged word reads in its sentence, since “raise” and “rise” can each be verb or noun.
  const NoeudEN* f = c.premier;
  // No full stop at the end, because this piece either closes the message or is followed by “, or
  // ” and the noun pair. The piece for the nouns below is likewise a fragment, completed by “Do
  // not confuse” when it stands alone.
  const ChaineN verbes = Formate(u"Do not confuse the transitive verb %s with its intransitive equivalent %s",
                                 FormateMotPredefini(Mot::Raise), FormateMotPredefini(Mot::Rise));
  const ChaineN noms = Formate(u"%s (“a salary increase” in North America) with %s (“an increase”)",
                               FormateMotPredefini(Mot::RaiseNoun, true), FormateMotPredefini(Mot::RiseNoun, true));
  ChaineN texte;
  if (Verbe(f)) {
    // A verb reading is trusted by default and then tested against what follows. Forms in -ing and
    // -ed skip the test and keep the verb text; a bare form such as “raise” or “rise” could just
    // as well be a noun.
    bool verbe = true;
    if (!FinitPar(f, u"ing") && !FinitPar(f, u"ed")) {
      const NoeudEN* conjugue = ADroite(f, VerbeConjuguay, 4);
      const NoeudEN* base = ADroite(f, VerbeBase, 4);
      // A verb further right says something about the flagged word only if no subordinating
      // conjunction, relative pronoun or coordinating conjunction stands between them. Past such a
      // word, the verb may belong to another clause.
      const auto libre = [&](const NoeudEN* v) {
        return !Entre(f, v, ConjSubOuPronomRel) && !Entre(f, v, ConjonctionCoordination);
      };
      // A conjugated verb in the same clause suggests that the flagged word is its subject, hence
      // a noun: in “the raise was small”, “was” follows directly and the noun text is chosen. If a
      // subject pronoun, “this” or “that” comes just before that verb, it has its own subject, and
      // control goes on to the test on the base form.
      if (conjugue && libre(conjugue) && !Est(Precedent(conjugue), &NoeudEN::EstPronomSujetOuThisThat)) {
        verbe = false;
      } else if (base && libre(base)) {
        // A base form ahead keeps the verb reading only when “to” stands between: “raise to meet
        // demand” remains a verb. Without “to”, the flagged word is explained as a noun.
        verbe = Entre(f, base, To) != nullptr;
      }
    }
    // When the verb reading is dropped, texte stays empty on purpose, and the fallback after this
    // block supplies the noun text.
    if (verbe) texte = verbes + u".";
  } else if (const NoeudEN* verbe = AGauche(f, Verbe); verbe && AGauche(verbe, ConjSubOuPronomRel, 4)) {
    // Reached when the word does not read as a verb but has a verb on its left, itself preceded by
    // a subordinating conjunction or relative pronoun. The structure leaves the category open, so
    // both pairs are explained.
    texte = Joins({verbes, u", or ", noms, u"."});
  }
  // Shared fallback for a word first read as a verb and then judged a noun, and for a noun without
  // the subordinate clause tested above.
  if (texte.empty()) texte = Joins({u"Do not confuse ", noms, u"."});
  return Confusion(std::move(texte), CodeErreur::EN_RiseRaise);
}

// Both words are lowercased before they are compared, so “Big” at the start of a sentence takes
// the same path as “big”. The explanation depends on the pair and not on its direction, except
// that the opening sentence names the proposed word first.
Message MsgConfusionLargeBigGreat(const CorrectionCandidate& c) {
  const ChaineN mot = EnMinuscules(c.DonneMotPremierNoeud());
  const ChaineN propose = EnMinuscules(c.remplacement);
  ChaineN explication;
  if ((mot.Egal(u"big") && propose.Egal(u"large")) || (mot.Egal(u"large") && propose.Egal(u"big"))) {
    explication =
        u"\vGBig\vg and \vGlarge\vg are synonyms; however, with abstract countable nouns, only \vGbig\vg "
        u"is possible. With some quantity words or in fixed expressions, \vGlarge\vg is preferred.";
  } else {
    // Outside the big/large pair, one of the two words is expected to be “great”, and this keeps
    // the other one. “big” replaced by “great” gives “big”; “great” replaced by “large” gives
    // “large”. A new adjective in the rules would fall into this branch and receive this
    // explanation.
    const ChaineN autre = mot.Egal(u"great") ? propose : mot;
    explication = Formate(
        u"\vGGreat\vg and \vG%s\vg are synonyms; however, with uncountable nouns, only \vGgreat\vg "
        u"is possible. With countable nouns, \vG%s\vg is preferred.",
        autre, autre);
  }
  return Confusion(Joins({Formate(u"In this context, the adjective %s seems more appropriate than %s. ",
                                  c.DecrisMotPropose(), c.DecrisNoeuds()),
                          explication}),
                   CodeErreur::EN_WordChoice);
}

Message MsgWouldBetter(const CorrectionCandidate& c) {
  // The replacement covers a different half of “would better” in each case. For “rather”, “would”
  // is kept, giving “would rather”; for any other replacement, “better” is kept, so “had” gives
  // “had better”. The test ignores case.
  const ChaineN expression = c.remplacement.Egal(u"rather", Malgray::Casse) ? Joins({u"would ", c.remplacement})
                                                                            : Joins({c.remplacement, u" better"});
  return Confusion(Formate(u"\vGWould better\vg is not correct. You should use \vG%s\vg instead.", expression),
                   CodeErreur::EN_WouldBetter, Guide::LienDicoDef, Regroupement::Locutions);
}

// ---- Messages of single confusions ----

static Message MsgAbleTo(const CorrectionCandidate&) {
  return Confusion(Formate(u"People are %s \vGto\vg do things. Things %s be done.", FormateMotPredefini(Mot::Able),
                           FormateMotPredefini(Mot::Can)),
                   CodeErreur::EN_WordChoice);
}

// The flagged word is described as it stands in the sentence, with the plain word “cryogenics” as
// a stand-by when there is no first node, so that the sentence has no gap.
static Message MsgAlerteCryogenics(const CorrectionCandidate& c) {
  return Confusion(
      Formate(u"Do not confuse %s (“the branch of physics that deals with extremely low temperatures”) "
              u"and %s (“the practice of body freezing”).",
              c.premier ? c.premier->DecrisMot() : ChaineN(u"cryogenics"), FormateMotPredefini(Mot::Cryonics)),
      CodeErreur::EN_WordChoice, Guide::LienDicoDef, Regroupement::AlerteConfusions, Niveau::Possible);
}

// The text only sets the two senses side by side and does not claim that the abbreviation used is
// wrong, in keeping with Niveau::Possible and the AlerteConfusions group.
static Message MsgAlerteEgIe(const CorrectionCandidate&) {
  return Confusion(Formate(u"Do not confuse \vG%s\vg (“for example”) with \vG%s\vg (“that is”).",
                           FormateMotPredefini(Mot::Eg), FormateMotPredefini(Mot::Ie)),
                   CodeErreur::EN_EgIe, Guide::LienDicoDef, Regroupement::AlerteConfusions, Niveau::Possible);
}

static Message MsgAlerteHistoricHistorical(const CorrectionCandidate&) {
  return Confusion(Formate(u"Something that is %s is “important in history”; something that is %s “relates to "
                           u"history”. Make sure to use the appropriate adjective in this context.",
                           FormateMotPredefini(Mot::Historic), FormateMotPredefini(Mot::Historical)),
                   CodeErreur::EN_WordChoice, Guide::LienDicoDef, Regroupement::AlerteConfusions, Niveau::Possible);
}

// Carries the same error code as MsgConfusionLieLay, but as a Possible alert: it describes one
// sense of the verb and leaves the writer to judge whether that sense is meant.
static Message MsgAlerteLaidSansComplObj(const CorrectionCandidate&) {
  return Confusion(Formate(u"In the sense of “to be in a horizontal, flat position on a hard surface”, %s is "
                           u"non-standard. The standard verb is %s.",
                           FormateMotPredefini(Mot::Lay, true), FormateMotPredefini(Mot::Lie)),
                   CodeErreur::EN_LieLay, Guide::LienDicoDef, Regroupement::AlerteConfusions, Niveau::Possible);
}

// The description of the flagged word opens the sentence, hence the initial capital added to it.
static Message MsgAlerteModerneModern(const CorrectionCandidate& c) {
  return Confusion(Formate(u"%s means “modern but tasteless” or “relating to the Art Deco style”. Do not confuse it "
                           u"with the much more common adjective %s.",
                           AvecMajusculeInitiale(c.DecrisNoeuds(true)), FormateMotPredefini(Mot::Modern)),
                   CodeErreur::EN_WordChoice, Guide::LienDicoDef, Regroupement::AlerteConfusions, Niveau::Possible);
}

// Softer companion of MsgConfusionRiseRaise. The object of “raise” may have been mentioned earlier
// in the sentence, so the text says when the verb is correct and the level is only Possible.
static Message MsgAlerteRaise(const CorrectionCandidate& c) {
  return Confusion(
      Formate(u"Do not confuse the transitive verb %s with its intransitive equivalent %s. If \vG%s\vg has "
              u"an implied object (such as a word used earlier in the sentence), then it is correct.",
              FormateMotPredefini(Mot::Raise), FormateMotPredefini(Mot::Rise), c.DonneMotPremierNoeud()),
      CodeErreur::EN_RiseRaise, Guide::LienDicoDef, Regroupement::AlerteConfusions, Niveau::Possible);
}

static Message MsgConfusionAllEverything(const CorrectionCandidate& c) {
  return Confusion(Formate(u"In this sentence, %s is more appropriate than %s.", c.DecrisMotPropose(true),
                           FormateMotPredefini(Mot::AllPron, true)),
                   CodeErreur::EN_WordChoice);
}

static Message MsgConfusionAloneLonely(const CorrectionCandidate& c) {
  return Confusion(Formate(u"After the verb \vGfeel\vg, it is more common to use %s (“unhappy because you are alone”) "
                           u"than %s (“with no other people”).",
                           c.DecrisMotPropose(true), FormateMotPredefini(Mot::Alone, true)),
                   CodeErreur::EN_WordChoice);
}

static Message MsgConfusionAsLike(const CorrectionCandidate& c) {
  return Confusion(TexteContexteSuggere(c), CodeErreur::EN_AsLike, Guide::Lex_AsLike);
}

static Message MsgConfusionIllSick(const CorrectionCandidate&) {
  return Confusion(
      Formate(u"%s cannot be used as a noun phrase modifier. %s is used instead.", FormateMotPredefini(Mot::Ill, true),
              FormateMotPredefini(Mot::Sick, false, Flexion::Indefinie, true)),
      CodeErreur::EN_IllSick);
}

static Message MsgConfusionNothingAnything(const CorrectionCandidate& c) {
  return Confusion(Formate(u"%s should be replaced by %s when there is already a negation in the sentence.",
                           c.DecrisNoeuds(), c.DecrisMotPropose()),
                   CodeErreur::EN_Negation, Guide::Synt_NegativePronounsDeterminers, Regroupement::Verbe);
}

// The word opens the explanation, so it gets a capital whatever its case in the sentence. The
// proposed “neither” is fixed in the text.
static Message MsgNeither(const CorrectionCandidate& c) {
  return Confusion(Formate(u"\vG%s\vg followed by negation should be replaced by \vGneither\vg.",
                           AvecMajusculeInitiale(c.DonneMotPremierNoeud())),
                   CodeErreur::EN_Negation, Guide::Synt_NegativePronounsDeterminers, Regroupement::Verbe);
}

// Texts without slots, stored as data instead of functions. The first string of each entry is the
// name it is registered under, and the rest follows the field order of Message: text, level, code,
// guide, group. In the texts, \vG and \vg, like \vI and \vi, open and close a span and must stay
// paired.
constexpr MessageFixe kMessagesFixes[] = {
    {"MsgAlerteMs",
     u"Unless a woman requests the use of \vGMiss\vg or \vGMrs.\vg, the title \vGMs.\vg is recommended in most cases. "
     u"If you do choose to use \vGMiss\vg or \vGMrs.\vg, be sure to select the correct title in accordance with the "
     u"woman’s marital status.",
     Niveau::Possible, CodeErreur::EN_Ms, Guide::Style_GenderTitles, Regroupement::AlerteConfusions},
    {"MsgConfusionDrugMedicine", u"The expression is \vIto take one's\vi \vGmedicine\vg.", Niveau::Certain,
     CodeErreur::EN_Idiom, Guide::LienDicoDef, Regroupement::Locutions},
    {"MsgConfusionDoGo", u"The verb \vGdo\vg is not used before a gerund, but the verb \vGgo\vg is.", Niveau::Certain,
     CodeErreur::EN_DoGo, Guide::LienDicoDef, Regroupement::Confusions},
    {"MsgConfusionHowWhat",
     u"\vGHow\vg is not used with the preposition \vIlike\vi. When enquiring about the qualities of something, use "
     u"\vGhow\vg on its own or \vGwhat\vg with \vIlike\vi.",
     Niveau::Certain, CodeErreur::EN_HowWhat, Guide::LienDicoDef, Regroupement::Confusions},
    {"MsgConfusionLittleALittle", u"The adverb \vGa little\vg should be used before adjectives.", Niveau::Certain,
     CodeErreur::EN_WordChoice, Guide::LienDicoDef, Regroupement::Confusions},
    {"MsgVeryDevantFormeComparative", u"\vGMuch\vg is used before comparative forms.", Niveau::Certain,
     CodeErreur::EN_AdjIntensifier, Guide::Gram_ComparativeSuperlative, Regroupement::Confusions},
};

// The strings are the names by which the registry knows these functions. Renaming a C++ function
// does not change a name given as a string here, and changing the string breaks whatever looks it
// up by the old one.
void EnregistreMessagesDeConfusion(RegistreFonctionsRegles& registre) {
  registre.Ajoute("RemplaceParEconomicOuEconomical", RemplaceParEconomicOuEconomical);
  // The verb is a template argument, fixed at compile time, so each verb needs its own instance
  // and its own name. Supporting another verb takes one more line here and no new function.
  registre.Ajoute("RemplaceParVerbeAdapt", RemplaceParVerbe<Mot::Adapt>);
  registre.Ajoute("RemplaceParVerbeAdopt", RemplaceParVerbe<Mot::Adopt>);
  registre.Ajoute("RemplaceParVerbeApologize", RemplaceParVerbe<Mot::Apologize>);
  registre.Ajoute("RemplaceParVerbeGo", RemplaceParVerbe<Mot::Go>);
  registre.Ajoute("RemplaceParVerbeHope", RemplaceParVerbe<Mot::Hope>);
  registre.Ajoute("RemplaceParVerbeLive", RemplaceParVerbe<Mot::Live>);
  registre.Ajoute("RemplaceParVerbeRemind", RemplaceParVerbe<Mot::Remind>);
  registre.Ajoute("RemplaceParVerbeRide", RemplaceParVerbe<Mot::Ride>);
  registre.Ajoute("RemplaceParVerbeSeize", RemplaceParVerbe<Mot::Seize>);
  registre.Ajoute("RemplaceParVerbeLay", RemplaceParVerbe<Mot::Lay>);
  registre.Ajoute("RemplaceParVerbeLie", RemplaceParVerbe<Mot::Lie>);
  registre.Ajoute("RemplaceParVerbeRaise", RemplaceParVerbe<Mot::Raise>);
  registre.Ajoute("RemplaceParVerbeRise", RemplaceParVerbe<Mot::Rise>);
  registre.Ajoute("RemplaceParVerbeTeach", RemplaceParVerbe<Mot::Teach>);
  registre.Ajoute("RemplaceParVerbeExpect", RemplaceParVerbe<Mot::Expect>);
  registre.Ajoute("RemplaceParVerbeLeave", RemplaceParVerbe<Mot::Leave>);
  registre.Ajoute("RemplaceParVerbeSee", RemplaceParVerbe<Mot::See>);
  registre.Ajoute("RemplaceParVerbeSpend", RemplaceParVerbe<Mot::Spend>);
  registre.Ajoute("RemplaceParVerbeWear", RemplaceParVerbe<Mot::Wear>);
  ENREGISTRE(registre, MsgAbleTo, MsgAlerteCryogenics, MsgAlerteEgIe, MsgAlerteHistoricHistorical,
             MsgAlerteLaidSansComplObj, MsgAlerteModerneModern, MsgAlerteRaise, MsgConfusionAllEverything,
             MsgConfusionAloneLonely, MsgConfusionAsLike, MsgConfusionIllSick, MsgConfusionNothingAnything, MsgNeither);
  ENREGISTRE(registre, MsgConfusionGoneBeen, MsgConfusionInParticular, MsgConfusionOnceTwice,
             MsgConfusionSpeciallyEspecially, MsgConfusionWayMeans, MsgAlerteWhereWhen, MsgConfusionSirMr,
             MsgConfusionBadWrong, MsgFartherFurther, MsgAlwaysNever, MsgConfusionAdjRisingRaising,
             MsgConfusionAmountNumber, MsgConfusionGoodRight, MsgConfusionJamMarmalade, MsgConfusionLearnTeach,
             MsgConfusionLetsLets, MsgConfusionLexicales, MsgConfusionTheContextSuggests, MsgConfusionStillYet,
             MsgConfusionLieLay, MsgConfusionMrSir, MsgConfusionNeverEver, MsgConfusionOrNor,
             MsgConfusionSometimeSometimes, MsgConfusionSoSuch, MsgConfusionTeacherProfessor,
             MsgConfusionTooAsWellEither, MsgConfusionTravelTrip, MsgConfusionWhileDuring,
             MsgVeryDevantAdjAValeurSuperlative, MsgConfusionRiseRaise, MsgConfusionLargeBigGreat, MsgWouldBetter);
  registre.Ajoute(kMessagesFixes);
  // The two messages given a required “#” label both read c.DonneNoeud() to quote a word from the
  // sentence. MsgConfusionGoneBeen reads it as well but has no such requirement, because there the
  // absence of a node is what selects its second explanation.
  registre.ExigeEtiquette("MsgVeryDevantAdjAValeurSuperlative", u"#");
  registre.ExigeEtiquette("MsgConfusionBadWrong", u"#");
}

}  // namespace parlix
