// Reads the tagger's data, gives each word a first tag, and corrects it from its context.
#include "analysis/models/word_tagger.h"

#include <algorithm>
#include <bit>
#include <span>

namespace parlix {
namespace {

std::vector<ChaineN> LisChaines(FluxEntree& flux) {
  std::vector<ChaineN> chaines(flux.LisCompte());
  for (ChaineN& chaine : chaines) chaine = flux.LisChaine();
  return chaines;
}

Tag ExigeTag(const FluxEntree& flux, Vue nom) {
  const Tag tag = DonneIndiceTag(nom);
  flux.Exige(tag != Tag::Invalid, "it names an unknown tag");
  return tag;
}

}  // namespace

DonneesTagueurBrill::DonneesTagueurBrill(FluxEntree flux) : nosMots_{{kNomFrontiere, kMotFrontiere}}, reglesParMot_(1) {
  flux.LisSignature(kSignature);
  for (const ChaineN& nom : LisChaines(flux)) tags_.push_back(ExigeTag(flux, nom));
  for (std::size_t reste = flux.LisCompte(); reste > 0; --reste) {
    std::optional<RegleLexicale> regle = RegleLexicale::Lis(LisChaines(flux));
    flux.Exige(regle.has_value(), "a lexical rule is malformed");
    reglesLexicales_.push_back(std::move(*regle));
  }
  for (std::size_t reste = flux.LisCompte(); reste > 0; --reste) LisRegleContextuelle(flux);
  LisChaines(flux);
  automate_ = AutomateAcycliqueMin(flux);
  tagsParNo_ = DonneesIndexeesParNo(flux);
  flux.Exige(tagsParNo_.Nombre() == automate_.NombreDeFormes(), "its words and their tags differ in number");
  // A file of zeros reads as a model without tags or words, which would tag nothing and pass for sound.
  flux.Exige(!tags_.empty() && automate_.NombreDeFormes() > 0, "it holds no tag or no word");
  flux.Exige(flux.EstALaFin(), "it goes on after its end");
}

// Analysis checks the tags of each word that it reads; reading all half a million here was a third of a start's work.
void DonneesTagueurBrill::VerifieChaqueMot() const {
  for (std::uint32_t no = 0; no < automate_.NombreDeFormes(); ++no) {
    auto [compte, tags] = tagsParNo_.PositionnePourNo(no);
    for (std::size_t i = 0; i < compte; ++i) tags.Exige(tags.LisElias() < tags_.size(), "a word has an unknown tag");
  }
}

void DonneesTagueurBrill::LisRegleContextuelle(FluxEntree& flux) {
  RegleContextuelle regle{};
  regle.de = ExigeTag(flux, flux.LisChaine());
  regle.vers = ExigeTag(flux, flux.LisChaine());
  regle.gabarit = flux.LisElias<std::uint8_t>();
  flux.Exige(regle.gabarit < DonneGabaritsContextuels().size(), "a contextual rule has no template");
  const GabaritContextuel& gabarit = DonneGabaritsContextuels()[regle.gabarit];
  const std::vector<ChaineN> arguments = LisChaines(flux);
  flux.Exige(std::ssize(arguments) == gabarit.nbArguments, "a contextual rule has the wrong number of arguments");

  std::vector<std::uint32_t>* liste = &reglesSansMot_;
  for (int i = 0; i < gabarit.nbArguments; ++i) {
    if (gabarit.tests[i].surMot) {
      regle.arguments[i] = nosMots_.try_emplace(arguments[i], std::ssize(nosMots_)).first->second;
      reglesParMot_.resize(nosMots_.size());
      liste = &reglesParMot_[regle.arguments[i]];
    } else {
      const Tag tag = arguments[i] == kNomFrontiere ? kTagFrontiere : ExigeTag(flux, arguments[i]);
      regle.arguments[i] = static_cast<std::int32_t>(tag);
    }
  }
  liste->push_back(static_cast<std::uint32_t>(reglesContextuelles_.size()));
  reglesContextuelles_.push_back(regle);
}

std::int32_t DonneesTagueurBrill::DonneNoMot(Vue mot) const {
  const auto trouvay = nosMots_.find(mot);
  return trouvay == nosMots_.end() ? kMotSansRegle : trouvay->second;
}

std::optional<EntreeTagueur> DonneesTagueurBrill::LisTagsLexique(Vue mot) const {
  const std::optional<std::uint32_t> no = automate_.NoPour(mot);
  if (!no) return std::nullopt;
  auto [compte, flux] = tagsParNo_.PositionnePourNo(*no);
  if (compte == 0) return std::nullopt;
  EntreeTagueur entree = {DonneNoMot(mot), Tag::Invalid, 0};
  for (std::size_t i = 0; i < compte; ++i) {
    const std::uint64_t position = flux.LisElias();
    flux.Exige(position < tags_.size(), "a word has an unknown tag");
    if (i == 0) entree.tag = tags_[position];
    entree.permis |= Bit(tags_[position]);
  }
  return entree;
}

void DonneesTagueurBrill::AppliqueReglesContextuelles(std::span<EntreeTagueur> phrase) const {
  // For each tag, the tags that its words could take instead.
  std::array<EnsembleTags, kNbTags + 1> changements{};
  // The rules that name a word of the sentence; those that name none are tried on every sentence.
  const auto reglesDuMot = [this](const EntreeTagueur& entree) {
    return entree.mot == kMotSansRegle ? std::span<const std::uint32_t>() : reglesParMot_[entree.mot];
  };
  std::vector<std::uint32_t> parMot;
  std::size_t nbParMot = 0;
  for (const EntreeTagueur& entree : phrase) nbParMot += reglesDuMot(entree).size();
  parMot.reserve(nbParMot);
  for (const EntreeTagueur& entree : phrase) {
    changements[static_cast<int>(entree.tag)] |= entree.permis;
    parMot.insert(parMot.end(), reglesDuMot(entree).begin(), reglesDuMot(entree).end());
  }
  // The iterator form: the range one returns a subrange that some compilers cannot read with this standard library.
  std::ranges::sort(parMot);
  parMot.erase(std::unique(parMot.begin(), parMot.end()), parMot.end());
  // Where each tag stands, a bit for each word: a rule looks only at the words that have its tag. A rule changes only
  // the word that it looks at, so the others keep the tags that the bits say.
  const std::size_t nbBlocs = (phrase.size() + 63) / 64;
  std::vector<std::uint64_t> places((kNbTags + 1) * nbBlocs);
  const auto placesDu = [&](Tag tag) { return std::span(places).subspan(static_cast<int>(tag) * nbBlocs, nbBlocs); };
  for (std::size_t i = kNbEntreesFrontiere; i < phrase.size(); ++i) placesDu(phrase[i].tag)[i / 64] |= 1ull << i % 64;
  const auto essaie = [&](const RegleContextuelle& regle) {
    if ((changements[static_cast<int>(regle.de)] & Bit(regle.vers)) == 0) return;
    const std::span<std::uint64_t> candidates = placesDu(regle.de);
    for (std::size_t bloc = 0; bloc < nbBlocs; ++bloc) {
      for (std::uint64_t bits = candidates[bloc]; bits != 0; bits &= bits - 1) {
        const int i = static_cast<int>(bloc * 64) + std::countr_zero(bits);
        if (!regle.SApplique(phrase, i)) continue;
        candidates[bloc] &= ~(1ull << i % 64);
        placesDu(regle.vers)[bloc] |= 1ull << i % 64;
        phrase[i].tag = regle.vers;
        changements[static_cast<int>(regle.vers)] |= phrase[i].permis;
      }
    }
  };
  // Both lists are in the order of the rules, which is the order in which they apply.
  auto sansMot = reglesSansMot_.begin();
  auto avecMot = parMot.begin();
  while (sansMot != reglesSansMot_.end() || avecMot != parMot.end()) {
    const bool prendSansMot = avecMot == parMot.end() || (sansMot != reglesSansMot_.end() && *sansMot < *avecMot);
    essaie(reglesContextuelles_[prendSansMot ? *sansMot++ : *avecMot++]);
  }
}

EtiqueteurMots::EtiqueteurMots(const DonneesTagueurBrill& donnees, TagImpose tagImpose)
    : donnees_(donnees), tagImpose_(std::move(tagImpose)) {}

EntreeTagueur EtiqueteurMots::EtiquetteEtatInitial(Vue mot) const {
  if (const std::optional<Tag> tag = tagImpose_ ? tagImpose_(mot) : std::nullopt) {
    return {donnees_.DonneNoMot(mot), *tag, 0};
  }
  if (const std::optional<EntreeTagueur> entree = donnees_.LisTagsLexique(mot)) return *entree;
  // A web address is a name, whatever it ends with.
  if (mot.find(u"//") != Vue::npos) return {kMotSansRegle, Tag::NNP, 0};
  const auto estConnu = [this](Vue autre) { return donnees_.LisTagsLexique(autre).has_value(); };
  return {donnees_.DonneNoMot(mot), DevineTag(mot, donnees_.ReglesLexicales(), estConnu),
          DonneTagsPermisPourMotInconnu(mot)};
}

std::vector<Tag> EtiqueteurMots::Etiquette(std::span<const Vue> mots) {
  std::vector<EntreeTagueur> phrase;
  phrase.reserve(kNbEntreesFrontiere + mots.size());
  phrase.assign(kNbEntreesFrontiere, kEntreeFrontiere);
  for (Vue mot : mots) {
    auto connu = cache_.find(mot);
    if (connu == cache_.end()) connu = cache_.emplace(mot, EtiquetteEtatInitial(mot)).first;
    phrase.push_back(connu->second);
  }
  donnees_.AppliqueReglesContextuelles(phrase);
  std::vector<Tag> tags;
  tags.reserve(mots.size());
  for (std::size_t i = kNbEntreesFrontiere; i < phrase.size(); ++i) tags.push_back(phrase[i].tag);
  return tags;
}

}  // namespace parlix
