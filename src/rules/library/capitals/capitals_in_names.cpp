/*
 * Decides, for one node of a parsed sentence, whether a word that may belong to a name has
 * capitals that do not suit its place, or simply whether it is such a word in given capitals. The
 * functions are conditions: they read the node, its neighbours and its links in the parse tree,
 * and they change nothing. They typically filter on casing and dictionary properties first, then
 * rule out one context after another, and some leave the last word to a language model. No state
 * is shared, so the order of calls is free. The registration function at the end hands the public
 * conditions to the rule engine, while the helpers of the unnamed namespace stay internal.
 */
#include "rules/library/capitals/capitals_in_names.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/capitals.h"
#include "rules/library/shared/capitals_in_titles.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/lookup.h"
#include "sentence/predicates/collocations.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// The number comes from the tag given to the node, and a null node counts as not singular.
bool AuSingulier(const NoeudEN* n) { return n && n->DonneNoFlexionSelonTag() == Flexion::Base; }

bool PeutEtreUnTerritoire(const NoeudEN* n) {
  return PeutEtre(n, Propriete::Cite) || PeutEtre(n, Propriete::Region) || PeutEtre(n, Propriete::Pays);
}

// "Oxford university", but not "French university" or "Smith university".
bool NommeLInstitution(const NoeudEN* mot, const NoeudEN* institution) {
  // A capital at the start of a sentence proves little, so there the word must also be tagged as a
  // proper noun or be a possible city, region or country. Elsewhere an initial capital is enough.
  const bool majuscule = Est(mot, ClasseCasse::Initiale) || Est(mot, {Mot::US, Mot::UnitedStates}) ||
                         (Est(mot, ClasseCasse::InitialePhrase) && (TagNomPropre(mot) || PeutEtreUnTerritoire(mot)));
  // The word must modify a noun. A proper noun that cannot be a territory is turned down here,
  // which is what stops "Smith university" while "Oxford university" goes on.
  if (!majuscule || !Est(mot, {Relation::nn, Relation::amod}) ||
      (TagNomPropre(mot) && !PeutEtreUnTerritoire(mot) && !Est(mot, u"labour")))
    return false;
  // Words of origin keep their capital in any case and so do not show that a name is meant:
  // "French university" stops here. The following word gets a similar test.
  if (Est(mot, {Propriete::Habitant, Propriete::AdjOrigine}) || LangueNaturelle(Suivant(mot)) ||
      Est(Suivant(mot), Propriete::AdjOrigine) || (Est(mot, u"Tory") && Est(institution, u"party")))
    return false;
  return !Entre(mot, institution, UnDe(Ponctuation, Det)) && !ModeleDeLanguePrefereMinusculeSurLesDeuxMots(mot);
}

// "the ministry of Education"
bool CompleteLInstitution(const NoeudEN* preposition) {
  // The capitalised word after "of" or "for" must be a known common word. A proper noun, a place
  // or a word that may take a capital anyway would be capitalised without being part of the
  // institution's name.
  return Est(preposition, {u"of", u"for"}) && Fille(preposition, [](const NoeudEN* mot) {
           return Est(mot, ClasseCasse::Initiale) && Connu(mot) && !TagNomPropre(mot) && !Est(mot, Propriete::MajOK) &&
                  !Lieu(mot);
         });
}

bool EstNomDInstitution(const NoeudEN* n) {
  // "force" counts only straight after "military", and "center" does not count after "city".
  return Est(n, Propriete::Institution) && !Est(n, {u"company", u"military"}) &&
         !(Est(n, u"force") && !Est(Precedent(n), u"military")) && !(Est(n, Mot::Center) && Est(Precedent(n), u"city"));
}

bool InstitutionANommer(const NoeudEN* n) {
  // A lower-case adjective with a capitalised word between it and the noun, as in "local Oxford
  // university", qualifies the whole phrase, and the noun is then left alone.
  const auto qualifieUnNom = [&](const NoeudEN* fille) {
    return Adj(fille) && Est(fille, ClasseCasse::Minuscules) && Entre(fille, n, CommenceParMaj);
  };
  const auto nomme = [&](const NoeudEN* fille) {
    return NommeLInstitution(fille, n) || (!Est(n, Mot::Organization) && CompleteLInstitution(fille));
  };
  return AuSingulier(n) && !Fille(n, AOuAn) && !Fille(n, qualifieUnNom) && Fille(n, nomme);
}

