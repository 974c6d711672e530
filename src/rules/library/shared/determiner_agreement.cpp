/*
 * Decides which number a determiner calls for, whether the noun after it has the other number, and
 * how the mismatch is worded for the writer. DetPlur and DetSing judge the determiner from its own
 * reading and its neighbours, while DetDeNomPlur and DetDeNomSing search the rest of its noun
 * phrase for a noun of one number. The predicates on much, every, this, that, these, those and
 * other add the exceptions of each word to that search. No state is kept between calls.
 * EnregistreAccordDeterminant hands the predicates, the action and the messages to the rule
 * registry.
 */
#include <algorithm>

#include "rules/library/shared/determiner_agreement.h"

#include "generators/generator.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// The "a" of "two and a half".
bool ADansFraction(const NoeudEN* n) {
  // DetSing turns this "a" down before its other tests: in "two and a half hours" the article
  // belongs to the fraction and says nothing about "hours".
  return AOuAn(n) && Fraction(Suivant(n)) && Est(Precedent(n), Mot::And) &&
         CardinalEnChiffresOuEnLettres(Precedent(n, 2));
}

bool OrdinalSingEnLettres(const NoeudEN* n) { return OrdinalEnLettres(n) && Est(n, Flexion::Base); }

// ---- Determiners that call for a plural ----

bool EstNombreAuPluriel(const NoeudEN* n) {
  if (!n->EstCardinal() && !Est(n, Categorie::Interval)) return false;
  // With two nouns after it, the number may belong to the first noun alone, as a modifier of the
  // second, so it proves nothing about the number of either.
  const bool devantCompose =
      Est(Suivant(n), &NoeudEN::EstNom) && Est(Suivant(n, 2), &NoeudEN::EstNom);  // "5 star hotel"
  // A word with a colon, such as "10:30", is no count, and digits that can be a year are left out
  // so that "2019 report" is not read as a quantity.
  return !UnDe(u"one", u"zero", u"1", u"0")(n) && !devantCompose &&
         !Est(n, {Categorie::Enumerator, Categorie::Fraction}) && !n->DonneMot().Contient(u':') &&
         !AnneeEnChiffresEntre1001Et2100(n);
}

// The property alone is not enough: the form in the sentence must be plural too.
bool QuantifieAuPlurielSiPluriel(const NoeudEN* n) {  // "these", "dozens"
  return Est(n, Propriete::DetPlurAvecMerePlur) && Est(n, Flexion::Pluriel);
}

// Here the quantifier itself is singular although the noun it counts is plural, hence the test for
// the base form.
bool QuantifieAuPlurielSiSingulier(const NoeudEN* n) {  // "a number of"
  return Est(n, Propriete::DetSingAvecMerePlur) && Est(n, Flexion::Base);
}

// With nothing before it, "other" calls for a plural. After "the", "any", "some" or "no" both
// numbers are possible ("the other book", "the other books"), so those words give no evidence and
// the answer is false.
bool OtherAppellePluriel(const NoeudEN* other) {
  const NoeudEN* avant = Precedent(other);
  if (!avant) return true;
  if (AOuThe(avant) || UnDe(u"any", u"some", u"no", Mot::Every, Categorie::PronInterro)(avant)) return false;
  // A singular noun before "or" shows that "other" carries on a list of singular nouns.
  if (Est(avant, Mot::Or) && NomSing(Precedent(avant))) return false;  // "a pen or other tool"
  return !Est(Mere(other), &NoeudEN::EstTagAdjectif);
}

// The word just before is tested first, then up to four words to the left for a determiner that
// settles the singular from further off.
bool DifferentAppellePluriel(const NoeudEN* different) {
  const NoeudEN* avant = Precedent(different);
  if (DetSing(avant) || Est(avant, {Categorie::Adv, Categorie::Adj}) || DetPossessif(avant)) return false;
  const auto epithete = [](const NoeudEN* n) {
    return Est(n, {Categorie::Adv, Categorie::Adj, Categorie::ConjCoord}) || Virgule(n) ||
           Ambigu(n, Categorie::Verb, Categorie::Adj) || Ambigu(n, Categorie::Noun, Categorie::Adj);
  };
  // A distant "a" counts only if all the words up to "different" could be modifiers, commas or
  // conjunctions. In "a new and different car", "new" and "and" both pass, so "a" governs the
  // phrase. A possessive "'s" needs no such check.
  const auto determineAuSingulier = [&](const NoeudEN* n) {  // "a new and different car"
    return Est(n, u"'s") || ((AOuAn(n) || Est(n, Categorie::PronInterro)) && TousEntre(n, different, epithete));
  };
  return !AGauche(different, determineAuSingulier, 4) && !Autour(different, Mot::Same, 4);
}

