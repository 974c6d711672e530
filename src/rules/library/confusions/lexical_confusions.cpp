#include "rules/library/confusions/lexical_confusions.h"

#include "dictionary/form.h"
#include "rules/engine/registry.h"
#include "rules/library/confusions/confusables.h"
#include "rules/library/confusions/homophones.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/subject_agreement.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/collocations.h"
#include "sentence/predicates/queries.h"

namespace parlix {

// ---- Collocations ----

bool DansCollocationDeBig(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Big); }
bool DansCollocationDeLarge(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Large); }
bool DansCollocationDeGreat(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Great); }
bool DansCollocationDeEconomic(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Economic); }
bool DansCollocationDeEconomical(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Economical); }
bool DansCollocationDeRight(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Right); }
bool DansCollocationDeWrong(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Wrong); }

// ---- Neighbours ----

// Not after a measure or a verb of movement: "ten miles farther", "walked farther".
bool FartherPourraitEtreFurther(const NoeudEN* n) {
  if (!n || n->EstCorrige() || !Est(n, {u"farther", u"farthest"})) return false;
  const NoeudEN* avant = Precedent(n);
  return !avant || !(MesurePhysique(avant) || Est(avant, Propriete::VerbeDeMouvement));
}

bool DansChampLexDeTree(const NoeudEN* n) { return n && (Est(n, Mot::Tree) || n->DansChampLexicalDe(Mot::Tree)); }

bool DansPhraseSansMotDansChampLexDeTree(const NoeudEN* n) { return DansPhrase(n) && !Autour(n, DansChampLexDeTree); }

bool NomDeTemps(const NoeudEN* n) {
  return Nom(n) && (Est(n, Propriete::Quand) || Est(n, Propriete::LongueurTemporelle) || Est(n, Propriete::SNTempoOK));
}

// The first proper noun within five nodes to the right is a name, and not a title of the other sex.
bool MadamSuiviDeNomPropre(const NoeudEN* n) {
  if (!Est(n, u"Madam")) return false;
  const NoeudEN* nom = ADroite(n, NomPropre, 5);
  return nom && !Est(nom, {u"Mr", u"Mr.", u"Mister", u"Sir"});
}

bool SirSuiviDeNomPropre(const NoeudEN* n) {
  if (!Est(n, u"Sir")) return false;
  const NoeudEN* nom = ADroite(n, NomPropre, 5);
  return nom && !Est(nom, {u"Ms", u"Ms.", u"Mrs", u"Mrs.", u"Madam"});
}

bool VerbeDependNonPrecedayDeOn(const NoeudEN* n) {
  return Est(n, Mot::Depend) && !n->ChercheMot(kSansLimite, u"on", SensRecherche::Gauche);
}

// ---- Negation ----

bool PrecedeDeNegation(const NoeudEN* n) {
  const NoeudEN* negation = AGauche(n, EstNegation, 8);
  return negation && !Entre(negation, n, Ponctuation);
}

bool PrecedayDeEither(const NoeudEN* n) { return n && n->ChercheMot(5, u"either", SensRecherche::Gauche); }
bool PrecedayDeNeither(const NoeudEN* n) { return n && n->ChercheMot(5, u"neither", SensRecherche::Gauche); }

// "Have you never been there?" asks whether one has ever been.
bool NeverDansQuestion(const NoeudEN* n) {
  return n && n->ChercheMotExact(8, u"?", SensRecherche::Droite) && AGauche(n, VerbeHave, 5) &&
         !AGauche(n, PronomInterrogatif, 5) && !n->ChercheMot(5, u"if", SensRecherche::Gauche);
}

// ---- Words of one kind ----

bool AdjAValeurSuperlative(const NoeudEN* n) { return Adj(n) && Est(n, Propriete::ValeurSuperlative); }

// ---- Titles of address ----

// The first proper noun within five nodes to the right, whose word is then compared.
static const NoeudEN* PremierNomPropreADroite(const NoeudEN* n) { return ADroite(n, NomPropre, 5); }

bool MrNonSuiviDeNomPropreNiBarreOblique(const NoeudEN* n) {
  if (!n || EstExactement(Suivant(n), u"/")) return false;
  if (!Est(n, u"Mr") && !Est(n, u"Mr.") && !Est(n, u"Mister")) return false;
  // "Mr and Mrs Smith": a woman's title is no name, but it is no sign of a missing one either.
  const NoeudEN* nom = PremierNomPropreADroite(n);
  return !nom || Est(nom, {u"Ms", u"Ms.", u"Mrs", u"Mrs.", u"Madam"});
}

