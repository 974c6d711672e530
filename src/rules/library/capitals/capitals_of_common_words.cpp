/*
 * Decides whether a known word written with an initial capital inside a sentence ought to be in
 * lower case, by elimination: the capital counts as wrong when no reason to keep it is found.
 * MotAvecMajInitDevantEtreMin drops words outside its scope, then tries the reasons in turn, from
 * the word itself through its place in the sentence to its grammatical role. PeutGarderMajuscule
 * handles that last group and branches on the tag, with a family of tests for nouns and smaller
 * ones for determiners, verbs and adjectives. SeuleMajusculeInattendue then weighs the word
 * against its neighbours and the surrounding text. The two are registered together, and the
 * helpers return true for "keep the capital" unless their comment says otherwise.
 */
#include "rules/library/capitals/capitals_of_common_words.h"

#include "platform/core/text/sentence_cell.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/capitals.h"
#include "rules/library/shared/capitals_in_titles.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/collocations.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Applies to singular nouns only; NomDesigneUneEntiteUnique tests plurals against NewspaperPlur
// instead.
constexpr Propriete kNomsOfficiels[] = {Propriete::Institution, Propriete::Event, Propriete::TexteJuridique,
                                        Propriete::Prize, Propriete::NewspaperSing};

// Tests the inflection alone, not that n is a noun: AdjectifPeutGarderMajuscule also calls it on
// adjectives and on words tagged VBG.
bool AuSingulier(const NoeudEN* n) { return n->DonneNoFlexionSelonTag() == Flexion::Base; }

// Evidence against the capital: in "bread and Butter" the lower-case partner shows that "Butter"
// is a common noun too. Callers use it to overrule reasons for keeping the capital, so widening it
// makes more words count as wrongly capitalized.
bool EstCoordonnayANomEnMinuscules(const NoeudEN* n) {
  // After an opening quotation mark or before a verb, the word may start a quotation or a new
  // clause, so the coordination proves nothing.
  return !GuilOuvrant(Precedent(n)) && !Verbe(Suivant(n)) &&
         EstCoordonnayDansListeAvec(n, [](const NoeudEN* mot) { return mot->EstNom() && !CommenceParMaj(mot); });
}

// "Paris, Nice and Bath"
bool EstDansEnumerationAvecNomPropre(const NoeudEN* n) {
  // Finds the conjunction that closes a list. In "Paris, Nice, and Bath" the word before "and" is
  // a comma, so the lookup goes back two places and reaches "Nice"; without that comma it goes
  // back one.
  const auto finitUneListeDeNoms = [](const NoeudEN* mot) {
    return ConjonctionCoordination(mot) && CommenceParMaj(Precedent(mot, Virgule(Precedent(mot)) ? 2 : 1));
  };
  if (!Autour(n, finitUneListeDeNoms, 8)) return false;
  // Walks away from n in each direction, two nodes at a time: one separator, then one word. From
  // "Nice" in "Paris, Nice and Bath", going back meets the comma, then "Paris", a proper noun, and
  // the answer is true. A word without an initial capital ends the walk.
  for (const auto voisin : {&Precedent, &Suivant}) {
    for (const NoeudEN* mot = n; Est(mot, ClasseCasse::Initiale) && VirguleOuConjCoord(voisin(mot, 1));
         mot = voisin(mot, 2)) {
      if (Est(voisin(mot, 2), Categorie::NP)) return true;
    }
  }
  return false;
}

// A second bare noun with a capital suggests defined terms, as in a contract.
bool AUnAutreNomNuAvecMajuscule(const NoeudEN* n) {
  // The other noun must be a different word, since a repeated one adds no evidence, and must not
  // touch n, since adjacent capitals are judged by AUnVoisinDansLeMemeNom. A determiner, a
  // parenthesis in between or a proper noun beside it gives that capital another explanation.
  return Autour(n, [&](const NoeudEN* mot) {
    return Est(mot, ClasseCasse::Initiale) && NomSing(mot) && !MemeMot(mot, n) && Distance(mot, n) > 1 &&
           !Fille(mot, Det) && !Est(mot, {Propriete::LangueNaturelle, Propriete::Region}) &&
           !Entre(mot, n, UnDe(ParentheseOuvrante, ParentheseFermante)) && !Autour(mot, NomPropre, 1);
  });
}

// ---- Nouns ----

