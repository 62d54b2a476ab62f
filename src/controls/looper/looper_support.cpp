// Rows with windows of their own: the support control of a row's band, its copies of the template controls, and
// the looper's filing, placing, hand-over and release of them as the view moves.
#include "controls/looper/looper_support.h"

#include <algorithm>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "controls/base/container_child_fields.h"
#include "controls/base/control_cloning.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/keep_alive.h"
#include "controls/base/name_index.h"
#include "controls/base/window_display_services.h"
#include "controls/looper/looper.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_breaks.h"
#include "core/errors/error.h"
#include "core/objects/counted_reference.h"
#include "core/objects/reference_snapshot.h"
#include "core/strings/wide_string.h"
#include "draw/context/drawing_context.h"
#include "draw/services/scaling_memory.h"

namespace {
// The name of the looper's hidden column whose cells file the rows' support controls, and its attribute kind.
constexpr wchar_t kNomAttributSupport[] = L"_ATT_FenSupport$__";
constexpr int32_t kGenreAttributSupport = -99;
constexpr int32_t kNbBandes = 4;
// The number of the next copy of a template control, for the life of the process.
int32_t gnNumeroCopie = 1;

// The drawing of the window that holds the looper, suspended for the length of a refresh so that it shows no row
// half placed, and given back as it was; the window object is held meanwhile.
class SuspensionFenetre {
 public:
  explicit SuspensionFenetre(CChamp* pclFenetre)
      : m_fenetre(pclFenetre), m_bAvant(pclFenetre && pclFenetre->bEstSuspendu()) {
    if (pclFenetre) pclFenetre->SetSuspendu(true);
  }
  ~SuspensionFenetre() {
    if (m_fenetre) m_fenetre->SetSuspendu(m_bAvant);
  }
  SuspensionFenetre(const SuspensionFenetre&) = delete;
  SuspensionFenetre& operator=(const SuspensionFenetre&) = delete;

