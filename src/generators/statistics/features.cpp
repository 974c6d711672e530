/*
 * Describes a place in a sentence as a set of features, each a template number, a text value and
 * the hash of both, ready to be looked up in a model. JeuDeTraits writes the values into one
 * growing buffer and keeps views of it, while gabarit_ holds the number of the template being
 * filled. The constructors of the derived sets fill the templates in a fixed order, which has to
 * agree with the tables of names and with the numbers that the models were trained on. The n-gram
 * methods share text and hashing work between overlapping values.
 */
#include "generators/statistics/features.h"

#include <algorithm>
#include <array>

#include "analysis/models/text_scoring.h"
#include "platform/core/language_model.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// The position of a name is its template number, so each table follows the order of the calls in
// its constructor. Moving an entry or a call gives features other numbers and hashes than those in
// a trained model.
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

// Marks the place itself among the tags, so that a tag before it and the same tag after it give
// different values.
constexpr Vue kPlace = u"X";

// Room for the values of the largest set, so that the text is seldom moved.
constexpr std::size_t kTailleTexte = 1024;
// Room reserved at the start, not a limit.
constexpr std::size_t kNombreTraits = 72;

// The empty view for a missing node makes the features built on it drop out, instead of giving
// them a false value.
Vue TagDe(const NoeudEN* n) { return n ? DonneNomTag(n->DonneNoTag()) : Vue(); }

// As Hypothese::DonneTexteEntre, without a copy.
Vue TexteEntre(const NoeudEN* premier, const NoeudEN* dernier) {
  // Both nodes must belong to one hypothesis, as the offsets of the second are used in the text of
  // the first. The view lasts as long as that text.
  if (!premier || !dernier || dernier->DonneFin() < premier->DonneDebut()) return {};
  return SousVue(premier->DonneHypothese()->DonneTexte(), premier->DonneDebut(),
                 dernier->DonneFin() - premier->DonneDebut());
}

// "big" then "red" gives "big_red".
void Prolonge(ChaineN& suite, Vue mot) {
  if (!suite.EstVide()) suite += u'_';
  suite += mot;
}

// "apple_pie"; empty for a noun alone.
ChaineN DonneNomCompose(const NoeudEN* nom, const NoeudEN* debutGroupe) {
  ChaineN compose;
  // Walks back over the nouns before the head, no further than the start of the group, putting
  // each in front: for "apple pie recipe", "pie_", then "apple_pie_". The head is added last, and
  // only if there was something before it.
  for (const NoeudEN* n = nom; n != debutGroupe && Est(Precedent(n), &NoeudEN::EstNom); n = Precedent(n)) {
    compose = Joins({MotDe(Precedent(n)), u"_", compose});
  }
  return compose.EstVide() ? compose : ChaineN(compose + nom->DonneMot());
}

// FNV-1a over the template and the units of the value, with the high bits folded into the low ones; it gives the
// hash of each beginning of the value on the way.
class HacheurTrait {
 public:
  // The template goes in first, so the same value under two templates gives two hashes.
  explicit HacheurTrait(int gabarit) { Melange(static_cast<std::uint64_t>(gabarit)); }
  void Melange(std::uint64_t unite) {
    h_ ^= unite;
    h_ *= 0x100000001B3ull;
  }
  // Leaves the running state alone, so the hash can be taken after one word and mixing go on with
  // the next. The slots in model files come from this result: changing any step of it makes
  // existing models unsearchable.
  std::uint64_t Valeur() const { return h_ ^ (h_ >> 29); }

 private:
  std::uint64_t h_ = 0xCBF29CE484222325ull;
};

}  // namespace

// The writer of models and the sets of features both rely on this value; the hashes made step by
// step in AjouteNGrammes must equal it.
std::uint64_t HacheTrait(int gabarit, Vue valeur) {
  HacheurTrait hache(gabarit);
  for (char16_t c : valeur) hache.Melange(c);
  return hache.Valeur();
}

JeuDeTraits::JeuDeTraits(std::span<const Vue> noms) : noms_(noms) { traits_.reserve(kNombreTraits); }

