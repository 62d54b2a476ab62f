// The image control: creation, the window it makes, its messages and its description record.
#include "controls/media/image/image.h"

#include <shellapi.h>

#include <new>
#include <utility>

#include <ox220obj/painter_image.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/keep_alive.h"
#include "controls/base/mouse_cursor.h"
#include "controls/base/object_creator.h"
#include "controls/media/image/image_controller.h"
#include "controls/media/image/image_interface.h"
#include "controls/media/image/image_view.h"
#include "controls/table/table/table_details.h"
#include "core/containers/identifier_allocator.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// The events the control raises, then the mouse events its window hears of.
const int32_t kEvenementsImage[] = {ox::kEventReset, ox::kEventClick, ox::kEventPictureDrag, ox::kEndOfIdentifierList};
const int32_t kEvenementsSourisImage[] = {ox::kEventHoverEnter, ox::kEventHoverLeave, ox::kEventDoubleClick,
                                          ox::kEndOfIdentifierList};

// Both factory types make the same control; what each exposes is the component record's business.
const ox::FactoryRegistration gEnregistrement(ox::kImageType, &CChampImage::hrCree);
const ox::FactoryRegistration gEnregistrementVariante(ox::kImageVariantType, &CChampImage::hrCree);

// Two reserved words of version 8, three of versions 9 and 10, stored as zero and skipped on reading.
constexpr double kZoomReserve = 100.0;
// The action code under which the statistics time a click on a picture.
constexpr int32_t kActionClicImage = 11;
}  // namespace

// ---- The scroll manager

