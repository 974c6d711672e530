// Gives a verb the form that its subject calls for: "the dogs barks", "he don't", "I is".
#include "generators/agreement/antecedents.h"
#include "generators/agreement/doubtful_parses.h"
#include "generators/family.h"
#include "generators/messages.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiner_agreement.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/subject_agreement.h"
#include "rules/library/shared/subject_number.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// Bonuses for the disagreements that leave little doubt.
constexpr double kPoidsOneOfThe = 20;
// Added for "neither of" when the verb does not directly follow "neither". "Neither of them know"
// collects 7 here and 1 from kPoidsVers3eSing, 8 in all.
constexpr double kPoidsNeitherOf = 7;
constexpr double kPoidsCoordinationNette = 4;
constexpr double kPoidsApresHere = 3;
// For a subject right before its verb that is a third-person singular pronoun, or a noun with no
// other noun or subject pronoun on its left. Other adjacent subjects get kPoidsSujetContigu.
constexpr double kPoidsSeulSujetPossible = 2;
// The base bonus for putting a verb other than "be" into the -s form. An "one of the" subject gets
// kPoidsOneOfThe in its place.
constexpr double kPoidsVers3eSing = 1;
constexpr double kPoidsSujetContigu = 0.5;

// ---- Tests that the branches share ----

bool AntecedentEstSingulier(const NoeudEN* pronom) {
  return TrouveAntecedentSingulier(pronom) && !NomAvecPlurEtSingHomographes(pronom->DonneMotAccord());
}

// A noun whose singular and plural are spelled alike proves nothing about number, so it counts
// neither as singular nor as plural. The agreement word is read after the antecedent search has
// succeeded.
bool AntecedentEstPluriel(const NoeudEN* pronom) {
  return TrouveAntecedentPluriel(pronom) && !NomAvecPlurEtSingHomographes(pronom->DonneMotAccord());
}

// Tells whether two subjects are joined by a plain "and", so that a plural verb is well founded.
// It reads the coordinated subject noted on the subject, which is why TrouveCorrection calls it
// after the disagreement tests.
bool EstCoordinationNette(const NoeudEN* verbe) {
  const NoeudEN* sujet = verbe->TrouveSujet();
  const NoeudEN* autre = sujet->DonneSujetCoordonne();
  // "or" and "nor" do not add their two nouns up to a plural, and a possessive before the second
  // conjunct blurs what is being joined.
  if (!autre || !Precede(sujet, verbe) || ClitiquePoss(Precedent(autre)) || Entre(sujet, autre, UnDe(u"or", u"nor")) ||
      verbe->DonneHypothese()->ContientALaPos(sujet, u"research and development", Malgray::CasseEtVariante)) {
    return false;
  }
  const NoeudEN* conjonction = Entre(sujet, autre, u"and");
  const NoeudEN *avant = Precedent(conjonction), *apres = Suivant(conjonction);
  const bool titre = Est(avant, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase}) &&
                     Est(apres, ClasseCasse::Initiale) && !avant->EstTagNomPropre() &&
                     !apres->EstTagNomPropre();  // "Health and Safety is"
  // A comma right before "and" is accepted when an earlier comma makes it a list: "the dog, the
  // horse, and the cat" passes, "the dog, and the cat" does not, since the second noun may belong
  // to an aside.
  return !Entre(conjonction, autre, ClitiquePoss) && !titre && !(Virgule(avant) && !Entre(avant, sujet, Virgule));
}

bool EstSujetOneOfTheX(const NoeudEN* verbe) {
  const NoeudEN* sujet = verbe->TrouveSujet();
  // The search starts past "of the", so that what remains before the verb must be the noun group
  // itself. A relative clause or a second plural noun would offer the verb another subject: "one
  // of the dogs bark" passes, "one of the dogs that bark" does not.
  return OneOfTheX(sujet) && !Entre(Suivant(sujet, 2), verbe, [&](const NoeudEN* n) {
           return PasDansSN(n) || PronomRelatif(n) || Est(n, u"that") || (NomPlur(n) && Entre(n, verbe, NomPlur));
         });
}

