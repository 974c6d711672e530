// A word as the dictionary side of a module hands it to the host, which lists it and asks for its pages.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/dictionary/word_identifier.h"
#include "platform/tools/flags.h"

namespace parlix {

enum class FormatMot : std::uint32_t {
  HorsDico = 0x4,
  Personnel = 0x8,
  NonConjugable = 0x10,
  Equivalent = 0x100,  // in a family: the word whose families were asked for
  Joker = 0x200,
};

// The query interface fills these fields; everyone else reads them through the accessors of MotResultatImpl.
struct ChampsMotResultat {
  ChaineN graphie;  // these two without their prefix and suffix
  ChaineN formeCanonique;
  ChaineN complement;
  ChaineN prefixe;
  ChaineN suffixe;
  ChaineN libelleCategorie;      // "pl. n."
  ChaineN abreviationCategorie;  // "n."
  ChaineN categorieExterne;      // all that is known of the category of a word that the host stored
  ChaineN etiquette;             // "Non US"
  Drapeaux<FormatMot> format;
  std::uint32_t noMot = 0;  // 0 outside the dictionaries
  int noCateg = 0;
  int frequence = 0;
  typeMotRes type = typeMotRes::Mot;
  std::uint8_t identDico = rdico::kIdentDicoPrincipal;
  rdico::PtrForme forme;  // may be null
};

class MotResultatImpl {
 public:
  virtual ~MotResultatImpl() = default;
  virtual std::unique_ptr<MotResultatImpl> Duplique() const = 0;
  virtual eLangue DonneLangue() const = 0;

  ChampsMotResultat& Champs() { return champs_; }
  const ChampsMotResultat& Champs() const { return champs_; }

  ChaineN ChaineMot() const { return Joins({champs_.prefixe, champs_.graphie, champs_.suffixe}); }
  const ChaineN& ChaineMotSansAffixes() const { return champs_.graphie; }
  ChaineN FormeCanonique() const { return Joins({champs_.prefixe, champs_.formeCanonique, champs_.suffixe}); }
  const ChaineN& FormeCanoniqueSansAffixes() const { return champs_.formeCanonique; }
  const ChaineN& ChaineCateg() const { return champs_.libelleCategorie; }
  const ChaineN& Etiquette() const { return champs_.etiquette; }
  Drapeaux<FormatMot> MasqueFormat() const { return champs_.format; }
  std::uint32_t NoMot() const { return champs_.noMot; }
  int NoCateg() const { return champs_.noCateg; }
  std::uint8_t IdentDico() const { return champs_.identDico; }
  int DonneFrequence() const { return champs_.frequence; }
  int DonneDistance() const { return champs_.forme ? champs_.forme->DonneDistance() : 0; }
  bool EstVide() const { return champs_.graphie.empty() && champs_.noMot == 0; }
  bool EstHorsDico() const { return champs_.noMot == 0; }
  // Only then may its number be looked up in the files of the main dictionary.
  bool EstDuDicoPrincipal() const { return !EstHorsDico() && IdentDico() == rdico::kIdentDicoPrincipal; }
  // The same word of the same dictionary, in whatever form.
  bool MotEquivalent(const MotResultatImpl& autre) const {
    return DonneLangue() == autre.DonneLangue() && IdentDico() == autre.IdentDico() && NoMot() == autre.NoMot();
  }

  virtual ChaineN DonneFragmentEncoday() const = 0;
  virtual ChaineN DonneFragmentExterneEncoday() const = 0;
  // "noun"
  virtual ChaineN ChaineNomCateg() const = 0;
  virtual int DonneNoHomographe() const = 0;
  virtual bool EstVerbe() const = 0;

 protected:
  MotResultatImpl() = default;
  MotResultatImpl(const MotResultatImpl&) = default;
  MotResultatImpl& operator=(const MotResultatImpl&) = default;

 private:
  ChampsMotResultat champs_;
};

using MotResultat = std::unique_ptr<MotResultatImpl>;
using ListeMotsResultat = std::vector<MotResultat>;

}  // namespace parlix
