// Gives a noun the number of its determiner: "this books", "two car", "one of the best player".
#include <optional>

#include "generators/family.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/break_conditions.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/determiner_agreement.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

constexpr double kBonusDeterminantContigu = 2;
constexpr double kBonusPlurielCertain = 6;
// A plural that may be a verb ("this works"), or that may qualify a neighbouring noun ("a sales team").
constexpr double kPoidsPeutEtreVerbe = -6;
constexpr double kPoidsPeutEtreComplement = -2;
constexpr double kPoidsPeutEtreVerbeOuComplement = -3.5;
constexpr double kPoidsPeutEtrePartDUnSeul = -5;

bool AAutreForme(const NoeudEN* nom, Vue forme) { return !Egal(nom->DonneMot(), forme, Malgray::Casse); }

bool PeutEtreNonComptable(const NoeudEN* nom) {
  return NomNonComptableAmbiguComptableRare(nom) || NomNonComptableAmbiguComptable(nom);
}

// ---- To the singular ----

bool EstNomSingOuAmbigu(const NoeudEN* n) {
  return NomSing(n) || ((VerbeAmbiguNom(n) || NomAmbiguVerbeBase(n)) && (!n->EstVerbe() || VerbeBase(n)));
}

// "how much donors can give", "how much people care": "how much" qualifies the verb, and the noun is its subject;
// but "how much books do you have" asks about the noun.
bool EstSujetDeSaProposition(const NoeudEN* nom) {
  const NoeudEN* verbe = Suivant(nom);
  if (Modal(verbe)) return VerbeBase(Suivant(verbe)) || (Adv(Suivant(verbe)) && VerbeBase(Suivant(verbe, 2)));
  return Est(verbe, &NoeudEN::EstVerbeFiniSelonTag) && !Auxiliaire(verbe);
}

bool PeutEtreNomSingulier(const NoeudEN* n) { return PeutEtre(n, Categorie::Noun, Flexion::Base); }

// "a very few old houses", "a great many roads": "a" goes with the word of quantity, which counts the noun.
bool EstQuantifiantApresA(const NoeudEN* det) {
  if (!AOuAn(det)) return false;
  const NoeudEN* mot = Suivant(det);
  while (Est(mot, {u"very", u"good", u"great"})) mot = Suivant(mot);
  return Est(mot, {u"few", u"many"});
}

bool EstPlurielApresDetSingulier(const NoeudEN* nom) {
  if (!nom->EstNomPluriel() || !Connu(nom) || nom->DonneLongueur() <= 2 || PrecedayOuSuiviDeTDU(nom) ||
      !AAutreForme(nom, nom->DonneLemme())) {
    return false;
  }
  const NoeudEN* det = nom->TrouveDeterminant();
  // "this speeds up computing diffs": a particle between them belongs to a verb, which the determiner, as a pronoun,
  // is the subject of.
  if (!DetSing(det) || Est(Suivant(det), &NoeudEN::EstCardinal) ||
      AGauche(nom, ConjonctionPasSuivieDeDetOuCardinal, 2) || EstQuantifiantApresA(det) || Entre(det, nom, Tag::RP)) {
    return false;
  }
  // "a company prices goods": the singular noun, its verb read as a noun, and the verb's object.
  // "a `HashMap` stores values": a name in code is such a noun too.
  const auto verbeApresSonSujet = [](const NoeudEN* n) {
    const NoeudEN* sujet = Precedent(n);
    return PeutEtre(n, Categorie::Verb, Flexion::TroisiemeSing) && (NomSing(sujet) || (sujet && sujet->EstExclu()));
  };
  // "where a family lives is": the word itself may be that verb, after its subject.
  if (Entre(det, nom, verbeApresSonSujet) || (verbeApresSonSujet(nom) && Precede(det, Precedent(nom)))) return false;
  // "This surprised scientists", "recognized this centuries ago", "all of this works", "demand that laws be clear": the
  // word is a pronoun or a conjunction, and the noun goes with what follows it.
  const bool pronom = Entre(det, nom, &NoeudEN::EstVerbeFiniSelonTag) || Est(Suivant(nom), u"ago") ||
                      (Est(Precedent(det), u"of") && Est(Precedent(det, 2), {u"all", u"some", u"most", u"much"})) ||
                      (That(det) && UnDe(Tag::VB, Tag::VBP, Tag::VBD, Tag::MD, u"be")(Suivant(nom))) ||
                      // "findings such as this lead researchers to ask"; after "like", a verb as often as not, "this"
                      // may be a determiner
                      (Est(det, {u"this", u"that"}) && Est(Precedent(det), u"as") && Est(Precedent(det, 2), u"such"));
  // "a careers page", "a settings object", "an accounts receivable report": a plural that names a kind of the next
  // noun, even where the tagger took that noun for a verb; and one that the parser hangs on a later noun, which has the
  // determiner.
  // "a barebones `gyp` file": a name in code may stand between the two; "a plain options object": adjectives may
  // stand before the plural.
  const NoeudEN* apres = Suivant(nom);
  const NoeudEN* nomQualifie = Est(apres, &NoeudEN::EstExclu) ? Suivant(apres) : apres;
  const bool qualifie = (AOuAn(det) && (Suivant(det) == nom || TousEntre(det, nom, Tag::JJ)) &&
                         UnDe(NomSing, PeutEtreNomSingulier)(nomQualifie) && !PonctFinale(nomQualifie)) ||
                        (Est(nom, Relation::nn) && Mere(det) == Mere(nom) && Precede(nom, Mere(nom)));
  if (pronom || qualifie) return false;
  // "a human resources professional", where the text names a field by the plural and gives it a verb of one.
  if (nom->EstPlurielTenuPourUnParLeDocument()) return false;
  // "a people", "another people, the San": a nation.
  if (Est(nom, u"people") && (AOuAn(det) || Est(det, u"another") || !EstAnalyseStatistiqueActive())) return false;
  // "option a offers", "influenza A viruses": a letter that labels the noun before it.
  // "the number of A grades": a capital letter inside the sentence is a grade or a label.
  const bool lettre = Suivant(det) == nom && ((Nom(Precedent(det)) && PeutEtre(nom, Categorie::Verb)) ||
                                              (EstExactement(det, u"A") && !DebutPhraseOuSegment(det)));
  if (Est(det, Mot::A) && (lettre || Entre(nom, det, Virgule))) return false;
  if (EstForme(det, Mot::Much, Flexion::Base) && NomComptableAmbiguNonComptableRare(nom))
    return false;  // "many" is meant
  if (Est(det, Mot::HowMuch) && EstSujetDeSaProposition(nom)) return false;
  return !(Est(det, u"either") && Est(Suivant(nom), Mot::Or)) && !(Est(det, u"neither") && Est(Suivant(nom), Mot::Nor));
}

