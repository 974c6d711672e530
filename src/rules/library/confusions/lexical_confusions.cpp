#include "rules/library/confusions/lexical_confusions.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/subject_agreement.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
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
             RemplaceAlwaysParNeverAvecModalOuBeOuHave, RemplaceParVerbeExcuseOneself);
}

}  // namespace parlix
