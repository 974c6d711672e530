// A minimal acyclic automaton that numbers its words 0, 1, 2... in the order of their code units.
// It is read in place from a stream's bytes, and any number of threads may walk it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/tools/stream.h"

namespace sdd {

class AutomateAcycliqueMin {
 public:
  static constexpr int kLongueurMax = 255;
  static constexpr std::size_t kSansLimite = static_cast<std::size_t>(-1);

  struct Forme {
    ChaineN texte;
    std::uint32_t no;
  };

  // Where a walk stands after reading some characters.
  struct Etat {
    std::uint32_t premierArc = 0;
    std::uint32_t no = 0;  // of the first word that begins with what was read: that very word when `final`
    std::uint16_t nombreArcs = 0;
    bool final = false;
  };

  // Writes the automaton of words that are sorted and distinct, so that word i gets number i. The empty word is valid.
  static void Ecris(FluxSortie& flux, const std::vector<ChaineN>& mots);

  AutomateAcycliqueMin() = default;
  // Checks the whole automaton, and leaves the stream just after it.
  explicit AutomateAcycliqueMin(FluxEntree& flux);

  std::uint32_t NombreDeFormes() const { return nombreDeFormes_; }
  // Differs from that of every other automaton read in the process, so that what was found in one can be kept.
  std::uint64_t DonneIdentite() const { return identite_; }
  std::optional<std::uint32_t> NoPour(Vue mot) const;
  // Empty for an unknown number.
  ChaineN FormePourNo(std::uint32_t no) const;

  // These give their forms in the order of their numbers.
  std::vector<Forme> FormesPour(Vue mot, Malgray option) const;
  std::vector<Forme> FormesCommencant(Vue prefixe, Malgray option, std::size_t limite = kSansLimite) const;
  // "?" stands for one character and "*" for any run.
  std::vector<Forme> FormesSelonMotif(Vue motif, Malgray option, std::size_t limite = kSansLimite) const;

  // Step by step, for walks that keep their own costs or bounds.
  Etat Racine() const { return racine_; }
  // Here, so that the walks that call it in a loop can have it inlined.
  std::optional<Etat> Suis(const Etat& etat, char16_t c) const {
    if (etat.nombreArcs == 0) return std::nullopt;
    // Halves the arcs without a branch on the characters, which a processor cannot guess.
    std::uint32_t premier = etat.premierArc;
    for (std::uint32_t reste = etat.nombreArcs; reste > 1;) {
      const std::uint32_t moitie = reste / 2;
      premier = LisCaractere(premier + moitie) <= c ? premier + moitie : premier;
      reste -= moitie;
    }
    if (LisCaractere(premier) != c) return std::nullopt;
    return Cible(etat, LisArc(premier));
  }
  // Calls visite(character, next state) for each arc, in increasing order of the characters.
  template <class Visite>
  void PourChaqueArc(const Etat& etat, Visite&& visite) const {
    for (std::uint32_t i = 0; i < etat.nombreArcs; ++i) {
      const Arc arc = LisArc(etat.premierArc + i);
      visite(arc.caractere, Cible(etat, arc));
    }
  }
  // The same for the arcs whose character passes `garde`: the rest of an arc is read only for those.
  template <class Garde, class Visite>
  void PourChaqueArcSi(const Etat& etat, Garde&& garde, Visite&& visite) const {
    for (std::uint32_t i = 0; i < etat.nombreArcs; ++i) {
      const char16_t caractere = LisCaractere(etat.premierArc + i);
      if (garde(caractere)) visite(caractere, Cible(etat, LisArc(etat.premierArc + i)));
    }
  }

 private:
  class Constructeur;

  // An arc describes its target, so that states need no records of their own.
  struct Arc {
    char16_t caractere;
    std::uint16_t arcsEtFinal;  // the target's number of arcs, doubled, plus one when it is final
    std::uint32_t premierArc;
    std::uint32_t motsAvant;  // the words of this state that come before those through this arc
  };

  // Field by field, which lets the compiler keep each in a register.
  Arc LisArc(std::uint32_t index) const {
    const char* octets = arcs_ + sizeof(Arc) * index;
    Arc arc;
    std::memcpy(&arc.caractere, octets + offsetof(Arc, caractere), sizeof arc.caractere);
    std::memcpy(&arc.arcsEtFinal, octets + offsetof(Arc, arcsEtFinal), sizeof arc.arcsEtFinal);
    std::memcpy(&arc.premierArc, octets + offsetof(Arc, premierArc), sizeof arc.premierArc);
    std::memcpy(&arc.motsAvant, octets + offsetof(Arc, motsAvant), sizeof arc.motsAvant);
    return arc;
  }
  char16_t LisCaractere(std::uint32_t index) const {
    char16_t caractere;
    std::memcpy(&caractere, arcs_ + sizeof(Arc) * index + offsetof(Arc, caractere), sizeof caractere);
    return caractere;
  }
  static Etat Cible(const Etat& etat, const Arc& arc) {
    return {arc.premierArc, etat.no + arc.motsAvant, static_cast<std::uint16_t>(arc.arcsEtFinal >> 1),
            (arc.arcsEtFinal & 1) != 0};
  }
  void Verifie(const FluxEntree& flux, std::size_t nombreArcs) const;

  const char* arcs_ = nullptr;
  Etat racine_;
  std::uint32_t nombreDeFormes_ = 0;
  std::uint64_t identite_ = 0;
};

}  // namespace sdd
