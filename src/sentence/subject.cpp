// Finds the subject of a verb. The parser's choice comes first; it is then completed and corrected by lexical and
// positional tests, most of which make up for a typical wrong parse, and at last checked for plausibility.
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

using Noeud = const NoeudEN*;
using enum Relation;
using enum SensRecherche;

// Member predicates under short names, so that Est, Fille, Entre, AGauche and the like can take
// them where they also take a word, a category or an inflection.
constexpr auto kNom = &NoeudEN::EstNom;
constexpr auto kVerbe = &NoeudEN::EstVerbe;
constexpr auto kPonctuation = &NoeudEN::EstPonctuation;
constexpr auto kDeterminant = &NoeudEN::EstDeterminantLexical;
constexpr auto kPronomSujet = &NoeudEN::EstPronomPersonnelSujet;
constexpr auto kPronomObjet = &NoeudEN::EstPronomPersonnelObjet;

// Exact spellings, for contractions that are a single node. "'s" is left out of these lists, since
// it may stand for "is", "has" or a possessive; the code tests it apart through
// Mot::ApostropheSContraction.
constexpr Vue kContractionsDeBe[] = {u"aren't", u"isn't", u"weren't", u"wasn't", u"'m", u"'re"};
constexpr Vue kContractionsDeDo[] = {u"don't", u"doesn't", u"didn't"};
constexpr Vue kNegationsDeHave[] = {u"hasn't", u"haven't", u"hadn't"};
// Verb forms that do not go with a plural noun. Beside a plural subject they show that the real
// subject is another word, often a gerund.
constexpr Flexion kFlexionsSingulier[] = {Flexion::TroisiemeSing, Flexion::BeWas};
constexpr Flexion kParticipes[] = {Flexion::ParticipePasse, Flexion::ParticipePresent};

// A subject farther from its verb than this is refused. Up to 10 the distance raises no doubt,
// from 11 to 15 CorrigeSujetEloigne looks for a closer word, and from 16 EstSujetARejeter gives
// up.
constexpr int kDistanceMaximale = 15;
constexpr int kDistanceSuspecte = 10;

bool MemeMere(Noeud a, Noeud b) { return a && a->AMemeMereQue(b); }
// Both arguments are evaluated before the call, so the fallback search runs even when the first
// one has succeeded.
Noeud Sinon(Noeud noeud, Noeud repli) { return noeud ? noeud : repli; }

bool EstNominal(Noeud noeud) { return Est(noeud, kNom) || Est(noeud, &NoeudEN::EstPronomSujetOuThisThat); }
bool EstNomOuPronomSujet(Noeud noeud) { return Est(noeud, kNom) || Est(noeud, kPronomSujet); }
bool EstBeOuSaContraction(Noeud noeud) { return Est(noeud, Mot::Be) || Est(noeud, kContractionsDeBe); }

bool EstContractionDAuxiliaire(Noeud noeud) {
  return Est(noeud, kContractionsDeBe) || Est(noeud, kContractionsDeDo) || Est(noeud, kNegationsDeHave) ||
         Est(noeud, u"'ve");
}

// The base form counts, since "they bark" looks the same as the infinitive. Of the past forms,
// those of "be" alone count.
bool EstFormeFinie(Noeud noeud) {
  return Est(noeud, {Flexion::Base, Flexion::TroisiemeSing, Flexion::BeAm, Flexion::BeAre, Flexion::BeWas}) ||
         noeud->EstMotPredefiniAvecFlexion(Mot::Be, Flexion::Passe);
}

// "having", "doing", "done", "being", "been" and "be" fail. For "have" just the present participle
// is ruled out, so "had" passes however it is tagged.
bool EstAuxiliaireFini(Noeud verbe) {
  if (verbe->EstModalSelonTag() || EstContractionDAuxiliaire(verbe)) return true;
  if (Est(verbe, Mot::Have)) return !Est(verbe, Flexion::ParticipePresent);
  return !Est(verbe, kParticipes) && (Est(verbe, Mot::Do) || (Est(verbe, Mot::Be) && !Est(verbe, Flexion::Base)));
}

// Decides whether a search is worth making. Contractions are named apart because their category
// need not be Verb.
bool PeutAvoirUnSujet(Noeud verbe) {
  if (!Est(verbe, Categorie::Verb) && !EstContractionDAuxiliaire(verbe) && !Est(verbe, Mot::ApostropheSContraction)) {
    return false;
  }
  // Three signs of an infinitive: a "to" hung on the verb as auxiliary, "be" right after "to", and
  // a base form after "in order to", which can be a single node because the dictionary holds whole
  // phrases.
  const bool infinitif = verbe->ChercheFille([](Noeud fille) { return Est(fille, Tag::TO) && Est(fille, aux); }) ||
                         (Est(verbe, u"be") && Est(Precedent(verbe), u"to")) ||
                         (Est(verbe, Flexion::Base) && Est(Precedent(verbe), u"in order to"));
  return !infinitif;
}

// Search for the subject of one verb, made for a single call of Cherche. `sujet_` is the current
// guess: each step reads it and may replace or clear it, so moving a step changes the result. The
// fields are initialised in the order of their declaration, and `ancre_` must stay after `verbe_`,
// `tete_` and `avant_`, which TrouveAncre reads.
class RechercheSujet {
 public:
  explicit RechercheSujet(Noeud verbe)
      : verbe_(verbe),
        tete_(verbe->DonneMere()),
        avant_(verbe->Precedent()),
        premier_(verbe->DonneHypothese()->DonnePremierNoeud()),
        question_(EstExactement(verbe->DonneHypothese()->DonneDernierNoeud(), u"?")),
        ancre_(TrouveAncre()) {}

  // The guards are needed because a correction can clear the guess. If that happens to the
  // parser's choice, the searches below start afresh; if it happens to a later guess, the
  // remaining corrections are skipped and SujetJusteAvant gets the last try.
  Noeud Cherche() {
    PrendsSujetDuParseur();
    if (!sujet_ && tete_) PrendsSujetDeLaTete();
    if (sujet_) CorrigeSujetDuParseur();
    if (!sujet_ && Est(ancre_, cop)) ChercheSujetDeCopule();
    if (!sujet_ && Est(ancre_, dep)) ChercheSujetDeDependant();
    if (!sujet_) {
      ChercheDansLArbre();
      ChercheDansLeVoisinage();
      if (!sujet_) sujet_ = DernierRecours();
    }
    if (sujet_) CorrigeSujetEloigne();
    if (sujet_) CorrigeRattachement();
    if (sujet_) CorrigeSujetNonNominal();
    if (sujet_) CorrigeTournures();
    if (!sujet_) sujet_ = SujetJusteAvant();
    // EstSujetARejeter may put another word in `sujet_` before it answers, so the value must be
    // read after the call.
    return sujet_ && !EstSujetARejeter() ? sujet_ : nullptr;
  }

