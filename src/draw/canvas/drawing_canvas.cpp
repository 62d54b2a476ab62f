/*
 * Runs one drawing at a time, on a device context or on a target control, and supplies the painter
 * that the inherited primitives ask for. A drawing starts in bDebuteSurChamp or DebuteSurDC, which
 * first end the one under way through NouveauDessin and Termine. Each primitive then gets its
 * painter from pclGetPeintre and reports its area to ZoneModifiee, which repaints the target. The
 * canvas holds a reference on its target and the target is given a pointer back, so both links are
 * undone together.
 */
#include "draw/canvas/drawing_canvas.h"

#include <string.h>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "core/objects/counted_reference.h"
#include "draw/context/drawing_context.h"

namespace {
// The canvas interface is the second base of CCanevasDessin, so the cast back adjusts the address
// before the delete.
void DetruitCanevas(IOXCanevasDessin* pclCanevas) { delete static_cast<CCanevasDessin*>(pclCanevas); }

ox::CanvasTargetOf gpfnCibleDe = nullptr;
}  // namespace

void ox::SetCanvasTargetOf(CanvasTargetOf resolver) { gpfnCibleDe = resolver; }

CCanevasDessin* pclCanevasApplication() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return nullptr;
  if (!pclContexte->pclGetCanevasDessin()) {
    pclContexte->SetCanevasDessin(new CCanevasDessin, &DetruitCanevas);
  }
  return static_cast<CCanevasDessin*>(pclContexte->pclGetCanevasDessin());
}

CCanevasDessin::~CCanevasDessin() {
  LibereObjetPeintre();
  if (const auto cible = ox::Reference<ox::CanvasTarget>::Adopt(pclCible)) cible->SetCanvas(nullptr);
}

bool CCanevasDessin::bValide() { return hDC || pclObjetPeintre || pclCible; }

IPeintre* CCanevasDessin::pclPeintreCible() {
  return pclCible ? pclCible->PicturePainter(bImageEchelle != 0) : nullptr;
}

HDC CCanevasDessin::hGetDC() {
  if (hDC) return hDC;
  // A painter given through SetPeintre is not consulted here: without hDC, only the target's
  // picture can supply a device context.
  IPeintre* peintre = pclPeintreCible();
  if (!peintre) return nullptr;
  IImagePeintre* image = peintre->pclGetImage(bImageEchelle);
  ISurfacePeintre* surface = image ? image->pclGetSurface() : nullptr;
  return surface ? surface->hGetDC() : nullptr;
}

void CCanevasDessin::DonneObjets(IPeintre* peintre) { peintre->SetObjetsDessin(&stStylo, &stBrosse, pclPolice); }

void CCanevasDessin::LibereObjetPeintre() {
  if (pclObjetPeintre) pclObjetPeintre->nLibere();
  pclObjetPeintre = nullptr;
}

IPeintre* CCanevasDessin::pclGetPeintre() {
  if (!hDC) {
    IPeintre* peintre = pclObjetPeintre ? pclObjetPeintre : pclPeintreCible();
    if (peintre) DonneObjets(peintre);
    return peintre;
  }
  // The painter made for a device context is kept while hDC stays the same; a different handle
  // releases it and makes another.
  if (hDC == hDernierDC && pclObjetPeintre) {
    DonneObjets(pclObjetPeintre);
    return pclObjetPeintre;
  }
  hDernierDC = hDC;
  LibereObjetPeintre();
  CContexteDessin contexte(hDC, POINT{0, 0}, bEstMiroir() ? ox::kCanvasContextMirrored : 0);
  pclObjetPeintre = contexte.pclGetPeintreRef();
  if (pclObjetPeintre) DonneObjets(pclObjetPeintre);
  return pclObjetPeintre;
}

bool CCanevasDessin::bEstMiroir() { return pclCible && pclCible->RightToLeft(); }

