// A node's inflected forms, and the national varieties that its spelling belongs to.
#include "dictionary/indefinite_article.h"
#include "dictionary/inflections.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "sentence/predicates/queries.h"
#include "settings/settings.h"

namespace parlix {

// Looks up the inflected forms of a node and decides which national varieties its spelling belongs
// to. The variety tests start from the dictionary form chosen for the node and read the variety
// bits it carries. EstMarqueVariete asks whether the form has a given variety, EstGraphieDeVariete
// can also look at the text as first written, and EstMotHorsVariete asks the opposite question.
// The EstMotNon methods then take out the spellings that a country accepts in spite of its marks.
// EstVarianteConformeAVariete puts these tests together for the variety in force in the settings.
std::vector<ChaineN> NoeudEN::DonneFormesComparatives() const {
  return DonneFormesFlechies(Categorie::Adj, Flexion::Comparatif);
}

std::vector<ChaineN> NoeudEN::DonneFormesSuperlatives() const {
  return DonneFormesFlechies(Categorie::Adj, Flexion::Superlatif);
}

std::vector<ChaineN> NoeudEN::DonneFormesPartPassay() const {
  return DonneFormesFlechies(Categorie::Verb, Flexion::ParticipePasse);
}

std::vector<ChaineN> NoeudEN::DonneFormesPastTense() const {
  return DonneFormesFlechies(Categorie::Verb, Flexion::Passe);
}

bool NoeudEN::AComparatifDistinct() const {
  // When the lookup ends on the node's own word, the exact comparison succeeds and the answer is
  // false.
  return !EstMotExact(DonneFormeFlechieSinonMot(Categorie::Adj, Flexion::Comparatif));
}

ChaineN NoeudEN::DonneFormeFlechieDeMotConnu(Mot verbe) const { return ConjugueSelonTag(verbe); }

ChoixAOuAn NoeudEN::DonneAOuAnPourNoeud() const { return DonneAOuAnPourMot(DonneMot(), DonneInfoFormeChoisie().get()); }

bool NoeudEN::EstMotDansFlexionParticuliere() const {
  // The answer is true when the word is listed for its tagged inflection only with marks and
  // another text exists for that same inflection. With an unmarked A and a marked B, B gives true
  // and A gives false. If B is the sole form, it gives false as well.
  const Flexion flexion = DonneNoFlexionSelonTag();
  if (!ALectureCompatibleAvecCasse() || flexion == Flexion::Base || !DonneInfoFormeChoisie()) return false;
  const auto structure = DonneInfoFormeChoisie()->DonneStructureFlexionsVariantes();
  if (!structure) return false;
  bool autreForme = false;
  bool marquee = false;
  for (const StructureFlexionAnglais& forme : structure->flexions) {
    if (forme.flexion != flexion) continue;
    // Case is ignored so that a capital at the start of a sentence does not pass for another form.
    if (!DonneMot().Egal(forme.texte, Malgray::Casse)) {
      autreForme = true;
    } else if (forme.marques.empty()) {
      // One unmarked entry for this text settles the matter, whatever the other entries say.
      return false;
    } else {
      marquee = true;
    }
  }
  return autreForme && marquee;
}

bool NoeudEN::EstMarqueVariete(Varietes varietes) const {
  const Lecture& forme = DonneInfoFormeChoisie();
  // Forms from outside the main dictionary do not count, even if they carry the variety.
  return forme && forme->EstDuDicoPrincipal() && forme->AVariete(varietes);
}

bool NoeudEN::EstMotCommunAToutesVarietes() const {
  // A node without a chosen form counts as common to all varieties. EstGraphieDeVariete relies on
  // this: once past its first test, it can read the chosen form without checking it again.
  return !DonneInfoFormeChoisie() || DonneInfoFormeChoisie()->DonneVariete() == Varietes::Toutes;
}

bool NoeudEN::EstGraphieDeVariete(Varietes variete, bool compareTexte) const {
  if (EstMotCommunAToutesVarietes()) return false;
  const ChaineN original = compareTexte ? DonneTexteOriginal() : DonneMot();
  // With compareTexte false, both sides are the same word, so the marks alone decide. The lookup
  // below serves when the original text differs from the node's word.
  if (original.Egal(DonneMot(), Malgray::Casse)) return EstMarqueVariete(variete);
  // The original must match the variety's first form for the inflection the node is tagged with.
  // The test for empty text keeps an empty original from matching an empty lookup.
  return !original.empty() &&
         original.Egal(DonneInfoFormeChoisie()->DonnePremiereFormeFlechie(DonneNoFlexionSelonTag(), variete),
                       Malgray::Casse);
}

bool NoeudEN::EstGraphieCanadienne(bool compareTexte) const {
  return EstGraphieDeVariete(Varietes::Canada, compareTexte);
}

bool NoeudEN::EstGraphieAmericaine(bool compareTexte) const {
  return EstGraphieDeVariete(Varietes::EtatsUnis, compareTexte);
}

bool NoeudEN::EstGraphieBritannique(bool compareTexte) const {
  return EstGraphieDeVariete(Varietes::RoyaumeUni, compareTexte);
}

bool NoeudEN::EstGraphieOxford(bool compareTexte) const { return EstGraphieDeVariete(Varietes::Oxford, compareTexte); }

bool NoeudEN::EstMotSurtoutHorsVariete(Varietes variete) const {
  const Lecture& forme = DonneInfoFormeChoisie();
  // "any more cake" is two words everywhere.
  if (!forme || !ALectureCompatibleAvecCasse() || (EstMot(u"any more") && ADroite(this, Nom, 2))) return false;
  // This needs the Surtout bit, which EstMotHorsVariete puts among the accepted ones.
  return forme->AVariete(Varietes::Surtout) && !forme->AVariete(variete);
}

bool NoeudEN::EstMotHorsVariete(Varietes variete) const {
  const Lecture& forme = DonneInfoFormeChoisie();
  // A form marked for no variety at all cannot be foreign to one.
  if (!forme || !ALectureCompatibleAvecCasse() || forme->DonneVariete() == Varietes::Aucune) return false;
  // Words inside a proper name are left out, since a name keeps its own spelling.
  return !forme->AVariete(variete | Varietes::Surtout) && !EstDansNomPropre();
}

// Each variety accepts these spellings, at least in one sense ("computer program", "parking meter").
static bool AdmisAuRoyaumeUni(const NoeudEN* n) {
  return Est(n, u"pedology") || Est(n, {Mot::Program, Mot::Meter, Mot::Caddy, Mot::Eon, Mot::Dialog, Mot::Fetus,
                                        Mot::Romanise, Mot::Romanisation});
}

static bool AdmisAuCanada(const NoeudEN* n) {
  return Est(n, {u"got", u"pedology"}) ||
         Est(n, {Mot::Meter, Mot::Eon, Mot::Hematoma, Mot::Dialog, Mot::Anemia, Mot::Romanise, Mot::Romanisation});
}

static bool AdmisAuxEtatsUnis(const NoeudEN* n) {
  return Est(n, u"got") || Est(n, {Mot::Caddy, Mot::Hematoma, Mot::Anemia, Mot::Romanise, Mot::Romanisation});
}

bool NoeudEN::EstMotNonCanadien() const { return EstMotHorsVariete(Varietes::Canada) && !AdmisAuCanada(this); }

bool NoeudEN::EstMotNonBritannique() const {
  return EstMotHorsVariete(Varietes::RoyaumeUni) && !AdmisAuRoyaumeUni(this);
}

// Oxford shares the list of British exceptions.
bool NoeudEN::EstMotNonOxford() const { return EstMotHorsVariete(Varietes::Oxford) && !AdmisAuRoyaumeUni(this); }

bool NoeudEN::EstMotNonAmericain() const { return EstMotHorsVariete(Varietes::EtatsUnis) && !AdmisAuxEtatsUnis(this); }

bool NoeudEN::EstVarianteConformeAVariete(const StructureFlexionAnglais& variante) const {
  // With no variety chosen in the settings, there is nothing to conform to and every variant
  // passes.
  if (VarieteNationaleEnVigueur() == VarieteNationale::Indeterminee) return true;
  const Varietes variete = DonneMasqueRegionsVarieteNationale();
  const Varietes admises = variete | Varietes::Surtout;
  // The word itself must conform before its variant is considered.
  const bool motConforme =
      EstMotCommunAToutesVarietes() || EstMarqueVariete(admises) || EstGraphieDeVariete(variete, true);
  // A variant without marks passes. A marked one must share a bit with the variety in force or
  // with Surtout.
  return motConforme && (variante.variete == Varietes::Aucune || OntUnBitCommun(variante.variete, admises));
}

}  // namespace parlix
