// The image list view as an object: its creation by the factory, its companions (the grid painter, the controller,
// the interface object), its style element, which holds the three caption frames of the cells and their colours,
// its display modes and the settings that its private messages change.
#include "controls/list/imageview/image_view.h"

#include <new>
#include <utility>

#include <ox220obj/painter_image.h>

#include "controls/base/control_factory.h"
#include "controls/base/data/source_index.h"
#include "controls/base/object_creator.h"
#include "controls/list/imageview/image_view_controller.h"
#include "controls/list/imageview/image_view_interface.h"
#include "controls/list/imageview/image_view_painter.h"
#include "controls/list/list/list_items.h"
#include "core/system/windows_version.h"
#include "draw/elements/list_element.h"

namespace {
const ox::FactoryRegistration gEnregistrement(ox::kImageViewType, &CChampListeImage::hrCree);

// The list box's linked kinds, then the notification that fills a marked row.
const int32_t kIdentifiantsImages[] = {
    14, 35, 33, 15, 16, 22, 23, 24, 25, ox::kImageViewFillRowNotification, ox::kEndOfIdentifierList};

CParamImagePartage* pclNouveauxParametres(uint32_t nPosition) {
  auto* pclParametres = new CParamImagePartage;
  pclParametres->nGenre = static_cast<int32_t>(nPosition);
  pclParametres->SetModeAffichage(ox::kImageDisplayMode);
  return pclParametres;
}

template <typename T>
void Libere(T*& pcl) {
  if (T* p = std::exchange(pcl, nullptr)) p->nLibere();
}
}  // namespace

HRESULT CChampListeImage::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampListeImage>(ppObjet, &CChampListe::hrInitialise);
}

CChampListeImage::CChampListeImage() {
  // What the list's lasso and scrolling must be for a grid: no lasso yet, and rows that scroll by whole lines
  // with the grid's own pixel offset.
  m_ptLassoDebut = POINT{};
  m_ptLassoCourant = POINT{};
  m_rcLassoDessine = RECT{};
  m_plgLassoApplique = PlageLasso{};
  m_bDefilementPixel = 0;
  m_pclParamGrandeImage = pclNouveauxParametres(ox::kImagePositionLarge);
  m_pclParamPetiteImage = pclNouveauxParametres(ox::kImagePositionSmall);
  m_bCacheEtendu = bVersionWindowsMin(0, 0) ? 1 : 0;
}

CChampListeImage::~CChampListeImage() {
  ArreteChargement();
  // The rows go first, while the images that they share with the failure image are still counted.
  DetruitFenetre();
  LibereToutesLignes();
  Libere(m_pclImageEchec);
  Libere(m_pclImageDefaut);
  for (CParamImagePartage** ppcl : {&m_pclParamGrandeImage, &m_pclParamPetiteImage})
    if (CParamImagePartage* pcl = std::exchange(*ppcl, nullptr)) pcl->pclGetPartage()->nLibere();
  if (ox::SourceItemAccessor* pclAccesseur = std::exchange(m_clAccesseurImage, nullptr)) pclAccesseur->Detruit();
  m_stLigneVideImage.clLegende.Vide();
  m_stLigneVideImage.clSourceImage.Vide();
  m_clTamponCellule.Libere();
}

CElementStyleVueImages* CChampListeImage::pclGetStyleImages() const {
  return static_cast<CElementStyleVueImages*>(pclGetStyle());
}

void CChampListeImage::SetCouleurFond(uint32_t nCouleur) {
  CChampListe::SetCouleurFond(nCouleur);
  if (CElementStyleVueImages* pclStyle = pclGetStyleImages())
    pclStyle->couleursA[0] = pclStyle->couleursA[1] = nCouleur;
}

void CChampListeImage::SetCouleurTexte(uint32_t nCouleur) {
  CChampListe::SetCouleurTexte(nCouleur);
  if (CElementStyleVueImages* pclStyle = pclGetStyleImages())
    pclStyle->couleursE[0] = pclStyle->couleursE[1] = nCouleur;
}

const int32_t* CChampListeImage::pnGetListeNumeros1() const { return kIdentifiantsImages; }

