// The chunker's features, scores and votes.
#include "analysis/models/chunk_classifier.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace parlix {
namespace {

// Appends the cell at this position, or a pad that tells how far outside the sentence it lies.
// With 5 rows, position -2 gives "-2__BOS__", 5 gives "1__EOS__" and 6 gives "2__EOS__".
// TrouveNumeros spells its pads in the same way, and the two must stay alike.
void AjouteValeurContexte(std::string& trait, std::span<const LigneChunkeur> lignes, int position, int colonne) {
  const int nombre = static_cast<int>(lignes.size());
  if (position < 0) {
    trait += std::to_string(position) + "__BOS__";
  } else if (position >= nombre) {
    trait += std::to_string(position - nombre + 1) + "__EOS__";
  } else {
    trait += lignes[position][colonne];
  }
}

// Writes the column as one character, so the template may only use columns 0 to 9.
void AjouteColonne(std::string& trait, int colonne) {
  trait += static_cast<char>('0' + colonne);
  trait += ':';
}

// The stretches between commas, and an empty one after a final comma.
template <class Visite>
void PourChaqueMorceau(std::string_view texte, Visite&& visite) {
  for (std::size_t debut = 0; debut < texte.size();) {
    // Without a further comma the end is that of the text, and the step past it ends the loop.
    // "a,,b," gives "a", "b" and then an empty stretch; an empty text gives nothing.
    const std::size_t fin = std::min(texte.find(',', debut), texte.size());
    if (fin > debut) visite(texte.substr(debut, fin - debut));
    debut = fin + 1;
  }
  if (texte.ends_with(',')) visite(std::string_view());
}

bool EstNominal(Tag tag) {
  // The range test counts on NN to NNPS standing together in the enumeration: a tag inserted
  // between them would be taken as nominal.
  return (tag >= Tag::NN && tag <= Tag::NNPS) || tag == Tag::CD || tag == Tag::DT || tag == Tag::EX || tag == Tag::PRP;
}

}  // namespace

// Starts a feature with its kind and row: 'F' with -1 gives "F:-1:", and with 0 "F:+0:". Strings
// from earlier tokens are reused with their memory, nombre_ telling how many are in use. The
// reference holds only until the next call, which may grow the list.
std::string& TraitsChunkeur::AjouteTrait(char genre, int ligne) {
  if (nombre_ == traits_.size()) traits_.emplace_back();
  std::string& trait = traits_[nombre_++];
  trait = {genre, ':'};
  if (ligne >= 0) trait += '+';
  trait += std::to_string(ligne);
  trait += ':';
  return trait;
}

// Spells out the features of one token as text, such as "F:-1:0:the" for column 0 of the row
// before. The span returned views traits_, so the next call overwrites what it shows.
std::span<const std::string> TraitsChunkeur::ConstruitTraits(const GabaritTraits& gabarit,
                                                             std::span<const LigneChunkeur> lignes,
                                                             std::span<const std::string_view> etiquettes, int jeton) {
  nombre_ = 0;
  for (const auto [ligne, colonne] : gabarit.simples) {
    std::string& trait = AjouteTrait('F', ligne);
    AjouteColonne(trait, colonne);
    AjouteValeurContexte(trait, lignes, jeton + ligne, colonne);
  }
  for (const auto [ligne, colonne] : gabarit.sacsDeMots) {
    std::string valeur;
    AjouteValeurContexte(valeur, lignes, jeton + ligne, colonne);
    // Captured by name: a lambda that names a structured binding does not build with every compiler.
    PourChaqueMorceau(valeur, [&, ligne = ligne, colonne = colonne](std::string_view morceau) {
      std::string& trait = AjouteTrait('B', ligne);
      AjouteColonne(trait, colonne);
      trait += morceau;
    });
  }
  for (int ligne : gabarit.etiquettes) {
    // Only labels of earlier tokens exist when a token is classified, so rows from 0 up are passed
    // over. Labels before the sentence get no pad, unlike the columns: the feature is simply left
    // out.
    if (ligne < 0 && jeton + ligne >= 0) AjouteTrait('T', ligne) += etiquettes[jeton + ligne];
  }
  return {traits_.data(), nombre_};
}

// Labels the tokens from left to right, and each label is final. It must be pushed before the next
// token is handled, because that token's 'T' features read it. The prefixes depend on the model
// alone, so they are looked up once for all tokens.
std::vector<Chunk> ClassifieurChunks::Etiquette(const ModeleChunkeur& modele, std::span<const LigneChunkeur> lignes) {
  std::vector<std::string_view> etiquettes;
  std::vector<Chunk> chunks;
  TrouveDebuts(modele);
  for (int jeton = 0; jeton < std::ssize(lignes); ++jeton) {
    TrouveNumeros(modele, lignes, etiquettes, jeton);
    AccumuleScores(modele);
    etiquettes.push_back(modele.Classes()[CalculeVotes(modele)]);
    chunks.push_back(DonneCodeChunk(etiquettes.back()));
  }
  return chunks;
}

