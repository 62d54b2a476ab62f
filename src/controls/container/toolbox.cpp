// The toolbox as a control: its life, the layout of its headers and open pane, opening a pane and the slide
// between two, its drawing, its description, its value and its properties.
#include "controls/container/toolbox.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include <ox220obj/events.h>
#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_images.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/container/tab_interface.h"
#include "controls/simple/button/button_view.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/control_elements.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/images/image_parameters.h"
#include "draw/images/theme_loader.h"
#include "draw/styles/versioned_record.h"
#include "draw/tooltips/tooltip.h"

namespace {

// The event list: 14, and the pane change.
const int32_t kEvenementsBoite[] = {14, ox::kEventModified, ox::kEndOfIdentifierList};

// Constructing this namespace-scope object hands hrCree to the factory for the toolbox type, so
// nothing in this code has to call a registration step.
const ox::FactoryRegistration gEnregistrement(ox::kToolBoxType, &CChampBoiteAOutils::hrCree);

// The code of the notification that tells the application's observer of a click on a header.
constexpr int32_t kNotificationEnteteCliquee = 12;
// The focus mode that passes the focus on to a child.
constexpr int32_t kModeFocusEnfant = 1;
// Captions sit in the header, shrunk by this many pixels on every side.
constexpr int32_t kRetraitLibelle = 4;
// The line round the open pane's body.
constexpr int32_t kBordCorps = 1;
// The theme's part that the toolbox's border follows: the pane of the "TAB" class.
constexpr int kPartieVoletTheme = 9;

void Remplit(HDC hdc, const RECT& rect, uint32_t nCouleur) {
  // A default colour and the "no colour" value both fall back to the system's button face, so the
  // area is filled in every case.
  const COLORREF nRgb =
      bCouleurParDefaut(nCouleur) || nCouleur == ox::kSansCouleur ? GetSysColor(COLOR_BTNFACE) : nCouleurRGB(nCouleur);
  const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(nRgb));
  FillRect(hdc, &rect, brosse.get());
}

}  // namespace

// ---- Life

HRESULT CChampBoiteAOutils::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampBoiteAOutils>(ppObjet, &CChampBoiteAOutils::hrInitialise);
}

CChampBoiteAOutils::CChampBoiteAOutils() = default;

CChampBoiteAOutils::~CChampBoiteAOutils() {
  // The window goes first, while the panes and the header image that its last messages may reach
  // still exist.
  DetruitFenetre();
  SupprimeTousVolets();
  if (m_pclImageEntete) std::exchange(m_pclImageEntete, nullptr)->nLibere();
}

void CChampBoiteAOutils::ChargeImageEntetes() {
  // The member is emptied before the release, so it can't be read as a dangling pointer.
  // Afterwards an absent image always comes with a zero size: an empty name, a hidden image and a
  // failed load all end that way.
  if (m_pclImageEntete) std::exchange(m_pclImageEntete, nullptr)->nLibere();
  m_tailleImageEntete = SIZE{};
  if (m_sImageEntete.bVide() || !m_bImageAffichee) return;
  m_pclImageEntete = ChargeImagePeintre(m_sImageEntete.psz(), 0, m_tailleImageEntete);
  if (!m_pclImageEntete) m_tailleImageEntete = SIZE{};
}

void CChampBoiteAOutils::PrendHauteurImage() {
  // A displayed image dictates the header height, stored in 96-dpi units. The trip to screen units
  // and back gives it the same rounding as the screen height, and the floor of 1 keeps headers
  // from vanishing at small scales.
  if (m_bImageAffichee && m_pclImageEntete && m_tailleImageEntete.cy > 0)
    m_nHauteurEntete96 = std::max(nDpiVers96(nDpiDepuis96(m_tailleImageEntete.cy)), 1);
}

HRESULT CChampBoiteAOutils::hrInitialise() { return FAILED(hrInitialiseStyle()) ? E_FAIL : S_OK; }

HRESULT CChampBoiteAOutils::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleOnglet(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

CElementStyleOnglet* CChampBoiteAOutils::pclGetStyleBoite() const {
  // Null comes back when there is no style yet or it is of another class, which is why the callers
  // test the result before reading frames or captions.
  return dynamic_cast<CElementStyleOnglet*>(pclGetStyle());
}

const int32_t* CChampBoiteAOutils::pnGetListeNumeros1() const { return kEvenementsBoite; }

CControleur* CChampBoiteAOutils::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurBoiteAOutils(this) : nullptr;
}

CChampVoletBoiteAOutils* CChampBoiteAOutils::pclGetVoletBoite(int32_t n) const {
  // The cast is unchecked. It relies on the list holding toolbox panes, which is what pclCreeVolet
  // makes and bVoletDeSonGenre recognises by type.
  return static_cast<CChampVoletBoiteAOutils*>(pclGetVoletListe(n));
}

CChampVolet* CChampBoiteAOutils::pclCreeVolet() {
  CObjet* pclObjet = nullptr;
  if (FAILED(CChampVoletBoiteAOutils::hrCreeVoletBoite(&pclObjet)) || !pclObjet) return nullptr;
  auto* pclVolet = static_cast<CChampVoletBoiteAOutils*>(pclObjet);
  // The new pane is not in the list yet, so the count is its future index: with three panes it
  // gets 3. The index must be set before NommeDapresIndice, which builds the name from it.
  pclVolet->SetIndice(nGetNombreVoletsListe());
  pclVolet->NommeDapresIndice();
  return pclVolet;
}

bool CChampBoiteAOutils::bVoletDeSonGenre(const CChampVolet& volet) const {
  return volet.nGetType() == ox::kToolBoxPaneType;
}

void* CChampBoiteAOutils::pclCreeInterface() {
  return static_cast<CInterfaceChamp*>(new CInterfaceChampBoiteAOutils(*this));
}

// The toolbox takes the focus itself, whatever its open pane holds: the container's answer is passed over.
bool CChampBoiteAOutils::bPeutPrendreFocus() {
  return CChampWin32::bPeutPrendreFocus();  // NOLINT(bugprone-parent-virtual-call): the toolbox itself, not its pane
}

