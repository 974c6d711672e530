// The filters that English adds to the host's views: categories, phrases, functions, tenses, national
// varieties, and the headings under which errors and alerts are listed.
#pragma once

#include "guides/article.h"
#include "platform/core/views/filter.h"
#include "sentence/syntax_codes.h"

namespace parlix {

enum class Regroupement;

enum class typFiltreCategorie {
  NomsPropres,
  NomsCommuns,
  Adjectifs,
  AdjectifsDeBase,
  AdjectifsComparatifs,
  AdjectifsSuperlatifs,
  Verbes,
  Adverbes,
  AdverbesDeBase,
  AdverbesComparatifs,
  AdverbesSuperlatifs,
  AdverbesInterrogatifs,
  Pronoms,
  PronomsPersonnels,
  PronomsDemonstratifs,
  PronomsIndefinis,
  PronomsInterrogatifs,
  PronomsPossessifs,
  PronomsRelatifs,
  Determinants,
  DeterminantsExclamatifs,
  DeterminantsInterrogatifs,
  DeterminantsPossessifs,
  AutresDeterminants,
  Numeraux,
  Cardinaux,
  Ordinaux,
  Romains,
  Prepositions,
  Conjonctions,
  ConjonctionsDeCoordination,
  ConjonctionsDeSubordination,
  Interjections,
  Signes,
  Ponctuations,
  SignesDoubles,
  Symboles,
};

enum class typFiltreGroupe {
  Nominaux,
  Prepositionnels,
  Verbaux,
  VerbesPrincipaux,
  Conjonctives,
  Relatives,
  Incises,
  Infinitives,
  Participiales,
  Parentheses,
};

enum class typFiltreFonction {
  Sujets,
  Objets,
  ObjetsDirects,
  ObjetsIndirects,
  ComplementsPropositionnels,
  ComplementsAdjectivaux,
  Attributs,
  ModificateursAdjectivaux,
  ModificateursAdverbiaux,
  ModificateursParticipiaux,
  ModificateursPrepositionnels,
  ModificateursNominaux,
  ModificateursPropositionnels,
};

enum class typFiltreConjugaison {
  Infinitif,
  InfinitifPresent,
  InfinitifParfait,
  InfinitifProgressif,
  InfinitifParfaitProgressif,
  Indicatif,
  Present,
  Passe,
  Futur,
  Parfait,
  PlusQueParfait,
  FuturParfait,
  PresentProgressif,
  PasseProgressif,
  FuturProgressif,
  ParfaitProgressif,
  PlusQueParfaitProgressif,
  FuturParfaitProgressif,
  Subjonctif,
  SubjonctifPresent,
  SubjonctifPasse,
  SubjonctifParfait,
  SubjonctifPlusQueParfait,
  SubjonctifPresentProgressif,
  SubjonctifPasseProgressif,
  SubjonctifParfaitProgressif,
  SubjonctifPlusQueParfaitProgressif,
  Imperatif,
  ImperatifPresent,
  ImperatifProgressif,
  Participe,
  ParticipePresent,
  ParticipePasse,
  Conditionnel,
  ConditionnelPresent,
  ConditionnelParfait,
  ConditionnelProgressif,
  ConditionnelParfaitProgressif,
};

enum class typFiltreVariete {
  Toutes,
  Americain,
  Britannique,
  Oxford,
  Canadien,
};

// What a host may offer on the words that a filter marks, besides marking them.
enum DrapeauFiltre : unsigned {
  kAucunDrapeau = 0,
  kChoixExclusif = 0x1,     // its children are alternatives, of which the settings choose one
  kMotsAPages = 0x400,      // its words have dictionary pages: definitions, synonyms, collocations
  kMotsAConjuguer = 0x800,  // and a conjugation
};

class FiltreEN : public Filtre {
 public:
  // The text is a key of the module's catalogue.
  FiltreEN(const char* texte, Guide article, SortePanneau panneau, const Filtre* associe,
           unsigned drapeaux = kAucunDrapeau);

  ChaineN DonneChaine() const override;
  IdArticle DonneIdArticle() const override;
  Reglage* DonneRacineReglages() const override;
  // No English filter has a second text, so its description is empty.
  ChaineN DonneDescription() const;
  // The code by which the host knows the filters of a language module.
  static constexpr int DonneCodeFixe() { return 4; }
  unsigned DonneDrapeaux() const { return drapeaux_; }
  void AssocieAuPremier(const Filtre* premier) { AssocieA(premier); }

 private:
  Guide article_;
  SortePanneau panneau_;
  unsigned drapeaux_;
};

// Each filter is one object, which lives until the process ends.
const FiltreEN* DonneFiltreCategorieEN(typFiltreCategorie filtre);
const FiltreEN* DonneFiltreGroupeEN(typFiltreGroupe filtre);
const FiltreEN* DonneFiltreFonctionEN(typFiltreFonction filtre);
const FiltreEN* DonneFiltreConjugaisonEN(typFiltreConjugaison filtre);
const FiltreEN* DonneFiltreVarieteNationaleEN(typFiltreVariete filtre);

// These answer null when the code has no filter.
const FiltreEN* DonneFiltreRegroupementErreursEN(Regroupement regroupement);
// Whether it heads a list of errors or alerts: every such filter is associated with the first, that of spelling.
bool EstFiltreRegroupement(const Filtre* filtre);
const FiltreEN* DonneFiltreTag(Tag tag);
const FiltreEN* DonneFiltreChunk(Chunk chunk);
const FiltreEN* DonneFiltreRelation(Relation relation);

// Hangs the English filters in the host's trees. Later calls do nothing.
void GreffeFiltresEN();

// The English guide's article on one of the host's own filters; 0 for any other filter.
IdArticle DonneIdArticleFiltre(const Filtre* filtre, eLangue langue = eLangue::Anglais);

}  // namespace parlix