// Not for a subject that a spelling correction has just guessed: "Yhe doctor" is rather "The doctor" than "He doctors".
void AjoutePoidsSujetProche(const NoeudEN* verbe, double& poids) {
  const NoeudEN* sujet = verbe->TrouveSujet();
  if (!Est(sujet, Relation::nsubj) || sujet->EstCorrigePar(GenreGenerateur::Ortho)) return;
  const NoeudEN* apres = Suivant(sujet);
  // One adverb may stand between the two: "he often go" is still adjacent.
  const bool contigu =
      Mere(sujet) == verbe && (apres == verbe || (Est(apres, &NoeudEN::EstAdverbe) && Suivant(apres) == verbe));
  if (!contigu) {
    if (Est(sujet, u"neither") && Est(apres, Mot::Of)) poids += kPoidsNeitherOf;
    return;
  }
  // With another noun or subject pronoun further left, the parser may have picked the wrong
  // subject, so the bonus drops from 2 to 0.5.
  const bool seulSujet =
      PronomPersonnelSujet3eSing(sujet) ||
      (sujet->EstNom() && !AGauche(sujet, UnDe(&NoeudEN::EstNom, &NoeudEN::EstPronomPersonnelSujet)));
  poids += seulSujet ? kPoidsSeulSujetPossible : kPoidsSujetContigu;
}

// "let the dog run"
bool AVerbeCatenatif(const NoeudEN* verbe) {
  // The governing verb is looked for among the daughters, then the ancestors, then, for an
  // auxiliary, the sisters, because the parse may attach it in different ways. A daughter that
  // follows the verb does not count and lets the search go on.
  const NoeudEN* regent = verbe->ChercheFille(VerbeCatenatifPrenantVerbeBase);
  if (!Precede(regent, verbe)) regent = Ascendant(verbe, VerbeCatenatifPrenantVerbeBase);
  if (!regent && Est(verbe, {Relation::aux, Relation::auxpass}))
    regent = verbe->ChercheSoeur(VerbeCatenatifPrenantVerbeBase);
  if (!Precede(regent, verbe) || Precedent(verbe)->PeutEtreCateg(Categorie::PronRel)) return false;
  // What may not stand between the governing verb and the base form, where nothing but the object
  // is expected. A participle is tolerated, and so is a preposition that directly follows the
  // governing verb.
  const auto etrangerALObjet = [&](const NoeudEN* n) {
    return Est(n, {Categorie::DeterInterro, Categorie::PronInterro}) ||
           (PasDansSN(n) && !VerbeParticipe(n) && !(PrepSelonCateg(n) && Precedent(n) != regent));
  };
  // "have" and "know" often take a plain noun object or a full clause, so they count when an
  // unmistakable object pronoun follows: "have him run", but not "have the dog run".
  return !Entre(regent, verbe, etrangerALObjet) &&
         (!Est(regent, {Mot::Have, Mot::Know}) || Entre(regent, verbe, PronomPersonnelObjetPasAmbiguSujet));
}

// Tells whether a form of "be" is plural because of a plural complement or antecedent rather than
// its subject.
bool EstCopuleDePluriel(const NoeudEN* verbe) {
  const NoeudEN* pluriel = Ascendant(verbe, NomPlur);
  // Without a copula, one pattern is left: a plural noun right before the expletive, as in "the
  // reasons there are".
  if (!CopuleSelonAnalyseSyntaxique(verbe)) return pluriel && pluriel == Precedent(Fille(verbe, Relation::expl));
  const auto nombrePluriel = [&](const NoeudEN* n) {
    return n->EstCardinal() && !CardinalOneSing(n) && Precede(n, verbe);
  };
  // For coordinated complements: an earlier copula with the same spelling, tagged as a plural
  // present or a past, vouches for this one.
  const auto memeCopule = [&](const NoeudEN* n) {
    return CopuleSelonAnalyseSyntaxique(n) && Est(n, Vue(verbe->DonneMot())) && Est(n, {Tag::VBP, Tag::VBD});
  };
  return Precede(pluriel, verbe) || Precede(Ascendant(pluriel, NomPlur), verbe) || Ascendant(verbe, nombrePluriel) ||
         (Est(Mere(verbe), Relation::conj) && Mere(verbe)->ChercheSoeur(memeCopule, SensRecherche::Gauche));
}

// Shared by "be" and the other verbs. One reason is enough to leave the form without -s alone.
bool FormeNon3eSingSeJustifie(const NoeudEN* verbe) {
  return EstCopuleDePluriel(verbe) || AAux(verbe) || AVerbeCatenatif(verbe) || Est(Precedent(verbe), u"both");
}

