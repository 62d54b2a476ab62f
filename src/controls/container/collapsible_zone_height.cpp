// The collapsible zone's change of height: the controls below it move by the difference, its children follow
// their anchoring, the window follows when the zone resizes it, and the change is animated when it may be.
#include <algorithm>
#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/anchoring_from_place.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/container/collapsible_zone.h"
#include "controls/container/internal_window.h"
#include "controls/simple/splitter/splitter.h"
#include "core/objects/reference_snapshot.h"
#include "windows/window/window.h"
#include "windows/window/window_size.h"

namespace {

// The band below the zone reaches this far, and as far to each side when the zone resizes its window.
constexpr int32_t kBandeLoin = 30000;

// A remote session gets no animation; the answer is read once.
bool bSessionDistante() {
  static const bool bDistante = GetSystemMetrics(SM_REMOTESESSION) != 0;
  return bDistante;
}

// Directly in an internal window, whose control leaves its children's windows where they are when their place or
// size changes, the zone places the windows that it moves or resizes itself.
void PlaceDansFenetreInterne(CChamp& champ) {
  const HWND hWnd = champ.hGetHwnd();
  if (!hWnd || !champ.bDansHoteFenetreInterne()) return;
  POINT decalage{};
  champ.GetDecalageParent(decalage);
  const ox::ControlGeometry& g = champ.Geometrie();
  SetWindowPos(hWnd, nullptr, g.nX + decalage.x, g.nY + decalage.y, g.nLargeur, g.nHauteur,
               SWP_NOZORDER | SWP_NOACTIVATE | (champ.bEstSuspendu() ? SWP_NOREDRAW : 0));
}

// A zone stretches with its container's bottom when it grows by the whole change without moving.
bool bSuitLeBas(const ox::Anchoring& ancrage) {
  return (ancrage.nDrapeaux & (ox::kAnchorTop | ox::kAnchorHeight)) == ox::kAnchorHeight &&
         ancrage.nTauxHauteur == ox::kFullRate;
}

}  // namespace

bool CChampZoneRepliable::bAnimationPermise(bool bImmediat) {
  if (bImmediat || !m_bAnimation || bSessionDistante()) return false;
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !IsWindowVisible(hWnd)) return false;
  if (gpclContexteApplication != nullptr && gpclContexteApplication->bAnimationsCoupees()) return false;
  // A window still opening shows the zone as it ends up.
  const auto* pclFenetre = dynamic_cast<const CFenetre*>(pclGetChampFenetreMere());
  return pclFenetre == nullptr || pclFenetre->bPrete();
}

CChamp* CChampZoneRepliable::pclGetHoteFenInterne() {
  for (CChamp* pclParent = pclGetChampParent(); pclParent; pclParent = pclParent->pclGetChampParent())
    if (dynamic_cast<CChampFenInterne*>(pclParent)) return pclParent;
  return nullptr;
}

void CChampZoneRepliable::DonneHauteur(int32_t nHauteur) {
  SetTaille(Geometrie().nLargeur, nHauteur);
  PlaceDansFenetreInterne(*this);
}

int32_t CChampZoneRepliable::nGetAncrage() {
  const int32_t nDrapeaux = CChampConteneur::nGetAncrage();
  return m_bDepliee ? nDrapeaux : (nDrapeaux & ~int32_t(ox::kAnchorHeight));
}

