// CGestionFenetresLignes: the row swipe of list-like controls, which slides a row aside to uncover an internal
// window of actions behind it.
#ifndef CONTROLS_LIST_LIST_LIST_SWIPE_H_
#define CONTROLS_LIST_LIST_LIST_SWIPE_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"

class CChamp;
class CChampListe;

namespace ox {
// The mode that switches the swipe on; any other leaves the manager inert.
inline constexpr int32_t kSwipeOn = 3;
// The list's notification through which each step of the slide animation hands the new offset.
inline constexpr int32_t kNotificationSwipeOffset = 140019;
// The control's change animation of a row slide.
inline constexpr int32_t kSwipeAnimationKind = 0x1C;

// What the swipe is doing.
enum SwipeState : int32_t {
  kSwipeNone = 0,
  kSwipeLeftSliding = 1,   // the left window is being uncovered
  kSwipeRightSliding = 2,  // the right window is being uncovered
  kSwipeLeftOpen = 3,      // the left window was opened for good
  kSwipeRightOpen = 4,
};

// A pan across the rows: where it started (client coordinates) and how far it went across, in pixels.
struct SwipeGesture {
  POINT debut{};
  int32_t dx = 0;
};

// The internal window uncovered behind a row, as the swipe drives it: loaded once, then placed, clipped to what
// the slid row uncovers, shown and closed.
class RowWindow {
 public:
  virtual ~RowWindow() = default;
  // Its current width, and the width it was designed with, scaled to the list's DPI.
  virtual int32_t nGetLargeur() = 0;
  virtual int32_t nGetLargeurConception() = 0;
  virtual void Deplace(const RECT& rect) = 0;
  // Only this part of the window shows, in its own coordinates.
  virtual void SetZoneVisible(const RECT& zone) = 0;
  virtual void Montre() = 0;
  virtual bool bAFenetreSysteme() = 0;
  // Closes its system window; the object is deleted afterwards by the manager.
  virtual void Ferme() = 0;
  // The internal-window control that carries it, which the list's window lists with its own controls; null when
  // there is none (closed, or not made by the list).
  virtual CChamp* pclGetChamp() { return nullptr; }
};
}  // namespace ox

// The row-window manager that every list-like control embeds (`CChampListe::m_clFenetresLignes`). Switched on
// (mode 3) and given the names of the internal windows of the left and right edges, it follows a horizontal pan
// across a row: the row slides by the pan and uncovers the window of that side; a pan past half the window's
// width opens it for good (the row is selected and the control told), a shorter one slides the row back and
// removes the window. One row at most has a window; scrolling the list closes it. A plain list box never switches
// it on: its operations then do nothing.
class CGestionFenetresLignes {
 public:
  explicit CGestionFenetresLignes(CChampListe& liste) : m_pclListe(&liste) {}
  CGestionFenetresLignes(const CGestionFenetresLignes&) = delete;
  CGestionFenetresLignes& operator=(const CGestionFenetresLignes&) = delete;
  virtual ~CGestionFenetresLignes();

  // ---- The gesture interface: a pan ends (true when the manager used it), a pan moves.
  virtual bool bFinGeste(const ox::SwipeGesture& geste);
  virtual void Geste(const ox::SwipeGesture& geste);

  // Moves the row and its window by the offset: positive uncovers the left window, negative the right one.
  void SetDecalage(int32_t nDecalage);
  // Removes the row's window, whatever the state.
  void Ferme();
  // Closes a window opened for good, telling the control first; the list does it before it scrolls.
  void FermeSiOuverte();
  // A press on a row other than the one whose window shows: the opening is forgotten and the window closes as
  // `FermeSiOuverte` closes it. True when it closed one (the control may have been told).
  bool bFermePourAutreLigne(int64_t nLigne);
  // The list changes window (null: it leaves the one it was in): the row windows go with it, so that the old window
  // no longer lists their controls and the new one does.
  void SuitFenetreListe(CChamp* pclFenetre);

  int32_t nGetEtat() const { return m_nEtat; }
  int32_t nGetDecalage() const { return m_nDecalage; }
  int64_t nGetLigne() const { return m_nLigne; }
  bool bOuverte() const { return m_bOuverte != 0; }

  // ---- Settings: the mode, the windows' names and how each side keeps its width and reports its opening.
  int32_t m_nMode = 0;
  CChaine m_sFenetreGauche;
  CChaine m_sFenetreDroite;
  int32_t m_bLargeurPropreGauche = 0;
  int32_t m_bLargeurPropreDroite = 0;
  int32_t m_bLiaisonGauche = 1;  // an opened left window passes its row to the data binding, else a notification
  int32_t m_bLiaisonDroite = 1;

 protected:
  // Makes the named internal window over the rectangle and loads it with the parameters (the list's full name and
  // the 1-based row); null when it cannot be made or loaded.
  virtual ox::RowWindow* pclCreeFenetre(const wchar_t* pszNom, const RECT& rect, int64_t nLigne);
  // The list's row at a point of its client area, and its row under the last press; -1 for none.
  virtual int64_t nLigneEnPoint(POINT point);
  virtual int64_t nLigneAppui();

 private:
  int32_t nLargeur();
  bool bGauche() const { return m_nEtat == ox::kSwipeLeftSliding || m_nEtat == ox::kSwipeLeftOpen; }
  void DebuteGlissement(const ox::SwipeGesture& geste);
  void SuitGeste(const ox::SwipeGesture& geste);
  bool bCreeFenetre();
  void RetireFenetres();
  void Ouvre();
  void AnimeVers(int32_t nCible);

  CChampListe* m_pclListe;
  int64_t m_nLigne = -1;
  int32_t m_bOuverte = 0;
  int32_t m_nDecalage = 0;
  int32_t m_nEtat = ox::kSwipeNone;
  ox::RowWindow* m_pclFenetreGauche = nullptr;  // owned
  ox::RowWindow* m_pclFenetreDroite = nullptr;  // owned
  int32_t m_nLargeur = 0;                       // 0: the list's column width
};

#endif  // CONTROLS_LIST_LIST_LIST_SWIPE_H_
