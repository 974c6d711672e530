// Tests of a node on its collocations, its determiners and its spelling variants.
#include <algorithm>
#include <set>

#include "dictionary/collocations.h"
#include "dictionary/form.h"
#include "dictionary/inflections.h"
#include "dictionary/variants.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/quantities.h"
#include "sentence/predicates/collocations.h"
#include "sentence/predicates/queries.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// The head may be null, as for a root, but the dependant may not. The null category and the 0 mean
// that both words are taken from the nodes themselves.
bool EstPaireAttestee(const NoeudEN* tete, const NoeudEN* dependant) {
  return tete && EstCombinaisonAttestee(tete, dependant, dependant->DonneRelationMere(), Categorie::Nulle, 0, {});
}

// Tells which nodes to step over when looking for the word that decides between "a" and "an". A
// currency sign is stepped over only before a number: in "an $8 bill" it is the 8 that counts.
bool EstSansEffetSurAAn(const NoeudEN* noeud) {
  return Est(noeud, {Tag::Diese, Tag::Dollar, Tag::GuillemetOuvrant, Tag::GuillemetFermant, Tag::GuillemetDroit}) ||
         noeud->EstMotExact(u"-") || noeud->EstParentheseOuCrochet() ||
         (SymboleMonetaire(noeud) && Est(noeud->Suivant(), Categorie::ArabicNumCard));
}

// Null when the node has no chosen reading or the reading has no structure; callers test the
// result.
std::shared_ptr<const StructureFlexionsVariantesAnglais> DonneStructure(const NoeudEN& noeud) {
  const Lecture& lecture = noeud.DonneInfoFormeChoisie();
  return lecture ? lecture->DonneStructureFlexionsVariantes() : nullptr;
}

// The two spellings differ only by what the node's place explains: a capital, a final period.
bool DifferentParLaPosition(const NoeudEN& noeud, Vue a, Vue b) {
  using enum ClasseCasse;
  if (Est(&noeud, {Majuscules, MajusculesPhrase, InitialePhrase})) {
    // Sorting the two classes lets one comparison serve for both orders of the spellings. It
    // relies on Minuscules coming before Initiale in the enumeration.
    const std::pair<ClasseCasse, ClasseCasse> casses = std::minmax({DonneClasseCasseMot(a), DonneClasseCasseMot(b)});
    if (casses == std::pair(Minuscules, Initiale)) return true;
  }
  // After the swap b is the longer one. For "etc" and "etc." the last character is a period and
  // the rest equals a, so at the end of a sentence the node cannot tell which was meant.
  if (a.size() > b.size()) std::swap(a, b);
  return noeud.FinitParPoint() && FinPhrase(&noeud) && DernierCar(b) == u'.' && SansFin(b, 1) == a;
}

}  // namespace

// ---- Collocations and context ----

bool NoeudEN::DansChampLexicalDe(Mot mot) const {
  const FormeDico& champ = DonneFormePredefinie(mot);
  // Lexical fields are looked up by word number, so a node from outside the main dictionary is
  // refused before its number is used.
  return champ && !ADrapeau(DrapeauNoeud::HorsDicoPrincipal) &&
         EstDansChampLexical(champ->DonneNoMot(), DonneClasseCombiPourCateg(champ->DonneCategorie()), noMot_);
}

bool NoeudEN::EstDansCollocationBis() const {
  // The node is tried first as the dependant of its head, then as the head of each of its
  // children.
  return EstPaireAttestee(DonneMere(), this) ||
         ChercheFille([&](const NoeudEN* fille) { return EstPaireAttestee(this, fille); });
}

// Asks whether the given word, put in the place of this node, would form a known collocation with
// the head or a child.
bool NoeudEN::DansCollocationDe(Mot mot) const {
  const FormeDico& autre = DonneFormePredefinie(mot);
  // A node that already collocates with its neighbours gives false, whatever the other word would
  // do.
  if (!autre || EstDansCollocationBis()) return false;
  const Categorie categ = autre->DonneCategorie();
  // The side passed as null is the one the other word takes; its category and number stand in for
  // the missing node.
  const auto attestee = [&](const NoeudEN* tete, const NoeudEN* dependant, Relation relation) {
    return EstCombinaisonAttestee(tete, dependant, relation, categ, autre->DonneNoMot(), {});
  };
  // A noun modifying a noun is linked by nn. If the word put in its place is not a noun, the link
  // to look up is that of an adjective.
  const Relation relation =
      lien_.relation == Relation::nn && categ != Categorie::Noun ? Relation::amod : lien_.relation;
  return (DonneMere() && attestee(DonneMere(), nullptr, relation)) ||
         ChercheFille([&](const NoeudEN* fille) { return attestee(nullptr, fille, fille->DonneRelationMere()); });
}

