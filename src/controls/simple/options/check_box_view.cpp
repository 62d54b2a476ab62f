/*
 * Draws the options of a check box or a radio button, each with its text and its glyph. A paint
 * starts in PeintContenu, which brings the glyph image up to date and first tries the system
 * theme. bPeintAvecTheme declines only before it has drawn anything, so the glyph strip used next
 * never paints over a half-drawn theme. The theme handle and the glyphs drawn with it are kept
 * from one paint to the next and must change together.
 */
#include "controls/simple/options/check_box_view.h"

#include "controls/simple/options/check_box.h"
#include "core/colours/colour.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/check_box_element.h"
#include "draw/images/theme_loader.h"

namespace {
// The "BUTTON" theme's parts of the two glyph kinds.
constexpr int32_t kPartieCaseACocher = 3;
constexpr int32_t kPartieBoutonRadio = 2;
// Bit of the paint flags that leaves the option backgrounds out.
constexpr uint32_t kSansFondOptions = 0x4;
}  // namespace

CVueChampInterrupteur_Win32::CVueChampInterrupteur_Win32(CChampInterrupteur* pclChamp) : CVueChamp_Win32(pclChamp) {}

CVueChampInterrupteur_Win32::~CVueChampInterrupteur_Win32() = default;

CChampInterrupteur& CVueChampInterrupteur_Win32::Champ() const { return *static_cast<CChampInterrupteur*>(m_pclChamp); }

bool CVueChampInterrupteur_Win32::bPeintAvecTheme(CContexteDessin& contexte) {
  CChampInterrupteur& champ = Champ();
  if (!champ.bUtiliseThemeSysteme() || !bThemeActif()) return false;
  const HTHEME_OX hTheme = m_theme.hGetTheme(champ.hGetHwnd(), L"BUTTON", champ.nLongueurAEchelle(ox::kDpiReference));
  if (!hTheme) return false;
  if (hTheme != m_hThemeDessins) {
    // Opened again (another window, DPI or system theme): the kept glyphs are the previous theme's.
    m_dessinsTheme.Vide();
    m_hThemeDessins = hTheme;
  }
  CElementStyleInterrupteur& style = *champ.pclGetStyleInterrupteur();
  const int32_t nPartie = champ.nGetStyleCoche() == 1 ? kPartieCaseACocher : kPartieBoutonRadio;
  const bool bChampGrise = champ.bEstInactif();
  for (int32_t i = 0; i < champ.nGetNbOptions(); ++i) {
    COptionInterrupteur& option = *champ.pclGetOption(i);
    if (!option.bAffichee()) continue;
    RECT rect = option.GetRectOption();
    if (!contexte.bRectVisible(&rect)) continue;
    // The glyph is greyed for an option greyed on its own as well as for a disabled control, while
    // the flag passed to Dessine tells only of the control.
    const bool bDesactive = bChampGrise || option.nGetEtat() == ox::kOptionGreyed;
    option.Dessine(contexte, nullptr, nullptr, style,
                   ox::kOptionDrawOwnGlyph | (bChampGrise ? ox::kOptionDrawDisabled : 0), 0, nullptr);
    option.DessineCocheTheme(contexte, hTheme, nPartie, bDesactive, option.GetRectCoche(), &m_dessinsTheme,
                             champ.nGetZoomPolices());
  }
  return true;
}

void CVueChampInterrupteur_Win32::PeintContenu(CContexteDessin& contexte) {
  CChampInterrupteur& champ = Champ();
  CElementStyleInterrupteur* pclStyle = champ.pclGetStyleInterrupteur();
  if (!pclStyle) return;
  if (!champ.bImageCocheAJour()) champ.ConstruitImageCoche();
  if (bPeintAvecTheme(contexte)) return;
  IImagePeintre* pclImage = champ.pclGetImageCoche();
  CParamImage* pParametres = pclImage ? champ.pclGetParamImageCoche() : nullptr;
  // Only one of the two glyph sources is passed on: a loaded custom image leaves the bitmap null,
  // and the image parameters go with the image alone.
  const HBITMAP hBitmap = pclImage ? nullptr : champ.hGetBitmapCoche();
  const uint32_t nGrise = champ.bEstInactif() ? ox::kOptionDrawDisabled : 0;
  const uint32_t nFond = pclStyle->style1.nGetCouleurFond();
  const bool bFondOptions =
      !bCouleurParDefaut(nFond) && nFond != ox::kSansCouleur && !(contexte.nDrapeaux & kSansFondOptions);
  for (int32_t i = 0; i < champ.nGetNbOptions(); ++i) {
    COptionInterrupteur& option = *champ.pclGetOption(i);
    // Filled before the option is drawn, or the colour would cover its text and glyph; a control
    // with a frame is not filled here.
    if (bFondOptions && champ.bSansCadre()) contexte.RemplitRect(option.GetRectOption(), nFond);
    option.Dessine(contexte, pclImage, hBitmap, *pclStyle, nGrise, 0, pParametres);
  }
}
