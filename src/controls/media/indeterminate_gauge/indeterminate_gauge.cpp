// The indeterminate progress control: creation, the marquee bar and the image strip, the taskbar's progress, the
// properties and the description block.
#include "controls/media/indeterminate_gauge/indeterminate_gauge.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/media/indeterminate_gauge/indeterminate_gauge_controller.h"
#include "core/streams/memory_stream.h"
#include "core/system/windows_version.h"
#include "draw/context/drawing_context.h"
#include "draw/styles/versioned_record.h"
#include "draw/timers/timer.h"
#include "windows/window/window.h"
#include "windows/window/window_taskbar.h"

namespace {
// Nothing else here reads this object: its constructor, run during static initialisation, is its
// whole use. It ties the gauge's type number to hrCree.
const ox::FactoryRegistration gEnregistrement(ox::kIndeterminateGaugeType, &CChampJaugeInfinie::hrCree);
// The class that the common controls library registers for its progress bar. PBS_MARQUEE and
// PBM_SETMARQUEE, which Demarre uses, have their meaning only on a window of that class.
constexpr wchar_t kClasseBarre[] = L"msctls_progress32";
constexpr wchar_t kClasseLibrairie[] = L"OmbrixObject";
// The runtime's own strip, shown centred; any other strip is fitted.
constexpr wchar_t kBandeSysteme[] = L"OX_JaugeInfinieSysteme_AndroidLineaire.png";
// The marquee's step, and the period of the repaint that follows it.
constexpr UINT kPasMarquee = 30;
// What the native bar paints when asked to print: its client area, its background and its children.
constexpr LPARAM kImpressionBarre = PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN;
// The taskbar's progress: the gauge is shown, or hidden or gone.
constexpr uint32_t kBarreTachesAffichee = ox::kTaskbarGaugeTakeAsDefault;
constexpr uint32_t kBarreTachesMasquee = ox::kTaskbarGaugeTakeAsDefault | ox::kTaskbarGaugeFinished;
// The duration property counts in hundredths of a second, the member in milliseconds: 200 in the
// property is 2000 in m_nDureeCycle.
constexpr int32_t kMillisecondesParCentieme = 10;
}  // namespace

HRESULT CChampJaugeInfinie::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampJaugeInfinie>(ppObjet, &CChampJaugeInfinie::hrInitialise);
}

CChampJaugeInfinie::CChampJaugeInfinie() {
  // A starting value only: DemarreBande chooses the display mode again from the strip's name.
  ParamImage().SetModeAffichage(ox::kDisplayFitCentred);
  SetCliquable(false);
}

CChampJaugeInfinie::~CChampJaugeInfinie() {
  // LibereObjets sets the identifier back to zero, so this acts only on a gauge that still has its
  // timer and its window.
  if (m_nMinuterie && hGetHwnd()) KillTimer(hGetHwnd(), m_nMinuterie);
}

// The window class and the way of painting both hang on this one test, which keeps them in step.
// Before Windows Vista it is false in the marquee modes too, and the gauge then takes the
// library's class and is painted as an image.
bool CChampJaugeInfinie::bBarreSysteme() const { return m_nMode != ox::kGaugeImageStrip && bEstWindowsVista(); }

const wchar_t* CChampJaugeInfinie::pszGetNomClasse() const { return bBarreSysteme() ? kClasseBarre : kClasseLibrairie; }

CVueChamp* CChampJaugeInfinie::pclCreeVue() { return new CVueChampJaugeInfinie_Win32(this); }

CControleur* CChampJaugeInfinie::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurJaugeInfinie(this) : nullptr;
}

void CChampJaugeInfinie::OnFenetreCreee() {
  Demarre();
  CChampImage::OnFenetreCreee();
}

void CChampJaugeInfinie::AppliqueStyleFenetre() {
  CChampImage::AppliqueStyleFenetre();
  // Demarre adds PBS_MARQUEE to whatever style the window has, so it runs after the base has
  // applied its own. Running it again does no harm, as it replaces its timer.
  Demarre();
}

// ---- Starting

