#include "rules/library/grammar/that_clauses.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"

namespace parlix {

namespace {

constexpr Vue kSujets[] = {u"I", u"he", u"she", u"we", u"they"};
constexpr Vue kObjets[] = {u"me", u"him", u"her", u"us", u"them"};

ChaineN FormeCorrespondante(const NoeudEN* n, std::span<const Vue> de, std::span<const Vue> vers) {
  for (std::size_t i = 0; i < de.size(); ++i) {
    if (n->EstMot(de[i])) return ChaineN(vers[i]);
  }
  return n->DonneMot();
}

ChaineN DonneFormeObjetPronom(const NoeudEN* n) { return FormeCorrespondante(n, kSujets, kObjets); }
ChaineN DonneFormeSujetPronom(const NoeudEN* n) { return FormeCorrespondante(n, kObjets, kSujets); }

bool BeDoOuHave(const NoeudEN* n) { return VerbeBe(n) || VerbeDo(n) || VerbeHave(n); }

// The marked verb inside the span, after `depart`; null when the span holds none.
const NoeudEN* VerbeMarque(const CorrectionCandidate& c, const NoeudEN* depart) {
  if (!depart || !c.dernier || c.dernier->EstAvant(depart)) return nullptr;
  return depart->ChercheNoeudJusquA(c.dernier, &NoeudEN::EstVerbeAChanger);
}

}  // namespace

bool ThatSuiviDeVerbeConjuguay(const NoeudEN* n) {
  if (!Est(n, u"that") || !Est(n, Relation::complm)) return false;
  const NoeudEN* tete = Mere(n);
  if (Verbe(tete)) return tete->MetsVerbeAChanger();
  const NoeudEN* copule = Soeur(n, CopuleSelonAnalyseSyntaxique);
  return copule && copule->MetsVerbeAChanger();
}

bool VerbeAChanger(const NoeudEN* n) { return n && n->EstVerbeAChanger(); }

bool VerbePropose(const NoeudEN* n) { return Est(n, Mot::Propose); }

bool VerbeSuggest(const NoeudEN* n) { return Est(n, Mot::Suggest); }

bool RemplaceClauseParVerbeIntroduitParTo(CorrectionCandidate& c) {
  const NoeudEN* debut = c.DonneDeuxiemeNoeud();
  const NoeudEN* verbe = VerbeMarque(c, debut);
  if (!verbe) return false;
  ChaineN texte;
  bool passif = false;
  for (const NoeudEN* x = debut; x != verbe; x = x->Suivant()) {
    if (PronomPersonnelOuPossessif(x)) {
      texte += DonneFormeObjetPronom(x);
    } else if (BeDoOuHave(x)) {
      passif = passif || VerbeBe(x);  // "that it is done" gives "it to be done"
      continue;
    } else {
      texte += x->DonneMot();
    }
    texte += u" ";
  }
  texte += u"to ";
  texte += passif && VerbePartPassay(verbe) ? Joins({u"be ", verbe->DonneMot()}) : verbe->DonneVerbeEnBase();
  return c.Remplace(texte);
}

bool RemplaceParClauseAuSubjonctif(CorrectionCandidate& c) {
  const NoeudEN* verbe = c.DonneDeuxiemeNoeud();
  if (!Verbe(verbe)) verbe = Suivant(verbe);
  if (!Verbe(verbe) || !c.premier) return false;
  const ChaineN base = verbe->DonneVerbeEnBase();
  return !base.empty() && c.Remplace(Joins({DonneFormeSujetPronom(c.premier), u" ", base}));
}

bool RepareLaConstructionAvecMight(CorrectionCandidate& c) {
  const NoeudEN* debut = c.DonneDeuxiemeNoeud();
  const NoeudEN* verbe = VerbeMarque(c, debut);
  if (!verbe) return false;
  ChaineN texte;
  bool apresThat = false;
  for (const NoeudEN* x = debut; x != verbe; x = x->Suivant()) {
    if (!apresThat) {
      apresThat = Est(x, u"that");
      continue;
    }
    if (BeDoOuHave(x)) continue;
    texte += x->DonneMot();
    texte += u" ";
  }
  if (!apresThat) return false;
  const ChaineN base = verbe->DonneVerbeEnBase();
  return !base.empty() && c.Remplace(Joins({texte, u"might ", base}));
}

static Message MessageDuVerbe(const CorrectionCandidate& c, Vue format, CodeErreur code, Guide guide,
                              Regroupement regroupement) {
  const NoeudEN* verbe = c.DonneNoeud();
  return {Formate(format, verbe ? verbe->DonneVerbeEnBase() : ChaineN()), Niveau::Certain, code, guide, regroupement};
}

Message MsgConstructionPropose(const CorrectionCandidate& c) {
  return MessageDuVerbe(c, u"The verb \vG%s\vg should be followed by a subjunctive verb.", CodeErreur::EN_Subjunctive,
                        Guide::Gram_SubjunctiveMood, Regroupement::FormeVerbe);
}

Message MsgConstructionWant(const CorrectionCandidate& c) {
  return MessageDuVerbe(c, u"The verb \vG%s\vg cannot be followed by a clause introduced by \vGthat\vg.",
                        CodeErreur::EN_PrepConstr, Guide::Synt_VerbPhrase, Regroupement::Complement);
}

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgConstructionMight", u"The modal \vGmight\vg cannot be followed by a clause introduced by \vGthat\vg.",
     Niveau::Certain, CodeErreur::EN_PrepConstr, Guide::Synt_VerbPhrase, Regroupement::Complement},
    {"MsgConstructionWouldLike", u"\vGWould like\vg cannot be followed by a clause introduced by \vGthat\vg.",
     Niveau::Certain, CodeErreur::EN_PrepConstr, Guide::Synt_VerbPhrase, Regroupement::Complement},
};

void EnregistrePropositionsEnThat(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, ThatSuiviDeVerbeConjuguay, VerbeAChanger, VerbePropose, VerbeSuggest,
             RemplaceClauseParVerbeIntroduitParTo, RemplaceParClauseAuSubjonctif, RepareLaConstructionAvecMight,
             MsgConstructionPropose, MsgConstructionWant);
  registre.Ajoute(kMessagesFixes);
  registre.ExigeEtiquette("MsgConstructionPropose", u"#");
  registre.ExigeEtiquette("MsgConstructionWant", u"#");
}

}  // namespace parlix
