// Finds who and where: the writer and the reader, third persons, the names of people, bodies and places, and
// complements of place.
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/predicates/queries.h"
#include "typography/views/pragmatic.h"

namespace parlix::vues {
namespace {

// A listed word counts as the writer or reader when it is also tagged PRP. "us" is not in the list
// because TrouveInterlocuteur tests it by Mot::Us, whatever its tag.
constexpr Vue kInterlocuteurs[] = {u"I", u"me", u"myself", u"we", u"ourselves", u"you", u"yourself", u"yourselves"};
constexpr Vue kTiers[] = {u"each other", u"he",      u"her",      u"his",       u"whose",   u"who",
                          u"whom",       u"him",     u"it",       u"she",       u"them",    u"they",
                          u"hers",       u"theirs",  u"its",      u"their",     u"herself", u"himself",
                          u"itself",     u"oneself", u"themself", u"themselves"};
constexpr Vue kAvantUnePersonne[] = {u"by",   u"chez",      u"because of", u"according to", u"in spite of",
                                     u"sans", u"thanks to", u"with",       u"without"};

// "Street", "Lake", "University"
constexpr Propriete kGeneriquesDeLieu[] = {Propriete::TopoGenerique, Propriete::Institution, Propriete::Odonyme,
                                           Propriete::OdonymeSecondaire};

// Bounds a name in two units: as a distance between nodes after "dear", and as a count of nodes
// other than punctuation in DonneFinDeNomDePersonne. Changing it moves both limits.
constexpr int kMaxNoeudsNom = 4;

bool EstInconnuAMajuscule(const NoeudEN* n) { return Est(n, &NoeudEN::EstNomPropreEnMajuscules); }
bool EstPrenom(const NoeudEN* n) { return Est(n, &NoeudEN::EstPrenomAvecMajuscule); }
bool EstNomDeFamille(const NoeudEN* n) { return Est(n, &NoeudEN::EstNomDeFamilleAvecMajuscule); }
bool EstInitiale(const NoeudEN* n) { return Est(n, &NoeudEN::EstInitiale); }
bool EstTitre(const NoeudEN* n) { return Est(n, &NoeudEN::EstTitreDeFonction) || Est(n, Propriete::Monsieur); }
// Accepts the capital that merely opens a sentence as well. Where that capital would prove
// nothing, the rules below ask for ClasseCasse::Initiale alone.
bool AMajusculeInitiale(const NoeudEN* n) { return Est(n, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase}); }
bool EstNomPropreDeLieu(const NoeudEN* n) { return Est(n, Categorie::NP) && n->EstNomDeLieu(); }

bool PeutAvoir(const NoeudEN* n, std::span<const Propriete> proprietes) {
  for (const Propriete propriete : proprietes) {
    if (PeutEtre(n, propriete)) return true;
  }
  return false;
}

bool PeutEtreDirection(const NoeudEN* n) {
  return PeutEtre(n, Propriete::PointCardinal) || PeutEtre(n, Propriete::PointCardinalComposay);
}

// ---- Vocatives ----

const NoeudEN* TrouveApostrophe(const NoeudEN* n) {
  // Answers the last node of the address that starts at n, or null. That is n itself, except after
  // "dear", where the address may run over several words. n must not be null.
  const NoeudEN *precedent = Precedent(n), *suivant = Suivant(n);
  if (Est(precedent, u"dear") && !n->EstPonctuation()) {
    // Steps over an optional "my", so that avant is what stands before the whole opening: for both
    // "dear Anna" and "my dear Anna" at the start of a sentence it is null.
    const NoeudEN* avant = Precedent(precedent, Est(Precedent(precedent), u"my") ? 2 : 1);
    const NoeudEN* signe = ADroite(n, &NoeudEN::EstPonctSaufTDU);
    const NoeudEN* fin = signe ? Precedent(signe) : n->DonneDernierNoeudPhrase();
    // "dear" has to open the sentence or follow a comma, and the next punctuation mark must be
    // near. Otherwise the word still gets the ordinary tests below.
    if ((!avant || Virgule(avant)) && Distance(n, fin) <= kMaxNoeudsNom) return fin;
  }
  const bool enTete = !precedent && Virgule(suivant);
  // A form of address such as "Sir" needs no capital or name test: opening the sentence before a
  // comma, or standing between two punctuation marks, is enough.
  if (Est(n, Propriete::Monsieur) && (enTete || (Ponctuation(precedent) && Ponctuation(suivant)))) return n;
  if (!EstInconnuAMajuscule(n) && !Est(n, Propriete::Prenom)) return nullptr;
  // "John, come here", but not "John, I think, is right".
  if (enTete) return Est(Suivant(ADroite(suivant, Virgule)), &NoeudEN::EstVerbe) ? nullptr : n;
  // The closing address, as in "Come here, John.": a comma before, and one last mark after, with
  // nothing behind it. Place names are refused, since a sentence may well end on ", Paris.".
  return Virgule(precedent) && Ponctuation(suivant) && !Suivant(suivant) && !n->EstNomDeLieu() ? n : nullptr;
}

// ---- Names of people ----

bool EstMotDeNomDePersonne(const NoeudEN* n) {
  const NoeudEN *precedent = Precedent(n), *suivant = Suivant(n);
  if (!n || Est(suivant, {Categorie::Number, Categorie::Hour})) return false;  // "John 3:16"
  // Known names pass before the exclusions below, so a first name that is also a city is still a
  // name word. Moving this test down would lose it.
  if (EstNomDeFamille(n) || EstPrenom(n) || EstInitiale(n) || n->EstPersonnageAvecMajuscule()) return true;
  if (n->EstCorrige() || Est(n, u"I") || PeutEtre(n, Propriete::Habitant) ||
      Est(n, {Propriete::Cite, Propriete::Region, Propriete::Pays, Propriete::Institution})) {
    return false;
  }
  // From here on the word is not a known name, so its capital has to mean something. At the start
  // of a sentence it does so just for a word that Connu rejects.
  if (!Est(n, ClasseCasse::Initiale) && !(Est(n, ClasseCasse::InitialePhrase) && !Connu(n))) return false;
  // Directly after a first name, an initial or a word like "Mr", the capital suffices, even for an
  // ordinary word: "Baker" in "John Baker".
  if (EstPrenom(precedent) || Est(precedent, Propriete::Monsieur) || EstInitiale(precedent)) return true;
  // A capitalised neighbour that is neither one of those nor a title suggests a heading or the
  // name of a thing, so the word is refused before its other neighbours are looked at.
  if (Est(precedent, ClasseCasse::Initiale) && !EstTitre(precedent)) return false;
  const auto estInconnu = [](const NoeudEN* m) { return AMajusculeInitiale(m) && !Connu(m); };
  return estInconnu(precedent) || estInconnu(suivant) || EstInitiale(suivant) || EstNomDeFamille(suivant);
}

// "Jr.", "III", "PhD"
bool EstSuffixeDeNom(const NoeudEN* n) {
  if (!Est(n, {Categorie::RomanNumCard, Categorie::RomanNumOrd}) && !Est(n, Propriete::Diplome) &&
      !Est(n, {u"Jr", u"Jr.", u"Jnr", u"Sr", u"Sr.", u"Snr"})) {
    return false;
  }
  // Commas are skipped and suffixes may be chained. In "Smith, Jr., PhD", "PhD" looks left to
  // "Jr.", which looks left to "Smith". Each call moves left, so the recursion ends.
  const NoeudEN* avant = AGauche(n, PasVirgule);
  return EstPrenom(avant) || EstNomDeFamille(avant) || EstSuffixeDeNom(avant);
}

// The closing mark of the nickname that opens here: John “Jack” Smith.
const NoeudEN* DonneFinDeSurnom(const NoeudEN* n) {
  if (!GuilOuvrant(n) || !(EstPrenom(Precedent(n)) || EstInitiale(Precedent(n)))) return nullptr;
  // The search for the closing mark is bounded by 3, so a long quotation after a first name is not
  // taken for a nickname. Each node in between must have a capital.
  const NoeudEN* fermant = ADroite(n, GuilFermant, 3);
  return TousEntre(n, fermant, AMajusculeInitiale) ? fermant : nullptr;
}

// Tells whether this mark may stand inside a name without ending it: the comma of "Smith, Jr.",
// the hyphen of "Jean-Paul", or either quotation mark around a nickname.
bool EstSeparateurDansNom(const NoeudEN* n) {
  const NoeudEN *precedent = Precedent(n), *suivant = Suivant(n);
  if (Virgule(n)) return (EstNomDeFamille(precedent) || EstSuffixeDeNom(precedent)) && EstSuffixeDeNom(suivant);
  if (Est(n, &NoeudEN::EstTraitDUnion)) return AMajusculeInitiale(precedent) && Est(suivant, ClasseCasse::Initiale);
  // A closing mark is checked from its opener: the nickname that opens on the left must end on
  // this very node, otherwise the mark belongs to some other quotation.
  return DonneFinDeSurnom(n) || (GuilFermant(n) && DonneFinDeSurnom(AGauche(n, GuilOuvrant, 3)) == n);
}

bool EstTitreAvantNom(const NoeudEN* n) { return EstTitre(n) && EstMotDeNomDePersonne(Suivant(n)); }
// Looks past one comma, so "Zorn who" and "Zorn, who" are treated alike.
bool EstSuiviDeWho(const NoeudEN* n) { return Est(Suivant(n, Virgule(Suivant(n)) ? 2 : 1), u"who"); }

// Decides whether a name starts at n, which must not be null. The strong clues come first and
// return true at once; the general rule at the end also checks that n does not continue a name
// begun earlier.
bool EstDebutDeNomDePersonne(const NoeudEN* n) {
  const NoeudEN *precedent = Precedent(n), *suivant = Suivant(n);
  // True when the word before already belongs to a name. It blocks every way in below except a
  // title before an unknown word, which may start a name even there.
  const bool suiteDUnNom = EstMotDeNomDePersonne(precedent);
  if (EstInconnuAMajuscule(suivant) && (EstTitre(n) || (EstInitiale(n) && !suiteDUnNom))) return true;

  // An unknown name, where only a person would stand.
  if (EstInconnuAMajuscule(n) && !suiteDUnNom) {
    // One unknown word is enough after "by" or "with", under a verb of speech, or before "who":
    // "by Zorn", "Zorn, who".
    if (Est(precedent, kAvantUnePersonne) || Est(Mere(n), Propriete::VerbeDeParole) || EstSuiviDeWho(n)) return true;
    const NoeudEN* apres = Suivant(n, 2);
    // Two unknown words in a row need a weaker clue: a verb after them, "who", or a conjunction
    // leading to another name, as in "Bral Zorn and Anna".
    if (EstInconnuAMajuscule(suivant) && (Est(apres, Categorie::Verb) || EstSuiviDeWho(suivant) ||
                                          (ConjonctionCoordination(apres) && EstMotDeNomDePersonne(Suivant(apres))))) {
      return true;
    }
  }
  // In "Dr. John Smith" the name starts at "Dr.": "John" is refused because a title before a name
  // precedes it, and "Smith" because "John" is already a name word. The same goes for a word after
  // a separator, a roman numeral or a hyphen.
  return !n->EstCorrige() && !AOuThe(n) && (EstTitreAvantNom(n) || EstMotDeNomDePersonne(n)) && !suiteDUnNom &&
         !Satisfait(precedent,
                    UnDe(EstTitreAvantNom, EstSeparateurDansNom, Categorie::RomanNumCard, &NoeudEN::EstTraitDUnion));
}

// Null for a long run of capitalised words, which is rather a title.
const NoeudEN* DonneFinDeNomDePersonne(const NoeudEN* n) {
  const NoeudEN* fin = n;
  // Extends the name step by step. A name word or suffix adds one node, a nickname jumps to its
  // closing mark, and another separator brings in the node after it: from "Smith" in "Smith, Jr."
  // the end goes straight to "Jr.".
  while (const NoeudEN* suivant = Suivant(fin)) {
    if (EstMotDeNomDePersonne(suivant) || EstSuffixeDeNom(suivant)) {
      fin = suivant;
    } else if (const NoeudEN* surnom = DonneFinDeSurnom(suivant)) {
      fin = surnom;
    } else if (EstSeparateurDansNom(suivant) && Suivant(suivant)) {
      fin = Suivant(suivant);
    } else {
      break;
    }
  }
  while (Est(Suivant(fin), ClasseCasse::Initiale) && !Est(Suivant(fin), u"I")) fin = Suivant(fin);
  // Starts at 1 for fin, which the loop does not visit. "Smith, Jr." gives 1 + 1 + 0 = 2, while
  // five capitalised words give 1 + 4 = 5, above the limit, hence null.
  int mots = 1;
  for (const NoeudEN* m = n; m != fin; m = Suivant(m)) mots += !m->EstPonctuation();
  return mots <= kMaxNoeudsNom ? fin : nullptr;
}

// "Florence and Anna", "by Florence"
bool EstPrenomSelonContexte(const NoeudEN* n) {
  // Settles words that are both a first name and a place. Beside "and", the word on the other side
  // must be a first name too; after "by", the word alone is enough.
  return Est(n, Propriete::Prenom) &&
         ((Est(Precedent(n), u"and") && Est(Precedent(n, 2), Propriete::Prenom)) ||
          (Est(Suivant(n), u"and") && Est(Suivant(n, 2), Propriete::Prenom)) || Est(Precedent(n), Mot::By));
}

// A stricter test for a name of one word, which has no second word to confirm it. TrouveNomPropre
// does not ask it of longer names.
bool PeutNommerSeulUnePersonne(const NoeudEN* n) {
  if (n->EstNomDeLieu() && !EstPrenomSelonContexte(n)) {
    // A place word may still be a family name, but not after a preposition, where the place is
    // likelier, nor when it is a country, a province or an American state.
    const bool patronyme = Est(n, Propriete::NomDeFamille) && !Est(n, u"Paris") && !PrepSelonCateg(Precedent(n)) &&
                           !Est(n, {Propriete::Pays, Propriete::Province, Propriete::EtatUS});
    if (!patronyme) return false;
  }
  // A word that may be a common noun, and is not a first name, has to be the subject: "Stone
  // laughed" passes.
  if (PeutEtre(n, Categorie::Noun) && !Est(n, Propriete::Prenom) && !Est(n, Relation::nsubj))
    return false;  // "at Stone"
  // Single letters, and words that take a capital for another reason, such as weekdays, months,
  // languages and peoples, do not name a person alone.
  return n->DonneLongueur() > 1 &&
         !Est(n, {Propriete::JourModerne, Propriete::Mois, Propriete::Saison, Propriete::Planete}) &&
         !PeutEtre(n, Propriete::LangueNaturelle) && !PeutEtre(n, Propriete::Habitant) && !PeutEtreDirection(n);
}

// "12 Main Street, Boston": the name after a street, past its comma, is that of the municipality.
bool SuitUnNomDeRue(const NoeudEN* virgule) {
  constexpr int kMotsDUneRue = 6;
  // Without a comma finRue stays null, the loop does not run and the answer is false, so callers
  // may pass whatever node stands before the name.
  const NoeudEN* finRue = Virgule(virgule) ? Precedent(virgule) : nullptr;
  const NoeudEN* fin = nullptr;
  int mots = 0;
  // Tries each node as the start of the street, leftwards from the comma. For "12 Main Street,
  // Boston" it tries "Street", then "Main". It stops at an earlier comma or after six nodes.
  for (const NoeudEN* m = finRue; m && mots < kMotsDUneRue && !Virgule(m); m = Precedent(m), ++mots) {
    // The street must end exactly at the comma; a street name that stops earlier says nothing
    // about the word after it.
    if (m->TrouveNomDeRue(fin) && fin == finRue) return true;
  }
  return false;
}

// "Lake Victoria", "John Jay College", "in Victoria, Canada"
bool EstNomDeLieuSelonContexte(Plage nom) {
  // Called once the name has both ends, which are read here without a check. The tests go from the
  // clues that suffice alone to those that also need a preposition before the name.
  const NoeudEN* avant = Precedent(nom.debut);
  if (SuitUnNomDeRue(avant)) return true;
  if (PeutEtre(avant, Propriete::PointCardinal) ||
      (!EstPrenom(nom.debut) && (PeutAvoir(nom.debut, kGeneriquesDeLieu) || PeutEtreDirection(nom.debut)))) {
    return true;
  }
  if (nom.debut != nom.fin && !EstTitre(nom.debut)) {
    // Guards names whose last word is also a geographic term: a first name plus a possible family
    // name stays a person. The four words listed below win even then, so "Victoria Park" is a
    // place.
    const bool prenomEtNom = PeutEtre(nom.debut, Propriete::Prenom) && PeutEtre(nom.fin, Propriete::NomDeFamille);
    const bool generique =
        PeutAvoir(nom.fin, kGeneriquesDeLieu) || PeutEtreDirection(nom.fin) || PeutEtre(nom.fin, Propriete::Lieu);
    if (generique && (!prenomEtNom || Est(nom.fin, {u"park", u"hill", u"forest", u"street"}))) return true;
  }
  if (!Est(avant, {u"in", u"at", u"to", u"from", u"near"})) return false;
  const bool virgule = Virgule(Suivant(nom.fin));
  const NoeudEN* apres = Suivant(nom.fin, virgule ? 2 : 1);
  // After the preposition, one of three clues is needed: a place past a comma, with no further
  // capitalised word behind it; a generic word next; or "in" and a place, for a name of one word,
  // as in "at Zorn in Canada".
  return (virgule && EstNomPropreDeLieu(apres) && !CommenceParMajuscule(MotDe(Suivant(apres)))) ||
         Est(apres, kGeneriquesDeLieu) ||
         (Est(apres, u"in") && EstNomPropreDeLieu(Suivant(apres)) && nom.debut == nom.fin);
}

// ---- Places ----

bool EstAdverbeDeLieu(const NoeudEN* n) {
  // Deictic adverbs such as "here" are left out because TrouveDirection marks them with another
  // filter, and TrouveLieu would otherwise take them too early.
  return Est(n, &NoeudEN::EstAdverbe) && Est(n, Propriete::Lieu) && !Est(n, u"between") &&
         !Est(n, {Propriete::Quand, Propriete::Aspect, Propriete::Deictique});
}

bool CoupeLeComplement(const NoeudEN* n) {
  return Satisfait(n, UnDe(Virgule, &NoeudEN::EstConjCoord, &NoeudEN::EstPrepSelonCateg, u"("));
}

const NoeudEN* TrouveComplementDeLieu(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  // The answer is the last node of the complement, or null. Words that are a place by themselves
  // end on n.
  if (Est(n, Categorie::Position) || EstAdverbeDeLieu(n)) return n;
  if (Est(n, u"in") && Est(suivant, u"between")) return suivant;
  // Set phrases that do not locate anything: "since", "above all", "come across".
  if (!n->EstPrepSelonCateg() || Est(n, u"since") || (Est(n, u"above") && Est(suivant, u"all")) ||
      (Est(n, u"across") && Est(Precedent(n), Mot::Come))) {
    return nullptr;
  }
  if (EstAdverbeDeLieu(suivant)) return suivant;

  // The complement is first taken to be all that depends on the preposition in the tree. A
  // preposition with nothing after it fails the next test.
  const NoeudEN* fin = AjusteExtremitesBorne({n, n->DonneDernierDescendant()}).fin;
  if (!Precede(n, fin)) return nullptr;
  const NoeudEN* coupure = Entre(n, fin, CoupeLeComplement);
  if (Est(n, Propriete::Lieu)) {
    // "between 1990 and 2000" and "within a week" are times.
    const NoeudEN* objet = Fille(n, Relation::pobj);
    if (Satisfait(objet, UnDe(Propriete::SNTempoOK, &NoeudEN::EstCardinal, Categorie::Hour))) return nullptr;
    // Stops before the first cut, so "in the house by the river" gives "in the house", and the
    // walk can then resume at "by". fin is tested apart, in case the cutting word comes last.
    return coupure ? Precedent(coupure) : CoupeLeComplement(fin) ? Precedent(fin) : fin;
  }
  // For a preposition that is not one of place by itself, the end of the complement has to be a
  // company or a street name, with no cut on the way.
  const bool nomDeLieu = Est(fin, Propriete::Compagnie) || (Est(fin, Propriete::Odonyme) && !Est(fin, Mot::Way));
  return Est(n, Propriete::LieuAvecNomDeLieu) && nomDeLieu && !coupure ? fin : nullptr;
}

bool EstNomDeLieu(const NoeudEN* n) {
  if (!CommenceParMajuscule(MotDe(n))) return false;
  const NoeudEN* precedent = Precedent(n);
  // Signs that a word which is also a place names a person here: "by Florence", "Florence Zorn",
  // or the word after a title or an initial.
  const bool personne =
      EstPrenomSelonContexte(n) || (Est(n, Propriete::NomDeFamille) && Est(precedent, Mot::By)) ||
      (Est(n, Propriete::Prenom) && (EstNomDeFamille(Suivant(n)) || EstInconnuAMajuscule(Suivant(n)) ||
                                     EstTitre(precedent) || EstInitiale(precedent)));
  if (EstNomPropreDeLieu(n) && !personne && !Est(n, {Propriete::Planete, Propriete::Mois})) return true;
  // "Lake Zorn", "the Gulf of Zorn"
  const auto estGenerique = UnDe(Propriete::Odonyme, Propriete::TopoGenerique);
  // The signs of a person are not consulted here: a street or landscape word directly beside the
  // name, or before its "of", decides alone.
  return (EstInconnuAMajuscule(n) || Est(n, Categorie::NP)) &&
         (Autour(n, estGenerique, 1) || (Est(precedent, u"of") && estGenerique(Precedent(precedent))));
}

bool EstHereOuThere(const NoeudEN* n) {
  // Tag::EX is the "there" of "there is", which points nowhere.
  return Est(n, Propriete::Deictique) && Est(n, Propriete::Lieu) && !Est(n, Tag::EX);
}

// "Paris", "North Carolina"
const NoeudEN* TrouveNomDeLieu(const NoeudEN* n) {
  if (EstNomDeLieu(n)) return n;
  // A capitalised compass word counts as part of the name when a place name follows, and the
  // stretch then ends on that second word. Alone it gives null.
  const bool pointCardinal = n->DonneMot().CommenceParMajuscule() && n->EstPointCardinalOuAbreviation();
  return pointCardinal && EstNomDeLieu(Suivant(n)) ? Suivant(n) : nullptr;
}

// "there", "over there"
const NoeudEN* TrouveDirection(const NoeudEN* n) {
  if (EstHereOuThere(n)) return n;
  const bool particule = Est(n, {u"down", u"in", u"out", u"over", u"right", u"under", u"up"});
  return particule && EstHereOuThere(Suivant(n)) ? Suivant(n) : nullptr;
}

}  // namespace

