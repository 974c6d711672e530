#include "rules/library/shared/capitals_in_titles.h"

#include <algorithm>

#include "analysis/analyser.h"
#include "platform/core/text/correction_control.h"
#include "platform/core/text/sentence_cell.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/capitals.h"
#include "rules/library/shared/capitals_in_letters.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/labels.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

constexpr auto kTrait = &NoeudEN::EstTraitDUnion;
constexpr auto kGuillemet = &NoeudEN::EstGuillemet;
constexpr int kMaxNoeudsDUnTitre = 11;

bool MotOutil(const NoeudEN* n) { return MotDevantCommencerParMinDansTitre(n); }

bool DansPhraseEnCasseOrdinaire(const NoeudEN* n) {
  return n && !n->DonneHypothese()->EstEnMajuscules() && !DansTitre(n);
}

// What ends a title before `n`: "Emma by Jane Austen", "Darwin's Origin".
bool CoupeLeTitre(const NoeudEN* mot, const NoeudEN* n) {
  if (Est(mot, &NoeudEN::EstGuillemetFermant)) return !Entre(mot, n, CommenceParMaj);
  const bool auteur = TagNomPropre(mot) || PeutEtre(mot, Propriete::NomDeFamille);
  return Est(mot, {u"(", u":"}) || (Est(mot, u"by") && LemmeCommenceParMaj(Suivant(mot))) ||
         (auteur && Suivant(mot, 2) == n && (Est(Suivant(mot), u"'s") || EstExactement(Suivant(mot), u"in")));
}

// The "A" of "John A Smith" or "J A".
bool EstInitialeA(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* apres = Suivant(n);
  const bool nomDeFamille = Est(apres, Propriete::NomDeFamille) || (TagNomPropre(apres) && !Connu(apres));
  return Est(n, Mot::A) &&
         (avant->DonneLongueur() == 1 || (Est(avant, Propriete::Prenom) && !CommenceParMaj(Precedent(avant)) &&
                                          nomDeFamille && !CommenceParMaj(Suivant(apres))));
}

// A short line among short lines, or after a colon or a comma, is an item of a list or of an address.
bool PeutEtreUnElementDeListe(const Hypothese& phrase) {
  const CellulePhrase* cellule = phrase.DonneCellulePhrase();
  const CtrlCorr* controle = cellule ? phrase.DonneAnalyseur()->DonneCtrlCorr() : nullptr;
  if (!cellule || cellule->EstTitre() || (controle && controle->TitresBalises())) return false;
  const auto sansPoint = [](const CellulePhrase* voisine) {
    return EstSegmentNonVideMarquay(voisine) && !voisine->FinitParPonctuationFinale();
  };
  return sansPoint(phrase.DonneCellulePrecedente()) || sansPoint(phrase.DonneCelluleSuivante()) ||
         Contient(u":,", cellule->DonneSeparateur());
}

bool ALaFormeDUnTitre(const Hypothese& phrase) {
  const NoeudEN* premier = phrase.DonnePremierNoeud();
  const NoeudEN* dernier = phrase.DonneDernierNoeud();
  const bool numerote =
      Est(premier, Categorie::Enumerator) || (Est(premier, Categorie::ArabicNumCard) && premier->DonneLongueur() == 1);
  const bool ponctue = Est(dernier, {u";", u":", u"."}) ||
                       (Est(dernier, &NoeudEN::EstGuillemetFermant) && PonctFinale(Precedent(dernier)));
  return phrase.DonneNbNoeuds() <= kMaxNoeudsDUnTitre &&
         Est(premier, {ClasseCasse::InitialePhrase, ClasseCasse::Majuscules, ClasseCasse::SansLettre}) && !numerote &&
         !ponctue && !ParentheseOuvrante(premier) && !ParentheseFermante(dernier) && !Autour(premier, Categorie::URL) &&
         !PeutEtreUnElementDeListe(phrase);
}

// The capitalised article or preposition that opens the title in which `n` stands.
const CtrlCorr* ControleDe(const NoeudEN* n) {
  const AnalyseurEN* analyseur = n ? n->DonneHypothese()->DonneAnalyseur() : nullptr;
  return analyseur ? analyseur->DonneCtrlCorr() : nullptr;
}

const NoeudEN* DonneDebutDuTitre(const NoeudEN* n) {
  const NoeudEN* debut = AGauche(
      n, [](const NoeudEN* mot) { return MotOutil(mot) ? CommenceParMaj(mot) : !Est(mot, ClasseCasse::Initiale); });
  if (!MotOutil(debut) || DebutPhrase(debut)) return nullptr;
  const NoeudEN* avant = Precedent(debut);
  const bool ouvreAutreChose = Est(avant, {u"/", u")"}) || (MotOutil(avant) && Est(avant, ClasseCasse::Minuscules)) ||
                               (Est(avant, &NoeudEN::EstGuillemetOuvrant) && ParentheseFermante(Precedent(avant))) ||
                               MotContient(avant, u".");
  return ouvreAutreChose ? nullptr : debut;
}

}  // namespace

