// The dockable bar as a control: its life, its controls, its moves between docking and floating, its placement,
// the drag and its ghost, its painting, its description, its settings and its properties.
#include "controls/container/toolbar_dock.h"

#include <stdio.h>
#include <wchar.h>

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include <ox220obj/events.h>
#include <ox220obj/private_messages.h>

#include "bridge/values/value_readers.h"
#include "controls/base/container_child_fields.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_property_fields.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/base/paint_options.h"
#include "controls/simple/shape/shape.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/window_elements.h"
#include "draw/styles/versioned_record.h"
#include "windows/drag_feedback/drag_feedback_window.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"

namespace {

// The list carries its own end marker and no count, so a new event number goes before
// `kEndOfIdentifierList`.
const int32_t kEvenementsBarre[] = {ox::kEventReset, ox::kEventFloatingFrameClosed, ox::kEndOfIdentifierList};

// Built during static initialisation, which ties the bar's type number to its creation function
// before any description is read.
const ox::FactoryRegistration gEnregistrement(ox::kDockableBarType, &CChampBarreOutils::hrCree);

// The ghost of a dragged bar: a translucent layered window that lets the mouse through.
constexpr int32_t kOpaciteFantome = 60;
constexpr int32_t kOptionsFantome = ox::kGhostLayeredTranslucent | ox::kGhostMouseTransparent;
// What the bar paints of itself into the ghost's picture.
constexpr uint32_t kPeintureImage = ox::kPaintFrameOption | ox::kPaintForAnother | ox::kPaintNoCellClip |
                                    ox::kPaintChildren | ox::kPaintBackground | ox::kPaintClient | ox::kPaintNonClient;
// The background colour that a new bar starts with.
constexpr uint32_t kCouleurFondBarre = 0xF2000000;

}  // namespace

// ---- Life

HRESULT CChampBarreOutils::hrCree(CObjet** ppObjet) {
  // Creation has two stages: the constructor sets plain fields, then `hrInitialise` builds the
  // style, which can fail and report it.
  return ox::hrCreeObjet<CChampBarreOutils>(ppObjet, &CChampBarreOutils::hrInitialise);
}

// The frame object exists for the bar's whole life, so `m_pclCadre` is used without a null test;
// its window is another matter, made by `Flotte` and destroyed on docking. That is why the code
// tests `m_pclCadre->hGetHwnd()` and not the pointer.
CChampBarreOutils::CChampBarreOutils() : m_pclCadre(new CCadreBarreFlottante(this)) {
  ox::ControlGeometry& g = Geometrie();
  g.nLargeurMin96 = ox::kDockMinimumSize96;
  g.nHauteurMin96 = ox::kDockMinimumSize96;
  g.nHauteur96 = ox::kDockDefaultHeight96;
  // The bar takes no place in the tab order and a click on it leaves the focus where it is.
  Focus().bDansOrdreTab = false;
  Focus().bFocusAuClic = false;
}

// The order matters. The ghost holds a pointer to `m_dessinateur`, a member of this object, so it
// is detached first. The bar's own window goes before the frame's, because a floating bar is a
// child window of the frame and would be destroyed with it. The frame is counted, so it is
// released and not deleted.
CChampBarreOutils::~CChampBarreOutils() {
  CacheFantome();
  DetruitFenetre();
  m_pclCadre->DetruitCadre();
  m_pclCadre->nLibereReference();
}

HRESULT CChampBarreOutils::hrInitialise() { return FAILED(hrInitialiseStyle()) ? E_FAIL : S_OK; }

// `PeintContenu` fills the bar with `cadre1` and draws the two grip lines with `cadre2`. The
// allocation does not throw, so the null test is what reports a lack of memory.
HRESULT CChampBarreOutils::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleBarreOutils(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  pclStyle->cadre1.SetGenre(ox::kFrameRaisedLine);
  pclStyle->cadre1.nCouleurFond = kCouleurFondBarre;
  pclStyle->cadre2.SetGenre(ox::kFrameRaisedLine);
  AdopteStyle(pclStyle);
  return S_OK;
}

// Null when there is no style or when the style is of another class; callers then fall back on the
// container's behaviour.
CElementStyleBarreOutils* CChampBarreOutils::pclStyleBarre() {
  return dynamic_cast<CElementStyleBarreOutils*>(pclGetStyle());
}

const int32_t* CChampBarreOutils::pnGetListeNumeros1() const { return kEvenementsBarre; }

// The result travels as `void*`, so the cast to `CInterfaceChamp*` decides which base address the
// caller receives. Returning `pclFace` without it could give another address if that base is not
// the first one.
void* CChampBarreOutils::pclCreeInterface() {
  auto* pclFace = new CInterfaceChampBarreOutils(*this);
  SetTableConteneur(pclFace->pclGetTableConteneur());
  return static_cast<CInterfaceChamp*>(pclFace);
}

void* CChampBarreOutils::pclGetInterfaceConteneur() { return pclGetTableConteneur(); }

CControleur* CChampBarreOutils::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurBarreOutils(this) : nullptr;
}

// Clipping the children keeps the bar's background from being painted over its controls. In
// right-to-left reading the bar is mirrored, and `WS_EX_NOINHERITLAYOUT` stops its child windows
// from taking the mirroring over.
void CChampBarreOutils::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampConteneur::AjusteStyles(nStyle, nStyleEtendu);
  nStyle |= WS_CLIPCHILDREN;
  if (bLectureDroiteAGauche())
    nStyleEtendu |= WS_EX_LAYOUTRTL | WS_EX_RTLREADING | WS_EX_NOINHERITLAYOUT;
  else
    nStyleEtendu &= ~static_cast<DWORD>(WS_EX_LAYOUTRTL | WS_EX_RTLREADING);
}

// The bar takes its size, then floats if it must, then creates its controls' windows, and lays
// them out last, since the layout reads the real client width. Sizing, floating and creating
// windows can run other code that destroys this window, hence the test of `alive` after each.
void CChampBarreOutils::TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) {
  CChampConteneur::TraiteCreationFenetre(bTraite, wPremier, lSecond);
  const ox::KeepAlive alive(*this);
  // The starting point for `SetVisibiliteFenetre`, which compares this field with the display flag
  // to find out whether visibility changes.
  m_bVisibleConnu = EtatAffichage().bVisible;
  // A bar sized to its controls takes the size of its position.
  if (m_bTailleAuto) {
    // Only a docked bar is sized here; a floating one gets its size from the client area of its
    // frame, in `Flotte`.
    SIZE taille{};
    if (bGetTailleAncree(m_nPosition, taille) && !bFlottante()) {
      SetTaille(taille.cx, taille.cy);
      MemorisePosition96();
    }
    if (!alive.HasNativeWindow()) return;
  }
  if (bFlottante() && pclGetChampFenetreMere()) {
    const ox::ControlGeometry& g = Geometrie();
    // The stored size is in 96-dpi units and describes the bar alone: a width of 200 gives 300
    // pixels at 144 dpi, and `RectCadreEcran` then adds the frame's borders. The stored position
    // is passed on as screen coordinates, which is what `Flotte` expects.
    Flotte(RectCadreEcran(RECT{g.nX, g.nY, g.nX + nDpiDepuis96(g.nLargeur96), g.nY + nDpiDepuis96(g.nHauteur96)}));
    if (!alive.HasNativeWindow()) return;
  }
  // No exception leaves a window procedure: a child whose window cannot be made stays without one.
  try {
    Conteneur().CreeFenetresChamps(hGetHwnd(), 1);
  } catch (const CXError&) {
  }
  if (!alive.HasNativeWindow()) return;
  if (m_bTailleAuto) RepositionneChamps();
  MetDrapeauxAncrage();
}

