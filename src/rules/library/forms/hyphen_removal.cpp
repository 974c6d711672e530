/*
 * Tells where a hyphen between two words may go, where a dash stands for a hyphen, and where a
 * prefix has been cut off from its word. The predicates read one node and its neighbours and
 * change nothing; SoudePrefixeAuMotSuivant is the function that writes a replacement. The choice
 * rests on word classes, constant word lists and dictionary lookups of the pair written open,
 * solid and hyphenated. EnregistreTraitsUnionEnTrop hands the functions to the registry under
 * their own names, together with conditions on the word or category.
 */
#include "rules/library/forms/hyphen_removal.h"

#include "rules/engine/registry.h"
#include "rules/library/forms/rhyming_compounds.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/subject_agreement.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Matched by spelling alone in ParticuleIntransitive, so "in" passes whether it is a particle or a
// preposition in the sentence.
constexpr Vue kParticules[] = {u"up",     u"down",   u"on",      u"out",   u"in",       u"by",      u"over",
                               u"under",  u"aboard", u"about",   u"above", u"across",   u"after",   u"along",
                               u"around", u"before", u"behind",  u"below", u"beneath",  u"between", u"beyond",
                               u"for",    u"inside", u"near",    u"off",   u"opposite", u"outside", u"past",
                               u"round",  u"since",  u"through", u"within"};

// Prefixes of the compound set that are seldom words of their own, so that a space after them is a slip: not "over",
// "after", "super" or "pro", which are.
constexpr Vue kPrefixesSansMotPropre[] = {u"anti",  u"non",    u"semi",  u"multi", u"pre",    u"inter",   u"intra",
                                          u"ultra", u"pseudo", u"quasi", u"neo",   u"bi",     u"tri",     u"mono",
                                          u"poly",  u"hyper",  u"hypo",  u"socio", u"psycho", u"counter", u"co"};

// Words that keep the hyphen after them: "vice-president", "self-made", "half-open".
constexpr Vue kMotsGardantTDUApres[] = {u"vice",  u"any",  u"every", u"no",   u"some",   u"ex",   u"pro", u"non",
                                        u"great", u"step", u"half",  u"near", u"pseudo", u"self", u"low"};

// Words that keep the hyphen before them: "company-wide", "Italian-style", "sister-in-law".
constexpr Vue kMotsGardantTDUAvant[] = {u"style", u"wide", u"in-law", u"level", u"ish",           u"like",
                                        u"wise",  u"type", u"elect",  u"proof", u"normativeness", u"grader"};

// En dash, em dash and horizontal bar. The plain hyphen is left out on purpose of the test that
// uses them: "e-mail" must not match.
constexpr Vue kTirets[] = {u"\u2013", u"\u2014", u"\u2015"};

// "out", "over", "off", "up" and "in" after a gerund may be its particle: "a spending-out".
constexpr Vue kParticulesDeGerondif[] = {u"out", u"over", u"off", u"up", u"in"};

// Null gives false, so a word at the start of the sentence, with nothing before it, counts as
// having no hyphen there.
bool EstTraitInterne(const NoeudEN* n) { return n && n->EstTraitDUnion(); }

// An adverb reading is enough, even where the word has other readings.
bool EstAdverbeNonEnLy(const NoeudEN* n) {
  return n && n->PeutEtreAdverbe() && !TerminePar(n->DonneMot(), u"ly", Malgray::Casse);
}

// The node must not be null; both callers test it first through EstAdverbeNonEnLy. The comparison
// is strict, so equal frequencies count for the adverb.
bool PlutotAdjQueAdv(const NoeudEN* n) {
  return n->EstAmbiguEntreCategs(Categorie::Adv, Categorie::Adj) &&
         n->DonneFrequenceMaxCateg(Categorie::Adv) < n->DonneFrequenceMaxCateg(Categorie::Adj);
}

bool EstNomDansDico(Vue mot) { return EstMotDansDico(mot, Categorie::Noun, Flexion::Indefinie); }

