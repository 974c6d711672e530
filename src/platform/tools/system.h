// All that depends on the operating system: files, mapping, locks, clocks and the loading of libraries.
// Failures on files throw ErreurFichier with the path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/tools/stream.h"

namespace sdd {

using UniChemin = std::string;

// A read-only mapped file. The streams that it gives must not outlive it.
class FichierMMap {
 public:
  explicit FichierMMap(UniChemin chemin);
  FichierMMap(const FichierMMap&) = delete;
  FichierMMap& operator=(const FichierMMap&) = delete;
  ~FichierMMap();

  const UniChemin& Chemin() const { return chemin_; }
  std::string_view Octets() const { return octets_; }
  FluxEntree Flux() const { return FluxEntree(octets_, chemin_); }
  // Lets the system take back the pages of a part of the file that was read once and will be read only here and there:
  // they count in the program's memory again only when they are. Bytes outside the file are left alone.
  void Relache(std::string_view partie) const;

 private:
  UniChemin chemin_;
  std::string_view octets_;
};

bool FichierExiste(const UniChemin& chemin);
std::string LisFichier(const UniChemin& chemin);
// Replaces the file in one step: whatever happens, it holds either its old bytes or all the new ones.
void EcrisFichier(const UniChemin& chemin, std::string_view octets);
// Removes the copies that writers of this file left when they were killed. Only a caller that excludes every other
// writer, by a lock, may call it.
void RetireCopiesAbandonnees(const UniChemin& chemin);
UniChemin CheminExecutable();
// The program or library that holds this code or data; empty when none does.
UniChemin CheminDuCode(const void* adresse);
// What changes whenever the file's bytes are written, renamed over or touched: its device, inode, size and times of
// modification and of status change. Empty when the file cannot be reached.
std::string DonneEtatFichier(const UniChemin& chemin);
// Gives the memory that the process has freed back to the system, after a large structure that was only needed for a
// moment: what the process holds then counts no more than what it uses.
void RendMemoireLibre();

// Excludes other processes and threads that lock the same path, which is created when missing.
class VerrouFichier {
 public:
  explicit VerrouFichier(const UniChemin& chemin);
  VerrouFichier(const VerrouFichier&) = delete;
  VerrouFichier& operator=(const VerrouFichier&) = delete;
  ~VerrouFichier();

 private:
  int descripteur_;
};

// Time in 1/`parSeconde` of a second: on the wall, and spent by the calling thread.
std::int64_t DonneTempsAbsolu(int parSeconde);
std::int64_t DonneTempsThread(int parSeconde);

// Its code stays mapped until the process ends, since the platform keeps objects that a module made.
class BibliothequeDynamique {
 public:
  explicit BibliothequeDynamique(const UniChemin& chemin);
  // Throws when the library does not export the name.
  void* Symbole(const char* nom) const;

 private:
  std::unique_ptr<void, int (*)(void*)> poignee_;
};

}  // namespace sdd
