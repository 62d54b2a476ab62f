// A table's small services: its visible columns walked in display order, a column found by name, its content size
// for a window fitted to its contents, help at a point, rows added from a text of several lines, and the styles of
// its window.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/base/control_anchoring.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_column.h"
#include "core/graphics/blending.h"
#include "draw/context/drawing_context.h"

// ---- Columns in display order

int32_t CChampTable::nGetPremiereColonneVisible() const {
  for (int32_t p = 0; p < m_nNbColonnes; ++p) {
    const int32_t c = nGetColonneAffichee(p);
    if (c >= 0 && m_tabColonnes[c]->bEstAffichee()) return c;
  }
  return -1;
}

int32_t CChampTable::nGetDerniereColonneVisible() const {
  for (int32_t p = m_nNbColonnes - 1; p >= 0; --p) {
    const int32_t c = nGetColonneAffichee(p);
    if (c >= 0 && m_tabColonnes[c]->bEstAffichee()) return c;
  }
  return -1;
}

bool CChampTable::bPremiereColonneFigee() {
  const int32_t c = nGetColonneAffichee(0);
  return c >= 0 && m_tabColonnes[c]->m_bFigee != 0;
}

// ---- Columns by name

int32_t CChampTable::nChercheColonne(const wchar_t* pszNom) {
  if (!pszNom) return -1;
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (m_tabColonnes[c]->bEstNomme(pszNom)) return c;
  return -1;
}

CObjet* CChampTable::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  if (!pszNom || !*pszNom) return nullptr;
  if (nMode != ox::kFindChildren && nMode != ox::kFindIndexOnly && bEstNomme(pszNom)) return this;
  if (const int32_t c = nChercheColonne(pszNom); c >= 0) return m_tabColonnes[c];
  if (m_bCellulesEnfants && nMode != ox::kFindChildren) {
    for (int32_t c = 0; c < m_nNbColonnes; ++c) {
      CChamp* pclChamp = m_tabColonnes[c]->pclGetChampCellule();
      if (CObjet* pclTrouve = pclChamp ? pclChamp->pclChercheObjet(pszNom, ox::kFindExact) : nullptr) return pclTrouve;
    }
  }
  // The breaks' headers and footers and their controls answer their names.
  if (nMode != ox::kFindIndexOnly)
    for (CRuptureTable* pclRupture : m_ruptures.tabRuptures)
      if (CObjet* pclTrouve = pclRupture->pclChercheObjet(pszNom, ox::kFindExact)) return pclTrouve;
  // The pull-to-refresh window and the extra rows' zone window answer their own names.
  if (bTirerPourRafraichirActif() && m_pclFenetreTirer && m_pclFenetreTirer->bEstNomme(pszNom))
    return m_pclFenetreTirer;
  if (bElemSupplActif() && m_pclFenetreElemSuppl && m_pclFenetreElemSuppl->bEstNomme(pszNom))
    return m_pclFenetreElemSuppl;
  return nMode == ox::kFindOutward ? CChampListe::pclChercheObjet(pszNom, nMode) : nullptr;
}

// ---- The name indexes of the ancestors

void CChampTable::IndexeEnfantsDans(CConteneurChamps& conteneur) {
  if (!m_bCellulesEnfants) return;
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (CChamp* pclChamp = m_tabColonnes[c]->pclGetChampCellule()) conteneur.IndexeChamp(pclChamp);
}

void CChampTable::DesindexeEnfantsDans(CConteneurChamps& conteneur) {
  if (m_bCellulesEnfants) {
    for (int32_t c = 0; c < m_nNbColonnes; ++c) {
      CChamp* pclChamp = m_tabColonnes[c]->pclGetChampCellule();
      if (!pclChamp) continue;
      conteneur.DesindexeNom(pclChamp, pclChamp->pszGetNomIndex());
      if (pclChamp->bNomAvecIndice()) conteneur.DesindexeNom(pclChamp, pclChamp->pszGetNom());
    }
  }
  // What a column holds besides its cell control (a container column's controls) leaves the indexes too.
  for (int32_t c = 0; c < m_nNbColonnes; ++c) m_tabColonnes[c]->DesindexeNoms(conteneur);
  for (CRuptureTable* pclRupture : m_ruptures.tabRuptures) DetacheZones(*pclRupture, &conteneur);
}

// ---- Columns by identifier

CColonne* CChampTable::pclGetColonneParIdentifiant(uint64_t nIdentifiant) {
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (m_tabColonnes[c]->nGetIdentifiant() == nIdentifiant) return m_tabColonnes[c];
  return nullptr;
}

// ---- The size of the content

int32_t CChampTable::nGetLargeurContenu() {
  // Measured on the screen, as the rows are drawn there.
  CContexteMesureEcran contexte;
  std::vector<int32_t> largeurs(static_cast<size_t>(m_nNbColonnes));
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    largeurs[c] = ox::nLargeurMinEffective(*this, *m_tabColonnes[c], nGetZoom());
  if (m_nNbColonnes > 0) {
    const int64_t nFin = std::min(m_nPremiereLigneVisible + m_nNbLignesAffichees, nGetNbLignes());
    for (int64_t n = std::max<int64_t>(m_nPremiereLigneVisible, 0); n < nFin; ++n)
      MesureLigne(contexte, n, largeurs.data());
  }
  int32_t w = ox::nLargeurSelecteur(*this);
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (m_tabColonnes[c]->bEstAffichee()) w += largeurs[c];
  return w;
}

