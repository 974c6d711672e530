// Chooses, among the dictionary readings of a node, those that fit its tag and its place in the tree.
#include <algorithm>

#include "dictionary/form.h"
#include "platform/core/dictionary/presumed_forms.h"
#include "sentence/node.h"

namespace parlix {
namespace {

using Forme = InfoFormeDicoAnglais;

// Letters that can be a Roman numeral but usually are something else.
bool EstNombreRomainAmbigu(Vue mot) {
  // As Roman numerals these are refused in any casing when the reading has no word number; "xii",
  // not being listed, stays possible.
  return Parmi(mot, {u"cc", u"cd", u"cm", u"dc", u"mc", u"md", u"mi", u"mix", u"ml", u"mm"}, Malgray::Casse);
}

bool EstPartieDeMot(const Forme& forme) { return forme.EstPrefixe() || forme.EstSuffixe(); }

// LesDeux keeps both readings, LaGardee drops the new one, and LaCandidate drops all those kept so
// far.
enum class Verdict { LesDeux, LaGardee, LaCandidate };

// Decides when a quality sets one of the two readings apart.
Verdict Prefere(bool gardee, bool candidate) {
  // A quality that both have, or both lack, settles nothing and leaves the choice to the next
  // criterion.
  if (gardee == candidate) return Verdict::LesDeux;
  return gardee ? Verdict::LaGardee : Verdict::LaCandidate;
}

// Gathers what the tests need to know of one node, so that whether the word is a relative is
// worked out once for all its readings. It keeps a pointer to the node, which must outlive it.
class ContexteTag {
 public:
  explicit ContexteTag(const NoeudEN* noeud) : noeud_(noeud), mot_(noeud->DonneMot()), relatif_(EstRelatif(noeud)) {}

  bool EstLectureCompatible(const Forme& forme) const;
  bool EstLectureImposee(const Forme& forme) const;
  Verdict DepartageLectures(const Forme& gardee, const Forme& candidate) const;

 private:
  static bool EstRelatif(const NoeudEN* noeud);
  bool EstVerbeCompatible(const Forme& forme) const;
  bool EstPronomIndefiniCompatible(const Forme& forme) const;
  bool EstImposeeParIN(const Forme& forme) const;
  Verdict DepartageSelonTag(Categorie gardee, Categorie candidate) const;

  template <class... Valeurs>
  bool A(Valeurs... valeurs) const {
    // True as soon as one value matches. Tags, relations and words can be mixed in one call, and
    // are alternatives: requiring two of them takes two calls joined by &&.
    return (Est(noeud_, valeurs) || ...);
  }

