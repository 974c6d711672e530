// The tables of the English filters, and their graft into the host's trees.
#include "typography/views/filters.h"

#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/core/views/host_filters.h"
#include "rules/engine/message.h"
#include "settings/catalogue.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// Names the empty parent, so that a row shows plainly that it is a root. Rows are filled by
// position, so a root that sets flags must also write std::nullopt for its tense.
constexpr std::nullopt_t kSansParent = std::nullopt;

// Rows are in the order of the enumeration, each parent before its children.
template <class Code>
struct Ligne {
  // French source text, which DonneChaine translates. It does not identify the row: "présent"
  // stands under six moods, and only the position tells them apart.
  const char* texte;
  Guide article;
  // Has to name an earlier row: the constructor of Famille looks the parent up while the later
  // filters do not exist yet.
  std::optional<Code> parent;
  // Tense of the host's filter to which this one is tied. Among the tables, only kConjugaison sets
  // it.
  std::optional<typFiltreTemps> temps = std::nullopt;
  // Flags joined with a bitwise or, as for the verbs, which take both kMotsAPages and
  // kMotsAConjuguer.
  unsigned drapeaux = kAucunDrapeau;
};

// The value of typFiltreCategorie is the index of the row, so a row and its enumerator have to be
// added or moved together. "Adjectifs" is at 2 and its three forms at 3, 4 and 5; a row slipped in
// at 1 without its enumerator would make code 2 give "Noms communs".
constexpr Ligne<typFiltreCategorie> kCategories[] = {
    {"Noms propres", Guide::Gram_NounIntro, kSansParent, std::nullopt, kMotsAPages},
    {"Noms communs", Guide::Gram_NounIntro, kSansParent, std::nullopt, kMotsAPages},
    {"Adjectifs", Guide::Gram_AdjectiveIntro, kSansParent, std::nullopt, kMotsAPages},
    {"forme de base", Guide::Gram_AdjectiveIntro, typFiltreCategorie::Adjectifs},
    {"forme comparative", Guide::Gram_ComparativeSuperlative, typFiltreCategorie::Adjectifs},
    {"forme superlative", Guide::Gram_ComparativeSuperlative, typFiltreCategorie::Adjectifs},
    {"Verbes", Guide::Gram_VerbIntro, kSansParent, std::nullopt, kMotsAPages | kMotsAConjuguer},
    {"Adverbes", Guide::Gram_AdverbIntro, kSansParent, std::nullopt, kMotsAPages},
    {"forme de base", Guide::Gram_AdverbIntro, typFiltreCategorie::Adverbes},
    {"forme comparative", Guide::Gram_ComparativeSuperlative, typFiltreCategorie::Adverbes},
    {"forme superlative", Guide::Gram_ComparativeSuperlative, typFiltreCategorie::Adverbes},
    {"interrogatifs", Guide::Gram_AdverbIntro, typFiltreCategorie::Adverbes},
    {"Pronoms", Guide::Gram_PronounIntro, kSansParent},
    {"personnels", Guide::Gram_PronounPersonal, typFiltreCategorie::Pronoms},
    {"démonstratifs", Guide::Gram_PronounDemo, typFiltreCategorie::Pronoms},
    {"indéfinis", Guide::Gram_PronounIndefinite, typFiltreCategorie::Pronoms},
    {"interrogatifs", Guide::Gram_PronounInterro, typFiltreCategorie::Pronoms},
    {"possessifs", Guide::Gram_PronounPersonal, typFiltreCategorie::Pronoms},
    {"relatifs", Guide::Gram_PronounRelat, typFiltreCategorie::Pronoms},
    {"Déterminants", Guide::Gram_DeterminerIntro, kSansParent},
    {"exclamatifs", Guide::Gram_DeterminerIntro, typFiltreCategorie::Determinants},
    {"interrogatifs", Guide::Gram_DeterminerIntro, typFiltreCategorie::Determinants},
    {"possessifs", Guide::Gram_DeterminerIntro, typFiltreCategorie::Determinants},
    {"autres", Guide::Gram_DeterminerIntro, typFiltreCategorie::Determinants},
    {"Numéraux", Guide::Gram_Numerals, kSansParent},
    {"cardinaux", Guide::Gram_Numerals, typFiltreCategorie::Numeraux},
    {"ordinaux", Guide::Gram_Numerals, typFiltreCategorie::Numeraux},
    {"romains", Guide::Typo_Numbers, typFiltreCategorie::Numeraux},
    {"Prépositions", Guide::Gram_PrepositionIntro, kSansParent},
    {"Conjonctions", Guide::Gram_ConjunctionIntro, kSansParent},
    {"de coordination", Guide::Gram_ConjunctionIntro, typFiltreCategorie::Conjonctions},
    {"de subordination", Guide::Gram_ConjunctionIntro, typFiltreCategorie::Conjonctions},
    {"Interjections", Guide::Gram_InterjectionIntro, kSansParent},
    {"Signes", Guide::Punct_Intro, kSansParent},
    {"Ponctuations", Guide::Punct_Intro, typFiltreCategorie::Signes},
    {"Signes doubles", Guide::Punct_Brackets, typFiltreCategorie::Signes},
    {"Symboles", Guide::Aucun, typFiltreCategorie::Signes},
};

