/*
 * Builds the hyphenated, separated or joined spelling of compounds and the messages that explain
 * it. The hyphenating corrections share one walk from the first to the last node of the candidate
 * and differ only in the form given to each word, as written or singular. Several messages then
 * quote the replacement, so the correction must come first; others work directly from the nodes.
 * EnregistreCorrectionsDesComposes passes the functions and the fixed messages to the rule
 * registry.
 */
#include "rules/library/forms/compound_corrections.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/user_text.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// One word of the compound, for the forms that put every word in the singular.
using FormeDuMot = ChaineN (*)(const NoeudEN* n);
// A node of the dictionary's phrases ("up to") takes hyphens for its spaces too: "up-to-date".
ChaineN AvecTraitsUnion(ChaineN mot) { return std::move(mot.RemplaceTout(u" ", u"-")); }
ChaineN MotTelQuel(const NoeudEN* n) { return AvecTraitsUnion(n->DonneMot()); }
// The singular is simply the canonical form, with no test of the word's category: "years" gives
// "year". A word without a canonical form is kept as written, so no part of the compound
// disappears.
ChaineN MotAuSingulier(const NoeudEN* n) {
  ChaineN forme = n->DonneFormeCanonique();
  return AvecTraitsUnion(forme.empty() ? n->DonneMot() : forme);
}

// Null when the candidate does not run from a first to a last node, left to right.
ChaineN JoinsParTraitsUnion(const CorrectionCandidate& c, FormeDuMot avant, FormeDuMot dernier) {
  // The order test also protects the loop: starting to the right of the last node, it would never
  // meet it and would run off the end of the sentence.
  if (!c.premier || !c.dernier || c.dernier->EstAvant(c.premier)) return {};
  ChaineN texte;
  // Stops before the last node, which gets its own form function and no hyphen after it. With
  // MotAuSingulier for both, "ten", "years", "old" builds "ten-", then "ten-year-", then
  // "ten-year-old". When first and last are the same node the loop does not run and only that word
  // comes back.
  for (const NoeudEN* n = c.premier; n != c.dernier; n = n->Suivant()) {
    // Hyphens already present as nodes are skipped because the loop adds its own; otherwise a
    // half-hyphenated compound would get three in a row.
    if (n->EstMot(u"-")) continue;
    texte += avant(n);
    texte += u'-';
  }
  return texte + dernier(c.dernier);
}

bool UnNomPluriel(const CorrectionCandidate& c) {
  if (!c.premier || !c.dernier) return false;
  // Searches the words of the sentence, not the replacement, where the plural may already have
  // been made singular.
  return c.premier->ChercheNoeudJusquA(c.dernier, NomPlur) != nullptr;
}

// The parameters do not follow the order of the fields of Message: level and group come last so
// that they can be left out. Alerts pass both, Possible and AlerteSoudure.
Message Soudure(ChaineN texte, CodeErreur code, Guide guide, Niveau niveau = Niveau::Certain,
                Regroupement regroupement = Regroupement::Soudure) {
  return {std::move(texte), niveau, code, guide, regroupement};
}

}  // namespace

ChaineN DonneFormeAvecTraitsUnion(const CorrectionCandidate& c) {
  return JoinsParTraitsUnion(c, MotTelQuel, MotTelQuel);
}

// Only the next word is examined: in "wall paint", "paint" qualifies and "wall" does not.
// MsgAlerteLightColor uses it to find the noun that ends the group.
bool EstDernierNomDuGroupe(const NoeudEN* n) { return Nom(n) && !Nom(Suivant(n)); }

bool CorrigeTraitsUnion(CorrectionCandidate& c) { return c.Remplace(DonneFormeAvecTraitsUnion(c)); }

bool CorrigeTraitsUnionEtFlexion(CorrectionCandidate& c) {
  // Puts the last word in the singular too, so "ten years olds" becomes "ten-year-old".
  return c.Remplace(JoinsParTraitsUnion(c, MotAuSingulier, MotAuSingulier));
}

