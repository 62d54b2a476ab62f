// The push button's behaviour that its view and controller drive: visual state, mouse state, capture and
// held flags, clicks, keyboard, the default button, the window's life, images and content size.
#include <windows.h>

#include <algorithm>
#include <utility>

#include <ox220obj/painter_image.h>
#include <ox220obj/private_messages.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_images.h"
#include "controls/base/control_services.h"
#include "controls/base/controller.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_display_services.h"
#include "controls/base/window_menu_host.h"
#include "controls/simple/button/button.h"
#include "controls/simple/button/button_view.h"
#include "core/errors/error.h"
#include "core/files/path_split.h"
#include "core/objects/counted_reference.h"
#include "core/strings/text_compare.h"
#include "draw/context/drawing_module_request.h"
#include "draw/elements/button_element.h"
#include "draw/images/animation_frames.h"
#include "draw/images/image_parameters.h"
#include "draw/images/theme_loader.h"
#include "windows/menu/menu.h"
#include "windows/window/image_value.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"

namespace {
// The push button's part of the "BUTTON" theme class.
constexpr int32_t kPartieBoutonTheme = 1;
constexpr int32_t kKindStopwatchClick = 18;
// The dialog code that the windows of default push buttons answer, and the styles they take.
constexpr UINT kDialogDefault = DLGC_DEFPUSHBUTTON;      // 0x10
constexpr UINT kDialogUndefault = DLGC_UNDEFPUSHBUTTON;  // 0x20
// Built-in message boxes, whose buttons are pressed by the first letter of their caption.
constexpr const wchar_t* kMessageBoxes[] = {L"OmbrixMessageBox", L"OmbrixMobileMessageBox"};
constexpr int32_t kKeyEnter = VK_RETURN, kKeyEscape = VK_ESCAPE, kKeyF1 = VK_F1;
// The blocked feature of user shortcuts.
constexpr uint32_t kFeatureShortcut = 0x100000;
// A menu option answers the shortcut exactly as given.
constexpr uint32_t kRaccourciExact = 0;
// The longest value that can be an image's file name, in bytes.
constexpr uint32_t kMaxNameBytes = 520;
// The same limit counted in characters: 260 characters of two bytes make the 520 bytes above.
constexpr uint32_t kMaxNameCharacters = 260;
constexpr uint16_t kTypeObject = 30;

// Compares the end of the name without regard to case. The length test comes first, so that the
// pointer never starts before the name: "A.PNG" against ".png" compares from offset 1, while "png"
// is refused at once.
bool bExtension(const CChaine& sNom, const wchar_t* pszExtension) {
  const int32_t nLongueur = sNom.nLongueur();
  const int32_t nExtension = int32_t(wcslen(pszExtension));
  return nLongueur >= nExtension && _wcsicmp(sNom.psz() + nLongueur - nExtension, pszExtension) == 0;
}

HWND hFenetreDe(CChamp* pclChamp) { return pclChamp ? pclChamp->hGetHwnd() : nullptr; }
}  // namespace

// ---- Visual state

bool CChampBouton::bEstGrise() { return bEstInactif() || EtatAffichage().nEtat == ox::kStateNoInputGreyed; }

// Works out the look from several flags, the first match winning: a grouped button shows its given
// state or its toggle; then come the held flag, the state set by the mouse, and last the
// default-button look, which appears only when nothing else claims the face. The answer depends on
// the part asked for, so face, content and text of one button may differ at the same moment.
int32_t CChampBouton::nGetEtatVisuel(int32_t nRequete) {
  if (m_bGroupe) {
    if (m_nEtatForce != ox::kVisualNormal) return m_nEtatForce;
    return m_bInterrupteur && m_bCoche ? ox::kVisualPressed : ox::kVisualNormal;
  }
  // While the button is pressed, its content is drawn as hovered, and its text too unless
  // bFlecheMenuEnfoncee says that the press belongs to the split arrow. The face is not concerned:
  // the same press gives kVisualPressed for kRequestFace and kVisualHover for kRequestContent.
  if ((nRequete == ox::kRequestContent || nRequete == ox::kRequestText) && bEstActif() &&
      m_nEtatForce == ox::kVisualPressed) {
    if (nRequete == ox::kRequestContent) return ox::kVisualHover;
    return bFlecheMenuEnfoncee() ? m_nEtatForce : ox::kVisualHover;
  }
  if (m_bEnfonce) return ox::kVisualPressed;
  if (m_nEtatForce != ox::kVisualNormal) return m_nEtatForce;
  if (bEstBoutonDefautActif() && m_nTraite == 0 && !m_bInterrupteur && !bSansAspectDefaut()) return ox::kVisualDefault;
  return ox::kVisualNormal;
}

// Tells whether the button is held down or the mouse is on its split arrow, not whether it accepts
// input. Code in this class that needs the input state must write CChamp::bEstActif(), as
// bEstBoutonValidation does; the plain name gives this answer instead.
bool CChampBouton::bEstActif() {
  if (bEstGrise()) return false;
  const int32_t nEtat = m_nEtatForce;
  return m_bEnfonce || (m_bFlecheSurvolee && (nEtat == ox::kVisualHover || nEtat == ox::kVisualPressed));
}

bool CChampBouton::bEstSurvole() {
  // The arrow counts for bEstActif and not for a hover of the button, so a split button with the
  // mouse on its arrow answers false here.
  if (bEstGrise() || m_bFlecheSurvolee) return false;
  const int32_t nEtat = m_nEtatForce;
  return nEtat == ox::kVisualHover || nEtat == ox::kVisualPressed;
}

bool CChampBouton::bFlecheMenuEnfoncee() {
  if (m_nModeMenu != ox::kMenuSplit) return false;
  CVueChampBouton_Win32* pclVue = pclGetVueBouton();
  // Without a view the placement is taken as 0, which gives false.
  const int32_t nCode = pclVue ? pclVue->nGetPlacementFleche() : 0;
  return nCode == 3 || nCode == 4 || nCode == 5;
}

int32_t CChampBouton::nGetEtatTheme() {
  if (bEstGrise()) return ox::kThemeDisabled;
  // A grouped button keeps the normal theme part whatever its toggle says; being greyed is tested
  // before that and wins.
  if (m_bGroupe) return ox::kThemeNormal;
  switch (nGetEtatVisuel(ox::kRequestFace)) {
    case ox::kVisualHover:
      return ox::kThemeHot;
    case ox::kVisualPressed:
      return ox::kThemePressed;
    case ox::kVisualDefault:
      return ox::kThemeDefaulted;
    default:
      return ox::kThemeNormal;
  }
}

int32_t CChampBouton::nGetEtatAnimation(int32_t nRequete) {
  if (bEstGrise()) return ox::kAnimationGreyed;
  // Pressed is the starting value, and the switch leaves it in place for kVisualPressed and for a
  // state it does not list.
  int32_t nCode = ox::kAnimationPressed;
  switch (nGetEtatVisuel(nRequete)) {
    case ox::kVisualNormal:
      nCode = ox::kAnimationNormal;
      break;
    case ox::kVisualHover:
      nCode = ox::kAnimationHover;
      break;
    case ox::kVisualDefault:
      nCode = ox::kAnimationDefault;
      break;
    default:
      break;
  }
  // nGetEtatVisuel turns a press into a hover for the content only when m_nEtatForce is pressed. A
  // button held through m_bEnfonce alone still comes back as pressed, and is brought to hover
  // here, so that the content moves alike in both cases.
  if (bEstActif() && nRequete == ox::kRequestContent &&
      (nCode == ox::kAnimationPressed || nCode == ox::kAnimationDefault))
    nCode = ox::kAnimationHover;
  return nCode;
}

