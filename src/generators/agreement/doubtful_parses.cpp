#include "generators/agreement/doubtful_parses.h"

#include <algorithm>

#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// Prepositions that never open a clause, and verbs that often do without "that".
constexpr Vue kPrepositionsPures[] = {
    u"of",      u"in",      u"on",     u"at",      u"by",      u"to",         u"from",    u"with",    u"into",
    u"through", u"between", u"among",  u"under",   u"within",  u"near",       u"inside",  u"outside", u"across",
    u"behind",  u"beyond",  u"toward", u"towards", u"without", u"throughout", u"against", u"upon",    u"beneath"};
constexpr Vue kVerbesDOpinion[] = {u"think",  u"believe", u"know", u"say",  u"mean",    u"hope",    u"feel",
                                   u"guess",  u"suppose", u"find", u"show", u"suggest", u"realize", u"realise",
                                   u"notice", u"agree",   u"hear", u"bet",  u"ensure",  u"claim",   u"argue"};

constexpr Vue kPartitifs[] = {u"rest",    u"bulk", u"remainder", u"half",       u"lot",
                              u"handful", u"host", u"variety",   u"proportion", u"couple"};

bool EstVerbeFini(const NoeudEN* n) { return Est(n, {Tag::VBZ, Tag::VBP, Tag::VBD, Tag::MD}); }

// "the atoms returned by a star are", "particles that make up a gas are": the supposed subject is an object.
// "radiation from hot, young stars produces": the adjectives before the noun, and their commas, belong to its group.
bool EstEnPositionDObjet(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
  const NoeudEN* avant = Precedent(debut ? debut : sujet);
  while (UnDe(&NoeudEN::EstTagAdjectif, Virgule)(avant) && Precede(Precedent(avant), sujet)) avant = Precedent(avant);
  // "replaces the menu's default scroll behavior": the group of the owner comes first.
  if (ClitiquePoss(avant) && Precedent(avant)) {
    const NoeudEN* debutDuPossesseur = Precedent(avant)->DonneDebutGroupeNominal();
    avant = Precedent(debutDuPossesseur ? debutDuPossesseur : Precedent(avant));
  }
  // "to check for which modules' code": a determiner of a question after a verb's preposition stands before the owner;
  // after a noun's ("a case in which the rules"), it opens a relative clause, whose subject the noun may be.
  if (Est(avant, Tag::WDT) && PrepSelonCateg(Precedent(avant)) && Verbe(Precedent(avant, 2))) avant = Precedent(avant);
  // "the fields inside it accelerate"; "Below it are the values": a word that can be a preposition opens the sentence.
  const NoeudEN* avantLePronom = Precedent(sujet);
  const bool prepositionInitiale = VerbeBe(verbe) && PeutEtre(avantLePronom, Categorie::Prep) &&
                                   DebutPhraseOuSegment(avantLePronom) &&
                                   !UnDe(ConjonctionCoordination, ConjonctionSubordination)(avantLePronom);
  if (Est(sujet, {u"it", u"you"}) && (PrepSelonCateg(avantLePronom) || prepositionInitiale) && Precede(sujet, verbe))
    return true;
  if (!avant || !Precede(sujet, verbe) || PronomPersonnelSujetPasAmbiguObjet(sujet) || PronomRelatifSelonGraphie(sujet))
    return false;
  // "the rules for which modules' code is built": "for" before a determiner is a preposition, not a conjunction.
  const bool forPreposition = Est(avant, u"for") && UnDe(Tag::WDT, Tag::DT, Tag::PRPS)(Suivant(avant));
  return Est(avant, kPrepositionsPures) || forPreposition ||
         (avant->EstVerbe() && !VerbeBe(avant) && !Parmi(avant->DonneLemme(), kVerbesDOpinion));
}

// Two nouns and "and" often name one thing ("the application and approval of the loan is"). Only the plainest
// coordinations are trusted to call for a plural.
bool EstCoordinationIncertaine(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* autre = sujet->DonneSujetCoordonne();
  if (!autre || Entre(sujet, autre, OrOuNor)) return false;
  const bool secondDetermine = autre->TrouveDeterminant() && Precede(sujet, autre->TrouveDeterminant());
  const bool personnes = UnDe(PronomPersonnel, Propriete::Prenom, Propriete::Humain)(sujet) &&
                         UnDe(PronomPersonnel, Propriete::Prenom, Propriete::Humain)(autre);
  return Precede(verbe, sujet) || Entre(sujet, verbe, UnDe(Verbe, PrepSelonCateg)) || !(secondDetermine || personnes);
}

// "the army camp of the forces is", "New traffic light": a word that can be a noun, right after a noun, is a verb only
// where the clause needs one.
bool PeutEtreNomCompose(const NoeudEN* verbe) {
  if (!Nom(Precedent(verbe)) || NomPlur(Precedent(verbe)) || !PeutEtre(verbe, Categorie::Noun) || Auxiliaire(verbe) ||
      VerbeBe(verbe) || VerbeHave(verbe))
    return false;
  const auto limite = UnDe(ConjonctionSubordination, ConjonctionCoordination, PronomRelatifSelonGraphie,
                           PronomPersonnelSujet, Tag::WRB, Tag::WP);
  const NoeudEN* suivant = ADroite(verbe, UnDe(EstVerbeFini, limite));
  const bool plutotNom =
      verbe->DonneFrequenceMaxCateg(Categorie::Noun) > verbe->DonneFrequenceMaxCateg(Categorie::Verb);
  // "the astronomy course you are taking", "a software program that a firm can buy": a relative clause follows.
  const NoeudEN *apres = Suivant(verbe), *apresApres = Suivant(verbe, 2);
  const bool relativeApres = (PronomPersonnelSujet(apres) && UnDe(EstVerbeFini, Modal)(apresApres)) ||
                             (Est(apres, u"that") && UnDe(Det, PronomPersonnelSujet)(apresApres));
  const bool devantSonObjet =
      UnDe(Det, DeterminantPossessif, PronomPersonnelObjet, ToInfinitif, u"that")(apres) && !relativeApres;
  return EstVerbeFini(suivant) || !PonctFinale(verbe->DonneDernierNoeudPhrase()) || (plutotNom && !devantSonObjet);
}

// "to that condition by force", "no matter which project they are on", "the most articulate critics": after a
// determiner or a word of degree, a word that can be a noun or an adjective is one.
bool EstNomOuAdjectifApresDeterminant(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* avant = Precedent(verbe);
  if (Est(avant, {u"most", u"more", u"least", u"less", u"very"}) && PeutEtre(verbe, Categorie::Adj)) return true;
  if (!Est(sujet, {u"that", u"which", u"whichever", u"what", u"whatever"}) || sujet != avant || !Precedent(sujet) ||
      !PeutEtre(verbe, Categorie::Noun, Flexion::Base) || UnDe(Det, DeterminantPossessif)(Suivant(verbe)))
    return false;
  const bool autreSujet = PronomPersonnelSujet(Suivant(verbe)) && EstVerbeFini(Suivant(verbe, 2));
  return autreSujet || !UnDe(Nom, NomPropre)(Precedent(sujet));
}

// Another finite verb between the two has no clause of its own: "the details of who owns and has access".
bool AUnAutreVerbe(const NoeudEN* sujet, const NoeudEN* verbe) {
  return Precede(sujet, verbe) && Entre(sujet, verbe, EstVerbeFini) && Entre(sujet, verbe, ConjonctionCoordination) &&
         !Est(verbe, Relation::conj);
}

// ---- The verb as written agrees with another word that could be its subject ----

bool EstAuSingulier(const NoeudEN* verbe) {
  return Est(verbe, Tag::VBZ) || Est(verbe, {u"is", u"isn't", u"was", u"wasn't"});
}

bool EstTeteDeGroupe(const NoeudEN* n) {
  return Nom(n) && !UnDe(Nom, ClitiquePoss, &NoeudEN::EstTraitDUnion)(Suivant(n));
}

bool SAccorde(const NoeudEN* nom, const NoeudEN* verbe) {
  return NomAvecPlurEtSingHomographes(nom) || nom->EstNomPluriel() != EstAuSingulier(verbe);
}

bool OuvreUneProposition(const NoeudEN* n) {
  return UnDe(Tag::WRB, Tag::WP, Tag::WDT)(n) || EstUnDesSignes(n, u":;—") ||
         Est(n, {u"that", u"because", u"if", u"although", u"though", u"while", u"whether", u"unless", u"but", u"so"});
}

// The first word after the last verb, comma or conjunction of subordination before the node.
const NoeudEN* DonneDebutDeProposition(const NoeudEN* n) {
  const NoeudEN* limite = AGauche(n, UnDe(EstVerbeFini, OuvreUneProposition, Virgule));
  return limite ? Suivant(limite) : n->DonnePremierNoeudPhrase();
}

// "features of the capital have", "rating people is", "glaciers and polar ice are"
bool UnMotAnterieurSAccorde(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!Precede(sujet, verbe) || PronomPersonnelSujet(sujet) || Est(sujet, {u"one", u"each"})) return false;
  const NoeudEN* debut = DonneDebutDeProposition(sujet);
  // "and, above all, calmly sorting the letters is": a conjunction or an adverb may stand before the gerund.
  const NoeudEN* gerondif = debut;
  while (gerondif != sujet && UnDe(ConjonctionCoordination, Adv)(gerondif)) gerondif = Suivant(gerondif);
  if (Est(gerondif, Tag::VBG) && gerondif != sujet && EstAuSingulier(verbe)) return true;
  const NoeudEN* tete = EstTeteDeGroupe(debut) ? debut : ADroite(debut, EstTeteDeGroupe);
  if (!Precede(tete, verbe)) return false;
  const auto relieDeuxNoms = [](const NoeudEN* n) { return Est(n, u"and") && Nom(Precedent(n)); };
  if (!EstAuSingulier(verbe) && Entre(tete, verbe, relieDeuxNoms)) return true;
  return tete != sujet && !PrepSelonCateg(debut) && SAccorde(tete, verbe);
}

