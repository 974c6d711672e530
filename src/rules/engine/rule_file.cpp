// Writes and reads the rule file and its index. Each is a signature, a checksum and a body. The rule file's body lists
// the names of the actions, conditions and messages, then the rules in a few parts, each after its length; the index's
// lists rule numbers by word and lemma.
#include "rules/engine/rule_file.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <iterator>
#include <latch>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "platform/core/data_files.h"
#include "platform/tools/file_check.h"
#include "platform/tools/system.h"
#include "rules/engine/rule_code.h"
#include "sentence/casing.h"
#include "sentence/node.h"
#include "sentence/syntax_codes.h"

namespace parlix {
namespace {

using Sorte = TestNoeud::Sorte;

constexpr std::string_view kSignatureRegles = "RULES2";
constexpr std::string_view kSignatureIndex = "RULEINDEX4";
constexpr GenreRappel kGenres[] = {GenreRappel::Action, GenreRappel::Condition, GenreRappel::Message};
constexpr std::size_t kNbElementsMax = 255;
constexpr int kRepetitionMax = 255;
constexpr std::size_t kNbPartiesEcrites = 8;
constexpr std::size_t kNbPartiesMax = 16;

IndexRegles gIndexRegles;
bool gReglesChargees = false;

std::uint64_t DonneSomme(std::string_view octets) {
  std::uint64_t somme = 0xcbf29ce484222325;  // FNV-1a
  for (const unsigned char octet : octets) somme = (somme ^ octet) * 0x100000001b3;
  return somme;
}

std::string Scelle(std::string_view signature, std::string_view corps) {
  FluxSortie flux;
  flux.EcrisOctets(signature);
  flux.Ecris(DonneSomme(corps));
  flux.EcrisOctets(corps);
  return flux.Octets();
}

// Leaves the stream at its body, and gives the checksum. A file that this code summed already in the state that it has
// is not summed again (sdd::ConfieParcours).
std::uint64_t Descelle(FluxEntree& flux, std::string_view signature) {
  flux.LisSignature(signature);
  const auto somme = flux.Lis<std::uint64_t>();
  if (ParcoursConfiay(flux.Nom())) return somme;
  flux.Exige(somme == DonneSomme(FluxEntree(flux).LisOctets(flux.Reste())), "its checksum is wrong");
  return somme;
}

void EcrisTexte(FluxSortie& flux, Vue texte) { DonneCodeHuffmanRegles().EncodeLeFluxAvecLongueur(flux, texte); }
ChaineN LisTexte(FluxEntree& flux) { return DonneCodeHuffmanRegles().DecodeLeFluxAvecLongueur(flux); }

ChaineN DonneCle(Vue mot) { return EnMinuscules(mot).NormaliseApostrophe(); }

// Where a node stands in its reading, and whether it holds several words, as IndexRegles::Bout.
int DonneBout(const NoeudEN& noeud) {
  return (noeud.Precedent() ? 0 : IndexRegles::kPremier) | (noeud.Suivant() ? 0 : IndexRegles::kDernier) |
         (Vue(noeud.DonneMot()).find(u' ') != Vue::npos ? IndexRegles::kLocution : 0);
}

// The first node of "it's" may be "it", "it'" or "it's": the dictionary decides, and it may change.
std::set<ChaineN> DonneClesDesMots(const ElementRegle& ancre) {
  std::set<ChaineN> cles;
  for (const MotRegle& mot : ancre.mots) {
    for (int fin = 1; fin <= mot.texte.Longueur(); ++fin) {
      const char16_t dernier = mot.texte[fin - 1];
      const bool dansUnMot = UniCaractere::EstLettre(dernier) && UniCaractere::EstLettre(CarA(mot.texte, fin));
      if (!dansUnMot && dernier != u' ') cles.insert(DonneCle(SousVue(mot.texte, 0, fin)));
    }
  }
  return cles;
}

// Going left, the last node of "it's" may be "s", "'s" or "it's".
std::set<ChaineN> DonneClesDesFins(const ElementRegle& element) {
  std::set<ChaineN> cles;
  for (const MotRegle& mot : element.mots) {
    for (int debut = 0; debut < mot.texte.Longueur(); ++debut) {
      const char16_t premier = mot.texte[debut];
      const bool dansUnMot =
          debut > 0 && UniCaractere::EstLettre(premier) && UniCaractere::EstLettre(mot.texte[debut - 1]);
      if (!dansUnMot && premier != u' ') cles.insert(DonneCle(SousVue(mot.texte, debut)));
    }
  }
  return cles;
}

// What a node must have to pass a test: one of these words, lemmas, tags, categories, relations, casings, places at
// an end of the reading, or properties of its reading. They may be those of a neighbour: "prev.DT" demands a tag of
// the node before.
struct ClesExigees {
  std::set<ChaineN> mots{};
  std::set<ChaineN> lemmes{};
  std::set<int> tags{};
  std::set<int> categories{};
  std::set<int> relations{};
  std::set<int> casses{};
  std::set<int> bouts{};  // IndexRegles::Bout
  std::set<int> proprietes{};
  // Of the node that many places from the first of the reading, not from the node tested: "before.(first "when")".
  bool ouverture = false;
  int decalage = 0;  // from the node tested to the one that has them
  int etendue = 0;   // or to one of the nodes that many places further on, for a choice among several