// The common path for changes of the mouse state. With no special rule, work is done only when the
// state differs; kForced does it for an equal state too; kForget clears the press and the arrow
// without a new layout; kMouse corrects the wanted state from the toggle, the capture and the
// arrow. The redraw and the halo that the caller asks for follow in each case, even when nothing
// changed.
void CChampBouton::MetAJourEtatSouris(const ox::ButtonStateChange& changement) {
  int32_t nEtat = changement.nEtat;
  bool bChange = nEtat != m_nEtatForce || changement.regle == ox::ButtonStateRule::kForced;
  if (changement.regle == ox::ButtonStateRule::kForget) {
    // A button that loses its input while pressed lets the mouse go and forgets the press.
    const HWND hWnd = hGetHwnd();
    // The capture is let go only when this window holds it, since ReleaseCapture would otherwise
    // take it from another window of the thread. The call sends WM_CAPTURECHANGED before it
    // returns, so the flags are cleared after it and end up clear whatever a handler did to them.
    if (hWnd && GetCapture() == hWnd) ReleaseCapture();
    m_bCapture = false;
    m_bEnfonce = false;
    m_bFlecheSurvolee = false;
    m_nEtatForce = nEtat;
    m_nTraite = 0;
    // The layout and image work below is skipped: the caller gets only the redraw it asked for.
    bChange = false;
  } else if (changement.regle == ox::ButtonStateRule::kMouse) {
    // A checked toggle and a button with the capture stay pressed under the mouse: a move that
    // asks for kVisualHover on a checked toggle ends as kVisualPressed, and bChange stays false if
    // that was already the state.
    if ((m_bInterrupteur && m_bCoche) || m_bCapture) nEtat = ox::kVisualPressed;
    bChange = nEtat != m_nEtatForce;
    if (m_nModeMenu == ox::kMenuSplit) {
      const bool bAvant = m_bFlecheSurvolee;
      m_bFlecheSurvolee = false;
      CVueChampBouton_Win32* pclVue = pclGetVueBouton();
      // With no point given, or no view to know the arrow's place, the mouse counts as outside the
      // arrow.
      if (pclVue && changement.pPoint) {
        const RECT& menu = pclVue->GetRectMenu();
        m_bFlecheSurvolee = PtInRect(&menu, *changement.pPoint) != FALSE;
      }
      if (m_bFlecheSurvolee != bAvant) {
        // Entering or leaving the arrow: the whole face changes, its images start again.
        m_nEtatForce = nEtat;
        // m_nEtatForce is stored before this point because the animated images read it again
        // through nGetEtatAnimation; drawn earlier, they would show the former state.
        Dispose();
        Redessine(ox::kRedrawArrow);
        ReinitialiseImagesAnimees();
        DessineImagesAnimees();
        // The change has just been handled, so the general branch must not lay out and draw it a
        // second time.
        bChange = false;
      }
    }
  }
  if (bChange) {
    // The new state is stored first, as the calls that follow read it back. The state images
    // receive the state of the text, which for a press can be hover and not pressed.
    m_nEtatForce = nEtat;
    Dispose();
    DessineImagesAnimees();
    if (m_imagesEtats.bAttache()) m_imagesEtats.DemarreEtat(nGetEtatVisuel(ox::kRequestText), 0);
  }
  if (changement.nRedessin) Redessine(changement.nRedessin);
  if (changement.bHalo) RedessineHalo();
}

// The flag is recorded even without a window, and only the look needs one. Taking the capture
// shows the press; giving it back picks hover or normal from where the cursor really is, because
// the release may come far from the button.
void CChampBouton::SetCapture(bool bCapture) {
  m_bCapture = bCapture;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (bCapture) {
    MetAJourEtatSouris({.nEtat = ox::kVisualPressed});
    return;
  }
  POINT curseur{};
  GetCursorPos(&curseur);
  // GetCursorPos answers in screen coordinates, and the client rectangle starts at (0, 0), so the
  // point is converted before the test. PtInRect leaves out the right and bottom edges: in a
  // client area 80 wide, x = 79 is inside and x = 80 is not.
  ScreenToClient(hWnd, &curseur);
  RECT client{};
  GetClientRect(hWnd, &client);
  MetAJourEtatSouris({.nEtat = PtInRect(&client, curseur) ? ox::kVisualHover : ox::kVisualNormal});
}

void CChampBouton::SetEnfonce(bool bEnfonce) {
  // Set before the state is updated, because nGetEtatVisuel looks at this flag before m_nEtatForce
  // and the images are drawn during the update.
  m_bEnfonce = bEnfonce;
  MetAJourEtatSouris({.nEtat = bEnfonce ? ox::kVisualPressed : ox::kVisualNormal});
  // A split button let go outside its arrow shows its normal look again, whatever its state was.
  if (!bEnfonce && m_nModeMenu == ox::kMenuSplit && !bEstActif())
    MetAJourEtatSouris({.nEtat = ox::kVisualNormal, .regle = ox::ButtonStateRule::kForced});
}

void CChampBouton::SetEtat(int32_t nEtat) {
  const int32_t nAncien = EtatAffichage().nEtat;
  // The base class may run code that closes the window, so nothing of the button is read
  // afterwards until alive has been asked. The former state is taken before the call for the
  // comparison further down.
  const ox::KeepAlive alive(*this);
  CChampStandard::SetEtat(nEtat);
  if (!alive.Continue()) return;
  const int32_t nNouveau = EtatAffichage().nEtat;
  // A state other than active drops a press in progress, even when the state is the same as before
  // or the button has no window yet.
  if (nNouveau != ox::kStateActive)
    MetAJourEtatSouris({.nEtat = ox::kVisualNormal, .regle = ox::ButtonStateRule::kForget});
  if (!hGetHwnd() || nNouveau == nAncien) return;
  if (nNouveau == ox::kStateActive) {
    if (bEstBoutonValidation()) {
      ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
      CChamp* pclCourant = pclServices ? pclServices->pclGetChampEnCours() : nullptr;
      // The validation button takes the default role back when it becomes active again, unless the
      // window's current control is another button, which then keeps that role.
      if (!pclCourant || pclCourant == this || pclCourant->nGetTypeChamp() != ox::kButtonType) DevientBoutonDefaut();
    }
    DessineImagesAnimees();
  }
  Redessine(ox::kRedrawEnabled);
  RedessineHalo();
}

void CChampBouton::GetRectZone(int32_t nEtat, const RECT& rect, RECT& resultat) {
  resultat = RECT{};
  CVueChampBouton_Win32* pclVue = pclGetVueBouton();
  if (!pclVue) return;
  // The button wears the requested state just long enough for the view to measure its text, then
  // takes its own back. A state above kVisualDefault is measured as 0. No return may be added
  // between the exchange and the restoring line, or the button would keep the borrowed state.
  const int32_t nAncien = std::exchange(m_nEtatForce, nEtat > ox::kVisualDefault ? 0 : nEtat);
  resultat = pclVue->CalculeRectTexte(rect, nEtat > ox::kVisualDefault ? 0 : nEtat);
  m_nEtatForce = nAncien;
  // Measuring is done for a state that may not be the real one, so the view's layout is computed
  // again once the real state is back.
  if (hGetHwnd()) pclVue->CalculeDisposition();
}

// ---- Sizes

namespace {
constexpr int32_t kHauteurIdealeMax = 20;
constexpr int32_t kHauteurContenuMin = 16;
}  // namespace

bool CChampBouton::bTailleIdeale(SIZE& taille, int32_t nLargeur, int32_t nHauteur, int32_t nMode) {
  CVueChampBouton_Win32* pclVue = static_cast<CVueChampBouton_Win32*>(pclGetVue());
  // The ideal size is offered in mode 1 alone, and for a button at most 20 high at 96 dpi: a
  // height of 20 passes and 21 is refused.
  if (nMode != 1 || !pclVue || Geometrie().nHauteur96 > kHauteurIdealeMax) return false;
  return pclVue->bGetTailleIdeale(taille, nLargeur, nHauteur);
}

bool CChampBouton::bContenuTient(int32_t nRequete) {
  switch (m_nOptionZone1) {
    case 1:
      return nRequete == 1;
    case 2: {
      if (nRequete != 1) return true;
      SIZE taille{};
      GetTailleImageValeur(taille);
      // The comparison is strict and made in the window's pixels: at 144 dpi the 16 becomes 24, so
      // an image 24 high answers false and one 25 high answers true.
      return taille.cy > nDpiDepuis96(kHauteurContenuMin);
    }
    default:
      return false;
  }
}

