/*
 * Answers questions about a word's capital from three sources: the word's form and dictionary
 * entry, its place in the sentence and syntax tree, and scores of a language model for two
 * spellings. The functions read the node, its neighbours and its sentence hypothesis and change
 * nothing. Those that take a second argument, such as the list test with its predicate, stay out
 * of the registry and are reached from C++, in one case through a registered wrapper. The model
 * comparisons share ModelePrefere and differ only in the texts they build and the margin they
 * demand.
 */
#include "rules/library/shared/capitals.h"

#include "analysis/analyser.h"
#include "dictionary/form.h"
#include "rules/engine/registry.h"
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
namespace {

// By how much the model must prefer the lower case before its opinion counts.
constexpr double kMargePremierMot = 0.7;
constexpr double kMargeDeuxiemeMot = 0.8;
// The comparison that alters both words at once has to clear the widest margin.
constexpr double kMargeDeuxMots = 1.0;
constexpr double kMargeOrdre = 0.7;

// Compares log probabilities, both computed with the same order and flags. With a margin of 0.7, a
// score of -5.0 beats -5.8 but not -5.6, because -5.6 + 0.7 is -4.9. Without an analyser the
// answer is false, so no preference is reported.
bool ModelePrefere(const NoeudEN* n, Vue texte, Vue reference, double marge) {
  constexpr unsigned kOrdre = 5;
  AnalyseurEN* analyseur = n->DonneHypothese()->DonneAnalyseur();
  return analyseur && analyseur->DonneLogProbTexte(texte, false, kOrdre, false) >
                          analyseur->DonneLogProbTexte(reference, false, kOrdre, false) + marge;
}

ChaineN AvecLeSuivant(const NoeudEN* n) { return n->DonneHypothese()->DonneTexteEntre(n, Suivant(n)); }

// In a title-case sentence a capital says nothing about the word itself, so such sentences are
// left out.
bool InitialeHorsTitre(const NoeudEN* n) {
  return Est(n, ClasseCasse::Initiale) && !n->DonneHypothese()->EstEnCasseDeTitre();
}

}  // namespace

// ---- The word's own casing ----

bool AbrevPPEnMaj(const NoeudEN* n) { return EstExactement(n, {u"Pp.", u"PP."}); }

bool CommenceParMajPasDebPhr(const NoeudEN* n) { return Est(n, ClasseCasse::Initiale); }

bool NomOuAdjCommenceParMaj(const NoeudEN* n) { return Est(n, ClasseCasse::Initiale) && (Nom(n) || Adj(n)); }

// Reads the canonical form of the reading chosen for the node, not the text as typed; a node
// without a chosen form gives false.
bool LemmeCommenceParMaj(const NoeudEN* n) {
  return n && n->DonneInfoFormeChoisie() && CommenceParMajuscule(n->DonneInfoFormeChoisie()->DonneFormeCanonique());
}

bool MotAvecMajSurFormeCanonique(const NoeudEN* n) {
  // The length test leaves out one-letter words such as "I".
  return Est(n, ClasseCasse::Initiale) && LemmeCommenceParMaj(n) && n->DonneLongueur() > 1;
}

bool EstMotOrdinaireEnMinuscules(const NoeudEN* n) {
  // A word that opens with a digit or sign has no initial case to judge, hence the test for a
  // letter.
  return UniCaractere::EstLettre(PremierCar(MotDe(n))) && !CommenceParMaj(n) && !MotDevantCommencerParMinDansTitre(n);
}

bool MotEnMajDevantEtreMinusculeApresTraitUnion(const NoeudEN* n) {
  return !LemmeCommenceParMaj(n) && InitialeHorsTitre(n);
}

bool PrefixeEnMajusculeAMinusculiser(const NoeudEN* n) { return Est(n, Categorie::Prefix) && InitialeHorsTitre(n); }

bool MotAvecPrefixeEnMajusculeAMinusculiser(const NoeudEN* n) {
  const Vue mot = MotDe(n);
  const int trait = Position(mot, u"-");
  const Vue base = SousVue(mot, trait + 1);
  // For "Anti-American" the hyphen is at 4, giving "Anti" and "American". The base must be in the
  // dictionary with its capital, so that only the prefix is at fault. A position of 0 or below
  // means an empty prefix or no hyphen, and is refused.
  return trait > 0 && CommenceParMajuscule(mot) && CommenceParMajuscule(base) && !DebutPhraseOuSegment(n) &&
         !n->DonneHypothese()->EstEnCasseDeTitre() && EstMotDansDico(SousVue(mot, 0, trait), Categorie::Prefix) &&
         EstMotDansDicoCasseExacte(base);
}

