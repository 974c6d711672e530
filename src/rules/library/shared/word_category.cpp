/*
 * Answers yes-or-no questions about one word of a parsed sentence, from its category, its tag, its
 * neighbours and its place in the dependency tree. The predicates only read the node they are
 * given and share no state, so their order matters only inside a body, where early returns settle
 * special cases first. Broad tests such as SansNom, AvecNom and PrecedeDeComparatif are reused by
 * narrower ones that add a position or an exception. The function at the end hands the public
 * predicates to the rule registry, while the static helpers stay private to this code.
 */
#include "rules/library/shared/word_category.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/collocations.h"
#include "sentence/predicates/queries.h"

namespace parlix {

bool AUnAdjDePays(const NoeudEN* n) { return Est(n, Propriete::AdjDePays); }

// The word two places back counts only when a hyphen or dash stands between. In "France-Italy",
// the test on "Italy" finds the hyphen, then "France", and refuses. After a hyphen that follows
// some other kind of word, the country adjective is still accepted.
bool AUnAdjDePaysPasDansComposay(const NoeudEN* n) {
  const bool apresTrait = TraitUnion(Precedent(n)) || Tiret(Precedent(n));
  return AUnAdjDePays(n) && !(apresTrait && Est(Precedent(n, 2), {Propriete::Region, Propriete::Pays}));
}

bool AdjOuAdvOuPartOuDet(const NoeudEN* n) { return VerbeParticipe(n) || Adj(n) || Adv(n) || DetLexical(n); }

bool AdjOuPartNonAmbiguPrep(const NoeudEN* n) { return AdjOuPart(n) && !PeutEtre(n, Categorie::Prep); }

bool AdjPasComparatifPasDansGroupeNominal(const NoeudEN* n) {
  return Adj(n) && !FormeComparative(n) && !Est(n, Relation::amod);
}

bool AdjPrenominal(const NoeudEN* n) { return AdjSelonCateg(n) && Nom(Suivant(n)); }

// The two listed words are accepted before the category test, so they pass whatever category the
// parser gave them. Other adjectives are refused on their ending, as "superior" and "tired" are,
// or on a property that rules out an adverb in -ly.
bool AdjPouvantDevenirAdv(const NoeudEN* n) {
  if (Est(n, {u"good", u"different"})) return true;
  return Adj(n) && !FinitPar(n, u"or") && !FinitPar(n, u"ed") &&
         !Est(n, {Propriete::Couleur, Propriete::Habitant, Propriete::NePasTransformerEnAdvEnLy});
}

bool AdjSansNomPouvantDevenirAdv(const NoeudEN* n) {
  // Keeps the grammatical term "singular they" from being taken for an adjective in an adverb's
  // place. With "more" or "most" in front, the exception no longer applies.
  const bool singularThey =
      EstForme(n, Mot::Singular, Flexion::Base) && Est(Suivant(n), u"they") && !MoreOuMost(Precedent(n));
  return AdjPouvantDevenirAdv(n) && SansNom(n) && !singularThey;
}

bool EasierDevraitEtreMoreEasily(const NoeudEN* n) {
  if (!Est(n, u"easier")) return false;
  const NoeudEN* precedent = Precedent(n);
  // "You can easier find it": a modal before and a base verb after settle the matter, so this must
  // come before the tests below, which could refuse the same word.
  if (Modal(precedent) && VerbeBase(Suivant(n))) return true;
  // A linking verb attached to the word or to its governor, or a noun right after it as in "an
  // easier task", means that the adjective is right.
  if (Fille(n, Relation::cop) || Soeur(n, Relation::cop) || Nom(Suivant(n))) return false;
  return !Adv(precedent) && !Det(precedent) && !ConjonctionCoordination(precedent) && !Ascendant(n, Propriete::Copule);
}

bool AdvFinissantEnLyNonSuiviDUnAdj(const NoeudEN* n) { return AdvFinissantEnLy(n) && !Adj(Suivant(n)); }

// "merely" is refused as well, though the name mentions only two words. Both predicates below that
// call this one inherit the three exceptions.
bool AdvFinissantEnLySaufOnlyEtMostly(const NoeudEN* n) {
  return AdvFinissantEnLy(n) && !Est(n, {u"only", u"mostly", u"merely"});
}

// "as" is searched up to four words to the right, but an adjective blocks only when it comes
// immediately after.
bool AdvFinissantEnLySaufOnlyNonSuiviDeAsNiAdj(const NoeudEN* n) {
  return AdvFinissantEnLySaufOnlyEtMostly(n) && !ADroite(n, u"as", 4) && !Adj(Suivant(n));
}

bool AdvFinissantEnLyUtiliseCommeAttribut(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!AdvFinissantEnLySaufOnlyEtMostly(n) || (Est(n, u"probably") && That(suivant))) return false;
  // "beautifully red" is refused because the adverb modifies the adjective. With a conjunction
  // right after it, as in "beautifully and red", the adverb does not modify what follows, and the
  // tests go on.
  if (ADroite(n, Adj, 2) && !ConjonctionCoordination(suivant)) return false;
  // "quickly and quietly" or "quickly, quietly" is a series of adverbs, so the first one is no
  // stray complement.
  if (ADroite(n, Adv, 2) && (ConjonctionCoordination(suivant) || Virgule(suivant))) return false;
  if (ADroite(n, UnDe(ParticipeOuGerondif, Categorie::Interj, u"gonna"), 2) || Det(suivant) || Nom(suivant))
    return false;
  // A following adverb may be what this one modifies; "not" is let through because it starts a
  // contrast instead.
  return !Adv(suivant) || Est(suivant, u"not");
}

