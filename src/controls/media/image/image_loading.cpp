// The image control's picture: from a name (file, resource, named image), from bytes or from a value; its
// displayed size, the best size of an icon, the source rectangle and the warning for pictures far too large.
#include <windows.h>

#include <stdio.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include <ox220obj/drawing_module.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/value.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_images.h"
#include "controls/base/control_warnings.h"
#include "controls/media/image/image.h"
#include "controls/media/image/image_view.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/files/file_extensions.h"
#include "core/system/remote_session.h"
#include "draw/context/drawing_module_request.h"
#include "draw/frames/frame_style.h"
#include "draw/images/image_mode_codes.h"
#include "windows/window/image_value.h"

namespace {
constexpr wchar_t kEchappement = 0x1B;
// Loading modes handed to the loader.
constexpr int32_t kModeChargementNormal = 0;
constexpr int32_t kModeChargementReduit = 2;
// A text longer than this many characters (520 bytes of UTF-16, 260 of 8-bit text) is picture bytes, never a name.
constexpr size_t kCaracteresNomMaximum = 260;

bool bContientEchappement(const wchar_t* psz) { return psz && wcschr(psz, kEchappement); }

// The virtual machine's fetch of a web address into bytes, and the call that ends the fetch.
constexpr int32_t kFamilleWeb = 10;
constexpr int32_t kFonctionChargeURL = 61;
constexpr int32_t kFonctionFinChargeURL = 62;
// A fetch on the control's own context that takes this long (ms) is reported in the runtime's diagnostic mode.
constexpr uint32_t kDureeFetchLente = 1000;

bool gbOptionExecution11 = false;
}  // namespace

bool ox::bOptionExecution11() { return gbOptionExecution11; }
// TODO(functions): the language's library-options function (function 303) sets and clears this as its option 11.
void ox::SetOptionExecution11(bool bActive) { gbOptionExecution11 = bActive; }

bool bEstURL(const wchar_t* pszTexte) {
  return pszTexte && (_wcsnicmp(pszTexte, L"http:", 5) == 0 || _wcsnicmp(pszTexte, L"https:", 6) == 0);
}

// ---- Loading mode

int32_t CChampImage::nGetModeChargement(const wchar_t* pszNom) {
  if (bExtensionIco(pszNom) && bSessionDistante()) return kModeChargementReduit;
  if (ox::bOptionExecution11()) {
    SIZE client{};
    GetTailleClient(client);
    if (int64_t{client.cx} * client.cy > ox::kLargeClientArea) return kModeChargementReduit;
  }
  const uint32_t nOptions = m_clParamImage.nGetOptions();
  const bool bAjuste =
      (nOptions & ox::kImageFlagQuality) || m_clParamImage.nGetReglageA() || m_clParamImage.nGetReglageB();
  if ((bExtensionPng(pszNom) || bExtensionIco(pszNom)) && bAjuste && !bAnimationPossible(0) && !bStyleAPartieImage())
    return ox::kImageLoadQuality;
  return kModeChargementNormal;
}

// Under a style with an image part, a picture keeps the ordinary decoding.
bool CChampImage::bStyleAPartieImage() const {
  CElementStyleImage* pclStyle = pclGetStyleImage();
  return pclStyle && pclStyle->bAPartieImage();
}

// ---- By name

IImagePeintre* CChampImage::pclChargeImageNom(const wchar_t* pszNom, int32_t nMode, SIZE& taille) {
  // The window may redirect the name.
  CChaine sTraduit;
  if (bTraduitNomImage(pszNom, sTraduit)) pszNom = sTraduit.pszOuVide();
  IImagePeintre* pclImage = ChargeImagePeintre(pszNom, uint32_t(nMode), taille);
  if (!pclImage && pszNom && *pszNom) ErreurAvertissement(this, false, ox::kWarningImageMissing, pszNom);
  return pclImage;
}

