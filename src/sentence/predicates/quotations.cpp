// Whether a verb near a quotation mark is the one that reports the quotation.
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"

namespace parlix {

static bool Locuteur(const NoeudEN* n) {
  return NomPropre(n) || Est(n, {Propriete::Humain, Propriete::Role, Propriete::TitreOK, Propriete::TitreBesoinCompl});
}

// The parser hangs a reporting verb at the root or loosely on the quotation.
static bool RattacheCommeIncise(const NoeudEN* n) {
  return !Mere(n) || Est(n, {Relation::parataxis, Relation::ccomp, Relation::dep});
}

// In "the students' work" the apostrophe closes nothing.
static bool ApostropheDePossessif(const NoeudEN* n) {
  if (!Apostrophe(n) || !FinitPar(Precedent(n), u"s")) return false;
  const NoeudEN* ouvrant = AGauche(n, GuillemetSimple);
  return !ouvrant || CollayAGauche(ouvrant);
}

// Nothing between the closing mark and the verb but its own auxiliaries and subject.
static bool SuitDePres(const NoeudEN* verbe, const NoeudEN* fermant) {
  if (Entre(verbe, fermant, UnDe(VerbeDeParole, u":"))) return false;
  const NoeudEN* autre = Entre(verbe, fermant, VerbeConjuguay);
  if (!autre) return true;
  return (autre->EstVerbeCatenatif() || ModalOuAuxiliaire(autre)) && !Entre(verbe, autre, Ponctuation) &&
         !CopuleSelonAnalyseSyntaxique(autre);
}

// A few quoted words inside a sentence are a term, not speech.
static bool EstSimpleMention(const NoeudEN* ouvrant, const NoeudEN* fermant) {
  if (!ouvrant || GuilOuvrant(ouvrant->DonnePremierNoeudPhrase())) return false;
  if (ouvrant->DonneIndice() == 1 && PonctOuvrante(Precedent(ouvrant))) return false;
  return fermant->DonneIndice() <= ouvrant->DonneIndice() + 3 || !Entre(fermant, ouvrant, VerbeConjuguay);
}

bool NoeudEN::EstVerbeInciseAvecSujet(const NoeudEN* objet) const {
  if (!objet || !APropriete(Propriete::InciseDitransitif) || Est(objet, {u"this", u"that", u"which"})) return false;
  return !objet->EstMotConnu(Mot::Word) && !objet->EstMotConnu(Mot::Text) && !objet->EstMotConnu(Mot::Book) &&
         !objet->EstMotConnu(Mot::Magazine);
}

bool NoeudEN::AttribueCitation(const NoeudEN* fermant) const {
  if (!fermant || ApostropheDePossessif(fermant) || !SuitDePres(this, fermant)) return false;
  const NoeudEN* ouvrant =
      AGauche(fermant, [fermant](const NoeudEN* n) { return GuilOuvrant(n) && SontGuillemetsDeMemeSorte(n, fermant); });
  if (SontGuillemetsDeMemeSorte(AGauche(ouvrant, GuilFermant), ouvrant) || EstSimpleMention(ouvrant, fermant))
    return false;

  const NoeudEN* objet = Fille(this, Relation::dobj, SensRecherche::Droite);
  if (!objet) {
    objet = Fille(this, Relation::ccomp, SensRecherche::Droite);
    if (Entre(this, objet, Virgule) || Est(objet, u"as if")) objet = nullptr;
  }
  if (!objet || objet->EstAvant(fermant)) return true;
  // “Come in,” said Mary: the parser may have taken the inverted subject for an object.
  const NoeudEN* sujet = TrouveSujet();
  if ((!sujet || (sujet->EstAvant(fermant) && Locuteur(objet))) && RattacheCommeIncise(this)) return true;
  return EstVerbeInciseAvecSujet(objet) || Entre(this, objet, GuilOuvrant);
}

// He said that “this is fine”, unless "that" is the quotation's own subject after an earlier quotation.
static bool AnnonceUneCompletive(const NoeudEN* verbe, const NoeudEN* ouvrant) {
  const NoeudEN* that = ADroite(verbe, That);
  if (!that || that->DonneIndice() > ouvrant->DonneIndice() + 2) return false;
  const NoeudEN* fermantAnterieur = AGauche(verbe, GuilFermant);
  return !ouvrant->EstAvant(that) || !fermantAnterieur ||
         !(AGauche(fermantAnterieur, Propriete::VerbeAvecComplementInterne) || Verbe(Suivant(ouvrant)));
}

static bool PrecedeDePres(const NoeudEN* verbe, const NoeudEN* ouvrant) {
  const NoeudEN* autre = Entre(verbe, ouvrant, VerbeConjuguay);
  if (autre && !(Entre(verbe, autre, ParentheseOuvrante) && Entre(autre, ouvrant, ParentheseFermante))) return false;
  return !Entre(verbe, ouvrant, VerbeDeParole) &&
         !(PrepSelonCateg(Suivant(verbe)) && GerondifPasDansGroupeNominal(Suivant(verbe, 2)));
}

// The quotation is a sentence of its own rather than a phrase of the surrounding one.
static bool EstCitationAutonome(const NoeudEN* ouvrant, const NoeudEN* fermant) {
  const NoeudEN* avant = Precedent(ouvrant);
  const bool someOppose = Est(avant, u"some") && AGauche(avant, Mot::SomePron);  // Some say “yes”, some “no”.
  if (ConjonctionCoordination(avant) || (Det(avant) && !someOppose) || Est(avant, u"his") || Prep(avant) ||
      AdvInterro(avant))
    return false;
  const NoeudEN* apres = Suivant(fermant);
  if (!apres || PonctFinale(Precedent(fermant))) return true;
  return (PonctFinale(apres) || PonctFermante(apres)) &&
         (fermant->DonneIndice() - ouvrant->DonneIndice() > 2 || Est(Suivant(ouvrant), Categorie::Interj));
}

bool NoeudEN::IntroduitCitation(const NoeudEN* ouvrant) const {
  if (!ouvrant || AnnonceUneCompletive(this, ouvrant) || !PrecedeDePres(this, ouvrant)) return false;
  const NoeudEN* fermant =
      ADroite(ouvrant, [ouvrant](const NoeudEN* n) { return GuilFermant(n) && SontGuillemetsDeMemeSorte(n, ouvrant); });
  if (!EstCitationAutonome(ouvrant, fermant)) return false;

  const NoeudEN* objetDirect = Fille(this, Relation::dobj, SensRecherche::Droite);
  const NoeudEN* objet = objetDirect ? objetDirect : Fille(this, Relation::ccomp, SensRecherche::Droite);
  if (!objet) return true;
  const NoeudEN* sujet = TrouveSujet();
  if ((!sujet || (sujet->EstAvant(fermant) && Locuteur(objet))) && RattacheCommeIncise(this)) return true;
  // "say a prayer", "tell a story"
  const bool locution = (Est(this, Mot::Say) && Est(objetDirect, Propriete::PrecedeDeSay)) ||
                        (Est(this, Mot::Tell) && Est(objetDirect, Propriete::PrecedeDeTell));
  if (!locution && Entre(objet, this, GuilOuvrant)) return true;
  const NoeudEN* secondObjet = Soeur(objetDirect, Relation::dobj, SensRecherche::Droite);
  if (secondObjet &&
      (!ouvrant->EstAvant(secondObjet) || (Est(this, Mot::Tell) && Est(secondObjet, Propriete::PrecedeDeTell))))
    return false;
  return EstVerbeInciseAvecSujet(objet);
}

}  // namespace parlix
