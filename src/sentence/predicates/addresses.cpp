// Recognises the pieces of a postal address. Each pattern gives its last node, or null.
#include "platform/core/text/string_tests.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/predicates/queries.h"

namespace parlix {

static const NoeudEN* ApresVirgules(const NoeudEN* n) { return ADroite(n, PasVirgule); }

// Unlike ApresVirgules, this starts at `n` itself and passes over one comma at most.
static const NoeudEN* SansVirgule(const NoeudEN* n) { return Virgule(n) ? Suivant(n) : n; }

// The node that follows `n`, commas aside, provided that it is what is expected.
template <class Critere>
static const NoeudEN* Puis(const NoeudEN* n, const Critere& attendu) {
  // When an earlier link of a chain has failed, `n` is null here; the chains below count on that
  // giving null again.
  const NoeudEN* suite = ApresVirgules(n);
  return Satisfait(suite, attendu) ? suite : nullptr;
}

static bool CommenceParMin(const NoeudEN* n) { return n && UniCaractere::EstMinuscule(PremierCar(n->DonneMot())); }

static bool Orientation(const NoeudEN* n) { return Est(n, &NoeudEN::EstPointCardinalOuAbreviation); }

// "Avenue" in "5th Avenue" or "North Maple Avenue".
static const NoeudEN* TypeDeVoie(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (Est(n, {Categorie::ArabicNumCard, Categorie::ArabicNumOrd, Categorie::NumOrd}) &&
      Est(suivant, Propriete::Odonyme))
    return suivant;
  // The first word must have a capital and not be an article, and the next must be the street type
  // or at least not start in lower case. The end of the text passes that last test, since
  // CommenceParMin is false for null.
  const bool nomDeRue =
      CommenceParMaj(n) && !AOuThe(n) && (Est(suivant, Propriete::Odonyme) || !CommenceParMin(suivant));
  // The street type need not be adjacent: the search to the right has a bound of 5.
  return nomDeRue || Orientation(n) ? ADroite(n, Propriete::Odonyme, 5) : nullptr;
}

static const NoeudEN* NomDeRue(const NoeudEN* n) {
  // After "the", the words are not taken for a street of an address.
  const NoeudEN* voie = Est(Precedent(n), Mot::The) ? nullptr : TypeDeVoie(n);
  if (!voie || Est(voie, Mot::Way) || Est(voie, Flexion::Pluriel)) return nullptr;
  // A word in lower case between the name and the type breaks the name: "Old Maple and Oak Street"
  // fails at "and". Directions and numbers in words are let through.
  if (Entre(n, voie, Tous(CommenceParMin, Non(Orientation), Non(&NoeudEN::EstNombreEnLettres)))) return nullptr;
  // A bare figure names a street only after a building number: "120, 5 Avenue".
  const NoeudEN* numero = CardinalArabe(n) ? AGauche(n, PasVirgule) : nullptr;
  // With no node before it, the figure is accepted. Otherwise the nearest node on the left that is
  // not a comma must end in a digit.
  if (numero && !UniCaractere::EstChiffre(DernierCar(numero->DonneMot()))) return nullptr;
  // A direction after the type belongs to the street: "Main Street North" ends at "North".
  return Orientation(Suivant(voie)) ? Suivant(voie) : voie;
}

static const NoeudEN* VilleEtat(const NoeudEN* n) {
  if (!Cite(n)) return nullptr;
  const NoeudEN* separateur = Suivant(n);
  // The comma or opening parenthesis is optional: "Boston, MA", "Boston MA" and "Boston (MA)"
  // reach the same state.
  const NoeudEN* etat = Virgule(separateur) || ParentheseOuvrante(separateur) ? Suivant(separateur) : separateur;
  if (!Est(etat, &NoeudEN::EstEtatOuProvince)) return nullptr;
  // The closing parenthesis is the last node only if an opening one came before the state; if it
  // is absent, the match ends at the state.
  return ParentheseOuvrante(separateur) && ParentheseFermante(Suivant(etat)) ? Suivant(etat) : etat;
}

static const NoeudEN* VilleEtatCodePostal(const NoeudEN* n) { return Puis(VilleEtat(n), &NoeudEN::EstCodePostal); }
static const NoeudEN* VilleEtatCodePostalPays(const NoeudEN* n) {
  return Puis(VilleEtatCodePostal(n), Propriete::Pays);
}
static const NoeudEN* VilleEtatPays(const NoeudEN* n) { return Puis(VilleEtat(n), Propriete::Pays); }
static const NoeudEN* VilleEtatPaysCodePostal(const NoeudEN* n) {
  return Puis(VilleEtatPays(n), &NoeudEN::EstCodePostal);
}
static const NoeudEN* VilleCodePostal(const NoeudEN* n) { return Cite(n) ? Puis(n, &NoeudEN::EstCodePostal) : nullptr; }

// The first pattern that matches wins, not the longest, so callers must list a long pattern before
// any shorter one that begins the same way.
static const NoeudEN* PremierMotif(const NoeudEN* n, std::initializer_list<const NoeudEN* (*)(const NoeudEN*)> motifs) {
  for (const auto motif : motifs) {
    if (const NoeudEN* fin = motif(n)) return fin;
  }
  return nullptr;
}

// "12 Main Street", "12, 300 Main Street", "12-300 Main Street"
static const NoeudEN* RueApresNumero(const NoeudEN* numero) {
  const NoeudEN* suite = ApresVirgules(numero);
  // This comes before the test for a second number, so that in "120, 5 Avenue" the 5 is taken as
  // the street's name.
  if (const NoeudEN* rue = NomDeRue(suite)) return rue;
  // In "12, 300 Main Street" the 300 names no street, so the search starts again after it.
  if (CardinalArabe(suite)) return NomDeRue(SansVirgule(Suivant(suite)));
  const bool trait = Est(suite, &NoeudEN::EstTraitDUnion) || EstUnDesSignes(suite, u"—–");
  // In "12-300 Main Street" `suite` is the dash, so the street starts two nodes further on, or
  // after a comma there.
  return trait && Est(Suivant(suite), &NoeudEN::EstCardinal) ? NomDeRue(SansVirgule(Suivant(suite, 2))) : nullptr;
}

// "Suite 300", "Apt. B", "3rd floor"
static const NoeudEN* Appartement(const NoeudEN* n) {
  const auto numero = UnDe(&NoeudEN::EstCardinalOuOrdinal, Categorie::Identifier);
  const NoeudEN* suivant = Suivant(n);
  // CommenceParMaj comes first so that a missing next node is not dereferenced.
  const bool lettre = CommenceParMaj(suivant) && suivant->DonneLongueur() == 1;
  // The designation may stand before or after its number; in both orders the match ends at the
  // second node.
  return (Est(n, Propriete::OdonymeSecondaire) && (numero(suivant) || lettre)) ||
                 (numero(n) && Est(suivant, Propriete::OdonymeSecondaire))
             ? suivant
             : nullptr;
}

static const NoeudEN* Adresse(const NoeudEN* n) {
  // Without a number and a street `fin` is null, and this null is handed on to the two searches
  // below.
  const NoeudEN* fin =
      Est(n, {Categorie::ArabicNumCard, Categorie::Identifier, Categorie::Enumerator, Categorie::Number})
          ? RueApresNumero(n)
          : nullptr;
  // The flat or floor moves the end forward, so the town is then looked for after it.
  if (const NoeudEN* appartement = Appartement(ApresVirgules(fin))) fin = appartement;
  // Long patterns come before their own beginnings: if VilleEtat were first, "Boston, MA 02134"
  // would end at "MA" and lose its code.
  const NoeudEN* localite =
      PremierMotif(ApresVirgules(fin), {VilleEtatPaysCodePostal, VilleEtatCodePostalPays, VilleEtatPays,
                                        VilleEtatCodePostal, VilleEtat, VilleCodePostal});
  return localite ? localite : fin;
}

bool NoeudEN::EstCodePostal() const { return Est(this, Categorie::PostCode) || EstCodePostalAmericain(); }

bool NoeudEN::EstCodePostalAmericain() const {
  if (DonneLongueur() != 5 || !ContientSeulementDesChiffres(DonneMot())) return false;
  // This code is accepted whatever stands around it; other figures need a state before them.
  if (EstMotExact(u"90210")) return true;
  const NoeudEN* etat = Precedent();
  // A state that is only one possible reading of the word must also be two letters in capitals,
  // such as "MA".
  const bool sigle = PeutEtre(etat, Propriete::EtatUS) && etat->DonneLongueur() == 2 &&
                     chaineling::ASlmtDesMajuscules(etat->DonneMot());
  return (Est(etat, Propriete::EtatUS) || sigle) && !Est(Suivant(), &NoeudEN::DansSN);
}

// As in the similar methods below, `fin` is overwritten on each call and is null when the result
// is false.
bool NoeudEN::TrouveNomDeRue(const NoeudEN*& fin) const { return (fin = NomDeRue(this)) != nullptr; }

bool NoeudEN::TrouveAdresse(const NoeudEN*& fin) const { return (fin = Adresse(this)) != nullptr; }

bool NoeudEN::TrouveVilleEtat(const NoeudEN*& fin) const { return (fin = VilleEtat(this)) != nullptr; }

bool NoeudEN::TrouveVilleEtatCodePostal(const NoeudEN*& fin) const {
  return (fin = VilleEtatCodePostal(this)) != nullptr;
}

bool NoeudEN::TrouveVilleEtatCodePostalPays(const NoeudEN*& fin) const {
  return (fin = VilleEtatCodePostalPays(this)) != nullptr;
}

bool NoeudEN::TrouveVilleEtatPays(const NoeudEN*& fin) const { return (fin = VilleEtatPays(this)) != nullptr; }

bool NoeudEN::TrouveVilleEtatPaysCodePostal(const NoeudEN*& fin) const {
  return (fin = VilleEtatPaysCodePostal(this)) != nullptr;
}

bool NoeudEN::TrouveVilleCodePostal(const NoeudEN*& fin) const { return (fin = VilleCodePostal(this)) != nullptr; }

bool NoeudEN::TrouveElementAdresse(const NoeudEN*& fin) const {
  // Patterns that start with a town come first, then a numbered address, then a bare street.
  // VilleEtat is not tried on its own, so a town and state need a country or a postal code to
  // match here.
  fin = PremierMotif(this, {VilleEtatPaysCodePostal, VilleEtatCodePostalPays, VilleEtatPays, VilleEtatCodePostal,
                            VilleCodePostal, Adresse, NomDeRue});
  return fin != nullptr;
}

bool NoeudEN::TrouveEtatEntreParentheses(const NoeudEN*& fin) const {
  // Cleared first, so that the early return leaves null.
  fin = nullptr;
  const NoeudEN* etat = Suivant();
  // The town is just before the parenthesis, or before a comma in between.
  const NoeudEN* ville = Virgule(Precedent()) ? DonneDeuxiemePrecedent() : Precedent();
  if (!ParentheseOuvrante(this) || !Est(etat, &NoeudEN::EstEtatOuProvince) || !Cite(ville)) return false;
  // `fin` is set before the last test, so only the returned value tells whether there is a match.
  fin = ParentheseFermante(etat->Suivant()) ? etat->Suivant() : etat;
  // The town must come first, and nothing but a postal code may follow the state. Otherwise a
  // street type to the left of the town, within a bound of 5, is needed as evidence of an address.
  const bool seuleSurSaLigne = !ville->Precedent() && (!fin->Suivant() || fin->Suivant()->EstCodePostal());
  return seuleSurSaLigne || AGauche(ville, Propriete::Odonyme, 5);
}

}  // namespace parlix
