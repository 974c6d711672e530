// Whether the subject of a verb is singular, plural or a coordination.
#include "rules/library/shared/subject_number.h"

#include "dictionary/form.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiner_agreement.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/number_candidates.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/subject_agreement.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/collocations.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// Accepts a null verb, so the predicates on verbs can be called without a test of their own.
const NoeudEN* SujetDe(const NoeudEN* verbe) { return verbe ? verbe->TrouveSujet() : nullptr; }

// Dereferences n, so callers must have a node in hand.
bool PeutEtreNomSing(const NoeudEN* n) { return n->PeutEtreCategEtFlexion(Categorie::Noun, Flexion::Base); }

// ---- Particular subjects ----

bool PlurielHomographeAuSingulierFrequent(const NoeudEN* n) {
  // When singular and plural differ in spelling, "data" alone passes. When they coincide, the
  // plural count decides: 0 passes, 1 to 29 do not, 30 and above do. A true here keeps
  // EstNomVraimentSingulier from calling the noun singular.
  constexpr unsigned kFrequent = 30;
  if (!FlexionSingPlurIdentiques(n)) return Est(n, u"data");
  const unsigned frequence = n->DonneFrequenceFlexion(Flexion::Pluriel);
  return Est(n, u"data") || frequence == 0 || frequence >= kFrequent;
}

// "a people", "the French people"
bool PeopleSing(const NoeudEN* n) {
  // The two examples take different paths: the first is the base form of "people", the second the
  // plural of "person", which needs both "the" and a word of nation, "black" or "white" below it.
  // SujetEstNomPlur leaves both out of the plurals.
  return EstForme(n, Mot::People, Flexion::Base) ||
         (EstForme(n, Mot::Person, Flexion::Pluriel) && n->ChercheFilleMotPredefini(Mot::The) &&
          n->ChercheFille(UnDe(Propriete::Nation, u"black", u"white")));
}

bool SujetEstARange(const NoeudEN* n) {
  // "A number", "a range" or "a total" may stand for many. The article is required: with "the
  // number" this test fails.
  return Est(n, {Mot::Range, Mot::Total, Mot::Number}) && Est(n, Flexion::Base) && n->ChercheFilleMotPredefini(Mot::A);
}

bool SujetEstMoreThanOne(const NoeudEN* n) {
  // Matches the "one" of "more than one student". Sujet3eSing accepts it as singular before it
  // tests coordination, and SujetPas3eSing refuses it.
  return n && n->ChercheFille([](const NoeudEN* fille) {
    return CardinalOneSing(fille) && Est(Precedent(fille), u"than") && Est(Precedent(fille, 2), u"more");
  });
}

// The "teacher" of "I, the teacher, say".
bool SujetEstIncisePas3eSing(const NoeudEN* n) {
  // In the example, "I" is a subject to the left with the same parent as "teacher" and no verb in
  // between, so the verb need not agree with "teacher".
  const auto pronomSujet = [](const NoeudEN* soeur) {
    return Est(soeur, Relation::nsubj) && PronomPersonnelSujetPas3eSing(soeur);
  };
  const NoeudEN* pronom = n ? n->ChercheSoeur(pronomSujet, SensRecherche::Gauche) : nullptr;
  return pronom && !Entre(pronom, n, Verbe);
}

bool AllOuBothDetDeNomPlur(const NoeudEN* n) {
  // The plural may sit at any depth below the word, which covers "all of the students" as well as
  // "both of them".
  return UnDe(u"all", u"both")(n) &&
         n->ChercheDescendant([](const NoeudEN* d) { return NomPlur(d) || UnDe(u"them", u"these", u"those")(d); });
}

bool ThisNonPrecedayDePrepOuVerbe(const NoeudEN* n) {
  // After a preposition or a verb, as in "of this", the word is more likely an object than a
  // subject.
  return Est(n, {Mot::This, Mot::ThisPron}) && Est(n, Flexion::Base) &&
         !UnDe(&NoeudEN::EstPrep, &NoeudEN::EstVerbe)(Precedent(n));
}

// ---- A singular subject ----

bool DeterminantAPropriete(const NoeudEN* nom, Propriete propriete) { return Est(nom->TrouveDeterminant(), propriete); }

// "a sheep" is singular, "the sheep" may not be.
bool NombreIndecidable(const NoeudEN* nom) {
  return NomAvecPlurEtSingHomographes(nom) && !DeterminantAPropriete(nom, Propriete::DetAvecMereSing);
}