HWND CDefilementImage::hGetFenetreDefilee() { return m_image.hGetHwnd(); }
void CDefilementImage::GetTailleClientDefilee(SIZE& taille) {
  if (m_image.bCalculBarres())
    m_image.GetTailleDisponible(taille);
  else
    m_image.GetTailleVue(taille);
}
CChamp* CDefilementImage::pclGetAscenseurLie(int32_t nBarre) {
  return m_image.pclGetBarreDefilement(nBarre == SB_VERT ? ox::kScrollBarVertical : ox::kScrollBarHorizontal);
}
void CDefilementImage::AfficheBarre(CChamp* pclBarre, bool bAffiche) {
  if (!pclBarre) return;
  pclBarre->EtatAffichage().bVisible = bAffiche;
  if (const HWND hBarre = pclBarre->hGetHwnd()) ShowWindow(hBarre, bAffiche ? SW_SHOWNA : SW_HIDE);
}
void CDefilementImage::GetTailleContenuDefile(SIZE& taille) { m_image.GetTailleContenu(taille); }
CChamp* CDefilementImage::pclGetChampDefile() { return &m_image; }
bool CDefilementImage::bDefilementDroiteAGauche() {
  const HWND hWnd = m_image.hGetHwnd();
  return hWnd && (GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

// The picture moves: the whole client area is drawn again at the new positions.
void CDefilementImage::DefileContenu(int32_t, int32_t, bool bSansMiseAJour) {
  m_image.Invalide(nullptr, 0);
  if (!bSansMiseAJour)
    if (const HWND hWnd = m_image.hGetHwnd()) UpdateWindow(hWnd);
}

// ---- Creation and life

HRESULT CChampImage::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampImage>(ppObjet, &CChampImage::hrInitialise);
}

CChampImage::CChampImage() : m_clDefilement(*this) {
  InitializeCriticalSection(&m_csValeurAsynchrone);
  m_clParamImage.SetModeAffichage(ox::kDisplayNatural);
  m_clDefilement.SetActif(true);
}

CChampImage::~CChampImage() {
  ox::LibereFenInterneHote(std::exchange(m_pclFenetreChargement, nullptr));
  DetruitFenetre();
  ArreteAnimation();
  LibereAnimation();
  if (m_bCadreImage) m_clCadreImage.SetSource(nullptr);
  if (m_hCurseurDefilement) DestroyCursor(std::exchange(m_hCurseurDefilement, nullptr));
  m_clSource.Libere();
  m_clProprietaire.Libere();
  LibereRenduImage();
  LiberePeintreImage(false);
  if (m_pclImageDessin) std::exchange(m_pclImageDessin, nullptr)->nLibere();
  if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
  LibereRendu();
  DeleteCriticalSection(&m_csValeurAsynchrone);
}

HRESULT CChampImage::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleImage(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

HRESULT CChampImage::hrInitialise() {
  if (FAILED(hrInitialiseStyle())) return E_FAIL;
  CreeAnimation();
  return S_OK;
}

const int32_t* CChampImage::pnGetListeNumeros1() const { return kEvenementsImage; }
const int32_t* CChampImage::pnGetListeNumeros2() const { return kEvenementsSourisImage; }

void* CChampImage::pclCreeInterface() { return static_cast<CInterfaceChamp*>(new CInterfaceChampImage(*this)); }

CVueChamp* CChampImage::pclCreeVue() { return new CRenduControle(this); }

CControleur* CChampImage::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurImage(this) : nullptr;
}

CRenduControle* CChampImage::pclGetRendu() const { return static_cast<CRenduControle*>(pclGetVue()); }

CControleurImage* CChampImage::pclGetControleurImage() const {
  return static_cast<CControleurImage*>(pclGetControleur());
}

// A control of the family with a style element of its own kind has no image part.
CElementStyleImage* CChampImage::pclGetStyleImage() const { return dynamic_cast<CElementStyleImage*>(pclGetStyle()); }

CElementStyleEtats* CChampImage::pclGetStyleBarres() const {
  CElementStyleImage* pclStyle = pclGetStyleImage();
  return pclStyle ? &pclStyle->etats : nullptr;
}

void CChampImage::OnFenetreCreee() {
  CChampWin32::OnFenetreCreee();
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (m_bCliquable) SetCurseurHandle(LoadCursorW(nullptr, IDC_ARROW));
  if (m_bDefilement && !m_hCurseurDefilement)
    m_hCurseurDefilement = LoadCursorW(ghModuleBibliotheque, MAKEINTRESOURCEW(ox::kImageScrollCursor));
  // A picture is never mirrored.
  const LONG nEtendu = GetWindowLongW(hWnd, GWL_EXSTYLE);
  if (nEtendu & WS_EX_LAYOUTRTL) SetWindowLongW(hWnd, GWL_EXSTYLE, nEtendu & ~WS_EX_LAYOUTRTL);
  m_clDefilement.SetActif(m_bDefilement != 0);
  m_clDefilement.Initialise();
  CreeBarresDefilement();
  // A picture file dragged from the shell onto an image shows; the controls built on it draw their own content.
  if (nGetType() == ox::kImageType || nGetType() == ox::kImageVariantType) DragAcceptFiles(hWnd, TRUE);
  // The picture named before the window existed loads now.
  if (!m_sNomImage.bVide() && !m_pclImage) ChargeImage();
  DemarreAnimation(0);
}

// ---- Messages

const CChampImage::Carte& CChampImage::CarteMessages() const {
  static const Carte carte(CChampWin32::CarteMessages(),
                           {
                               Entree(WM_PAINT, &CChampImage::OnPeinture),
                               Entree(ox::kMessageSuspendPainting, &CChampImage::OnSuspendPeinture),
                               Entree(ox::kMessageReloadPicture, &CChampImage::OnRechargeImage),
                           });
  return carte;
}

LRESULT CChampImage::OnPeinture(WPARAM wParam, LPARAM lParam) {
  // The paint that a burst of redraw requests asked for takes requests again, even while drawing is suspended.
  ReprendInvalidations();
  if (m_bDessinSuspendu) {
    ValidateRect(hGetHwnd(), nullptr);
    return 0;
  }
  const Traitement pfnSuivant = CChampWin32::CarteMessages().pfnCherche(WM_PAINT);
  return pfnSuivant ? (this->*pfnSuivant)(wParam, lParam) : DefWindowProcW(hGetHwnd(), WM_PAINT, wParam, lParam);
}

LRESULT CChampImage::OnSuspendPeinture(WPARAM wParam, LPARAM) {
  m_bDessinSuspendu = int32_t(wParam);
  return 1;
}

LRESULT CChampImage::OnRechargeImage(WPARAM, LPARAM) {
  ChargeImage();
  return 0;
}

void CChampImage::EnvoieNotification18() { nEnvoieNotification(ox::kEventClick); }

void CChampImage::EnvoieNotification18Chronometree() {
  const ox::KeepAlive alive(*this);
  CChronoAction chrono;
  chrono.nCodeAction = kActionClicImage;
  chrono.Demarre(this);
  nEnvoieNotification(ox::kEventClick);
  if (!alive.Continue()) {
    chrono.Annule();
    return;
  }
  chrono.Arrete();
}

void CChampImage::GetLibelleTrace(CChaine& sLibelle) {
  if (bImageADecodeur() && !m_sNomImage.bVide())
    sLibelle.AffecteConcatenation(pszGetNom(), L" - ", m_sNomImage.psz());
  else
    sLibelle.Affecte(pszGetNom());
}

bool CChampImage::bLaissePasserSouris() {
  if (m_bCliquable || m_bDefilement) return false;
  // A tooltip or a cursor of its own is for the mouse over the picture.
  if (*pszGetBulle() || Curseur().bEstDefini()) return false;
  // So is a style that shows the mouse over the control.
  if (bEtatSurvol(true)) return false;
  // So does an image whose window has code for the hover events.
  return !bNotificationEntreeSortie();
}

bool CChampImage::bPrendMolette() { return m_bDefilement != 0 && CChamp::bEstActif(); }

// ---- Description record

void CChampImage::SauveDescriptionType(CFluxMemoire& flux) {
  SauveDescription(flux, this);
  EcritDescriptionImage(flux);
}

void CChampImage::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  LitDescriptionImage(flux);
}

