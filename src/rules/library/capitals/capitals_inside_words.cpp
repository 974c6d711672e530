/*
 * Finds words whose inner or overall capitals differ from the expected spelling, rewrites them and
 * words the explanation. Conditions read a node and its dictionary reading, actions fill in the
 * replacement of a candidate and return false when they have nothing to offer, and messages build
 * the text shown. Two messages are worded from the replacement, so an action must have run before
 * them. Several conditions share CasseExpliqueeParLeContexte, which excuses unusual capitals that
 * the surrounding sentence accounts for. The registration function lists the three kinds and
 * states facts that some conditions imply.
 */
#include "rules/library/capitals/capitals_inside_words.h"

#include "dictionary/form.h"
#include "platform/core/dictionary/options.h"
#include "platform/core/text/string_tests.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/capitals.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/candidate.h"
#include "sentence/casing.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// Dereferences the node at once, which is why the callers test for null first.
ClasseCasse CasseDe(const NoeudEN* n) { return n->DonneClasseCasse(); }

// "Smith & Wesson", "Paris, London": a proper noun beside the node, or one beyond a sign.
bool ProcheDUnNomPropre(const NoeudEN* n) {
  if (!n) return false;
  // The same steps run once to the left and once to the right, with the neighbour function as the
  // loop variable. From "London" in "Paris, London", the left neighbour is a comma, so the word
  // beyond it is tried and "Paris" is found.
  for (const auto voisin : {&Precedent, &Suivant}) {
    const NoeudEN* proche = voisin(n, 1);
    if (NomPropre(proche)) return true;
    if (proche && voisin(proche, 1) && (Ponctuation(proche) || Est(proche, u"&")) && NomPropre(voisin(proche, 1)))
      return true;
  }
  return false;
}

// ---- Conditions ----

bool IPhoneAvecMauvaiseCasse(const NoeudEN* n) {
  if (!n) return false;
  const ClasseCasse casse = CasseDe(n);
  // A word all in capitals is a matter of style and is not reported.
  if (casse == ClasseCasse::Majuscules || casse == ClasseCasse::MajusculesPhrase) return false;
  if (!Est(n, {u"iPad", u"iPads", u"iPhone", u"iPhones", u"iPod", u"iPods"})) return false;
  const ChaineN& mot = n->DonneMot();
  // The right form has a small first letter, a capital second one and only small letters after
  // that. A capital at the start fails here; an extra capital further on fails on the substring
  // below. The length test keeps both indexes in range.
  const bool iPuisMajuscule =
      mot.size() > 2 && UniCaractere::EstMinuscule(mot[0]) && UniCaractere::EstMajuscule(mot[1]);
  return !iPuisMajuscule || DonneClasseCasseMot(Vue(mot).substr(2)) != ClasseCasse::Minuscules;
}

bool MotAvecDeuxLettresInitMaj(const NoeudEN* n) {
  if (!n) return false;
  const ChaineN& mot = n->DonneMot();
  // For "MOnday", the first two letters are capitals and the rest, "nday", is in lower case. The
  // length limit leaves out three-letter plurals of abbreviations such as "CDs".
  return CasseDe(n) == ClasseCasse::Mixte && mot.CommenceParMajuscule() && mot.size() > 3 &&
         UniCaractere::EstMajuscule(mot[1]) && DonneClasseCasseMot(Vue(mot).substr(2)) == ClasseCasse::Minuscules;
}

// "O'brien", "o'Brien"; never "o'clock".
bool MotCommencantParOAposMauvaiseCasse(const NoeudEN* n) {
  if (!n) return false;
  ChaineN mot = n->DonneMot();
  // Only the local copy is normalised, so that a curly apostrophe matches as well and the text
  // itself stays as typed.
  mot.NormaliseApostrophe(u'\'');
  if (!mot.CommencePar(u"o'", Malgray::Casse) || mot.size() <= 3 || mot.Egal(u"o'clock", Malgray::Casse)) return false;
  // Letters 0 and 2 stand on either side of the apostrophe and must differ in case. "O'brien" and
  // "o'Brien" are reported; "O'Brien", "O'BRIEN" and "o'brien" are not.
  return (UniCaractere::EstMinuscule(mot[0]) && UniCaractere::EstMajuscule(mot[2])) ||
         (UniCaractere::EstMajuscule(mot[0]) && UniCaractere::EstMinuscule(mot[2]));
}

