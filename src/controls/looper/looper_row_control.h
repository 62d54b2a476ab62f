// CChampLigneZoneRepetee: a control that owns a native window over one row of a looper.
#ifndef CONTROLS_LOOPER_LOOPER_ROW_CONTROL_H_
#define CONTROLS_LOOPER_LOOPER_ROW_CONTROL_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control.h"

class CChampZoneRepetee;

// The window in which a looper's row shows live controls: a child of the looper's window, placed over the row,
// that draws the looper's background and the row's selection under its children and lets the looper have the
// mouse, as if it were not there (hit tests pass through it; the mouse messages that still reach it go to the
// looper's window at the same point). It makes no view and no window-procedure object: it is the bare control
// layer with the looper's colours and cursor. The looper's support window is one; the per-row internal controls
// derive from it.
class CChampLigneZoneRepetee : public CChamp {
 public:
  explicit CChampLigneZoneRepetee(CChampZoneRepetee* pclZoneRepetee);
  ~CChampLigneZoneRepetee() override;

  int32_t nGetType() const override { return 0; }
  int32_t nGetIdTexteType() const override { return 0; }
  CChampZoneRepetee* pclGetZoneRepetee() const { return m_pclZoneRepetee; }
  // The looper lets the row go before it dies.
  void OublieZoneRepetee() { m_pclZoneRepetee = nullptr; }
  // The row shown: none for the looper's support window, whose row is the looper's.
  virtual int64_t nGetLigne() const { return -1; }

  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  CConteneurChamps* pclGetConteneurEnfants() override;
  // The background: the looper's colour of the row being painted, then its style's two colours, then the colour
  // of the row this control shows.
  bool bDonneCouleurFond(uint32_t& nCouleur) override;
  void Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) override;
  // A change by the user's hand in one of the row's controls is the looper's.
  void SousChampModifie(CChamp* pclSousChamp, int32_t nCode) override;
  ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override;
  const Carte& CarteMessages() const override;

  LRESULT nSurTestZone(WPARAM wParam, LPARAM lParam);
  LRESULT nSurCouleurEnfant(WPARAM wParam, LPARAM lParam);
  LRESULT nSurCurseur(WPARAM wParam, LPARAM lParam);
  // The row's position in the looper's client area.
  POINT GetPositionDansZone();

 private:
  CChampZoneRepetee* m_pclZoneRepetee;  // not counted: the looper owns its rows
};

#endif  // CONTROLS_LOOPER_LOOPER_ROW_CONTROL_H_