bool NomSuitUnNom(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  // Possessives and personal pronouns are taken out, so that "his" or "my" before the noun does
  // not pass for a person's name or role.
  const bool apresUnHumain = Humain(avant) && !DeterminantPossessif(avant) && !PronomPersonnelOuPossessif(avant);
  // A capitalized determiner proves nothing about the next word, as in "The Dog" at the start of a
  // sentence, so it counts only when a place comes before it.
  return TitreDeFonction(avant) || apresUnHumain || Est(avant, Propriete::Monsieur) ||
         (CommenceParMaj(avant) && (!Det(avant) || Lieu(Precedent(avant)))) || AGauche(n, NomPropre, 2) || Lieu(avant);
}

// "Chapter 3", "Henry V", "Room Two", "Baker J. Smith"
bool NomPrecedeUnNumeroOuUnNom(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  const NoeudEN* plusLoin = Suivant(apres);
  return (AuSingulier(n) && CardinalArabeOuRomain(apres)) || (EstExactement(apres, u"I") && !Verbe(plusLoin)) ||
         (TraitUnion(apres) && PeutEtre(plusLoin, Categorie::RomanNumCard)) || Est(apres, {u"edition", u"Trademark"}) ||
         (CardinalEnLettres(apres) && !Fille(n, Det)) || (Est(apres, &NoeudEN::EstInitiale) && NomPropre(plusLoin)) ||
         Lieu(apres) || (CommenceParMaj(apres) && Lieu(plusLoin)) || PeutEtre(apres, Propriete::PartieDocument) ||
         PeutEtre(apres, Propriete::Event);
}

// "known as Tiger", "an episode of Friends", "films like Jaws"
bool NomEstCite(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* introducteur = Precedent(avant);
  // After "of" the answer is final: only a noun for an episode or a story before it introduces a
  // title, and the tests below are not tried.
  if (Est(avant, u"of"))
    return Est(introducteur, Mot::Episode) || Est(introducteur, {u"story", u"plotline", u"plot", u"storyline"});
  // The introducer is then the word before the comma, as "film" in "the film, Jaws". This answer
  // is final too.
  if (Virgule(avant)) return Est(introducteur, {Propriete::OeuvreA, Propriete::Humain});
  return (Est(avant, u"like") && Est(introducteur, Propriete::OeuvreA)) ||
         (Est(avant, u"as") && Est(introducteur, u"known")) || (Est(avant, u"is") && Est(introducteur, u"name")) ||
         (Est(avant, u"in") && Est(introducteur, u"cited")) ||
         (Est(avant, u"the") && Est(Mere(n), {Mot::AccordingTo, Mot::In})) || (Est(Suivant(n), u"who") && !Det(avant));
}

// "the Senate", "the City", "the Coast"
bool NomDesigneUneEntiteUnique(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  const bool apresThe = Est(avant, u"the");
  // These words are too common for the general tests below, so each has its own condition, such as
  // an ordinal before "circuit" or "edition".
  if ((Est(n, u"city") && Autour(n, u"the", 1)) || (Est(n, u"house") && (apresThe || Est(n, Relation::nn))) ||
      (Est(n, {u"circuit", u"edition"}) && Ordinal(avant)))
    return true;
  // A place noun passes before a proper noun. Otherwise it needs "the", the singular and no noun
  // after it, and "world" and buildings are excluded because they often follow "the" as common
  // nouns.
  if (Lieu(n) && (NomPropre(Suivant(n)) || (apresThe && AuSingulier(n) && !Est(n, u"world") &&
                                            !Est(n, Propriete::Building) && !Nom(Suivant(n)))))
    return true;
  // Being of an official kind is necessary but not sufficient: the last line also requires a sign
  // that one particular entity is meant.
  if (!(AuSingulier(n) ? Est(n, kNomsOfficiels) : Est(n, Propriete::NewspaperPlur)) || (apresThe && Est(n, u"news")))
    return false;
  // The distance of two leaves room for one word after "the", as in "the German Senate".
  return AGauche(n, u"the", 2) || (Est(avant, u"'s") && CommenceParMaj(Precedent(avant))) || Est(n, Relation::nn);
}

