// CFenetreBarreAncrableFlottante: the small frame in which a dockable bar floats above its window.
#ifndef CONTROLS_CONTAINER_TOOLBAR_DOCK_FRAME_H_
#define CONTROLS_CONTAINER_TOOLBAR_DOCK_FRAME_H_

#include <windows.h>

#include <stdint.h>

namespace ox {
// What the frame asks of its bar. The bar gives it; the frame never includes the bar's class.
class DockBarFrameOwner {
 public:
  // The frame is resized by the user to a client width: the bar answers the client size that its controls need.
  virtual void CadreMesure(int32_t& nLargeur, int32_t& nHauteur, int32_t nLargeurProposee) = 0;
  // The frame's client area took that size.
  virtual void CadreTailleClient(int32_t nLargeur, int32_t nHauteur) = 0;
  // The user pressed the frame's caption to move it (the pointer on the screen): the bar drags itself instead, so
  // that it can be dropped on an edge.
  virtual void CadreDeplacementSysteme(POINT ecran) = 0;

 protected:
  ~DockBarFrameOwner() = default;
};
}  // namespace ox

// A tool window with a caption and a sizing border, owned by the bar's window; the bar's own window becomes its
// child at (0, 0) while the bar floats. It exists only while the bar floats: docking destroys its native window.
// Closing it does nothing: the bar goes back by being dragged onto an edge.
class CFenetreBarreAncrableFlottante {
 public:
  explicit CFenetreBarreAncrableFlottante(ox::DockBarFrameOwner& barre) : m_barre(barre) {}
  ~CFenetreBarreAncrableFlottante();
  CFenetreBarreAncrableFlottante(const CFenetreBarreAncrableFlottante&) = delete;
  CFenetreBarreAncrableFlottante& operator=(const CFenetreBarreAncrableFlottante&) = delete;

  HWND hGetHwnd() const { return m_hWnd; }
  // Made hidden at the stored rectangle, owned by hProprietaire.
  bool bCree(HWND hProprietaire, const wchar_t* pszTitre, bool bDroiteAGauche);
  void Detruit();
  // The stored place (screen pixels), which the native window takes when it is made or moved.
  void SetRectStocke(const RECT& rect) { m_rect = rect; }
  const RECT& GetRectStocke() const { return m_rect; }
  void Deplace(POINT ecran);
  // The outer size of a client area of that size.
  SIZE TailleExterieure(int32_t nLargeurClient, int32_t nHauteurClient) const;
  void SetTailleClient(int32_t nLargeur, int32_t nHauteur);
  // Top-left of the frame's window on the screen.
  POINT GetPositionEcran() const;
  void SetTitre(const wchar_t* pszTitre);
  bool bVisible() const { return m_hWnd && IsWindowVisible(m_hWnd); }
  void Montre(int32_t nMode);

 private:
  static LRESULT CALLBACK ProcFenetre(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
  LRESULT nTraite(UINT nMessage, WPARAM wParam, LPARAM lParam);
  DWORD nStyle() const { return WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN; }
  DWORD nStyleEtendu() const;

  ox::DockBarFrameOwner& m_barre;
  HWND m_hWnd = nullptr;
  RECT m_rect{};
  bool m_bDroiteAGauche = false;
};

#endif  // CONTROLS_CONTAINER_TOOLBAR_DOCK_FRAME_H_