// "a problem on other campuses that is": any noun of the chain may be the antecedent.
bool UnAutreAntecedentSAccorde(const NoeudEN* pronom, const NoeudEN* verbe) {
  if (!PronomRelatifSelonGraphie(pronom)) return false;
  if (Virgule(Precedent(pronom)) && Est(pronom, u"which")) return true;  // it may stand for the whole clause
  // "review the caching for requests that relies": a gerund before its preposition names one thing.
  const auto gerondif = [&](const NoeudEN* n) {
    return Est(n, Tag::VBG) && EstAuSingulier(verbe) && PrepSelonCateg(Suivant(n));
  };
  // "Changes in one branch that belong together": a plural that opens the sentence, which the tagger read as a verb
  // in -s for want of a subject before it.
  const auto plurielInitial = [&](const NoeudEN* n) {
    return !Precedent(n) && Est(n, Tag::VBZ) && !EstAuSingulier(verbe) &&
           PeutEtre(n, Categorie::Noun, Flexion::Pluriel);
  };
  const auto convient = [&](const NoeudEN* n) {
    return (EstTeteDeGroupe(n) && SAccorde(n, verbe)) || (Est(n, u"one") && EstAuSingulier(verbe)) || gerondif(n) ||
           plurielInitial(n);
  };
  const NoeudEN* autre = AGauche(pronom, convient, 10);
  if (autre && !Entre(autre, pronom, EstVerbeFini) && Entre(autre, pronom, PrepSelonCateg)) return true;
  // "about 6 KB that are lost", "the 3 km that separate them": a unit after a number counts as many as the number.
  const NoeudEN* nombre = Precedent(pronom, 2);
  if (!EstAuSingulier(verbe) && CardinalEnChiffresOuEnLettres(nombre) && !CardinalOneSing(nombre)) return true;
  // "What clues can you spot in the picture that reveal", "he hung the maps on the wall that show": the noun before
  // the pronoun is the object of a preposition that goes with a verb, and the clause may be about that verb's object.
  // "Old files remain in the cache folder that are never read", "the ones present in the list that are": or about its
  // subject, or about the word that the preposition qualifies, when the clause is set after the phrase.
  const NoeudEN* nom = Mere(verbe);
  if (Est(verbe, {Relation::aux, Relation::auxpass, Relation::cop})) nom = Mere(nom);
  const NoeudEN* preposition = Est(nom, Relation::pobj) && Precede(nom, pronom) ? Mere(nom) : nullptr;
  const NoeudEN* regent = PrepSelonCateg(preposition) ? Mere(preposition) : nullptr;
  const NoeudEN* objet = Verbe(regent) ? Fille(regent, Relation::dobj) : nullptr;
  if (Precede(objet, preposition) && EstTeteDeGroupe(objet) && SAccorde(objet, verbe)) return true;
  const NoeudEN* sujetDuRegent = Verbe(regent) ? Fille(regent,
                                                       [](const NoeudEN* n) {
                                                         return Est(n, {Relation::nsubj, Relation::nsubjpass});
                                                       })
                                               : nullptr;
  if (Precede(sujetDuRegent, regent) && Nom(sujetDuRegent) && SAccorde(sujetDuRegent, verbe)) return true;
  if (Precede(regent, preposition) && !EstAuSingulier(verbe) &&
      (NomPlur(regent) || Est(regent->TrouveDeterminant(), {u"these", u"those"})))
    return true;
  // "a facility that fits your needs that is close": a second relative clause on the antecedent of the first.
  const NoeudEN* premier = AGauche(pronom, PronomRelatifSelonGraphie, 10);
  return premier && EstTeteDeGroupe(Precedent(premier)) && SAccorde(Precedent(premier), verbe);
}

// "marketing analyzes the needs of those who buy and decides": the verb has the form of one that it may go with.
bool RepeteLaFormeDUnAutreVerbe(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* avant = Precedent(verbe, Adv(Precedent(verbe)) ? 2 : 1);
  if (!ConjonctionCoordination(avant) && !Virgule(avant)) return false;
  const auto memeForme = [&](const NoeudEN* n) {
    return Verbe(n) && !VerbeParticipe(n) && EstAuSingulier(n) == EstAuSingulier(verbe) &&
           (!Est(n, Tag::VBD) || VerbeBe(n));
  };
  return Precede(sujet, verbe) && (AGauche(verbe, memeForme) || Virgule(avant));
}

// ---- The verb need not agree ----

// Verbs, nouns and adjectives whose clause with "that" asks for something to be done: its verb keeps the base form.
constexpr Vue kMotsDeDemande[] = {
    u"suggest",   u"recommend", u"insist",     u"demand",         u"require",     u"request",  u"ask",
    u"propose",   u"desire",    u"urge",       u"order",          u"command",     u"advise",   u"stipulate",
    u"decree",    u"permit",    u"suggestion", u"recommendation", u"requirement", u"proposal", u"provision",
    u"condition", u"important", u"essential",  u"necessary",      u"vital",       u"crucial",  u"imperative",
    u"mandatory", u"advisable", u"desirable",  u"insistence",     u"urgent"};

bool EstMotDeDemande(const NoeudEN* n) {
  if (!n) return false;
  return Parmi(n->DonneLemme(), kMotsDeDemande) || Parmi(MotDe(n), kMotsDeDemande);
}

// "suggested to the director, that he begin", "the provision that it establish", "one term was that it meet": the
// "that" follows the word of asking, a comma or "be"; after another noun it rather opens a relative clause.
// "requests that the Node.js event loop not exit": the group may hold names and signs that the chunker cuts apart.
bool EstBaseApresUneDemande(const NoeudEN* sujet) {
  constexpr int kPortee = 12;
  constexpr int kPorteeDuGroupe = 6;
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
  const NoeudEN* that = Precedent(debut ? debut : sujet);
  if (!Est(that, u"that")) {
    that = AGauche(sujet, u"that", kPorteeDuGroupe);
    const auto horsDuGroupe = UnDe(Verbe, PrepSelonCateg, Virgule, ConjonctionCoordination, PronomRelatifSelonGraphie);
    if (!that || Entre(that, sujet, horsDuGroupe)) return false;
  }
  const NoeudEN* avant = Precedent(that);
  if (EstMotDeDemande(avant)) return true;
  return (Virgule(avant) || VerbeBe(avant) || Adv(avant)) && AGauche(that, EstMotDeDemande, kPortee) &&
         !Entre(AGauche(that, EstMotDeDemande, kPortee), that, u"that");
}

// "Will the evidence be", "how does this help", "he suggested she choose", "Anyone have a pen?"
bool EstUneBaseRegie(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!PeutEtreVerbeBase(verbe) || !Precede(sujet, verbe)) return false;
  const NoeudEN* regent = AGauche(sujet, UnDe(EstVerbeFini, Modal));
  const bool inversion = (Modal(regent) || Est(regent, {u"do", u"does", u"did"})) &&
                         !PronomPersonnelSujet(Precedent(regent)) && !Entre(regent, sujet, UnDe(Tag::VB, Virgule));
  // "he suggested she choose", "Suggest the new member rebase": the person asked comes right after the verb, which
  // may itself be a base form that opens an item.
  const NoeudEN* debutDuSujet = sujet->DonneDebutGroupeNominal();
  const NoeudEN* demande = Precedent(debutDuSujet ? debutDuSujet : sujet);
  const bool ordre =
      (Verbe(demande) && Parmi(demande->DonneLemme(), {u"suggest", u"recommend", u"insist", u"demand", u"propose"})) ||
      EstBaseApresUneDemande(sujet);
  const bool question = Est(sujet, {u"anyone", u"anybody"}) && Est(verbe->DonneDernierNoeudPhrase(), u"?");
  // "heard someone other than a teacher say", "let the children play": the object of a verb of perception or of
  // causing, and the bare infinitive that it governs.
  const bool perception =
      Verbe(regent) &&
      Parmi(regent->DonneLemme(), {u"hear", u"see", u"watch", u"feel", u"notice", u"let", u"make", u"help"}) &&
      !Entre(regent, sujet, UnDe(OuvreUneProposition, Virgule));
  // "need not worry", "need only supply", "need be"
  const bool apresAdverbe = Est(Suivant(verbe), {u"only", u"hardly", u"never"}) && PeutEtreVerbeBase(Suivant(verbe, 2));
  const bool semiModal = Est(verbe, {u"need", u"dare"}) &&
                         (Est(Suivant(verbe), Mot::Not) || apresAdverbe || UnDe(Tag::VB, u"be")(Suivant(verbe)));
  return inversion || ordre || question || perception || semiModal ||
         (Est(verbe, u"be") && !PronomPersonnelSujet(sujet));
}

// "Inside the core are the computers": the noun before the verb belongs to the preposition.
// "Interspersed in the text are features", "Beneath the flower are emblazoned the words", "In which layer are almost
// all clouds formed?", "In those years has the mix changed?"
bool EstInversionApresComplement(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!Precede(sujet, verbe) || PronomPersonnelSujetPasAmbiguObjet(sujet) ||
      AGauche(sujet->DonneDebutGroupeNominal(), Nom))
    return false;
  const NoeudEN *apres = Suivant(verbe), *debut = DonneDebutDeProposition(sujet);
  const bool question = SuiviDePointInterrogation(verbe) && PrepSelonCateg(sujet->DonnePremierNoeudPhrase()) &&
                        UnDe(VerbeHave, u"do", u"does", u"did")(verbe) &&
                        UnDe(Det, DeterminantPossessif, PronomPersonnelSujet)(apres);
  const bool complement = UnDe(PrepSelonCateg, Tag::VBG, Tag::VBN)(debut) ||
                          (UnDe(Tag::WDT, Tag::WP)(Precedent(debut)) && PrepSelonCateg(Precedent(debut, 2)));
  return question || (complement && VerbeBe(verbe) &&
                      (UnDe(Det, Nom, Adj, Tag::CD, Tag::VBN, u"almost", u"all")(apres) ||
                       PeutEtre(apres, Categorie::Verb, Flexion::ParticipePasse)));
}

// "model systems like the one we presented have", "causes such as awareness are", "all but one of the years have": the
// noun of an example, or the one left out, is not the subject.
bool EstExempleDUnNomAnterieur(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPortee = 10;
  if (!Precede(sujet, verbe)) return false;
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal() ? sujet->DonneDebutGroupeNominal() : sujet;
  if (Est(Precedent(debut), u"but") && Est(Precedent(debut, 2), u"all")) return !EstAuSingulier(verbe);
  const NoeudEN* exemple = AGauche(debut, UnDe(u"such as", u"like", u"including", u"as"), kPortee);
  if (!exemple || Entre(exemple, debut, OuvreUneProposition)) return false;
  const NoeudEN* tete = Precedent(exemple, Virgule(Precedent(exemple)) ? 2 : 1);
  if (Est(exemple, u"as")) {
    if (!Est(tete, u"such")) return false;
    tete = Precedent(tete);
  }
  // "Causes such as …" opens the sentence, where the tagger may take the noun for a verb.
  const bool pluriel =
      tete && (tete->EstNomPluriel() || (!Nom(tete) && PeutEtre(tete, Categorie::Noun, Flexion::Pluriel)));
  return (EstTeteDeGroupe(tete) || PeutEtre(tete, Categorie::Noun)) && pluriel != EstAuSingulier(verbe) &&
         !Entre(tete, verbe, EstVerbeFini);
}

// "The most interesting of these is", "The last of the guests is": the verb agrees with the one picked out.
bool EstChoisiParUnSuperlatif(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal() ? sujet->DonneDebutGroupeNominal() : sujet;
  const NoeudEN* choix = Precedent(debut, 2);
  // "The last of the three reasons is", "the first of these was": a word of order picks one out as well.
  const auto superlatif = [](const NoeudEN* n) {
    return PeutEtre(n, Flexion::Superlatif) || Est(Precedent(n), u"most") || n->EstOrdinal() ||
           Est(n, {u"last", u"next", u"final", u"only"});
  };
  return EstAuSingulier(verbe) &&
         ((Est(Precedent(debut), u"of") && superlatif(choix)) || (Est(Suivant(sujet), u"of") && superlatif(sujet)));
}

