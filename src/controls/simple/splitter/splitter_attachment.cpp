// The splitter's knowledge of the controls around it: which it attaches on each side, how they follow a move of
// the bar, and how far the bar may move.
#include <algorithm>

#include "controls/base/control_anchoring.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_panes.h"
#include "controls/base/control_type.h"
#include "controls/base/paint_options.h"
#include "controls/base/scrollable_container.h"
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

int32_t CChampSeparateur::nGetPosition() const { return bVertical() ? Geometrie().nX : Geometrie().nY; }

int32_t CChampSeparateur::nOrigineAxe() { return bVertical() ? nGetBordureX() : nGetBordureY(); }

int32_t CChampSeparateur::nPositionInitiale() const {
  return bVertical() ? Geometrie().ptReferenceHautGauche.x : Geometrie().ptReferenceHautGauche.y;
}

std::vector<CConteneurChamps*> CChampSeparateur::ConteneursCandidats() {
  std::vector<CConteneurChamps*> conteneurs;
  CConteneurChamps* pclConteneur = pclGetConteneur();
  if (!pclConteneur) return conteneurs;
  conteneurs.push_back(pclConteneur);
  CVoletsChamp* pclVolets = pclGetVolets();
  const CTableau<int32_t>* pclListe = pclVolets ? pclVolets->pclGetListe() : nullptr;
  ox::IVoletOnglet* pclVolet = pclVolets ? pclVolets->pclGetVolet() : nullptr;
  ox::IOngletVolets* pclOnglet = pclVolet ? pclVolet->pclGetOnglet() : nullptr;
  if (!pclListe || !pclOnglet) return conteneurs;
  for (int32_t nIndice : *pclListe) {
    ox::IVoletOnglet* pclVoletListe = pclOnglet->pclGetVolet(nIndice);
    if (!pclVoletListe) continue;
    CConteneurChamps* pclAutre = &pclVoletListe->ConteneurVolet();
    if (std::find(conteneurs.begin(), conteneurs.end(), pclAutre) == conteneurs.end()) conteneurs.push_back(pclAutre);
  }
  return conteneurs;
}

int32_t CChampSeparateur::nOrigineConteneur(CChamp& c) {
  // Each in the container whose coordinates its position is in: a control beside a tab's page is in the tab's.
  CConteneurChamps* pclPropre = pclGetConteneurCoordonnees();
  CConteneurChamps* pclAutre = c.pclGetConteneurCoordonnees();
  if (!pclPropre || !pclAutre || pclPropre == pclAutre) return 0;
  POINT propre{}, autre{};
  pclPropre->Proprietaire().AjouteOrigineClient(propre);
  pclAutre->Proprietaire().AjouteOrigineClient(autre);
  return bVertical() ? autre.x - propre.x : autre.y - propre.y;
}

int32_t CChampSeparateur::nCorrectionDefilement(CChamp& c) {
  CConteneurChamps* pclAutre = c.pclGetConteneurCoordonnees();
  if (!pclAutre) return 0;
  CChamp* pclProprietaire = pclAutre->pclGetChampProprietaire();
  if (!pclProprietaire || pclProprietaire->nGetTypeChamp() != ox::nIdType(ox::ControlType::InternalWindow)) return 0;
  // The owner's displacement of its children is the opposite of its scroll position.
  POINT decalage{};
  pclAutre->Proprietaire().GetDecalageOrigine(decalage);
  return bVertical() ? decalage.x : decalage.y;
}

void CChampSeparateur::GetCroissance(int32_t& gx, int32_t& gy) {
  gx = gy = 0;
  CConteneurChamps* pclConteneur = pclGetConteneur();
  // A pane keeps no size of reference of its own: it grows as the control whose page it is.
  CChamp* pclOnglet = pclConteneur ? pclConteneur->Proprietaire().pclGetProprietaireVolet() : nullptr;
  if (!pclOnglet) {
    if (!bGetVariationParent(gx, gy)) gx = gy = 0;
    return;
  }
  const ox::ControlGeometry& g = pclOnglet->Geometrie();
  gx = g.nLargeur - g.nLargeurReference;
  gy = g.nHauteur - g.nHauteurReference;
}

