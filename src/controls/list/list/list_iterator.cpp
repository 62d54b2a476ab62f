// The row iterator of a list (first, next, previous, end; iterations nest), the reading of a bound list's chunks
// with the progress they show, the loading of the rows from a data file or a query, and the release of the list's
// objects when its window goes.
#include <ox220obj/database_manager.h>

#include <algorithm>
#include <utility>

#include "controls/base/control_display_state.h"
#include "controls/base/cursor_tooltip.h"
#include "controls/base/data_link.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_painter.h"
#include "controls/list/list/list_source.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

namespace {
// The list window is told after each chunk of a fill, with the chunk's answer.
constexpr UINT kMessageChunkRead = 0x6D7;
// `SetLigneCurseur`: the caret is set again on its own row.
constexpr uint32_t kCaretAgain = 0x2;
// `ChargeDepuisSource`'s option: the source is a query.
constexpr uint32_t kLoadQuery = 0x1;
}  // namespace

void CChampListe::SetLigneParcours(int64_t nLigne) {
  m_nLigneForcee = nLigne;
  InvalideHauteurTotale();
}

void CChampListe::EmpileParcours() {
  auto* pclSauve = new ox::SavedIteration{m_nLigneForcee, m_nPositionLiaisonParcours, m_pclParcoursPrecedent};
  m_nLigneForcee = -1;
  m_nPositionLiaisonParcours = -1;
  m_pclParcoursPrecedent = pclSauve;
}

void CChampListe::RestaureParcours() {
  ox::SavedIteration* pclSauve = std::exchange(m_pclParcoursPrecedent, nullptr);
  if (!pclSauve) return;
  m_nLigneForcee = pclSauve->nLigne;
  m_nPositionLiaisonParcours = pclSauve->nPositionLiaison;
  m_pclParcoursPrecedent = pclSauve->pclPrecedent;
  delete pclSauve;
}

bool CChampListe::bPremiereLigneParcours() {
  const bool bInterrompt = m_nLigneForcee != -1;
  if (bInterrompt) EmpileParcours();
  // A start that fails leaves the interrupted iteration going on as before.
  auto echec = [&] {
    m_nLigneForcee = -1;
    if (bInterrompt) RestaureParcours();
    return false;
  };
  if (m_nModeContenu != ox::kListRowsBound && nGetNbLignes() <= 0) return echec();
  // The outermost iteration keeps a picture of the rows as shown, so that the list is drawn as it was while the
  // iteration moves the current row.
  if (!m_pclParcoursPrecedent)
    if (CPeintreListe* pclPeintre = pclGetPeintre()) pclPeintre->DessineHorsEcran();
  m_nLigneForcee = 0;
  if (m_nModeContenu == ox::kListRowsBound) {
    if (m_sSource.bVide()) return echec();
    m_nPositionLiaisonParcours = m_clLiaison.nSauvePosition(true);
    if (!m_clLiaison.bVaALigne(0)) {
      FinParcours();
      return false;
    }
  }
  SetLigneParcours(0);
  return true;
}

bool CChampListe::bLigneSuivanteParcours() {
  if (m_nLigneForcee == -1) return false;
  const int64_t nSuivante = m_nLigneForcee + 1;
  if (m_nModeContenu == ox::kListRowsBound) {
    // The binding reads through the list's current row, which answers the iteration row first.
    m_nLigneForcee = nSuivante;
    const bool bLu = m_clLiaison.bVaALigne(nSuivante);
    m_nLigneForcee = nSuivante - 1;
    if (!bLu) return false;
  } else if (nSuivante >= nGetNbLignes()) {
    return false;
  }
  SetLigneParcours(nSuivante);
  return true;
}

bool CChampListe::bLignePrecedenteParcours() {
  if (m_nLigneForcee == -1) return false;
  const int64_t nPrecedente = m_nLigneForcee - 1;
  if (nPrecedente < 0) return false;
  if (m_nModeContenu == ox::kListRowsBound && !m_clLiaison.bVaALigne(nPrecedente)) return false;
  SetLigneParcours(nPrecedente);
  return true;
}

void CChampListe::FinParcours() {
  if (m_nLigneForcee == -1) return;
  bool bGardeCurseur = false;
  if (m_nModeContenu == ox::kListRowsBound && m_clLiaison.pclGetContexte()) {
    bGardeCurseur = m_nLigneCurseur != -1 && m_nLigneCurseur == m_nLigneForcee &&
                    m_clLiaison.MarqueurCourant().bEgal(m_nLigneCurseur);
    // The binding goes back to the record it was on before the walk.
    if (m_clLiaison.MarqueurCourant().bEstValide())
      m_clLiaison.bRestaureLigne(m_clLiaison.MarqueurCourant().nGetLigne());
  }
  if (!m_pclParcoursPrecedent)
    if (CPeintreListe* pclPeintre = pclGetPeintre()) pclPeintre->LibereHorsEcran();
  if (m_nPositionLiaisonParcours != -1) {
    m_clLiaison.bEcritElement(std::exchange(m_nPositionLiaisonParcours, -1), ox::kQfRestoreRelease, 0);
  }
  SetLigneParcours(-1);
  if (bGardeCurseur) {
    m_clLiaison.bRelitLigne(m_nLigneCurseur, 0);
    SetLigneCurseur(m_nLigneCurseur, kCaretAgain);
  }
  RestaureParcours();
}

