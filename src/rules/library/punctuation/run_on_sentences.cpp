#include "rules/library/punctuation/run_on_sentences.h"

#include "platform/tools/character.h"
#include "rules/engine/registry.h"
#include "rules/library/punctuation/end_punctuation.h"
#include "rules/library/punctuation/paired_signs.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/clause_commas.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/token_reference.h"

namespace parlix {
namespace {

bool VerbeConjugueSelonTag(const NoeudEN* n) {
  return Est(n, {Tag::VBD, Tag::VBZ, Tag::VBP, Tag::MD}) || Est(n, {u"'s", u"'re", u"'m", u"'ll", u"'ve", u"'d"});
}

// The tensed verb that follows a subject, perhaps after an adverb: "we (never) went".
const NoeudEN* VerbeApresSujet(const NoeudEN* sujet) {
  const NoeudEN* mot = Suivant(sujet);
  if (Adv(mot) && !Virgule(Suivant(mot))) mot = Suivant(mot);
  return VerbeConjugueSelonTag(mot) ? mot : nullptr;
}

// "It was, I think, a mistake", "Come here, he said": a clause that only reports or comments.
bool Incise(const NoeudEN* verbe) {
  constexpr Vue kVerbes[] = {u"think",   u"thought", u"believe", u"guess", u"suppose", u"hope", u"mean",
                             u"imagine", u"fear",    u"admit",   u"bet",   u"reckon",  u"see",  u"know"};
  const NoeudEN* apres = Suivant(verbe);
  // "…, they believed, through…", "…, it is believed, because…", "…, it is true, but…"
  if (Virgule(apres) || ((VerbePartPassay(apres) || Adj(apres)) && Virgule(Suivant(apres)))) return true;
  const bool commentaire = VerbeDeParole(verbe) || Est(verbe, kVerbes) || Est(verbe, {Mot::Think, Mot::Know});
  return commentaire && (!apres || Ponctuation(apres) || That(apres));
}

// A subject and its tensed verb before the comma, and nothing that makes that clause depend on another: "When I
// came, he left", "The man who called, he said…" are no run-on sentences.
bool PropositionPrincipaleAvant(const NoeudEN* virgule) {
  const NoeudEN* premier = virgule->DonnePremierNoeudPhrase();
  if (Prep(premier) || ConjonctionSubordination(premier) || Gerondif(premier) || VerbePartPassay(premier) ||
      MotQuestion(premier))
    return false;
  // "Usually we eat at home, we…": an adverb of time or manner before the subject leaves the clause whole. Others
  // may open a clause of their own ("Anywhere she went, she…") or tie it to what comes before ("So", "Then").
  const auto adverbeDOuverture = [](const NoeudEN* mot) {
    return Adv(mot) && (FinitPar(mot, u"ly") ||
                        Est(mot, {u"sometimes", u"often", u"today", u"yesterday", u"nowadays", u"afterwards"}));
  };
  if (adverbeDOuverture(premier) && !Est(premier, {u"only", u"early"}) && PronomPersonnelSujet(Suivant(premier)))
    premier = Suivant(premier);
  const auto subordonne = [](const NoeudEN* mot) {
    return ConjSubOuPronomRel(mot) || That(mot) || MotQuestion(mot) || DeuxPointsOuPointVirg(mot) ||
           Est(mot, Relation::mark) ||
           Est(mot, {u"if", u"unless", u"whether", u"though", u"although", u"because", u"since", u"while", u"however"});
  };
  if (subordonne(premier) || Entre(premier, virgule, subordonne)) return false;
  // "…, and under the best conditions, it can…": only a sentence whose first clause runs from its start to the comma.
  // "so" and "such" announce a result: "His memory was so good, he could…"
  if (Entre(premier, virgule, UnDe(Virgule, ConjonctionCoordination, TraitUnionOuTiret, u"so", u"such", u"even")))
    return false;
  // The first clause starts with its subject: "Even though…", "Due to…", "Each time it…" make it depend on the next.
  const bool sujetEnTete = Det(premier) || DeterminantPossessif(premier) || PronomPersonnelSujet(premier) ||
                           Nom(premier) || NomPropre(premier) || (Adj(premier) && Nom(Suivant(premier))) ||
                           (Est(premier, Tag::EX) && VerbeConjugueSelonTag(Suivant(premier)));
  const auto moment = [](const NoeudEN* mot) {
    return Est(mot, {u"time", u"moment", u"minute", u"day", u"instant"}) && !Verbe(Suivant(mot));
  };
  if (!sujetEnTete || Est(premier, Categorie::Expression) || ADroite(premier, moment, 3)) return false;
  // The tagger may take "lives" in "My brother lives in Paris" for a noun.
  const auto verbeConjugue = [](const NoeudEN* mot) {
    if (VerbeConjugueSelonTag(mot)) return true;
    const bool peutEtreConjugue =
        PeutEtre(mot, Categorie::Verb, Flexion::TroisiemeSing) || PeutEtre(mot, Categorie::Verb, Flexion::Passe);
    return peutEtreConjugue && (Nom(Precedent(mot)) || PronomPersonnelSujet(Precedent(mot))) && Prep(Suivant(mot));
  };
  const NoeudEN* verbe = AGauche(virgule, verbeConjugue);
  // "It is not better, it is different" corrects itself, and "I would say to them, I wished…" reports: both are
  // common in edited prose. "The soldier convicted in the case, he…" puts a noun phrase first.
  if (AGauche(virgule, UnDe(VerbeDeParole, Mot::Say))) return false;
  // "I promise you, it will…": the clause after the comma is what the verb vouches for.
  const auto verbeDAssurance = [](const NoeudEN* mot) {
    return Est(mot, {u"promise", u"guarantee", u"assure", u"swear", u"warn", u"tell"});
  };
  constexpr int kPorteeVerbeDAssurance = 2;
  const NoeudEN* avantVirgule = Precedent(virgule);
  if (Est(avantVirgule, u"you") && AGauche(avantVirgule, verbeDAssurance, kPorteeVerbeDAssurance)) return false;
  if (verbe && Nom(Precedent(verbe)) && PeutEtre(verbe, Flexion::ParticipePasse) && !Est(verbe, Tag::VBZ)) return false;
  // "Each town we saw, we liked": a noun, a subject pronoun and its verb are a relative clause without its "that",
  // and what stands before the comma is the noun phrase that the next clause puts first.
  if (verbe && PronomPersonnelSujet(Precedent(verbe)) && Nom(Precedent(verbe, 2))) return false;
  // "It doesn't just make one, it asks…": the second clause completes the first, verb for verb. "They are not just
  // for fun, it can…" runs two sentences together.
  const auto negationRestrictive = [](const NoeudEN* mot) {
    const NoeudEN* restriction = Suivant(mot);
    return UnDe(Mot::Not, u"never", FinitParNt)(mot) &&
           Est(restriction, {u"just", u"only", u"merely", u"simply", u"solely"}) && Verbe(Suivant(restriction));
  };
  if (AGauche(virgule, negationRestrictive)) return false;
  // The negative corrects itself only when the second clause takes up the same verb: "It is not X, it is Y". "I
  // didn't go, I was ill" states two facts.
  if (AGauche(virgule, UnDe(Mot::Not, u"never", FinitParNt))) {
    const NoeudEN* suite = VerbeApresSujet(Suivant(virgule));
    if (!verbe || !suite || suite->DonneLemme() == verbe->DonneLemme() || (VerbeBe(suite) && VerbeBe(verbe)))
      return false;
  }
  return verbe && !Precede(verbe, premier) &&
         (PronomPersonnelSujet(Precedent(verbe)) || Entre(premier, verbe, Nom) || Nom(premier) ||
          PronomPersonnelSujet(premier) || Est(premier, Tag::EX));
}

// "…, the roads were empty.", "…, this is a big city.", "…, there are many parks.": a noun phrase that opens with
// its determiner, and the tensed verb whose subject it is.
const NoeudEN* VerbeApresGroupeSujet(const NoeudEN* debut) {
  constexpr int kLongueurMaximale = 4;
  if (!Est(debut, ClasseCasse::Minuscules)) return nullptr;
  // "…to farm, there were few materials, and harsh weather…": the last clause of a series takes the conjunction.
  if (ADroite(debut, [](const NoeudEN* mot) { return Virgule(mot) && ConjonctionCoordination(Suivant(mot)); }))
    return nullptr;
  if (Est(debut, {u"this", u"there"})) {
    const NoeudEN* verbe = Suivant(debut);
    return Est(verbe, {u"is", u"was", u"are", u"were"}) ? verbe : nullptr;
  }
  if (!Est(debut, {u"the", u"my", u"our", u"his", u"her", u"their", u"your", u"its"})) return nullptr;
  // Edited prose sets noun-phrase clauses side by side in series and comparisons ("the light represents the Sun,
  // and…"); only a short first clause opened by a subject pronoun is surely a sentence of its own.
  constexpr int kPremiereCourte = 6;
  const NoeudEN* virgule = Precedent(debut);
  if (!PronomPersonnelSujet(virgule->DonnePremierNoeudPhrase()) || virgule->DonneIndice() > kPremiereCourte)
    return nullptr;
  // "We knew then, the court was…": what follows is the object of a verb of thought.
  if (AGauche(virgule, UnDe(Mot::Know, Mot::Think, u"knew", u"thought", u"believe", u"believed", u"realized",
                            u"realised", u"felt", u"feel")))
    return nullptr;
  const NoeudEN* verbe = ADroite(debut, VerbeConjugueSelonTag, kLongueurMaximale);
  if (!verbe) return nullptr;
  const NoeudEN* nom = Precedent(verbe);
  // "…, the more we read" compares; "…, the man who called is" puts a clause inside the subject.
  if (nom == debut || !UnDe(Tag::NN, Tag::NNS, Tag::NNP)(nom) || !Est(nom, {Relation::nsubj, Relation::nsubjpass}) ||
      !(Mere(nom) == verbe || (Est(verbe, {Relation::cop, Relation::aux}) && Mere(nom) == Mere(verbe))) ||
      !TousEntre(debut, verbe, DansSN) || Entre(debut, verbe, Ponctuation))
    return nullptr;
  return verbe;
}

// A subject pronoun, and its verb, right after the comma: "…, we went home." After "you" and the indefinite pronouns
// ("…, everyone slept") as well, the rule made twelve more changes on learners' sentences that their correctors
// left, and raised one false alarm on the prose corpus.
bool PropositionApres(const NoeudEN* mot) {
  const bool minuscule = Est(mot, ClasseCasse::Minuscules) || EstExactement(mot, u"I");
  if (!minuscule) return false;
  const NoeudEN* verbe =
      Est(mot, {u"I", u"he", u"she", u"we", u"they", u"it"}) ? VerbeApresSujet(mot) : VerbeApresGroupeSujet(mot);
  return verbe && !Incise(verbe);
}

// Fiction runs clauses together on purpose in dialogue and in series: "I came, I saw, I conquered."
bool DansDialogueOuSerie(const NoeudEN* virgule) {
  if (Autour(virgule, &NoeudEN::EstGuillemet)) return true;
  // "A firm can hire workers, it can buy carts, or it can buy robots": the last clause of a series comes after "and"
  // or "or".
  const auto autreVirgule = [](const NoeudEN* mot) {
    const NoeudEN* apres = Suivant(mot);
    return Virgule(mot) &&
           (PropositionApres(apres) || (Est(apres, {u"and", u"or"}) && PropositionApres(Suivant(apres))));
  };
  return Autour(virgule, autreVirgule) != nullptr;
}

}  // namespace

bool VirguleEntrePropositionsIndependantes(const NoeudEN* n) {
  // "We know, we may differ" is too short to be a clause of its own.
  constexpr int kLongueurMinimale = 3;
  if (!Virgule(n) || GuilFermant(Precedent(n)) || ParentheseFermante(Precedent(n)) || n->EstEntreParentheses() ||
      n->DonneIndice() < kLongueurMinimale)
    return false;
  if (!PropositionApres(Suivant(n)) || !PropositionPrincipaleAvant(n)) return false;
  return !DansDialogueOuSerie(n);
}

// "We left early, however the roads were empty." and "We left early however the roads were empty."
bool HoweverOuMoreoverDansRunOnSentence(const NoeudEN* n) {
  // Compared as the index compares its words, whatever the case but not the accents, so that the rule found by
  // these two words is found wherever the condition holds.
  const auto mot = [n](Vue forme) { return n && Egal(MotDe(n), forme, Malgray::Casse); };
  if (!mot(u"however") && !mot(u"moreover")) return false;
  if (EntreDeuxPropositionsIndependantes(n)) return true;
  const NoeudEN* virgule = Precedent(n);
  if (!Virgule(virgule) || !PropositionPrincipaleAvant(virgule) || Autour(n, &NoeudEN::EstGuillemet)) return false;
  const NoeudEN* sujet = Virgule(Suivant(n)) ? Suivant(n, 2) : Suivant(n);
  // "…suffragists, however, who had…", "…meant, however, that…": the adverb sits inside one clause.
  // A verb before the comma may still want its object ("He added, however, the…"); a participle ends its clause:
  // "The shop was closed, however we…".
  const NoeudEN* avant = Precedent(virgule);
  if (ConjSubOuPronomRel(sujet) || That(sujet) || MotQuestion(sujet) || (Verbe(avant) && !Est(avant, Tag::VBN)))
    return false;
  if (PronomPersonnelSujet(sujet)) return VerbeApresSujet(sujet) && !ADroite(sujet, Virgule);
  // "…, however the roads were empty": a noun phrase and its verb.
  const NoeudEN* verbe = ADroite(n, VerbeConjugueSelonTag, 5);
  return verbe && TousEntre(sujet, verbe, DansSN) && DansSN(sujet) && !ADroite(verbe, Virgule);
}

namespace {

// A word that can only start a clause or a phrase, which a capital in mid-sentence shows to start a new sentence.
bool EstMotFonctionnel(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  const NoeudEN* suivant = Suivant(n);
  if (Est(n, Categorie::Deter)) {
    if (Est(n, u"little")) return false;
    // "follows A largely…" names a letter.
    return !AOuAn(n) || Est(suivant, &NoeudEN::EstNomCommun) || Est(suivant, &NoeudEN::EstTagAdjectif);
  }
  // "get As", "fewer As": the letter grade.
  if (EstExactement(n, u"As") && !PronomPersonnelSujet(suivant) && !Det(suivant)) return false;
  if (PronomPersonnelSujet(n)) return !EstExactement(n, u"I");
  if (Est(n, {Categorie::PronIndef, Categorie::Prep}) || n->PeutEtreCateg(Categorie::Prep))
    return !Est(n, {u"times", u"vs"});
  if (Est(n, {Categorie::AdvInterro, Categorie::DeterInterro, Categorie::PronInterro, Categorie::ConjSubord}))
    return true;
  if (Est(n, Categorie::DeterPoss)) return !Est(n, Mot::His) || !PrepSelonCateg(precedent);
  if (Est(n, Categorie::Adv)) return !AdjSelonCateg(suivant);
  return Est(n, Categorie::Interj) || Auxiliaire(n);
}

}  // namespace

bool MotFonctionnelCommenceParMaj(const NoeudEN* n) {
  if (!n || n->EstCorrige() || !(Est(n, ClasseCasse::Initiale) || Est(n, ClasseCasse::InitialePhrase))) return false;
  if (!EstMotFonctionnel(n)) return false;
  // "Gone With The Wind": the words around are in title case.
  const NoeudEN* suivant = Suivant(n);
  const bool suivantEnTitre =
      suivant && !EstExactement(suivant, u"I") &&
      (UniCaractere::EstMajuscule(PremierCar(MotDe(suivant))) ||
       (MotDevantCommencerParMinDansTitre(suivant) && UniCaractere::EstMajuscule(PremierCar(MotDe(Suivant(suivant))))));
  if (suivantEnTitre && !Ponctuation(Precedent(n))) return false;
  if (n->EstEntreGuillemets()) return false;
  // Verse and titles put capitals on other words too: "…the battle's confusion A home and a country…, Pallid…"
  const auto autreCapitale = [n](const NoeudEN* mot) {
    return mot != n && Est(mot, ClasseCasse::Initiale) && !EstExactement(mot, u"I") &&
           FormeCanoniqueCommenceParMin(mot);
  };
  if (Autour(n, autreCapitale)) return false;
  return !(Est(n, u"down") && ADroite(n, u"syndrome", 2));
}

bool AjoutePointHoweverOuMoreover(CorrectionCandidate& c) {
  ChaineN suite = c.DonneMotDernierNoeud();
  suite.MajusculisePremiereLettre();
  return c.Remplace(Joins({c.DonneMotPremierNoeud(), u". ", suite}));
}

namespace {

// "(p. 12)" or "(Figure 3)" at the head of a sentence closes a reference, not a clause.
bool ParentheseDeReference(const NoeudEN* fermante, const NoeudEN* precedent) {
  const NoeudEN* premier = fermante->DonnePremierNoeudPhrase();
  if (!EstExactement(premier, u"(") || !Precedent(precedent)) return false;
  const NoeudEN* avant = Precedent(precedent);
  if (EstExactement(avant, u"(")) return true;
  if (Est(precedent, Categorie::ArabicNumCard) && (Page(avant) || Est(avant, Propriete::PartieDocument))) return true;
  if (Est(precedent, {Categorie::Identifier, Categorie::Number, Categorie::Interval, Categorie::RomanNumCard}))
    return true;
  return Page(Suivant(premier)) || Est(Suivant(premier), Propriete::PartieDocument);
}

bool AdmisCommeDebutDeProposition(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  if (Connu(n) && !ConjonctionCoordination(n) && !ConjonctionSubordination(n)) {
    if ((Est(n, ClasseCasse::Minuscules) && n->EstFormeCanonique()) || Est(n, ClasseCasse::Majuscules)) return true;
    if (EstExactement(n, u")")) {
      if (!precedent) return true;
      const JetonsNoeud* jetons = n->DonneRefJetonsDebut();
      const bool sansJumeau = !jetons || jetons->DonneTypeJumeau() == eTypeJumeau::Aucun;
      return !Ponctuation(precedent) && !Est(precedent, &NoeudEN::EstAnnee) && !ParentheseDeReference(n, precedent) &&
             !(Longueur(MotDe(precedent)) == 1 && sansJumeau);
    }
    if (GuillemetDouble(n)) return true;
  }
  if (!CardinalOuOrdinal(n) || MotContient(n, u".")) return false;
  return n->DonneIndice() < 2 || !(GuilFermant(precedent) || EstExactement(precedent, u")")) ||
         !FinitPar(Precedent(precedent), u".");
}

bool RangAuMoins10Noeud(const NoeudEN* n) { return n && n->DonneIndice() >= 10; }

}  // namespace

// A word in small letters, or a closing sign, after which a verb follows: where a second clause may begin.
bool MotConnuPasConjCoordNiSubordCommenceParMinEtSuiviDeVerbe(const NoeudEN* n) {
  if (!n || !AdmisCommeDebutDeProposition(n)) return false;
  if (Est(n, Categorie::Identifier) || DernierCar(MotDe(n)) == u'.') return false;
  return ADroite(n, VerbeSelonCateg) || Est(Suivant(n), Categorie::Interj);
}

bool MotConnuPasConjCoordNiSubordCommenceParMinRangAuMoins10EtSuiviDeVerbe(const NoeudEN* n) {
  return RangAuMoins10Noeud(n) && MotConnuPasConjCoordNiSubordCommenceParMinEtSuiviDeVerbe(n);
}

bool MotConnuPasConjCoordNiSubordNiGuilOuvrantNiDetPossCommenceParMinRangAuMoins10EtSuiviDeVerbe(const NoeudEN* n) {
  if (GuilOuvrant(n) || !MotConnuPasConjCoordNiSubordCommenceParMinRangAuMoins10EtSuiviDeVerbe(n)) return false;
  if (CardinalArabe(n) && Ponctuation(Precedent(n))) return false;
  return !Est(n, Categorie::DeterPoss) && !ClitiquePoss(n) && !GuilFermantOuParentFermanteDevantEtrePrecedayDePoint(n);
}

bool RangAuMoins10(const NoeudEN* n) { return RangAuMoins10Noeud(n); }

bool RangAuMoins10EtSuiviDeVerbe(const NoeudEN* n) { return RangAuMoins10Noeud(n) && ADroite(n, VerbeSelonCateg); }

bool ToutEnMinusculesOuVirg(const NoeudEN* n) { return ToutEnMinuscules(n) || Virgule(n) || Est(n, Mot::I); }

bool ToutEnMinusculesOuVirgOuNomPropre(const NoeudEN* n) {
  return ToutEnMinusculesOuVirg(n) || Est(n, Categorie::NP) || Est(n, &NoeudEN::EstTagNomPropre);
}

bool CommenceParMajFormeCanoniqueCommenceParMin(const NoeudEN* n) {
  return Est(n, ClasseCasse::Initiale) && FormeCanoniqueCommenceParMin(n);
}

// "…raining so, we stayed" gives "…raining, so we stayed": the comma moves from after the expression to before it.
bool DeplaceVirgDeFinAApresPremierMot(CorrectionCandidate& c) {
  const NoeudEN* deuxieme = c.DonneDeuxiemeNoeud();
  const NoeudEN* avantDernier = c.DonneAvantDernierNoeud();
  if (!deuxieme || !avantDernier || !c.dernier || Precede(avantDernier, deuxieme)) return false;
  return c.Remplace(
      Joins({c.DonneMotPremierNoeud(), u", ", c.DonneHypothese()->DonneTexteEntre(deuxieme, avantDernier)}));
}

Message MsgVirguleDebutPasFinExpr(const CorrectionCandidate& c) {
  const ChaineN& remplacement = c.remplacement;
  const std::size_t virgule = remplacement.find(u',');
  const Vue expression = virgule == ChaineN::npos ? Vue() : SousVue(remplacement, virgule + 1);
  return {Formate(u"The comma should come before, and not after, the expression \vG%s\vg.", expression),
          Niveau::Certain, CodeErreur::EN_CommaPosition, Guide::Punct_ParentheticalCommas, Regroupement::VirguleEnTrop};
}

constexpr MessageFixe kMessages[] = {
    {"MsgRunOnSentence",
     u"Independent clauses should be divided by a period (\vG.\vg), a semicolon (\vG;\vg), a dash (\vG–\vg) or a "
     u"conjunction.",
     Niveau::Certain, CodeErreur::EN_RunOnSentence, Guide::Style_RunOn, Regroupement::Point},
    {"MsgPasVirguleEntrePropositionsIndependantes",
     u"Commas should not be inserted between main clauses that are not joined with a conjunction. Independent clauses "
     u"should instead be divided by a period (\vG.\vg), a semicolon (\vG;\vg) or a dash (\vG–\vg).",
     Niveau::Certain, CodeErreur::EN_AvoidCommaSplice, Guide::Punct_AvoidingCommas, Regroupement::Point},
};

void EnregistrePhrasesSoudees(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, VirguleEntrePropositionsIndependantes, HoweverOuMoreoverDansRunOnSentence,
             MotFonctionnelCommenceParMaj, AjoutePointHoweverOuMoreover,
             MotConnuPasConjCoordNiSubordCommenceParMinEtSuiviDeVerbe,
             MotConnuPasConjCoordNiSubordCommenceParMinRangAuMoins10EtSuiviDeVerbe,
             MotConnuPasConjCoordNiSubordNiGuilOuvrantNiDetPossCommenceParMinRangAuMoins10EtSuiviDeVerbe, RangAuMoins10,
             RangAuMoins10EtSuiviDeVerbe, ToutEnMinusculesOuVirg, ToutEnMinusculesOuVirgOuNomPropre,
             CommenceParMajFormeCanoniqueCommenceParMin, DeplaceVirgDeFinAApresPremierMot, MsgVirguleDebutPasFinExpr);
  registre.Ajoute(kMessages);
  registre.Implique("VirguleEntrePropositionsIndependantes", u"\",\"");
  registre.Implique("HoweverOuMoreoverDansRunOnSentence", u"word=however,moreover");
}

}  // namespace parlix
