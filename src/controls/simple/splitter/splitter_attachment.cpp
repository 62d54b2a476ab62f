// The splitter's knowledge of the controls around it: which it attaches on each side, how they follow a move of
// the bar, and how far the bar may move.
#include <algorithm>

#include "controls/base/control_anchoring.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/standard_control.h"
#include "controls/simple/splitter/splitter.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/deferred_window_positions.h"
#include "draw/services/deferred_updates.h"
#include "windows/window/window.h"

namespace {
constexpr int32_t kLoin = 30000;
// The splitter leaves its own displacement out.
constexpr uint16_t kIgnoreDeplacement = 0x100;
constexpr int32_t kTypeBarreAncrable = ox::nIdType(ox::ControlType::DockableBar);
constexpr int32_t kTypeImage = ox::nIdType(ox::ControlType::Image);

bool bSeCoupent(const RECT& a, const RECT& b) {
  RECT r{};
  return IntersectRect(&r, &a, &b) != FALSE;
}

RECT RectActuel(CChamp& c) {
  const ox::ControlGeometry& g = c.Geometrie();
  return RECT{g.nX, g.nY, g.nX + g.nLargeur, g.nY + g.nHauteur};
}
}  // namespace

bool CChampSeparateur::bFenetreSuspendue() {
  // The window's withheld-updates flag (its animations switched off), which the runtime sets through the window's
  // interface object.
  const CFenetre* pclFenetre = pclGetFenetreMere();
  return pclFenetre && pclFenetre->bAnimationsInactives();
}

int32_t CChampSeparateur::nGetPosition() const { return bVertical() ? Geometrie().nX : Geometrie().nY; }

int32_t CChampSeparateur::nPositionInitiale() const {
  return bVertical() ? Geometrie().ptReferenceHautGauche.x : Geometrie().ptReferenceHautGauche.y;
}

void CChampSeparateur::GetCroissance(int32_t& gx, int32_t& gy) {
  if (!bGetVariationParent(gx, gy)) gx = gy = 0;
}

bool CChampSeparateur::bSeparateurFrontiere(CChamp* pclChamp) const {
  if (!pclChamp || pclChamp == this || pclChamp->nGetTypeChamp() != ox::kSplitterType) return false;
  // A bar of one of this bar's control groups is no boundary of it.
  if (bPartageGroupe(*pclChamp)) return false;
  return static_cast<CChampSeparateur*>(pclChamp)->bVertical() == bVertical();
}

RECT CChampSeparateur::RegionCote(int32_t nCote) const {
  const ox::ControlGeometry& g = Geometrie();
  const int32_t x = g.nX, y = g.nY, w = g.nLargeurClient, h = g.nHauteurClient;
  RECT r{};
  if (!bVertical())
    r = nCote == ox::kSplitterSideBefore ? RECT{x, -kLoin, x + w, y + h / 2} : RECT{x, y + h / 2, x + w, kLoin};
  else
    r = nCote == ox::kSplitterSideBefore ? RECT{-kLoin, y, x, y + h} : RECT{x, y, kLoin, y + h};
  CConteneurChamps* pclConteneur = pclGetConteneur();
  if (!pclConteneur) return r;
  for (int32_t i = 0; i < pclConteneur->nGetNbChamps(); ++i) {
    CChamp* pclAutre = pclConteneur->pclGetChamp(i);
    if (!bSeparateurFrontiere(pclAutre) || !bSeCoupent(RectActuel(*pclAutre), r)) continue;
    const RECT s = RectActuel(*pclAutre);
    if (nCote == ox::kSplitterSideAfter)
      (bVertical() ? r.right : r.bottom) = bVertical() ? s.left : s.top;
    else
      (bVertical() ? r.left : r.top) = bVertical() ? s.right : s.bottom;
  }
  return r;
}