// "this works well" can be read as a pronoun and its verb; "this works is" cannot.
bool EstAmbiguiteVerbeLevee(const NoeudEN* nom) {
  return !Ambigu(nom, nom->DonneCateg(), Categorie::Verb) || !PronomAmbiguDet(nom->TrouveDeterminant()) ||
         !Suivant(nom) ||
         (UnDe(&NoeudEN::EstPonctuation, &NoeudEN::EstVerbe, &NoeudEN::EstConjCoord)(Suivant(nom)) &&
          !(PonctFinale(Suivant(nom)) &&
            VerbeAvecComplementInterne(Precedent(nom->TrouveDeterminant()))));  // "he said this works."
}

// The weight of the correction.
std::optional<double> DoitEtreSingulier(const NoeudEN* nom) {
  const NoeudEN* suivant = Suivant(nom);
  if (nom->EstCorrigePar(GenreGenerateur::Possessif) || (nom->EstCollayAuSuivant() && ClitiquePoss(suivant)) ||
      !EstPlurielApresDetSingulier(nom)) {
    return std::nullopt;
  }
  const bool peutEtreVerbe = Ambigu(nom, Categorie::Verb, Categorie::Noun);
  // "this causes companies to fail": a pronoun, its verb and the verb's plural object.
  const NoeudEN* det = nom->TrouveDeterminant();
  if (PronomAmbiguDet(det) && Suivant(det) == nom && PeutEtre(nom, Categorie::Verb, Flexion::TroisiemeSing) &&
      Est(suivant, &NoeudEN::EstNomPluriel))
    return std::nullopt;
  if (!Autour(nom, EstNomSingOuAmbigu, 1)) {
    if (EstAmbiguiteVerbeLevee(nom)) return 0;
    if (peutEtreVerbe) return kPoidsPeutEtreVerbe;
  }
  if (EstNomSingOuAmbigu(Precedent(nom)) || (Est(suivant, Flexion::Base) && VerbeAmbiguNom(suivant))) {
    return peutEtreVerbe ? kPoidsPeutEtreVerbeOuComplement : kPoidsPeutEtreComplement;
  }
  return std::nullopt;
}

bool DeterminantEstContigu(const NoeudEN* nom) {
  const NoeudEN* det = nom->TrouveDeterminant();
  const NoeudEN* apres = Suivant(det);
  return !nom->EstCorrige() && !UnDe(u"one", u"ones")(det) && !That(det) &&
         (apres == nom || (Est(apres, &NoeudEN::EstTagAdjectif) && Suivant(apres) == nom));
}

// ---- To the plural ----

