/*
 * Reads, searches and compiles a sorted list of spellings that stays in place in a mapped file.
 * The constructor checks the layout once, and the lookups then rely on it without further tests.
 * Compile writes that same layout: signature, count, one band byte a word, the offsets, then the
 * words end to end. Band 0 means "absent" to the callers, so the constructor refuses it and
 * Compile never writes it. DonneBandeDesListes queries one shared list, opened on first use.
 */
#include "dictionary/rare_words.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "dictionary/data/format.h"
#include "platform/core/data_files.h"
#include "platform/tools/system.h"

namespace parlix {
namespace {

using Decalage = std::uint32_t;

// The offsets follow a run of single bytes and may lie at any address; memcpy reads them without
// needing alignment.
Decalage LisDecalage(std::string_view decalages, std::size_t rang) {
  Decalage valeur;
  std::memcpy(&valeur, decalages.data() + rang * sizeof valeur, sizeof valeur);
  return valeur;
}

}  // namespace

ListeMotsRares::ListeMotsRares(FluxEntree flux) {
  flux.LisSignature(kSignatureMotsRares);
  nombre_ = flux.LisCompte(1 + sizeof(Decalage));
  bandes_ = flux.LisOctets(nombre_);
  flux.Exige(std::ranges::none_of(bandes_, [](char bande) { return bande == 0; }), "a word has no band");
  decalages_ = flux.LisOctets((nombre_ + 1) * sizeof(Decalage));
  mots_ = flux.LisOctets(flux.Reste());
  flux.Exige(LisDecalage(decalages_, 0) == 0 && LisDecalage(decalages_, nombre_) == mots_.size(),
             "its words do not fill their bytes");
  // With both ends fixed above, strictly rising offsets keep every word inside the bytes and at
  // least one byte long.
  for (std::size_t rang = 0; rang < nombre_; ++rang) {
    flux.Exige(LisDecalage(decalages_, rang) < LisDecalage(decalages_, rang + 1), "a word is empty or out of place");
  }
  // Only with every offset inside the bytes: the search halves the list by this order.
  for (std::size_t rang = 1; rang < nombre_; ++rang)
    flux.Exige(Mot(rang - 1) < Mot(rang), "its words are not in order");
}

std::string_view ListeMotsRares::Mot(std::size_t rang) const {
  const Decalage debut = LisDecalage(decalages_, rang);
  return mots_.substr(debut, LisDecalage(decalages_, rang + 1) - debut);
}

// Halves the range [bas, haut) by the byte order in which Compile sorts. An empty list skips the
// loop and gives 0.
int ListeMotsRares::DonneBande(std::string_view mot) const {
  std::size_t bas = 0, haut = nombre_;
  while (bas < haut) {
    const std::size_t milieu = bas + (haut - bas) / 2;
    const std::string_view trouve = Mot(milieu);
    // Where char is signed, a band above 127 would come out negative without this cast.
    if (trouve == mot) return static_cast<unsigned char>(bandes_[milieu]);
    if (trouve < mot) {
      bas = milieu + 1;
    } else {
      haut = milieu;
    }
  }
  return 0;
}

std::string ListeMotsRares::Compile(std::vector<MotRare> mots) {
  constexpr int kBandeMax = 255;
  std::erase_if(mots, [](const MotRare& rare) { return rare.mot.empty(); });
  // Sorting by word, then band, puts the commonest band first among duplicates, and unique keeps
  // the first: "quern" at 90 and at 70 stays at 70.
  std::ranges::sort(mots, {}, [](const MotRare& rare) { return std::pair(std::string_view(rare.mot), rare.bande); });
  const auto [fin, _] = std::ranges::unique(mots, {}, &MotRare::mot);
  mots.erase(fin, mots.end());
  FluxSortie sortie;
  sortie.EcrisOctets(kSignatureMotsRares);
  sortie.EcrisElias(mots.size());
  for (const MotRare& rare : mots) sortie.Ecris(static_cast<std::uint8_t>(std::clamp(rare.bande, 1, kBandeMax)));
  Decalage decalage = 0;
  sortie.Ecris(decalage);
  // Each offset is the end of one word and the start of the next: lengths 5 and 6 give 0, 5, 11.
  for (const MotRare& rare : mots) sortie.Ecris(decalage += static_cast<Decalage>(rare.mot.size()));
  for (const MotRare& rare : mots) sortie.EcrisOctets(rare.mot);
  return sortie.Octets();
}

std::string ListeMotsRares::Compile(const std::vector<std::string>& mots) {
  std::vector<MotRare> rares;
  for (const std::string& mot : mots) rares.push_back({mot});
  return Compile(std::move(rares));
}

const ListeMotsRares& PreteListeMotsRares() {
  // The file must be declared before the list, whose views point into its mapped bytes.
  static const FichierMMap fichier(CheminDonnees(kNomMotsRaresAnglais));
  static const ListeMotsRares liste(fichier.Flux());
  return liste;
}

int DonneBandeDesListes(Vue mot, bool initialeDePhrase) {
  const ListeMotsRares& liste = PreteListeMotsRares();
  const int bande = liste.DonneBande(VersUtf8(mot));
  // The lower-case spelling is tried only when the written one is missing and the capital may come
  // from the sentence.
  return bande != 0 || !initialeDePhrase ? bande : liste.DonneBande(VersUtf8(EnMinuscules(mot)));
}

}  // namespace parlix