void CChampJaugeInfinie::Demarre() {
  if (m_nMode == ox::kGaugeImageStrip) {
    DemarreBande();
    return;
  }
  if (m_nMode != ox::kGaugeMarquee && m_nMode != ox::kGaugeMarqueeToo) return;
  SetNomImage(L"");
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // The marquee style goes on before the message that starts the movement, and the other style
  // bits are kept.
  SetWindowLongW(hWnd, GWL_STYLE, GetWindowLongW(hWnd, GWL_STYLE) | PBS_MARQUEE);
  SendMessageW(hWnd, PBM_SETMARQUEE, TRUE, kPasMarquee);
  // Demarre runs at the window's creation and at each application of its style. Without this, the
  // earlier timer would go on ticking with its identifier forgotten.
  if (m_nMinuterie) KillTimer(hWnd, m_nMinuterie);
  // With no callback, the ticks reach the window as WM_TIMER messages, and bPrendMinuterie knows
  // them by this identifier.
  m_nMinuterie = SetTimer(hWnd, ox::nIdentifiantMinuterieSuivant(hWnd), kPasMarquee, nullptr);
}

// The strip's frames stand one below the other; one cycle through them lasts the cycle's duration.
void CChampJaugeInfinie::DemarreBande() {
  SetNomImage(m_sNomBande.pszOuVide());
  ParamImage().SetModeAffichage(m_sNomBande.bEgal(kBandeSysteme) ? ox::kDisplayCentred : ox::kDisplayFitCentred);
  // Without a picture there are no frames to play, and the animation is left alone.
  if (!pclGetImage()) return;
  CValeur active(int32_t(1));
  SetProprieteParId(Property::Animated, active);
  SetModeAnimation(ox::kImageAnimationCells);
  if (CEffetAnimation* pclAnimation = pclGetAnimation()) {
    // The animation is stopped while its parameters change; DemarreAnimation below sets it going
    // with the new ones.
    ArreteAnimation();
    pclAnimation->SetParametre(ox::kParameterLoop, CValeur(int32_t(m_bAnimation != 0)));
    // The time for one frame: 2000 ms over 5 frames gives 400 ms. The division drops the
    // remainder, so 7 frames get 285 ms each and the cycle lasts 1995 ms. A cycle shorter in
    // milliseconds than its number of frames would give 0, hence the floor of 1. A count of zero
    // or less, which the property refuses but a description may hold, gives 1 without dividing.
    const int32_t nPeriode = m_nNombreImages > 0 ? std::max(1, m_nDureeCycle / m_nNombreImages) : 1;
    pclAnimation->SetParametre(ox::kParameterDuration, CValeur(nPeriode));
    pclAnimation->SetParametre(ox::kParameterFramesDown, CValeur(m_nNombreImages));
    // Gives back the reference that pclGetAnimation handed out.
    pclAnimation->Release();
  }
  DemarreAnimation(0);
}

void CChampJaugeInfinie::RedemarreBande() {
  // Without a window the new settings simply wait in the members: OnFenetreCreee starts the strip
  // with them.
  if (hGetHwnd() && m_nMode == ox::kGaugeImageStrip) DemarreBande();
}

bool CChampJaugeInfinie::bPrendMinuterie(UINT_PTR nIdentifiant) {
  // A hidden gauge, one whose drawing is suspended or whose updates are held back (no window, or one the runtime
  // is building), or any gauge while the application has switched their refresh off, lets every tick go.
  const CContexteApplication* pclContexte = gpclContexteApplication;
  // Returning true also keeps the tick from the image control's timer handling, so a strip stands
  // still as well. With no application context, the gauges count as animated.
  if ((pclContexte && !pclContexte->bJaugesInfiniesAnimees()) || !bEstVisible() || bDessinSuspendu() ||
      bMiseAJourRetenue())
    return true;
  // Any other timer, such as one that the image control set, is left to the image control.
  if (!m_nMinuterie || nIdentifiant != m_nMinuterie) return false;
  Invalide(nullptr, 0);
  return true;
}

// ---- The taskbar

void CChampJaugeInfinie::SignaleBarreTaches(uint32_t nDrapeaux) {
  if (bOptionGroupe()) return;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // The cast below is sound only because the type is checked here.
  if (!pclFenetre || pclFenetre->nGetType() != static_cast<int32_t>(ox::ControlType::Window)) return;
  // Nothing while the window withholds its updates: it is still being built, or the runtime holds them back.
  auto* pclFenetreMere = static_cast<CFenetre*>(pclFenetre);
  if (!pclFenetreMere->hGetHwnd() || bMiseAJourRetenue()) return;
  pclFenetreMere->MetAJourJaugeBarreTaches(this, nDrapeaux);
}

