/*
 * Answers questions about an English word result from two sources: its stored fields and the
 * dictionary form that it may hold. The form is absent for a word outside the dictionaries, so the
 * accessors that read it answer zero, false or empty instead of failing, and the classification
 * methods build on them. The fragments written here are the ones that the query interface decodes,
 * which ties their contents to its reading of them. Categories compare by number where both sides
 * have one, and otherwise by short label.
 */
#include "dictionary/queries/word_result.h"

#include <algorithm>

#include "platform/core/dictionary/search.h"

namespace parlix {
namespace {

// Inclusive: a property with this weight counts as significant.
constexpr int kPoidsSignificatif = 50;
constexpr int kFrequenceMaxRare = 20;

}  // namespace

// Indefinite pronouns are grouped with nouns and ordinals with adjectives; a category that is not
// listed falls into Autre.
ClasseCombi DonneClasseCombiPourCateg(Categorie categorie) {
  switch (categorie) {
    case Categorie::Noun:
    case Categorie::PronIndef:
      return ClasseCombi::Nom;
    case Categorie::Adj:
    case Categorie::NumOrd:
      return ClasseCombi::Adjectif;
    case Categorie::Verb:
      return ClasseCombi::Verbe;
    case Categorie::Adv:
      return ClasseCombi::Adverbe;
    case Categorie::NP:
      return ClasseCombi::NomPropre;
    default:
      return ClasseCombi::Autre;
  }
}

// The register is a set of bits: an offensive word that is also familiar is shown as offensive.
Vue DonneAbregeRegistre(Registre registre) {
  const auto bits = static_cast<std::uint8_t>(registre);
  if (bits & static_cast<std::uint8_t>(Registre::Injurieux)) return u"Off.";
  return bits & static_cast<std::uint8_t>(Registre::Familier) ? u"Inf." : u"";
}

ChaineN DonneFormePourFlexionEN(const MotResultatEN& mot, Flexion flexion) {
  const FormeDico forme = mot.DonneForme();
  // Only the spelling of the variety in force is asked for. Empty without a form, which callers
  // take as a sign to fall back.
  return forme ? forme->DonnePremiereFormeFlechie(flexion, Varietes::EnVigueur) : ChaineN();
}

ListeNosFlexions MotResultatEN::NosFlexions() const {
  const FormeDico forme = DonneForme();
  return forme ? forme->DonneNosFlexions() : ListeNosFlexions();
}

int MotResultatEN::DonneNoHomographe() const {
  const FormeDico forme = DonneForme();
  return forme ? forme->DonneNoHomographe() : 0;
}

int MotResultatEN::DonneRang() const {
  const FormeDico forme = DonneForme();
  return forme ? forme->DonneInfoMot().DonneRang() : 0;
}

std::uint32_t MotResultatEN::DonneNoMotParent() const {
  const FormeDico forme = DonneForme();
  return forme ? forme->DonneInfoMot().DonneNoMotParent() : 0;
}

bool MotResultatEN::APropriete(Propriete cle) const {
  const FormeDico forme = DonneForme();
  return forme && forme->APropriete(cle);
}

bool MotResultatEN::AUnePropriete(std::initializer_list<Propriete> cles) const {
  return std::any_of(cles.begin(), cles.end(), [this](Propriete cle) { return APropriete(cle); });
}

// Tells a marked trait from a faint one.
bool MotResultatEN::AProprieteSignificative(Propriete cle) const {
  if (!APropriete(cle)) return false;
  int poids = 0;
  // A property without a numeric weight counts as significant; with one, 49 is too little and 50
  // enough. The form can be dereferenced because APropriete has just answered true.
  return !DonneForme()->DonneInfoMot().DonneEntierPropriete(cle, &poids) || poids >= kPoidsSignificatif;
}

bool MotResultatEN::AMotDrapeaux(DrapeauMot drapeaux) const {
  const FormeDico forme = DonneForme();
  return forme && forme->ADrapeaux(drapeaux);
}

std::shared_ptr<const StructureFlexionsVariantesAnglais> MotResultatEN::DonneStructureFlexionsVariantes() const {
  const FormeDico forme = DonneForme();
  return forme ? forme->DonneStructureFlexionsVariantes() : nullptr;
}

// The values are positional and must follow the order of the fields of IdentificateurMot. The
// locution is left empty.
IdentificateurMot MotResultatEN::DonneIdentificateur() const {
  const ChampsMotResultat& champs = Champs();
  return {DonneLangue(),  IdentDico(),    NoMot(), NoCateg(),  champs.graphie,
          champs.prefixe, champs.suffixe, {},      champs.type};
}

ChaineN MotResultatEN::DonneFragmentEncoday() const { return DonneIdentificateur().FragmentEncoday(); }

ChaineN MotResultatEN::DonneFragmentEncodayLocution() const {
  IdentificateurMot identificateur = DonneIdentificateur();
  identificateur.noMotParent = DonneNoMotParent();
  // With this type and a parent number, the decoding side opens the parent word and hands back
  // this spelling as the locution. A locution without a parent keeps an ordinary identifier.
  if (identificateur.noMotParent != 0) identificateur.type = typeMotRes::Locution;
  return identificateur.FragmentEncoday();
}

ChaineN MotResultatEN::DonneFragmentExterneEncoday() const {
  const ChampsMotResultat& champs = Champs();
  // The UUID replaces the internal dictionary number, which the external format does not carry.
  const ChaineN uuid = rdico::GestionnaireRechercheDico::Global().UUIDPourIdent(IdentDico());
  // A label received from outside is written back unchanged, so a fragment survives a round trip
  // even if its category was never recognised.
  const ChaineN categorie = champs.categorieExterne.empty() ? ChaineCategComparable() : champs.categorieExterne;
  return IdentificateurMotExterne{DonneLangue(),  uuid,           NoMot(),        categorie,
                                  champs.graphie, champs.prefixe, champs.suffixe, champs.type}
      .FragmentEncoday();
}

std::uint8_t MotResultatEN::IdentDicoPourUUID(Vue uuid) {
  // An empty UUID means the main dictionary, so it is settled without asking the manager.
  return uuid.empty() ? rdico::kIdentDicoPrincipal : rdico::GestionnaireRechercheDico::Global().IdentPourUUID(uuid);
}

// False for a result of another language, whose category numbers are not comparable.
bool MotResultatEN::CategorieEgale(const MotResultatImpl& autre) const {
  const MotResultatEN* anglais = EnAnglais(autre);
  if (!anglais) return false;
  const auto estNumerique = [](const MotResultatEN& mot) {
    // A zero category is a real answer when there is no external label, but means "not resolved"
    // when there is one.
    return mot.NoCateg() != 0 || mot.Champs().categorieExterne.empty();
  };
  if (estNumerique(*this) && estNumerique(*anglais)) return NoCateg() == autre.NoCateg();
  // Reached when at least one side has only a label: a noun from an external fragment still equals
  // a noun of the dictionary if their short labels agree.
  return ChaineCategComparable() == anglais->ChaineCategComparable();
}

bool MotResultatEN::MotEquivalentMemeGraphie(const MotResultatImpl& autre) const {
  // Words outside the dictionaries have no number to tell them apart, so their spellings must
  // agree as well.
  return MotEquivalent(autre) && (!EstHorsDico() || ChaineMot() == autre.ChaineMot());
}

ChaineN MotResultatEN::ChaineCategComparable() const {
  // Without a category number, the external label is all there is; it may be empty.
  if (NoCateg() == 0) return Champs().categorieExterne;
  return DonneLibelleCategorie(DonneCategorie(), FormeLibelle::AbreviationCourte);
}

ChaineN MotResultatEN::ChaineCodeCateg() const { return DonneLibelleCategorie(DonneCategorie(), FormeLibelle::Code); }

ChaineN MotResultatEN::ChaineNomCateg() const {
  return DonneLibelleCategorie(DonneCategorie(), FormeLibelle::NomComplet);
}

ChaineN MotResultatEN::DonneLibelleAvecCategorie() const {
  // The number appears only from the second homograph on: "lead (...)", then "lead[2] (...)".
  if (DonneNoHomographe() > 1) return Formate(u"%s[%d] (%s)", FormeCanonique(), DonneNoHomographe(), ChaineCodeCateg());
  return Formate(u"%s (%s)", FormeCanonique(), ChaineCodeCateg());
}

ChaineN MotResultatEN::DonneGraphiePourAffichage(Drapeaux<OptionAffichage> options) const {
  ChaineN graphie;
  // The plural wins when both options are set.
  if (options.A(OptionAffichage::Pluriel)) {
    graphie = DonneFormePourFlexionEN(*this, Flexion::Pluriel);
  } else if (options.A(OptionAffichage::ParticipePasse)) {
    graphie = DonneFormePourFlexionEN(*this, Flexion::ParticipePasse);
  }
  // A word without the form asked for, such as a noun with no plural, is shown in its canonical
  // form.
  if (graphie.empty()) graphie = FormeCanonique();
  // Applied last so that it also covers the fallback.
  return options.A(OptionAffichage::Majuscule) ? AvecMajusculeInitiale(graphie) : graphie;
}

ChoixAOuAn MotResultatEN::DonneAOuAn() const { return DonneAOuAnPourMot(FormeCanonique(), DonneForme().get()); }

// Inclusive: 20 is rare, 21 is not.
bool MotResultatEN::EstRare() const { return DonneFrequence() <= kFrequenceMaxRare; }

bool MotResultatEN::EstLocution() const {
  const FormeDico forme = DonneForme();
  return forme && forme->DonneInfoMot().EstLocution();
}

bool MotResultatEN::EstPonctuationOuSymbole() const {
  const FormeDico forme = DonneForme();
  return forme && forme->EstPonctuationSymboleOuThe();
}

bool MotResultatEN::EstSymbole() const {
  return AUnePropriete(
      {Propriete::SymboleDe, Propriete::SymboleChimique, Propriete::SymboleMesure, Propriete::SymboleMonnaie});
}

bool MotResultatEN::EstGentileOuNation() const {
  return AUnePropriete({Propriete::Habitant, Propriete::Nation, Propriete::Gentilay, Propriete::GentilayDePays});
}

bool MotResultatEN::EstPrenomOuNomDeFamille() const {
  // The category is tested too, so a common noun that carries such a property is not taken for a
  // name.
  return DonneCategorie() == Categorie::NP && AUnePropriete({Propriete::Prenom, Propriete::NomDeFamille});
}

bool MotResultatEN::EstModalOuSansConjugaison() const {
  return AUnePropriete({Propriete::Modal, Propriete::SansConjugaison});
}

bool MotResultatEN::EstTitreHonorifique() const {
  // Compared without affixes and regardless of case, so "Majesty" matches as well.
  return Parmi(ChaineMotSansAffixes(), {u"majesty", u"highness", u"holiness"}, Malgray::Casse);
}

bool MotResultatEN::EstMotCapitalise() const {
  const ChaineN base = FormeCanonique();
  // The length is tested first, which makes reading the second character valid. "Paris" qualifies;
  // "DVD" does not, because its second letter is a capital, nor does a word of two letters.
  return base.size() >= 3 && base.CommenceParMajuscule() && !UniCaractere::EstMajuscule(base[1]);
}

bool MotResultatEN::EstCasseAConserver() const {
  // Words whose capitals carry meaning and should survive a change of case.
  return EstAbreviation() || EstSymbole() || APropriete(Propriete::Habitant) || EstMotCapitalise();
}

bool MotResultatEN::EstMotSpecial() const {
  const FormeDico forme = DonneForme();
  const bool estAffixe = forme && (forme->EstPrefixe() || forme->EstSuffixe());
  // Gathers what is unfit as an ordinary word, down to single-character entries such as "I".
  // EstExcluDesPiges relies on it, so a condition added here also removes words from the random
  // draws.
  return EstHorsDico() || AMotDrapeaux(DrapeauMot::NomCommercial) || EstAbreviation() || EstSymbole() ||
         FormeCanonique().size() == 1 || estAffixe || APropriete(Propriete::AnalyseSlmt);
}

bool MotResultatEN::ACategoriePourCombis() const {
  // Ordinals share the class of adjectives in DonneClasseCombiPourCateg, yet are refused here, so
  // the class alone does not settle the matter.
  return DonneClasseCombi() != ClasseCombi::Autre && DonneCategorie() != Categorie::NumOrd;
}

Drapeaux<TraitFortFaible> MotResultatEN::DonneTraitFortFaible() const {
  // The two traits are tested separately: a word can have both, or neither when their weights are
  // below the threshold.
  Drapeaux<TraitFortFaible> traits;
  traits.Mets(TraitFortFaible::Fort, AProprieteSignificative(Propriete::SensFort));
  traits.Mets(TraitFortFaible::Faible, AProprieteSignificative(Propriete::SensFaible));
  return traits;
}

Drapeaux<TraitPositifNegatif> MotResultatEN::DonneTraitPositifNegatif() const {
  // Same rule as for strength: a weight under the threshold leaves the trait unset.
  Drapeaux<TraitPositifNegatif> traits;
  traits.Mets(TraitPositifNegatif::Positif, AProprieteSignificative(Propriete::Positif));
  traits.Mets(TraitPositifNegatif::Negatif, AProprieteSignificative(Propriete::Negatif));
  return traits;
}

}  // namespace parlix