// "the Navajo are", "the team have": British writers, above all, give a group a plural verb.
bool DesigneUnGroupe(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (PronomRelatifSelonGraphie(sujet)) sujet = Precedent(sujet, Virgule(Precedent(sujet)) ? 2 : 1);
  if (!sujet || EstAuSingulier(verbe)) return false;
  // "both side have": the fault is the noun's.
  if (Est(sujet->TrouveDeterminant(), {u"both", u"many", u"several", u"these", u"those", u"other"}) ||
      Est(Precedent(sujet), u"both"))
    return true;
  if (Est(sujet, u"what") || FinitPar(sujet, u"people")) return true;  // "what look like lenses", "salespeople"
  const bool peuple = Est(sujet, ClasseCasse::Initiale) && (Est(Precedent(sujet), u"the") || FinitPar(sujet, u"s"));
  return peuple || (Est(sujet, Propriete::Collectif) && (VerbeBe(verbe) || VerbeHave(verbe)) &&
                    ReglagesCourants().Variete() != VarieteNationale::Americaine);
}

// Code, a sign or an unknown word has no number to speak of, and the parser errs more as the distance grows.
bool EstHorsDePortee(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kDistanceMax = 9;
  const NoeudEN* avant = Precedent(verbe);
  const bool inconnu = sujet->EstExclu() || (!Connu(sujet) && (FinitPar(sujet, u"s") || !NomPropre(sujet)));
  const bool apresUnSigne =
      Ponctuation(avant) && avant->EstCollayAuSuivant() && !Est(verbe, ClasseCasse::InitialePhrase);
  const bool plurielMalTaguay = Est(sujet, Tag::NN) && PeutEtre(sujet, Categorie::Noun, Flexion::Pluriel) &&
                                !PeutEtre(sujet, Categorie::Noun, Flexion::Base);
  // "the sales professional gets"
  const bool adjectifEnTete = Suivant(sujet) == avant && Adj(avant) && PeutEtre(avant, Categorie::Noun);
  return inconnu || apresUnSigne || plurielMalTaguay || adjectifEnTete ||
         (Distance(sujet, verbe) > kDistanceMax && !Est(verbe, Relation::conj));
}

// "He and I were friends": the parser made each conjunct a subject of its own, and the verb agrees with both.
bool EstSecondConjointLaissaySeul(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* et = Precedent(sujet);
  return Precede(sujet, verbe) && !EstAuSingulier(verbe) && Est(et, u"and") && !sujet->DonneSujetCoordonne() &&
         Est(Precedent(et), Relation::nsubj) && UnDe(PronomPersonnelSujet, Nom, NomPropre)(Precedent(et));
}

// "Appendix I lists", "Chapter I describes": after a noun with its capital, "I" is a number.
bool EstNumeroRomainApresUnTitre(const NoeudEN* sujet) {
  const NoeudEN* titre = Precedent(sujet);
  const bool majuscule = Est(titre, ClasseCasse::Initiale) ||
                         (Est(titre, ClasseCasse::InitialePhrase) && !PeutEtre(titre, Categorie::Adv));
  return EstExactement(sujet, u"I") && majuscule && PeutEtre(titre, Categorie::Noun) && !PronomPersonnel(titre);
}

// "What race were the twins?": the noun after "what" or "which" asks, and the subject follows the verb.
bool EstQuestionSurUnAttribut(const NoeudEN* sujet, const NoeudEN* verbe) {
  return VerbeBe(verbe) && Precede(sujet, verbe) && Est(Precedent(sujet), {u"what", u"which"}) &&
         UnDe(Det, DeterminantPossessif, NomPropre)(Suivant(verbe)) && SuiviDePointInterrogation(verbe);
}

// "The crisis of 2008 and, more recently, the Great Recession have": a conjunct set off by commas.
bool EstConjointApresIncise(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kLongueurIncise = 5;
  if (EstAuSingulier(verbe) || !Precede(sujet, verbe)) return false;
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
  const NoeudEN* n = Precedent(debut ? debut : sujet);
  if (!Virgule(n)) return false;
  for (int i = 0; i <= kLongueurIncise && n && (Virgule(n) || Adv(n)); ++i) n = Precedent(n);
  return Est(n, u"and") && AGauche(n, Nom, 8);
}

// "Smoking, weight in old age, and weight loss were": the last of a list whose first members the parser let go.
// "Bread, milk, cheese were on the list": commas alone may join the members.
bool EstDernierDUneListe(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPortee = 8;
  if (EstAuSingulier(verbe) || !Precede(sujet, verbe)) return false;
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
  const NoeudEN* et = Precedent(debut ? debut : sujet);
  // "A's printers, B's drones, and C's robot have": the member's owner comes first.
  if (ClitiquePoss(et) && Precedent(et)) {
    const NoeudEN* possesseur = Precedent(et)->DonneDebutGroupeNominal();
    et = Precedent(possesseur ? possesseur : Precedent(et));
  }
  const bool sansEt = Virgule(et) && Nom(Precedent(et)) && Virgule(Precedent(et, 2)) && Nom(Precedent(et, 3));
  // "In case your `name`, `description`, or page title contain": a list joined by "or" may count all its members.
  const auto membre = [](const NoeudEN* n) { return Nom(n) || n->EstExclu(); };
  return sansEt || (Est(et, {u"and", u"or"}) && AGauche(et, Virgule, kPortee) && AGauche(et, membre, kPortee));
}

// "Uranus and Neptune each have", "they each spend": "each" after its plural stands apart from the verb.
// "Britain, the United States, and Japan—each scuttle": also after a list set off by a dash.
bool EstEachApresSonPluriel(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPorteeDeLaListe = 8;
  const NoeudEN* avant = Precedent(sujet);
  const bool apresUnTiret = EstUnDesSignes(avant, u"—–") && AGauche(avant, UnDe(NomPlur, Virgule), kPorteeDeLaListe);
  // "buffers that each hold": after a relative pronoun, "each" floats from the plural that the pronoun stands for.
  const bool apresUnRelatif = PronomRelatifSelonGraphie(avant) && NomPlur(Precedent(avant));
  return Est(sujet, u"each") && !EstAuSingulier(verbe) &&
         (UnDe(Nom, NomPropre, PronomPersonnel)(avant) || apresUnTiret || apresUnRelatif);
}

// "Rating people is rarely easy": a gerund heads the subject, whatever its tag.
bool EstSujetGerondif(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* debut = DonneDebutDeProposition(sujet);
  return EstAuSingulier(verbe) && debut != sujet && Precede(sujet, verbe) && FinitPar(debut, u"ing") &&
         PeutEtre(debut, Categorie::Verb, Flexion::ParticipePresent) && !Entre(debut, sujet, PrepSelonCateg);
}

// "Which are the most cogent?": the number is that of the answer.
bool EstPronomInterrogatifSujet(const NoeudEN* sujet) {
  return Est(sujet, {u"which", u"what", u"who"}) && !Precedent(sujet);
}

// "as it were", "suppose that this were true", "if there were none", "unless a designer were assumed", "a judge were to
// find": a subjunctive.
bool EstWereSubjonctif(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPorteeSupposition = 5;
  if (!Est(verbe, u"were")) return false;
  if (Est(Precedent(sujet), u"as") && Est(sujet, u"it") && Suivant(sujet) == verbe) return true;
  if (Est(Suivant(verbe), u"to") && Est(Suivant(verbe, 2), Tag::VB)) return true;
  const auto supposition = UnDe(u"suppose", u"supposing", u"imagine", u"pretend", u"wish", u"wished", u"wishes");
  const NoeudEN* ouvre = AGauche(verbe, UnDe(EstVerbeFini, OuvreUneProposition, supposition));
  if (Est(ouvre, {u"if", u"unless", u"though"}) || supposition(ouvre)) return true;
  return Est(ouvre, u"that") && AGauche(ouvre, supposition, kPorteeSupposition) &&
         !Entre(AGauche(ouvre, supposition, kPorteeSupposition), ouvre, EstVerbeFini);
}

// "Marco shops for clothes and economizes", "a siren approaches you and then moves away", "helps lower stress and
// reduce anxiety", "has cooled and become solid": the verb after "and" pairs with an earlier one, whose object, or
// whose own form read as a plural noun, was taken for its subject.
bool EstSecondVerbeDUnePaire(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPortee = 8;
  const NoeudEN* et = Precedent(verbe, Adv(Precedent(verbe)) ? 2 : 1);
  if (!Est(et, {u"and", u"or"}) || !Precede(sujet, et)) return false;
  const bool objetAvantEt = Suivant(sujet) == et && !Est(sujet, {u"I", u"he", u"she", u"we", u"they"});
  const bool verbeLuCommeNom =
      EstAuSingulier(verbe) && Est(sujet, Tag::NNS) && PeutEtre(sujet, Categorie::Verb, Flexion::TroisiemeSing) &&
      (UnDe(Nom, NomPropre)(Precedent(sujet)) || PeutEtre(Precedent(sujet), Categorie::Noun)) &&
      !NomPlur(Precedent(sujet));
  const auto ouvreUneBase = [](const NoeudEN* n) {
    return (Est(n, u"to") || Parmi(n->DonneLemme(), {u"help", u"let", u"make"})) && PeutEtreVerbeBase(Suivant(n));
  };
  const NoeudEN* base = AGauche(et, ouvreUneBase, kPortee);
  const bool baseCoordonnee = !EstAuSingulier(verbe) && PeutEtreVerbeBase(verbe) && base &&
                              !Entre(Suivant(base), et, UnDe(EstVerbeFini, OuvreUneProposition));
  const auto participeApresHave = [](const NoeudEN* n) { return Est(n, Tag::VBN) && ApresAdvEventuel(n, VerbeHave); };
  const NoeudEN* participe = AGauche(et, participeApresHave, kPortee);
  const bool participeCoordonne = PeutEtre(verbe, Categorie::Verb, Flexion::ParticipePasse) && participe &&
                                  !Entre(participe, et, UnDe(EstVerbeFini, OuvreUneProposition));
  return objetAvantEt || verbeLuCommeNom || baseCoordonnee || participeCoordonne;
}

// "neither are most of the moons": the subject follows the verb.
bool EstInversionApresNeither(const NoeudEN* sujet, const NoeudEN* verbe) {
  return Est(sujet, {u"neither", u"nor", u"so"}) && Suivant(sujet) == verbe &&
         UnDe(Det, Nom, NomPropre, Adj, u"most", u"many", u"all")(Suivant(verbe));
}

