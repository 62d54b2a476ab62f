// CPeintreListe: the painter of a list box, base of the painters of every list-like control.
#ifndef CONTROLS_LIST_LIST_LIST_PAINTER_H_
#define CONTROLS_LIST_LIST_LIST_PAINTER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_view.h"

class CAttributsLigne;
class CChampListe;
class CContexteDessin;

namespace ox {
// What one row is drawn as, handed from operation to operation of the row drawing.
struct InfoDessinLigne {
  int32_t bMesure = 0;  // measure only, draw nothing
  int32_t bSelectionnee = 0;
  int32_t bGrisee = 0;
  void* pclSequences = nullptr;  // the row's escape-sequence runs, or null
};
}  // namespace ox

// Draws a list box: its frame, caption and background, then the rows of the client area from the first visible
// one, each at its height, in the colours of a normal or selected row. Derived painters (the table's, the image
// list view's) replace the drawing of one row and keep the loops. It also keeps the row-text converter of the
// list's mask.
//
// Its drawing of the frame, the background brush, the tab columns, the greyed rows, the multi-column loop, the
// focus rectangle, the off-screen copy and the size grip (`Dessine`, `DessineContenu`, `DessineFocus`,
// `DessineLigne`, `CreeBrosseFond`, `LibereBrosseFond`, virtual for the derived painters) come with their bodies,
// in list_painter.cpp; until then the rows are drawn plainly, one text per row.
class CPeintreListe : public CVueChamp_Win32 {
 public:
  explicit CPeintreListe(CChampListe* pclListe);
  ~CPeintreListe() override;

  CChampListe* pclGetListe() const;

  // ---- The client area: the rows from the first visible one, each at its own height.
  void PeintContenu(CContexteDessin& contexte) override;
  void DessineLignes(CContexteDessin& contexte);
  void DessineLignesMultiColonne(CContexteDessin& contexte);

  // ---- One row: its text in the row's state, its tab columns, a cell of a row.
  void DessineTexteLigne(int64_t nLigne, const wchar_t* pszTexte, CContexteDessin& contexte, int32_t x, int32_t y,
                         int32_t nLargeur, ox::InfoDessinLigne& etat, CAttributsLigne* pclAttributs);
  void DessineTexteCellule(int64_t nLigne, const wchar_t* pszTexte, CContexteDessin& contexte, int32_t x, int32_t y,
                           int32_t nLargeur, ox::InfoDessinLigne& etat, CAttributsLigne* pclAttributs,
                           int32_t nHauteur);

  // ---- The corner between the bars, the size grip, the off-screen copy of the client area.
  void DessineCoin(CContexteDessin& contexte);
  void DessinePoigneeClient(CContexteDessin& contexte);
  void DessineHorsEcran(int64_t nLigne, CContexteDessin& contexte);
  void CopieHorsEcran(CContexteDessin& contexte);

  // ---- The row-text converter of the mask, owned.
  void* pclGetConvertisseur() const { return m_pclConvertisseur; }

 protected:
  HBRUSH m_hBrosseFond = nullptr;  // the background colour's brush
  void* m_pclConvertisseur = nullptr;
};

#endif  // CONTROLS_LIST_LIST_LIST_PAINTER_H_