// The kinds of clauses are children of "Verbaux", as are the main verbs. DonneFiltreChunk reaches
// four of these rows; finer kinds such as "Prop. relatives" have no chunk there.
constexpr Ligne<typFiltreGroupe> kGroupes[] = {
    {"Nominaux", Guide::Synt_NounPhrase, kSansParent},
    {"Prépositionnels", Guide::Synt_Phrase, kSansParent},
    {"Verbaux", Guide::Synt_VerbPhrase, kSansParent},
    {"Verbes principaux", Guide::Synt_Clauses, typFiltreGroupe::Verbaux},
    {"Prop. conjonctives", Guide::Synt_Clauses, typFiltreGroupe::Verbaux},
    {"Prop. relatives", Guide::Synt_RelativeClauses, typFiltreGroupe::Verbaux},
    {"Prop. incises", Guide::Style_ReportingClauses, typFiltreGroupe::Verbaux},
    {"Prop. infinitives", Guide::Synt_VerbPhrase, typFiltreGroupe::Verbaux},
    {"Prop. participiales", Guide::Synt_VerbPhrase, typFiltreGroupe::Verbaux},
    {"Parenthèses", Guide::Punct_Parentheses, kSansParent},
};

// Only the objects are split, and the labels "direct" and "indirect" make sense only under their
// parent. The other functions are roots, grafted one by one onto the host's tree.
constexpr Ligne<typFiltreFonction> kFonctions[] = {
    {"Sujets", Guide::Synt_Subject, kSansParent},
    {"Compléments d’objet", Guide::Synt_Object, kSansParent},
    {"direct", Guide::Synt_Object, typFiltreFonction::Objets},
    {"indirect", Guide::Synt_Object, typFiltreFonction::Objets},
    {"Compléments propositionnels", Guide::Synt_ContentClause, kSansParent},
    {"Compléments adjectivaux", Guide::Gram_AdjectiveIntro, kSansParent},
    {"Attributs", Guide::Gram_AdjectiveIntro, kSansParent},
    {"Modificateurs adjectivaux", Guide::Gram_AdjectiveIntro, kSansParent},
    {"Modificateurs adverbiaux", Guide::Synt_AdverbClause, kSansParent},
    {"Modificateurs participiaux", Guide::Gram_Glossary, kSansParent},
    {"Modificateurs prépositionnels", Guide::Gram_PrepositionIntro, kSansParent},
    {"Modificateurs nominaux", Guide::Gram_Glossary, kSansParent},
    {"Modificateurs propositionnels", Guide::Synt_Clauses, kSansParent},
};

