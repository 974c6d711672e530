// The filters that all languages share, and the roots under which a language hangs its own.
#pragma once

#include "platform/core/views/filter.h"

namespace parlix {

// In the graded families, a sure case ("Nettes") is marked with all three filters and a doubtful one
// ("Possibles") with the last alone. Semantic degrees run from 1, the mildest, to 5.

enum class typFiltrePrincipal {
  Correction,
  Langue,
  Typographie,
  Revision,
  Statistiques,
  Dictionnaires,
  Pragmatique,
  Semantique,
  Lexique,
  Logique,
  Lisibilite,
  Style,
  Taille,
  Performance,
  Erreurs,
  Etymologie,
  Temps,
  Mots,
  Inspection,
  Categories,
  Groupes,
  Fonctions,
  Conjugaison,
  Recherche,
  Favoris,
};

enum class typFiltrePragmatique {
  Qui,
  Personnes,
  Collectivites,
  Combien,
  Montants,
  Pourcentages,
  Nombres,
  Quantites,
  Quand,
  Dates,
  MomentsRelatifs,
  AutresMoments,
  Ou,
  Coordonnees,
  Adresses,
  Telephones,
  Courriels,
  AdressesWeb,
  NomsDeLieu,
  Directions,
  AutresLieux,
  Interlocuteurs,
  Tiers,
};

enum class typFiltreSemantique {
  Faible,
  Faible1,
  Faible2,
  Faible3,
  Faible4,
  Faible5,
  Fort,
  Fort1,
  Fort2,
  Fort3,
  Fort4,
  Fort5,
  Negatif,
  Negatif1,
  Negatif2,
  Negatif3,
  Negatif4,
  Negatif5,
  PositifNie1,
  PositifNie2,
  PositifNie3,
  PositifNie4,
  PositifNie5,
  Positif,
  Positif1,
  Positif2,
  Positif3,
  Positif4,
  Positif5,
};

enum class typFiltreLexique {
  Rares,
  ExtremementRares,
  TresRares,
  AssezRares,
  HorsDictionnaire,
  Inconnus,
  Personnels,
  FormesCourtes,
  Abreviations,
  Symboles,
};

enum class typFiltreLogique {
  Connecteurs,
  Citations,
  Incises,
  Negations,
};

enum class typFiltreRegroupements {
  Erreurs,
  Alertes,
};

enum class typFiltreTemps {
  Present,
  Passe,
  Futur,
};

enum class typFiltreStyle {
  Tournures,
  Repetitions,
  Lisibilite,
  PhrasesLongues,
  Cascades,
  Passives,
  PassivesNettes,
  PassivesProbables,
  PassivesPossibles,
  Impersonnelles,
  ImpersonnellesNettes,
  ImpersonnellesProbables,
  ImpersonnellesPossibles,
  Vocabulaire,
  SansVerbe,
  SansVerbeNettes,
  SansVerbeProbables,
  SansVerbePossibles,
  Lourdeurs,
  Pleonasmes,
  Niveaux,
  Inclusivite,
  Offensants,
  Regionalismes,
  VerbesTernes,
  VerbesTernesNets,
  VerbesTernesProbables,
  VerbesTernesPossibles,
  EtreNet,
  EtreProbable,
  EtrePossible,
};

// The same object on every call.
Filtre* FiltrePrincipal(typFiltrePrincipal filtre);
Filtre* FiltrePragmatique(typFiltrePragmatique filtre);
Filtre* FiltreSemantique(typFiltreSemantique filtre);
Filtre* FiltreLexique(typFiltreLexique filtre);
Filtre* FiltreLogique(typFiltreLogique filtre);
Filtre* FiltreRegroupements(typFiltreRegroupements filtre);
Filtre* FiltreTemps(typFiltreTemps filtre);
Filtre* FiltreStyle(typFiltreStyle filtre);

namespace Lumex {
Filtre* FiltreCategories();
Filtre* FiltreGroupes();
Filtre* FiltreFonctions();
Filtre* FiltreConjugaison();
Filtre* FiltreRegroupementsErreurs();
Filtre* FiltreRegroupementsAlertes();
}  // namespace Lumex

}  // namespace parlix
