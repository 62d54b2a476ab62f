/*
 * Turns mouse and paint events on a control into a movable, resizable selection frame, and places
 * another control by anchors. Attaching an element to a control builds its painter, controller and
 * host through virtual factories, and detaching releases them. For the selection frame, the
 * tracker takes each point to 96 DPI through the host, finds the handle under it, then passes the
 * old and new rectangles to the target and stores the new one in the element, where the painter
 * reads it. Element rectangles hold a width and height in right and bottom, so they are turned
 * into edges before drawing.
 */
#include "draw/surface/surface_elements.h"

#include <ox220obj/painter.h>
#include <ox220obj/painter_records.h>

#include "controls/base/control.h"
#include "controls/base/mouse_cursor.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"

namespace {
// The system's sizing cursors.
constexpr uint32_t kCurseurNordOuestSudEst = 32642;
constexpr uint32_t kCurseurNordEstSudOuest = 32643;
constexpr uint32_t kCurseurOuestEst = 32644;
constexpr uint32_t kCurseurNordSud = 32645;
constexpr uint32_t kCurseurTout = 32646;
// Smallest width or height, in 96 DPI units, that a resize may leave.
constexpr int32_t kTailleMinimale = 2;
// A fractional length is scaled by the control's scale of this many units.
constexpr int32_t kEchelleReelle = 100;

// The far edges are excluded here, and right and bottom are sizes: {10, 20, 100, 50} holds x from
// 10 to 109.
bool bDansRect(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.left + r.right && p.y >= r.top && p.y < r.top + r.bottom;
}
bool bDansCarre(const RECT& r, POINT p) {
  // The far edges count, unlike in bDansRect: a handle square {107, 67, 6, 6} answers for x from
  // 107 to 113, one unit more than its width.
  return p.x >= r.left && p.x <= r.left + r.right && p.y >= r.top && p.y <= r.top + r.bottom;
}

// Gives an attached anchored element a painter that is not null although there is nothing to draw.
class CPeintreElementAncre : public CPeintreElement {
 public:
  using CPeintreElement::CPeintreElement;
  // The bound control paints itself.
  void Dessine(CContexteDessin&) override {}
};
}  // namespace

// ---- Hosts

void IHote::AjoutePlacements(POINT& sortie, ox::PlacementLink* pclChaine, POINT point, CChamp* pclHote) {
  // The point arrives by value, so sortie may be the caller's same variable. The chain must end in
  // null, or the loop does not finish.
  sortie = point;
  for (ox::PlacementLink* pclLien = pclChaine; pclLien; pclLien = pclLien->pclSuivant()) {
    const POINT position = pclLien->Position();
    sortie.x += position.x;
    sortie.y += position.y;
  }
  if (pclHote) pclHote->AjouteOrigineClient(sortie);
}

int32_t CHoteElement::nLibereReference() {
  // The result is kept in a local because the member is gone once the host deletes itself.
  const int32_t nReste = InterlockedDecrement(&m_nReferences);
  if (nReste == 0) delete this;
  return nReste;
}

int32_t CHoteElement::nDpiDepuis96(int32_t nLongueur) const {
  return m_pclChamp ? m_pclChamp->nDpiDepuis96(nLongueur) : nLongueur;
}
int32_t CHoteElement::nDpiVers96(int32_t nLongueur) const {
  return m_pclChamp ? m_pclChamp->nDpiVers96(nLongueur) : nLongueur;
}
float CHoteElement::rDpiDepuis96(float rLongueur) const {
  if (!m_pclChamp) return rLongueur;
  // The control converts only whole lengths, so its scale is read off 100 units: if 100 becomes
  // 150, a length of 2.5 becomes 3.75.
  return rLongueur * static_cast<float>(m_pclChamp->nDpiDepuis96(kEchelleReelle)) / kEchelleReelle;
}
float CHoteElement::rDpiVers96(double rLongueur) const {
  return m_pclChamp ? m_pclChamp->rDpiVers96(static_cast<float>(rLongueur)) : static_cast<float>(rLongueur);
}
int32_t CHoteElement::nGetDpi() const { return m_pclChamp ? m_pclChamp->nGetDpi(0) : USER_DEFAULT_SCREEN_DPI; }
void CHoteElement::SetCurseur(int32_t nIdentifiant) const { SetCurseurChamp(static_cast<uint32_t>(nIdentifiant)); }
void CHoteElement::RectVers96(RECT& rect) const {
  rect = RECT{nDpiVers96(rect.left), nDpiVers96(rect.top), nDpiVers96(rect.right), nDpiVers96(rect.bottom)};
}
void CHoteElement::RectDepuis96(RECT& rect) const {
  rect = RECT{nDpiDepuis96(rect.left), nDpiDepuis96(rect.top), nDpiDepuis96(rect.right), nDpiDepuis96(rect.bottom)};
}