// Each mood is a root and its tenses are its children. The tie to a host tense follows the time
// meant, not the label: the perfect of the indicative goes with Passe, its future perfect with
// Futur. Rows such as the moods themselves and the two participles have no tense, and so no
// associated filter.
constexpr Ligne<typFiltreConjugaison> kConjugaison[] = {
    {"Infinitif", Guide::Gram_Mood, kSansParent},
    {"présent", Guide::Gram_Mood, typFiltreConjugaison::Infinitif},
    {"parfait", Guide::Gram_Mood, typFiltreConjugaison::Infinitif, typFiltreTemps::Passe},
    {"progressif", Guide::Gram_Aspect, typFiltreConjugaison::Infinitif, typFiltreTemps::Present},
    {"parfait progressif", Guide::Gram_Aspect, typFiltreConjugaison::Infinitif, typFiltreTemps::Passe},
    {"Indicatif", Guide::Gram_Mood, kSansParent},
    {"présent", Guide::Gram_Present, typFiltreConjugaison::Indicatif, typFiltreTemps::Present},
    {"passé", Guide::Gram_Past, typFiltreConjugaison::Indicatif, typFiltreTemps::Passe},
    {"futur", Guide::Gram_Future, typFiltreConjugaison::Indicatif, typFiltreTemps::Futur},
    {"parfait", Guide::Gram_PresentPerfect, typFiltreConjugaison::Indicatif, typFiltreTemps::Passe},
    {"plus-que-parfait", Guide::Gram_PastPerfect, typFiltreConjugaison::Indicatif, typFiltreTemps::Passe},
    {"futur parfait", Guide::Gram_FuturePerfect, typFiltreConjugaison::Indicatif, typFiltreTemps::Futur},
    {"présent progressif", Guide::Gram_Present, typFiltreConjugaison::Indicatif, typFiltreTemps::Present},
    {"passé progressif", Guide::Gram_Past, typFiltreConjugaison::Indicatif, typFiltreTemps::Passe},
    {"futur progressif", Guide::Gram_Future, typFiltreConjugaison::Indicatif, typFiltreTemps::Futur},
    {"parfait progressif", Guide::Gram_PresentPerfect, typFiltreConjugaison::Indicatif, typFiltreTemps::Passe},
    {"plus-que-parfait progressif", Guide::Gram_PastPerfect, typFiltreConjugaison::Indicatif, typFiltreTemps::Passe},
    {"futur parfait progressif", Guide::Gram_FuturePerfect, typFiltreConjugaison::Indicatif, typFiltreTemps::Futur},
    {"Subjonctif", Guide::Gram_SubjunctiveMood, kSansParent},
    {"présent", Guide::Gram_Present, typFiltreConjugaison::Subjonctif, typFiltreTemps::Present},
    {"passé", Guide::Gram_Past, typFiltreConjugaison::Subjonctif, typFiltreTemps::Passe},
    {"parfait", Guide::Gram_PresentPerfect, typFiltreConjugaison::Subjonctif, typFiltreTemps::Passe},
    {"plus-que-parfait", Guide::Gram_PastPerfect, typFiltreConjugaison::Subjonctif, typFiltreTemps::Passe},
    {"présent progressif", Guide::Gram_Present, typFiltreConjugaison::Subjonctif, typFiltreTemps::Present},
    {"passé progressif", Guide::Gram_Past, typFiltreConjugaison::Subjonctif, typFiltreTemps::Passe},
    {"parfait progressif", Guide::Gram_PresentPerfect, typFiltreConjugaison::Subjonctif, typFiltreTemps::Passe},
    {"plus-que-parfait progressif", Guide::Gram_PastPerfect, typFiltreConjugaison::Subjonctif, typFiltreTemps::Passe},
    {"Impératif", Guide::Gram_Mood, kSansParent},
    {"présent", Guide::Gram_Present, typFiltreConjugaison::Imperatif, typFiltreTemps::Present},
    {"présent progressif", Guide::Gram_Present, typFiltreConjugaison::Imperatif, typFiltreTemps::Present},
    {"Participe", Guide::Gram_Mood, kSansParent},
    {"présent", Guide::Gram_Present, typFiltreConjugaison::Participe},
    {"passé", Guide::Gram_Past, typFiltreConjugaison::Participe},
    {"Conditionnel", Guide::Gram_ConjugationIntro, kSansParent},
    {"présent", Guide::Gram_Present, typFiltreConjugaison::Conditionnel},
    {"parfait", Guide::Gram_PresentPerfect, typFiltreConjugaison::Conditionnel, typFiltreTemps::Passe},
    {"présent progressif", Guide::Gram_Present, typFiltreConjugaison::Conditionnel},
    {"parfait progressif", Guide::Gram_PresentPerfect, typFiltreConjugaison::Conditionnel, typFiltreTemps::Passe},
};

// One root covers the four varieties, and kChoixExclusif is set on it alone. GreffeFiltresEN
// inserts just this root, so a variety without Toutes as its parent would not appear in the tree.
constexpr Ligne<typFiltreVariete> kVarietes[] = {
    {"Variétés nationales", Guide::Spell_NationalIntro, kSansParent, std::nullopt, kChoixExclusif},
    {"Anglais américain", Guide::Spell_AmE, typFiltreVariete::Toutes},
    {"Anglais britannique (traditionnel)", Guide::Spell_BrE, typFiltreVariete::Toutes},
    {"Anglais britannique (Oxford)", Guide::Spell_BrE, typFiltreVariete::Toutes},
    {"Anglais canadien", Guide::Spell_CanE, typFiltreVariete::Toutes},
};