// Copies a set without its first templates and numbers the others from 0: with premier 1, template
// 4 becomes 3. The hashes are made anew, as the template is part of them.
JeuDeTraits::JeuDeTraits(const JeuDeTraits& source, int premier) : noms_(source.noms_.subspan(premier)) {
  Agrandis(source.taille_);
  traits_.reserve(source.traits_.size());
  for (const Trait& trait : source.traits_) {
    if (trait.gabarit < premier) continue;
    const std::size_t debut = taille_;
    // N-grams that share text in the source are copied one by one: "a_b" within "a_b_c" takes 5
    // units there and 8 here. The buffer may therefore still grow, and the view is taken only
    // after the writing.
    Ecris(trait.valeur);
    const Vue valeur(texte_.get() + debut, trait.valeur.size());
    traits_.push_back({trait.gabarit - premier, valeur, HacheTrait(trait.gabarit - premier, valeur)});
  }
  gabarit_ = static_cast<int>(noms_.size());
}

// Takes the total size needed, and at least doubles the room: 1024 units asked to hold 1030 become
// 2048.
void JeuDeTraits::Agrandis(std::size_t taille) {
  const std::size_t capacite = std::max({taille, 2 * capacite_, kTailleTexte});
  auto plus = std::make_unique_for_overwrite<char16_t[]>(capacite);
  std::copy_n(texte_.get(), taille_, plus.get());
  // Moves each view to the same offset in the new buffer, which must happen while the old one
  // still exists. Only finished features are corrected, so code in the middle of a value must keep
  // offsets, not pointers.
  for (Trait& trait : traits_)
    trait.valeur = Vue(plus.get() + (trait.valeur.data() - texte_.get()), trait.valeur.size());
  texte_ = std::move(plus);
  capacite_ = capacite;
}

// The part must not be a view into this set's own buffer, since growing frees it before the copy.
void JeuDeTraits::Ecris(Vue partie) {
  if (taille_ + partie.size() > capacite_) Agrandis(taille_ + partie.size());
  std::ranges::copy(partie, texte_.get() + taille_);
  taille_ += partie.size();
}

// Turns what was written since debut into a feature of the current template, without going on to
// the next. Lower case comes before the hash, which must be that of the stored text.
void JeuDeTraits::Conclus(std::size_t debut, bool minusculise, bool memeVide) {
  if (debut == taille_ && !memeVide) return;
  const std::span<char16_t> ecrit(texte_.get() + debut, taille_ - debut);
  if (minusculise) {
    for (char16_t& c : ecrit) c = UniCaractere::Minuscule(c);
  }
  const Vue valeur(ecrit.data(), ecrit.size());
  traits_.push_back({gabarit_, valeur, HacheTrait(gabarit_, valeur)});
}

void JeuDeTraits::AjouteValeur(Vue valeur) {
  const std::size_t debut = taille_;
  Ecris(valeur);
  Conclus(debut);
}

void JeuDeTraits::AjouteValeurRelie(Vue lien, std::initializer_list<Vue> parties) {
  // One missing part drops the whole feature: {"the", ""} adds nothing, rather than "the_".
  if (std::ranges::any_of(parties, [](Vue partie) { return partie.empty(); })) return;
  const std::size_t debut = taille_;
  for (Vue partie : parties) {
    // No part is empty here, so text after debut means that this is not the first part.
    if (taille_ > debut) Ecris(lien);
    Ecris(partie);
  }
  Conclus(debut);
}

