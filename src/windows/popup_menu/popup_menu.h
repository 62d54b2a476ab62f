// CMenuContextuel: the popup menu window that the library draws itself: a borderless topmost tool window showing
// the options of one menu level in the XP look, with a drop shadow taken from the screen behind it, a fade-in,
// cascading sub-menus after a hover delay, scroll arrows when the menu is taller than the monitor, keyboard
// navigation and its own modal tracking loop. The same class lies over a window's drawn menu bar while that bar is
// active (the bar overlay), with the drop-downs cascading from it.
//
// One popup shows one level. The levels form a chain from the root (a context menu or the bar overlay) with at
// most one open child per level; the root runs the one tracking loop of the chain.
#ifndef WINDOWS_POPUP_MENU_POPUP_MENU_H_
#define WINDOWS_POPUP_MENU_POPUP_MENU_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/native_window.h"
#include "draw/effects/off_screen_buffers.h"

class CChamp;
class CChampTable;
class CFenetre;
class CMenu;
class COptionMenu;

namespace ox {
// Flags of `bAffiche` and `bOuvreSousMenu`.
enum PopupShowFlag : uint32_t {
  kPopupAnime = 0x1,           // fades in
  kPopupPremiereOption = 0x2,  // the new level highlights its first selectable option
  kPopupApresParent = 0x4,     // placed right after the parent popup in the z-order
};
// Geometry in pixels.
inline constexpr int32_t kLargeurOmbreMenu = 7;
inline constexpr int32_t kHauteurFlecheDefilement = 14;
// The option index of the scroll arrows under the mouse.
inline constexpr int32_t kOptionFlecheHaut = -2;
inline constexpr int32_t kOptionFlecheBas = -3;
// The identifier of the menu that lists the children of an MDI frame, and of its first window option.
inline constexpr uint16_t kIdMenuListeFenetres = 1000;
inline constexpr uint16_t kIdPremiereFenetreListe = 1001;
}  // namespace ox

class CMenuContextuel : public CFenetreWinAutonome {
 public:
  // Holds a reference on the menu and on the owner (a control or window, or null for the export).
  CMenuContextuel(CMenuContextuel* pclParent, CMenu* pclMenu, CChamp* pclProprietaire, int32_t nIndiceParent,
                  HWND hProprietaire, bool bBarre);

  // Shows a vertical popup with its top-left corner at the screen point; false when the menu is inactive or the
  // window could not be made.
  bool bAffiche(int32_t x, int32_t y, HWND hParent, uint32_t nDrapeaux);
  // Makes the bar overlay over the screen rectangle and paints it at once.
  bool bCreeBarre(const RECT& rcEcran);
  // Opens the sub-menu of an option in a child popup.
  bool bOuvreSousMenu(int32_t nIndice, uint32_t nDrapeaux);
  // The modal tracking loop; returns when the chain has closed or lost the capture.
  void Boucle();
  // Closes the whole chain, from this popup up to the root.
  void FermeTout();
  // Closes this popup's child.
  void FermeSousMenu();
  // Moves the highlight (-1 for none).
  void Selectionne(int32_t nIndice, bool bGardeEnfant);
  // Chooses an option; choosing may close the chain, so the popup holds itself meanwhile.
  void ActiveOption(int32_t nIndice, bool bBascule);

  int32_t nGetOptionCourante() const { return m_nOptionCourante; }
  void SetOptionCourante(int32_t nIndice) { m_nOptionCourante = nIndice; }
  CMenuContextuel* pclGetEnfant() const { return m_pclEnfant; }
  CMenu* pclGetMenu() const { return m_pclMenu; }
  bool bBarre() const { return m_bBarre != 0; }
  bool bDefilement() const { return m_bDefilement != 0; }
  int32_t nGetDecalage() const { return m_nDecalage; }

  // The window list of an MDI frame: rebuilt each time the menu of identifier 1000 shows, and its choice.
  void AjouteListeFenetres();
  static void ActiveFenetreListe(COptionMenu& option);

 protected:
  ~CMenuContextuel() override;
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  const Carte& CarteMessages() const override;

 private:
  LRESULT OnDestroy(WPARAM wParam, LPARAM lParam);
  LRESULT OnPaint(WPARAM wParam, LPARAM lParam);
  LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  LRESULT OnKeyDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnSysKeyDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnTimer(WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
  LRESULT OnRButtonDown(WPARAM wParam, LPARAM lParam);

  bool bDroiteAGauche() const;
  CFenetre* pclFenetreProprietaire() const;
  CMenuContextuel* pclRacine();
  // The area of the options in client coordinates (the vertical layout's top follows the scrolling).
  RECT RectOptions() const;
  // The body: the window rectangle without the shadow, on the screen.
  RECT RectCorps() const;
  bool bRectOption(int32_t nIndice, RECT& rc) const;
  void RedessineOption(int32_t nIndice);
  int32_t nOptionSousPoint(POINT point) const;
  void AjusteAuMoniteur(RECT& corps, int32_t x);
  void CaptureOmbre(const RECT& rcFenetre);
  void Dessine(HDC hdc);
  void DessineBarre(HDC hdc);
  void DessineFleche(HDC hdc, bool bHaut);
  void DessineOmbre(HDC hdc, const RECT& corps);
  void Peint(HDC hdc);
  void Defile(bool bHaut);
  void ArreteMinuterie(int32_t& nMinuterie);
  void SelectionnePremier();
  void SelectionneSuivant();
  void SelectionnePrecedent();
  bool bSelectionnable(int32_t nIndice) const;
  void ChercheTouche(WPARAM nTouche);
  void Choisit(COptionMenu& option);
  // The table whose column the option shows or hides while the menu stays open; null when the option closes it.
  CChampTable* pclTableDeColonne(const COptionMenu& option) const;
  void BasculeColonne(CChampTable& table, int32_t nIndice, COptionMenu& option);
  bool bPossedeCapture() const;
  void RedirigeSouris(MSG& msg);

  CMenu* m_pclMenu;
  CChamp* m_pclProprietaire;
  HWND m_hProprietaire;
  int32_t m_nOptionCourante = -1;
  int32_t m_nIndiceParent;
  int32_t m_bBarre;
  CMenuContextuel* m_pclEnfant = nullptr;  // one reference
  CMenuContextuel* m_pclParent;            // not a reference
  int32_t m_nMinuterieOuverture = -1;
  int32_t m_nMinuterieFermeture = -1;
  CDCMemoire m_ombreBas;
  CDCMemoire m_ombreCote;
  int32_t m_nDecalage = 0;
  int32_t m_bDefilement = 0;
  int32_t m_nHauteurContenu = 0;
  int32_t m_nHauteurVisible = 0;
  int32_t m_nMinuterieDefilement = -1;
  int32_t m_bDefileHaut = 0;
};

// After a menu closed: when no WM_COMMAND waits in the thread's queue, the application context forgets the control
// that the menu was shown for.
void OublieAppelantSansCommande();

#endif  // WINDOWS_POPUP_MENU_POPUP_MENU_H_
