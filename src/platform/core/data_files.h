// The names of the data files, and the folder that they are opened from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlix {

// The folder that is both opened and checked. Unless the host names another before it loads any data, it is "data"
// beside the program in a build tree, and "../share/parlix-en" from an installed one.
std::string DonneDossierDonnees();
void MetsDossierDonnees(std::string dossier);

// The path of a data file in that folder: CheminDonnees(kNomReglesCorrAnglais).
std::string CheminDonnees(std::string_view nom);

// The sizes and fingerprints of all the others.
inline constexpr char kNomManifeste[] = "manifest.txt";

// Dictionaries.
inline constexpr char kNomDicoDefinitionsAnglais[] = "Recueil.01.EN.dat";
inline constexpr char kNomDicoIndexDefEtLocAnglais[] = "Recueil.01-1.EN.dat";
inline constexpr char kNomDicoIndexRechercheAvanceeAnglais[] = "Recueil.01-2.EN.dat";
inline constexpr char kNomDicoSynsAnglais[] = "Recueil.02.EN.dat";
inline constexpr char kNomDicoSensAnglais[] = "Recueil.03.EN.dat";
inline constexpr char kNomDicoMotNoSensAnglais[] = "Recueil.03-1.EN.dat";
inline constexpr char kNomDicoFamilleAnglais[] = "Recueil.04.EN.dat";
inline constexpr char kNomDicoHistoriqueAnglais[] = "Recueil.05.EN.dat";
inline constexpr char kNomDicoFauxAmisAnglais[] = "Recueil.06.EN.dat";
inline constexpr char kNomDicoFlexionsVariantesAnglais[] = "Recueil.07.EN.dat";
inline constexpr char kNomListesTransitionsProbabilistes[] = "Recueil.08.dat";
inline constexpr char kNomDicoAutomateAnagrammesAnglais[] = "Recueil.09.EN.dat";
inline constexpr char kNomDicoAutomateJetonsMotsAnglais[] = "Recueil.10.EN.dat";
inline constexpr char kNomDicoAutomatePropALaFrappeAnglais[] = "Recueil.11.EN.dat";
inline constexpr char kNomGuideAutomatePropALaFrappeAnglais[] = "Recueil.11-1.EN.dat";
inline constexpr char kNomDicoPhonetiqueAnglais[] = "Recueil.12.EN.dat";
inline constexpr char kNomDicoGenPhonetiqueAnglais[] = "Recueil.13.EN.dat";
// The rare words of the spelling lists that the dictionary lacks.
inline constexpr char kNomMotsRaresAnglais[] = "Recueil.24.EN.dat";

// Correction.
inline constexpr char kNomReglesCorrAnglais[] = "Recueil.14.EN.dat";
inline constexpr char kNomIndexReglesCorrAnglais[] = "Recueil.15.EN.dat";
inline constexpr char kNomDonneesTagueurAnglais[] = "Recueil.16.EN.dat";
inline constexpr char kNomModeleChunkeurAnglais[] = "Recueil.17.EN.dat";
inline constexpr char kNomModeleDeLangueAnglais[] = "Recueil.18.EN.dat";
inline constexpr char kNomModeleDeTagsAnglais[] = "Recueil.19.EN.dat";
inline constexpr char kNomModeleParseurAnglais[] = "Recueil.EN.dat";

// Classifiers.
inline constexpr char kNomDonneesGenEvalArticlesAnglais[] = "Recueil.20.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepManquanteAboutAnglais[] = "Recueil.21-1.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepManquanteAtAnglais[] = "Recueil.21-2.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepManquanteForAnglais[] = "Recueil.21-3.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepManquanteInAnglais[] = "Recueil.21-4.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepManquanteOfAnglais[] = "Recueil.21-5.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepManquanteOnAnglais[] = "Recueil.21-6.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepManquanteToAnglais[] = "Recueil.21-7.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepSuperflueAboutAnglais[] = "Recueil.22-1.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepSuperflueAtAnglais[] = "Recueil.22-2.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepSuperflueForAnglais[] = "Recueil.22-3.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepSuperflueInAnglais[] = "Recueil.22-4.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepSuperflueOfAnglais[] = "Recueil.22-5.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepSuperflueOnAnglais[] = "Recueil.22-6.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepSuperflueToAnglais[] = "Recueil.22-7.EN.dat";
inline constexpr char kNomDonneesGenEvalPrepAnglais[] = "Recueil.23.EN.dat";

// Collocations: the pairs of words, by their relation, and last the lexical fields.
inline constexpr const char* kNomsCombiAnglais[] = {
    "Combi/Combi.01.dat", "Combi/Combi.02.dat", "Combi/Combi.03.dat", "Combi/Combi.04.dat", "Combi/Combi.05.dat",
    "Combi/Combi.06.dat", "Combi/Combi.07.dat", "Combi/Combi.08.dat", "Combi/Combi.09.dat", "Combi/Combi.10.dat",
};

// Every file that the module reads: each must be there, whether the manifest lists it or not.
const std::vector<std::string>& DonneFichiersRequis();

// The check of the data folder against its manifest that start-up and `verify` share, so that both judge the same
// bytes the same way: each required or listed file is there, of its size and checksum. A line for each fault.
// A folder found sound is remembered in the user's cache with the state of its files (inodes, sizes, times of
// change): while none of them changes, `Depuis::DernierExamen` sums no byte again; `verify` asks `Tout`.
enum class Depuis { DernierExamen, Tout };
std::vector<std::string> DonneFautesFichiersDonnees(Depuis depuis = Depuis::DernierExamen);

// The readers' walks of the files are remembered beside the sums: in a state of the folder that passed the sums and
// in which the same code walked every file that loading opens, loading leaves the walks out (sdd::ConfieParcours).
class ParcoursDesDonnees {
 public:
  // `code`: the state of the module's library, which decides what loading opens.
  explicit ParcoursDesDonnees(const std::string& code);
  bool SontConnus() const { return connus_; }
  // After a loading that walked every file that it opened and found them sound.
  void Retiens() const;

 private:
  std::string dossier_, etat_, ligne_, marque_;
  bool connus_ = false;
};

}  // namespace parlix
