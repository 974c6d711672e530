#include "platform/core/text/cut_text.h"

#include <algorithm>
#include <array>

#include "platform/core/text/paragraph.h"

namespace parlix {
namespace {

using namespace UniCaractere;

// A shorter line that lacks its period is a heading or a greeting, not wrapped text.
constexpr int kMinLongueurLigneRepliee = 50;

std::vector<ChaineN> DecoupeEnLignes(Vue texte) {
  const std::vector<Vue> lignes = Jetonise(texte, u'\n');
  return {lignes.begin(), lignes.end()};
}

// Where the cell that starts at debut ends, in a sentence that ends at fin: when the sentence is too long,
// after a comma if there is one not too far back, else at a blank, else anywhere.
int DonneFinDeCellule(const Paragraphe& p, int debut, int fin) {
  int limite = debut + 1;
  while (limite < fin && limite - debut < TexteDecoupay::kMaxJetonsParCellule &&
         p.jetons[limite].fin - p.jetons[debut].debut <= TexteDecoupay::kMaxLongueurCellule) {
    ++limite;
  }
  if (limite == fin) return fin;
  int auBlanc = 0;
  for (int i = limite; i > (debut + limite) / 2; --i) {
    if (p.CollayAuPrecedent(i)) continue;
    if (p.EstUnDe(i - 1, u",;:")) return i;
    auBlanc = std::max(auBlanc, i);
  }
  return auBlanc > 0 ? auBlanc : limite;
}

// The tokens of a cell, counted from its start.
std::vector<Jeton> ExtraisJetons(const Paragraphe& p, int debut, int fin) {
  std::vector<Jeton> jetons(p.jetons.begin() + debut, p.jetons.begin() + fin);
  const int origine = p.jetons[debut].debut;
  for (Jeton& jeton : jetons) {
    jeton.debut -= origine;
    jeton.fin -= origine;
    if (jeton.jumeau < 0) continue;
    if (jeton.jumeau < debut) jeton.typeJumeau = eTypeJumeau::AvantLaPhrase;
    if (jeton.jumeau >= fin) jeton.typeJumeau = eTypeJumeau::ApresLaPhrase;
    jeton.jumeau = jeton.typeJumeau == eTypeJumeau::DansLaPhrase ? jeton.jumeau - debut : -1;
  }
  return jetons;
}

// What the cutting of a paragraph owes to its own text, and to whether the next paragraph opens with a quotation mark.
struct Decoupage {
  bool rempli = false;
  ChaineN texte;
  bool suivantOuvreCitation = false;
  TexteDecoupay::Coupe coupe = TexteDecoupay::Coupe::EnPhrases;
  Paragraphe paragraphe{Vue()};       // of `texte`, its tokens marked and paired
  std::vector<DebutDePhrase> debuts;  // of the sentences after the first, then the end of the paragraph
  bool debuteNomTechnique = false;
};

// The host hands each line over among three neighbours on either side, so that a thread cuts the same paragraph
// seven times in a row: it keeps its last cuts.
class DerniersDecoupages {
 public:
  const Decoupage& Donne(Vue texte, bool suivantOuvreCitation, TexteDecoupay::Coupe coupe) {
    for (const Decoupage& d : decoupages_) {
      if (d.rempli && d.coupe == coupe && d.suivantOuvreCitation == suivantOuvreCitation && d.texte == texte) return d;
    }
    Decoupage& d = decoupages_[suivant_];
    suivant_ = (suivant_ + 1) % kNombre;
    d.rempli = true;
    d.texte.assign(texte);
    d.suivantOuvreCitation = suivantOuvreCitation;
    d.coupe = coupe;
    d.paragraphe = Paragraphe(d.texte);
    MarqueJetonsExclus(d.paragraphe);
    JumelleSignes(d.paragraphe, suivantOuvreCitation);
    d.debuts.clear();
    if (coupe == TexteDecoupay::Coupe::EnPhrases) d.debuts = TrouveDebutsDePhrase(d.paragraphe);
    d.debuts.push_back({d.paragraphe.NbJetons(), eDebutPhrase::Paragraphe});
    d.debuteNomTechnique = DebuteNomTechnique(d.paragraphe, 0);
    return d;
  }