// ---- Inside a title ----

bool DansTitreAvecMajInit(const NoeudEN* n) {
  if (!Precedent(n) || n->DonneHypothese()->EstEnMajuscules()) return false;
  if (!DansTitre(n) && (!Precedent(n, 2) || (Est(Precedent(n), Categorie::ConjCoord) && !CommenceParMaj(Precedent(n)))))
    return false;
  const NoeudEN* gauche = AGauche(n, UnDe(EstMotOrdinaireEnMinuscules, Tous(CommenceParMaj, Non(Categorie::NP))));
  if (!CommenceParMaj(gauche) || Entre(gauche, n, [&](const NoeudEN* mot) { return CoupeLeTitre(mot, n); }) ||
      (gauche == Precedent(n) && EstInitialeA(n)))
    return false;
  if (Est(Precedent(gauche), kGuillemet) && Est(Suivant(n, Est(Suivant(n), {u",", u"."}) ? 2 : 1), kGuillemet))
    return true;
  if (Est(Suivant(n), u":")) return true;
  const NoeudEN* droite = ADroite(n, UnDe(EstMotOrdinaireEnMinuscules, CommenceParMaj));
  if (!CommenceParMaj(droite)) return false;
  // "R-A-T"
  return !(Est(Precedent(n), kTrait) && Est(Suivant(n), kTrait) && gauche == Precedent(n, 2) &&
           droite == Suivant(n, 2) && gauche->DonneLongueur() == 1 && droite->DonneLongueur() == 1);
}

bool DansTitreEntreGuillemets(const NoeudEN* n) {
  return DansPhraseEnCasseOrdinaire(n) && GuilOuvrant(AGauche(n, UnDe(GuilOuvrant, EstMotOrdinaireEnMinuscules))) &&
         GuilFermant(ADroite(n, UnDe(GuilFermant, EstMotOrdinaireEnMinuscules)));
}

bool DansTitreEntreParentheses(const NoeudEN* n) {
  // A page reference may follow the title: "(Walden, page 12)".
  const auto finDuTitre = UnDe(ParentheseFermante, Tous(EstMotOrdinaireEnMinuscules, Non(Page)));
  return DansPhraseEnCasseOrdinaire(n) &&
         ParentheseOuvrante(AGauche(n, UnDe(ParentheseOuvrante, EstMotOrdinaireEnMinuscules))) &&
         ParentheseFermante(ADroite(n, finDuTitre));
}

bool DansTitreOuInstitutionOuEvt(const NoeudEN* n) {
  return DansTitre(n) || DansTitreAvecMajInit(n) || PartieDuNomDUneInstitution(n) ||
         (PartieDuNomDUnEvenement(n) && Est(Suivant(n), Propriete::Event) && Est(Suivant(n), ClasseCasse::Initiale));
}

bool EstDebutDeSousTitre(const NoeudEN* n) {
  const NoeudEN* signe = Precedent(n);
  if (Est(signe, u":")) return true;
  if (!Tiret(signe) && !(TraitUnion(signe) && !signe->EstTraitDUnion())) return false;
  // "Pre- and Post-War" has no subtitle.
  return !CollayAGaucheSlmt(signe) || !ADroite(
                                          signe, [](const NoeudEN* mot) { return MotContient(mot, u"-"); }, 6);
}

bool ThePremierMotDeTitre(const NoeudEN* n) {
  if (!Est(n, u"the") || !Est(n, ClasseCasse::Initiale)) return false;
  const auto ouvreLeTitre = [&](const NoeudEN* mot) {
    return Est(mot, ClasseCasse::Initiale) && !LemmeCommenceParMaj(mot) && !Entre(mot, n, EstMotOrdinaireEnMinuscules);
  };
  const NoeudEN* dernier = nullptr;
  for (const NoeudEN* mot = Suivant(n); Est(mot, ClasseCasse::Initiale) || MotOutil(mot); mot = Suivant(mot)) {
    if (!Est(mot, ClasseCasse::Minuscules)) dernier = mot;
  }
  return dernier && !AGauche(n, ouvreLeTitre, 3) && !LemmeCommenceParMaj(dernier) && !TagNomPropre(dernier) &&
         !Est(dernier, {Propriete::TopoGenerique, Propriete::Event, Propriete::NewspaperSing});
}

// ---- The wrong case ----

bool MotAvecMajInitDevantEtreMinDansTitre(const NoeudEN* n) {
  if (!Est(n, ClasseCasse::Initiale) || !MotOutil(n) || !Precedent(n) || !Suivant(n) || Precedent(n)->FinitParPoint())
    return false;
  if (Ponctuation(Precedent(n)) && !(Est(Precedent(n), kTrait) && Est(Suivant(n), kTrait))) return false;
  const auto motEnMajuscules = [](const NoeudEN* mot) {
    return mot->DonneLongueur() >= 4 && Est(mot, {ClasseCasse::Majuscules, ClasseCasse::MajusculesPhrase});
  };
  return DansTitreAvecMajInit(n) && !Autour(n, motEnMajuscules, 1);
}

