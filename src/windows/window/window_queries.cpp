// Queries and walks over a window's controls: the names under which the window answers, the controls that stand
// for closing or validating it, the pop-ups that Escape closes, the resets, the spell-checking word, the formula
// refresh and the floating windows of its dockable bars.
//
// Walks that run control code go over a snapshot of the window's list that holds a reference to each control, so
// that code may create or remove controls meanwhile.
#include <windows.h>

#include <stdint.h>
#include <wchar.h>

#include <vector>

#include <ox220obj/vm_runtime.h>
#include <ox220obj/vm_window_listener.h>

#include "bridge/context/application_context.h"
#include "controls/base/container_child_fields.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/hosting_element.h"
#include "controls/base/keep_alive.h"
#include "controls/base/key_routing.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/standard_control.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_scrolling.h"
#include "windows/window/window_size.h"

namespace {
// The button kind that validates the window.
constexpr int32_t kGenreBoutonValidation = 1;
// The size grip's side at 96 DPI.
constexpr int32_t kCotePoignee = 16;
constexpr int32_t kDpiStandard = 96;
// The notification each control and the window get once the window's opening is done.
constexpr int32_t kNotificationApresOuverture = ox::kEventAfterOpening;
// The reason given to the controls whose pop-up closes because the window asks it.
constexpr int32_t kRaisonFermeture = 0;
}  // namespace

// ---- Opening

void CFenetre::TraiteOuverture() {
  // A modal-loop hook may take the opening over.
  if (ox::IModalLoopHook* pclCrochet = pclCrochetBoucle(); pclCrochet && pclCrochet->bOuvertureSupprimee()) return;
  const ox::KeepAlive vivante(*this);
  // The runtime's listener hears that the window's opening was processed, under the name the window saves by.
  auto* pclRuntime = static_cast<IMachineVirtuelle*>(pclGetInterfaceVMParente());
  IEcouteurFenetresVM* pclEcouteur = pclRuntime ? pclRuntime->pclGetEcouteur() : nullptr;
  if (pclEcouteur) pclEcouteur->Notifie(pszGetNom(), ox::kListenerWindowOpened, pszGetNomSauvegarde(), 0);
  if (vivante.Continue() && hGetHwnd()) RestaureValeursChamps();
  if (vivante.Continue()) m_ouverture.bOuvertureTraitee = 1;
  if (pclEcouteur) pclEcouteur->Libere();
}

void CFenetre::RestaureValeursChamps() {
  // A window without a name has nothing remembered under it.
  const wchar_t* pszNom = pszGetNom();
  if (!pszNom || !pszNom[0]) return;
  const ox::KeepAlive vivante(*this);
  // The controls whose remembering was chosen for them read that choice first.
  CVisiteurLitMemoriserValeur lecture;
  ParcourtValeursMemorisees(lecture);
  if (!vivante.Continue() || !hGetHwnd()) return;
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!vivante.Continue() || !hGetHwnd()) return;
    pclChamp->bRestaureValeur();
  }
}

bool CFenetre::bTermineOuvertureChamps() {
  const ox::KeepAlive vivante(*this);
  NotifieFenetre(kNotificationApresOuverture);
  if (!vivante.Continue() || !hGetHwnd()) return false;
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  // Every control exists now: those that follow a table's column find it.
  for (CChamp* pclChamp : champs)
    if (CChampStandard* pclStandard = pclChamp->pclGetSupport()) pclStandard->ResoutLienSuiviColonne();
  for (CChamp* pclChamp : champs) {
    pclChamp->ApresOuverture();
    if (!vivante.Continue() || !hGetHwnd()) return false;
  }
  return true;
}

bool CFenetre::bFermePopupChamps(int32_t nRaison) {
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    ox::KeyRouting* pclRoutage = ox::pclRoutageTouches(pclChamp);
    if (pclRoutage && pclRoutage->bFermePopup(nRaison)) return true;
  }
  return false;
}

void CFenetre::FermeListeDeroulante() { bFermePopupChamps(kRaisonFermeture); }

// ---- Names

void CFenetre::GetNomComplet(CChaine& sDestination) {
  // A window's full name never carries a parent's prefix: its alias when it has one, else its name.
  sDestination.Affecte(pszGetNomOuAlias());
}

const wchar_t* CFenetre::pszGetNomOuAliasNonGenere() {
  const ox::WindowRemembered& memorisation = Memorisation();
  if (!memorisation.sAlias.bVide() && !memorisation.bAliasGenere) return memorisation.sAlias.pszOuVide();
  return pszGetNom();
}

// ---- Queries

CChamp* CFenetre::pclGetComboOuverte() {
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs)
    if (pclChamp->nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::ComboBox) && pclChamp->bListeDeroulee())
      return pclChamp;
  return nullptr;
}

