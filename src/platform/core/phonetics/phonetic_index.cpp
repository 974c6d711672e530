/*
 * Finds words by their sound: homophones, words with a given number of syllables, and rhymes.
 * Compile files each transcription under a reversed key, so that words with the same ending share
 * the start of their keys and a rhyme becomes a prefix search in the automaton. The number of a
 * key there is also the number of its list of word and rank pairs. Each search passes key numbers
 * to a Recolte, which decodes the forms, filters them and gathers the results.
 */
#include "platform/core/phonetics/phonetic_index.h"

#include <algorithm>
#include <map>
#include <set>

namespace parlix::dicophono {
namespace {

// After it: the transcriptions by word; the automaton of their keys; for each key, pairs of a word number and the rank
// of a transcription in that word.
constexpr std::string_view kSignature = "parlix phonetics 1\n";

// How many characters come before the stressed vowel of a key, which reads backwards and has lost its first mark.
int LongueurAvantLaRime(Vue cle, const ConvertisseurPhonetique& convertisseur) {
  // Without a primary mark, find gives npos and the whole key is kept. For "ˈhæ.pi" the key is
  // "ip.æh"; dropping "h" to reach the vowel gives 1.
  Vue rime = cle.substr(0, cle.find(kAccentPrimaire));
  while (!rime.empty() && !convertisseur.ContientVoyellePhonetique(rime.substr(rime.size() - 1))) rime.remove_suffix(1);
  return Longueur(cle) - Longueur(rime);
}

}  // namespace

ChaineN NettoieInverseePhonetique(Vue transcription) {
  // Only a leading mark goes, so a query finds the same key with or without it.
  if (EstMarque(PremierCar(transcription))) transcription.remove_prefix(1);
  return ChaineN(transcription.rbegin(), transcription.rend());
}

// Gathers the forms of the keys that a search finds.
class IndexDicoPhonetique::Recolte {
 public:
  explicit Recolte(const IndexDicoPhonetique& index, std::set<std::uint32_t> motsExclus = {})
      : index_(index), motsExclus_(std::move(motsExclus)) {}

  void Ajoute(std::uint32_t noCle, int richesse = 0, Vue rime = {}) {
    // A shorter rhyme reaches the same keys again; the first visit wins and its richness stays.
    if (!clesVues_.insert(noCle).second) return;
    auto [compte, flux] = index_.parRime_.PositionnePourNo(noCle);
    for (std::size_t i = 0; i < compte; ++i) {
      // Both numbers are read before a form can be skipped, or the next pair would start in the
      // wrong place.
      const auto noMot = flux.LisElias<std::uint32_t>();
      const auto rang = flux.LisElias<std::size_t>();
      // The rank counts all the word's transcriptions, so a narrower mask here would shift it.
      std::vector<InfoPhonetisation> infos = index_.InfosPhonetisationPourNoMotContientFlexion(noMot, kToutesFlexions);
      flux.Exige(rang < infos.size(), "a rhyme names a transcription that does not exist");
      if (motsExclus_.contains(noMot) || !index_.DonneUtilitairePhonetique().EstPhonetisationAAfficher(infos[rang]))
        continue;
      if (formesVues_.emplace(noMot, infos[rang].graphie).second)
        mots.push_back({noMot, std::move(infos[rang]), richesse, ChaineN(rime)});
    }
  }

  std::vector<MotPhonetique> mots;

