// Resolves each predefined word into its dictionary form, the first time that it is asked for.

#include <array>
#include <atomic>
#include <limits>

#include "dictionary/data/record_cache.h"
#include "dictionary/form.h"
#include "dictionary/search/dictionary_search.h"

namespace parlix {
namespace {

constexpr std::uint32_t kNonResolu = 0;
constexpr std::uint32_t kAbsentDuDico = std::numeric_limits<std::uint32_t>::max();

// The correction code tests nearly every word against several of these.
std::array<std::atomic<std::uint32_t>, kNbMotsPredefinis> gNosMotsPredefinis;

}  // namespace

const FormeDico& DonneFormePredefinie(Mot mot) {
  static const CacheEnregistrements<FormeDico> formes(kNbMotsPredefinis);
  return formes.Donne(static_cast<std::size_t>(mot), [&](FormeDico& forme) {
    forme = ResoudFormePredefinie(PreteRechercheDicoGrimoire(), DonneCleFormePredefinie(mot));
  });
}

std::uint32_t DonneNoMotPredefini(Mot mot) {
  std::atomic<std::uint32_t>& connu = gNosMotsPredefinis.at(static_cast<std::size_t>(mot));
  std::uint32_t noMot = connu.load(std::memory_order_relaxed);
  if (noMot == kNonResolu) {
    const FormeDico& forme = DonneFormePredefinie(mot);
    noMot = forme ? forme->DonneNoMot() : kAbsentDuDico;
    connu.store(noMot, std::memory_order_relaxed);
  }
  return noMot;
}

// A key designates a base form: "found" is the verb "to found", whatever "find" has among its forms.
FormeDico ResoudFormePredefinie(const rdico::InterfaceRechercheDico& dico, const CleFormePredefinie& cle) {
  constexpr auto kOptions = rdico::MalgrayVariante | rdico::NePasInclureFormesSpeciales;
  const int noHomographe = cle.noHomographe == 0 ? 1 : cle.noHomographe;
  FormeDico canonique, flechie;
  for (const rdico::PtrForme& trouvee : dico.DonneMots(cle.mot, kOptions)) {
    const FormeDico forme = DonneInfoFormeDicoAnglais(trouvee);
    if (!forme || forme->DonneCategorie() != cle.categorie) continue;
    if (forme->DonneNoHomographe() != noHomographe) {
      if (cle.noHomographe == 0 && forme->EstFormeCanonique()) return nullptr;
      continue;
    }
    FormeDico& retenue = forme->EstFormeCanonique() ? canonique : flechie;
    if (!retenue) retenue = forme;
  }
  return canonique ? canonique : flechie;
}

}  // namespace parlix