CChamp* CChampSeparateur::pclVoisin(int32_t nCote) {
  CConteneurChamps* pclConteneur = pclGetConteneur();
  if (!pclConteneur) return nullptr;
  const RECT r = RegionCote(nCote);
  CChamp* pclVoisin = nullptr;
  for (int32_t i = 0; i < pclConteneur->nGetNbChamps(); ++i) {
    CChamp* pclAutre = pclConteneur->pclGetChamp(i);
    if (!bSeparateurFrontiere(pclAutre)) continue;
    const RECT s = RectActuel(*pclAutre);
    // The neighbour is the boundary splitter that touches the side's region at its cut edge.
    const bool bBord = nCote == ox::kSplitterSideAfter ? (bVertical() ? s.left == r.right : s.top == r.bottom)
                                                       : (bVertical() ? s.right == r.left : s.bottom == r.top);
    if (bBord) pclVoisin = pclAutre;
  }
  return pclVoisin;
}

void CChampSeparateur::CollecteControles(int32_t nMode) {
  CConteneurChamps* pclConteneur = pclGetConteneur();
  if (!pclConteneur || !pclGetFenetreMere()) return;
  if (bFenetreSuspendue() && !(nMode & ox::kCollectForced)) return;
  const int32_t nCote = nMode & 1;
  const RECT a = RegionCote(nCote);
  const RECT b = RegionCote(1 - nCote);
  const int32_t nEpaisseur = bVertical() ? Geometrie().nLargeurClient : Geometrie().nHauteurClient;
  RECT bReduit = b;
  if (bVertical())
    InflateRect(&bReduit, -nEpaisseur, 0);
  else
    InflateRect(&bReduit, 0, -nEpaisseur);
  std::vector<CChamp*>& liste = nCote == ox::kSplitterSideBefore ? m_lstAvant : m_lstApres;
  const int32_t nAxe = bVertical() ? ox::kSplitterAxisHorizontal : ox::kSplitterAxisVertical;
  const int32_t nLien = nCote == ox::kSplitterSideBefore ? ox::kSplitterAfter : ox::kSplitterBefore;
  const uint16_t nMarque = bVertical() ? ox::kAnchorHorizontalSplitters : ox::kAnchorVerticalSplitters;
  // TODO(containers): a bar that holds a list of pane numbers, in a container that belongs to a control with panes,
  // also takes its candidates among the controls of those panes; without panes, the container's own controls alone.
  for (int32_t i = 0; i < pclConteneur->nGetNbChamps(); ++i) {
    CChamp* c = pclConteneur->pclGetChamp(i);
    if (!c || c == this || bSeparateurFrontiere(c) || c->nGetTypeChamp() == kTypeBarreAncrable) continue;
    // A control of one of the bar's control groups stays out, as a bar of them does.
    if (bPartageGroupe(*c)) continue;
    // TODO(containers): a control that its container's exclusion test leaves out is not attached; the window's own
    // container leaves none out.
    ox::Anchoring* pclAncrage = c->pclGetAncrage();
    if (!pclAncrage) continue;
    RECT r = RectActuel(*c);
    if (nMode & ox::kCollectDescribedSizes) {
      r.right = r.left + c->nDpiDepuis96(c->Geometrie().nLargeur96);
      r.bottom = r.top + c->nDpiDepuis96(c->Geometrie().nHauteur96);
    }
    if (!bSeCoupent(r, a)) continue;
    // A control that reaches past the bar into the other side belongs to neither.
    if (bSeCoupent(r, b) && bSeCoupent(r, bReduit)) continue;
    if (std::find(liste.begin(), liste.end(), c) != liste.end()) continue;
    liste.push_back(c);
    c->SetSeparateurAncrage(nAxe, nLien, this);
    pclAncrage->nDrapeaux |= nMarque;
  }
}

void CChampSeparateur::ControleAjoute(CChamp& /*champ*/) {
  CollecteControles(ox::kSplitterSideBefore);
  CollecteControles(ox::kSplitterSideAfter);
}

void CChampSeparateur::OublieControle(CChamp* pclChamp) {
  OublieReference(pclChamp);
  for (std::vector<CChamp*>* pListe : {&m_lstAvant, &m_lstApres})
    pListe->erase(std::remove(pListe->begin(), pListe->end(), pclChamp), pListe->end());
}

