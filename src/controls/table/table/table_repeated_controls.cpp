// The code that repeats a set of controls on every row: slots, focus, redraw lock, hit test, refresh and hover.
#include "controls/table/table/table_repeated_controls.h"

#include <windows.h>

#include <wchar.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/list/combo/combo.h"
#include "controls/simple/button/button.h"

namespace ox {
namespace {
constexpr int32_t kTypeLibelle = nIdType(ControlType::Label);
constexpr int32_t kTypeBouton = nIdType(ControlType::Button);
constexpr int32_t kValeur = 1;
// The properties given first when a row is loaded, in this order; then the others by column index.
constexpr int32_t kOrdreAttributs[] = {61, 164, 57, 75, 16};

int32_t nRangAttribut(int32_t nPropriete) {
  const auto* pFin = std::end(kOrdreAttributs);
  const auto* p = std::find(std::begin(kOrdreAttributs), pFin, nPropriete);
  return p == pFin ? static_cast<int32_t>(std::size(kOrdreAttributs)) : static_cast<int32_t>(p - kOrdreAttributs);
}

// The host's controls, each with one reference for the walk.
std::vector<Reference<CChamp>> tabControles(CHoteZoneRepetee& hote) {
  std::vector<Reference<CChamp>> controles;
  CHoteZoneRepeteeListe* pclListe = hote.pclGetListe();
  if (!pclListe) return controles;
  CListeChainee<CChamp*> liste;
  pclListe->ListeControles(liste);
  for (CChamp* pclChamp : liste)
    if (pclChamp) controles.emplace_back(pclChamp);
  return controles;
}

bool bFenetreDe(HWND hChamp, HWND hFenetre) {
  return hChamp && hFenetre && (hChamp == hFenetre || IsChild(hChamp, hFenetre));
}

bool bMemeTexte(const CValeur& a, const CValeur& b) {
  CValeur porteurA, porteurB;
  const wchar_t* pszA = pszValeurEnChaine(a, porteurA);
  const wchar_t* pszB = pszValeurEnChaine(b, porteurB);
  return wcscmp(pszA ? pszA : L"", pszB ? pszB : L"") == 0;
}
}  // namespace

// ---- Slots

bool bGardeSelection(CChamp* pclChamp) {
  if (!pclChamp || pclChamp->nGetTypeChamp() != kTypeBouton) return false;
  const auto* pclBouton = dynamic_cast<const CChampBouton*>(pclChamp);
  return pclBouton && pclBouton->bEstInterrupteur();
}

int32_t nProprieteRepetee(CChamp* pclChamp) { return bGardeSelection(pclChamp) ? kRepeatedSelection : kValeur; }

int32_t nCompareAttributs(const AttributRepete& a, const AttributRepete& b) {
  const int32_t ra = nRangAttribut(a.nPropriete), rb = nRangAttribut(b.nPropriete);
  if (ra != rb) return ra < rb ? -1 : 1;
  return a.nIndice < b.nIndice ? -1 : (a.nIndice > b.nIndice ? 1 : 0);
}

void EnregistreControleRepete(CHoteZoneRepetee& hote, CChamp* pclChamp) {
  if (!pclChamp || hote.bEstEnfantValeur(pclChamp, nullptr)) return;
  const bool bSelection = bGardeSelection(pclChamp);
  if (!bSelection) {
    const int32_t nType = pclChamp->nGetTypeChamp();
    if (nType == kTypeLibelle || nType == kTypeBouton || pclChamp->pclGetConteneurEnfants()) return;
  }
  const int32_t nPropriete = bSelection ? kRepeatedSelection : kValeur;
  int32_t nIndice = -1;
  if (!hote.pclGetAttribut(pclChamp, nPropriete, &nIndice)) hote.pclCreeAttribut(pclChamp, nPropriete, &nIndice);
}

// ---- The focus around a row lent to the controls

void SauveFocusRepetes(CHoteZoneRepetee& hote, EtatFocusRepetes& etat) {
  const HWND hFocus = GetFocus();
  if (!hFocus) return;
  for (const Reference<CChamp>& controle : tabControles(hote)) {
    if (!bFenetreDe(controle->hGetHwnd(), hFocus)) continue;
    etat.hFocus = hFocus;
    etat.focus = controle;
    break;
  }
  CChamp* pclFocus = etat.focus.Get();
  if (!pclFocus) return;
  // A combo box keeps its edit part's state with its own value and list row; an edit keeps its text too, which the
  // rows lent meanwhile replace with theirs.
  if (auto* pclCombo = dynamic_cast<CChampCombo*>(pclFocus)) {
    pclCombo->SauveEtat(etat.saisie);
    etat.bSaisie = true;
  } else if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclFocus)) {
    pclSaisie->SauveEtat(etat.saisie);
    etat.bSaisie = true;
  }
}

