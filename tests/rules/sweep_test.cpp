// Calls everything that the rule library registers on readings that lack what a rule would normally provide.
// A new topic joins by being registered. Out-of-bounds reads show best under the sanitizers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "support/annotated_sentence.h"

namespace parlix {
namespace {

// Each word is also tried alone, and each run of two, so that every neighbour is missing in turn.
constexpr const char* kMots[] = {
    "Is/VBZ/B-VP", "not/RB",      "the/DT/B-NP", "one/CD",   "of/IN/B-PP",  "a/DT",   "Mr./NNP",    "Smith/NNP/I-NP",
    "+'s/POS",     "cats/NNS",    "+,/,",        "and/CC",   "he/PRP/B-NP", "+'d/MD", "have/VB",    "been/VBN",
    "going/VBG",   "to/TO",       "do/VBP",      "that/IN",  "more/RBR",    "big/JJ", "+-/:",       "+5/CD",
    "km/NN",       "(/(",         "May/NNP",     "1990/CD",  "+)/)",        "“/``",   "+twenty/CD", "Xyzzq/NNP",
    "xyzzqs/NNS",  "xyzzqed/VBD", "don't/VBP",   "there/EX", "which/WDT",   "?/."};

std::vector<std::string> LecturesDegenerees() {
  // Without tags, with the least of trees, and with a senseless tree.
  std::vector<std::string> lignes = {"xyzzq", "the the the", "dogs/NNS/2:nsubj bark/VBP", "be/VB/2:cop xyzzq/JJ",
                                     "and/CC/2:conj or/CC/3:amod ,/,/4:dobj the/DT"};
  std::string phrase;
  for (std::size_t i = 0; i < std::size(kMots); ++i) {
    lignes.emplace_back(kMots[i]);
    if (i > 0) lignes.push_back(std::string(kMots[i - 1]) + " " + kMots[i]);
    phrase += std::string(kMots[i]) + " ";
  }
  lignes.push_back(phrase);
  return lignes;
}

// A crash says nothing of where the sweep was.
std::string gEnCours;

void SignaleEtMeurs(int signal) {
  [[maybe_unused]] const auto ecrits = write(STDERR_FILENO, gEnCours.data(), gEnCours.size());
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

class Balayage : public testing::Test {
 protected:
  void SetUp() override {
    registre_.Remplis();
    ancien_ = std::signal(SIGSEGV, SignaleEtMeurs);
  }
  void TearDown() override { std::signal(SIGSEGV, ancien_); }

  template <class Essai>
  void PourChaqueNoeud(GenreRappel genre, const Essai& essai) {
    const std::vector<std::string_view> noms = registre_.DonneNoms(genre);
    ASSERT_FALSE(noms.empty());
    for (const std::string& ligne : LecturesDegenerees()) {
      const PhraseAnnotee phrase(ligne);
      for (const std::string_view nom : noms) {
        gEnCours = std::string(nom) + " on " + ligne + "\n";
        const Rappel rappel = registre_.Cherche(genre, nom);
        for (const NoeudEN* noeud : phrase.hypothese().DonneNoeuds()) EXPECT_NO_THROW(essai(rappel, noeud)) << gEnCours;
      }
    }
  }

  // On the node alone, on the rest of the reading, and as an insertion after the node; never with a labelled node.
  static std::vector<CorrectionCandidate> Candidats(const NoeudEN* noeud) {
    std::vector<CorrectionCandidate> candidats;
    for (const NoeudEN* dernier : {noeud, noeud->DonneDernierNoeudPhrase(), static_cast<const NoeudEN*>(nullptr)}) {
      candidats.emplace_back(noeud, dernier, MessageCandidat(), GenreGenerateur::Regles, 0.0, nullptr);
    }
    candidats.front().AjouteGroupe(u"#");
    return candidats;
  }

  RegistreFonctionsRegles registre_;

 private:
  void (*ancien_)(int) = nullptr;
};

TEST_F(Balayage, UneConditionRepondNonSansNoeud) {
  for (const std::string_view nom : registre_.DonneNoms(GenreRappel::Condition)) {
    gEnCours = std::string(nom) + " on no node\n";
    EXPECT_FALSE(registre_.Cherche(GenreRappel::Condition, nom).condition(nullptr)) << nom;
  }
}

TEST_F(Balayage, UneActionOuUnMessageSupporteUnCandidatSansNoeud) {
  for (const std::string_view nom : registre_.DonneNoms(GenreRappel::Action)) {
    gEnCours = std::string(nom) + " on no node\n";
    CorrectionCandidate candidat;
    EXPECT_NO_THROW(registre_.Cherche(GenreRappel::Action, nom).action(candidat)) << nom;
  }
  for (const std::string_view nom : registre_.DonneNoms(GenreRappel::Message)) {
    gEnCours = std::string(nom) + " on no node\n";
    const Rappel rappel = registre_.Cherche(GenreRappel::Message, nom);
    const ChaineN texte =
        rappel.message ? rappel.message(CorrectionCandidate()).texte : ChaineN(rappel.messageFixe->texte);
    EXPECT_FALSE(texte.empty() || texte.Contient(u"%s")) << nom;
  }
}

TEST_F(Balayage, LesConditionsSupportentToutManque) {
  PourChaqueNoeud(GenreRappel::Condition, [](const Rappel& rappel, const NoeudEN* noeud) { rappel.condition(noeud); });
}

TEST_F(Balayage, LesActionsSupportentToutManque) {
  PourChaqueNoeud(GenreRappel::Action, [](const Rappel& rappel, const NoeudEN* noeud) {
    for (CorrectionCandidate& candidat : Candidats(noeud)) rappel.action(candidat);
  });
}

TEST_F(Balayage, LesMessagesOntToujoursUnTexte) {
  PourChaqueNoeud(GenreRappel::Message, [](const Rappel& rappel, const NoeudEN* noeud) {
    for (const CorrectionCandidate& candidat : Candidats(noeud)) {
      const ChaineN texte = rappel.message ? rappel.message(candidat).texte : ChaineN(rappel.messageFixe->texte);
      ASSERT_FALSE(texte.empty()) << gEnCours;
      ASSERT_FALSE(texte.Contient(u"%s")) << gEnCours;
    }
  });
}

}  // namespace
}  // namespace parlix
