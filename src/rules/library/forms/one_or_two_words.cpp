/*
 * Decides whether words belong together or apart, builds the joined or split spelling, and words
 * the message that goes with it. The predicates test a node by its case, its neighbours and the
 * dictionary. The functions that take a modifiable candidate build a string from its nodes and
 * pass it to Remplace, in most cases after a dictionary lookup, and return false when they do not
 * apply. Several message functions quote `c.remplacement`, so they need the replacement to be set
 * before they run. EnregistreUnOuDeuxMots registers functions, fixed messages and conditions by
 * name.
 */
#include "rules/library/forms/one_or_two_words.h"

#include <algorithm>

#include "rules/engine/registry.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/user_text.h"
#include "rules/library/shared/verb_forms.h"
#include "rules/library/shared/word_formation.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"

namespace parlix {
namespace {

// The verbs that take "n't" glued to them; "ai", "ca", "sha" and "wo" are what is left of "ain't", "can't",
// "shan't" and "won't".
constexpr Vue kBasesDeNAposT[] = {u"ai",    u"are", u"ca",     u"could", u"dare", u"did",   u"does", u"do",
                                  u"had",   u"has", u"have",   u"is",    u"may",  u"might", u"must", u"need",
                                  u"ought", u"sha", u"should", u"was",   u"were", u"wo",    u"would"};

// A capital that is due to the start of a sentence counts like that of a name.
bool MajusculeOuDebut(const NoeudEN* n) { return Est(n, ClasseCasse::Initiale) || Est(n, ClasseCasse::InitialePhrase); }

// Defaults suit a certain correction among the joined words; an optional alert passes its own
// level and group.
Message Soudure(ChaineN texte, CodeErreur code, Guide guide, Niveau niveau = Niveau::Certain,
                Regroupement regroupement = Regroupement::Soudure) {
  return {std::move(texte), niveau, code, guide, regroupement};
}

// The N letters from `n` on spell an abbreviation of the dictionary: "U S A".
bool DebutAbreviation(const NoeudEN* n, int lettres) {
  if (!LettreMajuscule(n)) return false;
  const NoeudEN* avant = Precedent(n);
  // Capitals after another capital or a name are more likely initials, and so is a capital after a
  // name and a comma: "Smith, J K".
  if (LettreMajuscule(avant) || NomPropre(avant) || (Virgule(avant) && NomPropre(Precedent(avant)))) return false;
  // For three letters, "U S A" starts with "U", takes in "S" and "A", and ends in a lookup of
  // "USA".
  ChaineN abreviation(n->DonneMot());
  const NoeudEN* lettre = n;
  for (int i = 1; i < lettres; ++i) {
    lettre = Suivant(lettre);
    if (!LettreMajuscule(lettre)) return false;
    abreviation += lettre->DonneMot();
  }
  const NoeudEN* apres = Suivant(lettre);
  // The run must end here. A further capital, a letter with a point or an "s", or a name means
  // that the letters belong to something longer, as in "J K Rowling".
  if (LettreMajuscule(apres) || LettreMajusculeSuivieDePointOuDeS(apres) || NomPropre(apres)) return false;
  // The case must match too, so that the capitals are not accepted for an ordinary word in lower
  // case.
  return EstMotDansDicoCasseExacte(abreviation);
}

// K. of "O. K." and "U. K.".
bool EstKPoint(const NoeudEN* n) { return EstExactement(n, u"K."); }

// Either the dictionary's comparative reading or the tag given in the sentence is enough.
bool FormeComparativeOuMore(const NoeudEN* n) {
  return n && (n->PeutEtreFlexion(Flexion::Comparatif) || Est(n, u"more") || Est(n, Tag::JJR) || Est(n, Tag::RBR));
}

}  // namespace

// The node's own form is not tested; what counts is its place at the start and a comparative to
// its right.
bool EnDebutDePhraseAvecUnAutreComparatif(const NoeudEN* n) {
  return DebutPhraseOuSegment(n) && ADroite(n, FormeComparativeOuMore) != nullptr;
}

bool KPoint(const NoeudEN* n) { return EstKPoint(n); }

// The point of "K." may also close the sentence. This function takes the case where the text
// plainly runs on, KPointSuiviDUneMajusculeOuEnFinDePhrase the one where a sentence may end; for a
// given "K." exactly one of them holds.
bool KPointNonSuiviDUneMajusculeNiEnFinDePhrase(const NoeudEN* n) {
  return EstKPoint(n) && NonSuiviDUneMajusculeNiEnFinDePhrase(n);
}

bool KPointSuiviDUneMajusculeOuEnFinDePhrase(const NoeudEN* n) {
  return EstKPoint(n) && SuiviDUneMajusculeOuEnFinDePhrase(n);
}

// Selects words that InsereEspaceDevantMajNonInitiale can split: mixed case, a letter first, and
// no reading that fits the case as written.
bool MotInconnuCasseMelangeeADisjoindre(const NoeudEN* n) {
  return n && !n->ALectureCompatibleAvecCasse() && !n->DonneMot().empty() &&
         UniCaractere::EstLettre(PremierCar(n->DonneMot())) && Est(n, ClasseCasse::Mixte);
}

// `n` stands to the right of the hyphen. A preposition with another hyphen after it is the middle
// of a chain, like "to" in "up-to-date", and is refused.
bool MotPrecedayDeTraitUnionASouder(const NoeudEN* n) {
  if (!n || n->DonneLongueur() < 2 || Ponctuation(n)) return false;
  const NoeudEN* suivant = Suivant(n);
  return !(suivant && suivant->EstTraitDUnion() && Prep(n));
}

// `w` is the first half, `n1` the node between and `n2` the second half; that `n1` is a hyphen is
// not checked here.
bool MotSuiviDeTraitUnionASouder(const NoeudEN* w) {
  const NoeudEN* n1 = Suivant(w);
  const NoeudEN* n2 = Suivant(n1);
  if (!w || w->DonneLongueur() < 2 || !n2) return false;
  const NoeudEN* avant = Precedent(w);
  // A first half glued to a word ending in a hyphen is itself part of a longer compound.
  if (avant && w->EstCollayAuPrecedent() && TerminePar(avant->DonneMot(), u"-")) return false;
  const ChaineN soude = Joins({w->DonneMot(), n2->DonneMot()});
  // The exact case is tried first. A lookup that ignores case is allowed only where the capital
  // may come from the position: at the start of a sentence or segment, in a sentence all in
  // capitals, or after an opening quotation mark.
  if (!EstMotDansDicoCasseExacte(soude)) {
    const bool debut = DebutPhraseOuSegment(w) || w->DonneHypothese()->EstEnMajuscules() || GuilOuvrant(avant);
    if (!debut || !EstMotDansDico(soude)) return false;
  }
  if (PeutSuivreMotAvecTDUSyntaxique(n1) || (n1->EstGuillemet() && PeutSuivreMotAvecTDUSyntaxique(n2))) {
    return !EstMotDansDico(Joins({w->DonneMot(), u" ", n2->DonneMot()}));
  }
  return true;
}

// A pronoun or a preposition that the dictionary writes solid takes no hyphen in any house style; the compounds of
// content words that edited prose hyphens by choice ("break-even", "star-like", "back-up") are left to their writers.
// A conjunction is left too: its first half may be a word of its own before a hyphen that stands for a dash and opens
// an aside ("the farm where - as the old saying goes - nothing grew").
bool SoudayEnMotGrammatical(const NoeudEN* n) {
  // The categories are asked of the joined word in the dictionary, not of the two halves in the
  // sentence.
  constexpr Categorie kGrammaticales[] = {Categorie::PronIndef, Categorie::PronReflex, Categorie::PronPers,
                                          Categorie::Prep};
  constexpr Categorie kLexicales[] = {Categorie::Noun, Categorie::Adj, Categorie::Verb};
  const NoeudEN* second = Suivant(n, 2);
  if (!second) return false;
  const ChaineN soude = Joins({n->DonneMot(), second->DonneMot()});
  const auto dans = [&](Categorie categorie) { return EstMotDansDico(soude, categorie); };
  // One grammatical reading is needed and no lexical one: "with-out" passes as the preposition
  // "without", while "in-side" fails because "inside" is a noun and an adjective too.
  return std::ranges::any_of(kGrammaticales, dans) && std::ranges::none_of(kLexicales, dans);
}

bool MotTerminantEnO(const NoeudEN* n) {
  // Short words such as "two", "who" and "ago" end in "o" without being prefixes; "neo" is the one
  // let through at three letters.
  if (!n || (n->DonneLongueur() <= 3 && !Est(n, Mot::Neo))) return false;
  return TerminePar(n->DonneMot(), u"o", Malgray::Casse) && !NomPropreCorrigeay(n);
}

// The dictionary has the final say: "water" passes through "waterproof".
bool NomPouvantEtreComposeAvecProof(const NoeudEN* n) {
  return Nom(n) && EstMotDansDico(Joins({n->DonneMot(), u"proof"}));
}

// "other" is named apart because it is no noun, yet "otherwise" is a word.
bool NomPouvantEtreComposeAvecWise(const NoeudEN* n) {
  return (Nom(n) || Est(n, u"other")) && EstMotDansDico(Joins({n->DonneMot(), u"wise"}));
}

// Null gives false, so a missing node does not pass for a word that is no participle.
bool PasVerbeParticipe(const NoeudEN* n) { return n && !VerbeParticipe(n); }

bool VerbeHold(const NoeudEN* n) { return Est(n, Mot::Hold); }

bool VerbeList(const NoeudEN* n) { return Est(n, Mot::List); }

bool ABlancADroite(const NoeudEN* n) { return n && !n->EstCollayAuSuivant(); }

// Neither the space nor a hyphen between the two words is looked at; a pattern that cares must
// test that separately.
bool ASouderAvecLeMotSuivant(const NoeudEN* n) {
  return Suivant(n) && EstMotDansDico(Joins({n->DonneMot(), Suivant(n)->DonneMot()}));
}

// Where the adverb "awhile" may stand: not as the object of a preposition ("for a while"), not within three words
// of "since", "after" or "take" ("it took a while"), and not before "ago".
bool DansContexteDeAwhile(const NoeudEN* n) {
  return n && !Est(n, Relation::pobj) && !AGauche(n, UnDe(u"since", u"after", VerbeTake), 3) &&
         !Est(Suivant(n), u"ago");
}

// "A" and "I" pass too, even where they are ordinary words; DebutAbreviation relies on its
// neighbours and the dictionary to sort them out.
bool LettreMajuscule(const NoeudEN* n) {
  return n && n->DonneLongueur() == 1 && UniCaractere::EstMajuscule(PremierCar(n->DonneMot()));
}

// A run of capitals satisfies at most one of these three, since a capital on either side of the
// counted letters is refused. In "U S A" the test for two letters fails at "U" because of the "A"
// and at "S" because of the "U".
bool LettreMajusculeDebutAbreviationDeuxLettres(const NoeudEN* n) { return DebutAbreviation(n, 2); }
bool LettreMajusculeDebutAbreviationTroisLettres(const NoeudEN* n) { return DebutAbreviation(n, 3); }
bool LettreMajusculeDebutAbreviationQuatreLettres(const NoeudEN* n) { return DebutAbreviation(n, 4); }

bool LettreMajusculeSuivieDePointOuDeS(const NoeudEN* n) {
  // The length is tested first because both characters are read by index.
  if (!n || n->DonneLongueur() != 2) return false;
  const Vue mot = n->DonneMot();
  return UniCaractere::EstMajuscule(mot[0]) && (mot[1] == u'.' || mot[1] == u's');
}

// False when the word opens the sentence and a question mark follows anywhere to its right; a word
// further inside a question still passes.
bool PasEnDebutDeQuestion(const NoeudEN* n) {
  return n && !(Est(n, ClasseCasse::InitialePhrase) && n->ChercheMotExact(kSansLimite, u"?", SensRecherche::Droite));
}

// "day" counts only directly before the word, "from" up to two nodes back, so one word may stand
// between.
bool PasPrecedayDeDayNiDeFrom(const NoeudEN* n) {
  return n && !Est(Precedent(n), Mot::Day) && !n->ChercheNoeudMotPredefini(2, Mot::From, SensRecherche::Gauche);
}

bool PasPrecedayDeIn(const NoeudEN* n) { return n && !Est(Precedent(n), u"in"); }

bool PasSuiviDeOnly(const NoeudEN* n) { return n && !Est(Suivant(n), u"only"); }

// The sentence's text is compared from the start of the node, so the answer does not depend on how
// "to-infinitive" was cut into nodes.
bool PasToInfinitive(const NoeudEN* n) {
  return n && !ContientALaPos(n->DonneHypothese()->DonneTexte(), u"to-infinitive", n->DonneDebut(),
                              Malgray::CasseEtVariante);
}

// Expects the bare verb, "did"; NegationContracteeCoupee expects it with the "n", "didn".
bool PeutEtreSuffixayDeNAposT(const NoeudEN* n) { return n && Parmi(n->DonneMot(), kBasesDeNAposT, Malgray::Casse); }

// "wasn t", "didn 't", "can t": a verb base and the "n" of "n't", cut from the "t".
bool NegationContracteeCoupee(const NoeudEN* n) {
  if (!n) return false;
  const Vue mot = n->DonneMot();
  const int longueur = Longueur(mot);
  // "didn" loses its last letter and "did" is in the list. "can" and "won" pass as well, through
  // "ca" and "wo", and what follows the word is not examined, so a pattern must itself ask for the
  // "t".
  return longueur > 2 && (mot[longueur - 1] == u'n' || mot[longueur - 1] == u'N') &&
         Parmi(mot.substr(0, longueur - 1), kBasesDeNAposT, Malgray::Casse);
}

// The blank is inside a single node, "2 nd", which is why SupprimeBlancsInternes works on the
// first node alone.
bool SuffixeOrdinalAvecBlanc(const NoeudEN* n) { return OrdinalEnChiffres(n) && MotContient(n, u" "); }

bool ChiffresCollaysAuMot(const NoeudEN* n) {
  if (!n) return false;
  const Vue mot = n->DonneMot();
  int chiffres = 0;
  while (chiffres < Longueur(mot) && UniCaractere::EstChiffre(mot[chiffres])) ++chiffres;
  // Digits must come first and something must follow them: "10km" goes on with two digits counted,
  // "10" and "km" stop here.
  if (chiffres == 0 || chiffres == Longueur(mot)) return false;
  for (int i = chiffres; i < Longueur(mot); ++i) {
    // Letters alone may follow, so "10km2" and "3.5kg" are refused.
    if (!UniCaractere::EstLettre(mot[i])) return false;
  }
  return true;
}

bool NonSuiviDUneMajusculeNiEnFinDePhrase(const NoeudEN* n) { return Suivant(n) && !MajusculeOuDebut(Suivant(n)); }

// The end of the sentence counts as true here and as false in
// NonSuiviDUneMajusculeNiEnFinDePhrase.
bool SuiviDUneMajusculeOuEnFinDePhrase(const NoeudEN* n) { return n && (!Suivant(n) || MajusculeOuDebut(Suivant(n))); }

bool FusionneLesNoeuds(CorrectionCandidate& c) {
  const NoeudEN* second = c.DonneDeuxiemeNoeud();
  if (!second) return false;
  const ChaineN soude = Joins({c.DonneMotPremierNoeud(), second->DonneMot()});
  // Without an entry for the joined word, nothing is replaced.
  return EstMotDansDico(soude) && c.Remplace(soude);
}

bool SoudeLesNoeuds(CorrectionCandidate& c) {
  // The loop below stops only on reaching `c.dernier`, so a last node that comes before the first
  // would send it past the end of the sentence.
  if (!c.premier || !c.dernier || c.dernier->EstAvant(c.premier)) return false;
  ChaineN soude;
  // Joins all the nodes of the span, two or more, or a single one: "U", "S", "A" give "USA". No
  // dictionary is asked, so the pattern must have established that the word exists.
  for (const NoeudEN* n = c.premier;; n = n->Suivant()) {
    soude += n->DonneMot();
    if (n == c.dernier) break;
  }
  return c.Remplace(soude);
}

// The same where the whole is a common word, in lower case: "every body" gives "everybody", "let he" no name.
bool FusionneEnMotCommun(CorrectionCandidate& c) {
  const NoeudEN* second = c.DonneDeuxiemeNoeud();
  if (!second) return false;
  const ChaineN soude = Joins({c.DonneMotPremierNoeud(), second->DonneMot()});
  // The lookup is in lower case but the writer's capitals are kept: "Every body" is looked up as
  // "everybody" and replaced by "Everybody".
  return EstMotDansDicoCasseExacte(EnMinuscules(soude)) && c.Remplace(soude);
}

// "wasn t" and "didn 't" become "wasn't" and "didn't", whatever stood between the two halves.
bool SoudeNegationContractee(CorrectionCandidate& c) {
  // The test also covers a missing first node, which is read right after it. The second half is
  // never read: "'t" is added to "wasn" as it stands.
  if (!NegationContracteeCoupee(c.premier)) return false;
  return c.Remplace(Joins({c.premier->DonneMot(), u"'t"}));
}

bool SupprimeBlancsInternes(CorrectionCandidate& c) {
  const Vue mot = c.DonneMotPremierNoeud();
  if (mot.empty()) return false;
  ChaineN sansBlancs;
  for (int i = 0; i < Longueur(mot); ++i) {
    // Blanks go from the inside only; the first and last characters are kept whatever they are. "2
    // nd" becomes "2nd".
    if (i == 0 || i == Longueur(mot) - 1 || !UniCaractere::EstBlanc(mot[i])) sansBlancs += mot[i];
  }
  return c.Remplace(sansBlancs);
}

bool InsereEspaceDevantMajNonInitiale(CorrectionCandidate& c) {
  const Vue mot = c.DonneMotPremierNoeud();
  if (mot.empty()) return false;
  ChaineN separe;
  for (int i = 0; i < Longueur(mot); ++i) {
    // A space goes before each capital but the first character, so "NewYork" gives "New York". A
    // run of capitals falls apart into letters, and the lookup below then rejects the result
    // unless the dictionary has it.
    if (i > 0 && UniCaractere::EstMajuscule(mot[i])) separe += u' ';
    separe += mot[i];
  }
  return EstMotDansDico(separe) && c.Remplace(separe);
}

bool RemplaceTDUParEspace(CorrectionCandidate& c) {
  ChaineN texte = c.DonneTexteNoeuds();
  if (texte.empty()) return false;
  // Works on the text of the whole span and changes all its hyphens, so the dictionary must have
  // the complete open spelling, as with "ice-cream" and "ice cream".
  texte.RemplaceTout(u"-", u" ");
  return EstMotDansDico(texte) && c.Remplace(texte);
}

bool SepareChiffresDuMot(CorrectionCandidate& c) {
  // This guard is what ends the digit count below, which has no bound of its own: it ensures that
  // a letter follows the digits. "10km" becomes "10 km".
  if (!ChiffresCollaysAuMot(c.premier)) return false;
  const Vue mot = c.DonneMotPremierNoeud();
  int chiffres = 0;
  while (UniCaractere::EstChiffre(mot[chiffres])) ++chiffres;
  return c.Remplace(Joins({SousVue(mot, 0, chiffres), u" ", SousVue(mot, chiffres)}));
}

// The replacement decides the wording, and anything that does not begin with "a" is announced as
// PM, so the function suits rules that write one of these two.
Message MsgAMPMOneWord(const CorrectionCandidate& c) {
  return MessageGraphie(
      Formate(u"\vG%s\vg is a single word.", CommencePar(c.remplacement, u"a", Malgray::Casse) ? u"AM" : u"PM"),
      CodeErreur::EN_OneWord, Regroupement::Soudure);
}

Message MsgAbrevOneWord(const CorrectionCandidate& c) {
  return MessageGraphie(
      Formate(u"The abbreviation \vG%s\vg must be written without spaces.", TexteUtilisateur(c.remplacement)),
      CodeErreur::EN_OneWord, Regroupement::Soudure);
}

// The spelling found in the text picks the advice: "anymore" gets the note on British usage,
// anything else the one on American usage. Both are right somewhere, hence the level Possible.
Message MsgAlerteAnyMore(const CorrectionCandidate& c) {
  return Soudure(
      Est(c.premier, u"anymore")
          ? u"In British English, unlike in American English, the adverb \vGany more\vg is usually spelled with a "
            u"space "
            u"between \vGany\vg and \vGmore\vg."
          : u"In American English, unlike in British English, the adverb \vGanymore\vg is usually spelled without a "
            u"space between \vGany\vg and \vGmore\vg.",
      CodeErreur::EN_Anymore, Guide::Spell_Anymore, Niveau::Possible, Regroupement::AlerteSoudure);
}

Message MsgAlerteConfusionEveryDay(const CorrectionCandidate& c) {
  // The pattern marks the qualified word with "#". If no node carries the mark, an empty string is
  // quoted instead of a null node being read.
  const NoeudEN* qualifie = c.DonneNoeud(u"#");
  return {Formate(u"Unless \vGeveryday\vg is used as an adjective qualifying \vG%s\vg, it is spelled as two words, "
                  u"\vGevery day\vg.",
                  qualifie ? TexteUtilisateur(qualifie->DonneMot()) : ChaineN()),
          Niveau::Possible, CodeErreur::EN_EveryDay, Guide::Spell_Everyday, Regroupement::AlerteConfusions};
}

// The words as written come first and the replacement second, in the order of the two places in
// the text.
Message MsgConfusionAvecFusion(const CorrectionCandidate& c) {
  return {Formate(u"The words \vG%s\vg are not the same as the word \vG%s\vg.", TexteUtilisateur(c.DonneTexteNoeuds()),
                  TexteUtilisateur(c.remplacement)),
          Niveau::Certain, CodeErreur::EN_WordChoice, Guide::LienDicoDef, Regroupement::Confusions};
}

// Quotes the first node as the beginning of the compound, so the prefix or first word must be the
// candidate's first node.
Message MsgMotsComposes(const CorrectionCandidate& c) {
  return MessageGraphie(Formate(u"Compounds beginning with \vG%s\vg are generally written as a single word.",
                                TexteUtilisateur(c.DonneMotPremierNoeud())),
                        CodeErreur::EN_ClosedCompound, Regroupement::Soudure);
}

Message MsgContientEspace(const CorrectionCandidate& c) {
  return MessageGraphie(Formate(u"The word \vG%s\vg should be written with a space.", TexteUtilisateur(c.remplacement)),
                        CodeErreur::EN_Compound, Regroupement::Soudure);
}

Message MsgContractionUnSeulMot(const CorrectionCandidate& c) {
  return {Formate(u"The contraction \vG%s\vg should be written as a single word.", TexteUtilisateur(c.remplacement)),
          Niveau::Certain, CodeErreur::EN_Contraction, Guide::Gram_ContractionIntro, Regroupement::Graphie};
}

Message MsgSomeTimePasSometime(const CorrectionCandidate&) {
  return {Formate(u"The context requires %s and %s instead of %s.", FormateMotPredefini(Mot::Some, true),
                  FormateMotPredefini(Mot::Time, true), FormateMotPredefini(Mot::Sometime, true)),
          Niveau::Certain, CodeErreur::EN_OpenCompound, Guide::Aucun, Regroupement::Soudure};
}

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgAWhile",
     u"\vGA while\vg is a noun phrase used after the prepositions \vIfor\vi or \vIin\vi. \vGAwhile\vg is an adverb "
     u"used "
     u"after verbs.",
     Niveau::Certain, CodeErreur::EN_AWhile, Guide::LienDicoDef, Regroupement::Soudure},
    {"MsgAmnt", u"The contraction \vGamn\u2019t\vg is nonstandard; it is recommended to use \vGam not\vg instead.",
     Niveau::Certain, CodeErreur::EN_NonContractedForm, Guide::Gram_ContractionIntro, Regroupement::Graphie},
    {"MsgAnyMore", u"\vGAny more\vg should be spelled as two words when it is followed by a noun.", Niveau::Certain,
     CodeErreur::EN_Anymore, Guide::Spell_Anymore, Regroupement::Soudure},
    {"MsgAnyOne", u"\vGAny one\vg must be spelled as two words when it refers to any single element of a group.",
     Niveau::Certain, CodeErreur::EN_OpenCompound, Guide::LienDicoDef, Regroupement::Soudure},
    // "We can not dedicate": the open spelling is an older variant that edited prose still uses, so it is a
    // suggestion, not a correction.
    {"MsgCannotOneWord", u"\vGCannot\vg is usually written as a single word.", Niveau::Possible, CodeErreur::EN_OneWord,
     Guide::LienDicoDef, Regroupement::Soudure},
    {"MsgConfusionEveryDay",
     u"The adjective \vGeveryday\vg is the correct form before a noun. Otherwise the correct form is \vGevery day\vg.",
     Niveau::Certain, CodeErreur::EN_EveryDay, Guide::Spell_Everyday, Regroupement::Confusions},
    {"MsgConfusionMayBeMaybe", u"The adverb \vGmaybe\vg is written together. The verb \vGmay be\vg has a space.",
     Niveau::Certain, CodeErreur::EN_MaybeMayBe, Guide::Spell_Maybe, Regroupement::Confusions},
    {"MsgOKOneWord", u"\vGOK\vg is a single word.", Niveau::Certain, CodeErreur::EN_OneWord, Guide::LienDicoDef,
     Regroupement::Soudure},
    {"MsgSuffixeOrdinalCollay", u"The ordinal suffix should not be preceded by a space.", Niveau::Certain,
     CodeErreur::EN_Number, Guide::Typo_OtherNumerical, Regroupement::Graphie},
    {"MsgSupprimeTraitUnionMotEnO", u"Words beginning with a prefix ending with \vG-\u2060o\vg are usually closed.",
     Niveau::Certain, CodeErreur::EN_UnnecessaryHyphen, Guide::Punct_HyphensAndAffixes, Regroupement::Soudure},
    {"MsgUKOneWord", u"\vGUK\vg is a single word.", Niveau::Certain, CodeErreur::EN_OneWord, Guide::LienDicoDef,
     Regroupement::Soudure},
};

