/*
 * Parses gettext message objects into one sorted map per language and answers look-ups from them.
 * A load copies every text out of the resource into a local map, then makes the handle if it is
 * null and stores the map under its language number. A look-up picks the map by the process-wide
 * interface language. Nothing locks the maps, so loads must be over before other threads call _Tr.
 */
#include "platform/tools/catalogue.h"

#include <QResource>
#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "platform/tools/exceptions.h"
#include "platform/tools/stream.h"

namespace sdd {
namespace {

using Messages = std::map<std::string, std::string>;

constexpr int kAnglais = 2;
constexpr char kFinDuContexte = '\x04';
// Atomic, so the language may change while other threads translate.
constinit std::atomic<int> gLangueInterface = kAnglais;

// Reads the text that the next (length, offset) pair of a table points at.
std::string_view LisTexte(FluxEntree& table) {
  const auto longueur = table.Lis<std::uint32_t>();
  const auto position = table.Lis<std::uint32_t>();
  // The jump to the text is made on a copy, so that the table itself stays just after the pair,
  // ready for the next call.
  FluxEntree texte = table;
  texte.Positionne(position);
  return texte.LisOctets(longueur);
}

Messages LisMessages(FluxEntree flux) {
  flux.LisSignature("\xDE\x12\x04\x95");
  flux.Lis<std::uint32_t>();  // revision
  const auto nombre = flux.Lis<std::uint32_t>();
  FluxEntree originaux = flux, traductions = flux;
  // Each table is walked by its own copy, while flux goes on to the next header field: the
  // originals' offset comes first, then the translations'.
  originaux.Positionne(flux.Lis<std::uint32_t>());
  traductions.Positionne(flux.Lis<std::uint32_t>());
  Messages messages;
  for (std::uint32_t i = 0; i < nombre; ++i)
    messages.emplace_hint(messages.end(), LisTexte(originaux), LisTexte(traductions));
  messages.erase("");  // the catalogue's header, which is no translation of the empty text
  return messages;
}

}  // namespace

class Catalogues {
 public:
  std::map<int, Messages> parLangue;
};

void InitLocaleAvecQRC(Catalogues** catalogues, const char* ressource, int langue) {
  const QResource fichier(ressource);
  if (!fichier.isValid()) throw exceptions::ErreurFichier(std::string(ressource) + ": no such resource");
  const QByteArray octets = fichier.uncompressedData();
  // A damaged catalogue throws here, before the handle is touched, so a catalogue already loaded
  // for the language stays in use.
  Messages messages = LisMessages(FluxEntree({octets.constData(), static_cast<std::size_t>(octets.size())}, ressource));
  if (!*catalogues) *catalogues = std::make_unique<Catalogues>().release();
  (*catalogues)->parLangue[langue] = std::move(messages);
}

void MetsLangueInterface(int langue) { gLangueInterface = langue; }

ChaineN _Tr(const Catalogues* catalogues, const char* msgid, const char* contexte) {
  if (!catalogues) return DepuisUtf8(msgid);
  const auto catalogue = catalogues->parLangue.find(gLangueInterface);
  if (catalogue == catalogues->parLangue.end()) return DepuisUtf8(msgid);
  // gettext joins a context and its message with byte 4, so "Open" in the context "menu" has the
  // key "menu\x04Open". A miss there does not fall back to the plain "Open".
  const auto message = catalogue->second.find(contexte ? std::string(contexte) + kFinDuContexte + msgid : msgid);
  return DepuisUtf8(message == catalogue->second.end() ? msgid : std::string_view(message->second));
}

}  // namespace sdd
