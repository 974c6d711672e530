// Builds the indexes of the advanced search, and the sets of the random picks, from the compiled dictionary.

#include <algorithm>
#include <map>
#include <set>

#include "databuild/step.h"
#include "dictionary/data/format.h"
#include "dictionary/data/sorted_index.h"
#include "dictionary/definitions.h"
#include "dictionary/false_friends.h"
#include "dictionary/queries/query_interface.h"
#include "dictionary/search/criteria.h"
#include "dictionary/search/dictionary_search.h"
#include "dictionary/senses.h"
#include "platform/core/data_files.h"
#include "platform/core/pages/history.h"
#include "platform/tools/system.h"

namespace parlix::databuild {
namespace {

using rdico::Critere;
using Hit = rdico::PaireNoFormeNoMot;

struct Sense {
  std::uint8_t index;
  std::vector<Marque> labels;
};

std::vector<Sense> SensesOf(const InfoFormeDicoAnglais& word) {
  // The labels of the whole word hold for each of its senses.
  const std::vector<Marque> ofTheWord = DonneMarquesUsage(word).marques;
  std::vector<Sense> senses;
  for (const StructureSensAnglais& sense : DonneSensDuMot(word.DonneNoMot())) {
    std::set<Marque> labels(ofTheWord.begin(), ofTheWord.end());
    labels.insert(sense.marques.begin(), sense.marques.end());
    senses.push_back({static_cast<std::uint8_t>(senses.size()), {labels.begin(), labels.end()}});
  }
  if (senses.empty()) senses.push_back({Hit::kTousLesSens, ofTheWord});
  return senses;
}

class CriteriaIndexes {
 public:
  void AddForm(const InfoFormeDicoAnglais& form, std::uint32_t number) {
    const Hit hit{form.DonneNoMot(), number};
    const ChaineN& spelling = form.DonneForme();
    Add(Critere::NombreDeLettres, std::count_if(spelling.begin(), spelling.end(), UniCaractere::EstLettre), hit);
    if (const auto grammatical = rdico::DonneNombreGrammatical(form)) Add(Critere::Nombre, *grammatical, hit);
    // A search by region lists words, not every form of each.
    if (form.EstFormeCanonique()) Add(Critere::Region, form.DonneVariete(), hit);
  }

  void AddWord(const MotResultatEN& word) {
    const Hit hit{word.NoMot()};
    Add(Critere::Frequence, word.DonneFrequence(), hit);
    Add(Critere::CategorieGrammaticale, rdico::CategorieRechercheAvanceePourCategorie(word.DonneCategorie()), hit);
    const auto tone = word.DonneTraitPositifNegatif();
    if (tone.A(TraitPositifNegatif::Positif)) Add(Critere::PositifNegatif, rdico::Connotation::Positive, hit);
    if (tone.A(TraitPositifNegatif::Negatif)) Add(Critere::PositifNegatif, rdico::Connotation::Negative, hit);

    for (const ChaineN& language : diacro::PreteDicoDiacroEN().DonneLanguesPourMot(word.NoMot())) {
      Add(Critere::LangueOrigine, *rdico::DonneCleDeValeur(Critere::LangueOrigine, language), hit);
    }

    for (const EntreePropriete& property : word.DonneForme()->DonneInfoMot().DonneListeProprietes()) {
      const int kind = rdico::DonneeEncyclopediquePourPropriete(property.cle);
      if (kind != 0 && word.DonneCategorie() == Categorie::NP) Add(Critere::DonneesEncyclopediques, kind, hit);
    }

    const std::vector<Sense> senses = SensesOf(*word.DonneForme());
    FluxSortie& out = senses_.Ajoute(word.NoMot());
    out.EcrisElias(senses.size());
    for (const Sense& sense : senses) {
      out.Ecris(sense.index);
      EcrisListeMarques(out, sense.labels);
      AddSense({word.NoMot(), Hit::kMotEntier, sense.index}, sense.labels);
    }
  }

  void Write(FluxSortie& file) {
    for (Critere criterion : rdico::kCriteresIndexes) {
      IndexTrieSurDisque::Redacteur index;
      for (auto& [key, hits] : hits_[criterion]) {
        rdico::TrieEtFusionne(hits);
        rdico::EcrisPaires(index.Ajoute(key), hits);
      }
      index.Ecris(file);
    }
    senses_.Ecris(file);
  }

 private:
  template <class Key>
  void Add(Critere criterion, Key key, const Hit& hit) {
    hits_[criterion][static_cast<std::uint64_t>(key)].push_back(hit);
  }

  void AddSense(const Hit& hit, const std::vector<Marque>& labels) {
    for (Marque label : labels) {
      if (const int domain = rdico::DomainePourNoMarque(label)) Add(Critere::Domaine, domain, hit);
      if (rdico::EstMarqueNiveauDeLangue(label)) Add(Critere::NiveauDeLangue, label, hit);
    }
    if (std::none_of(labels.begin(), labels.end(), rdico::EstMarqueNiveauDeLangue)) {
      Add(Critere::NiveauDeLangue, rdico::kNiveauDeLangueNeutre, hit);
    }
  }

