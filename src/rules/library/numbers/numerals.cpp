/*
 * Checks how numbers are written: in figures or in words, as ordinals or Roman numerals, with a
 * currency or a multiplier, and whether a figure agrees with the same number spelled out beside
 * it. Conditions pick the node, actions build the replacement, and messages explain it, several of
 * them from that replacement. Some conditions also leave their result on the node: the comparison
 * prepares the corrected figure and MultiplicateurIncoherent stores a letter.
 * CorrigeNombreDifferent and CorrigeMultiplicateur read these back, so the condition has to run on
 * the same node before its action. EnregistreChiffres registers the functions, the fixed messages,
 * the labels they need and what the conditions imply.
 */
#include "rules/library/numbers/numerals.h"

#include <utility>

#include "platform/core/text/string_tests.h"
#include "platform/tools/character.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/candidate.h"
#include "sentence/number_words.h"
#include "sentence/predicates/queries.h"
#include "sentence/predicates/units.h"
#include "sentence/reading.h"
#include "settings/settings.h"
#include "typography/numbers/figures.h"

namespace parlix {
namespace {

constexpr Vue kSuffixesOrdinaux[] = {u"st", u"nd", u"rd", u"th"};
constexpr Vue kMultiplicateurs = u"kMGTPEZY";  // their rank is their power of 1000, from 1
// The hyphen, the en dash and the em dash.
constexpr Vue kTirets[] = {u"-", u"–", u"—"};

// Messages with the same text for every candidate. The first field is the name under which the
// registry knows each one, and the whole table is registered at once.
constexpr MessageFixe kMessages[] = {
    {"MsgAlerteNombreAEcrireEnLettres",
     u"Numbers lower than 10 are typically spelled out, unless there is another number displayed as a numeral in the "
     u"same sentence.",
     Niveau::Possible, CodeErreur::EN_NumeralOrWord, Guide::Typo_Numbers, Regroupement::AlerteGraphie},
    {"MsgMilliardBillion", u"The use of \vGmilliard\vg for 10⁹ is highly discouraged. Use \vGbillion\vg instead.",
     Niveau::Certain, CodeErreur::EN_BillionMilliard, Guide::LienDicoDef, Regroupement::Confusions},
    {"MsgNombreRomainPourRoi", u"Names of monarchs should be written with Roman numerals.", Niveau::Certain,
     CodeErreur::EN_RomanNumeral, Guide::Typo_OtherNumerical, Regroupement::Graphie},
    {"MsgNombreArabePourSiecle", u"Centuries should be written with Arabic numerals.", Niveau::Certain,
     CodeErreur::EN_ArabicNumeral, Guide::Gram_Numerals, Regroupement::Graphie},
    {"MsgNombreAEcrireEnChiffresDansExpression", u"This expression should be written entirely in digits.",
     Niveau::Certain, CodeErreur::EN_ArabicNumeral, Guide::Typo_Numbers, Regroupement::Graphie},
    {"MsgNombreAEcrireEnChiffresDansUneAdresse", u"Numbers in an address should be written in numerals.",
     Niveau::Certain, CodeErreur::EN_Numeral, Guide::Typo_Numbers, Regroupement::Graphie},
    {"MsgNombreApproxAEcrireEnLettres",
     u"Numbers should be spelled out when they are given as round approximations rather than exact figures.",
     Niveau::Certain, CodeErreur::EN_Number, Guide::Typo_Numbers, Regroupement::Graphie},
    {"MsgNombreDeCents", u"The period is unnecessary when speaking of an amount of cents.", Niveau::Certain,
     CodeErreur::EN_Numeral, Guide::Typo_OtherNumerical, Regroupement::Graphie},
};

// Looks only at the last two letters, in either case, so "month" passes as well as "5TH". Callers
// have to check the digits before the suffix themselves.
bool FinitParSuffixeOrdinal(Vue mot) {
  if (Longueur(mot) < 2) return false;
  const Vue fin = mot.substr(mot.size() - 2);
  for (Vue suffixe : kSuffixesOrdinaux) {
    if (Egal(fin, suffixe, Malgray::Casse)) return true;
  }
  return false;
}

bool EstChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }

bool CommenceParTiret(const NoeudEN* n) {
  for (Vue tiret : kTirets) {
    if (MotDe(n).starts_with(tiret)) return true;
  }
  return false;
}

ChaineN TexteEntre(const NoeudEN* premier, const NoeudEN* dernier) {
  // When an end of the span or its hypothesis is missing, the first word alone is given.
  if (!premier || !dernier || !premier->DonneHypothese()) return ChaineN(MotDe(premier));
  return premier->DonneHypothese()->DonneTexteEntre(premier, dernier);
}

// ---- Numbers in words next to figures ----

// "two thirds", "one third", "a third", "one-third".
bool EstFractionEnLettres(const NoeudEN* n) {
  const NoeudEN* debut = n->DonneDebutNombreEnLettres();
  const NoeudEN* fin = n->DonneFinNombreEnLettres();
  // A fraction needs at least two nodes, the last of them an ordinal.
  if (!debut || !fin || debut == fin || !Est(fin, Categorie::NumOrd)) return false;
  // The plural settles it: "two thirds" can be no rank.
  if (fin->AFlexionRetenue(Flexion::Pluriel)) return true;
  // In the singular, only "one" or "a" before the ordinal makes a fraction. In "twenty-third" the
  // word before the hyphen is "twenty", so the number stays a rank.
  const NoeudEN* avant = Precedent(fin);
  return Est(avant, u"one") || Est(avant, Mot::A) ||
         (Est(avant, &NoeudEN::EstTraitDUnion) && Est(Precedent(avant), u"one"));
}

// Ranks and fractions are never compared with figures: "the third (3)" may well be right.
bool EstNombreEnLettresOrdinalOuFraction(const NoeudEN* n) {
  // A missing number answers true, so that the callers, which give up on true, make no comparison
  // without words.
  if (!n) return true;
  const NoeudEN* debut = n->DonneDebutNombreEnLettres();
  const NoeudEN* fin = n->DonneFinNombreEnLettres();
  if (!debut || !fin || EstFractionEnLettres(n)) return true;
  if (Est(Precedent(debut), &NoeudEN::EstTraitDUnion)) return true;  // "a five-six (56)"
  if (Est(debut, Categorie::NumOrd) || Est(fin, Categorie::NumOrd)) return true;
  // Also finds an ordinal in the middle of the number, between two ends that are none.
  return Entre(debut, fin, OrdinalEnLettres) != nullptr;
}

bool EstFigure(const NoeudEN* n) { return Est(n, Categorie::ArabicNumCard) || Est(n, Categorie::ArabicNumOrd); }

// "cents" for "$".
bool EstFormeAssociee(const NoeudEN* n, const NoeudEN* monnaie) { return n && n->EstFormeAssocieeDe(monnaie); }

// "dollars ($)" name one currency; a missing node names none.
bool MemeUnite(const NoeudEN* a, const NoeudEN* b) { return a && a->AMemeMonnaieOuUniteQue(b); }

// "kilograms (kg)", "kg (kilograms)", "% (percent)": a unit of measure, or a currency.
bool MemeUniteDeMesure(const NoeudEN* a, const NoeudEN* b) { return AMemeUniteDeMesure(a, b); }

// "five (6)", "five kilograms (6 kg)".
bool CompareMotsAvantParenthese(const NoeudEN* figure) {
  // The caller has already seen "(" before the figure, so this node exists.
  const NoeudEN* ouvrante = Precedent(figure);
  const NoeudEN* fermante = figure->ChercheMotExact(kSansLimite, u")", SensRecherche::Droite);
  if (!fermante) return false;
  // Something between the figure and ")" can only be accepted if it is a unit. In "five kilograms
  // (6 kg)" the parenthesis closes two nodes after "6".
  const bool unite = fermante != Suivant(figure);
  const NoeudEN* mots = ouvrante->ChercheFinNombreEnLettresAGauche(unite, false);
  if (EstNombreEnLettresOrdinalOuFraction(mots)) return false;
  // The unit must be the same on both sides, as "kilograms" and "kg" are, with nothing more before
  // the closing parenthesis. Otherwise the two numbers may measure different things.
  if (unite && (!NombreSuiviDUnite(figure) || fermante != Suivant(figure, 2) ||
                !MemeUniteDeMesure(Suivant(mots), Suivant(figure))))
    return false;
  return CompareNombreEnLettresEtEnChiffres(mots, figure, nullptr);
}

// "6 (five)", "6 kg (five kilograms)": the parenthesis follows the figure or its unit.
bool CompareMotsApresParenthese(const NoeudEN* figure) {
  const NoeudEN* ouvrante = Suivant(figure);
  // In "6 kg (five kilograms)" the unit comes between the figure and the parenthesis, so the
  // search moves one node further.
  if (!EstExactement(ouvrante, u"(") && NombreSuiviDUnite(figure)) ouvrante = Suivant(figure, 2);
  if (!EstExactement(ouvrante, u"(")) return false;
  const NoeudEN* debut = Suivant(ouvrante);
  // The number in words has to start right after the parenthesis.
  if (!Est(debut, DrapeauNoeud::DebutNombreEnLettres) || EstNombreEnLettresOrdinalOuFraction(debut)) return false;
  const NoeudEN* mots = debut->DonneFinNombreEnLettres();
  // After the words comes either the closing parenthesis or the unit that also follows the figure.
  if (!EstExactement(Suivant(mots), u")") &&
      (!NombreSuiviDUnite(figure) || !MemeUniteDeMesure(Suivant(mots), Suivant(figure))))
    return false;
  return CompareNombreEnLettresEtEnChiffres(mots, figure, nullptr);
}

// "five dollars ($6)", "fifty cents ($0.40)", "five dollars and fifty cents ($5.40)".
bool CompareMontantAvantParenthese(const NoeudEN* figure, const NoeudEN* monnaie, const NoeudEN* finMontant,
                                   const NoeudEN* ouvrante, bool multiplicateur) {
  // Two cases follow: the words nearest the parenthesis count either the cents or the main
  // currency.
  const NoeudEN* mots = ouvrante->ChercheFinNombreEnLettresAGauche(true, true);
  if (EstNombreEnLettresOrdinalOuFraction(mots)) return false;
  if (EstFormeAssociee(Suivant(mots), monnaie)) {
    const NoeudEN* avant = Precedent(mots->DonneDebutNombreEnLettres());
    // In "five dollars and fifty cents ($5.40)" the words found first are "fifty". The search then
    // goes on to the left of them and finds "five", which has to be followed by the currency of
    // the figure.
    const NoeudEN* entier = avant ? avant->ChercheFinNombreEnLettresAGauche(false, true) : nullptr;
    // There are cents only, as in "fifty cents ($0.40)", so just the decimals are compared.
    if (!entier) return CompareDecimalesEnLettres(figure, mots);
    return MemeUnite(Suivant(entier), monnaie) && CompareNombreEnLettresEtEnChiffres(entier, figure, mots);
  }
  // Without cents, the words must name the currency of the figure, and the amount must fill the
  // parenthesis up to its end.
  if (!MemeUnite(Suivant(mots), monnaie) || !EstExactement(Suivant(finMontant), u")")) return false;
  // With a multiplier, the figure alone is not the value: in "$5M" the letter has to be counted
  // too.
  return multiplicateur ? CompareNombreEnLettresAvecMultiplicateur(mots, figure)
                        : CompareNombreEnLettresEtEnChiffres(mots, figure, nullptr);
}

// "$6 (five dollars)", "$5.40 (five dollars and fifty cents)".
bool CompareMontantApresParenthese(const NoeudEN* figure, const NoeudEN* monnaie, const NoeudEN* finMontant,
                                   bool multiplicateur) {
  const NoeudEN* ouvrante = Suivant(finMontant);
  if (!EstExactement(ouvrante, u"(")) return false;
  // The number need not follow the parenthesis at once; a word may come before it.
  const NoeudEN* debut = ADroite(ouvrante, DrapeauNoeud::DebutNombreEnLettres, 2);
  if (!debut || EstNombreEnLettresOrdinalOuFraction(debut)) return false;
  const NoeudEN* mots = debut->DonneFinNombreEnLettres();
  if (!MemeUnite(Suivant(mots), monnaie)) return false;
  // The cents, if there are any, are looked for after the currency. "fifty" in "$5.40 (five
  // dollars and fifty cents)" then goes into the comparison as the decimals of the figure.
  if (const NoeudEN* cents = mots->ChercheDebutNombreEnLettresADroite(true, false)) {
    if (EstFormeAssociee(Suivant(cents->DonneFinNombreEnLettres()), monnaie))
      return CompareNombreEnLettresEtEnChiffres(mots, figure, cents->DonneFinNombreEnLettres());
  }
  // Without cents, the parenthesis has to close soon after the currency, or the words may say more
  // than the amount.
  if (!Suivant(mots) || !Suivant(mots)->ChercheMotExact(2, u")", SensRecherche::Droite)) return false;
  return multiplicateur ? CompareNombreEnLettresAvecMultiplicateur(mots, figure)
                        : CompareNombreEnLettresEtEnChiffres(mots, figure, nullptr);
}

// ---- Multipliers ----

int RangMultiplicateur(char16_t lettre) {
  const auto position = kMultiplicateurs.find(lettre);
  // Gives 0 for a letter that is no multiplier, and otherwise its place counted from 1: 'k' has
  // rank 1 and 'M' rank 2, for 1000². Case matters: 'm' has no rank.
  return position == Vue::npos ? 0 : static_cast<int>(position) + 1;
}

char16_t DonneLettreMultiplicateur(int rang) {
  // The inverse of RangMultiplicateur. Ranks outside 1 to 8 give the null character, which
  // CorrigeMultiplicateur takes as "no letter".
  return rang >= 1 && rang <= Longueur(kMultiplicateurs) ? kMultiplicateurs[rang - 1] : u'\0';
}

// The parts of an amount with a multiplier: "$" "5" "M", or "$" "5M".
struct MontantMultiplie {
  const NoeudEN* lettre = nullptr;  // the node that holds the letter
  // A view of the node's word and not a copy, so it holds only as long as that text does.
  Vue chiffres;
  char16_t multiplicateur = 0;
  const NoeudEN* monnaie = nullptr;  // or unit, before the figures
};

// Takes both ways of writing the amount apart. A result whose "lettre" is null means that the node
// ends no such amount, so callers test that field before the others.
MontantMultiplie DonneMontantMultiplie(const NoeudEN* n) {
  // The letter is a node of its own: the figure stands before it, and the currency before the
  // figure.
  if (Multiplicateur(n)) {
    const NoeudEN* figure = Precedent(n);
    if (!CardinalArabe(figure)) return {};
    return {n, MotDe(figure), MotDe(n).front(), Precedent(figure)};
  }
  const Vue mot = MotDe(n);
  // The letter is glued to its figure. "5M" gives the digits "5" and the letter 'M'; a word such
  // as "GM" fails the test on digits that follows.
  if (Longueur(mot) < 2 || RangMultiplicateur(DernierCar(mot)) == 0) return {};
  const Vue chiffres = SansFin(mot, 1);
  if (!chaineling::ContientJusteDesChiffres(chiffres)) return {};
  return {n, chiffres, DernierCar(mot), Precedent(n)};
}

// ---- One-digit numbers in running text ----

constexpr Vue kLivresNumerotes[] = {u"Corinthians",   u"Samuel",  u"Kings", u"Chronicles",
                                    u"Thessalonians", u"Timothy", u"Peter", u"John"};
constexpr int kMaxLivre = 3;  // "3 John"

// A number in figures: a cardinal or an ordinal.
bool EstNombreEnChiffres(const NoeudEN* n) { return CardinalArabe(n) || Est(n, Categorie::ArabicNumOrd); }

bool PartieDeLaBible(const NoeudEN* n) {
  const std::int64_t valeur = DonneEntier(MotDe(n));
  // "2 Samuel" is accepted and "4 Samuel" is not. The name must match exactly, capital included.
  return valeur >= 1 && valeur <= kMaxLivre &&
         EstExactement(Suivant(n),
                       {kLivresNumerotes[0], kLivresNumerotes[1], kLivresNumerotes[2], kLivresNumerotes[3],
                        kLivresNumerotes[4], kLivresNumerotes[5], kLivresNumerotes[6], kLivresNumerotes[7]});
}

// "12 Baker Street": a capital next, a street name within a few words, nothing between that is a preposition or a
// verb.
bool NumeroDeRue(const NoeudEN* n) {
  constexpr int kDistanceNomDeRue = 4;
  const NoeudEN* suivant = Suivant(n);
  // The capital is tested first: without it, an ordinary count is told apart before the search for
  // a street.
  if (!Est(suivant, ClasseCasse::Initiale)) return false;
  // Filled by TrouveNomDeRue with the end of the name, which is not needed here.
  const NoeudEN* fin = nullptr;
  const NoeudEN* rue = suivant->TrouveNomDeRue(fin) ? suivant : nullptr;
  // The distance is counted from the word after the number, not from the number itself.
  for (const NoeudEN* autre = Suivant(suivant); !rue && autre && Distance(suivant, autre) <= kDistanceNomDeRue;
       autre = autre->Suivant()) {
    if (autre->TrouveNomDeRue(fin)) rue = autre;
  }
  // "5 Americans on Baker Street" has the capital and the street, but the preposition "on" shows
  // that 5 counts people.
  return rue && !Entre(n, rue, Prep) && !Entre(n, rue, &NoeudEN::EstVerbe);
}

// "Floor 6", "(3)", "#2": the number names something.
bool Numerotation(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  // A number with nothing before it is given no name by its context, so it is no numbering.
  if (!CardinalArabe(n) || !avant) return false;
  if (Nom(avant) || GuillemetDouble(avant) || SymboleMonetaire(avant) || Est(avant, Categorie::Symbol) ||
      Est(avant, Categorie::Enumerator))
    return true;
  // Covers "(3)", where the number stands alone between two punctuation marks.
  return Ponctuation(avant) && Ponctuation(Suivant(n));
}

bool EstAutreFigure(const NoeudEN* n) {
  // The length tells the ordinals apart: "9th" has three characters, "10th" has four.
  return (CardinalArabe(n) && DonneEntier(MotDe(n)) > 9) ||
         (Est(n, Categorie::ArabicNumOrd) && Longueur(MotDe(n)) > 3) || Numerotation(n);
}

// Declared here because the functions call each other: a figure stays a figure depending on the
// figures before it, which are judged by the same condition.
bool EstCorreleAUnChiffreNonCorrige(const NoeudEN* n);

bool ChiffreQuiResteChiffre(const NoeudEN* n) {
  // True for a figure that the rule on one-digit numbers leaves as it is, so that its neighbours
  // can follow it.
  return EstNombreEnChiffres(n) && !CardinalOuOrdinalA1ChiffreAEcrireEnLettres(n);
}

// "between 5 and 15", "15 or 5": the number goes with a figure that stays a figure. Only nodes further left are
// asked, so the recursion ends.
bool EstCorreleAUnChiffreNonCorrige(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  // In "15 or 5", "15" is too long to be spelled out and keeps its digits, so "5" keeps them as
  // well.
  if ((Prep(avant) || Virgule(avant) || ConjonctionCoordination(avant)) && ChiffreQuiResteChiffre(Precedent(avant)))
    return true;
  return ChiffreQuiResteChiffre(avant);
}

// "5, 10 and 15", "5 to 20".
bool FaitPartieDUneEnumeration(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return false;
  // The next figure must end its group: nothing, a punctuation mark, "and" or "or" comes after it.
  // "5 to 20." qualifies, but "5 to 20 people" does not, since "people" follows.
  const auto finit = [](const NoeudEN* figure) {
    const NoeudEN* apres = Suivant(figure);
    return !apres || Ponctuation(apres) || AndOuOr(apres);
  };
  if ((Prep(suivant) || AndOuOr(suivant) || Virgule(suivant)) && EstNombreEnChiffres(Suivant(suivant)))
    return finit(Suivant(suivant));
  // Two figures side by side count too, under the same condition on the second.
  return EstNombreEnChiffres(suivant) && finit(suivant);
}

// ---- Numbers written in figures or in words, by what they stand for ----

bool EstChoseComptee(const NoeudEN* n) {
  // What can follow a number that counts or measures: a plural noun, another cardinal, a unit,
  // "o'clock", "am" or "pm". Such a number is a quantity and not the name of something.
  return Est(n, Tag::NNS) || CardinalEnLettres(n) || UniteDeMesure(n) || OClock(n) || Est(n, Mot::AmAdv) ||
         Est(n, Mot::Pm);
}

}  // namespace