// An abbreviation or a unit that the dictionary spells with mixed capitals: "PhD", "kWh".
bool MotDevantEtreCasseMelangee(const NoeudEN* n) {
  if (!n) return false;
  const Lecture& forme = n->DonneInfoFormeChoisie();
  if (!forme || !(forme->APropriete(Propriete::AbrevDe) || forme->APropriete(Propriete::SymboleMesure))) return false;
  const ChaineN dico = forme->DonneForme();
  // A word already spelled as in the dictionary, variants aside, needs nothing. Inflected forms
  // are left out, as the comparison is meant for the base form.
  if (n->DonneMot().Egal(dico, Malgray::Variante) || n->DonneNoFlexionSelonTag() != Flexion::Base) return false;
  return !CasseExpliqueeParLeContexte(n) && chaineling::AUneCasseMelangee(dico);
}

// The dictionary knows the word, in other capitals: "MOnday", not "DNase", which it lacks.
bool CasseDifferenteDuDico(const NoeudEN* n) {
  if (!n) return false;
  const Lecture& forme = n->DonneInfoFormeChoisie();
  // Two comparisons isolate the casing: equal when case and variant are ignored, different when
  // only the variant is. "MOnday" against "Monday" meets both.
  return forme && forme->EstDuDicoPrincipal() && n->DonneMot().Egal(forme->DonneForme(), Malgray::CasseEtVariante) &&
         !n->DonneMot().Egal(forme->DonneForme(), Malgray::Variante);
}

// An acronym that the dictionary writes in capitals, written otherwise: "Ceo", "Ok".
bool MotDevantEtreEnMajuscules(const NoeudEN* n) {
  if (!n) return false;
  const ClasseCasse casse = CasseDe(n);
  if (casse != ClasseCasse::Minuscules && casse != ClasseCasse::Initiale) return false;
  // The reading can be null. The empty view then stands in for the spelling, and the return tests
  // the reading again before relying on it.
  const Lecture& forme = n->DonneInfoFormeChoisie();
  // Two letters are as often a symbol of the text ("Pc" beside "Pp"); "OK" is the word that is one.
  const Vue dico = forme ? forme->DonneForme() : Vue();
  const bool assezLong = n->DonneMot().size() > 2 || dico == Vue(u"OK");
  return forme && assezLong && CasseDifferenteDuDico(n) && chaineling::EstAcronyme(dico) &&
         !CasseExpliqueeParLeContexte(n);
}

// "KG", "Kwh": a short word that the dictionary knows in other capitals only.
bool MotInconnuSymboleMesureMauvaiseCasse(const NoeudEN* n) {
  if (!n) return false;
  // No reading fits the capitals as typed, so there is no chosen form to compare with; the length
  // limit of three keeps the test to words the size of a symbol.
  return !n->ALectureCompatibleAvecCasse() && n->DonneMot().size() <= 3 && !CasseExpliqueeParLeContexte(n);
}

// "She speaks french.": a word for the people or things of a place, in lower case. Some have a common sense in lower
// case ("alpine meadows", "a spartan room", "roman type"), and a word of two capitalisations is left to the sense
// alerts unless it stands in a sentence.
bool GentilayEnMinusculesDevantEtreMajusculisay(const NoeudEN* n) {
  if (!n) return false;
  const Lecture& forme = n->DonneInfoFormeChoisie();
  if (!forme || !forme->APropriete(Propriete::Habitant) || CasseDe(n) != ClasseCasse::Minuscules) return false;
  if (Est(n, {Mot::Alpine, Mot::Maritime, Mot::Sherpa, Mot::Afghan, Mot::Bolognese, Mot::Dalmatian, Mot::BohemianNoun,
              Mot::Bohemian, Mot::Spartan}))
    return false;
  // Even outside the list above, the sense in this sentence can justify the small letter.
  if (MinusculeGardeeParLeSens(n)) return false;
  return !(n->PeutAvoirPropriete(Propriete::MinOK) || n->PeutAvoirPropriete(Propriete::MajOK)) || DansPhrase(n);
}

// ---- Actions ----

