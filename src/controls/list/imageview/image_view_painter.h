// The painters of the image list view: the grid painter, used in list and image modes, and the three-dimensional
// painter, which shows the first rows as a scene.
#ifndef CONTROLS_LIST_IMAGEVIEW_IMAGE_VIEW_PAINTER_H_
#define CONTROLS_LIST_IMAGEVIEW_IMAGE_VIEW_PAINTER_H_

#include <stdint.h>

#include <memory>

#include "controls/list/list/list_painter.h"

class CChampListeImage;
class CRenduImageD3D;
namespace ox {
class ProprietaireRenduImage;
}

// Draws the visible cells of the grid, each through the control's cell drawing, and the focus on the caret's
// cell; in list mode the list painter draws.
class CPeintreListeImage : public CPeintreListe {
 public:
  explicit CPeintreListeImage(CChampListeImage* pclListe);
  ~CPeintreListeImage() override;

  CChampListeImage* pclGetListeImage() const;
  void DessineContenu(CContexteDessin& contexte) override;
  void DessineFocus(CContexteDessin& contexte) override;
  // A row as list text (list mode): a marked row is filled first, its own text colour kept.
  void DessineLigne(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t y, bool bMesure) override;
};

// The three-dimensional look: the first rows of the list as items of a scene of the drawing layer, which lays
// them out, answers hit tests and animates them; drawn through Direct3D when the painter's flag says so, else by
// the scene's software path.
class CPeintreListeImage3D : public CPeintreListeImage {
 public:
  explicit CPeintreListeImage3D(CChampListeImage* pclListe);
  ~CPeintreListeImage3D() override;

  // The scene takes the control, makes its device when it can, and is filled from the first rows.
  bool bPrendControle();
  void DessineContenu(CContexteDessin& contexte) override;
  void DessineFocus(CContexteDessin& /*contexte*/) override {}
  void OnTailleClient(const RECT& rect, SIZE taille, bool bCreation) override;
  // The scene is made again from the first rows: when the scene takes the control, when rows go, when all change.
  void ReconstruitScene();
  void LigneInseree(int64_t nLigne, int32_t nPosition);
  void LignesSupprimees();
  void ToutesLignesModifiees();
  // The item of the scene at a point, -1 for none, and the scene's items on one line.
  int64_t nLigneEnPoint(int32_t x, int32_t y);
  int32_t nElementsParLigne();

  std::unique_ptr<ox::ProprietaireRenduImage> m_pclProprietaire;  // outlives the scene
  std::unique_ptr<CRenduImageD3D> m_pclScene;
  int32_t m_nReserve = 0;
  double m_dEchelle = 0.9;
  double m_dProfondeur = 6.2;
  uint32_t m_nCouleurFond = 0xFBADC0DE;  // not set
  int32_t m_bDirect3D = 0;               // 0: the scene draws with GDI
  int64_t m_nLignesScene = 0;            // the list's row count when the scene was last filled

 private:
  void AjouteLigne(int64_t nLigne);
  // The scene placed again on the current surface and fitted between the smallest and largest zoom.
  void Dispose();
};

#endif  // CONTROLS_LIST_IMAGEVIEW_IMAGE_VIEW_PAINTER_H_