// Adds the n-grams around the word at position under the current template. ordreMax must not
// exceed kOrdreMaxNGrammes, the size of the arrays.
void JeuDeTraits::AjouteNGrammes(std::span<const Vue> mots, int position, int ordreMin, int ordreMax,
                                 bool minusculise) {
  // The n-grams that start with the same word are beginnings of the longest of them: that one alone is written, and
  // hashed on the way, and the others are views of its beginnings.
  struct Debut {
    // Offsets, since the buffer may move while later words are written.
    std::size_t depart;
    std::array<std::size_t, kOrdreMaxNGrammes + 1> fins;  // by order
    std::array<std::uint64_t, kOrdreMaxNGrammes + 1> haches;
  };
  std::array<Debut, kOrdreMaxNGrammes> debuts;
  const int nombre = static_cast<int>(mots.size());
  // The earliest word from which the longest n-gram still reaches the place: position 5 and order
  // 3 give 3.
  const int premier = std::max(position - ordreMax + 1, 0);
  for (int debut = premier; debut <= position; ++debut) {
    Debut& ngrammes = debuts[debut - premier];
    ngrammes.depart = taille_;
    HacheurTrait hache(gabarit_);
    for (int i = debut; i < std::min(debut + ordreMax, nombre); ++i) {
      if (i > debut) {
        Ecris(u"_");
        // The link is hashed like any other unit, or the result would differ from HacheTrait over
        // the whole text.
        hache.Melange(u'_');
      }
      const std::size_t debutMot = taille_;
      Ecris(mots[i]);
      for (char16_t& c : std::span(texte_.get() + debutMot, taille_ - debutMot)) {
        if (minusculise) c = UniCaractere::Minuscule(c);
        hache.Melange(c);
      }
      // For "a", "x", "b" from offset 0 the ends are 1, 3 and 5 for orders 1, 2 and 3. Near the
      // end of the list the higher orders are never filled in, so they must not be read.
      ngrammes.fins[i - debut + 1] = taille_;
      ngrammes.haches[i - debut + 1] = hache.Valeur();
    }
  }
  // The views are made only now that all the text is written and the buffer no longer moves.
  Ngram::PourLesNGramsAutourDe(nombre, position, ordreMin, ordreMax, [&](int debut, int ordre) {
    const Debut& ngrammes = debuts[debut - premier];
    traits_.push_back({gabarit_, Vue(texte_.get() + ngrammes.depart, ngrammes.fins[ordre] - ngrammes.depart),
                       ngrammes.haches[ordre]});
  });
}

// Puts "x" at the place, between the words before and after it, with marks at the ends of the
// sentence: "live" and "Paris" around the place give "<s> live x paris </s>". What stood at the
// place itself does not show.
void JeuDeTraits::AjouteNGrammesDeMots(const NoeudEN* avant, const NoeudEN* apres) {
  constexpr int kOrdreMax = 5;
  static_assert(kOrdreMax <= kOrdreMaxNGrammes);
  // Kept from one set to the next, with their room.
  thread_local std::vector<ChaineN> tMots;
  std::vector<ChaineN>& mots = tMots;
  // In lower case, as the words are once cut.
  mots.assign(1, u"<s>");
  // A few nodes more than the longest n-gram needs, since several nodes may make one word.
  const NoeudEN *debut = Precedent(avant, kOrdreMax + 1), *fin = Suivant(apres, kOrdreMax + 1);
  // When fewer nodes than asked for come before, the text starts at the first node of the
  // sentence. Without a node before the place, only the mark "<s>" precedes it.
  if (avant) DecoupeMotsPourModeleDeLangue(TexteEntre(debut ? debut : avant->DonnePremierNoeudPhrase(), avant), mots);
  const int position = static_cast<int>(mots.size());
  mots.emplace_back(u"x");
  if (apres) DecoupeMotsPourModeleDeLangue(TexteEntre(apres, fin ? fin : apres->DonneDernierNoeudPhrase()), mots);
  mots.emplace_back(u"</s>");
  // Only the words that an n-gram around the place can reach.
  const int premier = std::max(position - (kOrdreMax - 1), 0);
  const int dernier = std::min(position + kOrdreMax, static_cast<int>(mots.size()));
  // Four words on each side and the place, 9 in all: a 5-gram that contains the place reaches no
  // further.
  std::array<Vue, 2 * kOrdreMax - 1> fenetre;
  for (int i = premier; i < dernier; ++i) {
    ChaineN& mot = mots[i];
    // Numbers written in digits share one value, so that what is learnt from one serves for
    // another.
    fenetre[i - premier] = ContientSeulementDesChiffres(mot) ? Vue(u"<num>") : Vue(mot.Minusculise());
  }
  // The position is counted from the start of the window. The words are in lower case already,
  // hence false.
  AjouteNGrammes(std::span(fenetre).first(dernier - premier), position - premier, 2, kOrdreMax, false);
  ++gabarit_;
}