// "most" must open its noun phrase, since inside one, after "the" or a possessive, it grades an
// adjective: "the most useful book".
bool MostAppellePluriel(const NoeudEN* most) {
  const NoeudEN* suivant = Suivant(most);
  // Here "work" could be a noun, but an adverb follows it and no verb comes later, so "work" has
  // to be the verb and "most" its subject.
  const bool devantVerbe = suivant && Ambigu(suivant, Categorie::Verb, suivant->DonneCateg()) &&
                           Adv(Suivant(suivant)) && !Verbe(Suivant(suivant, 2));  // "most work well"
  const bool superlatif = Est(most, Tag::RBS) || UnDe(u"the", DeterminantPossessif, ClitiquePoss)(Precedent(most));
  return Est(most, Chunk::B_NP) && !devantVerbe && !superlatif;
}

// The "the" of "three of the", "both the".
bool SuitUnQuantifieurPluriel(const NoeudEN* det) {
  // Two layouts are accepted. In "three of the books", the word before "the" is "of" and the one
  // before that is the quantifier. In "both the books" the quantifier stands directly before the
  // determiner.
  const NoeudEN* avant = Precedent(det);
  if (const NoeudEN* q = Precedent(avant); q && Est(avant, u"of")) {
    // A number after the name of a document part labels that part and counts nothing: "chapter
    // three of the book".
    return (q->EstCardinal() && !PartieDeDocument(Precedent(q))) ||
           (Est(q, Propriete::DetAvecMerePlur) && !Est(q, Mot::Lot)) ||
           (QuantifieAuPlurielSiPluriel(q) && !Est(q, u"score")) ||
           (QuantifieAuPlurielSiSingulier(q) && !Est(q, Mot::Rest)) || UnDe(u"both", u"few")(q);
  }
  // Quantifiers such as "a lot of" are looked up here as a single node that includes its "of", so
  // the test for a separate "of" above does not find them.
  return Est(avant, u"both") || (Est(avant, Propriete::DetAvecMerePlur) &&
                                 Est(avant, {Mot::ACouple, Mot::ACoupleOf, Mot::ALotOf, Mot::LotsOf, Mot::PlentyOf}));
}

bool DetMuch(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  const bool devantMore = Est(suivant, u"more");
  // "much" before "more" is let through even when it was not read as a determiner, because "much
  // more" can still introduce a noun.
  if (!UnDe(u"much", Mot::HowMuch)(n) || (!n->EstDeterminantLexical() && !devantMore)) return false;
  if ((devantMore || Est(suivant, &NoeudEN::EstAdverbe)) && Est(Suivant(suivant), &NoeudEN::EstTagAdjectif)) {
    return false;  // "much more clever"
  }
  return !Est(suivant, Mot::AsConj);
}

// ---- The noun of a determiner, inside its noun phrase ----

const NoeudEN* DansLaSuiteDuSN(const NoeudEN* det, PredicatNoeud predicat) {
  // The walk starts after the determiner and goes on only while words are tagged as inside the
  // same noun phrase, so a word that opens a new phrase ends it. The result is null when nothing
  // matches or when the determiner is in no noun phrase, and callers must allow for that.
  if (!DansSN(det)) return nullptr;
  for (const NoeudEN* n = Suivant(det); Est(n, Chunk::I_NP); n = Suivant(n)) {
    if (predicat(n)) return n;
  }
  return nullptr;
}

// Accepts a null noun, so the result of DansLaSuiteDuSN can be passed straight in. In "this cat
// and dogs" the "and" has no determiner after it, so "this" may cover both nouns and the answer is
// false. In "this cat and the dogs" the second noun has its own determiner and the "and" is
// ignored.
bool EstSeulNomDe(const NoeudEN* nom, const NoeudEN* det) {
  return nom && nom->TrouveDeterminant() == det && !AGauche(nom, ConjonctionPasSuivieDeDetOuCardinal, 2);
}

