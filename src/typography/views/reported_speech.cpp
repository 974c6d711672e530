/*
 * Decides whether a word belongs to someone's quoted words, and finds the span of the clause that
 * reports them. The first answer runs from left to right: a node either meets a rule of its own or
 * takes over the answer of the node before it, and two flags on the node keep the result. The
 * second starts from a verb, discards those that cannot report, then looks for a quotation on its
 * right, on its left, and at last in the preceding sentence.
 */
#include "typography/views/reported_speech.h"

#include "analysis/analyser.h"
#include "platform/core/text/correction_control.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "sentence/token_reference.h"
#include "typography/views/producers.h"

namespace parlix {
namespace {

using vues::Plage;

// How far a reporting verb may stand from its quotation.
constexpr int kPorteeIncise = 6;

// These report nothing before that word: "supposed to", "written by".
constexpr std::pair<Mot, Vue> kFauxVerbesIncise[] = {
    {Mot::Suppose, u"to"}, {Mot::Describe, u"in"}, {Mot::Compare, u"to"}, {Mot::Write, u"by"}, {Mot::Agree, u"with"}};

bool EstAuPremierNiveau(const NoeudEN* n) {
  // Marks at any other level are passed over, so a quotation nested inside another does not end
  // the speech around it.
  return n->DonneRefJetonsDebut() && n->DonneRefJetonsDebut()->DonneNiveauIntron() == 1;
}

bool OuvreCitation(const NoeudEN* n) { return GuilOuvrant(n) && EstAuPremierNiveau(n); }
bool FermeCitation(const NoeudEN* n) { return GuilFermant(n) && EstAuPremierNiveau(n); }

bool CommenceDansCitation(const NoeudEN* n) {
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  return cellule && cellule->CommenceDansCitation();
}

bool EstDansLigneDeDialogue(const NoeudEN* n) {
  const NoeudEN* premier = n->DonnePremierNoeudPhrase();
  const AnalyseurEN* analyseur = n->DonneHypothese()->DonneAnalyseur();
  return EstUnDesSignes(premier, u"–—") && DebutLigne(premier) && analyseur && analyseur->DonneCtrlCorr() &&
         analyseur->DonneCtrlCorr()->DialoguesAuTiret();
}

// Someone's words, rather than a title or a term in quotation marks.
bool EstCitationDeParoles(const NoeudEN* ouvrant, const NoeudEN* fermant) {
  // No closing mark came before the sentence ended or another quotation opened, so the words pass
  // for speech that runs on.
  if (!fermant) return true;
  // The quotation fills the sentence. In a title that is not enough: all words must be
  // capitalised, or punctuation must stand before the last node, as in “Stop!”
  if (!AGauche(ouvrant, PasPonct) && (FinPhrase(fermant) || ParentheseFermante(Suivant(fermant)))) {
    return !DansTitre(ouvrant) || ouvrant->DonneHypothese()->TousMotsCommencentParMajuscule() ||
           Ponctuation(Precedent(ouvrant->DonneDernierNoeudPhrase()));
  }
  // Only the nearest candidate verb on each side is tried, and it must also accept this very
  // quotation.
  const NoeudEN *verbeAvant = AGauche(ouvrant, VerbeIncise), *verbeApres = ADroite(fermant, VerbeIncise);
  return (verbeAvant && verbeAvant->IntroduitCitation(ouvrant)) ||
         (verbeApres && verbeApres->AttribueCitation(fermant));
}

bool CalculeDiscoursDirect(const NoeudEN* n) {
  if (EstDansLigneDeDialogue(n)) return true;
  if (OuvreCitation(n) || FermeCitation(n)) return false;
  const NoeudEN* precedent = Precedent(n);
  // The word after the opening mark settles the matter, and the words that follow inherit its
  // answer one by one.
  if (OuvreCitation(precedent)) {
    const NoeudEN* suivant = ADroite(n, UnDe(OuvreCitation, FermeCitation));
    return EstCitationDeParoles(precedent, FermeCitation(suivant) ? suivant : nullptr);
  }
  // With no node to the left, only the state of the sentence can tell that a quotation opened
  // earlier.
  if (!precedent) return CommenceDansCitation(n);
  // The comma in “Yes,” she said is left out of the speech. After a closing mark the inheritance
  // stops by itself, since that mark has answered false.
  return !(Virgule(n) && FermeCitation(Suivant(n))) && EstDansDiscoursDirect(precedent);
}

bool PeutOuvrirIncise(const NoeudEN* verbe) {
  if (!VerbeIncise(verbe)) return Est(verbe, Mot::Go) && Est(Suivant(verbe), u"on");
  // A past participle inside a noun group cannot report, but a form tagged VBD is a past tense and
  // stays a candidate.
  if (GerondifDansGroupeNominal(verbe) || (ParticipePassayDansGroupeNominal(verbe) && !Est(verbe, Tag::VBD)) ||
      (Gerondif(verbe) && Det(Precedent(verbe)))) {
    return false;
  }
  if (Est(verbe, Mot::Quote) && (!verbe->TrouveSujet() || Distance(verbe, verbe->TrouveSujet()) > 1)) return false;
  for (const auto& [mot, suivant] : kFauxVerbesIncise) {
    if (Est(verbe, mot) && Est(Suivant(verbe), suivant)) return false;
  }
  return true;
}

const NoeudEN* ApresVirguleEventuelle(const NoeudEN* n) { return Virgule(n) ? Suivant(n) : n; }
const NoeudEN* AvantVirguleEventuelle(const NoeudEN* n) { return Virgule(n) ? Precedent(n) : n; }

// Falls back from the parser's subject to the passive one, to that of the governing verb, then to
// the word before a finite verb, stepping over one adverb: "John" in "John quietly said". A
// subject after the verb, as in "said John", gives null.
const NoeudEN* DonneSujetIncise(const NoeudEN* verbe) {
  const NoeudEN* sujet = verbe->TrouveSujet();
  if (!sujet) sujet = Fille(verbe, Relation::nsubjpass);
  if (!sujet && Est(verbe, Relation::xcomp)) sujet = Fille(Mere(verbe), Relation::nsubj);
  if (!sujet && Est(verbe, {Tag::VBP, Tag::VBZ, Tag::VBD})) {
    const NoeudEN* avant = Precedent(verbe, Adv(Precedent(verbe)) ? 2 : 1);
    if (Nom(avant) || PronomSujet(avant)) sujet = avant;
  }
  // The parser may have found it in an earlier quotation, or before a colon.
  if (const NoeudEN* limite = Entre(verbe, sujet, UnDe(GuilFermant, u":")))
    sujet = Entre(verbe, limite, NomOuPronomPersoSujet);
  return Precede(sujet, verbe) ? sujet : nullptr;
}

// Of a clause that comes before its quotation.
const NoeudEN* DonneDebutIncise(const NoeudEN* verbe) {
  const NoeudEN* sujet = DonneSujetIncise(verbe);
  if (!sujet) return Adv(Precedent(verbe)) || PrepSelonCateg(Precedent(verbe)) ? Precedent(verbe) : verbe;

  const NoeudEN* debutSujet = sujet->DonnePremierDescendant();
  const NoeudEN* autreVerbe = AGauche(sujet, VerbeConjuguay);
  const NoeudEN* guillemet = AGauche(verbe, GuilFermant);
  if (!guillemet) guillemet = AGauche(verbe, GuilOuvrant);
  // The clause starts after the mark if the subject reaches back over it, or if no other verb left
  // of the subject follows the mark.
  if (guillemet && (Precede(debutSujet, guillemet) || !Precede(guillemet, autreVerbe))) {
    return ApresVirguleEventuelle(Suivant(guillemet));
  }

  const NoeudEN* subordonnant = AGauche(verbe, ConjSubOuPronomRel);
  if (!subordonnant) {
    if (!autreVerbe) return verbe->DonnePremierNoeudPhrase();
    const NoeudEN* coordonnant = AGauche(verbe, ConjonctionCoordination);
    // In "He sat and she said", "sat" comes before "and", so the clause starts at "and".
    return Precede(autreVerbe, coordonnant) ? coordonnant : debutSujet;
  }
  // In "When he left, she said", "left" follows "When": it belongs to the subordinate clause, and
  // the reporting clause starts at "she".
  if (autreVerbe && !Precede(autreVerbe, subordonnant)) return debutSujet;
  if (PrepSelonCateg(Precedent(subordonnant))) return Precedent(subordonnant);  // "to which she replied"
  return !Precede(debutSujet, subordonnant) || (Gerondif(verbe) && Precedent(verbe) == subordonnant) ? subordonnant
                                                                                                     : debutSujet;
}

// Of a clause that comes after its quotation.
const NoeudEN* DonneFinIncise(const NoeudEN* verbe) {
  const NoeudEN* autreVerbe = ADroite(verbe, VerbeConjuguay);
  // The first stop met ends the clause. In "she said and left", "and" comes before the verb
  // "left", so the end is "said"; in "she said, smiling", the comma is a stop because a gerund
  // follows within two words.
  const NoeudEN* limite = ADroite(verbe, [autreVerbe](const NoeudEN* n) {
    if (ConjonctionSubordination(n) || DoubleTDU(n) || EstUnDesSignes(n, u"—:")) return true;
    if (GuilOuvrant(n)) return !Precede(autreVerbe, n);
    if (Virgule(n) && ADroite(n, Gerondif, 2)) return true;
    return (ConjonctionCoordination(n) || Virgule(n)) && Precede(n, autreVerbe);
  });
  return limite ? AvantVirguleEventuelle(Precedent(limite))
                : vues::AjusteExtremitesBorne({verbe, verbe->DonneDernierNoeudPhrase()}).fin;
}

// “Stop!” John said. The quotation closed with the sentence before.
bool EstInciseApresCitation(const NoeudEN* verbe) {
  const CellulePhrase* cellule = verbe->DonneHypothese()->DonneCellulePhrase();
  if (!cellule || cellule->DebuteLigne() || !Contient(u"\"'»”’›", cellule->DonneSeparateur())) return false;
  const NoeudEN* premier = verbe->DonnePremierNoeudPhrase();
  if (verbe->DonneIndice() > kPorteeIncise || !(NomPropre(premier) || EstExactement(premier, u"I"))) return false;

  if (const NoeudEN* autre = AGauche(verbe, VerbeConjuguay)) {
    // An earlier verb is accepted only as part of the same verb group, as in "John had said".
    if ((!autre->EstVerbeCatenatif() && !ModalOuAuxiliaire(autre)) || Entre(autre, verbe, Ponctuation)) return false;
  }
  const NoeudEN* objet = Fille(verbe, Relation::dobj, SensRecherche::Droite);
  if (!objet) objet = Fille(verbe, Relation::ccomp, SensRecherche::Droite);
  return !AGauche(verbe, VerbeDeParole) && !Autour(verbe, u":", kPorteeIncise) &&
         (!objet || verbe->EstVerbeInciseAvecSujet(objet));
}

Plage DonneIncise(const NoeudEN* verbe) {
  if (!PeutOuvrirIncise(verbe)) return {};
  // A quotation to the right is tried first. In "She said, “Stop.”" the comma before the mark is
  // dropped, which leaves "She said".
  const NoeudEN* ouvrant = ADroite(verbe, GuilOuvrant, kPorteeIncise);
  if (ouvrant && verbe->IntroduitCitation(ouvrant))
    return {DonneDebutIncise(verbe), AvantVirguleEventuelle(Precedent(ouvrant))};
  const NoeudEN* fermant = AGauche(verbe, GuilFermant, kPorteeIncise);
  if (fermant && verbe->AttribueCitation(fermant))
    return {ApresVirguleEventuelle(Suivant(fermant)), DonneFinIncise(verbe)};
  return EstInciseApresCitation(verbe) ? Plage{verbe->DonnePremierNoeudPhrase(), DonneFinIncise(verbe)} : Plage{};
}

}  // namespace

bool EstDansDiscoursDirect(const NoeudEN* noeud) {
  if (!noeud) return false;
  if (!noeud->ADrapeau(DrapeauNoeud::DiscoursDirectConnu)) {
    // Set before the computation, so that a "no" is remembered too and a query on the same node
    // meanwhile gets false instead of recursing. Changes made to the sentence afterwards are not
    // seen.
    noeud->MetsDrapeau(DrapeauNoeud::DiscoursDirectConnu);
    if (CalculeDiscoursDirect(noeud)) noeud->MetsDrapeau(DrapeauNoeud::DiscoursDirect);
  }
  return noeud->ADrapeau(DrapeauNoeud::DiscoursDirect);
}

bool TrouveIncise(const NoeudEN* verbe, const NoeudEN*& debut, const NoeudEN*& fin) {
  const Plage incise = DonneIncise(verbe);
  debut = incise ? incise.debut : nullptr;
  fin = incise ? incise.fin : nullptr;
  return static_cast<bool>(incise);
}

}  // namespace parlix