 private:
  // Keeps the present guess when the new one is null. A plain assignment to `sujet_` can instead
  // clear it, and the steps below use both on purpose.
  void Prends(Noeud noeud) { sujet_ = Sinon(noeud, sujet_); }
  bool SujetAvantVerbe() const { return Precede(sujet_, verbe_); }
  bool VerbeAvantSujet() const { return Precede(verbe_, sujet_); }

  Noeud TrouveAncre() const;
  void PrendsSujetDuParseur();
  void PrendsSujetDeLaTete();
  bool PrendsComplementDuPartitif();
  void CorrigeSujetDuParseur();
  void CorrigeTeteDuSujet();
  void ChercheSujetDeCopule();
  void CorrigeSujetDeCopule();
  void ChercheSujetDeDependant();
  bool HeriteDuSujetDe(Noeud verbeRegissant) const;
  void ChercheDansLArbre();
  void ChercheDansLeVoisinage();
  Noeud SujetDuVerbeCoordonne() const;
  void ChercheSujetExistentiel();
  Noeud DernierRecours() const;
  void CorrigeSujetEloigne();
  void CorrigeRattachement();
  void CorrigeSujetNominal();
  void CorrigeSujetPassif();
  void CorrigeSujetNonNominal();
  void CorrigeTournures();
  Noeud SujetJusteAvant() const;

  bool EstSujetARejeter();
  bool EstMotImpropre() const;
  bool EstMalPlace() const;
  bool EstMalRattache() const;
  bool EstSeparePonctuation() const;
  bool EstSepareParVirgule() const;

  Noeud verbe_;
  Noeud tete_;
  Noeud avant_;
  Noeud premier_;
  bool question_;
  Noeud ancre_;  // the node that the parser hangs the subject on
  Noeud sujet_ = nullptr;
};

// ---- The parser's choice ----

Noeud RechercheSujet::TrouveAncre() const {
  // In "has barked", "has" hangs on "barked", and the subject hangs there too, so the head is
  // searched in place of the auxiliary. The auxiliary remains the anchor when a verb form for a
  // singular subject follows it.
  Noeud ancre = verbe_;
  if (Est(verbe_, {aux, auxpass}) && !Est(Suivant(verbe_), kFlexionsSingulier)) ancre = tete_;
  // In "The dog may be late", both "may" and "be" hang on "late". The anchor moves to "be", and
  // ChercheSujetDeCopule then finds "dog" on the shared mother.
  if (Est(verbe_, aux) && !Est(ancre, kVerbe)) ancre = Sinon(Soeur(verbe_, cop), ancre);
  // A verb that opens a question may be parsed as the main verb, with the real one as its clause:
  // for "Does the dog bark?" the anchor is then "bark", which holds "dog".
  if (!avant_ && verbe_->ChercheMotExact(kSansLimite, u"?", Droite)) {
    if (Noeud completive = Fille(verbe_, ccomp); Est(completive, Categorie::Verb)) ancre = completive;
  }
  return ancre;
}

// The left side has priority, as the usual place of a subject; the right side serves inverted
// clauses.
void RechercheSujet::PrendsSujetDuParseur() {
  const Relation relation = Est(verbe_, auxpass) ? nsubjpass : nsubj;
  sujet_ = Sinon(ancre_->ChercheFilleAvecRelationLaPlusProche(relation, Gauche),
                 ancre_->ChercheFilleAvecRelationLaPlusProche(relation, Droite));
  // Covers the auxiliaries that are not labelled passive themselves: in "has been seen", "has" is
  // a plain auxiliary, but "seen" has a passive subject.
  if (!sujet_) sujet_ = Fille(ancre_, nsubjpass);
}

// "He came and saw"
void RechercheSujet::PrendsSujetDeLaTete() {
  // What may not stand between the two verbs if they are to share a subject. Verbs, adverbs,
  // coordinators, prepositions and particles are let through.
  const auto horsGroupeVerbal = [](Noeud noeud) {
    return !noeud->EstVerbe() && !noeud->EstAdverbe() && !noeud->EstConjCoord() && !noeud->EstPrepOuParticule();
  };
  Noeud sujetDeLaTete = Fille(tete_, nsubj);
  // The subject must stand right before the head. In "He came and saw", "He" is next to "came",
  // and nothing but "and" separates the verbs, so "saw" takes "He".
  if (tete_->EstVerbe() && sujetDeLaTete != verbe_ && Suivant(sujetDeLaTete) == tete_ &&
      !verbe_->ChercheNoeudEntre(tete_, horsGroupeVerbal)) {
    const bool auxiliaire = Est(tete_, {Mot::Have, Mot::Be}) || tete_->EstContractionVerbale();
    // Stricter than the test above: two coordinated verbs may have just "and" and adverbs between
    // them.
    const bool coordonnes = Entre(tete_, verbe_, Mot::And) && !tete_->ChercheNoeudEntre(verbe_, [](Noeud noeud) {
      return !Est(noeud, Mot::And) && !noeud->EstAdverbe();
    });
    if (auxiliaire || coordonnes) sujet_ = sujetDeLaTete;
  }
  // "In the box are the keys"
  if (Est(ancre_, cop) && Est(tete_, Categorie::Noun) && Est(Soeur(ancre_, nsubj), {Tag::TO, Tag::IN})) sujet_ = tete_;
}

// With these words, the verb agrees with their complement.
bool RechercheSujet::PrendsComplementDuPartitif() {
  // The result tells whether the subject was one of these words, not whether a complement was
  // found. On true, the callers make no further correction, even if `sujet_` is now null.
  if (Est(sujet_, {Mot::Kind, Mot::Sort, Mot::Type}) && Est(sujet_, Flexion::Base) && Est(Suivant(sujet_), u"of") &&
      Est(Precedent(sujet_), {u"these", u"those"})) {
    Prends(Fille(Suivant(sujet_), pobj));  // "these kind of cars"
    return true;
  }
  if (!sujet_->EstAdverbe() && !Est(sujet_, u"some")) return false;
  // A plain assignment: when the preposition has no object the guess is cleared, and Cherche goes
  // on to its own searches. An adverb without a preposition is left as it is.
  if (Noeud preposition = Fille(sujet_, prep)) sujet_ = Fille(preposition, pobj);  // "some of the students"
  return true;
}

void RechercheSujet::CorrigeSujetDuParseur() {
  if (PrendsComplementDuPartitif()) return;
  if (Est(verbe_, advcl) && !Fille(verbe_, expl)) {
    // In an adverbial clause without an expletive, the one change considered is a sister tagged
    // VBG; if there is none, the parser's choice stands.
    Prends(Soeur(verbe_, Tag::VBG));
  } else {
    CorrigeTeteDuSujet();
  }
}

