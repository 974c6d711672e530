/*
 * Turns figures into English words and Roman numerals, and turns word values and Roman numerals
 * back into numbers. Figures are cut into groups of three digits from the right, and the words are
 * put together from the last group to the first. Word values go the other way: the list is split
 * at its largest scale word and both sides are converted by recursion. Numbers travel as text on
 * both paths, so their size is not bound by an integer type until a caller asks for one. The
 * tables are constant and no state is kept between calls.
 */
#include "sentence/number_words.h"

#include <algorithm>
#include <iterator>

namespace parlix {
namespace {

struct MotNombre {
  Vue cardinal;
  Vue ordinal;

  Vue Forme(bool enOrdinal) const { return enOrdinal ? ordinal : cardinal; }
};

// The index is the value itself, from 0 to 19, so the order of the entries matters.
constexpr MotNombre kUnites[] = {
    {u"zero", u"zeroth"},         {u"one", u"first"},           {u"two", u"second"},
    {u"three", u"third"},         {u"four", u"fourth"},         {u"five", u"fifth"},
    {u"six", u"sixth"},           {u"seven", u"seventh"},       {u"eight", u"eighth"},
    {u"nine", u"ninth"},          {u"ten", u"tenth"},           {u"eleven", u"eleventh"},
    {u"twelve", u"twelfth"},      {u"thirteen", u"thirteenth"}, {u"fourteen", u"fourteenth"},
    {u"fifteen", u"fifteenth"},   {u"sixteen", u"sixteenth"},   {u"seventeen", u"seventeenth"},
    {u"eighteen", u"eighteenth"}, {u"nineteen", u"nineteenth"}};
// The index is the tens digit less 2: "forty" is entry 2.
constexpr MotNombre kDizaines[] = {{u"twenty", u"twentieth"}, {u"thirty", u"thirtieth"}, {u"forty", u"fortieth"},
                                   {u"fifty", u"fiftieth"},   {u"sixty", u"sixtieth"},   {u"seventy", u"seventieth"},
                                   {u"eighty", u"eightieth"}, {u"ninety", u"ninetieth"}};
constexpr MotNombre kCent = {u"hundred", u"hundredth"};
// Their ordinals take "th".
constexpr Vue kEchelles[] = {u"thousand",   u"million",    u"billion",   u"trillion",  u"quadrillion", u"quintillion",
                             u"sextillion", u"septillion", u"octillion", u"nonillion", u"decillion"};

constexpr int kMille = 1000;

// Expects 0 to 999, since the hundreds digit indexes kUnites directly. The ordinal form goes to
// the last word alone: 342 gives "three hundred and forty-second". The recursion is one level
// deep, because the remainder is below 100.
ChaineN TrancheEnLettres(int valeur, bool ordinal) {
  if (valeur < 20) return kUnites[valeur].Forme(ordinal);
  if (valeur < 100) {
    const MotNombre& dizaine = kDizaines[valeur / 10 - 2];
    if (valeur % 10 == 0) return dizaine.Forme(ordinal);
    return Joins({dizaine.cardinal, u"-", kUnites[valeur % 10].Forme(ordinal)});
  }
  const Vue centaines = kUnites[valeur / 100].cardinal;
  if (valeur % 100 == 0) return Joins({centaines, u" ", kCent.Forme(ordinal)});
  return Joins({centaines, u" hundred and ", TrancheEnLettres(valeur % 100, ordinal)});
}

ChaineN EnLettres(Vue chiffres, bool ordinal) {
  // Eleven scale words and the group without one make 12 groups, hence 36 digits at most. A longer
  // number would read past the end of kEchelles.
  if (chiffres.empty() || chiffres.size() > 3 * (std::size(kEchelles) + 1)) return {};
  if (chiffres.find_first_not_of(u"0123456789") != Vue::npos) return {};
  ChaineN mots;
  // `rang` counts the groups from the right: 0 has no scale word, 1 is thousands. Words already
  // built are kept at the end of the new text.
  for (int rang = 0; !chiffres.empty(); ++rang, chiffres = SansFin(chiffres, 3)) {
    const int tranche = static_cast<int>(DonneEntier(SousVue(chiffres, std::max(0, Longueur(chiffres) - 3))));
    // An empty group adds no scale word: "1000005" gives "one million five".
    if (tranche == 0) continue;
    // Only the last word of the number is an ordinal.
    const Vue suite = mots.empty() ? (ordinal ? u"th" : u"") : u" ";
    // If the groups to the right were all zero, the scale word is the last word and takes the
    // "th": "21000" gives "twenty-one thousandth".
    mots = rang == 0 ? TrancheEnLettres(tranche, ordinal)
                     : Joins({TrancheEnLettres(tranche, false), u" ", kEchelles[rang - 1], suite, mots});
  }
  // No words at this point means that every digit was 0, which reads "zero" or "zeroth".
  return mots.empty() ? TrancheEnLettres(0, ordinal) : mots;
}

int ValeurLettreRomaine(char16_t lettre) {
  constexpr Vue kLettres = u"IVXLCDM";
  constexpr int kValeurs[] = {1, 5, 10, 50, 100, 500, 1000};
  const std::size_t rang = kLettres.find(UniCaractere::Majuscule(lettre));
  // Lower case counts as upper case. A character that is no numeral is worth 0.
  return rang == Vue::npos ? 0 : kValeurs[rang];
}

// The values before the first 0 that follows a number.
std::span<const int> Significatives(std::span<const int> valeurs) {
  return valeurs.first(static_cast<std::size_t>(std::ranges::find(valeurs, 0) - valeurs.begin()));
}

// Number of zeros that a scale word stands for: 1006 gives 6, 1000 gives 3, and 100 gives 2. The
// cap of 100 bounds the zeros that one value can add.
int Exposant(int echelle) { return echelle > kMille ? std::min(echelle - kMille, 100) : echelle == kMille ? 3 : 2; }

// The largest scale word splits the number: what precedes multiplies it, what follows is added.
ChaineN EnChiffres(std::span<const int> valeurs) {
  // Searching backwards picks the last of equal scale words. For 2, 1006, 1006 the left part is
  // then 2000000 and gains six more zeros; splitting at the first would leave "2" beside
  // "1000000".
  const auto echelle = std::max_element(valeurs.rbegin(), valeurs.rend());
  // Without a scale word the values are added: 40 and 2 give "42". An empty list gives "0", and
  // testing for it first keeps `echelle` from being read at the end.
  if (valeurs.empty() || *echelle < 100) {
    std::int64_t somme = 0;
    for (const int valeur : valeurs) somme += valeur;
    return ChaineN::DepuisNombre(somme);
  }
  const auto position = static_cast<std::size_t>(valeurs.rend() - echelle - 1);
  // A scale word with nothing before it counts once, so "hundred" alone is 100.
  ChaineN chiffres = position == 0 ? ChaineN(u"1") : EnChiffres(valeurs.first(position));
  const ChaineN reste = EnChiffres(valeurs.subspan(position + 1));
  // Zeros fill the gap between the scale and the remainder. For 5, 1000 the remainder is "0", so
  // two zeros are added and the result is "5000"; for 3, 100, 5 one zero gives "305".
  chiffres.append(static_cast<std::size_t>(std::max(0, Exposant(*echelle) - reste.Longueur())), u'0');
  return chiffres + reste;
}

}  // namespace

ChaineN DonneCardinalEnLettres(Vue chiffres) { return EnLettres(chiffres, false); }

ChaineN DonneOrdinalEnLettres(Vue chiffres) { return EnLettres(chiffres, true); }

ChaineN DonneSuffixeOrdinal(Vue chiffres) {
  // A 1 in the tens place rules out the other endings: "12" and "112" take "th", while "22" takes
  // "nd".
  if (CarA(chiffres, Longueur(chiffres) - 2) == u'1') return u"th";
  switch (DernierCar(chiffres)) {
    case u'1':
      return u"st";
    case u'2':
      return u"nd";
    case u'3':
      return u"rd";
    default:
      return u"th";
  }
}

// Leading zeros are dropped while another digit follows, so "000" still keeps one and gives "0th".
ChaineN DonneOrdinalEnChiffres(Vue chiffres) {
  while (PremierCar(chiffres) == u'0' && UniCaractere::EstChiffre(CarA(chiffres, 1))) chiffres.remove_prefix(1);
  return Joins({chiffres, DonneSuffixeOrdinal(chiffres)});
}

int ValeurNombreRomain(Vue nombre) {
  int total = 0;
  for (int i = 0; i < Longueur(nombre); ++i) {
    const int valeur = ValeurLettreRomaine(nombre[i]);
    // A letter smaller than its right neighbour is subtracted: "XIV" is 10 - 1 + 5 = 14.
    total += valeur < ValeurLettreRomaine(CarA(nombre, i + 1)) ? -valeur : valeur;
  }
  return total;
}

// Expects one decimal digit and the three letters of its place. With X, V and I, 9 gives "IX", 4
// gives "IV" and 7 gives one V and two I; 0 gives nothing.
ChaineN DonneChiffreRomain(unsigned chiffre, char16_t dix, char16_t cinq, char16_t un) {
  if (chiffre == 9) return {un, dix};
  if (chiffre == 4) return {un, cinq};
  return ChaineN(chiffre / 5, cinq) + ChaineN(chiffre % 5, un);
}

// 1994 is built as M, CM, XC, IV. Thousands simply repeat M, so 4000 is "MMMM", and 0 gives an
// empty text.
ChaineN DonneNombreRomain(unsigned valeur) {
  return Joins({ChaineN(valeur / 1000, u'M'), DonneChiffreRomain(valeur / 100 % 10, u'M', u'D', u'C'),
                DonneChiffreRomain(valeur / 10 % 10, u'C', u'L', u'X'),
                DonneChiffreRomain(valeur % 10, u'X', u'V', u'I')});
}

int DonneRangPrefixeMultiplicateur(Vue prefixe) {
  // The length test is needed because find would report position 0 for an empty text and would
  // also accept a run such as "MG".
  const std::size_t rang = prefixe.size() == 1 ? Vue(u"kMGTPEZY").find(prefixe) : Vue::npos;
  return rang == Vue::npos ? 0 : static_cast<int>(rang) + 1;
}

std::int64_t ValeurMotsNombres(std::span<const int> valeurs) {
  return DonneEntier(EnChiffres(Significatives(valeurs)));
}

// Leading zeros are skipped first, as the cut at the first 0 would otherwise leave nothing: 0, 5,
// 0, 7 gives "5". A list of zeros alone gives "0". ValeurMotsNombres does not skip them, so the
// two differ on such lists.
ChaineN DonneChiffresDepuisValeursMots(std::span<const int> valeurs, bool cardinal) {
  while (!valeurs.empty() && valeurs.front() == 0) valeurs = valeurs.subspan(1);
  const ChaineN chiffres = EnChiffres(Significatives(valeurs));
  return cardinal ? chiffres : DonneOrdinalEnChiffres(chiffres);
}

}  // namespace parlix