// Two runs share this table: the groupings of errors, up to the row before AlerteOrthographe, then
// those of alerts. A child must name a parent from its own run, or it would show up in the other
// tree. Many labels occur in both, but the runs are not copies: "Conjugaison" falls under spelling
// among the errors and under grammar among the alerts.
constexpr Ligne<Regroupement> kRegroupements[] = {
    {"Orthographe", Guide::Spell_Intro, kSansParent},
    {"Graphie", Guide::Spell_Intro, Regroupement::Orthographe},
    {"Majuscule", Guide::Spell_CapitalIntro, Regroupement::Orthographe},
    {"Soudure", Guide::Punct_Hyphens, Regroupement::Orthographe},
    {"Homophones", Guide::Spell_Homophones, Regroupement::Orthographe},
    {"Pluriel", Guide::Spell_IrregularPlurals, Regroupement::Orthographe},
    {"Conjugaison", Guide::Gram_ConjugationIntro, Regroupement::Orthographe},
    {"Variétés nationales", Guide::Spell_NationalIntro, Regroupement::Orthographe},
    {"Lexique", Guide::Lex_Intro, kSansParent},
    {"Paronymes", Guide::Lex_LexicalErrors, Regroupement::Lexique},
    {"Confusions", Guide::Lex_LexicalErrors, Regroupement::Lexique},
    {"Locutions", Guide::Lex_Idioms, Regroupement::Lexique},
    {"Pléonasmes", Guide::Lex_Redundancies, Regroupement::Lexique},
    {"Niveaux", Guide::Style_RegisterIntro, Regroupement::Lexique},
    {"Grammaire", Guide::Gram_Intro, kSansParent},
    {"A/an", Guide::Gram_AAn, Regroupement::Grammaire},
    {"Accord du déter.", Guide::Gram_NounDeterminerNumber, Regroupement::Grammaire},
    {"Accord du sujet", Guide::Gram_SubjectVerbAgreement, Regroupement::Grammaire},
    {"Possessif", Guide::Gram_PossessiveSRules, Regroupement::Grammaire},
    {"Forme du verbe", Guide::Gram_AuxiliaryVerbs, Regroupement::Grammaire},
    {"Nombre du nom", Guide::Spell_RegularPlural, Regroupement::Grammaire},
    {"Adjectif", Guide::Gram_AdjectiveIntro, Regroupement::Grammaire},
    {"Syntaxe", Guide::Synt_Intro, kSansParent},
    {"Préposition", Guide::Gram_PrepositionIntro, Regroupement::Syntaxe},
    {"Article", Guide::Gram_IndefiniteArticleRules, Regroupement::Syntaxe},
    {"Verbe", Guide::Synt_VerbPhrase, Regroupement::Syntaxe},
    {"Complément", Guide::Gram_InfinitiveFormAfterVerb, Regroupement::Syntaxe},
    {"Pronom", Guide::Gram_PronounIntro, Regroupement::Syntaxe},
    {"Divers", Guide::Synt_Intro, Regroupement::Syntaxe},
    {"Ponctuation", Guide::Punct_Intro, kSansParent},
    {"Virg. absente", Guide::Punct_CommaIntro, Regroupement::Ponctuation},
    {"Virg. en trop", Guide::Punct_CommaIntro, Regroupement::Ponctuation},
    {"Virg. sérielle", Guide::Punct_CommasInLists, Regroupement::Ponctuation},
    {"Point", Guide::Punct_Period, Regroupement::Ponctuation},
    {"Guillemets", Guide::Punct_QuotationMarksAndPunctuation, Regroupement::Ponctuation},
    {"Divers", Guide::Punct_Intro, Regroupement::Ponctuation},
    {"Orthographe", Guide::Spell_Intro, kSansParent},
    {"Graphie", Guide::Spell_Intro, Regroupement::AlerteOrthographe},
    {"Majuscule", Guide::Spell_CapitalIntro, Regroupement::AlerteOrthographe},
    {"Soudure", Guide::Punct_Hyphens, Regroupement::AlerteOrthographe},
    {"Homophones", Guide::Spell_Homophones, Regroupement::AlerteOrthographe},
    {"Pluriel", Guide::Spell_IrregularPlurals, Regroupement::AlerteOrthographe},
    {"Variétés nationales", Guide::Spell_NationalIntro, Regroupement::AlerteOrthographe},
    {"Lexique", Guide::Lex_Intro, kSansParent},
    {"Niveaux", Guide::Style_RegisterIntro, Regroupement::AlerteLexique},
    {"Régionalismes", Guide::Style_Regionalisms, Regroupement::AlerteLexique},
    {"Faux amis", Guide::Lex_FalseFriends, Regroupement::AlerteLexique},
    {"Paronymes", Guide::Lex_LexicalErrors, Regroupement::AlerteLexique},
    {"Confusions", Guide::Lex_LexicalErrors, Regroupement::AlerteLexique},
    {"Locutions", Guide::Lex_Idioms, Regroupement::AlerteLexique},
    {"Pléonasmes", Guide::Lex_Redundancies, Regroupement::AlerteLexique},
    {"Grammaire", Guide::Gram_Intro, kSansParent},
    {"Accord du sujet", Guide::Gram_SubjectVerbAgreement, Regroupement::AlerteGrammaire},
    {"Conjugaison", Guide::Gram_ConjugationIntro, Regroupement::AlerteGrammaire},
    {"Forme du verbe", Guide::Gram_AuxiliaryVerbs, Regroupement::AlerteGrammaire},
    {"Nombre du nom", Guide::Spell_RegularPlural, Regroupement::AlerteGrammaire},
    {"Adjectif", Guide::Gram_AdjectiveIntro, Regroupement::AlerteGrammaire},
    {"Accord du déter.", Guide::Gram_NounDeterminerNumber, Regroupement::AlerteGrammaire},
    {"Syntaxe", Guide::Synt_Intro, kSansParent},
    {"Préposition", Guide::Gram_PrepositionIntro, Regroupement::AlerteSyntaxe},
    {"Article", Guide::Gram_IndefiniteArticleRules, Regroupement::AlerteSyntaxe},
    {"Verbe", Guide::Synt_VerbPhrase, Regroupement::AlerteSyntaxe},
    {"Interrogative", Guide::Synt_QuestionsIntro, Regroupement::AlerteSyntaxe},
    {"Pronom", Guide::Gram_PronounIntro, Regroupement::AlerteSyntaxe},
    {"Divers", Guide::Synt_Intro, Regroupement::AlerteSyntaxe},
    {"Ponctuation", Guide::Punct_Intro, kSansParent},
    {"Virg. absente", Guide::Punct_CommaIntro, Regroupement::AlertePonctuation},
    {"Virg. en trop", Guide::Punct_CommaIntro, Regroupement::AlertePonctuation},
    {"Point", Guide::Punct_Period, Regroupement::AlertePonctuation},
    {"Paires", Guide::Punct_Brackets, Regroupement::AlertePonctuation},
    {"Divers", Guide::Punct_Intro, Regroupement::AlertePonctuation},
};
// Regroupement::Aucun comes last in the enumeration, so its value is the number of real groupings.
// A missing row stops the build. Only the count is compared, so the order has to be kept by hand.
static_assert(std::size(kRegroupements) == static_cast<std::size_t>(Regroupement::Aucun),
              "every grouping of the messages has its filter");