// The parser found the right phrase but may have taken the wrong word for its head.
void RechercheSujet::CorrigeTeteDuSujet() {
  // At most one branch applies. A gerund replaces its noun when it opens the sentence, or stands
  // at index 1 after a word that is no prenominal modifier; in "The rising taxes are", the article
  // prevents the change.
  Noeud gerondif = Fille(sujet_, Flexion::ParticipePresent);
  if (gerondif && (gerondif == premier_ || (gerondif->DonneIndice() == 1 && !premier_->EstModificateurPrenominal()))) {
    sujet_ = gerondif;  // "Raising taxes is"
  } else if (SujetAvantVerbe() && EstExactement(Suivant(sujet_), u")")) {
    // The parser took the last word of a bracketed aside. In "The dog (a poodle) barks", the
    // candidate is the word before the opening bracket, "dog".
    Noeud avantParenthese = Precedent(sujet_->ChercheMotExact(kSansLimite, u"(", Gauche));
    if (AmbiguAvec(avantParenthese, Categorie::Noun)) sujet_ = avantParenthese;
  } else if (SujetAvantVerbe() && !AGauche(sujet_, Categorie::Verb) &&
             Contient(SousVue(verbe_->DonneHypothese()->DonneTexte(), 0, sujet_->DonneFin()), u"as well as",
                      Malgray::Casse)) {
    // In "The cat as well as the dogs is", the parser's "dogs" gives way to the closest noun on
    // its left, "cat". The text is cut at the end of the subject, so a later "as well as" has no
    // effect.
    Prends(AGauche(sujet_, kNom));
  } else if (sujet_->EstNom() && Ambigu(sujet_, Categorie::Noun, Categorie::Verb)) {
    // "barks" was read as a noun with "dog" as its modifier. A subject that can be both noun and
    // verb ends the chain here, even when no "or" follows and nothing is changed.
    if (SujetAvantVerbe() && Est(Suivant(sujet_), Mot::Or)) Prends(Fille(sujet_, nn));  // "the dog barks or bites"
  } else if (ancre_ != verbe_) {
    Noeud determinant = Soeur(ancre_, det);
    // "many" or "most" can itself be the subject when it is the anchor's one sister and the word
    // it hangs on is not clearly a noun.
    if (Est(determinant, {u"many", u"most"}) && ancre_->DonneNbSoeurs() == 1 &&
        (!Est(Mere(determinant), kNom) || Ambigu(Mere(determinant), Categorie::Noun, Categorie::Prep))) {
      sujet_ = determinant;
    }
  } else if (VerbeAvantSujet() && Est(sujet_, Flexion::ParticipePasse) && Fille(sujet_, nsubj)) {
    // After an inversion, a participle that has a subject of its own is no subject; a noun loosely
    // attached on its left is preferred, and without one the guess is kept.
    Prends(sujet_->ChercheFille([](Noeud fille) { return fille->EstNom() && Est(fille, dep); }, Gauche));
  }
}

// ---- When the parser gave none ----

void RechercheSujet::ChercheSujetDeCopule() {
  if (tete_) {
    // A copula has no subject of its own in the tree: in "The dog is late", both "dog" and "is"
    // hang on "late". The sister nearest to the verb is taken, first on its left.
    sujet_ = Sinon(tete_->ChercheFilleAvecRelationLaPlusProcheDe(nsubj, verbe_, Gauche),
                   tete_->ChercheFilleAvecRelationLaPlusProcheDe(nsubj, verbe_, Droite));
  }
  if (sujet_) return CorrigeSujetDeCopule();

  Noeud attribut = Mere(ancre_);
  Noeud proposition = Fille(attribut, csubj);
  // A clause can be the subject if its verb is a gerund or has "to": in "To err is human", "err"
  // hangs on "human" and has "To" as a child.
  if (Est(proposition, kVerbe) && (Est(proposition, Flexion::ParticipePresent) || Fille(proposition, Mot::To))) {
    sujet_ = proposition;  // "To err is human"
    return;
  }
  // With no subject in the tree, the attribute may be the subject itself, if it precedes the
  // copula, if "there" is next to the verb, or if the copula opens a question. A "that" on the
  // left or an "and" just before forbids it, since the clause may then depend on something
  // earlier.
  const bool inversion = Precede(attribut, ancre_) || (VerbeBe(ancre_) && verbe_->ChercheMot(1, u"there", DeuxCotes)) ||
                         (ancre_ == premier_ && question_);
  if (EstNominal(attribut) && inversion && !verbe_->ChercheMot(kSansLimite, u"that", Gauche) &&
      !Est(avant_, Mot::And)) {
    sujet_ = attribut;
  }
}

void RechercheSujet::CorrigeSujetDeCopule() {
  if (PrendsComplementDuPartitif()) return;
  // A gerund without a determiner is settled in this block, and the return keeps the noun tests
  // below from replacing it. After another verb, a noun underneath it is preferred if there is
  // one.
  if (Est(sujet_, Flexion::ParticipePresent) && !Est(Precedent(sujet_), kDeterminant)) {
    if (sujet_ == premier_ && tete_->EstNom()) {
      sujet_ = tete_;  // "Following are the results"
    } else if (Est(Precedent(sujet_), kVerbe)) {
      Prends(sujet_->ChercheDescendant(kNom));
    }
    return;
  }
  Noeud gerondif = sujet_->ChercheFille(
      [](Noeud fille) { return fille->EstVerbe() && fille->DonneMot().TerminePar(u"ing", Malgray::Casse); });
  Noeud epithete = sujet_->ChercheFilleAvecRelation(amod, Gauche);
  // "that people smoking is harmful": "people" is plural and "is" singular, so the verb agrees
  // with "smoking".
  if (gerondif && Est(sujet_, Flexion::Pluriel) && Est(Precedent(sujet_), Mot::ThatConj) &&
      Est(verbe_, kFlexionsSingulier)) {
    sujet_ = gerondif;
  } else if (Est(sujet_, Mot::What) && Precede(verbe_, tete_) && Nom(tete_)) {
    sujet_ = tete_;  // "What are the odds?"
  } else if (Est(epithete, Tag::VBG) && !Est(Precedent(epithete), kDeterminant)) {
    // The determiner decides: in "the flying planes", the gerund merely describes the planes and
    // the noun remains the subject.
    sujet_ = epithete;  // "and flying planes is hard"
  }
}

// Tells whether the anchor can share the subject of the verb it hangs on. Side by side, one of the
// two must be non-finite, as in "has barked". At a distance, a governing verb that comes first
// shares its subject unless the anchor is a form of "be" or a coordinator stands between them.
bool RechercheSujet::HeriteDuSujetDe(Noeud verbeRegissant) const {
  if (Suivant(verbeRegissant) == ancre_) return !EstFormeFinie(verbeRegissant) || !EstFormeFinie(ancre_);
  return !Precede(verbeRegissant, ancre_) ||
         !(EstBeOuSaContraction(ancre_) || Entre(verbeRegissant, ancre_, ConjonctionCoordination));
}

