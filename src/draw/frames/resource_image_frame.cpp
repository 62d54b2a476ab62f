/*
 * Draws a frame and, inside it, a picture that may be a strip with one drawing per state. The
 * first DessineEtat loads the picture through bChargeImage, by name from the owner or else from a
 * module resource, and DeduitEtats works out the number of drawings from its proportions. The
 * frame's kind is changed to suit the state during drawing and restored afterwards.
 */
#include "draw/frames/resource_image_frame.h"

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/services/library_module.h"
#include "draw/styles/versioned_record.h"

namespace {
constexpr uint32_t kDisplayCentred = 2;
constexpr uint32_t kDisplayScaledCentred = 0x200006;
constexpr int32_t kMaximumStripStates = 5;
constexpr int32_t kReferenceDpi = 96;
// States count from 0 and drawings from 1, so the pressed drawing is the second, the greyed one
// the third and the hover one the fifth.
constexpr int32_t kHoverState = 4, kPressedState = 1, kGreyedState = 2;
}  // namespace

CCadreImageRessource::CCadreImageRessource() : CCadre(ox::kFrameRaised3D) {
  nCouleurFond = ox::kCouleur3DFace;
  paramImage.SetOptions(kDisplayCentred);
}

CCadreImageRessource::~CCadreImageRessource() {
  if (pclImage) pclImage->nLibere();
}

void CCadreImageRessource::DeduitEtats() {
  if (!pclImage) return;
  const int32_t largeur = pclImage->nGetLargeur(), hauteur = pclImage->nGetHauteur();
  if (hauteur <= 0) return;
  // A strip of 64 by 16 holds 4 square drawings; 96 by 16 gives 6 and 10 by 16 gives 0, and both
  // leave the parameters unchanged.
  const int32_t etats = largeur / hauteur;
  if (etats >= 1 && etats <= kMaximumStripStates) paramImage.SetNombreDessins(etats, 1);
}

bool CCadreImageRessource::bChargeRessource() {
  if (!nIdRessource) return false;
  IImagePeintre* image = pclCreeImagePeintre();
  if (!image) return false;
  const OXMOT type = bTypeImage ? reinterpret_cast<OXMOT>(ox::kImageResourceType) : OXMOT(ox::kImageResourceBitmap);
  if (!image->bChargeRessource(&gstDescripteurModule, hInstanceBibliotheque(), OXMOT(nIdRessource), type, 0)) {
    image->nLibere();
    return false;
  }
  // The member takes over the creation reference without releasing an earlier picture;
  // bChargeImage has emptied it beforehand.
  pclImage = image;
  DeduitEtats();
  return true;
}

bool CCadreImageRessource::bChargeImage() {
  // Set before any attempt, so that a failed load is not repeated at each drawing.
  bCharge = 1;
  if (pclImage) pclImage->nLibere();
  pclImage = nullptr;
  // A frame that no control owns loads nothing, neither a file nor a resource.
  if (!pclProprietaire) return false;
  if (!sNomImageRessource.bVide()) {
    pclImage = pclProprietaire->pclChargeImage(sNomImageRessource.pszOuVide(), paramImage);
    if (!pclImage) return false;
    DeduitEtats();
    return true;
  }
  return bChargeRessource();
}

void CCadreImageRessource::DessineEtat(CContexteDessin& contexte, int32_t etat) {
  if (!bCharge) bChargeImage();
  // Saved because the state's kind replaces the frame's own below; a return before the restoring
  // lines would leave the state's look in the frame.
  const int32_t genre = nGenre, largeur = nLargeur, cote = nCote;
  int32_t genreEtat = genre;
  if (etat == kHoverState && genre == ox::kFrameGradient) genreEtat = ox::kFrameLightHighlight;
  if (etat == kPressedState) genreEtat = genre == ox::kFrameGradient ? ox::kFrameHighlight : ox::kFrameLine;
  if (nGenre == ox::kFrameImage && pclImageCadre) SetEtatImageCourant(etat);
  if (nDpiDepuis96(kReferenceDpi) != kReferenceDpi) paramImage.SetOptions(kDisplayScaledCentred);
  if (pclImage) {
    const int32_t n = paramImage.nGetDessinsX();
    // With 4 drawings the hover state, 4, falls back to the first; with 5 it takes the fifth.
    paramImage.SetDessinCourant(etat < n ? etat + 1 : 1);
  }
  SetGenre(genreEtat);
  Dessine(contexte);
  if (pclImage) {
    RECT r;
    GetRectInterieur(rect, &r);
    if (etat == kPressedState) OffsetRect(&r, 1, 1);
    contexte.DecaleRect(r);
    ICompagnonImage* pclRendu = pclImage->pclGetCompagnon();
    if (etat == kGreyedState && paramImage.nGetDessinsX() < 2 && pclRendu && contexte.hDC) {
      // A picture without a drawing of its own for the greyed state is drawn greyed by its renderer.
      pclRendu->SetParametres(&paramImage);
      pclRendu->SetDestination(&r);
      pclRendu->DessineGrise(contexte.hDC);
      // The renderer must not keep a pointer to this frame's parameters after the drawing.
      pclRendu->SetParametres(nullptr);
    } else if (IPeintre* peintre = contexte.pclGetPeintre()) {
      const RectPeintre zone{r.left, r.top, r.right - r.left, r.bottom - r.top};
      peintre->DessineImage(pclImage, &paramImage, &zone);
    }
  }
  nGenre = genre;
  nLargeur = largeur;
  nCote = cote;
}

void CCadreImageRessource::Ecrit(CFluxMemoire& flux, CCadreImageRessource& cadre) {
  CCadre::Ecrit(flux, cadre);
  // Lit reads in this same order: the base frame, one word, then a block with the name.
  flux.EcritEntier(ox::kResourceImageRecordWord);
  ox::BlocEcrit bloc(flux);
  ox::EcritTexte(flux, cadre.sNomImageRessource);
}

void CCadreImageRessource::Lit(CFluxMemoire& flux, CCadreImageRessource& cadre) {
  CCadre::Lit(flux, cadre);
  ox::nLitMot(flux);  // the word 130, not checked
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  ox::LitTexte(flux, cadre.sNomImageRessource);
  bloc.Ferme();
}
