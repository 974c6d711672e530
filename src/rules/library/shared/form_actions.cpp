/*
 * Actions that put a new text in place of a candidate's span by changing the form of a word in it.
 * An action picks the node that carries the word, by its place in the span or by a label, gets the
 * form from the node or from a small table here, and hands the text to Remplace. Most verb actions
 * pass through ProposeForme or ProposeBase, which give up on a null node. The actions on be and
 * have also rebuild the words that stood between or after the verbs, because the whole span is
 * replaced. A final function registers them for the rules.
 */
#include "rules/library/shared/form_actions.h"

#include "dictionary/form.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/subject_number.h"
#include "rules/library/shared/verb_forms.h"
#include "rules/library/shared/word_category.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {

// The contractions are tested as whole words because the base form alone would lose the negation.
// A contracted 's gives "be". The null test comes only on the last line, so the earlier
// comparisons also run on a null verb, which ends as an empty text.
ChaineN DonneVerbeEnBaseAvecNegation(const NoeudEN* verbe) {
  if (Est(verbe, u"doesn't")) return u"don't";
  if (Est(verbe, u"hasn't")) return u"haven't";
  if (Est(verbe, u"isn't")) return u"aren't";
  if (Est(verbe, Mot::ApostropheSContraction)) return u"be";
  return verbe ? verbe->DonneVerbeEnBase() : ChaineN();
}

// The form is a pointer to a member function, so one body serves the tenses, the plural and the
// canonical form. The emptiness test comes before the prefix is joined: otherwise a verb without
// the form would leave a bare "to " as the proposal.
bool ProposeForme(CorrectionCandidate& c, const NoeudEN* noeud, ChaineN (NoeudEN::*forme)() const, Vue prefixe) {
  const ChaineN texte = noeud ? (noeud->*forme)() : ChaineN();
  return !texte.empty() && c.Remplace(Joins({prefixe, texte}));
}

// Differs from ProposeForme in that it goes through DonneVerbeEnBaseAvecNegation, so "hasn't"
// gives "haven't".
static bool ProposeBase(CorrectionCandidate& c, const NoeudEN* verbe, Vue prefixe = {}) {
  return verbe && c.Remplace(Joins({prefixe, DonneVerbeEnBaseAvecNegation(verbe)}));
}

bool MetsVerbeEnBase(CorrectionCandidate& c) { return ProposeBase(c, c.premier); }

bool MetsVerbeAuToInfinitif(CorrectionCandidate& c) {
  return ProposeForme(c, c.premier, &NoeudEN::DonneVerbeEnBase, u"to ");
}

// Here the span starts on "to", so the verb is its last node and "to" disappears with the
// replacement.
bool MetsVerbeToInfinitifEnBase(CorrectionCandidate& c) { return ProposeBase(c, c.dernier); }

bool MetsVerbeAuPastTense(CorrectionCandidate& c) { return ProposeForme(c, c.premier, &NoeudEN::DonneVerbePastTense); }

bool MetsVerbeAuPartPassay(CorrectionCandidate& c) {
  return ProposeForme(c, c.premier, &NoeudEN::DonneVerbePartPassay);
}

bool MetsVerbePastTenseAuPartPassay(CorrectionCandidate& c) {
  return ProposeForme(c, c.premier, &NoeudEN::DonnePartPassayDuPastTense);
}

bool MetsVerbeAuPartPresent(CorrectionCandidate& c) {
  return ProposeForme(c, c.premier, &NoeudEN::DonneVerbePartPresent);
}

bool MetsVerbeToInfinitifAuPartPresent(CorrectionCandidate& c) {
  return ProposeForme(c, c.dernier, &NoeudEN::DonneVerbePartPresent);
}

// The participle is taken by position: in "to have gone" it is the third node, and the span
// becomes "going". A span with another word in between would supply the wrong node.
bool MetsToHaveVerbePartPassayAuGerondif(CorrectionCandidate& c) {
  return ProposeForme(c, c.DonneTroisiemeNoeud(), &NoeudEN::DonneVerbePartPresent);
}

