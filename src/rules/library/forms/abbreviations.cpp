/*
 * Supplies tests on single nodes and messages for rules about abbreviations, national spellings of
 * proper nouns and a few typing slips. Some tests look only at the neighbours of a word, while
 * others search the whole reading for a sign of the country or of the subject being discussed. The
 * messages work on a candidate whose replacement is already set, and most are built by Graphie so
 * that they share one level and one grouping. No replacement is made here. EnregistreAbreviations
 * passes the tests, the message functions and the fixed texts to the registry.
 */
#include "rules/library/forms/abbreviations.h"

#include "dictionary/indefinite_article.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/user_text.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

Message Graphie(ChaineN texte, CodeErreur code = CodeErreur::EN_Spelling, Guide guide = Guide::LienDicoDef) {
  return {std::move(texte), Niveau::Certain, code, guide, Regroupement::Graphie};
}

// The search goes both ways from n with no limit of distance, so a sign far from the word still
// counts. A null n gives false, which is why the callers that negate the result test n first.
bool AilleursDansLaLecture(const NoeudEN* n, PredicatNoeud test) {
  return n && n->ChercheNoeud(kSansLimite, test, SensRecherche::DeuxCotes) != nullptr;
}

// The capital is required: "party" in its ordinary sense must not be taken for a political party.
bool EstParty(const NoeudEN* n) { return EstExactement(n, u"Party"); }

bool MotCommencePar(const NoeudEN* n, Vue debut) { return n && CommencePar(n->DonneMot(), debut, Malgray::Casse); }

bool IndiceBritannique(const NoeudEN* n) { return Est(n, u"British") || Est(n, Mot::UK) || Est(n, u"United Kingdom"); }
// Matching the beginning of the word also takes in "Australian" and "Australians".
bool IndiceAustralien(const NoeudEN* n) { return MotCommencePar(n, u"Australia"); }
// The whole name is compared with the word of a single node, so this works only where "New
// Zealand" has been grouped into one. "New Zealander" is matched as well.
bool IndiceNeoZelandais(const NoeudEN* n) { return Est(n, u"NZ") || MotCommencePar(n, u"New Zealand"); }
bool IndiceDePays(const NoeudEN* n) { return IndiceBritannique(n) || IndiceAustralien(n) || IndiceNeoZelandais(n); }

// The proper noun runs over the groups "debut" and "fin", with the candidate's words put right inside it: "Pearl
// Harbor" for "Pearl Harbour".
Message DonneMsgNomPropreInvariant(const CorrectionCandidate& c, Vue nationalite) {
  const NoeudEN* debut = c.DonneNoeud(u"debut");
  const NoeudEN* fin = c.DonneNoeud(u"fin");
  const Hypothese* lecture = c.DonneHypothese();
  ChaineN nom;
  // The words before the candidate are added only when "debut" really comes before it, since the
  // label may sit on the candidate itself. For "Sydney Harbor Bridge" corrected to "Harbour", this
  // gives "Sydney ", the next step adds "Harbour", and the part for "fin" adds " Bridge".
  if (lecture && debut && c.premier && debut->EstAvant(c.premier)) {
    nom = lecture->DonneTexteEntre(debut, Precedent(c.premier)) + u" ";
  }
  nom += c.remplacement;
  if (lecture && fin && c.dernier && c.dernier->EstAvant(fin)) {
    nom += u" " + lecture->DonneTexteEntre(Suivant(c.dernier), fin);
  }
  // The full name keeps its capitals, while the last argument is put in lower case because it
  // cites the ordinary word, such as "harbour".
  return Graphie(Formate(u"This %s proper noun (\vG%s\vg) should be written with the %s spelling of \vG%s\vg.",
                         nationalite, TexteUtilisateur(nom), nationalite,
                         TexteUtilisateur(EnMinuscules(c.remplacement))));
}

}  // namespace

bool AdjOuNomPrenantAn(const NoeudEN* n) { return (Nom(n) || Adj(n)) && n->DonneAOuAnPourNoeud() == ChoixAOuAn::An; }

// The degree sign counts as a word of this field in its own right.
bool DansChampLexDeAngle(const NoeudEN* n) {
  return n && (n->DansChampLexicalDe(Mot::Angle) || EstExactement(n, u"\u00b0"));
}

bool DansChampLexDeMinuet(const NoeudEN* n) { return n && n->DansChampLexicalDe(Mot::Minuet); }

bool DansPhraseSansMotDansChampLexDeAngle(const NoeudEN* n) {
  return DansPhrase(n) && !AilleursDansLaLecture(n, DansChampLexDeAngle);
}

bool DansPhraseSansMotDansChampLexDeMinuet(const NoeudEN* n) {
  return DansPhrase(n) && !AilleursDansLaLecture(n, DansChampLexDeMinuet);
}

bool KingdomNationsStates(const NoeudEN* n) {
  return Est(n, Mot::Kingdom) || Est(n, Mot::Nation) || Est(n, u"state") || Est(n, u"states");
}