bool EstSingulierApresOneOfThe(const NoeudEN* nom) {
  if (!NomSingPasSuiviDeClitPoss(nom)) return false;
  const NoeudEN *det = nom->TrouveDeterminant(), *suivant = Suivant(nom);
  if (!det || Nom(suivant)) return false;
  // "one of the reasons science has", "one of the “genius” awards", "one of the extreme (or vice) states", "one of
  // their number", "one of your choice": the plural comes elsewhere, or the phrase is set.
  if (Entre(det, nom, NomPlur) || Est(suivant, &NoeudEN::EstGuillemet) || ParentheseOuvrante(suivant) ||
      (DeterminantPossessif(det) && Est(nom, {u"number", u"choice", u"own"})))
    return false;
  if (Est(det, {Mot::ALotOf, Mot::LotsOf})) return !NonComptable(nom);
  // "one of the family", "chapter one of the book"
  if ((Precedent(nom) == det && Est(nom, Propriete::Collectif)) || Est(Precedent(det, 3), Propriete::PartieDocument))
    return false;
  // "one of our growing collection of templates", "one of a long series of talks": the plural after "of" names the
  // members, and "one" is one of them.
  constexpr Vue kEnsembles[] = {u"collection", u"set",     u"series", u"range",     u"selection", u"list",
                                u"library",    u"catalog", u"suite",  u"catalogue", u"assortment"};
  constexpr int kPorteeDesMembres = 3;
  if (Est(nom, kEnsembles) && Est(suivant, Mot::Of) && NomPlur(ADroite(suivant, Nom, kPorteeDesMembres))) return false;
  return !Est(suivant, &NoeudEN::EstTraitDUnion) && !Adj(suivant) && OneOfTheX(Precedent(det, 2));
}

// Not "all the team", "all night long".
bool AdmetPlurielApresAll(const NoeudEN* nom) {
  constexpr Propriete kEnsembles[] = {Propriete::Collectif, Propriete::OeuvreA, Propriete::Document,
                                      Propriete::LongueurTemporelle, Propriete::Lieu};
  return (!Est(nom, kEnsembles) || Est(Precedent(nom), u"different")) && !PeutEtreNonComptable(nom) &&
         !Est(Suivant(nom), u"long");
}

// "the 404 page", "the 4 KB limit", "on 500 page": a figure of three digits or more right before the noun is a code or
// a model number, and one before a unit measures the noun; neither counts it.
bool EstEtiquetteOuMesure(const NoeudEN* nombre, const NoeudEN* nom) {
  constexpr std::size_t kChiffresDUneEtiquette = 3;
  if (Suivant(nombre) != nom) {
    if (!UniteDeMesure(Suivant(nombre))) return false;
    // "the 4 KB size limit": the measure qualifies the nouns that follow it together.
    const NoeudEN* n = Suivant(nombre, 2);
    while (n != nom && Nom(n)) n = Suivant(n);
    return n == nom;
  }
  return CardinalArabe(nombre) && nombre->DonneMot().size() >= kChiffresDUneEtiquette && !nombre->EstAnnee();
}

bool PlurielAppeleParThe(const NoeudEN* the, const NoeudEN* nom) {
  const NoeudEN *apres = Suivant(the), *avant = Precedent(the);
  // "the first and second chapter"; but "the second or third chapter" is one of them.
  const auto deuxOrdinaux = [](const NoeudEN* n) {
    return n->EstOrdinal() && Est(Suivant(n), Mot::And) && Est(Suivant(n, 2), &NoeudEN::EstOrdinal);
  };
  // "the eight century" is a slip for "eighth".
  const bool cardinal = CardinalEnChiffresOuEnLettres(apres) &&
                        !UnDe(u"one", u"zero", &NoeudEN::EstAnnee, &NoeudEN::EstIdentificateurDecennie)(apres) &&
                        !TraitUnion(Suivant(apres)) && !(Est(apres, Mot::Eight) && Suivant(apres) == nom) &&
                        !EstEtiquetteOuMesure(apres, nom);
  const bool ordinalEtCardinal =  // "the first two day"
      Est(apres, &NoeudEN::EstOrdinal) && Est(Suivant(apres), &NoeudEN::EstCardinal) && !Est(Suivant(apres), Mot::One);
  // Not "not at all the case", "all the planet is covered": the whole of one thing.
  const auto all = [&](const NoeudEN* n) {
    return Est(n, u"all") && PasPrecedayDeFirstOfNiAbove(n) && !Est(Precedent(n), u"at") &&
           !Est(Suivant(nom), {u"is", u"was", u"has"});
  };
  const bool partitif = all(avant) || (Est(avant, u"of") && (all(Precedent(avant)) || Est(Precedent(avant), u"some")));
  return Entre(the, nom, deuxOrdinaux) || cardinal || ordinalEtCardinal || (partitif && AdmetPlurielApresAll(nom));
}

