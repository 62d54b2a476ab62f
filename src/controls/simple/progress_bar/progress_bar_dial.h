// CVueChampJaugeCirculaire_Win32: the view of a progress bar shown as a round dial with a needle.
#ifndef CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_DIAL_H_
#define CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_DIAL_H_

#include <windows.h>

#include <stdint.h>

#include "controls/simple/progress_bar/progress_bar_view.h"
#include "core/system/owned_handle.h"

// A face with its optional pictures, graduations with their labels, an optional band that fills as the value
// grows (a cumulative dial, which has no needle and grows by drawing only its new slices into an off-screen
// copy), and a needle with its hub. All of its look comes from the bar's style element. A dial is never mirrored
// for a right-to-left layout.
class CVueChampJaugeCirculaire_Win32 : public CVueChampJauge_Win32 {
 public:
  explicit CVueChampJaugeCirculaire_Win32(CChampJauge* pclJauge);
  ~CVueChampJaugeCirculaire_Win32() override;

  void PeintContenu(CContexteDessin& contexte) override;
  void Redessine(Property nPropriete, uint32_t nDrapeaux, intptr_t nInutilise) override;
  bool bMiroirDroiteAGauche() const override { return false; }

  // Whether the needle's tip falls on the same pixel for both values.
  bool bMemePointeAiguille(double dAvant, double dApres);

  // The geometry in the client area.
  POINT Centre() const;
  double dRayon() const;
  POINT PointSurCercle(double dAngle, double dRayon) const;
  int32_t nLongueurGraduation() const;
  double dPasGraduation() const;

  // What the window's layered painting sets: draw only the needle, or everything but the needle.
  bool bAiguilleSeule = false;
  bool bFondSeul = false;

 private:
  void DessineCadran(CContexteDessin& contexte);
  void DessineGraduations(CContexteDessin& contexte);
  void DessineLibelle(CContexteDessin& contexte, double dValeur, double dRayonLibelle);
  void DessineAiguille(CContexteDessin& contexte);
  void DessineFormeAiguille(CContexteDessin& contexte, double dAngle, double dLongueur, double dQueue,
                            uint32_t nCouleur, uint8_t nOpacite, int32_t dx, int32_t dy);
  void DessineMoyeu(CContexteDessin& contexte);
  void DessineBandeCumul(CContexteDessin& contexte, double dDebut, double dFin);
  void Arc(CContexteDessin& contexte, double dRayonArc, double dDebut, double dFin, uint32_t nCouleur);
  double dRatioGraduation() const;
  double dRatioHauteurLibelle() const;
  // The height of the labels' font, in the dial's pixels.
  int32_t nHauteurLibelle() const;
  // Draws the cumulative band's new slices into the off-screen copy and shows it; false when it cannot.
  bool bDessineIncrement();
  // The off-screen copy of the whole dial, drawn once; false when it cannot be made.
  bool bCreeImageCumul(HDC hEcran, HDC hMemoire, SIZE taille);
  void LibereImageCumul();

  ox::GdiObject<HBITMAP> m_imageCumul;
  SIZE m_tailleCumul{};
  double m_dDernierCumul = 0.0;
  bool m_bCumulValide = false;
};

#endif  // CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_DIAL_H_