// ---- Element base

CElementSurface::~CElementSurface() {
  // Only the host needs releasing by hand. The painter and controller are destroyed after this
  // body, so their destructors must not use the host.
  if (m_pclHote) m_pclHote->nLibereReference();
}

int32_t CElementSurface::nLibere() {
  // A plain count, unlike the host's interlocked one: references have to be taken and given back
  // without concurrent threads.
  const int32_t nReste = --m_nReferences;
  if (nReste == 0) delete this;
  return nReste;
}

void CElementSurface::Attache(CChamp* pclChamp) {
  // Detaching first lets an element move from one control to another without leaking its old host.
  // The control is stored before the factories run, so they can already read it; a factory may
  // return null, as the anchored element's do for controller and host.
  Detache();
  m_pclChamp = pclChamp;
  m_pclPeintre = pclCreePeintre();
  m_pclControleur = pclCreeControleur();
  m_pclHote = pclCreeHote();
  if (m_pclHote) m_pclHote->bCree(pclChamp, ox::InternalWindowPlacement{});
}

void CElementSurface::Detache() {
  // The companions refer back to this element, and the tracker reaches the host through it, so
  // they go before the host does.
  m_pclControleur.reset();
  m_pclPeintre.reset();
  if (m_pclHote) std::exchange(m_pclHote, nullptr)->nLibereReference();
  m_pclChamp = nullptr;
}

// ---- Anchored element

CElementAncre::~CElementAncre() { SetChampLie(nullptr); }

void CElementAncre::SetChampLie(CChamp* pclChamp) {
  // The new reference is taken before the old one is given back; otherwise, setting the control
  // already held could destroy it in between. Null just releases, as the destructor does.
  if (pclChamp) pclChamp->AjouteReference();
  if (m_pclLie) m_pclLie->nLibereReference();
  m_pclLie = pclChamp;
}

void CElementAncre::SetAncres(int32_t nGauche, int32_t nHaut, int32_t nLargeur, int32_t nHauteur) {
  m_anAncres[0] = nGauche;
  m_anAncres[1] = nHaut;
  m_anAncres[2] = nLargeur;
  m_anAncres[3] = nHauteur;
}

void CElementAncre::ChangeEchelle(const stEchelle& changement) {
  if (m_pclLie) m_pclLie->ChangeEchelle(changement);
}

void CElementAncre::Place(const RECT& conteneur) {
  int32_t a[4];
  // Set anchors are scaled to the bound control's DPI, while the unset marker -1 must stay
  // unscaled. The container's values are used as they come.
  for (int32_t i = 0; i < 4; ++i)
    a[i] = m_anAncres[i] != ox::kAncreLibre && m_pclLie ? m_pclLie->nDpiDepuis96(m_anAncres[i]) : m_anAncres[i];
  const auto bPose = [&](int32_t i) { return m_anAncres[i] != ox::kAncreLibre; };
  const int32_t cx = conteneur.left, cy = conteneur.top, cw = conteneur.right, ch = conteneur.bottom;
  RECT r;
  r.left = bPose(0) ? a[0] : cx + 1 + cw - a[2];
  r.top = bPose(1) ? a[1] : cy + ch - a[3] + 1;
  // The size depends on the position computed above, so left and top must come first. With a
  // container left of 0 and right of 199, the far edge is 200: a left anchor of 10 without a width
  // gives 190, and a width of 50 without a left gives a left of 150.
  r.right = bPose(2) ? a[2] : cx + 1 + cw - r.left;
  r.bottom = bPose(3) ? a[3] : cy + ch - r.top + 1;
  // Stored even without a bound control, so GetRect still answers with the computed place.
  m_rcPlace = r;
  if (!m_pclLie) return;
  m_pclLie->SetPosition(r.left, r.top);
  m_pclLie->Redimensionne(r.right, r.bottom, 1);
}

int32_t CElementAncre::nNotifie(ox::CibleNotification* pclCible, int32_t nCode) {
  if (!pclCible || !m_pclLie) return 0;
  // The name is the control's own pointer, not a copy made here, and the record lives only for the
  // duration of the call.
  const ox::NotificationElement notification{int32_t(sizeof(ox::NotificationElement)), nCode, m_pclLie->pszGetNom(), 1};
  return pclCible->nEvenement(notification);
}

std::unique_ptr<CPeintreElement> CElementAncre::pclCreePeintre() {
  return std::make_unique<CPeintreElementAncre>(*this);
}

// ---- Selection frame