// The ghost goes first, as it draws through this bar and its objects.
void CChampBarreOutils::LibereObjets() {
  CacheFantome();
  CChampConteneur::LibereObjets();
}

// The bar itself is a candidate except in modes 0 and 4, and names compare without regard to case.
// Mode 2 also climbs: the children are searched with mode 1, and only when they hold nothing is
// the parent container asked. A null name finds nothing.
CObjet* CChampBarreOutils::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  if (!pszNom) return nullptr;
  if (nMode != 0 && nMode != 4 && pszGetNom() && _wcsicmp(pszGetNom(), pszNom) == 0) return this;
  if (CObjet* pclTrouve = Conteneur().pclChercheObjet(pszNom, nMode == 2 ? 1 : nMode)) return pclTrouve;
  if (nMode == 2)
    if (CConteneurChamps* pclParent = pclGetConteneur()) return pclParent->pclChercheObjet(pszNom, 2);
  return nullptr;
}

// The flags are derived from `m_nPosition` and replace the previous ones, so this runs after that
// field has its new value, as in `DeplaceVers`, `Flotte` and `Ancre`. A bar at the top, at the
// left or floating gets no flag.
void CChampBarreOutils::MetDrapeauxAncrage() {
  if (ox::Anchoring* pclAncrage = pclGetAncrage()) {
    pclAncrage->nDrapeaux = m_nPosition == ox::kDockBottom  ? ox::kAnchorTop
                            : m_nPosition == ox::kDockRight ? ox::kAnchorLeft
                                                            : 0;
  }
}

// The parent window when geometry can be worked out against it; null when there is none, when it
// is the bar itself, when it has no native window, or while it is being recreated. Callers rely on
// this and use its `hGetHwnd()` without a further test.
CChamp* CChampBarreOutils::pclFenetreUtilisable() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre || pclFenetre == this || !pclFenetre->hGetHwnd() || pclFenetre->EtatAffichage().bRecreation)
    return nullptr;
  return pclFenetre;
}

// May be called when there is no ghost. The drawer is detached because the ghost is counted and
// may outlive this reference, and the member is cleared before the release, so a nested call finds
// nothing to release twice.
void CChampBarreOutils::CacheFantome() {
  if (!m_pclFantome) return;
  m_pclFantome->Efface();
  m_pclFantome->SetDessinateur(nullptr);
  std::exchange(m_pclFantome, nullptr)->nLibereReference();
}

// ---- The bar's controls

void CChampBarreOutils::RepositionneChamps() {
  // Places the visible controls one after another, in a row or in a column according to the docked
  // side. A docked bar starts past an inset that leaves room for the grip; a floating one has no
  // grip and starts at (0, 0).
  int32_t x = 0, y = 0;
  if (ox::bCoteHorizontal(m_nPosition)) {
    x = ox::kDockInsetAlong;
    y = ox::kDockInsetAcross;
  } else if (bVerticale()) {
    x = ox::kDockInsetAcross;
    y = ox::kDockInsetAlong;
  }
  // The stored client width serves only while there is no window; once there is one, its real
  // width decides where a floating bar wraps.
  int32_t nLargeurClient = Geometrie().nLargeurClient;
  if (const HWND hWnd = hGetHwnd()) {
    RECT rect{};
    GetClientRect(hWnd, &rect);
    nLargeurClient = rect.right;
  }
  // The entry is a copy on purpose: turning a separator swaps its sizes below, and the advance to
  // the next control must use the swapped ones.
  for (ChampMesure champ : ChampsVisibles(true)) {
    // A separator stands across the bar: upright in a row, lying in a column.
    if (auto* pclForme = dynamic_cast<CChampForme*>(champ.pclChamp);
        pclForme && pclForme->nGetGenre() == ox::kShapeSeparator) {
      const int32_t nSens = bVerticale() ? 1 : 0;
      // The separator's value records its direction, so width and height are swapped only when the
      // direction changes. One of 2 x 20 becomes 20 x 2 when the bar goes vertical; without this
      // test the next layout would turn it back.
      if (pclForme->GetValeur(0) != nSens) {
        pclForme->SetValeur(0, nSens);
        ox::ControlGeometry& g = pclForme->Geometrie();
        std::swap(g.nLargeur96, g.nHauteur96);
        std::swap(champ.taille.cx, champ.taille.cy);
        pclForme->SetTaille(champ.taille.cx, champ.taille.cy);
      }
    }
    // With a client width of 100, a spacing of 1 and controls of 40 x 20, the first two stand at x
    // = 0 and 41; the third would end at 122, so it goes to (0, 21). The test on `x` keeps a
    // control wider than the bar at the start of its row. `MesureFlottant` wraps by the same rule,
    // and the two must stay in step.
    if (bFlottante() && x + champ.taille.cx > nLargeurClient && x > 0) {
      x = 0;
      y += m_nEspacement + champ.taille.cy;
    }
    CChamp& enfant = *champ.pclChamp;
    enfant.SetPosition(x, y);
    // The reference position and the 96-dpi position follow the pixel position, so that the three
    // describe the same place.
    enfant.SetReferencePosition(x, y, 0);
    ox::ControlGeometry& g = enfant.Geometrie();
    g.nX96 = enfant.nDpiVers96(x);
    g.nY96 = enfant.nDpiVers96(y);
    if (bVerticale())
      y += m_nEspacement + champ.taille.cy;
    else
      x += m_nEspacement + champ.taille.cx;
  }
}

int32_t CChampBarreOutils::nLargeurMaxChamps() {
  int32_t nMax = 0;
  for (const ChampMesure& champ : ChampsVisibles(false)) nMax = std::max<int32_t>(nMax, champ.taille.cx);
  return nMax;
}

// Simulates the wrapping of `RepositionneChamps` without moving anything. The width is raised to
// that of the widest control, so each one fits on a row. Three controls of 40 x 20 with a spacing
// of 1 and a proposed width of 100 give two rows and a result of 82 x 41; the width includes the
// spacing after the last control of a row.
void CChampBarreOutils::MesureFlottant(int32_t& nLargeur, int32_t& nHauteur, int32_t nLargeurProposee) {
  const int32_t W = std::max(nLargeurProposee, nLargeurMaxChamps());
  int32_t x = 0, y = 0;
  nLargeur = 0;
  nHauteur = 0;
  for (const ChampMesure& champ : ChampsVisibles(true)) {
    if (x + champ.taille.cx > W && x > 0) {
      y += m_nEspacement + champ.taille.cy;
      x = 0;
    }
    x += champ.taille.cx + m_nEspacement;
    nLargeur = std::max(nLargeur, x);
    nHauteur = std::max<int32_t>(nHauteur, y + champ.taille.cy);
  }
}

