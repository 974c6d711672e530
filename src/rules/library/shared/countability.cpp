/*
 * Grades how countable a noun is, from never to always, and derives from that grade the tests and
 * messages on articles, number, and "less" against "fewer". DonneComptabilite grades one
 * dictionary form; the grade is then taken either from the reading chosen for the node or from all
 * its readings, for rules that do not rely on the tagger. The tests compare grades with < and >=,
 * so the order of the Comptable values is part of their logic. Further tests examine context, and
 * the message functions build their text from the correction candidate. EnregistreComptabilite
 * makes all this available to the rules by name.
 */
#include "rules/library/shared/countability.h"

#include "dictionary/form.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/collocations.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// The degrees of Propriete::ScoreComptable.
enum class Comptable { Inconnu = 0, Jamais = 1, Rarement = 2, Parfois = 3, Souvent = 4, Toujours = 5 };

// The marks decide; the degree serves the words that have none.
Comptable DonneComptabilite(const InfoFormeDicoAnglais& forme) {
  // A form marked both countable and uncountable is Parfois. With the uncountable use marked rare
  // it is Souvent, and with the countable mark alone, Toujours.
  if (forme.APropriete(Propriete::Comptable)) {
    if (forme.APropriete(Propriete::NonComptable)) return Comptable::Parfois;
    return forme.APropriete(Propriete::NonComptableRare) ? Comptable::Souvent : Comptable::Toujours;
  }
  // The mirror case, reached when the countable mark is absent: a rare countable use gives
  // Rarement, none gives Jamais.
  if (forme.APropriete(Propriete::NonComptable))
    return forme.APropriete(Propriete::ComptableRare) ? Comptable::Rarement : Comptable::Jamais;
  // Starting from 0 means that a word for which no score is written comes out as Inconnu.
  int degre = 0;
  forme.DonneInfoMot().DonneEntierPropriete(Propriete::ScoreComptable, &degre);
  // The stored score is converted by its number, 3 becoming Parfois, so the values of the
  // enumeration must stay in step with the dictionary.
  return static_cast<Comptable>(degre);
}

// A null node or one without a chosen form is Inconnu, the lowest value, so it fails the "at
// least" tests as well as the equality tests below.
Comptable DeLaLectureChoisie(const NoeudEN* n) {
  return n && n->DonneInfoFormeChoisie() ? DonneComptabilite(*n->DonneInfoFormeChoisie()) : Comptable::Inconnu;
}

bool UneLectureEst(const NoeudEN* n, Comptable degre) {
  if (!n) return false;
  for (const Lecture& lecture : n->DonneLectures()) {
    if (DonneComptabilite(*lecture) == degre) return true;
  }
  return false;
}

// Of several nouns with one spelling, the least countable counts: a false alarm costs more than a miss.
Comptable DesLecturesLexicales(const NoeudEN* n) {
  // Goes from least to most countable and stops at the first degree found: readings graded Jamais
  // and Toujours give Jamais. Inconnu is not in the list, so ungraded readings are passed over and
  // the result is Inconnu when no reading has a grade.
  for (Comptable degre :
       {Comptable::Jamais, Comptable::Rarement, Comptable::Parfois, Comptable::Souvent, Comptable::Toujours}) {
    if (UneLectureEst(n, degre)) return degre;
  }
  return Comptable::Inconnu;
}

// Covers the two middle degrees, Parfois and Rarement; a noun that is purely uncountable is not
// included.
bool NonComptableAmbigu(const NoeudEN* n) {
  return NomNonComptableAmbiguComptable(n) || NomNonComptableAmbiguComptableRare(n);
}

// Messages whose wording does not depend on the candidate. Those that quote words from the text
// are functions further down.
constexpr MessageFixe kMessages[] = {
    {"MsgData",
     u"\vGData\vg is either an uncountable noun or the plural form of \vIdatum\vi; the form \vGdatas\vg does not "
     u"exist.",
     Niveau::Certain, CodeErreur::EN_Spelling, Guide::LienDicoDef, Regroupement::NombreNom},
    {"MsgStaff",
     u"\vGStaff\vg, in the sense of “the employees of an organization”, is always singular and is not countable.",
     Niveau::Certain, CodeErreur::EN_Singular, Guide::Gram_CountableUncountableDifficult, Regroupement::NombreNom},
    {"MsgVeryMuchALotOf", u"You should use \vGa lot of\vg instead of \vGvery much\vg before uncountable nouns.",
     Niveau::Certain, CodeErreur::EN_WordChoice, Guide::Gram_CountableUncountableDifficult, Regroupement::Confusions},
};

}  // namespace