// "the cat or the dog"
bool EstAlternativeDeSinguliers(const NoeudEN* sujet) {
  // The other conjunct is read from the subject, where SujetEstCoord stores it. That function must
  // therefore have run first on the verb; both callers place it just before this one in the same
  // condition, and the order must be kept.
  const NoeudEN* autre = sujet->DonneSujetCoordonne();
  return EstConjointSingulier(sujet) && EstConjointSingulier(autre) && Entre(sujet, autre, UnDe(Mot::Or, Mot::Nor));
}

bool ACoordonnantAdditif(const NoeudEN* sujet) {
  // Catches a conjunction other than "or" still attached to the subject when SujetEstCoord did not
  // recognise a coordination. "He or she" is let through whole, as a singular.
  const auto additif = [](const NoeudEN* fille) { return Est(fille, Relation::cc) && !Est(fille, Mot::Or); };
  const bool heOrShe = HeOuShe(sujet) && Est(Suivant(sujet), u"or") && HeOuShe(Suivant(sujet, 2));
  return !heOrShe && sujet->ChercheFille(additif);
}

// "pens, etc.", "input/output"; "he/she" stays singular.
bool EstDansEnumerationAbregee(const NoeudEN* sujet) {
  // A comma is stepped over to reach "etc.". The slash is looked for on both sides, so either half
  // of "input/output" matches, while two third person singular pronouns, as in "he/she", do not.
  const NoeudEN* suivant = Suivant(sujet);
  const auto barreVers = [&](const NoeudEN* barre, const NoeudEN* autre) {
    return EstExactement(barre, u"/") && !(PronomPersonnelSujet3eSing(sujet) && PronomPersonnelSujet3eSing(autre));
  };
  return Est(Virgule(suivant) ? Suivant(suivant) : suivant, u"etc.") || barreVers(suivant, Suivant(suivant)) ||
         barreVers(Precedent(sujet), Precedent(sujet, 2));
}

// The speaker's name that opens a line of a script.
bool EstNomDeLocuteur(const NoeudEN* sujet, const NoeudEN* verbe) {
  // The name must be the first word and in capitals while the verb is not; otherwise a sentence
  // written wholly in capitals would match as well.
  return !Precedent(sujet) && Est(sujet, {Propriete::Prenom, Propriete::NomDeFamille}) &&
         Est(sujet, ClasseCasse::Majuscules) && !Est(verbe, {ClasseCasse::Majuscules, ClasseCasse::MajusculesPhrase});
}

// "there are a cat, a dog and..."
bool OuvreListeApresThere(const NoeudEN* sujet, const NoeudEN* verbe) {
  // The verb agrees with the whole list although the parser gives "cat" alone as subject. The
  // comma after it and a noun among its conj children show that the list goes on.
  return VerbeBe(verbe) && Est(Precedent(verbe), u"there") && Precede(verbe, sujet) && NomSing(sujet) &&
         Virgule(Suivant(sujet)) &&
         sujet->ChercheFille([](const NoeudEN* f) { return Est(f, Relation::conj) && Nom(f); });
}

// "Rust and Go have", "Alice and Bob were": a name joined by "and" to another before it is half of a plural subject,
// though the parser may take the first for a word of another class ("rust", an adjective).
bool EstSecondDeDeuxNoms(const NoeudEN* sujet) {
  const NoeudEN* et = Precedent(sujet);
  const NoeudEN* premier = Precedent(et);
  // The second name must be capitalised by itself or read as a proper noun. The first may owe its
  // capital to the start of the sentence, which is how "Rust" in "Rust and Go have" qualifies.
  const auto nom = [](const NoeudEN* n) { return Est(n, ClasseCasse::Initiale) || NomPropre(n); };
  return Est(et, u"and") && nom(sujet) && (nom(premier) || Est(premier, ClasseCasse::InitialePhrase));
}

// "The rest are optional", "the remainder were sold": what is left of a whole agrees with what it stands for, which
// may be many.
bool EstResteDUnTout(const NoeudEN* sujet) {
  // With "of" the whole is named, as in "the rest of the cake", and this test steps aside.
  return Est(Precedent(sujet), u"the") && Est(sujet, {u"rest", u"remainder"}) && !Est(Suivant(sujet), u"of");
}

bool PeutValoirUnPluriel(const NoeudEN* sujet, const NoeudEN* verbe) {
  // True stops Sujet3eSing from declaring a singular, but does not declare a plural:
  // SujetPas3eSing has its own tests. The article matters for "the English", "the latter" and "the
  // former", and a number in digits other than "1" counts here too.
  const bool apresThe = Est(Precedent(sujet), u"the");
  return SujetEstNone(verbe) || SujetEstARange(sujet) || SujetEstIncisePas3eSing(sujet) || PrecedayDeOneOfDet(sujet) ||
         EstSecondDeDeuxNoms(sujet) || EstResteDUnTout(sujet) ||
         (apresThe &&
          (Est(sujet, Mot::English) || EstExactement(sujet, u"latter") || EstExactement(sujet, u"former"))) ||
         (Est(sujet, Categorie::ArabicNumCard) && !Est(sujet, u"1")) || EstDansEnumerationAbregee(sujet) ||
         EstNomDeLocuteur(sujet, verbe) || OuvreListeApresThere(sujet, verbe);
}

