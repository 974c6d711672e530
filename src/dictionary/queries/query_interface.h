// The English query interface. It keeps no state: all objects share the process-wide dictionary search.
#pragma once

#include "dictionary/queries/word_result.h"
#include "platform/core/dictionary/query_interface.h"

namespace parlix {

// Results are new objects that belong to the caller, and the lookups answer null when nothing
// suits, so test before dereferencing.
class InterfaceAnalexEN final : public InterfaceAnalexImpl {
 public:
  eLangue DonneLangue() const override { return eLangue::Anglais; }
  const rdico::InterfaceRechercheDico& DonneRechercheDico() const override;
  std::uint32_t DonneNbMotsDico() const override;
  std::shared_ptr<rdicophon::GenerateurPhonetique> CreeGenerateurPhonetique() const override;

  // The fields may be adapted to the national variety: the canonical form can then be spelt
  // otherwise than that of `forme`.
  MotResultat CreeMotResultatPourForme(const rdico::PtrForme& forme) const override;
  // Never null and never checked against a dictionary.
  MotResultat CreeMotResultatPourChaineEtCategorie(Vue graphie, int noCateg) const override;
  // Accepts a word that has no article, unlike DonneMotResultatPourNoMotSelonVariete.
  MotResultat DonneMotResultatImplPourNoMot(std::uint32_t noMot) const override;
  // Null for a word without an article, whatever `selonVariete` says. With false, the variety no
  // longer rules out a word, though a foreign spelling is still labelled as such.
  MotResultat DonneMotResultatPourNoMotSelonVariete(std::uint32_t noMot, bool selonVariete = true) const override;
  // `locution` is written only when the fragment carries one, so a caller that reuses a string
  // should clear it first. Null for a fragment that cannot be decoded or is in another language.
  MotResultat MotResultatAvecFragmentEncoday(Vue fragment, ChaineN* locution = nullptr) const override;
  // Does nothing to a result of another language. A result whose dictionary is missing keeps its
  // spelling but loses its number.
  void CompleteMotResultat(MotResultatImpl& mot) const override;

  // The same results under their English type.
  std::unique_ptr<MotResultatEN> CreeMotResultatEN(const FormeDico& forme) const;
  // By default it accepts a word without an article and follows the variety in force; the random
  // draw over the whole dictionary passes false for the first.
  std::unique_ptr<MotResultatEN> DonneMotResultatPourNoMot(std::uint32_t noMot, bool accepteSansArticle = true,
                                                           bool selonVariete = true) const;
  // With the number 0, a word outside the dictionaries.
  MotResultat DonneMotResultatPourNoMotEtChaine(std::uint32_t noMot, Vue graphie, Categorie categorie) const;
  // With the number 0, null: here the word must come from the dictionary.
  MotResultat DonneMotResultatPourNoMotChaineEtCategorie(std::uint32_t noMot, Vue graphie, Categorie categorie) const;
  // Of the category of `modele` when the spelling has one.
  MotResultat DonneMotPourChaineEtCategorie(Vue graphie, const MotResultatImpl& modele) const;

  // Empty for a result of another language. The category texts can be empty while the headword is
  // not.
  VedetteEtCategories DonneVedetteEtCategories(const MotResultatImpl& mot) const override;
  ChaineN DonneAbregeCategorie(const MotResultatImpl& mot) const override;
  ChaineN DonneNomCategorie(const MotResultatImpl& mot) const override;
  // Empty for a number outside the range of the label type.
  DescriptionMarque DonneDescriptionMarque(int noMarque) const override;
  // "n."; empty for an unknown number.
  ChaineN DonneCategoriePourNoMot(std::uint32_t noMot) const;

