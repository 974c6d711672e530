/*
 * Decides from the neighbouring words, the parser's relations and the word frequencies whether a
 * word stands where its lookalike belongs ("where" for "wear", "is" for "his", "elder" for
 * "older"), and builds the messages shown for such pairs. The conditions are small tests on one
 * node that build on each other; NonSuiviDUnVerbeConjuguay carries the logic for several of them.
 * They keep no state between calls: the data shared here are constant word lists.
 * EnregistreMotsParonymes hands conditions and messages to the registry it receives, which is how
 * the static ones become reachable from outside.
 */
#include "rules/library/confusions/confusables.h"

#include "rules/engine/registry.h"
#include "rules/library/confusions/homophones.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/subject_agreement.h"
#include "rules/library/shared/verb_forms.h"
#include "rules/library/shared/word_category.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"

namespace parlix {

// Joins the two kinds of clause opener in one predicate, so that a single call to Entre in
// NonSuiviDUnVerbeConjuguay can look for either of them.
bool ConjonctionSubordinationOuPronomSujet(const NoeudEN* n) { return ConjonctionSubordination(n) || PronomSujet(n); }

// Answers true when no conjugated verb to the right can have the node as its subject. The checks
// go from the plain case (no verb at all) to the exceptions, and what is left counts as followed
// by a verb.
bool NonSuiviDUnVerbeConjuguay(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* verbe = ADroite(n, VerbeConjuguay);
  if (!verbe) return true;
  // "Their going home, they sang": a past tense right after is the clause's own verb, misread.
  const NoeudEN* suivant = Suivant(n);
  // The verb must be the very next node, or be separated from it by one adverb only, and it must
  // be in the past tense; a present tense in the same place still counts as a following verb.
  if (suivant == verbe && VerbePastTense(verbe)) return true;
  if (Adv(suivant) && Suivant(suivant) == verbe && VerbePastTense(verbe)) return true;
  // A verb beyond a clause opener belongs to that clause, unless another one follows it.
  if (Entre(n, verbe, ConjonctionSubordinationOuPronomSujet)) return !ADroite(verbe, VerbeConjuguay);
  // Reached when nothing opens a clause before the verb, so the verb goes with the node. In "Their
  // going home, they sang", taken from "going", the verb is "sang" and "they" lies between, so the
  // line above answers true since no verb follows "sang".
  return false;
}

bool GerondifNonSuiviDUnVerbeConjuguay(const NoeudEN* n) { return Gerondif(n) && NonSuiviDUnVerbeConjuguay(n); }

// Subject, object, possessive and reflexive forms all count, so "my" in "my brother" is enough for
// the callers that look for a first person anywhere around a node.
bool Pronom1Personne(const NoeudEN* n) {
  return Est(n, Mot::I) || Est(n, u"we") || Est(n, Mot::Me) || Est(n, Mot::Us) || Est(n, Mot::My) || Est(n, u"our") ||
         Est(n, u"myself") || Est(n, u"ourselves");
}

// The node is read as a plural noun but its form could also be a third person singular verb, as
// with "works" or "plays". The dereference is guarded by NomPlur, which has to stay first.
bool NomPlurAmbiguVerbe3eSing(const NoeudEN* n) { return NomPlur(n) && n->PeutEtreFlexion(Flexion::TroisiemeSing); }

bool DansContexteDeIt(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return false;
  // Lets a word like "works" count as the verb of "it" although it was read as a plural noun. The
  // exception is a verb not in the third person singular right behind it, since the plural noun
  // then has a verb of its own, as "plays" has in "plays end".
  if (NomPlurAmbiguVerbe3eSing(suivant) && !VerbePas3eSing(Suivant(suivant))) return true;
  return Verbe3eSing(suivant) || Modal(suivant) || ModalAmbiguNom(suivant) || VerbePastTense(suivant);
}

bool Vetement(const NoeudEN* n) { return Est(n, Propriete::Vetement); }

// What one wears without its being clothing: "she wears glasses", "he wears a beard". "Shorts" is read as the plural
// of "a short", a film, so the clothing of its own entry is not seen.
constexpr Vue kPortes[] = {u"hair",  u"beard", u"moustache", u"glasses", u"lenses", u"braces",
                           u"mules", u"pants", u"slacks",    u"thongs",  u"shorts"};

// Wider than Vetement: it adds the listed words, so "beard" belongs to the field of "wear" without
// being clothing.
bool DansChampLexDeWear(const NoeudEN* n) { return Vetement(n) || Est(n, kPortes); }

bool DansContexteDeWear(const NoeudEN* n) {
  if (!n) return false;
  // A subject that is not a person ("the bag where...") leaves the test to the words just before; a pronoun of a
  // person right before is the tagger's subject that the parser missed ("I where a hat").
  const NoeudEN* sujet = n->TrouveSujet();
  const NoeudEN* avant = Precedent(n);
  // Any one of four signs of a human subject is enough: the parser's subject, a preceding "to"
  // that makes an infinitive, a human word within two nodes to the left, or a personal subject
  // pronoun just before. "It" is left out of the last one because it is such a pronoun without
  // standing for a person.
  const bool humain = (sujet && Est(sujet, Propriete::Humain)) || To(avant) || AGauche(n, Propriete::Humain, 2) ||
                      (PronomPersonnelSujet(avant) && !Est(avant, u"it"));
  return humain && ADroite(n, Vetement, 6);
}

// Works by elimination: a plural-like subject, a near coordination, a plural noun ahead or a near
// "were" each rule the context out. Only then are the verbs counted.
bool DansContexteDeWhere(const NoeudEN* n) {
  if (!n) return false;
  if (const NoeudEN* sujet = n->TrouveSujet()) {
    if (SujetEstNomPlur(sujet) || Est(sujet, u"they") || Est(sujet, u"you") || Est(sujet, u"we") ||
        Est(sujet, u"some")) {
      return false;
    }
    // A singular noun with a coordinating conjunction below it is the head of a joined subject, as
    // in "Tom and Ann", and is treated like the plural subjects above.
    if (NomSing(sujet) && sujet->ChercheFilleAvecRelation(Relation::cc)) return false;
  }
  if (ADroite(n, ConjonctionCoordination, 2) || ADroite(n, NomPlur, 6)) return false;
  if (n->ChercheMot(4, u"were", SensRecherche::DeuxCotes) || n->ChercheMot(4, u"weren't", SensRecherche::DeuxCotes)) {
    return false;
  }
  const NoeudEN* verbe = n->ChercheVerbeConjuguayADroite();
  // A place clause adds a verb to that of the main clause, so one conjugated verb to the right is
  // not enough: there must be a second one, either after it or to the left of the node.
  return verbe && (ADroite(verbe, VerbeConjuguay) || AGauche(n, VerbeConjuguay));
}

bool DansContextePossibleDeWere(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* avant = Precedent(n);
  const bool sujetPluriel = Autour(n, PronomPersonnelSujet, 3) || NomPlur(avant) || NomPropre(avant) ||
                            Est(avant, Mot::TherePron) || Est(avant, Mot::Who);
  if (!sujetPluriel) return false;
  // A first person word in the sentence speaks against this context, except when the next node is
  // "'re", as in "we're", where the contraction itself shows a plural form of "be".
  const NoeudEN* premiere = Autour(n, Pronom1Personne);
  return !premiere || Est(Suivant(premiere), u"'re");
}

// The words whose field tells an elder (of a family) from an older person.
constexpr Mot kChampElder[] = {Mot::Family, Mot::Brother, Mot::Sister, Mot::Child, Mot::Daughter, Mot::Son};

bool DansChampLexDeElder(const NoeudEN* n) { return Est(n, kChampElder); }
bool ChampLexElderParmiVoisins(const NoeudEN* n) { return Autour(n, DansChampLexDeElder) != nullptr; }

bool ElderARemplacerParOlder(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  // "My elder brother" is left alone because "brother" is in the family field. "Elder people" is
  // replaced even with a family word near by, since the test on "people" comes as an alternative
  // to the field test.
  return Nom(suivant) && (!ChampLexElderParmiVoisins(n) || Est(suivant, u"people"));
}

// The null test comes first in this group because DansCollocationDe is a member call, which must
// not be made through a null pointer.
bool DansCollocationDeAdapt(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Adapt); }
bool DansCollocationDeAdopt(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Adopt); }
bool DansCollocationDeAllusion(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Allusion); }
bool DansCollocationDeIllusion(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Illusion); }
bool DansCollocationDeEminent(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Eminent); }
bool DansCollocationDeImminent(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Imminent); }