void CChampZoneRepliable::AppliqueAncrage(const CParamAncrage& parametres) {
  ox::ControlGeometry& g = Geometrie();
  ox::Anchoring* pclAncrage = pclGetAncrage();
  if (m_bDepliee || !pclAncrage || !(pclAncrage->nDrapeaux & ox::kAnchorHeight)) {
    // Unfolded, a height that the change gives is the unfolded height from now on.
    const int32_t nAvant = g.nHauteur;
    CChampConteneur::AppliqueAncrage(parametres);
    if (m_bDepliee && g.nHauteur != nAvant) SetHauteurDepliee96(nDpiVers96(g.nHauteur));
    return;
  }
  // Folded, the zone does not stretch: the pass runs without the height bit, from the height it has. Its reference
  // height is then set back so that the anchoring's growth for this change stays counted in it, and unfolding gives
  // the height that the zone would have had unfolded.
  POINT croissance{};
  CalculeDecalageAncrage(parametres.nVariationLargeur, parametres.nVariationHauteur, croissance);
  const int32_t nCroissanceAvant = g.nHauteur - g.nHauteurReference;
  const uint16_t nDrapeaux = pclAncrage->nDrapeaux;
  pclAncrage->nDrapeaux = uint16_t(nDrapeaux & ~ox::kAnchorHeight);
  g.nHauteurReference = g.nHauteur;
  CChampConteneur::AppliqueAncrage(parametres);
  pclAncrage->nDrapeaux = nDrapeaux;
  g.nHauteurReference = g.nHauteur - croissance.y;
  const int32_t nDepliee = nDpiDepuis96(m_nHauteurDepliee96) + croissance.y - nCroissanceAvant;
  SetHauteurDepliee96(nDpiVers96(std::max(nDepliee, 0)));
}

void CChampZoneRepliable::CollecteVoisins(std::vector<CChamp*>& voisins) {
  CConteneurChamps* pclConteneur = pclGetConteneur();
  if (!pclConteneur || !pclGetChampFenetreMere()) return;
  const ox::ControlGeometry& g = Geometrie();
  RECT bande{g.nX, g.nY + nDpiDepuis96(m_nHauteurRepliee96), g.nX + g.nLargeurClient, kBandeLoin};
  if (m_bRedimensionneFenetre) {
    bande.left = -kBandeLoin;
    bande.right = kBandeLoin;
  }
  // A vertical splitter that crosses the band to the right of the zone's left edge bounds it: what lies beyond the
  // splitter belongs to the other side and stays; the splitter itself stays too.
  std::vector<CChamp*> bornes;
  for (int32_t i = 0; i < pclConteneur->nGetNbChamps(); ++i) {
    const auto* pclSeparateur = dynamic_cast<const CChampSeparateur*>(pclConteneur->pclGetChampI(i));
    if (!pclSeparateur || !pclSeparateur->bVertical()) continue;
    RECT rc{};
    pclConteneur->pclGetChampI(i)->GetRectangle(rc);
    RECT commun{};
    if (rc.left <= g.nX || !IntersectRect(&commun, &rc, &bande)) continue;
    bornes.push_back(pclConteneur->pclGetChampI(i));
  }
  for (CChamp* pclBorne : bornes) {
    RECT rc{};
    pclBorne->GetRectangle(rc);
    bande.right = std::min<LONG>(bande.right, rc.left);
  }
  // A control that starts right of the zone and above its unfolded bottom sits beside the zone, not below it. While
  // the zone unfolds, a control that its folding moved up (it stands the difference above its designed place) is
  // judged by the folded bottom instead, so that it comes back down.
  const int32_t nBasDeplie = g.nY + nDpiDepuis96(m_nHauteurDepliee96);
  const int32_t nBasReplie = g.nY + nDpiDepuis96(m_nHauteurRepliee96);
  const int32_t nEcart = nDpiDepuis96(m_nHauteurDepliee96) - nDpiDepuis96(m_nHauteurRepliee96);
  for (int32_t i = 0; i < pclConteneur->nGetNbChamps(); ++i) {
    CChamp* pclChamp = pclConteneur->pclGetChampI(i);
    if (!pclChamp || pclChamp == this || std::find(bornes.begin(), bornes.end(), pclChamp) != bornes.end()) continue;
    RECT rc{};
    pclChamp->GetRectangle(rc);
    RECT commun{};
    if (!IntersectRect(&commun, &rc, &bande)) continue;
    const bool bRemonte = m_bDepliage && rc.top == pclChamp->nDpiDepuis96(pclChamp->Geometrie().nY96) - nEcart;
    if (commun.left >= g.nX + g.nLargeurClient && commun.top < (bRemonte ? nBasReplie : nBasDeplie)) continue;
    // A control that follows its container's bottom by itself moves without the zone.
    if (!m_bRedimensionneFenetre) {
      if (const ox::Anchoring* pclAncrage = pclChamp->pclGetAncrage();
          pclAncrage && (pclAncrage->nDrapeaux & ox::kAnchorTop) && pclAncrage->nTauxDeplacementY == ox::kFullRate)
        continue;
    }
    voisins.push_back(pclChamp);
  }
}

