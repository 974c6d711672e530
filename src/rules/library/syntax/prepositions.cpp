#include "rules/library/syntax/prepositions.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/collocations.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// The prepositions that an adjective may govern, in the order in which they are tested.
constexpr Propriete kComplementsAdj[] = {
    Propriete::PrendComplEnAt,      Propriete::PrendComplEnAbout, Propriete::PrendComplEnBy,
    Propriete::PrendComplEnFor,     Propriete::PrendComplEnFrom,  Propriete::PrendComplEnIn,
    Propriete::PrendComplEnOf,      Propriete::PrendComplEnOn,    Propriete::PrendComplEnTo,
    Propriete::PrendComplEnTowards, Propriete::PrendComplEnWith,
};

// An adjective, or a participle used as one ("interested", "married"), that governs this preposition alone. The
// adjective's reading counts even when the tagger took it for a noun ("keen of").
bool AdjPrenantCompl(const NoeudEN* n, Propriete complement) {
  if (!Est(n, complement) && !(PeutEtre(n, Categorie::Adj) && PeutEtre(n, complement))) return false;
  if (Est(n, Categorie::Verb) && !Est(n, Flexion::ParticipePasse)) return false;
  return !APlusieursComplementsAdj(n);
}

// "since" or "for", "among" or "between": what the proposed word is for, then what the replaced one is for.
Message MessageDeuxPrepositions(const CorrectionCandidate& c, Vue premiere, Vue sensPremiere, Vue sensSeconde,
                                CodeErreur code) {
  ChaineN propose = EnMinuscules(c.remplacement);
  const bool estPremiere = propose.Egal(premiere, Malgray::Casse);
  propose.MajusculisePremiereLettre();
  return {Formate(u"\vG%s\vg, which %s, seems more appropriate in this context than \vG%s\vg, which %s.", propose,
                  estPremiere ? sensPremiere : sensSeconde, EnMinuscules(MotDe(c.premier)),
                  estPremiere ? sensSeconde : sensPremiere),
          Niveau::Certain, code, Guide::LienDicoDef, Regroupement::Preposition};
}

}  // namespace

bool APlusieursComplementsAdj(const NoeudEN* n) {
  if (!Connu(n)) return false;
  int nombre = 0;
  for (Propriete complement : kComplementsAdj) {
    if (PeutEtre(n, complement) && ++nombre == 2) return true;
  }
  return false;
}

bool AdjPrenantComplEnAbout(const NoeudEN* n) { return AdjPrenantCompl(n, Propriete::PrendComplEnAbout); }
bool AdjPrenantComplEnAt(const NoeudEN* n) { return AdjPrenantCompl(n, Propriete::PrendComplEnAt); }
bool AdjPrenantComplEnBy(const NoeudEN* n) { return AdjPrenantCompl(n, Propriete::PrendComplEnBy); }
bool AdjPrenantComplEnFor(const NoeudEN* n) { return AdjPrenantCompl(n, Propriete::PrendComplEnFor); }
bool AdjPrenantComplEnFrom(const NoeudEN* n) { return AdjPrenantCompl(n, Propriete::PrendComplEnFrom); }
bool AdjPrenantComplEnIn(const NoeudEN* n) { return AdjPrenantCompl(n, Propriete::PrendComplEnIn); }
bool AdjPrenantComplEnOf(const NoeudEN* n) { return AdjPrenantCompl(n, Propriete::PrendComplEnOf); }
bool AdjPrenantComplEnOn(const NoeudEN* n) { return AdjPrenantCompl(n, Propriete::PrendComplEnOn); }
bool AdjPrenantComplEnTo(const NoeudEN* n) { return AdjPrenantCompl(n, Propriete::PrendComplEnTo); }
bool AdjPrenantComplEnTowards(const NoeudEN* n) { return AdjPrenantCompl(n, Propriete::PrendComplEnTowards); }
bool AdjPrenantComplEnWith(const NoeudEN* n) { return AdjPrenantCompl(n, Propriete::PrendComplEnWith); }

// "for two years", not "for two years ago"
bool DureeNonSuivieDeAgo(const NoeudEN* n) { return Duree(n) && !Est(Suivant(n), u"ago"); }

// "the difference between", whatever the number of things compared
bool NomPlutotSuiviDeBetween(const NoeudEN* n) {
  return Est(n, Categorie::Noun) && Est(n, {Mot::Relation, Mot::Relationship, Mot::Difference, Mot::Distinction,
                                            Mot::Connection, Mot::Distance, Mot::Contrast});
}

// "in the morning", but "on the morning of the race"
bool PartieDuJourNonSuivieDeOf(const NoeudEN* n) {
  return Est(n, {u"morning", u"afternoon", u"evening", u"forenoon"}) && !Est(Suivant(n), u"of") &&
         Est(n, Relation::pobj);
}