bool MotInconnuOuNom(const NoeudEN* n) {
  if (!n) return false;
  if (MotInconnu(n)) return true;
  // The reading may hold a corrected word in place of the one typed. Going back to the original
  // node lets a word that was unknown as typed count here too.
  const NoeudEN* original = n->DonneHypothese()->DonneNoeudOriginal(n);
  return (original && MotInconnu(original)) || Nom(n) || CardinalEnChiffresOuEnLettres(n);
}

// A hyphen after the noun means that it is the first part of a compound, so it is not judged as a
// noun standing alone.
bool NomSingComptableNonAmbiguNonComptableRare(const NoeudEN* n) {
  return NomSing(n) && NomComptableNonAmbiguNonComptableRare(n) && !TraitUnion(Suivant(n));
}

// The tests run from the strongest evidence to the weakest. "Two of three times" passes: no
// punctuation before, no article after, and "two" is not a verb.
bool OfARemplacerParOr(const NoeudEN* n) {
  if (!Original(n) || DebutPhraseOuSegment(n)) return false;
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* apres = Suivant(n);
  if (PonctuationSaufVirgule(avant)) return false;
  if (!apres) return true;
  // "Of the" and "of a" are ordinary uses of "of".
  if (AOuThe(apres)) return false;
  // After a verb, "of" usually belongs to it, as in "think of them", so it is suspect only if
  // another verb follows, as in "win of lose".
  return !avant || !avant->EstVerbe() || apres->EstVerbe();
}

bool PartyDansPhraseContenantAustralie(const NoeudEN* n) {
  return EstParty(n) && AilleursDansLaLecture(n, IndiceAustralien);
}

bool PartyDansPhraseContenantBritishOuUK(const NoeudEN* n) {
  return EstParty(n) && AilleursDansLaLecture(n, IndiceBritannique);
}

bool PartyDansPhraseContenantNewZealand(const NoeudEN* n) {
  return EstParty(n) && AilleursDansLaLecture(n, IndiceNeoZelandais);
}

// This is the only one of the four tests on "Party" that excludes the others. A text that mentions
// both Australia and the UK satisfies two of them at once.
bool PartyDansPhraseNeContenantAucunIndiceDePays(const NoeudEN* n) {
  return EstParty(n) && !AilleursDansLaLecture(n, IndiceDePays);
}

// Despite the negative name, a missing neighbour gives true: the word is then not between two
// proper nouns. "Smith v. Jones" gives false.
bool PasEntreDeuxNP(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* apres = Suivant(n);
  if (!apres || !avant || !NomPropre(apres)) return true;
  if (NomPropre(avant)) return false;
  // The word before was not tagged as a proper noun, but an initial capital that none of its
  // readings explains makes it count as one. Without such a capital, or with a reading that fits
  // it, the result is true.
  return avant->ALectureCompatibleAvecCasse() ||
         (!Est(avant, ClasseCasse::Initiale) && !Est(avant, ClasseCasse::InitialePhrase));
}

// The hyphen must touch the word before it, so a spaced hyphen used as a dash is not taken for the
// end of an abbreviation.
bool PointOuTraitUnion(const NoeudEN* n) {
  return EstExactement(n, u".") || (TraitUnion(n) && n->EstCollayAuPrecedent());
}

bool PrepPasAsPasThan(const NoeudEN* n) { return Prep(n) && !Est(n, u"as") && !Est(n, u"than"); }

bool TraitUnionOuDash(const NoeudEN* n) { return TraitUnion(n) || Est(n, u"dash"); }

// Variants are tolerated but not a difference of case, so "v." does not match.
bool VPoint(const NoeudEN* n) { return n && Egal(n->DonneMot(), u"V.", Malgray::Variante); }

// The point belongs to the word, so it does not show whether the sentence ends there. A following
// capital that is neither a proper noun nor "I" suggests that it does: "V. Then" ends the
// sentence, "V. Smith" does not. VPointPasFinPhrase is the exact opposite for the same word, and
// the two must change together.
bool VPointFinPhrase(const NoeudEN* n) {
  return VPoint(n) && (FinPhrase(n) || CommenceParMajPasNomProprePasI(Suivant(n)));
}

bool VPointPasFinPhrase(const NoeudEN* n) {
  return VPoint(n) && !FinPhrase(n) && !CommenceParMajPasNomProprePasI(Suivant(n));
}

// Only "p.", in either case, is explained as "page"; any other replacement, such as "pp.", is
// explained as "pages".
Message MsgAbrevPage(const CorrectionCandidate& c) {
  return Graphie(
      Formate(u"The proper abbreviation of \vI%s\vi is \vG%s\vg",
              Egal(c.remplacement, u"p.", Malgray::Casse) ? u"page" : u"pages", TexteUtilisateur(c.remplacement)),
      CodeErreur::EN_Abbreviation);
}