void CChampBoiteAOutils::TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) {
  CChampOngletBase::TraiteCreationFenetre(bTraite, wPremier, lSecond);
  // The guard is tested after the calls below that can run other code, since the toolbox or its
  // window may be gone by then.
  const ox::KeepAlive alive(*this);
  const CElementStyleOnglet* pclStyle = pclGetStyleBoite();
  ReprendEtatInitialVolets(pclStyle ? std::optional<uint32_t>(pclStyle->cadre3.nCouleurFond) : std::nullopt);
  ChargeImageEntetes();
  PrendHauteurImage();
  // The panes' windows are made at their bodies, from their initial visibility.
  m_bCompteInitial = true;
  // While m_bCompteInitial is set, the count reads each pane's initial visibility instead of
  // asking bVisibleVolet, because the panes have no windows at this point.
  nCompteVoletsVisibles();
  m_bCompteInitial = false;
  m_nHauteurEntete = nDpiDepuis96(m_nHauteurEntete96);
  // The panes' controls were placed for the bodies of the toolbox at its designed size: that is where the panes
  // start, and the first size the toolbox takes anchors the controls to the difference.
  const ox::ControlGeometry& g = Geometrie();
  // The border is what the outer size has beyond the client size: 200 outside and 196 inside give
  // 4. A client size of zero says nothing about the border, so it counts as none.
  const int32_t nBordX = g.nLargeurClient > 0 ? std::max(g.nLargeur - g.nLargeurClient, 0) : 0;
  const int32_t nBordY = g.nHauteurClient > 0 ? std::max(g.nHauteur - g.nHauteurClient, 0) : 0;
  CalculeEntetes(nDpiDepuis96(g.nLargeur96) - nBordX, nDpiDepuis96(g.nHauteur96) - nBordY);
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i)
    if (CChampVoletBoiteAOutils* pclVolet = pclGetVoletBoite(i)) pclVolet->PlaceDans(pclVolet->rectCorpsInterieur);
  // The windows are created after every pane has been given its rectangle, so each starts at the
  // designed body size.
  CreeFenetresVolets();
  if (!alive.HasNativeWindow() || nGetNombreVoletsListe() == 0) return;
  // With no pane chosen yet, the first selectable one opens, and the creation reason suppresses
  // the slide.
  if (nGetVoletCourant() < 0) {
    SetVoletCourant(nPremierVoletSelectionnable(0), ox::kPaneReasonCreation);
  } else if (CChampVolet* pclVolet = pclGetVoletCourant()) {
    // An index that is already current would make SetVoletCourant return at once, so this pane is
    // placed and shown directly.
    PlaceVoletCourant();
    pclVolet->Affiche();
  }
  if (!alive.Continue()) return;
  RafraichitDisposition();
  PlaceImagesLibelles();
}

// ---- The layout

int32_t CChampBoiteAOutils::nHauteurEnteteEcran() { return m_nHauteurEntete; }

void CChampBoiteAOutils::SetHauteurEntete96(int32_t n) {
  // While a header image is displayed its height wins over this value, because
  // RafraichitDisposition starts with PrendHauteurImage.
  m_nHauteurEntete96 = n < 1 ? 1 : n;
  RafraichitDisposition();
}

void CChampBoiteAOutils::SetNombreEtats(int32_t n) { m_nNombreEtats = std::clamp(n, 1, ox::kToolBoxStatesMaximum); }

int32_t CChampBoiteAOutils::nCompteVoletsVisibles() {
  // The result is also kept in m_nNombreVisibles, which CalculeEntetes uses as its number of
  // headers. It must therefore be recounted before a layout whenever a pane has been added,
  // removed, shown or hidden.
  int32_t n = 0;
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i) {
    CChampVolet* pclVolet = pclGetVoletListe(i);
    if (!pclVolet) continue;
    if (m_bCompteInitial ? pclVolet->EtatAffichage().bVisibiliteInitiale : pclVolet->bVisibleVolet()) ++n;
  }
  m_nNombreVisibles = n;
  return n;
}

void CChampBoiteAOutils::CalculeEntetes() { CalculeEntetes(Geometrie().nLargeurClient, Geometrie().nHauteurClient); }

void CChampBoiteAOutils::CalculeEntetes(int32_t W, int32_t H) {
  // Headers up to the open pane stack from the top and the later ones from the bottom, with the
  // open body between them. With H = 300, h = 20, four visible panes and pane 1 open, the headers
  // start at 0, 20, 260 and 280, and the open body runs from 40 to 260.
  const int32_t h = m_nHauteurEntete;
  const int32_t N = m_nNombreVisibles;
  CElementStyleOnglet* pclStyle = pclGetStyleBoite();
  const int32_t nCourant = nGetVoletCourant();
  int32_t k = 0;
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i) {
    CChampVoletBoiteAOutils* pclVolet = pclGetVoletBoite(i);
    if (!pclVolet || !pclVolet->bVisibleVolet()) continue;
    // k counts visible panes, not indices, so hidden ones leave no gap. With no open pane nCourant
    // is -1 and every header belongs to the bottom stack.
    const int32_t nHaut = i > nCourant ? H - (N - k) * h : k * h;
    pclVolet->rectEntete = RECT{0, nHaut, W, nHaut + h};
    // Closed panes get a body of the same height under their own header, even where it falls
    // outside the client area; AnimeChangement measures the slide from these rectangles. When the
    // headers alone fill the toolbox, the height stops at 0.
    pclVolet->rectCorps = RECT{0, nHaut + h, W, nHaut + h + std::max(H - N * h, 0)};
    if (pclStyle)
      pclStyle->cadre3.GetRectInterieur(pclVolet->rectCorps, &pclVolet->rectCorpsInterieur);
    else
      pclVolet->rectCorpsInterieur = pclVolet->rectCorps;
    // A frame without a border of its own keeps the line that the body is drawn with in view.
    if (EqualRect(&pclVolet->rectCorpsInterieur, &pclVolet->rectCorps))
      InflateRect(&pclVolet->rectCorpsInterieur, -kBordCorps, -kBordCorps);
    ++k;
  }
}

RECT CChampBoiteAOutils::rectLibelle(int32_t n, const RECT& rectEntete, bool bMesure) {
  RECT texte = rectEntete;
  // Measuring shrinks the header by one pixel instead of the scaled margin. At 96 dpi a 200 by 20
  // header gives a caption area of (4, 4, 196, 16) for drawing and (1, 1, 199, 19) for measuring.
  const int32_t nRetrait = bMesure ? 1 : nDpiDepuis96(kRetraitLibelle);
  InflateRect(&texte, -nRetrait, -nRetrait);
  CElementStyleOnglet* pclStyle = pclGetStyleBoite();
  // When nMot3 is 1, the open header's caption moves one pixel up and left: (4, 4, 196, 16)
  // becomes (3, 3, 195, 15).
  if (n == nGetVoletCourant() && pclStyle && pclStyle->nMot3 == 1) OffsetRect(&texte, -1, -1);
  return texte;
}

