#include "rules/library/syntax/missing_words.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// "you", "we", "they", and "who" or "which" after a plural noun
bool SujetPluriel(const NoeudEN* sujet) {
  if (Est(sujet, {u"you", u"we", u"they"})) return true;
  return Est(sujet, {u"who", u"which"}) && NomPlur(Precedent(sujet));
}

// "He was ill, and he gonna ...": a verb in the past or "would" somewhere in the sentence.
bool ContexteAuPasse(const NoeudEN* sujet, const NoeudEN* autour) {
  if (Est(Precedent(sujet), u"today") || Est(Suivant(sujet), u"still")) return false;
  return VerbePastTenseOuWould(autour) || Autour(autour, VerbePastTenseOuWould);
}

// "for two years", "since 2010", "since then": the present perfect
bool ContexteAuParfait(const NoeudEN* autour) {
  if (const NoeudEN* pour = Autour(autour, u"for", 6); pour && ADroite(pour, Duree, 2)) return true;
  const NoeudEN* depuis = Autour(autour, u"since", 6);
  if (!depuis) return false;
  return ADroite(depuis, UnDe(u"then", u"yesterday", u"childhood"), 2) ||
         AnneeEnChiffresEntre1001Et2100(Precedent(depuis)) || AnneeEnChiffresEntre1001Et2100(Suivant(depuis));
}

// A verb that has a phrasal form with this particle; "the kick-off's time" is no verb.
bool AUneParticule(const NoeudEN* n, Propriete particule) { return Est(n, particule) && !ContractionAposS(Suivant(n)); }

}  // namespace

bool PhrasalVerbWithDown(const NoeudEN* n) { return AUneParticule(n, Propriete::PhrasalVerbWithDown); }
bool PhrasalVerbWithUp(const NoeudEN* n) { return AUneParticule(n, Propriete::PhrasalVerbWithUp); }
// "find out", but "come out" is no transitive phrasal verb
bool PhrasalVerbWithOut(const NoeudEN* n) { return Est(n, Propriete::PhrasalVerbWithOut) && !Est(n, Mot::Come); }

bool NomPlurNonSuiviDeNor(const NoeudEN* n) { return NomPlur(n) && !Est(Suivant(n), {u"nor", u"or"}); }

bool VerbePastTenseOuWould(const NoeudEN* n) {
  if (Est(n, u"would")) return !Est(Suivant(n), u"like");
  return VerbePastTense(n);
}

// Needs the labels "subject" and "adj": the word that the be goes before.
bool ConjugueBeAuPresentOuAuPassay(CorrectionCandidate& c) {
  const NoeudEN* sujet = c.DonneNoeud(u"subject");
  const NoeudEN* adj = c.DonneNoeud(u"adj");
  if (!sujet || !adj) return false;
  const bool pluriel = SujetPluriel(sujet);
  if (ContexteAuParfait(adj)) return c.Remplace(Est(sujet, Mot::I) || pluriel ? u"have been" : u"has been");
  if (ContexteAuPasse(sujet, adj)) return c.Remplace(pluriel ? u"were" : u"was");
  return c.Remplace(Est(sujet, Mot::I) ? u"am" : pluriel ? u"are" : u"is");
}

bool InsereAposD(CorrectionCandidate& c) { return c.premier && c.Remplace(Joins({MotDe(c.premier), u"'d"})); }

// "I" also when the inserted text is "I'm"
Message MsgSujetManquant(const CorrectionCandidate& c) {
  const Vue sujet = SansBlancs(c.remplacement);
  const bool estIm = Egal(sujet, u"I'm", Malgray::Variante);
  return {Formate(u"The subject \vG%s\vg is missing.", estIm ? Vue(u"I") : sujet), Niveau::Certain,
          CodeErreur::EN_MissingSubject, Guide::Synt_Sentences, Regroupement::Pronom};
}

Message MsgVerbeManquant(const CorrectionCandidate& c) {
  return {Formate(u"The verb \vG%s\vg is missing.", SansBlancs(c.remplacement)), Niveau::Certain,
          CodeErreur::EN_MissingVerb, Guide::Synt_Sentences, Regroupement::Verbe};
}

namespace {

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgAposDManquant", u"The contracted verb \vG’d\vg is missing.", Niveau::Certain, CodeErreur::EN_MissingVerb,
     Guide::Synt_Sentences, Regroupement::Verbe},
    {"MsgBeManquantDevantGonna",
     u"\vGGonna\vg is the contraction of \vIgoing to\vi and should be preceded by a conjugated form of the auxiliary "
     u"\vGbe\vg.",
     Niveau::Certain, CodeErreur::EN_MissingVerb, Guide::Synt_Sentences, Regroupement::Verbe},
    {"MsgConstructionDespite", u"\vGDespite\vg is a preposition; it cannot be used as a subordinating conjunction.",
     Niveau::Certain, CodeErreur::EN_PrepConstr, Guide::Gram_PrepositionIntro, Regroupement::Preposition},
    {"MsgNeitherOfThe", u"The preposition \vGof\vg is necessary between \vGneither\vg and a plural noun.",
     Niveau::Certain, CodeErreur::EN_MissingPrep, Guide::Gram_PrepositionIntro, Regroupement::Preposition},
    {"MsgAlerteSujetManquant", u"The subject is missing in this question.", Niveau::Certain,
     CodeErreur::EN_MissingSubject, Guide::Gram_AuxiliaryVerbs, Regroupement::Verbe},
    {"MsgSujetItManquant", u"The subject \vGit\vg is missing.", Niveau::Certain, CodeErreur::EN_MissingSubject,
     Guide::Synt_Sentences, Regroupement::Pronom},
};

}  // namespace

void EnregistreMotsManquants(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, PhrasalVerbWithDown, PhrasalVerbWithUp, PhrasalVerbWithOut, NomPlurNonSuiviDeNor,
             VerbePastTenseOuWould, ConjugueBeAuPresentOuAuPassay, InsereAposD, MsgSujetManquant, MsgVerbeManquant);
  registre.Ajoute(kMessagesFixes);
  registre.ExigeEtiquette("ConjugueBeAuPresentOuAuPassay", u"subject");
  registre.ExigeEtiquette("ConjugueBeAuPresentOuAuPassay", u"adj");
}

}  // namespace parlix