// British English lets "the committee" take a plural verb.
bool CollectifAdmetLePluriel(const NoeudEN* sujet, const NoeudEN* verbe) {
  // Outside the British setting a collective gets no special treatment.
  if (!NomCollectifPourAccordSujetVerbe(sujet) || !ReglagesCourants().EstVarieteBritannique()) return false;
  const NoeudEN* avant = Precedent(sujet);
  // "A", "every" and "each" hold the noun to the singular unless "of" and a plural follow at once:
  // "a team" is refused, while "a team of players" goes on to the tests below.
  if (UnDe(u"a", Mot::Every, u"each")(avant) && !(Est(Suivant(sujet), u"of") && NomPlur(Suivant(sujet, 2))))
    return false;
  if (Est(sujet, Mot::Number) && Est(avant, {Mot::The, Mot::That, Mot::This})) return false;
  // A subject placed before its verb passes. One placed after it passes only without an expletive,
  // so "there is a committee" keeps its singular.
  return Precede(sujet, verbe) || !Fille(verbe, Relation::expl);
}

// Being read as a singular noun is the starting point; the rest removes those that can stand for
// several.
bool EstNomVraimentSingulier(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!NomSing(sujet) || CollectifAdmetLePluriel(sujet, verbe) || PlurielHomographeAuSingulierFrequent(sujet))
    return false;
  // In "a great deal of books", the plural is found just after "of", within the 2 allowed, and the
  // verb may then be plural.
  const bool greatDealOf = Est(sujet, Mot::Deal) && Est(Precedent(sujet), u"great") && Est(Suivant(sujet), u"of") &&
                           ADroite(Suivant(sujet), NomPlur, 2);
  if (greatDealOf || CardinalEnLettresSuperieurA1(sujet)) return false;
  if (!NonComptable(sujet) && DetPlur(sujet->TrouveDeterminant())) return false;  // the noun is wrong, not the verb
  // Finds an "all the" up to 5 to the left, as in "all the new student", where the noun is the
  // word that should change. Nothing is excluded unless NomSingDevraitEtrePlurApresAllThe agrees.
  const auto allThe = [&](const NoeudEN* n) {
    return Est(n, u"all") && Est(Suivant(n), u"the") && Suivant(n) != sujet;
  };
  return !(AGauche(sujet, allThe, 5) && NomSingDevraitEtrePlurApresAllThe(sujet));
}

bool EstAutreSujetSingulier(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (PronomPersonnelSujet3eSing(sujet) || ThisOuThat(sujet) || Superlatif(sujet) ||
      UnDe(Flexion::ParticipePresent, Mot::What, u"each", u"a lot", u"either", u"neither", u"another")(sujet)) {
    return true;
  }
  // "One" counts when it comes before its verb.
  if (CardinalOneSing(sujet) && Precede(sujet, verbe)) return true;
  if (sujet->EstNomPluriel() && Est(sujet, Flexion::Base)) return true;  // "news"
  // A subject read as a verb is taken as singular, except a form such as "walks", which could just
  // as well be a plural noun.
  if (sujet->EstVerbe()) return !(Est(sujet, Tag::VBZ) && Ambigu(sujet, Categorie::Verb, Categorie::Noun));
  const NoeudEN* avant = Precedent(sujet);
  // Accepts "how much is", but not "as much", "very much" or "much of", where the number depends
  // on something else.
  return Est(sujet, u"much") && HereOuThereOuThatOuPronomInterroOuAdvInterro(avant) && !UnDe(u"as", u"very")(avant) &&
         !Est(Suivant(sujet), u"of");
}

// ---- A plural subject ----

// "the rich", "the very poor", "many poor"
bool EstAdjectifNominalise(const NoeudEN* sujet) {
  const NoeudEN* avant = Precedent(sujet);
  // An adjective that can also be a singular noun is refused, because "the" plus that word could
  // then name a single thing.
  if (!Adj(sujet) || !avant || (Ambigu(sujet, Categorie::Noun, sujet->DonneCateg()) && PeutEtreNomSing(sujet)))
    return false;
  // One adverb is skipped: in "the very poor", "very" precedes "poor" and "the" is found before
  // it. Without "the", a plural determiner below the adjective does the same, as in "many poor".
  return Est(Adv(avant) ? Precedent(avant) : avant, u"the") || sujet->ChercheFille(DetPlur);
}