bool DeterminantAppelleLePluriel(const NoeudEN* det, const NoeudEN* nom) {
  const auto romptLeGroupe = [](const NoeudEN* n) {
    return !DansSN(n) || Virgule(n) || PrepSelonCateg(n) || ConjonctionCoordination(n);
  };
  const auto plurielIntercale = [&](const NoeudEN* n) {
    return NomPlur(n) && !Est(n, u"sports") && !Entre(n, nom, romptLeGroupe);
  };
  // "errors on 404 page": a code counts nothing, with or without "the".
  if (DetPlur(det) && !Entre(det, nom, plurielIntercale) && !EstEtiquetteOuMesure(det, nom)) return true;

  const NoeudEN* apres = Suivant(det);
  if (Est(det, Mot::The)) return PlurielAppeleParThe(det, nom);
  if (Est(det, u"more")) {
    return NomComptableNonAmbiguNonComptableRare(nom) && !AdjSelonCateg(apres) &&
           !Ambigu(nom, Categorie::Adj, Categorie::Noun) && !Est(Precedent(det), u"no");
  }
  if (Est(det, u"all"))
    return AdmetPlurielApresAll(nom) ||
           (KindSortType(apres) && Est(apres, Flexion::Pluriel) && Est(Suivant(apres), u"of"));
  return UnDe(u"any", u"some")(det) && NomComptableNonAmbiguNonComptableRare(nom) &&  // "some pens and pencil"
         Est(Precedent(nom), &NoeudEN::EstConjCoord) && Est(Precedent(nom, 2), &NoeudEN::EstNomPluriel);
}

// "both the cat and the dog", "both their local leader or a bishop and the chaplain": "and" may come after the
// words that the first member gathers.
bool EstDansBothAnd(const NoeudEN* det, const NoeudEN* nom) {
  constexpr int kLongueurDuPremierMembre = 8;
  const auto etApresUneVirguleOuUnNom = [](const NoeudEN* n) {
    return Est(n, Mot::And) && (Est(Precedent(n), &NoeudEN::EstNom) || Virgule(Precedent(n)));
  };
  return (Est(det, u"both") || Est(Precedent(det), u"both")) &&
         (ADroite(nom, etApresUneVirguleOuUnNom, kLongueurDuPremierMembre) ||
          Autour(
              nom,
              [](const NoeudEN* n) {
                return Est(n, Mot::And) &&
                       (Est(Precedent(n), &NoeudEN::EstNom) ||
                        (Est(Suivant(n), {Chunk::B_NP, Chunk::I_NP}) && AGauche(n, &NoeudEN::EstNom, 2)));
              },
              2));
}

bool SingulierSeJustifie(const NoeudEN* det, const NoeudEN* nom) {
  const auto fermeDevantPluriel = [](const NoeudEN* n) {
    return ParentheseFermante(n) && Est(Suivant(n), &NoeudEN::EstNomPluriel);
  };
  // "these sorts of question", "two kinds of apple": the kinds are counted, and each may be named in the singular.
  // "a new variety of wheat grows": a variety that its verb counts as one is a kind.
  const bool apresKindOf =
      Est(Precedent(nom), u"of") && ((KindSortType(Precedent(nom, 2)) && Est(Precedent(nom, 2), Flexion::Pluriel)) ||
                                     (Est(Precedent(nom, 2), u"variety") && Est(Suivant(nom), Tag::VBZ)));
  return EstDansBothAnd(det, nom) || apresKindOf ||
         (Est(Precedent(nom), &NoeudEN::EstNomPluriel) && !Est(Precedent(nom), u"sports")) ||
         (PeutEtreNonComptable(nom) && det->DonneMot().Contient(u"lot", Malgray::Casse)) ||
         (ParentheseOuvrante(Suivant(nom)) &&
          ADroite(Suivant(nom), fermeDevantPluriel, 3)) ||  // "two radio (FM) stations"
         (Est(det, u"plenty of") && Est(nom, Propriete::NonComptable)) ||
         (Est(nom, u"breaststroke") && (det->EstCardinal() || Entre(det, nom, &NoeudEN::EstCardinal)));
}