 private:
  const IndexDicoPhonetique& index_;
  std::set<std::uint32_t> motsExclus_;
  std::set<std::uint32_t> clesVues_;
  std::set<std::pair<std::uint32_t, ChaineN>> formesVues_;
};

std::string IndexDicoPhonetique::Compile(const std::vector<std::vector<InfoPhonetisation>>& mots,
                                         const CodeHuffmanUniChaine& code) {
  DonneesIndexeesParNo::Redacteur parMot, parRime;
  std::map<ChaineN, std::vector<std::pair<std::size_t, std::size_t>>> rimes;
  for (std::size_t noMot = 0; noMot < mots.size(); ++noMot) {
    FluxSortie& flux = parMot.Ajoute(mots[noMot].size());
    for (std::size_t rang = 0; const InfoPhonetisation& info : mots[noMot]) {
      code.EncodeLeFluxAvecLongueur(flux, info.graphie);
      code.EncodeLeFluxAvecLongueur(flux, info.phonetique);
      flux.EcrisElias(info.flexions);
      flux.Ecris(info.regions);
      rimes[NettoieInverseePhonetique(info.phonetique)].emplace_back(noMot, rang++);
    }
  }
  std::vector<ChaineN> cles;
  // The sorted map gives the keys and their lists in one order, which ties list n to key n.
  for (const auto& [cle, formes] : rimes) {
    cles.push_back(cle);
    FluxSortie& flux = parRime.Ajoute(formes.size());
    for (const auto& [noMot, rang] : formes) {
      flux.EcrisElias(noMot);
      flux.EcrisElias(rang);
    }
  }
  FluxSortie fichier;
  fichier.EcrisOctets(kSignature);
  parMot.Ecris(fichier);
  AutomateAcycliqueMin::Ecris(fichier, cles);
  parRime.Ecris(fichier);
  return fichier.Octets();
}

// Keeps a reference to `code`, which must outlive the index.
IndexDicoPhonetique::IndexDicoPhonetique(FluxEntree flux, const CodeHuffmanUniChaine& code) : code_(code) {
  flux.LisSignature(kSignature);
  // The three parts are read in the order that Compile wrote them.
  parMot_ = DonneesIndexeesParNo(flux);
  rimes_ = AutomateAcycliqueMin(flux);
  parRime_ = DonneesIndexeesParNo(flux);
  flux.Exige(parRime_.Nombre() == rimes_.NombreDeFormes(), "its rhymes do not match their index");
}

std::vector<InfoPhonetisation> IndexDicoPhonetique::InfosPhonetisationPourNoMotContientFlexion(
    std::uint32_t noMot, std::uint32_t flexions) const {
  std::vector<InfoPhonetisation> infos;
  if (noMot >= parMot_.Nombre()) return infos;
  auto [compte, flux] = parMot_.PositionnePourNo(noMot);
  for (std::size_t i = 0; i < compte; ++i) {
    InfoPhonetisation info{code_.DecodeLeFluxAvecLongueur(flux), code_.DecodeLeFluxAvecLongueur(flux),
                           flux.LisElias<std::uint32_t>(), flux.Lis<MasqueRegions>()};
    // A transcription with no inflection bits passes only by the first test, as 0 & ~0 is 0.
    // Rejected ones are decoded all the same, to reach the next.
    if (flexions == kToutesFlexions || (info.flexions & flexions)) infos.push_back(std::move(info));
  }
  return infos;
}

std::vector<MotPhonetique> IndexDicoPhonetique::ChercheMotsPourPhonetique(Vue transcription) const {
  Recolte recolte(*this);
  if (const auto no = rimes_.NoPour(NettoieInverseePhonetique(transcription))) recolte.Ajoute(*no);
  return std::move(recolte.mots);
}

std::vector<MotPhonetique> IndexDicoPhonetique::ChercheSelonNbSyllabes(const std::function<bool(int)>& accepte) const {
  Recolte recolte(*this);
  for (const auto& [cle, no] : rimes_.FormesCommencant({}, Malgray::Rien)) {
    // The marks left in a key lie between syllables: "ip.æh" has one, hence two syllables.
    if (accepte(1 + static_cast<int>(std::count_if(cle.begin(), cle.end(), EstMarque)))) recolte.Ajoute(no);
  }
  return std::move(recolte.mots);
}

// Every key that begins with `cle`, where any syllable mark stands for any other.
void IndexDicoPhonetique::RecolteRimes(Vue cle, AutomateAcycliqueMin::Etat etat, Vue rime, Recolte& recolte) const {
  // Once `cle` is used up, the walk goes on through every arc, so longer keys that begin with it
  // are gathered as well.
  if (cle.empty() && etat.final) recolte.Ajoute(etat.no, Longueur(rime), rime);
  const ConvertisseurPhonetique& convertisseur = DonneUtilitairePhonetique().DonneConvertisseur();
  rimes_.PourChaqueArc(etat, [&](char16_t c, const AutomateAcycliqueMin::Etat& suivant) {
    const bool consonne = !EstMarque(c) && !convertisseur.ContientVoyellePhonetique(Vue(&c, 1));
    if (cle.empty() || c == cle[0] || (EstMarque(c) && EstMarque(cle[0])) ||
        (cle[0] == kConsonneQuelconque && consonne))
      RecolteRimes(SousVue(cle, 1), suivant, rime, recolte);
  });
}

std::vector<MotPhonetique> IndexDicoPhonetique::ChercheRimes(std::uint32_t noMot, Vue graphie, int longueurMin,
                                                             int nbFormesMax,
                                                             const std::vector<std::uint32_t>& homographes) const {
  const UtilitairePhonetique& utilitaire = DonneUtilitairePhonetique();
  std::vector<ChaineN> cles;
  int longueur = 0;
  for (const InfoPhonetisation& info : DonneInfosPhonetisation(noMot, graphie)) {
    if (!utilitaire.EstPhonetisationAAfficher(info)) continue;
    longueur = std::max(longueur, cles.emplace_back(NettoieInverseePhonetique(info.phonetique)).Longueur());
  }
  std::set<std::uint32_t> exclus(homographes.begin(), homographes.end());
  exclus.insert(noMot);
  Recolte recolte(*this, std::move(exclus));
  // With a length of 5 and a minimum of 3, steps 0 and 1 run even after a find, and further ones
  // only while there is none. With kRimeParfaite the second test holds at every step, and
  // `imparfaite` sets the bound instead.
  for (int omis = 0; omis < longueur && (recolte.mots.empty() || omis + longueurMin < longueur); ++omis) {
    for (const ChaineN& cle : cles) {
      const Vue rime = SansFin(cle, omis);
      // For the key "ip.æh", omitting 1 still leaves the stressed vowel; omitting 2 leaves "ip.",
      // which is tried only if nothing is found yet.
      const bool imparfaite =
          longueurMin == kRimeParfaite && omis > LongueurAvantLaRime(cle, utilitaire.DonneConvertisseur());
      if (imparfaite && !recolte.mots.empty()) continue;
      if (!utilitaire.DonneConvertisseur().ContientVoyellePhonetique(rime)) continue;
      const std::size_t avant = recolte.mots.size();
      RecolteRimes(rime, rimes_.Racine(), ChaineN(rime.rbegin(), rime.rend()), recolte);
      // A key that adds too many is dropped whole and ends the search: with 4 forms found and a
      // limit of 10, one that adds 11 leaves the 4.
      if (nbFormesMax > 0 && recolte.mots.size() - avant > static_cast<std::size_t>(nbFormesMax)) {
        return {recolte.mots.begin(), recolte.mots.begin() + static_cast<std::ptrdiff_t>(avant)};
      }
    }
  }
  // From the stressed vowel on, with any consonant in place of the last: "hunt" for "month".
  for (const ChaineN& cle : cles) {
    if (!recolte.mots.empty()) break;
    const Vue rime = SansFin(cle, LongueurAvantLaRime(cle, utilitaire.DonneConvertisseur()));
    if (rime.size() < 2 || EstMarque(rime[0]) ||
        utilitaire.DonneConvertisseur().ContientVoyellePhonetique(rime.substr(0, 1)))
      continue;
    // With one character per sound, "month" gives "θnʌ" and then "?nʌ", which begins the key
    // "tnʌh" of "hunt"; the result shows it as "ʌn?".
    const ChaineN approchee = Joins({ChaineN(1, kConsonneQuelconque), rime.substr(1)});
    RecolteRimes(approchee, rimes_.Racine(), ChaineN(approchee.rbegin(), approchee.rend()), recolte);
  }
  return std::move(recolte.mots);
}

}  // namespace parlix::dicophono
