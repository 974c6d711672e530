// Takes the plural ending off an adjective: "they are happys", "the bigs houses".
#include <cmath>
#include <optional>

#include "dictionary/form.h"
#include "generators/family.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/word_formation.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

bool RessembleAUnPluriel(const NoeudEN* n) {
  const bool inconnuEnS =
      !Connu(n) && FinitPar(n, u"s") && UnDe(&NoeudEN::EstNomSingulier, &NoeudEN::EstTagAdjectif, Tag::VBZ, Tag::WP)(n);
  return ((n->EstNomPluriel() && n->DonneHypothese()->DonneNbNoeuds() > 2) || inconnuEnS) &&
         !UnDe(u"part", u"forwards")(n) &&
         Est(n, {ClasseCasse::Minuscules, ClasseCasse::MajusculesPhrase, ClasseCasse::InitialePhrase});
}

bool EstEnPositionDAttribut(const NoeudEN* n) {
  // "the file is rights restricted": a plural noun before a participle is the first half of a compound modifier.
  if (Est(Suivant(n), Tag::VBN)) return false;
  const NoeudEN* avant = Precedent(n);
  const bool adverbe = (Adv(avant) || Est(avant, u"very")) && !Ambigu(avant, Categorie::Adv, Categorie::Prep);
  const bool objet =
      UnDe(&NoeudEN::EstNom, &NoeudEN::EstPronomPersonnelOuPossessif)(avant);  // "they find the rooms smalls"
  return Est(adverbe ? Precedent(avant) : avant, &NoeudEN::EstVerbeAttributif) ||
         (objet && AGauche(avant, &NoeudEN::EstVerbeAttributifDeLObjet, 2));
}

// "the galaxies are ellipticals", "all women were equals", "organizations are collectives": after a linking verb, a
// plural that the dictionary knows as a noun in use is the noun, not an adjective with a stray ending.
bool EstUnNomAttribut(const NoeudEN* n) {
  constexpr int kFrequenceDUnNomEnUsage = 12;  // about one in a hundred million words
  return Connu(n) && n->EstNomPluriel() && !NomSelonCateg(Suivant(n)) &&
         static_cast<int>(n->DonneFrequenceMaxCateg(Categorie::Noun)) >= kFrequenceDUnNomEnUsage;
}

// A plural noun may well qualify another ("futures market", "goods markets"); an adjective only copies the plural of
// its noun. A noun that has no singular is that noun.
bool EstEnPositionDEpithete(const NoeudEN* n) {
  const bool toujoursPluriel = Connu(n) && EstNomToujoursPluriel(DonneMotSansCasseDePosition(n));
  return (!Connu(n) || NomPlur(Suivant(n))) && !toujoursPluriel &&
         UnDe(Tous(&NoeudEN::EstNomCommun, Chunk::I_NP), Mot::One, Mot::OnePron)(Suivant(n));
}

// How much commoner the adjective is than the word as written; nothing when `forme` is no adjective.
std::optional<double> DonnePoidsAdjectif(const NoeudEN* n, Vue forme) {
  constexpr double kRapportPourUnMotInconnu = 6;
  constexpr auto kOptions =
      rdico::MalgrayCasse | rdico::MalgrayVariante | rdico::NePasInclureFormesSpeciales | rdico::RechercheCorrecteur;
  const double frequenceDuMot = Connu(n) ? n->DonneFrequenceMaxCateg(n->DonneCateg()) : 0;
  for (const FormeDico& lecture : ChercheFormes(forme, kOptions)) {
    if (lecture->DonneCategorie() != Categorie::Adj) continue;
    if (lecture->DonneFrequence() == 0) break;
    return 10 * (std::log(frequenceDuMot == 0 ? kRapportPourUnMotInconnu : lecture->DonneFrequence() / frequenceDuMot) -
                 0.4);
  }
  return std::nullopt;
}

void GenereFormeSansPluriel(const NoeudEN* n, Derivation& derivation) {
  const ChaineN forme = n->DonneFormeCanonique();
  if (const auto poids = DonnePoidsAdjectif(n, forme); poids && !n->EstMot(forme))
    derivation.Propose(n, n, forme, MsgAdjTjrsSing, *poids);
}

}  // namespace

template <>
void GenEvalFlexionAdjectif::Examine(const ListeNoeuds& noeuds, Derivation& derivation) const {
  for (const NoeudEN* n : noeuds) {
    if (RessembleAUnPluriel(n) && ((EstEnPositionDAttribut(n) && !EstUnNomAttribut(n)) || EstEnPositionDEpithete(n)))
      GenereFormeSansPluriel(n, derivation);
  }
}

}  // namespace parlix
