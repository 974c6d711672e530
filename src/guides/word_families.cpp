/*
 * Answers whether a word number belongs to the family of a predefined word. The families are spelt
 * out in a constant table; the first query resolves them through the dictionary into sets of word
 * numbers, and later queries only search those sets. The dictionary must be open before that first
 * query, since its result is kept for the rest of the run.
 */
#include "guides/word_families.h"

#include <map>
#include <set>

#include "dictionary/form.h"

namespace parlix {
namespace {

struct Famille {
  Mot cle;
  // Adjacent literals join into one string, so each but the last must end with a space, or two
  // words would merge.
  Vue membres;  // in the category of the key, separated by spaces
};

// Families do not chain: "book" is listed under Text and "novel" under Book, yet "novel" is not
// thereby in Text.
constexpr Famille kFamillesMotsConnus[] = {
    {Mot::Abstruse,
     u"abstract arcane complex complicated convoluted cryptic enigmatic esoteric impenetrable incomprehensible "
     u"inscrutable intricate mysterious obscure opaque perplexing profound puzzling recondite technical unfathomable "
     u"unintelligible"},
    {Mot::Book,
     u"almanac anthology atlas autobiography biography booklet brochure catalog cookbook dictionary encyclopedia "
     u"guidebook handbook manual manuscript memoir monograph novel novella pamphlet paperback primer publication text "
     u"textbook tome treatise volume"},
    {Mot::Coast,
     u"beach cape coastline headland peninsula promontory seaboard seacoast seashore seaside shore shoreline"},
    {Mot::Island, u"archipelago atoll cay isle islet reef"},
    {Mot::Magazine,
     u"bulletin digest fanzine gazette journal newsletter newspaper periodical quarterly tabloid weekly"},
    {Mot::ShowNoun,
     u"broadcast comedy concert documentary drama episode exhibition film movie musical opera pageant performance play "
     u"presentation production program recital revue series sitcom spectacle"},
    {Mot::Singer,
     u"baritone chorister contralto crooner diva rapper soloist songster songwriter soprano tenor vocalist"},
    {Mot::Text,
     u"article book chapter document essay excerpt extract inscription manuscript paragraph passage poem script "
     u"section story verse"},
    {Mot::Word,
     u"abbreviation acronym adjective adverb expression idiom locution name noun phrase preposition pronoun synonym "
     u"term verb"},
};

// Word numbers change with each build of the dictionary, so they are looked up once it is open.
std::map<Mot, std::set<std::uint32_t>> ResousFamilles() {
  std::map<Mot, std::set<std::uint32_t>> familles;
  for (const auto& [cle, membres] : kFamillesMotsConnus) {
    const FormeDico& chef = DonneFormePredefinie(cle);
    // A key without a form gets no family, so queries about it answer false.
    if (!chef) continue;
    // The key belongs to its own family, though its list does not repeat it.
    familles[cle].insert(chef->DonneNoMot());
    for (const Vue membre : Jetonise(membres, u' ')) {
      for (const FormeDico& forme : ChercheFormes(membre)) {
        // One spelling can have several forms: under a noun key, "novel" adds its noun, not its
        // adjective.
        if (forme->EstDuDicoPrincipal() && forme->DonneCategorie() == chef->DonneCategorie())
          familles[cle].insert(forme->DonneNoMot());
      }
    }
  }
  return familles;
}

}  // namespace

bool EstIdentiteDansFamilleMotConnu(Mot motConnu, std::uint32_t noMot) {
  // Concurrent first calls wait for one initialisation; the map is only read afterwards, so it
  // needs no lock.
  static const std::map<Mot, std::set<std::uint32_t>> familles = ResousFamilles();
  const auto famille = familles.find(motConnu);
  return famille != familles.end() && famille->second.contains(noMot);
}

}  // namespace parlix