bool AdvNonSuiviDUnNom(const NoeudEN* n) { return Adv(n) && !ADroite(n, Nom, 2); }

// A gerund counts as a verb only in a progressive.
static bool GerondifHorsProgressif(const NoeudEN* n) {
  // A determiner right before the gerund outweighs a nearby "be". "was quietly running" has the
  // verb two words back and is a progressive, so this is false; "was the running" has it at the
  // same distance, but the determiner makes this true.
  return Gerondif(n) && (!AGauche(n, VerbeBe, 2) || Det(Precedent(n)));
}

static bool PrendUnAttribut(const NoeudEN* n) {
  return EstComplexeIntransitifAvecADJ(n) || EstComplexeTransitifAvecADJ(n);
}

// The object may be the antecedent: "the ideas we found useful".
static bool RelativeSansPronomSujet(const NoeudEN* n) {
  // In "the man who found it" the subject of the relative clause is itself a wh-word, which this
  // refuses. In the example above the subject is "we", so the clause qualifies.
  return Est(n, Relation::rcmod) && !Est(Fille(n, Relation::nsubj), {Tag::WP, Tag::WDT});
}

// A missing direct object proves nothing in a relative clause whose antecedent may be that object,
// so such clauses are left out.
bool VerbeComplexeTransitifSansCOD(const NoeudEN* n) {
  return VerbeComplexeTransitif(n) && !Fille(n, Relation::dobj) && !RelativeSansPronomSujet(n) &&
         !Est(n, Mot::Consider);
}

bool VerbeIntransitifPasParticipePassayNePouvantPasPrendreUnAdjCommePredicativeComplement(const NoeudEN* n) {
  if (!Verbe(n) || EstComplexeIntransitifAvecADJ(n) || Est(n, u"'s") || Est(n, Mot::Consider)) return false;
  // The object is looked for on the left only: an object that comes before the verb can still
  // leave an adjective after it as the complement, so the verb must not be reported as unable to
  // take one.
  if (Est(n, Propriete::ComplexTransVerbWithPredicativeCompl) &&
      (Fille(n, Relation::dobj, SensRecherche::Gauche) || RelativeSansPronomSujet(n)))
    return false;
  return !GerondifHorsProgressif(n) && !DebutPhraseOuSegment(n) && !TraitUnion(Precedent(n));
}

bool VerbeTransitifPasParticipePassayNePouvantPasPrendreUnAdjCommePredicativeComplement(const NoeudEN* n) {
  // Verbs that accept an object plus an adjective are ruled out, except "pronounce", which goes on
  // to the tests of position below.
  if (!VerbePasPartPassay(n) || (EstComplexeTransitifAvecADJ(n) && !Est(n, Mot::Pronounce))) return false;
  return !GerondifHorsProgressif(n) && !DebutPhraseOuSegment(n) && PasDansQuestion(n) && !TraitUnion(Precedent(n));
}

bool VerbeParticipePassayNePouvantPasPrendreUnAdjCommePredicativeComplement(const NoeudEN* n) {
  return VerbePartPassay(n) && !PrendUnAttribut(n) && !DebutPhraseOuSegment(n) && !GerondifHorsProgressif(n);
}