// "the President", "Mother", "studies Physics"
bool NomEstUnTitre(const NoeudEN* n) {
  // An adjective, an article "a" or "an", or a possessive turns the title into a description: "the
  // former President", "a President", "our President". Plurals are descriptions too, unless they
  // are abbreviations.
  if (TitreDeFonction(n) && !Adj(Precedent(n)) && !AGauche(n, UnDe(AOuAn, DetPossessif), 2) &&
      (!Pluriel(n) || Est(n, Propriete::AbrevDe)))
    return true;
  // A proper noun after it settles the matter even with a determiner, as in "my Aunt Mary".
  // Otherwise a determiner, or "call" two words back as in "call me Mother", rules the word out.
  if (Est(n, Propriete::MembreDeFamille) && AuSingulier(n) &&
      (NomPropre(Suivant(n)) || !(Fille(n, Det) || Est(Precedent(n, 2), Mot::Call))))
    return true;
  return Est(n, Propriete::SchoolSubject) && Autour(n, DansChampLexDeStudy, 6);
}

// "the Booker prize", "Apple products", "Shell's profits"
bool NomQualifieCommeUnNomPropre(const NoeudEN* n) {
  const NoeudEN* tete = Mere(n);
  // The head stands two places on because the clitic is a node of its own: "Shell", "'s",
  // "profits". A possessive pair already attested counts as ordinary usage. The answer is final
  // for this relation.
  if (Est(n, Relation::poss))
    return tete == Suivant(n, 2) && !Fille(n, Det) && AuSingulier(n) &&
           !EstCombinaisonAttestee(tete, n, Relation::poss);
  // In "Booker-winning novel", the node two places on is "winning", and its head "novel" is what
  // must be a work or a prize.
  if (TraitUnion(Suivant(n)) && Est(Mere(Suivant(n, 2)), {Propriete::OeuvreA, Propriete::Prize})) return true;
  if (!Est(n, Relation::nn)) return false;
  if (Est(tete, {Propriete::Prize, Propriete::NewspaperSing, Propriete::OeuvreA, Propriete::Event}) ||
      Est(tete, Mot::Plan))
    return true;
  // From here on the noun must directly precede its head; with a word in between, the pair says
  // too little.
  if (tete != Suivant(n)) return false;
  if (PeutEtre(n, Categorie::Verb, Flexion::Base) && Est(Precedent(n), u"the") && !Est(tete, u"one"))
    return true;  // "the Save button"
  // An unusual pair suggests a name, but the language model can still overrule that when it
  // prefers the lower-case form.
  return !Fille(n, Det) && !EstCombinaisonAttestee(tete, n, Relation::nn) &&
         !ModeleDeLanguePrefereMinusculeSurPremierMot(n);
}

// Without a determiner, in a place where a person's name would stand.
bool NomSEmploieCommeUnNomPropre(const NoeudEN* n) {
  // A plural name with a singular verb, as in "Friends was shown", looks like an agreement error.
  // The test therefore relies on agreement corrections already recorded on the verb, and is false
  // when there is no verb.
  const auto accordCorrige = [](const NoeudEN* verbe) {
    return verbe && verbe->EstCorrigePar(GenreGenerateur::AccordSujetVerbe);
  };
  const NoeudEN* tete = Mere(n);
  if ((Est(n, Relation::nsubj) && PeutEtre(tete, Propriete::OeuvreA)) ||
      (Est(n, Relation::nsubjpass) && accordCorrige(Fille(tete, Relation::auxpass))))
    return true;
  // Placed after the two strongest signs, so a chemical substance can still pass as the subject of
  // a work but not through the weaker tests below.
  if (Est(n, Propriete::SubstanceChimique)) return false;
  // The preposition must be both the previous word and the head, so that nothing stands between it
  // and the bare noun.
  if (Prep(Precedent(n)) && Precedent(n) == tete && AuSingulier(n) &&
      !Est(n, {Propriete::Institution, Propriete::MouvementCulturel}) &&
      !ModeleDeLanguePrefereMinusculeSurDeuxiemeMot(tete))
    return true;
  // Everything below assumes a bare noun, so this exit must stay ahead of it. "That" is not
  // counted as a determiner because it may be a conjunction introducing the clause.
  if (Fille(n, Tous(Det, Non(That))) || Fille(n, CardinalEnChiffresOuEnLettres) || (Humain(n) && !AuSingulier(n)))
    return false;
  // A common noun seldom does what a person does, so an animate verb or a nominal predicate points
  // to a name.
  const bool sujetAnime = Est(n, Relation::nsubj) && ((Est(tete, Propriete::SujetAnimay) && !Est(tete, Tag::VBP)) ||
                                                      Nom(tete) || accordCorrige(tete));
  return sujetAnime || (Est(n, Relation::dobj) && Est(tete, Propriete::ObjetAnimay)) ||
         Precede(n, Soeur(n, Relation::cop)) || (Fille(n, Relation::nsubj) && !TraitUnion(Suivant(n))) ||
         (AuSingulier(n) && !Est(Precedent(n), u"the") && AUnAutreNomNuAvecMajuscule(n));
}

