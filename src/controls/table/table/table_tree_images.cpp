// The table's two tree images: the pictures from which tree tables draw their expand marks and their nodes' default
// pictures, and tables the button of their row details. Each is a picture that the table's style names (its
// element's first and second texts; two states side by side) or the library's own strip of four: the collapsed and
// the expanded mark, a closed and an open node.
#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include <algorithm>

#include "controls/base/control_images.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_painter.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/elements/table_element.h"
#include "draw/images/image_parameters.h"
#include "draw/services/library_module.h"

namespace {
// The library's strip, found among its resources by name, and its states.
constexpr wchar_t kImagePlusMoins[] = L"ImageTVPlusMoins.png";
constexpr int32_t kEtatsBande = 4;
constexpr int32_t kEtatsImageNommee = 2;
constexpr int32_t kEtatEnroule = 1;
constexpr int32_t kEtatDeroule = 2;

IImagePeintre* pclChargeBande() {
  IImagePeintre* pclImage = pclCreeImagePeintre();
  if (!pclImage) return nullptr;
  if (!pclImage->bChargeRessource(nullptr, hInstanceBibliotheque(), reinterpret_cast<OXMOT>(kImagePlusMoins),
                                  reinterpret_cast<OXMOT>(ox::kImageResourceType), 0)) {
    pclImage->nLibere();
    return nullptr;
  }
  return pclImage;
}
}  // namespace

ox::ImageSigneTable::~ImageSigneTable() {
  Libere();
  delete pclParam;
}

void ox::ImageSigneTable::Libere() {
  if (pclImage) pclImage->nLibere();
  pclImage = nullptr;
  nEtats = 0;
}

void CChampTable::ChargeImagesArbre() {
  const int32_t nDpi = nGetDpi(0);
  const CElementStyleTable* pclStyle = pclGetStyleTable();
  for (ox::ImageSigneTable* pclSigne : {&m_imageDeroule, &m_imageEnroule}) {
    if (pclSigne->pclImage) continue;
    if (!pclSigne->pclParam) pclSigne->pclParam = new CParamImage;
    if (pclStyle)
      pclSigne->sNom.Affecte((pclSigne == &m_imageDeroule ? pclStyle->sTexte1 : pclStyle->sTexte2).pszOuVide());
    // A named picture holds its two states side by side; one that does not load gives way to the library's strip.
    SIZE taille{};
    if (!pclSigne->sNom.bVide()) pclSigne->pclImage = ChargeImagePeintre(pclSigne->sNom.pszOuVide(), 0, taille);
    if (pclSigne->pclImage && pclSigne->pclImage->nGetHauteur() > 0) {
      pclSigne->nEtats = kEtatsImageNommee;
      pclSigne->nLargeur96 = std::max(1, pclSigne->pclImage->nGetLargeur() / kEtatsImageNommee);
      pclSigne->nHauteur96 = pclSigne->pclImage->nGetHauteur();
    } else {
      pclSigne->Libere();
      pclSigne->pclImage = pclChargeBande();
      pclSigne->nEtats = pclSigne->pclImage ? kEtatsBande : 0;
      pclSigne->nLargeur96 = ox::kTableSignSide96;
      pclSigne->nHauteur96 = ox::kTableSignSide96;
    }
    pclSigne->nLargeur = MulDiv(pclSigne->nLargeur96, nDpi, ox::kDpiReference);
    pclSigne->nHauteur = MulDiv(pclSigne->nHauteur96, nDpi, ox::kDpiReference);
    pclSigne->pclParam->SetNombreDessins(std::max(pclSigne->nEtats, 1), 1);
    // Scaled pixel for pixel: the marks keep their edges sharp.
    pclSigne->pclParam->SetOptions(ox::kImageModeStretched);
  }
}

void CChampTable::RechargeImagesArbre() {
  m_imageDeroule.Libere();
  m_imageEnroule.Libere();
  ChargeImagesArbre();
}

ox::ImageSigneTable& CChampTable::ImageArbre(int32_t nImage) {
  ChargeImagesArbre();
  return nImage == 1 ? m_imageEnroule : m_imageDeroule;
}

void CPeintreTable::DessineImageVectorielle(CContexteDessin& contexte, int32_t nImage, int32_t nEtatImage, RECT& rect,
                                            bool bEnroule, int64_t /*nLigne*/) {
  CChampTable* pclTable = pclGetTable();
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclTable || !pclPeintre) return;
  ox::ImageSigneTable& signe = pclTable->ImageArbre(nImage);
  if (!signe.pclImage || !signe.pclParam) return;
  // The state asked for, else the mark's: collapsed or expanded. A state the picture lacks draws its first.
  int32_t nEtat = nEtatImage > 0 ? nEtatImage : bEnroule ? kEtatEnroule : kEtatDeroule;
  if (nEtat > signe.nEtats) nEtat = 1;
  signe.pclParam->SetDessinCourant(nEtat);
  // At its side for the table's DPI, centred in the rectangle.
  RECT boite = rect;
  contexte.DecaleRect(boite);
  const RectPeintre zone{boite.left + (boite.right - boite.left - signe.nLargeur) / 2,
                         boite.top + (boite.bottom - boite.top - signe.nHauteur) / 2, signe.nLargeur, signe.nHauteur};
  pclPeintre->DessineImage(signe.pclImage, signe.pclParam, &zone);
}