void CChampBoiteAOutils::GetRectLibelle(int32_t n, RECT& rect) {
  CChampVoletBoiteAOutils* pclVolet = pclGetVoletBoite(n);
  if (!pclVolet) return;
  // The layout is brought up to date first, since this can be asked before the window exists; the
  // designed size, scaled to the screen, then replaces the client size.
  nCompteVoletsVisibles();
  m_nHauteurEntete = nDpiDepuis96(m_nHauteurEntete96);
  if (hGetHwnd())
    CalculeEntetes();
  else
    CalculeEntetes(nDpiDepuis96(Geometrie().nLargeur96), nDpiDepuis96(Geometrie().nHauteur96));
  // A context without a device is enough: given a rectangle to fill, DessineEntete returns before
  // its drawing steps. If the pane or the style is missing, rect keeps what the caller put in it.
  CContexteDessin mesure(nullptr, POINT{0, 0}, 0);
  DessineEntete(mesure, n, pclVolet->rectEntete, &rect);
}

void CChampBoiteAOutils::PlaceVoletCourant() {
  CChampVoletBoiteAOutils* pclVolet = pclGetVoletBoite(nGetVoletCourant());
  if (!pclVolet || !pclVolet->hGetHwnd()) return;
  // A mirrored toolbox places it again even where it keeps its rectangle: the system does not move the children of
  // a mirrored window along its right edge when it is resized.
  if (!EqualRect(&pclVolet->RectPage(), &pclVolet->rectCorpsInterieur) || bEstDroiteAGauche())
    pclVolet->PlaceDans(pclVolet->rectCorpsInterieur);
}

void CChampBoiteAOutils::PlaceTousVolets(bool bForce) {
  RECT zone{};
  // Every pane gets the open pane's inner body, so a closed one already has the right size when it
  // opens. bForce also places panes that have no window or already hold this rectangle.
  GetRectanglePage(zone, 0);
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i) {
    CChampVolet* pclVolet = pclGetVoletListe(i);
    if (!pclVolet) continue;
    if (bForce || (pclVolet->hGetHwnd() && !EqualRect(&pclVolet->RectPage(), &zone))) pclVolet->PlaceDans(zone);
  }
}

void CChampBoiteAOutils::RafraichitDisposition() {
  // Each step feeds the next: the image sets the 96-dpi height, the count and the scaled height
  // feed CalculeEntetes, and the open pane is placed in the body just computed. Without a window
  // the figures are updated and nothing is painted.
  PrendHauteurImage();
  nCompteVoletsVisibles();
  m_nHauteurEntete = nDpiDepuis96(m_nHauteurEntete96);
  CalculeEntetes();
  PlaceVoletCourant();
  CalculeColonneImage();
  if (hGetHwnd()) {
    InvalideTout(0, 0);
    MetAJourFenetre();
  }
}

void CChampBoiteAOutils::CalculeColonneImage() {
  // -1 means that no pane has a picture. Otherwise the widest picture sets the column, so captions
  // line up: widths of 16 and 24 at 96 dpi give 24.
  m_nColonneImage = -1;
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i) {
    CChampVolet* pclVolet = pclGetVoletListe(i);
    SIZE taille{};
    if (pclVolet && pclVolet->pclImageEntete(taille) && taille.cx > 0)
      m_nColonneImage = std::max(m_nColonneImage, nDpiDepuis96(taille.cx));
  }
}

void CChampBoiteAOutils::GetRectanglePage(RECT& rect, uint32_t /*nDrapeaux*/) {
  if (CChampVoletBoiteAOutils* pclVolet = pclGetVoletBoite(nGetVoletCourant())) {
    rect = pclVolet->rectCorpsInterieur;
    return;
  }
  // With no open pane there is no body, so the whole client area stands in for it.
  rect = RECT{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
}

int32_t CChampBoiteAOutils::nVoletSousPoint(POINT point) {
  // Headers alone are tested: a point over the open body gives -1, like a point outside.
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i) {
    CChampVoletBoiteAOutils* pclVolet = pclGetVoletBoite(i);
    if (pclVolet && pclVolet->bVisibleVolet() && PtInRect(&pclVolet->rectEntete, point)) return i;
  }
  return -1;
}

void CChampBoiteAOutils::SetEnteteSurvolee(int32_t n) {
  m_nSurvol = n;
  if (n >= 0 && n != m_nBulle)
    if (CChampVolet* pclVolet = pclGetVoletListe(n)) MontreTexteBulle(pclVolet->sTexte().pszOuVide());
  // m_nBulle remembers the header reported last, so a mouse moving within one header neither shows
  // the tooltip again nor repaints. Passing -1 clears the hover and repaints once.
  const bool bChange = n != m_nBulle;
  m_nBulle = n;
  if (bChange && hGetHwnd()) InvalideTout(0, 0);
}

int32_t CChampBoiteAOutils::nGetEtatEntete(int32_t n) {
  // States count from 1: closed, open, greyed, open with focus, hovered. A state the image lacks
  // falls back: with three states a focused open header uses 2, and with two states a greyed
  // header keeps 1 or 2. Greyed is tested after open and so overrides it.
  const int32_t nEtats = m_nNombreEtats;
  if (nEtats == 1) return 1;
  int32_t nEtat = 1;
  const bool bOuvert = n == nGetVoletCourant();
  if (bOuvert) nEtat = bAFocus() && nEtats >= 4 ? 4 : 2;
  const bool bGrise = bEstInactif();
  if (bGrise && nEtats > 2) nEtat = 3;
  // Only a header that would take a click lights under the mouse.
  if (!bGrise && !bOuvert && n == m_nSurvol && nEtats > 4 && bEstActif()) nEtat = 5;
  return nEtat;
}

// ---- Opening a pane

bool CChampBoiteAOutils::bFocusDansVolet(int32_t n) {
  if (!pclGetVoletListe(n)) return false;
  // The toolbox itself holding the focus is not a focus inside the pane, whatever control the window saw last.
  if (hGetHwnd() && GetFocus() == hGetHwnd()) return false;
  return bChampEnCoursDansVolet(n);
}

void CChampBoiteAOutils::DeplaceFocusDansVolet(int32_t nRaison) {
  // The open pane's container chooses among its own controls, with no starting control. Without an
  // open pane, the parent container moves the focus on from the toolbox itself.
  if (CChampVolet* pclVolet = pclGetVoletCourant()) {
    pclVolet->Conteneur().DeplaceFocusInverse(nullptr, nRaison);
    return;
  }
  if (CConteneurChamps* pclParent = pclGetConteneur()) pclParent->DeplaceFocusInverse(this, nRaison);
}

