#include "rules/library/syntax/articles.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/articles_prepositions.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/bare_nouns.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/number_candidates.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "rules/library/shared/word_category.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {

bool AdjSuperlatif(const NoeudEN* n) { return Est(n, Flexion::Superlatif); }

bool UK(const NoeudEN* n) { return EstExactement(n, u"UK"); }

// Written in capitals: "us" is the pronoun.
bool USA(const NoeudEN* n) { return EstExactement(n, {u"USA", u"US"}); }

// The name stands alone, and is not the first word of a compound ("UK law", "US-based", "EU's").
bool PasSuiviDeNomNiTDU(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return true;
  if (Nom(suivant) || suivant->EstTraitDUnion() || Adj(suivant) || EstExactement(suivant, u"$")) return false;
  if (ClitiquePoss(suivant) || Est(suivant, u"'s")) return false;
  if (GuilOuvrant(suivant) && Nom(Suivant(suivant))) return false;
  // "the UK and US markets": the noun comes after the coordination
  if ((ConjonctionCoordination(suivant) || EstExactement(suivant, u"/")) && Suivant(suivant, 2) &&
      Nom(Suivant(suivant, 2))) {
    return false;
  }
  return true;
}

bool UKPasSuiviDeNomNiTDU(const NoeudEN* n) { return UK(n) && PasSuiviDeNomNiTDU(n); }

bool USAPasSuiviDeNomNiTDU(const NoeudEN* n) {
  return USA(n) && PasSuiviDeNomNiTDU(n) && !EstExactement(Precedent(n), u"Today");
}

bool EUPasSuiviDeNomNiTDU(const NoeudEN* n) { return EstExactement(n, u"EU") && PasSuiviDeNomNiTDU(n); }

// ---- Articles, adjectives and nouns ----

// "a long time", "a short time": an adjective that lets "time" count.
bool AdjOKPourTimeComptable(const NoeudEN* n) {
  if (!Adj(n) || Gerondif(n) || Est(n, {u"next", u"little"}) || Ordinal(n) || Est(n, Flexion::Superlatif)) return false;
  // "no long time" is no time at all
  return !(Est(n, u"long") && Est(Suivant(n), u"time") && Est(Suivant(n, 2), u"no"));
}

// "only" may modify the noun phrase; any other adverb that modifies an adjective is not the article's business.
bool AdvPasFilleDAdj(const NoeudEN* n) {
  if (!Adv(n)) return false;
  const NoeudEN* tete = Mere(n);
  if (!tete) return !Est(n, Mot::Only);
  if (AdjSelonCateg(tete)) return false;
  if (NomSelonCateg(tete) && Nom(Suivant(tete))) return false;
  return !Est(n, Mot::Only);
}

bool NomAmbiguAdjOuNumOrd(const NoeudEN* n) {
  return (Nom(n) && PeutEtre(n, Categorie::Adj)) || PeutEtre(n, Categorie::NumOrd);
}
bool PasDetOuPronInterro(const NoeudEN* n) { return PasDet(n) || Est(n, Categorie::PronInterro); }
bool PasDetOuPronInterroPasAdj(const NoeudEN* n) { return PasDetOuPronInterro(n) && !AdjSelonCateg(n); }
bool PasDetPasAdjPasPrefixePasTDUPasNomPasPossOuPronInterro(const NoeudEN* n) {
  if (Est(n, Categorie::PronInterro)) return true;
  return PasDet(n) && !TraitUnion(n) && !Adj(n) && !Nom(n) && !Prefixe(n) && !ClitiquePoss(n);
}
bool PasPrecedayDeFor(const NoeudEN* n) { return n && !Est(Precedent(n), u"for"); }
bool PasSuiviDeNom(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  if (!n) return false;
  if (!apres) return true;
  return !Nom(apres) && !(GuilOuvrant(apres) && Nom(Suivant(apres)));
}
bool PrepPasIn(const NoeudEN* n) { return PrepSelonCateg(n) && !Est(n, Mot::In) && !MotContient(n, u" "); }