// "there is a lot more to it than meets the eye", "there is only failure, or obstacles", "there are an adequate number
// of customers", "there are something like a million": after "there", the verb agrees with the first noun that follows
// it, and a number or an estimate counts what it is of.
bool EstSujetApresThereDouteux(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* there = Precedent(verbe, Adv(Precedent(verbe)) ? 2 : 1);
  if (!Est(there, u"there") || !Precede(verbe, sujet)) return false;
  const bool unAutreNomAvant = Entre(verbe, sujet, UnDe(Nom, NomPropre));
  const bool premierConjoint = EstAuSingulier(verbe) && !sujet->EstNomPluriel() && sujet->DonneSujetCoordonne();
  const bool nombre = Est(sujet, {u"number", u"lot", u"couple", u"host"}) &&
                      Est(sujet->TrouveDeterminant(), {u"a", u"an"}) && Est(Suivant(sujet), u"of");
  const bool estimation = Est(sujet, {u"something", u"anything"}) && Est(Suivant(sujet), u"like");
  return unAutreNomAvant || premierConjoint || nombre || estimation;
}

// "do not, of course, have": a base form after "do" or a modal, whatever stands between them.
bool EstBaseApresDoOuModal(const NoeudEN* verbe) {
  constexpr int kIncise = 6;
  if (!PeutEtreVerbeBase(verbe)) return false;
  const NoeudEN* regent = AGauche(verbe, Non(UnDe(Adv, Virgule, Mot::Not, u"of course")), kIncise);
  return Est(regent, {u"do", u"does", u"did", u"don't", u"doesn't", u"didn't"}) || Modal(regent);
}

// "Both orange and the bright shade of green are": the second member of "both ... and", which the parser may cut from
// the first, shares its plural.
bool EstSecondMembreDeBothAnd(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPortee = 10;
  if (EstAuSingulier(verbe) || !Precede(sujet, verbe)) return false;
  const NoeudEN* et = AGauche(sujet, UnDe(Mot::And, EstVerbeFini), kPortee);
  return Est(et, Mot::And) && Est(AGauche(et, UnDe(u"both", EstVerbeFini), kPortee), u"both");
}

// "The functions or purpose of logistics is explored", "The cat or the dogs are outside": members joined by "or" or
// "nor" leave the verb to agree with the nearer one, which the writer may have done.
bool SAccordeAvecLeMembreLePlusProche(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!Precede(sujet, verbe)) return false;
  const NoeudEN* ou = ADroite(sujet, UnDe(OrOuNor, EstVerbeFini));
  if (!OrOuNor(ou) || !Precede(ou, verbe)) return false;
  const NoeudEN* proche = ADroite(ou, UnDe(EstTeteDeGroupe, EstVerbeFini));
  return proche && Precede(proche, verbe) && !EstVerbeFini(proche) && SAccorde(proche, verbe);
}

// "no one—not rock stars, and not even geniuses—ever makes it": the noun inside an aside between dashes or brackets
// is not the subject of the verb after it.
bool EstDansUneIncise(const NoeudEN* sujet, const NoeudEN* verbe) {
  const auto tiret = [](const NoeudEN* n) { return EstUnDesSignes(n, u"—–()"); };
  const NoeudEN* fin = ADroite(sujet, UnDe(tiret, EstVerbeFini));
  return Precede(sujet, verbe) && tiret(fin) && Precede(fin, verbe) && AGauche(sujet, tiret) && !Entre(fin, verbe, Nom);
}

// "smarter than are its rivals", "faster than could the workers": after "than" or "as", the subject follows the verb.
bool EstInversionApresThan(const NoeudEN* sujet, const NoeudEN* verbe) {
  return Est(Precedent(verbe), {u"than", u"as"}) && Precede(sujet, verbe);
}

// "The University of California, Berkeley, has", "a hospital in Toronto, Ontario, is": the place or the campus at the
// end of a location names where, and the verb agrees with what stands first.
bool EstFinDUnLieu(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* virgule = Precedent(sujet);
  return Precede(sujet, verbe) && Est(sujet, ClasseCasse::Initiale) && Virgule(virgule) &&
         Est(Precedent(virgule), {ClasseCasse::Initiale, ClasseCasse::Majuscules}) &&
         (Virgule(Suivant(sujet)) || Suivant(sujet) == verbe);
}

// "since it rain’ like that", "he jus’ know it": an apostrophe stands for the ending that speech left out.
bool EstFormeElidee(const NoeudEN* verbe) {
  const NoeudEN* apres = Suivant(verbe);
  return verbe->EstCollayAuSuivant() && apres && apres->EstApostrophe() && !apres->EstCollayAuSuivant();
}

// "Several managers who were present were embarrassed": a word that can be an adjective, right after "be", is what
// the clause says of its subject.
bool EstAttributAvantLeVerbe(const NoeudEN* sujet, const NoeudEN* verbe) {
  return Precede(sujet, verbe) && VerbeBe(Precedent(sujet)) && EstVerbeFini(Precedent(sujet)) &&
         PeutEtre(sujet, Categorie::Adj);
}

// "Whether a coin comes up heads or tails is random", "The reason why trade benefits both sides is clear": the noun
// belongs to a clause with a verb of its own, and a clause that is the subject takes the singular.
bool EstDansUnePropositionSujet(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPortee = 12;
  if (!EstAuSingulier(verbe) || !Precede(sujet, verbe) || PronomPersonnel(sujet) || PronomRelatifSelonGraphie(sujet) ||
      Entre(sujet, verbe, EstVerbeFini))
    return false;
  const auto ouvre = UnDe(u"whether", u"that", u"why", u"where", u"how", u"what", u"when", u"if");
  const NoeudEN* debut = AGauche(sujet, ouvre, kPortee);
  return debut && Entre(debut, sujet, EstVerbeFini) && !Entre(debut, sujet, UnDe(Virgule, PonctFinale));
}

// "CCDs also provide", "IGOs that begin": capitals and an "s" make the plural of an abbreviation, which the
// dictionary does not count.
bool EstPlurielDAbreviation(const NoeudEN* sujet) {
  const NoeudEN* tete = PronomRelatifSelonGraphie(sujet) ? Precedent(sujet) : sujet;
  if (!tete) return false;
  const Vue mot = tete->DonneMot();
  if (mot.size() < 3 || mot.back() != u's') return false;
  const Vue sigle = mot.substr(0, mot.size() - 1);
  return std::ranges::all_of(sigle, [](char16_t c) { return UniCaractere::EstMajuscule(c); });
}

// "a metal ball the size of the Moon", "an emotional shouting match over it": after "a", the noun and a word that can
// be a noun in the singular make one group, whose head is the second.
bool EstTeteDUnGroupeAvecA(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* det = sujet->TrouveDeterminant();
  if (!det) det = AGauche(sujet, Det, 3);
  return Nom(sujet) && Suivant(sujet) == verbe && AOuAn(det) && Precede(det, sujet) && !EstAuSingulier(verbe) &&
         !VerbeBe(verbe) && !VerbeHave(verbe) && PeutEtre(verbe, Categorie::Noun, Flexion::Base) &&
         !Entre(det, sujet, UnDe(EstVerbeFini, Virgule));
}

// "growth and a flexible lifestyle are both something", "pity, hunger and a call for unity are all employed": "both"
// or "all" floating after "be" or "have" counts several, whatever noun the parse took for the subject.
bool EstSuiviDUnQuantifiantDePluriel(const NoeudEN* sujet, const NoeudEN* verbe) {
  return !EstAuSingulier(verbe) && Precede(sujet, verbe) && (VerbeBe(verbe) || VerbeHave(verbe)) &&
         Est(Suivant(verbe), {u"both", u"all"});
}

// "The Uyghurs number about eleven million and are a people": the word taken for the subject is the first verb of a
// plural subject written before it.
bool EstVerbeDUnSujetPluriel(const NoeudEN* sujet, const NoeudEN* verbe) {
  return !EstAuSingulier(verbe) && Precede(sujet, verbe) && PeutEtreVerbeBase(sujet) &&
         UnDe(NomPlur, Tag::NNPS)(Precedent(sujet)) && Entre(sujet, verbe, Mot::And);
}

// "the Spaniards still do nothing", "the accounts are quite liquid": in a statement, a noun right before the verb,
// adverbs aside, agrees with it as written, and the noun after the verb is its object or complement.
bool EstObjetApresUnSujetAccorde(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!Precede(verbe, sujet) || SuiviDePointInterrogation(verbe)) return false;
  const NoeudEN* avant = Precedent(verbe);
  while (Adv(avant) && !Est(avant, {u"there", u"here", u"so", u"nor", u"neither"})) avant = Precedent(avant);
  return EstTeteDeGroupe(avant) && !NomAvecPlurEtSingHomographes(avant) && SAccorde(avant, verbe) &&
         !Entre(avant, verbe, Virgule);
}

// "American author and war veteran Tim Smith suggests": titles joined by "and" before a name describe one person.
bool EstTitresDevantUnNom(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* autre = sujet->DonneSujetCoordonne();
  const NoeudEN* nom = autre ? Suivant(autre) : nullptr;
  if (!Precede(autre, verbe) || !NomPropre(nom)) return false;
  while (NomPropre(nom) || EstUnDesSignes(nom, u"’'")) nom = Suivant(nom);
  return nom == verbe;
}

// "The other explains", "each other has": "other" after a determiner of one is one.
bool EstUnAutreSingulier(const NoeudEN* sujet, const NoeudEN* verbe) {
  return EstAuSingulier(verbe) && Est(sujet, u"other") && Est(Precedent(sujet), {u"the", u"each", u"one", u"every"});
}

// "In what ways does this use of language affect", "What problems does the city have?": after "what" or "which" and
// its noun, an auxiliary comes before the subject.
bool EstQuestionAvantLeSujet(const NoeudEN* sujet, const NoeudEN* verbe) {
  return Precede(sujet, verbe) && Suivant(sujet) == verbe && Est(Precedent(sujet), {u"what", u"which", u"whose"}) &&
         (Modal(verbe) || Est(verbe, {u"do", u"does", u"did", u"has", u"have", u"had"})) &&
         UnDe(Det, DeterminantPossessif, Nom, NomPropre, PronomPersonnelSujet)(Suivant(verbe));
}

// "Every sales professional selling homes is", "a sports car that wins": a determiner of one before a plural shows
// the plural to qualify a noun after it, which heads the subject.
bool EstPlurielApresUnDeterminantDUn(const NoeudEN* sujet, const NoeudEN* verbe) {
  return EstAuSingulier(verbe) && Precede(sujet, verbe) && Est(sujet, Tag::NNS) &&
         Est(Precedent(sujet), {u"every", u"each", u"a", u"an", u"another"});
}

// "The hives built by bees are the main shelter", "Owls hunt at night and are the best hunters", "Accounts payable are
// quite large": in a statement, a verb after a noun, an adjective, a comma or a conjunction has its subject before
// it, and a noun after it is its complement.
bool EstComplementPrisPourLeSujet(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!Precede(verbe, sujet) || SuiviDePointInterrogation(verbe)) return false;
  const NoeudEN* avant = Precedent(verbe);
  while (Adv(avant) && !Est(avant, {u"there", u"here", u"so", u"nor", u"neither", u"only"})) avant = Precedent(avant);
  return UnDe(EstTeteDeGroupe, Adj, Virgule, u"and", u"but")(avant) &&
         !AGauche(verbe, UnDe(Tag::WRB, Tag::WP, Tag::WDT), 3) &&
         !Entre(avant->DonnePremierNoeudPhrase(), verbe, UnDe(u"there", u"here"));
}