  // The share of the nodes of a text that have them, roughly, in thousandths, so that the index keys a rule by the
  // rarest: a word or a lemma is rare, an end of the reading comes once in some twenty nodes, and tags and casings
  // differ widely (an "NN" is one node in eight, a "POS" one in two hundred; most words are in lower case, few are
  // in capitals); a property of the dictionary belongs to a class of words. A choice among several adds them up.
  static constexpr int kParMot = 4;
  int DonnePart() const {
    constexpr int kParBout = 50, kParTagRare = 5, kParCategorie = 50, kParRelation = 50, kParPropriete = 10;
    constexpr std::pair<Tag, int> kTagsCourants[] = {
        {Tag::NN, 130},     {Tag::IN, 110},   {Tag::DT, 90},  {Tag::NNP, 80}, {Tag::JJ, 60},  {Tag::NNS, 60},
        {Tag::Virgule, 50}, {Tag::Point, 45}, {Tag::RB, 40},  {Tag::VB, 30},  {Tag::VBD, 30}, {Tag::PRP, 30},
        {Tag::CC, 30},      {Tag::VBZ, 25},   {Tag::VBP, 20}, {Tag::VBN, 20}, {Tag::VBG, 20}, {Tag::TO, 20},
        {Tag::CD, 20},      {Tag::MD, 10},    {Tag::PRPS, 10}};
    constexpr std::pair<ClasseCasse, int> kCasses[] = {
        {ClasseCasse::Minuscules, 650}, {ClasseCasse::SansLettre, 150},
        {ClasseCasse::Initiale, 90},    {ClasseCasse::InitialePhrase, 40},
        {ClasseCasse::Majuscules, 15},  {ClasseCasse::MajusculesPhrase, 10},
        {ClasseCasse::Mixte, 5}};
    const auto partDe = [](const auto& table, int valeur, int autrement) {
      for (const auto& [cle, part] : table) {
        if (static_cast<int>(cle) == valeur) return part;
      }
      return autrement;
    };
    int part = kParMot * static_cast<int>(mots.size() + lemmes.size()) + kParBout * static_cast<int>(bouts.size()) +
               kParCategorie * static_cast<int>(categories.size()) + kParRelation * static_cast<int>(relations.size()) +
               kParPropriete * static_cast<int>(proprietes.size());
    for (const int tag : tags) part += partDe(kTagsCourants, tag, kParTagRare);
    for (const int casse : casses) part += partDe(kCasses, casse, kParTagRare);
    return part;
  }
  // In the order of IndexRegles::Numerotee.
  std::array<const std::set<int>*, 5> DonneNumeros() const { return {&tags, &categories, &relations, &casses, &bouts}; }
  std::array<std::set<int>*, 5> DonneNumeros() { return {&tags, &categories, &relations, &casses, &bouts}; }
  // For each place where they may be; a key of the opening of the reading stands for all of the reading's nodes.
  static constexpr int kNoeudsParLecture = 20;
  int DonnePartEtendue() const { return DonnePart() * (etendue + 1) * (ouverture ? kNoeudsParLecture : 1); }
  void Reunis(ClesExigees&& autres) {
    const int fin = std::max(decalage + etendue, autres.decalage + autres.etendue);
    decalage = std::min(decalage, autres.decalage);
    etendue = fin - decalage;
    mots.merge(autres.mots);
    lemmes.merge(autres.lemmes);
    tags.merge(autres.tags);
    categories.merge(autres.categories);
    relations.merge(autres.relations);
    casses.merge(autres.casses);
    bouts.merge(autres.bouts);
    proprietes.merge(autres.proprietes);
  }
};

// For each node that the test demands keys of, by its distance from the node tested, the rarest of those keys; empty
// when it demands none.
using ClesParDecalage = std::map<int, ClesExigees>;

void GardeLaPlusRare(ClesParDecalage& choix, ClesExigees&& cles) {
  const int decalage = cles.decalage;
  const auto [place, nouvelle] = choix.try_emplace(decalage, std::move(cles));  // leaves `cles` when it is there
  if (!nouvelle && cles.DonnePartEtendue() < place->second.DonnePartEtendue()) place->second = std::move(cles);
}

// Words beyond `partMax` are not worth a key.
ClesParDecalage DonneClesExigees(const TestNoeud& test, int partMax) {
  ClesExigees cles;
  const auto seules = [&cles]() { return ClesParDecalage{{0, std::move(cles)}}; };
  const auto ajoute = [&](std::set<ChaineN>& ensemble, const std::vector<ChaineN>& mots) {
    if (mots.empty() || static_cast<int>(mots.size()) > partMax / ClesExigees::kParMot) return ClesParDecalage();
    for (const ChaineN& mot : mots) ensemble.insert(DonneCle(mot));
    return seules();
  };
  const auto avec = [&](std::set<int>& ensemble, std::uint32_t valeur) {
    ensemble.insert(static_cast<int>(valeur));
    return seules();
  };
  switch (test.sorte) {
    case Sorte::Mot:
    case Sorte::MotExact:
      return ajoute(cles.mots, test.mots);
    case Sorte::Lemme:
      return ajoute(cles.lemmes, test.mots);
    case Sorte::Tag:
      return avec(cles.tags, test.valeur);
    case Sorte::Categorie:
      return avec(cles.categories, test.valeur);
    case Sorte::Relation:
      return avec(cles.relations, test.valeur);
    case Sorte::Casse:
      return avec(cles.casses, test.valeur);
    case Sorte::Propriete:
      return avec(cles.proprietes, test.valeur);
    case Sorte::Locution:
      return avec(cles.bouts, IndexRegles::kLocution);
    case Sorte::Non: {
      // "first" and "last": no node before, or none after.
      const TestNoeud& voisin = test.operandes.front();
      const bool bout = (voisin.sorte == Sorte::Precedent || voisin.sorte == Sorte::Suivant) &&
                        voisin.operandes.front().sorte == Sorte::Tous && voisin.operandes.front().operandes.empty();
      if (!bout) return {};
      return avec(cles.bouts, voisin.sorte == Sorte::Precedent ? IndexRegles::kPremier : IndexRegles::kDernier);
    }
    case Sorte::Precedent:
    case Sorte::Suivant: {
      ClesParDecalage decalees;
      for (auto& [decalage, voisin] : DonneClesExigees(test.operandes.front(), partMax)) {
        if (voisin.ouverture) continue;
        voisin.decalage += test.sorte == Sorte::Suivant ? 1 : -1;
        decalees.emplace(voisin.decalage, std::move(voisin));
      }
      return decalees;
    }
    case Sorte::Avant: {
      // An earlier node that is the first of the reading, and has keys of its own or whose neighbours do.
      const TestNoeud& avant = test.operandes.front();
      const auto premier = [](const TestNoeud& t) {
        return t.sorte == Sorte::Non && t.operandes.front().sorte == Sorte::Precedent &&
               t.operandes.front().operandes.front().sorte == Sorte::Tous &&
               t.operandes.front().operandes.front().operandes.empty();
      };
      if (avant.sorte != Sorte::Tous || std::ranges::none_of(avant.operandes, premier)) return {};
      const auto cles = [partMax](const TestNoeud& t) {
        ClesParDecalage options = DonneClesExigees(t, partMax);
        std::erase_if(options, [](const auto& option) { return option.second.ouverture || option.first < 0; });
        return options;
      };
      ClesParDecalage choix;
      for (const TestNoeud& operande : avant.operandes) {
        if (premier(operande)) continue;
        if (operande.sorte == Sorte::LUn) {
          // Near the first node, each choice may want its keys of another node: the opening has one of them all, at
          // one of their places.
          std::optional<ClesExigees> reunies;
          for (const TestNoeud& choisi : operande.operandes) {
            ClesParDecalage options = cles(choisi);
            const auto plusRare = std::min_element(options.begin(), options.end(), [](const auto& a, const auto& b) {
              return a.second.DonnePartEtendue() < b.second.DonnePartEtendue();
            });
            if (plusRare == options.end()) {
              reunies.reset();
              break;
            }
            if (reunies) {
              reunies->Reunis(std::move(plusRare->second));
            } else {
              reunies = std::move(plusRare->second);
            }
          }
          if (reunies) {
            reunies->ouverture = true;
            GardeLaPlusRare(choix, std::move(*reunies));
          }
          continue;
        }
        for (auto& [decalage, essai] : cles(operande)) {
          essai.ouverture = true;
          GardeLaPlusRare(choix, std::move(essai));
        }
      }
      return choix;
    }
    case Sorte::Tous: {
      // Any one operand will do.
      ClesParDecalage choix;
      for (const TestNoeud& operande : test.operandes) {
        for (auto& [decalage, essai] : DonneClesExigees(operande, partMax)) GardeLaPlusRare(choix, std::move(essai));
      }
      return choix;
    }
    case Sorte::LUn: {
      // Each operand must demand something of the same node; or else, when they demand nothing but an end of the
      // reading, of one of the nodes that they name ("last|next.last"): a reading has only two ends, and a node many
      // nodes that can be near one.
      ClesParDecalage toutes;
      std::optional<ClesExigees> etendues = ClesExigees{};
      for (std::size_t numero = 0; numero < test.operandes.size(); ++numero) {
        ClesParDecalage essai = DonneClesExigees(test.operandes[numero], partMax);
        std::erase_if(essai, [](const auto& option) { return option.second.ouverture; });
        const auto plusRare = std::min_element(essai.begin(), essai.end(), [](const auto& a, const auto& b) {
          return a.second.DonnePartEtendue() < b.second.DonnePartEtendue();
        });
        const auto justeUnBout = [](const ClesExigees& cles) {
          return cles.mots.empty() && cles.lemmes.empty() && cles.tags.empty() && cles.categories.empty() &&
                 cles.relations.empty() && cles.casses.empty() && cles.proprietes.empty();
        };
        if (plusRare == essai.end() || !justeUnBout(plusRare->second)) {
          etendues.reset();
        } else if (etendues && numero == 0) {
          etendues = plusRare->second;
        } else if (etendues) {
          etendues->Reunis(ClesExigees(plusRare->second));
        }
        if (numero == 0) {
          toutes = std::move(essai);
          continue;
        }
        for (auto place = toutes.begin(); place != toutes.end();) {
          const auto autre = essai.find(place->first);
          if (autre == essai.end()) {
            place = toutes.erase(place);
          } else {
            place->second.Reunis(std::move(autre->second));
            ++place;
          }
        }
      }
      if (etendues && !test.operandes.empty()) GardeLaPlusRare(toutes, std::move(*etendues));
      return toutes;
    }
    default:
      return {};
  }
}

// The keys that a node within some distance of the anchor must have in every match, the rarest that can be found.
struct ExigenceRegle {
  int DonnePart() const {
    return cles.DonnePart() * (ecartMax - ecartMin + 1) * (cles.ouverture ? ClesExigees::kNoeudsParLecture : 1);
  }

