/*
 * Conditions that help decide whether a noun should be singular or plural. The simple ones test a
 * word's category, inflection or lexical property; the later ones combine them with neighbours,
 * the determiner or the links of the parse to recognise constructions such as ranges, bare role
 * nouns and repeated nouns. They read the sentence without changing it, and several are steps for
 * others: CandidatPrepSuiviDUnNomSingSansDet finds the preposition for NomDansBareRoleNP, and
 * SuiviDeIntervalle opens the way for NomSingSuiviDeIntervalle. The last function registers them
 * for the rules.
 */
#include "rules/library/shared/noun_number.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/determiner_agreement.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {

// ---- Word classes ----

bool AdjOuNomSelonCateg(const NoeudEN* n) { return Est(n, {Categorie::Adj, Categorie::Noun}); }

bool AdjOuNomSing(const NoeudEN* n) { return Adj(n) || NomSing(n); }

bool AndOuOr(const NoeudEN* n) { return Est(n, {Mot::And, Mot::Or, Mot::Nor}); }

bool CardinalOuOrdinal(const NoeudEN* n) { return Est(n, &NoeudEN::EstCardinalOuOrdinal); }

// The plural inflection is not enough: the final s must be there too, so "tens" can pass and "two"
// cannot.
bool CardinalPlur(const NoeudEN* n) { return CardinalEnLettres(n) && Est(n, Flexion::Pluriel) && FinitPar(n, u"s"); }

bool DetOuVerbe(const NoeudEN* n) { return Det(n) || Verbe(n); }

bool DetSingOuDetPossessif(const NoeudEN* n) { return DetSing(n) || DetPossessif(n); }

bool More(const NoeudEN* n) { return Est(n, u"more"); }

bool MyOuOur(const NoeudEN* n) { return Est(n, Mot::My) || Est(n, u"our"); }

bool TheirOuOur(const NoeudEN* n) { return Est(n, {u"their", u"our"}); }

// The conditions that begin with Pas still need a node. At the edge of a sentence, where the
// neighbour is null, both the condition and its opposite are false, so one cannot be replaced by
// negating the other.
bool PasAdjPasNom(const NoeudEN* n) { return n && !Nom(n) && !Adj(n); }

bool PasAdjPasAdvPasNom(const NoeudEN* n) { return PasAdjPasNom(n) && !Adv(n); }

bool PasAnyPasNoPasSome(const NoeudEN* n) { return n && !Est(n, {u"any", u"no", u"some"}); }

bool PasCardinalPasIntervalle(const NoeudEN* n) { return n && !CardinalEnChiffresOuEnLettres(n) && !Intervalle(n); }

bool PasOfPasOnPasNom(const NoeudEN* n) { return n && !Est(n, Mot::Of) && !Est(n, u"on") && !Nom(n); }

bool PonctuationOuVerbe(const NoeudEN* n) { return Ponctuation(n) || Verbe(n); }

bool PonctuationPasGuillemetDouble(const NoeudEN* n) { return Ponctuation(n) && !GuillemetDouble(n); }

bool PrepEnDebutDePhrase(const NoeudEN* n) { return Est(n, Categorie::Prep) && DebutPhraseOuSegment(n); }

bool PronomPersonnelObjetPluriel(const NoeudEN* n) {
  // "you" counts as plural here, although it may stand for one person.
  return Est(n, {u"you", u"ourselves", u"yourselves", u"them", u"themselves"}) || Est(n, Mot::Us);
}

bool TermineParIng(const NoeudEN* n) { return FinitPar(n, u"ing"); }

// ---- Kinds of nouns ----

bool DocumentOuPartieDeDocument(const NoeudEN* n) {
  // The abbreviation "p." is recognised by its spelling, apart from the lexical properties.
  return Est(n, {Propriete::Document, Propriete::PartieDocument}) || Est(n, u"p.");
}

bool GroupeSiDeN(const NoeudEN* n) { return Est(n, Propriete::GroupeSiDeN); }

bool LongueurTemporellePlur(const NoeudEN* n) {
  return Est(n, Propriete::LongueurTemporelle) && Est(n, Flexion::Pluriel);
}