// "The word data is", "the pronoun they is": a word named after a noun that introduces it is a mention, and the verb
// agrees with the noun that names it.
bool EstMotCite(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* avant = Precedent(sujet);
  return Precede(sujet, verbe) && Suivant(sujet) == verbe && IntroduitAutonyme(avant) && Nom(avant) &&
         EstAuSingulier(verbe);
}

// Nouns that name a unit of language or of counting, beside the dictionary's nouns that introduce a word.
constexpr Vue kNomsDeLaLangue[] = {u"form",   u"plural",  u"singular",     u"spelling", u"contraction",
                                   u"number", u"numeral", u"abbreviation", u"acronym",  u"digit"};

// "Geese is the plural of goose", "They is a pronoun of either number", "Seven is a lucky number": where what "be"
// says of a bare subject is that it is a word or a figure, the subject is a mention of one.
bool EstMentionDefinieParLAttribut(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (Suivant(sujet) != verbe || !Est(verbe, {u"is", u"was"}) || sujet->TrouveDeterminant() ||
      !UnDe(Nom, PronomPersonnel, &NoeudEN::EstCardinal)(sujet))
    return false;
  const NoeudEN* attribut = Est(verbe, Relation::cop) ? Mere(verbe) : nullptr;
  if (!Nom(attribut) || NomPlur(attribut) || !Precede(verbe, attribut) || !attribut->TrouveDeterminant()) return false;
  return Est(attribut, Propriete::IntroduitAutonyme) || Est(attribut, kNomsDeLaLangue);
}

// "Fifty voters is a small sample", "Ten days is not a long stay": a counted plural taken as one amount, before a
// singular "be" and a noun with "a".
bool EstQuantiteTenuePourUne(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* nombre = Precedent(sujet);
  if (!sujet->EstNomPluriel() || !CardinalEnChiffresOuEnLettres(nombre) || CardinalOneSing(nombre) ||
      Suivant(sujet) != verbe || !Est(verbe, {u"is", u"was"}))
    return false;
  const NoeudEN* apres = Suivant(verbe, Est(Suivant(verbe), Mot::Not) ? 2 : 1);
  return AOuAn(apres);
}

// ---- The tagger's choice between a noun and a verb decides the number ----

bool EstSuiviDUnVerbeFini(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  while (Adv(apres)) apres = Suivant(apres);
  return UnDe(EstVerbeFini, Modal, Tag::VB)(apres);
}

// "fusion stops after the gas has run out", "the tool ships with a manager and lets you", "where a person lives is":
// a word in -s after a noun of one may be that noun's verb, and the verb to mend then belongs to another clause. A
// plural that heads a compound ("the house prices is") stands right before the verb, outside any clause of its own.
bool EstVerbePossibleDuNomPrecedent(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* avant = Precedent(sujet);
  // "`pip` ships with": a name of code has no number either.
  const bool nomDeCode = avant && avant->EstExclu();
  if (!Precede(sujet, verbe) || !Nom(sujet) || !sujet->EstNomPluriel() ||
      !(UnDe(NomSing, NomPropre)(avant) || nomDeCode) || NomPlur(avant) ||
      !PeutEtre(sujet, Categorie::Verb, Flexion::TroisiemeSing))
    return false;
  // "the dog barks and the cats runs": a noun between that the verb does not fit asks for the same mending.
  const auto autreSujet = [&](const NoeudEN* n) {
    return EstTeteDeGroupe(n) && !SAccorde(n, verbe) && Entre(sujet, n, ConjonctionCoordination);
  };
  if (Suivant(sujet) != verbe)
    return !PonctFinale(Suivant(sujet)) && !Virgule(Suivant(sujet)) && !Entre(sujet, verbe, autreSujet);
  const NoeudEN* debut = avant->DonneDebutGroupeNominal();
  return UnDe(Tag::WRB, Tag::WDT, Tag::WP, ConjonctionSubordination)(Precedent(debut ? debut : avant));
}

// "This fetch call will return", "These redirects follow the rules", "before each commit": after a word that can be a
// determiner, the word taken for a verb is a noun of its group where a finite verb follows, at once or after one more
// noun. Where the clause has its verb further on or nothing follows, the dictionary must know the noun.
bool EstNomApresSonDeterminant(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPortee = 6;
  if (Precedent(verbe) != sujet || Auxiliaire(verbe) || VerbeBe(verbe) || VerbeHave(verbe)) return false;
  const bool pluriel = Est(sujet, {u"these", u"those"});
  if (!pluriel && !Est(sujet, {u"this", u"each", u"every", u"another", u"either", u"neither"})) return false;
  const NoeudEN* apres = Suivant(verbe);
  if (EstSuiviDUnVerbeFini(verbe) || (UnDe(Nom, Tag::VB, Tag::VBP)(apres) && EstSuiviDUnVerbeFini(apres))) return true;
  if (!PeutEtre(verbe, Categorie::Noun, pluriel ? Flexion::Pluriel : Flexion::Base)) return false;
  if (!apres || PonctFinale(apres) || EstUnDesSignes(apres, u":;,)")) return true;
  const NoeudEN* fini = ADroite(verbe, UnDe(EstVerbeFini, Modal, OuvreUneProposition, Virgule), kPortee);
  return UnDe(EstVerbeFini, Modal)(fini) && !Entre(verbe, fini, UnDe(Det, DeterminantPossessif, PronomPersonnel));
}

// "the website or its information are", "an experiment or a method represent": with "or" between two of one, the
// writer counts them as one or as several, and both are in use. With a plural among them, the nearer one decides.
bool EstCoordinationParOr(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* autre = sujet->DonneSujetCoordonne();
  if (!autre) {
    const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
    const NoeudEN* ou = Precedent(debut ? debut : sujet);
    autre = OrOuNor(ou) && Precede(sujet, verbe) ? Precedent(ou) : nullptr;
  }
  return UnDe(NomSing, NomPropre)(autre) && UnDe(NomSing, NomPropre)(sujet) &&
         (Entre(sujet, autre, OrOuNor) || Entre(autre, sujet, OrOuNor));
}

// "X is exports and I is investment", "AD and AS are", "Insiders adds support": a letter, a word in capitals or a name
// that begins the sentence with a capital and an "s" names one thing whose number the text does not show.
bool EstSigleOuSymbole(const NoeudEN* sujet) {
  const Vue mot = sujet->DonneMot();
  if (Est(sujet, ClasseCasse::Majuscules) || (mot.size() == 1 && UniCaractere::EstMajuscule(mot.front())))
    return !Est(sujet, Mot::I) || Est(Suivant(sujet), {u"is", u"was"});
  return false;
}

// ---- A noun of another clause taken for the subject ----

// A head of group or a demonstrative that the verb as written fits, and that can be a subject.
bool EstSujetPossibleAccorde(const NoeudEN* n, const NoeudEN* verbe) {
  if (Est(n, {u"those", u"these"})) return !EstAuSingulier(verbe);
  if (Est(n, {u"one", u"he", u"she"})) return EstAuSingulier(verbe);  // "One who sees his faults as faults is"
  return EstTeteDeGroupe(n) && !PronomRelatifSelonGraphie(n) && SAccorde(n, verbe);
}

// "those who wait before marriage have", "the settlers sent out after the fall of the city were": "before", "after",
// "since", "until" may govern the noun rather than open a clause, and the verb then goes with a noun before them.
bool EstObjetDUnePrepositionPriseCommeConjonction(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPortee = 12;
  if (!Precede(sujet, verbe) || Entre(sujet, verbe, EstVerbeFini)) return false;
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
  const NoeudEN* mot = Precedent(debut ? debut : sujet);
  if (!Est(mot, {u"before", u"after", u"since", u"until", u"till"}) || !PeutEtre(mot, Categorie::Prep)) return false;
  const auto accorde = [&](const NoeudEN* n) { return EstSujetPossibleAccorde(n, verbe); };
  const NoeudEN* autre = AGauche(mot, accorde, kPortee);
  return autre && !Entre(autre, mot, UnDe(Virgule, PonctFinale, u";", u":"));
}

// "the earliest year for which reliable data are available", "the debate over which uses of power are legitimate": the
// group that follows "which", "whose" or "what" in the verb's own clause is its subject.
bool EstGroupeApresUnMotEnWh(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPortee = 8;
  const auto wh = UnDe(u"which", u"whose", u"what");
  // A word in -s right after the word in wh- is the plural that it determines, whatever the tagger read.
  const auto pluriel = [&](const NoeudEN* n) {
    return n && wh(Precedent(n)) && !EstAuSingulier(verbe) && PeutEtre(n, Categorie::Noun, Flexion::Pluriel);
  };
  const auto verbeFini = [&](const NoeudEN* n) { return EstVerbeFini(n) && !pluriel(n); };
  const NoeudEN* mot = AGauche(verbe, UnDe(wh, verbeFini, Virgule, PonctFinale), kPortee);
  if (!wh(mot) || !Precede(sujet, mot)) return false;
  if (pluriel(Suivant(mot)) && !Entre(Suivant(mot), verbe, UnDe(verbeFini, Modal, PronomPersonnelSujet))) return true;
  const NoeudEN* tete = ADroite(mot, EstTeteDeGroupe, kPortee);
  return Precede(tete, verbe) && EstSujetPossibleAccorde(tete, verbe) &&
         !Entre(tete, verbe, UnDe(EstVerbeFini, Modal, PronomPersonnelSujet));
}

// "Those who ruled the trade and claimed descent from the old kings were", "the clans who were the backbone of his army
// were": the noun is the object or the complement of a relative clause that ends before the verb, whose antecedent the
// verb as written fits.
bool EstComplementDUneRelative(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPortee = 12;
  if (!Precede(sujet, verbe) || Entre(sujet, verbe, EstVerbeFini)) return false;
  const NoeudEN* relatif = AGauche(sujet, UnDe(u"who", u"that", u"which"), kPortee);
  if (!relatif || !Entre(relatif, sujet, EstVerbeFini) || Entre(relatif, verbe, UnDe(Virgule, PonctFinale)))
    return false;
  return EstSujetPossibleAccorde(Precedent(relatif), verbe) && !EstSujetPossibleAccorde(sujet, verbe);
}

// ---- The chunker, the tagger and the parser do not agree on the subject ----

// The first word of the chunker's noun group, names of code included.
const NoeudEN* DebutDuGroupeSelonLeChunker(const NoeudEN* n) {
  while (Est(n, Chunk::I_NP) && Precedent(n)) n = Precedent(n);
  return n;
}

// "For older releases refer to the archive", "you as a host of the party are", "the sums for each shop are": the
// chunker put the noun in one phrase with the preposition before it, which the parser then left without an object.
bool EstDansUnGroupePrepositionnel(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!Precede(sujet, verbe) || PronomPersonnelSujetPasAmbiguObjet(sujet) || PronomRelatifSelonGraphie(sujet))
    return false;
  const NoeudEN* avant = Precedent(DebutDuGroupeSelonLeChunker(sujet));
  const auto objet = [](const NoeudEN* n) { return Est(n, {Relation::pobj, Relation::pcomp}); };
  return Est(avant, Chunk::B_PP) && Est(avant, {Tag::IN, Tag::TO}) && !avant->ChercheFille(objet);
}