// ---- Verbs around the node ----

static bool SuiviDUnVerbeConjuguay(const NoeudEN* n) { return n && n->ChercheVerbeConjuguayADroite(); }
// Both verbs must lie to the right, the second being searched from the first.
// WereAvecDeuxVerbesConjuguaysDansLaPhrase below is looser: its second verb may also stand to the
// left of the node.
static bool SuiviDe2VerbesConjuguays(const NoeudEN* n) {
  const NoeudEN* verbe = n ? n->ChercheVerbeConjuguayADroite() : nullptr;
  return verbe && ADroite(verbe, VerbeConjuguay);
}
static bool PrecedeEtSuiviDUnVerbeConjuguay(const NoeudEN* n) {
  return n && n->ChercheVerbeConjuguayADroite() && n->ChercheVerbeConjuguayAGauche();
}
static bool PrecedeOuSuiviDUnVerbeConjuguay(const NoeudEN* n) {
  return n && (n->ChercheVerbeConjuguayADroite() || n->ChercheVerbeConjuguayAGauche());
}
static bool WereAvecDeuxVerbesConjuguaysDansLaPhrase(const NoeudEN* n) {
  const NoeudEN* verbe = n ? n->ChercheVerbeConjuguayADroite() : nullptr;
  return verbe && (ADroite(verbe, VerbeConjuguay) || n->ChercheVerbeConjuguayAGauche());
}
static bool NonSuiviDUnVerbeConjuguayNiDeTo(const NoeudEN* n) {
  return n && !Est(Suivant(n), u"to") && NonSuiviDUnVerbeConjuguay(n);
}
static bool AdvAmbiguAdjNonSuiviDUnVerbeConjuguay(const NoeudEN* n) {
  return AdvAmbiguAdj(n) && NonSuiviDUnVerbeConjuguay(n);
}
// Asks for two things at once: the noun is the reading chosen, and the adjective is still a
// possible one. A word read as an adjective does not pass.
static bool NomAmbiguAdj(const NoeudEN* n) { return Nom(n) && Ambigu(n, Categorie::Noun, Categorie::Adj); }
static bool NomAmbiguAdjNonSuiviDUnVerbeConjuguay(const NoeudEN* n) {
  return NomAmbiguAdj(n) && NonSuiviDUnVerbeConjuguay(n);
}
static bool SansNomEtNonSuiviDUnVerbeConjuguay(const NoeudEN* n) { return SansNom(n) && NonSuiviDUnVerbeConjuguay(n); }
static bool PrecedeDUnMotPlurielEtNonSuiviDUnVerbeConjuguay(const NoeudEN* n) {
  return n && (AGauche(n, NomPlur) || n->ChercheMot(kSansLimite, u"they", SensRecherche::Gauche)) &&
         NonSuiviDUnVerbeConjuguay(n);
}