bool LongueurTemporellePlurPasYear(const NoeudEN* n) { return LongueurTemporellePlur(n) && !Est(n, Mot::Year); }

bool MoyenDeTransport(const NoeudEN* n) { return Est(n, Propriete::MoyenDeTransport); }

bool MoyenDeTransportPlur(const NoeudEN* n) { return MoyenDeTransport(n) && Est(n, Flexion::Pluriel); }

bool Pluriel(const NoeudEN* n) { return Est(n, Tag::NNS); }

bool NomCollectif(const NoeudEN* n) { return Est(n, Propriete::Collectif); }

bool NomDansPhrase(const NoeudEN* n) { return Est(n, &NoeudEN::EstNom) && DansPhrase(n); }

bool NomGroup(const NoeudEN* n) { return Est(n, Mot::Group); }

bool NomNumeral(const NoeudEN* n) { return Est(n, &NoeudEN::EstNomNumeral); }

bool NomNumeralPluriel(const NoeudEN* n) {
  // A number noun with one form for both numbers is refused, since its plural reading proves
  // nothing about what was meant.
  return NomNumeral(n) && Est(n, Flexion::Pluriel) && !FlexionSingPlurIdentiques(n);
}

bool NomNumeralPlurielSaufHundreds(const NoeudEN* n) { return NomNumeralPluriel(n) && !Est(n, u"hundreds"); }

bool NomPairOfPluriel(const NoeudEN* n) {
  // A certain property needs a plural noun; a merely possible one needs the spelling with a final
  // s. "underwear" is accepted as it is, having no s to show.
  return (Est(n, Propriete::PairOf) && NomPlur(n)) || (PeutEtre(n, Propriete::PairOf) && FinitPar(n, u"s")) ||
         Est(n, Mot::Underwear);
}

// Before another noun the singular is normal, as in "trouser leg", so only a singular without a
// noun after it is reported.
bool NomPairOfSingulierFautif(const NoeudEN* n) { return Est(n, Propriete::PairOf) && NomSing(n) && !Nom(Suivant(n)); }

bool NomPairOfSingulierFautifNonPrecedayDeDetSing(const NoeudEN* n) {
  // The determiner may be up to four words back, which leaves room for adjectives between it and
  // the noun.
  return NomPairOfSingulierFautif(n) && !AGauche(n, DetSing, 4);
}

bool NomPlurDansDico(const NoeudEN* n) { return NomPlur(n) && Connu(n); }

bool NomPouvantEtrePlurDevantUnNom(const NoeudEN* n) {
  return Est(n, {Mot::Art, Mot::Sport, Mot::Grade, Mot::Athletics, Mot::Billiard, Mot::Honor});
}

bool NomSaufUtility(const NoeudEN* n) { return Nom(n) && !Est(n, Mot::Utility); }

bool NomSingComptableDansDico(const NoeudEN* n) { return Connu(n) && NomSingComptable(n); }

bool NomSingComptableOuComptableRareAmbiguNonComptableOuNonComptableRare(const NoeudEN* n) {
  return NomSing(n) && NomComptableOuComptableRareAmbiguNonComptableOuNonComptableRare(n);
}

bool NomSingDansDico(const NoeudEN* n) { return Connu(n) && NomSing(n); }

bool NomSingDansDicoPasCollectif(const NoeudEN* n) { return NomSingDansDico(n) && !NomCollectif(n); }

bool NomSingDansDicoPasSuiviDeNomPlur(const NoeudEN* n) { return NomSingDansDico(n) && !NomPlur(Suivant(n)); }

bool NomPlurNonComptable(const NoeudEN* n) {
  if (!Est(n, Flexion::Pluriel)) return false;
  // A noun that is only rarely countable is accepted here, except right after "a lot of", "lots
  // of" or "some". If the verb test on the next word holds, the noun is left to the stricter last
  // line.
  if (NomNonComptableAmbiguComptableRare(n) && !VerbePas3eSing(Suivant(n)))
    return !Est(Precedent(n), {Mot::ALotOf, Mot::LotsOf, Mot::Some});
  return NomNonComptableNonAmbiguComptableRare(n);
}