// Looks for a verb reading whose canonical form is not the word itself. For "found", the reading
// with canonical form "found" is passed over and the one with "find" is used. The first such
// reading in the list wins, and without one nothing is proposed.
bool MetsVerbePasBaseAmbiguAvecBaseEnBase(CorrectionCandidate& c) {
  if (!c.premier) return false;
  for (const Lecture& lecture : c.premier->DonneLectures()) {
    if (lecture->EstVerbe() && !Est(c.premier, lecture->DonneFormeCanonique()))
      return c.Remplace(c.premier->DonneFormeFlechieOuMot(lecture, Categorie::Verb, Flexion::Base));
  }
  return false;
}

bool MetsVerbeAuPresent(CorrectionCandidate& c) {
  // Without a subject both agreement tests are skipped and the verb goes to its base form.
  const NoeudEN* sujet = c.premier ? c.premier->TrouveSujet() : nullptr;
  if (sujet && Sujet3eSing(c.premier)) return c.Remplace(c.premier->DonneVerbe3eSingPresent());
  if (sujet && Est(c.premier, Mot::Be)) return c.Remplace(Est(sujet, Mot::I) ? u"am" : u"are");
  return ProposeBase(c, c.premier);
}

bool MetsVerbeAuPresentSelonPronomPersoPrec(CorrectionCandidate& c) {
  const NoeudEN* sujet = c.DonneNoeud(u"subject");
  if (!sujet) return false;
  // A relative "who" or "which" has no number of its own, so the word just before it decides: in
  // "the boys who goes", "boys" is plural and the verb becomes "go". After a singular noun the
  // third person singular is used.
  const bool base = Est(sujet, u"I") || PronomPersonnelSujetPlur(sujet) ||
                    (Est(sujet, {u"who", u"which"}) && NomPlur(Precedent(sujet)));
  if (base && Est(c.premier, Mot::Be)) return c.Remplace(Est(sujet, u"I") ? u"am" : u"are");
  return ProposeForme(c, c.premier, base ? &NoeudEN::DonneVerbeEnBase : &NoeudEN::DonneVerbe3eSingPresent);
}

// The span is a verb, or "to" and a verb.
static const NoeudEN* VerbeDe(const CorrectionCandidate& c) {
  return Est(c.premier, Mot::To) ? c.DonneDeuxiemeNoeud() : c.premier;
}

// The object that "she made" lacks is most likely "herself".
static Vue DonnePronomObjetSelonSujet(const NoeudEN* complement) {
  constexpr std::pair<Vue, Vue> kReflechis[] = {{u"I", u"myself"},       {u"you", u"yourself"}, {u"she", u"herself"},
                                                {u"he", u"himself"},     {u"it", u"itself"},    {u"we", u"ourselves"},
                                                {u"they", u"themselves"}};
  // The subject is looked for exactly two words before the span, and only when the word between
  // them is a verb. In any other layout it stays null, matches no pronoun and ends in the default
  // "him".
  const NoeudEN* sujet = VerbeSelonCategOuTag(Precedent(complement)) ? Precedent(complement, 2) : nullptr;
  for (const auto& [pronom, reflechi] : kReflechis) {
    if (Est(sujet, pronom)) return reflechi;
  }
  // A noun subject is not in the table: a plural one gives "themselves", while a singular one gets
  // "him".
  return NomPlur(sujet) ? u"themselves" : u"him";
}

bool AjouteItEtMetsVerbeAuPartPres(CorrectionCandidate& c) {
  return ProposeForme(c, VerbeDe(c), &NoeudEN::DonneVerbePartPresent, u"it ");
}

bool AjouteItEtMetsVerbeAuToInf(CorrectionCandidate& c) { return ProposeBase(c, VerbeDe(c), u"it to "); }

bool AjouteItEtMetsVerbeEnBase(CorrectionCandidate& c) { return ProposeBase(c, VerbeDe(c), u"it "); }

bool AjoutePronomPersoObjetEtMetsVerbeAuToInf(CorrectionCandidate& c) {
  return ProposeBase(c, VerbeDe(c), Joins({DonnePronomObjetSelonSujet(c.premier), u" to "}));
}

bool AjoutePronomPersoObjetEtMetsVerbeEnBase(CorrectionCandidate& c) {
  return ProposeBase(c, VerbeDe(c), Joins({DonnePronomObjetSelonSujet(c.premier), u" "}));
}

