#include "rules/library/punctuation/question_marks.h"

#include "rules/engine/registry.h"
#include "rules/library/punctuation/end_punctuation.h"
#include "rules/library/punctuation/questions.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/questions.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// ". . .", spaced as an editor sets it, marks words left out of a quotation, which a question mark cannot stand for.
bool PointOuPointsDeSuspension(const NoeudEN* n) {
  return EstExactement(n, {u".", u"…"}) || (Est(n, &NoeudEN::EstPointsDeSuspension) && !sdd::Contient(MotDe(n), u' '));
}

// The period ends the sentence, or comes before a last closing sign: "…going." or "…going.)"
bool TermineLaPhrase(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  return !suivant || (!Suivant(suivant) && PonctFermante(suivant));
}

// "…, isn't it." "…, can't you."
bool FinitParUnTag(const NoeudEN* precedent) {
  if (!TagQuestion(precedent) || Est(precedent, Mot::Not)) return false;
  if (IsThere(precedent)) return true;
  const NoeudEN* aux = Precedent(precedent);
  // "…and being a lawyer wasn't it." answers; a tag stands after a comma.
  if (!(ModalOuHaveOuBeNegatif(aux) || AuxDoNegatif(aux) || ModalSelonTag(aux)) || !Virgule(Precedent(aux)))
    return false;
  const NoeudEN* avant = Precedent(aux);
  return !avant || !(PronomPersonnelSujet(avant) || NeitherNeverNoNorNotOnly(avant));
}

bool PasseDevantLaProposition(const NoeudEN* n) {
  if (Virgule(n) || GuilOuvrant(n)) return true;
  if ((Est(n, Chunk::B_ADVP) || Est(n, Chunk::I_ADVP)) && !n->PeutEtreCateg(Categorie::AdvInterro) && !Est(n, u"here"))
    return true;
  constexpr Categorie kCategories[] = {Categorie::Adv, Categorie::NumOrd, Categorie::Enumerator, Categorie::Symbol,
                                       Categorie::ConjCoord};
  return Est(n, kCategories) || UniCaractere::EstSymbole(PremierCar(MotDe(n)));
}

// Where the clause that may be a question starts: after a quotation that asks, after ":" or ";", past the adverbs
// and conjunctions in front, and past the name of the person spoken to ("John, can you…").
const NoeudEN* DebutDeLaProposition(const NoeudEN* point) {
  const NoeudEN* debut = point->DonnePremierNoeudPhrase();
  if (GuilFermant(Suivant(point))) {
    const NoeudEN* ouvrant = AGauche(point, GuilOuvrant);
    const auto questionne = [](const NoeudEN* mot) {
      return MotQuestion(mot) || ((Modal(mot) || Auxiliaire(mot)) && PronomPersonnelSujet(Suivant(mot)));
    };
    // "He asked: “Where are you going.”" but not "…predictions about “what leads to what.”"
    const bool citationEntiere =
        !Precedent(ouvrant) || Ponctuation(Precedent(ouvrant)) || CommenceParMaj(Suivant(ouvrant));
    if (Suivant(ouvrant) && citationEntiere && ADroite(ouvrant, questionne)) debut = Suivant(ouvrant);
  }
  const NoeudEN* separateur = DeuxPointsOuPointVirg(debut) ? debut : ADroite(debut, DeuxPointsOuPointVirg);
  if (Suivant(separateur) && !AGauche(separateur, UnDe(Modal, Auxiliaire, MotQuestion))) {
    debut = Suivant(separateur);
  }
  while (debut && debut != point && PasseDevantLaProposition(debut)) debut = Suivant(debut);
  // "Thus was I…", "But always will our nation remember…": an adverb that inverts without asking.
  if (debut && Adv(Precedent(debut)) && !Virgule(Precedent(debut)) && !MotQuestion(debut)) return nullptr;
  if (!debut || debut == point) return nullptr;
  const NoeudEN* suivant = Suivant(debut);
  const bool nomDeLInterlocuteur =
      DebutPhrase(debut) && Suivant(suivant) &&
      (Est(debut, Flexion::Base) || Prenom(debut) || Est(debut, Propriete::TitreOK) || Est(debut, Propriete::Monsieur));
  if (nomDeLInterlocuteur && Virgule(suivant) && !Est(Suivant(suivant), u"who")) debut = Suivant(suivant);
  return debut;
}

