// The values of the criteria of the advanced search, and the keys under which its indexes file them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/codes/usage_label.h"
#include "dictionary/form.h"
#include "platform/core/dictionary/advanced_search.h"
#include "platform/tools/stream.h"

namespace parlix::rdico {

inline constexpr std::string_view kSignatureRechercheAvancee = "ParlixCriteres2";

// The file has an index for each of these, in this order; then one that gives each word its senses and their labels,
// and one that gives each type of random pick its words.
inline constexpr Critere kCriteresIndexes[] = {Critere::NombreDeLettres,
                                               Critere::Nombre,
                                               Critere::Region,
                                               Critere::Frequence,
                                               Critere::PositifNegatif,
                                               Critere::Domaine,
                                               Critere::CategorieGrammaticale,
                                               Critere::NiveauDeLangue,
                                               Critere::LangueOrigine,
                                               Critere::DonneesEncyclopediques};

// The form of a hit: a search key, and one of the forms filed under it.
constexpr std::uint32_t ComposeNoFormeRA(std::uint32_t noCle, std::size_t indice) {
  return (noCle + 1) << 8 | static_cast<std::uint32_t>(indice);
}
constexpr std::uint32_t DonneNoFormeAutomate(std::uint32_t noFormeRA) { return (noFormeRA >> 8) - 1; }
constexpr std::size_t DonneIndiceEntree(std::uint32_t noFormeRA) { return noFormeRA & 0xFF; }

// Sorted hits, without what they carry.
void EcrisPaires(FluxSortie& flux, const Paires& paires);
void LisPaires(FluxEntree flux, Paires& paires);

enum class NombreGrammatical : std::uint8_t { Singulier = 4, Pluriel = 8, Invariable = 128 };
enum class Connotation : std::uint8_t { Negative = 1, Positive = 2 };
// The key of the senses that have no label of usage.
inline constexpr std::uint64_t kNiveauDeLangueNeutre = 0xFFFF;

// These number their values from 1; 0 is none.
int CategorieRechercheAvanceePourCategorie(Categorie categorie);
int DomainePourNoMarque(Marque marque);
int DonneeEncyclopediquePourPropriete(Propriete propriete);
Vue DonneNomCategorieRechercheAvancee(int no);
// Only for nouns.
std::optional<NombreGrammatical> DonneNombreGrammatical(const InfoFormeDicoAnglais& forme);
bool EstMarqueNiveauDeLangue(Marque marque);

// The names of the values of a criterion of closed values, in the order of their keys; empty for an open criterion.
std::vector<ChaineN> DonneValeursDeCritere(Critere critere);

// The key of a value as a request writes it; nothing for a value that the criterion does not know.
std::optional<std::uint64_t> DonneCleDeValeur(Critere critere, Vue valeur);

}  // namespace parlix::rdico
