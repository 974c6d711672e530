// Adds the possessive mark that a noun lacks: "the boys bikes", "John car", "a week vacation".
#include "generators/possessives/marks.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/determiner_agreement.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/possessives.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/token_reference.h"
#include "sentence/word_forms.h"
#include "settings/settings.h"

namespace parlix::possessif {
namespace {

bool EstDuree(const NoeudEN* n) { return Est(n, Propriete::LongueurTemporelle); }
bool EstComptable(const NoeudEN* n) { return AUnNomComptableAmbiguNonComptableRareParmiMotsNonDesambiguises(n); }

// Not a phrase that is no noun, whatever its tag: "Wilson at first thought".
bool EstPossedePossible(const NoeudEN* n) {
  if (!n || UnDe(Tag::JJR, Categorie::PronIndef)(n)) return false;
  if (MotContient(n, u" ") && !PeutEtre(n, Categorie::Noun)) return false;
  const Hypothese& lecture = *n->DonneHypothese();
  const bool nom = n->EstNom() && !UnDe(Mot::Ltd, Categorie::NumOrd)(n) &&
                   !lecture.ContientALaPos(n, u"writ large", Malgray::CasseEtVariante);
  return nom || (Est(n, Tag::CC) && ADroite(n, Tag::POS, 5)) ||
         UnDe(&NoeudEN::EstTagAdjectif, &NoeudEN::EstVerbe, &NoeudEN::EstAdverbe, Chunk::B_SBAR, Tag::Point,
              Mot::VeryAdj, Mot::Worth)(n);
}

void AjouteMarqueManquante(const NoeudEN* nom, const ChaineN& forme, double poids, Derivation& derivation) {
  if (forme.EstVide() || EstDejaCorrige(nom) || EstDejaCorrige(Suivant(nom)) ||
      UniCaractere::EstApostrophe(PremierCar(MotDe(nom))))
    return;
  const bool nomPropre = Est(nom, Tag::NNP);
  const bool sifflante = Contient(nomPropre ? u"sxz" : u"s", DernierCar(forme), Malgray::Casse);
  const bool avecS =
      !sifflante || (nomPropre && ReglagesCourants().FormeClitPossNPSing() == FormeClitique::ApostropheS);
  const bool enMajuscules = forme.Longueur() > 1 && EstToutEnMajuscules(forme);
  derivation.Propose(nom, nom, forme + (!avecS ? u"'" : enMajuscules ? u"'S" : u"'s"), MsgPossessifManquant, poids);
}

// ---- A word in -s ----

bool RessembleAUnPluriel(const NoeudEN* n) {
  if (Est(n, DrapeauNoeud::SansNoMot) || (n->DonneLongueur() <= 2 && FinitPar(n, u"s"))) return false;
  if (n->EstNomPluriel()) return true;
  const bool luCommeVerbe =
      Est(n, Tag::VBZ) && !Est(Precedent(n), {Categorie::PronRel, Categorie::Adv}) &&
      (Ambigu(n, Categorie::Noun, Categorie::Verb) || !Connu(n) || EstForme(n, Mot::ManVerb, Flexion::TroisiemeSing));
  const bool luCommeAdjectif = n->EstTagAdjectif() && PeutEtre(n, Categorie::Noun, Flexion::Pluriel);
  return ((!Connu(n) && n->EstNomSingulier()) || luCommeVerbe || luCommeAdjectif || Est(n, Tag::WP)) &&
         FinitPar(n, u"s") && (EstEnCasseCourante(n) || Connu(Suivant(n)));
}

bool EstOldsApresYear(const NoeudEN* n) {
  return Est(n, u"olds") && (Est(Precedent(n), &NoeudEN::EstTraitDUnion) || Est(Precedent(n), Mot::Year));
}

// "childrens"
bool EstMotConnuSuiviDeS(const NoeudEN* n) {
  return !EstOldsApresYear(n) && n->DonneLongueur() >= 3 && FinitPar(n, u"s") &&
         EstMotDansDico(SansFin(n->DonneMot(), 1));
}

// The tagger took the possessed noun for a verb: "I like the students work."
bool EstPlutotNomQueVerbe(const NoeudEN* n, const NoeudEN* possesseur) {
  if (!n->EstVerbe() || !Ambigu(n, Categorie::Verb, Categorie::Noun)) return false;
  const NoeudEN* apres = Suivant(n);
  const bool verbeCoordonne =
      ConjonctionCoordination(apres) && (Verbe(Suivant(apres)) || AmbiguAvec(Suivant(apres), Categorie::Verb));
  if (verbeCoordonne || Est(apres, &NoeudEN::EstPronomPersonnelObjet)) return false;
  if (!EstDuree(possesseur) && n->DonneFrequenceMaxCateg(Categorie::Noun) <= n->DonneFrequenceMaxCateg(Categorie::Verb))
    return false;
  const NoeudEN* ponctuation = AGauche(n, &NoeudEN::EstPonctSaufTDU);
  return !Ponctuation(apres) || (ponctuation ? Entre(possesseur, ponctuation, Verbe) : AGauche(n, Verbe));
}

bool PrecedeUnNomLuCommeVerbe(const NoeudEN* possesseur) {
  const NoeudEN *avant = Precedent(possesseur), *n = Suivant(possesseur), *apres = Suivant(n);
  if (!EstPlutotNomQueVerbe(n, possesseur) || (!Connu(possesseur) && !EstMotConnuSuiviDeS(possesseur))) return false;
  if ((Est(avant, Categorie::Verb) && !FinitPar(possesseur, u"s")) ||
      (EstDuree(possesseur) && EstExactement(avant, u"-")) ||
      (Est(apres, &NoeudEN::EstModificateurPrenominal) && !apres->EstAdverbe())) {
    return false;
  }
  const auto autreVerbe = [&](const NoeudEN* v) {
    return Verbe(v) && !(Precede(v, n) && Est(v, {Flexion::ParticipePasse, Flexion::ParticipePresent}));
  };
  return Autour(n, autreVerbe, 3) || EstDuree(possesseur) ||
         (UnDe(Mot::A, Mot::An, PrepSelonCateg)(avant) && Est(n, Flexion::Base)) || !apres ||
         (Ponctuation(apres) && !Suivant(apres));
}

// "the Smiths"
bool EstFamille(const NoeudEN* n) {
  if (Connu(n) || EstEnCasseCourante(n) || !Est(Precedent(n), Mot::The)) return false;
  const FormeDico nom = ChercheFormeDicoSelonCategorie(SansFin(n->DonneMot(), 1), Categorie::NP, true);
  return nom && nom->APropriete(Propriete::NomDeFamille);
}

// "the boys own bikes", "two weeks notice", "ten dollars worth", "boys bikes"
bool EstTournurePossessive(const NoeudEN* possesseur) {
  const NoeudEN *avant = Precedent(possesseur), *n = Suivant(possesseur), *apres = Suivant(n);
  if ((Est(n, Mot::Own) && Est(apres, &NoeudEN::EstModificateurPrenominal)) ||
      (Est(n, u"very") && Est(apres, Mot::Own)))
    return true;
  const bool mesure = (EstDuree(possesseur) && !EstComptable(n) && !Ponctuation(n) && !n->EstAdverbe() &&
                       (!Est(n, Categorie::Adj) || Nom(apres))) ||
                      (Est(possesseur, Propriete::Monnaie) && Est(n, Mot::Worth));
  return (mesure && !EstExactement(avant, u"-")) ||
         (n->EstNomPluriel() && (!avant || UnDe(&NoeudEN::DebutSN, Chunk::B_SBAR, Tag::IN)(avant)));
}

bool ChunkSuggereUnPossessif(const NoeudEN* possesseur) {
  const ListeNoeuds chunk = possesseur->DonneHypothese()->DonneNoeudsDuChunk(possesseur);
  if (chunk.empty()) return false;
  const NoeudEN *premier = chunk.front(), *dernier = chunk.back(), *n = Suivant(possesseur), *apres = Suivant(n);
  const bool bienOuvert =
      premier->DebutSN() && !EstExactement(Precedent(premier), u"-") &&
      (UnDe(&NoeudEN::EstModificateurPrenominal, &NoeudEN::EstMarquePossessive, Tag::NNS)(premier) ||
       UnDe(&NoeudEN::EstPrep, Tag::VB, Tag::VBG)(Precedent(premier)));
  const bool auMilieu = possesseur != dernier && chunk.size() <= 5 && (chunk.size() >= 3 || possesseur == premier);
  if (bienOuvert && auMilieu && !n->EstTagNomPropre() &&
      (!VerbePasParticipe(Suivant(dernier)) || !Verbe(Precedent(premier))))
    return true;
  // Not "Reads data from the file": a verb that opens a sentence without a subject tells what a command or a function
  // does, as reference pages write it.
  if (chunk.size() == 1 && Est(possesseur, Tag::VBZ) && Nom(n) && !Est(possesseur, ClasseCasse::Initiale) &&
      Precedent(possesseur))
    return true;
  if (chunk.size() <= 2 && Ambigu(n, Categorie::Noun, Categorie::Verb) && (FinitPar(n, u"ing") || Est(n, Tag::VBG)) &&
      !Est(n, Mot::Be)) {
    return !UnDe(&NoeudEN::DebutSN, PrepSelonCateg)(apres) &&
           !(Adv(apres) && !DansSN(Suivant(apres)));  // "the students writing"
  }
  if (chunk.size() <= 2 && !premier->EstDeterminantLexical() && !premier->EstCardinal() && Est(n, Categorie::Adj))
    return !Verbe(Precedent(possesseur));
  return AdjAmbiguNomPlusFrequentCommeNom(n) && !Nom(apres);
}

// "a Worlds Ahead student", "the Nebraska–Lincoln website": inside a sentence, a capitalised word before another, or
// one that a dash joins to a name, belongs to a name, which owns nothing. So does the piece that a hyphen joins to a
// lone letter, in any case: "the c-ares library".
bool EstDansUnNomCompose(const NoeudEN* nom) {
  const NoeudEN *avant = Precedent(nom), *apres = Suivant(nom);
  const bool apresUnTrait =
      nom->EstCollayAuPrecedent() && EstExactement(avant, {u"-", u"–"}) && avant->EstCollayAuPrecedent();
  const bool joint = apresUnTrait && Est(Precedent(avant), {ClasseCasse::Initiale, ClasseCasse::InitialePhrase});
  const bool apresUneLettre = apresUnTrait && Precedent(avant)->DonneLongueur() == 1 &&
                              UniCaractere::EstLettre(PremierCar(MotDe(Precedent(avant))));
  return apresUneLettre || (Est(nom, ClasseCasse::Initiale) && (joint || Est(apres, ClasseCasse::Initiale)));
}

bool EstPossesseurSansMarque(const NoeudEN* possesseur) {
  if (!RessembleAUnPluriel(possesseur) || EstDansUnNomCompose(possesseur)) return false;
  const NoeudEN *n = Suivant(possesseur), *apres = Suivant(n);
  if (!Connu(possesseur)) {
    const NoeudEN* groupe = DonneDebutGroupeAvantOf(possesseur);
    if (Est(n, Tag::VBG) || (groupe && (!Est(groupe, Mot::The) || Est(n, Chunk::B_SBAR)))) return true;
  }
  if (PrecedeUnNomLuCommeVerbe(possesseur))
    return !(Est(Precedent(possesseur), &NoeudEN::EstCardinal) && EstComptable(n));

  const bool devantVerbe = (n->EstVerbe() && !Est(n, Tag::VBG)) ||
                           (NomAmbiguVerbeBase(n) && (PeutEtre(apres, Categorie::Deter) || Nom(apres)));
  if (devantVerbe || EstFinDeGroupeAvecOf(possesseur) || EstFamille(possesseur) ||
      (Est(possesseur, u"pages") && Intervalle(n)))
    return false;
  if (!Connu(possesseur) && (!possesseur->EstTagNomPropre() || Nom(n)) && !Ponctuation(n) &&
      !EstOldsApresYear(possesseur))
    return true;
  if (EstTournurePossessive(possesseur)) return true;
  if ((EstDuree(possesseur) && EstComptable(n)) ||
      (Est(n, Propriete::Institution) && !Est(possesseur, Propriete::Humain)))
    return false;
  return ChunkSuggereUnPossessif(possesseur);
}

double DonnePoidsMarqueManquante(const NoeudEN* possesseur) {
  if (!FinitPar(possesseur, u"s")) return -2;
  const NoeudEN *n = Suivant(possesseur), *det = possesseur->TrouveDeterminant();
  const auto verbeADeuxObjets = [&](const NoeudEN* v) {
    return Precede(v, possesseur) && Est(v, Propriete::DoubleObjet);
  };  // "give the boys bikes"
  // "the docs site", "the members area", "a sponsors section": a part of a site or a document that a plural of people
  // names by whom it lists or serves is sound English without a mark, so only the model may ask for one.
  const bool nommeParLesPersonnes = NommeParSonContenu(n);
  if (Est(possesseur, Propriete::Humain) && n->EstNomCommun() && !nommeParLesPersonnes &&
      !UnDe(u"peoples", ClasseCasse::Initiale)(possesseur) &&
      (!Ascendant(possesseur, verbeADeuxObjets) || DetSing(Precedent(possesseur)))) {
    // "The boys bikes are red": two plurals that open the sentence before its verb have no other reading, while
    // "the type of employees accountants hire" may drop its "that".
    constexpr double kBonusDevantVerbe = 2;
    const bool sujet = !Precedent(possesseur->DonneDebutGroupeNominal()) || VerbeBe(Suivant(n));
    return 4 + (n->EstNomPluriel() && Est(Suivant(n), &NoeudEN::EstVerbeFiniSelonTag) && sujet ? kBonusDevantVerbe : 0);
  }
  if (EstDuree(possesseur) && AOuAn(det)) return 6;  // "a days work"
  // "This stops people leaving": a pronoun and its verb, not "this stop's people".
  const bool pronomEtVerbe = PronomAmbiguDet(det) && Precedent(possesseur) == det &&
                             PeutEtre(possesseur, Categorie::Verb, Flexion::TroisiemeSing);
  return n->EstNomPluriel() && DetSing(det) && !pronomEtVerbe ? 8 : 0;
}

// "My parents lives in Paris.", "One in four adults experience a disorder.": with a mark, the sentence would have no
// verb left.
// Only the finite verbs of its own clause count: "…a disorder in any given year, yet few seek help" has one after a
// comma and a conjunction, and "given" is none.
bool EstLeSeulVerbePossible(const NoeudEN* n) {
  const auto verbe = [](const NoeudEN* m) { return Est(m, {Tag::VBZ, Tag::VBP, Tag::VBD, Tag::MD}) || Modal(m); };
  const auto limite = [](const NoeudEN* m) {
    return EstUnDesSignes(m, u";:") || ConjonctionSubordination(m) ||
           (ConjonctionCoordination(m) && Virgule(Precedent(m)));
  };
  return (PeutEtre(n, Categorie::Verb, Flexion::TroisiemeSing) || PeutEtreVerbeBase(n)) &&
         PonctFinale(n->DonneDernierNoeudPhrase()) && !verbe(AGauche(n, UnDe(verbe, limite))) &&
         !verbe(ADroite(n, UnDe(verbe, limite)));
}

// Verbs whose first object receives the second, and verbs whose object does what the next verb says.
constexpr Vue kVerbesDeDon[] = {u"give",   u"send",   u"show",    u"offer", u"bring",  u"buy",     u"lend",
                                u"owe",    u"pay",    u"hand",    u"teach", u"sell",   u"promise", u"grant",
                                u"award",  u"deny",   u"feed",    u"serve", u"save",   u"spare",   u"cost",
                                u"charge", u"assign", u"provide", u"allow", u"afford", u"refuse",  u"tell"};
constexpr Vue kVerbesCausatifs[] = {u"let", u"help", u"make", u"have", u"watch", u"see", u"hear"};

// "a local farmers market", "an assets account": a plural before a singular noun that an article of that noun opens
// names the kind of thing the noun is, and no one owns it; "the teachers car" and "my parents house" still lack
// their mark.
bool EstPlurielQualifiantUnSingulier(const NoeudEN* possesseur) {
  const NoeudEN* n = Suivant(possesseur);
  if (!possesseur->EstNomPluriel() || !n->EstNomSingulier() || !n->EstNomCommun() || EstDuree(possesseur)) return false;
  return AOuAn(possesseur->TrouveDeterminant());
}

// "the workers profit equally", "a set of names bound to values", "they held the guests hostage": a plural and the
// word after it often have a reading of their own, which the language model cannot weigh.
bool SeLitSansMarque(const NoeudEN* possesseur) {
  const NoeudEN *n = Suivant(possesseur), *apres = Suivant(n);
  if (!Connu(possesseur)) return false;
  if (EstPlurielQualifiantUnSingulier(possesseur)) return true;
  // "they took six tourists hostage": what the object becomes, not what it owns.
  constexpr Vue kAttributsDeLObjet[] = {u"hostage", u"hostages", u"captive", u"captives", u"prisoner", u"prisoners"};
  if (Est(n, kAttributsDeLObjet) && !DansMemeChunk(n, apres)) return true;
  // "give customers access", "buying their children books", "save the customers money": the one who receives, then
  // what is given.
  const NoeudEN* debut = possesseur->DonneDebutGroupeNominal();
  const NoeudEN* verbe = Precedent(debut ? debut : possesseur);
  if (Verbe(verbe) && Parmi(verbe->DonneLemme(), kVerbesDeDon) && Nom(n) && !EstDuree(possesseur)) return true;
  if (possesseur->EstNomPluriel() && EstLeSeulVerbePossible(n)) return true;
  // "a country shifts resources", "this company targets workers": a singular noun, its verb and the verb's object.
  if (PeutEtre(possesseur, Categorie::Verb, Flexion::TroisiemeSing) && NomSing(Precedent(possesseur)) &&
      UnDe(Det, DeterminantPossessif)(Precedent(possesseur, 2)))
    return true;
  // "What difficulties do their family members face?": the verb that "do" or a modal calls for.
  if (PeutEtreVerbeBase(n) && UnDe(Modal, u"do", u"does", u"did")(Precedent(debut ? debut : possesseur))) return true;
  if (Est(possesseur, ClasseCasse::Initiale) || !PeutEtre(n, Categorie::Noun)) return !Nom(apres) || Nom(n);
  if (EstDuree(possesseur) || DetSing(Precedent(possesseur)) || !PeutEtre(n, Categorie::Verb, Flexion::Base))
    return false;
  // "we recommend that patients rest", "dictate that the planets move"
  if (ThatOuvreUneProposition(Precedent(possesseur)) || (debut != possesseur && Est(Precedent(debut), u"that")))
    return true;
  // "let students choose", "helps readers transition": the verb's object, and what it is made to do.
  if (Verbe(Precedent(possesseur)) && Parmi(Precedent(possesseur)->DonneLemme(), kVerbesCausatifs)) return true;
  const NoeudEN* avant = Precedent(possesseur->DonneDebutGroupeNominal());
  const bool complement = PrepSelonCateg(avant) ? AGauche(avant, Verbe) != nullptr : Verbe(avant);
  return !complement && !Est(apres, &NoeudEN::EstVerbeFiniSelonTag);
}

void GenereMarqueManquantePluriel(const NoeudEN* possesseur, Derivation& derivation) {
  if (!EstPossesseurSansMarque(possesseur) || SeLitSansMarque(possesseur)) return;
  if (!Connu(possesseur))
    return AjouteMarqueManquante(possesseur, DonneSingulier(possesseur->DonneMot()), 0, derivation);
  const NoeudEN* avant = Precedent(possesseur);
  const double poids = DonnePoidsMarqueManquante(possesseur);
  if (!(Est(possesseur, u"others") && Est(avant, u"each")))
    AjouteMarqueManquante(possesseur, possesseur->DonneMot(), poids, derivation);
  if (FinitPar(possesseur, u"s") && !(Est(avant, &NoeudEN::EstCardinal) && !CardinalOneSing(avant))) {
    // "the boys bikes": before a plural, the writer who left out the apostrophe more likely meant the plural that
    // is written than a singular that the language model prefers; not after "one" or "a".
    constexpr double kCoutDuSingulierDevantPluriel = 3;
    const bool singulier = CardinalOneSing(avant) || DetSing(possesseur->TrouveDeterminant());
    const double cout = Suivant(possesseur)->EstNomPluriel() && !singulier ? kCoutDuSingulierDevantPluriel : 0;
    AjouteMarqueManquante(possesseur, possesseur->DonneFormeCanonique(), poids - cout, derivation);
  }
}

// ---- A singular noun ----

// "a week vacation"
bool EstDureeDevantNom(const NoeudEN* duree) {
  const NoeudEN *avant = Precedent(duree), *n = Suivant(duree);
  const bool nom = n->EstNom() && !Est(avant, Categorie::DeterPoss) && !PeutEtre(n, Flexion::ParticipePresent);
  if (EstDuree(n) || !(n->EstTagAdjectif() || nom || (n->EstAdverbe() && DansSN(Suivant(n))))) return false;
  const bool compose = EstExactement(avant, u"-") && (Est(Precedent(avant), Tag::CD) || avant->EstCollayAuSuivant());
  const bool circonstanciel = Est(duree->DonnePremierNoeudPhrase(), Tag::IN) && !AGauche(duree, VerbeSelonCateg);
  return !compose && !circonstanciel && !UnDe(&NoeudEN::EstPrep, Mot::The, Mot::Every, u"each")(avant);
}

// "John car"
bool EstNomPropreDevantNomCommun(const NoeudEN* nom) {
  const NoeudEN *avant = Precedent(nom), *n = Suivant(nom);
  const bool lieuEnTete =
      Est(nom, {Propriete::Region, Propriete::Cite}) && PrepSelonCateg(avant) && DebutPhraseOuSegment(avant);
  // A surname or a place qualifies a noun as it stands ("Jackson supporters"); "did Ann face" holds a verb.
  const bool qualifie =
      !nom->EstPrenomAvecMajuscule() || NomPlur(n) || Est(avant, {u"do", u"does", u"did"}) || Modal(avant);
  return nom->DebutSN() && !lieuEnTete && !qualifie && (n->EstNom() || n->EstTagAdjectif()) && !n->EstTagNomPropre() &&
         !n->DonneMot().CommenceParMajuscule() && DansMemeChunk(nom, n);
}

// "my friend car". A thing before a noun names a kind of it ("my phone battery", "our school bus"): only a person owns.
bool EstDansGroupeDetermine(const NoeudEN* nom) {
  const ListeNoeuds chunk = nom->DonneHypothese()->DonneNoeudsDuChunk(nom);
  if (chunk.size() < 3 || Est(nom, Mot::Host) || !Est(nom, Propriete::Humain) ||
      Ascendant(nom, [&](const NoeudEN* v) { return Precede(v, nom) && Est(v, Mot::Give); }))
    return false;
  const NoeudEN *premier = chunk.front(), *dernier = chunk.back();
  const bool determine = (Est(premier, {Mot::A, Mot::An}) && dernier->EstNomSingulier()) ||
                         Est(premier, {Categorie::PronPoss, Categorie::DeterPoss});
  return determine && dernier != nom && dernier->EstNom() &&
         (Suivant(nom)->EstNom() || !Entre(nom, dernier, Tag::CC)) &&
         (!Ambigu(dernier, Categorie::Noun, Categorie::Verb) || Autour(nom, Verbe));
}

// "Mary's brother car"
bool SuitUnPossessif(const NoeudEN* nom) {
  return Est(Precedent(nom), &NoeudEN::EstMarquePossessive) && Suivant(nom)->EstNom() &&
         !DansMemeChunk(Suivant(nom), Suivant(nom, 2));
}

bool AEteEcritAvecS(const NoeudEN* nom) {
  const JetonsNoeud* jetons = nom->EstCorrige() ? nom->DonneRefJetonsFin() : nullptr;
  return FinitPar(nom, u"s") || (jetons && FinitPar(jetons->noeud, u"s"));
}

bool PeutPrendreMarqueSingulier(const NoeudEN* nom) {
  if (!nom->EstNomSingulier() || Suivant(nom)->EstMarquePossessive() || EstDansUnNomCompose(nom)) return false;
  if (!EstAnalyseStatistiqueActive() && !AEteEcritAvecS(nom)) return false;  // good writers do not leave out the s
  if (EstDuree(nom)) return EstDureeDevantNom(nom);
  return nom->EstTagNomPropre() ? EstNomPropreDevantNomCommun(nom)
                                : EstDansGroupeDetermine(nom) || SuitUnPossessif(nom);
}

void GenereMarqueManquanteSingulier(const NoeudEN* nom, Derivation& derivation) {
  if (!PeutPrendreMarqueSingulier(nom)) return;
  const NoeudEN *avant = Precedent(nom), *n = Suivant(nom);
  // "two weeks' holiday"; but "a 25 man field", "a 10 dollar bill": after an article, the number and its noun qualify
  // the next noun, and take a hyphen rather than a mark.
  if (Est(avant, Tag::CD) && !UnDe(u"1", Mot::One)(avant)) {
    if (AOuAn(Precedent(avant))) return;
    return AjouteMarqueManquante(nom, nom->DonnePluriel(), 0, derivation);
  }
  const bool personne = (nom->EstNomDeFamilleAvecMajuscule() || nom->EstPrenomAvecMajuscule()) &&
                        (!nom->EstCorrige() || nom->EstCorrigePar(GenreGenerateur::CasseDebutPhrase));
  // "Hodge index theory", "Smith lab members": a name before a compound more often names it than owns it. After "at"
  // or "from", a name spelt like a commoner word is as often a place ("the staff at Duke"): the model decides.
  const bool devantCompose = Nom(Suivant(n)) && DansMemeChunk(n, Suivant(n));
  const bool apresLieu = Est(avant, {u"at", u"from"}) && Est(nom, Propriete::DoitRespecterLaCasse) &&
                         EstMotDansDicoCasseExacte(EnMinuscules(nom->DonneMot()), Categorie::Noun);
  const bool possede = n->EstNomCommun() && !PeutEtre(n, Categorie::Verb, Flexion::TroisiemeSing) &&
                       !Est(avant, {Mot::Take, Mot::Bring, Mot::Give}) && !devantCompose && !apresLieu;
  // "a student report", "from a consumer standpoint": after an article, a person and a thing also read as a compound
  // that the article opens, which is sound English; the mark needs the model's clear preference there ("a friend
  // house").
  constexpr double kPoidsApresArticle = -3, kPoidsAilleurs = -1;
  const double poids = personne && possede ? 4 : AOuAn(avant) ? kPoidsApresArticle : kPoidsAilleurs;
  AjouteMarqueManquante(nom, nom->DonneMot(), poids, derivation);
}

// "ones safe to use", "characters percent-encoded": the parser hangs the words that follow on the word itself, as an
// adjective or a participle set after it, so that they qualify it and it owns nothing.
bool EstSuiviDeSonModificateur(const NoeudEN* possesseur) {
  for (const NoeudEN* n = Suivant(possesseur); Precede(possesseur, n); n = Mere(n)) {
    if (Mere(n) == possesseur) return Est(n, Relation::amod) || Est(n, Relation::partmod);
  }
  return false;
}

}  // namespace

void GenereMarqueManquante(const NoeudEN* possesseur, Derivation& derivation) {
  // "Reads whole content of file into memory.": nor does the only verb that the sentence could have take a mark.
  if (!EstPossedePossible(Suivant(possesseur)) || EstSuiviDeSonModificateur(possesseur) ||
      (Est(possesseur, Tag::VBZ) && EstLeSeulVerbePossible(possesseur)))
    return;
  GenereMarqueManquantePluriel(possesseur, derivation);
  GenereMarqueManquanteSingulier(possesseur, derivation);
}

}  // namespace parlix::possessif