// Here a determiner or hyphen just before is enough to refuse, as in "the running" or
// "long-running". No form of "be" is required, unlike in the tests built on
// GerondifHorsProgressif.
bool VerbeParticipePresentNePouvantPasPrendreUnAdjCommePredicativeComplement(const NoeudEN* n) {
  return Gerondif(n) && !Nom(n) && !PrendUnAttribut(n) && !Det(Precedent(n)) && !TraitUnion(Precedent(n));
}

bool VerbePasDansGroupeNominal(const NoeudEN* n) { return Verbe(n) && !Prefixe(n) && !Est(n, Relation::amod); }

// A base form is refused only after "to": "to go" fails, while "go" on its own can pass.
bool VerbePasToInfPasPartPresPasPrecedayDeI(const NoeudEN* n) {
  return Verbe(n) && !(Est(n, Flexion::Base) && To(Precedent(n))) && !Est(n, Flexion::ParticipePresent) &&
         !AGauche(n, Mot::I);
}

// This is not the negation of SansNom. A governing adjective is enough here, whereas SansNom looks
// for nouns and numbers, so one word can satisfy both.
bool AvecNom(const NoeudEN* n) {
  return Est(Mere(n), {Categorie::Noun, Categorie::Adj, Categorie::NumCard}) || NomSelonCateg(Suivant(n));
}

bool AvecNomEnDebutDePhrase(const NoeudEN* n) { return Est(n, ClasseCasse::InitialePhrase) && AvecNom(n); }

static bool AvecInversion(const NoeudEN* n) { return SuiviDePointInterrogation(n) || PrecedeDeNotOnly(n); }

// Not the exact complement of the interrogative version: a word in mid-sentence with "nor" one or
// two words before it and no inversion satisfies neither.
bool AvecNomEnMilieuDePhraseAffirmative(const NoeudEN* n) {
  return AvecNom(n) && !Est(n, ClasseCasse::InitialePhrase) && !AvecInversion(n) && !AGauche(n, u"nor", 2) &&
         !ADroite(n, Det, 2);
}

bool AvecNomEnMilieuDePhraseInterrogative(const NoeudEN* n) {
  return AvecNom(n) && !Est(n, ClasseCasse::InitialePhrase) && AvecInversion(n);
}

// Category and tag are alternatives, so a word counts as soon as one of them says noun. Numbers
// count too, in digits or in letters.
static bool Nominal(const NoeudEN* n) {
  return NomSelonCateg(n) || Est(n, {Tag::NN, Tag::NNS, Tag::NNP, Tag::NNPS}) || CardinalEnChiffresOuEnLettres(n);
}

// A null node gives false: an absent word is not a word without a noun. The test comes first
// because EstAvant is called on the node itself.
bool SansNom(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* mere = Mere(n);
  // A governing noun counts only if it stands later with no modal on the way. In "something
  // useful" the noun comes first, so it does not make this line refuse "useful".
  if (Nominal(mere) && n->EstAvant(mere) && !Entre(n, mere, Modal)) return false;
  const NoeudEN* suivant = Suivant(n);
  if (Nominal(suivant) || Habitant(suivant)) return false;
  // Covers a series that the tree may not link to its noun. In "a long, cold winter", "long" is
  // followed by a comma and another adjective, so a noun is still to be expected. A comma followed
  // by "as" is refused too.
  return !(Virgule(suivant) && (Est(Suivant(suivant), u"as") || (TagAdjectif(n) && TagAdjectif(Suivant(suivant)))));
}

bool DansPhraseEtSansNom(const NoeudEN* n) { return DansPhrase(n) && SansNom(n); }

bool DeterminantPossessifSansNom(const NoeudEN* n) {
  return DeterminantPossessif(n) && Connu(n) && !Est(n, {u"his", u"its"}) && SansNom(n);
}

// "own" is accepted without looking at the noun phrase. "every" and "each" are refused before a
// length of time, as in "every day", which often serves as an adverb.
bool DansSNOuOwn(const NoeudEN* n) {
  if (Est(n, u"own")) return true;
  return DansSN(n) && !PeutEtreVerbeBase(n) && !((Est(n, Mot::Every) || Est(n, u"each")) && Duree(Suivant(n)));
}

bool DansContexteDeNomEtPasChampLexPrizeParmiVoisins(const NoeudEN* n) {
  return DansContexteDeNom(n) && PasChampLexPrizeParmiVoisins(n);
}

bool NomAvecDet(const NoeudEN* n) { return Nom(n) && Fille(n, UnDe(Det, Mot::ThatAdv)); }