int32_t CChampSeparateur::nDecalageAncrage(int32_t nCroissance) {
  const ox::Anchoring& a = Ancrage();
  int32_t nDecalage = (a.nDrapeaux & kIgnoreDeplacement) ? 0 : m_nDeplacement;
  if (bVertical() && (a.nDrapeaux & ox::kAnchorLeft)) nDecalage += ox::nPartAncree(a.nTauxDeplacementX, nCroissance);
  if (!bVertical() && (a.nDrapeaux & ox::kAnchorTop)) nDecalage += ox::nPartAncree(a.nTauxDeplacementY, nCroissance);
  return nDecalage;
}

void CChampSeparateur::DeplaceControles() {
  CConteneurChamps* pclConteneur = pclGetConteneur();
  if (!pclConteneur || !pclGetFenetreMere()) return;
  int32_t gx = 0, gy = 0;
  GetCroissance(gx, gy);
  const int32_t nCroissance = bVertical() ? gx : gy;
  m_nDeplacement = 0;
  const int32_t nDepuisInitiale = nGetPosition() - nPositionInitiale();
  m_nDeplacement = nDepuisInitiale - nDecalageAncrage(nCroissance);
  const HWND hParent = GetParent(hGetHwnd());
  CDeferWindowPos lot(static_cast<int32_t>(m_lstApres.size() + 1 + m_lstAvant.size()));
  CListeMajDifferee maj;
  const CParamAncrage parametres{&lot, hParent, gx, gy, &maj};
  ox::ReferenceSnapshot<CChamp> attaches;
  for (std::vector<CChamp*>* pListe : {&m_lstAvant, &m_lstApres})
    for (CChamp* c : *pListe) attaches.Add(c);
  for (CChamp* c : attaches) c->AppliqueAncrage(parametres);
  lot.Applique();
  maj.Execute();
  // TODO(containers): the other controls of the container are refreshed (the control layer's refresh with argument
  // 2) and the window updates its scrolling and its layout, once a container control scrolls its controls.
}

int32_t CChampSeparateur::nMarge(CChamp& c, int32_t nCote, uint32_t nDrapeaux, int32_t nCroissance, int32_t nTaille) {
  const ox::Anchoring* pclAncrage = c.pclGetAncrage();
  if (!pclAncrage) return ox::kSplitterNoMargin;
  const uint16_t f = pclAncrage->nDrapeaux;
  const bool bEtire = (f & (bVertical() ? ox::kAnchorWidth : ox::kAnchorHeight)) != 0;
  const bool bBouge = (f & (bVertical() ? ox::kAnchorLeft : ox::kAnchorTop)) != 0;
  const ox::ControlGeometry& g = c.Geometrie();
  // TODO(containers): a control in another container than the bar's counts from that container's position, and one
  // in an internal window from its scroll offset (minus it, added to the growth of a stretching control after the
  // bar); in the bar's own container both corrections are 0.
  const int32_t nProche = bVertical() ? g.ptReferenceHautGauche.x : g.ptReferenceHautGauche.y;
  const int32_t nLongueur = bVertical() ? g.nLargeurReference : g.nHauteurReference;
  const int32_t nLoin = nProche + nLongueur;
  const int32_t nPosition = nPositionInitiale();
  const int32_t nEpaisseur = bVertical() ? Geometrie().nLargeur : Geometrie().nHauteur;
  if (nCote == ox::kSplitterSideAfter) {
    const int32_t nAxe = bVertical() ? ox::kSplitterAxisHorizontal : ox::kSplitterAxisVertical;
    // After another splitter too, the growth is that splitter's share of it.
    if (CChamp* pclAutre = c.pclGetSeparateurAncrage(nAxe, ox::kSplitterBefore); pclAutre && pclAutre != this)
      nCroissance = pclAutre->nDecalagePour(nCroissance);
  }
  if (bEtire) {
    SIZE minimum{};
    c.GetTailleMin(minimum);
    const int32_t nMin = bVertical() ? minimum.cx : minimum.cy;
    int32_t nTaux = bVertical() ? pclAncrage->nTauxLargeur : pclAncrage->nTauxHauteur;
    if (nTaux == 0) {
      if (bVertical()) return ox::kSplitterNoMargin;
      nTaux = 1;
    }
    const int64_t nReserve = int64_t(nLongueur - nMin) * 1000 / nTaux;
    const int64_t nMarge = nCote == ox::kSplitterSideBefore ? nReserve : nReserve + nCroissance;
    // TODO(containers): a stretching control that holds an inner container of controls (one whose own check answers
    // false) lowers its margin to the smallest margin of that container's controls, measured in it.
    return static_cast<int32_t>(std::clamp<int64_t>(nMarge, -ox::kSplitterRoom, ox::kSplitterRoom));
  }
  if (nCote == ox::kSplitterSideBefore) {
    if (bBouge) {
      CChamp* pclAvant = c.pclGetSeparateurAncrage(
          bVertical() ? ox::kSplitterAxisHorizontal : ox::kSplitterAxisVertical, ox::kSplitterBefore);
      const int32_t nBord = pclAvant ? (bVertical() ? pclAvant->Geometrie().nX + pclAvant->Geometrie().nLargeur
                                                    : pclAvant->Geometrie().nY + pclAvant->Geometrie().nHauteur)
                                     : 0;
      return nProche - nBord;
    }
    return nPosition - nLoin;
  }
  if (!bBouge) {
    int32_t nBorne = nTaille;
    if (!(nDrapeaux & ox::kLimitsRoomOnly)) {
      for (CChamp* pclAutre : m_lstApres) {
        if (pclAutre == &c || pclAutre->nGetTypeChamp() == ox::kSplitterType || pclAutre->nGetTypeChamp() == kTypeImage)
          continue;
        const ox::Anchoring* a = pclAutre->pclGetAncrage();
        if (!a || !(a->nDrapeaux & (bVertical() ? ox::kAnchorLeft : ox::kAnchorTop))) continue;
        const ox::ControlGeometry& o = pclAutre->Geometrie();
        const bool bTravers = bVertical() ? (o.nY < g.nY + g.nHauteur && g.nY < o.nY + o.nHauteur)
                                          : (o.nX < g.nX + g.nLargeur && g.nX < o.nX + o.nLargeur);
        if (bTravers) nBorne = std::min(nBorne, bVertical() ? o.nX : o.nY);
      }
    }
    const int32_t nMarge = nBorne - nLoin;
    return nMarge < -1 ? ox::kSplitterNoMargin : nMarge;
  }
  return nProche - (nPosition + nEpaisseur) + nCroissance;
}