namespace {

// A scroll bar that may take a wheel turn made beside it: whether the point lies along its span, and how far it is
// from the bar across.
struct CandidatMolette {
  CChamp* pclBarre = nullptr;
  bool bVerticale = false;
  bool bDansEtendue = false;
  int32_t nDistance = 0;
  int32_t nOrdre = 0;
};

CandidatMolette Candidat(CChamp& barre, bool bVerticale, const RECT& rc, POINT point) {
  CandidatMolette c{&barre, bVerticale};
  if (bVerticale) {
    c.bDansEtendue = rc.top <= point.y && point.y <= rc.bottom;
    c.nDistance = rc.left - point.x;
    if (c.nDistance < 0) c.nDistance = point.x - rc.right;
  } else {
    c.bDansEtendue = rc.left <= point.x && point.x <= rc.right;
    c.nDistance = rc.top - point.y;
    if (c.nDistance < 0) c.nDistance = point.y - rc.bottom;
  }
  c.nOrdre = ox::nNumeroOrdre(barre);
  return c;
}

// A bar along whose span the point lies beats one that it does not; then a vertical bar beats a horizontal one;
// then the nearer, and at equal distances the earlier in the navigation order.
bool bMeilleurCandidat(const CandidatMolette& c, const CandidatMolette& meilleur) {
  if (!meilleur.pclBarre) return true;
  if (c.bDansEtendue != meilleur.bDansEtendue) return c.bDansEtendue;
  if (c.bVerticale != meilleur.bVerticale) return c.bVerticale;
  if (c.nDistance != meilleur.nDistance) return c.nDistance < meilleur.nDistance;
  return c.nOrdre < meilleur.nOrdre;
}

// Whether a control turns the wheel into a change of its own: an active scroll bar, slider, list, or multi-line edit
// with its native window (a greyed or read-only one changes nothing). The other controls leave the turn to their
// window, which then scrolls itself.
bool bPrendMolette(CChamp& champ) {
  const HWND hWnd = champ.hGetHwnd();
  if (!hWnd || !IsWindowEnabled(hWnd) || !champ.bEstActif()) return false;
  const auto nType = static_cast<ox::ControlType>(champ.nGetTypeChamp());
  // A multi-line edit field scrolls its text; a list box its rows, an image list view its cells. A closed combo box
  // hands a turn with the focus back to its window: it is not one of them.
  if (nType == ox::ControlType::Edit) return (GetWindowLongW(hWnd, GWL_STYLE) & ES_MULTILINE) != 0;
  return nType == ox::ControlType::ScrollBar || nType == ox::ControlType::Slider ||
         nType == ox::ControlType::RotarySlider || nType == ox::ControlType::ListBox ||
         nType == ox::ControlType::ImageListView;
}

}  // namespace

CChamp* CFenetre::pclGetChampMolette(int32_t x, int32_t y) {
  const HWND hWnd = hGetHwnd();
  const POINT point{x, y};
  CandidatMolette meilleur;
  for (CChamp* pclChamp : FocusFenetre().lstChamps) {
    if (!bPrendMolette(*pclChamp) || !pclChamp->bEstVisible()) continue;
    RECT rc{};
    pclChamp->GetRectangle(rc);
    // A control inside another native window: its rectangle moves by that window's client origin in this one.
    const HWND hChamp = pclChamp->hGetHwnd();
    const HWND hParent = hChamp ? GetParent(hChamp) : nullptr;
    if (hWnd && hParent && hParent != hWnd) {
      POINT origine{0, 0};
      ClientToScreen(hParent, &origine);
      ScreenToClient(hWnd, &origine);
      OffsetRect(&rc, origine.x, origine.y);
    }
    if (PtInRect(&rc, point)) return pclChamp;
    if (pclChamp->nGetTypeChamp() != static_cast<int32_t>(ox::ControlType::ScrollBar)) continue;
    const auto* pclBarre = dynamic_cast<CChampAscenseur*>(pclChamp);
    const CandidatMolette c = Candidat(*pclChamp, pclBarre && pclBarre->bEstVerticale(), rc, point);
    if (bMeilleurCandidat(c, meilleur)) meilleur = c;
  }
  if (meilleur.pclBarre) return meilleur.pclBarre;
  // TODO(containers): the ribbon-style tab control (factory type 87, `CChampType87`, with its view
  // `CVueChampType87_Win32`) takes the wheel over its tabs while the current control does not take it, unless its
  // view's hit test answers the zone left of the tabs. No such control is built yet: `pclPremierOngletsType87` never
  // finds one, so the wheel goes on to the window's own scroll bar.
  if (bAscenseursActifs() && Defilement().bBarreVerticale) return this;
  return nullptr;
}

