// An English word as the host and the dictionary pages see it.
#pragma once

#include "dictionary/collocations.h"
#include "dictionary/form.h"
#include "dictionary/indefinite_article.h"
#include "platform/core/dictionary/word_result.h"
#include "platform/core/formatted_text.h"

namespace parlix {

class InterfaceAnalexImpl;

enum class Registre : std::uint8_t { Neutre = 0, Injurieux = 0x2, Familier = 0x4 };

// "Off.", "Inf." or nothing.
Vue DonneAbregeRegistre(Registre registre);

enum class TraitFortFaible : std::uint8_t { Faible = 4, Fort = 8 };
enum class TraitPositifNegatif : std::uint8_t { Negatif = 1, Positif = 2 };
enum class OptionAffichage : std::uint8_t { Pluriel = 0x2, Majuscule = 0x4, ParticipePasse = 0x8 };

enum class FormatSens { XML = 0, Couleurs = 1, Texte = 2 };

class InterfaceAnalexEN;

// Whatever needs the dictionary form answers false, 0 or nothing when the result has none.
class MotResultatEN final : public MotResultatImpl {
 public:
  MotResultat Duplique() const override { return std::make_unique<MotResultatEN>(*this); }
  eLangue DonneLangue() const override { return eLangue::Anglais; }

  FormeDico DonneForme() const { return DonneInfoFormeDicoAnglais(Champs().forme); }
  Categorie DonneCategorie() const { return static_cast<Categorie>(NoCateg()); }
  ListeNosFlexions NosFlexions() const;
  int DonneNoHomographe() const override;
  int DonneRang() const;
  std::uint32_t DonneNoMotParent() const;
  bool APropriete(Propriete cle) const;
  // The word has the property, and not with a weight under 50.
  bool AProprieteSignificative(Propriete cle) const;
  bool AMotDrapeaux(DrapeauMot drapeaux) const;
  std::shared_ptr<const StructureFlexionsVariantesAnglais> DonneStructureFlexionsVariantes() const;

  // Identity.
  ChaineN DonneFragmentEncoday() const override;
  ChaineN DonneFragmentExterneEncoday() const override;
  // A locution is shown on the page of its parent word.
  ChaineN DonneFragmentEncodayLocution() const;
  // The main dictionary has no UUID.
  static std::uint8_t IdentDicoPourUUID(Vue uuid);
  bool CategorieEgale(const MotResultatImpl& autre) const;
  bool MotEquivalentMemeGraphie(const MotResultatImpl& autre) const;

  // Texts.
  ChaineN ChaineCategComparable() const;
  ChaineN ChaineCodeCateg() const;  // "Noun"
  ChaineN ChaineNomCateg() const override;
  ChaineN DonneLibelleAvecCategorie() const;  // "bass[2] (Noun)"
  ChaineN DonneGraphiePourAffichage(Drapeaux<OptionAffichage> options) const;
  ChoixAOuAn DonneAOuAn() const;

  // Kinds of word.
  bool EstVerbe() const override { return DonneCategorie() == Categorie::Verb; }
  bool EstInterjection() const { return DonneCategorie() == Categorie::Interj; }
  bool EstPrepositionExacte() const { return DonneCategorie() == Categorie::Prep && DonneDistance() == 0; }
  bool EstRare() const;
  bool EstLocution() const;
  bool EstMotReserve() const { return AMotDrapeaux(DrapeauMot::Reserve); }
  bool EstPonctuationOuSymbole() const;
  bool EstAbreviation() const { return APropriete(Propriete::AbrevDe); }
  bool EstAdepteReligion() const { return APropriete(Propriete::AdepteReligion); }
  bool EstSymbole() const;
  bool EstGentileOuNation() const;
  bool EstPrenomOuNomDeFamille() const;
  bool EstModalOuSansConjugaison() const;
  bool EstTitreHonorifique() const;
  // A trade name that is also, improperly, used as a common word.
  bool EstNomDeposeGenerique(const InterfaceAnalexImpl& analex) const;
  bool CommenceParMajuscule() const { return sdd::CommenceParMajuscule(ChaineMot()); }
  bool EstMotCapitalise() const;
  bool EstCasseAConserver() const;
  // Outside the ordinary vocabulary: a brand, an abbreviation, a symbol, a letter, an affix...
  bool EstMotSpecial() const;
  // A special word, or a personal name of which the dictionary says nothing.
  bool EstExcluDesPiges(const InterfaceAnalexImpl& analex) const;
  ClasseCombi DonneClasseCombi() const { return DonneClasseCombiPourCateg(DonneCategorie()); }
  bool ACategoriePourCombis() const;
  Drapeaux<TraitFortFaible> DonneTraitFortFaible() const;
  Drapeaux<TraitPositifNegatif> DonneTraitPositifNegatif() const;

  // Senses, by their index from 0; usage; sound. Only the words of the main dictionary have any.
  std::vector<std::uint8_t> DonneIndicesSens() const;
  bool ASensAvecMiseEnGarde(int indice) const;
  // From the labels common to the senses whose bits are set, and from those of the whole word.
  Registre DonneRegistre(std::uint64_t masqueSens, bool sansMarquesDuMot = false) const;
  // "LEGAL – lawsuit". `abrege` keeps only the domains, in their short form.
  UniChaineFormatee DonneSensAvecMarques(int indice, FormatSens format, bool abrege = false) const;
  ChaineN DonneMarquesEtSens(int indice) const { return DonneSensAvecMarques(indice, FormatSens::Texte).Texte(); }
  std::vector<ChaineN> DonneAlertes() const;
  bool APhonetisation() const;
  // By word number.
  ListeMotsResultat DonneHomophones(const InterfaceAnalexEN& analex) const;

 private:
  bool AUnePropriete(std::initializer_list<Propriete> cles) const;
  IdentificateurMot DonneIdentificateur() const;
};

// Null for a word of another language.
inline const MotResultatEN* EnAnglais(const MotResultatImpl& mot) { return dynamic_cast<const MotResultatEN*>(&mot); }

// In the national variety.
ChaineN DonneFormePourFlexionEN(const MotResultatEN& mot, Flexion flexion);

}  // namespace parlix
