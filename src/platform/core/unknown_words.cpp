// Judges an unknown word by its shape and by the known word that it is built on.
#include "platform/core/unknown_words.h"

#include <algorithm>

namespace parlix {
namespace {

// By length, from three letters on. Short strings are few, and many are jargon ("dict", "repo"); a long one that is
// close to a word is that word.
constexpr double kLogFrequenceSelonLongueur[] = {-11.5, -12, -14.5, -16.5, -17.5, -19};
constexpr double kLogFrequenceDUnDerivay = -13;
constexpr double kLogFrequenceDUneAbreviation = -11.5;
constexpr double kLogFrequenceDUnNomCourt = -11;
constexpr double kLogFrequenceDUnNomLong = -16;
constexpr int kLongueurDUnNomCourt = 5;

constexpr int kLongueurMinDUnRadical = 4;
constexpr double kLogFrequenceMinDUnRadical = -17.2;

// Not "in-", "dis-", "-ly", "-ed" or "-s": what learners build with those is usually wrong ("truely", "goed").
constexpr Vue kPrefixes[] = {
    u"anti",  u"auto",  u"bio",   u"co",    u"counter", u"cyber", u"de",    u"eco",  u"electro", u"geo",   u"hydro",
    u"hyper", u"inter", u"intra", u"macro", u"mega",    u"meta",  u"micro", u"mini", u"mono",    u"multi", u"nano",
    u"neuro", u"non",   u"out",   u"over",  u"photo",   u"poly",  u"post",  u"pre",  u"pseudo",  u"re",    u"semi",
    u"sub",   u"super", u"tele",  u"trans", u"ultra",   u"un",    u"under", u"up",   u"down"};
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

// "webserver", "stormwater"
bool EstCompose(const TableNgrammes& table, Vue mot) {
  constexpr double kLogFrequenceMinDUnComposant = -12, kLogFrequenceDUnMotOutil = -7;
  const auto estComposant = [&](Vue partie) {
    const auto connu = table.Cherche(Composante::Courante, Hache(partie));
    return connu && connu->logProb >= kLogFrequenceMinDUnComposant && connu->logProb < kLogFrequenceDUnMotOutil;
  };
  for (int coupure = 3; coupure + kLongueurMinDUnRadical <= Longueur(mot); ++coupure) {
    if (estComposant(mot.substr(0, coupure)) && estComposant(mot.substr(coupure))) return true;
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
  const double selonLongueur =
      kLogFrequenceSelonLongueur[std::min(mot.size() - 3, std::size(kLogFrequenceSelonLongueur) - 1)];
  return EstDerivay(table, mot) || EstCompose(table, mot) ? std::max(kLogFrequenceDUnDerivay, selonLongueur)
                                                          : selonLongueur;
}

double EstimeLogFrequenceDuNom(Vue nom) {
  return std::max(kLogFrequenceDUnNomCourt - std::max(Longueur(nom) - kLongueurDUnNomCourt, 0),
                  kLogFrequenceDUnNomLong);
}

}  // namespace parlix
