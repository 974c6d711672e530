#include "generators/agreement/doubtful_parses.h"

#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// Prepositions that never open a clause, and verbs that often do without "that".
constexpr Vue kPrepositionsPures[] = {u"of",   u"in",   u"on",      u"at",      u"by",    u"to",    u"from",
                                      u"with", u"into", u"through", u"between", u"among", u"under", u"within"};
constexpr Vue kVerbesDOpinion[] = {u"think",  u"believe", u"know", u"say",  u"mean",    u"hope",    u"feel",
                                   u"guess",  u"suppose", u"find", u"show", u"suggest", u"realize", u"realise",
                                   u"notice", u"agree",   u"hear", u"bet",  u"ensure",  u"claim",   u"argue"};

constexpr Vue kPartitifs[] = {u"rest",    u"bulk", u"remainder", u"half",       u"lot",
                              u"handful", u"host", u"variety",   u"proportion", u"couple"};

bool EstVerbeFini(const NoeudEN* n) { return Est(n, {Tag::VBZ, Tag::VBP, Tag::VBD, Tag::MD}); }

// "the atoms returned by a star are", "particles that make up a gas are": the supposed subject is an object.
bool EstEnPositionDObjet(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
  const NoeudEN* avant = Precedent(debut ? debut : sujet);
  if (!avant || !Precede(sujet, verbe) || PronomPersonnelSujetPasAmbiguObjet(sujet) || PronomRelatifSelonGraphie(sujet))
    return false;
  return Est(avant, kPrepositionsPures) ||
         (avant->EstVerbe() && !VerbeBe(avant) && !Parmi(avant->DonneLemme(), kVerbesDOpinion));
}

// Two nouns and "and" often name one thing ("the application and approval of the loan is"). Only the plainest
// coordinations are trusted to call for a plural.
bool EstCoordinationIncertaine(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* autre = sujet->DonneSujetCoordonne();
  if (!autre || Entre(sujet, autre, OrOuNor)) return false;
  const bool secondDetermine = autre->TrouveDeterminant() && Precede(sujet, autre->TrouveDeterminant());
  const bool personnes = UnDe(PronomPersonnel, Propriete::Prenom, Propriete::Humain)(sujet) &&
                         UnDe(PronomPersonnel, Propriete::Prenom, Propriete::Humain)(autre);
  return Precede(verbe, sujet) || Entre(sujet, verbe, UnDe(Verbe, PrepSelonCateg)) || !(secondDetermine || personnes);
}

// "the army camp of the forces is", "New traffic light": a word that can be a noun, right after a noun, is a verb only
// where the clause needs one.
bool PeutEtreNomCompose(const NoeudEN* verbe) {
  if (!Nom(Precedent(verbe)) || NomPlur(Precedent(verbe)) || !PeutEtre(verbe, Categorie::Noun) || Auxiliaire(verbe) ||
      VerbeBe(verbe) || VerbeHave(verbe))
    return false;
  const auto limite = UnDe(ConjonctionSubordination, ConjonctionCoordination, PronomRelatifSelonGraphie,
                           PronomPersonnelSujet, Tag::WRB, Tag::WP);
  const NoeudEN* suivant = ADroite(verbe, UnDe(EstVerbeFini, limite));
  const bool plutotNom =
      verbe->DonneFrequenceMaxCateg(Categorie::Noun) > verbe->DonneFrequenceMaxCateg(Categorie::Verb);
  const bool devantSonObjet =
      UnDe(Det, DeterminantPossessif, PronomPersonnelObjet, ToInfinitif, u"that")(Suivant(verbe));
  return EstVerbeFini(suivant) || !PonctFinale(verbe->DonneDernierNoeudPhrase()) || (plutotNom && !devantSonObjet);
}

// Another finite verb between the two has no clause of its own: "the details of who owns and has access".
bool AUnAutreVerbe(const NoeudEN* sujet, const NoeudEN* verbe) {
  return Precede(sujet, verbe) && Entre(sujet, verbe, EstVerbeFini) && Entre(sujet, verbe, ConjonctionCoordination) &&
         !Est(verbe, Relation::conj);
}

// ---- The verb as written agrees with another word that could be its subject ----

bool EstAuSingulier(const NoeudEN* verbe) {
  return Est(verbe, Tag::VBZ) || Est(verbe, {u"is", u"isn't", u"was", u"wasn't"});
}

bool EstTeteDeGroupe(const NoeudEN* n) {
  return Nom(n) && !UnDe(Nom, ClitiquePoss, &NoeudEN::EstTraitDUnion)(Suivant(n));
}

bool SAccorde(const NoeudEN* nom, const NoeudEN* verbe) {
  return NomAvecPlurEtSingHomographes(nom) || nom->EstNomPluriel() != EstAuSingulier(verbe);
}

