#include "controls/base/control_animation.h"

#include <memory>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_transparency.h"
#include "controls/base/window_display_services.h"
#include "core/colours/colour.h"
#include "core/graphics/blending.h"
#include "core/objects/counted_reference.h"
#include "core/system/owned_handle.h"
#include "draw/elements/style_element.h"
#include "draw/transitions/flip_transition.h"
#include "draw/transitions/transition_settings.h"
#include "draw/transitions/view_transition.h"

int32_t ox::nDureeAnimation(int32_t nCentiemes) {
  if (nCentiemes <= 0) return kAnimationDefaultDuration;
  return nCentiemes > INT32_MAX / kMillisecondsPerHundredth ? INT32_MAX : nCentiemes * kMillisecondsPerHundredth;
}

// ---- The control as the runner sees it

CHoteTransitionChamp::CHoteTransitionChamp(CChamp& champ, bool bVue) : m_champ(champ), m_bVue(bVue) {
  m_champ.AjouteReference();
}

CHoteTransitionChamp::~CHoteTransitionChamp() { m_champ.nLibereReference(); }

void CHoteTransitionChamp::Release() {
  if (--m_nReferences == 0) delete this;
}

HWND CHoteTransitionChamp::hGetFenetre() { return m_champ.hGetHwnd(); }

HDC CHoteTransitionChamp::hGetDC() {
  // Frames cover the child windows of the rectangle, which paint again once the transition ends.
  const HWND hWnd = m_champ.hGetHwnd();
  return hWnd ? GetDCEx(hWnd, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS) : nullptr;
}

void CHoteTransitionChamp::LibereDC(HDC hdc) {
  ox::WindowDc(m_champ.hGetHwnd(), hdc).reset();  // the context goes back to the window that lent it
}

void CHoteTransitionChamp::PeintDans(HDC hdc, const RECT& rect, intptr_t) {
  // Under the frame: the control's background colour, then what its background paints, as it stands behind the
  // animated rectangle.
  uint32_t nCouleur = ox::kCouleurDefaut;
  m_champ.GetCouleurFond(nCouleur);
  m_champ.RemplitFond(hdc, RECT{0, 0, rect.right - rect.left, rect.bottom - rect.top}, nCouleur);
  POINT origine{};
  OffsetWindowOrgEx(hdc, rect.left, rect.top, &origine);
  m_champ.PeintFondPourTransition(hdc);
  SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);
}

