#include "rules/library/commas/introductory_commas.h"

#include <algorithm>

#include "analysis/analyser.h"
#include "rules/engine/registry.h"
#include "rules/library/commas/comma_context.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "typography/views/reported_speech.h"

namespace parlix {

namespace {

constexpr int kIndiceMaximal = 25;
constexpr int kPorteeVirguleSuivante = 7;
constexpr Tag kTagsSansFin[] = {Tag::IN, Tag::DT, Tag::PRPS, Tag::WDT, Tag::WP, Tag::WPS, Tag::WRB, Tag::CC, Tag::TO};

// "When", "If", "Although", "As for", "Before", "Even if": a word that opens a clause set before the main one.
bool OuvrePropositionIntroductive(const NoeudEN* premier) {
  const NoeudEN* suivant = Suivant(premier);
  const bool exemple = Est(suivant, Mot::Example) || Est(suivant, Mot::Instance);
  const bool ouvre = Est(premier, Relation::mark) || (Est(premier, Mot::AsFor) && !exemple) ||
                     Est(premier, Mot::After) || Est(premier, Mot::Before) || UnDe(u"when", u"whenever")(premier) ||
                     Est(suivant, u"if");
  if (!ouvre) return false;
  // A clause in "whether" is as often the subject of the sentence: "Whether you go depends on you."
  const bool cause = Est(premier, Mot::Because) || Est(premier, Mot::SoThat) || Est(premier, u"whether") ||
                     Egal(premier->DonneMot(), u"because of", Malgray::Casse) ||
                     Egal(premier->DonneMot(), u"below", Malgray::Casse);
  return !cause;
}

// The head of the opening element: the verb of the clause that the first word opens, or the preposition itself.
const NoeudEN* TeteElementIntroductif(const NoeudEN* premier) {
  if (PrepSelonCateg(premier) && premier->DonneNbFilles() > 0 && !Est(premier, Relation::mark)) return premier;
  return Mere(premier);
}

// "I", "he", "she", "we", "they": a subject that cannot be an object, so that it starts a clause.
bool SujetNominatif(const NoeudEN* n) { return PronomPersonnelSujet(n) && !Est(n, u"you") && !Est(n, u"it"); }

// Every finite verb after `verbe` belongs to its clause: "Reading the book he wrote was fun" has one that does not.
bool DernierVerbeFini(const NoeudEN* verbe) {
  return !ADroite(verbe, [verbe](const NoeudEN* autre) {
    return VerbeConjuguay(autre) && !Ascendant(autre, [verbe](const NoeudEN* a) { return a == verbe; });
  });
}

// The clause of the subject that follows begins right after the opening element. Without its comma the parser
// often hangs the main clause under the opening one ("bad we went" as parataxis); a subject pronoun that cannot be
// an object, and no verb left over after the clause, then still show where the clause begins.
bool ClauseCommenceA(const NoeudEN* sujet, const NoeudEN* suivant) {
  const NoeudEN* verbe = Mere(sujet);
  // A complement clause ("told the students they would") is no main clause; nor is one that a comma may still end.
  if (Est(verbe, Relation::ccomp) || ADroite(suivant, Virgule)) return false;
  return sujet->EstAvant(verbe) && verbe->DonnePremierDescendant() == suivant && SujetNominatif(suivant) &&
         DernierVerbeFini(verbe);
}

// What stands after the opening element starts the main clause: its subject ("we ate"), or its verb ("call me").
bool OuvreLaPrincipale(const NoeudEN* tete, const NoeudEN* suivant) {
  const NoeudEN* sujet = ADroite(Precedent(suivant), NSubjOuNSubjPass);
  if (sujet) {
    if (Est(Precedent(sujet), Relation::aux)) sujet = Precedent(sujet);
    if (suivant != sujet->DonnePremierDescendant() && Mere(suivant) != sujet) return false;
    const NoeudEN* verbe = Mere(sujet);
    if (!verbe || verbe == tete) return false;
    // The parser sees the opening clause as a dependent of the main one.
    if (tete->DonneDernierDescendant() == Precedent(suivant) &&
        Ascendant(tete, [verbe](const NoeudEN* a) { return a == verbe; }))
      return DernierVerbeFini(verbe);
    // "If I am lucky I would apply": the main clause hung under the predicate of the opening one, which, being no
    // verb, cannot take a clause as its complement.
    if (Mere(verbe) == tete && !Verbe(tete) && !VerbeSelonCateg(tete) && tete->EstAvant(suivant) &&
        SujetNominatif(suivant) && suivant == sujet)
      return DernierVerbeFini(verbe);
    return ClauseCommenceA(sujet, suivant);
  }
  return Est(suivant, Tag::VB) && !Mere(suivant) && Mere(tete) == suivant &&
         tete->DonneDernierDescendant() == Precedent(suivant);
}

// A break before the node: a comma, a colon, a period, a dash, or a quotation or parenthesis still open.
bool CoupureAGauche(const NoeudEN* n) {
  const auto coupure = [](const NoeudEN* y) {
    return Virgule(y) || EstExactement(y, {u":", u"."}) || FinitPar(y, u",") || Tiret(y) || VirgulePasOrig(y);
  };
  if (AGauche(n, coupure)) return true;
  const NoeudEN* guillemet = AGauche(n, GuilOuvrant);
  if (guillemet && !Entre(guillemet, n, GuilFermant)) return true;
  const NoeudEN* parenthese = AGauche(n, ParentheseOuvrante);
  return parenthese && !Entre(parenthese, n, ParentheseFermante);
}

// "As you all know we": a set phrase, not a clause.
bool AsYouKnow(const NoeudEN* premier) {
  const NoeudEN* pronom = Suivant(premier);
  if (!Est(premier, u"as") || !PronomPersonnelSujet(pronom)) return false;
  const NoeudEN* verbe = Suivant(pronom);
  if (Adv(verbe) || Est(verbe, u"all")) verbe = Suivant(verbe);
  return Est(verbe, Mot::Know);
}

bool PositionPermetVirgule(const NoeudEN* n, const NoeudEN* premier) {
  const int indice = n->DonneIndice();
  if (indice < 2 || (indice == 2 && !MotContient(premier, u" ")) || indice >= kIndiceMaximal) return false;
  return indice <= 8 || n->DonneDernierNoeudPhrase()->DonneIndice() - indice >= 4;
}

// Words that cannot end an opening element, and words that cannot follow it.
bool FinImpossible(const NoeudEN* n) {
  if (Ponctuation(n) && !EstExactement(n, u")")) return true;
  // "If risky assets like stocks", "for how we think": a word that needs what follows.
  if (Est(n, kTagsSansFin)) return true;
  return EstExactement(n, u",") || n->EstGuillemet() || Est(n, Propriete::Affirmation) ||
         (Est(n, Mot::Be) && !Est(n, Flexion::Base)) || n->EstConjCoord() ||
         (n->EstAdverbe() && Est(Precedent(n), Categorie::ConjCoord)) || UnDe(u"so", u"then")(n) || To(n) || That(n) ||
         ConjonctionSubordination(n) || UnDe(u"which", u"therefore")(n) ||
         (FinitPar(n, u".") && n->EstCollayAuSuivant());
}

bool SuiteImpossible(const NoeudEN* x) {
  return x->EstGuillemet() || Est(x, Tag::IN) || PronomRelatif(x) || x->EstPonctuation() ||
         PronomPersonnelObjetPasAmbiguSujet(x) || That(x) || Symbole(x) || Est(x, u"which");
}

// "that" opening a clause inside the element: "So that we could see".
bool ThatDansLElement(const NoeudEN* n) {
  return AGauche(n, [](const NoeudEN* y) {
    return !DebutPhraseOuSegment(y) && Est(y, Chunk::B_SBAR) && Est(y, u"that") && !Est(Suivant(y), u"much");
  });
}

}  // namespace

bool PremierMotDeLaPhraseEstMarkerPasDeTempsPasDeLieu(const NoeudEN* n) {
  const NoeudEN* premier = n ? n->DonnePremierNoeudPhrase() : nullptr;
  return DebutPhraseOuSegment(premier) && OuvrePropositionIntroductive(premier);
}

bool DernierMotSyntagmeAdverbialEnDebutPhraseNonSuiviDeVirg(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* premier = n->DonnePremierNoeudPhrase();
  const NoeudEN* suivant = Suivant(n);
  if (!suivant || !PositionPermetVirgule(n, premier) || FinImpossible(n) || SuiteImpossible(suivant)) return false;
  if (ThatDansLElement(n) || ADroite(n, UnDe(Virgule, Tiret), kPorteeVirguleSuivante)) return false;
  // "If the name is equal to "#" or starts with "#/", then": however far off, a comma before "then" ends the clause
  // where its writer ends it.
  if (ADroite(n, [](const NoeudEN* m) { return Virgule(m) && Est(Suivant(m), u"then"); })) return false;
  if (!PremierMotDeLaPhraseEstMarkerPasDeTempsPasDeLieu(n) || SuiviDePointInterrogation(n)) return false;
  // "Once you know what interest you": a question word inside the element opens a clause of its own, whose end the
  // comma could not tell; and a verb before a determiner has, as likely as not, its object there ("sees the
  // changes").
  if (Entre(premier, n, UnDe(Tag::WDT, Tag::WP, Tag::WPS, Tag::WRB)) ||
      (Verbe(n) && UnDe(Det, Adv, Adj, CardinalArabe, Tag::CD)(suivant)))
    return false;
  // "When the marketing sales representative calls": two nouns in a row may be a compound that the parser cut.
  if (UnDe(Tag::NN, Tag::NNS)(n) && UnDe(Tag::NN, Tag::NNS)(suivant)) return false;
  // "If it is set the default file sharing rules apply": so may a noun, a gerund and a noun ("file sharing rules").
  if (UnDe(Tag::NN, Tag::NNS)(n) && Est(suivant, Tag::VBG) && UnDe(Tag::NN, Tag::NNS)(Suivant(suivant))) return false;
  // A clause, not a mere phrase: "After promotion to Captain in 1994 he was" may go without its comma.
  // "After a while we left": a short phrase still ends at a subject that can only start the clause.
  // "After promotion to Captain in 1994 he was" names a date, and goes without its comma.
  constexpr int kPhraseCourte = 4;
  const bool phraseDeTemps = (Est(premier, Mot::After) || Est(premier, Mot::Before)) && SujetNominatif(suivant) &&
                             Distance(premier, n) <= kPhraseCourte && !Entre(premier, suivant, CardinalArabe);
  if (!phraseDeTemps && !ADroite(premier, UnDe(VerbeConjuguay, Tag::VBG), Distance(premier, n))) return false;
  // "After that today we": an adverb of time still belongs to the opening phrase.
  if (premier->EstPrepSelonCateg() && Adv(suivant) && Est(suivant, Propriete::Quand)) return false;
  if (AsYouKnow(premier) || Est(Precedent(n), Mot::Tell)) return false;
  if (Descendant(n, [](const NoeudEN* d) { return Virgule(d) || Virgule(Suivant(d)); })) return false;
  const NoeudEN* tete = TeteElementIntroductif(premier);
  if (!tete || !OuvreLaPrincipale(tete, suivant)) return false;
  if (CoupureAGauche(n) || ADroite(n, VirgulePasOrig)) return false;
  return ADroite(n, Verbe) != nullptr;
}

// A semicolon, or a conjunction that opens the sentence or follows a comma ("But in fact", ", and in addition"),
// stands before the node: the connective or clause that ends there does not open the sentence. "When cats and dogs
// meet" joins two nouns.
bool SuitPointVirguleOuConjonctionDeTete(const NoeudEN* n) {
  // A semicolon ends the cell before.
  const CellulePhrase* cellule = n ? n->DonneHypothese()->DonneCellulePhrase() : nullptr;
  if (cellule && cellule->DonneTypeDebut() == eDebutPhrase::ApresPointVirgule) return true;
  return AGauche(n, [](const NoeudEN* m) {
    return EstExactement(m, u";") ||
           (ConjonctionCoordination(m) && (DebutPhraseOuSegment(m) || UnDe(Virgule, u";")(Precedent(m))));
  });
}

bool VirguleAvantVoulueParLeModele(const NoeudEN* n) {
  constexpr int kMotsAutour = 4;
  constexpr unsigned kOrdre = 5;
  const NoeudEN* avant = Precedent(n);
  AnalyseurEN* analyseur = avant ? avant->DonneHypothese()->DonneAnalyseur() : nullptr;
  if (!analyseur) return false;
  const NoeudEN* debut =
      Precedent(avant, kMotsAutour - 1) ? Precedent(avant, kMotsAutour - 1) : avant->DonnePremierNoeudPhrase();
  const NoeudEN* fin = Suivant(n, kMotsAutour - 1) ? Suivant(n, kMotsAutour - 1) : n->DonneDernierNoeudPhrase();
  const Hypothese* lecture = n->DonneHypothese();
  const ChaineN gauche = lecture->DonneTexteEntre(debut, avant);
  const ChaineN droite = lecture->DonneTexteEntre(n, fin);
  return analyseur->DonneLogProbTexte(Joins({gauche, u", ", droite}), false, kOrdre, false) >
         analyseur->DonneLogProbTexte(Joins({gauche, u" ", droite}), false, kOrdre, false);
}

// Nouns that take a relative clause with no relative word more often than they end a phrase: "the way they
// teach", "the time we met".
constexpr Vue kNomsDeRelativeSansPronom[] = {u"way",   u"time",   u"times",  u"thing",  u"things",
                                             u"place", u"day",    u"moment", u"reason", u"kind",
                                             u"sort",  u"amount", u"number", u"extent", u"one"};

// The pronoun after the participle's object opens a relative clause on it: the object is a noun that mostly takes
// one ("Watching the way they teach lessons."), or a second subject and its verb come after the clause, where the
// main clause starts ("Seeing the things we saw we left."). A comma after the object is then no fix.
bool OuvreUneRelativeSurLObjet(const NoeudEN* objet, const NoeudEN* sujet) {
  const NoeudEN* verbe = Mere(sujet);
  if (!Est(verbe, Relation::rcmod) || Mere(verbe) != objet) return false;
  if (Est(objet, kNomsDeRelativeSansPronom)) return true;
  return ADroite(verbe, [](const NoeudEN* autre) {
    return PronomPersonnelSujet(autre) && Est(autre, Relation::nsubj) && VerbeConjuguay(Suivant(autre));
  });
}

bool DernierMotPropositionParticipialeEnDebutPhraseNonSuiviDeVirg(const NoeudEN* n) {
  if (!n || DebutPhraseOuSegment(n) || AOuThe(n)) return false;
  if ((Ponctuation(n) && !EstExactement(n, u")")) || ADroite(n, Virgule, 4)) return false;
  if (That(n) && ConjonctionCoordination(Precedent(n))) return false;
  const NoeudEN* sujet = Suivant(n);
  if (!Est(sujet, Relation::nsubj) || Est(sujet, u"it") || !PronomPersonnelSujet(sujet)) return false;
  if (OuvreUneRelativeSurLObjet(n, sujet)) return false;
  // "Acting with integrity means we": the participle was the subject.
  if (VerbeConjuguay(n)) return false;
  const NoeudEN* premier = n->DonnePremierNoeudPhrase();
  if (!Est(premier, Tag::VBG) || (Est(premier, Mot::Owe) && To(Suivant(premier)))) return false;
  // "Learning to do research will help us know what we know": a finite verb makes the participle a subject.
  if (Est(n, kTagsSansFin) || Entre(premier, n, VerbeConjuguay)) return false;
  if (!ClauseCommenceA(sujet, sujet)) return false;
  return !Entre(premier, n, UnDe(VerbeBePresentOuPastTense, Virgule));
}

// "However we", "For example we": the subject of the main clause comes right after the connective.
bool DebutSujetDeLaPrincipale(const NoeudEN* n) {
  if (!n || Ponctuation(n)) return false;
  const NoeudEN* sujet = NSubjOuNSubjPass(n) ? n : Ascendant(n, NSubjOuNSubjPass);
  if (!sujet || sujet->DonnePremierDescendant() != n) return false;
  // The main verb, with no head of its own: "However you look at it, ..." opens a subordinate clause.
  const NoeudEN* verbe = Mere(sujet);
  // "However controversial his views": the connective is a degree adverb.
  if (Adj(n) || Adv(n) || UnDe(u"much", u"many")(n)) return false;
  // The parser may hang the clause on the connective: "For example it happens" as "happens" under "For example".
  const NoeudEN* connectif = Precedent(n);
  const bool principale = verbe && (!Mere(verbe) || (Mere(verbe) == connectif && !Mere(connectif)));
  return principale && !SuiviDePointInterrogation(n) && !ADroite(n, Virgule, kPorteeVirguleSuivante);
}

// "; as a result they will fall", "but at the same time they create": after a semicolon or a conjunction, edited prose
// lets a connective or a clause run on into what follows far more often than at the head of a sentence. There the
// word model must find the comma likelier among the words around; at the head, the rule stands on its own. "; however
// we stayed" always takes it, as "however" without it reads "in whatever way".
bool VirguleVoulueDansLaPhrase(const NoeudEN* n) {
  if (!Precedent(n)) return false;
  return !SuitPointVirguleOuConjonctionDeTete(n) || Est(Precedent(n), u"however") || VirguleAvantVoulueParLeModele(n);
}

// Verbs that take a clause without "that", as the opening-clause rules list them.
constexpr Vue kVerbesAComplementSansThat[] = {
    u"think",      u"know",     u"say",    u"believe", u"hope",    u"feel",  u"guess", u"suppose", u"mean",  u"realize",
    u"realise",    u"see",      u"wish",   u"decide",  u"expect",  u"find",  u"show",  u"tell",    u"ask",   u"promise",
    u"understand", u"remember", u"forget", u"notice",  u"imagine", u"agree", u"doubt", u"hear",    u"learn", u"prove"};

// The subject pronoun after a noun opens a relative clause on the noun, with no relative word, that lacks its object:
// the verb group that follows is itself followed by a second subject and its verb ("If you see a word you do not know
// you can look it up") or by a conjunction that adds a second noun group to the opening clause ("If you have a
// project you want to deploy but no account yet"). A comma after the noun would cut the relative clause.
bool OuvreUneRelativeSansPronom(const NoeudEN* n) {
  if (!PronomPersonnelSujet(n) || !UnDe(Tag::NN, Tag::NNS)(Precedent(n))) return false;
  const NoeudEN* verbe = nullptr;
  const NoeudEN* apres = Suivant(n);
  while (apres && (Verbe(apres) || ModalSelonTag(apres) || Est(apres, Mot::Not) || To(apres) ||
                   (Adv(apres) && !Ponctuation(apres)))) {
    if (Verbe(apres)) verbe = apres;
    apres = Suivant(apres);
  }
  if (!verbe || !apres || Est(verbe, Mot::Be)) return false;
  if (PronomPersonnelSujet(apres)) {
    // "When I saw the film I thought it was dull": a verb that takes a clause without "that" holds the second one.
    const ChaineN lemme = verbe->DonneLemme();
    if (std::ranges::any_of(kVerbesAComplementSansThat, [&](Vue v) { return Egal(lemme, v); })) return false;
    return VerbeConjuguay(Suivant(apres)) || ModalSelonTag(Suivant(apres));
  }
  if (!ConjonctionCoordination(apres) || !UnDe(Det, Nom, Mot::Not)(Suivant(apres))) return false;
  // "…we ate and the children slept": the conjunction opens a clause of its own.
  const NoeudEN* borne = ADroite(apres, [](const NoeudEN* m) { return VerbeConjuguay(m) || Ponctuation(m); });
  return !borne || Ponctuation(borne);
}

// "He said “Stay.”": a reporting clause that ends before an opening quotation mark whose quotation starts a
// sentence. "She called it “the best”" quotes a phrase, and "it says" reports no speaker.
bool DernierMotIncisePasSujetIt(const NoeudEN* n) {
  const NoeudEN* guillemet = Suivant(n);
  if (!n || Ponctuation(n) || !GuilOuvrant(guillemet)) return false;
  const NoeudEN* debutCitation = Suivant(guillemet);
  if (!debutCitation || !CommenceParMajuscule(debutCitation->DonneMot())) return false;
  // A word or two between the marks is a name or a title: "The sign says “Closed”".
  const NoeudEN* fermant = ADroite(guillemet, GuilFermant, 4);
  if (fermant && (!Entre(guillemet, fermant, PasDansSN) || Distance(guillemet, fermant) <= 3)) return false;
  // A quotation that ends without its own punctuation is a title: "Brooks writes “We Real Cool” for".
  const NoeudEN* fin = ADroite(guillemet, GuilFermant);
  if (fin && !Ponctuation(Precedent(fin))) return false;
  // "declared bourbon “America's Native Spirit”", "with the headline “...”": a noun that the quotation names.
  // Only a noun of a phrase on the verb ends the clause: "said under his breath “...”".
  if (n->EstNomCommun() && (!Est(n, Relation::pobj) || Est(Mere(n), u"with"))) return false;
  // The reporting clause that ends at the node, found at its verb.
  const NoeudEN* verbe = nullptr;
  for (const NoeudEN* r = n; r && !verbe; r = r->Precedent()) {
    const NoeudEN* debut = nullptr;
    const NoeudEN* fin = nullptr;
    if (TrouveIncise(r, debut, fin) && fin == n) verbe = r;
  }
  // A finite verb that reports: "You could say “Blue is best”" names a sentence more than it quotes a speaker.
  if (!verbe || !Verbe(verbe) || !Est(verbe, Propriete::VerbeDeParole) || Est(n, Mot::Call) ||
      Est(Precedent(n), Mot::Call) || Est(verbe, Mot::Call) || !UnDe(Tag::VBD, Tag::VBZ)(verbe))
    return false;
  const NoeudEN* sujet = verbe->TrouveSujet();
  return sujet && !Est(sujet, u"it") && UnDe(PronomPersonnel, Humain, NomPropre)(sujet);
}

// "“Stop” she said “or I will shoot.”": the node opens a reporting clause, found at its verb, with no comma in it.
bool DebutIncisePasPonct(const NoeudEN* n) {
  if (!n) return false;
  for (const NoeudEN* p = n; p; p = p->Suivant()) {
    const NoeudEN* debut = nullptr;
    const NoeudEN* fin = nullptr;
    if (!TrouveIncise(p, debut, fin) || debut != n) continue;
    if (!fin || Ponctuation(n) || ConjonctionCoordination(n)) return false;
    return !Entre(debut, fin, Virgule);
  }
  return false;
}

bool PrenomOuNomDeFamilleEnDebutPhrase(const NoeudEN* n) {
  return DebutPhraseOuSegment(n) && Est(n, Categorie::NP) &&
         (Est(n, Propriete::Prenom) || Est(n, Propriete::NomDeFamille)) && !Est(n, Propriete::LangueNaturelle);
}

bool EntoureDeVirgules(CorrectionCandidate& c) {
  const ChaineN texte = c.DonneTexteNoeuds();
  return !texte.empty() && c.Remplace(Joins({u", ", texte, u","}));
}

// "e.g." and "i.e." are set apart by commas.
static Message MessageAbreviation(const NoeudEN* abreviation) {
  const ChaineN mot = TexteCitay(MotDe(abreviation));
  return {mot.empty() ? ChaineN(u"This abbreviation is usually set apart from the rest of the sentence by commas.")
                      : Formate(u"The abbreviation \vG%s\vg is usually set apart from the rest of the sentence by "
                                u"commas.",
                                mot),
          Niveau::Certain, CodeErreur::EN_VirguleManquante, Guide::Punct_OtherCommaUses, Regroupement::VirguleAbsente};
}

Message MsgVirguleManquanteApresAbrev(const CorrectionCandidate& c) {
  return MessageAbreviation(c.DonneNoeud(u"abrev"));
}

Message MsgVirguleManquanteAutourAbrev(const CorrectionCandidate& c) {
  return MessageAbreviation(c.DonneNoeud(u"abrev"));
}

Message MsgVirguleManquanteApresIntroductoryExpression(const CorrectionCandidate& c) {
  const NoeudEN* fin = c.DonneDernierNoeud(u"intro");
  const NoeudEN* premier = fin ? fin->DonnePremierNoeudPhrase() : nullptr;
  const ChaineN intro = TexteCitayEntre(premier, fin);
  const Vue texte =
      Est(premier, Mot::If)
          ? u"In conditional sentences, a comma is usually inserted after the subordinate clause (\vG%s\vg) if it "
            u"precedes the main clause."
          : u"A comma is usually used after introductory expressions such as \vG%s\vg.";
  const ChaineN message =
      intro.empty() ? ChaineN(u"A comma is usually used after an introductory expression.") : Formate(texte, intro);
  return {message, Niveau::Certain, CodeErreur::EN_VirguleManquante, Guide::Punct_OtherCommaUses,
          Regroupement::VirguleAbsente};
}

Message MsgVirguleManquanteApresExpressionEnDebutPhrase(const CorrectionCandidate& c) {
  const NoeudEN* fin = c.DonneDernierNoeud(u"intro");
  const ChaineN intro = TexteCitayEntre(fin ? fin->DonnePremierNoeudPhrase() : nullptr, fin);
  ChaineN message =
      intro.empty()
          ? ChaineN(u"This expression is usually followed by a comma when it appears at the beginning of a sentence.")
          : Formate(
                u"The expression \vG%s\vg is usually followed by a comma when it appears at the beginning of a "
                u"sentence.",
                intro);
  return {message, Niveau::Certain, CodeErreur::EN_VirguleManquante, Guide::Punct_OtherCommaUses,
          Regroupement::VirguleAbsente};
}

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgVirguleManquanteApresExpression", u"This expression should be followed by a comma.", Niveau::Certain,
     CodeErreur::EN_VirguleManquante, Guide::Punct_ParentheticalCommas, Regroupement::VirguleAbsente},
    {"MsgVirguleManquanteAvantExpression", u"A comma should be inserted before this expression.", Niveau::Certain,
     CodeErreur::EN_VirguleManquante, Guide::Punct_OtherCommaUses, Regroupement::VirguleAbsente},
    {"MsgVirguleManquanteAutourParentheticalExpression",
     u"Parenthetical expressions are usually set apart from the rest of the sentence by commas.", Niveau::Certain,
     CodeErreur::EN_VirguleManquante, Guide::Punct_ParentheticalCommas, Regroupement::VirguleAbsente},
    {"MsgVirguleManquanteEntreInciseEtCitation", u"Reporting clauses should be separated from quoted text by commas.",
     Niveau::Certain, CodeErreur::EN_VirguleManquante, Guide::Punct_OtherCommaUses, Regroupement::VirguleAbsente},
};

