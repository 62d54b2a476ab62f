// The animated move of a column: the object that a title drag steps, and the geometry that the painter, the titles
// and the header's release read from the table.
#include "controls/table/table/table_column_move_animation.h"

#include <windows.h>

#include <stdint.h>

#include <cmath>
#include <functional>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_animation.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_title_drag.h"
#include "draw/transitions/transition_runner.h"
#include "draw/transitions/view_transition.h"

// ---- The object

int32_t CAnimationDeplacementColonne::nLibereReference() {
  const int32_t n = --m_nReferences;
  if (n == 0) delete this;
  return n;
}

void CAnimationDeplacementColonne::Avance(int32_t nColonne, int32_t nDestination) {
  if (!m_table.bIndiceColonneValide(nColonne)) return;
  const int32_t nPropre = m_table.nGetPositionAffichageColonne(nColonne);
  if (nDestination < 0) nDestination = nPropre;
  if (!m_bEnCours || m_bTermine || nColonne != m_nColonne) {
    // The first step: the column closes at its place while the gap opens at the destination.
    if (nDestination == nPropre) return;
    m_nColonne = nColonne;
    m_nOuverture = -1;
  } else {
    if (nDestination == m_nDestination) return;
    // The gap shown now closes while the new one opens.
    m_nOuverture = m_nDestination;
  }
  m_nDestination = nDestination;
  m_bEnCours = 1;
  m_bTermine = 0;
  m_dRatio = 0.0;
  LanceProgression();
}

void CAnimationDeplacementColonne::LanceProgression() {
  m_nDebut = GetTickCount();
  m_nDuree = ox::nDureeAnimation(0);
  const CContexteApplication* pclContexte = gpclContexteApplication;
  const bool bCoupees = pclContexte && pclContexte->bAnimationsCoupees();
  RECT client{};
  m_table.GetRectClient(client);
  if (!bCoupees && m_table.hGetHwnd() && !IsRectEmpty(&client)) {
    ox::EnregAnimation enregistrement;
    enregistrement.nIndice = ox::kTableColumnMoveAnimation;
    enregistrement.nEffet = ox::kTransitionRealProperty;
    enregistrement.nCible = ox::kTableValueColumnMoveRatio;
    enregistrement.nDuree = m_nDuree;
    enregistrement.debut = CValeur(0.0);
    enregistrement.fin = CValeur(1.0);
    if (m_table.bAnimeZone(client, enregistrement)) return;
  }
  // No run: the column is where it would land at once.
  SetRatio(1.0);
}

void CAnimationDeplacementColonne::TermineAnimation() {
  if (!m_bEnCours) return;
  m_bEnCours = 0;
  m_bTermine = 1;
  m_dRatio = -1.0;
  // The run on the table's timer stops where it is; its last frame finds nothing running.
  m_table.ArreteAnimationDeplacementColonne();
}

void CAnimationDeplacementColonne::Oublie() {
  m_nColonne = -1;
  m_nDestination = -1;
  m_nOuverture = -1;
  m_dRatio = -1.0;
}

bool CAnimationDeplacementColonne::bDansDeplacement(int32_t nPosition) const {
  if (!bAnimationEnCours() || nPosition < 0) return false;
  return nPosition == m_nDestination || (m_nOuverture != -1 && nPosition == m_nOuverture);
}

void CAnimationDeplacementColonne::SetRatio(double dRatio) {
  if (!m_bEnCours || m_bTermine) return;
  m_dRatio = dRatio < 0.0 ? 0.0 : (dRatio > 1.0 ? 1.0 : dRatio);
  m_table.InvalideTout(0);
  m_table.RedessineZoneDonnees();
  m_table.RedessineZoneTitres();
}

// ---- The table's geometry of the move

CAnimationDeplacementColonne* CChampTable::pclGetDeplacementColonne() {
  if (!m_pclDeplacementColonne) m_pclDeplacementColonne = new CAnimationDeplacementColonne(*this);
  return m_pclDeplacementColonne;
}

void CChampTable::ArreteAnimationDeplacementColonne() {
  if (!m_bAnimationDeplacementColonne) return;
  m_bAnimationDeplacementColonne = 0;
  LibereImage();
}

bool CChampTable::bColonneEnDeplacement(int32_t nColonne) const {
  const CAnimationDeplacementColonne* pclAnimation = m_pclDeplacementColonne;
  return pclAnimation && pclAnimation->bEnCours() && !pclAnimation->bTermine() &&
         nColonne == pclAnimation->nGetColonne();
}

bool CChampTable::bGetRatioDeplacement(double& dRatio) const {
  const CAnimationDeplacementColonne* pclAnimation = m_pclDeplacementColonne;
  if (!pclAnimation || !pclAnimation->bAnimationEnCours() || pclAnimation->dGetRatio() == -1.0) return false;
  dRatio = pclAnimation->dGetRatio();
  return true;
}

bool CChampTable::bColonneDansDeplacement(int32_t nPosition) const {
  return m_pclDeplacementColonne && m_pclDeplacementColonne->bDansDeplacement(nPosition);
}

