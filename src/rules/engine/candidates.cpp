// Turns the match of a rule into a correction, cased and spaced like the text around it, or into a finding.
#include "analysis/evaluation.h"
#include "rules/engine/rule.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

using UniCaractere::EstAlphanumerique;

struct Portee {
  const NoeudEN* premier = nullptr;  // null when the span holds no node
  const NoeudEN* dernier = nullptr;
};

// An insertion goes in front of `premier`, or after it when `dernier` is null.
Portee DonnePortee(const RegleCorrection& regle, const Appariement& appariement) {
  Portee portee;
  for (int i = appariement.debut; i < appariement.fin; ++i) {
    const NoeudEN* noeud = appariement.noeuds[i];
    if (appariement.elements[i] < regle.noElementDebut) continue;
    if (regle.EstInsertion()) return {noeud, noeud};
    if (appariement.elements[i] >= regle.noElementFin) break;
    portee = {portee.premier ? portee.premier : noeud, noeud};
  }
  return regle.EstInsertion() ? Portee{appariement.noeuds[appariement.fin - 1], nullptr} : portee;
}

MessageCandidat DonneMessageCandidat(const Rappel& rappel) {
  const MessageFixe* fixe = rappel.messageFixe;
  if (!fixe) return rappel.message;
  return Message{fixe->texte, fixe->niveau, fixe->codeErreur, fixe->lienGuide, fixe->regroupement};
}

void AjouteGroupesEtiquetes(const RegleCorrection& regle, const Appariement& appariement,
                            CorrectionCandidate& candidat) {
  for (int i = appariement.debut; i < appariement.fin; ++i) {
    const ChaineN& etiquette = regle.elements[appariement.elements[i]].etiquette;
    if (!etiquette.empty()) candidat.AjouteGroupe(etiquette).push_back(appariement.noeuds[i]);
  }
}

// A word keeps the capital of a sentence's start only while it stays there.
ChaineN DonneMotHorsDebutDePhrase(const NoeudEN* noeud) {
  const bool garde = !Est(noeud, ClasseCasse::InitialePhrase) || noeud->EstTagNomPropre() || Est(noeud, u"I");
  return garde ? noeud->DonneMot() : AvecMinusculeInitiale(noeud->DonneMot());
}

ChaineN DonneAutreForme(const NoeudEN* noeud, Flexion flexion) {
  Categorie categorie = Categorie::Verb;
  if (flexion == Flexion::Pluriel) {
    categorie = Categorie::Noun;
  } else if (flexion == Flexion::Comparatif || flexion == Flexion::Superlatif) {
    categorie = Est(noeud, Categorie::Adv) ? Categorie::Adv : Categorie::Adj;
  } else if (flexion == Flexion::Base) {
    categorie = noeud->DonneCateg();
  }
  return noeud->DonneFormeFlechie(categorie, flexion);
}

// False when a word lacks the form that is asked for.
bool ComposeRemplacement(const ActionRegle& action, CorrectionCandidate& candidat) {
  ChaineN& texte = candidat.remplacement;
  bool sauteBlanc = false;  // after a label that matched nothing
  for (const MorceauRemplacement& morceau : action.remplacement) {
    if (morceau.etiquette.empty()) {
      texte += SousVue(morceau.texte, sauteBlanc && PremierCar(morceau.texte) == u' ' ? 1 : 0);
      continue;
    }
    const auto noeuds = candidat.DonneGroupe(morceau.etiquette);
    sauteBlanc = noeuds.empty() && (texte.empty() || texte.back() == u' ');
    for (const NoeudEN* noeud : noeuds) {
      if (noeud != noeuds.front() && !noeud->EstCollayAuPrecedent()) texte += u' ';
      const bool flechi = noeud == noeuds.back() && morceau.flexion != Flexion::Aucune;
      ChaineN mot = flechi ? DonneAutreForme(noeud, morceau.flexion) : DonneMotHorsDebutDePhrase(noeud);
      if (mot.empty()) return false;
      texte += flechi && Est(noeud, ClasseCasse::InitialePhrase) ? AvecMinusculeInitiale(mot) : mot;
    }
  }
  if (sauteBlanc && action.remplacement.back().texte.empty() && !texte.empty()) texte.pop_back();
  return true;
}

// "iPhone" is never replaced by another word of ordinary casing.
bool EstChangementDeMotCasseMixte(const CorrectionCandidate& candidat) {
  const NoeudEN* noeud = candidat.premier;
  const ChaineN& remplacement = candidat.remplacement;
  return !remplacement.empty() && noeud == candidat.dernier && Est(noeud, ClasseCasse::Mixte) &&
         !Est(noeud, remplacement) && !noeud->DonneMot().Contient(u' ') && !remplacement.Contient(u' ') &&
         DonneClasseCasseMot(remplacement) != ClasseCasse::Mixte && !Est(noeud, Categorie::RomanNumOrd) &&
         !Est(noeud, Propriete::SymboleMesure);
}

