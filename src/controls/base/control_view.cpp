#include "controls/base/control_view.h"

#include <algorithm>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/control_animation.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "core/objects/counted_reference.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_style.h"
#include "draw/images/image_parameters.h"
#include "draw/timers/timer.h"
#include "draw/transitions/flip_transition.h"
#include "draw/transitions/property_transition.h"
#include "draw/transitions/transition_runner.h"
#include "draw/transitions/view_transition.h"

namespace {
// The properties whose change never shows on screen: names, help texts, links, and the like.
constexpr Property kProprietesSansRedessin[] = {
    Property::Tooltip,
    Property::PopupMenu,
    Property::ExtraText,
    Property::Cursor,
    Property::StoredInteger13,
    Property::StoredInteger14,
    Property::Page,
    Property::MaximumLength,
    Property::Checked,
    Property::CreationInProgress,
    Property::Text37,
    Property::SharedText,
    Property::Link,
    Property::ReturnedValue,
    Property::CellText59,
    Property::Text67,
    Property::DisplayFormat,
    Property::TabNumber,
    Property::Alias,
    Property::Unknown140,
    Property::SelectAllOnFocus,
};
// Flags of the invalidation that `Redessine` asks for, with and without an immediate update.
constexpr uint32_t kInvalideEntier = ox::kInvalidateErase;
constexpr uint32_t kInvalideEntierImmediat = ox::kInvalidateErase | ox::kUpdateImmediate;
// Drawing-context flags of an off-screen capture, and of the backdrop painted behind it.
constexpr uint32_t kContexteCapture = 8;
constexpr uint32_t kContexteFondCapture = 1;
// Display mode of each tile of a mosaic: stretched to the tile.
constexpr int32_t kMosaiqueEtiree = 3;
}  // namespace

CVueChamp::~CVueChamp() { ArreteAnimation(); }

CVueChamp_Win32::~CVueChamp_Win32() = default;

void CVueChamp::ArreteAnimation() {
  if (const auto pclAnimation = ox::Reference<IMinuterie>::Adopt(std::exchange(m_pclAnimation, nullptr))) {
    // Whoever still holds the run (a frame under way) no longer reaches this view, which may be going.
    pclAnimation->AttacheRappel(nullptr);
    pclAnimation->Arrete();
  }
}

void CVueChamp::GetRectClient(RECT& rect) const {
  rect = RECT{};
  if (!m_pclChamp) return;
  const auto& geometrie = m_pclChamp->Geometrie();
  rect = RECT{0, 0, geometrie.nLargeurClient, geometrie.nHauteurClient};
}

void CVueChamp::GetRectClientDecale(RECT& rect, int32_t dx, int32_t dy) const {
  rect = RECT{};
  if (!m_pclChamp) return;
  GetRectClient(rect);
  OffsetRect(&rect, dx, dy);
}

void CVueChamp::GetRectDessin(RECT& rect) const {
  // A control with a window draws in its client area; one without (a table cell's) in its whole rectangle.
  rect = RECT{};
  if (!m_pclChamp) return;
  const auto& geometrie = m_pclChamp->Geometrie();
  if (m_pclChamp->bAFenetreSysteme())
    rect = RECT{0, 0, geometrie.nLargeurClient, geometrie.nHauteurClient};
  else
    rect = RECT{0, 0, geometrie.nLargeur, geometrie.nHauteur};
}

bool CVueChamp::bAutreThread() const {
  if (!m_pclChamp || !m_pclChamp->bAFenetreSysteme()) return false;
  return GetWindowThreadProcessId(m_pclChamp->hGetHwnd(), nullptr) != GetCurrentThreadId();
}

