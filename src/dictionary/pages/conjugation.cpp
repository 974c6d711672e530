// Lays the conjugation page out, and fills it from the dictionary.
#include "dictionary/pages/conjugation.h"

#include "dictionary/inflections.h"
#include "dictionary/queries/word_result.h"
#include "guides/article.h"

namespace parlix {

using enum ModeConjugaison;
using enum TempsConjugaison;

struct XMLGenerateurConjugaisonsImplEN::Temps {
  ModeConjugaison mode;
  TempsConjugaison temps;
};

// Gathers the summary while the page is written. DonneApercuConjugaisons sets longueurMax by
// position, so it must stay the first member.
struct XMLGenerateurConjugaisonsImplEN::ApercuConjugaisons {
  void AjouteAApercu(Vue pronom, Vue forme) {
    // The limit is tested before and after an addition, so the text can pass it once and gets one
    // ellipsis. With a limit of 10, a first entry of 6 characters stays; one of 8 makes 6 + 2 + 8
    // = 16, the ellipsis makes 17, and later calls add and count nothing.
    if (texte.size() > longueurMax) return;
    texte += Joins({texte.empty() ? u"" : u", ", pronom, pronom.empty() ? u"" : u" ", forme});
    ++nbFormes;
    if (texte.size() > longueurMax) texte += u'…';
  }

