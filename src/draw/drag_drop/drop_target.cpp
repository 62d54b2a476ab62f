#include "draw/drag_drop/drop_target.h"
#include "core/system/clock.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/com_answers.h"
#include "draw/drag_drop/drag_control.h"
#include "draw/drag_drop/drag_source.h"
#include "functions/drag_drop/drag_drop_data.h"

namespace {
// Control types that take a drop while inactive.
constexpr int32_t kTypeSaisie = 2;
constexpr int32_t kTypeTable = 9;
constexpr int32_t kTypeZoneRepetee = 30;
constexpr int32_t kTypeTableHierarchique = 35;
}  // namespace

CCibleDeposer::CCibleDeposer(ox::DragDropControl* pclChamp) : m_pclChamp(pclChamp) { InitGlisserDeposer(); }

CCibleDeposer::~CCibleDeposer() = default;

HRESULT CCibleDeposer::QueryInterface(REFIID iid, void** ppObjet) {
  return ox::nRepondInterface(static_cast<IDropTarget*>(this), iid, IID_IDropTarget, ppObjet);
}

ULONG CCibleDeposer::AddRef() { return static_cast<ULONG>(++m_nReferences); }

ULONG CCibleDeposer::Release() {
  if (--m_nReferences > 0) return static_cast<ULONG>(m_nReferences);
  delete this;
  return 0;
}

HWND CCibleDeposer::hFenetre() const { return m_pclChamp ? m_pclChamp->hGetFenetreGlisser() : nullptr; }

POINT CCibleDeposer::PointClient(POINTL point) const {
  POINT client = {point.x, point.y};
  if (HWND hWnd = hFenetre()) ScreenToClient(hWnd, &client);
  return client;
}

void CCibleDeposer::RemetDefilement() {
  m_nDernierPas = 0;
  m_nResultatPas = 0;
  m_nDelaiCourant = m_nDelaiPremier;
}

HRESULT CCibleDeposer::DragEnter(IDataObject* pclDonnees, DWORD nTouches, POINTL point, DWORD* pnEffet) {
  if (!pnEffet) return E_INVALIDARG;
  m_pclDonnees = ox::ComPtr<IDataObject>::Share(pclDonnees);
  RemetDefilement();
  m_dernierPoint = PointClient(point);
  DessineRetour(m_dernierPoint);
  *pnEffet = nFiltreEffet(nOnDragEnter(pclDonnees, nTouches, m_dernierPoint), *pnEffet);
  return S_OK;
}

HRESULT CCibleDeposer::DragOver(DWORD nTouches, POINTL point, DWORD* pnEffet) {
  if (!pnEffet) return E_INVALIDARG;
  if (!m_pclDonnees) return S_OK;
  const POINT client = PointClient(point);
  DWORD nEffet = nFiltreEffet(nOnDragOver(m_pclDonnees.get(), nTouches, client), *pnEffet);
  if (bOnDragScroll(client)) {
    const uint64_t nMaintenant = ox::Horloge().TickCount();
    if (!m_nDernierPas) {
      m_nDernierPas = nMaintenant ? nMaintenant : 1;
      m_nDelaiCourant = m_nDelaiPremier;
    } else if (nMaintenant - m_nDernierPas >= m_nDelaiCourant) {
      m_nResultatPas = nPasDefilement(client);
      m_nDernierPas = nMaintenant ? nMaintenant : 1;
      m_nDelaiCourant = m_nDelaiSuivant;
    }
    if (m_nResultatPas && nEffet != DROPEFFECT_NONE) nEffet |= DROPEFFECT_SCROLL;
  } else {
    RemetDefilement();
  }
  DessineRetour(m_dernierPoint);
  DessineRetour(client);
  m_dernierPoint = client;
  *pnEffet = nEffet;
  return S_OK;
}

HRESULT CCibleDeposer::DragLeave() {
  RemetDefilement();
  DessineRetour(m_dernierPoint);
  OnDragLeave();
  m_pclDonnees.reset();
  return S_OK;
}

HRESULT CCibleDeposer::Drop(IDataObject* pclDonnees, DWORD nTouches, POINTL point, DWORD* pnEffet) {
  if (!pnEffet) return E_INVALIDARG;
  if (!m_pclDonnees) return E_FAIL;
  DessineRetour(m_dernierPoint);
  // The drop's code may revoke the target: it lives until the end of the step.
  const auto vivant = ox::ComPtr<IDropTarget>::Share(this);
  const POINT client = PointClient(point);
  IDataObject* pclDonneesDepot = pclDonnees ? pclDonnees : m_pclDonnees.get();
  DWORD nEffet = nFiltreEffet(nOnDragOver(pclDonneesDepot, nTouches, client), *pnEffet);
  if (nEffet != DROPEFFECT_NONE && !nOnDrop(pclDonneesDepot, nEffet, client)) nEffet = DROPEFFECT_NONE;
  m_pclDonnees.reset();
  *pnEffet = nEffet;
  return S_OK;
}

DWORD CCibleDeposer::nOnDragEnter(IDataObject* pclDonnees, DWORD nTouches, POINT point) {
  if (!m_pclChamp) return DROPEFFECT_NONE;
  switch (m_pclChamp->nModeEtape(m_pclChamp->nGetModeCible(), ox::kEventDragEnter)) {
    case ox::kDragDropAutomatic:
      return m_pclChamp->nEntreeAuto(pclDonnees, nTouches, point.x, point.y);
    case ox::kDragDropProgrammed:
      return m_pclChamp->nEntreeProgramme(pclDonnees, nTouches, point.x, point.y);
    default:
      return DROPEFFECT_NONE;
  }
}

