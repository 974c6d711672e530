/*
 * Gives the rules their conditions on a node, one action and the messages about the layout of a
 * letter, all handed to the registry by EnregistreLignesDeLettre. The cc and attention conditions
 * look from their node to both ends of the sentence and require, through EstLigneSansVerbe, that
 * it fill a line of its own and read as a label, not as prose. Nothing is kept between calls:
 * conditions read the parsed sentence, and the message functions read the current national variety
 * each time they run. Registration also declares where some conditions can hold, and those
 * declarations must stay in step with the conditions.
 */
#include "rules/library/capitals/letter_lines.h"

#include "platform/core/text/sentence_cell.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/capitals_in_letters.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// A capitalised verb that no other verb follows is taken for a name: "Dear Grace".
bool EstVerbeConjugue(const NoeudEN* n) {
  if (!n) return false;
  // A past participle (VBN) does not count, so a line may contain one. The look at the next word
  // concerns only a verb with an initial capital; any other counts at once.
  return VerbePasPartPresent(n) && !Est(n, Tag::VBN) && (!Est(n, ClasseCasse::Initiale) || Verbe(Suivant(n)));
}

// Premier and Dernier call through `n` unchecked, so their callers here test it for null first.
const NoeudEN* Premier(const NoeudEN* n) { return n->DonnePremierNoeudPhrase(); }
const NoeudEN* Dernier(const NoeudEN* n) { return n->DonneDernierNoeudPhrase(); }
// The ends of the sentence are passed as the ends of the line, so a sentence that shares its line
// with another one fails.
bool LigneEntiereSansVerbe(const NoeudEN* n) { return n && EstLigneSansVerbe(Premier(n), Dernier(n)); }

bool EstPonctuationNonFermante(const NoeudEN* n) { return n && (Ponctuation(n) && !PonctFermante(n)); }

// ---- Conditions ----

bool DansLigneCC(const NoeudEN* n) { return n && (Est(Premier(n), {u"cc", u"c.c."}) && LigneEntiereSansVerbe(n)); }

bool DansLigneDAttention(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* apres = Suivant(n);
  // For "Attention John Smith", `n` is "Attention", `apres` is "John" and the node after it
  // "Smith". A title that needs a complement may take the place of the first name, but a proper
  // noun must still follow it.
  return Est(Premier(n), {u"attention", u"attn."}) && (NomPropre(apres) || Est(apres, Propriete::TitreBesoinCompl)) &&
         NomPropre(Suivant(apres)) && LigneEntiereSansVerbe(n);
}

bool DernierMotAppelDeLettreSansPonctFinale(const NoeudEN* n) {
  if (!n) return false;
  // A closing mark of the kind PonctFermante accepts does not count as final punctuation here, so
  // a salutation that ends with one still qualifies.
  return !Suivant(n) && DansAppelDeLettre(n) && !EstPonctuationNonFermante(n);
}

// "Sincerely" alone at the end of a letter, before the signature or nothing.
bool DernierMotSalutationSansPonctFinale(const NoeudEN* n) {
  if (!n) return false;
  const Hypothese* lecture = n->DonneHypothese();
  // A closing formula needs some text before it: without a preceding cell, the same words may just
  // as well open the document.
  if (!FinLigne(n) || !lecture->DonneCellulePrecedente() || Ponctuation(n)) return false;
  // "love" is accepted only as the first word of its sentence, because elsewhere it is an ordinary
  // noun or verb.
  if (!ExpressionSalutationSaufThank(n) && !ExpressionSalutationAvecThank(n) && !(Est(n, u"love") && DebutPhrase(n)))
    return false;
  const CellulePhrase* suivante = lecture->DonneCelluleSuivante();
  // What follows must be short enough for a signature: a next cell of 50 characters passes, one of
  // 51 does not, and no next cell at all passes too.
  return !suivante || suivante->DonneTexteTexteur().size() <= 50;
}

bool OfOuDeuxPoints(const NoeudEN* n) { return n && (Est(n, Mot::Of) || EstExactement(n, u":")); }

bool PonctFinaleDansAppelDeLettre(const NoeudEN* n) {
  if (!n) return false;
  return !Suivant(n) && PonctFinale(n) && !PonctFermante(n) && DansAppelDeLettre(n);
}

bool PonctFinaleDansSalutation(const NoeudEN* n) {
  if (!n) return false;
  // Narrower than DernierMotSalutationSansPonctFinale: a formula that only
  // ExpressionSalutationAvecThank accepts, or a lone "love", does not match here.
  return PonctFinalePasDansPaire(n) && FinLigne(n) && ExpressionSalutationSaufThank(n);
}

