// The possessive generator, and its check of the form of a mark: "the boss' office", "the boys's bikes".
#include "generators/possessives/marks.h"

#include "platform/core/text/sentence_cell.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/token_reference.h"
#include "settings/settings.h"

namespace parlix {
namespace possessif {
namespace {

// Judges whether a possessive mark should be "'s" or the apostrophe alone, and proposes the other
// form when it is wrong. For each node, Examine runs the check of form, then those of missing and
// superfluous marks. In the first, EstMarqueAVerifier filters the nodes, a doubled mark is merged,
// and one of two Explique functions picks a message; a null message means that the mark stays.
// Singular proper nouns follow the user's settings, other nouns the grammar. The functions after
// the unnamed namespace also serve the other checks.
constexpr double kPoidsFormeDeMarque = 5;

// The setting holds one form, so names are corrected in one direction at most, and in neither when
// the correction is turned off.
bool NomsPropresPrennent(FormeClitique forme) {
  return ReglagesCourants().CorrigerPossessifNPSing() && ReglagesCourants().FormeClitPossNPSing() == forme;
}

// "for goodness' sake"
bool EstDevantSake(const NoeudEN* marque) {
  // The noun is dereferenced below, so a node must precede the mark; EstMarqueAVerifier makes sure
  // of it before the Explique functions run.
  const NoeudEN* nom = Precedent(marque);
  return Est(Suivant(marque), u"sake") && nom->EstNomSingulier() &&
         (FinitPar(nom, u"ess") || UnDe(u"conscience", u"convenience")(nom));
}

// It opens or closes a quotation, or stands for a dropped "g".
bool ApostropheAUnAutreRole(const NoeudEN* apostrophe) {
  const NoeudEN* nom = Precedent(apostrophe);
  const auto ouvrante = [&](const NoeudEN* n) { return n->EstCollayAuSuivant() && MemeMot(n, apostrophe); };
  // Three cases: the sign sticks to the next word but not to the previous one, or is followed by
  // its twin; a comma stands beside it and the same sign opens something further left; or an
  // unknown word in -in comes before it, as in "nothin'".
  return (apostrophe->EstCollayAuSuivant() &&
          (!apostrophe->EstCollayAuPrecedent() || MemeMot(Suivant(apostrophe), apostrophe))) ||
         (Autour(apostrophe, Virgule, 1) && AGauche(nom, ouvrante)) || (!Connu(nom) && FinitPar(nom, u"in"));
}

bool EstNomCommunQuiPrendApostropheS(const NoeudEN* nom) {
  const bool pluriel = FinitPar(nom, u"s") && (nom->EstNomPluriel() || NomAvecPlurEtSingHomographes(nom));
  // "childs'"; not "Wegmans’" or "WLANs’", unknown names that may be plurals
  const bool plurielInvente =
      !Connu(nom) && !nom->DonneMot().CommenceParMajuscule() && EstMotDansDico(SansFin(nom->DonneMot(), 1));
  // After "the", a capitalised unknown word is taken for a family in the plural, which rightly has
  // the apostrophe alone.
  const bool famille = !Connu(nom) && Est(Precedent(nom), u"the") && Est(nom, ClasseCasse::Initiale);
  return (!pluriel || plurielInvente) && !nom->EstTagNomPropre() && !famille;
}

Message MessageFormeDeMarque(ChaineN texte) {
  return MessagePossessif(std::move(texte), CodeErreur::EN_PossessiveForm);
}

Message MsgMarquePossessiveDouble(const CorrectionCandidate&) {
  return MessageFormeDeMarque(u"Only a single possessive mark is needed.");
}

Message MsgPossessifSingulierEnS(const CorrectionCandidate&) {
  return MessageFormeDeMarque(
      u"The correct form of the possessive for singular nouns that end with \vG-s\vg is \vG’s\vg.");
}

Message MsgPossessifApostropheS(const CorrectionCandidate&) {
  return MessageFormeDeMarque(u"The correct form of the possessive in this context is \vG’s\vg.");
}

Message MsgPossessifApostrophe(const CorrectionCandidate& c) {
  // The candidate covers the mark alone, so the noun is the node before its first one.
  const NoeudEN* nom = Precedent(c.premier);
  if (!FinitPar(nom, u"s") || !Est(nom, Flexion::Pluriel))
    return MessageFormeDeMarque(u"The correct form of the possessive in this context is \vG’\vg.");
  // "words" serves a plural that is not tagged as a noun, such as an indefinite pronoun.
  return MessageFormeDeMarque(
      Formate(u"The correct form of the possessive for plural %s that end with \vG-s\vg is an apostrophe, \vG’\vg.",
              Vue(nom->EstNom() ? u"nouns" : u"words")));
}

Message MsgClitiqueNPSingChicago(const CorrectionCandidate&) {
  return MessageFormeDeMarque(
      u"According to your settings, the possessive clitic of singular proper nouns that end with \vG-s\vg should be "
      u"\vG’s\vg. This follows the guidelines in \vIThe Chicago Manual of Style\vi and \vIThe Elements of Style\vi.");
}

Message MsgClitiqueNPSingAP(const CorrectionCandidate&) {
  return MessageFormeDeMarque(
      u"According to your settings, the possessive clitic of a singular proper noun that ends with \vG-s\vg should be "
      u"\vG’\vg. This follows the guidelines in \vIThe Associated Press Stylebook\vi.");
}

// "Venus’ orbit … Venus’ clouds": a text that gives names in -s the apostrophe alone twice within a few sentences
// follows a style of its own, which the default setting should not undo mark by mark.
bool LeTexteDonneLApostropheSeuleAuxNoms(const NoeudEN* marque) {
  constexpr int kPhrasesVoisines = 4, kOccurrences = 2;
  int occurrences = 0;
  const auto compte = [&](const CellulePhrase& cellule) {
    // The bounds leave a token on each side of i, so that the reads at i - 1 and i + 1 stay within
    // the cell.
    for (int i = 1; i + 1 < cellule.DonneNbJetons(); ++i) {
      const ChaineN signe = cellule.DonneTexteDesJetons(i, i);
      if (signe.Longueur() != 1 || !UniCaractere::EstApostrophe(signe[0])) continue;
      const ChaineN nom = cellule.DonneTexteDesJetons(i - 1, i - 1), apres = cellule.DonneTexteDesJetons(i + 1, i + 1);
      // Each match adds 1. The test for an empty text must come before the read of its first
      // character.
      occurrences += nom.CommenceParMajuscule() && nom.TerminePar(u"s") && !apres.EstVide() &&
                     UniCaractere::EstAlphanumerique(apres[0]);
    }
  };
  PourLesCellulesAlentour(marque->DonneHypothese()->DonneCellulePhrase(), kPhrasesVoisines, compte);
  return occurrences >= kOccurrences;
}

// "Copernicus' day", "Eratosthenes' results", "Jesus' life": names of antiquity in -us, and long ones in -es or -is,
// keep the apostrophe alone by an old usage that every style allows; "Hayes's" and "Jones's" follow the setting.
bool EstNomAncienEnS(const NoeudEN* nom) {
  constexpr int kVoyellesAvantLaFin = 2;
  const Vue mot = nom->DonneMot();
  if (mot.ends_with(u"us")) return true;
  if (!mot.ends_with(u"es") && !mot.ends_with(u"is")) return false;
  // Counts runs of vowels before the last two letters, a run being one group: "Hayes" leaves "Hay"
  // and "Jones" leaves "Jon", one group each, so they follow the setting; "Eratosthenes" leaves
  // "Eratosthen", with four, and keeps its apostrophe.
  int groupes = 0;
  bool dansUnGroupe = false;
  for (const char16_t c : mot.substr(0, mot.size() - 2)) {
    const bool voyelle = Contient(u"aeiouyAEIOUY", c);
    groupes += voyelle && !dansUnGroupe;
    dansUnGroupe = voyelle;
  }
  return groupes >= kVoyellesAvantLaFin;
}

// Each chooses the explanation; null when the mark is right.
FonctionMessage ExpliqueApostropheSeule(const NoeudEN* marque) {
  const NoeudEN* nom = Precedent(marque);
  // With no node after it, a lone apostrophe is not judged.
  if (!Suivant(marque) || EstDevantSake(marque) || ApostropheAUnAutreRole(marque)) return nullptr;
  // Common nouns are settled first, whatever the settings say; what follows concerns proper nouns
  // only.
  if (EstNomCommunQuiPrendApostropheS(nom))
    return FinitPar(nom, u"s") && Est(nom, Tag::NN) ? MsgPossessifSingulierEnS : MsgPossessifApostropheS;
  // "Wegmans’", "WLANs’": a name that the dictionary does not know may be a plural.
  if (!NomsPropresPrennent(FormeClitique::ApostropheS) || !Est(nom, Categorie::NP) || !Connu(nom) ||
      UnDe(Flexion::Pluriel, Propriete::Collectif)(nom) || Est(Precedent(nom), u"the") ||
      Est(nom, u"United States") ||  // "the Philippines'", "the Olsens'"
      EstNomAncienEnS(nom) || LeTexteDonneLApostropheSeuleAuxNoms(marque))
    return nullptr;
  return MsgClitiqueNPSingChicago;
}

FonctionMessage ExpliqueApostropheS(const NoeudEN* marque) {
  const NoeudEN* nom = Precedent(marque);
  // After a word without a final -s, "'s" is right, except before "sake": "for convenience's sake"
  // goes on to be corrected.
  if (!FinitPar(nom, u"s") && !EstDevantSake(marque)) return nullptr;
  // A capitalised word that can also be a name in its base form is not treated as a plural, even
  // if it is tagged as one.
  const bool peutEtreUnNom = PeutEtre(nom, Categorie::NP, Flexion::Base) && nom->DonneMot().CommenceParMajuscule();
  // "UPS’s", "Homo erectus’s", "Thaïs’s": an abbreviation in capitals, an unknown Latin name in -us and an unknown
  // name are no plurals to the dictionary's knowledge.
  const bool inconnu = !Connu(nom) && (FinitPar(nom, u"us") || nom->DonneMot().CommenceParMajuscule());
  const bool pluriel = nom->EstNomPluriel() && !peutEtreUnNom && !Est(nom, ClasseCasse::Majuscules) && !inconnu;
  if (EstDevantSake(marque) || pluriel || Est(nom, Categorie::PronIndef)) return MsgPossessifApostrophe;
  const bool apostropheSeule =
      NomsPropresPrennent(FormeClitique::Apostrophe) && Tous(Categorie::NP, Flexion::Base, Tag::NNP)(nom);
  return apostropheSeule ? MsgClitiqueNPSingAP : nullptr;
}

bool EstMarqueAVerifier(const NoeudEN* n) {
  // Catches the marks that the tagger did not label as possessive, as long as the word before ends
  // in -s.
  const bool apresS = UnDe(u"'s", &NoeudEN::EstApostrophe)(n) && FinitPar(Precedent(n), u"s");
  // "the fox' den": the tagger sees a closing quote there, although none was opened.
  const bool entreDeuxNoms = n->EstApostrophe() && n->EstCollayAuPrecedent() && Est(Precedent(n), Tag::NN) &&
                             Connu(Precedent(n)) && NomCommun(Suivant(n)) && !AGauche(n, &NoeudEN::EstGuillemet);
  // The test for a preceding node is what lets the later functions dereference it. A mark that was
  // itself corrected next to a corrected comma is left out.
  return Precedent(n) && (n->EstMarquePossessive() || apresS || entreDeuxNoms) && !EstDejaCorrige(n) &&
         !(n->EstCorrige() && Autour(n, Tous(Virgule, &NoeudEN::EstCorrige), 1));
}

void GenereFormeMarque(const NoeudEN* marque, Derivation& derivation) {
  if (!EstMarqueAVerifier(marque)) return;
  const NoeudEN *nom = Precedent(marque), *suivant = Suivant(marque);
  // Here the "noun" is itself a mark of two characters or more, as when "'s" is followed by "'":
  // both nodes are replaced by a single "'s". The length keeps a lone apostrophe from being taken
  // for the first mark.
  if (nom->EstMarquePossessive() && marque->EstCollayAuPrecedent() && nom->DonneLongueur() >= 2 &&
      !EstDejaCorrige(nom)) {
    return derivation.Propose(nom, marque, u"'s", MsgMarquePossessiveDouble, 0);
  }
  const auto peutSuivre =
      UnDe(&NoeudEN::EstNom, &NoeudEN::EstTagAdjectif, &NoeudEN::EstAdverbe, Tag::CC, &NoeudEN::EstPonctuation);
  const JetonsNoeud* jetons = marque->DonneRefJetonsDebut();
  // The next word must be able to follow a possessive, but a mark that ends the text passes here:
  // "'s" can still be corrected there, unlike the lone apostrophe. A mark whose first token has a
  // twin type is skipped.
  if (!UnDe(&NoeudEN::EstNom, Categorie::PronIndef)(nom) || (suivant && !peutSuivre(suivant)) ||
      (jetons && jetons->DonneTypeJumeau() != eTypeJumeau::Aucun)) {
    return;
  }
  // The length tells the two forms apart, and the proposal below swaps one for the other without
  // touching the noun.
  const bool seule = marque->DonneLongueur() == 1;
  const FonctionMessage explication = seule ? ExpliqueApostropheSeule(marque) : ExpliqueApostropheS(marque);
  if (!explication) return;
  derivation.Propose(marque, marque, seule ? u"'s" : u"'", explication, kPoidsFormeDeMarque,
                     DrapeauCandidat::BlancAvant);
}

}  // namespace

// In "the marks of the students", the group of "students" starts at the second "the"; the node
// before it is "of" and the one before that is "marks", whose own group starts at the first "the",
// which is returned. No other noun group may begin between the start and the noun.
const NoeudEN* DonneDebutGroupeAvantOf(const NoeudEN* n) {
  const NoeudEN* debut = n->DonneDebutGroupeNominal();
  const NoeudEN* tete = Precedent(debut, 2);
  const bool apresOf =
      Est(Precedent(debut), Mot::Of) && Est(tete, &NoeudEN::EstNom) && !Entre(debut, n, &NoeudEN::DebutSN);
  return apresOf ? tete->DonneDebutGroupeNominal() : nullptr;
}

bool EstFinDeGroupeAvecOf(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!suivant || !Est(DonneDebutGroupeAvantOf(n), Mot::The)) return false;
  // When a mark follows, the end of the group is judged by the node after the mark; otherwise the
  // next node must belong to another chunk.
  return suivant->EstMarquePossessive() ? !Est(Suivant(suivant), {Chunk::B_SBAR, Chunk::I_NP})
                                        : !DansMemeChunk(n, suivant);
}

// Only corrections of the possessive kind count: a word that another generator corrected may still
// receive a mark.
bool EstDejaCorrige(const NoeudEN* n) { return n->EstCorrigePar(GenreGenerateur::Possessif); }

bool EstEnCasseCourante(const NoeudEN* n) {
  // The capital that opens a sentence tells nothing about the word itself, so it counts as
  // ordinary case.
  return Est(n, {ClasseCasse::Minuscules, ClasseCasse::MajusculesPhrase, ClasseCasse::InitialePhrase});
}

bool DansMemeChunk(const NoeudEN* a, const NoeudEN* b) {
  // Null on either side gives false, so callers can pass the neighbour of a last node. The chunks
  // are looked up in the hypothesis of the first node.
  return a && b && a->DonneHypothese()->SontDansMemeChunk(a, b);
}

Message MessagePossessif(ChaineN texte, CodeErreur code) {
  return {std::move(texte), Niveau::Certain, code, Guide::Gram_PossessiveSRules, Regroupement::Possessif};
}

}  // namespace possessif

template <>
void GenEvalPossessif::Examine(const ListeNoeuds& noeuds, Derivation& derivation) const {
  for (const NoeudEN* noeud : noeuds) {
    // Every node goes through the three checks, whatever its kind, so each check has to turn away
    // the nodes that do not concern it.
    possessif::GenereFormeMarque(noeud, derivation);
    possessif::GenereMarqueManquante(noeud, derivation);
    possessif::GenereMarqueSuperflue(noeud, derivation);
  }
}

}  // namespace parlix
