/*
 * Words the explanations for past forms of irregular verbs. Each message is built from the
 * candidate: the first node gives the faulty word, and its tag and possible inflections decide
 * whether it is called a past tense or a past participle. Two of the messages also take the
 * correct form and its base verb from the replacement, so the replacement must be set before they
 * are called.
 */
#include "rules/library/grammar/irregular_verbs.h"

#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"

namespace parlix {

namespace {

// The form that the word is, by its tag; by its spelling when the tagger gave it a form that it cannot have ("they
// rung the bell" is tagged VBD, but "rung" is only a participle).
Vue NomDeForme(const NoeudEN* n, bool autre = false) {
  bool passe = Est(n, Tag::VBD);
  // The tag stands when the word can be both forms or neither. The two corrections exclude each
  // other, as one needs a possible participle and the other an impossible one, so the second never
  // undoes the first.
  if (n && passe && !n->PeutEtreFlexion(Flexion::Passe) && n->PeutEtreFlexion(Flexion::ParticipePasse)) passe = false;
  if (n && !passe && !n->PeutEtreFlexion(Flexion::ParticipePasse) && n->PeutEtreFlexion(Flexion::Passe)) passe = true;
  // With "autre" set, the answer is the opposite form: for "went" it is "past participle", the
  // form that the sentence needs.
  return passe != autre ? u"past tense" : u"past participle";
}

// For a word that opens the sentence of a message.
ChaineN AvecMajuscule(Vue mot) { return ChaineN(mot).MajusculisePremiereLettre(); }

ChaineN BaseDuVerbe(Vue forme) { return DonneFormeFlechieDuMot(forme, Categorie::Verb, Flexion::Base, true); }

}  // namespace

bool NomKnee(const NoeudEN* n) { return Est(n, Mot::Knee); }

Message MsgBended(const CorrectionCandidate&) {
  return {
      u"\vGBended\vg is only used in the expression \vIon bended knee\vi. The past tense or past participle form "
      u"of the irregular verb \vIbend\vi is \vGbent\vg.",
      Niveau::Certain, CodeErreur::EN_IrregVerb, Guide::LienDicoDef, Regroupement::Conjugaison};
}

// Only a possible error, because "hanged" is right when it means "executed" and the message leaves
// that choice to the writer.
Message MsgHangedHung(const CorrectionCandidate& c) {
  return {Formate(u"The %s form \vG%s\vg of the verb \vIto hang\vi means “executed”. Use the irregular form \vGhung\vg "
                  u"otherwise.",
                  NomDeForme(c.premier), MotDe(c.premier)),
          Niveau::Possible, CodeErreur::EN_Hung, Guide::LienDicoDef, Regroupement::AlerteConjugaison};
}

Message MsgVerbeIrregulierAmbiguVerbeRegulier(const CorrectionCandidate& c) {
  return {Formate(u"\vG%s\vg is the %s of the regular verb \vI%s\vi. The context suggests that the irregular form "
                  u"\vG%s\vg of the verb \vI%s\vi is required here instead.",
                  AvecMajuscule(MotDe(c.premier)), NomDeForme(c.premier),
                  c.premier ? c.premier->DonneVerbeEnBase() : ChaineN(), c.remplacement, BaseDuVerbe(c.remplacement)),
          Niveau::Certain, CodeErreur::EN_IrregVerb, Guide::Gram_IrregularVerbs, Regroupement::Conjugaison};
}

Message MsgVerbeIrregulierAvecFlexionReg(const CorrectionCandidate& c) {
  // For "went" replaced by "gone", this says that "Went" is the past tense of "go" and that the
  // past participle "gone" is required. A single verb is involved, so its base is taken from the
  // replacement alone.
  return {Formate(u"\vG%s\vg is the %s of the irregular verb \vI%s\vi. The context suggests that the %s \vG%s\vg is "
                  u"required here.",
                  AvecMajuscule(MotDe(c.premier)), NomDeForme(c.premier), BaseDuVerbe(c.remplacement),
                  NomDeForme(c.premier, true), c.remplacement),
          Niveau::Certain, CodeErreur::EN_IrregVerb, Guide::Gram_IrregularVerbs, Regroupement::Conjugaison};
}

void EnregistreVerbesIrreguliers(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, NomKnee, MsgBended, MsgHangedHung, MsgVerbeIrregulierAmbiguVerbeRegulier,
             MsgVerbeIrregulierAvecFlexionReg);
}

}  // namespace parlix