// "these work", "many agree"
bool PeutEtrePronomEtVerbe(const NoeudEN* det, const NoeudEN* nom) {
  // "the two influence each other", "the three run through": the number stands for the people or things counted.
  const bool nombreApresThe = (Est(det, u"the") && Suivant(det, 2) == nom && Suivant(det)->EstCardinal()) ||
                              (det->EstCardinal() && Est(Precedent(det), u"the") && Suivant(det) == nom);
  const auto complementDuNombre = UnDe(u"to", u"that", u"out", u"each", u"each other", u"one another", u"through",
                                       u"with", Det, DeterminantPossessif, PronomPersonnelObjet);
  if (nombreApresThe && nom->PeutEtreCategEtFlexion(Categorie::Verb, Flexion::Base) && complementDuNombre(Suivant(nom)))
    return true;
  // "planet systems all lie in one plane", "they all agree": "all" after its plural stands apart from the verb.
  if (Est(det, u"all") && Suivant(det) == nom && UnDe(NomPlur, u"they", u"we", u"you")(Precedent(det)) &&
      nom->PeutEtreCategEtFlexion(Categorie::Verb, Flexion::Base))
    return true;
  if (Suivant(det) != nom || !nom->PeutEtreCategEtFlexion(Categorie::Verb, Flexion::Base)) return false;
  // "These house is old", "those dog barks" have their verb already; "those present are" holds an adjective.
  if (Est(Suivant(nom), &NoeudEN::EstVerbeFiniSelonTag) && !PeutEtre(nom, Categorie::Adj)) return false;
  // "I read these letter", "with these book": the determiner stands where a subject seldom does, and the word is
  // far more often a noun; "I think these work" and "I know these matter" keep their verb.
  constexpr int kEcartNomVerbe = 15;  // frequencies are on a logarithmic scale
  const bool surtoutNom = static_cast<int>(nom->DonneFrequenceMaxCateg(Categorie::Noun)) >=
                          static_cast<int>(nom->DonneFrequenceMaxCateg(Categorie::Verb)) + kEcartNomVerbe;
  if (UnDe(VerbeConjuguay, PrepSelonCateg)(Precedent(det)) && surtoutNom) return false;
  if (det->PeutEtreCateg(Categorie::PronDem)) {
    // "these book", "those dog in the yard": nothing after the word could be a verb's object or complement.
    const NoeudEN* suivant = Suivant(nom);
    return !surtoutNom || !(!suivant || PonctFinale(suivant) || PrepSelonCateg(suivant));
  }
  // "many plan to keep working", "many report that", "most turn out", "the two influence each other": what follows
  // is the verb's own complement.
  const bool complementDeVerbe = Est(Suivant(nom), {u"to", u"that", u"out", u"each", u"each other"});
  const bool pronom = det->PeutEtreCateg(Categorie::PronIndef) || Est(det, {u"many", u"most", u"few", u"several"});
  if (pronom && complementDeVerbe) return true;
  const auto autreVerbe = [](const NoeudEN* n) { return VerbeConjuguay(n) || ToInfinitif(Precedent(n)); };
  return det->PeutEtreCateg(Categorie::PronIndef) && !Autour(nom, autreVerbe, 15) && !PonctFinale(Suivant(nom));
}

bool EstSingulierApresDetPluriel(const NoeudEN* nom) {
  // "six pence": a word that the dictionary has only as a plural is one, whatever its tag.
  const bool seulementPluriel =
      PeutEtre(nom, Categorie::Noun, Flexion::Pluriel) && !PeutEtre(nom, Categorie::Noun, Flexion::Base);
  if (!Precedent(nom) || !nom->EstNomSingulier() || seulementPluriel || !Connu(nom) || FlexionSingPlurIdentiques(nom) ||
      NomNonComptableNonAmbiguComptableRare(nom) || PrecedayOuSuiviDeTDU(nom) || Est(nom, Propriete::Mois) ||
      Nom(Suivant(nom)) || Est(Precedent(nom), u"o'clock")) {
    return false;
  }
  const NoeudEN* det = nom->TrouveDeterminant();
  // "one of my friend's brothers": the quantifier before "of" counts the brothers, and the friend may be one.
  const bool possesseurApresPartitif =
      ClitiquePoss(Suivant(nom)) && Est(Precedent(det), u"of") && (Est(det, Mot::The) || DeterminantPossessif(det));
  return det && !possesseurApresPartitif && DeterminantAppelleLePluriel(det, nom) && !SingulierSeJustifie(det, nom) &&
         !PeutEtrePronomEtVerbe(det, nom);
}

// "three car", where the number can only count the noun. A number or a noun that a spelling correction has just made
// ("tne food", "two gooses") is only a guess, and earns no certainty.
bool EstCompteParUnNombreEnLettres(const NoeudEN* det, const NoeudEN* nom) {
  if (det->EstCorrigePar(GenreGenerateur::Ortho) || nom->EstCorrigePar(GenreGenerateur::Ortho)) return false;
  if (Est(det, Mot::The))
    return ADroite(
        det, [&](const NoeudEN* n) { return CardinalEnLettres(n) && Suivant(n) == nom; }, 2);
  if (!DansNombreEnLettres(det) || OrdinalEnLettres(det) || Est(det, ClasseCasse::Initiale)) return false;
  if (Est(det, Mot::Eight) && FinNombreEnLettres(det) && DebutNombreEnLettres(det) && Est(Precedent(det), u"the"))
    return false;
  if (UnDe(u"pm", Mot::Century)(nom) || PrenomOuNomDeFamilleOuPersonnage(nom) || UniteDeMesure(Precedent(nom)))
    return false;
  const NoeudEN* suivant = Suivant(nom);
  // "three core needs every child has": a plural that the tagger took for the verb, where another verb follows.
  const bool pluriel = NomPlur(suivant) || (PeutEtre(suivant, Categorie::Noun, Flexion::Pluriel) &&
                                            Est(suivant, Tag::VBZ) && ADroite(suivant, VerbeConjuguay));
  const bool qualifieLaSuite = ADroite(nom, Mot::Old, 2) || pluriel || ConjonctionCoordination(suivant) ||
                               (Ponctuation(suivant) && NomPlur(Suivant(suivant)));
  return !qualifieLaSuite && !Entre(det, nom, [](const NoeudEN* n) {
    return OrdinalEnLettres(n) || VerbePartPresent(n) || (EstExactement(n, u"-") && !DansNombreEnLettres(Suivant(n)));
  });
}