bool BillionOuTrillion(const NoeudEN* n) { return Est(n, Mot::Billion) || Est(n, Mot::Trillion); }

bool CardinalArabeEntre2101Et2109(const NoeudEN* n) { return n && n->EstCardinalArabeEntre(2101, 2109); }

bool CardinalEnChiffresTranscriptibleEnLettres(const NoeudEN* n) {
  constexpr int kMaxChiffres = 37;
  if (!CardinalArabe(n)) return false;
  const char16_t marque = DonneMarqueDecimale();
  // The decimal mark is asked for instead of being written in the code, so this condition and
  // NombreDecimalEnChiffres split a number at the same place.
  const ChaineN avant = DonneChiffresAvantCaractere(MotDe(n), marque);
  // Accepts whole numbers up to 9: "5" passes, "12" is too large, and "5.2" has digits after the
  // mark.
  return !avant.empty() && Longueur(avant) < kMaxChiffres && DonneEntier(avant) <= 9 &&
         DonneChiffresApresCaractere(MotDe(n), marque).empty();
}

bool CardinalOuOrdinalEnChiffresSuperieurA9(const NoeudEN* n) {
  // An ordinal is judged by its length, since "9th" has three characters and "10th" four.
  return (CardinalArabe(n) && DonneEntier(MotDe(n)) > 9) || (Est(n, Categorie::ArabicNumOrd) && Longueur(MotDe(n)) > 3);
}