// "the Ministry of education", "the Federal reserve Bank"
bool PartieDInstitutionANommer(const NoeudEN* n) {
  // After "of", the head is two links up: from "education" to "of" to "Ministry". Without it, the
  // head is the direct parent: from "reserve" to "Bank". The head must itself be a capitalised
  // singular institution, without "a" or "an".
  const bool apresOf = Est(Mere(n), u"of");
  const NoeudEN* tete = apresOf ? Mere(Mere(n)) : Mere(n);
  if (!CommenceParMaj(tete) || !Est(tete, Propriete::Institution) || Est(tete, Propriete::AbrevDe) ||
      !AuSingulier(tete) || Fille(tete, AOuAn))
    return false;
  const bool avantLaTete = Precede(n, tete);
  // The object of a preposition is accepted on its relation alone, but a modifier has to stand
  // before the head.
  if (!Est(n, Relation::pobj) && !(Est(n, {Relation::nn, Relation::amod}) && avantLaTete)) return false;
  if (TraitUnion(Precedent(n)) || MotDevantCommencerParMinDansTitre(n) || (Adj(n) && Fille(n, Relation::advmod)) ||
      (PrepSelonCateg(Precedent(n)) && Precedent(n) != Mere(n)))
    return false;
  // Before the head, punctuation of the kind tested by Ponctuation breaks the name; after it, only
  // final punctuation does.
  if (Entre(n, tete, avantLaTete ? Ponctuation : PonctFinale)) return false;
  return apresOf ? !ModeleDeLanguePrefereTeteDevant(tete, n) : !ModeleDeLanguePrefereMinusculeSurLesDeuxMots(n);
}

bool EstPointCardinal(const NoeudEN* n) {
  return Est(n, {Propriete::PointCardinal, Propriete::PointCardinalComposay}) && !Est(n, Propriete::AbrevDe);
}

// "North and South", "East vs. West", "North and South America"
bool OpposeAUnAutrePointCardinal(const NoeudEN* n) {
  // The other point may be a node of its own or part of a longer proper noun. For a single node
  // "South America", the first piece is "South", which is looked up as "south".
  const auto autrePoint = [](const NoeudEN* mot) {
    if (PointCardinalMajuscule(mot)) return true;
    return TagNomPropre(mot) &&
           (PointCardinalMajuscule(Precedent(mot)) ||
            EstMotDicoAvecAttribut(EnMinuscules(Jetonise(MotDe(mot), u' ').front()), Propriete::PointCardinal));
  };
  const auto contre = UnDe(Mot::Vs, u"/");
  // Four ways to be opposed: a coordinated daughter, a coordinated mother preceded by "the", or a
  // point on the far side of "vs." or "/", to the right or to the left. The "the" is required only
  // when the node is the second member.
  return Fille(n, Tous(Relation::conj, autrePoint)) ||
         (Est(n, Relation::conj) && PointCardinalMajuscule(Mere(n)) && Est(Precedent(Mere(n)), u"the")) ||
         (contre(Suivant(n)) && PointCardinalMajuscule(Suivant(n, 2))) ||
         (contre(Precedent(n)) && PointCardinalMajuscule(Precedent(n, 2)));
}

bool EstListeAvecUnAutreParent(const NoeudEN* n) {
  const auto parent = [](const NoeudEN* mot) { return Est(mot, Propriete::MembreDeFamille); };
  // A comma joins two kinship terms only if a coordinating conjunction follows within five words;
  // otherwise it may just end a clause.
  const bool apresUnParent =
      parent(Precedent(n, 2)) &&
      (ConjonctionCoordination(Precedent(n)) || (Virgule(Precedent(n)) && ADroite(n, ConjonctionCoordination, 5)));
  return apresUnParent || (VirguleOuConjCoord(Suivant(n)) && parent(Suivant(n, 2))) ||
         (Est(n, Relation::conj) && !Est(Mere(n), ClasseCasse::Initiale)) || EstCoordonnayAvecMotToutEnMinDansListe(n);
}

