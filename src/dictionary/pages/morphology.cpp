// The forms and the variant spellings on the definitions page.
#include <algorithm>

#include "dictionary/pages/definitions_converter.h"
#include "dictionary/pages/marks.h"
#include "guides/article.h"
#include "phonetics/phonetics.h"
#include "platform/core/markup.h"

namespace parlix {
namespace {

constexpr std::pair<Flexion, Vue> kAdverbesDeDegre[] = {{Flexion::Comparatif, u"more"}, {Flexion::Superlatif, u"most"}};

// Its own labels, then the countries of a spelling that not all of them use.
ListeMarques DonneMarquesDeGraphie(const StructureFlexionAnglais& graphie) {
  // Either bit is enough for a label: a spelling known by the Oxford bit alone is marked Uk.
  constexpr std::pair<Varietes, Marque> kPays[] = {{Varietes::EtatsUnis, Marque::Us},
                                                   {Varietes::Canada, Marque::Can},
                                                   {Varietes::RoyaumeUni | Varietes::Oxford, Marque::Uk}};
  std::vector<Marque> pays;
  for (const auto& [varietes, marque] : kPays) {
    if (OntUnBitCommun(graphie.variete, varietes)) pays.push_back(marque);
  }
  std::vector<Marque> marques = graphie.marques;
  // A spelling that meets all three entries gets no country, since the label would tell nothing
  // apart. With the bits of EtatsUnis and Canada, two marks are found, 2 < 3, and Us and Can
  // follow its own labels. TraiteFormesFlechies relies on this when it sets variete to Toutes.
  if (pays.size() < std::size(kPays)) marques.insert(marques.end(), pays.begin(), pays.end());
  ListeMarques infos = DonneMarquesAffichees(marques);
  for (InfoMarque& info : infos)
    info.href = CreeHrefGuides(eLangue::Anglais, static_cast<int>(Guide::Spell_NationalIntro));
  return infos;
}

std::vector<ChaineN> DonnePhonetiques(std::uint32_t noMot, const StructureFlexionAnglais& forme) {
  const dicophono::UtilitairePhonetique& phonetique = *dicophono::DonneUtilitairePhonetiqueEN();
  std::vector<ChaineN> textes;
  // The mask holds the one inflection of this form, so that forms spelt alike, such as "read" in
  // the present and in the past, are asked for separately.
  const std::uint32_t flexions = ListeNosFlexions{forme.flexion}.Bits();
  for (const auto& info : phonetique.DonneIndexPhonetique().DonneInfosPhonetisation(noMot, forme.texte, flexions)) {
    if (phonetique.EstPhonetisationAAfficher(info))
      textes.push_back(phonetique.DonneConvertisseur().DonneAPI(info.phonetique));
  }
  return textes;
}

// The base form is named only to tell it from the other forms of a noun or a verb. `blanc` keeps a place for the
// label of the base form (a space) when the word has other forms, and leaves none otherwise.
void MetsLibelles(Morphologie& ligne, Flexion flexion, Categorie categorie, bool blanc, bool aFlexions) {
  if (flexion != Flexion::Base) {
    ligne.nomFlexion = flexion == Flexion::BeWas ? u"tobe13sgpast" : DonneNomFlexionEN(flexion);
    ligne.libelleCourt = ligne.libelleLong = DonneNomAbregFlexionEN(flexion);
    return;
  }
  ligne.nomFlexion = categorie == Categorie::Verb ? u"infinitive" : categorie == Categorie::Noun ? u"singular" : u" ";
  ligne.libelleCourt = ligne.libelleLong = ligne.nomFlexion;
  if (categorie == Categorie::Noun) ligne.libelleCourt = u"sing.";
  if (blanc) {
    // This overrides the labels set above but not nomFlexion: a modal verb is still named
    // "infinitive", though its label shows nothing.
    ligne.libelleCourt = ligne.libelleLong = aFlexions ? u" " : u"";
  } else if (!aFlexions && ligne.nomFlexion == u" ") {
    // A word such as an adverb without inflected forms has no column of labels to line up with, so
    // even the space goes.
    ligne.libelleCourt = ligne.libelleLong = {};
  }
}

}  // namespace

void XMLConvertisseurDefinitionsEN::TraiteMorphologie() {
  const auto structure = mot_.DonneStructureFlexionsVariantes();
  if (!structure) return;
  // Without variants, the structure itself serves as the single spelling. With them,
  // TraiteVariantes chooses the one whose forms are listed.
  if (structure->variantes.empty()) {
    TraiteFormesFlechies(*structure);
  } else {
    TraiteVariantes(structure->variantes);
  }
  // Within one inflection the more frequent form comes first: ranks 9 and 5 give the keys -9 and
  // -5. DonneForme depends on this order, as it takes the first match.
  std::ranges::stable_sort(generateur_->morphologies, {},
                           [](const Morphologie& ligne) { return std::pair(ligne.ordre, -ligne.rang); });
}

void XMLConvertisseurDefinitionsEN::TraiteVariantes(const std::vector<StructureVarianteAnglais>& variantes) {
  std::vector<VarianteAffichee>& affichees = generateur_->variantes;
  for (const StructureVarianteAnglais& variante : variantes) {
    // The test comes before the rest of the loop, so a variant with this mark brings neither a
    // spelling nor inflected forms, even if it is the canonical one.
    if (std::ranges::count(variante.marques, Marque::Generic) > 0) continue;
    const ChaineN graphie = ChaineN(variante.texte).NormaliseApostrophe(u'’');
    // Compared after the apostrophes are normalised: two spellings that differ only by the kind of
    // apostrophe make one entry, and the first one wins.
    if (std::ranges::count(affichees, graphie, &VarianteAffichee::graphie) > 0) continue;
    const bool estCanonique = graphie == mot_.FormeCanonique();
    // The last value is true just for the spelling that was looked up when it is not the canonical
    // one.
    affichees.push_back(
        {graphie, DonneMarquesDeGraphie(variante), variante.frequence, !estCanonique && graphie == mot_.ChaineMot()});
    // The same word, as the variant spells it: the page of "colour" leads to that of "color".
    if (const MotResultat autre = analex_.DonneMotPourChaineEtCategorie(variante.texte, mot_))
      generateur_->homographesVariantes.insert_or_assign(graphie, MotHomographe(analex_, *autre));
    // The other variants give their spelling alone; listing their forms too would mix two
    // inflections in one table.
    if (estCanonique) TraiteFormesFlechies(variante);
  }
  std::ranges::sort(affichees, {}, [](const VarianteAffichee& v) { return std::pair(-v.rang, Vue(v.graphie)); });
  // A lone spelling has no alternative to show. The test has to wait for the end of the loop, once
  // marked and repeated variants are left out.
  if (affichees.size() == 1) affichees.clear();
}

// A trade name is not to be inflected.
void XMLConvertisseurDefinitionsEN::TraiteFormesFlechies(const StructureVarianteAnglais& variante) {
  const bool aFlexions = !variante.flexions.empty();
  // A phrase gets no line for its base form, but its inflected forms are still added below.
  if (!mot_.EstLocution()) {
    StructureFlexionAnglais base = variante;
    base.variete = Varietes::Toutes;  // the list of variants says where it is used
    AjouteMorphologie(base, aFlexions);
  }
  if (mot_.APropriete(Propriete::NomDeposay)) return;
  for (StructureFlexionAnglais forme : variante.flexions) {
    // A form used exactly where its variant is used would repeat the countries of that variant.
    // Only a form with a different variety keeps them. The loop works on a copy, so the structure
    // stays as it was.
    if (forme.variete == variante.variete) forme.variete = Varietes::Toutes;
    AjouteMorphologie(forme, aFlexions);
  }
}

void XMLConvertisseurDefinitionsEN::AjouteMorphologie(const StructureFlexionAnglais& forme, bool aFlexions) {
  // "scissors" has no singular.
  if (forme.flexion == Flexion::Base && forme_->EstPluriel() && aFlexions) return;
  Morphologie ligne{.forme = ChaineN(forme.texte).NormaliseApostrophe(u'’'),
                    .noFlexion = static_cast<int>(forme.flexion),
                    .ordre = DonneRangFlexionEN(forme.flexion),
                    .rang = forme.frequence,
                    .marques = DonneMarquesDeGraphie(forme)};
  for (const auto& [flexion, adverbe] : kAdverbesDeDegre) {
    if (forme.flexion != flexion || !ligne.forme.CommencePar(Joins({adverbe, u" "}))) continue;
    ligne.adverbeDegre = adverbe;
    // "more beautiful" becomes "beautiful", with "more" kept in adverbeDegre: 4 letters and the
    // space, 5 characters, are cut.
    ligne.forme.erase(0, adverbe.size() + 1);
  }
  const bool verbeSansInfinitif = mot_.EstVerbe() && (!aFlexions || mot_.EstModalOuSansConjugaison());
  const bool adjectifVariable = mot_.DonneCategorie() == Categorie::Adj && aFlexions;
  MetsLibelles(ligne, forme.flexion, mot_.DonneCategorie(), verbeSansInfinitif || adjectifVariable, aFlexions);
  // The lookup uses forme.texte, which still holds "more" or "most", so a form with such an adverb
  // is left without a transcription.
  if (mot_.EstDuDicoPrincipal() && ligne.adverbeDegre.empty())
    ligne.phonetiques = DonnePhonetiques(mot_.NoMot(), forme);
  generateur_->morphologies.push_back(std::move(ligne));
}

void XMLGenerateurDefinitionsImplEN::GenereHTMLMorphologie() {
  if (conjugaisonPossible && !EstAffichageCompact()) texteXML_ += u"<lien_vers_conjugueur/>\n";
  for (const Morphologie& ligne : morphologies) {
    if (!EstAffichageCompact() || !EstPrevisible(ligne)) GenereHTMLMorpho(ligne);
  }
}

// "walk, walked", but "go, goes, went, gone". The forms of "be" are left to its conjugation.
bool XMLGenerateurDefinitionsImplEN::EstPrevisible(const Morphologie& ligne) const {
  // Without a conjugation, just the forms with "more" or "most" can be guessed: "more beautiful"
  // is dropped from the compact page, "happier" stays.
  if (!conjugaisonPossible) return !ligne.adverbeDegre.empty();
  switch (static_cast<Flexion>(ligne.noFlexion)) {
    case Flexion::ParticipePresent:
    case Flexion::BeAm:
    case Flexion::BeAre:
    case Flexion::BeWas:
      return true;
    case Flexion::ParticipePasse:
      // "walked" equals the past and is dropped; "gone" differs from "went" and stays. The past
      // itself falls under the default case, so one of two equal forms remains.
      return DonneForme(Flexion::ParticipePasse) == DonneForme(Flexion::Passe);
    case Flexion::TroisiemeSing:
      // "walk" and "s" give "walks", which is dropped; "goes" is not "gos" and stays. A line for
      // BeAre reveals the verb "be", whose "is" is dropped too.
      return DonneForme(Flexion::TroisiemeSing) == Joins({DonneForme(Flexion::Base), u"s"}) ||
             !DonneForme(Flexion::BeAre).empty();
    default:
      return false;
  }
}

Vue XMLGenerateurDefinitionsImplEN::DonneForme(Flexion flexion) const {
  const auto ligne = std::ranges::find(morphologies, static_cast<int>(flexion), &Morphologie::noFlexion);
  // The view points into morphologies, so it holds until that list changes. An inflection without
  // a line gives an empty view.
  return ligne == morphologies.end() ? Vue() : Vue(ligne->forme);
}

}  // namespace parlix