bool CFenetre::bABoutonValidation() {
  for (CChamp* pclChamp : FocusFenetre().lstChamps) {
    if (pclChamp->nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::Button) && pclChamp->bEstActif() &&
        pclChamp->bEstVisible() && pclChamp->nGetGenreBouton() == kGenreBoutonValidation)
      return true;
  }
  return false;
}

IImagePeintre* CFenetre::pclGetImageBoutonChargee(const wchar_t* pszChemin, int32_t nGenre, SIZE* pTaille) {
  for (CChamp* pclChamp : FocusFenetre().lstChamps) {
    if (pclChamp->nGetTypeChamp() != static_cast<int32_t>(ox::ControlType::Button)) continue;
    if (IImagePeintre* pclImage = pclChamp->pclGetImageChargee(pszChemin ? pszChemin : L"", nGenre, pTaille))
      return pclImage;
  }
  return nullptr;
}

bool CFenetre::bContientChampXAML() {
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    const auto nType = static_cast<ox::ControlType>(pclChamp->nGetTypeChamp());
    if (nType == ox::ControlType::Xaml || nType == ox::ControlType::XamlList || nType == ox::ControlType::XamlImage)
      return true;
  }
  return false;
}

// ---- Answers to the control layer

bool CFenetre::bEstFenetreErreur() {
  const wchar_t* pszNom = pszGetNom();
  if (!pszNom) return false;
  for (const wchar_t* pszErreur : {L"OX_AfficheAssertion", L"OX_DisplayAssert", L"OX_AfficheErreur", L"OX_DisplayError",
                                   L"OX_AfficheException", L"OX_DisplayException"})
    if (wcscmp(pszNom, pszErreur) == 0) return true;
  return false;
}

bool CFenetre::bModeAffichageStandard() {
  const int32_t nMode = Ouverture().nModeAffichage;
  return nMode == 0 || nMode == 4 || nMode == 5;
}

void CFenetre::GetEcartReference(int32_t x, int32_t y, int32_t& dx, int32_t& dy) {
  dx = x - Taille().nLargeurReference;
  dy = y - Taille().nHauteurReference;
}

void CFenetre::GetRectInterieurFenetre(RECT& rc) {
  GetRectangleInterieur(rc);
  RECT origine{};
  GetOrigineDansFenetre(origine, 0);
  OffsetRect(&rc, origine.left, origine.top);
}

bool CFenetre::bEstFenetreApplication() {
  const wchar_t* pszNom = pszGetNom();
  for (const wchar_t* pszRuntime : {L"FenAssert", L"FenetreEmulateurCE", L"FEN_PopupChoixDateTlm"})
    if (pszNom && wcscmp(pszNom, pszRuntime) == 0) return false;
  // A marked window is an internal window, shown inside a control of another window.
  if (bEstFenetreErreur() || bEstBoiteMessage() || bEstApercuAutreThread() || bEstMarquee()) return false;
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !gpclContexteApplication) return true;
  return GetWindowThreadProcessId(hWnd, nullptr) == gpclContexteApplication->nGetThreadPrincipal();
}

void CFenetre::SetTailleReference(int32_t nLargeur, int32_t nHauteur) {
  Taille().nLargeurReference = nLargeur;
  Taille().nHauteurReference = nHauteur;
  if (CChamp* pclPoignee = Menus().pclPoignee) {
    const int32_t nCote = MulDiv(kCotePoignee, nGetDpi(0), kDpiStandard);
    pclPoignee->Geometrie().ptReferenceHautGauche = POINT{nLargeur - nCote, nHauteur - nCote};
  }
}

// ---- Resets

namespace {
// A control that keeps an initial value takes it back; one without a value keeps what it has.
void Reinitialise(CChamp& champ, int32_t nOptions) {
  CChampStandard* pclStandard = champ.pclGetSupport();
  if (!pclStandard) return;
  try {
    pclStandard->bAppliqueValeurInitiale(static_cast<uint32_t>(nOptions));
  } catch (const CXPropNomImplemente&) {
  } catch (const CXError&) {
  }
}
}  // namespace

void CFenetre::ReinitialiseChamps(int32_t nOptions) {
  // Controls have no context object that could refuse the reset: every control takes part unless its host does not.
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    // A control of an internal window shown for a host keeps its value while the host does not take part.
    ox::ElementHote* pclHote = nullptr;
    if (pclChamp->bGetHote(pclHote) && !pclHote->bActivationHote()) continue;
    Reinitialise(*pclChamp, nOptions);
  }
}

void CFenetre::ReinitialiseGroupe(const wchar_t* pszGroupe, int32_t nOptions) {
  if (!bEstGroupe(pszGroupe)) return;
  std::vector<CChamp*> membres;
  ListeControlesGroupe(pszGroupe, membres);
  const ox::ReferenceSnapshot<CChamp> garde(membres);
  for (CChamp* pclMembre : garde) Reinitialise(*pclMembre, nOptions);
}