bool EstParentQualifie(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  // A word that marks the term as a common noun: "my mom", "her uncle". "dear" is let off below
  // because it goes with a name as well, though the other tests of the return still apply.
  const bool apresUnQualificatif = Satisfait(avant, UnDe(Adj, Det, u"one", u"which", u"her", u"step")) ||
                                   PeutEtre(avant, Categorie::Verb, Flexion::ParticipePasse);
  return (apresUnQualificatif && !Est(avant, u"dear")) || Fille(n, UnDe(Det, Relation::nn, Relation::poss)) ||
         Est(n, {Relation::nn, Relation::poss, Relation::dep}) || Autour(n, UnDe(TraitUnion, u"/", u"of"), 1) ||
         (Est(n, Relation::pobj) && Est(Mere(n), u"of"));
}

// "keep mum", "cry uncle", "be father to"
bool EstParentDansUneLocution(const NoeudEN* n) {
  // The verb is looked for two words back, so "call me uncle" is caught while "call uncle" is not.
  return Est(Precedent(n, 2), Mot::Call) || (Est(n, u"mum") && Est(Precedent(n), Mot::Keep)) ||
         (Est(n, u"uncle") && Est(Precedent(n), {Mot::Say, Mot::Yell, Mot::Cry})) ||
         (Est(n, u"father") && Est(Precedent(n), Mot::Be) && Est(Suivant(n), u"to"));
}

}  // namespace

// ---- Institutions and events ----

bool InstitutionAEcrireEnMinuscules(const NoeudEN* n) {
  if (!Est(n, ClasseCasse::Initiale) || !Est(n, Propriete::Institution) || !Est(n, Flexion::Pluriel) ||
      PeutEtre(n, Categorie::NP) || CommenceParMaj(Suivant(n)))
    return false;
  if (Est(n, u"publishers") || (Est(n, u"courts") && Est(Precedent(n), ClasseCasse::Initiale))) return false;
  // Two capitalised words before the noun suggest a full name, unless the nearer one is a proper
  // noun: in "Harvard and Yale Universities", "Yale" is one, so the check goes on. More than two
  // title capitals in the sentence also stop it, since the capital may then be a matter of style.
  return !(CommenceParMaj(Precedent(n)) && !TagNomPropre(Precedent(n)) && CommenceParMaj(Precedent(n, 2))) &&
         n->DonneHypothese()->DonneNbMajusculesDeTitre() <= 2;
}

bool MotEnMinDevantCommencerParMajDansNomInstitution(const NoeudEN* n) {
  if (!Est(n, ClasseCasse::Minuscules) || Est(n, u"government")) return false;
  // The institution noun itself needs something that names it; another word needs a capitalised
  // institution as its head. "company", which EstNomDInstitution refuses, therefore takes the
  // second path.
  return EstNomDInstitution(n) ? InstitutionANommer(n) : PartieDInstitutionANommer(n);
}

bool NomDansCombiDeMinister(const NoeudEN* n) {
  return Nom(n) && Est(Suivant(n), u"minister") && EstCombinaisonAttestee(Suivant(n), n, Relation::nn);
}

bool EvenementAMajusculiser(const NoeudEN* n) {
  if (!Est(n, Propriete::Event) || !Est(n, ClasseCasse::Minuscules) || !AuSingulier(n) ||
      Est(n, {u"event", u"meeting"}) || (Est(n, Mot::ShowNoun) && Est(Suivant(n), u"that")))
    return false;
  // A preceding word is required because the language model is asked about that word, not about n.
  // Among determiners only "the" is accepted: "a festival" is a common noun.
  return Precedent(n) && !Fille(n, Tous(Det, Non(Mot::The))) &&
         !ModeleDeLanguePrefereMinusculeSurLesDeuxMots(Precedent(n));
}

// ---- Places and streets ----

bool LieuCommencantParUneMajuscule(const NoeudEN* n) {
  // Compass points have their own conditions further down, and "earth" is left out although it may
  // count as a place.
  return Lieu(n) && Est(n, ClasseCasse::Initiale) && !Est(n, Propriete::PointCardinal) && !Est(n, u"earth");
}