// The past is settled before "I" is looked at, because "I" takes "was" like a singular. A null
// subject counts as singular and gives "is" or "was". The views returned point to literals, so
// they outlive the call.
Vue DonneFormeDeBe(const NoeudEN* sujet, bool passe, bool negatif) {
  const bool pluriel = PronomPersonnelSujetPlur(sujet) || NomPlur(sujet);
  if (passe) return pluriel ? (negatif ? u"weren't" : u"were") : (negatif ? u"wasn't" : u"was");
  if (Est(sujet, Mot::I)) return negatif ? u"am not" : u"am";
  return pluriel ? (negatif ? u"aren't" : u"are") : (negatif ? u"isn't" : u"is");
}

// The test on the beginning of the word covers both "did" and "didn't".
static bool DoAuPasse(const NoeudEN* n) { return n && n->DonneMot().CommencePar(u"did", Malgray::Casse); }

// Keeps the capitals of the typed word, so "Does" gives "Has". A word that is not in the table
// gives an empty text, which the question form below uses as its sign to stop. "had not" is
// written in two words on purpose: that same function cuts it at the blank.
static ChaineN DonneHaveSelonDo(const NoeudEN* n) {
  constexpr std::pair<Vue, Vue> kFormes[] = {{u"do", u"have"},       {u"does", u"has"},       {u"did", u"had"},
                                             {u"don't", u"haven't"}, {u"doesn't", u"hasn't"}, {u"didn't", u"had not"}};
  for (const auto& [formeDeDo, formeDeHave] : kFormes) {
    if (Est(n, formeDeDo)) return AppliqueClasseCasse(formeDeHave, n->DonneClasseCasse());
  }
  return {};
}

// The pronoun may stand further back than the previous word. If there is none, the null result
// makes DonneFormeDeBe choose the singular.
static const NoeudEN* PronomAvant(const NoeudEN* n) { return AGauche(n, UnDe(Tag::PRP, Tag::WP)); }

bool ConjugueBe(CorrectionCandidate& c) {
  if (!c.premier) return false;
  // When the parse gives no subject, the word before do stands in for it. That is also how "to"
  // can turn up as the subject on the next line, where it calls for plain "be".
  const NoeudEN* sujet = c.premier->TrouveSujet() ? c.premier->TrouveSujet() : Precedent(c.premier);
  ChaineN texte(Est(sujet, u"to") ? u"be" : DonneFormeDeBe(sujet, DoAuPasse(c.premier), FinitParNt(c.premier)));
  // The words between do and the next verb must be put back, since the replacement covers them. In
  // "They don't really be", the next verb is "be", the kept stretch ends on "really" and the text
  // is "aren't really". When the verb follows do directly, the end is do itself and nothing is
  // added. With no verb to the right, the stretch runs to the end of the sentence.
  const NoeudEN* verbe = ADroite(c.premier, Categorie::Verb);
  const NoeudEN* fin = verbe ? Precedent(verbe) : c.premier->DonneDernierNoeudPhrase();
  if (fin != c.premier) texte += u" " + c.DonneHypothese()->DonneTexteEntre(Suivant(c.premier), fin);
  return c.Remplace(texte);
}

bool ConjugueBeAuPastTenseSelonPronomPersoPrec(CorrectionCandidate& c) {
  return c.Remplace(DonneFormeDeBe(PronomAvant(c.premier), true));
}

bool ConjugueBeAuPresentSelonPronomPersoPrec(CorrectionCandidate& c) {
  return c.Remplace(DonneFormeDeBe(PronomAvant(c.premier), false));
}

// The span opens on do and its second node is the subject. The typed form of do picks the branch:
// "did" looks at the subject's number, "does" means "is" whatever the subject, and "do" leaves
// "are" except with "I".
bool ConjugueBeSelonDoPrecAvecSujetInversay(CorrectionCandidate& c) {
  const NoeudEN* sujet = c.DonneDeuxiemeNoeud();
  if (!sujet || !VerbeDo(c.premier)) return false;
  const bool negatif = FinitParNt(c.premier);
  const bool moi = Est(sujet, Mot::I);
  Vue forme = negatif ? u"aren't" : u"are";
  if (DoAuPasse(c.premier)) {
    forme = DonneFormeDeBe(sujet, true, negatif);
  } else if (Est(c.premier, {u"does", u"doesn't"})) {
    forme = negatif ? u"isn't" : u"is";
  } else if (moi) {
    return c.Remplace(AppliqueClasseCasse(negatif ? u"am I not" : u"am I", c.premier->DonneClasseCasse()));
  }
  // "Does He be" gives "Is he"; "DOES HE be" keeps its capitals.
  const bool enCapitales = Est(sujet, {ClasseCasse::Majuscules, ClasseCasse::MajusculesPhrase});
  // Only a pronoun loses its capital when it moves behind the verb; "I", nouns and names are left
  // as typed.
  const ChaineN motSujet =
      PronomPersonnel(sujet) && !moi && !enCapitales ? EnMinuscules(sujet->DonneMot()) : sujet->DonneMot();
  const ClasseCasse casse = c.premier->DonneClasseCasse();
  if (negatif) return c.Remplace(AppliqueClasseCasse(Joins({forme, u" ", motSujet}), casse));
  // "DID they be there?" gives "WERE they there?": the capitals of "did" are not the subject's.
  return c.Remplace(Joins({AppliqueClasseCasse(forme, casse), u" ", motSujet}));
}