  const NoeudEN* noeud_;
  Vue mot_;
  bool relatif_;
};

bool ContexteTag::EstRelatif(const NoeudEN* noeud) {
  const bool motRelatif =
      Est(noeud, {Tag::WDT, Tag::WP}) || (Est(noeud, Tag::IN) && Est(noeud, {u"that", u"which", u"whose", u"whom"}));
  return motRelatif && !Est(noeud, {Relation::complm, Relation::det}) &&
         Est(Mere(noeud), {Relation::rcmod, Relation::rel});
}

bool ContexteTag::EstVerbeCompatible(const Forme& forme) const {
  using enum Tag;
  // The tags do not tell "am", "are" and "was" apart.
  if (A(VB, VBD, VBG, VBN, VBP, VBZ) && forme.EstMotPredefini(Mot::Be)) return true;
  // A reading of Bear counts as a past participle even when it does not carry that form.
  const bool participePasse = forme.AFlexion(Flexion::ParticipePasse) || forme.EstMotPredefini(Mot::Bear);
  switch (noeud_->DonneNoTag()) {
    case VB:
    case VBP:
    case MD:
      return forme.EstFormeCanonique();
    case VBN:
      return participePasse;
    // Participles serve as adjectives, as in "a broken lamp" or "running water", so the verb
    // reading stays possible under this tag.
    case JJ:
      return participePasse || forme.AFlexion(Flexion::ParticipePresent);
    case VBD:
    case VBG:
    case VBZ:
      return forme.AFlexion(noeud_->DonneNoFormeSelonTag());
    default:
      return false;
  }
}

bool ContexteTag::EstPronomIndefiniCompatible(const Forme& forme) const {
  if (A(Tag::EX, Tag::NN, Tag::NNS)) return true;
  if (!A(Tag::DT) || A(Relation::Invalid, Relation::det)) return false;
  // In "some of them are", the word counts as a determiner.
  const bool sujetPartitif =
      A(Relation::nsubj) && noeud_->DonneNbFilles() == 1 && noeud_->ChercheFilleAvecRelation(Relation::prep);
  // Rejecting the partitive subject leaves the word to its determiner reading, which nsubj does
  // not exclude. Under the vague relation dep, only AllPron passes as a pronoun.
  return !sujetPartitif && (!A(Relation::dep) || forme.EstMotPredefini(Mot::AllPron));
}

bool ContexteTag::EstLectureCompatible(const Forme& forme) const {
  using enum Relation;
  const Categorie categ = forme.DonneCategorie();
  // Forms without a word number skip the tag tests altogether; apart from the ambiguous numerals,
  // they are accepted here and give way later in DepartageLectures.
  if (forme.DonneNoMot() == 0) {
    return (categ != Categorie::RomanNumCard && categ != Categorie::RomanNumOrd) || !EstNombreRomainAmbigu(mot_);
  }
  // "IDs" is no reading of "ids".
  if (EstToutEnMajusculesSaufDerniereLettre(forme.DonneForme()) && forme.DonneForme().size() > 2 &&
      !EstToutEnMajusculesSaufDerniereLettre(mot_)) {
    // The length condition spares two-letter forms, since a plain "Is" also has capitals
    // everywhere but in its last letter.
    return false;
  }
  // The tag alone often leaves several categories open, so the relation narrows them. A category
  // not listed is refused.
  switch (categ) {
    case Categorie::Interj:
      return A(Tag::UH);
    case Categorie::Prefix:
    case Categorie::CombFormL:
      return A(Tag::NN);
    case Categorie::Prep:
      // IN covers prepositions, adverbs and subordinating conjunctions. The relations excluded in
      // each of the three cases differ, and a word may still pass several; EstImposeeParIN then
      // picks one.
      return A(Tag::RP, Tag::TO) || (A(Tag::IN) && !A(complm, conj, det, dobj, predet, prt, quantmod));
    case Categorie::Adv:
      return A(Tag::RB, Tag::RBR, Tag::RBS, Tag::RP) || (A(Tag::IN) && !A(complm, conj, det, dobj, nsubjpass, predet));
    case Categorie::AdvInterro:
      return A(Tag::WRB);
    case Categorie::Noun:
      // Number must agree with the tag: NNS needs a plural form, NN the canonical one.
      if (A(Tag::NNS)) return forme.AFlexion(Flexion::Pluriel);
      // Only "a nobody" is a noun.
      return A(Tag::NN) && forme.EstFormeCanonique() && (!A(u"nobody") || noeud_->ChercheFilleAvecRelation(det));
    case Categorie::Adj:
      return A(Tag::JJ, Tag::JJR, Tag::JJS);
    case Categorie::Deter:
      return A(Tag::DT, Tag::PDT) && !A(advmod, complm, conj, dobj, nsubjpass, preconj, prep, prt);
    case Categorie::DeterExclam:
      return A(Tag::PDT) && !relatif_;
    case Categorie::DeterInterro:
      return A(Tag::WDT, Tag::WPS) && !relatif_;
    case Categorie::NP:
      return A(Tag::NNP, Tag::NNPS);
    case Categorie::NumCard:
      return A(Tag::CD);
    case Categorie::NumOrd:
      return A(Tag::JJ);
    case Categorie::PronReflex:
    case Categorie::PronPoss:
    case Categorie::PronPers:
      return A(Tag::PRP);
    case Categorie::PronRel:
      // A relative is accepted whatever its tag, so "that" tagged IN can be a pronoun here.
      return relatif_ || A(Tag::WDT);
    case Categorie::PronIndef:
      return EstPronomIndefiniCompatible(forme);
    case Categorie::Verb:
      return EstVerbeCompatible(forme);
    case Categorie::Symbol:
    case Categorie::Punct:
      return true;
    case Categorie::DeterPoss:
      return A(Tag::PRPS);
    case Categorie::PronInterro:
      return A(Tag::WP) || (A(u"which") && !relatif_ && !A(Relation::Invalid, dep, det));
    case Categorie::ClitPoss:
      return A(Tag::POS);
    case Categorie::ConjCoord:
      return A(Tag::CC) || (A(Tag::DT) && A(preconj));
    case Categorie::ConjSubord:
      // Relative words are refused as conjunctions, except "that", which may be either.
      return A(Tag::IN) && (!relatif_ || A(u"that")) && !A(advmod, det, predet, prt, quantmod);
    case Categorie::PronDem:
      // Only a word in the place of a noun, or with no relation, is a pronoun: "this" as a subject
      // passes, "this" as a determiner does not.
      return A(Tag::DT) && A(Relation::Invalid, dobj, nsubj, nsubjpass, pobj);
    case Categorie::Contraction:
      return !A(Tag::POS);
    default:
      return false;
  }
}

bool ContexteTag::EstImposeeParIN(const Forme& forme) const {
  const Categorie categ = forme.DonneCategorie();
  // An object outweighs the other clues. "after lunch" gives the preposition; "after he left",
  // where the word is a mark, gives the conjunction; with neither clue, as in "seen before", the
  // adverb is imposed.
  const bool aUnObjet =
      noeud_->ChercheFilleAvecRelation(Relation::pobj) || noeud_->ChercheFilleAvecRelation(Relation::pcomp);
  if (aUnObjet || A(Relation::prep)) return categ == Categorie::Prep;
  if (A(Relation::mark, Relation::conj) || noeud_->PeutAvoirPropriete(Propriete::LecturePreferee)) {
    return categ == Categorie::ConjSubord;
  }
  return categ == Categorie::Adv;
}

// Asked only of readings already found compatible. The first one imposed ends the selection and
// replaces those kept before it, so a test that is too wide here hides the other readings.
bool ContexteTag::EstLectureImposee(const Forme& forme) const {
  const Categorie categ = forme.DonneCategorie();
  switch (noeud_->DonneNoTag()) {
    case Tag::MD:
      return forme.APropriete(Propriete::Modal);
    case Tag::CD:
      return categ == Categorie::NumCard && forme.DonneNoMot() != 0;
    case Tag::IN:
      return EstImposeeParIN(forme);
    case Tag::RP:
      return categ == Categorie::Adv;
    case Tag::WP:
      return categ == (relatif_ ? Categorie::PronRel : Categorie::PronInterro);
    case Tag::JJ:  // "a used car" is the adjective, however common the verb
      return categ == Categorie::Adj && forme.APropriete(Propriete::LecturePreferee);
    default:
      return forme.APropriete(Propriete::LecturePreferee);
  }
}

Verdict ContexteTag::DepartageSelonTag(Categorie gardee, Categorie candidate) const {
  using enum Categorie;
  const auto entre = [=](Categorie meilleure, Categorie autre) {
    // Decides only between these two categories; if either reading belongs to a third, both stay.
    return Prefere(gardee == meilleure && candidate == autre, candidate == meilleure && gardee == autre);
  };
  if (A(Tag::JJ, Tag::VBG, Tag::VBN)) return entre(Adj, Verb);
  // Here the noun wins over any other category, not just over one rival.
  if (A(Tag::NN, Tag::NNS)) return Prefere(gardee == Noun, candidate == Noun);
  if (A(Tag::DT)) return entre(PronIndef, Deter);
  if (A(Tag::PDT)) return Prefere(gardee == DeterExclam, candidate == DeterExclam);
  return Verdict::LesDeux;
}

Verdict ContexteTag::DepartageLectures(const Forme& gardee, const Forme& candidate) const {
  // A form without a word number cannot displace or join a reading already kept.
  if (candidate.DonneNoMot() == 0) return Verdict::LaGardee;
  const Vue texteGarde = gardee.DonneForme();
  const Vue texteCandidat = candidate.DonneForme();
  // Two spellings of one word: the one cased like the text wins, and the first kept wins if both
  // are. For "Web", a kept "web" gives way to "Web"; if neither fits, both stay.
  if (gardee.DonneNoMot() == candidate.DonneNoMot()) {
    const ClasseCasse casse = DonneClasseCasseMot(mot_);
    if (DonneClasseCasseMot(texteGarde) == casse) return Verdict::LaGardee;
    return Prefere(false, DonneClasseCasseMot(texteCandidat) == casse);
  }
  if (gardee.DonneCategorie() == Categorie::Punct && candidate.DonneCategorie() == Categorie::Punct) {
    // The lower number wins, so the result does not depend on the order of the readings.
    return gardee.DonneNoMot() < candidate.DonneNoMot() ? Verdict::LaGardee : Verdict::LaCandidate;
  }
  Verdict verdict = DepartageSelonTag(gardee.DonneCategorie(), candidate.DonneCategorie());
  // From here each criterion is tried only while the earlier ones leave both, so their order is
  // their priority: tag, whole word over part of a word, exact spelling, then casing.
  if (verdict == Verdict::LesDeux) verdict = Prefere(!EstPartieDeMot(gardee), !EstPartieDeMot(candidate));
  if (verdict == Verdict::LesDeux) verdict = Prefere(texteGarde == mot_, texteCandidat == mot_);
  // Text in capitals says nothing of the usual casing: for "APPLE", "apple" is preferred to
  // "Apple". If the kept form is itself written "APPLE", both are, and both stay.
  if (verdict == Verdict::LesDeux && texteGarde != mot_ && EstToutEnMajuscules(mot_)) {
    verdict = Prefere(!ContientMajuscule(texteGarde), !ContientMajuscule(texteCandidat));
  }
  return verdict;
}

std::vector<Lecture> SelectionneLectures(const NoeudEN* noeud) {
  const std::vector<Lecture>& lectures = noeud->DonneLectures();
  // This lone numeral reading is dropped, so ChoisitLecture falls back on the tag.
  if (lectures.size() == 1 && lectures.front()->DonneCategorie() == Categorie::RomanNumCard && Est(noeud, u"di"))
    return {};
  // With a single reading there is nothing to choose, and it is kept even if it does not fit the
  // tag.
  if (lectures.size() < 2) return lectures;

  const ContexteTag contexte(noeud);
  std::vector<Lecture> retenues;
  const Lecture* repli = nullptr;  // the most frequent reading, should none fit the tag
  for (const Lecture& lecture : lectures) {
    if (!contexte.EstLectureCompatible(*lecture)) {
      // On equal frequency the earlier reading remains the fallback.
      if (!repli || lecture->DonneFrequence() > (*repli)->DonneFrequence()) repli = &lecture;
      continue;
    }
    if (contexte.EstLectureImposee(*lecture)) return {lecture};
    // Comparing with the first kept reading stands for the whole group. If A and B tie and C then
    // beats A, B goes as well and only C is left.
    const Verdict verdict =
        retenues.empty() ? Verdict::LesDeux : contexte.DepartageLectures(*retenues.front(), *lecture);
    if (verdict == Verdict::LaCandidate) retenues.clear();
    if (verdict != Verdict::LaGardee) retenues.push_back(lecture);
  }
  // repli is set here: an empty list means that none of the readings, at least two, was
  // compatible, since the first compatible one is returned or kept.
  if (retenues.empty()) retenues.push_back(*repli);
  return retenues;
}

Categorie DonneCategorieSelonTag(Tag tag) {
  switch (DonneClasseTag(tag)) {
    case ClasseTag::NomPropre:
      return Categorie::NP;
    case ClasseTag::NomCommun:
      return Categorie::Noun;
    case ClasseTag::Adjectif:
      return Categorie::Adj;
    case ClasseTag::Verbe:
      return Categorie::Verb;
    case ClasseTag::Adverbe:
      return Categorie::Adv;
    default:
      return Categorie::Nulle;
  }
}

}  // namespace

void NoeudEN::ChoisitLecture() {
  retenues_ = SelectionneLectures(this);
  if (retenues_.empty()) {
    categ_ = DonneCategorieSelonTag(tag_);
    // With no reading at all, a word number is presumed only for a word whose tag gives a
    // category; otherwise the number is left as it was.
    if (categ_ != Categorie::Nulle) noMot_ = DonneNoMotPresume(mot_);
    return;
  }
  // The first retained reading speaks for the node, so the order of the list matters; the others
  // stay in retenues_ as remaining ambiguity.
  const Forme& choisie = *retenues_.front();
  noMot_ = choisie.DonneNoMot();
  categ_ = choisie.DonneCategorie();
  identDico_ = choisie.DonneIdentDico();
  // The two flags exclude each other: a form without a word number is marked as such even when it
  // comes from outside the main dictionary.
  if (noMot_ == 0) {
    MetsDrapeau(DrapeauNoeud::SansNoMot);
  } else if (!choisie.EstDuDicoPrincipal()) {
    MetsDrapeau(DrapeauNoeud::HorsDicoPrincipal);
  }
}

}  // namespace parlix
