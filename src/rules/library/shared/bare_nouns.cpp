/*
 * Finds a singular common noun left without a determiner, through two entry points: one looks left
 * for a governing verb, the other for a preposition. Both test the noun and its neighbours first,
 * then search for the governor, then ask whether that governor accepts a bare noun, and last
 * whether the noun really depends on it. The governor may be missing, so the null test has to come
 * before the helpers that read it. The helpers only read nodes of one sentence and keep no state,
 * and EnregistreNomsNus adds the two entry points to the registry.
 */
#include "rules/library/shared/bare_nouns.h"

#include "platform/core/text/sentence_cell.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/determiner_agreement.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/number_candidates.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {

bool EstNomCommunNu(const NoeudEN* n) {
  return CandidatNomSingDevraitEtrePlur(n) && !Est(n, Categorie::NP) && !Est(n, ClasseCasse::Initiale);
}

bool AmbiguNomAdj(const NoeudEN* n) { return Ambigu(n, Categorie::Noun, Categorie::Adj); }

// Gives false as well when signe is no opening parenthesis or nothing closes it to the right,
// because fermante is then null.
bool OuvreUneParentheseSansVerbe(const NoeudEN* signe) {
  const NoeudEN* fermante = ParentheseOuvrante(signe) ? ADroite(signe, ParentheseFermante) : nullptr;
  return fermante && !Entre(signe, fermante, Verbe);
}

