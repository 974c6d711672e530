// Tests on names of people and places, and on what the dictionary records about a word's use.
#include <algorithm>

#include "dictionary/false_friends.h"
#include "platform/core/text/string_tests.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/predicates/collocations.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {

// ClasseCasse::Majuscules is not in the list, so a word of that class does not pass for a
// capitalised name.
static bool AvecMajuscule(const NoeudEN* n) {
  return Est(n, {ClasseCasse::MajusculesPhrase, ClasseCasse::Initiale, ClasseCasse::InitialePhrase});
}

// "J", "J.", "JK", "J.K", "J.K.", "JRR"
static bool FormeDInitiales(const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  if (!CommenceParMajuscule(mot)) return false;
  const bool capitales = Est(n, ClasseCasse::Majuscules);
  // The shorter the form, the less its points prove, so two and three letters have tests of their
  // own. "J.K." has four characters and goes to the default case.
  switch (mot.size()) {
    case 1:
      return true;
    case 2:
      if (mot[1] == u'.') return true;
      // Two capitals without a point are doubtful: the neighbours must not be in capitals too, and
      // a known word must be followed by a surname or a proper noun.
      return capitales && !Autour(n, ClasseCasse::Majuscules, 1) &&
             (!Connu(n) ||
              Satisfait(Suivant(n), UnDe(&NoeudEN::EstNomDeFamilleAvecMajuscule, &NoeudEN::EstNomPropreEnMajuscules)));
    case 3:
      // "JRR" must be unknown as a word, while the point in "J.K" is enough by itself.
      return (capitales && !Connu(n)) || (mot[1] == u'.' && UniCaractere::EstMajuscule(mot[2]));
    default:
      return n->EstSigleAvecPoints();
  }
}

bool NoeudEN::EstNomDeLieu() const {
  return Est(this, {Propriete::Region, Propriete::Cite, Propriete::Planete, Propriete::Pays});
}

bool NoeudEN::EstPays() const { return APropriete(Propriete::Pays); }

bool NoeudEN::EstEtatOuProvince() const {
  // A region counts unless it is also a country.
  if (Est(this, {Propriete::Province, Propriete::Departement, Propriete::EtatUS}) ||
      (APropriete(Propriete::Region) && !EstPays()))
    return true;
  // For two capital letters, such as "MA", a possible reading as a state is enough; longer words
  // need the property itself.
  return DonneLongueur() == 2 && chaineling::ASlmtDesMajuscules(DonneMot()) && PeutAvoirPropriete(Propriete::EtatUS);
}

bool NoeudEN::EstPersonnageAvecMajuscule() const {
  // A character whose name is also a surname or a first name is left to the tests for those.
  return APropriete(Propriete::Personnage) && !Est(this, {Propriete::NomDeFamille, Propriete::Prenom}) &&
         CommenceParMaj(this);
}

bool NoeudEN::EstPrenomAvecMajuscule() const { return APropriete(Propriete::Prenom) && AvecMajuscule(this); }

bool NoeudEN::EstNomDeFamilleAvecMajuscule() const {
  return APropriete(Propriete::NomDeFamille) && AvecMajuscule(this);
}

bool NoeudEN::EstTitreDeFonction() const {
  // One possible reading as a title is enough, even if another reading was chosen.
  return PeutAvoirPropriete(Propriete::TitreOK) || PeutAvoirPropriete(Propriete::TitreBesoinCompl);
}

bool NoeudEN::EstPointCardinalOuAbreviation() const {
  return PeutAvoirPropriete(Propriete::PointCardinal) || EstExactement(this, {u"N.", u"S.", u"E.", u"W."});
}

bool NoeudEN::EstSigle() const {
  // Besides known abbreviations, capitals count if no reading fits them and the word has at most 5
  // characters.
  return Est(this, ClasseCasse::Majuscules) &&
         (APropriete(Propriete::AbrevDe) || (!ALectureCompatibleAvecCasse() && DonneLongueur() <= 5));
}

