// Marks the constructions that a writer may want to reconsider: chains of complements, the passive, impersonal
// turns, and sentences without a main verb.
#include <algorithm>

#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "sentence/token_reference.h"
#include "typography/views/producers.h"

namespace parlix::vues {
namespace {

// How sure a mark is. A family has one filter a level, the surest first, and a mark takes its own and all the laxer.
enum Niveaux { kAucun = 0, kPossible = 1, kProbable = 2, kNet = 3 };

// A mark takes the last niveau filters of a family of three, so these must follow one another in
// typFiltreStyle with net first. kNet gives ranks 0 to 2, kProbable 1 and 2, kPossible 2 alone,
// and kAucun starts at 3 and adds nothing.
void AjouteBornesDeFamille(BornesLumex& bornes, Plage plage, typFiltreStyle net, int niveau) {
  for (int rang = kNet - niveau; rang < kNet; ++rang) {
    AjouteBorne(bornes, plage, FiltreStyle(static_cast<typFiltreStyle>(static_cast<int>(net) + rang)));
  }
}

// ---- Chains of complements ----

// The complements met on the way down from the root.
struct Enchainement {
  // A relative in "that" counts in relatives and in relativesEnThat, and an "of" in of and in
  // prepositions, so the totals overlap.
  int possessifs = 0, relativesEnThat = 0, relatives = 0, of = 0, in = 0, pour = 0, prepositions = 0;
  const NoeudEN* premier = nullptr;
  std::vector<ExtraitPhrase> extraits;

  // Two possessives are too many wherever they stand. The other limits wait until n closes the
  // subtree of the first link, so that a chain is judged at its full length.
  bool EstTropLong(const NoeudEN* n) const {
    if (possessifs >= 2) return true;
    return premier && n == premier->DonneDernierDescendant() &&
           (of >= 2 || in >= 3 || pour >= 3 || relativesEnThat >= 2 || relatives >= 3 || prepositions + relatives >= 4);
  }

