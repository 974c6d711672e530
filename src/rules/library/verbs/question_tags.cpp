#include "rules/library/verbs/question_tags.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/subject_number.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"

namespace parlix {

static const NoeudEN* VerbePrincipal(const NoeudEN* auxiliaire) {
  return auxiliaire ? auxiliaire->ChercheVerbeConjuguayPrecedent() : nullptr;
}

static const NoeudEN* SujetDe(const NoeudEN* verbe) { return verbe ? verbe->TrouveSujet() : nullptr; }

static bool ApresImperatif(const NoeudEN* n) { return VerbeBase(n->DonnePremierNoeudPhrase()); }

bool AuxOuModalPrecedeDeFormeNeCorrespondantPas(const NoeudEN* n) {
  const NoeudEN* verbe = ModalOuAuxiliaire(n) ? VerbePrincipal(n) : nullptr;
  // "Close the door when you leave, would you?"
  if (!verbe || (Est(n, u"would") && Est(Suivant(n), u"you") && ApresImperatif(n))) return false;
  return !n->EstAuxCorrespondantDePolariteInverse(verbe);
}

bool ModalOuAuxiliaireAvecVerbePrecedentAmbiguDansQuestionTagFautif(const NoeudEN* n) {
  const NoeudEN* pronom = Suivant(n);
  if (!ModalOuAuxiliaire(n) || !PronomPersonnelSujet(pronom)) return false;
  const NoeudEN* proche = AGauche(n, VerbeConjuguay, 10);
  const NoeudEN* lointain = AGauche(proche, VerbeConjuguay, 10);
  const auto convient = [&](const NoeudEN* verbe) {
    return SujetDe(verbe) && n->EstAuxCorrespondantDePolariteInverse(verbe) &&
           pronom->PronomCompatibleAvec(verbe, SujetDe(verbe));
  };
  return Entre(proche, lointain, ThatConjSub) && !convient(proche) && !convient(lointain);
}

// The main verb, when the tag's pronoun does not stand for its subject.
static const NoeudEN* VerbeDontLeSujetDiffere(const NoeudEN* pronom) {
  const NoeudEN* verbe = PronomSujet(pronom) ? VerbePrincipal(Precedent(pronom)) : nullptr;
  return SujetDe(verbe) && !pronom->PronomCompatibleAvec(verbe, SujetDe(verbe)) ? verbe : nullptr;
}

// The subject shows which pronoun it takes, unlike "the cat" or "Kim".
static bool SujetSansGenreADeviner(const NoeudEN* n) { return SujetPas3eSing(n) || PronomPersonnelSujet(SujetDe(n)); }

bool PrecedeDeSujet3ePersSingAmbigu(const NoeudEN* n) {
  const NoeudEN* verbe = VerbePrincipal(Precedent(n));
  return SujetDe(verbe) && Sujet3eSing(verbe) && !PronomPersonnelSujet(SujetDe(verbe));
}

bool PronomSujetNeCorrespondantPasAmbiguPourHeSheIt(const NoeudEN* n) {
  const NoeudEN* verbe = VerbeDontLeSujetDiffere(n);
  return verbe && !SujetSansGenreADeviner(verbe);
}

bool PronomSujetNeCorrespondantPasNonAmbigu(const NoeudEN* n) {
  const NoeudEN* verbe = VerbeDontLeSujetDiffere(n);
  return verbe && SujetSansGenreADeviner(verbe) && !(Est(n, u"you") && ApresImperatif(n));
}

struct FormesDuTag {
  Vue positive;
  Vue negative;
  Vue contractee = {};
};

constexpr FormesDuTag kAuxiliaires[] = {
    {u"are", u"aren't", u"'re"}, {u"am", u"aren't", u"'m"},     {u"is", u"isn't"},       {u"was", u"wasn't"},
    {u"were", u"weren't"},       {u"have", u"haven't", u"'ve"}, {u"has", u"hasn't"},     {u"had", u"hadn't"},
    {u"do", u"don't"},           {u"does", u"doesn't"},         {u"did", u"didn't"},     {u"can", u"can't", u"cannot"},
    {u"could", u"couldn't"},     {u"will", u"won't", u"'ll"},   {u"would", u"wouldn't"}, {u"shall", u"shan't"},
    {u"should", u"shouldn't"},   {u"must", u"mustn't"},         {u"might", u"mightn't"}};

// The word of kAuxiliaires that stands for the verb in a tag.
static Vue AuxiliaireDe(const NoeudEN* verbe) {
  if (Est(verbe, u"'s")) return verbe->EstSuiviDeParticipeNonPassif() ? u"has" : u"is";
  if (Est(verbe, u"'d")) return verbe->EstSuiviDeVerbeBase() ? u"would" : u"had";
  const bool haveLexical = Est(verbe, {u"have", u"has", u"had"}) && !verbe->EstAuxiliaireParfait();
  if (!haveLexical && (ModalOuAuxiliaire(verbe) || verbe->EstContractionVerbale())) return verbe->DonneMot();
  return Est(verbe, Tag::VBD) ? u"did" : Est(verbe, Tag::VBZ) ? u"does" : u"do";
}

static ChaineN DonnePronomSujetPourTag(const NoeudEN* pronom) {
  const NoeudEN* sujet = SujetDe(VerbePrincipal(Precedent(pronom)));
  if (!sujet) return {};
  if (EstExactement(sujet, u"I")) return Autour(sujet, Mot::And, 1) ? u"we" : u"I";
  if (!PronomPersonnelSujet(sujet)) return u"they";
  return Est(sujet, ClasseCasse::InitialePhrase) ? EnMinuscules(sujet->DonneMot()) : sujet->DonneMot();
}

bool ChangeAuxiliaireOuTemps(CorrectionCandidate& c) {
  const NoeudEN* verbe = VerbePrincipal(c.premier);
  if (!verbe) return false;
  const Vue auxiliaire = AuxiliaireDe(verbe);
  for (const FormesDuTag& formes : kAuxiliaires) {
    if (Parmi(auxiliaire, {formes.positive, formes.negative, formes.contractee}))
      return c.Remplace(VerbeDePropositionNegative(verbe) ? formes.positive : formes.negative);
  }
  return false;
}

bool ChangePronomSujet(CorrectionCandidate& c) { return c.Remplace(DonnePronomSujetPourTag(c.premier)); }

bool ChangeAuxiliaireOuTempsEtChangePronomSujet(CorrectionCandidate& c) {
  const ChaineN pronom = DonnePronomSujetPourTag(c.dernier);
  return !pronom.empty() && ChangeAuxiliaireOuTemps(c) && c.Remplace(c.remplacement + u" " + pronom);
}

constexpr Vue kAccordDuPronom =
    u"The pronoun in a question tag must agree with the subject of the verb in the main clause.";

Message MsgQuestionTag(const CorrectionCandidate& c) {
  ChaineN texte = u"The auxiliary form in a question tag has to agree with the tense of the verb in the main clause.";
  const bool tagNegatif = c.remplacement.Contient(u"n't", Malgray::CasseEtVariante);
  if (tagNegatif != FinitParNt(c.premier))
    texte += tagNegatif ? u" A positive sentence must have a negative tag."
                        : u" A negative sentence must have a positive tag.";
  return {texte, Niveau::Certain, CodeErreur::EN_QuestionTag, Guide::Synt_QuestionTags, Regroupement::Verbe};
}

Message MsgQuestionTagVerbeEtPronom(const CorrectionCandidate& c) {
  Message message = MsgQuestionTag(c);
  message.texte += u" The pronoun in the question tag must agree with the subject of the verb in the main clause.";
  return message;
}

Message MsgQuestionTagPronom(const CorrectionCandidate&) {
  return {kAccordDuPronom, Niveau::Certain, CodeErreur::EN_QuestionTag, Guide::Synt_QuestionTags, Regroupement::Pronom};
}

Message MsgAlerteQuestionTagPronom(const CorrectionCandidate& c) {
  return {
      Formate(u"%s Replace \vG%s\vg with \vGhe\vg, \vGshe\vg or \vGit\vg depending on the subject in the main clause.",
              kAccordDuPronom, c.DonneMotPremierNoeud()),
      Niveau::Certain, CodeErreur::EN_QuestionTag, Guide::Synt_QuestionTags, Regroupement::Pronom};
}

Message MsgAlerteQuestionTagPronomIsntIt(const CorrectionCandidate&) {
  return {Formate(u"%s If the gender of the subject is not neutral, replace \vGit\vg with \vGhe\vg or \vGshe\vg.",
                  kAccordDuPronom),
          Niveau::Possible, CodeErreur::EN_QuestionTag, Guide::Synt_QuestionTags, Regroupement::AlertePronom};
}

Message MsgAlerteQuestionTagFautifAvecVerbePrecedentAmbigu(const CorrectionCandidate& c) {
  return {Formate(u"This question tag refers either to the verb \vG%s\vg or to the verb \vG%s\vg. In either case, its "
                  u"syntax is not correct. Make sure that the auxiliary form in the question tag agrees with the tense "
                  u"of the verb it refers to and that the pronoun agrees with the subject of the verb. A negative "
                  u"clause must have a positive tag. A positive clause must have a negative tag.",
                  MotDe(c.DonneNoeud(u"verb2")), MotDe(c.DonneNoeud(u"verb1"))),
          Niveau::Certain, CodeErreur::EN_QuestionTag, Guide::Synt_QuestionTags, Regroupement::Verbe};
}

void EnregistreQuestionsTags(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AuxOuModalPrecedeDeFormeNeCorrespondantPas,
             ModalOuAuxiliaireAvecVerbePrecedentAmbiguDansQuestionTagFautif, PrecedeDeSujet3ePersSingAmbigu,
             PronomSujetNeCorrespondantPasAmbiguPourHeSheIt, PronomSujetNeCorrespondantPasNonAmbigu,
             ChangeAuxiliaireOuTemps, ChangePronomSujet, ChangeAuxiliaireOuTempsEtChangePronomSujet, MsgQuestionTag,
             MsgQuestionTagVerbeEtPronom, MsgQuestionTagPronom, MsgAlerteQuestionTagPronom,
             MsgAlerteQuestionTagPronomIsntIt, MsgAlerteQuestionTagFautifAvecVerbePrecedentAmbigu);
  registre.ExigeEtiquette("MsgAlerteQuestionTagFautifAvecVerbePrecedentAmbigu", u"verb1");
  registre.ExigeEtiquette("MsgAlerteQuestionTagFautifAvecVerbePrecedentAmbigu", u"verb2");
}

}  // namespace parlix