void CChampImage::AttacheCadre() {
  if (!m_bCadreImage) return;
  m_clCadreImage.SetSource(m_pclImage);
  m_clCadreImage.paramImage.SetOptions(m_clParamImage.nGetOptions());
}

void CChampImage::AppliqueImageChargee(IImagePeintre* pclNouvelle, SIZE taille) {
  LibereImage();
  m_pclImage = pclNouvelle;
  SetTailleImage(taille.cx, taille.cy);
  ChoisitImageIcone();
  AttacheCadre();
  CalculeRectSource();
  BorneRectSource();
}

bool CChampImage::SetImage(const wchar_t* pszNom, bool bLibereSiEchec) {
  if (!pszNom) return false;
  if (bContientEchappement(pszNom)) {
    SetNomImage(pszNom);
    return true;
  }
  if (bEstURL(pszNom)) {
    CValeur octets;
    ChargeURL(pszNom, octets, false);
    CChaineVMA tampon;
    if (octets.nCode() == uint8_t(ox::TypeCode::kVmBytes) && octets.nGetTamponVM(tampon) == 0)
      SetImageMemoire(tampon.pTexte(), uint32_t(std::max(0, int32_t(tampon.nLongueur()))));
    else
      SetImageMemoire(nullptr, 0);
    return true;
  }
  // Under a group, a new picture starts the display parameters' drawings again from the first.
  if (bOptionGroupe())
    if (IAnimationImage* pclFrames = m_pclImage ? m_pclImage->pclGetAnimation() : nullptr;
        pclFrames && pclFrames->nGetNombreImages() > 1)
      m_clParamImage.SetDessinCourant(1);
  const int32_t nMode = nGetModeChargement(pszNom);
  m_sNomImage.Affecte(pszNom);
  IImagePeintre* pclNouvelle = nullptr;
  SIZE taille{};
  pclNouvelle = pclChargeImageNom(pszNom, nMode, taille);
  if (!pclNouvelle) {
    if (bLibereSiEchec) LibereImage();
    MetAJourDefilement(false);
    return false;
  }
  AppliqueImageChargee(pclNouvelle, taille);
  if (hGetHwnd()) {
    // A picture of one frame of its own plays the control's cells: that start also runs over a remote session.
    IAnimationImage* pclAnimation = m_pclImage->pclGetAnimation();
    const bool bPremiere = (!pclAnimation || !pclAnimation->bEstActive() || pclAnimation->nGetNombreImages() <= 1) &&
                           m_nModeAnimation == ox::kImageAnimationCells;
    if (bPremiere) m_bPremiereImageAnimee = 1;
    DemarreAnimation(bPremiere ? 1 : 0);
  }
  if (!bDansTableau()) {
    SIZE client{};
    GetTailleClient(client);
    VerifieTailleImage(client.cx, client.cy);
  }
  return true;
}

void CChampImage::SetNomImage(const wchar_t* pszNom) {
  if (!pszNom) {
    m_sNomImage.Vide();
    return;
  }
  // The same picture, playing its cells through the control's own animation, stays as it is.
  if (m_pclImage && bAnimationControleEnMarche() && wcscmp(m_sNomImage.pszOuVide(), pszNom) == 0) return;
  m_sNomImage.Affecte(pszNom);
  if (!hGetHwnd()) return;
  ChargeImage();
  CalculeRectSource();
  BorneRectSource();
}

void CChampImage::ChargeImage() {
  const HWND hWnd = hGetHwnd();
  if (hWnd && GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) {
    SendMessageW(hWnd, ox::kMessageReloadPicture, 0, 0);
    return;
  }
  ArreteAnimation();
  if (!bContientEchappement(m_sNomImage.pszOuVide())) {
    // The new picture replaces the old one whole, the state cells cut from it included.
    IImagePeintre* pclNouvelle = nullptr;
    SIZE taille{};
    if (!m_sNomImage.bVide())
      pclNouvelle = pclChargeImageNom(m_sNomImage.psz(), nGetModeChargement(m_sNomImage.psz()), taille);
    AppliqueImageChargee(pclNouvelle, taille);
  } else {
    // A marked-up name keeps the picture that the control has.
    ChoisitImageIcone();
    AttacheCadre();
    CalculeRectSource();
    BorneRectSource();
  }
  DemarreAnimation(0);
  if (m_bSuiviRechargement) RedresseImageExif();
}