bool CChampSeparateur::bSeparateurFrontiere(CChamp* pclChamp) const {
  if (!pclChamp || pclChamp == this || pclChamp->nGetTypeChamp() != ox::kSplitterType) return false;
  // A bar of one of this bar's control groups is no boundary of it.
  if (bPartageGroupe(*pclChamp)) return false;
  return static_cast<CChampSeparateur*>(pclChamp)->bVertical() == bVertical();
}

RECT CChampSeparateur::RegionCote(int32_t nCote, CChamp** ppVoisin) const {
  const ox::ControlGeometry& g = Geometrie();
  const int32_t x = g.nX, y = g.nY, w = g.nLargeurClient, h = g.nHauteurClient;
  RECT r{};
  if (!bVertical())
    r = nCote == ox::kSplitterSideBefore ? RECT{x, -kLoin, x + w, y + h / 2} : RECT{x, y + h / 2, x + w, kLoin};
  else
    r = nCote == ox::kSplitterSideBefore ? RECT{-kLoin, y, x, y + h} : RECT{x, y, kLoin, y + h};
  if (ppVoisin) *ppVoisin = nullptr;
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
    // The last bar that cut the region is the neighbour on that side.
    if (ppVoisin) *ppVoisin = pclAutre;
  }
  return r;
}

CChamp* CChampSeparateur::pclVoisin(int32_t nCote) {
  CChamp* pclVoisin = nullptr;
  RegionCote(nCote, &pclVoisin);
  return pclVoisin;
}