// "most of the book" and "some of the apple" may name a share of one thing; "most of the student" cannot.
bool PeutEtrePartDUnSeul(const NoeudEN* nom) {
  constexpr Vue kPartitifs[] = {u"all", u"most", u"some", u"more", u"less", u"much", u"part"};
  const auto ouvreLePartitif = [&](const NoeudEN* n) { return Est(n, kPartitifs) && Est(Suivant(n), u"of"); };
  return AGauche(nom, ouvreLePartitif, 4) && !Est(nom, Propriete::Humain) &&
         !UnDe(u"are", u"were", u"have")(Suivant(nom));
}

double PoidsDuPluriel(const NoeudEN* det, const NoeudEN* nom) {
  if (EstCompteParUnNombreEnLettres(det, nom)) return kBonusPlurielCertain;
  return PeutEtrePartDUnSeul(nom) ? kPoidsPeutEtrePartDUnSeul : 0;
}

// ---- Groups that the chunker is known to misread ----

// The group stands where a clause begins, and so where its subject goes: "how an individual deals", "a trait an
// individual shares", "why this works".
bool OuvreUneProposition(const NoeudEN* det) {
  const NoeudEN* avant = Precedent(det);
  return !avant || Virgule(avant) || ConjonctionSubordination(avant) || Nom(avant) ||
         UnDe(Tag::WRB, Tag::WP, Tag::WDT, u"that", u"if", u"when", u"because", u"whether", u"where", u"why")(avant);
}

// "one suspects", "a rat scurries", "an individual wishes to", "when an executive issues an order", "why this works":
// no other verb is left for the clause.
bool EstPlutotLeVerbe(const NoeudEN* nom) {
  const NoeudEN *avant = Precedent(nom), *det = nom->TrouveDeterminant();
  if (!PeutEtre(nom, Categorie::Verb, Flexion::TroisiemeSing) || Est(Suivant(nom), &NoeudEN::EstVerbeFiniSelonTag))
    return false;
  const bool sujetEnTete = det && OuvreUneProposition(det) &&
                           ((avant == det && PronomAmbiguDet(det)) ||
                            (Precedent(avant) == det && PeutEtre(avant, Categorie::Noun) && !NomPlur(avant)));
  return UnDe(NomSing, ClasseCasse::Initiale, u"another")(avant) ||
         (Est(avant, u"one") && !PonctFinale(Suivant(nom))) ||
         (PeutEtre(avant, Categorie::Noun) && Est(Suivant(nom), {u"to", u"that"})) || sujetEnTete;
}

// "numerous layout and design options", "a 15 meter high wall", "two of my fabric related hobbies", "many trade and
// financial ties", "all separate, rival bands", "the three stock “answers”": the noun qualifies, as a modifier beside
// others, the head that follows.
bool QualifieUnNomPlusLoin(const NoeudEN* nom) {
  const NoeudEN *suivant = Suivant(nom), *ensuite = Suivant(suivant);
  if (ParentheseOuvrante(suivant) && suivant->EstCollayAuPrecedent()) return true;  // "other firm(s)"
  // "all argument and return types": the second modifier may be read as a verb.
  if (AndOuOr(suivant))
    return (UnDe(NomSing, Tag::JJ)(ensuite) || (PeutEtreNomSingulier(ensuite) && !UnDe(Tag::CD, Det)(ensuite))) &&
           NomPlur(Suivant(ensuite));
  if (Virgule(suivant))
    return PeutEtre(nom, Categorie::Adj) && Est(ensuite, Tag::JJ) && NomPlur(ADroite(ensuite, UnDe(Nom, Virgule), 2));
  if (GuillemetDouble(suivant) && !suivant->EstCollayAuPrecedent()) return NomPlur(ensuite);
  return UnDe(Adj, Tag::VBN)(suivant) && UnDe(Nom, Adj, &NoeudEN::EstTraitDUnion)(ensuite) && !Est(suivant, u"last");
}

constexpr Vue kNomsDeNombreInvariables[] = {u"pair", u"dozen", u"score", u"brace", u"yoke"};