bool OuvreUneProposition(const NoeudEN* n) {
  return UnDe(Tag::WRB, Tag::WP, Tag::WDT)(n) || EstUnDesSignes(n, u":;—") ||
         Est(n, {u"that", u"because", u"if", u"although", u"though", u"while", u"whether", u"unless", u"but", u"so"});
}

// The first word after the last verb, comma or conjunction of subordination before the node.
const NoeudEN* DonneDebutDeProposition(const NoeudEN* n) {
  const NoeudEN* limite = AGauche(n, UnDe(EstVerbeFini, OuvreUneProposition, Virgule));
  return limite ? Suivant(limite) : n->DonnePremierNoeudPhrase();
}

// "features of the capital have", "rating people is", "glaciers and polar ice are"
bool UnMotAnterieurSAccorde(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!Precede(sujet, verbe) || PronomPersonnelSujet(sujet) || Est(sujet, {u"one", u"each"})) return false;
  const NoeudEN* debut = DonneDebutDeProposition(sujet);
  if (Est(debut, Tag::VBG) && debut != sujet && EstAuSingulier(verbe)) return true;
  const NoeudEN* tete = EstTeteDeGroupe(debut) ? debut : ADroite(debut, EstTeteDeGroupe);
  if (!Precede(tete, verbe)) return false;
  const auto relieDeuxNoms = [](const NoeudEN* n) { return Est(n, u"and") && Nom(Precedent(n)); };
  if (!EstAuSingulier(verbe) && Entre(tete, verbe, relieDeuxNoms)) return true;
  return tete != sujet && !PrepSelonCateg(debut) && SAccorde(tete, verbe);
}

// "a problem on other campuses that is": any noun of the chain may be the antecedent.
bool UnAutreAntecedentSAccorde(const NoeudEN* pronom, const NoeudEN* verbe) {
  if (!PronomRelatifSelonGraphie(pronom)) return false;
  if (Virgule(Precedent(pronom)) && Est(pronom, u"which")) return true;  // it may stand for the whole clause
  const auto convient = [&](const NoeudEN* n) {
    return (EstTeteDeGroupe(n) && SAccorde(n, verbe)) || (Est(n, u"one") && EstAuSingulier(verbe));
  };
  const NoeudEN* autre = AGauche(pronom, convient, 10);
  return autre && !Entre(autre, pronom, EstVerbeFini) && Entre(autre, pronom, PrepSelonCateg);
}

// "marketing analyzes the needs of those who buy and decides": the verb has the form of one that it may go with.
bool RepeteLaFormeDUnAutreVerbe(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* avant = Precedent(verbe, Adv(Precedent(verbe)) ? 2 : 1);
  if (!ConjonctionCoordination(avant) && !Virgule(avant)) return false;
  const auto memeForme = [&](const NoeudEN* n) {
    return Verbe(n) && !VerbeParticipe(n) && EstAuSingulier(n) == EstAuSingulier(verbe) &&
           (!Est(n, Tag::VBD) || VerbeBe(n));
  };
  return Precede(sujet, verbe) && (AGauche(verbe, memeForme) || Virgule(avant));
}

// ---- The verb need not agree ----

// "Will the evidence be", "how does this help", "he suggested she choose", "Anyone have a pen?"
bool EstUneBaseRegie(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!PeutEtreVerbeBase(verbe) || !Precede(sujet, verbe)) return false;
  const NoeudEN* regent = AGauche(sujet, UnDe(EstVerbeFini, Modal));
  const bool inversion = (Modal(regent) || Est(regent, {u"do", u"does", u"did"})) &&
                         !PronomPersonnelSujet(Precedent(regent)) && !Entre(regent, sujet, UnDe(Tag::VB, Virgule));
  const bool ordre =
      Est(regent, {u"suggested", u"suggests", u"recommended", u"insisted", u"demanded"}) && Suivant(regent) == sujet;
  const bool question = Est(sujet, {u"anyone", u"anybody"}) && Est(verbe->DonneDernierNoeudPhrase(), u"?");
  const bool semiModal = Est(verbe, {u"need", u"dare"}) && Est(Suivant(verbe), Mot::Not);
  return inversion || ordre || question || semiModal || (Est(verbe, u"be") && !PronomPersonnelSujet(sujet));
}

// "Inside the core are the computers": the noun before the verb belongs to the preposition.
bool EstInversionApresComplement(const NoeudEN* sujet, const NoeudEN* verbe) {
  return VerbeBe(verbe) && Precede(sujet, verbe) && UnDe(PrepSelonCateg, Tag::VBG)(DonneDebutDeProposition(sujet)) &&
         !PronomPersonnelSujetPasAmbiguObjet(sujet) && !AGauche(sujet->DonneDebutGroupeNominal(), Nom) &&
         UnDe(Det, Nom, Adj, Tag::CD)(Suivant(verbe));
}

