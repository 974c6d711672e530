/*
 * Answers yes or no about a node from its surroundings: the word class its place calls for, what
 * stands before or after it, whether it repeats an earlier word, and whether a sentence without a
 * main verb is acceptable. Most tests look at direct neighbours or search a few words to one side;
 * the last ones follow dependents in the parse tree or walk the sentence. Nothing is stored
 * between calls, but tests build on one another, so a change to SuiviDeVerbe reaches the two tests
 * after it. The negated tests check n first, so a null node yields false there instead of passing
 * as "not preceded by". EnregistreContexte then hands the tests to the registry.
 */
#include "rules/library/shared/context.h"

#include <algorithm>

#include "analysis/analyser.h"
#include "platform/core/text/correction_control.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {

// The document's own flag settles the question first. Failing that, a single excluded node that
// looks like code is enough, wherever it stands, so all nodes of one hypothesis get the same
// answer.
bool DansUnTexteQuiTientDuCode(const NoeudEN* n) {
  if (!n) return false;
  // Both the analyser and its control object may be missing; the test then rests on the excluded
  // nodes alone.
  const AnalyseurEN* analyseur = n->DonneHypothese()->DonneAnalyseur();
  const CtrlCorr* controle = analyseur ? analyseur->DonneCtrlCorr() : nullptr;
  if (controle && controle->DocumentAvecCode()) return true;
  // Text that the host left out of the analysis as code: `quoted`, snake_case, calls(), paths.
  const auto code = [](const NoeudEN* m) {
    // Both halves are needed. The slash in "and/or" proves nothing while the text is being
    // analysed normally, and an excluded stretch without one of these characters may be something
    // other than code.
    return m->EstExclu() && m->DonneMot().find_first_of(u"`_()/=<>{}[]$") != Vue::npos;
  };
  const ListeNoeuds& noeuds = n->DonneHypothese()->DonneNoeuds();
  return std::any_of(noeuds.begin(), noeuds.end(), code);
}

// Each line is an independent sign, so one match is enough; the last accepts a form of "be" before
// the word, with room for an adverb: "is very tired".
bool DansContexteDeAdj(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  const NoeudEN* suivant = Suivant(n);
  if (AdjOuDet(precedent) && Nom(suivant)) return true;
  // A plural noun needs no determiner in front, so "fresh ideas" passes without looking to the
  // left.
  if (NomPlur(suivant) || NomNonComptableNonAmbiguComptableRare(suivant)) return true;
  if (Adj(suivant) && Nom(Suivant(suivant))) return true;
  // A word joined to an earlier adjective is probably one too: for "rusty" in "old, rusty", the
  // comma precedes and "old" stands before it.
  if ((Virgule(precedent) || ConjonctionCoordination(precedent)) && Adj(Precedent(precedent))) return true;
  return ApresAdvEventuel(n, VerbeBe);
}

// Takes the word before the one under test, not that word itself.
static bool AppelleUnNom(const NoeudEN* n) {
  // "To" is set apart from the other prepositions because it may open an infinitive, where a verb
  // is expected.
  if (Det(n) || (Adj(n) && Connu(n)) || (Prep(n) && !Est(n, u"to")) ||
      PeutEtre(n, Categorie::Verb, Flexion::ParticipePresent))
    return true;
  // A full verb can take an object, whereas a modal such as "can" calls for another verb.
  if (Verbe(n) && !Modal(n) && !Est(n, Categorie::Contraction)) return true;
  // A comma or conjunction counts when it continues a noun, as "and" does in "bread and butter".
  // An ordinal counts after a determiner: "the second chapter".
  return ((Virgule(n) || ConjonctionCoordination(n)) && Nom(Precedent(n))) || (Ordinal(n) && Det(Precedent(n)));
}

// The left side is judged by AppelleUnNom, the right side here: a verb comes next, or a
// conjunction and a noun, as after "salt" in "salt and pepper".
bool DansContexteDeNom(const NoeudEN* n) {
  return AppelleUnNom(Precedent(n)) || Verbe(Suivant(n)) || (ConjonctionCoordination(Suivant(n)) && Nom(Suivant(n, 2)));
}

// The determiner must touch the word and no noun may follow, so in "the stone wall" neither word
// passes: "stone" has a noun after it and "wall" has no determiner just before it.
bool DansContexteRestreintDeNom(const NoeudEN* n) { return Det(Precedent(n)) && !Nom(Suivant(n)); }