// Several tags may share a filter: the modal MD joins the forms of the verb under Verbes, and TO
// and RP go with the prepositions. A tag says less than the categories do: CD leads to the
// cardinals and IN to the prepositions, and no row leads to the ordinals or to the subordinating
// conjunctions.
constexpr std::pair<Tag, typFiltreCategorie> kFiltresDesTags[] = {
    {Tag::CC, typFiltreCategorie::ConjonctionsDeCoordination},
    {Tag::CD, typFiltreCategorie::Cardinaux},
    {Tag::DT, typFiltreCategorie::AutresDeterminants},
    {Tag::IN, typFiltreCategorie::Prepositions},
    {Tag::JJ, typFiltreCategorie::AdjectifsDeBase},
    {Tag::JJR, typFiltreCategorie::AdjectifsComparatifs},
    {Tag::JJS, typFiltreCategorie::AdjectifsSuperlatifs},
    {Tag::MD, typFiltreCategorie::Verbes},
    {Tag::NN, typFiltreCategorie::NomsCommuns},
    {Tag::NNS, typFiltreCategorie::NomsCommuns},
    {Tag::NNP, typFiltreCategorie::NomsPropres},
    {Tag::NNPS, typFiltreCategorie::NomsPropres},
    {Tag::PDT, typFiltreCategorie::AutresDeterminants},
    {Tag::PRP, typFiltreCategorie::PronomsPersonnels},
    {Tag::PRPS, typFiltreCategorie::DeterminantsPossessifs},
    {Tag::RB, typFiltreCategorie::AdverbesDeBase},
    {Tag::RBR, typFiltreCategorie::AdverbesComparatifs},
    {Tag::RBS, typFiltreCategorie::AdverbesSuperlatifs},
    {Tag::RP, typFiltreCategorie::Prepositions},
    {Tag::SYM, typFiltreCategorie::Symboles},
    {Tag::TO, typFiltreCategorie::Prepositions},
    {Tag::UH, typFiltreCategorie::Interjections},
    {Tag::VB, typFiltreCategorie::Verbes},
    {Tag::VBD, typFiltreCategorie::Verbes},
    {Tag::VBG, typFiltreCategorie::Verbes},
    {Tag::VBN, typFiltreCategorie::Verbes},
    {Tag::VBP, typFiltreCategorie::Verbes},
    {Tag::VBZ, typFiltreCategorie::Verbes},
    {Tag::WDT, typFiltreCategorie::PronomsRelatifs},
    {Tag::WP, typFiltreCategorie::PronomsInterrogatifs},
    {Tag::WPS, typFiltreCategorie::DeterminantsInterrogatifs},
    {Tag::WRB, typFiltreCategorie::AdverbesInterrogatifs},
    {Tag::Diese, typFiltreCategorie::Symboles},
    {Tag::Dollar, typFiltreCategorie::Symboles},
    {Tag::Virgule, typFiltreCategorie::Ponctuations},
    {Tag::Point, typFiltreCategorie::Ponctuations},
    {Tag::DeuxPoints, typFiltreCategorie::Ponctuations},
    {Tag::ParentheseOuvrante, typFiltreCategorie::Ponctuations},
    {Tag::ParentheseFermante, typFiltreCategorie::Ponctuations},
    {Tag::GuillemetOuvrant, typFiltreCategorie::Ponctuations},
    {Tag::GuillemetFermant, typFiltreCategorie::Ponctuations},
    {Tag::GuillemetDroit, typFiltreCategorie::Ponctuations},
    {Tag::Tiret, typFiltreCategorie::Ponctuations},
    {Tag::BarreOblique, typFiltreCategorie::Ponctuations},
};

// A filter may gather several relations: the four kinds of subject, active or passive, nominal or
// clausal, go to Sujets. Objects go straight to the children, dobj to ObjetsDirects and iobj to
// ObjetsIndirects.
constexpr std::pair<Relation, typFiltreFonction> kFiltresDesRelations[] = {
    {Relation::acomp, typFiltreFonction::ComplementsAdjectivaux},
    {Relation::advcl, typFiltreFonction::ModificateursAdverbiaux},
    {Relation::advmod, typFiltreFonction::ModificateursAdverbiaux},
    {Relation::amod, typFiltreFonction::ModificateursAdjectivaux},
    {Relation::appos, typFiltreFonction::ModificateursNominaux},
    {Relation::ccomp, typFiltreFonction::ComplementsPropositionnels},
    {Relation::csubj, typFiltreFonction::Sujets},
    {Relation::csubjpass, typFiltreFonction::Sujets},
    {Relation::dobj, typFiltreFonction::ObjetsDirects},
    {Relation::infmod, typFiltreFonction::ModificateursPropositionnels},
    {Relation::iobj, typFiltreFonction::ObjetsIndirects},
    {Relation::nn, typFiltreFonction::ModificateursNominaux},
    {Relation::npadvmod, typFiltreFonction::ModificateursAdverbiaux},
    {Relation::nsubj, typFiltreFonction::Sujets},
    {Relation::nsubjpass, typFiltreFonction::Sujets},
    {Relation::partmod, typFiltreFonction::ModificateursParticipiaux},
    {Relation::prep, typFiltreFonction::ModificateursPrepositionnels},
    {Relation::prepc, typFiltreFonction::ModificateursPrepositionnels},
    {Relation::rcmod, typFiltreFonction::ModificateursPropositionnels},
    {Relation::xcomp, typFiltreFonction::ComplementsPropositionnels},
};