void CChampBoiteAOutils::SetVoletCourant(int32_t n, int32_t nRaison) {
  const int32_t nAncien = nGetVoletCourant();
  // -1 is accepted and means that no pane is open; other indices outside the list are ignored, as
  // is the pane already open.
  if (n == nAncien || (!bIndexValide(n) && n != -1)) return;
  // Before the window exists there is nothing to hide, slide or focus, so only the choice and the
  // layout change.
  if (!hGetHwnd()) {
    FixeVoletCourant(n);
    DeplaceEnfantsPartages(n);
    CalculeEntetes();
    return;
  }
  const ox::KeepAlive alive(*this);
  // This has to be asked before Masque, because hiding the pane can take the focus away from the
  // control that has it.
  const bool bFocusDedans = bFocusDansVolet(nAncien);
  if (CChampVolet* pclAncien = pclGetVoletListe(nAncien)) pclAncien->Masque();
  FixeVoletCourant(n);
  DeplaceEnfantsPartages(n);
  // The headers are deliberately not recomputed yet: the new pane takes its size from the old
  // layout, and AnimeChangement needs the rectangles from before the change. CalculeEntetes after
  // the slide gives the final places, and only then is the pane shown.
  PlaceVoletCourant();
  if (nRaison != ox::kPaneReasonCreation && bIndexValide(nAncien) && bIndexValide(n)) AnimeChangement(nAncien, n);
  if (!alive.Continue()) return;
  CalculeEntetes();
  PlaceVoletCourant();
  if (CChampVolet* pclNouveau = pclGetVoletCourant()) pclNouveau->Affiche();
  if (bFocusDedans) DeplaceFocusDansVolet(nRaison);
  if (!alive.Continue()) return;
  // The layout is worked out once more because showing the pane and moving the focus can run other
  // code; the final repaint then uses current rectangles.
  CalculeEntetes();
  PlaceVoletCourant();
  InvalideTout(0, 0);
  MetAJourFenetre();
}

void CChampBoiteAOutils::OngletClique(int32_t n) {
  CChampVolet* pclVolet = pclGetVoletListe(n);
  if (!pclVolet) return;
  const ox::KeepAlive alive(*this);
  // A click on the open header changes no pane and sends no notification; it just brings the focus
  // to the toolbox.
  if (n == nGetVoletCourant()) {
    if (hGetHwnd()) SetFocus(hGetHwnd());
    return;
  }
  // The application's observer hears of the click on another header first.
  NotifieObservateur(kNotificationEnteteCliquee, nullptr, n, nullptr);
  if (!alive.Continue()) return;
  // The state is read after the notification, so a pane that the observer has just disabled stays
  // closed.
  if (pclVolet->nGetEtatVolet() != ox::kStateActive) return;
  // The click is refused when the focus is outside the open pane and the toolbox can't take it. If
  // the focus is inside that pane, the change goes ahead and SetVoletCourant moves it.
  if (!bFocusDansVolet(nGetVoletCourant()) && !bPeutPrendreFocus()) return;
  SetVoletCourant(n, ox::kPaneReasonClick);
  // Code run during the change may have opened yet another pane; the change event and the focus
  // steps below belong to this click only while n is still open.
  if (!alive.Continue() || nGetVoletCourant() != n) return;
  if (!bExecuteChangementVolet() || !alive.Continue()) return;
  // A focus already inside the new pane is left alone. Otherwise the pane passes it to one of its
  // controls, and the toolbox takes it if the pane can't.
  if (bFocusDansVolet(n)) return;
  CChamp* pclCible = nullptr;
  if (pclVolet->bPeutPrendreFocus() && pclVolet->DonneFocus(kModeFocusEnfant, &pclCible)) return;
  if (hGetHwnd()) SetFocus(hGetHwnd());
}

bool CChampBoiteAOutils::bToucheBoite(uint32_t nCodeTouche, bool bCtrl, bool /*bMaj*/) {
  // Tab is reported as handled whether or not the focus moved. The other keys need Ctrl, and false
  // leaves the key to the caller.
  if (nCodeTouche == VK_TAB) {
    RegleTab();
    return true;
  }
  if (!bCtrl) return false;
  const ox::KeepAlive alive(*this);
  switch (nCodeTouche) {
    case VK_END:
      SetVoletCourant(nGetNombreVoletsListe() - 1, ox::kPaneReasonKeyboard);
      break;
    case VK_HOME:
      SetVoletCourant(0, ox::kPaneReasonKeyboard);
      break;
    case VK_UP:
      bSelectionneVoletPrecedent();
      break;
    case VK_DOWN:
      bSelectionneVoletSuivant(0);
      break;
    default:
      return false;
  }
  // The change event comes after the new pane is in place, and is skipped if the toolbox went away
  // meanwhile.
  if (alive.Continue()) bExecuteChangementVolet();
  return true;
}

void CChampBoiteAOutils::RegleTab() {
  const ox::KeepAlive alive(*this);
  // Ctrl+Tab goes to the next pane and Ctrl+Shift+Tab to the previous one. If the toolbox has the
  // focus afterwards, the work ends there; if not, the code below carries the focus into the pane,
  // as a plain Tab does.
  if (ox::bToucheEnfoncee(VK_CONTROL)) {
    if (ox::bToucheEnfoncee(VK_SHIFT))
      bSelectionneVoletPrecedent();
    else
      bSelectionneVoletSuivant(0);
    if (!alive.Continue() || !bExecuteChangementVolet() || bAFocus()) return;
  }
  CChampVolet* pclVolet = pclGetVoletCourant();
  if (!pclVolet) return;
  // A pane with no control in its tab order can't receive the focus, so the parent container moves
  // on from the toolbox to its next control.
  if (pclVolet->Conteneur().pclGetPremierOrdre()) {
    pclVolet->Conteneur().DeplaceFocusInverse(nullptr, 1);
  } else if (CConteneurChamps* pclParent = pclGetConteneur()) {
    pclParent->DeplaceFocusInverse(this, 1);
  }
}

// ---- The slide