// "they insist that he go"
bool EstDansContexteSubjonctif(const NoeudEN* verbe) {
  // Under these settings the general test for contexts without agreement decides by itself.
  // Otherwise the narrower search below wants a mandative word followed by "that".
  const ReglagesEN& reglages = ReglagesCourants();
  if (reglages.AOption4() && !reglages.AOption2() && reglages.Habilete() != HabileteAuteur::Faible) {
    return verbe->EstVerbeDansContexteSansAccord();
  }
  // Before a base verb, "do" is an auxiliary and not the subjunctive verb itself.
  if (Est(verbe, u"do") && VerbeBase(Suivant(verbe))) return false;
  return AGauche(
      verbe,
      [&](const NoeudEN* n) {
        if (!Est(n, Propriete::Mandatif) || Est(n, Mot::Agree) || !(Verbe(n) || Adj(n) || Nom(n))) return false;
        // One adverb other than "so" or "such" may come before "that": in "they insist strongly
        // that he go", the offset is 2 instead of 1.
        const NoeudEN* that = Suivant(n, AdvPasSoPasSuch(Suivant(n)) && Est(Suivant(n, 2), u"that") ? 2 : 1);
        const NoeudEN* debut = Suivant(that);
        // The clause must open close to the verb, with no other subordinating conjunction on the
        // way, or the verb may belong to a deeper clause that does need agreement.
        return Est(that, u"that") && Precede(debut, verbe) && Distance(debut, verbe) <= 3 &&
               !ConjonctionSubordination(debut) && !Entre(debut, verbe, ConjonctionSubordination);
      },
      6);
}

// ---- A verb that the tagger took for another word: "the boy play football" ----

bool ImposeSujet(const NoeudEN* verbe, const NoeudEN* sujet) {
  // Changes the subject stored on the verb and answers true, so that it can sit inside a chain of
  // &&. Tests to its right see the new subject, and that subject stays in place even if one of
  // them then fails.
  verbe->MetsSujet(sujet);
  return true;
}

// The nearest such node on the left, unless a verb stands between.
bool SuitSansVerbe(const NoeudEN* noeud, int portee, PredicatNoeud predicat) {
  const NoeudEN* trouve = AGauche(noeud, predicat, portee);
  return trouve && !Entre(trouve, noeud, Verbe);
}

// "research show that"
bool EstVerbeEntreNomEtThat(const NoeudEN* mot) {
  const NoeudEN* nom = Precedent(mot);
  const NoeudEN* autreSujet = AGauche(
      mot, [](const NoeudEN* n) { return NomPlurOuPronomPersoPas3eSing(n) || ModalSelonTag(n); }, 10);
  // A plural noun, a pronoun such as "they" or a modal further left could account for the base
  // form, unless a subordinating conjunction shuts it out of this clause.
  if (autreSujet && !Entre(autreSujet, nom, Categorie::ConjSubord)) return false;
  const NoeudEN* tete = Ascendant(nom, [&](const NoeudEN* n) { return n != mot && Nom(n); });
  // The subject is imposed before SujetEstCoord, which takes the verb and needs to find its
  // subject there.
  return !Fille(mot, Relation::aux) && !Precede(tete, nom) && !AOuThe(Precedent(nom)) &&
         !Est(nom, Propriete::Collectif) && ImposeSujet(mot, nom) && !SujetEstCoord(mot);
}

// "and this cause a problem"
bool ComplementSuitThisOuThat(const NoeudEN* mot) {
  const NoeudEN* apres = Suivant(mot);
  // A preposition is weaker evidence than an object, an adjective or a determiner, so it also
  // requires that no verb stand just before "this" or just after the preposition.
  return ThisOuThat(Precedent(mot)) && (PronomPersonnelObjet(apres) || Adj(apres) || Det(apres) || Predet(apres) ||
                                        (PrepSelonCateg(apres) && !Verbe(Precedent(mot, 2)) && !Verbe(Suivant(apres))));
}

bool SuitUnSujetSingulier(const NoeudEN* mot) {
  const NoeudEN* avant = Precedent(mot);
  // A word that may be adjective or adverb is stepped over, so "often" does not hide "boy" in "the
  // boy often play football".
  return NomSingOuPronomPersoSujet3eSingNonPrecedayDeConj(avant) ||
         (Ambigu(avant, Categorie::Adj, Categorie::Adv) &&
          NomSingOuPronomPersoSujet3eSingNonPrecedayDeConj(Precedent(avant)));
}

bool PrecedeUnComplementDeVerbe(const NoeudEN* mot) {
  const NoeudEN* apres = Suivant(mot);
  // At the end of the sentence there is no complement to check. Two words must then come before,
  // and the sentence must not be a title: "the boy play" passes, "boy play" does not.
  if (!apres) return Precedent(mot, 2) && !mot->DonneHypothese()->EstTitre();
  return (PeutSuivreVerbeMalTaguayCommeNonVerbe(apres) || Est(mot, Mot::DoNoun)) && !Est(apres, Mot::DoNoun) &&
         !(Est(Precedent(mot, 2), &NoeudEN::EstTraitDUnion) && Nom(apres));
}