void CChampImage::LibereImage() {
  ArreteAnimation();
  // The cells of a picture of states are cut again from the next picture.
  m_clImagesEtats.DetacheHote();
  if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
  if (m_bCadreImage) m_clCadreImage.SetSource(nullptr);
}

void CChampImage::SetImageObjet(IImagePeintre* pclImage) {
  if (pclImage) pclImage->nAjouteReference();
  // The picture given replaces the image value kept to be taken again under a new display mode.
  OublieValeurConservee();
  LibereImage();
  m_pclImage = pclImage;
  AttacheCadre();
  PrendTailleImage();
  CalculeRectSource();
  BorneRectSource();
}

// ---- From the web

void CChampImage::ChargeURL(const wchar_t* pszAdresse, CValeur& resultat, bool bContexteSepare) {
  auto* pclVM = static_cast<IMachineVirtuelle*>(pclGetContexteExecution());
  if (!pclVM || !pszAdresse) return;
  const DWORD nDebut = GetTickCount();
  // A fetch away from the control's thread runs on a context of its own, made for it and given back after it.
  IMachineVirtuelle* pclSepare = nullptr;
  void* pclAuxiliaire = nullptr;
  if (bContexteSepare) {
    // Once per process, whoever asks first.
    static const bool gbServicePret = [pclVM] {
      CXError erreur;
      return pclVM->bInitialiseService(ox::kRuntimeServiceSeparateContext, &erreur) != 0;
    }();
    (void)gbServicePret;
    CXError erreur;
    pclSepare = pclVM->pclCreeContexte(ox::kRuntimeServiceSeparateContext, L"", &pclAuxiliaire, &erreur);
    if (!pclSepare) return;
  }
  IMachineVirtuelle* pclAppel = pclSepare ? pclSepare : pclVM;
  // The fetch's errors are the virtual machine's: an unreachable address leaves the result without bytes.
  CXError erreur;
  CValeur adresse(pszAdresse);
  if (pclAppel->bEmpileParametre(&adresse, &erreur)) {
    pclAppel->PrepareResultat(&resultat);
    pclAppel->nAppelleFonction(kFamilleWeb, kFonctionChargeURL, pclAppel->nGetModeChaine(), 1, &erreur);
    CXError erreurFin;
    pclAppel->nAppelleFonction(kFamilleWeb, kFonctionFinChargeURL, pclAppel->nGetModeChaine(), 0, &erreurFin);
  }
  const uint32_t nDuree = GetTickCount() - nDebut;
  if (!pclSepare && nDuree >= kDureeFetchLente && pclVM->bModeDiagnostic()) {
    wchar_t szSecondes[32];
    swprintf(szSecondes, std::size(szSecondes), L"%1.3f", double(nDuree) / 1000.0);
    ErreurAvertissement(this, false, ox::kWarningSlowWebFetch, pszAdresse, szSecondes);
  }
  if (pclSepare) pclSepare->LibereContexte(pclAuxiliaire);
}

// ---- From bytes

int32_t CChampImage::nGetModeChargementOctets(const void* pOctets, uint32_t nTaille) {
  static constexpr uint8_t kSignaturePng[] = {0x89, 'P', 'N', 'G'};
  const bool bPng =
      pOctets && nTaille >= sizeof kSignaturePng && memcmp(pOctets, kSignaturePng, sizeof kSignaturePng) == 0;
  if (bPng && (m_clParamImage.nGetOptions() & ox::kImageFlagQuality) && !bAnimationPossible(0) && !bStyleAPartieImage())
    return ox::kImageLoadQuality;
  // A circular frame draws the picture smoothed whatever it holds.
  CElementStyle* pclStyle = pclGetStyle();
  if (pclStyle && pclStyle->cadre().nGenre == ox::kFrameCircle) return ox::kImageLoadQuality;
  return kModeChargementNormal;
}

