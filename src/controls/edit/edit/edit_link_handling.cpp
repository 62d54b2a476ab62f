// The edit's side of its links: the manager made and dropped with the option, refreshed after changes, and the
// zones that the program adds.
#include <windows.h>

#include <ox220obj/procedure_call.h>

#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_links.h"
#include "core/system/owned_handle.h"

namespace {

// The private message that asks the window's thread to refresh the links, and the delayed refresh of rich text.
constexpr UINT kMessageDetecteLiens = 0x756;
constexpr UINT_PTR kMinuterieLiens = 0x346;
constexpr UINT kDelaiLiensRTF = 500;
// Refreshes asked of the control once the links changed, and after a zone was added.
constexpr uint32_t kRafraichitLiens = 0x20;
constexpr uint32_t kInvalideZone = 1;

}  // namespace

bool CChampSaisie::bZonesLiensVisibles() { return m_pclLiens && m_pclLiens->bZonesVisibles(); }

CLiensSaisie* CChampSaisie::pclGetLiens() {
  if (!m_pclLiens) m_pclLiens = new (std::nothrow) CLiensSaisie(*this);
  return m_pclLiens;
}

void CChampSaisie::DetruitLiens() {
  if (!m_pclLiens) return;
  ArreteMinuterieSaisie();
  m_bDetectionLiensEnAttente = false;
  std::exchange(m_pclLiens, nullptr)->Detruit();
}

void CChampSaisie::InitialiseLiens() {
  if (!bLiensActifs() || !hGetHwnd()) return;
  if (CLiensSaisie* pclLiens = pclGetLiens()) pclLiens->DetecteLiens();
}

bool CChampSaisie::AjouteZoneLien(int32_t nDebut, int32_t nLongueur, ISourceProcedureVM* pclProcedure,
                                  const CValeur* pValeur) {
  CLiensSaisie* pclLiens = pclGetLiens();
  if (!pclLiens) {
    if (pclProcedure) pclProcedure->Libere();
    return false;
  }
  if (!pclLiens->bAjouteZone(nDebut, nLongueur, pclProcedure, pValeur)) return false;
  if (hGetHwnd()) Invalide(nullptr, kInvalideZone);
  return true;
}

void CChampSaisie::ActualiseLiens(bool bUtilisateur, int32_t nFinSelection) {
  if (bEnDestruction()) return;
  // TODO(draw): a user's change also resets the control's marked-up text drawing, once controls keep it.
  if (m_pclLiens) {
    if (!bUtilisateur)
      m_pclLiens->SupprimeZonesProgramme();
    else
      m_pclLiens->SuitModification(nFinSelection, nGetPositionCurseur());
  }
  if (!bLiensActifs() || !m_pclLiens) return;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) {
    SendMessageW(hWnd, kMessageDetecteLiens, 0, 0);
  } else if (bEstRTF() && bUtilisateur) {
    if (m_nMinuterieLiens) KillTimer(hWnd, kMinuterieLiens);
    m_bDetectionLiensEnAttente = true;
    m_nMinuterieLiens = SetTimer(hWnd, kMinuterieLiens, kDelaiLiensRTF, nullptr);
  } else {
    // A rich edit's pending repaint survives the rebuild, which invalidates the zones only.
    ox::GdiObject<HRGN> attente;
    if (bEstRTF()) {
      attente.reset(CreateRectRgn(0, 0, 0, 0));
      if (GetUpdateRgn(hWnd, attente.get(), FALSE) == ERROR) attente.reset();
    }
    m_pclLiens->DetecteLiens();
    if (attente && m_pclLiens && m_pclLiens->nGetNombreZones() > 0) InvalidateRgn(hWnd, attente.get(), FALSE);
  }
  Rafraichit(nullptr, kRafraichitLiens);
}

void CChampSaisie::DetecteLiensEnAttente(bool bForce) {
  if (!m_pclLiens || (!bForce && !m_bDetectionLiensEnAttente)) return;
  m_bDetectionLiensEnAttente = false;
  m_pclLiens->DetecteLiens();
}