void RechercheSujet::ChercheSujetDeDependant() {
  // In a relative clause, a loose "that" just before the verb is its subject.
  if (Est(Precedent(ancre_), u"that") && Est(Precedent(ancre_), dep)) {
    sujet_ = Precedent(ancre_);
    return;
  }
  Noeud regissant = Mere(ancre_);
  // The governing noun already serves another verb, as the object of an earlier one for instance,
  // so it cannot simply be taken for this one.
  const bool dejaEmploye =
      (Soeur(ancre_, nsubj) && AGauche(ancre_, Verbe)) || (Est(regissant, dobj) && AGauche(regissant, Verbe));
  if (EstNominal(regissant) && !Est(regissant, null) && !dejaEmploye && Precede(regissant, ancre_) &&
      !ancre_->ChercheMotExactEntre(regissant, u")") && !Est(Precedent(regissant), Flexion::ParticipePresent)) {
    sujet_ = regissant;
  } else if (regissant->EstVerbe()) {
    Noeud sujet = Fille(regissant, nsubj);
    // The subject of the governing verb must not come after the verb in hand. If that verb has
    // none, the guess stays null and Cherche goes on searching.
    if (HeriteDuSujetDe(regissant) && !Precede(verbe_, sujet) && !Soeur(regissant, nsubj)) sujet_ = sujet;
  } else if (Est(regissant, dep)) {
    // Two loose nodes in a row say little about the structure, so a sister labelled as subject
    // will do, provided that it precedes the verb.
    sujet_ = ancre_->ChercheSoeur([&](Noeud soeur) { return Est(soeur, nsubj) && Precede(soeur, verbe_); });
  }
}

// Here and in ChercheDansLeVoisinage, each guess overrides those before it.
void RechercheSujet::ChercheDansLArbre() {
  if (Noeud dependant = Fille(ancre_, dep); Precede(dependant, ancre_) && !dependant->EstVerbe()) sujet_ = dependant;
  Prends(Fille(ancre_, attr));
  // The auxiliary belongs to an open complement, whose understood subject may be the object of the
  // governing verb.
  if (Est(verbe_, aux) && Est(tete_, xcomp)) Prends(Fille(Mere(tete_), dobj));
  if (Est(verbe_, parataxis)) sujet_ = tete_;
  // The clause hangs on a noun or pronoun, as a relative clause does: for "has" in "the dog that
  // has barked", this is "dog".
  if (Est(verbe_, aux) && EstNominal(Mere(tete_)) && !Est(Mere(tete_), null)) sujet_ = Mere(tete_);
  if (Est(verbe_, dep) && Est(tete_, xcomp)) sujet_ = Mere(tete_);
  // In "Here are the keys", the noun follows the verb and hangs on it.
  if (Est(verbe_, Mot::Be) && Est(avant_, u"here") && Fille(verbe_, advmod) == avant_) Prends(Fille(verbe_, kNom));
}

void RechercheSujet::ChercheDansLeVoisinage() {
  if (Est(avant_, u"that") && Est(Precedent(avant_), kNom)) sujet_ = avant_;
  if (Est(avant_, u"and")) Prends(SujetDuVerbeCoordonne());
  if (Est(tete_, csubj)) {
    // In "is raising", "raising" is the main verb of the same group and cannot be the subject of
    // its own auxiliary. Without a sister subject, both choices are then null and Prends keeps the
    // earlier guess.
    const bool progressif = VerbeBe(verbe_) && Est(tete_, Flexion::ParticipePresent) && Precede(verbe_, tete_);
    Prends(Sinon(Soeur(tete_, nsubj), progressif ? nullptr : tete_));
  }
  ChercheSujetExistentiel();

  if (Est(avant_, kNom)) {
    Noeud interrogatif = Soeur(avant_, Categorie::AdvInterro);  // "where the road ends"
    if (Mere(avant_) == verbe_ && Precede(interrogatif, avant_) && !Entre(interrogatif, avant_, kVerbe))
      sujet_ = avant_;
    // The noun before the verb must belong to the verb's own clause, without another noun above it
    // or another verb on its left that could claim it.
    if (Est(verbe_, advcl) && avant_->ChercheAscendant([&](Noeud ancetre) { return ancetre == verbe_; }) &&
        !avant_->ChercheAscendant(kNom) && !AGauche(avant_, Verbe)) {
      sujet_ = avant_;
    }
  }
  if (Est(tete_, nsubj) && Precede(tete_, verbe_) && Est(verbe_, ccomp)) sujet_ = tete_;
  if (Est(verbe_, dep) && tete_->EstCardinal() && Est(Mere(tete_), kDeterminant)) sujet_ = tete_;
}

// "She opens the door and walks in"
Noeud RechercheSujet::SujetDuVerbeCoordonne() const {
  // Borrows the subject of the closest clear verb on the left, through TrouveSujet. The recursion
  // ends because each call moves further left.
  Noeud autre = AGauche(verbe_, [](Noeud noeud) {
    return noeud->ALectureCompatibleAvecCasse() && noeud->EstVerbe() && !Ambigu(noeud, Categorie::Adj, Categorie::Verb);
  });
  Noeud sujet = autre ? autre->TrouveSujet() : nullptr;
  if (!sujet || Entre(verbe_, autre, kPonctuation) || Entre(autre, sujet, &NoeudEN::EstModalSelonTag) ||
      Est(Precedent(autre), Mot::To)) {
    return nullptr;
  }
  // The other verb must be in the present. For "She opens the door and walks in", the verb found
  // from "walks" is "opens", a third person singular, so "She" is returned.
  const bool auPresent = Est(autre, {Flexion::Base, Flexion::TroisiemeSing}) ||
                         (Est(autre, Mot::Be) && !Est(autre, Flexion::ParticipePresent));
  // A third person singular after a verb in another form suggests a different subject; if a
  // singular noun stands above the verb in the tree, nothing is borrowed.
  const bool sujetPossibleAilleurs = Est(verbe_, Flexion::TroisiemeSing) && !Est(autre, Flexion::TroisiemeSing) &&
                                     verbe_->ChercheAscendant(&NoeudEN::EstNomSingulier);
  return auPresent && !sujetPossibleAilleurs ? sujet : nullptr;
}

// "There are ...", "Here's ...", "Where's ..."
void RechercheSujet::ChercheSujetExistentiel() {
  Noeud adverbe = Fille(verbe_, advmod);
  if ((EstBeOuSaContraction(verbe_) || Est(verbe_, Mot::ApostropheSContraction)) && Fille(verbe_, expl)) {
    // The steps of this block override one another, and the object of the verb has the last word.
    // This one can clear an earlier guess, when the clause found has no subject.
    if (Noeud completive = Sinon(Fille(verbe_, xcomp), Fille(verbe_, ccomp))) sujet_ = Fille(completive, nsubj);
    if (Est(tete_, kNom) && Precede(tete_, verbe_) && !verbe_->ChercheMot(2, u"where", Gauche) &&
        !Entre(verbe_, tete_, kPonctuation)) {
      sujet_ = tete_;
    }
    if (Ambigu(adverbe, Categorie::PronIndef, Categorie::Adv)) sujet_ = adverbe;
    Prends(Fille(verbe_, dobj));
  }
  if ((Est(verbe_, Mot::ApostropheSContraction) || Est(verbe_, u"'re")) &&
      (Est(adverbe, {Categorie::PronInterro, Categorie::AdvInterro}) || Est(adverbe, u"here"))) {
    Prends(Fille(verbe_, dobj));
  }
}

