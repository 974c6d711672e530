// The names and the trees of the shared filters.
#include "platform/core/views/host_filters.h"

#include <deque>
#include <optional>

namespace parlix {
namespace {

// Names the third value of a row, so that the tables do not show a bare true.
constexpr bool kInvisible = true;

// Rows are in the order of the enumeration, each parent before its children.
template <class Code>
struct Ligne {
  // The filter keeps this pointer and not a copy of the text, so it must outlive the filter, as a
  // string literal does.
  const char* nom;
  // A row without a parent hangs on the root given to its tree, or is itself a top when that root
  // is null.
  std::optional<Code> parent = std::nullopt;
  bool invisible = false;
};

// This table is built with a null root, so its seven rows without a parent are the tops of the
// whole forest. A row's position is also its index in the tree: inserting or moving one without
// the same change in the enumeration makes codes point at the wrong filters. Siblings keep the
// order of their rows even when others stand between them, as "Style" does between "Readability"
// and "Size".
constexpr Ligne<typFiltrePrincipal> kPrincipal[] = {
    {"Correction"},
    {"Language", typFiltrePrincipal::Correction},
    {"Typography", typFiltrePrincipal::Correction},
    {"Revision"},
    {"Statistics"},
    {"Dictionaries"},
    {"Pragmatics", typFiltrePrincipal::Revision},
    {"Semantics", typFiltrePrincipal::Revision},
    {"Vocabulary", typFiltrePrincipal::Revision},
    {"Logic", typFiltrePrincipal::Revision},
    {"Readability", typFiltrePrincipal::Statistiques},
    {"Style"},
    {"Size", typFiltrePrincipal::Statistiques},
    {"Performance", typFiltrePrincipal::Statistiques},
    {"Errors", typFiltrePrincipal::Statistiques},
    {"Etymology", typFiltrePrincipal::Statistiques},
    {"Tenses", typFiltrePrincipal::Statistiques},
    {"Words", typFiltrePrincipal::Statistiques},
    {"Inspection"},
    {"Categories", typFiltrePrincipal::Inspection},
    {"Groups", typFiltrePrincipal::Inspection},
    {"Functions", typFiltrePrincipal::Inspection},
    {"Conjugation", typFiltrePrincipal::Inspection},
    {"Search", typFiltrePrincipal::Inspection},
    {"Favorites"},
};

constexpr Ligne<typFiltrePragmatique> kPragmatique[] = {
    {"Who"},
    {"Persons", typFiltrePragmatique::Qui},
    {"Organizations", typFiltrePragmatique::Qui},
    {"How much"},
    {"Amounts of money", typFiltrePragmatique::Combien},
    {"Percentages", typFiltrePragmatique::Combien},
    {"Numbers", typFiltrePragmatique::Combien},
    {"Quantities", typFiltrePragmatique::Combien},
    {"When"},
    {"Dates", typFiltrePragmatique::Quand},
    {"Relative times", typFiltrePragmatique::Quand},
    {"Times and durations", typFiltrePragmatique::Quand},
    {"Where"},
    {"Contact details", typFiltrePragmatique::Ou},
    {"Addresses", typFiltrePragmatique::Coordonnees},
    {"Telephone numbers", typFiltrePragmatique::Coordonnees},
    {"Email addresses", typFiltrePragmatique::Coordonnees},
    {"Web addresses", typFiltrePragmatique::Coordonnees},
    {"Place names", typFiltrePragmatique::Ou},
    {"Here and there", typFiltrePragmatique::Ou},
    {"Other places", typFiltrePragmatique::Ou},
    {"Writer and reader"},
    {"Third persons"},
};

// The same names recur under each of the four parents, so only the code or the full path tells one
// "degree 1" from another. "Negative" has ten children, five of them for degrees reached by
// negation.
constexpr Ligne<typFiltreSemantique> kSemantique[] = {
    {"Weak"},
    {"degree 1", typFiltreSemantique::Faible},
    {"degree 2", typFiltreSemantique::Faible},
    {"degree 3", typFiltreSemantique::Faible},
    {"degree 4", typFiltreSemantique::Faible},
    {"degree 5", typFiltreSemantique::Faible},
    {"Strong"},
    {"degree 1", typFiltreSemantique::Fort},
    {"degree 2", typFiltreSemantique::Fort},
    {"degree 3", typFiltreSemantique::Fort},
    {"degree 4", typFiltreSemantique::Fort},
    {"degree 5", typFiltreSemantique::Fort},
    {"Negative"},
    {"degree 1", typFiltreSemantique::Negatif},
    {"degree 2", typFiltreSemantique::Negatif},
    {"degree 3", typFiltreSemantique::Negatif},
    {"degree 4", typFiltreSemantique::Negatif},
    {"degree 5", typFiltreSemantique::Negatif},
    {"by negation, degree 1", typFiltreSemantique::Negatif},
    {"by negation, degree 2", typFiltreSemantique::Negatif},
    {"by negation, degree 3", typFiltreSemantique::Negatif},
    {"by negation, degree 4", typFiltreSemantique::Negatif},
    {"by negation, degree 5", typFiltreSemantique::Negatif},
    {"Positive"},
    {"degree 1", typFiltreSemantique::Positif},
    {"degree 2", typFiltreSemantique::Positif},
    {"degree 3", typFiltreSemantique::Positif},
    {"degree 4", typFiltreSemantique::Positif},
    {"degree 5", typFiltreSemantique::Positif},
};

constexpr Ligne<typFiltreLexique> kLexique[] = {
    {"Rare words"},
    {"extremely rare", typFiltreLexique::Rares},
    {"very rare", typFiltreLexique::Rares},
    {"fairly rare", typFiltreLexique::Rares},
    {"Outside the dictionary"},
    {"Unknown words", typFiltreLexique::HorsDictionnaire},
    {"Personal words", typFiltreLexique::HorsDictionnaire},
    {"Short forms"},
    {"Abbreviations", typFiltreLexique::FormesCourtes},
    {"Symbols", typFiltreLexique::FormesCourtes},
};

constexpr Ligne<typFiltreLogique> kLogique[] = {
    {"Connectors"},
    {"Quotations"},
    {"Reporting clauses"},
    {"Negations"},
};

// These two hang directly on "Correction", after "Language" and "Typography", because the main
// tree is complete before they are added.
constexpr Ligne<typFiltreRegroupements> kRegroupements[] = {
    {"Errors"},
    {"Alerts"},
};

constexpr Ligne<typFiltreTemps> kTemps[] = {
    {"Present"},
    {"Past"},
    {"Future"},
};

// The grades are marked invisible and follow the construction or vocabulary filter that they
// belong to. "Commonplace verbs" has six, three general ones and three for "be". A parent may
// stand far above its child: "Verbless" comes after "Vocabulary" and is still the third child of
// "Constructions".
constexpr Ligne<typFiltreStyle> kStyle[] = {
    {"Constructions"},
    {"Repetitions"},
    {"Readability"},
    {"Long sentences", typFiltreStyle::Lisibilite},
    {"Nested phrases", typFiltreStyle::Lisibilite},
    {"Passive", typFiltreStyle::Tournures},
    {"clear", typFiltreStyle::Passives, kInvisible},
    {"likely", typFiltreStyle::Passives, kInvisible},
    {"possible", typFiltreStyle::Passives, kInvisible},
    {"Impersonal", typFiltreStyle::Tournures},
    {"clear", typFiltreStyle::Impersonnelles, kInvisible},
    {"likely", typFiltreStyle::Impersonnelles, kInvisible},
    {"possible", typFiltreStyle::Impersonnelles, kInvisible},
    {"Vocabulary"},
    {"Verbless", typFiltreStyle::Tournures},
    {"clear", typFiltreStyle::SansVerbe, kInvisible},
    {"likely", typFiltreStyle::SansVerbe, kInvisible},
    {"possible", typFiltreStyle::SansVerbe, kInvisible},
    {"Wordiness", typFiltreStyle::Vocabulaire},
    {"Redundancies", typFiltreStyle::Lourdeurs},
    {"Register", typFiltreStyle::Vocabulaire},
    {"Inclusive language", typFiltreStyle::Vocabulaire},
    {"Offensive words", typFiltreStyle::Inclusivite},
    {"Regionalisms", typFiltreStyle::Vocabulaire},
    {"Commonplace verbs", typFiltreStyle::Vocabulaire},
    {"clear", typFiltreStyle::VerbesTernes, kInvisible},
    {"likely", typFiltreStyle::VerbesTernes, kInvisible},
    {"possible", typFiltreStyle::VerbesTernes, kInvisible},
    {"be, clear", typFiltreStyle::VerbesTernes, kInvisible},
    {"be, likely", typFiltreStyle::VerbesTernes, kInvisible},
    {"be, possible", typFiltreStyle::VerbesTernes, kInvisible},
};

// Owns the filters of one table and gives them out by code. The pointers between filters stay
// valid as long as this object lives.
template <class Code>
class Arbre {
 public:
  template <std::size_t N>
  Arbre(const Ligne<Code> (&lignes)[N], Filtre* racine) {
    for (const Ligne<Code>& ligne : lignes) {
      Filtre& filtre = filtres_.emplace_back(ligne.nom, nullptr, ligne.invisible);
      // The parent is looked up among the filters made so far, which is why it must have an
      // earlier row; at() throws std::out_of_range for a later one. When neither the row nor the
      // tree has a parent to offer, the filter stays a top.
      if (Filtre* parent = ligne.parent ? (*this)[*ligne.parent] : racine) parent->AjouteEnfant(&filtre);
    }
  }

