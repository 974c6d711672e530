// Units, currencies and the symbols that follow a number.
#include "sentence/predicates/units.h"

#include <algorithm>

#include "dictionary/form.h"
#include "platform/core/text/string_tests.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/casing.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"
#include "settings/settings.h"
#include "typography/numbers/figures.h"

namespace parlix {

// Recognises units, currencies and percentages around a number, compares two units, and settles
// how a number and its symbol are spaced. The methods on the node read properties of the chosen
// word and of its neighbours, which callers often pass in. AMemeUniteDeMesure brings the
// comparisons together: percent sign, currency or unit name, temperature scale, then symbol
// against name. DonneEspaceDevantSymbole takes the space from the settings, while
// DecoupeNombreColle decides whether a figure stuck to a word should be cut from it.
bool NoeudEN::EstMonnaieOuUniteDeMesure() const {
  return Est(this, {Propriete::CodeMonnaie, Propriete::SymboleMonnaie, Propriete::Monnaie}) ||
         (Habitant(this) && Est(Suivant(), Propriete::Monnaie));  // "Canadian dollars"
}

// This takes in physical measures and percentages, which EstMonnaieOuUniteDeMesure does not test,
// but leaves out its pair of nationality and currency.
bool NoeudEN::EstUniteOuSymbole() const {
  return Est(this, {Propriete::SymboleMonnaie, Propriete::Monnaie, Propriete::CodeMonnaie, Propriete::MesurePhysique,
                    Propriete::SymboleMesure}) ||
         EstPourcentage() || EstDegreAvecCOuF(Suivant());
}

bool NoeudEN::EstDegreAvecCOuF(const NoeudEN* suivant) const {
  return EstMotExact(u"°") && EstExactement(suivant, {u"C", u"F"});
}

bool NoeudEN::EstSymboleMonetaireAvantNombre(const NoeudEN* suivant) const {
  return SymboleMonetaire(this) && CardinalArabe(suivant);
}

bool NoeudEN::EstSuiviDeSymboleMesure(const NoeudEN* suivant) const {
  // In "20°C" the degree sign touches the C, which is not a number, so it passes. In "45°30′" the
  // 30 after the sign makes it fail.
  if (!CardinalArabe(this) || !SymboleMesure(suivant)) return false;
  // The degrees of an angle ("45°30′") are not a measure.
  return !suivant->EstMotExact(u"°") || (CollayADroite(suivant) && !CardinalArabe(suivant->Suivant()));
}

bool NoeudEN::EstSuiviDeDegresCOuF(const NoeudEN* degre, const NoeudEN* echelle) const {
  return CardinalArabe(this) && degre && degre->EstDegreAvecCOuF(echelle);
}

bool NoeudEN::EstSuiviDUniteDeMesure(const NoeudEN* suivant) const {
  // One word may stand between the number and the measure.
  return CardinalArabe(this) && suivant && (MesurePhysique(suivant) || MesurePhysique(suivant->Suivant()));
}

bool NoeudEN::EstSuiviDeMonnaie(const NoeudEN* suivant) const {
  // Currency codes are not accepted here, unlike in EstMonnaieOuUniteDeMesure.
  return CardinalArabe(this) && Est(suivant, {Propriete::SymboleMonnaie, Propriete::Monnaie});
}

bool NoeudEN::EstSuiviDePourcentage(const NoeudEN* suivant) const {
  return CardinalArabe(this) && Est(suivant, &NoeudEN::EstPourcentage);
}

bool NoeudEN::AMemeMonnaieOuUniteQue(const NoeudEN* autre) const {
  if (!EstMonnaieOuUniteDeMesure() || !Est(autre, &NoeudEN::EstMonnaieOuUniteDeMesure)) return false;
  const ChaineN a = DonneNomUnite();
  const ChaineN b = autre->DonneNomUnite();
  // An empty name would count as the ending of any other, so it has to be ruled out first.
  if (a.empty() || b.empty()) return false;
  // Pesos and dollars share their sign.
  const auto inclus = [](Vue long_, Vue court) {
    // A longer name matches the shorter one it ends with: "canadian dollar" goes with "dollar",
    // but not with "australian dollar". The peso rule needs the bare name "dollar" on the other
    // side.
    return TerminePar(long_, court, Malgray::Casse) || (long_.ends_with(u"peso") && court == u"dollar");
  };
  // Either name may be the longer one, so both directions are tried.
  return inclus(a, b) || inclus(b, a);
}

bool NoeudEN::AMemeEchelleDeTemperatureQue(const NoeudEN* autre) const {
  if (!EstMotExact(u"°") || !EstExactement(autre, u"°")) return false;
  // A scale missing on this side agrees with any other, as in "20° to 30°C". If this side has one,
  // the other sign must end the text or be followed by the same letter, so "20°C" and "30°F"
  // differ.
  return !autre->Suivant() || !EstDegreAvecCOuF(Suivant()) || autre->Suivant()->EstMotExact(Suivant()->DonneMot());
}

ChaineN NoeudEN::DonneSymboleUniteMesurePourMessage() const {
  // The separators carry the \vg and \vG marks themselves, and nothing here adds such marks at the
  // two ends of the result.
  constexpr Vue kOu = u"\vg or \vG";
  constexpr std::pair<Mot, Vue> kSymboles[] = {
      {Mot::Hour, u"h\vg or \vGhr"},        {Mot::Meter, u"m"}, {Mot::Gram, u"g"},   {Mot::Cup, u"c"},
      {Mot::SecondNoun, u"s\vg or \vGsec"}, {Mot::Tonne, u"t"}, {Mot::AreNoun, u"a"}};
  // The units in this table get their answer here, before the dictionary is asked.
  for (const auto& [unite, symbole] : kSymboles) {
    if (EstMotPredefini(unite)) return symbole;
  }
  for (Vue litre : {u"liter", u"litre", u"liters", u"litres"}) {
    const ChaineN symbole = FinitPar(this, litre) ? DonneSymboleUniteMesure() : ChaineN();
    // Both cases of the final letter are offered: "ml" loses its "l" and gives "ml or mL", and "L"
    // gives "L or l".
    if (!symbole.empty()) return Joins({symbole, kOu, SansFin(symbole, 1), symbole.back() == u'l' ? u"L" : u"l"});
  }
  const std::vector<ChaineN> symboles =
      DonneTextesValeurPropriete(DonneValeurPropriete(Propriete::ACommeSymboleMesure));
  ChaineN liste;
  for (const ChaineN& symbole : symboles) {
    // Three symbols come out as "a, b or c". The last is recognised by its address, so the loop
    // must go on using references: a copy would not have the address of the element.
    if (!liste.empty()) liste += &symbole == &symboles.back() ? kOu : u"\vg, \vG";
    liste += symbole;
  }
  return liste;
}

// Whether the name of a unit, perhaps of several words, stands at the node.
static bool NomDUniteCommenceA(const NoeudEN* n, Vue nom) {
  const auto estLa = [n](Vue texte) {
    // The search runs on the text of the whole hypothesis from the node's start, because a unit's
    // name can go past this one node.
    return ContientALaPos(n->DonneHypothese()->DonneTexte(), texte, n->DonneDebut(), Malgray::CasseEtVariante);
  };
  if (estLa(nom)) return true;
  constexpr std::pair<Vue, Vue> kGraphies[] = {{u"meter", u"metre"}, {u"metre", u"meter"}, {u"foot", u"feet"}};
  for (const auto& [graphie, autre] : kGraphies) {
    // The first pair found in the name is the one tried: "kilometer" is looked for again as
    // "kilometre", and "square foot" as "square feet".
    if (Contient(nom, graphie)) return estLa(ChaineN(nom).RemplaceTout(graphie, autre));
  }
  return false;
}

static bool ValeurDesigne(const ValeurPropriete& valeur, const NoeudEN* unite) {
  // A value may be a list, even a nested one, and one matching element is enough.
  for (const EntreePropriete& element : valeur.DonneListe()) {
    if (ValeurDesigne(element.valeur, unite)) return true;
  }
  // Zero and empty text stand for nothing here. Without these guards, a value with no word number
  // would match a node numbered 0.
  return (valeur.DonneEntier() != 0 && valeur.DonneEntier() == unite->DonneNoMot()) ||
         (!valeur.DonneTexte().empty() && NomDUniteCommenceA(unite, valeur.DonneTexte()));
}

bool EstSymboleDeMemeUnite(const NoeudEN* a, const NoeudEN* b) {
  if (!a || !b) return false;
  if (a->DonneNoMot() != 0 && a->DonneNoMot() == b->DonneNoMot()) return true;
  // After the swap, a is the symbol if either node is one. If both are, a stays in place and its
  // own entries are searched.
  if (!SymboleMesure(a)) std::swap(a, b);
  if (!SymboleMesure(a)) return false;
  for (const EntreePropriete& entree : a->DonneInfoFormeChoisie()->DonneInfoMot().DonneListeProprietes()) {
    if (entree.cle == Propriete::SymboleMesure && ValeurDesigne(entree.valeur, b)) return true;
  }
  return false;
}

bool AMemeUniteDeMesure(const NoeudEN* a, const NoeudEN* b) {
  if (!a || !b) return false;
  const bool pourcentages = (Est(a, u"%") && Est(b, Mot::Percent)) || (Est(b, u"%") && Est(a, Mot::Percent));
  return pourcentages || a->AMemeMonnaieOuUniteQue(b) || a->AMemeEchelleDeTemperatureQue(b) ||
         EstSymboleDeMemeUnite(a, b);
}

ChaineN DonneEspaceDevantSymbole(Vue precedent, Vue symbole) {
  // After a word, as in "five km", the space is a plain one whatever the settings say.
  if (UniCaractere::EstLettre(PremierCar(precedent))) return u" ";
  const FormeDico forme = ChercheFormeDicoSelonCategorie(symbole, Categorie::Nulle, true);
  const bool nomNumeral = forme && forme->DonneCategorie() == Categorie::Number;
  if (!nomNumeral && !(forme && forme->APropriete(Propriete::SymboleMesure))) return u" ";
  // A form that is both a numeral noun and a unit symbol follows the setting for numeral nouns.
  switch (nomNumeral ? ReglagesCourants().EspaceAvantNomNumeral() : ReglagesCourants().EspaceAvantUnitesDeMesure()) {
    case TypeEspace::Aucune:
      return {};
    case TypeEspace::Insecable:
      return u"\u00A0";
    case TypeEspace::Double:
      return u"  ";
    case TypeEspace::Fine:
      return u"\u202F";
    default:
      return u" ";
  }
}

static bool EstNombreAvecSeparateurDeMilliers(Vue texte) {
  // Empty text passes this test, so the caller checks for it separately.
  return std::all_of(texte.begin(), texte.end(),
                     [](char16_t c) { return UniCaractere::EstChiffre(c) || c == DonneSeparateurMilliers(); });
}

std::optional<NombreColle> DecoupeNombreColle(const NoeudEN* n) {
  if (!n) return {};
  const Vue texte = n->DonneMot();
  const auto coupure = std::find_if(texte.begin(), texte.end(), UniCaractere::EstLettre);
  // Both parts are views into the node's text, not copies, so the result must not outlive that
  // text.
  const Vue nombre(texte.begin(), coupure), mot(coupure, texte.end());
  // In "$5M" the part before the first letter is "$5", which the sign keeps from being a number.
  if (nombre.empty() || mot.empty() || !EstNombreAvecSeparateurDeMilliers(nombre)) return {};
  if (mot.size() > 1) {
    // Capitals after a figure name a model or a unit more often than a word: "a 12MP camera", "4WD".
    const bool sigle = EstToutEnMajuscules(mot) && !EstSymboleAEspaceReglee(mot);
    // "ish" is refused by name, so "30ish" stays whole even if the dictionary has the word.
    if ((EstMotDansDicoCasseExacte(mot) || EstMotDicoACasseMelangee(mot)) && !Egal(mot, u"ish", Malgray::Casse) &&
        !sigle)
      return NombreColle{nombre, mot};
    return {};
  }
  // Both bounds are included. "1990s" has a year and a small letter, so it stays whole, while the
  // 5 of "5m" is no year.
  const bool annee = DonneEntier(nombre) >= 1901 && DonneEntier(nombre) <= 2049 && !CommenceParMajuscule(mot);
  const NoeudEN* suivant = Suivant(n);
  // The M is read as millions before a noun, before an adjective and noun, or with a currency sign
  // or code up to three places back. Case is ignored, so "5m people" is treated alike.
  const bool millions = Egal(mot, u"M", Malgray::Casse) && (Nom(suivant) || (Adj(suivant) && Nom(Suivant(suivant))) ||
                                                            AGauche(n, SymboleOuCodeMonetaire, 3));
  const bool modele = CommenceParMajuscule(mot) && !Est(Precedent(n), Categorie::Prep);  // "the 6T", "5S RNA"
  // One reason is enough to leave the text whole. In "room 4g" it is the noun before the figure.
  if (modele || PasSymboleUniteAUneLettre(mot) || annee || Nom(Precedent(n)) || millions) return {};
  return NombreColle{nombre, mot};
}

bool EstSymboleAEspaceReglee(Vue mot) {
  return EstMotDicoAvecAttribut(mot, Propriete::SymboleMesure) || EstMotDicoAvecAttribut(mot, Propriete::XAine);
}

}  // namespace parlix