void CHoteTransitionChamp::PeintMaintenant(intptr_t) {
  if (const HWND hWnd = m_champ.hGetHwnd()) RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CHoteTransitionChamp::Invalide(const RECT& rect, uint32_t) {
  if (const HWND hWnd = m_champ.hGetHwnd()) InvalidateRect(hWnd, &rect, FALSE);
}

void CHoteTransitionChamp::SetEffetEnCours(bool bEnCours) { m_champ.Peinture().bEffetEnCours = bEnCours; }

void CHoteTransitionChamp::RedessineEnfants() {
  const HWND hWnd = m_champ.hGetHwnd();
  if (!hWnd) return;
  RECT rect{};
  GetClientRect(hWnd, &rect);
  ::RedessineEnfants(hWnd, rect);
}

void CHoteTransitionChamp::InvalideEnfants() { m_champ.InvalideEnfantsVisibles(); }

void CHoteTransitionChamp::TransitionTerminee() {
  RECT rect{};
  m_champ.GetRectangle(rect);
  m_champ.TermineAnimationCourante(rect);
}

uint32_t CHoteTransitionChamp::nCouleurFond(uint32_t nCouleur) { return nCouleurRGB(nCouleur); }

bool CHoteTransitionChamp::bLitPropriete(int32_t nNumero, CValeur& valeur) {
  // No control of ours has properties past the table's.
  if (nNumero >= ox::kFirstExtendedProperty) return false;
  return m_champ.bGetProprieteParId(Property(nNumero), valeur, nullptr);
}

bool CHoteTransitionChamp::bEcritPropriete(int32_t nNumero, CValeur& valeur) {
  if (nNumero >= ox::kFirstExtendedProperty) return m_champ.bSetValeurEtendue(nNumero, valeur);
  return m_champ.bSetProprieteParId(Property(nNumero), valeur, nullptr);
}

// ---- The control's operations

void CChamp::GetRectangleDansFenetre(RECT& rc) {
  // A control whose window lies in another control's own (a table row's copy, a child of a container with a window
  // of its own) stands where the native windows put it: its containers count only their origins inside the window
  // that holds them, which lies elsewhere in the window.
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  const HWND hFenetre = pclFenetre && pclFenetre != this ? pclFenetre->hGetHwnd() : nullptr;
  if (const HWND hWnd = hGetHwnd(); hFenetre && hWnd && GetParent(hWnd) != hFenetre && IsChild(hFenetre, hWnd)) {
    GetWindowRect(hWnd, &rc);
    MapWindowPoints(nullptr, hFenetre, reinterpret_cast<POINT*>(&rc), 2);
    return;
  }
  GetRectangle(rc);
  POINT origine{};
  GetOrigineConteneurs(origine);
  OffsetRect(&rc, origine.x, origine.y);
}

int32_t CChamp::nResoutIndice(int32_t nIndice, int32_t* pnDuree) {
  if (pnDuree) *pnDuree = 0;
  if (nIndice == ox::kAnimationPlainIndex) {
    // The transition functions give their effect themselves: a plain cross-fade.
    if (pnDuree) *pnDuree = ox::kAnimationDefaultDuration;
    return ox::kTransitionCrossFade;
  }
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte || pclContexte->bAnimationsCoupees()) return ox::kTransitionNone;
  int32_t nGenreDefaut = ox::kTransitionNone, nDureeDefaut = 0;
  if (const CValeurTransition* pclValeur = ox::ParametresTransitionApplication().pclCherche(nIndice)) {
    nGenreDefaut = pclValeur->nGenre;
    nDureeDefaut = pclValeur->nDuree;
  }
  int32_t nGenre = nGenreDefaut, nDuree = 0;
  if (!nGetValeurStyle(nIndice, nGenreDefaut, nGenre, &nDuree)) nDuree = nDureeDefaut;
  if (nGenre == ox::kTransitionNone) return ox::kTransitionNone;
  // An entry that leaves the kind to the application leaves it the duration too, unless it gives its own.
  if (nDuree == 0 && nGenre == nGenreDefaut) nDuree = nDureeDefaut;
  if (pnDuree) *pnDuree = nDuree;
  return nGenre;
}

int32_t CChamp::nGenreAnimation(int32_t nEvenement, int32_t* pnDuree) { return nResoutIndice(nEvenement, pnDuree); }

int32_t CChamp::nGenreAnimationLu(int32_t nEvenement) const {
  if (nEvenement == ox::kAnimationPlainIndex) return ox::kTransitionCrossFade;
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte || pclContexte->bAnimationsCoupees()) return ox::kTransitionNone;
  int32_t nGenre = ox::kTransitionNone;
  if (const CValeurTransition* pclValeur = ox::ParametresTransitionApplication().pclCherche(nEvenement))
    nGenre = pclValeur->nGenre;
  // An event that the style lists with no kind of its own keeps the application's.
  CParamAnimations* pclValeurs = m_pclStyle ? m_pclStyle->pclGetAnimationsExistantes() : nullptr;
  int32_t nPremier = 0, nSecond = 0;
  if (pclValeurs && pclValeurs->bCherche(nEvenement, &nPremier, &nSecond) && nPremier != 0) nGenre = nPremier;
  return nGenre;
}

namespace {
// The effect that a request for the client area may make while its window lays overlays.
constexpr int32_t kEffetSurcouches = 0x22;
}  // namespace

bool CChamp::bAccepteAnimation(int32_t) { return true; }

bool CChamp::bDemarreAnimationClient(int32_t nEffet) {
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  if (!bAccepteAnimation(0) || bEstSuspendu() || !pclGetChampFenetreMere() || !pclServices) return false;
  if (pclServices->bASurcouches() && (nEffet != kEffetSurcouches || m_peinture.bAnimationAcceptee)) return false;
  if ((m_etat.nDrapeauxAffichage & ox::kDisplayRedrawBlocked) || !bEstAffiche() || !pclServices->bAnimationsActives())
    return false;
  return bDemarreAnimation(nEffet, RECT{0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient});
}