bool DetDeNomPlur(const NoeudEN* det) {
  const NoeudEN* nom =
      DansLaSuiteDuSN(det, [](const NoeudEN* n) { return n->EstNomPluriel() && Connu(n) && !PrecedayOuSuiviDeTDU(n); });
  // A singular noun next to the plural one suggests a compound. In "this sales manager" the head
  // is "manager", and "sales" must not be held against "this".
  if (!EstSeulNomDe(nom, det) || Autour(nom, Tag::NN, 1)) return false;
  if (UnDe(Tag::NNS, &NoeudEN::EstMarquePossessive)(Suivant(nom))) return false;
  // A form that is also a singular, such as "sheep", proves no plural. "people" is let through
  // although it has a singular use as well.
  return !nom->PeutEtreCategEtFlexion(Categorie::Noun, Flexion::Base) || Est(nom, u"people");
}

bool DetDeNomSing(const NoeudEN* det) {
  // One plural noun, number or pronoun further on in the phrase is enough to give up: in "these
  // book covers" the determiner agrees with "covers", not with "book".
  if (DansLaSuiteDuSN(det,
                      UnDe(&NoeudEN::EstNomPluriel, &NoeudEN::EstCardinal, &NoeudEN::EstPronomPersonnelOuPossessif))) {
    return false;
  }
  const NoeudEN* nom = DansLaSuiteDuSN(det, [](const NoeudEN* n) {
    // Nouns with the same form in both numbers are passed over, since the text cannot show which
    // one is meant.
    return n->EstNomSingulier() && Connu(n) && !NomAvecPlurEtSingHomographes(n) && !PrecedayOuSuiviDeTDU(n);
  });
  return EstSeulNomDe(nom, det) && !Autour(nom, &NoeudEN::EstNomPluriel, 1) && !Est(nom, Mot::Series);
}

bool MuchDetDeNomPlur(const NoeudEN* n) {
  if (DetMuch(n) && DetDeNomPlur(n)) return true;
  const NoeudEN* suivant = Suivant(n);
  // This fallback reads only the adjacent words, for cases where the phrase analysis did not tie
  // "much" to the noun: "this much books", "much more books".
  return Est(n, u"much") && ((ThisOuThat(Precedent(n)) && NomPlur(suivant)) ||
                             ((Adj(suivant) || Est(suivant, u"more")) && NomPlur(Suivant(suivant))));
}

bool MuchDetDeNomPlurEnDebutPhrase(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  // A coordinating conjunction may stand between the start and "much", as in "But much students".
  return (DebutPhraseOuSegment(n) || (DebutPhraseOuSegment(avant) && ConjonctionCoordination(avant))) &&
         MuchDetDeNomPlur(n);
}

// Not "every two days".
bool EveryDetDeNomPlur(const NoeudEN* n) {
  return Est(n, Mot::Every) && DetDeNomPlur(n) && !Duree(Suivant(n)) && !CardinalEnChiffresOuEnLettres(Suivant(n));
}

// ---- this, that, these, those, other ----

bool EstThis(const NoeudEN* n) { return EstForme(n, Mot::This, Flexion::Base); }
// "these" is held as the plural form of the lemma of "this", so the lemma and the inflection are
// tested together.
bool EstThese(const NoeudEN* n) { return EstForme(n, Mot::This, Flexion::Pluriel); }
bool EstThose(const NoeudEN* n) { return EstForme(n, Mot::That, Flexion::Pluriel); }
bool EstAll(const NoeudEN* n) { return Est(n, {Mot::All, Mot::AllPron}); }

bool ThisKindOfNomPlur(const NoeudEN* n) {
  // The positions are fixed: "kind" at 1, "of" at 2, the plural noun at 3. An adjective in
  // between, as in "this kind of old books", makes the test fail.
  return (EstThis(n) || Est(n, u"that")) && KindSortType(Suivant(n)) && Est(Suivant(n, 2), u"of") &&
         Est(Suivant(n, 3), &NoeudEN::EstNomPluriel);
}