// "the Navajo are", "the team have": British writers, above all, give a group a plural verb.
bool DesigneUnGroupe(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (PronomRelatifSelonGraphie(sujet)) sujet = Precedent(sujet, Virgule(Precedent(sujet)) ? 2 : 1);
  if (!sujet || EstAuSingulier(verbe)) return false;
  // "both side have": the fault is the noun's.
  if (Est(sujet->TrouveDeterminant(), {u"both", u"many", u"several", u"these", u"those", u"other"}) ||
      Est(Precedent(sujet), u"both"))
    return true;
  if (Est(sujet, u"what") || FinitPar(sujet, u"people")) return true;  // "what look like lenses", "salespeople"
  const bool peuple = Est(sujet, ClasseCasse::Initiale) && (Est(Precedent(sujet), u"the") || FinitPar(sujet, u"s"));
  return peuple || (Est(sujet, Propriete::Collectif) && (VerbeBe(verbe) || VerbeHave(verbe)) &&
                    ReglagesCourants().Variete() != VarieteNationale::Americaine);
}

// Code, a sign or an unknown word has no number to speak of, and the parser errs more as the distance grows.
bool EstHorsDePortee(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kDistanceMax = 9;
  const NoeudEN* avant = Precedent(verbe);
  const bool inconnu = sujet->EstExclu() || (!Connu(sujet) && (FinitPar(sujet, u"s") || !NomPropre(sujet)));
  const bool apresUnSigne =
      Ponctuation(avant) && avant->EstCollayAuSuivant() && !Est(verbe, ClasseCasse::InitialePhrase);
  const bool plurielMalTaguay = Est(sujet, Tag::NN) && PeutEtre(sujet, Categorie::Noun, Flexion::Pluriel) &&
                                !PeutEtre(sujet, Categorie::Noun, Flexion::Base);
  // "the sales professional gets"
  const bool adjectifEnTete = Suivant(sujet) == avant && Adj(avant) && PeutEtre(avant, Categorie::Noun);
  return inconnu || apresUnSigne || plurielMalTaguay || adjectifEnTete ||
         (Distance(sujet, verbe) > kDistanceMax && !Est(verbe, Relation::conj));
}

// "He and I were friends": the parser made each conjunct a subject of its own, and the verb agrees with both.
bool EstSecondConjointLaissaySeul(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* et = Precedent(sujet);
  return Precede(sujet, verbe) && !EstAuSingulier(verbe) && Est(et, u"and") && !sujet->DonneSujetCoordonne() &&
         Est(Precedent(et), Relation::nsubj) && UnDe(PronomPersonnelSujet, Nom, NomPropre)(Precedent(et));
}

// "Appendix I lists", "Chapter I describes": after a noun with its capital, "I" is a number.
bool EstNumeroRomainApresUnTitre(const NoeudEN* sujet) {
  const NoeudEN* titre = Precedent(sujet);
  const bool majuscule = Est(titre, ClasseCasse::Initiale) ||
                         (Est(titre, ClasseCasse::InitialePhrase) && !PeutEtre(titre, Categorie::Adv));
  return EstExactement(sujet, u"I") && majuscule && PeutEtre(titre, Categorie::Noun) && !PronomPersonnel(titre);
}

// "What race were the twins?": the noun after "what" or "which" asks, and the subject follows the verb.
bool EstQuestionSurUnAttribut(const NoeudEN* sujet, const NoeudEN* verbe) {
  return VerbeBe(verbe) && Precede(sujet, verbe) && Est(Precedent(sujet), {u"what", u"which"}) &&
         UnDe(Det, DeterminantPossessif, NomPropre)(Suivant(verbe)) && SuiviDePointInterrogation(verbe);
}

// "The crisis of 2008 and, more recently, the Great Recession have": a conjunct set off by commas.
bool EstConjointApresIncise(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kLongueurIncise = 5;
  if (EstAuSingulier(verbe) || !Precede(sujet, verbe)) return false;
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
  const NoeudEN* n = Precedent(debut ? debut : sujet);
  if (!Virgule(n)) return false;
  for (int i = 0; i <= kLongueurIncise && n && (Virgule(n) || Adv(n)); ++i) n = Precedent(n);
  return Est(n, u"and") && AGauche(n, Nom, 8);
}

// "Smoking, weight in old age, and weight loss were": the last of a list whose first members the parser let go.
bool EstDernierDUneListe(const NoeudEN* sujet, const NoeudEN* verbe) {
  constexpr int kPortee = 8;
  if (EstAuSingulier(verbe) || !Precede(sujet, verbe)) return false;
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
  const NoeudEN* et = Precedent(debut ? debut : sujet);
  return Est(et, u"and") && AGauche(et, Virgule, kPortee) && AGauche(et, Nom, kPortee);
}