bool CChampBouton::bTailleDefaut(int32_t nGenre, SIZE& taille) {
  if (CVueChampBouton_Win32* pclVue = static_cast<CVueChampBouton_Win32*>(pclGetVue()))
    return pclVue->bGetTailleDefaut(nGenre, taille);
  // Without a view the described size, kept at 96 dpi, is scaled to the window and stands as the
  // default size.
  taille = SIZE{nDpiDepuis96(Geometrie().nLargeur96), nDpiDepuis96(Geometrie().nHauteur96)};
  return true;
}

int32_t CChampBouton::nGetLargeurPreferee() {
  // -1 means that no preferred width was set, and the current width answers; a preferred width of
  // 0 is kept as it is. The height below works alike.
  return m_nLargeurPreferee != -1 ? m_nLargeurPreferee : Geometrie().nLargeur;
}

int32_t CChampBouton::nGetHauteurPreferee() {
  return m_nHauteurPreferee != -1 ? m_nHauteurPreferee : Geometrie().nHauteur;
}

void CChampBouton::SetTaillePreferee(const RECT& rect) {
  m_nLargeurPreferee = rect.right - rect.left;
  m_nHauteurPreferee = rect.bottom - rect.top;
}

// ---- Clicks

void CChampBouton::AjouteEcouteurClic(IEcouteurClic* pclEcouteur) {
  if (!pclEcouteur) return;
  // The list holds one reference per entry, which VideEcouteursClic gives back. A listener added
  // twice is held twice and told twice.
  pclEcouteur->AjouteReference();
  m_ecouteursClic.push_back(pclEcouteur);
}

void CChampBouton::VideEcouteursClic() {
  // The list is emptied before the first release, so that a listener whose end leads back to this
  // button finds no entry that is being released.
  std::vector<IEcouteurClic*> ecouteurs = std::move(m_ecouteursClic);
  m_ecouteursClic.clear();
  for (IEcouteurClic* pclEcouteur : ecouteurs) pclEcouteur->Libere();
}

// Runs a click in a fixed order: count-down stopped, input check, mirrored option, toggle, click
// event, owner, help, associated menu or procedure, and last the listeners. Several of these steps
// run code that may close the window, so alive is asked after them and the method leaves at once
// when the button is gone. A step added here needs the same test before it touches a member.
void CChampBouton::Clic() {
  const ox::KeepAlive alive(*this);
  // Any click stops the window's running count-down; its remembered setting stays for the next opening.
  if (auto* pclFenetre = dynamic_cast<CFenetre*>(pclGetChampFenetreMere())) pclFenetre->ArreteDecompte();
  if (!alive.Continue()) return;
  // A validation button runs its window's input check first; a failed check cancels the click.
  if (m_nGenre == ox::kButtonValidation) {
    if (auto* pclFenetre = dynamic_cast<CFenetre*>(pclGetChampFenetreMere());
        pclFenetre && !pclFenetre->bVerifieSaisies())
      return;
    if (!alive.Continue()) return;
  }
  if (m_pclOptionRefletee) {
    // A mirrored option's click is the option's: it runs as when chosen from its menu.
    if (m_pclOptionRefletee->bEstInactive()) return;
    if (ox::WindowMenuHost* pclServices = pclGetMenusFenetreMere()) {
      pclServices->SetChampMenuContextuel(this);
      pclServices->ExecuteCommandeMenu(m_pclOptionRefletee->nGetIdOption());
    }
    return;
  }
  const CChronoPortee chrono(this, kKindStopwatchClick, 1, 0);
  if (m_bInterrupteur) {
    // The toggle turns before the event is sent, so that the click's code already reads the new
    // value.
    m_bCoche = !m_bCoche;
    MetAJourEtatSouris({.nEtat = m_bCoche ? ox::kVisualPressed : ox::kVisualNormal});
  }
  nEnvoieNotification(ox::kEventClick);
  if (!alive.Continue() || !hGetHwnd()) return;
  // A toggle's owner (a looper that keeps its state per row) hears that the user changed it.
  if (m_bInterrupteur)
    if (CChamp* pclProprietaire = Hierarchie().pclProprietaire) {
      pclProprietaire->SousChampModifie(this, ox::kEventClick);
      if (!alive.Continue() || !hGetHwnd()) return;
    }
  if (m_nGenre == ox::kButtonHelp) {
    // The window's current control shows its help message first; the button's own help runs when it has none.
    auto* pclFenetre = dynamic_cast<CFenetre*>(pclGetChampFenetreMere());
    CChamp* pclCourant = pclFenetre ? pclFenetre->FocusFenetre().pclChampEnCours : nullptr;
    bool bMontree = false;
    if (pclCourant && pclCourant != this) {
      // The help message may close the current control, so a counted reference holds it during the
      // call.
      const ox::Reference<CChamp> courant(pclCourant);
      bMontree = courant->bAfficheMessageAide();
    }
    if (!alive.Continue() || !hGetHwnd()) return;
    if (!bMontree) AfficheAideContexte(nGetContexteAide());
    if (!alive.Continue() || !hGetHwnd()) return;
  }
  // The button waits for the mouse button to come up before it opens anything. A menu name wins
  // over a procedure when both are set. The method ends here, before the listeners are told.
  if (m_nModeMenu == ox::kMenuOnClick && (!m_sNomMenu.bVide() || !m_sProcedure.bVide())) {
    AttendRelachementSouris();
    if (!m_sNomMenu.bVide())
      OuvreMenuAssocie();
    else
      LanceProcedureAssociee();
    return;
  }
  // TODO(windows): a closing owner window is released here, and closes when it is set to close after a click.
  // The listeners are told from a copy that holds each one, so that one may go away while another is told.
  std::vector<IEcouteurClic*> copie = m_ecouteursClic;
  // References are taken for the whole copy before the first listener is told. When the button
  // goes away the telling stops, but the last loop still releases every entry; it uses only the
  // local copy and not the button.
  for (IEcouteurClic* pclEcouteur : copie) pclEcouteur->AjouteReference();
  for (IEcouteurClic* pclEcouteur : copie) {
    if (!alive.Continue()) break;
    pclEcouteur->ClicRecu(*this);
  }
  for (IEcouteurClic* pclEcouteur : copie) pclEcouteur->Libere();
}

void CChampBouton::AttendRelachementSouris() {
  POINT curseur{};
  GetCursorPos(&curseur);
  RECT fenetre{};
  GetWindowRect(hGetHwnd(), &fenetre);
  // With the cursor outside the button, as for a click made from the keyboard, there is no release
  // over it to wait for.
  if (!PtInRect(&fenetre, curseur)) return;
  // The menu opens once the mouse button is up, and the release does not reach the button again.
  while (GetAsyncKeyState(VK_LBUTTON) & 0x8000) Sleep(0);
  MSG message;
  // Takes the waiting WM_LBUTTONUP of this window out of the queue, if there is one. PeekMessageW
  // does not wait, so a missing release does not block.
  PeekMessageW(&message, hGetHwnd(), WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE);
}

// Keeps the button pressed while the arrow's event runs and its menu or procedure is open, then
// lets it go. If the button disappears meanwhile, the method leaves without the final
// SetEnfonce(false), which would work on an object that may be gone.
void CChampBouton::ClicFleche() {
  SetEnfonce(true);
  {
    const ox::KeepAlive alive(*this);
    nEnvoieNotification(ox::kEventArrowClick);
    if (!alive.Continue()) return;
    if (hGetHwnd()) {
      AttendRelachementSouris();
      if (!m_sNomMenu.bVide())
        OuvreMenuAssocie();
      else if (!m_sProcedure.bVide())
        LanceProcedureAssociee();
      if (!alive.Continue()) return;
    }
  }
  SetEnfonce(false);
}