bool SegmentEstEnMajuscules(const NoeudEN* noeud) {
  return noeud->DonneHypothese()->DonneHypotheseInitiale()->EstEnMajuscules();
}

ClasseCasse DonneCasseDuTexteRemplace(const NoeudEN* premier, const NoeudEN* dernier) {
  const Hypothese& lecture = *premier->DonneHypothese();
  const bool estI = Est(premier, Mot::I);  // its capital says nothing of the text's casing
  if (premier == dernier) {
    const NoeudEN* voisin = premier->Suivant() ? premier->Suivant() : premier->Precedent();
    return (estI && voisin && Est(premier, ClasseCasse::Initiale) ? voisin : premier)->DonneClasseCasse();
  }
  if (estI) {
    if (!premier->Precedent()) return ClasseCasse::InitialePhrase;
    return DonneClasseCasseMot(lecture.DonneTexteEntre(premier->Suivant(), dernier));
  }
  if (SegmentEstEnMajuscules(premier)) return ClasseCasse::MajusculesPhrase;
  // The first word decides at the start of a sentence, whatever follows it: "It's John" has no class as a whole.
  if (Est(premier, ClasseCasse::InitialePhrase)) return ClasseCasse::InitialePhrase;
  return DonneClasseCasseMot(lecture.DonneTexteEntre(premier, dernier), !premier->Precedent());
}

void MetsEnMajuscules(CorrectionCandidate& candidat) {
  ChaineN& texte = candidat.remplacement;
  if (texte.Contient(u' ') || DonneClasseCasseMot(texte) != ClasseCasse::Mixte) texte.Majusculise();
}

void AjusteCasseRemplacement(CorrectionCandidate& candidat, Jonction& jonction) {
  const NoeudEN* premier = candidat.premier;
  ChaineN& texte = candidat.remplacement;
  switch (DonneCasseDuTexteRemplace(premier, candidat.dernier)) {
    case ClasseCasse::InitialePhrase:
      if (const NoeudEN* suivant = candidat.dernier->Suivant();
          texte.empty() && Est(suivant, ClasseCasse::Minuscules)) {
        texte = suivant->DonneMot();
        candidat.dernier = suivant;
        jonction = Jonction::Aucune;
      }
      texte.MajusculisePremiereLettre();
      break;
    case ClasseCasse::Initiale: {
      const bool estKilo = premier->DonneLongueur() == 1 && texte.Egal(u"k");
      if (!texte.Contient(u' ') && !Est(premier, texte) && !estKilo) texte.MajusculisePremiereLettre();
      break;
    }
    case ClasseCasse::Majuscules:
      // "XI" gives "11th", not "11TH"
      if (CardinalRomain(premier) || premier->EstFormeCanonique() || UniCaractere::EstChiffre(PremierCar(texte))) break;
      if (!texte.Egal(candidat.DonneTexteNoeuds(), Malgray::Casse)) MetsEnMajuscules(candidat);
      break;
    case ClasseCasse::MajusculesPhrase:
      MetsEnMajuscules(candidat);
      break;
    default:
      break;
  }
}

// Words put in front of a sentence take over its capital, so that the insertion becomes a replacement.
void AjusteCasseInsertion(CorrectionCandidate& candidat, bool& insertion, Jonction& jonction) {
  const NoeudEN* premier = candidat.premier;
  ChaineN& texte = candidat.remplacement;
  if (candidat.dernier && !premier->Precedent()) jonction = Jonction::Droite;
  if (SegmentEstEnMajuscules(premier)) return MetsEnMajuscules(candidat);
  if (!candidat.dernier || !DebutPhrase(premier) || !PonctFinale(premier->DonneDernierNoeudPhrase())) return;
  texte.MajusculisePremiereLettre();
  if (!EstAlphanumerique(PremierCar(texte))) return;
  texte = Joins({SansBlancs(texte), u" ", DonneMotHorsDebutDePhrase(premier)});
  insertion = false;
  jonction = Jonction::Aucune;
}

// "red,blue"
bool EstVirguleEntreDeuxMotsCollays(const NoeudEN* noeud) {
  if (!noeud->EstVirgule() || !noeud->EstCollayAuPrecedent() || !noeud->EstCollayAuSuivant()) return false;
  const NoeudEN* precedent = noeud->Precedent();
  return !precedent->EstGuillemet() && !precedent->EstApostrophe() && !PonctOuvrante(precedent) &&
         EstAlphanumerique(PremierCar(noeud->Suivant()->DonneMot()));
}