// No verb shortly before, or one that belongs to another clause.
bool PropositionManqueDeVerbe(const NoeudEN* mot) {
  const NoeudEN* obstacle = AGauche(
      mot,
      [](const NoeudEN* n) {
        // "and" and "or" count as obstacles because they may link this word to an earlier noun,
        // but not when they open a sentence or a segment.
        return Verbe(n) || ModalSelonTag(n) || (Est(n, {Mot::And, Mot::Or}) && !DebutPhraseOuSegment(n));
      },
      5);
  const NoeudEN* avant = Precedent(mot);
  // An obstacle found on the left is harmless if something shows that a new clause has begun after
  // it, such as "he" or "she" not preceded by "and", or a "that" in between.
  return !obstacle || (HeOuShe(avant) && !Est(Precedent(avant), u"and")) ||
         (Est(avant, u"it") && Entre(obstacle, avant, ConjonctionSubordination)) || Est(obstacle, Mot::Know) ||
         Entre(obstacle, mot, UnDe(Tag::WRB, u"that")) ||
         (Est(obstacle, Mot::And) && UnDe(u",", Categorie::Adj)(Precedent(obstacle)));
}

// The sentence has no stop of its own, closing brackets and quotes aside: a heading, an item, the text of a link.
bool FinitSansPoint(const NoeudEN* mot) {
  const NoeudEN* dernier = mot->DonneDernierNoeudPhrase();
  while (dernier != mot && EstExactement(dernier, {u"]", u")", u"”", u"\"", u"’"})) dernier = Precedent(dernier);
  return !PonctFinalePasDansPaire(dernier);
}

// Gives the word its subject when it answers true.
bool EstVerbeBaseMalTaguay(const NoeudEN* mot) {
  // Works by elimination: the word must be able to be a base verb, then each early return removes
  // a reading in which it is a noun, a name or a correct base form.
  if (!NomAmbiguVerbeBase(mot) && !AdjAmbiguVerbeBase(mot) && !PrepAmbigueVerbeBase(mot)) return false;
  const NoeudEN* avant = Precedent(mot);
  if (!avant || NomPropre(mot) || Est(mot, Mot::Time) || NomAmbiguVerbePastTense(mot) ||
      PrecedayOuSuiviDeBarreOblique(mot) || (Prefixe(avant) && avant->EstCollayAuSuivant())) {
    return false;
  }
  // In "can the boy play", the modal calls for the base form. A verb standing between the two
  // would take the modal for itself.
  if (const NoeudEN* modal = AGauche(mot, Modal); modal && !Entre(modal, mot, VerbeSelonCateg)) return false;
  // "Railway guide to deploying an app", in a heading, an item or the text of a link: a line without a closing stop
  // names things, and a word that is more often a noun is one there.
  if (FinitSansPoint(mot) &&
      mot->DonneFrequenceMaxCateg(Categorie::Noun) > mot->DonneFrequenceMaxCateg(Categorie::Verb))
    return false;

  // The relative pronoun becomes the subject and its antecedent decides: "the boy who play" needs
  // the -s form, "the boys who play" does not.
  if (UnDe(u"which", Mot::Who)(avant)) return ImposeSujet(mot, avant) && AntecedentEstSingulier(avant);
  if (avant->EstNomSingulier() && ConjSubThat(Suivant(mot)) && !Verbe(Suivant(mot, 2)))
    return EstVerbeEntreNomEtThat(mot);
  if (ComplementSuitThisOuThat(mot)) {
    return !Est(avant, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase}) && Precedent(avant) &&
           !Est(Precedent(avant), Propriete::Collectif) && ImposeSujet(mot, avant) && !SuitSansVerbe(mot, 10, NomPlur);
  }
  if (avant->EstTagNomPropre() && Est(Precedent(avant), &NoeudEN::EstDeterminantLexical))
    return false;  // "the Boston show"
  if (!SuitUnSujetSingulier(mot) || !PrecedeUnComplementDeVerbe(mot) || !PropositionManqueDeVerbe(mot)) return false;

  // When the word before is neither a noun nor a third-person singular pronoun, it is the adverb
  // or adjective that SuitUnSujetSingulier stepped over, and the subject stands one place further
  // left.
  const NoeudEN* sujet = Nom(avant) || PronomPersonnelSujet3eSing(avant) ? avant : Precedent(avant);
  const NoeudEN* pluriel = Ascendant(sujet, NomPlur);
  // A plural noun that governs the supposed subject from at most 5 places before the word may be
  // the true subject.
  if (Precede(pluriel, mot) && Distance(pluriel, mot) <= 5 && !Entre(pluriel, sujet, Verbe)) return false;
  // The subject is imposed last, so that a word rejected on this path keeps the subject it had.
  return sujet && !SuitSansVerbe(sujet, 5, PronomPersonnelSujetPas3eSing) &&
         !UnDe(Propriete::Collectif, Flexion::Pluriel)(sujet) && ImposeSujet(mot, sujet);
}