bool ConjugueHaveSelonDo(CorrectionCandidate& c) { return c.Remplace(DonneHaveSelonDo(c.premier)); }

bool ConjugueHaveSelonDoPrecAvecSujetInversay(CorrectionCandidate& c) {
  // For "Didn't" this is "Had not". The first four characters, "Had ", then the subject, then
  // everything from index 3, " not", make "Had he not": the blank is used twice. The other forms
  // are simply followed by the subject, as in "Hasn't he". Changing the entry for "didn't" in the
  // table means changing these offsets.
  const ChaineN have = DonneHaveSelonDo(c.premier);
  const NoeudEN* sujet = c.DonneDeuxiemeNoeud();
  if (have.empty() || !sujet) return false;
  // "Didn't he gone" gives "Had he not gone".
  if (Est(c.premier, u"didn't")) return c.Remplace(Joins({SousVue(have, 0, 4), sujet->DonneMot(), SousVue(have, 3)}));
  return c.Remplace(have + u" " + sujet->DonneMot());
}

// ProposeForme has to run first, as it fills the replacement that is then compared with the word.
// A noun like "sheep", whose plural is the same, thus yields false instead of an empty change.
bool MetsMotAuPlur(CorrectionCandidate& c) {
  return ProposeForme(c, c.premier, &NoeudEN::DonnePluriel) && !Est(c.premier, c.remplacement);
}

bool MetsMotAuSing(CorrectionCandidate& c) { return ProposeForme(c, c.premier, &NoeudEN::DonneFormeCanonique); }

bool MetsNomsPlurRepetaysAuSing(CorrectionCandidate& c) {
  // The span needs a word between the two nouns: a second node that is also the last one means
  // there is no linking word to keep.
  if (!c.premier || c.DonneDeuxiemeNoeud() == c.dernier || !c.premier->EstAvant(c.dernier)) return false;
  const ChaineN singulier = c.premier->DonneFormeCanonique();
  // At the start of a sentence only the first noun keeps its capital, so "Days after days" becomes
  // "Day after day".
  const ChaineN second = Est(c.premier, ClasseCasse::InitialePhrase) ? AvecMinusculeInitiale(singulier) : singulier;
  // "Days after days": the linking word keeps the spacing that it was typed with.
  const Vue milieu =
      SousVue(c.DonneHypothese()->DonneTexte(), c.premier->DonneFin(), c.dernier->DonneDebut() - c.premier->DonneFin());
  return c.Remplace(Joins({singulier, milieu, second}));
}

bool MetsThisOuThese(CorrectionCandidate& c) {
  if (Est(c.premier, u"this")) return c.Remplace(u"these");
  if (Est(c.premier, u"that")) return c.Remplace(u"those");
  // Whatever is not "this", "that" or "these" ends up as "that", so a rule should call this on a
  // demonstrative only.
  return c.premier && c.Remplace(Est(c.premier, u"these") ? u"this" : u"that");
}

bool TransformeThisNomSingEnTheseNomPlur(CorrectionCandidate& c) {
  if (!c.premier || !c.premier->EstAvant(c.dernier)) return false;
  // What stands between the two words stays as it was typed.
  const Vue milieu =
      SousVue(c.DonneHypothese()->DonneTexte(), c.premier->DonneFin(), c.dernier->DonneDebut() - c.premier->DonneFin());
  // For "this old book" the parts are "these", " old " and "books". Any first word other than
  // "this" is taken for "that".
  return c.Remplace(Joins({Est(c.premier, u"this") ? u"these" : u"those", milieu, c.dernier->DonnePluriel()}));
}