void JeuDeTraits::AjouteNGrammesDeTags(const NoeudEN* avant, const NoeudEN* apres) {
  constexpr int kOrdreMax = 4;
  static_assert(kOrdreMax <= kOrdreMaxNGrammes);
  std::array<Vue, 2 * kOrdreMax - 1> tags;
  int nombre = 0;
  // From the farthest node to the nearest, so that the tags stand in sentence order; missing ones
  // are skipped, which moves the place nearer the front. Unlike the words, the tags get no marks
  // for the ends of the sentence.
  for (int i = kOrdreMax - 2; i >= 0; --i) {
    if (const NoeudEN* n = Precedent(avant, i)) tags[nombre++] = TagDe(n);
  }
  const int position = nombre;
  tags[nombre++] = kPlace;
  for (int i = 0; i < kOrdreMax - 1 && Suivant(apres, i); ++i) tags[nombre++] = TagDe(Suivant(apres, i));
  AjouteNGrammes(std::span(tags).first(nombre), position, 2, kOrdreMax, true);
  ++gabarit_;
}

// Adds one and two tags on each side. From template 7, separate templates give 7, 8, 9 and 10 and
// leave 11 as the next; a single one puts all four under 7 and leaves 8. A feature that is dropped
// for want of a node still uses up its number.
void JeuDeTraits::AjouteTagsVoisins(const NoeudEN* avant, const NoeudEN* apres, bool unSeulGabarit) {
  AjouteValeurRelie(u"_", {TagDe(avant), kPlace});
  if (!unSeulGabarit) ++gabarit_;
  AjouteValeurRelie(u"_", {kPlace, TagDe(apres)});
  if (!unSeulGabarit) ++gabarit_;
  AjouteValeurRelie(u"_", {TagDe(Precedent(avant)), TagDe(avant), kPlace});
  if (!unSeulGabarit) ++gabarit_;
  AjouteValeurRelie(u"_", {kPlace, TagDe(apres), TagDe(Suivant(apres))});
  ++gabarit_;
}

// Gives "name:value" and a tab for each feature, in the order in which they were added.
std::u16string JeuDeTraits::DonneChaineTraits() const {
  ChaineN texte;
  for (const Trait& trait : traits_) texte += Joins({noms_[trait.gabarit], u":", trait.valeur, u"\t"});
  return texte;
}

