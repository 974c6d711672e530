#include "rules/library/grammar/pronoun_context.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "rules/library/shared/word_category.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {

namespace {

// The text at the node's start is "to-infinitive": the "to" belongs to that word.
bool DansToInfinitive(const NoeudEN* n) {
  return n &&
         n->DonneHypothese()->DonneTexte().ContientALaPos(u"to-infinitive", n->DonneDebut(), Malgray::CasseEtVariante);
}

bool EstAdjectival(const NoeudEN* n) { return TagAdjectif(n) || Est(n, Flexion::ParticipePasse); }

// A human noun that can be the antecedent of "who".
bool NomHumain(const NoeudEN* n) {
  return NomPasPronomIndefini(n) && Est(n, Propriete::Humain) && !Est(n, Propriete::Lieu) &&
         !Est(n, Propriete::LangueNaturelle) && (!Est(n, Propriete::Collectif) || Est(n, Mot::Family)) &&
         !Est(n, Mot::Body);
}

// The object pronouns that could refer back to the noun, within ten words: then "which" or "that" is no relative.
bool PronomDeRappelApres(const NoeudEN* n, const NoeudEN* antecedent) {
  auto cherche = [n](Vue mot) { return ADroite(n, mot, 10) != nullptr; };
  if (NomPlur(antecedent)) return cherche(u"them");
  const ChaineN prenom = antecedent->DonneTextePropriete(Propriete::Prenom);
  if (!prenom.empty()) {
    if (prenom == u"M") return cherche(u"him");
    if (prenom == u"F") return cherche(u"her");
    return cherche(u"him") || cherche(u"her");
  }
  if (NomPropre(antecedent) || Est(antecedent, Propriete::Humain)) return cherche(u"him") || cherche(u"her");
  return cherche(u"it");
}

}  // namespace

bool DansContexteFavorableAWho(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* v = ADroite(n, VerbeConjuguay, 5);
  if (v && v == Suivant(n) && Ambigu(v, Categorie::Noun, Categorie::Verb) && VerbeConjuguay(Suivant(v))) v = Suivant(v);
  if (v && v != Suivant(n) && AGauche(n, VerbeConjuguay, 6) && ModalOuAuxiliaire(v) && !ADroite(v, Verbe, 3) &&
      !(VerbeDo(v) && Autour(v, u"like", 3)))
    return false;
  const NoeudEN* avant = Precedent(n);
  if (Nom(avant) && PronomDeRappelApres(n, avant)) return false;
  const NoeudEN* antecedent = nullptr;
  for (const NoeudEN* x = avant; x; x = x->Precedent()) {
    if (NomHumain(x) || PrenomOuNomDeFamilleOuPersonnage(x)) {
      antecedent = x;
      continue;
    }
    if (NomPasPronomIndefini(x) && !Est(x, ClasseCasse::Initiale)) {
      if (!Humain(Suivant(x)) && !NomPropre(Suivant(x))) return false;
      break;
    }
    if ((Prep(x) && !Est(x, {u"from", u"of", u"by"})) || VerbeConjuguay(x) || GerondifPasDansGroupeNominal(x)) break;
  }
  if (!antecedent) return false;
  if (!v) return true;
  // "which (often) came": the verb right after, or after an adverb, must agree with the antecedent.
  if (v != Suivant(n) && !(Adv(Suivant(n)) && v == Suivant(n, 2))) return true;
  if (Est(antecedent, Flexion::Base) && ((Est(v, Flexion::Base) && !Modal(v)) || Est(v, Flexion::BeAre))) return false;
  return !(Est(antecedent, Flexion::Pluriel) && (Est(v, Flexion::TroisiemeSing) || Est(v, Flexion::BeWas)));
}

bool NePeutPasSuivreTo(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return false;
  if (n->EstPronomPersonnelOuPossessif() || DeterminantPossessif(n)) return false;
  const bool suiviDeNom = suivant->EstNom();
  if (Est(n, Categorie::Adj) && suiviDeNom && !n->PeutEtreCateg(Categorie::Deter)) return false;
  if (suiviDeNom && Verbe(n) && Ambigu(n, Categorie::Verb, Categorie::Adj)) return false;
  if (VerbeBase(n) && (!Ambigu(n, Categorie::Verb, Categorie::Adj) || EstForme(n, Mot::Go, Flexion::Base) ||
                       EstForme(n, Mot::GoNoun, Flexion::Base) || Est(n, Mot::GoAdj)))
    return false;
  if (Modal(n) && Est(Precedent(n, 2), Mot::Not)) return false;
  if (n->EstDeterminantLexical() && Est(suivant, Mot::Of)) return false;
  if (Adv(n) && !Est(n, u"much")) {
    if (VerbeBase(suivant)) return false;
    const NoeudEN* intensif = Precedent(n, 2);
    if (Adv(intensif) && !Est(intensif, {u"far", u"way"}) && !AdvFrequence(intensif) &&
        !ParticuleAdverbiale(intensif) && !PrepSelonCateg(suivant))
      return false;
  }
  return !DansToInfinitive(Precedent(n));
}