bool TheOuAdj(const NoeudEN* n) {
  if (Est(n, Mot::The) || Adj(n)) return true;
  return Precedent(n) && Est(n, &NoeudEN::EstNomSingulier) && Est(Precedent(n), &NoeudEN::EstTraitDUnion);
}
bool TheOuAdjOuPosOuVirgPrecedeeDEtat(const NoeudEN* n) {
  if (TheOuAdj(n) || ClitiquePoss(n)) return true;
  return Precedent(n) && EstExactement(n, u",") && Est(Precedent(n), Propriete::EtatUS);
}

// ---- Place names at the start of a sentence, and time ----

namespace {

// The name starts a sentence that goes on after the word that follows it, and ends with its stop.
bool EnDebutDePhraseComplete(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  return apres && DebutPhraseOuSegment(n) && Suivant(apres) && PonctFinale(n->DonneDernierNoeudPhrase()) &&
         !PonctFinale(apres);
}

}  // namespace

bool UKPasSuiviDeNomNiTDUDebutPhrase(const NoeudEN* n) { return EnDebutDePhraseComplete(n) && UKPasSuiviDeNomNiTDU(n); }
bool USAPasSuiviDeNomNiTDUDebutPhrase(const NoeudEN* n) {
  return EnDebutDePhraseComplete(n) && USAPasSuiviDeNomNiTDU(n);
}
bool EUPasSuiviDeNomNiTDUDebutPhrase(const NoeudEN* n) { return EnDebutDePhraseComplete(n) && EUPasSuiviDeNomNiTDU(n); }
bool DebutPhrasePasSuiviDeNomNiTDUDsPhrase(const NoeudEN* n) {
  return DebutPhraseOuSegment(n) && PasSuiviDeNomNiTDU(n) && Suivant(n, 2) && PonctFinale(n->DonneDernierNoeudPhrase());
}

// "Student must register before the course." A sentence that starts with a bare singular noun phrase.
bool DansSNDebutPhraseSansDeterminant(const NoeudEN* n) {
  if (!DebutPhrase(n) || !DansSN(n)) return false;
  if (!Adj(n) && !NomSing(n) && !Est(n, Flexion::ParticipePresent) && !Est(n, Flexion::ParticipePasse)) return false;
  constexpr int kNoeudsDUnePhrase = 10;
  if (DansTitre(n) || Est(n, Propriete::MembreDeFamille) || !ADroite(n, VerbeConjuguay)) return false;
  if (n->DonneHypothese()->DonneNbNoeuds() < kNoeudsDUnePhrase && !PonctFinale(n->DonneDernierNoeudPhrase())) {
    return false;
  }
  // "(Student loans are ...)": the verb must stand inside the parentheses.
  if (ParentheseOuvrante(Precedent(n))) {
    if (const NoeudEN* fermante = ADroite(n, ParentheseFermante); fermante && !Entre(n, fermante, VerbeConjuguay)) {
      return false;
    }
  }
  if (CandidatNomSingDevraitEtrePlur(n)) {
    const NoeudEN* apres = Suivant(n);
    if (!apres || !DansSN(apres) || ClitiquePoss(apres) || Est(apres, u"'s")) return true;
  }
  const NoeudEN* nom = ADroite(n, CandidatNomSingDevraitEtrePlur, 4);
  if (!nom || Est(nom, Propriete::NonComptableRare) || !Est(nom, &NoeudEN::EstNom)) return false;
  return !Entre(n, nom, [](const NoeudEN* m) {
    return !DansSN(m) && !Est(m, Flexion::ParticipePresent) && !Est(m, Flexion::ParticipePasse) && !ClitiquePoss(m) &&
           !m->EstTraitDUnion();
  });
}

bool LastOuNext(const NoeudEN* n) { return Est(n, u"last") || Est(n, Mot::Next); }