int32_t CChampListe::nPasIteration(int32_t nCode) {
  switch (nCode) {
    case ox::kIterationFirst:
      return bPremiereLigneParcours() ? 1 : 0;
    case ox::kIterationNext:
      return bLigneSuivanteParcours() ? 1 : 0;
    case ox::kIterationPrevious:
      return bLignePrecedenteParcours() ? 1 : 0;
    case ox::kIterationEnd:
      FinParcours();
      return 1;
    default:
      return 0;  // the derived step: none in the list box
  }
}

int32_t CChampListe::nLitBlocSuivant() {
  const int64_t nAvant = nGetNbLignes();
  const int32_t nAffichees = m_nNbLignesAffichees;
  const int32_t r = m_clLiaison.nChargeBloc();
  // A load of many chunks at once applies the count, the layout and the caption itself (`ChargeLignesJusqua`).
  if (m_bChargementEnCours != kChargementEnBloc) {
    MetAJourNbLignes(1, nAvant, 0, 0);
    if (m_nNbLignesAffichees > nAffichees)
      RedessineDepuisLigne(std::max<int64_t>(m_nPremiereLigneVisible + nAffichees - 1, 0));
    // The caption shows the count while chunks remain, its plain text after the last.
    MetAJourLibelleCompte(r != 0, true);
  }
  if (HWND hWnd = hGetHwnd()) SendMessageW(hWnd, kMessageChunkRead, static_cast<WPARAM>(r), 0);
  if (r == 0 && m_nModeContenu != ox::kListRowsFromSource) NotifieModification();
  return r;
}

void CChampListe::RemplitJusquaHauteur(int32_t nHauteur) {
  if (m_nModeContenu == ox::kListRowsInMemory || !m_clLiaison.bChargementActif()) return;
  m_bRemplissageEnCours = 1;
  int64_t nLignes = nGetNbLignes();
  int64_t s = std::min<int64_t>(nHauteurLignesParRangs(0, nLignes), nHauteur);
  while (s < nHauteur) {
    if (nLitBlocSuivant() == 0) break;
    const int64_t nNouveau = nGetNbLignes();
    s = std::min<int64_t>(s + nHauteurLignesParRangs(nLignes, nNouveau), nHauteur);
    nLignes = nNouveau;
  }
  m_bRemplissageEnCours = 0;
}

int64_t CChampListe::nHauteurLignesParRangs(int64_t nDe, int64_t nA) {
  // Rows side by side in columns take the height of one: a step of the column count per line of rows.
  const int64_t nPas = std::max(m_nNbColonnes, 1);
  int64_t nHauteur = 0;
  for (int64_t nLigne = nDe; nLigne < nA; nLigne += nPas) nHauteur += nHauteurLigne(nLigne);
  return nHauteur;
}

void CChampListe::ChargeDepuisSource(const wchar_t* pszNom, int64_t n, uint32_t nOptions, CContexteQF* pclContexte) {
  if (!pclContexte) pclContexte = ox::ContexteQF(*this);
  if (!pclContexte) throw _CXErrorModule1(ox::kErrorNoSource);
  const bool bRequete = (nOptions & kLoadQuery) != 0;
  OuvreSource(pclContexte, pszNom, bRequete);
  RemplaceParEnregistrements(pclContexte, n, nOptions);
  ActualiseNbLignes(0);
  if (hGetHwnd()) {
    Rafraichit();
    RecalculeTailleClient();
    InvalidateRect(hGetHwnd(), nullptr, TRUE);
  }
}

void CChampListe::LibereObjets() {
  LibereHistoriqueSelection();
  if (m_nModeContenu != ox::kListRowsInMemory && !m_bGardeObjetsSource) {
    if (m_nModeContenu == ox::kListRowsFromSource)
      for (int32_t i = 0; i < m_tabLignes.nNombre(); ++i) LibereLigne(m_tabLignes[i], ox::kReleaseSourceRecord);
    m_clLiaison.FermeSource();
  }
  if (CInfoCurseur* pclBulle = std::exchange(m_pclBulleDefilement, nullptr)) pclBulle->nLibereReference();
  // Rows that loaded images hold them: they go with the rows, unless a frame refresh is running.
  if (!(EtatAffichage().nDrapeauxFenetre & ox::kWindowFlagFrameRefreshRunning) && m_nTotalImagesLignes > 0)
    SupprimeTout();
  CChampWin32::LibereObjets();
}