  std::map<Critere, std::map<std::uint64_t, rdico::Paires>> hits_;
  IndexTrieSurDisque::Redacteur senses_;
};

// The words worth picking at random: well-known names, ordinary words that few people know, and words for games.
class RandomPicks {
 public:
  using Type = eTypeCategoriePigeAleatoire;

  void AddWord(const InterfaceAnalexEN& queries, const MotResultatEN& word) {
    if (word.EstExcluDesPiges(queries) || word.EstMotReserve() || word.DonneRegistre(1) == Registre::Injurieux) return;
    const auto definitions = PreteDonneesDefinitionsAnglaises().DonneDefsMot(word.NoMot());
    if (definitions && !definitions->locutions.empty()) words_[Type::Locution].push_back(word.NoMot());
    if (!queries.MotAAssezDeDefinitionPourHasard(word)) return;
    const auto type = word.DonneCategorie() == Categorie::NP ? TypeOfName(word) : TypeOfCommonWord(queries, word);
    if (type) words_[*type].push_back(word.NoMot());
  }

  void Write(FluxSortie& file) const {
    IndexTrieSurDisque::Redacteur index;
    for (const auto& [type, words] : words_) EcrisListeNos(index.Ajoute(static_cast<std::uint64_t>(type)), words);
    index.Ecris(file);
  }

 private:
  static std::optional<Type> TypeOfName(const MotResultatEN& name) {
    constexpr int kLowestFrequency = 34;
    if (name.APropriete(Propriete::Pays)) return Type::Pays;
    if (name.DonneFrequence() < kLowestFrequency) return std::nullopt;
    if (name.APropriete(Propriete::Personnage)) return Type::Personnage;
    return name.APropriete(Propriete::Cite) ? Type::Ville : Type::NomPropre;
  }

  static std::optional<Type> TypeOfCommonWord(const InterfaceAnalexEN& queries, const MotResultatEN& word) {
    constexpr OptionsMotUneCategorie kLittleKnown{24, 30}, kNormal{37, 40}, kEasy{56, 70};
    constexpr std::size_t kShortestForAGame = 4;
    static const std::map<Categorie, Type> kTypes = {{Categorie::Noun, Type::Nom},
                                                     {Categorie::Adj, Type::Adjectif},
                                                     {Categorie::Verb, Type::Verbe},
                                                     {Categorie::Adv, Type::Adverbe}};
    const ChaineN spelling = word.ChaineMot();
    const auto type = kTypes.find(word.DonneCategorie());
    if (type == kTypes.end() || !std::ranges::all_of(spelling, UniCaractere::EstMinuscule)) return std::nullopt;
    if (kLittleKnown.Accepte(word.DonneFrequence()) && queries.MotConvientPourHasard(word)) return type->second;
    if (spelling.size() < kShortestForAGame) return std::nullopt;
    if (kNormal.Accepte(word.DonneFrequence())) return Type::Normal;
    return kEasy.Accepte(word.DonneFrequence()) ? std::optional(Type::Facile) : std::nullopt;
  }

  std::map<Type, std::vector<std::uint32_t>> words_;
};

// The words that lists never show are left out.
bool IsListed(const InfoFormeDicoAnglais& form) { return form.EstAcceptablePourTypeDico(rdico::eTypeDico::Listes); }

void BuildCriteria(const StepContext& context) {
  const rdico::RechercheDicoGrimoireAnglais& dictionary = PreteRechercheDicoGrimoire();
  CriteriaIndexes indexes;
  for (std::uint32_t key = 0; key < dictionary.DonneAutomate().NombreDeFormes(); ++key) {
    const std::span<const rdico::PtrForme> forms = dictionary.DonneFormesPourNoCle(key);
    for (std::size_t i = 0; i < forms.size(); ++i) {
      const FormeDico form = DonneInfoFormeDicoAnglais(forms[i]);
      if (IsListed(*form)) indexes.AddForm(*form, rdico::ComposeNoFormeRA(key, i));
    }
  }
  const InterfaceAnalexEN queries;
  RandomPicks picks;
  for (std::uint32_t number = 1; number <= dictionary.DonneNbMots(); ++number) {
    const FormeDico form = DonneFormePourNoMot(number);
    if (!IsListed(*form)) continue;
    const auto word = queries.CreeMotResultatEN(form);
    indexes.AddWord(*word);
    picks.AddWord(queries, *word);
  }
  FluxSortie file;
  file.EcrisOctets(rdico::kSignatureRechercheAvancee);
  indexes.Write(file);
  picks.Write(file);
  EcrisFichier(context.Output(kNomDicoIndexRechercheAvanceeAnglais), file.Octets());
}

const Step kStep({.name = "criteria",
                  .inputs = {"src/databuild/search/criteria_step.cpp", "src/dictionary/search/criteria.cpp",
                             "src/dictionary/search/criteria.h", "src/dictionary/queries/random_picks.cpp",
                             "src/dictionary/data"},
                  .after = {"dictionary", "senses", "definitions", "etymologies"},
                  .run = BuildCriteria});

}  // namespace
}  // namespace parlix::databuild