// Owns the filters of one table and finds them by their code. The filters point to one another as
// parent, child or associate, so they must keep their addresses as long as the family lives, and a
// copied family would still point into the first.
template <class Code>
class Famille {
 public:
  // N is deduced from the table, so the loop covers every row whatever their number. The panel is
  // common to the whole family, while the tense and the flags come from the row.
  template <std::size_t N>
  explicit Famille(const Ligne<Code> (&lignes)[N], SortePanneau panneau = SortePanneau::Aucun,
                   bool associeAuPremier = false) {
    for (const Ligne<Code>& ligne : lignes) {
      // Asks the host for its tense filter while the family is being built, so the host's filters
      // have to be available by then.
      const Filtre* associe = ligne.temps ? FiltreTemps(*ligne.temps) : nullptr;
      // Adding at the end of a deque leaves references to the earlier elements valid. A vector
      // could move them as it grew, and the pointers kept between parents and children would
      // dangle.
      FiltreEN& filtre = filtres_.emplace_back(ligne.texte, ligne.article, panneau, associe, ligne.drapeaux);
      // front() exists by now, since the filter has just been added. On the first row it is the
      // filter itself, which is thus tied to itself. EstFiltreRegroupement later compares with
      // this same first filter.
      if (associeAuPremier) filtre.AssocieAuPremier(&filtres_.front());
      // The parent is already in the deque: for the "forme comparative" of the adjectives, at 4,
      // it is at 2. A parent further down would make at() throw std::out_of_range.
      if (ligne.parent) (*this)[*ligne.parent]->AjouteEnfant(&filtre);
    }
  }

  // at() checks the range, so a code past the last row throws instead of reading beyond the deque,
  // and the pointer returned is never null.
  FiltreEN* operator[](Code code) { return &filtres_.at(static_cast<std::size_t>(code)); }

  // Grafts the whole family: Code{} is the value 0, hence the first row, and the size serves as
  // the excluded end.
  void Greffe(Filtre* racine) { Greffe(racine, Code{}, static_cast<Code>(filtres_.size())); }
  // Takes the rows from debut up to, but not including, fin. The loop runs on int because an
  // enumeration has no increment of its own.
  void Greffe(Filtre* racine, Code debut, Code fin) {
    for (int i = static_cast<int>(debut); i < static_cast<int>(fin); ++i) {
      // Hangs only the roots on racine; a filter that already has a parent comes along with it.
      // With kCategories, "Adjectifs" is grafted and its three forms are passed over.
      if (!filtres_[i].DonneParent()) racine->AjouteEnfant(&filtres_[i]);
    }
  }

 private:
  std::deque<FiltreEN> filtres_;
};

// Holds the six families together, so that the first use of any filter builds them all.
struct FiltresEN {
  Famille<typFiltreCategorie> categories{kCategories};
  Famille<typFiltreGroupe> groupes{kGroupes};
  Famille<typFiltreFonction> fonctions{kFonctions};
  Famille<typFiltreConjugaison> conjugaison{kConjugaison};
  // The varieties are the only family given a settings panel, which DonneRacineReglages will ask
  // for; the others keep SortePanneau::Aucun.
  Famille<typFiltreVariete> varietes{kVarietes, SortePanneau::Langue};
  // true ties each grouping to the first one, and by that tie EstFiltreRegroupement knows them.
  Famille<Regroupement> regroupements{kRegroupements, SortePanneau::Aucun, true};
};

// Built at the first call, and once only even if several threads arrive together. An object at
// namespace scope could be built at startup, in no set order relative to the static objects of
// other source files, although its construction already calls on the host's tense filters.
FiltresEN& Filtres() {
  static FiltresEN filtres;
  return filtres;
}

}  // namespace

// The text and the associate go to the host's Filtre, and the rest stays here. associe is null for
// a row without a tense.
FiltreEN::FiltreEN(const char* texte, Guide article, SortePanneau panneau, const Filtre* associe, unsigned drapeaux)
    : Filtre(texte, associe), article_(article), panneau_(panneau), drapeaux_(drapeaux) {}

ChaineN FiltreEN::DonneChaine() const { return Traduis(DonneTexteSource()); }

// The catalogue is not asked for the empty second text: it would answer with its own header.
ChaineN FiltreEN::DonneDescription() const { return {}; }

