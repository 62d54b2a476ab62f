// CChampInterneZoneRepetee: a looper row's own window, holding live copies of the template controls of one band.
#ifndef CONTROLS_LOOPER_LOOPER_SUPPORT_H_
#define CONTROLS_LOOPER_LOOPER_SUPPORT_H_

#include <windows.h>

#include <stdint.h>

#include <unordered_map>

#include "controls/base/control_container.h"
#include "controls/looper/looper_row_control.h"
#include "draw/text/cell_attributes.h"

// In the mode where every shown row has windows of its own, one of these covers one band of a row (band 0 the
// body, the only band while the looper has no breaks; under breaks 1 the pinned headers, 2 the other headers, 3 the
// footers). Its container holds one copy of each template control of
// the band, named "__NAME[N]" with a number that grows for the life of the process; the row's values go to the
// copies. The row's cell attribute object of the looper's support column files it and holds one reference.
class CChampInterneZoneRepetee : public CChampLigneZoneRepetee,
                                 public ox::IProprietaireConteneur,
                                 public ISupportCellule {
 public:
  // The bands a row may have: body, pinned headers, other headers, footers.
  static constexpr int32_t kBandes = 4;

  CChampInterneZoneRepetee(CChampZoneRepetee* pclZone, int32_t nBande);
  ~CChampInterneZoneRepetee() override;

  // First placement for a row: the window and the copies are made; false for an empty rectangle or no window.
  bool bPlace(int64_t nLigne, const RECT& rect);
  // Moved over a row, or parked at (-4000, -4000) for an empty rectangle.
  void Deplace(int64_t nLigne, const RECT& rect);
  void Affiche(const RECT& rect);
  // The copies and the window go; the control can be placed again.
  void Vide();
  CChamp* pclGetCopie(CChamp* pclModele) const;
  CChamp* pclGetModeleDeCopie(CChamp* pclCopie) const;
  void LieCopie(CChamp* pclModele, CChamp* pclCopie);
  // A zoom or DPI change of the looper's window reaches every copy and the controls inside them.
  void ChangeEchelleCopies(const stEchelle& changement);
  int64_t nGetLigne() const override;
  int32_t nGetBande() const { return nBande; }
  // Band 1 shown at the top of the view, over the rows of its group.
  bool bEstEnteteEpingle() const { return nBande == 1 && bEnteteEpingle != 0; }
  // A break band paints its zones' backgrounds; the body, the row's.
  void Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) override;
  CConteneurChamps& Conteneur() { return clConteneur; }
  CConteneurChamps* pclGetConteneurEnfants() override { return &clConteneur; }
  void LibereSupport() override;

  // The owner's answers to the copies' container.
  CChamp* pclGetChampProprietaire() override;
  bool bProprietaireVisible() override;
  HWND hGetHwndProprietaire() override { return hGetHwnd(); }
  void AjouteOrigineClient(POINT& point) override;
  CChamp* pclGetZoneRepetee() override;
  int64_t nGetLigneRepetition() override { return nGetLigne(); }
  CChamp* pclGetModeleRepete(CChamp* pclCopie) override { return pclGetModeleDeCopie(pclCopie); }
  // Tab past the last copy, or Shift+Tab before the first, goes on to the looper's next or previous row that takes
  // input, or out of the looper, as from the templates.
  bool bDonneFocusPremier(int32_t nMode) override;
  bool bDonneFocusDernier() override;

  double dDecalageX = 0;
  double dDecalageY = 0;
  int32_t bEnteteEpingle = 0;

 private:
  void CopieModeles();
  void CopieModele(CChamp* pclModele);

  CConteneurChamps clConteneur;
  int32_t nBande;
  std::unordered_map<CChamp*, CChamp*> clCopieDeModele;
  std::unordered_map<CChamp*, CChamp*> clModeleDeCopie;
  int64_t nLigne = 0;
};

#endif  // CONTROLS_LOOPER_LOOPER_SUPPORT_H_