// The exclusions above do not bind a region: Region(n) is enough by itself.
bool LieuCommencantParUneMajusculeOuRegion(const NoeudEN* n) { return LieuCommencantParUneMajuscule(n) || Region(n); }

// The modifier must touch its head, with no word between them.
bool PartieDunNomDeLieuAMajusculiser(const NoeudEN* n) {
  return Est(n, ClasseCasse::Minuscules) && Est(n, {Relation::nn, Relation::amod}) && Mere(n) == Suivant(n) &&
         !MotDevantCommencerParMinDansTitre(n) && !ModeleDeLanguePrefereMinusculeSurLesDeuxMots(n);
}

bool OdonymeCommencantParUneMaj(const NoeudEN* n) {
  return Est(n, Propriete::Odonyme) && Est(n, ClasseCasse::Initiale);
}

bool OdonymeSingMinDevantEtreMaj(const NoeudEN* n) {
  if (!Est(n, Propriete::Odonyme) || !Est(n, ClasseCasse::Minuscules) || n->EstCorrige() || !Est(n, Flexion::Base) ||
      Est(n, Mot::Way) || Autour(n, &NoeudEN::EstTraitDUnion, 1))
    return false;
  const NoeudEN* nom = Precedent(n);
  // At the start of a sentence or segment the capital counts only if the word is an adjective, a
  // noun or a proper noun. An article before the name shows a common use.
  const bool nomme = CommenceParMaj(nom) &&
                     (!DebutPhraseOuSegment(nom) || AdjOuNomSelonCateg(nom) || Est(nom, Categorie::NP)) &&
                     !AOuThe(Precedent(nom));
  // An ordinal does the work of a name: in "5th avenue", "5th" has no capital but passes here.
  if ((!nomme && !Est(nom, Categorie::ArabicNumOrd)) || AOuThe(n->TrouveDeterminant())) return false;
  // "place" is too common a word for a name alone to settle it, so a house number is needed too:
  // "12 Baker place" passes, "Baker place" does not.
  if (Est(n, Mot::Place)) return Est(Precedent(nom), Categorie::ArabicNumCard);
  return !(Est(n, Mot::Road) && Est(nom, u"ring")) && !(Est(n, Mot::Court) && Nom(Suivant(n)));
}

bool TopoGeneriqueMinDevantEtreMaj(const NoeudEN* n) {
  const NoeudEN* nom = Precedent(n);
  if (!Est(n, Propriete::TopoGenerique) || !Est(n, ClasseCasse::Minuscules) || !NomOuAdjCommenceParMaj(nom) ||
      Est(n, Flexion::Pluriel))
    return false;
  // A following noun makes the word a modifier, and "of" starts a complement; in neither case does
  // it close the name before it.
  if (Est(n, {Mot::Channel, Mot::State, Mot::Land, Mot::Region, Mot::Coastline}) || Est(Suivant(n), Mot::Of) ||
      Nom(Suivant(n)))
    return false;
  if (TagAdjectif(nom) && (Adj(Precedent(nom)) || MotContient(nom, u"-"))) return false;
  // Two coordinated names, as in "the Atlantic and Pacific ocean", are left alone.
  if (Satisfait(Precedent(nom), UnDe(ConjonctionCoordination, TraitUnion, Tiret)) &&
      NomOuAdjCommenceParMaj(Precedent(nom, 2)))
    return false;
  // "a", "any" or a possessive points to a common noun, whereas "the" or no determiner is
  // compatible with a name.
  return !Satisfait(n->TrouveDeterminant(), UnDe(AOuAn, u"any", DeterminantPossessif));
}

// The general test still applies in full; the short list only narrows the words for which its
// answer is taken as certain.
bool TopoGeneriqueMinDevantEtreMajAvecCertitude(const NoeudEN* n) {
  return Est(n, {u"city", u"county", u"district", u"prefecture"}) && TopoGeneriqueMinDevantEtreMaj(n);
}

// ---- Compass points ----

