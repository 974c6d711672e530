/*
 * Decides whether a noun may change number at all, before a rule judges its context. The static
 * helpers each recognise one reason to leave a noun alone: it acts as a verb, modifies the next
 * word, belongs to a name or sits in a set phrase. The exported conditions combine these helpers
 * with the countability and ambiguity tests of the neighbouring modules, and most return false at
 * the first objection. The author's skill in the current settings shifts the threshold, so the
 * same sentence can give different answers under different settings. Nothing here changes a node.
 * The last function enters the conditions in the registry.
 */
#include "rules/library/shared/number_candidates.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/determiner_agreement.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// The match starts at n itself and may run over several words, so a caller tests a two-word phrase
// from its first word. A null node simply does not match, which lets callers pass a neighbour
// without checking it.
bool TexteCommencePar(const NoeudEN* n, Vue texte) {
  return n && n->DonneHypothese()->ContientALaPos(n, texte, Malgray::CasseEtVariante);
}

// A skilled writer knows when a noun that is usually countable is not.
bool AuteurHabile() {
  const ReglagesEN& reglages = ReglagesCourants();
  return reglages.Habilete() == HabileteAuteur::Elevee ||
         (reglages.AOption4() && reglages.Habilete() == HabileteAuteur::Moyenne);
}

// For a skilled author the noun must be countable without the allowance for mixed nouns that the
// second test makes. "Man" with a modifier is admitted even when the countability test fails.
// Words whose singular and plural look alike are refused, since no change of number could be seen
// in them.
bool APlurielUsuel(const NoeudEN* n) {
  const bool comptable = AuteurHabile() ? AUnNomComptableParmiMotsNonDesambiguises(n)
                                        : AUnNomComptableAmbiguNonComptableRareParmiMotsNonDesambiguises(n);
  return (comptable || ManSingAvecModificateur(n)) && !NomAvecPlurEtSingHomographes(n) &&
         !Satisfait(n, UnDe(Symbole, CardinalOuOrdinal, Categorie::Identifier, Ponctuation, Mot::OnePron));
}

// Accepts three readings in turn: a singular noun outright, an adjective that could be a noun, and
// a base verb that could be one. The last two need support from the neighbours, because a wrong
// guess would put a plural on a real adjective or verb.
bool PeutEtreUnNomIci(const NoeudEN* n) {
  if (NomSing(n)) return true;
  if (Est(n, Categorie::Adj)) {
    // The adjective must have nothing left to qualify: no noun or adjective follows, nor a comma
    // and another adjective as in "a big, red car".
    return AmbiguAvec(n, Categorie::Noun) && !Nom(Suivant(n)) && !AdjSelonCateg(Suivant(n)) &&
           !(Virgule(Suivant(n)) && Est(Suivant(n, 2), Categorie::Adj));
  }
  // A modal among the two words to the left, or a verb that takes a bare infinitive, shows that
  // the word really is a verb.
  if (!VerbeBaseSelonCategSaufBe(n) || !AmbiguNomVerbe(n) || AGauche(n, &NoeudEN::EstAuxiliaireModal, 2) ||
      VerbeBaseComplementDeVerbeCatenatif(n))
    return false;
  // What remains is still tagged as a verb, so it needs a positive sign: "more" before it,
  // punctuation after it, or "like" before it with no noun behind.
  return More(Precedent(n)) || Ponctuation(Suivant(n)) || (Est(Precedent(n), u"like") && !Nom(Suivant(n)));
}

// The "more" of "more efficient car" is no determiner.
bool EstDetermine(const NoeudEN* n) {
  const NoeudEN* determinant = n->TrouveDeterminant();
  return determinant &&
         !(More(determinant) && TagAdjectif(Suivant(determinant)) && !Est(Precedent(determinant), u"no"));
}