bool ALaFormeDUnPluriel(const NoeudEN* sujet, const NoeudEN* verbe) {
  // The coordination test comes before EstAlternativeDeSinguliers because it records the conjunct
  // which that one reads. Numbers in words count as plural from "two" on; "one" and "zero" are
  // left out.
  return SujetEstNomPlur(sujet) || (SujetEstCoord(verbe) && !EstAlternativeDeSinguliers(sujet)) ||
         UnDe(u"I", u"you", u"we", u"they", u"these", u"those", u"how many")(sujet) ||
         (CardinalEnLettres(sujet) && !CardinalOneSing(sujet) && !EstForme(sujet, Mot::Zero, Flexion::Base)) ||
         AllOuBothDetDeNomPlur(sujet) || EstAdjectifNominalise(sujet);
}

// ---- A coordinated subject ----

struct Coordination {
  // The word that joins the two; null when no coordination was found.
  const NoeudEN* conjonction = nullptr;
  // The other member. It may be null even with a conjunction present, and SujetEstCoord then gives
  // up.
  const NoeudEN* autre = nullptr;
};

std::uint32_t DonneNoMotCommeNom(const NoeudEN* n) {
  // Stays at 0 when the word has no reading as a noun; with several, the last one wins.
  std::uint32_t noMot = 0;
  for (const Lecture& lecture : n->DonneLectures()) {
    if (lecture->DonneCategorie() == Categorie::Noun) noMot = lecture->DonneNoMot();
  }
  return noMot;
}

// "salt and pepper": one of the two was not read as a noun, but the pair is a known one.
bool EstPaireAttestee(const NoeudEN* premier, const NoeudEN* second) {
  // The first word must be able to be a verb or a noun. The lookup takes one member as a node and
  // the other by the number of its noun reading: if "salt" was read as a verb in the example,
  // "pepper" is the node and "salt" is passed by number.
  if (!VerbeAmbiguNom(premier)) return false;
  if (Nom(second)) {
    return EstCombinaisonAttestee(nullptr, second, Relation::conj_noun, Categorie::Noun, DonneNoMotCommeNom(premier),
                                  u"");
  }
  return Nom(premier) && EstCombinaisonAttestee(premier, nullptr, Relation::conj_noun, Categorie::Noun,
                                                DonneNoMotCommeNom(second), u"");
}

Coordination CoordinationAutourDe(const NoeudEN* conjonction, const NoeudEN* sujet, const NoeudEN* verbe) {
  // The verb itself is shut out, since it can be attached as a conj and would be taken for the
  // second member.
  const auto conjoint = [&](const NoeudEN* n) { return n != verbe && Est(n, Relation::conj); };
  if (const NoeudEN* autre = conjonction->ChercheSoeur(conjoint, SensRecherche::Droite)) return {conjonction, autre};
  const NoeudEN* avant = Precedent(conjonction);
  // Fallback for a conjunction that comes before the subject: the word in front of it serves as
  // the other member if it is the parent of the conjunction, has no parent itself and has no verb
  // to its left. Otherwise the member stays null.
  const bool avantEstRacine = avant && avant == Mere(conjonction) && !Mere(avant) && !AGauche(avant, Verbe);
  return {conjonction, Precede(conjonction, sujet) && avantEstRacine ? avant : nullptr};
}

// The parser attaches coordinations in many ways, some of them wrong.
Coordination TrouveCoordination(const NoeudEN* sujet, const NoeudEN* verbe) {
  // Five attachments are tried in turn: conjunction below the subject, just before it, below its
  // conjunct, beside it, and last a known pair. The first that applies decides, even if it yields
  // no second member, so the order matters.
  if (const NoeudEN* conjonction = Fille(sujet, Relation::cc)) return CoordinationAutourDe(conjonction, sujet, verbe);

  const NoeudEN* avant = Precedent(sujet);
  const NoeudEN* premier = Precedent(avant);
  // The two need not share a category: a common noun, a proper noun and a subject pronoun go
  // together, as in "the cat and he".
  const bool memeNature = Est(premier, sujet->DonneCateg()) || (NomCommunOuNomPropreOuPronomPersoSujet(premier) &&
                                                                NomCommunOuNomPropreOuPronomPersoSujet(sujet));
  // With a verb that could be a noun, the conjunction may in fact join that noun, so this path is
  // closed; "have" and "be" are excepted.
  const bool verbeDouteux = Ambigu(verbe, Categorie::Verb, Categorie::Noun) && !Est(verbe, {Mot::Have, Mot::Be});
  if (Est(avant, Relation::cc) && memeNature && !verbeDouteux) return CoordinationAutourDe(avant, sujet, verbe);

  const NoeudEN* conjoint = Fille(sujet, Relation::conj);
  if (const NoeudEN* conjonction = Fille(conjoint, Relation::cc)) return {conjonction, conjoint};

  if (const NoeudEN* soeur = sujet->ChercheSoeurAvecRelation(Relation::cc); soeur && Distance(soeur, sujet) <= 2) {
    // With the conjunction after the subject, the partner is a conj sibling to its right, if there
    // is one. With the conjunction before, the partner is the preceding word, one place further
    // back when a comma intervenes, and it must be a conj.
    if (Precede(sujet, soeur)) return {soeur, soeur->ChercheSoeurAvecRelation(Relation::conj, SensRecherche::Droite)};
    const NoeudEN* autre = Precedent(soeur, Virgule(Precedent(soeur)) ? 2 : 1);
    if (Est(autre, Relation::conj)) return {soeur, autre};
  }
  if (ConjonctionCoordination(avant) && EstPaireAttestee(premier, sujet)) return {avant, premier};
  return {};
}

