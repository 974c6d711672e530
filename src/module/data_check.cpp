#include "module/data_check.h"

namespace parlix {
namespace {

constexpr const char* kFichiersRequis[] = {
    kNomModeleParseurAnglais,
    kNomDicoDefinitionsAnglais,
    kNomDicoIndexDefEtLocAnglais,
    kNomDicoIndexRechercheAvanceeAnglais,
    kNomDicoSynsAnglais,
    kNomDicoSensAnglais,
    kNomDicoMotNoSensAnglais,
    kNomDicoFamilleAnglais,
    kNomDicoFauxAmisAnglais,
    kNomDicoFlexionsVariantesAnglais,
    kNomListesTransitionsProbabilistes,
    kNomDicoAutomateAnagrammesAnglais,
    kNomDicoAutomateJetonsMotsAnglais,
    kNomDicoAutomatePropALaFrappeAnglais,
    kNomGuideAutomatePropALaFrappeAnglais,
    kNomDicoPhonetiqueAnglais,
    kNomDicoGenPhonetiqueAnglais,
    kNomReglesCorrAnglais,
    kNomIndexReglesCorrAnglais,
    kNomDonneesTagueurAnglais,
    kNomModeleChunkeurAnglais,
    kNomModeleDeLangueAnglais,
    kNomModeleDeTagsAnglais,
    kNomDonneesGenEvalArticlesAnglais,
    kNomDonneesGenEvalPrepManquanteAboutAnglais,
    kNomDonneesGenEvalPrepManquanteAtAnglais,
    kNomDonneesGenEvalPrepManquanteForAnglais,
    kNomDonneesGenEvalPrepManquanteInAnglais,
    kNomDonneesGenEvalPrepManquanteOfAnglais,
    kNomDonneesGenEvalPrepManquanteOnAnglais,
    kNomDonneesGenEvalPrepManquanteToAnglais,
    kNomDonneesGenEvalPrepSuperflueAboutAnglais,
    kNomDonneesGenEvalPrepSuperflueAtAnglais,
    kNomDonneesGenEvalPrepSuperflueForAnglais,
    kNomDonneesGenEvalPrepSuperflueInAnglais,
    kNomDonneesGenEvalPrepSuperflueOfAnglais,
    kNomDonneesGenEvalPrepSuperflueOnAnglais,
    kNomDonneesGenEvalPrepSuperflueToAnglais,
    kNomDonneesGenEvalPrepAnglais,
};

}  // namespace

EmplacementFichiersEN* DonneEmplacementFichiersEN() {
  static EmplacementFichiersEN emplacement;
  return &emplacement;
}

VerificationGrimoiresEN::VerificationGrimoiresEN()
    : VerificationGrimoires(DonneEmplacementFichiersEN()->DonneCheminDeBaseDonnees(), kNomManifeste) {
  for (const char* nom : kFichiersRequis) Ajoute(nom);
  for (const char* nom : kNomsCombiAnglais) Ajoute(nom);
}

}  // namespace parlix