std::unique_ptr<CPeintreElement> CElementSelection::pclCreePeintre() {
  return std::make_unique<CPeintreSelection>(*this);
}
std::unique_ptr<CControleurElement> CElementSelection::pclCreeControleur() {
  return std::make_unique<CSuiviSelection>(*this);
}
// The host starts with one reference, which passes to the element and is given back by Detache or
// the destructor.
CHoteElement* CElementSelection::pclCreeHote() { return new CHoteElement; }

// The two nibbles pick the handle's centre separately. For {10, 20, 100, 50}, code 0x44 gives the
// centre (110, 70) and the square {107, 67, 6, 6}.
RECT nPoigneeSelection(int32_t nCode, const RECT& rect) {
  int32_t x, y;
  switch (nCode & ox::kHandleAcross) {
    case ox::kHandleAtLeft:
      x = rect.left;
      break;
    case ox::kHandleAtCentre:
      x = rect.left + rect.right / 2;
      break;
    case ox::kHandleAtRight:
      x = rect.left + rect.right;
      break;
    default:
      return RECT{};
  }
  switch (nCode & ox::kHandleDown) {
    case ox::kHandleAtTop:
      y = rect.top;
      break;
    case ox::kHandleAtMiddle:
      y = rect.top + rect.bottom / 2;
      break;
    case ox::kHandleAtBottom:
      y = rect.top + rect.bottom;
      break;
    default:
      return RECT{};
  }
  // The nibbles alone let through codes that are not handles, such as 0x22, the middle of the
  // frame; only codes in kHandleOrder get a square.
  bool bConnu = false;
  for (int32_t n : ox::kHandleOrder) bConnu = bConnu || n == nCode;
  if (!bConnu) return RECT{};
  return RECT{x - ox::kHandleHalf, y - ox::kHandleHalf, 2 * ox::kHandleHalf, 2 * ox::kHandleHalf};
}

void CPeintreSelection::Dessine(CContexteDessin& contexte) {
  const RECT r = Element().GetRect();
  RECT contour = {r.left, r.top, r.left + r.right, r.top + r.bottom};
  contexte.DecaleRect(contour);
  if (IPeintre* pclPeintre = contexte.pclGetPeintre()) {
    // The outline with a solid pen one pixel wide, then the handles filled, in the frame's colour.
    DescStylo stylo{};
    stylo.nTaille = sizeof(DescStylo);
    stylo.nStyle = ox::kPenSolid;
    stylo.nLargeur = 1;
    stylo.nCouleur = ox::kSelectionColour;
    stylo.nAlpha = ox::kOpaque;
    stylo.nDeux = 2;
    stylo.dValeur10 = 10.0;
    stylo.dLargeur = 1;
    const RectPeintre rectangle{contour.left, contour.top, r.right, r.bottom};
    pclPeintre->ContourRectangle(&stylo, &rectangle);
    DescBrosse brosse{};
    brosse.nTaille = sizeof(DescBrosse);
    brosse.nStyle = ox::kBrushFilled;
    brosse.nCouleur = ox::kSelectionColour;
    brosse.nAlpha = ox::kOpaque;
    for (int32_t nCode : ox::kHandleOrder) {
      // Computed from the element's own rectangle, not from the outline that DecaleRect has
      // already changed, since each square goes through DecaleRect itself.
      RECT p = nPoigneeSelection(nCode, r);
      p.right += p.left;
      p.bottom += p.top;
      contexte.DecaleRect(p);
      const RectPeintre carre{p.left, p.top, p.right - p.left, p.bottom - p.top};
      pclPeintre->Rectangle(&brosse, nullptr, &carre);
    }
    return;
  }
  // Without the drawing module, the same in GDI.
  if (!contexte.hDC) return;
  const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(nCouleurRGB(ox::kSelectionColour)));
  // FrameRect draws its border with a brush, one logical unit wide, so the GDI path needs no pen.
  FrameRect(contexte.hDC, &contour, brosse.get());
  for (int32_t nCode : ox::kHandleOrder) {
    RECT p = nPoigneeSelection(nCode, r);
    p.right += p.left;
    p.bottom += p.top;
    contexte.DecaleRect(p);
    FillRect(contexte.hDC, &p, brosse.get());
  }
}

// ---- Tracker

POINT CSuiviSelection::Vers96(POINT point) const {
  if (const IHote* pclHote = m_element.pclGetHote())
    return POINT{pclHote->nDpiVers96(point.x), pclHote->nDpiVers96(point.y)};
  return point;
}

// Where squares overlap on a small frame, the first in kHandleOrder wins: in {0, 0, 4, 4}, the
// point (2, 2) answers top left.
int32_t CSuiviSelection::nPoigneeSous(POINT point) const {
  const RECT r = m_element.GetRect();
  for (int32_t nCode : ox::kHandleOrder)
    if (bDansCarre(nPoigneeSelection(nCode, r), point)) return nCode;
  return ox::kHandleNone;
}