bool SontDeNaturesIncompatibles(const NoeudEN* a, const NoeudEN* b) {
  // The test has a direction: a pronoun followed by a verb is caught with the pronoun as a.
  // RelieDeuxPropositions therefore calls it both ways.
  return (a->EstPronomPersonnelSujet() && Verbe(b)) || (VerbePasParticipePasAmbiguNom(a) && NomPasAmbiguVerbe(b)) ||
         (a->EstAdverbe() && !b->EstAdverbe()) || (PrepSelonCateg(a) && !PrepSelonCateg(b));
}

// "I saw the cat and it ran": the first noun is the object of the verb before it.
bool EstObjetDuVerbePrecedent(const NoeudEN* nom) {
  // Goes back to the first word of the noun's group, then one more: for "the cat" that is "the",
  // then "saw". A group that opens with an interrogative is refused.
  const ListeNoeuds groupe = nom->DonneHypothese()->DonneNoeudsDuChunk(nom);
  const NoeudEN* debut = groupe.empty() ? nom : groupe.front();
  const NoeudEN* verbe = Precedent(debut);
  if (!Verbe(verbe) || Est(debut, {Categorie::PronInterro, Categorie::DeterInterro})) return false;
  // "Be" does not take an object, so it counts only after "there" or when the noun has no other
  // word before it in its group.
  return !Est(verbe, Mot::Be) || Est(Precedent(verbe), u"there") || debut == nom;
}

bool RelieDeuxPropositions(const Coordination& c, const NoeudEN* sujet, const NoeudEN* verbe) {
  // The same conjunction again before the verb suggests that one of the two joins clauses. This
  // function needs a non-null c.autre, which SujetEstCoord checks first.
  if (Entre(c.conjonction, verbe, UnDe(Vue(c.conjonction->DonneMot())))) return true;
  if (c.autre == verbe || SontDeNaturesIncompatibles(sujet, c.autre) || SontDeNaturesIncompatibles(c.autre, sujet))
    return true;
  if (Suivant(c.autre) == verbe && Precede(sujet, c.autre) && Nom(sujet) && EstObjetDuVerbePrecedent(sujet))
    return true;
  // A comma followed by a preposition, between the subject and the conjunction, also parts them,
  // provided that the subject has a parent which is not a preposition.
  return Prep(Suivant(Entre(sujet, c.conjonction, Virgule))) && Mere(sujet) && !Prep(Mere(sujet));
}

// "the price of oil and gas is"
bool CoordonneUnComplementDuSujet(const NoeudEN* conjonction, const NoeudEN* sujet, const NoeudEN* verbe) {
  // In the example, "oil" is the object of the preposition below "price" and comes before "and",
  // so the conjunction joins "oil" and "gas" and the subject is "price" alone. The singular verb
  // is required as a sign of that reading.
  return Precede(sujet, verbe) && Est(verbe, {Flexion::TroisiemeSing, Flexion::BeWas}) &&
         sujet->ChercheFille([&](const NoeudEN* prep) {
           const NoeudEN* objet = Est(prep, Relation::prep) ? Fille(prep, Relation::pobj) : nullptr;
           return Precede(objet, conjonction) && TousEntre(objet, conjonction, DansSN);
         });
}

// ---- Nouns and demonstratives that disagree with their verb ----