// "six-footer" keeps its hyphen: the word after a number names what the number counts.
bool GardeTDUApresNombre(const NoeudEN* p, Vue w) {
  if (Est(p, {Mot::Footer, Mot::Wheeler, Mot::Tonner, Mot::Stoner})) return true;
  // A known word other than the four above lets the hyphen go; the endings below are tried for
  // unknown words.
  if (Connu(p)) return false;
  // Two stems are tried because a final "e" may have merged with the ending: "deckers" gives
  // "deck" with three letters off, "pagers" gives "page" with two.
  if (TerminePar(w, u"ers", Malgray::Casse)) return EstNomDansDico(SansFin(w, 3)) || EstNomDansDico(SansFin(w, 2));
  if (TerminePar(w, u"er", Malgray::Casse)) return EstNomDansDico(SansFin(w, 2)) || EstNomDansDico(SansFin(w, 1));
  return false;
}

// The pair joined by a hyphen is no compound of any kind: the tests of step 7.
bool PaireSansLienDeComposay(const NoeudEN* q, const NoeudEN* p) {
  const Vue v = q->DonneMot();
  const Vue w = p->DonneMot();
  // False means that the hyphen stays. Here the dictionary has the pair as an open or solid
  // compound, so the two words do belong together.
  if (EstMotDansDico(Joins({v, u" ", w})) || EstMotDansDico(Joins({v, w}))) return false;
  // "snow-covered" keeps its hyphen; after an adverb this test does not apply and the later ones
  // decide.
  if (((TerminePar(w, u"ed") && AdjOuVerbe(p)) || PeutEtre(p, Flexion::ParticipePasse)) && !Adv(q)) return false;
  // Two numbers stay joined, as in "twenty-one"; the next test does the same for "forty-odd".
  if (CardinalOuOrdinal(p) && !Est(p, Propriete::XAine) && CardinalOuOrdinal(q)) return false;
  if (Est(p, Mot::Odd) && q->EstCardinal()) return false;
  // A noun before an adjective or a preposition: "sugar-free".
  if ((PrepSelonCateg(p) || AdjSelonCateg(p)) && Nom(q)) return false;
  if (Est(q, Mot::Year) && (Est(p, Mot::Old) || Egal(w, u"olds", Malgray::Casse))) return false;
  // "high" holds on to its hyphen except before "school" or a plural noun.
  if (Est(q, u"high") && !Est(p, Mot::School) && !p->EstNomPluriel()) return false;
  if ((Prep(p) || PeutEtre(p, Categorie::Prep)) &&
      (Verbe(q) || q->EstAmbiguEntreCategs(Categorie::Verb, Categorie::Noun)))
    return false;
  // "thought-out" is the last exception; whatever gets past it is a pair with no link.
  return !(Egal(w, u"out", Malgray::Casse) && Est(q, u"thought"));
}

// Both nodes are read without a null test, so callers check them first. An empty `trait` gives the
// solid spelling.
ChaineN AvecPrefixe(const NoeudEN* prefixe, Vue trait, const NoeudEN* mot) {
  return Joins({prefixe->DonneMot(), trait, mot->DonneMot()});
}

}  // namespace

bool AdvDeriveEnLy(const NoeudEN* n) {
  // The minimum of five letters drops "only" and leaves a stem of at least three. "early" is long
  // enough but fails below, as neither "ear" nor "earle" is an adjective.
  if (!Est(n, Tag::RB) || !AdvPasAmbiguAdj(n) || !FinitPar(n, u"ly") || n->DonneLongueur() < 5) return false;
  const Vue radical = SansFin(n->DonneMot(), 2);
  auto adjectif = [](Vue mot) { return EstMotDansDico(mot, Categorie::Adj, Flexion::Base); };
  if (adjectif(radical)) return true;                                                    // "beautifully"
  // "happily" leaves "happi", then "happ" plus "y" gives "happy".
  if (DernierCar(radical) == u'i') return adjectif(Joins({SansFin(radical, 1), u"y"}));  // "happily"
  return adjectif(Joins({radical, u"le"}));                                              // "simply"
}

