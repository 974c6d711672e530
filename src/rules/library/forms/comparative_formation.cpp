/*
 * Finds adjectives used with "more" or "most" although they take an ending instead, corrects them,
 * and explains the correction. The tests start from the forms that the dictionary gives for an
 * adjective, then use its head noun and neighbours to decide whether "more" bears on the adjective
 * or on the noun. The actions rebuild the text without "more" or "most", or cut a surplus ending.
 * Comparative and superlative share the same code for lists of adjectives and for messages, driven
 * by a Degre value. Smaller groups deal with "real" as an adverb, participles in "-in'" and "most"
 * for "almost".
 */
#include "rules/library/forms/comparative_formation.h"

#include "rules/engine/registry.h"
#include "rules/library/forms/comparatives.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/user_text.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Holds everything that differs between the two degrees, so that MetsAdjectifsAuDegre and
// MessageDegres are written once.
struct Degre {
  // A pointer to the member function of the node that gives the form, called as
  // (n->*degre.forme)().
  ChaineN (NoeudEN::*forme)() const;
  // Both sentences take the adjective first and its new form second. The next ones begin with a
  // space because they are appended without a separator.
  Vue premier;  // the first sentence of the message, then the next ones
  Vue suivant;
  Vue simple;  // without the adjectives
  CodeErreur code;
};

constexpr Degre kComparatif{&NoeudEN::DonneComparatif, u"The comparative form of the adjective \vG%s\vg is \vG%s\vg.",
                            u" The comparative of \vG%s\vg is \vG%s\vg.",
                            u"These adjectives form their comparative with \vG-er\vg.", CodeErreur::EN_Comparative};
constexpr Degre kSuperlatif{&NoeudEN::DonneSuperlatif, u"The superlative form of the adjective \vG%s\vg is \vG%s\vg.",
                            u" The superlative form of \vG%s\vg is \vG%s\vg.",
                            u"These adjectives form their superlative with \vG-est\vg.", CodeErreur::EN_Superlative};

// In these relations the adjective belongs to a clause or a coordination, even when its head is a
// noun. The callers therefore do not treat it as a plain modifier of that noun.
bool EstRelationDeProposition(const NoeudEN* n) {
  return Est(n, Relation::conj) || Est(n, Relation::infmod) || Est(n, Relation::rcmod);
}

// The words after "more" or "most" as the text spaces them, each adjective in the degree: the commas of a list keep
// their place ("bigger, stronger and taller").
bool MetsAdjectifsAuDegre(CorrectionCandidate& c, const Degre& degre) {
  // Starting at the second node is what removes "more" or "most" from the text.
  const NoeudEN* premier = c.DonneDeuxiemeNoeud();
  // The loop stops only when it meets the last node, so a last node placed before the first
  // adjective would never be reached.
  if (!premier || !c.dernier || c.dernier->EstAvant(premier)) return false;
  const Hypothese* lecture = premier->DonneHypothese();
  ChaineN texte;
  for (const NoeudEN* n = premier;; n = n->Suivant()) {
    const ChaineN forme = Adj(n) ? (n->*degre.forme)() : ChaineN();
    // One adjective without a form in this degree cancels the whole correction. Nothing has been
    // written to the candidate yet, so no half-converted list can result.
    if (Adj(n) && forme.empty()) return false;
    texte += forme.empty() ? n->DonneMot() : forme;
    // Leaving before the spacing is copied keeps the text that follows the last word out of the
    // replacement, and avoids reading a node beyond it.
    if (n == c.dernier) break;
    // The characters between two nodes are copied from the text. In "big, strong", nothing lies
    // between "big" and the comma and one space follows the comma, which gives "bigger, stronger".
    texte += lecture->DonneTexte().substr(n->DonneFin(), n->Suivant()->DonneDebut() - n->DonneFin());
  }
  return c.Remplace(texte);
}

Message MessageDegres(const CorrectionCandidate& c, const Degre& degre) {
  ChaineN texte;
  // The first adjective gets the full sentence and the others the short one; the text still being
  // empty is what tells them apart. "Big" and "strong" give "The comparative form of the adjective
  // big is bigger. The comparative of strong is stronger."
  for (const NoeudEN* adjectif : c.DonneGroupe(u"adj")) {
    texte += Formate(texte.empty() ? degre.premier : degre.suivant,
                     TexteUtilisateur(EnMinuscules(adjectif->DonneMot())), (adjectif->*degre.forme)());
  }
  if (texte.empty()) texte = degre.simple;  // without adjectives, the plain wording
  return {std::move(texte), Niveau::Certain, degre.code, Guide::Gram_ComparativeSuperlative, Regroupement::Adjectif};
}

}  // namespace