  int ecartMin;
  int ecartMax;
  ClesExigees cles;
};

constexpr int kEcartMax = 3;
// A filter on the rules found by a word is worth its cost below this share of the nodes.
constexpr int kPartMaxDUnFiltre = 250;
// Distances are written from this, which none reaches below zero.
constexpr int kEcartEcrit = 64;

// Keys of more than `partMax` are left out.
std::optional<ExigenceRegle> DonneExigence(const RegleCorrection& regle, int partMax = INT_MAX) {
  const std::vector<ElementRegle>& elements = regle.elements;
  const int ancre = regle.noElementAncre;
  std::optional<ExigenceRegle> choix;
  enum class Par { Test, Debuts, Fins };
  const auto essaie = [&](int numero, int ecartMin, int ecartMax, Par par) {
    const ElementRegle& element = elements[numero];
    if (element.facultatif) return;
    ClesParDecalage options;
    if (par == Par::Test) {
      options = DonneClesExigees(element.test, partMax);
    } else if (static_cast<int>(element.mots.size()) <= partMax / ClesExigees::kParMot) {
      std::set<ChaineN> mots = par == Par::Debuts ? DonneClesDesMots(element) : DonneClesDesFins(element);
      if (!mots.empty()) options.emplace(0, ClesExigees{.mots = std::move(mots)});
    }
    // A key looked for at several distances is found as many times more often.
    for (auto& [decalage, cles] : options) {
      // A filter of the rules found by a word looks near the anchor only.
      if (cles.ouverture && partMax != INT_MAX) continue;
      ExigenceRegle essai =
          cles.ouverture ? ExigenceRegle{decalage, decalage + cles.etendue, std::move(cles)}
                         : ExigenceRegle{ecartMin + decalage, ecartMax + decalage + cles.etendue, std::move(cles)};
      if (!choix || essai.DonnePart() < choix->DonnePart()) choix = std::move(essai);
    }
  };
  essaie(ancre, 0, 0, Par::Test);
  // How many nodes an element takes, when its words do not make it unknown.
  const auto moins = [&](int numero) { return elements[numero].facultatif ? 0 : 1; };
  const auto plus = [&](int numero) {
    return elements[numero].mots.empty() ? elements[numero].repetitionMax : kEcartMax + 1;
  };
  // Going right, an element's words start at its first node; going left, they end at its last.
  int ecartMin = 0, ecartMax = 0;
  for (int numero = ancre + 1; numero < static_cast<int>(elements.size()); ++numero) {
    ecartMin += moins(numero - 1);
    ecartMax += plus(numero - 1);
    if (ecartMax > kEcartMax) break;
    essaie(numero, ecartMin, ecartMax, elements[numero].mots.empty() ? Par::Test : Par::Debuts);
  }
  ecartMin = ecartMax = -1;
  for (int numero = ancre - 1; numero >= 0; --numero) {
    if (numero + 1 < ancre) {
      ecartMax -= moins(numero + 1);
      ecartMin -= plus(numero + 1);
    }
    if (ecartMin < -kEcartMax) break;
    essaie(numero, ecartMin, ecartMax, elements[numero].mots.empty() ? Par::Test : Par::Fins);
  }
  return choix;
}

std::set<ChaineN> DonneClesDesLemmes(const TestNoeud& test) {
  std::set<ChaineN> cles;
  if (const std::vector<ChaineN>* lemmes = test.DonneLemmesExiges()) {
    for (const ChaineN& lemme : *lemmes) cles.insert(DonneCle(lemme));
  }
  return cles;
}

std::string EcrisIndex(const std::vector<RegleCorrection>& regles) {
  using Numeros = std::vector<std::size_t>;
  std::map<ChaineN, Numeros> parMot, parLemme;
  Numeros sansMot;
  for (std::size_t numero = 0; numero < regles.size(); ++numero) {
    const ElementRegle& ancre = regles[numero].elements.at(regles[numero].noElementAncre);
    const bool aUnMot = !ancre.mots.empty();
    const std::set<ChaineN> cles = aUnMot ? DonneClesDesMots(ancre) : DonneClesDesLemmes(ancre.test);
    if (cles.empty() || ancre.facultatif) {
      sansMot.push_back(numero);
    } else {
      for (const ChaineN& cle : cles) (aUnMot ? parMot : parLemme)[cle].push_back(numero);
    }
  }
  FluxSortie flux;
  const auto ecrisListe = [&flux](const Numeros& numeros) {
    flux.EcrisElias(numeros.size());
    for (const std::size_t numero : numeros) flux.EcrisElias(numero);
  };
  ecrisListe(sansMot);
  for (const auto* table : {&parMot, &parLemme}) {
    flux.EcrisElias(table->size());
    for (const auto& [cle, numeros] : *table) {
      EcrisTexte(flux, cle);
      ecrisListe(numeros);
    }
  }
  // What each rule demands near its anchor, worked out here once and not at each start: for a rule without a word, the
  // rarest key of all; for one found by its word, a key that few nodes have, if there is one.
  std::vector<std::pair<std::size_t, ExigenceRegle>> exigences;
  std::vector<bool> estSansMot(regles.size());
  for (const std::size_t numero : sansMot) estSansMot[numero] = true;
  for (std::size_t numero = 0; numero < regles.size(); ++numero) {
    const RegleCorrection& regle = regles[numero];
    if (regle.elements[regle.noElementAncre].facultatif) continue;
    std::optional<ExigenceRegle> exigence =
        estSansMot[numero] ? DonneExigence(regle) : DonneExigence(regle, kPartMaxDUnFiltre);
    if (exigence && (estSansMot[numero] || exigence->DonnePart() <= kPartMaxDUnFiltre)) {
      exigences.emplace_back(numero, std::move(*exigence));
    }
  }
  flux.EcrisElias(exigences.size());
  for (const auto& [numero, exigence] : exigences) {
    flux.EcrisElias(numero);
    flux.EcrisElias(exigence.ecartMin + kEcartEcrit);
    flux.EcrisElias(exigence.ecartMax + kEcartEcrit);
    const ClesExigees& cles = exigence.cles;
    for (const std::set<ChaineN>* textes : {&cles.mots, &cles.lemmes}) {
      flux.EcrisElias(textes->size());
      for (const ChaineN& texte : *textes) EcrisTexte(flux, texte);
    }
    for (const std::set<int>* numeros : cles.DonneNumeros()) {
      flux.EcrisElias(numeros->size());
      for (const int valeur : *numeros) flux.EcrisElias(valeur);
    }
    flux.EcrisElias(cles.proprietes.size());
    for (const int propriete : cles.proprietes) flux.EcrisElias(propriete);
    flux.EcrisElias(cles.ouverture ? 1 : 0);
  }
  return flux.Octets();
}

class EcrivainRegles {
 public:
  // The rules come in parts, each after its length, so that a reader can take them apart.
  std::string EcrisTout(const std::vector<RegleCorrection>& regles) {
    const std::size_t nbParties = std::max<std::size_t>(1, std::min(kNbPartiesEcrites, regles.size()));
    FluxSortie parties;
    parties.EcrisElias(nbParties);
    for (std::size_t partie = 0; partie < nbParties; ++partie) {
      flux_ = FluxSortie();
      EcrisListe(
          std::span(regles).subspan(partie * regles.size() / nbParties,
                                    (partie + 1) * regles.size() / nbParties - partie * regles.size() / nbParties));
      parties.EcrisElias(flux_.Taille());
      parties.EcrisOctets(flux_.Octets());
    }
    FluxSortie noms;
    for (const GenreRappel genre : kGenres) {
      noms.EcrisElias(noms_[genre].size());
      for (const std::string& nom : noms_[genre]) EcrisTexte(noms, DepuisUtf8(nom));
    }
    return noms.Octets() + parties.Octets();
  }