IImagePeintre* CChampImage::pclDecodeOctets(const void* pOctets, uint32_t nTaille, IImagePeintre* pclImage) {
  if (!pOctets || nTaille == 0) return nullptr;
  IImagePeintre* pclNouvelle =
      pclImage ? pclImage : pclCreeImagePeintre(uint32_t(nGetModeChargementOctets(pOctets, nTaille)));
  if (!pclNouvelle) return nullptr;
  if (pclNouvelle->bChargeMemoire(pOctets, nTaille, ox::kImageFormatMemory, 0)) return pclNouvelle;
  if (!pclImage) pclNouvelle->nLibere();
  return nullptr;
}

bool CChampImage::SetImageMemoire(const void* pOctets, uint32_t nTaille) {
  ArreteAnimation();
  m_sNomImage.Vide();
  LibereImage();
  IImagePeintre* pclNouvelle = pclDecodeOctets(pOctets, nTaille, nullptr);
  if (!pclNouvelle) return false;
  m_pclImage = pclNouvelle;
  PrendTailleImage();
  AttacheCadre();
  CalculeRectSource();
  BorneRectSource();
  DemarreAnimation(0);
  return true;
}

// ---- Values

bool CChampImage::bConvertitValeur(bool bLibereSiEchec, CValeur valeur) {
  // Any value given replaces the image value kept to be taken again, an adopted picture too: a new display mode
  // would bring the former picture back.
  OublieValeurConservee();
  // An image value: its picture is taken as it is when it may be, else it stands for the name it was loaded from.
  if (const CImageValeur* pclObjet = CImageValeur::pclDepuisValeur(valeur)) {
    if (bAdopteObjetImage(valeur)) return true;
    const wchar_t* pszNom = pclObjet->pszGetNom();
    if (pszNom && *pszNom && !bEstURL(pszNom)) valeur = CValeur(pszNom);
  }
  const uint8_t nCode = valeur.nCode();
  if (nCode != uint8_t(ox::TypeCode::kVmBytes) && m_pclImageRendue) {
    // A named picture given while a rendering exists is drawn over that rendering, which stays. Its 8-bit text is
    // read in the control's code page.
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur, int32_t(nGetPageCode()));
    if (bContientEchappement(pszTexte)) {
      SetNomImage(pszTexte);
      return true;
    }
  }
  // Any other value replaces what the rendering and the drawing show.
  LibereRenduImage();
  FinDessin();
  const bool bPris = bConvertitEnImage(bLibereSiEchec, valeur);
  // A source attached to the control gives way to the value, except in a chart, whose source draws it.
  if (nGetType() != ox::nIdType(ox::ControlType::Chart)) m_clProprietaire.Libere();
  if (!bPris) return false;
  DemarreAnimationGif();
  if (m_bSuiviRechargement) RedresseImageExif();
  return true;
}

bool CChampImage::bConvertitEnImage(bool bLibereSiEchec, const CValeur& valeur) {
  if (valeur.nCode() == uint8_t(ox::TypeCode::kLibraryObject)) {
    SetImageDepuisObjet(valeur);
    return true;
  }
  if (valeur.nCode() == uint8_t(ox::TypeCode::kVmBytes)) {
    CChaineVMA octets;
    if (valeur.nGetTamponVM(octets) != 0) return false;
    SetImageMemoire(octets.pTexte(), uint32_t(std::max(0, int32_t(octets.nLongueur()))));
  } else {
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
    if (!pszTexte) return false;
    // A text too long for a name holds the picture's bytes, marked up or not: a named picture's text shorter than
    // that stays a name.
    if (wcslen(pszTexte) > kCaracteresNomMaximum) {
      CValeur octets(valeur);
      CChaineVMA tampon;
      if (octets.nConvertitType(uint16_t(ox::TypeCode::kVmBytes)) != 0 || octets.nGetTamponVM(tampon) != 0) {
        if (bLibereSiEchec) LibereImage();
        return false;
      }
      SetImageMemoire(tampon.pTexte(), uint32_t(std::max(0, int32_t(tampon.nLongueur()))));
    } else if (!SetImage(pszTexte, bLibereSiEchec)) {
      return false;
    }
  }
  return true;
}

