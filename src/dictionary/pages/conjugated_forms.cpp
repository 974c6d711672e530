// Composes the forms of a conjugation from auxiliaries and the simple inflections of the verb.
#include "dictionary/pages/conjugation.h"

namespace parlix {
namespace {

using enum ModeConjugaison;
using enum TempsConjugaison;

// "~" is a no-break space. A leading "have", "am" or "was" of the indicative agrees with the person.
struct Recette {
  // One line for each mood and tense built by the table; ComposeFormeConjugaison finds it by this
  // pair.
  ModeConjugaison mode;
  TempsConjugaison temps;
  Vue auxiliairesSimple;
  // Aucune means that no single inflection will do, and sends the simple aspect to
  // ComposeFormeSimple.
  Flexion flexionSimple;
  Vue auxiliairesProgressif;  // before the present participle
};

// The imperative and participles have no line here because they are composed apart. Only the
// indicative agrees, so the subjunctive keeps "be" and "have" for each person.
constexpr Recette kRecettes[] = {
    {Indicatif, Present, u"", Flexion::Aucune, u"am "},
    {Indicatif, Passe, u"", Flexion::Aucune, u"was "},
    {Indicatif, Futur, u"will ", Flexion::Base, u"will~be "},
    {Indicatif, PresentParfait, u"have ", Flexion::ParticipePasse, u"have~been "},
    {Indicatif, PasseParfait, u"had ", Flexion::ParticipePasse, u"had~been "},
    {Indicatif, FuturParfait, u"will~have ", Flexion::ParticipePasse, u"will~have~been "},
    {Subjonctif, Present, u"", Flexion::Base, u"be "},
    {Subjonctif, Passe, u"", Flexion::Passe, u"were "},
    {Subjonctif, PresentParfait, u"have ", Flexion::ParticipePasse, u"have been "},
    {Subjonctif, PasseParfait, u"had ", Flexion::ParticipePasse, u"had been "},
    {Conditionnel, Present, u"would ", Flexion::Base, u"would~be "},
    {Conditionnel, Parfait, u"would have ", Flexion::ParticipePasse, u"would~have~been "},
    {Infinitif, Present, u"", Flexion::Base, u"be "},
    {Infinitif, Parfait, u"have ", Flexion::ParticipePasse, u"have~been "},
};

struct Accord {
  Vue premiere, troisieme, autres, toutes;
};

// The first column is also the text searched for at the start of the auxiliaries, so it must match
// the way the recipes are written.
constexpr Accord kAccords[] = {{u"am", u"is", u"are", u"am/are/is"},
                               {u"was", u"was", u"were", u"was/were"},
                               {u"have", u"has", u"have", u"have/has"}};

Vue Accorde(const Accord& accord, Personne personne) {
  if (personne == Personne::I) return accord.premiere;
  if (personne == Personne::He) return accord.troisieme;
  return personne == Personne::Toutes ? accord.toutes : accord.autres;
}

// For the indicative present perfect progressive with He, "have~been " becomes "has~been ", then
// the tilde becomes a no-break space. With Toutes it starts with "have/has".
ChaineN DonneAuxiliaires(const Recette& recette, Aspect aspect, Personne personne) {
  ChaineN texte = aspect == Aspect::Simple ? recette.auxiliairesSimple : recette.auxiliairesProgressif;
  for (const Accord& accord : kAccords) {
    // "had" and "will" match no entry and stay as they are for each person.
    if (recette.mode != Indicatif || !texte.CommencePar(accord.premiere)) continue;
    texte.Remplace(0, Longueur(accord.premiere), Accorde(accord, personne));
    break;
  }
  return texte.Remplace(u'~', u'\u00A0');
}

}  // namespace

// Variants of one inflection are separated by a slash, as in "learned/learnt". An inflection the
// verb lacks gives an empty text.
ChaineN XMLGenerateurConjugaisonsImplEN::DonneFormesJointes(Flexion flexion) const {
  const auto formes = flexions.find(flexion);
  if (formes == flexions.end()) return {};
  ChaineN texte;
  for (const InfoFlexion& info : formes->second) texte += Joins({texte.empty() ? u"" : u"/", info.forme});
  return texte;
}

Vue XMLGenerateurConjugaisonsImplEN::DonnePronomConjugaison(ModeConjugaison mode, Personne personne) {
  constexpr Vue kPronoms[] = {u"", u"I", u"you", u"he/she/it", u"we", u"you", u"they", u""};
  if (mode == Imperatif || mode == Participe) return {};
  // The table is indexed by Personne and must keep its order; the infinitive gets "to" whatever
  // the person.
  return mode == Infinitif ? u"to" : kPronoms[static_cast<int>(personne)];
}

// Recognises the verb by the forms it has, not by its spelling: separate forms for "am" and "are"
// beside a third person.
bool XMLGenerateurConjugaisonsImplEN::EstEtre() const {
  return flexions.contains(Flexion::BeAm) && flexions.contains(Flexion::BeAre) &&
         flexions.contains(Flexion::TroisiemeSing);
}

Flexion XMLGenerateurConjugaisonsImplEN::FlexionDuPresent(Personne personne) const {
  if (personne == Personne::Aucune) return Flexion::Base;
  const Flexion propre = personne == Personne::I    ? Flexion::BeAm
                         : personne == Personne::He ? Flexion::TroisiemeSing
                                                    : Flexion::BeAre;
  // For a verb without its own "am" and "are" forms, only He finds something here, and the other
  // persons fall back to the base form.
  return flexions.contains(propre) ? propre : Flexion::Base;
}

// The simple present and past of the indicative.
ChaineN XMLGenerateurConjugaisonsImplEN::ComposeFormeSimple(TempsConjugaison temps, Personne personne) const {
  const auto formes = [this](Flexion flexion) { return DonneFormesJointes(flexion); };
  if (temps == Present) {
    if (personne != Personne::Toutes) return formes(FlexionDuPresent(personne));
    // All persons together give "am, are, is" for "be", and "make, makes" for a verb such as
    // "make".
    const ChaineN debut =
        EstEtre() ? Joins({formes(Flexion::BeAm), u", ", formes(Flexion::BeAre)}) : formes(Flexion::Base);
    return Joins({debut, u", ", formes(Flexion::TroisiemeSing)});
  }
  if (!flexions.contains(Flexion::BeWas)) return formes(Flexion::Passe);
  if (personne == Personne::Toutes) return Joins({formes(Flexion::BeWas), u", ", formes(Flexion::Passe)});
  return formes(personne == Personne::I || personne == Personne::He ? Flexion::BeWas : Flexion::Passe);
}

// Only You, YouPluriel and We have an imperative text; another person gets just the mark. For We,
// "make" gives "let’s make!" in the simple aspect and "let’s be making!" otherwise.
ChaineN XMLGenerateurConjugaisonsImplEN::ComposeImperatif(Aspect aspect, Personne personne) const {
  if (personne != Personne::You && personne != Personne::YouPluriel && personne != Personne::We) return u"!";
  const bool simple = aspect == Aspect::Simple;
  return Joins({personne == Personne::We ? u"let’s\u00A0" : u"", simple ? u"" : u"be\u00A0",
                DonneFormesJointes(simple ? Flexion::Base : Flexion::ParticipePresent), u"!"});
}

ChaineN XMLGenerateurConjugaisonsImplEN::ComposeFormeConjugaison(ModeConjugaison mode, TempsConjugaison temps,
                                                                 Aspect aspect, Personne personne) const {
  if (mode == Imperatif) return ComposeImperatif(aspect, personne);
  if (mode == Participe && temps == Present) return DonneFormesJointes(Flexion::ParticipePresent);
  if (mode == Participe && temps == Passe) return DonneFormesJointes(Flexion::ParticipePasse);
  for (const Recette& recette : kRecettes) {
    if (recette.mode != mode || recette.temps != temps) continue;
    // The progressive always ends in the present participle, so only the auxiliaries vary. It
    // therefore never meets Aucune, and the next line concerns the simple aspect alone.
    const Flexion flexion = aspect == Aspect::Simple ? recette.flexionSimple : Flexion::ParticipePresent;
    if (flexion == Flexion::Aucune) return ComposeFormeSimple(temps, personne);
    // The auxiliaries already end with their space. Future perfect, simple aspect, of "make" joins
    // "will have " and "made".
    return Joins({DonneAuxiliaires(recette, aspect, personne), DonneFormesJointes(flexion)});
  }
  // A mood and tense with no recipe, such as the conditional with Passe, gives an empty text.
  return {};
}

}  // namespace parlix
