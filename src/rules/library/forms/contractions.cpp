/*
 * Finds and repairs faulty contractions, ordinals with swapped suffix letters, hours that lack
 * their final point and numbers typed with the letter O, and words the messages that go with them.
 * Tests on nodes tell where a fault is; corrections pass the new text to Remplace on the candidate
 * and return its result. Several messages read that replacement back, so the correction has to
 * come before the message. EnregistreContractions puts tests, corrections and messages in the
 * registry.
 */
#include "rules/library/forms/contractions.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/subject_agreement.h"
#include "rules/library/shared/user_text.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/number_words.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// The verbs that "n't" is glued to and that stay words without it; "ain't" and "won't" are no "ai" and "wo" not.
constexpr Vue kVerbesDeNAposT[] = {u"are",   u"could",  u"dare", u"did",  u"does",  u"do",   u"had",
                                   u"has",   u"have",   u"is",   u"may",  u"might", u"must", u"need",
                                   u"ought", u"should", u"was",  u"were", u"would"};

// The ends of contractions after an apostrophe, and the words they stand for.
constexpr Vue kFinsContractees[][2] = {{u"ll", u"will"}, {u"ve", u"have"}, {u"re", u"are"}};

// The endings "th", "st", "rd" and "nd" with their two letters swapped.
constexpr Vue kFinsOrdinalesInversees[] = {u"ht", u"ts", u"dr", u"dn"};

Message Graphie(ChaineN texte, CodeErreur code, Guide guide = Guide::LienDicoDef) {
  return {std::move(texte), Niveau::Certain, code, guide, Regroupement::Graphie};
}

}  // namespace

bool OrdinalAvecLettresInversees(const NoeudEN* n) {
  if (!Est(n, Categorie::Identifier)) return false;
  const Vue mot = n->DonneMot();
  if (Longueur(mot) < 3 || !Parmi(SousVue(mot, Longueur(mot) - 2), kFinsOrdinalesInversees, Malgray::Rien))
    return false;
  const Vue chiffres = SansFin(mot, 2);
  for (char16_t c : chiffres) {
    if (!UniCaractere::EstChiffre(c)) return false;
  }
  const char16_t inverse[] = {mot[Longueur(mot) - 1], mot[Longueur(mot) - 2]};
  // For "12ht", the reversed letters are "th", the suffix of 12, so it passes; "1ht" gives "th"
  // too, but 1 takes "st", so it is refused. The length is passed because the array has no
  // terminator.
  return DonneSuffixeOrdinal(chiffres) == Vue(inverse, 2);
}

bool BeOuHave(const NoeudEN* n) { return VerbeBe(n) || VerbeHave(n); }

bool DansPhraseEtNonSuiviDePoint(const NoeudEN* n) { return DansPhrase(n) && !EstExactement(Suivant(n), u"."); }

bool DansPhraseEtOrig(const NoeudEN* n) { return DansPhrase(n) && Original(n); }

bool DansPhraseEtPasPrecedayDeModal(const NoeudEN* n) { return DansPhrase(n) && PasPrecedayDeModal(n); }

bool EstkChNt(const NoeudEN* n) { return Est(n, u"n't"); }

bool PonctuationOuAposM(const NoeudEN* n) { return Ponctuation(n) || Est(n, u"'m"); }

bool PonctuationOuAposS(const NoeudEN* n) { return Ponctuation(n) || Est(n, u"'s"); }

bool PronomPersonnelSujetOuAdv(const NoeudEN* n) { return PronomPersonnelSujet(n) || Adv(n); }

bool TermineParN(const NoeudEN* n) { return n && TerminePar(n->DonneMot(), u"n", Malgray::Casse); }

bool SuffixeContractionCollayAGauche(const NoeudEN* n) { return n && n->EstSuffixeContractionCollay(); }

bool ApostropheNonColleeAGauche(const NoeudEN* n) { return Apostrophe(n) && NonCollayAGauche(n); }

bool AmOuPmSansPointFinalDansHeure(const NoeudEN* n) {
  // The final point may be a node of its own, so the next node is read before the hour is said to
  // lack it.
  return Est(n, Categorie::Hour) && !EstExactement(Suivant(n), u".") &&
         (TerminePar(n->DonneMot(), u"a.m") || TerminePar(n->DonneMot(), u"p.m"));
}

