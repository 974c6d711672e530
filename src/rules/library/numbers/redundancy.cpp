/*
 * Supplies the named conditions and messages behind the correction of redundant wording such as
 * "join together", "PIN number" or "10 a.m. in the morning". Conditions look at one node and its
 * neighbours: a graded dictionary class, a predefined word, letter case or a currency code.
 * Messages take the matched candidate and name its first or last node, a node just outside it, or
 * the one labelled "#". Texts without a variable part sit in one table, texts built alike are
 * described by rows of a second, and the rest have a function each. EnregistrePleonasmes ties it
 * all together: it puts each of these into the registry under its name and states which messages
 * need the "#" label.
 */
#include "rules/library/numbers/redundancy.h"

#include <utility>

#include "dictionary/codes/category.h"
#include "dictionary/codes/property.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"

namespace parlix {
namespace {

constexpr int kRedondance = 2;  // the grade of a plain redundancy; 1 is a minor one

// These are compared as case-sensitive endings, so each spelling needs its own entry: "am" does
// not cover "a.m.", whose last character is a period, and a mixed "Am" matches none of them.
constexpr Vue kFinsAM[] = {u"a.m.", u"am", u"A.M.", u"AM"};
constexpr Vue kFinsPM[] = {u"p.m.", u"pm", u"P.M.", u"PM"};

// Texts that need nothing from the candidate. A vertical tab followed by a letter marks a span,
// the capital opening it and the small letter closing it, so the marks must stay in pairs when a
// text is edited. Level, code and grouping go together in the rows: Certain with EN_Redundancy and
// Pleonasmes, Probable or Possible with EN_RedundancyMinor and AlertePleonasmes.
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
    {"MsgAlertePleonasmeBindTogether",
     u"When \vGbind\vg is used in the sense of \vIstick together\vi or \vIcause people to have a strong connection\vi, "
     u"the "
     u"expression \vGbind together\vg is redundant. Delete \vGtogether\vg to make this phrase less repetitive.",
     Niveau::Possible, CodeErreur::EN_RedundancyMinor, Guide::Lex_Redundancies, Regroupement::AlertePleonasmes},
    {"MsgAlertePleonasmeCommemorateAnniversary",
     u"The expression \vGcommemorate an anniversary\vg is redundant. It's better to write \vGcelebrate an "
     u"anniversary\vg.",
     Niveau::Probable, CodeErreur::EN_RedundancyMinor, Guide::Lex_Redundancies, Regroupement::AlertePleonasmes},
    {"MsgAlertePleonasmeCopyright",
     u"The symbol \vG©\vg means \vGcopyright\vg. To make this phrase less redundant, use either the symbol or the "
     u"word.",
     Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes},
    {"MsgAlertePleonasmeEndOfYearAnnual",
     u"\vGAnnual reports\vg are generally published at the end of the year. You can delete the redundant phrase \vGend "
     u"of year\vg without changing the meaning of your sentence.",
     Niveau::Probable, CodeErreur::EN_RedundancyMinor, Guide::Lex_Redundancies, Regroupement::AlertePleonasmes},
    {"MsgAlertePleonasmeIdenticallyTheSame",
     u"Things that are \vGidentical\vg are \vGthe same\vg. Delete the adverb \vGidentically\vg or replace it with "
     u"another adverb like \vGexactly\vg to make your sentence less redundant.",
     Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes},
    {"MsgAlertePleonasmeNewEntrant",
     u"When \vGentrant\vg is used in the sense of \vIsomeone who is new to a job or university\vi, the expression "
     u"\vGnew entrant\vg is redundant. Delete \vGnew\vg to make this phrase less repetitive.",
     Niveau::Possible, CodeErreur::EN_RedundancyMinor, Guide::Lex_Redundancies, Regroupement::AlertePleonasmes},
    {"MsgAlertePleonasmeObsoleteThingOfThePast",
     u"The expression \vGan obsolete thing of the past\vg is redundant. Replace it with the simple adjective "
     u"\vGobsolete\vg to make your sentence less redundant.",
     Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes},
    {"MsgAlertePleonasmeCausedDueTo",
     u"The preposition \vGdue to\vg is implied by the past participle \vGcaused\vg. Delete \vGcaused\vg or change the "
     u"preposition \vGdue to\vg to the preposition \vGby\vg.",
     Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes},
};

// The grade of a class on the chosen reading; 0 without it.
int Grade(const NoeudEN* n, Propriete propriete) {
  // A null node and a failed lookup both give 0, which is neither grade 1 nor grade 2. The
  // conditions that compare the result with 1 or 2 are therefore false in both cases, without a
  // null test of their own.
  int valeur = 0;
  return n && n->DonneEntierPropriete(propriete, &valeur) ? valeur : 0;
}

bool EstMajeur(const NoeudEN* n, Propriete propriete) { return Grade(n, propriete) == kRedondance; }
// Minor here means that the class is present with a grade other than 2, not that the grade is
// exactly 1. The noun conditions further down are stricter and compare with 1. As both tests read
// the same class, a verb is never major and minor at once.
bool EstMineur(const NoeudEN* n, Propriete propriete) { return Est(n, propriete) && !EstMajeur(n, propriete); }
bool EstNom(const NoeudEN* n) { return Est(n, &NoeudEN::EstNom); }

// Looks at the end of the word alone, so "10am" and "10 a.m." both pass, but so would "exam". The
// callers test for the hour category first to keep such words out.
bool FinitParUnDe(const NoeudEN* n, std::span<const Vue> fins) {
  for (Vue fin : fins) {
    if (MotDe(n).ends_with(fin)) return true;
  }
  return false;
}

// Gives an empty text for a missing node, so a description can be passed to a format string
// without a test at the call.
ChaineN Decris(const NoeudEN* n, bool avecRole) { return n ? n->DecrisMot(avecRole) : ChaineN(); }

// "The meaning of the adverb together is implied by the verb join. To make this phrase less redundant, delete together
// or replace join with another verb."
Message ConstruisMsgPleonasmeSupprimerOuRemplacer(const NoeudEN* a, const NoeudEN* b, Categorie categorie,
                                                  bool mineur) {
  ChaineN texte;
  // Here a is the word to delete and b the word that already carries its meaning. The sentence
  // names each of them twice, first described and then quoted, and ends with the label of the
  // category from which a substitute for b may be taken. If either node is missing, none of this
  // can be said, and the general sentence is used with the same severity.
  if (a && b) {
    texte = Formate(
        u"The meaning of %s is implied by %s. To make this phrase less redundant, delete \vG%s\vg or "
        u"replace \vG%s\vg with another %s.",
        Decris(a, true), Decris(b, true), MotDe(a), MotDe(b),
        DonneLibelleCategorie(categorie, FormeLibelle::NomComplet));
  } else {
    texte = u"This expression is redundant.";
  }
  // The flag changes level, error code and grouping together. Setting one of them alone would give
  // a mix that no other message here has.
  if (mineur)
    return {texte, Niveau::Probable, CodeErreur::EN_RedundancyMinor, Guide::Lex_Redundancies,
            Regroupement::AlertePleonasmes};
  return {texte, Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes};
}

// Common ending of most messages: it wraps a finished text with the severity. The last parameter
// counts only for a minor redundancy, where a caller can lower Probable to Possible; a major one
// is Certain whatever is passed.
Message Pleonasme(ChaineN texte, bool mineur, Niveau niveauMineur = Niveau::Probable) {
  if (mineur)
    return {std::move(texte), niveauMineur, CodeErreur::EN_RedundancyMinor, Guide::Lex_Redundancies,
            Regroupement::AlertePleonasmes};
  return {std::move(texte), Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies,
          Regroupement::Pleonasmes};
}

// Fallback for a message whose nodes cannot be found. It names no word, so it stays true for
// whatever was matched.
constexpr Vue kRedondant = u"This expression is redundant.";

// "The meaning of the adverb also is implied by the conjunction and. To make this phrase less redundant, delete also."
Message ConstruisMsgPleonasmeSupprimer(const NoeudEN* a, const NoeudEN* b, bool mineur) {
  if (!a || !b) return Pleonasme(ChaineN(kRedondant), mineur);
  return Pleonasme(Formate(u"The meaning of %s is implied by %s. To make this phrase less redundant, delete \vG%s\vg.",
                           Decris(a, true), Decris(b, true), MotDe(a)),
                   mineur);
}

Message ConstruisMsgPleonasmeConjonctions(const NoeudEN* a, bool mineur) {
  // The second conjunction is the node right after a, found here and not through the table, which
  // is why the rows for this builder give Aucun as their second place.
  const NoeudEN* b = Suivant(a);
  if (!a || !b) return Pleonasme(ChaineN(kRedondant), mineur);
  return Pleonasme(Formate(u"The conjunctions \vG%s\vg and \vG%s\vg are redundant. Choose only one of them.",
                           EnMinuscules(MotDe(a)), EnMinuscules(MotDe(b))),
                   mineur);
}

Message ConstruisMsgPleonasmeCorrelation(const NoeudEN* a, bool mineur) {
  // Two nodes on, to step over the linking word: in "each and every", a is "each", the skipped
  // node is "and" and b is "every". A pair with more than one word between its members would name
  // the wrong node.
  const NoeudEN* b = Suivant(a, 2);
  if (!a || !b) return Pleonasme(ChaineN(kRedondant), mineur);
  return Pleonasme(
      Formate(u"The words %s and %s are redundant. Choose only one of them.", Decris(a, false), Decris(b, false)),
      mineur);
}

Message ConstruisMsgPleonasmeExpression(const CorrectionCandidate& c, const NoeudEN* b, bool mineur) {
  if (!b) return Pleonasme(ChaineN(kRedondant), mineur);
  // The redundant part can be several words long, so it is quoted from the candidate's whole text
  // and not from a node; only the word that implies it comes in as b. The first letter is lowered
  // because the quotation falls in the middle of a sentence.
  return Pleonasme(Formate(u"The expression \vG%s\vg is implied by the meaning of %s. You can delete it without "
                           u"changing the meaning of your sentence.",
                           AvecMinusculeInitiale(c.DonneTexteNoeuds()), Decris(b, true)),
                   mineur);
}

Message ConstruisMsgPleonasmeAdjectifs(const NoeudEN* a, const NoeudEN* b, bool mineur) {
  // Both nodes are the same when the candidate is a single word, since the rows ask for its first
  // and last node. The message would then say that a word repeats itself, so the general text is
  // used. The noun builder below has the same guard.
  if (!a || !b || a == b) return Pleonasme(ChaineN(kRedondant), mineur);
  return Pleonasme(Formate(u"The adjectives %s and %s have the same meaning. Choose only one of them to make this "
                           u"sentence less redundant.",
                           Decris(a, false), Decris(b, false)),
                   mineur);
}

Message ConstruisMsgPleonasmeNoms(const NoeudEN* a, const NoeudEN* b, bool mineur) {
  if (!a || !b || a == b) return Pleonasme(ChaineN(kRedondant), mineur);
  return Pleonasme(Formate(u"The nouns %s and %s are redundant. Use only one of them to make your sentence simpler.",
                           Decris(a, false), Decris(b, false)),
                   mineur);
}

// The messages built alike, one a row: which builder, which nodes, and whether the redundancy is minor.
enum class Constructeur { SupprimerOuRemplacer, Supprimer, Conjonctions, Correlation, Expression, Adjectifs, Noms };
// Where a node stands relative to the candidate. Premier and Dernier are its own ends, Avant and
// ApresDernier lie just outside it, Diese is the node labelled "#", and Aucun gives a null node
// for a builder that does not use that place.
enum class Place { Premier, Avant, ApresDernier, Dernier, Diese, Aucun };

// One message as data. For the builders that advise a deletion, a is the word to delete and b the
// word that implies it. The category is read by SupprimerOuRemplacer alone, so the other rows
// leave it at its default value.
struct MessageConstruit {
  const char* nom;
  Constructeur constructeur;
  Place a;
  Place b;
  Categorie categorie;
  bool mineur;
};

// A new row is enough to create and register a message. For example, in "and also" with "also" as
// the candidate, the row MsgAlertePleonasmesConj_Adv_ takes a from Premier, "also", and b from
// Avant, "and"; the Supprimer builder then says that "also" is implied by "and" and advises
// deleting "also".
constexpr MessageConstruit kMessagesConstruits[] = {
    {"MsgAlertePleonasmesAdj_Adj_", Constructeur::SupprimerOuRemplacer, Place::Premier, Place::Avant, Categorie::Adj,
     false},
    {"MsgAlertePleonasmesAdjAdv", Constructeur::SupprimerOuRemplacer, Place::Premier, Place::Avant, Categorie::Adj,
     false},
    {"MsgAlertePleonasmesAdj_Adj_Mineurs", Constructeur::SupprimerOuRemplacer, Place::Premier, Place::Avant,
     Categorie::Adj, true},
    {"MsgAlertePleonasmesAdjAdvMineurs", Constructeur::SupprimerOuRemplacer, Place::Premier, Place::Avant,
     Categorie::Adj, true},
    {"MsgAlertePleonasmes_Adj_Adj", Constructeur::SupprimerOuRemplacer, Place::Premier, Place::ApresDernier,
     Categorie::Adj, false},
    {"MsgAlertePleonasmesAdvAdj", Constructeur::SupprimerOuRemplacer, Place::Premier, Place::ApresDernier,
     Categorie::Adj, false},
    {"MsgAlertePleonasmes_Adj_AdjMineurs", Constructeur::SupprimerOuRemplacer, Place::Premier, Place::ApresDernier,
     Categorie::Adj, true},
    {"MsgAlertePleonasmesAdvAdjMineurs", Constructeur::SupprimerOuRemplacer, Place::Premier, Place::ApresDernier,
     Categorie::Adj, true},
    {"MsgAlertePleonasmesNom_Nom_", Constructeur::SupprimerOuRemplacer, Place::Premier, Place::Diese, Categorie::Noun,
     false},
    {"MsgAlertePleonasmesNom_Nom_Mineurs", Constructeur::SupprimerOuRemplacer, Place::Premier, Place::Diese,
     Categorie::Noun, true},
    {"MsgAlertePleonasmesAdj_Nom_", Constructeur::Supprimer, Place::Premier, Place::Avant, Categorie{}, false},
    {"MsgAlertePleonasmesAdv_Adv_", Constructeur::Supprimer, Place::Premier, Place::Avant, Categorie{}, false},
    {"MsgAlertePleonasmesConj_Adv_", Constructeur::Supprimer, Place::Premier, Place::Avant, Categorie{}, false},
    {"MsgAlertePleonasmesAdv_Adv_Mineurs", Constructeur::Supprimer, Place::Premier, Place::Avant, Categorie{}, true},
    {"MsgAlertePleonasmesConj_Adv_Mineurs", Constructeur::Supprimer, Place::Premier, Place::Avant, Categorie{}, true},
    {"MsgAlertePleonasmes_Adv_Adv", Constructeur::Supprimer, Place::Premier, Place::ApresDernier, Categorie{}, false},
    {"MsgAlertePleonasmes_Adv_AdvMineurs", Constructeur::Supprimer, Place::Premier, Place::ApresDernier, Categorie{},
     true},
    {"MsgAlertePleonasmes_Nom_Nom", Constructeur::Supprimer, Place::Premier, Place::Diese, Categorie{}, false},
    {"MsgAlertePleonasmes_Nom_NomMineurs", Constructeur::Supprimer, Place::Premier, Place::Diese, Categorie{}, true},
    {"MsgAlertePleonasmesConjonctions", Constructeur::Conjonctions, Place::Premier, Place::Aucun, Categorie{}, false},
    {"MsgAlertePleonasmesConjonctionsMineurs", Constructeur::Conjonctions, Place::Premier, Place::Aucun, Categorie{},
     true},
    {"MsgAlertePleonasmesCorrelation", Constructeur::Correlation, Place::Premier, Place::Aucun, Categorie{}, false},
    {"MsgAlertePleonasmesCorrelationMineurs", Constructeur::Correlation, Place::Premier, Place::Aucun, Categorie{},
     true},
    {"MsgAlertePleonasmesMot_Expression_", Constructeur::Expression, Place::Aucun, Place::Avant, Categorie{}, false},
    {"MsgAlertePleonasmesMot_Expression_Mineurs", Constructeur::Expression, Place::Aucun, Place::Avant, Categorie{},
     true},
    {"MsgAlertePleonasmesRef_Expression_", Constructeur::Expression, Place::Aucun, Place::Diese, Categorie{}, false},
    {"MsgAlertePleonasmes_Expression_MotMineurs", Constructeur::Expression, Place::Aucun, Place::ApresDernier,
     Categorie{}, true},
    {"MsgAlertePleonasmes_Adj_Adj_", Constructeur::Adjectifs, Place::Premier, Place::Dernier, Categorie{}, false},
    {"MsgAlertePleonasmes_Adj_Adj_Mineurs", Constructeur::Adjectifs, Place::Premier, Place::Dernier, Categorie{}, true},
    {"MsgAlertePleonasmes_Nom_Nom_", Constructeur::Noms, Place::Premier, Place::Dernier, Categorie{}, false},
    {"MsgAlertePleonasmes_Nom_Nom_Mineurs", Constructeur::Noms, Place::Premier, Place::Dernier, Categorie{}, true},
};

// Turns a place of the table into a node. The result can be null, for instance when nothing stands
// before the first word of the sentence, and the builders answer that with the general text.
const NoeudEN* DonneNoeudA(const CorrectionCandidate& c, Place place) {
  switch (place) {
    case Place::Premier:
      return c.premier;
    case Place::Avant:
      return Precedent(c.premier);
    case Place::ApresDernier:
      return Suivant(c.dernier);
    case Place::Dernier:
      return c.dernier;
    case Place::Diese:
      return c.DonneNoeud();
    case Place::Aucun:
      break;
  }
  return nullptr;
}

// Both places are resolved before the choice of builder, though Conjonctions and Correlation leave
// b aside and Expression leaves a aside. A new Constructeur needs a case here; without one its
// rows would fall through to the general text at the end.
Message Construis(const MessageConstruit& ligne, const CorrectionCandidate& c) {
  const NoeudEN* a = DonneNoeudA(c, ligne.a);
  const NoeudEN* b = DonneNoeudA(c, ligne.b);
  switch (ligne.constructeur) {
    case Constructeur::SupprimerOuRemplacer:
      return ConstruisMsgPleonasmeSupprimerOuRemplacer(a, b, ligne.categorie, ligne.mineur);
    case Constructeur::Supprimer:
      return ConstruisMsgPleonasmeSupprimer(a, b, ligne.mineur);
    case Constructeur::Conjonctions:
      return ConstruisMsgPleonasmeConjonctions(a, ligne.mineur);
    case Constructeur::Correlation:
      return ConstruisMsgPleonasmeCorrelation(a, ligne.mineur);
    case Constructeur::Expression:
      return ConstruisMsgPleonasmeExpression(c, b, ligne.mineur);
    case Constructeur::Adjectifs:
      return ConstruisMsgPleonasmeAdjectifs(a, b, ligne.mineur);
    case Constructeur::Noms:
      return ConstruisMsgPleonasmeNoms(a, b, ligne.mineur);
  }
  return Pleonasme(ChaineN(kRedondant), ligne.mineur);
}

// Gives each row a function of its own. What is registered receives the candidate and nothing
// else, so the row number has to be fixed in the type, at compile time, and cannot be passed as an
// argument.
template <std::size_t I>
Message MsgConstruit(const CorrectionCandidate& c) {
  return Construis(kMessagesConstruits[I], c);
}

// The index sequence must be as long as the table: the fold registers one instance of MsgConstruit
// for each index, under the name in the same row, which keeps name and behaviour in step.
template <std::size_t... I>
void EnregistreMessagesConstruits(RegistreFonctionsRegles& registre, std::index_sequence<I...>) {
  (registre.Ajoute(kMessagesConstruits[I].nom, &MsgConstruit<I>), ...);
  for (const MessageConstruit& ligne : kMessagesConstruits) {
    // The need for the "#" label is read from the row itself, so a row that uses Diese cannot be
    // added without declaring it. Both places are tested, though the present rows use Diese only
    // for b.
    if (ligne.a == Place::Diese || ligne.b == Place::Diese) registre.ExigeEtiquette(ligne.nom, u"#");
  }
}

// ---- The verbs that take part in a listed pair, each a predefined word ----

template <Mot kVerbe>
bool EstLeVerbe(const NoeudEN* n) {
  // Compares with the predefined word given as the template argument. No separate test for a verb
  // reading is made here, so a rule that depends on one has to ask for it as well.
  return Est(n, kVerbe);
}

struct VerbeNomme {
  const char* nom;
  FonctionCondition condition;
};

// Each row becomes a condition in the loop of EnregistrePleonasmes. To support another verb, add
// its row here; the name in the row is the one the condition is registered under.
constexpr VerbeNomme kVerbes[] = {
    {"VerbeAdd", EstLeVerbe<Mot::Add>},
    {"VerbeAdjourn", EstLeVerbe<Mot::Adjourn>},
    {"VerbeAgree", EstLeVerbe<Mot::Agree>},
    {"VerbeAnticipate", EstLeVerbe<Mot::Anticipate>},
    {"VerbeBalance", EstLeVerbe<Mot::Balance>},
    {"VerbeBind", EstLeVerbe<Mot::Bind>},
    {"VerbeBisect", EstLeVerbe<Mot::Bisect>},
    {"VerbeBlend", EstLeVerbe<Mot::Blend>},
    {"VerbeBring", EstLeVerbe<Mot::Bring>},
    {"VerbeCatapult", EstLeVerbe<Mot::Catapult>},
    {"VerbeCommemorate", EstLeVerbe<Mot::Commemorate>},
    {"VerbeCommute", EstLeVerbe<Mot::Commute>},
    {"VerbeConceal", EstLeVerbe<Mot::Conceal>},
    {"VerbeContinue", EstLeVerbe<Mot::Continue>},
    {"VerbeCorrespond", EstLeVerbe<Mot::Correspond>},
    {"VerbeDash", EstLeVerbe<Mot::Dash>},
    {"VerbeDefer", EstLeVerbe<Mot::Defer>},
    {"VerbeDemand", EstLeVerbe<Mot::Demand>},
    {"VerbeDisappear", EstLeVerbe<Mot::Disappear>},
    {"VerbeDisintegrate", EstLeVerbe<Mot::Disintegrate>},
    {"VerbeEvolve", EstLeVerbe<Mot::Evolve>},
    {"VerbeExport", EstLeVerbe<Mot::Export>},
    {"VerbeFill", EstLeVerbe<Mot::Fill>},
    {"VerbeFlee", EstLeVerbe<Mot::Flee>},
    {"VerbeFly", EstLeVerbe<Mot::Fly>},
    {"VerbeForecast", EstLeVerbe<Mot::Forecast>},
    {"VerbeGather", EstLeVerbe<Mot::Gather>},
    {"VerbeGive", EstLeVerbe<Mot::Give>},
    {"VerbeGrow", EstLeVerbe<Mot::Grow>},
    {"VerbeHail", EstLeVerbe<Mot::Hail>},
    {"VerbeHurry", EstLeVerbe<Mot::Hurry>},
    {"VerbeIntegrate", EstLeVerbe<Mot::Integrate>},
    {"VerbeInteract", EstLeVerbe<Mot::Interact>},
    {"VerbeIntroduce", EstLeVerbe<Mot::Introduce>},
    {"VerbeJoin", EstLeVerbe<Mot::Join>},
    {"VerbeKneel", EstLeVerbe<Mot::Kneel>},
    {"VerbeLaunch", EstLeVerbe<Mot::Launch>},
    {"VerbeLinger", EstLeVerbe<Mot::Linger>},
    {"VerbeMerge", EstLeVerbe<Mot::Merge>},
    {"VerbeNod", EstLeVerbe<Mot::Nod>},
    {"VerbePad", EstLeVerbe<Mot::Pad>},
    {"VerbePersist", EstLeVerbe<Mot::Persist>},
    {"VerbePostpone", EstLeVerbe<Mot::Postpone>},
    {"VerbePrePlan", EstLeVerbe<Mot::PrePlan>},
    {"VerbeProceed", EstLeVerbe<Mot::Proceed>},
    {"VerbeProgress", EstLeVerbe<Mot::Progress>},
    {"VerbeProject", EstLeVerbe<Mot::Project>},
    {"VerbeRace", EstLeVerbe<Mot::Race>},
    {"VerbeRain", EstLeVerbe<Mot::Rain>},
    {"VerbeRecur", EstLeVerbe<Mot::Recur>},
    {"VerbeRemain", EstLeVerbe<Mot::Remain>},
    {"VerbeReminisce", EstLeVerbe<Mot::Reminisce>},
    {"VerbeRepay", EstLeVerbe<Mot::Repay>},
    {"VerbeRepeat", EstLeVerbe<Mot::Repeat>},
    {"VerbeReply", EstLeVerbe<Mot::Reply>},
    {"VerbeRetreat", EstLeVerbe<Mot::Retreat>},
    {"VerbeReturn", EstLeVerbe<Mot::Return>},
    {"VerbeRevert", EstLeVerbe<Mot::Revert>},
    {"VerbeScatter", EstLeVerbe<Mot::Scatter>},
    {"VerbeScribble", EstLeVerbe<Mot::Scribble>},
    {"VerbeScurry", EstLeVerbe<Mot::Scurry>},
    {"VerbeShare", EstLeVerbe<Mot::Share>},
    {"VerbeShuttle", EstLeVerbe<Mot::Shuttle>},
    {"VerbeSleet", EstLeVerbe<Mot::Sleet>},
    {"VerbeSmuggle", EstLeVerbe<Mot::Smuggle>},
    {"VerbeSnow", EstLeVerbe<Mot::Snow>},
    {"VerbeStumble", EstLeVerbe<Mot::Stumble>},
    {"VerbeSwim", EstLeVerbe<Mot::Swim>},
    {"VerbeVacillate", EstLeVerbe<Mot::Vacillate>},
    {"VerbeWhisper", EstLeVerbe<Mot::Whisper>},
};

}  // namespace