bool CChampImage::bAdopteObjetImage(const CValeur& valeur) {
  const CImageValeur* pclObjet = CImageValeur::pclDepuisValeur(valeur);
  // A control that a host draws (a table's column control) takes the value by its name.
  if (!pclObjet || bOptionGroupe() || !(pclObjet->nGetDrapeaux() & ox::kImageValueAdoptable) || pclGetHoteDessin())
    return false;
  IImagePeintre* pclImage = pclObjet->pclGetImage();
  if (!pclImage) return false;
  // A GIF taken so plays, as one given by name does.
  pclImage->nAjouteReference();
  AdopteImage(pclImage, pclObjet->pszGetNom());
  return true;
}

void CChampImage::OublieValeurConservee() {
  m_vValeurConservee.Vide();
  m_bValeurConservee = false;
}

void CChampImage::SetImageDepuisObjet(const CValeur& valeur) {
  ArreteAnimation();
  LibereImage();
  const CImageValeur* pclObjet = CImageValeur::pclDepuisValeur(valeur);
  IImagePeintre* pclImage = pclObjet ? pclObjet->pclGetImage() : nullptr;
  if (!pclImage) return;
  // Kept to be taken again when the display mode changes.
  if (&valeur != &m_vValeurConservee) {
    m_vValeurConservee = valeur;
    m_bValeurConservee = true;
  }
  pclImage->nAjouteReference();
  m_pclImage = pclImage;
  PrendTailleImage();
  AttacheCadre();
  CalculeRectSource();
  BorneRectSource();
  DemarreAnimation(0);
}

// ---- EXIF orientation

namespace {
// Replaces the picture with a new one (its reference) when there is one; true then.
bool bRemplace(IImagePeintre*& pclImage, IImagePeintre* pclNouvelle) {
  if (!pclNouvelle) return false;
  pclImage->nLibere();
  pclImage = pclNouvelle;
  return true;
}
}  // namespace

void CChampImage::RedresseImageExif() {
  if (!m_pclImage) return;
  int32_t nOrientation = 1;
  if (!m_pclImage->bLitEtiquette(ox::kImageTagOrientation, &nOrientation) || nOrientation == 1) return;
  // The transformations work on pixels of 24 bits at least.
  constexpr int32_t kBitsMinimum = 24;
  if (m_pclImage->nGetBitsParPixel() < kBitsMinimum && !bRemplace(m_pclImage, m_pclImage->pclCopie24())) return;
  bool bTransforme = true;
  switch (nOrientation) {
    case 2:
      m_pclImage->bMiroir(ox::kImageMirrorHorizontal);
      break;
    case 3:
      bRemplace(m_pclImage, m_pclImage->pclTourne(180.0));
      break;
    case 4:
      m_pclImage->bMiroir(ox::kImageMirrorVertical);
      break;
    case 5:
      if (bRemplace(m_pclImage, m_pclImage->pclTourne(-90.0))) m_pclImage->bMiroir(ox::kImageMirrorHorizontal);
      break;
    case 6:
      bRemplace(m_pclImage, m_pclImage->pclTourne(-90.0));
      break;
    case 7:
      m_pclImage->bMiroir(ox::kImageMirrorHorizontal);
      bRemplace(m_pclImage, m_pclImage->pclTourne(270.0));
      break;
    case 8:
      bRemplace(m_pclImage, m_pclImage->pclTourne(-270.0));
      break;
    default:
      bTransforme = false;
      break;
  }
  if (!bTransforme) return;
  AttacheCadre();
  PrendTailleImage();
  CalculeRectSource();
  BorneRectSource();
}