// A weekday, month or length of time that no verb in the past governs: "on Monday I will", not "I left on Monday".
bool MomentDansLeFutur(const NoeudEN* n) {
  if (!Duree(n) && !Mois(n) && !JourDeLaSemaine(n)) return false;
  const auto passe = [](const NoeudEN* m) {
    if (VerbePartPassay(m)) return true;
    if (Verbe(m) && m->DonneNoFormeSelonTag() == Flexion::Passe) return true;
    return VerbePartPresent(m) &&
           Fille(m, [](const NoeudEN* f) { return Verbe(f) && f->DonneNoFormeSelonTag() == Flexion::Passe; });
  };
  if (Ascendant(n, passe)) return false;
  return !Fille(n, u"got");
}
bool MomentDansLeFuturSaufDay(const NoeudEN* n) { return MomentDansLeFutur(n) && !Est(n, Mot::Day); }

// ---- Verbs ----

bool VerbeHaveSing(const NoeudEN* n) {
  if (!VerbeHave(n)) return false;
  if (Est(n, Tag::VBZ) || Est(n, Tag::VB)) return true;
  const NoeudEN* avant = Precedent(n);
  if (Est(n, {u"have", u"'ve"})) return Est(avant, u"you") || Est(avant, Mot::I);
  if (Est(n, u"had")) return Est(avant, Mot::I) || Est(avant, {u"you", u"it", u"she"}) || Est(avant, Mot::He);
  return false;
}

bool VerbeBeSing(const NoeudEN* n) {
  if (!VerbeBe(n)) return false;
  if (Est(n, Tag::VBZ) || Est(n, Tag::VB)) return true;
  if (Est(n, {u"am", u"'m", u"was"})) return true;
  if (Est(n, {u"are", u"'re", u"were"})) return Est(Precedent(n), u"you");
  if (Est(n, Tag::VBN)) return VerbeHaveSing(Precedent(n));
  if (Est(n, Tag::VBG)) {
    const NoeudEN* avant = Precedent(n);
    return !avant || Est(avant, &NoeudEN::EstPrepOuParticule) || VerbeBeSing(avant);
  }
  return false;
}

// "She is student": a singular countable noun as the complement of be, or as a subject or an object.
bool NomSingComptableComplAdjOuAvecVerbeBeEnSurface(const NoeudEN* n) {
  if (!(Est(n, Categorie::Noun) || Ambigu(n, Categorie::Noun, Categorie::Verb)) || !Est(n, Flexion::Base)) return false;
  const NoeudEN* apres = Suivant(n);
  if (TraitUnion(apres) || CardinalArabe(apres) || Est(apres, Categorie::RomanNumCard) || Intervalle(apres))
    return false;
  const bool comptable =
      NomComptableAmbiguNonComptableRare(n) ||
      (NomNonComptableAmbiguComptable(n) && ((Prep(apres) && !Est(apres, u"to")) || PronomRelatif(apres))) ||
      AUnNomComptableAmbiguNonComptableRareParmiMotsNonDesambiguises(n);
  if (!comptable || Est(n, {u"part", u"love"}) || BePartyTo(n) || Est(n, ClasseCasse::Initiale)) return false;
  if (Fille(n, VerbeBe)) return true;
  return Est(n, Relation::acomp) || Est(n, Relation::dobj) || Est(n, Relation::nsubj);
}

// The span is the noun: "car" gives "a car", "umbrella" gives "an umbrella".
bool InsereAOuAn(CorrectionCandidate& c) {
  const NoeudEN* mot = c.premier;
  return mot && c.Remplace(Joins({mot->DonneArticleAOuAn(), u" ", MotDe(mot)}));
}

// The article before a word that starts the sentence: "Dog" gives "The dog", "DOG" "THE DOG", "Paris" "The Paris".
ChaineN DonneArticleDevantDebutPhrase(const NoeudEN* n, Vue article) {
  const ChaineN mot(MotDe(n));
  switch (n->DonneClasseCasse()) {
    case ClasseCasse::Minuscules:
      return Joins({EnMinuscules(article), u" ", mot});
    // "USA" is in capitals of its own: "The USA"; a word in capitals that the dictionary writes otherwise is shouted.
    case ClasseCasse::Majuscules:
      if (n->EstFormeCanonique()) return Joins({AvecMajusculeInitiale(EnMinuscules(article)), u" ", mot});
      return Joins({EnMajuscules(article), u" ", mot});
    case ClasseCasse::MajusculesPhrase:
      return Joins({EnMajuscules(article), u" ", mot});
    case ClasseCasse::Initiale:
    case ClasseCasse::InitialePhrase:
      if (!n->EstFormeCanonique())
        return Joins({AvecMajusculeInitiale(EnMinuscules(article)), u" ", EnMinuscules(mot)});
      [[fallthrough]];
    default:
      return Joins({AvecMajusculeInitiale(EnMinuscules(article)), u" ", mot});
  }
}

