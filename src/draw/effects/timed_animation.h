// CEffetAnimation: the timer-driven animation of a control (a label's scrolling or blinking text). It owns one
// window timer on the control's window, counts its steps with loop, reverse and two-way options, re-arms the timer
// after each step, and keeps its options as named parameters. A slow-down factor kept as the window property
// "OXSlowFactor" stretches every period.
#ifndef DRAW_EFFECTS_TIMED_ANIMATION_H_
#define DRAW_EFFECTS_TIMED_ANIMATION_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

class CFluxMemoire;
class CValeur;

namespace ox {
// The window property whose integer multiplies the periods of the animations of that window.
inline constexpr const wchar_t* kProprieteRalenti = L"OXSlowFactor";
inline constexpr int32_t kPeriodeAnimationDefaut = 300;
// Kind indexes that an animation reports (`nGetGenre`).
enum AnimationKindIndex : int32_t { kAnimationImage = 0, kAnimationDefilement = 1, kAnimationClignotement = 2 };

// One named parameter of an animation: French name, English name, the runtime's text number of its label.
struct ParametreAnimation {
  const wchar_t* pszNomFrancais;
  const wchar_t* pszNomAnglais;
  int32_t nTexte;
};
}  // namespace ox

// The animation's reference count starts at 1; the last `Release` deletes it.
class CEffetAnimation {
 public:
  CEffetAnimation();
  CEffetAnimation(const CEffetAnimation&) = delete;
  CEffetAnimation& operator=(const CEffetAnimation&) = delete;
  virtual ~CEffetAnimation();

  void AjouteReference();
  int32_t Release();

  virtual int32_t nGetGenre() const = 0;

  // Starts the timer on the window with the identifier; the period when non-zero, else the current one. Nothing
  // runs for an animation of fewer than two steps.
  void Demarre(HWND hFenetre, uint32_t nIdentifiant, uint32_t nPeriode);
  // Kills the timer and forgets the window (and its slow-down property).
  void Arrete();
  // A tick of the identifier: when it is this animation's, the timer stops, the text step runs and, when it asks
  // for more, the timer is set again. True when the tick was this animation's.
  bool bOnTimerSiActif(uint32_t nIdentifiant, void* pDessin);
  // The step of a text animation; true to go on. The base has none.
  virtual bool bAvanceTexte(HWND /*hFenetre*/, void* /*pDessin*/) { return false; }

  uint32_t nGetIdMinuterie() const { return m_nIdentifiant; }
  bool bEnMarche() const { return m_nMinuterie != 0; }
  HWND hGetFenetre() const { return m_hFenetre; }
  // The duration of the current step, times the slow-down factor.
  uint32_t nPeriodeCourante() const;
  int32_t nGetFacteurRalenti() const;
  void SetFacteurRalenti(int32_t nFacteur);

  int32_t nGetPeriode() const { return m_nPeriode; }
  void SetPeriode(int32_t nPeriode);
  int32_t nGetNbImages() const { return m_nEtapes; }
  void SetNbImages(int32_t nEtapes);
  int32_t nGetImageCourante() const { return m_nEtape; }
  bool bGetBoucle() const { return m_bBoucle != 0; }
  bool bGetInverse() const { return m_bInverse != 0; }
  bool bGetAllerRetour() const { return m_bAllerRetour != 0; }
  void Reinitialise();

  // The animation's record: {0, size from the size word, two-way, loop, reverse, period}.
  void Ecrit(CFluxMemoire& flux) const;
  void Lit(CFluxMemoire& flux);

 protected:
  // The base's parameters by number: 0 loop, 1 reverse, 2 two-way, 3 period.
  void SetParametreBase(int32_t nIndice, const CValeur& valeur);
  void GetParametreBase(int32_t nIndice, CValeur& valeur) const;

 private:
  volatile LONG m_nReferences = 1;
  int32_t m_nPeriode = ox::kPeriodeAnimationDefaut;
  int32_t m_bBoucle = 1;
  int32_t m_bInverse = 0;
  int32_t m_bAllerRetour = 0;
  int32_t m_nEtapes = 1;
  int32_t m_bRetour = 0;
  int32_t m_nEtape = 1;
  std::vector<int32_t> m_tabDurees;  // one duration per step, while there are two steps or more
  HWND m_hFenetre = nullptr;
  uint32_t m_nIdentifiant = 0;
  UINT_PTR m_nMinuterie = 0;
};

// Finds a parameter by name in a table ended by an entry with null names: the French, then the English name of
// each entry in order, ignoring case; -1 when none matches.
int32_t nChercheParametreAnimation(const ox::ParametreAnimation* pTable, const wchar_t* pszNom);

#endif  // DRAW_EFFECTS_TIMED_ANIMATION_H_