bool NoeudEN::EstInitiale() const {
  if (!FormeDInitiales(this)) return false;
  // For the reversed order, as in "Smith, J.": the name is then two nodes back.
  const NoeudEN* avantVirgule = Virgule(Precedent()) ? DonneDeuxiemePrecedent() : nullptr;
  // The form alone is not enough; a surname or a capitalised word must stand next to it, on either
  // side.
  return Est(Suivant(), Propriete::NomDeFamille) || Est(Suivant(), ClasseCasse::Initiale) ||
         Est(avantVirgule, Propriete::NomDeFamille) || CommenceParMaj(avantVirgule);
}

bool NoeudEN::EstDansNomPropre() const {
  // In a title, capitals do not single out a proper name, so they prove nothing here.
  if (!Est(this, ClasseCasse::Initiale) || EstMotPredefini(Mot::Mr) || DonneHypothese()->EstTitre()) return false;
  const NoeudEN* avant = Est(Precedent(), ClasseCasse::Initiale) ? Precedent() : nullptr;
  // The name may reach across a preposition: in "Bank of England", "England" finds "Bank" two
  // nodes back.
  if (!avant && PrepSelonCateg(Precedent()) && CommenceParMaj(DonneDeuxiemePrecedent()))
    avant = DonneDeuxiemePrecedent();
  const NoeudEN* apres = CommenceParMaj(Suivant()) ? Suivant() : nullptr;
  // The bound of 2 leaves room for an article after the preposition, as in "Department of the
  // Interior".
  if (!apres && PrepSelonCateg(Suivant())) apres = ADroite(Suivant(), CommenceParMaj, 2);
  if (!avant && !apres) return false;
  // A capitalised neighbour is still not enough. The word must be an institution or one of the
  // listed words, or have an institution on either side or a first name before it: "Pearl Harbor"
  // passes through the list.
  if (APropriete(Propriete::Institution) ||
      Est(this, {Mot::Defence, Mot::Harbor, Mot::Honor, Mot::Labor, Mot::Program}) ||
      Est(avant, {Propriete::Institution, Propriete::Prenom}) || Est(apres, Propriete::Institution))
    return true;
  // Two names accepted as whole phrases, since neither word is in the list above.
  return (Est(this, Mot::Color) && Est(apres, u"purple") && Est(avant, u"the")) ||
         (Est(this, Mot::Savanna) && Est(apres, u"river"));
}

bool NoeudEN::EstEntreeDeCodeParticulier() const {
  if (!DonneInfoFormeChoisie()) return false;
  const ListeMarquesUsage usage = DonneMarquesUsage(*DonneInfoFormeChoisie());
  const auto particuliere = [](Marque marque) { return EstCodeParticulier(static_cast<unsigned>(marque)); };
  // A mark on the word as a whole settles the matter without a look at its senses.
  if (std::ranges::any_of(usage.marques, particuliere)) return true;
  // Otherwise one sense with an ordinary mark is enough to refuse. The test for an empty list is
  // needed because all_of is true when there is nothing to check.
  return !usage.sens.empty() && std::ranges::all_of(usage.sens, [&](const MarquesDeSens& sens) {
    return std::ranges::all_of(sens.marques, particuliere);
  });
}

bool NoeudEN::EstDansCollocation() const { return EstDansCollocationBis(); }

// Puts each season's name in the place of this node and asks whether the collocation data knows
// the result. The node's own word plays no part, so this tells whether the place suits a season,
// not whether the word is one.
bool NoeudEN::EstSaison() const {
  for (const Mot saison : {Mot::Spring, Mot::Summer, Mot::Autumn, Mot::FallNoun, Mot::Winter}) {
    const std::uint32_t noMot = DonneNoMotPredefini(saison);
    // The season as dependant of this node's head. A node without a head skips this, as both sides
    // would then be null.
    if (DonneMere() && EstCombinaisonAttestee(DonneMere(), nullptr, DonneRelationMere(), Categorie::Noun, noMot))
      return true;
    for (const NoeudEN* fille : DonneFilles()) {
      // The season as head of each dependant in turn; one attested pair is enough.
      if (EstCombinaisonAttestee(nullptr, fille, fille->DonneRelationMere(), Categorie::Noun, noMot)) return true;
    }
  }
  return false;
}

}  // namespace parlix