// ---- Countability, whatever the tagger chose ----

bool AUnNomNonComptableParmiMotsNonDesambiguises(const NoeudEN* n) { return UneLectureEst(n, Comptable::Jamais); }

// "Rare" applies to the uncountable use: the degree sought is Souvent, a countable noun that is
// seldom uncountable. One such reading is enough, whatever the others are.
bool AUnNomNonComptableRareParmiMotsNonDesambiguises(const NoeudEN* n) { return UneLectureEst(n, Comptable::Souvent); }

// Since the least countable reading is the one kept, this demands that all graded readings be
// Toujours.
bool AUnNomComptableParmiMotsNonDesambiguises(const NoeudEN* n) {
  return DesLecturesLexicales(n) == Comptable::Toujours;
}

bool AUnNomComptableAmbiguNonComptableRareParmiMotsNonDesambiguises(const NoeudEN* n) {
  return DesLecturesLexicales(n) >= Comptable::Souvent;
}

// ---- Countability of the chosen reading ----

bool NomComptableAmbiguNonComptableRare(const NoeudEN* n) { return DeLaLectureChoisie(n) >= Comptable::Souvent; }

bool NomNonComptableAmbiguComptable(const NoeudEN* n) { return DeLaLectureChoisie(n) == Comptable::Parfois; }

bool NomNonComptableAmbiguComptableRare(const NoeudEN* n) { return DeLaLectureChoisie(n) == Comptable::Rarement; }

// Also asks that the word be known, which the neighbouring degree tests do not.
bool SeulementNonComptable(const NoeudEN* n) { return Connu(n) && DeLaLectureChoisie(n) == Comptable::Jamais; }

// Both ends are excluded, leaving Rarement, Parfois and Souvent; Inconnu fails because it lies
// below Jamais.
bool NomComptableOuComptableRareAmbiguNonComptableOuNonComptableRare(const NoeudEN* n) {
  const Comptable degre = DeLaLectureChoisie(n);
  return degre > Comptable::Jamais && degre < Comptable::Toujours;
}

// The threshold is Parfois, so a noun used equally both ways passes here but fails the next test,
// which asks for Souvent.
bool NomSingComptable(const NoeudEN* n) { return NomSing(n) && DeLaLectureChoisie(n) >= Comptable::Parfois; }

bool NomSingComptableNonAmbiguNonComptable(const NoeudEN* n) {
  return NomSing(n) && NomComptableAmbiguNonComptableRare(n);
}

// A noun that is purely uncountable passes straight away, while one that can also be countable has
// further conditions to meet. A hyphen after the noun rules out both, as it then belongs to a
// compound: "water-resistant".
bool NomSingNonComptable(const NoeudEN* n) {
  if (!NomSing(n) || TraitUnion(Suivant(n))) return false;
  if (SeulementNonComptable(n)) return true;
  // When the writer typed a plural that was corrected to this singular, the "s" suggests a
  // countable use, so an ambiguous noun is not treated as uncountable.
  const bool ecritAuPluriel = n->EstCorrige() && n->DonneTexteOriginal().TerminePar(u"s", Malgray::Casse);
  return NonComptableAmbigu(n) && !ecritAuPluriel && !Est(n, u"percent");
}

bool NomSingNonComptablePasAmbiguVerbe(const NoeudEN* n) { return NomSingNonComptable(n) && !AmbiguNomVerbe(n); }

// Limited to the ambiguous degrees, and without the checks on an original plural or on "percent"
// that NomSingNonComptable makes.
bool NomSingNonComptableAmbiguPasAmbiguVerbe(const NoeudEN* n) {
  return NomSing(n) && NonComptableAmbigu(n) && !TraitUnion(Suivant(n)) && !AmbiguNomVerbe(n);
}

