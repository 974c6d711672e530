// The texts, guide articles and classes of the usage labels.
#include "dictionary/codes/usage_label.h"

#include <algorithm>
#include <ostream>

namespace parlix {
namespace {

// Describes usage labels through one constant table that gives each label a class, a text code,
// display texts and a guide article. Calls that start from a label go through Info, a binary
// search on the label's number that falls back to an empty entry, so the accessors and class tests
// need no error path. MarqueDeNom goes the other way, from text code to label, and reports failure
// with an empty optional. All the data is constant and has static storage, so the views returned
// stay valid and no setup call is needed.
enum ClasseMarque { Aucune, Domaine, Usage, MiseEnGarde, Injurieuse, Qualificatif };

// The guide articles that explain labels.
enum ArticleMarque : std::uint16_t {
  // Zero doubles as the "no article" answer of DonneNoArticleGuideMarque, so no real article may
  // be numbered 0.
  kSansArticle = 0,
  // The general article, for labels without a more specific one: connotations such as Neg and Pos,
  // but also Rare, Trademark and NonStandard.
  kUsageLabels = 1090,
  // Used by Form alone; Off, which also concerns formal language, points to kOffensive.
  kFormal = 1211,
  kInformal = 1212,
  // Shared by Slang and ChildInf, whereas Child, the other label about children's language, points
  // to kUsageLabels.
  kSlang = 1213,
  // Covers both Old, for words that older speakers still use, and Archaic, for words outside the
  // modern language.
  kOldFashioned = 1217,
  // Used by Reg, for words limited to part of a country; labels that name a country use the four
  // articles below.
  kCountrySpecific = 1295,
  kCanadianisms = 1296,
  // Also explains Na, although that label covers Canada as well as the US; kCanadianisms serves
  // Can alone.
  kAmericanisms = 1297,
  // Besides Uk, it explains NonUS and NonNA, the labels that define a word by where it is not
  // used.
  kBritishisms = 1298,
  // Groups the countries without an article of their own: Aus, Ire, Sa, NZ, Scot and Ind.
  kOtherCountries = 1299,
  // Serves the four labels of class Injurieuse (Slur, InfOff, Tab, Vulgar) and also Off, whose
  // class is Usage. The article therefore cannot stand in for the class test.
  kOffensive = 1300,
};

// One table row. The rows are filled by position, so the order of the fields matters: the six
// texts have the same type, and swapping two of them would still compile while showing the wrong
// text. A row may stop early; for example, GOV ends after its description and takes the defaults
// for the rest.
struct InfoMarque {
  // The search key of Info. Rows must stay in ascending order of this number, with no number used
  // twice, or the binary search may miss a row that is present. A new label goes at the place its
  // number gives it, not at the end or by alphabet.
  Marque marque{};
  // The class decides the answers of the EstMarque tests. A row holds just one class, so the
  // overlap between warnings and offensive labels is made in EstMarqueMiseEnGarde, not here. Bidon
  // is listed with Aucune: it has texts, but belongs to no class.
  ClasseMarque classe = Aucune;
  // `code` is the key of MarqueDeNom and must be unique; the other five are for display. `code`
  // and `abrege` can differ: FINEART is shown as "FINE_ART", HERALD as "HER" and Archaic as "obs".
  // Changing an abbreviation therefore leaves the reading of text files alone, while changing a
  // code does not.
  std::u16string_view code{}, abrege{}, nom{}, description{}, titre{}, explication{};
  // Independent of `explication`: TM has an explanatory text but no article, so a caller must not
  // infer one from the other.
  ArticleMarque article = kSansArticle;
};

// Sorted by label.
constexpr InfoMarque kTableMarquesAnglais[] = {
    {Marque::GOV, Domaine, u"GOV", u"GOV", u"government", u"in the domain of government"},
    {Marque::AERO, Domaine, u"AERO", u"AERO", u"aeronautics", u"in the domain of aeronautics"},
    {Marque::AGRI, Domaine, u"AGRI", u"AGRI", u"agriculture", u"in the domain of agriculture"},
    {Marque::ANAT, Domaine, u"ANAT", u"ANAT", u"anatomy", u"in the domain of anatomy"},
    {Marque::ANTHRO, Domaine, u"ANTHRO", u"ANTHRO", u"anthropology", u"in the domain of anthropology"},
    {Marque::ANC, Domaine, u"ANC", u"ANC", u"ancient world", u"in the domain of the ancient world"},
    {Marque::ARCHIT, Domaine, u"ARCHIT", u"ARCHIT", u"architecture", u"in the domain of architecture"},
    {Marque::ASTROL, Domaine, u"ASTROL", u"ASTROL", u"astrology", u"in the domain of astrology"},
    {Marque::ASTRON, Domaine, u"ASTRON", u"ASTRON", u"astronomy", u"in the domain of astronomy"},
    {Marque::ASTRONAUT, Domaine, u"ASTRONAUT", u"ASTRONAUT", u"astronautics", u"in the domain of astronautics"},
    {Marque::CARS, Domaine, u"CARS", u"CARS", u"cars", u"in the domain of cars"},
    {Marque::BIOCHEM, Domaine, u"BIOCHEM", u"BIOCHEM", u"biochemistry", u"in the domain of biochemistry"},
    {Marque::BIO, Domaine, u"BIO", u"BIO", u"biology", u"in the domain of biology"},
    {Marque::PLANTS, Domaine, u"PLANTS", u"PLANTS", u"botany", u"in the domain of botany"},
    {Marque::FINEART, Domaine, u"FINEART", u"FINE_ART", u"art", u"in the domain of art"},
    {Marque::HUNT, Domaine, u"HUNT", u"HUNT", u"hunting", u"in the domain of hunting"},
    {Marque::CHEM, Domaine, u"CHEM", u"CHEM", u"chemistry", u"in the domain of chemistry"},
    {Marque::SURG, Domaine, u"SURG", u"SURG", u"medicine", u"in the domain of medicine"},
    {Marque::CHOR, Domaine, u"CHOR", u"CHOR", u"art", u"in the domain of art"},
    {Marque::FILMS, Domaine, u"FILMS", u"FILM", u"film", u"in the domain of film"},
    {Marque::COM, Domaine, u"COM", u"COM", u"business", u"in the domain of business"},
    {Marque::ACCOUNT, Domaine, u"ACCOUNT", u"ACCOUNT", u"accounting", u"in the domain of accounting"},
    {Marque::BUILD, Domaine, u"BUILD", u"BUILD", u"building", u"in the domain of building"},
    {Marque::COOK, Domaine, u"COOK", u"COOK", u"culinary", u"in the culinary field"},
    {Marque::LEGAL, Domaine, u"LEGAL", u"LEGAL", u"legal", u"in the legal field"},
    {Marque::ECO, Domaine, u"ECO", u"ECO", u"ecology", u"in the domain of ecology"},
    {Marque::ECON, Domaine, u"ECON", u"ECON", u"economics", u"in the domain of economics"},
    {Marque::ELECTRIC, Domaine, u"ELECTRIC", u"ELECTRIC", u"science", u"in the domain of science"},
    {Marque::ELECTRONIC, Domaine, u"ELECTRONIC", u"ELECTRONIC", u"electronics", u"in the domain of electronics"},
    {Marque::FEUD, Domaine, u"FEUD", u"FEUD", u"history", u"in the domain of history"},
    {Marque::FIN, Domaine, u"FIN", u"FIN", u"finance", u"in the domain of finance"},
    {Marque::GENET, Domaine, u"GENET", u"GENET", u"biology", u"in the domain of biology"},
    {Marque::GEO, Domaine, u"GEO", u"GEO", u"geography", u"in the domain of geography"},
    {Marque::GEOL, Domaine, u"GEOL", u"GEOL", u"geology", u"in the domain of geology"},
    {Marque::GEOM, Domaine, u"GEOM", u"GEOM", u"geometry", u"in the domain of geometry"},
    {Marque::GRAM, Domaine, u"GRAM", u"GRAM", u"grammar", u"in the domain of grammar"},
    {Marque::HERALD, Domaine, u"HERALD", u"HER", u"heraldry", u"in the domain of heraldry"},
    {Marque::HIST, Domaine, u"HIST", u"HIST", u"history", u"in the domain of history"},
    {Marque::HORTI, Domaine, u"HORTI", u"HORTI", u"agriculture", u"in the domain of agriculture"},
    {Marque::PRINT, Domaine, u"PRINT", u"PRINT", u"printing", u"in the domain of printing"},
    {Marque::COMP, Domaine, u"COMP", u"COMP", u"computing", u"in the domain of computing"},
    {Marque::LING, Domaine, u"LING", u"LING", u"linguistics", u"in the domain of linguistics"},
    {Marque::LIT, Domaine, u"LIT", u"LIT", u"literature", u"in the domain of literature"},
    {Marque::LOGIC, Domaine, u"LOGIC", u"LOGIC", u"logic", u"in the domain of logic"},
    {Marque::MAR, Domaine, u"MAR", u"MAR", u"marine", u"in the marine field"},
    {Marque::MATH, Domaine, u"MATH", u"MATH", u"mathematics", u"in the domain of mathematics"},
    {Marque::MED, Domaine, u"MED", u"MED", u"medical", u"in the medical field"},
    {Marque::METAL, Domaine, u"METAL", u"METAL", u"metallurgy", u"in the domain of metallurgy", u"METAL"},
    {Marque::WEATH, Domaine, u"WEATH", u"WEATH", u"weather", u"in the domain of weather"},
    {Marque::MIL, Domaine, u"MIL", u"MIL", u"military", u"in the military field"},
    {Marque::MINER, Domaine, u"MINER", u"MINER", u"mineralogy", u"in the domain of mineralogy"},
    {Marque::MUS, Domaine, u"MUS", u"MUS", u"music", u"in the domain of music"},
    {Marque::MYTH, Domaine, u"MYTH", u"MYTH", u"mythology", u"in the domain of mythology"},
    {Marque::OPT, Domaine, u"OPT", u"OPT", u"science", u"in the domain of science"},
    {Marque::FOSSIL, Domaine, u"FOSSIL", u"FOSSIL", u"fossils", u"in the domain of fossils"},
    {Marque::PATH, Domaine, u"PATH", u"PATH", u"medical", u"in the medical field"},
    {Marque::PETR, Domaine, u"PETR", u"PETR", u"science", u"in the domain of science"},
    {Marque::PHARMA, Domaine, u"PHARMA", u"PHARMA", u"medical", u"in the medical field"},
    {Marque::PHIL, Domaine, u"PHIL", u"PHIL", u"philosophy", u"in the domain of philosophy"},
    {Marque::PHON, Domaine, u"PHON", u"PHON", u"linguistics", u"in the domain of linguistics"},
    {Marque::PHOTO, Domaine, u"PHOTO", u"PHOTO", u"photography", u"in the domain of photography"},
    {Marque::PHYS, Domaine, u"PHYS", u"PHYS", u"physics", u"in the domain of physics"},
    {Marque::MEDANAT, Domaine, u"MEDANAT", u"MED, ANAT", u"medical, anatomy", u"in the domain of anatomy"},
    {Marque::POL, Domaine, u"POL", u"POL", u"politics", u"in the domain of politics"},
    {Marque::PREHIST, Domaine, u"PREHIST", u"PREHIST", u"anthropology", u"in the domain of anthropology"},
    {Marque::PSYCHO, Domaine, u"PSYCHO", u"PSYCHO", u"psychology", u"in the domain of psychology"},
    {Marque::REL, Domaine, u"REL", u"REL", u"religion", u"in the domain of religion"},
    {Marque::RHET, Domaine, u"RHET", u"RHET", u"rhetoric", u"in the domain of rhetoric"},
    {Marque::SCI, Domaine, u"SCI", u"SCI", u"science", u"in the domain of science"},
    {Marque::SOCSCI, Domaine, u"SOCSCI", u"SOC_SCI", u"social science", u"in the domain of social science"},
    {Marque::SPORTS, Domaine, u"SPORTS", u"SPORTS", u"sports", u"in the domain of sports"},
    {Marque::STAT, Domaine, u"STAT", u"STAT", u"mathematics", u"in the domain of mathematics"},
    {Marque::SYLV, Domaine, u"SYLV", u"SYLV", u"botany", u"in the domain of botany"},
    {Marque::TECHN, Domaine, u"TECHN", u"TECHN", u"technical", u"in the technical field"},
    {Marque::TELECOMM, Domaine, u"TELECOMM", u"TELECOMM", u"telecommunications",
     u"in the domain of telecommunications"},
    {Marque::TEL, Domaine, u"TEL", u"TEL", u"television", u"in the domain of television"},
    {Marque::CLOTH, Domaine, u"CLOTH", u"CLOTH", u"cloth", u"in the domain of cloth"},
    {Marque::ZOOL, Domaine, u"ZOOL", u"ZOOL", u"zoology", u"in the domain of zoology"},
    {Marque::Affect, Usage, u"Affect", u"affectionate", u"affectionate", u"", u"", u"", kUsageLabels},
    {Marque::ChildInf, Usage, u"ChildInf", u"Child_Inf", u"child slang", u"belongs to a children's language register",
     u"", u"Belongs to a children's language register", kSlang},
    {Marque::Popular, Usage, u"Popular", u"popular", u"popular", u"", u"",
     u"A non-specialist word or sense, in contrast with a more technical alternative or scientific sense of the word.",
     kUsageLabels},
    {Marque::Slur, Injurieuse, u"Slur", u"slur", u"slur", u"a slur (an offensive word for a group of people)", u"",
     u"A very insulting term for a type of person or social group.", kOffensive},
    {Marque::Emph, Usage, u"Emph", u"emph", u"strong", u"", u"",
     u"An emphatic word that is not intuitively so due to its meaning.", kUsageLabels},
    {Marque::Child, Usage, u"Child", u"Child", u"child talk", u"belongs to a children's language register", u"",
     u"Used by children or when speaking to children.", kUsageLabels},
    {Marque::Inf, Usage, u"Inf", u"informal", u"informal", u"informal", u"",
     u"Used in relaxed, intimate contexts with friends, family, etc. Avoided in careful, prestigious language.",
     kInformal},
    {Marque::Iron, Usage, u"Iron", u"ironic", u"ironic", u"", u"", u"A word expressing irony or satire.", kUsageLabels},
    {Marque::Literary, Usage, u"Literary", u"literary", u"literary", u"belongs to a literary register", u"",
     u"Used in stylized text in artistic writing.", kUsageLabels},
    {Marque::Euph, Usage, u"Euph", u"euphemism", u"euphemism", u"", u"",
     u"Used to replace a more direct or disturbing word.", kUsageLabels},
    {Marque::Informaljoking, Usage, u"Informaljoking", u"joking", u"joking", u"informal and used humorously", u"",
     u"Used with or to provoke amusement.", kUsageLabels},
    {Marque::Neg, MiseEnGarde, u"Neg", u"negative", u"negative", u"", u"",
     u"Carrying a negative connotation, in contrast with the apparently neutral or positive definition.", kUsageLabels},
    {Marque::Trademark, Usage, u"Trademark", u"trademark", u"trademark", u"", u"",
     u"A trademarked name. Should not be used in a generic sense.", kUsageLabels},
    {Marque::Reg, Usage, u"Reg", u"regional", u"regional", u"regional word", u"",
     u"Used within a region or set of regions within a country, but not nationally.", kCountrySpecific},
    {Marque::InfOff, Injurieuse, u"InfOff", u"rude", u"informal offensive", u"an offensive term", u"",
     u"Swear words and highly insulting terms.", kOffensive},
    {Marque::Generic, MiseEnGarde, u"Generic", u"generic", u"improperly generic", u"", u"",
     u"A trademarked name that is sometimes inappropriately used as a generic term, which should be avoided.",
     kUsageLabels},
    {Marque::Emo, Usage, u"Emo", u"emotional", u"emotive"},
    {Marque::Rare, Usage, u"Rare", u"rare", u"rare", u"", u"", u"Seldom used.", kUsageLabels},
    {Marque::Old, Usage, u"Old", u"old", u"old-fashioned", u"old-fashioned", u"",
     u"Used by older generations of living speakers, but not by younger speakers.", kOldFashioned},
    {Marque::Archaic, Usage, u"Archaic", u"obs", u"no longer used", u"archaic", u"",
     u"Not part of the modern language.", kOldFashioned},
    {Marque::Bidon, Aucune, u"Bidon", u"???", u"???"},
    {Marque::Or, Qualificatif, u"Or", u"or", u"or"},
    {Marque::Can, Usage, u"Can", u"Can", u"Canada", u"Canadianism", u"", u"Used in Canadian English.", kCanadianisms},
    {Marque::EDU, Domaine, u"EDU", u"EDU", u"education", u"in the domain of education"},
    {Marque::Tab, Injurieuse, u"Tab", u"taboo", u"taboo",
     u"a taboo word (a highly offensive term that should be avoided in almost all circumstances)", u"",
     u"An extremely offensive word for a person or social group. Use of this word may provoke a severe social "
     u"reaction.",
     kOffensive},
    {Marque::Us, Usage, u"Us", u"US", u"US", u"Americanism", u"", u"Used in American English.", kAmericanisms},
    {Marque::Imp, Usage, u"Imp", u"not_polite", u"not polite", u"not polite", u"",
     u"Negative, direct or casual words that are not swear words, but that are inappropriate in polite or respectful "
     u"speech.",
     kUsageLabels},
    {Marque::RADIO, Domaine, u"RADIO", u"RADIO", u"radio", u"in the domain of radio"},
    {Marque::GAMES, Domaine, u"GAMES", u"GAMES", u"games", u"in the domain of games"},
    {Marque::ENG, Domaine, u"ENG", u"ENG", u"engineering", u"in the domain of engineering"},
    {Marque::ARCH, Domaine, u"ARCH", u"ARCH", u"archaeology", u"in the domain of archaeology"},
    {Marque::Aus, Usage, u"Aus", u"Aus", u"Australia", u"Australianism", u"", u"Used in Australian English.",
     kOtherCountries},
    {Marque::Form, Usage, u"Form", u"formal", u"formal", u"formal", u"",
     u"Belonging to a careful, prestigious style of language. Not used in intimate contexts.", kFormal},
    {Marque::Wr, Usage, u"Wr", u"written", u"written", u"", u"", u"Used only in the written language.", kUsageLabels},
    {Marque::Pos, Usage, u"Pos", u"positive", u"positive", u"", u"",
     u"Carrying a positive connotation, in contrast with the apparently neutral or negative definition.", kUsageLabels},
    {Marque::Sp, Usage, u"Sp", u"spoken", u"spoken", u"", u"", u"Used only in the spoken language.", kUsageLabels},
    {Marque::Uk, Usage, u"Uk", u"UK", u"UK", u"Britishism", u"", u"Used in British English.", kBritishisms},
    {Marque::PERFART, Domaine, u"PERFART", u"PERF_ART", u"performing arts", u"in the domain of performing arts"},
    {Marque::FISH, Domaine, u"FISH", u"FISH", u"fishing", u"in the domain of fishing"},
    {Marque::Ire, Usage, u"Ire", u"Ire", u"Ireland", u"Irish English word", u"", u"Used in Irish English.",
     kOtherCountries},
    {Marque::TRANS, Domaine, u"TRANS", u"TRANS", u"transport", u"in the domain of transport"},
    {Marque::Sa, Usage, u"Sa", u"SA", u"South Africa", u"South African word", u"", u"Used in South African English.",
     kOtherCountries},
    {Marque::Na, Usage, u"Na", u"NA", u"US, Canada", u"North American word", u"",
     u"Used in American and Canadian English.", kAmericanisms},
    {Marque::NZ, Usage, u"NZ", u"NZ", u"New Zealand", u"New Zealand word", u"", u"Used in New Zealand English.",
     kOtherCountries},
    {Marque::Scot, Usage, u"Scot", u"Scot", u"Scotland", u"Scottish English word", u"", u"Used in Scottish English.",
     kOtherCountries},
    {Marque::Ind, Usage, u"Ind", u"IND", u"India", u"", u"", u"Used in Indian English.", kOtherCountries},
    {Marque::TM, Domaine, u"TM", u"TM", u"trademark", u"in the domain of trademark", u"",
     u"A trademarked name. Should not be used in a generic sense."},
    {Marque::Slang, Usage, u"Slang", u"slang", u"slang", u"slang", u"",
     u"Used by a specific subset of speakers, e.g. a particular generation, subculture or occupational category. Less "
     u"widely known and more ephemeral than words labelled \"Informal\".",
     kSlang},
    {Marque::NonUS, Usage, u"NonUS", u"NonUS", u"UK, Ire, Can, Aus, NZ", u"not used in the U.S.", u"",
     u"Used in British, Irish, Canadian, Australian and New Zealand English.", kBritishisms},
    {Marque::Vulgar, Injurieuse, u"Vulgar", u"vulgar", u"vulgar", u"vulgar", u"",
     u"Sexual or scatological terms, often swear words. Considered offensive in some contexts.", kOffensive},
    {Marque::Not, Qualificatif, u"Not", u"not", u"not", u"not", u"not"},
    {Marque::Mostly, Qualificatif, u"Mostly", u"mostly", u"mostly"},
    {Marque::DANCE, Domaine, u"DANCE", u"DANCE", u"dance", u"in the domain of dance"},
    {Marque::NonStandard, Usage, u"NonStandard", u"non_standard", u"non-standard",
     u"non-standard, and should be replaced by a standard term", u"",
     u"Used by some speakers but considered a mistake by others. To avoid in formal texts.", kUsageLabels},
    {Marque::NonNA, Usage, u"NonNA", u"NonNA", u"UK, Ire, Aus, NZ", u"not used in North America", u"",
     u"Used in British, Irish, Australian and New Zealand English.", kBritishisms},
    {Marque::WEA, Domaine, u"WEA", u"WEA", u"weapons", u"in the domain of weapons"},
    {Marque::Also, Qualificatif, u"Also", u"also", u"also"},
    {Marque::Int, Domaine, u"Int", u"INT", u"internet", u"in the domain of internet"},
    {Marque::DINOSAURS, Domaine, u"DINOSAURS", u"DINO", u"paleontology ", u"in the domain of paleontology"},
    {Marque::ProtectedName, Usage, u"ProtectedName", u"protected", u"protected name"},
    {Marque::Off, Usage, u"Off", u"formal_offensive", u"formal offensive", u"could be considered offensive", u"",
     u"Used in formal language, but insulting. Not extremely offensive.", kOffensive},
    {Marque::EARTHSCI, Domaine, u"EARTHSCI", u"EARTHSCI", u"earth science", u"in the domain of earth science"},
    {Marque::IDIOMS, Domaine, u"IDIOMS", u"IDIOMS", u"IDIOMS", u"idiomatic expression", u"IDIOMS"},
    {Marque::Sometimes, Qualificatif, u"sometimes", u"sometimes", u"sometimes", u"sometimes", u"sometimes"},
    {Marque::Occasionally, Qualificatif, u"Occasionally", u"occasionally", u"occasionally", u"occasionally",
     u"occasionally"},
    {Marque::Often, Qualificatif, u"Often", u"often", u"often", u"often", u"often"},
    {Marque::Usually, Qualificatif, u"Usually", u"usually", u"usually", u"usually", u"usually"},
};
// The entry that Info returns for an unlisted number. Its `marque` is 0, which is also the value
// of GOV, so that field cannot tell whether a lookup succeeded. The declaration has no initializer
// and relies on the default member values of InfoMarque; a new enum or number field needs a
// default too, or this line stops compiling.
constexpr InfoMarque kMarqueVide;

// Never fails: the result refers either to a table row or to kMarqueVide, both of which have
// static storage, so callers can read fields from it without a check and keep views of its texts.
const InfoMarque& Info(Marque marque) {
  // Finds the first row whose number is not below `marque`, comparing with the default "less than"
  // on the projected field. That row is only a candidate, because the numbers have gaps: 6 is not
  // listed, so searching for it stops at ARCHIT, which is 7.
  const auto* info = std::ranges::lower_bound(kTableMarquesAnglais, marque, {}, &InfoMarque::marque);
  // The end test must come first, since a number above the last row, such as 252 after Usually
  // (251), leaves nothing to dereference. The equality test then rejects a neighbour found in a
  // gap.
  return info != std::end(kTableMarquesAnglais) && info->marque == marque ? *info : kMarqueVide;
}

}  // namespace

// The short form for display, which may hold more than one abbreviation: MEDANAT gives "MED,
// ANAT". It is not meant as input for MarqueDeNom, which expects the code.
std::u16string_view DonneAbregeMarque(Marque marque) { return Info(marque).abrege; }
// Not unique: MED, PATH and PHARMA are all named "medical", and CHEM's neighbours SURG and CHOR
// give "medicine" and "art". A name cannot be turned back into one label.
std::u16string_view DonneNomMarque(Marque marque) { return Info(marque).nom; }
// Worded as a phrase to fit inside a sentence, such as "in the domain of biology" or "an offensive
// term", without a capital or a full stop.
std::u16string_view DonneDescriptionMarque(Marque marque) { return Info(marque).description; }
// Many rows, such as GOV, stop before this field and give an empty view; METAL and Often are among
// those that fill it. A caller must be ready for the empty case even with a valid label.
std::u16string_view DonneTitreMarque(Marque marque) { return Info(marque).titre; }
// Longer text about when the label applies. Most domain rows end before it and so give an empty
// view.
std::u16string_view DonneExplicationMarque(Marque marque) { return Info(marque).explication; }
// ArticleMarque is an unscoped enum stored in 16 bits, so it converts to the return type without a
// cast or loss.
std::uint16_t DonneNoArticleGuideMarque(Marque marque) { return Info(marque).article; }

// Writes nothing for an unlisted label, since its name is empty, and returns the stream so that
// calls can be chained. The characters go out through put, which ignores any field width set on
// the stream.
std::ostream& EcrisNomMarque(std::ostream& flux, Marque marque) {
  // The cast keeps one byte per character and does no encoding. A name containing U+2019, for
  // instance, would come out as the byte 0x19, so new names must stay in ASCII.
  for (char16_t c : DonneNomMarque(marque)) flux.put(static_cast<char>(c));  // the names are ASCII
  return flux;
}

// Relies on the class, not on the capitals of the code: Int is a domain label although its code is
// in mixed case.
bool EstMarqueDomaine(Marque marque) { return Info(marque).classe == Domaine; }
// False for warnings and offensive labels, even those about register: Inf passes, but InfOff and
// Neg do not.
bool EstMarqueUsage(Marque marque) { return Info(marque).classe == Usage; }
// The one test that accepts two classes, as every offensive label also counts as a warning. Neg
// passes by its own class and Slur through EstMarqueInjurieuse. Code that treats the two groups
// differently must therefore test EstMarqueInjurieuse first.
bool EstMarqueMiseEnGarde(Marque marque) { return Info(marque).classe == MiseEnGarde || EstMarqueInjurieuse(marque); }
// Narrower than the wording of the labels suggests: Off, named "formal offensive", is of class
// Usage and gives false here and in EstMarqueMiseEnGarde.
bool EstMarqueInjurieuse(Marque marque) { return Info(marque).classe == Injurieuse; }
bool EstMarqueQualificatif(Marque marque) { return Info(marque).classe == Qualificatif; }

// The match is exact, including case: "MED" gives Marque::MED, while "med" gives nothing.
// Abbreviations are not accepted either, so "INT" fails although "Int" is found.
std::optional<Marque> MarqueDeNom(std::u16string_view code) {
  // A linear scan, because the rows are ordered by number and not by code; a binary search on this
  // field would give wrong results.
  const auto* info = std::ranges::find(kTableMarquesAnglais, code, &InfoMarque::code);
  // An empty optional is needed to signal failure, since the zero value of Marque is a real label,
  // GOV.
  if (info == std::end(kTableMarquesAnglais)) return std::nullopt;
  return info->marque;
}

}  // namespace parlix