// Does for a key press what a mouse click does with the focus: the button takes it if it should,
// runs Clic, and may hand it back to the control that had it before.
void CChampBouton::ActiveParClavier() {
  const ox::KeepAlive alive(*this);
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  ox::Reference<CChamp> precedent;
  if (bPrendFocusAuClic() && !bAFocus()) {
    // Read before DonneFocus, which makes this button the current control. The counted reference
    // keeps the former control usable after the click's code has run.
    precedent = ox::Reference<CChamp>(pclServices ? pclServices->pclGetChampEnCours() : nullptr);
    // A refused focus cancels the click.
    if (!DonneFocus(ox::kFocusReasonClick, nullptr) || !alive.Continue()) return;
  }
  Clic();
  if (!alive.Continue() || !hGetHwnd()) return;
  if (m_bInterrupteur) Redessine(ox::kRedrawWhole);
  // The focus goes back only if the button still has it, so a click whose code moved the focus
  // elsewhere is respected. Buttons of a special kind keep it, and the former control must still
  // have a window.
  if (bAFocus() && m_nGenre == ox::kButtonNormal && !bGardeFocus() && precedent && precedent.Get() != this &&
      precedent->hGetHwnd())
    precedent->DonneFocus(ox::kFocusReasonFunction, nullptr);
}

// Tells whether a key belongs to this button: Enter for the default button, Escape for cancel, F1
// for help, a caption letter in the built-in message boxes, then the user's shortcut. The base
// class decides about the rest.
bool CChampBouton::bRevendiqueTouche(int32_t nTouche, intptr_t nDonnees) {
  if (nTouche == kKeyEnter && bEstBoutonDefautActif()) return true;
  if (nTouche == kKeyEscape && m_nGenre == ox::kButtonCancel) return true;
  if (nTouche == kKeyF1 && m_nGenre == ox::kButtonHelp) return true;
  if (CChamp* pclFenetre = pclGetChampFenetreMere()) {
    const wchar_t* pszFenetre = pclFenetre->CObjet::pszGetNom();
    const bool bBoiteMessage =
        pszFenetre && std::any_of(std::begin(kMessageBoxes), std::end(kMessageBoxes),
                                  [&](const wchar_t* p) { return _wcsicmp(p, pszFenetre) == 0; });
    if (bBoiteMessage && !m_sLibelle.bVide()) {
      wchar_t c = m_sLibelle.cCaractere(0);
      if (c == L'&') c = m_sLibelle.cCaractere(1);
      // CharUpperW takes a single character in place of a pointer when the high part is zero.
      // Letter keys have the code of their capital, so the caption "&oui" skips the ampersand,
      // turns o into O (0x4F) and matches the O key.
      if (IsCharAlphaW(c) && int32_t(uintptr_t(CharUpperW(reinterpret_cast<LPWSTR>(uintptr_t(c))))) == nTouche)
        return true;
    }
  }
  // 0 stands for no shortcut and is tested first, so a key code of 0 is not claimed.
  if (m_nRaccourciUtilisateur != 0 && m_nRaccourciUtilisateur == nTouche && bFonctionnaliteAutorisee(kFeatureShortcut))
    return true;
  return CChampStandard::bRevendiqueTouche(nTouche, nDonnees);
}

// ---- Default button

bool CChampBouton::bEstBoutonDefautActif() {
  // The window's own style is the record of the default role; the button keeps no flag beside it.
  // Without a window, inside a group or under a disabled parent window there is no active default
  // button.
  const HWND hWnd = hGetHwnd();
  if (!hWnd || m_bGroupe) return false;
  if (const HWND hParent = hFenetreDe(pclGetChampFenetreMere());
      hParent && (GetWindowLongW(hParent, GWL_STYLE) & WS_DISABLED))
    return false;
  return (GetWindowLongW(hWnd, GWL_STYLE) & BS_DEFPUSHBUTTON) != 0;
}

bool CChampBouton::bEstBoutonValidation() {
  // CChamp::bEstActif is named in full because the button's own bEstActif speaks of the press and
  // not of the input state.
  return CChamp::bEstActif() && bEstAffiche() && m_nGenre == ox::kButtonValidation;
}