void CChamp::LanceAnimation(bool bOption, int32_t nEffet) {
  int32_t nDuree = 0;
  int32_t nGenre = nResoutIndice(nEffet, &nDuree);
  if (nGenre == ox::kTransitionNone) {
    AnnuleCollecteAnimation();
    return;
  }
  if (bOption && nGenre == ox::kTransitionThroughBackground) {
    nGenre = ox::kTransitionCrossFade;
    nDuree /= 2;
  }
  ox::EnregAnimation enregistrement;
  enregistrement.nIndice = nEffet;
  enregistrement.nEffet = nGenre;
  enregistrement.nDuree = nDuree;
  TermineAnimation(enregistrement);
}

void CChamp::TermineAnimation(ox::EnregAnimation& enregistrement) {
  if (bCaptureEnCours()) JoueTransition(enregistrement);
  TermineAnimation();
}

bool CChamp::bCaptureAvantTransition(int32_t, const RECT& rect, int32_t nCodePeinture, const CValeur* pValeurPeinture) {
  AnnuleCaptureTransition();
  const HWND hWnd = hGetHwnd();
  if (!hWnd || IsRectEmpty(&rect)) return false;
  auto image = std::make_unique<CDCMemoire>();
  if (!image->bCree(ox::WindowDc(hWnd).get(), rect.right - rect.left, rect.bottom - rect.top, 0, 0)) return false;
  PeintPourTransition(image->hDC, -rect.left, -rect.top, nCodePeinture, pValeurPeinture ? *pValeurPeinture : CValeur());
  m_peinture.pclImageTransition = image.release();
  m_peinture.rcTransition = rect;
  return true;
}

bool CChamp::bCaptureEnCours() const { return m_peinture.pclImageTransition != nullptr; }

void CChamp::AnnuleCaptureTransition() { delete std::exchange(m_peinture.pclImageTransition, nullptr); }

void CChamp::JoueTransition(ox::EnregAnimation& enregistrement) {
  ox::JoueTransitionCapturee(*this, enregistrement, [&](const RECT& rect) {
    return ox::pclCreeTransitionVue(enregistrement.nEffet, hGetHwnd(), rect);
  });
}

void ox::JoueTransitionCapturee(CChamp& champ, EnregAnimation& enregistrement,
                                const std::function<CTransitionVue*(const RECT& rect)>& cree) {
  PaintState& peinture = champ.Peinture();
  std::unique_ptr<CDCMemoire> avant(std::exchange(peinture.pclImageTransition, nullptr));
  const HWND hWnd = champ.hGetHwnd();
  if (!avant || !hWnd || peinture.bEffetEnCours) {
    if (hWnd) RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return;
  }
  const RECT rect = peinture.rcTransition;
  const int32_t w = rect.right - rect.left, h = rect.bottom - rect.top;
  CTransitionVue* pclTransition = cree(rect);
  if (enregistrement.nBande > 0) pclTransition->SetParametre(kTransitionBand, enregistrement.nBande);
  if (enregistrement.bAdoucie) pclTransition->SetParametre(kTransitionEasing, 1);
  const auto runner = Reference<CMinuterieRappels>::Adopt(new CMinuterieRappels);
  runner->SetHote(new CHoteTransitionChamp(champ, true));
  runner->SetRect(rect);
  runner->SetDuree(uint32_t(enregistrement.nDuree));
  runner->AjouteTransition(pclTransition);
  // The old look as captured, the new one painted now, and the background for the kinds that pass through it.
  CDCMemoire& apres = *pclTransition->pclImageApres();
  bool bPret = false;
  {
    const WindowDc hdc(hWnd);
    bPret = pclTransition->pclImageAvant()->bCree(hdc.get(), w, h, 0, 0) && apres.bCree(hdc.get(), w, h, 0, 0);
  }
  if (!bPret) {
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return;
  }
  BitBlt(pclTransition->pclImageAvant()->hDC, 0, 0, w, h, avant->hDC, 0, 0, SRCCOPY);
  champ.PeintPourTransition(apres.hDC, -rect.left, -rect.top, enregistrement.nCodeApres, enregistrement.valeurApres);
  if (CDCMemoire* pclTierce = pclTransition->pclImageTierce()) {
    if (pclTierce->bCree(WindowDc(hWnd).get(), w, h, 0, 0)) {
      Reference<CHoteTransitionChamp>::Adopt(new CHoteTransitionChamp(champ, true))->PeintDans(pclTierce->hDC, rect, 0);
    }
  }
  if (enregistrement.bMinutee) {
    // The control holds the run, which steps on its window's timer: the next run, or the control's end, stops it.
    // The rectangle shows the run's frames, not the new look that the change asked to paint.
    if (IMinuterie* pclEnCours = peinture.pclAnimation) pclEnCours->Arrete();
    champ.SetAnimationCourante(runner.Get());
    if (runner->bDemarre())
      ValidateRect(hWnd, &rect);
    else
      champ.LibereImage();
    return;
  }
  // The reference held here outlives the frames' own. The run ends on the new look, validates the rectangle and has
  // the child controls paint themselves again.
  runner->bJoue();
}