DWORD CCibleDeposer::nOnDragOver(IDataObject* pclDonnees, DWORD nTouches, POINT point) {
  if (!m_pclChamp) return DROPEFFECT_NONE;
  switch (m_pclChamp->nModeEtape(m_pclChamp->nGetModeCible(), ox::kEventDragOver)) {
    case ox::kDragDropAutomatic:
      return m_pclChamp->nSurvolAuto(pclDonnees, nTouches, point.x, point.y);
    case ox::kDragDropProgrammed: {
      DWORD nEffet = m_pclChamp->nSurvolProgramme(pclDonnees, nTouches, point.x, point.y);
      // Files from the shell are copied, never moved away from where they are.
      const ox::DragDropSettings& reglages = ox::ReglagesGlisserDeposer();
      if (nEffet == DROPEFFECT_MOVE && !bFormatDisponible(pclDonnees, reglages.nFormatChamp) &&
          bFormatDisponible(pclDonnees, CF_HDROP))
        nEffet = DROPEFFECT_NONE;
      return nEffet;
    }
    default:
      return DROPEFFECT_NONE;
  }
}

bool CCibleDeposer::nOnDrop(IDataObject* pclDonnees, DWORD nEffet, POINT point) {
  if (!m_pclChamp) return false;
  const int32_t nMode = m_pclChamp->nModeEtape(m_pclChamp->nGetModeCible(), ox::kEventDrop);
  if (!m_pclChamp->bEtatActif()) {
    const int32_t nType = m_pclChamp->nGetTypeGlisser();
    const bool bAccepteInactif = m_pclChamp->bEtatInactif() &&
                                 (nType == kTypeTable || nType == kTypeZoneRepetee || nType == kTypeTableHierarchique ||
                                  (nType == kTypeSaisie && m_pclChamp->nGetModeCible() == ox::kDragDropProgrammed));
    if (!bAccepteInactif) return false;
  }
  switch (nMode) {
    case ox::kDragDropAutomatic:
      return m_pclChamp->bDepotAuto(pclDonnees, nEffet, point.x, point.y);
    case ox::kDragDropProgrammed:
      return m_pclChamp->bDepotProgramme(pclDonnees, nEffet, point.x, point.y);
    default:
      return false;
  }
}

void CCibleDeposer::OnDragLeave() {
  if (!m_pclChamp) return;
  switch (m_pclChamp->nModeEtape(m_pclChamp->nGetModeCible(), ox::kEventDragLeave)) {
    case ox::kDragDropAutomatic:
      m_pclChamp->SortieAuto();
      m_pclChamp->SortieProgramme();
      break;
    case ox::kDragDropProgrammed:
      m_pclChamp->SortieProgramme();
      break;
    default:
      break;
  }
}

DWORD CCibleDeposer::nPasDefilement(POINT) { return 0; }

bool CCibleDeposer::bOnDragScroll(POINT point) {
  m_nBords = 0;
  HWND hWnd = hFenetre();
  if (!hWnd) return false;
  RECT client;
  GetClientRect(hWnd, &client);
  if (!PtInRect(&client, point)) return false;
  RECT interieur = client;
  const int32_t nBande = ox::ReglagesGlisserDeposer().nBande;
  InflateRect(&interieur, -nBande, -nBande);
  if (PtInRect(&interieur, point)) return false;
  if (point.x < interieur.left) {
    m_nBords |= ox::kBordGauche;
  } else if (point.x >= interieur.right) {
    m_nBords |= ox::kBordDroit;
  }
  if (point.y < interieur.top) {
    m_nBords |= ox::kBordHaut;
  } else if (point.y >= interieur.bottom) {
    m_nBords |= ox::kBordBas;
  }
  return true;
}

void CCibleDeposer::DessineRetourDC(HDC, POINT) {}

void CCibleDeposer::DessineRetour(POINT point) {
  HWND hWnd = hFenetre();
  if (!hWnd) return;
  const ox::WindowDc hdc(hWnd);
  if (!hdc) return;
  const int nAncien = SetROP2(hdc.get(), R2_NOT);
  RECT client;
  GetClientRect(hWnd, &client);
  const ox::GdiObject<HRGN> region(CreateRectRgnIndirect(&client));
  SelectClipRgn(hdc.get(), region.get());
  DessineRetourDC(hdc.get(), point);
  SetROP2(hdc.get(), nAncien);
  SelectClipRgn(hdc.get(), nullptr);
}

bool CCibleDeposer::bEnregistre() {
  HWND hWnd = hFenetre();
  if (!hWnd) return false;
  CoLockObjectExternal(this, TRUE, FALSE);
  if (RegisterDragDrop(hWnd, this) == S_OK) return true;
  // The lock goes with the registration that failed.
  CoLockObjectExternal(this, FALSE, TRUE);
  return false;
}

void CCibleDeposer::Revoque() {
  HWND hWnd = hFenetre();
  if (!hWnd) return;
  RevokeDragDrop(hWnd);
  CoLockObjectExternal(this, FALSE, TRUE);
}