bool MsNonSuiviDeNomPropreNonPrecedayDeBarreOblique(const NoeudEN* n) {
  if (!n || EstExactement(Precedent(n), u"/")) return false;
  if (!Est(n, u"Ms") && !Est(n, u"Ms.") && !Est(n, u"Mrs") && !Est(n, u"Mrs.")) return false;
  const NoeudEN* nom = PremierNomPropreADroite(n);
  return !nom || Est(nom, {u"Mr", u"Mr.", u"Mister", u"Sir"});
}

// ---- Nouns ----

bool NomTravelARemplacerParTrip(const NoeudEN* n) {
  return Est(n, Mot::TravelNoun) && Det(Precedent(n)) && !Nom(Suivant(n));
}

// "high school" is one node, and a school all the same.
static bool Ecole(const NoeudEN* n) { return Est(n, Mot::School) || FinitPar(n, u" school"); }

bool ProfessorInASchool(const NoeudEN* n) {
  return n && Autour(n, Ecole) && !Autour(n, UnDe(Mot::University, Mot::College));
}

// ---- Lay and lie: is the verb followed by its object? ----

// The object of the verb, direct or through a particle: "laid down the book".
static const NoeudEN* ObjetDeLayOuLie(const NoeudEN* verbe, bool avecOff) {
  if (const NoeudEN* objet = verbe->ChercheFilleAvecRelation(Relation::dobj)) return objet;
  const NoeudEN* particule = Suivant(verbe);
  if (!Est(particule, u"down") && !(avecOff && Est(particule, u"off"))) return nullptr;
  if (const NoeudEN* objet = particule->ChercheFilleAvecRelation(Relation::dep); Nom(objet)) return objet;
  if (const NoeudEN* objet = particule->ChercheFilleAvecRelation(Relation::pobj); Nom(objet)) return objet;
  return nullptr;
}

// An object that stands after the verb, or one whose verb does not follow another verb.
static bool ObjetReel(const NoeudEN* verbe, const NoeudEN* objet) {
  return objet && (verbe->EstAvant(objet) || !Verbe(Precedent(verbe)));
}

static bool ObjetMalLu(const NoeudEN* objet) { return Adj(objet) || ParticipePassay(objet); }

bool LaidNonSuiviDeComplObj(const NoeudEN* n) {
  if (!Verbe(n) || !Est(n, {u"lays", u"laid", u"laying"})) return false;
  const NoeudEN* objet = ObjetDeLayOuLie(n, true);
  return !objet || ObjetMalLu(objet);
}

bool VerbeLayNonSuiviDeComplObj(const NoeudEN* n) {
  if (!n || !Est(n, {u"lays", u"laid", u"laying"})) return false;
  const NoeudEN* objet = ObjetDeLayOuLie(n, true);
  const NoeudEN* sujet = n->TrouveSujet();
  const bool laying = Est(n, u"laying");
  if (objet && !ObjetMalLu(objet) && ObjetReel(n, objet) &&
      ((laying && (Est(n, Relation::pcomp) || Est(n, Relation::xcomp) || DebutPhraseOuSegment(n))) ||
       (sujet && sujet != objet))) {
    return false;
  }
  if (laying && DebutPhraseOuSegment(n) && Est(n, Relation::aux)) return false;
  if (Est(n, u"laid") && Precedent(n) && !PronomPersonnelSujet(Precedent(n))) return AGauche(n, VerbeHave, 2);
  return true;
}

// "lay" is also the past of "lie", so only the base form after a modal or "to" says the writer meant "lie".
bool LayEnBaseNonSuiviDeComplObj(const NoeudEN* n) {
  if (!Est(n, u"lay") || !Est(n, Mot::Lay) || !AGauche(n, UnDe(Modal, To), 2)) return false;
  const NoeudEN* objet = ObjetDeLayOuLie(n, true);
  return !objet || ObjetMalLu(objet);
}

bool VerbeLieSuiviDeComplObj(const NoeudEN* n) {
  if (!Verbe(n) || !Est(n, {u"lie", u"lies", u"lain", u"lying"})) return false;
  if (const NoeudEN* objet = ObjetDeLayOuLie(n, false); ObjetReel(n, objet) && !PointCardinal(objet)) return true;
  if (!Est(n, u"lain")) return false;
  return AGauche(n, VerbeBe, 2) || !AGauche(n, VerbeHave, 3);
}

// ---- Raise and rise ----

bool VerbeRiseSuiviDeComplObj(const NoeudEN* n) {
  return Est(n, Mot::Rise) && n->ChercheFilleAvecRelation(Relation::dobj);
}