namespace {

// ---- After a verb ----

// Adverb, adjective or verb rather than noun.
bool EstDUneAutreCategorieApresVerbe(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  // A noun that can be an adverb counts as the adverb unless a plural noun is coordinated with it:
  // in "home and gardens" the conjunct shows that "home" is a noun.
  if (Ambigu(n, Categorie::Noun, Categorie::Adv) && !Fille(n, Tous(NomPlur, Relation::conj))) return true;
  // After a comma, a word that is noun or verb may open a new clause. An -ing form stays a noun
  // only if the word before it can precede a noun.
  if (AmbiguNomVerbe(n) && (Virgule(avant) || (TermineParIng(n) && !PeutPrecederNom(avant)))) return true;
  if (Est(n, Categorie::Verb) && (Est(avant, Mot::And) || Nom(avant))) return true;
  // For a noun that can be an adjective, the neighbours decide: "more" before it with no verb
  // after it, "and" plus an adjective or noun after it, "her" before it, or an adjective tag after
  // a copula.
  return AmbiguNomAdj(n) && ((More(avant) && !Verbe(Suivant(n))) || AndSuiviDeAdjOuNom(Suivant(n)) ||
                             Est(avant, u"her") || (Est(n, Tag::JJ) && Est(avant, Propriete::Copule)));
}

// "become president"; "is teacher" needs an article rather than a plural, "are teacher" the plural.
bool AdmetUnAttributNu(const NoeudEN* verbe, const NoeudEN* n) {
  // A verb that does not take a noun phrase in this intransitive pattern has no attribute to
  // excuse the noun, so the analysis goes on. A noun followed by "of" gets no excuse either.
  if (!verbe->EstComplexeIntransitifAvec(GenreComplement::SyntagmeNominal) || Est(verbe, Mot::Look) ||
      Est(Suivant(n), Mot::Of))
    return false;
  // A base form of "be" counts as conjugated only right after a modal. "Will be teacher" is thus
  // still examined, while "to be president" accepts the bare noun.
  const bool beConjugue =
      Est(verbe, Mot::Be) && (Est(verbe, {Flexion::Passe, Flexion::ParticipePresent, Flexion::TroisiemeSing,
                                          Flexion::BeAre, Flexion::BeWas}) ||
                              (Est(verbe, Flexion::Base) && Modal(Precedent(verbe))));
  // A noun that can also be an adjective is accepted even after a conjugated "be", since as an
  // adjective it needs no article.
  return AmbiguNomAdj(n) || !(beConjugue || Est(verbe, {u"aren't", u"weren't"}));
}

// "a broken window": the verb is a participle inside the noun's own phrase.
bool EstParticipePasseEpithete(const NoeudEN* verbe, const NoeudEN* n) {
  if (Ambigu(verbe, Categorie::Adj, Categorie::Verb)) {
    // Searches left past adjectives, adverbs and nouns for the word that opens the group. In "the
    // badly broken window" the search from "broken" skips "badly" and stops at "the", which is not
    // adjacent, so the participle is a modifier. With an adjacent determiner the answer is left to
    // the tests below.
    const NoeudEN* determinant = AGauche(verbe, PasAdjPasAdvPasNom);
    if (Satisfait(Precedent(verbe), UnDe(ClitiquePoss, DetPossessif, MoreOuMost)) ||
        (Det(determinant) && determinant != Precedent(verbe)))
      return true;
  }
  if (!Est(verbe, Flexion::ParticipePasse) && !Est(verbe, Mot::Born)) return false;
  // "A" and "the" open a group unconditionally. The other openers count only when no noun or
  // subject pronoun follows, because such a word starts a clause whose predicate is the verb: in
  // "after he left", "after" opens no noun phrase around "left".
  const auto ouvreUnGroupe = [](const NoeudEN* mot) {
    return AOuThe(mot) ||
           ((ThisOuThat(mot) || CardinalOneSing(mot) || Prep(mot)) && !NomOuPronomPersoSujet(Suivant(mot)));
  };
  return AGauche(verbe, ouvreUnGroupe, 2) ||
         (Det(Precedent(verbe)) && Est(Suivant(verbe), &NoeudEN::EstNom) && Suivant(verbe) != n) ||
         DetSing(n->TrouveDeterminant());
}

// "a reading and writing test", "the running dog"
bool EstParticipePresentEpithete(const NoeudEN* verbe, const NoeudEN* n) {
  if (!TermineParIng(verbe)) return false;
  // An "and" beside the -ing form makes it a modifier, except where it stands directly before n,
  // can be a noun, and has no determiner further left. In "a reading and writing test", seen from
  // "writing", the search starts at "and", passes "reading" and finds "a", so the form modifies
  // "test".
  if (Autour(verbe, Mot::And, 1) &&
      (Suivant(verbe) != n || !AmbiguNomVerbe(verbe) || AGauche(Precedent(verbe), Det, 3)))
    return true;
  if (!AGauche(verbe, UnDe(More, Tous(Det, Non(Categorie::PronPers))), 3)) return false;
  const NoeudEN* determinant = AGauche(verbe, Det, 2);
  // In "the running dog" the word after "the" is the verb form itself, so it is a modifier. In
  // "the man eating apple." a noun follows "the" and a period follows n, so both tests fail and
  // "eating" keeps its object.
  return (determinant && (!Nom(Suivant(determinant)) || Suivant(determinant) == verbe)) ||
         !PonctuationPasGuillemetDouble(Suivant(n));
}

// True when verbe calls for a determiner or a plural on n. The null test has to stay first: the
// search to the left may have found no verb, and AdmetUnAttributNu dereferences the pointer.
bool PeutRegirUnNomNu(const NoeudEN* verbe, const NoeudEN* n) {
  if (!verbe || VerbePeutEtreSuiviDeNomSing(verbe) || Est(verbe, ClasseCasse::Initiale) || PrecedayOuSuiviDeTDU(verbe))
    return false;
  // A word tagged as a modal directly before n governs nothing unless a question mark follows
  // somewhere to the right; "take note" is a set phrase.
  if (Suivant(verbe) == n && ((ModalSelonTag(verbe) && !ADroite(n, u"?")) || (VerbeTake(verbe) && Est(n, u"note"))))
    return false;
  // A third-person verb right after n suggests that n is its subject rather than the object of
  // verbe. A following "be" does not count as such evidence, and an -ing verbe skips the test.
  if (!Est(verbe, Flexion::ParticipePresent) && Verbe3eSing(Suivant(n)) && !Est(Suivant(n), Mot::Be)) return false;
  return !AdmetUnAttributNu(verbe, n) && !EstParticipePasseEpithete(verbe, n) && !EstParticipePresentEpithete(verbe, n);
}

// The last but one of "is quick, light and cheap".
bool EstDansUneListeDAdjectifs(const NoeudEN* n) {
  if (!Virgule(Precedent(n)) || !Adj(Precedent(n, 2))) return false;
  // A comma after n moves the conjunction one place on: in "quick, light, and cheap" it is the
  // second word after "light", not the first.
  const NoeudEN* conjonction = Virgule(Suivant(n)) ? Suivant(n, 2) : Suivant(n);
  return Nom(Suivant(n)) || (Est(conjonction, Categorie::ConjCoord) &&
                             Satisfait(Suivant(conjonction), UnDe(&NoeudEN::EstAdverbe, TagAdjectif)));
}

// Decides from the words between verbe and n whether n belongs to the verb's complement. The early
// returns settle special shapes, so their order matters; what remains must pass word by word.
bool EstComplementDe(const NoeudEN* verbe, const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  if (ClitiquePoss(avant) || (n->EstVerbe() && Entre(verbe, n, ConjonctionOuPonctuation))) return false;
  // Covers the shape "bought bread and milk": n is the third word after the verb, joined to a
  // singular noun, and being uncountable it needs no article.
  if (Suivant(verbe, 3) == n && NomSing(Suivant(verbe)) && AndOuOr(avant) &&
      Est(n, {Propriete::NonComptable, Propriete::NonComptableRare}))
    return false;
  if (Est(n, Categorie::Noun) && Est(avant, Flexion::ParticipePresent) && That(Precedent(avant))) return false;
  // After a preposition and an -ing form, as in "by using computer", n is the object of that form,
  // whatever stands further left.
  if (TermineParIng(avant) && Prep(Precedent(avant))) return true;
  // A comma with no determiner, "that", "one" or double quote in between points to an enumeration.
  // Then n is kept unless the enumeration is one of adjectives.
  if (Entre(verbe, n, Virgule) && !Entre(verbe, n, UnDe(Det, u"that", CardinalOneSing, GuillemetDouble)))
    return !EstDansUneListeDAdjectifs(n);
  // Says whether a word may stand between the verb and its noun. A plural noun after "give" is
  // refused because it names the receiver: in "give children hope", "children" breaks the chain.
  const auto appartientAuComplement = [&](const NoeudEN* mot) {
    if (Est(mot, Categorie::Noun)) return !(Est(mot, Flexion::Pluriel) && Est(verbe, Mot::Give));
    if (Est(mot, u"much") && Est(Suivant(mot), Flexion::Comparatif)) return true;
    return Satisfait(mot, UnDe(Categorie::Adj, Tous(Categorie::Adv, Non(Mot::AnyAdv)), Mot::And, Mot::Or,
                               PronomPersonnelObjet, More, TraitUnion, CardinalSuiviDeTDU));
  };
  // Failing an unbroken chain, n is still kept when a verb stands directly before it and "and"
  // plus a plural noun follows, as in "buy book and pens".
  return TousEntre(verbe, n, appartientAuComplement) ||
         (VerbeSelonCateg(avant) && !VerbePeutEtreSuiviDeNomSing(avant) && Est(Suivant(n), Mot::And) &&
          NomPlur(Suivant(n, 2)));
}

// ---- After a preposition ----

bool PeutEtreObjetNu(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* apres = Suivant(n);
  if (Est(n, ClasseCasse::Initiale) || PrecedayOuSuiviDeTDU(n) || AndOuOr(avant) || Est(avant, u"both") ||
      Est(apres, Categorie::Adj))
    return false;
  if ((Est(n, Mot::Part) && Est(apres, u"of")) || Est(n, Mot::Contract) ||
      (Est(n, Propriete::Odonyme) && CommenceParMaj(avant)))
    return false;
  // "For example" is a set phrase, and an indefinite pronoun just before "for" accepts a bare
  // noun, as in "something for dinner".
  if (Est(avant, Mot::For) && (Est(n, Mot::Example) || AGauche(n, Categorie::PronIndef, 2))) return false;
  // A number after the noun labels it, as in "on page 5". This excuse lapses if a noun follows the
  // number or another number stands within two words after it.
  if (CardinalEnChiffresOuEnLettres(apres) && !Nom(Suivant(apres)) && !ADroite(apres, CardinalEnChiffresOuEnLettres, 2))
    return false;
  const auto autreEpithete = [&](const NoeudEN* mot) {
    return (Est(mot, Categorie::Adj) || Est(mot, Tag::VBG)) && Nom(Suivant(mot)) && !Entre(n, mot, Verbe);
  };
  // In "in public open space", "public" can be a noun, but "open" stands before the noun "space"
  // with no verb in between, so "public" is read as one more adjective.
  if (AmbiguNomAdj(n) && ADroite(n, autreEpithete, 4)) return false;
  // When the chosen category is not noun, the chosen reading cannot tell whether the word is
  // countable, so the readings not yet disambiguated are consulted.
  const bool comptable = Est(n, Categorie::Noun) ? NomComptableAmbiguNonComptableRare(n)
                                                 : AUnNomComptableAmbiguNonComptableRareParmiMotsNonDesambiguises(n);
  return (comptable && EstNomCommunNu(n)) || AdjPeutEtreNoyauDeSN(n);
}

// The word before "of" decides in most cases, as in "lots of" or "a part of". The last test reads
// the parent in the syntax tree instead, so it does not depend on adjacency.
bool OfAdmetUnNomNu(const NoeudEN* of, const NoeudEN* n) {
  const NoeudEN* tete = Precedent(of);
  return (Suivant(of) == n && Est(n, Mot::Course)) || Est(tete, u"lots") ||
         (EstForme(tete, Mot::Part, Flexion::Base) && Det(Precedent(tete))) ||
         ((Nom(tete) || AmbiguNomVerbe(tete)) && PronomInterrogatif(Precedent(tete))) ||
         Est(tete, {Mot::Process, Mot::Amount}) || KindSortType(Mere(of));
}

// The branches for "of", "to", "in" and "as" each return their own answer, so an exception for one
// of these added to the final expression would have no effect. Set phrases such as "on top"
// require accoles: with an adjective in between, the noun is examined like any other.
bool PrepositionAdmetUnNomNu(const NoeudEN* preposition, const NoeudEN* n) {
  const bool accoles = Suivant(preposition) == n;
  const bool toujoursComptable = NomComptableNonAmbiguNonComptableRare(n);
  if (accoles && Est(n, u"place") && Est(preposition, {u"in", u"into", u"out of"})) return true;
  if (Est(preposition, Mot::Of)) return OfAdmetUnNomNu(preposition, n);
  if (Est(preposition, u"to")) {
    // The word may be an infinitive if it can be a base verb and follows "to" directly or across
    // an opening quotation mark. A preposition after it then confirms that reading, as in "to book
    // for two".
    const bool infinitif =
        PeutEtre(n, Categorie::Verb, Flexion::Base) &&
        (accoles || (Est(Precedent(n), &NoeudEN::EstGuillemetOuvrant) && Precedent(n, 2) == preposition));
    return VerbeBaseSelonCategSaufBe(Suivant(n)) || (infinitif && PrepSelonCategPasThanPasAs(Suivant(n)));
  }
  // After "in", a noun that has some uncountable use passes at once. A strictly countable one
  // passes only in the listed phrases, directly after the preposition, and "league" also needs a
  // form of "be" before "in".
  if (Est(preposition, Mot::In)) {
    return !toujoursComptable || (accoles && (Est(n, {u"deficit", u"line", u"battle", u"convoy", u"pup"}) ||
                                              (Est(n, u"league") && VerbeBe(Precedent(preposition)))));
  }
  if (Est(preposition, u"as")) {  // "seen as normal", but "As adult, we"
    // The excuse for adjectives is withdrawn when "as" opens the segment and a plural noun, "we"
    // or "they" comes within four words after n: the singular would then describe several people.
    return Est(n, Categorie::Adj) && !VerbePas3eSing(Suivant(n)) &&
           !(DebutPhraseOuSegment(preposition) && ADroite(n, UnDe(&NoeudEN::EstNomPluriel, u"we", u"they"), 4));
  }
  return (Est(preposition, Mot::By) && MoyenDeTransport(n)) ||
         (Est(preposition, u"into") && accoles && Est(n, u"battle")) ||
         (Est(preposition, Mot::About) && !toujoursComptable) ||
         (Est(preposition, Mot::For) && OuvreUneParentheseSansVerbe(Precedent(preposition))) ||
         (Est(preposition, u"on") && accoles && Est(n, {u"line", u"top", u"target", u"safari", u"disk", u"disc"})) ||
         (Est(preposition, Mot::Under) && Est(n, Mot::RuleNoun));
}

bool EstObjetDe(const NoeudEN* preposition, const NoeudEN* n) {
  // Recognises a word that breaks the link between preposition and noun. "And", hyphens, words in
  // "ed" and words outside a chunk are exempt from the second test, so "in big and dark room"
  // still ties "room" to "in".
  const auto determineOuCoupe = [](const NoeudEN* mot) {
    if (Det(mot) || PonctuationForte(mot)) return true;
    return Satisfait(mot, UnDe(PasDansSN, CardinalOneSing, ClitiquePoss, u"any")) && !Est(mot, {u"and", u"-"}) &&
           !FinitPar(mot, u"ed") && !Est(mot, Chunk::O);
  };
  const NoeudEN* avant = Precedent(preposition);
  if (Entre(preposition, n, determineOuCoupe) || TraitUnion(avant) || IntroduitAutonyme(avant) ||
      CardinalOneSing(avant) || (Det(avant) && !PronomPersonnelObjet(avant)))
    return false;
  // A length of time that follows a weekday or an adverb of time forms a time expression with it
  // and needs no article of its own.
  if (Est(n, Propriete::LongueurTemporelle) && Precedent(n) != preposition &&
      (AdvTemps(Precedent(n)) || JourDeLaSemaine(Precedent(n))))
    return false;
  // A close preposition is accepted outright. Further away the link is weaker, so n must not be
  // readable as a verb or a lone adjective, and no "that" may stand within two words before the
  // preposition.
  return Distance(preposition, n) < 3 ||
         !(AmbiguNomVerbe(n) || (AmbiguNomAdj(n) && !Est(Precedent(n), Categorie::Noun)) ||
           AGauche(preposition, That, 2));
}

// Headings commonly drop their articles, so a bare noun there proves nothing. The sentence must
// open its paragraph, lack final punctuation, and have no determiner or number before n and no
// verb but participles around it.
bool EstDansUnIntertitre(const NoeudEN* n) {
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  return cellule && cellule->EstEnDebutDeParagr() && !Ponctuation(n->DonneDernierNoeudPhrase()) &&
         !AGauche(n, DetOuCardinal) && !Autour(n, VerbePasParticipe);
}

// For a word that may also be a verb.
bool EstSurementUnNom(const NoeudEN* n, const NoeudEN* preposition) {
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* apres = Suivant(n);
  // Must stay ahead of the tests that answer true: after "to" the word is taken for an infinitive,
  // whatever follows it.
  if (Est(avant, Mot::To)) return false;
  if (PonctuationPasGuillemetDouble(apres) || (Verbe(apres) && !Est(apres, Flexion::TroisiemeSing)) ||
      (ConjonctionCoordination(apres) && !Verbe(Suivant(apres))))
    return true;
  if (Satisfait(Precedent(preposition), UnDe(Tous(Flexion::ParticipePasse, Non(Mot::Be)), Categorie::Adj)) ||
      (Prep(apres) && !TermineParIng(n)))
    return true;
  if (AGauche(avant, PronomPersonnelSujet, 2)) return false;
  // After a noun the word might be that noun's verb. A modal shortly before that noun, or "that"
  // right after the word, supports the verb, so the answer is then no.
  if (Est(avant, {Categorie::Noun, Categorie::NP})) return !AGauche(avant, Modal, 2) && !Est(apres, u"that");
  return Est(avant, Categorie::Adj) || Ambigu(avant, Categorie::Adj, Categorie::Verb);
}

}  // namespace