// "Student need a book": the tagger took the verb for a second noun.
bool EstVerbePrisPourUnNom(const NoeudEN* mot) {
  // Used on the word after a singular noun. A true result stops ModifieCeQuiSuit from treating the
  // two as a compound, so "student" in "Student need a book" stays a candidate.
  if (!AmbiguNomVerbe(mot) || PeutEtre(mot, Flexion::ParticipePresent) || !Est(mot, Flexion::Base)) return false;
  const NoeudEN* apres = Suivant(mot);
  // A direct object is normally a true noun; only a following "that" or object pronoun suggests
  // that it governs something as a verb would.
  if (Est(mot, Relation::dobj) && !Est(apres, Mot::ThatConj) && !PronomPersonnelObjet(apres)) return false;
  if (Satisfait(apres, UnDe(Ponctuation, NomPlur, Verbe)) || (ConjonctionCoordination(apres) && !Verbe(Suivant(apres))))
    return false;
  // The same word with the same category within five words suggests that the text uses it as a
  // noun, so the tagger is believed.
  const auto memeNom = [&](const NoeudEN* autre) { return MemeMot(autre, mot) && Est(autre, mot->DonneCateg()); };
  return !Autour(mot, memeNom, 5) && !(PronomPersonnelObjet(Precedent(mot, 2)) && Verbe(Precedent(mot, 3)));
}

// "problem solving", "car related costs"
bool FormeUnComposeAvecUnParticipe(const NoeudEN* n) {
  // A present participle is enough by itself, but a past participle also needs a noun group after
  // it: "car related costs" passes, "car related." does not. A determiner, object pronoun, number
  // or "that" after the participle means that it governs its own complement, and so does not form
  // a compound.
  const NoeudEN* participe = Suivant(n);
  const NoeudEN* apres = Suivant(participe);
  return (Est(participe, Flexion::ParticipePresent) ||
          (PeutEtre(participe, Flexion::ParticipePasse) && DansSN(apres) && !Ponctuation(apres))) &&
         !Satisfait(apres, UnDe(Det, PronomPersonnelObjet, CardinalOuOrdinal, Mot::ThatConj)) &&
         !Est(participe, {u"being", u"including"});
}

// "user friendly design", "is user friendly"
bool FormeUnComposeAvecUnAdjectif(const NoeudEN* n) {
  const NoeudEN* adjectif = Suivant(n);
  if (!Est(adjectif, Categorie::Adj)) return false;
  // "Next" and "last" are left out because they tend to open a time expression of their own, as in
  // "meeting next week".
  if (AdjOuNomSelonCateg(Suivant(adjectif)) && !Est(adjectif, {Mot::Next, Mot::Last})) return true;
  // Without a noun behind, the adjective counts only as a predicate with a copula, and not when it
  // goes on with a gerund or an infinitive.
  return !VerbePartPresent(Suivant(adjectif)) && !ToInfinitif(Suivant(adjectif)) &&
         (Soeur(adjectif, Relation::cop) || Fille(adjectif, Relation::cop));
}

// A noun that modifies the next one stays singular in English, so a true result here rules out a
// plural. The tests go from the word right after n to wider patterns, and the last relies on the
// parse instead of word order.
bool ModifieCeQuiSuit(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  if (TraitUnion(apres) || FormeUnComposeAvecUnParticipe(n) || FormeUnComposeAvecUnAdjectif(n)) return true;
  if (Nom(apres) && !PeutEtre(apres, Categorie::Adv) && !EstVerbePrisPourUnNom(apres)) return true;
  // The modified noun may stand inside quotation marks, or after a closed parenthesis as the next
  // test allows.
  if (Est(apres, &NoeudEN::EstGuillemet) && Nom(Suivant(apres))) return true;
  if (ParentheseOuvrante(apres) && Nom(Suivant(ADroite(apres, ParentheseFermante)))) return true;
  // "book and related articles", "car and bus drivers"
  if (ConjonctionCoordination(apres) && !Adj(Precedent(n)) && Adj(Suivant(n, 2)) && NomPlur(Suivant(n, 3))) return true;
  // In "car and bus drivers" with n on "car", the second word after it is the singular "bus" and
  // the third the plural "drivers", so "car" shares that head. An uncountable head such as
  // "equipment" serves as well.
  if (AndOuOr(apres) && NomSing(Suivant(n, 2)) && (NomPlur(Suivant(n, 3)) || NomSingNonComptable(Suivant(n, 3))))
    return true;
  // Covers longer coordinations: the head noun stands to the right of n, and n carries the
  // conjunction itself.
  return Est(Mere(n), &NoeudEN::EstNom) && Precede(n, Mere(n)) && Fille(n, Relation::cc);
}

