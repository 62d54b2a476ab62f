// The range scroll bar: its window of values, its geometry, its change notifications, its properties and its
// description record.
#include "controls/simple/range_scroll_bar/range_scroll_bar.h"

#include <math.h>

#include <algorithm>
#include <new>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/simple/range_scroll_bar/range_scroll_bar_controller.h"
#include "controls/simple/range_scroll_bar/range_scroll_bar_view.h"
#include "core/streams/memory_stream.h"
#include "draw/images/theme_loader.h"
#include "draw/styles/versioned_record.h"

namespace {
// The list carries its own end mark: kEndOfIdentifierList must stay last, since pnGetListeNumeros1
// hands out the bare pointer with no length.
const int32_t kEvenementsPlage[] = {ox::kEventReset, ox::kEventScrollChange, ox::kEventScrollEnd, ox::kEventRangeChange,
                                    ox::kEndOfIdentifierList};
// The handle thickness at 96 dpi when a theme or a skin draws the handles.
constexpr int32_t kPoigneeTheme = 8;
// A track shorter than this has no thumb.
constexpr int32_t kPisteMin = 6;
// The least window spans more than this many handle thicknesses.
constexpr int32_t kPoigneesMin = 6;
constexpr uint32_t kFondBlanc = 0x00FFFFFF;

// Nothing reads this object: constructing it at program start ties the control type to its
// creation function, so it must stay although it looks unused.
const ox::FactoryRegistration gEnregistrement(ox::kRangeScrollBarType, &CChampAscenseurPlage::pclCreeAscenseurPlage);

// Sums and differences of bounds are worked out in 64 bits and narrowed here. The range INT32_MIN
// to INT32_MAX holds 4294967296 values, for example, and its count is held at INT32_MAX instead of
// wrapping.
int32_t nBorne32(int64_t n) { return int32_t(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX)); }
}  // namespace

// Despite its prefix this returns an HRESULT; the new control comes back through ppObjet.
HRESULT CChampAscenseurPlage::pclCreeAscenseurPlage(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampAscenseurPlage>(ppObjet, &CChampAscenseurPlage::hrInitialise, 0);
}

CChampAscenseurPlage::CChampAscenseurPlage(int32_t nOrientation) : CChampAscenseur(nOrientation) {
  SetAutonome(false);
  // The page is the count: the whole range until a count is set.
  m_plage.SetPage(nGetNbValeurs());
}

CChampAscenseurPlage::~CChampAscenseurPlage() = default;

const int32_t* CChampAscenseurPlage::pnGetListeNumeros1() const { return kEvenementsPlage; }

HRESULT CChampAscenseurPlage::hrCreeStyle() {
  AdopteStyle(new CElementStyleAscenseurPlage(pclGetMesure()));
  return S_OK;
}

// The cast is unchecked. It holds because hrCreeStyle gives this control a
// CElementStyleAscenseurPlage, so a class that replaces that style must derive from it.
CElementStyleAscenseurPlage* CChampAscenseurPlage::pclGetStylePlage() const {
  return static_cast<CElementStyleAscenseurPlage*>(pclGetStyle());
}

CVueChamp* CChampAscenseurPlage::pclCreeVue() { return new CVueChampType72_Win32(this); }

// Null when there is no view or when the view doesn't report a double scroll bar; that test is
// what makes the downcast valid. Callers must check the result.
CVueChampType72_Win32* CChampAscenseurPlage::pclGetVuePlage() const {
  CVueChamp* pclVue = pclGetVue();
  return pclVue && pclVue->pclGetAscenseurDouble() ? static_cast<CVueChampType72_Win32*>(pclVue) : nullptr;
}

CControleur* CChampAscenseurPlage::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurType72(this) : nullptr;
}

void CChampAscenseurPlage::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  // The common styles only: the orientation is the control's own, not the window's.
  CChampStandard::AjusteStyles(nStyle, nStyleEtendu);  // NOLINT(bugprone-parent-virtual-call): as said above
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (pclProprietaire && pclProprietaire->bEstDroiteAGauche()) nStyleEtendu |= WS_EX_LAYOUTRTL;
}

