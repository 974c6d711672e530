// The verbs whose form must not be corrected to agree, the words that agreement rules test, and their messages.
#include "rules/library/shared/subject_agreement.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/word_forms.h"

namespace parlix {
namespace {

// ---- Words ----

bool VerbeOuPrepOuConj(const NoeudEN* n) { return Verbe(n) || PrepOuConj(n); }

// True when one of four readings, adjective, adverb, noun or preposition, is ambiguous with the
// base form of a verb; the first that fits ends the test.
bool AdjOuAdvOuNomOuPrepAmbiguVerbeBase(const NoeudEN* n) {
  return AdjAmbiguVerbeBase(n) || AdvAmbiguVerbeBase(n) || NomAmbiguVerbeBase(n) || PrepAmbigueVerbeBase(n);
}

bool PrecedayDeOr(const NoeudEN* n) { return Est(Precedent(n), Mot::Or); }

// Both windows look left of the noun: a plural noun within 5 or a modal within 10 is enough to
// refuse it, so "they can lead" is out because of "can".
bool NomLeadACorrigerEnLeads(const NoeudEN* n) { return Nom(n) && !AGauche(n, NomPlur, 5) && !AGauche(n, Modal, 10); }

// Three conditions together: a base form, a correction already made on the word, and a word on its
// left that calls for a mandative clause, as in "insist that he go". VerbeNePasCorrigerAccord
// reads this, so that agreement does not turn "go" into "goes" afterwards.
bool CorrigeayEnSubjonctif(const NoeudEN* n) {
  return Est(n, Flexion::Base) && n->EstCorrige() && AGauche(n, MotToujoursSuiviDeClauseMandative);
}

// ---- The auxiliary of a verb, wherever the parser put it ----

bool DoOuDoNie(const NoeudEN* n) { return UnDe(Mot::Do, u"don't", u"doesn't", u"didn't")(n); }

// A modal or a negated "do" counts wherever it stands among the words, as long as it is the aux
// child. "Be" and "have" must also touch the verb, with at most one adverb between: in "has
// quickly eaten", the word after "has" is an adverb and the second one is the verb.
bool AuxiliaireEnFille(const NoeudEN* verbe) {
  const NoeudEN* aux = Fille(verbe, Relation::aux);
  if (ModalSelonTag(aux) || DoOuDoNie(aux)) return true;
  const bool contigu = Suivant(aux) == verbe || (Adv(Suivant(aux)) && Suivant(aux, 2) == verbe);
  return contigu && (VerbeBePasBase(aux) || VerbeHave(aux));
}

// Here the auxiliary hangs from the same parent as the verb. A copula or an auxiliary takes the
// modal without further test; a ccomp needs nothing but noun phrase words or past participles in
// between; a conj needs "and" just before it, as in "can run and jump".
bool AuxiliaireEnSoeur(const NoeudEN* verbe) {
  if (const NoeudEN* modal = verbe->ChercheSoeur(ModalSelonTag)) {
    const auto duSujet = [](const NoeudEN* n) { return DansSN(n) || Est(n, Flexion::ParticipePasse); };
    if (Est(verbe, {Relation::cop, Relation::aux}) ||
        (Est(verbe, Relation::ccomp) && TousEntre(modal, verbe, duSujet)) ||
        (Est(verbe, Relation::conj) && Est(Precedent(verbe), u"and"))) {
      return true;
    }
  }
  // Without a fitting modal, a sibling "does" is accepted too, though for an xcomp or a dep alone.
  const auto does = [](const NoeudEN* n) {
    return Est(n, Relation::aux) && EstForme(n, Mot::Do, Flexion::TroisiemeSing);
  };
  return Est(verbe, {Relation::xcomp, Relation::dep}) && verbe->ChercheSoeur(does);
}

// "does the dog bark?"
bool AuxiliaireDeQuestion(const NoeudEN* verbe) {
  // Two conditions: a question mark somewhere to the right, and a "do" below the verb that stands
  // before it with nothing but noun phrase words between. In the example these are "the dog"; a
  // word of another kind there breaks the link.
  return verbe->ChercheMotExact(kSansLimite, u"?", SensRecherche::Droite) &&
         verbe->ChercheDescendant(
             [&](const NoeudEN* n) { return Precede(n, verbe) && DoOuDoNie(n) && TousEntre(n, verbe, DansSN); });
}

// The parent may itself be the auxiliary. "Hasn't", "doesn't" and "let" need no more; a plain "do"
// must come before the verb, not be "doing", have noun phrase words alone up to the verb, and not
// be followed by an interrogative pronoun, which would open a clause of its own.
bool AuxiliaireEnMere(const NoeudEN* verbe) {
  const NoeudEN* mere = Mere(verbe);
  return UnDe(u"hasn't", u"doesn't", Mot::Let)(mere) ||
         (Est(mere, Mot::Do) && Precede(mere, verbe) && !Est(mere, Flexion::ParticipePresent) &&
          TousEntre(mere, verbe, DansSN) && !PronomInterrogatif(Suivant(mere)));
}

// Climbs the tree to a modal, or to a "do" placed before the verb, then gives up beyond a distance
// of 20. A modal is accepted as found. A "do" is dropped when a comma, a subordinating
// conjunction, "there" or an interrogative pronoun stands between, since the verb then belongs to
// another clause.
bool AuxiliaireEnAscendant(const NoeudEN* verbe) {
  constexpr int kPorteeMax = 20;
  const NoeudEN* aux = Ascendant(verbe, [&](const NoeudEN* n) {
    const bool doConjugue = Est(n, Mot::Do) && !Est(n, {Flexion::ParticipePresent, Flexion::ParticipePasse});
    return ModalSelonTag(n) || ((doConjugue || n->EstContractionDeDo()) && Precede(n, verbe));
  });
  if (!aux || Distance(aux, verbe) > kPorteeMax) return false;
  return ModalSelonTag(aux) || !Entre(aux, verbe, [](const NoeudEN* n) {
           return Virgule(n) || ConjonctionSubordination(n) || Est(n, Mot::TherePron) || PronomInterrogatif(n);
         });
}

// For a copula, looks up to 4 to the left for an aux other than the base form "be". A comma in
// between, or a verb that VerbePasPartPresent accepts, means that the aux serves something else.
bool AuxiliaireDevantCopule(const NoeudEN* verbe) {
  return Est(verbe, Relation::cop) && AGauche(
                                          verbe,
                                          [&](const NoeudEN* aux) {
                                            return Est(aux, Relation::aux) && !EstForme(aux, Mot::Be, Flexion::Base) &&
                                                   !Entre(aux, verbe, VerbePasPartPresent) &&
                                                   !Entre(aux, verbe, Virgule);
                                          },
                                          4);
}

// ---- Exemptions ----

bool VerbeAmbiguNomNePasCorrigerAccord(const NoeudEN* verbe) {
  // The exemption concerns words that can be a verb or a noun. A modal right after shows the noun,
  // as in "changes will come"; so does an adverb before the word when its parent is a verb at most
  // 3 to the left.
  if (!Ambigu(verbe, Categorie::Verb, Categorie::Noun)) return false;
  const NoeudEN *avant = Precedent(verbe), *apres = Suivant(verbe), *mere = Mere(verbe);
  if (ModalSelonTag(apres)) return true;
  if (Adv(avant) && Precede(mere, verbe) && mere->EstVerbe() && Distance(mere, verbe) <= 3) return true;
  // "what changes the team made"
  return avant && Ambigu(avant, Categorie::DeterInterro, avant->DonneCateg()) && Est(apres, &NoeudEN::DebutSN) &&
         ADroite(
             apres,
             [&](const NoeudEN* n) {
               // In the example, "the" follows "changes", "made" lies 2 further on and "team"
               // between them is in a noun phrase, so "changes" is left alone. A base form after a
               // catenative does not count: in "what helps the team win", "win" completes "helps",
               // which is then a true verb.
               return n->EstVerbe() && !Est(n, Flexion::ParticipePresent) &&
                      !(verbe->EstVerbeCatenatif() && Est(n, Flexion::Base)) && TousEntre(n, apres, DansSN);
             },
             3);
}

// A quotation mark parts the two, other than that which closes a quoted subject: the "experts" say.
bool SeparesParUneCitation(const NoeudEN* sujet, const NoeudEN* verbe) {
  // With no quotation mark between the two, nothing parts them. Otherwise the mark is paired with
  // the one on its left: in the example the pair encloses noun phrase words and a determiner
  // stands before it, so "experts" remains the subject of "say".
  const NoeudEN* guillemet = Entre(sujet, verbe, GuillemetDouble);
  if (!guillemet) return false;
  const NoeudEN* ouvrant = AGauche(guillemet, GuillemetDouble);
  return !(Precede(sujet, verbe) && sujet->EstNom() && TousEntre(ouvrant, guillemet, DansSN) &&
           Det(Precedent(ouvrant)));
}

// "he can really swim", "they let the dog run"
bool SuitUnVerbeQuiRegitLaBase(const NoeudEN* verbe) {
  // Cheap refusals first: the word must be able to be a base form, and neither a following "not"
  // nor an indefinite pronoun before it may be present.
  if (!verbe->PeutEtreCategEtFlexion(Categorie::Verb, Flexion::Base) || Est(Suivant(verbe), u"not") ||
      PronomIndefini(Precedent(verbe))) {
    return false;
  }
  const auto ouvreUneProposition = [](const NoeudEN* n) {
    return ConjSubOuPronomRel(n) || ConjSubThat(n) || Virgule(n) || ConjonctionSubordination(n) ||
           PronomPersonnelSujet(n);
  };
  return AGauche(
      verbe,
      [&](const NoeudEN* n) {
        // What may govern a base form: a modal, a "do" without a passive auxiliary, or a
        // catenative that takes the base, such as "let". "Have" is kept out of the last group, so
        // "have" by itself does not exempt the verb. The search reaches 8 to the left.
        const bool regit = Modal(n) || (VerbeDo(n) && !Fille(n, Relation::auxpass)) ||
                           (VerbeCatenatifPrenantVerbeBase(n) && !VerbeHave(n));
        return regit && !Entre(n, verbe, ouvreUneProposition);
      },
      8);
}

// ---- Action and messages ----

bool MetsVerbeBaseALa3ePersSingPresent(CorrectionCandidate& c) {
  // Fails when there is no first word or when the word already has the target form, so that a rule
  // cannot propose a replacement identical to the text.
  if (!c.premier) return false;
  const ChaineN forme = c.premier->DonneVerbe3eSingPresent();
  return !c.premier->EstMot(forme) && c.Remplace(forme);
}

// Shared by the three agreement messages: level, error code, guide and grouping are the same for
// them and the text alone differs. The text is taken by value and moved into the message.
Message MessageAccord(ChaineN texte) {
  return {std::move(texte), Niveau::Certain, CodeErreur::EN_AgreementSubjVerb, Guide::Gram_SubjectVerbAgreement,
          Regroupement::AccordSujet};
}

Message MsgAccordSujetVerbeSimple(const CorrectionCandidate& c) {
  return MessageAccord(Formate(u"The subject, \vG%s\vg, should agree with the verb.", c.remplacement));
}

// The verb is lowercased before it gets its capital, so "IS" is quoted as "Is". DonneNoeud may
// give null; the second wording then speaks of the subject without quoting it.
Message MsgAccordThereIsNoX(const CorrectionCandidate& c) {
  const ChaineN verbe = AvecMajusculeInitiale(EnMinuscules(c.DonneMotPremierNoeud()));
  const NoeudEN* sujet = c.DonneNoeud();
  return MessageAccord(sujet ? Formate(u"\vG%s\vg should agree with \vG%s\vg.", verbe, sujet->DonneMot())
                             : Formate(u"\vG%s\vg should agree with its subject.", verbe));
}

// Looks on both sides of the noun for the verb that shows the disagreement and has this noun as
// subject: a singular noun with a base form or "are", a plural one with a third person or "was".
// For "student are", replaced by "students", the text says that "Students" should be plural, to
// agree with the verb "are". With no such verb found, the sentence ends after "the verb".
Message MsgFlexionNomPourAccordAvecVerbe(const CorrectionCandidate& c) {
  const NoeudEN* nom = c.premier;
  const NoeudEN* verbe = Autour(nom, [&](const NoeudEN* n) {
    return ((Est(nom, Flexion::Base) && Est(n, {Flexion::Base, Flexion::BeAre})) ||
            (Est(nom, Flexion::Pluriel) && Est(n, {Flexion::TroisiemeSing, Flexion::BeWas}))) &&
           n->TrouveSujet() == nom;
  });
  return MessageAccord(Formate(u"\vG%s\vg should be %s, to agree with the verb%s.",
                               AvecMajusculeInitiale(c.remplacement),
                               Vue(Est(nom, Flexion::Pluriel) ? u"singular" : u"plural"),
                               verbe ? Formate(u" \vG%s\vg", verbe->DonneMot()) : ChaineN()));
}

// The wording follows the tag of the corrected word: past participle if it says so, and past tense
// otherwise, which includes the case where there is no corrected word.
Message MsgLeadLed(const CorrectionCandidate& c) {
  const bool participe = c.premierCorrige && c.premierCorrige->DonneNoFlexionSelonTag() == Flexion::ParticipePasse;
  return {Formate(u"In this context, %s %s seems more appropriate than the base form %s.",
                  Vue(participe ? u"the past participle" : u"the past tense"), c.DecrisMotPropose(),
                  FormateMotPredefini(Mot::Lead, false, Flexion::Base)),
          Niveau::Certain, CodeErreur::EN_VerbForm, Guide::Gram_ConjugationIntro, Regroupement::FormeVerbe};
}

// "to the end", "to swim" after "plan"; a name after "to" would follow a noun as well.
bool ToSuitUnVerbe(const NoeudEN* to) {
  // Tells whether what surrounds "to" lets the word before it be a verb. The end of the text does,
  // a proper noun does not. A base verb after "to" asks for more: "plan to swim" passes, but "of
  // plan to swim" does not, because the preposition before "plan" makes it a noun.
  const NoeudEN* suivant = Suivant(to);
  return !suivant ||
         (!NomPropre(suivant) &&
          (!VerbeBase(suivant) || (Est(Precedent(to), &NoeudEN::PeutEtreVerbeCatenatif) && !Prep(Precedent(to, 2)))));
}

// Nothing but a subject stands before the word that the preposition follows.
bool PrepositionSuitUnVerbe(const NoeudEN* prep) {
  // "She work in" passes through the pronoun two places before the preposition. Without one,
  // everything left of the candidate verb must be noun phrase words or coordinating conjunctions,
  // as in "the dog and the cat sleep on". A year after the preposition, as in "in 1999", refuses
  // both ways.
  const auto horsDuSujet = [](const NoeudEN* n) { return !DansSN(n) && !ConjonctionCoordination(n); };
  return Precedent(prep) && !AnneeEnChiffresEntre1001Et2100(Suivant(prep)) &&
         (PronomPersonnelSujet3eSing(Precedent(prep, 2)) || !AGauche(Precedent(prep), horsDuSujet));
}

}  // namespace

bool NomCommunOuNomPropreOuPronomPersoSujet(const NoeudEN* n) {
  return NomCommun(n) || NomPropre(n) || Est(n, &NoeudEN::EstPronomPersonnelSujet);
}

bool ConjSubThat(const NoeudEN* n) { return Est(n, u"that"); }
bool HeOuShe(const NoeudEN* n) { return UnDe(u"he", u"she")(n); }
bool PronomPersonnelSujetPas3eSing(const NoeudEN* n) { return Est(n, Mot::I) || PronomPersonnelSujetPlur(n); }
bool VerbeCatenatifPrenantVerbeBase(const NoeudEN* n) { return Est(n, Propriete::VerbeCatenatifPrenantVerbeBase); }
// Tagged as a proper noun but not known. VerbeNePasCorrigerAccord treats the number of such a
// subject as uncertain.
bool NomPropreInconnu(const NoeudEN* n) { return Est(n, &NoeudEN::EstTagNomPropre) && !Connu(n); }

bool PronomPersonnelObjet3eSing(const NoeudEN* n) {
  return UnDe(u"him", u"himself", Mot::HerPron, u"herself", u"it", u"itself")(n);
}

bool PronomPersonnelObjetPas3eSing(const NoeudEN* n) {
  return UnDe(Mot::Me, u"myself", u"you", u"yourself", Mot::Us, u"ourselves", u"yourselves", u"them", u"themselves")(n);
}

bool NomPlurOuPronomPersoPas3eSing(const NoeudEN* n) {
  return NomPlur(n) || PronomPersonnelSujetPas3eSing(n) || PronomPersonnelObjetPas3eSing(n);
}

bool Pronom(const NoeudEN* n) {
  return Est(n, {Categorie::PronReflex, Categorie::PronRel, Categorie::PronIndef, Categorie::PronInterro,
                 Categorie::PronDem, Categorie::PronPoss, Categorie::PronPers});
}

// The ending decides, as in "everybody", "something", "anyone" or "whoever". The pronoun test must
// stay beside it, since "phone" also ends in "one".
bool PronomIndefiniSingulier(const NoeudEN* n) {
  return PronomIndefini(n) &&
         (FinitPar(n, u"body") || FinitPar(n, u"thing") || FinitPar(n, u"one") || FinitPar(n, u"ever"));
}

bool NomSingOuPronomPersoSujet3eSingNonPrecedayDeConj(const NoeudEN* n) {
  // In "the cat and dog", "and" precedes "dog" and "cat" stands before it, so "dog" is refused as
  // half of a pair. A conjunction that opens the sentence, or that follows a comma or an
  // adjective, does not count as joining two subjects.
  const NoeudEN* premier = Precedent(n, 2);
  const bool coordonne = Est(Precedent(n), Categorie::ConjCoord) && !DebutPhraseOuSegment(Precedent(n)) && premier &&
                         !Virgule(premier) && !Est(premier, Categorie::Adj);
  return (NomSing(n) || PronomPersonnelSujet3eSing(n)) && !coordonne;
}

bool ModalInvariable(const NoeudEN* n) {
  if (ModalSelonTag(n)) {
    // Being tagged as a modal is not enough: the word must also be on this list.
    return UnDe(Propriete::ModalNeg, Mot::Will, u"would", Mot::Can, u"could", Mot::May, Mot::Might, u"shall", u"should",
                Mot::Must)(n);
  }
  // One adverb may come between: in "he need not always go", "always" is skipped and "go" is
  // tested.
  const NoeudEN* apresNot = Suivant(n, 2);  // "he need not go"
  return Est(n, u"need") && Est(Suivant(n), u"not") &&
         (VerbeInfinitif(apresNot) || (Est(apresNot, &NoeudEN::EstAdverbe) && VerbeInfinitif(Suivant(apresNot))));
}

// The modal may be a child of the verb, or a sibling when the verb is a conjunct: in "he can run
// and jump", both "can" and "jump" hang from "run". A null node also gives false, so false alone
// does not prove that there is a modal.
bool PasPrecedayDeModal(const NoeudEN* n) {
  return n && !n->ChercheFille(Modal) && !(Est(n, Relation::conj) && n->ChercheSoeur(Modal));
}

bool AAux(const NoeudEN* verbe) {
  // Tries the places where an auxiliary can be attached and stops at the first that fits. The
  // helpers dereference the verb, so the null test must stay in front.
  return verbe && (AuxiliaireEnFille(verbe) || AuxiliaireEnSoeur(verbe) || AuxiliaireDeQuestion(verbe) ||
                   AuxiliaireEnMere(verbe) || Est(Precedent(verbe), u"gonna") || AuxiliaireEnAscendant(verbe) ||
                   verbe->ChercheFilleMotPredefini(Mot::Let) || AuxiliaireDevantCopule(verbe));
}

// "day by day", but not "have to have".
bool GraphiePrepGraphie(const NoeudEN* n) {
  // Looks both ways, so that either "day" of "day by day" is recognised, whichever one the rule is
  // testing.
  const auto seRepete = [&](const NoeudEN* prep, const NoeudEN* autre) {
    return Prep(prep) && Est(autre, Vue(n->DonneMot())) &&
           !(Est(prep, Mot::To) && EstForme(n, Mot::Have, Flexion::Base));
  };
  return seRepete(Suivant(n), Suivant(n, 2)) || seRepete(Precedent(n), Precedent(n, 2));
}

bool VerbeNePasCorrigerAccord(const NoeudEN* verbe) {
  if (!verbe) return false;
  const NoeudEN* sujet = verbe->TrouveSujet();
  // True means "do not correct". No subject found means nothing to agree with, and a capitalised
  // word outside a title is left as it is too.
  if (!sujet || Est(verbe, Propriete::SansConjugaison) || (Est(verbe, ClasseCasse::Initiale) && !DansTitre(verbe)))
    return true;
  // A noun whose spelling serves for both numbers, such as "sheep", cannot tell what the verb
  // should be. "People" is excepted and stays open to correction.
  const bool nombreDuSujetIncertain =
      NomPropreInconnu(sujet) || SujetEstExprFractionnaire(sujet) || SujetEstNone(verbe) ||
      (sujet->PeutEtreCategEtFlexion(Categorie::Noun, Flexion::Base) &&
       sujet->PeutEtreCategEtFlexion(Categorie::Noun, Flexion::Pluriel) && !Est(sujet, u"people"));
  return nombreDuSujetIncertain || SeparesParUneCitation(sujet, verbe) || SuitUnVerbeQuiRegitLaBase(verbe) ||
         VerbeAmbiguNomNePasCorrigerAccord(verbe) || PrecedayDeOr(verbe) || GraphiePrepGraphie(verbe) ||
         PrecedayOuSuiviDeBarreOblique(verbe) || CorrigeayEnSubjonctif(verbe) || ModalInvariable(verbe) ||
         VerbeBaseComplementDeVerbeCatenatif(verbe);
}

// Here n is the word after a suspected verb that was tagged as something else; true means that n
// can follow a verb.
bool PeutSuivreVerbeMalTaguayCommeNonVerbe(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN *avant = Precedent(n), *apres = Suivant(n);
  // "The" before "more" or "best" is refused by the article test below, as it does not simply open
  // an object there.
  const bool theDuComparatif =
      Est(n, u"the") && UnDe(u"more", u"less", Flexion::Comparatif, Flexion::Superlatif)(apres);
  // A noun or adverb with a verb right after it is refused, since it may belong to that verb
  // instead. For final punctuation, "She work." passes: "work" was read as a singular noun and
  // "She" stands before it.
  return ((Nom(n) || Adv(n)) && !Verbe(apres)) || (Est(n, Tag::TO) && ToSuitUnVerbe(n)) ||
         (Est(n, Tag::IN) && PrepositionSuitUnVerbe(n)) || GuillemetDouble(n) || PronomPersonnelObjet(n) ||
         (Est(n, Categorie::Adj) && !n->PeutEtreFlexion(Flexion::ParticipePasse)) ||
         (PonctFinale(n) && NomSing(avant) && PronomPersonnelSujet3eSing(Precedent(avant))) ||
         (AOuThe(n) && !theDuComparatif) || (Est(n, Categorie::Deter) && AdjOuNom(apres)) ||
         (Est(n, Flexion::ParticipePresent) && Est(avant, &NoeudEN::PeutEtreVerbeCatenatif));
}

void EnregistreAccordSujet(RegistreFonctionsRegles& registre) {
  // The list must stay in the same translation unit as the functions: some of them, such as
  // MsgLeadLed, have internal linkage and cannot be named elsewhere.
  ENREGISTRE(registre, AAux, AdjOuAdvOuNomOuPrepAmbiguVerbeBase, ConjSubThat, CorrigeayEnSubjonctif, GraphiePrepGraphie,
             HeOuShe, ModalInvariable, NomCommunOuNomPropreOuPronomPersoSujet, NomLeadACorrigerEnLeads,
             NomPlurOuPronomPersoPas3eSing, NomPropreInconnu, NomSingOuPronomPersoSujet3eSingNonPrecedayDeConj,
             PasPrecedayDeModal, PeutSuivreVerbeMalTaguayCommeNonVerbe, PrecedayDeOr, Pronom, PronomIndefiniSingulier,
             PronomPersonnelObjet3eSing, PronomPersonnelObjetPas3eSing, PronomPersonnelSujetPas3eSing,
             VerbeAmbiguNomNePasCorrigerAccord, VerbeCatenatifPrenantVerbeBase, VerbeNePasCorrigerAccord,
             VerbeOuPrepOuConj, MetsVerbeBaseALa3ePersSingPresent, MsgAccordSujetVerbeSimple, MsgAccordThereIsNoX,
             MsgFlexionNomPourAccordAvecVerbe, MsgLeadLed);
  registre.ExigeEtiquette("MsgAccordThereIsNoX", u"#");
}

}  // namespace parlix