Noeud RechercheSujet::DernierRecours() const {
  // Once "'m", "'re" and "'ve" are excluded, the contractions left are the negative ones. Such a
  // verb may open a question whose subject the parser hung on the complement.
  if (Est(verbe_, {Mot::Do, Mot::Have, Mot::Be}) ||
      (EstContractionDAuxiliaire(verbe_) && !Est(verbe_, {u"'m", u"'re", u"'ve"}))) {
    if (Noeud sujet = Fille(Fille(verbe_, xcomp), nsubj)) return sujet;
  }
  if (Est(verbe_, cop) && !verbe_->EstMotPredefiniAvecFlexion(Mot::Be, Flexion::Base)) {
    // The noun must come before the copula with at most one word between them, since an ancestor
    // farther away could belong to another clause.
    if (Noeud nom = verbe_->ChercheAscendant(kNom); Precede(nom, verbe_) && Distance(nom, verbe_) < 3) return nom;
  }
  if (!tete_) {
    // In "Does the dog bark?", the parser may take the subject for the object of the auxiliary.
    const auto verbeDeQuestion = [](Noeud noeud) {
      return Est(noeud, Categorie::Verb) &&
             ADroite(noeud, [](Noeud signe) { return signe->DonneMot().Contient(u'?'); });
    };
    Noeud objet = Fille(verbe_, dobj);
    // Inversion requires a finite auxiliary, and a verb further right that has the question mark
    // after it.
    if (objet && EstAuxiliaireFini(verbe_) && ADroite(verbe_, verbeDeQuestion)) return objet;
    if (Noeud proposition = Fille(verbe_, csubj)) return proposition;
    if (objet && Est(avant_, Mot::Here)) return objet;
  }
  if (Est(verbe_, partmod) && Est(tete_, nsubj) && Precede(tete_, verbe_)) return tete_;
  // The test for a common mother guards the use of `tete_`, which is null when the verb is the
  // root.
  if (Est(avant_, nsubj) && MemeMere(avant_, verbe_) && !tete_->EstVerbe() && !avant_->ChercheAscendant(Verbe))
    return avant_;
  // In "one of the dogs barks", the word four places before "barks" is "one", the singular head of
  // the phrase.
  return OneOfTheX(Precedent(verbe_, 4)) ? Precedent(verbe_, 4) : nullptr;
}

// Last try, once the corrections have cleared the guess. For most verbs it accepts just a subject
// pronoun right before them.
Noeud RechercheSujet::SujetJusteAvant() const {
  if (!Est(verbe_, Mot::Be)) return Est(avant_, kPronomSujet) ? avant_ : nullptr;
  if (Est(verbe_, Flexion::Base) || !Est(avant_, kNom) || !Est(verbe_, cop)) return nullptr;
  // ", the old man is"
  Noeud borne =
      AGauche(avant_, [](Noeud noeud) { return !noeud->EstDeterminantLexical() && !noeud->EstTagAdjectif(); });
  // Determiners and adjectives are skipped from the noun leftwards. In ", the old man is", the
  // walk stops at the comma, so the noun phrase starts a clause. If it stops at any other word,
  // the noun may belong to something else.
  return Est(borne, kPonctuation) ? avant_ : nullptr;
}

// ---- Last corrections, in order; any of them may leave no subject ----

void RechercheSujet::CorrigeSujetEloigne() {
  constexpr auto kPause = &NoeudEN::EstPonctSaufTDU;
  // A subject that the parser labelled as such is trusted here in spite of the distance; other
  // guesses may yield to the noun or pronoun next to the verb.
  if (Distance(sujet_, verbe_) > kDistanceSuspecte && EstNominal(avant_) && Entre(verbe_, sujet_, kPause) &&
      !Est(sujet_, {nsubj, nsubjpass})) {
    const auto autreCandidat = [](Noeud noeud) {
      return EstNomOuPronomSujet(noeud) || Est(noeud, Categorie::PronDem) ||
             (AmbiguAvec(noeud, Categorie::PronDem) && !DansSN(Suivant(noeud)));
    };
    // The nearby word is taken when no other candidate stands between the last pause and it; with
    // two candidates, the choice would be a guess.
    if (!avant_->ChercheNoeudEntre(AGauche(verbe_, kPause), autreCandidat)) sujet_ = avant_;
  }
  // An indefinite pronoun right before the verb is a better choice than a distant word, unless a
  // preposition or conjunction just before ties it to another phrase, as in "of all".
  if (Distance(sujet_, verbe_) > kDistanceSuspecte && PronomIndefini(avant_) &&
      !avant_->ChercheNoeud(2, PrepOuConj, Gauche)) {
    sujet_ = avant_;
  }
  // "the things people say are": the noun before the other verb is that verb's subject.
  if (!Est(avant_, u"and") && EstNomOuPronomSujet(sujet_) && EstNomOuPronomSujet(Precedent(sujet_)) &&
      verbe_->ChercheNoeudEntre(sujet_, [](Noeud noeud) {
        return Est(noeud, {Tag::VBP, Tag::VBZ});
      })) {
    // With "people" as the guess, its mother is "say", and the mother of "say" is "things", the
    // word just before "people", so "things" becomes the subject. If the tree does not confirm
    // this link, the guess is dropped.
    sujet_ = Est(Mere(sujet_), kVerbe) && Mere(Mere(sujet_)) == Precedent(sujet_) ? Precedent(sujet_) : nullptr;
  }
}

void RechercheSujet::CorrigeRattachement() {
  // A loose verb placed before its supposed subject: a noun above it in the tree that precedes it
  // is preferred. After a preposition no subject is kept, and the early return protects the lines
  // below, which dereference the guess.
  if (Est(verbe_, dep) && MemeMere(verbe_, sujet_) && VerbeAvantSujet() && avant_) {
    sujet_ = avant_->EstPrep()
                 ? nullptr
                 : verbe_->ChercheAscendant([&](Noeud nom) { return nom->EstNom() && Precede(nom, verbe_); });
    if (!sujet_) return;
  }
  if (Mere(sujet_) == verbe_ && sujet_->EstNom()) {
    Noeud nom = sujet_->ChercheFille([](Noeud fille) { return fille->EstNom() && Est(fille, dep); });
    // The loose noun must come before the verb and have another tag than the present subject;
    // otherwise nothing changes.
    if (Precede(nom, verbe_) && !nom->ATag(sujet_->DonneNoTag())) sujet_ = nom;
  }
  if (Est(sujet_, Categorie::Noun) && Est(sujet_, nsubj)) CorrigeSujetNominal();
  // "Eating apples is healthy"
  if (Est(sujet_, Flexion::Pluriel) && SujetAvantVerbe() && Est(verbe_, kFlexionsSingulier) &&
      Precede(premier_, sujet_) && Est(premier_, Tag::VBG) && !Entre(verbe_, premier_, Categorie::Verb)) {
    // "apples" is plural and "is" singular, so the verb agrees with the opening gerund. Another
    // verb between the two would cast doubt on this, and the test excludes it.
    sujet_ = premier_;
  }
  // In a sequence "X and is", X is rather the end of the previous clause. Its own subject is
  // taken, or none. The comparison comes first because `avant_` may be null.
  if (sujet_ == Precedent(avant_) && avant_->EstConjCoord()) sujet_ = Fille(sujet_, nsubj);
  if (SujetAvantVerbe() && Est(sujet_, nsubjpass) && Est(verbe_, auxpass) && MemeMere(verbe_, sujet_) &&
      !PronomRelatifSelonGraphie(sujet_)) {
    CorrigeSujetPassif();
  }
}