// The determiner goes with a singular too: "the second most populous city", "other material", "a $2 billion deal".
bool AdmetLeSingulier(const NoeudEN* det, const NoeudEN* nom) {
  // "most other activity", "the most risk", "the most study of any": "most" measures a mass as well as it counts;
  // not a share of a whole, "in most part of Europe". Before an adjective after "be" it is the adjective's degree,
  // with its article or without ("this is most beautiful city" lacks "the", not a plural); "most big company pays"
  // is still a count.
  // "some of the richest and most artistically dynamic": an adjective after "most" and its adverb is the degree's, and
  // names the ones that have it. "The oldest and most complicated factor": after "and" beside another degree, "most"
  // is a degree too.
  if (Est(Precedent(nom), Tag::RB) && Est(Precedent(nom, 2), u"most") && PeutEtre(nom, Categorie::Adj)) return true;
  const auto degre = [](const NoeudEN* n) { return Est(n, u"most") || PeutEtre(n, Flexion::Superlatif); };
  if (Est(det, u"most") && AndOuOr(Precedent(det)) && AGauche(Precedent(det), degre, 3)) return true;
  if (Est(det, u"most"))
    return (PeutEtreNonComptable(nom) && (!Est(Suivant(nom), Mot::Of) || Est(Precedent(det), u"the"))) ||
           (Suivant(det) != nom && AGauche(det, UnDe(u"the", DeterminantPossessif, ClitiquePoss, AOuAn), 3)) ||
           (Suivant(det) != nom && Est(Suivant(det), Tag::JJ) && VerbeBe(Precedent(det)));
  // "decisions of more consequence", "of more use": "of" and a degree give a quality, not a count.
  // "the ground was more firm": a word that can be an adjective takes "more" as its degree.
  // "for more complex inline assembly": before an adjective, "more" is its degree. "More good than harm": weighed
  // against a mass, the noun is one too.
  if (Est(det, u"more") && Suivant(det) != nom && PeutEtre(Suivant(det), Categorie::Adj)) return true;
  if (Est(det, u"more") && Est(Suivant(nom), u"than") && NomSing(Suivant(nom, 2)) && !Det(Suivant(nom, 2)) &&
      PeutEtreNonComptable(Suivant(nom, 2)))
    return true;
  if (Est(det, {u"other", u"different", u"more"}))
    return PeutEtreNonComptable(nom) || ClitiquePoss(Precedent(det)) || UnDe(Virgule, Mot::Or)(Precedent(det)) ||
           (Est(det, u"more") && (Est(Precedent(det), u"of") || nom->PeutEtreCateg(Categorie::Adj)));
  // "0.8 solar mass", "1.5 litre of water": a decimal measures an amount rather than counting it.
  if (det->EstCardinal() && det->DonneMot().Contient(u'.')) return true;
  // "two pair of shoes", "three dozen of them": a noun of number keeps its singular after the figure.
  if (det->EstCardinal() && Est(nom, kNomsDeNombreInvariables) && Est(Suivant(nom), Mot::Of)) return true;
  // "a “one size fits all” plan": the determiner belongs to a quoted phrase that qualifies the noun.
  if (Entre(det, nom, &NoeudEN::EstGuillemet)) return true;
  // "both your short- and long-term memory": the words joined are the noun's modifiers.
  if (Entre(det, nom, [](const NoeudEN* n) { return AndOuOr(n) && TraitUnion(Precedent(n)); })) return true;
  const NoeudEN* avant = Precedent(det);
  if (TraitUnion(avant) && !DansNombreEnLettres(Precedent(avant))) return true;  // "the number-three player"
  if (Est(avant, u"of")) {  // "those of the winner", "line 4 of the poem"
    return Est(Precedent(avant), {u"those", u"number"}) ||
           (CardinalArabe(Precedent(avant)) && Nom(Precedent(avant, 2)));
  }
  if (AGauche(nom, UnDe(SymboleMonetaire, u"%"), 3)) return true;  // "a $2 billion deal", "a 60% price increase"
  // "a 6–3 vote", "another 2013–14 case", "another complicated 2013–14 case": a score or a span of years, which the
  // dictionary may read as an interval rather than a number; adjectives may stand before it.
  constexpr int kJusquALArticle = 5;
  const bool etendue =
      det->DonneMot().Contient(u'–') || det->DonneMot().Contient(u'-') ||
      (det->EstCardinal() && EstUnDesSignes(Precedent(det), u"–-") && CardinalArabe(Precedent(det, 2)));
  if (etendue && AGauche(det, UnDe(AOuAn, u"another", u"the", DeterminantPossessif), kJusquALArticle)) return true;
  if (!det->EstCardinal()) return false;
  // "the HTTP/2 session", "a 1/2 cup": a figure joined by a slash to the word before it is part of a name or a
  // fraction.
  if (EstExactement(avant, u"/") && det->EstCollayAuPrecedent() && avant->EstCollayAuPrecedent()) return true;
  // "the top three approach", "the number two spot": the number ranks the one thing.
  if (Est(Precedent(det), {u"top", u"number"})) return true;
  // "two time spans", "three core values": the noun qualifies a plural that the tagger took for a verb.
  const NoeudEN* suivant = Suivant(nom);
  if (Est(suivant, Tag::VBZ) && PeutEtre(suivant, Categorie::Noun, Flexion::Pluriel) &&
      suivant->DonneFrequenceMaxCateg(Categorie::Noun) > suivant->DonneFrequenceMaxCateg(Categorie::Verb))
    return true;
  // "an ISO 9001 audit", "methyltransferase 3 beta": a figure after a name or a singular noun labels it; so does one
  // glued by a slash to the name before it, "the HTTP/2 session".
  const bool versionDUnNom =
      EstUnDesSignes(avant, u"/") && avant->EstCollayAuPrecedent() && avant->EstCollayAuSuivant();
  if (CardinalArabe(det) && (NomPropre(avant) || NomSing(avant) || versionDUnNom || Est(Suivant(nom), Mot::Old)))
    return true;
  // "a 4 KB limit", "the 404 page", "your 500 page": after a determiner of one, the figure labels or measures the noun.
  const NoeudEN* article =
      AGauche(det, UnDe(AOuAn, u"every", u"the", u"this", u"that", DeterminantPossessif, ClitiquePoss), 2);
  return (article && !Entre(article, det, UnDe(Nom, PrepSelonCateg)) && CardinalArabe(det)) ||
         Est(Precedent(det), u"per") || det->DonneMot().Contient(u'.');
}