// "go home", "get home": no "at" and no "to" before "home"
bool VerbeNeDemandantPasAtDevantHome(const NoeudEN* n) {
  return Est(n, Categorie::Verb) &&
         (VerbeGo(n) || Est(n, Mot::Come) || VerbeTake(n) || Est(n, {Mot::Arrive, Mot::Get, Mot::Return}));
}

Message MsgAmongBetween(const CorrectionCandidate& c) {
  return MessageDeuxPrepositions(c, u"between", u"is usually used to indicate the relation between distinct things",
                                 u"is used when speaking about a group collectively", CodeErreur::EN_AmongBetween);
}

// Needs the labels "nom1" and "nom2": "a cup tea" takes "of" when the collocation data know "cup of tea" and know
// neither "tea cup" nor "tea of cup".
bool InsereOfDansSN(CorrectionCandidate& c) {
  const NoeudEN* nom1 = c.DonneNoeud(u"nom1");
  const NoeudEN* nom2 = c.DonneNoeud(u"nom2");
  if (!nom1 || !nom2 || TraitUnion(Suivant(nom2))) return false;
  if (DonneScoreCombinaison(nom1, nom2, Relation::prep_noun, Categorie::Nulle, 0, u"of") == 0) return false;
  if (DonneScoreCombinaison(nom2, nom1, Relation::nn) > 0) return false;
  if (DonneScoreCombinaison(nom2, nom1, Relation::prep_noun, Categorie::Nulle, 0, u"of") > 0) return false;
  return c.Remplace(u"of");
}

Message MsgAlerteBeforeAgo(const CorrectionCandidate& c) {
  const bool before = Est(c.premier, u"before");
  return {before ? u"\vGBefore\vg is used to describe when something happened relative to another past event. Use "
                   u"\vGago\vg if you want to describe a past time from the perspective of the present moment."
                 : u"\vGAgo\vg is used to describe past times relative to the present. Use \vGbefore\vg if you want "
                   u"to describe when something happened relative to another event in the past.",
          Niveau::Possible, CodeErreur::EN_BeforeAgo, Guide::Synt_AdverbPhrases, Regroupement::AlerteSyntaxeDivers};
}

Message MsgPrepApresAdj(const CorrectionCandidate& c) {
  return {Formate(u"Prepositional phrases that follow %s should begin with %s.", c.DecrisNoeudDiese(true),
                  c.DecrisMotPropose(false)),
          Niveau::Certain, CodeErreur::EN_WrongPrep, Guide::Gram_PrepositionIntro, Regroupement::Preposition};
}

Message MsgSinceFor(const CorrectionCandidate& c) {
  return MessageDeuxPrepositions(c, u"since", u"refers to the beginning of a period of time",
                                 u"indicates the length of a period of time", CodeErreur::EN_ForSince);
}

namespace {

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgDependOnWhether",
     u"The verb \vGdepend\vg should be followed by the preposition \vGon\vg. After a preposition (\vGon\vg in this "
     u"sentence), it’s preferable to use \vGwhether\vg instead of \vGif\vg.",
     Niveau::Certain, CodeErreur::EN_MissingPrep, Guide::Gram_PrepositionIntro, Regroupement::Preposition},
    {"MsgAlerteDifferentThan",
     u"In British English, the preposition following the adjective \vGdifferent\vg should be \vGfrom\vg or "
     u"\vGto\vg. \vGFrom\vg is accepted in both North American and British English.",
     Niveau::Certain, CodeErreur::EN_WrongPrep, Guide::Gram_PrepositionIntro, Regroupement::Preposition},
    {"MsgAlerteDifferentTo",
     u"In North American English, the preposition following the adjective \vGdifferent\vg should be \vGfrom\vg or "
     u"\vGthan\vg. \vGFrom\vg is accepted in both North American and British English.",
     Niveau::Certain, CodeErreur::EN_WrongPrep, Guide::Gram_PrepositionIntro, Regroupement::Preposition},
};

}  // namespace

void EnregistrePrepositions(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AdjPrenantComplEnAbout, AdjPrenantComplEnAt, AdjPrenantComplEnBy, AdjPrenantComplEnFor,
             AdjPrenantComplEnFrom, AdjPrenantComplEnIn, AdjPrenantComplEnOf, AdjPrenantComplEnOn, AdjPrenantComplEnTo,
             AdjPrenantComplEnTowards, AdjPrenantComplEnWith, DureeNonSuivieDeAgo, NomPlutotSuiviDeBetween,
             PartieDuJourNonSuivieDeOf, VerbeNeDemandantPasAtDevantHome, InsereOfDansSN, MsgAlerteBeforeAgo,
             MsgAmongBetween, MsgPrepApresAdj, MsgSinceFor);
  registre.Ajoute(kMessagesFixes);
  registre.ExigeEtiquette("MsgPrepApresAdj", u"#");
  registre.ExigeEtiquette("InsereOfDansSN", u"nom1");
  registre.ExigeEtiquette("InsereOfDansSN", u"nom2");
}

}  // namespace parlix