bool CorrigeTraitsUnionEtFlexionSaufDernierMot(CorrectionCandidate& c) {
  // The last word keeps its own number, for compounds that are themselves plural: "ten years olds"
  // becomes "ten-year-olds".
  return c.Remplace(JoinsParTraitsUnion(c, MotAuSingulier, MotTelQuel));
}

bool DisjoinsLeNomEtSupprimeLeTraitUnion(CorrectionCandidate& c) {
  ChaineN mot(c.DonneMotPremierNoeud());
  // Only the first hyphen of the first node's word is turned into a space; later ones stay. A word
  // without a hyphen gives no correction.
  const int trait = Position(mot, u"-");
  if (trait < 0) return false;
  return c.Remplace(mot.Remplace(trait, 1, u" "));
}

bool SoudeMotSeparayParTDU(CorrectionCandidate& c) {
  const Vue premier = c.DonneMotPremierNoeud();
  // The hyphen can be stored in two ways. If it ends the first node, as in "under-" and "stand",
  // the rest is the last node; if it is a node of its own, the rest is the third node.
  const NoeudEN* suite = TerminePar(premier, u"-") ? c.dernier : c.DonneTroisiemeNoeud();
  if (!suite) return false;
  // Drops the hyphen when it is part of the first word, so both layouts give "understand".
  const ChaineN soude = Joins({TerminePar(premier, u"-") ? SansFin(premier, 1) : premier, suite->DonneMot()});
  // The dictionary test comes first, so a joined form that is not a word never reaches the
  // replacement.
  return EstMotDansDico(soude) && c.Remplace(soude);
}

bool RemplaceEspaceParTDU(CorrectionCandidate& c) {
  if (!c.premier) return false;
  // Works inside a single node whose word contains spaces, such as "up to", which gives "up-to".
  // Spaces between nodes are not touched.
  ChaineN mot(c.DonneMotPremierNoeud());
  return c.Remplace(mot.RemplaceTout(u" ", u"-"));
}

// The dashes of the candidate's text, which is the first node's word when the dash stands inside it and "e–mail"
// when the dash is a node of its own between two words.
bool RemplaceTiretParTDU(CorrectionCandidate& c) {
  if (!c.premier) return false;
  ChaineN mot = c.premier == c.dernier ? ChaineN(c.DonneMotPremierNoeud()) : c.DonneTexteNoeuds();
  // Covers the en dash, the em dash and the horizontal bar, wherever they occur in the text:
  // "e–mail" gives "e-mail".
  for (Vue tiret : {u"\u2013", u"\u2014", u"\u2015"}) mot.RemplaceTout(tiret, u"-");
  return c.Remplace(mot);
}

// The words that the hyphen joins: those around it when the candidate is the hyphen alone, the candidate's first and
// last words when it covers the pair ("dead-wrong"). Without them the message says it plainly.
Message MsgSupprimeTraitUnionPasModifieurNiCompound(const CorrectionCandidate& c) {
  // A lone hyphen has no words of its own to quote, so its two neighbours are used instead.
  const bool traitSeul = c.premier && c.premier == c.dernier && c.premier->EstMotExact(u"-");
  const NoeudEN* avant = traitSeul ? Precedent(c.premier) : c.premier;
  const NoeudEN* apres = traitSeul ? Suivant(c.dernier) : c.dernier;
  // The equality catches a candidate made of one node that is not a bare hyphen, such as
  // "dead-wrong" kept as one word: both ends are then the same node, and quoting it twice would
  // make no sense. A hyphen at the edge of the sentence lacks a neighbour and also gets the
  // general text.
  if (!avant || !apres || avant == apres) {
    return Soudure(
        u"The hyphen is unnecessary in this context, because the words it joins are neither a modifier "
        u"placed before the word they modify, nor a hyphenated compound.",
        CodeErreur::EN_UnnecessaryHyphen, Guide::Punct_HyphensInCompounds);
  }
  return Soudure(Formate(u"The hyphen is unnecessary in this context, because \vG%s\vg is neither a modifier placed "
                         u"before the word it modifies, nor a hyphenated compound.",
                         TexteUtilisateur(Joins({avant->DonneMot(), u" ", apres->DonneMot()}))),
                 CodeErreur::EN_UnnecessaryHyphen, Guide::Punct_HyphensInCompounds);
}

