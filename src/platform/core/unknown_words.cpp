// Judges an unknown word by its shape and by the known word that it is built on.
#include "platform/core/unknown_words.h"

#include <algorithm>

namespace parlix {
namespace {

constexpr double kLogFrequenceDeBase = -16;
constexpr double kLogFrequenceDUnDerivay = -13;
constexpr double kLogFrequenceDUneAbreviation = -11.5;
constexpr double kLogFrequenceDUnNomCourt = -11;
constexpr double kLogFrequenceDUnNomLong = -14.5;
constexpr int kLongueurDUnNomCourt = 5;

constexpr int kLongueurMinDUnRadical = 4;
constexpr double kLogFrequenceMinDUnRadical = -17.2;

// Not "in-", "dis-", "-ly", "-ed" or "-s": what learners build with those is usually wrong ("truely", "goed").
constexpr Vue kPrefixes[] = {u"anti",    u"auto",  u"bio",   u"co",    u"counter", u"cyber", u"de",     u"eco",
                             u"electro", u"geo",   u"hydro", u"hyper", u"inter",   u"intra", u"macro",  u"mega",
                             u"meta",    u"micro", u"mini",  u"mono",  u"multi",   u"nano",  u"neuro",  u"non",
                             u"out",     u"over",  u"photo", u"poly",  u"post",    u"pre",   u"pseudo", u"re",
                             u"semi",    u"sub",   u"super", u"tele",  u"trans",   u"ultra", u"un",     u"under"};
constexpr Vue kSuffixes[] = {u"er",  u"ers",  u"ee",   u"ees",  u"ings", u"ish", u"ism",
                             u"ist", u"ists", u"less", u"like", u"ness", u"wise"};

bool EstRadical(const TableNgrammes& table, Vue radical) {
  if (Longueur(radical) < kLongueurMinDUnRadical) return false;
  const auto connu = table.Cherche(Composante::Courante, Hache(radical));
  return connu && connu->logProb >= kLogFrequenceMinDUnRadical;
}

bool EstDerivay(const TableNgrammes& table, Vue mot) {
  for (Vue prefixe : kPrefixes) {
    if (mot.starts_with(prefixe) && EstRadical(table, mot.substr(prefixe.size()))) return true;
  }
  for (Vue suffixe : kSuffixes) {
    if (!mot.ends_with(suffixe)) continue;
    const Vue radical = SansFin(mot, Longueur(suffixe));
    if (EstRadical(table, radical) || (suffixe[0] == u'e' && EstRadical(table, Joins({radical, u"e"})))) return true;
  }
  return false;
}

// "gz", "sqft"
bool EstAbreviation(Vue mot) {
  return mot.size() <= 2 || (mot.size() <= 4 && std::ranges::none_of(mot, UniCaractere::EstVoyelle));
}

}  // namespace

double EstimeLogFrequenceDuMot(const TableNgrammes& table, Vue mot) {
  if (EstAbreviation(mot)) return kLogFrequenceDUneAbreviation;
  return EstDerivay(table, mot) ? kLogFrequenceDUnDerivay : kLogFrequenceDeBase;
}

double EstimeLogFrequenceDuNom(Vue nom) {
  return std::max(kLogFrequenceDUnNomCourt - std::max(Longueur(nom) - kLongueurDUnNomCourt, 0),
                  kLogFrequenceDUnNomLong);
}

}  // namespace parlix
