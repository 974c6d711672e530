/*
 * Answers searches in the English dictionary from files mapped into memory. A spelling leads
 * through the automaton to a key number, the key number to its readings, and each reading to the
 * record of its word; records are decoded on first demand and kept in caches. The files for
 * anagrams and for advanced search are opened only when first needed. The functions at the end
 * give the rest of the program one shared dictionary, registered with the search manager, and keep
 * only the English forms of what it finds.
 */
#include "dictionary/search/dictionary_search.h"

#include <memory>
#include <new>
#include <span>
#include <tuple>

#include "dictionary/data/format.h"
#include "dictionary/data/record_cache.h"
#include "dictionary/data/sorted_index.h"
#include "dictionary/search/advanced_search.h"
#include "dictionary/search/criteria.h"
#include "dictionary/search/recovery.h"
#include "dictionary/special/detector.h"
#include "platform/core/data_files.h"
#include "platform/core/dictionary/spelling.h"
#include "platform/tools/concurrency.h"
#include "platform/tools/numbered_lists.h"
#include "platform/tools/system.h"

namespace parlix {
namespace rdico {
namespace {

// The advanced search packs the index of a reading into the low 8 bits of a form number (see
// ComposeNoFormeRA). With at most 255 readings the indexes run from 0 to 254 and never spill into
// the key number.
constexpr std::size_t kNbMaxFormesParCle = 255;
// The keys that the spelling recovery reached lately and that no word of a text led to: a few hundred searches.
constexpr std::size_t kNbClesPassageres = 1024;

// All the readings filed under one search key, the pointers that hand them out and the characters of their texts, in
// one block of memory: a key has one or two readings, and two vectors with their holder would cost nearly as much
// again, the strings of each reading as much again.
class FormesDUneCle {
 public:
  // Takes the readings over, their texts moved into the block.
  static std::unique_ptr<FormesDUneCle> Cree(std::span<InfoFormeDicoAnglais> lues) {
    // The texts are measured before anything is allocated, because the block can't grow once the
    // readings lie in it.
    std::size_t caracteres = 0;
    for (const InfoFormeDicoAnglais& lue : lues) caracteres += lue.DonneLongueurTextes();
    void* bloc = ::operator new(Taille(lues.size(), caracteres));
    return std::unique_ptr<FormesDUneCle>(::new (bloc) FormesDUneCle(lues, caracteres));
  }
  // The arrays lie behind the object, outside its members: a copy would have the counts but not
  // the arrays.
  FormesDUneCle(const FormesDUneCle&) = delete;
  FormesDUneCle& operator=(const FormesDUneCle&) = delete;
  ~FormesDUneCle() = default;

  // What `delete` does: the readings go with their holder.
  void operator delete(FormesDUneCle* lues, std::destroying_delete_t) {
    // Both counts are taken out first: the size of the block is still needed once the holder that
    // stores them is destroyed.
    const std::size_t nombre = lues->nombre_;
    const std::size_t caracteres = lues->caracteres_;
    std::destroy_n(lues->Premiere(), nombre);
    std::destroy_n(lues->PremierPointeur(), nombre);
    // A destroying delete gets the object still alive and no destructor is run for it, hence the
    // explicit call. The block then goes back with the size that Cree asked for.
    lues->~FormesDUneCle();
    ::operator delete(lues, Taille(nombre, caracteres));
  }

  std::span<const PtrForme> Pointeurs() const { return {PremierPointeur(), nombre_}; }