bool MotAvecMinInitDevantEtreMajDansTitreEnMilieuDePhrase(const NoeudEN* n) {
  if (!Est(n, ClasseCasse::Minuscules) || MotOutil(n) || DebutPhraseOuSegment(n)) return false;
  const NoeudEN* suite = ADroite(n, Non(MotOutil));
  if (!Est(suite, ClasseCasse::Initiale) || Est(suite, u"I")) return false;
  const NoeudEN* apres = Suivant(suite);
  const bool finDesMajuscules = apres && !Est(apres, ClasseCasse::Initiale);
  if ((TagAdjectif(suite) && finDesMajuscules) ||
      (Est(apres, u"'s") && Suivant(apres) && !Est(Suivant(apres), ClasseCasse::Initiale)))
    return false;
  const NoeudEN* debut = DonneDebutDuTitre(n);
  if (!debut || (TagNomPropre(debut) && TagNomPropre(suite))) return false;
  if (debut != Precedent(n)) return !LemmeCommenceParMaj(suite) && !Est(suite, Propriete::MajOK);
  // "The young Mozart wrote"
  return !(TagAdjectif(n) && suite == Suivant(n) && (TagNomPropre(suite) || !Connu(suite)) && finDesMajuscules);
}

// "Note: The examples in Listings 10 and 11": a capitalised noun before a figure labels a part of the document, and a
// "The" that opens its segment, after a colon, opens a clause: neither stands for a cited title.
bool HorsDUneEtiquetteOuDUnDebutDeSegment(const NoeudEN* n) {
  const NoeudEN* suite = ADroite(n, Non(MotOutil));
  const NoeudEN* debut = DonneDebutDuTitre(n);
  return suite && debut && !CardinalArabe(Suivant(suite)) && !DebutPhraseOuSegment(debut) &&
         !Est(Precedent(debut), u":");
}

bool MotEnMinDevantCommencerParMajDansTitre(const NoeudEN* n) {
  if (!Est(n, ClasseCasse::Minuscules) || !DansTitre(n) || Est(n, Categorie::URL) ||
      !ALaFormeDUnTitre(*n->DonneHypothese()))
    return false;
  if (ExpressionSalutationSaufThank(n) || ExpressionSalutationAvecThank(n) ||
      UniCaractere::EstApostrophe(PremierCar(MotDe(n))))
    return false;
  return !Precedent(n) || !Suivant(n) || !MotOutil(n) || EstDebutDeSousTitre(n);
}

// "Connecting Blocks to Astro components", "Drupal JSON:API URL structure": the names of products and the acronyms of
// a field keep their capitals in a heading set in sentence case too, so only the words of the dictionary that take an
// initial capital show the heading to be in title case. A document whose other headings are in sentence case shows
// that this one, which caps its names alone, is too ("Assigning Custom Components to HTML elements").
bool TitreEnMajusculesSaufCeMot(const NoeudEN* n) {
  // Three capitals make title case; with a second slip beside this one, four ("A Short History of modern european
  // Music"). A heading in sentence case has more words in lower case, or apart ("Insiders – Now free for everyone").
  constexpr int kMinMajuscules = 3;
  if (!n) return false;
  const CtrlCorr* controle = ControleDe(n);
  if (controle && controle->TitresDuDocumentEnCasseDePhrase()) return false;
  const ListeNoeuds& noeuds = n->DonneHypothese()->DonneNoeuds();
  const auto autres = std::count_if(noeuds.begin(), noeuds.end(),
                                    [n](const NoeudEN* mot) { return mot != n && EstMotOrdinaireEnMinuscules(mot); });
  const bool voisine = EstMotOrdinaireEnMinuscules(Precedent(n)) || EstMotOrdinaireEnMinuscules(Suivant(n));
  if (autres > 1 || (autres == 1 && !voisine)) return false;
  const auto motCommunAvecMajuscule = [](const NoeudEN* mot) {
    return Est(mot, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase}) && Connu(mot);
  };
  return std::count_if(noeuds.begin(), noeuds.end(), motCommunAvecMajuscule) >= kMinMajuscules + autres;
}

bool TitresDuDocumentEnCasseDeTitre(const NoeudEN* n) {
  const CtrlCorr* controle = ControleDe(n);
  return controle && controle->TitresDuDocumentEnCasseDeTitre();
}

void EnregistreMajusculesDansLesTitres(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, TitreEnMajusculesSaufCeMot, EstDebutDeSousTitre, DansTitreAvecMajInit, DansTitreEntreGuillemets,
             DansTitreEntreParentheses, DansTitreOuInstitutionOuEvt, ThePremierMotDeTitre,
             MotAvecMajInitDevantEtreMinDansTitre, MotAvecMinInitDevantEtreMajDansTitreEnMilieuDePhrase,
             MotEnMinDevantCommencerParMajDansTitre, TitresDuDocumentEnCasseDeTitre,
             HorsDUneEtiquetteOuDUnDebutDeSegment);
}

}  // namespace parlix