bool DansContexteDeConjSub(const NoeudEN* n) { return Det(Suivant(n)) || PronomSujet(Suivant(n)); }

bool DansContexteDePrep(const NoeudEN* n) { return DetOuCardinal(Suivant(n)); }

bool DansContexteDeVBD(const NoeudEN* n) { return PronomSujet(Precedent(n)); }

// The limit of 2 leaves room for one word after "be": "is slowly melting".
bool DansContexteDeVBG(const NoeudEN* n) { return AGauche(n, VerbeBe, 2); }

// The two auxiliaries differ: "have" may be separated by an adverb, as in "has already broken",
// while "be" must stand directly before.
bool DansContexteDeVBN(const NoeudEN* n) { return ApresAdvEventuel(n, VerbeHave) || VerbeBe(Precedent(n)); }

bool DansContexteDeVBZ(const NoeudEN* n) { return PronomSujet3ePersonne(Precedent(n)); }

// An object pronoun calls for a base form only after "make": "make them leave". A subject pronoun
// does so unless it is third person by PronomSujet3ePersonne.
bool DansContexteDeVerbeBase(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  return To(precedent) || Modal(precedent) || (PronomPersonnelSujet(precedent) && !PronomSujet3ePersonne(precedent)) ||
         (PronomPersonnelObjet(precedent) && VerbeMake(Precedent(precedent)));
}

// Deliberately wide. Determiners pass except "a" and "the", since words like "this" can also stand
// alone as a subject.
bool PeutPrecederVerbe(const NoeudEN* n) {
  return Nom(n) || PronomPersonnelOuPossessifOuReflechi(n) || PrepOuConj(n) ||
         Est(n, {Tag::EX, Tag::WDT, Tag::WP, Tag::WRB}) || Adv(n) || ModalSelonTag(n) ||
         (DetLexical(n) && !AOuThe(n)) || Est(n, u"one") || Ponctuation(n) || Est(n, Flexion::ParticipePresent) ||
         Satisfait(n, &NoeudEN::EstCardinal);
}

// The tag IN covers prepositions, but "in order to" is taken out because a verb follows it.
bool PeutPrecederNom(const NoeudEN* n) {
  return DetLexical(n) || PeutEtre(n, Categorie::Deter) || Est(n, {Tag::PRPS, Tag::PDT}) ||
         (Est(n, Tag::IN) && !Est(n, Mot::InOrderTo)) || Satisfait(n, &NoeudEN::EstCardinal) || TagAdjectif(n);
}

bool SuiviDeAdv(const NoeudEN* n) { return Adv(Suivant(n)); }

bool SuiviDeAdvNeg(const NoeudEN* n) { return AdvNeg(Suivant(n)); }

// PasAdv makes the search stop at the first word that is not an adverb: in "they often quickly
// leave", tested on "they", that word is "leave". A participle that was read as an adjective
// counts as well.
bool SuiviDeVerbe(const NoeudEN* n) {
  const NoeudEN* mot = ADroite(n, PasAdv);
  return VerbeSelonCategOuTag(mot) || AdjAmbiguVerbePartPassay(mot);
}

bool SuiviDeVerbePasPartPresent(const NoeudEN* n) { return SuiviDeVerbe(n) && !VerbePartPresent(ADroite(n, PasAdv)); }

bool SuiviDeVerbePasProgressif(const NoeudEN* n) {
  return SuiviDeVerbePasPartPresent(n) || Satisfait(ADroite(n, PasAdv), UnDe(HavePastTense, HavePresent));
}

bool NonSuiviDeTo(const NoeudEN* n) { return n && !Est(Suivant(n), u"to"); }

bool NonSuiviDeVirgule(const NoeudEN* n) { return n && !ADroite(n, Virgule, 8); }

bool PasSuiviDeClitiquePoss(const NoeudEN* n) { return n && !ClitiquePoss(Suivant(n)); }

bool PasSuiviDeI(const NoeudEN* n) { return n && !ADroite(n, Mot::I, 2); }

bool PasSuiviDePronomPersoObjet(const NoeudEN* n) { return n && !PronomPersonnelObjet(Suivant(n)); }