// The words written out in full, all of them: "when you write I am entirely" for "I'am", where the first word alone
// would say "I".
Message MsgApostropheSuperflue(const CorrectionCandidate& c) {
  const ChaineN mots = TexteUtilisateur(c.remplacement);
  if (mots.empty()) return Graphie(u"The apostrophe is not necessary here.", CodeErreur::EN_UnnecessaryApostrophe);
  return Graphie(Formate(u"The apostrophe is not necessary when you write \vG%s\vg entirely.", mots),
                 CodeErreur::EN_UnnecessaryApostrophe);
}

Message MsgOrthoMotConnu(const CorrectionCandidate& c) {
  return Graphie(
      Formate(u"In this context, %s seems more appropriate than %s.", c.DecrisMotPropose(true), c.DecrisNoeuds(true)));
}

Message MsgOrthoNomPropreInvariantAus(const CorrectionCandidate& c) {
  return DonneMsgNomPropreInvariant(c, u"Australian");
}
Message MsgOrthoNomPropreInvariantCanada(const CorrectionCandidate& c) {
  return DonneMsgNomPropreInvariant(c, u"Canadian");
}
Message MsgOrthoNomPropreInvariantNZ(const CorrectionCandidate& c) {
  return DonneMsgNomPropreInvariant(c, u"New Zealander");
}
Message MsgOrthoNomPropreInvariantUK(const CorrectionCandidate& c) { return DonneMsgNomPropreInvariant(c, u"British"); }
Message MsgOrthoNomPropreInvariantUS(const CorrectionCandidate& c) {
  return DonneMsgNomPropreInvariant(c, u"American");
}

Message MsgThereAreNonContracte(const CorrectionCandidate& c) {
  ChaineN texte = TexteUtilisateur(c.remplacement);
  // The replacement opens the sentence, hence the capital: "there are" gives "There are cannot be
  // contracted."
  return {Formate(u"\vG%s\vg cannot be contracted.", texte.MajusculisePremiereLettre()), Niveau::Certain,
          CodeErreur::EN_NonContractedForm, Guide::Gram_ContractionIntro, Regroupement::Graphie};
}

// The last two entries are alerts of level Possible, because the right spelling depends on which
// party or building is meant.
constexpr MessageFixe kMessagesFixes[] = {
    {"MsgAbrevMinute", u"The proper abbreviation of \vIminute(s)\vi is \vGmin\vg.", Niveau::Certain,
     CodeErreur::EN_Spelling, Guide::LienDicoDef, Regroupement::Graphie},
    {"MsgAbrevNumber", u"\vGNo.\vg is the proper abbreviation of \vInumber\vi.", Niveau::Certain,
     CodeErreur::EN_Spelling, Guide::LienDicoDef, Regroupement::Graphie},
    {"MsgAbrevVersus", u"\vGVs.\vg is the proper abbreviation of \vIversus\vi.", Niveau::Certain,
     CodeErreur::EN_Spelling, Guide::LienDicoDef, Regroupement::Graphie},
    {"MsgAlerteLabourParty",
     u"The official spelling of the Australian political party is \vGLabor Party\vg. In the United Kingdom and in "
     u"New Zealand, the official spelling of the party is \vGLabour Party\vg.",
     Niveau::Possible, CodeErreur::EN_Spelling, Guide::LienDicoDef, Regroupement::AlerteGraphie},
    {"MsgAlerteWorldTradeCenter",
     u"If you\u2019re referring to the World Trade Center in New York, you should write this proper noun using the "
     u"American spelling of \vGcenter\vg.",
     Niveau::Possible, CodeErreur::EN_Spelling, Guide::LienDicoDef, Regroupement::AlerteGraphie},
};

// The helpers of the unnamed namespace are not listed: they serve only the functions above.
void EnregistreAbreviations(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AdjOuNomPrenantAn, DansChampLexDeAngle, DansChampLexDeMinuet,
             DansPhraseSansMotDansChampLexDeAngle, DansPhraseSansMotDansChampLexDeMinuet, KingdomNationsStates,
             MotInconnuOuNom, NomSingComptableNonAmbiguNonComptableRare, OfARemplacerParOr,
             PartyDansPhraseContenantAustralie, PartyDansPhraseContenantBritishOuUK, PartyDansPhraseContenantNewZealand,
             PartyDansPhraseNeContenantAucunIndiceDePays, PasEntreDeuxNP, PointOuTraitUnion, PrepPasAsPasThan,
             TraitUnionOuDash, VPoint, VPointFinPhrase, VPointPasFinPhrase);
  ENREGISTRE(registre, MsgAbrevPage, MsgApostropheSuperflue, MsgOrthoMotConnu, MsgOrthoNomPropreInvariantAus,
             MsgOrthoNomPropreInvariantCanada, MsgOrthoNomPropreInvariantNZ, MsgOrthoNomPropreInvariantUK,
             MsgOrthoNomPropreInvariantUS, MsgThereAreNonContracte);
  registre.Ajoute(kMessagesFixes);
}

}  // namespace parlix
