#include "generators/statistics/features.h"

#include "analysis/models/text_scoring.h"
#include "platform/core/language_model.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

constexpr Vue kNomsArticle[] = {
    u"GO",      u"PMS", u"MM1", u"MM2", u"MM3",   u"M1AvS", u"M2AvS",  u"MCM1",   u"MCM2", u"MCM3",  u"MP1",
    u"MP2",     u"MP3", u"NC",  u"ANC", u"CANC",  u"PCS",   u"CM1",    u"CM2",    u"CM3",  u"C1AvS", u"C2AvS",
    u"CP1",     u"CP2", u"CP3", u"JT",  u"CT",    u"JCT",   u"MM1T",   u"M1AvST", u"JAT",  u"CAJT",  u"MM1AT",
    u"MM1CAJT", u"PT",  u"PNC", u"PAT", u"PCAJT", u"PANC",  u"PCAJNC", u"TS",     u"NG",   u"NGP"};
constexpr Vue kNomsPrep[] = {u"graphieOrig", u"j-1",  u"j-2",  u"j-3",  u"j+1",   u"j+2", u"j+3",
                             u"2gCG",        u"2gCD", u"3gCG", u"3gCD", u"3gCGD", u"ng"};
constexpr Vue kNomsPrepManquante[] = {u"MM1", u"MM2", u"MM3", u"MP1", u"MP2", u"MP3", u"NG", u"NGP"};
static_assert(std::size(kNomsArticle) == TraitsArticle::kNbGabarits &&
              std::size(kNomsPrep) == TraitsPrep::kNbGabarits &&
              std::size(kNomsPrepManquante) == TraitsPrepManquante::kNbGabarits);

constexpr Vue kPlace = u"X";

ChaineN TagDe(const NoeudEN* n) { return n ? n->DonneTag() : ChaineN(); }

// Empty when any of the parts is.
ChaineN Relie(Vue lien, std::initializer_list<Vue> parties) {
  ChaineN texte;
  for (Vue partie : parties) {
    if (partie.empty()) return {};
    if (!texte.EstVide()) texte += lien;
    texte += partie;
  }
  return texte;
}

ChaineN JoinsTraits(Vue a, Vue b) { return Relie(u"+", {a, b}); }

void Prolonge(ChaineN& suite, Vue mot) { suite = suite.EstVide() ? ChaineN(mot) : Joins({suite, u"_", mot}); }

std::vector<ChaineN> DonneNGrammesDeMots(const NoeudEN* avant, const NoeudEN* apres) {
  constexpr int kOrdreMax = 5;
  std::vector<ChaineN> mots = {u"<S>"};
  const auto ajouteTexte = [&](const NoeudEN* premier, const NoeudEN* dernier) {
    DecoupeMotsPourModeleDeLangue(premier->DonneHypothese()->DonneTexteEntre(premier, dernier), mots);
  };
  // A few nodes more than the longest n-gram needs, since several nodes may make one word.
  const NoeudEN *debut = Precedent(avant, kOrdreMax + 1), *fin = Suivant(apres, kOrdreMax + 1);
  if (avant) ajouteTexte(debut ? debut : avant->DonnePremierNoeudPhrase(), avant);
  const int position = static_cast<int>(mots.size());
  mots.push_back(kPlace);
  if (apres) ajouteTexte(apres, fin ? fin : apres->DonneDernierNoeudPhrase());
  mots.push_back(u"</S>");
  for (ChaineN& mot : mots) {
    if (ContientSeulementDesChiffres(mot)) mot = u"<NUM>";
  }
  std::vector<ChaineN> ngrammes;
  Ngram::DonneNGramsAutourDe(mots, ngrammes, position, 2, kOrdreMax);
  return ngrammes;
}