// A past tense elsewhere in the sentence, with no quotation between: the tense of the story.
static const NoeudEN* VerbeAuPassayDansLaPhrase(const NoeudEN* n) {
  const NoeudEN* verbe = Autour(n, VerbePastTense);
  // The verb may stand on either side of the node, so Entre is asked in both orders. A double
  // quotation mark between them gives null: speech has its own tense and says nothing about that
  // of the story.
  return verbe && !Entre(verbe, n, GuillemetDouble) && !Entre(n, verbe, GuillemetDouble) ? verbe : nullptr;
}
static bool DansPhraseAvecVerbeAuPassay(const NoeudEN* n) { return n && VerbeAuPassayDansLaPhrase(n); }
static bool DansPhraseAvecVerbeAuPassayAvecSujet3ePluriel(const NoeudEN* n) {
  const NoeudEN* verbe = n ? VerbeAuPassayDansLaPhrase(n) : nullptr;
  // Each step may yield null, and each is tested before the next one uses it. A story verb whose
  // subject the parser did not find therefore gives false.
  const NoeudEN* sujet = verbe ? verbe->TrouveSujet() : nullptr;
  return sujet && (SujetEstNomPlur(sujet) || Est(sujet, u"they"));
}
static bool DansUnePhraseSansAutreVerbeAuPassay(const NoeudEN* n) { return n && !Autour(n, VerbePastTense); }
static bool DansPhraseSansVerbe(const NoeudEN* n) { return n && !Autour(n, VerbeConjuguay); }
static bool DansPhraseAvecWere(const NoeudEN* n) {
  return n && (n->ChercheMot(kSansLimite, u"were", SensRecherche::DeuxCotes) ||
               n->ChercheMot(kSansLimite, u"weren't", SensRecherche::DeuxCotes));
}
static bool NonSuiviDeVerbeBe(const NoeudEN* n) { return n && !ADroite(n, VerbeBe, 4); }
// Refuses only the -ing forms that could also be nouns, such as "building"; other verb forms pass,
// even when they share their spelling with a noun.
static bool VerbePasGerondifAmbiguNom(const NoeudEN* n) {
  return Verbe(n) && !(Est(n, Tag::VBG) && n->EstAmbiguEntreCategs(Categorie::Noun, Categorie::Verb));
}

