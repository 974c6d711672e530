// Explains a correction of subject-verb agreement, naming the antecedent or both parts of a coordinated subject.
#include "generators/messages.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/quantities.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// "news", "physics"; not "glass" or "bus".
bool EstNomSingulierEnS(const NoeudEN* n) {
  const char16_t avantLeS = CarA(n->DonneMot(), n->DonneLongueur() - 2);
  // In "physics" the letter before the final s is c, so the word passes; "bus" fails on the vowel
  // u and "glass" on its double s. Nouns marked as plural are excluded, since the notes built from
  // this call the word singular.
  return Connu(n) && Est(n, Tag::NN) && n->DonneLongueur() >= 3 && FinitPar(n, u"s") && avantLeS != u's' &&
         !UniCaractere::EstVoyelle(avantLeS) && !Est(n, Flexion::Pluriel);
}

ChaineN DonneTexteDuSujet(const NoeudEN* sujet) {
  // In "50 %" the subject node is the sign alone, so the text starts at the number before it.
  // Otherwise it starts and ends on the same node.
  const bool pourcentage = Est(sujet, u"%") && CardinalArabe(Precedent(sujet));
  return sujet->DonneHypothese()->DonneTexteEntre(pourcentage ? Precedent(sujet) : sujet, sujet);
}

// "my friend and colleague"
bool PeuventEtreLaMemePersonne(const NoeudEN* a, const NoeudEN* b) {
  // Both nouns must share one determiner node: "my friend and my colleague" has two and fails. The
  // null test matters, as two missing determiners would compare equal.
  return Est(a, Propriete::Humain) && Est(b, Propriete::Humain) && !(a->EstTagNomPropre() && b->EstTagNomPropre()) &&
         !PronomPersonnel(a) && !PronomPersonnel(b) && a->TrouveDeterminant() &&
         a->TrouveDeterminant() == b->TrouveDeterminant() &&
         a->DonneNoFlexionSelonTag() == b->DonneNoFlexionSelonTag() && !AGauche(a, u"neither", 2);
}

// "cat and dog", with an ellipsis wherever words are left out.
ChaineN DonneTexteDeLaCoordination(const NoeudEN* sujet, const NoeudEN* autre) {
  const NoeudEN* conjonction = Entre(sujet, autre, Categorie::ConjCoord);
  // The subject can be either part of the pair, so both are put back in text order before quoting.
  const NoeudEN* premier = Precede(sujet, autre) ? sujet : autre;
  const NoeudEN* dernier = premier == sujet ? autre : sujet;
  // With "neither" and "nor" the whole stretch is quoted from "neither" on, so no ellipsis is
  // needed.
  if (const NoeudEN* neither = AGauche(sujet, u"neither"); neither && Est(conjonction, Mot::Nor)) {
    return sujet->DonneHypothese()->DonneTexteEntre(neither, dernier);
  }
  const bool colleAuPremier = ConjonctionCoordination(Suivant(premier));
  // "cat and the dog" gives "cat and… dog": the conjunction touches the first noun, but the second
  // node after it is "the". When words also follow the first noun, the node before the last one is
  // tested instead.
  const bool colleAuDernier =
      colleAuPremier ? Suivant(premier, 2) == dernier : ConjonctionCoordination(Precedent(dernier));
  return Joins({DonneTexteDuSujet(premier), colleAuPremier ? u" " : u"… ",
                conjonction ? EnMinuscules(conjonction->DonneMot()) : ChaineN(u"and"), colleAuDernier ? u" " : u"… ",
                DonneTexteDuSujet(dernier)});
}

}  // namespace

Message MsgAccordSujetVerbe(const CorrectionCandidate& c) {
  const ChaineN verbe = EnMinuscules(c.DonneMotPremierNoeud());
  // The text passed in goes into the sentence as is, so callers add the \vG marks themselves.
  const auto accordAvec = [&](Vue quoi, Guide guide = Guide::Gram_SubjectVerbAgreement) {
    return Message{Formate(u"The verb \vG%s\vg should agree with %s.", verbe, quoi), Niveau::Certain,
                   CodeErreur::EN_AgreementSubjVerb, guide, Regroupement::AccordSujet};
  };
  const NoeudEN* sujet = c.premier ? c.premier->TrouveSujet() : nullptr;
  if (!sujet) return accordAvec(u"its subject");

  const ChaineN texte = DonneTexteDuSujet(sujet);
  // An antecedent takes precedence over coordination, and the note on a final s is then about the
  // antecedent, not the pronoun.
  if (const NoeudEN* antecedent = sujet->DonneMotAccord()) {
    const Vue note = EstNomSingulierEnS(antecedent) ? u" (a singular noun, although it ends with an \vG-s\vg)" : u"";
    return accordAvec(Formate(u"\vG%s\vg, which stands for \vG%s\vg%s", texte, antecedent->DonneMot(), note));
  }
  const NoeudEN* autre = sujet->DonneSujetCoordonne();
  if (!autre) {
    const Vue note =
        EstNomSingulierEnS(sujet) ? u", which is a singular noun (even though it ends with an \vG-s\vg)" : u"";
    return accordAvec(Formate(u"\vG%s\vg%s", texte, note));
  }
  // In "my friend and colleague is here" either number may be right, so the message is only
  // Possible and gives both forms: the verb as written and the replacement.
  if (PeuventEtreLaMemePersonne(sujet, autre)) {
    return {
        Formate(u"If \vG%s\vg and \vG%s\vg refer to the same person, \vG%s\vg is correct. Otherwise, the verb should "
                u"have the form \vG%s\vg.",
                texte, autre->DonneMot(), verbe, c.remplacement),
        Niveau::Possible, CodeErreur::EN_AgreementSubjVerb, Guide::Gram_AgreementCoordSubject,
        Regroupement::AlerteAccordSujet};
  }
  return accordAvec(Formate(u"\vG%s\vg", DonneTexteDeLaCoordination(sujet, autre)), Guide::Gram_AgreementCoordSubject);
}

}  // namespace parlix