bool CSuiviSelection::bBoutonEnfonce(POINT point) {
  if (m_element.bFige()) return true;
  point = Vers96(point);
  // Handles take precedence over moving, and they work even when the target refuses to be moved.
  // Both drag states are set afresh, so nothing remains from an earlier press.
  m_nPoignee = nPoigneeSous(point);
  m_bDeplace = false;
  ox::CibleSelection* pclCible = m_element.pclGetCible();
  if (m_nPoignee == ox::kHandleNone && pclCible && pclCible->bDeplacable() && bDansRect(m_element.GetRect(), point))
    m_bDeplace = true;
  if (m_nPoignee == ox::kHandleNone && !m_bDeplace) return true;
  m_rcDepart = m_element.GetRect();
  m_depart = point;
  return false;
}

bool CSuiviSelection::bDeplacement(POINT point) {
  // Without a drag begun by bBoutonEnfonce, the event is left to others.
  if (m_element.bFige() || (m_nPoignee == ox::kHandleNone && !m_bDeplace)) return true;
  point = Vers96(point);
  const int32_t dx = point.x - m_depart.x, dy = point.y - m_depart.y;
  RECT r = m_rcDepart;
  if (m_bDeplace) {
    r.left += dx;
    r.top += dy;
  } else {
    // Dragging a left or top side shifts the origin and takes the same amount off the size, which
    // keeps the opposite side still: {10, 10, 20, 20} with dx = 5 becomes {15, 10, 15, 20}. A
    // corner changes both axes; a middle handle matches only one.
    if ((m_nPoignee & ox::kHandleAcross) == ox::kHandleAtLeft) r.left += dx, r.right -= dx;
    if ((m_nPoignee & ox::kHandleAcross) == ox::kHandleAtRight) r.right += dx;
    if ((m_nPoignee & ox::kHandleDown) == ox::kHandleAtTop) r.top += dy, r.bottom -= dy;
    if ((m_nPoignee & ox::kHandleDown) == ox::kHandleAtBottom) r.bottom += dy;
    // A side that would pass the other keeps its last size.
    if (r.right < kTailleMinimale) r.left = m_rcDepart.left, r.right = m_rcDepart.right;
    // Each axis is restored on its own, position and size together, so a corner drag can still
    // change the width while the height is held.
    if (r.bottom < kTailleMinimale) r.top = m_rcDepart.top, r.bottom = m_rcDepart.bottom;
  }
  // The target is told before the frame changes, so during this call GetRect still gives the old
  // rectangle.
  if (ox::CibleSelection* pclCible = m_element.pclGetCible()) pclCible->Applique(m_rcDepart, r);
  m_element.SetRect(r);
  // The start moves along with every event, so the next delta counts from this point and the
  // target receives successive steps rather than the whole drag.
  m_rcDepart = r;
  m_depart = point;
  return false;
}

bool CSuiviSelection::bBoutonRelache(POINT) {
  if (m_element.bFige()) return true;
  m_nPoignee = ox::kHandleNone;
  m_bDeplace = false;
  // Called on every release while not frozen, even when no drag had begun, so the target must
  // accept an end without a start.
  if (ox::CibleSelection* pclCible = m_element.pclGetCible()) pclCible->FinGlisser();
  return true;
}

bool CSuiviSelection::bCurseur(POINT point) {
  if (m_element.bFige()) return false;
  point = Vers96(point);  // the handles lie at 96 DPI, as for the button's press
  uint32_t nCurseur = 0;
  switch (nPoigneeSous(point)) {
    case ox::kHandleTopLeft:
    case ox::kHandleBottomRight:
      nCurseur = kCurseurNordOuestSudEst;
      break;
    case ox::kHandleTopRight:
    case ox::kHandleBottomLeft:
      nCurseur = kCurseurNordEstSudOuest;
      break;
    case ox::kHandleLeft:
    case ox::kHandleRight:
      nCurseur = kCurseurOuestEst;
      break;
    case ox::kHandleTop:
    case ox::kHandleBottom:
      nCurseur = kCurseurNordSud;
      break;
    default:
      // Off the handles, only the inside of the frame gets a cursor. The answer is true when one
      // was set, the reverse of the button methods, where false means taken.
      if (!bDansRect(m_element.GetRect(), point)) return false;
      nCurseur = kCurseurTout;
  }
  // An element that is not attached has no host, so the cursor is then set directly.
  if (const IHote* pclHote = m_element.pclGetHote()) {
    pclHote->SetCurseur(static_cast<int32_t>(nCurseur));
  } else {
    SetCurseurChamp(nCurseur);
  }
  return true;
}