bool DansNombreEnLettresSaufGrandNombre(const NoeudEN* n) { return DansNombreEnLettres(n) && !n->EstGrandNombre(); }

bool DebutNombreEnLettresInferieurA32(const NoeudEN* n) {
  // An excluded bound: 31 passes and 32 does not, so the numbers kept are those a day of the month
  // can have.
  constexpr std::int64_t kMaxJour = 32;
  return DebutNombreEnLettres(n) && n->DonneValeurEntiere() < kMaxJour;
}

// Finds a number in words that names something, as in "chapter five", by ruling out the cases
// where it counts, tells an age or belongs with other numbers.
bool FinNombreEnLettresServantDeNumerotation(const NoeudEN* n) {
  constexpr int kDistanceAutreNombre = 8;
  if (!Est(n, DrapeauNoeud::FinNombreEnLettres)) return false;
  const NoeudEN* debut = n->DonneDebutNombreEnLettres();
  // "one" is mostly a pronoun or a determiner, so it is kept only after another cardinal.
  if (!Est(n, Flexion::Base) || (Est(n, u"one") && !CardinalEnLettres(Precedent(n)))) return false;
  // In "chapter five pages" the plural after the number would make it a count.
  if (EstChoseComptee(Suivant(n))) return false;
  // Without a known start there is no context on the left to examine.
  if (!debut) return true;
  if (const NoeudEN* avant = Precedent(debut)) {
    // "age five" is no numbering that calls for figures, nor is a number after "word".
    if (Est(avant, u"age") || Est(avant, Mot::Word)) return false;
    // "a number one hit" counts nothing; "number two" alone may be a rank.
    if (Est(avant, u"number") && !Nom(Precedent(avant)) && !Nom(Suivant(n))) return false;
  }
  // Another number within eight nodes to the left suggests a series or a comparison, where this
  // one should not be changed alone.
  return !AGauche(debut, CardinalEnChiffresOuEnLettres, kDistanceAutreNombre);
}

