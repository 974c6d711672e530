// Gives a phrase of the dictionary its capitals: "new york", "United states".
#include <cstdlib>

#include "dictionary/form.h"
#include "generators/family.h"
#include "platform/core/text/spelling_differences.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// Compares the capitals of a phrase as written with those of its dictionary spelling, and proposes
// that spelling for the whole span when the totals differ. Examine finds the phrases set aside at
// a node's start offset, TrouveOccurrence walks the nodes that spell one, and Corrige decides from
// the counts. Only totals are compared, not the places of the capitals.
int CompteMajuscules(Vue texte) { return CompteTypesDeCaracteres(texte).majuscules; }

// The nodes that spell a phrase.
struct Occurrence {
  const NoeudEN* dernier = nullptr;  // null when the phrase does not end with a node, or its capitals were corrected
  int majuscules = 0;                // but for that of the start of the sentence
  bool aUnMotInconnu = false;
};

Occurrence TrouveOccurrence(const NoeudEN* premier, Vue locution) {
  // The span is measured in characters, so the phrase counts as found only if a node ends exactly
  // at this offset.
  const int fin = premier->DonneDebut() + Longueur(locution);
  Occurrence occurrence;
  for (const NoeudEN* n = premier; n && n->DonneFin() <= fin; n = Suivant(n)) {
    const int majuscules = CompteMajuscules(n->DonneMot());
    if (n != premier || !Est(n, ClasseCasse::InitialePhrase)) {
      if (n->EstCorrige() && majuscules != CompteMajuscules(n->DonneTexteOriginal())) break;
      occurrence.majuscules += majuscules;
    }
    occurrence.aUnMotInconnu |= !Connu(n);
    // A phrase that a single node spells leaves this null, and Corrige then proposes nothing.
    if (n->DonneFin() == fin && n != premier) occurrence.dernier = n;
  }
  return occurrence;
}

void Corrige(const NoeudEN* premier, const Lecture& forme, Derivation& derivation) {
  const ChaineN locution = ChaineN(forme->DonneGraphie()).NormaliseApostrophe();
  const Occurrence occurrence = TrouveOccurrence(premier, locution);
  // With "United" opening the sentence, its capital is not counted: "United States" gives 2 - 1 =
  // 1, which the next test accepts, and "United states" gives 2 - 0 = 2, which is reported. Too
  // many capitals make the gap negative.
  const int attendues = CompteMajuscules(locution), ecart = attendues - occurrence.majuscules;
  if (!occurrence.dernier || attendues == 0 || ecart == 0 || (ecart == 1 && Est(premier, ClasseCasse::InitialePhrase)))
    return;
  const Message message{Formate(u"This %s is not properly capitalized.",
                                DonneLibelleCategorie(forme->DonneCategorie(), FormeLibelle::NomComplet)),
                        Niveau::Certain, CodeErreur::EN_Capitalization, Guide::Spell_CapitalIntro,
                        Regroupement::Majuscule};
  derivation.Propose(premier, occurrence.dernier, locution, message,
                     std::abs(ecart) <= 1 || occurrence.aUnMotInconnu ? 3 : 0);
}

}  // namespace

template <>
void GenEvalCasseLocution::Examine(const ListeNoeuds& noeuds, Derivation& derivation) const {
  const auto& locutions = derivation.DonneLecture().DonneLecturesEcartees();
  for (const NoeudEN* n : noeuds) {
    const auto ici = locutions.find(n->DonneDebut());
    if (ici == locutions.end() || Est(n, {ClasseCasse::Majuscules, ClasseCasse::MajusculesPhrase})) continue;
    for (const Lecture& forme : ici->second) Corrige(n, forme, derivation);
  }
}

}  // namespace parlix