Message MsgAlerteLightColor(const CorrectionCandidate& c) {
  // Skips the nouns inside the group: after "light green" in "light green wall paint", the search
  // passes "wall" and stops at "paint". The result can be null, in which case an empty text is
  // quoted.
  const NoeudEN* nom = ADroite(c.dernier, EstDernierNomDuGroupe);
  return Soudure(
      Formate(u"If the adjective \vGlight\vg refers to the colour \vG%s\vg, you should write \vG%s\vg with a "
              u"hyphen to avoid any ambiguity. \vGLight\vg could also refer to the noun \vG%s\vg.",
              EnMinuscules(c.DonneMotDernierNoeud()), Joins({c.DonneMotPremierNoeud(), u"-", c.DonneMotDernierNoeud()}),
              nom ? EnMinuscules(nom->DonneMot()) : ChaineN()),
      CodeErreur::EN_MissingHyphen, Guide::Punct_HyphensInCompounds, Niveau::Possible, Regroupement::AlerteSoudure);
}

Message MsgTraitsUnionAdjEpithete(const CorrectionCandidate& c) {
  const NoeudEN* premier = c.premier;
  const NoeudEN* dernier = c.dernier;
  const NoeudEN* nom = Suivant(dernier);
  // Two adjacent words ending in a noun, before another noun, get the milder wording, since the
  // hyphen there depends on ambiguity: "high school student" has an adjective, a noun and the noun
  // they modify. Longer candidates such as "ten years old" fail the adjacency test and get the
  // firm wording. The test on the following noun must stay in this condition, because its word is
  // read just below.
  if (premier && Suivant(premier) == dernier && NomSelonCateg(dernier) &&
      (NomSelonCateg(premier) || AdjSelonCateg(premier) || premier->AFlexionRetenue(Flexion::ParticipePresent) ||
       Est(premier, Tag::VBN)) &&
      Nom(nom)) {
    return Soudure(Formate(u"If \vG%s\vg and \vG%s\vg together modify \vG%s\vg, it is preferable to hyphenate the "
                           u"modifier (\vG%s\vg); however, if there is no potential for ambiguity, hyphenation is "
                           u"unnecessary.",
                           TexteUtilisateur(premier->DonneMot()), TexteUtilisateur(dernier->DonneMot()),
                           TexteUtilisateur(nom->DonneMot()), TexteUtilisateur(c.remplacement)),
                   CodeErreur::EN_MissingHyphen, Guide::Punct_SyntacticHyphens);
  }
  ChaineN texte =
      Formate(u"Combinations of words (\vG%s\vg in this case) that modify a noun together should be hyphenated.",
              c.remplacement);
  // The extra sentence explains why a word changed as well as the spaces: "years" in "ten years
  // old" became "year".
  if (UnNomPluriel(c)) texte += u" In such combinations, all words must be singular.";
  return Soudure(std::move(texte), CodeErreur::EN_MissingHyphen, Guide::Punct_SyntacticHyphens);
}

Message MsgTraitsUnionCouleursComposees(const CorrectionCandidate& c) {
  // One test decides both the added sentence and the guide page, so the link deals with plurals
  // exactly when the text does.
  const bool pluriel = UnNomPluriel(c);
  return Soudure(
      Formate(u"Most style guides recommend hyphenating compound modifiers made up of two colours (\vG%s\vg "
              u"in this case).%s",
              TexteUtilisateur(c.remplacement), pluriel ? u" In such compounds, all words must be singular." : u""),
      CodeErreur::EN_MissingHyphen, pluriel ? Guide::Gram_PluralsCompounds : Guide::Punct_HyphensInCompounds);
}

Message MsgTraitsUnionElect(const CorrectionCandidate& c) {
  return Soudure(Formate(u"A compound ending with \vGelect\vg (\vG%s\vg in this sentence) should be hyphenated unless "
                         u"the name of the position itself is an open compound.",
                         TexteUtilisateur(DonneFormeAvecTraitsUnion(c))),
                 CodeErreur::EN_MissingHyphen, Guide::Punct_HyphensInCompounds, Niveau::Possible,
                 Regroupement::AlerteSoudure);
}