HBITMAP CChampBoiteAOutils::hCaptureVolet(HDC hdc, const RECT& rect, int32_t n, int32_t nDebut) {
  // Builds one picture of pane n: the visible headers after nDebut up to n, stacked from the top,
  // then the body. With nDebut = 0, n = 2 and headers of 20, they sit at 0 and 20 and the body
  // starts at 40. A negative nDebut gives the body alone. The caller owns the bitmap and must
  // delete it.
  const int32_t nLargeur = rect.right - rect.left;
  const int32_t nHauteur = rect.bottom - rect.top;
  HBITMAP hImage = CreateCompatibleBitmap(hdc, nLargeur, nHauteur);
  if (!hImage) return nullptr;
  const ox::GdiObject<HDC> memoire(CreateCompatibleDC(hdc));
  // Declared after the memory DC, the selection is undone before that DC is deleted, so the
  // returned bitmap is free to be selected elsewhere.
  const ox::ScopedSelect choix(memoire.get(), hImage);
  CElementStyleOnglet* pclStyle = pclGetStyleBoite();
  const uint32_t nFond = pclStyle ? pclStyle->cadre3.nCouleurFond : ox::kCouleur3DFace;
  const RECT tout{0, 0, nLargeur, nHauteur};
  Remplit(memoire.get(), tout, nFond);
  int32_t y = 0;
  if (nDebut >= 0) {
    CContexteDessin contexte(memoire.get(), POINT{0, 0}, 0);
    for (int32_t i = nDebut + 1; i <= n; ++i) {
      CChampVolet* pclVolet = pclGetVoletListe(i);
      if (!pclVolet || !pclVolet->bVisibleVolet()) continue;
      DessineEntete(contexte, i, RECT{0, y, nLargeur, y + m_nHauteurEntete}, nullptr);
      y += m_nHauteurEntete;
    }
  }
  CChampVoletBoiteAOutils* pclVolet = pclGetVoletBoite(n);
  if (pclVolet && pclVolet->hGetHwnd()) {
    const RECT& corps = pclVolet->rectCorps;
    // The body's rectangles are in toolbox coordinates; subtracting the outer body's corner leaves
    // the thickness of its frame, which is where the pane's own picture goes.
    const int32_t nDecalage = pclVolet->rectCorpsInterieur.left - corps.left;
    const int32_t nLargeurVolet = pclVolet->rectCorpsInterieur.right - pclVolet->rectCorpsInterieur.left;
    const int32_t nHauteurVolet = pclVolet->rectCorpsInterieur.bottom - pclVolet->rectCorpsInterieur.top;
    if (nLargeurVolet > 0 && nHauteurVolet > 0) {
      // The pane's window draws itself and its children, even while hidden.
      const ox::GdiObject<HBITMAP> hCorps(CreateCompatibleBitmap(hdc, nLargeurVolet, nHauteurVolet));
      const ox::GdiObject<HDC> memoireCorps(CreateCompatibleDC(hdc));
      const ox::ScopedSelect choixCorps(memoireCorps.get(), hCorps.get());
      Remplit(memoireCorps.get(), RECT{0, 0, nLargeurVolet, nHauteurVolet}, nFond);
      SendMessageW(pclVolet->hGetHwnd(), WM_PRINT, reinterpret_cast<WPARAM>(memoireCorps.get()),
                   PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND);
      BitBlt(memoire.get(), nDecalage, y + (pclVolet->rectCorpsInterieur.top - corps.top), nLargeurVolet, nHauteurVolet,
             memoireCorps.get(), 0, 0, SRCCOPY);
    }
  }
  return hImage;
}

void CChampBoiteAOutils::AnimeChangement(int32_t nAncien, int32_t nNouveau) {
  if (!m_bAnimation || !hGetHwnd()) return;
  if (gpclContexteApplication && gpclContexteApplication->bAnimationsCoupees()) return;
  // The two panes are sorted by index because the picture pieces are the same both ways; bDescend
  // just decides where the slide shows and which way it runs.
  const int32_t nHaut = std::max(nAncien, nNouveau);
  const int32_t nBas = std::min(nAncien, nNouveau);
  const bool bDescend = nNouveau > nAncien;
  // The rectangles are those of the layout before the change.
  CChampVoletBoiteAOutils* pclHaut = pclGetVoletBoite(nHaut);
  CChampVoletBoiteAOutils* pclBas = pclGetVoletBoite(nBas);
  if (!pclHaut || !pclBas) return;
  // The headers between the two move from one stack to the other; hidden panes have none.
  int32_t nPas = 0;
  for (int32_t i = nBas + 1; i <= nHaut; ++i)
    if (CChampVolet* pclVolet = pclGetVoletListe(i); pclVolet && pclVolet->bVisibleVolet()) ++nPas;
  // From pane 1 to 2 of four visible panes, with H = 300 and headers of 20, one header moves:
  // nDecalage is 20, A is 240 high, B is 220, C runs from 40 to 280 and T, the distance to travel,
  // is 220.
  const int32_t nDecalage = nPas * m_nHauteurEntete;
  // A: the higher pane's body under the headers that move; B: the lower pane's body; C: where the slide shows.
  RECT a = pclHaut->rectCorps;
  a.bottom += nDecalage;
  const RECT b = pclBas->rectCorps;
  RECT c = bDescend ? pclBas->rectCorps : pclHaut->rectCorps;
  if (bDescend)
    c.bottom += nDecalage;
  else
    c.top -= nDecalage;
  if (a.bottom <= a.top || b.bottom <= b.top || c.bottom <= c.top) return;
  const ox::WindowDc dc(hGetHwnd());
  if (!dc) return;
  const ox::GdiObject<HBITMAP> imageA(hCaptureVolet(dc.get(), a, nHaut, nBas));
  const ox::GdiObject<HBITMAP> imageB(hCaptureVolet(dc.get(), b, nBas, -1));
  if (!imageA || !imageB) return;
  const int32_t w = c.right - c.left;
  const int32_t h = c.bottom - c.top;
  const int32_t T = h - nDecalage;
  if (w <= 0 || h <= 0 || T <= 0) return;
  const ox::GdiObject<HDC> image(CreateCompatibleDC(dc.get()));
  const ox::GdiObject<HBITMAP> cadre(CreateCompatibleBitmap(dc.get(), w, h));
  const ox::GdiObject<HDC> source(CreateCompatibleDC(dc.get()));
  const ox::ScopedSelect choixCadre(image.get(), cadre.get());
  // The extra tenth lets a step that lands just past T be drawn, clipped to T, as the complete
  // last picture. A step beyond the margin ends the loop without one, and the repaint in
  // SetVoletCourant shows the final state.
  const int32_t nLimite = T + T / 10;
  int32_t nEtape = 0;
  while (nEtape < nLimite) {
    const int32_t p = std::min(nEtape, T);
    if (bDescend) {
      // The new pane rises from the bottom over the old one.
      {
        // Both pictures pass through the same source DC in turn; the inner block gives up the
        // first selection before the second is made.
        const ox::ScopedSelect choix(source.get(), imageB.get());
        BitBlt(image.get(), 0, 0, w, T - p, source.get(), 0, 0, SRCCOPY);
      }
      const ox::ScopedSelect choix(source.get(), imageA.get());
      BitBlt(image.get(), 0, T - p, w, nDecalage + p, source.get(), 0, 0, SRCCOPY);
    } else {
      // The old pane slides down below the new one.
      {
        const ox::ScopedSelect choix(source.get(), imageB.get());
        BitBlt(image.get(), 0, 0, w, p, source.get(), 0, 0, SRCCOPY);
      }
      const ox::ScopedSelect choix(source.get(), imageA.get());
      BitBlt(image.get(), 0, p, w, h - p, source.get(), 0, 0, SRCCOPY);
    }
    BitBlt(dc.get(), c.left, c.top, w, h, image.get(), 0, 0, SRCCOPY);
    // GDI may batch drawing calls, so the frame is flushed before the pause. The loop runs on the
    // window's thread and processes no messages itself between frames.
    GdiFlush();
    Sleep(ox::kToolBoxSlidePause);
    // Steps grow by about 1.6 each time. With w = 200 and T = 220 they are 0, 6, 9, 14, 22, 35,
    // 56, 89, 142 and 227, the last one clipped to 220. The first jump must be at least 2, since 1
    // times 1.6 truncates back to 1.
    nEtape = p == 0 ? w / 50 + 2 : int32_t(p * 1.6);
  }
}

