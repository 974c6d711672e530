// Eight analysers at once. `make test-tsan` runs this under ThreadSanitizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <thread>

#include "databuild/rules/compiler.h"
#include "module/parlix_en.h"
#include "platform/core/dictionary/query_interface.h"
#include "platform/core/preferences.h"
#include "platform/core/text/cut_text.h"
#include "platform/tools/system.h"
#include "support/checker.h"
#include "support/folders.h"

namespace parlix {
namespace {

constexpr int kNbFils = 8;
constexpr std::size_t kNbExemples = 100;

// Sentences for the typography and the views, and a sample of the rules' examples that spans all topics.
ChaineN TexteVarie() {
  RegistreFonctionsRegles registre;
  registre.Remplis();
  databuild::RuleCompiler compilateur(registre);
  compilateur.CompileFolder(DossierSource() + "/data/rules");
  const auto& exemples = compilateur.Examples();
  ChaineN texte = DepuisUtf8(LisFichier(DossierSource() + "/fuzz/seeds/sentences.txt"));
  for (std::size_t i = 0; i < kNbExemples; ++i) texte += exemples[i * exemples.size() / kNbExemples].text + u"\n";
  return texte;
}

// The findings and the marks of every sentence, and a look-up such as a host makes meanwhile.
std::string Rapport(const TexteDecoupay& texte) {
  const std::unique_ptr<AnalyseurAbs> analyseur(DonneParlixEN()->CreeAnalyseur());
  const std::unique_ptr<InterfaceAnalexImpl> dictionnaire(DonneParlixEN()->CreeInterfaceAnalex());
  ChaineN rapport;
  for (const MotResultat& mot : dictionnaire->DonneListeAnagrammes(u"listen", 5)) rapport += mot->ChaineMot();
  for (int rang = 0; rang < texte.DonneNbCellules(); ++rang) {
    CtrlCorr controle;
    const auto resultat = analyseur->Analyse(&controle, texte.DonneCellule(rang)->DonneSegment());
    EXPECT_FALSE(resultat->EstAnalysePartielle());
    for (const Constat& constat : DonneConstats(*resultat, kToutesLesVues)) {
      rapport += Joins({constat.erreur->DonneTexte(), constat.remplacement.value_or(u""), u"\n"});
    }
    for (const GraPhrase& phrase : resultat->DonnePhrases()) {
      for (const BorneLumex& marque : phrase.bornesLumex) rapport += marque.filtre->DonneChemin() + u"\n";
    }
  }
  return VersUtf8(rapport);
}

// The threads come first, so that they race for whatever is made on first use.
TEST(Threads, EightAnalysersAgreeWithOne) {
  const TexteDecoupay texte(TexteVarie());
  ParlixAbs& module = *DonneParlixEN();
  module.Initialise();
  module.GreffeFiltres();
  module.PrechargeEnArrierePlan();
  module.ChargeDonnees();
  const PrefsLing preferences = gPrefsLing;
  gPrefsLing.sansLimiteDeTemps = gPrefsLing.detecteMentionsPieceJointe = true;

  std::string rapports[kNbFils];
  {
    std::latch depart(kNbFils);
    std::vector<std::jthread> fils;
    for (std::string& rapport : rapports) {
      fils.emplace_back([&] {
        depart.arrive_and_wait();
        rapport = Rapport(texte);
      });
    }
  }
  const std::string attendu = Rapport(texte);
  gPrefsLing = preferences;
  EXPECT_NE(attendu.find("vowel"), std::string::npos);
  for (const std::string& rapport : rapports) EXPECT_EQ(rapport, attendu);
}

}  // namespace
}  // namespace parlix
