// First the word model: would the text score better cut in two before some word? Then the tag model: where is the
// sequence of tags least probable?
#include "analysis/sentence_breaks.h"

#include <algorithm>
#include <cmath>

#include "analysis/analyser.h"
#include "analysis/models/text_scoring.h"
#include "platform/core/text/string_tests.h"
#include "sentence/predicates/mentions.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/token_reference.h"
#include "settings/settings.h"

namespace parlix {
namespace {

struct Seuils {
  double gain;       // of the cut text over the joined one, relative to the latter
  double sommeTags;  // of the log-probabilities of the n-grams around a tag
  // The gain that the word model must find somewhere among the words of a break of the tags. A rare sequence of tags
  // alone is as often an idiom or a word that the tagger misread ("held out hope", "their righteous might will win")
  // as a slip, while a slip ("a product to viewed as", "is possible to can make") also leaves its words unlikely.
  double gainSousLesTags;
};
constexpr Seuils kSeuils = {0.2, -25, 0.06};
constexpr Seuils kSeuilsHabileteFaible = {0.14, -23, 0.04};

bool AjouteRupture(BornesLumex& bornes, const NoeudEN* premier, const NoeudEN* dernier) {
  const JetonsNoeud* debut = premier ? premier->DonneRefJetonsDebut() : nullptr;
  const JetonsNoeud* fin = dernier ? dernier->DonneRefJetonsFin() : nullptr;
  if (debut && fin) bornes.push_back({debut->premierJeton, fin->finJeton});
  return debut && fin;
}

bool ContientALaPositionDuNoeud(const NoeudEN* noeud, Vue texte) {
  return noeud->DonneHypothese()->ContientALaPos(noeud, texte, Malgray::CasseEtVariante);
}

// A word that the models know well enough, in a place where they can be trusted.
bool EstMotOrdinaire(const NoeudEN* noeud) {
  return noeud->ALectureCompatibleAvecCasse() && !noeud->EstExclu() &&
         !Est(noeud, {DrapeauNoeud::SansNoMot, DrapeauNoeud::CorrMotManquant}) && !noeud->EstPonctSaufTDU() &&
         !noeud->EstTagNomPropre() && !Est(noeud, {Categorie::Symbol, Categorie::Prefix, Categorie::CombFormL}) &&
         !noeud->EstConjCoord() && !noeud->EstCardinalOuOrdinal() &&
         !UniCaractere::EstApostrophe(PremierCar(noeud->DonneMot())) &&
         !(noeud->Precedent() && Est(noeud, ClasseCasse::Initiale)) &&
         !(Est(noeud, ClasseCasse::Majuscules) && noeud->DonneLongueur() > 1) && !Est(noeud->Suivant(), Tag::POS) &&
         !Est(noeud->Suivant(), &NoeudEN::EstTraitDUnion) && !Est(noeud->Precedent(), &NoeudEN::EstTraitDUnion);
}

// "the mean", "the ask", "a want", "the select few", "in the still dark": an article makes a noun or an adjective of a
// word that is mostly a verb or a modal. A word that the dictionary has in neither class ("the another", "the so")
// stays suspect.
bool EstNominaliseParUnArticle(const NoeudEN* noeud) {
  const bool nomOuAdjectif = noeud->PeutEtreCateg(Categorie::Noun) || noeud->PeutEtreCateg(Categorie::Adj);
  const bool verbeOuAdverbe =
      noeud->PeutEtreCateg(Categorie::Verb) || noeud->PeutEtreCateg(Categorie::Adv) || noeud->EstModalSelonTag();
  return Est(noeud->Precedent(), {u"the", u"a", u"an"}) && nomOuAdjectif && verbeOuAdverbe && !Est(noeud, Tag::NNS);
}

// "the how of events", "knowing your why", "an if–then statement": a determiner makes a noun of a question word.
bool EstQuestionNominalisee(const NoeudEN* noeud) {
  return Est(noeud, {u"how", u"why", u"what", u"when", u"where", u"if", u"who"}) &&
         (Est(noeud->Precedent(), {u"the", u"a", u"an"}) || Est(noeud->Precedent(), Tag::PRPS));
}

// "There the gods crouched", "There your children will live": "there" of place before the subject of its clause.
bool EstLieuDevantSonSujet(const NoeudEN* noeud) {
  return !Precedent(noeud, 2) && Est(noeud->Precedent(), u"there") && Est(noeud, {Tag::PRPS, Tag::DT}) &&
         !Est(noeud, {u"a", u"an", u"no"});
}

// "the now classic film", "the then president", "a once great city": an adverb of time between a determiner and what
// it qualifies.
bool EstAdverbeDeTempsQualifiant(const NoeudEN* noeud) {
  return Est(noeud, {u"now", u"then", u"once"}) && Est(noeud->Precedent(), {Tag::DT, Tag::PRPS}) &&
         Est(noeud->Suivant(), {Tag::JJ, Tag::VBN, Tag::NN});
}

bool EstAuxiliaireOuModal(const NoeudEN* noeud) {
  return Est(noeud, Tag::MD) ||
         Est(noeud, {u"do", u"does", u"did", u"is", u"are", u"was", u"were", u"has", u"have", u"had"});
}

// The word model has seen few of the pairs that an open-class word makes with the words before it, so an unseen pair
// there ("The dollars are", "If mean solar time", "resulted in mean values") says little. The slips that the words show
// are function words that meet wrongly: "According the", "interested in of", "If would", "is in can".
bool EstMotGrammatical(const NoeudEN* noeud) {
  return Est(noeud, {Tag::DT, Tag::PDT, Tag::IN, Tag::TO, Tag::MD, Tag::PRP, Tag::PRPS, Tag::WDT, Tag::WP, Tag::WPS,
                     Tag::WRB, Tag::EX, Tag::RP, Tag::CC}) ||
         EstAuxiliaireOuModal(noeud) || Est(noeud, {u"be", u"been", u"being", u"am"});
}

// "Not until years later would we see", "Only then did she", "Never have they": a negative or restrictive opening puts
// the auxiliary before the subject. "more quickly than could enslaved workers": so may "than" and "as"; and "Do the
// numbers back up its claim?": so does a question.
bool EstDansUneInversion(const NoeudEN* noeud) {
  constexpr int kPortee = 2;
  const NoeudEN* premier = noeud->DonnePremierNoeudPhrase();
  const NoeudEN* dernier = noeud->DonneHypothese()->DonneDernierNoeud();
  if (EstAuxiliaireOuModal(premier) && EstExactement(dernier, u"?")) return true;
  const bool ouvertureNegative =
      Est(premier, {u"not", u"only", u"never", u"rarely", u"seldom", u"hardly", u"scarcely", u"nor", u"neither"});
  for (int pas = -kPortee; pas <= kPortee; ++pas) {
    const NoeudEN* n = pas < 0 ? Precedent(noeud, -pas) : Suivant(noeud, pas);
    if (!EstAuxiliaireOuModal(n)) continue;
    if (Est(n->Precedent(), {u"than", u"as"})) return true;
    if (ouvertureNegative && Est(n->Suivant(), {Tag::PRP, Tag::DT, Tag::NNP, Tag::NNS, Tag::NN})) return true;
  }
  return false;
}

// "when pay could not keep up", "before they even say hello": a noun that the tagger read as a verb before a modal, or
// a greeting that is the object of "say".
bool EstMotMalEtiquete(const NoeudEN* noeud) {
  constexpr int kPortee = 2;
  for (int pas = -kPortee; pas <= kPortee; ++pas) {
    const NoeudEN* n = pas < 0 ? Precedent(noeud, -pas) : Suivant(noeud, pas);
    if (!n) continue;
    const bool nomDevantModal = Est(n, Tag::VB) && n->PeutEtreCateg(Categorie::Noun) && Est(n->Suivant(), Tag::MD) &&
                                !Est(n->Precedent(), {Tag::MD, Tag::TO});
    const bool salutation =
        Est(n, {u"hello", u"goodbye", u"hi", u"bye"}) && Est(n->Precedent(), {u"say", u"says", u"said", u"saying"});
    if (nomDevantModal || salutation) return true;
  }
  return false;
}

// "We on Earth are sending", "We the people ask", "You in the back row should listen": a phrase in apposition to a
// pronoun, or of its place, between it and the verb that it is the subject of. "I in the park." has no such verb.
bool EstEntreUnPronomEtSonVerbe(const NoeudEN* noeud) {
  const NoeudEN* pronom = noeud->Precedent();
  const NoeudEN* verbe = pronom ? pronom->DonneMere() : nullptr;
  return Est(noeud, {Tag::IN, Tag::DT}) && Est(pronom, Tag::PRP) && Est(pronom, Relation::nsubj) &&
         noeud->EstAvant(verbe) && Est(verbe, {Tag::VB, Tag::VBD, Tag::VBG, Tag::VBN, Tag::VBP, Tag::VBZ});
}

// Good English that the models take for a break.
bool EstDansUneTournureRare(const NoeudEN* noeud) {
  const NoeudEN* precedent = noeud->Precedent();
  const NoeudEN* suivant = noeud->Suivant();
  const NoeudEN* troisieme = Suivant(noeud, 2);
  // "Finally you", "if in doubt please ask": at most a comma is missing.
  if ((!precedent && noeud->EstAdverbe()) || Est(noeud, {u"please", u"etc", u"etc.", u"i.e.", u"e.g."})) return true;
  if (Est(noeud, u"film") && Est(precedent, &NoeudEN::EstModalSelonTag)) return true;
  if (Est(precedent, u"as") && Est(suivant, u"as") &&
      (noeud->EstTagAdjectif() || noeud->PeutEtreCateg(Categorie::Adj))) {
    return true;
  }
  if (Est(noeud, Mot::For) && Est(suivant, {Mot::Example, Mot::Instance})) return true;
  if (EstNominaliseParUnArticle(noeud) || EstQuestionNominalisee(noeud) || EstLieuDevantSonSujet(noeud) ||
      EstAdverbeDeTempsQualifiant(noeud) || EstEntreUnPronomEtSonVerbe(noeud))
    return true;
  // "As had happened before", "As on Europa, this is", "If on the one hand"
  if (Est(precedent, u"as") && Est(noeud, {u"had", u"has"}) && Est(suivant, Tag::VBN)) return true;
  // "In people with OCD, the cortex": a preposition that opens the sentence before its noun.
  if (!Precedent(precedent) && Est(precedent, Categorie::Prep) && Est(noeud, {Tag::NN, Tag::NNS})) return true;
  // "you have to for college", "a trail you can come back to for help", "people you can reach out to is": a
  // preposition that ends its clause after a verb, a particle or an adverb, before the next phrase.
  if (Est(precedent, {u"to", u"of", u"for", u"with", u"about", u"on", u"in", u"at"}) &&
      Est(Precedent(precedent), {Tag::VB, Tag::VBP, Tag::VBZ, Tag::VBD, Tag::RP, Tag::RB}) &&
      Est(noeud, {Tag::IN, Tag::TO, Tag::VBZ, Tag::VBD, Tag::VBG}))
    return true;
  // "In really large stars", "As not all agree", "Since to win they must", "If going abroad": an adverb, an infinitive
  // or a participle may follow at once the preposition or conjunction that opens the sentence.
  if (!Precedent(precedent) && (Est(precedent, Categorie::Prep) || Est(precedent, Categorie::ConjSubord)) &&
      Est(noeud, {Tag::RB, Tag::RBR, Tag::TO, Tag::VBG}))
    return true;
  if (!Precedent(precedent) && Est(precedent, {u"as", u"if"}) && Est(noeud, Categorie::Prep) &&
      Est(suivant, {Tag::DT, Tag::NNP, Tag::NN, Tag::NNS, Tag::PRPS, Tag::CD}))
    return true;
  if (!precedent && ContientALaPositionDuNoeud(noeud, u"to not")) return true;
  if (!precedent && ContientALaPositionDuNoeud(noeud, u"when to") && Est(troisieme, Categorie::Verb) &&
      Est(troisieme, Flexion::Base)) {
    return true;
  }
  // "a can of beans", "man the pumps"
  const bool manThe = ContientALaPositionDuNoeud(noeud, u"man the") && !Est(precedent, &NoeudEN::EstDeterminantLexical);
  if ((manThe || ContientALaPositionDuNoeud(noeud, u"can of")) && Est(troisieme, &NoeudEN::EstNom)) return true;
  return Est(noeud, u"in order to") || Est(noeud, Mot::Vs) || ContientALaPositionDuNoeud(noeud, u"a little") ||
         ContientALaPositionDuNoeud(noeud, u"at least") || ContientALaPositionDuNoeud(noeud, u"compared to") ||
         ContientALaPositionDuNoeud(noeud, u"those that");
}

bool EstVoisinAdmissible(const NoeudEN* noeud) {
  return !Est(noeud, {u"all", u"most", u"later", u"earlier"}) && !Est(noeud, DrapeauNoeud::Exclu);
}

// "a town long ago whose walls fell", "we all saw how that ended", "who gets what": a question word or a relative opens
// a clause of its own, and the tags across the edge of a clause are rare without being wrong.
bool EstMotQu(const NoeudEN* noeud) { return Est(noeud, {Tag::WDT, Tag::WP, Tag::WPS, Tag::WRB}); }

// "buyers who when they pay": a relative after a noun that runs straight into another clause opener stays suspect.
bool EstRelatifSansSaProposition(const NoeudEN* noeud) {
  return Est(noeud, {Tag::WDT, Tag::WP}) && noeud->Precedent() && noeud->Precedent()->EstNom() &&
         Est(noeud->Suivant(), {Tag::WRB, Tag::IN});
}

bool EstAuBordDUneProposition(const NoeudEN* noeud) {
  const NoeudEN* precedent = noeud->Precedent();
  if (EstRelatifSansSaProposition(noeud) || EstRelatifSansSaProposition(precedent)) return false;
  // "We will soon shows how to": what follows a modal is at fault before the clause begins.
  const bool apresModal = Est(precedent, Tag::MD) || Est(Precedent(noeud, 2), Tag::MD);
  return EstMotQu(noeud) || EstMotQu(precedent) ||
         ((EstMotQu(noeud->Suivant()) || EstMotQu(Suivant(noeud, 2))) && !apresModal);
}

// A foreign word or an interjection inside a sentence ("a sense of anomie", "they ticked yes for each"): the
// tagger's guess at it says little of the tags around it.
bool EstEtiquetteIncertaine(const NoeudEN* noeud) { return Est(noeud, {Tag::FW, Tag::UH}) && noeud->Precedent(); }

// "help you best prepare", "the current best estimate", "it better explains": "best" and "better" are adverbs as often
// as adjectives, and the tagger's choice between them makes the tags around them rare. Two degrees in a row ("less
// better") stay suspect.
bool EstBestOuBetter(const NoeudEN* noeud) { return Est(noeud, {u"best", u"better"}); }

bool EstPresDUnDegreAmbigu(const NoeudEN* noeud) {
  const bool degre = Est(noeud, {Tag::JJR, Tag::JJS, Tag::RBR, Tag::RBS});
  return EstBestOuBetter(noeud) || (EstBestOuBetter(noeud->Suivant()) && !degre);
}

bool PeutPorterUneRuptureDeTags(const NoeudEN* noeud) {
  const NoeudEN* precedent = noeud->Precedent();
  if (EstPresDUnDegreAmbigu(noeud)) return false;
  for (int pas = -2; pas <= 2; ++pas) {
    const NoeudEN* n = pas < 0 ? Precedent(noeud, -pas) : Suivant(noeud, pas);
    if (n && EstEtiquetteIncertaine(n)) return false;
  }
  if (EstAuBordDUneProposition(noeud)) return false;
  const auto interroge = [](const NoeudEN* verbe, const NoeudEN* mot) {  // "ask which", "wonder whether"
    return Est(verbe, Propriete::PrendComplInterro) && (Est(mot, Tag::WDT) || Est(mot, u"whether"));
  };
  // "Walking dogs is fun"
  const bool aUnSujetPropositionnel = Est(noeud, {Flexion::TroisiemeSing, Flexion::BeWas}) &&
                                      Est(precedent, &NoeudEN::EstNomPluriel) && Fille(noeud, Relation::csubj);
  return !Est(noeud, {u"her", u"later", u"earlier", u"all", u"how much", u"most", u"there", u"a lot"}) &&
         !EstNominaliseParUnArticle(noeud) && !EstQuestionNominalisee(noeud) && !EstAdverbeDeTempsQualifiant(noeud) &&
         !EstDansUneInversion(noeud) && !EstMotMalEtiquete(noeud) && !interroge(noeud, noeud->Suivant()) &&
         !interroge(precedent, noeud) && !aUnSujetPropositionnel && EstVoisinAdmissible(precedent) &&
         EstVoisinAdmissible(noeud->Suivant()) && EstVoisinAdmissible(Suivant(noeud, 2));
}

class RupturesEN {
 public:
  explicit RupturesEN(const Hypothese& lecture)
      : lecture_(lecture),
        analyseur_(*lecture.DonneAnalyseur()),
        seuils_(ReglagesCourants().Habilete() == HabileteAuteur::Faible ? kSeuilsHabileteFaible : kSeuils),
        bigrammes_(lecture.DonneNoeuds().size() + 2),
        trigrammes_(bigrammes_.size()),
        gains_(bigrammes_.size()) {
    for (const NoeudEN* noeud : lecture.DonneNoeuds()) {
      admissibles_.push_back(EstMotOrdinaire(noeud) && !EstDansUneTournureRare(noeud));
    }
  }