bool CChampTable::bGetTailleContenu(SIZE& taille) {
  if (bEstVide()) return false;
  // A bound table that reads its records as they come into view reads those of the rows in view now: their texts
  // are measured.
  if (m_nModeContenu == ox::kListRowsBound && !bChargeToutesLignes()) {
    const int64_t nFin = std::min(m_nPremiereLigneVisible + m_nNbLignesAffichees, nGetNbLignes());
    for (int64_t r = std::max<int64_t>(m_nPremiereLigneVisible, 0); r < nFin; ++r)
      if (!CacheLignes(r)) break;
  }
  taille.cx = nGetLargeurContenu();
  taille.cy = static_cast<LONG>(std::min<int64_t>(nHauteurLignes(0, nGetNbLignes(), 0), INT32_MAX));
  return true;
}

bool CChampTable::bProposeTailleContenu(SIZE& taille, int32_t nLargeurMax, int32_t nHauteurMax, int32_t /*nReserve*/) {
  const int32_t nAncrage = nGetAncrage();
  SIZE contenu{};
  if (!hGetHwnd() || !(nAncrage & (ox::kAnchorWidth | ox::kAnchorHeight)) || !bGetTailleContenu(contenu)) return false;
  SIZE voulue = taille;
  if (nAncrage & ox::kAnchorWidth) voulue.cx = std::min<LONG>(contenu.cx, nLargeurMax);
  if (nAncrage & ox::kAnchorHeight) {
    // The titles lie outside the client area; the totals band under the rows keeps its height.
    const RECT donnees = rcGetZoneDonnees();
    const int64_t nBandes = int64_t(donnees.top) + std::max<int64_t>(Geometrie().nHauteurClient - donnees.bottom, 0);
    voulue.cy = static_cast<LONG>(std::min<int64_t>(nBandes + contenu.cy, nHauteurMax));
  }
  if (voulue.cx <= 0 || voulue.cy <= 0 || (voulue.cx == taille.cx && voulue.cy == taille.cy)) return false;
  taille = voulue;
  return true;
}

void CChampTable::ApresTailleContenu(int32_t nArgument, int32_t /*nLargeurAvant*/, int32_t /*nHauteurAvant*/) {
  if (nArgument == 0) AjusteLargeursColonnes(false, true);
}

// ---- Selection and totals

void CChampTable::SelectionneLigneSeule(int64_t nLigne) {
  EffaceMarquesColonnes();
  DemarqueCellulesSelectionnees();
  SelectionneLigne(nLigne);
}

bool CChampTable::bRecalculeTotauxEnAttente() {
  if (!m_bTotauxActifs || !m_bTotauxPerimes) return false;
  RecalculeTotaux();
  m_bTotauxPerimes = 0;
  return true;
}

// ---- Help

int32_t CChampTable::nGetContexteAideEnPoint(int32_t x, int32_t y) {
  POINT point{x, y};
  if (hGetHwnd()) ScreenToClient(hGetHwnd(), &point);
  // The column under the point gives its cell control's context when it has one.
  const int32_t c = nGetColonneCelluleEnPoint(point.x, point.y);
  if (bIndiceColonneValide(c))
    if (CChamp* pclChamp = m_tabColonnes[c]->pclGetChampCellule(); pclChamp && pclChamp->nGetContexteAide() != 0)
      return pclChamp->nGetContexteAide();
  return nGetContexteAide();
}

void CChampTable::AideAuPoint(int32_t x, int32_t y) {
  const int32_t nContexte = nGetContexteAideEnPoint(x, y);
  if (nContexte != nGetContexteAide()) {
    AfficheAideContexte(nContexte);
    return;
  }
  CChampListe::AideAuPoint(x, y);
}

bool CChampTable::bAfficheMessageAide() {
  if (m_bEnSaisie && bIndiceColonneValide(m_nColonneSaisie))
    if (CChamp* pclChamp = m_tabColonnes[m_nColonneSaisie]->pclGetChampCellule())
      return pclChamp->bAfficheMessageAide();
  return CChampListe::bAfficheMessageAide();
}

// ---- Moves

void CChampTable::AppliqueStyleFenetre() {
  CChampListe::AppliqueStyleFenetre();
  // The column controls are the table's parts, which its window's pass over its controls does not reach.
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (CChamp* pclControle = m_tabColonnes[c]->pclGetChampCellule(); pclControle && pclControle->hGetHwnd())
      pclControle->AppliqueStyleFenetre();
}