bool MetsPronomPersoObjetPourDetOuPronomPossessif(CorrectionCandidate& c) {
  // "her" has no entry because it is already the object form; on it the function returns false.
  constexpr std::pair<Vue, Vue> kObjets[] = {
      {u"my", u"me"},  {u"mine", u"me"}, {u"your", u"you"}, {u"yours", u"you"},  {u"his", u"him"},    {u"hers", u"her"},
      {u"its", u"it"}, {u"our", u"us"},  {u"ours", u"us"},  {u"their", u"them"}, {u"theirs", u"them"}};
  for (const auto& [possessif, objet] : kObjets) {
    if (Est(c.premier, possessif)) return c.Remplace(objet);
  }
  return false;
}

bool RemplaceParTheir(CorrectionCandidate& c) {
  const NoeudEN* there = c.premier;
  if (!Est(there, u"there")) return false;
  const NoeudEN* precedent = Precedent(there);
  // Without a noun attached to "there", some other sign is required: a gerund, "different" or
  // "own" after it, or a preposition before it.
  if (!AvecNom(there)) {
    if (!Gerondif(Suivant(there)) && !Est(Suivant(there), {u"different", u"own"}) && !PrepSelonCateg(precedent))
      return false;
    c.poids = -4;
  } else if (!precedent || Est(there, ClasseCasse::InitialePhrase)) {
    c.poids = -3;
  } else if (Est(precedent, {u"is", u"are"})) {
    c.poids = -5;
  } else {
    // "their" cannot stand before another determiner, so one within two words to the right rules
    // the proposal out. Only this last branch makes the check, and it alone gets the full weight
    // of 0; the others are marked down by 3 to 5.
    if (ADroite(there, Det, 2)) return false;
    c.poids = 0;
  }
  return c.Remplace(u"their");
}

// ---- Case ----

bool MajusculisePremiereLettre(CorrectionCandidate& c) {
  return c.Remplace(AvecMajusculeInitiale(c.DonneMotPremierNoeud()));
}

bool MinusculisePremiereLettre(CorrectionCandidate& c) {
  return c.Remplace(AvecMinusculeInitiale(c.DonneMotPremierNoeud()));
}

bool Minusculise(CorrectionCandidate& c) { return c.Remplace(EnMinuscules(c.DonneMotPremierNoeud())); }

void EnregistreActionsSurLesFormes(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, MajusculisePremiereLettre, MinusculisePremiereLettre, Minusculise, MetsVerbeEnBase,
             MetsVerbeAuToInfinitif, MetsVerbeToInfinitifEnBase, MetsVerbeAuPastTense, MetsVerbeAuPartPassay,
             MetsVerbePastTenseAuPartPassay, MetsVerbeAuPartPresent, MetsVerbeToInfinitifAuPartPresent,
             MetsToHaveVerbePartPassayAuGerondif, MetsVerbePasBaseAmbiguAvecBaseEnBase, MetsVerbeAuPresent,
             MetsVerbeAuPresentSelonPronomPersoPrec, AjouteItEtMetsVerbeAuPartPres, AjouteItEtMetsVerbeAuToInf,
             AjouteItEtMetsVerbeEnBase, AjoutePronomPersoObjetEtMetsVerbeAuToInf,
             AjoutePronomPersoObjetEtMetsVerbeEnBase, ConjugueBe, ConjugueBeAuPastTenseSelonPronomPersoPrec,
             ConjugueBeAuPresentSelonPronomPersoPrec, ConjugueBeSelonDoPrecAvecSujetInversay, ConjugueHaveSelonDo,
             ConjugueHaveSelonDoPrecAvecSujetInversay);
  ENREGISTRE(registre, MetsMotAuPlur, MetsMotAuSing, MetsNomsPlurRepetaysAuSing, MetsThisOuThese,
             TransformeThisNomSingEnTheseNomPlur, MetsPronomPersoObjetPourDetOuPronomPossessif, RemplaceParTheir);
  // This name is an alias of MetsVerbeAuPartPresent, so it is registered by hand as a second name
  // for one function.
  registre.Ajoute("MetsVerbeBaseAuGerondif", MetsVerbeAuPartPresent);
  // The label must be spelled as in the call to DonneNoeud, where a missing node makes the action
  // return false.
  registre.ExigeEtiquette("MetsVerbeAuPresentSelonPronomPersoPrec", u"subject");
}

}  // namespace parlix