 private:
  FormesDUneCle(std::span<InfoFormeDicoAnglais> lues, std::size_t caracteres)
      : nombre_(static_cast<std::uint32_t>(lues.size())), caracteres_(caracteres) {
    // Premiere() finds its place from nombre_, so the count has to be set before this call, as the
    // initialisers do.
    std::uninitialized_move_n(lues.begin(), nombre_, Premiere());
    char16_t* place = PremierCaractere();
    for (std::size_t i = 0; i < nombre_; ++i) {
      InfoFormeDicoAnglais& forme = Premiere()[i];
      const std::size_t longueur = forme.DonneLongueurTextes();
      // Texts are packed end to end in the order of the readings: if the first has 12 characters
      // and the second 9, the second starts at 12 and the area ends at 21. The total must equal
      // the sum made in Cree, or the writing would run past the block.
      forme.LogeTextes(place);
      place += longueur;
      ::new (PremierPointeur() + i) PtrForme(PointeurSansCompte(forme));
    }
  }
  // The layout is the holder, the pointers, the readings, then the characters: 2 readings with 30
  // characters take the holder, 2 pointers, 2 readings and 60 bytes. The accessors below repeat
  // these offsets and must change with it.
  static std::size_t Taille(std::size_t nombre, std::size_t caracteres) {
    return sizeof(FormesDUneCle) + nombre * (sizeof(PtrForme) + sizeof(InfoFormeDicoAnglais)) +
           caracteres * sizeof(char16_t);
  }
  std::byte* Bloc() const { return const_cast<std::byte*>(reinterpret_cast<const std::byte*>(this)); }
  PtrForme* PremierPointeur() const { return std::launder(reinterpret_cast<PtrForme*>(Bloc() + sizeof(*this))); }
  InfoFormeDicoAnglais* Premiere() const {
    return std::launder(reinterpret_cast<InfoFormeDicoAnglais*>(Bloc() + sizeof(*this) + nombre_ * sizeof(PtrForme)));
  }
  // The characters come last, having the weakest need for alignment; any number of readings before
  // them leaves a suitable address.
  char16_t* PremierCaractere() const {
    return reinterpret_cast<char16_t*>(Bloc() + sizeof(*this) +
                                       nombre_ * (sizeof(PtrForme) + sizeof(InfoFormeDicoAnglais)));
  }

  std::uint32_t nombre_;
  std::uint32_t caracteres_;
};
// The arrays follow one another without padding, so each size must be a multiple of the alignment
// of what comes next. Another member in the holder can break this, and the build then stops here.
static_assert(sizeof(FormesDUneCle) % alignof(PtrForme) == 0 && sizeof(PtrForme) % alignof(InfoFormeDicoAnglais) == 0);

// The members are built in the order of declaration and read the one stream in turn: the letters
// first, then the lists of keys. Swapping two of them would decode one section as the other.
struct FichierAnagrammes {
  explicit FichierAnagrammes(const std::string& chemin) : projection(chemin) {}

  FichierMMap projection;
  FluxEntree flux = ApresSignature(projection.Flux(), kSignatureAnagrammes);
  AutomateAcycliqueMin lettres{flux};
  DonneesIndexeesParNo nosCles{flux};
};

// Makes a form for text that is not looked up in the dictionary, such as a number or a date. Its
// spelling serves as form, canonical form and headword at once, while its start and end are
// positions in the whole text, not in the extract.
PtrForme CreeInfoFormeSpeciale(Vue texte, const FormeSpeciale& speciale) {
  const Vue graphie = texte.substr(speciale.debut, speciale.longueur);
  auto forme = std::make_shared<InfoFormeDicoAnglais>();
  forme->MetsFormeEtFormeCanonique(graphie, graphie);
  forme->MetsDebut(speciale.debut);
  forme->MetsFin(speciale.Fin());
  InfoMotDicoAnglais& mot = forme->ModifieInfoMot();
  mot.MetsVedette(graphie);
  mot.MetsCategorie(CategoriePourFormeSpeciale(speciale.genre));
  mot.MetsIdentDico(kIdentDicoPrincipal);
  mot.MetsDrapeaux(DrapeauMot::FormeSpeciale);
  return forme;
}

}  // namespace

// The main file is read in the order of the members: automaton, forms by key, words by number.
// Each takes up the stream where the one before left it, and the caches need the counts just read,
// so the declarations can't be reordered freely.
struct RechercheDicoGrimoireAnglais::Structure {
  explicit Structure(const std::string& repertoire)
      : dossier(repertoire + "/"), projection(dossier + kNomDicoAutomatePropALaFrappeAnglais) {
    // A key number from the automaton is used directly as an index into the forms, which holds
    // only if both have the same count.
    flux.Exige(formes.Nombre() == automate.NombreDeFormes(), "its keys and its forms do not match");
  }

  std::unique_ptr<FormesDUneCle> LisFormes(std::uint32_t noCle) const {
    auto [compte, enregistrement] = formes.PositionnePourNo(noCle);
    // Checked before the vector is made, so that a damaged count can't ask for a huge allocation.
    flux.Exige(compte <= kNbMaxFormesParCle, "a spelling has too many readings");
    const ChaineN cle = automate.FormePourNo(noCle);
    std::vector<InfoFormeDicoAnglais> lues(compte);
    for (InfoFormeDicoAnglais& forme : lues) {
      // The readings of a key follow one another in a single stream: each must be read in full for
      // the next to start at the right place.
      forme.LisFlux(enregistrement, cle);
      const std::uint32_t noMot = forme.DonneNoMot();
      // Must come before the cache is asked: word numbers start at 1 and serve as indexes into
      // motsLus.
      flux.Exige(noMot >= 1 && noMot <= mots.Nombre(), "a form belongs to no word");
      // LisMot runs only when the word is not in the cache yet; later readings of the same word,
      // under this key or another, get the record already decoded.
      forme.PartageInfoMot(motsLus.Donne(noMot, [&](InfoMotDicoAnglais& lu) { LisMot(noMot, lu); }));
    }
    return FormesDUneCle::Cree(lues);
  }