// The place is either an article or the word before which one could stand. For "the big red apple
// pie" at "the", the adjectives are "big_red", the compound "apple_pie" and the head "pie".
TraitsArticle::TraitsArticle(const NoeudEN* place, const NoeudEN* nom) : JeuDeTraits(kNomsArticle) {
  const bool article = AOuThe(place);
  const NoeudEN* groupe = nom->DonneDebutGroupeNominal();
  const NoeudEN* apres = article ? Suivant(place) : place;
  // When the group begins with the article itself, its first word is the one after it.
  const NoeudEN* premierMot = groupe == place ? apres : groupe;
  const NoeudEN* const avant[] = {Precedent(place), Precedent(place, 2), Precedent(place, 3)};
  const NoeudEN* const avantGroupe[] = {Precedent(groupe), Precedent(groupe, 2)};
  const NoeudEN* const suite[] = {apres, Suivant(apres), Suivant(apres, 2)};

  ChaineN adjectifs, tagsAdjectifs;
  for (const NoeudEN* n = article ? apres : groupe; Precede(n, nom); n = Suivant(n)) {
    if (!n->EstTagAdjectif()) continue;
    Prolonge(adjectifs, n->DonneMot());
    Prolonge(tagsAdjectifs, TagDe(n));
  }
  const Vue tete = nom->DonneMot();
  const ChaineN compose = DonneNomCompose(nom, groupe);
  // The head and the compound, each after the adjectives or after their tags.
  const Vue qualifiants[] = {adjectifs, tagsAdjectifs};
  // Empty unless the node just before the group passes the test, and then the features that start
  // with the preposition drop out.
  const Vue preposition = Est(avantGroupe[0], &NoeudEN::EstToOuPrepAvecObjet) ? MotDe(avantGroupe[0]) : Vue();

  // Having no article is a fact worth a feature, so the empty value is kept here.
  AjouteMemeVide(article ? MotDe(place) : Vue());
  Ajoute(MotDe(premierMot));
  for (const NoeudEN* n : avant) Ajoute(MotDe(n));
  for (const NoeudEN* n : avantGroupe) Ajoute(MotDe(n));
  for (const NoeudEN* n : avant) AjouteRelie(u"+", {MotDe(n), TagDe(n)});
  for (const NoeudEN* n : suite) Ajoute(MotDe(n));
  Ajoute(compose);
  for (Vue qualifiant : qualifiants) AjouteRelie(u"+", {qualifiant, compose});
  Ajoute(TagDe(premierMot));
  for (const NoeudEN* n : avant) Ajoute(TagDe(n));
  for (const NoeudEN* n : avantGroupe) Ajoute(TagDe(n));
  for (const NoeudEN* n : suite) Ajoute(TagDe(n));
  Ajoute(tete);
  Ajoute(TagDe(nom));
  AjouteRelie(u"+", {tete, TagDe(nom)});
  AjouteRelie(u"+", {MotDe(avant[0]), tete});
  AjouteRelie(u"+", {MotDe(avantGroupe[0]), tete});
  for (Vue qualifiant : qualifiants) AjouteRelie(u"+", {qualifiant, tete});
  for (Vue qualifiant : qualifiants) AjouteRelie(u"+", {MotDe(avant[0]), qualifiant, tete});
  AjouteRelie(u"+", {preposition, tete});
  AjouteRelie(u"+", {preposition, compose});
  for (Vue qualifiant : qualifiants) AjouteRelie(u"+", {preposition, qualifiant, tete});
  for (Vue qualifiant : qualifiants) AjouteRelie(u"+", {preposition, qualifiant, compose});
  Ajoute(Vue(nom->EstNomSingulier() ? u"1" : u"0"));
  // The article is passed over, so "saw the cat" at "the" and "saw cat" at "cat" both give
  // "saw_x_cat".
  AjouteNGrammesDeMots(avant[0], apres);
  AjouteNGrammesDeTags(avant[0], apres);
}

TraitsPrep::TraitsPrep(Vue graphie, const NoeudEN* avant, const NoeudEN* apres) : JeuDeTraits(kNomsPrep) {
  Ajoute(graphie);
  AjouteContexte(avant, apres);
}

// Without the written word, the context starts from template 0 instead of 1: the same numbers as
// when the longer set is copied without its first template.
TraitsPrep::TraitsPrep(const NoeudEN* avant, const NoeudEN* apres) : JeuDeTraits(std::span(kNomsPrep).subspan(1)) {
  AjouteContexte(avant, apres);
}

// Fills the templates from "j-1" to "ng" in the order of kNomsPrep: three words on each side, the
// tags, then the n-grams of words.
void TraitsPrep::AjouteContexte(const NoeudEN* avant, const NoeudEN* apres) {
  for (int i : {0, 1, 2}) Ajoute(MotDe(Precedent(avant, i)));
  for (int i : {0, 1, 2}) Ajoute(MotDe(Suivant(apres, i)));
  AjouteTagsVoisins(avant, apres, false);
  AjouteRelie(u"_", {TagDe(avant), kPlace, TagDe(apres)});
  AjouteNGrammesDeMots(avant, apres);
}

TraitsPrepManquante::TraitsPrepManquante(const NoeudEN* avant, const NoeudEN* apres) : JeuDeTraits(kNomsPrepManquante) {
  for (int i : {0, 1, 2}) Ajoute(MotDe(Precedent(avant, i)));
  for (int i : {0, 1, 2}) Ajoute(MotDe(Suivant(apres, i)));
  AjouteNGrammesDeMots(avant, apres);
  // All four tag features go under the last template, "NGP", so they come after the n-grams of
  // words here, the reverse of TraitsPrep.
  AjouteTagsVoisins(avant, apres, true);
}

}  // namespace parlix