// "two ASCII forward-slash characters": the parser hangs the number, or the noun itself, on a plural further on in
// the same group, which the noun qualifies; "two car and three bikes" are two groups.
bool CompteUnPlurielPlusLoin(const NoeudEN* det, const NoeudEN* nom) {
  const auto pluriel = [&](const NoeudEN* tete) {
    return NomPlur(tete) && Precede(nom, tete) &&
           !Entre(nom, tete, UnDe(ConjonctionCoordination, Virgule, Det, &NoeudEN::EstCardinal));
  };
  return (Est(det, Relation::num) && pluriel(Mere(det))) || (Est(nom, Relation::nn) && pluriel(Mere(nom)));
}

struct MiseAuPluriel {
  double poids;
  bool avecClitique;  // "these boy's" becomes "these boys'"
};

std::optional<MiseAuPluriel> DoitEtrePluriel(const NoeudEN* nom) {
  if (EstSingulierApresOneOfThe(nom)) return MiseAuPluriel{kBonusPlurielCertain, false};
  if (!EstSingulierApresDetPluriel(nom)) return std::nullopt;
  const NoeudEN* det = nom->TrouveDeterminant();
  if (QualifieUnNomPlusLoin(nom) || AdmetLeSingulier(det, nom)) return std::nullopt;
  if (CompteUnPlurielPlusLoin(det, nom)) return std::nullopt;
  // "All data lie in one folder", "these criteria apply": a plural, Latin or Greek ones too, stands before the word,
  // which is its verb.
  const NoeudEN* avant = Precedent(nom);
  if (avant != det && Precede(det, avant) && (NomPlur(avant) || PeutEtre(avant, Categorie::Noun, Flexion::Pluriel)) &&
      PeutEtreVerbeBase(nom))
    return std::nullopt;
  const bool avecClitique = NomSingDontPlurFinitParSSuiviDeClitPossAposS(nom) &&
                            !(Est(det, u"the") && ADroite(Suivant(nom), Propriete::NonComptable, 2));
  return MiseAuPluriel{PoidsDuPluriel(det, nom), avecClitique};
}

ChaineN AvecLaCasseDe(const NoeudEN* nom, Vue forme) {
  const bool sigle = Est(nom, ClasseCasse::Majuscules) && nom->DonneLongueur() <= 3;  // "DVDs"
  return sigle ? ChaineN(forme) : AppliqueClasseCasse(forme, nom->DonneClasseCasse());
}

void CorrigeAccordDetNom(const NoeudEN* nom, Derivation& derivation) {
  if (EstLeSeulVerbePossible(nom)) return;
  const auto propose = [&](const ChaineN& forme, double poids, bool avecClitique = false) {
    if (forme.EstVide() || !AAutreForme(nom, forme)) return;
    derivation.Propose(nom, avecClitique ? Suivant(nom) : nom, AvecLaCasseDe(nom, forme) + (avecClitique ? u"'" : u""),
                       MsgAccordDetNom, poids);
  };
  // Part of a name: "a United Nations report", "This Means War". A heading whose plural determiner has its capital
  // too still counts its noun: "These Book Reviews" has its plural, "These Book" lacks it.
  if (Est(nom, ClasseCasse::Initiale)) {
    const NoeudEN* det = nom->TrouveDeterminant();
    const bool enTitre = det && Suivant(det) == nom && Est(det, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase});
    if (!enTitre || !Est(det, {u"these", u"those"})) return;
    if (const auto pluriel = DoitEtrePluriel(nom)) propose(nom->DonnePluriel(), pluriel->poids, pluriel->avecClitique);
    return;
  }
  if (const auto poids = DoitEtreSingulier(nom)) {
    if (EstPlutotLeVerbe(nom)) return;
    propose(nom->DonneFormeCanonique(), *poids + (DeterminantEstContigu(nom) ? kBonusDeterminantContigu : 0));
  } else if (const auto pluriel = DoitEtrePluriel(nom)) {
    propose(nom->DonnePluriel(), pluriel->poids, pluriel->avecClitique);
  }
}

}  // namespace

template <>
void GenEvalAccordDetNom::Examine(const ListeNoeuds& noeuds, Derivation& derivation) const {
  for (const NoeudEN* noeud : noeuds) {
    if (!noeud->EstCorrigePar(GenreGenerateur::AccordDetNom)) CorrigeAccordDetNom(noeud, derivation);
  }
}

}  // namespace parlix
