// The style marks of a node: commonplace verbs, and the flags that tell the host which words count as repetitions.
#include "platform/core/preferences.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "typography/views/producers.h"
#include "typography/views/reported_speech.h"

namespace parlix::vues {
namespace {

using Style = typFiltreStyle;

// An empty range means that the verb is not weak, whatever the filter says.
struct VerbeTerne {
  Plage plage;
  Style filtre = Style::VerbesTernesPossibles;
};

// These verbs are weak only with an object that a single verb would replace: "make a decision".
constexpr std::pair<Mot, Propriete> kVerbesSupports[] = {{Mot::Make, Propriete::ObjetDeMakeTerne},
                                                         {Mot::Take, Propriete::ObjetDeTakeTerne},
                                                         {Mot::Give, Propriete::ObjetDeGiveTerne}};

const NoeudEN* DonneDebutDuVerbe(const NoeudEN* verbe) {
  // A copula hangs on its predicate, and so do its auxiliaries: in "will be happy", "will" is a
  // sister of "be", not a daughter.
  const NoeudEN* auxiliaire = Est(verbe, Relation::cop) ? Soeur(verbe, Relation::aux) : Fille(verbe, Relation::aux);
  return Precede(auxiliaire, verbe) ? auxiliaire : verbe;
}

Plage DonneEtendueVerbeObjet(const NoeudEN* verbe) {
  const NoeudEN *debut = DonneDebutDuVerbe(verbe), *objet = Fille(verbe, Relation::dobj);
  if (!objet) return {debut, verbe};
  // The object may come first, as in "the decision she made". The range then starts at whichever
  // of object and auxiliary is further left, and ends at the verb.
  if (objet->EstAvant(verbe)) return {objet->EstAvant(debut) ? objet : debut, verbe};
  if (PronomIndefini(objet)) {  // "do something useful"
    const NoeudEN* epithete = Fille(objet, Relation::amod, SensRecherche::Droite);
    // The parser may not link the adjective to the pronoun, so a word that could be an adjective
    // is also sought within two words.
    if (!epithete) epithete = ADroite(objet, AdvAmbiguAdj, 2);
    if (epithete) return {debut, epithete};
  }
  return {debut, objet};
}

VerbeTerne DonneStyleVerbeBe(const NoeudEN* be) {
  const NoeudEN* debut = DonneDebutDuVerbe(be);
  if (!Est(be, Relation::cop)) {
    const NoeudEN* attribut = Fille(be, Relation::attr);
    return attribut ? VerbeTerne{{attribut, be}, Style::EtreProbable} : VerbeTerne{{debut, be}, Style::EtrePossible};
  }
  // From here on "be" is a copula, and its mother is the predicate.
  const NoeudEN* attribut = Mere(be);
  if (Est(attribut, u"able")) return {{debut, attribut}, Style::EtrePossible};
  // When the predicate is a determiner, the range runs on to a noun below it, so that the mark
  // does not stop at a bare function word.
  if (const NoeudEN* nom = Det(attribut) ? Descendant(attribut, Nom) : nullptr) {
    return {{debut, nom}, DeterminantDefini(attribut) ? Style::EtreNet : Style::EtreProbable};
  }
  // "Is happy" and "is my friend" are clear cases, through the adjective and the possessive; "is a
  // friend" is only probable.
  const bool net = Adj(attribut) || NomPropre(attribut) ||
                   (Nom(attribut) && Fille(attribut, UnDe(Relation::poss, DeterminantDefini)));
  return {{debut, attribut}, net ? Style::EtreNet : Style::EtreProbable};
}

VerbeTerne DonneStyleVerbeHave(const NoeudEN* have) {
  const Plage plage = DonneEtendueVerbeObjet(have);
  const NoeudEN* objet = Fille(have, Relation::dobj);
  if (Est(objet, Propriete::ObjetDeHaveTerne)) return {plage, Style::VerbesTernesNets};
  // The three words are counted from the pronoun in "has nothing to do with", and from the verb
  // itself in "has to do with". Both ranges end at "with".
  const NoeudEN* avantToDoWith = PronomIndefini(objet) ? objet : have;
  if (Est(Suivant(avantToDoWith), u"to") && Est(Suivant(avantToDoWith, 2), u"do") &&
      Est(Suivant(avantToDoWith, 3), u"with")) {
    return {{plage.debut, Suivant(avantToDoWith, 3)}, Style::VerbesTernesNets};
  }
  // In "have to leave", "to" is an auxiliary of the complement "leave". The range stops at "to"
  // and leaves the real verb unmarked, with the default filter.
  const NoeudEN* to = Fille(Fille(have, Relation::xcomp), Tous(Relation::aux, u"to"));
  return {{plage.debut, to ? to : plage.fin}};
}

VerbeTerne DonneStyleVerbeDo(const NoeudEN* verbe) {
  const NoeudEN* objet = Fille(verbe, Relation::dobj);
  // "Do the cooking" is a clear case. Words such as "something" also end in "ing", hence the
  // second test.
  const bool net = Est(objet, Propriete::ObjetDeDoTerne) || (FinitPar(objet, u"ing") && !FinitPar(objet, u"thing"));
  return {DonneEtendueVerbeObjet(verbe), net ? Style::VerbesTernesNets : Style::VerbesTernesPossibles};
}

VerbeTerne DonneStyleVerbeTerne(const NoeudEN* n) {
  if (Est(n, Mot::Be)) {
    // "Be" is examined only as a full verb, and outside impersonal constructions, which must have
    // level 0.
    const bool plein = !n->EstEmployayCommeAuxiliaire() && DonneNiveauTournureImpersonnelle(n) == 0;
    return plein ? DonneStyleVerbeBe(n) : VerbeTerne{};
  }
  if (Est(n, Mot::Have))
    return n->EstAuxiliaireParfait() || Est(n, Relation::aux) ? VerbeTerne{} : DonneStyleVerbeHave(n);
  if (Est(n, Mot::Do)) return n->EstAuxDo() || Est(n, Relation::aux) ? VerbeTerne{} : DonneStyleVerbeDo(n);
  // A support verb whose object lacks the matching property falls through to the end and gives
  // nothing: "make a cake" is not weak merely because of "make".
  for (const auto& [verbe, objet] : kVerbesSupports) {
    if (Est(n, verbe) && Est(Fille(n, Relation::dobj), objet))
      return {DonneEtendueVerbeObjet(n), Style::VerbesTernesNets};
  }
  if (!Est(n, {Mot::Say, Mot::Tell})) return {};
  // Inside a reporting clause the whole clause is marked as probable. Elsewhere "say" is still
  // possible, with its object, while "tell" gives nothing.
  if (Plage incise; TrouveIncise(n, incise.debut, incise.fin)) return {incise, Style::VerbesTernesProbables};
  return Est(n, Mot::Say) ? VerbeTerne{DonneEtendueVerbeObjet(n)} : VerbeTerne{};
}

// Words that a writer cannot help repeating are left out.
bool EstMotPlein(const NoeudEN* n) {
  constexpr Propriete kNomsInevitables[] = {
      Propriete::AbrevDe,         Propriete::Habitant,       Propriete::Monnaie,       Propriete::Monsieur,
      Propriete::SymboleChimique, Propriete::SymboleMonnaie, Propriete::SymboleMesure, Propriete::Fraction};
  // This property overrides the category rules below.
  if (Est(n, Propriete::NonRepet)) return false;
  switch (n->DonneCateg()) {
    case Categorie::Noun:
      // One-letter nouns are dropped. A unit of measure is dropped too, unless it measures time,
      // and "year" is dropped in spite of that exception.
      return n->DonneLongueur() > 1 && !Est(n, kNomsInevitables) && !Est(n, Mot::Year) &&
             (!Est(n, Propriete::MesurePhysique) || Est(n, Propriete::LongueurTemporelle));
    case Categorie::Adj:
      return !Est(n, Propriete::Habitant) && !AdjDevantNomDeVille(n);
    case Categorie::Deter:
      return !AOuThe(n);
    case Categorie::NP:
      return n->DonneLongueur() > 1 && !MotContient(n, u".");
    case Categorie::Verb:
      return !VerbeBe(n) && !VerbeHave(n) && !VerbeDo(n) && !VerbeMake(n) && !Modal(n);
    case Categorie::ConjCoord:
      return !Est(n, {u"and", u"or", u"so"});
    case Categorie::ConjSubord:
      return !Est(n, u"that");
    default:
      // A category not listed here or above does not count as a full word.
      return Est(n, {Categorie::Prep, Categorie::Adv, Categorie::NumOrd, Categorie::PronReflex, Categorie::PronIndef});
  }
}

// "a friend, a true friend", "bigger and bigger"
bool EstRepetitionVoulue(const NoeudEN* n) {
  if (Est(n, Categorie::Noun))
    return ApposDetacheeAvecRepet(n) || StructAvecLexieHomographe(n) || HeartsDansHeartOfHearts(n);
  return Est(n, {Categorie::Adj, Categorie::Adv}) &&
         (Est2eAdjOuAdvDeComparatifDouble(n) || Est2eAdjOuAdvDeSuperlatifDouble(n));
}

void MetsDrapeauxMotsPleins(const NoeudEN* n) {
  using enum DrapeauNoeud;
  // Words left out get none of the flags, not even StyleA, so a node without StyleA takes no part
  // in the count.
  if (!EstMotPlein(n)) return;
  // A capitalised noun or adjective is treated as a name even when its category is not NP.
  const bool nomPropre =
      Est(n, Categorie::NP) || (Est(n, {Categorie::Noun, Categorie::Adj}) && Est(n, ClasseCasse::Initiale));
  const bool nomDuCalendrier = nomPropre && Est(n, {Propriete::Mois, Propriete::JourModerne});
  const bool adverbePassePartout = !nomPropre && Est(n, {u"only", u"very", u"too", u"just"});
  // The limit of five letters makes a tool word of an adverb like "soon", but not of "quickly".
  const bool motOutil = Est(n, {Categorie::Prep, Categorie::ConjCoord, Categorie::ConjSubord}) ||
                        (Est(n, Categorie::Adv) && n->DonneLongueur() < 5);
  // The flags combine. A capitalised "Monday" gets StyleA and StyleC, but neither StyleB nor
  // StyleE, which leave out calendar names. The adverb "very" gets StyleA to StyleD. StyleF is
  // added to both unless the repetition is deliberate.
  const std::pair<DrapeauNoeud, bool> drapeaux[] = {
      {StyleA, true},
      {StyleB, motOutil || (nomPropre && !nomDuCalendrier)},
      {StyleC, nomDuCalendrier || adverbePassePartout || (!nomPropre && Est(n, u"there"))},
      {StyleD, adverbePassePartout},
      {StyleE, nomPropre && !nomDuCalendrier},
      {StyleF, !EstRepetitionVoulue(n)},
      {StyleG, AAdjOuDetNonPertinentPourRepet(n)},
  };
  for (const auto& [drapeau, vrai] : drapeaux) {
    // Flags are only added, so one set earlier on the node stays.
    if (vrai) n->MetsDrapeau(drapeau);
  }
}

}  // namespace

void AjouteBornesStyle(const NoeudEN* n, BornesLumex& bornes) {
  if (gReglagesLing.ignoreDiscoursDirect) {
    // An opening mark is not itself direct speech, so the word after it is asked. Otherwise the
    // mark, as first node, would trigger the sentence-wide marks below for a sentence that is to
    // be ignored.
    const bool ouvreLaPhrase = DebutPhraseOuSegment(n) && (GuillemetDouble(n) || GuillemetSimple(n));
    if (EstDansDiscoursDirect(n) || (ouvreLaPhrase && EstDansDiscoursDirect(Suivant(n)))) return;
  }
  // Sentence-wide marks are made once, on the first node. If that node is skipped as direct
  // speech, the sentence goes without them.
  if (!Precedent(n)) AjouteBornesEnchainements(*n->DonneHypothese(), bornes);
  MetsDrapeauxMotsPleins(n);
  AjouteBornesTournures(n, bornes);
  if (!Precedent(n)) AjouteBornesPhraseSansVerbe(n, bornes);
  const VerbeTerne verbe = DonneStyleVerbeTerne(n);
  AjouteBorne(bornes, verbe.plage, FiltreStyle(verbe.filtre));
}

}  // namespace parlix::vues