// ---- Subjects ----

static bool AyantDeuxSujets(const NoeudEN* n) {
  // The second search starts from the subject found by the first, so it asks whether that subject
  // has a sister that is a subject too.
  const NoeudEN* soeur = n ? n->ChercheSoeurAvecRelation(Relation::nsubj) : nullptr;
  return soeur && soeur->ChercheSoeurAvecRelation(Relation::nsubj);
}
static bool SansSujetDansPhraseCourte(const NoeudEN* n) {
  const Hypothese* lecture = n ? n->DonneHypothese() : nullptr;
  if (!lecture || lecture->DonneNbNoeuds() >= 10) return false;
  return n->ChercheSoeurAvecRelation(Relation::nsubj) || n->ChercheSoeurAvecRelation(Relation::nsubjpass) ||
         n->ChercheFilleAvecRelation(Relation::nsubj);
}
static bool DansPhraseAvecPronom1Personne(const NoeudEN* n) { return n && Autour(n, Pronom1Personne); }
static bool SansAutreWeDansLaPhrase(const NoeudEN* n) {
  return n && !n->ChercheMot(kSansLimite, u"we", SensRecherche::DeuxCotes);
}
static bool PrecedeDePronomPersonnelSujetPluriel(const NoeudEN* n) { return PronomPersonnelSujetPlur(Precedent(n)); }
static bool ModifieurDUnHumain(const NoeudEN* n) { return Est(n, Relation::amod) && Est(Mere(n), Propriete::Humain); }