// On "kind".
bool TheseKindOf(const NoeudEN* n) {
  return KindSortType(n) && (EstThese(Precedent(n)) || EstThose(Precedent(n))) && Est(Suivant(n), u"of");
}

bool ThisDetDeNomPlur(const NoeudEN* n) {
  if (!EstThis(n)) return false;
  const NoeudEN* suivant = Suivant(n);
  // In "this helps and protects", "helps" could be a plural noun, but a coordinated verb in the
  // third person depends on it. That shows it is a verb and "this" its subject.
  const auto verbeCoordonne = [](const NoeudEN* fille) { return Verbe3eSing(fille) && Est(fille, Relation::conj); };
  const bool devantPluriel =
      DetDeNomPlur(n) || (Verbe3eSingAmbiguNomPlur(suivant) && !suivant->ChercheFille(verbeCoordonne));
  const bool pronom = UnDe(Mot::Like, u"in spite of")(Precedent(n));  // "at times like this people help"
  // "this people" can mean one nation, so it is left alone unless statistical analysis is active.
  const bool unPeuple = Est(suivant, u"people") && !EstAnalyseStatistiqueActive();
  return (devantPluriel && !pronom && !unPeuple) || ThisKindOfNomPlur(n);
}

// Where "that" cannot open a clause.
bool ThatEnPositionDeDeterminant(const NoeudEN* that) {
  return !Precedent(that) || EstAll(Precedent(that)) || Prep(Precedent(that));
}

// Nothing follows the next word, or only the end of the sentence and "that" is no relative pronoun.
bool ThatTermineLaPhrase(const NoeudEN* that) {
  return !Suivant(that, 2) || (PonctFinale(Suivant(that, 2)) && !Est(Precedent(that), &NoeudEN::EstNom));
}

// Takes only plurals that can also be verbs, for which "that" may be a subject or a relative
// pronoun ("that helps"). The position of "that" must therefore support the determiner reading.
// ThatDetDeNomPlurPasAmbiguVerbe takes the other plurals.
bool ThatDetDeNomPlurAmbiguVerbe(const NoeudEN* n) {
  if (!Est(n, u"that") || (Est(n, Categorie::ConjSubord) && DebutPhraseOuSegment(n))) return false;
  return Est(Suivant(n), &NoeudEN::EstNomPluriel) && Ambigu(Suivant(n), Categorie::Noun, Categorie::Verb) &&
         (ThatEnPositionDeDeterminant(n) || ThatTermineLaPhrase(n));
}

bool ThatDetDeNomPlurPasAmbiguVerbe(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!Est(n, u"that") || !suivant) return false;
  if (ThisKindOfNomPlur(n)) return true;
  // A number other than "one" is evidence enough by itself, so "that two books" passes wherever
  // "that" stands.
  const bool devantNombre = suivant->EstCardinal() && !Est(suivant, u"one");
  if (!ThatEnPositionDeDeterminant(n) && !devantNombre && !ThatTermineLaPhrase(n)) return false;
  // After "all", a noun that could be a verb is accepted too.
  if (suivant->EstNomPluriel() && (!Ambigu(suivant, Categorie::Noun, Categorie::Verb) || EstAll(Precedent(n)))) {
    return true;
  }
  // One modifier may separate "that" from the plural noun, as in "in that old books".
  return (Adj(suivant) || Est(suivant, Tag::VBG) || suivant->EstCardinal()) &&
         Est(Suivant(suivant), &NoeudEN::EstNomPluriel);
}

bool TheseDetDeNomSing(const NoeudEN* n) {
  if (!EstThese(n) || TheseKindOf(Suivant(n)) || !DetDeNomSing(n)) return false;
  const NoeudEN* suivant = Suivant(n);  // "these help"
  // If "help" can be a base verb and is more often a verb than a noun, "these" is taken for its
  // subject and nothing is reported.
  return !suivant->PeutEtreCategEtFlexion(Categorie::Verb, Flexion::Base) ||
         !NomAmbiguVerbePlusFrequentCommeVerbe(suivant);
}