bool NoeudEN::AMemeClasseSemantiqueQue(const NoeudEN* autre) const {
  if (!AdjAvecType(this) || !AdjAvecType(autre)) return false;
  const auto types = DonneTypesAdjectif();
  const auto autresTypes = autre->DonneTypesAdjectif();
  // One shared type is enough, and the lists need not be sorted. If either is empty, the search
  // returns the end and the answer is false.
  return std::find_first_of(types.begin(), types.end(), autresTypes.begin(), autresTypes.end()) != types.end();
}

bool NoeudEN::EstSansDeterminantIndefini() const {
  // "the" does not count, nor do "my" and "our": "my plan" gives true, while "a plan", "no plan"
  // and "his plan" give false.
  return !ChercheFille([](const NoeudEN* fille) {
    return AOuAn(fille) || Est(fille, {u"no", u"any"}) || (fille->ATag(Tag::PRPS) && !Est(fille, {u"my", u"our"}));
  });
}

// Steps over the signs that have no effect, so that for a quoted word the word itself is returned
// and not the quote. Null when what follows is punctuation or excluded text.
const NoeudEN* NoeudEN::DonneMotSuivantPourAAn() const {
  const NoeudEN* mot = ChercheNoeud(kSansLimite, EstSansEffetSurAAn, SensRecherche::Droite, true);
  // "an [`expect` method]": how code is read aloud is its writer's to say.
  return mot && !mot->EstPonctuation() && !mot->EstExclu() ? mot : nullptr;
}

// ---- Spelling variants ----

ChaineN NoeudEN::DonneVarianteSelonVariete(Varietes variete) const {
  // The first reading kept speaks for the word; with none there is nothing to inflect.
  if (retenues_.empty()) return {};
  ChaineN forme = retenues_.front()->DonnePremiereFormeFlechie(DonneNoFlexionSelonTag(), variete);
  // When the variety has no form for the inflection of the tag, the base form is given instead,
  // and this may be empty too.
  return forme.empty() ? retenues_.front()->DonnePremiereFormeFlechie(Flexion::Base, variete) : forme;
}

ChaineN NoeudEN::DonneVarianteCa() const { return DonneVarianteSelonVariete(Varietes::Canada); }
ChaineN NoeudEN::DonneVarianteUS() const { return DonneVarianteSelonVariete(Varietes::EtatsUnis); }
ChaineN NoeudEN::DonneVarianteUK() const { return DonneVarianteSelonVariete(Varietes::RoyaumeUni); }
ChaineN NoeudEN::DonneVarianteUKOxford() const { return DonneVarianteSelonVariete(Varietes::Oxford); }

bool NoeudEN::EstVarianteAVerifier() const {
  const bool sansVariete = VarieteNationaleEnVigueur() == VarieteNationale::Indeterminee;
  // This pair is reported only when no national variety is set; the words in the next test are
  // reported under any setting.
  if (sansVariete && Est(this, {Mot::Airplane, Mot::Aeroplane})) return true;
  if (Est(this, {Mot::Amid, Mot::Amidst, Mot::Among, Mot::Amongst, Mot::Toward, Mot::Towards})) return true;
  // These tests come before the structure is fetched, so most words can leave early without it.
  if (DonneLongueur() <= 1 || categ_ == Categorie::PronPers || !APropriete(Propriete::AUneVarianteCanonique))
    return false;

  const auto structure = DonneStructure(*this);
  if (!structure || structure->variantes.size() < 2) return false;
  const auto& variantes = structure->variantes;
  // Applies to exactly two spellings. With a third, a choice would remain that the position does
  // not explain.
  if (variantes.size() == 2 && DifferentParLaPosition(*this, variantes[0].texte, variantes[1].texte)) return false;
  if (sansVariete) return true;

  const Varietes variete = DonneMasqueRegionsVarieteNationale();
  // The word must first belong to the variety in force, in one of three ways: common to all,
  // marked for it, or spelled in its manner. Only then is another spelling looked for.
  const bool convient = EstMotCommunAToutesVarietes() || EstMarqueVariete(variete | Varietes::Surtout) ||
                        EstGraphieDeVariete(variete, true);
  return convient && AVarianteDifferentePourVariete(variete);
}