bool FinNumeroDeRueEnLettres(const NoeudEN* n) { return Est(n, DrapeauNoeud::FinNombreEnLettres) && NumeroDeRue(n); }

bool FractionEnChiffres(const NoeudEN* n) { return Est(n, Categorie::Fraction); }

bool NomOuPartieDuNombre(const NoeudEN* n) {
  // The end of a number is tested apart from its inside, so that both flags are accepted.
  return Nom(n) || Est(n, DrapeauNoeud::DansNombreEnLettres) || Est(n, DrapeauNoeud::FinNombreEnLettres);
}

bool NombreDecimalEnChiffres(const NoeudEN* n) {
  // A zero after the mark is enough: "5.0" is a decimal, since its decimals "0" are no empty text.
  return CardinalArabe(n) && !DonneChiffresApresCaractere(MotDe(n), DonneMarqueDecimale()).empty();
}

bool NumeroDeRueEnChiffres(const NoeudEN* n) { return CardinalArabe(n) && NumeroDeRue(n); }

bool PasSuiviDUniteDeMesureNiTDU(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* suivant = Suivant(n);
  // A number at the very end of the text has nothing after it, so it passes; a null node does not.
  return !suivant || !(UniteDeMesure(suivant) || SymboleMonetaire(suivant) || suivant->EstPourcentage() ||
                       suivant->EstTraitDUnion());
}

bool SuiviDUneParentheseFermante(const NoeudEN* n) {
  // The parenthesis is sought a few nodes further on, which leaves room for a unit or a currency
  // after the number.
  return n && n->ChercheMotExact(3, u")", SensRecherche::Droite) != nullptr;
}

bool SymboleMesureDePlusDunCaractere(const NoeudEN* n) { return SymboleMesure(n) && Longueur(MotDe(n)) > 1; }

// ---- Conditions ----

bool CardinalOuOrdinalA1ChiffreAEcrireEnLettres(const NoeudEN* n) {
  // Decides whether a small figure such as "5" or "5th" should be spelled out. After the test on
  // its shape, the function looks for reasons to keep the digits: what stands next to the figure
  // first, then its groups and ranges, and at the end the other figures around.
  const Vue mot = MotDe(n);
  const bool chiffre = Longueur(mot) == 1 && CardinalArabe(n);
  // One character for a cardinal, three for an ordinal such as "5th". A figure glued to what
  // precedes it, as in "A5", is part of a code.
  if (!(chiffre || (Longueur(mot) == 3 && Est(n, Categorie::ArabicNumOrd))) || n->EstCollayAuPrecedent()) return false;
  // House numbers and books such as "2 Samuel" are conventionally written in figures.
  if ((CardinalArabe(n) && NumeroDeRue(n)) || PartieDeLaBible(n)) return false;
  const NoeudEN* suivant = Suivant(n);
  const NoeudEN* apres = Suivant(suivant);
  const NoeudEN* avant = Precedent(n);
  if (suivant) {
    // After the figure, a unit, a currency, a percentage, a fraction or a longer number shows that
    // it is a measure or part of a larger expression. A closing parenthesis or quotation mark and
    // a single letter also keep the digits.
    if (SymboleMesure(suivant) || MesurePhysiqueNonAbregee(suivant) || Mot1Lettre(suivant) ||
        suivant->EstPourcentage() || SymboleMonetaire(suivant) || EstExactement(suivant, u")") ||
        GuillemetDouble(suivant) || Est(suivant, Categorie::Fraction) || Est(suivant, Categorie::NumCard) ||
        (CardinalArabe(suivant) && Longueur(MotDe(suivant)) > 1) || Est(suivant, Mot::OClock) ||
        suivant->EstCollayAuPrecedent() || DureeOuMesurePhysiqueNonAbregee(suivant) || MesurePhysique(suivant))
      return false;
    // "5 or 6 billion", "3 and 4 billion years"
    if ((AndOuOr(suivant) || Est(suivant, u"to")) && (EstNombreEnChiffres(apres) || CardinalEnLettres(apres)))
      return false;
  }
  // "from 1 to 2", "between 3 and 4"
  if ((AndOuOr(avant) || Est(avant, u"to")) && EstNombreEnChiffres(Precedent(avant))) return false;
  const auto dateOuHeure = [](const NoeudEN* x) { return Est(x, Categorie::Date) || Est(x, Categorie::Hour); };
  // In "5 and 10:30" the second member is an hour, so the first one must stay in figures beside
  // it.
  if (Est(n, Categorie::Date) || (ConjonctionCoordination(suivant) && dateOuHeure(apres))) return false;
  // The first word of a text is left alone, and so is a figure after a capitalized word, where it
  // may belong to a name.
  if (!avant || Numerotation(n) || Est(avant, ClasseCasse::Initiale) || EstCorreleAUnChiffreNonCorrige(n) ||
      FaitPartieDUneEnumeration(n))
    return false;
  // "3 times 4", "4 times 3"
  if ((Est(suivant, u"times") && CardinalArabe(apres)) || (Est(avant, u"times") && CardinalArabe(Precedent(avant))))
    return false;
  // "March 5", "5 March", "# 5".
  if (Mois(avant) || Mois(suivant) || Est(avant, Categorie::Symbol)) return false;
  // One figure that has to stay in digits keeps the others so: in "we saw 3 cats and 12 dogs", 12
  // is above 9, so "3" is not spelled out. The search goes both ways with no limit of distance,
  // and comes last because it is the widest.
  return !n->ChercheNoeud(kSansLimite, EstAutreFigure, SensRecherche::DeuxCotes);
}

bool NombreOrdinalEnChiffresMalOrthographie(const NoeudEN* n) {
  const Vue mot = MotDe(n);
  // A suffix that the dictionary reads as an ordinal is right, so only the other readings go on.
  // At least one digit must stand before the two letters.
  if (!n || Est(n, Categorie::ArabicNumOrd) || Longueur(mot) <= 2 || DonneEntier(mot) == 0) return false;
  // "22th" passes: the character before the suffix is a digit, "th" is a suffix, and "22" holds
  // only digits. CorrigeNombreOrdinal then finds the right suffix.
  return EstChiffre(CarA(mot, Longueur(mot) - 3)) && FinitParSuffixeOrdinal(mot) &&
         chaineling::ContientJusteDesChiffres(SansFin(mot, 2));
}

bool NombreOrdinalEnChiffresAvecUnCarSpecialAvantLeSuffixe(const NoeudEN* n) {
  const Vue mot = MotDe(n);
  // Four characters is the least: a digit, the special character and the two letters, as in
  // "5-th".
  if (Longueur(mot) < 4 || DonneEntier(mot) == 0 || !FinitParSuffixeOrdinal(mot)) return false;
  const char16_t special = CarA(mot, Longueur(mot) - 3);
  // The folding makes the curly apostrophe equal to the straight one, so both are found.
  const bool apostrophe = Replie(special, Malgray::Variante) == u'\'';
  // What precedes the special character must be digits only, which leaves out hyphenated words
  // that end in the same letters.
  return (special == u'-' || special == u':' || apostrophe) && chaineling::ContientJusteDesChiffres(SansFin(mot, 3));
}

// The bound is a template argument, so that each bound gives a plain function that can be
// registered under its own name.
template <int kLimite>
bool NombreArabeInferieurA(const NoeudEN* n) {
  return n && n->EstNombreArabeInferieurA(kLimite);
}

bool NombreArabeSauf50(const NoeudEN* n) {
  constexpr std::int64_t kSuperBowl50 = 50;  // the one Super Bowl named in figures
  return EstFigure(n) && DonneEntier(MotDe(n)) != kSuperBowl50;
}

bool NombreRomain(const NoeudEN* n) { return Est(n, Categorie::RomanNumCard); }