void CChampBouton::DevientBoutonDefaut() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || bEstBoutonDefautActif()) return;
  if (const HWND hParent = GetParent(hWnd)) {
    // A window should show one default button, so the sibling windows that answer as default are
    // made plain first, and redraw themselves at once (TRUE).
    for (HWND hFrere = GetWindow(hParent, GW_CHILD); hFrere; hFrere = GetWindow(hFrere, GW_HWNDNEXT)) {
      if (hFrere == hWnd) continue;
      if (SendMessageW(hFrere, WM_GETDLGCODE, 0, 0) & kDialogDefault)
        SendMessageW(hFrere, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
  }
  // FALSE leaves the drawing to the two calls that follow, which also cover the halo.
  SendMessageW(hWnd, BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
  Redessine(ox::kRedrawFocus);
  RedessineHalo();
}

// Gives the default role up and hands it to a validation button of the same parent. This button is
// made plain first, so that two buttons do not carry the role at once.
void CChampBouton::CedeBoutonDefaut() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  SendMessageW(hWnd, BM_SETSTYLE, BS_PUSHBUTTON, FALSE);
  Redessine(ox::kRedrawFocus);
  RedessineHalo();
  const HWND hParent = GetParent(hWnd);
  if (!hParent) return;
  for (HWND hFrere = GetWindow(hParent, GW_CHILD); hFrere; hFrere = GetWindow(hFrere, GW_HWNDNEXT)) {
    // DLGC_UNDEFPUSHBUTTON is the answer of a push button that could be the default and is not.
    // The static_cast below relies on the type test: a sibling may be a foreign window, with no
    // control behind it, or a control of another type.
    if (hFrere == hWnd || !(SendMessageW(hFrere, WM_GETDLGCODE, 0, 0) & kDialogUndefault)) continue;
    CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFrere);
    if (!pclChamp || pclChamp->nGetTypeChamp() != ox::kButtonType) continue;
    auto* pclBouton = static_cast<CChampBouton*>(pclChamp);
    if (!pclBouton->bEstBoutonValidation()) continue;
    SendMessageW(hFrere, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    // The first match in the window order takes the role; going on would give it to several.
    break;
  }
}

void CChampBouton::SetVisibiliteFenetre(int32_t nMode, HDWP* phLot, HWND hParent) {
  const HWND hWnd = hGetHwnd();
  // Taken before the base class changes the window, since only a passage from hidden to shown
  // calls for a new layout. The style bit is read because IsWindowVisible would also answer false
  // while the parent is hidden.
  const bool bMontreAvant = hWnd && (GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
  CChampStandard::SetVisibiliteFenetre(nMode, phLot, hParent);
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // A validation button shown while its window is still hidden takes the default role before the
  // window appears.
  if (nMode == SW_SHOW && pclFenetre && !IsWindowVisible(hFenetreDe(pclFenetre)) && bEstBoutonValidation())
    DevientBoutonDefaut();
  // A button that grows with its content changes its window's layout when it appears. The window lays out once the
  // current message is done, so that a layout under way is never entered again; the batches of a layout show
  // nothing that calls for another.
  const bool bMontre = hGetHwnd() && (GetWindowLongW(hGetHwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
  if (nMode == SW_SHOW && m_bDisposition && !phLot && !bMontreAvant && bMontre && pclFenetre)
    if (const HWND hFenetre = pclFenetre->hGetHwnd()) PostMessageW(hFenetre, ox::kMessageLayout, 0, 0);
}

void CChampBouton::OnActivationFenetre(bool bActive) {
  CChampStandard::OnActivationFenetre(bActive);
  if (bActive && bEstBoutonValidation()) DevientBoutonDefaut();
}

// ---- Halo

bool CChampBouton::bHaloVoulu() {
  CElementStyleBouton* pclStyle = pclGetStyleBouton();
  // No setting of the application turns halos off: the style's margins alone decide.
  return pclStyle && (pclStyle->nMargeH > 0 || pclStyle->nMargeV > 0);
}

void CChampBouton::CreeHalo() {
  CElementStyleBouton* pclStyle = pclGetStyleBouton();
  if (!pclStyle || !bHaloVoulu()) return;
  // The former ring is destroyed first; the assignment below alone would build the new one while
  // the old still exists.
  LibereHalo();
  // The margins are lengths at 96 dpi.
  m_pclHalo = std::make_unique<CFenImage>(*this, nDpiDepuis96(pclStyle->nMargeH), nDpiDepuis96(pclStyle->nMargeV));
}

void CChampBouton::MontreHalo() {
  if (!m_pclHalo) return;
  m_pclHalo->Affiche();
  RedessineHalo();
}

bool CChampBouton::bHaloMontre() const {
  return m_pclHalo && m_pclHalo->hGetHwnd() && IsWindowVisible(m_pclHalo->hGetHwnd());
}

void CChampBouton::RedessineHalo() {
  if (!m_pclHalo || !m_pclHalo->hGetHwnd()) return;
  // The invalidation followed by UpdateWindow paints the ring at once, without waiting for the
  // message queue, so it keeps step with the button.
  InvalidateRect(m_pclHalo->hGetHwnd(), nullptr, FALSE);
  UpdateWindow(m_pclHalo->hGetHwnd());
}

void CChampBouton::LibereHalo() { m_pclHalo.reset(); }

// Takes the ring away and leaves a button in its normal look. The state and the images are updated
// before the ring is hidden, and the button is repainted at once after it, so that the uncovered
// face already shows that look.
void CChampBouton::MetAJourHalo() {
  if (!m_pclHalo || !m_pclHalo->hGetHwnd()) return;
  if (nGetEtatVisuel(ox::kRequestFace) != ox::kVisualNormal)
    MetAJourEtatSouris({.nEtat = ox::kVisualNormal, .nRedessin = ox::kRedrawMouse});
  DessineImagesAnimees();
  // The ring goes, and its snapshot of the screen with it.
  m_pclHalo->Masque();
  DessineImagesAnimees();
  if (m_bAnimation) ReinitialiseImagesAnimees();
  Redessine(ox::kRedrawMouse);
  if (hGetHwnd()) UpdateWindow(hGetHwnd());
}

// ---- Associated menu and procedure

CMenu* CChampBouton::pclChercheMenuAssocie() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (m_sNomMenu.bVide() || !pclFenetre) return nullptr;
  // The window is searched for the exact name first, then the search goes outward from the button.
  // An object found that is not a menu option gives null, as does a name that is not found.
  CObjet* pclObjet = pclFenetre->pclChercheObjet(m_sNomMenu.psz(), ox::kFindExact);
  if (!pclObjet) pclObjet = pclChercheObjet(m_sNomMenu.psz(), ox::kFindOutward);
  COptionMenu* pclOption = pclObjet ? dynamic_cast<COptionMenu*>(pclObjet) : nullptr;
  return pclOption ? pclOption->pclGetMenu() : nullptr;
}

bool CChampBouton::bTraiteRaccourciClavier(int32_t nCode) {
  // The options of the associated menu answer their shortcuts as the window's menus do, for the button.
  ox::WindowMenuHost* pclServices = pclGetMenusFenetreMere();
  // The menu is looked up only for a button that has a menu mode and a window able to run menu
  // commands. Otherwise, or when no option has this shortcut, the base class handles the key.
  CMenu* pclMenu = m_nModeMenu != ox::kMenuNone && pclServices ? pclChercheMenuAssocie() : nullptr;
  if (COptionMenu* pclOption = pclMenu ? pclMenu->pclChercheRaccourci(uint32_t(nCode), kRaccourciExact) : nullptr) {
    // The option's action may close the window, so the button is held until the call returns.
    const ox::KeepAlive alive(*this);
    pclServices->SetChampMenuContextuel(this);
    return pclServices->bExecuteRaccourciMenu(*pclOption, uint32_t(nCode));
  }
  return CChampStandard::bTraiteRaccourciClavier(nCode);
}

void CChampBouton::OuvreMenuAssocie() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!hGetHwnd()) return;
  CMenu* pclMenu = pclChercheMenuAssocie();
  // pclChercheMenuAssocie gives null when there is no owning window, so pclFenetre is known to be
  // set from here on.
  if (!pclMenu) return;
  const ox::KeepAlive alive(*this);
  pclMenu->SetControleContexte(this);
  // The native menu is made at its first opening and used again after that; if it cannot be made,
  // nothing opens.
  if (!pclMenu->MenuNatif().bExiste() && !pclMenu->bCreeMenuNatifSimple()) return;
  // Under the button, from its left edge; from its right edge for a button that reads from right to left.
  RECT rect{};
  GetWindowRect(hGetHwnd(), &rect);
  POINT point{rect.left, rect.bottom};
  // TPM_RETURNCMD makes TrackPopupMenu return the chosen command and post none. A result of 0
  // therefore means that nothing was chosen, or that the menu could not be shown.
  UINT nDrapeaux = TPM_RETURNCMD | TPM_LEFTBUTTON;
  if (bEstDroiteAGauche()) {
    point.x = rect.right;
    nDrapeaux |= TPM_RIGHTALIGN;
  }
  // TODO(windows): when the application draws its menus in its own look, the menu and its options take the parent
  // window's menu-option style (its state word reset to 0), once windows hand that style out.
  ox::WindowMenuHost* pclServices = pclGetMenusFenetreMere();
  if (pclServices) pclServices->SetChampMenuContextuel(this);
  const UINT nCommande =
      UINT(TrackPopupMenu(pclMenu->hGetMenuNatif(), nDrapeaux, point.x, point.y, 0, pclFenetre->hGetHwnd(), nullptr));
  // TrackPopupMenu runs its own message loop, during which the button may go away; this is checked
  // even when an option was chosen.
  if (!alive.Continue() || nCommande == 0) return;
  // The chosen option's action runs as the window runs its menus' commands.
  if (pclServices) pclServices->ExecuteCommandeMenu(nCommande);
}

void CChampBouton::LanceProcedureAssociee() {
  if (m_sProcedure.bVide()) return;
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM) return;
  CValeur nom;
  nom.SetChaine(m_sProcedure.pszOuVide());
  CXError erreur;
  // The button is held for the call: the procedure may close its window.
  const ox::KeepAlive alive(*this);
  void* pclInterface = pclGetInterface();
  const bool bReussi = pclVM->bExecuteProcedureChamp(pclInterface, &nom, &erreur) != 0;
  // The release goes with the interface obtained before the call, and is skipped when there was
  // none. It comes before the error is raised, so a failed procedure does not leave the reference
  // behind.
  if (pclInterface) nLibereReference();
  if (!bReussi) RemonteErreur(erreur);
}

// ---- Window life

void CChampBouton::OnFenetreCreee() {
  SignaleLibelleRiche();
  if (m_bDisposition) PoseMarquesCroissance();
  // A button set to mirror its menu shows the menu's first option.
  if (bPasPret() || !m_nOptionZone2 || m_sNomMenu.bVide()) return;
  CMenu* pclMenu = pclChercheMenuAssocie();
  if (pclMenu && pclMenu->nGetNbOptions() > 0) RefleteOption(pclMenu->pclGetOption(0));
}

void CChampBouton::RefleteOption(COptionMenu* pclOption) {
  // The new option is referenced before the old one is released: mirroring the same option again
  // would otherwise risk destroying it between the two steps. A null option ends the mirroring and
  // leaves the image and caption as they are.
  if (pclOption) pclOption->AjouteReference();
  if (m_pclOptionRefletee) std::exchange(m_pclOptionRefletee, nullptr)->nLibereReference();
  m_pclOptionRefletee = pclOption;
  if (!pclOption) return;
  CValeur image;
  pclOption->GetProprieteParId(Property::Image, image);
  SetProprieteParId(Property::Image, image);
  CValeur etats;
  // The option's image is one picture, not a strip of button states, so the count is brought to 1.
  etats.SetEntier(1);
  SetProprieteParId(Property::ImageStateCount, etats);
  // The option's text replaces a caption that the button already shows; a button with an image
  // alone does not gain one.
  if (!m_sLibelle.bVide() && bAfficheTexte()) SetLibelle(pclOption->pszGetTexte());
}