  // "walk", "walks" and "walked" share the record of their word.
  void LisMot(std::uint32_t noMot, InfoMotDicoAnglais& lu) const {
    std::optional<FluxEntree> mot = mots.Cherche(noMot);
    flux.Exige(mot.has_value(), "a form belongs to no word");
    lu.LisFlux(*mot);
    lu.MetsIdentDico(kIdentDicoPrincipal);
  }

  const FichierAnagrammes& Anagrammes() {
    ouvertureAnagrammes([this] { anagrammes.emplace(dossier + kNomDicoAutomateAnagrammesAnglais); });
    return *anagrammes;
  }

  // RechercheAvanceeEN keeps a reference to the dictionary. That holds because the dictionary owns
  // this structure, and so the search never outlives it.
  const RechercheAvanceeEN& Criteres(const RechercheDicoGrimoireAnglais& dico) {
    ouvertureCriteres([&] { criteres.emplace(dico, dossier + kNomDicoIndexRechercheAvanceeAnglais); });
    return *criteres;
  }

  std::string dossier;
  FichierMMap projection;
  FluxEntree flux = ApresSignature(projection.Flux(), kSignatureFormes);
  AutomateAcycliqueMin automate{flux};
  DonneesIndexeesParNo formes{flux};
  IndexTrieSurDisque mots{flux};
  // Spans into these entries are handed out with no holder, so they rely on the entries staying
  // here.
  CacheEnregistrements<FormesDUneCle> cache{formes.Nombre()};
  CacheBorne<FormesDUneCle> passageres{kNbClesPassageres};
  // One slot more than there are words, since the numbers run from 1 to Nombre() and slot 0 stays
  // unused.
  CacheEnregistrements<InfoMotDicoAnglais> motsLus{mots.Nombre() + 1};
  OperationUnique ouvertureAnagrammes;
  std::optional<FichierAnagrammes> anagrammes;
  OperationUnique ouvertureCriteres;
  std::optional<RechercheAvanceeEN> criteres;
};

RechercheDicoGrimoireAnglais::RechercheDicoGrimoireAnglais(const std::string& dossier)
    : structure_(std::make_unique<Structure>(dossier)) {}

// Defined here and not in the class, because the unique_ptr needs the complete Structure to
// destroy it.
RechercheDicoGrimoireAnglais::~RechercheDicoGrimoireAnglais() = default;

std::uint32_t RechercheDicoGrimoireAnglais::DonneNbMots() const {
  return static_cast<std::uint32_t>(structure_->mots.Nombre());
}

std::vector<std::uint32_t> RechercheDicoGrimoireAnglais::DonneMotsPourHasard(eTypeCategoriePigeAleatoire type) const {
  return structure_->Criteres(*this).DonneMotsPourHasard(static_cast<std::uint64_t>(type));
}

const AutomateAcycliqueMin& RechercheDicoGrimoireAnglais::DonneAutomate() const { return structure_->automate; }

std::span<const PtrForme> RechercheDicoGrimoireAnglais::DonneFormesPourNoCle(std::uint32_t noCle) const {
  return structure_->cache.DonneCree(noCle, [&] { return structure_->LisFormes(noCle); }).Pointeurs();
}

// For keys that may never be asked for again. One already in the lasting cache is served from
// there and needs no holder; otherwise it goes through the bounded cache, and the holder returned
// keeps the readings alive after that cache has dropped them. The caller must keep it as long as
// it uses the forms.
RechercheDicoImpl::FormesPassageres RechercheDicoGrimoireAnglais::DonneFormesPassageresPourNoCle(
    std::uint32_t noCle) const {
  if (const FormesDUneCle* gardees = structure_->cache.Cherche(noCle)) return {gardees->Pointeurs(), nullptr};
  std::shared_ptr<const FormesDUneCle> lues =
      structure_->passageres.DonneCree(noCle, [&] { return structure_->LisFormes(noCle); });
  return {lues->Pointeurs(), lues};
}

// Goes from word to spelling and back: the headword gives the search key, the key its readings,
// and among these the reference form of this very word is chosen. An unknown number gives null.
PtrForme RechercheDicoGrimoireAnglais::DonneInfoFormePourNoMot(std::uint32_t noMot) const {
  std::optional<FluxEntree> mot = structure_->mots.Cherche(noMot);
  if (!mot) return nullptr;
  // The record of a word begins with its headword.
  if (const auto noCle = DonneAutomate().NoPour(CleDeRecherche(mot->LisChaine()))) {
    for (const PtrForme& forme : DonneFormesPourNoCle(*noCle)) {
      // Both tests are needed: homographs file readings of other words under the same key, and a
      // word may have several forms there.
      if (forme->DonneNoMot() == noMot && DonneInfoFormeDicoAnglais(forme)->EstFormeCanoniqueDeReference())
        return forme;
    }
  }
  // The word exists but its own headword does not lead back to it, so the data contradict
  // themselves. This is refused rather than answered with null, which means an unknown number.
  mot->Refuse("a word has no form");
}

// The letters are looked up as given: the caller must already have put them in the form and order
// that the automaton stores. Letters without an entry give an empty list.
std::vector<std::uint32_t> RechercheDicoGrimoireAnglais::DonneNosClesPourAnagramme(Vue lettres) const {
  const FichierAnagrammes& fichier = structure_->Anagrammes();
  const std::optional<std::uint32_t> no = fichier.lettres.NoPour(lettres);
  if (!no) return {};
  auto [compte, flux] = fichier.nosCles.PositionnePourNo(*no);
  std::vector<std::uint32_t> nosCles(compte);
  for (std::uint32_t& noCle : nosCles) {
    noCle = flux.LisElias<std::uint32_t>();
    // The numbers come from another file than the main automaton, so each is checked against it
    // before a caller uses it there.
    flux.Exige(noCle < DonneAutomate().NombreDeFormes(), "an anagram is not in the dictionary");
  }
  return nosCles;
}

std::vector<FormeSituee> RechercheDicoGrimoireAnglais::DonneFormesSpeciales(Vue texte,
                                                                            const std::vector<int>& frontieres) const {
  const DetecteurFormesSpecialesEN detecteur(texte, frontieres);
  std::vector<FormeSituee> formes;
  for (const FormeSpeciale& speciale : detecteur.DonneListeFormes()) {
    formes.push_back({CreeInfoFormeSpeciale(texte, speciale), speciale.debut, speciale.Fin()});
  }
  return formes;
}

std::unique_ptr<RecuperationForme> RechercheDicoGrimoireAnglais::CreeRecuperationForme() const {
  return std::make_unique<RecuperationFormeAnglais>();
}

ResultatsRechercheAvancee RechercheDicoGrimoireAnglais::ExecuteRechercheAvancee(
    const CritereRechercheAvancee& requete, const OptionsRecherche& options,
    const DelegueInterruptionRecherche& interruption) const {
  return structure_->Criteres(*this).Execute(requete, options, interruption);
}

std::vector<ChaineN> RechercheDicoGrimoireAnglais::DonneValeursCritere(Critere critere) const {
  return DonneValeursDeCritere(critere);
}

bool CompareInfoFormeDicoAnglais::EstAvant(const InfoFormeDico& a, const InfoFormeDico& b) const {
  const auto cle = [this](const InfoFormeDico& forme) {
    const auto* anglaise = dynamic_cast<const InfoFormeDicoAnglais*>(&forme);
    const ChaineN& canonique = forme.DonneFormeCanonique();
    // Compared from left to right, and false comes before true, hence the negated tests. For the
    // request "polish", at equal distance, both "polish" and "Polish" pass the loose test, but the
    // exact one puts "polish" first, however frequent "Polish" is. Frequency is negated so that
    // the commoner word leads; the last two only settle ties.
    return std::tuple(forme.DonneDistance(), !canonique.Egal(DonneRequete(), Malgray::CasseEtVariante),
                      canonique != DonneRequete(), -forme.DonneFrequenceMot(),
                      anglaise && anglaise->ADrapeaux(DrapeauMot::NonPropose), !canonique.CommencePar(DonneRequete()));
  };
  return cle(a) < cle(b);
}

}  // namespace rdico

namespace {

// Keeps the order of the forms but drops those that are not English ones, so the result may be
// shorter than what was found.
ListeFormesDico EnFormesAnglaises(rdico::Formes formes) {
  ListeFormesDico anglaises;
  anglaises.reserve(formes.size());
  for (rdico::PtrForme& forme : formes) {
    if (FormeDico anglaise = DonneInfoFormeDicoAnglais(std::move(forme))) anglaises.push_back(std::move(anglaise));
  }
  return anglaises;
}

}  // namespace

// A kind without a line in the table gives Nulle. Sigle has no category of its own and is filed as
// NP, with the proper nouns.
Categorie CategoriePourFormeSpeciale(GenreForme genre) {
  static constexpr std::pair<GenreForme, Categorie> kCategories[] = {
      {GenreForme::Cardinal, Categorie::ArabicNumCard},
      {GenreForme::Ordinal, Categorie::ArabicNumOrd},
      {GenreForme::Date, Categorie::Date},
      {GenreForme::Courriel, Categorie::Email},
      {GenreForme::Enumerateur, Categorie::Enumerator},
      {GenreForme::Fraction, Categorie::Fraction},
      {GenreForme::Hashtag, Categorie::Hashtag},
      {GenreForme::Heure, Categorie::Hour},
      {GenreForme::Identificateur, Categorie::Identifier},
      {GenreForme::Initiale, Categorie::Initial},
      {GenreForme::Intervalle, Categorie::Interval},
      {GenreForme::Numero, Categorie::Number},
      {GenreForme::Chemin, Categorie::Path},
      {GenreForme::Position, Categorie::Position},
      {GenreForme::CodePostal, Categorie::PostCode},
      {GenreForme::Ponctuation, Categorie::Punct},
      {GenreForme::RomainCardinal, Categorie::RomanNumCard},
      {GenreForme::RomainOrdinal, Categorie::RomanNumOrd},
      {GenreForme::Sigle, Categorie::NP},
      {GenreForme::Somme, Categorie::SumOfMoney},
      {GenreForme::Symbole, Categorie::Symbol},
      {GenreForme::Telephone, Categorie::TelNum},
      {GenreForme::Url, Categorie::URL},
  };
  for (const auto& [connu, categorie] : kCategories) {
    if (connu == genre) return categorie;
  }
  return Categorie::Nulle;
}

const rdico::RechercheDicoGrimoireAnglais& PreteRechercheDicoGrimoire() {
  struct DicoPrincipal {
    // `recherche` is built before this body runs, so the manager only ever gets an open
    // dictionary; the destructor withdraws it before the member goes.
    DicoPrincipal() { rdico::GestionnaireRechercheDico::Global().MetsDicoPrincipal(&recherche); }
    ~DicoPrincipal() { rdico::GestionnaireRechercheDico::Global().MetsDicoPrincipal(nullptr); }
    rdico::RechercheDicoGrimoireAnglais recherche{DonneDossierDonnees()};
  };
  // Built by the first call, once even if several threads arrive together. If opening the files
  // throws, nothing is kept and the next call tries again.
  static const DicoPrincipal dico;
  return dico.recherche;
}

rdico::GestionnaireRechercheDico& PreteGestionnaireRecherche() {
  rdico::GestionnaireRechercheDico& gestionnaire = rdico::GestionnaireRechercheDico::Global();
  // A main dictionary that is already set is left in place; the English one only fills the gap.
  if (!gestionnaire.DonneDicoPrincipal()) gestionnaire.MetsDicoPrincipal(&PreteRechercheDicoGrimoire());
  return gestionnaire;
}

ListeFormesDico ChercheFormes(Vue texte, const rdico::OptionsRecherche& options) {
  return EnFormesAnglaises(PreteGestionnaireRecherche().Cherche(texte, options));
}

ListeFormesDico ChercheFormesPersonnelles(Vue mot, const rdico::OptionsRecherche& options) {
  // Goes to the manager directly, so that searching the personal dictionaries does not open the
  // main one.
  return EnFormesAnglaises(rdico::GestionnaireRechercheDico::Global().ChercheMotDansDicosPersos(mot, options));
}

FormeDico DonneFormePourNoMot(std::uint32_t noMot) {
  return DonneInfoFormeDicoAnglais(PreteRechercheDicoGrimoire().DonneInfoFormePourNoMot(noMot));
}

ChaineN DonneMotPourNoMot(std::uint32_t noMot) { return PreteRechercheDicoGrimoire().DonneMotPourNoMot(noMot); }

}  // namespace parlix