 private:
  template <class T>
  void EcrisListe(std::span<const T> liste) {
    flux_.EcrisElias(liste.size());
    for (const T& element : liste) Ecris(element);
  }
  template <class T>
  void EcrisListe(const std::vector<T>& liste) {
    EcrisListe(std::span<const T>(liste));
  }

  // Its rank among the names of its kind, from 1; 0 for none.
  void Ecris(GenreRappel genre, const RappelNommay& rappel) {
    if (rappel.nom.empty()) return flux_.EcrisElias(0);
    const auto [entree, nouveau] = rangs_[genre].emplace(rappel.nom, noms_[genre].size() + 1);
    if (nouveau) noms_[genre].emplace_back(rappel.nom);
    flux_.EcrisElias(entree->second);
  }

  void Ecris(const ChaineN& texte) { EcrisTexte(flux_, texte); }

  void Ecris(const TestNoeud& test) {
    flux_.Ecris(test.sorte);
    flux_.EcrisElias(test.valeur);
    EcrisListe(test.mots);
    Ecris(GenreRappel::Condition, test.rappel);
    EcrisListe(test.operandes);
  }

  void Ecris(const MotRegle& mot) {
    Ecris(mot.texte);
    flux_.EcrisElias(mot.exact);
  }

  void Ecris(const ElementRegle& element) {
    EcrisListe(element.mots);
    Ecris(element.test);
    flux_.EcrisElias(element.facultatif);
    flux_.EcrisElias(element.repetitionMax);
    Ecris(element.etiquette);
  }

  void Ecris(const MorceauRemplacement& morceau) {
    Ecris(morceau.texte);
    Ecris(morceau.etiquette);
    flux_.Ecris(morceau.flexion);
  }

  void Ecris(const ActionRegle& action) {
    EcrisListe(action.remplacement);
    Ecris(GenreRappel::Action, action.action);
    flux_.Ecris(action.poids);
    flux_.Ecris(action.jonction);
    Ecris(GenreRappel::Message, action.message);
  }

  void Ecris(const RegleCorrection& regle) {
    Ecris(DepuisUtf8(regle.nom));
    flux_.Ecris(regle.type);
    EcrisListe(regle.elements);
    for (const int numero : {regle.noElementAncre, regle.noElementDebut, regle.noElementFin}) flux_.EcrisElias(numero);
    EcrisListe(regle.actions);
    Ecris(GenreRappel::Message, regle.message);
    flux_.Ecris(regle.auteur);
    flux_.EcrisElias(regle.activation.DonneBits());
    flux_.EcrisElias(static_cast<int>(regle.groupe));
  }

  FluxSortie flux_;
  std::map<GenreRappel, std::vector<std::string>> noms_;
  std::map<GenreRappel, std::map<std::string, std::size_t>> rangs_;
};

const std::vector<ChaineN> kAucunMot;

// Moves the words of `test` and of its operands to `mots`, and points the instructions that CompileTest made of them
// there, in the same order.
void DeplaceMots(TestNoeud& test, InstructionTest*& instruction, std::deque<std::vector<ChaineN>>& mots) {
  InstructionTest& faite = *instruction++;
  if (test.sorte != TestNoeud::Sorte::Condition) {
    if (test.mots.empty()) {
      faite.mots = &kAucunMot;
    } else {
      mots.push_back(std::move(test.mots));
      faite.mots = &mots.back();
    }
  }
  for (TestNoeud& operande : test.operandes) DeplaceMots(operande, instruction, mots);
}

constexpr std::size_t kAucune = SIZE_MAX;

// A part of the rules as read, with its tests laid out flat as they will lie in the index: the anchors' apart from
// the others, each rule's in the order of its elements.
struct PartieLue {
  std::vector<RegleCorrection> regles;
  std::vector<InstructionTest> ancres, autres;
  std::deque<std::vector<ChaineN>> mots;
  std::vector<std::vector<std::size_t>> places;  // by rule and element, in `ancres` or `autres`; kAucune for none
};

// Matching reads a test laid out flat, and of its tree only the words, which move to one list where the instructions
// find them: the trees go, some 2.5 MB of the 11 that the rules take. Each thread that reads a part lays it out.
void AplatitPartie(PartieLue& partie) {
  const auto aplatit = [&partie](ElementRegle& element, std::vector<InstructionTest>& tests) {
    const std::size_t place = tests.size();
    if (!CompileTest(element.test, tests)) return kAucune;
    InstructionTest* instruction = tests.data() + place;
    DeplaceMots(element.test, instruction, partie.mots);
    element.test = {};
    return place;
  };
  partie.places.resize(partie.regles.size());
  for (std::size_t numero = 0; numero < partie.regles.size(); ++numero) {
    RegleCorrection& regle = partie.regles[numero];
    std::vector<std::size_t>& places = partie.places[numero];
    places.assign(regle.elements.size(), kAucune);
    for (std::size_t element = 0; element < regle.elements.size(); ++element) {
      const bool ancre = static_cast<int>(element) == regle.noElementAncre;
      places[element] = aplatit(regle.elements[element], ancre ? partie.ancres : partie.autres);
      regle.elements[element].NoteLesBouts();
    }
  }
}

// The parts' tests in one array, the anchors' first, in the order of the rules: most attempts read them alone.
// `regles` holds the parts' rules, in their order.
void PlaceTests(std::vector<PartieLue>& parties, std::vector<RegleCorrection>& regles,
                std::vector<InstructionTest>& tests, std::vector<std::deque<std::vector<ChaineN>>>& mots) {
  std::size_t nbTests = 0;
  for (const PartieLue& partie : parties) nbTests += partie.ancres.size() + partie.autres.size();
  tests.reserve(nbTests);  // the rules point into it
  std::vector<std::size_t> debutsAncres, debutsAutres;
  for (PartieLue& partie : parties) {
    debutsAncres.push_back(tests.size());
    tests.insert(tests.end(), partie.ancres.begin(), partie.ancres.end());
    partie.ancres = {};
  }
  for (PartieLue& partie : parties) {
    debutsAutres.push_back(tests.size());
    tests.insert(tests.end(), partie.autres.begin(), partie.autres.end());
    partie.autres = {};
  }
  std::size_t numero = 0;
  for (std::size_t rang = 0; rang < parties.size(); ++rang) {
    for (const std::vector<std::size_t>& places : parties[rang].places) {
      RegleCorrection& regle = regles[numero++];
      for (std::size_t element = 0; element < regle.elements.size(); ++element) {
        const std::size_t debut =
            static_cast<int>(element) == regle.noElementAncre ? debutsAncres[rang] : debutsAutres[rang];
        regle.elements[element].programme = places[element] == kAucune ? nullptr : &tests[debut + places[element]];
      }
      const ElementRegle& ancre = regle.elements[regle.noElementAncre];
      regle.testAncre = ancre.mots.empty() && !ancre.facultatif ? ancre.programme : nullptr;
    }
    mots.push_back(std::move(parties[rang].mots));  // a deque keeps its elements where they are when it moves
  }
}

class LecteurRegles {
 public:
  LecteurRegles(FluxEntree flux, const RegistreFonctionsRegles& registre) : flux_(flux) {
    for (const GenreRappel genre : kGenres) {
      std::vector<Rappel>& rappels = rappels_[genre];
      rappels.resize(flux_.LisCompte());
      for (Rappel& rappel : rappels) rappel = registre.Cherche(genre, VersUtf8(LisTexte(flux_)));
    }
  }