bool NomSingSansDeterminantSuivantUnVerbe(const NoeudEN* n) {
  if (!EstNomCommunNu(n) || DansTitre(n) || EstDUneAutreCategorieApresVerbe(n) ||
      n->DonneHypothese()->EstElementTelegraphique())
    return false;
  // A fragment such as "painted wood panel" is a label, not a sentence with an object: at most
  // four nodes, a lower-case start, no final punctuation, and no verb but participles before n.
  const bool etiquette = n->DonneHypothese()->DonneNbNoeuds() <= 4 &&
                         Est(n->DonnePremierNoeudPhrase(), ClasseCasse::Minuscules) &&
                         !Ponctuation(n->DonneDernierNoeudPhrase()) && !AGauche(n, VerbePasParticipe);
  const NoeudEN* verbe = AGauche(n, Verbe);
  return !etiquette && PeutRegirUnNomNu(verbe, n) && EstComplementDe(verbe, n);
}

bool NomSingSansDeterminantSuivantUnePrep(const NoeudEN* n) {
  if (!n || n->DonneHypothese()->EstElementTelegraphique()) return false;
  const NoeudEN* preposition = PeutEtreObjetNu(n) ? AGauche(n, CandidatPrepSuiviDUnNomSingSansDet) : nullptr;
  // A word that may also be a verb needs the further evidence of EstSurementUnNom; the others pass
  // without it.
  return preposition && !PrepositionAdmetUnNomNu(preposition, n) && EstObjetDe(preposition, n) &&
         !EstDansUnIntertitre(n) && (!AmbiguNomVerbe(n) || EstSurementUnNom(n, preposition));
}

void EnregistreNomsNus(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, NomSingSansDeterminantSuivantUnVerbe, NomSingSansDeterminantSuivantUnePrep);
}

}  // namespace parlix