// ---- "be" ----

bool EstIs(const NoeudEN* n) { return UnDe(u"is", u"isn't", Mot::ApostropheSContraction)(n); }
bool EstWas(const NoeudEN* n) { return UnDe(u"was", u"wasn't")(n); }
bool EstAre(const NoeudEN* n) { return UnDe(u"are", u"aren't", u"'re")(n); }
bool EstWere(const NoeudEN* n) { return UnDe(u"were", u"weren't")(n); }

// "dep" is the relation a parser gives when it finds no better one, so a plural noun attached this
// way before a singular subject may really be part of the subject.
bool ANomPlurielDependantAvant(const NoeudEN* sujet) {
  return sujet->EstNomSingulier() && sujet->ChercheFille([&](const NoeudEN* n) {
    return Est(n, Relation::dep) && n->EstNomPluriel() && Precede(n, sujet);
  });
}

bool BePlurielSeJustifie(const NoeudEN* be, const NoeudEN* sujet) {
  const auto onesWho = [](const NoeudEN* n) {
    return Est(n, Mot::Who) && EstForme(Precedent(n), Mot::One, Flexion::Pluriel);
  };
  return FormeNon3eSingSeJustifie(be) || (Precede(sujet, be) && sujet->ChercheDescendantMotPredefini(Mot::And)) ||
         ANomPlurielDependantAvant(sujet) ||
         (Est(sujet, u"this") && sujet->AMemeMereQue(be) && Mere(be)->EstNomPluriel()) ||  // "these" is meant
         (Precede(be, sujet) && AGauche(be, onesWho, 6));
}

// "he be"
bool BaseDeBeEstFautive(const NoeudEN* be, const NoeudEN* sujet) {
  const auto regitLaBase = [](const NoeudEN* n) { return Modal(n) || UnDe(Mot::Let, Propriete::ModalNeg, u"can")(n); };
  const auto auxiliaireModal = [](const NoeudEN* n) { return Est(n, Relation::aux) && ModalSelonTag(n); };
  // A modal on the left does not excuse "be" when the tree places that modal in another clause.
  const bool modalDUneAutreProposition = (Est(be, Relation::ccomp) && be->ChercheSoeur(auxiliaireModal)) ||
                                         (Est(be, Relation::null) && ModalSelonTag(Mere(be)));
  if (AGauche(be, regitLaBase) && !modalDUneAutreProposition) return false;

  const NoeudEN* avant = Precedent(be);
  const auto infinitif = [](const NoeudEN* n) { return VerbeBase(n) && ToInfinitif(Precedent(n)); };
  // Contexts where a bare "be" is right, or where the parse is too unsure: a subjunctive, "let it
  // be", "leave", an earlier "to" infinitive continued by "and", or an inverted "be it" and "be
  // they".
  return !be->ChercheSoeur([](const NoeudEN* n) { return n->ChercheFille(ModalSelonTag); }) &&
         !be->EstVerbeDansContexteSansAccord() &&
         !(Est(avant, &NoeudEN::EstPonctuation) && avant->EstCollayAuSuivant()) && !AVerbeCatenatif(be) &&
         !Est(Mere(be), Mot::Leave) &&
         !(ParticipePassay(Suivant(be)) && DansSN(avant) && Est(Precedent(avant), u"that")) &&  // "that he be told"
         !(Est(avant, u"and") && AGauche(be, infinitif, 5)) && !(Suivant(be) == sujet && UnDe(u"it", u"they")(sujet));
}

bool BeRelatifEnDesaccord(const NoeudEN* be, const NoeudEN* pronom) {
  // "is" and "was" are wrong after a plural antecedent, the remaining finite forms after a
  // singular one. "be" and "been" carry no number and are left alone.
  if (!EstIs(be) && !EstWas(be))
    return !Est(be, {Flexion::ParticipePasse, Flexion::Base}) && AntecedentEstSingulier(pronom);
  // "that is" closing a sentence is the set phrase, not a relative clause.
  const bool thatIsFinal = Est(pronom, u"that") && Est(be, Flexion::TroisiemeSing) &&
                           (!Suivant(be) || (Suivant(be)->EstPonctuation() && !Suivant(be, 2)));
  return !thatIsFinal && AntecedentEstPluriel(pronom);
}