// The language is fixed here, whereas DonneIdArticleFiltre receives it from its caller.
IdArticle FiltreEN::DonneIdArticle() const { return {eLangue::Anglais, static_cast<int>(article_)}; }

// Looks the panel up in the current settings at each call; the filter keeps the kind of panel, not
// a pointer to it.
Reglage* FiltreEN::DonneRacineReglages() const { return ReglagesCourants().DonneRacinePanneau(panneau_); }

// This lookup and the four after it build the whole set if it does not exist yet. The pointers
// they hand out belong to Filtres(), so a caller must not delete them.
const FiltreEN* DonneFiltreCategorieEN(typFiltreCategorie filtre) { return Filtres().categories[filtre]; }
const FiltreEN* DonneFiltreGroupeEN(typFiltreGroupe filtre) { return Filtres().groupes[filtre]; }
const FiltreEN* DonneFiltreFonctionEN(typFiltreFonction filtre) { return Filtres().fonctions[filtre]; }
const FiltreEN* DonneFiltreConjugaisonEN(typFiltreConjugaison filtre) { return Filtres().conjugaison[filtre]; }
const FiltreEN* DonneFiltreVarieteNationaleEN(typFiltreVariete filtre) { return Filtres().varietes[filtre]; }

const FiltreEN* DonneFiltreRegroupementErreursEN(Regroupement regroupement) {
  // Aucun is one past the last row, so without this test at() would throw for it.
  return regroupement == Regroupement::Aucun ? nullptr : Filtres().regroupements[regroupement];
}

// Recognises a grouping, of errors or of alerts, by its associate rather than by a search of the
// table. premier is not null, so a filter without an associate is refused, and a null filtre gives
// false.
bool EstFiltreRegroupement(const Filtre* filtre) {
  const Filtre* premier = DonneFiltreRegroupementErreursEN(Regroupement::Orthographe);
  return filtre && filtre->DonneFiltreAssocie() == premier;
}

// Stops at the first row with this tag. Callers must expect null, the answer for a tag that the
// table does not hold.
const FiltreEN* DonneFiltreTag(Tag tag) {
  for (const auto& [cle, filtre] : kFiltresDesTags) {
    if (cle == tag) return DonneFiltreCategorieEN(filtre);
  }
  return nullptr;
}

// B_ opens a group and I_ continues it, so both lead to the same filter: in "the old house",
// marked B_NP, I_NP, I_NP, all three words are nominal. A chunk not listed here gives null.
const FiltreEN* DonneFiltreChunk(Chunk chunk) {
  switch (chunk) {
    case Chunk::B_NP:
    case Chunk::I_NP:
      return DonneFiltreGroupeEN(typFiltreGroupe::Nominaux);
    case Chunk::B_PP:
    case Chunk::I_PP:
      return DonneFiltreGroupeEN(typFiltreGroupe::Prepositionnels);
    case Chunk::B_VP:
    case Chunk::I_VP:
      return DonneFiltreGroupeEN(typFiltreGroupe::Verbaux);
    case Chunk::B_SBAR:
    case Chunk::I_SBAR:
      return DonneFiltreGroupeEN(typFiltreGroupe::Conjonctives);
    default:
      return nullptr;
  }
}

// Searches as DonneFiltreTag does. A relation without a row, such as cop, gives null.
const FiltreEN* DonneFiltreRelation(Relation relation) {
  for (const auto& [cle, filtre] : kFiltresDesRelations) {
    if (cle == relation) return DonneFiltreFonctionEN(filtre);
  }
  return nullptr;
}

// May be called several times and from several threads: call_once runs the graft a single time,
// and the other callers wait for it to finish. A run ended by an exception does not count, and the
// next call starts again.
void GreffeFiltresEN() {
  static std::once_flag greffe;
  std::call_once(greffe, [] {
    FiltresEN& filtres = Filtres();
    filtres.categories.Greffe(Lumex::FiltreCategories());
    filtres.groupes.Greffe(Lumex::FiltreGroupes());
    filtres.fonctions.Greffe(Lumex::FiltreFonctions());
    filtres.conjugaison.Greffe(Lumex::FiltreConjugaison());
    // Unlike the other families, this one has no host tree of its own: its root goes under
    // Inspection, placed before Recherche, and brings the four varieties with it.
    FiltrePrincipal(typFiltrePrincipal::Inspection)
        ->AjouteEnfantAvant(filtres.varietes[typFiltreVariete::Toutes], FiltrePrincipal(typFiltrePrincipal::Recherche));
    // AlerteOrthographe ends the first range and opens the second, so no grouping is left out or
    // grafted twice. Aucun closes the second range as one past the last row.
    filtres.regroupements.Greffe(Lumex::FiltreRegroupementsErreurs(), Regroupement::Orthographe,
                                 Regroupement::AlerteOrthographe);
    filtres.regroupements.Greffe(Lumex::FiltreRegroupementsAlertes(), Regroupement::AlerteOrthographe,
                                 Regroupement::Aucun);
  });
}