// A bar with a linked control asks for the theme whatever the base class says, and for the same
// reason is never transparent (see bTransparent).
bool CChampAscenseurPlage::bUtiliseTheme() { return m_pclChampLie != nullptr || CChampAscenseur::bUtiliseTheme(); }

bool CChampAscenseurPlage::bTransparent() { return m_pclChampLie == nullptr && CChampAscenseur::bTransparent(); }

// Called by the controller at the end of its initialisation. The track's white is stored before
// MetAJourCouleurs, so that the colour update runs with it already in place.
void CChampAscenseurPlage::FenetrePlageCreee() {
  if (CElementStyleEtats* pclStyle = pclGetStyleEtats()) pclStyle->piste.nCouleurFond = kFondBlanc;
  MetAJourCouleurs();
  const HWND hWnd = hGetHwnd();
  // Unlike AjusteStyles, which looks at the owner alone, this falls back to the parent window when
  // there is no owner. The flag is ORed into the current extended style, which keeps the other
  // bits.
  CChamp* pclConteneur = Hierarchie().pclProprietaire ? Hierarchie().pclProprietaire : Hierarchie().pclFenetreMere;
  if (hWnd && pclConteneur && pclConteneur->bEstDroiteAGauche())
    SetWindowLongW(hWnd, GWL_EXSTYLE, GetWindowLongW(hWnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
}

// ---- The window of values

int32_t CChampAscenseurPlage::nGetNbValeurs() const {
  // An implicit count is worked out at each call and m_nNombre is then ignored: the range 0 to 99
  // gives 100.
  if (m_bNombreExplicite) return m_nNombre;
  return nBorne32(int64_t(m_plage.Maximum()) - m_plage.Minimum() + 1);
}

int32_t CChampAscenseurPlage::nGetDebut() const {
  // The largest start is maximum - count + 1. For 0 to 99 with a count of 100 it is 0, so 0 is
  // returned even if the stored position differs; with a count of 30 it is 70 and the position is
  // returned.
  if (int64_t(m_plage.Maximum()) - nGetNbValeurs() + 1 == 0) return 0;
  return m_plage.Valeur();
}

// An implicit count must come from the new bounds passed in, because nGetNbValeurs would still
// measure the old range at this point.
void CChampAscenseurPlage::AppliqueBornes(int32_t nMinimum, int32_t nMaximum) {
  // The count follows the range while it is implicit.
  const int32_t nNombre = m_bNombreExplicite ? m_nNombre : nBorne32(int64_t(nMaximum) - nMinimum + 1);
  SetBornes(nMinimum, nMaximum, nNombre);
}

// Every call makes the count explicit, after which a change of bounds no longer alters it. Values
// below 1 become 1, so the window is never empty.
void CChampAscenseurPlage::SetNombre(int32_t nNombre) {
  m_nNombre = std::max(nNombre, 1);
  m_bNombreExplicite = true;
  SetBornes(m_plage.Minimum(), m_plage.Maximum(), m_nNombre);
}

void CChampAscenseurPlage::SetPosition(int32_t nDebut) {
  // The start reads 0 over the whole range from 0 whatever the position holds: both must already agree.
  if (nDebut == nGetDebut() && nDebut == m_plage.Valeur()) return;
  // The end has to be read before the move, since nGetDebut changes with the position. With a
  // start of 20 and a count of 30 the end is 50: moving the start to 35 leaves a count of 15, and
  // moving it to 60 gives -10, raised to 1.
  const int64_t nFin = int64_t(nGetDebut()) + nGetNbValeurs();
  CChampAscenseur::SetPosition(nDebut, false);
  // The end stays where it was; a start past it leaves a window of one value.
  SetNombre(nBorne32(std::max<int64_t>(nFin - m_plage.Valeur(), 1)));
  if (hGetHwnd()) Redessine(ox::kScrollRedrawWhole);
}

void CChampAscenseurPlage::SetFin(int32_t nFin) {
  if (int64_t(nFin) == int64_t(nGetDebut()) + nGetNbValeurs()) return;
  // The end is exclusive: from a start of 20, an end of 50 gives a count of 30. An end at or
  // before the start leaves one value.
  SetNombre(nBorne32(std::max<int64_t>(int64_t(nFin) - nGetDebut(), 1)));
  if (hGetHwnd()) Redessine(ox::kScrollRedrawWhole);
}

void CChampAscenseurPlage::SetPlage(int32_t nPremiere, int32_t nFin) {
  // nFin is exclusive, so 0 and 100 give the bounds 0 to 99. An empty or reversed range such as 5
  // and 5 becomes the single value 5.
  AppliqueBornes(nPremiere, std::max(nBorne32(int64_t(nFin) - 1), nPremiere));
  // With an implicit count the window is the whole range, so its start must follow the first
  // value. An explicit window keeps its position here.
  if (!m_bNombreExplicite) CChampAscenseur::SetPosition(nPremiere, true);
}

// A result of 0.0 means an empty range, and callers test for it before dividing. A track of no
// length gives 1.0 instead, so that it isn't mistaken for an empty range.
double CChampAscenseurPlage::dGetPixelsParValeur() {
  const int64_t n = int64_t(m_plage.Maximum()) - m_plage.Minimum() + 1;
  if (n <= 0) return 0.0;
  const double d = double(nGetLongueurPiste()) / double(n);
  return d == 0.0 ? 1.0 : d;
}

int32_t CChampAscenseurPlage::nGetNbValeursMin() {
  const double dParValeur = dGetPixelsParValeur();
  if (dParValeur <= 0.0) return 1;
  // The first n for which n * pixels per value exceeds six handle thicknesses, when the range reaches it.
  const double dSeuil = double(kPoigneesMin) * nGetEpaisseurPoignee();
  const double n = floor(dSeuil / dParValeur) + 1.0;
  // The cap comes before the conversion because turning a double outside the int32_t range into an
  // integer is undefined.
  const int32_t nPremier = n < 0.0 ? 0 : int32_t(std::min(n, double(INT32_MAX)));
  return nPremier <= m_plage.Maximum() ? nPremier : 1;
}

// Tells the linked control first, then the owner, then paints, and raises events last. Any of
// these calls may run code that destroys the bar, so each one followed by more work is followed by
// a test of alive, and the window handle is copied at the start.
void CChampAscenseurPlage::NotifieChangement(int32_t nCode) {
  const HWND hWnd = hGetHwnd();
  const ox::KeepAlive alive(*this);
  if (m_pclChampLie) m_pclChampLie->PlageModifiee(nGetDebut(), nBorne32(int64_t(nGetDebut()) + nGetNbValeurs()));
  if (!alive.Continue()) return;
  if (CChamp* pclProprietaire = Hierarchie().pclProprietaire) pclProprietaire->SousChampModifie(this, nCode);
  if (!alive.Continue()) return;
  PeintMaintenant();
  // A switch has no drag around it, so it raises the whole sequence at once: scroll change, scroll
  // end, then range change.
  if (nCode == ox::kRangeSwitched) {
    nEnvoieNotification(ox::kEventScrollChange);
    if (!alive.Continue() || !IsWindow(hWnd)) return;
    nEnvoieNotification(ox::kEventScrollEnd);
    if (!alive.Continue() || !IsWindow(hWnd)) return;
  }
  // kRangeDragEnded and kRangeOtherChange raise no event here; they reach only the linked control
  // and the owner.
  if (nCode == ox::kRangeStartDragged || nCode == ox::kRangeEndDragged || nCode == ox::kRangeSwitched)
    nEnvoieNotification(ox::kEventRangeChange);
}

// ---- Geometry

int32_t CChampAscenseurPlage::nGetEpaisseurPoignee() {
  CElementStyleEtats* pclStyle = pclGetStyleEtats();
  const bool bImage = pclStyle && pclStyle->bANomImage(true);
  // Both tests are needed: bUtiliseTheme is true for any linked bar, even when no theme is active.
  const bool bTheme = bUtiliseTheme() && bThemeActif();
  return nDpiDepuis96(bTheme || bImage ? kPoigneeTheme : m_nLargeurPoignee);
}

// Example: a 200 pixel track over 0 to 99 with a start of 20 and a count of 30 gives a thumb of
// 200 * 30 / 100 = 60 pixels, an offset of 20 * 200 / 100 = 40 plus the arrow length, and 100 - 30
// = 70 positions.
void CChampAscenseurPlage::CalculeGeometrieCurseur(int32_t nLongueurPiste) {
  if (nLongueurPiste < kPisteMin) {
    SetLongueurCurseur(0);
    SetDecalageCurseur(0);
    return;
  }
  const int64_t n = int64_t(m_plage.Maximum()) - m_plage.Minimum() + 1;
  if (n <= 0) return;
  // An explicit count may exceed the range, for instance 50 over 0 to 9; the cap keeps the
  // proportional length within the track.
  int64_t nVisible = std::min<int64_t>(nGetNbValeurs(), n);
  if (m_plage.Maximum() == m_plage.Minimum() && m_plage.Page() > 0) nVisible = 1;
  const int64_t nLongueur =
      std::max<int64_t>(ox::nMulDivArrondi(nLongueurPiste, nVisible, n), nGetLongueurMinCurseur());
  SetLongueurCurseur(nBorne32(nLongueur));
  // Each value covers the track's length divided by the count of values, whatever the thumb's length.
  const int64_t nDecalage =
      int64_t(ox::nMulDivArrondi(int64_t(m_plage.Valeur()) - m_plage.Minimum(), nLongueurPiste, n)) +
      nGetLongueurFleche();
  SetDecalageCurseur(nBorne32(nDecalage));
  // A window over the whole range would leave 0 positions, so 1 is the least.
  SetNombrePositions(nBorne32(std::max<int64_t>(n - nGetNbValeurs(), 1)));
}

// An index outside the four bands is ignored here, and GetZone answers it with an empty rectangle,
// which no point can hit in the controller's test.
void CChampAscenseurPlage::SetZone(int32_t nZone, const RECT& rect) {
  if (nZone >= 0 && nZone < ox::kRangeBands) m_zones[nZone] = rect;
}

const RECT& CChampAscenseurPlage::GetZone(int32_t nZone) const {
  static const RECT kVide{};
  return nZone >= 0 && nZone < ox::kRangeBands ? m_zones[nZone] : kVide;
}

// ---- Properties

// The bar shows a run of values: its page is their count, and its maximum the first value of the last run.
const ox::PropertyTable& CChampAscenseurPlage::ProprietesClasse() {
  using ox::PropertyEffect;
  // Page and StepCount share this pair, so writing either one sets the same count and makes it
  // explicit through SetNombre.
  const auto nombre = [](CChampAscenseurPlage& barre, CValeur& resultat) { resultat.SetEntier(barre.nGetNbValeurs()); };
  const auto setNombre = [](CChampAscenseurPlage& barre, CValeur& valeur) { barre.SetNombre(nValeurEntier(valeur)); };
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampAscenseurPlage>(
      CChampAscenseur::ProprietesClasse(),
      [](CChampAscenseurPlage& barre) {
        if (barre.hGetHwnd()) barre.ActualiseDisposition();
      },
      [](CChampAscenseurPlage& barre) {
        if (!barre.hGetHwnd()) return;
        barre.Redessine(ox::kScrollRedrawWhole);
        barre.PeintMaintenant();
      },
      {
          {Property::Page, nombre, setNombre, PropertyEffect::LayoutAndRepaint},
          {Property::StepCount, nombre, setNombre, PropertyEffect::LayoutAndRepaint},
          {Property::Minimum, nullptr,
           [](CChampAscenseurPlage& barre, CValeur& valeur) {
             const int32_t n = nValeurEntier(valeur);
             // A minimum above the maximum pushes the maximum up: 150 set on 0 to 99 gives 150 to
             // 150.
             barre.AppliqueBornes(n, std::max(barre.m_plage.Maximum(), n));
           },
           PropertyEffect::LayoutAndRepaint},
          {Property::Maximum,
           [](CChampAscenseurPlage& barre, CValeur& resultat) {
             // The value read is the largest start, not the last value: 0 to 99 with an explicit
             // count of 30 reads 70. The setter inverts this, 70 + 30 - 1 = 99, so both must
             // change together.
             resultat.SetEntier(nBorne32(int64_t(barre.m_plage.Maximum()) - barre.nGetNbValeurs() + 1));
           },
           [](CChampAscenseurPlage& barre, CValeur& valeur) {
             const int32_t nMaximum = nBorne32(int64_t(nValeurEntier(valeur)) + barre.nGetNbValeurs() - 1);
             // A new maximum below the minimum pulls the minimum down with it, which keeps the
             // bounds in order.
             barre.AppliqueBornes(std::min(barre.m_plage.Minimum(), nMaximum), nMaximum);
           },
           PropertyEffect::LayoutAndRepaint},
          {Property::ValueCount,
           [](CChampAscenseurPlage& barre, CValeur& resultat) {
             resultat.SetEntier(nBorne32(int64_t(barre.m_plage.Maximum()) - barre.m_plage.Minimum() + 1));
           },
           [](CChampAscenseurPlage& barre, CValeur& valeur) {
             barre.AppliqueBornes(barre.m_plage.Minimum(),
                                  nBorne32(int64_t(barre.m_plage.Minimum()) + nValeurEntier(valeur) - 1));
           },
           PropertyEffect::LayoutAndRepaint},
      });
  return table;
}

// ---- Description record

void CChampAscenseurPlage::SauveDescriptionType(CFluxMemoire& flux) {
  // The common part comes first and the range part second; ChargeDescriptionType must read them in
  // the same order.
  SauveDescription(flux, this);
  SauveDescriptionPlage(flux);
}

void CChampAscenseurPlage::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  ChargeDescriptionPlage(flux);
}

void CChampAscenseurPlage::SauveDescriptionPlage(CFluxMemoire& flux) {
  EcritEnTete(flux, ox::kRangeVersion);
  ox::BlocEcrit bloc(flux);
  // The count is written even while implicit; the flag after it tells the reader whether it
  // applies.
  flux.EcritEntier(uint32_t(m_nNombre));
  flux.EcritEntier(m_bNombreExplicite ? 1 : 0);
}

void CChampAscenseurPlage::ChargeDescriptionPlage(CFluxMemoire& flux) {
  const uint32_t v = nLitVersion(flux, ox::kRangeVersionOldest, ox::kRangeVersionNewest);
  const EnTeteDescription entete = LitEnTete(flux, v);
  // Records older than kRangeVersionCount hold neither field, so the current values serve as
  // defaults.
  int32_t nNombre = m_nNombre;
  bool bExplicite = m_bNombreExplicite;
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  if (v >= ox::kRangeVersionCount) {
    nNombre = ox::nLitMotSigne(flux);
    bExplicite = ox::nLitMotSigne(flux) != 0;
  }
  if (bloc.nTaille() != 0) bloc.Ferme();
  AppliqueEnTete(entete);
  // The fields are set directly because SetNombre would mark the count explicit whatever the
  // record says. The page comes after AppliqueEnTete so that the count has the last word over the
  // header.
  m_nNombre = std::max(nNombre, 1);
  m_bNombreExplicite = bExplicite;
  // The page is the count.
  m_plage.SetPage(bExplicite ? m_nNombre : std::max(entete.nPage, 1));
}
