#include "rules/library/grammar/tell_say.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"

namespace parlix {

bool GroupeNominal(const NoeudEN* n) { return Det(n) || Est(n, &NoeudEN::EstNom) || PartieDuGroupeNominal(n); }

bool MotPrecedeDeSay(const NoeudEN* n) { return Est(n, Propriete::PrecedeDeSay); }

bool MotPrecedeDeTell(const NoeudEN* n) { return Est(n, Propriete::PrecedeDeTell); }

bool NomPropreNonSuiviDeVerbeConjuguay(const NoeudEN* n) {
  if (!NomPropre(n)) return false;
  const NoeudEN* apres = ADroite(n, Non(UnDe(NomPropre, ConjonctionCoordination)));
  return apres && !VerbeConjuguay(apres) && !apres->EstPonctuation();
}

bool NonPonctuation(const NoeudEN* n) { return n && !Ponctuation(n); }

bool PronomIndefiniPourDesPersonnes(const NoeudEN* n) {
  return Est(n, Categorie::PronIndef) && (FinitPar(n, u"body") || FinitPar(n, u"one"));
}

bool PronomPersonnelObjetHumain(const NoeudEN* n) { return PronomPersonnelObjet(n) && !Est(n, u"it"); }

bool VerbeBeNonPrecedayDeIt(const NoeudEN* n) { return VerbeBe(n) && !Est(Suivant(n), u"it"); }

bool VerbeSay(const NoeudEN* n) { return Est(n, Mot::Say); }

bool VerbeSayPassif(const NoeudEN* n) {
  return VerbeSay(n) && (Est(n, Tag::VBD) || Est(n, Tag::VBN)) && Est(Precedent(n), Mot::Be);
}

bool VerbeTell(const NoeudEN* n) { return Est(n, Mot::Tell); }

bool VerbeTellPasPassif(const NoeudEN* n) {
  if (!VerbeTell(n)) return false;
  if (!Est(n, Tag::VBN)) return true;
  const NoeudEN* avant = Precedent(n);
  if (!avant) return true;
  if (Est(avant, Mot::Be)) return false;                                   // "was told"
  if (Est(avant, Categorie::Noun)) return false;                           // "the story told"
  return !(Est(avant, Categorie::Adv) && Est(Precedent(avant), Mot::Be));  // "was often told"
}

bool VerbeTellSansCOD(const NoeudEN* n) { return VerbeTell(n) && !n->ChercheFilleAvecRelation(Relation::dobj); }

// The other verb in the form of the first node: "told" gives "said", "tells" gives "says".
static bool RemplaceParVerbe(CorrectionCandidate& c, Mot verbe) {
  return c.premier && c.Remplace(c.premier->DonneFormeFlechieDeMotConnu(verbe));
}

bool RemplaceParVerbeSay(CorrectionCandidate& c) { return RemplaceParVerbe(c, Mot::Say); }

bool RemplaceParVerbeTell(CorrectionCandidate& c) { return RemplaceParVerbe(c, Mot::Tell); }

constexpr Regroupement kGroupement = Regroupement::Confusions;

Message MsgConfusionTellSay(const CorrectionCandidate& c) {
  ChaineN texte = c.MessageContexteSuggere();
  if (texte.empty())
    texte = u"The context suggests that you should use the other of the verbs \vGtell\vg and \vGsay\vg.";
  return {std::move(texte), Niveau::Certain, CodeErreur::EN_TellSay, Guide::LienDicoDef, kGroupement};
}

static Message MessageMotDuVerbe(const CorrectionCandidate& c, Vue etiquette, Vue format) {
  return {Formate(format, MotDe(c.DonneNoeud(etiquette))), Niveau::Certain, CodeErreur::EN_TellSay, Guide::LienDicoDef,
          kGroupement};
}

Message MsgConfusionTellSayMotPrecedeDeSay(const CorrectionCandidate& c) {
  return MessageMotDuVerbe(
      c, u"motPrecedeDeSay",
      u"The word \vG%s\vg is usually used with the verb \vGsay\vg instead of the verb \vGtell\vg.");
}

Message MsgConfusionTellSayMotPrecedeDeTell(const CorrectionCandidate& c) {
  return MessageMotDuVerbe(
      c, u"motPrecedeDeTell",
      u"The word \vG%s\vg is usually used with the verb \vGtell\vg instead of the verb \vGsay\vg.");
}

// The indirect object after the verb: a pronoun, or the first noun group ("said John the truth" shows "John"),
// skipping a "to" before it.
static ChaineN ObjetIndirect(const NoeudEN* apresVerbe) {
  if (Est(apresVerbe, Categorie::PronIndef) || Est(apresVerbe, Categorie::PronPers) ||
      Est(apresVerbe, Categorie::PronReflex)) {
    return apresVerbe->DonneMot();
  }
  const NoeudEN* n = Est(apresVerbe, Mot::To) ? Suivant(apresVerbe) : apresVerbe;
  ChaineN objet;
  for (; n && !Est(n, Mot::To) && !n->EstPonctuation(); n = n->Suivant()) {
    if (Est(n, Mot::Not)) continue;
    objet += u" ";
    objet += n->DonneMot();
    // A noun ends the group unless another noun of the same group follows: "Mr Smith", "the team leader".
    if (Est(n, &NoeudEN::EstNom) && !Est(Suivant(n), &NoeudEN::EstNom)) break;
    if (Est(n, &NoeudEN::EstPronomPersonnelObjet)) break;
  }
  objet.NettoieBlancs();
  return objet;
}

Message MsgConfusionTellSayObjetIndirect(const CorrectionCandidate& c) {
  return {Formate(u"When the indirect object, in this case \vG%s\vg, is present between the verb and the direct "
                  u"object, the verb \vGtell\vg is used instead of the verb \vGsay\vg.",
                  ObjetIndirect(c.DonneDeuxiemeNoeud())),
          Niveau::Certain, CodeErreur::EN_TellSay, Guide::LienDicoDef, kGroupement};
}

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgConfusionTellSayPasDeCOI",
     u"When the indirect object is not expressed in the sentence, the verb \vGsay\vg is used instead of \vGtell\vg.",
     Niveau::Certain, CodeErreur::EN_TellSay, Guide::LienDicoDef, kGroupement},
};

void EnregistreTellSay(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, GroupeNominal, MotPrecedeDeSay, MotPrecedeDeTell, NomPropreNonSuiviDeVerbeConjuguay,
             NonPonctuation, PronomIndefiniPourDesPersonnes, PronomPersonnelObjetHumain, VerbeBeNonPrecedayDeIt,
             VerbeSay, VerbeSayPassif, VerbeTell, VerbeTellPasPassif, VerbeTellSansCOD, RemplaceParVerbeSay,
             RemplaceParVerbeTell, MsgConfusionTellSay, MsgConfusionTellSayMotPrecedeDeSay,
             MsgConfusionTellSayMotPrecedeDeTell, MsgConfusionTellSayObjetIndirect);
  registre.Ajoute(kMessagesFixes);
  registre.ExigeEtiquette("MsgConfusionTellSayMotPrecedeDeSay", u"motPrecedeDeSay");
  registre.ExigeEtiquette("MsgConfusionTellSayMotPrecedeDeTell", u"motPrecedeDeTell");
}

}  // namespace parlix
