// Usage labels: the field (in capitals), register, connotation or region of a word or of a sense.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace parlix {

enum class Marque : std::uint16_t {
  GOV = 0,         // government
  AERO = 1,        // aeronautics
  AGRI = 2,        // agriculture
  ANAT = 3,        // anatomy
  ANTHRO = 4,      // anthropology
  ANC = 5,         // ancient world
  ARCHIT = 7,      // architecture
  ASTROL = 9,      // astrology
  ASTRON = 10,     // astronomy
  ASTRONAUT = 11,  // astronautics
  CARS = 13,
  BIOCHEM = 16,  // biochemistry
  BIO = 17,      // biology
  PLANTS = 18,   // botany
  FINEART = 22,  // art
  HUNT = 24,     // hunting
  CHEM = 25,     // chemistry
  SURG = 26,     // medicine
  CHOR = 27,     // art
  FILMS = 28,    // film
  COM = 29,      // business
  ACCOUNT = 31,  // accounting
  BUILD = 32,    // building
  COOK = 33,     // culinary
  LEGAL = 37,
  ECO = 44,         // ecology
  ECON = 45,        // economics
  ELECTRIC = 46,    // science
  ELECTRONIC = 47,  // electronics
  FEUD = 49,        // history
  FIN = 51,         // finance
  GENET = 52,       // biology
  GEO = 53,         // geography
  GEOL = 54,        // geology
  GEOM = 55,        // geometry
  GRAM = 58,        // grammar
  HERALD = 60,      // heraldry
  HIST = 61,        // history
  HORTI = 64,       // agriculture
  PRINT = 65,       // printing
  COMP = 66,        // computing
  LING = 69,        // linguistics
  LIT = 70,         // literature
  LOGIC = 72,
  MAR = 73,       // marine
  MATH = 74,      // mathematics
  MED = 76,       // medical
  METAL = 77,     // metallurgy
  WEATH = 80,     // weather
  MIL = 81,       // military
  MINER = 82,     // mineralogy
  MUS = 83,       // music
  MYTH = 84,      // mythology
  OPT = 88,       // science
  FOSSIL = 90,    // fossils
  PATH = 91,      // medical
  PETR = 94,      // science
  PHARMA = 95,    // medical
  PHIL = 96,      // philosophy
  PHON = 98,      // linguistics
  PHOTO = 99,     // photography
  PHYS = 100,     // physics
  MEDANAT = 102,  // medical, anatomy
  POL = 104,      // politics
  PREHIST = 105,  // anthropology
  PSYCHO = 108,   // psychology
  REL = 109,      // religion
  RHET = 111,     // rhetoric
  SCI = 112,      // science
  SOCSCI = 114,   // social science
  SPORTS = 115,
  STAT = 116,      // mathematics
  SYLV = 117,      // botany
  TECHN = 118,     // technical
  TELECOMM = 119,  // telecommunications
  TEL = 120,       // television
  CLOTH = 121,
  ZOOL = 131,      // zoology
  Affect = 133,    // affectionate
  ChildInf = 139,  // child slang
  Popular = 143,
  Slur = 147,
  Emph = 148,   // strong
  Child = 149,  // child talk
  Inf = 150,    // informal
  Iron = 153,   // ironic
  Literary = 154,
  Euph = 158,            // euphemism
  Informaljoking = 160,  // joking
  Neg = 161,             // negative
  Trademark = 166,
  Reg = 170,      // regional
  InfOff = 172,   // informal offensive
  Generic = 173,  // improperly generic
  Emo = 176,      // emotive
  Rare = 186,
  Old = 187,      // old-fashioned
  Archaic = 192,  // no longer used
  Bidon = 193,    // ???
  Or = 194,
  Can = 195,  // Canada
  EDU = 196,  // education
  Tab = 197,  // taboo
  Us = 198,
  Imp = 199,  // not polite
  RADIO = 200,
  GAMES = 201,
  ENG = 202,   // engineering
  ARCH = 203,  // archaeology
  Aus = 204,   // Australia
  Form = 205,  // formal
  Wr = 206,    // written
  Pos = 207,   // positive
  Sp = 208,    // spoken
  Uk = 209,
  PERFART = 210,  // performing arts
  FISH = 212,     // fishing
  Ire = 213,      // Ireland
  TRANS = 214,    // transport
  Sa = 217,       // South Africa
  Na = 218,       // US, Canada
  NZ = 219,       // New Zealand
  Scot = 220,     // Scotland
  Ind = 221,      // India
  TM = 222,       // trademark
  Slang = 226,
  NonUS = 227,  // UK, Ire, Can, Aus, NZ
  Vulgar = 228,
  Not = 230,
  Mostly = 232,
  DANCE = 233,
  NonStandard = 234,  // non-standard
  NonNA = 235,        // UK, Ire, Aus, NZ
  WEA = 237,          // weapons
  Also = 238,
  Int = 239,            // internet
  DINOSAURS = 240,      // paleontology
  ProtectedName = 242,  // protected name
  Off = 245,            // formal offensive
  EARTHSCI = 246,       // earth science
  IDIOMS = 247,
  Sometimes = 248,
  Occasionally = 249,
  Often = 250,
  Usually = 251,
};

// A number that names no label has empty texts, no article and no class.
std::u16string_view DonneAbregeMarque(Marque marque);
std::u16string_view DonneNomMarque(Marque marque);
std::u16string_view DonneDescriptionMarque(Marque marque);
std::u16string_view DonneTitreMarque(Marque marque);
std::u16string_view DonneExplicationMarque(Marque marque);
std::ostream& EcrisNomMarque(std::ostream& flux, Marque marque);
// 0 when no article of the guides explains the label.
std::uint16_t DonneNoArticleGuideMarque(Marque marque);

bool EstMarqueDomaine(Marque marque);
bool EstMarqueUsage(Marque marque);
bool EstMarqueMiseEnGarde(Marque marque);
bool EstMarqueInjurieuse(Marque marque);
// "or", "not", "mostly", "often"...: words that qualify the other labels of a list.
bool EstMarqueQualificatif(Marque marque);

// The label whose code is `code` ("Inf", "MED"), as text files write it.
std::optional<Marque> MarqueDeNom(std::u16string_view code);

}  // namespace parlix