bool PonctSaufDeuxPointsEtVirguleDansAppelDeLettre(const NoeudEN* n) {
  if (!n) return false;
  // Colon and comma are the two signs the messages below recommend, so they are let through. "Dear
  // John;" matches, "Dear John," does not.
  return !Suivant(n) && EstPonctuationNonFermante(n) && !Est(n, {u":", u","}) && Est(Premier(n), u"dear") &&
         DansAppelDeLettre(n);
}

bool SalutationFormelle(const NoeudEN* n) {
  if (!n) return false;
  return Est(n, {u"Madam", u"Sir", u"Mesdames"}) || Est(n, {Mot::Mr, Mot::Mrs, Mot::Ms, Mot::MsPoint}) ||
         (n && n->EstTitreDeFonction());
}

bool VirguleEnFinDAppelDeLettreFormelle(const NoeudEN* n) {
  if (!n) return false;
  // The formal word may stand anywhere AGauche finds it, not just before the comma: in "Dear Mr.
  // Smith," the name comes between them.
  return !Suivant(n) && EstExactement(n, u",") && DansAppelDeLettre(n) && AGauche(n, SalutationFormelle);
}

// ---- Action ----

// "Enclosures 2" becomes "Enclosures (2)".
bool MetsLeNombreDePiecesJointesEntreParentheses(CorrectionCandidate& c) {
  if (!c.premier || !c.dernier) return false;
  // Only the first and last words are carried over, so anything between them is absent from the
  // replacement. The early return above leaves `remplacement` untouched.
  c.remplacement = Joins({c.DonneMotPremierNoeud(), u" ", u"(", c.DonneMotDernierNoeud(), u")"});
  return true;
}

// ---- Messages ----

Vue NordAmericaine() {
  // Every variety but the American one reads as "Canadian", so this suits only messages meant for
  // those two settings.
  return ReglagesCourants().Variete() == VarieteNationale::Americaine ? u"American" : u"Canadian";
}

// For texts that are built on each call because they name the variety in force; `texte` is taken
// by value and moved into the message. Texts that never change are in kMessages.
Message Lettre(ChaineN texte, Niveau niveau, CodeErreur code, Guide guide, Regroupement regroupement) {
  return {std::move(texte), niveau, code, guide, regroupement};
}

Message MsgAlerteDeuxPointsDansAppelDeLettreFormelle(const CorrectionCandidate&) {
  // Graded Possible where the other salutation messages are Certain, as it only recommends the
  // colon.
  return Lettre(Formate(u"According to your settings (%s conventions), in a formal letter, it is recommended to end "
                        u"the salutation with a colon (\vG:\vg).",
                        NordAmericaine()),
                Niveau::Possible, CodeErreur::EN_Salutation, Guide::Bus_Salutation,
                Regroupement::AlertePonctuationDivers);
}

Message MsgAlerteVirguleOuDeuxPointsManquantsDansAppelDeLettre(const CorrectionCandidate&) {
  return Lettre(Formate(u"According to your settings (%s conventions), the salutation should end with a colon "
                        u"(\vG:\vg) in business letters or with a comma (\vG,\vg) in more informal letters.",
                        NordAmericaine()),
                Niveau::Certain, CodeErreur::EN_Salutation, Guide::Bus_Salutation, Regroupement::PonctuationDivers);
}

// Does not use NordAmericaine, because the convention is described as British or Canadian: any
// setting that is not British gives "Canadian".
Message MsgTitreDeFonctionDansAppelDeLettre(const CorrectionCandidate&) {
  return Lettre(Formate(u"According to your settings (%s conventions), \vGMr.\vg and \vGMs.\vg should not be used "
                        u"with titles.",
                        ReglagesCourants().EstVarieteBritannique() ? u"British" : u"Canadian"),
                Niveau::Certain, CodeErreur::EN_Salutation, Guide::Bus_Salutation, Regroupement::SyntaxeDivers);
}

