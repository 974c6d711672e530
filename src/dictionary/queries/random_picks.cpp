// Words and locutions picked at random, for a word of the day or a game.

#include <algorithm>
#include <random>

#include "dictionary/definitions.h"
#include "dictionary/queries/query_interface.h"
#include "dictionary/search/dictionary_search.h"
#include "platform/core/markup.h"
#include "platform/core/pages/history.h"

namespace parlix {
namespace {

using Type = eTypeCategoriePigeAleatoire;

// The bounds that a caller gives may suit no word at all.
constexpr int kNbTiragesMax = 1000;
// Above that of the little-known words.
constexpr int kFrequenceMinToutesCategories = 41;
// A little-known word that is spelt like a common one would surprise nobody.
constexpr int kFrequenceMaxHomographe = 30;
// The common words are not counted; they weigh this much among the types.
constexpr std::size_t kNbMotsToutesCategories = 1000;

// These types have lists of their own, and DonneMotAuHasard leaves their words out so that the
// general draw does not overlap them.
constexpr Type kTypesMisAPart[] = {Type::Nom, Type::Adjectif, Type::Verbe, Type::Adverbe, Type::Facile, Type::Normal};

// Answers an index from 0 to nombre - 1. `nombre` must be at least 1: with 0 the subtraction wraps
// round to the largest size_t, and the index would fall outside the list.
std::size_t Tire(std::size_t nombre) {
  // Drawing changes the state of the generator, so each thread has its own and no lock is needed.
  // It is seeded once per thread.
  thread_local std::mt19937 generateur{std::random_device()()};
  return std::uniform_int_distribution<std::size_t>(0, nombre - 1)(generateur);
}

// Duplicates are kept: a word listed under two of the types is twice as likely to be drawn.
std::vector<std::uint32_t> Candidats(std::span<const Type> types) {
  std::vector<std::uint32_t> nos;
  for (Type type : types) {
    const std::vector<std::uint32_t> duType = PreteRechercheDicoGrimoire().DonneMotsPourHasard(type);
    nos.insert(nos.end(), duType.begin(), duType.end());
  }
  return nos;
}

bool EstDeCategoriePrincipale(const MotResultatEN& mot) {
  constexpr Categorie kCategories[] = {Categorie::Noun, Categorie::Adj, Categorie::Verb, Categorie::Adv};
  return std::ranges::count(kCategories, mot.DonneCategorie()) > 0;
}

// As a sentence, in XML, with the forms of its word between <hl> tags.
ChaineN EcrisLocution(Vue locution, const std::set<ChaineN>& graphies) {
  ChaineN texte;
  for (Vue mot : Jetonise(locution, u' ', false)) {
    if (!texte.empty()) texte += u' ';
    // The text is escaped before the tags go round it, so that they remain markup. A token is
    // marked only when it equals a form exactly; with punctuation attached it is not.
    texte += graphies.contains(mot) ? Formate(u"<hl>%s</hl>", EchappeXML(mot)) : EchappeXML(mot);
  }
  // The full stop is added only when the locution does not already end a sentence.
  return Contient(u".?!", DernierCar(locution)) ? texte : texte.AjouteFin(u".");
}

}  // namespace

bool MotResultatEN::EstExcluDesPiges(const InterfaceAnalexImpl& analex) const {
  // First names and family names are kept only when there is a definition to show for them.
  return EstMotSpecial() || (EstPrenomOuNomDeFamille() && !analex.MotAAssezDeDefinitionPourHasard(*this));
}

bool InterfaceAnalexEN::MotAAssezDeDefinitionPourHasard(const MotResultatImpl& mot) const {
  // The definitions are looked up by word number, and the numbers of another dictionary would lead
  // to the wrong entry.
  if (!mot.EstDuDicoPrincipal()) return false;
  const auto defs = PreteDonneesDefinitionsAnglaises().DonneDefsMot(mot.NoMot());
  return defs && !defs->DonneDefs().empty();
}

bool InterfaceAnalexEN::MotConvientPourHasard(const MotResultatEN& mot) const {
  const auto estCourant = [](const MotResultat& autre) { return autre->DonneFrequence() > kFrequenceMaxHomographe; };
  // One homograph above the limit is enough to refuse the word: 30 passes, 31 does not.
  return EstDeCategoriePrincipale(mot) && MotAAssezDeDefinitionPourHasard(mot) &&
         std::ranges::none_of(DonneListeHomographes(mot), estCourant);
}

bool InterfaceAnalexEN::MotConvientPourHasardToutesCategories(const MotResultatEN& mot) const {
  // The frequency is the quickest test and rejects many draws, so it leads, while the lookup of
  // definitions comes last. A frequency of 40 is refused and 41 accepted.
  return mot.DonneFrequence() >= kFrequenceMinToutesCategories && EstDeCategoriePrincipale(mot) &&
         std::ranges::all_of(mot.ChaineMot(), UniCaractere::EstMinuscule) && !mot.EstMotReserve() &&
         MotAAssezDeDefinitionPourHasard(mot);
}

MotResultat InterfaceAnalexEN::DonneMotAuHasard(const OptionsMotUneCategorie& options) const {
  const std::vector<std::uint32_t> misAPart = Candidats(kTypesMisAPart);
  // Few words of the whole dictionary are common enough, hence many more draws.
  for (int tirage = 0; tirage < 20 * kNbTiragesMax; ++tirage) {
    // Word numbers start at 1 and Tire starts at 0, hence the shift: with 5 words the draw gives 1
    // to 5. False refuses words without an article.
    auto mot = DonneMotResultatPourNoMot(1 + static_cast<std::uint32_t>(Tire(DonneNbMotsDico())), false);
    // The list of words kept apart is scanned from end to end, so it is consulted only for a word
    // that passed the other tests.
    if (mot && options.Accepte(mot->DonneFrequence()) && MotConvientPourHasardToutesCategories(*mot) &&
        std::ranges::count(misAPart, mot->NoMot()) == 0) {
      return mot;
    }
  }
  return nullptr;
}

MotResultat InterfaceAnalexEN::DonneMotPourCategoriesAuHasard(std::span<const Type> types,
                                                              const OptionsMotUneCategorie& options) const {
  const std::vector<std::uint32_t> nos = Candidats(types);
  // Draws are made with replacement, so the same number can come up again, and null does not prove
  // that no candidate suits. The emptiness test protects Tire.
  for (int tirage = 0; !nos.empty() && tirage < kNbTiragesMax; ++tirage) {
    MotResultat mot = DonneMotResultatPourNoMotSelonVariete(nos[Tire(nos.size())]);
    if (mot && options.Accepte(mot->DonneFrequence())) return mot;
  }
  return nullptr;
}

std::size_t InterfaceAnalexEN::DonneNbMotsPourCategoriesAuHasard(std::span<const Type> types) const {
  std::size_t nombre = Candidats(types).size();
  for (Type type : types) {
    // The words of this type have no list to measure, so a fixed weight stands in for their
    // number.
    if (type == Type::TouteCategorie) nombre += kNbMotsToutesCategories;
    if (type == Type::AvecRemarque) nombre += diacro::PreteDicoDiacroEN().DonneNosMotsAvecRemarque().size();
  }
  return nombre;
}

MotResultat InterfaceAnalexEN::DonneMotAvecRemarqueAuHasard() const {
  constexpr int kNbTirages = 10;
  const std::vector<std::uint32_t>& nos = diacro::PreteDicoDiacroEN().DonneNosMotsAvecRemarque();
  // A draw fails only when the number gives no result, for instance for want of a spelling in the
  // variety; no frequency is demanded, so few draws are needed.
  for (int tirage = 0; !nos.empty() && tirage < kNbTirages; ++tirage) {
    if (MotResultat mot = DonneMotResultatPourNoMotSelonVariete(nos[Tire(nos.size())])) return mot;
  }
  return nullptr;
}

std::optional<LocutionAuHasard> InterfaceAnalexEN::DonneLocutionAuHasard() const {
  constexpr Type kLocution[] = {Type::Locution};
  // Default options are passed, so the caller has no say in the frequency of the word.
  MotResultat mot = DonneMotPourCategoriesAuHasard(kLocution, {});
  const auto defs = mot ? PreteDonneesDefinitionsAnglaises().DonneDefsMot(mot->NoMot()) : std::nullopt;
  // Also catches a failed draw, since `defs` has no value when there is no word.
  if (!defs || defs->locutions.empty()) return std::nullopt;
  const StructureSensLocML& choisie = defs->locutions[Tire(defs->locutions.size())];
  // Must be computed before `mot` is moved into the answer just below.
  const ChaineN locution = EcrisLocution(choisie.locution, DonneToutesGraphies(*mot));
  // Only the first definition is given, in the spelling of the region; a locution without one gets
  // an empty text.
  return LocutionAuHasard{std::move(mot), locution,
                          choisie.defs.empty() ? ChaineN() : ChoisisGraphiesRegionales(choisie.defs[0].texte, {})};
}

}  // namespace parlix