// "If the club's will decides": a noun that owns the next word is no subject, and the word it owns is no modal.
bool EstUnPossesseur(const NoeudEN* sujet, const NoeudEN* verbe) {
  return Precede(sujet, verbe) && ClitiquePoss(Suivant(sujet));
}

// "a town's mix of songs, games, and other customs shapes": the parser made the verb a conjunct of a noun, and so did
// not settle which noun the verb goes with.
bool EstConjointDUnNom(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* tete = Mere(verbe);
  if (!Est(verbe, Relation::conj) || !Nom(tete)) return false;
  const NoeudEN* of = tete->ChercheFille(UnDe(Mot::Of));
  return Precede(tete, of) && Precede(of, sujet) && Entre(of, sujet, Virgule);
}

// "Sleep is a need and its loss is costly", "The map is now a standard widget and the old extension is gone": the first
// member is what "be" says of another subject, so "and" joins two clauses, not two subjects.
bool EstAttributDUnAutreVerbe(const NoeudEN* sujet, const NoeudEN* verbe) {
  const auto attribut = [&](const NoeudEN* n) {
    return n && n->ChercheFille([&](const NoeudEN* f) { return Est(f, Relation::cop) && f != verbe; });
  };
  return attribut(sujet) || attribut(sujet->DonneSujetCoordonne());
}

// "`readFile` and the write helper aren't", "the model and the new tool are": after "and", the noun is the last
// member of a subject that the parser did not join, and the plural verb agrees with all of them.
bool EstDernierMembreNonRelie(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!Precede(sujet, verbe) || EstAuSingulier(verbe) || !Nom(sujet) || sujet->DonneSujetCoordonne()) return false;
  const NoeudEN* et = Precedent(DebutDuGroupeSelonLeChunker(sujet));
  const NoeudEN* membre = Precedent(et);
  return Est(et, Mot::And) && membre &&
         (membre->EstExclu() || UnDe(Nom, NomPropre, PronomPersonnelSujet, Tag::FW)(membre));
}

// "The built-in [styles] define": the tagger took for a noun a word that the dictionary knows only as an adjective.
bool EstAdjectifPrisPourUnNom(const NoeudEN* sujet) {
  return Est(sujet, Tag::NN) && Est(sujet, Categorie::Adj) && !PeutEtre(sujet, Categorie::Noun);
}

// "one need not worry": after "one" or a pronoun, a word that can be a verb, just before "not", is the verb of the
// clause and not its subject.
bool EstVerbeDevantNot(const NoeudEN* sujet, const NoeudEN* verbe) {
  return Precede(sujet, verbe) && Nom(sujet) && Est(Suivant(sujet), Mot::Not) && PeutEtre(sujet, Categorie::Verb) &&
         UnDe(u"one", PronomPersonnelSujet)(Precedent(sujet));
}

// "the filters are handy – list the folders to skip", "Renamed the old flag – pass the new one": a dash between the
// noun and the verb closes a clause, and the verb opens the next one, often as a command.
bool EstSepareParUnTiret(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* tiret = Precede(sujet, verbe) ? ADroite(sujet, Tiret) : nullptr;
  return Precede(tiret, verbe) && !Entre(tiret, verbe, Tiret);  // a pair of dashes encloses an aside
}

// "Ancient Rome and the Wider Sea studies", "War and the Modern State examines": words in title case joined by "and",
// among them an adjective that keeps its capital mid-sentence, name a book or a course, which is one.
bool EstTitreCoordonne(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* autre = sujet->DonneSujetCoordonne();
  if (!autre || !EstAuSingulier(verbe) || !Precede(sujet, verbe) || !Precede(autre, verbe)) return false;
  const NoeudEN* premier = Precede(autre, sujet) ? autre : sujet;
  const NoeudEN* dernier = premier == autre ? sujet : autre;
  const NoeudEN* debut = premier->DonneDebutGroupeNominal();
  bool adjectifEnCapitale = false;
  for (const NoeudEN* n = debut ? debut : premier; n && Precede(n, Suivant(dernier)); n = Suivant(n)) {
    if (Est(n, {u"and", u"the", u"of", u"a", u"an", u"in", u"on", u"for"})) continue;
    if (!Est(n, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase})) return false;
    adjectifEnCapitale |= Est(n, ClasseCasse::Initiale) && PeutEtre(n, Categorie::Adj);
  }
  return adjectifEnCapitale && Entre(premier, dernier, Mot::And);
}

// "the lines of, say, sodium are", "the price of, for instance, oil is": an aside in commas stands between a
// preposition and its object, which is no subject.
bool EstObjetApresUneIncise(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kLongueurIncise = 3;
  if (!Precede(sujet, verbe) || PronomPersonnelSujetPasAmbiguObjet(sujet) || PronomRelatifSelonGraphie(sujet))
    return false;
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
  const NoeudEN* fermeture = Precedent(debut ? debut : sujet);
  if (!Virgule(fermeture)) return false;
  const NoeudEN* ouverture = AGauche(fermeture, Virgule, kLongueurIncise + 1);
  return ouverture && Suivant(ouverture) != fermeture && Est(Precedent(ouverture), kPrepositionsPures);
}

// "the rocks from which these samples derived has been", "the forms whom the clerks filled in was": the relative
// clause has its own verb already, and the verb after it goes with the noun that the clause qualifies.
bool EstSujetDUneRelativeAchevee(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!Precede(sujet, verbe)) return false;
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
  const NoeudEN* relatif = Precedent(debut ? debut : sujet);
  const NoeudEN* sien = Suivant(sujet);
  return UnDe(Tag::WDT, Tag::WP)(relatif) && Est(sien, {Tag::VBD, Tag::VBN}) &&
         PeutEtre(sien, Categorie::Verb, Flexion::Passe) && Suivant(sien) == verbe;
}

// "so too was it alert for signs", "nor are the rooms ample": after "be" and the subject that follows it, a word is
// what "be" says of the subject, not a second verb.
bool EstAttributApresUneInversion(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
  const NoeudEN* be = Precedent(debut ? debut : sujet);
  return Suivant(sujet) == verbe && VerbeBe(be) && EstVerbeFini(be) && Est(verbe, {Tag::VB, Tag::VBP}) &&
         !VerbeBe(verbe);
}

// "power granted by laws, written rules, and regulations is", "the use of pens, pencils and paper is": the last member
// of a list that a preposition governs is no subject.
bool EstDernierDUneListeRegieParUnePreposition(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPortee = 10;
  if (!Precede(sujet, verbe)) return false;
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
  const NoeudEN* et = Precedent(debut ? debut : sujet);
  if (!Est(et, u"and")) return false;
  const NoeudEN* preposition = AGauche(et, UnDe(PrepSelonCateg, EstVerbeFini), kPortee);
  return PrepSelonCateg(preposition) && Entre(preposition, et, Virgule) &&
         TousEntre(preposition, et, UnDe(DansSN, Virgule));
}

// "the election results that November were", "the crowds last night were": a noun of time after a demonstrative or
// "last" tells when, and the noun before it heads the subject.
bool EstComplementDeTemps(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* avant = Precedent(sujet);
  return Precede(sujet, verbe) && Est(sujet, {Propriete::SNTempoOK, Propriete::Mois, Propriete::JourModerne}) &&
         Est(avant, {u"that", u"this", u"last", u"next"}) && Nom(Precedent(avant));
}

// "Compulsions characteristic of the disorder are", "plants native to the island are": an adjective after its noun,
// before the words it governs, is no subject; the noun before it is.
bool EstAdjectifApresSonNom(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* nom = Precedent(sujet);
  return Precede(sujet, verbe) && PeutEtre(sujet, Categorie::Adj) && Nom(nom) && PrepSelonCateg(Suivant(sujet)) &&
         SAccorde(nom, verbe) && !SAccorde(sujet, verbe);
}

// "First is the user time. Second is all the child processes.": an ordinal that opens the clause, whatever its tag,
// names the item that the verb speaks of, and the noun after the verb says what it is.
bool EstOrdinalSujetAvantLeVerbe(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* ordinal = Precedent(verbe);
  return Precede(verbe, sujet) && PeutEtre(ordinal, Categorie::NumOrd) && DebutPhraseOuSegment(ordinal);
}

// "Some scholars report that twice that number were sold", "users say that the builds were slow": a word that can be
// a verb, between a plural and "that", is the verb of the plural; the clause after "that" has its own subject.
bool EstVerbeDevantThatPrisPourUnNom(const NoeudEN* sujet, const NoeudEN* verbe) {
  return Precede(sujet, verbe) && NomPlur(Precedent(sujet)) && Est(Suivant(sujet), u"that") &&
         PeutEtre(sujet, Categorie::Verb, Flexion::Base);
}

// "the firm's training materials clearly state", "the club's mailing lists reach": a word in -ing that can be a noun,
// after the noun that the parser took for the subject, names a kind of the plural after it, which heads the subject.
bool EstNomComposeEnIng(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* ing = Suivant(sujet);
  const NoeudEN* tete = Suivant(ing);
  const NoeudEN* avantLeVerbe = Precedent(verbe, Adv(Precedent(verbe)) ? 2 : 1);
  return Est(ing, Tag::VBG) && PeutEtre(ing, Categorie::Noun) && tete == avantLeVerbe && EstTeteDeGroupe(tete) &&
         SAccorde(tete, verbe) && !SAccorde(sujet, verbe);
}

// "the taxes an individual owes", "the tools my students need": a noun with a determiner of its own, right after the
// supposed subject and right before the verb, is the subject of a relative clause without its pronoun; "the man whom
// members of the club elect": so is the noun after an object pronoun.
bool EstSujetDUneRelativeSansPronom(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!Precede(sujet, verbe) || SAccorde(sujet, verbe) || Entre(sujet, verbe, EstVerbeFini)) return false;
  const NoeudEN* apres = Suivant(sujet);
  const NoeudEN* proche = nullptr;
  if (Est(apres, {u"whom", u"which"})) {
    proche = ADroite(apres, EstTeteDeGroupe);
  } else if (UnDe(Det, DeterminantPossessif)(apres)) {
    proche = Precedent(verbe, Adv(Precedent(verbe)) ? 2 : 1);
    if (!EstTeteDeGroupe(proche) || proche->TrouveDeterminant() != apres) return false;
  }
  return proche && Precede(proche, verbe) && EstTeteDeGroupe(proche) && SAccorde(proche, verbe);
}

// "One of the challenges that faces new managers is": after a relative pronoun, a word in -s that the tagger read as a
// plural is the verb of the relative clause, and the noun after it is its object.
bool EstObjetDUnVerbePrisPourUnNom(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* mot = Precedent(sujet);
  while (UnDe(Adj, Det, DeterminantPossessif)(mot)) mot = Precedent(mot);
  return Precede(sujet, verbe) && Est(mot, Tag::NNS) && PeutEtre(mot, Categorie::Verb, Flexion::TroisiemeSing) &&
         PronomRelatifSelonGraphie(Precedent(mot));
}