void CChampTable::AjusteLargeurDeplacement(int32_t nColonne, int32_t& nLargeur) const {
  const CAnimationDeplacementColonne* pclAnimation = m_pclDeplacementColonne;
  if (!pclAnimation || nColonne != pclAnimation->nGetColonne() || nColonne < 0) return;
  double r = 0.0;
  if (bGetRatioDeplacement(r)) {
    nLargeur = pclAnimation->nGetOuverture() == -1 ? static_cast<int32_t>(std::trunc((1.0 - r) * nLargeur)) : 0;
    return;
  }
  if (pclAnimation->bAnimationEnCours()) nLargeur = 0;
}

int32_t CChampTable::nGetLargeurDeplacement(int32_t nPosition) const {
  const CAnimationDeplacementColonne* pclAnimation = m_pclDeplacementColonne;
  const int32_t c = pclAnimation ? pclAnimation->nGetColonne() : -1;
  const int32_t W = bIndiceColonneValide(c) ? m_tabColonnes[c]->nGetValeurZoom() : 0;
  double r = 0.0;
  if (!bGetRatioDeplacement(r)) return W;
  if (nPosition != -1 && pclAnimation->nGetOuverture() != -1 && nPosition == pclAnimation->nGetOuverture())
    return static_cast<int32_t>(std::trunc((1.0 - r) * W));
  return static_cast<int32_t>(std::trunc(W * r));
}

void CChampTable::AjustePositionDeplacement(int32_t nPosition, int32_t& x) const {
  if (bColonneDansDeplacement(nPosition)) x += nGetLargeurDeplacement(nPosition);
}

void CChampTable::ParcourtColonnesAnimees(
    const std::function<bool(int32_t, const RECT&, const RECT&, const RECT&)>& fonction) {
  const RECT zone = rcGetZoneDonnees();
  RECT client{};
  GetRectClient(client);
  const bool bTransp = m_bTransposee != 0;
  int32_t x = bTransp ? zone.top : zone.left;
  bool bDefilee = false;
  for (int32_t p = 0; p < m_nNbColonnes; ++p) {
    AjustePositionDeplacement(p, x);
    const int32_t c = nGetColonneAffichee(p);
    if (c < 0 || !m_tabColonnes[c]->bEstAffichee()) continue;
    if (!bDefilee && !m_tabColonnes[c]->m_bFigee) {
      bDefilee = true;
      x -= m_nPositionHorizontale;
    }
    int32_t w = m_tabColonnes[c]->nGetValeurZoom();
    AjusteLargeurDeplacement(c, w);
    if (w != 0) {
      const RECT rect = bTransp ? RECT{zone.left, x, zone.right, x + w} : RECT{x, zone.top, x + w, zone.bottom};
      RECT coupe{};
      IntersectRect(&coupe, &rect, &zone);
      const RECT etendu = bTransp ? RECT{client.left, rect.top, client.right, rect.bottom}
                                  : RECT{rect.left, client.top, rect.right, client.bottom};
      if (!fonction(p, rect, coupe, etendu)) return;
    }
    x += w;
  }
}

bool CChampTable::bSetValeurEtendue(int32_t nIdentifiant, const CValeur& valeur) {
  if (nIdentifiant != ox::kTableValueColumnMoveRatio) return CChampListe::bSetValeurEtendue(nIdentifiant, valeur);
  const double dRatio = rValeurReel(valeur);
  // The insertion mark slides with the columns that part, before they are redrawn.
  if (m_pclDeplaceurColonne) m_pclDeplaceurColonne->AvanceGlissementMarque(dRatio);
  if (m_pclDeplacementColonne) m_pclDeplacementColonne->SetRatio(dRatio);
  return true;
}

// ---- A title drag's steps and its end

void CChampTable::AvanceDeplacementColonne(int32_t nColonne, int32_t nDestination) {
  pclGetDeplacementColonne()->Avance(nColonne, nDestination);
  m_bAnimationDeplacementColonne = Peinture().pclAnimation ? 1 : 0;
}

bool CChampTable::bTermineDeplacementColonne(bool bDeplace) {
  // The run stops where it is: a slide of the insertion mark ends with it.
  if (m_pclDeplaceurColonne) m_pclDeplaceurColonne->TermineGlissementMarque();
  CAnimationDeplacementColonne* pclAnimation = m_pclDeplacementColonne;
  if (!pclAnimation || !pclAnimation->bEnCours()) return false;
  const int32_t c = pclAnimation->nGetColonne();
  const int32_t nDestination = pclAnimation->nGetDestination();
  if (c >= 0) pclAnimation->TermineAnimation();
  pclAnimation->Oublie();
  bool bDeplacee = false;
  if (bDeplace && bIndiceColonneValide(c) && nDestination != -1 && nDestination != nGetPositionAffichageColonne(c))
    bDeplacee = bDeplaceColonne(c, nDestination);
  if (!bDeplacee) {
    InvalideTout(0);
    RedessineZoneTitres();
  }
  return true;
}
