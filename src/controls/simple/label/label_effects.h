// The text effects of a label: scrolling text and blinking text. Each is a timed animation on the label's window
// whose ticks advance a phase that the label's view keeps (the scroll offset, or the blink phase).
#ifndef CONTROLS_SIMPLE_LABEL_LABEL_EFFECTS_H_
#define CONTROLS_SIMPLE_LABEL_LABEL_EFFECTS_H_

#include <stdint.h>

#include "core/colours/colour.h"
#include "draw/effects/timed_animation.h"

class CChampLibelle;
class CFluxMemoire;
class CValeur;

namespace ox {
// Directions of the scrolling text; any other value scrolls leftwards.
enum ScrollDirection : int32_t { kVersGauche = 1, kVersDroite = 2, kVersBas = 4, kVersHaut = 8 };
inline constexpr int32_t kPeriodeDefilement = 50;
inline constexpr int32_t kPeriodeClignotement = 300;
inline constexpr int32_t kPasDefilementDefaut = 3;
inline constexpr uint32_t kCouleurClignotementDefaut = ox::kCouleurDefaut;
// The step count of a text effect: two, so that the animation runs.
inline constexpr int32_t kEtapesEffetTexte = 2;
}  // namespace ox

// A text effect: its parameters by number (0 is the period) and name, its block in the label's description, and
// the step that its ticks run on the label given as the drawing object.
class CEffetTexte : public CEffetAnimation {
 public:
  CEffetTexte();

  // The parameter's number, -1 when the effect has no such parameter.
  int32_t nChercheParametre(const wchar_t* pszNom) const;
  // A text effect numbers its parameters from its own table (0 is the period).
  void SetParametre(int32_t nParametre, const CValeur& valeur) override;
  void GetParametre(int32_t nParametre, CValeur& resultat) override;
  // The effect's block: {0, size from the size word, the animation's record, the effect's own fields}.
  void EcritParametres(CFluxMemoire& flux) const;
  void LitParametres(CFluxMemoire& flux);

 protected:
  virtual const ox::ParametreAnimation* pGetTableParametres() const = 0;
  virtual void EcritChamps(CFluxMemoire& flux) const = 0;
  virtual void LitChamps(CFluxMemoire& flux) = 0;
};

// Scrolling text: the text moves by `nPas` pixels per tick in its direction, and comes back in from the other side.
class CEffetTexteDefilant : public CEffetTexte {
 public:
  CEffetTexteDefilant();
  int32_t nGetGenre() const override { return ox::kAnimationDefilement; }
  bool bAvanceTexte(HWND hFenetre, void* pDessin) override;
  void SetParametre(int32_t nParametre, const CValeur& valeur) override;
  void GetParametre(int32_t nParametre, CValeur& resultat) override;

  int32_t nGetSens() const { return m_nSens; }
  void SetSens(int32_t nSens) { m_nSens = nSens; }
  int32_t nGetPas() const { return m_nPas; }
  // A step of 0 is kept as 1.
  void SetPas(int32_t nPas) { m_nPas = nPas == 0 ? 1 : nPas; }

 protected:
  const ox::ParametreAnimation* pGetTableParametres() const override;
  void EcritChamps(CFluxMemoire& flux) const override;
  void LitChamps(CFluxMemoire& flux) override;

 private:
  int32_t m_nSens = ox::kVersGauche;
  int32_t m_nPas = ox::kPasDefilementDefaut;
};

// Blinking text: every tick switches between the text in its own colour and in the blink colour.
class CEffetTexteClignotant : public CEffetTexte {
 public:
  CEffetTexteClignotant();
  int32_t nGetGenre() const override { return ox::kAnimationClignotement; }
  bool bAvanceTexte(HWND hFenetre, void* pDessin) override;
  void SetParametre(int32_t nParametre, const CValeur& valeur) override;
  void GetParametre(int32_t nParametre, CValeur& resultat) override;

  uint32_t nGetCouleur() const { return m_nCouleur; }
  // -1 is kept as the default colour.
  void SetCouleur(uint32_t nCouleur) {
    m_nCouleur = nCouleur == 0xFFFFFFFF ? ox::kCouleurClignotementDefaut : nCouleur;
  }

 protected:
  const ox::ParametreAnimation* pGetTableParametres() const override;
  void EcritChamps(CFluxMemoire& flux) const override;
  void LitChamps(CFluxMemoire& flux) override;

 private:
  uint32_t m_nCouleur = ox::kCouleurClignotementDefaut;
};

#endif  // CONTROLS_SIMPLE_LABEL_LABEL_EFFECTS_H_