 private:
  ox::Reference<CChamp> m_fenetre;
  bool m_bAvant;
};

// A copy made on a zoomed window is made from its template's description, at the window's DPI but not at its zoom:
// its text, frame and the lengths of the controls inside it take the zoom, as the window's zoom gave it to its
// template. Its own place and size are already its template's, zoomed, and stay.
void ZoomeCopieNeuve(CChamp& copie) {
  const int32_t nZoom = copie.nGetZoomFenetre();
  if (nZoom == ox::kZoomNone || nZoom <= 0) return;
  // Nothing remembered: the way back to 100 % divides what the copy has, as for a copy made before the zoom.
  const stEchelle changement{0, ox::kZoomNone, nZoom, 1, 1};
  ox::ReferenceSnapshot<CChamp> interieur;
  if (CConteneurChamps* pclEnfants = copie.pclGetConteneurEnfants()) pclEnfants->CopieDescendants(interieur);
  const ox::ControlGeometry geometrie = copie.Geometrie();
  copie.ChangeEchelle(changement);
  copie.Geometrie() = geometrie;
  if (copie.hGetHwnd())
    SetWindowPos(copie.hGetHwnd(), nullptr, geometrie.nX, geometrie.nY, geometrie.nLargeur, geometrie.nHauteur,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  for (CChamp* pclChamp : interieur) pclChamp->ChangeEchelle(changement);
}
}  // namespace

// ---- The support control

CChampInterneZoneRepetee::CChampInterneZoneRepetee(CChampZoneRepetee* pclZone, int32_t nBandeDonnee)
    : CChampLigneZoneRepetee(pclZone), clConteneur(*this), nBande(nBandeDonnee) {
  if (pclZone) {
    SetFenetreMere(pclZone->pclGetChampFenetreMere());
    Hierarchie().pclProprietaire = pclZone;
  }
}

CChampInterneZoneRepetee::~CChampInterneZoneRepetee() { Vide(); }

void CChampInterneZoneRepetee::LibereSupport() {
  Vide();
  nLibereReference();
}

CChamp* CChampInterneZoneRepetee::pclGetChampProprietaire() {
  CChampZoneRepetee* pclZone = CChampLigneZoneRepetee::pclGetZoneRepetee();
  return pclZone ? static_cast<CChamp*>(pclZone) : static_cast<CChamp*>(this);
}

bool CChampInterneZoneRepetee::bProprietaireVisible() {
  CChampZoneRepetee* pclZone = CChampLigneZoneRepetee::pclGetZoneRepetee();
  return pclZone && pclZone->bAvecFenetresSupport() ? true : pclZone && pclZone->EtatAffichage().bVisible;
}

void CChampInterneZoneRepetee::AjouteOrigineClient(POINT& point) {
  const POINT position = GetPositionDansZone();
  point.x += position.x;
  point.y += position.y;
}

CChamp* CChampInterneZoneRepetee::pclGetZoneRepetee() { return CChampLigneZoneRepetee::pclGetZoneRepetee(); }

int64_t CChampInterneZoneRepetee::nGetLigne() const { return nLigne; }

bool CChampInterneZoneRepetee::bDonneFocusPremier(int32_t nMode) {
  CChampZoneRepetee* pclZone = CChampLigneZoneRepetee::pclGetZoneRepetee();
  return pclZone && pclZone->bDonneFocusPremier(nMode);
}

bool CChampInterneZoneRepetee::bDonneFocusDernier() {
  CChampZoneRepetee* pclZone = CChampLigneZoneRepetee::pclGetZoneRepetee();
  return pclZone && pclZone->bDonneFocusDernier();
}

CChamp* CChampInterneZoneRepetee::pclGetCopie(CChamp* pclModele) const {
  const auto it = clCopieDeModele.find(pclModele);
  return it == clCopieDeModele.end() ? nullptr : it->second;
}

CChamp* CChampInterneZoneRepetee::pclGetModeleDeCopie(CChamp* pclCopie) const {
  const auto it = clModeleDeCopie.find(pclCopie);
  return it == clModeleDeCopie.end() ? nullptr : it->second;
}

void CChampInterneZoneRepetee::LieCopie(CChamp* pclModele, CChamp* pclCopie) {
  clCopieDeModele.emplace(pclModele, pclCopie);
  clModeleDeCopie.emplace(pclCopie, pclModele);
}

void CChampInterneZoneRepetee::ChangeEchelleCopies(const stEchelle& changement) {
  ox::ReferenceSnapshot<CChamp> copies;
  clConteneur.CopieDescendants(copies);
  for (CChamp* pclCopie : copies) pclCopie->ChangeEchelle(changement);
}

bool CChampInterneZoneRepetee::bPlace(int64_t nLigneDonnee, const RECT& rect) {
  CChampZoneRepetee* pclZone = CChampLigneZoneRepetee::pclGetZoneRepetee();
  if (!pclZone || !pclZone->hGetHwnd()) return false;
  const ox::KeepAlive alive(*this);
  nLigne = nLigneDonnee;
  SetPosition(rect.left, rect.top);
  if (IsRectEmpty(&rect)) return false;
  SetTaille(rect.right - rect.left, rect.bottom - rect.top);
  if (!bCreeFenetre(pclZone->hGetHwnd(), 0, nullptr, nullptr)) return false;
  CopieModeles();
  if (!hGetHwnd()) return false;
  if (nBande == 0)
    pclZone->ChargeLigne(nLigne, -1, this);
  else
    pclZone->RemplitCopiesBande(*this);
  // The window is made where its container puts a new control: it goes over its row.
  Deplace(nLigne, rect);
  if (nBande != 0 && hGetHwnd()) pclZone->AncreBandeNeuve(*this);
  return true;
}

void CChampInterneZoneRepetee::Deplace(int64_t nLigneDonnee, const RECT& rect) {
  if (!hGetHwnd()) {
    if (!IsRectEmpty(&rect)) bPlace(nLigneDonnee, rect);
    return;
  }
  nLigne = nLigneDonnee;
  Affiche(rect);
  if (IsRectEmpty(&rect)) {
    SetWindowPos(hGetHwnd(), nullptr, ox::kLooperParked, ox::kLooperParked, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Geometrie().nX = ox::kLooperParked;
    Geometrie().nY = ox::kLooperParked;
    return;
  }
  SetWindowPos(hGetHwnd(), nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  Geometrie().nX = rect.left;
  Geometrie().nY = rect.top;
  if (nBande == 0) return;
  // The levels the row opens or closes show their zones' copies, each at its zone's place in the band.
  if (CChampZoneRepetee* pclZone = CChampLigneZoneRepetee::pclGetZoneRepetee()) pclZone->AfficheNiveaux(*this);
  // A pinned header stands over the rows that scroll under it.
  if (bEstEnteteEpingle()) SetWindowPos(hGetHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  RedrawWindow(hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CChampInterneZoneRepetee::Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) {
  CChampZoneRepetee* pclZone = CChampLigneZoneRepetee::pclGetZoneRepetee();
  if (nBande == 0 || !pclZone || !contexte.hDC) {
    CChampLigneZoneRepetee::Peint(contexte, bPrepare, hRegion);
    return;
  }
  // A break band shows the looper's background, then its zones' own, under the copies of their controls.
  RECT client{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (hGetHwnd()) GetClientRect(hGetHwnd(), &client);
  PeintFondParentDecale(contexte, client, 0, 0);
  pclZone->DessineFondBande(*this, contexte, client.right - client.left);
}

void CChampInterneZoneRepetee::Affiche(const RECT& rect) {
  if (!hGetHwnd()) return;
  const bool bVisible = !IsRectEmpty(&rect);
  EtatAffichage().bVisible = bVisible;
  ShowWindow(hGetHwnd(), bVisible ? SW_SHOWNA : SW_HIDE);
}

void CChampInterneZoneRepetee::Vide() {
  if (!hGetHwnd()) {
    clConteneur.LibereChamps(0);
    clCopieDeModele.clear();
    clModeleDeCopie.clear();
    return;
  }
  // Each copy leaves its window's bookkeeping first: the window's current control is never a copy that goes.
  ox::ReferenceSnapshot<CChamp> copies;
  clConteneur.CopieDescendants(copies);
  for (CChamp* pclCopie : copies)
    if (ox::WindowDisplayServices* pclServices = pclCopie->pclGetServicesAffichageMere()) {
      if (pclServices->pclGetChampEnCours() == pclCopie) pclServices->SetChampEnCours(nullptr);
      pclServices->OublieChamp(pclCopie);
    }
  DetruitFenetre();
  clConteneur.LibereChamps(0);
  clCopieDeModele.clear();
  clModeleDeCopie.clear();
}

void CChampInterneZoneRepetee::CopieModeles() {
  CChampZoneRepetee* pclZone = CChampLigneZoneRepetee::pclGetZoneRepetee();
  if (!pclZone) return;
  // The body's copies are the template controls'; a break band's, those of the break zones of its band, level by
  // level. Either way they are taken in the container's own order (the controls that take the focus first, by tab
  // number, then the others by stacking), and the copies are made from the last to the first.
  std::vector<CChamp*> liste;
  const auto ajoute = [&liste](CConteneurChamps& modeles) {
    for (int32_t i = 0; i < modeles.nGetNbChamps(); ++i)
      if (CChamp* pclModele = modeles.pclGetChamp(i)) liste.push_back(pclModele);
  };
  if (nBande == 0) {
    ajoute(pclZone->ConteneurModeles());
  } else {
    for (int32_t n = 0; n < pclZone->nGetNbNiveauxRupture(); ++n) {
      CZoneRupture& zone = pclZone->pclGetRupture(n)->Zone(nBande != 3);
      if (CChampZoneRepetee::nGetBandeZone(zone) == nBande) ajoute(zone.Conteneur());
    }
  }
  ox::TrieSelonOrdre(liste);
  for (auto it = liste.rbegin(); it != liste.rend(); ++it) CopieModele(*it);
  // Each copy joined the tab order after those made before it, which the walk from the last reverses: the copies
  // take their templates' numbers, so that Tab goes through a row's copies in the order of the looper's controls.
  for (CChamp* pclModele : liste)
    if (CChamp* pclCopie = pclGetCopie(pclModele); pclCopie && ox::bDansOrdreTab(*pclCopie))
      ox::FixeNumeroOrdre(*pclCopie, ox::nNumeroOrdre(*pclModele));
}

void CChampInterneZoneRepetee::CopieModele(CChamp* pclModele) {
  CChaine sNom;
  sNom.Formate(L"__%s[%d]", pclModele->pszGetNom(), gnNumeroCopie++);
  CDemandeDuplication demande;
  demande.pclConteneur = &clConteneur;
  demande.pszNom = sNom.psz();
  demande.x = pclModele->Geometrie().nX;
  demande.y = pclModele->Geometrie().nY;
  // A break zone's templates wait out of sight: a band's copy starts at its template's designed place, which the
  // band's anchoring and the showing of its levels then move.
  if (nBande != 0) {
    POINT dessin{};
    pclModele->GetPosition96(dessin);
    demande.x = nZoomFenetre(dessin.x);
    demande.y = nZoomFenetre(dessin.y);
  }
  demande.nMode = ox::kCopieRangee;
  demande.hParent = hGetHwnd();
  CXError erreur;
  CChamp* pclCopie = nullptr;
  try {
    pclCopie = pclDupliqueChamp(*pclModele, demande, &erreur);
  } catch (const CXError&) {
    pclCopie = nullptr;
  }
  if (!pclCopie) return;
  ZoomeCopieNeuve(*pclCopie);
  // Like its template, the copy tells the looper of the user's changes.
  if (CChampZoneRepetee* pclZone = CChampLigneZoneRepetee::pclGetZoneRepetee()) pclZone->DonneProprietaire(*pclCopie);
  LieCopie(pclModele, pclCopie);
  // The controls inside a container are copied with it, in the same order and under the same names: each is paired
  // with its template, so that it shows and writes its row's values as a template control's copy does.
  CConteneurChamps* pclModeles = pclModele->pclGetConteneurEnfants();
  CConteneurChamps* pclCopies = pclCopie->pclGetConteneurEnfants();
  if (!pclModeles || !pclCopies) return;
  ox::ReferenceSnapshot<CChamp> modeles, copies;
  pclModeles->CopieDescendants(modeles);
  pclCopies->CopieDescendants(copies);
  auto itModele = modeles.begin();
  for (auto itCopie = copies.begin(); itModele != modeles.end() && itCopie != copies.end(); ++itModele, ++itCopie)
    if (ox::bNomsEgaux((*itModele)->pszGetNom(), (*itCopie)->pszGetNom())) LieCopie(*itModele, *itCopie);
}

// ---- What the range asks of the looper

bool CSupportZoneRepetee::bAvecFenetresSupport() { return zone.bAvecFenetresSupport(); }
bool CSupportZoneRepetee::bGetPlageVisible(int64_t& c, int64_t& n, int64_t& f, int64_t& b) {
  return zone.bGetPlageVisible(c, n, f, b);
}
bool CSupportZoneRepetee::bAFenetreSupport(int64_t r) { return zone.nGetInfoFenSupport(r, 0) != nullptr; }
bool CSupportZoneRepetee::bLigneAGarder(int64_t r) { return zone.bLigneAGarder(r); }
int32_t CSupportZoneRepetee::nGetNbLignesPage() { return zone.nGetNbLignesPage(); }
void CSupportZoneRepetee::AfficheLigne(int64_t r) { zone.AfficheLigneSupport(r); }
void CSupportZoneRepetee::LibereLigne(int64_t r) { zone.LibereLigneSupport(r); }
void CSupportZoneRepetee::DeplaceLigne(int64_t de, int64_t a) { zone.DeplaceSupports(de, a); }
void CSupportZoneRepetee::RepositionneLigne(int64_t r) { zone.RepositionneSupports(r); }

// ---- The looper's filing and placing of the support controls

void CChampZoneRepetee::AjouteAttributSupport() {
  int32_t nIndice = -1;
  CColonne* pclColonne = pclAjouteAttribut(kNomAttributSupport, &nIndice, false);
  if (!pclColonne || nIndice < 0) return;
  if (CElementBase907* pclAttribut = pclColonne->pclEstAttribut())
    pclAttribut->m_nProprieteLiee = kGenreAttributSupport;
  m_nIndiceAttributSupport = nIndice;
}

CChampInterneZoneRepetee* CChampZoneRepetee::nGetInfoFenSupport(int64_t nLigne, int32_t nBande) {
  if (m_nIndiceAttributSupport < 0 || nBande < 0 || nBande >= kNbBandes) return nullptr;
  if (nLigne >= 0 && nLigne == nGetNbLignes())
    return nBande == 0 && (bEstLigneSaisie(nLigne) || bEstLigneEnAjout(nLigne)) ? m_pclSupportSaisie : nullptr;
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return nullptr;
  CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, m_nIndiceAttributSupport);
  return pclInfo ? static_cast<CChampInterneZoneRepetee*>(pclInfo->apclSupports[nBande]) : nullptr;
}

CChampInterneZoneRepetee* CChampZoneRepetee::pclCreeSupport(int64_t nLigne, int32_t nBande) {
  if (m_nIndiceAttributSupport < 0 || nBande < 0 || nBande >= kNbBandes) return nullptr;
  CInfoCellule* pclInfo = pclCreeInfoCellule(nLigne, m_nIndiceAttributSupport);
  if (!pclInfo) return nullptr;
  // A support control that cannot be had leaves the slot empty: the row is shown without its window.
  if (!pclInfo->apclSupports[nBande]) {
    try {
      pclInfo->apclSupports[nBande] = new CChampInterneZoneRepetee(this, nBande);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  return static_cast<CChampInterneZoneRepetee*>(pclInfo->apclSupports[nBande]);
}

CChamp* CChampZoneRepetee::pclGetSupportLigne(int64_t nLigne) {
  if (bAvecFenetresSupport())
    for (int32_t b = 0; b < kNbBandes; ++b)
      if (CChampInterneZoneRepetee* pclSupport = nGetInfoFenSupport(nLigne, b)) return pclSupport;
  return m_pclSupportDefaut;
}

void CChampZoneRepetee::PlaceSupport(int64_t nLigne, int32_t nBande) {
  // The break bands exist under breaks only: the pinned headers' when a level pins its header, the others' when a
  // level does not.
  if (nBande != 0) {
    const int32_t N = nGetNbNiveauxRupture();
    if (N <= 0) return;
    int32_t nEpinglees = 0;
    for (int32_t n = 0; n < N; ++n)
      if (bEnteteFixe(n)) ++nEpinglees;
    if (nBande == 1 && nEpinglees == 0) return;
    if (nBande == 2 && nEpinglees == N) return;
  }
  if (m_nIndiceAttributSupport == -1) AjouteAttributSupport();
  CChampInterneZoneRepetee* pclSupport = nGetInfoFenSupport(nLigne, nBande);
  if (!pclSupport) pclSupport = pclCreeSupport(nLigne, nBande);
  if (!pclSupport) return;
  RECT rect{};
  bool bEpingle = false;
  RectangleBande(nLigne, nBande, rect, bEpingle);
  if (nBande == 1) pclSupport->bEnteteEpingle = bEpingle ? 1 : 0;
  if (!IsRectEmpty(&rect) && !pclSupport->bPlace(nLigne, rect)) return;
  // The controller reports no scroll offsets of its own.
  pclSupport->dDecalageX = 0;
  pclSupport->dDecalageY = 0;
}

void CChampZoneRepetee::AfficheLigneSupport(int64_t nLigne) {
  if (nGetInfoFenSupport(nLigne, 0)) return;
  if (bAdopteSupportSaisie(nLigne)) return;
  // A row still to be completed is completed before its copies take its values.
  if (!m_bRemplissageEnCours) bPrepareLigne(nLigne, 0);
  for (int32_t b = 0; b < kNbBandes; ++b) PlaceSupport(nLigne, b);
  // A row's footers depend on whether the row after it opens a group: the previous row's are placed again.
  if (nGetNbNiveauxRupture() > 0 && nLigne > 0) RepositionneSupport(nLigne - 1, 3);
}

void CChampZoneRepetee::LibereLigneSupport(int64_t nLigne) {
  if (m_nIndiceAttributSupport < 0 || !nGetInfoFenSupport(nLigne, 0)) return;
  CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, m_nIndiceAttributSupport);
  if (!pclInfo) return;
  for (ISupportCellule*& pclSlot : pclInfo->apclSupports)
    if (ISupportCellule* pcl = std::exchange(pclSlot, nullptr)) pcl->LibereSupport();
}

void CChampZoneRepetee::DeplaceSupports(int64_t nDe, int64_t nA) {
  if (m_nIndiceAttributSupport < 0) return;
  CInfoCellule* pclSource = pclGetInfoCellule(nDe, m_nIndiceAttributSupport);
  if (!pclSource) return;
  CInfoCellule* pclCible = pclCreeInfoCellule(nA, m_nIndiceAttributSupport);
  if (!pclCible) return;
  // The row that takes the windows may still file windows of its own (emptied ones that a swap or a move left in
  // its cells): they go, or they would be lost.
  for (int32_t b = 0; b < kNbBandes; ++b) {
    ISupportCellule* pclArrivant = std::exchange(pclSource->apclSupports[b], nullptr);
    if (ISupportCellule* pclAncien = std::exchange(pclCible->apclSupports[b], pclArrivant);
        pclAncien && pclAncien != pclArrivant)
      pclAncien->LibereSupport();
  }
  for (int32_t b = 0; b < kNbBandes; ++b) {
    auto* pclSupport = static_cast<CChampInterneZoneRepetee*>(pclCible->apclSupports[b]);
    if (!pclSupport) continue;
    RepositionneSupport(nA, b);
    if (b == 0)
      ChargeLigne(nA, -1, pclSupport);
    else
      RemplitCopiesBande(*pclSupport);
  }
}

bool CChampZoneRepetee::bBalayageLigne(int64_t nLigne) {
  return nLigne >= 0 && nLigne < nGetNbLignes() && !bEstLigneSaisie(nLigne);
}

void CChampZoneRepetee::DecaleFenetreLigne(int64_t nLigne, int32_t nDelta, int32_t nDecalage) {
  CChampInterneZoneRepetee* pclSupport = nGetInfoFenSupport(nLigne, 0);
  if (!pclSupport || !pclSupport->hGetHwnd()) return;
  if (nDecalage == 0) {
    RepositionneSupport(nLigne, 0);
    return;
  }
  ox::ControlGeometry& geometrie = pclSupport->Geometrie();
  geometrie.nX += nDelta;
  SetWindowPos(pclSupport->hGetHwnd(), nullptr, geometrie.nX, geometrie.nY, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CChampZoneRepetee::RepositionneSupports(int64_t nLigne) {
  for (const int32_t b : {1, 2, 3, 0}) RepositionneSupport(nLigne, b);
}

void CChampZoneRepetee::RepositionneSupport(int64_t nLigne, int32_t nBande) {
  CChampInterneZoneRepetee* pclSupport = nGetInfoFenSupport(nLigne, nBande);
  if (!pclSupport) return;
  RECT rect{};
  bool bEpingle = false;
  RectangleBande(nLigne, nBande, rect, bEpingle);
  pclSupport->dDecalageX = 0;
  pclSupport->dDecalageY = 0;
  const int64_t nAvant = pclSupport->nGetLigne();
  const int32_t bEpingleAvant = pclSupport->bEnteteEpingle;
  if (nBande == 1) pclSupport->bEnteteEpingle = bEpingle ? 1 : 0;
  pclSupport->Deplace(nLigne, rect);
  // A band shown pinned, or no longer, shows the values of another group's rows.
  if (nBande != 0 && (nAvant != nLigne || bEpingleAvant != pclSupport->bEnteteEpingle)) RemplitCopiesBande(*pclSupport);
}

bool CChampZoneRepetee::bGetPlageVisible(int64_t& nNbLignes, int64_t& nNbVisibles, int64_t& nPremiere, int64_t& nBase) {
  if (!bAvecFenetresSupport()) return false;
  std::vector<std::pair<int64_t, RECT>> lignes;
  ListeLignesVisibles(lignes);
  nNbLignes = nGetNbLignes();
  nNbVisibles = static_cast<int64_t>(lignes.size());
  nPremiere = lignes.empty() ? std::max<int64_t>(m_nPremiereLigneVisible, 0) : lignes.front().first;
  nBase = 0;
  return true;
}

bool CChampZoneRepetee::bLigneAGarder(int64_t nLigne) {
  if (bEstLigneGardee(nLigne)) return true;
  return m_bEnSaisie && nLigne >= 0 && nLigne == m_nLigneCurseur;
}

bool CChampZoneRepetee::bEstLigneGardee(int64_t nLigne) {
  if (m_bLignesGardeesValides) {
    for (int32_t i = 0; i < m_tabLignesGardees.nNombre(); ++i)
      if (m_tabLignesGardees[i] == nLigne) return true;
    return false;
  }
  // Outside a full refresh: the rows whose headers the walk pins now.
  if (!bAEntetesFixes()) return false;
  bool bGardee = false;
  bVisiteEntetesFixes([&](int64_t r, int32_t, const RECT&) { bGardee = bGardee || r == nLigne; }, ox::kBreakGapWhole,
                      nullptr);
  return bGardee;
}

int32_t CChampZoneRepetee::nGetNbLignesPage() {
  // Under breaks the rows around the view keep their windows a page deep: the rows that fit in the client height.
  const int32_t nHauteur = nGetHauteurLigneDefaut();
  if (nGetNbNiveauxRupture() <= 0 || nHauteur <= 0) return -1;
  return Geometrie().nHauteurClient / nHauteur;
}

bool CChampZoneRepetee::bAvantRelecture() {
  // A window that goes with the focus inside it leaves the input to no window at all.
  const HWND hWnd = hGetHwnd();
  const HWND hFocus = GetFocus();
  if (!bAvecFenetresSupport() || !hWnd || !hFocus || hFocus == hWnd || !IsChild(hWnd, hFocus)) return true;
  const ox::KeepAlive alive(*this);
  SetFocus(hWnd);
  return alive.Continue();
}

void CChampZoneRepetee::RetireSupportsOrphelins() {
  if (m_nIndiceAttributSupport < 0 || !hGetHwnd()) return;
  // A window is filed at its own row, or, while rows come and go, at another row of the range that has not moved it
  // yet.
  const CPlageLignesSupport::Plage plage = m_clPlageSupport.GetPlage();
  const auto bClasse = [&](CChampInterneZoneRepetee* pclSupport) {
    const int32_t b = pclSupport->nGetBande();
    if (pclSupport == m_pclSupportSaisie) return true;
    if (nGetInfoFenSupport(pclSupport->nGetLigne(), b) == pclSupport) return true;
    for (int64_t r = plage.nPremiere; r < plage.nFin; ++r)
      if (nGetInfoFenSupport(r, b) == pclSupport) return true;
    return m_nLigneCurseur >= 0 && nGetInfoFenSupport(m_nLigneCurseur, b) == pclSupport;
  };
  std::vector<CChampInterneZoneRepetee*> orphelins;
  for (HWND h = GetWindow(hGetHwnd(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
    auto* pclSupport = dynamic_cast<CChampInterneZoneRepetee*>(CChamp::pclGetChampParHwnd(h));
    if (!pclSupport || pclSupport->CChampLigneZoneRepetee::pclGetZoneRepetee() != this) continue;
    if (!bClasse(pclSupport)) orphelins.push_back(pclSupport);
  }
  // The cells that file such a window still hold it, and release it when they go: only its window and its copies
  // go now. A copy that had the input gives it up first.
  for (CChampInterneZoneRepetee* pclSupport : orphelins) {
    if (m_pclChampEnSaisie && pclGetSupportDeCopie(m_pclChampEnSaisie) == pclSupport) SetChampFocusLigne(nullptr);
    pclSupport->Vide();
  }
}

void CChampZoneRepetee::PlaceSupportsVisibles() {
  if (!bAvecFenetresSupport() || !hGetHwnd()) return;
  RetireSupportsOrphelins();
  if (nGetNbNiveauxRupture() > 0) PlaceControlesRuptures(-1);
  m_clPlageSupport.Notifie(ox::SupportRangeEvent::kVisibleCountChanged);
  const CPlageLignesSupport::Plage plage = m_clPlageSupport.GetPlage();
  // A bound row's windows live in its record's cells in the binding's window: a record read again (the source
  // refreshed, the binding's window moved) comes without them, and its row gets new ones, before the pinned headers
  // come to the front.
  for (int64_t r = plage.nPremiere; r < plage.nFin; ++r)
    if (!nGetInfoFenSupport(r, 0)) AfficheLigneSupport(r);
  // First the rows whose headers stand pinned at the top of the view, in the range or kept beside it, the deepest
  // level first and, within a level, the last row first: each pinned header window comes to the front as it is
  // placed, so the outermost group's ends on top. Then the range's other rows, in order: placing a pinned row
  // again would bring its header back over the outer ones.
  std::vector<int64_t> placees;
  if (bAEntetesFixes()) {
    std::vector<std::pair<int32_t, int64_t>> epinglees;
    bVisiteEntetesFixes([&](int64_t r, int32_t n, const RECT&) { epinglees.emplace_back(n, r); }, ox::kBreakGapWhole,
                        nullptr);
    std::sort(epinglees.begin(), epinglees.end(), std::greater<>());
    for (const auto& [n, r] : epinglees) {
      if (!nGetInfoFenSupport(r, 1)) AfficheLigneSupport(r);
      RepositionneSupports(r);
      placees.push_back(r);
    }
  }
  for (int64_t r = plage.nPremiere; r < plage.nFin; ++r)
    if (std::find(placees.begin(), placees.end(), r) == placees.end()) RepositionneSupports(r);
  // The caret row being typed into keeps its windows alive out of sight while it is out of view.
  const int64_t nCurseur = m_nLigneCurseur;
  if (m_bEnSaisie && nCurseur >= 0 && nCurseur < nGetNbLignes() &&
      (nCurseur < plage.nPremiere || nCurseur >= plage.nFin)) {
    const RECT rangee{ox::kLooperParked, ox::kLooperParked, Geometrie().nLargeurClient + ox::kLooperParked,
                      ox::kLooperParked};
    for (int32_t b = 0; b < kNbBandes; ++b)
      if (CChampInterneZoneRepetee* pclSupport = nGetInfoFenSupport(nCurseur, b)) pclSupport->Deplace(nCurseur, rangee);
  }
  PlaceSupportSaisie();
  RedessineSupportsVisibles();
  Invalide(nullptr, 0);
}

void CChampZoneRepetee::ChangeEchelleSupports(const stEchelle& changement) {
  if (m_nIndiceAttributSupport < 0) return;
  const CPlageLignesSupport::Plage plage = m_clPlageSupport.GetPlage();
  std::vector<int64_t> lignes;
  for (int64_t r = plage.nPremiere; r < plage.nFin; ++r) lignes.push_back(r);
  if (bAEntetesFixes())
    bVisiteEntetesFixes([&](int64_t r, int32_t, const RECT&) { lignes.push_back(r); }, ox::kBreakGapWhole, nullptr);
  if (m_nLigneCurseur >= 0) lignes.push_back(m_nLigneCurseur);
  std::sort(lignes.begin(), lignes.end());
  lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
  const ox::KeepAlive alive(*this);
  if (m_pclSupportSaisie) {
    const ox::KeepAlive support(*m_pclSupportSaisie);
    m_pclSupportSaisie->ChangeEchelleCopies(changement);
    if (!alive.Continue()) return;
  }
  for (const int64_t r : lignes)
    for (int32_t b = 0; b < kNbBandes; ++b) {
      CChampInterneZoneRepetee* pclSupport = nGetInfoFenSupport(r, b);
      if (!pclSupport) continue;
      const ox::KeepAlive support(*pclSupport);
      pclSupport->ChangeEchelleCopies(changement);
      if (!alive.Continue()) return;
    }
}

void CChampZoneRepetee::PlaceSupportSaisie() {
  const int64_t n = nGetNbLignes();
  if (!bAvecFenetresSupport() || !hGetHwnd() || !(bEstLigneSaisie(n) || bEstLigneEnAjout(n))) {
    LibereSupportSaisie();
    return;
  }
  // The lookups of a row's windows go through the support column, which an empty looper has not made yet.
  if (m_nIndiceAttributSupport == -1) AjouteAttributSupport();
  if (m_nIndiceAttributSupport < 0) return;
  // While what is typed there makes the input row a row, its window waits for that row to file it.
  if (m_bAjoutLigneSaisie && m_pclSupportSaisie) return;
  RECT rect{};
  bool bEpingle = false;
  RectangleBande(n, 0, rect, bEpingle);
  if (m_pclSupportSaisie) {
    // Moved to another row's place (rows added or deleted before it, a row being added written), it shows the
    // input row's empty values again.
    const bool bAutreLigne = m_pclSupportSaisie->nGetLigne() != n;
    m_pclSupportSaisie->Deplace(n, rect);
    if (bAutreLigne && m_pclSupportSaisie && m_pclSupportSaisie->hGetHwnd()) ChargeLigne(n, -1, m_pclSupportSaisie);
    return;
  }
  // Out of view, the input row needs a window only while it is the caret row: its copies hold the input.
  if (IsRectEmpty(&rect) || (rect.left == ox::kLooperParked && m_nLigneCurseur != n)) return;
  try {
    m_pclSupportSaisie = new CChampInterneZoneRepetee(this, 0);
  } catch (const std::bad_alloc&) {
    return;
  }
  // A placement that fails leaves the window to be made at the next one.
  m_pclSupportSaisie->bPlace(n, rect);
}

void CChampZoneRepetee::LibereSupportSaisie() {
  CChampInterneZoneRepetee* pclSupport = std::exchange(m_pclSupportSaisie, nullptr);
  if (!pclSupport) return;
  // A copy that had the input gives it up with the window.
  if (m_pclChampEnSaisie && pclGetSupportDeCopie(m_pclChampEnSaisie) == pclSupport) SetChampFocusLigne(nullptr);
  pclSupport->LibereSupport();
}

bool CChampZoneRepetee::bAdopteSupportSaisie(int64_t nLigne) {
  // Only the row that what is typed into the input row makes takes its window, with what is typed there.
  if (!m_bAjoutLigneSaisie || !m_pclSupportSaisie || m_pclSupportSaisie->nGetLigne() != nLigne) return false;
  if (nLigne < 0 || nLigne >= nGetNbLignes() || m_nIndiceAttributSupport < 0 || nGetInfoFenSupport(nLigne, 0))
    return false;
  CInfoCellule* pclInfo = pclCreeInfoCellule(nLigne, m_nIndiceAttributSupport);
  if (!pclInfo) return false;
  pclInfo->apclSupports[0] = std::exchange(m_pclSupportSaisie, nullptr);
  // Under breaks the new row may open or close groups: its other bands are placed, and its body goes where the
  // groups put it.
  for (int32_t b = 1; b < kNbBandes; ++b) PlaceSupport(nLigne, b);
  RepositionneSupports(nLigne);
  if (nGetNbNiveauxRupture() > 0 && nLigne > 0) RepositionneSupport(nLigne - 1, 3);
  return true;
}

void CChampZoneRepetee::RedessineSupportsVisibles() {
  if (!bAvecFenetresSupport() || !hGetHwnd()) return;
  const CPlageLignesSupport::Plage plage = m_clPlageSupport.GetPlage();
  for (int64_t r = plage.nPremiere; r < plage.nFin; ++r)
    for (int32_t b = 0; b < kNbBandes; ++b) {
      CChampInterneZoneRepetee* pclSupport = nGetInfoFenSupport(r, b);
      if (pclSupport && pclSupport->hGetHwnd())
        RedrawWindow(pclSupport->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
}

void CChampZoneRepetee::InvalideTout(int32_t nEnfants, uint32_t nDrapeaux) {
  if (!bAvecFenetresSupport() || !hGetHwnd() || m_bRafraichissementEnCours) {
    CChampTable::InvalideTout(nEnfants, nDrapeaux);
    return;
  }
  if (nGetNbNiveauxRupture() > 0)
    RafraichitToutAvecRuptures();
  else
    RafraichitTout();
}

void CChampZoneRepetee::RafraichitTout() { RafraichitSupports(false); }

void CChampZoneRepetee::RafraichitToutAvecRuptures() { RafraichitSupports(true); }

void CChampZoneRepetee::RafraichitSupports(bool bRuptures) {
  if (!bAvecFenetresSupport() || !hGetHwnd() || m_bRafraichissementEnCours) {
    CChampTable::InvalideTout(0, 0);
    return;
  }
  const ox::KeepAlive alive(*this);
  m_bRafraichissementEnCours = 1;
  {
    const SuspensionFenetre suspension(pclGetChampFenetreMere());
    // The rows whose headers stand pinned at the top of the view keep their windows through the refresh, and the
    // rows beside the range that were kept for a header no longer pinned give theirs up.
    const bool bGardees = bRuptures && bAEntetesFixes();
    if (bGardees) {
      ConstruitLignesGardees(true);
      m_clPlageSupport.SynchroniseGardees();
    }
    if (alive.Continue()) {
      m_clPlageSupport.Resserre();
      m_clPlageSupport.Notifie(ox::SupportRangeEvent::kRefreshed);
    }
    if (alive.Continue()) PlaceSupportsVisibles();
    if (bGardees && alive.Continue()) ConstruitLignesGardees(false);
    if (alive.Continue()) {
      Invalide(nullptr, 0);
      const CPlageLignesSupport::Plage plage = m_clPlageSupport.GetPlage();
      for (int64_t r = plage.nPremiere; r < plage.nFin && alive.Continue(); ++r) RedessineLigne(r, 0);
    }
  }
  if (!alive.Continue()) return;
  m_bRafraichissementEnCours = 0;
  if (bRuptures) CChampTable::InvalideTout(0, 0);
}

void CChampZoneRepetee::LigneMemoireSupprimee(int64_t nLigne) {
  // The deleted row may have been the widest line's, or have moved rows to other lines: the widest is found again
  // once the whole deletion is done.
  m_bLigneLaPlusLargeARetrouver = 1;
  if (!bAvecFenetresSupport()) return;
  // The rows after it moved up: their places, and the groups they open and close, are found again before their
  // windows follow them.
  if (nGetNbNiveauxRupture() > 0) LibereCacheRuptures();
  InvalideDebutsDeLigne();
  m_clPlageSupport.Notifie(ox::SupportRangeEvent::kRowDeleted, nLigne);
  // The range lost a row: the row that comes into view at its end gets its windows.
  PlaceSupportsVisibles();
}

void CChampZoneRepetee::LignesMemoireSupprimees() {
  if (!std::exchange(m_bLigneLaPlusLargeARetrouver, 0)) return;
  RetrouveLigneLaPlusLarge();
}

void CChampZoneRepetee::LibereSupports() {
  LibereSupportSaisie();
  if (m_nIndiceAttributSupport < 0) return;
  // A row's copy that had the input goes with its row.
  if (m_pclChampEnSaisie && pclGetSupportDeCopie(m_pclChampEnSaisie)) SetChampFocusLigne(nullptr);
  const int64_t n = nGetNbLignes();
  for (int64_t r = 0; r < n; ++r) {
    CInfoCellule* pclInfo = pclGetInfoCellule(r, m_nIndiceAttributSupport);
    if (!pclInfo) continue;
    for (ISupportCellule*& pclSlot : pclInfo->apclSupports)
      if (ISupportCellule* pcl = std::exchange(pclSlot, nullptr)) pcl->LibereSupport();
  }
  m_clPlageSupport.Notifie(ox::SupportRangeEvent::kAllDeleted);
  m_clPlageSupport.Oublie();
}

void CChampZoneRepetee::SetPremiereLigneVisible(int64_t nLigne, uint32_t nDrapeaux) {
  CChampTable::SetPremiereLigneVisible(nLigne, nDrapeaux);
  PlaceSupportsVisibles();
}

void CChampZoneRepetee::SetDecalagePixel(int32_t nDecalage, bool bRedessine) {
  const int32_t nAvant = m_nDecalagePixels;
  CChampTable::SetDecalagePixel(nDecalage, bRedessine);
  if (bRedessine && m_nDecalagePixels != nAvant && bAvecFenetresSupport()) PlaceSupportsVisibles();
}

void CChampZoneRepetee::ApresDefilement() {
  const ox::KeepAlive alive(*this);
  CChampTable::ApresDefilement();
  if (alive.Continue()) CompleteSupports(false);
}

void CChampZoneRepetee::CadreModifie(int32_t dx, int32_t dy) {
  const int64_t nPremiereAvant = m_nPremiereLigneVisible;
  const int32_t nAfficheesAvant = m_nNbLignesAffichees;
  const ox::KeepAlive alive(*this);
  CChampTable::CadreModifie(dx, dy);
  if (!alive.Continue() || !bAvecFenetresSupport() || !hGetHwnd()) return;
  // The list lays its rows out again for the new size without telling the range: a taller looper shows rows that
  // have no windows yet, a shorter one hides rows that keep theirs.
  if (m_nPremiereLigneVisible != nPremiereAvant || m_nNbLignesAffichees != nAfficheesAvant) PlaceSupportsVisibles();
}

void CChampZoneRepetee::CompleteSupports(bool bPage) {
  if (!bAvecFenetresSupport() || !hGetHwnd() || m_bCompletionSupports) return;
  // A row whose cells exist (a bound row's record is in the binding's window) and that has no windows.
  const auto bSansFenetre = [this](int64_t r) {
    return r >= 0 && r < nGetNbLignes() && pclGetCellulesLigne(r) && !nGetInfoFenSupport(r, 0);
  };
  const CPlageLignesSupport::Plage plage = m_clPlageSupport.GetPlage();
  const int64_t nPremiere = std::max<int64_t>(m_nPremiereLigneVisible, 0);
  bool bManque = bSansFenetre(nPremiere);
  for (int64_t r = plage.nPremiere; r < plage.nFin && !bManque; ++r) bManque = bSansFenetre(r);
  // Rows counted in since the range was last set may lie in view beyond its end.
  if (bPage)
    for (int64_t r = std::max(nPremiere, plage.nFin); r < nPremiere + std::max(m_nNbLignesPage, 1) && !bManque; ++r)
      bManque = bSansFenetre(r);
  if (!bManque) return;
  const ox::KeepAlive alive(*this);
  const int32_t bAvant = std::exchange(m_bCompletionSupports, 1);
  PlaceSupportsVisibles();
  if (alive.Continue()) m_bCompletionSupports = bAvant;
}

void CChampZoneRepetee::DefilePixels(int32_t dy) {
  // The live row's window leaves while the pixels move, and comes back over the caret row where it now is.
  const bool bLigneVivante = !bAvecFenetresSupport();
  if (bLigneVivante) RangeFenSupport();
  CChampTable::DefilePixels(dy);
  PlaceSupportsVisibles();
  if (bLigneVivante) PositionneSupportDefaut(false);
}