// What a question word needs after it to ask, when nothing in the sentence holds a question mark: an inverted
// auxiliary ("Where are you going", "Which book did she take"), "not" and a verb ("Why not go"), "about" or "if", or
// for "who" and "what" a verb of their own ("Who called"). A question word before a plain clause begins a subject or
// an object: "How much a force will accelerate depends on its mass."
bool SujetPossible(const NoeudEN* n) {
  return PronomPersonnelSujet(n) || Est(n, u"there") || Det(n) || Nom(n) || NomPropre(n) ||
         Est(n, Categorie::PronIndef);
}

bool SuiviCommeUneQuestion(const NoeudEN* mot) {
  if (WhatDansExpressionInterro(mot) || Est(Suivant(mot), u"about")) return true;
  const NoeudEN* suivant = Suivant(mot);
  if (Est(mot, Categorie::DeterInterro)) {
    while (suivant && DansSN(suivant) && !Verbe(suivant)) suivant = Suivant(suivant);
  } else if (Est(suivant, Mot::Not)) {
    return VerbeBase(Suivant(suivant));
  } else if (Est(mot, {u"who", u"what"})) {
    // "Who called", "What will happen"
    if (Est(suivant, {Tag::VBD, Tag::VBZ}) && !ModalOuAuxiliaire(suivant)) return true;
    if (ModalSelonTag(suivant) && VerbeBase(Suivant(suivant))) return true;
  }
  const bool auxiliaire = (ModalOuAuxiliaire(suivant) || Auxiliaire(suivant)) && !Gerondif(suivant);
  return auxiliaire && SujetPossible(Suivant(suivant));
}

// "Which one is best depends on…": a second tensed verb, with nothing that opens a clause before it, makes the
// question word the head of a subject.
bool SuiviDUnSecondVerbe(const NoeudEN* mot, const NoeudEN* fin) {
  const NoeudEN* premier = ADroite(mot, UnDe(Verbe, ModalSelonTag));
  if (!premier) return false;
  const auto coupure = [](const NoeudEN* n) {
    // "as" mostly introduces a phrase: "What started as a shop has grown."
    return (ConjSubOuPronomRel(n) && !MotQuestion(n) && !Est(n, u"as")) || PonctFinalePasDansPaire(n);
  };
  // "Do you think they will come" opens a clause of its own with "they".
  const auto sujetPropre = [](const NoeudEN* n) { return Est(n, {u"I", u"he", u"she", u"we", u"they"}); };
  // "What makes this possible results from…": a word in -s that a singular determiner cannot take as a plural noun
  // is the verb of the sentence, whatever the tagger read.
  const auto verbeLuCommeNom = [](const NoeudEN* n) {
    return Est(n, Tag::NNS) && PeutEtre(n, Categorie::Verb, Flexion::TroisiemeSing) &&
           Est(n->TrouveDeterminant(), {u"this", u"that", u"a", u"an", u"each", u"every", u"another"});
  };
  for (const NoeudEN* n = Suivant(premier); n && n != fin; n = Suivant(n)) {
    if (coupure(n)) return false;
    if (Est(n, {Tag::VBD, Tag::VBZ, Tag::VBP, Tag::MD}) && !sujetPropre(Precedent(n))) return true;
    if (verbeLuCommeNom(n)) return true;
  }
  return false;
}

// "Is There Life on Mars": a title, which keeps its own punctuation.
bool EnCasseDeTitre(const NoeudEN* debut, const NoeudEN* fin) {
  int capitales = 0;
  for (const NoeudEN* mot = Suivant(debut); mot && mot != fin; mot = Suivant(mot)) {
    if (Est(mot, ClasseCasse::Initiale) && !EstExactement(mot, u"I")) ++capitales;
  }
  return capitales >= 2;
}

