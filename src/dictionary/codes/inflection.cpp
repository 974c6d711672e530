// The names and display order of the inflections.
#include "dictionary/codes/inflection.h"

#include <ostream>

namespace parlix {
namespace {

// Looks up the English name, short name and display rank of an inflection in one constant table.
// The lookups share Info, which scans the rows and returns a reference to static data, so the
// views handed out stay valid for the whole program. EcrisNomFlexionEN builds on the name lookup
// to write to a narrow stream.
struct InfoFlexion {
  Flexion flexion;
  std::u16string_view nom, abreviation;
  // Independent of both table order and enum value: Pluriel (10) sorts before Comparatif (20),
  // though its code 3 is higher than 1.
  int rang;
};

constexpr InfoFlexion kTableFlexionsEN[] = {
    {Flexion::Base, u"Nulle", u"Nulle", 0},
    {Flexion::Comparatif, u"comparative", u"comp.", 20},
    {Flexion::Superlatif, u"superlative", u"superl.", 21},
    {Flexion::Pluriel, u"plural", u"plur.", 10},
    {Flexion::ParticipePasse, u"past participle", u"past part.", 35},
    {Flexion::Passe, u"past tense", u"past", 33},
    {Flexion::ParticipePresent, u"progressive", u"pres. part.", 36},
    {Flexion::TroisiemeSing, u"3 sg present", u"3rd p. sg.", 32},
    {Flexion::Indefinie, u"UNDEFINED", u"UNDEFINED", 1000},
    {Flexion::Feminin, u"feminine", u"fem.", 40},
    {Flexion::BeAm, u"to be - 1 sg present", u"1st p. sg.", 31},
    {Flexion::BeAre, u"to be - present", u"present", 30},
    {Flexion::BeWas, u"to be - 1&3 sg past", u"1st/3rd p. sg.", 34},
};
// Rank 10000 places an unlisted code, Aucune included, after Indefinie (1000), the highest rank in
// the table.
constexpr InfoFlexion kFlexionSansNom = {Flexion::Aucune, u"", u"", 10000};

const InfoFlexion& Info(Flexion flexion) {
  for (const InfoFlexion& info : kTableFlexionsEN) {
    if (info.flexion == flexion) return info;
  }
  return kFlexionSansNom;
}

}  // namespace

std::u16string_view DonneNomFlexionEN(Flexion flexion) { return Info(flexion).nom; }
std::u16string_view DonneNomAbregFlexionEN(Flexion flexion) { return Info(flexion).abreviation; }
int DonneRangFlexionEN(Flexion flexion) { return Info(flexion).rang; }

std::ostream& EcrisNomFlexionEN(std::ostream& flux, Flexion flexion) {
  for (char16_t c : DonneNomFlexionEN(flexion)) flux.put(static_cast<char>(c));  // the names are ASCII
  return flux;
}

}  // namespace parlix