void CChampImage::EcritDescriptionImage(CFluxMemoire& flux) {
  flux.EcritEntier(uint32_t(ox::kImageRecordVersion));
  flux.EcritEntier(uint32_t(m_bCliquable));
  flux.EcritRect(m_rcSource);
  flux.EcritChaineUTF8(m_sNomImage.psz(), true);
  m_clParamImage.Ecrit(flux);
  flux.EcritEntier(uint32_t(m_bAnimeInitial));
  flux.EcritEntier(uint32_t(m_nOptionCliquable));
  const ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(m_nModeAnimation));
  if (m_pclAnimation) m_pclAnimation->Ecrit(flux);
  flux.EcritEntier(uint32_t(m_bCadreImage));
  if (m_bCadreImage) m_clCadreImage.Ecrit(flux);
  flux.EcritEntier(uint32_t(m_nOptionSansEditeur));
  flux.EcritEntier(uint32_t(m_bDefilement));
  flux.EcritEntier(0);
  flux.EcritEntier(0);
  flux.EcritEntier(uint32_t(m_nValeurDescription));
  flux.EcritEntier(0);
  if (CElementStyleEtats* pclEtats = pclGetStyleBarres()) {
    pclEtats->Ecrit(flux);
  } else {
    CElementStyleEtats etats(pclGetMesure());
    etats.Ecrit(flux);
  }
  flux.EcritEntier(0);
  flux.EcritDouble(kZoomReserve);
  flux.EcritDouble(kZoomReserve);
  flux.EcritEntier(0);
  flux.EcritEntier(uint32_t(m_bSuiviRechargement));
  flux.EcritEntier(uint32_t(m_bChargementAsynchrone));
  flux.EcritEntier(uint32_t(m_nOptionVersion13));
}

