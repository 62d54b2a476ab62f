// Extra rows at the end of a table that the program fills in memory: scrolled to the end of its rows (or enlarged
// so that room opens below them), the table shows an internal window at its bottom and asks the program for more
// rows, for at least half a second or as long as the program says that it loads them.
#include <windows.h>

#include <algorithm>
#include <utility>

#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_details.h"
#include "core/system/clock.h"
#include "windows/window/message_loops.h"
#include "windows/window/window.h"
#include "windows/window/window_opening.h"

namespace {
// The zone's height at 96 dpi when its window asks for none, and the window asked for.
constexpr int32_t kHauteurZoneElemSuppl96 = 69;
constexpr wchar_t kFenetreElemSupplDefaut[] = L"FI_AjoutElemSuppl_OX";
constexpr uint32_t kOptionsFenetreElemSuppl = 0x4;
constexpr uint32_t kOptionsFenetreElemSupplEncore = 0x15;
// A request shows the zone at least this long.
constexpr uint64_t kDureeMinElemSuppl = 500;
}  // namespace

int32_t CChampTable::nGetHauteurZoneElemSuppl() {
  if (const int32_t h = ox::nHauteurFenInterneHote(m_pclFenetreElemSuppl); h > 0) return h;
  return nDpiDepuis96(kHauteurZoneElemSuppl96);
}

bool CChampTable::bAfficheZoneElemSuppl() {
  if (!bElemSupplActif() || !hGetHwnd()) return false;
  const wchar_t* pszNom = m_sTexteElementsEnFin.bVide() ? kFenetreElemSupplDefaut : m_sTexteElementsEnFin.psz();
  ox::LibereFenInterneHote(std::exchange(m_pclFenetreElemSuppl, nullptr));
  CChamp* pclFenetre = ox::pclCreeFenInterneHote(*this, pszNom, kOptionsFenetreElemSuppl, nullptr, nullptr);
  if (!pclFenetre)
    pclFenetre = ox::pclCreeFenInterneHote(*this, pszNom, kOptionsFenetreElemSupplEncore, nullptr, nullptr);
  if (!pclFenetre) return false;
  m_pclFenetreElemSuppl = pclFenetre;
  PlaceZoneElemSuppl();
  ox::AfficheFenInterneHote(m_pclFenetreElemSuppl, false);
  return true;
}

void CChampTable::PlaceZoneElemSuppl() {
  if (!m_pclFenetreElemSuppl) return;
  const int32_t h = nGetHauteurZoneElemSuppl();
  const int32_t y = Geometrie().nHauteurClient - h;
  ox::PlaceFenInterneHote(m_pclFenetreElemSuppl, RECT{0, y, Geometrie().nLargeurClient, y + h});
}

void CChampTable::AfficheZoneElemSuppl(bool bAffiche) {
  if (!m_pclFenetreElemSuppl) return;
  if (!bAffiche) {
    ox::AfficheFenInterneHote(m_pclFenetreElemSuppl, false);
    return;
  }
  PlaceZoneElemSuppl();
  ox::AfficheFenInterneHote(m_pclFenetreElemSuppl, true);
  if (const HWND hZone = m_pclFenetreElemSuppl->hGetHwnd())
    RedrawWindow(hZone, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  MetAJourFenetre();
}

void CChampTable::DemandeElemSuppl() {
  if (!bElemSupplActif() || nGetNbLignes() >= m_nValeurElementsEnFin || m_bDemandeElemSupplEnCours) return;
  m_bDemandeElemSupplEnCours = 1;
  const ox::KeepAlive alive(*this);
  const uint64_t t0 = ox::Horloge().TickCount();
  m_nEtatElemSuppl = 1;
  AfficheZoneElemSuppl(true);
  nEnvoieNotification(ox::kEventExtraRowsWanted);
  if (bFinDemandeElemSuppl(alive)) return;
  if (m_nEtatElemSuppl != 2) {
    // The zone stays up half a second in all, the window's messages handled meanwhile.
    while (ox::Horloge().TickCount() < t0 + kDureeMinElemSuppl) {
      bTraiteMessagesEnAttente(static_cast<int32_t>(kDureeMinElemSuppl), nullptr, false);
      if (bFinDemandeElemSuppl(alive)) return;
      Sleep(1);
    }
    if (m_nEtatElemSuppl != 2) {
      AfficheZoneElemSuppl(false);
      m_nEtatElemSuppl = 0;
    }
  }
  m_bDemandeElemSupplEnCours = 0;
}

bool CChampTable::bFinDemandeElemSuppl(const ox::KeepAlive& alive) {
  // A table that the code let go is left as it is.
  if (alive.ObjectGone()) return true;
  if (alive.Continue() && hGetHwnd()) return false;
  // Its window gone, the table ends the request, so that it asks again once it has one; the zone went with it.
  m_nEtatElemSuppl = 0;
  m_bDemandeElemSupplEnCours = 0;
  return true;
}

void CChampTable::ApresDefilementElemSuppl() {
  if (m_bElemSupplSuspendu || !bElemSupplActif() || m_nEtatElemSuppl != 0 || m_nPremiereLigneVisible <= 0) return;
  // Scrolled to the end of the rows: the last one shows whole.
  const int64_t nDerniere = nGetNbLignes() - 1;
  if (nDerniere >= 0 && nGetDerniereLigneVisible() >= nDerniere && bLigneVisibleEntiere(nDerniere, 0))
    DemandeElemSuppl();
}

void CChampTable::ApresRedimensionnementElemSuppl() {
  const int32_t h = Geometrie().nHauteurClient;
  const bool bPleine = m_nNbLignesAffichees >= m_nNbLignesPage;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // Not while the window opens: its own initialisation code has not run yet.
  const auto* pclOuverte = dynamic_cast<CFenetre*>(pclFenetre);
  const bool bOuverte = !pclOuverte || pclOuverte->Ouverture().bFenetreInitialisee != 0;
  if (bElemSupplActif() && pclFenetre && pclFenetre->hGetHwnd() && bOuverte && m_nPremiereLigneVisible == 0 &&
      h > m_nHauteurClientElemSuppl && !bPleine && m_bTablePleineElemSuppl)
    DemandeElemSuppl();
  m_nHauteurClientElemSuppl = h;
  m_bTablePleineElemSuppl = bPleine ? 1 : 0;
  PlaceZoneElemSuppl();
}
