// The cells of an image column: each row's picture decoded once from its value and kept with it, drawn through
// the column's image control (its display mode, its margin, its loading mark), and refreshed with its row.
#include "controls/table/table/table_image_cells.h"

#include <windows.h>

#include <ox220obj/image_module.h>
#include <ox220obj/painter_image.h>

#include <algorithm>
#include <utility>

#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "bridge/values/vm_calc_binding.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_geometry.h"
#include "controls/media/capture/control_capture.h"
#include "controls/media/image/image.h"
#include "controls/media/image/image_view.h"
#include "controls/simple/progress_bar/progress_bar.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/progress_bar_element.h"
#include "draw/services/module_buffer.h"

namespace {
constexpr int32_t kTypeCelluleImage = 8;
// A picture is reduced only when it is larger than this on both sides, as well as larger than its cell.
constexpr int32_t kTailleReductionMin = 64;
constexpr int32_t kBitsReduction = 24;

bool bMemeValeur(const CValeur& a, const CValeur& b) {
  if (a.nCode() != b.nCode()) return false;
  int32_t nEgales = 0;
  return nEgaliteValeurs(a, b, &nEgales) == ox::kResultOk && nEgales != 0;
}

// The width of what the device context draws on: its window's client area, or its bitmap.
LONG nLargeurSurface(HDC hdc) {
  if (const HWND hWnd = WindowFromDC(hdc)) {
    RECT client{};
    GetClientRect(hWnd, &client);
    return client.right - client.left;
  }
  BITMAP bitmap{};
  if (const HGDIOBJ hBitmap = GetCurrentObject(hdc, OBJ_BITMAP); hBitmap && GetObjectW(hBitmap, sizeof bitmap, &bitmap))
    return bitmap.bmWidth;
  return 0;
}

// The picture at its own size, encoded as a PNG file into `octets`.
bool bEncodeTelleQuelle(IImagePeintre& image, CChaineVMA& octets) {
  ox::TamponModule tampon;
  if (!image.bSauveTampon(&tampon, ox::kImageFormatMemory) || !tampon.pOctets() || tampon.nTaille == 0) return false;
  return octets.nAffecte(reinterpret_cast<const char*>(tampon.pOctets()), int64_t(tampon.nTaille)) == ox::kResultOk;
}
}  // namespace

// ---- The store

bool CImagesColonne::bTrouve(int64_t nLigne, const CValeur& valeur, IImagePeintre*& pclImage) const {
  pclImage = nullptr;
  const auto it = m_entrees.find(nLigne);
  if (it == m_entrees.end() || !bMemeValeur(it->second.source, valeur)) return false;
  pclImage = it->second.pclImage;
  return true;
}

void CImagesColonne::Garde(int64_t nLigne, const CValeur& valeur, IImagePeintre* pclImage) {
  Oublie(nLigne);
  const int64_t nPixels =
      pclImage ? int64_t(std::max(0, pclImage->nGetLargeur())) * std::max(0, pclImage->nGetHauteur()) : 0;
  if (m_entrees.size() >= kNombreMax || m_nPixels + nPixels > kPixelsMax) Vide();
  if (pclImage) pclImage->nAjouteReference();
  Entree& entree = m_entrees[nLigne];
  entree.source = valeur;
  entree.pclImage = pclImage;
  entree.nPixels = nPixels;
  m_nPixels += nPixels;
}

void CImagesColonne::Oublie(int64_t nLigne) {
  const auto it = m_entrees.find(nLigne);
  if (it == m_entrees.end()) return;
  if (it->second.pclImage) it->second.pclImage->nLibere();
  m_nPixels -= it->second.nPixels;
  m_entrees.erase(it);
}

void CImagesColonne::Vide() {
  for (auto& [nLigne, entree] : std::exchange(m_entrees, {}))
    if (entree.pclImage) entree.pclImage->nLibere();
  m_nPixels = 0;
}

// ---- The column's side

CChampImage* CColonne::pclGetChampImage() const {
  return m_nTypeCellule == kTypeCelluleImage ? dynamic_cast<CChampImage*>(m_pclChampCellule) : nullptr;
}

namespace {
// The style of a progress-bar column's cell control; null for any other column.
CElementStyleJauge* pclStyleJaugeCellule(int32_t nTypeCellule, CChamp* pclCellule) {
  auto* pclJauge = nTypeCellule == ox::kColumnKindProgress ? dynamic_cast<CChampJauge*>(pclCellule) : nullptr;
  return pclJauge ? pclJauge->pclGetStyleJauge() : nullptr;
}

CParamImage* pclAvecReference(CParamImagePartage* pclParametres) {
  if (!pclParametres) return nullptr;
  pclParametres->nAjouteReference();
  return pclParametres;
}
}  // namespace

