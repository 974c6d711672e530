#include "rules/library/commas/address_commas.h"

#include "rules/engine/registry.h"
#include "rules/library/commas/comma_context.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/clause_commas.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "settings/settings.h"

namespace parlix {

namespace {

// "mum", "darling": a word of kinship or affection that may be used alone to address someone.
bool MotAffectueux(const NoeudEN* n) {
  return Est(n, Propriete::HumainAffectueux) || Est(n, Propriete::MembreDeFamille);
}

bool PrenomSeul(const NoeudEN* n) {
  return Est(n, Propriete::Prenom) && !Est(n, Propriete::Mois) && !Est(n, Propriete::JourModerne);
}

// "Mr Smith", "doctor", "Captain Hook": a title, with the name that may follow it.
bool TrouveApostropheTitre(const NoeudEN* titre, const NoeudEN*& dernier) {
  const auto determinant = [titre](const NoeudEN* f) { return Det(f) && !Est(f, Mot::My) && !Entre(f, titre, Nom); };
  if (Fille(titre, determinant) || Soeur(titre, Det, SensRecherche::Gauche)) return false;
  const NoeudEN* suivant = Suivant(titre);
  if ((Est(titre, Propriete::TitreOK) || Est(titre, Propriete::TitreBesoinCompl)) && NomPropre(suivant)) {
    dernier = suivant;
    return true;
  }
  if (!Est(titre, Propriete::Monsieur)) return false;
  dernier = NomPropre(suivant) ? suivant : titre;
  return true;
}

// "dear", "dear John", "dear Mrs Smith".
bool TrouveApostropheDear(const NoeudEN* dear, const NoeudEN*& dernier) {
  if (!Est(dear, u"dear")) return false;
  if (FinPhrase(dear)) {
    dernier = dear;
    return true;
  }
  const NoeudEN* suivant = Suivant(dear);
  if (!suivant) return false;
  if (suivant != dear->DonneDernierNoeudPhrase()) {
    if (!PrenomSeul(suivant) && !MotAffectueux(suivant)) return TrouveApostropheTitre(suivant, dernier);
    dernier = suivant;
    return true;
  }
  dernier = Ponctuation(suivant) ? dear : suivant;
  return true;
}

// Neighbours that show the word is no term of address: "for Paul", "Paul and", "2 Paul", "not Paul".
bool VoisinExclut(const NoeudEN* voisin) {
  if (!voisin) return false;
  return PrepSelonCateg(voisin) || ConjonctionCoordination(voisin) || Symbole(voisin) ||
         ConjonctionSubordination(voisin) || voisin->EstCardinal() || ClitiquePoss(voisin) ||
         Est(voisin, Mot::Example) || Est(voisin, Mot::Instance) || Est(voisin, Mot::Not) ||
         (Adv(voisin) && DebutPhraseOuSegment(voisin));
}

// "Thank you my friend" but not "I love my friend": after a verb, "my" addresses someone only where "you" stands.
bool PossessifPeutOuvrir(const NoeudEN* possessif, const NoeudEN* precedent) {
  const bool apresVerbe =
      precedent->EstVerbe() || (precedent->EstPronomPersonnelObjet() && Est(Precedent(precedent), &NoeudEN::EstVerbe));
  return !apresVerbe || AGauche(possessif, u"you");
}

// A word that introduces a name rather than addressing its bearer: "the teacher Paul", "Mr Paul".
bool IntroduitUnNom(const NoeudEN* precedent) {
  if (!precedent) return false;
  if (Est(precedent, Propriete::Monsieur) || Est(precedent, Propriete::TitreOK) ||
      Est(precedent, Propriete::TitreBesoinCompl))
    return true;
  if (Est(precedent, Propriete::Humain) && !PronomPersonnel(precedent)) return true;
  return NomPropre(precedent) || precedent->EstInitiale();
}

// A sentence spoken to someone: it says "you", gives an order, or opens with an interjection. A name at either end
// of any other sentence is its subject or its object ("They called him Daddy", "Lucretia they found").
bool PhraseAdresseeAQuelquUn(const NoeudEN* n) {
  const NoeudEN* premier = n->DonnePremierNoeudPhrase();
  if (Est(premier, Tag::UH) || (Est(premier, Tag::VB) && !Mere(premier))) return true;
  const auto deuxiemePersonne = UnDe(u"you", u"your", u"yours", u"yourself", u"yourselves");
  return deuxiemePersonne(premier) || Autour(n, deuxiemePersonne);
}

// "Mark", "Love", "Major": a name that is also a common word may well be that word.
bool NomSansAutreSens(const NoeudEN* n) {
  return !n->PeutEtreCateg(Categorie::Verb) && !n->PeutEtreCateg(Categorie::Adj);
}

}  // namespace

bool TrouveApostrophe(const NoeudEN* t, const NoeudEN*& dernier) {
  dernier = nullptr;
  if (!t || t->EstCorrige() || Est(t, Relation::conj)) return false;
  const NoeudEN* precedent = Precedent(t);
  const NoeudEN* suivant = Suivant(t);
  if (VoisinExclut(precedent) || VoisinExclut(suivant)) return false;
  if (precedent && UnDe(u"our", u"my")(t) && !PossessifPeutOuvrir(t, precedent)) return false;
  if (Est(t, u"our") && PrenomSeul(suivant) &&
      (FinPhrase(suivant) || (Suivant(suivant) == t->DonneDernierNoeudPhrase() && PonctFinale(Suivant(suivant)))) &&
      SansMereVerbaleNiCopuleAGauche(suivant)) {
    dernier = suivant;
    return true;
  }
  if (Est(t, Mot::My)) {
    if (!suivant) return false;
    if (TrouveApostropheDear(suivant, dernier)) return true;
    if (TrouveApostropheTitre(suivant, dernier) && SansMereVerbaleNiCopuleAGauche(suivant)) return true;
    if (MotAffectueux(suivant) && SansMereVerbaleNiCopuleAGauche(suivant)) {
      dernier = suivant;
      return true;
    }
    if (!Adj(suivant)) return false;
    const NoeudEN* nom = Suivant(suivant);
    if (!nom) return false;
    if (TrouveApostropheTitre(nom, dernier)) return true;
    if (MotAffectueux(nom) && !AGauche(nom, Verbe)) {
      dernier = nom;
      return true;
    }
    return false;
  }
  if (!DeterminantPossessif(precedent) && TrouveApostropheDear(t, dernier)) return true;
  if (!Est(precedent, u"dear") && !Adj(precedent) && TrouveApostropheTitre(t, dernier) &&
      SansMereVerbaleNiCopuleAGauche(t)) {
    return dernier == t || SansMereVerbaleNiCopuleAGauche(dernier);
  }
  dernier = nullptr;
  if (Adj(t) && !AGauche(t, Verbe) && !Fille(t, Det)) {
    if (!suivant) return false;
    if (MotAffectueux(suivant) && Est(suivant, Flexion::Base)) {
      dernier = suivant;
      return true;
    }
    if (TrouveApostropheTitre(suivant, dernier)) return true;
  }
  dernier = nullptr;
  if (DeterminantPossessif(precedent) || Est(precedent, u"dear") || Adj(precedent) || Fille(t, Det)) return false;
  if (!(MotAffectueux(t) && Est(t, Flexion::Base))) {
    if (!PrenomSeul(t) || IntroduitUnNom(precedent) || CardinalArabeOuRomain(suivant)) return false;
  }
  if (!SansMereVerbaleNiCopuleAGauche(t) || (t->EstNomCommun() && VerbeParticipe(precedent))) return false;
  dernier = t;
  return true;
}

bool DebutApostropheEnFinDePhrase(const NoeudEN* n) {
  if (!n) return false;
  // A term of address ends three words after its first at most ("my dear Mrs Smith"), and the closing sign of the
  // sentence follows it: further from the end, none need be sought.
  const NoeudEN* fin = n->DonneDernierNoeudPhrase();
  if (!Ponctuation(fin) || Distance(n, fin) > 4) return false;
  if (DebutPhraseOuSegment(n) || Ponctuation(Precedent(n)) || AGauche(n, Virgule, 2)) return false;
  // "in State of Missouri v Celia": after a noun or a name, a name is part of the same phrase. The parser often makes
  // the object the root there ("the police arrest Peter", "call their father Daddy"), so its tree cannot tell.
  const NoeudEN* precedent = Precedent(n);
  if (UnDe(Nom, NomPropre, Det, Tag::FW)(precedent) || Longueur(MotDe(precedent)) < 2) return false;
  const NoeudEN* dernier = nullptr;
  if (!TrouveApostrophe(n, dernier) || !dernier) return false;
  // Without a sentence spoken to someone, "dear" and a name close statements too ("the values that they held dear"):
  // 1 false alarm on the prose, and no finding more on the docs or on learners' essays.
  if (Suivant(dernier) != fin || !PhraseAdresseeAQuelquUn(n)) return false;
  if (AGauche(n, Verbe)) return true;
  return !ReglagesCourants().TolereApostrNonVirgSurInterj();
}

bool FinApostropheEnDebutDePhrase(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* suivant = Suivant(n);
  if (suivant) {
    if (UnDe(Ponctuation, Symbole, ConjonctionCoordination, Nom, PronomRelatif, Adv, PronomReflechi, PrepSelonCateg,
             ClitiquePoss)(suivant))
      return false;
    if (Est(n, ClasseCasse::Majuscules) && !Est(suivant, ClasseCasse::Majuscules)) return false;
    if (CommenceParMajuscule(n->DonneMot()) && Est(suivant, ClasseCasse::Initiale) && !Est(suivant, Mot::I))
      return false;
  }
  const NoeudEN* premier = n->DonnePremierNoeudPhrase();
  if (!Est(premier, ClasseCasse::InitialePhrase)) return false;
  if (PrenomSeul(n) && !NomSansAutreSens(n)) return false;
  // Whether the sentence is spoken to someone looks at all of it: that is asked last, once a term of address is found.
  for (const NoeudEN* q = premier; q; q = q->Suivant()) {
    if (q != n && !q->EstAvant(n)) return false;
    if (Verbe(q) || PronomPersonnel(q)) return false;
    if (q != premier && !Virgule(Precedent(q))) continue;
    const NoeudEN* dernier = nullptr;
    if (!TrouveApostrophe(q, dernier) || dernier != n) continue;
    const NoeudEN* apres = Suivant(dernier);
    const NoeudEN* pronom = Suivant(apres);
    // "John, are you coming?": an auxiliary and a subject open a question.
    if (apres && pronom && Auxiliaire(apres) && PronomPersonnelSujet(pronom)) {
      if (!VerbeHave(apres) && !VerbeDo(apres)) return PhraseAdresseeAQuelquUn(n);
      if (!PronomPersonnelObjet(pronom) || MotContient(n->DonneDernierNoeudPhrase(), u"?"))
        return PhraseAdresseeAQuelquUn(n);
    }
    if (Verbe(apres) || NSubjOuNSubjPass(dernier) || (dernier->EstTagNomPropre() && EstExactement(apres, u"I")))
      return false;
    return PhraseAdresseeAQuelquUn(n);
  }
  return false;
}

Message MsgVirguleManquanteDevantApostrophe(const CorrectionCandidate& c) {
  const NoeudEN* debut = c.DonneNoeud(u"nom");
  const NoeudEN* fin = debut ? debut->DonneDernierNoeudPhrase() : nullptr;
  while (fin && fin != debut && Ponctuation(fin)) fin = fin->Precedent();
  const ChaineN nom = TexteCitayEntre(debut, fin);
  return {nom.empty() ? ChaineN(u"A term of address should be preceded by a comma.")
                      : Formate(u"When \vG%s\vg is used as a term of address, it should be preceded by a comma.", nom),
          Niveau::Certain, CodeErreur::EN_VirguleManquante, Guide::Punct_ParentheticalCommas,
          Regroupement::VirguleAbsente};
}

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgVirguleManquanteApresApostrophe", u"A term of address should be followed by a comma.", Niveau::Certain,
     CodeErreur::EN_VirguleManquante, Guide::Punct_ParentheticalCommas, Regroupement::VirguleAbsente},
};

void EnregistreVirgulesApostrophe(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, DebutApostropheEnFinDePhrase, FinApostropheEnDebutDePhrase, MsgVirguleManquanteDevantApostrophe);
  registre.Ajoute(kMessagesFixes);
  registre.ExigeEtiquette("MsgVirguleManquanteDevantApostrophe", u"nom");
  // The sentence's closing sign comes at most four nodes after the term of address starts.
  // A term of address ends with a first name, a word of kinship or affection, a title, "dear" or a name; or, after
  // "my dear", with the end of the sentence.
  registre.Implique("FinApostropheEnDebutDePhrase",
                    u"prop=Prenom|prop=HumainAffectueux|prop=MembreDeFamille|prop=Monsieur|word=dear|cat=NP|"
                    u"tag=NNP,NNPS|case=capital|last");
  registre.Implique("DebutApostropheEnFinDePhrase",
                    u"last|next.last|next.next.last|next.next.next.last|next.next.next.next.last");
}

}  // namespace parlix
