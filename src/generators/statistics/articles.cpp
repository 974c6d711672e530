// Inserts, deletes or changes an article where the classifier and the language model agree that it should be.
#include <algorithm>

#include "analysis/analyser.h"
#include "generators/family.h"
#include "generators/statistics/generators.h"
#include "generators/weights.h"
#include "rules/library/shared/articles_prepositions.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "settings/settings.h"

namespace parlix {
namespace {

constexpr float kPoidsDansQuestion = -2;
constexpr float kPoidsSuppressionEnTete = -6;
// What an article costs less again before the complement of "be" that an adjective qualifies (see below).
constexpr float kRabaisAttributQualifie = 4;

// ---- Where an article stands ----

const NoeudEN* DonneDebutDuGroupe(const NoeudEN* nom) {
  const NoeudEN* debut = nom->DonneDebutGroupeNominal();
  if (!debut || debut->EstPronomPersonnelObjet()) return nullptr;
  if (debut != nom && Ambigu(debut, Categorie::Adv, Categorie::Prep) && Verbe(Precedent(debut)))
    debut = Suivant(debut);  // a particle
  if (debut != nom || !Est(Precedent(nom), &NoeudEN::EstParticipePresentAdjectival)) return debut;
  const auto epithete =
      UnDe(&NoeudEN::EstModificateurPrenominal, &NoeudEN::EstTraitDUnion, &NoeudEN::EstParticipePresentAdjectival);
  while (epithete(Precedent(debut))) debut = Precedent(debut);
  return debut;
}

// Null when the noun takes no article: "my dog".
const NoeudEN* DonnePositionArticle(const NoeudEN* nom) {
  const NoeudEN* debut = DonneDebutDuGroupe(nom);
  if (!debut) return nullptr;
  const NoeudEN* second = Suivant(debut);
  const bool adjectif = Est(second, &NoeudEN::EstTagAdjectif);
  if (nom->EstNomSingulier() && Est(debut, u"quite") && (second == nom || adjectif)) return second;  // "quite a walk"
  if (nom->EstNomSingulier() && Est(debut, u"too") && adjectif && Suivant(second) == nom)
    return nom;  // "too long a walk"

  for (const NoeudEN* n = debut; Precede(n, nom); n = Suivant(n)) {
    if (AOuThe(n)) return n;
    if (n->EstDeterminantSelonTagOuMot()) return nullptr;
    if (Est(n, Categorie::Deter) && !Ambigu(n, Categorie::Deter, Categorie::PronDem) &&
        !Est(n, {u"all", u"such", u"a lot of"}))
      return n;
  }
  for (const NoeudEN* n = debut; Precede(n, nom); n = Suivant(n)) {
    if (n->EstVerbe() &&
        !UnDe(Categorie::Prefix, &NoeudEN::EstParticipePresentAdjectival, &NoeudEN::EstParticipePasseAdjectival)(n))
      return nullptr;
    if (!n->EstDeterminantLexical() && !n->EstPredet()) return n;
  }
  return nom;
}

bool PeutRecevoirUnArticle(const NoeudEN* n) {
  const NoeudEN *avant = Precedent(n), *apres = Suivant(n);
  const bool colleAGauche = n->EstCollayAuPrecedent() && (!avant->EstPonctuation() || avant->EstApostrophe());
  const bool colleADroite = n->EstCollayAuSuivant() && !Est(n, Categorie::Prefix) && !apres->EstPonctuation() &&
                            !UniCaractere::EstApostrophe(PremierCar(MotDe(apres)));
  return !AOuThe(avant) && !colleAGauche && !colleADroite && !n->DonneHypothese()->EstTitre();
}

// After these an article opens a list item or an aside, and is a matter of style.
bool OuvreUnMembreDePhrase(const NoeudEN* n) {
  return Est(n, {Mot::And, Mot::Or, Mot::Nor}) || n->EstGuillemetOuvrant() ||
         (n->EstGuillemet() && n->EstCollayAuSuivant()) || EstUnDesSignes(n, u",/()[:;") ||
         (Precedent(n) ? EstUnDesSignes(n, u"-—–") : ContientSeulementDesChiffres(n->DonneMot()));
}

// A bare singular countable noun that ends its phrase as the object of a verb or a preposition, or as the complement
// of "be" ("he wrote letter to her", "the cat jumped onto table", "it is useful tool."). The parse and the dictionary
// agree that it lacks its determiner, so an article costs there what it costs at the lowest ability. With one article
// taken out of each of 1,000 sentences of edited prose, 106 come back, against 70 at the usual cost everywhere (268 at
// the lowest ability), and 1,000 untouched sentences keep the 4 edits of other rules.
// The complement of "be" is the head of its clause, with "be" among its daughters; a relative clause may follow it
// ("it is action film that ..."), which the other places refuse: after an object, "that" often opens a clause of the
// verb ("told story that ...").
// Before "of" the classifier often picks the wrong article (with that place, 4 edits more that learners' correctors did
// not make, for one found); a hyphen makes a compound ("city-to-city"); "by" takes a bare means ("by car"), an "of"
// that no noun governs a bare kind ("regardless of country"), and "as" an office ("as marketing manager"). A noun
// that is as often uncountable as countable ("choice", "experience") takes the lower cost only where adjectives alone
// qualify it: bare, it is good prose after a preposition ("in future", "is for organization"); with a noun, a name, a
// number or an ordinal in its group it is a compound or a name ("media organization", "United States history", "first
// quarter phase"); a superlative or "next" and "last" have articles of their own ("best practice", "in next summer");
// and after a preposition of time the phrase is a state ("during civil war").
bool EstNomAussiNonComptableQualifie(const NoeudEN* nom, const NoeudEN* place) {
  if (!NomSingComptable(nom) || place == nom || Est(nom, Relation::dobj)) return false;
  for (const NoeudEN* n = place; n != nom; n = Suivant(n))
    if (!Est(n, Tag::JJ) || n->EstOrdinal() || n->EstCardinal() || Est(n, {u"next", u"last"})) return false;
  return !(Est(nom, Relation::pobj) &&
           Est(Mere(nom), {u"during", u"after", u"before", u"until", u"since", u"throughout"}));
}

bool EstNomComptableSansDeterminant(const NoeudEN* nom, const NoeudEN* place) {
  if (nom->EstTagNomPropre()) return false;
  if (!NomSingComptableNonAmbiguNonComptable(nom) && !EstNomAussiNonComptableQualifie(nom, place)) return false;
  const bool attribut = Fille(nom, VerbeBe) != nullptr;
  if (!attribut && !Est(nom, {Relation::dobj, Relation::pobj, Relation::attr})) return false;
  const NoeudEN* apres = Suivant(nom);
  if (apres && !apres->EstPonctuation() && !Est(apres, Categorie::ConjCoord) && !Est(apres, Categorie::Prep) &&
      !(attribut && PronomRelatif(apres)))
    return false;
  if (Est(apres, u"of") || Est(apres, &NoeudEN::EstTraitDUnion) || Est(Precedent(place), &NoeudEN::EstTraitDUnion))
    return false;
  if (!Est(nom, Relation::pobj)) return true;
  const NoeudEN* preposition = Mere(nom);
  if (Est(preposition, u"by")) return false;
  if (Est(preposition, u"of") && !Est(Mere(preposition), &NoeudEN::EstNom)) return false;
  return !(Est(preposition, u"as") && Est(nom, Propriete::Humain));
}

// "Rome is beautiful city.": the complement of "be" that an adjective qualifies, a noun that is always countable, after
// the tests above, lacks its article more surely than any other bare noun; the article costs 4 less there again. On the
// held-out learners' essays that found 5 article edits more for one edit that their correctors did not make; the same
// cut on every complement of "be", or after a preposition too, made one such edit for every one or two found.
bool EstAttributQualifieSansDeterminant(const NoeudEN* nom, const NoeudEN* place) {
  return place != nom && Est(place, Tag::JJ) && Fille(nom, VerbeBe) != nullptr &&
         NomSingComptableNonAmbiguNonComptable(nom) && EstNomComptableSansDeterminant(nom, place);
}

// "differs depending on platform", "priced based on usage": after "based on" and "depending on" a bare noun names
// what the result varies with, and no article is missing.
bool NommeCeDontOnDepend(const NoeudEN* nom) {
  const NoeudEN* preposition = Mere(nom);
  return Est(nom, Relation::pobj) && Est(preposition, u"on") &&
         Est(Precedent(preposition), {u"based", u"depending", u"depends", u"depend", u"depended"});
}

// "- Fix main entry point", "- Parser reading wrong column": a list item or a caption without a finite verb is a note,
// which leaves out its articles as a changelog or a table does.
bool EstUneNote(const Hypothese& lecture) {
  const CellulePhrase* cellule = lecture.DonneCellulePhrase();
  if (!cellule || !cellule->DonneStructureParagraphe().EstLibelle()) return false;
  const ListeNoeuds& noeuds = lecture.DonneNoeuds();
  return std::none_of(noeuds.begin(), noeuds.end(), VerbeConjuguay);
}

bool EstArticleSupprimable(const NoeudEN* article) {
  const NoeudEN *avant = Precedent(article), *apres = Suivant(article);
  const bool devantCompose = Est(Est(apres, &NoeudEN::EstCardinal) ? Suivant(apres) : apres, &NoeudEN::EstTraitDUnion);
  const bool devantSigle = Est(article, u"the") && UnDe(&NoeudEN::EstSigle, &NoeudEN::EstSigleAvecPoints)(apres);
  if (devantCompose || devantSigle || Est(apres, u"vs")) return false;
  if (!avant) return true;
  if ((UnDe(Adj, Adv, CardinalOuOrdinal, Nom)(apres) || MemeMot(apres, article)) && OuvreUnMembreDePhrase(avant))
    return false;
  const bool dansUnTitre =
      article->DonneMot().CommenceParMajuscule() && !EstExactement(article, u"THE");  // "we read The Times"
  return !Est(avant, {u"this", u"that"}) && (!dansUnTitre || UnDe(Categorie::Symbol, Tiret)(avant));
}

// ---- Messages ----

Message MsgArticleErrone(const CorrectionCandidate& c) {
  return MessageArticle(
      Formate(u"The definite article \vGthe\vg is used to refer to a specific member of a group, whereas the "
              u"indefinite article \vGa\vg is used to refer to a non-specific member. In this context, the article "
              u"\vG%s\vg seems more appropriate.",
              EnMinuscules(c.remplacement)),
      CodeErreur::EN_WrongArticle);
}

Message MsgArticleInutile(const CorrectionCandidate& c) {
  const NoeudEN* apres = Suivant(c.premier);
  if (apres && !apres->EstNom() && !apres->EstAdjectif()) return MsgArticleSuperflu(c);
  const ChaineN raison = Est(c.premier, Mot::The)
                             ? ChaineN(
                                   u"With plural and uncountable nouns, the article \vGthe\vg is used to refer to "
                                   u"specific things, but is usually omitted when discussing things in general.")
                             : Formate(u"The article \vG%s\vg can only be used with singular countable nouns.",
                                       EnMinuscules(c.DonneMotPremierNoeud()));
  return MessageArticle(raison + u" Here, the context suggests that it should be removed.",
                        CodeErreur::EN_UnnecessaryArticle);
}

// ---- Candidates ----

class Proposeur {
 public:
  Proposeur(const NoeudEN* place, const NoeudEN* nom, const Verdict& verdict)
      : place_(place), nom_(nom), verdict_(verdict), ecrite_(GenEvalArticle::DonneClasseEcrite(place)) {}