// A common noun or hyphen right after fails at once. A verb fails the test only within 5 words and
// with no punctuation in between: in "yes, they left", tested on "yes", the comma cuts "left" off
// and the result is true.
bool PasSuiviDeVerbeNiNomNiTDU(const NoeudEN* n) {
  if (!n || NomCommun(Suivant(n)) || TraitUnion(Suivant(n))) return false;
  const NoeudEN* verbe = ADroite(n, Verbe, 5);
  return !verbe || Entre(n, verbe, Ponctuation);
}

// Looks past one adverb or adjective, no further. Before "house", "the big" is caught, but "the
// very big" is not, because the second word back is "very".
bool NonPrecedayDeDet(const NoeudEN* n) {
  return n && !Det(Precedent(n)) && !((Adv(Precedent(n)) || Adj(Precedent(n))) && Det(Precedent(n, 2)));
}

bool NonPrecedayDeFrom(const NoeudEN* n) { return n && !AGauche(n, u"from", 3); }

bool NonPrecedayDeSuch(const NoeudEN* n) { return n && !Est(Precedent(n), u"such"); }

bool NonPrecedayDeThe(const NoeudEN* n) { return n && !Est(Precedent(n), Mot::The); }

// The age test counts nodes backwards and relies on hyphens being nodes of their own: from "old"
// they are hyphen, "year", hyphen, "5".
bool NonPrecedayDeTheNiAdjNiNomEtPasDansAge(const NoeudEN* n) {
  const bool dansAge = TraitUnion(Precedent(n)) && Est(Precedent(n, 2), u"year") && TraitUnion(Precedent(n, 3)) &&
                       CardinalEnChiffresOuEnLettresOuCategFraction(Precedent(n, 4));  // "5-year-old"
  return NonPrecedayDeThe(n) && !AdjOuNom(Precedent(n)) && !dansAge;
}

bool PasPrecedayDeAdjNiDet(const NoeudEN* n) { return n && !AdjOuDet(Precedent(n)); }

bool PasPrecedayDeIf(const NoeudEN* n) { return n && !AGauche(n, Mot::If, 5); }

bool PasPrecedayDeKindOuSort(const NoeudEN* n) { return n && !Est(Precedent(n), {u"kind", u"sort"}); }

bool PasPrecedayDeMatter(const NoeudEN* n) { return n && !Est(Precedent(n), u"matter"); }

bool PasPrecedayDePronomPersoSujet(const NoeudEN* n) { return n && !ApresAdvEventuel(n, PronomPersonnelSujet); }

// "War" must be in its base form, so a word after "world wars" is not caught.
bool PasPrecedayDeWorldWar(const NoeudEN* n) {
  return n && !(EstForme(Precedent(n), Mot::War, Flexion::Base) && Est(Precedent(n, 2), u"world"));
}

bool PrecedayDeToOuInOrderTo(const NoeudEN* n) { return Est(Precedent(n), u"to") || Est(Precedent(n), Mot::InOrderTo); }

// The search ends at the nearer of the two expressions, so a "but" closer to the word hides the
// "not only" behind it.
bool PrecedeDeNotOnly(const NoeudEN* n) { return Est(AGauche(n, UnDe(u"not only", u"but")), u"not only"); }

// One adverb may follow the separator. For "stormy" in "dark, very stormy", the previous word is
// an adverb, so the comma is taken two words back and "dark" is checked before it.
bool AdjOuPartPrecedayDeAdjOuPart(const NoeudEN* n) {
  if (!AdjOuPart(n)) return false;
  const NoeudEN* separateur = Adv(Precedent(n)) ? Precedent(n, 2) : Precedent(n);
  return Est(separateur, {u",", u"/"}) && AdjOuPart(Precedent(separateur));
}

bool MotIdentiqueAuPrec(const NoeudEN* n) { return Original(Precedent(n)) && MemeMot(n, Precedent(n)); }

// "Again" is admitted by name because it is not a comparative form.
bool Est2eAdjOuAdvDeComparatifDouble(const NoeudEN* n) {
  return (Adj(n) || Adv(n)) && (Est(n, Flexion::Comparatif) || Est(n, u"again")) && Est(Precedent(n), u"and") &&
         MemeMot(n, Precedent(n, 2));
}

bool Est2eAdjOuAdvDeSuperlatifDouble(const NoeudEN* n) {
  return (Adj(n) || Adv(n)) && Est(n, Flexion::Superlatif) && Est(Precedent(n), u"the") &&
         Est(Precedent(n, 2), u"of") && MemeMot(n, Precedent(n, 3));
}