void CChampZoneRepliable::DeplaceVoisins(int32_t nDelta) {
  std::vector<CChamp*> voisins;
  CollecteVoisins(voisins);
  for (CChamp* pclVoisin : voisins) {
    const ox::ControlGeometry& v = pclVoisin->Geometrie();
    pclVoisin->SetReferencePosition(v.ptReferenceHautGauche.x, v.ptReferenceHautGauche.y + nDelta, ox::kKeepFirst);
    pclVoisin->SetPosition(v.nX, v.nY + nDelta);
    PlaceDansFenetreInterne(*pclVoisin);
  }
  // Inside the container, the room that the zone gives or takes below it is the container's change for the
  // controls below: one that stretches with the container's height takes it (its bottom stays where it was), one
  // that follows the bottom by a share moves back by that share. Their references keep what they grew and moved.
  // A container among them passes its own change on to its children in the same way: each one, at every depth,
  // moves and grows from where it stands, and keeps in its references what it took.
  if (m_bRedimensionneFenetre) return;
  const HWND hParent = hGetHwnd() ? GetParent(hGetHwnd()) : nullptr;
  for (CChamp* pclVoisin : voisins) {
    ox::Anchoring* pclAncrage = pclVoisin->pclGetAncrage();
    if (!pclAncrage || pclAncrage->nDrapeaux == 0) continue;
    // A collapsible zone among them keeps its distance to this one: it has moved by the whole difference, and
    // takes none of the room back unless it stretches with the container's bottom.
    if (dynamic_cast<CChampZoneRepliable*>(pclVoisin) && !bSuitLeBas(*pclAncrage)) continue;
    ox::ReferenceSnapshot<CChamp> touches;
    if (CConteneurChamps* pclEnfants = pclVoisin->pclGetConteneurEnfants()) pclEnfants->CopieDescendants(touches);
    touches.Add(pclVoisin);
    ox::AncreDepuisPlaceActuelle(
        touches, [&] { pclVoisin->AppliqueAncrage(CParamAncrage{nullptr, hParent, 0, -nDelta, nullptr, 0}); });
  }
}

void CChampZoneRepliable::AdapteEnfants(int32_t nDelta) {
  // The children that stretch with the zone's height follow it; the others keep their place, even those anchored
  // to its bottom, which the fold would otherwise push out of view.
  ox::ReferenceSnapshot<CChamp> enfants;
  AjouteEnfantsA(enfants);
  for (CChamp* pclEnfant : enfants) {
    const ox::Anchoring* pclAncrage = pclEnfant->pclGetAncrage();
    if (!pclAncrage || !(pclAncrage->nDrapeaux & ox::kAnchorHeight)) continue;
    const int32_t dh = ox::nPartAncree(pclAncrage->nTauxHauteur, nDelta);
    const ox::ControlGeometry& e = pclEnfant->Geometrie();
    pclEnfant->SetTaille(e.nLargeur, std::max(0, e.nHauteur + dh));
    pclEnfant->SetReferenceTaille(e.nLargeurReference, e.nHauteurReference + dh, ox::kKeepFirst);
  }
}

void CChampZoneRepliable::Redispose(int32_t nDelta) {
  AdapteEnfants(nDelta);
  DeplaceVoisins(nDelta);
}