  bool ChercheRupture(BornesLumex& bornes) {
    const NoeudEN* rupture = nullptr;
    double meilleurGain = seuils_.gain;
    for (const NoeudEN* noeud : lecture_.DonneNoeuds()) {
      if (!EstNoeudAdmissible(noeud) || !EstNoeudAdmissible(noeud->Precedent()) || noeud->EstCorrige() ||
          chaineling::ContientBlanc(noeud->DonneMot()) || noeud->DonneMot().Contient(u'-')) {
        continue;
      }
      const double gain = EvalueGainRupture(noeud);
      gains_[noeud->DonneIndice()] = gain;
      if (gain > meilleurGain && EstMotGrammatical(noeud) && !noeud->EstEntreGuillemets()) {
        meilleurGain = gain;
        rupture = noeud;
      }
      CalculeProbTags(noeud);
    }
    return (rupture && AjouteRupture(bornes, DeuxNoeudsAvant(rupture), rupture)) || ChercheRuptureSelonTags(bornes);
  }

 private:
  bool EstNoeudAdmissible(const NoeudEN* noeud) const { return noeud && admissibles_[noeud->DonneIndice()]; }
  const NoeudEN* DeuxNoeudsAvant(const NoeudEN* noeud) const {
    return lecture_.DonneNoeud(std::max(noeud->DonneIndice() - 2, 0));
  }