bool VerbeRaisePotentiellementNonSuiviDeComplObj(const NoeudEN* n) {
  if (!Est(n, Mot::Raise)) return false;
  if (Est(n, Tag::VBN) && !AuxPerfect(n->ChercheFilleAvecRelation(Relation::aux))) return false;
  if (n->ChercheFilleAvecRelation(Relation::dobj)) return false;
  const NoeudEN* suivant = Suivant(n);
  if (Est(suivant, u"up") && suivant->ChercheFilleAvecRelation(Relation::pobj)) return false;
  if (Est(suivant, u"to") && n->ChercheNoeudMotPredefini(3, Mot::Power, SensRecherche::Droite)) return false;
  if (suivant && suivant->DansSN() && !suivant->EstPonctuation() && !n->ChercheFilleAvecRelation(Relation::tmod)) {
    return false;
  }
  if (!n->AFlexionRetenue(Flexion::ParticipePasse)) return true;
  // "were raised", and "was raised and educated" through the first conjunct.
  if (const NoeudEN* aux = n->ChercheFilleAvecRelation(Relation::auxpass); VerbeBe(aux) && aux->EstAvant(n)) {
    return false;
  }
  if (Est(n, Relation::conj)) {
    const NoeudEN* soeur = n->ChercheSoeurAvecRelation(Relation::auxpass);
    if (VerbeBe(soeur) && soeur->EstAvant(n)) return false;
  }
  if (!suivant) return true;
  if (Est(suivant, Mot::By) || Est(suivant, Mot::In)) return false;
  if (!Adv(suivant)) return true;
  const NoeudEN* apres = Suivant(suivant);
  return !apres || !(Est(apres, Mot::By) || Est(apres, Mot::In));
}

bool VerbeRaiseNonSuiviDeComplObj(const NoeudEN* n) {
  if (!VerbeRaisePotentiellementNonSuiviDeComplObj(n)) return false;
  if (n->AFlexionRetenue(Flexion::Base) && Precedent(n) &&
      (To(Precedent(n)) || (Adv(Precedent(n)) && To(Precedent(n, 2))))) {
    return false;
  }
  const bool complement = Est(n, Relation::xcomp) || Est(n, Relation::pcomp);
  return !complement && !n->ChercheFilleAvecRelation(Relation::dep) &&
         (n->ChercheFilleAvecRelation(Relation::nsubj) || n->ChercheFilleAvecRelation(Relation::xsubj));
}

// ---- Learn for teach ----

bool VerbeLearnSuiviDObjectDirectEtPrepTo(const NoeudEN* n) {
  if (!Est(n, Mot::Learn)) return false;
  const NoeudEN* objet = n->ChercheFilleAvecRelation(Relation::dobj, SensRecherche::Droite);
  if (!objet || Verbe(objet)) return false;
  const NoeudEN* to = ADroite(objet, To, 3);
  return to && !Entre(objet, to, VerbeConjuguay);
}

bool VerbeLearnSuiviDeDeuxObjetsDirects(const NoeudEN* n) {
  if (!Est(n, Mot::Learn)) return false;
  const NoeudEN* objet = n->ChercheFilleAvecRelation(Relation::dobj);
  const NoeudEN* second = objet ? objet->ChercheFilleAvecRelation(Relation::dep) : nullptr;
  return second && !Est(second, u"all") && !Est(second, Propriete::SNTempoOK) && !Entre(objet, second, Prep);
}

// ---- One word, by its dictionary entry ----

template <Mot mot>
static bool EstLeMot(const NoeudEN* n) {
  return Est(n, mot);
}

static bool AdepteReligion(const NoeudEN* n) { return Est(n, Propriete::AdepteReligion); }

// "A teacher in a university" is a professor.
static bool TeacherInAnUniversity(const NoeudEN* n) { return n && Autour(n, Mot::University); }

// ---- More collocations ----

static bool DansCollocationDeContemptible(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Contemptible); }
static bool DansCollocationDeContemptuous(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Contemptuous); }
static bool DansCollocationDeEconomics(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Economics); }
static bool DansCollocationDeEconomy(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Economy); }
static bool DansCollocationDeFunding(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Funding); }
// The plural "funds" is asked of the noun "fund".
static bool DansCollocationDeFunds(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Fund); }
static bool DansCollocationDeGate(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Gate); }

// "the airport gate", "the gate of the castle": the noun goes with "gate" as its modifier or after "of".
static bool NomDansCombiDeGate(const NoeudEN* n) {
  if (!Nom(n)) return false;
  const std::uint32_t gate = DonneNoMotPredefini(Mot::Gate);
  return EstCombinaisonAttestee(nullptr, n, Relation::nn, Categorie::Noun, gate) ||
         EstCombinaisonAttestee(nullptr, n, Relation::prep, Categorie::Noun, gate, u"of");
}

// ---- Lexical fields ----

// The nouns of kinds that "aberrant" is said of: "an aberrant form", "aberrant behavior".
constexpr Mot kChampAberrant[] = {Mot::Type, Mot::Member, Mot::Species, Mot::Race,
                                  Mot::Form, Mot::Group,  Mot::Manner,  Mot::Behavior};