// One reason is enough. The function does not look at coordination with a lower-case noun;
// ContexteJustifieMajuscule checks that first.
bool NomPeutGarderMajuscule(const NoeudEN* n) {
  return n->AFormeAvecMajusculeInitiale() || Est(n, Categorie::Prefix) || PartieDuNomDUneInstitution(n) ||
         n->EstEntreGuillemets() || NomSuitUnNom(n) || NomPrecedeUnNumeroOuUnNom(n) || NomEstCite(n) ||
         NomDesigneUneEntiteUnique(n) || NomEstUnTitre(n) || NomQualifieCommeUnNomPropre(n) ||
         NomSEmploieCommeUnNomPropre(n);
}

// ---- Other word classes; a tag that does not fit the place shows that the word is a name ----

// "vitamin A tablets"
bool DeterminantPeutGarderMajuscule(const NoeudEN* n) {
  if (NomPropre(Suivant(n)) && !Est(n, u"the")) return true;
  // Here "a" may be a letter and not an article. In "vitamin A tablets", a singular noun precedes
  // and "tablets" is not singular, so it cannot be the noun of an article "a".
  return Est(n, u"a") && (LangueNaturelle(Precedent(n)) || Est(Precedent(n), Propriete::SchoolSubject) ||
                          (NomSing(Precedent(n)) && !NomSing(Suivant(n))) || Ponctuation(Suivant(n)));
}

bool VerbePeutGarderMajuscule(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  // "Stop and go" links the word to a lower-case base verb, so it is an ordinary verb even where
  // its position looks odd.
  const bool lieAUnMotCommun =
      !Est(Suivant(apres), ClasseCasse::Initiale) &&
      ((VirguleOuConjCoord(apres) && VerbeBase(Suivant(apres))) || (TraitUnion(apres) && NomCommun(Suivant(apres))));
  // A base form that fits no base-verb context while a conjugated verb stands nearby is probably a
  // name that was tagged as a verb. Forms of "be" are excluded except "am".
  const bool deplace =
      !DansContexteDeVerbeBase(n) && !FinitParNt(n) && Autour(n, VerbeConjuguay) && (!VerbeBe(n) || Est(n, u"am"));
  // After "to", the name of a region can be mistaken for an infinitive, so this holds whatever the
  // first test says.
  return (deplace && !lieAUnMotCommun) || (Est(Precedent(n), u"to") && PeutEtre(n, Propriete::Region));
}

bool Verbe3eSingPeutGarderMajuscule(const NoeudEN* n) {
  // After a subordinating conjunction a verb is expected, so the word counts as misplaced only if
  // another conjugated verb follows to fill that role.
  const bool deplace = !DansContexteDeVerbe3eSing(n) && !AmbiguNomVerbe(n) &&
                       (!ConjonctionSubordination(Precedent(n)) || ADroite(n, VerbeConjuguay));
  return deplace || (NomPropre(Precedent(n)) && PeutEtre(Suivant(n), Categorie::Verb));
}

// Evidence against the capital: true means that the word works as an ordinary adjective here.
bool AdjectifEstASaPlace(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* apres = Suivant(n);
  if (DansContexteDeAdj(n) || NomCommun(apres) || Gerondif(apres) ||
      (VirguleOuConjCoord(apres) && Adj(Suivant(apres))) || Est(avant, u"very") ||
      (Est(avant, u"the") && !Est(n, u"Titanic")))
    return true;
  if (PronomPersonnelObjet(avant) && EstComplexeTransitifAvecADJ(Precedent(avant))) return true;
  // Some adjectives also serve as nouns. In "the big Green", the adjective before it has a
  // determiner before it in turn, so "Green" is in its place as a noun.
  return AdjAmbiguNom(n) &&
         (Det(avant) || (Adj(avant) && Det(Precedent(avant))) ||
          (VirguleOuConjCoord(avant) && NomCommun(Precedent(avant)) && !Est(Precedent(avant), ClasseCasse::Initiale)));
}