bool InsereAOuAnDevantDebutPhrase(CorrectionCandidate& c) {
  return c.premier && c.Remplace(DonneArticleDevantDebutPhrase(c.premier, c.premier->DonneArticleAOuAn()));
}

bool InsereTheDevantDebutPhrase(CorrectionCandidate& c) {
  return c.premier && c.Remplace(DonneArticleDevantDebutPhrase(c.premier, u"the"));
}

Message MsgASuperfluAvecNonComptable(const CorrectionCandidate& c) {
  const NoeudEN* nom = c.DonneNoeud();
  return MessageArticle(Formate(u"The article \vG%s\vg is unnecessary before uncountable nouns such as \vG%s\vg.",
                                EnMinuscules(MotDe(c.premier)), nom ? MotDe(nom) : Vue(u"this one")),
                        CodeErreur::EN_UnnecessaryArticle);
}

Message MsgArticleErronay(const CorrectionCandidate& c) {
  return MessageArticle(Formate(u"The article \vG%s\vg seems more appropriate in this context.", c.remplacement),
                        CodeErreur::EN_WrongArticle);
}

// For an insertion, the word that the article goes before follows the candidate's node.
Message MsgDetManquant(const CorrectionCandidate& c) {
  const NoeudEN* nom = c.dernier ? c.premier : Suivant(c.premier);
  return MessageArticle(Formate(u"The article \vG%s\vg should come between the verb \vGbe\vg and \vG%s\vg.",
                                SansBlancs(c.remplacement), MotDe(nom)),
                        CodeErreur::EN_MissingArticle);
}

namespace {

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgTheMedia", u"It is unusual, but acceptable, to omit the article \vGthe\vg before the noun \vGmedia\vg.",
     Niveau::Possible, CodeErreur::EN_MissingArticle, Guide::Gram_IndefiniteArticleRules, Regroupement::AlerteArticle},
    {"MsgArticleManquantDevantNomComptableSing", u"Singular countable nouns should have a determiner.", Niveau::Certain,
     CodeErreur::EN_MissingArticle, Guide::Gram_IndefiniteArticleRules, Regroupement::Article},
};

}  // namespace

// ---- A bare singular noun after a preposition or a verb ----

namespace {

// The noun that the agreement of bare nouns finds for this preposition; the next candidate preposition takes over.
const NoeudEN* NomNuApresPrep(const NoeudEN* preposition) {
  for (const NoeudEN* n = Suivant(preposition); n; n = Suivant(n)) {
    if (NomSingSansDeterminantSuivantUnePrep(n)) return n;
    if (CandidatPrepSuiviDUnNomSingSansDet(n)) return nullptr;
  }
  return nullptr;
}

// "in future", "on board", "at first sight", "a matter of principle", "under guarantee": fixed phrases.
bool EstLocutionSansArticle(const NoeudEN* preposition, const NoeudEN* p) {
  const NoeudEN* apresPrep = Suivant(preposition);
  const NoeudEN* avantP = Precedent(p);
  const bool accoles = apresPrep == p;
  if (accoles &&
      ((Est(preposition, Mot::In) && Est(p, Mot::Future)) || (Est(preposition, Mot::On) && Est(p, Mot::Board))))
    return true;
  if (Est(apresPrep, Mot::Next) || (Est(p, u"make") && Est(Suivant(p), u"up"))) return true;
  if ((Est(p, Mot::Grade) || Est(p, Mot::Form)) && Ordinal(avantP)) return true;
  if (Est(p, Mot::Level) && AdjOuNomSelonCateg(avantP)) return true;
  if (accoles && Est(p, Mot::Reply) && (Est(preposition, Mot::In) || Est(preposition, Mot::Without))) return true;
  if (Est(p, Mot::Guarantee) && Est(preposition, Mot::Under)) return true;
  if (Est(preposition, Mot::Of) &&
      (Est(Precedent(preposition), Mot::Matter) || Est(Precedent(preposition), Mot::Sense)))
    return true;
  if (Est(p, u"kind") && Est(avantP, u"human")) return true;
  if (!Est(preposition, Mot::At)) return false;
  // "at first glance"; "at stake", but "burn at the stake"
  if (Est(apresPrep, Mot::First) && Est(Suivant(apresPrep), {u"glance", u"sight"})) return true;
  return Est(apresPrep, u"stake") && !Est(Precedent(preposition), Mot::Burn);
}

int NbGuillemetsEntre(const NoeudEN* depart, const NoeudEN* arrivee) {
  int nb = 0;
  for (const NoeudEN* n = Suivant(depart); n && n != arrivee; n = Suivant(n)) nb += n->EstGuillemet() ? 1 : 0;
  return nb;
}

// "man and wife"
bool EstManAndWife(const NoeudEN* p) {
  return EstForme(p, Mot::Wife, Flexion::Base) && Est(Precedent(p), Mot::And) &&
         EstForme(Precedent(p, 2), Mot::Man, Flexion::Base);
}

}  // namespace

