#include "dictionary/search/recovery.h"

#include "dictionary/form.h"

namespace parlix {
namespace {

struct Substitution {
  Vue ecrit;
  Vue voulu;
};

constexpr Substitution kSubstitutionsGraphiquesCout2[] = {
    {u"ss", u"c"},  {u"c", u"ss"},    {u"le", u"il"},     {u"il", u"le"}, {u"le", u"al"}, {u"al", u"le"},
    {u"k", u"ch"},  {u"ic", u"ical"}, {u"quiou", u"que"}, {u"t", u"ed"},  {u"th", u"f"},  {u"t", u"ss"},
    {u"ss", u"t"},  {u"f", u"ph"},    {u"ff", u"gh"},     {u"ph", u"f"},  {u"k", u"que"}, {u"c", u"que"},
    {u"ck", u"qu"}, {u"ch", u"qu"},   {u"qu", u"ck"},     {u"qu", u"ch"}, {u"cs", u"x"},  {u"x", u"cs"},
    {u"ch", u"k"},  {u"ch", u"zz"},   {u"au", u"ow"}};

constexpr Substitution kSubstitutionsGraphiquesCout3[] = {
    {u"i", u"ea"},  {u"ea", u"i"},  {u"ay", u"i"},   {u"ei", u"ay"}, {u"u", u"oo"},    {u"oo", u"u"},
    {u"or", u"al"}, {u"ai", u"ea"}, {u"ea", u"ai"},  {u"ew", u"ue"}, {u"ate", u"ait"}, {u"iew", u"ue"},
    {u"aly", u"y"}, {u"t", u"ght"}, {u"ght", u"t"},  {u"th", u"s"},  {u"th", u"es"},   {u"s", u"th"},
    {u"g", u"ch"},  {u"ch", u"g"},  {u"ough", u"ow"}};

// Endings added without the change that they call for, or with one too many: "studys", "makeing", "basicly".
constexpr Substitution kFinalesMalFormees[] = {
    {u"ys", u"ies"},      {u"yed", u"ied"},   {u"yer", u"ier"},  {u"yest", u"iest"}, {u"yly", u"ily"},
    {u"yness", u"iness"}, {u"yful", u"iful"}, {u"eing", u"ing"}, {u"ely", u"ly"},    {u"ly", u"ely"},
    {u"icly", u"ically"}, {u"fs", u"ves"},    {u"fes", u"ves"},  {u"ied", u"yed"},   {u"ies", u"ys"}};

// A sound spelt as it is heard: "speshal", "nachure", "enuf".
constexpr Substitution kGraphiesPhonetiques[] = {
    {u"sh", u"ti"},    {u"sh", u"ci"}, {u"sh", u"ssi"}, {u"sh", u"s"},    {u"ch", u"t"},     {u"ks", u"x"},
    {u"x", u"ct"},     {u"x", u"cc"},  {u"j", u"dg"},   {u"uf", u"ough"}, {u"uff", u"ough"}, {u"f", u"gh"},
    {u"ite", u"ight"}, {u"kw", u"qu"}, {u"z", u"se"},   {u"s", u"ce"},    {u"y", u"ie"},     {u"ie", u"y"},
    {u"ee", u"y"},     {u"i", u"ee"},  {u"o", u"au"},   {u"u", u"ew"},    {u"el", u"le"},    {u"ul", u"le"}};

void AjouteSubstitutions(Vue reste, std::span<const Substitution> table, int niveau,
                         RecuperationForme::Transformations& transformations) {
  for (const auto& [ecrit, voulu] : table) {
    if (reste.starts_with(ecrit)) transformations.push_back({niveau * kCoutParNiveau, Longueur(ecrit), voulu, true});
  }
}

}  // namespace

bool RecuperationFormeAnglais::Accepte(Vue requete, int position, Transformations& transformations) const {
  RecuperationGraphiqueForme::Accepte(requete, position, transformations);
  const Vue reste = SousVue(requete, position);
  AjouteSubstitutions(reste, kSubstitutionsGraphiquesCout2, 2, transformations);
  AjouteSubstitutions(reste, kSubstitutionsGraphiquesCout3, 3, transformations);
  AjouteSubstitutions(reste, kGraphiesPhonetiques, 3, transformations);
  for (const auto& [ecrite, voulue] : kFinalesMalFormees) {
    if (position > 0 && reste == ecrite) transformations.push_back({kCoutParNiveau, Longueur(ecrite), voulue});
  }
  return !transformations.empty();
}

namespace rdico {

std::shared_ptr<InfoFormeDico> RechercheDicoGlossairePourLangueEN::CreeInfoFormePourForme(Vue graphie) const {
  auto forme = std::make_shared<InfoFormeDicoAnglais>();
  forme->MetsForme(graphie);
  return forme;
}

std::unique_ptr<RecuperationForme> RechercheDicoGlossairePourLangueEN::CreeRecuperationForme() const {
  return std::make_unique<RecuperationFormeAnglais>();
}

}  // namespace rdico
}  // namespace parlix