bool PointCardinalMajuscule(const NoeudEN* n) {
  // The second case lets in hyphenated points such as "North-East", whose inner capital makes the
  // casing mixed. A capital due only to the start of the sentence is not accepted.
  const bool majuscule =
      Est(n, ClasseCasse::Initiale) || (Est(n, ClasseCasse::Mixte) && CommenceParMaj(n) && MotContient(n, u"-"));
  return majuscule && (EstPointCardinal(n) ||
                       (NomPropre(n) && PeutEtre(n, Propriete::PointCardinal) && !Est(n, Propriete::AbrevDe)));
}

bool PointCardinalMinuscule(const NoeudEN* n) { return EstPointCardinal(n) && Est(n, ClasseCasse::Minuscules); }

bool PointCardinalMajusculeAmbiguMinuscule(const NoeudEN* n) {
  constexpr int kMaxNoeudsDUnTitre = 8;
  if (!PointCardinalMajuscule(n) || n->EstCorrige() || DansRefBiblio(n) || EntreGuillemets(n) ||
      Autour(n, TraitUnionCollay, 1))
    return false;
  // Inside a title, institution or event the capital is normally kept. The test goes on only in a
  // title whose words take initial capitals, and only if no known capitalised common word stands
  // within three words to the left.
  if (DansTitreOuInstitutionOuEvt(n) &&
      (!DansTitreAvecMajInit(n) || AGauche(n, Tous(ClasseCasse::Initiale, Connu, Non(Categorie::NP)), 3)))
    return false;
  const Hypothese* phrase = n->DonneHypothese();
  // The length limit concerns sentences in title case: one of nine nodes stops here, one of eight
  // goes on.
  if ((phrase->DonneNbNoeuds() > kMaxNoeudsDUnTitre && phrase->EstEnCasseDeTitre()) || OpposeAUnAutrePointCardinal(n))
    return false;
  // A comma and an initial after the word make it look like a surname, as in "North, D.".
  if (EstSuiviDUneAnneeDeReference(n) || (Virgule(Suivant(n)) && Est(Suivant(n, 2), &NoeudEN::EstInitiale)))
    return false;
  // An adjective may stand between the article and the point: in "the far North", "the" is two
  // words back.
  const bool apresThe = Est(Precedent(n, Adj(Precedent(n)) ? 2 : 1), u"the");
  // Without "the" the word is taken as a direction, as in "drive North". With "the", a noun, "of"
  // or nothing at all must follow: in "in the North." the full stop follows, so the result is
  // false.
  return !apresThe || !Suivant(n) || Nom(Suivant(n)) || Est(Suivant(n), u"of");
}

// ---- Titles and kinship terms ----

bool TitreDeFonctionEnMaj(const NoeudEN* n) {
  // A node tagged as a proper noun needs only one possible reading as a title. Any other node must
  // be a title in its present reading, with a lemma that has no capital of its own.
  const bool titre =
      Est(n, Categorie::NP) ? PeutEtre(n, Propriete::TitreOK) : Est(n, Propriete::TitreOK) && !LemmeCommenceParMaj(n);
  return titre && Est(n, ClasseCasse::Initiale) && !n->DonneHypothese()->EstEnCasseDeTitre() &&
         !DansTitreOuInstitutionOuEvt(n);
}

bool TitreDeFonctionEnMinSuiviDeNomPropre(const NoeudEN* n) {
  return Est(n, ClasseCasse::Minuscules) && TitreDeFonctionSuiviDeNomPropre(n);
}

bool MembreDeFamilleAMajusculiser(const NoeudEN* n) {
  // These words describe a relation or a person but do not serve as a form of address in place of
  // a name, so they are refused whatever surrounds them.
  static constexpr Vue kJamaisUnNom[] = {u"child", u"parent", u"husband", u"wife", u"girl",
                                         u"boy",   u"kid",    u"bro",     u"pop",  u"patriarch"};
  return Est(n, Propriete::MembreDeFamille) && Est(n, ClasseCasse::Minuscules) && AuSingulier(n) &&
         !Est(n, kJamaisUnNom) && DansPhrase(n) && !EntreGuillemets(n) && !EstParentQualifie(n) &&
         !EstListeAvecUnAutreParent(n) && !EstParentDansUneLocution(n);
}

// ---- Currencies and seasons ----