bool AdjectifPeutGarderMajuscule(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  // From the next line on, the adjective is known to be in its place, so the remaining tests look
  // for a name in spite of that.
  if (!AdjectifEstASaPlace(n) || TagNomPropre(apres)) return true;
  if (Adj(apres) && Est(apres, ClasseCasse::Initiale) && !ModeleDeLanguePrefereMinusculeSurPremierMot(n)) return true;
  if (PeutEtre(n, Propriete::NomDeFamille) && !AGauche(n, UnDe(Det, Adv), 2) && !NomPasAmbiguVerbe(apres) &&
      !Adj(apres))
    return true;
  if (LangueNaturelle(apres) && Est(n, {u"old", u"middle", u"modern"})) return true;
  // Final answer after "the": of the remaining signs, only a numeral after the adjective keeps the
  // capital.
  if (Est(Precedent(n), u"the")) return CardinalArabeOuRomain(apres);
  // AdjectifEstASaPlace was true to get here, so excluding DansContexteDeAdj leaves the words that
  // it accepted through one of its other tests.
  return !Fille(n, Det) && AuSingulier(n) && !DansContexteDeAdj(n) && AUnAutreNomNuAvecMajuscule(n);
}

bool ContexteJustifieMajuscule(const NoeudEN* n) {
  // A word with nothing before it owes its capital to its position, whatever its tag.
  if (!Precedent(n)) return true;
  switch (n->DonneNoTag()) {
    case Tag::NNP:
    case Tag::NNPS:
      return true;
    case Tag::NN:
    case Tag::NNS:
      return !EstCoordonnayANomEnMinuscules(n) && NomPeutGarderMajuscule(n);
    case Tag::CD:
      return Est(Suivant(n), u"'s");
    case Tag::DT:
      return DeterminantPeutGarderMajuscule(n);
    case Tag::VB:
    case Tag::VBP:
      return VerbePeutGarderMajuscule(n);
    case Tag::VBZ:
      return Verbe3eSingPeutGarderMajuscule(n);
    case Tag::VBG:
      // Before a preposition, a form in -ing is a verb with its complement, as in "Working on",
      // and gets no benefit from the adjective tests.
      return !Prep(Suivant(n)) && AdjectifPeutGarderMajuscule(n);
    case Tag::JJ:
      return AdjectifPeutGarderMajuscule(n);
    // Tags not listed, such as adverbs and prepositions, offer no grammatical reason for a
    // capital.
    default:
      return false;
  }
}

bool PeutGarderMajuscule(const NoeudEN* n) {
  // Each earlier use of the noun is judged on its own context alone, which keeps the cost linear.
  const auto memeMotJustifie = [&](const NoeudEN* mot) {
    // An earlier use with no word before it counts as justified, so a noun that opens the sentence
    // and returns with its capital keeps it.
    return mot->EstMotExact(MotDe(n)) && ContexteJustifieMajuscule(mot);
  };
  // The coordination test is repeated so that an earlier justified use cannot rescue a noun joined
  // to a lower-case one.
  return ContexteJustifieMajuscule(n) ||
         (Est(n, {Tag::NN, Tag::NNS}) && !EstCoordonnayANomEnMinuscules(n) && AGauche(n, memeMotJustifie));
}

// ---- Vetoes that need no tag ----

bool MotAdmetLaMajuscule(const NoeudEN* n) {
  if (Est(n, {u"I", u"Trump"}) || LemmeCommenceParMaj(n) || PeutEtre(n, Propriete::MajOK) ||
      Est(n, {Propriete::Habitant, Propriete::Nation, Propriete::PointCardinal, Propriete::PointCardinalComposay}))
    return true;
  // Plurals get their answer here and do not reach the singular tests below.
  if (Est(n, Flexion::Pluriel)) {
    // "Senators" can be a team, but in a sentence about politics it is the common noun.
    const bool senateurs = Est(n, u"senators") && DansPhraseAvecMotDansChampLexDePolitics(n);
    return Est(n, Propriete::MajOKPlur) || (Est(n, Propriete::EquipeSportivePlur) && !senateurs) ||
           (Est(n, u"publishers") && !Fille(n, Det));
  }
  // The distance of two covers "Down's syndrome", where the clitic stands between the two words.
  return (Est(n, Propriete::EquipeSportiveSing) && (Det(Precedent(n)) || Est(n, Relation::nn))) ||
         (Est(n, Propriete::PartieDocument) && !n->TrouveDeterminant()) ||
         (Est(n, Propriete::Odonyme) && NomPropre(Precedent(n))) || (Est(n, u"down") && ADroite(n, Mot::Syndrome, 2)) ||
         (Est(n, u"model") && CommenceParMaj(Suivant(n)));
}

