#include "rules/library/commas/superfluous_commas.h"

#include "rules/engine/registry.h"
#include "rules/library/commas/comma_context.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/clause_commas.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/questions.h"
#include "rules/library/shared/subject_agreement.h"
#include "rules/library/shared/verb_forms.h"
#include "rules/library/shared/word_category.h"
#include "sentence/candidate.h"
#include "sentence/casing.h"
#include "sentence/labels.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "settings/settings.h"

namespace parlix {

namespace {

constexpr int kPorteeListe = 7;

constexpr Mot kVerbesDOpinion[] = {Mot::Know, Mot::Think, Mot::Believe, Mot::Hope, Mot::Feel,
                                   Mot::Mean, Mot::Agree, Mot::Suggest, Mot::Show, Mot::See};

bool EstJourEnChiffres(const NoeudEN* n) { return n && EstJourDuMoisEnChiffres(n->DonneMot()); }

// ---- The comma before a subordinating conjunction ----

bool LongueurPermetAnalyse(const NoeudEN* conjonction, const NoeudEN* dernier, const NoeudEN* motAvant) {
  const int indice = conjonction->DonneIndice();
  if ((indice <= 25 && dernier->DonneIndice() - indice < 14) || Est(conjonction, Mot::Than) ||
      Est(conjonction, Mot::ThatConj))
    return true;
  return (indice <= 6 && UnDe(Verbe, Adj)(motAvant)) || conjonction->ChercheMotExact(25, u":", SensRecherche::Droite);
}

bool DebutDePropositionApresVerbe(const NoeudEN* n) {
  return ConjonctionSubordination(n) || ConjonctionCoordination(n) || PronomRelatif(n) || Est(n, u"like") ||
         Est(n, u"as") || (n && n->EstPrepSelonCateg());
}

// Between the verb and the comma, a word that makes the comma close something: "He said to me, that".
bool InterromptLaProposition(const NoeudEN* x, const NoeudEN* verbe) {
  if (UnDe(Adv, PronomPersonnelObjet, Adj, Det, PronomPossessif, ClitiquePoss)(x) || Est(x, Categorie::Deter) ||
      Est(x, Categorie::NumCard))
    return false;
  if (x->EstNom()) {
    if (Est(x, Relation::dobj) && Mere(x) == verbe) return false;
    return !PrepSelonCateg(x) && !Ascendant(x, PrepSelonCateg);
  }
  return !PrepSelonCateg(x);
}

// "think", "said", "told me": a verb that takes a clause in "that", before the comma or before its object pronoun.
bool VerbeDevantLeComplement(const NoeudEN* virgule) {
  const NoeudEN* avant = Precedent(virgule);
  if (PronomPersonnelObjet(avant)) avant = Precedent(avant);
  return Verbe(avant) && (Est(avant, Propriete::VerbeDeParole) || Est(avant, kVerbesDOpinion));
}

bool ThatApresVirguleOuvreLeComplement(const NoeudEN* that, const NoeudEN* virgule) {
  // A comma after a noun sets apart an appositive clause as often as not: "the best joke of democracy, that it".
  if (NSubjOuNSubjPass(that) || !VerbeDevantLeComplement(virgule) || AGauche(virgule, Virgule)) return false;
  const NoeudEN* verbe = AGauche(virgule, Verbe);
  if (verbe) {
    if (DebutDePropositionApresVerbe(Suivant(verbe))) return false;
    if (Distance(verbe, that) <= 4 && verbe->DonneIndice() != 1) return false;
  } else if (Est(that->DonnePremierNoeudPhrase(), Categorie::ConjSubord) && !ADroite(that, Virgule)) {
    return false;
  }
  const NoeudEN* autreThat = AGauche(that, Mot::ThatConj, 15);
  if (autreThat && autreThat->DonneIndice() >= 2 && !Entre(autreThat, that, ConjonctionSubordination)) return false;
  if (!verbe) return false;
  if (Est(Suivant(verbe), Relation::expl)) return true;
  return !Entre(verbe, virgule, [verbe](const NoeudEN* x) { return InterromptLaProposition(x, verbe); });
}

// ---- Lists ----

bool EstElementNominal(const NoeudEN* n) {
  if (!n) return false;
  if (n->EstPronomPersonnelSujet() || n->EstPronomPersonnelObjet() || n->EstNomCommun() || n->EstTagNomPropre())
    return true;
  if (Est(n, Flexion::ParticipePresent)) return !(Est(n, Relation::conj) && Est(Mere(n), Relation::partmod));
  return Est(n, Categorie::PronIndef) && !Est(n, Tag::EX);
}

bool SontElementsParalleles(const NoeudEN* a, const NoeudEN* b) {
  if (!a || !b) return false;
  if (a->DonneCateg() == b->DonneCateg()) {
    if (!VerbeSelonCateg(a) || !VerbeSelonCateg(b)) return true;
    if (EstProgressifOuAAuxProgressif(a) == EstProgressifOuAAuxProgressif(b)) return true;
  }
  return EstElementNominal(a) && EstElementNominal(b);
}

bool SontProgressifsCompatibles(const NoeudEN* a, const NoeudEN* b) {
  return !(VerbeSelonCateg(a) && VerbeSelonCateg(b) &&
           EstProgressifOuAAuxProgressif(a) != EstProgressifOuAAuxProgressif(b));
}

// A node that breaks a list: "London, Ontario and", "cats, which, and".
bool CoupeLaListe(const NoeudEN* x) {
  return Est(x, Relation::cc) || PronomRelatif(x) || EstExactement(x, {u":", u";", u"—", u"–"}) ||
         (EstExactement(x, u"-") && !x->EstTraitDUnion()) || x->EstParentheseOuCrochet();
}

bool ElementDeListe(const NoeudEN* x, const NoeudEN* conjonction, const NoeudEN* dernierElement,
                    const NoeudEN* virguleListe, const NoeudEN* verbeAGauche) {
  if (!x->EstAvant(conjonction)) return false;
  const bool sujetApres = Fille(dernierElement, [conjonction](const NoeudEN* f) {
    return f->EstSujetSelonRelation() && conjonction->EstAvant(f);
  });
  if (Est(x, Relation::conj) && SontElementsParalleles(x, dernierElement) && !sujetApres &&
      !(VerbeSelonCateg(x) && verbeAGauche && !SontProgressifsCompatibles(x, verbeAGauche)))
    return true;
  if (!Mere(x)) return false;
  if (Est(x, Relation::dobj) || Est(x, Relation::nsubj)) {
    if (Entre(virguleListe, x, PasDansSN) || Entre(conjonction, dernierElement, PasDansSN)) return false;
  } else if (!Est(x, Relation::appos)) {
    return false;
  }
  const NoeudEN* avantListe = Precedent(virguleListe);
  const bool memeSorte =
      avantListe && (avantListe->DonneCateg() == x->DonneCateg() || (avantListe->EstNom() && PronomPersonnel(x)));
  return Suivant(x) == Precedent(conjonction) && memeSorte && SontElementsParalleles(dernierElement, x);
}

// "comma (\vG,\vg)", or the sign alone when it has no name.
ChaineN DecrisSignePonctuation(const CorrectionCandidate& c) {
  const ChaineN signe = TexteCitay(MotDe(c.DonneNoeud(u"#")));
  if (signe.empty()) return {};
  const ChaineN nom = DonneNomSignePonctuationAvecArticle(signe);
  if (TerminePar(nom, signe) || signe == u"(" || signe == u")") {
    return Formate(u"The punctuation mark “\vG%s\vg”", signe);
  }
  return Formate(u"%s (\vG%s\vg)", AvecMajusculeInitiale(nom), signe);
}

Message MessageSigne(const CorrectionCandidate& c, Vue format, Vue sansSigne) {
  const ChaineN signe = DecrisSignePonctuation(c);
  return {signe.empty() ? ChaineN(sansSigne) : Formate(format, signe), Niveau::Certain, CodeErreur::EN_VirguleSuperflue,
          Guide::Punct_CommaIntro, Regroupement::VirguleEnTrop};
}

// The period ends a sentence rather than an abbreviation: "home." but not "Inc." or "e.g.".
bool PointDeFinDePhrase(const NoeudEN* point) {
  const NoeudEN* precedent = Precedent(point);
  if (!precedent) return false;
  if (!precedent->EstCollayAuSuivant()) return true;
  const ChaineN& mot = precedent->DonneMot();
  if (Contient(mot, u'.') || Longueur(mot) < 3) return false;
  if (Connu(precedent) && !Est(precedent, ClasseCasse::Initiale)) return true;
  return Longueur(mot) != 3;
}

}  // namespace

bool PonctNeDevantPasEtrePrecedeeDeVirg(const NoeudEN* n) {
  return Est(n, Categorie::Punct) && !Virgule(n) && !GuillemetDouble(n) &&
         !EstExactement(n, {u"'", u"’", u"‘", u"…", u"]", u"["}) && !Est(n, Mot::PointsDeSuspension);
}

bool PonctNeDevantPasEtreSuivieDeVirg(const NoeudEN* n) {
  if (EstExactement(n, {u"{", u"[", u":", u"“", u"«", u"‘", u"(", u";"})) return true;
  return EstExactement(n, u".") && PointDeFinDePhrase(n);
}

// "I want, a new car": the comma cuts a plain clause between its verb and the object that starts after it.
bool ComplementSeparayDeSonVerbeParVirg(const NoeudEN* n) {
  const NoeudEN* virgule = Precedent(n);
  const NoeudEN* verbe = Precedent(virgule);
  if (!Virgule(virgule) || !VerbeConjuguay(verbe) || Modal(verbe) || Est(verbe, Mot::Be) || AuxOuAuxPass(verbe) ||
      Est(verbe, Propriete::VerbeDeParole) || Est(verbe, kVerbesDOpinion))
    return false;
  if (!UnDe(Det, DeterminantPossessif, Tag::CD)(n)) return false;
  const NoeudEN* objet =
      Fille(verbe, [virgule](const NoeudEN* f) { return Est(f, Relation::dobj) && virgule->EstAvant(f); });
  if (!objet || objet->DonnePremierDescendant() != n) return false;
  // A plain clause: its subject right before the verb, no other comma, and a statement.
  const NoeudEN* sujet = Precedent(verbe);
  const NoeudEN* fin = n->DonneDernierNoeudPhrase();
  // "Since the Moon rotates, the Sun rises": the clause must open the sentence with its subject.
  if (!NSubjOuNSubjPass(sujet) || sujet->DonnePremierDescendant() != sujet->DonnePremierNoeudPhrase()) return false;
  // "The more technology governments have, the greater their attempts": two comparisons answer each other.
  const NoeudEN* premier = sujet->DonnePremierNoeudPhrase();
  if (Est(premier, u"the") && Est(Suivant(premier), {Tag::JJR, Tag::RBR}) && Est(n, u"the")) return false;
  return Mere(sujet) == verbe && !Mere(verbe) && EstExactement(fin, u".") && !Autour(virgule, Virgule) &&
         !ADroite(objet, VerbeConjuguay);
}

bool ThatNeDevantPasEtreSuiviDeVirg(const NoeudEN* n) {
  if (!Est(n, u"that") || !Virgule(Suivant(n)) || Est(n, Categorie::ConjSubord) || Est(n, Categorie::PronDem))
    return false;
  const NoeudEN* apres = Suivant(n, 2);
  // "a record that, for Earth, has been destroyed": the comma opens an aside that a second comma closes.
  if (ADroite(Suivant(n), Virgule) || UnDe(PrepSelonCateg, Adv, ElementIncident)(apres)) return false;
  // "If one suspects that, one should ask": unless the verb of the relative clause follows, or the subject of a
  // relative "that" ("the letter that, her aunt sent"), the comma may close a clause that ends on a demonstrative.
  const bool sujetDeRelative = Est(n, Tag::WDT) && (Det(apres) || Nom(apres));
  if (!Verbe(apres) && !Modal(apres) && !sujetDeRelative) return false;
  if (apres) {
    if (ConjonctionSubordination(apres) || ConjonctionCoordination(apres)) return false;
    if (n->DonneIndice() > 0 && (PronomPersonnelSujet(apres) || Est(apres, Relation::expl))) return false;
    if (TagQuestionLexical(apres) || AuxDansQuestionTag(apres)) return false;
  }
  if (PrepSelonCateg(Precedent(n))) return false;
  // "my friend, that is, my neighbour": the comma closes an apposition.
  return !Ascendant(
      n, [n](const NoeudEN* a) { return Est(a, Relation::appos) && a->EstAvant(n) && Virgule(Precedent(a)); });
}

bool JourEntre1Et31(const NoeudEN* n) { return EstJourEnChiffres(n); }

bool MoisNonPrecedayDeJourEnChiffre(const NoeudEN* n) {
  if (!Mois(n)) return false;
  if (DebutPhraseOuSegment(n) || !Precedent(n)) return true;
  if (EstJourEnChiffres(Precedent(n))) return false;
  if (!EstJourEnChiffres(Precedent(n, 2))) return true;
  return !Virgule(Precedent(n)) && !Est(Precedent(n), u"of");
}

bool MotDebutPhraseNeDoitPasEtreSuiviDeVirg(const NoeudEN* n) {
  if (!DebutPhraseOuSegment(n) || !Virgule(Suivant(n))) return false;
  if (n->DonneDernierNoeudPhrase()->DonneIndice() - n->DonneIndice() < 4) return false;
  if (!CommenceParMajuscule(n->DonneMot())) return false;
  // "Because, it rained…": the comma cuts the clause from its conjunction. "Either, …" and "Neither, …" are cut the
  // same way, except in a question, where the comma is a pause. "And,", "But,", "Or," (40 false alarms on the edited
  // prose and 24 on the edited docs when tried) and "Perhaps,", "Maybe," (2 on the prose) are left alone: edited
  // prose writes them often enough that they are a matter of style.
  constexpr Vue kConjonctions[] = {u"because", u"since"};
  constexpr Vue kAdverbesHorsQuestion[] = {u"either", u"neither"};
  if (Parmi(n->DonneMot(), kAdverbesHorsQuestion, Malgray::Casse)) {
    if (n->DonneDernierNoeudPhrase()->DonneMot().Contient(u'?')) return false;
  } else if (!Parmi(n->DonneMot(), kConjonctions, Malgray::Casse)) {
    return false;
  }
  const NoeudEN* virgule = Suivant(n);
  // "Since, as you know, ...": the comma opens an aside.
  return !ElementIncident(virgule) && !ADroite(virgule, Virgule, kPorteeListe);
}

bool ConjSubNeDevantPasEtrePrecedeeDeVirg(const NoeudEN* n) {
  // The tagger reads "than" as a preposition as often as a conjunction.
  if (!n || n->DonneIndice() == 2 || (!Est(n, Categorie::ConjSubord) && !Est(n, u"than"))) return false;
  const NoeudEN* virgule = Precedent(n);
  const NoeudEN* motAvant = Precedent(virgule);
  const NoeudEN* dernier = n->DonneDernierNoeudPhrase();
  if (!Virgule(virgule) || !motAvant || n == dernier || !LongueurPermetAnalyse(n, dernier, motAvant)) return false;
  if ((Suivant(n) == dernier && PonctFinale(dernier)) || !AGauche(n, Verbe)) return false;
  // A comma that closes an aside: "Suppose, to start with an example, that".
  if (AGauche(virgule, Virgule, kPorteeListe)) return false;
  // "He is taller, than me": the comparative stands right before the comma, and nothing else is set apart.
  if (Est(n, u"than")) {
    return AGauche(virgule, FormeComparative, 3) && !AGauche(virgule, Virgule) && !PasPrecedayDeComparatif(n);
  }
  if (Egal(n->DonneMot(), u"that", Malgray::Casse)) return ThatApresVirguleOuvreLeComplement(n, virgule);
  // Any other clause after a comma ("..., if they return at all", "..., whether in lightning or in wires") is as
  // often an aside that edited prose sets apart: the rule cannot tell, and stays silent.
  return false;
}

bool ModalOuVerbePresentOuPastTense(const NoeudEN* n) {
  return Modal(n) || VerbePresent(n) || (!Est(n, Categorie::Prefix) && VerbePastTense(n));
}

// "She cooks, cleans and irons" as "she cooks, and irons": the verb after the comma and the one after "and" agree.
static bool VerbesCoordonnables(const NoeudEN* premier, const NoeudEN* second) {
  const Flexion a = premier->DonneNoFlexionSelonTag();
  const Flexion b = second->DonneNoFlexionSelonTag();
  const bool passe1 = Est(premier, Flexion::Passe);
  const bool passe2 = Est(second, Flexion::Passe);
  return a == b || ((b == Flexion::BeWas || passe2) && passe1) || (passe2 && a == Flexion::BeWas) ||
         (Est(second, Flexion::TroisiemeSing) && ModalSelonTag(premier)) ||
         (Est(premier, Flexion::TroisiemeSing) && ModalSelonTag(second));
}

bool VirguleSuivieDeVerbeCoordonnay(const NoeudEN* n) {
  const NoeudEN* premierVerbe = Suivant(n);
  if (!Virgule(n) || !premierVerbe || !AGauche(n, ModalOuVerbePresentOuPastTense)) return false;
  return ADroite(
      n,
      [premierVerbe](const NoeudEN* x) {
        const NoeudEN* second = Suivant(x);
        return Est(x, u"and") && (Est(second, Chunk::B_VP) || Est(second, Chunk::I_VP)) &&
               VerbesCoordonnables(premierVerbe, second);
      },
      10);
}

bool DansSNPasPrenomPasPrecedayDeVirgNiDeVerbe(const NoeudEN* n) {
  return DansSN(n) && !Est(n, Propriete::Prenom) && !AGauche(n, UnDe(Virgule, Verbe));
}

bool SPEnDebutPhrase(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* premier = n->DonnePremierNoeudPhrase();
  if (!premier || !premier->EstToOuPrepAvecObjet()) return false;
  const ChaineN& texte = premier->DonneHypothese()->DonneTexte();
  if (ContientALaPos(texte, u"for example", premier->DonneDebut(), Malgray::CasseEtVariante) ||
      ContientALaPos(texte, u"for instance", premier->DonneDebut(), Malgray::CasseEtVariante))
    return false;
  if (Est(premier, u"to") && VerbeInfinitif(Suivant(premier))) return false;
  return !AGauche(n, [](const NoeudEN* x) {
    return Virgule(x) || VerbeConjuguay(x) ||
           (Est(x, Chunk::I_NP) && Est(Suivant(x), Chunk::B_NP) && !ClitiquePoss(Suivant(x)));
  });
}

bool VerbeSeparayDeSonSujetParVirg(const NoeudEN* n) {
  const NoeudEN* virgule = Precedent(n);
  const NoeudEN* sujet = Precedent(virgule);
  if (!Virgule(virgule) || !sujet || !ModalOuVerbePresentOuPastTense(n) || Est(n, u"be") ||
      Est(n, ClasseCasse::Initiale))
    return false;
  // A base form after a comma is as often an imperative or a series of verbs ("..., see Appendix K"); and the parser
  // must take the word before the comma for the subject of this verb.
  // A plural present is taken after a subject with its determiner, which cannot be someone spoken to: "The
  // neighbours, keep bees" but not "Children, keep quiet".
  // The tagger reads the verb after the comma as a base form as often as a present; the subject must open the
  // sentence, for after "Whatever your limits," the verb is an imperative.
  const NoeudEN* debutSujet = Est(sujet, Tag::NNS) ? sujet->TrouveDeterminant() : sujet;
  const bool presentPluriel = (Est(n, Tag::VBP) || Est(n, Tag::VB)) && DebutPhraseOuSegment(debutSujet) &&
                              (debutSujet != sujet || Est(sujet, {u"we", u"they"}));
  if (!Est(n, Tag::VBZ) && !Est(n, Tag::VBD) && !Est(n, Tag::MD) && !presentPluriel) return false;
  // "Its road system, kept free of debris": a participle opens an aside.
  // "implements the law, represents the union, and allocates funds": a series of verbs, whose last one follows the
  // conjunction.
  const auto conjonctionDeVerbes = [](const NoeudEN* mot) {
    if (!Est(mot, {u"and", u"or"})) return false;
    const NoeudEN* apres = Adv(Suivant(mot)) ? Suivant(Suivant(mot)) : Suivant(mot);
    return VerbeConjuguay(apres);
  };
  if (ADroite(n, conjonctionDeVerbes, 10)) return false;
  if ((n->PeutEtreFlexion(Flexion::ParticipePasse) && ADroite(n, Virgule)) ||
      AGauche(sujet, UnDe(Tag::VBZ, Tag::VBD, Tag::VBP, Tag::MD)))
    return false;
  if (!NSubjOuNSubjPass(sujet) || Mere(sujet) != n || Est(sujet, ClasseCasse::Initiale)) return false;
  bool verifiePronom = !Nom(sujet);
  if (!verifiePronom) {
    const bool troisNoeuds = n->DonneDernierNoeudPhrase()->DonneIndice() == 2;
    if (troisNoeuds && AmbiguAvec(sujet, Categorie::Verb)) {
      verifiePronom = true;
    } else if (n->DonneIndice() <= 5 && VerbeInfinitif(n)) {
      verifiePronom = sujet->EstNomSingulier() || (n->DonneIndice() <= 3 && !sujet->TrouveDeterminant());
    }
  }
  if (verifiePronom && !PronomPersonnelSujet(sujet)) return false;
  if (Est(n, Propriete::VerbeDeParole) && AGauche(n, &NoeudEN::EstGuillemet, 2)) return false;
  const NoeudEN* teteSujet = Mere(sujet);
  if (Prep(teteSujet) && DebutPhraseOuSegment(teteSujet)) return false;
  if (VirguleSuivieDeVerbeCoordonnay(virgule) || !DansSNPasPrenomPasPrecedayDeVirgNiDeVerbe(sujet)) return false;
  const ChaineN& texte = n->DonneHypothese()->DonneTexte();
  if (ContientALaPos(texte, u"make sure", n->DonneDebut(), Malgray::CasseEtVariante) || Est(n, u"thanks") ||
      DansPhraseInterrogative(n) || SPEnDebutPhrase(virgule))
    return false;
  if (n->PeutEtreFlexion(Flexion::ParticipePasse) || AmbiguAvec(n, Categorie::Noun)) {
    return !ADroite(n, Virgule, 10);
  }
  return true;
}

bool EstProgressifOuAAuxProgressif(const NoeudEN* n) {
  if (!n) return false;
  if (Est(n, Flexion::ParticipePresent)) return true;
  return Fille(n, [](const NoeudEN* f) {
    return (Est(f, Relation::aux) || Est(f, Relation::auxpass)) && Est(f, Flexion::ParticipePresent);
  });
}

bool DernierElementListePourVirgSerielleSuperflue(const NoeudEN* n) {
  const NoeudEN* virguleSerielle = Precedent(n);
  if (!Virgule(virguleSerielle)) return false;
  const NoeudEN* dernierElement = Soeur(n, [n](const NoeudEN* s) { return Est(s, Relation::conj) && n->EstAvant(s); });
  if (!dernierElement || Entre(n, dernierElement, UnDe(Relation::cc, Virgule))) return false;
  const NoeudEN* virguleListe = AGauche(virguleSerielle, Virgule, kPorteeListe);
  if (!virguleListe) return false;
  const auto parallele = [&](const NoeudEN* x) {
    return x->EstAvant(virguleListe) && SontElementsParalleles(x, dernierElement);
  };
  if (!AGauche(virguleSerielle, parallele, 10)) return false;
  const NoeudEN* apresListe = Suivant(virguleListe);
  if ((apresListe->EstInitiale() && apresListe->DonneLongueur() > 1 && Virgule(Suivant(apresListe))) ||
      (apresListe->EstDeterminantLexical() && !AOuThe(apresListe)))
    return false;
  const NoeudEN* avantSerielle = Precedent(virguleSerielle);
  if ((Est(avantSerielle, Mot::Example) || Est(avantSerielle, Mot::Instance)) && Est(Precedent(avantSerielle), u"for"))
    return false;
  // "Paris, Texas, and": a place, not an item.
  const NoeudEN* avantListe = Precedent(virguleListe);
  if (UnDe(Propriete::Region, Propriete::Pays, Propriete::EtatUS, Propriete::Province)(apresListe) &&
      Distance(apresListe, n) <= 2 && (Est(avantListe, Propriete::Cite) || NomPropreInconnu(avantListe)))
    return false;
  if (ConjonctionSubordination(apresListe) || Est(apresListe, Mot::Thus) || apresListe->EstGuillemet()) return false;
  if (Entre(virguleListe, n, CoupeLaListe)) return false;
  const NoeudEN* virguleAvant = AGauche(virguleListe, Virgule);
  if (virguleAvant && ConjonctionCoordination(Precedent(virguleAvant))) return false;
  const NoeudEN* verbeAGauche = AGauche(virguleListe, VerbeSelonCateg);
  const auto element = [&](const NoeudEN* x) {
    return ElementDeListe(x, n, dernierElement, virguleListe, verbeAGauche);
  };
  const NoeudEN* tete = Mere(virguleListe);
  if (tete) {
    if (virguleListe->EstAvant(tete) && !Mere(tete) && !Est(avantListe, Relation::nsubj)) return false;
    if (tete->EstAvant(n) && Est(tete, Relation::conj) && SontElementsParalleles(tete, dernierElement) &&
        !Entre(tete, virguleListe, Relation::cc) &&
        !(VerbeSelonCateg(tete) && verbeAGauche && !SontProgressifsCompatibles(tete, verbeAGauche)) &&
        !Soeur(virguleListe, Relation::appos))
      return true;
  }
  return Soeur(virguleListe, element) != nullptr;
}

// ---- Tests that the superfluous-comma rules combine ----

bool PasSuiviDeVirgule(const NoeudEN* n) { return n && !ADroite(n, Virgule); }

// One comma to the left at most, and that one closes an opening "However," or "In my opinion,".
bool PasPrecedayDeVirgule(const NoeudEN* n) {
  if (!n) return false;
  const auto finitParVirgule = [](const NoeudEN* x) { return TerminePar(x->DonneMot(), u","); };
  const NoeudEN* virgule = AGauche(n, finitParVirgule);
  if (!virgule) return true;
  return !AGauche(virgule, finitParVirgule) && ElementIncident(n->DonnePremierNoeudPhrase());
}

bool DansSNPasVerbe(const NoeudEN* n) { return DansSN(n) && !Est(n, Categorie::Verb); }

bool DansSNPasSuiviDeVirgule(const NoeudEN* n) { return DansSN(n) && PasSuiviDeVirgule(n); }

// "The old man": the node and all before it are one noun group, with no comma.
bool DansSNEnDebutPhrase(const NoeudEN* n) {
  return DansSNPasVerbe(n) && !AGauche(n, [](const NoeudEN* x) { return !DansSNPasVerbe(x); }) && !AGauche(n, Virgule);
}

bool NomPropreEnDebutDePhrase(const NoeudEN* n) { return DebutPhraseOuSegment(n) && NomPropre(n); }

bool OriginalEtPasPrecedayDeVirgule(const NoeudEN* n) { return Original(n) && PasPrecedayDeVirgule(n); }

bool OriginalEtPasSuiviDeVirgule(const NoeudEN* n) { return Original(n) && PasSuiviDeVirgule(n); }

bool OriginalEtPasPrecedayDeVirguleEtPrecedayDeParticipe(const NoeudEN* n) {
  return Original(n) && VerbeParticipe(Precedent(n)) && PasPrecedayDeVirgule(n);
}

bool OriginalEtPasPrecedayDeVirguleNiDeParticipeNiDElementIncident(const NoeudEN* n) {
  if (!Original(n) || !PasPrecedayDeVirgule(n)) return false;
  const NoeudEN* precedent = Precedent(n);
  if (precedent && (VerbeParticipe(precedent) || SPEnDebutPhrase(precedent))) return false;
  return !VirguleSuivieDeVerbeCoordonnay(n) && !AGauche(n, ElementIncident, 5);
}

bool PasPronomPersonnelSujetPasThere(const NoeudEN* n) { return n && !PronomPersonnelSujet(n) && !Est(n, u"there"); }

bool PasPronomPersonnelSujetPasTherePasPhraseInterro(const NoeudEN* n) {
  return PasPronomPersonnelSujetPasThere(n) && !ADroite(n, [](const NoeudEN* x) { return EstExactement(x, u"?"); });
}

bool PasPronomPersonnelSujetPasTherePasParticipePasPhraseInterro(const NoeudEN* n) {
  return PasPronomPersonnelSujetPasTherePasPhraseInterro(n) && !VerbeParticipe(n);
}

// A determiner passes only where it may be an adverb before a verb: "all see".
bool PasPronomPersonnelSujetPasNomPasDetPasSuiviDePointInterro(const NoeudEN* n) {
  if (!PasPronomPersonnelSujetPasNom(n) || SuiviDePointInterrogation(n)) return false;
  return !Det(n) || (AmbiguAvec(n, Categorie::Adv) && VerbeBase(Suivant(n)));
}

// "better, than", "rather, than", "more, than": a comparison stands to the left.
bool PrecedayDeComparatif(const NoeudEN* n) {
  if (!n) return false;
  if (Est(Precedent(n), u"different")) return true;
  const NoeudEN* comparatif = AGauche(n, FormeComparative);
  if (comparatif && !Entre(comparatif, n, u"since")) return true;
  return AGauche(n, UnDe(u"more", u"other", u"others", u"another", u"rather", u"else", Mot::Prefer)) != nullptr;
}

bool VerbePasMean(const NoeudEN* n) { return Verbe(n) && !Est(n, u"mean"); }

// "a beautiful, old house": two adjectives of different kinds build on each other and take no comma.
bool AdjDeClasseSemantiqueDifferenteAAdjSuivant(const NoeudEN* n) {
  const NoeudEN* virgule = Suivant(n);
  const NoeudEN* second = Suivant(virgule);
  return AdjAvecType(n) && Virgule(virgule) && AdjAvecType(second) && !n->AMemeClasseSemantiqueQue(second);
}

// "The children, will play": a modal after the comma whose subject stands before it.
bool ModalSelonTagPrecedayDeSNOuDeSV(const NoeudEN* n) {
  if (!ModalSelonTag(n)) return false;
  if (!AGauche(n, [](const NoeudEN* x) { return DansSN(x) || Est(x, Chunk::B_VP) || Est(x, Chunk::I_VP); }))
    return false;
  const NoeudEN* precedent = Precedent(n);
  // "They sing, and will dance": a second verb coordinated after the comma.
  if (Virgule(precedent) &&
      ADroite(
          precedent, [](const NoeudEN* x) { return Est(x, u"and") && UnDe(VerbeInfinitif, ModalSelonTag)(Suivant(x)); },
          10))
    return false;
  const NoeudEN* deuxAvant = Precedent(n, 2);
  return !(deuxAvant && DebutPhraseOuSegment(deuxAvant) && VerbePasPartPresent(deuxAvant));
}

bool DernierElementListePrecedayDeVirgAvecReglageJamaisVirgSerielle(const NoeudEN* n) {
  return ReglagesCourants().VirgSerielle() == VirguleSerielle::Jamais && Est(n, Relation::cc) &&
         (Est(n, Mot::And) || Est(n, Mot::Or)) && Virgule(Precedent(n)) &&
         DernierElementListePourVirgSerielleSuperflue(n);
}

bool SupprimeVirgDansJourMoisAnnee(CorrectionCandidate& c) {
  if (!c.premier || !c.dernier) return false;
  ChaineN texte;
  for (const NoeudEN* n = c.premier; n && n != c.dernier; n = n->Suivant()) {
    if (EstExactement(n, u",")) continue;
    texte += n->DonneMot();
    texte += u' ';
  }
  texte += c.dernier->DonneMot();
  return c.Remplace(texte);
}

namespace {

constexpr MessageFixe kVirguleAvantThat = {"MsgVirguleSuperflue",
                                           u"The comma before a clause introduced by \vGthat\vg is unnecessary.",
                                           Niveau::Certain,
                                           CodeErreur::EN_VirguleSuperflue,
                                           Guide::Synt_ParentheticalExpressions,
                                           Regroupement::VirguleEnTrop};
constexpr MessageFixe kVirguleDansComparaison = {"MsgPasVirguleDansComparaison",
                                                 u"Commas should not be used within a comparison.",
                                                 Niveau::Certain,
                                                 CodeErreur::EN_VirguleSuperflue,
                                                 Guide::Punct_AvoidingCommas,
                                                 Regroupement::VirguleEnTrop};

Message EnMessage(const MessageFixe& fixe) {
  return {ChaineN(fixe.texte), fixe.niveau, fixe.codeErreur, fixe.lienGuide, fixe.regroupement};
}

}  // namespace

Message MsgConjSubNeDoitPasEtrePrecedeeDeVirgule(const CorrectionCandidate& c) {
  const NoeudEN* conjonction = c.DonneNoeud(u"conj");
  if (Est(conjonction, u"that")) return EnMessage(kVirguleAvantThat);
  if (Est(conjonction, u"than")) return EnMessage(kVirguleDansComparaison);
  return {u"A subordinate clause that comes after the main clause is usually not separated from it by a comma.",
          Niveau::Certain, CodeErreur::EN_VirguleSuperflue, Guide::Punct_AvoidingCommas, Regroupement::VirguleEnTrop};
}

// "John, and Mary came": the conjunction follows the comma that the candidate deletes.
Message MsgPasVirguleAvantAndDsListeDeDeuxElem(const CorrectionCandidate& c) {
  const NoeudEN* conjonction = Suivant(c.premier);
  const ChaineN mot = EnMinuscules(TexteCitay(MotDe(conjonction)));
  return {mot.empty() ? ChaineN(u"There should be no comma in this context.")
                      : Formate(u"When a list has only two items, there should be no comma before \vG%s\vg.", mot),
          Niveau::Certain, CodeErreur::EN_VirguleSuperflue, Guide::Punct_AvoidingCommas, Regroupement::VirguleEnTrop};
}

Message MsgMotNeDoitPasEtreSuiviDeVirgule(const CorrectionCandidate& c) {
  const ChaineN mot = EnMinuscules(TexteCitay(MotDe(c.DonneNoeud(u"#"))));
  return {mot.empty() ? ChaineN(u"This word should not be followed by a comma.")
                      : Formate(u"The word \vG%s\vg should not be followed by a comma.", mot),
          Niveau::Certain, CodeErreur::EN_VirguleSuperflue, Guide::Punct_CommaIntro, Regroupement::VirguleEnTrop};
}

Message MsgPasVirguleApresDebutPhrase(const CorrectionCandidate& c) {
  const ChaineN mot = EnMinuscules(TexteCitay(MotDe(c.DonneNoeud(u"#"))));
  return {mot.empty() ? ChaineN(u"This word is usually not followed by a comma at the beginning of a sentence.")
                      : Formate(u"When it appears at the beginning of a sentence, \vG%s\vg is usually not followed "
                                u"by a comma.",
                                mot),
          Niveau::Certain, CodeErreur::EN_VirguleSuperflue, Guide::Punct_AvoidingCommas, Regroupement::VirguleEnTrop};
}

Message MsgPonctNeDoitPasEtrePrecedeeDeVirgule(const CorrectionCandidate& c) {
  return MessageSigne(c, u"%s should not be preceded by a comma.", u"This sign should not be preceded by a comma.");
}

Message MsgPonctNeDoitPasEtreSuivieDeVirgule(const CorrectionCandidate& c) {
  return MessageSigne(c, u"%s should not be followed by a comma.", u"This sign should not be followed by a comma.");
}

Message MsgVirguleSerielle(const CorrectionCandidate& c) {
  const bool jamais = ReglagesCourants().VirgSerielle() == VirguleSerielle::Jamais;
  const ChaineN conjonction = EnMinuscules(TexteCitay(MotDe(c.DonneNoeud(u"conj"))));
  const ChaineN texte =
      conjonction.empty()
          ? Formate(
                u"According to your settings, the last item of a list of three or more should %sbe preceded by "
                u"a comma.",
                jamais ? u"not " : u"")
          : Formate(
                u"According to your settings, the conjunction \vG%s\vg should %sbe preceded by a comma when "
                u"three or more elements are coordinated.",
                conjonction, jamais ? u"not " : u"");
  return {texte, Niveau::Certain,
          jamais ? CodeErreur::EN_VirguleSerielleSuperflue : CodeErreur::EN_VirguleSerielleManquante,
          Guide::Punct_CommasInLists, Regroupement::VirguleSerielle};
}

constexpr MessageFixe kMessagesFixes[] = {
    kVirguleAvantThat,
    kVirguleDansComparaison,
    {"MsgPasVirguleDansExpression", u"The comma is unnecessary in this expression.", Niveau::Certain,
     CodeErreur::EN_VirguleSuperflue, Guide::Punct_AvoidingCommas, Regroupement::VirguleEnTrop},
    {"MsgPasVirguleDevantEsperluette", u"Ampersands should not be preceded by commas.", Niveau::Certain,
     CodeErreur::EN_VirguleSuperflue, Guide::Punct_AvoidingCommas, Regroupement::VirguleEnTrop},
    {"MsgPasVirguleEntreAdPasjCoord", u"Adjectives that are not coordinated should not be separated by a comma.",
     Niveau::Certain, CodeErreur::EN_VirguleSuperflue, Guide::Punct_SeparatingAdjectives, Regroupement::VirguleEnTrop},
    {"MsgPasVirguleDansDateFormatJourMoisAnnee",
     u"No comma should be used in a date written in the day–month–year format.", Niveau::Certain,
     CodeErreur::EN_VirguleSuperflue, Guide::Punct_CommasInDates, Regroupement::VirguleEnTrop},
    {"MsgPasVirguleEntreMoisEtAnnee", u"The comma is unnecessary between the month and year when the day is not given.",
     Niveau::Certain, CodeErreur::EN_VirguleSuperflue, Guide::Punct_CommasInDates, Regroupement::VirguleEnTrop},
    {"MsgPasVirguleEntreMoisEtJour", u"The comma is unnecessary between the month and the day.", Niveau::Certain,
     CodeErreur::EN_VirguleSuperflue, Guide::Punct_CommasInDates, Regroupement::VirguleEnTrop},
    {"MsgPasVirguleApresSuchAs", u"There should be no comma after the expression \vGsuch as\vg.", Niveau::Certain,
     CodeErreur::EN_VirguleSuperflueSuchAs, Guide::Punct_AvoidingCommas, Regroupement::VirguleEnTrop},
    {"MsgPasVirguleEntreArticleEtNom", u"The noun should not be separated from its article by a comma.",
     Niveau::Certain, CodeErreur::EN_VirguleSuperflue, Guide::Punct_AvoidingCommas, Regroupement::VirguleEnTrop},
    {"MsgPasVirguleApresPointExclamGuillemet",
     u"There should be no comma after a quote that ends with an exclamation mark.", Niveau::Certain,
     CodeErreur::EN_VirguleSuperflue, Guide::Punct_AvoidingCommas, Regroupement::VirguleEnTrop},
    {"MsgPasVirguleApresPointInterroGuillemet",
     u"There should be no comma after a quote that ends with a question mark.", Niveau::Certain,
     CodeErreur::EN_VirguleSuperflue, Guide::Punct_AvoidingCommas, Regroupement::VirguleEnTrop},
    {"MsgPasVirguleEntreNomEtChiffreRomain",
     u"Roman numerals should not be separated from the rest of a name by a comma.", Niveau::Certain,
     CodeErreur::EN_VirguleSuperflue, Guide::Punct_AvoidingCommas, Regroupement::VirguleEnTrop},
    {"MsgPasVirguleDevantEtAlSiPrecedayDUnSeulItem",
     u"When it follows a single item, the abbreviation \vGet al.\vg should not be preceded by a comma.",
     Niveau::Certain, CodeErreur::EN_VirguleSuperflue, Guide::Punct_AvoidingCommas, Regroupement::VirguleEnTrop},
    {"MsgPasVirguleEntreVerbeEtComplement", u"There should be no comma between the verb and its complement.",
     Niveau::Certain, CodeErreur::EN_VirguleSuperflue, Guide::Punct_AvoidingCommas, Regroupement::VirguleEnTrop},
    {"MsgPasVirguleEntreSujetEtVerbe", u"The verb should not be separated from its subject by a comma.",
     Niveau::Certain, CodeErreur::EN_VirguleSuperflue, Guide::Punct_AvoidingCommas, Regroupement::VirguleEnTrop},
};

void EnregistreVirgulesSuperflues(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, JourEntre1Et31, MoisNonPrecedayDeJourEnChiffre, MotDebutPhraseNeDoitPasEtreSuiviDeVirg,
             ConjSubNeDevantPasEtrePrecedeeDeVirg, ModalOuVerbePresentOuPastTense, VirguleSuivieDeVerbeCoordonnay,
             DansSNPasPrenomPasPrecedayDeVirgNiDeVerbe, SPEnDebutPhrase, VerbeSeparayDeSonSujetParVirg,
             EstProgressifOuAAuxProgressif, DernierElementListePourVirgSerielleSuperflue,
             DernierElementListePrecedayDeVirgAvecReglageJamaisVirgSerielle, ElementIncident,
             PonctNeDevantPasEtrePrecedeeDeVirg, PonctNeDevantPasEtreSuivieDeVirg, SupprimeVirgDansJourMoisAnnee,
             MsgPonctNeDoitPasEtrePrecedeeDeVirgule, MsgPonctNeDoitPasEtreSuivieDeVirgule,
             ThatNeDevantPasEtreSuiviDeVirg, ComplementSeparayDeSonVerbeParVirg, MsgMotNeDoitPasEtreSuiviDeVirgule,
             MsgConjSubNeDoitPasEtrePrecedeeDeVirgule, MsgPasVirguleApresDebutPhrase, MsgVirguleSerielle);
  ENREGISTRE(registre, PasSuiviDeVirgule, PasPrecedayDeVirgule, DansSNPasVerbe, DansSNPasSuiviDeVirgule,
             DansSNEnDebutPhrase, NomPropreEnDebutDePhrase, OriginalEtPasPrecedayDeVirgule, OriginalEtPasSuiviDeVirgule,
             OriginalEtPasPrecedayDeVirguleEtPrecedayDeParticipe,
             OriginalEtPasPrecedayDeVirguleNiDeParticipeNiDElementIncident, PasPronomPersonnelSujetPasThere,
             PasPronomPersonnelSujetPasTherePasPhraseInterro,
             PasPronomPersonnelSujetPasTherePasParticipePasPhraseInterro,
             PasPronomPersonnelSujetPasNomPasDetPasSuiviDePointInterro, PrecedayDeComparatif, VerbePasMean,
             AdjDeClasseSemantiqueDifferenteAAdjSuivant, ModalSelonTagPrecedayDeSNOuDeSV,
             MsgPasVirguleAvantAndDsListeDeDeuxElem);
  registre.Ajoute(kMessagesFixes);
  registre.ExigeEtiquette("MsgConjSubNeDoitPasEtrePrecedeeDeVirgule", u"conj");
  registre.ExigeEtiquette("MsgPasVirguleApresDebutPhrase", u"#");
  registre.ExigeEtiquette("MsgMotNeDoitPasEtreSuiviDeVirgule", u"#");
  registre.ExigeEtiquette("MsgVirguleSerielle", u"conj");
  registre.ExigeEtiquette("MsgPonctNeDoitPasEtrePrecedeeDeVirgule", u"#");
  registre.ExigeEtiquette("MsgPonctNeDoitPasEtreSuivieDeVirgule", u"#");
  registre.Implique("JourEntre1Et31", u"case=none");
}

}  // namespace parlix
