// The labels of the grammatical categories.
#include "dictionary/codes/category.h"

#include <algorithm>

namespace parlix {
namespace {

// Holds one row of labels for each listed grammatical category and translates in both directions:
// from a category to a label of the wanted form, and from a code back to its category. Both
// functions read the same constant table, but the first searches it by halves and so depends on
// the order of its rows, while the second walks through it and does not. Nothing here is changed
// at run time, and the views handed out point at string literals, which last as long as the
// program.
struct LibelleCategorie {
  Categorie categorie;
  std::u16string_view code, abreviationCourte, abreviation, nomComplet;
};

// Sorted by category.
constexpr LibelleCategorie kLibellesCategories[] = {
    {Categorie::Nulle, u"eCategNulle", u"", u"", u""},
    {Categorie::Interj, u"Interj", u"interj.", u"interj.", u"interjection"},
    {Categorie::Prefix, u"Prefix", u"pref.", u"pref.", u"prefix"},
    {Categorie::Suffix, u"Suffix", u"suff.", u"suff.", u"suffix"},
    {Categorie::Prep, u"Prep", u"prep.", u"prep.", u"preposition"},
    {Categorie::Adv, u"Adv", u"adv.", u"adv.", u"adverb"},
    {Categorie::AdvInterro, u"AdvInterro", u"adv.", u"interr. adv.", u"interrogative adverb"},
    {Categorie::Noun, u"Noun", u"n.", u"n.", u"noun"},
    {Categorie::Adj, u"Adj", u"adj.", u"adj.", u"adjective"},
    {Categorie::Deter, u"Deter", u"det.", u"det.", u"determiner"},
    {Categorie::DeterExclam, u"DeterExclam", u"det.", u"exclam. det.", u"exclamatory determiner"},
    {Categorie::DeterInterro, u"DeterInterro", u"det.", u"inter. det.", u"interrogative determiner"},
    {Categorie::NP, u"NP", u"pr. n.", u"pr. n.", u"proper noun"},
    {Categorie::ArabicNumCard, u"ArabicNumCard", u"num.", u"number", u"number"},
    {Categorie::RomanNumCard, u"RomanNumCard", u"num.", u"number", u"number"},
    {Categorie::NumCard, u"NumCard", u"num.", u"card. num.", u"cardinal numeral"},
    {Categorie::ArabicNumOrd, u"ArabicNumOrd", u"num.", u"ord. num.", u"ordinal number"},
    {Categorie::RomanNumOrd, u"RomanNumOrd", u"num.", u"ord. num.", u"ordinal number"},
    {Categorie::NumOrd, u"NumOrd", u"num.", u"ord. num.", u"ordinal number"},
    {Categorie::Initial, u"Initial", u"init.", u"initial", u"initial"},
    {Categorie::Identifier, u"Identifier", u"ident.", u"identif.", u"identifier"},
    {Categorie::Enumerator, u"Enumerator", u"enum.", u"enum.", u"enumerator"},
    {Categorie::Fraction, u"Fraction", u"fract.", u"fract.", u"fraction"},
    {Categorie::TelNum, u"TelNum", u"tel.", u"tel. num.", u"telephone number"},
    {Categorie::Number, u"Number", u"no", u"no", u"number"},
    {Categorie::Hour, u"Hour", u"hour", u"hour", u"hour"},
    {Categorie::Date, u"Date", u"date", u"date", u"date"},
    {Categorie::Position, u"Position", u"posit.", u"position", u"position"},
    {Categorie::PostCode, u"PostCode", u"code", u"postal code", u"postal code"},
    {Categorie::SumOfMoney, u"SumOfMoney", u"sum", u"sum of money", u"sum of money"},
    {Categorie::PronReflex, u"PronReflex", u"pron.", u"pron. pers.", u"personal pronoun"},
    {Categorie::PronRel, u"PronRel", u"pron.", u"rel. pron.", u"relative pronoun"},
    {Categorie::PronIndef, u"PronIndef", u"pron.", u"ind. pron.", u"indefinite pronoun"},
    {Categorie::Verb, u"Verb", u"v.", u"v.", u"verb"},
    {Categorie::Symbol, u"Symbol", u"symb.", u"symbol", u"typographic symbol"},
    {Categorie::DeterPoss, u"DeterPoss", u"det.", u"poss. det.", u"possessive determiner"},
    {Categorie::PronInterro, u"PronInterro", u"pron.", u"inter. pron.", u"interrogative pronoun"},
    {Categorie::ClitPoss, u"ClitPoss", u"clit.", u"poss. clit.", u"possessive clitic"},
    {Categorie::ConjCoord, u"ConjCoord", u"conj.", u"coord. conj.", u"coordinating conjunction"},
    {Categorie::ConjSubord, u"ConjSubord", u"conj.", u"sub. conj.", u"subordinating conjunction"},
    {Categorie::PronDem, u"PronDem", u"pron.", u"dem. pron.", u"demonstrative pronoun"},
    {Categorie::PronPoss, u"PronPoss", u"pron.", u"poss. pron.", u"possessive pronoun"},
    {Categorie::Punct, u"Punct", u"punct.", u"punct.", u"punctuation"},
    {Categorie::Contraction, u"Contraction", u"contr.", u"contr.", u"contraction"},
    {Categorie::PronPers, u"PronPers", u"pron.", u"pers. pron.", u"personal pronoun"},
    {Categorie::Phrase, u"Phrase", u"phr.", u"phrase", u"phrase"},
    {Categorie::Email, u"Email", u"email", u"email", u"email"},
    {Categorie::URL, u"URL", u"URL", u"URL", u"URL"},
    {Categorie::Path, u"Path", u"path", u"path", u"path"},
    {Categorie::Interval, u"Interval", u"int.", u"interv.", u"interval"},
    {Categorie::Expression, u"Expression", u"expr.", u"expr.", u"expression"},
    {Categorie::Proverb, u"Proverb", u"prov.", u"prov.", u"proverb"},
    {Categorie::CombFormL, u"CombFormL", u"l. comb. form", u"l. comb. form", u"left-side combining form"},
    {Categorie::SuffixEtymo, u"SuffixEtymo", u"etym. suffix", u"etym. suffix", u"etymological suffix"},
    {Categorie::CombFormR, u"CombFormR", u"r. comb. form", u"r. comb. form", u"right-side combining form"},
    {Categorie::Hashtag, u"Hashtag", u"Hashtag", u"Hashtag", u"Hashtag"},
};

}  // namespace

// Finds the category's row and picks one of its four texts. For PronRel, Code gives "PronRel",
// AbreviationCourte "pron.", NomComplet "relative pronoun" and any other form "rel. pron.". The
// caller may keep the view, as nothing is allocated.
std::u16string_view DonneLibelleCategorie(Categorie categorie, FormeLibelle forme) {
  // A binary search on the category's numeric value. A new row must therefore go where its value
  // belongs among the others; in the wrong place, it or its neighbours could be missed although
  // they are in the table.
  const auto* libelle = std::ranges::lower_bound(kLibellesCategories, categorie, {}, &LibelleCategorie::categorie);
  // The search stops at the first row that is not smaller, which for an unlisted category is the
  // next one up or the end. The end has to be tested first, as it cannot be read. The empty result
  // looks the same as the empty abbreviations and name of Nulle.
  if (libelle == std::end(kLibellesCategories) || libelle->categorie != categorie) return {};
  switch (forme) {
    case FormeLibelle::Code:
      return libelle->code;
    case FormeLibelle::AbreviationCourte:
      return libelle->abreviationCourte;
    case FormeLibelle::NomComplet:
      return libelle->nomComplet;
    // The longer abbreviation also serves every form without a case of its own, so a value added
    // to the enum gets a label here without a warning or a failure.
    default:
      return libelle->abreviation;
  }
}

// Looks at the codes alone, since the other labels are shared: "pron." stands in several rows and
// could not name one category. The match is exact and minds the case, so "Noun" is found and
// "noun" is not.
std::optional<Categorie> CategorieDeNom(std::u16string_view code) {
  // The rows are in the order of the categories and not of the codes, so a binary search would not
  // work here.
  for (const LibelleCategorie& libelle : kLibellesCategories) {
    if (libelle.code == code) return libelle.categorie;
  }
  // Tells an unknown code apart from "eCategNulle", which is in the table and gives
  // Categorie::Nulle. An empty code ends here too, as no row has one.
  return std::nullopt;
}

}  // namespace parlix