static bool DansChampLexDeAberrant(const NoeudEN* n) { return Est(n, kChampAberrant); }
static bool ChampLexAberrantParmiVoisins(const NoeudEN* n) { return Autour(n, DansChampLexDeAberrant, 4) != nullptr; }

static bool DansChampLexDeExperiment(const NoeudEN* n) { return n && n->DansChampLexicalDe(Mot::Experiment); }

static bool DansPhraseSansMotDansChampLexDeExperiment(const NoeudEN* n) {
  return DansPhrase(n) && !Autour(n, DansChampLexDeExperiment);
}

static bool DansChampLexDeAutographPasDeSignature(const NoeudEN* n) {
  return n && n->DansChampLexicalDe(Mot::Autograph) && !n->DansChampLexicalDe(Mot::Signature);
}

static bool DansPhraseAvecMotDansChampLexDeAutograph(const NoeudEN* n) {
  return n && Autour(n, DansChampLexDeAutographPasDeSignature);
}

static bool SynonymeDeAbstruse(const NoeudEN* n) { return n && n->EstMotConnu(Mot::Abstruse); }
static bool TrouveSynonymesDeAbstruseParmiVoisins(const NoeudEN* n) { return n && Autour(n, SynonymeDeAbstruse); }

// "He carries glasses" is "wears".
static bool VerbeCarryDansContexteDeWear(const NoeudEN* n) {
  return Est(n, Mot::Carry) && ADroite(n, DansChampLexDeWear, 4);
}

// ---- Time and averages ----

static bool ElementDeTemps(const NoeudEN* n) {
  return Est(n, Propriete::JourModerne) || Est(n, Propriete::Mois) || Est(n, Propriete::LongueurTemporelle) ||
         Est(n, u"holiday");
}

static bool TypeDeMoyenne(const NoeudEN* n) { return Est(n, {u"arithmetic", u"geometric", u"harmonic"}); }
static bool AdjPasTypeDeMoyenne(const NoeudEN* n) { return Adj(n) && !TypeDeMoyenne(n); }

// ---- Word classes ----

static bool AdjOuAdv(const NoeudEN* n) { return Adj(n) || Adv(n); }
static bool AdjOuNomOuAdvPrecedantAdj(const NoeudEN* n) { return AdjOuNom(n) || (Adv(n) && Adj(Suivant(n))); }

// The sound of the first letter, for "a" before the word: a consonant, whatever the case.
static bool CommenceParConsonne(const NoeudEN* n) {
  const Vue mot = MotDe(n);
  if (mot.empty()) return false;
  constexpr Vue kVoyelles = u"aeiouAEIOU";
  const char16_t premier = mot.front();
  const bool lettre = (premier >= u'a' && premier <= u'z') || (premier >= u'A' && premier <= u'Z');
  return lettre && kVoyelles.find(premier) == Vue::npos;
}

static bool AdjOuNomOuAdvPrecedantAdjCommencantParConsonne(const NoeudEN* n) {
  return AdjOuNomOuAdvPrecedantAdj(n) && CommenceParConsonne(n);
}
static bool AdjOuNomOuAdvPrecedantAdjNeCommencantPasParConsonne(const NoeudEN* n) {
  return AdjOuNomOuAdvPrecedantAdj(n) && !CommenceParConsonne(n);
}

static bool AdjPasDansGroupeNominalPasMaj(const NoeudEN* n) {
  return AdjPasDansGroupeNominal(n) && !Est(n, ClasseCasse::Initiale);
}

static bool AdvOuPronIndefOuVerbeBaseOuNomAmbiguVerbeBase(const NoeudEN* n) {
  return Adv(n) || VerbeBase(n) || Est(n, Categorie::PronIndef) || NomAmbiguVerbeBase(n);
}

static bool NomPasAmbiguVerbeOuPlur(const NoeudEN* n) { return NomPasAmbiguVerbe(n) || NomPlur(n); }
static bool NomSingAmbiguVerbe(const NoeudEN* n) {
  return NomSing(n) && n->EstAmbiguEntreCategs(Categorie::Verb, Categorie::Noun);
}
static bool PronomPersonnelSujetOuVerbe(const NoeudEN* n) { return Verbe(n) || PronomPersonnelSujet(n); }
static bool PronomReflechiPluriel(const NoeudEN* n) { return PronomReflechi(n) && FinitPar(n, u"s"); }
static bool SansAux(const NoeudEN* n) { return n && !AAux(n); }
static bool VerbePasWould(const NoeudEN* n) { return Verbe(n) && !Est(n, u"would"); }
static bool VerbeLeavePasLeft(const NoeudEN* n) { return VerbeLeave(n) && !Est(n, u"left"); }