// "He sat on chair": the preposition whose object is a bare singular countable noun.
bool PrepSuiviDUnNomSingSansDeterminant(const NoeudEN* n) {
  if (!CandidatPrepSuiviDUnNomSingSansDet(n)) return false;
  const NoeudEN* p = NomNuApresPrep(n);
  if (!p || NomPropre(p) || AmbiguAvec(p, Categorie::Adv)) return false;
  const bool comptable = AUnNomComptableAmbiguNonComptableRareParmiMotsNonDesambiguises(p);
  const bool noyauAdj = AdjPeutEtreNoyauDeSN(p);
  if (comptable ? (!noyauAdj && AdjSelonCateg(p)) : !(noyauAdj && !Ambigu(p, Categorie::Adj, Categorie::Noun)))
    return false;
  if (NonComptable(Suivant(p))) return false;
  if (Entre(n, p, UnDe(Verbe, NomPlur, PonctuationForte, Virgule, CardinalEnChiffresOuEnLettres))) return false;
  // "in "house" style": a quotation mark that opens before the noun closes after it
  if (NbGuillemetsEntre(n, p) == 1 && !Est(Suivant(p), &NoeudEN::EstGuillemet)) return false;
  if (Est(p, Vue(p->DonnePluriel())) && !noyauAdj) return false;
  if (EstLocutionSansArticle(n, p) || EstManAndWife(p)) return false;
  // "for two days last week"
  if (Duree(p) && Precedent(p) != n && (AdvTemps(Precedent(p)) || JourDeLaSemaine(Precedent(p)))) return false;
  // "in body and soul" shares the absence of article; "in body and the soul" does not
  const NoeudEN* conjoint = Fille(p, Relation::conj);
  const bool ambigu = (NomComptableAmbiguNonComptableRare(p) && !NomComptableNonAmbiguNonComptableRare(p)) ||
                      NomNonComptableAmbiguComptable(p);
  return !(ambigu && conjoint) || Fille(conjoint, Relation::det);
}

// Not a headline, which does without articles: "Results of survey published".
bool DansPhraseAvecVerbe(const NoeudEN* n) {
  const auto conjugue = [](const NoeudEN* m) {
    return m->EstVerbeSelonTag() && !Est(m, Tag::VBN) && !Est(m, Tag::VBG) && !Est(m, Tag::VB);
  };
  return n && !DansTitre(n) && (Autour(n, conjugue) || Est(n->DonnePremierNoeudPhrase(), Tag::VB));
}

