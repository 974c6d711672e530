// The file of a language model: one hash table from n-grams to their log-probability and back-off weight, read in
// place. Words and n-grams are known by their hashes alone, and only an n-gram that has a back-off weight other than 0
// stores one: most have none.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/language_model.h"
#include "platform/tools/stream.h"
#include "platform/tools/system.h"

namespace parlix {

using Jeton = std::uint64_t;  // the hash of a word

inline constexpr Vue kDebutDePhrase = u"<s>";
inline constexpr Vue kFinDePhrase = u"</s>";

// The models that share a table.
enum class Composante : std::uint8_t {
  Prose = 1,  // words with their case and punctuation, or tags
  Courante,   // the large model of words in lower case, without punctuation and with contractions whole
  Casse,      // for a word in lower case: `logProb` that it is written so, `repli` that it has a capital
};

class TableNgrammes {
 public:
  static constexpr int kOrdreMax = 5;

  using Genre = GenreNgrammes;

  struct Valeurs {
    float logProb;
    float repli;  // added when no n-gram that continues this one is known
  };

  struct Entree {
    std::uint64_t cle;
    Valeurs valeurs;
  };

  static std::uint64_t DonneCle(Composante composante, std::span<const Jeton> jetons);
  static void Ecris(FluxSortie& flux, Genre genre, int ordre, std::span<const Entree> entrees);

  // Throws, naming the model, when it is damaged or of the other kind. The stream's bytes must outlive the table; when
  // they are those of `fichier`, the pages that the check reads are given back as it goes.
  TableNgrammes(FluxEntree flux, Genre attendu, const FichierMMap* fichier = nullptr);

  Genre DonneGenre() const { return genre_; }
  int DonneOrdre() const { return ordre_; }
  // Different for each table ever read, so that what was learnt of one is never taken for another's.
  std::uint64_t DonneNumero() const { return numero_; }

  std::optional<Valeurs> Cherche(Composante composante, Jeton jeton) const;

  // Of the last token after the others, backing off to shorter histories. Nothing when that token is unknown.
  std::optional<double> DonneLogProb(Composante composante, std::span<const Jeton> jetons) const;

  // The tokens before the one to score. Several tokens are often scored after the same ones (a word, and each mark
  // that might have come in its place): the entries of the history, by which a score backs off, are then looked up
  // once for all of them.
  class Historique {
   public:
    // `jetons` come in the order of the text; only the last ones count, as many as the order of `table` less one.
    Historique(const TableNgrammes& table, Composante composante, std::span<const Jeton> jetons);

   private:
    friend class TableNgrammes;
    const TableNgrammes& table_;
    Composante composante_;
    std::size_t longueur_;
    std::array<Jeton, kOrdreMax> jetons_{};        // the nearest first
    std::array<std::uint64_t, kOrdreMax> cles_{};  // of the i nearest tokens, from 1
    std::array<std::optional<Valeurs>, kOrdreMax> valeurs_{};
    unsigned lues_ = 0;  // the bit i is set once cles_[i] has been looked up
    bool annonce_ = false;

    std::optional<Valeurs> Donne(std::size_t i);
  };
  // DonneLogProb of the history's tokens followed by `jeton`.
  std::optional<double> DonneLogProb(Historique& historique, Jeton jeton) const;

 private:
  std::optional<Valeurs> Cherche(std::uint64_t cle) const;
  // Of the buckets from `premier` to `dernier`: how many entries they hold, or nothing when one holds entries out of
  // order or cut short. The pages read are given back as it goes.
  std::optional<std::size_t> CompteEntrees(std::size_t premier, std::size_t dernier, std::string_view octets,
                                           const FichierMMap* fichier) const;
  std::size_t DonneSeau(std::uint64_t cle) const;
  std::size_t DonneDebut(std::size_t seau) const;

  Genre genre_;
  int ordre_;
  std::uint64_t numero_;
  std::size_t nbSeaux_;
  const char* groupes_;  // where each group of buckets starts in `entrees_`
  const char* seaux_;    // where each bucket starts in its group
  const char* entrees_;
};

}  // namespace parlix
