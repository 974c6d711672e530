/*
 * Wraps Linux calls in small owning types and functions, and turns most failures on files into
 * exceptions that carry the path and the system's message. Mapping a file and reading it whole
 * share one opening step, which yields a descriptor and the file's state. Writing fills a
 * neighbouring copy, flushes it and renames it over the target; the clean-up knows such copies by
 * the same suffix followed by a number. A lock is an open descriptor, held for as long as its
 * object lives.
 */
#include "platform/tools/system.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/tools/exceptions.h"

namespace sdd {
namespace {

// The default argument reads errno at the place of the call, so nothing that may change errno
// should run between the failed call and this one. Otherwise the caller saves the code and passes
// it.
[[noreturn]] void Echoue(const char* action, const UniChemin& chemin, int erreur = errno) {
  throw exceptions::ErreurFichier(std::string("cannot ") + action + " " + chemin + ": " +
                                  std::generic_category().message(erreur));
}

// Sole owner of a descriptor, with -1 for none. When the constructor throws, the destructor does
// not run, and there is nothing to close.
class Descripteur {
 public:
  Descripteur(const UniChemin& chemin, int mode) : numero_(open(chemin.c_str(), mode | O_CLOEXEC, 0666)) {
    if (numero_ < 0) Echoue("open", chemin);
  }
  Descripteur(const Descripteur&) = delete;
  Descripteur(Descripteur&& autre) noexcept : numero_(autre.Cede()) {}
  ~Descripteur() {
    if (numero_ >= 0) close(numero_);
  }
  int Numero() const { return numero_; }
  // Gives the number up without closing it: the destructor then sees -1, and closing falls to
  // whoever received it.
  int Cede() { return std::exchange(numero_, -1); }