// Participles that describe a feeling rather than a passive: "I am pleased", "she was bored".
constexpr Vue kParticipesDeSentiment[] = {u"pleased", u"interested", u"disappointed", u"excited", u"surprised",
                                          u"worried", u"bored",      u"tired",        u"shocked"};
static bool VerbePartPassayAvecSensPassif(const NoeudEN* n) {
  return VerbePartPassay(n) && !Est(n, kParticipesDeSentiment);
}

static bool UtiliseDansFormeProgressive(const NoeudEN* n) {
  return n && VerbeBe(n->ChercheFilleAvecRelation(Relation::aux));
}
static bool SujetDeBe(const NoeudEN* n) { return n && VerbeBe(n->ChercheSoeurAvecRelation(Relation::cop)); }

// ---- Persons ----

// A person as subject: not "they", which may be things, nor "it".
static bool SujetHumain(const NoeudEN* n) {
  return (Humain(n) && !Est(n, u"they")) || (PronomPersonnelSujet(n) && !Est(n, {u"it", u"they"})) || NomDeFamille(n) ||
         Prenom(n) || Est(n, u"who");
}

static bool AvecAncetreOuSujetHumain(const NoeudEN* n) {
  if (!n) return false;
  if (n->ChercheAscendant(SujetHumain)) return true;
  return SujetHumain(n->ChercheFilleAvecRelation(Relation::nsubj));
}

static bool Personne(const NoeudEN* n) {
  if (!n) return false;
  if (Est(n, Mot::I) || Est(n, u"you") || Est(n, Mot::He) || Est(n, {u"she", u"we", u"they"}) || Est(n, Mot::Who)) {
    return true;
  }
  // "the man that came" speaks of a person; "the box that came" does not.
  if (Est(n, u"that") && n->ChercheNoeudAvecProprieteMot(1, Propriete::Humain, SensRecherche::Gauche)) return true;
  if (Est(n, u"that") && NomPropre(Precedent(n))) return true;
  return NomPropre(n) || Est(n, Propriete::Humain);
}

static bool SeRapportantAUnePersonne(const NoeudEN* n) {
  const NoeudEN* pronom = Autour(n, PronomPersonnelSujet, 3);
  return pronom && !Est(pronom, u"it");
}

static bool PronomAGauchePasIt(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* pronom = AGauche(n, PronomPersonnelSujet);
  return !pronom || !Est(pronom, u"it");
}

// ---- Negative words before the node ----

static bool PrecedeDeMotNegatifOuNegation(const NoeudEN* n) {
  const NoeudEN* negatif = AGauche(n, UnDe(MotNegatif, EstNegation), 5);
  return negatif && !Entre(negatif, n, ConjonctionOuPonctuation);
}

// The nearest negative word: a nearer "never" hides a farther one.
static bool PrecedeDeMotNegatifSaufNever(const NoeudEN* n) {
  const NoeudEN* negatif = AGauche(n, MotNegatif, 5);
  return negatif && !Est(negatif, {u"never", u"without"}) && !Entre(negatif, n, Ponctuation);
}

// ---- Neighbours ----

static bool PrecedeDeI(const NoeudEN* n) { return n && n->ChercheMotMemeCasse(5, u"I", SensRecherche::Gauche); }
static bool NonPrecedayDeI(const NoeudEN* n) { return n && !PrecedeDeI(n); }
static bool DansPhraseEtNonPrecedayDeI(const NoeudEN* n) { return DansPhrase(n) && !PrecedeDeI(n); }
static bool PasPrecedayDeA(const NoeudEN* n) { return n && !AOuAn(Precedent(n)); }
static bool DansPhraseEtPasPrecedayDeA(const NoeudEN* n) { return DansPhrase(n) && PasPrecedayDeA(n); }
static bool PasPrecedayDeVerbe(const NoeudEN* n) { return n && !Verbe(Precedent(n)); }
static bool NonPrecedayDeHeOuSheOuIt(const NoeudEN* n) { return n && !PronomPersonnelSujet3eSing(Precedent(n)); }

static bool PrecedeDeFeel(const NoeudEN* n) { return Est(n, Relation::advmod) && Est(Mere(n), Mot::Feel); }

// "the best ever", "the most expensive hotel I ever stayed in": a superlative to the left, in the same stretch of
// the clause. "Most" alone is a quantity ("most people"); before an adjective it makes the superlative.
static bool SuperlatifOuMostAdj(const NoeudEN* x) {
  if (Superlatif(x)) return !Est(x, u"most");
  return Adj(x) && (Est(Precedent(x), u"most") || Est(Precedent(x), u"least"));
}
static bool PrecedeDeSuperlatif(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* superlatif = AGauche(n, SuperlatifOuMostAdj, 8);
  if (!superlatif) return false;
  return !Entre(superlatif, n, [n](const NoeudEN* x) { return Ponctuation(x) || (Verbe(x) && Suivant(x) != n); });
}

