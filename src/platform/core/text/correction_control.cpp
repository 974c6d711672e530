// The terms that a document writes as code, the names of its prose, and the words that it has written so far.
#include "platform/core/text/correction_control.h"

#include <algorithm>
#include <mutex>

#include "platform/tools/character.h"

namespace parlix {

TermesDeCode::TermesDeCode(std::vector<ChaineN> mots, std::vector<ChaineN> noms, std::vector<ChaineN> repetes,
                           CasseDesTitres casseDesTitres, std::vector<ChaineN> plurielsTenusPourUn, bool traitsEspaces)
    : mots_(std::move(mots)),
      noms_(std::move(noms)),
      repetes_(std::move(repetes)),
      casseDesTitres_(casseDesTitres),
      plurielsTenusPourUn_(std::move(plurielsTenusPourUn)),
      traitsEspaces_(traitsEspaces) {
  // Lower-casing must come before the sort below, as it changes the order and can create
  // duplicates. The names are left out because their capital is what identifies them.
  for (std::vector<ChaineN>* liste : {&mots_, &repetes_, &plurielsTenusPourUn_}) {
    for (ChaineN& mot : *liste) mot.Minusculise();
  }
  for (std::vector<ChaineN>* liste : {&mots_, &noms_, &repetes_, &plurielsTenusPourUn_}) {
    // Every lookup is a binary search, which needs this order; nothing changes the lists
    // afterwards.
    std::ranges::sort(*liste);
    liste->erase(std::unique(liste->begin(), liste->end()), liste->end());
  }
}

// "Struct" first in a sentence is the `struct` of the code.
bool TermesDeCode::Contient(Vue mot) const {
  return !mots_.empty() && std::ranges::binary_search(mots_, EnMinuscules(mot));
}

bool TermesDeCode::EstUnNomDuTexte(Vue mot) const {
  // Compared as written, unlike the other lists: "prettier" does not match the name "Prettier".
  return !noms_.empty() && std::ranges::binary_search(noms_, ChaineN(mot));
}

bool TermesDeCode::EstRepeteDansLeTexte(Vue mot) const {
  return !repetes_.empty() && std::ranges::binary_search(repetes_, EnMinuscules(mot));
}

bool TermesDeCode::EstUnPlurielTenuPourUn(Vue groupe) const {
  return !plurielsTenusPourUn_.empty() && std::ranges::binary_search(plurielsTenusPourUn_, EnMinuscules(groupe));
}

// Each word, and each compound that hyphens join ("big-ticket"), which the dictionary may hold as one word.
void MotsDejaEcrits::Note(Vue paragraphe, long numero) {
  constexpr std::size_t kLettresAuMoins = 3;
  std::vector<ChaineN> mots;
  const auto garde = [&](std::size_t debut, std::size_t fin) {
    if (fin - debut >= kLettresAuMoins) mots.push_back(EnMinuscules(paragraphe.substr(debut, fin - debut)));
  };
  std::size_t debut = 0, debutCompose = 0;
  // Runs one step past the end, so that a word closing the paragraph is noted like the others.
  for (std::size_t i = 0; i <= paragraphe.size(); ++i) {
    if (i < paragraphe.size() && UniCaractere::EstLettre(paragraphe[i])) continue;
    garde(debut, i);
    // In "big-ticket" the hyphen at 3 closes "big" but leaves debutCompose at 0; the end at 10
    // then notes "ticket" and, since 0 < 4, "big-ticket". A doubled or trailing hyphen ends the
    // compound.
    const bool trait =
        i + 1 < paragraphe.size() && paragraphe[i] == u'-' && i > debut && UniCaractere::EstLettre(paragraphe[i + 1]);
    if (!trait) {
      if (debutCompose < debut) garde(debutCompose, i);
      debutCompose = i + 1;
    }
    debut = i + 1;
  }
  if (mots.empty()) return;
  // Taken only once the words are gathered, so that checking threads wait for the insertion alone.
  const std::unique_lock verrou(verrou_);
  // A word already present keeps its number, so paragraphs must be noted in ascending order for
  // that number to be the first.
  for (ChaineN& mot : mots) premiers_.try_emplace(std::move(mot), numero);
}

// Takes no lock: the caller must hold verrou_, as EstEcritAvant does for all its lookups.
bool MotsDejaEcrits::EstEcritAvantTelQuel(const ChaineN& mot, long numero) const {
  const auto trouve = premiers_.find(mot);
  // Strictly before: a word first written in the paragraph at hand does not count.
  return trouve != premiers_.end() && trouve->second < numero;
}

// "yassa" after "yassas", "mamluks" after "mamluk".
bool MotsDejaEcrits::EstEcritAvant(Vue mot, long numero) const {
  const ChaineN minuscules = EnMinuscules(mot);
  const std::shared_lock verrou(verrou_);
  if (EstEcritAvantTelQuel(minuscules, numero) || EstEcritAvantTelQuel(ChaineN(minuscules + u"s"), numero) ||
      EstEcritAvantTelQuel(ChaineN(minuscules + u"es"), numero))
    return true;
  const Vue sans = minuscules;
  // Both endings are tried, as the spelling does not tell which was added: "boxes" looks for
  // "boxe", then for "box".
  return (sans.ends_with(u"s") && EstEcritAvantTelQuel(ChaineN(sans.substr(0, sans.size() - 1)), numero)) ||
         (sans.ends_with(u"es") && EstEcritAvantTelQuel(ChaineN(sans.substr(0, sans.size() - 2)), numero));
}

}  // namespace parlix
