// The loading-state window of a table: while the table is filled, or while it stays empty, an internal window covers
// its client area and shows, in one of its display modes, that rows are loading or that there is nothing to show.
#include <windows.h>

#include <utility>

#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/base/standard_controller.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_details.h"
#include "core/system/clock.h"
#include "windows/window/window.h"

namespace {
constexpr wchar_t kFenetreChargementDefaut[] = L"FI_EtatChargementTable";
// The loading window's control option, and the control type of an indeterminate gauge on it.
constexpr uint32_t kOptionFenetreChargement = 0x1000;
constexpr int32_t kTypeJaugeIndeterminee = 113;
// Gauges are drawn again at most this often, in milliseconds.
constexpr uint32_t kPeriodeJauges = 49;

LRESULT SignaleChargementSurThread(CChamp& champ, LPARAM lParam) {
  if (auto* pclTable = dynamic_cast<CChampTable*>(&champ)) pclTable->SignaleChargement(lParam != 0);
  return 0;
}
}  // namespace

bool CChampTable::bEtatChargementActif() { return m_nOptionChargement != 0 && bEstAffiche() && !bFenetreAvecOrigine(); }

bool CChampTable::bCreeFenetreChargement() {
  if (!bEtatChargementActif()) return false;
  if (!m_pclFenetreChargement) {
    const wchar_t* pszNom = m_sTexteChargement.bVide() ? kFenetreChargementDefaut : m_sTexteChargement.psz();
    m_pclFenetreChargement = ox::pclCreeFenInterneHote(*this, pszNom, kOptionFenetreChargement, nullptr, nullptr);
    if (!m_pclFenetreChargement) return false;
  }
  PlaceFenetreChargement();
  ox::AfficheFenInterneHote(m_pclFenetreChargement, true);
  return true;
}

void CChampTable::PlaceFenetreChargement() {
  if (!m_pclFenetreChargement) return;
  ox::PlaceFenInterneHote(m_pclFenetreChargement, RECT{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient});
}

void CChampTable::FermeFenetreChargement() {
  if (CChamp* pclFenetre = std::exchange(m_pclFenetreChargement, nullptr)) ox::LibereFenInterneHote(pclFenetre);
  m_bFinChargementAffichee = 0;
  Invalide(nullptr, 0);
  ActualisePlacement();
}

void CChampTable::SetEtatChargement(int32_t nEtat) {
  if (nEtat != m_nEtatChargement) m_nEtatChargement = nEtat;
  if (!bEtatChargementActif()) return;
  int32_t nMode = 0;
  switch (m_nEtatChargement) {
    case ox::kTableLoadingNone:
      if (!bEstVide()) {
        FermeFenetreChargement();
        return;
      }
      nMode = ox::kTableLoadingModeEmpty;
      m_bFinChargementAffichee = 0;
      break;
    case ox::kTableLoadingRunning:
    case ox::kTableLoadingProgressive:
      nMode = ox::kTableLoadingModeLoading;
      m_bFinChargementAffichee = 0;
      break;
    default:
      // The filling has ended: the first row shown starts at the top of the rows again, window or not.
      m_nDecalagePixels = 0;
      if (!bEstVide()) {
        FermeFenetreChargement();
        return;
      }
      nMode = ox::kTableLoadingModeEnded;
      m_bFinChargementAffichee = 1;
      break;
  }
  if (!bCreeFenetreChargement()) return;
  ox::SetModeFenInterneHote(m_pclFenetreChargement, nMode);
  m_pclFenetreChargement->Invalide(nullptr, 0);
  Invalide(nullptr, 0);
  ActualisePlacement();
}

void CChampTable::ActualiseEtatChargement() {
  if (!bEtatChargementActif()) return;
  if (m_nEtatChargement == ox::kTableLoadingNone || m_nEtatChargement == ox::kTableLoadingEnded) {
    if (m_pclFenetreChargement && !bEstVide()) FermeFenetreChargement();
    return;
  }
  if (m_bFinChargementAffichee && !bEstVide()) SetEtatChargement(m_nEtatChargement);
}

void CChampTable::SignaleChargement(bool bChargement) {
  if (bThreadDifferent() && hGetHwnd()) {
    ox::EnregistreFonctionThread(&SignaleChargementSurThread);
    PostMessageW(hGetHwnd(), ox::kMessageCallOnThread, reinterpret_cast<WPARAM>(&SignaleChargementSurThread),
                 bChargement ? 1 : 0);
    return;
  }
  if (!m_nOptionChargement) m_nOptionChargement = 1;
  if (!bEtatChargementActif() || (!bChargement && !m_pclFenetreChargement)) return;
  if (!bCreeFenetreChargement()) return;
  SetEtatChargement(bChargement ? ox::kTableLoadingRunning : ox::kTableLoadingEnded);
}

void CChampTable::NoteRemplissageAvantFenetre() {
  if (m_nEtatChargement != ox::kTableLoadingNone || hGetHwnd() || !bEstVide()) return;
  const auto* pclFenetre = dynamic_cast<const CFenetre*>(pclGetChampFenetreMere());
  if (!pclFenetre || pclFenetre->bPrete()) return;
  // Only stored: there is no window to show it in yet, and the start-up applies the state it finds.
  m_nEtatChargement = ox::kTableLoadingProgressive;
}

void CChampTable::AnimeEtatChargement() {
  if (!m_pclFenetreChargement ||
      (m_nEtatChargement != ox::kTableLoadingRunning && m_nEtatChargement != ox::kTableLoadingProgressive))
    return;
  const uint32_t t = static_cast<uint32_t>(ox::Horloge().TickCount());
  if (m_nDernierRafraichissementJauges == 0) {
    m_nDernierRafraichissementJauges = t;
    return;
  }
  if (t - m_nDernierRafraichissementJauges <= kPeriodeJauges) return;
  m_nDernierRafraichissementJauges = t;
  const HWND hFenetre = m_pclFenetreChargement->hGetHwnd();
  for (HWND hEnfant = hFenetre ? GetWindow(hFenetre, GW_CHILD) : nullptr; hEnfant;
       hEnfant = GetWindow(hEnfant, GW_HWNDNEXT)) {
    CChamp* pclEnfant = CChamp::pclGetChampParHwnd(hEnfant);
    if (pclEnfant && pclEnfant->nGetType() == kTypeJaugeIndeterminee) pclEnfant->Invalide(nullptr, 0);
    UpdateWindow(hEnfant);
  }
}