// A negation within 6 words to the left makes the phrase negative. Words that could be a present
// participle are left out too.
bool NomSingNonComptableDansPhrasePositive(const NoeudEN* n) {
  return NomSingNonComptable(n) && !PeutEtre(n, Flexion::ParticipePresent) && !AGauche(n, EstNegation, 6);
}

// Does not look for a following hyphen, unlike the tests built on NomSingNonComptable.
bool NomSingSeulementNonComptablePasAmbiguVerbe(const NoeudEN* n) {
  return NomSing(n) && SeulementNonComptable(n) && !AmbiguNomVerbe(n);
}

// Finds plurals of nouns that should hardly have one. It lets through nouns spelled alike in both
// numbers, capitalised words, the plurals listed here, and words that could be verbs.
bool NomNonComptableNonAmbiguComptableRareAuPlur(const NoeudEN* n) {
  static constexpr Mot kPlurielsAdmis[] = {Mot::Doing,    Mot::Woodland, Mot::Sympathy,
                                           Mot::Humanity, Mot::Revenue,  Mot::Belonging};
  return Est(n, Flexion::Pluriel) && NomNonComptableNonAmbiguComptableRare(n) && !NomAvecPlurEtSingHomographes(n) &&
         !Est(n, ClasseCasse::Initiale) && !Est(n, kPlurielsAdmis) && !AmbiguNomVerbe(n);
}

// "Help" is accepted by name, whatever its degree, as long as it is in the base form.
bool NomNonComptableNonAmbiguComptableRareAuSing(const NoeudEN* n) {
  return Est(n, Flexion::Base) && (Est(n, u"help") || NomNonComptableNonAmbiguComptableRare(n));
}

// ---- Context ----

bool AOuAnOrig(const NoeudEN* n) { return AOuAn(n) && !n->EstCorrige(); }

// The adjective must be in its base form by its tag and have a comparative: "tall" passes,
// "taller" does not.
bool AdjComparable(const NoeudEN* n) {
  return Adj(n) && n->DonneNoFlexionSelonTag() == Flexion::Base && !n->DonneFormesComparatives().empty();
}

// The plain opposite among adjectives, so it takes those without a comparative but also forms
// already compared, such as "taller".
bool AdjNonComparable(const NoeudEN* n) { return Adj(n) && !AdjComparable(n); }

bool DetDeNonComptable(const NoeudEN* n) {
  return Est(n, {Mot::ALotOf, Mot::LotsOf, Mot::Much, Mot::PlentyOf, Mot::Some});
}

// Verbs other than "be" pass once the first line is cleared. "Be" must also be a copula in the
// parse, with no "there" within 3 words to its left, because "there are" introduces a noun instead
// of describing one.
bool EstComplexeIntransitifAvecSNAuPluriel(const NoeudEN* n) {
  if (!EstComplexeIntransitifAvecSN(n) || CopuleAvecAncetreNomSing(n)) return false;
  return !VerbeBe(n) || (CopuleSelonAnalyseSyntaxique(n) && !AGauche(n, u"there", 3));
}

bool NomOuPartPresentOuClitPossOuTDUOuProRelOuOf(const NoeudEN* n) {
  return Satisfait(n, UnDe(Flexion::ParticipePresent, Nom, ClitiquePoss, TraitUnion, PronomRelatif, That, Mot::Of));
}

bool UniteDeMesure(const NoeudEN* n) { return Est(n, {Propriete::SymboleMesure, Propriete::MesurePhysique}); }

// A noun read as singular is accepted when its form can also be plural, like "sheep". Measures,
// money and fractions are excluded, since they are often treated as a single amount.
bool NomPlurPasUniteDeMesureOuMonnaieOuFraction(const NoeudEN* n) {
  return (NomPlur(n) || (NomSing(n) && PeutEtre(n, Categorie::Noun, Flexion::Pluriel))) && !UniteDeMesure(n) &&
         !n->EstMonnaieOuUniteDeMesure() && !Fraction(n);
}

bool NonPrecedayDeTDU(const NoeudEN* n) { return n && !TraitUnion(Precedent(n)); }

bool PartieDuGroupeNominalSaufCardinal(const NoeudEN* n) {
  return PartieDuGroupeNominal(n) && !CardinalEnChiffresOuEnLettres(n);
}

bool ThanOuAdjectif(const NoeudEN* n) { return Est(n, u"than") || Adj(n); }

