// Checks a folder of data files against the manifest that was written with them.
// The manifest has a line for each file: its SHA-512 fingerprint in hexadecimal, its XXH3 checksum, its size, its
// relative path. The last line holds the checksum of the others.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sdd {

class VerificationGrimoires {
 public:
  // Lists every file of the folder and its subfolders, but the hidden ones.
  static void EcrisManifeste(const std::string& dossier, const std::string& nomManifeste);

  VerificationGrimoires(std::string dossier, std::string nomManifeste);

  // Requires a file, even if the manifest does not list it.
  void Ajoute(std::string chemin) { requis_.push_back(std::move(chemin)); }
  // True when every required or listed file is there and matches its line.
  // Both checks read every byte; the quick one uses the checksum, which is some twenty times faster.
  enum class Examen { Complet, Rapide };
  bool EffectueVerifications(Examen examen = Examen::Complet);
  // What the last check found wrong, one line for each file.
  const std::vector<std::string>& DonneFautes() const { return fautes_; }

 private:
  std::string dossier_, nomManifeste_;
  std::vector<std::string> requis_, fautes_;
};

// A reader walks a file that it reads in place before it trusts it, since a manifest written again over damaged bytes
// would vouch for them. While the files of `dossier` are being loaded in a state in which the same code walked them
// all and found them sound, their readers may leave those walks out: they would find what they found. An empty folder
// ends it; a reader of any other file, or one opened after the loading, walks as ever.
void ConfieParcours(std::string dossier);
// Whether the reader of the stream named so may leave its walk out.
bool ParcoursConfiay(std::string_view chemin);

}  // namespace sdd