bool ThoseDetDeNomSing(const NoeudEN* n) { return EstThose(n) && !TheseKindOf(Suivant(n)) && DetDeNomSing(n); }
// The uncountable noun has to follow directly: "these information" passes, but in "these useful
// information" the word tested is "useful" and the answer is false.
bool TheseDetDeNomTjrsSing(const NoeudEN* n) { return TheseDetDeNomSing(n) && NomToujoursSing(Suivant(n)); }
bool ThoseDetDeNomTjrsSing(const NoeudEN* n) { return ThoseDetDeNomSing(n) && NomToujoursSing(Suivant(n)); }

bool OtherDetDeNomSing(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!Est(n, u"other") || !suivant) return false;
  // At the start, "other" before a singular noun is reported unless it depends on a plural further
  // on, as in "Other book covers".
  if (DebutPhraseOuSegment(n) && suivant->EstNomSingulier() && !Est(Mere(n), &NoeudEN::EstNomPluriel)) return true;
  if (!UnDe(&NoeudEN::EstCardinal, u"one")(suivant) || Est(suivant, Flexion::Pluriel)) return false;
  const NoeudEN* apres = Suivant(suivant);
  // Modifiers that contain a number are spared. In "other one bedroom flats", "one" is followed by
  // a singular and then a plural noun, so "other" goes with "flats"; "olds" covers phrases like
  // "other 5 year olds".
  return !Est(Precedent(n), &NoeudEN::EstDeterminantLexical) && !Est(apres, &NoeudEN::EstTraitDUnion) &&
         !(Est(apres, &NoeudEN::EstNomSingulier) && NomPlur(Suivant(apres))) && !Autour(suivant, u"olds", 5);
}

// The "banana" of "apples and banana".
bool NomSingPasAmbiguVerbeFinDeSNPrecedayDeNomPlurAnd(const NoeudEN* n) {
  if (!Est(Precedent(n), u"and") || !NomPlur(Precedent(n, 2))) return false;
  const NoeudEN* avantPluriel = Precedent(n, 3);
  // The plural must not hang on an earlier word. In "box of apples and banana" the word before
  // "apples" is "of", so "banana" may pair with "box" and the test fails. A determiner there, as
  // in "the apples and banana", does no harm.
  const bool plurielSubordonne =
      Virgule(avantPluriel) ? NomSing(Precedent(avantPluriel)) : DansSN(avantPluriel) || Est(avantPluriel, u"of");
  if (plurielSubordonne && !avantPluriel->EstDeterminantLexical()) return false;
  // The noun must also close its phrase, and an uncountable one is excused: "apples and milk"
  // needs no plural.
  return n->EstNomSingulier() && Connu(n) && !Ambigu(n, Categorie::Noun, Categorie::Verb) &&
         !Est(Suivant(n), Chunk::I_NP) && !PrecedayOuSuiviDeTDU(n) && !NonComptable(n);
}

// ---- Action and messages ----

bool MetsMotAuPlurEtClitiqueApostrophe(CorrectionCandidate& c) {
  // The plural has to be formed first, since the apostrophe is added to the replacement it leaves:
  // "dog" becomes "dogs", then "dogs'". If no plural can be formed, the second step does not run.
  return MetsMotAuPlur(c) && c.Remplace(c.remplacement + u"'");
}

Message MessageAccord(ChaineN texte) {
  return {std::move(texte), Niveau::Certain, CodeErreur::EN_AgreementDetNoun, Guide::Gram_NounDeterminerNumber,
          Regroupement::AccordDeterminant};
}

// All of "this kind of" or "twenty two".
ChaineN DonneTexteDuDeterminant(const NoeudEN* det, const NoeudEN* nom) {
  const Hypothese& lecture = *det->DonneHypothese();
  // When "kind" is itself the noun being corrected, it must not be quoted as part of its own
  // determiner.
  if (Est(Suivant(det), {Mot::Kind, Mot::Sort}) && Suivant(det) != nom && Est(Suivant(det, 2), u"of")) {
    return lecture.DonneTexteEntre(det, Suivant(det, 2));
  }
  return lecture.DonneTexteEntre(FinNombreEnLettres(det) ? det->DonneDebutNombreEnLettres() : det, det);
}

