/*
 * Writes a tree of words out as an English phrase, and finds the group of a word from the relation
 * that joins it to another. DonneTexte recurses through the tree: determiners first, then the
 * daughters placed before the word, the word itself, and the daughters placed after it.
 * DonneTexteMot inflects one word and attaches what clings to it, reading constant tables in which
 * the first match wins. One ParamTexteCombi goes through the whole walk; its motManquant is set
 * here but not cleared, so it covers every word written with it. Daughters must be sorted by
 * position.
 */
#include "dictionary/pages/collocation_tree.h"

#include <algorithm>
#include <span>

#include "platform/core/pages/collocations_page.h"

namespace parlix {
namespace {

using Decoration = DecorationCombi;
using Groupe = GroupeRelationCombi;
using Type = TypeRelationCombi;

// Indexed by the value of GroupeRelationCombi, so the entries must keep the order of that enum.
// "In conjunct" is entry 14 for nouns, 20 for adjectives, 31 for verbs and 34 for adverbs.
constexpr Vue TableGroupesRelationsCombiEN[] = {u"Other",
                                                u"With adjective",
                                                u"With noun adjunct",
                                                u"With possessive",
                                                u"With prepositional phrase",
                                                u"With to-infinitive",
                                                u"Subject",
                                                u"Direct object",
                                                u"Indirect object",
                                                u"Prepositional complement of noun",
                                                u"Prepositional complement of adj",
                                                u"Prepositional complement of verb",
                                                u"Adjunct",
                                                u"Possessive",
                                                u"In conjunct",
                                                u"With adverb",
                                                u"With prepositional phrase",
                                                u"With to-infinitive",
                                                u"Noun modifier",
                                                u"Predicative",
                                                u"In conjunct",
                                                u"With adverb",
                                                u"With subject",
                                                u"With direct object",
                                                u"With indirect object",
                                                u"With prepositional phrase",
                                                u"With predicative expression",
                                                u"Noun modifier (present participle)",
                                                u"Noun modifier (past participle)",
                                                u"Noun modifier (to-infinitive)",
                                                u"Adjective modifier (to-infinitive)",
                                                u"In conjunct",
                                                u"Adjective modifier",
                                                u"Verb modifier",
                                                u"In conjunct"};
// Catches a missing or surplus label: AdverbeConjoint is 34, hence 35 entries. Two swapped labels
// would still compile, and a group added after AdverbeConjoint must replace it here.
static_assert(std::size(TableGroupesRelationsCombiEN) == static_cast<std::size_t>(Groupe::AdverbeConjoint) + 1);

// A word of this class, joined by this relation, falls into this group whichever end of the branch
// it is on. Pairs for which the other word matters are settled in DonneGroupe before the table is
// read.
struct GroupeDeRelation {
  ClasseCombi classe;
  Type type;
  Groupe groupe;
};

// Those that depend on nothing else.
constexpr GroupeDeRelation kGroupes[] = {{ClasseCombi::Nom, Type::Epithete, Groupe::NomAvecAdjectif},
                                         {ClasseCombi::Nom, Type::Conjoint, Groupe::NomConjoint},
                                         {ClasseCombi::Nom, Type::ObjetDirect, Groupe::NomObjetDirect},
                                         {ClasseCombi::Nom, Type::Infinitif, Groupe::NomAvecInfinitif},
                                         {ClasseCombi::Nom, Type::ObjetIndirect, Groupe::NomObjetIndirect},
                                         {ClasseCombi::Nom, Type::Sujet, Groupe::NomSujet},
                                         {ClasseCombi::Adjectif, Type::Adverbe, Groupe::AdjectifAvecAdverbe},
                                         {ClasseCombi::Adjectif, Type::Epithete, Groupe::AdjectifEpithete},
                                         {ClasseCombi::Adjectif, Type::Conjoint, Groupe::AdjectifConjoint},
                                         {ClasseCombi::Adjectif, Type::Copule, Groupe::AdjectifAttribut},
                                         {ClasseCombi::Adjectif, Type::Preposition, Groupe::AdjectifAvecPreposition},
                                         {ClasseCombi::Adjectif, Type::Complement, Groupe::AdjectifAvecInfinitif},
                                         {ClasseCombi::Verbe, Type::Adverbe, Groupe::VerbeAvecAdverbe},
                                         {ClasseCombi::Verbe, Type::Conjoint, Groupe::VerbeConjoint},
                                         {ClasseCombi::Verbe, Type::Copule, Groupe::VerbeAvecAttribut},
                                         {ClasseCombi::Verbe, Type::ObjetDirect, Groupe::VerbeAvecObjetDirect},
                                         {ClasseCombi::Verbe, Type::Infinitif, Groupe::VerbeInfinitifDeNom},
                                         {ClasseCombi::Verbe, Type::ObjetIndirect, Groupe::VerbeAvecObjetIndirect},
                                         {ClasseCombi::Verbe, Type::Sujet, Groupe::VerbeAvecSujet},
                                         {ClasseCombi::Verbe, Type::Preposition, Groupe::VerbeAvecPreposition},
                                         {ClasseCombi::Adverbe, Type::Conjoint, Groupe::AdverbeConjoint}};

// For a noun that hangs on another word by a preposition: the class of that other word decides. In
// "proud of a friend", "friend" depends on an adjective and gets NomComplementDAdjectif.
Groupe GroupeDeNomPrepositionnel(ClasseCombi classeTete) {
  if (classeTete == ClasseCombi::Nom) return Groupe::NomComplementDeNom;
  if (classeTete == ClasseCombi::Adjectif) return Groupe::NomComplementDAdjectif;
  return classeTete == ClasseCombi::Verbe ? Groupe::NomComplementDeVerbe : Groupe::Autre;
}

// The class is part of the key, so a decoration that does not suit the word is ignored: Pluriel on
// a verb leaves the base form.
struct FlexionDeDecoration {
  ClasseCombi classe;
  Decoration decoration;
  Flexion flexion;
};

// The first that applies wins.
constexpr FlexionDeDecoration kFlexions[] = {
    {ClasseCombi::Verbe, Decoration::ParticipePasse, Flexion::ParticipePasse},
    {ClasseCombi::Verbe, Decoration::Passe, Flexion::Passe},
    {ClasseCombi::Verbe, Decoration::ParticipePresent, Flexion::ParticipePresent},
    {ClasseCombi::Verbe, Decoration::TroisiemeSing, Flexion::TroisiemeSing},
    {ClasseCombi::Adjectif, Decoration::Comparatif, Flexion::Comparatif},
    {ClasseCombi::Adjectif, Decoration::Superlatif, Flexion::Superlatif},
    {ClasseCombi::Adverbe, Decoration::Comparatif, Flexion::Comparatif},
    {ClasseCombi::Adverbe, Decoration::Superlatif, Flexion::Superlatif},
    {ClasseCombi::Nom, Decoration::Pluriel, Flexion::Pluriel},
    {ClasseCombi::Nom, Decoration::Feminin, Flexion::Feminin}};

// The node must have a word; DonneTexteMot checks that before it gets here. A verb decorated with
// both ParticipePasse and Passe gives ParticipePasse, whose line comes first in the table.
Flexion FlexionDemandee(const ArbreCombiEN& noeud) {
  for (const auto& [classe, decoration, flexion] : kFlexions) {
    if (classe == noeud.mot->DonneClasseCombi() && noeud.decorations.A(decoration)) return flexion;
  }
  return Flexion::Base;
}

// Where the collocation, not the variety, chooses between two forms: "a proven method", "hanged for murder".
Vue FormeParticuliere(const ArbreCombiEN& noeud, Flexion flexion) {
  // When this is null, each test by `est` fails and the function returns an empty text, which
  // tells DonneForme to inflect in the ordinary way.
  const FormeDico forme = noeud.mot->DonneForme();
  const auto est = [&](Vue vedette, Categorie categorie) {
    return forme && forme->DonneCategorie() == categorie && forme->DonneInfoMot().DonneVedette() == vedette;
  };
  // True when at least one of the listed senses is set. With {3, 6}, an `attributs` of 8 (bit 3)
  // or 64 (bit 6) passes, and 6 (bits 1 and 2) does not.
  const auto aUnSens = [&](std::initializer_list<int> sens) {
    return std::ranges::any_of(sens, [&](int no) { return (noeud.attributs >> no & 1) != 0; });
  };
  const bool epithete = noeud.branche.type == Type::Epithete, pluriel = flexion == Flexion::Pluriel;
  if (flexion == Flexion::ParticipePasse) {
    // An adverb daughter counts as much as standing before a noun; otherwise the participle is
    // left to the ordinary inflection.
    if (est(u"prove", Categorie::Verb) && (epithete || noeud.TrouveRel(Type::Adverbe))) return u"proven";
    if (est(u"shrink", Categorie::Verb) && epithete) return u"shrunken";
    if (est(u"fit", Categorie::Verb) && aUnSens({3, 6})) return u"fitted";
    if (est(u"hang", Categorie::Verb) && aUnSens({1})) return u"hanged";
  }
  if (pluriel && est(u"penny", Categorie::Noun) && !aUnSens({2})) return u"pennies";
  if (pluriel && est(u"no", Categorie::Noun)) return u"noes";
  // Applies to the singular too, which is why DonneForme asks for a particular form even when the
  // inflection is Base.
  if (est(u"draft", Categorie::Noun) && aUnSens({1, 2, 7})) return pluriel ? u"draughts" : u"draught";
  const bool estDisque = est(u"disc", Categorie::Noun) || est(u"disk", Categorie::Noun);
  // An equality, unlike the tests by `aUnSens`: sense 3 must be the only one. An `attributs` of 8
  // gives "disk", while 9 (senses 0 and 3) falls through.
  if (estDisque && noeud.attributs == 1 << 3) return pluriel ? u"disks" : u"disk";
  return !pluriel && est(u"Mickey", Categorie::Noun) ? u"mickey" : u"";
}

using TexteDeDecoration = std::pair<Decoration, Vue>;

// These carry their own spacing because DonneTexte puts them directly before the text. AjouteMot
// then adds no space before the comma but does add one before "and".
constexpr TexteDeDecoration kCoordinations[] = {{Decoration::ApresVirgule, u", "},
                                                {Decoration::ApresAnd, u"and "},
                                                {Decoration::ApresOr, u"or "},
                                                {Decoration::ApresBut, u"but "}};
// The leading space belongs to the text, since Joins in DonneTexteMot puts these right after the
// word.
constexpr TexteDeDecoration kObjets[] = {{Decoration::AvecSomething, u" something"},
                                         {Decoration::AvecSomeone, u" someone"},
                                         {Decoration::AvecIt, u" it"},
                                         {Decoration::AvecOneself, u" oneself"}};
constexpr TexteDeDecoration kPrepositionsDObjet[] = {{Decoration::ObjetApresOf, u" of"},
                                                     {Decoration::ObjetApresTo, u" to"}};

// The order of the table settles which text is taken when several decorations are set. No match
// gives an empty text, which callers can join without a test.
Vue PremierTexte(Drapeaux<Decoration> decorations, std::span<const TexteDeDecoration> textes) {
  for (const auto& [decoration, texte] : textes) {
    if (decorations.A(decoration)) return texte;
  }
  return {};
}

// DonneTexte and DonneDeterminants both ask this, so that a number is written either after the
// word or before it, and not twice.
bool EstPostposay(NombreArbre nombre) {
  using enum NombreArbre;
  return nombre == CardinalApres || nombre == OrdinalApres || nombre == TwoApres || nombre == OneApres;
}

// Both tables are indexed by NombreArbre and must follow its order. Ordinal is 2, so it gives
// "sixteenth" or "xth"; "two" and "one" are the same in both tables.
Vue TexteDuNombre(NombreArbre nombre, bool reel) {
  constexpr Vue kReels[] = {u"", u"sixteen", u"sixteenth", u"two", u"sixteen", u"sixteenth", u"two", u"one", u"one"};
  constexpr Vue kVariables[] = {u"", u"x", u"xth", u"two", u"x", u"xth", u"two", u"one", u"one"};
  return (reel ? kReels : kVariables)[static_cast<int>(nombre)];
}

// "the dogs’ bowls", "for goodness’ sake"
Vue MarqueDuPossessif(Vue texte, bool pluriel, const ArbreCombiEN* mere) {
  // `mere` is null for the root, and a mother may have no word, hence the two checks before the
  // form is read.
  const bool devantSake = mere && mere->mot && mere->mot->FormeCanonique() == u"sake";
  // A plural that does not end in "s" still takes the full mark: "children" gives "children’s",
  // "dogs" gives "dogs’". The endings "ce" and "ess" count only before "sake".
  const bool sansS =
      (pluriel && texte.ends_with(u's')) || (devantSake && (texte.ends_with(u"ce") || texte.ends_with(u"ess")));
  return sansS ? u"’" : u"’s";
}

// Puts the space between two pieces, so pieces need none of their own. Empty ones are skipped,
// which keeps absent determiners and numbers from leaving double spaces; a piece that starts with
// a comma or hyphen is attached directly.
void AjouteMot(ChaineN& texte, Vue mot) {
  if (mot.empty()) return;
  if (!texte.empty() && mot.front() != u',' && mot.front() != u'-') texte += u' ';
  texte += mot;
}

bool EstInfinitif(Type type) { return type == Type::Infinitif || type == Type::Complement; }

}  // namespace

Vue DonneLibelleGroupe(GroupeRelationCombi groupe) {
  const auto no = static_cast<std::size_t>(groupe);
  // The bound protects the table from a number converted to the enum: 34 gives the last label, 35
  // an empty text.
  return no < std::size(TableGroupesRelationsCombiEN) ? TableGroupesRelationsCombiEN[no] : Vue();
}

// `classe` is the class of the word being sorted, `estTete` tells whether it is the head of the
// branch, and `classeAutre` is the class of the word at the other end.
GroupeRelationCombi BrancheCombiEN::DonneGroupe(ClasseCombi classe, bool estTete, ClasseCombi classeAutre,
                                                bool participePresent) const {
  if (classe == ClasseCombi::Nom) {
    // In "stone wall", "wall" is the head and gets NomAvecNomAdjoint, while "stone" gets
    // NomAdjoint.
    if (type == Type::NomAdjoint) return estTete ? Groupe::NomAvecNomAdjoint : Groupe::NomAdjoint;
    if (type == Type::Possesseur) return estTete ? Groupe::NomAvecPossesseur : Groupe::NomPossesseur;
    if (type == Type::Preposition) return estTete ? Groupe::NomAvecPreposition : GroupeDeNomPrepositionnel(classeAutre);
  } else if (classe == ClasseCombi::Verbe) {
    // A verb form that modifies a noun: "falling rocks" is a present participle, "broken glass" a
    // past one. The relation is the same for both, so the caller has to say which.
    if (type == Type::Epithete) return participePresent ? Groupe::VerbeParticipePresent : Groupe::VerbeParticipePasse;
    // "important to know" and "want to know" alike.
    if (type == Type::Complement) return Groupe::VerbeInfinitifComplement;
  } else if (classe == ClasseCombi::Adverbe && type == Type::Adverbe) {
    return classeAutre == ClasseCombi::Adjectif ? Groupe::AdverbeDAdjectif : Groupe::AdverbeDeVerbe;
  }
  // Each pair of class and relation occurs once in the table, so its order does not matter. A pair
  // that is absent, such as a noun with Copule, ends as Autre.
  for (const GroupeDeRelation& ligne : kGroupes) {
    if (ligne.classe == classe && ligne.type == type) return ligne.groupe;
  }
  return Groupe::Autre;
}

// Gives the first daughter with this relation, so with several conjuncts only the first is seen.
// The pointer goes into `filles` and is valid only until that vector changes.
const ArbreCombiEN* ArbreCombiEN::TrouveRel(TypeRelationCombi type) const {
  const auto fille = std::ranges::find(filles, type, [](const ArbreCombiEN& noeud) { return noeud.branche.type; });
  return fille == filles.end() ? nullptr : &*fille;
}

ChaineN ArbreCombiEN::DonneForme(ParamTexteCombi& param) const {
  const Flexion flexion = FlexionDemandee(*this);
  // Must come before the test for Base, since some particular forms replace an uninflected word.
  if (const Vue particuliere = FormeParticuliere(*this, flexion); !particuliere.empty()) return particuliere;
  if (flexion == Flexion::Base) return mot->FormeCanonique();
  const ChaineN forme = DonneFormePourFlexionEN(*mot, flexion);
  // The canonical form is still written, so the phrase stays readable while the flag tells the
  // caller that a form is lacking.
  if (forme.empty()) param.motManquant = true;
  return forme.empty() ? mot->FormeCanonique() : forme;
}

// Of two infinitives in a row, the first takes it: "to read and write".
bool ArbreCombiEN::PrendTo(const ArbreCombiEN* mere) const {
  if (EstInfinitif(branche.type)) {
    // The infinitive itself takes "to" unless its conjunct is written before it, in which case the
    // conjunct takes it through the last line of this method.
    const ArbreCombiEN* conjoint = TrouveRel(Type::Conjoint);
    return !conjoint || conjoint->branche.position > 0;
  }
  // Compares addresses, so `mere` must be the very node whose `filles` holds this one, as it is
  // when DonneTexte recurses; a copy of the node would not match.
  return branche.position < 0 && mere && EstInfinitif(mere->branche.type) && mere->TrouveRel(Type::Conjoint) == this;
}

// The steps build outwards from the inflected word, so their order shows in the result: the
// possessive mark must see the bare ending, and "to " or a hyphen must come before all the rest.
ChaineN ArbreCombiEN::DonneTexteMot(ParamTexteCombi& param, const ArbreCombiEN* mere) const {
  if (!mot) {
    param.motManquant = true;
    return u"(**PAS DE MOT**)";
  }
  ChaineN texte = DonneForme(param);
  if (decorations.A(Decoration::Majuscule)) texte.MajusculisePremiereLettre();
  // Done before the highlighting, so that the ending tested is that of the word and the mark falls
  // inside the highlighted part.
  if (branche.type == Type::Possesseur) texte += MarqueDuPossessif(texte, decorations.A(Decoration::Pluriel), mere);
  if (param.aSurligner && mot->MotEquivalent(*param.aSurligner))
    texte = Joins({kMarqueVedetteCombi, texte, kMarqueVedetteCombi});
  if (PrendTo(mere)) texte.AjouteDebut(u"to ");
  if (decorations.A(Decoration::ApresTraitUnion)) texte.AjouteDebut(u"-");
  const Vue objet = PremierTexte(decorations, kObjets);
  // The preposition is written only along with an object: ObjetApresOf and AvecIt on "think" give
  // "think of it", but ObjetApresOf alone leaves "think".
  return objet.empty() ? texte : Joins({texte, PremierTexte(decorations, kPrepositionsDObjet), objet});
}

// `suivant` is the word that comes next, which chooses between "a" and "an".
ChaineN ArbreCombiEN::DonneDeterminants(const ParamTexteCombi& param, const ArbreCombiEN& suivant) const {
  // These two tables are indexed by PredeterminantArbre and DeterminantArbre; a value added to
  // either enum needs its text at the same place.
  constexpr Vue kPredeterminants[] = {u"", u"all", u"such"};
  constexpr Vue kDeterminants[] = {u"",      u"a",   u"the", u"this", u"that", u"such",  u"no",
                                   u"one’s", u"any", u"his", u"her",  u"its",  u"their", u"someone’s"};
  // Without a first word, "a" or "an" cannot be chosen, and nothing of this front part is written.
  if (!suivant.mot) return {};
  using enum DeterminantArbre;
  ChaineN article = kDeterminants[static_cast<int>(determinant)];
  if (determinant == A && suivant.mot->DonneAOuAn() == ChoixAOuAn::An) article = u"an";
  // The plural is read from this node, the word determined, whereas "an" depends on `suivant`: in
  // "these old books" it is "books" that counts.
  if (determinant == This && decorations.A(Decoration::Pluriel)) article = u"these";
  if (determinant == That && decorations.A(Decoration::Pluriel)) article = u"those";
  // As in "His Majesty"; the title has to come right after the determiner, so `suivant` is tested.
  if ((determinant == His || determinant == Her) && suivant.mot->EstTitreHonorifique())
    article.MajusculisePremiereLettre();
  // Fixes the order of the front part: introductory word, predeterminer, determiner, number, as in
  // "with all the two".
  ChaineN texte = motIntroducteur;
  AjouteMot(texte, kPredeterminants[static_cast<int>(predeterminant)]);
  AjouteMot(texte, article);
  if (!EstPostposay(nombre)) AjouteMot(texte, TexteDuNombre(nombre, param.nombresReels));
  return texte;
}

ChaineN ArbreCombiEN::DonneTexte(ParamTexteCombi& param, const ArbreCombiEN* mere) const {
  // Goes down the front daughters to the leftmost word of the phrase. For "decision" with
  // "important" at position -1 it stops at "important", so the article is "an". It looks only at
  // the first daughter of each node, hence the need for sorted lists.
  const ArbreCombiEN* premier = this;
  while (!premier->filles.empty() && premier->filles.front().branche.position < 0) premier = &premier->filles.front();
  ChaineN texte = DonneDeterminants(param, *premier);
  // Called once for each side of the word. Position 0 counts as after, and the vector order is
  // kept within a side.
  const auto ajouteFilles = [&](bool avant) {
    for (const ArbreCombiEN& fille : filles) {
      if ((fille.branche.position < 0) == avant) AjouteMot(texte, fille.DonneTexte(param, this));
    }
  };
  ajouteFilles(true);
  // For "make a decision", the root writes "make"; the daughter "decision", placed after it, then
  // returns "a decision", and AjouteMot puts the space between them.
  AjouteMot(texte, DonneTexteMot(param, mere));
  if (EstPostposay(nombre)) AjouteMot(texte, TexteDuNombre(nombre, param.nombresReels));
  ajouteFilles(false);
  // The conjunction and "not" go before the determiners, around the finished text of the whole
  // branch: "and not a word".
  return Joins({PremierTexte(decorations, kCoordinations), decorations.A(Decoration::Negation) ? u"not " : u"", texte});
}

}  // namespace parlix