bool NomPlurOuMalEtiquetayCommeVerbe(const NoeudEN* n) {
  // A plural that could also be a verb is doubtful before a noun: in such a place it may be a verb
  // with its object, so it is refused.
  if (NomPlur(n)) return !AmbiguNomVerbe(n) || !Nom(Suivant(n));
  // The reverse case is a word read as a verb in -s, such as "works", that stands before
  // punctuation or another verb. In "the works are", the verb that follows shows that "works" is
  // the noun. Be is excluded so that "is" does not get through.
  return AmbiguNomVerbe(n) && Est(n, Flexion::TroisiemeSing) && !Est(n, Mot::Be) && PonctuationOuVerbe(Suivant(n));
}

bool IntroduitAutonyme(const NoeudEN* n) {
  if (Est(n, Propriete::IntroduitAutonyme)) return true;
  // Two patterns besides the lexical property: a possible language name before "for", as in
  // "French for", and "known as".
  return (Est(Suivant(n), u"for") && Est(n, Flexion::Base) && PeutEtre(n, Propriete::LangueNaturelle)) ||
         (Est(n, u"known") && Est(Suivant(n), u"as"));
}

// ---- Kinds of verbs ----

bool EstComplexeTransitifAvecSN(const NoeudEN* n) {
  return n && n->EstComplexeTransitifAvec(GenreComplement::SyntagmeNominal);
}

bool VerbeBaseALaPlaceDeNomToujoursPluriel(const NoeudEN* n) {
  // An s is added to the verb and the result is looked up as a noun: for "clothe" the text tested
  // is "clothes".
  return VerbeBase(n) && EstNomToujoursPluriel(Joins({MotDe(n), u"s"}));
}

bool VerbeBaseSelonCategSaufBe(const NoeudEN* n) {
  return VerbeSelonCateg(n) && Est(n, Flexion::Base) && !Est(n, Mot::Be);
}

bool VerbeClap(const NoeudEN* n) { return Est(n, Mot::Clap); }

bool VerbeLeave(const NoeudEN* n) { return Est(n, Mot::Leave); }

bool VerbeStart(const NoeudEN* n) { return Est(n, Mot::Start); }

bool VerbePeutEtreSuiviDeNomSing(const NoeudEN* n) {
  static constexpr Mot kVerbes[] = {Mot::ChangeVerb, Mot::Replace, Mot::Mix,     Mot::Say, Mot::Include, Mot::Involve,
                                    Mot::Express,    Mot::Commit,  Mot::Prevent, Mot::Eat, Mot::Mean};
  // Call and keep are accepted under conditions: "called" as a past form or any form after be,
  // keep only after be, as in "is kept". The verbs in the table need no such context.
  return Est(n, kVerbes) || EstForme(n, Mot::Call, Flexion::Passe) ||
         (Est(n, {Mot::Call, Mot::Keep}) && Est(Precedent(n), Mot::Be));
}

// ---- Neighbours ----

bool AndSuiviDeAdjOuNom(const NoeudEN* n) { return Est(n, Mot::And) && AdjOuNomSelonCateg(Suivant(n)); }

bool BePartyTo(const NoeudEN* n) { return Est(n, u"party") && Est(Suivant(n), u"to") && VerbeBe(Precedent(n)); }

bool CardinalArabeOuRomain(const NoeudEN* n) {
  // A number before "am" or "pm" is a time of day and not a count or a reference.
  return Est(n, {Categorie::ArabicNumCard, Categorie::RomanNumCard}) && !Est(Suivant(n), {Mot::Pm, Mot::AmAdv});
}

bool CardinalArabeOuRomainNonSuiviDeCardinal(const NoeudEN* n) {
  // Looking two words ahead also catches a number behind a link word, so the 5 of "5 to 10" or "5
  // and 6" is refused while the last number is accepted.
  return CardinalArabeOuRomain(n) && !ADroite(n, CardinalArabeOuRomain, 2);
}

bool CardinalSuiviDeTDU(const NoeudEN* n) {
  // The number must touch the hyphen: "5-year" qualifies, but a dash set off by a blank does not.
  return CardinalEnChiffresOuEnLettres(n) && n->EstCollayAuSuivant() && TraitUnion(Suivant(n));
}

bool FilleDeGive(const NoeudEN* n) { return Est(Mere(n), Mot::Give); }

