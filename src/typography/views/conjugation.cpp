// Marks each verb group with its mood and tense, from its first auxiliary to its main verb.
#include "typography/views/filters.h"
#include "typography/views/producers.h"

namespace parlix::vues {
namespace {

using Temps = typFiltreConjugaison;

// What the functions below answer for one main verb. {} means no mark, and {debut, temps} leaves
// fin null, which ends the mark at the main verb itself.
struct GroupeVerbal {
  const NoeudEN* debut = nullptr;  // null for no mark
  Temps temps = Temps::Present;
  const NoeudEN* fin = nullptr;  // when it is not the main verb
};

// The base form is missing on purpose from this list's use: "go" may be present, infinitive,
// imperative or subjunctive, and is sorted out later by its surroundings.
constexpr Flexion kPresents[] = {Flexion::TroisiemeSing, Flexion::BeAm, Flexion::BeAre};
constexpr Categorie kInterrogatifs[] = {Categorie::AdvInterro, Categorie::DeterInterro, Categorie::PronInterro};

const NoeudEN* DonneVerbalPrecedent(const NoeudEN* n) {
  // Gives the nearest word to the left that cannot stand between an auxiliary and its verb. It
  // need not be an auxiliary and may be null, so callers test it.
  return AGauche(n, Non(&NoeudEN::EstIntercalableApresAuxiliaire));
}

bool EstBe(const NoeudEN* n) { return EstForme(n, Mot::Be, Flexion::Base); }
bool EstWere(const NoeudEN* n) { return EstForme(n, Mot::Be, Flexion::Passe); }
bool EstDoOuDont(const NoeudEN* n) { return EstForme(n, Mot::Do, Flexion::Base) || Est(n, u"don't"); }
bool EstHaveAuPasse(const NoeudEN* n) { return Est(n, Flexion::Passe) || Est(n, {u"'d", u"hadn't"}); }

// A modal may stand before its subject; "to" may not.
bool EstInfinitif(const NoeudEN* verbe) {
  // Only adverbs are skipped on the way to "to", as in "to quickly go". The search for a modal
  // skips more, including what DonneVerbalPrecedent passes over.
  return Est(AGauche(verbe, Non(&NoeudEN::EstAdverbe)), u"to") ||
         Est(DonneVerbalPrecedent(verbe), &NoeudEN::EstAuxiliaireModal);
}

bool EstAuPresent(const NoeudEN* n) {
  return Est(n, kPresents) || Est(n, Mot::ApostropheSContraction) || Est(n, {u"'re", u"'m", u"isn't", u"aren't"});
}

bool EstSujetTroisiemeSingulier(const NoeudEN* n) { return n->EstNomSingulier() || Est(n, {u"it", u"he", u"she"}); }

bool EstDebutDeProposition(const NoeudEN* n) {
  // A quotation mark right after "to" starts no clause, so a quoted infinitive does not pass for
  // an imperative.
  return (Est(n, &NoeudEN::EstGuillemet) && !Est(Precedent(n), u"to")) || EstUnDesSignes(n, u";:([");
}

// The "let" of "let's go".
const NoeudEN* DonneLets(const NoeudEN* verbe) {
  // The contraction can be one node or two. With two, "let" stands two nodes before the verb, and
  // the mark has to start there.
  if (Est(Precedent(verbe), u"let's")) return Precedent(verbe);
  return Est(Precedent(verbe), u"'s") && Est(Precedent(verbe, 2), u"let") ? Precedent(verbe, 2) : nullptr;
}

bool EstEnPositionImperative(const NoeudEN* verbe) {
  const NoeudEN* avant = AGauche(verbe, Non(UnDe(&NoeudEN::EstAdverbe, u"please")));
  // With nothing but adverbs and "please" before it, the verb opens the text, as in "Please come".
  if (!avant || EstDebutDeProposition(avant) || DonneLets(verbe)) return true;
  // "Next, stir and serve"
  const NoeudEN* principal = Est(verbe, Relation::conj) ? Mere(verbe) : verbe;
  // The first verb of the series must be a bare root without subject or auxiliary. In "You should
  // stir and serve" the words attached to "stir" rule out an imperative for "serve".
  if (Est(principal, Tag::VB) && Est(verbe, Tag::VB) && !Mere(principal) &&
      !Fille(principal, UnDe(&NoeudEN::EstSujetSelonRelation, Relation::aux))) {
    return !Fille(verbe, UnDe(&NoeudEN::EstSujetSelonRelation, Relation::aux));
  }
  // "John, come here"
  return EstExactement(Precedent(verbe), u",") &&
         Satisfait(Precedent(verbe, 2),
                   UnDe(Propriete::Prenom, Propriete::NomDeFamille, &NoeudEN::EstPronomPersonnelObjetPasAmbiguSujet));
}

GroupeVerbal Imperatif(const NoeudEN* verbe, Temps temps) {
  return {DonneLets(verbe) ? DonneLets(verbe) : verbe, temps};
}

// A form that its subject would not take in the indicative: "he be", "I were".
bool ADesaccordDeSubjonctif(const NoeudEN* verbe, const NoeudEN* sujet, bool formeDeBase) {
  // Only a mismatch proves anything here. "They go" looks the same in both moods, so a plural
  // subject gives false.
  return ((formeDeBase || EstWere(verbe)) && EstSujetTroisiemeSingulier(sujet)) ||
         (EstWere(verbe) && Est(sujet, Mot::I));
}

bool EstSubjonctifSimple(const NoeudEN* verbe, const NoeudEN* sujet) {
  if (verbe->EstVerbeDansContexteSansAccord()) {
    // "we ask that they be there", "that they not leave"
    const NoeudEN* avant = AGauche(verbe, Non(&NoeudEN::EstAdverbe));
    // The modal is searched for further left because "they" may hide it, as in "should they be
    // there". The test on "do" keeps "do not leave" out of the "not" case.
    if (Est(avant, &NoeudEN::DansSN) && ((EstBe(verbe) && !AGauche(verbe, &NoeudEN::EstModalSelonTag, 5)) ||
                                         (Est(Suivant(avant), u"not") && !Est(avant, u"do")))) {
      return true;
    }
    // With a coordinating conjunction in between, the subject may belong to an earlier verb, and
    // the mismatch then proves nothing. "Beware" needs no mismatch.
    if (sujet && !Entre(sujet, verbe, &NoeudEN::EstModalSelonTag) && !Est(sujet, Mot::DoNoun) &&
        ((ADesaccordDeSubjonctif(verbe, sujet, Est(verbe, Flexion::Base)) &&
          !Entre(sujet, verbe, &NoeudEN::EstConjCoord)) ||
         EstForme(verbe, Mot::Beware, Flexion::Base))) {
      return true;
    }
  }
  // "be it large or small"
  return EstBe(verbe) && (!Precedent(verbe) || Precedent(verbe)->EstPonctuation()) &&
         Est(Suivant(verbe), &NoeudEN::EstPronomPersonnelSujet);
}

// Two separate signs are enough: a form that the indicative would not take after its subject, or
// an auxiliary placed before its subject with nothing around it that points to a question.
bool EstSubjonctifCompose(const NoeudEN* auxiliaire, const NoeudEN* sujet) {
  // "Be" passes with any subject, as the indicative would have "am", "is" or "are". "Have" needs a
  // third person singular: "he have gone" shows the mood, "they have gone" does not.
  if (sujet && auxiliaire->EstVerbeDansContexteSansAccord() && !Entre(sujet, auxiliaire, &NoeudEN::EstModalSelonTag) &&
      (EstBe(auxiliaire) ||
       ADesaccordDeSubjonctif(auxiliaire, sujet, EstForme(auxiliaire, Mot::Have, Flexion::Base)))) {
    return true;
  }
  // "Had he known", which is no question.
  return Est(Suivant(auxiliaire), &NoeudEN::DansSN) && !Precede(sujet, auxiliaire) &&
         !Est(Precedent(auxiliaire), kInterrogatifs) && !Est(Precedent(auxiliaire), &NoeudEN::EstConjCoord) &&
         !AGauche(auxiliaire, &NoeudEN::EstAuxDo, 2) && !ADroite(auxiliaire, u"?");
}

enum class Forme { Simple, Composee };

bool EstSubjonctif(const NoeudEN* verbe, Forme forme) {
  // These forms belong to the indicative alone and end the search at once. "Were" is not among
  // them, since it serves both moods.
  if (EstAuPresent(verbe) || Est(verbe, Flexion::BeWas) || Est(verbe, {u"doesn't", u"hasn't", u"wasn't"})) return false;
  const NoeudEN* sujet = verbe->TrouveSujet();
  // "Lest" decides before the form is looked at, because in "lest they forget" the verb itself
  // shows nothing.
  if (sujet && AGauche(verbe, Mot::Lest, 5)) return true;
  return forme == Forme::Simple ? EstSubjonctifSimple(verbe, sujet) : EstSubjonctifCompose(verbe, sujet);
}

GroupeVerbal SelonMode(const NoeudEN* auxiliaire, Temps indicatif, Temps subjonctif) {
  // The mood is tested on the auxiliary, not on the participle, because the auxiliary is the word
  // that agrees with the subject. The group also starts there.
  return {auxiliaire, EstSubjonctif(auxiliaire, Forme::Composee) ? subjonctif : indicatif};
}

// "Don't go" and "and do come", but not "they don't go" or "do they go?".
bool EstDoImperatif(const NoeudEN* auxiliaire) {
  const NoeudEN* avant = Precedent(auxiliaire);
  // The order matters: with no word before the auxiliary, EstEnPositionImperative is already true,
  // and the last test, which uses avant directly, is not reached.
  const bool sansSujet =
      EstEnPositionImperative(auxiliaire) ||
      !Satisfait(avant, UnDe(&NoeudEN::DansSN, &NoeudEN::EstConjCoord, &NoeudEN::EstAdverbe)) ||
      (avant->EstPronomPersonnelObjetPasAmbiguSujet() && Est(Precedent(avant), &NoeudEN::EstCategVerbe));
  return sansSujet && EstDoOuDont(auxiliaire) && !Est(Suivant(auxiliaire), &NoeudEN::DansSN);
}

GroupeVerbal TrouveGroupeVerbalSimple(const NoeudEN* n) {
  const NoeudEN* auxiliaire = DonneVerbalPrecedent(n);
  const bool apresDoPresent = Est(auxiliaire, &NoeudEN::EstAuxDoAuPresent);
  // "Born" gets its participle mark from AjouteBornesConjugaison and no group besides.
  if (Est(n, Mot::Born)) return {};
  if (Est(n, Flexion::ParticipePresent)) return {n, Temps::ParticipePresent};
  if (EstAuPresent(n)) return {apresDoPresent ? auxiliaire : n, Temps::Present};
  // A form that is both past and participle, like "walked", counts as past only when tagged VBD.
  // Tagged VBN, it falls through to the test for a base form and gets no group.
  if (Est(n, Flexion::BeWas) || Est(n, {u"'d", u"wasn't", u"weren't"}) ||
      (Est(n, Flexion::Passe) && (!Est(n, Flexion::ParticipePasse) || Est(n, Tag::VBD)))) {
    // "He were" disagrees with its subject and is subjunctive; "they were" stays a plain past.
    return {n, EstWere(n) && EstSubjonctif(n, Forme::Simple) ? Temps::SubjonctifPasse : Temps::Passe};
  }
  if (!Est(n, Flexion::Base) || Est(n, Tag::VBN)) return {};

  const NoeudEN* avant = AGauche(n, Non(&NoeudEN::EstAdverbe));
  if (EstInfinitif(n)) {
    // In "is going to leave" the whole group is marked when "going" is visited, so "leave" must
    // not add an infinitive of its own.
    return Est(Precedent(avant), &NoeudEN::EstGoingToFutur) ? GroupeVerbal{} : GroupeVerbal{n, Temps::InfinitifPresent};
  }
  if (!n->EstContractionVerbale() && EstEnPositionImperative(n)) {
    // "Be it large or small" also stands where an imperative would, so it has to be caught first.
    if (EstBe(n) && Est(Suivant(n), &NoeudEN::EstPronomPersonnelSujet)) return {n, Temps::SubjonctifPresent};
    return Imperatif(n, Temps::ImperatifPresent);
  }
  // In "do come" and "they do come" the mark starts at "do"; EstDoImperatif tells the two apart.
  if (apresDoPresent) return {auxiliaire, EstDoImperatif(auxiliaire) ? Temps::ImperatifPresent : Temps::Present};
  if (Est(auxiliaire, &NoeudEN::EstAuxDoAuPasse)) return {auxiliaire, Temps::Passe};
  if (EstSubjonctif(n, Forme::Simple)) return {n, Temps::SubjonctifPresent};
  // What is left is read as present, "they go", except "be", which is no present form and counts
  // as an infinitive.
  return {n, EstBe(n) ? Temps::InfinitifPresent : Temps::Present};
}

// The tenses that "have" makes, with a participle or with "been" and an -ing form.
struct TempsParfaits {
  // Both tables below fill these fields by position, and all have the same type, so the compiler
  // would not notice two tenses exchanged. A new order here must be made in both tables.
  Temps futur, conditionnel, infinitif, passe, subjonctifPasse, present, subjonctifPresent;
};

constexpr TempsParfaits kParfaits{Temps::FuturParfait,     Temps::ConditionnelParfait,      Temps::InfinitifParfait,
                                  Temps::PlusQueParfait,   Temps::SubjonctifPlusQueParfait, Temps::Parfait,
                                  Temps::SubjonctifParfait};
constexpr TempsParfaits kParfaitsProgressifs{
    Temps::FuturParfaitProgressif,     Temps::ConditionnelParfaitProgressif,      Temps::InfinitifParfaitProgressif,
    Temps::PlusQueParfaitProgressif,   Temps::SubjonctifPlusQueParfaitProgressif, Temps::ParfaitProgressif,
    Temps::SubjonctifParfaitProgressif};

// Looks one step further left than have: in "will have gone" it finds "will", and the mark starts
// there. The modals come first, as "have" after them is a mere base form.
GroupeVerbal TrouveGroupeParfait(const NoeudEN* have, const TempsParfaits& temps) {
  const NoeudEN* avant = DonneVerbalPrecedent(have);
  if (Est(avant, &NoeudEN::EstAuxFutur)) return {avant, temps.futur};
  if (Est(avant, &NoeudEN::EstAuxConditionnel)) return {avant, temps.conditionnel};
  if (EstHaveAuPasse(have)) return SelonMode(have, temps.passe, temps.subjonctifPasse);
  // EstInfinitif accepts modals too, so a modal that is neither future nor conditional also leads
  // here, and the mark then starts at "have" without it.
  if (Est(have, u"have") && EstInfinitif(have)) return {have, temps.infinitif};
  return SelonMode(have, temps.present, temps.subjonctifPresent);
}

GroupeVerbal TrouveGroupeProgressif(const NoeudEN* n, const NoeudEN* be) {
  const NoeudEN* avant = DonneVerbalPrecedent(be);
  if (Est(avant, &NoeudEN::EstAuxFutur)) return {avant, Temps::FuturProgressif};
  if (Est(avant, &NoeudEN::EstAuxConditionnel)) return {avant, Temps::ConditionnelProgressif};
  // In "will have been leaving", be is "been" and avant is "have". TrouveGroupeParfait then finds
  // "will" and answers with the progressive table.
  if (Est(be, u"been") && Est(avant, &NoeudEN::EstAuxiliaireParfait))
    return TrouveGroupeParfait(avant, kParfaitsProgressifs);

  if (Est(be, u"be")) {
    if (EstInfinitif(be)) {
      // "Is going to be leaving" is marked as a whole from the visit to "going", as in the simple
      // case.
      return Est(Precedent(avant), &NoeudEN::EstGoingToFutur) ? GroupeVerbal{}
                                                              : GroupeVerbal{be, Temps::InfinitifProgressif};
    }
    if (Est(Precedent(be), u"gonna")) return {avant, Temps::FuturProgressif};
    if (EstDoOuDont(avant)) return {avant, Temps::ImperatifProgressif};
    if (EstEnPositionImperative(be)) return Imperatif(be, Temps::ImperatifProgressif);
    return SelonMode(be, Temps::InfinitifProgressif, Temps::SubjonctifPresentProgressif);
  }
  // "Was" can only be indicative here, so it skips the question of mood that "were" goes through
  // below.
  if (Est(be, Flexion::BeWas) || Est(be, u"wasn't")) return {be, Temps::PasseProgressif};
  if (Est(be, Flexion::Passe) || Est(be, u"weren't"))
    return SelonMode(be, Temps::PasseProgressif, Temps::SubjonctifPasseProgressif);
  if (!EstAuPresent(be)) return {};
  if (!n->EstGoingToFutur()) return {be, Temps::PresentProgressif};

  // "is going to leave", "is going to be leaving"
  const NoeudEN* verbe = Suivant(n, 2);
  // The verb comes two nodes after "going", past "to". It lies to the right of n, so fin must be
  // given, or the mark would stop at "going".
  if (EstBe(verbe) && Est(Suivant(verbe), Flexion::ParticipePresent))
    return {be, Temps::FuturProgressif, Suivant(verbe)};
  return {be, Temps::Futur, verbe};
}

// A passive group gets no mark but that of its participle.
GroupeVerbal TrouveGroupeVerbal(const NoeudEN* n) {
  const NoeudEN* auxiliaire = DonneVerbalPrecedent(n);
  // The nearest verbal word to the left picks the branch. If it is no auxiliary of these kinds,
  // the verb stands alone or after "do", and TrouveGroupeVerbalSimple takes it.
  if (Est(auxiliaire, &NoeudEN::EstAuxFutur)) return {auxiliaire, Temps::Futur};
  if (Est(auxiliaire, &NoeudEN::EstAuxConditionnel)) return {auxiliaire, Temps::ConditionnelPresent};
  if (Est(auxiliaire, &NoeudEN::EstAuxiliaireParfait)) return TrouveGroupeParfait(auxiliaire, kParfaits);
  if (!Est(auxiliaire, &NoeudEN::EstEmployayCommeAuxiliaire)) return TrouveGroupeVerbalSimple(n);
  if (Est(n, Flexion::ParticipePresent)) return TrouveGroupeProgressif(n, auxiliaire);
  // "She's gonna leave" is a future that starts at the auxiliary. Other forms after "be", such as
  // "seen" in "is seen", give an empty group.
  return Est(n, Flexion::Base) && Est(Precedent(n), u"gonna") ? GroupeVerbal{auxiliaire, Temps::Futur} : GroupeVerbal{};
}

// In "had better go", a "better" that reads as a verb would otherwise be taken for the main verb
// of "had".
bool EstBetterApresHad(const NoeudEN* n) {
  return Est(n, u"better") && (EstForme(Precedent(n), Mot::Have, Flexion::Passe) || Est(Precedent(n), u"'d"));
}

// "run" and "come" also read as base forms, so that "has run" marks only its group.
bool EstParticipePasseAMarquer(const NoeudEN* n) {
  if (Est(n, Mot::Born)) return true;
  // "Walked" needs the tag VBN to count as a participle, since it is a past form as well; "gone"
  // needs no tag.
  if (!Est(n, Flexion::ParticipePasse) || (Est(n, Flexion::Passe) && !Est(n, Tag::VBN)) || Est(n, Flexion::Base))
    return false;
  // "Been" before another participle or an -ing form is only a helper: in "has been seen", the
  // participle mark goes to "seen" alone.
  return !(Est(n, Mot::Be) && ADroite(n, UnDe(Flexion::ParticipePasse, Flexion::ParticipePresent), 2));
}

}  // namespace

// Called for one node at a time, and may add two marks: "gone" in "has gone" gets its participle
// mark and then the mark of the group from "has" on.
void AjouteBornesConjugaison(const NoeudEN* n, BornesLumex& bornes) {
  if (!Connu(n) || (!n->EstCategVerbe() && !n->EstContractionVerbale())) return;
  if (n->EstCorrige() && n->DonneMot() != n->DonneTexteOriginal()) return;
  if (EstBetterApresHad(n)) return;

  // In "let's go" the mark of "go" already covers these words. The first test drops "let's" or
  // "'s" just before the verb, the second a separate "let" two nodes before it.
  if (DonneLets(Suivant(n)) || DonneLets(Suivant(n, 2)) == n) return;

  if (EstParticipePasseAMarquer(n)) AjouteBorne(bornes, n, DonneFiltreConjugaisonEN(Temps::ParticipePasse));
  // Auxiliaries get no group of their own, as the main verb's mark reaches back to them. This must
  // follow the participle mark, which an auxiliary may still receive.
  if (n->EstModalSelonTag() || n->EstAuxiliaireParfait() || n->EstEmployayCommeAuxiliaire() || n->EstAuxDo()) return;
  const GroupeVerbal groupe = TrouveGroupeVerbal(n);
  AjouteBorne(bornes, {groupe.debut, groupe.fin ? groupe.fin : n}, DonneFiltreConjugaisonEN(groupe.temps));
}

}  // namespace parlix::vues