bool NomPlurSujetDeVerbe3eSing(const NoeudEN* nom) {
  // Finds "the students is". Words of uncertain number are dismissed first: proper or unknown
  // nouns, "people", a noun next to "and", and one that could also be a noun phrase tag.
  if (!NomPlur(nom) || NomPropre(nom) || Est(nom, {Mot::People, Mot::Person}) || !Connu(nom) ||
      Autour(nom, u"and", 1) || Ambigu(nom, Categorie::Noun, Categorie::NP)) {
    return false;
  }
  const NoeudEN* verbe = ADroite(nom, [&](const NoeudEN* n) {
    return Est(n, {Flexion::TroisiemeSing, Flexion::BeWas}) && n->TrouveSujet() == nom;
  });
  const NoeudEN* det = verbe ? nom->TrouveDeterminant() : nullptr;
  // A determiner is needed, and it must leave the number open. After "these" or "all the" the
  // plural is plainly meant, so the noun is not the word to change.
  if (!det || DetPlur(det) || (Est(det, u"the") && Est(Precedent(det), u"all"))) return false;
  const auto infinitif = [](const NoeudEN* n) { return Verbe(n) && Est(Precedent(n), u"to"); };
  const auto nombrePluriel = [](const NoeudEN* n) {
    return n->EstCardinal() && !CardinalOneSing(n) && !AnneeEnChiffresEntre1001Et2100(n);
  };
  // "The five miles is" is refused because of the number between article and noun. A year does not
  // count as one, so "the 1999 results is" still passes. A noun under an infinitive is refused
  // too.
  return !Ascendant(nom, infinitif) && !Entre(det, nom, nombrePluriel);
}

// "Student are late", "Where are the student?"
bool NomSingSujetDeVerbePas3eSing(const NoeudEN* nom) {
  // Lets in a noun that was read as a verb or an adjective. The verb reading is accepted only
  // after a word ending in "more", where a noun is expected.
  const bool nomLuCommeVerbe = Est(nom, Categorie::Verb) && Ambigu(nom, Categorie::Verb, Categorie::Noun) &&
                               Est(nom, Flexion::Base) && !Est(nom, Mot::Be) && FinitPar(Precedent(nom), u"more");
  const bool nomLuCommeAdjectif = Est(nom, Categorie::Adj) && Ambigu(nom, Categorie::Adj, Categorie::Noun);
  if (!NomSing(nom) && !nomLuCommeAdjectif && !nomLuCommeVerbe) return false;
  if (!Connu(nom) || NomSingDoitResterSing(nom) || EstExactement(Suivant(nom), u"-")) return false;
  if (Est(Suivant(nom), Mot::And)) return false;  // "Are the bread and butter fresh?": the subject is both

  const auto auPluriel = [](const NoeudEN* n) { return VerbePas3eSing(n) && !Modal(n); };
  // First case: the noun opens the sentence and the plural verb follows at once, as in "Student
  // are late".
  if (!Precedent(nom)) return auPluriel(Suivant(nom)) && !Est(nom, Categorie::Verb);
  // Second case, with inversion: in "Where are the student?", "the" precedes the noun, "are" is
  // two places back and has "student" as its subject.
  const NoeudEN* verbe = Precedent(nom, 2);
  if (!Est(Precedent(nom), u"the") || !auPluriel(verbe) || verbe->TrouveSujet() != nom) return false;
  if (DebutPhraseOuSegment(verbe)) return true;
  const NoeudEN* avant = Precedent(verbe);
  // The word before the verb, here "Where", must open the segment or follow a punctuation mark,
  // and be tagged IN or be an adverb not ending in "ly".
  return (DebutPhraseOuSegment(avant) || Ponctuation(Precedent(avant))) &&
         (Est(avant, Tag::IN) || (Est(avant, Categorie::Adv) && !FinitPar(avant, u"ly")));
}

// "This are my books"
bool ThisOuTheseMalAccordayAvecPlur(const NoeudEN* n) {
  const bool that = Est(n, u"that");
  // "That" has many other uses, so it needs the determiner tag or the first place in the sentence.
  // The other demonstratives pass on the word alone.
  if (that ? !Est(n, Tag::DT) && Precedent(n) : !Est(n, {Mot::This, Mot::ThisPron, Mot::That, Mot::ThatPron}))
    return false;
  // The copula hangs from the same parent as the demonstrative: in the example both are below
  // "books".
  const NoeudEN* copule = Fille(Mere(n), Relation::cop);
  if (AOuThe(Suivant(n)) || !Est(copule, Mot::Be) || !Precede(n, copule)) return false;
  if (Est(copule, {Flexion::Base, Flexion::ParticipePresent})) return false;
  // A singular accepts "was" or a third person, a plural accepts "are" or a past form; the rest is
  // a mismatch. So "this" with "are" is caught, and "these" with "were" is not.
  const bool desaccord = (Est(n, Flexion::Base) && !Est(copule, {Flexion::BeWas, Flexion::TroisiemeSing})) ||
                         (Est(n, Flexion::Pluriel) && !Est(copule, {Flexion::BeAre, Flexion::Passe}));
  // After a noun, "that" introduces a relative clause, as in "books that are". A subject pronoun
  // before the copula means that the verb has another subject.
  return desaccord && !(that && Nom(Precedent(n))) && !Entre(n, copule, PronomPersonnelSujet);
}

}  // namespace