void CChampImage::DemarreAnimationGif() {
  const wchar_t* pszFormat = m_pclImage ? m_pclImage->pszGetFormat() : nullptr;
  // A control that a group drives leaves its animation to the group.
  if (bOptionGroupe() || !pszFormat || _wcsicmp(pszFormat, L"GIF") != 0 || m_bAnimationActive) return;
  // Through the animation property's own setter, as a program would switch it on.
  CValeur active(int32_t(1));
  SetProprieteParId(Property::Animated, active);
}

void CChampImage::AbandonneChargementAsynchrone() {
  EnterCriticalSection(&m_csValeurAsynchrone);
  m_vValeurAsynchrone = CValeurAsynchrone{};
  LeaveCriticalSection(&m_csValeurAsynchrone);
  SetChargementEnCours(false);
}

void CChampImage::AffecteValeur(CValeur& valeur) {
  m_bAffectationEnCours = 1;
  if (bModeInerte()) m_vValeurInerte = valeur;
  bConvertitValeur(true, valeur);
  m_bAffectationEnCours = 0;
  MetAJourDefilement(false);
  Invalide(nullptr, 0);
}

// ---- Sizes

void CChampImage::SetTailleImage(int32_t nLargeur, int32_t nHauteur) {
  if (bTailleSansDpi()) {
    m_nLargeurImage = nLargeur;
    m_nHauteurImage = nHauteur;
  } else {
    m_nLargeurImage = nDpiDepuis96(nLargeur);
    m_nHauteurImage = nDpiDepuis96(nHauteur);
  }
  // The painter draws a picture at its own pixels divided by its scale: the displayed size sets the scale.
  if (m_pclImage && m_nLargeurImage > 0 && nLargeur > 0) m_pclImage->SetEchelle(double(nLargeur) / m_nLargeurImage);
}

void CChampImage::PrendTailleImage() {
  if (!m_pclImage) return;
  int32_t nLargeur = m_pclImage->nGetLargeur(), nHauteur = m_pclImage->nGetHauteur();
  if (ICompagnonImage* pclCompagnon = m_pclImage->pclGetCompagnon()) pclCompagnon->GetTaille(&nLargeur, &nHauteur);
  SetTailleImage(nLargeur, nHauteur);
}

void CChampImage::ChoisitImageIcone() {
  ISourceImages* pclFrames = m_pclImage ? m_pclImage->pclGetSourceImages() : nullptr;
  IAnimationImage* pclAnimation = m_pclImage ? m_pclImage->pclGetAnimation() : nullptr;
  // Only a picture of an icon's sizes holds sizes rather than frames.
  if (!pclFrames || !pclAnimation || m_pclImage->nGetNumeroFormat() != ox::kImageNumberIconSizes) return;
  SIZE client{};
  GetTailleClient(client);
  const int32_t nImages = pclAnimation->nGetNombreImages();
  int32_t nPetite = -1, nMeilleure = -1;
  SIZE petite{}, meilleure{};
  for (int32_t i = 0; i < nImages; ++i) {
    pclFrames->nSelectionneImage(i);
    IImagePeintre* pclCourante = pclFrames->pclGetImageCourante();
    if (!pclCourante) continue;
    const SIZE t{pclCourante->nGetLargeur(), pclCourante->nGetHauteur()};
    if (nPetite < 0 || (t.cx < petite.cx && t.cy < petite.cy)) nPetite = i, petite = t;
    const bool bTient = t.cx <= client.cx && t.cy <= client.cy;
    if (bTient && (nMeilleure < 0 || t.cy > meilleure.cy || t.cx > meilleure.cx)) nMeilleure = i, meilleure = t;
  }
  const int32_t nChoix = nMeilleure >= 0 ? nMeilleure : nPetite;
  if (nChoix < 0) return;
  pclFrames->nSelectionneImage(nChoix);
  const SIZE choisie = nMeilleure >= 0 ? meilleure : petite;
  SetTailleImage(choisie.cx, choisie.cy);
  CalculeRectSource();
}

