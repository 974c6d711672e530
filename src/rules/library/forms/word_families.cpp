#include "rules/library/forms/word_families.h"

#include <algorithm>
#include <array>
#include <span>

#include "dictionary/inflections.h"
#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// Adverbs whose sense has left that of the adjective: "hardly" is not "in a hard way".
constexpr std::array<Vue, 18> kAdvDeSensEloigne{u"hardly", u"lately", u"shortly", u"nearly",   u"barely",    u"highly",
                                                u"mostly", u"fairly", u"merely",  u"scarcely", u"presently", u"really",
                                                u"only",   u"early",  u"likely",  u"justly",   u"directly",  u"pretty"};

// Below this frequency a family member is too rare to be offered: about one in a million words.
constexpr int kFrequenceMinimale = 38;

// The endings of the one who does and of the doing: "chooser", "advisor", "employee", "choosing".
constexpr std::array<Vue, 6> kNomsDAgent{u"er", u"or", u"ee", u"ing", u"ist", u"ant"};

bool EstAdjDeBase(Vue mot) { return Longueur(mot) > 2 && EstMotDansDico(mot, Categorie::Adj, Flexion::Base); }

std::size_t PrefixeCommun(Vue a, Vue b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

ChaineN AdjDeAdvEnLy(Vue adverbe) {
  const ChaineN mot = EnMinuscules(adverbe);
  if (mot.Longueur() < 5 || !mot.TerminePar(u"ly")) return {};
  if (std::ranges::find(kAdvDeSensEloigne, Vue(mot)) != kAdvDeSensEloigne.end()) return {};
  const Vue racine = SansFin(mot, 2);
  // In this order: "quietly", "noisily", "simply", "truly", "basically" (after "economically" gave "economical"),
  // "fully".
  const std::array<ChaineN, 6> essais{
      ChaineN(racine),
      racine.ends_with(u'i') ? Joins({SansFin(racine, 1), u"y"}) : ChaineN(),
      Joins({racine, u"le"}),
      racine.ends_with(u'u') ? Joins({racine, u"e"}) : ChaineN(),
      mot.TerminePar(u"ically") ? ChaineN(SansFin(mot, 4)) : ChaineN(),
      racine.ends_with(u'l') ? Joins({racine, u"l"}) : ChaineN(),
  };
  for (const ChaineN& essai : essais) {
    if (EstAdjDeBase(essai)) return essai;
  }
  return {};
}

namespace {

// The endings that turn a noun into its adjective or its verb, and back: "safety" and "safe", "difference" and
// "different", "luxury" and "luxurious", "truth" and "true"; "choice" and "choose", "breath" and "breathe", "growth"
// and "grow". Every word they make must be in the dictionary.
struct Derivation {
  Vue nom;
  Vue autre;
};
constexpr std::array<Derivation, 25> kNomsEtAdjectifs{{
    {u"ty", u""},       {u"ence", u"ent"}, {u"ance", u"ant"},   {u"ency", u"ent"}, {u"ancy", u"ant"},
    {u"iness", u"y"},   {u"ness", u""},    {u"bility", u"ble"}, {u"ity", u""},     {u"ity", u"e"},
    {u"osity", u"ous"}, {u"y", u"ious"},   {u"", u"ous"},       {u"e", u"ous"},    {u"", u"ful"},
    {u"y", u"iful"},    {u"", u"al"},      {u"e", u"al"},       {u"y", u"ic"},     {u"y", u"ical"},
    {u"", u"y"},        {u"e", u"y"},      {u"", u"able"},      {u"e", u"able"},   {u"th", u"e"},
}};
constexpr std::array<Derivation, 24> kNomsEtVerbes{{
    {u"th", u"the"},    {u"f", u"ve"},    {u"fe", u"ve"},    {u"oss", u"ose"}, {u"ice", u"ise"}, {u"oice", u"oose"},
    {u"cess", u"ceed"}, {u"th", u""},     {u"ment", u""},    {u"ation", u"e"}, {u"ation", u""},  {u"ion", u""},
    {u"ion", u"e"},     {u"sion", u"de"}, {u"ution", u"ve"}, {u"al", u"e"},    {u"al", u""},     {u"ure", u""},
    {u"ure", u"e"},     {u"t", u""},      {u"ence", u""},    {u"ance", u""},   {u"ence", u"e"},  {u"aviour", u"ave"},
}};

int FrequenceSiBase(Vue mot, Categorie categorie) {
  if (Longueur(mot) < 3) return 0;
  const FormeDico forme = TrouveMotDansDico(mot, categorie, Flexion::Base);
  return forme && forme->EstDuDicoPrincipal() ? forme->DonneFrequenceMot() : 0;
}

// The most frequent word of category `vers` that an ending of these tables makes of `base`.
ChaineN Derive(const ChaineN& base, Categorie depuis, Categorie vers) {
  const bool avecVerbe = depuis == Categorie::Verb || vers == Categorie::Verb;
  const std::span<const Derivation> table =
      avecVerbe ? std::span<const Derivation>(kNomsEtVerbes) : std::span<const Derivation>(kNomsEtAdjectifs);
  const bool depuisNom = depuis == Categorie::Noun;
  ChaineN meilleur;
  int frequenceMeilleur = kFrequenceMinimale - 1;
  for (const Derivation& d : table) {
    const Vue fin = depuisNom ? d.nom : d.autre;
    const Vue nouvelle = depuisNom ? d.autre : d.nom;
    if (base.Longueur() < Longueur(fin) + 2 || !base.TerminePar(fin)) continue;
    const ChaineN derive = Joins({SansFin(base, Longueur(fin)), nouvelle});
    const int frequence = FrequenceSiBase(derive, vers);
    if (derive != base && frequence > frequenceMeilleur) {
      meilleur = derive;
      frequenceMeilleur = frequence;
    }
  }
  return meilleur;
}

}  // namespace

ChaineN MembreDeFamille(Vue mot, Categorie depuis, Categorie vers) {
  const FormeDico forme = TrouveMotDansDico(mot, depuis);
  if (!forme || !forme->EstDuDicoPrincipal() || forme->DonneNoMot() == 0) return {};
  const ChaineN base = EnMinuscules(forme->DonneFormeCanonique());
  const bool entreNomEtVerbe = depuis == Categorie::Verb || vers == Categorie::Verb;
  if (ChaineN derive = Derive(base, depuis, vers); !derive.empty()) return derive;
  // Otherwise the family. Between a noun and its adjective, the member that keeps most of the stem ("significance",
  // not "sign"); between a verb and its noun, the most frequent, which is not the doer nor the doing ("choice", not
  // "chooser").
  const DonneesFamilles& familles = PreteDonneesFamilles();
  ChaineN meilleur;
  std::size_t prefixeMeilleur = 0;
  int frequenceMeilleur = 0;
  for (std::uint32_t famille : familles.PreteListesNosFamillePourNoMot(forme->DonneNoMot())) {
    for (std::uint32_t noMot : familles.PreteListesNoMotsPourNoFamille(famille)) {
      const FormeDico membre = DonneFormePourNoMot(noMot);
      if (!membre || membre->DonneCategorie() != vers || !membre->EstDuDicoPrincipal()) continue;
      const ChaineN& texte = membre->DonneFormeCanonique();
      const int frequence = membre->DonneFrequenceMot();
      // A family grows by links between words of one stem, and may drift from it: the member keeps the stem.
      const std::size_t prefixe = PrefixeCommun(base, texte);
      if (texte == base || frequence < kFrequenceMinimale || prefixe < 3 ||
          prefixe + 3 < std::min(base.size(), texte.size()))
        continue;
      if (!std::ranges::all_of(texte, [](char16_t c) { return c >= u'a' && c <= u'z'; })) continue;
      if (entreNomEtVerbe && vers == Categorie::Noun &&
          std::ranges::any_of(kNomsDAgent, [&](Vue fin) { return texte.TerminePar(fin); }))
        continue;
      const bool mieux =
          entreNomEtVerbe ? frequence > frequenceMeilleur
                          : prefixe > prefixeMeilleur || (prefixe == prefixeMeilleur && frequence > frequenceMeilleur);
      if (mieux) {
        meilleur = texte;
        prefixeMeilleur = prefixe;
        frequenceMeilleur = frequence;
      }
    }
  }
  return meilleur;
}

ChaineN AdjDeParticipe(Vue participe) {
  const ChaineN mot = EnMinuscules(participe);
  if (mot.Longueur() < 6 || !mot.TerminePar(u"ed")) return {};
  const Vue racine = SansFin(mot, 2);
  // In this order: "calmed", "freed" (after "calmed" gave nothing), "tidied", "slimmed".
  const std::array<ChaineN, 4> essais{
      ChaineN(racine),
      ChaineN(SansFin(mot, 1)),
      racine.ends_with(u'i') ? Joins({SansFin(racine, 1), u"y"}) : ChaineN(),
      racine.size() > 2 && racine[racine.size() - 1] == racine[racine.size() - 2] ? ChaineN(SansFin(racine, 1))
                                                                                  : ChaineN(),
  };
  for (const ChaineN& essai : essais) {
    if (EstAdjDeBase(essai) && EstMotDansDico(essai, Categorie::Verb, Flexion::Base)) return essai;
  }
  return {};
}

bool ParticipeDUnAdjectif(const NoeudEN* n) {
  return n && Est(n, ClasseCasse::Minuscules) && (Est(n, Tag::VBN) || Est(n, Tag::VBD) || Est(n, Tag::JJ)) &&
         !PeutEtre(n, Categorie::Adj) && !AdjDeParticipe(n->DonneMot()).empty();
}

bool MetsParticipeEnAdj(CorrectionCandidate& c) {
  return c.premier && c.Remplace(AdjDeParticipe(c.premier->DonneMot()));
}

bool AdvEnLyDUnAdj(const NoeudEN* n) {
  return n && Est(n, Tag::RB) && FinitPar(n, u"ly") && !PeutEtre(n, Categorie::Adj) &&
         !AdjDeAdvEnLy(n->DonneMot()).empty();
}

bool NomAvecAdjDeFamille(const NoeudEN* n) {
  return n && Est(n, ClasseCasse::Minuscules) && PeutEtre(n, Categorie::Noun) && !PeutEtre(n, Categorie::Adj) &&
         !MembreDeFamille(n->DonneMot(), Categorie::Noun, Categorie::Adj).empty();
}

bool AdjAvecNomDeFamille(const NoeudEN* n) {
  return n && Est(n, ClasseCasse::Minuscules) && PeutEtre(n, Categorie::Adj) && !PeutEtre(n, Categorie::Noun) &&
         !MembreDeFamille(n->DonneMot(), Categorie::Adj, Categorie::Noun).empty();
}

bool NomAvecVerbeDeFamille(const NoeudEN* n) {
  // The doer's noun is not written for its verb: "the ship did not founder" is the verb "founder" itself.
  const auto nomDAgent = [&](Vue fin) { return fin != u"ing" && fin != u"ant" && FinitPar(n, fin); };
  return n && Est(n, ClasseCasse::Minuscules) && PeutEtre(n, Categorie::Noun) && !PeutEtre(n, Categorie::Verb) &&
         !std::ranges::any_of(kNomsDAgent, nomDAgent) &&
         !MembreDeFamille(n->DonneMot(), Categorie::Noun, Categorie::Verb).empty();
}

bool VerbeAvecNomDeFamille(const NoeudEN* n) {
  return n && Est(n, ClasseCasse::Minuscules) && PeutEtre(n, Categorie::Verb) && !PeutEtre(n, Categorie::Noun) &&
         !PeutEtre(n, Categorie::Adj) && !MembreDeFamille(n->DonneMot(), Categorie::Verb, Categorie::Noun).empty();
}

bool MetsNomEnVerbe(CorrectionCandidate& c) {
  return c.premier && c.Remplace(MembreDeFamille(c.premier->DonneMot(), Categorie::Noun, Categorie::Verb));
}

bool MetsVerbeEnNom(CorrectionCandidate& c) {
  return c.premier && c.Remplace(MembreDeFamille(c.premier->DonneMot(), Categorie::Verb, Categorie::Noun));
}

bool MetsAdvEnAdj(CorrectionCandidate& c) { return c.dernier && c.Remplace(AdjDeAdvEnLy(c.dernier->DonneMot())); }

bool MetsNomEnAdj(CorrectionCandidate& c) {
  return c.premier && c.Remplace(MembreDeFamille(c.premier->DonneMot(), Categorie::Noun, Categorie::Adj));
}

bool MetsAdjEnNom(CorrectionCandidate& c) {
  return c.premier && c.Remplace(MembreDeFamille(c.premier->DonneMot(), Categorie::Adj, Categorie::Noun));
}

void EnregistreFamillesDeMots(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AdvEnLyDUnAdj, NomAvecAdjDeFamille, AdjAvecNomDeFamille, MetsAdvEnAdj, MetsNomEnAdj,
             MetsAdjEnNom, NomAvecVerbeDeFamille, VerbeAvecNomDeFamille, MetsNomEnVerbe, MetsVerbeEnNom,
             ParticipeDUnAdjectif, MetsParticipeEnAdj);
}

}  // namespace parlix
