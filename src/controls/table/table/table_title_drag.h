// CDeplaceurColonne: the gesture that moves a table's column by dragging its title.
#ifndef CONTROLS_TABLE_TABLE_TABLE_TITLE_DRAG_H_
#define CONTROLS_TABLE_TABLE_TABLE_TITLE_DRAG_H_

#include <windows.h>

#include <stdint.h>

#include <memory>

#include <ox220obj/drag_feedback.h>

class CChampTable;
class CContexteDessin;
class CDCMemoire;
class CFenetreFantome;

namespace ox {
// A press on a title becomes a drag past this many pixels at 96 dpi, or after twice the double-click time.
inline constexpr int32_t kTitleDragThreshold96 = 6;
// The ghost of the dragged title: 60 % opaque, a translucent layered window that lets the mouse through.
inline constexpr int32_t kTitleGhostOpacity = 60;
inline constexpr int32_t kTitleGhostOptions = kGhostLayeredTranslucent | kGhostMouseTransparent;
// Flags of `CDeplaceurColonne::GetRectTitre`: united with the rectangle already held, in the control's outer
// coordinates, the walk's second answer.
inline constexpr uint32_t kTitleRectUnite = 0x1;
inline constexpr uint32_t kTitleRectOuter = 0x2;
inline constexpr uint32_t kTitleRectWalk = 0x4;
// The insertion mark's width at 96 dpi: the gap that it opens in the titles and the rows before the column where
// the dragged one would land.
inline constexpr int32_t kTitleMarkWidth96 = 2;
// The column colour that stands for none, and the mark's last colour (silver).
inline constexpr uint32_t kTitleMarkColourLast = 0x00C0C0C0;
// The animation kind of the sliding mark.
inline constexpr int32_t kTitleMarkAnimation = 31;
}  // namespace ox

// Drives the move of a column by its title: decides that a press has become a drag (past the threshold, or held
// long enough), runs the drag in a modal loop on the table's thread while a translucent copy of the title follows
// the pointer along the titles, computes the display position where the column would land and the insertion mark
// there, and records the move when the button is released. Escape, or losing the capture, cancels it. Counted: the
// table makes it on the first title press and keeps one reference for its life; the ghost holds another while it
// draws.
class CDeplaceurColonne : public IDessinateurFantome {
 public:
  explicit CDeplaceurColonne(CChampTable& table);
  CDeplaceurColonne(const CDeplaceurColonne&) = delete;
  CDeplaceurColonne& operator=(const CDeplaceurColonne&) = delete;
  virtual ~CDeplaceurColonne();

  // The ghost's drawing object.
  void OXTHISCALL Dessine(HDC hdc, const RECT* pRect, void* pArgument, int32_t nUn) override;
  int32_t OXTHISCALL AjouteReference() override;
  int32_t OXTHISCALL nLibereReference() override;

  // The gesture from a press on a column's title, at a point in client coordinates.
  void Suit(int32_t nColonne, int32_t x, int32_t y);
  // True when the press has become a drag.
  bool bDebutGlisser(int32_t x, int32_t y);
  // The modal drag loop, and its start.
  void Glisse(int32_t x, int32_t y);
  void Commence(int32_t x, int32_t y);
  // The display position where the column would land for a pointer there, -1 for none.
  int32_t nGetPositionDepot(int32_t x, int32_t y);
  void DeplaceFenetre(int32_t x, int32_t y);
  // The mark slides from the previous drop position while the table animates the step; the run's progress goes
  // from 0 to 1, and at 1 (or when the run stops) the slide ends.
  void LanceGlissementMarque(int32_t nPositionPrecedente);
  void AvanceGlissementMarque(double dFraction);
  void TermineGlissementMarque();
  void GetRectTitre(int32_t nColonne, RECT& rect, uint32_t nDrapeaux);
  bool bDeplacementEffectif() const;
  bool bMarqueVisible(int32_t nPosition) const;
  void DessineMarques(CContexteDessin& contexte, int32_t nMode);
  void GetRectMarque(int32_t nPosition, int32_t nMode, RECT& rect);
  // The mark's width at the table's DPI.
  int32_t nGetLargeurMarque() const;
  uint32_t nGetCouleurMarque();
  void DessineTitre(HDC hdc);
  // The move carried out at the release, to a display position.
  void Termine(int32_t nPositionDepot);

  bool bGlisseEnCours() const { return m_bGlisseEnCours != 0; }
  bool bPeintEnCours() const { return m_bPeinture != 0; }
  int32_t nGetColonne() const { return m_nColonne; }
  int32_t nGetPositionDepotCourante() const { return m_nPositionDepot; }
  CFenetreFantome* pclGetFantome() const { return m_pclFantome; }
  // The drag threshold at the DPI of the first table that needs it.
  static int32_t nSeuilGlisser(CChampTable& table);

 private:
  // Whether the column may be moved by the user.
  bool bColonneDeplacable(int32_t nColonne) const;
  // The end of the drag loop: the ghost and the title image go, the table is redrawn.
  void FinGlisser();
  void RedessineTitres();

  volatile LONG m_nReferences = 1;
  CChampTable& m_table;
  int32_t m_nColonne = -1;
  RECT m_rcTitre{};
  POINT m_ptPrise{};
  int32_t m_bGlisseEnCours = 0;
  int32_t m_bPeinture = 0;
  POINT m_ptDernier{};
  int32_t m_nPositionDepot = -1;
  CFenetreFantome* m_pclFantome = nullptr;  // one reference
  std::unique_ptr<CDCMemoire> m_pclImageTitre;
  double m_dFractionAnimation = -1.0;
  int32_t m_nOrigineGlissement = -1;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_TITLE_DRAG_H_