  // The parts are shared out between this thread and those of `aides` that have done their jobs, if any wait: a new
  // thread would reserve room for a heap of its own, and a program run under a limit of address space would have none
  // left for the data. The rules keep their order.
  std::vector<PartieLue> LisTout(GroupeOperations* aides) {
    const std::size_t nbParties = flux_.LisCompte();
    flux_.Exige(nbParties >= 1 && nbParties <= kNbPartiesMax, "it has an impossible number of parts");
    std::vector<FluxEntree> parties;
    for (std::size_t partie = 0; partie < nbParties; ++partie) parties.push_back(flux_.LisSousFlux(flux_.LisElias()));
    flux_.Exige(flux_.EstALaFin(), "it goes on after its last rule");
    std::vector<PartieLue> lues(nbParties);
    std::atomic<std::size_t> prochaine = 0;
    const auto lis = [&] {
      for (std::size_t partie; (partie = prochaine++) < nbParties;) {
        lues[partie].regles = LecteurRegles(parties[partie], rappels_).LisPartie();
        AplatitPartie(lues[partie]);
      }
    };
    std::mutex verrouErreur;
    std::exception_ptr erreurAide;
    const auto nbAidesMax = static_cast<std::ptrdiff_t>(nbParties - 1);
    std::latch aidesFinies(nbAidesMax);
    const auto aide = [&] {
      try {
        lis();
      } catch (...) {
        const std::lock_guard verrou(verrouErreur);
        if (!erreurAide) erreurAide = std::current_exception();
      }
      aidesFinies.count_down();
    };
    std::ptrdiff_t nbAides = 0;
    while (aides && nbAides < nbAidesMax && aides->AjouteOperationSiFilLibre(aide)) ++nbAides;
    aidesFinies.count_down(nbAidesMax - nbAides);
    try {
      lis();
    } catch (...) {
      prochaine = nbParties;
      aidesFinies.wait();
      throw;
    }
    aidesFinies.wait();
    if (erreurAide) std::rethrow_exception(erreurAide);
    return lues;
  }

 private:
  LecteurRegles(FluxEntree flux, const std::map<GenreRappel, std::vector<Rappel>>& rappels)
      : flux_(flux), rappels_(rappels) {}

  std::vector<RegleCorrection> LisPartie() {
    std::vector<RegleCorrection> regles;
    LisListe(regles);
    flux_.Exige(flux_.EstALaFin(), "it goes on after its last rule");
    return regles;
  }

  // Grows with what is really read beyond a short list, so that a wrong count cannot exhaust the memory. A short
  // list, as nearly all are, gets its room once: one that grew would move its trees and keep up to twice their room.
  template <class T>
  void LisListe(std::vector<T>& liste) {
    static constexpr std::size_t kPlaceDAvance = 64;
    const std::size_t nombre = flux_.LisCompte();
    liste.reserve(std::min(nombre, kPlaceDAvance));
    for (std::size_t reste = nombre; reste > 0; --reste) Lis(liste.emplace_back());
  }

  template <class T>
  T LisJusquA(T maximum) {
    const auto valeur = flux_.LisElias();
    flux_.Exige(valeur <= static_cast<std::uint64_t>(maximum), "a rule holds a number out of range");
    return static_cast<T>(valeur);
  }

  // Gives whether the rule names a callback at all.
  bool Lis(GenreRappel genre, Rappel& rappel) {
    const std::vector<Rappel>& rappels = rappels_[genre];
    const std::size_t rang = LisJusquA(rappels.size());
    if (rang == 0) return false;
    rappel = rappels[rang - 1];
    nomAbsent_ |= !rappel;
    return true;
  }

  void Lis(ChaineN& texte) { texte = LisTexte(flux_); }

  void Lis(TestNoeud& test) {
    flux_.Exige(++profondeur_ <= TestNoeud::kProfondeurMax, "a test is nested too deeply");
    test.sorte = flux_.Lis<Sorte>();
    test.valeur = flux_.LisElias<std::uint32_t>();
    LisListe(test.mots);
    Rappel condition;
    const bool aUneCondition = Lis(GenreRappel::Condition, condition);
    test.rappel.condition = condition.condition;
    LisListe(test.operandes);
    const bool unaire = test.sorte >= Sorte::Non && test.sorte <= Sorte::Determinant;
    flux_.Exige(test.sorte <= Sorte::Condition && (!unaire || test.operandes.size() == 1) &&
                    aUneCondition == (test.sorte == Sorte::Condition),
                "a test is malformed");
    --profondeur_;
  }

  void Lis(MotRegle& mot) {
    Lis(mot.texte);
    mot.exact = LisJusquA(true);
  }

  void Lis(ElementRegle& element) {
    LisListe(element.mots);
    Lis(element.test);
    element.facultatif = LisJusquA(true);
    element.repetitionMax = LisJusquA(kRepetitionMax);
    Lis(element.etiquette);
  }

  void Lis(MorceauRemplacement& morceau) {
    Lis(morceau.texte);
    Lis(morceau.etiquette);
    morceau.flexion = flux_.Lis<Flexion>();
  }

  void Lis(ActionRegle& action) {
    LisListe(action.remplacement);
    Lis(GenreRappel::Action, action.action);
    action.poids = flux_.Lis<double>();
    flux_.Exige(std::isfinite(action.poids), "a weight is not a number");
    action.jonction = flux_.Lis<Jonction>();
    Lis(GenreRappel::Message, action.message);
  }

  void Lis(RegleCorrection& regle) {
    nomAbsent_ = false;
    regle.nom = VersUtf8(LisTexte(flux_));
    regle.type = flux_.Lis<TypeRegle>();
    LisListe(regle.elements);
    flux_.Exige(!regle.elements.empty() && regle.elements.size() <= kNbElementsMax, "a pattern is empty or too long");
    const int nbElements = static_cast<int>(regle.elements.size());
    regle.noElementAncre = LisJusquA(nbElements - 1);
    regle.noElementDebut = LisJusquA(nbElements);
    regle.noElementFin = LisJusquA(nbElements);
    flux_.Exige(regle.noElementDebut <= regle.noElementFin, "a span ends before it starts");
    LisListe(regle.actions);
    Lis(GenreRappel::Message, regle.message);
    regle.auteur = flux_.Lis<TestAuteur>();
    regle.activation = Drapeaux<Activation>::DepuisBits(flux_.LisElias<std::uint32_t>());
    regle.groupe = LisJusquA(Passe::Evaluation);
    if (nomAbsent_) regle.type = TypeRegle::Desactivee;
  }