  double EvalueGainRupture(const NoeudEN* noeud) const {
    const NoeudEN* premier = DeuxNoeudsAvant(noeud);
    if (!EstNoeudAdmissible(premier) && !premier->EstConjCoord()) return 0;
    const auto score = [this](const NoeudEN* de, const NoeudEN* a) {
      return analyseur_.DonneLogProbTexte(lecture_.DonneVueEntre(de, a), lecture_.EstEnMajuscules(), kOrdreModeleMots,
                                          false);
    };
    const double coupay = score(premier, noeud->Precedent()) + score(noeud, noeud);
    const double joint = score(premier, noeud);
    return joint >= coupay ? 0 : (std::abs(joint) - std::abs(coupay)) / std::abs(joint);
  }

  // Whether the word model finds a break at some word that the tags of node `i` touch.
  bool LesMotsSontRares(int i) const {
    const auto debut = gains_.begin() + std::max(i - 2, 0);
    const auto fin = gains_.begin() + std::min<std::size_t>(i + 3, gains_.size());
    return *std::max_element(debut, fin) > seuils_.gainSousLesTags;
  }

  void CalculeProbTags(const NoeudEN* noeud) {
    const NoeudEN* premier = Precedent(noeud, 2);
    const ChaineN tags[] = {premier ? premier->DonneTag() : ChaineN(), noeud->Precedent()->DonneTag(),
                            noeud->DonneTag()};
    const ModeleDeLangue& modele = *analyseur_.DonneModeleTags();
    bigrammes_[noeud->DonneIndice()] = modele.DonneLogProb(std::span(tags).last(2));
    if (EstNoeudAdmissible(premier)) trigrammes_[noeud->DonneIndice()] = modele.DonneLogProb(tags);
  }