bool NePeutPasSuivreToo(const NoeudEN* n) {
  if (!n || Adv(n) || n->EstPonctuation() || n->EstConjCoord() || (n->EstDeterminantLexical() && !AOuThe(n)) ||
      Prep(n) || Adj(n) || Ambigu(n, Categorie::Verb, Categorie::Adj))
    return false;
  const NoeudEN* suivant = Suivant(n);
  if (NomOuVerbeAmbiguNom(n) && (Adj(suivant) || ParticipeOuGerondif(suivant)) && !Est(suivant, Mot::Other))
    return false;
  if (Est(suivant, &NoeudEN::EstTraitDUnion) && Suivant(suivant) && (Adj(Suivant(suivant)) || Adv(Suivant(suivant))))
    return false;
  return !Est(n, Flexion::ParticipePasse) && !Est(n, u"that");
}

bool NotOnlyButAlsoIncompatibles(const NoeudEN* n) {
  if (!Est(n, Mot::But) || !Est(Suivant(n), Mot::Also)) return false;
  const NoeudEN* notOnly = AGauche(n, Mot::NotOnly);
  if (!notOnly) return false;
  const NoeudEN* also = Suivant(n);
  const NoeudEN* x = Suivant(notOnly);
  const NoeudEN* y = Suivant(also);
  if (!x || x == n) return false;
  if ((Est(x, {Mot::Have, Mot::Be, Mot::Do}) || Est(x, Propriete::ModalNeg) || Est(x, Propriete::Modal)) &&
      DansSN(Suivant(x)) && DansSN(y) &&
      Ascendant(y, [also](const NoeudEN* a) { return Verbe(a) && also->EstAvant(a); }))
    return false;
  if (DansSV(x) || Est(x, Categorie::Verb)) {
    if ((Est(x, Flexion::ParticipePasse) || Est(x, Flexion::ParticipePresent)) && y && y->DansSAdj()) return false;
    return !(DansSV(y) || Est(y, Categorie::Verb)) || (To(x) != To(y));
  }
  if (Adv(x)) {
    if (EstAdjectival(y) || (Adv(y) && EstAdjectival(Suivant(y)))) return false;
    return !Adv(y);
  }
  if (DansSN(x)) return PasDansSN(y);
  if (x->DansSAdj()) {
    if (Est(ADroite(also, Verbe), Flexion::ParticipePasse)) return false;
    return !(y && y->DansSAdj());
  }
  if (x->DansSP()) return !(y && y->DansSP()) && !DansSyntagmeAdverbial(y);
  return false;
}

bool OthersARemplacerParOther(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return false;
  if (PrepSelonCateg(Precedent(n)) && !Nom(suivant) && (!suivant->PeutEtreCateg(Categorie::Noun) || Est(suivant, u"a")))
    return false;
  if (!PasVerbePasPonctuationPasConjonctionCoordination(suivant) || PrepSelonCateg(suivant)) return false;
  if (Adv(suivant) && Suivant(suivant) && !Est(Suivant(suivant), Categorie::Adj)) return false;
  return !Est(suivant, Categorie::PronIndef) && !PronomPersonnelSujet(suivant);
}

bool PronomPossessifOuPersonnelDevantNom(const NoeudEN* n) {
  if (!Est(n, Tag::PRP)) return false;
  const NoeudEN* suivant = Suivant(n);
  const bool teteNom = Est(Mere(n), Categorie::Noun) && !n->ChercheSoeurAvecRelation(Relation::cop);
  if (!teteNom && !VerbeAmbiguNom(suivant) && !ADroite(n, Nom, 2)) return false;
  if (Est(suivant, u"and") || Prep(suivant) || AOuThe(suivant) || VerbeNonAmbiguNom(suivant) ||
      Est(suivant, {Tag::WDT, Tag::WP, Tag::WPS}))
    return false;
  if (n->PeutEtreCateg(Categorie::Noun) && Det(Precedent(n)) && !Est(Precedent(n), u"all")) return false;
  if (Est(n, ClasseCasse::Majuscules)) return false;
  if (Adj(Precedent(n))) return false;
  return !CardinalEnChiffresOuEnLettres(Precedent(n));
}