// `p` is the word to the left of the hyphen. The tests refuse names, prefixes, pronouns and the
// listed words, then look at what stands before `p`.
bool MotApresLequelEnleverTDU(const NoeudEN* p) {
  if (!p || p->DonneLongueur() <= 1) return false;
  const Vue w = p->DonneMot();
  // A capitalised word keeps its hyphen unless it can name an inhabitant.
  if (Est(p, ClasseCasse::Initiale) && !p->PeutAvoirPropriete(Propriete::Habitant)) return false;
  if (Est(p, ClasseCasse::Majuscules) && !p->EstFormeCanonique()) return false;
  if (Est(p, {Categorie::Prefix, Categorie::CombFormL}) || Est(p, Propriete::PointCardinal) || Pronom(p) ||
      Parmi(w, kMotsGardantTDUApres, Malgray::Casse)) {
    return false;
  }
  const NoeudEN* avant = Precedent(p);
  if (!avant) return true;
  // A word already preceded by a hyphen is inside a longer chain: at "to" in "up-to-date" the
  // answer is false. A preceding word that ends in a hyphen blocks only when it is glued to this
  // one.
  return !EstTraitInterne(avant) && (!TerminePar(avant->DonneMot(), u"-") || !avant->EstCollayAuPrecedent());
}

// `p` is the word to the right of the hyphen. Its own class is judged first, then what follows it,
// then the pair it forms with the word on the left; a single reason to keep the hyphen ends the
// search.
bool MotDevantLequelEnleverTDU(const NoeudEN* p) {
  if (!p || p->DonneLongueur() < 2) return false;
  if (!Est(p, ClasseCasse::Minuscules) && !Est(p, ClasseCasse::MajusculesPhrase)) return false;
  if (p->AFlexionRetenue(Flexion::ParticipePresent)) return false;
  const Vue w = p->DonneMot();
  if (Est(p, {Categorie::Interj, Categorie::Prefix, Categorie::Suffix, Categorie::AdvInterro, Categorie::Deter,
              Categorie::PronInterro, Categorie::PronDem, Categorie::CombFormL, Categorie::CombFormR}) ||
      PronomPersonnelSujet(p) || Est(p, Tag::MD) || ConjonctionCoordination(p) || Ponctuation(p) ||
      Est(p, Propriete::Couleur) || Parmi(w, kMotsGardantTDUAvant, Malgray::Casse)) {
    return false;
  }
  // Two nodes back, because the hyphen is a node of its own between the two words.
  const NoeudEN* q = Precedent(p, 2);
  if (q && q->EstCardinal() && GardeTDUApresNombre(p, w)) return false;
  if (const NoeudEN* suivant = Suivant(p)) {
    // The hyphen may be joining a modifier to what comes next, so it stays; the test after it
    // looks past a quotation mark for the same reason.
    if (PeutSuivreMotAvecTDUSyntaxique(suivant)) return false;
    if (suivant->EstGuillemet() && Suivant(suivant) &&
        (EstExactement(Suivant(suivant), u"-") || PeutSuivreMotAvecTDUSyntaxique(Suivant(suivant)))) {
      return false;
    }
    if (!Nom(p) && Gerondif(suivant)) return false;
  }
  // With no hyphen node before `p` there is no pair to judge, and the tests passed so far are
  // enough.
  if (!q || !EstTraitInterne(Precedent(p))) return true;
  const Vue v = q->DonneMot();
  if (Est(p, Propriete::Role) && Est(q, Propriete::Role)) return false;
  if (!PaireSansLienDeComposay(q, p)) return false;
  // "a big-city, high-rise building": the hyphen holds a compound of a list.
  const NoeudEN* suivant = Suivant(p);
  // `p` is no noun, a comma follows, and after the comma comes an adjective with a noun within
  // three nodes.
  if (!Nom(p) && Suivant(suivant) && Virgule(suivant) && Adj(Suivant(suivant)) &&
      Suivant(suivant)->ChercheNoeud(3, Nom, SensRecherche::Droite)) {
    return false;
  }
  // A doubled word such as "bye-bye" keeps its hyphen.
  if (Egal(v, w, Malgray::Casse)) return false;
  // A gerund with its particle keeps the hyphen at the start of a sentence or in the place of a
  // noun; directly after "be" the second case is lifted and the dictionary decides.
  if (q->AFlexionRetenue(Flexion::ParticipePresent) && Parmi(w, kParticulesDeGerondif, Malgray::CasseEtVariante)) {
    if (DebutPhrase(q)) return false;
    if (DansContexteDeNom(q) && !VerbeBe(Precedent(q))) return false;
  }
  // The hyphenated spelling is looked up last: if the dictionary has it, the hyphen stays.
  return !EstMotDansDico(Joins({v, u"-", w}), Categorie::Nulle, Flexion::Indefinie, true);
}

