// Finds when: dates and years, times relative to now, clock times and other complements of time.
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/predicates/queries.h"
#include "typography/views/pragmatic.h"

namespace parlix::vues {
namespace {

constexpr Vue kDecennies[] = {u"twenties",  u"thirties", u"forties",  u"fifties",  u"sixties",
                              u"seventies", u"eighties", u"nineties", u"noughties"};

bool EstAnnee(const NoeudEN* n) { return EstAnneeEntre1001Et2100(MotDe(n)); }
bool EstCardinal(const NoeudEN* n) { return Est(n, &NoeudEN::EstCardinal); }
bool EstNomDeTemps(const NoeudEN* n) { return Est(n, Propriete::SNTempoOK); }
bool EstBeforeOuAfter(const NoeudEN* n) { return Est(n, {u"before", u"after"}); }
// Only the plural counts, as in "2000 kinds".
bool EstKindSortType(const NoeudEN* n) { return Est(n, Flexion::Pluriel) && Est(n, {Mot::Kind, Mot::Sort, Mot::Type}); }

const NoeudEN* SiNomDeTemps(const NoeudEN* n) { return EstNomDeTemps(n) ? n : nullptr; }
const NoeudEN* SiAnnee(const NoeudEN* n) { return EstAnnee(n) ? n : nullptr; }

// "1990s", "mid-1990s", "sixties"
bool EstDecennie(const NoeudEN* n) {
  const Vue mot = MotDe(n).substr(CommencePar(MotDe(n), u"mid-", Malgray::Casse) ? 4 : 0);
  // For "mid-1990s", the prefix and then the final "s" are dropped, and 1990 must be a plausible
  // year. "1995s" fails on its ending.
  return (FinitPar(n, u"0s") && EstAnneeEntre1001Et2100(SansFin(mot, 1))) || Est(n, kDecennies);
}

// ---- Dates ----

// "in 1999 km", "over 2000 different kinds"
bool CompteQuelqueChose(const NoeudEN* nombre) {
  const NoeudEN* suivant = Suivant(nombre);
  // The counted noun may follow directly or after one adjective, hence the second look one node
  // further.
  return Satisfait(suivant, UnDe(&NoeudEN::EstMonnaieOuUniteDeMesure, Propriete::MesurePhysique, EstMotPourcentage,
                                 EstKindSortType)) ||
         ((Est(suivant, &NoeudEN::EstTagAdjectif) || Ambigu(suivant, Categorie::Adj, Categorie::Deter)) &&
          EstKindSortType(Suivant(suivant)));
}

// Returns the last node of the expression that starts at n, or null; the other searches below
// follow the same convention.
const NoeudEN* TrouveAnnee(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  const bool preposition = PeutEtre(n, Categorie::Prep);
  if (preposition && Est(suivant, u"the") && Est(Suivant(n, 2), {u"end", u"start", u"beginning", u"middle"}) &&
      Est(Suivant(n, 3), u"of")) {
    return SiAnnee(Suivant(n, 4));
  }
  if (Est(n, u"the") && PeutEtre(suivant, Propriete::Saison) && Est(Suivant(n, 2), u"of"))
    return SiAnnee(Suivant(n, 3));
  if ((preposition || n->EstConjCoord() || Est(n, u"since")) && (EstAnnee(suivant) || EstIntervalleDAnnees(suivant))) {
    if (CompteQuelqueChose(suivant)) return nullptr;
    // "from 1990 to 1995" ends at 1995. If the linking word is there but no year follows it, the
    // range stops at the first year; without the linking word there is no date.
    if (!Est(n, {u"between", u"from"})) return suivant;
    if (!Est(Suivant(n, 2), Est(n, u"from") ? u"to" : u"and")) return nullptr;
    return EstAnnee(Suivant(n, 3)) ? Suivant(n, 3) : suivant;
  }
  if (EstIntervalleDAnnees(n)) return n;
  if (!EstAnnee(n)) return nullptr;
  if (Est(suivant, u"to") && EstAnnee(Suivant(n, 2))) return Suivant(n, 2);
  // A bare number is too doubtful to be a year, so it must follow the word "year".
  return Est(Precedent(n), Mot::Year) ? n : nullptr;
}

const NoeudEN* TrouveDate(const NoeudEN* n) {
  const NoeudEN *debut = n->EstPrepSelonCateg() ? Suivant(n) : n, *fin = nullptr;
  // The tests fill fin when they succeed. The fallback receives n and not debut, because
  // TrouveAnnee needs to see the preposition.
  return debut && (debut->EstDebutDeDate(fin) || debut->EstTheSuiviDeDate(fin)) ? fin : TrouveAnnee(n);
}

// ---- Relative times ----

// "this week", "that cold morning", "this May 5"
const NoeudEN* TrouveMomentDesigne(const NoeudEN* demonstratif) {
  const NoeudEN *suivant = Suivant(demonstratif), *fin = nullptr;
  // One adjective or number may stand between the demonstrative and its noun.
  const NoeudEN* nom =
      SiNomDeTemps(Satisfait(suivant, UnDe(&NoeudEN::EstTagAdjectif, EstCardinal)) ? Suivant(suivant) : suivant);
  if (Est(nom, Propriete::Mois) && Suivant(nom) && Suivant(nom)->EstNumeroDeJour(fin)) return fin;
  // The order with the day before the month is tried only when no noun of time was found.
  return !nom && suivant && suivant->EstJourSuiviDeMois(fin) ? fin : nom;
}

// The noun of "few days", "couple of weeks", "three years", or the node itself.
const NoeudEN* ApresQuantifieur(const NoeudEN* n) {
  if (Est(n, u"a") && Est(Suivant(n), u"few")) return Suivant(n, 2);
  if (Est(n, u"couple") && Est(Suivant(n), u"of")) return Suivant(n, 2);
  // Some of these phrases may also come as a single node, whereas the two tests above handle them
  // as separate words.
  const bool quantifieur =
      EstCardinal(n) || Est(n, {u"several", u"few", u"a few", u"many", u"a couple of", u"lots of", u"a lot of"});
  return quantifieur ? Suivant(n) : n;
}

// "the day after tomorrow", "a week before she left"
const NoeudEN* TrouveMomentDecale(const NoeudEN* n) {
  const NoeudEN* lien = Suivant(n, 2);
  // The pattern is fixed: article or number, noun of time, then "before" or "after" two nodes
  // after n.
  if (!(AOuThe(n) || EstCardinal(n)) || !EstNomDeTemps(Suivant(n)) || !EstBeforeOuAfter(lien)) return nullptr;
  if (EstNomDeTemps(Suivant(lien)) || PeutEtre(Suivant(lien), Propriete::Deictique)) return Suivant(lien);
  // Past this point the link must introduce a clause, so it has to stand before its head; the
  // clause then ends at the head's last descendant.
  if (!Precede(lien, Mere(lien))) return nullptr;
  const NoeudEN* fin = Mere(lien)->DonneDernierDescendant();
  // The end is trusted if something precedes n or if a word still follows the clause.
  if (Precedent(n) || ADroite(fin, PasPonct)) return fin;
  // The parser has hung the whole sentence on it.
  const NoeudEN* virgule = ADroite(lien, Virgule);
  // The clause is cut at the first comma, as in "The day before she left, he called", which ends
  // at "left". Without a comma, the range stops at the link.
  return virgule ? Precedent(virgule) : lien;
}

// "three long days ago", "about two years ago", "years ago"
const NoeudEN* TrouveMomentEnAgo(const NoeudEN* n) {
  const NoeudEN* ago = ADroite(n, u"ago", 4);
  const NoeudEN* nom = SiNomDeTemps(Precedent(ago));
  if (!nom) return nullptr;
  // A noun with nothing before it must be plural: "years ago" passes, while "year ago" is left to
  // the article that starts "a year ago".
  if (nom == n) return Est(n, Flexion::Pluriel) ? ago : nullptr;
  if (PeutEtre(n, Propriete::Approximation) && EstCardinal(Suivant(n))) return ago;
  // Another noun in between means that n belongs to a different phrase. "Number" is exempt, so
  // that "a number of years ago" is found.
  return (Est(n, Categorie::Deter) || EstCardinal(n)) && !Entre(n, nom, Tous(&NoeudEN::EstNom, Non(Mot::Number)))
             ? ago
             : nullptr;
}

const NoeudEN* TrouveMomentRelatif(const NoeudEN* n) {
  if (!n) return nullptr;
  const NoeudEN* suivant = Suivant(n);
  // The demonstrative settles the matter: if no moment follows it, the tests below are not tried.
  if (Est(n, {Mot::This, Mot::That})) return TrouveMomentDesigne(n);
  if (PeutEtre(n, Propriete::Deictique) && PeutEtre(n, Propriete::Quand)) return EstNomDeTemps(suivant) ? suivant : n;
  if (Est(n, {u"up to", u"for", u"right"}) && Est(suivant, u"now")) return suivant;
  // In "the last few days", the quantifier after "last" is skipped to reach "days".
  if (Est(n, u"the") && Est(suivant, {u"last", u"next", u"previous", u"following"}))
    return SiNomDeTemps(ApresQuantifieur(Suivant(suivant)));
  if (Est(n, {u"last", u"next"})) return SiNomDeTemps(suivant);
  if (Est(n, u"since")) return SiNomDeTemps(Est(suivant, u"last") ? Suivant(suivant) : suivant);
  // "for many years" ends at its plural noun. A number after "for" skips this branch, so "for
  // three years" can still be found later as another complement of time.
  if (Est(n, u"for") && !EstCardinal(suivant)) {
    const NoeudEN* nom = SiNomDeTemps(ApresQuantifieur(suivant));
    return Est(nom, Flexion::Pluriel) ? nom : nullptr;
  }
  const NoeudEN* fin = TrouveMomentDecale(n);
  return fin ? fin : TrouveMomentEnAgo(n);
}

// ---- Clock times and other complements ----

const NoeudEN* FinSiHeure(const NoeudEN* n) {
  if (Est(n, Categorie::Hour)) return n;
  // A number alone is not an hour; it needs "o'clock" after it.
  return EstCardinal(n) && Est(Suivant(n), Mot::OClock) ? Suivant(n) : nullptr;
}

const NoeudEN* TrouveHeure(const NoeudEN* n) {
  const bool deuxBornes = Est(n, {u"between", u"from"}) &&
                          Est(Suivant(n), {Categorie::Hour, Categorie::ArabicNumCard}) &&
                          Est(Suivant(n, 2), Est(n, u"from") ? u"to" : u"and");
  // With two bounds, the second decides: "between 5 and 6 o'clock" ends at "o'clock", but "between
  // 5 and 6" gives nothing.
  return FinSiHeure(deuxBornes ? Suivant(n, 3) : n);
}

// "a cold winter", "the age of 20", but not "a ten-year plan" or "a bad fall".
const NoeudEN* TrouveGroupeNominalDeTemps(const NoeudEN* n) {
  if (!Est(n, Chunk::B_NP) || Est(n, {Mot::This, Mot::That})) return nullptr;
  // The last node of the chunk is taken as its noun, after stepping back over one closing
  // punctuation mark.
  const NoeudEN* nom = n;
  while (Est(Suivant(nom), Chunk::I_NP)) nom = Suivant(nom);
  if (nom != n && nom->EstPonctuation()) nom = Precedent(nom);
  // "old" would make it an age, and "ago" belongs to TrouveMomentEnAgo. "Fall" counts as a season
  // only in a phrase that opens with "the".
  if (!EstNomDeTemps(nom) || PrecedayOuSuiviDeTDU(nom) || Est(Suivant(nom), {u"old", u"ago"}) ||
      (Est(nom, Mot::FallNoun) && !Est(n, u"the")))
    return nullptr;
  // "the age of 20" is extended to the end of the number; "the age of reason" stops at "age".
  return Est(nom, Mot::Age) && Est(Suivant(nom), u"of") && EstDebutDeNombre(Suivant(nom, 2))
             ? DonneFinDeNombre(Suivant(nom, 2))
             : nom;
}

// "the early 1990s"
const NoeudEN* TrouveTheSuiviDeDecennie(const NoeudEN* n) {
  if (!Est(n, u"the")) return nullptr;
  const NoeudEN* decennie = ADroite(n, EstDecennie, 4);
  // A preposition in between means that "the" opens another phrase, as in "the music of the
  // 1990s".
  return Entre(n, decennie, &NoeudEN::EstPrep) ? nullptr : decennie;
}

const NoeudEN* TrouveGroupeDeTemps(const NoeudEN* n) {
  const NoeudEN* fin = TrouveGroupeNominalDeTemps(n);
  return fin ? fin : TrouveTheSuiviDeDecennie(n);
}

const NoeudEN* DonneFinDeProposition(const NoeudEN* conjonction) {
  // Takes all that depends on the conjunction's head, less any closing punctuation.
  return AjusteExtremitesBorne({conjonction, SousArbre(Mere(conjonction)).fin}).fin;
}

const NoeudEN* TrouveComplementDeTemps(const NoeudEN* n) {
  if (const NoeudEN* fin = n->EstPrepSelonCateg() ? TrouveGroupeDeTemps(Suivant(n)) : nullptr) return fin;
  if (!Est(n, {u"during", u"after", u"before", u"afore", u"circa", u"until"})) return nullptr;
  // With an object or a complement, the range covers all its descendants. Failing that, a
  // conjunction takes its clause, and a word used alone marks itself.
  if (Fille(n, UnDe(Relation::pobj, Relation::pcomp)))
    return AjusteExtremitesBorne({n, n->DonneDernierDescendant()}).fin;
  return Est(n, Relation::mark) && Precede(n, Mere(n)) ? DonneFinDeProposition(n) : n;
}

const NoeudEN* TrouveMomentOuDuree(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (const NoeudEN* fin = TrouveHeure(n)) return fin;
  // "so far" must open the sentence, since elsewhere it may speak of distance.
  if ((Est(n, u"long") && Est(suivant, u"ago")) || (Est(n, u"for") && Est(suivant, u"long")) ||
      (Est(n, u"so") && Est(suivant, u"far") && !Precedent(n))) {
    return suivant;
  }
  if (Est(n, u"when")) {
    const bool whenItComesTo = Est(suivant, u"it") && Est(Suivant(n, 2), Mot::Come) && Est(Suivant(n, 3), u"to");
    // A question mark further on rules out the clause, since "when" may then be asking.
    return Precede(n, Mere(n)) && !whenItComesTo && !ADroite(n, u"?") ? DonneFinDeProposition(n) : nullptr;
  }
  // Adverbs that depend on the present are left out here, being the concern of
  // TrouveMomentRelatif.
  if (n->EstAdverbe() && Est(n, {Propriete::Quand, Propriete::Aspect}) && !Est(n, Propriete::Deictique)) return n;
  const NoeudEN* fin = TrouveComplementDeTemps(n);
  return fin ? fin : TrouveGroupeDeTemps(n);
}

}  // namespace

// The order of the searches decides the label: "since 1999" is a date, although "since" can also
// open a relative time. An empty result means that nothing starts at n.
Trouvaille TrouveMoment(const NoeudEN* n) {
  if (const NoeudEN* fin = TrouveDate(n)) return {{n, fin}, Pragma::Dates};
  const NoeudEN* relatif = TrouveMomentRelatif(n);
  // Tried only if n itself opens no relative time, so "before last week" is marked from "before"
  // and counts as relative.
  if (!relatif && EstBeforeOuAfter(n)) relatif = TrouveMomentRelatif(Suivant(n));
  const NoeudEN* fin = relatif ? relatif : TrouveMomentOuDuree(n);
  if (!fin) return {};
  // An adjective that opens a longer range is left out of the mark.
  return {{n->EstTagAdjectif() && Distance(n, fin) > 1 ? Suivant(n) : n, fin},
          relatif ? Pragma::MomentsRelatifs : Pragma::AutresMoments};
}

}  // namespace parlix::vues
