// The glyph sources of the check box and the radio button: the library's built-in glyph strip recoloured with
// the style's colours, or a custom glyph image of 12 columns (one per drawing state) and one row per glyph kind.
#include <algorithm>

#include <ox220obj/painter_image.h>

#include "controls/simple/options/check_box.h"
#include "core/colours/colour.h"
#include "draw/elements/check_box_element.h"
#include "draw/images/image_parameters.h"
#include "draw/services/library_module.h"

namespace {
// The glyph colour used in place of a colour that is not set.
constexpr uint32_t kCouleurCocheDefaut = 0x00FF00FF;
// How long each frame of an animated glyph image shows, in milliseconds.
constexpr int32_t kDelaiImageCoche = 100;

uint32_t nCouleurCoche(uint32_t nCouleur) {
  return nCouleurRGB(bCouleurParDefaut(nCouleur) ? kCouleurCocheDefaut : nCouleur);
}
}  // namespace

void CChampInterrupteur::LibereImagesCoche() {
  if (m_pclBitmap) std::exchange(m_pclBitmap, nullptr)->nLibereReference();
  if (m_pclImageCoche) std::exchange(m_pclImageCoche, nullptr)->nLibere();
  delete std::exchange(m_pclParamBitmap, nullptr);
  delete std::exchange(m_pclParamImage, nullptr);
  m_tailleImageCoche = SIZE{};
}

void CChampInterrupteur::ConstruitImageCoche() {
  CElementStyleInterrupteur* pclStyle = pclGetStyleInterrupteur();
  if (!pclStyle) return;
  if (m_bCocheOptionEntiere && pclStyle->sImage.bVide() && !bMiseAJourRetenue()) return;
  const uint32_t a = nCouleurCoche(pclStyle->nCouleur1), b = nCouleurCoche(pclStyle->nCouleur2),
                 c = pclStyle->nCouleur3, d = nCouleurCoche(pclStyle->nCouleur4),
                 e = nCouleurCoche(pclStyle->nCouleur5);
  uint32_t couleurs[ox::kReplacementCount] = {
      nCouleurNuance2(a), b, bCouleurParDefaut(c) ? kCouleurCocheDefaut : nCouleurCoche(c), d, nCouleurNuance(b), a, e};
  if (!m_pclParamBitmap) {
    m_pclParamBitmap = new CParamImage;
    m_pclParamBitmap->SetNombreDessins(ox::kGlyphColumns, ox::kGlyphBitmapRows);
  }
  auto* pclNouveau = new CBitmapCouleursSysteme(hInstanceBibliotheque(), uint32_t(nRessourceImageCoche()), couleurs);
  if (m_pclBitmap) m_pclBitmap->nLibereReference();
  m_pclBitmap = pclNouveau;
  std::copy(std::begin(couleurs), std::end(couleurs), m_anCouleursCoche);
}

int32_t CChampInterrupteur::nRessourceImageCoche() {
  // Whole multiples of the 13-pixel cell stay crisp; between 20 and 25 pixels the larger strip is nearer.
  const int32_t nCote = nLongueurAEchelle(ox::kGlyphSide);
  const bool bGrand = nCote % ox::kGlyphSide != 0 && nCote >= ox::kGlyphSideLarge && nCote < 2 * ox::kGlyphSide;
  return bGrand ? ox::kGlyphBitmapResourceLarge : ox::kGlyphBitmapResource;
}

bool CChampInterrupteur::bImageCocheAJour() {
  return m_pclBitmap && m_pclBitmap->hGetBitmap() &&
         m_pclBitmap->Cle().nIdentifiant == uint32_t(nRessourceImageCoche());
}

void CChampInterrupteur::ChargeImageCoche() {
  ArreteAnimationCoche();
  if (m_pclImageCoche) std::exchange(m_pclImageCoche, nullptr)->nLibere();
  m_tailleImageCoche = SIZE{};
  CElementStyleInterrupteur* pclStyle = pclGetStyleInterrupteur();
  if (!pclStyle || pclStyle->sImage.bVide()) return;
  if (!m_pclParamImage) m_pclParamImage = new CParamImage;
  SIZE taille{};
  ChargeImageAvecTaille(pclStyle->sImage.psz(), 0, 0, m_pclImageCoche, taille);
  if (m_pclImageCoche) {
    m_tailleImageCoche = SIZE{nDpiVers96(taille.cx), nDpiVers96(taille.cy)};
    const int32_t nColonne = m_tailleImageCoche.cx / ox::kGlyphColumns;
    int32_t nLignes = 1;
    if (m_nLignesImage >= 2)
      nLignes = m_nLignesImage;
    else if (nColonne > 0 && m_tailleImageCoche.cy / nColonne > 0)
      nLignes = m_tailleImageCoche.cy / nColonne;
    m_pclParamImage->SetNombreDessins(ox::kGlyphColumns, nLignes);
    if (m_pclImageCoche->pclGetAnimation() && !bAnimationCocheEnCours()) {
      // An animated glyph image plays its rows once through, a frame each 100 ms.
      m_pclParamImage->SetNombreDessins(ox::kGlyphColumns, nLignes);
      m_animationCoche.SetPeriode(kDelaiImageCoche);
      m_animationCoche.SetNbImages(nLignes);
      m_animationCoche.SetBoucle(false);
      m_animationCoche.SetAllerRetour(false);
    }
  }
  if (!hGetHwnd()) return;
  for (COptionInterrupteur* pclOption : m_options) pclOption->AjusteRectCoche();
  PositionneOptions(true, false);
}

int32_t CChampInterrupteur::nGetLignesImageCoche() const {
  return m_pclImageCoche && m_pclParamImage ? std::max(m_pclParamImage->nDessinsY, 1) : m_nLignesImage;
}

void CChampInterrupteur::NotifieDeplacement(int32_t dx, int32_t dy, CListeMajDifferee* pclListe, uint32_t nOptions) {
  CChampWin32::NotifieDeplacement(dx, dy, pclListe, nOptions);
  if (m_pclBitmap) ConstruitImageCoche();
  CElementStyleInterrupteur* pclStyle = pclGetStyleInterrupteur();
  if (hGetHwnd() && pclStyle && !pclStyle->sImage.bVide()) ChargeImageCoche();
}