// Before the bar has a window nothing is laid out here: `TraiteCreationFenetre` does it once for
// all the controls.
void CChampBarreOutils::TermineAjout(CChamp& champ, uint32_t nOptions) {
  CChampConteneur::TermineAjout(champ, nOptions);
  // A control that stays out of the bar's order takes no place in its layout yet.
  if (m_bTailleAuto && hGetHwnd() && ox::nNumeroOrdre(champ) != ox::kTabNumberOutside) RepositionneChamps();
}

// Only a real change of visibility asks for a new layout, and it is deferred, so that showing or
// hiding several controls in a row arranges the bar once.
void CChampBarreOutils::NotifieEnfant(CChamp& champ, bool bAncien, bool bDemande) {
  CChampConteneur::NotifieEnfant(champ, bAncien, bDemande);
  if (bAncien != bDemande && m_bTailleAuto && pclFenetreUtilisable()) DemandeReorganisation();
}

void CChampBarreOutils::NotifieTailleEnfant(CChamp& champ, SIZE ancienne, SIZE nouvelle) {
  CChampConteneur::NotifieTailleEnfant(champ, ancienne, nouvelle);
  // No control is carried into the bar from another container, so every child takes part in its layout.
  if (m_bTailleAuto && pclFenetreUtilisable()) DemandeReorganisation();
}

// ---- Moving, docking and floating

void CChampBarreOutils::PlaceRect(const RECT& rect) {
  // Position, size, reference position and 96-dpi values change together; a caller that set only
  // some of them would leave the later anchoring or scaling with an old place.
  SetPosition(rect.left, rect.top);
  SetTaille(rect.right - rect.left, rect.bottom - rect.top);
  SetReferencePosition(rect.left, rect.top, 0);
  MemorisePosition96();
}

// Keeps the top left corner and turns a client size into the frame's outer size. No coordinates
// are converted: the result is in the same system as the rectangle received.
RECT CChampBarreOutils::RectCadreEcran(const RECT& rectClient) {
  RECT rect = rectClient;
  const SIZE exterieur = m_pclCadre->TailleExterieure(rect.right - rect.left, rect.bottom - rect.top);
  rect.right = rect.left + exterieur.cx;
  rect.bottom = rect.top + exterieur.cy;
  return rect;
}

// Entry point of the moves. Going to floating and coming from it are handed to `FlotteA` and
// `Ancre`, which arrange the window themselves; the rest deals with a docked bar that stays
// docked. `rect` is in the parent window's client coordinates.
void CChampBarreOutils::DeplaceVers(int32_t nPosition, const RECT& rect, uint32_t nDrapeaux) {
  CChamp* pclFenetre = pclFenetreUtilisable();
  if (!pclFenetre) return;
  const int32_t nAncienne = m_nPosition;
  if (nPosition == ox::kDockFloating) {
    FlotteA(rect);
    return;
  }
  if (nAncienne == ox::kDockFloating) {
    Ancre(nPosition, rect);
    return;
  }
  // Measured before anything moves: the difference with the area found at the end tells how far
  // the window's controls must shift.
  const ox::ZoneLibre avant = GetZoneLibre(*pclFenetre, nullptr);
  PlaceRect(rect);
  m_nPosition = nPosition;
  if (m_bTailleAuto || nPosition != nAncienne) RepositionneChamps();
  MetDrapeauxAncrage();
  // With `kDockMoveNoArrange` the bar keeps exactly the rectangle received, which `ChargePosition`
  // needs to put it back where it was saved. Otherwise the new side is arranged, then the old one
  // to take back the room left there.
  if (!(nDrapeaux & ox::kDockMoveNoArrange)) {
    RangeCote(*pclFenetre, nPosition, 0);
    if (nAncienne != nPosition) RangeCote(*pclFenetre, nAncienne, 0);
  }
  const ox::ZoneLibre apres = GetZoneLibre(*pclFenetre, nullptr);
  DecaleChampsFenetre(nPosition, avant, apres);
  if (nAncienne != nPosition) DecaleChampsFenetre(nAncienne, avant, apres);
  InvalideTout(1, 0);
}

// Takes the frame's outer rectangle in the parent's client coordinates and converts its corner to
// the screen.
void CChampBarreOutils::FlotteA(const RECT& rect) {
  CChamp* pclFenetre = pclFenetreUtilisable();
  if (!pclFenetre) return;
  POINT coin{rect.left, rect.top};
  if (bEstDroiteAGauche()) coin.x = rect.right;
  ClientToScreen(pclFenetre->hGetHwnd(), &coin);
  if (bEstDroiteAGauche()) coin.x -= rect.right - rect.left;
  // A bar that already floats in a living frame is only moved: its size, its parent and the free
  // area of the window do not change.
  if (bFlottante() && m_pclCadre->hGetHwnd()) {
    m_pclCadre->DeplaceEcran(coin);
    return;
  }
  const int32_t nAncienne = m_nPosition;
  const ox::ZoneLibre avant = GetZoneLibre(*pclFenetre, nullptr);
  m_pclCadre->DetruitCadre();
  Flotte(RECT{coin.x, coin.y, coin.x + (rect.right - rect.left), coin.y + (rect.bottom - rect.top)});
  // Leaving a side frees room there, so the remaining bars are arranged and the window's controls
  // follow.
  if (nAncienne != ox::kDockFloating) {
    RangeCote(*pclFenetre, nAncienne, 0);
    DecaleChampsFenetre(nAncienne, avant, GetZoneLibre(*pclFenetre, nullptr));
  }
}

