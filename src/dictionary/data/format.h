// What the readers and the writers of the dictionary files share: signatures, and the coding of small lists.
// docs/architecture.md describes the files.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/codes/usage_label.h"
#include "dictionary/property_value.h"
#include "platform/tools/stream.h"

namespace parlix {

inline constexpr std::string_view kSignatureFormes = "ParlixFormes1";
inline constexpr std::string_view kSignatureAnagrammes = "ParlixAnagrammes1";
inline constexpr std::string_view kSignatureFlexions = "ParlixFlexions1";
inline constexpr std::string_view kSignatureFamilles = "ParlixFamilles1";
inline constexpr std::string_view kSignatureFauxAmis = "ParlixFauxAmis1";
inline constexpr std::string_view kSignatureMotsRares = "ParlixMotsRares2";

// The stream, after the signature that it must begin with.
FluxEntree ApresSignature(FluxEntree flux, std::string_view signature);

std::vector<std::uint32_t> LisListeNos(FluxEntree& flux);
void EcrisListeNos(FluxSortie& flux, const std::vector<std::uint32_t>& nos);

std::vector<Marque> LisListeMarques(FluxEntree& flux);
void EcrisListeMarques(FluxSortie& flux, const std::vector<Marque>& marques);

ValeurPropriete LisValeurPropriete(FluxEntree& flux);
// The entries of a value that must be a list, such as the properties of a word.
ListeProprietes LisListeProprietes(FluxEntree& flux);
void EcrisValeurPropriete(FluxSortie& flux, const ValeurPropriete& valeur);

// A text as the length of the start that it shares with `modele`, then the rest: "walked" after "walk" costs two
// letters.
ChaineN LisChaineSelon(FluxEntree& flux, Vue modele);
void EcrisChaineSelon(FluxSortie& flux, Vue texte, Vue modele);

// A rank by frequency in one byte, on a logarithmic scale; 0 stands for none.
std::uint8_t RangANoRang(int rang);
int NoRangARang(std::uint8_t noRang);

}  // namespace parlix