// The signs are tried from the surest to the weakest: a parallel verb or a subject pronoun from
// the parse, then a gerund subject, then simply the word before.
bool DansContexteDeVerbe3eSing(const NoeudEN* n) {
  // In "he eats and sleeps", "sleeps" takes its form from "eats", the verb it is joined to.
  if ((Est(n, Relation::conj) && Verbe3eSing(Mere(n))) || Fille(n, PronomPersonnelSujet3eSing)) return true;
  const NoeudEN* avant = Precedent(n);
  // "Caching lets us skip it", "Reading aloud helps": an action named by a gerund is a singular subject.
  const auto gerondifSujet = [&](const NoeudEN* m) {
    const bool gerondif = Est(m, Tag::VBG) || (Est(m, Tag::NN) && FinitPar(m, u"ing"));  // "Shadowing", a noun too
    // The gerund must come before the verb with no other verb between them, or it may be the
    // subject of that other verb.
    return Est(m, {Relation::csubj, Relation::nsubj}) && gerondif && Precede(m, n) && !Entre(m, n, Verbe);
  };
  if (Fille(n, gerondifSujet)) return true;
  if (NomSing(avant)) {
    // A singular noun just before settles the matter, one way or the other. It does not count if
    // it could be an adjective or participle, nor if the two words are attested as a compound,
    // since in "stone walls" the second word is a noun.
    return !Ambigu(avant, Categorie::Noun, Categorie::Adj) &&
           !PeutEtre(avant, Categorie::Verb, Flexion::ParticipePresent) &&
           !EstCombinaisonAttestee(n, avant, Relation::nn);
  }
  // A relative pronoun leaves the number open and is accepted. After a plural noun, "each"
  // restores the singular: in "each of the boys" it stands 3 words before "boys", within the limit
  // of 4.
  return Est(avant, Categorie::PronRel) || (NomPlur(avant) && AGauche(avant, u"each", 4));
}

// Handles "less" before an adjective and a noun, where it may belong to either. Each refusal is a
// sign that it belongs to the adjective or to a wider group.
bool PourraitEtreRemplacayParFewer(const NoeudEN* n) {
  const NoeudEN* adjectif = Suivant(n);
  if (!AdjComparable(adjectif) || Satisfait(Precedent(n), UnDe(Det, Adj, TraitUnion))) return false;
  // "Less" that continues a series, as in "cheap and less common", is read with the adjectives
  // before it.
  if (Satisfait(Precedent(n), UnDe(ConjonctionCoordination, Virgule)) &&
      Satisfait(Precedent(n, 2), UnDe(Adj, u"more", u"fewer")))
    return false;
  // A contrast nearby shows that "less" grades the adjective: the same adjective after "more", or
  // its own comparative. "More common" close to "less common" is such a case.
  return !Est(Precedent(Autour(adjectif, MotDe(adjectif))), u"more") &&
         !Autour(adjectif, Vue(adjectif->DonneComparatif()));
}

// ---- Messages; "#" labels the noun ----

Message MsgHabituellementNonComptable(const CorrectionCandidate& c) {
  return {Formate(u"\vG%s\vg is usually uncountable and singular.", AvecMajusculeInitiale(c.remplacement)),
          Niveau::Certain, CodeErreur::EN_Singular, Guide::Gram_CountableUncountableDifficult, Regroupement::NombreNom};
}

// The noun is described from the node labelled "#", while the determiner quoted is the first word
// of the candidate.
Message MsgPasDetAvecNonComptable(const CorrectionCandidate& c) {
  return {Formate(u"Since %s is uncountable, it cannot be used with \vG%s\vg.", c.DecrisNoeudDiese(),
                  c.DonneMotPremierNoeud()),
          Niveau::Certain, CodeErreur::EN_UnnecessaryArticle, Guide::Gram_CountableUncountableDifficult,
          Regroupement::Article};
}

Message MsgDetAdvice(const CorrectionCandidate& c) {
  return {Formate(u"Since %s is uncountable, you should use the determiner \vG%s\vg instead of \vG%s\vg.",
                  c.DecrisNoeudDiese(), c.remplacement, c.DonneTexteNoeuds()),
          Niveau::Certain, CodeErreur::EN_WrongArticle, Guide::Gram_CountableUncountableDifficult,
          Regroupement::Article};
}