// "Windsor castle", "room 12", "fifth avenue", "second place"
bool EstDansUneDesignation(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* apres = Suivant(n);
  if (NomDansBareRoleNP(n) || TitreDeFonctionSuiviDeNomPropre(n) ||
      (Est(n, ClasseCasse::Majuscules) && ParentheseOuvrante(avant)))
    return true;
  if (NomPropre(avant) && (Est(n, Propriete::CiteSem) || Est(n, {Mot::Castle, Mot::Palace, Mot::Station}))) return true;
  if (Ordinal(avant) && (Est(n, {Mot::Place, Mot::Position, Mot::Rank}) || Est(n, Propriete::Odonyme))) return true;
  if (EstForme(apres, Mot::Number, Flexion::Base) && CardinalEnChiffresOuEnLettres(Suivant(apres))) return true;
  // One number labels the noun, as in "room 12". In "room 12 and 14" a second number follows
  // "and", so this test does not protect the singular and "rooms" remains possible.
  if (CardinalArabeOuRomain(apres) &&
      !(Satisfait(Suivant(apres), UnDe(Virgule, Mot::And)) && CardinalArabeOuRomain(Suivant(apres, 2))))
    return true;
  // A word such as "uncle" next to a name works as a title and keeps its singular.
  return Est(n, {Propriete::HumainAffectueux, Propriete::MembreDeFamille}) &&
         (Est(avant, &NoeudEN::EstNomPropreEnMajuscules) || Est(avant, {Propriete::Prenom, Propriete::NomDeFamille}));
}

bool EstDansUneLocution(const NoeudEN* n) {
  static constexpr Mot kClasses[] = {Mot::Type,  Mot::Species, Mot::Family,   Mot::Subspecies, Mot::Breed,
                                     Mot::Brand, Mot::Class,   Mot::Category, Mot::Genre,      Mot::Subgenre,
                                     Mot::Genus, Mot::Race,    Mot::Variety,  Mot::Model,      Mot::Style,
                                     Mot::Size,  Mot::Form,    Mot::Part,     Mot::Section};
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* apres = Suivant(n);
  // These phrases are matched from the word before n, so n is their second word: in "city hall"
  // the protected noun is "hall". A new entry must keep its noun in that place.
  for (Vue locution : {u"city hall", u"rush hour", u"treasure trove", u"bended knee", u"in person"}) {
    if (TexteCommencePar(avant, locution)) return true;
  }
  if (NomSingDoitResterSing(n) || BePartyTo(n) || TexteCommencePar(n, u"role playing") || AGauche(n, Mot::Per, 2))
    return true;
  if (Est(apres, Mot::Of) && (Est(n, Mot::Lot) || (Est(n, Mot::Sort) && AOuAn(Suivant(apres))))) return true;
  if (Est(n, u"quarter") && Est(apres, {u"past", u"to"})) return true;
  if (NomsRepetays(n) && !Est(apres, {Mot::At, Mot::In}) && (!NomSing(Suivant(n, 3)) || NonComptable(Suivant(n, 3))))
    return true;
  // "Week" needs no article in "last week" or after a hyphen. If a noun comes before "next" or
  // "last", this exception is not applied.
  if (Est(n, Propriete::LongueurTemporelle) &&
      (TraitUnion(avant) || (Est(avant, {Mot::Next, Mot::Last}) && !Nom(Precedent(avant)))))
    return true;
  return Est(Mere(n), Mot::Of) && Est(Precedent(Mere(n)), kClasses);  // "this breed of dog"
}