bool FinDeAsWellAs(const NoeudEN* n) {
  // True only on the second "as" of "as well as", the one that a noun follows.
  return Est(n, u"as") && Est(Precedent(n), u"well") && Est(Precedent(n, 2), u"as");
}

bool ManSingAvecModificateur(const NoeudEN* n) {
  // The modifier may be joined by a hyphen or written as a separate adjective or noun, as in
  // "business man".
  return EstForme(n, Mot::Man, Flexion::Base) && (TraitUnion(Precedent(n)) || AdjOuNomSelonCateg(Precedent(n)));
}

bool OfSuiviDeNomPluriel(const NoeudEN* n) { return Est(n, u"of") && Fille(n, NomPlur, SensRecherche::Droite); }

bool PasPrecedayDeAdj(const NoeudEN* n) { return n && !Est(Precedent(n), Categorie::Adj); }

// Tests the link, not the previous word: in "in the old house", "house" is the object of "in"
// though "old" comes before it.
bool PasPrecedayDePrep(const NoeudEN* n) { return n && !Est(n, Relation::pobj); }

bool PasPrecedayDeFirstOfNiAbove(const NoeudEN* n) {
  return n && !Est(Precedent(n), u"above") && !(Est(Precedent(n), u"of") && Est(Precedent(n, 2), u"first"));
}

bool PasPrecedayDeSome(const NoeudEN* n) { return n && !Est(Precedent(n), u"some"); }

bool PrecedayDeClitiqueSurNomPlur(const NoeudEN* n) {
  // In "the boys' dog", the clitic is the word before "dog" and the plural owner is two words
  // before.
  return ClitiquePoss(Precedent(n)) && Est(Precedent(n, 2), Flexion::Pluriel);
}

bool PrecedayDeClitiqueSurNomPlurEtPasSuiviDeTo(const NoeudEN* n) {
  return PrecedayDeClitiqueSurNomPlur(n) && !Est(Suivant(n), Mot::To);
}

bool PrecedayDeClitiqueSurNomPlurEtPasSuiviDeToNiFor(const NoeudEN* n) {
  return PrecedayDeClitiqueSurNomPlurEtPasSuiviDeTo(n) && !Est(Suivant(n), Mot::For);
}

bool SuiviDeIntervalle(const NoeudEN* n) {
  // A range is either one node, such as "10-20", or three, such as "10 to 20". "and" counts as a
  // link too, so "10 and 20" is treated the same way.
  return Intervalle(Suivant(n)) || (CardinalArabeOuRomain(Suivant(n)) && Est(Suivant(n, 2), {Mot::To, Mot::And}) &&
                                    CardinalArabeOuRomain(Suivant(n, 3)));
}

bool ThatNonPrecedayDeVerbe(const NoeudEN* n) { return Est(n, u"that") && !Verbe(Precedent(n)); }

// ---- Constructions ----

bool CandidatPrepSuiviDUnNomSingSansDet(const NoeudEN* n) {
  // Keeps the prepositions after which a singular noun without a determiner is worth questioning.
  // Prep goes by tag and so admits conjunctions; "when" is added by its spelling. The words listed
  // next, and the end of "as well as", are dropped at once; "of", "than" and "in" depend on what
  // comes before them.
  if (!(Prep(n) || Est(n, u"when")) || Est(n, {u"that", u"between", u"per"}) || Est(n, Mot::LikeConj) ||
      FinDeAsWellAs(n))
    return false;
  const NoeudEN* avant = Precedent(n);
  if (Est(n, u"of")) {
    // A length of time before "of" rules it out, as in "years of experience". The plural "terms"
    // is the exception, so the "of" in "in terms of" stays a candidate.
    const bool duree = Est(avant, Propriete::LongueurTemporelle) && !EstForme(avant, Mot::Term, Flexion::Pluriel);
    return !KindSortType(avant) && !Est(avant, {Mot::Problem, Mot::Change}) && !duree;
  }
  // Refused after a determiner and an adverb, as in "no later than", where a quantity or a date is
  // expected and not a noun lacking its article.
  if (Est(n, u"than"))
    return !(Est(avant, &NoeudEN::EstAdverbe) && Est(Precedent(avant), &NoeudEN::EstDeterminantLexical));
  return !(Est(n, u"in") && Est(avant, u"as"));
}

