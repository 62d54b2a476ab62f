// A picture of states: a strip without a decoder whose animation cuts it into states side by side, each of which
// may have frames below it, played through the state images.
#include <windows.h>

#include <algorithm>

#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/media/image/image.h"

namespace {
// The animation's parameter that counts the states of a strip.
constexpr int32_t kParametreEtats = ox::kParameterFramesDown;
}  // namespace

// ---- The host

void CHoteEtatsImage::GetTailleContenu(SIZE& taille) { m_image.GetTailleClient(taille); }

CAnimationsEtats* CHoteEtatsImage::pclGetAnimations() { return &m_image.m_animationsEtats; }

// Any visual state shows the image's current state: its timer and its selection come from the control.
int32_t CHoteEtatsImage::nGetEtatVisuelHote(int32_t /*nRequete*/) { return 0; }

IImagePeintre* CHoteEtatsImage::pclChargeSource() {
  IImagePeintre* pclImage = m_image.pclGetImage();
  if (pclImage) pclImage->nAjouteReference();
  return pclImage;
}

void CHoteEtatsImage::RedessineHote() {
  if (m_image.hGetHwnd() && m_image.bEstVisible()) m_image.Invalide(nullptr, 0);
}

int32_t CHoteEtatsImage::nGetNombreEtatsImage() { return m_image.m_nEtatsImage; }

HWND CHoteEtatsImage::hGetFenetreMinuterie() { return m_image.hGetHwnd(); }

const wchar_t* CHoteEtatsImage::pszGetNomSource() { return m_image.sGetNomImage().pszOuVide(); }

// ---- The control

bool CChampImage::bImageAEtats(CImagesEtats** ppImages) {
  if (ppImages) *ppImages = nullptr;
  if (!bAnimationPossible(0) || !m_pclImage || bImageADecodeur() || m_clProprietaire.pclGetSource() ||
      m_clSource.pclGetConsommateur())
    return false;
  // Only a strip counts states; the other animations' parameter of that number is something else.
  if (!m_pclAnimation || m_pclAnimation->nGetGenre() != ox::kAnimationImage) return false;
  CValeur valeur;
  m_pclAnimation->GetParametre(kParametreEtats, valeur);
  if (nValeurEntier(valeur) <= 1) return false;
  if (ppImages) *ppImages = &m_clImagesEtats;
  return true;
}

void CChampImage::RelieImagesEtats() {
  m_clImagesEtats.DetacheHote();
  m_nEtatsImage = 0;
  if (!bImageAEtats(nullptr)) return;
  const auto* pclPlanche = static_cast<const CAnimationPlanche*>(m_pclAnimation);
  m_nEtatsImage = std::clamp(pclPlanche->nGetImagesY(), 1, ox::kStateRecords);
  // Each state plays the frames of its column, once in the animation's period each.
  const int32_t nImages = std::max(1, pclPlanche->nGetImagesX());
  for (int32_t s = 1; s <= ox::kStateRecords; ++s) {
    CAnimationEtat* pclEtat = m_animationsEtats.pclGetEtat(s);
    pclEtat->SetImages(s <= m_nEtatsImage ? nImages : 1);
    pclEtat->SetBoucle(m_pclAnimation->bGetBoucle());
    pclEtat->SetAllerRetour(m_pclAnimation->bGetAllerRetour());
    pclEtat->SetInverse(m_pclAnimation->bGetInverse());
    pclEtat->SetDuree(std::max(1, m_pclAnimation->nGetPeriode()) * nImages);
  }
  if (m_nEtatImage >= m_nEtatsImage) m_nEtatImage = 0;
  m_clImagesEtats.AttacheHote(&m_clHoteEtats, true);
}

bool CChampImage::bSelectionneEtat(int32_t nEtat) {
  CImagesEtats* pclImages = nullptr;
  if (!bImageAEtats(&pclImages)) return false;
  if (!pclImages->bAttache() && hGetHwnd()) RelieImagesEtats();
  if (nEtat - 1 < 0 || nEtat - 1 >= std::max(1, m_nEtatsImage)) return false;
  m_nEtatImage = nEtat - 1;
  if (pclImages->bAttache()) {
    if (!pclImages->bPrepare()) pclImages->Prepare();
    pclImages->SelectionneEtat(m_nEtatImage + 1);
  }
  if (hGetHwnd()) Invalide(nullptr, 0);
  return true;
}