bool ChiffresAvecLettreO(const NoeudEN* n) {
  if (!n || n->DonneLongueur() < 3) return false;
  const Vue mot = n->DonneMot();
  // "a mode of 0o755": the prefix of an octal number in code, as "0x" is of a hexadecimal one.
  if (mot[0] == u'0' && (mot[1] == u'o' || mot[1] == u'O')) return false;
  int chiffres = 0;
  for (char16_t c : mot) {
    if (UniCaractere::EstChiffre(c)) {
      ++chiffres;
    } else if (c != u'o' && c != u'O') {
      return false;
    }
  }
  // At least two digits and at least one letter: "2o15" has 3 digits out of 4 and passes, while
  // "2015" has no letter and "1oo" a single digit.
  return chiffres >= 2 && chiffres < n->DonneLongueur();
}

bool RemplaceLettreOParZero(CorrectionCandidate& c) {
  if (!ChiffresAvecLettreO(c.premier)) return false;
  ChaineN mot(c.DonneMotPremierNoeud());
  mot.Remplace(u'o', u'0').Remplace(u'O', u'0');
  return c.Remplace(mot);
}

bool ApostropheNoeudFin(CorrectionCandidate& c) {
  // Only the last node's word goes into the replacement: "ll" gives "’ll".
  return c.dernier && c.Remplace(Joins({u"\u2019", c.DonneMotDernierNoeud()}));
}

bool AjoutePointALaFin(CorrectionCandidate& c) { return c.premier && c.Remplace(c.DonneMotPremierNoeud() + u"."); }

bool SupprimeEspaceAvantApostrophe(CorrectionCandidate& c) {
  // The first node must come strictly before the last, or the loop would miss the last node and
  // run on to the end of the sentence. A candidate of one node is refused.
  if (!c.premier || !c.dernier || !c.premier->EstAvant(c.dernier)) return false;
  ChaineN texte(c.DonneMotPremierNoeud());
  for (const NoeudEN* n = c.premier->Suivant(); n; n = n->Suivant()) {
    // Words are appended with no space, so "we" and "'ll" give "we'll"; apostrophes are normalised
    // here in all but the first word.
    texte += ChaineN(n->DonneMot()).NormaliseApostrophe();
    if (n == c.dernier) break;
  }
  return c.Remplace(texte);
}

// Returns the full words, or an empty string when the contraction is not recognised, which
// MsgContraction uses to choose its wording.
ChaineN DonneFormeNonContractee(Vue r) {
  const ChaineN mot = ChaineN(r).NormaliseApostrophe();
  // These forms come before the general cases, since cutting "n't" off "can't" would leave "ca",
  // which is no verb of the list.
  if (Egal(mot, u"can't", Malgray::Casse)) return u"cannot";
  if (Egal(mot, u"shan't", Malgray::Casse)) return u"shall not";
  if (Egal(mot, u"won't", Malgray::Casse)) return u"will not";
  if (Egal(mot, u"I'm", Malgray::Casse)) return u"I am";
  if (Egal(mot, u"'n'", Malgray::Casse)) return u"and";
  const int longueur = Longueur(mot);
  if (TerminePar(mot, u"n't", Malgray::Casse)) {
    const Vue verbe = SansFin(mot, 3);
    // A word in "n't" is settled here: "isn't" gives "is not", while "ain't" leaves "ai" and gives
    // an empty string.
    return Parmi(verbe, kVerbesDeNAposT, Malgray::Casse) ? Joins({verbe, u" not"}) : ChaineN();
  }
  // The apostrophe must be third from the end: "we'll" has 5 characters and its apostrophe at
  // index 2. Endings of one letter, as in "he's", give an empty string.
  if (longueur < 4 || mot[longueur - 3] != u'\'') return {};
  // "y'all" is no "y" and "will".
  const Vue avant = SansFin(mot, 3);
  if (Longueur(avant) < 2 && !Egal(avant, u"I")) return {};
  for (const auto& [fin, mots] : kFinsContractees) {
    if (TerminePar(mot, fin, Malgray::Casse)) return Joins({avant, u" ", mots});
  }
  return {};
}

Message MsgContraction(const CorrectionCandidate& c) {
  const ChaineN contraction = TexteUtilisateur(c.remplacement);
  const ChaineN forme = DonneFormeNonContractee(contraction);
  return Graphie(forme.empty() ? Formate(u"The correct contraction is \vG%s\vg.", contraction)
                               : Formate(u"The contraction of \vG%s\vg is \vG%s\vg.", forme, contraction),
                 CodeErreur::EN_Contraction, Guide::Gram_ContractionIntro);
}

