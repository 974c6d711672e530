// A node's place in its sentence, and the tests on its word, its casing and its dictionary readings.
#include "sentence/node.h"

#include <algorithm>
#include <stdexcept>

#include "analysis/analyser.h"
#include "dictionary/form.h"
#include "platform/core/text/correction_control.h"
#include "platform/core/text/string_tests.h"
#include "sentence/reading.h"
#include "sentence/token_reference.h"

namespace parlix {
namespace {

// False on an empty list. The test receives the dereferenced reading, so no list passed here may
// hold a null pointer.
template <class Test>
bool UneLecture(const std::vector<Lecture>& lectures, Test test) {
  return std::any_of(lectures.begin(), lectures.end(), [&](const Lecture& lecture) { return test(*lecture); });
}

// True on an empty list, since no reading fails the test. A caller that wants false for a word
// without readings must check for that itself, as ToutesLecturesOntPropriete does.
template <class Test>
bool ToutesLesLectures(const std::vector<Lecture>& lectures, Test test) {
  return !UneLecture(lectures, [&](const InfoFormeDicoAnglais& forme) { return !test(forme); });
}

// A capital there needs no other explanation: He said, "Come in."
bool OuvreUneCitation(const NoeudEN* noeud) {
  const NoeudEN* guillemet = noeud->Precedent();
  // Est is false on a null node, so a node that opens the sentence returns here before the mark's
  // own neighbour is read. In: He wrote "Big", the mark follows "wrote", neither a comma nor a
  // colon, and the capital is not excused.
  return Est(guillemet, {u"\"", u"”", u"“"}) && (!guillemet->Precedent() || Est(guillemet->Precedent(), {u",", u":"}));
}

// "'tis", "goin'"
bool EstMotElideEnMinuscules(Vue mot) {
  using namespace UniCaractere;
  // The length test keeps out a lone apostrophe, which would pass both of the others. At least one
  // apostrophe is required, so a plain lower-case word does not qualify.
  return mot.size() > 1 && std::any_of(mot.begin(), mot.end(), EstApostrophe) &&
         std::all_of(mot.begin(), mot.end(), [](char16_t c) { return EstMinuscule(c) || EstApostrophe(c); });
}

bool EstNombreEnChiffres(const NoeudEN* noeud) {
  return Est(noeud, {Categorie::ArabicNumCard, Categorie::ArabicNumOrd});
}

// Whether the nearest paired sign of that kind to the left closes after the node.
bool EstEntreSignesJumeles(const NoeudEN* noeud, bool (*estDuGenre)(const NoeudEN*)) {
  const auto estJumele = [=](const NoeudEN* signe) {
    if (!estDuGenre(signe)) return false;
    const JetonsNoeud* jetons = signe->DonneRefJetonsDebut();
    return jetons && jetons->DonneTypeJumeau() != eTypeJumeau::Aucun;
  };
  // The search stops at the first paired sign on the left, be it an opening or a closing one. The
  // comparison of positions at the end tells them apart.
  const NoeudEN* signe = noeud->ChercheNoeud(kSansLimite, estJumele, SensRecherche::Gauche);
  const JetonsNoeud* jetons = noeud->DonneRefJetonsDebut();
  if (!signe || !jetons) return false;
  const int position = jetons->DonneDebutDansTexteur();
  const JetonsNoeud* ouvrant = signe->DonneRefJetonsDebut();
  // With signs at 0 and 4, a node at 2 gives 0 < 2 < 4. For a node at 6 the nearest sign is the
  // closing one at 4, whose twin is at 0, and 6 < 0 fails. `ouvrant` needs no null check because
  // estJumele accepts only signs that have tokens.
  return ouvrant->DonneDebutDansTexteur() < position && position < ouvrant->DonneDebutJumeau();
}

}  // namespace

// Nodes are built from left to right: each one receives its left neighbour and enters itself as
// that neighbour's right one. The neighbours keep plain pointers, so a node must stay at its
// address for as long as the chain is used. The word covers [debut, fin): 4 and 7 give three
// characters.
NoeudEN::NoeudEN(const Hypothese* hypothese, int debut, int fin, int indice, NoeudEN* precedent)
    : hypothese_(hypothese),
      debut_(debut),
      fin_(fin),
      indice_(indice),
      mot_(SousVue(hypothese->DonneTexte(), debut, fin - debut)),
      precedent_(precedent),
      identDico_(rdico::kIdentDicoPrincipal) {
  if (precedent) precedent->suivant_ = this;
}

NoeudEN::~NoeudEN() = default;

// Adds to the lexical readings only. The retained readings, and the chosen one with them, do not
// change here.
void NoeudEN::AjouteLecture(Lecture lecture) { lectures_.push_back(std::move(lecture)); }

ChaineN NoeudEN::DonneTag() const { return DonneNomTag(tag_); }
bool NoeudEN::EstMot(Vue mot) const { return Egal(mot_, mot, Malgray::CasseEtVariante); }

template <>
bool Est(const NoeudEN* noeud, std::span<const char16_t* const> mots) {
  if (!noeud) return false;
  const Vue mot = noeud->DonneMot();
  // An empty word matches only an empty text in the list. Returning here also protects the reading
  // of mot[0] below.
  if (mot.empty()) return std::any_of(mots.begin(), mots.end(), [](const char16_t* autre) { return autre[0] == 0; });
  // The first letter, folded once, turns most of the list away before a whole comparison.
  const char16_t premier = Replie(mot[0], Malgray::CasseEtVariante);
  for (const char16_t* autre : mots) {
    // Both first letters are folded in the same way as in EstMot. A narrower folding here would
    // turn away words that EstMot accepts.
    if (autre[0] != 0 && Replie(autre[0], Malgray::CasseEtVariante) == premier && noeud->EstMot(autre)) return true;
  }
  return false;
}
bool NoeudEN::FinitParPoint() const { return DernierCar(mot_) == u'.'; }

// ---- Neighbours and tree ----

const NoeudEN* NoeudEN::DonneQuatriemeSuivant() const { return parlix::Suivant(this, 4); }

const NoeudEN* NoeudEN::DonneDebutNombreEnLettres() const {
  // A number in figures is its own start, even when it carries the flag of a number in words.
  if (!ADrapeau(DrapeauNoeud::DansNombreEnLettres) || EstNombreEnChiffres(this)) return this;
  const NoeudEN* noeud = this;
  while (noeud && !noeud->ADrapeau(DrapeauNoeud::DebutNombreEnLettres)) noeud = noeud->precedent_;
  // Null when the walk passes the start of the sentence without meeting the flag.
  return noeud;
}

const NoeudEN* NoeudEN::DonneFinNombreEnLettres() const {
  // The article lies outside the flagged number, yet its end is sought from there too: on the "a"
  // of "a hundred", the walk below steps on to "hundred". DonneDebutNombreEnLettres has no such
  // case and gives "a" itself.
  const bool articleDuNombre =
      Est(suivant_, DrapeauNoeud::DebutNombreEnLettres) && EstMotPredefini(Mot::A);  // "a hundred"
  if (!(ADrapeau(DrapeauNoeud::DansNombreEnLettres) || articleDuNombre) || EstNombreEnChiffres(this)) return this;
  const NoeudEN* noeud = this;
  while (noeud && !noeud->ADrapeau(DrapeauNoeud::FinNombreEnLettres)) noeud = noeud->suivant_;
  return noeud;
}

void NoeudEN::MetsMere(NoeudEN* mere, Relation relation) {
  // Thrown before anything is changed, so a refused link leaves both nodes as they were.
  if (lien_.mere) throw std::logic_error("NoeudEN::MetsMere : la mère est déjà là");
  lien_ = {mere, this, relation};
  // The new daughter goes before the first sister that follows it in the sentence, or at the end
  // if there is none. With daughters at 1 and 5, a node at 3 lands between them. The order
  // therefore holds however the links are made, and the two methods below rely on it for front()
  // and back().
  const auto place =
      std::find_if(mere->filles_.begin(), mere->filles_.end(), [&](const NoeudEN* soeur) { return EstAvant(soeur); });
  mere->filles_.insert(place, this);
}

// Goes down through the first daughter as long as she stands to the left of her head. The index
// falls at each step, so the walk ends; a node without a daughter on its left is its own edge.
const NoeudEN* NoeudEN::DonnePremierDescendant() const {
  const NoeudEN* noeud = this;
  while (!noeud->filles_.empty() && noeud->filles_.front()->EstAvant(noeud)) noeud = noeud->filles_.front();
  return noeud;
}

const NoeudEN* NoeudEN::DonneDernierDescendant() const {
  const NoeudEN* noeud = this;
  while (!noeud->filles_.empty() && noeud->EstAvant(noeud->filles_.back())) noeud = noeud->filles_.back();
  return noeud;
}

// Both ends must be set, as MetsMere does. They are null in a default link, which is what a node
// without a head holds.
bool LienDependance::FilleEstADroite() const { return mere->EstAvant(fille); }
bool LienDependance::FilleEstAGauche() const { return fille->EstAvant(mere); }
ChaineN LienDependance::DonneDescription() const { return DonneDescriptionRelation(relation); }

// ---- Retained and chosen readings ----

const Lecture& NoeudEN::DonneInfoFormeChoisie() const {
  // A lasting empty pointer, so that a reference can be returned even when nothing is retained.
  // Callers must test it before they dereference it.
  static const Lecture kAucune;
  return retenues_.empty() ? kAucune : retenues_.front();
}

// The rules ask this of every node they try: the word's number is looked up once, not once for each reading.
bool NoeudEN::EstMotPredefini(Mot mot) const {
  // The flag speaks of the chosen reading: when that one comes from another dictionary, the answer
  // is false whatever the other retained readings are.
  if (ADrapeau(DrapeauNoeud::HorsDicoPrincipal) || retenues_.empty()) return false;
  const std::uint32_t noMot = DonneNoMotPredefini(mot);
  return UneLecture(retenues_, [=](const InfoFormeDicoAnglais& forme) {
    // A word number identifies a word only within its dictionary, so the number alone is not
    // enough.
    return forme.DonneNoMot() == noMot && forme.EstDuDicoPrincipal();
  });
}

bool NoeudEN::EstMotPredefiniAvecFlexion(Mot mot, Flexion flexion) const {
  // The two tests are independent: one retained reading may carry the inflection and another the
  // word.
  return AFlexionRetenue(flexion) && EstMotPredefini(mot);
}

bool NoeudEN::AFlexionRetenue(Flexion flexion) const {
  return UneLecture(retenues_, [=](const auto& forme) { return forme.AFlexion(flexion); });
}

bool NoeudEN::APropriete(Propriete propriete) const { return DonneValeurPropriete(propriete) != nullptr; }

const ValeurPropriete* NoeudEN::DonneValeurPropriete(Propriete propriete) const {
  return retenues_.empty() ? nullptr : retenues_.front()->DonneInfoMot().DonnePropriete(propriete);
}

bool NoeudEN::DonneEntierPropriete(Propriete propriete, int* valeur) const {
  return !retenues_.empty() && retenues_.front()->DonneInfoMot().DonneEntierPropriete(propriete, valeur);
}

bool NoeudEN::AProprieteEntiere(Propriete propriete, int valeur) const {
  int lue = 0;
  // `lue` counts only when the property was read, so asking for the value 0 does not match a word
  // that lacks the property.
  return DonneEntierPropriete(propriete, &lue) && lue == valeur;
}

bool NoeudEN::MotChoisiACorriger() const {
  return !retenues_.empty() && retenues_.front()->ADrapeaux(DrapeauMot::ACorriger);
}

unsigned NoeudEN::DonneFrequenceInfoChoisie() const {
  // 0 also stands for a word without a retained reading.
  return retenues_.empty() ? 0 : static_cast<unsigned>(retenues_.front()->DonneFrequenceMot());
}

// ---- Lexical readings ----

bool NoeudEN::PeutEtreCateg(Categorie categ) const {
  return UneLecture(lectures_, [=](const auto& forme) { return forme.DonneCategorie() == categ; });
}

bool NoeudEN::PeutEtreFlexion(Flexion flexion) const {
  return UneLecture(lectures_, [=](const auto& forme) { return forme.AFlexion(flexion); });
}

bool NoeudEN::PeutEtreCategEtFlexion(Categorie categ, Flexion flexion) const {
  // One reading must meet both conditions. PeutEtreCateg and PeutEtreFlexion together would also
  // accept a verb reading beside a plural noun reading as a plural verb.
  return UneLecture(lectures_,
                    [=](const auto& forme) { return forme.DonneCategorie() == categ && forme.AFlexion(flexion); });
}

bool NoeudEN::EstAmbiguEntreCategs(Categorie categ1, Categorie categ2) const {
  // Two different categories already need two readings, as each has one category. The count
  // matters when the same category is given twice: a single reading is then not an ambiguity.
  return lectures_.size() > 1 && PeutEtreCateg(categ1) && PeutEtreCateg(categ2);
}

bool NoeudEN::PeutAvoirPropriete(Propriete propriete) const {
  return UneLecture(lectures_, [=](const auto& forme) { return forme.APropriete(propriete); });
}

bool NoeudEN::ToutesLecturesOntPropriete(Propriete propriete) const {
  // Without this check a word unknown to the dictionary would pass, since ToutesLesLectures is
  // true on an empty list.
  return !lectures_.empty() &&
         ToutesLesLectures(lectures_, [=](const auto& forme) { return forme.APropriete(propriete); });
}

bool NoeudEN::ALectureDeFrequenceAuMoins(unsigned frequence) const {
  // Even a threshold of 0 needs a reading: an unknown word gives false.
  return UneLecture(lectures_,
                    [=](const auto& forme) { return static_cast<unsigned>(forme.DonneFrequenceMot()) >= frequence; });
}

unsigned NoeudEN::DonneFrequenceMaxCateg(Categorie categ) const {
  // Starting from 0 gives a result for a category that the word lacks, and keeps a negative value
  // from reaching the unsigned conversion.
  int maximum = 0;
  for (const Lecture& lecture : lectures_) {
    if (lecture->DonneCategorie() == categ) maximum = std::max(maximum, lecture->DonneFrequence());
  }
  return static_cast<unsigned>(maximum);
}

bool NoeudEN::AFormeAvecMajusculeInitiale() const {
  return UneLecture(lectures_, [](const auto& forme) {
    return CommenceParMajuscule(forme.DonneGraphie()) && !EstToutEnMajuscules(forme.DonneGraphie());
  });
}

bool NoeudEN::FormesCanoniquesCommencentParMajuscule() const {
  return ToutesLesLectures(lectures_, [](const auto& forme) { return CommenceParMajuscule(forme.DonneForme()); });
}

bool NoeudEN::EstFormeCanonique() const {
  // Word number 0 marks special forms, which do not count. The comparison is exact: "paris" is not
  // the canonical form of an entry "Paris".
  return UneLecture(lectures_,
                    [&](const auto& forme) { return forme.DonneNoMot() != 0 && forme.DonneForme() == mot_; });
}

bool NoeudEN::ALectureDuMemeMotQue(const Lecture& autre) const {
  return autre && UneLecture(lectures_, [&](const auto& forme) {
           // Number and dictionary are compared together, because two dictionaries may use the
           // same number for different words.
           return forme.DonneNoMot() == autre->DonneNoMot() && forme.DonneIdentDico() == autre->DonneIdentDico();
         });
}

bool NoeudEN::ALectureEnMajuscules() const {
  // The casing flag belongs to the node as a whole; the reading found in capitals or mixed case
  // need not be the one that set it.
  return ALectureCompatibleAvecCasse() && UneLecture(lectures_, [](const auto& forme) {
           return chaineling::ASlmtDesMajuscules(forme.DonneForme()) ||
                  DonneClasseCasseMot(forme.DonneForme()) == ClasseCasse::Mixte;
         });
}

bool NoeudEN::PeutEtreVerbeCatenatif() const {
  const auto estTypeCatenatif = [](const EntreePropriete& entree) {
    // Relies on the order of the enumeration: every property from the first bound to the last
    // counts as a catenative type. A property of another kind must not be inserted between them.
    return entree.cle >= Propriete::VerbeCatenatifDeTypeDecide && entree.cle <= Propriete::VerbeCatenatifDeTypeCatch;
  };
  return UneLecture(lectures_, [&](const auto& forme) {
    const ListeProprietes& proprietes = forme.DonneInfoMot().DonneListeProprietes();
    // The same reading must be a verb and have the property; a noun reading that carried it would
    // not count.
    return forme.EstVerbe() && std::any_of(proprietes.begin(), proprietes.end(), estTypeCatenatif);
  });
}

// ---- Casing and shape ----

ClasseCasse NoeudEN::DonneClasseCasse() const {
  using enum ClasseCasse;
  // Computed once and kept. The left neighbour and the hypothesis must be in place before the
  // first call, since a later change would not be seen.
  if (casse_ != NonCalculee) return casse_;
  casse_ = DonneClasseCasseMot(mot_, indice_ == 0);
  // A single capital such as "I" or "A" shows no second letter to judge by, so it is taken as all
  // capitals here. That changes its class only in a sentence written in capitals.
  const bool toutEnMajuscules = casse_ == Majuscules || (mot_.size() == 1 && mot_.CommenceParMajuscule());
  // The initial hypothesis is asked, not the node's own, so corrections made since do not alter
  // the answer.
  if (toutEnMajuscules && hypothese_->DonneHypotheseInitiale()->EstEnMajuscules()) {
    casse_ = MajusculesPhrase;
  } else if (casse_ == Initiale && OuvreUneCitation(this)) {
    casse_ = InitialePhrase;
  } else if (casse_ == SansLettre && EstMotElideEnMinuscules(mot_)) {
    casse_ = Minuscules;
  }
  return casse_;
}

bool NoeudEN::EstMotInconnuEnMinuscules() const {
  // InitialePhrase is included because the place in the sentence explains that capital: the word
  // may well be a lower-case one.
  return !ALectureCompatibleAvecCasse() && Est(this, {ClasseCasse::Minuscules, ClasseCasse::InitialePhrase});
}

// The checking context of the document that the sentence belongs to, which knows its names, code terms and habits;
// none for a sentence read alone.
const CtrlCorr* NoeudEN::DonneControleDuDocument() const {
  const AnalyseurEN* analyseur = hypothese_ ? hypothese_->DonneAnalyseur() : nullptr;
  return analyseur ? analyseur->DonneCtrlCorr() : nullptr;
}

bool NoeudEN::EstTermeDeCode() const {
  const CtrlCorr* controle = DonneControleDuDocument();
  return controle && UniCaractere::EstLettre(PremierCar(mot_)) && controle->EstTermeDeCode(mot_);
}

bool NoeudEN::EstPlurielDUnTermeDeCode() const {
  const CtrlCorr* controle = DonneControleDuDocument();
  const Vue mot = mot_;
  // Only the final "s" is removed: "APIs" asks about "API", "Promises" about "Promise". The length
  // test leaves at least two characters, so "is" does not ask about "i".
  return controle && mot.size() > 2 && mot.ends_with(u's') && UniCaractere::EstLettre(PremierCar(mot_)) &&
         controle->EstTermeDeCode(mot.substr(0, mot.size() - 1));
}

bool NoeudEN::EstDansUnDocumentAuxTraitsEspaces() const {
  const CtrlCorr* controle = DonneControleDuDocument();
  return controle && controle->DocumentAuxTraitsEspaces();
}

bool NoeudEN::EstNomDuDocument() const {
  // "teh" respelt "they" and "there" made "they" add lower case that the text did not have: a word of the grammar set
  // with its capital mid-sentence is a slip however often it comes, and the fixed text must read as its source did.
  if (Est(this, {Tag::PRP, Tag::PRPS, Tag::DT, Tag::PDT, Tag::CC, Tag::TO, Tag::MD, Tag::EX, Tag::WDT, Tag::WP,
                 Tag::WPS, Tag::WRB}))
    return false;
  const CtrlCorr* controle = DonneControleDuDocument();
  return controle && controle->EstNomDuDocument(mot_);
}

bool NoeudEN::EstEcritPlusTot() const {
  const CtrlCorr* controle = DonneControleDuDocument();
  return controle && controle->EstEcritPlusTot(mot_);
}

bool NoeudEN::EstEcritAilleurs() const {
  const CtrlCorr* controle = DonneControleDuDocument();
  return controle && (controle->EstEcritPlusTot(mot_) || controle->EstRepeteDansLeDocument(mot_));
}

bool NoeudEN::EstRepeteEnMinusculesDansLeDocument() const {
  const CtrlCorr* controle = DonneControleDuDocument();
  return controle && controle->EstRepeteDansLeDocument(mot_);
}

bool NoeudEN::EstDansUnDocumentAvecCode() const {
  const CtrlCorr* controle = DonneControleDuDocument();
  return controle && controle->DocumentAvecCode();
}

bool NoeudEN::EstPlurielTenuPourUnParLeDocument() const {
  const CtrlCorr* controle = DonneControleDuDocument();
  const NoeudEN* avant = Precedent();
  // The key is the two words as written, joined by one blank whatever separates them in the text.
  // The first word of a sentence has no left neighbour and gives false.
  return controle && avant && controle->EstPlurielTenuPourUnDansLeDocument(ChaineN(avant->DonneMot()) + u" " + mot_);
}

bool NoeudEN::NoeudOriginalALectureCompatible() const {
  const NoeudEN* original = hypothese_->DonneNoeudOriginal(this);
  // A node without an original has nothing to contradict it and counts as compatible.
  return !original || original->ALectureCompatibleAvecCasse();
}

bool NoeudEN::EstSigleAvecPoints() const {
  for (std::size_t i = 0; i < mot_.size(); ++i) {
    // Capitals at even positions, full stops at odd ones: "U.S." passes.
    if (i % 2 == 0 ? !UniCaractere::EstMajuscule(mot_[i]) : mot_[i] != u'.') return false;
  }
  // Four characters at least, so "J." and "U.S" fail, while "U.S.A" passes without its last stop.
  // An empty word skips the loop and fails here.
  return mot_.size() >= 4;
}

bool NoeudEN::EstDecennieCourte() const {
  // "10s" to "90s"; "00s" fails on its first digit.
  return mot_.size() == 3 && mot_[0] >= u'1' && mot_[0] <= u'9' && mot_.TerminePar(u"0s");
}

bool NoeudEN::EstDecennieLongue() const {
  // "1000s" to "2990s": the last digit before the "s" must be 0, so "1965s" fails.
  return mot_.size() == 5 && (mot_[0] == u'1' || mot_[0] == u'2') && UniCaractere::EstChiffre(mot_[1]) &&
         UniCaractere::EstChiffre(mot_[2]) && mot_.TerminePar(u"0s");
}

// ---- Tag and context ----

Flexion NoeudEN::DonneNoFormeSelonTag() const {
  switch (tag_) {
    case Tag::VBD:
      return Flexion::Passe;
    case Tag::VBG:
      return Flexion::ParticipePresent;
    case Tag::VBN:
      return Flexion::ParticipePasse;
    case Tag::VBZ:
      return Flexion::TroisiemeSing;
    default:
      return Flexion::Base;
  }
}

// The words are tested before the tags because these forms of "be" have inflections of their own:
// "was" under VBD would otherwise end as Flexion::Passe.
Flexion NoeudEN::DonneNoFlexionSelonTag() const {
  if (EstMot(u"am")) return Flexion::BeAm;
  if (EstMot(u"was")) return Flexion::BeWas;
  if (EstMot(u"are")) return Flexion::BeAre;
  if (Est(this, {u"those", u"these", u"others", u"ones"}) || Est(this, {Tag::NNS, Tag::NNPS})) return Flexion::Pluriel;
  if (Est(this, {Tag::JJR, Tag::RBR})) return Flexion::Comparatif;
  if (Est(this, {Tag::JJS, Tag::RBS})) return Flexion::Superlatif;
  return DonneNoFormeSelonTag();
}

ClasseTag NoeudEN::DonneClassePourHote() const {
  switch (categ_) {
    case Categorie::NP:
      return ClasseTag::NomPropre;
    case Categorie::Noun:
      return ClasseTag::NomCommun;
    case Categorie::Adj:
      return ClasseTag::Adjectif;
    case Categorie::Verb:
      return ClasseTag::Verbe;
    case Categorie::Adv:
      return ClasseTag::Adverbe;
    case Categorie::Symbol:
    case Categorie::Punct:
      return ClasseTag::Ponctuation;
    case Categorie::Contraction:
      // The category does not tell what kind of word a contraction stands for, so the tag decides.
      return DonneClasseTag(tag_);
    default:
      return ClasseTag::Autre;
  }
}

bool NoeudEN::EstDebutFenetre() const {
  // A conjunction opens a window only outside a chunk; one that joins words within a single chunk
  // does not cut it.
  return chunk_ == Chunk::B_SBAR || tag_ == Tag::ParentheseOuvrante || (tag_ == Tag::CC && chunk_ == Chunk::O);
}

bool NoeudEN::EstFrontiereFenetre() const {
  if (chunk_ != Chunk::O) return false;
  // A hyphen that touches the word before it belongs to that word and is no boundary. One with a
  // blank before it is, like the other signs with this tag.
  if (tag_ == Tag::DeuxPoints) return !(EstMotExact(u"-") && EstCollayAuPrecedent());
  return Est(this, {Tag::CC, Tag::IN, Tag::Virgule, Tag::ParentheseFermante});
}

bool NoeudEN::EstFinFrontiereFenetre() const {
  // Only the last of a run of boundaries: in ", and" with both outside a chunk, the "and" but not
  // the comma. A boundary that ends the sentence qualifies, since Est is false on a null
  // neighbour.
  return EstFrontiereFenetre() && !Est(suivant_, &NoeudEN::EstFrontiereFenetre);
}

bool NoeudEN::EstDansMemeSegmentQue(const NoeudEN* autre, bool toleranceParentheses) const {
  if (!autre) return false;
  const JetonsNoeud* jetons = DonneRefJetonsDebut();
  const JetonsNoeud* autresJetons = autre->DonneRefJetonsDebut();
  if (jetons && autresJetons) {
    if (jetons->cellule->PosDansMemeSegment(jetons->premierJeton, autresJetons->premierJeton)) return true;
    // Two different segments settle the question unless parentheses are tolerated. When either
    // node has no tokens in the host's text, the search below decides, whatever the tolerance.
    if (!toleranceParentheses) return false;
  }
  // The search excludes both ends, so a bracket given as one of the two nodes does not separate
  // them.
  return !ChercheNoeudEntre(autre, &NoeudEN::EstParentheseOuCrochet);
}

bool NoeudEN::EstEntreGuillemets() const {
  return EstEntreSignesJumeles(this, [](const NoeudEN* signe) { return signe->EstGuillemet(); });
}

bool NoeudEN::EstEntreParentheses() const {
  // Any paired sign other than a quotation mark or an apostrophe counts, square brackets included.
  // The lambda must capture nothing, since it is passed as a plain function pointer.
  return EstEntreSignesJumeles(this, [](const NoeudEN* signe) {
    return !signe->EstGuillemet() && !signe->DonneMot().Contient(u'\'', Malgray::Variante);
  });
}

// ---- Corrections ----

bool NoeudEN::EstDansCorrectionDeCode(TypeRegle type) const {
  const CorrectionCandidate* correction = hypothese_->DonneCorrectionCouvrant(this);
  return correction && correction->DonneCodeRegle() == type;
}

const NoeudEN* NoeudEN::DonneNoeudAvantCorrectionCode21() const {
  const NoeudEN* resultat = this;
  // Goes up to the top without stopping at the first match, so the earliest such correction wins.
  // If a node and its parent both lie in one, the result is first the parent, then the
  // grandparent. Without any, it is the node itself.
  for (const NoeudEN* noeud = this; noeud->noeudParent_; noeud = noeud->noeudParent_) {
    if (noeud->EstDansCorrectionDeCode(TypeRegle::Regionalisme)) resultat = noeud->noeudParent_;
  }
  return resultat;
}

}  // namespace parlix
