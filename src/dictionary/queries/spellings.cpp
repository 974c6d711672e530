// The queries about the spellings of a word (its forms and its variants) and about its families.

#include <algorithm>

#include "dictionary/inflections.h"
#include "dictionary/queries/query_interface.h"
#include "platform/core/dictionary/spelling.h"

namespace parlix {
namespace {

// The forms of a word result, written with the capitals that it was asked in.
class Graphies {
 public:
  explicit Graphies(const MotResultatImpl& mot) {
    const MotResultatEN* anglais = EnAnglais(mot);
    // Past this line the form cannot be null, since the structure is itself obtained from it. On
    // an early return there are no variants, and the queries answer empty.
    if (!anglais || !(structure_ = anglais->DonneStructureFlexionsVariantes())) return;
    const FormeDico forme = anglais->DonneForme();
    noVariante_ = forme->DonneNoVariante();
    // The plural of "DVD" is "DVDs": capitals that the dictionary itself has say nothing of how the word was asked.
    const bool casseDuDico = mot.ChaineMotSansAffixes() == forme->DonneFormeCanonique();
    // "COLOR" asked for "color" differs from the canonical form, so its capitals are recorded and
    // the plural comes out as "COLORS".
    if (!casseDuDico) casse_ = rdico::DonneCodeCasse(mot.ChaineMotSansAffixes());
  }

  // The span points into structure_, so the Graphies object must outlive its use.
  std::span<const StructureVarianteAnglais> Variantes() const {
    if (!structure_) return {};
    const StructureVarianteAnglais* seule = structure_.get();
    // A word without variants describes its single spelling in the structure itself, which is then
    // presented as a list of one. The callers thus need no special case.
    return structure_->variantes.empty() ? std::span(seule, 1) : std::span(structure_->variantes);
  }
  const StructureVarianteAnglais* VariantePropre() const {
    // The bounds check also covers the absence of a structure, when the list is empty and the
    // number is still 0.
    return noVariante_ < Variantes().size() ? &Variantes()[noVariante_] : nullptr;
  }
  // Takes a variant as well as an inflected form: the text of a variant is its base form.
  ChaineN Recase(const StructureFlexionAnglais& forme) const {
    return rdico::DeMinusculiseChaineSelonCode(forme.texte, casse_);
  }