bool NomCollectifPourAccordSujetVerbe(const NoeudEN* n) {
  return Est(n, {Propriete::Collectif, Propriete::Pays, Propriete::Compagnie, Propriete::SigleOrganisation,
                 Propriete::Marque});
}

bool NomPlurDeMesure(const NoeudEN* n) {
  // The number may stand next to the unit or one word further, as in "five long miles".
  return Est(n, {Propriete::Monnaie, Propriete::MesurePhysique}) && Est(n, Flexion::Pluriel) &&
         AGauche(n, CardinalEnChiffresOuEnLettres, 2);
}

bool SujetEstNomPlur(const NoeudEN* n) {
  // For a known word the plural inflection is required on top of NomPlur; an unknown one is taken
  // on NomPlur alone.
  return NomPlur(n) && (!Connu(n) || Est(n, Flexion::Pluriel)) && !PeopleSing(n);
}

bool SujetEstExprFractionnaire(const NoeudEN* n) {
  constexpr Mot kParts[] = {Mot::Part, Mot::Percentage, Mot::Majority, Mot::Minority, Mot::Portion, Mot::Fraction};
  // "Of" must follow at once, and the listed nouns must be singular: "a majority of" matches,
  // "parts of" does not.
  return Est(Suivant(n), u"of") && (Fraction(n) || (Est(n, kParts) && Est(n, Flexion::Base)));
}

bool PrecedayDeOneOfDet(const NoeudEN* n) {
  // Reads three places back: for "students" in "one of the students", they hold "the", "of" and
  // "one". Both Sujet3eSing and SujetPas3eSing then answer false, because the verb may belong to
  // "one" or to "students".
  return Est(Precedent(n), &NoeudEN::EstDeterminantLexical) && Est(Precedent(n, 2), u"of") &&
         CardinalOneSing(Precedent(n, 3));
}

bool EstConjointSingulier(const NoeudEN* n) {
  return UnDe(&NoeudEN::EstNomSingulier, Flexion::ParticipePresent)(n) || PronomPersonnelSujet3eSing(n);
}

bool SujetEstNone(const NoeudEN* verbe) { return Est(SujetDe(verbe), u"none") && Precede(SujetDe(verbe), verbe); }

bool Sujet1reOu3eSing(const NoeudEN* verbe) {
  // Adds "I" to the third person for forms they share, such as "was". Joined to another subject,
  // "I" no longer counts.
  return (Est(SujetDe(verbe), Mot::I) && !SujetEstCoord(verbe)) || Sujet3eSing(verbe);
}

bool Sujet3eSing(const NoeudEN* verbe) {
  // Not the opposite of SujetPas3eSing: for an undecided subject both are false, so a rule must
  // ask the question it needs and not negate the other.
  const NoeudEN* sujet = SujetDe(verbe);
  if (!sujet) return false;
  // When the subject has a word to agree with, that word alone decides and the tests below are not
  // reached.
  if (const NoeudEN* antecedent = sujet->DonneMotAccord())
    return antecedent->EstNomSingulier() && !NombreIndecidable(antecedent);
  if (SujetEstMoreThanOne(sujet)) return true;
  // SujetEstCoord goes first, since it stores the conjunct for EstAlternativeDeSinguliers. "The
  // cat or the dog" thus remains a possible singular, while "the cat and the dog" stops here.
  if (NombreIndecidable(sujet) || (SujetEstCoord(verbe) && !EstAlternativeDeSinguliers(sujet))) return false;
  if (ACoordonnantAdditif(sujet) || PeutValoirUnPluriel(sujet, verbe)) return false;
  return EstNomVraimentSingulier(sujet, verbe) || EstAutreSujetSingulier(sujet, verbe);
}

bool SujetPas3eSing(const NoeudEN* verbe) {
  const NoeudEN* sujet = SujetDe(verbe);
  if (!sujet || !ALaFormeDUnPluriel(sujet, verbe) || PrecedayDeOneOfDet(sujet) || SujetEstMoreThanOne(sujet))
    return false;
  // The mirror of NombreIndecidable: "many sheep" is plural through its determiner, while "the
  // sheep" stays undecided.
  if (NomAvecPlurEtSingHomographes(sujet) && !DeterminantAPropriete(sujet, Propriete::DetPlurAvecMerePlur))
    return false;
  if (NomPlurDeMesure(sujet) && (VerbeBe(verbe) || Est(verbe, Mot::Seem))) {  // "five miles is far"
    // With "be" or "seem" a measure is one amount, so it is plural only if another measure is
    // joined to it, as in "five miles and ten yards are".
    return sujet->ChercheDescendant([](const NoeudEN* n) { return Est(n, Relation::conj) && NomPlurDeMesure(n); });
  }
  return true;
}

