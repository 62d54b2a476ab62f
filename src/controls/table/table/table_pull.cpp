// Pull-to-refresh of a table: rows scrolled to their very top and dragged further down push themselves down and
// show an internal window above them; a release far enough runs the application's refresh code, and the zone
// stays open while the program says that its refresh runs.
#include "controls/table/table/table_pull.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "bridge/values/value.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_details.h"
#include "controls/table/table/table_event_answer.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// Sends a notification to the pull window; false without a pull window or a context for it, or when the table
// lost its window with the notification's code.
bool bNotifieFenetreTirer(CChampTable& table, int32_t nNotification) {
  CChamp* pclFenetre = table.pclGetFenetreTirer();
  if (!pclFenetre || !pclFenetre->nGetContexteSauvegarde()) return false;
  const ox::KeepAlive alive(table);
  const ox::KeepAlive fenetre(*pclFenetre);
  pclFenetre->nEnvoieNotification(nNotification);
  return alive.Continue() && table.hGetHwnd() != nullptr;
}
}  // namespace

// ---- The settings

void CChampTable::SetTirerPourRafraichir(bool bActif) {
  if (!bActif) {
    delete std::exchange(m_pclParamTirer, nullptr);
    return;
  }
  pclGetParamTirer()->SetActif(1);
}

void CParamTirerRafraichir::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kTablePullRecordVersion);
  ox::BlocEcrit bloc(flux);
  ox::EcritSigne(flux, m_bActif);
  ox::EcritTexteCompact(flux, m_sNomFenetre);
}

void CParamTirerRafraichir::Lit(CFluxMemoire& flux) {
  ox::nLitMot(flux);  // the version, not checked
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  m_bActif = ox::nLitMotSigne(flux);
  CChaine sNom;
  ox::LitTexte(flux, sNom);
  SetNomFenetre(sNom.pszOuVide());
  // A size word of 0 leaves the reader where its fields ended.
  if (bloc.nTaille() != 0) bloc.Ferme();
}

CParamTirerRafraichir* CChampTable::pclGetParamTirer() {
  if (!m_pclParamTirer) m_pclParamTirer = new CParamTirerRafraichir;
  return m_pclParamTirer;
}

bool CChampTable::bTirerPourRafraichirActif() { return m_pclParamTirer && m_pclParamTirer->bActif(); }

bool CChampTable::bGetTireRafraichir(ITireRafraichir** ppclTire) {
  if (!bTirerPourRafraichirActif()) {
    if (ppclTire) *ppclTire = nullptr;
    return false;
  }
  if (ppclTire) *ppclTire = this;
  return true;
}

bool CChampTable::bZoneTirerOuverte() {
  return bTirerPourRafraichirActif() && m_nDecalageTirer < 0 && m_pclFenetreTirer != nullptr;
}

// ---- The pull window

bool CChampTable::bAfficheZoneTirer() {
  if (!m_pclParamTirer || !hGetHwnd()) return false;
  CChaine sNom;
  sNom.Affecte(m_pclParamTirer->pszGetNomFenetre());
  if (sNom.bVide()) sNom.Affecte(CParamTirerRafraichir::pszGetNomFenetreDefaut());
  ox::LibereFenInterneHote(std::exchange(m_pclFenetreTirer, nullptr));
  // A window that does not load the first time is asked for once more with the other options.
  CChamp* pclFenetre = ox::pclCreeFenInterneHote(*this, sNom.psz(), ox::kPullWindowOptions, nullptr, nullptr);
  if (!pclFenetre)
    pclFenetre = ox::pclCreeFenInterneHote(*this, sNom.psz(), ox::kPullWindowOptionsAgain, nullptr, nullptr);
  if (!pclFenetre) return false;
  m_pclFenetreTirer = pclFenetre;
  PlaceFenetreTirer();
  return true;
}

// ---- The pull interface

bool CChampTable::bPeutTirerPourRafraichir() { return m_nPremiereLigneVisible == 0 && m_nDecalagePixels == 0; }

int32_t CChampTable::nGetHauteurZoneTirer() {
  if (const int32_t h = ox::nHauteurFenInterneHote(m_pclFenetreTirer); h > 0) return h;
  return nDpiDepuis96(ox::kPullZoneHeight96);
}

void CChampTable::SetDecalageTirer(int32_t nDistance) {
  if (m_nDecalageTirer == -nDistance) return;
  m_nDecalageTirer = -nDistance;
  // The rows move down by the change of distance: the painter draws them that far below the top.
  if (const HWND hWnd = hGetHwnd()) {
    InvalidateRect(hWnd, nullptr, TRUE);
    UpdateWindow(hWnd);
  }
  // The pull window's bottom edge follows the top of the first row.
  PlaceFenetreTirer();
  ReplaceDetailsLignes();
}

bool CChampTable::bRelacheTirer() {
  if (!m_pclFenetreTirer) return false;
  ox::AfficheFenInterneHote(m_pclFenetreTirer, true);
  if (!bNotifieFenetreTirer(*this, ox::kEventPullReleased) || !m_pclFenetreTirer) return true;
  const RECT zone{0, 0, Geometrie().nLargeurClient, nGetHauteurZoneTirer()};
  if (hGetHwnd()) InvalidateRect(hGetHwnd(), &zone, TRUE);
  PlaceFenetreTirer();
  m_pclFenetreTirer->Invalide(nullptr, 0);
  return true;
}

void CChampTable::NotifieTirer() {
  if (!bNotifieFenetreTirer(*this, ox::kEventPullUnderWay)) return;
  Invalide(nullptr, 0);
  MetAJourFenetre();
  const RECT zone{0, 0, Geometrie().nLargeurClient, nGetHauteurZoneTirer()};
  if (hGetHwnd()) InvalidateRect(hGetHwnd(), &zone, TRUE);
}

void CChampTable::DeclencheRafraichissement(int32_t* pbTermine) {
  const ox::KeepAlive alive(*this);
  if (!bNotifieFenetreTirer(*this, ox::kEventPullRefreshing) && (alive.ObjectGone() || !hGetHwnd())) return;
  Invalide(nullptr, 0);
  MetAJourFenetre();
  m_bRafraichissementTermine = 1;
  bool bRefuse = false;
  {
    // The refresh code's answer: a number or a boolean that is 0 keeps the table from reading its rows again.
    ox::ReponseEvenement reponse(*this);
    nEnvoieNotification(ox::kEventTableRefresh);
    bRefuse = reponse.bRefuseParZero();
  }
  if (!alive.Continue()) return;
  MetAJourFenetre();
  if (!bRefuse && nGetModeContenu() != ox::kListRowsInMemory) RafraichitDepuisSource(0);
  if (!alive.Continue()) return;
  if (pbTermine) *pbTermine = m_bRafraichissementTermine;
}

void CChampTable::PlaceFenetreTirer() {
  if (!m_pclFenetreTirer) return;
  const int32_t h = nGetHauteurZoneTirer();
  const int32_t y = -m_nDecalageTirer - h;
  ox::PlaceFenInterneHote(m_pclFenetreTirer, RECT{0, y, Geometrie().nLargeurClient, y + h});
}

void CChampTable::LibereZoneTirer() {
  ox::LibereFenInterneHote(std::exchange(m_pclFenetreTirer, nullptr));
  delete std::exchange(m_pclParamTirer, nullptr);
}