bool MajusculiseDeuxiemeLettre(CorrectionCandidate& c) {
  if (!c.premier) return false;
  // Putting the whole word in lower case first also removes stray capitals further on; then the
  // second letter alone is raised. A one-letter word skips that step, since it has no index 1.
  ChaineN mot = EnMinuscules(ChaineN(MotDe(c.premier)));
  if (mot.size() > 1) mot[1] = EnMajuscules(Vue(mot).substr(1, 1))[0];
  c.remplacement = mot;
  return true;
}

bool MajusculiseNPCommencantParOApos(CorrectionCandidate& c) {
  if (!c.premier) return false;
  ChaineN mot = ChaineN(MotDe(c.premier));
  // Index 2 is the letter after the apostrophe, so shorter words are refused. "o'brien" becomes
  // "O'Brien"; the other letters and the apostrophe stay as typed.
  if (mot.size() < 3) return false;
  mot.MajusculisePremiereLettre();
  mot[2] = EnMajuscules(Vue(mot).substr(2, 1))[0];
  c.remplacement = mot;
  return true;
}

bool MetsLaCasseAuDico(CorrectionCandidate& c) {
  if (!c.premier) return false;
  // The spelling comes from the reading chosen for the node, so without a reading there is nothing
  // to propose.
  const Lecture& forme = c.premier->DonneInfoFormeChoisie();
  if (!forme) return false;
  c.remplacement = forme->DonneForme();
  return !c.remplacement.empty();
}

// The dictionary's spelling of a unit symbol, when the word is one, and one only, whatever its capitals.
bool CorrigeLaCasseSymboleMesure(CorrectionCandidate& c) {
  if (!c.premier) return false;
  const auto options = rdico::MalgrayCasse | rdico::MalgrayVariante | rdico::NePasInclureFormesSpeciales |
                       rdico::RechercheCorrecteur | rdico::NePasDeMinusculiseSelonVedette;
  const ListeFormesDico formes = ChercheFormes(ChaineN(MotDe(c.premier)), options);
  // If the dictionary holds several forms that differ only in capitals, nothing here tells which
  // one was meant, so no correction is made.
  if (formes.size() != 1) return false;
  const FormeDico& forme = formes.front();
  if (!forme->APropriete(Propriete::SymboleMesure) || !forme->AFlexion(Flexion::Base)) return false;
  c.remplacement = forme->DonneForme();
  // Returning false for an unchanged word keeps a right spelling from being offered as its own
  // correction.
  return !c.remplacement.empty() && c.remplacement != ChaineN(MotDe(c.premier));
}

bool MinusculiseSaufPremiereLettre(CorrectionCandidate& c) {
  if (!c.premier) return false;
  // Lowering the word before raising its first letter turns "MOnday" into "Monday".
  c.remplacement = AvecMajusculeInitiale(EnMinuscules(ChaineN(MotDe(c.premier))));
  return true;
}

// ---- Messages ----

Message Casse(ChaineN texte, CodeErreur code, Guide guide = Guide::LienDicoDef) {
  return {std::move(texte), Niveau::Certain, code, guide, Regroupement::Majuscule};
}

Message MsgMauvaiseCasse(const CorrectionCandidate& c) {
  // The plural wording needs a last node different from the first one.
  const bool plusieurs = c.dernier && c.dernier != c.premier;
  return Casse(plusieurs ? u"These words are not properly capitalized." : u"This word is not properly capitalized.",
               CodeErreur::EN_Capitalization);
}

Message MsgMauvaiseCasseSymboleMesure(const CorrectionCandidate& c) {
  // The replacement picks both text and error code: "KG" changed to "kg" has only small letters
  // and gets the lower-case message, while "Kwh" changed to "kWh" gets the general one.
  if (chaineling::ASlmtDesMinuscules(c.remplacement))
    return Casse(u"This abbreviation should be written in lowercase letters.", CodeErreur::EN_LowerCase);
  return Casse(u"This abbreviation is not properly capitalized.", CodeErreur::EN_Capitalization);
}

Message MsgToutEnMajuscules(const CorrectionCandidate& c) {
  // "OK" is called a word; other replacements are called abbreviations.
  return Casse(Formate(u"This %s should be written in capital letters.",
                       c.remplacement == Vue(u"OK") ? u"word" : u"abbreviation"),
               CodeErreur::EN_Capitalization);
}