// Gives pages of the guide to the host's own filters; the English ones carry theirs in FiltreEN
// and have no row here. langue goes into the answer but does not change the choice of the page.
IdArticle DonneIdArticleFiltre(const Filtre* filtre, eLangue langue) {
  // Filled at the first call and only read afterwards. The keys are addresses, so the host has to
  // give the same object each time for the same code. Passives has a row, but its levels such as
  // PassivesNettes have none of their own.
  static const std::unordered_map<const Filtre*, Guide> articles = {
      {FiltrePrincipal(typFiltrePrincipal::Pragmatique), Guide::Style_Pragmatics},
      {FiltrePrincipal(typFiltrePrincipal::Semantique), Guide::Style_SemIntro},
      {FiltrePrincipal(typFiltrePrincipal::Lexique), Guide::Lex_Intro},
      {FiltrePrincipal(typFiltrePrincipal::Logique), Guide::Style_Transitions},
      {FiltrePrincipal(typFiltrePrincipal::Style), Guide::Style_LongSentences},
      {FiltrePrincipal(typFiltrePrincipal::Etymologie), Guide::Hist_VocabularyFormation},
      {FiltrePrincipal(typFiltrePrincipal::Temps), Guide::Gram_Present},
      {FiltrePrincipal(typFiltrePrincipal::Mots), Guide::Gram_NounIntro},
      {FiltrePrincipal(typFiltrePrincipal::Categories), Guide::Gram_Intro},
      {FiltrePrincipal(typFiltrePrincipal::Groupes), Guide::Synt_Phrase},
      {FiltrePrincipal(typFiltrePrincipal::Fonctions), Guide::Synt_Subject},
      {FiltrePrincipal(typFiltrePrincipal::Conjugaison), Guide::Gram_ConjugationIntro},
      {FiltrePragmatique(typFiltrePragmatique::Qui), Guide::Style_Pragmatics},
      {FiltrePragmatique(typFiltrePragmatique::Combien), Guide::Style_Pragmatics},
      {FiltrePragmatique(typFiltrePragmatique::Quand), Guide::Style_Pragmatics},
      {FiltrePragmatique(typFiltrePragmatique::Ou), Guide::Style_Pragmatics},
      {FiltrePragmatique(typFiltrePragmatique::Interlocuteurs), Guide::Style_Pragmatics},
      {FiltrePragmatique(typFiltrePragmatique::Tiers), Guide::Style_Pragmatics},
      {FiltreSemantique(typFiltreSemantique::Faible), Guide::Style_SemWeak},
      {FiltreSemantique(typFiltreSemantique::Fort), Guide::Style_SemStrong},
      {FiltreSemantique(typFiltreSemantique::Negatif), Guide::Style_SemNegative},
      {FiltreSemantique(typFiltreSemantique::Positif), Guide::Style_SemPositive},
      {FiltreLexique(typFiltreLexique::Rares), Guide::Style_RareWords},
      {FiltreLexique(typFiltreLexique::HorsDictionnaire), Guide::Lex_AddingWords},
      {FiltreLexique(typFiltreLexique::FormesCourtes), Guide::Spell_Abbreviation},
      {FiltreLogique(typFiltreLogique::Connecteurs), Guide::Style_Transitions},
      {FiltreLogique(typFiltreLogique::Citations), Guide::Punct_QuotationMarks},
      {FiltreLogique(typFiltreLogique::Incises), Guide::Style_ReportingClauses},
      {FiltreLogique(typFiltreLogique::Negations), Guide::Synt_Negation},
      {FiltreTemps(typFiltreTemps::Present), Guide::Gram_Tense},
      {FiltreTemps(typFiltreTemps::Passe), Guide::Gram_Tense},
      {FiltreTemps(typFiltreTemps::Futur), Guide::Gram_Tense},
      {FiltreStyle(typFiltreStyle::Repetitions), Guide::Style_Repetition},
      {FiltreStyle(typFiltreStyle::PhrasesLongues), Guide::Style_LongSentences},
      {FiltreStyle(typFiltreStyle::Cascades), Guide::Style_NestedPhrases},
      {FiltreStyle(typFiltreStyle::Passives), Guide::Style_PassiveVoice},
      {FiltreStyle(typFiltreStyle::Impersonnelles), Guide::Style_ImpersonalConstructions},
      {FiltreStyle(typFiltreStyle::SansVerbe), Guide::Style_SentenceFragments},
      {FiltreStyle(typFiltreStyle::Pleonasmes), Guide::Lex_Redundancies},
      {FiltreStyle(typFiltreStyle::Niveaux), Guide::Style_RegisterIntro},
      {FiltreStyle(typFiltreStyle::Offensants), Guide::Style_Offensive},
      {FiltreStyle(typFiltreStyle::Regionalismes), Guide::Style_Regionalisms},
      {FiltreStyle(typFiltreStyle::VerbesTernes), Guide::Style_CommonplaceVerbs},
  };
  // A filter without a row gets Guide::Aucun, with the language still set.
  const auto article = articles.find(filtre);
  return {langue, static_cast<int>(article == articles.end() ? Guide::Aucun : article->second)};
}

}  // namespace parlix