// ---- Conditions ----

bool VerbeEnsemble(const NoeudEN* n) {
  if (!EstMajeur(n, Propriete::VerbeEnsemble)) return false;
  // Only "flock" needs the look back that follows, because of the proverb "birds of a feather
  // flock together", where "together" is not to be reported. Other verbs of this grade are
  // accepted at once.
  if (!Est(n, u"flock")) return true;
  // Four nodes back from "flock" is "birds": feather is 1, a is 2, of is 3, birds is 4. The phrase
  // must begin exactly where that node begins in the text of the reading, and case is ignored so
  // that a sentence can open with it. With fewer than four words before the verb, or no reading to
  // take the text from, the proverb cannot be there and the verb counts.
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
// Asks for grade 1 exactly, unlike EstMineur, so a noun whose class carries some other grade is
// neither major nor minor. The noun test comes first so that a word with this class but another
// reading is left out. The pairs for Nouveau and Diminutif work in the same way.
bool NomFinalMineur(const NoeudEN* n) { return EstNom(n) && Grade(n, Propriete::Final) == 1; }
bool NomNouveau(const NoeudEN* n) { return EstNom(n) && Grade(n, Propriete::Nouveau) == kRedondance; }
bool NomNouveauMineur(const NoeudEN* n) { return EstNom(n) && Grade(n, Propriete::Nouveau) == 1; }
// The grade is not consulted for this class, so there is no minor counterpart. The same goes for
// Bruyant, Originally, Jeune and AdjForme below.
bool NomPersonnel(const NoeudEN* n) { return EstNom(n) && Est(n, Propriete::Personnel); }

bool VerbeComplet(const NoeudEN* n) { return EstMajeur(n, Propriete::Complet); }
bool VerbeCompletMineur(const NoeudEN* n) { return EstMineur(n, Propriete::Complet); }
bool VerbeBruyant(const NoeudEN* n) { return Est(n, Propriete::Bruyant); }
bool VerbeDebut(const NoeudEN* n) { return Est(n, Propriete::Originally); }
bool NomDiminutif(const NoeudEN* n) { return EstNom(n) && Grade(n, Propriete::Diminutif) == kRedondance; }
bool NomDiminutifMineur(const NoeudEN* n) { return EstNom(n) && Grade(n, Propriete::Diminutif) == 1; }
bool NomJeune(const NoeudEN* n) { return EstNom(n) && Est(n, Propriete::Jeune); }
bool AdjForme(const NoeudEN* n) { return Est(n, Propriete::AdjForme); }
bool Graybeard(const NoeudEN* n) { return Est(n, Mot::Graybeard); }

// In "join us and work together", both "and" and "work" satisfy this, and there the adverb belongs
// to "work", not to "join".
bool MotSeparantVerbeDeAdverbe(const NoeudEN* n) { return MotNegatif(n) || ConjonctionCoordination(n) || Verbe(n); }

// Goes up one level at most. In "join the very old pieces", "pieces" is the object and "old"
// depends on it, so both pass; "very" depends on "old" and does not.
bool PartieDuCOD(const NoeudEN* n) { return Est(n, Relation::dobj) || Est(Mere(n), Relation::dobj); }

// "USD $": the code before already names the currency of the symbol. The dictionary gives a code its own letters and
// a sign itself, so the signs of the common codes are listed here.
bool SymboleMonetaireRedondant(const NoeudEN* n) {
  static constexpr struct {
    Vue code;
    Vue signe;
  } kSignes[] = {{u"USD", u"$"}, {u"CAD", u"$"}, {u"AUD", u"$"}, {u"NZD", u"$"}, {u"HKD", u"$"}, {u"SGD", u"$"},
                 {u"MXN", u"$"}, {u"EUR", u"€"}, {u"GBP", u"£"}, {u"JPY", u"¥"}, {u"CNY", u"¥"}, {u"INR", u"₹"}};
  // The sign must follow some word, since that word is where the currency code is sought.
  if (!Est(n, Propriete::SymboleMonnaie) || !Precedent(n)) return false;
  const ChaineN code = Precedent(n)->DonneCodeMonetaire();
  if (code.empty()) return false;
  for (const ChaineN& nom : n->DonneSymbolesMonetaires()) {
    // An empty name has to be skipped: any text ends with an empty one, so it would make each sign
    // redundant after each code.
    if (!nom.empty() && TerminePar(code, nom, Malgray::Casse)) return true;
  }
  for (const auto& [codeConnu, signe] : kSignes) {
    // The code is compared without regard to case but the sign must be identical. For "USD $", the
    // first row matches both parts and the sign is redundant. For "EUR $", the row for EUR asks
    // for "€", so this table does not report it. Several codes share "$", which is why the pairs
    // are tested and not the sign alone.
    if (Egal(code, codeConnu, Malgray::Casse) && EstExactement(n, signe)) return true;
  }
  return false;
}

bool AdjNonModifie(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  // An adjective that opens the sentence counts as unmodified. An adverb before it, as in "very
  // new", or a hyphen standing as its own node, as in "brand-new", makes it modified. A null
  // adjective gives false even though it has no predecessor.
  return n && (!avant || (!avant->EstAdverbe() && !TraitUnion(avant)));
}

bool NomRepeteParAcronyme(const NoeudEN* n) {
  const NoeudEN* sigle = Precedent(n);
  // The acronym must be in capitals and have at least two characters, so that a lone capital such
  // as "I" or "A" before a noun is not looked up.
  if (!EstNom(n) || !Est(sigle, ClasseCasse::Majuscules) || Longueur(MotDe(sigle)) < 2) return false;
  // The canonical form lets a plural such as "machines" be compared with a long form that ends in
  // "machine". The two listed words keep their written form because the long form itself can end
  // in the plural, as in "Strategic Arms Limitation Talks" for SALT; reducing "talks" would then
  // make the comparison fail.
  const ChaineN mot = Est(n, {u"laboratories", u"talks"}) ? ChaineN(MotDe(n)) : n->DonneFormeCanonique();
  // The long form must end with the noun itself: a "DVD player" is no "digital video disc player".
  const ChaineN developpement = DonneDeveloppementAcronymeRedondant(sigle, mot);
  // Only the last word of the long form is compared: "personal identification number" is cut after
  // its last space and leaves "number", equal to the noun of "PIN number". A long form without a
  // space, or an empty one when nothing was found, gives false before the cut is made.
  const auto espace = developpement.rfind(u' ');
  return espace != ChaineN::npos && Egal(Vue(developpement).substr(espace + 1), mot, Malgray::CasseEtVariante);
}

// The dictionary gives a currency noun its code: "dollar" is "USD".
bool MonnaieRedondante(const NoeudEN* n) {
  if (!Est(n, Propriete::Monnaie) || !Est(Precedent(n), ClasseCasse::Majuscules)) return false;
  const ChaineN code = n->DonneCodeMonetaire();
  // With "dollar" coded as "USD", "USD dollar" is redundant, while in "CAD dollar" the codes
  // differ and the noun still stands. The noun must have a code for the comparison to mean
  // anything, hence the test for an empty one.
  return !code.empty() && EstExactement(Precedent(n), code);
}

bool HeureTerminantParAM(const NoeudEN* n) { return Est(n, Categorie::Hour) && FinitParUnDe(n, kFinsAM); }
bool HeureTerminantParPM(const NoeudEN* n) { return Est(n, Categorie::Hour) && FinitParUnDe(n, kFinsPM); }

// ---- Messages ----

Message MsgAlertePleonasmeAdd(const CorrectionCandidate& c) {
  const Vue mot = MotDe(c.premier);
  // The advice depends on the reading. In "add another chair" the noun still needs a determiner,
  // so "another" is to be replaced by "a/an"; an adjective can simply be deleted.
  const bool determinant = Est(c.premier, Categorie::Deter);
  return Pleonasme(
      Formate(determinant ? u"The determiner \vG%s\vg is implied by the verb \vGadd\vg. Replace it with \vGa/an\vg or "
                            u"replace \vGadd\vg with another verb to make this sentence less redundant."
                          : u"The adjective \vG%s\vg is implied by the meaning of \vGadd\vg. Delete it or replace "
                            u"\vGadd\vg with another verb to make it less redundant.",
              mot),
      true);
}

// The candidate is ignored: the word named comes from the predefined words, so the text is the
// same wherever the rule matches. The messages for "in a row", "for each other" and "in the yard"
// are built in this way too.
Message MsgAlertePleonasmeAudioSoundSystem(const CorrectionCandidate&) {
  return Pleonasme(Formate(u"The meaning of %s is implied by the phrase \vGsound system\vg. To make this phrase less "
                           u"redundant, delete \vGaudio\vg.",
                           FormateMotPredefini(Mot::Audio, true)),
                   false);
}

Message MsgAlertePleonasmeConsecutiveInARow(const CorrectionCandidate&) {
  return Pleonasme(
      Formate(u"The phrase \vGin a row\vg is implied by %s. You can delete it without changing the meaning "
              u"of your sentence.",
              FormateMotPredefini(Mot::Consecutive, true)),
      false);
}

Message MsgAlertePleonasmeDraftOnTap(const CorrectionCandidate& c) {
  // Two nodes before the candidate: in "draft beer on tap" the candidate starts at "on", one back
  // is "beer" and two back is "draft". The rule must therefore leave exactly one node between the
  // adjective and the phrase.
  return Pleonasme(Formate(u"The phrase \vGon tap\vg is implied by the adjective \vG%s\vg. You can delete it without "
                           u"changing the meaning of your sentence.",
                           AvecMinusculeInitiale(MotDe(Precedent(c.premier, 2)))),
                   false);
}

Message MsgAlertePleonasmeEstimated(const CorrectionCandidate& c) {
  return Pleonasme(Formate(u"The adverb \vG%s\vg is implied by the word \vGestimated\vg. Deleting it will make your "
                           u"sentence less redundant.",
                           MotDe(c.premier)),
                   true);
}

// Possible is the lowest of the levels used here; it is chosen because the remark holds for one
// sense of the expression, as the text itself says. The noun is quoted from the candidate's last
// word, so the writer's own spelling or plural is kept.
Message MsgAlertePleonasmeFalsePretense(const CorrectionCandidate& c) {
  return Pleonasme(
      Formate(u"When speaking about deceit, the expression \vIfalse %s\vi is redundant. Delete \vGfalse\vg "
              u"to make this phrase less repetitive.",
              EnMinuscules(MotDe(c.dernier))),
      true, Niveau::Possible);
}

Message MsgAlertePleonasmeMutualForEachOther(const CorrectionCandidate&) {
  return Pleonasme(Formate(u"The phrase \vGfor each other\vg is implied by %s. You can delete it without changing the "
                           u"meaning of your sentence.",
                           FormateMotPredefini(Mot::Mutual, true)),
                   false);
}

Message MsgAlertePleonasmeOutsideInTheYard(const CorrectionCandidate&) {
  return Pleonasme(Formate(u"A %s is usually exterior. The adverb \vGoutside\vg is therefore redundant.",
                           FormateMotPredefini(Mot::Yard)),
                   false);
}

// Takes its two words as the correlation builder does, the first and the one two nodes on, but
// also quotes the whole expression. It fills in the message itself because Pleonasme has no way to
// give the cliché error code.
Message MsgAlertePleonasmesCorrelationCliche(const CorrectionCandidate& c) {
  const NoeudEN* a = c.premier;
  const NoeudEN* b = Suivant(a, 2);
  const ChaineN texte =
      a && b
          ? Formate(u"The expression \vG%s\vg is a redundant cliché. To improve your sentence, choose either %s or %s.",
                    EnMinuscules(c.DonneTexteNoeuds()), Decris(a, false), Decris(b, false))
          : ChaineN(kRedondant);
  return {texte, Niveau::Certain, CodeErreur::EN_RedundancyCliche, Guide::Lex_Redundancies, Regroupement::Pleonasmes};
}

Message MsgAlertePleonasmesCouldPossibly(const CorrectionCandidate& c) {
  const NoeudEN* modal = c.DonneNoeud();
  // The adverb is the candidate and the modal is the "#" node: in "could possibly", "possibly" and
  // "could". Both are named as hints of possibility but only the adverb is offered for deletion,
  // so the message makes no sense without either of them.
  if (!c.premier || !modal) return Pleonasme(ChaineN(kRedondant), true, Niveau::Possible);
  return Pleonasme(Formate(u"Both %s and %s imply a notion of possibility and can be redundant. You can usually delete "
                           u"\vG%s\vg with no change of meaning.",
                           c.DecrisNoeuds(true), c.DecrisNoeudDiese(true), EnMinuscules(MotDe(c.premier))),
                   true, Niveau::Possible);
}

Message MsgAlertePleonasmes_Adj_NomCliche(const CorrectionCandidate& c) {
  const NoeudEN* nom = c.DonneNoeud();
  const Hypothese* lecture = c.premier ? c.premier->DonneHypothese() : nullptr;
  // The expression is quoted from the candidate's first word up to the "#" node, with anything
  // that stands between them, so the label has to lie after the candidate. The text is taken from
  // the reading of the first node, hence the second part of the test.
  const ChaineN texte =
      nom && lecture
          ? Formate(
                u"The expression \vG%s\vg is redundant and a cliché. To improve your sentence, delete \vG%s\vg or "
                u"replace \vG%s\vg with another noun.",
                EnMinuscules(lecture->DonneTexteEntre(c.premier, nom)), EnMinuscules(MotDe(c.premier)),
                EnMinuscules(MotDe(nom)))
          : ChaineN(kRedondant);
  return {texte, Niveau::Certain, CodeErreur::EN_RedundancyCliche, Guide::Lex_Redundancies, Regroupement::Pleonasmes};
}

Message MsgAlertePleonasmesAcronyme(const CorrectionCandidate& c) {
  const NoeudEN* nom = c.premier;
  const NoeudEN* sigle = Precedent(nom);
  // This choice between written and canonical form must stay the same as in NomRepeteParAcronyme.
  // The long form is looked up with this word, so if one of the two changed alone, the message
  // could quote another long form than the one that triggered the rule, or none.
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
  // A sign has no name in the dictionary but itself: "USD $" says no more than the code.
  const bool signe = Est(c.premier, Categorie::Symbol);
  ChaineN texte;
  if (!code) {
    texte = u"This expression is redundant.";
  } else if (signe) {
    texte = Formate(u"%s is not needed because it is already part of the currency code \vG%s\vg.",
                    AvecMajusculeInitiale(c.DecrisNoeuds(true)), Decris(code, false));
  } else {
    // For a currency noun, what stands in brackets is the canonical form of the noun in the
    // candidate; nothing is looked up from the code.
    texte = Formate(u"%s is not needed because it is already part of the currency code \vG%s\vg (meaning “%s”).",
                    AvecMajusculeInitiale(c.DecrisNoeuds(true)), Decris(code, false), c.premier->DonneFormeCanonique());
  }
  return {texte, Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes};
}

Message MsgAlertePleonasmesAmPm(const CorrectionCandidate& c) {
  const Vue heure = MotDe(Precedent(c.premier));
  // The abbreviation is what follows the digits and spaces: "a.m." in "10 a.m.".
  const auto debut = heure.find_last_of(u"0123456789 ");
  // In "10 a.m." the last digit or space is at index 2, so the abbreviation starts at 3 and is
  // "a.m."; in "10am" it is at index 1 and what is left is "am". Without any digit or space the
  // whole word is kept.
  const Vue abreviation = debut == Vue::npos ? heure : heure.substr(debut + 1);
  // The last word of the candidate alone decides the sentence: "morning" gives midnight to noon,
  // and anything else, such as "afternoon" or "evening", gives noon to midnight. The abbreviation
  // is not checked against it, so the rule must pair the phrase with the matching condition,
  // HeureTerminantParAM or HeureTerminantParPM.
  const bool matin = Est(c.dernier, u"morning");
  const ChaineN texte =
      Formate(matin ? u"The abbreviation \vG%s\vg is used for times from midnight to noon. The phrase \vG%s\vg is "
                      u"therefore unnecessary."
                    : u"The abbreviation \vG%s\vg is used for times from noon to midnight. The phrase \vG%s\vg is "
                      u"therefore unnecessary.",
              abreviation, EnMinuscules(c.DonneTexteNoeuds()));
  return {texte, Niveau::Certain, CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes};
}

// The verb is taken from the "#" node and not from a neighbour, because other words can come
// between it and the adverb, as in "join the two pieces together".
Message MsgAlertePleonasmesVerbeAdv(const CorrectionCandidate& c) {
  return ConstruisMsgPleonasmeSupprimerOuRemplacer(c.premier, c.DonneNoeud(), Categorie::Verb, false);
}

Message MsgAlertePleonasmesVerbeAdvMineurs(const CorrectionCandidate& c) {
  return ConstruisMsgPleonasmeSupprimerOuRemplacer(c.premier, c.DonneNoeud(), Categorie::Verb, true);
}

// The noun that implies the candidate is the node right after it, outside the candidate, so the
// advice is to delete the adjective or choose another noun.
Message MsgAlertePleonasmes_Adj_Nom(const CorrectionCandidate& c) {
  return ConstruisMsgPleonasmeSupprimerOuRemplacer(c.premier, Suivant(c.dernier), Categorie::Noun, false);
}

Message MsgAlertePleonasmes_Adj_NomMineurs(const CorrectionCandidate& c) {
  return ConstruisMsgPleonasmeSupprimerOuRemplacer(c.premier, Suivant(c.dernier), Categorie::Noun, true);
}

// Quotes the replacement stored in the candidate, so it suits only rules that have filled it in by
// the time the message is built; otherwise the advice would have nothing between its marks.
Message MsgPleonasmes(const CorrectionCandidate& c) {
  return {Formate(u"This expression is redundant. Use \vG%s\vg instead.", c.remplacement), Niveau::Certain,
          CodeErreur::EN_Redundancy, Guide::Lex_Redundancies, Regroupement::Pleonasmes};
}

// Entry point for the whole set. A condition or message defined above can be found by name only
// once it is listed here, or in one of the tables that this function goes through.
void EnregistrePleonasmes(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, VerbeEnsemble, VerbeEnsembleMineur, VerbeDAvance, VerbeDAvanceMineur, VerbeDoucement,
             VerbeDoucementMineur, NomFinal, NomFinalMineur, NomNouveau, NomNouveauMineur, NomPersonnel, AdjNonModifie,
             NomRepeteParAcronyme, MonnaieRedondante, HeureTerminantParAM, HeureTerminantParPM,
             MsgAlertePleonasmesAcronyme, MsgAlertePleonasmesCodeMonnaie, MsgAlertePleonasmesAmPm,
             MsgAlertePleonasmesVerbeAdv, MsgAlertePleonasmesVerbeAdvMineurs, MsgAlertePleonasmes_Adj_Nom,
             MsgAlertePleonasmes_Adj_NomMineurs, MsgPleonasmes);
  ENREGISTRE(registre, VerbeComplet, VerbeCompletMineur, VerbeBruyant, VerbeDebut, NomDiminutif, NomDiminutifMineur,
             NomJeune, AdjForme, Graybeard, MotSeparantVerbeDeAdverbe, PartieDuCOD, SymboleMonetaireRedondant,
             MsgAlertePleonasmeAdd, MsgAlertePleonasmeAudioSoundSystem, MsgAlertePleonasmeConsecutiveInARow,
             MsgAlertePleonasmeDraftOnTap, MsgAlertePleonasmeEstimated, MsgAlertePleonasmeFalsePretense,
             MsgAlertePleonasmeMutualForEachOther, MsgAlertePleonasmeOutsideInTheYard,
             MsgAlertePleonasmesCorrelationCliche, MsgAlertePleonasmesCouldPossibly, MsgAlertePleonasmes_Adj_NomCliche);
  for (const VerbeNomme& verbe : kVerbes) registre.Ajoute(verbe.nom, verbe.condition);
  EnregistreMessagesConstruits(registre, std::make_index_sequence<std::size(kMessagesConstruits)>());
  // Messages written by hand that read the "#" node have to declare it themselves, here and
  // further down, since the automatic declaration covers only the rows of kMessagesConstruits. A
  // new function that calls DonneNoeud needs such a line too.
  registre.ExigeEtiquette("MsgAlertePleonasmesCouldPossibly", u"#");
  registre.ExigeEtiquette("MsgAlertePleonasmes_Adj_NomCliche", u"#");
  registre.Ajoute(kMessages);
  registre.ExigeEtiquette("MsgAlertePleonasmesVerbeAdv", u"#");
  registre.ExigeEtiquette("MsgAlertePleonasmesVerbeAdvMineurs", u"#");
  // States a fact that the condition guarantees: it is false unless the word before is in
  // capitals. If the case test in NomRepeteParAcronyme is ever relaxed, this line must change with
  // it, or the registry would hold an implication that is no longer true.
  registre.Implique("NomRepeteParAcronyme", u"prev.case=upper");
}

}  // namespace parlix
