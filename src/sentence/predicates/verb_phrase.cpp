// Tests on auxiliaries, negation and the verb that governs a word.
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/subject_number.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"

namespace parlix {

// The first word after the auxiliary that is neither an adverb nor part of an inverted subject.
static const NoeudEN* VerbeApres(const NoeudEN* auxiliaire) {
  // In "has he often gone", this skips "he" and "often" and stops at "gone". The tests for modal,
  // perfect and be auxiliaries find their verb here, so a change to what may be skipped affects
  // them all.
  return ADroite(auxiliaire, Non(&NoeudEN::EstIntercalableApresAuxiliaire));
}

// In "they have friends invited" a noun phrase on each side makes "have" a main verb, unless the first is the
// question word of "what have they done?".
static bool EstEntreSujetEtObjet(const NoeudEN* auxiliaire, const NoeudEN* verbe, bool apresAutreAuxiliaire) {
  const NoeudEN* precedent = Precedent(auxiliaire);
  // After another auxiliary the subject is one word further left: in "they will have friends
  // invited", "will" comes just before "have", and "they" before that.
  const bool apresSujet = DansSN(precedent) || (apresAutreAuxiliaire && DansSN(Precedent(precedent)));
  if (!apresSujet || !Entre(auxiliaire, verbe, DansSN)) return false;
  if (!MotQuestion(precedent) || Est(precedent, {u"who", u"which"}) || !DansPhraseInterrogative(auxiliaire))
    return true;
  // One noun phrase in a question may be the inverted subject. A second one starting before the
  // verb must be an object. "What have they done?" has just "they", so "have" remains an
  // auxiliary.
  return Entre(Entre(auxiliaire, verbe, &NoeudEN::DebutSN), verbe, &NoeudEN::DebutSN);
}

static bool AuxFuturOuConditionnel(const NoeudEN* n) { return n && (n->EstAuxFutur() || n->EstAuxConditionnel()); }

static bool PorteUnVerbeOuUneQuestion(const NoeudEN* n) {
  // The second case keeps short questions such as "Do you?", where no base verb follows.
  return n->EstAuxiliaireDeVerbeBase() || (DebutPhraseOuSegment(n) && DansPhraseInterrogative(n));
}

static bool BeOuContraction(const NoeudEN* n) { return Est(n, Mot::Be) || n->EstContractionDeBe(); }

static bool IfOuAsIf(const NoeudEN* n) { return Est(n, {Mot::If, Mot::AsIf, Mot::AsThough}); }

bool NoeudEN::EstContractionDeBe() const {
  // "'s" is not listed, since it can also stand for "has"; EstContractionVerbale adds it
  // separately. "'d" is in none of these lists either, and is judged by the verb after it.
  return Est(this, {u"aren't", u"isn't", u"weren't", u"wasn't", u"'m", u"'re"});
}

bool NoeudEN::EstContractionDeDo() const { return Est(this, {u"don't", u"doesn't", u"didn't"}); }

bool NoeudEN::EstContractionDeHave() const { return Est(this, {u"hasn't", u"haven't", u"hadn't", u"'ve"}); }

bool NoeudEN::EstContractionVerbale() const {
  return EstContractionDeBe() || EstContractionDeDo() || EstContractionDeHave() ||
         EstMotPredefini(Mot::ApostropheSContraction);
}

bool NoeudEN::EstVerbeOuContractionVerbale() const { return EstVerbe() || EstContractionVerbale(); }

bool NoeudEN::EstIntercalableApresAuxiliaire() const {
  // "gonna" is skipped so that the search in "he's gonna leave" reaches "leave".
  // EstEmployayCommeAuxiliaire counts on this when it looks for "gonna" before a base verb.
  return EstAdverbe() || Est(this, Chunk::O) || EstMot(u"gonna") ||
         (DansSN() && !Est(this, Categorie::PronInterro) && !VerbePasParticipe(this));
}

bool NoeudEN::EstAuxiliaireDeVerbeBase() const {
  const NoeudEN* verbe = VerbeApres(this);
  if (!VerbeInfinitif(verbe)) return false;
  // "those who can the others help": the second noun phrase is the verb's own subject.
  return !(Est(Precedent(), &NoeudEN::DansSN) && Entre(this, verbe, &NoeudEN::DansSN) &&
           !DansPhraseInterrogative(verbe));
}

// The base verb is what tells the auxiliary from the noun in "his will".
bool NoeudEN::EstAuxFutur() const { return Est(this, {u"will", u"won't", u"'ll"}) && EstAuxiliaireDeVerbeBase(); }

bool NoeudEN::EstAuxConditionnel() const {
  // In "you'd better go" the "'d" stands for "had", hence the exception.
  return (Est(this, {u"would", u"wouldn't"}) || (EstMot(u"'d") && !Est(Suivant(), u"better"))) &&
         EstAuxiliaireDeVerbeBase();
}

bool NoeudEN::EstAuxiliaireModal() const {
  if (AuxFuturOuConditionnel(this)) return true;
  const bool negatif = Est(this, {u"couldn't", u"can't", u"cannot", u"daren't", u"mayn't", u"mightn't", u"mustn't",
                                  u"needn't", u"oughtn't", u"shan't", u"shouldn't"});
  // The negative forms are matched by their text, so they pass whatever their tag, but they too
  // need a base verb.
  return (negatif || EstModalSelonTag()) && EstAuxiliaireDeVerbeBase();
}

bool NoeudEN::EstAuxDoAuPresent() const {
  // "Do" is also accepted when read as the noun, provided that the last test finds it a verb or a
  // question to carry.
  const bool present = (Est(this, Mot::Do) && Est(this, {Flexion::Base, Flexion::TroisiemeSing})) ||
                       Est(this, {u"doesn't", u"don't"}) || EstForme(this, Mot::DoNoun, Flexion::Base);
  return present && PorteUnVerbeOuUneQuestion(this);
}

bool NoeudEN::EstAuxDoAuPasse() const {
  return (EstForme(this, Mot::Do, Flexion::Passe) || EstMot(u"didn't")) && PorteUnVerbeOuUneQuestion(this);
}

bool NoeudEN::EstAuxDo() const { return EstAuxDoAuPresent() || EstAuxDoAuPasse(); }

bool NoeudEN::EstGoingToFutur() const {
  // "Going to Paris" fails for want of an infinitive, and "was going to leave" because the be
  // before it must be present. An adverb may come between, as in "is now going to leave".
  return EstMot(u"going") && Est(Suivant(), u"to") && VerbeInfinitif(DonneDeuxiemeSuivant()) &&
         ApresAdvEventuel(this, BePresent);
}

bool NoeudEN::EstAuxiliaireParfait() const {
  // "'s" and "'d" are still ambiguous at this point. The past participle required below separates
  // "he'd gone" from "he'd go".
  const bool have = (Est(this, Mot::Have) && !Est(this, Flexion::ParticipePresent)) || EstContractionDeHave() ||
                    Est(this, Mot::ApostropheSContraction) || EstMot(u"'d");
  // After the auxiliary do, have is a main verb. Adverbs are passed over, so "do not have" is
  // caught too.
  if (!have || Est(AGauche(this, PasAdv), &NoeudEN::EstAuxDo)) return false;
  const NoeudEN* participe = VerbeApres(this);
  if (!Est(participe, Flexion::ParticipePasse) ||
      EstEntreSujetEtObjet(this, participe, AuxFuturOuConditionnel(Precedent())))
    return false;
  // In "here's" and "there's" the contraction stands for "is".
  return !(EstMot(u"'s") && Est(Precedent(), {u"here", u"there"}));
}

bool NoeudEN::EstEmployayCommeAuxiliaire() const {
  if (!BeOuContraction(this) && !Est(this, Mot::ApostropheSContraction)) return false;
  const NoeudEN* verbe = VerbeApres(this);
  // "Born" is accepted by name, and a base verb only right after "gonna".
  if (!Est(verbe, {Flexion::ParticipePasse, Flexion::ParticipePresent}) && !Est(verbe, Mot::Born) &&
      !(Est(verbe, Flexion::Base) && Est(verbe->Precedent(), u"gonna")))
    return false;
  // After a modal or a perfect, as in "will be" or "have been", the subject has to be looked for
  // one word further left.
  return !EstEntreSujetEtObjet(this, verbe,
                               AuxFuturOuConditionnel(Precedent()) || Est(Precedent(), &NoeudEN::EstAuxiliaireParfait));
}

bool NoeudEN::EstAuxiliairePassif() const {
  // The cop relation is accepted along with auxpass, so the form of the governing word has the
  // last say: a past participle, or an adjective that could be one.
  return Est(this, {Relation::auxpass, Relation::cop}) &&
         (BeOuContraction(this) || Est(this, {Mot::Get, Mot::ApostropheSContraction})) &&
         (ParticipePassay(DonneMere()) || AdjAmbiguVerbePartPassay(DonneMere()));
}

bool NoeudEN::EstAuxiliaireFini() const {
  // Modals and contractions are finite by themselves, so they are settled before any inflection is
  // looked at.
  if (EstModalSelonTag() || EstContractionDeBe() || EstContractionDeHave() || EstContractionDeDo()) return true;
  if (Est(this, Flexion::ParticipePresent)) return false;
  // The base form is refused for be alone: "they have" and "they do" are finite in that form,
  // while the present of be is "am", "is" or "are".
  return Est(this, Mot::Have) || (Est(this, Mot::Do) && !Est(this, Flexion::ParticipePasse)) ||
         (Est(this, Mot::Be) && !Est(this, {Flexion::Base, Flexion::ParticipePasse}));
}

bool NoeudEN::AFormeAccordable() const {
  // These are the forms that can change with the subject. The past counts for be alone, because
  // "was" and "were" differ while "walked" suits every person.
  return Est(this, {Flexion::Base, Flexion::TroisiemeSing, Flexion::BeAm, Flexion::BeAre, Flexion::BeWas}) ||
         EstForme(this, Mot::Be, Flexion::Passe);
}

bool NoeudEN::EstNegay() const {
  if (Fille(this, Relation::neg) || APropriete(Propriete::FormeNegativeContracteeDe) ||
      Est(DonneMere(), Propriete::FormeNegativeContracteeDe))
    return true;
  // The negative auxiliary may be the verb's governor, its dependent, or the word to its left with
  // a possible adverb between, so all three places are tried.
  return EstVerbe() && (ModalNegOuAuxDoNeg(DonneMere()) || Fille(this, ModalNegOuAuxDoNeg) ||
                        ApresAdvEventuel(this, ModalNegOuAuxDoNeg));
}

// "They insist that he go", "lest he fall", "if need be"
static bool SuitUnMotMandatif(const NoeudEN* verbe) {
  const NoeudEN* mot = AGauche(verbe, Propriete::Mandatif, 5);
  // If no such word is found among the five before the verb, one that governs it from further left
  // will do.
  if (!mot)
    mot = Ascendant(verbe, [verbe](const NoeudEN* n) { return n->EstAvant(verbe) && Est(n, Propriete::Mandatif); });
  // Punctuation or an interrogative adverb in between breaks the link, except after "lest".
  if (!mot || (Entre(mot, verbe, UnDe(Categorie::AdvInterro, Ponctuation)) && !Est(mot, Mot::Lest))) return false;
  // "So" counts only with the base form "be" and a past participle within the next two words, as
  // in "so it be done".
  if (Est(mot, u"so") && !(EstForme(verbe, Mot::Be, Flexion::Base) && ADroite(verbe, Flexion::ParticipePasse, 2)))
    return false;
  // Be is accepted after any of these words, which lets "if need be" through. Other verbs are
  // refused after "if", a noun or a preposition, so "if they go" is not taken for a subjunctive.
  return BeOuContraction(verbe) || !(IfOuAsIf(mot) || Est(mot, {Categorie::Noun, Categorie::Prep}));
}

// "if he were here", "were he here, he would…"
static bool EstDansUneCondition(const NoeudEN* verbe) {
  const NoeudEN* sujet = verbe->TrouveSujet();
  // A base form other than be is an ordinary present after "if", so it is left out. "If" may stand
  // up to four words before the subject.
  if ((!Est(verbe, Flexion::Base) || BeOuContraction(verbe)) && AGauche(sujet, IfOuAsIf, 4)) return true;
  // The test for "there" keeps "there were two men" from passing for an inversion.
  const bool inversion =
      Est(verbe, u"were") && verbe->EstAvant(sujet) && !Est(Precedent(verbe), u"there") && DansSN(Suivant(verbe));
  // The inverted clause needs a later verb with no question mark after it, which leaves out "Were
  // they invited?"
  return inversion && ADroite(sujet, Tous(Verbe, PasSuiviDePointInterrogation));
}

bool NoeudEN::EstVerbeDansContexteSansAccord() const {
  if (SuitUnMotMandatif(this) || AGauche(Precedent(), Mot::Whether, 2) || EstDansUneCondition(this)) return true;
  const NoeudEN* souhait = Ascendant(this, UnDe(Mot::WishNoun, Mot::Wish));
  return souhait && souhait->EstAvant(this) && !Entre(souhait, this, Ponctuation);
}

const NoeudEN* NoeudEN::ChercheVerbeConjuguayPrecedent() const {
  const NoeudEN* proche = AGauche(this, VerbeConjuguay, 10);
  // A closing quotation mark on the way means that the verb belongs to quoted words.
  if (Entre(this, proche, GuilFermant)) return nullptr;
  const NoeudEN* lointain = AGauche(proche, VerbeConjuguay, 12);
  if (Entre(proche, lointain, UnDe(ThatConjSub, u"because"))) return nullptr;
  // A subordinator between the two verbs puts the nearer one in a subordinate clause, so the
  // farther one is returned. From "left" in "She smiled when he arrived and left", the nearer is
  // "arrived" and the result is "smiled".
  return Entre(proche, lointain, ConjSubOuPronomRel) ? lointain : proche;
}

const NoeudEN* NoeudEN::ChercheVerbeConjuguayAGauche() const {
  const NoeudEN* verbe = AGauche(this, VerbeConjuguay);
  if (Entre(this, verbe, ConjSubOuPronomRel)) return nullptr;
  // Unlike ChercheVerbeConjuguayPrecedent, this sets no limit of distance. A subordinator anywhere
  // to the left of the verb sends the search on to the verb before it.
  return AGauche(verbe, ConjSubOuPronomRel) ? AGauche(verbe, VerbeConjuguay) : verbe;
}

const NoeudEN* NoeudEN::ChercheVerbeConjuguayADroite() const {
  const NoeudEN* verbe = ADroite(this, VerbeConjuguay);
  if (verbe && !Entre(this, verbe, ConjSubOuPronomRel)) return verbe;
  // This is also reached when a verb was found but lies beyond a subordinator. A past participle
  // two words on then takes its place.
  return VerbePartPassay(DonneDeuxiemeSuivant()) ? DonneDeuxiemeSuivant() : nullptr;
}

bool NoeudEN::EstAuxCorrespondantDePolariteInverse(const NoeudEN* verbe) const {
  // A tag question reverses the polarity of its clause, so two negatives or two positives do not
  // match.
  if (!verbe || ModalOuAuxiliaireNegatif(this) == VerbeDePropositionNegative(verbe)) return false;
  // The tag must agree in form as well: "walks" calls for "doesn't", not "didn't".
  if (DonneNoFormeSelonTag() != verbe->DonneNoFormeSelonTag()) return false;
  const ChaineN base = DonneVerbeEnBase();
  // As a main verb, have takes either tag: "She has a car, doesn't she?"
  const bool lexical = !ModalOuAuxiliaire(verbe) || (VerbeHave(verbe) && !verbe->EstAuxiliaireParfait());
  // "She walks" takes a tag with do and "she is late" one with be. For "she has gone", have is an
  // auxiliary, so do is refused and have is matched.
  return (lexical && base.Egal(u"do", Malgray::Casse)) || base.Egal(verbe->DonneVerbeEnBase(), Malgray::Casse);
}

bool NoeudEN::PronomCompatibleAvec(const NoeudEN* verbe, const NoeudEN* sujet) const {
  if (EstMotExact(u"I") || EstMot(u"you")) return MemeMot(this, sujet);
  // "I" next to "and" makes a plural subject, as in "John and I", so "we" can take it up.
  if (EstMot(u"we")) return Est(sujet, u"we") || (Est(sujet, u"I") && Autour(sujet, Mot::And, 1));
  // "She" can take up "Mary" or "she", but not "he": two different pronouns of the third person
  // singular do not refer to the same subject.
  if (PronomPersonnelSujet3eSing(this))
    return Sujet3eSing(verbe) && (MemeMot(this, sujet) || !PronomPersonnelSujet3eSing(sujet));
  // Any pronoun not handled above gets false here.
  return EstMot(u"they") && SujetPas3eSing(verbe) && !Est(sujet, {u"I", u"you", u"we"});
}

// The complement of these verbs describes the subject, as in "she got angry". Feel, get, keep,
// prove and turn are in the next list too, since they can also describe their object, as in "she
// got him angry".
constexpr Mot kVerbesAttributifs[] = {Mot::Be,    Mot::Appear, Mot::Become, Mot::Come, Mot::Continue,
                                      Mot::Fall,  Mot::Feel,   Mot::Get,    Mot::Go,   Mot::Keep,
                                      Mot::Look,  Mot::Prove,  Mot::Remain, Mot::Seem, Mot::Smell,
                                      Mot::Sound, Mot::Stay,   Mot::Taste,  Mot::Turn};
constexpr Mot kVerbesAttributifsDeLObjet[] = {
    Mot::Account,  Mot::Believe,   Mot::BrandVerb, Mot::Call,    Mot::Certify,    Mot::Consider,  Mot::Declare,
    Mot::Deem,     Mot::Designate, Mot::Drive,     Mot::Esteem,  Mot::Feel,       Mot::Find,      Mot::Get,
    Mot::Have,     Mot::Hold,      Mot::Imagine,   Mot::Judge,   Mot::Keep,       Mot::Label,     Mot::Leave,
    Mot::LikeVerb, Mot::Make,      Mot::Prefer,    Mot::Presume, Mot::Profess,    Mot::Pronounce, Mot::Prove,
    Mot::Put,      Mot::Rate,      Mot::Reckon,    Mot::Render,  Mot::ReportVerb, Mot::Rule,      Mot::Send,
    Mot::Set,      Mot::TermVerb,  Mot::Think,     Mot::Turn,    Mot::Want,       Mot::Wish};

static int NbTypesCatenatifs(const NoeudEN* verbe) {
  int nombre = 0;
  // The loop walks through the numeric values of the enumeration, so the catenative types must
  // stay consecutive, with Decide first and Catch last. A type added outside that range would not
  // be counted.
  for (int type = static_cast<int>(Propriete::VerbeCatenatifDeTypeDecide);
       type <= static_cast<int>(Propriete::VerbeCatenatifDeTypeCatch); ++type)
    nombre += verbe->APropriete(static_cast<Propriete>(type));
  return nombre;
}

bool NoeudEN::EstVerbeAttributif() const { return Est(this, kVerbesAttributifs) || EstContractionDeBe(); }

bool NoeudEN::EstVerbeAttributifDeLObjet() const { return Est(this, kVerbesAttributifsDeLObjet); }

bool NoeudEN::EstVerbeCatenatif() const { return NbTypesCatenatifs(this) >= 1; }

bool NoeudEN::APlusieursTypesCatenatifs() const { return NbTypesCatenatifs(this) >= 2; }

bool NoeudEN::EstComplexeIntransitifAvec(GenreComplement genre) const {
  return AProprieteAvecComplement(Propriete::ComplexIntransVerbWithPredicativeCompl, genre);
}

bool NoeudEN::EstComplexeTransitifAvec(GenreComplement genre) const {
  return AProprieteAvecComplement(Propriete::ComplexTransVerbWithPredicativeCompl, genre);
}

}  // namespace parlix