void CChampTable::DeplaceFenetreControle(int32_t x, int32_t y) {
  CChampListe::DeplaceFenetreControle(x, y);
  // A summary left for the table's first showing is shown once, when the table moves into view on screen.
  if (m_bResumeFiltreEnAttente && hGetHwnd() && IsWindowVisible(hGetHwnd()) && bEstAffiche())
    AfficheToastResumeFiltre(kDureeToastResumeFiltre);
}

// ---- Rows from a text

int64_t CChampTable::nAjouteLignesTexte(const wchar_t* pszTexte, int64_t nDepart, int64_t* pnPremiere,
                                        std::vector<int64_t>* pvPlaces, std::vector<int64_t>* pvRefusees) {
  if (pnPremiere) *pnPremiere = -1;
  if (pvPlaces) pvPlaces->clear();
  if (pvRefusees) pvRefusees->clear();
  if (!pszTexte || !*pszTexte) return 0;
  const int64_t nAncien = nGetNbLignes();
  // A table kept sorted puts each row at its sorted place, not at the one asked, so that no run of rows opens at the
  // place to be animated.
  CTableau<ox::CleTriTable> cles(4);
  const bool bTriee = bGetTriConserve(cles);
  // Each row's code (a table that reads its source makes each new row current) may let the table go.
  const ox::KeepAlive alive(*this);
  if (nDepart != -1 && bTriee && !wcsstr(pszTexte, L"\r\n")) {
    // A single row goes in alone: the table finds its sorted place and slides it in there.
    const int64_t nPlace = nInsereLigneTexte(pszTexte, nDepart, ox::kAddRedraw);
    if (!alive.Continue()) return -1;
    if (pnPremiere) *pnPremiere = nPlace;
    if (pvPlaces && nPlace >= 0) pvPlaces->push_back(nPlace);
    if (pvRefusees && nPlace < 0) pvRefusees->push_back(0);
    return nPlace >= 0 ? 1 : 0;
  }
  const bool bAnimee = nDepart != -1 && !bTriee && PrepareAnimationInsertion(nDepart);
  int64_t nLigne = nDepart;
  int64_t nLignes = 0;
  int64_t nRang = 0;
  std::wstring sLigne;
  for (const wchar_t* pszDebut = pszTexte;;) {
    const wchar_t* pszFin = wcsstr(pszDebut, L"\r\n");
    sLigne.assign(pszDebut, pszFin ? static_cast<size_t>(pszFin - pszDebut) : wcslen(pszDebut));
    // The rows are only counted one by one: the list lays them out and the table is redrawn once at the end.
    // The first row stands where it went, moved down by each row that goes in at or before it.
    const int64_t nPlace = nDepart == -1 ? nAjouteLigneTexte(sLigne.c_str(), ox::kAddCountOnly)
                                         : nInsereLigneTexte(sLigne.c_str(), nLigne, ox::kAddCountOnly);
    if (nDepart != -1 && nPlace >= 0) ++nLigne;
    if (!alive.Continue()) return -1;
    if (pnPremiere && nPlace >= 0) {
      if (*pnPremiere == -1)
        *pnPremiere = nPlace;
      else if (nPlace <= *pnPremiere)
        ++*pnPremiere;
    }
    if (pvPlaces && nPlace >= 0) {
      for (int64_t& nAutre : *pvPlaces)
        if (nPlace <= nAutre) ++nAutre;
      pvPlaces->push_back(nPlace);
    }
    // A line that the table refused is not counted: the caller selects the rows that went in.
    if (nPlace >= 0)
      ++nLignes;
    else if (pvRefusees)
      pvRefusees->push_back(nRang);
    ++nRang;
    if (!pszFin) break;
    pszDebut = pszFin + 2;
  }
  AppliqueNbLignes(0, nAncien, nGetNbLignes());
  InvalideTout(0, 0);
  if (bAnimee && nLigne > nDepart)
    AnimeInsertionLigne(nDepart, nLigne - nDepart);
  else if (bAnimee)
    AnnuleCaptureTransition();
  return nLignes;
}

// ---- Drawing suspension

void CChampTable::SetSuspendu(bool bSuspendu) {
  CChampListe::SetSuspendu(bSuspendu);
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (CChamp* pclChamp = m_tabColonnes[c]->pclGetChampCellule()) pclChamp->SetSuspendu(bSuspendu);
}

void CChampTable::RedessineApresAnimation(int32_t /*nGenre*/, bool bImmediat) {
  if (!bAFenetreSysteme()) return;
  const HWND hWnd = hGetHwnd();
  RECT interieur{};
  GetRectangleInterieur(interieur);
  RedessineHorsRectangle(hWnd, interieur);
  // Drawing resumes before the table is invalidated, since a suspended control ignores its invalidation; the cell
  // controls were suspended with the table and resume with it. Nothing is validated: the header band, the rows and
  // the cell controls are all drawn again.
  SetSuspendu(false);
  Invalide(nullptr, ox::kUpdateWhole);
  if (bImmediat) UpdateWindow(hWnd);
}

// ---- Window styles

void CChampTable::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampListe::AjusteStyles(nStyle, nStyleEtendu);
  nStyle |= WS_CLIPCHILDREN;
}
