#include "controls/edit/edit/edit_controller.h"

#include <utility>

#include "controls/base/control_geometry.h"
#include "controls/base/in_place_editor_host.h"
#include "controls/base/keep_alive.h"
#include "controls/base/paint_options.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_rich_view.h"
#include "core/system/owned_handle.h"

namespace {
// The rich edit's messages: a change it made by itself, reported later, and the same from its object callback.
constexpr UINT kMessageModificationDifferee = 0x771;
constexpr UINT kMessageModificationObjet = 0x15B8;
// The rich edit's ink notifications.
constexpr UINT kNotificationGesteEncre = 0x802;
constexpr UINT kNotificationReconnaissanceEncre = 0x803;
}  // namespace

const CControleur::Carte& CControleurSaisie::CarteMessages() const {
  static const Carte carte(CControleurSaisieBase::CarteMessages(),
                           {
                               Entree(WM_PAINT, &CControleurSaisie::OnPeinture),
                               Entree(WM_ERASEBKGND, &CControleurSaisie::OnEffaceFond),
                               Entree(WM_NOTIFY, &CControleurSaisie::OnNotification),
                               Entree(WM_STYLECHANGED, &CControleurSaisie::OnStyleModifie),
                               Entree(WM_STYLECHANGING, &CControleurSaisie::OnStyleEnModification),
                               Entree(kMessageModificationDifferee, &CControleurSaisie::OnModificationDifferee),
                               Entree(kMessageModificationObjet, &CControleurSaisie::OnModificationDifferee),
                           });
  return carte;
}

LRESULT CControleurSaisie::OnPeinture(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie || !pclSaisie->hGetHwnd()) return 0;
  // While the window is clipped for a change of its size or its bars, the paint waits for the clip to go: the
  // change redraws the window itself afterwards.
  if (pclSaisie->Geometrie().bRegionGelee) {
    ValidateRect(pclSaisie->hGetHwnd(), nullptr);
    return 0;
  }
  if (auto* pclVue = dynamic_cast<CVueChampSaisieRTF_Win32*>(pclSaisie->pclGetFenetreVue()))
    return pclVue->nPeint(wParam);
  return nProcDefaut(WM_PAINT, wParam, lParam);
}

// The rich edit paints its whole client area: nothing is erased under it, which would flicker.
LRESULT CControleurSaisie::OnEffaceFond(WPARAM, LPARAM) { return pclGetSaisie() ? 1 : 0; }

LRESULT CControleurSaisie::OnNotification(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  const auto* pEntete = reinterpret_cast<const NMHDR*>(lParam);
  if (!pclSaisie) return 0;
  if (!pEntete) return pclSaisie->nTraiteNotification(wParam, lParam);
  switch (pEntete->code) {
    case EN_REQUESTRESIZE: {
      // The rich-text view keeps the requested rectangle for the measure of the content.
      if (auto* pclVue = dynamic_cast<CVueChampSaisieRTF_Win32*>(pclSaisie->pclGetFenetreVue()))
        pclVue->SetRectDemande(reinterpret_cast<const REQRESIZE*>(lParam)->rc);
      const LRESULT lResultat = nProcDefaut(WM_NOTIFY, wParam, lParam);
      // An ink input changed the text without a change notification of its own: it is reported once the rich
      // edit has finished this one.
      if (std::exchange(m_bEncreEnAttente, false) && pclSaisie->hGetHwnd())
        PostMessageW(pclSaisie->hGetHwnd(), kMessageModificationDifferee, 0, 0);
      return lResultat;
    }
    case kNotificationGesteEncre:
    case kNotificationReconnaissanceEncre: {
      const LRESULT lResultat = nProcDefaut(WM_NOTIFY, wParam, lParam);
      m_bEncreEnAttente = true;
      return lResultat;
    }
    default:
      return pclSaisie->nTraiteNotification(wParam, lParam);
  }
}

LRESULT CControleurSaisie::OnStyleModifie(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return 0;
  const HWND hWnd = pclSaisie->hGetHwnd();
  RECT fenetre{};
  if (hWnd) GetWindowRect(hWnd, &fenetre);
  const HWND hParent = hWnd ? GetParent(hWnd) : nullptr;
  // The view's own passing changes of the extended style, while it paints, bring no new look to repaint.
  auto* pclVue = dynamic_cast<CVueChampSaisieRTF_Win32*>(pclSaisie->pclGetFenetreVue());
  if (pclVue && pclVue->bStyleEtenduEnCours()) return nProcDefaut(WM_STYLECHANGED, wParam, lParam);
  if (pclSaisie->bEstEditeurDeColonne() || IsRectEmpty(&fenetre) || !hParent) {
    const LRESULT lResultat = nProcDefaut(WM_STYLECHANGED, wParam, lParam);
    // The table whose column this edit edits draws itself again once its window is ready.
    CChamp* pclTable = nullptr;
    if (pclSaisie->bEstEditeurDeColonne(&pclTable)) {
      if (ox::HoteEditeurEnPlace* pclHote = ox::pclCommeHoteEditeurEnPlace(pclTable)) pclHote->RafraichitAffichage();
    }
    return lResultat;
  }
  // The rich edit repaints itself whole on a style change: only what already waited for a paint is painted.
  const ox::GdiObject<HRGN> hAttenteFenetre(CreateRectRgn(0, 0, 0, 0));
  const ox::GdiObject<HRGN> hAttenteParent(CreateRectRgn(0, 0, 0, 0));
  GetUpdateRgn(hWnd, hAttenteFenetre.get(), FALSE);
  GetUpdateRgn(hParent, hAttenteParent.get(), FALSE);
  const ox::KeepAlive alive(pclSaisie);
  const LRESULT lResultat = nProcDefaut(WM_STYLECHANGED, wParam, lParam);
  if (!alive.HasNativeWindow() || !IsWindow(hParent)) return lResultat;
  ValidateRect(hWnd, &ox::kWholeWindow);
  RECT client{};
  GetClientRect(hParent, &client);
  ValidateRect(hParent, &client);
  InvalidateRgn(hWnd, hAttenteFenetre.get(), FALSE);
  InvalidateRgn(hParent, hAttenteParent.get(), FALSE);
  return lResultat;
}

LRESULT CControleurSaisie::OnStyleEnModification(WPARAM wParam, LPARAM lParam) {
  // Without its window the edit has no style to change.
  return hGetHwnd() ? nProcDefaut(WM_STYLECHANGING, wParam, lParam) : 0;
}

LRESULT CControleurSaisie::OnModificationDifferee(WPARAM, LPARAM) {
  if (CChampSaisie* pclSaisie = pclGetSaisie()) pclSaisie->OnModification(true, 0, nullptr, nullptr, -1);
  return 0;
}

ox::Handled CControleurSaisie::OnMolette(ox::WheelEvent& evenement) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  // Ctrl+wheel zooms the text: the room that its lines need is measured again.
  if (pclSaisie && ox::bToucheEnfoncee(VK_CONTROL)) {
    pclSaisie->m_nCacheV = -1;
    pclSaisie->m_nCacheH = -1;
  }
  return CControleurSaisieBase::OnMolette(evenement);
}