// "Had I known, I would have come." "Should you need help, call me."
bool EstInversionConditionnelle(const NoeudEN* debut) {
  if (!EstMotDInversionConditionnelle(debut) || MotQuestion(Precedent(debut))) return false;
  if (!ADroite(debut, VerbeSelonCateg)) return false;
  return (Est(debut, u"should") && Est(Precedent(debut), u"as")) || ADroite(debut, Virgule);
}

bool ModalInverse(const NoeudEN* debut) {
  const NoeudEN* suivant = Suivant(debut);
  const auto verbeNonGerondif = [](const NoeudEN* mot) { return Verbe(mot) && !Est(mot, Tag::VBG); };
  const bool pasDeSujet =
      verbeNonGerondif(suivant) || Adv(suivant) || Ponctuation(suivant) ||
      (Satisfait(suivant,
                 [](const NoeudEN* mot) { return mot->PeutEtreCategEtFlexion(Categorie::Verb, Flexion::Base); }) &&
       !verbeNonGerondif(Suivant(suivant)));
  if (pasDeSujet || AGauche(debut, u"only")) return false;
  if ((Est(debut, u"may") || Est(debut, u"should")) && ADroite(debut, Mot::Be, 3) &&
      ADroite(ADroite(debut, Mot::Be, 3), Mot::Or))
    return false;
  if (Est(debut, u"may") && !EstExactement(suivant, u"I")) return false;
  return DansSN(suivant) || Est(suivant, Flexion::ParticipePresent) || Est(suivant, u"there");
}

bool AuxiliaireInverse(const NoeudEN* debut) {
  const NoeudEN* sujet = Suivant(debut);
  const NoeudEN* apres = Suivant(sujet);
  const bool sujetPossible =
      PronomPersonnelSujet(sujet) || (Est(sujet, &NoeudEN::EstTagNomPropre) && Est(apres, &NoeudEN::EstVerbe)) ||
      (Est(sujet, Categorie::PronIndef) && (Verbe(apres) || (Adv(apres) && Verbe(Suivant(apres)))));
  if (!sujetPossible || !Auxiliaire(debut) || Est(debut, u"'s") || Est(debut, Flexion::ParticipePresent)) return false;
  if (EstForme(debut, Mot::Be, Flexion::Passe) && PronomPersonnelSujet3eSing(sujet)) return false;
  if (Est(debut, Flexion::Base) && Est(sujet, u"it")) return false;
  if (Est(debut, {u"had", u"have", u"has"}) && Adv(Precedent(debut))) return false;
  if (Est(debut, u"had") && ADroite(debut, UnDe(u"could", u"would", u"couldn't", u"wouldn't"))) return false;
  return !PronomPersonnelSujet(Precedent(debut));
}

// "Is this yours." "Aren't those the ones."
bool BeDevantDemonstratif(const NoeudEN* debut) {
  if (IsThere(debut)) return true;
  const NoeudEN* precedent = Precedent(debut);
  const bool enTete = debut->DonneIndice() == 0 || ConjonctionCoordination(precedent) || GuilOuvrant(precedent);
  return enTete && Est(debut, {u"is", u"are", u"isn't", u"aren't", u"haven't", u"hadn't", u"weren't"}) &&
         Est(Suivant(debut), {u"this", u"that", u"these", u"those"});
}

// "If it rains, what will we do."
bool QuestionApresCondition(const NoeudEN* debut, const NoeudEN* fin) {
  const NoeudEN* si = Est(debut, u"if") ? debut : ADroite(debut, u"if");
  if (!si) return false;
  for (const NoeudEN* virgule = ADroite(si, Virgule); virgule; virgule = ADroite(virgule, Virgule)) {
    const NoeudEN* mot = Suivant(virgule);
    if (Est(mot, u"then")) mot = Suivant(mot);
    const bool question = MotQuestion(mot) && (!Est(mot, {u"which", u"who"}) || WhatDansExpressionInterro(mot)) &&
                          SuiviCommeUneQuestion(mot) && !SuiviDUnSecondVerbe(mot, fin);
    if (question && !ADroite(virgule, DeuxPointsOuPointVirg)) return true;
  }
  return false;
}

