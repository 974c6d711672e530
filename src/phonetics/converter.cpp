// Turns an English transcription into IPA, or into a respelling that a reader of English can say aloud.
#include "guides/article.h"
#include "phonetics/phonemes.h"
#include "phonetics/phonetics.h"

namespace parlix::dicophono {
namespace {

using namespace phonemes;

constexpr char16_t kAI = u'á';  // the vowel of "eye"

// The variant that replaces a phoneme under some rule.
struct Substitution {
  // The phoneme to replace, except in kAIEtConsonne, where it is the consonant that follows the
  // vowel.
  char16_t code;
  const InfoPhoneme* variante;
};

// Applied whatever comes next. Since "ó" is here and not in the next table, its r is in
// parentheses even before a vowel.
constexpr Substitution kToujoursAuRoyaumeUni[] = {{u'ó', &kOrSansR}, {u'ɒ', &kOBritannique}, {u'o', &kOhBritannique}};
// Applied where no vowel follows directly. The phoneme "e" is missing because it has an exception
// of its own in VarianteBritannique.
constexpr Substitution kSansRSaufDevantVoyelle[] = {
    {u'ÿ', &kOorSansR}, {u'î', &kEerSansR}, {u'ę', &kAirSansR}, {u'è', &kUrSansR}, {u'ɑ', &kArSansR}};
constexpr Substitution kVoyelleEtR[] = {{u'æ', &kArr}, {u'ɛ', &kErr}, {u'ɪ', &kIrr}, {u'ɒ', &kOrr}, {u'ʌ', &kUrr}};
constexpr Substitution kAIEtConsonne[] = {{u'b', &kIbe}, {u'd', &kIde}, {u'f', &kIfe}, {u'k', &kIke},
                                          {u'l', &kIle}, {u'm', &kIme}, {u'n', &kIne}, {u'p', &kIpe},
                                          {u'r', &kIre}, {u'v', &kIve}, {u'z', &kIze}};

// A null result means that the rule does not apply, and the callers then go on to their next rule
// or to the plain phoneme.
const InfoPhoneme* Variante(std::span<const Substitution> substitutions, char16_t code) {
  for (const Substitution& substitution : substitutions) {
    if (substitution.code == code) return substitution.variante;
  }
  return nullptr;
}

// Searches the transcription table alone, so the variants are not found here. A character that is
// no phoneme gives null.
const InfoPhoneme* Phoneme(char16_t code) {
  for (const InfoPhoneme& phoneme : kTablePhonemesEN) {
    if (phoneme.code == code) return &phoneme;
  }
  return nullptr;
}

// The value 0 stands for the absence of a neighbour, so the start and the end of a transcription
// count as boundaries, like the marks.
bool EstFrontiere(char16_t c) { return c == 0 || EstMarque(c); }

// Null means that the British form is the one in the common table.
const InfoPhoneme* VarianteBritannique(const ContexteTraduction& contexte) {
  const char16_t code = contexte.DonneCaractere();
  if (const InfoPhoneme* variante = Variante(kToujoursAuRoyaumeUni, code)) return variante;
  const InfoPhoneme* suivant = Phoneme(contexte.DonneCaractereSuivant());
  // A syllable mark is not a vowel either, so it silences the r even when the next syllable opens
  // with a vowel.
  const bool rMuet = suivant ? suivant->sorte != Voyelle : contexte.DonneCaractereSuivant() == 0;
  if (!rMuet) return nullptr;
  // Before a mark, "e" keeps its full r; at the end or before a consonant it becomes "ə(ɹ)".
  if (code == u'e') return suivant && suivant->sorte == SortePhoneme::Marque ? nullptr : &kUhrSansR;
  return Variante(kSansRSaufDevantVoyelle, code);
}

// Each rule below emits its phonemes, and consumes the characters after the current one that they stand for.
void Emets(ContexteTraduction& contexte, std::initializer_list<const InfoPhoneme*> emis, int consommays = 0) {
  contexte.phonemes.insert(contexte.phonemes.end(), emis);
  // The current character is not counted here, since the converter methods step over it
  // themselves.
  contexte.position += consommays;
}

// English spells this vowel together with the consonant after it: "night", "ice", "time".
void AppliqueRegleDiphtongueAI(ContexteTraduction& contexte) {
  const char16_t suivant = contexte.DonneCaractereSuivant();
  // Both neighbours are read before the first Emets, which may move the position and so change
  // what these offsets point at.
  const char16_t dApres = contexte.DonneCaractereSuivant(2);
  // At the start of a syllable the vowel is spelt "eye", after another sound "igh".
  const InfoPhoneme* voyelle = EstFrontiere(contexte.DonneCaracterePrecedent()) ? Phoneme(kAI) : &kIgh;
  if (EstFrontiere(suivant)) return Emets(contexte, {voyelle});
  if (suivant == u's') return Emets(contexte, {&kIce}, 1);
  // "láts" gives "l", "igh", "t", "s", hence "lights"; both consonants are consumed.
  if (suivant == u't' && dApres == u's') return Emets(contexte, {&kIgh, Phoneme(suivant), &kS}, 2);
  if (suivant == u't') return Emets(contexte, {&kIgh, Phoneme(suivant)}, 1);
  // These consonants have no spelling with a silent e. The apostrophe keeps their letters apart
  // from those of the vowel: "láð" gives "ligh’dh".
  if (Contient(u"STZgðθ", suivant)) {
    const InfoPhoneme* consonne = suivant == u'T' ? &kCh : suivant == u'g' ? &kG : Phoneme(suivant);
    return Emets(contexte, {voyelle, &kApostrophe, consonne}, 1);
  }
  const InfoPhoneme* avecEMuet = Variante(kAIEtConsonne, suivant);
  // Nothing is consumed, so the next character is converted in its own turn with its own rules.
  if (!avecEMuet) return Emets(contexte, {&kIgh});
  Emets(contexte, {avecEMuet}, 1);
  // "child" is "chile’d": the apostrophe keeps the e silent, and the consonant is spelt as if it stood alone.
  if (const InfoPhoneme* consonne = Phoneme(dApres); consonne && consonne->sorte == Consonne) {
    // The separate context matters: the method called here clears the phonemes of the context it
    // gets, which would erase what this rule has already emitted.
    ContexteTraduction seule({&dApres, 1}, contexte.region);
    DonneConvertisseurPhonetiqueAPA()->DonnePrononciationFigureeCaractere(seule);
    Emets(contexte, {&kApostrophe, seule.phonemes.front()}, 1);
  }
}

// "tch", "ff", "ss" and "gh" are needed only where the plain letters would be misread.
const InfoPhoneme* ConsonneSimplifiee(const ContexteTraduction& contexte) {
  const char16_t avant = contexte.DonneCaracterePrecedent();
  switch (contexte.DonneCaractere()) {
    case u'T':
      return EstFrontiere(avant) ? &kCh : nullptr;
    case u'f':
      return EstFrontiere(avant) || avant == u's' || avant == kAI ? &kF : nullptr;
    case u's':
      return EstFrontiere(avant) || avant == u't' || avant == kAI ? &kS : nullptr;
    case u'g':
      // A plain g before these vowels could be read as a j, so null keeps the "gh" of the table:
      // "gɪv" gives "ghiv", but "bæg" gives "bag".
      return !Contient(u"áîīɛɪ", contexte.DonneCaractereSuivant()) && avant != kAI ? &kG : nullptr;
    default:
      return nullptr;
  }
}

void EmetsFiguree(ContexteTraduction& contexte, const InfoPhoneme& phoneme) {
  const InfoPhoneme* avecR = Variante(kVoyelleEtR, phoneme.code);
  // The r must follow directly. A syllable mark between the two prevents the merger, and each is
  // then spelt on its own.
  if (avecR && contexte.DonneCaractereSuivant() == u'r') return Emets(contexte, {avecR}, 1);
  if (phoneme.code == kAI) return AppliqueRegleDiphtongueAI(contexte);
  const InfoPhoneme* simple = ConsonneSimplifiee(contexte);
  Emets(contexte, {simple ? simple : &phoneme});
}

// Holds no state: position, accent and emitted phonemes live in the context, so one instance can
// serve all conversions.
class ConvertisseurPhonetiqueAPA final : public ConvertisseurPhonetique {
 public:
  const InfoPhoneme* DonneInfoPhoneme(char16_t code) const override { return Phoneme(code); }