void CChampJaugeInfinie::SetVisibiliteFenetre(int32_t nMode, HDWP* phLot, HWND hParent) {
  const bool bAvant = bEstVisible();
  CChampImage::SetVisibiliteFenetre(nMode, phLot, hParent);
  const bool bApres = bEstVisible();
  // A change of visibility is painted at once, except in a batch: there the window is shown or
  // hidden only when the batch is carried out.
  if (bAvant != bApres && hGetHwnd() && !phLot) UpdateWindow(hGetHwnd());
  // During a plane change ChangeCouche does the reporting, so the button is not told twice.
  if (!m_bChangementCouche) SignaleBarreTaches(bApres ? kBarreTachesAffichee : kBarreTachesMasquee);
}

void CChampJaugeInfinie::ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP* phDiffere, uint32_t nDrapeaux) {
  const ox::KeepAlive alive(*this);
  // The earlier value is kept rather than assumed false, so that a plane change nested in another
  // does not clear the outer one's mark.
  const bool bAvant = std::exchange(m_bChangementCouche, true);
  CChampImage::ChangeCouche(nAncienne, nNouvelle, phDiffere, nDrapeaux);
  // The base's change may end with the control gone. No member may be touched then, not even to
  // put the mark back.
  if (!alive.Continue()) return;
  m_bChangementCouche = bAvant;
  if (!bAFenetreSysteme()) return;
  // Its window may hide later, with the change's batch: the taskbar goes by the planes.
  const bool bAvecAncetres = (nDrapeaux & ox::kLayerWithAncestors) != 0;
  // Only leaving the visible plane is reported. For a gauge on plane 1 alone, going from 1 to 2
  // reports it hidden, and going from 2 to 1 reports nothing.
  if (bSurCouche(nAncienne, bAvecAncetres) && !bSurCouche(nNouvelle, bAvecAncetres))
    SignaleBarreTaches(kBarreTachesMasquee);
}

void CChampJaugeInfinie::LibereObjets() {
  if (m_nMinuterie) {
    if (hGetHwnd()) KillTimer(hGetHwnd(), m_nMinuterie);
    // Zero means no timer: the destructor will not kill it a second time, and bPrendMinuterie
    // matches no tick to it.
    m_nMinuterie = 0;
  }
  SignaleBarreTaches(kBarreTachesMasquee);
  CChampImage::LibereObjets();
}

// ---- Drawing

void CVueChampJaugeInfinie_Win32::PeintContenu(CContexteDessin& contexte) {
  // The constructor accepts only a CChampJaugeInfinie, which makes this cast sound.
  auto* pclJauge = static_cast<CChampJaugeInfinie*>(m_pclChamp);
  if (pclJauge && pclJauge->bBarreSysteme()) {
    // Straight to the native bar's own procedure: the control's would paint the control again.
    const WNDPROC pfnBarre = pclJauge->pfnGetProcedurePrecedente();
    // WM_PRINTCLIENT has the bar draw into the context given, not on the screen. If the procedure,
    // the window or the context is lacking, nothing is painted, and the image drawing below is not
    // used in its place.
    if (pfnBarre && pclJauge->hGetHwnd() && contexte.hDC)
      CallWindowProcW(pfnBarre, pclJauge->hGetHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(contexte.hDC),
                      kImpressionBarre);
    return;
  }
  CRenduControle::PeintContenu(contexte);
}

// ---- Properties

