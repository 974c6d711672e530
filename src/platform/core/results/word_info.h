// What the host can ask about one word of an analysed sentence. The answers outlive the analysis.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/language.h"
#include "platform/tools/string.h"

namespace parlix {

class Filtre;
class Variante;

enum class eCategGrossiere : std::uint8_t { Autre, NomPropre, Nom, Adjectif, Verbe, Adverbe, Signe };

struct IdentMot {
  std::uint8_t identDico = 0;
  std::uint32_t noMot = 0;

  auto operator<=>(const IdentMot&) const = default;
};

// A word as the word statistics count it.
struct MotPourLumexMots {
  IdentMot ident;
  eLangue langue;
  int categorie;
  eCategGrossiere classe;
};

// With `original`, an answer is about the word as the author wrote it; otherwise about the corrected word.
class InfoMot {
 public:
  virtual ~InfoMot() = default;
  virtual std::unique_ptr<InfoMot> Clone() const = 0;
  virtual bool EstEgal(const InfoMot& autre) const = 0;

  virtual eLangue DonneLangue() const = 0;
  virtual eCategGrossiere DonneCategGrossiere() const = 0;
  virtual IdentMot DonneIdentMot(bool original) const = 0;
  virtual bool EstAnalyse() const = 0;  // false for text excluded from correction
  virtual bool EstMotDuDictionnaire() const = 0;
  virtual bool EstDansDicoPerso() const = 0;
  virtual bool EstGuillemet() const = 0;
  virtual bool EstDansDiscoursDirect() const = 0;
  // "Noun “cat”, plur."; `mot` stands in for a word that has no entry.
  virtual ChaineN DonneDescription(Vue mot) const = 0;
  // The languages that the word came through, the latest first; none outside the main dictionary.
  virtual std::vector<ChaineN> DonneLanguesOrigine(bool original) const = 0;

  // Views and statistics.
  virtual void AjouteFiltres(bool selonTexte, std::vector<const Filtre*>& filtres) const = 0;
  virtual std::optional<MotPourLumexMots> CreeMotPourLumexMots(bool original) const = 0;
  virtual std::uint32_t DonneCleRegroupement(bool original) const = 0;
  virtual int DonneNiveauStyle() const = 0;
  virtual bool AMarqueStyleA() const = 0;
  virtual bool AMarqueStyleB() const = 0;
  virtual bool AMarqueStyleC() const = 0;
  virtual bool AMarqueStyleF() const = 0;
  virtual bool AMarqueStyleG() const = 0;

  // Two words repeat each other when they have the same key, or, more loosely, share one of their keys.
  virtual IdentMot DonneCleRepetition(bool original) const = 0;
  virtual std::set<IdentMot> DonneClesRepetition(bool original) const = 0;

  // The spelling variants live as long as this object.
  virtual std::vector<const Variante*> DonneVariantes(bool original) const = 0;
  // The variant in this word's inflection; nothing for a variant of another language.
  virtual std::optional<ChaineN> DonneTexteVariante(const Variante& variante) const = 0;
};

}  // namespace parlix
