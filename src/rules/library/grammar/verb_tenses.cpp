#include "rules/library/grammar/verb_tenses.h"

#include <algorithm>

#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/break_conditions.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"

namespace parlix {

namespace {

bool AuxFuturSansShall(const NoeudEN* n) { return Est(n, Mot::Will) || Est(n, u"won't") || FinitPar(n, u"'ll"); }

bool AuxFuturOuShall(const NoeudEN* n) { return AuxFuturSansShall(n) || Est(n, u"shall") || Est(n, u"shan't"); }

// The first subordinating word among the sisters on the left of the auxiliary, in sentence order.
const NoeudEN* ConjonctionDeLaClause(const NoeudEN* aux) {
  const NoeudEN* mere = Mere(aux);
  if (!mere) return nullptr;
  for (const NoeudEN* soeur : mere->DonneFilles()) {
    if (soeur != aux && soeur->EstAvant(aux) && ConjonctionSubordination(soeur)) return soeur;
  }
  return nullptr;
}

}  // namespace

bool AuxFutur(const NoeudEN* n) { return AuxFuturSansShall(n); }

bool AuxFuturOuShallPasDansClauseIfWhenUnless(const NoeudEN* n) {
  return AuxFuturOuShall(n) && !Soeur(n, UnDe(u"if", u"when", u"unless"));
}

bool DansPropositionConditionnelle(const NoeudEN* n) {
  const NoeudEN* si = AGauche(n, u"if");
  if (!si) return false;
  const auto coupe = [](const NoeudEN* x) {
    return Est(x, Mot::ThatConj) || PronomRelatif(x) || (VerbeAvecComplementInterne(x) && !VerbeBe(x)) ||
           Est(x, u"then");
  };
  if (Entre(n, si, coupe)) return false;
  return !VerbeAsk(Precedent(si)) && !VerbeDecide(Precedent(si));
}

bool DansSNOuConjCoordOuGerondif(const NoeudEN* n) { return DansSN(n) || Est(n, Categorie::ConjCoord) || Gerondif(n); }

bool ModalImplicantSubjonctifPassay(const NoeudEN* n) {
  return n &&
         Parmi(n->DonneMot(), {u"would", u"wouldn't", u"'d", u"should", u"shouldn't", u"could", u"couldn't", u"might"});
}

static bool MotMandatif(const NoeudEN* n) { return Verbe(n) || Adj(n) || Nom(n); }

bool MotPouvantEtreSuiviDeClauseMandative(const NoeudEN* n) {
  return MotMandatif(n) && Est(n, Propriete::Mandatif) && Est(n, Propriete::NonMandatif);
}

bool SansAdverbialClauseModifier(const NoeudEN* n) {
  if (!n || n->ChercheDescendantAvecRelation(Relation::advcl)) return false;
  const NoeudEN* modifieur = n->ChercheDescendantAvecRelation(Relation::advmod);
  return !Est(modifieur ? modifieur->DonnePremierDescendant() : nullptr, Tag::WRB);
}

bool TrouveFuturOuShallDansPropositionPrincipale(const NoeudEN* n) {
  for (const NoeudEN* a = Mere(n); a; a = a->DonneMere()) {
    if (AuxFuturOuShallPasDansClauseIfWhenUnless(a) || Soeur(a, AuxFuturOuShallPasDansClauseIfWhenUnless)) return true;
  }
  // "Even if the bus will be late, we will go.": the parser may hang the main clause, after its comma, under the
  // predicate of the conditional one.
  const NoeudEN* tete = Mere(n);
  const NoeudEN* principale =
      tete ? Descendant(tete,
                        [n, tete](const NoeudEN* d) {
                          return Mere(d) == tete && Est(d, Relation::parataxis) && Entre(n, d, &NoeudEN::EstVirgule);
                        })
           : nullptr;
  return principale && Descendant(principale, [principale](const NoeudEN* d) {
           return Mere(d) == principale && AuxFuturOuShallPasDansClauseIfWhenUnless(d);
         });
}

bool VerbeDEtatNonAmbiguGerondif(const NoeudEN* n) { return Est(n, Propriete::VerbeDEtatNonAmbigu) && Gerondif(n); }

bool VerbeFuturOuShallDansClause(const NoeudEN* n) {
  if (!AuxFuturOuShall(n)) return false;
  const NoeudEN* c = ConjonctionDeLaClause(n);
  if (!c) c = Soeur(n, Tous(u"before", [n](const NoeudEN* x) { return x->EstAvant(n); }), SensRecherche::Gauche);
  if (!c) return false;
  if (Est(c, u"after")) return true;
  if (Est(c, u"before")) return !Entre(c, n, UnDe(&NoeudEN::EstVirgule, ConjonctionCoordination));
  if (Est(c, u"as")) return Est(Precedent(c), u"long") || Est(Precedent(c), u"soon");
  return Parmi(c->DonneMot(), {u"once", u"until", u"whenever", u"as soon as", u"as long as"});
}

bool VerbeFuturOuShallDansClauseAvecWhenOuIf(const NoeudEN* n) {
  if (!AuxFuturOuShall(n)) return false;
  const NoeudEN* c = ConjonctionDeLaClause(n);
  return Est(c, {u"if", u"when", u"unless"}) && TrouveFuturOuShallDansPropositionPrincipale(n);
}

bool VerbeFuturOuShallDansClauseAvecWhile(const NoeudEN* n) {
  if (!AuxFuturOuShall(n)) return false;
  const NoeudEN* c = ConjonctionDeLaClause(n);
  return Est(c, u"while") && !Entre(c, n, &NoeudEN::EstVirgule);
}

namespace {

// "yesterday", "last week", "in 2010", "two days ago": a finished time.
bool EstMarqueurTempsPasse(const NoeudEN* x, int indiceVerbe) {
  if (Est(x, {u"yesterday", u"ago", u"formerly"})) return true;
  const NoeudEN* suivant = Suivant(x);
  if (Est(x, u"last")) {
    return suivant &&
           // "last summer" as well as "last week" and "last Monday".
           (Est(suivant, Propriete::LongueurTemporelle) || Est(suivant, Propriete::JourModerne) ||
            Est(suivant, Propriete::Saison) || Est(suivant, u"time")) &&
           !suivant->EstNomPluriel() && !suivant->EstCardinal() && !AGauche(x, Prep, 3);
  }
  if (Est(x, {u"before", u"after"}) && suivant && !Est(suivant, Categorie::ConjCoord)) {
    // Within three nodes after the next one, and short of the verb when the word stands before it.
    int portee = 3;
    if (x->DonneIndice() < indiceVerbe) portee = std::min(3, indiceVerbe - x->DonneIndice() - 1);
    if (portee > 0 && ADroite(suivant, VerbePastTense, portee)) return true;
  }
  if (Est(x, u"in") && AnneeEnChiffresEntre1001Et2100(suivant)) {
    const NoeudEN* avant = Precedent(x);
    const int ecart = avant ? avant->DonneIndice() - indiceVerbe : 0;
    return !(avant && ecart != 1 && ecart != 2 && VerbePartPassay(avant));
  }
  if (Est(x, u"before") && Est(suivant, u"that")) return true;
  if (Est(x, u"at") && ADroite(x, Categorie::Hour, 2)) return true;
  if (Est(x, u"on") && Est(suivant, Propriete::JourModerne) && Est(suivant, Tag::NNP)) return true;
  return Est(x, u"day") && Est(Precedent(x), u"other");
}

// "recently", "since", "so far", "in my life": a period that reaches the present.
bool EstMarqueurPresentPerfect(const NoeudEN* x, int indiceVerbe) {
  if (!x) return false;
  if (Parmi(x->DonneMot(), {u"recently", u"lately", u"just", u"already", u"ever", u"yet", u"now", u"times"}))
    return true;
  const NoeudEN* suivant = Suivant(x);
  if (Est(x, Propriete::AdvFrequence) || Est(x, u"since") || Est(x, Mot::BeforeAdv) ||
      (Est(x, u"this") && Est(suivant, Propriete::LongueurTemporelle)))
    return true;
  if (Est(x, u"life") && DeterminantPossessif(Precedent(x)) && Est(Precedent(x, 2), u"in")) return true;
  if ((Est(x, u"far") && Est(Precedent(x), u"so")) || (Est(x, u"long") && Est(Precedent(x), u"how"))) return true;
  if (Est(x, u"over") && ADroite(x, u"last", 2)) return true;
  if (Est(x, Tag::VBN) && Precedent(x) && Precedent(x)->DonneIndice() != indiceVerbe && VerbeHave(Precedent(x)))
    return true;
  if (Est(x, u"for") && ADroite(x, UnDe(Propriete::LongueurTemporelle, u"time"), 4)) return true;
  return Est(x, Mot::Will);
}

}  // namespace

bool VerbeHaveDansPhraseDemandantPastTense(const NoeudEN* h) {
  if (!Mere(h)) return false;
  if (Est(h, u"have")) {
    if (Precedent(h) && (AGauche(h, Modal, 2) || Est(Precedent(h), {u"to", u"not", u"never"}))) return false;
  } else if (!Est(h, {u"'ve", u"haven't", u"hasn't", u"has"})) {
    return false;
  }
  if (Soeur(h, u"if")) {
    const NoeudEN* would = Soeur(Mere(h), u"would");
    return would && !Est(Suivant(would), u"have");
  }
  const int indice = h->DonneIndice();
  // A time phrase is read whole, its head and its own dependents: the parser hangs "last" of "last summer" on
  // "summer", and "two" and "days" of "two days ago" under "ago". Only an adverbial is a time phrase: not a subject,
  // an object or a clause ("evidence has grown that rivers flowed long ago"), nor a possessive ("yesterday's paper").
  // A period that reaches the present is looked for wider, in any phrase or clause on the verb: "the storm has
  // persisted ever since astronomers saw it in 1665".
  const auto phrase = [](auto marqueur, bool adverbialSeul) {
    return [marqueur, adverbialSeul](const NoeudEN* x) {
      if (marqueur(x)) return true;
      if (adverbialSeul &&
          !Est(x, {Relation::tmod, Relation::npadvmod, Relation::advmod, Relation::prep, Relation::dep}))
        return false;
      for (const NoeudEN* d : x->DonneFilles()) {
        if (!Est(d, Relation::poss) && marqueur(d)) return true;
      }
      return false;
    };
  };
  const auto presentPerfect =
      phrase([indice](const NoeudEN* x) { return EstMarqueurPresentPerfect(x, indice); }, false);
  if (Soeur(h, presentPerfect) || Descendant(h, presentPerfect)) return false;
  const auto passe = phrase([indice](const NoeudEN* x) { return EstMarqueurTempsPasse(x, indice); }, true);
  return Soeur(h, passe) || Descendant(h, passe);
}

bool VerbePastTenseDansPhraseDemandantPresentPerfect(const NoeudEN* n) {
  return Est(n, Tag::VBD) && !AGauche(n, VerbeHave, 3);
}

bool MetsVerbeAuPresentPerfectAvecAlways(CorrectionCandidate& c) {
  const NoeudEN* sujet = Precedent(c.premier);
  const NoeudEN* verbe = c.DonneDeuxiemeNoeud();
  if (!sujet || !verbe) return false;
  const bool has = Est(sujet, {u"he", u"she", u"it", u"who", u"that"}) || sujet->EstNomSingulier();
  const ChaineN participe = verbe->DonneVerbePartPassay();
  if (participe.empty()) return false;
  return c.Remplace(Joins({has ? u"has" : u"have", u" always ", participe}));
}

bool PasseVerbeDuFuturAuPresent(CorrectionCandidate& c) {
  const NoeudEN* aux = c.premier;
  if (!aux || !c.dernier) return false;
  const bool negatif = FinitParNt(aux);
  const bool suiviDeNot = Est(Suivant(aux), Mot::Not);
  // The verb is inside the span: the words before it are the insert ("never", "not", "really").
  const NoeudEN* verbe =
      aux->ChercheNoeudJusquA(c.dernier, [aux](const NoeudEN* x) { return x != aux && Est(x, Categorie::Verb); });
  if (!verbe || verbe == aux) return false;
  ChaineN insert;
  for (const NoeudEN* x = Suivant(aux); x != verbe; x = x->Suivant()) {
    if (suiviDeNot && x == Suivant(aux)) continue;  // "will not" becomes "do not", "does not"
    insert += u" ";
    insert += x->DonneMot();
  }
  const NoeudEN* sujet = aux->TrouveSujet();
  if (!sujet) sujet = Precedent(aux);
  const bool je = Est(sujet, Mot::I);
  const bool troisiemeSing = !sujet || !(je || Est(sujet, {u"you", u"we", u"they"}) || sujet->EstNomPluriel());
  const ChaineN base = verbe->DonneVerbeEnBase();
  if (base.empty()) return false;
  if (Egal(base, u"be", Malgray::Casse)) {
    Vue forme = troisiemeSing ? (negatif ? u"isn't" : u"is")
                : je          ? (negatif ? u"am not" : u"am")
                              : (negatif ? u"aren't" : u"are");
    if (suiviDeNot) forme = troisiemeSing ? u"is not" : je ? u"am not" : u"are not";
    return c.Remplace(Joins({forme, insert}));
  }
  const Tag personne = troisiemeSing ? Tag::VBZ : Tag::VBP;
  if (negatif || suiviDeNot) {
    ChaineN aide = DonneFormeDeDoSelonTag(personne, negatif);
    if (suiviDeNot) aide += u" not";
    return c.Remplace(Joins({aide, insert, u" ", base}));
  }
  const ChaineN forme = troisiemeSing ? verbe->DonneVerbe3eSingPresent() : base;
  if (forme.empty()) return false;
  return c.Remplace(Joins({SansBlancs(insert), insert.empty() ? u"" : u" ", forme}));
}

bool RemplaceParWereOuHadBeen(CorrectionCandidate& c) {
  const NoeudEN* verbe = c.premier;
  if (!Est(verbe, {u"was", u"wasn't"})) return false;
  const NoeudEN* modal = ADroite(verbe, ModalImplicantSubjonctifPassay);
  if (!modal || Entre(verbe, modal, Mot::ThatConj)) {
    const NoeudEN* si = AGauche(verbe, u"if");
    if (!si) return false;
    modal = AGauche(si, ModalImplicantSubjonctifPassay);
    if (!modal || AGauche(modal, u"if")) return false;
  }
  c.poids = 5.0;
  const NoeudEN* have = ADroite(modal, u"have", 2);
  const bool passeIrreel = have && ParticipePassay(Suivant(have)) && !Entre(verbe, modal, u"today");
  const bool was = Egal(verbe->DonneMot(), u"was", Malgray::Casse);
  const bool suiviDeNot = Est(Suivant(verbe), u"not");
  if (passeIrreel) {
    c.poids = 9.0;
    return c.Remplace(was && !suiviDeNot ? u"had been" : u"had not been");
  }
  return c.Remplace(!was ? u"weren't" : suiviDeNot ? u"were not" : u"were");
}

namespace {

// The word that calls for the subjunctive, as the messages show it.
ChaineN MotMandatifAffiche(const CorrectionCandidate& c) {
  const NoeudEN* mot = c.DonneNoeud();
  if (!mot) return {};
  if (Verbe(mot)) return mot->DonneVerbeEnBase();
  if (Nom(mot)) return mot->DonneFormeCanonique();
  return mot->DonneMot();
}

}  // namespace

Message MsgAlerteConstructionSubjonctif(const CorrectionCandidate& c) {
  const ChaineN base = c.premier ? DonneVerbeEnBaseAvecNegation(c.premier) : ChaineN();
  return {Formate(u"The word \vG%s\vg can be followed by \vG%s\vg (indicative mood) or \vG%s\vg (subjunctive mood). If "
                  u"the subordinate clause denotes a hypothetical action, it is recommended to use the subjunctive "
                  u"mood (\vG%s\vg).",
                  MotMandatifAffiche(c), MotDe(c.premier), base, base),
          Niveau::Possible, CodeErreur::EN_Subjunctive, Guide::Gram_SubjunctiveMood, Regroupement::AlerteFormeVerbe};
}

Message MsgConstructionSubjonctif(const CorrectionCandidate& c) {
  const ChaineN proposition = Egal(MotDe(c.premier), u"was", Malgray::Variante) ? ChaineN(u"were")
                              : c.premier ? DonneVerbeEnBaseAvecNegation(c.premier)
                                          : ChaineN();
  return {Formate(u"The subjunctive mood is recommended when following the word \vG%s\vg. Consider writing \vG%s\vg "
                  u"instead of \vG%s\vg.",
                  MotMandatifAffiche(c), proposition, MotDe(c.premier)),
          Niveau::Probable, CodeErreur::EN_Subjunctive, Guide::Gram_SubjunctiveMood, Regroupement::AlerteFormeVerbe};
}

Message MsgConstructionSubjonctifDansConditionnelle(const CorrectionCandidate& c) {
  const Vue format =
      c.remplacement.CommencePar(u"were")
          ? u"In conditional clauses denoting an unreal present situation, the past subjunctive \vG%s\vg "
            u"is recommended instead of \vG%s\vg."
          : u"In conditional clauses denoting an unreal past situation, the past perfect \vG%s\vg is "
            u"recommended instead of \vG%s\vg.";
  // Filed with the errors of verb forms, so that the correction is applied.
  return {Formate(format, c.remplacement, c.DonneTexteNoeuds()), Niveau::Probable, CodeErreur::EN_Subjunctive,
          Guide::Gram_SubjunctiveMood, Regroupement::FormeVerbe};
}

Message MsgPastTenseAfterItIsTime(const CorrectionCandidate& c) {
  const NoeudEN* it = c.DonneNoeud(u"it");
  const NoeudEN* time = c.DonneNoeud(u"time");
  const ChaineN expression = it && (Precede(it, time) || it == time)
                                 ? EnMinuscules(it->DonneHypothese()->DonneTexteEntre(it, time))
                                 : ChaineN(u"it is time");
  return {Formate(u"After the expression \vG%s\vg, the verb must be in the past tense.", expression), Niveau::Certain,
          CodeErreur::EN_PastTense, Guide::Gram_PastSimpleVersusPresentPerfect, Regroupement::FormeVerbe};
}

Message MsgTempsProgressif(const CorrectionCandidate& c) {
  const NoeudEN* verbe = c.DonneNoeud();
  return {Formate(u"The verb \vG%s\vg is generally not used in the progressive form.",
                  verbe ? verbe->DonneVerbeEnBase() : ChaineN()),
          Niveau::Certain, CodeErreur::EN_ProgressiveForm, Guide::Gram_Aspect, Regroupement::FormeVerbe};
}

constexpr Guide kPasse = Guide::Gram_PastSimpleVersusPresentPerfect;

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgPastTense", u"In this sentence, the verb must be in the past tense.", Niveau::Certain,
     CodeErreur::EN_PastTense, kPasse, Regroupement::FormeVerbe},
    {"MsgFutureTense", u"In this sentence, the verb must be in the future tense.", Niveau::Certain,
     CodeErreur::EN_VerbForm, Guide::Gram_Future, Regroupement::FormeVerbe},
    {"MsgPresentPerfect", u"In this sentence, the verb must be in the present perfect tense.", Niveau::Certain,
     CodeErreur::EN_PresentPerfect, kPasse, Regroupement::FormeVerbe},
    {"MsgTempsAlwaysPastTense",
     u"The present perfect should be used instead of the past tense with the adverb \vGalways\vg.", Niveau::Certain,
     CodeErreur::EN_PresentPerfect, kPasse, Regroupement::FormeVerbe},
    {"MsgTempsAlwaysPresent",
     u"The present perfect should be used instead of the present simple with the adverb \vGalways\vg in this context.",
     Niveau::Certain, CodeErreur::EN_PresentPerfect, Guide::Gram_PresentSimpleVersusPresentPerfect,
     Regroupement::FormeVerbe},
    {"MsgTempsClause",
     u"Except in a few cases, the present tense should be used instead of the future in time clauses and after "
     u"\vIif\vi or \vIwhen\vi.",
     Niveau::Certain, CodeErreur::EN_Present, Guide::Gram_PresentSimpleVersusFuture, Regroupement::FormeVerbe},
};

