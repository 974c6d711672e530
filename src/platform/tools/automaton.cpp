/*
 * Stores a sorted list of words as shared states and answers lookups by walking their arcs. Ecris
 * has Constructeur build the arcs from the ends of the words upwards, and the reading constructor
 * takes the parts back in the order in which Ecris wrote them. A word's number is the sum of
 * motsAvant along its path: NoPour adds it up and FormePourNo undoes it. The searches that may
 * give several forms share one depth-first walk, steered by a criterion.
 */
#include "platform/tools/automaton.h"

#include <algorithm>
#include <atomic>
#include <bitset>
#include <unordered_map>

#include "platform/tools/exceptions.h"
#include "platform/tools/file_check.h"

namespace sdd {
namespace {

using Etat = AutomateAcycliqueMin::Etat;
using Forme = AutomateAcycliqueMin::Forme;

// A depth-first walk that gathers words. The matcher gives its own state after a character, or nothing to turn back.
template <class Critere>
class Collecte {
 public:
  Collecte(const AutomateAcycliqueMin& automate, Critere critere, std::size_t limite)
      : automate_(automate), critere_(critere), limite_(limite) {}

  std::vector<Forme> Formes() && {
    Descends(automate_.Racine(), critere_.Debut());
    return std::move(formes_);
  }

 private:
  // chemin_ spells the path from the root to etat, so each push needs its pop. A word is taken
  // before its extensions and arcs go by increasing character, so limite_ keeps the lowest
  // numbers.
  void Descends(const Etat& etat, const typename Critere::Avancement& avancement) {
    if (formes_.size() >= limite_) return;
    if (etat.final && critere_.Accepte(avancement)) formes_.push_back({chemin_, etat.no});
    automate_.PourChaqueArc(etat, [&](char16_t c, const Etat& cible) {
      if (const auto suite = critere_.Avance(avancement, c)) {
        chemin_.push_back(c);
        Descends(cible, *suite);
        chemin_.pop_back();
      }
    });
  }

  const AutomateAcycliqueMin& automate_;
  Critere critere_;
  std::size_t limite_;
  ChaineN chemin_;
  std::vector<Forme> formes_;
};

// Counts the characters matched. With prefixe the count stays at the end of texte and all that
// lies below is accepted: "ab" takes "abc" with the count still at 2. Without it the walk turns
// back there.
struct CritereTexte {
  using Avancement = std::size_t;
  Avancement Debut() const { return 0; }
  bool Accepte(Avancement lus) const { return lus == texte.size(); }
  std::optional<Avancement> Avance(Avancement lus, char16_t c) const {
    if (lus == texte.size()) return prefixe ? std::optional(lus) : std::nullopt;
    return UniCarEgalOption(texte[lus], c, option) ? std::optional(lus + 1) : std::nullopt;
  }

  Vue texte;
  Malgray option;
  bool prefixe;
};

// Follows all the places of the pattern at once, so that many stars cost no more than one.
struct CritereMotif {
  using Avancement = std::bitset<AutomateAcycliqueMin::kLongueurMax + 1>;
  Avancement Debut() const { return SauteEtoiles(1); }
  bool Accepte(const Avancement& places) const { return places[motif.size()]; }
  // Place i means that the first i characters of the pattern are matched; a star also keeps its
  // own place, to take more. For "a*b" and "axb", the places go from {0} to {1, 2}, again {1, 2},
  // then {1, 2, 3}, and 3 is the end of the pattern.
  std::optional<Avancement> Avance(const Avancement& places, char16_t c) const {
    Avancement suite;
    for (std::size_t i = 0; i < motif.size(); ++i) {
      if (!places[i]) continue;
      if (motif[i] == u'*') {
        suite.set(i);
      } else if (motif[i] == u'?' || UniCarEgalOption(motif[i], c, option)) {
        suite.set(i + 1);
      }
    }
    return suite.any() ? std::optional(SauteEtoiles(suite)) : std::nullopt;
  }
  // Going upwards lets one pass cross a run of stars: in "**", place 0 sets 1, which then sets 2.
  Avancement SauteEtoiles(Avancement places) const {
    for (std::size_t i = 0; i < motif.size(); ++i) {
      if (places[i] && motif[i] == u'*') places.set(i + 1);
    }
    return places;
  }