bool DansEnumeration(const NoeudEN* n) {
  // The stretch examined lies between the last strong punctuation on the left and the final
  // punctuation on the right. Either may be missing; the bound is then null.
  const NoeudEN* debut = AGauche(n, PonctuationForte);
  const NoeudEN* fin = ADroite(n, PonctFinale);
  const auto separe = [&](const NoeudEN* signe) {
    // Comparing with the bounds matters for the first and last words: with no punctuation, their
    // missing neighbour is null, equals the null bound, and so counts as a separator.
    return signe == debut || signe == fin || AndOuOr(signe) || Virgule(signe);
  };
  // A word passes if it is a separator or stands alone between two of them. "Red, green and blue."
  // passes; "Red, dark green" fails, because "dark" has no separator after it.
  return TousEntre(debut, fin,
                   [&](const NoeudEN* mot) { return separe(mot) || (separe(Precedent(mot)) && separe(Suivant(mot))); });
}

bool HundredsNeDesignantPasUnSiecle(const NoeudEN* n) {
  if (!Est(n, u"hundreds") || !Precedent(n)) return false;
  // A century needs "the" two words back, as in "the nineteen hundreds". Without it the word is a
  // plain quantity.
  if (!Est(Precedent(n, 2), u"the")) return true;
  // "in the nineteen hundreds" has a preposition three words back and is read as a century, unless
  // a unit of measure or a currency follows. Without the preposition, only a verb after the word
  // still points to a century.
  if (Prep(Precedent(n, 3)) && !MesurePhysique(Suivant(n)) && !Est(Suivant(n), Propriete::Monnaie)) return false;
  return !Verbe(Suivant(n));
}

bool NomCostDevantEtreRemplacayParCosts(const NoeudEN* n) {
  // Wants "cost" behind an adjective or a noun, as in "production cost", in a sentence of at least
  // three nodes. A singular or possessive determiner, or "the", justifies the singular, and a
  // following adjective or noun makes "cost" a modifier; both exclude it.
  return EstForme(n, Mot::Cost, Flexion::Base) && AdjOuNomSelonCateg(Precedent(n)) &&
         n->DonneHypothese()->DonneNbNoeuds() >= 3 &&
         !Satisfait(n->TrouveDeterminant(), UnDe(DetSingOuDetPossessif, Mot::The)) && !Adj(Suivant(n)) &&
         !Nom(Suivant(n));
}

bool NomDansBareRoleNP(const NoeudEN* n) {
  static constexpr Mot kFonctions[] = {Mot::Role,       Mot::Part,     Mot::Position, Mot::Job,
                                       Mot::Profession, Mot::Office,   Mot::Place,    Mot::Life,
                                       Mot::Rank,       Mot::Function, Mot::Title,    Mot::Incarnation};
  static constexpr Mot kVerbes[] = {Mot::Be,      Mot::Become, Mot::Elect, Mot::Appoint, Mot::CrownVerb,
                                    Mot::Promote, Mot::Serve,  Mot::Rule,  Mot::Declare};
  if (!Est(n, Propriete::Role)) return false;
  // A subject is not a bare role, unless a sister with the same link stands to its left.
  if (n->EstSujetSelonRelation() && !Soeur(n, n->DonneRelationMere(), SensRecherche::Gauche)) return false;
  // The search passes over the prepositions that CandidatPrepSuiviDUnNomSingSansDet refuses, so
  // the word found may not be the nearest one.
  const NoeudEN* preposition = AGauche(n, CandidatPrepSuiviDUnNomSingSansDet);
  // Covers "as president" and "the role of president". A verb or a preposition between the two
  // would mean that the noun belongs to something else.
  if ((Est(preposition, {u"as", u"for"}) || (Est(preposition, Mot::Of) && Est(Precedent(preposition), kFonctions))) &&
      !Entre(preposition, n, UnDe(Verbe, Prep)))
    return true;
  // Otherwise the nearest verb on the left decides, as in "was elected president". Make counts
  // only in the passive, as in "was made captain", which the auxpass daughter shows.
  const NoeudEN* verbe = AGauche(n, Verbe);
  return !Entre(verbe, n, Prep) && (Est(verbe, kVerbes) || VerbeBeContraction(verbe) ||
                                    (Est(verbe, Mot::Make) && Fille(verbe, Relation::auxpass)));
}