bool StructAvecLexieHomographe(const NoeudEN* n) {
  return Nom(n) && Est(Precedent(n), {Mot::To, Mot::After, Mot::By, Mot::In}) && MemeMot(n, Precedent(n, 2));
}

bool HeartsDansHeartOfHearts(const NoeudEN* n) {
  return Est(Precedent(n, 2), u"heart") && Est(Precedent(n), u"of") && Est(n, u"hearts");
}

// On the second "plan" of "a plan, a plan that works", "that" follows, the comma is found two
// words back, and the word before the comma must match exactly. The limit of 2 leaves room for a
// single determiner after the comma.
bool ApposDetacheeAvecRepet(const NoeudEN* n) {
  if (!Nom(n) || !(PronomRelatif(Suivant(n)) || That(Suivant(n)))) return false;
  return EstExactement(Precedent(AGauche(n, Virgule, 2)), n->DonneMot());
}

bool AdjNonPertinentPourRepet(const NoeudEN* n) {
  return Est(n, Relation::amod) && Est(n, {u"said", u"above", u"above-mentioned", u"above-named", u"aforecited",
                                           u"aforementioned", u"aforesaid", u"foregoing", u"same"});
}

// A noun is judged by its dependents and an adjective by its sisters, so in "the said new plan"
// both "plan" and "new" are excused by "said".
bool AAdjOuDetNonPertinentPourRepet(const NoeudEN* n) {
  const auto renvoi = UnDe(DeterminantDemonstratif, u"such", AdjNonPertinentPourRepet);
  return (Nom(n) && Fille(n, renvoi)) || (Adj(n) && Soeur(n, renvoi));
}

// Relations absent from this list are refused, subjects and copulas among them, since they point
// to a clause. Direct objects and auxiliaries are absent too, but are judged by their own
// conditions below.
constexpr Relation kRelationsDePhraseNonVerbale[] = {
    Relation::punct, Relation::advmod, Relation::advcl,     Relation::quantmod, Relation::amod,
    Relation::det,   Relation::neg,    Relation::nn,        Relation::prep,     Relation::poss,
    Relation::num,   Relation::conj,   Relation::cc,        Relation::infmod,   Relation::partmod,
    Relation::appos, Relation::dep,    Relation::xcomp,     Relation::prt,      Relation::possessive,
    Relation::pcomp, Relation::ccomp,  Relation::parataxis, Relation::preconj,  Relation::mark,
    Relation::pobj,  Relation::rcmod};

bool RelationsFillesOKPourPhraseNonVerbale(const NoeudEN* n) {
  if (!n) return false;
  if (Est(n, Tag::CC) || Est(n, Categorie::Punct)) {
    // A conjunction or punctuation mark as root says little, so its first dependent takes its
    // place. The lambda refusee copies n, so this replacement has to come before it.
    if (const NoeudEN* premiere = Fille(n, [](const NoeudEN*) { return true; })) n = premiere;
  }
  const auto clot = [](const NoeudEN* fille) { return Est(fille, Relation::punct) && Est(fille, {u":", u"."}); };
  const auto refusee = [n](const NoeudEN* fille) {
    // An object is normal under a gerund or infinitive, "Meeting a friend"; under another root it
    // is tolerated just after a comma.
    if (Est(fille, Relation::dobj)) return !Est(n, {Tag::VBG, Tag::VB}) && !Virgule(Precedent(fille));
    // The "to" of "To see the sea" is accepted, while an auxiliary such as "will" signals a finite
    // verb.
    if (Est(fille, Relation::aux)) return !(Est(fille, u"to") && Est(n, Tag::VB));
    return !Est(fille, kRelationsDePhraseNonVerbale);
  };
  // One search looks for either a closing mark or a refused dependent, and whichever comes first
  // decides. A refused dependent that would come after a colon or full stop therefore does not
  // count.
  const NoeudEN* decisive = Fille(n, UnDe(clot, refusee));
  return !decisive || clot(decisive);
}

// The order of the candidates is a priority: the first that is a verb is returned, even if a later
// one would fit better.
static const NoeudEN* ChercheVerbeMalRattache(const NoeudEN* racine) {
  const NoeudEN* relative = Descendant(racine, Relation::rcmod, SensRecherche::Droite);
  for (const NoeudEN* candidat :
       {relative, Fille(relative, Relation::cop), Descendant(racine, Relation::ccomp, SensRecherche::Droite),
        Descendant(racine, Relation::dep, SensRecherche::Droite),
        Fille(racine, Relation::aux, SensRecherche::Gauche)}) {
    if (Verbe(candidat)) return candidat;
  }
  return nullptr;
}