CParamImage* CColonne::pclGetParametresImage() {
  // A progress bar's first picture is its background.
  if (CElementStyleJauge* pclStyle = pclStyleJaugeCellule(m_nTypeCellule, m_pclChampCellule))
    return pclAvecReference(pclStyle->pclParamFond);
  CChampImage* pclImage = pclGetChampImage();
  if (!pclImage) return nullptr;
  pclImage->ParamImage().nAjouteReference();
  return &pclImage->ParamImage();
}

CParamImage* CColonne::pclGetParametresImageFond() {
  // The second picture of a progress bar: its bar.
  CElementStyleJauge* pclStyle = pclStyleJaugeCellule(m_nTypeCellule, m_pclChampCellule);
  return pclStyle ? pclAvecReference(pclStyle->pclParamBarre) : nullptr;
}

int32_t CColonne::nGetMargeImage() {
  CChampImage* pclImage = pclGetChampImage();
  return pclImage ? pclImage->nDpiDepuis96(pclImage->nGetMargeCellule96()) : 0;
}

void CColonne::RafraichitImageLigne(int64_t nLigne) {
  if (!pclGetChampImage()) return;
  if (m_pclImagesLignes) m_pclImagesLignes->Oublie(nLigne);
  if (CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr)
    if (pclTable->hGetHwnd() && nLigne >= 0 && nLigne < pclTable->nGetNbLignes()) pclTable->RedessineLigne(nLigne, 0);
}

void CColonne::OublieImagesLignes() {
  if (m_pclImagesLignes) m_pclImagesLignes->Vide();
}