// Follows the fixed start of each template, such as "F:-1:0:", in the trie of known features, so
// that only the value remains to be followed for each token. The three lists run parallel to those
// of the template, and a start that no known feature has leaves an empty entry.
void ClassifieurChunks::TrouveDebuts(const ModeleChunkeur& modele) {
  const DoubleTableau& connus = modele.Traits();
  const GabaritTraits& gabarit = modele.Gabarit();
  const auto debut = [&](char genre, int ligne, int colonne) {
    std::string texte = {genre, ':'};
    if (ligne >= 0) texte += '+';
    texte += std::to_string(ligne);
    texte += ':';
    // Label features have no column, which the caller tells with -1.
    if (colonne >= 0) AjouteColonne(texte, colonne);
    return connus.Suis(connus.Racine(), texte);
  };
  debutsSimples_.clear();
  for (const auto [ligne, colonne] : gabarit.simples) debutsSimples_.push_back(debut('F', ligne, colonne));
  debutsSacs_.clear();
  for (const auto [ligne, colonne] : gabarit.sacsDeMots) debutsSacs_.push_back(debut('B', ligne, colonne));
  debutsEtiquettes_.clear();
  for (const int ligne : gabarit.etiquettes) debutsEtiquettes_.push_back(debut('T', ligne, -1));
}

// The feature numbers of a single token, for a caller that supplies the earlier labels itself:
// etiquettes must reach at least to the token before this one. The span views numeros_ and is
// overwritten by the next call.
std::span<const std::uint32_t> ClassifieurChunks::NumerosDesTraits(const ModeleChunkeur& modele,
                                                                   std::span<const LigneChunkeur> lignes,
                                                                   std::span<const std::string_view> etiquettes,
                                                                   int jeton) {
  TrouveDebuts(modele);
  TrouveNumeros(modele, lignes, etiquettes, jeton);
  return numeros_;
}

// Finds the numbers of the features that ConstruitTraits would spell, without building their
// strings. A change to the spelling in one must be made in the other, or features will no longer
// be found.
void ClassifieurChunks::TrouveNumeros(const ModeleChunkeur& modele, std::span<const LigneChunkeur> lignes,
                                      std::span<const std::string_view> etiquettes, int jeton) {
  const DoubleTableau& connus = modele.Traits();
  const GabaritTraits& gabarit = modele.Gabarit();
  const int nombre = static_cast<int>(lignes.size());
  numeros_.clear();
  const auto ajoute = [&](std::optional<DoubleTableau::Noeud> noeud) {
    // A feature the model does not know has no number and is left out, so numeros_ may be shorter
    // than the template.
    if (const auto numero = connus.Valeur(noeud)) numeros_.push_back(*numero);
  };
  // Beyond the ends, the value is the distance to the end and a pad: "-1__BOS__", "1__EOS__".
  std::array<char, 32> tampon;
  const auto valeur = [&](int position, int colonne) -> std::string_view {
    if (position >= 0 && position < nombre) return lignes[position][colonne];
    const bool avant = position < 0;
    // An int takes at most 11 characters, so 16 are enough, and the pad's 7 fit in the rest. Every
    // pad is written into the same buffer, so a value must be used before the next one is asked
    // for.
    char* fin = std::to_chars(tampon.data(), tampon.data() + 16, avant ? position : position - nombre + 1).ptr;
    const std::string_view bord = avant ? "__BOS__" : "__EOS__";
    fin = std::copy(bord.begin(), bord.end(), fin);
    return {tampon.data(), static_cast<std::size_t>(fin - tampon.data())};
  };
  for (std::size_t i = 0; i < gabarit.simples.size(); ++i) {
    const auto [ligne, colonne] = gabarit.simples[i];
    if (debutsSimples_[i]) ajoute(connus.Suis(*debutsSimples_[i], valeur(jeton + ligne, colonne)));
  }
  for (std::size_t i = 0; i < gabarit.sacsDeMots.size(); ++i) {
    const auto [ligne, colonne] = gabarit.sacsDeMots[i];
    if (!debutsSacs_[i]) continue;
    PourChaqueMorceau(valeur(jeton + ligne, colonne),
                      [&](std::string_view morceau) { ajoute(connus.Suis(*debutsSacs_[i], morceau)); });
  }
  for (std::size_t i = 0; i < gabarit.etiquettes.size(); ++i) {
    const int ligne = gabarit.etiquettes[i];
    if (ligne < 0 && jeton + ligne >= 0 && debutsEtiquettes_[i]) {
      ajoute(connus.Suis(*debutsEtiquettes_[i], etiquettes[jeton + ligne]));
    }
  }
  // AccumuleScores asks for pairs in the order of this list, so sorting makes the smaller number
  // come first in each pair, whatever the order of the templates.
  std::ranges::sort(numeros_);
}