void RechercheSujet::CorrigeSujetNominal() {
  Noeud gerondif = sujet_->ChercheFille([](Noeud fille) { return Est(fille, amod) && Est(fille, Tag::VBG); });
  // The noun before "as" must also stand above the subject in the tree; its position alone would
  // not show that "teacher" belongs to "work".
  Noeud avantAs = Precedent(sujet_->ChercheSoeur([](Noeud soeur) { return Est(soeur, mark) && Est(soeur, u"as"); }));
  if (Est(Precedent(gerondif), u"that")) {
    sujet_ = gerondif;  // "that raising taxes is"
  } else if (Est(avantAs, Categorie::Noun) &&
             sujet_->ChercheAscendant([&](Noeud ancetre) { return ancetre == avantAs; })) {
    sujet_ = avantAs;  // "his work as a teacher is"
  } else if (SujetAvantVerbe() && Est(verbe_, Mot::Be) && Est(premier_, Mot::Of) && Est(tete_, kNom) &&
             Precede(verbe_, tete_) && premier_->DonneNbFilles() == 1) {
    // The phrase must have exactly the shape of the example: one complement under "Of", with one
    // word under it. The count of children tested just before makes front() valid.
    Noeud complement = premier_->DonneFilles().front();  // "Of particular interest are the results"
    if (complement->DonneNbFilles() == 1 && Est(complement, {u"interest", u"concern", u"worry"})) sujet_ = tete_;
  }
}

void RechercheSujet::CorrigeSujetPassif() {
  const auto ouvreProposition = [](Noeud noeud) {
    return PronomRelatif(noeud) || noeud->PeutEtreCateg(Categorie::ConjSubord);
  };
  Noeud gerondif = Ascendant(verbe_, Tag::VBG);
  // A relative pronoun or subordinator between the gerund and the subject opens a new clause,
  // whose subject must not be replaced.
  if (gerondif && !Entre(verbe_, gerondif, kPonctuation) && !gerondif->ChercheNoeudEntre(sujet_, ouvreProposition)) {
    Noeud preposition = Mere(gerondif);  // "the cost of building roads is shared"
    // For "is" in the example, the gerund above it is "building", its mother is "of" and the
    // mother of that is "cost", a noun, so "cost" is returned. A gerund that depends on no such
    // preposition is the subject itself.
    sujet_ = Est(preposition, Categorie::Prep) && Nom(Mere(preposition)) ? Mere(preposition) : gerondif;
  } else if (sujet_->EstNom()) {
    // "cities such as Paris are visited"
    Noeud as = sujet_->ChercheAscendant([&](Noeud ancetre) { return Est(ancetre, u"as") && Precede(ancetre, sujet_); });
    // "Paris" stands under "as", the word before "as" is "such" and the one before that is
    // "cities", which becomes the subject. A word outside the noun phrase between "as" and "Paris"
    // prevents this.
    if (Est(Precedent(as), u"such") && Est(Precedent(as, 2), kNom) && !Entre(as, sujet_, PasDansSN))
      sujet_ = Precedent(as, 2);
  }
}

// The parser took an adjective, a verb or a determiner for the subject.
void RechercheSujet::CorrigeSujetNonNominal() {
  // A word that can be nothing but an adjective yields to the noun right before the verb, as "old"
  // does to "man" in "the old man is". A noun between them, or an object label on the candidate,
  // keeps the guess.
  if (Est(sujet_, Categorie::Adj) && !Ambigu(sujet_, Categorie::Adj, Categorie::Noun) && Est(avant_, kNom) &&
      SujetAvantVerbe() && !Entre(sujet_, avant_, kNom) && !Est(avant_, dobj)) {
    sujet_ = avant_;
  }
  // A verb labelled as passive subject of another word is kept if it is an infinitive with "to".
  // Otherwise its own subject is preferred, then the noun before the verb.
  if (sujet_->EstVerbe() && Est(sujet_, nsubjpass) && Mere(sujet_) != verbe_ &&
      !(Est(sujet_, Flexion::Base) && Est(Precedent(sujet_), u"to"))) {
    if (Noeud nom = Fille(sujet_, nsubj); Est(nom, kNom)) {
      sujet_ = nom;
    } else if (Est(avant_, kNom)) {
      // A conjunct gives way to the first element of its list: for "cats and dogs are", that is
      // "cats".
      sujet_ = Est(avant_, conj) ? Mere(avant_) : avant_;
    }
  }
  if (Est(sujet_, Categorie::Adj)) {
    Noeud copule = Fille(sujet_, cop);  // "Being late is", "To be late is"
    if (Est(copule, Flexion::ParticipePresent) || (Est(copule, Flexion::Base) && To(Precedent(copule))))
      sujet_ = copule;
  }
  if (SujetAvantVerbe()) {
    Noeud but = Entre(sujet_, verbe_, Mot::But);  // "not the cat but the dogs are"
    if (but && Est(avant_, kNom) && !but->ChercheNoeudEntre(verbe_, &NoeudEN::DansSN, true)) {
      sujet_ = avant_;
    } else if (Est(sujet_, Tag::VBN) && Est(verbe_, cop) && Est(tete_, kNom) && Precede(verbe_, tete_)) {
      sujet_ = tete_;  // "Attached are the files"
    }
  }
  // In "Paris is one of the cities", "one" follows the verb and is its attribute; the noun before
  // the verb is the subject.
  if (VerbeAvantSujet() && sujet_->EstMotPredefiniAvecFlexion(Mot::One, Flexion::Base) &&
      Est(Suivant(sujet_), Mot::Of) && Est(avant_, kNom)) {
    sujet_ = avant_;
  }
  // An article cannot be the subject, but the parser may have hung the real one beneath it.
  if (Est(sujet_, Mot::The)) {
    Prends(sujet_->ChercheFille([](Noeud fille) {
      return fille->EstNom() || Est(fille, {Categorie::Adj, Categorie::Verb});
    }));
  }
  if (Est(sujet_, Tag::VBD) && Est(verbe_, cop)) Prends(Fille(sujet_, nsubj));
  // The first part of a compound was taken for the whole: for "T", "-" and "shirt", the noun after
  // the hyphen is the subject. The hyphen must touch both words, so a dash between spaces does not
  // count.
  if (Noeud trait = Suivant(sujet_); EstExactement(trait, u"-") && trait->EstCollayAuPrecedent() &&
                                     trait->EstCollayAuSuivant() && Suivant(trait)->EstNom()) {
    sujet_ = Suivant(trait);
  }
  // Runs after the test on the copula above, so the tree is consulted first and the position
  // second.
  if (Est(sujet_, Tag::VBD) && Est(Precedent(sujet_), kNom)) sujet_ = Precedent(sujet_);
  if (SujetAvantVerbe() && Est(sujet_, Categorie::Verb) && Est(sujet_, Flexion::ParticipePasse) &&
      Est(Suivant(sujet_), kNom)) {
    sujet_ = Suivant(sujet_);
  }
}