bool NomPlurSuiviDeCardinal(const NoeudEN* n) {
  // Aims at "chapters 5", where a single number calls for the singular. "chapters 5 and 6" is left
  // alone because another number follows the 5, and so are a year, a number that counts a
  // following noun, and a plural with its own determiner.
  return NomPlur(n) && CardinalArabeOuRomainNonSuiviDeCardinal(Suivant(n)) &&
         !AnneeEnChiffresEntre1001Et2100(Suivant(n)) && !Nom(Suivant(n, 2)) && !n->TrouveDeterminant();
}

bool NomSingSuiviDeIntervalle(const NoeudEN* n) {
  // A word in capitals or the pronoun "I" before a range is not taken for a noun that needs a
  // plural.
  if (!NomSing(n) || !SuiviDeIntervalle(n) || Est(n, ClasseCasse::Majuscules) || EstExactement(n, u"I")) return false;
  // Must come before the tests on years: "year" should be reported even before a range such as
  // "1914-1918", which they would let pass.
  if (Est(n, Mot::Year)) return true;
  if (NomAvecPlurEtSingHomographes(n) || Est(n, Vue(n->DonnePluriel())) || Est(n, Mot::P)) return false;
  // In the three-node form, two years are read as a period and refused, as in "war 1914 to 1918".
  // One year alone is not enough: "page 10 to 20" is reported.
  if (CardinalArabeOuRomain(Suivant(n)))
    return !AnneeEnChiffresEntre1001Et2100(Suivant(n)) || !AnneeEnChiffresEntre1001Et2100(Suivant(n, 3));
  const Vue intervalle = MotDe(Suivant(n));
  // A one-node range is taken for a period when it has the nine characters of "1914-1918" and its
  // first four form a year; the second half is not checked. "10-20" has five characters and is
  // reported at once.
  return intervalle.size() != Vue(u"1914-1918").size() || !EstAnneeEntre1001Et2100(intervalle.substr(0, 4));
}

bool NomsRepetays(const NoeudEN* n) {
  // Matches "day by day": the same word on both sides of a preposition. A preposition that
  // contains a blank, thus made of several words, is refused.
  return Nom(n) && PrepSelonCateg(Suivant(n)) && !MotContient(Suivant(n), u" ") && MemeMot(n, Suivant(n, 2));
}

bool NomsPlurRepetays(const NoeudEN* n) { return NomPlur(n) && NomsRepetays(n); }

bool TitreDeFonction(const NoeudEN* n) { return Est(n, &NoeudEN::EstTitreDeFonction); }

bool TitreDeFonctionSuiviDeNomPropre(const NoeudEN* n) {
  const bool devantUnNom =
      NomPropre(Suivant(n)) || (Est(Suivant(n), ClasseCasse::Initiale) && Suivant(n)->DonneLongueur() > 1);
  // A title marked TitreOK is refused after a determiner; without one it still counts.
  return devantUnNom && TitreDeFonction(n) && !(Est(n, Propriete::TitreOK) && Det(Precedent(n)));
}