void CColonne::DessineCelluleImage(CContexteDessin& contexte, const CValeur& valeur, int64_t nLigne, RECT rect) {
  CChampImage* pclImage = pclGetChampImage();
  if (!pclImage) return;
  // Under the display option a PDF is left undrawn.
  if (m_bOptionAffichage && bEstPDF(valeur)) return;
  const int32_t nMarge = nGetMargeImage();
  InflateRect(&rect, -nMarge, -nMarge);
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonne(this) : -1;
  // A cell whose picture the worker still decodes shows the loading mark, as the image control does over its
  // area while it loads.
  if (pclImage->bChargementAsynchroneDemande() && pclTable && nColonne >= 0 &&
      pclTable->bCelluleEnChargement(nLigne, nColonne)) {
    pclTable->DessineChargementHeberge(contexte, rect);
    return;
  }
  // A text that names a picture file becomes the picture first when the control does not load in the background.
  const CValeur* pclValeur = &valeur;
  if (pclTable && nColonne >= 0 && !pclImage->bChargementAsynchroneDemande() && valeur.bEstChaine()) {
    pclTable->MemoriseImageCellule(nLigne, nColonne, pclImage, valeur);
    if (const CValeur* pclStockee = pclTable->pclGetValeurCellule(nColonne, nLigne, 1)) pclValeur = pclStockee;
  }
  if (bValeurTexteVide(*pclValeur)) return;
  if (!m_pclImagesLignes) m_pclImagesLignes = std::make_shared<CImagesColonne>();

  // The control takes the cell's size for the time of the drawing: a fitted picture fits the cell.
  ox::ControlGeometry& geometrie = pclImage->Geometrie();
  const int32_t nLargeurAvant = std::exchange(geometrie.nLargeurClient, rect.right - rect.left);
  const int32_t nHauteurAvant = std::exchange(geometrie.nHauteurClient, rect.bottom - rect.top);
  const ox::ScopeExit restaure([&] {
    geometrie.nLargeurClient = nLargeurAvant;
    geometrie.nHauteurClient = nHauteurAvant;
  });
  // The control must not ask the table to repaint while it takes the picture.
  pclImage->SetSuspendu(true);
  pclImage->SetRedessinBloque(true);
  IImagePeintre* pclGardee = nullptr;
  if (m_pclImagesLignes->bTrouve(nLigne, *pclValeur, pclGardee)) {
    if (pclImage->pclGetImage() != pclGardee) pclImage->SetImageObjet(pclGardee);
  } else {
    // Decoded once from the value, then kept for the row.
    pclImage->bConvertitValeur(true, *pclValeur);
    m_pclImagesLignes->Garde(nLigne, *pclValeur, pclImage->pclGetImage());
  }
  pclImage->SetRedessinBloque(false);
  pclImage->SetSuspendu(false);
  if (!pclImage->pclGetImage()) return;
  if (!pclImage->pclGetVue()) pclImage->CreeVue();
  auto* pclVue = dynamic_cast<CRenduControle*>(pclImage->pclGetVue());
  if (!pclVue) return;
  // In a right-to-left context the picture is drawn unmirrored, in the mirrored rectangle.
  const DWORD nDisposition = contexte.hDC ? GetLayout(contexte.hDC) : 0;
  if (nDisposition & LAYOUT_RTL) {
    const LONG nLargeur = nLargeurSurface(contexte.hDC);
    CContexteDessin miroir(contexte);
    miroir.nOrigineX = 0;
    SetLayout(contexte.hDC, nDisposition & ~LAYOUT_RTL);
    pclVue->DessineImage(miroir, nLargeur - (rect.right + contexte.nOrigineX), rect.top, rect.right - rect.left,
                         rect.bottom - rect.top);
    SetLayout(contexte.hDC, nDisposition);
    miroir.LiberePeintre();
    return;
  }
  pclVue->DessineImage(contexte, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// ---- Pictures of new rows

bool CColonne::bReduitImage(CValeur& valeur) {
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  CChampImage* pclChampImage = pclGetChampImage();
  // Only while the window shows its rules, where the rows are laid out to be seen and not to be saved.
  if (!pclTable || !pclChampImage || !m_pclProprietaire->bModeAffichageRegles()) return false;
  CChaineVMA octets;
  if (valeur.nCode() != uint8_t(ox::TypeCode::kVmBytes) || valeur.nGetTamponVM(octets) != 0 || octets.nLongueur() <= 0)
    return false;
  const int32_t nCellule = std::max(1, m_nLargeur);
  const int32_t nLigne = std::max(1, pclTable->nHauteurLigneOrdinaire());
  // The cell's image control decodes the picture in the loading mode that its image parameters choose. The host's
  // decoder reads every picture as it is stored: it takes no requested size and converts nothing on the way, so no
  // picture comes through a conversion route already at the cell's size, and the size rule below always applies.
  IImagePeintre* pclImage = pclChampImage->pclDecodeOctets(octets.pTexte(), uint32_t(octets.nLongueur()), nullptr);
  if (!pclImage) return false;
  const ox::ScopeExit libere([&] { pclImage->nLibere(); });
  const int32_t nLargeur = pclImage->nGetLargeur();
  const int32_t nHauteur = pclImage->nGetHauteur();
  if (nLargeur <= kTailleReductionMin || nLargeur <= nCellule || nHauteur <= kTailleReductionMin || nHauteur <= nLigne)
    return false;
  // The picture's bitmap part draws it at the reduced size; a picture without one cannot be converted.
  ICompagnonImage* pclCompagnon = pclImage->pclGetCompagnon();
  if (!pclCompagnon) return false;
  // The picture keeps its proportions: the side that is the more too large takes the cell's length.
  int32_t nReduiteL = nCellule;
  int32_t nReduiteH = nLigne;
  if (int64_t(nLargeur) * nLigne >= int64_t(nHauteur) * nCellule)
    nReduiteH = std::max<int32_t>(1, int32_t(int64_t(nHauteur) * nCellule / nLargeur));
  else
    nReduiteL = std::max<int32_t>(1, int32_t(int64_t(nLargeur) * nLigne / nHauteur));
  CChaineVMA encodee;
  bool bEncodee = false;
  if (const HBITMAP hBitmap = hCreeBitmapCapture(nullptr, nReduiteL, nReduiteH, kBitsReduction, RGB(255, 255, 255))) {
    {
      const ox::MemoryDc dc(CreateCompatibleDC(nullptr));
      const ox::ScopedSelect choix(dc.get(), hBitmap);
      const RectPeintre source{0, 0, nLargeur, nHauteur};
      const RectPeintre destination{0, 0, nReduiteL, nReduiteH};
      SetStretchBltMode(dc.get(), HALFTONE);
      pclCompagnon->DessineZone(dc.get(), &source, &destination, nullptr);
    }
    const ox::OptionsPng options;
    bEncodee = bEncodeBitmapMemoire(encodee, hBitmap, ox::kImageFilePng, reinterpret_cast<OXMOT>(&options), nullptr);
    DeleteObject(hBitmap);
  }
  // A picture that could not be resized is kept at its own size, in the same encoding.
  if (!bEncodee && !bEncodeTelleQuelle(*pclImage, encodee)) return false;
  valeur.SetType28(encodee);
  return true;
}