void CVueChamp::DessineDegrade(bool bFonduEntrant, CContexteDessin& contexte, const RECT& rect, uint32_t nCouleur) {
  RECT zone = rect;
  zone.left -= 1;  // the gradient starts one pixel further left, so that its first column is fully covered
  contexte.DecaleRect(zone);
  const int32_t nLargeur = zone.right - zone.left;
  const int32_t nHauteur = zone.bottom - zone.top;
  if (nLargeur <= 0 || nHauteur <= 0 || !contexte.hDC) return;
  // The gradient is made with premultiplied alpha in a 32-bit image and blended onto the target at once.
  CDCMemoire image;
  if (!image.bCree(contexte.hDC, nLargeur, nHauteur, 32, ox::kMemoryDeviceDib | ox::kMemoryTopDown)) return;
  const COLORREF rgb = nCouleur & 0xFFFFFF;
  TRIVERTEX sommets[2]{};
  const auto remplit = [&](TRIVERTEX& sommet, LONG x, LONG y, bool bOpaque) {
    sommet.x = x;
    sommet.y = y;
    sommet.Red = bOpaque ? COLOR16(GetRValue(rgb) << 8) : 0;
    sommet.Green = bOpaque ? COLOR16(GetGValue(rgb) << 8) : 0;
    sommet.Blue = bOpaque ? COLOR16(GetBValue(rgb) << 8) : 0;
    sommet.Alpha = bOpaque ? 0xFF00 : 0;
  };
  remplit(sommets[0], 0, 0, bFonduEntrant);
  remplit(sommets[1], nLargeur, nHauteur, !bFonduEntrant);
  GRADIENT_RECT rectangle{0, 1};
  GradientFill(image.hDC, sommets, 2, &rectangle, 1, GRADIENT_FILL_RECT_H);
  const BLENDFUNCTION melange{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  AlphaBlend(contexte.hDC, zone.left, zone.top, nLargeur, nHauteur, image.hDC, 0, 0, nLargeur, nHauteur, melange);
}

void CVueChamp::DessineMosaique(CContexteDessin& contexte, IImagePeintre* pclImage, const RECT& rcTuile,
                                const RECT& zone) {
  if (!pclImage || !m_pclChamp) return;
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre) return;
  const int32_t nLargeur = m_pclChamp->nDpiDepuis96(rcTuile.right - rcTuile.left);
  const int32_t nHauteur = m_pclChamp->nDpiDepuis96(rcTuile.bottom - rcTuile.top);
  if (nLargeur <= 0 || nHauteur <= 0) return;
  CParamImage parametres;
  parametres.SetGenre(kMosaiqueEtiree);
  for (int32_t y = zone.top; y <= zone.bottom; y += nHauteur) {
    for (int32_t x = zone.left; x <= zone.right; x += nLargeur) {
      RectPeintre tuile{x + contexte.nOrigineX, y + contexte.nOrigineY, nLargeur, nHauteur};
      pclPeintre->DessineImage(pclImage, &parametres, &tuile);
    }
  }
}