void CChampBouton::FenetreCreee() {
  // The fonts of the four states take the window's DPI.
  if (CElementStyleBouton* pclStyle = pclGetStyleBouton()) {
    const int32_t nDpi = nGetDpi(0);
    // A font that the description or the application gave scales; the system's default one keeps its size.
    for (int32_t n = 0; n < ox::kEtatsBouton; ++n) pclStyle->etat(n).style.police().SetDPI(nDpi);
  }
}

void CChampBouton::ChangeEchelle(const stEchelle& changement) {
  // The content image's size follows the zoom even while no window reloads the image at its new size.
  AdapteValeurDpi(m_tailleImageValeur.cx, changement);
  AdapteValeurDpi(m_tailleImageValeur.cy, changement);
  CChampStandard::ChangeEchelle(changement);
  if (CElementStyleBouton* pclStyle = pclGetStyleBouton(); pclStyle && !m_sNomImage.bVide()) {
    // Zoom in percent times dpi, over 100 times 96: 100 % at 96 dpi gives 1.0, and 150 % at 144
    // dpi gives 21600 / 9600 = 2.25.
    const double dEchelle = double(nGetZoomFenetre()) * nGetDpi(0) / 9600.0;
    pclStyle->image1.SetEchelle(dEchelle, dEchelle);
  }
  // Done after the base class has taken the new scale. Mode 2 reloads the face image only if it
  // was loaded; otherwise it is marked as out of date and waits for its next use.
  if (hGetHwnd()) ChargeImages(2);
}

void CChampBouton::LibereObjetsAttaches() {
  m_imagesEtats.DetacheHote();
  ReinitialiseImagesAnimees();
}

// ---- Images

void CChampBouton::LibereImages() {
  // Face and arrow may point to the same image, but each holds its own reference, so both are
  // released. The member is emptied before the release and cannot be used again by mistake.
  if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
  if (m_pclImageFleche) std::exchange(m_pclImageFleche, nullptr)->nLibere();
  m_tailleImage = SIZE{};
}

bool CChampBouton::bTransparenceImageBouton() {
  CElementStyleBouton* pclStyle = pclGetStyleBouton();
  return bExtension(m_sNomImage, L".png") && pclStyle && pclStyle->nModeFond == ox::kFondBouton0 &&
         (pclStyle->image1.nOptions & ox::kImageOptionQuality);
}

bool CChampBouton::bFondTransparent() {
  CElementStyleBouton* pclStyle = pclGetStyleBouton();
  if (!pclStyle) return CChamp::bFondTransparent();
  CCadre& cadre = EtatStyle(nGetEtatVisuel(ox::kRequestFace)).cadre;
  if ((cadre.nGenre == ox::kFrameModel || cadre.nGenre == ox::kFrameCircle) && cadre.bEstTransparent()) return true;
  // An out-of-date PNG is taken as transparent from its name, which spares loading it just to
  // answer. The next line goes through pclGetImage, which loads another kind of image that is out
  // of date.
  if (m_bImagePerimee && bExtension(m_sNomImage, L".png")) return true;
  if (IImagePeintre* pclImage = pclGetImage()) return nGetEtatsImage() != 1 || pclImage->bEstTransparent();
  // The theme function is reached through a pointer that may be null, so it is tested before the
  // theme is opened.
  if (pclStyle->bOption() && bUtiliseThemeSysteme() && hGetHwnd() && ox::gTheme.IsThemeBackgroundPartiallyTransparent) {
    CTheme theme;
    if (bOuvreTheme(theme, hGetHwnd(), L"BUTTON"))
      return ox::gTheme.IsThemeBackgroundPartiallyTransparent(theme.hTheme, kPartieBoutonTheme, nGetEtatTheme()) !=
             FALSE;
  }
  return cadre.bEstTransparent();
}

void CChampBouton::ChargeImageBouton() {
  // The animated holders are attached to the images, so they are reset before LibereImages lets
  // those go.
  ReinitialiseImagesAnimees();
  LibereImages();
  // Cleared before the load and even if it fails: pclGetImage would otherwise try the same missing
  // file again at each drawing.
  m_bImagePerimee = false;
  if (m_sNomImage.bVide()) return;
  SIZE taille{};
  const int32_t nGenre = bTransparenceImageBouton() ? 1 : 0;
  // Buttons of one window that show the same picture share it: the first one that holds it loaded gives it.
  auto* pclFenetre = dynamic_cast<CFenetre*>(pclGetChampFenetreMere());
  if (IImagePeintre* pclPartagee =
          pclFenetre ? pclFenetre->pclGetImageBoutonChargee(m_sNomImage.psz(), nGenre, &taille) : nullptr) {
    // The window lends the image without a reference for this button, which adds its own. The
    // image then lives as long as one of the buttons that show it, and LibereImages treats shared
    // and loaded images alike.
    pclPartagee->nAjouteReference();
    m_pclImage = pclPartagee;
  } else {
    m_pclImage = pclChargeImageNom(m_sNomImage.psz(), static_cast<uint32_t>(nGenre), taille);
  }
  m_tailleImage = taille;
  // Kept so that pclGetImageChargee can refuse to share an image loaded for another dpi.
  m_nDpiImage = nGetDpi(1);
  if (m_pclImage && m_nModeMenu == ox::kMenuSplit) {
    m_pclImageFleche = m_pclImage;
    // The arrow draws the same picture, but LibereImages releases it separately and so needs a
    // second reference.
    m_pclImageFleche->nAjouteReference();
  }
  CElementStyleBouton* pclStyle = pclGetStyleBouton();
  m_imageAnimee.Attache(m_pclImage, pclStyle ? &pclStyle->image1 : nullptr, hGetHwnd());
  m_imageFlecheAnimee.Attache(m_pclImageFleche, pclStyle ? &pclStyle->image1 : nullptr, hGetHwnd());
  DessineImagesAnimees();
}

void CChampBouton::ChargeImageValeur() {
  if (m_pclImageValeur) std::exchange(m_pclImageValeur, nullptr)->nLibere();
  m_tailleImageValeur = SIZE{};
  if (m_sNomImageValeur.bVide()) return;
  CValeur valeur(m_sNomImageValeur.psz());
  SIZE taille{};
  // An icon is loaded as transparent; another image follows the button's background. The question
  // may itself load the face image if that one is out of date.
  const bool bTransparent = bExtension(m_sNomImageValeur, L".ico") || bFondTransparent();
  m_pclImageValeur = pclValeurVersImage(valeur, taille, bTransparent ? 1 : 0);
  m_tailleImageValeur = taille;
}

// Renews the images, stopping the content's animation before and starting it after. Mode 1 loads
// the face image now if the button is not wholly left of or above the window's origin; mode 2
// reloads one that is already loaded. In other cases the face is only marked, and pclGetImage
// loads it on demand. The content image is reloaded in every mode when it has a name or is
// present.
void CChampBouton::ChargeImages(int32_t nMode) {
  ArreteImagesEtats();
  CElementStyleBouton* pclStyle = pclGetStyleBouton();
  if (nMode == 1) {
    m_imageAnimee.Attache(m_pclImage, pclStyle ? &pclStyle->image1 : nullptr, hGetHwnd());
    m_imageFlecheAnimee.Attache(m_pclImageFleche, pclStyle ? &pclStyle->image1 : nullptr, hGetHwnd());
  }
  // A button at x = -200 and 150 wide ends at -50, off the window, so its image is not loaded yet.
  const bool bTout = nMode == 1 && !m_sNomImage.bVide() && Geometrie().nX96 + Geometrie().nLargeur96 >= 0 &&
                     Geometrie().nY96 + Geometrie().nHauteur96 >= 0;
  if (bTout || (nMode == 2 && m_pclImage))
    ChargeImageBouton();
  else
    m_bImagePerimee = !m_sNomImage.bVide();
  if (m_pclImageValeur || !m_sNomImageValeur.bVide()) ChargeImageValeur();
  DemarreImagesEtats();
}