bool BeEnDesaccord(const NoeudEN* be, double& poids) {
  const NoeudEN* sujet = be->TrouveSujet();
  if (Est(be, Flexion::ParticipePresent)) return false;
  // These contractions are judged after words such as "here", "there" or "that", as in "there's
  // two dogs". Elsewhere they are left alone.
  if (UnDe(Mot::ApostropheSContraction, u"'re")(be) && !HereOuThereOuThatOuPronomInterroOuAdvInterro(Precedent(be)))
    return false;
  if (sujet->EstVerbe() && Est(sujet, Relation::nsubjpass) && Precede(sujet, be)) return false;
  // "all" alone can be singular or plural: "all is well", "all are here". It is judged when "of"
  // and a plural follow, as in "all of the dogs is".
  if (Est(sujet, u"all") && !(Est(Suivant(sujet), u"of") && Entre(Suivant(sujet), be, Flexion::Pluriel))) return false;
  if (PronomRelatifSelonGraphie(sujet)) return BeRelatifEnDesaccord(be, sujet);

  // Two nominal subjects with different tags under the same verb mean that the parser hesitated,
  // so neither is trusted to set the number.
  const auto sujetRival = [&](const NoeudEN* n) { return Est(n, Relation::nsubj) && !Est(n, sujet->DonneNoTag()); };
  if (Est(sujet, Categorie::Noun) && Mere(sujet) == be && Est(sujet, Relation::nsubj) &&
      sujet->ChercheSoeur(sujetRival))
    return false;

  const bool je = Est(sujet, Mot::I);
  if (EstIs(be) || EstWas(be)) return !CopuleAvecAncetreNomSing(be) && !(je && EstWas(be)) && SujetPas3eSing(be);
  if (UnDe(u"am", u"'m")(be)) return !je;
  if (Est(be, u"be")) return BaseDeBeEstFautive(be, sujet);
  if ((!EstAre(be) && !EstWere(be)) || BePlurielSeJustifie(be, sujet) || !Sujet1reOu3eSing(be)) return false;
  if (EstWere(be) && be->EstVerbeDansContexteSansAccord()) return false;  // "if he were"
  if (!je) AjoutePoidsSujetProche(be, poids);
  return true;
}

// ---- Other verbs ----

bool EstConjoint(const NoeudEN* n) { return Est(n, Relation::conj) || Fille(n, Relation::conj, SensRecherche::Droite); }

// Notes the other conjunct on the subject when it stands on the same side of the verb.
const NoeudEN* TrouveAutreConjoint(const NoeudEN* sujet, const NoeudEN* verbe) {
  // First case: the subject heads the coordination. The other conjunct is noted if it is on the
  // same side of the verb, but it is returned either way, so the caller knows that there are two.
  if (sujet->ChercheDescendant(AndOuOr) && verbe->AMemeMereQue(sujet)) {
    const NoeudEN* autre = Descendant(sujet, EstConjoint);
    if (autre && autre->EstAdverbe() == sujet->EstAdverbe()) {
      if (Precede(autre, verbe) == Precede(sujet, verbe)) sujet->MetsSujetCoordonne(autre);
      return autre;
    }
  }
  // Second case: the subject is itself the later conjunct, and its head is the first one. Common
  // and proper nouns may mix, as in "Anna and the dog".
  const NoeudEN* tete = Mere(sujet);
  const bool memeNature =
      Est(tete, sujet->DonneCateg()) || (NomPropre(tete) && NomCommun(sujet)) || (NomCommun(tete) && NomPropre(sujet));
  if (!Est(sujet, Relation::conj) || !Precede(tete, sujet) || !memeNature) return nullptr;
  sujet->MetsSujetCoordonne(tete);
  return tete;
}