// Puts the bar's window inside the frame, created at a rectangle in screen coordinates. It does
// not touch the side that the bar leaves; `FlotteA` does that.
void CChampBarreOutils::Flotte(const RECT& rect) {
  CChamp* pclFenetre = pclFenetreUtilisable();
  if (!pclFenetre) return;
  m_pclCadre->SetRectStocke(rect);
  // Creating the frame and changing the parent can send size messages back to the bar. While this
  // flag is set, `PrendTaille` ignores them and `Redimensionne` returns for a floating bar, so
  // that no half-made state is laid out.
  m_bReparentage = true;
  const HWND hWnd = hGetHwnd();
  if (hWnd && m_pclCadre->bCree(pclFenetre->hGetHwnd(), Description().sTexteAffiche.pszOuVide())) {
    SetParent(hWnd, m_pclCadre->hGetHwnd());
    m_pclCadre->SetTitre(Description().sTexteAffiche.pszOuVide());
    RECT client{};
    GetClientRect(m_pclCadre->hGetHwnd(), &client);
    m_nPosition = ox::kDockFloating;
    // From here on the bar's position is relative to the frame's client area, which it fills from
    // (0, 0); its place on the screen belongs to the frame.
    Geometrie().nX = 0;
    Geometrie().nY = 0;
    SetWindowPos(hWnd, nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    Geometrie().nLargeur = client.right;
    Geometrie().nHauteur = client.bottom;
    RecalculeTailleClient();
  }
  m_bReparentage = false;
  // Set even when no frame was made, for instance when the bar has no window yet: the bar then
  // counts as floating, and `TraiteCreationFenetre` makes the frame later.
  m_nPosition = ox::kDockFloating;
  MetDrapeauxAncrage();
  if (m_bTailleAuto) RepositionneChamps();
  if (EtatAffichage().bVisible && m_pclCadre->hGetHwnd()) {
    const HWND hCadre = m_pclCadre->hGetHwnd();
    // The frame is shown and raised without being activated, so the focus stays in the
    // application's window; the `WM_NCACTIVATE` message then has its caption drawn as active all
    // the same.
    ShowWindow(hCadre, SW_SHOWNA);
    SetWindowPos(hCadre, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(hCadre, WM_NCACTIVATE, TRUE, 0);
  }
}

void CChampBarreOutils::Ancre(int32_t nPosition, const RECT& rect) {
  CChamp* pclFenetre = pclFenetreUtilisable();
  if (!pclFenetre) return;
  // Measured while the bar still floats, so the difference found at the end comes from its arrival
  // on the side.
  const ox::ZoneLibre avant = GetZoneLibre(*pclFenetre, nullptr);
  const HWND hWnd = hGetHwnd();
  if (hWnd) {
    // Hidden during the change of parent, so the bar does not show for a moment at its old
    // coordinates in the new parent. It must leave the frame before `DetruitCadre` below, as
    // destroying a window destroys its children.
    ShowWindow(hWnd, SW_HIDE);
    SetParent(hWnd, pclFenetre->hGetHwnd());
  }
  m_nPosition = nPosition;
  Geometrie().nX = rect.left - 1;  // the window is placed anew below
  if (hWnd)
    SetWindowPos(hWnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  Geometrie().nX = rect.left;
  Geometrie().nY = rect.top;
  Geometrie().nLargeur = rect.right - rect.left;
  Geometrie().nHauteur = rect.bottom - rect.top;
  RecalculeTailleClient();
  SetReferencePosition(rect.left, rect.top, 0);
  MemorisePosition96();
  RepositionneChamps();
  MetDrapeauxAncrage();
  m_pclCadre->DetruitCadre();
  if (hWnd && EtatAffichage().bVisible) ShowWindow(hWnd, SW_SHOWNA);
  RangeCote(*pclFenetre, nPosition, 0);
  DecaleChampsFenetre(nPosition, avant, GetZoneLibre(*pclFenetre, nullptr));
  RecalculeChevauchementsPropres();
  RedrawWindow(pclFenetre->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The point is in the parent window's client coordinates. The size is the bar's own floating size,
// enlarged by the frame's borders before `FlotteA` converts the corner to the screen.
void CChampBarreOutils::FlotteEn(int32_t x, int32_t y) {
  SIZE taille{};
  bGetTailleAncree(ox::kDockFloating, taille);
  const RECT rect = RectCadreEcran(RECT{x, y, x + taille.cx, y + taille.cy});
  FlotteA(rect);
}

// Accepts the docked sides only; a request to float goes through `FlotteEn`.
void CChampBarreOutils::AncreEnPoint(int32_t nPosition, int32_t x, int32_t y) {
  CChamp* pclFenetre = pclFenetreUtilisable();
  if (!pclFenetre || nPosition < ox::kDockTop || nPosition > ox::kDockRight) return;
  DeplaceVers(nPosition, GetRectAncrage(*pclFenetre, nPosition, x, y), 0);
}

// Moves the window's controls by as much as the free area's edge moved on that side. If a bar 30
// pixels high appears at the top, `haut` goes from 0 to 30 and the controls go down by 30; at the
// bottom, `bas` goes from 400 to 370 and the shift is -30. Floating is no side and moves nothing.
void CChampBarreOutils::DecaleChampsFenetre(int32_t nCote, const ox::ZoneLibre& avant, const ox::ZoneLibre& apres) {
  if (!m_bDecaleChamps) return;
  auto* pclFenetre = dynamic_cast<CFenetre*>(pclFenetreUtilisable());
  if (!pclFenetre) return;
  int32_t nEcart = 0;
  switch (nCote) {
    case ox::kDockTop:
      nEcart = apres.haut - avant.haut;
      break;
    case ox::kDockBottom:
      nEcart = apres.bas - avant.bas;
      break;
    case ox::kDockLeft:
      nEcart = apres.gauche - avant.gauche;
      break;
    case ox::kDockRight:
      nEcart = apres.droite - avant.droite;
      break;
    default:
      return;
  }
  if (nEcart == 0) return;
  const bool bHautGauche = nCote == ox::kDockTop || nCote == ox::kDockLeft;
  if (ox::bCoteHorizontal(nCote))
    pclFenetre->DecaleChamps(&m_filtre, 0, nEcart, bHautGauche);
  else
    pclFenetre->DecaleChamps(&m_filtre, nEcart, 0, bHautGauche);
}

// Changes the side without a rectangle: `RangeCote` finds the bar's place there. Without a usable
// parent the side is only recorded.
void CChampBarreOutils::SetPositionInterface(int32_t nPosition) {
  CChamp* pclFenetre = pclFenetreUtilisable();
  if (!pclFenetre) {
    m_nPosition = nPosition;
    return;
  }
  const ox::ZoneLibre avant = GetZoneLibre(*pclFenetre, this);
  m_nPosition = nPosition;
  if (m_bTailleAuto) RepositionneChamps();
  RangeCote(*pclFenetre, nPosition, ox::kDockArrangeStore96);
  const ox::ZoneLibre apres = GetZoneLibre(*pclFenetre, nullptr);
  DecaleChampsFenetre(nPosition, avant, apres);
  MemorisePosition96();
}

// ---- The deferred arrangement

void CChampBarreOutils::DemandeReorganisation() {
  // Takes a pending request out of the queue before posting a new one, so that repeated calls
  // leave a single message. Ten controls hidden in a row therefore cost one arrangement, made
  // after the last of them.
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  MSG message{};
  PeekMessageW(&message, hWnd, ox::kMessageDockBarRearrange, ox::kMessageDockBarRearrange, PM_REMOVE);
  PostMessageW(hWnd, ox::kMessageDockBarRearrange, 0, 0);
}

void CChampBarreOutils::Reorganise() {
  CChamp* pclFenetre = pclFenetreUtilisable();
  if (!pclFenetre) return;
  const ox::ZoneLibre avant = GetZoneLibre(*pclFenetre, this);
  RepositionneChamps();
  SIZE taille{};
  if (bGetTailleAncree(m_nPosition, taille)) {
    if (bFlottante()) {
      // Resizing the frame reports its new size to `PrendTaille`; the flag makes that call return,
      // as the bar's size is set just below.
      m_bRedimensionCadre = true;
      m_pclCadre->SetTailleClientCadre(taille.cx, taille.cy);
      m_bRedimensionCadre = false;
      SetTaille(taille.cx, taille.cy);
    } else {
      SetTaille(taille.cx, taille.cy);
    }
  }
  if (!bFlottante()) RangeCote(*pclFenetre, m_nPosition, 0);
  if (bEstDroiteAGauche()) RepositionneChamps();
  DecaleChampsFenetre(m_nPosition, avant, GetZoneLibre(*pclFenetre, this));
}

// ---- Placement from outside

POINT CChampBarreOutils::GetPositionDansFenetre() {
  // The place that the X and Y properties read and that `SauvePosition` stores. For a floating bar
  // it is the frame's corner, converted from the screen to the window's client area, since the bar
  // itself stands at (0, 0) in its frame.
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (bFlottante() && m_pclCadre->hGetHwnd() && pclFenetre && pclFenetre->hGetHwnd()) {
    POINT point = m_pclCadre->GetPositionEcran();
    ScreenToClient(pclFenetre->hGetHwnd(), &point);
    return point;
  }
  // The offset of the container whose coordinates the bar's position is in.
  POINT origine{};
  if (CConteneurChamps* pclConteneur = pclGetConteneurCoordonnees())
    pclConteneur->Proprietaire().GetDecalageOrigine(origine);
  else if (CConteneurChamps* pclEnfants = pclFenetre ? pclFenetre->pclGetConteneurEnfants() : nullptr)
    pclEnfants->Proprietaire().GetDecalageOrigine(origine);
  // The container's offset is taken off: a bar stored at x = 110 in a container whose offset is 10
  // is reported at 100.
  return POINT{Geometrie().nX - origine.x, Geometrie().nY - origine.y};
}

void CChampBarreOutils::SetXDansFenetre(int32_t x) {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (bFlottante() && m_pclCadre->hGetHwnd() && pclFenetre && pclFenetre->hGetHwnd()) {
    POINT point = GetPositionDansFenetre();
    point.x = x;
    ClientToScreen(pclFenetre->hGetHwnd(), &point);
    m_pclCadre->DeplaceEcran(point);
    return;
  }
  const POINT position = GetPositionDansFenetre();
  // Works by difference, so the container's offset drops out. With a bar stored at 110 and
  // reported at 100, asking for 120 gives `dx` = 20 and a stored position of 130. The reference
  // position shifts as much, so that anchoring starts from the new place.
  const int32_t dx = x - position.x;
  ox::ControlGeometry& g = Geometrie();
  SetPosition(g.nX + dx, g.nY);
  g.ptReferenceHautGauche.x += dx;
}

// The vertical twin of `SetXDansFenetre`; a change in one belongs in the other.
void CChampBarreOutils::SetYDansFenetre(int32_t y) {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (bFlottante() && m_pclCadre->hGetHwnd() && pclFenetre && pclFenetre->hGetHwnd()) {
    POINT point = GetPositionDansFenetre();
    point.y = y;
    ClientToScreen(pclFenetre->hGetHwnd(), &point);
    m_pclCadre->DeplaceEcran(point);
    return;
  }
  const POINT position = GetPositionDansFenetre();
  const int32_t dy = y - position.y;
  ox::ControlGeometry& g = Geometrie();
  SetPosition(g.nX, g.nY + dy);
  g.ptReferenceHautGauche.y += dy;
}

// For a floating bar the frame moves, not the bar's window, which must keep filling the frame from
// its corner.
void CChampBarreOutils::PlaceFenetre(int32_t x, int32_t y) {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (bFlottante() && m_pclCadre->hGetHwnd() && pclFenetre && pclFenetre->hGetHwnd()) {
    POINT point{x, y};
    ClientToScreen(pclFenetre->hGetHwnd(), &point);
    m_pclCadre->DeplaceEcran(point);
    return;
  }
  CChampConteneur::PlaceFenetre(x, y);
}

void CChampBarreOutils::Redimensionne(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) {
  if (bFlottante()) {
    // `Flotte` is still moving the bar into its frame and sets the size itself afterwards.
    if (m_bReparentage) return;
    m_bRedimensionCadre = true;
    m_pclCadre->SetTailleClientCadre(nLargeur, nHauteur);
    m_bRedimensionCadre = false;
    CChampConteneur::Redimensionne(nLargeur, nHauteur, nOptions);
    return;
  }
  CChamp* pclFenetre = pclFenetreUtilisable();
  if (!pclFenetre) {
    CChampConteneur::Redimensionne(nLargeur, nHauteur, nOptions);
    return;
  }
  // A docked bar that grows or shrinks moves the edge of the free area, so the area is measured on
  // both sides of the resize and the window's controls follow.
  const ox::ZoneLibre avant = GetZoneLibre(*pclFenetre, nullptr);
  CChampConteneur::Redimensionne(nLargeur, nHauteur, nOptions);
  DecaleChampsFenetre(m_nPosition, avant, GetZoneLibre(*pclFenetre, nullptr));
  InvalideTout(1, 0);
}

void CChampBarreOutils::SetVisibiliteFenetre(int32_t nMode, HDWP* phLot, HWND hParent) {
  const bool bAncien = m_bVisibleConnu;
  const bool bVisible = EtatAffichage().bVisible;
  // The display flag already holds the new value when this method runs; this field holds what was
  // last applied, which is how a change is recognised.
  m_bVisibleConnu = bVisible;
  if (bFlottante()) {
    CChamp* pclFenetre = pclGetChampFenetreMere();
    // The frame is a separate window on the screen, so it must be hidden explicitly when the
    // parent window is not visible.
    MontreCadreFlottant(bVisible && nMode != SW_HIDE && pclFenetre && pclFenetre->hGetHwnd() &&
                        IsWindowVisible(pclFenetre->hGetHwnd()));
    // The bar's window stays shown inside its frame, whose visibility stands for the bar's.
    if (hGetHwnd() && GetParent(hGetHwnd()) == m_pclCadre->hGetHwnd()) {
      // The batch is not passed on: windows positioned in one batch must share the same parent,
      // and this one's parent is the frame.
      CChampConteneur::SetVisibiliteFenetre(nMode, nullptr, nullptr);
      return;
    }
  }
  CChamp* pclFenetre = bAncien != bVisible && !bFlottante() ? pclFenetreUtilisable() : nullptr;
  ox::ZoneLibre avant{};
  if (pclFenetre) {
    // The control's flag already says what is asked: the free area before the change counts the bar as it was.
    const bool bDemande = std::exchange(EtatAffichage().bVisible, bAncien);
    avant = GetZoneLibre(*pclFenetre, nullptr);
    EtatAffichage().bVisible = bDemande;
  }
  CChampConteneur::SetVisibiliteFenetre(nMode, phLot, hParent);
  if (!pclFenetre) return;
  DecaleChampsFenetre(m_nPosition, avant, GetZoneLibre(*pclFenetre, nullptr));
  auto* pclFenetreObjet = dynamic_cast<CFenetre*>(pclFenetre);
  if (pclFenetreObjet && pclFenetreObjet->Description().bZonesAncrage)
    RangeCote(*pclFenetre, m_nPosition, ox::kDockArrangePacked);
}

// The argument speaks of the parent window; the bar's own flag is added here, so a hidden bar's
// frame stays hidden when the window shows.
void CChampBarreOutils::MontreCadreFlottant(bool bFenetreVisible) {
  if (!bFlottante() || !m_pclCadre->hGetHwnd()) return;
  m_pclCadre->Montre(bFenetreVisible && EtatAffichage().bVisible ? SW_SHOWNA : SW_HIDE);
}

void CChampBarreOutils::AppliqueAncrage(const CParamAncrage& parametres) {
  // A floating bar does not follow the resizing of the window, and anchoring would shift it away
  // from (0, 0) inside its frame.
  if (bFlottante()) return;
  CChampConteneur::AppliqueAncrage(parametres);
}

// ---- The floating frame's callbacks

void CChampBarreOutils::PrendTaille(int32_t nLargeur, int32_t nHauteur) {
  // Reacts only to a frame resized from outside. A resize started by the bar, a bar still changing
  // parent and a docked bar are left out, the first to avoid a loop between the two windows.
  if (m_bRedimensionCadre || m_bReparentage || !bFlottante()) return;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // The window is resized before the layout, because `RepositionneChamps` wraps the controls at
  // the real client width.
  SetWindowPos(hWnd, nullptr, 0, 0, nLargeur, nHauteur, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  Geometrie().nLargeur = nLargeur;
  Geometrie().nHauteur = nHauteur;
  RecalculeTailleClient();
  RepositionneChamps();
}

// ---- The drag

void CChampBarreOutils::CommenceDeplacement(int32_t x, int32_t y) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // The capture keeps mouse messages coming when the pointer leaves the bar, and its loss is how
  // an interrupted drag is noticed.
  SetCapture(hWnd);
  m_prise = POINT{x, y};
  m_bDeplacement = true;
  CacheFantome();
  m_pclFantome = new CFenetreFantome;
  m_pclFantome->SetDessinateur(&m_dessinateur);
  m_pclFantome->SetOpacite(kOpaciteFantome);
  m_pclFantome->SetOptions(kOptionsFantome);
  // The bar repaints because `PeintContenu` can show it inverted during a drag.
  InvalideTout(1, 0);
}

void CChampBarreOutils::SurDeplacementSouris() {
  const HWND hWnd = hGetHwnd();
  CChamp* pclFenetre = pclFenetreUtilisable();
  if (!hWnd || !pclFenetre) return;
  // Something else has taken the mouse: the drag is given up and the bar stays where it was.
  if (GetCapture() != hWnd) {
    SurPerteCapture();
    return;
  }
  POINT point{};
  GetCursorPos(&point);
  ScreenToClient(pclFenetre->hGetHwnd(), &point);
  // Goes in as the present position and may come back changed: `GetRectCible` gives both the
  // rectangle and the side where the bar would land.
  int32_t nPosition = m_nPosition;
  RECT rect = GetRectCible(*pclFenetre, point.x, point.y, nPosition);
  // The ghost's rectangle is on the screen.
  POINT coin{rect.left, rect.top};
  ClientToScreen(pclFenetre->hGetHwnd(), &coin);
  // With the window's client area at (300, 200) on the screen, a target at (10, 20) has its corner
  // at (310, 220), so the whole rectangle shifts by (300, 200).
  OffsetRect(&rect, coin.x - rect.left, coin.y - rect.top);
  // The target position travels as the ghost's pointer-sized argument, and `Dessinateur::Dessine`
  // casts it back for `DessineImage`.
  if (m_pclFantome) m_pclFantome->Affiche(&rect, reinterpret_cast<void*>(static_cast<intptr_t>(nPosition)));
}

// The result tells whether there was a drag to cancel. Releasing the capture may already lead to
// `SurPerteCapture`; the second call then returns at once, since the flag is down.
bool CChampBarreOutils::bAnnuleGlissement() {
  if (!m_bDeplacement) return false;
  const HWND hWnd = hGetHwnd();
  if (hWnd && GetCapture() == hWnd) ReleaseCapture();
  SurPerteCapture();
  return true;
}

void CChampBarreOutils::SurPerteCapture() {
  if (!m_bDeplacement) return;
  m_bDeplacement = false;
  CacheFantome();
  InvalideTout(1, 0);
}

void CChampBarreOutils::SurRelachement() {
  const HWND hWnd = hGetHwnd();
  // Cleared before the capture is released, so that the loss of capture caused here is not taken
  // for a cancelled drag.
  m_bDeplacement = false;
  if (hWnd && GetCapture() == hWnd) ReleaseCapture();
  CacheFantome();
  CChamp* pclFenetre = pclFenetreUtilisable();
  if (!pclFenetre) return;
  POINT point{};
  GetCursorPos(&point);
  ScreenToClient(pclFenetre->hGetHwnd(), &point);
  int32_t nPosition = m_nPosition;
  // Computed from the pointer by the same method as the ghost's rectangle, so the bar lands where
  // the ghost showed it.
  const RECT rect = GetRectCible(*pclFenetre, point.x, point.y, nPosition);
  // The move can run code that destroys the bar's window, so the repaint afterwards depends on
  // this guard.
  const ox::KeepAlive alive(*this);
  DeplaceVers(nPosition, rect, 0);
  if (alive.HasNativeWindow()) InvalideTout(1, 0);
}

void CChampBarreOutils::Dessinateur::Dessine(HDC hdc, const RECT* pRect, void* pArgument, int32_t) {
  if (hdc && pRect) m_barre.DessineImage(hdc, *pRect, static_cast<int32_t>(reinterpret_cast<intptr_t>(pArgument)));
}

void CChampBarreOutils::DessineImage(HDC hdc, const RECT& rect, int32_t nPositionCible) {
  // Draws the ghost's picture for the position aimed at. A right-to-left bar is a plain grey
  // rectangle, a floating target gets a grey frame around the bar, and an unchanged width gets the
  // bar as it is. Any other target has the bar resized for a moment to paint it in its new shape.
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (bEstDroiteAGauche()) {
    FillRect(hdc, &rect, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    return;
  }
  RECT client{};
  GetClientRect(hWnd, &client);
  const int32_t nLargeurCible = rect.right - rect.left;
  const int32_t nHauteurCible = rect.bottom - rect.top;
  if (nPositionCible == ox::kDockFloating) {
    FillRect(hdc, &rect, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    const int32_t b = GetSystemMetrics(SM_CXDLGFRAME);
    CContexteDessin contexte(hdc, POINT{0, 0}, 0);
    // The bar sits against the bottom left, inside the border, which leaves the caption's room
    // grey above it. With a bottom of 100, a client height of 26 and a border of 3, it starts at y
    // = 71.
    PeintDans(contexte, rect.left + b, rect.bottom - client.bottom - b, 0, kPeintureImage);
    contexte.LiberePeintre();
    return;
  }
  if (nLargeurCible == client.right) {
    CContexteDessin contexte(hdc, POINT{0, 0}, 0);
    PeintDans(contexte, rect.left, rect.top, 0, kPeintureImage);
    contexte.LiberePeintre();
    return;
  }
  // Another orientation: the bar takes the target's size for the time of its picture.
  const int32_t nPosition = std::exchange(m_nPosition, nPositionCible);
  ox::ControlGeometry& g = Geometrie();
  const SIZE avant{g.nLargeur, g.nHauteur};
  const SIZE avantClient{g.nLargeurClient, g.nHauteurClient};
  // Nothing else hears of it: no position-changing message, no redraw, no change of the stacking order.
  constexpr UINT kDrapeaux = SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING;
  // The window itself must change size, because `PeintContenu` reads the client rectangle from it
  // and not from the stored geometry. Position, stored sizes and window are all put back below; an
  // early return between the two would leave the bar deformed.
  SetWindowPos(hWnd, nullptr, 0, 0, nLargeurCible, nHauteurCible, kDrapeaux);
  g.nLargeur = g.nLargeurClient = nLargeurCible;
  g.nHauteur = g.nHauteurClient = nHauteurCible;
  {
    CContexteDessin contexte(hdc, POINT{0, 0}, 0);
    // The controls are left out, as they are still laid out for the present orientation.
    PeintDans(contexte, rect.left, rect.top, 0, kPeintureImage & ~static_cast<uint32_t>(ox::kPaintChildren));
    contexte.LiberePeintre();
  }
  SetWindowPos(hWnd, nullptr, 0, 0, avant.cx, avant.cy, kDrapeaux);
  g.nLargeur = avant.cx;
  g.nHauteur = avant.cy;
  g.nLargeurClient = avantClient.cx;
  g.nHauteurClient = avantClient.cy;
  m_nPosition = nPosition;
  MSG message{};
  // Resizing a window under the pointer can queue mouse moves that the user did not make. Up to
  // two are dropped, so that drawing the ghost does not drive the drag by itself.
  PeekMessageW(&message, hWnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE);
  PeekMessageW(&message, hWnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE);
}

// ---- Painting

void CChampBarreOutils::PeintContenu(CContexteDessin& contexte) {
  CElementStyleBarreOutils* pclStyle = pclStyleBarre();
  const HWND hWnd = hGetHwnd();
  if (!pclStyle || !hWnd) {
    CChampConteneur::PeintContenu(contexte);
    return;
  }
  RECT client{};
  GetClientRect(hWnd, &client);
  const int32_t w = client.right;
  const int32_t h = client.bottom;
  CCadre& fond = pclStyle->cadre1;
  fond.SetRect(client);
  if (bFlottante()) {
    // A floating bar already has its frame's border, so only the background is drawn. The style's
    // own kind is put back, since the same object serves when the bar docks again.
    const int32_t nGenre = fond.nGenre;
    fond.nGenre = ox::kFrameBackground;
    fond.Dessine(contexte);
    fond.nGenre = nGenre;
  } else {
    fond.Dessine(contexte);
    CCadre& prise = pclStyle->cadre2;
    // The grip is two thin raised lines across the bar's start: upright at x = 2 to 4 and 5 to 7
    // in a row, lying at y = 4 to 6 and 8 to 10 in a column. In a bar 30 pixels high the upright
    // ones run from y = 3 to 27. The layout's insets must leave room for them.
    if (ox::bCoteHorizontal(m_nPosition)) {
      prise.SetRect(2, 3, 4, h - 3);
      prise.Dessine(contexte);
      prise.SetRect(5, 3, 7, h - 3);
      prise.Dessine(contexte);
    } else {
      const int32_t nGenre = prise.nGenre;
      prise.nGenre = ox::kFrameRaisedLine;
      prise.SetRect(3, 4, w - 3, 6);
      prise.Dessine(contexte);
      prise.SetRect(3, 8, w - 3, 10);
      prise.Dessine(contexte);
      prise.nGenre = nGenre;
    }
  }
  // Done last, so that the inversion covers the background and the grip together. The repaints
  // asked at both ends of the drag make it appear and go away.
  if (m_bDeplacement && !bFlottante() && m_bInverseDeplacement && contexte.hDC) InvertRect(contexte.hDC, &client);
}

void CChampBarreOutils::GetCouleurTrait(uint32_t& nCouleur) {
  if (CElementStyleBarreOutils* pclStyle = pclStyleBarre())
    nCouleur = pclStyle->cadre1.nCouleurLigne;
  else
    CChampConteneur::GetCouleurTrait(nCouleur);
}

void CChampBarreOutils::SetCouleurTrait(uint32_t nCouleur) {
  if (CElementStyleBarreOutils* pclStyle = pclStyleBarre())
    pclStyle->cadre1.nCouleurLigne = nCouleur;
  else
    CChampConteneur::SetCouleurTrait(nCouleur);
}

void CChampBarreOutils::SetCouleurFond(uint32_t nCouleur) {
  CElementStyleBarreOutils* pclStyle = pclStyleBarre();
  if (!pclStyle) {
    CChampConteneur::SetCouleurFond(nCouleur);
    return;
  }
  // The same field is read by the background colour property and painted by `PeintContenu`.
  pclStyle->cadre1.nCouleurFond = nCouleur;
  InvalideTout(1, 0);
}

// ---- The description

void CChampBarreOutils::SauveDescriptionType(CFluxMemoire& flux) {
  // The order and number of words are a format that `ChargeDescriptionType` reads back one by one;
  // a change here needs the same change there, under a new version.
  SauveDescription(flux, this);
  Conteneur().SauveChamps(flux);
  flux.EcritEntier(ox::kDockableBarVersion);
  flux.EcritEntier(uint32_t(m_nPositionInitiale));
  flux.EcritEntier(uint32_t(m_nPositionsAutorisees));
  flux.EcritEntier(uint32_t(m_nEspacement));
  // Holds the place of a word that the reader takes and drops.
  flux.EcritEntier(ox::kDockableBarReservedWord);
  flux.EcritEntier(m_bDecaleChamps ? 1u : 0u);
  flux.EcritEntier(m_bTailleAuto ? 1u : 0u);
  flux.EcritEntier(m_bMemorisePosition ? 1u : 0u);
  // The block stays open until the method ends, so the inversion flag falls inside it.
  const ox::BlocEcrit bloc(flux);
  flux.EcritEntier(m_bInverseDeplacement ? 1u : 0u);
}

void CChampBarreOutils::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  Conteneur().ChargeChamps(flux, false);
  const uint32_t nVersion = nLitVersion(flux, ox::kDockableBarVersionLowest, ox::kDockableBarVersionHighest);
  const int32_t nInitiale = ox::nLitMotSigne(flux);
  // These values stand for the words that an older description lacks: every position allowed, a
  // spacing of 1, controls shifted and size automatic, position not remembered and no inversion.
  int32_t nAutorisees = ox::kDockAllPositions;
  int32_t nEspacement = 1;
  bool bDecale = true, bAuto = true, bMemorise = false, bInverse = false;
  // Each threshold matches the version that added those words. Reading one too many or too few
  // would misplace everything that follows in the stream.
  if (nVersion >= ox::kDockableBarVersionAllowed) nAutorisees = ox::nLitMotSigne(flux);
  if (nVersion >= ox::kDockableBarVersionSpacing) nEspacement = ox::nLitMotSigne(flux);
  if (nVersion >= ox::kDockableBarVersionOptions) {
    ox::nLitMot(flux);
    bDecale = ox::nLitMot(flux) != 0;
    bAuto = ox::nLitMot(flux) != 0;
    bMemorise = ox::nLitMot(flux) != 0;
  }
  if (nVersion >= ox::kDockableBarVersionBlock) {
    ox::BlocLu bloc(flux);
    bloc.Ouvre();
    bInverse = ox::nLitMot(flux) != 0;
    if (bloc.nTaille() != 0) bloc.Ferme();
  }
  // A position outside the five is read as the top edge.
  m_nPositionInitiale = nInitiale >= ox::kDockTop && nInitiale <= ox::kDockFloating ? nInitiale : ox::kDockTop;
  // The described position is also the starting one; later moves change `m_nPosition` alone and
  // leave the initial position as loaded.
  m_nPosition = m_nPositionInitiale;
  m_nPositionsAutorisees = nAutorisees;
  m_nEspacement = nEspacement;
  m_bDecaleChamps = bDecale;
  m_bTailleAuto = bAuto;
  m_bMemorisePosition = bMemorise;
  m_bInverseDeplacement = bInverse;
}

// ---- The settings

void CChampBarreOutils::SauveDisposition(int32_t nExclusions) {
  CChampConteneur::SauveDisposition(nExclusions);
  SauvePosition(nExclusions);
}

void CChampBarreOutils::SauvePosition(int32_t nDrapeaux) {
  // Nothing is written unless the bar remembers its position and the caller does not exclude it.
  if (!m_bMemorisePosition || (nDrapeaux & ox::kDockSaveExcluded)) return;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre || pclFenetre == this) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  const POINT position = GetPositionDansFenetre();
  // Large enough for any pair: two 32-bit integers of up to 11 characters, the comma and the
  // terminator make 24.
  wchar_t szTexte[32];
  swprintf(szTexte, 32, L"%d,%d", static_cast<int>(position.x), static_cast<int>(position.y));
  SauveParametreTexte(sCle.pszOuVide(), ox::kDockSettingPlace, szTexte);
  SauveParametreEntier(sCle.pszOuVide(), ox::kDockSettingPosition, m_nPosition);
}

void CChampBarreOutils::RestaureEtatMemorise() {
  CChampConteneur::RestaureEtatMemorise();
  ChargePosition();
}

void CChampBarreOutils::ChargePosition() {
  // Checks the whole of the stored text before it moves anything: an absent, malformed or
  // forbidden value leaves the bar where its description put it.
  if (!m_bMemorisePosition) return;
  CChamp* pclFenetre = pclFenetreUtilisable();
  if (!pclFenetre) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CChaine sPosition;
  if (!nChargeParametreTexte(sCle.pszOuVide(), ox::kDockSettingPosition, sPosition) || sPosition.bVide()) return;
  wchar_t* pszFin = nullptr;
  const unsigned long nLu = wcstoul(sPosition.pszOuVide(), &pszFin, 10);
  // Text without a leading number leaves `pszFin` at the start and is refused. A negative number
  // such as -1 wraps to a huge unsigned value and fails the upper bound.
  if (pszFin == sPosition.pszOuVide() || nLu > static_cast<unsigned long>(ox::kDockFloating)) return;
  const int32_t nPosition = static_cast<int32_t>(nLu);
  // The allowed positions may have changed since the setting was written.
  if (bPositionInterdite(nPosition)) return;
  CChaine sPlace;
  if (!nChargeParametreTexte(sCle.pszOuVide(), ox::kDockSettingPlace, sPlace) || sPlace.bVide()) return;
  const std::wstring place = sPlace.pszOuVide();
  const size_t nVirgule = place.find(L',');
  // There must be text on both sides of the comma: "120,45" gives 120 and 45, while ",45" and
  // "120," are refused. Anything after a second comma is dropped below.
  if (nVirgule == std::wstring::npos || nVirgule == 0 || nVirgule + 1 >= place.size()) return;
  const std::wstring premier = place.substr(0, nVirgule);
  std::wstring second = place.substr(nVirgule + 1);
  if (const size_t nAutre = second.find(L','); nAutre != std::wstring::npos) second.resize(nAutre);
  if (second.empty()) return;
  const int32_t x = static_cast<int32_t>(wcstol(premier.c_str(), nullptr, 10));
  const int32_t y = static_cast<int32_t>(wcstol(second.c_str(), nullptr, 10));
  if (nPosition == ox::kDockFloating) {
    POINT ecran{x, y};
    ClientToScreen(pclFenetre->hGetHwnd(), &ecran);
    // The saved point may lie on a screen that is no longer connected; the bar then stays put, as
    // its frame could not be reached.
    if (!MonitorFromPoint(ecran, MONITOR_DEFAULTTONULL)) return;
    if (!bFlottante()) FlotteEn(x, y);
    // Puts the frame at the exact saved point, whether it was just made or the bar already
    // floated.
    m_pclCadre->DeplaceEcran(ecran);
    return;
  }
  // The size is not stored: it is worked out from the bar's present controls, and only the corner
  // comes from the settings.
  SIZE taille{};
  if (!bGetTailleAncree(nPosition, taille)) return;
  DeplaceVers(nPosition, RECT{x, y, x + taille.cx, y + taille.cy}, ox::kDockMoveNoArrange);
}

void CChampBarreOutils::ApresRestauration() {
  CChampConteneur::ApresRestauration();
  // Bars restored over each other are arranged again.
  CChamp* pclFenetre = pclFenetreUtilisable();
  if (!pclFenetre || bFlottante()) return;
  RECT moi{};
  GetRectangle(moi);
  // Only bars of the same side are compared. Rectangles that merely touch, such as 0 to 30 and 30
  // to 60, do not intersect. One overlap is enough, as `Reorganise` arranges the whole side and
  // makes the rectangles read here out of date.
  for (CChampBarreOutils* pclAutre : ListeBarres(*pclFenetre, m_nPosition, this)) {
    RECT autre{};
    RECT inter{};
    pclAutre->GetRectangle(autre);
    if (IntersectRect(&inter, &moi, &autre)) {
      Reorganise();
      return;
    }
  }
}

// ---- Properties

const ox::PropertyTable& CChampBarreOutils::ProprietesClasse() {
  // Built once, at the first call, on top of the standard control's table. X and Y are replaced
  // because a floating bar's place is its frame's, seen from the window.
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampBarreOutils>(
      CChampStandard::ProprietesClasse(),
      {
          {Property::X,
           [](CChampBarreOutils& b, CValeur& resultat) {
             b.SetEcranDansValeur(resultat, b.GetPositionDansFenetre().x);
           },
           [](CChampBarreOutils& b, CValeur& valeur) { b.SetXDansFenetre(b.nValeurEnLongueurEchelle(valeur)); }},
          {Property::Y,
           [](CChampBarreOutils& b, CValeur& resultat) {
             b.SetEcranDansValeur(resultat, b.GetPositionDansFenetre().y);
           },
           [](CChampBarreOutils& b, CValeur& valeur) { b.SetYDansFenetre(b.nValeurEnLongueurEchelle(valeur)); }},
          // The background colour is the background frame's: the common layer's writer reaches it through
          // `SetCouleurFond`.
          {Property::BackgroundColour,
           [](CChampBarreOutils& b, CValeur& resultat) {
             CElementStyleBarreOutils* pclStyle = b.pclStyleBarre();
             const uint32_t nCouleur = pclStyle ? pclStyle->cadre1.nCouleurFond : ox::kCouleurDefaut;
             // A default colour is reported by its own code and not as a mix of red, green and
             // blue, so a reader can tell it from a chosen colour. A bar without its style reads
             // as default too.
             resultat.SetEntier(bCouleurParDefaut(nCouleur) ? ox::kColourReadDefault
                                                            : static_cast<int32_t>(nCouleurRGB(nCouleur)));
           },
           nullptr},
      });
  return table;
}