Message MsgAccordDetNomMalTaguay(const CorrectionCandidate& c) {
  const ChaineN nom = AvecMajusculeInitiale(c.remplacement);
  const NoeudEN* det = c.DonneNoeud();
  // The quoted determiner is the node that the candidate returns; without one the message gives no
  // reason.
  return MessageAccord(det ? Formate(u"\vG%s\vg should be singular, to agree with \vG%s\vg.", nom, det->DonneMot())
                           : Formate(u"\vG%s\vg should be singular in this context.", nom));
}

Message MessageDeterminant(const CorrectionCandidate& c, bool pluriel) {
  // Here the candidate starts on the determiner, so the noun is sought to its right by its link
  // back to it. For a plural, words in the base form are skipped, so that the message does not
  // quote a singular as the reason for a plural determiner.
  const NoeudEN* nom = ADroite(c.premier, [&](const NoeudEN* n) {
    return n->TrouveDeterminant() == c.premier && !(pluriel && Est(n, Flexion::Base));
  });
  if (nom) {
    return MessageAccord(
        Formate(u"The determiner should be \vG%s\vg, to agree with \vG%s\vg.", c.remplacement, nom->DonneMot()));
  }
  return MessageAccord(Formate(u"The determiner should be \vG%s\vg, to agree with the %s noun that follows.",
                               c.remplacement, Vue(pluriel ? u"plural" : u"singular")));
}

Message MsgAccordDetPlur(const CorrectionCandidate& c) { return MessageDeterminant(c, true); }
Message MsgAccordDetSing(const CorrectionCandidate& c) { return MessageDeterminant(c, false); }

Message MsgNomPlurDansCoord(const CorrectionCandidate& c) {
  // In "apples and banana" the candidate starts on "banana", so one step back is "and" and two
  // steps back is "apples". If either differs, the message speaks of a plural noun without naming
  // it.
  const NoeudEN* autre = Precedent(c.premier, 2);
  const ChaineN partenaire = Est(Precedent(c.premier), Mot::And) && Est(autre, &NoeudEN::EstNomPluriel)
                                 ? Formate(u"the plural noun \vG%s\vg", AvecMinusculeInitiale(autre->DonneMot()))
                                 : ChaineN(u"a plural noun");
  return {Formate(u"\vG%s\vg, which is coordinated with %s, may need to be plural as well.",
                  AvecMajusculeInitiale(c.remplacement), partenaire),
          Niveau::Certain, CodeErreur::EN_Plural, Guide::Spell_RegularPlural, Regroupement::NombreNom};
}

constexpr MessageFixe kMsgDetNomPlur = {"MsgDetNomPlur",
                                        u"The determiner and noun should be plural in this context.",
                                        Niveau::Certain,
                                        CodeErreur::EN_Plural,
                                        Guide::Gram_NounDeterminerNumber,
                                        Regroupement::AccordDeterminant};

}  // namespace

bool FinNombreEnLettres(const NoeudEN* n) { return Est(n, DrapeauNoeud::FinNombreEnLettres); }

bool CardinalEnLettresSuperieurA1(const NoeudEN* n) {
  // "one" is refused only when it also opens the number. In "twenty one" it ends the number
  // without opening it, so the value is above 1 and the test holds.
  return FinNombreEnLettres(n) && !Est(n, Categorie::ArabicNumOrd) && !Est(n, u"zero") &&
         !(Est(n, u"one") && Est(n, DrapeauNoeud::DebutNombreEnLettres));
}

bool ConjonctionPasSuivieDeDetOuCardinal(const NoeudEN* n) {
  // A determiner or number after the conjunction starts a phrase of its own, which the determiner
  // on the left does not govern.
  return Est(n, Categorie::ConjCoord) && !UnDe(&NoeudEN::EstDeterminantLexical, &NoeudEN::EstCardinal)(Suivant(n));
}