  // The code serves directly as the index, and one beyond the table throws std::out_of_range. The
  // pointer is not const, so callers can graft their own filters below it.
  Filtre* operator[](Code code) { return &filtres_.at(static_cast<std::size_t>(code)); }

 private:
  // A deque does not move its elements when it grows at the end, so the addresses already stored
  // as parents and children hold. A vector would have to move them, and Filtre can be neither
  // copied nor moved.
  std::deque<Filtre> filtres_;
};

// Members are initialised in the order of their declaration, so principal must stay first: the
// seven others take their root from it.
struct Arbres {
  Arbre<typFiltrePrincipal> principal{kPrincipal, nullptr};
  Arbre<typFiltrePragmatique> pragmatique{kPragmatique, principal[typFiltrePrincipal::Pragmatique]};
  Arbre<typFiltreSemantique> semantique{kSemantique, principal[typFiltrePrincipal::Semantique]};
  Arbre<typFiltreLexique> lexique{kLexique, principal[typFiltrePrincipal::Lexique]};
  Arbre<typFiltreLogique> logique{kLogique, principal[typFiltrePrincipal::Logique]};
  Arbre<typFiltreRegroupements> regroupements{kRegroupements, principal[typFiltrePrincipal::Correction]};
  Arbre<typFiltreTemps> temps{kTemps, principal[typFiltrePrincipal::Temps]};
  Arbre<typFiltreStyle> style{kStyle, principal[typFiltrePrincipal::Style]};
};

Arbres& DonneArbres() {
  // Built whole on the first call, by whichever accessor comes first, and only once even if
  // several threads arrive together. Code that runs before main can therefore ask for a filter
  // too.
  static Arbres arbres;
  return arbres;
}

}  // namespace

// Each accessor returns the same address for the same code at every call, which lets filters be
// compared by pointer. The trees keep ownership, so a caller must not delete the result.
Filtre* FiltrePrincipal(typFiltrePrincipal filtre) { return DonneArbres().principal[filtre]; }
Filtre* FiltrePragmatique(typFiltrePragmatique filtre) { return DonneArbres().pragmatique[filtre]; }
Filtre* FiltreSemantique(typFiltreSemantique filtre) { return DonneArbres().semantique[filtre]; }
Filtre* FiltreLexique(typFiltreLexique filtre) { return DonneArbres().lexique[filtre]; }
Filtre* FiltreLogique(typFiltreLogique filtre) { return DonneArbres().logique[filtre]; }
Filtre* FiltreRegroupements(typFiltreRegroupements filtre) { return DonneArbres().regroupements[filtre]; }
Filtre* FiltreTemps(typFiltreTemps filtre) { return DonneArbres().temps[filtre]; }
Filtre* FiltreStyle(typFiltreStyle filtre) { return DonneArbres().style[filtre]; }

namespace Lumex {
// Shortcuts to nodes of the shared trees, not further filters: a child added through one of them
// is also seen through the general accessor.
Filtre* FiltreCategories() { return FiltrePrincipal(typFiltrePrincipal::Categories); }
Filtre* FiltreGroupes() { return FiltrePrincipal(typFiltrePrincipal::Groupes); }
Filtre* FiltreFonctions() { return FiltrePrincipal(typFiltrePrincipal::Fonctions); }
Filtre* FiltreConjugaison() { return FiltrePrincipal(typFiltrePrincipal::Conjugaison); }
Filtre* FiltreRegroupementsErreurs() { return FiltreRegroupements(typFiltreRegroupements::Erreurs); }
Filtre* FiltreRegroupementsAlertes() { return FiltreRegroupements(typFiltreRegroupements::Alertes); }
}  // namespace Lumex

}  // namespace parlix