// After a preposition, the plural may well end its phrase and the next noun start another.
bool PeutFinirUnGroupePrepositionnel(const NoeudEN* n) {
  // The preposition is sought among the three words before n. Punctuation between the two
  // separates their groups, and then the question does not arise.
  const NoeudEN* preposition = AGauche(n, PrepSelonCateg, 3);
  const NoeudEN* premier = Suivant(preposition);
  if (!preposition || ConjonctionCoordination(premier) || Entre(preposition, n, Ponctuation)) return false;
  // When the preposition opens the sentence, only the noun right behind it may close the phrase:
  // in "After meetings staff leave", "staff" may be a new subject.
  if (DebutPhraseOuSegment(preposition)) return premier == n;
  // Between the preposition and the plural, only articles and adjectives keep one noun group ("in a boots factory");
  // any other word, a possessive or a gerund among them, may close the phrase first.
  const auto qualifie = [](const NoeudEN* mot) {
    // In "in a big boots factory" both "a" and "big" qualify, so the group is held to run on to
    // "factory". In "for his clients software" the possessive does not qualify, so "clients" may
    // end the phrase.
    return (Det(mot) && !PronomPersonnelOuPossessif(mot)) || (Adj(mot) && !TermineParIng(mot));
  };
  return !TousEntre(preposition, n, qualifie) && !(Est(premier, Flexion::ParticipePresent) && Suivant(premier) == n);
}

}  // namespace

// Cheap tests on the word come first, then the tests on its surroundings. Connu must stay ahead of
// the others, since the next ones dereference n.
bool CandidatNomSingDevraitEtrePlur(const NoeudEN* n) {
  // "Fixed position of tooltip": a list of changes drops its plurals with its articles.
  if (!Connu(n) || n->DonneLongueur() == 1 || !APlurielUsuel(n) || !PeutEtreUnNomIci(n) || EstDetermine(n) ||
      n->DonneHypothese()->EstElementTelegraphique())
    return false;
  // In "help them" the pronoun is the object of a verb, so "help" is no noun in need of a plural.
  const bool verbeAvecObjet =
      (VerbeSelonCateg(n) || AmbiguNomVerbe(n)) && Est(n, Flexion::Base) && PronomPersonnelObjet(Suivant(n));
  // The final test drops a noun whose plural is spelled like the word already there, which would
  // yield a correction that changes nothing.
  return !verbeAvecObjet && !ModifieCeQuiSuit(n) && !EstDansUneDesignation(n) && !EstDansUneLocution(n) &&
         !Est(n, Vue(n->DonnePluriel()));
}

// Starts from a plural that could be singular and a following noun, then discards readings where
// the two belong to different phrases. The checks on the next noun must follow the first
// condition, which establishes that there is one.
bool NomPlurModificateurDeNom(const NoeudEN* n) {
  const NoeudEN* nom = Suivant(n);
  if (!CandidatNomPlurDevraitEtreSing(n) || !(NomSing(nom) || NomPlurOuMalEtiquetayCommeVerbe(nom)) ||
      NomPouvantEtrePlurDevantUnNom(n))
    return false;
  if (Est(nom, {Categorie::PronIndef, Categorie::NumOrd}) || TexteCommencePar(nom, u"writ large") ||
      Ambigu(nom, Categorie::Noun, Categorie::Adv) || FilleDeGive(nom))
    return false;
  // "Students work" at the start of a sentence and "these students work" read as subject and verb,
  // so a second word that may be a verb rules the compound out there.
  if (AmbiguNomVerbe(nom) && (TermineParIng(nom) || DebutPhraseOuSegment(n) || DetPlur(n->TrouveDeterminant())))
    return false;
  if (AmbiguNomVerbe(n) && (ThatNonPrecedayDeVerbe(Precedent(n)) || NomPlur(Precedent(n)))) return false;
  if (Verbe(Precedent(n)) && Verbe(ADroite(nom, PasAdv))) return false;  // "tells students work is hard"
  // Both words must have the same pattern of capitals: in "Sales department" the first may belong
  // to a name or a title, and it is left alone.
  return !PeutFinirUnGroupePrepositionnel(n) && n->DonneClasseCasse() == nom->DonneClasseCasse() &&
         !Est(Suivant(nom), &NoeudEN::EstMarquePossessive);
}

