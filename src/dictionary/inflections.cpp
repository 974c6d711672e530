/*
 * Looks up, by word number, the inflected forms and spelling variants of a word, and the families
 * of related words, in two data files. The number is searched in a sorted index; for inflections
 * the rank found there also picks the cache entry that keeps the decoded structure, while family
 * lists are decoded again at each call. Each Prete function opens its file on first use and keeps
 * it until the program ends.
 */
#include "dictionary/inflections.h"

#include "dictionary/data/format.h"
#include "dictionary/data/record_cache.h"
#include "dictionary/data/sorted_index.h"
#include "platform/core/data_files.h"
#include "platform/tools/system.h"

namespace parlix {
namespace {

constexpr std::size_t kOctetsMinParForme = 6;

// Fields are read in the order they are stored, so moving one line would misread all that follows.
// The frequency takes one byte: 0 to 255.
void LisForme(FluxEntree& flux, Vue modele, StructureFlexionAnglais& forme) {
  forme.texte = LisChaineSelon(flux, modele);
  forme.flexion = flux.Lis<Flexion>();
  forme.variete = flux.Lis<Varietes>();
  forme.frequence = flux.Lis<std::uint8_t>();
  forme.marques = LisListeMarques(flux);
}

// The base form is read first, against an empty model, because its text is then the model for
// decoding its inflections.
void LisVariante(FluxEntree& flux, StructureVarianteAnglais& variante) {
  LisForme(flux, {}, variante);
  variante.flexions.resize(flux.LisCompte(kOctetsMinParForme));
  for (StructureFlexionAnglais& forme : variante.flexions) LisForme(flux, variante.texte, forme);
}

void LisStructure(FluxEntree flux, StructureFlexionsVariantesAnglais& structure) {
  LisVariante(flux, structure);
  const std::size_t nbAutres = flux.LisCompte(kOctetsMinParForme);
  if (nbAutres == 0) return;
  // Copies only the variant part, the main spelling with its inflections, so that index 0 is the
  // main one: with two others, the list holds three entries, 0 to 2.
  structure.variantes.push_back(structure);
  for (std::size_t i = 0; i < nbAutres; ++i) LisVariante(flux, structure.variantes.emplace_back());
}

// The variant itself answers for Base whatever inflection it is stored with, and comes before its
// other forms. The pointers lead into `variante`, which must outlive them.
void AjouteFormes(const StructureVarianteAnglais& variante, Flexion flexion,
                  std::vector<const StructureFlexionAnglais*>& formes) {
  if (flexion == Flexion::Base || flexion == variante.flexion) formes.push_back(&variante);
  for (const StructureFlexionAnglais& forme : variante.flexions) {
    if (forme.flexion == flexion) formes.push_back(&forme);
  }
}

std::vector<std::uint32_t> LisNos(const IndexTrieSurDisque& index, std::uint32_t cle) {
  std::optional<FluxEntree> flux = index.Cherche(cle);
  return flux ? LisListeNos(*flux) : std::vector<std::uint32_t>();
}

}  // namespace

std::vector<const StructureFlexionAnglais*> StructureFlexionsVariantesAnglais::DonneFormes(Flexion voulue,
                                                                                           int noVariante) const {
  std::vector<const StructureFlexionAnglais*> formes;
  if (variantes.empty()) {
    AjouteFormes(*this, voulue, formes);
  } else if (noVariante >= 0 && noVariante < std::ssize(variantes)) {
    // With three variants, 2 gives the last one alone, while -1, 3 or kToutesVariantes (255) gives
    // the forms of all three.
    AjouteFormes(variantes[noVariante], voulue, formes);
  } else {
    for (const StructureVarianteAnglais& variante : variantes) AjouteFormes(variante, voulue, formes);
  }
  return formes;
}

// Members are initialized in the order declared, and each needs the one before: the mapping, the
// stream after its signature, the index, then a cache sized by the index.
struct DonneesFlexionsVariantesAnglais::Fichier {
  explicit Fichier(const std::string& chemin) : projection(chemin) {}

  FichierMMap projection;
  FluxEntree flux = ApresSignature(projection.Flux(), kSignatureFlexions);
  IndexTrieSurDisque mots{flux};
  // A text asks for the inflections of a few thousand words.
  CacheEnregistrementsEpars<StructureFlexionsVariantesAnglais> structures{mots.Nombre()};
};

DonneesFlexionsVariantesAnglais::DonneesFlexionsVariantesAnglais(const std::string& chemin)
    : fichier_(std::make_unique<Fichier>(chemin)) {}

DonneesFlexionsVariantesAnglais::~DonneesFlexionsVariantesAnglais() = default;

std::shared_ptr<const StructureFlexionsVariantesAnglais> DonneesFlexionsVariantesAnglais::DonneStructureAnglaise(
    std::uint32_t noMot) const {
  const std::optional<std::size_t> rang = fichier_->mots.ChercheRang(noMot);
  if (!rang) return nullptr;
  // The lambda decodes the record when the cache has no structure yet for this rank.
  return PointeurSansCompte(fichier_->structures.Donne(*rang, [&](StructureFlexionsVariantesAnglais& structure) {
    LisStructure(fichier_->mots.DonneEnregistrement(*rang), structure);
  }));
}

const DonneesFlexionsVariantesAnglais& PreteDonneesFlexionsVariantesAnglais() {
  static const DonneesFlexionsVariantesAnglais donnees(CheminDonnees(kNomDicoFlexionsVariantesAnglais));
  return donnees;
}

struct DonneesFamilles::Fichier {
  explicit Fichier(const std::string& chemin) : projection(chemin) {}

  FichierMMap projection;
  FluxEntree flux = ApresSignature(projection.Flux(), kSignatureFamilles);
  IndexTrieSurDisque famillesParMot{flux};
  IndexTrieSurDisque motsParFamille{flux};
};

DonneesFamilles::DonneesFamilles(const std::string& chemin) : fichier_(std::make_unique<Fichier>(chemin)) {}

DonneesFamilles::~DonneesFamilles() = default;

std::vector<std::uint32_t> DonneesFamilles::PreteListesNosFamillePourNoMot(std::uint32_t noMot) const {
  return LisNos(fichier_->famillesParMot, noMot);
}

std::vector<std::uint32_t> DonneesFamilles::PreteListesNoMotsPourNoFamille(std::uint32_t noFamille) const {
  return LisNos(fichier_->motsParFamille, noFamille);
}

const DonneesFamilles& PreteDonneesFamilles() {
  static const DonneesFamilles donnees(CheminDonnees(kNomDicoFamilleAnglais));
  return donnees;
}

}  // namespace parlix