bool SujetEstCoord(const NoeudEN* verbe) {
  const NoeudEN* sujet = SujetDe(verbe);
  if (!sujet) return false;
  // A plural noun such as "cats" is normally neither of these two kinds and leaves early;
  // ALaFormeDUnPluriel has already accepted it by then.
  const bool singulier = (NomSing(sujet) && !Est(sujet, Categorie::PronIndef)) || PronomPersonnelSujet3eSing(sujet) ||
                         Est(sujet, u"I") || PeutEtreNomSing(sujet);
  const bool gerondif = Est(sujet, Tag::VBG) && (!singulier || PeutEtreNomSing(sujet));
  // "Every cat and dog is" keeps a singular verb, hence the refusal when "every" or "each" hangs
  // from the subject.
  if (!gerondif && (!singulier || sujet->ChercheFille(UnDe(u"every", Mot::Each)))) return false;

  Coordination c = TrouveCoordination(sujet, verbe);
  if (!c.autre) return false;
  // When the subject is "I" and a noun stands right before the conjunction, that noun replaces the
  // partner found by the parser.
  if (Est(sujet, u"I") && Precede(sujet, c.autre) && NomSelonCateg(Precedent(c.conjonction)))
    c.autre = Precedent(c.conjonction);
  // "whether the product (and often how many units) is": a member in brackets is an aside, which the verb leaves out.
  const auto parenthese = [](const NoeudEN* n) { return EstExactement(n, {u"(", u")"}); };
  if (Entre(sujet, c.autre, parenthese) || Entre(c.autre, sujet, parenthese)) return false;
  // "Nor" counts only with a "neither" beside it in the tree.
  const bool neitherNor = Est(c.conjonction, u"nor") && c.conjonction->ChercheSoeur(UnDe(u"neither"));
  if (!(UnDe(u"and", u"&", u"or")(c.conjonction) || neitherNor) || RelieDeuxPropositions(c, sujet, verbe)) return false;

  const auto duCoteDuSujet = [&](const NoeudEN* n) { return Precede(n, verbe) == Precede(sujet, verbe); };
  if (duCoteDuSujet(c.autre)) {
    // The conjunct is stored on the subject before the last tests, so it can be set even when the
    // answer is false. EstAlternativeDeSinguliers depends on this.
    sujet->MetsSujetCoordonne(c.autre);
    if (CoordonneUnComplementDuSujet(c.conjonction, sujet, verbe)) return false;
  }
  const bool autreEnIng = Est(c.autre, Tag::VBG);
  // Members must be of like kind: "the cat and the dog", or "swimming and running". A singular
  // noun with an -ing form passes only if that form can be a noun; a gerund also accepts a noun as
  // partner.
  const bool assortis = (singulier && (!autreEnIng || Ambigu(c.autre, Categorie::Verb, Categorie::Noun))) ||
                        (gerondif && (autreEnIng || c.autre->EstNom()));
  // "the house was surrounded by rebels and father was taken prisoner": members on either side of the verb belong to
  // two clauses, and the subject is not one of them.
  return duCoteDuSujet(c.conjonction) && duCoteDuSujet(c.autre) && assortis && !Est(Precedent(sujet), u"every") &&
         !UnDe(u"such", Categorie::Adj)(c.autre) && !PronomPersonnelSujetPasAmbiguObjet(Precedent(c.autre));
}

void EnregistreNombreDuSujet(RegistreFonctionsRegles& registre) {
  // Kept beside the definitions because several of these functions, such as PeopleSing, have
  // internal linkage.
  ENREGISTRE(registre, AllOuBothDetDeNomPlur, NomCollectifPourAccordSujetVerbe, NomPlurDeMesure,
             NomPlurSujetDeVerbe3eSing, NomSingSujetDeVerbePas3eSing, PeopleSing, PlurielHomographeAuSingulierFrequent,
             PrecedayDeOneOfDet, Sujet1reOu3eSing, Sujet3eSing, SujetEstARange, SujetEstCoord,
             SujetEstExprFractionnaire, SujetEstIncisePas3eSing, SujetEstMoreThanOne, SujetEstNomPlur, SujetEstNone,
             SujetPas3eSing, ThisNonPrecedayDePrepOuVerbe, ThisOuTheseMalAccordayAvecPlur);
}

}  // namespace parlix