// Lets another button of the window reuse this one's image. Name, transparency and dpi must all
// match, and the name is compared with regard to case. The result carries no new reference: the
// caller adds its own, as ChargeImageBouton does.
IImagePeintre* CChampBouton::pclGetImageChargee(const wchar_t* pszChemin, int32_t nGenre, SIZE* pTaille) {
  // A button that has not followed a DPI change of its window yet holds its picture at the former DPI.
  if (m_bImagePerimee || !m_pclImage || wcscmp(m_sNomImage.pszOuVide(), pszChemin) != 0 ||
      nGenre != (bTransparenceImageBouton() ? 1 : 0) || m_nDpiImage != nGetDpi(1))
    return nullptr;
  if (pTaille) *pTaille = m_tailleImage;
  return m_pclImage;
}

IImagePeintre* CChampBouton::pclGetImage() {
  if (m_bImagePerimee) ChargeImageBouton();
  return m_pclImage;
}

IImagePeintre* CChampBouton::pclChargeImageNom(const wchar_t* pszNom, uint32_t nTransparence, SIZE& taille) {
  taille = SIZE{};
  IImagePeintre* pclImage = nullptr;
  ChargeImageAvecTaille(pszNom, 0, intptr_t(nTransparence), pclImage, taille);
  if (!pclImage) {
    // When loading by name gives nothing, the name is tried as a value, and the size is then read
    // from the image itself. The returned image belongs to the caller, who must release it.
    pclImage = pclCreeImageDepuisValeur(CValeur(pszNom));
    if (pclImage) taille = SIZE{pclImage->nGetLargeur(), pclImage->nGetHauteur()};
  }
  return pclImage;
}

// Judges from the form of the text alone whether it can name an image; the disk is not read.
bool CChampBouton::bEstNomImage(const wchar_t* pszTexte) {
  if (!pszTexte) return false;
  const size_t nLongueur = wcslen(pszTexte);
  if (nLongueur == 0 || nLongueur > kMaxNameCharacters) return false;
  // One colon is allowed for a drive, as in "C:\a.png"; two or more cannot be a path.
  if (std::count(pszTexte, pszTexte + nLongueur, L':') > 1) return false;
  wchar_t szExtension[ox::kPathPartCapacity] = {};
  SepareChemin(pszTexte, nullptr, nullptr, nullptr, szExtension);
  // The extension comes with its dot, so at least one character must follow it: "photo." is
  // refused.
  if (!szExtension[0] || !szExtension[1]) return false;
  for (const wchar_t* pszProjet : {L".oxp", L".tpp", L".omp"})
    if (_wcsicmp(szExtension, pszProjet) == 0) return false;
  return true;
}

// Turns a value into an image, trying a name, then an image object, then picture bytes. The caller
// owns one reference on the result, and the size is zero when the result is null.
IImagePeintre* CChampBouton::pclValeurVersImage(const CValeur& valeur, SIZE& taille, uint32_t nTransparence) {
  taille = SIZE{};
  CValeur porteur;
  const wchar_t* pszTexte = nullptr;
  uint32_t nOctets = 0;
  if (valeur.bEstChaine()) {
    pszTexte = pszValeurEnChaine(valeur, porteur);
    nOctets = pszTexte ? uint32_t(wcslen(pszTexte) * sizeof(wchar_t)) : 0;
  }
  // Bytes are a picture's bytes; a number, a date or any other value is no picture.
  const bool bOctets = valeur.nCode() == uint8_t(ox::TypeCode::kVmBytes);
  // 1. A file or resource name.
  if (pszTexte && nOctets <= kMaxNameBytes && bEstNomImage(pszTexte)) {
    return pclChargeImageNom(pszTexte, nTransparence, taille);
  }
  // 2 to 4. An image object of the virtual machine gives its own picture, shared; any other object none.
  if (valeur.nType() == kTypeObject) {
    const CImageValeur* pclObjet = CImageValeur::pclDepuisValeur(valeur);
    IImagePeintre* pclImage = pclObjet ? pclObjet->pclGetImage() : nullptr;
    if (!pclImage) return nullptr;
    // The object keeps its own reference, so one is added for the caller, who releases the result
    // as it would a freshly loaded image.
    pclImage->nAjouteReference();
    taille = SIZE{pclImage->nGetLargeur(), pclImage->nGetHauteur()};
    return pclImage;
  }
  // 5. Picture bytes, decoded in memory: a text too long to be a name is never opened as a file.
  IImagePeintre* pclImage = nullptr;
  if (bOctets) {
    pclImage = pclCreeImageDepuisValeur(valeur);
  } else if (pszTexte && nOctets > kMaxNameCharacters) {
    pclImage = pclCreeImagePeintre();
    if (pclImage && !pclImage->bChargeMemoire(pszTexte, nOctets, ox::kImageFormatMemory, 0))
      std::exchange(pclImage, nullptr)->nLibere();
  }
  if (pclImage) taille = SIZE{pclImage->nGetLargeur(), pclImage->nGetHauteur()};
  return pclImage;
}

bool CChampBouton::bEstImageEditeur(const wchar_t* pszNom) {
  if (!pszNom || !wcsstr(pszNom, L"_Pict_")) return false;
  CElementStyleBouton* pclStyle = pclGetStyleBouton();
  const bool bSource = pclStyle && wcsncmp(pclStyle->nom().pszOuVide(), L"Editeur.", 8) == 0;
  // The name must contain "_Pict_"; beyond that, a style whose name starts with "Editeur." or one
  // of the two size marks is enough. "Ok_Pict_16_5.png" passes with any style.
  return bSource || wcsstr(pszNom, L"_16_5") || wcsstr(pszNom, L"_24_5");
}

void CChampBouton::CopieStyle(CChampBouton& autre, int32_t nMode) {
  ReinitialiseImagesAnimees();
  CElementStyleBouton* pclStyle = pclGetStyleBouton();
  CElementStyleBouton* pclAutre = autre.pclGetStyleBouton();
  if (!pclStyle || !pclAutre) return;
  CopieApparence(autre, nMode);
  m_cadre.Copie(autre.m_cadre);
  for (int32_t n = 0; n < ox::kEtatsBouton; ++n) {
    pclStyle->etat(n).cadre.Copie(pclAutre->etat(n).cadre);
    pclStyle->etat(n).style.Copie(pclAutre->etat(n).style);
  }
  // A model from another window names its picture as that window's project sees it.
  if (CFenetre* pclFenetre = autre.pclGetFenetreMere())
    pclFenetre->TraduitNomImage(CValeur(autre.m_sNomImage.pszOuVide()), m_sNomImage);
  else
    m_sNomImage = autre.m_sNomImage;
  m_imageAnimee.SetNombreEtats(autre.m_imageAnimee.nGetNombreEtats());
  // The content image is normally the button's own and is kept. It is replaced in mode 1 when the
  // model has one, or when the present one is recognised by bEstImageEditeur.
  if ((nMode == 1 && !autre.m_sNomImageValeur.bVide()) || bEstImageEditeur(m_sNomImageValeur.psz())) {
    m_sNomImageValeur = autre.m_sNomImageValeur;
    m_nEtatsImageValeur = autre.m_nEtatsImageValeur;
    // The image of the former name is released here, so that the test near the end sees none and
    // loads the new one.
    if (m_pclImageValeur) std::exchange(m_pclImageValeur, nullptr)->nLibere();
  }
  pclStyle->image1.Copie(pclAutre->image1);
  pclStyle->image2.Copie(pclAutre->image2);
  pclStyle->nMargeH = pclAutre->nMargeH;
  pclStyle->nMargeV = pclAutre->nMargeV;
  AppliqueEtatsImages();
  pclStyle->SetModeFond(pclAutre->nModeFond);
  if ((pclAutre->nModeFond == ox::kFondBouton2 || pclAutre->nModeFond == ox::kFondNeufZones) && pclAutre->imageCadre) {
    pclStyle->CreeImageCadre();
    pclStyle->imageCadre->Copie(*pclAutre->imageCadre);
    pclStyle->imageCadre->paramImage.Copie(pclAutre->imageCadre->paramImage);
  }
  m_imageAnimee.SetNombreImages(autre.m_imageAnimee.nGetNombreImages());
  // The arrow takes its counts from the face after those have been copied, so both keep the same
  // frames.
  m_imageFlecheAnimee.SetNombreEtats(m_imageAnimee.nGetNombreEtats());
  m_imageFlecheAnimee.SetNombreImages(m_imageAnimee.nGetNombreImages());
  // Without a window the copied settings are enough. With one, the face image is marked to be
  // reloaded at its next use and the content image is loaded now.
  if (!hGetHwnd()) return;
  m_bImagePerimee = !m_sNomImage.bVide();
  if (!m_sNomImageValeur.bVide() && !m_pclImageValeur) ChargeImageValeur();
  Dispose();
  Redessine(ox::kRedrawWhole);
}

