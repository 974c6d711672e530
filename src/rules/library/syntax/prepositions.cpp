#include "rules/library/syntax/prepositions.h"

#include "dictionary/form.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/collocations.h"
#include "sentence/predicates/queries.h"
#include "sentence/word_forms.h"

namespace parlix {
namespace {

// The prepositions that an adjective may govern, in the order in which they are tested.
constexpr Propriete kComplementsAdj[] = {
    Propriete::PrendComplEnAt,      Propriete::PrendComplEnAbout, Propriete::PrendComplEnBy,
    Propriete::PrendComplEnFor,     Propriete::PrendComplEnFrom,  Propriete::PrendComplEnIn,
    Propriete::PrendComplEnOf,      Propriete::PrendComplEnOn,    Propriete::PrendComplEnTo,
    Propriete::PrendComplEnTowards, Propriete::PrendComplEnWith,
};

// A reading of this category that the dictionary gives this governed preposition: a noun's complement is not its
// verb's ("an answer to" beside "answer for").
bool LectureAvecComplement(const NoeudEN* n, Categorie categorie, Propriete complement) {
  if (!n) return false;
  for (const Lecture& lecture : n->DonneLectures()) {
    if (lecture && lecture->DonneCategorie() == categorie && lecture->APropriete(complement)) return true;
  }
  return false;
}

// An adjective, or a participle used as one ("interested", "married"), that governs this preposition alone. The
// adjective's reading counts even when the tagger took it for a noun ("keen of"), but not a noun's own complement.
bool AdjPrenantCompl(const NoeudEN* n, Propriete complement) {
  if (!LectureAvecComplement(n, Categorie::Adj, complement) && !LectureAvecComplement(n, Categorie::Verb, complement))
    return false;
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
    const bool adjOuVerbe =
        LectureAvecComplement(n, Categorie::Adj, complement) || LectureAvecComplement(n, Categorie::Verb, complement);
    if (adjOuVerbe && ++nombre == 2) return true;
  }
  return false;
}

// A noun, as tagged, whose complement begins with this preposition and no other the dictionary names for it.
bool NomPrenantCompl(const NoeudEN* n, Propriete complement) {
  if (!Est(n, Tag::NN) && !Est(n, Tag::NNS)) return false;
  if (!LectureAvecComplement(n, Categorie::Noun, complement)) return false;
  for (Propriete autre : kComplementsAdj) {
    if (autre != complement && LectureAvecComplement(n, Categorie::Noun, autre)) return false;
  }
  return true;
}

bool NomPrenantComplEnFor(const NoeudEN* n) { return NomPrenantCompl(n, Propriete::PrendComplEnFor); }
bool NomPrenantComplEnIn(const NoeudEN* n) { return NomPrenantCompl(n, Propriete::PrendComplEnIn); }
bool NomPrenantComplEnOf(const NoeudEN* n) { return NomPrenantCompl(n, Propriete::PrendComplEnOf); }
bool NomPrenantComplEnOn(const NoeudEN* n) { return NomPrenantCompl(n, Propriete::PrendComplEnOn); }
bool NomPrenantComplEnTo(const NoeudEN* n) { return NomPrenantCompl(n, Propriete::PrendComplEnTo); }

// A verb that the dictionary gives this governed preposition, in its verb's reading: "answer" is no verb of "to".
bool VerbePrenantComplEnFrom(const NoeudEN* n) {
  return LectureAvecComplement(n, Categorie::Verb, Propriete::PrendComplEnFrom);
}
bool VerbePrenantComplEnOf(const NoeudEN* n) {
  return LectureAvecComplement(n, Categorie::Verb, Propriete::PrendComplEnOf);
}
bool VerbePrenantComplEnOn(const NoeudEN* n) {
  return LectureAvecComplement(n, Categorie::Verb, Propriete::PrendComplEnOn);
}
bool VerbePrenantComplEnTo(const NoeudEN* n) {
  return LectureAvecComplement(n, Categorie::Verb, Propriete::PrendComplEnTo);
}
bool VerbePrenantComplEnWith(const NoeudEN* n) {
  return LectureAvecComplement(n, Categorie::Verb, Propriete::PrendComplEnWith);
}

// The head of the noun group that this preposition opens: its object in the parse, or else the first noun or
// pronoun within four words.
const NoeudEN* TeteDuComplement(const NoeudEN* prep) {
  if (const NoeudEN* objet = prep->ChercheFilleAvecRelation(Relation::pobj, SensRecherche::Droite)) return objet;
  const NoeudEN* n = Suivant(prep);
  for (int i = 0; n && i < 4; ++i, n = Suivant(n)) {
    if (Est(n, Tag::NN) || Est(n, Tag::NNS) || Est(n, Tag::NNP) || Est(n, Tag::NNPS) || Est(n, Tag::PRP) ||
        Est(n, Tag::VBG))
      return n;
  }
  return nullptr;
}

// A phrase that the parse hangs on the noun before it and that names no time, no place and no number: "an interest
// for music", not "a visit on Monday", "the solution in London", "an increase for 2010". A phrase that the parse
// hangs on a verb belongs to it ("they found the answer in the book").
bool ComplementDuNom(const NoeudEN* prep) {
  if (!prep || Est(Mere(prep), Categorie::Verb)) return false;
  const NoeudEN* tete = TeteDuComplement(prep);
  if (!tete) return false;
  if (Est(tete, Tag::NNP) || Est(tete, Tag::NNPS) || Est(tete, Tag::CD) || Est(tete, &NoeudEN::EstCardinalOuOrdinal))
    return false;
  for (Propriete lieuOuTemps : {Propriete::LongueurTemporelle, Propriete::JourModerne, Propriete::Mois, Propriete::Lieu,
                                Propriete::Pays, Propriete::Building}) {
    if (PeutEtre(tete, lieuOuTemps)) return false;
  }
  return !Est(tete, {u"time", u"times", u"moment", u"past", u"future", u"end", u"beginning", u"page", u"area", u"place",
                     u"part", u"side", u"case", u"way", u"field", u"term", u"terms", u"order", u"general"});
}

// The same, and no person: "of" names whose it is after these nouns ("the needs of the poor", "the talent of
// our players").
bool ComplementDuNomNonHumain(const NoeudEN* prep) {
  if (!ComplementDuNom(prep)) return false;
  const NoeudEN* tete = TeteDuComplement(prep);
  if (!Est(tete, Tag::NN) && !Est(tete, Tag::NNS) && !Est(tete, Tag::VBG)) return false;  // "the needs of the poor"
  return !PeutEtre(tete, Propriete::Humain);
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

// A single-word preposition other than this one, which is not also a conjunction ("before", "since").
bool EstPrepSimpleSauf(const NoeudEN* n, Mot sauf) {
  return Est(n, Categorie::Prep) && !Est(n, sauf) && !MotContient(n, u" ") &&
         !Ambigu(n, Categorie::Prep, Categorie::ConjSubord);
}

// ---- Numbers, dates and times ----

// "at" before something that is neither a time of day nor a length of time: "at Monday", not "at noon".
bool AtFautif(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  return Est(n, u"at") && apres && !Est(apres, Propriete::LongueurTemporelle) && !Est(apres, Categorie::Hour);
}
bool CardinalEnChiffresOuEnLettresOuOne(const NoeudEN* n) {
  return Est(n, Categorie::ArabicNumCard) || Est(n, Categorie::NumCard) || Est(n, u"one");
}
bool CardinalOuOrdinalPasAnnee(const NoeudEN* n) {
  return Est(n, &NoeudEN::EstCardinalOuOrdinal) && !AnneeEnChiffresEntre1001Et2100(n);
}
bool CardinalPositifEnChiffres(const NoeudEN* n) {
  return Est(n, Categorie::ArabicNumCard) && MotDe(n).size() > 0 && MotDe(n).front() != u'-';
}
bool JourDeLaSemaineOuPrepOuConjCoordOuBe(const NoeudEN* n) {
  return Est(n, Propriete::JourModerne) || Prep(n) || ConjonctionCoordination(n) || Est(n, u"next") || VerbeBe(n);
}
bool LongueurTemporelleSingOuMois(const NoeudEN* n) { return LongueurTemporelleSing(n) || Est(n, Propriete::Mois); }

// "on the 12th", ", 12", "the 12": a day of the month is near.
bool NonJourDuMois(const NoeudEN* n) {
  if (!n) return false;
  const auto jour = [](const NoeudEN* m) {
    return Est(m, &NoeudEN::EstCardinalOuOrdinal) && m->DonneValeurEntiere() <= 31;
  };
  if (jour(n)) return false;
  return !(Est(n, {u",", u"the"}) && jour(Suivant(n)));
}
bool NomNumeralSingulier(const NoeudEN* n) { return Est(n, &NoeudEN::EstNomNumeral) && Est(n, Flexion::Base); }
bool PrecedayDeDay(const NoeudEN* n) { return AGauche(n, u"day", 8) != nullptr; }

// The first past verb of the sentence is not "had".
bool DansPhraseAuPassay(const NoeudEN* n) {
  const NoeudEN* passe = Autour(n, VerbeAuPassay);
  return passe && !Est(passe, u"had");
}
bool DansPhraseAuPlusQueParfait(const NoeudEN* n) {
  const NoeudEN* had = Est(n, u"had") ? n : Autour(n, u"had");
  return had && ADroite(had, ParticipePassay, 2);
}

// ---- Movement, transport and place ----

// "walk to the station", not "walk on the beach" nor "go in the direction of".
bool DependantDUnVerbeDeMouvement(const NoeudEN* n) {
  const NoeudEN* tete = Mere(n);
  const NoeudEN* apres = Suivant(n);
  if (!Est(tete, Propriete::VerbeDeMouvement) || !apres) return false;
  if (Entre(tete, n, UnDe(u"on", u"through"))) return false;
  if (Est(apres, Propriete::Mois) || Ponctuation(apres) || ConjonctionCoordination(apres)) return false;
  return !Fille(n, u"direction");
}
bool MoyenDeTransportSing(const NoeudEN* n) { return Est(n, Propriete::MoyenDeTransport) && Est(n, Flexion::Base); }
bool Travel(const NoeudEN* n) { return Est(n, Mot::Travel) || Est(n, Mot::TravelNoun); }
bool NomTrip(const NoeudEN* n) { return Est(n, Mot::Trip); }
bool VerbeStayPasSuiviDeHome(const NoeudEN* n) { return Est(n, Mot::Stay) && !Est(Suivant(n), u"home"); }

// ---- Verbs ----

bool VerbeAccept(const NoeudEN* n) { return Est(n, Mot::Accept); }
bool VerbeAnswer(const NoeudEN* n) { return Est(n, Mot::AnswerVerb); }
bool VerbeBorrow(const NoeudEN* n) { return Est(n, Mot::Borrow); }
bool VerbeDivide(const NoeudEN* n) { return Est(n, Mot::Divide); }
bool VerbeExplain(const NoeudEN* n) { return Est(n, Mot::Explain); }
bool VerbeGraduate(const NoeudEN* n) { return Est(n, Mot::Graduate); }
bool VerbeGraduatePasSuiviDeFrom(const NoeudEN* n) { return VerbeGraduate(n) && !ADroite(n, u"from"); }
bool VerbeLack(const NoeudEN* n) { return Est(n, Mot::Lack); }
bool VerbeListen(const NoeudEN* n) { return Est(n, Mot::Listen); }
bool VerbeListenPasPartPresent(const NoeudEN* n) { return VerbeListen(n) && !Est(n, Flexion::ParticipePresent); }
bool VerbeLive(const NoeudEN* n) { return Est(n, Mot::Live); }
bool VerbeLiveSansLife(const NoeudEN* n) { return VerbeLive(n) && !ADroite(n, Mot::Life); }
bool VerbeMeanPasPartPresentPasPassif(const NoeudEN* n) {
  return Est(n, Mot::Mean) && !Est(n, Flexion::ParticipePresent) && !Fille(n, Relation::nsubjpass);
}
bool VerbePervade(const NoeudEN* n) { return Est(n, Mot::Pervade); }
bool VerbeShout(const NoeudEN* n) { return Est(n, Mot::Shout); }
bool VerbeSmile(const NoeudEN* n) { return Est(n, Mot::Smile); }
bool VerbeTalk(const NoeudEN* n) { return Est(n, Mot::Talk); }
bool VerbeTranslate(const NoeudEN* n) { return Est(n, Mot::Translate); }
bool VerbeWrite(const NoeudEN* n) { return Est(n, Mot::Write); }

// ---- Nouns and names ----

// "a walk", "a cook": the word is more often a verb than a noun.
bool NomAmbiguVerbeBasePlusFrequentCommeVerbe(const NoeudEN* n) {
  if (!NomAmbiguVerbeBase(n)) return false;
  const unsigned verbe = n->DonneFrequenceMaxCateg(Categorie::Verb);
  const unsigned nom = n->DonneFrequenceMaxCateg(Categorie::Noun);
  const unsigned choisie = n->DonneFrequenceInfoChoisie();
  return (nom != 0 && nom < verbe) || (choisie != 0 && choisie < verbe);
}
bool NomAnswer(const NoeudEN* n) { return Est(n, Mot::Answer); }
bool NomCommencantParMinuscule(const NoeudEN* n) {
  return Est(n, &NoeudEN::EstNom) && (Est(n, ClasseCasse::Minuscules) || Est(n, ClasseCasse::MajusculesPhrase));
}
bool NomCoordonnay(const NoeudEN* n) { return (Nom(n) || CardinalArabe(n)) && Fille(n, Relation::conj); }
bool NomNonGerondifDansGroupeNominal(const NoeudEN* n) {
  return Nom(n) && !TerminePar(MotDe(n), u"ing") && DansGroupeNominal(n);
}
bool NomPlurNonCoordonnay(const NoeudEN* n) {
  return NomPlur(n) && !Fille(n, [](const NoeudEN* m) {
           return Est(m, Relation::conj) && m->DonneNoFlexionSelonTag() == Flexion::Pluriel;
         });
}
// "the teacher of"; but "the teacher of the students in" still takes its preposition.
bool NonSuiviDeHumain(const NoeudEN* n) { return n && (!ADroite(n, Humain, 3) || ADroite(n, Prep, 2)); }
bool Oeuvre(const NoeudEN* n) { return Est(n, Propriete::OeuvreA); }
bool Personnage(const NoeudEN* n) { return Est(n, Propriete::Personnage); }

// ---- Prepositions and their neighbours ----

bool PrepPasAboutNiAt(const NoeudEN* n) { return EstPrepSimpleSauf(n, Mot::About) && !Est(n, Mot::At); }
bool PrepPasAt(const NoeudEN* n) { return EstPrepSimpleSauf(n, Mot::At); }
bool PrepPasBy(const NoeudEN* n) { return EstPrepSimpleSauf(n, Mot::By); }
bool PrepPasFor(const NoeudEN* n) { return EstPrepSimpleSauf(n, Mot::For); }
bool PrepPasFrom(const NoeudEN* n) { return EstPrepSimpleSauf(n, Mot::From); }
bool PrepPasFromPasTo(const NoeudEN* n) { return EstPrepSimpleSauf(n, Mot::From) && PrepPasTo(n); }
bool PrepPasOnNiUpon(const NoeudEN* n) { return EstPrepSimpleSauf(n, Mot::On) && !Est(n, Mot::Upon); }
bool PrepPasTowardsNiTo(const NoeudEN* n) {
  return EstPrepSimpleSauf(n, Mot::Toward) && !Est(n, Mot::Towards) && !Est(n, Mot::To);
}
bool PrepPasWith(const NoeudEN* n) { return EstPrepSimpleSauf(n, Mot::With); }
bool DetPasEvery(const NoeudEN* n) { return Det(n) && !Est(n, Mot::Every); }
bool PasClitiquePoss(const NoeudEN* n) { return n && !ClitiquePoss(n); }
bool PasPrecedayDeAs(const NoeudEN* n) { return n && !Est(Precedent(n), u"as"); }
bool PasSuiviDePronomPersoNiDetPoss(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  return n && !(Est(apres, Categorie::PronPers) || Est(apres, Tag::PRPS));
}
bool PronomPersonnelOuDetPoss(const NoeudEN* n) { return PronomPersonnelOuPossessif(n) || Est(n, Tag::PRPS); }
bool ThatNonSuiviDeVerbeConjuguay(const NoeudEN* n) { return Est(n, u"that") && !ADroite(n, VerbeConjuguay, 7); }

// Needs "nom1" and "nom2": "the city, Paris" is the apposition that the collocations know as "city of".
bool InsereVirguleDansSN(CorrectionCandidate& c) {
  const NoeudEN* nom1 = c.DonneNoeud(u"nom1");
  const NoeudEN* nom2 = c.DonneNoeud(u"nom2");
  if (!nom1 || !nom2 || TraitUnion(Suivant(nom2))) return false;
  if (DonneScoreCombinaison(nom1, nom2, Relation::prep_noun, Categorie::Nulle, 0, u"of") == 0) return false;
  if (DonneScoreCombinaison(nom2, nom1, Relation::nn) > 0) return false;
  if (DonneScoreCombinaison(nom2, nom1, Relation::prep_noun, Categorie::Nulle, 0, u"of") > 0) return false;
  return c.Remplace(u",");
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

Message MsgAlerteBiasedToward(const CorrectionCandidate& c) {
  return {
      Formate(u"\vGTo have a bias\vg or \vGto be biased\vg \vG%s\vg something means to be biased in its favour. Use "
              u"\vGagainst\vg if you mean the contrary.",
              c.DonneMotPremierNoeud()),
      Niveau::Possible, CodeErreur::EN_WrongPrep, Guide::Gram_PrepositionIntro, Regroupement::AlertePreposition};
}

Message MsgPervadeThroughout(const CorrectionCandidate& c) {
  return {Formate(u"%s is not necessary because its meaning is implied by %s.", c.DecrisNoeuds(true),
                  FormateMotPredefini(Mot::Pervade, true)),
          Niveau::Certain, CodeErreur::EN_UnnecessaryPrep, Guide::Aucun, Regroupement::Preposition};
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
    {"MsgNotTo",
     u"The preposition \vGto\vg seems more appropriate in this context. The negation \vGnot\vg must be placed before.",
     Niveau::Certain, CodeErreur::EN_WrongPrep, Guide::Gram_PrepositionIntro, Regroupement::Preposition},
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
  ENREGISTRE(registre, NomPrenantComplEnFor, NomPrenantComplEnIn, NomPrenantComplEnOf, NomPrenantComplEnOn,
             NomPrenantComplEnTo, ComplementDuNomNonHumain, VerbePrenantComplEnFrom, VerbePrenantComplEnOf,
             VerbePrenantComplEnOn, VerbePrenantComplEnTo, VerbePrenantComplEnWith);
  ENREGISTRE(registre, AdjPrenantComplEnAbout, AdjPrenantComplEnAt, AdjPrenantComplEnBy, AdjPrenantComplEnFor,
             AdjPrenantComplEnFrom, AdjPrenantComplEnIn, AdjPrenantComplEnOf, AdjPrenantComplEnOn, AdjPrenantComplEnTo,
             AdjPrenantComplEnTowards, AdjPrenantComplEnWith, DureeNonSuivieDeAgo, NomPlutotSuiviDeBetween,
             PartieDuJourNonSuivieDeOf, VerbeNeDemandantPasAtDevantHome, InsereOfDansSN, MsgAlerteBeforeAgo,
             MsgAmongBetween, MsgPrepApresAdj, MsgSinceFor, AtFautif, CardinalEnChiffresOuEnLettresOuOne,
             CardinalOuOrdinalPasAnnee, CardinalPositifEnChiffres, JourDeLaSemaineOuPrepOuConjCoordOuBe,
             LongueurTemporelleSingOuMois, NonJourDuMois, NomNumeralSingulier, PrecedayDeDay, DansPhraseAuPassay,
             DansPhraseAuPlusQueParfait, DependantDUnVerbeDeMouvement, MoyenDeTransportSing, Travel, NomTrip,
             VerbeStayPasSuiviDeHome, VerbeAccept, VerbeAnswer, VerbeBorrow, VerbeDivide, VerbeExplain, VerbeGraduate,
             VerbeGraduatePasSuiviDeFrom, VerbeLack, VerbeListen, VerbeListenPasPartPresent, VerbeLive,
             VerbeLiveSansLife, VerbeMeanPasPartPresentPasPassif, VerbePervade, VerbeShout, VerbeSmile, VerbeTalk,
             VerbeTranslate, VerbeWrite, NomAmbiguVerbeBasePlusFrequentCommeVerbe, NomAnswer, NomCommencantParMinuscule,
             NomCoordonnay, NomNonGerondifDansGroupeNominal, NomPlurNonCoordonnay, NonSuiviDeHumain, Oeuvre, Personnage,
             PrepPasAboutNiAt, PrepPasAt, PrepPasBy, PrepPasFor, PrepPasFrom, PrepPasFromPasTo, PrepPasOnNiUpon,
             PrepPasTowardsNiTo, PrepPasWith, DetPasEvery, PasClitiquePoss, PasPrecedayDeAs,
             PasSuiviDePronomPersoNiDetPoss, PronomPersonnelOuDetPoss, ThatNonSuiviDeVerbeConjuguay,
             InsereVirguleDansSN, MsgAlerteBiasedToward, MsgPervadeThroughout);
  registre.Ajoute(kMessagesFixes);
  registre.ExigeEtiquette("MsgPrepApresAdj", u"#");
  registre.ExigeEtiquette("InsereOfDansSN", u"nom1");
  registre.ExigeEtiquette("InsereOfDansSN", u"nom2");
  registre.ExigeEtiquette("InsereVirguleDansSN", u"nom1");
  registre.ExigeEtiquette("InsereVirguleDansSN", u"nom2");
}

}  // namespace parlix