// "The reform of the tax helped": a noun that is not inside the subject of the verb that follows.
static bool NomPasPartieDuSujet(const NoeudEN* n) {
  if (!Nom(n) || Est(n, Relation::nsubj) || Est(n, Relation::nsubjpass)) return false;
  // A following node inside the same noun phrase means that this noun is not its last word, as
  // "tax" in "tax reform", so the question is left to the noun that closes the group.
  if (Est(Suivant(n), Chunk::I_NP)) return false;
  // A verb of its own within five nodes: no comma before it, and no subject pronoun of another clause right before it
  // ("the tax we pay").
  const auto verbeDuNom = [n](const NoeudEN* v) {
    if (!VerbeConjuguay(v) || Entre(n, v, Virgule)) return false;
    const NoeudEN* avant = Precedent(v);
    return !PronomSujet(avant) || Verbe(Precedent(avant));
  };
  // In "The reform of the tax helped", taken from "tax", the verb "helped" comes next with no
  // comma and no pronoun before it, so the answer is false. In "the tax we pay", "we" stands
  // before the verb and follows a noun, so "pay" is not held to be the verb of "tax".
  if (ADroite(n, verbeDuNom, 5)) return false;
  // The parser gives the subject relation to the first noun of a series only. In "taxes and fees
  // rose" the word "fees" is conj, so its mother "taxes" has to be checked instead.
  if (Est(n, Relation::conj)) return !(Est(Mere(n), Relation::nsubj) || Est(Mere(n), Relation::nsubjpass));
  return true;
}

// ---- Words and classes ----

static bool DetNonAmbigu(const NoeudEN* n) {
  // The listed words are refused even when they are read as determiners, because they also work as
  // pronouns or adverbs ("all of them", "more slowly").
  return Det(n) && DetPasAmbiguAdj(n) && !Est(n, {u"more", u"less", u"fewer", u"all"});
}
static bool GerondifNonAmbiguNom(const NoeudEN* n) {
  return Gerondif(n) && !n->EstAmbiguEntreCategs(Categorie::Noun, Categorie::Verb);
}
static bool NomCommunSingSaufHome(const NoeudEN* n) { return Est(n, Tag::NN) && !Est(n, u"home"); }
static bool PrepNomAdjAdv(const NoeudEN* n) { return PrepSelonCateg(n) || Nom(n) || Adj(n) || Adv(n); }
static bool RegionOuVille(const NoeudEN* n) { return Region(n) || Cite(n); }
// "Of" may come up to four nodes later, so words between are allowed, as in "the side door of".
// NonSuiviDeOf repeats the null test so that it too is false on null.
static bool SuiviDeOf(const NoeudEN* n) { return n && n->ChercheNoeudMotPredefini(4, Mot::Of, SensRecherche::Droite); }
static bool NonSuiviDeOf(const NoeudEN* n) { return n && !SuiviDeOf(n); }
static bool SuiviDeAdjOuAdv(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return false;
  // The chosen reading and the possible ones count alike: a word read as a noun passes if it could
  // be an adjective or an adverb.
  return Adj(suivant) || Adv(suivant) || AmbiguAvec(suivant, Categorie::Adj) || AmbiguAvec(suivant, Categorie::Adv);
}
static bool DansPhraseEtSuiviDeAdjOuAdv(const NoeudEN* n) { return DansPhrase(n) && SuiviDeAdjOuAdv(n); }
static bool DansPhraseEtPasSuiviDeAdjOuAdv(const NoeudEN* n) { return DansPhrase(n) && !SuiviDeAdjOuAdv(n); }
static bool DansPhraseEtPasPrecedayDeCardinal(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  return DansPhrase(n) && !(avant && avant->EstCardinal());
}
static bool SuiviDUneConjonctionSubordination(const NoeudEN* n) { return ConjonctionSubordination(Suivant(n)); }

// A noun read as an adjective more often than as a noun: "a Roman", "the chemical".
static bool NomAmbiguAdjPlusFrequentCommeAdj(const NoeudEN* n) {
  if (!NomAmbiguAdj(n)) return false;
  const double nom = n->DonneFrequenceMaxCateg(Categorie::Noun);
  const double adj = n->DonneFrequenceMaxCateg(Categorie::Adj);
  const double choisie = n->DonneFrequenceInfoChoisie();
  // With 100 as a noun and 135 as an adjective the first test passes, since 135 exceeds 130. With
  // 125 it fails, but a chosen reading at 80 lets the second pass, since 125 exceeds 112. The
  // tests against zero matter: without them any adjective frequency above zero would win over a
  // missing figure.
  return (nom != 0 && adj > 1.3 * nom) || (choisie != 0 && adj > 1.4 * choisie);
}