std::vector<ChaineN> DonneNGrammesDeTags(const NoeudEN* avant, const NoeudEN* apres) {
  constexpr int kOrdreMax = 4;
  std::vector<ChaineN> tags;
  for (int i = kOrdreMax - 2; i >= 0; --i) {
    if (const NoeudEN* n = Precedent(avant, i)) tags.push_back(n->DonneTag());
  }
  const int position = static_cast<int>(tags.size());
  tags.push_back(kPlace);
  for (int i = 0; i < kOrdreMax - 1 && Suivant(apres, i); ++i) tags.push_back(Suivant(apres, i)->DonneTag());
  std::vector<ChaineN> ngrammes;
  Ngram::DonneNGramsAutourDe(tags, ngrammes, position, 2, kOrdreMax);
  return ngrammes;
}

// One and two tags on either side.
std::vector<ChaineN> DonneTagsVoisins(const NoeudEN* avant, const NoeudEN* apres) {
  return {Relie(u"_", {TagDe(avant), kPlace}), Relie(u"_", {kPlace, TagDe(apres)}),
          Relie(u"_", {TagDe(Precedent(avant)), TagDe(avant), kPlace}),
          Relie(u"_", {kPlace, TagDe(apres), TagDe(Suivant(apres))})};
}

// "apple_pie"; empty for a noun alone.
ChaineN DonneNomCompose(const NoeudEN* nom, const NoeudEN* debutGroupe) {
  ChaineN compose;
  for (const NoeudEN* n = nom; n != debutGroupe && Est(Precedent(n), &NoeudEN::EstNom); n = Precedent(n)) {
    compose = Joins({MotDe(Precedent(n)), u"_", compose});
  }
  return compose.EstVide() ? compose : ChaineN(compose + nom->DonneMot());
}

}  // namespace

void JeuDeTraits::Ajoute(Vue valeur) {
  if (!valeur.empty()) traits_.push_back({gabarit_, EnMinuscules(valeur)});
  ++gabarit_;
}

void JeuDeTraits::Ajoute(ChaineN&& valeur) {
  if (!valeur.EstVide()) traits_.push_back({gabarit_, std::move(valeur.Minusculise())});
  ++gabarit_;
}

void JeuDeTraits::Ajoute(std::vector<ChaineN> valeurs) {
  for (ChaineN& valeur : valeurs) {
    if (!valeur.EstVide()) traits_.push_back({gabarit_, std::move(valeur.Minusculise())});
  }
  ++gabarit_;
}

std::u16string JeuDeTraits::DonneChaineTraits() const {
  ChaineN texte;
  for (const Trait& trait : traits_) texte += Joins({noms_[trait.gabarit], u":", trait.valeur, u"\t"});
  return texte;
}