bool MonnaieEnMajusculeAMinusculiser(const NoeudEN* n) {
  // "euro" and "euros" are accepted by spelling, even if their reading lacks the currency property
  // or has a capitalised lemma.
  if (!Est(n, ClasseCasse::Initiale) ||
      !((Est(n, Propriete::Monnaie) && !LemmeCommenceParMaj(n)) || Est(n, {u"euro", u"euros"})))
    return false;
  // A capitalised word before the currency usually means a longer name, but one for a language or
  // a people takes its capital anyway: "Canadian Dollar" goes on.
  if (TraitUnion(Precedent(n)) || CommenceParMaj(Suivant(n)) ||
      (Est(Precedent(n), ClasseCasse::Initiale) && !LangueNaturelle(Precedent(n)) && !Habitant(Precedent(n))))
    return false;
  // A currency that may also be a proper noun is left alone if a proper noun stands within two
  // words.
  return !(Est(n, Relation::conj) && !Est(Mere(n), Propriete::Monnaie)) &&
         !(PeutEtre(n, Categorie::NP) && Autour(n, TagNomPropre, 2));
}

bool SaisonEnMajusculeAMinusculiser(const NoeudEN* n) {
  static constexpr Vue kPrepositions[] = {u"in", u"during", u"until", u"till"};
  if (!PeutEtre(n, Propriete::Saison) || !Est(n, ClasseCasse::Initiale) || Est(Suivant(n), ClasseCasse::Initiale))
    return false;
  // The search to the left stops at a capitalised word or at an ordinary lower-case one. Stopping
  // at a capitalised word suggests a run of capitals in which the season's own proves nothing.
  if (Est(AGauche(n, UnDe(ClasseCasse::Initiale, EstMotOrdinaireEnMinuscules)), ClasseCasse::Initiale)) return false;
  // With a year after it, the result is settled here and the signs below are not consulted.
  // "Spring 2019" passes, but "(Spring 2019)", "Spring 2019 issue" and a season after a newspaper
  // and a comma date a publication and keep the capital.
  if (AnneeEnChiffresEntre1001Et2100(Suivant(n))) {
    return !(ParentheseOuvrante(Precedent(n)) && ParentheseFermante(Suivant(n, 2))) && !Est(Suivant(n, 2), u"issue") &&
           !(Virgule(Precedent(n)) && Est(Precedent(n, 2), {Propriete::NewspaperSing, Propriete::NewspaperPlur}));
  }
  // Without a year, one sign of time is enough: "Spring of 2019", "in Spring", "each Spring", "in
  // the Spring" or another season within two words.
  return (Est(Suivant(n), u"of") && ADroite(Suivant(n), UnDe(AnneeEnChiffresEntre1001Et2100, Mot::Year), 2)) ||
         Est(Precedent(n), kPrepositions) || Est(Precedent(n), {u"each", u"every", u"last", u"next", u"this"}) ||
         (Det(Precedent(n)) && Est(Precedent(n, 2), kPrepositions)) || Autour(n, Propriete::Saison, 2) ||
         n->EstSaison();
}

void EnregistreMajusculesDansLesNoms(RegistreFonctionsRegles& registre) {
  // A new public condition must be added to this list to be registered.
  ENREGISTRE(registre, InstitutionAEcrireEnMinuscules, MotEnMinDevantCommencerParMajDansNomInstitution,
             NomDansCombiDeMinister, EvenementAMajusculiser, LieuCommencantParUneMajuscule,
             LieuCommencantParUneMajusculeOuRegion, PartieDunNomDeLieuAMajusculiser, OdonymeCommencantParUneMaj,
             OdonymeSingMinDevantEtreMaj, TopoGeneriqueMinDevantEtreMaj, TopoGeneriqueMinDevantEtreMajAvecCertitude,
             PointCardinalMajuscule, PointCardinalMinuscule, PointCardinalMajusculeAmbiguMinuscule,
             TitreDeFonctionEnMaj, TitreDeFonctionEnMinSuiviDeNomPropre, MembreDeFamilleAMajusculiser,
             MonnaieEnMajusculeAMinusculiser, SaisonEnMajusculeAMinusculiser);
}

}  // namespace parlix
