// CDefilementTexte: scrolling of a control's window whose content (child controls, a picture) can be larger than
// the window.
#ifndef CONTROLS_BASE_CONTENT_SCROLLING_H_
#define CONTROLS_BASE_CONTENT_SCROLLING_H_

#include <windows.h>

#include <stdint.h>

class CChamp;
class CConteneurChamps;

// Shows the window's native scroll bar of a kind (SB_HORZ or SB_VERT) when the content is longer than the page,
// with the range 0 to length - 1 and that page, and hides it otherwise; answers whether it is shown.
bool MetAJourAscenceur(HWND hFenetre, int32_t nBarre, int32_t nLongueurContenu, int32_t nLongueurPage);
// The client rectangle of WM_NCCALCSIZE (its first rectangle, or the one rectangle) less the room of the window's
// own scroll bars that its style shows, for a control whose frame the library computes.
void RetireBarresFenetre(HWND hFenetre, WPARAM wParam, LPARAM lParam);

// The scroll manager that a control with scrolled content derives from: it decides when the window's two scroll
// bars appear, answers the scroll-bar and wheel messages, moves the child controls by the scrolled distance
// (scrolling the window's pixels or repainting it), keeps a control in view, and mirrors the horizontal direction
// for a window laid out right to left. The derived class gives the window, the sizes and the children, sets the
// manager active once its window exists, calls `Initialise`, and routes WM_SIZE, WM_VSCROLL, WM_HSCROLL and the
// wheel to it.
class CDefilementTexte {
 public:
  CDefilementTexte() = default;
  CDefilementTexte(const CDefilementTexte&) = delete;
  CDefilementTexte& operator=(const CDefilementTexte&) = delete;
  virtual ~CDefilementTexte() = default;

  // What the derived class gives.
  virtual HWND hGetFenetreDefilee() = 0;
  virtual void GetTailleClientDefilee(SIZE& taille) = 0;
  virtual void GetTailleContenuDefile(SIZE& taille) = 0;
  // The children that move with the content; null for none.
  virtual CConteneurChamps* pclGetConteneurDefile() = 0;
  // The control whose window scrolls (its background decides how the content moves).
  virtual CChamp* pclGetChampDefile() = 0;
  // The scroll-bar control linked to a bar (SB_HORZ or SB_VERT), or null.
  virtual CChamp* pclGetAscenseurLie(int32_t /*nBarre*/) { return nullptr; }
  // After a bar's position was set; after a bar appeared or disappeared.
  virtual void OnPositionBarre(int32_t /*nBarre*/) {}
  virtual void OnVisibiliteBarres() {}
  virtual bool bDefilementDroiteAGauche() = 0;

  // What a derived class may replace: image controls test their picture and move it; containers test their own
  // sizes and background.
  virtual bool bHauteurDepasse(int32_t nValeur);
  virtual bool bLargeurDepasse(int32_t nValeur);
  virtual void DefileContenu(int32_t dx, int32_t dy, bool bSansMiseAJour);
  // The control has no background of its own (its colour is the default or none): its pixels cannot be scrolled.
  virtual bool bFondParDefaut();

  void SetPosition(int32_t nBarre, int32_t nPosition);
  void Initialise();
  void MetAJourAscenseurs();
  void OnTaille();
  void OnDefilementVertical(WPARAM wParam, bool bSansMiseAJour);
  void OnDefilementHorizontal(WPARAM wParam, bool bSansMiseAJour);
  // The wheel: line-up or line-down requests; false when the vertical bar is hidden.
  bool bOnMolette(int32_t nDelta);
  // Scrolls so that a control that takes the focus comes into view.
  void RendVisibleV(CChamp& champ);
  void RendVisibleH(CChamp& champ);
  void MemorisePositionV();
  void MemorisePositionH();
  // The content width less the client width.
  int32_t nGetMaxHorizontal();
  // After a resize from the sizing edge (WM_SIZING's WMSZ_ value): no empty band remains past the content.
  void AjusteApresTaille(int32_t nBord);
  void AjusteVertical(int32_t nBord);
  void AjusteHorizontal(int32_t nBord);

  // Takes both positions as they are, for a derived class that moved the content itself.
  void SetPositions(int32_t nPositionH, int32_t nPositionV) {
    m_nPositionH = nPositionH;
    m_nPositionV = nPositionV;
  }
  // Takes which bars show from a derived class whose own bar controls stand in for the window's.
  void SetBarresAffichees(bool bHorizontale, bool bVerticale) {
    m_bHorizontale = bHorizontale ? 1 : 0;
    m_bVerticale = bVerticale ? 1 : 0;
  }
  void SetActif(bool bActif) { m_bActif = bActif ? 1 : 0; }
  bool bActif() const { return m_bActif != 0; }
  bool bVerticaleAffichee() const { return m_bVerticale != 0; }
  bool bHorizontaleAffichee() const { return m_bHorizontale != 0; }
  int32_t nGetPositionV() const { return m_nPositionV; }
  int32_t nGetPositionH() const { return m_nPositionH; }

 private:
  void Defile(int32_t nBarre, WPARAM wParam, bool bSansMiseAJour);
  void RendVisible(CChamp& champ, bool bVerticale);

  int32_t m_bActif = 0;
  int32_t m_bMiseAJour = 0;  // re-entrant updates are ignored
  int32_t m_bVerticale = 0;
  int32_t m_bHorizontale = 0;
  int32_t m_nPositionV = 0;     // pixels scrolled from the top
  int32_t m_nPositionH = 0;     // pixels scrolled from the left, from the right when right to left
  int32_t m_nResteMolette = 0;  // the wheel's turn not yet scrolled, in lines times WHEEL_DELTA
};

#endif  // CONTROLS_BASE_CONTENT_SCROLLING_H_
