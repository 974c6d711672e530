/*
 * Tells sound-alike function words apart by the grammar around them and words the explanation that
 * goes with a correction. The predicates look at the class of a node, its dependency relation and
 * its neighbours, and leave the sentence unchanged. The messages for the their and your families
 * share MessageAvecFormeLongue, which reads the replacement, so that has to be set on the
 * candidate before the message is built. EnregistreHomophones makes predicates and messages
 * available to the rules.
 */
#include "rules/library/confusions/homophones.h"

#include "rules/engine/registry.h"
#include "rules/library/confusions/confusables.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"

namespace parlix {

// In “a late train”, “late” hangs from “train” as amod and fails. An adjective with no parent
// passes whatever its relation.
bool AdjPasDansGroupeNominal(const NoeudEN* n) { return Adj(n) && (!n->DonneMere() || !Est(n, Relation::amod)); }

bool DetPasAmbiguAdj(const NoeudEN* n) {
  return Det(n) && !n->EstAmbiguEntreCategs(Categorie::Deter, Categorie::Adj) && !Est(n, u"both");
}

bool WhoseNonSuiviDUnVerbe(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* verbe = ADroite(n, Verbe);
  // Passes with no verb to the right, with a subordinating conjunction before the verb, which puts
  // it in another clause, or with “to” right before it. In “whose to say” the verb is “say” and
  // its neighbour “to”, so the answer is true; “whose car broke” gives false.
  return !verbe || Entre(n, verbe, ConjonctionSubordination) || To(Precedent(verbe));
}

// Not a noun, not be, and no punctuation but a quotation mark: what may follow "their" read as "there".
static bool PasNomPasVerbeBePasPonctOuGuillemet(const NoeudEN* n) {
  return PasNom(n) && !VerbeBe(n) && (!Ponctuation(n) || GuillemetDouble(n) || GuillemetSimple(n));
}

static bool VerbeNonPrecedayDeToNonGerondif(const NoeudEN* n) { return VerbeNonPrecedayDeTo(n) && !Gerondif(n); }

// The default explanation, and a word on the spelt-out form when the correction gives "they are" or "you are".
static Message MessageAvecFormeLongue(const CorrectionCandidate& c, Vue formeLongue, CodeErreur code, Guide guide) {
  ChaineN texte = TexteNePasConfondre(c);
  // “they are” and “THEY ARE” both end in “are” and get the extra sentence; “they're” ends in
  // “'re” and does not.
  if (c.remplacement.TerminePar(u"are", Malgray::Casse)) {
    texte += Formate(u" In this sentence, the non-contracted form \vG%s\vg seems more appropriate.", formeLongue);
  }
  return {texte, Niveau::Certain, code, guide, Regroupement::Homophones};
}

Message MsgAposReSuperflu(const CorrectionCandidate& c) {
  // A rule that wants the repetition wording must label its node “be”; without that label the text
  // speaks of a modal verb.
  const NoeudEN* be = c.DonneNoeud(u"be");
  return {be ? Formate(u"The contraction \vG're\vg is not necessary here because it is a repetition of \vG%s\vg.",
                       be->DonneMot())
             : ChaineN(u"The contraction \vG're\vg is not necessary here because it is followed by a modal verb."),
          Niveau::Certain, CodeErreur::EN_UnnecessaryAux, Guide::Aucun, Regroupement::Verbe};
}

Message MsgConfusionTheirThereTheyAre(const CorrectionCandidate& c) {
  return MessageAvecFormeLongue(c, u"they are", CodeErreur::EN_TheirThereTheyAre, Guide::Spell_TheirThereTheyre);
}

Message MsgConfusionYourYouAre(const CorrectionCandidate& c) {
  return MessageAvecFormeLongue(c, u"you are", CodeErreur::EN_YourYouAre, Guide::Spell_YourYoure);
}

Message MsgConfusionWearWere(const CorrectionCandidate& c) {
  return {TexteNePasConfondre(c), Niveau::Certain, CodeErreur::EN_WearWere, Guide::Lex_WereWereWhere,
          Regroupement::Paronymes};
}

// Same text source and guide as the wear message above; the error code is what tells the two
// apart.
Message MsgConfusionWhereWere(const CorrectionCandidate& c) {
  return {TexteNePasConfondre(c), Niveau::Certain, CodeErreur::EN_WereWeAreWhere, Guide::Lex_WereWereWhere,
          Regroupement::Paronymes};
}

Message MsgConfusionWhoseWhos(const CorrectionCandidate& c) {
  return {TexteNePasConfondre(c), Niveau::Certain, CodeErreur::EN_WhosWhose, Guide::Spell_WhosWhose,
          Regroupement::Homophones};
}

void EnregistreHomophones(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AdjPasDansGroupeNominal, DetPasAmbiguAdj, WhoseNonSuiviDUnVerbe, MsgAposReSuperflu,
             MsgConfusionTheirThereTheyAre, MsgConfusionWearWere, MsgConfusionWhereWere, MsgConfusionWhoseWhos,
             MsgConfusionYourYouAre, PasNomPasVerbeBePasPonctOuGuillemet, VerbeNonPrecedayDeToNonGerondif);
}

}  // namespace parlix