void CChampZoneRepliable::ReappliqueAncrage(int32_t nHauteur) {
  // The zone's own anchoring once more, at its new height: its place and its width are what its parent's size
  // gives now, whatever happened to its parent during the change. Its children were placed by the change itself,
  // and its height is the new one whatever its anchoring says.
  const HWND hWnd = hGetHwnd();
  int32_t dx = 0;
  int32_t dy = 0;
  if (!hWnd || !pclGetAncrage() || !bGetVariationParent(dx, dy)) return;
  ox::ControlGeometry& g = Geometrie();
  ox::Anchoring& ancrage = *pclGetAncrage();
  const uint16_t nDrapeaux = ancrage.nDrapeaux;
  const int32_t nReference = g.nHauteurReference;
  const int32_t nHauteurAvant = g.nHauteur;
  ancrage.nDrapeaux = uint16_t(nDrapeaux & ~(ox::kAnchorHeight | ox::kAnchorHeightShrinks));
  g.nHauteur = nHauteur;
  g.nHauteurReference = nHauteur;
  CChampWin32::AppliqueAncrage(CParamAncrage{nullptr, GetParent(hWnd), dx, dy, nullptr, 0});
  ancrage.nDrapeaux = nDrapeaux;
  g.nHauteurReference = nReference;
  // The height is given for good by the caller, which then sizes the window to it.
  g.nHauteur = nHauteurAvant;
}