// "Uranus and Neptune each have", "they each spend": "each" after its plural stands apart from the verb.
bool EstEachApresSonPluriel(const NoeudEN* sujet, const NoeudEN* verbe) {
  return Est(sujet, u"each") && !EstAuSingulier(verbe) && UnDe(Nom, NomPropre, PronomPersonnel)(Precedent(sujet));
}

// "Rating people is rarely easy": a gerund heads the subject, whatever its tag.
bool EstSujetGerondif(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* debut = DonneDebutDeProposition(sujet);
  return EstAuSingulier(verbe) && debut != sujet && Precede(sujet, verbe) && FinitPar(debut, u"ing") &&
         PeutEtre(debut, Categorie::Verb, Flexion::ParticipePresent) && !Entre(debut, sujet, PrepSelonCateg);
}

// "Which are the most cogent?": the number is that of the answer.
bool EstPronomInterrogatifSujet(const NoeudEN* sujet) { return Est(sujet, {u"which", u"what"}) && !Precedent(sujet); }

// "as it were", "suppose that this were true": a subjunctive.
bool EstWereSubjonctif(const NoeudEN* sujet, const NoeudEN* verbe) {
  if (!Est(verbe, u"were") || !Precede(sujet, verbe)) return false;
  if (Est(Precedent(sujet), u"as") && Est(sujet, u"it") && Suivant(sujet) == verbe) return true;
  const NoeudEN* that = Precedent(sujet->DonneDebutGroupeNominal() ? sujet->DonneDebutGroupeNominal() : sujet);
  const NoeudEN* supposition = Est(that, u"that") ? Precedent(that) : that;
  return Est(supposition, {u"suppose", u"supposing", u"imagine", u"pretend"});
}

// "neither are most of the moons": the subject follows the verb.
bool EstInversionApresNeither(const NoeudEN* sujet, const NoeudEN* verbe) {
  return Est(sujet, {u"neither", u"nor", u"so"}) && Suivant(sujet) == verbe &&
         UnDe(Det, Nom, NomPropre, Adj, u"most", u"many", u"all")(Suivant(verbe));
}

}  // namespace

bool SujetEstDouteux(const NoeudEN* verbe) {
  const NoeudEN* sujet = verbe->TrouveSujet();
  if (!sujet || (Est(sujet, u"none") && Precede(verbe, sujet))) return true;  // "there were none"
  // "Sterling Fibers has": the name of one thing. A capital inside the sentence hides the number of a noun.
  const bool nomAuPluriel =
      Est(sujet, Tag::NNPS) || (Est(sujet, {ClasseCasse::Initiale, ClasseCasse::Majuscules}) && sujet->EstNomPluriel());
  const bool apresBeen =
      Est(Precedent(verbe), {u"be", u"been", u"being"}) && Est(verbe, Tag::VB);  // a participle is meant
  const bool partitif =
      Est(sujet, kPartitifs) && Est(Suivant(sujet), u"of") && ADroite(sujet, NomPlur, 6);  // "the rest of the cars are"
  const bool devantMarque = UnDe(ClitiquePoss, u"'s")(Suivant(verbe));  // "he walk's": the mark is the fault
  const bool selonLeDeterminant =                                       // "those present were"
      Est(Precedent(sujet), {u"these", u"those"}) && Suivant(sujet) == verbe && !EstAuSingulier(verbe);
  const bool sousEntendu = ClitiquePoss(Precedent(verbe));  // "the teacher's were": the subject is what is possessed
  return nomAuPluriel || partitif || sousEntendu || selonLeDeterminant || apresBeen || devantMarque ||
         EstEnPositionDObjet(sujet, verbe) || EstCoordinationIncertaine(sujet, verbe) || PeutEtreNomCompose(verbe) ||
         AUnAutreVerbe(sujet, verbe) || EstHorsDePortee(sujet, verbe) || UnMotAnterieurSAccorde(sujet, verbe) ||
         UnAutreAntecedentSAccorde(sujet, verbe) || RepeteLaFormeDUnAutreVerbe(sujet, verbe) ||
         EstUneBaseRegie(sujet, verbe) || EstInversionApresComplement(sujet, verbe) || DesigneUnGroupe(sujet, verbe) ||
         EstSecondConjointLaissaySeul(sujet, verbe) || EstNumeroRomainApresUnTitre(sujet) ||
         EstQuestionSurUnAttribut(sujet, verbe) || EstConjointApresIncise(sujet, verbe) ||
         EstEachApresSonPluriel(sujet, verbe) || EstSujetGerondif(sujet, verbe) || EstPronomInterrogatifSujet(sujet) ||
         EstWereSubjonctif(sujet, verbe) || EstInversionApresNeither(sujet, verbe) || EstDernierDUneListe(sujet, verbe);
}

}  // namespace parlix