// "the XV century", "the XIXth century": before "century" the capitals of a well-formed Roman numeral count it, even
// where the dictionary reads them as a name or a letter ("XI", "V", "XIX" tagged a proper noun). The pronoun "I" and
// malformed letters ("IIX", "VX") are none.
bool RomainDeSiecle(const NoeudEN* n) {
  constexpr int kDernierSiecle = 30;
  if (!n) return false;
  // A numeral that the dictionary already knows needs none of the checks below, not even the one
  // on the last century.
  if (NombreRomain(n) || OrdinalRomain(n)) return true;
  Vue mot = MotDe(n);
  constexpr Vue kSuffixes[] = {u"st", u"nd", u"rd", u"th"};
  for (const Vue suffixe : kSuffixes) {
    // The suffix is taken off only if something remains before it: "XIXth" becomes "XIX".
    if (Longueur(mot) > 2 && Vue(mot).ends_with(suffixe)) mot.remove_suffix(suffixe.size());
  }
  if (mot.empty() || mot == Vue(u"I")) return false;
  const int valeur = ValeurNombreRomain(mot);
  // Writing the value again is what proves the spelling. "XIX" gives 19 and then "XIX" again, so
  // it is accepted; malformed letters come back in another form. The test above zero must stay
  // first, since the value is then converted to unsigned.
  return valeur > 0 && valeur <= kDernierSiecle && Vue(DonneNombreRomain(static_cast<unsigned>(valeur))) == mot;
}

bool Milliard(const NoeudEN* n) { return Est(n, Mot::Milliard); }

// The length is tested before the first character is read, because front() has no meaning on an
// empty word.
bool Multiplicateur(const NoeudEN* n) { return Longueur(MotDe(n)) == 1 && RangMultiplicateur(MotDe(n).front()) != 0; }

bool SuiviDeMOuK(const NoeudEN* n) { return Multiplicateur(Suivant(n)); }

bool NombreSuiviDUnite(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  // One match is enough. The test on degrees is given two nodes, because the sign or word and the
  // scale may be separate.
  return n && suivant &&
         (n->EstSuiviDeSymboleMesure(suivant) || n->EstSuiviDeMonnaie(suivant) ||
          n->EstSuiviDeDegresCOuF(suivant, Suivant(suivant)) || n->EstSuiviDePourcentage(suivant) ||
          n->EstSuiviDUniteDeMesure(suivant));
}

bool NombreEnChiffresDifferentDeNombreEnLettres(const NoeudEN* n) {
  // A dash before the figure may be a minus sign or the middle of a range, so the digits alone
  // would not give the value to compare. A figure already corrected is not reported again.
  if (!EstFigure(n) || n->EstCorrige() || CommenceParTiret(n) || EstExactement(Precedent(n), {u"-", u"–", u"—"}))
    return false;
  const bool multiplicateur = Multiplicateur(Suivant(n));
  // The currency is looked for before the figure, then after it, then beyond the multiplier: "$5",
  // "5 $", "5 M $".
  const NoeudEN* monnaie = SymboleOuCodeMonetaire(Precedent(n))                      ? Precedent(n)
                           : SymboleOuCodeMonetaire(Suivant(n))                      ? Suivant(n)
                           : multiplicateur && SymboleOuCodeMonetaire(Suivant(n, 2)) ? Suivant(n, 2)
                                                                                     : nullptr;
  if (!monnaie) {
    // Without a currency, the side of the parenthesis tells where the words are: before it in
    // "five (6)", inside it in "6 (five)".
    return EstExactement(Precedent(n), u"(") ? CompareMotsAvantParenthese(n) : CompareMotsApresParenthese(n);
  }
  // When the letter is what disagrees, as in "$5k (five million dollars)", the error belongs to
  // MultiplicateurIncoherent, and the figure is not reported too.
  if (MultiplicateurIncoherent(Suivant(n))) return false;
  const NoeudEN* debutMontant = Precede(monnaie, n) ? monnaie : n;
  // The amount ends with the currency if it comes last, else with the multiplier, else with the
  // figure: "$" in "5 M $", "M" in "$5 M", "5" in "$5".
  const NoeudEN* finMontant = Precede(n, monnaie) ? monnaie : multiplicateur ? Suivant(n) : n;
  const NoeudEN* avant = Precedent(debutMontant);
  if (EstExactement(avant, u"(")) return CompareMontantAvantParenthese(n, monnaie, finMontant, avant, multiplicateur);
  return CompareMontantApresParenthese(n, monnaie, finMontant, multiplicateur);
}

bool NombreEnChiffresDifferentDeNombreEnLettresNonSuiviDeSymboleMonetaire(const NoeudEN* n) {
  // This condition and the next one share the errors between them by the place of the currency.
  // When it follows the figure, the correction also has to move it to the front, which takes
  // another action.
  return n && !SymboleOuCodeMonetaire(Suivant(n)) && NombreEnChiffresDifferentDeNombreEnLettres(n);
}

bool NombreEnChiffresDifferentDeNombreEnLettresSuiviDeSymboleMonetaire(const NoeudEN* n) {
  return SymboleOuCodeMonetaire(Suivant(n)) && NombreEnChiffresDifferentDeNombreEnLettres(n);
}

bool MultiplicateurIncoherent(const NoeudEN* n) {
  if (!n || n->EstCorrige()) return false;
  // Besides a letter that is a node of its own, this accepts a figure with the letter glued to it,
  // as in "5k". The currency has to stand before the figure.
  const MontantMultiplie montant = DonneMontantMultiplie(n);
  if (!montant.lettre || !montant.monnaie) return false;
  const NoeudEN* mots = nullptr;
  if (EstExactement(Suivant(n), u")")) {
    // "five million dollars ($5k)"
    const NoeudEN* ouvrante = Precedent(montant.monnaie);
    if (!EstExactement(ouvrante, u"(")) return false;
    mots = ouvrante->ChercheFinNombreEnLettresAGauche(true, true);
  } else {
    // "$5k (five million dollars)"
    if (!EstExactement(Suivant(n), u"(") || !Est(Suivant(n, 2), DrapeauNoeud::DebutNombreEnLettres)) return false;
    mots = Suivant(n, 2)->DonneFinNombreEnLettres();
  }
  // Words that count cents, or that name another currency, are not comparable with this amount.
  if (!mots || EstNombreEnLettresOrdinalOuFraction(mots) || EstFormeAssociee(Suivant(mots), montant.monnaie) ||
      !MemeUnite(Suivant(mots), montant.monnaie))
    return false;
  const ChaineN chiffres = mots->DonneNombreEnChiffres();
  const Vue ecrits = montant.chiffres;
  // The digits written must begin the number in words. "six million dollars ($5k)" has a wrong
  // figure, not just a wrong letter, so it is left out here.
  if (chiffres.empty() || !chaineling::ContientJusteDesChiffres(chiffres) || !Vue(chiffres).starts_with(ecrits))
    return false;
  // For "five million" against "$5k", the digits are "5000000", and six zeros remain after "5".
  // That makes rank 6 / 3 = 2, while 'k' has rank 1, so the letter 'M' is stored and the answer is
  // true.
  const Vue reste = Vue(chiffres).substr(ecrits.size());
  // Only whole groups of three zeros can be replaced by a letter. "fifty thousand" against "$5k"
  // leaves four zeros, so changing the letter could not correct it.
  if (reste.size() % 3 != 0 || reste.find_first_not_of(u'0') != Vue::npos) return false;
  const int rang = static_cast<int>(reste.size() / 3);
  if (rang == RangMultiplicateur(montant.multiplicateur)) return false;
  // The letter is left on the node for CorrigeMultiplicateur. With rank 0, as for "$5k (five
  // dollars)", the null character is stored, which means that no letter belongs there.
  n->MetsLettreMultiplicateur(DonneLettreMultiplicateur(rang));
  return true;
}

// ---- Actions ----