// In these texts \vG and \vI open a marked span, \vg and \vi close it, and each opening has its
// closing. The escape is \v alone; the letter after it is plain text.
constexpr MessageFixe kMessages[] = {
    {"MsgAbrevPS", u"The proper abbreviation of \vGpostscript\vg is \vGP.S.\vg or \vGPS\vg (upper- or lowercase).",
     Niveau::Certain, CodeErreur::EN_Abbreviation, Guide::LienDicoDef, Regroupement::Graphie},
    {"MsgDeuxPointsManquantsDansLigneCC",
     u"The \vIcc\vi line of a letter should begin with either \vGcc\vg or \vGc.c.\vg, followed by a colon (\vG:\vg).",
     Niveau::Certain, CodeErreur::EN_MissingColonCCLine, Guide::Bus_CC, Regroupement::PonctuationDivers},
    {"MsgDeuxPointsManquantsDansLigneDAttention",
     u"The attention line of a letter should begin with \vGAttention of\vg, \vGAttention\vg or \vGAttn.\vg, followed "
     u"by a colon (\vG:\vg).",
     Niveau::Certain, CodeErreur::EN_MissingColonAttnLine, Guide::Bus_AttLine, Regroupement::PonctuationDivers},
    {"MsgDeuxPointsManquantsDansLignePS",
     u"The \vIps\vi line of a letter should begin with either \vGps\vg or \vGp.s.\vg (upper- or lowercase), followed "
     u"by a colon (\vG:\vg).",
     Niveau::Certain, CodeErreur::EN_MissingColonPSLine, Guide::Bus_Postscript, Regroupement::PonctuationDivers},
    {"MsgFormatPiecesJointes", u"The number of enclosures should be indicated in parentheses.", Niveau::Certain,
     CodeErreur::EN_Enclosures, Guide::Bus_Enclosure, Regroupement::PonctuationDivers},
    {"MsgVirguleManquanteDansAppelDeLettre",
     u"According to your settings (British conventions), the salutation part of a letter should end with a comma "
     u"(\vG,\vg).",
     Niveau::Certain, CodeErreur::EN_Salutation, Guide::Bus_Salutation, Regroupement::VirguleAbsente},
    {"MsgVirguleManquanteDansSalutation", u"The closing part of a letter should end with a comma (\vG,\vg).",
     Niveau::Certain, CodeErreur::EN_Closing, Guide::Bus_ComplimentaryClose, Regroupement::VirguleAbsente},
};

}  // namespace

bool EstLigneSansVerbe(const NoeudEN* premier, const NoeudEN* dernier) {
  if (!DebutLigne(premier) || !FinLigne(dernier)) return false;
  // Starts after `premier`, so the word that opens the line is never tested, and stops before
  // `dernier`, which has its own test below.
  for (const NoeudEN* n = Suivant(premier); n && n != dernier; n = Suivant(n)) {
    if (EstVerbeConjugue(n)) return false;
  }
  // The last word has nothing after it to confirm a verb, so an initial capital is enough to take
  // it for a name: a line ending in "Grace" passes.
  return !(VerbePasPartPresent(dernier) && !Est(dernier, Tag::VBN) && !Est(dernier, ClasseCasse::Initiale));
}

void EnregistreLignesDeLettre(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, DansLigneCC, DansLigneDAttention, DernierMotAppelDeLettreSansPonctFinale,
             DernierMotSalutationSansPonctFinale, OfOuDeuxPoints, PonctFinaleDansAppelDeLettre,
             PonctFinaleDansSalutation, PonctSaufDeuxPointsEtVirguleDansAppelDeLettre, SalutationFormelle,
             VirguleEnFinDAppelDeLettreFormelle);
  ENREGISTRE(registre, MetsLeNombreDePiecesJointesEntreParentheses);
  ENREGISTRE(registre, MsgAlerteDeuxPointsDansAppelDeLettreFormelle,
             MsgAlerteVirguleOuDeuxPointsManquantsDansAppelDeLettre, MsgTitreDeFonctionDansAppelDeLettre);
  registre.Ajoute(kMessages);
  // Each of these lines states what is true of the node whenever the condition holds, such as the
  // `!Suivant(n)` of DernierMotAppelDeLettreSansPonctFinale. Loosen a condition and its line here
  // must change too.
  registre.Implique("DernierMotAppelDeLettreSansPonctFinale", u"last");
  registre.Implique("DernierMotSalutationSansPonctFinale", u"last");
  registre.Implique("PonctFinaleDansAppelDeLettre", u"last");
  registre.Implique("PonctFinaleDansSalutation", u"last");
  registre.Implique("PonctSaufDeuxPointsEtVirguleDansAppelDeLettre", u"last");
  // Mirrors two tests of the condition: the node is exactly a comma, and no node follows it.
  registre.Implique("VirguleEnFinDAppelDeLettreFormelle", u"\",\" last");
}

}  // namespace parlix