 private:
  static constexpr std::size_t kNombre = 8;
  std::array<Decoupage, kNombre> decoupages_;
  std::size_t suivant_ = 0;  // the oldest, once all are taken
};

// +1 for a quotation mark that opens a quotation, -1 for the one that closes it.
int VariationDeCitation(const Jeton& jeton) {
  if (jeton.typeJumeau == eTypeJumeau::Aucun || jeton.ouverture == eOuvertureGuillemet::Indetermine) return 0;
  return jeton.ouverture == eOuvertureGuillemet::Ouvrant ? 1 : -1;
}

}  // namespace

TexteDecoupay::TexteDecoupay(Vue texte, Coupe coupe) : TexteDecoupay(DecoupeEnLignes(texte), coupe) {}

TexteDecoupay::TexteDecoupay(std::vector<ChaineN> paragraphes, Coupe coupe)
    : TexteDecoupay(std::move(paragraphes), {}, coupe) {}

TexteDecoupay::TexteDecoupay(std::vector<ChaineN> paragraphes, std::vector<StructureParagraphe> structures, Coupe coupe)
    : paragraphes_(std::move(paragraphes)), structures_(std::move(structures)) {
  for (int numero = 0; numero < DonneNbParagraphes(); ++numero) DecoupeParagraphe(numero, coupe);
}

StructureParagraphe TexteDecoupay::DonneStructure(int numero) const {
  if (numero < 0 || numero >= DonneNbParagraphes()) return {};
  if (numero < std::ssize(structures_) && structures_[numero].genre != eGenreParagraphe::Inconnu)
    return structures_[numero];
  if (EstElementDUneListeDeLignes(numero)) return {eGenreParagraphe::ElementDeListe, eOuvertureParagraphe::CasseLibre};
  return numero < std::ssize(structures_) ? structures_[numero] : StructureParagraphe{};
}

// "You will be able to:", then "Describe the model" and "Explain its limits": in plain text, the lines that follow a
// line ending in a colon, each without a final sign, are the items of a list, up to a blank line.
bool TexteDecoupay::EstElementDUneListeDeLignes(int numero) const {
  for (int avant = numero - 1; avant >= 0; --avant) {
    const Vue ligne = SansBlancs(paragraphes_[avant]);
    if (ligne.empty()) return false;
    if (DernierCar(ligne) == u':') return true;
    const auto signe = ligne.find_last_not_of(u")]}\"”’'»›");
    if (signe == Vue::npos || sdd::Contient(u".?!;…", ligne[signe])) return false;
  }
  return false;
}

Vue TexteDecoupay::DonnePremierMotDElementDeListe(int numero, int sens) const {
  // Blank lines and lines of code, such as the example under each item of a command's page, may stand between two
  // items of one list; more of them end it.
  constexpr int kMaxParagraphesVides = 4;
  if (DonneStructure(numero).genre != eGenreParagraphe::ElementDeListe) return {};
  if (sens != 0 && numero < std::ssize(structures_) && structures_[numero].elementsVoisinsConnus) {
    const StructureParagraphe& structure = structures_[numero];
    return sens < 0 ? structure.premierMotDeLElementPrecedent : structure.premierMotDeLElementSuivant;
  }
  for (int voisin = numero + sens, vides = 0;
       voisin >= 0 && voisin < DonneNbParagraphes() && vides <= kMaxParagraphesVides; voisin += sens) {
    const Vue ligne = paragraphes_[voisin];
    const Vue texte = SansBlancs(ligne);
    const auto debut = std::find_if(ligne.begin(), ligne.end(), UniCaractere::EstLettre);
    if (sens != 0 && (texte.empty() || texte.front() == u'`')) {
      ++vides;
      continue;
    }
    if (debut == ligne.end() && sens != 0) return {};
    if (DonneStructure(voisin).genre != eGenreParagraphe::ElementDeListe) return {};
    const auto fin = std::find_if_not(debut, ligne.end(), UniCaractere::EstLettre);
    return ligne.substr(static_cast<std::size_t>(debut - ligne.begin()), static_cast<std::size_t>(fin - debut));
  }
  return {};
}

TexteDecoupay::~TexteDecoupay() = default;

const CellulePhrase* TexteDecoupay::DonneCellule(int rang) const {
  return rang >= 0 && rang < DonneNbCellules() ? cellules_[rang].get() : nullptr;
}

int TexteDecoupay::FrequenceChaineDansNPsPotentiels(Vue mot) const {
  const auto entree = nomsPropresPotentiels_.find(mot);
  return entree == nomsPropresPotentiels_.end() ? 0 : entree->second;
}

// Asked only of a capital that a rule questions, so the cells are read again rather than every word counted.
bool TexteDecoupay::EcritEnMinuscules(Vue mot) const {
  if (mot.empty()) return false;
  for (const auto& cellule : cellules_) {
    for (const Jeton& jeton : cellule->jetons_) {
      const Vue texte = cellule->texte_.substr(jeton.debut, jeton.fin - jeton.debut);
      if (!jeton.exclu && EstMinuscule(texte[0]) && Egal(texte, mot, Malgray::Casse)) return true;
    }
  }
  return false;
}

// Asked only of a compound that a correction would write otherwise, so the paragraphs are read again.
int TexteDecoupay::CompteEcritures(Vue mots) const {
  if (mots.empty()) return 0;
  const auto bord = [](Vue texte, std::size_t position) {
    return position >= texte.size() || !UniCaractere::EstAlphanumerique(texte[position]);
  };
  int compte = 0;
  for (const ChaineN& paragraphe : paragraphes_) {
    const Vue texte = paragraphe;
    for (std::size_t debut = 0; debut + mots.size() <= texte.size(); ++debut) {
      if ((debut == 0 || bord(texte, debut - 1)) && bord(texte, debut + mots.size()) &&
          Egal(texte.substr(debut, mots.size()), mots, Malgray::Casse))
        ++compte;
    }
  }
  return compte;
}

void TexteDecoupay::DecoupeParagraphe(int numero, Coupe coupe) {
  const Vue texte = paragraphes_[numero];
  Vue suivant;
  for (int i = numero + 1; i < DonneNbParagraphes() && suivant.empty(); ++i) suivant = SansBlancs(paragraphes_[i]);
  thread_local DerniersDecoupages derniers;
  const Decoupage& decoupage = derniers.Donne(texte, PremierCar(suivant) == u'"' || PremierCar(suivant) == u'“', coupe);
  // The cells read the text of this paragraph; the tokens are those of the same text, kept.
  const Paragraphe& p = decoupage.paragraphe;
  if (p.jetons.empty()) return;

  eDebutPhrase type = eDebutPhrase::Paragraphe;
  if (coupe == Coupe::EnPhrases) {
    type = decoupage.debuteNomTechnique ? eDebutPhrase::Incertain : DonneDebutDeParagraphe(numero);
  }

  int debut = 0;
  int citationsOuvertes = 0;
  for (const DebutDePhrase& prochaine : decoupage.debuts) {
    while (debut < prochaine.jeton) {
      const int fin = DonneFinDeCellule(p, debut, prochaine.jeton);
      const int origine = p.jetons[debut].debut;
      const int finAvecBlancs = p.Existe(fin) ? p.jetons[fin].debut : Longueur(texte);
      std::unique_ptr<CellulePhrase> cellule(
          new CellulePhrase(*this, texte.substr(origine, finAvecBlancs - origine), ExtraisJetons(p, debut, fin)));
      cellule->rang_ = DonneNbCellules();
      cellule->noParagraphe_ = numero;
      cellule->debutPourHote_ = origine;
      cellule->typeDebut_ = type;
      cellule->commenceDansCitation_ =
          citationsOuvertes > 0 || p.jetons[debut].ouverture == eOuvertureGuillemet::Ouvrant;
      CompteNomsPropresPotentiels(*cellule);
      cellules_.push_back(std::move(cellule));

      for (; debut < fin; ++debut) citationsOuvertes += VariationDeCitation(p.jetons[debut]);
      type = eDebutPhrase::Suite;
    }
    type = prochaine.type;
  }
}

eDebutPhrase TexteDecoupay::DonneDebutDeParagraphe(int numero) const {
  switch (DonneStructure(numero).ouverture) {
    case eOuvertureParagraphe::Phrase:
      return eDebutPhrase::Paragraphe;
    case eOuvertureParagraphe::CasseLibre:
      return eDebutPhrase::Incertain;
    case eOuvertureParagraphe::Inconnue:
      break;
  }
  if (numero == 0 || !EstMinuscule(PremierCar(SansBlancs(paragraphes_[numero])))) return eDebutPhrase::Paragraphe;
  const Vue precedent = SansBlancs(paragraphes_[numero - 1]);
  const char16_t dernier = DernierCar(precedent);
  if (dernier == u':' || dernier == u';') return eDebutPhrase::Incertain;  // an item of a list
  const bool inachevee = EstAlphanumerique(dernier) || dernier == u',' || dernier == u')';
  return inachevee && Longueur(precedent) >= kMinLongueurLigneRepliee ? eDebutPhrase::Suite : eDebutPhrase::Paragraphe;
}

void TexteDecoupay::CompteNomsPropresPotentiels(const CellulePhrase& cellule) {
  bool capitaleAttendue = true;
  for (const Jeton& jeton : cellule.jetons_) {
    const Vue mot = cellule.texte_.substr(jeton.debut, jeton.fin - jeton.debut);
    if (!capitaleAttendue && EstMajuscule(mot[0])) ++nomsPropresPotentiels_[mot];
    if (EstLettre(mot[0])) capitaleAttendue = false;
    if (jeton.ouverture == eOuvertureGuillemet::Ouvrant || mot == u":") capitaleAttendue = true;
  }
}

}  // namespace parlix