Message MsgContractionCollee(const CorrectionCandidate& c) {
  // The wording depends on the last node, so the candidate must end on the part that starts with
  // the apostrophe.
  return {Est(c.dernier, u"'s") ? u"There should be no space before \vG\u2019s\vg."
                                : u"There should be no space before a contraction starting with an apostrophe.",
          Niveau::Certain, CodeErreur::EN_Spacing, Guide::Gram_ContractionIntro, Regroupement::Graphie};
}

Message MsgOrthoPossessivePronoun(const CorrectionCandidate& c) {
  return Graphie(Formate(u"The apostrophe is not necessary when you write the possessive pronoun \vG%s\vg.",
                         TexteUtilisateur(c.remplacement)),
                 CodeErreur::EN_PossessivePronoun, Guide::Gram_PronounPersonal);
}

Message MsgSuffixeOrdinalInversay(const CorrectionCandidate& c) {
  // The suffix is the last two characters of the replacement, "th" for "12th", so the corrected
  // ordinal must already be in the candidate.
  return Graphie(
      Formate(u"The proper ordinal suffix is \vG%s\vg.", SousVue(c.remplacement, Longueur(c.remplacement) - 2)),
      CodeErreur::EN_Spelling);
}

Message MsgSymbole(const CorrectionCandidate& c) {
  return Graphie(Formate(u"In this context, the symbol \vG%s\vg seems more appropriate than the character string "
                         u"\vG%s\vg.",
                         c.remplacement, TexteUtilisateur(c.DonneTexteNoeuds())),
                 CodeErreur::EN_Spelling, Guide::Aucun);
}

// These texts quote nothing from the candidate, so they are stored as data, each beside the name
// it is registered by.
constexpr MessageFixe kMessagesFixes[] = {

    {"MsgContractionWell", u"The contraction of \vGwe will\vg is \vGwe'll\vg.", Niveau::Certain,
     CodeErreur::EN_Contraction, Guide::Gram_ContractionIntro, Regroupement::Graphie},
    {"MsgConfusionZeroLettreO", u"Do not confuse the letter \u201co\u201d and the number zero.", Niveau::Certain,
     CodeErreur::EN_Spelling, Guide::LienDicoDef, Regroupement::Graphie},
    {"MsgOfPourHave",
     u"After a modal verb, \vGof\vg is heard for \vG\u2019ve\vg, the contraction of the auxiliary \vGhave\vg.",
     Niveau::Certain, CodeErreur::EN_Contraction, Guide::Gram_ContractionIntro, Regroupement::Graphie},
    {"MsgUnited", u"In this context, \vGunited\vg seems more appropriate than \vGuntied\vg.", Niveau::Certain,
     CodeErreur::EN_Spelling, Guide::LienDicoDef, Regroupement::Graphie},
};

void EnregistreContractions(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, BeOuHave, DansPhraseEtNonSuiviDePoint, DansPhraseEtOrig, DansPhraseEtPasPrecedayDeModal,
             EstkChNt, PonctuationOuAposM, PonctuationOuAposS, PronomPersonnelSujetOuAdv, TermineParN,
             ApostropheNoeudFin);
  ENREGISTRE(registre, OrdinalAvecLettresInversees, SuffixeContractionCollayAGauche, ApostropheNonColleeAGauche,
             AmOuPmSansPointFinalDansHeure, ChiffresAvecLettreO, RemplaceLettreOParZero, AjoutePointALaFin,
             SupprimeEspaceAvantApostrophe, MsgContraction, MsgContractionCollee, MsgOrthoPossessivePronoun,
             MsgSuffixeOrdinalInversay, MsgSymbole);
  registre.Ajoute(kMessagesFixes);
  // The names must match those registered above. The first two conditions repeat what their test
  // already demands, Identifier and Hour; a test widened to another category would need its line
  // changed as well.
  registre.Implique("OrdinalAvecLettresInversees", u"cat=Identifier");
  registre.Implique("AmOuPmSansPointFinalDansHeure", u"cat=Hour");
  registre.Implique("ChiffresAvecLettreO", u"case=none");
}

}  // namespace parlix