// The first call sets the count to 2 and later ones add 1, so the eleventh finds 11, above
// kThrottleCount. If it comes less than 20 ms after the first, the whole target is invalidated
// once and later calls return at the top. The unsigned subtraction stays right when GetTickCount
// wraps to zero.
void CCanevasDessin::ZoneModifiee(const RECT* pRect) {
  if (!pclCible || bRepeintSuspendu) return;
  const uint32_t maintenant = GetTickCount();
  if (nNotifications == 0) {
    nPremierTick = maintenant;
    nNotifications = 2;
  } else if (nNotifications > ox::kThrottleCount && maintenant - nPremierTick < ox::kThrottlePeriodMs) {
    // A burst: one full repaint stands for all the rest until the drawing is finished.
    pclCible->Invalidate(nullptr, ox::kInvalidateWhole);
    bRepeintSuspendu = 1;
    return;
  } else {
    ++nNotifications;
  }
  if (hDC) return;  // Drawing on a device context: the target's window is not ours to invalidate.
  if (!pRect) {
    pclCible->Invalidate(nullptr, ox::kInvalidateWhole);
  } else if (pclCible->DrawsThroughOwnBuffer()) {
    pclCible->Invalidate(pRect, ox::kInvalidateWhole);
  } else {
    InvalidateRect(pclCible->Window(), pRect, TRUE);
    pclCible->SetRepaintFlags(ox::kRepaintFlagsCanvas);
  }
}

bool CCanevasDessin::bEstCible(const ox::CanvasTarget* pChamp) { return pChamp && pChamp == pclCible; }

void CCanevasDessin::SetPeintre(IPeintre* pPeintre) {
  // Referenced before the old painter is released, since both may be the same object.
  if (pPeintre) pPeintre->nAjouteReference();
  LibereObjetPeintre();
  pclObjetPeintre = pPeintre;
}

void CCanevasDessin::Termine(OXBOOL bRepeint) {
  LibereObjetPeintre();
  if (!pclCible) {
    bRepeintSuspendu = 0;
    nNotifications = 0;
    nPremierTick = 0;
    hDC = nullptr;
    return;
  }
  ox::CanvasTarget* cible = pclCible;
  cible->SetCanvas(nullptr);
  cible->DropPicturePainter(bRepeint != 0);
  bImageEchelle = 0;
  pPixels = nullptr;
  memset(anDescription, 0, sizeof anDescription);
  pclCible = nullptr;
  // Released last, since this may be the target's last reference and the calls above still use it.
  ox::Reference<ox::CanvasTarget>::Adopt(cible).Reset();
}

void CCanevasDessin::SetCible(ox::CanvasTarget* pCible) {
  if (pCible == pclCible) return;
  if (pCible) {
    pCible->AddRef();
    pCible->SetCanvas(this);
  }
  if (const auto ancienne = ox::Reference<ox::CanvasTarget>::Adopt(pclCible)) ancienne->SetCanvas(nullptr);
  pclCible = pCible;
}

void CCanevasDessin::SetPixels(void* pixels, const uint32_t (&description)[ox::kPixelBufferWords]) {
  pPixels = pixels;
  memcpy(anDescription, description, sizeof anDescription);
}

bool CCanevasDessin::bGetPixels(void** ppPixels, uint32_t (&description)[ox::kPixelBufferWords]) const {
  if (!pPixels) return false;
  *ppPixels = pPixels;
  memcpy(description, anDescription, sizeof description);
  return true;
}

void CCanevasDessin::NouveauDessin() {
  if (pclCible || hDC) Termine(pclCible ? OXTRUE : OXFALSE);
  // Termine leaves these fields alone when there was a target, so they are reset here for both
  // cases.
  bRepeintSuspendu = 0;
  nNotifications = 0;
  nPremierTick = 0;
  hDC = nullptr;
}

OXBOOL CCanevasDessin::bDebuteSurChamp(CObjet* pChamp, OXBOOL bEchelle) {
  ox::CanvasTarget* cible = pChamp && gpfnCibleDe ? gpfnCibleDe(pChamp) : nullptr;
  // A refusal comes before NouveauDessin, so it leaves the drawing under way untouched.
  if (!cible) return OXFALSE;
  // The same control again keeps its picture: a drawing continues where the last one stopped.
  cible->AddRef();
  // The reference just added keeps the control alive if it is also the current target, whose
  // canvas reference Termine drops.
  NouveauDessin();
  SetCible(cible);
  cible->Release();
  bImageEchelle = bEchelle ? 1 : 0;
  return OXTRUE;
}

void CCanevasDessin::DebuteSurDC(HDC hdc) {
  NouveauDessin();
  hDC = hdc;
}