// "Have a nice day", "Do it this way:", "if you go, don't forget"
bool EstImperatif(const NoeudEN* verbe) {
  if (!Precedent(verbe) && EstForme(verbe, Mot::Have, Flexion::Base)) return !SuiviDePointInterrogation(verbe);
  // "Do" that opens a statement before its object is the verb of an order; "Do it work?" asks.
  if (!Precedent(verbe) && EstForme(verbe, Mot::Do, Flexion::Base) && Est(Suivant(verbe), {u"it", u"this", u"that"}))
    return !SuiviDePointInterrogation(verbe);
  const bool defense =
      (Est(verbe, u"don't") && VerbeBase(Suivant(verbe))) ||
      (EstForme(verbe, Mot::Do, Flexion::Base) && Est(Suivant(verbe), Mot::Not) && VerbeBase(Suivant(verbe, 2)));
  // A negative order is recognized by an earlier "you" with no subject pronoun after it. In "you
  // know he don't go", "he" stands between, so the verb stays open to correction.
  const NoeudEN* you = defense ? AGauche(verbe, u"you") : nullptr;
  return you && !Entre(you, verbe, PronomPersonnelSujet);
}

bool VerbeNon3eSingEnDesaccord(const NoeudEN* verbe, double& poids) {
  if (!VerbePas3eSing(verbe)) return false;
  const NoeudEN* sujet = verbe->TrouveSujet();
  const NoeudEN* autre = TrouveAutreConjoint(sujet, verbe);
  // With "or", a plural conjunct can justify the plural verb: "the cat or the dogs bark".
  const bool ouUnPluriel = sujet->ChercheFille(UnDe(u"or")) &&
                           sujet->ChercheFille([](const NoeudEN* n) { return Est(n, Relation::conj) && NomPlur(n); });
  const bool nomPrisPourVerbe = Est(verbe, Relation::conj) &&
                                verbe->ChercheSoeurMotPredefini(Mot::And, SensRecherche::Gauche) &&
                                Est(Mere(verbe), sujet->DonneCateg());
  if (ouUnPluriel || FormeNon3eSingSeJustifie(verbe) || (Precede(sujet, verbe) && Est(Precedent(sujet), u"nor")) ||
      nomPrisPourVerbe) {
    return false;
  }
  // Two subjects joined by "and" rightly take this form. With "or" or "nor" it is wrong if both
  // are singular: "the cat or the dog bark" becomes "barks".
  if (autre) return Entre(sujet, autre, OrOuNor) && EstConjointSingulier(sujet) && EstConjointSingulier(autre);

  // A modal before the verb with no other verb between them governs the base form: "he can go".
  const NoeudEN* modal = verbe->ChercheDescendant(ModalSelonTag);
  if (Precede(modal, verbe) && !Entre(modal, verbe, Verbe)) return false;
  if (PronomRelatifSelonGraphie(sujet)) return AntecedentEstSingulier(sujet);
  const auto asWellAs = [](const NoeudEN* n) { return Est(n, Mot::Well) && Est(n, Relation::cc); };
  if (SuitSansVerbe(verbe, 10, asWellAs) || EstImperatif(verbe) || EstDansContexteSubjonctif(verbe) ||
      !Sujet3eSing(verbe))
    return false;
  AjoutePoidsSujetProche(verbe, poids);
  return true;
}

bool Verbe3eSingEnDesaccord(const NoeudEN* verbe, double& poids) {
  if (!Verbe3eSing(verbe) || CopuleAvecAncetreNomSing(verbe) || EstForme(Precedent(verbe), Mot::One, Flexion::Base))
    return false;
  const NoeudEN* sujet = verbe->TrouveSujet();
  if (PronomRelatifSelonGraphie(sujet)) return AntecedentEstPluriel(sujet);
  // "Here comes the dogs": the bonus is added before the verdict is known, which does no harm,
  // since Examine drops the weight when no form comes back.
  if (!Mere(verbe) && Precede(verbe, sujet) && Est(Precedent(verbe), Mot::Here)) poids += kPoidsApresHere;
  return SujetPas3eSing(verbe);
}

// ---- The right form ----

ChaineN DonneForme3eSing(const NoeudEN* verbe) {
  // Contractions are looked up before the general conjugation. "'ve" becomes the full "has".
  constexpr std::pair<Vue, Vue> kContractions[] = {
      {u"aren't", u"isn't"}, {u"don't", u"doesn't"}, {u"haven't", u"hasn't"}, {u"'ve", u"has"}};
  for (const auto& [pluriel, singulier] : kContractions) {
    if (Est(verbe, pluriel)) return singulier;
  }
  return verbe->DonneVerbe3eSingPresent();
}