bool CVueChamp::bCaptureControle(CChamp* pclChamp, const RECT& rect, CDCMemoire& image) {
  if (!pclChamp || !pclChamp->bAFenetreSysteme()) return false;
  const HWND hWnd = pclChamp->hGetHwnd();
  if (!image.bCree(ox::WindowDc(hWnd).get(), rect.right - rect.left, rect.bottom - rect.top, 0, 0)) return false;
  CContexteDessin contexte(image.hDC, POINT{}, kContexteCapture);
  if (!pclChamp->bPeintFond(contexte) && pclChamp->pclGetSupport()) {
    // Nothing was painted (the default colour or none): what lies behind the control shows instead.
    CContexteDessin fond(image.hDC, POINT{}, kContexteFondCapture);
    RECT zone{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    OffsetRect(&zone, -rect.left, -rect.top);
    pclChamp->PeintFondParentDecale(fond, zone, rect.left, rect.top);
  }
  return true;
}

namespace {
// The view's animation client: after every frame of the running animation, the view steps.
class ClientAnimationVue final : public IRappelMinuterie {
 public:
  explicit ClientAnimationVue(CVueChamp& vue) : m_vue(vue) {}
  void AjouteReference() override { ++m_nReferences; }
  void Release() override {
    if (--m_nReferences == 0) delete this;
  }
  void SurMinuterie() override { m_vue.bEtapeAnimation(); }

 private:
  CVueChamp& m_vue;
  int32_t m_nReferences = 1;
};

// A step of a description: a parameter of the effect and its value in 96-dpi units.
constexpr int32_t kEtapeParametre = 0;
constexpr int32_t kEtapeValeur = 1;
}  // namespace

CTransitionVue* CVueChamp::pclCreeEffet(const ox::AnimationDescription& description, const RECT& rect) {
  if (!m_pclChamp) return nullptr;
  switch (description.nGenre) {
    case ox::kEffectMove: {
      // Colours move channel by channel and stand as they are; lengths are given at 96 dpi.
      const bool bCouleurs = description.nSousGenre >= ox::kEffectSubKindScaledFirst &&
                             description.nSousGenre <= ox::kEffectSubKindScaledLast;
      const auto valeur = [&](double d) {
        const int32_t n = int32_t(d);
        return bCouleurs ? n : m_pclChamp->nDpiDepuis96(n);
      };
      // The transition takes its own reference to the control.
      const auto pclControle = ox::Reference<CHoteTransitionChamp>::Adopt(new CHoteTransitionChamp(*m_pclChamp, false));
      return new CTransitionPropriete(pclControle.Get(), description.nSousGenre, valeur(description.dValeur1),
                                      valeur(description.dValeur2), bCouleurs ? ox::kPropertyColours : 0);
    }
    case ox::kEffectValue: {
      const auto pclControle = ox::Reference<CHoteTransitionChamp>::Adopt(new CHoteTransitionChamp(*m_pclChamp, false));
      return new CTransitionProprieteReel(pclControle.Get(), description.nSousGenre, description.dValeur1,
                                          description.dValeur2, 0);
    }
    default:
      // The 3D flips need the control's window; every other kind is drawn with blits at the rectangle's size.
      if (description.nGenre >= ox::kEffectTransitionFirst && description.nGenre <= ox::kEffectTransitionLast &&
          !m_pclChamp->bAFenetreSysteme())
        return nullptr;
      return ox::pclCreeTransitionVue(description.nGenre, m_pclChamp->hGetHwnd(), rect);
  }
}

CMinuterieRappels* CVueChamp::pclCreeAnimation(const ox::AnimationDescription& description, const RECT& rect) {
  // The period goes to the view either way: the description's, or the default.
  m_nPeriode = description.nPeriode != 0 ? description.nPeriode : ox::kDefaultAnimationPeriod;
  CTransitionVue* pclEffet = pclCreeEffet(description, rect);
  if (!pclEffet) return nullptr;
  for (int32_t n = 0; description.pEtapes && n < description.nEtapes; ++n) {
    const ox::AnimationStep& etape = description.pEtapes[n];
    pclEffet->SetParametre(etape.anValeurs[kEtapeParametre], m_pclChamp->nDpiDepuis96(etape.anValeurs[kEtapeValeur]));
  }
  auto* pclAnimation = new CMinuterieRappels;
  pclAnimation->SetHote(new CHoteTransitionChamp(*m_pclChamp, true));
  pclAnimation->SetDuree(uint32_t(m_nPeriode));
  // A looping animation goes there and back.
  pclAnimation->SetAllerRetour(description.bBoucle);
  pclAnimation->SetParametrePeinture(description.nPremierMot);
  pclAnimation->SetRect(rect);
  pclAnimation->AjouteTransition(pclEffet);
  return pclAnimation;
}

void CVueChamp::DemarreAnimation(const ox::AnimationDescription& description, const RECT& rect) {
  if (m_pclAnimation) return;  // one animation at a time on a view
  // Without a window of its own the view has nothing to blit: only a move or a value of the control plays.
  if (description.nGenre != ox::kEffectMove && description.nGenre != ox::kEffectValue) return;
  CMinuterieRappels* pclAnimation = pclCreeAnimation(description, rect);
  if (!pclAnimation) return;
  // The view steps after every frame: a control without a window of its own repaints through its parent.
  pclAnimation->AttacheRappel(ox::Reference<ClientAnimationVue>::Adopt(new ClientAnimationVue(*this)).Get());
  m_pclAnimation = pclAnimation;
  if (!pclAnimation->bDemarre()) ArreteAnimation();
}

bool CVueChamp::bEtapeAnimation() {
  if (!m_pclAnimation) return true;
  auto* pclRunner = dynamic_cast<CMinuterieRappels*>(m_pclAnimation);
  if (!m_pclAnimation->bEnMarche() || (pclRunner && pclRunner->bImageFinaleAtteinte())) {
    // The last step is shown: the animation stops (its timer is killed) and the view forgets it.
    ArreteAnimation();
  }
  if (m_pclChamp) m_pclChamp->Invalide(nullptr, kInvalideEntier);
  return true;
}

// The windowed view.

void CVueChamp_Win32::Affiche(int32_t nMode, uint32_t nDrapeaux) {
  if (!m_pclChamp || !m_pclChamp->bAFenetreSysteme()) return;
  if (!(nDrapeaux & ox::kViewForce)) {
    if (nDrapeaux & ox::kViewUpdateScrollBars) {
      // The scroll bars follow the control first, and their areas repaint later.
      m_pclChamp->ActualiseBarresDefilement(true);
      m_pclChamp->RedessineBarreVerticale();
      m_pclChamp->RedessineBarreHorizontale();
    }
    if (nMode < 0) return;
    if (nMode == ox::kViewModeHide) {
      ShowWindow(m_pclChamp->hGetHwnd(), SW_HIDE);
      return;
    }
    if (nMode > ox::kViewModeHide) return;
  }
  m_pclChamp->Invalide(nullptr, kInvalideEntier);
  if (nDrapeaux & ox::kViewPaintNow) m_pclChamp->MetAJourFenetre();
}

void CVueChamp_Win32::Redessine(Property nPropriete, uint32_t nDrapeaux, intptr_t) {
  if (!m_pclChamp || !m_pclChamp->bAFenetreSysteme()) return;
  if (!(nDrapeaux & ox::kViewForce) && !bProprieteRedessine(nPropriete)) return;
  const bool bImmediat = (nDrapeaux & ox::kViewPaintNow) != 0;
  m_pclChamp->Invalide(nullptr, bImmediat ? kInvalideEntierImmediat : kInvalideEntier);
  if (bImmediat) m_pclChamp->MetAJourFenetre();
}

void CVueChamp_Win32::RedessineTout(Property nPropriete, intptr_t, uint32_t nDrapeaux, intptr_t) {
  // The plain repaint request, whatever the property.
  Redessine(nPropriete, nDrapeaux | ox::kViewForce, 0);
}

void CVueChamp_Win32::PeintContenuDefaut(CContexteDessin& contexte) {
  if (!m_pclChamp) return;
  {
    const ox::ScopedDcState barres(contexte.hDC, contexte.hDC ? m_pclChamp->ExclutBarres(contexte.hDC) : 0);
    m_pclChamp->PeintCadreEtTexte(contexte);
  }
  m_pclChamp->PeintBarreVerticale(contexte);
  m_pclChamp->PeintBarreHorizontale(contexte);
}

void CVueChamp_Win32::DemarreAnimation(const ox::AnimationDescription& description, const RECT& rect) {
  if (!m_pclChamp || !m_pclChamp->bAFenetreSysteme() || IsRectEmpty(&rect)) return;
  if (!m_pclChamp->bEstVisible() || !IsWindowVisible(m_pclChamp->hGetHwnd())) return;
  if (m_pclChamp->bEnCreation() || ox::g_nCreationFenetreEnCours) return;
  m_pclChamp->LibereImage();
  CMinuterieRappels* pclAnimation = pclCreeAnimation(description, rect);
  if (!pclAnimation) return;
  if (description.bNonBloquant) m_pclChamp->SetAnimationCourante(pclAnimation);
  CTransitionVue* pclEffet = pclAnimation->pclTransition(0);
  // The look before: the control's background, then its content as it was or the screen as it stands.
  if (CDCMemoire* pclAvant = pclEffet->pclImageAvant()) {
    if (bCaptureControle(m_pclChamp, rect, *pclAvant)) {
      if (description.nDrapeaux & ox::kAnimationBeforeFromScreen) {
        BitBlt(pclAvant->hDC, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
               ox::WindowDc(m_pclChamp->hGetHwnd()).get(), rect.left, rect.top, SRCCOPY);
      } else {
        m_pclChamp->PeintPourTransition(pclAvant->hDC, -rect.left, -rect.top, int32_t(description.dValeur1), CValeur());
      }
    }
  }
  // The look after, unless the description has none.
  CDCMemoire* pclApres = pclEffet->pclImageApres();
  if (pclApres && !(description.nDrapeaux & ox::kAnimationNoAfter) && bCaptureControle(m_pclChamp, rect, *pclApres)) {
    int32_t x = -rect.left, y = -rect.top;
    if (description.nDrapeaux & ox::kAnimationRelativeToWindow) {
      // Drawn where the control stands in its parent window.
      const HWND hWnd = m_pclChamp->hGetHwnd();
      const HWND hParent = GetParent(hWnd);
      if (hParent && hParent != hWnd) {
        POINT origine{};
        MapWindowPoints(hWnd, hParent, &origine, 1);
        x += origine.x;
        y += origine.y;
      }
    }
    m_pclChamp->PeintPourTransition(pclApres->hDC, x, y, int32_t(description.dValeur2), CValeur());
  }
  // The background that some kinds pass through.
  if (CDCMemoire* pclTierce = pclEffet->pclImageTierce()) bCaptureControle(m_pclChamp, rect, *pclTierce);
  if (description.bNonBloquant) {
    if (!pclAnimation->bDemarre()) m_pclChamp->LibereImage();
  } else {
    // A blocking transition runs to its end at once, with the control held.
    // The frames may close the control's window, and the view goes with it: only locals are used after the play.
    if (description.nDrapeaux & ox::kAnimationNoFinalFrame) pclAnimation->SetImageFinale(false);
    CChamp* pclChamp = m_pclChamp;
    pclChamp->AjouteReference();
    pclAnimation->bJoue();
    ox::Reference<CMinuterieRappels>::Adopt(pclAnimation).Reset();
    pclChamp->nLibereReference();
    return;
  }
  ox::Reference<CMinuterieRappels>::Adopt(pclAnimation).Reset();
}

void CVueChamp_Win32::DessineFocus(CContexteDessin& contexte) {
  if (!m_pclChamp || !contexte.hDC) return;
  // The control's own focus rectangle: its client area, unless its kind draws another (a list's row, none at all).
  m_pclChamp->DessineRectFocus(contexte, 0);
}

void CVueChamp_Win32::Invalide(const RECT* pRect, uint32_t nDrapeaux) {
  if (!m_pclChamp || !m_pclChamp->bAFenetreSysteme()) return;
  InvalidateRect(m_pclChamp->hGetHwnd(), pRect, (nDrapeaux & 1) != 0);
}

void CVueChamp_Win32::GetZonesARedessiner(intptr_t, POINT premier, intptr_t, POINT second, RECT& zone1, RECT& zone2) {
  zone1 = RECT{premier.x, premier.y, premier.x, premier.y};
  zone2 = RECT{second.x, second.y, second.x, second.y};
}

bool CVueChamp_Win32::bCadreParRegion() {
  if (!m_pclChamp) return false;
  CElementStyle* pclStyle = m_pclChamp->pclGetStyle();
  return pclStyle && pclStyle->cadre().bUtiliseRegion();
}

const wchar_t* CVueChamp_Win32::pszGetClasseFenetre() const { return ox::kWindowClassName; }

void CVueChamp_Win32::OnValeur(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, CValeur) {}

bool CVueChamp_Win32::bProprieteRedessine(Property nPropriete) const {
  return std::find(std::begin(kProprietesSansRedessin), std::end(kProprietesSansRedessin), nPropriete) ==
         std::end(kProprietesSansRedessin);
}