static bool NonSuiviDUneLongueurTemporelle(const NoeudEN* n) { return n && !ADroite(n, Duree, 3); }
static bool SansVerbe(const NoeudEN* n) { return n && !ADroite(n, Verbe); }

// "End" at the head of a sentence may be "and"; after a comma, "to" or a modal it is the verb or the noun.
static bool EndPouvantEtreRemplacayParAnd(const NoeudEN* n) {
  if (!n) return false;
  if (DebutPhraseOuSegment(n) && Suivant(n)) return true;
  const NoeudEN* avant = Precedent(n);
  return !(avant && (Ponctuation(avant) || To(avant) || ModalInvariable(avant)));
}

static bool MrsOuMiss(const NoeudEN* n) { return EstExactement(n, {u"Mrs", u"Mrs.", u"Miss"}); }

// "How do you like it": a verb other than "would" between the node and "like".
static bool TrouveLikeParmiVoisins(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* like = n->ChercheMot(8, u"like", SensRecherche::Droite);
  return like && !Entre(n, like, Ponctuation) && Entre(n, like, VerbePasWould);
}

// "We passed two weeks there": the time is the object of "pass".
static bool VerbePassAvecLongueurTemporelle(const NoeudEN* n) {
  if (!Est(n, Mot::Pass)) return false;
  if (const NoeudEN* temps = Fille(n, ElementDeTemps)) {
    if (Est(temps, Relation::dobj)) return true;
    if (Est(temps, Relation::tmod) && !n->ChercheFilleAvecRelation(Relation::dobj)) return true;
  }
  return Est(n, Relation::rcmod) && ElementDeTemps(Mere(n));
}

// ---- Actions ----

// The positive of a negative auxiliary: "needn't" gives "needs", "isn't" gives "is", "cannot" gives "can".
static ChaineN DonneFormePositive(const NoeudEN* n) {
  static constexpr struct {
    Vue negatif;
    Vue positif;
  } kIrreguliers[] = {{u"can't", u"can"},        {u"couldn't", u"could"}, {u"daren't", u"dares"},
                      {u"mayn't", u"may"},       {u"mightn't", u"might"}, {u"mustn't", u"must"},
                      {u"needn't", u"needs"},    {u"oughtn't", u"ought"}, {u"shan't", u"shall"},
                      {u"shouldn't", u"should"}, {u"won't", u"will"},     {u"wouldn't", u"would"}};
  const Vue mot = MotDe(n);
  if (FinitPar(n, u"n't")) {
    for (const auto& [negatif, positif] : kIrreguliers) {
      if (n->EstMot(negatif)) return ChaineN(positif);
    }
    return ChaineN(SansFin(mot, 3));
  }
  return Est(n, u"cannot") ? ChaineN(u"can") : ChaineN(mot);
}

// The verb after the auxiliary, beyond a "not".
static const NoeudEN* VerbeApresAux(const NoeudEN* aux) {
  const NoeudEN* verbe = Suivant(aux);
  return Est(verbe, Mot::Not) ? Suivant(verbe) : verbe;
}

bool RemplaceAlwaysParNeverAvecAuxDo(CorrectionCandidate& c) {
  const NoeudEN* aux = c.DonneDeuxiemeNoeud();
  const NoeudEN* verbe = VerbeApresAux(aux);
  if (!verbe) return false;
  const ChaineN forme = Est(aux, Tag::VBD)   ? verbe->DonneVerbePastTense()
                        : Est(aux, Tag::VBZ) ? verbe->DonneVerbe3eSingPresent()
                                             : verbe->DonneVerbeEnBase();
  return !forme.empty() && c.Remplace(Joins({u"never ", forme}));
}

// The auxiliary keeps its finite form ("they always aren't" gives "are never", not "be never"); a verb that follows
// it comes after "never", and nothing is left hanging when none does.
bool RemplaceAlwaysParNeverAvecModalOuBeOuHave(CorrectionCandidate& c) {
  const NoeudEN* aux = c.DonneDeuxiemeNoeud();
  if (!aux) return false;
  const NoeudEN* suite = VerbeApresAux(aux);
  Vue particule;
  if (Est(suite, Mot::ToAdv) || Est(suite, u"to")) {
    particule = u"to ";
    suite = Suivant(suite);
  }
  const ChaineN forme = DonneFormePositive(aux);
  if (forme.empty()) return false;
  const Vue verbe = Verbe(suite) && !Precede(c.dernier, suite) ? MotDe(suite) : Vue();
  const ChaineN remplacement = Joins({forme, u" never ", verbe.empty() ? Vue() : particule, verbe});
  return c.Remplace(SansBlancs(remplacement));
}