void AjusteEspacement(CorrectionCandidate& candidat, bool insertion, Jonction jonction) {
  ChaineN& texte = candidat.remplacement;
  if (!insertion && !texte.empty() && jonction == Jonction::Aucune) return;
  if (insertion && !candidat.dernier) {
    jonction = Jonction::Gauche;  // after the match, there is only that side
  } else if (insertion && jonction == Jonction::DeuxCotes) {
    jonction = Jonction::Droite;
  }
  if (jonction == Jonction::Droite || jonction == Jonction::DeuxCotes) {
    candidat.MetsDrapeau(DrapeauCandidat::BlancApres);
    if (insertion && EstAlphanumerique(DernierCar(texte))) texte += u' ';
  }
  if (jonction == Jonction::Droite) return;
  // A word put in front of one that an opening quotation mark or bracket holds goes inside it: "in “the same street”".
  const NoeudEN* premier = candidat.premier;
  if (insertion && candidat.dernier && premier->EstCollayAuPrecedent() && PonctOuvrante(premier->Precedent()) &&
      EstAlphanumerique(PremierCar(texte)) && EstAlphanumerique(DernierCar(texte))) {
    candidat.MetsDrapeau(DrapeauCandidat::BlancApres);
    texte += u' ';
    return;
  }
  candidat.MetsDrapeau(DrapeauCandidat::BlancAvant);
  if (insertion && EstAlphanumerique(PremierCar(texte))) texte.AjouteDebut(u" ");
  if (texte.empty() && candidat.premier == candidat.dernier && EstVirguleEntreDeuxMotsCollays(candidat.premier)) {
    texte = u" ";
  }
}

// The words that an alert's message names in place of its span, cased as the span is; the text stays as it was. False
// when the action refuses the match, a word lacks the form asked for, or a written suggestion is the text itself. An
// action that only judges the match writes nothing, and the alert then suggests nothing. A `delete` suggests taking
// the span out with the blank before it, which the alert's span then covers; the first word of a sentence would hand
// its capital on, so its alert names the words to delete in its message alone.
bool AjouteSuggestion(const ActionRegle& action, CorrectionCandidate& detection) {
  if (action.action ? !action.action.action(detection) : !ComposeRemplacement(action, detection)) return false;
  if (detection.remplacement.empty() && !action.action && action.remplacement.empty()) {
    if (!detection.premier->Precedent()) return true;
    AjusteEspacement(detection, false, action.jonction);
    detection.CalculeBornes(detection.premier, detection.dernier, false);
    detection.MetsDrapeau(DrapeauCandidat::AvecRemplacement);
    return true;
  }
  if (detection.remplacement.empty()) return static_cast<bool>(action.action);
  Jonction jonction = action.jonction;
  AjusteCasseRemplacement(detection, jonction);
  if (Vue(detection.remplacement) == Vue(detection.DonneTexteNoeuds())) {
    if (!action.action) return false;
    detection.remplacement.clear();
    return true;
  }
  detection.MetsDrapeau(DrapeauCandidat::AvecRemplacement);
  detection.CalculeBornes(detection.premier, detection.dernier, false);  // an action may have moved the span
  return true;
}

}  // namespace

std::unique_ptr<Hypothese> RegleCorrection::AppliqueAction(const Hypothese& lecture, const Appariement& appariement,
                                                           const ActionRegle& action) const {
  const auto [premier, dernier] = DonnePortee(*this, appariement);
  if (!premier) return nullptr;
  CorrectionCandidate candidat(premier, dernier, DonneMessageCandidat(action.message ? action.message : message),
                               GenreGenerateur::Regles, action.poids, this);
  AjouteGroupesEtiquetes(*this, appariement, candidat);
  if (!(action.action ? action.action.action(candidat) : ComposeRemplacement(action, candidat))) return nullptr;

  bool insertion = EstInsertion();
  if (!candidat.premier || (insertion ? candidat.remplacement.empty() : !candidat.dernier)) return nullptr;
  // "Added support for latest release": the items of a list of changes leave out their articles by choice.
  if (insertion && type == TypeRegle::Article && lecture.EstElementTelegraphique()) return nullptr;
  Jonction jonction = action.jonction;
  if (insertion) {
    AjusteCasseInsertion(candidat, insertion, jonction);
  } else {
    if (EstChangementDeMotCasseMixte(candidat) || candidat.ContreditLeTexte()) return nullptr;
    AjusteCasseRemplacement(candidat, jonction);
  }
  AjusteEspacement(candidat, insertion, jonction);
  candidat.CalculeBornes(candidat.premier, candidat.dernier, insertion);
  candidat.HarmoniseApostrophe(candidat.premier, candidat.dernier);
  if (candidat.fin < candidat.debut) return nullptr;
  const bool changeLeTexte =
      SousVue(lecture.DonneTexte(), candidat.debut, candidat.fin - candidat.debut) != Vue(candidat.remplacement);
  return changeLeTexte ? CreeHypotheseDerivee(&lecture, candidat) : nullptr;
}

void RegleCorrection::AjouteDetection(const Appariement& appariement, EvaluationHypothese& evaluation) const {
  const auto [premier, dernier] = DonnePortee(*this, appariement);
  if (!premier || EstInsertion()) return;
  CorrectionCandidate detection(premier, dernier, DonneMessageCandidat(message), GenreGenerateur::Regles, this);
  AjouteGroupesEtiquetes(*this, appariement, detection);
  if (!actions.empty() && !AjouteSuggestion(actions.front(), detection)) return;
  (type == TypeRegle::Rupture ? evaluation.ruptures : evaluation.detections).push_back(std::move(detection));
}

}  // namespace parlix