TraitsArticle::TraitsArticle(const NoeudEN* place, const NoeudEN* nom) : JeuDeTraits(kNomsArticle) {
  const bool article = AOuThe(place);
  const NoeudEN* groupe = nom->DonneDebutGroupeNominal();
  const NoeudEN* apres = article ? Suivant(place) : place;
  const NoeudEN* premierMot = groupe == place ? apres : groupe;
  const NoeudEN* const avant[] = {Precedent(place), Precedent(place, 2), Precedent(place, 3)};
  const NoeudEN* const avantGroupe[] = {Precedent(groupe), Precedent(groupe, 2)};
  const NoeudEN* const suite[] = {apres, Suivant(apres), Suivant(apres, 2)};

  ChaineN adjectifs, tagsAdjectifs;
  for (const NoeudEN* n = article ? apres : groupe; Precede(n, nom); n = Suivant(n)) {
    if (!n->EstTagAdjectif()) continue;
    Prolonge(adjectifs, n->DonneMot());
    Prolonge(tagsAdjectifs, n->DonneTag());
  }
  const Vue tete = nom->DonneMot();
  const ChaineN compose = DonneNomCompose(nom, groupe);
  const ChaineN teteQualifiee[] = {JoinsTraits(adjectifs, tete), JoinsTraits(tagsAdjectifs, tete)};
  const ChaineN composeQualifie[] = {JoinsTraits(adjectifs, compose), JoinsTraits(tagsAdjectifs, compose)};
  const Vue preposition = Est(avantGroupe[0], &NoeudEN::EstToOuPrepAvecObjet) ? MotDe(avantGroupe[0]) : Vue();

  Ajoute(article ? MotDe(place) : Vue());
  Ajoute(MotDe(premierMot));
  for (const NoeudEN* n : avant) Ajoute(MotDe(n));
  for (const NoeudEN* n : avantGroupe) Ajoute(MotDe(n));
  for (const NoeudEN* n : avant) Ajoute(JoinsTraits(MotDe(n), TagDe(n)));
  for (const NoeudEN* n : suite) Ajoute(MotDe(n));
  Ajoute(compose);
  for (const ChaineN& valeur : composeQualifie) Ajoute(valeur);
  Ajoute(TagDe(premierMot));
  for (const NoeudEN* n : avant) Ajoute(TagDe(n));
  for (const NoeudEN* n : avantGroupe) Ajoute(TagDe(n));
  for (const NoeudEN* n : suite) Ajoute(TagDe(n));
  Ajoute(tete);
  Ajoute(TagDe(nom));
  Ajoute(JoinsTraits(tete, TagDe(nom)));
  Ajoute(JoinsTraits(MotDe(avant[0]), tete));
  Ajoute(JoinsTraits(MotDe(avantGroupe[0]), tete));
  for (const ChaineN& valeur : teteQualifiee) Ajoute(valeur);
  for (const ChaineN& valeur : teteQualifiee) Ajoute(JoinsTraits(MotDe(avant[0]), valeur));
  Ajoute(JoinsTraits(preposition, tete));
  Ajoute(JoinsTraits(preposition, compose));
  for (const ChaineN& valeur : teteQualifiee) Ajoute(JoinsTraits(preposition, valeur));
  for (const ChaineN& valeur : composeQualifie) Ajoute(JoinsTraits(preposition, valeur));
  Ajoute(Vue(nom->EstNomSingulier() ? u"1" : u"0"));
  Ajoute(DonneNGrammesDeMots(avant[0], apres));
  Ajoute(DonneNGrammesDeTags(avant[0], apres));
}

TraitsPrep::TraitsPrep(Vue graphie, const NoeudEN* avant, const NoeudEN* apres) : JeuDeTraits(kNomsPrep) {
  Ajoute(graphie);
  AjouteContexte(avant, apres);
}

TraitsPrep::TraitsPrep(const NoeudEN* avant, const NoeudEN* apres) : JeuDeTraits(std::span(kNomsPrep).subspan(1)) {
  AjouteContexte(avant, apres);
}

void TraitsPrep::AjouteContexte(const NoeudEN* avant, const NoeudEN* apres) {
  for (int i : {0, 1, 2}) Ajoute(MotDe(Precedent(avant, i)));
  for (int i : {0, 1, 2}) Ajoute(MotDe(Suivant(apres, i)));
  for (const ChaineN& tags : DonneTagsVoisins(avant, apres)) Ajoute(tags);
  Ajoute(Relie(u"_", {TagDe(avant), kPlace, TagDe(apres)}));
  Ajoute(DonneNGrammesDeMots(avant, apres));
}

TraitsPrepManquante::TraitsPrepManquante(const NoeudEN* avant, const NoeudEN* apres) : JeuDeTraits(kNomsPrepManquante) {
  for (int i : {0, 1, 2}) Ajoute(MotDe(Precedent(avant, i)));
  for (int i : {0, 1, 2}) Ajoute(MotDe(Suivant(apres, i)));
  Ajoute(DonneNGrammesDeMots(avant, apres));
  Ajoute(DonneTagsVoisins(avant, apres));
}

}  // namespace parlix