// ---- The writer may count either way ----

// "One in five drivers admit", "one out of ten voters say": a share counts the people it is of.
bool EstUneProportion(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!Precede(sujet, verbe) || !(Est(sujet, u"one") || CardinalEnChiffresOuEnLettres(sujet))) return false;
  const NoeudEN* apres = Suivant(sujet);
  const NoeudEN* nombre = nullptr;
  if (Est(apres, {u"in", u"out of"})) {
    nombre = Suivant(apres);
  } else if (Est(apres, u"out") && Est(Suivant(apres), Mot::Of)) {
    nombre = Suivant(apres, 2);
  }
  return CardinalEnChiffresOuEnLettres(nombre);
}

// Nouns of number whose members the writer may count: "a small set of rules are", "a multitude of stalls sell".
constexpr Vue kNomsDeNombre[] = {u"set",        u"group",    u"multitude", u"series", u"range",    u"collection",
                                 u"majority",   u"minority", u"share",     u"pair",   u"bunch",    u"array",
                                 u"assortment", u"cluster",  u"mix",       u"body",   u"selection"};

bool EstNombreDevantSonPluriel(const NoeudEN* sujet, const NoeudEN* verbe) {
  return !EstAuSingulier(verbe) && Est(sujet, kNomsDeNombre) && Est(Suivant(sujet), Mot::Of) &&
         Precede(ADroite(sujet, NomPlur, 4), verbe);
}

// "The largest number were in the north", "twice that number were sent home": "number" without its "of" stands for
// the things counted, and the writer counts them.
bool EstNombreSansCeQuIlCompte(const NoeudEN* sujet, const NoeudEN* verbe) {
  return !EstAuSingulier(verbe) && Est(sujet, Mot::Number) && Precede(sujet, verbe) && !Est(Suivant(sujet), Mot::Of);
}

// "What kind of tools are there", "the sort of people who were": a kind named by the plural of its members may take
// their verb.
bool EstGenreNommeParSesMembres(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPortee = 3;
  if (EstAuSingulier(verbe) || !KindSortType(sujet) || Est(sujet, Flexion::Pluriel) || !Est(Suivant(sujet), Mot::Of))
    return false;
  const NoeudEN* membres = ADroite(Suivant(sujet), NomPlur, kPortee);
  return Precede(membres, verbe) && !Entre(sujet, membres, UnDe(EstVerbeFini, Virgule));
}

// "International relations involves", "when human resources becomes": a field or a department named by a plural, which
// the document gives a verb of one in other sentences too; the writer counts it as one.
bool EstPlurielQueLeTexteTientPourUn(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* pluriel = PronomRelatifSelonGraphie(sujet) ? Precedent(sujet) : sujet;
  return EstAuSingulier(verbe) && NomPlur(pluriel) && !pluriel->TrouveDeterminant() &&
         UnDe(Adj, Nom)(Precedent(pluriel)) && pluriel->EstPlurielTenuPourUnParLeDocument();
}

// ---- Note forms of technical writing ----

// "I/O has occurred", "Node.js options that are allowed are": a word glued by a slash or a point to the next one is a
// piece of a name, whose number the piece does not show.
bool EstPieceDUnNomSoude(const NoeudEN* sujet) {
  const auto soude = [](const NoeudEN* signe) {
    return EstExactement(signe, {u"/", u"."}) && signe->EstCollayAuSuivant() && signe->EstCollayAuPrecedent() &&
           Suivant(signe) && !Suivant(signe)->EstPonctuation();
  };
  return (sujet->EstCollayAuSuivant() && soude(Suivant(sujet))) ||
         (sujet->EstCollayAuPrecedent() && soude(Precedent(sujet)));
}

// "May not compile", "Will not start on older systems": a modal that opens a note, capitalised, is read as a name.
bool EstModalPrisPourUnNom(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr Vue kModaux[] = {u"may",    u"might", u"must", u"can",   u"could",
                             u"should", u"would", u"will", u"shall", u"cannot"};
  return Precede(sujet, verbe) && Est(sujet, kModaux) && PeutEtreVerbeBase(verbe) &&
         !Entre(sujet, verbe, [](const NoeudEN* n) { return !Est(n, Mot::Not) && !Adv(n); });
}

// "The following are optional", "the above is": the words that stand for what follows or precedes count it either way.
bool EstRenvoiALaSuite(const NoeudEN* sujet) {
  return Est(sujet, {u"following", u"above"}) && Est(Precedent(sujet), u"the");
}

// "### Stream Events API", "## Timers Promises API": in a heading in title form, a capitalised word inside the line
// is part of a name, not a verb.
bool EstMotDUnTitre(const NoeudEN* verbe) {
  return Est(verbe, ClasseCasse::Initiale) && !PonctFinale(verbe->DonneDernierNoeudPhrase());
}

// "the number of tests run in the suite does not match", "the files put in the folder are": a verb whose participle has
// the same form, before its phrase and a finite verb of the same clause, is that participle, and the clause's verb
// comes later.
bool EstParticipeDUneRelativeReduite(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!Precede(sujet, verbe) || EstAuSingulier(verbe) || !PeutEtre(verbe, Categorie::Verb, Flexion::ParticipePasse) ||
      !PrepSelonCateg(Suivant(verbe)))
    return false;
  const auto limite = UnDe(ConjonctionSubordination, ConjonctionCoordination, PronomRelatifSelonGraphie,
                           PronomPersonnelSujet, Virgule, Tag::WRB, Tag::WP);
  return EstVerbeFini(ADroite(verbe, UnDe(EstVerbeFini, limite)));
}

// "since the version publish time is set", "the file upload limit was raised": a verb between a noun and a bare noun,
// before the finite verb of the same clause, qualifies the noun after it.
bool EstVerbeEnModificateur(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* apres = Suivant(verbe);
  if (!Precede(sujet, verbe) || Suivant(sujet) != verbe || !Nom(sujet) || !EstTeteDeGroupe(apres) || NomPlur(apres) ||
      MotContient(apres, u" ") || Auxiliaire(verbe) || VerbeBe(verbe) || VerbeHave(verbe))
    return false;
  const auto limite = UnDe(ConjonctionSubordination, ConjonctionCoordination, PronomRelatifSelonGraphie,
                           PronomPersonnelSujet, Virgule, Tag::WRB, Tag::WP);
  return EstVerbeFini(ADroite(apres, UnDe(EstVerbeFini, limite)));
}

// "Objects returned by [`open()`][] and its twin are", "`read()` and the stream are": "and" just before the subject's
// group joins it to a name of code or a noun that the parse left out, and a plural verb agrees with both.
bool EstConjointDUnMembreOublie(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
  const NoeudEN* et = Precedent(debut ? debut : sujet);
  const NoeudEN* avant = Precedent(et);
  // "and it play": a subject pronoun after "and" opens a clause of its own.
  return Precede(sujet, verbe) && !EstAuSingulier(verbe) && Est(et, u"and") && !sujet->DonneSujetCoordonne() &&
         !PronomPersonnel(sujet) &&
         (Nom(avant) || (avant && avant->EstExclu()) || EstExactement(avant, {u"]", u")", u"`"}));
}

// "Entries whose key would fall outside the range of the table are dropped": the verb after a relative clause agrees
// with the noun that the clause qualifies, and the noun inside the clause is not its subject.
bool EstApresUneRelativeDuSujet(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPortee = 15;
  if (!Precede(sujet, verbe)) return false;
  const NoeudEN* relatif = AGauche(sujet, UnDe(PronomRelatifSelonGraphie, Tag::WPS), kPortee);
  const NoeudEN* tete = Precedent(relatif);
  return tete && EstTeteDeGroupe(tete) && SAccorde(tete, verbe) && !SAccorde(sujet, verbe) &&
         Entre(relatif, sujet, UnDe(EstVerbeFini, Modal)) && !AGauche(tete, UnDe(EstVerbeFini, OuvreUneProposition)) &&
         !Entre(sujet, verbe, UnDe(EstVerbeFini, Virgule));
}

// "Dependent settings processing merges", "the files cleanup runs": a word in -ing that can be a noun, between a plural
// and a verb of one, heads the compound that the plural qualifies.
bool EstNomEnIngEnTete(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* ing = Suivant(sujet);
  return EstAuSingulier(verbe) && NomPlur(sujet) && Est(ing, Tag::VBG) && PeutEtre(ing, Categorie::Noun) &&
         Suivant(ing) == verbe;
}

// "[source map include directives][] are", "see [worker pool size limits](pool.md)": the text of a link names a page
// or a section, as a heading does, and a verb inside it is a word of the name.
bool EstDansLeTexteDUnLien(const NoeudEN* verbe) {
  const auto ouvrant = [](const NoeudEN* n) { return EstExactement(n, u"["); };
  const auto fermant = [](const NoeudEN* n) { return MotDe(n).starts_with(u"]"); };
  const NoeudEN* debut = AGauche(verbe, UnDe(ouvrant, fermant));
  const NoeudEN* fin = ADroite(verbe, UnDe(ouvrant, fermant));
  if (!ouvrant(debut) || !fermant(fin)) return false;
  const Vue mot = MotDe(fin);
  return mot.starts_with(u"](") || mot.starts_with(u"][") ||
         (fin->EstCollayAuSuivant() && EstExactement(Suivant(fin), {u"[", u"("}));
}

// "the idle and active times, as well as the matching value, are": what "as well as" adds stands beside the subject
// that comes before it, whose number the verb may take.
bool EstAjoutParAsWellAs(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPortee = 6;
  const NoeudEN* ajout = AGauche(sujet, u"as well as", kPortee);
  return Precede(sujet, verbe) && !EstAuSingulier(verbe) && Nom(sujet) && ajout &&
         !Entre(ajout, sujet, UnDe(EstVerbeFini, PronomRelatifSelonGraphie));
}

// "Runs a function in a context and returns its value", "Creates the socket and binds it": a description that opens
// on a verb in -s, which the tagger read as a plural noun, has its subject in the heading it describes.
bool EstVerbeDUneDescription(const NoeudEN* sujet, const NoeudEN* verbe) {
  return EstAuSingulier(verbe) && DebutPhraseOuSegment(sujet) && Est(sujet, Tag::NNS) &&
         PeutEtre(sujet, Categorie::Verb, Flexion::TroisiemeSing) &&
         UnDe(Det, DeterminantPossessif, PronomPersonnelObjet)(Suivant(sujet));
}

// "(or mouse hover)", "(on page load)": in brackets, a bare singular and the word after it make a note, not a clause.
bool EstNoteEntreParentheses(const NoeudEN* sujet, const NoeudEN* verbe) {
  const auto ouvrante = [](const NoeudEN* n) { return EstExactement(n, u"("); };
  const auto fermante = [](const NoeudEN* n) { return EstExactement(n, u")"); };
  const NoeudEN* debut = AGauche(sujet, UnDe(ouvrante, fermante));
  const NoeudEN* fin = ADroite(verbe, UnDe(ouvrante, fermante));
  return Precede(sujet, verbe) && ouvrante(debut) && fermante(fin) && !sujet->TrouveDeterminant() && NomSing(sujet) &&
         !EstAuSingulier(verbe);
}

}  // namespace