 private:
  std::shared_ptr<const StructureFlexionsVariantesAnglais> structure_;
  std::size_t noVariante_ = 0;
  // Leaves the texts as the dictionary has them unless the constructor finds other capitals.
  rdico::CodeCasse casse_ = rdico::CodeCasse::Inchangee;
};

// Answers where the spelling stands.
int AjouteGraphieUnique(std::vector<ChaineN>& graphies, ChaineN graphie) {
  // A linear search keeps the order of insertion, which a set would lose; the lists are those of a
  // single word.
  const auto place = std::find(graphies.begin(), graphies.end(), graphie) - graphies.begin();
  if (place == std::ssize(graphies)) graphies.push_back(std::move(graphie));
  return static_cast<int>(place);
}

}  // namespace

std::set<ChaineN> InterfaceAnalexEN::DonneToutesGraphies(const MotResultatImpl& mot) const {
  // The local object keeps the structure alive during the loop.
  const Graphies graphies(mot);
  std::set<ChaineN> toutes;
  for (const StructureVarianteAnglais& variante : graphies.Variantes()) {
    toutes.insert(graphies.Recase(variante));
    for (const StructureFlexionAnglais& forme : variante.flexions) toutes.insert(graphies.Recase(forme));
  }
  return toutes;
}

std::set<ChaineN> InterfaceAnalexEN::DonneGraphiesVariantes(const MotResultatImpl& mot) const {
  const Graphies graphies(mot);
  std::set<ChaineN> bases;
  for (const StructureVarianteAnglais& variante : graphies.Variantes()) bases.insert(graphies.Recase(variante));
  return bases;
}

std::vector<ChaineN> InterfaceAnalexEN::DonneGraphiesVariante(const MotResultatImpl& mot) const {
  const Graphies graphies(mot);
  const StructureVarianteAnglais* variante = graphies.VariantePropre();
  if (!variante) return {};
  std::vector<ChaineN> liste;
  // The base form leads, except among the forms of one variant of several, which it closes.
  if (graphies.Variantes().size() == 1) liste.push_back(graphies.Recase(*variante));
  // Identical forms are listed once: the past of "put" adds nothing to its base form.
  for (const StructureFlexionAnglais& forme : variante->flexions) AjouteGraphieUnique(liste, graphies.Recase(forme));
  // With a single variant the base form is already at the head, and this adds nothing. With
  // several, it goes to the end unless one of the forms is spelt the same.
  AjouteGraphieUnique(liste, graphies.Recase(*variante));
  return liste;
}

FlexionsVariante InterfaceAnalexEN::DonneFlexionsVariante(const MotResultatImpl& forme,
                                                          const MotResultatImpl& mot) const {
  const Graphies graphies(mot);
  const StructureVarianteAnglais* variante = graphies.VariantePropre();
  if (!variante) return {};
  // A result of another language gives an empty list, and then no index is set.
  const ListeNosFlexions voulues = EnAnglais(forme) ? EnAnglais(forme)->NosFlexions() : ListeNosFlexions();
  FlexionsVariante resultat;
  const auto ajoute = [&](const StructureFlexionAnglais& flechie) {
    const int place = AjouteGraphieUnique(resultat.graphies, graphies.Recase(flechie));
    // The first match wins, and `place` can be that of an earlier identical spelling. For the
    // plural "colors", the list is "color", "colors" and the index 1; for the past "put", the
    // index is 0.
    if (resultat.indice < 0 && voulues.Contient(flechie.flexion)) resultat.indice = place;
  };
  // The base form goes first so that it has index 0.
  ajoute(*variante);
  for (const StructureFlexionAnglais& flechie : variante->flexions) ajoute(flechie);
  return resultat;
}

ChaineN InterfaceAnalexEN::DonneGraphieSelonVariete(std::uint32_t noMot) const {
  const auto structure = PreteDonneesFlexionsVariantesAnglais().DonneStructureAnglaise(noMot);
  if (!structure) return {};
  // Looks at the base forms of all variants, not just that of the default one.
  for (const auto* base : structure->DonneFormes(Flexion::Base, InfoFormeDicoAnglais::kToutesVariantes)) {
    // A base form can belong to several varieties at once, so one shared bit is enough; the first
    // that fits is taken.
    if (OntUnBitCommun(base->variete, DonneMasqueRegionsVarieteNationale())) return base->texte;
  }
  return {};
}

std::vector<ListeMotsResultat> InterfaceAnalexEN::DonneFamilles(const MotResultatImpl& mot) const {
  // Families are indexed by the word numbers of the main dictionary, so a number from elsewhere
  // must not reach them.
  if (!EnAnglais(mot) || !mot.EstDuDicoPrincipal()) return {};
  const DonneesFamilles& donnees = PreteDonneesFamilles();
  std::vector<ListeMotsResultat> familles;
  for (std::uint32_t noFamille : donnees.PreteListesNosFamillePourNoMot(mot.NoMot())) {
    // The reference stays valid while the list is filled, because nothing else is added to
    // `familles` before the next turn.
    ListeMotsResultat& famille = familles.emplace_back();
    for (std::uint32_t noMot : donnees.PreteListesNoMotsPourNoFamille(noFamille)) {
      MotResultat parent = DonneMotResultatImplPourNoMot(noMot);
      // A number can give nothing, for example when the word is not spelt in the variety in force;
      // the family is then shorter.
      if (!parent) continue;
      // Marks the word that was asked about among its relatives. Must be done before the pointer
      // is moved into the list.
      parent->Champs().format.Mets(FormatMot::Equivalent, parent->MotEquivalent(mot));
      famille.push_back(std::move(parent));
    }
  }
  return familles;
}

}  // namespace parlix