void RestaureFocusRepetes(CHoteZoneRepetee& /*hote*/, EtatFocusRepetes& etat) {
  CChamp* pclFocus = etat.focus.Get();
  if (!pclFocus) return;
  const bool bValide = IsWindow(etat.hFocus) && bFenetreDe(pclFocus->hGetHwnd(), etat.hFocus);
  if (!bValide) return;
  if (etat.bSaisie) {
    if (auto* pclCombo = dynamic_cast<CChampCombo*>(pclFocus)) {
      pclCombo->RestaureEtat(etat.saisie);
    } else if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclFocus)) {
      // A text that no row replaced is left alone: setting it again would tell of a change.
      if (etat.saisie.pclValeur) {
        CValeur courante;
        pclSaisie->GetValeur(courante);
        if (bMemeTexte(courante, *etat.saisie.pclValeur)) delete std::exchange(etat.saisie.pclValeur, nullptr);
      }
      pclSaisie->RestaureEtat(etat.saisie);
    }
  }
  if (GetFocus() != etat.hFocus) {
    const bool bEntree = pclFocus->bDansEntree();
    pclFocus->SetDansEntree(true);
    SetFocus(etat.hFocus);
    pclFocus->SetDansEntree(bEntree);
  }
}

// ---- Drawing and hit test

void VerrouilleRedessinControles(CListeChainee<CChamp*>& liste, bool bVerrouille) {
  for (CChamp* pclChamp : liste)
    if (pclChamp) pclChamp->SetRedessinBloque(bVerrouille);
}

namespace {
// The topmost visible control of a list under a point, each control's rectangle placed by `place`.
template <class Placement>
CChamp* pclControleVisibleSousPoint(CListeChainee<CChamp*>& liste, int32_t x, int32_t y, Placement place) {
  std::vector<Reference<CChamp>> controles;
  for (CChamp* pclChamp : liste)
    if (pclChamp) controles.emplace_back(pclChamp);
  const POINT point{x, y};
  // The topmost control first: the last of the list.
  for (auto it = controles.rbegin(); it != controles.rend(); ++it) {
    CChamp* pclChamp = it->Get();
    if (!pclChamp->EtatAffichage().bVisible) continue;
    const ControlGeometry& g = pclChamp->Geometrie();
    RECT rect{g.nX, g.nY, g.nX + g.nLargeur, g.nY + g.nHauteur};
    place(pclChamp, rect);
    if (PtInRect(&rect, point)) return pclChamp;
  }
  return nullptr;
}
}  // namespace

CChamp* pclControleSousPoint(CHoteZoneRepetee& hote, int32_t x, int32_t y) {
  CHoteZoneRepeteeListe* pclListe = hote.pclGetListe();
  if (!pclListe) return nullptr;
  CListeChainee<CChamp*> liste;
  pclListe->ListeControles(liste);
  return pclControleVisibleSousPoint(liste, x, y, [&](CChamp* pclChamp, RECT& rect) {
    // A control inside another control of the set is placed in that control's area.
    if (!hote.bEstEnfantDirect(pclChamp)) pclListe->AjouteOrigineParent(pclChamp, rect);
  });
}

CChamp* pclControleSousPoint(CListeChainee<CChamp*>& liste, int32_t x, int32_t y) {
  return pclControleVisibleSousPoint(liste, x, y, [](CChamp*, RECT&) {});
}

void RafraichitControlesInternes(CListeChainee<CChamp*>& liste) {
  for (CChamp* pclChamp : liste) {
    const HWND hChamp = pclChamp ? pclChamp->hGetHwnd() : nullptr;
    if (hChamp) RedrawWindow(hChamp, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

void SuitSourisRepetes(CHoteZoneRepetee& hote, WPARAM /*a*/, LPARAM b) {
  const int32_t x = static_cast<int16_t>(LOWORD(b));
  const int32_t y = static_cast<int16_t>(HIWORD(b));
  CChamp* pclSous = pclControleSousPoint(hote, x, y);
  // The controls left and the one entered, kept alive while their hover code runs.
  std::vector<Reference<CChamp>> quittes;
  Reference<CChamp> entre;
  for (const Reference<CChamp>& controle : tabControles(hote)) {
    const bool bSurvol = controle.Get() == pclSous;
    uint8_t& nDrapeaux = controle->EtatAffichage().nDrapeauxChamp;
    if (((nDrapeaux & kControlFlagMouseOver) != 0) == bSurvol) continue;
    nDrapeaux =
        static_cast<uint8_t>(bSurvol ? (nDrapeaux | kControlFlagMouseOver) : (nDrapeaux & ~kControlFlagMouseOver));
    controle->SetSurvol(bSurvol);
    if (bSurvol)
      entre = controle;
    else
      quittes.push_back(controle);
  }
  if (quittes.empty() && !entre) return;
  // The rows show the set through the host: the host draws them again with the new hover. The controls' hover code
  // runs last, the one left before the one entered, as over controls of their own.
  hote.Redessine();
  for (const Reference<CChamp>& controle : quittes) controle->NotifieSortie();
  if (entre && (entre->EtatAffichage().nDrapeauxChamp & kControlFlagMouseOver)) entre->NotifieEntree();
}

}  // namespace ox