bool PronomPossessifOuPersonnelDevantNomNonAmbiguVerbe(const NoeudEN* n) {
  return Est(n, Tag::PRP) && (Est(Mere(n), Categorie::Noun) || ADroite(n, Nom, 2));
}

bool PronomPossessifOuPersonnelDevantNomPasDansContexteDeMine(const NoeudEN* n) {
  if (!PronomPossessifOuPersonnelDevantNom(n)) return false;
  if (Est(Precedent(n), u"of") || n->DansCollocationDe(Mot::MineNoun)) return false;
  const NoeudEN* premier = n->DonnePremierNoeudPhrase();
  for (const NoeudEN* x = premier; x; x = x->Suivant()) {
    if (Est(x, Mot::MineNoun) || x->DansChampLexicalDe(Mot::MineNoun) || x->DansChampLexicalDe(Mot::Weapon) ||
        x->DansChampLexicalDe(Mot::Mineral))
      return false;
  }
  return !Est(Suivant(n), ClasseCasse::Initiale);
}

bool PronomSujetDUnVerbeDontWhoEstLeComplement(const NoeudEN* n) {
  if (!PronomSujet(n)) return false;
  if (const NoeudEN* tete = Mere(n)) {
    if (VerbeBe(tete)) return false;
    if (Soeur(n, VerbeBe) && !Est(tete, Tag::VBG) && !Est(tete, Categorie::Adj)) return false;
    if (EstVerbeAvecComplementInterneSuiviDeVerbeConjuguay(tete)) return false;
  }
  const NoeudEN* suivant = Suivant(n);
  if (Est(suivant, Propriete::VerbeAvecComplementInterne)) return !Est(Suivant(suivant), &NoeudEN::EstVerbe);
  return true;
}

bool ToFinDePhrasePasPrecedayDePronomRelatifOuPrecedayDeAdjPasAmbiguNom(const NoeudEN* n) {
  if (!Est(n, Mot::To)) return false;
  const NoeudEN* suivant = Suivant(n);
  if (suivant && (!suivant->EstPonctuation() || DansToInfinitive(n))) return false;
  const NoeudEN* avant = Precedent(n);
  if (TagAdjectif(avant) && !Ambigu(avant, Categorie::Adj, Categorie::Noun)) return true;
  int reste = 10;
  for (const NoeudEN* x = avant; x && reste-- > 0; x = x->Precedent()) {
    if (Est(x, {Tag::WDT, Tag::WP, Tag::WPS})) return false;
    if (x->EstPonctuation()) break;
  }
  return true;
}

bool ToFinDePhrasePrecedayDeAdjAmbiguNom(const NoeudEN* n) {
  if (!Est(n, Mot::To)) return false;
  const NoeudEN* suivant = Suivant(n);
  if (suivant && !suivant->EstPonctuation()) return false;
  const NoeudEN* avant = Precedent(n);
  return TagAdjectif(avant) && Ambigu(avant, Categorie::Adj, Categorie::Noun);
}

bool WhoDirectObject(const NoeudEN* n) {
  if (!Est(n, u"who") || !(Est(n, Relation::dobj) || Est(n, Relation::dep))) return false;
  const NoeudEN* v = ADroite(n, Verbe, 5);
  const NoeudEN* tete = Mere(n);
  const auto complementInterne = [](const NoeudEN* x) {
    return Est(x, Propriete::VerbeAvecComplementInterne) && Est(Suivant(x), &NoeudEN::EstVerbe);
  };
  if (complementInterne(v) || complementInterne(tete)) return false;
  if (VerbeBe(tete)) return false;
  const NoeudEN* xcomp = tete ? tete->ChercheFilleAvecRelation(Relation::xcomp) : nullptr;
  return !xcomp || !xcomp->EstComplexeIntransitifAvec(GenreComplement::Adjectif);
}

void EnregistreContextesDesPronoms(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, DansContexteFavorableAWho, NePeutPasSuivreTo, NePeutPasSuivreToo, NotOnlyButAlsoIncompatibles,
             OthersARemplacerParOther, PronomPossessifOuPersonnelDevantNom,
             PronomPossessifOuPersonnelDevantNomNonAmbiguVerbe,
             PronomPossessifOuPersonnelDevantNomPasDansContexteDeMine, PronomSujetDUnVerbeDontWhoEstLeComplement,
             ToFinDePhrasePasPrecedayDePronomRelatifOuPrecedayDeAdjPasAmbiguNom, ToFinDePhrasePrecedayDeAdjAmbiguNom,
             WhoDirectObject);
}

}  // namespace parlix