  FluxEntree flux_;
  std::map<GenreRappel, std::vector<Rappel>> rappels_;
  bool nomAbsent_ = false;
  int profondeur_ = 0;
};

}  // namespace

FichiersRegles EcrisRegles(const std::vector<RegleCorrection>& regles) {
  return ScelleRegles(EcrivainRegles().EcrisTout(regles), EcrisIndex(regles));
}

FichiersRegles ScelleRegles(std::string_view corps, std::string_view corpsIndex) {
  FluxSortie index;
  index.Ecris(DonneSomme(corps));  // ties the index to these very rules
  index.EcrisOctets(corpsIndex);
  return {Scelle(kSignatureRegles, corps), Scelle(kSignatureIndex, index.Octets())};
}

// Defined before the constructor, which destroys a list of them.
struct IndexRegles::ExigenceLue {
  ExigenceRegle exigence;
};

IndexRegles::IndexRegles(FluxEntree regles, FluxEntree index, const RegistreFonctionsRegles& registre,
                         GroupeOperations* aides) {
  const std::uint64_t somme = Descelle(regles, kSignatureRegles);
  std::vector<PartieLue> parties = LecteurRegles(regles, registre).LisTout(aides);
  std::size_t nbRegles = 0;
  for (const PartieLue& partie : parties) nbRegles += partie.regles.size();
  regles_.reserve(nbRegles);
  for (PartieLue& partie : parties) {
    regles_.insert(regles_.end(), std::make_move_iterator(partie.regles.begin()),
                   std::make_move_iterator(partie.regles.end()));
  }
  // A loading thread puts the tests in their place while this thread reads the index, which reads other fields of the
  // rules.
  std::exception_ptr erreurAide;
  std::latch aplatis(1);
  const auto aplatit = [this, &parties, &erreurAide, &aplatis] {
    try {
      PlaceTests(parties, regles_, tests_, motsDesTests_);
    } catch (...) {
      erreurAide = std::current_exception();
    }
    aplatis.count_down();
  };
  const bool aide = aides && aides->AjouteOperationSiFilLibre(aplatit);
  try {
    LisIndex(index, somme);
  } catch (...) {
    if (aide) aplatis.wait();
    throw;
  }
  if (!aide) aplatit();
  aplatis.wait();
  if (erreurAide) std::rethrow_exception(erreurAide);
}

void IndexRegles::LisIndex(FluxEntree index, std::uint64_t somme) {
  Descelle(index, kSignatureIndex);
  index.Exige(index.Lis<std::uint64_t>() == somme, "it was made for other rules");
  ListesParPasse sansMot;
  LisListe(index, sansMot);
  LisTable(index, parMot_);
  LisTable(index, parLemme_);
  const ExigencesLues exigences = LisExigences(index);
  index.Exige(index.EstALaFin(), "it goes on after its last rule");
  std::set<int> proprietes;
  for (const std::optional<ExigenceLue>& lue : exigences) {
    if (lue) proprietes.insert(lue->exigence.cles.proprietes.begin(), lue->exigence.cles.proprietes.end());
  }
  index.Exige(proprietes.size() <= kNbProprietesMax, "it keys rules by too many properties");
  RangeSansMot(sansMot, exigences);
  FiltreParVoisins(exigences);
  rechercheMot_.Remplis(parMot_);
  rechercheLemme_.Remplis(parLemme_);
}

// A rule stays in the same order among those of its pass, so that the matches come as they did when all were tried.
IndexRegles::ExigencesLues IndexRegles::LisExigences(FluxEntree& flux) const {
  ExigencesLues exigences(regles_.size());
  const auto lisJusquA = [&flux](int maximum) {
    const std::uint64_t valeur = flux.LisElias();
    flux.Exige(valeur <= static_cast<std::uint64_t>(maximum), "a key is out of range");
    return static_cast<int>(valeur);
  };
  const auto lisEcart = [&flux] {
    const std::uint64_t ecrit = flux.LisElias();
    flux.Exige(ecrit <= 2 * kEcartEcrit, "a distance is out of range");
    return static_cast<int>(ecrit) - kEcartEcrit;
  };
  for (std::size_t nombre = flux.LisCompte(); nombre > 0; --nombre) {
    const std::uint64_t numero = flux.LisElias();
    flux.Exige(numero < regles_.size() && !exigences[numero], "it names a rule that does not exist");
    ExigenceRegle exigence{.ecartMin = lisEcart(), .ecartMax = lisEcart(), .cles = {}};
    flux.Exige(exigence.ecartMin <= exigence.ecartMax, "a distance is out of range");
    for (std::set<ChaineN>* textes : {&exigence.cles.mots, &exigence.cles.lemmes}) {
      for (std::size_t n = flux.LisCompte(); n > 0; --n) textes->insert(textes->end(), LisTexte(flux));
    }
    // A number beyond those of its kind would make the tables that hold it grow for nothing.
    constexpr int kNumeroMax[kNbNumerotees] = {
        UINT8_MAX, UINT16_MAX, UINT8_MAX, static_cast<int>(ClasseCasse::SansLettre), kPremier | kDernier | kLocution};
    for (int sorte = 0; sorte < kNbNumerotees; ++sorte) {
      std::set<int>& numeros = *exigence.cles.DonneNumeros()[sorte];
      for (std::size_t n = flux.LisCompte(); n > 0; --n) numeros.insert(numeros.end(), lisJusquA(kNumeroMax[sorte]));
    }
    std::set<int>& proprietes = exigence.cles.proprietes;
    for (std::size_t n = flux.LisCompte(); n > 0; --n) proprietes.insert(proprietes.end(), lisJusquA(UINT16_MAX));
    exigence.cles.ouverture = lisJusquA(1) == 1;
    flux.Exige(!exigence.cles.ouverture || exigence.ecartMin >= 0, "a distance is out of range");
    exigences[numero] = ExigenceLue{std::move(exigence)};
  }
  return exigences;
}

void IndexRegles::RangeSansMot(const ListesParPasse& listes, const ExigencesLues& exigences) {
  const auto numerotee = [this](Numerotee sorte, int numero) -> Exigences& {
    TableNumerotee& table = parNumero_[sorte];
    if (numero >= static_cast<int>(table.size())) table.resize(numero + 1);
    return table[numero];
  };
  for (int passe = 0; passe < kNbPasses; ++passe) {
    for (const RegleCorrection* regle : listes[passe]) {
      const std::optional<ExigenceLue>& lue = exigences[regle - regles_.data()];
      const ExigenceRegle* exigence = lue ? &lue->exigence : nullptr;
      if (!exigence) {
        sansMot_[passe].push_back(regle);
        continue;
      }
      if (exigence->cles.ouverture) {
        parOuverture_[passe].emplace_back(regle, DonneFiltre(*lue));
        continue;
      }
      const auto range = [&](Exigences& exigences) {
        for (int ecart = exigence->ecartMin; ecart <= exigence->ecartMax; ++ecart) {
          exigences[passe].exigences.push_back({ecart, regle});
        }
      };
      const ClesExigees& cles = exigence->cles;
      for (const ChaineN& mot : cles.mots) range(parMot_[mot].exigences);
      for (const ChaineN& lemme : cles.lemmes) range(parLemme_[lemme].exigences);
      for (const int tag : cles.tags) range(numerotee(kTag, tag));
      for (const int categorie : cles.categories) range(numerotee(kCategorie, categorie));
      for (const int relation : cles.relations) range(numerotee(kRelation, relation));
      for (const int casse : cles.casses) range(numerotee(kCasse, casse));
      for (const int propriete : cles.proprietes) {
        auto place = std::ranges::find(parPropriete_, propriete, &ParPropriete::propriete);
        if (place == parPropriete_.end()) place = parPropriete_.insert(place, ParPropriete{propriete, {}});
        range(place->exigences);
      }
      for (const int bout : cles.bouts) {
        // A node may stand at one end or, in a reading of one node, at both; and hold several words or one.
        for (int place = kPremier; place <= (kPremier | kDernier | kLocution); ++place) {
          if (place & bout) range(numerotee(kBout, place));
        }
      }
      ecartMax_ = std::max({ecartMax_, -exigence->ecartMin, exigence->ecartMax});
    }
  }
  // By distance; at each, the rules keep their order.
  const auto trie = [this](Exigences& parPasse) {
    for (ParEcart& liste : parPasse) {
      std::vector<Exigence>& exigences = liste.exigences;
      if (exigences.empty()) continue;
      std::stable_sort(exigences.begin(), exigences.end(),
                       [](const Exigence& a, const Exigence& b) { return a.ecart < b.ecart; });
      for (int ecart = -ecartMax_; ecart <= ecartMax_ + 1; ++ecart) {
        const auto debut = std::partition_point(exigences.begin(), exigences.end(),
                                                [ecart](const Exigence& exigence) { return exigence.ecart < ecart; });
        liste.debuts.push_back(static_cast<std::uint32_t>(debut - exigences.begin()));
      }
    }
  };
  for (Table* table : {&parMot_, &parLemme_}) {
    for (auto& [cle, entree] : *table) trie(entree.exigences);
  }
  for (TableNumerotee& table : parNumero_) std::for_each(table.begin(), table.end(), trie);
  for (ParPropriete& parPropriete : parPropriete_) trie(parPropriete.exigences);
}

// A rule found by its word is given only where what it demands near its anchor is there too, when that is rare enough
// to be worth looking at: "the" comes at every tenth node, "the" before a superlative at few.
void IndexRegles::FiltreParVoisins(const ExigencesLues& exigences) {
  filtres_.resize(regles_.size());
  // The rules first, then their filters: a filter may add a key to the tables, which must not grow while they are
  // walked.
  std::vector<bool> trouvees(regles_.size());
  for (const Table* table : {&parMot_, &parLemme_}) {
    for (const auto& [cle, entree] : *table) {
      for (const std::vector<const RegleCorrection*>& liste : entree.regles) {
        for (const RegleCorrection* regle : liste) trouvees[regle - regles_.data()] = true;
      }
    }
  }
  for (std::size_t numero = 0; numero < regles_.size(); ++numero) {
    const std::optional<ExigenceLue>& lue = exigences[numero];
    if (!trouvees[numero] || !lue || lue->exigence.cles.ouverture) continue;
    // A filter reads the nodes at its own distances: the tables' distance stays the one their starts were sorted by,
    // which a filter reaching farther (as in a damaged index) would overrun.
    filtres_[numero] = DonneFiltre(*lue);
  }
}

IndexRegles::FiltreVoisins IndexRegles::DonneFiltre(const ExigenceLue& lue) {
  const ExigenceRegle& exigence = lue.exigence;
  FiltreVoisins filtre{exigence.ecartMin, exigence.ecartMax, {}, {}, {}, {}};
  // The entries stay where they are while the tables grow.
  const ClesExigees& cles = exigence.cles;
  for (const ChaineN& mot : cles.mots) filtre.mots.push_back(&parMot_[mot]);
  for (const ChaineN& lemme : cles.lemmes) filtre.lemmes.push_back(&parLemme_[lemme]);
  for (int sorte = 0; sorte < kNbNumerotees; ++sorte) {
    const std::set<int>& numeros = *cles.DonneNumeros()[sorte];
    filtre.numeros[sorte].assign(numeros.begin(), numeros.end());
  }
  filtre.proprietes.assign(cles.proprietes.begin(), cles.proprietes.end());
  return filtre;
}

bool IndexRegles::VoisinsPermettent(const RegleCorrection& regle, int indice, Voisinage& voisinage) const {
  const std::optional<FiltreVoisins>& filtre = filtres_[&regle - regles_.data()];
  return !filtre || TrouveCles(*filtre, indice, voisinage);
}

bool IndexRegles::TrouveCles(const FiltreVoisins& filtre, int indice, Voisinage& voisinage) const {
  const int fin = std::min(indice + filtre.ecartMax, static_cast<int>(voisinage.noeuds_->size()) - 1);
  for (int voisin = std::max(indice + filtre.ecartMin, 0); voisin <= fin; ++voisin) {
    const EntreesDuNoeud& entrees = DonneEntrees(voisin, voisinage);
    const NoeudEN& noeud = *(*voisinage.noeuds_)[voisin];
    const auto parmi = [](const auto& liste, auto valeur) {
      return std::find(liste.begin(), liste.end(), valeur) != liste.end();
    };
    if (parmi(filtre.mots, entrees.mot) || parmi(filtre.lemmes, entrees.lemme)) return true;
    const int numeros[kNbNumerotees] = {static_cast<int>(noeud.DonneNoTag()), static_cast<int>(noeud.DonneCateg()),
                                        static_cast<int>(noeud.DonneRelationMere()),
                                        static_cast<int>(noeud.DonneClasseCasse()), DonneBout(noeud)};
    for (int sorte = 0; sorte < kNbNumerotees; ++sorte) {
      for (const int numero : filtre.numeros[sorte]) {
        // A node of a reading of one node is at both ends.
        if (sorte == kBout ? (numero & numeros[sorte]) != 0 : numero == numeros[sorte]) return true;
      }
    }
    for (const int propriete : filtre.proprietes) {
      if (noeud.APropriete(static_cast<Propriete>(propriete))) return true;
    }
  }
  return false;
}

void IndexRegles::LisListe(FluxEntree& flux, ListesParPasse& listes) const {
  for (std::size_t nombre = flux.LisCompte(); nombre > 0; --nombre) {
    const std::uint64_t numero = flux.LisElias();
    flux.Exige(numero < regles_.size(), "it names a rule that does not exist");
    const RegleCorrection& regle = regles_[numero];
    if (regle.type != TypeRegle::Desactivee) listes[static_cast<int>(regle.groupe)].push_back(&regle);
  }
}

void IndexRegles::LisTable(FluxEntree& flux, Table& table) const {
  const std::size_t nombre = flux.LisCompte();
  table.reserve(nombre);  // its entries stay where they are, but it would hash them all again as it grew
  for (std::size_t reste = nombre; reste > 0; --reste) {
    const ChaineN cle = LisTexte(flux);
    LisListe(flux, table[cle].regles);
  }
}

namespace {

// A character of a word as DonneCle puts it in a key.
char16_t CarDeCle(char16_t c) {
  const char16_t minuscule = UniCaractere::Minuscule(c);
  return UniCaractere::EstApostrophe(minuscule) ? u'\'' : minuscule;
}

template <class Car>
std::uint64_t HacheCle(Vue texte, Car car) {
  std::uint64_t h = 0xcbf29ce484222325;  // FNV-1a
  for (const char16_t c : texte) h = (h ^ car(c)) * 0x100000001b3;
  return h ^ h >> 32;
}

}  // namespace

void IndexRegles::Recherche::Remplis(const Table& table) {
  cases_.clear();
  if (table.empty()) return;
  std::size_t taille = 1;
  while (taille < 2 * table.size()) taille *= 2;
  cases_.resize(taille);
  for (const auto& [cle, entree] : table) {
    const std::uint64_t hache = HacheCle(cle, [](char16_t c) { return c; });
    std::size_t place = hache & (taille - 1);
    while (cases_[place].cle) place = (place + 1) & (taille - 1);
    cases_[place] = {hache, &cle, &entree};
  }
}

const IndexRegles::Entree* IndexRegles::Recherche::Cherche(Vue mot) const {
  if (cases_.empty()) return nullptr;
  const std::uint64_t hache = HacheCle(mot, [](char16_t c) { return CarDeCle(c); });
  const std::size_t masque = cases_.size() - 1;
  for (std::size_t place = hache & masque;; place = (place + 1) & masque) {
    const Case& occupee = cases_[place];
    if (!occupee.cle) return nullptr;
    if (occupee.hache == hache && std::equal(mot.begin(), mot.end(), occupee.cle->begin(), occupee.cle->end(),
                                             [](char16_t c, char16_t deCle) { return CarDeCle(c) == deCle; })) {
      return occupee.entree;
    }
  }
}

IndexRegles::Liste IndexRegles::DonneRegles(Vue mot, Passe passe) const {
  const Entree* entree = rechercheMot_.Cherche(mot);
  return entree ? entree->regles[static_cast<int>(passe)] : Liste();
}

IndexRegles::Liste IndexRegles::DonneReglesDuLemme(const NoeudEN& noeud, Passe passe) const {
  const Entree* entree = rechercheLemme_.Cherche(noeud.DonneLemme());
  return entree ? entree->regles[static_cast<int>(passe)] : Liste();
}

void IndexRegles::Voisinage::Recommence(const ListeNoeuds& noeuds, Passe passe) {
  noeuds_ = &noeuds;
  passe_ = passe;
  entrees_.assign(noeuds.size(), std::nullopt);
  partout_.reset();
}

const IndexRegles::EntreesDuNoeud& IndexRegles::DonneEntrees(int indice, Voisinage& voisinage) const {
  std::optional<EntreesDuNoeud>& entrees = voisinage.entrees_[indice];
  if (entrees) return *entrees;
  const NoeudEN& noeud = *(*voisinage.noeuds_)[indice];
  entrees = EntreesDuNoeud{rechercheMot_.Cherche(noeud.DonneMot()), rechercheLemme_.Cherche(noeud.DonneLemme())};
  const int passe = static_cast<int>(voisinage.passe_);
  const auto garde = [&entrees, passe](const Exigences* exigences) {
    if (exigences && !(*exigences)[passe].exigences.empty()) {
      entrees->exigences[entrees->nbExigences++] = &(*exigences)[passe];
    }
  };
  garde(entrees->mot ? &entrees->mot->exigences : nullptr);
  garde(entrees->lemme ? &entrees->lemme->exigences : nullptr);
  const int bout = DonneBout(noeud);
  const int numeros[kNbNumerotees] = {static_cast<int>(noeud.DonneNoTag()), static_cast<int>(noeud.DonneCateg()),
                                      static_cast<int>(noeud.DonneRelationMere()),
                                      static_cast<int>(noeud.DonneClasseCasse()), bout};
  for (int sorte = 0; sorte < kNbNumerotees; ++sorte) {
    const TableNumerotee& table = parNumero_[sorte];
    if (numeros[sorte] < static_cast<int>(table.size())) garde(&table[numeros[sorte]]);
  }
  for (const ParPropriete& parPropriete : parPropriete_) {
    if (noeud.APropriete(static_cast<Propriete>(parPropriete.propriete))) garde(&parPropriete.exigences);
  }
  return *entrees;
}

std::array<IndexRegles::Liste, 3> IndexRegles::DonneReglesAEssayer(int indice, Voisinage& voisinage) const {
  const EntreesDuNoeud& entrees = DonneEntrees(indice, voisinage);
  const auto activees = [&](const Entree* entree, std::vector<const RegleCorrection*>& tampon) {
    tampon.clear();
    if (!entree) return Liste();
    for (const RegleCorrection* regle : entree->regles[static_cast<int>(voisinage.passe_)]) {
      if (regle->EstActivay(voisinage.passe_) && VoisinsPermettent(*regle, indice, voisinage)) tampon.push_back(regle);
    }
    return Liste(tampon);
  };
  return {activees(entrees.mot, voisinage.duMot_), activees(entrees.lemme, voisinage.duLemme_),
          DonneReglesSansMot(indice, voisinage)};
}

IndexRegles::Liste IndexRegles::DonneReglesSansMot(int indice, Voisinage& voisinage) const {
  const Passe passe = voisinage.passe_;
  const auto inactive = [passe](const RegleCorrection* regle) { return !regle->EstActivay(passe); };
  if (!voisinage.partout_) {
    voisinage.partout_ = sansMot_[static_cast<int>(passe)];
    // Those that want a key at the opening of the reading are tried at every node of a reading that has it.
    const std::size_t nbSansMot = voisinage.partout_->size();
    for (const auto& [regle, filtre] : parOuverture_[static_cast<int>(passe)]) {
      if (TrouveCles(filtre, 0, voisinage)) voisinage.partout_->push_back(regle);
    }
    std::inplace_merge(voisinage.partout_->begin(), voisinage.partout_->begin() + nbSansMot, voisinage.partout_->end());
    std::erase_if(*voisinage.partout_, inactive);
  }
  const Liste partout = *voisinage.partout_;
  std::vector<const RegleCorrection*>& proches = voisinage.proches_;
  proches.clear();
  const int debut = std::max(indice - ecartMax_, 0);
  const int fin = std::min(indice + ecartMax_, static_cast<int>(voisinage.noeuds_->size()) - 1);
  for (int voisin = debut; voisin <= fin; ++voisin) {
    const EntreesDuNoeud& entrees = DonneEntrees(voisin, voisinage);
    const int rang = voisin - indice + ecartMax_;
    for (int k = 0; k < entrees.nbExigences; ++k) {
      const ParEcart& liste = *entrees.exigences[k];
      for (std::uint32_t i = liste.debuts[rang]; i < liste.debuts[rang + 1]; ++i) {
        proches.push_back(liste.exigences[i].regle);
      }
    }
  }
  if (proches.empty()) return partout;
  // The rules lie in one array, in their order; a rule may come from two keys, and is never tried at every node too.
  std::sort(proches.begin(), proches.end());
  proches.erase(std::unique(proches.begin(), proches.end()), proches.end());
  std::erase_if(proches, inactive);
  voisinage.sansMot_.clear();
  std::merge(partout.begin(), partout.end(), proches.begin(), proches.end(), std::back_inserter(voisinage.sansMot_));
  return voisinage.sansMot_;
}

void ChargeReglesCorrection(GroupeOperations* aides) {
  if (gReglesChargees) return;
  const FichierMMap regles(CheminDonnees(kNomReglesCorrAnglais));
  const FichierMMap index(CheminDonnees(kNomIndexReglesCorrAnglais));
  RegistreFonctionsRegles registre;
  registre.Remplis();
  gIndexRegles = IndexRegles(regles.Flux(), index.Flux(), registre, aides);
  gReglesChargees = true;
}

void DechargeReglesCorrection() {
  gIndexRegles = {};
  gReglesChargees = false;
}

bool ReglesSontChargees() { return gReglesChargees; }

const IndexRegles& DonneIndexRegles() { return gIndexRegles; }

void MetsReglesCorrection(const FichiersRegles& fichiers, const RegistreFonctionsRegles& registre) {
  gIndexRegles = IndexRegles(FluxEntree(fichiers.regles), FluxEntree(fichiers.index), registre);
  gReglesChargees = true;
}

}  // namespace parlix