void CChampSeparateur::CollecteControles(int32_t nMode) {
  CConteneurChamps* pclConteneur = pclGetConteneur();
  if (!pclConteneur || !pclGetFenetreMere()) return;
  if (bMiseAJourRetenue() && !(nMode & ox::kCollectForced)) return;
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
  ox::ReferenceSnapshot<CChamp> candidats;
  for (CConteneurChamps* pclCandidats : ConteneursCandidats())
    for (int32_t i = 0; i < pclCandidats->nGetNbChamps(); ++i) candidats.Add(pclCandidats->pclGetChamp(i));
  for (CChamp* c : candidats) {
    if (!c || c == this || bSeparateurFrontiere(c) || c->nGetTypeChamp() == kTypeBarreAncrable) continue;
    // A control of one of the bar's control groups stays out, as a bar of them does.
    if (bPartageGroupe(*c)) continue;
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

void CChampSeparateur::FinInitialisation() {
  CChampWin32::FinInitialisation();
  // The bar's own pane made its native window before the other panes had their controls.
  if (ConteneursCandidats().size() < 2) return;
  CollecteControles(ox::kCollectDescribedSizes | ox::kSplitterSideBefore);
  CollecteControles(ox::kCollectDescribedSizes | ox::kSplitterSideAfter);
  if (!bMiseAJourRetenue()) CalculeLimites(0);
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

void CChampSeparateur::DeplaceControles(CListeMajDifferee& maj) {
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
  const CParamAncrage parametres{&lot, hParent, gx, gy, &maj};
  ox::ReferenceSnapshot<CChamp> attaches;
  for (std::vector<CChamp*>* pListe : {&m_lstAvant, &m_lstApres})
    for (CChamp* c : *pListe) attaches.Add(c);
  for (CChamp* c : attaches) c->AppliqueAncrage(parametres);
  lot.Applique();
  // What the moved controls uncovered or now cover lies over the others: each repaints, and none passes it on to
  // its neighbours, which repaint in turn.
  ox::ReferenceSnapshot<CChamp> autres;
  for (int32_t i = 0; i < pclConteneur->nGetNbChamps(); ++i) {
    CChamp* c = pclConteneur->pclGetChamp(i);
    if (c && c != this && std::find(attaches.begin(), attaches.end(), c) == attaches.end()) autres.Add(c);
  }
  for (CChamp* c : autres) c->Rafraichit(ox::kInvalidateNoNeighbours);
  // The window's scrolled area is its described size, which no move of a bar changes: its bars stay as they are.
}

int32_t CChampSeparateur::nMarge(CChamp& c, int32_t nCote, uint32_t nDrapeaux, int32_t nCroissance, int32_t nTaille) {
  const ox::Anchoring* pclAncrage = c.pclGetAncrage();
  if (!pclAncrage) return ox::kSplitterNoMargin;
  const uint16_t f = pclAncrage->nDrapeaux;
  const bool bEtire = (f & (bVertical() ? ox::kAnchorWidth : ox::kAnchorHeight)) != 0;
  const bool bBouge = (f & (bVertical() ? ox::kAnchorLeft : ox::kAnchorTop)) != 0;
  const ox::ControlGeometry& g = c.Geometrie();
  // A control in another container than the bar's counts from that container's origin, and one in an internal
  // window from its scroll; in the bar's own container both are 0.
  const int32_t nOrigine = nOrigineConteneur(c);
  const int32_t nDefilement = nCorrectionDefilement(c);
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
    const int64_t nMarge = nCote == ox::kSplitterSideBefore ? nReserve : nReserve + nCroissance + nDefilement;
    // A stretching control that holds an inner container would lower its margin to that container's smallest;
    // every inner container passes its own check, so the control's own margin stands.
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
  return nProche - (nPosition + nEpaisseur) + nOrigine + nCroissance;
}

int32_t CChampSeparateur::nMargeMin(int32_t nCote, uint32_t nDrapeaux) {
  int32_t gx = 0, gy = 0;
  GetCroissance(gx, gy);
  // The room is the client size of the window or container control that holds the bar, or the whole area of a
  // container that scrolls its controls.
  CConteneurChamps* pclConteneur = pclGetConteneur();
  CChamp* pclProprietaire = pclConteneur ? pclConteneur->pclGetChampProprietaire() : nullptr;
  const ox::ControlGeometry* pclParent = pclProprietaire ? &pclProprietaire->Geometrie() : nullptr;
  int32_t nTaille = pclParent ? (bVertical() ? pclParent->nLargeurClient : pclParent->nHauteurClient) : 0;
  if (ox::ConteneurDefilant* pclDefilant = ox::pclCommeConteneurDefilant(pclProprietaire);
      pclDefilant && pclDefilant->bDefilementActif()) {
    int32_t nLargeur = 0, nHauteur = 0;
    pclDefilant->GetTailleVirtuelle(nLargeur, nHauteur);
    nTaille = std::max(nTaille, bVertical() ? nLargeur : nHauteur);
  }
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
  // A fixed limit is given as the bar's X or Y are, from its window's origin: it is brought into its container.
  if (m_nMaximumFixe != -1) return m_nMaximumFixe - nOrigineAxe();
  if (!pclGetFenetreMere() || bMiseAJourRetenue()) return ox::kSplitterRoom;
  CConteneurChamps* pclConteneur = pclGetConteneur();
  CChamp* pclProprietaire = pclConteneur ? pclConteneur->pclGetChampProprietaire() : nullptr;
  if (!pclProprietaire) return ox::kSplitterRoom;
  const ox::ControlGeometry& parent = pclProprietaire->Geometrie();
  const RECT r = RegionCote(ox::kSplitterSideAfter);
  int32_t nMax = bVertical() ? std::min<int32_t>(parent.nLargeurClient, r.right) - Geometrie().nLargeur
                             : std::min<int32_t>(parent.nHauteurClient, r.bottom) - Geometrie().nHauteur;
  if (!m_lstApres.empty()) {
    const int32_t m = nMargeMin(ox::kSplitterSideAfter, nDrapeaux);
    nMax = std::min(nMax, nPositionInitiale() + m);
    if (m_nMinimumFixe != -1) nMax = std::max(nMax, m_nMinimumFixe - nOrigineAxe());
  }
  return nMax;
}

int32_t CChampSeparateur::nPositionMin(uint32_t nDrapeaux) {
  if (m_nMinimumFixe != -1) return m_nMinimumFixe - nOrigineAxe();
  if (!pclGetFenetreMere() || bMiseAJourRetenue()) return 0;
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