// "She bought car": the verb whose object is a bare singular countable noun.
bool VerbeSuiviDUnNomSingSansDeterminant(const NoeudEN* n) {
  if (!Verbe(n)) return false;
  const NoeudEN* q = nullptr;
  for (const NoeudEN* m = Suivant(n); m && !q; m = Suivant(m)) {
    if (NomSingSansDeterminantSuivantUnVerbe(m))
      q = m;
    else if (Verbe(m))
      return false;  // the object belongs to that verb
  }
  if (!q) return false;
  if ((VerbeSelonCateg(q) || (Ambigu(q, Categorie::Noun, Categorie::Verb) && !Est(q, Mot::Bit))) &&
      !(Est(n, Mot::Be) && !Entre(n, q, AdvFinissantEnLyNonSuiviDUnAdj)))
    return false;
  if (AdjSelonCateg(q) || NomPropre(q)) return false;
  if (Est(q, Propriete::NonComptableRare) && (!Est(q, Propriete::Comptable) || Est(Precedent(n), u"there")))
    return false;
  if (NonComptable(Suivant(q)) || Est(q, Mot::Percent)) return false;
  const auto apresNomPlur = [](const NoeudEN* m) { return ConjonctionCoordination(m) && NomPlur(Precedent(m)); };
  if (Entre(n, q, UnDe(Verbe, Det, PonctuationForte, Virgule, GuillemetDouble, apresNomPlur))) return false;
  // "play piano", "learn guitar"
  if (Est(n, {Mot::Play, Mot::Practice, Mot::Learn}) && Est(q, Propriete::InstrumentDeMusique)) return false;
  if (KindSortType(q) && ((Est(Suivant(q), Mot::Of) && !Nom(Suivant(q, 2))) || Est(Precedent(q), u"human")))
    return false;
  // "stayed last week", "waited day after day"
  if (Duree(q) && (LastOuNext(Precedent(q)) || ADroite(q, Duree, 2))) return false;
  if (Suivant(n) == q && AOuThe(Suivant(q))) return false;
  return !Est(q, Vue(q->DonnePluriel()));
}

void EnregistreArticles(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AdjSuperlatif, UK, USA, PasSuiviDeNomNiTDU, UKPasSuiviDeNomNiTDU, USAPasSuiviDeNomNiTDU,
             EUPasSuiviDeNomNiTDU, InsereAOuAn, AdjOKPourTimeComptable, AdvPasFilleDAdj, NomAmbiguAdjOuNumOrd,
             PasDetOuPronInterro, PasDetOuPronInterroPasAdj, PasDetPasAdjPasPrefixePasTDUPasNomPasPossOuPronInterro,
             PasPrecedayDeFor, PasSuiviDeNom, PrepPasIn, TheOuAdj, TheOuAdjOuPosOuVirgPrecedeeDEtat,
             UKPasSuiviDeNomNiTDUDebutPhrase, USAPasSuiviDeNomNiTDUDebutPhrase, EUPasSuiviDeNomNiTDUDebutPhrase,
             DebutPhrasePasSuiviDeNomNiTDUDsPhrase, DansSNDebutPhraseSansDeterminant, LastOuNext, MomentDansLeFutur,
             MomentDansLeFuturSaufDay, VerbeHaveSing, VerbeBeSing, NomSingComptableComplAdjOuAvecVerbeBeEnSurface,
             InsereAOuAnDevantDebutPhrase, InsereTheDevantDebutPhrase, MsgASuperfluAvecNonComptable, MsgArticleErronay,
             MsgDetManquant, PrepSuiviDUnNomSingSansDeterminant, VerbeSuiviDUnNomSingSansDeterminant,
             DansPhraseAvecVerbe);
  registre.Ajoute(kMessagesFixes);
  registre.Implique("UK", u"=\"UK\"");
  registre.Implique("USA", u"=\"USA\"|=\"US\"");
  registre.Implique("UKPasSuiviDeNomNiTDU", u"=\"UK\"");
  registre.Implique("USAPasSuiviDeNomNiTDU", u"=\"USA\"|=\"US\"");
  registre.Implique("EUPasSuiviDeNomNiTDU", u"=\"EU\"");
  registre.Implique("UKPasSuiviDeNomNiTDUDebutPhrase", u"=\"UK\"");
  registre.Implique("USAPasSuiviDeNomNiTDUDebutPhrase", u"=\"USA\"|=\"US\"");
  registre.Implique("EUPasSuiviDeNomNiTDUDebutPhrase", u"=\"EU\"");
}

}  // namespace parlix