int32_t CChampSeparateur::nMargeMin(int32_t nCote, uint32_t nDrapeaux) {
  int32_t gx = 0, gy = 0;
  GetCroissance(gx, gy);
  // TODO(containers): a bar inside a container control takes that control's initial size, its growth along a
  // direction only when the container stretches that way (times its rate / 1000), and the size of its scrolling area
  // when it has one; in a window, the window's growth and client size.
  CConteneurChamps* pclConteneur = pclGetConteneur();
  const ox::ControlGeometry* pclParent = pclConteneur ? &pclConteneur->ChampProprietaire().Geometrie() : nullptr;
  const int32_t nTaille = pclParent ? (bVertical() ? pclParent->nLargeurClient : pclParent->nHauteurClient) : 0;
  int32_t nResultat = ox::kSplitterRoom;
  const int32_t nAxe = bVertical() ? ox::kSplitterAxisHorizontal : ox::kSplitterAxisVertical;
  const int32_t nLien = nCote == ox::kSplitterSideBefore ? ox::kSplitterAfter : ox::kSplitterBefore;
  for (CChamp* c : nCote == ox::kSplitterSideBefore ? m_lstAvant : m_lstApres) {
    if (c->nGetTypeChamp() == ox::kSplitterType || c->nGetTypeChamp() == kTypeImage) continue;
    if (!c->bEstVisible() || !c->bSaisieAutorisee()) continue;
    if (CChamp* pclLien = c->pclGetSeparateurAncrage(nAxe, nLien); pclLien && pclLien != this) continue;
    const int32_t m = nMarge(*c, nCote, nDrapeaux, bVertical() ? gx : gy, nTaille);
    if (m == ox::kSplitterNoMargin) continue;
    nResultat = std::min(nResultat, m);
  }
  return nResultat;
}

