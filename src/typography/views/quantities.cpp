// Finds how much: amounts of money, percentages, quantities, totalities and bounded numbers.
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "typography/views/pragmatic.h"

namespace parlix::vues {
namespace {

// Checked on the first node of a number: in these forms the figures identify, date or label
// something rather than count it.
constexpr Categorie kFormesSansQuantite[] = {
    Categorie::Nulle,  Categorie::RomanNumCard, Categorie::Identifier, Categorie::Enumerator, Categorie::TelNum,
    Categorie::Number, Categorie::Hour,         Categorie::Date,       Categorie::Position,   Categorie::PostCode,
    Categorie::Email,  Categorie::URL,          Categorie::Path};

// These words play two parts: before a numeral noun they introduce a number, "several hundred",
// and before another noun they are an indefinite quantity, "several cars".
constexpr Mot kQuantifieurs[] = {Mot::ACouple, Mot::ACoupleOf, Mot::LotsOf, Mot::Some, Mot::Many, Mot::Several};

bool EstCardinal(const NoeudEN* n) { return Est(n, &NoeudEN::EstCardinal); }
bool EstAnnee(const NoeudEN* n) { return Est(n, &NoeudEN::EstAnnee); }
bool EstTrait(const NoeudEN* n) { return Est(n, &NoeudEN::EstTraitDUnion); }
bool EstAOuAn(const NoeudEN* n) { return Est(n, &NoeudEN::EstArticleIndefini); }
bool EstMonnaie(const NoeudEN* n) { return Est(n, &NoeudEN::EstMonnaieOuUniteDeMesure); }
bool EstNomNumeral(const NoeudEN* n) { return Est(n, Propriete::XAine); }
// A form other than the base one, such as "hundreds", which can start a quantity without a number
// before it.
bool EstNumeralPluriel(const NoeudEN* n) { return EstNomNumeral(n) && !Est(n, Flexion::Base); }
bool PeutEtreFraction(const NoeudEN* n) { return PeutEtre(n, Propriete::Fraction) && !n->EstPourcentage(); }

// "a quarter mile", but not "a quarter-final" or "a third time".
bool FractionEstUnNombre(const NoeudEN* fraction) {
  const NoeudEN* suivant = Suivant(fraction);
  // A noun after the fraction must be a physical measure, or the word is an ordinal in disguise.
  // Any other word may follow, as in "a third of".
  return !EstTrait(suivant) && !(Est(suivant, &NoeudEN::EstNom) && !Est(suivant, Propriete::MesurePhysique));
}

// Asked of each node after the start, to see whether the number goes on through it. Linking words
// such as "of" or "and" count only if what surrounds them is numeral.
bool ContinueLeNombre(const NoeudEN* n) {
  const NoeudEN *precedent = Precedent(n), *suivant = Suivant(n);
  // In "twenty-five thousand" split at the hyphen, the hyphen passes because "five" follows, then
  // "five" and "thousand" pass by themselves. A year does not continue a number.
  if ((EstCardinal(n) && !EstAnnee(n)) || (EstTrait(n) && EstCardinal(suivant)) || EstNomNumeral(n)) return true;
  if (EstAOuAn(n)) return EstNomNumeral(suivant) || PeutEtreFraction(suivant);  // half a million
  if (Est(n, u"of"))
    return PeutEtreFraction(precedent) && EstAOuAn(suivant) && EstNomNumeral(Suivant(suivant));  // a third of a million
  if (Est(n, u"and"))
    return EstNomNumeral(precedent) && CardinalEnLettres(precedent) && CardinalEnLettres(suivant) &&
           !EstNomNumeral(suivant);
  return PeutEtreFraction(n) && !EstTrait(suivant);
}

// Of what follows "and": "a half", "three-quarters".
const NoeudEN* TrouveFractionApresEt(const NoeudEN* n) {
  if (!EstAOuAn(n) && !EstCardinal(n)) return nullptr;
  // Steps over a hyphen, so "a half" and "three-quarters" both end on the fraction.
  const NoeudEN* fraction = Suivant(n, EstTrait(Suivant(n)) ? 2 : 1);
  return PeutEtreFraction(fraction) ? fraction : nullptr;
}

// DonneFinDeNombre does not check its start and answers n itself when nothing follows, so the
// check has to be made first.
const NoeudEN* FinSiNombre(const NoeudEN* n) { return EstDebutDeNombre(n) ? DonneFinDeNombre(n) : nullptr; }

// Rejects a plain number from n to fin that dates, numbers or names something. TrouveNombreBorne
// asks this last, when no bounding word stands at n.
bool EstNombreNonQuantite(const NoeudEN* n, const NoeudEN* fin) {
  const NoeudEN *avant = Precedent(n), *apres = Suivant(fin);
  if (fin->EstOrdinal() || Est(n, kFormesSansQuantite) || EstIntervalleDAnnees(n)) return true;
  // The day of a date, on either side of the month: "May 5", "5 May".
  if (PeutEtre(avant, Propriete::Mois) || PeutEtre(Suivant(n), Propriete::Mois)) return true;
  // "one" alone is a pronoun unless a noun phrase or a preposition goes on after it; after "any"
  // it is a pronoun in every case.
  if (n == fin && Est(n, u"one") &&
      (!Satisfait(apres, UnDe(&NoeudEN::DansSN, &NoeudEN::EstPrep)) || Est(avant, u"any")))
    return true;
  if (Est(fin, Flexion::Pluriel) && !EstNomNumeral(fin) && !PeutEtreFraction(fin)) return true;  // "the twenties"
  // The number of a section or of an item.
  if ((MotContient(n, u".") && Est(apres, ClasseCasse::Initiale)) || (Est(n, Relation::num) && Mere(n) == avant))
    return true;
  // A number that is the whole sentence, with or without its full stop, counts nothing.
  if (!avant && (!apres || (EstExactement(apres, u".") && !Suivant(apres)))) return true;
  if ((Est(avant, Mot::EqualVerb) && !DansSN(apres)) || Est(apres, Mot::EqualVerb)) return true;
  // In "between 5 and noon" the second bound is not a number, so the first is not treated as a
  // count either.
  return Est(avant, u"between") && Est(apres, u"and") && !EstDebutDeNombre(Suivant(apres));
}

// Takes in the currency or the percent sign that follows.
Trouvaille AvecUnite(const NoeudEN* debut, const NoeudEN* fin, Pragma sinon) {
  const NoeudEN* unite = Suivant(fin);
  if (EstMonnaie(unite))
    return {{debut, Est(unite, Propriete::Habitant) ? Suivant(unite) : unite}, Pragma::Montants};  // Swiss francs
  // "per cent" may be two nodes, in which case the stretch has to take in the second one. The
  // filter given as sinon is kept when no unit follows.
  if (EstMotPourcentage(unite)) return {{debut, Est(unite, u"per") ? Suivant(unite) : unite}, Pragma::Pourcentages};
  return {{debut, fin}, sinon};
}

// "a few days", "very few people", "quite a few cars"
const NoeudEN* TrouveFewApresA(const NoeudEN* n) {
  // The words may come as one node, "a few", or as two, so each opening has its own offset to
  // "few". The last line then wants a noun phrase after it.
  const NoeudEN* few = Est(n, u"a few")                                ? n
                       : Est(n, {u"a", u"very"})                       ? Suivant(n)
                       : Est(n, u"quite") && Est(Suivant(n), u"a few") ? Suivant(n)
                       : Est(n, u"quite") && Est(Suivant(n), u"a")     ? Suivant(n, 2)
                                                                       : nullptr;
  return Est(few, {u"few", u"a few"}) && DansSN(Suivant(few)) ? few : nullptr;
}

// "hundreds of thousands", "dozens and dozens of"
const NoeudEN* DonneFinDeNomNumeral(const NoeudEN* n) {
  const NoeudEN *suivant = Suivant(n), *apres = Suivant(n, 2);
  if (!suivant || suivant->EstPonctuation()) return n;
  // "hundreds of thousands" ends on "thousands", but "dozens of cars" ends on "of", which leaves
  // the noun outside.
  if (Est(suivant, u"of")) return EstNumeralPluriel(apres) ? apres : suivant;
  // Null means that the numeral noun is followed by something else, and the caller goes on to read
  // it as an ordinary number.
  if (!Est(suivant, {u"to", u"and"}) || !EstNumeralPluriel(apres)) return nullptr;
  return Est(Suivant(apres), u"of") ? Suivant(apres) : apres;
}

// Tells whether the nodes from n on read exactly as these words, in this order, one node a word.
bool Lit(const NoeudEN* n, std::initializer_list<Vue> mots) {
  for (const Vue mot : mots) {
    if (!Est(n, mot)) return false;
    n = Suivant(n);
  }
  return true;
}

// What makes the quantity that ends at fin approximate: "to 10", "or so", "days and more".
const NoeudEN* TrouveApproximation(const NoeudEN* fin) {
  const NoeudEN *suite = Suivant(fin), *apres = Suivant(fin, 2);
  // For "5 to 10" the approximation runs to the end of the second number, which may itself have
  // several words.
  if (Est(suite, {u"to", u"or"}) && EstDebutDeNombre(apres)) return DonneFinDeNombre(apres);
  if ((ConjonctionCoordination(suite) && Est(apres, u"more")) || Lit(suite, {u"or", u"so"}) ||
      (EstTrait(suite) && Est(apres, {u"something", u"some"}))) {
    return apres;
  }
  // Otherwise the counted noun comes first, as in "ten days or so". Everything up to that noun
  // must lie in the noun phrase.
  const NoeudEN* nom = ADroite(fin, &NoeudEN::EstNom);
  if (!DansSN(suite) || !TousEntre(fin, nom, &NoeudEN::DansSN)) return nullptr;
  // In "ten days and more rain", "more" belongs to "rain" and not to the days, so a noun after the
  // last word cancels the match.
  const auto sansNomApres = [](const NoeudEN* m) { return Est(Suivant(m), &NoeudEN::EstNom) ? nullptr : m; };
  if (Lit(Suivant(nom), {u"or", u"so"})) return Suivant(nom, 2);
  if (Lit(Suivant(nom), {u"and", u"more"})) return sansNomApres(Suivant(nom, 2));
  if (Lit(Suivant(nom), {u"and", u"then", u"some"})) return sansNomApres(Suivant(nom, 3));
  return Lit(Suivant(nom), {u"more", u"or", u"less"}) ? Suivant(nom, 3) : nullptr;
}

// partoutNumeral lets a singular "hundred" start a quantity in mid-sentence, which is right after
// a quantifier such as "several". Without it, a singular one has to open the sentence.
Trouvaille TrouveQuantiteNumerique(const NoeudEN* n, bool partoutNumeral) {
  if (!n) return {};
  // After a cardinal the numeral noun is not a start: in "two hundred" the quantity begins at
  // "two".
  if (EstNomNumeral(n) && (EstNumeralPluriel(n) || !Precedent(n) || partoutNumeral) && !EstCardinal(Precedent(n))) {
    if (const NoeudEN* fin = DonneFinDeNomNumeral(n)) return AvecUnite(n, fin, Pragma::Quantites);
  }
  // A currency before the number, as in "$5", is stepped over to read the figure. The stretch
  // still starts at n, and is empty when no number follows.
  const NoeudEN* nombre = EstMonnaie(n) ? Suivant(n) : n;
  const bool intervalle = Est(nombre, Categorie::Interval);
  if (nombre != n)
    return {{n, intervalle || EstCardinal(nombre) ? DonneFinDeNombre(nombre) : nullptr}, Pragma::Montants};

  // An interval such as "10-20" is one node and so already complete; an interval of years is
  // dropped on the next line.
  const NoeudEN* fin = intervalle ? n : FinSiNombre(n);
  if (!fin || EstIntervalleDAnnees(n)) return {};
  const Trouvaille quantite = AvecUnite(n, fin, Pragma::Quantites);
  // The unit is sought again after the approximation. "5 to 10 percent" is first 5 without a unit,
  // then runs to 10, then takes in "percent". In "5 dollars or so" the filter for amounts is
  // carried over instead.
  if (const NoeudEN* suite = quantite ? TrouveApproximation(quantite.plage.fin) : nullptr)
    return AvecUnite(n, suite, quantite.filtre);
  // A bare number, with no unit, interval or approximation, is given up here so that
  // TrouveTotalite and TrouveNombreBorne can judge it by its context.
  return intervalle || quantite.filtre != Pragma::Quantites ? quantite : Trouvaille{};
}

// The last word of "about", "several (hundred)", "more or less", "less than".
const NoeudEN* TrouveQuantifieur(const NoeudEN* n) {
  // Approximations that also have SensFort are left to TrouveNombreBorne, which marks them as
  // bounded numbers.
  if (PeutEtre(n, Propriete::Approximation) && !Est(n, Propriete::SensFort)) return n;
  if (Est(n, kQuantifieurs) && EstNomNumeral(Suivant(n))) return n;
  // "a few" is a quantifier here just before a numeral noun, "a few hundred"; otherwise
  // TrouveQuantiteIndefinie takes it up.
  if (const NoeudEN* few = TrouveFewApresA(n)) return EstNomNumeral(Suivant(few)) ? few : nullptr;
  if (Lit(n, {u"more", u"or", u"less"})) return Suivant(n, 2);
  return Est(n, {u"more", u"less", u"fewer"}) && Est(Suivant(n), u"than") ? Suivant(n) : nullptr;
}

Trouvaille TrouveQuantiteApresQuantifieur(const NoeudEN* n) {
  // The number is read from the word after the quantifier, but the stretch returned starts at n,
  // so the mark covers "about" as well.
  const NoeudEN* debut = Suivant(TrouveQuantifieur(n));
  if (const Trouvaille quantite = TrouveQuantiteNumerique(debut, true))
    return {{n, quantite.plage.fin}, quantite.filtre};
  // "about a mile", and "about 1990", which is a date as well
  const bool seul = (EstAOuAn(debut) && Est(Suivant(debut), Propriete::MesurePhysique)) || EstAnnee(debut);
  // After a quantifier even a bare number is a quantity: "about 5" ends on "5", where "5" alone
  // would have been given up.
  return {{n, seul ? debut : FinSiNombre(debut)}, Pragma::Quantites};
}

bool EstAdjectifQualifiantQuantite(const NoeudEN* n) {
  // The listed adjectives compare or confirm instead of giving a size, so "an equal quantity of"
  // is not read as "a large quantity of" is.
  return Est(n, &NoeudEN::EstAdjectif) &&
         !Est(n, {u"total", u"true", u"real", u"exact", u"same", u"equal", u"different", u"other"});
}

const NoeudEN* ApresAdjectifEventuel(const NoeudEN* n) { return EstAdjectifQualifiantQuantite(n) ? Suivant(n) : n; }

bool EstNomDeQuantiteSuiviDeOf(const NoeudEN* n) {
  // A cardinal after "of" rules the noun out, as in "a group of 5", which leaves the number to be
  // found at its own node.
  return Est(n, Flexion::Base) && Satisfait(n, UnDe(Mot::Quantity, Mot::Bit, Propriete::GroupeSiDeN)) &&
         Est(Suivant(n), u"of") && !EstCardinal(Suivant(n, 2));
}

bool EstNomDeQuantitePluriel(const NoeudEN* n) {
  return Est(n, Flexion::Pluriel) && Satisfait(n, UnDe(Propriete::GroupeSiDeN, Mot::Oodles, Mot::Bucket, Mot::Bushel,
                                                       Mot::Scad, Mot::Lashing, Mot::Gob));
}

const NoeudEN* TrouveQuantiteIndefinie(const NoeudEN* n) {
  if (const NoeudEN* few = TrouveFewApresA(n)) return few;
  if (AOuThe(n)) {
    // These invented numerals are quantities with the article alone, and need no "of".
    if (Est(Suivant(n), {Mot::Gazillion, Mot::Bazillion, Mot::Jillion})) return Suivant(n);
    const NoeudEN* nom = ApresAdjectifEventuel(Suivant(n));  // "a large quantity of"
    return EstNomDeQuantiteSuiviDeOf(nom) ? Suivant(nom) : nullptr;
  }
  const NoeudEN* nom = ApresAdjectifEventuel(n);  // "heaps of", "oodles and oodles of"
  // After a cardinal, as in "five buckets of", the exact number prevails over the vague noun.
  if (EstNomDeQuantitePluriel(nom) && !EstCardinal(Precedent(n))) {
    // The offset to "of" is 3 when the same noun is repeated and 1 otherwise: "oodles and oodles
    // of" against "heaps of".
    const NoeudEN* of = Suivant(nom, Est(Suivant(nom), u"and") && MemeMot(nom, Suivant(nom, 2)) ? 3 : 1);
    return Est(of, u"of") ? of : nullptr;
  }
  // "some 20" is refused because a number follows, and TrouveNombreBorne handles it. "too many" is
  // refused because it judges instead of counting.
  const bool quantifieur =
      (Est(n, kQuantifieurs) || Est(n, Mot::ALotOf)) && !Est(Precedent(n), Mot::Too) && !EstDebutDeNombre(Suivant(n));
  return quantifieur && TousEntre(n, ADroite(n, &NoeudEN::EstNom), &NoeudEN::DansSN) ? n : nullptr;
}

const NoeudEN* TrouveTotalite(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (Lit(n, {u"the", u"set", u"of"})) return Suivant(n, 3);
  // "all of a sudden" and "all that much" say nothing about a whole, so they are set aside before
  // "all of" is accepted.
  if (!Est(n, u"all") || Lit(suivant, {u"of", u"a", u"sudden"}) || Lit(suivant, {u"that", u"much"})) return nullptr;
  // "all of the 5" runs to the end of the number; without one the mark stops at "of".
  if (Est(suivant, u"of"))
    return Est(Suivant(n, 2), u"the") && EstDebutDeNombre(Suivant(n, 3)) ? DonneFinDeNombre(Suivant(n, 3)) : suivant;
  if (!DansSN(suivant) || suivant->EstPonctuation() || (suivant->EstVerbe() && !Gerondif(suivant))) return nullptr;
  const Trouvaille quantite = TrouveQuantiteNumerique(suivant, false);
  // An amount or a percentage after "all" is not absorbed: the null answer lets the walk reach it
  // and mark it with its own filter.
  if (quantite && quantite.filtre != Pragma::Quantites) return nullptr;
  if (EstDebutDeNombre(suivant)) return DonneFinDeNombre(suivant);
  // With no number after it, "all" is marked alone.
  return quantite ? quantite.plage.fin : n;
}

const NoeudEN* TrouveNombreBorne(const NoeudEN* n) {
  const NoeudEN *suivant = Suivant(n), *premier = FinSiNombre(suivant);
  // "some 20" is an approximate number, while "some hundreds" and "some one" are not, and end the
  // search here.
  if (Est(n, u"some")) return EstNumeralPluriel(suivant) || Est(premier, u"one") ? nullptr : premier;
  if (Est(n, {u"between", u"from"})) {
    // Both bounds have to be numbers. In "between 5 and 10", premier ends on "5", the next word
    // matches, and the result is the end of "10".
    return Est(Suivant(premier), Est(n, u"from") ? u"to" : u"and") ? FinSiNombre(Suivant(premier, 2)) : nullptr;
  }
  if ((Est(n, Propriete::Approximation) && Est(n, Propriete::SensFort)) || Est(n, {u"at least", u"at most"}))
    return premier;
  // The same bounds as above when "at least" or "at most" comes as two nodes.
  if (Est(n, u"at") && Est(suivant, {u"least", u"most"})) return FinSiNombre(Suivant(suivant));
  const NoeudEN* fin = FinSiNombre(n);
  // Without a bounding word the number must pass the test for dates, labels and pronouns, which
  // the forms above skip.
  return fin && !EstNombreNonQuantite(n, fin) ? fin : nullptr;
}

}  // namespace

bool EstDebutDeNombre(const NoeudEN* n) {
  const NoeudEN *precedent = Precedent(n), *suivant = Suivant(n);
  if (EstAOuAn(n)) return EstNomNumeral(suivant) || (PeutEtreFraction(suivant) && FractionEstUnNombre(suivant));
  if (!EstCardinal(n) && !PeutEtreFraction(n)) return false;
  // A year or a time of day does not start a number. ContinueLeNombre refuses years too, so the
  // two must stay in agreement.
  if (EstAnnee(n) || Est(suivant, Mot::OClock) || Est(n, Categorie::Hour)) return false;
  if (EstTrait(suivant) && Est(Suivant(suivant), &NoeudEN::EstOrdinal)) return false;  // "twenty-first"
  // A fraction starts a number in the singular, when no other noun claims it and no ordinary
  // cardinal follows.
  if (PeutEtreFraction(n) &&
      (!FractionEstUnNombre(n) || Est(n, Flexion::Pluriel) || (EstCardinal(suivant) && !EstNomNumeral(suivant))))
    return false;
  // Not the middle of a number that started earlier.
  return !(EstCardinal(precedent) && !EstAnnee(precedent)) && !(EstNomNumeral(n) && EstAOuAn(precedent)) &&
         !(EstExactement(precedent, u"-") && EstCardinal(Precedent(precedent)));
}

// Expects a node that EstDebutDeNombre accepts. In "two and a half million" the loop stops at
// once, since "two" is not a numeral noun; the fraction after "and" is then found at "half", and
// "million" is added.
const NoeudEN* DonneFinDeNombre(const NoeudEN* n) {
  while (ContinueLeNombre(Suivant(n))) n = Suivant(n);
  // A fraction written with a separate slash, as in "3/4", adds the slash and the figure after it.
  if (EstExactement(Suivant(n), u"/") && CardinalArabe(Suivant(n, 2))) n = Suivant(n, 2);
  const NoeudEN* fraction = Est(Suivant(n), u"and") ? TrouveFractionApresEt(Suivant(n, 2)) : nullptr;
  if (!fraction) return n;
  return EstNomNumeral(Suivant(fraction)) ? Suivant(fraction) : fraction;  // "two and a half million"
}

bool EstMotPourcentage(const NoeudEN* n) {
  return Est(n, &NoeudEN::EstPourcentage) || Est(n, {u"percent", u"per cent"}) || Lit(n, {u"per", u"cent"});
}

bool EstIntervalleDAnnees(const NoeudEN* n) {
  const Vue mot = MotDe(n);
  // "1914-18" passes by its length of 7, without a check of its last two digits. In "1914-1918"
  // the part from index 5, "1918", must be a year too. "10-20" fails at once, as its first four
  // characters are no year.
  return Est(n, Categorie::Interval) && EstAnneeEntre1001Et2100(SousVue(mot, 0, 4)) &&
         !UniCaractere::EstChiffre(CarA(mot, 4)) &&
         (mot.size() == Vue(u"1914-18").size() || EstAnneeEntre1001Et2100(SousVue(mot, 5)));
}

// The widest reading goes first, so "about 5 percent" is marked from "about" and not from "5".
// Each later step sees what the earlier ones refused.
Trouvaille TrouveQuantite(const NoeudEN* n) {
  if (const Trouvaille quantite = TrouveQuantiteApresQuantifieur(n)) return quantite;
  if (const Trouvaille quantite = TrouveQuantiteNumerique(n, false)) return quantite;
  if (const NoeudEN* fin = TrouveQuantiteIndefinie(n)) return {{n, fin}, Pragma::Quantites};
  if (const NoeudEN* fin = TrouveTotalite(n)) return {{n, fin}, Pragma::Nombres};
  // A bounded number still takes the filter of its unit: "at least 5" is a number, but "at least 5
  // percent" is a percentage.
  return AvecUnite(n, TrouveNombreBorne(n), Pragma::Nombres);
}

}  // namespace parlix::vues