// ---- Drawing

void CChampBoiteAOutils::DessineEntete(CContexteDessin& contexte, int32_t n, const RECT& rect, RECT* pMesure) {
  // Serves both drawing and measuring: with pMesure set, it returns the caption's rectangle and
  // leaves the device and the shared style alone. Drawing needs a device, and skips a header that
  // lies wholly outside the clipping area.
  CChampVolet* pclVolet = pclGetVoletListe(n);
  CElementStyleOnglet* pclStyle = pclGetStyleBoite();
  if (!pclVolet || !pclStyle) return;
  const HDC hdc = contexte.hDC;
  const POINT origine{contexte.nOrigineX, contexte.nOrigineY};
  if (!pMesure) {
    RECT ecran = rect;
    OffsetRect(&ecran, origine.x, origine.y);
    if (!hdc || !RectVisible(hdc, &ecran)) return;
  }
  const bool bOuvert = n == nGetVoletCourant();
  const bool bGrise = pclVolet->nGetEtatVolet() == ox::kStateGreyed || bEstInactif();
  // The background: the header image's state for the header, else the open or the closed header's frame.
  const bool bImage = m_bImageAffichee && m_pclImageEntete;
  if (!pMesure) {
    if (bImage && m_bImageCadre) {
      // A frame picture keeps its ends and its top and bottom edges as they are; only its middle stretches.
      CParamImage parametres;
      parametres.SetNombreDessins(std::max(m_nNombreEtats, 1), 1);
      // This picture number counts from 1, whereas DessineImageGrille below takes a column counted
      // from 0, hence the - 1 there.
      parametres.SetDessinCourant(nGetEtatEntete(n));
      DessineImageNeufZones(m_pclImageEntete, parametres, rect, nDpiDepuis96(ox::kReferenceDpi), nullptr, contexte);
    } else if (bImage) {
      RECT ecran = rect;
      OffsetRect(&ecran, origine.x, origine.y);
      ox::DessineImageGrille(hdc, m_pclImageEntete, m_nNombreEtats, 1, nGetEtatEntete(n) - 1, 0, ecran);
    } else {
      CCadre& cadre = bOuvert ? pclStyle->cadre2 : pclStyle->cadre1;
      // One frame object serves all headers of its kind, so its rectangle is lent to this header
      // and put back after drawing.
      const RECT avant = cadre.GetRect();
      cadre.SetRect(rect);
      cadre.Dessine(contexte);
      cadre.SetRect(avant);
    }
  }
  const RECT texte = rectLibelle(n, rect, pMesure != nullptr);
  if (pMesure) {
    *pMesure = texte;
    return;
  }
  // The caption, with the pane's picture in the column that the widest one sets; a pane with a caption colour of
  // its own keeps it.
  CStyleTexteImage& style = bOuvert ? pclStyle->style2 : pclStyle->style1;
  style.SetRect(texte);
  // A column of -1, meaning no pictures, becomes a minimum width of 0.
  style.nLargeurMinImage = std::max(m_nColonneImage, 0);
  // The caption style is shared between panes too. Its colour is saved here and restored after the
  // text, or one pane's own colour would spread to the captions drawn next.
  const uint32_t nCouleurStyle = style.nGetCouleur();
  const uint32_t nCouleurVolet = pclVolet->nGetCouleurLibelle();
  if (nCouleurVolet != ox::kCouleurNonFixee && !bCouleurParDefaut(nCouleurVolet)) style.SetCouleur(nCouleurVolet);
  SIZE tailleImage{};
  IImagePeintre* pclImage = pclVolet->pclImageEntete(tailleImage);
  RECT rectTexte = texte;
  style.DessineAvecImage(&contexte, pclVolet->sLibelle().pszOuVide(), pclImage, bGrise, false, false, false,
                         pclGetMesure(), &rectTexte);
  style.SetCouleur(nCouleurStyle);
  // A header image drawn as a frame with a focus state shows the focus itself.
  if (bOuvert && !(bImage && m_bImageCadre && m_nNombreEtats >= 4)) DessineFocus(contexte, rect, rectTexte);
}

void CChampBoiteAOutils::DessineFocus(CContexteDessin& contexte, const RECT& rectEntete, const RECT& rectTexte) {
  CElementStyleOnglet* pclStyle = pclGetStyleBoite();
  // The mark needs a nonzero nMot4 and the focus on the toolbox itself, not on a control in its
  // pane.
  if (!pclStyle || !pclStyle->nMot4 || !bAFocus() || !contexte.hDC) return;
  RECT focus = rectEntete;
  // Over a header image the rectangle surrounds the text with one pixel to spare; over a plain
  // frame it follows the header, two pixels inside.
  if (m_bImageAffichee && m_pclImageEntete) {
    focus = rectTexte;
    InflateRect(&focus, 1, 1);
  } else {
    InflateRect(&focus, -2, -2);
  }
  OffsetRect(&focus, contexte.nOrigineX, contexte.nOrigineY);
  DrawFocusRect(contexte.hDC, &focus);
}

void CChampBoiteAOutils::DessineCorps(CContexteDessin& contexte) {
  CChampVoletBoiteAOutils* pclCourant = pclGetVoletBoite(nGetVoletCourant());
  CElementStyleOnglet* pclStyle = pclGetStyleBoite();
  if (!pclCourant || !pclStyle) return;
  // The theme's pane, where the toolbox draws with the theme; else the body's frame.
  if (contexte.hDC && hGetHwnd() && bUtiliseThemeSysteme()) {
    // The themed body is used only if the theme opens, its drawing function is present and the
    // call succeeds. Any failure falls through to the style's own frame.
    CTheme theme;
    if (bOuvreTheme(theme, hGetHwnd(), L"TAB") && ox::gTheme.DrawThemeBackground &&
        SUCCEEDED(ox::gTheme.DrawThemeBackground(theme.hTheme, contexte.hDC, kPartieVoletTheme, 0,
                                                 &pclCourant->rectCorps, nullptr)))
      return;
  }
  CCadre& cadre = pclStyle->cadre3;
  const RECT avant = cadre.GetRect();
  cadre.SetRect(pclCourant->rectCorps);
  cadre.Dessine(contexte);
  cadre.SetRect(avant);
}