// "draw" as a verb, not inside a hyphenated word that the dictionary lacks.
static bool VerbeDraw(const NoeudEN* n) { return Est(n, Mot::Draw) && !DansMotAvecTDUPasDansDico(n); }
static bool VerbeDrawOuGet(const NoeudEN* n) {
  return VerbeDraw(n) || (Est(n, Mot::Get) && !DansMotAvecTDUPasDansDico(n));
}
static bool VerbeFollow(const NoeudEN* n) { return Est(n, Mot::Follow); }

// ---- "is" for "his" ----

// "He gave is word": "is" after a preposition, a subordinator or before a noun and be.
static bool IsARemplacerParHisAutresCas(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  // A word that opens the sentence has nothing before it and is refused here, before the test on
  // the following noun can be reached.
  if (!avant) return false;
  // "But" counts only when it is actually read as a preposition; for other words the mere
  // possibility is enough.
  const bool prep = PrepSelonCateg(avant) || (PeutEtre(avant, Categorie::Prep) && !Est(avant, u"but"));
  // A preposition that fails these two extra tests does not settle the matter: the subordinator
  // and the noun followed by "be" are still tried below.
  if (prep && !PrecedeDeDeuxVerbes(avant) && !AGauche(avant, ThatPronomRelatif)) return true;
  if (ConjonctionSubordination(avant) && !Est(avant, u"as")) return true;
  const NoeudEN* suivant = Suivant(n);
  return Nom(suivant) && VerbeBe(Suivant(suivant));
}
static bool IsARemplacerParHisDerriereVerbe(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  // Only these three finite tags count, so an infinitive or a participle before "is" does not
  // pass. In "She took is coat", "took" is VBD and the answer is true.
  return Est(avant, Tag::VBD) || Est(avant, Tag::VBP) || Est(avant, Tag::VBZ);
}

// ---- Fields and collocations ----

static bool DansChampLexDeDesert(const NoeudEN* n) { return n && n->DansChampLexicalDe(Mot::Desert); }
static bool DansChampLexDeFine(const NoeudEN* n) { return n && n->DansChampLexicalDe(Mot::Fine); }
static bool DansPhraseSansMotDansChampLexDeDesert(const NoeudEN* n) {
  return DansPhrase(n) && !Autour(n, DansChampLexDeDesert);
}
// DansPhrase and the negated search must both hold, so a single word of the field anywhere around
// the node is enough to make it false.
static bool DansPhraseSansMotDansChampLexDeFine(const NoeudEN* n) {
  return DansPhrase(n) && !Autour(n, DansChampLexDeFine);
}
static bool DansCollocationDeAbstruse(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Abstruse); }
static bool DansCollocationDeAdvance(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::AdvanceAdj); }
static bool DansCollocationDeAdvanced(const NoeudEN* n) {
  return n && !Est(n, Categorie::Verb) && n->DansCollocationDe(Mot::Advance);
}
static bool DansCollocationDeFlout(const NoeudEN* n) { return n && n->DansCollocationDe(Mot::Flout); }
static bool PasDansCollocationDeObtuse(const NoeudEN* n) { return n && !n->EstDansCollocationBis(); }

// The text carried by the candidate wins, and the general sentence only fills in when it is empty,
// so the message is never blank. TexteContexteSuggere works the same way.
ChaineN TexteNePasConfondre(const CorrectionCandidate& c) {
  ChaineN texte = c.MessageNePasConfondre();
  return texte.empty() ? ChaineN(u"Do not confuse this word with the one that the context calls for.") : texte;
}