  // Gives n one role at most: preposition first, then relative clause, then possessive. lien is
  // the word that shows the link: the preposition, the pronoun that opens the clause, or the
  // clitic that closes the possessor.
  void Compte(const NoeudEN* n) {
    const Plage groupe = SousArbre(n);
    const bool preposition = PrepSelonCateg(n) && !Est(n, Mot::InOrderTo) && !PrecedayOuSuiviDeTDU(n);
    const bool relative = !preposition && Est(n, Relation::rcmod) && PronomRelatif(groupe.debut);
    const bool possessif = Est(n, Relation::poss) && ClitiquePoss(groupe.fin);
    const NoeudEN* lien = preposition ? n : relative ? groupe.debut : possessif ? groupe.fin : nullptr;
    if (!lien || !lien->DonneRefJetonsDebut() || n->EstEntreParentheses()) return;

    prepositions += preposition;
    of += Est(lien, u"of");
    in += Est(lien, u"in");
    pour += Est(lien, u"for");
    relatives += relative;
    relativesEnThat += relative && Est(lien, u"that");
    possessifs += possessif;
    extraits.push_back({lien->DonneRefJetonsDebut()->premierJeton, lien->DonneRefJetonsDebut()->finJeton, possessif});
    if (!premier) premier = n;
  }
};

// One mark for each first link, however many of its branches are too long.
bool Visite(const NoeudEN* n, Enchainement chaine, BornesLumex& bornes) {
  // chaine is a copy, so what is counted here reaches the daughters but not the sisters, and two
  // short branches never add up to a long one.
  chaine.Compte(n);

  for (const NoeudEN* fille : n->DonneFilles()) {
    // Once the first link held here has its mark, the other branches are skipped. If no link has
    // been met yet, the chain began lower down and the sisters may still have marks of their own.
    if (Visite(fille, chaine, bornes) && chaine.premier) return true;
  }
  if (!chaine.EstTropLong(n) || !AjouteBorne(bornes, SousArbre(chaine.premier), FiltreStyle(typFiltreStyle::Cascades)))
    return false;
  // A failed AjouteBorne has already returned, so the last mark is the one just added.
  bornes.back().extraits = std::move(chaine.extraits);
  return true;
}

// ---- The passive ----

// The values of PPAdj: how readily a participle is a plain adjective.
enum EmploiAdjectival { kParfois = 1, kSouvent = 2, kToujours = 3 };

// "has been closed since May" is a state.
bool EstActionAuParfait(const NoeudEN* auxiliaire, const NoeudEN* participe) {
  // "for" needs a length of time after it: "has been closed for three days" is a state, "has been
  // closed for repairs" is not.
  const bool duree =
      ADroite(participe, Mot::Since, 3) || (ADroite(participe, Mot::For, 3) && ADroite(participe, Duree, 6));
  return Est(auxiliaire, u"been") && AGauche(auxiliaire, VerbeHave, 2) && !duree;
}

// n is the auxiliary and the participle is its head. The exclusions come first, then the sure
// signs, then PPAdj: "was very tired" gives kAucun, "was written by Ann" gives kNet, and a
// participle without PPAdj gives kPossible.
int DonneNiveauPassif(const NoeudEN* n) {
  if (!n->EstAuxiliairePassif()) return kAucun;
  const NoeudEN* participe = Mere(n);
  if (!participe) return kPossible;
  if (!Verbe(participe) && !AdjAmbiguVerbePartPassay(participe)) return kAucun;
  if (Est(Precedent(participe), {u"too", u"quite", u"rather", u"very", u"so", u"less", u"more"}) ||
      Est(participe, {u"been", u"born"}) || Entre(n, participe, UnDe(ConjonctionSubordination, Tag::TO))) {
    return kAucun;
  }
  if (ADroite(participe, u"by", 2) || Fille(participe, Mot::By, SensRecherche::Droite) ||
      (Est(n, u"being") && !PrepSelonCateg(Precedent(n))) || (Est(participe, u"said") && ADroite(n, u"to", 3))) {
    return kNet;
  }
  const auto emploi = EntierPropriete(participe, Propriete::PPAdj);
  if (!emploi) return kPossible;
  // Has to come before the test of kToujours: "has been" without a duration makes a probable
  // passive even of a participle that is otherwise always an adjective.
  if (EstActionAuParfait(n, participe)) return kProbable;
  // "is used to the noise", but "is used to cut wood"
  const bool habitude = Est(participe, Mot::Use) && Est(Suivant(participe), u"to") && !VerbeBase(Suivant(participe, 2));
  if (*emploi == kToujours || habitude) return kAucun;
  return *emploi == kParfois || *emploi == kSouvent ? kProbable : kPossible;
}

// ---- Impersonal turns ----

constexpr Mot kVerbesImpersonnels[] = {Mot::Appear, Mot::Be,        Mot::Chance, Mot::Happen, Mot::Seem,
                                       Mot::Strike, Mot::Transpire, Mot::Fall,   Mot::Remain};

// Serves where Particule does not know the word: it is then a particle only if the verb has the
// property paired with it.
constexpr std::pair<Vue, Propriete> kParticules[] = {
    {u"down", Propriete::PhrasalVerbWithDown}, {u"in", Propriete::PhrasalVerbWithIn},
    {u"of", Propriete::PhrasalVerbWithOf},     {u"off", Propriete::PhrasalVerbWithOff},
    {u"on", Propriete::PhrasalVerbWithOn},     {u"out", Propriete::PhrasalVerbWithOut},
    {u"up", Propriete::PhrasalVerbWithUp}};

bool APourSujetIt(const NoeudEN* n) {
  return Fille(n, Tous(Mot::It, UnDe(Relation::nsubj, Relation::nsubjpass, Relation::expl)));
}
bool ACompletiveADroite(const NoeudEN* n) { return Fille(n, Relation::ccomp, SensRecherche::Droite); }
bool AComplementPropositionnel(const NoeudEN* n) { return Fille(n, UnDe(Relation::ccomp, Relation::xcomp)); }

// "there", as a daughter of the verb or, for a copula, as a sister.
const NoeudEN* DonneThere(const NoeudEN* n) {
  // A sister counts only if n is a copula or an auxiliary no more than 3 away from it.
  const auto estThere = Tous(Relation::expl, u"there");
  const NoeudEN *fille = Fille(n, estThere), *soeur = Soeur(n, estThere);
  return fille                                                                                           ? fille
         : soeur && Est(n, {Relation::cop, Relation::aux, Relation::auxpass}) && Distance(n, soeur) <= 3 ? soeur
                                                                                                         : nullptr;
}

// From the subject to the verb and its particle.
Plage DonneEtendueTournure(const NoeudEN* n) {
  if (const NoeudEN* there = DonneThere(n)) return there->EstAvant(n) ? Plage{there, n} : Plage{n, there};
  // From an auxiliary, goes up to its head: in "the letter was written", n is "was" and verbe is
  // "written".
  const NoeudEN* verbe = Mere(n) && Est(n, {Relation::aux, Relation::auxpass, Relation::cop}) ? Mere(n) : n;
  const NoeudEN* sujet =
      Fille(verbe, UnDe(Relation::nsubjpass, Relation::csubjpass, Relation::nsubj, Relation::csubj, Relation::expl));
  const bool particule =
      Particule(Suivant(verbe)) || std::any_of(std::begin(kParticules), std::end(kParticules), [verbe](const auto& p) {
        return Est(Suivant(verbe), p.first) && Est(verbe, p.second) && !Fille(Suivant(verbe), Relation::pobj);
      });
  // A subject placed after n, as in "was the letter written", does not open the extent; n does.
  const Plage plage{Precede(sujet, n) ? sujet->DonnePremierDescendant() : n, particule ? Suivant(verbe) : verbe};
  return plage.debut->EstGuillemet() || plage.fin->EstGuillemet() ? plage : AjusteExtremitesBorne(plage);
}

// ---- Sentences without a main verb ----

// A short fragment is more often meant.
int NiveauDUnFragmentAdmis(const Hypothese& lecture) { return lecture.DonneNbNoeuds() < 16 ? kPossible : kProbable; }

bool EstSigneOuNumero(const NoeudEN* n) { return Est(n, {Categorie::Enumerator, Categorie::Symbol, Categorie::Punct}); }

// "Seen from above" has no verb; "Put it there" has.
bool AUnVerbe(const NoeudEN* premier) {
  // These four have a past form spelled like the participle, so at the head of a sentence they
  // still count as verbs.
  const bool participe = Est(premier, {Tag::VBN, Tag::VBG}) && !Est(premier, {u"read", u"put", u"got", u"had"});
  return (VerbeOuMotInconnuAvecTagDeVerbe(premier) && !participe) ||
         ADroite(premier, UnDe(VerbeOuMotInconnuAvecTagDeVerbe, ParticipePassayAmbiguVerbeAuPassay));
}

// Dates, greetings, addresses and exclamations need no verb.
bool EstFragmentAdmis(const NoeudEN* debut, const NoeudEN* fin, const NoeudEN* racine) {
  // A date or an address excuses the sentence only if it runs to fin; one followed by other words
  // has to pass another test.
  const NoeudEN *finDate = nullptr, *finAdresse = nullptr, *suivant = Suivant(debut);
  if ((debut->EstDebutDeDate(finDate) && finDate == fin) ||
      (debut->TrouveElementAdresse(finAdresse) && finAdresse == fin))
    return true;
  if (Est(fin, {Categorie::Hour, Categorie::TelNum}) || Est(debut, {Categorie::Hour, Categorie::Interj}) ||
      Est(racine, Categorie::Interj))
    return true;
  if (Est(debut, {u"dear", u"yours"}) || Est(debut, Propriete::Affirmation) ||
      RelationsFillesOKPourPhraseNonVerbale(racine))
    return true;
  const NoeudEN* premier = debut->DonnePremierNoeudPhrase();
  // A closing quotation mark with no opening one in the sentence shows the end of a quotation
  // begun earlier.
  if (ADroite(premier, GuilFermant) && !GuilOuvrant(premier) && !ADroite(premier, GuilOuvrant)) return true;
  return (debut->EstNomSingulier() && AmbiguAvec(debut, Categorie::Verb)) ||
         (Est(debut, u"what") && Est(suivant, {u"a", u"an", u"about"})) ||
         (Est(debut, u"how") && Satisfait(suivant, UnDe(&NoeudEN::EstTagAdjectif, u"to"))) ||
         (Est(debut, u"why") && debut->DonneHypothese()->DonneNbNoeuds() <= 9);
}

int DonneNiveauPhraseSansVerbe(const NoeudEN* premier) {
  const Hypothese& lecture = *premier->DonneHypothese();
  if (Est(premier, Categorie::Enumerator) || AUnVerbe(premier)) return kAucun;
  const NoeudEN* debut = premier->EstConjCoord() || premier->EstPonctuation() ? Suivant(premier) : premier;
  const NoeudEN* fin = AjusteExtremitesBorne({premier, lecture.DonneDernierNoeud()}).fin;
  const NoeudEN* racine = lecture.DonneRacine();
  // Goes down from a conjunction, sign or number to its first daughter; a sign left without
  // daughters is refused just below.
  while ((Est(racine, Tag::CC) || EstSigneOuNumero(racine)) && racine->DonneNbFilles() > 0)
    racine = racine->DonneFilles().front();
  // Fewer than three nodes make no mark: from index 4 to 5 the difference is 1.
  if (!debut || !fin || !racine || EstSigneOuNumero(racine) || fin->DonneIndice() - debut->DonneIndice() < 2)
    return kAucun;

  // In "John's late", the tagger may have taken the verb for a possessive.
  const NoeudEN* possessif = ADroite(debut, Tag::POS);
  // A noun within 3, as in "John's old car", confirms the possessive; without one, the "'s" is
  // taken for a verb.
  if (possessif && !ADroite(possessif, &NoeudEN::EstNom, 3)) return kAucun;
  return EstFragmentAdmis(debut, fin, racine) ? NiveauDUnFragmentAdmis(lecture) : kNet;
}

// "The reason why we left."
int DonneNiveauPhraseSubordonnee(const NoeudEN* premier) {
  const Hypothese& lecture = *premier->DonneHypothese();
  const NoeudEN* verbe = ADroite(premier, VerbeConjuguay);
  if (!AGauche(verbe, ConjSubOuPronomRel) || ADroite(premier, UnDe(u":", GuillemetDouble)) || GuillemetDouble(premier))
    return kAucun;
  const ListeNoeuds& noeuds = lecture.DonneNoeuds();
  // With a second verb, the sentence may have a main verb beside the subordinate one.
  if (std::count_if(noeuds.begin(), noeuds.end(), VerbeOuMotInconnuAvecTagDeVerbe) > 1) return kAucun;

  const NoeudEN* racine = lecture.DonneRacine();
  while (racine && !Verbe(racine) && racine->DonneNbFilles() > 0 &&
         (GuilOuvrant(racine) || Est(racine->DonneFilles().front(), Relation::dep))) {
    racine = racine->DonneFilles().front();
  }
  if (!racine || VerbeOuMotInconnuAvecTagDeVerbe(racine) ||
      Fille(racine, UnDe(Relation::cop, Relation::auxpass, Relation::aux)) || TrouveVerbePrincipalMalAnalyse(racine)) {
    return kAucun;
  }
  // The result is at most kProbable: a root whose daughters suit a fragment gives kPossible, and
  // otherwise the length decides, with kProbable from 16 nodes up.
  return RelationsFillesOKPourPhraseNonVerbale(racine) ? kPossible : NiveauDUnFragmentAdmis(lecture);
}

}  // namespace

void AjouteBornesEnchainements(const Hypothese& lecture, BornesLumex& bornes) {
  if (lecture.DonneRacine()) Visite(lecture.DonneRacine(), {}, bornes);
}

int DonneNiveauTournureImpersonnelle(const NoeudEN* n) {
  if (!n->EstVerbe() && !n->EstContractionVerbale()) return kAucun;
  if (VerbeBe(n) && DonneThere(n)) return kProbable;

  if (APourSujetIt(n)) {
    // After "it", a passive of other verbs needs a clause on its right, as in "it was shown that".
    // Decide, hope and intend also take an infinitive: "it was decided to leave".
    const bool passif = Fille(n, Relation::auxpass);
    const bool verbeImpersonnel = Est(n, kVerbesImpersonnels) || (Est(n, Mot::Come) && Est(Suivant(n), u"about")) ||
                                  (Est(n, Mot::Turn) && Est(Suivant(n), u"out")) ||
                                  (passif && Est(n, {Mot::Decide, Mot::Hope, Mot::Intend}));
    if ((verbeImpersonnel && AComplementPropositionnel(n)) || (passif && ACompletiveADroite(n))) return kPossible;
  }

  // "It is clear that", "It is hard to say"
  const NoeudEN* attribut = Mere(n);
  // Here n is the copula, so the subject "it" and the complement are sought under its head, the
  // attribute.
  if (!CopuleSelonAnalyseSyntaxique(n) || !APourSujetIt(attribut)) return kAucun;
  const bool formuleFigee = Est(attribut, Propriete::AdjTournureImpersonnelle) ||
                            Est(attribut, {Mot::Idea, Mot::Possibility}) ||
                            (Est(attribut, Propriete::VerbeTournureImpersonnelle) && Est(attribut, Tag::VBN));
  if (formuleFigee && ACompletiveADroite(attribut)) return kNet;
  return Adj(attribut) &&
                 (AComplementPropositionnel(attribut) || Descendant(Fille(attribut, Mot::For), Relation::infmod))
             ? kPossible
             : kAucun;
}

void AjouteBornesTournures(const NoeudEN* n, BornesLumex& bornes) {
  if (!Connu(n) || n->EstCorrige()) return;
  // Both families share one extent, which is worked out only if one of the levels is set.
  const int passif = DonneNiveauPassif(n), impersonnel = DonneNiveauTournureImpersonnelle(n);
  if (passif == kAucun && impersonnel == kAucun) return;
  const Plage plage = DonneEtendueTournure(n);
  AjouteBornesDeFamille(bornes, plage, typFiltreStyle::PassivesNettes, passif);
  AjouteBornesDeFamille(bornes, plage, typFiltreStyle::ImpersonnellesNettes, impersonnel);
}

void AjouteBornesPhraseSansVerbe(const NoeudEN* premier, BornesLumex& bornes) {
  // What follows a semicolon leans on the verb before it.
  const CellulePhrase* cellule = premier->DonneHypothese()->DonneCellulePhrase();
  if (DansTitre(premier) || !DebutPhrase(premier) ||
      (cellule && cellule->DonneTypeDebut() == eDebutPhrase::ApresPointVirgule))
    return;
  int niveau = DonneNiveauPhraseSansVerbe(premier);
  // Also reached when the first test stopped at a verb: that verb may be inside a subordinate
  // clause.
  if (niveau == kAucun) niveau = DonneNiveauPhraseSubordonnee(premier);
  AjouteBornesDeFamille(bornes, {premier, premier->DonneDernierNoeudPhrase()}, typFiltreStyle::SansVerbeNettes, niveau);
}

}  // namespace parlix::vues
