// The shift-reduce search and its features. A change to the features calls for a newly trained model.
#include "platform/parser/beam.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace parlix {
namespace {

constexpr int kMotsLusEnAvance = 4;

Trait Empreinte(std::string_view texte) {
  Trait empreinte = 1;
  for (char octet : texte) empreinte = CombineTraits(empreinte, static_cast<unsigned char>(octet));
  return empreinte;
}

// The text may be wrong, so "is" and "are" read alike. Agreement is left to a few features of its own, which settle
// a doubt without overruling the rest.
struct Auxiliaire {
  std::string_view graphie;
  std::string_view forme;
  std::string_view verbe;
};
constexpr Auxiliaire kAuxiliaires[] = {
    {"is", "is", "be"},          {"are", "is", "be"},        {"am", "is", "be"},         {"'re", "is", "be"},
    {"'m", "is", "be"},          {"'s", "'s", "be"},         {"was", "is", "be"},        {"were", "is", "be"},
    {"isn't", "is", "be"},       {"aren't", "is", "be"},     {"wasn't", "is", "be"},     {"weren't", "is", "be"},
    {"be", "be", "be"},          {"been", "been", "be"},     {"being", "being", "be"},   {"has", "have", "have"},
    {"have", "have", "have"},    {"'ve", "have", "have"},    {"had", "have", "have"},    {"hasn't", "have", "have"},
    {"haven't", "have", "have"}, {"hadn't", "have", "have"}, {"do", "do", "do"},         {"does", "do", "do"},
    {"did", "do", "do"},         {"don't", "don't", "do"},   {"doesn't", "don't", "do"}, {"didn't", "don't", "do"},
};

// Words that behave unlike the others of their tag.
bool MeriteSonTag(std::string_view forme, std::string_view tag) {
  return (tag == "IN" && (forme == "of" || forme == "that")) || (tag == ":" && forme == "-") ||
         (tag == "SYM" && (forme == "$" || forme == "%" || forme == "&"));
}

Trait DonneNombre(std::string_view mot, std::string_view tag) {
  constexpr Trait kSingulier = 1;
  constexpr Trait kPluriel = 2;
  if (tag == "NN" || tag == "NNP" || tag == "VBZ" || mot == "was" || mot == "it" || mot == "this") return kSingulier;
  if (tag == "NNS" || tag == "NNPS" || tag == "VBP" || mot == "were" || mot == "they" || mot == "these")
    return kPluriel;
  return 0;
}

// Most states differ in their first fields already: compared one by one, they are told apart at once.
template <std::size_t taille>
bool MemeSignature(const std::array<int, taille>& a, const std::array<int, taille>& b) {
  for (std::size_t i = 0; i < taille; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

int Tranche(int distance) { return distance < 5 ? distance : distance < 8 ? 5 : distance < 13 ? 6 : 7; }

}  // namespace

MotParseur::MotParseur(std::string_view graphie, std::string_view nomTag) {
  std::string texte;
  for (char c : graphie) {
    const bool chiffre = c >= '0' && c <= '9';
    texte += chiffre ? '0' : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  if (texte == "£" || texte == "€" || texte == "¥") texte = "$";
  nombre = DonneNombre(texte, nomTag);
  if (nomTag == "VBZ") nomTag = "VBP";
  estVerbeConjuguay = nomTag == "VBP" || nomTag == "VBD" || nomTag == "MD";
  estPonctuation = nomTag == "," || nomTag == ":" || nomTag == ".";
  if (nomTag == "``" || nomTag == "''" || nomTag == "\"") texte = "\"";
  if (nomTag == "\"") nomTag = "''";
  tag = Empreinte(nomTag);
  famille = estVerbeConjuguay ? Empreinte("VBP") : nomTag.starts_with("VB") ? tag : Empreinte(nomTag.substr(0, 2));
  if (nomTag.starts_with("VB")) {
    const auto* auxiliaire = std::ranges::find(kAuxiliaires, texte, &Auxiliaire::graphie);
    if (auxiliaire != std::end(kAuxiliaires)) {
      texte = auxiliaire->forme;
      tag = CombineTraits(famille, Empreinte(auxiliaire->verbe));
    } else if (nomTag == "VBP" && texte.ends_with('s') && !texte.ends_with("ss")) {
      texte.pop_back();
    }
  }
  forme = Empreinte(texte);
  if (MeriteSonTag(texte, nomTag)) tag = CombineTraits(tag, forme);
}

Faisceau::Faisceau(std::span<const MotParseur> mots, const Poids& poids, int largeur)
    : mots_(1), nbMots_(static_cast<int>(mots.size())), poids_(poids), largeur_(largeur), etats_(1), faisceau_{0} {
  mots_.reserve(mots.size() + 1 + kMotsLusEnAvance);
  mots_.insert(mots_.end(), mots.begin(), mots.end());
  mots_.resize(mots_.size() + kMotsLusEnAvance);
  ponctuationsAvant_.reserve(mots_.size() + 1);
  verbesAvant_.reserve(mots_.size() + 1);
  ponctuationsAvant_.push_back(0);
  verbesAvant_.push_back(0);
  for (const MotParseur& mot : mots_) {
    ponctuationsAvant_.push_back(ponctuationsAvant_.back() + mot.estPonctuation);
    verbesAvant_.push_back(verbesAvant_.back() + mot.estVerbeConjuguay);
  }
  etats_.reserve(static_cast<std::size_t>(NombreDePas()) * (largeur + 1) + 1);
  traitsFaisceau_.reserve(largeur * kNbTraitsMax);
  traitsParEtat_.reserve(largeur);
  candidats_.reserve(static_cast<std::size_t>(largeur) * kNbTransitions);
}

std::vector<int> Faisceau::DonneTetes() {
  for (int pas = 0; pas < NombreDePas(); ++pas) Avance();
  std::vector<int> tetes(nbMots_, kSansTete);
  for (int i = Meilleur(); i != 0; i = etats_[i].precedent) {
    const Etat& etat = etats_[i];
    if (etat.transition == Transition::AttacheGauche) tetes[etat.gauches[0] - 1] = etat.tete - 1;
    if (etat.transition == Transition::AttacheDroite) tetes[etat.droites[0] - 1] = etat.tete - 1;
  }
  return tetes;
}

void Faisceau::Avance() {
  // States reached by different steps often stand alike where the features look: the same words on the stack and to
  // come, with the same outer dependents. Such a state has the same features, and so the same scores, as the first of
  // them; only that one is evaluated.
  std::vector<std::size_t>& evalues = evaluesDuPas_;
  evalues.clear();
  semblables_.resize(faisceau_.size());
  signatures_.resize(faisceau_.size());
  for (std::size_t k = 0; k < faisceau_.size(); ++k) {
    signatures_[k] = DonneSignature(faisceau_[k]);
    semblables_[k] = k;
    for (const std::size_t j : evalues) {
      if (MemeSignature(signatures_[j], signatures_[k])) {
        semblables_[k] = j;
        break;
      }
    }
    if (semblables_[k] == k) evalues.push_back(k);
  }
  // The weights of the next state's features are asked for while those of this state are summed, so that the fetches
  // from the table overlap the work.
  traitsFaisceau_.resize(faisceau_.size() * kNbTraitsMax);
  traitsParEtat_.resize(faisceau_.size());
  scoresParEtat_.resize(faisceau_.size());
  const auto prepare = [this](std::size_t k) {
    const std::span<Trait, kNbTraitsMax> place(traitsFaisceau_.data() + k * kNbTraitsMax, kNbTraitsMax);
    traitsParEtat_[k] = RemplisTraits(faisceau_[k], place);
    poids_.Annonce(traitsParEtat_[k]);
  };
  prepare(evalues[0]);
  for (std::size_t e = 0; e < evalues.size(); ++e) {
    if (e + 1 < evalues.size()) prepare(evalues[e + 1]);
    poids_.Evalue(traitsParEtat_[evalues[e]], scoresParEtat_[evalues[e]]);
  }
  candidats_.clear();
  for (std::size_t k = 0; k < faisceau_.size(); ++k) {
    const int i = faisceau_[k];
    const std::array<float, kNbTransitions>& scores = scoresParEtat_[semblables_[k]];
    const Etat& etat = etats_[i];
    for (Transition transition : {Transition::Empile, Transition::AttacheGauche, Transition::AttacheDroite}) {
      const bool possible = transition == Transition::Empile ? etat.suivant <= nbMots_ : etat.dessous != 0;
      if (possible) candidats_.push_back({etat.score + scores[static_cast<int>(transition)], i, transition});
    }
  }
  // A beam holds few candidates: a full sort, by insertion, costs less than keeping a heap of the best.
  std::ranges::sort(candidats_, [](const Candidat& a, const Candidat& b) {
    return a.score != b.score ? a.score > b.score : std::tie(a.etat, a.transition) < std::tie(b.etat, b.transition);
  });
  faisceau_.clear();
  for (const Candidat& candidat : candidats_) {
    if (std::ssize(faisceau_) == largeur_) break;
    faisceau_.push_back(Applique(candidat.etat, candidat.transition, candidat.score));
  }
}

// Everything of a state that RemplisTraits reads.
Faisceau::Signature Faisceau::DonneSignature(int etat) const {
  const Etat& e0 = etats_[etat];
  const Etat& e1 = etats_[e0.dessous];
  const Etat& e2 = etats_[e1.dessous];
  return {e0.tete,       e0.suivant,    e0.debut,      e0.gauches[0],          e0.gauches[1],
          e0.droites[0], e0.droites[1], e0.nbGauches,  e0.nbDroites,           e1.tete,
          e1.debut,      e1.gauches[0], e1.gauches[1], e1.droites[0],          e1.droites[1],
          e1.nbGauches,  e1.nbDroites,  e2.tete,       etats_[e2.dessous].tete};
}

int Faisceau::Applique(int etat, Transition transition, float score) {
  const Etat& haut = etats_[etat];
  const Etat& bas = etats_[haut.dessous];
  Etat nouveau;
  switch (transition) {
    case Transition::Empile:
      nouveau.tete = nouveau.debut = haut.suivant;
      nouveau.dessous = etat;
      break;
    case Transition::AttacheGauche:
      nouveau = haut;
      nouveau.gauches = {bas.tete, haut.gauches[0]};
      ++nouveau.nbGauches;
      nouveau.debut = bas.debut;
      nouveau.dessous = bas.dessous;
      break;
    case Transition::AttacheDroite:
      nouveau = bas;
      nouveau.droites = {haut.tete, bas.droites[0]};
      ++nouveau.nbDroites;
      break;
  }
  nouveau.suivant = haut.suivant + (transition == Transition::Empile);
  nouveau.score = score;
  nouveau.precedent = etat;
  nouveau.transition = transition;
  etats_.push_back(nouveau);
  return static_cast<int>(etats_.size()) - 1;
}

std::span<const Trait> Faisceau::DonneTraits(int etat) { return RemplisTraits(etat, traits_); }

// s0, s1 and s2 are the heads on the stack from the top down, q0... the words to come; g and d are outermost left and
// right dependents. A feature that reads another field of a state must add it to DonneSignature.
std::span<const Trait> Faisceau::RemplisTraits(int etat, std::span<Trait, kNbTraitsMax> traits) const {
  const Etat& e0 = etats_[etat];
  const Etat& e1 = etats_[e0.dessous];
  const Etat& e2 = etats_[e1.dessous];
  const MotParseur &s0 = mots_[e0.tete], &s1 = mots_[e1.tete], &s2 = mots_[e2.tete];
  const MotParseur &q0 = mots_[e0.suivant], &q1 = mots_[e0.suivant + 1], &q2 = mots_[e0.suivant + 2];
  const MotParseur &s0g = mots_[e0.gauches[0]], &s0g2 = mots_[e0.gauches[1]];
  const MotParseur &s0d = mots_[e0.droites[0]], &s0d2 = mots_[e0.droites[1]];
  const MotParseur &s1g = mots_[e1.gauches[0]], &s1g2 = mots_[e1.gauches[1]];
  const MotParseur &s1d = mots_[e1.droites[0]], &s1d2 = mots_[e1.droites[1]];
  const MotParseur &debut0 = mots_[e0.debut], &fin1 = mots_[std::max(e0.debut - 1, 0)], &fin0 = mots_[e0.suivant - 1];
  const int distance = e1.tete == 0 ? 0 : Tranche(e0.tete - e1.tete);
  const int ponctuations = std::min(ponctuationsAvant_[e0.tete] - ponctuationsAvant_[e1.tete], 3);
  const int verbesAVenir = std::min(verbesAvant_.back() - verbesAvant_[e0.suivant], 2);
  const Trait tags = CombineTraits(s0.tag, s1.tag);
  const Trait familles = CombineTraits(s0.famille, s1.famille);

  std::size_t nombre = 0;
  const auto ajoute = [&](auto... valeurs) {
    traits[nombre] = CombineTraits(nombre + 1, valeurs...);
    ++nombre;
  };
  for (const MotParseur* mot : {&s0, &s1, &q0, &q1}) {
    ajoute(mot->forme);
    ajoute(mot->tag);
    ajoute(mot->forme, mot->tag);
  }
  // The two words that may be joined.
  ajoute(tags);
  ajoute(s0.forme, s1.forme);
  ajoute(s0.forme, s1.famille);
  ajoute(s1.forme, s0.famille);
  ajoute(tags, s0.forme);
  ajoute(tags, s1.forme);
  ajoute(tags, distance);
  ajoute(s0.forme, distance);
  ajoute(s1.forme, distance);
  ajoute(familles, ponctuations, q0.famille);
  // What comes next.
  ajoute(s0.tag, q0.tag);
  ajoute(s0.forme, q0.forme);
  ajoute(s0.tag, q0.forme);
  ajoute(s0.forme, q0.tag);
  ajoute(s0.tag, q0.tag, q1.tag);
  ajoute(s0.forme, q0.tag, q1.tag);
  ajoute(s0.famille, q0.tag, q1.forme);
  ajoute(s0.famille, q0.famille, q1.famille, q2.famille);
  ajoute(tags, q0.tag);
  ajoute(familles, q0.forme);
  ajoute(familles, q0.famille, q1.famille);
  ajoute(s1.tag, s0.forme, q0.tag);
  ajoute(s1.forme, s0.famille, q0.famille);
  ajoute(s1.forme, q0.forme);
  ajoute(familles, verbesAVenir, s2.famille);
  // What lies below.
  ajoute(tags, s2.tag);
  ajoute(familles, s2.forme);
  ajoute(familles, s2.famille, q0.famille);
  ajoute(familles, s2.famille, mots_[etats_[e2.dessous].tete].famille);
  ajoute(s2.forme, s0.forme);
  ajoute(s2.famille, s1.forme, s0.famille);
  ajoute(s2.famille, s1.famille, s0.forme);
  // The dependents that they already have.
  for (const MotParseur* fille : {&s0g, &s0d, &s1g, &s1d}) {
    ajoute(tags, fille->tag);
    ajoute(familles, fille->forme);
  }
  ajoute(s0.forme, s1.famille, s0g.tag);
  ajoute(s0.forme, s1.famille, s1d.tag);
  ajoute(s1.forme, s0.famille, s1d.tag);
  ajoute(s1.forme, s0.famille, s0g.tag);
  ajoute(s1.forme, s0.forme, s0d.famille);
  ajoute(s1.famille, s0.forme, s0d.forme);
  ajoute(familles, s0g.tag, s1d.tag);
  ajoute(familles, s0g.tag, s1g.tag);
  ajoute(familles, s0g.tag, s0g2.tag);
  ajoute(familles, s1g.tag, s1g2.tag);
  ajoute(familles, s1d.tag, s1d2.tag);
  ajoute(s0.tag, s0g.tag, s0g2.tag);
  ajoute(s0.tag, s0d.tag, s0d2.tag);
  ajoute(s0.famille, s0g.tag, q0.tag);
  ajoute(s0.famille, s0d.tag, q0.tag);
  ajoute(s0.tag, e0.nbGauches, s1.famille);
  ajoute(s0.forme, e0.nbDroites);
  ajoute(s0.tag, e0.nbDroites);
  ajoute(s1.forme, e1.nbDroites);
  ajoute(s1.tag, e1.nbDroites, s0.famille);
  ajoute(s1.tag, e1.nbGauches, s0.famille);
  // Agreement, with a verb or with its auxiliary.
  ajoute(familles, s0.nombre, s1.nombre, s1d.famille);
  ajoute(familles, s0g.famille, s0g.nombre, s1.nombre);
  ajoute(familles, s0.nombre, s1.nombre, q0.famille, q0.nombre);
  ajoute(familles, s0.nombre, s2.famille, s2.nombre, q0.famille, q0.nombre);
  // Where the subtrees meet.
  ajoute(familles, debut0.tag, fin1.tag);
  ajoute(familles, debut0.forme);
  ajoute(familles, fin1.forme);
  ajoute(s0.famille, fin0.tag, q0.tag);
  ajoute(familles, mots_[e1.debut].forme);
  return traits.first(nombre);
}

}  // namespace parlix