bool MultipleDeDixPlurCommenceParMajPasDebPhr(const NoeudEN* n) {
  return Est(n, ClasseCasse::Initiale) && Est(n, Flexion::Pluriel) &&
         (PeutEtre(n, Propriete::MultipleDeDix) || Est(n, Mot::Noughties));
}

// Both cases must occur: "21ST" has no small letter and "21st" no capital, so neither matches.
bool OrdinalEnChiffresAvecCasseMelangee(const NoeudEN* n) {
  return Est(n, Categorie::ArabicNumOrd) && ContientMajuscule(MotDe(n)) && ContientMinuscule(MotDe(n));
}

// ---- Context ----

bool CoordonneesGeographiques(const NoeudEN* n) { return Est(n, Categorie::Position) && MotContient(n, u"°"); }

bool DansChampLexDeStudy(const NoeudEN* n) { return n && n->DansChampLexicalDe(Mot::Study); }

bool DansPhraseAvecMotDansChampLexDePolitics(const NoeudEN* n) {
  return DansPhrase(n) && Autour(n, [](const NoeudEN* mot) { return mot->DansChampLexicalDe(Mot::Politics); });
}

bool DansRefBiblio(const NoeudEN* n) { return n && n->DonneHypothese()->EstReferenceBibliographique(); }

bool DetSaufMyPrecedayDeOh(const NoeudEN* n) {
  // Looks two words back when a comma precedes, so that "oh my" and "oh, my" are treated alike.
  return Det(n) && !(Est(n, u"my") && Est(Precedent(n, Virgule(Precedent(n)) ? 2 : 1), u"oh"));
}

// Searches the children in the syntax tree, so a determiner separated from the noun by adjectives
// is still found. A child in the det relation that is a verb does not count as one.
bool SansDet(const NoeudEN* n) { return n && !Fille(n, UnDe(Tous(Relation::det, PasVerbe), Relation::poss)); }

bool VirguleOuConjCoord(const NoeudEN* n) { return Virgule(n) || ConjonctionCoordination(n); }

bool TraitUnionCollay(const NoeudEN* n) { return TraitUnion(n) && CollayADroiteEtAGauche(n); }

bool LangueNaturelle(const NoeudEN* n) { return PeutEtre(n, Propriete::LangueNaturelle); }

bool Lieu(const NoeudEN* n) { return Est(n, Propriete::Lieu); }

// In both layouts the year is two nodes after the name: past the opening parenthesis in one, past
// the comma in the other, where the parenthesis must come before the name.
bool EstSuiviDUneAnneeDeReference(const NoeudEN* n) {
  return AnneeEnChiffresEntre1001Et2100(Suivant(n, 2)) &&
         (ParentheseOuvrante(Suivant(n)) || (ParentheseOuvrante(Precedent(n)) && Virgule(Suivant(n))));
}

bool EstCoordonnayDansListeAvec(const NoeudEN* n, PredicatNoeud test) {
  if (!Autour(n, VirguleOuConjCoord, 1) || ADroite(n, ParentheseOuvrante, 8)) return false;
  const auto membre = [&](const NoeudEN* mot) { return Est(mot, Relation::conj) && test(mot); };
  // The other member may hang below n, beside it or above it in the tree, and is sought in that
  // order. It must carry the conj relation as well as pass the caller's test.
  const NoeudEN* autre = Fille(n, membre);
  if (!autre) autre = Soeur(n, membre);
  if (!autre && Precede(n, Mere(n)) && membre(Mere(n))) autre = Mere(n);
  const NoeudEN* virgule = Soeur(autre, Virgule);
  // The comma separates a list from a mere pair. If the comma found stands right before the
  // conjunction a second one is required: "X, and Y" fails, while "X, Y, and Z" passes. A verb
  // between the two members means separate clauses.
  return virgule && !Entre(autre, n, Verbe) && (!ConjonctionCoordination(Suivant(virgule)) || Soeur(virgule, Virgule));
}

bool EstCoordonnayAvecMotToutEnMinDansListe(const NoeudEN* n) {
  return EstCoordonnayDansListeAvec(n, [](const NoeudEN* mot) { return Est(mot, ClasseCasse::Minuscules); });
}