bool CChamp::bAnimeZone(const RECT& rect, ox::EnregAnimation& enregistrement) {
  if (!hGetHwnd() || IsRectEmpty(&rect)) return false;
  if (enregistrement.nCible == ox::kAnimationWholeArea) {
    // The whole area: the look before must have been captured.
    if (!bCaptureEnCours()) return false;
    JoueTransition(enregistrement);
    return true;
  }
  CChamp* pclCible = enregistrement.pclChamp ? enregistrement.pclChamp : this;
  if (enregistrement.nEffet != ox::kTransitionProperty && enregistrement.nEffet != ox::kTransitionRealProperty)
    return false;
  // The run's timer lives on the moving control's window.
  if (!pclCible->hGetHwnd()) return false;
  // One animation at a time per control: a new one starts from where the running one ends.
  if (IMinuterie* pclEnCours = pclCible->Peinture().pclAnimation) {
    if (auto* pclRunner = dynamic_cast<CMinuterieRappels*>(pclEnCours)) pclRunner->Interrompt();
    pclCible->LibereImage();
  }
  auto* pclCibleAnimee = new CHoteTransitionChamp(*pclCible, false);
  CTransitionVue* pclTransition = nullptr;
  if (enregistrement.nEffet == ox::kTransitionProperty) {
    // The two colour properties move channel by channel, not as the integers that code them.
    const bool bCouleur = enregistrement.nCible == int32_t(Property::TextColour) ||
                          enregistrement.nCible == int32_t(Property::BackgroundColour);
    pclTransition = new CTransitionPropriete(pclCibleAnimee, enregistrement.nCible, nValeurEntier(enregistrement.debut),
                                             nValeurEntier(enregistrement.fin), bCouleur ? ox::kPropertyColours : 0);
  } else {
    pclTransition = new CTransitionProprieteReel(pclCibleAnimee, enregistrement.nCible,
                                                 rValeurReel(enregistrement.debut), rValeurReel(enregistrement.fin), 0);
  }
  ox::Reference<CHoteTransitionChamp>::Adopt(pclCibleAnimee).Reset();
  auto* pclRunner = new CMinuterieRappels;
  pclRunner->SetHote(new CHoteTransitionChamp(*pclCible, false));
  pclRunner->SetRect(rect);
  pclRunner->SetDuree(uint32_t(enregistrement.nDuree));
  pclRunner->AjouteTransition(pclTransition);
  // The moving control holds the run: closing it (or its window) stops the run where it is.
  pclCible->SetAnimationCourante(pclRunner);
  const bool bDemarre = pclRunner->bDemarre();
  if (!bDemarre) pclCible->LibereImage();
  ox::Reference<CMinuterieRappels>::Adopt(pclRunner).Reset();
  return bDemarre;
}