Message MsgTraitsUnionEx(const CorrectionCandidate& c) {
  // The prefix quoted is the first node's word as it stands in the sentence, so the candidate has
  // to begin with it.
  return Soudure(
      Formate(u"Words beginning with \vG%s\vg should be hyphenated.", TexteUtilisateur(c.DonneMotPremierNoeud())),
      CodeErreur::EN_MissingHyphen, Guide::Punct_HyphensAndAffixes);
}

Message MsgTraitsUnionRime(const CorrectionCandidate& c) {
  // The replacement itself decides which message applies. "Walkie-talkie" contains a hyphen and is
  // reported as a missing hyphen; a replacement without one is reported as a single word. The
  // correction must therefore have been made before.
  if (!c.remplacement.Contient(u'-'))  // "hodgepodge"
    return Soudure(
        Formate(u"The rhyming-base compound \vG%s\vg is written as one word.", TexteUtilisateur(c.remplacement)),
        CodeErreur::EN_OneWord, Guide::Punct_HyphensInCompounds);
  return Soudure(Formate(u"The rhyming-base compound \vG%s\vg should be hyphenated.", TexteUtilisateur(c.remplacement)),
                 CodeErreur::EN_MissingHyphen, Guide::Punct_HyphensInCompounds);
}

// Texts that quote nothing from the sentence. The first entry is the only alert, because "black
// and white" needs hyphens in one meaning only; the others are Certain. MsgPlurielTraitsUnion is
// grouped with the adjectives and not with the hyphenation messages.
constexpr MessageFixe kMessagesFixes[] = {
    {"MsgAlerteBlackAndWhite",
     u"When \vGblack-and-white\vg means \u201cmonochrome\u201d (for example \vIa black-and-white film\vi), it should "
     u"be hyphenated.",
     Niveau::Possible, CodeErreur::EN_MissingHyphens, Guide::Punct_HyphensInCompounds, Regroupement::AlerteSoudure},
    {"MsgPasEspaceApresPrefixe", u"No space is needed after a prefix.", Niveau::Certain, CodeErreur::EN_Spelling,
     Guide::Punct_HyphensAndAffixes, Regroupement::Soudure},
    {"MsgPasEspaceApresTDU", u"No space is needed after a hyphen.", Niveau::Certain, CodeErreur::EN_Spelling,
     Guide::Punct_HyphensAndAffixes, Regroupement::Soudure},
    {"MsgPlurielTraitsUnion", u"Plurals should generally not be used in compound modifiers.", Niveau::Certain,
     CodeErreur::EN_Singular, Guide::Gram_Compounds, Regroupement::Adjectif},
    {"MsgSupprimeTraitUnionAdvEnLy",
     u"Compound adjectives beginning with an adverb ending with \vG-ly\vg are never hyphenated.", Niveau::Certain,
     CodeErreur::EN_UnnecessaryHyphen, Guide::Punct_SyntacticHyphens, Regroupement::Soudure},

    {"MsgSupprimeTraitUnionChimie", u"Chemical terms are never hyphenated.", Niveau::Certain,
     CodeErreur::EN_UnnecessaryHyphen, Guide::Punct_SyntacticHyphens, Regroupement::Soudure},
    {"MsgSupprimeTraitUnionFraction", u"Fractions that don't modify another word should not be hyphenated.",
     Niveau::Certain, CodeErreur::EN_UnnecessaryHyphen, Guide::Typo_OtherNumerical, Regroupement::Soudure},
    {"MsgSupprimeTraitUnionGeneral", u"Compounds with \vGgeneral\vg are never hyphenated.", Niveau::Certain,
     CodeErreur::EN_UnnecessaryHyphen, Guide::Punct_HyphensInCompounds, Regroupement::Soudure},
    {"MsgSupprimeTraitUnionPercent", u"Percentages are never hyphenated.", Niveau::Certain,
     CodeErreur::EN_UnnecessaryHyphen, Guide::Punct_SyntacticHyphens, Regroupement::Soudure},
    {"MsgSupprimeTraitUnionSymbole", u"Modifiers formed by a number and an abbreviation are never hyphenated.",
     Niveau::Certain, CodeErreur::EN_UnnecessaryHyphen, Guide::Punct_SyntacticHyphens, Regroupement::Soudure},
    {"MsgTDUPasTiret", u"A hyphen is required here instead of a dash.", Niveau::Certain, CodeErreur::EN_Hyphen,
     Guide::Punct_DashesAndHyphens_Hyphens, Regroupement::Soudure},
    {"MsgSupprimeTraitUnionDevantAdj", u"Modifiers ending with an adjective should not be hyphenated.", Niveau::Certain,
     CodeErreur::EN_UnnecessaryHyphen, Guide::Punct_SyntacticHyphens, Regroupement::Soudure},

    {"MsgSupprimeTraitUnionNombre",
     u"Only compound numbers from \vItwenty-one\vi through \vIninety-nine\vi are hyphenated.", Niveau::Certain,
     CodeErreur::EN_UnnecessaryHyphen, Guide::Punct_HyphensInCompounds, Regroupement::Soudure},

    {"MsgTraitsUnionFraction", u"Fractions that modify another word should be hyphenated.", Niveau::Certain,
     CodeErreur::EN_MissingHyphen, Guide::Typo_OtherNumerical, Regroupement::Soudure},
    {"MsgTraitsUnionInLaw", u"Compound words ending with \vGin law\vg should be hyphenated.", Niveau::Certain,
     CodeErreur::EN_MissingHyphens, Guide::Punct_HyphensInCompounds, Regroupement::Soudure},
    {"MsgTraitsUnionMot1Lettre", u"Compound words beginning with a one-letter noun should be hyphenated.",
     Niveau::Certain, CodeErreur::EN_MissingHyphen, Guide::Punct_HyphensInCompounds, Regroupement::Soudure},
    {"MsgTraitsUnionNombre",
     u"Numbers between \vItwenty-one\vi and \vIninety-nine\vi, excluding multiples of ten, should be hyphenated.",
     Niveau::Certain, CodeErreur::EN_MissingHyphen, Guide::Punct_HyphensInCompounds, Regroupement::Soudure},
    {"MsgTraitsUnionOdd", u"Compound words ending with \vGodd\vg should be hyphenated.", Niveau::Certain,
     CodeErreur::EN_MissingHyphen, Guide::Punct_HyphensInCompounds, Regroupement::Soudure},
    {"MsgTraitsUnionPointsCardinaux", u"When three directions are combined, compass points must be hyphenated.",
     Niveau::Certain, CodeErreur::EN_MissingHyphen, Guide::Punct_HyphensInCompounds, Regroupement::Soudure},
    {"MsgTraitsUnionStyle", u"Compound words ending with \vGstyle\vg should be hyphenated.", Niveau::Certain,
     CodeErreur::EN_MissingHyphen, Guide::Punct_SyntacticHyphens, Regroupement::Soudure},
    {"MsgTraitsUnionWide", u"Compound words ending with \vGwide\vg should be hyphenated.", Niveau::Certain,
     CodeErreur::EN_MissingHyphen, Guide::Punct_HyphensInCompounds, Regroupement::Soudure},
};

// No labels are required here, because the messages take their nodes by position, from the ends of
// the candidate. DonneFormeAvecTraitsUnion and EstDernierNomDuGroupe are left out of the list: in
// this code they serve as helpers.
void EnregistreCorrectionsDesComposes(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, CorrigeTraitsUnion, CorrigeTraitsUnionEtFlexion, CorrigeTraitsUnionEtFlexionSaufDernierMot,
             DisjoinsLeNomEtSupprimeLeTraitUnion, SoudeMotSeparayParTDU, RemplaceEspaceParTDU, RemplaceTiretParTDU,
             MsgSupprimeTraitUnionPasModifieurNiCompound, MsgAlerteLightColor, MsgTraitsUnionAdjEpithete,
             MsgTraitsUnionCouleursComposees, MsgTraitsUnionElect, MsgTraitsUnionEx, MsgTraitsUnionRime);
  registre.Ajoute(kMessagesFixes);
}

}  // namespace parlix
