#include "rules/library/confusions/homonyms.h"

#include "rules/engine/registry.h"
#include "rules/library/confusions/confusables.h"
#include "rules/library/shared/position.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/word_forms.h"

namespace parlix {

bool DansChampLexDeProphet(const NoeudEN* n) { return n && n->DansChampLexicalDe(Mot::Prophet); }
bool DansChampLexDeStationery(const NoeudEN* n) { return n && n->DansChampLexicalDe(Mot::Stationery); }

// Another node of the sentence; the node itself never counts.
bool DansPhraseAvecMotDansChampLexDeProphet(const NoeudEN* n) {
  return DansPhrase(n) && Autour(n, DansChampLexDeProphet);
}
bool DansPhraseAvecMotDansChampLexDeStationery(const NoeudEN* n) { return Autour(n, DansChampLexDeStationery); }

bool DansCollocationDeAid(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Aid); }
bool DansCollocationDeAide(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Aide); }
bool DansCollocationDeCalendar(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Calendar); }

bool VerbeBrake(const NoeudEN* n) { return Est(n, Mot::Brake) || Est(n, u"brake"); }

// "braked the law" gives "broke"; a node tagged as a noun gives the base form.
bool RemplaceParVerbeBreak(CorrectionCandidate& c) {
  if (!c.premier) return false;
  const ChaineN forme = c.premier->ConjugueSelonTag(Mot::Break);
  return !forme.empty() && c.Remplace(forme);
}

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
  ENREGISTRE(registre, DansChampLexDeProphet, DansChampLexDeStationery, DansPhraseAvecMotDansChampLexDeProphet,
             DansPhraseAvecMotDansChampLexDeStationery, DansCollocationDeAid, DansCollocationDeAide,
             DansCollocationDeCalendar, VerbeBrake, RemplaceParVerbeBreak, MsgBornBorne, MsgHomonymes);
}

}  // namespace parlix