int32_t CChampSeparateur::nPositionMax(uint32_t nDrapeaux) {
  if (m_nMaximumFixe != -1) return m_nMaximumFixe;
  if (!pclGetFenetreMere() || bFenetreSuspendue()) return ox::kSplitterRoom;
  CConteneurChamps* pclConteneur = pclGetConteneur();
  if (!pclConteneur) return ox::kSplitterRoom;
  const ox::ControlGeometry& parent = pclConteneur->ChampProprietaire().Geometrie();
  const RECT r = RegionCote(ox::kSplitterSideAfter);
  int32_t nMax = bVertical() ? std::min<int32_t>(parent.nLargeurClient, r.right) - Geometrie().nLargeur
                             : std::min<int32_t>(parent.nHauteurClient, r.bottom) - Geometrie().nHauteur;
  if (!m_lstApres.empty()) {
    const int32_t m = nMargeMin(ox::kSplitterSideAfter, nDrapeaux);
    nMax = std::min(nMax, nPositionInitiale() + m);
    if (m_nMinimumFixe != -1 && nMax < m_nMinimumFixe) nMax = m_nMinimumFixe;
  }
  return nMax;
}

int32_t CChampSeparateur::nPositionMin(uint32_t nDrapeaux) {
  if (m_nMinimumFixe != -1) return m_nMinimumFixe;
  if (!pclGetFenetreMere() || bFenetreSuspendue()) return 0;
  const RECT r = RegionCote(ox::kSplitterSideBefore);
  int32_t nMin = std::max<int32_t>(0, bVertical() ? r.left : r.top);
  if (!m_lstAvant.empty()) nMin = std::max(nMin, nPositionInitiale() - nMargeMin(ox::kSplitterSideBefore, nDrapeaux));
  return nMin;
}

void CChampSeparateur::CalculeLimites(uint32_t nDrapeaux) {
  const int32_t nMaximum = nPositionMax(nDrapeaux);
  m_plage.RestaureBornes(nPositionMin(nDrapeaux), nMaximum);
}

void CChampSeparateur::AppliqueAncrage(const CParamAncrage& parametres) {
  // The bar's own anchoring starts from its reference moved by the displacement, so that a drag survives the
  // window's resizes.
  ox::ControlGeometry& g = Geometrie();
  const bool bDeplace = !(Ancrage().nDrapeaux & kIgnoreDeplacement);
  LONG& nReference = bVertical() ? g.ptReferenceHautGauche.x : g.ptReferenceHautGauche.y;
  const LONG nAvant = nReference;
  if (bDeplace) nReference += m_nDeplacement;
  CChampWin32::AppliqueAncrage(parametres);
  nReference = nAvant;
}

void CChampSeparateur::SetReferenceTaille(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) {
  CChampWin32::SetReferenceTaille(nLargeur, nHauteur, nOptions);
  if (nOptions & ox::kReferenceForgetsDisplacement) m_nDeplacement = 0;
}

void CChampSeparateur::PrepareRedimensionnement() {
  Detache();
  CollecteControles(ox::kCollectForced | ox::kSplitterSideBefore);
  CollecteControles(ox::kCollectForced | ox::kSplitterSideAfter);
  m_nDeplacement = 0;
  CalculeLimites(0);
}

void CChampSeparateur::RestreintAuxLimites(CListeMajDifferee& maj) {
  if (!pclGetFenetreMere() || (Ancrage().nDrapeaux & kIgnoreDeplacement)) return;
  // Where the window's growth alone, with the bar's displacement, puts the bar.
  int32_t gx = 0, gy = 0;
  GetCroissance(gx, gy);
  const int32_t nAncree = nPositionInitiale() + nDecalageAncrage(bVertical() ? gx : gy);
  CalculeLimites(ox::kLimitsRoomOnly);
  if (m_plage.Maximum() < m_plage.Minimum()) return;
  const int32_t p = m_plage.Borne(nAncree);
  if (p == nAncree) return;
  const ox::ControlGeometry& g = Geometrie();
  SetPosition(bVertical() ? p : g.nX, bVertical() ? g.nY : p, false, false);
  if (const HWND hFenetre = pclGetFenetreMere()->hGetHwnd()) {
    RECT rc{};
    GetClientRect(hFenetre, &rc);
    maj.Ajoute(ox::kDeferInvalidateWithChildren, hFenetre, rc);
  }
}
