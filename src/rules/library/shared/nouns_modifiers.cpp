/*
 * Small yes-or-no tests on one word of a parsed sentence, covering nouns, adjectives, adverbs,
 * negation, casing and degree. They combine what the node holds (tag, chosen reading, dictionary
 * traits, spelling) with its neighbours or its place in the syntax tree, and the broader tests are
 * built from the narrower ones. They keep no state between calls. The last function enrols them in
 * the registry of rule functions.
 */
#include "rules/library/shared/nouns_modifiers.h"

#include <algorithm>

#include "dictionary/form.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"

namespace parlix {

bool Nom(const NoeudEN* n) { return n && n->EstNom(); }

bool NomCommun(const NoeudEN* n) { return n && n->EstNomCommun(); }

bool NomSing(const NoeudEN* n) { return n && n->EstNomSingulier(); }

bool NomPlur(const NoeudEN* n) { return n && n->EstNomPluriel(); }

// Goes by the category Noun alone, where Nom asks the node itself; the two are separate tests and
// need not agree.
bool NomSelonCateg(const NoeudEN* n) { return Est(n, Categorie::Noun); }

bool TagNomPropre(const NoeudEN* n) { return n && n->EstTagNomPropre(); }

// The category or the tag settles it at once. Failing both, a noun or adjective with an initial
// capital counts too, unless it is marked as a nation, an inhabitant or a related adjective, since
// English capitalises those without their being names.
bool NomPropre(const NoeudEN* n) {
  if (Est(n, Categorie::NP) || TagNomPropre(n)) return true;
  return Est(n, {Categorie::Noun, Categorie::Adj}) && Est(n, ClasseCasse::Initiale) &&
         !Est(n, {Propriete::Gentilay, Propriete::GentilayDePays, Propriete::Nation, Propriete::Habitant});
}

// Not the plain negation of Nom: a null node is neither a noun nor a non-noun, so both tests fail
// at the edge of a sentence.
bool PasNom(const NoeudEN* n) { return n && !Nom(n); }

bool PasNomPasTDU(const NoeudEN* n) { return PasNom(n) && !TraitUnion(n); }

bool NomSujet(const NoeudEN* n) { return Nom(n) && NSubjOuNSubjPass(n); }

bool NomSaufMatter(const NoeudEN* n) { return Nom(n) && !Est(n, u"matter"); }

bool NomSaufTodayYesterday(const NoeudEN* n) { return Nom(n) && !Est(n, {u"today", u"tonight", u"yesterday"}); }

// The pronoun must have its subject form, but a noun is accepted whatever its role. Unlike
// NomSaufTodayYesterday, this one lets "tonight" through.
bool NomOuPronomPersoSujet(const NoeudEN* n) {
  return PronomPersonnelSujet(n) || (Nom(n) && !Est(n, {u"today", u"yesterday"}));
}

bool NomOuTDUSuiviDeNom(const NoeudEN* n) { return Nom(n) || (TraitUnion(n) && Nom(Suivant(n))); }

bool ClitiquePoss(const NoeudEN* n) { return Est(n, Mot::ApostropheSPossessif) || Est(n, Tag::POS); }

bool FlexionPlural(const NoeudEN* n) { return Est(n, Flexion::Pluriel); }

// True if the chosen reading is both singular and plural, or if it has one number while another
// noun reading of the word has the other. "people" is refused only after the first test, so it can
// still pass when its chosen noun reading carries both numbers.
bool NomAvecPlurEtSingHomographes(const NoeudEN* n) {
  if (NomSelonCateg(n) && Est(n, Flexion::Base) && Est(n, Flexion::Pluriel)) return true;
  if (Est(n, u"people")) return false;
  return (Est(n, Flexion::Pluriel) && PeutEtre(n, Categorie::Noun, Flexion::Base)) ||
         (Est(n, Flexion::Base) && PeutEtre(n, Categorie::Noun, Flexion::Pluriel));
}

// A known common noun in the plural whose spelling differs from its lemma, as "cats" does from
// "cat". When the two are the same there is no distinct singular to put in its place. NomPlur
// comes first because it rejects null, and n is dereferenced further down.
static bool PlurielOrdinaire(const NoeudEN* n) {
  if (!NomPlur(n) || NomPropre(n) || !Connu(n) || TraitUnion(Suivant(n))) return false;
  if (Est(n, {Mot::People, Mot::Person}) || EstForme(n, Mot::OtherPron, Flexion::Pluriel) || Est(n, u"securities"))
    return false;
  return !Est(n, Categorie::Identifier) && !Est(n, Propriete::AbrevDe) && n->DonneLemme() != n->DonneMot();
}

bool CandidatNomPlurDevraitEtreSing(const NoeudEN* n) {
  // The second case catches a plural read as a verb: at the start of a sentence or segment, a word
  // like "walks" may be tagged as third person singular though it is a noun. The forms of have, be
  // and do are left out.
  return PlurielOrdinaire(n) || (DebutPhraseOuSegment(n) && Est(n, Flexion::TroisiemeSing) && AmbiguNomVerbe(n) &&
                                 !Est(n, {Mot::Have, Mot::Be, Mot::Do}));
}

bool AUnTraitDeComptabilite(const NoeudEN* n) {
  return Est(n, {Propriete::Comptable, Propriete::NonComptable, Propriete::NonComptableRare, Propriete::ComptableRare});
}

// If the dictionary gives any countability trait, the traits decide alone and the score is not
// read. A noun marked both countable and uncountable therefore fails, whatever its score.
bool NomComptableNonAmbiguNonComptableRare(const NoeudEN* n) {
  if (AUnTraitDeComptabilite(n))
    return Est(n, Propriete::Comptable) && !Est(n, {Propriete::NonComptable, Propriete::NonComptableRare});
  // Used only for words without traits. A score of 5 passes and 4 does not; a missing score gives
  // false.
  const auto degre = EntierPropriete(n, Propriete::ScoreComptable);
  return degre && *degre > 4;
}

// Counterpart of NomComptableNonAmbiguNonComptableRare, but words that can express a time are
// refused first. On the score, 1 passes and 2 does not, so a word scored 2 to 4 satisfies neither
// function.
bool NomNonComptableNonAmbiguComptableRare(const NoeudEN* n) {
  if (PeutEtre(n, Propriete::Quand)) return false;
  if (AUnTraitDeComptabilite(n))
    return Est(n, Propriete::NonComptable) && !Est(n, {Propriete::Comptable, Propriete::ComptableRare});
  const auto degre = EntierPropriete(n, Propriete::ScoreComptable);
  return degre && *degre < 2;
}

// Much wider than NomNonComptableNonAmbiguComptableRare: it takes every known noun that is not
// clearly countable, including those with both traits, a middling score such as 3, or no
// information at all.
bool NonComptable(const NoeudEN* n) { return Connu(n) && Nom(n) && !NomComptableNonAmbiguNonComptableRare(n); }

bool Humain(const NoeudEN* n) { return Est(n, Propriete::Humain); }

// Plural endings have their own entries because the end of the word is compared: "handlers" does
// not end in "er".
constexpr Vue kFinsDeNomDAgent[] = {u"er", u"or", u"ers", u"ors"};

// "The parser takes an argument", "a function that takes a request": the subject is a thing that the dictionary knows
// and gives no person, or a term of code; a relative pronoun stands for the noun that its clause hangs on.
bool SujetInanime(const NoeudEN* verbe) {
  if (!verbe) return false;
  const NoeudEN* sujet = verbe->TrouveSujet();
  // In "a function that takes a request" the subject found is "that", which says nothing about its
  // nature. The verb hangs on "function" through the relative clause link, so its parent replaces
  // the pronoun.
  if (Est(sujet, Tag::WDT) && Est(verbe, Relation::rcmod)) sujet = verbe->DonneMere();
  // "The `listener` gets two arguments", "a function `parse` that takes an argument": a term written as code names a
  // part of the program, though the search for a subject passes over it.
  const auto code = [](const NoeudEN* n) { return n && PremierCar(MotDe(n)) == u'`'; };
  // Must stay ahead of the null test below: a term in backquotes may be missing from the subject
  // search and still be found as a direct subject child on the left.
  if (code(sujet) || code(verbe->ChercheFilleAvecRelation(Relation::nsubj, SensRecherche::Gauche))) return true;
  if (!sujet) return false;
  if (sujet->EstExclu()) return true;
  // Pronouns, unknown words and names stop here with false, so the doubtful cases never count as
  // things.
  if (!NomCommun(sujet) || !Connu(sujet) || NomPropre(sujet)) return false;
  // A doer's noun names a part of the program in a text that holds code: "the route handler takes a request".
  const auto agent = [&](Vue fin) { return FinitPar(sujet, fin); };
  // A noun not marked as human passes in any text. A human one needs both a doer's ending and a
  // text that holds code, so "handler" passes beside code and is refused in ordinary prose.
  return !Humain(sujet) || (std::ranges::any_of(kFinsDeNomDAgent, agent) && DansUnTexteQuiTientDuCode(sujet));
}

bool Habitant(const NoeudEN* n) { return Est(n, Propriete::Habitant); }

bool Prenom(const NoeudEN* n) { return Est(n, Propriete::Prenom); }

// A surname that is also the name of a language is not counted as a surname.
bool NomDeFamille(const NoeudEN* n) { return Est(n, Propriete::NomDeFamille) && !Est(n, Propriete::LangueNaturelle); }

bool PrenomOuNomDeFamilleOuPersonnage(const NoeudEN* n) {
  return Prenom(n) || NomDeFamille(n) || Est(n, Propriete::Personnage);
}

bool Cite(const NoeudEN* n) { return Est(n, Propriete::Cite); }

bool Region(const NoeudEN* n) { return Est(n, Propriete::Region); }

bool PointCardinal(const NoeudEN* n) { return Est(n, Propriete::PointCardinal); }

bool Couleur(const NoeudEN* n) { return Est(n, Propriete::Couleur); }

bool KindSortType(const NoeudEN* n) { return Est(n, {Mot::Kind, Mot::Sort, Mot::Type}); }

bool PartieDeDocument(const NoeudEN* n) { return Est(n, Propriete::PartieDocument) || Est(n, u"p."); }

// Widens PartieDeDocument with a list of things that hold content, mostly from software and the
// web.
bool NommeParSonContenu(const NoeudEN* n) {
  constexpr Vue kParties[] = {u"site",     u"website",   u"folder", u"directory", u"plugin",  u"panel",
                              u"option",   u"tab",       u"menu",   u"list",      u"channel", u"repository",
                              u"repo",     u"area",      u"guide",  u"tutorial",  u"field",   u"file",
                              u"sidebar",  u"dashboard", u"forum",  u"index",     u"catalog", u"catalogue",
                              u"database", u"archive",   u"feed",   u"widget",    u"module",  u"package",
                              u"library",  u"branch",    u"view",   u"screen",    u"window",  u"dialog",
                              u"toolbar",  u"column",    u"form",   u"template",  u"config",  u"portal"};
  return PartieDeDocument(n) || Est(n, kParties);
}

bool Page(const NoeudEN* n) { return Est(n, {u"p", u"p.", u"pp", u"pp.", u"page", u"pages"}); }

bool DansChampLexDePrize(const NoeudEN* n) { return Est(n, {Mot::Contest, Mot::Competition, Mot::Win, Mot::Happy}); }

// True when no word around n belongs to the vocabulary of contests and winning; false on null.
bool PasChampLexPrizeParmiVoisins(const NoeudEN* n) { return n && !Autour(n, DansChampLexDePrize); }

bool TagAdjectif(const NoeudEN* n) { return n && n->EstTagAdjectif(); }

// A participle is an adjective only by its context: directly before a noun, or joined by a
// conjunction to another adjective. In "broken and rusted pipes", "broken" sees "and", then asks
// the same of "rusted", which stands before the noun "pipes". Each recursive call moves two words
// forward, so it ends with the sentence at the latest.
bool Adj(const NoeudEN* n) {
  if (TagAdjectif(n)) return true;
  if (!Est(n, {Tag::VBG, Tag::VBN}) || Est(n, u"gonna")) return false;
  return Nom(Suivant(n)) || (ConjonctionCoordination(Suivant(n)) && Adj(Suivant(n, 2)));
}

bool AdjSelonCateg(const NoeudEN* n) { return Est(n, Categorie::Adj); }

bool AdjOuNom(const NoeudEN* n) { return Nom(n) || Adj(n); }

bool AdjOuDet(const NoeudEN* n) { return Adj(n) || Det(n); }

bool AdjTaille(const NoeudEN* n) { return Est(n, Propriete::AdjTaille); }

bool AdjDevantNomDeVille(const NoeudEN* n) { return Est(n, {u"greater", u"old"}) && Cite(Suivant(n)); }

// Checks the degree only, not that the word is an adjective; the two callers add a condition on
// adjective types or score. Better and Worse are ruled out by name, even if their reading carries
// the base form.
static bool AdjAuPositif(const NoeudEN* n) { return Est(n, Flexion::Base) && !Est(n, {Mot::Better, Mot::Worse}); }

// AdjAuPositif has to come first, since n is dereferenced right after it.
bool AdjAvecType(const NoeudEN* n) { return AdjAuPositif(n) && !n->DonneTypesAdjectif().empty(); }

bool AdjAvecScore(const NoeudEN* n) { return AdjAuPositif(n) && Est(n, Propriete::ScoreAdj); }

bool AdjAvecTypeMalPlace(const NoeudEN* n) { return n && n->EstAdjAvecTypeMalPlace(); }

bool AdjAvecScoreMalPlace(const NoeudEN* n) { return n && n->EstAdjAvecScoreMalPlace(); }

bool Better(const NoeudEN* n) { return Est(n, {Mot::Better, Mot::BetterAdv, Mot::Best, Mot::BestAdv}); }

bool MoreOuMost(const NoeudEN* n) { return Est(n, {u"more", u"most"}); }

bool Superlatif(const NoeudEN* n) { return Est(n, Tag::JJS) || Est(n, {Mot::Best, Mot::Worst, Mot::Most}); }

bool Adv(const NoeudEN* n) { return n && n->EstAdverbe(); }

bool PasAdv(const NoeudEN* n) { return n && !Adv(n); }

bool AdvInterro(const NoeudEN* n) { return Est(n, Categorie::AdvInterro); }

bool AdvOuAll(const NoeudEN* n) { return Adv(n) || Est(n, u"all"); }

bool AdvOuVerbe(const NoeudEN* n) { return Verbe(n) || Adv(n); }

bool AdvSaufVery(const NoeudEN* n) { return Adv(n) && !Est(n, u"very"); }

bool AdvPasBetter(const NoeudEN* n) { return Adv(n) && !Better(n); }

// The ending alone would also catch words such as "family" or "early" used as an adjective, hence
// the test on the adverb.
bool AdvFinissantEnLy(const NoeudEN* n) { return Adv(n) && FinitPar(n, u"ly"); }

bool AdvTemps(const NoeudEN* n) { return Est(n, Propriete::Quand); }

// Matches the negation when it is a word of its own, "not" or a detached "n't". FinitParNt handles
// a contraction kept in one piece, such as "don't", and EstNegation covers both, plus "no".
bool AdvNeg(const NoeudEN* n) { return Est(n, Mot::Not) || Est(n, u"n't"); }

bool FinitParNt(const NoeudEN* n) { return n && n->DonneMot().TerminePar(u"n't", Malgray::CasseEtVariante); }

bool EstNegation(const NoeudEN* n) { return Est(n, u"no") || Est(n, Mot::Not) || FinitParNt(n); }

bool MotNegatif(const NoeudEN* n) {
  return Est(n, {u"never", u"no", u"nobody", u"none", u"no-one", u"nothing", u"nowhere", u"neither", u"nor", u"hardly",
                 u"scarcely", u"barely", u"rarely", u"seldom", u"without", u"whether"});
}

bool CommenceParMaj(const NoeudEN* n) { return n && n->DonneMot().CommenceParMajuscule(); }

// "I" is left out because it is capitalised everywhere, and unknown words because their capital
// may belong to a name.
bool CommenceParMajPasNomProprePasI(const NoeudEN* n) {
  return Est(n, ClasseCasse::Initiale) && !Est(n, Mot::I) && !Est(n, Categorie::NP) && Connu(n);
}

bool PasCasseToutEnMajuscules(const NoeudEN* n) { return n && !Est(n, ClasseCasse::Majuscules); }

// Lower case and the capital that opens a sentence are dismissed first, as they give no sign of a
// name. What remains counts only if the original node has no compatible reading.
bool NomPropreCorrigeay(const NoeudEN* n) {
  return n && !Est(n, {ClasseCasse::Minuscules, ClasseCasse::InitialePhrase}) && !n->NoeudOriginalALectureCompatible();
}

// False covers three situations: the word is unknown, it has no chosen form, or its form really
// starts with a capital. Do not read it as proof of the last one.
bool FormeCanoniqueCommenceParMin(const NoeudEN* n) {
  if (!Connu(n)) return false;
  const Lecture& forme = n->DonneInfoFormeChoisie();
  return forme && !CommenceParMajuscule(forme->DonneGraphie());
}

// Judges the word alone; whether it opens or closes the title is for the caller to check.
bool MotDevantCommencerParMinDansTitre(const NoeudEN* n) {
  // Before a comma or an opening parenthesis, "a" is more likely a letter or a label than an
  // article, so this line does not claim it.
  if (AOuAn(n) && !Virgule(Suivant(n)) && !ParentheseOuvrante(Suivant(n))) return true;
  if (Est(n, u"the")) return true;
  if (ConjonctionCoordination(n) && !Est(n, u"nor") && !Est(n, Mot::SoConj)) return true;
  // Only prepositions of at most three characters qualify: "of" and "for" do, "with" does not. A
  // word that merely could be a preposition is accepted as well, except the four listed, which
  // often serve as adverbs or other words in titles.
  return (PrepSelonCateg(n) || AmbiguAvec(n, Categorie::Prep)) && n->DonneMot().size() <= 3 &&
         !Est(n, {u"off", u"up", u"bar", u"out"});
}

bool AdvPasSoPasSuch(const NoeudEN* n) { return Adv(n) && !Est(n, {u"so", u"such"}); }
bool OrOuNor(const NoeudEN* n) { return Est(n, {u"or", u"nor"}); }

// ---- Degrees ----

bool FormeComparative(const NoeudEN* n) {
  if (Est(n, Flexion::Comparatif) || Est(n, {u"worse", u"better", u"less", u"fewer", u"further"})) return true;
  // "more" returns here in every case: it is a comparative in "more useful" but not in "more
  // bread". "less" and "fewer" were accepted above without a look at the next word.
  if (Est(n, u"more")) return Adj(Suivant(n)) || Adv(Suivant(n));
  // Catches a comparative mistaken for a noun. Number is excluded because "number" is also the
  // comparative of "numb" and would match wherever the noun is used.
  return NomSelonCateg(n) && PeutEtre(n, Flexion::Comparatif) && !Est(n, Mot::Number);
}

// As with "more", "most" needs an adjective or adverb after it: "most useful" passes, "most
// people" does not. "best" is added by FormeSuperlative.
bool FormeSuperlativeSaufBest(const NoeudEN* n) {
  return Est(n, Flexion::Superlatif) || Est(n, {u"worst", u"least"}) ||
         (Est(n, u"most") && (Adj(Suivant(n)) || Adv(Suivant(n))));
}

bool FormeSuperlative(const NoeudEN* n) { return FormeSuperlativeSaufBest(n) || Est(n, u"best"); }

bool AdvFrequence(const NoeudEN* n) { return Est(n, Propriete::AdvFrequence); }

bool ToutEnMinuscules(const NoeudEN* n) { return Est(n, ClasseCasse::Minuscules); }

bool MotInconnu(const NoeudEN* n) { return n && !Connu(n); }

// Stricter than Connu, which can also hold for an identifier. Since both tests require a node,
// DansDico and MotInconnu are both false on null, and on an identifier that is known.
bool DansDico(const NoeudEN* n) { return Connu(n) && !Est(n, Categorie::Identifier); }

// A new predicate has to be added to one of these lists to be enrolled here; being declared in the
// header is not enough. NommeParSonContenu and the static helpers are not enrolled here and are
// called directly from C++.
void EnregistreNomsEtModificateurs(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, FormeComparative, FormeSuperlativeSaufBest, FormeSuperlative, AdvPasSoPasSuch, OrOuNor, Nom,
             NomCommun, NomSing, NomPlur, NomSelonCateg, TagNomPropre, NomPropre, PasNom, PasNomPasTDU, NomSujet,
             NomSaufMatter, NomSaufTodayYesterday, NomOuPronomPersoSujet, NomOuTDUSuiviDeNom, ClitiquePoss,
             FlexionPlural, NomAvecPlurEtSingHomographes, CandidatNomPlurDevraitEtreSing, AUnTraitDeComptabilite,
             NomComptableNonAmbiguNonComptableRare, NomNonComptableNonAmbiguComptableRare, NonComptable, Humain,
             SujetInanime, Habitant, Prenom, NomDeFamille, PrenomOuNomDeFamilleOuPersonnage, Cite, Region,
             PointCardinal, Couleur, KindSortType, PartieDeDocument, Page, DansChampLexDePrize,
             PasChampLexPrizeParmiVoisins, TagAdjectif, Adj, AdjSelonCateg, AdjOuNom, AdjOuDet, AdjTaille,
             AdjDevantNomDeVille, AdjAvecType, AdjAvecScore);
  ENREGISTRE(registre, AdjAvecTypeMalPlace, AdjAvecScoreMalPlace, Better, MoreOuMost, Superlatif, Adv, PasAdv,
             AdvInterro, AdvOuAll, AdvOuVerbe, AdvSaufVery, AdvPasBetter, AdvFinissantEnLy, AdvTemps, AdvNeg,
             FinitParNt, EstNegation, MotNegatif, CommenceParMaj, CommenceParMajPasNomProprePasI,
             PasCasseToutEnMajuscules, NomPropreCorrigeay, FormeCanoniqueCommenceParMin,
             MotDevantCommencerParMinDansTitre);
  ENREGISTRE(registre, AdvFrequence, ToutEnMinuscules, MotInconnu, DansDico);
  // Gives AdvTemps a second name, so a rule can ask for either one and reach the same test.
  registre.Ajoute("Moment", AdvTemps);
}

}  // namespace parlix