  // The forms of all variants, base forms included. For a word spelt "colour" or "color", that is
  // "color", "colors", "colour" and "colours".
  std::set<ChaineN> DonneToutesGraphies(const MotResultatImpl& mot) const override;
  // The base forms alone: "color" and "colour" for the same word.
  std::set<ChaineN> DonneGraphiesVariantes(const MotResultatImpl& mot) const override;
  // The forms of the variant that the result itself uses, without duplicates: "colour" does not
  // bring in "colors". The order is meaningful, hence a vector.
  std::vector<ChaineN> DonneGraphiesVariante(const MotResultatImpl& mot) const override;
  // The spellings come from the variant of `mot`; `forme` serves only to point at one of them. The
  // index stays negative when none of its inflections is there.
  FlexionsVariante DonneFlexionsVariante(const MotResultatImpl& forme, const MotResultatImpl& mot) const override;
  // The base form, with the dictionary's own capitals; empty when the word is unknown or not used
  // in the variety in force.
  ChaineN DonneGraphieSelonVariete(std::uint32_t noMot) const override;
  // One list for each family of the word. Empty outside the main dictionary; a list can itself be
  // empty when none of its numbers gives a result.
  std::vector<ListeMotsResultat> DonneFamilles(const MotResultatImpl& mot) const override;

  PreferencesOuvrage DonnePrefsOuvrageConseillees(const MotResultatImpl& mot) const override;
  std::unique_ptr<XMLGenerateurDefinitionsImpl> CreeGenerateurDef(
      const MotResultatImpl& mot, const PreferencesOuvrage& prefsOuvrage,
      const PreferencesDefinition& prefsDefinition) const override;
  std::unique_ptr<XMLGenerateurDefinitionsImpl> DonneGenerateurDefLocution(Vue texte,
                                                                           const MotResultatImpl* mot) const override;
  ChaineN DonneSensLocution(const MotResultatImpl& mot, Vue locution) const override;
  std::unique_ptr<XMLGenerateurSynonymesImpl> CreeGenerateursSynAnt(const MotResultatImpl& mot,
                                                                    const PreferencesOuvrage& prefs) const override;
  std::unique_ptr<XMLGenerateurConjugaisonsImpl> DonneGenerateurConjugaisons(
      const MotResultatImpl& mot, const OptionsConjugaison& options) const override;
  void LisParametresLienConjugaison(Vue lien, OptionsConjugaison& options) const override;
  int DonneNbFormesConjuguees(const MotResultatImpl& mot) const override;
  std::unique_ptr<XMLGenerateurHistoriqueImpl> DonneGenerateurHistorique(const MotResultatImpl& mot,
                                                                         bool sansGroupes) const override;
  int DonneNbEntreesHistoriques(const MotResultatImpl& mot) const override;
  std::unique_ptr<XMLGenerateurCombisImpl> DonneGenerateurCombis(const MotResultatImpl& mot,
                                                                 std::size_t nbMaxParGroupe) const override;
  std::vector<indexdefloc::AnalogieMot> DonneAnalogies(const MotResultatImpl& mot,
                                                       std::uint32_t* nbEmplois = nullptr) const override;
  MotResultat DonneMotPourAnalogie(const indexdefloc::AnalogieMot& analogie) const override;

  // Null when the draws run out before a word suits the options, which is possible with narrow
  // frequency bounds.
  MotResultat DonneMotAuHasard(const OptionsMotUneCategorie& options) const override;
  // Null when the types have no candidates, or when the draws run out.
  MotResultat DonneMotPourCategoriesAuHasard(std::span<const eTypeCategoriePigeAleatoire> types,
                                             const OptionsMotUneCategorie& options) const override;
  // A weight for choosing among types, not an exact count: a word listed under two of the types
  // counts twice.
  std::size_t DonneNbMotsPourCategoriesAuHasard(std::span<const eTypeCategoriePigeAleatoire> types) const override;
  // No value when the word drawn has no locution to show.
  std::optional<LocutionAuHasard> DonneLocutionAuHasard() const override;
  MotResultat DonneMotAvecRemarqueAuHasard() const override;
  // False for a word of a personal or other secondary dictionary, even if it has a definition
  // there.
  bool MotAAssezDeDefinitionPourHasard(const MotResultatImpl& mot) const override;
  // A defined word of a main category that is not spelt like a common one.
  bool MotConvientPourHasard(const MotResultatEN& mot) const;
  // A common, defined word of a main category, all in small letters.
  bool MotConvientPourHasardToutesCategories(const MotResultatEN& mot) const;

 private:
  const rdico::GestionnaireRechercheDico& DonneGestionnaireRecherche() const override;
  const ResumesDicos::ResumesDicosGestionnaire& DonneGestionnaireResumes() const override;
  std::unique_ptr<rdico::CompareInfoFormeDico> CreeCompareInfoFormeDico(Vue requete) const override;
};

}  // namespace parlix