bool RemplaceParNombreEnLettresCorrespondant(CorrectionCandidate& c) {
  const NoeudEN* n = c.premier;
  if (!n) return false;
  // Only the part before the point is spelled out, so this action suits whole numbers.
  const ChaineN chiffres = DonneChiffresAvantCaractere(MotDe(n), u'.');
  // The category of the figure decides the words: "5" gives "five" and "5th" gives "fifth".
  const ChaineN lettres =
      Est(n, Categorie::ArabicNumOrd) ? DonneOrdinalEnLettres(chiffres) : DonneCardinalEnLettres(chiffres);
  // When the number could not be spelled out, the candidate is refused and no empty text replaces
  // the figure.
  return !lettres.empty() && c.Remplace(lettres);
}

bool InverseDeuxiemeEtTroisiemeCar(CorrectionCandidate& c) {
  ChaineN texte = c.DonneTexteNoeuds();
  if (Longueur(texte) <= 2) return false;
  // Makes "2105" into "2015", which suits the years that CardinalArabeEntre2101Et2109 finds. The
  // length test above ensures that both positions exist.
  std::swap(texte[1], texte[2]);
  return c.Remplace(texte);
}

bool RemplaceNombreOrdinalEnLettresParNombreArabeCardinalCorrespondant(CorrectionCandidate& c) {
  if (!c.premier) return false;
  std::int64_t valeur = c.premier->DonneValeurEntiere();
  // "March fifth" is read as a noun, which has no value: the day is found by its spelling.
  constexpr int kDernierJour = 31;
  // The loop runs only while no value is known. It spells out the ordinals from 1 to 31 and
  // compares them without regard to case, so "Fifth" is found at 5.
  for (int jour = 1; valeur == 0 && jour <= kDernierJour; ++jour) {
    if (Egal(MotDe(c.premier), DonneOrdinalEnLettres(ChaineN::DepuisNombre(jour)), Malgray::Casse)) valeur = jour;
  }
  // A value still at 0 means that the word is no day, and the candidate is refused.
  return valeur > 0 && c.Remplace(ChaineN::DepuisNombre(valeur));
}

bool RemplaceParCardinalEnLettres(CorrectionCandidate& c) {
  const ChaineN lettres = c.premier ? DonneCardinalEnLettres(MotDe(c.premier)) : ChaineN();
  return !lettres.empty() && c.Remplace(lettres);
}

bool RemplaceParNombreEnChiffresCorrespondant(CorrectionCandidate& c) {
  // The last node is passed along to mark where the number stops; the digits then take the format
  // chosen in the settings.
  const ChaineN chiffres = c.premier ? c.premier->DonneNombreEnChiffres(c.dernier) : ChaineN();
  return !chiffres.empty() && c.Remplace(FormateNombreSelonReglages(chiffres));
}

bool RemplaceParNombreEnChiffresCorrespondantEtPlaceSymboleMonetaireDevant(CorrectionCandidate& c) {
  const ChaineN chiffres = c.premier ? c.premier->DonneNombreEnChiffres() : ChaineN();
  if (chiffres.empty() || !c.dernier) return false;
  // Stays empty unless the settings ask for a space, in which case the symbol touches the number.
  Vue espace;
  switch (ReglagesCourants().EspaceApresSymboleDevise()) {
    case TypeEspace::Secable:
      espace = u" ";
      break;
    case TypeEspace::Insecable:
      espace = u"\u00A0";
      break;
    case TypeEspace::Fine:
      espace = u"\u2009";
      break;
    default:
      break;
  }
  // The last node of the span has to be the currency: it is moved in front of the digits, so "five
  // hundred $" gives "$500" when no space is set.
  return c.Remplace(Joins({MotDe(c.dernier), espace, FormateNombreSelonReglages(chiffres)}));
}

bool RemplaceParNombreEnLettresCorrespondantEtRemplaceOneParA(CorrectionCandidate& c) {
  // This first call already sets the replacement, which is then read back and changed only if it
  // starts with "one ".
  if (!RemplaceParNombreEnLettresCorrespondant(c)) return false;
  const ChaineN lettres = c.remplacement;
  if (!CommencePar(lettres, u"one ", Malgray::Casse)) return true;
  // Dropping three characters keeps the space: "one hundred" becomes "a hundred". "one" alone has
  // no space after it and stays as it is.
  return c.Remplace(Joins({u"a", Vue(lettres).substr(3)}));
}

bool RemplaceParNombreRomainCorrespondant(CorrectionCandidate& c) {
  // The article belongs to the span but not to the numeral, so "the 8th" is replaced as a whole by
  // "VIII".
  const NoeudEN* n = Est(c.premier, u"the") ? Suivant(c.premier) : c.premier;
  const std::int64_t valeur = DonneEntier(MotDe(n));
  // The largest number that the usual seven letters can write without a bar above them.
  constexpr std::int64_t kMaxRomain = 3999;
  if (!EstFigure(n) || valeur <= 0 || valeur > kMaxRomain) return false;
  return c.Remplace(DonneNombreRomain(static_cast<unsigned>(valeur)));
}

bool CorrigeNombreOrdinal(CorrectionCandidate& c) {
  const Vue mot = MotDe(c.premier);
  if (Longueur(mot) <= 2) return false;
  const Vue chiffres = SansFin(mot, 2);
  // The suffix is worked out again from the digits: "22th" gives "22" and then "22nd". Capitals
  // are kept, so "22TH" gives "22ND".
  ChaineN suffixe = DonneSuffixeOrdinal(chiffres);
  if (EstToutEnMajuscules(mot.substr(mot.size() - 2))) suffixe = EnMajuscules(suffixe);
  const ChaineN ordinal = Joins({chiffres, suffixe});
  // An ordinal that was already right is refused, so that nothing is replaced by itself.
  return ordinal != mot && c.Remplace(ordinal);
}

bool SupprimeCarSpecialDuNombreOrdinal(CorrectionCandidate& c) {
  const Vue mot = MotDe(c.premier);
  if (Longueur(mot) < 3) return false;
  ChaineN sans(mot);
  // The special character is the third from the end. "5-th" has four characters, so the one at
  // index 1 goes and "5th" remains. NombreOrdinalEnChiffresAvecUnCarSpecialAvantLeSuffixe has
  // checked that place.
  sans.erase(sans.size() - 3, 1);
  return c.Remplace(sans);
}

bool RemplaceRomainParNombreArabeOrdinalCorrespondant(CorrectionCandidate& c) {
  const int valeur = c.premier ? ValeurNombreRomain(MotDe(c.premier)) : 0;
  // A word without a Roman value is refused; "XIX" has the value 19 and gives "19th".
  if (valeur <= 0) return false;
  return c.Remplace(DonneOrdinalEnChiffres(ChaineN::DepuisNombre(valeur)));
}

// The figure keeps the form that the writer gave it, which the comparison has written: "12000" for "13000", "12.000"
// for "13.000", "12,000" for "13,000".
bool CorrigeNombreDifferent(CorrectionCandidate& c) {
  // The prepared text is empty unless a comparison has found a difference on this very node, so
  // this action is of use only after such a condition.
  if (!c.premier || c.premier->DonneTextePrepare().empty()) return false;
  return c.Remplace(c.premier->DonneTextePrepare());
}

bool CorrigeNombreDifferentEtMetsSymboleMonetaireAvant(CorrectionCandidate& c) {
  if (!CorrigeNombreDifferent(c) || !c.dernier) return false;
  // The first action has just set the replacement, and this one puts the currency from the end of
  // the span before it, without a space.
  return c.Remplace(Joins({MotDe(c.dernier), c.remplacement}));
}

bool CorrigeMultiplicateur(CorrectionCandidate& c) {
  // The node is taken apart again in the same way as in MultiplicateurIncoherent, so both see the
  // same digits and letter.
  const MontantMultiplie montant = DonneMontantMultiplie(c.premier);
  if (!montant.lettre) return false;
  const char16_t lettre = c.premier->DonneLettreMultiplicateur();
  // If the letter is a node of its own, only the letter is replaced: "k" gives "M". If it is glued
  // to the figure, the digits must be written again: "5k" gives "5M", or "5" when no letter
  // belongs there.
  ChaineN correction = Multiplicateur(c.premier) ? ChaineN() : ChaineN(montant.chiffres);
  if (lettre) correction.push_back(lettre);
  // The text is empty when a separate letter should simply go; the candidate is then refused.
  return !correction.empty() && c.Remplace(correction);
}