  bool ChercheRuptureSelonTags(BornesLumex& bornes) const {
    const NoeudEN* rupture = nullptr;
    double sommeMin = seuils_.sommeTags;
    for (const NoeudEN* noeud : lecture_.DonneNoeuds()) {
      const int i = noeud->DonneIndice();
      const double somme = bigrammes_[i] + trigrammes_[i] + bigrammes_[i + 1] + trigrammes_[i + 1] + trigrammes_[i + 2];
      if (somme >= sommeMin || noeud->EstExclu() || noeud->EstEntreGuillemets() || !PeutPorterUneRuptureDeTags(noeud) ||
          !LesMotsSontRares(i)) {
        continue;
      }
      sommeMin = somme;
      rupture = noeud;
    }
    if (!rupture) return false;
    const NoeudEN* dernier = Suivant(rupture, 2);
    if (!dernier || dernier->EstPonctSaufTDU()) dernier = rupture->Suivant() ? rupture->Suivant() : rupture;
    return AjouteRupture(bornes, DeuxNoeudsAvant(rupture), dernier);
  }

  const Hypothese& lecture_;
  AnalyseurEN& analyseur_;
  const Seuils seuils_;
  // By node index. The log-probabilities are those of a tag after the one or two before it; 0 where they do not count.
  std::vector<bool> admissibles_;
  std::vector<double> bigrammes_;
  std::vector<double> trigrammes_;
  std::vector<double> gains_;  // of a cut before the node, whatever the threshold
};

}  // namespace

BornesLumex DonneBornesRuptures(const Hypothese& lecture, const std::vector<CorrectionCandidate>& candidats) {
  BornesLumex bornes;
  // "To is a preposition", "the pronoun they is singular": in a sentence about words, the words named make sequences
  // that are odd only as English of the writer's.
  if (lecture.DonneNbNoeuds() > 2 && !ParleDeMots(lecture) && RupturesEN(lecture).ChercheRupture(bornes)) return bornes;
  for (const CorrectionCandidate& candidat : candidats) AjouteRupture(bornes, candidat.premier, candidat.dernier);
  return bornes;
}

}  // namespace parlix