ChaineN TexteContexteSuggere(const CorrectionCandidate& c) {
  ChaineN texte = c.MessageContexteSuggere();
  return texte.empty() ? ChaineN(u"The context suggests that you should use another word here.") : texte;
}

Message MsgAlerteBesideBesides(const CorrectionCandidate&) {
  return {Formate(u"Be careful not to confuse the prepositions %s (“close to”) and %s (“except” or “in addition to”).",
                  FormateMotPredefini(Mot::Beside), FormateMotPredefini(Mot::Besides)),
          Niveau::Possible, CodeErreur::EN_BesideBesides, Guide::LienDicoDef, Regroupement::AlerteParonymes};
}

Message MsgAlerteFlauntFlout(const CorrectionCandidate&) {
  return {Formate(u"Do not confuse %s (“%s”) with %s (“%s”).", FormateMotPredefini(Mot::Flaunt, true),
                  u"to show conspicuously", FormateMotPredefini(Mot::Flout, true), u"to show no respect for"),
          Niveau::Possible, CodeErreur::EN_Flout, Guide::LienDicoDef, Regroupement::AlerteParonymes};
}

Message MsgAlerteAbstruseObtuse(const CorrectionCandidate&) {
  // The meanings are written into the format while the words come as arguments, so the order of
  // the two arguments must follow the text; swapping them would give each adjective the other's
  // meaning.
  return {Formate(u"Do not confuse the adjectives %s (“stupid”) and %s (“complicated”).",
                  FormateMotPredefini(Mot::Obtuse), FormateMotPredefini(Mot::Abstruse)),
          Niveau::Possible, CodeErreur::EN_NearHomophone, Guide::Lex_LexicalErrors, Regroupement::AlerteParonymes};
}

// The pair follows the word: the verbs, the nouns of the process ("emigration") or of the people ("emigrants").
Message MsgAlerteEmigrateImmigrate(const CorrectionCandidate& c) {
  struct Paire {
    Mot premier;
    Vue sens1;
    Mot second;
    Vue sens2;
    CodeErreur code;
  };
  static constexpr Paire kVerbes = {Mot::Immigrate, u"to come to a country in order to settle there", Mot::Emigrate,
                                    u"to leave one country of residence to go live in another",
                                    CodeErreur::EN_EmigrateImmigrate};
  static constexpr Paire kProcessus = {Mot::Immigration, u"the process of moving to another country to live there",
                                       Mot::Emigration, u"the act of leaving your country to live in another",
                                       CodeErreur::EN_EmigrationImmigration};
  static constexpr Paire kPersonnes = {Mot::Immigrant, u"someone who comes to a country in order to settle there",
                                       Mot::Emigrant, u"someone who leaves their country to go live in another",
                                       CodeErreur::EN_EmigrantImmigrant};
  // The verb reading is tested first, then the ending, and whatever remains is taken as a person:
  // "emigration" ends in "n" and gets kProcessus, "emigrants" ends in "ts" and falls through to
  // kPersonnes. The three tables are static, so the reference picks one without copying it.
  const Paire& paire = Verbe(c.premier)                                          ? kVerbes
                       : FinitPar(c.premier, u"n") || FinitPar(c.premier, u"ns") ? kProcessus
                                                                                 : kPersonnes;
  return {Formate(u"Do not confuse %s (“%s”) with %s (“%s”).", FormateMotPredefini(paire.premier, true), paire.sens1,
                  FormateMotPredefini(paire.second, true), paire.sens2),
          Niveau::Possible, paire.code, Guide::LienDicoDef, Regroupement::AlerteParonymes};
}

// Rated Certain, unlike the Alerte messages above, which are only Possible and warn about a pair
// without asserting a mistake.
Message MsgConfusionItsIt(const CorrectionCandidate&) {
  return {
      Formate(u"Avoid confusing %s and %s.", FormateMotPredefini(Mot::Its, true), FormateMotPredefini(Mot::It, true)),
      Niveau::Certain, CodeErreur::EN_ItsIt, Guide::LienDicoDef, Regroupement::Pronom};
}