  void ProposeAutreArticle() const {
    const bool the = Est(place_, Mot::The);
    const ChaineN autre = the ? place_->DonneMotSuivantPourAAn()->DonneArticleAOuAn() : ChaineN(u"the");
    Propose(the ? u"a" : u"the", AppliqueClasseCasse(autre, place_->DonneClasseCasse()), MsgArticleErrone,
            DrapeauCandidat::Aucun);
  }

  void ProposeSuppression() const {
    const bool enTete = !Precedent(place_);
    Propose(kAucunMot, u"", MsgArticleInutile, enTete ? DrapeauCandidat::BlancAvant : DrapeauCandidat::BlancApres,
            enTete ? kPoidsSuppressionEnTete : 0);
  }

  void ProposeInsertions() const {
    const bool enTete = !Precedent(place_) || (SuitUnTiretInitial(place_) && Est(place_, ClasseCasse::Initiale));
    const ClasseCasse casse = place_->DonneHypothese()->EstEnMajuscules() ? ClasseCasse::Majuscules
                              : enTete                                    ? ClasseCasse::Initiale
                                                                          : ClasseCasse::Minuscules;
    const PoidsGenEval::Constante& cout = kPoidsGenEval.constanteArticle;
    const float rabais =
        (EstNomComptableSansDeterminant(nom_, place_) ? cout.habileteFaible - cout.SelonHabilete() : 0) +
        (EstAttributQualifieSansDeterminant(nom_, place_) ? kRabaisAttributQualifie : 0);
    const auto insere = [&](Vue classe, Vue article) {
      Propose(classe, AppliqueClasseCasse(article, casse) + u" ", MsgArticleManquant, DrapeauCandidat::BlancApres,
              rabais);
    };
    insere(u"the", u"the");
    if (const NoeudEN* mot = Precedent(place_) ? Precedent(place_)->DonneMotSuivantPourAAn() : place_)
      insere(u"a", mot->DonneArticleAOuAn());
  }

