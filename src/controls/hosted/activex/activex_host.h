// CHoteActiveX: the view of a control that shows a COM component in its window.
#ifndef CONTROLS_HOSTED_ACTIVEX_ACTIVEX_HOST_H_
#define CONTROLS_HOSTED_ACTIVEX_ACTIVEX_HOST_H_

#include <windows.h>

#include "controls/base/control_view.h"

class IAccesComposant;
class IComposantOLE;
class IConteneurOLE;

// Shows a COM component in the control's window. The host does not embed the component itself: once the window
// exists it asks the host program's OLE services module for a container bound to that window, asks the container
// for the component by its identifier, and from then on reaches the component through what the module answers.
// The container and the component live as long as the window.
// TODO(hosted): the component's saved state in the description, its events, the hooking of its own windows and
// the drawing switch of the ActiveX control; until then a component starts without a saved state and raises no
// events.
class CHoteActiveX : public CVueChamp_Win32 {
 public:
  explicit CHoteActiveX(CChamp* pclChamp) : CVueChamp_Win32(pclChamp) {}
  ~CHoteActiveX() override;

  const wchar_t* pszGetClasseFenetre() const override { return L"STATIC"; }
  // The controller's notices that the control's window was made and is going.
  bool bInitialise() override { return bFenetreCreee(); }
  void Libere() override { FenetreDetruite(); }
  // The component follows the control's client area.
  void OnTailleClient(const RECT& rect, SIZE taille, bool bCreation) override;
  void PeintContenu(CContexteDessin& contexte) override { Dessine(contexte); }

  // Unless the window is being drawn into an image, the container and the component are made.
  virtual bool bFenetreCreee();
  virtual void FenetreDetruite() { DetruitControle(); }
  // The identifier of the component to create (a ProgID); null without a control.
  // TODO(hosted): the ActiveX control's ProgID.
  virtual const wchar_t* pszGetIdentifiant() { return m_pclChamp ? L"" : nullptr; }
  // The component paints itself into the context, off-screen as on screen.
  virtual void Dessine(CContexteDessin& contexte);

  // First attachment of the control's window: the container, then the component.
  void Initialise(HWND hWnd);
  // Makes the component again from the identifier; true when one exists afterwards.
  bool bCreeControle();
  void DetruitControle();
  IComposantOLE* pclGetComposant() const { return m_pclComposant; }
  HWND hGetFenetreComposant() const { return m_hWndComposant; }
  // The component's access object (released by the caller); null without a component and while the window is
  // drawn into an image.
  IAccesComposant* pclGetAccesComposant();
  // True when the component took the key message (its in-place object's accelerators).
  bool bPreTraduitMessage(MSG* pMessage);
  // {0, 0, width, height} of the control.
  void GetRectangle(RECT& rect) const;
  // The room inside the control's frame, where the component's window goes.
  virtual void GetRectangleInterne(RECT& rect) const;
  // The messages of the component's own window come here before its procedure: true when the host took one,
  // with its result. The common host takes none.
  virtual bool bFiltreMessage(HWND /*hWnd*/, UINT /*nMessage*/, WPARAM /*wParam*/, LPARAM /*lParam*/,
                              LRESULT& /*lResultat*/) {
    return false;
  }
  // The component window's own procedure, for a filter that passes a message on and reads the answer.
  LRESULT nProcComposant(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
  // The window that holds the control is being drawn into an image: components are left alone.
  bool bCaptureFenetreEnCours() const;
  bool bActif() const { return !bCaptureFenetreEnCours(); }

 protected:
  IComposantOLE* m_pclComposant = nullptr;
  HWND m_hWndComposant = nullptr;
  IConteneurOLE* m_pclConteneur = nullptr;
  HGLOBAL m_hEtat = nullptr;  // the saved state, held until the component is made from it
  bool m_bDansPreTraduction = false;

 private:
  // The component's window is subclassed while the component lives, so that `bFiltreMessage` sees its messages.
  // TODO(hosted): the inner windows that a real browser makes once its page has loaded are hooked as well.
  void AccrocheFenetreComposant();
  void DecrocheFenetreComposant();
  static LRESULT CALLBACK ProcFiltre(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
  WNDPROC m_pfnProcComposant = nullptr;
  HWND m_hWndAccroche = nullptr;
};

#endif  // CONTROLS_HOSTED_ACTIVEX_ACTIVEX_HOST_H_