  ChaineN DonneAPICaractere(ContexteTraduction& contexte) const override {
    contexte.phonemes.clear();
    const char16_t code = contexte.DonneCaractere();
    const InfoPhoneme* phoneme = contexte.region.code == kRoyaumeUni ? VarianteBritannique(contexte) : nullptr;
    if (!phoneme) phoneme = Phoneme(code);
    // Moves on before the return for unknown characters, which are copied as they are; otherwise
    // the loop in Convertis would not end.
    ++contexte.position;
    if (!phoneme) return ChaineN(1, code);
    Emets(contexte, {phoneme});
    return phoneme->api;
  }

  ChaineN DonnePrononciationFigureeCaractere(ContexteTraduction& contexte) const override {
    using enum ContexteTraduction::Accent;
    contexte.phonemes.clear();
    const char16_t code = contexte.DonneCaractere();
    const InfoPhoneme* phoneme = Phoneme(code);
    // The accent set here lasts until the next mark, and a plain syllable mark clears it. Thus
    // "əˈbUt" gives "uh-BOWT".
    if (EstMarque(code))
      contexte.accent = code == kAccentPrimaire ? Primaire : code == kAccentSecondaire ? Secondaire : Aucun;
    // A stress mark at the very start sets the accent but emits nothing, or the respelling would
    // open with a hyphen.
    const bool accentInitial = contexte.position == 0 && (code == kAccentPrimaire || code == kAccentSecondaire);
    if (phoneme && !accentInitial) EmetsFiguree(contexte, *phoneme);
    ++contexte.position;
    if (!phoneme) return ChaineN(1, code);

    ChaineN texte;
    for (const InfoPhoneme* emis : contexte.phonemes) texte += emis->figuree;
    if (contexte.accent == Primaire) return texte.Majusculise();
    // The second test avoids an empty pair of tags for a secondary stress at the very start.
    return contexte.accent == Secondaire && !accentInitial ? Joins({u"<syllabe_sec>", texte, u"</syllabe_sec>"})
                                                           : texte;
  }

