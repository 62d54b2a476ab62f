// The list's smaller services: the extra first row, the caret's redraw, the scroll bar's repaint, the content
// rectangle and the small tests that other parts ask.
#include <wchar.h>

#include "controls/base/control_scroll_bars.h"
#include "controls/base/keep_alive.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_painter.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/list_element.h"

namespace {
// The list-based control with sub-controls, which tracks its single selection by default.
constexpr int32_t kTypeListeSousChamps = 97;
// The notification that tells the application of one row (the pending current row meanwhile).
constexpr int32_t kNotificationLigne = 224;
constexpr int32_t kOpaciteEntiere = 100;
// Invalidation mode of the focus mark alone.
constexpr uint32_t kRedessinFocus = 0x100;
// The image list view is a plain list too.
constexpr int32_t kTypeVueImages = 27;
}  // namespace

void CChampListe::GetLigneVide(CValeur& resultat) { resultat.SetChaine(m_sTexteLigneVide.pszOuVide()); }

void CChampListe::SetLigneVide(bool bAffichee, const wchar_t* pszTexte, const wchar_t* pszValeur) {
  m_bLigneVide = bAffichee ? 1 : 0;
  m_sTexteLigneVide.Affecte(pszTexte ? pszTexte : L"");
  m_sValeurLigneVide.Affecte(pszValeur ? pszValeur : L"");
}

bool CChampListe::bEstListeSimple() { return nGetType() == ox::kListType || nGetType() == kTypeVueImages; }

bool CChampListe::bDerniereLigneEntiereCourante() { return bDerniereLigneEntiere(m_nPremiereLigneVisible); }

void CChampListe::RedessineCurseur() {
  if (m_nLigneCurseur < 0 || !bLigneVisible(m_nLigneCurseur)) return;
  RECT rect{};
  RectangleLigne(m_nLigneCurseur, rect);
  Invalide(&rect, kRedessinFocus);
}

void CChampListe::RedessineAscenseur() {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
  if (!pclBarre) return;
  // Repainted now: a scroll that moved the rows must not leave the thumb behind.
  if (HWND hBarre = pclBarre->hGetHwnd()) {
    RedrawWindow(hBarre, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return;
  }
  pclBarre->Invalide(nullptr, 0);
}

void CChampListe::GetRectInterieur(RECT& rect) { GetRectangleInterieur(rect); }

void CChampListe::SetFenetreMere(CChamp* pclFenetre) {
  CChampWin32::SetFenetreMere(pclFenetre);
  // The scroll bars belong to the same window as their list.
  for (int32_t nGenre : {ox::kScrollBarVertical, ox::kScrollBarHorizontal})
    if (CChamp* pclBarre = pclGetBarreDefilement(nGenre)) pclBarre->SetFenetreMere(pclFenetre);
}

ox::RowRecord* CChampListe::pclGetEnregistrementLigne(int64_t nLigne) {
  if (m_nModeContenu == ox::kListRowsBound) return pclGetLigne(nLigne);
  return nLigne >= 0 && nLigne < m_tabLignes.nNombre() ? &m_tabLignes[static_cast<int32_t>(nLigne)] : nullptr;
}

void CChampListe::SetLigneEnAttente(int64_t nLigne) {
  m_nLigneEnAttente = nLigne;
  m_bAttenteAutreLigne = nLigne != m_nLigneForcee ? 1 : 0;
  // A bound list fetches the row's record when its cache does not hold it; the extra first row is no record.
  if (m_nModeContenu != ox::kListRowsBound) return;
  const int64_t nEnregistrement = m_bLigneVide ? nLigne - 1 : nLigne;
  if (nEnregistrement >= 0 && m_clLiaison.nGetIndiceCache(nEnregistrement) < 0) m_clLiaison.bVaALigne(nEnregistrement);
}

bool CChampListe::bRemplitSiVide() {
  if (m_nModeContenu != ox::kListRowsBound || m_clLiaison.nGetHauteur() > 0) return false;
  RafraichitDepuisSource(0);
  return true;
}

bool CChampListe::bSelectionParSuivi() {
  // Never with several rows selectable; else the description's choice, which by default holds for the list-based
  // control with sub-controls alone.
  if (m_bMultiSelection) return false;
  if (m_nSelectionSurvol != -1) return m_nSelectionSurvol != 0;
  return nGetType() == kTypeListeSousChamps;
}

// ---- The frames, the drawing and the row notification

bool CChampListe::bCadreOpaque() {
  CElementStyleListe* pclStyle = pclGetStyleListe();
  return pclStyle && (pclStyle->cadre().bEstOpaque() || pclStyle->cadreLigne.bEstOpaque());
}

bool CChampListe::bDessinComplet(CContexteDessin& contexte) {
  // TODO(table): a table or a looper that fills this list as the column control of one of its rows has it draw
  // its rows itself meanwhile.
  return bHistoriqueSelectionAffichee() || m_pclSaisieProprietaire || bDessineDansFenetre(false) ||
         bDefilementPixelActif() || (contexte.nDrapeaux & ox::kListDrawDetached) || nGetOpacite() < kOpaciteEntiere;
}

void CChampListe::NotifieLigne(int64_t nLigne) {
  const ox::KeepAlive vivante(*this);
  // The row is the pending current row for the time of the notification only.
  m_nLigneEnAttente = nLigne;
  nEnvoieNotification(kNotificationLigne);
  if (!vivante.ObjectGone()) m_nLigneEnAttente = -1;
}

void CChampListe::AppelLiaison(intptr_t a, intptr_t b) {
  if (m_nModeContenu == ox::kListRowsInMemory) return;
  // TODO(list): the two words reach the data binding's call entry once the browsing binding has one.
  (void)a;
  (void)b;
}