// "plan A", "grade-A", "X-ray"
bool EstUneLettre(const NoeudEN* n) {
  // A singular noun within the next two words suggests that the letter is an article belonging to
  // that noun, so "plan A" passes only without one.
  return n->DonneLongueur() == 1 &&
         (Ponctuation(Suivant(n)) || TraitUnion(Precedent(n)) || (NomSing(Precedent(n)) && !ADroite(n, NomSing, 2)));
}

bool EstDansUnNomDePersonne(const NoeudEN* n) {
  // In "Anna, Grace, Paul", the nodes two places either side of "Grace" can be proper nouns, which
  // lets a word that is also a common noun pass as a name.
  const bool dansUneListeDeNoms = Virgule(Precedent(n)) && Virgule(Suivant(n)) &&
                                  PeutEtre(Precedent(n, 2), Categorie::NP) && PeutEtre(Suivant(n, 2), Categorie::NP);
  return Est(Suivant(n), Propriete::NomDeFamille) ||
         (PeutEtre(n, Propriete::NomDeFamille) && (Est(Precedent(n), Propriete::Prenom) || dansUneListeDeNoms)) ||
         (PeutEtre(n, Propriete::Prenom) && dansUneListeDeNoms);
}

// "Smith (2005), Title", "Smith, 2005, Title"
bool EstDansUneReference(const NoeudEN* n) {
  if (DansRefBiblio(n) || EstSuiviDUneAnneeDeReference(n)) return true;
  // Positions are counted back from the first word of the title. In "Smith (2005), Title" they are
  // the comma, the closing parenthesis and 2005; in "Smith, 2005, Title", the comma, 2005, a comma
  // and "Smith". The second form has no parenthesis to mark a reference, so it also requires the
  // name.
  return Virgule(Precedent(n)) &&
         ((ParentheseFermante(Precedent(n, 2)) && AnneeEnChiffresEntre1001Et2100(Precedent(n, 3))) ||
          (AnneeEnChiffresEntre1001Et2100(Precedent(n, 2)) && Virgule(Precedent(n, 3)) && NomPropre(Precedent(n, 4))));
}

// After it, a new sentence, a label or a title may begin.
bool PeutOuvrirUnEnonce(const NoeudEN* mot) {
  // Looks at the last character and not the whole word, so "etc." and "A4" qualify as well as a
  // lone mark or number.
  const char16_t fin = DernierCar(MotDe(mot));
  return Contient(u":;.?!", fin) || UniCaractere::EstChiffre(fin) || (Virgule(mot) && Virgule(Precedent(mot))) ||
         Est(mot, {u"titled", u"named", u"entitled", u"called", u"labelled", u"labeled"}) ||
         Satisfait(mot, UnDe(&NoeudEN::EstGuillemet, &NoeudEN::EstApostrophe, Categorie::Symbol, Categorie::Enumerator,
                             Categorie::ArabicNumCard, PonctVenantParPaire, Tiret, Propriete::OeuvreA,
                             Propriete::PartieDocument, ClasseCasse::Majuscules));
}

bool PeutCommencerUnEnonce(const NoeudEN* n) {
  // The cell can be null, so its separator is read only after a check.
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  if (DebutPhraseOuSegment(n) || (cellule && Contient(u":;", cellule->DonneSeparateur()))) return true;
  const NoeudEN* avant = Precedent(n);
  if (Est(avant, Categorie::URL) || (!Precedent(avant) && CommencePar(MotDe(avant), u"@"))) return true;
  // A conjunction needs real punctuation before it to open anything, and a noun coordinated with a
  // lower-case one continues a list.
  return PeutOuvrirUnEnonce(avant) && !(ConjonctionCoordination(n) && !Ponctuation(avant)) &&
         !(n->EstNom() && EstCoordonnayANomEnMinuscules(n));
}