// General properties come first, then words whose number depends on their neighbours. Each of
// those returns its own verdict, so the test on "the" and the possessives at the end is not
// reached for them.
bool DetPlur(const NoeudEN* n) {
  if (!n) return false;
  if (EstNombreAuPluriel(n) || CardinalEnLettresSuperieurA1(n) || n->EstNomNumeral()) return true;
  if (Est(n, Propriete::DetAvecMerePlur) || QuantifieAuPlurielSiPluriel(n) || QuantifieAuPlurielSiSingulier(n))
    return true;
  if (Est(n, u"few")) return Est(Precedent(n), u"a");
  // "certain books" calls for a plural, while "a certain book" leaves the number to the article.
  if (Est(n, u"certain")) return !DetSing(Precedent(n)) && !Est(Precedent(n), u"that");
  if (Est(n, u"other")) return OtherAppellePluriel(n);
  if (Est(n, Mot::All)) return Est(Suivant(n, 2), Mot::Of);
  if (Est(n, u"different")) return DifferentAppellePluriel(n);
  if (EstExactement(n, u"most")) return MostAppellePluriel(n);
  // "the" and the possessives have no number of their own and borrow it from a quantifier before
  // them.
  return (Est(n, Mot::The) || DeterminantPossessif(n)) && SuitUnQuantifieurPluriel(n);
}

// "insist that firms pay", "said that prices rose": after a verb that takes a clause, "that" before a plural opens
// the clause rather than counting the noun.
bool ThatOuvreUneProposition(const NoeudEN* that) {
  if (!Est(that, u"that") || !Est(Suivant(that), &NoeudEN::EstNomPluriel)) return false;
  const NoeudEN* verbe = Precedent(that);
  constexpr Vue kVerbesDeDemande[] = {u"demand", u"request", u"require", u"urge", u"stipulate", u"command"};
  if (!Est(verbe, Categorie::Verb)) return false;
  // The verbs listed here add to those that carry the property. Lemmas are compared, so "demanded"
  // matches "demand".
  return Est(verbe, Propriete::VerbeAvecComplementInterne) ||
         std::ranges::any_of(kVerbesDeDemande, [&](Vue lemme) { return Egal(verbe->DonneLemme(), lemme); });
}

bool DetSing(const NoeudEN* n) {
  // These cases must leave first, because the word could otherwise pass the property test below as
  // an ordinary singular determiner.
  if (!n || PrecedayOuSuiviDeTDU(n) || ADansFraction(n) || ThatOuvreUneProposition(n)) return false;
  const NoeudEN* suivant = Suivant(n);
  // In "neither cats nor dogs" the word is half of a conjunction, and in "each other" it is half
  // of a pronoun; neither determines a singular noun.
  const bool neitherNor = Est(n, Mot::NeitherDet) && ADroite(n, Mot::Nor);
  const bool eachOther = Est(n, Mot::Each) && UnDe(u"other", u"others")(suivant);
  if (Est(n, Propriete::DetAvecMereSing) && Est(n, Flexion::Base) && !neitherNor && !eachOther) return true;
  // "my second car"; but owners of several may have one each: "when they reached their sixtieth birthdays".
  const bool possessifEtOrdinal = DeterminantPossessif(n) && Est(suivant, &NoeudEN::EstOrdinal) &&
                                  !Est(suivant, Mot::First) && !Est(Suivant(suivant), &NoeudEN::EstConjCoord) &&
                                  !Est(Precedent(n), u"of") && !Est(n, {u"their", u"our"});
  return DetMuch(n) || possessifEtOrdinal || (Est(n, u"that") && Est(suivant, u"other"));
}

bool ThisOuThat(const NoeudEN* n) { return UnDe(u"this", u"that")(n); }

bool PronomAmbiguDet(const NoeudEN* n) {
  return Ambigu(n, Categorie::Deter, Categorie::PronIndef) || Ambigu(n, Categorie::Deter, Categorie::PronDem) ||
         Ambigu(n, Categorie::Deter, Categorie::PronRel);
}

// The word is looked up without the capital that its position gives it, so a noun that opens the
// sentence is still found.
bool NomToujoursSing(const NoeudEN* n) {
  return Est(n, Categorie::Noun) && EstNomSansPluriel(DonneMotSansCasseDePosition(n));
}

// True when one form carries both inflections, as "sheep" does.
bool FlexionSingPlurIdentiques(const NoeudEN* n) { return Est(n, Flexion::Base) && Est(n, Flexion::Pluriel); }