void EnregistreVirgulesIntroductives(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, PremierMotDeLaPhraseEstMarkerPasDeTempsPasDeLieu,
             DernierMotSyntagmeAdverbialEnDebutPhraseNonSuiviDeVirg,
             DernierMotPropositionParticipialeEnDebutPhraseNonSuiviDeVirg, DebutSujetDeLaPrincipale,
             DernierMotIncisePasSujetIt, EntoureDeVirgules, MsgVirguleManquanteApresAbrev,
             MsgVirguleManquanteAutourAbrev, MsgVirguleManquanteApresIntroductoryExpression,
             MsgVirguleManquanteApresExpressionEnDebutPhrase);
  ENREGISTRE(registre, DebutIncisePasPonct, PrenomOuNomDeFamilleEnDebutPhrase, VirguleVoulueDansLaPhrase,
             OuvreUneRelativeSansPronom);
  registre.Ajoute(kMessagesFixes);
  registre.Implique("DernierMotPropositionParticipialeEnDebutPhraseNonSuiviDeVirg", u"next.rel=nsubj");
  // The reading opens with what opens a clause: "When", "If", "After", "As for", "Even if".
  registre.Implique("DernierMotSyntagmeAdverbialEnDebutPhraseNonSuiviDeVirg",
                    u"before.(first (rel=mark|word=after,before,when,whenever|\"as for\"|next.word=if))");
  registre.ExigeEtiquette("MsgVirguleManquanteApresAbrev", u"abrev");
  registre.ExigeEtiquette("MsgVirguleManquanteAutourAbrev", u"abrev");
  registre.ExigeEtiquette("MsgVirguleManquanteApresIntroductoryExpression", u"intro");
  registre.ExigeEtiquette("MsgVirguleManquanteApresExpressionEnDebutPhrase", u"intro");
  registre.Implique("DernierMotIncisePasSujetIt",
                    uR"t(next.("“"|"‘"|"\u0022"|"'"|"＂"|"‚"|"`"|","|"«"|"„"|"『"|"《"|"「"|"‹"))t");
}

}  // namespace parlix