bool NomSingDoitResterSing(const NoeudEN* n) {
  // These nouns are kept singular whatever stands around them; the table below depends on the
  // previous word.
  static constexpr Mot kToujours[] = {Mot::Conversation, Mot::Opportunity, Mot::Benefit,  Mot::Allowance,
                                      Mot::Abortion,     Mot::Disease,     Mot::Execution};
  static constexpr struct {
    Vue avant;
    Mot nom;
  } kApresUnMot[] = {{u"in", Mot::Hospital},    {u"in", Mot::Prison},    {u"in", Mot::Jail},    {u"in", Mot::Bed},
                     {u"in", Mot::Church},      {u"in", Mot::Class},     {u"at", Mot::School},  {u"at", Mot::College},
                     {u"at", Mot::Sea},         {u"at", Mot::Table},     {u"to", Mot::School},  {u"on", Mot::Campus},
                     {u"on", Mot::Stage},       {u"off", Mot::Stage},    {u"with", Mot::Hotel}, {u"of", Mot::Court},
                     {u"foreign", Mot::Origin}, {u"death", Mot::Penalty}};
  const NoeudEN* avant = Precedent(n);
  // The word must come immediately before the noun: "in hospital" matches, "in the hospital" does
  // not.
  for (const auto& locution : kApresUnMot) {
    if (Est(avant, locution.avant) && Est(n, locution.nom)) return true;
  }
  // The remaining phrases need more context than a pair of words, or accept a verb in its various
  // forms, as in "left town" or "started university".
  return Est(n, kToujours) || (Est(n, u"standard") && Est(Suivant(n), u"of") && Est(Suivant(n, 2), u"living")) ||
         (Est(n, {u"right", u"need"}) && Est(Suivant(n), u"to")) ||
         (Est(n, Mot::Conclusion) && Est(avant, {Mot::Draw, Mot::DrawNoun})) ||
         (Est(n, Mot::Town) && VerbeLeave(avant)) || (Est(n, Mot::University) && VerbeStart(avant));
}

void EnregistreNombreDuNom(RegistreFonctionsRegles& registre) {
  ENREGISTRE(
      registre, AdjOuNomSelonCateg, AdjOuNomSing, AndOuOr, CardinalOuOrdinal, CardinalPlur, DetOuVerbe,
      DetSingOuDetPossessif, More, MyOuOur, TheirOuOur, PasAdjPasNom, PasAdjPasAdvPasNom, PasAnyPasNoPasSome,
      PasCardinalPasIntervalle, PasOfPasOnPasNom, PonctuationOuVerbe, PonctuationPasGuillemetDouble,
      PrepEnDebutDePhrase, PronomPersonnelObjetPluriel, TermineParIng, DocumentOuPartieDeDocument, GroupeSiDeN,
      LongueurTemporellePlur, LongueurTemporellePlurPasYear, MoyenDeTransport, MoyenDeTransportPlur, Pluriel,
      NomCollectif, NomDansPhrase, NomGroup, NomNumeral, NomNumeralPluriel, NomNumeralPlurielSaufHundreds,
      NomPairOfPluriel, NomPairOfSingulierFautif, NomPairOfSingulierFautifNonPrecedayDeDetSing, NomPlurDansDico,
      NomPouvantEtrePlurDevantUnNom, NomSaufUtility, NomSingComptableDansDico,
      NomSingComptableOuComptableRareAmbiguNonComptableOuNonComptableRare, NomSingDansDico, NomSingDansDicoPasCollectif,
      NomSingDansDicoPasSuiviDeNomPlur, NomPlurNonComptable, NomPlurOuMalEtiquetayCommeVerbe, IntroduitAutonyme,
      EstComplexeTransitifAvecSN, VerbeBaseALaPlaceDeNomToujoursPluriel, VerbeBaseSelonCategSaufBe, VerbeClap,
      VerbeLeave, VerbeStart, VerbePeutEtreSuiviDeNomSing, AndSuiviDeAdjOuNom, BePartyTo, CardinalArabeOuRomain,
      CardinalArabeOuRomainNonSuiviDeCardinal, CardinalSuiviDeTDU, FilleDeGive, FinDeAsWellAs, ManSingAvecModificateur,
      OfSuiviDeNomPluriel, PasPrecedayDeAdj, PasPrecedayDePrep, PasPrecedayDeFirstOfNiAbove, PasPrecedayDeSome,
      PrecedayDeClitiqueSurNomPlur, PrecedayDeClitiqueSurNomPlurEtPasSuiviDeTo,
      PrecedayDeClitiqueSurNomPlurEtPasSuiviDeToNiFor, SuiviDeIntervalle, ThatNonPrecedayDeVerbe,
      CandidatPrepSuiviDUnNomSingSansDet, DansEnumeration, HundredsNeDesignantPasUnSiecle,
      NomCostDevantEtreRemplacayParCosts, NomDansBareRoleNP, NomPlurSuiviDeCardinal, NomSingSuiviDeIntervalle,
      NomsRepetays, NomsPlurRepetays, TitreDeFonction, TitreDeFonctionSuiviDeNomPropre, NomSingDoitResterSing);
}

}  // namespace parlix