void CChampBoiteAOutils::PeintContenu(CContexteDessin& contexte) {
  if (!contexte.hDC || !pclGetStyleBoite()) return;
  // The body is drawn first so that the headers lie over it wherever a small toolbox makes them
  // overlap.
  DessineCorps(contexte);
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i) {
    CChampVoletBoiteAOutils* pclVolet = pclGetVoletBoite(i);
    if (pclVolet && pclVolet->bVisibleVolet()) DessineEntete(contexte, i, pclVolet->rectEntete, nullptr);
  }
}

// The open header draws its own focus rectangle.
void CChampBoiteAOutils::DessineRectFocus(CContexteDessin& /*contexte*/, int32_t /*nRetrait*/) {}

// ---- The description

void CChampBoiteAOutils::SauveDescriptionType(CFluxMemoire& flux) {
  SauveDescription(flux, this);
  flux.EcritEntier(ox::kToolBoxVersion);
  // The block stays open until this object is destroyed at the end of the method, so the panes
  // written by the loop lie inside it. ChargeDescriptionType reads the same fields in the same
  // order; a change to one must be made in both.
  const ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(m_nHauteurEntete96));
  flux.EcritEntier(uint32_t(nGetNombreVoletsListe()));
  flux.EcritEntier(uint32_t(m_nNombreEtats));
  flux.EcritEntier(m_bAnimation ? 1u : 0u);
  flux.EcritEntier(uint32_t(m_bImageCadre));
  ox::EcritTexteCompact(flux, m_sImageEntete);
  flux.EcritEntier(m_bImageAffichee ? 1u : 0u);
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i)
    if (CChampVoletBoiteAOutils* pclVolet = pclGetVoletBoite(i)) pclVolet->SauveDescriptionBoite(flux, true);
}

void CChampBoiteAOutils::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  nLitVersion(flux, ox::kToolBoxVersionLowest, ox::kToolBoxVersionHighest);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  m_nHauteurEntete96 = ox::nLitMotSigne(flux);
  if (m_nHauteurEntete96 < 1) m_nHauteurEntete96 = 1;
  // Each pane's description is at least its version, its block and four words.
  const uint32_t nVolets = ox::nLitNombre(flux, 6 * ox::kRecordWordSize);
  // Going through the setter keeps a stored count between 1 and kToolBoxStatesMaximum, which the
  // drawing code depends on.
  SetNombreEtats(ox::nLitMotSigne(flux));
  m_bAnimation = ox::nLitMot(flux) != 0;
  m_bImageCadre = ox::nLitMotSigne(flux);
  ox::LitTexte(flux, m_sImageEntete);
  m_bImageAffichee = ox::nLitMot(flux) != 0;
  // Panes from an earlier load are removed before the stored ones are added, so loading twice
  // doesn't accumulate them.
  SupprimeTousVolets();
  for (uint32_t i = 0; i < nVolets; ++i)
    static_cast<CChampVoletBoiteAOutils&>(AjouteVoletDescription()).ChargeDescriptionBoite(flux);
  bloc.Ferme();
  PlaceImagesLibelles();
}

bool CChampBoiteAOutils::bRestaureValeur() {
  const ox::KeepAlive alive(*this);
  const bool bRestauree = CChampOngletBase::bRestaureValeur();
  // The change event follows a restored value alone, once the base class has finished, and only if
  // the toolbox is still there.
  if (bRestauree && alive.Continue()) bExecuteChangementVolet();
  return bRestauree;
}

void CChampBoiteAOutils::SetCouleurFond(uint32_t nCouleur) {
  if (CElementStyleOnglet* pclStyle = pclGetStyleBoite()) {
    // One shade derived from the colour goes to the lines of all three frames and a second one to
    // the fill of closed headers. The base class then receives the unmodified colour.
    const uint32_t nTrait = nCouleurNuance(nCouleur);
    pclStyle->cadre1.SetCouleur(nTrait);
    pclStyle->cadre2.SetCouleur(nTrait);
    pclStyle->cadre3.SetCouleur(nTrait);
    pclStyle->cadre1.nCouleurFond = nCouleurNuance2(nCouleur);
  }
  CChampOngletBase::SetCouleurFond(nCouleur);
  if (!hGetHwnd()) return;
  InvalideTout(0, 0);
  if (CChampVolet* pclVolet = pclGetVoletCourant()) pclVolet->InvalideTout(1, 0);
}

bool CChampBoiteAOutils::bCalculeTailleMinimale(SIZE& taille, int32_t /*x*/, int32_t /*y*/, int32_t /*z*/) {
  taille.cx = std::max<LONG>(taille.cx, 0);
  // The minimum height fits every visible header and no body: four headers of 20 need 80. Larger
  // values already in taille are kept.
  taille.cy = std::max<LONG>(taille.cy, nDpiDepuis96(m_nHauteurEntete96) * nCompteVoletsVisibles());
  return true;
}

void CChampBoiteAOutils::CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination,
                                             RECT& source) {
  CElementStyleOnglet* pclStyle = pclGetStyleBoite();
  // The style's margin is a fallback; the theme's own is used when it can be read. With a client
  // right edge of 200 and a content right edge of 196 it is 4, applied to all four sides.
  int32_t nMarge = pclStyle ? nDpiDepuis96(pclStyle->nMot1) : 0;
  if (hGetHwnd() && bUtiliseThemeSysteme()) {
    CTheme theme;
    if (bOuvreTheme(theme, hGetHwnd(), L"TAB") && ox::gTheme.GetThemeBackgroundContentRect) {
      RECT contenu{};
      const ox::WindowDc dc(hGetHwnd());
      if (SUCCEEDED(ox::gTheme.GetThemeBackgroundContentRect(theme.hTheme, dc.get(), kPartieVoletTheme, 0,
                                                             &ancienClient, &contenu)))
        nMarge = ancienClient.right - contenu.right;
    }
  }
  RECT ancien = ancienClient;
  RECT nouveau = nouveauClient;
  // Both rectangles lose the border before the base class works out what can be kept, so border
  // pixels don't count as reusable content.
  InflateRect(&ancien, -nMarge, -nMarge);
  InflateRect(&nouveau, -nMarge, -nMarge);
  CChampOngletBase::CalculeRectsValides(ancien, nouveau, destination, source);
}