  Vue motif;
  Malgray option;
};

}  // namespace

// Writes each state after those that it leads to, and equal states once.
class AutomateAcycliqueMin::Constructeur {
 public:
  // The arc to the state of the words that share their first `profondeur` characters.
  Arc Construis(std::span<const ChaineN> mots, std::size_t profondeur) {
    const bool final = !mots.empty() && mots[0].size() == profondeur;
    FluxSortie etat;
    // The sorting puts a word that ends here first, and words with the same next character side by
    // side.
    for (std::size_t debut = final ? 1 : 0, fin = debut; debut < mots.size(); debut = fin) {
      const char16_t c = mots[debut][profondeur];
      while (fin < mots.size() && mots[fin][profondeur] == c) ++fin;
      Arc arc = Construis(mots.subspan(debut, fin - debut), profondeur + 1);
      arc.caractere = c;
      // This counts a word that ends here too. For a, ab and b, the root's arcs hold 0 and 2, and
      // the arc from a to ab holds 1, so ab gets number 0 + 1.
      arc.motsAvant = static_cast<std::uint32_t>(debut);
      etat.Ecris(arc);
    }
    const std::size_t nombreArcs = etat.Taille() / sizeof(Arc);
    if (nombreArcs > 0x7FFF) throw exceptions::ExceptionFmt("a state of an automaton has too many arcs");
    // The targets are already merged, so equal bytes mean equal continuations. The key can omit
    // whether the state is final: its first arc shows it, with motsAvant at 1 or 0, and a state
    // without arcs has nothing to share.
    const auto [connu, nouveau] = etats_.try_emplace(etat.Octets(), arcs.size() / sizeof(Arc));
    if (nouveau) arcs += etat.Octets();
    return {u'\0', static_cast<std::uint16_t>(nombreArcs << 1 | final), connu->second, 0};
  }

  std::string arcs;

