/*
 * Proposes, at one position of a query, groups of letters that may replace those written there,
 * with what the change costs. RecuperationFormeAnglais::Accepte adds to the proposals of its base
 * class those of two built-in tables, then those of a transition list, which is read from a data
 * file on first use and kept for the run. The writer and the reader of that list must agree field
 * by field. The glossary search hands out this recovery and the English form objects.
 */
#include "dictionary/search/recovery.h"

#include "dictionary/data/indexed_file.h"
#include "dictionary/form.h"
#include "platform/core/data_files.h"

namespace parlix {
namespace {

struct Substitution {
  Vue ecrit;
  Vue voulu;
};

// A pair works in one direction, from what was written to what was meant, so a confusion that goes
// both ways needs two entries, such as "f" to "ph" and "ph" to "f".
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

constexpr std::string_view kSignatureTransitions = "ParlixTransitions1";

const std::vector<TransitionProbabiliste>& PreteTransitions() {
  // The mapped file is a temporary that is gone after this statement, so the list must hold its
  // own copies of the strings.
  static const std::vector<TransitionProbabiliste> transitions =
      LisListesTransitions(FichierMMap(CheminDonnees(kNomListesTransitionsProbabilistes)).Flux());
  return transitions;
}

void AjouteSubstitutions(Vue reste, std::span<const Substitution> table, int niveau,
                         RecuperationForme::Transformations& transformations) {
  for (const auto& [ecrit, voulu] : table) {
    // For "fone" at position 0, the pair "f" to "ph" matches and proposes "ph" for 1 letter, at 2
    // * kCoutParNiveau. Further matching pairs are added too.
    if (reste.starts_with(ecrit)) transformations.push_back({niveau * kCoutParNiveau, Longueur(ecrit), voulu, true});
  }
}

}  // namespace

void EcrisListesTransitions(FluxSortie& flux, const std::vector<TransitionProbabiliste>& transitions) {
  flux.EcrisOctets(kSignatureTransitions);
  EcrisListe(flux, transitions, [](FluxSortie& f, const TransitionProbabiliste& transition) {
    f.EcrisChaine(transition.ecrit);
    f.EcrisChaine(transition.voulu);
    f.Ecris(transition.niveau);
    f.Ecris<std::uint8_t>(transition.finale);
  });
}

std::vector<TransitionProbabiliste> LisListesTransitions(FluxEntree flux) {
  flux.LisSignature(kSignatureTransitions);
  return LisListe(flux, [](FluxEntree& f) {
    // Braces evaluate their elements from left to right, so the reads follow the order in which
    // EcrisListesTransitions writes.
    TransitionProbabiliste transition{f.LisChaine(), f.LisChaine(), f.Lis<std::uint8_t>(), f.Lis<std::uint8_t>() != 0};
    // An empty `ecrit` would match at every position, since starts_with accepts an empty prefix.
    // `voulu` may be empty.
    f.Exige(!transition.ecrit.empty() && transition.niveau > 0, "a transition replaces nothing or costs nothing");
    return transition;
  });
}

bool RecuperationFormeAnglais::Accepte(Vue requete, int position, Transformations& transformations) const {
  RecuperationGraphiqueForme::Accepte(requete, position, transformations);
  const Vue reste = SousVue(requete, position);
  AjouteSubstitutions(reste, kSubstitutionsGraphiquesCout2, 2, transformations);
  AjouteSubstitutions(reste, kSubstitutionsGraphiquesCout3, 3, transformations);
  for (const auto& [ecrit, voulu, niveau, finale] : PreteTransitions()) {
    // A final transition must cover the whole rest of the query and have at least one letter
    // before it; the others need just a prefix of the rest.
    const bool convient = finale ? position > 0 && reste == ecrit : reste.starts_with(ecrit);
    if (convient) transformations.push_back({niveau * kCoutParNiveau, Longueur(ecrit), voulu, !finale});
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