void EnregistreTempsVerbaux(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AuxFutur, AuxFuturOuShallPasDansClauseIfWhenUnless, DansPropositionConditionnelle,
             DansSNOuConjCoordOuGerondif, ModalImplicantSubjonctifPassay, MotPouvantEtreSuiviDeClauseMandative,
             SansAdverbialClauseModifier, TrouveFuturOuShallDansPropositionPrincipale, VerbeDEtatNonAmbiguGerondif,
             VerbeFuturOuShallDansClause, VerbeFuturOuShallDansClauseAvecWhenOuIf, VerbeFuturOuShallDansClauseAvecWhile,
             VerbeHaveDansPhraseDemandantPastTense, VerbePastTenseDansPhraseDemandantPresentPerfect,
             MetsVerbeAuPresentPerfectAvecAlways, PasseVerbeDuFuturAuPresent, RemplaceParWereOuHadBeen,
             MsgAlerteConstructionSubjonctif, MsgConstructionSubjonctif, MsgConstructionSubjonctifDansConditionnelle,
             MsgPastTenseAfterItIsTime, MsgTempsProgressif);
  registre.Ajoute(kMessagesFixes);
  registre.ExigeEtiquette("MsgPastTenseAfterItIsTime", u"it");
  registre.ExigeEtiquette("MsgPastTenseAfterItIsTime", u"time");
}

}  // namespace parlix