void RechercheSujet::CorrigeTournures() {
  // "those in favor are"
  const auto estThose = [](Noeud noeud) { return noeud->EstMotPredefiniAvecFlexion(Mot::That, Flexion::Pluriel); };
  // From "favor", one step back gives "in" and two give "those". The other form of the test covers
  // a dictionary phrase held in one node right after "those".
  Noeud deuxAvant = Precedent(sujet_, 2);
  if ((Mere(deuxAvant) == sujet_ && estThose(deuxAvant) && Est(Precedent(sujet_), u"in")) ||
      sujet_->ChercheAscendant(
          [&](Noeud ancetre) { return Est(Suivant(ancetre), Mot::InFavorOf) && estThose(ancetre); })) {
    sujet_ = sujet_->ChercheMot(kSansLimite, u"those", Gauche);
    if (!sujet_) return;
  }
  // "What time does the train leave?"
  if (question_ && SujetAvantVerbe() && Est(verbe_, aux) && sujet_->EstNom() && Est(tete_, kNom) &&
      Precede(verbe_, tete_) && Est(premier_, Categorie::PronInterro)) {
    // "time" was taken, but "does" hangs on a noun that comes after it. In an inverted question
    // that noun is the subject, and the opening phrase is the object or an adverbial.
    sujet_ = tete_;
  }
  // A clitic leans on its subject: "it's", "you're".
  if (Est(ancre_, Categorie::Contraction) && UniCaractere::EstApostrophe(PremierCar(ancre_->DonneMot())) &&
      PronomPersonnelObjet(Precedent(ancre_))) {
    sujet_ = Precedent(ancre_);
  }
  // "the people who know him are"
  if (Noeud verbe = Precedent(sujet_); SujetAvantVerbe() && Est(sujet_, kPronomObjet) && MemeMere(verbe_, sujet_) &&
                                       Est(verbe, kVerbe) &&
                                       sujet_->ChercheAscendant([&](Noeud ancetre) { return ancetre == verbe; })) {
    // "him" is the object of "know", so the search climbs from the anchor to a noun or subject
    // pronoun. If there is none, "him" stays and EstMotImpropre refuses it.
    Prends(ancre_->ChercheAscendant(NomOuPronomPersoSujet));
  }
  // "people like him are"
  if (Noeud like = Suivant(tete_); SujetAvantVerbe() && Est(tete_, kNom) &&
                                   (Est(sujet_, kPronomObjet) || sujet_->EstNom()) && Est(like, u"like") &&
                                   MemeMere(like, sujet_) && Precede(like, sujet_)) {
    sujet_ = tete_;
  }
  // "What does the dog want?"
  if (question_ && MotQuestion(sujet_) && !Est(sujet_, {u"who", u"which"}) &&
      (verbe_->EstAuxDo() || verbe_->EstAuxiliaireParfait() || verbe_->EstEmployayCommeAuxiliaire())) {
    Prends(Fille(verbe_, dobj));
  }
  // "there are water management problems"
  if (VerbeAvantSujet() && Est(verbe_, {u"are", u"were", u"aren't", u"weren't"}) && Fille(verbe_, expl) &&
      !sujet_->EstNomPluriel()) {
    // Walks right over singular nouns, adjectives and participles. From "water" it passes
    // "management" and stops at "problems", which agrees with "are". If it stops at a word that is
    // not a plural noun, the subject is unchanged.
    Noeud finDuGroupe = ADroite(sujet_, [](Noeud noeud) {
      return noeud->EstNomPluriel() ||
             !(noeud->EstNomSingulier() || noeud->EstTagAdjectif() || Est(noeud, kParticipes));
    });
    if (Est(finDuGroupe, &NoeudEN::EstNomPluriel)) sujet_ = finDuGroupe;
  }
}

// ---- Plausibility ----

bool RechercheSujet::EstSujetARejeter() {
  using enum ClasseCasse;
  // Doubtful spellings are no basis for a subject: the word needs a reading that suits its
  // capitals, or an initial capital together with a proper noun tag.
  const bool connuOuNomPropre =
      sujet_->ALectureCompatibleAvecCasse() || (Est(sujet_, {Initiale, InitialePhrase}) && sujet_->EstTagNomPropre());
  if (sujet_ == verbe_ || !connuOuNomPropre || Distance(sujet_, verbe_) > kDistanceMaximale) return true;

  // So many loose sisters mean that the parser gave up; only ", the noun verb" can then be trusted.
  if (Est(verbe_, dep) && MemeMere(verbe_, sujet_) && verbe_->DonneNbSoeurs() > 3 && Distance(sujet_, verbe_) > 1) {
    Noeud virgule = verbe_->ChercheMotExact(kSansLimite, u",", Gauche);
    // Changes the subject as well as judging it. When the answer is false, Cherche returns this
    // new word, without the checks at the end of the method.
    sujet_ = avant_;
    return !virgule || !Est(avant_, kNom) ||
           avant_->ChercheNoeudEntre(virgule, [](Noeud noeud) { return noeud->EstNom() || noeud->EstVerbe(); });
  }
  return EstMotImpropre() || EstMalPlace() || EstMalRattache() || EstSeparePonctuation();
}

bool RechercheSujet::EstMotImpropre() const {
  using enum Categorie;
  // An adjective passes if it has another possible reading, or if it stands alone after "the".
  // "poor" is kept in "the poor are", but not in "the poor dog", where the next word continues the
  // noun phrase.
  if (Est(sujet_, Adj)) {
    const bool ambigu = AmbiguAvec(sujet_, Noun) || AmbiguAvec(sujet_, Verb) || AmbiguAvec(sujet_, NP);
    const bool substantive = Est(Precedent(sujet_), u"the") && !Est(Suivant(sujet_), Chunk::I_NP);  // "the poor"
    if (!ambigu && !substantive) return true;
  }
  if (Est(sujet_, Mot::Be) && !Est(sujet_, {Flexion::ParticipePresent, Flexion::Base})) return true;
  // A bare base form is no subject, but an infinitive is: "to" may be one or two words before it,
  // which leaves room for an adverb.
  if (Est(sujet_, nsubj) && Est(sujet_, Verb) && Est(sujet_, Flexion::Base) && !sujet_->ChercheMot(2, u"to", Gauche))
    return true;
  // Refuses pronouns that are objects, articles and words of minor categories. "it" and "you" are
  // missing from the list because they can also be subjects. The last line refuses the first part
  // of a hyphenated compound.
  return Est(sujet_, {Mot::Me, Mot::HerPron, Mot::Us}) || Est(sujet_, {u"him", u"them"}) || AOuThe(sujet_) ||
         Est(sujet_, {ConjCoord, Prefix, Adv, Enumerator, Punct, CombFormL}) ||
         (Est(sujet_, Symbol) && !sujet_->EstMotExact(u"%")) ||
         (EstExactement(Suivant(sujet_), u"-") && sujet_->EstCollayAuSuivant());
}