bool AdvSuiviDeTraitUnion(const NoeudEN* n) {
  if (!EstAdverbeNonEnLy(n)) return false;
  if (Parmi(n->DonneMot(), {u"less", u"least", u"more", u"most", u"still", u"to", u"very"}, Malgray::Casse) ||
      Est(n, Mot::Too)) {
    return false;
  }
  // The counterpart of AdvSuiviDeTraitUnionAmbiguAdj, which takes the words that are more often
  // adjectives. "above" is accepted here whatever its frequencies.
  return !n->EstAmbiguEntreCategs(Categorie::Adv, Categorie::Adj) || !PlutotAdjQueAdv(n) || Est(n, u"above");
}

bool AdvSuiviDeTraitUnionAmbiguAdj(const NoeudEN* n) {
  return EstAdverbeNonEnLy(n) &&
         !Est(n, {Mot::Less, Mot::Least, Mot::More, Mot::Most, Mot::Still, Mot::To, Mot::Too, Mot::Very}) &&
         PlutotAdjQueAdv(n);
}

bool AdvNeFinissantPasEnLy(const NoeudEN* n) { return EstAdverbeNonEnLy(n); }

bool AdvOuPrep(const NoeudEN* n) { return Adv(n) || Prep(n); }

// The dash is inside the word here, as one node; TiretEntreDeuxMotsDUnComposay handles a dash that
// is a node between two words.
bool MotContenantTiretDevantEtreTDU(const NoeudEN* n) {
  if (!Connu(n) || !n->DonneInfoFormeChoisie() || Ponctuation(n) || Est(n, {Categorie::Prefix, Categorie::CombFormL}) ||
      n->DonneLongueur() <= 2) {
    return false;
  }
  for (Vue tiret : kTirets) {
    if (MotContient(n, tiret)) return true;
  }
  return false;
}

bool TiretEntreDeuxMotsDUnComposay(const NoeudEN* n) {
  // The em dash glued to its words is punctuation in American usage: "over the well\u2014meaning that".
  if (!EstExactement(n, u"\u2013") || !CollayADroiteEtAGauche(n)) return false;
  // Both neighbours are read without a null test, so the test of glue on both sides has to come
  // first.
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* apres = Suivant(n);
  // Letters are required on both sides, which leaves ranges such as "1990–95" alone.
  if (!UniCaractere::EstLettre(PremierCar(avant->DonneMot())) ||
      !UniCaractere::EstLettre(PremierCar(apres->DonneMot())))
    return false;
  return EstMotDansDico(Joins({avant->DonneMot(), u"-", apres->DonneMot()}));
}

bool TraitUnionNonSuiviDeBlanc(const NoeudEN* n) { return EstExactement(n, u"-") && n->EstCollayAuSuivant(); }

bool TraitUnionOuAdj(const NoeudEN* n) {
  return EstExactement(n, u"-") || (Adj(n) && !Est(n, u"different") && !Est(n, u"other"));
}

bool TraitUnionSuiviDeAdj(const NoeudEN* n) { return EstExactement(n, u"-") && AdjConnu(Suivant(n)); }

bool VerbeBaseSuiviDeTraitUnion(const NoeudEN* n) {
  return Est(n, Tag::VB) && EstExactement(Suivant(n), u"-") && n->EstCollayAuSuivant();
}

bool PrefixeSansTDU(const NoeudEN* n) {
  if (!MotInconnu(n) || !EstMotDansDico(Joins({n->DonneMot(), u"-"}), Categorie::Prefix, Flexion::Indefinie))
    return false;
  // The sentence's own text is compared from the start of the node, so "trans fat" is recognised
  // across the two words and "trans" is not taken for a loose prefix.
  const Vue texte = n->DonneHypothese()->DonneTexte();
  return !ContientALaPos(texte, u"trans fat", n->DonneDebut(), Malgray::CasseEtVariante);
}

bool OrigEtCollayADroiteEtAGauche(const NoeudEN* n) { return Original(n) && CollayADroiteEtAGauche(n); }

bool OrigEtCollayADroiteOuAGauche(const NoeudEN* n) { return Original(n) && (CollayADroite(n) || CollayAGauche(n)); }

bool OrigEtCollayAGauche(const NoeudEN* n) { return Original(n) && CollayAGauche(n); }