void CChampZoneRepliable::ChangeHauteur(int32_t nHauteur, bool bImmediat, bool bGardeHauteurFenetre) {
  const ox::KeepAlive alive(*this);
  const int32_t nAncienne = Geometrie().nHauteur;
  CChamp* pclFenetreMere = pclGetChampFenetreMere();
  auto* pclFenetre = dynamic_cast<CFenetre*>(pclFenetreMere);
  const HWND hFenetre = pclFenetreMere ? pclFenetreMere->hGetHwnd() : nullptr;
  // The window's running processing (its opening effect) ends first: the change then draws over a settled window.
  if (pclFenetre && pclFenetre->nGetNbTraitementsEnCours() != 0) {
    pclFenetre->AttendFinTraitements();
    if (!alive.Continue()) return;
  }
  // Inside an internal window that a control shows, the window that follows the zone is that control.
  CChamp* pclHote = m_bRedimensionneFenetre ? pclGetHoteFenInterne() : nullptr;
  int32_t nHauteurFenetre = 0;
  if (pclHote) {
    nHauteurFenetre = pclHote->Geometrie().nHauteur;
  } else if (hFenetre) {
    RECT rc{};
    GetClientRect(hFenetre, &rc);
    nHauteurFenetre = rc.bottom - rc.top;
  }
  const int32_t nDelta = nHauteur - nAncienne;
  if (const HWND hWnd = hGetHwnd()) UpdateWindow(hWnd);
  const bool bAnime = bAnimationPermise(bImmediat);
  const bool bFenetreSuit = m_bRedimensionneFenetre && pclFenetre && hFenetre;
  // The window's drawing is frozen while the controls move, so that they show at their new places at once.
  const auto gele = [&](bool bGele) {
    if (pclFenetre) pclFenetre->SuspendDessin(bGele);
  };
  // The window's resize for the zone: its content's height, which its scroll bars measure, goes along with it, so
  // that no bar shows for a moment while the window and its content differ.
  const int32_t nContenuFenetre = pclFenetre ? pclFenetre->Taille().nHauteurDescriptionDpi : 0;
  const auto redimensionneFenetre = [&](int32_t nEcart, uint32_t nDrapeaux) {
    if (!pclHote) pclFenetre->Taille().nHauteurDescriptionDpi = nContenuFenetre + nEcart;
    pclFenetre->AjusteHauteurZoneRepliable(this, nHauteurFenetre, nEcart, nDrapeaux);
  };
  // The zone's place in the window with its old height, repainted once it has shrunk.
  RECT rcAncien{};
  if (const HWND hWnd = hGetHwnd(); hWnd && hFenetre) {
    GetWindowRect(hWnd, &rcAncien);
    MapWindowPoints(nullptr, hFenetre, reinterpret_cast<POINT*>(&rcAncien), 2);
  }

  // Growing: the window and the controls below make room first, the drawing frozen; the zone then grows into it.
  if (nDelta > 0) {
    gele(true);
    if (bFenetreSuit) redimensionneFenetre(nDelta, ox::kZoneDessinSuspendu);
    DonneHauteur(nHauteur);
    Redispose(nDelta);
    if (!alive.Continue()) return;
    DonneHauteur(nAncienne);
    InvalideTout(1, 0u);
    gele(false);
    // The window goes back to its height too: it grows with the zone, step by step when animated.
    if (bFenetreSuit) redimensionneFenetre(0, ox::kZoneDessinSuspendu);
    if (hFenetre) UpdateWindow(hFenetre);
  }
  if (bAnime) {
    const DWORD nDebut = GetTickCount();
    for (DWORD nEcoule = 0; nEcoule < ox::kZoneAnimationMs; nEcoule = GetTickCount() - nDebut) {
      const double t = std::min(1.0, double(nEcoule) / double(ox::kZoneAnimationMs));
      const int32_t nPas = int32_t(nDelta * t);
      DonneHauteur(nAncienne + nPas);
      if (bFenetreSuit) redimensionneFenetre(nPas, 0);
      if (hFenetre) UpdateWindow(hFenetre);
      Sleep(ox::kZoneAnimationStepMs);
    }
  }
  // Shrinking: the zone has folded; the controls below follow, the drawing frozen.
  if (nDelta <= 0) {
    gele(true);
    Redispose(nDelta);
    if (!alive.Continue()) return;
  }
  if (bFenetreSuit && pclHote) {
    redimensionneFenetre(nDelta, ox::kZoneHoteAussi);
    const ox::ControlGeometry& h = pclHote->Geometrie();
    pclHote->SetReferenceTaille(h.nLargeurReference, h.nHauteurReference + nDelta, ox::kKeepFirst);
  } else if (bFenetreSuit) {
    redimensionneFenetre(nDelta, ox::kZoneHoteAussi);
    const ox::ControlGeometry& f = pclFenetre->Geometrie();
    pclFenetre->SetReferenceTaille(f.nLargeurReference, f.nHauteurReference + nDelta, ox::kKeepFirst);
    // The window's smallest height follows too, so that the user can still size the window down to its content.
    if (f.nHauteurMin96 > 0) pclFenetre->SetHauteurMin(std::max(0, f.nHauteurMin96 + nDpiVers96(nDelta)));
    pclFenetre->AjusteApresRedimension();
  }
  ReappliqueAncrage(nHauteur);
  DonneHauteur(nHauteur);
  const ox::ControlGeometry& g = Geometrie();
  SetReferenceTaille(g.nLargeurReference, g.nHauteurReference + nDelta, ox::kKeepFirst);
  if (nDelta <= 0) {
    gele(false);
    InvalideTout(1, 0u);
    if (hFenetre) InvalidateRect(hFenetre, &rcAncien, TRUE);
    // Below a zone that resized its window, the controls moved up while the window shrank under them: each one
    // paints again at its place.
    if (m_bRedimensionneFenetre) {
      std::vector<CChamp*> voisins;
      CollecteVoisins(voisins);
      for (CChamp* pclVoisin : voisins) pclVoisin->InvalideTout(0, 0u);
    }
  }
  // Changed at once on a window that follows, the window's designed height becomes the one it has now, unless the
  // caller keeps it.
  if (!bGardeHauteurFenetre && bFenetreSuit && !pclHote && bImmediat) {
    RECT rc{};
    GetWindowRect(hFenetre, &rc);
    pclFenetre->Geometrie().nHauteur96 = pclFenetre->nDpiVers96(rc.bottom - rc.top);
  }
  if (hFenetre) UpdateWindow(hFenetre);
}