void CChampBoiteAOutils::SetEtat(int32_t nEtat) {
  const ox::KeepAlive alive(*this);
  CChampOngletBase::SetEtat(nEtat);
  if (!alive.HasNativeWindow()) return;
  CChampVolet* pclVolet = pclGetVoletCourant();
  if (!pclVolet) return;
  // The controls are copied into a snapshot first, so the walk doesn't depend on the container's
  // list staying unchanged while they are invalidated.
  ox::ReferenceSnapshot<CChamp> champs;
  pclVolet->Conteneur().CopieDescendants(champs);
  for (CChamp* pclChamp : champs)
    if (pclChamp->hGetHwnd()) pclChamp->InvalideTout(0, 0);
  pclVolet->InvalideTout(1, 0);
}

void CChampBoiteAOutils::ChangeEchelle(const stEchelle& changement) {
  CChampOngletBase::ChangeEchelle(changement);
  const ox::KeepAlive alive(*this);
  // Header and pane pictures are reloaded even without a window, since the layout takes its height
  // and its picture column from them; the layout itself waits until there is a window.
  ChargeImageEntetes();
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i)
    if (CChampVoletBoiteAOutils* pclVolet = pclGetVoletBoite(i)) pclVolet->RechargeImageEntete();
  if (!alive.HasNativeWindow()) return;
  RafraichitDisposition();
  PlaceTousVolets();
}

void CChampBoiteAOutils::CopieModele(CChampBoiteAOutils& modele) {
  CElementStyleOnglet* pclStyle = pclGetStyleBoite();
  CElementStyleOnglet* pclSource = modele.pclGetStyleBoite();
  // If both toolboxes share one style object there is nothing to copy, and copying it onto itself
  // is avoided.
  if (pclStyle && pclSource && pclStyle != pclSource) {
    // The picture's position, minimum width and edge flag are assigned separately after Copie, so
    // that they match the model as well.
    const auto copieLibelle = [](CStyleTexteImage& destination, const CStyleTexteImage& source) {
      destination.Copie(source);
      destination.nPositionImage = source.nPositionImage;
      destination.nLargeurMinImage = source.nLargeurMinImage;
      destination.bImageAuBord = source.bImageAuBord;
    };
    copieLibelle(pclStyle->style1, pclSource->style1);
    copieLibelle(pclStyle->style2, pclSource->style2);
    pclStyle->cadre1.Copie(pclSource->cadre1);
    pclStyle->cadre2.Copie(pclSource->cadre2);
    pclStyle->cadre3.Copie(pclSource->cadre3);
  }
  m_sImageEntete.Affecte(modele.m_sImageEntete.pszOuVide());
  m_bImageCadre = modele.m_bImageCadre;
  SetNombreEtats(modele.m_nNombreEtats);
  m_bImageAffichee = modele.m_bImageAffichee;
  // The image is loaded again from the copied name, so each toolbox holds and releases its own
  // reference.
  ChargeImageEntetes();
  if (!hGetHwnd()) return;
  RafraichitDisposition();
  PlaceTousVolets();
  if (CChampVolet* pclVolet = pclGetVoletCourant()) pclVolet->InvalideTout(1, 0);
}

void CChampBoiteAOutils::PlaceImagesLibelles() {
  if (CElementStyleOnglet* pclStyle = pclGetStyleBoite()) {
    pclStyle->style1.nPositionImage = ox::kImageLeft;
    pclStyle->style2.nPositionImage = ox::kImageLeft;
  }
}

// ---- The value

void CChampBoiteAOutils::LitValeurBoite(CValeur& resultat) { resultat.SetEntier(nGetVoletCourant() + 1); }

void CChampBoiteAOutils::EcritValeurBoite(const CValeur& valeur) {
  // The value counts from 1 and 0 stands for no pane: 3 opens index 2. Writing 0 gives -1, which
  // is not a valid index, so the open pane stays; a pane that can't be selected is refused in the
  // same way.
  const int32_t n = nValeurEntier(valeur) - 1;
  if (bIndexValide(n) && bVoletSelectionnable(n)) SetVoletCourant(n, ox::kPaneReasonProgram);
}

// ---- Properties

const ox::PropertyTable& CChampBoiteAOutils::ProprietesClasse() {
  // The table is built on the first call and shared by all toolboxes. It extends the table of
  // CChampStandard, and its accessors receive the toolbox as t.
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampBoiteAOutils>(
      CChampStandard::ProprietesClasse(),
      {
          {Property::Value, [](CChampBoiteAOutils& t, CValeur& resultat) { t.LitValeurBoite(resultat); },
           [](CChampBoiteAOutils& t, CValeur& valeur) { t.EcritValeurBoite(valeur); }},
          // Every pane's controls take it; it is set while one of them has it.
          {Property::Checked,
           [](CChampBoiteAOutils& t, CValeur& resultat) { resultat.SetType1(t.bUnVoletMarque() ? 1 : 0); },
           [](CChampBoiteAOutils& t, CValeur& valeur) {
             // The snapshot keeps the loop independent of the live list, since setting a property
             // on one control may change what the panes hold.
             ox::ReferenceSnapshot<CChamp> enfants;
             t.CollecteDescendants(enfants);
             for (CChamp* pclEnfant : enfants) pclEnfant->bSetProprieteParId(Property::Checked, valeur, nullptr);
           }},
          {Property::Image,
           [](CChampBoiteAOutils& t, CValeur& resultat) { resultat.SetChaine(t.m_sImageEntete.pszOuVide()); },
           [](CChampBoiteAOutils& t, CValeur& valeur) {
             // porteur is handed to the conversion and lives to the end of the block, so text held
             // in it remains valid while Affecte reads it.
             CValeur porteur;
             t.m_sImageEntete.Affecte(pszValeurEnChaine(valeur, porteur));
             // Storing an empty name also turns the image display off, and the headers go back to
             // the style's frames.
             t.m_bImageAffichee = !t.m_sImageEntete.bVide();
             t.ChargeImageEntetes();
             if (t.hGetHwnd()) t.RafraichitDisposition();
           }},
          // The program's own value; until it stores one, whether the toolbox has panes.
          {Property::UserValue,
           [](CChampBoiteAOutils& t, CValeur& resultat) {
             const CValeur& valeur = t.ValeurUtilisateur();
             // A stored null is a value of its own and is returned as such; only a value that is
             // empty and not null gives the pane test.
             if (valeur.nCode() == uint8_t(ox::TypeCode::kEmpty) && !valeur.bNull())
               resultat.SetType1(t.nGetNombreVoletsListe() > 0 ? 1 : 0);
             else
               resultat.Affecte(valeur);
           },
           [](CChampBoiteAOutils& t, CValeur& valeur) { t.ValeurUtilisateur().Affecte(valeur); }},
          {Property::ImageStateCount,
           [](CChampBoiteAOutils& t, CValeur& resultat) { resultat.SetEntier(t.m_nNombreEtats); },
           [](CChampBoiteAOutils& t, CValeur& valeur) { t.SetNombreEtats(nValeurEntier(valeur)); }},
      });
  return table;
}