// Names both words that "less" may modify. In "less healthy meals", "healthy" is read just after
// the candidate's last node and "meals" is the candidate's own node.
Message MsgAlerteLessFewer(const CorrectionCandidate& c) {
  return {Formate(u"If \vGless\vg modifies the plural noun \vG%s\vg, it is recommended that \vGfewer\vg be used "
                  u"instead. However, if \vGless\vg modifies the adjective \vG%s\vg, the phrase is correct.",
                  MotDe(c.DonneNoeud()), MotDe(Suivant(c.dernier))),
          Niveau::Possible, CodeErreur::EN_FewerLess, Guide::Gram_FewLessManyMuch,
          Regroupement::AlerteAccordDeterminant};
}

// Both texts share the same advice and differ in what surrounds it. Set expressions get the lower
// level, Probable, and the alert group; other cases are Certain.
Message MsgLessFewer(const CorrectionCandidate& c) {
  constexpr Vue kConseil =
      u"recommended that \vGfewer\vg be used with countable and \vGless\vg be used with uncountable nouns.";
  const bool noLessThan = Est(Precedent(c.premier), u"no");
  // "No less than" is tested first. "Or less" is excused when no plural noun comes within 2 words:
  // "ten items or less" gets the milder message, "ten or less items" the firm one.
  if (noLessThan || (Est(Precedent(c.premier), u"or") && !ADroite(c.premier, NomPlur, 2))) {
    return {Formate(u"Even though \vGless\vg is sometimes used with plural nouns in the expression \vG%s\vg, it is %s",
                    Vue(noLessThan ? u"no less than" : u"or less"), kConseil),
            Niveau::Probable, CodeErreur::EN_FewerLess, Guide::Gram_FewLessManyMuch,
            Regroupement::AlerteAccordDeterminant};
  }
  return {Formate(u"It is %s However, \vGless\vg can be used with expressions of time or distance, with percentages "
                  u"and with amounts of money if they are considered as a whole.",
                  kConseil),
          Niveau::Certain, CodeErreur::EN_FewerLess, Guide::Gram_FewLessManyMuch, Regroupement::AccordDeterminant};
}

void EnregistreComptabilite(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AUnNomNonComptableParmiMotsNonDesambiguises, AUnNomNonComptableRareParmiMotsNonDesambiguises,
             AUnNomComptableParmiMotsNonDesambiguises, AUnNomComptableAmbiguNonComptableRareParmiMotsNonDesambiguises,
             NomComptableAmbiguNonComptableRare, NomNonComptableAmbiguComptable, NomNonComptableAmbiguComptableRare,
             SeulementNonComptable, NomComptableOuComptableRareAmbiguNonComptableOuNonComptableRare, NomSingComptable,
             NomSingComptableNonAmbiguNonComptable, NomSingNonComptable, NomSingNonComptablePasAmbiguVerbe,
             NomSingNonComptableAmbiguPasAmbiguVerbe, NomSingNonComptableDansPhrasePositive,
             NomSingSeulementNonComptablePasAmbiguVerbe, NomNonComptableNonAmbiguComptableRareAuPlur,
             NomNonComptableNonAmbiguComptableRareAuSing, AOuAnOrig, AdjComparable, AdjNonComparable, DetDeNonComptable,
             EstComplexeIntransitifAvecSNAuPluriel, NomOuPartPresentOuClitPossOuTDUOuProRelOuOf, UniteDeMesure,
             NomPlurPasUniteDeMesureOuMonnaieOuFraction, NonPrecedayDeTDU, PartieDuGroupeNominalSaufCardinal,
             ThanOuAdjectif, DansContexteDeVerbe3eSing, PourraitEtreRemplacayParFewer, MsgHabituellementNonComptable,
             MsgPasDetAvecNonComptable, MsgDetAdvice, MsgAlerteLessFewer, MsgLessFewer);
  registre.Ajoute(kMessages);
  // Makes the "#" label a requirement for these messages, so that a rule using one has to mark the
  // noun.
  for (const char* nom : {"MsgPasDetAvecNonComptable", "MsgDetAdvice", "MsgAlerteLessFewer"})
    registre.ExigeEtiquette(nom, u"#");
}

}  // namespace parlix