// Words in "-er" are refused at once, whether they are already comparatives, like "bigger", or
// plain adjectives, like "clever". An adjective with no known comparative is refused too, as there
// would be nothing to propose.
bool AdjAvecFormeComparativeEnErSeulement(const NoeudEN* n) {
  if (!Adj(n) || TerminePar(n->DonneMot(), u"er")) return false;
  const std::vector<ChaineN> formes = n->DonneFormesComparatives();
  if (formes.empty()) return false;
  // A single form with "more" is enough to make "more" correct, so all the forms are checked for
  // it before any is accepted below.
  for (const ChaineN& forme : formes) {
    if (forme.CommencePar(u"more", Malgray::Casse)) return false;
  }
  for (const ChaineN& forme : formes) {
    // An irregular form without these letters does not qualify: "bad", with "worse" alone, gives
    // false.
    if (forme.Contient(u"er")) return true;
  }
  return false;
}

bool AdjAvecFormeComparativeEnErSeulementDependantDUnNom(const NoeudEN* n) {
  return AdjAvecFormeComparativeEnErSeulement(n) && Nom(Mere(n));
}

// An adjective coordinated with another, as in "big and strong", is refused here, since correcting
// only the first would leave the list uneven.
bool AdjAvecFormeComparativeEnErSeulementDependantDUnNomNonSuiviDUnAutreAdjectif(const NoeudEN* n) {
  return AdjAvecFormeComparativeEnErSeulementDependantDUnNom(n) && NonCoordonneAvecUnAutreAdjectif(n);
}

// "more young people": the adjective stands before a plural or uncountable noun that "more" may count.
bool AdjAvecFormeComparativeEnErSeulementDependantDUnNomPlurOuNonComptableSaufTime(const NoeudEN* n) {
  if (!AdjAvecFormeComparativeEnErSeulement(n)) return false;
  const NoeudEN* tete = Mere(n);
  // The test on the noun comes first, so EstAvant is reached only with a head that has passed it.
  return NomPlurOuNonComptableSaufTime(tete) && !EstRelationDeProposition(n) && n->EstAvant(tete);
}

// "More" cannot count a singular countable noun, so in "a more big house" it has to bear on the
// adjective. The plural case is ambiguous and has its own test above.
bool AdjAvecFormeComparativeEnErSeulementDependantDUnNomSingComptable(const NoeudEN* n) {
  if (!AdjAvecFormeComparativeEnErSeulement(n)) return false;
  const NoeudEN* tete = Mere(n);
  return NomSing(tete) && NomComptableAmbiguNonComptableRare(tete);
}

bool AdjAvecFormeComparativeEnErSeulementDependantDUnNomSingComptableNonSuiviDUnAutreAdjectif(const NoeudEN* n) {
  return AdjAvecFormeComparativeEnErSeulementDependantDUnNomSingComptable(n) && NonCoordonneAvecUnAutreAdjectif(n);
}

bool AdjAvecFormeComparativeEnErSeulementNeDependantPasDUnNomNonSuiviDUnAutreAdjectif(const NoeudEN* n) {
  return AdjAvecFormeComparativeEnErSeulementNeDependantPasDUnNom(n) && NonCoordonneAvecUnAutreAdjectif(n);
}

bool NomPlurOuNonComptableSaufTime(const NoeudEN* n) {
  return (NomPlur(n) || NomSingNonComptable(n)) && !Est(n, u"time");
}

bool AdjAvecFormeComparativeEnErSeulementNeDependantPasDUnNom(const NoeudEN* n) {
  // With a hyphen after it, the adjective is only part of a compound, as in "more long-term", and
  // "more" bears on the whole.
  if (!AdjAvecFormeComparativeEnErSeulement(n) || TraitUnion(Suivant(n))) return false;
  // A word such as "light" can also be an uncountable noun, and "more light" is then correct. It
  // is kept only if the context shows an adjective.
  if (AdjAmbiguNom(n) && AUnNomNonComptableParmiMotsNonDesambiguises(n) && !DansContexteDeAdj(n)) return false;
  const NoeudEN* tete = Mere(n);
  if (!Nom(tete)) return true;
  // A noun as head does not settle the matter: the adjective still counts as independent if it
  // belongs to a clause or does not stand before that noun.
  return EstRelationDeProposition(n) || !n->EstAvant(tete);
}

