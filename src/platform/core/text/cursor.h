// A position in a text that moves on as patterns match: what the scanners of special forms are written with.
#pragma once

#include "platform/core/text/special_forms.h"
#include "platform/tools/string.h"

namespace parlix {

// Each Prends... moves past what it names and answers true, or stays and answers false. To try a pattern of several
// steps, work on a copy.
class Curseur {
 public:
  // No form is longer, which keeps scanning linear whatever the text.
  static constexpr int kPortee = 2048;

  Curseur(Vue texte, int debut) : texte_(texte.substr(0, debut + kPortee)), debut_(debut), position_(debut) {}

  static bool EstChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }
  static bool EstLettre(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
  static bool EstAlphanumerique(char16_t c) { return EstChiffre(c) || EstLettre(c); }
  // Not a tab, which sets columns apart.
  static bool EstEspace(char16_t c) { return c >= u' ' && UniCaractere::EstBlanc(c); }
  static bool EstUnDe(char16_t c, Vue signes) { return signes.find(c) != Vue::npos; }

  // 0 outside the text.
  char16_t Car(int decalage = 0) const { return CarA(texte_, position_ + decalage); }
  char16_t CarAvantDebut(int distance = 1) const { return CarA(texte_, debut_ - distance); }
  int DonnePosition() const { return position_; }
  Vue Lu() const { return texte_.substr(debut_, position_ - debut_); }
  bool EstEnFinDeMot() const { return !UniCaractere::EstAlphanumerique(Car()); }

  // The form would be a piece of a longer run of figures, such as the "2.3" of "1.2.3".
  bool SuitDesChiffres(Vue liens) const { return EstUnDe(CarAvantDebut(), liens) && EstChiffre(CarAvantDebut(2)); }
  bool PrecedeDesChiffres(Vue liens) const { return EstUnDe(Car(), liens) && EstChiffre(Car(1)); }

  void Avance(int nombre = 1) { position_ += nombre; }
  bool PrendsSi(bool condition, int nombre = 1) {
    if (condition) position_ += nombre;
    return condition;
  }
  bool Prends(char16_t c) { return PrendsSi(Car() == c); }
  bool Prends(Vue suite, Malgray option = Malgray::Rien) {
    return PrendsSi(ContientALaPos(texte_, suite, position_, option), Longueur(suite));
  }
  bool PrendsUnDe(Vue signes) { return PrendsSi(EstUnDe(Car(), signes)); }
  bool PrendsEspace() { return PrendsSi(EstEspace(Car())); }

  // Answers how many it took.
  template <class Test>
  int PrendsTantQue(Test test) {
    const int depart = position_;
    while (position_ < Longueur(texte_) && test(texte_[position_])) ++position_;
    return position_ - depart;
  }

  // A whole run of digits, when its length is within the bounds.
  bool PrendsChiffres(int minimum = 1, int maximum = kPortee) {
    int nombre = 0;
    while (EstChiffre(Car(nombre))) ++nombre;
    return PrendsSi(nombre >= minimum && nombre <= maximum, nombre);
  }
  // The same, when their value is at most the limit.
  bool PrendsNombre(int minimum, int maximum, int limite) {
    return EstChiffre(Car()) && DonneEntier(texte_.substr(position_, maximum)) <= limite &&
           PrendsChiffres(minimum, maximum);
  }

  // Runs a pattern of several steps, and stays when it fails.
  template <class Motif>
  bool Essaie(Motif motif) {
    const int depart = position_;
    if (motif()) return true;
    position_ = depart;
    return false;
  }

  // What was read so far, or no form.
  FormeSpeciale Forme(GenreForme genre, bool reconnue = true) const {
    return {debut_, reconnue ? position_ - debut_ : 0, genre};
  }

 private:
  Vue texte_;
  int debut_;
  int position_;
};

}  // namespace parlix