 private:
  float CalculePoids(Vue classe) const {
    const float gain = verdict_.DonneProbabiliteClasse(classe) - verdict_.DonneProbabiliteClasse(ecrite_);
    const bool question = EstExactement(place_->DonneDernierNoeudPhrase(), u"?");
    return kPoidsGenEval.multiplicateurArticle * gain + kPoidsGenEval.constanteArticle.SelonHabilete() +
           (question ? kPoidsDansQuestion : 0);
  }

  void Propose(Vue classe, Vue texte, FonctionMessage message, DrapeauCandidat cote, float supplement = 0) const {
    const float poids = CalculePoids(classe) + supplement;
    CorrectionCandidate candidat(place_, place_, texte, message, GenreGenerateur::Article, poids,
                                 {verdict_.Ecart(classe), verdict_.Ecart(ecrite_)}, ecrite_ == kAucunMot, cote);
    // Once the article is replaced, no other correction of it is reported.
    if (ecrite_ != kAucunMot && !texte.empty()) candidat.MetsDrapeau(DrapeauCandidat::Recouvrante);
    StockeCandidat(std::move(candidat));
  }

  const NoeudEN* place_;
  const NoeudEN* nom_;
  const Verdict& verdict_;
  Vue ecrite_;
};

}  // namespace

std::vector<GenEvalArticle::Place> GenEvalArticle::DonnePlaces(const Hypothese& lecture) {
  std::vector<Place> places;
  const bool note = EstUneNote(lecture);
  for (const NoeudEN* nom : lecture.DonneNoeuds()) {
    if (nom->EstExclu() || !nom->EstNom() || Est(Suivant(nom), &NoeudEN::EstNom)) continue;
    const NoeudEN* place = DonnePositionArticle(nom);
    if (!place || (Est(place, u"the") && Est(nom, Mot::OnePron)) ||
        (!AOuThe(place) && (note || NommeCeDontOnDepend(nom))))
      continue;
    // An article with no word to decide between "a" and "an" ends the examination: "It was the."
    if (AOuThe(place) && !place->DonneMotSuivantPourAAn()) break;
    const bool dejaVue =
        std::any_of(places.begin(), places.end(), [&](const Place& vue) { return vue.noeud == place; });
    if (!dejaVue && (AOuThe(place) || PeutRecevoirUnArticle(place))) places.push_back({place, nom});
  }
  return places;
}

Vue GenEvalArticle::DonneClasseEcrite(const NoeudEN* place) {
  return Est(place, u"the") ? u"the" : AOuThe(place) ? u"a" : kAucunMot;
}

void GenEvalArticle::DebutePhrase() {
  if (!EstActif()) return;
  // "Corrected wrong path": the items of a list of changes leave out their articles by choice.
  const bool telegraphique = analyseur_.DonneHypotheseInitiale()->EstElementTelegraphique();
  for (const auto& [place, nom] : DonnePlaces(*analyseur_.DonneHypotheseInitiale())) {
    const Verdict verdict(*classifieur_, TraitsArticle(place, nom));
    NoteLeMotEcrit(verdict, DonneClasseEcrite(place), kPoidsGenEval.multiplicateurArticle);
    const Proposeur proposeur(place, nom, verdict);
    if (!AOuThe(place)) {
      if (!telegraphique) proposeur.ProposeInsertions();
      continue;
    }
    if (ReglagesCourants().Habilete() == HabileteAuteur::Faible) proposeur.ProposeAutreArticle();
    if (EstArticleSupprimable(place)) proposeur.ProposeSuppression();
  }
}

}  // namespace parlix
