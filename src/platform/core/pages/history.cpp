/*
 * Packs the histories of words into the bytes of one file, reads them back through a memory
 * mapping, and writes the history page. Compile and the readers share one layout: signature, index
 * of etymologies by word number, then the remarks as pairs of number and text. Fichier reads the
 * remarks into memory when it is built, while Lis decodes the etymologies of one word at each
 * call. The page generator does not touch the dictionary; it writes the lists that it was given.
 */
#include "platform/core/pages/history.h"

#include <algorithm>

#include "platform/tools/numbered_lists.h"
#include "platform/tools/system.h"

namespace parlix {
namespace diacro {
namespace {

// Compile writes it first and Fichier reads it first, ahead of anything else.
constexpr std::string_view kSignature = "ParlixHistoire2";

}  // namespace

struct DicoDiacro::Fichier {
  explicit Fichier(const std::string& chemin) : projection(chemin) {
    FluxEntree flux = projection.Flux();
    flux.LisSignature(kSignature);
    mots = DonneesIndexeesParNo(flux);
    nosAvecRemarque.resize(flux.LisCompte(2));
    for (std::uint32_t& noMot : nosAvecRemarque) {
      // Number and text alternate as Compile wrote them, so the two vectors stay parallel.
      noMot = flux.LisElias<std::uint32_t>();
      remarques.push_back(flux.LisChaine());
    }
  }

  // Declared first, so that it is built before the members read from it and destroyed after them.
  FichierMMap projection;
  DonneesIndexeesParNo mots;
  std::vector<std::uint32_t> nosAvecRemarque;
  std::vector<ChaineN> remarques;  // in the same order
};

std::string DicoDiacro::Compile(const std::vector<HistoireMot>& mots) {
  DonneesIndexeesParNo::Redacteur index;
  for (const HistoireMot& mot : mots) {
    // Words without etymology get an entry too, because the position in the index is the word
    // number. The count goes into the index, not into the record.
    FluxSortie& flux = index.Ajoute(mot.etymologies.size());
    // Nothing follows a count of 0, not even the parents; Lis stops at the same point.
    if (mot.etymologies.empty()) continue;
    for (const InfoEtymologie& etymologie : mot.etymologies) {
      flux.EcrisChaine(etymologie.texte);
      flux.EcrisElias(etymologie.langues.size());
      for (const ChaineN& langue : etymologie.langues) flux.EcrisChaine(langue);
    }
    flux.EcrisElias(mot.nosMotsParents.size());
    for (std::uint32_t noMot : mot.nosMotsParents) flux.EcrisElias(noMot);
  }
  FluxSortie fichier;
  fichier.EcrisOctets(kSignature);
  index.Ecris(fichier);
  // The number of pairs comes first, since the reader sizes its vector by it. With a remark on
  // word 2 alone, the file ends with 1, 2 and the text.
  fichier.EcrisElias(static_cast<std::size_t>(
      std::ranges::count_if(mots, [](const HistoireMot& mot) { return !mot.remarque.empty(); })));
  for (std::size_t noMot = 0; noMot < mots.size(); ++noMot) {
    if (mots[noMot].remarque.empty()) continue;
    fichier.EcrisElias(noMot);
    fichier.EcrisChaine(mots[noMot].remarque);
  }
  return fichier.Octets();
}

DicoDiacro::DicoDiacro(const std::string& chemin) : fichier_(std::make_unique<Fichier>(chemin)) {}

// Defined here because the unique_ptr can only delete Fichier where that type is complete.
DicoDiacro::~DicoDiacro() = default;

HistoireMot DicoDiacro::Lis(std::uint32_t noMot) const {
  // This also catches numbers past the end of the index, before PositionnePourNo is asked. The
  // reads below must keep the order of the writes in Compile.
  if (DonneCardinalitayEtymologie(noMot) == 0) return {};
  auto [compte, flux] = fichier_->mots.PositionnePourNo(noMot);
  HistoireMot mot;
  mot.etymologies.resize(compte);
  for (InfoEtymologie& etymologie : mot.etymologies) {
    etymologie.texte = flux.LisChaine();
    etymologie.langues.resize(flux.LisCompte());
    for (ChaineN& langue : etymologie.langues) langue = flux.LisChaine();
  }
  mot.nosMotsParents.resize(flux.LisCompte());
  for (std::uint32_t& parent : mot.nosMotsParents) parent = flux.LisElias<std::uint32_t>();
  return mot;
}

std::vector<InfoEtymologie> DicoDiacro::DonneEtymologie(std::uint32_t noMot) const { return Lis(noMot).etymologies; }

std::vector<std::uint32_t> DicoDiacro::DonneGroupesEtymologiques(std::uint32_t noMot) const {
  return Lis(noMot).nosMotsParents;
}

int DicoDiacro::DonneCardinalitayEtymologie(std::uint32_t noMot) const {
  return noMot < fichier_->mots.Nombre() ? static_cast<int>(fichier_->mots.PositionnePourNo(noMot).compte) : 0;
}

std::vector<ChaineN> DicoDiacro::DonneLanguesPourMot(std::uint32_t noMot) const {
  std::vector<ChaineN> langues;
  for (const InfoEtymologie& etymologie : DonneEtymologie(noMot)) {
    for (const ChaineN& langue : etymologie.langues) {
      // Keeps the order of first appearance: {French, Latin} and {Latin, Greek} give French,
      // Latin, Greek.
      if (std::ranges::count(langues, langue) == 0) langues.push_back(langue);
    }
  }
  return langues;
}

ChaineN DicoDiacro::DonneRemarque(std::uint32_t noMot) const {
  const std::vector<std::uint32_t>& nos = fichier_->nosAvecRemarque;
  const auto place = std::ranges::find(nos, noMot);
  // The place in one vector is the index into the other. Remarks are stored apart from the
  // etymologies, so a word without any can still have one.
  return place == nos.end() ? ChaineN() : fichier_->remarques[place - nos.begin()];
}

const std::vector<std::uint32_t>& DicoDiacro::DonneNosMotsAvecRemarque() const { return fichier_->nosAvecRemarque; }

}  // namespace diacro

const ChaineN& XMLGenerateurHistoriqueImpl::DonneHTMLHistorique() {
  OuvrePage(u"dicos_lexivane_historique", u"historique", u"History", static_cast<int>(etymologies.size()));
  for (const diacro::InfoEtymologie& etymologie : etymologies) {
    texteXML_ += u"<etymologie>";
    for (const ChaineN& langue : etymologie.langues) EcrisElement(u"langue", langue);
    EcrisElement(u"texte", etymologie.texte);
    texteXML_ += u"</etymologie>\n";
  }
  for (const MotHomographe& parent : parents) EcrisMot(u"parent", parent);
  if (!remarque.empty()) EcrisElement(u"remarque", remarque);
  return FermePage();
}

}  // namespace parlix