// "All the students don't know" gives "neither student knows": the noun after "all" and its determiner ("the",
// and "my" in "both my parents"), then the verb.
static const NoeudEN* NomApresAll(const CorrectionCandidate& c) {
  const NoeudEN* nom = c.DonneDeuxiemeNoeud();
  return Est(nom, Mot::The) || Det(nom) ? Suivant(nom) : nom;
}

static bool RemplaceAllParNeitherAvecAuxDo(CorrectionCandidate& c) {
  const NoeudEN* nom = NomApresAll(c);
  const NoeudEN* aux = Suivant(nom);
  const NoeudEN* verbe = c.dernier;
  if (!nom || !aux || !verbe) return false;
  const ChaineN forme = Est(aux, Tag::VBD)   ? verbe->DonneVerbePastTense()
                        : Est(aux, Tag::VBP) ? verbe->DonneVerbe3eSingPresent()
                                             : verbe->DonneVerbeEnBase();
  const ChaineN singulier = nom->DonneFormeCanonique();
  if (forme.empty() || singulier.empty()) return false;
  return c.Remplace(Joins({u"neither ", singulier, u" ", forme}));
}

// "All the guests can't come" gives "neither guest can come"; nothing is left hanging when no verb follows.
static bool RemplaceAllParNeitherAvecModalOuBeOuHave(CorrectionCandidate& c) {
  const NoeudEN* nom = NomApresAll(c);
  const NoeudEN* aux = Suivant(nom);
  if (!nom || !aux) return false;
  const NoeudEN* suite = VerbeApresAux(aux);
  const Vue particule = Est(suite, Mot::ToAdv) ? Vue(u"to ") : Vue();
  const Vue verbe = Verbe(c.dernier) && c.dernier != aux ? MotDe(c.dernier) : Vue();
  // The negation goes, and the auxiliary agrees with one noun: "aren't" gives "is", "weren't" "was", "haven't" "has".
  ChaineN forme = DonneFormePositive(aux);
  if (VerbeBe(aux) && (Est(aux, Tag::VBP) || Est(aux, Tag::VBD))) {
    forme = Est(aux, Tag::VBD) ? ChaineN(u"was") : ChaineN(u"is");
  } else if (VerbeHave(aux) && Est(aux, Tag::VBP)) {
    forme = u"has";
  }
  const ChaineN singulier = nom->DonneFormeCanonique();
  if (forme.empty() || singulier.empty()) return false;
  return c.Remplace(SansBlancs(Joins({u"neither ", singulier, u" ", forme, u" ", particule, verbe})));
}

// The reflexive pronoun of the subject: "The girls excused themselves", "I excused myself".
bool RemplaceParVerbeExcuseOneself(CorrectionCandidate& c) {
  if (!c.premier) return false;
  const NoeudEN* sujet = c.premier->TrouveSujet();
  if (!sujet) sujet = Precedent(c.premier);
  static constexpr struct {
    Vue pronom;
    Vue reflechi;
  } kReflechis[] = {{u"I", u"myself"},     {u"she", u"herself"},     {u"it", u"itself"},
                    {u"we", u"ourselves"}, {u"they", u"themselves"}, {u"you", u"yourself"}};
  Vue reflechi = u"himself";
  for (const auto& [pronom, forme] : kReflechis) {
    if (Est(sujet, pronom)) reflechi = forme;
  }
  if (!PronomPersonnelSujet(sujet) && (NomPlur(sujet) || SujetEstNomPlur(sujet))) reflechi = u"themselves";
  const ChaineN verbe = c.premier->ConjugueSelonTag(Mot::Excuse);
  return !verbe.empty() && c.Remplace(Joins({verbe, u" ", reflechi}));
}

