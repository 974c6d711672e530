// Any bytes as a dictionary file, whose kind the first byte picks: reading must end, or refuse the file.
// Seeds are a byte followed by a file without its signature.

#include <cstdint>

#include "dictionary/data/format.h"
#include "dictionary/false_friends.h"
#include "dictionary/inflections.h"
#include "dictionary/search/advanced_search.h"
#include "dictionary/search/dictionary_search.h"
#include "platform/core/data_files.h"
#include "platform/tools/exceptions.h"
#include "support/folders.h"

namespace parlix {
namespace {

constexpr std::uint32_t kNbMotsLus = 32;

void LisFormes(const DossierTemporaire& dossier, const std::string&) {
  const rdico::RechercheDicoGrimoireAnglais dico(dossier.Chemin());
  dico.DonneMots(u"colour", rdico::AvecRecuperation);
  dico.DonneMots(u"ice cream, 12 o'clock", rdico::AnalyseLexicale | rdico::MalgrayCasse);
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) dico.DonneInfoFormePourNoMot(no);
}

void LisFlexions(const DossierTemporaire&, const std::string& chemin) {
  const DonneesFlexionsVariantesAnglais flexions(chemin);
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) flexions.DonneStructureAnglaise(no);
}

void LisFamilles(const DossierTemporaire&, const std::string& chemin) {
  const DonneesFamilles familles(chemin);
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) {
    familles.PreteListesNosFamillePourNoMot(no);
    familles.PreteListesNoMotsPourNoFamille(no);
  }
}

void LisFauxAmis(const DossierTemporaire&, const std::string& chemin) {
  const DicoFauxAmisAnglais dico(chemin);
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) {
    dico.LisFauxAmisPourNo(no);
    dico.DonneMarquesUsagePourNo(no);
  }
}

void LisCriteres(const DossierTemporaire&, const std::string& chemin) {
  const rdico::RechercheAvanceeEN recherche(PreteRechercheDicoGrimoire(), chemin);
  recherche.Execute({{rdico::Critere::NombreDeLettres, rdico::Operateur::AuMoins, u"0"}}, {}, {});
  recherche.Execute({{rdico::Critere::NiveauDeLangue, rdico::Operateur::NEstPas, u"slang"}}, {}, {});
}

constexpr struct {
  const char* nom;
  std::string_view signature;
  void (*lis)(const DossierTemporaire&, const std::string&);
} kFichiers[] = {
    {kNomDicoAutomatePropALaFrappeAnglais, kSignatureFormes, LisFormes},
    {kNomDicoFlexionsVariantesAnglais, kSignatureFlexions, LisFlexions},
    {kNomDicoFamilleAnglais, kSignatureFamilles, LisFamilles},
    {kNomDicoFauxAmisAnglais, kSignatureFauxAmis, LisFauxAmis},
    {kNomDicoIndexRechercheAvanceeAnglais, rdico::kSignatureRechercheAvancee, LisCriteres},
};

}  // namespace
}  // namespace parlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace parlix;
  if (taille == 0) return 0;
  static const DossierTemporaire dossier;
  const auto& fichier = kFichiers[donnees[0] % std::size(kFichiers)];
  const std::string octets(donnees + 1, donnees + taille);
  IdentificateurMot::DecodeFragment(DepuisUtf8(octets));
  EcrisFichier(dossier / fichier.nom, std::string(fichier.signature) + octets);
  try {
    fichier.lis(dossier, dossier / fichier.nom);
  } catch (const exceptions::TableNonValide&) {
  }
  return 0;
}