// Without any superlative form, the dictionary says nothing: "most American" is no error.
bool AdjAvecFormeSuperlativeEnEstSeulement(const NoeudEN* n) {
  if (!Connu(n) || !Adj(n)) return false;
  const std::vector<ChaineN> formes = n->DonneFormesSuperlatives();
  if (formes.empty()) return false;
  for (const ChaineN& forme : formes) {
    if (forme.CommencePar(u"most", Malgray::Casse)) return false;
  }
  // Unlike the comparative test, this does not require the usual letters in the form, so an
  // adjective whose only superlative is irregular, like "worst", is accepted.
  return true;
}

bool AdjAvecFormeSuperlativeEnEstSeulementNonSuiviDUnAutreAdjectif(const NoeudEN* n) {
  return AdjAvecFormeSuperlativeEnEstSeulement(n) && NonCoordonneAvecUnAutreAdjectif(n);
}

// An unknown word that is an adjective with an ending too many, for the rules that take the ending off after "more"
// and "most": "more beautifuller", "the most awesomest".
bool AdjectifSansSaFin(const NoeudEN* n, int caracteres) {
  // At least three letters must remain once the ending is off: with two letters to remove, the
  // word needs five or more. This keeps very short unknown words from matching an adjective by
  // chance.
  if (!MotInconnu(n) || n->DonneLongueur() <= caracteres + 2) return false;
  // Only a base form counts: "beautifuller" less two letters gives "beautiful", whereas "worser"
  // less one gives "worse", which is a comparative, and fails.
  return EstMotDansDico(SansFin(n->DonneMot(), caracteres), Categorie::Adj, Flexion::Base);
}

// The number of letters tested has to equal the number removed by the action of the same rule: one
// for SupprimeR, two for SupprimeEr or SupprimeSt, three for SupprimeEst. Otherwise the
// replacement is not the word that was looked up.
bool AdjectifSansSaDerniereLettre(const NoeudEN* n) { return AdjectifSansSaFin(n, 1); }
bool AdjectifSansSesDeuxDernieresLettres(const NoeudEN* n) { return AdjectifSansSaFin(n, 2); }
bool AdjectifSansSesTroisDernieresLettres(const NoeudEN* n) { return AdjectifSansSaFin(n, 3); }

// Follows a list from comma to comma until something settles it. From "big" in "big, strong and
// tall", the comma leads to "strong", then "and tall" gives false. In "big, strong house" no
// conjunction comes, so the result is true: commas alone do not make a coordination here. A null
// node gives false.
bool NonCoordonneAvecUnAutreAdjectif(const NoeudEN* n) {
  for (const NoeudEN* adjectif = n; adjectif;) {
    const NoeudEN* lien = Suivant(adjectif);
    const NoeudEN* autre = Suivant(lien);
    if (ConjonctionCoordination(lien) && AdjNonFlechi(autre)) return false;
    if (!Virgule(lien) || !AdjNonFlechi(autre)) return true;
    adjectif = autre;
  }
  return false;
}

bool NonPrecedayDUnAutreComparatifNiDUnDet(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* deuxieme = Precedent(avant);
  if (!avant) return true;
  // In "bigger and more beautiful", the second comparative is tied to the first and is not judged
  // by itself.
  if (ConjonctionCoordination(avant) && deuxieme && (FormeComparative(deuxieme) || Est(deuxieme, u"more")))
    return false;
  if (Det(avant)) return false;
  // An adverb may separate the determiner from the word, as in "a much more", so one more word
  // back is checked.
  return !Adv(avant) || !Det(deuxieme);
}

// Refuses the second "more" of "more and more"; the first one passes.
// RemplaceParDoubleComparatifEnEr deals with the whole expression.
bool PasDansMoreAndMore(const NoeudEN* n) { return n && !(Est(Precedent(n), u"and") && Est(Precedent(n, 2), u"more")); }