bool NomAmbiguVerbePlusFrequentCommeVerbe(const NoeudEN* n) {
  if (!Ambigu(n, Categorie::Noun, Categorie::Verb)) return false;
  const auto plusRare = [&](unsigned frequence) {
    // A frequency of zero counts as no evidence, not as rarity. With 10 for the noun and 50 for
    // the verb the answer is yes; with 0 and 50 this comparison says no.
    return frequence > 0 && frequence < n->DonneFrequenceMaxCateg(Categorie::Verb);
  };
  return plusRare(n->DonneFrequenceMaxCateg(Categorie::Noun)) || plusRare(n->DonneFrequenceInfoChoisie());
}

bool NomSingPasSuiviDeClitPoss(const NoeudEN* n) {
  return Est(n, &NoeudEN::EstNomSingulier) && !ClitiquePoss(Suivant(n));
}

// Selects nouns that can be made plural by moving the apostrophe: "dog's" to "dogs'". "child's" is
// refused because "children" does not end in "s".
bool NomSingDontPlurFinitParSSuiviDeClitPossAposS(const NoeudEN* n) {
  return Est(Suivant(n), Mot::ApostropheSPossessif) && n->EstCollayAuSuivant() && n->EstNomSingulier() &&
         n->DonnePluriel().TerminePar(u"s", Malgray::Casse);
}

bool Verbe3eSingAmbiguNomPlur(const NoeudEN* n) { return Verbe3eSing(n) && VerbeAmbiguNom(n); }

// Names the noun as the writer wrote it: "“copy” should be plural", not the plural that the correction brings.
Message MsgAccordDetNom(const CorrectionCandidate& c) {
  ChaineN nom = c.premier ? c.DonneTexteNoeuds() : c.remplacement;
  // Text that spans several nodes can end in an apostrophe, which is cut so that the message names
  // the noun alone.
  if (c.premier != c.dernier && nom.TerminePar(u"’", Malgray::Variante)) nom.EnleveFin(1);
  // The number asked for is the opposite of the one the noun has now.
  const Vue nombre = Est(c.premier, &NoeudEN::EstNomPluriel) ? u"singular" : u"plural";
  const NoeudEN* det = c.premier ? c.premier->TrouveDeterminant() : nullptr;
  // "the" and the possessives fit both numbers, so quoting them as the reason would explain
  // nothing to the writer.
  if (!det || DeterminantPossessif(det) || Est(det, Mot::The)) {
    return MessageAccord(Formate(u"\vG%s\vg should be %s in this context.", nom, nombre));
  }
  return MessageAccord(Formate(u"\vG%s\vg should be %s, to agree with \vG%s\vg.", nom, nombre,
                               EnMinuscules(DonneTexteDuDeterminant(det, c.premier))));
}

void EnregistreAccordDeterminant(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, ADansFraction, CardinalEnLettresSuperieurA1, ConjonctionPasSuivieDeDetOuCardinal, DetDeNomPlur,
             DetDeNomSing, DetMuch, DetPlur, DetSing, EveryDetDeNomPlur, FinNombreEnLettres, FlexionSingPlurIdentiques,
             MuchDetDeNomPlur, MuchDetDeNomPlurEnDebutPhrase, NomAmbiguVerbePlusFrequentCommeVerbe,
             NomSingDontPlurFinitParSSuiviDeClitPossAposS, NomSingPasAmbiguVerbeFinDeSNPrecedayDeNomPlurAnd,
             NomSingPasSuiviDeClitPoss, NomToujoursSing, OrdinalSingEnLettres, OtherDetDeNomSing, PronomAmbiguDet,
             ThatDetDeNomPlurAmbiguVerbe, ThatDetDeNomPlurPasAmbiguVerbe, TheseDetDeNomSing, TheseDetDeNomTjrsSing,
             TheseKindOf, ThisDetDeNomPlur, ThisKindOfNomPlur, ThisOuThat, ThoseDetDeNomSing, ThoseDetDeNomTjrsSing,
             Verbe3eSingAmbiguNomPlur, MetsMotAuPlurEtClitiqueApostrophe, MsgAccordDetNom, MsgAccordDetNomMalTaguay,
             MsgAccordDetPlur, MsgAccordDetSing, MsgNomPlurDansCoord);
  registre.Ajoute(kMsgDetNomPlur);
  // This message depends on a node chosen by the rule, so the registry is told which label the
  // rule has to supply.
  registre.ExigeEtiquette("MsgAccordDetNomMalTaguay", u"#");
}

}  // namespace parlix