void EnregistreConfusionsLexicales(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, DansCollocationDeBig, DansCollocationDeLarge, DansCollocationDeGreat, DansCollocationDeEconomic,
             DansCollocationDeEconomical, DansCollocationDeRight, DansCollocationDeWrong, FartherPourraitEtreFurther,
             VerbeDependNonPrecedayDeOn, DansChampLexDeTree, DansPhraseSansMotDansChampLexDeTree, NomDeTemps,
             MadamSuiviDeNomPropre, SirSuiviDeNomPropre, AdjAValeurSuperlative, PrecedeDeNegation, PrecedayDeEither,
             PrecedayDeNeither, NeverDansQuestion, MrNonSuiviDeNomPropreNiBarreOblique,
             MsNonSuiviDeNomPropreNonPrecedayDeBarreOblique, NomTravelARemplacerParTrip, ProfessorInASchool,
             LaidNonSuiviDeComplObj, VerbeLayNonSuiviDeComplObj, LayEnBaseNonSuiviDeComplObj, VerbeLieSuiviDeComplObj,
             VerbeRiseSuiviDeComplObj, VerbeRaisePotentiellementNonSuiviDeComplObj, VerbeRaiseNonSuiviDeComplObj,
             VerbeLearnSuiviDObjectDirectEtPrepTo, VerbeLearnSuiviDeDeuxObjetsDirects, RemplaceAlwaysParNeverAvecAuxDo,
             RemplaceAlwaysParNeverAvecModalOuBeOuHave, RemplaceParVerbeExcuseOneself, RemplaceAllParNeitherAvecAuxDo,
             RemplaceAllParNeitherAvecModalOuBeOuHave);
  registre.Ajoute("Egg", EstLeMot<Mot::Egg>);
  registre.Ajoute("NomEdema", EstLeMot<Mot::Edema>);
  registre.Ajoute("NomSide", EstLeMot<Mot::Side>);
  registre.Ajoute("NovelOuNovels", EstLeMot<Mot::Novel>);
  registre.Ajoute("VerbeApologize", EstLeMot<Mot::Apologize>);
  registre.Ajoute("VerbeCease", EstLeMot<Mot::Cease>);
  registre.Ajoute("VerbeCome", EstLeMot<Mot::Come>);
  registre.Ajoute("VerbeContrast", EstLeMot<Mot::ContrastVerb>);
  registre.Ajoute("VerbeDepend", EstLeMot<Mot::Depend>);
  registre.Ajoute("VerbeDrive", EstLeMot<Mot::Drive>);
  registre.Ajoute("VerbeExcuse", EstLeMot<Mot::Excuse>);
  registre.Ajoute("VerbeLearn", EstLeMot<Mot::Learn>);
  registre.Ajoute("VerbeRemember", EstLeMot<Mot::Remember>);
  registre.Ajoute("VerbeRun", EstLeMot<Mot::Run>);
  registre.Ajoute("VerbeSow", EstLeMot<Mot::Sow>);
  registre.Ajoute("VerbeSpread", EstLeMot<Mot::Spread>);
  registre.Ajoute("VerbeTry", EstLeMot<Mot::Try>);
  registre.Ajoute("VerbeWait", EstLeMot<Mot::Wait>);
  registre.Ajoute("VerbeWatch", EstLeMot<Mot::Watch>);
  registre.Ajoute("VerbeWish", EstLeMot<Mot::Wish>);
  ENREGISTRE(registre, AdepteReligion, TeacherInAnUniversity, DansCollocationDeContemptible,
             DansCollocationDeContemptuous, DansCollocationDeEconomics, DansCollocationDeEconomy,
             DansCollocationDeFunding, DansCollocationDeFunds, DansCollocationDeGate, NomDansCombiDeGate,
             DansChampLexDeAberrant, ChampLexAberrantParmiVoisins, DansChampLexDeExperiment,
             DansPhraseSansMotDansChampLexDeExperiment, DansPhraseAvecMotDansChampLexDeAutograph,
             TrouveSynonymesDeAbstruseParmiVoisins, VerbeCarryDansContexteDeWear, ElementDeTemps, TypeDeMoyenne,
             AdjPasTypeDeMoyenne, AdjOuAdv, AdjOuNomOuAdvPrecedantAdj, AdjOuNomOuAdvPrecedantAdjCommencantParConsonne,
             AdjOuNomOuAdvPrecedantAdjNeCommencantPasParConsonne, AdjPasDansGroupeNominalPasMaj,
             AdvOuPronIndefOuVerbeBaseOuNomAmbiguVerbeBase, NomPasAmbiguVerbeOuPlur, NomSingAmbiguVerbe,
             PronomPersonnelSujetOuVerbe, PronomReflechiPluriel, SansAux, VerbePasWould, VerbeLeavePasLeft,
             VerbePartPassayAvecSensPassif, UtiliseDansFormeProgressive, SujetDeBe, AvecAncetreOuSujetHumain, Personne,
             SeRapportantAUnePersonne, PronomAGauchePasIt, PrecedeDeMotNegatifOuNegation, PrecedeDeMotNegatifSaufNever,
             NonPrecedayDeI, DansPhraseEtNonPrecedayDeI, PasPrecedayDeA, DansPhraseEtPasPrecedayDeA, PasPrecedayDeVerbe,
             NonPrecedayDeHeOuSheOuIt, PrecedeDeFeel, PrecedeDeSuperlatif, NonSuiviDUneLongueurTemporelle, SansVerbe,
             EndPouvantEtreRemplacayParAnd, MrsOuMiss, TrouveLikeParmiVoisins, VerbePassAvecLongueurTemporelle);
}

}  // namespace parlix