 private:
  std::unordered_map<std::string, std::uint32_t> etats_;
};

void AutomateAcycliqueMin::Ecris(FluxSortie& flux, const std::vector<ChaineN>& mots) {
  for (std::size_t i = 0; i < mots.size(); ++i) {
    if (mots[i].Longueur() > kLongueurMax || (i > 0 && mots[i - 1] >= mots[i])) {
      throw exceptions::ExceptionFmt("word too long, repeated or out of order: " + VersUtf8(mots[i]));
    }
  }
  Constructeur constructeur;
  const Arc racine = constructeur.Construis(mots, 0);
  flux.EcrisElias(mots.size());
  flux.Ecris(racine);
  flux.EcrisElias(constructeur.arcs.size() / sizeof(Arc));
  flux.EcrisOctets(constructeur.arcs);
}

AutomateAcycliqueMin::AutomateAcycliqueMin(FluxEntree& flux) {
  nombreDeFormes_ = flux.LisElias<std::uint32_t>();
  racine_ = Cible({}, flux.Lis<Arc>());
  const std::size_t nombreArcs = flux.LisCompte(sizeof(Arc));
  arcs_ = flux.LisOctets(nombreArcs * sizeof(Arc)).data();
  if (!ParcoursConfiay(flux.Nom())) Verifie(flux, nombreArcs);
  static std::atomic<std::uint64_t> dernierLu = 0;
  identite_ = ++dernierLu;
}

// After this no walk can leave the arcs, loop, run deeper than the longest word or give a number beyond the last.
void AutomateAcycliqueMin::Verifie(const FluxEntree& flux, std::size_t nombreArcs) const {
  struct Bilan {
    std::uint32_t mots = 0;
    std::uint16_t hauteur = 0;
    std::uint16_t arcsEtFinal = 0;  // 0 until the state is checked
  };
  std::vector<Bilan> bilans(nombreArcs);
  const auto exige = [&](bool condition) { flux.Exige(condition, "an automaton is incoherent"); };
  const auto verifie = [&](const auto& recurse, const Etat& etat, int profondeur) -> Bilan {
    Bilan bilan{etat.final, 0, static_cast<std::uint16_t>(etat.nombreArcs << 1 | etat.final)};
    // This must come before bilans is read: with the empty word alone there are no arcs, and index
    // 0 is already out of range.
    if (etat.nombreArcs == 0) return bilan;
    // A state is recorded only once its arcs are done, so a loop goes on recursing until the depth
    // test stops it.
    exige(profondeur < kLongueurMax && std::size_t{etat.premierArc} + etat.nombreArcs <= nombreArcs);
    if (bilans[etat.premierArc].arcsEtFinal != 0) {
      exige(bilans[etat.premierArc].arcsEtFinal == bilan.arcsEtFinal);
      return bilans[etat.premierArc];
    }
    for (std::uint32_t i = 0; i < etat.nombreArcs; ++i) {
      const Arc arc = LisArc(etat.premierArc + i);
      const Bilan cible = recurse(recurse, Cible({}, arc), profondeur + 1);
      // The depth test sees a shared state on its first path alone; hauteur covers the others. A
      // state of height 200 met again below 100 characters would make a height of 300, which is
      // refused on the way up.
      exige(arc.motsAvant == bilan.mots && cible.mots > 0 && cible.mots <= nombreDeFormes_ - bilan.mots &&
            cible.hauteur < kLongueurMax);
      bilan.mots += cible.mots;
      bilan.hauteur = std::max<std::uint16_t>(bilan.hauteur, cible.hauteur + 1);
    }
    return bilans[etat.premierArc] = bilan;
  };
  exige(racine_.no == 0 && verifie(verifie, racine_, 0).mots == nombreDeFormes_);
}

std::optional<std::uint32_t> AutomateAcycliqueMin::NoPour(Vue mot) const {
  std::optional<Etat> etat = racine_;
  for (std::size_t i = 0; etat && i < mot.size(); ++i) etat = Suis(*etat, mot[i]);
  return etat && etat->final ? std::optional(etat->no) : std::nullopt;
}

ChaineN AutomateAcycliqueMin::FormePourNo(std::uint32_t no) const {
  ChaineN mot;
  if (no >= nombreDeFormes_) return mot;
  for (Etat etat = racine_; !etat.final || etat.no != no;) {
    // Takes the last arc whose first number does not exceed no. For number 1 among a, ab and b,
    // the root's arc b starts at 2, so the scan falls back to a; there the arc b starts at 0 + 1
    // and ends the search.
    std::uint32_t index = etat.premierArc + etat.nombreArcs - 1;
    while (etat.no + LisArc(index).motsAvant > no) --index;
    mot.push_back(LisArc(index).caractere);
    etat = Cible(etat, LisArc(index));
  }
  return mot;
}

std::vector<Forme> AutomateAcycliqueMin::FormesPour(Vue mot, Malgray option) const {
  return Collecte(*this, CritereTexte{mot, option, false}, kSansLimite).Formes();
}

std::vector<Forme> AutomateAcycliqueMin::FormesCommencant(Vue prefixe, Malgray option, std::size_t limite) const {
  return Collecte(*this, CritereTexte{prefixe, option, true}, limite).Formes();
}

std::vector<Forme> AutomateAcycliqueMin::FormesSelonMotif(Vue motif, Malgray option, std::size_t limite) const {
  // A pattern of kLongueurMax characters has one more place than that, which just fills the
  // bitset.
  if (Longueur(motif) > kLongueurMax) return {};
  return Collecte(*this, CritereMotif{motif, option}, limite).Formes();
}

}  // namespace sdd