// ---- Messages ----

Message MsgAlerteBillionTrillion(const CorrectionCandidate& c) {
  // French "billion" is 10¹², and a French "trillion" 10¹⁸.
  if (Est(c.premier, Mot::Billion))
    return {u"Make sure that you use \vGbillion\vg for 10⁹. If you mean 10¹², use \vGtrillion\vg instead.",
            Niveau::Possible, CodeErreur::EN_TrillionBillion, Guide::LienDicoDef, Regroupement::AlerteConfusions};
  // Reached by whatever is not "billion", so the first node has to satisfy BillionOuTrillion for
  // the text to be true.
  return {u"Make sure that you use \vGtrillion\vg for 10¹². If you mean 10¹⁸, use \vGquintillion\vg instead.",
          Niveau::Possible, CodeErreur::EN_QuintillionTrillion, Guide::LienDicoDef, Regroupement::AlerteConfusions};
}

Message MsgAlerteNombreAEcrireEnLettresDevantUniteDeMesure(const CorrectionCandidate& c) {
  // The words are worked out here from the figure itself, because the message shows them together
  // with the unit and not as the replacement alone.
  const ChaineN lettres =
      c.premier ? DonneCardinalEnLettres(DonneChiffresAvantCaractere(MotDe(c.premier), u'.')) : ChaineN();
  return {Formate(u"When accompanying unabbreviated units of measurement, numbers are usually spelled out in full: "
                  u"\vG%s %s\vg.",
                  lettres, MotDe(c.DonneNoeud())),
          Niveau::Possible, CodeErreur::EN_NumeralOrWord, Guide::Typo_OtherNumerical, Regroupement::AlerteGraphie};
}

Message MsgAnneeErronee(const CorrectionCandidate& c) {
  // Asks about the corrected year, so it needs the action to have set the replacement.
  return {Formate(u"Did you mean \vG%s\vg?", c.remplacement), Niveau::Certain, CodeErreur::EN_Date, Guide{},
          Regroupement::Confusions};
}

Message MsgNombreAEcrireEnChiffresCommeNumero(const CorrectionCandidate& c) {
  // After a month, the number is a day: "March five" calls for the text about dates and not the
  // one about floors and chapters.
  if (Mois(Precedent(c.premier)))
    return {u"Cardinal numbers must be written in numerals in a date.", Niveau::Certain, CodeErreur::EN_Numeral,
            Guide::Typo_Date, Regroupement::Graphie};
  return {
      u"Numbers that designate a particular thing (e.g. \vIFloor 6\vi, \vIChapter 3\vi, etc.) are usually "
      u"written in numerals.",
      Niveau::Certain, CodeErreur::EN_Numeral, Guide::Typo_Numbers, Regroupement::Graphie};
}

Message MsgNombreAEcrireEnChiffresDansUneDate(const CorrectionCandidate& c) {
  return {Formate(u"%s numbers must be written in numerals in a date.",
                  PeutEtre(c.dernier, Categorie::NumOrd) ? u"Ordinal" : u"Cardinal"),
          Niveau::Certain, CodeErreur::EN_Numeral, Guide::Typo_OtherNumerical, Regroupement::Graphie};
}

Message MsgNombreAEcrireEnChiffresDerriereSymboleMonnaie(const CorrectionCandidate& c) {
  const Vue symbole = MotDe(c.DonneNoeud());
  // The word after the span tells the two cases apart: in "$five million" it is a large number,
  // which may stay in words, so only "five" has to be written in figures.
  const NoeudEN* apres = Suivant(c.dernier);
  return {Formate(apres && apres->EstGrandNombre()
                      ? u"Amounts higher than one million should be written as a mixture of numerals and spelled-out "
                        u"numbers when the currency is expressed with a symbol (\vG%s\vg)."
                      : u"Amounts lower than one million should be written in numerals when the currency is expressed "
                        u"with a symbol (\vG%s\vg).",
                  symbole),
          Niveau::Certain, CodeErreur::EN_Numeral, Guide::Typo_Money, Regroupement::Graphie};
}

Message MsgNombreAEcrireEnChiffresDevantMesureAbregee(const CorrectionCandidate& c) {
  const Vue unite = MotDe(c.DonneNoeud());
  // The percent sign has a text of its own, since it is not an abbreviated unit.
  if (Egal(unite, u"%", Malgray::Casse))
    return {u"The percent symbol should always be accompanied by a numeral.", Niveau::Certain, CodeErreur::EN_Numeral,
            Guide::Typo_OtherNumerical, Regroupement::Graphie};
  return {Formate(u"The number \vG%s\vg should be displayed as a numeral when the unit of measurement \vG%s\vg is "
                  u"abbreviated.",
                  c.remplacement, unite),
          Niveau::Certain, CodeErreur::EN_Numeral, Guide::Typo_OtherNumerical, Regroupement::Graphie};
}

Message MsgNombreAEcrireEnChiffresDevantSymboleMonnaie(const CorrectionCandidate& c) {
  return {Formate(u"The currency symbol \vG%s\vg should go before the amount of money, which should be written in "
                  u"numerals when it’s lower than one million.",
                  MotDe(c.dernier)),
          Niveau::Certain, CodeErreur::EN_Numeral, Guide::Typo_Money, Regroupement::Graphie};
}

Message MsgAbrevOrdinaux(const CorrectionCandidate& c) {
  const Vue ordinal = c.remplacement;
  const Vue suffixe = Longueur(ordinal) >= 2 ? ordinal.substr(ordinal.size() - 2) : Vue();
  // The position where the suffix starts, which is also the number of digits. For "22nd" it is 2,
  // the digit shown is the "2" at index 1, and the suffix is "nd".
  const int fin = Longueur(ordinal) - 2;
  // "11th", "12th", "13th" end with two digits that rule their suffix.
  const bool deuxChiffres = fin >= 2 && CarA(ordinal, fin - 2) == u'1' && Egal(suffixe, u"th", Malgray::Casse);
  // For "111th" it is 3; the digit at index 1 is '1' and the suffix is "th", so the two digits
  // "11" are shown.
  const Vue chiffres = fin >= 1 ? SousVue(ordinal, deuxChiffres ? fin - 2 : fin - 1, deuxChiffres ? 2 : 1) : Vue();
  return {Formate(u"Ordinal numbers ending with \vG%s\vg have the suffix \vG%s\vg.", chiffres, suffixe),
          Niveau::Certain, CodeErreur::EN_Number, Guide::Typo_OtherNumerical, Regroupement::Graphie};
}

Message MsgAbrevOrdinauxCarSpec(const CorrectionCandidate& c) {
  const Vue mot = MotDe(c.premier);
  // The replacement is one character shorter than the word, so its suffix starts where the special
  // character stood: for "5-th" and "5th", 3 - 2 = 1, which is the hyphen.
  const int position = Longueur(c.remplacement) - 2;
  return {Formate(u"The special character \vG%c\vg is not necessary when you write an ordinal number.",
                  CarA(mot, position)),
          Niveau::Certain, CodeErreur::EN_Number, Guide::Typo_OtherNumerical, Regroupement::Graphie};
}

Message MsgNombreRomainPourEvenementSportif(const CorrectionCandidate& c) {
  // Matching only the start covers "Olympic", "Olympics" and "Olympiad", in either case.
  const bool olympiques = CommencePar(MotDe(c.DonneNoeud()), u"Olym", Malgray::Casse);
  return {olympiques ? u"The names of Olympic Games should be written with Roman numerals."
                     : u"Except for the Super Bowl 50, the name of the Super Bowl should be written with Roman "
                       u"numerals.",
          Niveau::Certain, CodeErreur::EN_RomanNumeral, Guide::Typo_OtherNumerical, Regroupement::Graphie};
}

