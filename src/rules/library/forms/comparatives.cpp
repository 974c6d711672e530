/*
 * Detects misused degrees of adjectives and adverbs, builds corrections for them and words the
 * messages. The predicates take one node and look at its neighbours or at the whole sentence, the
 * corrections put a replacement into the candidate, and the messages turn that candidate into
 * text. Some messages quote the replacement, so a correction has to have filled it in before they
 * run. EnregistreComparatifs hands all of this to the rule registry, together with the node labels
 * that certain messages cannot do without.
 */
#include "rules/library/forms/comparatives.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/word_category.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"

namespace parlix {

static bool ComparatifOuMore(const NoeudEN* n) { return FormeComparative(n) || Est(n, u"more"); }

bool FormeComparativePrecedeDUnArticle(const NoeudEN* n) { return ComparatifOuMore(n) && AOuThe(Precedent(n)); }

// The excluded words go beyond the two in the name: "earlier" and "former" are refused as well. A
// comparative or "more" after an article anywhere around n also refuses it, so neither half of
// "the bigger, the better" passes.
bool FormeComparativeSaufHigherEtLaterSeuleDansLaPhrase(const NoeudEN* n) {
  return FormeComparative(n) && !Est(n, {u"higher", u"later", u"earlier", u"former"}) &&
         !Autour(n, FormeComparativePrecedeDUnArticle);
}

// The start of the sentence is recognised by the casing class of the word, not by its position.
// The second comparative may stand anywhere to the right: "Bigger" in "Bigger is better".
bool ComparatifEnDebutDePhraseAvecUnAutreComparatif(const NoeudEN* n) {
  return FormeComparative(n) && Est(n, ClasseCasse::InitialePhrase) && ADroite(n, FormeComparative);
}

bool DansPhraseCommencantParComparatif(const NoeudEN* n) {
  // A null n gives a null first node, which goes straight into the predicates below, so these have
  // to accept null.
  const NoeudEN* premier = n ? n->DonnePremierNoeudPhrase() : nullptr;
  // An opening quotation mark or bracket would hide the article: in "(The more you read", the
  // search moves on from "(" to "The", and "more" then settles it.
  if (Ponctuation(premier)) premier = ADroite(premier, PasPonct);
  return Est(premier, Mot::The) && ComparatifOuMore(Suivant(premier));
}

bool ComparatifNuDansPhraseCommencantParComparatif(const NoeudEN* n) {
  // Finds the second half that lacks its article: "better" in "The sooner we leave, better". A
  // word with nothing before it is refused, and the sentence test comes last, after the tests on
  // the word and its neighbour.
  return FormeComparative(n) && Precedent(n) && NonPrecedayDeThe(n) && DansPhraseCommencantParComparatif(n);
}

bool NomAmbiguAdj(const NoeudEN* n) { return Nom(n) && Ambigu(n, Categorie::Noun, Categorie::Adj); }

// A positive form that has a comparative of its own.
static bool PositifComparable(const NoeudEN* n) {
  // One possible comparative or superlative reading is enough to refuse the word, whatever reading
  // was kept for it here.
  if (PeutEtre(n, Flexion::Comparatif) || PeutEtre(n, Flexion::Superlatif) ||
      Est(n, {u"worse", u"better", u"further", u"best", u"other"}))
    return false;
  // After "more" or "least" the degree is already expressed, so "big" in "more big" is not taken
  // for a bare positive. n is dereferenced without a null test, which is why callers put their
  // test of the word's category first.
  return !Est(Precedent(n), {u"more", u"less", u"fewer", u"most", u"least"}) && n->AComparatifDistinct();
}

// Words read as nouns that could be adjectives are let in too, so a wrong choice between the two
// readings does not hide a positive form.
bool AdjNonFlechi(const NoeudEN* n) { return (AdjOuPart(n) || NomAmbiguAdj(n)) && PositifComparable(n); }

bool AdjNonFlechiDansPhraseSansComparatif(const NoeudEN* n) {
  // In "big rather than small" the "than" belongs to "rather", so the positive form is right
  // there. "Different" is left out by name, even though it passes the tests of AdjNonFlechi.
  return AdjNonFlechi(n) && !PrecedeDeComparatif(n) && !Est(n, u"different") && !Est(Suivant(n), u"rather");
}

// Only the very next word counts: "big" passes in "big red car", because "red" stands between it
// and the noun.
bool AdjNonFlechiNonSuiviDUnNom(const NoeudEN* n) { return AdjNonFlechi(n) && !Nom(Suivant(n)); }

bool AdvAmbiguAdjNonFlechi(const NoeudEN* n) { return AdvAmbiguAdj(n) && PositifComparable(n); }

bool AdvSaufMore(const NoeudEN* n) { return Adv(n) && !Est(n, u"more"); }

bool DansUnePhraseAvecunMotAyantTraitALAge(const NoeudEN* n) {
  // Just these four spellings count, on either side of n; "young" or "aged" does not trigger it.
  return Autour(n, UnDe(u"old", u"older", u"elder", u"elderly"));
}

bool NomHabituellementPrecedeDeYounger(const NoeudEN* n) {
  // The noun test matters for words such as "relative", which can also be an adjective.
  return Nom(n) && Est(n, {Mot::Brother, Mot::Sister, Mot::Relative, Mot::Generation, Mot::Population, Mot::Day});
}

bool VerbeBecome(const NoeudEN* n) { return Est(n, Mot::Become); }

bool AjouteTheDevantComparatif(CorrectionCandidate& c) {
  // The word is lowercased because it no longer comes first: "Better" gives "the better".
  return c.premier && c.Remplace(u"the " + EnMinuscules(MotDe(c.premier)));
}

bool MetsALaFormePositive(CorrectionCandidate& c) {
  // The positive of "more" is no word at all.
  if (!c.premier) return false;
  // Sets the replacement directly instead of going through c.Remplace, and the method then returns
  // true whatever the form is. True therefore does not prove that there is a usable word.
  c.remplacement = c.premier->DonneFormePositive();
  return true;
}

bool MetsAuComparatif(CorrectionCandidate& c) { return ProposeForme(c, c.premier, &NoeudEN::DonneComparatif); }

bool MetsAuSuperlatif(CorrectionCandidate& c) { return ProposeForme(c, c.premier, &NoeudEN::DonneSuperlatif); }

bool MetsLesDeuxSuperlatifsAuComparatif(CorrectionCandidate& c) {
  // Only the two outer words are read, and whatever stands between them is replaced by "and":
  // "biggest and strongest" gives "bigger and stronger".
  return c.premier && c.dernier && c.Remplace(c.premier->DonneComparatif() + u" and " + c.dernier->DonneComparatif());
}

bool RemplaceParComparatifEtComparatif(CorrectionCandidate& c) {
  // The text stops after "and" without repeating the word: a second node "bigger" gives "bigger
  // and".
  return c.DonneDeuxiemeNoeud() && c.Remplace(c.DonneDeuxiemeNoeud()->DonneMot() + u" and");
}

constexpr Vue kConseilAsBest =
    u"Consider using \vGas good as\vg, \vGas well as\vg or another rewording in formal contexts.";

// The advice goes in as an argument, so any placeholder of its own must be filled in by the caller
// beforehand.
static Message AlerteExpressionFamiliere(Vue expression, Vue conseil) {
  return {Formate(u"Many view the expression \vG%s\vg as informal. %s", expression, conseil), Niveau::Probable,
          CodeErreur::EN_RegisterInformal, Guide::LienDicoDef, Regroupement::AlerteAdjectif};
}

Message MsgAlerteAsBestAs(const CorrectionCandidate&) {
  return AlerteExpressionFamiliere(u"as best as", kConseilAsBest);
}

Message MsgAlerteAsSuperlatif(const CorrectionCandidate& c) {
  const ChaineN expression = c.DonneTexteNoeuds();
  // "As best" gets the fixed advice, which offers both "good" and "well", where a positive form
  // could name only one word. Testing the last node first also protects the dereference below: "as
  // hardest" goes on to "as hard as".
  if (!c.dernier || Egal(expression, u"as best", Malgray::Casse))
    return AlerteExpressionFamiliere(expression, kConseilAsBest);
  return AlerteExpressionFamiliere(
      expression, Formate(u"Consider writing \vGas %s as\vg instead.", c.dernier->DonneFormePositive()));
}

Message MsgComparatif(const CorrectionCandidate& c) {
  // Quotes the replacement as the comparative, so it needs a correction such as MetsAuComparatif
  // to have run.
  return {Formate(u"The comparative form \vG%s\vg should be used instead of the base form \vG%s\vg.", c.remplacement,
                  MotDe(c.premier)),
          Niveau::Certain, CodeErreur::EN_Comparative, Guide::Gram_ComparativeSuperlative, Regroupement::Adjectif};
}

Message MsgComparatifYounger(const CorrectionCandidate& c) {
  return {
      Formate(
          u"When referring to \vG%s\vg, the comparative form \vGyounger\vg is preferable to the base form \vGyoung\vg.",
          MotDe(c.DonneNoeud())),
      Niveau::Certain, CodeErreur::EN_Comparative, Guide::Gram_ComparativeSuperlative, Regroupement::Adjectif};
}

Message MsgDoubleComparatif(const CorrectionCandidate& c) {
  return {Formate(u"The word \vGmore\vg should not come before the adjective \vG%s\vg in the comparative form.",
                  MotDe(c.DonneNoeud())),
          Niveau::Certain, CodeErreur::EN_Comparative, Guide::Gram_ComparativeSuperlative, Regroupement::Adjectif};
}

// In "more older people", "more" may count the people or strengthen "older". The message explains
// both readings and stays at the level Possible, whereas MsgDoubleComparatif is Certain.
Message MsgDoubleComparatifAlerte(const CorrectionCandidate& c) {
  const Vue adjectif = MotDe(c.DonneNoeud(u"adj"));
  return {Formate(u"If \vGmore\vg refers to the adjective \vG%s\vg, it is not necessary because \vG%s\vg is in the "
                  u"comparative form. If \vGmore\vg refers to the noun \vG%s\vg, the phrase is correct.",
                  adjectif, adjectif, MotDe(c.DonneNoeud(u"nom"))),
          Niveau::Possible, CodeErreur::EN_Comparative, Guide::Gram_ComparativeSuperlative,
          Regroupement::AlerteAdjectif};
}

Message MsgDoubleSuperlatif(const CorrectionCandidate& c) {
  return {Formate(u"The word \vGmost\vg should not come before the adjective \vG%s\vg in the superlative form.",
                  MotDe(c.DonneNoeud())),
          Niveau::Certain, CodeErreur::EN_Superlative, Guide::Gram_ComparativeSuperlative, Regroupement::Adjectif};
}

Message MsgFormePositiveAsAs(const CorrectionCandidate& c) {
  // The replacement must be the bare adjective, since the sentence puts "as" on both sides of it:
  // "big" gives "as big as".
  return {Formate(u"Neither the comparative nor the superlative form should be used in the expression \vGas %s as\vg.",
                  c.remplacement),
          Niveau::Certain, CodeErreur::EN_As_As, Guide::Gram_ConjunctionIntro, Regroupement::Adjectif};
}

// These texts take nothing from the candidate, so they need no function and are registered under
// the name in their first field.
constexpr MessageFixe kMessagesFixes[] = {
    {"MsgAsLessAsPossible",
     u"In this expression, the comparative \vGless\vg cannot be used. The base form \vGlittle\vg should be used "
     u"instead.",
     Niveau::Certain, CodeErreur::EN_As_As, Guide::Gram_ConjunctionIntro, Regroupement::Adjectif},
    {"MsgComparatifToSuperlatif", u"The superlative form should be used here instead of the comparative form.",
     Niveau::Certain, CodeErreur::EN_Superlative, Guide::Gram_ComparativeSuperlative, Regroupement::Adjectif},
    {"MsgCorrelativeComparativeConstruction",
     u"Both clauses in a correlative comparative construction must begin with \vGthe\vg.", Niveau::Certain,
     CodeErreur::EN_MissingArticle, Guide::Gram_ComparativeSuperlative, Regroupement::SyntaxeDivers},
    {"MsgMoreAndMore",
     u"The comparative should be reduplicated to indicate that the comparative is becoming truer over time.",
     Niveau::Certain, CodeErreur::EN_ComparativeReduplication, Guide::Gram_ComparativeSuperlative,
     Regroupement::Adjectif},
    {"MsgSuperlatifToComparatif", u"The comparative form should be used instead of the superlative form.",
     Niveau::Certain, CodeErreur::EN_Comparative, Guide::Gram_ComparativeSuperlative, Regroupement::Adjectif},
};

void EnregistreComparatifs(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, FormeComparativePrecedeDUnArticle, FormeComparativeSaufHigherEtLaterSeuleDansLaPhrase,
             ComparatifEnDebutDePhraseAvecUnAutreComparatif, DansPhraseCommencantParComparatif,
             ComparatifNuDansPhraseCommencantParComparatif, NomAmbiguAdj, AdjNonFlechi,
             AdjNonFlechiDansPhraseSansComparatif, AdjNonFlechiNonSuiviDUnNom, AdvAmbiguAdjNonFlechi, AdvSaufMore,
             DansUnePhraseAvecunMotAyantTraitALAge, NomHabituellementPrecedeDeYounger, VerbeBecome,
             AjouteTheDevantComparatif, MetsALaFormePositive, MetsAuComparatif, MetsAuSuperlatif,
             MetsLesDeuxSuperlatifsAuComparatif, RemplaceParComparatifEtComparatif, MsgAlerteAsBestAs,
             MsgAlerteAsSuperlatif, MsgComparatif);
  ENREGISTRE(registre, MsgComparatifYounger, MsgDoubleComparatif, MsgDoubleComparatifAlerte, MsgDoubleSuperlatif,
             MsgFormePositiveAsAs);
  registre.Ajoute(kMessagesFixes);
  // The label matches how each message fetches its node: "#" for those that call DonneNoeud
  // without an argument, "adj" and "nom" for the alert that asks for these two by name.
  registre.ExigeEtiquette("MsgComparatifYounger", u"#");
  registre.ExigeEtiquette("MsgDoubleComparatif", u"#");
  registre.ExigeEtiquette("MsgDoubleSuperlatif", u"#");
  registre.ExigeEtiquette("MsgDoubleComparatifAlerte", u"adj");
  registre.ExigeEtiquette("MsgDoubleComparatifAlerte", u"nom");
}

}  // namespace parlix