 private:
  int numero_;
};

// A named pipe or a device in the place of a file would make open or read wait forever, or never end: the file is
// opened without waiting, and refused unless it is a regular file.
Descripteur OuvreFichierOrdinaire(const UniChemin& chemin, struct stat& etat) {
  Descripteur fichier(chemin, O_RDONLY | O_NONBLOCK);
  if (fstat(fichier.Numero(), &etat) != 0) Echoue("read", chemin);
  if (S_ISDIR(etat.st_mode)) Echoue("read", chemin, EISDIR);
  if (!S_ISREG(etat.st_mode)) {
    throw exceptions::ErreurFichier("cannot read " + chemin + ": not a regular file");
  }
  return fichier;
}

// A write may take only part of the bytes, so the loop drops what was taken and goes on; an
// interrupted call is tried again. On false, errno still holds the cause for the caller.
bool EcrisTout(int descripteur, std::string_view octets) {
  while (!octets.empty()) {
    const ssize_t ecrits = write(descripteur, octets.data(), octets.size());
    if (ecrits < 0 && errno != EINTR) return false;
    if (ecrits > 0) octets.remove_prefix(ecrits);
  }
  return fsync(descripteur) == 0;
}

// Works in whole units, rounded down: with 1000 per second, 2 s and 345,678,901 ns give 2000 + 345
// = 2345.
std::int64_t LisHorloge(clockid_t horloge, int parSeconde) {
  timespec temps{};
  clock_gettime(horloge, &temps);
  return temps.tv_sec * parSeconde + temps.tv_nsec * parSeconde / 1'000'000'000;
}

}  // namespace

FichierMMap::FichierMMap(UniChemin chemin) : chemin_(std::move(chemin)) {
  struct stat etat;
  const Descripteur fichier = OuvreFichierOrdinaire(chemin_, etat);
  // A mapping of length zero is an error for mmap, so an empty file keeps an empty view, which the
  // destructor takes as nothing to unmap.
  if (etat.st_size == 0) return;
  // The mapping stays valid after the descriptor closes at the end of this constructor.
  void* adresse = mmap(nullptr, etat.st_size, PROT_READ, MAP_PRIVATE, fichier.Numero(), 0);
  if (adresse == MAP_FAILED) Echoue("map", chemin_);
  octets_ = std::string_view(static_cast<const char*>(adresse), etat.st_size);
}

void FichierMMap::Relache(std::string_view partie) const {
  const auto debutFichier = reinterpret_cast<std::uintptr_t>(octets_.data());
  const auto debut = reinterpret_cast<std::uintptr_t>(partie.data());
  if (debut < debutFichier || debut + partie.size() > debutFichier + octets_.size()) return;
  // Only whole pages: those at the edges may hold bytes still in use.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // The start rounds up to a page and the end rounds down. With pages of 4096, bytes 100 to 9000
  // of the file release only 4096 to 8192; bytes 100 to 150 give a start of 4096 and an end of 0,
  // so nothing is released.
  const std::uintptr_t premiere = (debut + page - 1) / page * page;
  const std::uintptr_t fin = (debut + partie.size()) / page * page;
  // A private mapping that is never written reads the file's bytes again from the page cache.
  if (fin > premiere) madvise(reinterpret_cast<void*>(premiere), fin - premiere, MADV_DONTNEED);
}

FichierMMap::~FichierMMap() {
  if (!octets_.empty()) munmap(const_cast<char*>(octets_.data()), octets_.size());
}

// True for a folder too. A path that cannot be reached, for want of rights on a folder above it,
// counts as missing.
bool FichierExiste(const UniChemin& chemin) { return access(chemin.c_str(), F_OK) == 0; }

std::string LisFichier(const UniChemin& chemin) {
  struct stat etat;
  const Descripteur fichier = OuvreFichierOrdinaire(chemin, etat);
  std::string octets;
  char tampon[1 << 16];
  // Reads until the system reports the end, rather than relying on the size seen at opening. An
  // interrupted read returns -1, which keeps the loop going.
  while (const ssize_t lus = read(fichier.Numero(), tampon, sizeof tampon)) {
    if (lus < 0 && errno != EINTR) Echoue("read", chemin);
    if (lus > 0) octets.append(tampon, lus);
  }
  return octets;
}

constexpr std::string_view kSuffixeCopie = ".tmp";

void EcrisFichier(const UniChemin& chemin, std::string_view octets) {
  // The copy stands in the target's own folder, since rename cannot cross file systems. The
  // thread's number keeps threads that write the same file at once from sharing a copy.
  const UniChemin provisoire = chemin + std::string(kSuffixeCopie) + std::to_string(gettid());
  const Descripteur fichier(provisoire, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  struct stat ancien;
  // The copy is a new file, so it takes over the permission bits of the one it replaces: an old
  // 0640 stays 0640. Without an old file, the creation mode less the umask stands.
  if (stat(chemin.c_str(), &ancien) == 0) fchmod(fichier.Numero(), ancien.st_mode & 0777);
  // The bytes are flushed before the rename, so that the name never leads to a file whose contents
  // have not reached the disk.
  if (!EcrisTout(fichier.Numero(), octets) || rename(provisoire.c_str(), chemin.c_str()) != 0) {
    // Saved first because unlink may overwrite errno.
    const int erreur = errno;
    unlink(provisoire.c_str());
    Echoue("write", chemin, erreur);
  }
  // The new name lives in the folder: until the folder reaches the disk, a power cut may bring the old file back.
  const std::string dossier = std::filesystem::path(chemin).parent_path();
  const Descripteur repertoire(dossier.empty() ? "." : dossier, O_RDONLY | O_DIRECTORY);
  if (fsync(repertoire.Numero()) != 0) Echoue("write", chemin);
}

void RetireCopiesAbandonnees(const UniChemin& chemin) {
  namespace fs = std::filesystem;
  const fs::path fichier(chemin);
  const std::string prefixe = fichier.filename().native() + std::string(kSuffixeCopie);
  std::error_code erreur;
  for (const fs::directory_entry& voisin : fs::directory_iterator(fichier.parent_path(), erreur)) {
    const std::string nom = voisin.path().filename().native();
    // Demands at least one digit after the suffix and nothing else: for "a.txt", "a.txt.tmp123"
    // goes, while "a.txt.tmp" and "a.txt.tmp12b" stay.
    const bool estCopie = nom.size() > prefixe.size() && nom.starts_with(prefixe) &&
                          nom.find_first_not_of("0123456789", prefixe.size()) == std::string::npos;
    if (estCopie && voisin.is_regular_file(erreur)) fs::remove(voisin.path(), erreur);
  }
}

UniChemin CheminExecutable() { return std::filesystem::read_symlink("/proc/self/exe"); }

// The system names the program as it was started: without a slash, it was found on the search path.
UniChemin CheminDuCode(const void* adresse) {
  Dl_info info;
  if (dladdr(adresse, &info) == 0 || !info.dli_fname || !*info.dli_fname) return {};
  const UniChemin chemin = info.dli_fname;
  return chemin.find('/') == UniChemin::npos ? CheminExecutable() : chemin;
}

// A token to compare for equality, not to parse: 5 s and 70 ns are written "5.70", without
// padding.
std::string DonneEtatFichier(const UniChemin& chemin) {
  struct stat etat;
  if (stat(chemin.c_str(), &etat) != 0) return {};
  return std::to_string(etat.st_dev) + ' ' + std::to_string(etat.st_ino) + ' ' + std::to_string(etat.st_size) + ' ' +
         std::to_string(etat.st_mtim.tv_sec) + '.' + std::to_string(etat.st_mtim.tv_nsec) + ' ' +
         std::to_string(etat.st_ctim.tv_sec) + '.' + std::to_string(etat.st_ctim.tv_nsec);
}

void RendMemoireLibre() { malloc_trim(0); }

VerrouFichier::VerrouFichier(const UniChemin& chemin) {
  // Each lock opens the path anew, because flock ties the lock to the opening: this is what makes
  // two threads of one process exclude each other. If locking fails, the local owner closes the
  // descriptor.
  Descripteur fichier(chemin, O_RDWR | O_CREAT);
  while (flock(fichier.Numero(), LOCK_EX) != 0) {
    if (errno != EINTR) Echoue("lock", chemin);
  }
  descripteur_ = fichier.Cede();
}

// Closing the descriptor releases the lock; the file itself stays in place.
VerrouFichier::~VerrouFichier() { close(descripteur_); }

std::int64_t DonneTempsAbsolu(int parSeconde) { return LisHorloge(CLOCK_MONOTONIC, parSeconde); }
std::int64_t DonneTempsThread(int parSeconde) { return LisHorloge(CLOCK_THREAD_CPUTIME_ID, parSeconde); }

BibliothequeDynamique::BibliothequeDynamique(const UniChemin& chemin)
    : poignee_(dlopen(chemin.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE), dlclose) {
  if (!poignee_) throw exceptions::ErreurFichier(std::string("cannot load ") + dlerror());
}

void* BibliothequeDynamique::Symbole(const char* nom) const {
  void* adresse = dlsym(poignee_.get(), nom);
  if (!adresse) throw exceptions::ErreurFichier(std::string("the library does not export ") + nom);
  return adresse;
}

}  // namespace sdd