bool NoeudEN::AVarianteDifferentePourVariete(Varietes variete) const {
  const auto structure = DonneStructure(*this);
  if (!structure) return false;
  const ChaineN lemme = DonneLemme();
  // Variants are compared with the lemma, not with the inflected word of the text. Adding Surtout
  // lets a variant with that mark count for any variety.
  return std::any_of(structure->variantes.begin(), structure->variantes.end(), [&](const auto& variante) {
    return variante.texte != lemme && OntUnBitCommun(variante.variete, variete | Varietes::Surtout);
  });
}

bool NoeudEN::AFlexionConcurrente() const {
  if (!APropriete(Propriete::AUneVarianteFlexPluriel) || Egal(DonneFormeCanonique(), u"person", Malgray::Casse))
    return false;
  const auto structure = DonneStructure(*this);
  const Flexion flexion = DonneNoFlexionSelonTag();
  // Looks for another form of the same inflection that suits the variety. If "indexes" and
  // "indices" are both listed as plurals, each is the rival of the other.
  return structure && std::any_of(structure->flexions.begin(), structure->flexions.end(), [&](const auto& forme) {
           return forme.flexion == flexion && !EstMot(forme.texte) && EstVarianteConformeAVariete(forme);
         });
}

// The outputs are not all written when this returns true: the special verbs set texte and sorte,
// the others texte and position, and these two may stay untouched when no reference inflection
// fits. Callers must give them their starting values.
bool NoeudEN::DonneFlexionVariante(ChaineN& texte, int& position, SorteVariante& sorte) const {
  const auto structure = APropriete(Propriete::AUneVarianteFlexVerbe) ? DonneStructure(*this) : nullptr;
  if (!structure) return false;
  const Flexion flexion = DonneNoFlexionSelonTag();
  // The competing forms of these verbs do not pair off from one inflection to the next.
  if (Est(this, {Mot::Beget, Mot::Bid, Mot::Chide, Mot::Shrink})) {
    // For these verbs only the past and the past participle have competing forms to report, and
    // sorte tells which of the two it is.
    if (flexion != Flexion::ParticipePasse && flexion != Flexion::Passe) return false;
    texte = EnMinuscules(mot_);
    sorte = flexion == Flexion::Passe ? SorteVariante::Passe : SorteVariante::ParticipePasse;
    return true;
  }

  const auto formesDe = [&](Flexion voulue) {
    // The set puts the forms in a fixed order without duplicates, which makes a rank comparable
    // from one inflection to another. The views point into structure, which outlives them here.
    std::set<Vue> formes;
    for (const StructureFlexionAnglais& forme : structure->flexions) {
      if (forme.flexion == voulue && EstVarianteConformeAVariete(forme)) formes.insert(forme.texte);
    }
    return std::vector<Vue>(formes.begin(), formes.end());
  };
  const auto estLeMot = [&](Vue forme) { return EstMot(forme); };
  const std::vector<Vue> concurrentes = formesDe(flexion);
  // Also true of an empty list, so a verb with no form suited to the variety returns false here.
  if (std::all_of(concurrentes.begin(), concurrentes.end(), estLeMot)) return false;

  // "learnt" as a past tense and as a participle must name the same variant, so one inflection stands for all.
  const auto rang =
      static_cast<std::size_t>(std::find_if(concurrentes.begin(), concurrentes.end(), estLeMot) - concurrentes.begin());
  // With "learned" and "learnt" both admitted, "learnt" has rank 1. "learns" alone is too short a
  // list, so the past participle serves as reference and gives "learnt" at position 1, whichever
  // of the two inflections the text has.
  for (Flexion repere : {Flexion::TroisiemeSing, Flexion::ParticipePasse, Flexion::Passe, Flexion::ParticipePresent}) {
    const std::vector<Vue> formes = formesDe(repere);
    if (formes.size() < concurrentes.size()) continue;
    // The rank equals the size of the list when the word is not among its forms, so it has to be
    // checked. The first list long enough ends the search even if nothing was written.
    if (rang < formes.size()) {
      texte = formes[rang];
      position = static_cast<int>(rang);
    }
    break;
  }
  return true;
}

}  // namespace parlix
