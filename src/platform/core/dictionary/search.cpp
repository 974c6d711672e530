/*
 * Runs a query over one main dictionary, reached through an atomic bare pointer, and a list of
 * personal ones behind a reader-writer lock, then merges the answers. Single words go through
 * Cherche, which slots personal forms into the main list. Text analysis goes through
 * ChercheDansTexte, which gathers everything in one vector. Searches read the personal list
 * through PourChacun, and changes to it pass through Remplace.
 */
#include "platform/core/dictionary/search.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <tuple>

#include "platform/core/dictionary/lexical_analysis.h"

namespace parlix::rdico {

ChaineN InterfaceRechercheDico::DonneMotPourNoMot(std::uint32_t noMot) const {
  const PtrForme forme = DonneInfoFormePourNoMot(noMot);
  return forme ? ChaineN(forme->DonneForme()) : ChaineN();
}

// Most users have no personal dictionary, and their searches then take no lock.
struct GestionnaireRechercheDico::DicosPersos {
  // `visite` runs with the shared lock held, so it must not add or remove a personal dictionary:
  // Remplace would wait for this same thread.
  template <class Visite>
  void PourChacun(Visite visite) {
    if (aucun.load(std::memory_order_acquire)) return;
    const std::shared_lock lecture(verrou);
    for (const Dico& dico : dicos) visite(dico);
  }

  void Remplace(std::uint8_t ident, Dico nouveau) {
    const std::unique_lock ecriture(verrou);
    // Erasing before adding keeps at most one dictionary for an identifier; a null `nouveau` makes
    // this a plain removal.
    std::erase_if(dicos, [&](const Dico& dico) { return dico->IdentDico() == ident; });
    if (nouveau) dicos.push_back(std::move(nouveau));
    // Stored while the exclusive lock is still held, so the flag cannot disagree with the list
    // left by a later writer.
    aucun.store(dicos.empty(), std::memory_order_release);
  }

  std::atomic<bool> aucun{true};
  std::shared_mutex verrou;
  std::vector<Dico> dicos;
};

// Both are defined here because unique_ptr needs the complete DicosPersos to destroy it.
GestionnaireRechercheDico::GestionnaireRechercheDico() : persos_(std::make_unique<DicosPersos>()) {}
GestionnaireRechercheDico::~GestionnaireRechercheDico() = default;

GestionnaireRechercheDico& GestionnaireRechercheDico::Global() {
  static GestionnaireRechercheDico gestionnaire;
  return gestionnaire;
}

void GestionnaireRechercheDico::AjouteDicoPerso(Dico dico) {
  // Read before the call: the argument order is unspecified, and the move could empty `dico`
  // first.
  const std::uint8_t ident = dico->IdentDico();
  persos_->Remplace(ident, std::move(dico));
}

void GestionnaireRechercheDico::RetireDicoPerso(std::uint8_t ident) { persos_->Remplace(ident, nullptr); }

std::vector<GestionnaireRechercheDico::Dico> GestionnaireRechercheDico::DonneDicosPersos() const {
  std::vector<Dico> dicos;
  persos_->PourChacun([&](const Dico& dico) { dicos.push_back(dico); });
  return dicos;
}

bool GestionnaireRechercheDico::EstDicoPerso(std::uint8_t ident) const {
  return ident != kIdentDicoPrincipal && DonneDico(ident) != nullptr;
}

GestionnaireRechercheDico::Dico GestionnaireRechercheDico::DonneDico(std::uint8_t ident) const {
  // Shares ownership with an empty pointer, so this handle does not keep the main dictionary
  // alive. It still compares equal to null when none is set.
  if (ident == kIdentDicoPrincipal) return Dico(Dico(), DonneDicoPrincipal());
  Dico trouve;
  persos_->PourChacun([&](const Dico& dico) {
    // The copy keeps the dictionary alive once the lock is released, even if it is then removed.
    if (dico->IdentDico() == ident) trouve = dico;
  });
  return trouve;
}

std::uint8_t GestionnaireRechercheDico::IdentPourUUID(Vue uuid) const {
  std::uint8_t ident = kIdentDicoInconnu;
  persos_->PourChacun([&](const Dico& dico) {
    if (dico->DonneIdentifiant() == uuid) ident = dico->IdentDico();
  });
  return ident;
}

ChaineN GestionnaireRechercheDico::UUIDPourIdent(std::uint8_t ident) const {
  const Dico dico = DonneDico(ident);
  return dico && ident != kIdentDicoPrincipal ? dico->DonneIdentifiant() : ChaineN();
}

Formes GestionnaireRechercheDico::Cherche(Vue texte, const OptionsRecherche& options) const {
  if (options.A(AnalyseLexicale | AnalyseDePhrase)) return CopieAvecBornes(ChercheDansTexte(texte, options));
  const InterfaceRechercheDico* principal = DonneDicoPrincipal();
  Formes formes = principal ? principal->DonneMots(texte, options.Avec(NePasDeMinusculiseSelonVedette)) : Formes();
  // Among equally near spellings the user's own come first when suggested, and last when merely looked up.
  const bool suggere = options.A(AvecRecuperation | AvecRecuperationParRegle);
  for (PtrForme& perso : ChercheMotDansDicosPersos(texte, options)) {
    const auto estApres = [&](const PtrForme& forme) {
      return suggere && !forme->EstFormeSpeciale() && forme->DonneScore() >= perso->DonneScore();
    };
    // When suggesting, main scores 0, 10, 20 and a personal 10 give 0, personal 10, 10, 20.
    // Otherwise estApres is false throughout and the form goes to the end. std::move is only a
    // cast, so estApres can still read `perso`.
    formes.insert(std::find_if(formes.begin(), formes.end(), estApres), std::move(perso));
  }
  return formes;
}

Formes GestionnaireRechercheDico::ChercheMotDansDicosPersos(Vue mot, const OptionsRecherche& options) const {
  Formes formes;
  persos_->PourChacun([&](const Dico& dico) {
    const Formes trouvees = dico->DonneMots(mot, options.Avec(NePasDeMinusculiseSelonVedette));
    formes.insert(formes.end(), trouvees.begin(), trouvees.end());
  });
  return formes;
}

std::vector<FormeSituee> GestionnaireRechercheDico::ChercheDansTexte(Vue texte, const OptionsRecherche& options) const {
  std::vector<FormeSituee> formes;
  if (const InterfaceRechercheDico* principal = DonneDicoPrincipal()) {
    principal->ChercheDansTexte(texte, options, formes);
  }
  const std::size_t nbPrincipales = formes.size();
  persos_->PourChacun([&](const Dico& dico) { dico->ChercheDansTexte(texte, options, formes); });
  // The main forms arrive in order, so sorting is needed only when personal ones follow them.
  if (formes.size() > nbPrincipales) lex::TrieFormesSituees(formes);
  return formes;
}

bool CompareInfoFormeDico::EstAvant(const InfoFormeDico& a, const InfoFormeDico& b) const {
  const auto cle = [&](const InfoFormeDico& forme) {
    // False sorts before true, hence the negated tests, and the minus sign puts frequent words
    // first. At equal distance, "polish" precedes "Polish" for the query "polish", whatever their
    // frequencies.
    return std::tuple(forme.DonneDistance(), !Egal(forme.DonneForme(), requete_, Malgray::CasseEtVariante),
                      forme.DonneForme() != requete_, -forme.DonneFrequenceMot(), Vue(forme.DonneForme()));
  };
  return cle(a) < cle(b);
}

}  // namespace parlix::rdico