Message MsgParonymes(const CorrectionCandidate& c) {
  return {TexteNePasConfondre(c), Niveau::Certain, CodeErreur::EN_NearHomophone, Guide::Lex_LexicalErrors,
          Regroupement::Paronymes};
}

void EnregistreMotsParonymes(RegistreFonctionsRegles& registre) {
  // A static function is invisible to other source files, so one that is missing from this list
  // cannot be reached through the registry. Helpers such as NomAmbiguAdj and
  // VerbeAuPassayDansLaPhrase are left out because they are called directly here; the second
  // returns a node, not a bool.
  ENREGISTRE(
      registre, NonSuiviDUnVerbeConjuguay, GerondifNonSuiviDUnVerbeConjuguay, ConjonctionSubordinationOuPronomSujet,
      Pronom1Personne, NomPlurAmbiguVerbe3eSing, DansContexteDeIt, DansContexteDeWear, DansContexteDeWhere,
      DansContextePossibleDeWere, DansChampLexDeElder, ChampLexElderParmiVoisins, ElderARemplacerParOlder,
      DansCollocationDeAdapt, DansCollocationDeAdopt, DansCollocationDeAllusion, DansCollocationDeIllusion,
      DansCollocationDeEminent, DansCollocationDeImminent, Vetement, DansChampLexDeWear, MsgAlerteBesideBesides,
      MsgAlerteFlauntFlout, MsgConfusionItsIt, MsgParonymes, SuiviDUnVerbeConjuguay, SuiviDe2VerbesConjuguays,
      PrecedeEtSuiviDUnVerbeConjuguay, PrecedeOuSuiviDUnVerbeConjuguay, WereAvecDeuxVerbesConjuguaysDansLaPhrase,
      NonSuiviDUnVerbeConjuguayNiDeTo, AdvAmbiguAdjNonSuiviDUnVerbeConjuguay, NomAmbiguAdjNonSuiviDUnVerbeConjuguay,
      SansNomEtNonSuiviDUnVerbeConjuguay, PrecedeDUnMotPlurielEtNonSuiviDUnVerbeConjuguay, DansPhraseAvecVerbeAuPassay,
      DansPhraseAvecVerbeAuPassayAvecSujet3ePluriel, DansUnePhraseSansAutreVerbeAuPassay, DansPhraseSansVerbe,
      DansPhraseAvecWere, NonSuiviDeVerbeBe, VerbePasGerondifAmbiguNom, AyantDeuxSujets, SansSujetDansPhraseCourte,
      DansPhraseAvecPronom1Personne, SansAutreWeDansLaPhrase, PrecedeDePronomPersonnelSujetPluriel, ModifieurDUnHumain,
      NomPasPartieDuSujet, DetNonAmbigu, GerondifNonAmbiguNom, NomCommunSingSaufHome, PrepNomAdjAdv, RegionOuVille,
      SuiviDeOf, NonSuiviDeOf, SuiviDeAdjOuAdv, DansPhraseEtSuiviDeAdjOuAdv, DansPhraseEtPasSuiviDeAdjOuAdv,
      DansPhraseEtPasPrecedayDeCardinal, SuiviDUneConjonctionSubordination, NomAmbiguAdjPlusFrequentCommeAdj, VerbeDraw,
      VerbeDrawOuGet, VerbeFollow, IsARemplacerParHisAutresCas, IsARemplacerParHisDerriereVerbe, DansChampLexDeDesert,
      DansChampLexDeFine, DansPhraseSansMotDansChampLexDeDesert, DansPhraseSansMotDansChampLexDeFine,
      DansCollocationDeAbstruse, DansCollocationDeAdvance, DansCollocationDeAdvanced, DansCollocationDeFlout,
      PasDansCollocationDeObtuse, MsgAlerteAbstruseObtuse, MsgAlerteEmigrateImmigrate);
}

}  // namespace parlix