// When nothing is found the end of the stretch is null, which makes the whole result false,
// whatever its filter. The other detectors rely on the same convention.
Trouvaille TrouveInterlocuteur(const NoeudEN* n) {
  const bool pronom = (Est(n, kInterlocuteurs) && Est(n, Tag::PRP)) || Est(n, Mot::Us);
  return {{n, pronom ? n : TrouveApostrophe(n)}, Pragma::Interlocuteurs};
}

Trouvaille TrouveNomPropre(const NoeudEN* n) {
  if ((n->EstSigle() && Est(n, Propriete::Compagnie)) || Est(n, Propriete::SigleOrganisation))
    return {{n, n}, Pragma::Collectivites};
  // Beyond acronyms, a name has to lie in a noun phrase and start at this node. The later tests
  // reject or relabel the stretch found here.
  if (!n->DansSN() || !EstDebutDeNomDePersonne(n)) return {};
  Plage nom{n, DonneFinDeNomDePersonne(n)};
  if (!nom || (nom.fin == n && !PeutNommerSeulUnePersonne(n))) return {};

  if (nom.fin != n && PeutEtre(nom.fin, Categorie::Noun, Flexion::Pluriel) && !PeutEtre(nom.fin, Categorie::NP))
    return {};  // "Summer Games"

  // A family name takes in an unknown first name, but not a longer run of capitalised words.
  if (EstNomDeFamille(n) && Est(Precedent(n), n->DonneClasseCasse())) {
    // With one capitalised word before a known family name, the stretch grows to the left: "Bral
    // Smith" starts at "Bral" even when n is "Smith". With two, it is refused.
    if (Est(Precedent(n, 2), n->DonneClasseCasse())) return {};
    nom.debut = Precedent(n);
  }
  // An article before the name rules it out, as in "the Smith house", unless a title opens a
  // longer name: "the Doctor Zorn".
  if (AOuThe(Precedent(nom.debut)) && !(EstTitre(nom.debut) && nom.debut != nom.fin)) return {};
  if (Est(Suivant(nom.fin), &NoeudEN::EstTraitDUnion) || EstExactement(nom.debut, u"Royal")) return {};
  if (Est(nom.fin, u"Ben") && EstExactement(Precedent(nom.fin), u"Big")) return {};
  // Asked after the start has been settled, since the verdict depends on the first word and on the
  // one before it.
  if (EstNomDeLieuSelonContexte(nom)) return {nom, Pragma::NomsDeLieu};
  if (Est(nom.debut, u"minister") && Est(Precedent(nom.debut), u"prime")) nom.debut = Precedent(nom.debut);
  return {nom, Pragma::Personnes};
}

// The complement goes first, so that a place name after a preposition is marked together with it.
// Names come next, then directions, whose missing end gives an empty result.
Trouvaille TrouveLieu(const NoeudEN* n) {
  const NoeudEN* fin = TrouveComplementDeLieu(n);
  // A hyphen after the end means that the stretch would cut a compound, so the weaker readings are
  // tried instead.
  if (fin && !Est(Suivant(fin), &NoeudEN::EstTraitDUnion)) return {{n, fin}, Pragma::AutresLieux};
  if (const NoeudEN* nom = TrouveNomDeLieu(n)) return {{n, nom}, Pragma::NomsDeLieu};
  return {{n, TrouveDirection(n)}, Pragma::Directions};
}

Trouvaille TrouvePronomTroisiemePersonne(const NoeudEN* n) {
  const bool tiers =
      (Est(n, kTiers) && !n->EstTagNomPropre()) || (Est(n, Categorie::PronDem) && !Est(Suivant(n), Chunk::I_NP));
  return {{n, tiers ? n : nullptr}, Pragma::Tiers};
}

}  // namespace parlix::vues