Vue DonneFormeBe(const NoeudEN* be) {
  const bool negatif = be->DonneMot().TerminePar(u"n't", Malgray::CasseEtVariante);
  const NoeudEN* sujet = be->TrouveSujet();
  if (EstWas(be)) return negatif ? u"weren't" : u"were";
  if (EstWere(be)) return negatif ? u"wasn't" : u"was";
  // "I" joined to another subject is plural and falls through to "are". The negative is written as
  // two words because "am" has no standard contraction with "not".
  if (Est(sujet, Mot::I) && !sujet->DonneSujetCoordonne()) return negatif ? u"am not" : u"am";
  // After a relative pronoun, "are" was reported because the antecedent is singular, so the answer
  // must be "is" even if the pronoun itself shows no number.
  if (Sujet3eSing(be) || (EstAre(be) && PronomRelatifSelonGraphie(sujet))) return negatif ? u"isn't" : u"is";
  return negatif ? u"aren't" : u"are";
}

ChaineN DonneFormeNon3eSing(const NoeudEN* verbe) {
  if (UnDe(Mot::Be, Mot::ApostropheSContraction)(verbe)) return DonneFormeBe(verbe);
  return DonneVerbeEnBaseAvecNegation(verbe);
}

// Empty when the verb is right as it stands.
// "where `T` is not", "`items` are empty": a name of code just before the verb is its subject, and the text says
// nothing of its number. "`Buffer`s are": an "s" glued after the closing backtick makes a plural of the name.
bool SuitUnNomDeCode(const NoeudEN* verbe) {
  const NoeudEN* avant = Precedent(verbe);
  if (!avant) return false;
  // The characters are checked because a node may be excluded for reasons other than being code.
  if (avant->EstExclu() && MotDe(avant).find_first_of(u"`_()") != Vue::npos) return true;
  return MotDe(avant).starts_with(u"`") && avant->EstCollayAuPrecedent();
}

ChaineN TrouveCorrection(const NoeudEN* verbe, double& poids) {
  if (SuitUnNomDeCode(verbe)) return {};
  if (VerbeNePasCorrigerAccord(verbe)) {
    // A word in this group may still be a verb tagged as something else, which is looked into when
    // the statistical analysis is active. On success the word has also received a subject, which
    // Examine relies on later.
    return EstAnalyseStatistiqueActive() && EstVerbeBaseMalTaguay(verbe) ? DonneForme3eSing(verbe) : ChaineN();
  }
  if (VerbeBe(verbe)) {
    if (!BeEnDesaccord(verbe, poids)) return {};
    // Replaces the weight gathered so far instead of adding to it, unlike the branch for other
    // verbs below. The coordination bonus can still come on top.
    if (EstSujetOneOfTheX(verbe)) poids = kPoidsOneOfThe;
    if (EstCoordinationNette(verbe)) poids += kPoidsCoordinationNette;
    return DonneFormeBe(verbe);
  }
  if (VerbeNon3eSingEnDesaccord(verbe, poids)) {
    poids += EstSujetOneOfTheX(verbe) ? kPoidsOneOfThe : kPoidsVers3eSing;
    return DonneForme3eSing(verbe);
  }
  if (!Verbe3eSingEnDesaccord(verbe, poids)) return {};
  if (EstCoordinationNette(verbe)) poids += kPoidsCoordinationNette;
  return DonneFormeNon3eSing(verbe);
}

// A contraction such as "'M" has no casing of its own, so it takes that of a sentence in capitals.
ClasseCasse DonneCasseDeLaForme(const NoeudEN* verbe) {
  const ClasseCasse casse = verbe->DonneClasseCasse();
  return casse == ClasseCasse::SansLettre && verbe->DonneHypothese()->EstEnMajuscules() ? ClasseCasse::Majuscules
                                                                                        : casse;
}

}  // namespace

template <>
void GenEvalAccordSujetVerbe::Examine(const ListeNoeuds& noeuds, Derivation& derivation) const {
  for (const NoeudEN* verbe : noeuds) {
    // A verb that this generator has already corrected is passed over, so that its own output does
    // not set off another proposal.
    if (verbe->EstCorrigePar(GenreGenerateur::AccordSujetVerbe)) continue;
    double poids = 0;
    ChaineN forme = TrouveCorrection(verbe, poids);
    // SujetEstDouteux comes last because it needs a verb with a subject, and TrouveCorrection may
    // have just supplied one. A form equal to the present word is no correction.
    if (forme.EstVide() || verbe->EstMot(forme) || SujetEstDouteux(verbe)) continue;
    // The forms are built in lower case, so the casing of the verb is put back here: "DON'T" gives
    // "DOESN'T".
    forme = AppliqueClasseCasse(forme, DonneCasseDeLaForme(verbe));
    derivation.Propose(verbe, verbe, forme, MsgAccordSujetVerbe, poids);
  }
}

}  // namespace parlix