  ChaineN DonneAPI(Vue transcription) const override {
    return Convertis(transcription, &ConvertisseurPhonetique::DonneAPICaractere);
  }

  ChaineN DonnePrononciationFiguree(Vue transcription) const override {
    return Convertis(transcription, &ConvertisseurPhonetique::DonnePrononciationFigureeCaractere);
  }

  NotePhoneme DonneNotePhoneme(char16_t code) const override {
    for (const InfoPhoneme* sansR : {&kOrSansR, &kOorSansR, &kEerSansR, &kAirSansR, &kUrSansR, &kArSansR}) {
      if (sansR->code == code) return {u"(\u2009ɹ\u2009)", u"Linking R", static_cast<int>(Guide::Phon_RinEnglish)};
    }
    return {};
  }

 private:
  // The two conversions share this loop and differ in the step given as a member pointer. Each
  // step must advance the position by at least one character.
  ChaineN Convertis(Vue transcription, ChaineN (ConvertisseurPhonetique::*pas)(ContexteTraduction&) const) const {
    ContexteTraduction contexte = DonneUtilitairePhonetiqueEN()->CreeContexteTraduction(transcription);
    ChaineN texte;
    while (!contexte.EstTerminay()) texte += (this->*pas)(contexte);
    return texte;
  }
};

}  // namespace

const ConvertisseurPhonetique* DonneConvertisseurPhonetiqueAPA() {
  static const ConvertisseurPhonetiqueAPA convertisseur;
  return &convertisseur;
}

}  // namespace parlix::dicophono