bool CommenceParLettreOuChiffrePasConjCoord(const NoeudEN* n) {
  if (!n || n->EstConjCoord() || n->DonneMot().empty()) return false;
  const char16_t premier = PremierCar(n->DonneMot());
  return UniCaractere::EstLettre(premier) || UniCaractere::EstChiffre(premier);
}

bool FinCompose(const NoeudEN* n) { return n != nullptr; }  // true at every node

bool AdvNeDevantPasEtreSuiviDeTDU(const NoeudEN* n) {
  return Est(n, u"more") || Est(n, u"most") || Est(n, u"less") || Est(n, u"least") || Est(n, u"very");
}

// The hyphen belongs to the node's own word, "anti-", unlike in PrefixeSepareDeSonMot, where the
// prefix is bare.
bool PrefixeAvecTDU(const NoeudEN* n) {
  return Est(n, {Categorie::Prefix, Categorie::CombFormL}) && TerminePar(MotDe(n), u"-");
}

bool PrefixeAvecTDUSuiviDUneEspace(const NoeudEN* n) { return PrefixeAvecTDU(n) && !n->EstCollayAuSuivant(); }

bool PrefixeSepareDeSonMot(const NoeudEN* n) {
  const NoeudEN* mot = Suivant(n);
  // Connu(mot) must stay ahead of the joins, which read `mot` directly.
  if (!MotAmbiguPrefixe(n) || !Parmi(MotDe(n), kPrefixesSansMotPropre, Malgray::Casse) || !Connu(mot)) return false;
  return EstMotDansDico(AvecPrefixe(n, u"-", mot)) || EstMotDansDico(AvecPrefixe(n, u"", mot));
}

bool ParticuleIntransitive(const NoeudEN* n) { return n && Parmi(n->DonneMot(), kParticules, Malgray::Casse); }

bool SoudePrefixeAuMotSuivant(CorrectionCandidate& c) {
  const NoeudEN* mot = c.DonneDeuxiemeNoeud();
  if (!c.premier || !mot) return false;
  // The hyphenated form is tried first and wins when the dictionary has both. When it has neither,
  // the candidate is left untouched and the result is false.
  for (Vue trait : {u"-", u""}) {
    const ChaineN soude = AvecPrefixe(c.premier, trait, mot);
    if (EstMotDansDico(soude)) return c.Remplace(soude);
  }
  return false;
}

void EnregistreTraitsUnionEnTrop(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, MotApresLequelEnleverTDU, MotDevantLequelEnleverTDU, AdvSuiviDeTraitUnion,
             AdvSuiviDeTraitUnionAmbiguAdj, AdvNeFinissantPasEnLy, AdvOuPrep, MotContenantTiretDevantEtreTDU,
             TraitUnionNonSuiviDeBlanc, TraitUnionOuAdj, TraitUnionSuiviDeAdj, VerbeBaseSuiviDeTraitUnion,
             PrefixeSansTDU, OrigEtCollayADroiteEtAGauche, OrigEtCollayADroiteOuAGauche, OrigEtCollayAGauche,
             CommenceParLettreOuChiffrePasConjCoord, FinCompose, TiretEntreDeuxMotsDUnComposay);
  ENREGISTRE(registre, AdvDeriveEnLy, AdvNeDevantPasEtreSuiviDeTDU, PrefixeAvecTDU, PrefixeAvecTDUSuiviDUneEspace,
             PrefixeSepareDeSonMot, ParticuleIntransitive, SoudePrefixeAuMotSuivant);
  // Builds "word=anti,non,...,co" from the table that the predicate itself reads, so the two
  // cannot drift apart. The last comma is removed, and the string is static, so it is built once
  // and outlives this call.
  static const ChaineN kPrefixesSepares = [] {
    ChaineN test(u"word=");
    for (const Vue prefixe : kPrefixesSansMotPropre) test += ChaineN(prefixe) + u",";
    test.pop_back();
    return test;
  }();
  registre.Implique("PrefixeSepareDeSonMot", kPrefixesSepares);
  // The condition repeats what the predicate already demands; if the categories in PrefixeAvecTDU
  // change, both of these lines must follow.
  registre.Implique("PrefixeAvecTDU", u"cat=Prefix,CombFormL");
  registre.Implique("PrefixeAvecTDUSuiviDUneEspace", u"cat=Prefix,CombFormL");
}

}  // namespace parlix