// Gives the size of one picture out of the content image, where the states lie side by side and
// the frames below one another: 128 by 96 with 4 states and 3 frames gives 32 by 32. Counts below
// 1 are taken as 1, which also keeps the divisions valid.
void CChampBouton::GetTailleImageValeur(SIZE& taille) {
  taille = SIZE{};
  int32_t nImages = 1;
  if (m_pclImageValeur) nNombreImagesBouton(m_pclImageValeur, &nImages);
  nImages = std::max(nImages, 1);
  if (m_imagesEtats.bAttache()) {
    // Attached state images fill a square a little smaller than the shorter client side: 100 by 30
    // at 96 dpi gives 30 - 5 = 25. If nothing is left, the size comes from the loaded image,
    // divided by the number of rows.
    const int32_t nCote = std::min(Geometrie().nLargeurClient, Geometrie().nHauteurClient) - nDpiDepuis96(5);
    if (nCote > 0) {
      taille = SIZE{nCote, nCote};
      return;
    }
    nImages = std::max(m_imagesEtats.nGetLignes(), 1);
  }
  if (!m_pclImageValeur) return;
  taille.cx = m_tailleImageValeur.cx / std::max(m_nEtatsImageValeur, 1);
  taille.cy = m_tailleImageValeur.cy / nImages;
}

int32_t CChampBouton::nGetLargeurImageValeur() {
  return m_pclImageValeur ? m_tailleImageValeur.cx / std::max(m_nEtatsImageValeur, 1) : 0;
}

// Unlike the width, this is the height of the whole image, with its frames not divided out.
int32_t CChampBouton::nGetHauteurImageValeur() { return m_pclImageValeur ? m_tailleImageValeur.cy : 0; }

IImagePeintre* CChampBouton::pclChargeSource() {
  if (m_sNomImageValeur.bVide()) return nullptr;
  SIZE taille{};
  // A fresh load without transparency, kept by no member: the caller owns the image and must
  // release it.
  return pclChargeImageNom(m_sNomImageValeur.psz(), 0, taille);
}

bool CChampBouton::bEtatInterrupteur(bool& bCoche) {
  // A button that is not a toggle reports unchecked, whatever m_bCoche holds.
  bCoche = m_bInterrupteur && m_bCoche;
  return m_bInterrupteur;
}

CAnimationsEtats* CChampBouton::pclGetAnimationsEtats(bool bCree) {
  if (!m_pclAnimationsEtats && bCree) m_pclAnimationsEtats = std::make_unique<CAnimationsEtats>();
  return m_pclAnimationsEtats.get();
}

// The pointer is filled in only when the answer is true, so a caller must set its own starting
// value.
bool CChampBouton::bGetImagesEtats(CImagesEtats** ppImages) {
  if (!m_pclAnimationsEtats || !m_pclAnimationsEtats->bEstAnimee()) return false;
  if (ppImages) *ppImages = &m_imagesEtats;
  return true;
}

void CChampBouton::AttacheImagesEtats() {
  if (m_imagesEtats.bAttache()) m_imagesEtats.DetacheHote();
  m_imagesEtats.AttacheHote(this);
  Dispose();
}

void CChampBouton::DemarreImagesEtats() {
  const bool bAnimations = m_pclAnimationsEtats && m_pclAnimationsEtats->bEstAnimee() && !bPasPret();
  if (!bAnimations && !m_bAnimation) return;
  ArreteImagesEtats();
  // Attached state images come before the image's own frames: they are prepared, and no timer is
  // started for the content.
  if (bGetImagesEtats(nullptr) && m_imagesEtats.bAttache()) {
    m_imagesEtats.Prepare();
    return;
  }
  const HWND hWnd = hGetHwnd();
  IAnimationImage* pclAnimation = m_pclImageValeur ? m_pclImageValeur->pclGetAnimation() : nullptr;
  ISourceImages* pclImages = m_pclImageValeur ? m_pclImageValeur->pclGetSourceImages() : nullptr;
  // Pages and an icon's sizes are frames that are not played.
  if (!hWnd || !pclAnimation || !pclImages || !pclAnimation->bEstActive() || pclAnimation->nGetNombreImages() < 2)
    return;
  // Playing starts from the first frame, and the timer gets that frame's length; bMinuterieContenu
  // does the rest.
  pclImages->nSelectionneImage(0);
  // The identifier comes from the sequence of the animated images, so that the button's own animated image never
  // takes it.
  m_nMinuterieContenu = CImageAnimee::nSequenceSuivante();
  SetTimer(hWnd, m_nMinuterieContenu, UINT(nDureeImageAnimee(pclAnimation, 0)), nullptr);
}

void CChampBouton::ArreteImagesEtats() {
  m_imagesEtats.Arrete();
  if (!m_nMinuterieContenu) return;
  if (const HWND hWnd = hGetHwnd()) KillTimer(hWnd, m_nMinuterieContenu);
  // Forgotten even when the window is already gone, since the system ends a window's timers with
  // it; a later tick of that number is then not taken for ours.
  m_nMinuterieContenu = 0;
}

// Moves the content image to its next frame. False means that the timer is not this one and the
// caller must look further; true means that it was, even if the animation had to be stopped.
bool CChampBouton::bMinuterieContenu(uint32_t nIdentifiant) {
  if (!m_nMinuterieContenu || nIdentifiant != m_nMinuterieContenu) return false;
  const HWND hWnd = hGetHwnd();
  IAnimationImage* pclAnimation = m_pclImageValeur ? m_pclImageValeur->pclGetAnimation() : nullptr;
  ISourceImages* pclImages = m_pclImageValeur ? m_pclImageValeur->pclGetSourceImages() : nullptr;
  const int32_t nImages = pclAnimation ? pclAnimation->nGetNombreImages() : 0;
  if (!hWnd || !pclImages || nImages < 2) {
    ArreteImagesEtats();
    return true;
  }
  // Selecting a frame returns the one shown before, so frame 0 is selected just to learn the
  // current position. With 3 frames, 0 leads to 1, and 2 leads to (2 + 1) % 3 = 0.
  const int32_t nPrecedente = pclImages->nSelectionneImage(0);
  const int32_t nSuivante = (nPrecedente + 1) % nImages;
  pclImages->nSelectionneImage(nSuivante);
  // Each frame shows for its own length: the timer is set again for the frame now shown.
  SetTimer(hWnd, m_nMinuterieContenu, UINT(nDureeImageAnimee(pclAnimation, nSuivante)), nullptr);
  // A hidden button goes on counting its frames but asks for no painting.
  if (bEstVisible()) Invalide(nullptr, 0);
  return true;
}

void CChampBouton::DessineImagesAnimees() {
  if (bPasPret()) return;
  uint32_t nDrapeaux = 0;
  if (hGetHwnd()) nDrapeaux |= ox::kOwnerHasWindow;
  // The qualified call asks for the input state; the button's own bEstActif would report a button
  // at rest as inactive.
  if (!CChamp::bEstActif()) nDrapeaux |= ox::kOwnerInactive;
  if (bEstBoutonDefautActif()) nDrapeaux |= ox::kOwnerActiveDefault;
  m_imageAnimee.DessineImage(nGetEtatAnimation(ox::kRequestFace), nDrapeaux);
}

void CChampBouton::ReinitialiseImagesAnimees() {
  m_imageAnimee.Reinitialise();
  m_imageFlecheAnimee.Reinitialise();
}