// Shows the whole amount even if only a part of it is replaced, since a letter alone would not say
// which value is meant.
Message MsgNombreChiffresLettresErronay(const CorrectionCandidate& c) {
  const NoeudEN* n = c.premier;
  ChaineN juste = c.remplacement, ecrit = c.DonneTexteNoeuds();
  if (juste.empty()) {
    // With no replacement, the letter is to go, so the right amount is the number before it.
    juste = ChaineN(MotDe(Precedent(n)));
    ecrit = TexteEntre(Precedent(n), n);
  } else if (Multiplicateur(n)) {
    // The node is the letter, so the figure before it is put back, with the same spacing as in the
    // text: "5 k" is answered with "5 M".
    juste = Joins({MotDe(Precedent(n)), n->EstCollayAuPrecedent() ? u"" : u" ", c.remplacement});
    ecrit = TexteEntre(Precedent(n), n);
  } else if (Multiplicateur(Suivant(n))) {
    // The node is the figure and its multiplier stays, so the letter is added after the new figure
    // for the reader to compare like with like.
    juste = Joins({c.remplacement, n->EstCollayAuSuivant() ? u"" : u" ", MotDe(Suivant(n))});
    ecrit = TexteEntre(n, Suivant(n));
  }
  return {Formate(u"The value corresponding to the spelled-out number is \vG%s\vg, not \vG%s\vg.", juste, ecrit),
          Niveau::Certain, CodeErreur::EN_Number, Guide{}, Regroupement::Confusions};
}

void EnregistreChiffres(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, NombreOrdinalEnChiffresMalOrthographie, NombreOrdinalEnChiffresAvecUnCarSpecialAvantLeSuffixe,
             CardinalOuOrdinalA1ChiffreAEcrireEnLettres, NombreArabeSauf50, NombreRomain, RomainDeSiecle, Milliard,
             Multiplicateur, SuiviDeMOuK, NombreSuiviDUnite, NombreEnChiffresDifferentDeNombreEnLettres,
             NombreEnChiffresDifferentDeNombreEnLettresNonSuiviDeSymboleMonetaire,
             NombreEnChiffresDifferentDeNombreEnLettresSuiviDeSymboleMonetaire, MultiplicateurIncoherent,
             RemplaceParNombreEnLettresCorrespondant, RemplaceParNombreRomainCorrespondant, CorrigeNombreOrdinal,
             SupprimeCarSpecialDuNombreOrdinal, RemplaceRomainParNombreArabeOrdinalCorrespondant,
             CorrigeNombreDifferent, CorrigeNombreDifferentEtMetsSymboleMonetaireAvant, CorrigeMultiplicateur,
             MsgAbrevOrdinaux, MsgAbrevOrdinauxCarSpec, MsgNombreRomainPourEvenementSportif,
             MsgNombreChiffresLettresErronay);
  ENREGISTRE(registre, BillionOuTrillion, CardinalArabeEntre2101Et2109, CardinalEnChiffresTranscriptibleEnLettres,
             CardinalOuOrdinalEnChiffresSuperieurA9, DansNombreEnLettresSaufGrandNombre,
             DebutNombreEnLettresInferieurA32, EstCorreleAUnChiffreNonCorrige, FaitPartieDUneEnumeration,
             FinNombreEnLettresServantDeNumerotation, FinNumeroDeRueEnLettres, FractionEnChiffres, NomOuPartieDuNombre,
             NombreDecimalEnChiffres, NumeroDeRue, NumeroDeRueEnChiffres, Numerotation, PartieDeLaBible,
             PasSuiviDUniteDeMesureNiTDU, SuiviDUneParentheseFermante, SymboleMesureDePlusDunCaractere,
             InverseDeuxiemeEtTroisiemeCar, RemplaceNombreOrdinalEnLettresParNombreArabeCardinalCorrespondant,
             RemplaceParCardinalEnLettres, RemplaceParNombreEnChiffresCorrespondant,
             RemplaceParNombreEnChiffresCorrespondantEtPlaceSymboleMonetaireDevant,
             RemplaceParNombreEnLettresCorrespondantEtRemplaceOneParA, MsgAlerteBillionTrillion,
             MsgAlerteNombreAEcrireEnLettresDevantUniteDeMesure, MsgAnneeErronee, MsgNombreAEcrireEnChiffresCommeNumero,
             MsgNombreAEcrireEnChiffresDansUneDate, MsgNombreAEcrireEnChiffresDerriereSymboleMonnaie,
             MsgNombreAEcrireEnChiffresDevantMesureAbregee, MsgNombreAEcrireEnChiffresDevantSymboleMonnaie);
  // The family of bounds: "NombreArabeInferieurA3" to "NombreArabeInferieurA24", and 500.
  [&registre]<int... kBornes>(std::integer_sequence<int, kBornes...>) {
    // The order carries the meaning: the name at index i is tied to the bound i + 3, from 3 at
    // index 0 to 24 at index 21. A name that is added or moved must keep this step, and the length
    // 22 given to the sequence must follow the table.
    static constexpr std::string_view kNoms[] = {
        "NombreArabeInferieurA3",  "NombreArabeInferieurA4",  "NombreArabeInferieurA5",  "NombreArabeInferieurA6",
        "NombreArabeInferieurA7",  "NombreArabeInferieurA8",  "NombreArabeInferieurA9",  "NombreArabeInferieurA10",
        "NombreArabeInferieurA11", "NombreArabeInferieurA12", "NombreArabeInferieurA13", "NombreArabeInferieurA14",
        "NombreArabeInferieurA15", "NombreArabeInferieurA16", "NombreArabeInferieurA17", "NombreArabeInferieurA18",
        "NombreArabeInferieurA19", "NombreArabeInferieurA20", "NombreArabeInferieurA21", "NombreArabeInferieurA22",
        "NombreArabeInferieurA23", "NombreArabeInferieurA24"};
    (registre.Ajoute(kNoms[kBornes], NombreArabeInferieurA<kBornes + 3>), ...);
  }
  (std::make_integer_sequence<int, 22>());
  // Outside the run of consecutive bounds, so it is registered by itself.
  registre.Ajoute("NombreArabeInferieurA500", NombreArabeInferieurA<500>);
  // These messages show the node that DonneNoeud gives without an argument, the one labelled "#",
  // so their rules must set that label.
  for (const char* nom :
       {"MsgAlerteNombreAEcrireEnLettresDevantUniteDeMesure", "MsgNombreAEcrireEnChiffresDerriereSymboleMonnaie",
        "MsgNombreAEcrireEnChiffresDevantMesureAbregee"})
    registre.ExigeEtiquette(nom, u"#");
  registre.Ajoute(kMessages);
  registre.ExigeEtiquette("MsgNombreRomainPourEvenementSportif", u"#");
  registre.Implique("NombreOrdinalEnChiffresAvecUnCarSpecialAvantLeSuffixe", u"case=none");
  registre.Implique("NombreOrdinalEnChiffresMalOrthographie", u"case=none");
  // Follows from the first test of the condition, which accepts only cardinals and ordinals in
  // figures. If that test is widened, this line has to change with it.
  registre.Implique("CardinalOuOrdinalA1ChiffreAEcrireEnLettres", u"cat=ArabicNumCard,ArabicNumOrd");
  registre.Implique("NombreEnChiffresDifferentDeNombreEnLettresNonSuiviDeSymboleMonetaire",
                    u"cat=ArabicNumCard,ArabicNumOrd");
  registre.Implique("NombreEnChiffresDifferentDeNombreEnLettresSuiviDeSymboleMonetaire",
                    u"cat=ArabicNumCard,ArabicNumOrd");
  // Both layouts that the condition accepts have a parenthesis right after the node: ")" when the
  // amount is inside, "(" when the words are.
  registre.Implique("MultiplicateurIncoherent", uR"t(next.("("|")"))t");
}

}  // namespace parlix