  std::size_t longueurMax;
  int nbFormes = 0;
  ChaineN texte = {};
};

namespace {

struct Rubrique {
  Vue ident;
  Vue libelle;
  Guide guide;
};

// In the order of their enumerations.
constexpr Rubrique kModes[] = {{u"indicative", u"Indicative", Guide::Gram_Mood},
                               {u"subjunctive", u"Subjunctive", Guide::Gram_SubjunctiveMood},
                               {u"conditional", u"Conditional", Guide::Gram_Mood},
                               {u"imperative", u"Imperative", Guide::Gram_Mood},
                               {u"participle", u"Participle", Guide::Gram_VerbParticiples},
                               {u"infinitive", u"Infinitive", Guide::Gram_Mood}};
// GenereTemps indexes this by the value of the enumerator: Futur is 3 and finds "future". A tense
// inserted in one list alone would shift the labels after it.
constexpr Rubrique kTemps[] = {{u"present", u"Present", Guide::Gram_Present},
                               {u"past", u"Past", Guide::Gram_Past},
                               {u"perfect", u"Perfect", Guide::Gram_Tense},
                               {u"future", u"Future", Guide::Gram_Future},
                               {u"presentperfect", u"Present\u00A0perfect", Guide::Gram_PresentPerfect},
                               {u"pastperfect", u"Past\u00A0perfect", Guide::Gram_PastPerfect},
                               {u"futureperfect", u"Future\u00A0perfect", Guide::Gram_FuturePerfect}};

struct TempsDuMode {
  ModeConjugaison mode;
  std::initializer_list<TempsConjugaison> temps;
};

// The rows give the order on the page. The participle and the infinitive must come last in both
// tables: GenereAuxiliaire clears the highlight after their lines, and a mode placed below would
// show none. This layout makes 36 + 24 + 12 + 3 + 2 + 2 = 79 lines for an aspect.
const TempsDuMode kDispositionComplete[] = {
    {Indicatif, {Present, Passe, Futur, PresentParfait, PasseParfait, FuturParfait}},
    {Subjonctif, {Present, Passe, PresentParfait, PasseParfait}},
    {Conditionnel, {Present, Parfait}},
    {Imperatif, {Present}},
    {Participe, {Present, Passe}},
    {Infinitif, {Present, Parfait}}};
const TempsDuMode kDispositionCondensee[] = {
    {Indicatif, {Present, Passe, Futur, FuturParfait, PresentParfait, PasseParfait}},
    {Subjonctif, {Present, Passe}},
    {Conditionnel, {Present, Parfait}},
    {Imperatif, {Present}},
    {Infinitif, {Present}},
    {Participe, {Present, Passe}}};

constexpr ListeNosFlexions kFlexionsVerbales = {Flexion::ParticipePasse, Flexion::Passe, Flexion::ParticipePresent,
                                                Flexion::TroisiemeSing,  Flexion::BeAm,  Flexion::BeAre,
                                                Flexion::BeWas};
constexpr int kFrequenceFormeDeBase = 100;

}  // namespace

const ChaineN& XMLGenerateurConjugaisonsImplEN::DonneHTMLConjugaisons() {
  return GenereHTMLConjugaisons(estCondensay_);
}

// The summary is a by-product of a full run: EcrisConjugaison hands over each line while apercu_
// is set. The run also writes page text and adds to nbConjugaisons_. It takes the full layout,
// since the condensed one passes no pronouns.
ChaineN XMLGenerateurConjugaisonsImplEN::DonneApercuConjugaisons(std::size_t longueurMax, int* nbFormes) {
  ApercuConjugaisons apercu{longueurMax};
  apercu_ = &apercu;
  GenereHTMLConjugaisons(false);
  // It points to a local, so it must be cleared before the return, or the next page would write to
  // a dead object.
  apercu_ = nullptr;
  if (nbFormes) *nbFormes = apercu.nbFormes;
  return apercu.texte;
}

const ChaineN& XMLGenerateurConjugaisonsImplEN::GenereHTMLConjugaisons(bool dispositionCondensee) {
  // Counts inflections, not spellings. The base alone gives 1 and a word without conjugation 0:
  // both get a page with a heading and no table.
  const bool aFormes = flexions.size() > 1;
  GenereHTMLEntete(u"dicos_lexivane_conjugaisons");
  GenereDebutOuvrage();
  GenereDebutEntete(u"conjugaison", u"Conjugation", aFormes);
  if (aFormes) texteXML_ += Formate(u"<lien_compact actif=\"%d\"/>", estCondensay_);
  GenereFinEntete();
  if (aFormes) {
    // GenereAuxiliaire ends with no highlight. Without this copy, put back below, a page made
    // after a summary by the same generator would highlight nothing.
    const ChaineN surlignage = DonneChaineASurligner();
    texteXML_ += u"<listeauxiliaire>";
    GenereAuxiliaire(Aspect::Simple, dispositionCondensee);
    GenereAuxiliaire(Aspect::Progressif, dispositionCondensee);
    texteXML_ += u"</listeauxiliaire>\n";
    MetsChaineASurligner(surlignage);
  }
  return FermePage();
}

// It leaves nothing highlighted, so only the simple aspect shows the form that was looked up.
void XMLGenerateurConjugaisonsImplEN::GenereAuxiliaire(Aspect aspect, bool dispositionCondensee) {
  const bool simple = aspect == Aspect::Simple;
  texteXML_ += Formate(u"<auxiliaire lang=\"en\" ident=\"%s\" actif=\"vrai\" forme_condensee=\"%d\"><type>%s</type>\n",
                       simple ? u"simple" : u"progressif", estCondensay_, simple ? u"Simple" : u"Progressive");
  // The base form and the participles are in most lines: each is highlighted only in its own.
  const ChaineN surlignage = DonneChaineASurligner();
  const auto estForme = [&](Flexion flexion) { return surlignage == DonneFormesJointes(flexion); };
  // Looked up, "walked" is the past participle, so it stays unmarked in "have walked" and lights
  // up in the participle line alone. "walks" matches none of the three and stays highlighted
  // through the finite modes.
  if (estForme(Flexion::Base) || estForme(Flexion::ParticipePresent) || estForme(Flexion::ParticipePasse)) {
    MetsChaineASurligner({});
  }
  // The two tables must have the same number of rows, now 6: the conditional yields an array that
  // can be looped over only if both have the same type.
  for (const auto& [mode, liste] : dispositionCondensee ? kDispositionCondensee : kDispositionComplete) {
    const Rubrique& rubrique = kModes[static_cast<int>(mode)];
    texteXML_ += Formate(u"<mode ident=\"%s\" type=\"%s\" guide=\"%d\">", rubrique.ident, rubrique.libelle,
                         static_cast<int>(rubrique.guide));
    for (TempsConjugaison temps : liste) {
      const bool estSaLigne = mode == Participe
                                  ? estForme(temps == Present ? Flexion::ParticipePresent : Flexion::ParticipePasse)
                                  : mode == Infinitif && temps == Present;
      if (estSaLigne) MetsChaineASurligner(surlignage);
      GenereTemps({mode, temps}, aspect, dispositionCondensee);
      // Cleared at once, or the next line would keep it: after "walking" the past participle must
      // start bare. It also leaves the progressive aspect, which comes second, with an empty
      // highlight.
      if (mode == Participe || mode == Infinitif) MetsChaineASurligner({});
    }
    texteXML_ += u"</mode>\n";
  }
  texteXML_ += u"</auxiliaire>\n";
}

void XMLGenerateurConjugaisonsImplEN::GenereTemps(const Temps& temps, Aspect aspect, bool dispositionCondensee) {
  const Rubrique& rubrique = kTemps[static_cast<int>(temps.temps)];
  const bool infinitifComplet = temps.mode == Infinitif && !dispositionCondensee;
  // Turns "present" into "presentprogressive". It follows the generator's setting and not the
  // layout argument, which is false for a summary even when the page is condensed.
  const bool suffixe = aspect == Aspect::Progressif && estCondensay_ && temps.mode != Participe && !infinitifComplet;
  texteXML_ += Formate(u"<temps ident=\"%s%s\" guide=\"%d\" idNum=\"%d\"><type>%s</type>\n", rubrique.ident,
                       suffixe ? u"progressive" : u"",
                       static_cast<int>(infinitifComplet ? Guide::Gram_ConjugationIntro : rubrique.guide),
                       static_cast<int>(temps.temps), rubrique.libelle);
  for (Personne personne : DonnePersonnes(temps, aspect, dispositionCondensee)) {
    EcrisConjugaison(dispositionCondensee ? Vue() : DonnePronomConjugaison(temps.mode, personne),
                     ComposeFormeConjugaison(temps.mode, temps.temps, aspect, personne));
  }
  texteXML_ += u"</temps>\n";
}

// One for each line of a tense.
std::vector<Personne> XMLGenerateurConjugaisonsImplEN::DonnePersonnes(const Temps& temps, Aspect aspect,
                                                                      bool dispositionCondensee) const {
  using enum Personne;
  if (temps.mode == Participe || temps.mode == Infinitif) return {Aucune};
  if (temps.mode == Imperatif) return dispositionCondensee ? std::vector{You, We} : std::vector{You, We, YouPluriel};
  if (!dispositionCondensee) return {I, You, He, We, YouPluriel, They};
  // From here on the layout is condensed, and persons with the same form share a line. "be" needs
  // am, are, is and was, were; "walk" needs walk, walks and walked. With one line for each of the
  // four other tenses, that is 9 lines against 7.
  if (temps.mode != Indicatif || aspect != Aspect::Simple) return {Toutes};
  if (temps.temps == Present) return EstEtre() ? std::vector{I, You, He} : std::vector{I, He};
  if (temps.temps == Passe) return EstEtre() ? std::vector{I, You} : std::vector{I};
  return {Toutes};
}

void XMLGenerateurConjugaisonsImplEN::EcrisConjugaison(Vue pronom, Vue forme) {
  texteXML_ += Formate(u"<conjugaison pronom=\"%s\"><flexion>", pronom);
  SurligneVedette(forme);
  texteXML_ += u"</flexion>\n</conjugaison>\n";
  if (apercu_) apercu_->AjouteAApercu(pronom, forme);
  ++nbConjugaisons_;
}

std::unique_ptr<XMLGenerateurConjugaisonsImplEN> XMLConvertisseurConjugaisonsEN::ConvPageVide() const {
  auto generateur = std::make_unique<XMLGenerateurConjugaisonsImplEN>();
  generateur->GenereMotHomographe(analex_, mot_);
  generateur->MetsChaineASurligner(mot_.ChaineMotSansAffixes());
  // Without the option the page is condensed; only a stored 0 asks for the full layout.
  const auto condensay = options_.find(kOptionConjugaisonEstCondensay);
  generateur->MetsEstCondensay(condensay == options_.end() || condensay->second != 0);
  return generateur;
}

std::unique_ptr<XMLGenerateurConjugaisonsImplEN> XMLConvertisseurConjugaisonsEN::ConvGenerateur() const {
  auto generateur = ConvPageVide();
  CorpsConv(*generateur);
  return generateur;
}

void XMLConvertisseurConjugaisonsEN::CorpsConv(XMLGenerateurConjugaisonsImplEN& generateur) const {
  const MotResultatEN* mot = EnAnglais(mot_);
  const auto structure = mot ? mot->DonneStructureFlexionsVariantes() : nullptr;
  // A word that EnAnglais does not convert leaves structure null, so this test also guards the use
  // of mot after it.
  if (!structure || mot->EstModalOuSansConjugaison()) return;
  const ChaineN canonique = mot->FormeCanonique();
  // With no variants the structure itself holds the inflections. Otherwise the variant spelt like
  // the canonical form is taken, the last one if several match, and without a match the page has
  // no table. variante points into structure, which must outlive it.
  const StructureVarianteAnglais* variante = structure->variantes.empty() ? structure.get() : nullptr;
  for (const StructureVarianteAnglais& candidate : structure->variantes) {
    if (ChaineN(candidate.texte).NormaliseApostrophe(u'’') == canonique) variante = &candidate;
  }
  if (!variante) return;
  generateur.flexions[Flexion::Base].insert({canonique, kFrequenceFormeDeBase});
  for (const StructureFlexionAnglais& forme : variante->flexions) {
    if (kFlexionsVerbales.Contient(forme.flexion))
      generateur.flexions[forme.flexion].insert({forme.texte, forme.frequence});
  }
}

void XMLConvertisseurConjugaisonsEN::DonneOptionsLienConjugaison(Vue lien, OptionsConjugaison& options) {
  for (Vue debut : {kLienCondensay, kLienAffichagePhonetique}) {
    if (!lien.starts_with(debut)) continue;
    // After the prefix, "a=1&b=0" sets a to 1 and b to 0, replacing values already there. A
    // parameter that does not split in two is left out.
    for (Vue parametre : Jetonise(lien.substr(debut.size()), u'&')) {
      const std::vector<Vue> parties = Jetonise(parametre, u'=');
      if (parties.size() == 2) options[parties[0]] = static_cast<std::uint32_t>(DonneEntier(parties[1]));
    }
  }
}

}  // namespace parlix