bool AUnVoisinDansLeMemeNom(const NoeudEN* n) {
  const auto aUneMajuscule = [&](const NoeudEN* mot) {
    // Leaves n out, so that a linking word beside it cannot use n's own capital as proof.
    return mot != n && CommenceParMaj(mot) && Est(mot, {ClasseCasse::Initiale, ClasseCasse::Mixte});
  };
  const auto estPartenaire = [&](const NoeudEN* mot) {
    // A neighbour whose lemma has a capital, like "Monday", would be capitalized anyway and says
    // nothing here about n.
    if (Est(mot, ClasseCasse::Initiale) && !LemmeCommenceParMaj(mot) && !Est(mot, Propriete::NewspaperSing) &&
        !EstCoordonnayANomEnMinuscules(mot))
      return true;
    if ((CommenceParMaj(mot) && Est(mot, ClasseCasse::Mixte)) || mot->EstSigle()) return true;
    // A linking word counts only with another capital within two words of it. For "Bank" in "Bank
    // of England", "of" is the neighbour and "England" supplies the capital.
    return Satisfait(mot, UnDe(&NoeudEN::EstTraitDUnion, MotDevantCommencerParMinDansTitre, ClitiquePoss, u"&",
                               Mot::ApostropheN)) &&
           Autour(mot, aUneMajuscule, 2);
  };
  const bool apresUnNomEtUnTrait =
      TraitUnion(Precedent(n)) &&
      (NomPropre(Precedent(n, 2)) || (DebutPhraseOuSegment(Precedent(n, 2)) && Est(Precedent(n, 2), Propriete::MajOK)));
  return Autour(n, estPartenaire, 1) || apresUnNomEtUnTrait ||
         (Est(Suivant(n), u"/") && CommenceParMaj(Suivant(n, 2))) ||
         (Est(Precedent(n), ClasseCasse::Initiale) && !ModeleDeLanguePrefereMinusculeSurDeuxiemeMot(Precedent(n)));
}

bool EstDansUnTitreDOeuvre(const NoeudEN* n) {
  if (DansTitre(n) || DansTitreAvecMajInit(n) || DansTitreEntreParentheses(n) || DansTitreEntreGuillemets(n) ||
      ThePremierMotDeTitre(n))
    return true;
  // "Frozen by Disney", "the Scream series"
  if (ADroite(
          n,
          [](const NoeudEN* mot) {
            return Est(mot, {u"by", u"with"}) && NomPropre(Suivant(mot));
          },
          5))
    return true;
  if ((n->EstVerbe() || Est(n, Categorie::Adj)) && Est(Precedent(n), u"the") && NomCommun(Suivant(n))) return true;
  // A title that ends with a period.
  const Hypothese* phrase = n->DonneHypothese();
  // The counts below are meaningful only for a sentence ending in exactly one period, and small
  // words that stay in lower case in titles gain nothing from them.
  if (!EstExactement(phrase->DonneDernierNoeud(), u".") || MotDevantCommencerParMinDansTitre(n)) return false;
  const int majuscules = phrase->DonneNbMajusculesDeTitre();
  // Two title capitals are enough. With just one, fewer than three words in the sentence may begin
  // with a capital: two pass, three do not.
  return majuscules > 1 || (majuscules == 1 && phrase->DonneNbMotsCommencantParMajuscule() < 3);
}

}  // namespace

// "Sooner football", "Seldom Records": an adverb qualifies no noun; with its capital, before one, it is a name.
bool EstAdverbeDevantUnNom(const NoeudEN* n) {
  return Est(n, {Tag::RB, Tag::RBR, Tag::RBS}) && Est(Suivant(n), {Tag::NN, Tag::NNS});
}

// "your Git repository", "a React component": a verb in the present has no place between a determiner or an adjective
// and the noun that they go with; read so, with its capital, the word is the name of a thing that the noun belongs to.
bool EstVerbeDansUnGroupeNominal(const NoeudEN* n) {
  // The noun must be in lower case; if it has a capital too, the pair is left to the tests on
  // neighbouring capitals.
  if (!Est(n, {Tag::VB, Tag::VBP, Tag::VBZ}) || !Est(Suivant(n), {Tag::NN, Tag::NNS}) ||
      !Est(Suivant(n), ClasseCasse::Minuscules))
    return false;
  // "your first React component", where the tagger takes "first" for an adverb.
  const NoeudEN* avant = Est(Precedent(n), Tag::RB) ? Precedent(n, 2) : Precedent(n);
  return Est(avant, {Tag::DT, Tag::PRPS, Tag::JJ, Tag::CD, Tag::POS});
}

