// Says in plain English what kind of word a node is and what it does in its sentence.
#include <cstdlib>

#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"

namespace parlix {
namespace {

using Noeud = const NoeudEN*;
using enum Relation;
using enum SensRecherche;

// The two lists run in parallel: the bracket at an index here matches the one at the same index in
// kCrochetsFermants. A new pair must be added to both, at the same place.
constexpr Vue kCrochetsOuvrants = u"([{";
constexpr Vue kCrochetsFermants = u")]}";

ChaineN MotEnGras(Noeud noeud) { return EnGras(noeud->DonneMot()); }

// A conj child marks the first element of a list, so "dogs" in "dogs and cats" gets the prefix
// while its role stays that of a single word.
ChaineN AvecCoordination(Noeud noeud, Vue role) {
  return Fille(noeud, conj) ? Joins({u"coordinated element; ", role}) : ChaineN(role);
}

// The bracket that matches the node; empty when the node is not one of `crochets`.
Vue DonneCrochetOppose(Noeud noeud, Vue crochets, Vue opposes) {
  // The length test comes first so that a longer word which merely begins with a bracket is left
  // out. For ")" looked up among the closing brackets, the rank is 0 and the result is "(".
  const std::size_t rang = noeud->DonneLongueur() == 1 ? crochets.find(noeud->DonneMot().front()) : Vue::npos;
  return rang == Vue::npos ? Vue() : opposes.substr(rang, 1);
}

// Two neighbouring dashes are one long dash, not a pair.
Noeud ChercheAutreTiret(Noeud tiret, SensRecherche sens) {
  const auto estAutreTiret = [&](Noeud noeud) {
    return Tiret(noeud) && noeud != Precedent(tiret) && noeud != Suivant(tiret);
  };
  return tiret->ChercheNoeud(kSansLimite, estAutreTiret, sens);
}

// Finds the text that a dash or bracket sets off. The left side is searched first, so a sign with
// a partner there is read as the closing one. Otherwise the right side is searched. A bracket or
// dash without a partner reaches to the edge of the sentence. The result is empty for any other
// node and for a pair with nothing inside.
ChaineN DonneTexteInsere(Noeud signe) {
  const Hypothese* phrase = signe->DonneHypothese();
  const bool tiret = Tiret(signe);
  const Vue fermant = DonneCrochetOppose(signe, kCrochetsOuvrants, kCrochetsFermants);
  const Vue ouvrant = DonneCrochetOppose(signe, kCrochetsFermants, kCrochetsOuvrants);
  if (!tiret && fermant.empty() && ouvrant.empty()) return {};

  Noeud debut = tiret ? ChercheAutreTiret(signe, Gauche) : signe->ChercheMotExact(kSansLimite, ouvrant, Gauche);
  // Nothing stands between the two brackets. The second test matters for a sign that opens the
  // sentence: both pointers are then null, hence equal, and the search must go on to the right.
  if (debut == Precedent(signe) && debut) return {};
  if (debut) return phrase->DonneTexteEntre(Suivant(debut), Precedent(signe));
  // A closing bracket that was never opened takes everything before it.
  if (!ouvrant.empty()) return phrase->DonneTexteDepuisLeDebut(Precedent(signe));

  Noeud fin = tiret ? ChercheAutreTiret(signe, Droite) : signe->ChercheMotExact(kSansLimite, fermant, Droite);
  if (fin) return fin == Suivant(signe) ? ChaineN() : phrase->DonneTexteEntre(Suivant(signe), Precedent(fin));
  ChaineN texte = phrase->DonneTexteJusquALaFin(Suivant(signe));
  // An aside that a single dash opens runs to the end of the sentence, whose final mark is not
  // part of it: "at last." becomes "at last". The size test keeps a text made of one mark from
  // becoming empty.
  if (tiret && texte.size() > 1 && UniCaractere::EstPonctuation(texte.back())) texte.pop_back();
  return texte;
}

// The final mark may also stand just before a closing mark that ends the sentence, like the full
// stop in "(He left.)".
bool TermineLaPhrase(Noeud noeud) {
  return noeud->EstPonctuation() && !noeud->EstTraitDUnion() && !noeud->EstMotExact(u",") && !noeud->EstGuillemet() &&
         !PonctVenantParPaire(noeud) &&
         (FinPhrase(noeud) || (PonctFermante(Suivant(noeud)) && FinPhrase(Suivant(noeud))));
}

// The word that a prefix is written against, with or without a hyphen node between them.
Noeud DonneMotPrefixe(Noeud prefixe) {
  // The test for a word written against the next one comes first, because the code below uses the
  // next node without a null test.
  if (!prefixe->EstCollayAuSuivant() || !prefixe->PeutEtreCateg(Categorie::Prefix)) return nullptr;
  Noeud suivant = Suivant(prefixe);
  // "re-" as one node gives the next word; "re" and "-" as two nodes give the word after the
  // hyphen. A prefix with no hyphen at all gives null.
  if (prefixe->DonneMot().TerminePar(u"-")) return suivant;
  return suivant->EstTraitDUnion() && suivant->EstCollayAuSuivant() ? Suivant(suivant) : nullptr;
}

// Direct children win over deeper descendants, and a noun object over a clause. Among descendants
// the nearer one wins, and a tie goes to the clause: with the preposition at 3, an object at 7 and
// a clause at 5, the distances are 4 and 2, so the clause is returned.
Noeud DonneObjet(Noeud preposition) {
  if (Noeud objet = Fille(preposition, pobj)) return objet;
  if (Noeud proposition = Fille(preposition, pcomp)) return proposition;
  Noeud objet = preposition->ChercheDescendantAvecRelation(pobj);
  Noeud proposition = preposition->ChercheDescendantAvecRelation(pcomp);
  if (!objet || !proposition) return objet ? objet : proposition;
  const auto distance = [&](Noeud noeud) { return std::abs(noeud->DonneIndice() - preposition->DonneIndice()); };
  return distance(objet) < distance(proposition) ? objet : proposition;
}

Vue DonneNomDuGroupe(Noeud tete) {
  if (tete->EstNom()) return u"noun phrase";
  if (tete->EstVerbe()) return u"clause";
  if (Est(tete, Categorie::Prep)) return u"prepositional phrase";
  if (tete->EstAdverbe()) return u"adverbial phrase";
  return tete->EstTagAdjectif() ? u"adjectival phrase" : u"phrase";
}

// An object without children is named alone; one with children stands for its whole phrase. The
// empty result for a preposition without object makes DonneDescriptionRole use its general
// sentence.
ChaineN DecrisPreposition(Noeud preposition) {
  Noeud objet = DonneObjet(preposition);
  if (!objet) return {};
  if (objet->DonneNbFilles() == 0) return Formate(u"introduces %s", MotEnGras(objet));
  return Formate(u"introduces the %s with %s as its head", DonneNomDuGroupe(objet), MotEnGras(objet));
}

// Needs a node that has a mother; DecrisRole has dealt with the root before it calls this.
ChaineN DecrisRelation(Noeud noeud) {
  const Relation relation = noeud->DonneRelationMere();
  const Vue description = DonneDescriptionRelation(relation);
  const ChaineN tete = MotEnGras(Mere(noeud));
  if (Est(noeud, {dep, null})) return Formate(u"modifies %s", tete);
  // "subject of" only reads well before a verb.
  const bool argumentSansVerbe =
      !Mere(noeud)->EstVerbe() && Est(noeud, {agent, csubj, csubjpass, dobj, iobj, nsubj, nsubjpass});
  // The last test relies on the order in which the relations are declared: each one from prep_noun
  // on is worded this way, so moving or inserting an enumerator can change the text.
  if (argumentSansVerbe || Est(noeud, {cop, expl, mark, mwe, number, parataxis, punct}) || relation >= prep_noun) {
    return Formate(u"%s; modifies %s", description, tete);
  }
  if (relation == pobj) return Formate(u"%s %s", description, tete);
  if (relation == prt) return Formate(u"used to form a phrasal verb with %s", tete);
  if (relation == preconj) return Formate(u"brackets the conjunction; modifies %s", tete);
  return Formate(u"%s of %s", description, tete);
}

// Declared early because DecrisConjoint and DecrisRole call each other. The recursion climbs from
// a conjunct to its mother, so it ends at the first element of the list.
ChaineN DecrisRole(Noeud noeud);

// A conjunct has the role of the first element of its list.
ChaineN DecrisConjoint(Noeud noeud) {
  if (Est(noeud, Mot::Etc)) return u"indicates that the list could continue";
  Noeud premier = Mere(noeud);
  if (Est(premier, dep)) return Formate(u"coordinated element of %s", MotEnGras(Mere(premier)));
  ChaineN role;
  // The role is computed for the first element, which has the conj child; that is how the
  // "coordinated element" prefix reaches the text of the later ones.
  return premier->DecrisComplementDePreposition(role) ? role : DecrisRole(premier);
}

// The first test that fits decides, so the order is part of the result. Final marks, quotation
// marks and inserted text are settled before the tree is consulted.
ChaineN DecrisRole(Noeud noeud) {
  ChaineN role;
  if (TermineLaPhrase(noeud)) return u"marks the end of the sentence";
  if (GuilOuvrant(noeud)) return u"frames the utterance that follows";
  if (GuilFermant(noeud)) return u"frames the preceding utterance";
  if (noeud->DonneDescriptionInsertion(role)) return role;
  // Must stay ahead of the tests below, several of which use the mother without checking for null.
  if (!Mere(noeud)) return AvecCoordination(noeud, DonneDescriptionRelation(ROOT));
  if (Est(noeud, conj)) return DecrisConjoint(noeud);

  const bool virgule = noeud->EstMotExact(u",");
  // A comma counts as a link when a conjunct hangs on the same mother, as in "apples, pears and
  // plums"; any other comma is described as a pause further down.
  if ((Est(noeud, cc) && noeud->EstConjCoord()) || (virgule && Soeur(noeud, conj))) {
    return DebutPhraseOuSegment(noeud) ? u"links what follows" : u"links elements to the left and right";
  }
  if (virgule) return u"indicates a short pause in speech";
  if (noeud->EstMotExact(u":")) return u"introduces what follows";
  if (noeud->EstTraitDUnion() && Precedent(noeud) && Suivant(noeud)) {
    return Formate(u"links %s and %s", MotEnGras(Precedent(noeud)), MotEnGras(Suivant(noeud)));
  }
  if (Noeud mot = DonneMotPrefixe(noeud)) return Formate(u"goes before %s to form a new word", MotEnGras(mot));
  if (Est(noeud, aux) && Est(noeud, Mot::To)) {
    Noeud verbe = Mere(noeud);
    // The verb is named when it stands in its base form, as in "to bark"; otherwise the text keeps
    // to a general wording.
    return Formate(u"helps form the full infinitive of %s",
                   verbe->EstVerbe() && Est(verbe, Flexion::Base) ? MotEnGras(verbe) : ChaineN(u"the verb"));
  }
  if (Est(noeud, prep)) return DecrisPreposition(noeud);
  return noeud->DecrisComplementDePreposition(role) ? role : AvecCoordination(noeud, DecrisRelation(noeud));
}

}  // namespace

// A listed inflection hides the category. Flexion::Base is not listed, so callers pass it to get
// the plain name of the category.
ChaineN DonneNatureSelonCategorieEtFlexion(Categorie categ, Flexion flexion) {
  if (categ == Categorie::Nulle) return u"word";
  switch (flexion) {
    case Flexion::Comparatif:
      return u"comparative";
    case Flexion::Superlatif:
      return u"superlative";
    case Flexion::ParticipePasse:
      return u"past participle";
    case Flexion::Passe:
      return u"past tense verb";
    case Flexion::ParticipePresent:
      return u"present participle";
    case Flexion::TroisiemeSing:
      return u"third person singular verb";
    default:
      return DonneLibelleCategorie(categ, FormeLibelle::NomComplet);
  }
}

ChaineN NoeudEN::DonneNature() const {
  // A node with no retained reading is called "word", whatever category it still holds.
  const Categorie categ = retenues_.empty() ? Categorie::Nulle : categ_;
  if (categ == Categorie::Verb) {
    if (EstAuxiliaireModal()) return u"modal verb";
    if (EstEmployayCommeAuxiliaire() || EstAuxDoAuPresent() || EstAuxDoAuPasse() || EstGoingToFutur() ||
        EstAuxiliaireParfait() || EstAuxiliairePassif()) {
      return u"auxiliary";
    }
  }
  // When the tag of a wrong word is that of the right one, the inflection is not the word's own.
  const Flexion flexion = DonneNoFlexionSelonTag();
  return DonneNatureSelonCategorieEtFlexion(categ, AFlexionRetenue(flexion) ? flexion : Flexion::Base);
}

// Leaves `description` untouched when it returns false; DecrisRole reuses the same string for a
// later attempt.
bool NoeudEN::DonneDescriptionInsertion(ChaineN& description) const {
  const ChaineN texte = DonneTexteInsere(this);
  if (texte.empty()) return false;
  description = Formate(u"used to insert %s in the text", EnGras(texte));
  return true;
}

bool NoeudEN::DecrisComplementDePreposition(ChaineN& description) const {
  // Climbs to the preposition, then to the word that the preposition hangs on: for "house" in "the
  // man in the house", that is "in", then "man".
  Noeud complete = EstObjetDePreposition() ? Mere(Ascendant(this, prep)) : nullptr;
  if (!complete) return false;
  const ChaineN nature = DonneNatureSelonCategorieEtFlexion(complete->categ_, Flexion::Base);
  description = AvecCoordination(this, Formate(u"complement of the %s %s", nature, MotEnGras(complete)));
  return true;
}

ChaineN NoeudEN::DonneDescriptionRole() const {
  const ChaineN role = DecrisRole(this);
  return AvecMajusculeInitiale(role.empty() ? Vue(u"is one of the elements of the analyzed segment") : Vue(role));
}

}  // namespace parlix