bool PartieDuNomDUneInstitution(const NoeudEN* n) {
  // Steps over "of" to reach the head: in "University of Oxford" the parent of "Oxford" is "of",
  // whose own parent is "University".
  const NoeudEN* tete = Est(Mere(n), u"of") ? Mere(Mere(n)) : Mere(n);
  return Est(n, {Relation::nn, Relation::amod, Relation::pobj}) && CommenceParMaj(tete) &&
         PeutEtre(tete, Propriete::Institution) && !MotDevantCommencerParMinDansTitre(n) &&
         !(Precede(n, tete) && Entre(n, tete, Ponctuation));
}

// Works by elimination and looks for no event word: a capitalised noun or adjective qualifies
// unless it is a first name, month, language, weekday or "last", or follows a hyphen.
bool PartieDuNomDUnEvenement(const NoeudEN* n) {
  return NomOuAdjCommenceParMaj(n) && !Est(n, {Propriete::Prenom, Propriete::Mois}) && !LangueNaturelle(n) &&
         !JourDeLaSemaine(n) && !Est(n, u"last") && !TraitUnion(Precedent(n));
}

// ---- The language model, on the node and the word after it ----

bool ModeleDeLanguePrefereMinusculeSurPremierMot(const NoeudEN* n) {
  return Suivant(n) && ModelePrefere(n, AvecMinusculeInitiale(AvecLeSuivant(n)), AvecLeSuivant(n), kMargePremierMot);
}

bool ModeleDeLanguePrefereMinusculeSurDeuxiemeMot(const NoeudEN* n) {
  return Suivant(n) && ModelePrefere(n, Joins({MotDe(n), u" ", EnMinuscules(MotDe(Suivant(n)))}), AvecLeSuivant(n),
                                     kMargeDeuxiemeMot);
}

bool ModeleDeLanguePrefereMinusculeSurLesDeuxMots(const NoeudEN* n) {
  // A lambda delays building the texts until the next word is known to exist. Unlike the two tests
  // above, the reference is also built, with both words capitalised, rather than taken from the
  // sentence.
  const auto avec = [&](ChaineN (*casse)(Vue)) { return Joins({casse(MotDe(n)), u" ", casse(MotDe(Suivant(n)))}); };
  return Suivant(n) && ModelePrefere(n, avec(AvecMinusculeInitiale), avec(AvecMajusculeInitiale), kMargeDeuxMots);
}

// Compares two word orders, not just two cases. For the head "university" and the word "oxford" it
// weighs "university oxford" against "Oxford university".
bool ModeleDeLanguePrefereTeteDevant(const NoeudEN* tete, const NoeudEN* mot) {
  return tete && mot &&
         ModelePrefere(tete, Joins({MotDe(tete), u" ", MotDe(mot)}),
                       Joins({AvecMajusculeInitiale(MotDe(mot)), u" ", MotDe(tete)}), kMargeOrdre);
}

bool MinusculeGardeeParLeSens(const NoeudEN* n) {
  if (!n || n->DonneClasseCasse() != ClasseCasse::Minuscules) return false;
  if (Est(n, u"roman")) return Est(Suivant(n), u"type");
  // "delphic" (cryptic) and "nazi" (authoritarian): the word alerts name both senses.
  return Est(n, {u"delphic", u"nazi", u"nazis"});
}

void EnregistreMajuscules(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AbrevPPEnMaj, CommenceParMajPasDebPhr, NomOuAdjCommenceParMaj, LemmeCommenceParMaj,
             MotAvecMajSurFormeCanonique, MotEnMajDevantEtreMinusculeApresTraitUnion, PrefixeEnMajusculeAMinusculiser,
             MotAvecPrefixeEnMajusculeAMinusculiser, MultipleDeDixPlurCommenceParMajPasDebPhr,
             OrdinalEnChiffresAvecCasseMelangee, CoordonneesGeographiques, DansChampLexDeStudy,
             DansPhraseAvecMotDansChampLexDePolitics, DansRefBiblio, DetSaufMyPrecedayDeOh, SansDet, VirguleOuConjCoord,
             TraitUnionCollay, LangueNaturelle, Lieu, EstCoordonnayAvecMotToutEnMinDansListe,
             PartieDuNomDUneInstitution, PartieDuNomDUnEvenement, ModeleDeLanguePrefereMinusculeSurPremierMot,
             ModeleDeLanguePrefereMinusculeSurDeuxiemeMot, ModeleDeLanguePrefereMinusculeSurLesDeuxMots);
  // Each condition declared here has to follow from the function's own test, so a function that is
  // loosened needs its line revised.
  registre.Implique("OrdinalEnChiffresAvecCasseMelangee", u"cat=ArabicNumOrd");
  registre.Implique("TraitUnionCollay", u"\"-\"");
}

}  // namespace parlix
