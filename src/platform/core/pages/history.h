// The historical dictionary, and the page that shows where a word comes from.
#pragma once

#include <memory>
#include <string>

#include "platform/core/pages/page.h"

namespace parlix {
namespace diacro {

struct InfoEtymologie {
  ChaineN texte;
  std::vector<ChaineN> langues;  // that the word came through, the latest first
};

struct HistoireMot {
  std::vector<InfoEtymologie> etymologies;
  std::vector<std::uint32_t> nosMotsParents;  // the words that its etymologies refer to
  ChaineN remarque;                           // what is curious about its history
};

// Read in place; any number of threads may share one.
class DicoDiacro {
 public:
  // The bytes of the file; mots[n] is about word n.
  static std::string Compile(const std::vector<HistoireMot>& mots);

  explicit DicoDiacro(const std::string& chemin);
  ~DicoDiacro();

  std::vector<InfoEtymologie> DonneEtymologie(std::uint32_t noMot) const;
  std::vector<std::uint32_t> DonneGroupesEtymologiques(std::uint32_t noMot) const;
  int DonneCardinalitayEtymologie(std::uint32_t noMot) const;
  // Each once.
  std::vector<ChaineN> DonneLanguesPourMot(std::uint32_t noMot) const;
  // Empty for most words.
  ChaineN DonneRemarque(std::uint32_t noMot) const;
  const std::vector<std::uint32_t>& DonneNosMotsAvecRemarque() const;

 private:
  HistoireMot Lis(std::uint32_t noMot) const;

  struct Fichier;
  std::unique_ptr<Fichier> fichier_;
};

}  // namespace diacro

class XMLGenerateurHistoriqueImpl final : public XMLGenerateurOuvrageImpl {
 public:
  const ChaineN& DonneHTMLHistorique();

  std::vector<diacro::InfoEtymologie> etymologies;
  std::vector<MotHomographe> parents;
  ChaineN remarque;
};

}  // namespace parlix