// Looks only at a plural right after a coordinating conjunction. If the word could be a verb, it
// is kept only in its present participle form, because "and works" may just continue the
// predicate.
bool NomNonComptablePlurCoordonnay(const NoeudEN* n) {
  return CandidatNomPlurDevraitEtreSing(n) && NomNonComptableNonAmbiguComptableRare(n) && !ManSingAvecModificateur(n) &&
         Est(Precedent(n), &NoeudEN::EstConjCoord) && (!AmbiguNomVerbe(n) || Est(n, Flexion::ParticipePresent)) &&
         !Est(n, u"revenues");
}

// Does not look for "all the" itself; the rule that calls it has to. It repeats the checks of a
// bare singular without the one on determiners, and asks in return for a noun that is countable in
// every sense.
bool NomSingDevraitEtrePlurApresAllThe(const NoeudEN* n) {
  // The article that precedes must not disqualify the noun, as it does a bare one.
  if (!NomSingDansDico(n) || !NomComptableNonAmbiguNonComptableRare(n) || !APlurielUsuel(n) || ModifieCeQuiSuit(n) ||
      EstDansUneDesignation(n) || EstDansUneLocution(n))
    return false;
  if (Est(n, {Propriete::Collectif, Propriete::LongueurTemporelle}) || Est(Suivant(n), u"long") ||
      Est(n, {Mot::Story, Mot::Situation}))
    return false;
  // A place can be taken as a whole, but "different" or "various" before it implies several: "all
  // the various town" calls for "towns".
  return !Est(n, Propriete::Lieu) || Est(Precedent(n), {u"different", u"various"});
}

// Works by elimination: what follows the adjective is examined first, then commas and
// coordinations, then what precedes. For a skilled author the answer is always no.
bool AdjPeutEtreNoyauDeSN(const NoeudEN* n) {
  if (!AdjSelonCateg(n) || !Est(n, Flexion::Base) || AuteurHabile()) return false;
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* apres = Suivant(n);
  const NoeudEN* plusLoin = Suivant(apres);
  // A noun group going on to the right means that the adjective modifies something. Final
  // punctuation is exempt, as it may be counted in the chunk without adding a word to it.
  if ((DansSN(apres) && !PonctFinale(apres)) || Est(apres, Chunk::B_ADVP) || Est(apres, Tag::VBN) || ADroite(n, Adj, 2))
    return false;
  if (Virgule(apres) &&
      (Satisfait(plusLoin, UnDe(Categorie::ConjCoord, Flexion::ParticipePresent)) ||
       Satisfait(Suivant(plusLoin), UnDe(&NoeudEN::EstTraitDUnion, Adj)) || TexteCommencePar(plusLoin, u"rather than")))
    return false;
  if ((Est(apres, Categorie::ConjCoord) && ADroite(apres, Adj, 2)) ||
      (TexteCommencePar(apres, u"as well as") && Adj(Suivant(apres, 3))))
    return false;
  // After these words the adjective is usually a predicate or part of a comparison, as in "both
  // rich and famous" or "as rich as". "Far from" is matched one word further back because it has
  // two words.
  if (DansSN(avant) || Est(avant, {u"like", u"not only", u"either", u"neither", u"both", u"next to"}) ||
      (Est(avant, u"as") && !DebutPhraseOuSegment(avant)) || TexteCommencePar(Precedent(avant), u"far from"))
    return false;
  if (To(avant) && Est(Precedent(avant), Flexion::ParticipePasse) && !Est(n, {u"public", u"military"})) return false;
  // A word with no noun reading passes here. One that also has such a reading must be countable in
  // it, or it could not take a plural.
  return !PeutEtre(n, Categorie::Noun) || AUnNomComptableAmbiguNonComptableRareParmiMotsNonDesambiguises(n);
}

void EnregistreCandidatsAuChangementDeNombre(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, CandidatNomSingDevraitEtrePlur, NomPlurModificateurDeNom, NomNonComptablePlurCoordonnay,
             NomSingDevraitEtrePlurApresAllThe, AdjPeutEtreNoyauDeSN);
}

}  // namespace parlix
