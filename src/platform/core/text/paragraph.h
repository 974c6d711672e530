// One paragraph while it is being cut: the steps that TexteDecoupay runs, in this order.
#pragma once

#include <vector>

#include "platform/core/text/sentence_cell.h"
#include "platform/tools/string.h"

namespace parlix {

// Positions and token numbers count from the start of the paragraph. Out of range, a token is empty.
struct Paragraphe {
  explicit Paragraphe(Vue texte);

  int NbJetons() const { return static_cast<int>(jetons.size()); }
  bool Existe(int i) const { return i >= 0 && i < NbJetons(); }
  Vue Mot(int i) const { return Existe(i) ? texte.substr(jetons[i].debut, jetons[i].fin - jetons[i].debut) : Vue(); }
  char16_t Car(int i) const { return Existe(i) ? texte[jetons[i].debut] : u'\0'; }
  bool EstUnDe(int i, Vue signes) const { return Existe(i) && signes.find(Car(i)) != Vue::npos; }
  bool EstMot(int i) const { return UniCaractere::EstAlphanumerique(Car(i)) && !UniCaractere::EstApostrophe(Car(i)); }
  bool CollayAuPrecedent(int i) const { return i > 0 && i < NbJetons() && jetons[i - 1].fin == jetons[i].debut; }
  bool CollayAuSuivant(int i) const { return CollayAuPrecedent(i + 1); }

  Vue texte;
  std::vector<Jeton> jetons;
};

// Sets apart what no English check can judge: other scripts, control characters, endless words, code, markup.
void MarqueJetonsExclus(Paragraphe& paragraphe);

// Pairs brackets and quotation marks, and gives them their level and direction. A quotation that runs over
// several paragraphs is opened again in each, and closed in the last alone.
void JumelleSignes(Paragraphe& paragraphe, bool suivantOuvreCitation);

struct DebutDePhrase {
  int jeton;
  eDebutPhrase type;
};

// The starts of all sentences but the first.
std::vector<DebutDePhrase> TrouveDebutsDePhrase(const Paragraphe& paragraphe);

// The token starts a web address, a file name or the like, whose case is not the writer's choice.
bool DebuteNomTechnique(const Paragraphe& paragraphe, int jeton);

}  // namespace parlix