void CChampImage::CalculeRectSource() {
  m_rcSourcePixels.left = nDpiDepuis96(m_rcSource.left);
  m_rcSourcePixels.top = nDpiDepuis96(m_rcSource.top);
  const int32_t nx = std::max(1, m_clParamImage.nGetDessinsX()), ny = std::max(1, m_clParamImage.nGetDessinsY());
  m_rcSourcePixels.right =
      m_rcSource.right == -1 ? m_nLargeurImage / nx : m_rcSourcePixels.left + nDpiDepuis96(m_rcSource.right);
  m_rcSourcePixels.bottom =
      m_rcSource.bottom == -1 ? m_nHauteurImage / ny : m_rcSourcePixels.top + nDpiDepuis96(m_rcSource.bottom);
}

void CChampImage::BorneRectSource() {
  RECT& r = m_rcSourcePixels;
  r.left = std::max<LONG>(r.left, 0);
  r.top = std::max<LONG>(r.top, 0);
  r.right = std::min<LONG>(r.right, m_nLargeurImage);
  r.left = std::min<LONG>(r.left, m_nLargeurImage);
  r.bottom = std::min<LONG>(r.bottom, m_nHauteurImage);
  r.top = std::min<LONG>(r.top, m_nHauteurImage);
}

void CChampImage::SetRectSourcePixels(const RECT& rect) {
  m_rcSourcePixels = rect;
  BorneRectSource();
}

void CChampImage::VerifieTailleImage(int32_t nLargeur, int32_t nHauteur) {
  if (!ox::bAvertissementsActifs(this) || nLargeur <= 0 || nHauteur <= 0) return;
  // The areas in 64 bits: a large picture's product does not fit in 32.
  const int64_t nRapport = (int64_t(m_nLargeurImage) * m_nHauteurImage) / (int64_t(nLargeur) * int64_t(nHauteur));
  if (nRapport < ox::kPictureTooLargeRatio || m_sNomImage.bEgal(m_sNomAverti.pszOuVide())) return;
  m_sNomAverti.Affecte(m_sNomImage.pszOuVide());
  wchar_t szRapport[24];
  _snwprintf(szRapport, 23, L"%lld", static_cast<long long>(nRapport));
  szRapport[23] = 0;
  ErreurAvertissement(this, false, ox::kWarningPictureTooLarge, m_sNomImage.pszOuVide(), szRapport);
}

void CChampImage::SetModeAffichage(uint32_t nMode) {
  m_clParamImage.SetOptions(nMode);
  if (hGetHwnd()) Invalide(nullptr, 0);
}

void CChampImage::SetParametreAffichage(int32_t nGenre) {
  if (nGenre == m_clParamImage.nGetGenre()) return;
  m_clParamImage.SetGenre(nGenre);
  if (!hGetHwnd()) return;
  // The layout kind decides how the picture is decoded: it loads again for the new one.
  ChargeImage();
  Invalide(nullptr, 0);
}

void CChampImage::SetCliquable(bool bCliquable) {
  // The native window's class follows at its next creation; the mouse and the type answer at once.
  m_bCliquable = bCliquable ? 1 : 0;
  if (hGetHwnd()) Invalide(nullptr, 0);
}

void CChampImage::SetCadreImage(bool bCadre) {
  if (!bCadre && m_bCadreImage) m_clCadreImage.SetSource(nullptr);
  m_bCadreImage = bCadre ? 1 : 0;
  AttacheCadre();
  if (hGetHwnd()) Invalide(nullptr, 0);
}