// "an Angular application", "the three supported Git providers", "and Discord server": a rare word with its capital,
// before the noun that it qualifies, names the tool or the product that the noun belongs to. A learner's stray capital
// falls on a common word ("a Good idea", "my Family house").
bool EstMotRareDevantSonNom(const NoeudEN* n) {
  constexpr unsigned kFrequenceDUnMotCourant = 45;  // about four in a million words
  // One reading at 45 or above is enough to make the word common: 44 still counts as rare, 45 does
  // not.
  return Est(Suivant(n), {Tag::NN, Tag::NNS}) && Est(Suivant(n), ClasseCasse::Minuscules) &&
         !n->ALectureDeFrequenceAuMoins(kFrequenceDUnMotCourant);
}

// The node must not be null. Unknown words, words already corrected and sentences all in capitals
// are out of scope, as their capital tells nothing. After that, a single reason to keep the
// capital makes the result false, so a new exception belongs in one of these helpers.
bool MotAvecMajInitDevantEtreMin(const NoeudEN* n) {
  if (!Est(n, ClasseCasse::Initiale) || !Connu(n) || n->EstCorrige() || n->DonneHypothese()->EstEnMajuscules() ||
      EstAdverbeDevantUnNom(n) || EstVerbeDansUnGroupeNominal(n) || EstMotRareDevantSonNom(n))
    return false;
  return !MotAdmetLaMajuscule(n) && !PeutCommencerUnEnonce(n) && !EstUneLettre(n) && !EstDansUnNomDePersonne(n) &&
         !EstDansUneReference(n) && !EstDansUnTitreDOeuvre(n) && !AUnVoisinDansLeMemeNom(n) &&
         !PeutGarderMajuscule(n) && !EstDansEnumerationAvecNomPropre(n);
}

// Of the word's capitals mid-sentence in the text, this one included, as many as show it to be a name.
constexpr int kMajusculesDUnNom = 2;

bool SeuleMajusculeInattendue(const NoeudEN* n) {
  const auto inattendue = [](const NoeudEN* mot) {
    // Words that carry a capital by nature are not counted, so a proper noun nearby does not hide
    // a stray capital.
    return Est(mot, ClasseCasse::Initiale) && !LemmeCommenceParMaj(mot) && !Est(mot, Categorie::NP) && !Est(mot, u"I");
  };
  // A second unexpected capital nearby suggests a deliberate style or a longer name, so neither
  // word is then a lone slip.
  if (!n || Autour(n, inattendue) || EstAdverbeDevantUnNom(n)) return false;
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  // A name of the whole document, which the host finds in all of its prose.
  if ((Nom(n) || Est(n, Categorie::Adj) || n->EstVerbe()) && n->EstNomDuDocument()) return false;
  // Without a cell there is no text to count in, and the capital stays unexpected.
  if (!cellule) return true;
  // Counted in the text that the host hands over with the sentence: its paragraph and the three on either side.
  const int majuscules = cellule->FrequenceChaineDansNPsPotentiels(MotDe(n));
  // The count includes this use: 1 gives true, 2 gives false. For a noun, lower-case uses
  // elsewhere do not change that.
  if (Nom(n)) return majuscules < kMajusculesDUnNom;
  // "run Prettier on it … Prettier then formats": an adjective or a verb that the text writes again with its capital
  // mid-sentence, and nowhere in lower case, is the name of a product or a project there.
  if (!Est(n, Categorie::Adj) && !n->EstVerbe()) return true;
  // An adjective or verb needs more proof than a noun: with two capitals it is still unexpected if
  // the text also writes it in lower case.
  return majuscules < kMajusculesDUnNom || cellule->TexteEcritEnMinuscules(MotDe(n));
}

void EnregistreMajusculesDesMotsCommuns(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, MotAvecMajInitDevantEtreMin, SeuleMajusculeInattendue);
}

}  // namespace parlix