// "Real good", not "real estate agents", "a real-time view" or "no real Christian". The tagger often takes the
// adjective for a noun after "real": "real good" is "real" and "good", in its reading of an adjective.
bool AdvReal(const NoeudEN* n) {
  const NoeudEN* adjectif = Suivant(n);
  if (!Est(n, u"real") || !(Adj(adjectif) || PeutEtre(adjectif, Categorie::Adj)) ||
      Est(adjectif, ClasseCasse::Initiale) || PeutEtre(adjectif, Categorie::Prefix) || TraitUnion(Suivant(adjectif)) ||
      MotContient(adjectif, u"-"))
    return false;
  // After "any", "no" or "some", "real" more likely qualifies a noun. With no word before it,
  // there is nothing to check.
  return !Precedent(n) || PasAnyPasNoPasSome(Precedent(n));
}

// The apostrophe is normalised on a copy, so a curly one matches the straight one of the pattern.
// The tag JJ is accepted because a participle such as "amazin'" may be read as an adjective.
bool GerondifFinissantEnInApos(const NoeudEN* n) {
  return n && TerminePar(ChaineN(n->DonneMot()).NormaliseApostrophe(), u"in'", Malgray::CasseEtVariante) &&
         (n->EstCategVerbe() || Est(n, Tag::VBG) || Est(n, Tag::JJ));
}

// A doubled or misplaced ending: "bestest" gives "best", "worser" gives "worse".
bool SupprimeFin(CorrectionCandidate& c, int caracteres) {
  const Vue mot = c.DonneMotPremierNoeud();
  // The strict comparison always leaves at least one letter of the word.
  return Longueur(mot) > caracteres && c.Remplace(SansFin(mot, caracteres));
}

// The four actions cut a number of letters without looking at which ones, so the rule must have
// checked the ending. "Bestest" needs SupprimeEst, and "worser" needs SupprimeR.
bool SupprimeEr(CorrectionCandidate& c) { return SupprimeFin(c, 2); }
bool SupprimeEst(CorrectionCandidate& c) { return SupprimeFin(c, 3); }
bool SupprimeR(CorrectionCandidate& c) { return SupprimeFin(c, 1); }
bool SupprimeSt(CorrectionCandidate& c) { return SupprimeFin(c, 2); }

// "more and more big" gives "bigger and bigger".
bool RemplaceParDoubleComparatifEnEr(CorrectionCandidate& c) {
  if (!c.dernier) return false;
  const ChaineN comparatif = c.dernier->DonneComparatif();
  return !comparatif.empty() && c.Remplace(Formate(u"%s and %s", comparatif, comparatif));
}

// Handles a single adjective: "more big" gives "bigger". When other words follow in the candidate,
// the version for several adjectives is needed, because this one writes nothing but the form of
// the second node.
bool SupprimeMoreEtMetAdjectifAuComparatif(CorrectionCandidate& c) {
  const NoeudEN* adjectif = c.DonneDeuxiemeNoeud();
  return adjectif && c.Remplace(adjectif->DonneComparatif());
}

bool SupprimeMostEtMetAdjectifAuSuperlatif(CorrectionCandidate& c) {
  const NoeudEN* adjectif = c.DonneDeuxiemeNoeud();
  return adjectif && c.Remplace(adjectif->DonneSuperlatif());
}

bool SupprimeMoreEtMetAdjectifsAuComparatif(CorrectionCandidate& c) { return MetsAdjectifsAuDegre(c, kComparatif); }

bool SupprimeMostEtMetAdjectifsAuSuperlatif(CorrectionCandidate& c) { return MetsAdjectifsAuDegre(c, kSuperlatif); }

Message MsgFormationComparatifAlerte(const CorrectionCandidate& c) {
  const NoeudEN* adjectif = c.DonneNoeud();
  const ChaineN mot = TexteUtilisateur(EnMinuscules(MotDe(adjectif)));
  const ChaineN comparatif = adjectif ? adjectif->DonneComparatif() : ChaineN();
  // The second half of the explanation appears only if the last word has a head, which is quoted
  // as the noun without a test of its category. The wording therefore suits rules where the
  // adjective depends on a noun: "more young people" gives "young", "younger" and "people". Either
  // reading may be the intended one, hence the level Possible.
  const NoeudEN* nom = Mere(c.dernier);
  return {
      nom ? Formate(u"If \vGmore\vg modifies the adjective \vG%s\vg, \vGmore %s\vg is incorrect and the comparative "
                    u"form, \vG%s\vg, should be used. If \vGmore\vg modifies the noun \vG%s\vg, the phrase is "
                    u"correct.",
                    mot, mot, comparatif, TexteUtilisateur(nom->DonneMot()))
          : Formate(u"If \vGmore\vg modifies the adjective \vG%s\vg, \vGmore %s\vg is incorrect and the comparative "
                    u"form, \vG%s\vg, should be used.",
                    mot, mot, comparatif),
      Niveau::Possible, CodeErreur::EN_Comparative, Guide::Gram_ComparativeSuperlative, Regroupement::AlerteAdjectif};
}

