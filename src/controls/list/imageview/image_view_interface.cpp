// The image view's own operations on its interface object.
#include "controls/list/imageview/image_view_interface.h"

#include "controls/list/imageview/image_view.h"

CInterfaceChampListeImage::CInterfaceChampListeImage(CChampListeImage& liste) : CInterfaceChampListe(liste) {}

// The cast is unchecked and holds because the constructor accepts nothing but an image view.
CChampListeImage& CInterfaceChampListeImage::Images() const { return static_cast<CChampListeImage&>(Liste()); }

int32_t CInterfaceChampListeImage::nAjouteLigneImage(const wchar_t* pszLegende, const CValeur* pSource) {
  // Row numbers are 64-bit in the view and 32-bit on this interface, so the result is narrowed.
  return static_cast<int32_t>(Images().nAjouteLigne(pszLegende, pSource, ox::kAddRedraw));
}

void CInterfaceChampListeImage::InsereLigneImage(const wchar_t* pszLegende, int32_t nPosition, const CValeur* pSource) {
  Images().InsereLigne(pszLegende, nPosition, pSource);
}

void CInterfaceChampListeImage::ModifieLigneImage(int32_t nLigne, const wchar_t* pszLegende, const CValeur* pSource) {
  Images().ModifieLigne(nLigne, pszLegende, pSource);
}

// A null name clears the default image. The failure image is rebuilt at once, and a name that does
// not load is forgotten outside the outline mode, so pszGetImageDefaut can then return an empty
// text.
void CInterfaceChampListeImage::SetImageDefaut(const wchar_t* pszNom) { Images().SetImageDefaut(pszNom); }

const wchar_t* CInterfaceChampListeImage::pszGetImageDefaut() { return Images().m_sImageDefaut.pszOuVide(); }

// The caller receives its own reference and must release it; the result is null when the view has
// no such parameters.
IParamImage* CInterfaceChampListeImage::pclGetParamGrandeImage() {
  CParamImagePartage* pclParametres = Images().m_pclParamGrandeImage;
  if (pclParametres) pclParametres->nAjouteReference();
  return pclParametres;
}

IParamImage* CInterfaceChampListeImage::pclGetParamPetiteImage() {
  CParamImagePartage* pclParametres = Images().m_pclParamPetiteImage;
  if (pclParametres) pclParametres->nAjouteReference();
  return pclParametres;
}

// A negative dimension leaves the current one unchanged. The cell is computed again and the rows'
// thumbnails, made for the old box, are rebuilt.
void CInterfaceChampListeImage::SetTailleImage(int32_t nLargeur, int32_t nHauteur) {
  Images().SetTailleImage(nLargeur, nHauteur);
}

// These are the stored 96 dpi sizes, whereas GetGeometrieCellule answers in scaled pixels. Either
// pointer may be null.
void CInterfaceChampListeImage::GetTailleImage(int32_t* pnLargeur, int32_t* pnHauteur) {
  if (pnLargeur) *pnLargeur = Images().m_nLargeurImage;
  if (pnHauteur) *pnHauteur = Images().m_nHauteurImage;
}

void CInterfaceChampListeImage::SetMarges(int32_t nHorizontale, int32_t nVerticale) {
  Images().SetMarges(nHorizontale, nVerticale);
}

void CInterfaceChampListeImage::GetMarges(int32_t* pnHorizontale, int32_t* pnVerticale) {
  if (pnHorizontale) *pnHorizontale = Images().m_nMargeHorizontale;
  if (pnVerticale) *pnVerticale = Images().m_nMargeVerticale;
}

// The cell is computed afresh, which also recreates the view's drawing buffer. Both rectangles are
// relative to the cell's corner, spacing included: a spacing of 4, an offset of 6 and an image 100
// wide put the image from 10 to 110.
void CInterfaceChampListeImage::GetGeometrieCellule(RECT* prcCellule, RECT* prcImage) {
  CChampListeImage& images = Images();
  images.CalculeCellule();
  const int32_t sp = images.nEspacement();
  if (prcCellule) *prcCellule = RECT{0, 0, images.m_nLargeurCellule + 2 * sp, images.m_nHauteurCellule + 2 * sp};
  if (prcImage) {
    const int32_t x = sp + images.m_nDecalageImageX;
    const int32_t y = sp + images.m_nDecalageImageY;
    *prcImage = RECT{x, y, x + images.nLargeurImage(), y + images.nHauteurImage()};
  }
}

void CInterfaceChampListeImage::SetNbLignesLegende(int32_t n) { Images().SetNbLignesLegende(n); }

int32_t CInterfaceChampListeImage::nGetNbLignesLegende() { return Images().m_nNbLignesLegende; }

void CInterfaceChampListeImage::DessineLigne(HDC hdc, int32_t nLigne) { Images().DessineLigne(hdc, nLigne); }

// Rows in view are loaded before this returns, and failed ones are tried again; the timer takes
// the rest.
void CInterfaceChampListeImage::RafraichitImages() { Images().RafraichitImages(); }

void CInterfaceChampListeImage::SetContoursCellules(OXBOOL bContours) {
  Images().SetContoursCellules(bContours != OXFALSE);
}

void CInterfaceChampListeImage::GetRectAffichage(RECT* prc) {
  if (prc) Images().GetRectClient(*prc);
}

// The view takes a reference of its own, so the caller still releases the one it holds. Null
// removes the image.
void CInterfaceChampListeImage::SetObjetImageDefaut(IImagePeintre* pImage) { Images().SetObjetImageDefaut(pImage); }

// The callback runs during later timer loads too, so the context must stay valid for as long as
// the callback is set.
void CInterfaceChampListeImage::SetDessinLigne(OXDessinImageLigne pfnDessin, void* pContexte) {
  Images().SetDessinLigne(pfnDessin, pContexte);
}

void CInterfaceChampListeImage::DetruitInterface(uint32_t nDrapeaux) {
  // Only bit 0 frees the object, and Detruit passes it; after that the pointer is dead. Without
  // the bit the call does nothing.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
