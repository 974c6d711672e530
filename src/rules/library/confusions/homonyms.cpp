/*
 * Decides from the words around a node whether a sound-alike word is the wrong one, then supplies
 * the replacement or the explanation. Some predicates ask the node itself for a lexical field or
 * collocation, others hand such a test to Autour to scan the rest of the sentence. They only read
 * the sentence; RemplaceParVerbeBreak is the one that writes to a candidate. EnregistreHomonymes
 * must run before a rule asks the registry for these functions.
 */
#include "rules/library/confusions/homonyms.h"

#include "rules/engine/registry.h"
#include "rules/library/confusions/confusables.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/word_forms.h"

namespace parlix {

// A null node fails here, so a missing neighbour can be passed in without a check at the call.
bool DansChampLexDeProphet(const NoeudEN* n) { return n && n->DansChampLexicalDe(Mot::Prophet); }
bool DansChampLexDeStationery(const NoeudEN* n) { return n && n->DansChampLexicalDe(Mot::Stationery); }

// Another node of the sentence; the node itself never counts.
bool DansPhraseAvecMotDansChampLexDeProphet(const NoeudEN* n) {
  return DansPhrase(n) && Autour(n, DansChampLexDeProphet);
}
// Unlike the prophet test above, DansPhrase is not asked, so a related word also counts in a title
// or a fragment.
bool DansPhraseAvecMotDansChampLexDeStationery(const NoeudEN* n) { return Autour(n, DansChampLexDeStationery); }

bool DansCollocationDeAid(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Aid); }
bool DansCollocationDeAide(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Aide); }
bool DansCollocationDeCalendar(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Calendar); }

bool DansChampLexDeBass(const NoeudEN* n) { return n && n->DansChampLexicalDe(Mot::Bass); }
bool DansChampLexDeDyne(const NoeudEN* n) { return n && n->DansChampLexicalDe(Mot::Dyne); }
bool DansChampLexDePlane(const NoeudEN* n) { return n && n->DansChampLexicalDe(Mot::Plane); }
static bool DansChampLexDeCalendar(const NoeudEN* n) { return n && n->DansChampLexicalDe(Mot::Calendar); }

static bool DansPhraseAvecMotDansChampLexDeCalendar(const NoeudEN* n) { return Autour(n, DansChampLexDeCalendar); }
// A lone "school" does not count itself.
static bool DansPhraseAvecSchool(const NoeudEN* n) {
  return n && n->ChercheMot(kSansLimite, u"school", SensRecherche::DeuxCotes);
}
// Fragments and titles say too little: the field is asked of a sentence only.
static bool DansPhraseSansMotDansChampLexDeBass(const NoeudEN* n) {
  // DansPhrase has to go with the negation: a short title seldom holds a word of the field, so
  // absence alone would nearly always pass there.
  return DansPhrase(n) && !Autour(n, DansChampLexDeBass);
}
static bool DansPhraseSansMotDansChampLexDeDyne(const NoeudEN* n) {
  return DansPhrase(n) && !Autour(n, DansChampLexDeDyne);
}
static bool DansPhraseSansMotDansChampLexDePlane(const NoeudEN* n) {
  return DansPhrase(n) && !Autour(n, DansChampLexDePlane);
}

// A verb without a subject, or whose subject is a thing: "the car brakes", not "she breaks".
static bool AvecSujetNonHumain(const NoeudEN* n) {
  // A null node fails, while a node whose subject is not found passes: the lack of a subject is no
  // sign of a person.
  if (!n) return false;
  const NoeudEN* sujet = n->TrouveSujet();
  return !sujet || !Humain(sujet);
}