bool NomDevantLequelMettrePhilosophical(const NoeudEN* n) {
  // A newspaper title is refused only in the form that its tag gives as the base form; another
  // inflection can go on to the next tests.
  if (!Nom(n) || Est(n, Propriete::Institution) ||
      (Est(n, Propriete::NewspaperSing) && n->DonneNoFlexionSelonTag() == Flexion::Base))
    return false;
  // The second of two capitalised words is likely to belong to a name, so nothing should be put
  // before it.
  return !(Est(n, ClasseCasse::Initiale) && Est(Precedent(n), ClasseCasse::Initiale)) &&
         !Est(n, {Mot::Professor, Mot::Teacher, Mot::Student, Mot::Course});
}

// The test is not tied to one word: whatever precedes is refused if the pair is an attested noun
// compound. A noun with nothing before it is accepted.
bool NomPasPrecedeParTechnology(const NoeudEN* n) {
  if (!Nom(n) || Est(n, {Mot::Appliance, Mot::Design, Mot::System, Mot::Support, Mot::Gap, Mot::Failure,
                         Mot::Background, Mot::Tool}))
    return false;
  return !Precedent(n) || !EstCombinaisonAttestee(n, Precedent(n), Relation::nn);
}

bool NomOuPronomPasSujetPasPronomIndef(const NoeudEN* n) {
  return (Nom(n) || PronomPersonnelObjetOuDetPossessif(n)) && !PronomIndefini(n) && !Est(n, u"bit");
}

bool NomOuPronomPasSujetPasPronomIndefPasAmbiguAdj(const NoeudEN* n) {
  return NomOuPronomPasSujetPasPronomIndef(n) && !PeutEtre(n, Categorie::Adj);
}

// A word that could also be an indefinite pronoun is trusted as a noun only if a determiner stands
// one or two words before it.
bool NomPasPronomIndefini(const NoeudEN* n) {
  return Nom(n) && !PronomIndefini(n) && (!PeutEtre(n, Categorie::PronIndef) || AGauche(n, Det, 2));
}

bool NomPlurNonSuiviDeThat(const NoeudEN* n) { return NomPlur(n) && !That(Suivant(n)); }

bool NomPlurOuVerbe3eSing(const NoeudEN* n) { return NomPlur(n) || Est(n, Tag::VBZ); }

// Each trigger has its own reach: 15 words for a comparative or "more", 10 for "prefer", 7 for
// "other" and its like, and the preceding word alone for "else" and "different".
bool PrecedeDeComparatif(const NoeudEN* n) {
  const NoeudEN* comparatif = AGauche(n, FormeComparative, 15);
  // "since" between the two cancels this test only; the searches below still run and can succeed.
  if (comparatif && !Entre(comparatif, n, u"since")) return true;
  return AGauche(n, u"more", 15) || AGauche(n, UnDe(u"other", u"others", u"another", u"rather"), 7) ||
         Est(Precedent(n), {u"else", u"different"}) || AGauche(n, VerbePrefer, 10);
}

// The null test matters because of the negation, which could otherwise turn a missing word into a
// match.
bool PasPrecedayDeComparatif(const NoeudEN* n) { return n && !PrecedeDeComparatif(n); }

bool PrecedeDeComparatifEtPasPrecedeDeIf(const NoeudEN* n) { return PrecedeDeComparatif(n) && PasPrecedayDeIf(n); }

bool DansPhraseEtPasPrecedayDeComparatif(const NoeudEN* n) { return DansPhrase(n) && !PrecedeDeComparatif(n); }

bool DansStructureImpliquantThat(const NoeudEN* n) {
  if (Est(n, u"further")) return true;
  // In "it is much better that", the search from "better" finds "is" two words back, and the word
  // before it is "it", so a "that" is natural.
  const NoeudEN* sujet = Precedent(AGauche(n, VerbeBe, 3));
  if (Est(sujet, Mot::It) || Est(sujet, u"there")) return true;
  const NoeudEN* precedent = Precedent(n);
  // In "more and more that", the second "more" follows "and", which itself has a "more" within two
  // words on its left. A number or a comma just before is enough by itself.
  return CardinalEnChiffresOuEnLettres(precedent) || Virgule(precedent) ||
         (Est(precedent, Mot::And) && AGauche(precedent, UnDe(u"more", FormeComparative), 2));
}

bool FormeComparativePasDansStructureImpliquantThat(const NoeudEN* n) {
  return FormeComparative(n) && !DansStructureImpliquantThat(n);
}