bool SujetEstDouteux(const NoeudEN* verbe) {
  const NoeudEN* sujet = verbe->TrouveSujet();
  if (!sujet || (Est(sujet, u"none") && Precede(verbe, sujet))) return true;  // "there were none"
  // "there are no returns in the long run": a phrase of place or time is no subject.
  // "For example, firms such as these are": a phrase that can be an adverb or is set off by a comma; "the distances
  // measured using parallax are": a participle of a reduced clause; "model solar systems like these have": a noun that
  // qualifies the next.
  const NoeudEN* nomSuivant = ADroite(sujet, Nom, 3);
  const bool qualifieLeSuivant =
      Nom(sujet) && Precede(nomSuivant, verbe) && sujet->DonneHypothese()->SontDansMemeChunk(sujet, nomSuivant);
  if ((MotContient(sujet, u" ") && (PeutEtre(sujet, Categorie::Adv) || Virgule(Suivant(sujet)))) ||
      (Est(sujet, Tag::VBG) && UnDe(Tag::VBN, Nom)(Precedent(sujet))) || qualifieLeSuivant)
    return true;
  // "Johnson & Johnson was", "fifteen thousand Cherokee were": a firm's name; a people counted.
  const bool nom = Est(Precedent(sujet), u"&") || Est(Suivant(sujet), u"&") ||
                   (Est(sujet, ClasseCasse::Initiale) && Est(Precedent(sujet), Tag::CD));
  // "more than half do", "two thirds is made of": a share counts what it is of.
  const bool part = (Est(sujet, {u"half", u"most", u"majority"}) && !EstAuSingulier(verbe)) ||
                    (Est(sujet, {u"thirds", u"quarters", u"fifths", u"halves"}) && EstAuSingulier(verbe));
  // "managers who were present were": the relative pronoun has its verb already.
  const bool relativeComplete =
      PronomRelatifSelonGraphie(sujet) && Precede(sujet, verbe) && Entre(sujet, verbe, EstVerbeFini);
  // "the Umayyads in turn were": a phrase that is no noun.
  const bool locution = MotContient(sujet, u" ") && !PeutEtre(sujet, Categorie::Noun) && !NomPropre(sujet);
  if (nom || part || relativeComplete || locution) return true;
  if (UnDe(Categorie::Adv, Categorie::Prep)(sujet) || EstSujetApresThereDouteux(sujet, verbe) ||
      EstBaseApresDoOuModal(verbe))
    return true;
  // "Sterling Fibers has": the name of one thing. A capital inside the sentence hides the number of a noun.
  // "Insiders adds", at the start of a sentence: a plural that the document writes as a name elsewhere is that name.
  const bool nomAuPluriel =
      Est(sujet, Tag::NNPS) ||
      (sujet->EstNomPluriel() && (Est(sujet, {ClasseCasse::Initiale, ClasseCasse::Majuscules}) ||
                                  (Est(sujet, ClasseCasse::InitialePhrase) && sujet->EstNomDuDocument())));
  // "Recent finds also suggest": the tagger reads a plural noun where the dictionary gives the word as a verb or a
  // singular, and the verb as written agrees with the tagger.
  const bool plurielSelonLeTagger =
      Est(sujet, Tag::NNS) && !Est(sujet, Flexion::Pluriel) && !EstAuSingulier(verbe) && Precede(sujet, verbe);
  const bool apresBeen =
      Est(Precedent(verbe), {u"be", u"been", u"being"}) && Est(verbe, Tag::VB);  // a participle is meant
  const bool partitif =
      Est(sujet, kPartitifs) && Est(Suivant(sujet), u"of") && ADroite(sujet, NomPlur, 6);  // "the rest of the cars are"
  const bool devantMarque = UnDe(ClitiquePoss, u"'s")(Suivant(verbe));  // "he walk's": the mark is the fault
  const bool selonLeDeterminant =                                       // "those present were"
      Est(Precedent(sujet), {u"these", u"those"}) && Suivant(sujet) == verbe && !EstAuSingulier(verbe);
  // "Server log rotate errors", "git worktree prune", "after each commit:": the tagger read a base form, not a
  // verb in the present, in a heading or an item without a closing stop, or in a noun group of the chunker's; the word
  // names a thing there.
  const bool baseSelonLeTagger =
      Est(verbe, Tag::VB) && !VerbeBe(verbe) && Precede(sujet, verbe) &&
      (!PonctFinale(verbe->DonneDernierNoeudPhrase()) || Est(verbe, {Chunk::B_NP, Chunk::I_NP}));
  // "all arms in a try/catch block need": the parser made the verb the object of a preposition.
  const bool verbeSansPlaceDeVerbe = Est(verbe, {Relation::pobj, Relation::dobj, Relation::nn, Relation::amod});
  // "Some scholars report that twice that number were sold": where the parser found the subject, the tagger read a
  // finite verb (EstVerbeFini below), and the two do not agree on what the subject is.
  const bool sousEntendu = ClitiquePoss(Precedent(verbe));  // "the teacher's were": the subject is what is possessed
  return nomAuPluriel || plurielSelonLeTagger || baseSelonLeTagger || verbeSansPlaceDeVerbe || partitif ||
         sousEntendu || selonLeDeterminant || apresBeen || devantMarque || EstEnPositionDObjet(sujet, verbe) ||
         EstCoordinationIncertaine(sujet, verbe) || PeutEtreNomCompose(verbe) || AUnAutreVerbe(sujet, verbe) ||
         EstHorsDePortee(sujet, verbe) || UnMotAnterieurSAccorde(sujet, verbe) ||
         UnAutreAntecedentSAccorde(sujet, verbe) || RepeteLaFormeDUnAutreVerbe(sujet, verbe) ||
         EstUneBaseRegie(sujet, verbe) || EstInversionApresComplement(sujet, verbe) || DesigneUnGroupe(sujet, verbe) ||
         EstSecondConjointLaissaySeul(sujet, verbe) || EstNumeroRomainApresUnTitre(sujet) ||
         EstQuestionSurUnAttribut(sujet, verbe) || EstConjointApresIncise(sujet, verbe) ||
         EstEachApresSonPluriel(sujet, verbe) || EstSujetGerondif(sujet, verbe) || EstPronomInterrogatifSujet(sujet) ||
         EstWereSubjonctif(sujet, verbe) || EstInversionApresNeither(sujet, verbe) ||
         EstDernierDUneListe(sujet, verbe) || EstSecondVerbeDUnePaire(sujet, verbe) ||
         EstNomOuAdjectifApresDeterminant(sujet, verbe) || EstExempleDUnNomAnterieur(sujet, verbe) ||
         EstChoisiParUnSuperlatif(sujet, verbe) || EstSecondMembreDeBothAnd(sujet, verbe) ||
         SAccordeAvecLeMembreLePlusProche(sujet, verbe) || EstDansUneIncise(sujet, verbe) ||
         EstInversionApresThan(sujet, verbe) || EstFinDUnLieu(sujet, verbe) || EstFormeElidee(verbe) ||
         EstAttributAvantLeVerbe(sujet, verbe) || EstDansUnePropositionSujet(sujet, verbe) ||
         EstPlurielDAbreviation(sujet) || EstTeteDUnGroupeAvecA(sujet, verbe) ||
         EstSuiviDUnQuantifiantDePluriel(sujet, verbe) || EstVerbeDUnSujetPluriel(sujet, verbe) ||
         EstObjetApresUnSujetAccorde(sujet, verbe) || EstTitresDevantUnNom(sujet, verbe) ||
         EstUnAutreSingulier(sujet, verbe) || EstQuestionAvantLeSujet(sujet, verbe) ||
         EstPlurielApresUnDeterminantDUn(sujet, verbe) || EstComplementPrisPourLeSujet(sujet, verbe) ||
         EstMotCite(sujet, verbe) || EstMentionDefinieParLAttribut(sujet, verbe) ||
         EstQuantiteTenuePourUne(sujet, verbe) || EstVerbePossibleDuNomPrecedent(sujet, verbe) ||
         EstNomApresSonDeterminant(sujet, verbe) || EstCoordinationParOr(sujet, verbe) || EstSigleOuSymbole(sujet) ||
         EstObjetDUnePrepositionPriseCommeConjonction(sujet, verbe) || EstGroupeApresUnMotEnWh(sujet, verbe) ||
         EstComplementDUneRelative(sujet, verbe) || EstDansUnGroupePrepositionnel(sujet, verbe) ||
         EstUnPossesseur(sujet, verbe) || EstConjointDUnNom(sujet, verbe) || EstVerbeDevantNot(sujet, verbe) ||
         EstSepareParUnTiret(sujet, verbe) || EstAttributDUnAutreVerbe(sujet, verbe) ||
         EstDernierMembreNonRelie(sujet, verbe) || EstAdjectifPrisPourUnNom(sujet) || EstUneProportion(sujet, verbe) ||
         EstNombreDevantSonPluriel(sujet, verbe) || EstNombreSansCeQuIlCompte(sujet, verbe) ||
         EstGenreNommeParSesMembres(sujet, verbe) || EstPlurielQueLeTexteTientPourUn(sujet, verbe) ||
         EstTitreCoordonne(sujet, verbe) || EstObjetApresUneIncise(sujet, verbe) ||
         EstSujetDUneRelativeAchevee(sujet, verbe) || EstAttributApresUneInversion(sujet, verbe) ||
         EstDernierDUneListeRegieParUnePreposition(sujet, verbe) || EstComplementDeTemps(sujet, verbe) ||
         EstVerbeFini(sujet) || EstAdjectifApresSonNom(sujet, verbe) || EstOrdinalSujetAvantLeVerbe(sujet, verbe) ||
         EstVerbeDevantThatPrisPourUnNom(sujet, verbe) || EstNomComposeEnIng(sujet, verbe) ||
         EstSujetDUneRelativeSansPronom(sujet, verbe) || EstObjetDUnVerbePrisPourUnNom(sujet, verbe) ||
         EstPieceDUnNomSoude(sujet) || EstModalPrisPourUnNom(sujet, verbe) || EstRenvoiALaSuite(sujet) ||
         EstMotDUnTitre(verbe) || EstParticipeDUneRelativeReduite(sujet, verbe) ||
         EstVerbeEnModificateur(sujet, verbe) || EstConjointDUnMembreOublie(sujet, verbe) ||
         EstApresUneRelativeDuSujet(sujet, verbe) || EstNomEnIngEnTete(sujet, verbe) || EstDansLeTexteDUnLien(verbe) ||
         EstAjoutParAsWellAs(sujet, verbe) || EstVerbeDUneDescription(sujet, verbe) ||
         EstNoteEntreParentheses(sujet, verbe);
}

}  // namespace parlix
