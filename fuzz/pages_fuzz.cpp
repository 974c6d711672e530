// A damaged file of definitions, synonyms, etymologies, slips or guide titles is refused, or can be read.
#include "dictionary/definitions.h"
#include "dictionary/pages/synonyms_converter.h"
#include "dictionary/search/recovery.h"
#include "guides/guide_tree.h"
#include "platform/core/data_files.h"
#include "platform/core/pages/history.h"
#include "support/damaged_file.h"

namespace parlix {
namespace {

// Reads the files behind the dictionary's pages and the guide titles, by number, by text or by
// rendering a page, and discards what comes back. A reader builds its object from the path it is
// given, then queries it, with exceptions left to its caller. The entry point passes the table of
// readers and the raw bytes to EprouveLecteur.
constexpr std::uint32_t kNbMotsLus = 64;

void LisDefinitions(const std::string& chemin) {
  const DonneesDefinitionsAnglaises definitions(chemin);
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) {
    definitions.DonneDefsMot(no);
    // Asked for whatever DonneDefsMot returned, so a word without definitions is queried too.
    definitions.DonneDef(no, 1);
  }
}

void LisAnalogies(const std::string& chemin) {
  const indexdefloc::IndexDefinitionsLocutionsAnglais index(chemin);
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) index.DonneAnalogiesPourNoMot(no);
  index.DonneAnalogiesPourChaine(u"of");
}

void LisLocutions(const std::string& chemin) { AutomateJetonsMots(chemin).DonneNosMots(u"give up"); }

void LisSynonymes(const std::string& chemin) {
  const DonneesSynonymesAnglais synonymes(chemin);
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) {
    synonymes.LisSynonymesDuMot(no);
    synonymes.LisFicheSynonymes(no);
  }
}

// Cards may refer to each other, and name any word or sense.
void EcrisPagesDeSynonymes(const std::string& chemin) {
  // One set of synonyms serves the whole loop, while a new converter is made for each word.
  const DonneesSynonymesAnglais synonymes(chemin);
  const InterfaceAnalexEN analex;
  MotResultatEN mot;
  // Starts at 1, so word 0 is read by LisSynonymes but not rendered here.
  for (std::uint32_t no = 1; no < kNbMotsLus; ++no) {
    // The same result object is reused; only its word number changes between pages.
    mot.Champs().noMot = no;
    XMLConvertisseurSynonymesEN(mot, analex, {}).ConvGenerateur(synonymes)->DonneHTMLSynonymes();
  }
}

void LisHistoire(const std::string& chemin) {
  const diacro::DicoDiacro histoire(chemin);
  for (std::uint32_t no = 0; no < kNbMotsLus; ++no) histoire.DonneLanguesPourMot(no);
}

void LisTransitions(const std::string& chemin) { LisListesTransitions(FichierMMap(chemin).Flux()); }

void LisTitresDesGuides(const std::string& chemin) {
  // The guide tree comes from the program itself; the path under test supplies the titles' file.
  RechercheGuidesPropositions(*DonneArborescenceGuideEN(), chemin).Propose(u"a");
}

// The synonyms file stands twice, since reading its entries and rendering them as pages are
// separate readers.
constexpr LecteurDeFichier kLecteurs[] = {
    {kNomDicoDefinitionsAnglais, LisDefinitions},
    {kNomDicoIndexDefEtLocAnglais, LisAnalogies},
    {kNomDicoAutomateJetonsMotsAnglais, LisLocutions},
    {kNomDicoSynsAnglais, LisSynonymes},
    {kNomGuideAutomatePropALaFrappeAnglais, LisTitresDesGuides},
    {kNomDicoSynsAnglais, EcrisPagesDeSynonymes},
    {kNomDicoHistoriqueAnglais, LisHistoire},
    {kNomListesTransitionsProbabilistes, LisTransitions},
};

}  // namespace
}  // namespace parlix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
  parlix::EprouveLecteur(parlix::kLecteurs, {octets, taille});
  return 0;
}