Message MsgFormationComparatifs(const CorrectionCandidate& c) { return MessageDegres(c, kComparatif); }

Message MsgFormationSuperlatifs(const CorrectionCandidate& c) { return MessageDegres(c, kSuperlatif); }

// The whole expression is quoted in lower case, but only its last word is kept in the suggestion:
// "Most everyone" gives "almost everyone".
Message MsgMostFamilier(const CorrectionCandidate& c) {
  return {Formate(u"The expression \vG%s\vg is informal. Use \vG%s\vg instead.",
                  TexteUtilisateur(EnMinuscules(c.DonneTexteNoeuds())),
                  TexteUtilisateur(Joins({u"almost ", c.DonneMotDernierNoeud()}))),
          Niveau::Probable, CodeErreur::EN_RegisterInformal, Guide::Style_Informal, Regroupement::AlerteNiveaux};
}

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgAlertePerformant",
     u"Some consider the word \vGperformant\vg to be acceptable in the domain of computer science, while others "
     u"advise against using it. Consider \vGefficient\vg, \vGeffective\vg, or \vGsuccessful\vg instead.",
     Niveau::Possible, CodeErreur::EN_WordChoice, Guide::LienDicoDef, Regroupement::AlerteConfusions},
    {"MsgAlerteInFamilier",
     u"Abbreviating the present participle by replacing the final \vGg\vg with an apostrophe is informal.",
     Niveau::Probable, CodeErreur::EN_RegisterInformal, Guide::Style_Informal, Regroupement::AlerteNiveaux},
    {"MsgRealAdv",
     u"\vGReal\vg used as an adverb is non-standard or informal. Consider using \vGreally\vg or \vGvery\vg instead.",
     Niveau::Probable, CodeErreur::EN_RegisterNonStandard, Guide::LienDicoDef, Regroupement::AlerteNiveaux},
};

void EnregistreFormationDesDegres(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AdjAvecFormeComparativeEnErSeulement, AdjAvecFormeComparativeEnErSeulementNeDependantPasDUnNom,
             AdjAvecFormeSuperlativeEnEstSeulement, NonCoordonneAvecUnAutreAdjectif,
             AdjAvecFormeComparativeEnErSeulementDependantDUnNom,
             AdjAvecFormeComparativeEnErSeulementDependantDUnNomNonSuiviDUnAutreAdjectif,
             AdjAvecFormeComparativeEnErSeulementDependantDUnNomPlurOuNonComptableSaufTime,
             AdjAvecFormeComparativeEnErSeulementDependantDUnNomSingComptable,
             AdjAvecFormeComparativeEnErSeulementDependantDUnNomSingComptableNonSuiviDUnAutreAdjectif,
             AdjAvecFormeComparativeEnErSeulementNeDependantPasDUnNomNonSuiviDUnAutreAdjectif,
             AdjAvecFormeSuperlativeEnEstSeulementNonSuiviDUnAutreAdjectif, NomPlurOuNonComptableSaufTime, SupprimeEr,
             SupprimeEst, SupprimeR, SupprimeSt, RemplaceParDoubleComparatifEnEr, AdjectifSansSaDerniereLettre,
             AdjectifSansSesDeuxDernieresLettres, AdjectifSansSesTroisDernieresLettres,
             NonPrecedayDUnAutreComparatifNiDUnDet, PasDansMoreAndMore, AdvReal, GerondifFinissantEnInApos,
             SupprimeMoreEtMetAdjectifAuComparatif, SupprimeMostEtMetAdjectifAuSuperlatif,
             SupprimeMoreEtMetAdjectifsAuComparatif, SupprimeMostEtMetAdjectifsAuSuperlatif,
             MsgFormationComparatifAlerte, MsgFormationComparatifs, MsgFormationSuperlatifs, MsgMostFamilier);
  registre.Ajoute(kMessagesFixes);
  // MessageDegres reads its adjectives from this label. Without it, the message would fall back on
  // the general sentence that names no adjective.
  registre.ExigeEtiquette("MsgFormationComparatifs", u"adj");
  registre.ExigeEtiquette("MsgFormationSuperlatifs", u"adj");
}

}  // namespace parlix