const ox::PropertyTable& CChampJaugeInfinie::ProprietesClasse() {
  using ox::PropertyChange;
  // Built once, at the first call, on top of the image control's table.
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampJaugeInfinie>(
      CChampImage::ProprietesClasse(),
      {
          {Property::AnimatedImageStrip,
           [](CChampJaugeInfinie& jauge, CValeur& resultat) { resultat.SetEntier(jauge.m_nMode); },
           [](CChampJaugeInfinie& jauge, CValeur& valeur) {
             const int32_t nMode = nValeurEntier(valeur);
             if (nMode < ox::kGaugeMarquee || nMode > ox::kGaugeImageStrip || nMode == jauge.m_nMode)
               return PropertyChange::Unchanged;
             // Stored before the window is made again, because pszGetNomClasse reads it to choose
             // the class. Going from 0 to 1 also remakes the window, though both show the same
             // bar.
             jauge.m_nMode = nMode;
             // The native window's class follows the mode: the window is made again, which starts it.
             if (const HWND hWnd = jauge.hGetHwnd()) jauge.RecreeFenetre(GetParent(hWnd));
             return PropertyChange::Changed;
           }},
          {Property::Image,
           [](CChampJaugeInfinie& jauge, CValeur& resultat) { resultat.SetChaine(jauge.m_sNomBande.pszOuVide()); },
           [](CChampJaugeInfinie& jauge, CValeur& valeur) {
             // The text may lie in this value after a conversion, so it has to live until Affecte
             // has taken it.
             CValeur porteur;
             const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
             jauge.m_sNomBande.Affecte(psz ? psz : L"");
             jauge.RedemarreBande();
           }},
          {Property::FrameCount,
           [](CChampJaugeInfinie& jauge, CValeur& resultat) { resultat.SetEntier(jauge.m_nNombreImages); },
           [](CChampJaugeInfinie& jauge, CValeur& valeur) {
             const int32_t n = nValeurEntier(valeur);
             // Refusing zero and below keeps the count fit to divide the cycle by; the same count
             // again does not restart the strip.
             if (n <= 0 || n == jauge.m_nNombreImages) return PropertyChange::Unchanged;
             jauge.m_nNombreImages = n;
             jauge.RedemarreBande();
             return PropertyChange::Changed;
           }},
          {Property::AnimationDuration,
           [](CChampJaugeInfinie& jauge, CValeur& resultat) {
             resultat.SetEntier(jauge.m_nDureeCycle / kMillisecondesParCentieme);
           },
           [](CChampJaugeInfinie& jauge, CValeur& valeur) {
             // The cap comes before the multiplication so that the product cannot overflow:
             // 2147483647 / 10 is 214748364, which gives at most 2147483640 ms.
             const int32_t n = nValeurEntier(valeur);
             if (n <= 0) return PropertyChange::Unchanged;
             // The longest cycle is the longest that milliseconds hold.
             jauge.m_nDureeCycle = std::min(n, INT32_MAX / kMillisecondesParCentieme) * kMillisecondesParCentieme;
             jauge.RedemarreBande();
             return PropertyChange::Changed;
           }},
          {Property::ImageAnimationFlag,
           [](CChampJaugeInfinie& jauge, CValeur& resultat) { resultat.SetType1(jauge.m_bAnimation); },
           [](CChampJaugeInfinie& jauge, CValeur& valeur) {
             // Held as 0 or 1. The restart is what passes it to the animation, as its loop
             // parameter.
             jauge.m_bAnimation = bValeurBooleen(valeur) ? 1 : 0;
             jauge.RedemarreBande();
           }},
          {Property::CellInteger175,
           [](CChampJaugeInfinie& jauge, CValeur& resultat) { resultat.SetEntier(int32_t(jauge.m_nCouleur)); },
           [](CChampJaugeInfinie& jauge, CValeur& valeur) { jauge.m_nCouleur = uint32_t(nValeurEntier(valeur)); }},
      });
  return table;
}

// ---- Description

void CChampJaugeInfinie::SauveDescriptionType(CFluxMemoire& flux) {
  CChampImage::SauveDescriptionType(flux);
  flux.EcritEntier(uint32_t(ox::kGaugeRecordVersion));
  // Not used again by name: its lifetime is what encloses the fields below.
  const ox::BlocEcrit bloc(flux);
  // ChargeDescriptionType reads these fields in this same order. The colour and the duration come
  // last, as the versions that brought them added them at the end.
  ox::EcritSigne(flux, m_nMode);
  ox::EcritTexte(flux, m_sNomBande);
  ox::EcritSigne(flux, m_nNombreImages);
  ox::EcritSigne(flux, m_bAnimation);
  flux.EcritEntier(m_nCouleur);
  ox::EcritSigne(flux, m_nDureeCycle);
}

void CChampJaugeInfinie::ChargeDescriptionType(CFluxMemoire& flux) {
  CChampImage::ChargeDescriptionType(flux);
  // The version decides which fields are read: 2001 ends with the loop flag, 2002 adds the colour,
  // 2003 the duration. Versions above that, up to 2101, are read as far as the duration.
  const int32_t nVersion = nLitVersionSignee(flux, ox::kGaugeRecordLowest, ox::kGaugeRecordHighest);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  m_nMode = ox::nLitMotSigne(flux);
  ox::LitTexte(flux, m_sNomBande);
  m_nNombreImages = ox::nLitMotSigne(flux);
  m_bAnimation = ox::nLitMotSigne(flux);
  // A field that the version lacks leaves its member as it was: in a new gauge, 0x808080 for the
  // colour and 2000 ms for the cycle.
  if (nVersion >= ox::kGaugeVersionColour) m_nCouleur = ox::nLitMot(flux);
  if (nVersion >= ox::kGaugeVersionDuration) m_nDureeCycle = ox::nLitMotSigne(flux);
  bloc.Ferme();
}
