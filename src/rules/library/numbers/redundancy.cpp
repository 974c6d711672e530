#include "rules/library/numbers/redundancy.h"

#include "dictionary/codes/category.h"
#include "dictionary/codes/property.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"

namespace parlix {
namespace {

constexpr int kRedondance = 2;  // the grade of a plain redundancy; 1 is a minor one

constexpr Vue kFinsAM[] = {u"a.m.", u"am", u"A.M.", u"AM"};
constexpr Vue kFinsPM[] = {u"p.m.", u"pm", u"P.M.", u"PM"};

constexpr MessageFixe kMessages[] = {
    {"MsgPleonasmesSupprimer", u"This expression is redundant; the last word should be removed.", Niveau::Certain,
     CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes},
    {"MsgAlertePleonasmeBisectIntoTwoParts",
     u"The verb \vGbisect\vg means “to divide into two parts”. The phrase \vGinto two parts\vg is therefore redundant.",
     Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes},
    {"MsgAlertePleonasmeEquallyAs",
     u"The expression \vGequally as\vg is redundant; replace it with the phrase \vGjust as\vg or use \vGequally\vg "
     u"alone.",
     Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes},
    {"MsgPleonasmeKnotPerHour",
     u"A \vGknot\vg is a unit of speed equal to one nautical mile per hour. It’s redundant to write \vGper hour\vg "
     u"after it.",
     Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes},
    {"MsgPleonasmePrePlan",
     u"The verb \vGpre-plan\vg is considered redundant, since the verb \vGplan\vg without the prefix \vIpre-\vi "
     u"indicates advance action.",
     Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes},
    {"MsgAlertePleonasmeThreeTriplets",
     u"\vGTriplets\vg are always three. The number \vGthree\vg is therefore unnecessary here.", Niveau::Probable,
     CodeErreur::EN_RedundancyMinor, Guide::Lex_Redundancies, Regroupement::AlertePleonasmes},
    {"MsgAlertePleonasmeGrandSlamHomeRun",
     u"In baseball, a \vGgrand slam\vg is a \vGhome run\vg. Delete the phrase \vGhome run\vg to make your sentence "
     u"less redundant.",
     Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes},
    {"MsgAlertePleonasmeCausedDueTo",
     u"The preposition \vGdue to\vg is implied by the past participle \vGcaused\vg. Delete \vGcaused\vg or change the "
     u"preposition \vGdue to\vg to the preposition \vGby\vg.",
     Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes},
};

// The grade of a class on the chosen reading; 0 without it.
int Grade(const NoeudEN* n, Propriete propriete) {
  int valeur = 0;
  return n && n->DonneEntierPropriete(propriete, &valeur) ? valeur : 0;
}

bool EstMajeur(const NoeudEN* n, Propriete propriete) { return Grade(n, propriete) == kRedondance; }
bool EstMineur(const NoeudEN* n, Propriete propriete) { return Est(n, propriete) && !EstMajeur(n, propriete); }
bool EstNom(const NoeudEN* n) { return Est(n, &NoeudEN::EstNom); }

bool FinitParUnDe(const NoeudEN* n, std::span<const Vue> fins) {
  for (Vue fin : fins) {
    if (MotDe(n).ends_with(fin)) return true;
  }
  return false;
}

ChaineN Decris(const NoeudEN* n, bool avecRole) { return n ? n->DecrisMot(avecRole) : ChaineN(); }

// "The meaning of the adverb together is implied by the verb join. To make this phrase less redundant, delete together
// or replace join with another verb."
Message ConstruisMsgPleonasmeSupprimerOuRemplacer(const NoeudEN* a, const NoeudEN* b, Categorie categorie,
                                                  bool mineur) {
  ChaineN texte;
  if (a && b) {
    texte = Formate(
        u"The meaning of %s is implied by %s. To make this phrase less redundant, delete \vG%s\vg or "
        u"replace \vG%s\vg with another %s.",
        Decris(a, true), Decris(b, true), MotDe(a), MotDe(b),
        DonneLibelleCategorie(categorie, FormeLibelle::NomComplet));
  } else {
    texte = u"This expression is redundant.";
  }
  if (mineur)
    return {texte, Niveau::Probable, CodeErreur::EN_RedundancyMinor, Guide::Lex_Redundancies,
            Regroupement::AlertePleonasmes};
  return {texte, Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes};
}

}  // namespace

// ---- Conditions ----

bool VerbeEnsemble(const NoeudEN* n) {
  if (!EstMajeur(n, Propriete::VerbeEnsemble)) return false;
  if (!Est(n, u"flock")) return true;
  const NoeudEN* debut = Precedent(n, 4);
  return !debut || !debut->DonneHypothese() ||
         !debut->DonneHypothese()->DonneTexte().ContientALaPos(u"birds of a feather", debut->DonneDebut(),
                                                               Malgray::CasseEtVariante);
}

bool VerbeEnsembleMineur(const NoeudEN* n) { return EstMineur(n, Propriete::VerbeEnsemble); }
bool VerbeDAvance(const NoeudEN* n) { return EstMajeur(n, Propriete::DAvance); }
bool VerbeDAvanceMineur(const NoeudEN* n) { return EstMineur(n, Propriete::DAvance); }
bool VerbeDoucement(const NoeudEN* n) { return EstMajeur(n, Propriete::Doucement); }
bool VerbeDoucementMineur(const NoeudEN* n) { return EstMineur(n, Propriete::Doucement); }
bool NomFinal(const NoeudEN* n) { return EstNom(n) && Grade(n, Propriete::Final) == kRedondance; }
bool NomFinalMineur(const NoeudEN* n) { return EstNom(n) && Grade(n, Propriete::Final) == 1; }
bool NomNouveau(const NoeudEN* n) { return EstNom(n) && Grade(n, Propriete::Nouveau) == kRedondance; }
bool NomNouveauMineur(const NoeudEN* n) { return EstNom(n) && Grade(n, Propriete::Nouveau) == 1; }
bool NomPersonnel(const NoeudEN* n) { return EstNom(n) && Est(n, Propriete::Personnel); }

bool AdjNonModifie(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  return n && (!avant || (!avant->EstAdverbe() && !TraitUnion(avant)));
}

bool NomRepeteParAcronyme(const NoeudEN* n) {
  const NoeudEN* sigle = Precedent(n);
  if (!EstNom(n) || !Est(sigle, ClasseCasse::Majuscules) || Longueur(MotDe(sigle)) < 2) return false;
  const ChaineN mot = Est(n, {u"laboratories", u"talks"}) ? ChaineN(MotDe(n)) : n->DonneFormeCanonique();
  // The long form must end with the noun itself: a "DVD player" is no "digital video disc player".
  const ChaineN developpement = DonneDeveloppementAcronymeRedondant(sigle, mot);
  const auto espace = developpement.rfind(u' ');
  return espace != ChaineN::npos && Egal(Vue(developpement).substr(espace + 1), mot, Malgray::CasseEtVariante);
}

// The dictionary gives a currency noun its code: "dollar" is "USD".
bool MonnaieRedondante(const NoeudEN* n) {
  if (!Est(n, Propriete::Monnaie) || !Est(Precedent(n), ClasseCasse::Majuscules)) return false;
  const ChaineN code = n->DonneCodeMonetaire();
  return !code.empty() && EstExactement(Precedent(n), code);
}

bool HeureTerminantParAM(const NoeudEN* n) { return Est(n, Categorie::Hour) && FinitParUnDe(n, kFinsAM); }
bool HeureTerminantParPM(const NoeudEN* n) { return Est(n, Categorie::Hour) && FinitParUnDe(n, kFinsPM); }

// ---- Messages ----

Message MsgAlertePleonasmesAcronyme(const CorrectionCandidate& c) {
  const NoeudEN* nom = c.premier;
  const NoeudEN* sigle = Precedent(nom);
  const ChaineN mot = Est(nom, {u"laboratories", u"talks"}) ? ChaineN(MotDe(nom))
                      : nom                                 ? nom->DonneFormeCanonique()
                                                            : ChaineN();
  const ChaineN texte =
      sigle ? Formate(u"%s is not needed because it is already part of the acronym \vG%s\vg (meaning “%s”).",
                      AvecMajusculeInitiale(c.DecrisNoeuds(true)), Decris(sigle, false),
                      DonneDeveloppementAcronymeRedondant(sigle, mot))
            : ChaineN(u"This expression is redundant.");
  return {texte, Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes};
}

Message MsgAlertePleonasmesCodeMonnaie(const CorrectionCandidate& c) {
  const NoeudEN* code = Precedent(c.premier);
  const ChaineN texte =
      code ? Formate(u"%s is not needed because it is already part of the currency code \vG%s\vg (meaning “%s”).",
                     AvecMajusculeInitiale(c.DecrisNoeuds(true)), Decris(code, false),
                     c.premier ? c.premier->DonneFormeCanonique() : ChaineN())
           : ChaineN(u"This expression is redundant.");
  return {texte, Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes};
}

Message MsgAlertePleonasmesAmPm(const CorrectionCandidate& c) {
  const Vue heure = MotDe(Precedent(c.premier));
  // The abbreviation is what follows the digits and spaces: "a.m." in "10 a.m.".
  const auto debut = heure.find_last_of(u"0123456789 ");
  const Vue abreviation = debut == Vue::npos ? heure : heure.substr(debut + 1);
  const bool matin = Est(c.dernier, u"morning");
  const ChaineN texte =
      Formate(matin ? u"The abbreviation \vG%s\vg is used for times from midnight to noon. The phrase \vG%s\vg is "
                      u"therefore unnecessary."
                    : u"The abbreviation \vG%s\vg is used for times from noon to midnight. The phrase \vG%s\vg is "
                      u"therefore unnecessary.",
              abreviation, EnMinuscules(c.DonneTexteNoeuds()));
  return {texte, Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes};
}

Message MsgAlertePleonasmesVerbeAdv(const CorrectionCandidate& c) {
  return ConstruisMsgPleonasmeSupprimerOuRemplacer(c.premier, c.DonneNoeud(), Categorie::Verb, false);
}

Message MsgAlertePleonasmesVerbeAdvMineurs(const CorrectionCandidate& c) {
  return ConstruisMsgPleonasmeSupprimerOuRemplacer(c.premier, c.DonneNoeud(), Categorie::Verb, true);
}

Message MsgAlertePleonasmes_Adj_Nom(const CorrectionCandidate& c) {
  return ConstruisMsgPleonasmeSupprimerOuRemplacer(c.premier, Suivant(c.dernier), Categorie::Noun, false);
}

Message MsgAlertePleonasmes_Adj_NomMineurs(const CorrectionCandidate& c) {
  return ConstruisMsgPleonasmeSupprimerOuRemplacer(c.premier, Suivant(c.dernier), Categorie::Noun, true);
}

Message MsgPleonasmes(const CorrectionCandidate& c) {
  return {Formate(u"This expression is redundant. Use \vG%s\vg instead.", c.remplacement), Niveau::Certain,
          CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes};
}

void EnregistrePleonasmes(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, VerbeEnsemble, VerbeEnsembleMineur, VerbeDAvance, VerbeDAvanceMineur, VerbeDoucement,
             VerbeDoucementMineur, NomFinal, NomFinalMineur, NomNouveau, NomNouveauMineur, NomPersonnel, AdjNonModifie,
             NomRepeteParAcronyme, MonnaieRedondante, HeureTerminantParAM, HeureTerminantParPM,
             MsgAlertePleonasmesAcronyme, MsgAlertePleonasmesCodeMonnaie, MsgAlertePleonasmesAmPm,
             MsgAlertePleonasmesVerbeAdv, MsgAlertePleonasmesVerbeAdvMineurs, MsgAlertePleonasmes_Adj_Nom,
             MsgAlertePleonasmes_Adj_NomMineurs, MsgPleonasmes);
  registre.Ajoute(kMessages);
  registre.ExigeEtiquette("MsgAlertePleonasmesVerbeAdv", u"#");
  registre.ExigeEtiquette("MsgAlertePleonasmesVerbeAdvMineurs", u"#");
}

}  // namespace parlix