void EnregistreUnOuDeuxMots(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, ABlancADroite, ASouderAvecLeMotSuivant, DansContexteDeAwhile, LettreMajuscule,
             LettreMajusculeDebutAbreviationDeuxLettres, LettreMajusculeDebutAbreviationTroisLettres,
             LettreMajusculeDebutAbreviationQuatreLettres, LettreMajusculeSuivieDePointOuDeS, PasEnDebutDeQuestion,
             PasPrecedayDeDayNiDeFrom, PasPrecedayDeIn, PasSuiviDeOnly, PasToInfinitive, PeutEtreSuffixayDeNAposT,
             NegationContracteeCoupee, SuffixeOrdinalAvecBlanc, ChiffresCollaysAuMot,
             NonSuiviDUneMajusculeNiEnFinDePhrase, SuiviDUneMajusculeOuEnFinDePhrase, FusionneLesNoeuds, SoudeLesNoeuds,
             SoudeNegationContractee, FusionneEnMotCommun, SupprimeBlancsInternes);
  ENREGISTRE(registre, EnDebutDePhraseAvecUnAutreComparatif, KPoint, KPointNonSuiviDUneMajusculeNiEnFinDePhrase,
             KPointSuiviDUneMajusculeOuEnFinDePhrase, MotInconnuCasseMelangeeADisjoindre,
             MotPrecedayDeTraitUnionASouder, MotSuiviDeTraitUnionASouder, SoudayEnMotGrammatical, MotTerminantEnO,
             NomPouvantEtreComposeAvecProof, NomPouvantEtreComposeAvecWise, PasVerbeParticipe, VerbeHold, VerbeList,
             InsereEspaceDevantMajNonInitiale, RemplaceTDUParEspace, MsgAlerteConfusionEveryDay, MsgConfusionAvecFusion,
             MsgMotsComposes);
  ENREGISTRE(registre, SepareChiffresDuMot, MsgAMPMOneWord, MsgAbrevOneWord, MsgAlerteAnyMore, MsgContientEspace,
             MsgContractionUnSeulMot, MsgSomeTimePasSometime);
  registre.Ajoute(kMessagesFixes);
  // A lone capital may be classed as a capitalised word, a sentence start or a word all in
  // capitals, so the three are listed. The abbreviation tests begin with LettreMajuscule and take
  // the same condition; a narrower one would hide valid matches.
  registre.Implique("LettreMajuscule", u"case=capital,start,shouted");
  registre.Implique("LettreMajusculeDebutAbreviationDeuxLettres", u"case=capital,start,shouted");
  registre.Implique("LettreMajusculeDebutAbreviationTroisLettres", u"case=capital,start,shouted");
  registre.Implique("LettreMajusculeDebutAbreviationQuatreLettres", u"case=capital,start,shouted");
  registre.Implique("SuffixeOrdinalAvecBlanc", u"cat=ArabicNumOrd");
  registre.Implique("ChiffresCollaysAuMot", u"case=none");
  registre.Implique("MotInconnuCasseMelangeeADisjoindre", u"case=mixed");
}

}  // namespace parlix
