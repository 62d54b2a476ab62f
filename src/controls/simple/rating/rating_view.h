// CVueChampNotation_Win32: the view of a rating control.
#ifndef CONTROLS_SIMPLE_RATING_RATING_VIEW_H_
#define CONTROLS_SIMPLE_RATING_RATING_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_view.h"
#include "draw/effects/off_screen_buffers.h"

class CChampNotation;
class CContexteDessin;
class IImagePeintre;

namespace ox {
// The kinds of mark part, by the image state they draw (0-based columns of a set).
enum RatingPart : int32_t { kRatingPartFilled = 0, kRatingPartEmpty = 1, kRatingPartHover = 2 };
}  // namespace ox

// Draws the marks in three passes: the filled part up to the value, the empty part after it and, while the user
// drags, the hovered range. A pass clips to its range, so that a fractional value shows part of a mark filled.
// The marks come from the control's image strip (columns of equal width: a set of states, or one set per mark),
// or, without an image name, from the library's own stars. The stars and an SVG image are rendered at the size of
// the cells into a strip, which is copied with one BitBlt wherever the background under a mark matches.
class CVueChampNotation_Win32 : public CVueChamp_Win32 {
 public:
  explicit CVueChampNotation_Win32(CChampNotation* pclNotation);
  ~CVueChampNotation_Win32() override;

  void Redessine(Property nPropriete, uint32_t nDrapeaux, intptr_t nInutilise) override;
  void PeintContenu(CContexteDessin& contexte) override;
  void PeintContenuDefaut(CContexteDessin& contexte) override { PeintContenu(contexte); }
  bool bProprieteRedessine(Property nPropriete) const override;
  // Loads the image again; answers 1.
  int32_t nRechargeImage();

  // The value under a point of the client area, rounded as the mode says; -1 outside the marks.
  double ValeurAuPoint(int32_t x, int32_t y) const;
  // Draws the marks for a value in marks over the rectangle, for this control or for another owner (a cell).
  void Dessine(CContexteDessin& contexte, uint32_t nDrapeaux, const RECT& rect, double dValeur);
  void SetApercu(double dValeur) { m_dApercu = dValeur; }
  double dGetApercu() const { return m_dApercu; }
  // The image's size, loaded first when needed.
  SIZE GetTailleImage();
  // Repaints at once unless a paint is under way.
  void Rafraichit();
  bool bBandeFaite() const { return m_bande.hDC != nullptr; }

 private:
  CChampNotation& Notation() const;
  // The marks for a value, with the hovered range over them when a hover value is given.
  void DessineMarques(CContexteDessin& contexte, const RECT& rect, double dValeur, const double* pdSurvol);
  bool bImageIntegree() const;
  // The control's own image is an SVG file, drawn at any size: it is rendered into the strip as the built-in
  // stars are.
  bool bImageVectorielle() const;
  int32_t nNombreEtats() const;
  int32_t nNombreJeux() const;
  // The state column that a kind of part draws, or -1 when it is not drawn.
  int32_t nEtatPartie(int32_t nPartie) const;
  void ChargeImage(int32_t nResolution);
  void LibereImage();
  void LibereBande();
  void PrepareBande(CContexteDessin& contexte, const RECT& rect);
  void DessinePasse(CContexteDessin& contexte, const RECT& rect, double a, double b, int32_t nPartie, double dValeur);
  void DessineMarque(CContexteDessin& contexte, const RECT& cellule, const RECT& decoupe, int32_t nMarque,
                     int32_t nPartie, double dValeur);
  // One of the library's stars in the square, in the state's colours.
  static void DessineEtoile(HDC hdc, const RECT& carre, int32_t nEtat);

  IImagePeintre* m_pclImage = nullptr;  // one reference
  int32_t m_nLargeurImage = 0;
  int32_t m_nHauteurImage = 0;
  CDCMemoire m_bande;
  int32_t m_nLargeurBande = 0;
  int32_t m_nHauteurBande = 0;
  int32_t m_nCoteBande = 0;
  int32_t m_nLargeurRect = 0;
  int32_t m_nHauteurRect = 0;
  COLORREF m_nFondBande = CLR_INVALID;
  double m_dApercu = 0.0;
  bool m_bPeinture = false;
};

#endif  // CONTROLS_SIMPLE_RATING_RATING_VIEW_H_