// These texts do not depend on the candidate, so they are stored as data and need no function.
constexpr MessageFixe kMessages[] = {
    {"MsgCommenceHabituellementParMaj", u"This word is usually capitalized.", Niveau::Certain,
     CodeErreur::EN_Capitalization, Guide::LienDicoDef, Regroupement::Majuscule},
    {"MsgMauvaiseCasseNPCommencantParOApos",
     u"In proper names beginning with \vGO’\vg, the \vIO\vi and the first letter after the apostrophe are "
     u"capitalized.",
     Niveau::Certain, CodeErreur::EN_Capitalization, Guide::Spell_CapitalPersonalNames, Regroupement::Majuscule},
};

}  // namespace

// A list written in capitals throughout is a choice of style, and a member of it should not be
// judged alone.
bool EstCoordonnayAvecMotToutEnMajDansListe(const NoeudEN* n) {
  if (!n) return false;
  return EstCoordonnayDansListeAvec(n, [](const NoeudEN* mot) { return Est(mot, ClasseCasse::Majuscules); });
}

bool CasseExpliqueeParLeContexte(const NoeudEN* n) {
  if (!n) return false;
  const ClasseCasse casse = CasseDe(n);
  if (casse == ClasseCasse::MajusculesPhrase) return true;
  // One proper noun nearby excuses a word that has capitals. A lower-case word does not get this
  // excuse and has to meet the stricter test at the end.
  if (casse != ClasseCasse::Minuscules && casse != ClasseCasse::SansLettre && ProcheDUnNomPropre(n)) return true;
  // An all-capitals word is excused by an all-capitals neighbour on one side or by a list written
  // the same way.
  if (casse == ClasseCasse::Majuscules &&
      (Est(Precedent(n), ClasseCasse::Majuscules) || Est(Suivant(n), ClasseCasse::Majuscules) ||
       EstCoordonnayAvecMotToutEnMajDansListe(n)))
    return true;
  if ((casse == ClasseCasse::Minuscules && EstCoordonnayAvecMotToutEnMinDansListe(n)) ||
      casse == ClasseCasse::InitialePhrase)
    return true;
  // This decides only for words in lower case or without letters, since the others have already
  // returned true on one adjacent proper noun. Here both neighbours must be proper nouns.
  return NomPropre(Precedent(n)) && NomPropre(Suivant(n));
}

void EnregistreCapitalesDansLesMots(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, EstCoordonnayAvecMotToutEnMajDansListe, CasseExpliqueeParLeContexte, IPhoneAvecMauvaiseCasse,
             MotAvecDeuxLettresInitMaj, MotCommencantParOAposMauvaiseCasse, MotDevantEtreCasseMelangee,
             CasseDifferenteDuDico, MotDevantEtreEnMajuscules, MotInconnuSymboleMesureMauvaiseCasse,
             GentilayEnMinusculesDevantEtreMajusculisay);
  ENREGISTRE(registre, MajusculiseDeuxiemeLettre, MajusculiseNPCommencantParOApos, MetsLaCasseAuDico,
             CorrigeLaCasseSymboleMesure, MinusculiseSaufPremiereLettre);
  ENREGISTRE(registre, MsgMauvaiseCasse, MsgMauvaiseCasseSymboleMesure, MsgToutEnMajuscules);
  registre.Ajoute(kMessages);
  // The names must match the functions registered above, and the facts must stay true of them: if
  // a condition comes to accept another casing, word or property, its line here has to change too.
  registre.Implique("MotAvecDeuxLettresInitMaj", u"case=mixed");
  registre.Implique("IPhoneAvecMauvaiseCasse", u"word=ipad,ipads,iphone,iphones,ipod,ipods");
  registre.Implique("MotDevantEtreEnMajuscules", u"case=lower,capital");
  registre.Implique("MotDevantEtreCasseMelangee", u"prop=AbrevDe|prop=SymboleMesure");
  registre.Implique("GentilayEnMinusculesDevantEtreMajusculisay", u"case=lower");
  registre.Implique("MotCommencantParOAposMauvaiseCasse", u"case=mixed,capital,start,none");
}

}  // namespace parlix