// A verb with no subordinating word to its left is accepted at once. The active and passive
// patterns matter when there is one: the verb then needs a subject and a suitable dependent to its
// right, or a question mark after it.
bool TrouveVerbePrincipalMalAnalyse(const NoeudEN* n) {
  const NoeudEN* verbe = ChercheVerbeMalRattache(n);
  if (!verbe) return false;
  const bool propositionActive =
      Fille(verbe, Relation::nsubj) && Fille(verbe, UnDe(Relation::dobj, Relation::ccomp), SensRecherche::Droite);
  const bool propositionPassive =
      Fille(verbe, Relation::nsubjpass) && Fille(verbe, UnDe(Relation::xcomp, Relation::prep), SensRecherche::Droite);
  return propositionActive || propositionPassive || !AGauche(verbe, ConjSubOuPronomRel) || ADroite(verbe, u"?");
}

// "Not much changes over a day", "the price of a good changes quickly", "girls of four to six worry about it": the
// determiner before the word counts nothing, since the sentence has no other verb.
bool EstLeSeulVerbePossible(const NoeudEN* n) {
  // A word that ends the sentence has no complement to show it a verb: "focus on three point;".
  if (!n || !PonctFinale(n->DonneDernierNoeudPhrase()) || !Suivant(n) || Ponctuation(Suivant(n))) return false;
  // The ending picks the form to look for: "changes" must be possible as a third person singular,
  // "worry" as a base form.
  if (!PeutEtre(n, Categorie::Verb, FinitPar(n, u"s") ? Flexion::TroisiemeSing : Flexion::Base)) return false;
  for (const NoeudEN* autre = n->DonnePremierNoeudPhrase(); autre; autre = Suivant(autre)) {
    // Infinitives and participles are not in this list, since they cannot serve as the finite
    // verb; a modal can, and rules the word out.
    if (autre != n && Est(autre, {Tag::VBZ, Tag::VBP, Tag::VBD, Tag::MD})) return false;
  }
  return true;
}

void EnregistreContexte(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, DansUnTexteQuiTientDuCode);
  ENREGISTRE(registre, DansContexteDeAdj, DansContexteDeNom, DansContexteRestreintDeNom, DansContexteDeConjSub,
             DansContexteDePrep, DansContexteDeVBD, DansContexteDeVBG, DansContexteDeVBN, DansContexteDeVBZ,
             DansContexteDeVerbeBase, PeutPrecederVerbe, PeutPrecederNom, SuiviDeAdv, SuiviDeAdvNeg, SuiviDeVerbe,
             SuiviDeVerbePasPartPresent, SuiviDeVerbePasProgressif, NonSuiviDeTo, NonSuiviDeVirgule,
             PasSuiviDeClitiquePoss, PasSuiviDeI, PasSuiviDePronomPersoObjet, PasSuiviDeVerbeNiNomNiTDU,
             NonPrecedayDeDet, NonPrecedayDeFrom, NonPrecedayDeSuch, NonPrecedayDeThe,
             NonPrecedayDeTheNiAdjNiNomEtPasDansAge, PasPrecedayDeAdjNiDet, PasPrecedayDeIf, PasPrecedayDeKindOuSort,
             PasPrecedayDeMatter, PasPrecedayDePronomPersoSujet, PasPrecedayDeWorldWar);
  ENREGISTRE(registre, PrecedayDeToOuInOrderTo, PrecedeDeNotOnly, AdjOuPartPrecedayDeAdjOuPart, MotIdentiqueAuPrec,
             Est2eAdjOuAdvDeComparatifDouble, Est2eAdjOuAdvDeSuperlatifDouble, StructAvecLexieHomographe,
             HeartsDansHeartOfHearts, ApposDetacheeAvecRepet, AdjNonPertinentPourRepet, AAdjOuDetNonPertinentPourRepet,
             RelationsFillesOKPourPhraseNonVerbale, TrouveVerbePrincipalMalAnalyse, EstLeSeulVerbePossible);
  // The header declares this name as a reference to NonPrecedayDeThe, so it is added by hand to
  // let rules use either name.
  registre.Ajoute("PasPrecedayDeThe", NonPrecedayDeThe);
}

}  // namespace parlix
