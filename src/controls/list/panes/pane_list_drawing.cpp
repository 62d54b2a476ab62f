// The list of panes' painter and controller: the rows' fill, selection frame and separators; dragging the rows
// with inertia and selecting a pane by a click.
#include <windowsx.h>

#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/list/panes/pane.h"
#include "controls/list/panes/pane_list.h"
#include "draw/context/drawing_context.h"

int32_t CPeintreListePanneaux::nClipCadreLigne(CContexteDessin& contexte, CElementStyleListe& style) {
  CCadre& ligne = style.cadreLigne;
  if (!ligne.bGenreForme() || bCadreTheme()) return 0;
  // The list frame stands round the client area, inside the frame with caption: its place in the client's
  // coordinates is the one the frame pass gives it, less the client area's offset in the control.
  const ox::ControlGeometry& geometrie = m_pclListe->Geometrie();
  RECT interieur{};
  style.cadre().GetRectInterieur(RECT{0, 0, geometrie.nLargeur, geometrie.nHauteur}, &interieur);
  POINT decalage{};
  m_pclListe->GetDecalageCadre(decalage);
  OffsetRect(&interieur, -decalage.x, -decalage.y);
  const RECT rectCadre = ligne.GetRect();
  ligne.SetRect(interieur);
  const int32_t nEtat = ligne.nClipForme(contexte);
  ligne.SetRect(rectCadre);
  return nEtat;
}

void CPeintreListePanneaux::DessineContenu(CContexteDessin& contexte) {
  CElementStyleListe* pclStyle = m_pclListe && contexte.hDC ? m_pclListe->pclGetStyleListe() : nullptr;
  // A rounded list frame keeps its background and the rows inside its corners.
  const int32_t nEtatForme = pclStyle ? nClipCadreLigne(contexte, *pclStyle) : 0;
  if (pclStyle) {
    uint32_t nCouleur = pclStyle->cadreLigne.nCouleurFond;
    if (nCouleur == ox::kCouleurDefaut2) m_pclListe->CChamp::GetCouleurFond(nCouleur);
    const ox::ControlGeometry& geometrie = m_pclListe->Geometrie();
    if (!bCouleurParDefaut(nCouleur))
      contexte.RemplitRect(RECT{0, 0, geometrie.nLargeurClient, geometrie.nHauteurClient}, nCouleur);
  }
  CPeintreListe::DessineContenu(contexte);
  if (nEtatForme) RestoreDC(contexte.hDC, nEtatForme);
}

void CPeintreListePanneaux::DessineLigne(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t y,
                                         bool bMesure) {
  if (bMesure || !m_pclListe) return;
  CElementPanneauListe* pclPanneau = m_pclListe->pclGetPanneau(nLigne);
  CElementStyleListePanneaux* pclStyle = m_pclListe->pclGetStyleListePanneaux();
  if (!pclPanneau || !pclStyle) return;
  const int32_t nHauteur = m_pclListe->nHauteurLigne(nLigne);
  if (nHauteur <= 0) return;
  RECT rect{x, y, x + m_pclListe->Geometrie().nLargeurClient, y + nHauteur};
  const ox::DessinLignePanneau dessin =
      ox::DecideDessinLigne(pclPanneau->nGetCouleur(), m_pclListe->bPanneauSelectionne(nLigne), m_pclListe->bEdition(),
                            nLigne, m_pclListe->nGetNbLignes(), pclStyle->panneaux.nCouleurSeparateur);
  if (dessin.bRemplit) contexte.RemplitRect(rect, dessin.nCouleur);
  if (dessin.bCadreSelection) {
    CCadre& cadre = pclStyle->panneaux.cadreSelection;
    cadre.SetRect(rect);
    cadre.Dessine(contexte);
  }
  // The separator lies on the row's last line of pixels.
  if (dessin.bSeparateur)
    contexte.RemplitRect(RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom},
                         pclStyle->panneaux.nCouleurSeparateur);
}

CControleurListePanneaux::CControleurListePanneaux(CChampListePanneaux* pclListe)
    : CControleurListe(pclListe), m_pclListe(pclListe) {
  m_inertie.SetCible(pclListe);
}

const CControleur::Carte& CControleurListePanneaux::CarteMessages() const {
  static const Carte carte(CControleurListe::CarteMessages(),
                           {Entree(WM_CAPTURECHANGED, &CControleurListePanneaux::OnCapturePerdue)});
  return carte;
}

LRESULT CControleurListePanneaux::OnCapturePerdue(WPARAM wParam, LPARAM lParam) {
  // Released by the list itself at the end of a drag, the capture leaves nothing to end.
  if (m_pclListe && reinterpret_cast<HWND>(lParam) != m_pclListe->hGetHwnd() && !m_bRelache) m_inertie.Abandonne();
  if (m_pclListe && !m_bRelache) m_pclListe->EffaceLigneDesignee();
  return OnCaptureChangee(wParam, lParam);
}

ox::Handled CControleurListePanneaux::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  if (!m_pclListe) return ox::Handled::No;
  if (m_pclListe->CChamp::bEstActif() || m_pclListe->bEstSansSaisie()) {
    SetCapture(m_pclListe->hGetHwnd());
    m_inertie.Commence(evenement.x, evenement.y);
  }
  return ox::Handled::Yes;
}

ox::Handled CControleurListePanneaux::OnTaille(ox::SizeEvent& evenement) {
  const ox::KeepAlive vivante(m_pclListe);
  const ox::Handled nSuite = CControleurListe::OnTaille(evenement);
  if (m_pclListe && vivante.HasNativeWindow() && evenement.lParam != 0) m_pclListe->AncrePanneaux();
  return nSuite;
}

ox::Handled CControleurListePanneaux::OnSourisDeplacee(ox::MouseEvent& evenement) {
  if (!m_pclListe) return ox::Handled::No;
  if (bACapture()) m_inertie.Suit(evenement.x, evenement.y);
  return ox::Handled::Yes;
}

ox::Handled CControleurListePanneaux::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  if (!m_pclListe) return ox::Handled::No;
  const ox::KeepAlive vivante(*m_pclListe);
  if (bACapture() && !m_inertie.bActif()) {
    const int64_t nLigne = m_pclListe->nGetLigneEnPoint(evenement.x, evenement.y);
    CElementPanneauListe* pclPanneau = m_pclListe->pclGetPanneau(nLigne);
    if (pclPanneau && pclPanneau->bSelectionnable()) {
      m_bSelection = true;
      m_pclListe->bClicLigne(evenement, false);
      if (!vivante.HasNativeWindow()) return ox::Handled::Yes;
      // The selection shows before the rows scroll on.
      m_pclListe->InvalideTout(0, 0);
      m_pclListe->MetAJourFenetre();
      Sleep(ox::kPaneSelectionPauseMs);
      m_bSelection = false;
    }
    if (!vivante.HasNativeWindow()) return ox::Handled::Yes;
  }
  m_inertie.Lance(POINT{evenement.x, evenement.y});
  if (bACapture()) {
    m_bRelache = true;
    LibereCapture();
    m_bRelache = false;
  }
  m_pclListe->EffaceLigneDesignee();
  return ox::Handled::Yes;
}