bool RechercheSujet::EstMalPlace() const {
  if (VerbeAvantSujet()) {
    // The word right after the verb is left out, since it may belong to the same verb group, and
    // so are words that could be adjectives.
    const auto autreVerbe = [&](Noeud noeud) {
      return noeud->EstVerbe() && noeud != Suivant(verbe_) && !Ambigu(noeud, Categorie::Verb, Categorie::Adj);
    };
    const bool sujetDUnClitique =
        Est(sujet_, kPronomSujet) && sujet_->EstCollayAuSuivant() && Est(Suivant(sujet_), Categorie::Contraction);
    // A subject after its verb is doubtful in several ways. A pronoun with a clitic, as in "he's",
    // is the subject of the clitic. Before "not", the inversion is believed if the verb opens the
    // sentence or follows "there". A verb or a sister noun in between is a nearer partner.
    return sujetDUnClitique || (Est(Suivant(verbe_), u"not") && avant_ && !Est(avant_, u"there")) ||
           verbe_->ChercheNoeudEntre(sujet_, autreVerbe) || (MemeMere(verbe_, sujet_) && Entre(verbe_, sujet_, kNom)) ||
           Entre(sujet_, verbe_, Categorie::Identifier);
  }
  // "World War I is"
  if (Est(verbe_, {u"are", u"is"}) && sujet_->EstMotExact(u"I") && Mere(sujet_) != verbe_ &&
      !MemeMere(verbe_, sujet_)) {
    return true;
  }
  // The verb belongs to a relative pronoun: "who (often) comes".
  const auto autreRelatif = [&](Noeud noeud) { return noeud != sujet_ && PronomRelatif(noeud); };
  if (autreRelatif(avant_) || (Adv(avant_) && autreRelatif(Precedent(avant_)))) return true;
  // The verb is the infinitive of "does the dog bark".
  const auto doInverse = [&](Noeud noeud) { return AuxDo(noeud) && !Entre(noeud, verbe_, PasDansSN); };
  if (sujet_->EstAuxDo() || (Est(verbe_, Flexion::Base) && AGauche(verbe_, doInverse))) return true;
  // "the sky is blue and the trees are green"
  return Est(verbe_, cop) && VerbeBe(verbe_) && avant_ != sujet_ && Est(avant_, kNom) &&
         sujet_->ChercheFille([&](Noeud fille) { return fille != verbe_ && VerbeBe(fille); }) &&
         sujet_->ChercheMotEntre(avant_, u"and");
}

bool RechercheSujet::EstMalRattache() const {
  // Such a verb normally borrows its subject. One of its own is refused when the governing word
  // has a subject too. This line settles the case, so the tests below never see an open
  // complement.
  if (Est(verbe_, xcomp)) return Mere(sujet_) == verbe_ && Est(sujet_, nsubj) && Soeur(verbe_, nsubj);
  if (Est(verbe_, Mot::Have)) return false;
  // The label must be borne out by the word: a verb labelled as passive auxiliary has to be
  // recognised as one, or be a negative form of "have".
  if (Est(verbe_, auxpass)) return !verbe_->EstAuxiliairePassif() && !Est(verbe_, kNegationsDeHave);
  // A word labelled auxiliary that is neither an auxiliary nor a copula may be a main verb that
  // was parsed wrongly; its subject is accepted if it stands right before it.
  return Est(verbe_, aux) && !AuxOuModal(verbe_) && !Est(verbe_, u"be") && !Est(verbe_, Propriete::Copule) &&
         avant_ != sujet_;
}

bool RechercheSujet::EstSeparePonctuation() const {
  const auto entre = [&](Vue signe) { return verbe_->ChercheMotExactEntre(sujet_, signe) != nullptr; };
  // Brackets separate the two when one kind occurs without the other. "The dogs (and cats) bark"
  // has both and passes; with an opening bracket alone, the verb lies inside the aside and the
  // subject outside.
  return entre(u"(") != entre(u")") || entre(u":") || entre(u";") || EstSepareParVirgule() ||
         !verbe_->EstDansMemeSegmentQue(sujet_, true);
}

// A lone comma separates clauses, unless it stands in a list or opens a prepositional aside.
bool RechercheSujet::EstSepareParVirgule() const {
  Noeud virgule = sujet_->ChercheMotExactEntre(verbe_, u",");
  if (!virgule) return false;
  Noeud gauche = Precedent(virgule);
  Noeud droite = Suivant(virgule);
  // With nothing but the comma between them, subject and verb are taken to be in different
  // clauses. This must come before the exceptions below, which would excuse two words of the same
  // category.
  if (gauche == sujet_ && droite == verbe_) return true;
  // Signs of a list or an aside: a second comma, an "and" after the comma, the same category on
  // both sides, or a preposition right after the subject's comma.
  if (virgule->ChercheMotExactEntre(verbe_, u",") || virgule->ChercheMotEntre(verbe_, u"and") ||
      gauche->DonneCateg() == droite->DonneCateg() || (gauche == sujet_ && droite->EstPrep())) {
    return false;
  }
  // What remains is a single comma. It separates if another one stands further left, if the
  // subject is itself a verb, or if the comma is followed by a different verb, which starts a
  // clause of its own.
  return virgule->ChercheMotExact(kSansLimite, u",", Gauche) || sujet_->EstVerbe() ||
         (droite != verbe_ && droite->EstVerbe());
}

}  // namespace

const NoeudEN* NoeudEN::TrouveSujet() const {
  // The flag, not the pointer, tells that the search has been made, so a verb found to have no
  // subject is not searched again. The stored answer is not renewed if the readings or the tree
  // change later.
  if (!ADrapeau(DrapeauNoeud::SujetConnu)) MetsSujet(PeutAvoirUnSujet(this) ? RechercheSujet(this).Cherche() : nullptr);
  return sujet_;
}

// Stores null as a valid answer. A subject set here before the first call of TrouveSujet takes the
// place of the search.
void NoeudEN::MetsSujet(const NoeudEN* sujet) const {
  sujet_ = sujet;
  MetsDrapeau(DrapeauNoeud::SujetConnu);
}

}  // namespace parlix