// "Do you know what, I think we should go." "I said would you like some tea, and she said yes.": after the clause
// that asks, a comma opens one with its own subject and verb, which ends the sentence and states.
bool FinitParUneAffirmation(const NoeudEN* inversion, const NoeudEN* point) {
  const auto coupure = UnDe(Virgule, u";");
  for (const NoeudEN* v = ADroite(inversion, coupure); v && v->EstAvant(point); v = ADroite(v, coupure)) {
    const NoeudEN* sujet = ConjonctionCoordination(Suivant(v)) ? Suivant(v, 2) : Suivant(v);
    const NoeudEN* verbe = Suivant(sujet);
    if (PronomPersonnelSujet(sujet) && (VerbeConjuguay(verbe) || ModalSelonTag(verbe))) return true;
  }
  return false;
}

}  // namespace

bool PointFinalDePhraseInterrogative(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  if (!PointOuPointsDeSuspension(n) || !TermineLaPhrase(n) || !precedent) return false;
  if (EstExactement(precedent, {u":", u";", u","}) || AGauche(n, UnDe(u"?", u"!"))) return false;
  if (FinitParUnTag(precedent)) return true;
  // A question in brackets does not make the sentence around it one: "(…, how do we decide, etc.)"
  const auto ouvreLaPhrase = [n](const NoeudEN* mot) {
    return ModalOuAuxiliaireSuiviDePronomPersoSujet(mot) && (!mot->EstEntreParentheses() || n->EstEntreParentheses()) &&
           !SuiviDUnSecondVerbe(mot, n) && !FinitParUneAffirmation(mot, n);
  };
  if (AGauche(n, ouvreLaPhrase)) return true;

  const NoeudEN* debut = DebutDeLaProposition(n);
  if (!debut || Entre(debut, n, TraitUnionOuTiret) || EnCasseDeTitre(debut, n) || FinitParUneAffirmation(debut, n))
    return false;
  // A question read from a word that another correction guessed ("whats" made "what's") is a guess on a guess.
  if (debut->EstCorrige() || Est(Suivant(debut), DrapeauNoeud::Corrige)) return false;
  if (EstInversionConditionnelle(debut)) return false;
  if (AGauche(debut, UnDe(NeitherNeverNoNorNotOnly, Mot::LittleAdv)) || NeitherNeverNoNorNotOnly(debut)) return false;
  if (!AdvOuDeterOuPronInterroPasWhatSaufWhatAbout(debut) && AGauche(debut, ComparatifDevantInversion, 2)) return false;
  const NoeudEN* avant = Precedent(debut);
  if (avant && !Est(debut, Categorie::Contraction) && Est(avant, Propriete::RoleConjDebutPhrase) &&
      !Est(avant, Propriete::PaireCorrel) && DebutPhrase(avant))
    return false;
  if (QuestionEnBe(debut)) return false;

  // "Where are you going." but not "Whoever knows it.", "How she did it remains a mystery." or "Who knows where he is."
  const bool howCanISay = HowCanISay(debut) && Suivant(debut, 4) != n;
  if (AdvOuDeterOuPronInterroPasWhatSaufWhatAbout(debut) && SuiviCommeUneQuestion(debut) && !howCanISay &&
      !SuiviDUnSecondVerbe(debut, n) && !FinitPar(debut, u"ever")) {
    const NoeudEN* apres = Suivant(debut);
    const bool whoKnows = Est(debut, Mot::Who) && EstForme(apres, Mot::Know, Flexion::TroisiemeSing) &&
                          !(MotQuestion(Suivant(apres)) || IfOuWhether(Suivant(apres)) || Suivant(apres) == n);
    if (!whoKnows) return true;
  }
  if (ModalSelonTag(debut) && ModalInverse(debut)) return true;
  if (AuxiliaireInverse(debut)) return true;
  if (BeDevantDemonstratif(debut)) return true;
  return QuestionApresCondition(debut, n);
}