void CChampImage::LitDescriptionImage(CFluxMemoire& flux) {
  const int32_t nVersion = nLitVersionSignee(flux, ox::kImageRecordLowest, ox::kImageRecordHighest);
  m_bCliquable = ox::nLitMotSigne(flux);
  flux.LitRect(m_rcSource);
  CChaine sNomIgnore;  // the picture is set afterwards through its property
  ox::LitTexte(flux, sNomIgnore);
  m_clParamImage.Lit(flux);
  if (nVersion <= ox::kImageVersionClickOption) m_rcSource.right = m_rcSource.bottom = -1;
  if (nVersion >= ox::kImageVersionAnimation) {
    m_bAnimeInitial = ox::nLitMotSigne(flux);
    m_bAnimationActive = m_bAnimeInitial;
  }
  m_nOptionCliquable = nVersion >= ox::kImageVersionClickOption ? ox::nLitMotSigne(flux) : 1;
  if (nVersion < ox::kImageVersionBlock) {
    // An older record kept the animation's settings in the display parameters.
    m_nModeAnimation = ox::kImageAnimationCells;
    CreeAnimation();
    ConfigureAnimation();
    return;
  }
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  const int32_t nMode = ox::nLitMotSigne(flux);
  m_nModeAnimation = nMode == 0 ? ox::kImageAnimationCells : nMode;
  CreeAnimation();
  if (nMode != 0 && m_pclAnimation) m_pclAnimation->Lit(flux);
  if (nVersion >= ox::kImageVersionFrame) {
    m_bCadreImage = ox::nLitMotSigne(flux);
    if (m_bCadreImage) m_clCadreImage.Lit(flux);
  }
  if (nVersion >= ox::kImageVersionNoEditor) m_nOptionSansEditeur = ox::nLitMotSigne(flux);
  if (nVersion >= ox::kImageVersionScrolling) {
    m_bDefilement = ox::nLitMotSigne(flux);
    ox::nLitMot(flux);
    ox::nLitMot(flux);
    m_nValeurDescription = ox::nLitMotSigne(flux);
    ox::nLitMot(flux);
    if (CElementStyleEtats* pclEtats = pclGetStyleBarres()) {
      pclEtats->Lit(flux);
    } else {
      CElementStyleEtats etats(pclGetMesure());
      etats.Lit(flux);
    }
  }
  if (nVersion >= ox::kImageVersionReserve9) ox::nLitMot(flux);
  if (nVersion == ox::kImageVersionReserve9) {
    ox::nLitMot(flux);
    ox::nLitMot(flux);
  } else if (nVersion >= ox::kImageVersionZoomReserve) {
    ox::dLitReel(flux);
    ox::dLitReel(flux);
    ox::nLitMot(flux);
  }
  if (nVersion >= ox::kImageVersionReload) {
    m_bSuiviRechargement = ox::nLitMotSigne(flux);
    m_bChargementAsynchrone = ox::nLitMotSigne(flux);
  }
  if (nVersion >= ox::kImageVersionOption13) m_nOptionVersion13 = ox::nLitMotSigne(flux);
  bloc.Ferme();
  m_clDefilement.SetActif(m_bDefilement != 0);
  AppliqueStyleBarres();
}

// ---- Style record

// The image family's part of a style copy: a block holding the tag and the frames of the scroll bars' states.
void CChampImage::EcritStyleType(CFluxMemoire& flux) {
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(ox::kImageStyleTag));
  if (CElementStyleEtats* pclEtats = pclGetStyleBarres()) {
    pclEtats->Ecrit(flux);
  } else {
    CElementStyleEtats etats(pclGetMesure());
    etats.Ecrit(flux);
  }
}

// An older record ends before the block; a block of another tag is passed over.
void CChampImage::LitStyleType(CFluxMemoire& flux) {
  if (flux.nReste() < sizeof(uint32_t)) return;
  const uint32_t nDebut = flux.nPosition();
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  if (flux.nPosition() + sizeof(uint32_t) <= nDebut + bloc.nTaille()) {
    const int32_t nBalise = ox::nLitMotSigne(flux);
    if (nBalise >= ox::kImageStyleTag && nBalise <= ox::kImageStyleTagLast) {
      if (CElementStyleEtats* pclEtats = pclGetStyleBarres()) {
        pclEtats->Lit(flux);
      } else {
        CElementStyleEtats etats(pclGetMesure());
        etats.Lit(flux);
      }
    }
  }
  bloc.Ferme();
  // The bars take their new frames.
  AppliqueStyleBarres();
  if (hGetHwnd()) MetAJourBarres();
}

void CChampImage::AppliqueStyleBarres() {
  for (const int32_t nBarre : {ox::kScrollBarVertical, ox::kScrollBarHorizontal}) {
    CChamp* pclBarre = pclGetBarreDefilement(nBarre);
    if (!pclBarre) continue;
    ChargeBarreDefilement(pclBarre);
    if (const HWND hBarre = pclBarre->hGetHwnd()) InvalidateRect(hBarre, nullptr, FALSE);
  }
}