static bool InstrumentDeMusique(const NoeudEN* n) { return Est(n, Propriete::InstrumentDeMusique); }
static bool NomNeck(const NoeudEN* n) { return Est(n, Mot::Neck); }
// The verb and the noun are separate dictionary entries, so both have to be asked.
static bool NomOuVerbeSneak(const NoeudEN* n) { return Est(n, Mot::Sneak) || Est(n, Mot::SneakNoun); }
// "the Gordian knot" is never "not".
static bool PasPrecedayDeGordian(const NoeudEN* n) { return n && !Est(Precedent(n), Mot::Gordian); }
// A number or a hyphen just before the node fails it; a node with nothing before it passes. In
// “three knot” the neighbour is a cardinal, so the answer is false.
static bool PasPrecedayDeTDUNiCardNiOrd(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* avant = Precedent(n);
  return !avant || !(CardinalOuOrdinal(avant) || EstExactement(avant, u"-"));
}
static bool PasPrecedayDeVocal(const NoeudEN* n) { return DansPhrase(n) && !Est(Precedent(n), Mot::Vocal); }
static bool SuiviDeOr(const NoeudEN* n) { return n && n->ChercheMot(kSansLimite, u"or", SensRecherche::Droite); }
static bool VerbeOuNomTrain(const NoeudEN* n) { return Est(n, Mot::TrainVerb) || Est(n, Mot::Train); }

// The second test goes by the written word, so “brake” passes even when the node was not read as
// the first entry.
bool VerbeBrake(const NoeudEN* n) { return Est(n, Mot::Brake) || Est(n, u"brake"); }

// "braked the law" gives "broke"; a node tagged as a noun gives the base form.
bool RemplaceParVerbeBreak(CorrectionCandidate& c) {
  // With no first node, or no form of “break” for its tag, the result is false before Remplace is
  // called, and the candidate stays as it was.
  if (!c.premier) return false;
  const ChaineN forme = c.premier->ConjugueSelonTag(Mot::Break);
  return !forme.empty() && c.Remplace(forme);
}

// The candidate is not read: the text is the same for each correction. The formatted words fill
// the %s marks in order, bear first and born second, so swapping them would reverse the
// explanation.
Message MsgBornBorne(const CorrectionCandidate&) {
  return {Formate(u"The past participle of %s is \vGborne\vg. %s is only used in the expression \vGto be born\vg, "
                  u"meaning “to start to exist”.",
                  FormateMotPredefini(Mot::Bear, true),
                  FormateMotPredefini(Mot::Born, false, Flexion::ParticipePasse, true)),
          Niveau::Certain, CodeErreur::EN_Homophone, Guide::Spell_Homophones, Regroupement::Homophones};
}

Message MsgHomonymes(const CorrectionCandidate& c) {
  return {TexteNePasConfondre(c), Niveau::Certain, CodeErreur::EN_Homophone, Guide::Spell_Homophones,
          Regroupement::Homophones};
}

void EnregistreHomonymes(RegistreFonctionsRegles& registre) {
  // The static functions have no declaration in the header, so a new one has to be added to this
  // list before a rule can reach it.
  ENREGISTRE(registre, DansChampLexDeProphet, DansChampLexDeStationery, DansPhraseAvecMotDansChampLexDeProphet,
             DansPhraseAvecMotDansChampLexDeStationery, DansCollocationDeAid, DansCollocationDeAide,
             DansCollocationDeCalendar, VerbeBrake, RemplaceParVerbeBreak, MsgBornBorne, MsgHomonymes,
             DansChampLexDeBass, DansChampLexDeDyne, DansChampLexDePlane, DansPhraseAvecMotDansChampLexDeCalendar,
             DansPhraseAvecSchool, DansPhraseSansMotDansChampLexDeBass, DansPhraseSansMotDansChampLexDeDyne,
             DansPhraseSansMotDansChampLexDePlane, AvecSujetNonHumain, InstrumentDeMusique, NomNeck, NomOuVerbeSneak,
             PasPrecedayDeGordian, PasPrecedayDeTDUNiCardNiOrd, PasPrecedayDeVocal, SuiviDeOr, VerbeOuNomTrain);
  // A lambda has no identifier to put in the list above, so its name is given as a string.
  registre.Ajoute("VerbeDetermine", [](const NoeudEN* n) { return Est(n, Mot::Determine); });
  registre.Ajoute("VerbeStrike", [](const NoeudEN* n) { return Est(n, Mot::Strike); });
  registre.Ajoute("VerbeTouch", [](const NoeudEN* n) { return Est(n, Mot::Touch); });
  registre.Ajoute("VerbeWalk", [](const NoeudEN* n) { return Est(n, Mot::Walk); });
}

}  // namespace parlix