// Fills sommes_ with one sum for each classifier: the weights of every known feature, then those
// of every known pair of features.
void ClassifieurChunks::AccumuleScores(const ModeleChunkeur& modele) {
  using Combinaison = ModeleChunkeur::Combinaison;
  sommes_.assign(modele.Classifieurs().size(), 0);
  // The look-ups of a token do not depend on one another, and nearly each one waits for memory: all are asked for
  // before any is read. The sums are whole numbers, which any order adds alike.
  for (const std::uint32_t numero : numeros_) modele.AnnonceCherche(numero);
  // Only the features that end some pair are worth pairing with those before them.
  seuls_.clear();
  finsDePaire_.clear();
  for (std::size_t i = 0; i < numeros_.size(); ++i) {
    // Kept even when null, so that seuls_ has the same indexes as numeros_.
    seuls_.push_back(modele.Cherche(numeros_[i]));
    if (seuls_[i]) modele.AnnonceSuite(*seuls_[i]);
    if (seuls_[i] && seuls_[i]->finDePaire) finsDePaire_.push_back(i);
  }
  // With features 3, 8 and 12, where only 3 begins pairs and only 12 ends one, the single pair
  // visited is 3 with 12 instead of all three.
  const auto pourChaquePaire = [&](auto&& visite) {
    for (std::size_t a = 0; a < numeros_.size(); ++a) {
      if (!seuls_[a] || !seuls_[a]->debutDePaire) continue;
      for (std::size_t b : finsDePaire_) {
        // Compares places in the list, not numbers: a feature is not paired with itself, and no
        // two places are visited twice.
        if (b > a) visite(numeros_[a], numeros_[b]);
      }
    }
  };
  // The pairs are gone through twice, first to announce the look-ups and then to read them. What
  // is found is announced in turn and added only in the last loop.
  pourChaquePaire([&](std::uint32_t a, std::uint32_t b) { modele.AnnonceCherche(a, b); });
  for (const Combinaison* seul : seuls_) {
    if (seul) modele.AjouteSuite(*seul, sommes_);
  }
  paires_.clear();
  pourChaquePaire([&](std::uint32_t a, std::uint32_t b) {
    if (const Combinaison* paire = modele.Cherche(a, b)) {
      modele.AnnonceSuite(*paire);
      paires_.push_back(paire);
    }
  });
  for (const Combinaison* paire : paires_) modele.AjouteSuite(*paire, sommes_);
}

// Each classifier decides between two classes and gives one vote to the winner; the class with the
// most votes is returned as an index into Classes(). A sum of 5 against a bias of 4.5 votes for
// the positive class, and so does a sum equal to the bias.
std::size_t ClassifieurChunks::CalculeVotes(const ModeleChunkeur& modele) {
  votes_.assign(modele.Classes().size(), 0);
  const std::span<const ClassifieurDePaire> classifieurs = modele.Classifieurs();
  for (std::size_t i = 0; i < classifieurs.size(); ++i) {
    // The weights are whole numbers, whose sum is exact: it meets the bias in one comparison. Either side may win,
    // and a branch would guess wrong half the time.
    const bool positif = static_cast<double>(sommes_[i]) >= classifieurs[i].biais;
    // The comparison counts as 1 or 0, so exactly one of the two additions changes a count.
    votes_[classifieurs[i].classePositive] += positif;
    votes_[classifieurs[i].classeNegative] += !positif;
  }
  // The first of equal maxima is taken: votes of 2, 3 and 3 give class 1. The order of the classes
  // in the model thus settles ties.
  return std::ranges::max_element(votes_) - votes_.begin();
}

// Takes nominal words out of verb groups and mends the chunk that follows. B_VP, I_VP on a noun,
// I_VP on a verb becomes B_VP, B_NP, B_VP; B_VP, I_VP on a determiner, B_NP becomes B_VP, B_NP,
// I_NP. There must be a tag for every chunk.
void SorsLesNomsDesGroupesVerbaux(std::span<const Tag> tags, std::span<Chunk> chunks) {
  bool suitUnNomSorti = false;
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    // Only a word inside a verb group is taken out: a nominal tag on B_VP stays as it is. Two such
    // words in a row each start a noun group of their own.
    const bool sorti = chunks[i] == Chunk::I_VP && EstNominal(tags[i]);
    if (sorti) {
      chunks[i] = Chunk::B_NP;
    } else if (suitUnNomSorti && chunks[i] == Chunk::I_VP) {
      // The verb group was cut by the word before, so what is left of it needs a new beginning.
      chunks[i] = Chunk::B_VP;
    } else if (suitUnNomSorti && chunks[i] == Chunk::B_NP) {
      chunks[i] = Chunk::I_NP;
    }
    // The mark lasts for one token, so only the direct neighbour of a word taken out is changed.
    suitUnNomSorti = sorti;
  }
}

}  // namespace parlix