HRESULT CChampListeImage::hrCreeStyle() {
  if (pclGetStyle()) return S_OK;
  auto* pclStyle = new (std::nothrow) CElementStyleVueImages(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  pclStyle->ligne.nHauteur = std::max(pclStyle->ligne.nHauteur, 1);
  for (CCadreLibelleVueImages* pclTuile : {&pclStyle->tuile1, &pclStyle->tuile2, &pclStyle->tuile3})
    pclTuile->nModeLibelle = ox::kCaptionInBorder;
  pclStyle->SetChampTuiles(m_nNbLignesLegende);
  return S_OK;
}

void* CChampListeImage::pclCreeInterface() {
  return static_cast<CInterfaceChamp*>(new CInterfaceChampListeImage(*this));
}

CVueChamp* CChampListeImage::pclCreeVue() {
  // In 3D mode the first rows are shown as a scene of the drawing layer's image renderer.
  if (bMode3D()) return new CPeintreListeImage3D(this);
  return new CPeintreListeImage(this);
}

CPeintreListeImage3D* CChampListeImage::pclGetPeintre3D() const {
  // The view is the 3D painter exactly while both flags are set (the flag's change makes the view again).
  return bMode3D() ? static_cast<CPeintreListeImage3D*>(pclGetVue()) : nullptr;
}

CControleur* CChampListeImage::pclCreeControleur(int32_t nGenre) {
  if (nGenre != ox::kCompanionKindOwn) return nullptr;
  if (bMode3D()) return new CControleurListeImage3D(this);
  return new CControleurListeImage(this);
}

void CChampListeImage::ChangeEchelle(const stEchelle& changement) {
  for (int32_t* pn : {&m_nLargeurCellule, &m_nHauteurCellule, &m_nDecalageImageX, &m_nDecalageImageY,
                      &m_nDefilementTransversal, &m_nDecalagePremiereLigne})
    AdapteValeurDpi(*pn, changement);
  CChampListe::ChangeEchelle(changement);
  CalculeCellule();
  // The thumbnails were made at the image box's old size.
  if (bModeImage()) RafraichitImages();
}

void* CChampListeImage::pclGetElementLigne(int64_t nIndice, CXError* pclErreur) {
  const int64_t nLigne = nIndice - 1;
  if (!bVerifieIndiceLigne(nLigne, ox::kRowCheckMustExist, pclErreur)) return nullptr;
  auto* pclElement = new CElementListView(this, nLigne);
  void* pclInterface = pclElement->pclGetInterface();
  pclElement->nLibereReference();
  return pclInterface;
}

// ---- Display modes

int32_t CChampListeImage::nGetModeAffichage() const {
  if (bMode3D()) return ox::kImageView3D;
  return m_bModeImage ? ox::kImageViewImages : ox::kImageViewList;
}

void CChampListeImage::SetModeAffichage(int32_t nMode) {
  const int32_t bAvant = m_bModeImage;
  m_bModeImage = (nMode == ox::kImageViewImages || nMode == ox::kImageView3D) ? 1 : 0;
  if (nMode == ox::kImageView3D) {
    Set3D(true);
  } else if (m_b3D) {
    Set3D(false);
  }
  if (m_bModeImage == bAvant) return;
  // The list mode draws and scrolls by rows, the image mode by cells: both are made again.
  if (m_bModeImage) CalculeCellule();
  SurChangementTaille();
  Invalide(nullptr, 0);
  DemarreChargement();
}

void CChampListeImage::SetRemplissageHorizontal(bool bHorizontal) {
  if ((m_bRemplissageHorizontal != 0) == bHorizontal) return;
  m_bRemplissageHorizontal = bHorizontal ? 1 : 0;
  m_nDecalagePremiereLigne = 0;
  m_nDefilementTransversal = 0;
  SurChangementTaille();
  Invalide(nullptr, 0);
}

void CChampListeImage::Set3D(bool b3D) {
  if ((m_b3D != 0) == b3D) return;
  m_b3D = b3D ? 1 : 0;
  // The painter and the controller depend on the flag.
  if (pclGetVue() || pclGetControleur()) {
    DetruitVues();
    CreeVue();
  }
  if (CPeintreListeImage3D* pclPeintre = pclGetPeintre3D()) pclPeintre->bPrendControle();
  SurChangementTaille();
  Invalide(nullptr, 0);
}

void CChampListeImage::SetRubriqueImage(const wchar_t* pszRubrique) {
  m_sRubriqueImage.Affecte(pszRubrique ? pszRubrique : L"");
  // A view fed by a source reads its rows again (nothing happens without a window or in memory mode).
  RelitSource(false);
}

// ---- The private messages' settings

void CChampListeImage::SetDessinLigne(ox::DessinImageLigne pfnDessin, void* pContexte) {
  m_pfnDessinLigne = pfnDessin;
  m_pDessinContexte = pContexte;
  DemarreChargement();
}

void CChampListeImage::SetReglageVignette(WPARAM nQuoi, LPARAM nValeur) {
  ox::ReglagesVignette reglages;
  reglages.nPositionGrande = static_cast<uint32_t>(m_pclParamGrandeImage->nGenre);
  reglages.nQualite = m_nQualiteVignette;
  reglages.nCouleurTransparente = m_clCouleurTransparente;
  reglages.bParDC = m_bVignetteParDC;
  ox::AppliqueReglageVignette(reglages, nQuoi, nValeur);
  m_pclParamGrandeImage->nGenre = static_cast<int32_t>(reglages.nPositionGrande);
  m_nQualiteVignette = reglages.nQualite;
  m_clCouleurTransparente = reglages.nCouleurTransparente;
  m_bVignetteParDC = reglages.bParDC;
}