// "I wonder whether he came?" but not "I wonder: will he come?"
bool PointInterroDansPhraseInterroIndirecte(const NoeudEN* n) {
  if (!EstExactement(n, u"?") || !FinPhrase(n) || n->EstCorrige() || Est(Precedent(n), Mot::Or)) return false;
  const auto questionCitee = [n](const NoeudEN* mot) {
    return (mot->PeutEtreCateg(Categorie::AdvInterro) || ModalOuAuxiliaire(mot)) && GuilOuvrant(Precedent(mot)) &&
           !Entre(mot, n, GuilFermant);
  };
  if (AGauche(n, questionCitee)) return false;
  const NoeudEN* verbe = AGauche(n, IndiceLexicalQuestionIndirecte);
  if (!verbe || AGauche(verbe, MotQuestionOuModalOuAuxSuiviDePronomPersoSujet)) return false;
  // "Want to know how to speak to them?" drops its "Do you"; "…asking how should we live?" inverts.
  const NoeudEN* premier = n->DonnePremierNoeudPhrase();
  if (Est(premier, {Tag::VB, Tag::VBP}) || Est(premier, Tag::TO)) return false;
  const auto inversion = [](const NoeudEN* mot) {
    return (ModalSelonTag(mot) || Auxiliaire(mot)) && PronomPersonnelSujet(Suivant(mot));
  };
  if (ADroite(verbe, inversion)) return false;
  const bool introduit = Est(Suivant(verbe), Mot::Whether) || Est(Suivant(verbe), u"if") ||
                         MotQuestion(Suivant(verbe)) || IfOuWhether(Suivant(verbe, 2)) ||
                         MotQuestion(Suivant(verbe, 2));
  const auto questionDirecte = [verbe, introduit](const NoeudEN* q) {
    if (!MotQuestion(q) && !ModalOuAuxiliaireSuiviDePronomPersoSujetOuEnDebutPhrase(q)) return false;
    if (CommenceParMaj(q) || Entre(verbe, q, GuillemetDouble)) return true;
    const auto coupure = [q](const NoeudEN* mot) {
      return (Virgule(mot) || TraitUnionOuTiret(mot)) && Distance(mot, q) <= 2;
    };
    const auto conjonction = [q](const NoeudEN* mot) { return ConjonctionCoordination(mot) && Distance(mot, q) <= 2; };
    return Entre(verbe, q, coupure) || (!introduit && Entre(verbe, q, conjonction));
  };
  if (ADroite(verbe, questionDirecte)) return false;
  if (TagQuestion(Precedent(n)) || (verbe->DonneIndice() == 1 && Est(Precedent(verbe), u"ever"))) return false;
  return !ADroite(verbe, u":");
}

// A sign in the sentence that it asks: an inversion, a question word, a tag, "come again?".
static bool IndiceDeQuestion(const NoeudEN* mot) {
  if (AuxInversay(mot) || MotQuestionDansQuestion(mot) || IsThere(mot) || WhatDansExpressionInterro(mot) ||
      TagQuestionLexical(mot))
    return true;
  if (DebutPhrase(mot) && Est(mot, u"come") && Est(Suivant(mot), u"again")) return true;
  return mot->PeutAvoirPropriete(Propriete::Modal) &&
         (DebutPhraseOuSegment(mot) || DeuxPointsOuPointVirg(Precedent(mot)));
}