bool ThatPronomRelatifNonSuiviDeBe(const NoeudEN* n) { return ThatPronomRelatif(n) && !VerbeBe(Suivant(n)); }

// "two go" can stand for "to go". The last test spares the number in "World War Two".
bool TwoARemplacerParTo(const NoeudEN* n) {
  return EstForme(n, Mot::Two, Flexion::Base) && VerbeBaseOuPartPresentOuArticle(Suivant(n)) &&
         PasPrecedayDeWorldWar(n);
}

// "two late" can stand for "too late": what follows must be something that "too" could come
// before, under the same exception for "World War Two".
bool TwoARemplacerParToo(const NoeudEN* n) {
  return EstForme(n, Mot::Two, Flexion::Base) && AdjOuAdvOuPartOuDet(Suivant(n)) && PasPrecedayDeWorldWar(n);
}

bool PasToPasNom(const NoeudEN* n) { return PasNom(n) && !To(n); }

bool PasToPasNomPasAdvPasBe(const NoeudEN* n) { return PasToPasNom(n) && !Adv(n) && !VerbeBe(n); }

// The null test is needed in this negative condition, so that the end of the sentence does not
// pass for a word of another category.
bool PasVerbePasAdvPasCard(const NoeudEN* n) {
  return n && !Est(n, {Categorie::Adv, Categorie::NumCard, Categorie::Verb});
}

bool PasVerbePasPreposition(const NoeudEN* n) { return n && !Verbe(n) && !PrepSelonCateg(n); }

bool PasVerbePasVirgulePasHumain(const NoeudEN* n) { return PasVerbe(n) && !Virgule(n) && !Humain(n); }

// A new public predicate must be added to one of these lists as well as to the header, or the
// registry will not receive it.
void EnregistreCategoriesDeMots(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AUnAdjDePays, AUnAdjDePaysPasDansComposay, AdjOuAdvOuPartOuDet, AdjOuPartNonAmbiguPrep,
             AdjPasComparatifPasDansGroupeNominal, AdjPrenominal, AdjPouvantDevenirAdv, AdjSansNomPouvantDevenirAdv,
             EasierDevraitEtreMoreEasily, AdvFinissantEnLyNonSuiviDUnAdj, AdvFinissantEnLySaufOnlyEtMostly,
             AdvFinissantEnLySaufOnlyNonSuiviDeAsNiAdj, AdvFinissantEnLyUtiliseCommeAttribut, AdvNonSuiviDUnNom,
             VerbeComplexeTransitifSansCOD,
             VerbeIntransitifPasParticipePassayNePouvantPasPrendreUnAdjCommePredicativeComplement,
             VerbeTransitifPasParticipePassayNePouvantPasPrendreUnAdjCommePredicativeComplement,
             VerbeParticipePassayNePouvantPasPrendreUnAdjCommePredicativeComplement,
             VerbeParticipePresentNePouvantPasPrendreUnAdjCommePredicativeComplement);
  ENREGISTRE(
      registre, VerbePasDansGroupeNominal, VerbePasToInfPasPartPresPasPrecedayDeI, AvecNom, AvecNomEnDebutDePhrase,
      AvecNomEnMilieuDePhraseAffirmative, AvecNomEnMilieuDePhraseInterrogative, SansNom, DansPhraseEtSansNom,
      DeterminantPossessifSansNom, DansSNOuOwn, DansContexteDeNomEtPasChampLexPrizeParmiVoisins, NomAvecDet,
      NomDevantLequelMettrePhilosophical, NomPasPrecedeParTechnology, NomOuPronomPasSujetPasPronomIndef,
      NomOuPronomPasSujetPasPronomIndefPasAmbiguAdj, NomPasPronomIndefini, NomPlurNonSuiviDeThat, NomPlurOuVerbe3eSing,
      PrecedeDeComparatif, PasPrecedayDeComparatif, PrecedeDeComparatifEtPasPrecedeDeIf,
      DansPhraseEtPasPrecedayDeComparatif, DansStructureImpliquantThat, FormeComparativePasDansStructureImpliquantThat);
  ENREGISTRE(registre, ThatPronomRelatifNonSuiviDeBe, TwoARemplacerParTo, TwoARemplacerParToo, PasToPasNom,
             PasToPasNomPasAdvPasBe, PasVerbePasAdvPasCard, PasVerbePasPreposition, PasVerbePasVirgulePasHumain);
}

}  // namespace parlix
