// A damaged file of the dictionary is refused, or can be searched.
#include "dictionary/false_friends.h"
#include "dictionary/inflections.h"
#include "dictionary/search/advanced_search.h"
#include "dictionary/search/dictionary_search.h"
#include "dictionary/search/recovery.h"
#include "dictionary/senses.h"
#include "platform/core/data_files.h"
#include "platform/tools/system.h"
#include "support/damaged_file.h"

namespace parlix {
namespace {

// Opens a dictionary file by its path and runs lookups on it, dropping the results, since only
// getting through the calls matters. The table kLecteurs pairs a file name with the reader for it,
// and the entry point hands that table and the fuzzer's bytes to EprouveLecteur. Readers catch
// nothing, so an exception from a constructor or a lookup leaves them at once. Where entries are
// read by number, the loop stops at this bound.
constexpr std::uint32_t kNbMotsLus = 64;

// The search classes used with it open a folder, not a file: "/tmp/d/x.bin" gives "/tmp/d". A path
// without a slash comes back whole, because rfind then returns npos.
std::string DossierDe(const std::string& chemin) { return chemin.substr(0, chemin.rfind('/')); }

void LisFormes(const std::string& chemin) {
  const rdico::RechercheDicoGrimoireAnglais dico(DossierDe(chemin));
  dico.DonneMots(u"colour", rdico::AvecRecuperation);
  dico.DonneMots(u"ice cream, 12 o'clock", rdico::AnalyseLexicale | rdico::MalgrayCasse);
  // The numbers 0 to 63 are asked for without consulting how many words the file holds.
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) dico.DonneInfoFormePourNoMot(no);
}

void LisAnagrammes(const std::string& chemin) {
  const rdico::RechercheDicoGrimoireAnglais dico(DossierDe(chemin));
  for (const Vue mot : {u"a", u"listen", u"stop"}) dico.DonneMotsAnagrammes(mot);
}

void LisFlexions(const std::string& chemin) {
  const DonneesFlexionsVariantesAnglais flexions(chemin);
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) flexions.DonneStructureAnglaise(no);
}

void LisFamilles(const std::string& chemin) {
  const DonneesFamilles familles(chemin);
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) {
    familles.PreteListesNosFamillePourNoMot(no);
    // The same number serves first as a word, then as a family, so both directions of the table
    // are read.
    familles.PreteListesNoMotsPourNoFamille(no);
  }
}

void LisFauxAmis(const std::string& chemin) {
  const DicoFauxAmisAnglais dico(chemin);
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) {
    dico.LisFauxAmisPourNo(no);
    dico.DonneMarquesUsagePourNo(no);
  }
}

void LisCriteres(const std::string& chemin) {
  // Only the index comes from the path under test here; the dictionary search is borrowed from
  // PreteRechercheDicoGrimoire.
  const rdico::RechercheAvanceeEN recherche(PreteRechercheDicoGrimoire(), chemin);
  recherche.Execute({{rdico::Critere::NombreDeLettres, rdico::Operateur::AuMoins, u"25"}}, {}, {});
}

void LisSens(const std::string& chemin) {
  const DonneesSensAnglais sens(chemin);
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) sens.DonneStructureSensAnglaise(no);
}

void LisSensDesMots(const std::string& chemin) {
  const DonneesMotNoSensAnglais mots(chemin);
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) mots.DonneMotNoSens(no);
}

// The temporary mapping lasts until the end of the full expression, so it outlives the call that
// reads its stream.
void LisTransitions(const std::string& chemin) { LisListesTransitions(FichierMMap(chemin).Flux()); }

constexpr LecteurDeFichier kLecteurs[] = {
    {kNomListesTransitionsProbabilistes, LisTransitions},
    {kNomDicoAutomatePropALaFrappeAnglais, LisFormes},
    {kNomDicoAutomateAnagrammesAnglais, LisAnagrammes},
    {kNomDicoFlexionsVariantesAnglais, LisFlexions},
    {kNomDicoFamilleAnglais, LisFamilles},
    {kNomDicoFauxAmisAnglais, LisFauxAmis},
    {kNomDicoIndexRechercheAvanceeAnglais, LisCriteres},
    {kNomDicoSensAnglais, LisSens},
    {kNomDicoMotNoSensAnglais, LisSensDesMots},
};

}  // namespace
}  // namespace parlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  parlix::EprouveLecteur(parlix::kLecteurs, {octets, taille});
  return 0;
}