// "He left on Monday?" with no question word, inversion or tag.
bool PointInterroDansPhraseDeclarative(const NoeudEN* n) {
  if (!EstExactement(n, u"?") || !FinPhrase(n)) return false;
  if (!AGauche(n, VerbeBaseOuPresentOuPastTensePasPrecedayDeWhichNiThat)) return false;
  const NoeudEN* precedent = Precedent(n);
  if (DebutPhrase(precedent) && Est(precedent, &NoeudEN::EstVerbe)) return false;
  if (AGauche(n, IndiceDeQuestion)) return false;
  // "You're coming, OK?", "I beg your pardon?"
  if (TagQuestion(precedent) || GuilFermant(precedent) || Est(precedent, {u"OK", u"okay", u"then"}) ||
      (Est(precedent, u"pardon") && AGauche(precedent, u"beg", 3)))
    return false;
  // "He left, you know?"
  const NoeudEN* troisieme = Precedent(n, 3);
  return !(Virgule(troisieme) && Est(Suivant(troisieme), u"you") && Est(Suivant(troisieme, 2), u"know"));
}

static const NoeudEN* YouAvantLeVerbe(const NoeudEN* n) {
  const NoeudEN* verbe = AGauche(n, IndiceLexicalQuestionIndirecte);
  return verbe ? AGauche(verbe, u"you", 3) : nullptr;
}

bool PointInterroDansPhraseInterroIndirectePasLeadingQuestion(const NoeudEN* n) {
  return PointInterroDansPhraseInterroIndirecte(n) && AGauche(n, IndiceLexicalQuestionIndirecte) && !YouAvantLeVerbe(n);
}

// "You know what he said?" asks for a yes.
bool PointInterroDansLeadingQuestion(const NoeudEN* n) {
  if (!PointInterroDansPhraseInterroIndirecte(n)) return false;
  const NoeudEN* verbe = AGauche(n, IndiceLexicalQuestionIndirecte);
  const NoeudEN* you = YouAvantLeVerbe(n);
  // "If you do not know someone, who might help?" asks in its main clause.
  if (!you || Nom(Precedent(you)) || ConjonctionSubordination(Precedent(you))) return false;
  return !(EstExactement(Suivant(verbe), u"?") && Est(Precedent(verbe), u"you"));
}

// "Is" at the head of a sentence may begin a statement cut short: the language model decides.
bool RemplaceParPointInterroEtAjusteScore(CorrectionCandidate& c) {
  c.poids = DebutPhrase(c.premier) && EstExactement(c.premier, u"Is") ? 0.0 : 10.0;
  return c.Remplace(u"?");
}

constexpr MessageFixe kMessages[] = {
    {"MsgPointInterro", u"An interrogative sentence should end with a question mark.", Niveau::Certain,
     CodeErreur::EN_EndPunctuation, Guide::Punct_QuestionMark, Regroupement::Point},
    {"MsgPasPointInterroDansInterroIndirecte",
     u"Declarative sentences should end with a period even if they contain an indirect question.", Niveau::Certain,
     CodeErreur::EN_EndPunctuation, Guide::Punct_QuestionMark, Regroupement::Point},
    {"MsgAlertePointInterroDansPhrDeclarative",
     u"Make sure that the question mark is relevant. It is usually unnecessary if there is no question word or "
     u"subject–auxiliary inversion in the sentence.",
     Niveau::Possible, CodeErreur::EN_EndPunctuation, Guide::Punct_QuestionMark, Regroupement::AlertePoint},
    {"MsgLeadingQuestion",
     u"Omitting the auxiliary makes this a leading question, one that presupposes a specific answer. If this is not "
     u"the desired effect, consider adding an auxiliary before \vGyou\vg or making the sentence declarative by "
     u"changing the question mark for a period (\vG.\vg).",
     Niveau::Probable, CodeErreur::EN_LeadingQuestion, Guide::Synt_OtherQuestions, Regroupement::AlerteInterrogative},
};

void EnregistrePointsDInterrogation(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, PointFinalDePhraseInterrogative, PointInterroDansPhraseInterroIndirecte,
             PointInterroDansPhraseInterroIndirectePasLeadingQuestion, PointInterroDansLeadingQuestion,
             RemplaceParPointInterroEtAjusteScore, PointInterroDansPhraseDeclarative);
  registre.Ajoute(kMessages);
  registre.Implique("PointFinalDePhraseInterrogative", u"case=none");
}

}  // namespace parlix
