// The column's width, the placement, value and focus of its cell control, the notices to its listeners and the
// answers that the column takes from its owning table or its cell control.
#include <windows.h>

#include <algorithm>

#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_services.h"
#include "controls/base/event_raising.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "windows/window/window.h"

namespace {
constexpr int32_t kNiveauMasque = 4;               // the restriction level that keeps a column hidden
constexpr int32_t kLargeurMax = 65535;             // the widest column a table keeps
constexpr uint32_t kSansMinimum = 0x10;            // `SetLargeur`: the minimum width is not applied
constexpr int32_t kHorsVue = -2000;                // where a parked cell control waits, off every cell
constexpr int32_t kRaisonFocusProgramme = 3;       // the focus is given by program
constexpr DWORD kExStyleDroiteAGauche = 0x400000;  // WS_EX_LAYOUTRTL
// `DeferWindowPos` flags: no z-order change, no activation, show, no owner z-order; discard the client contents
// when a new value is shown, since the cell control redraws all of it.
constexpr UINT kPlacementSansValeur = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
constexpr UINT kPlacementAvecValeur = kPlacementSansValeur | SWP_NOCOPYBITS;
constexpr int32_t kRaisonReglesPlacement = 5;  // the conditional-formatting rules run because a cell was placed
constexpr int32_t kCodePageUtf8 = 65001;

CChampTable* pclTableDe(CChamp* pclProprietaire) {
  return pclProprietaire ? pclProprietaire->pclGetChampTable() : nullptr;
}

// Each row of this column copies the cell control from its description: the control's own 96-dpi size is the size
// the copies are designed at, so the table sizes it in current pixels only.
bool bGardeTailleDessin(CColonne& colonne, CChampTable* pclTable) {
  return colonne.pclEstColonneTable() && pclTable && !pclTable->bModeFenetre();
}

// Gives the cell control the cell's size. Where the rows copy it, only its current size is stored: its window and
// its own controls keep the design, which the table's placing on a cell sizes for the time of the edit.
void DimensionneCellule(CColonne& colonne, CChampTable* pclTable, CChamp& cellule, int32_t nLargeur, int32_t nHauteur) {
  if (bGardeTailleDessin(colonne, pclTable)) {
    cellule.Geometrie().nLargeur = std::max(nLargeur, 0);
    cellule.Geometrie().nHauteur = std::max(nHauteur, 0);
  } else {
    cellule.SetTailleDpi(nLargeur, nHauteur);
  }
}

// Redraws one child of the cell control's window at once, over the parent's client area in the child's
// coordinates: a rich edit's inner windows are not repainted with their parent.
BOOL CALLBACK RedessineEnfant(HWND hEnfant, LPARAM lParent) {
  auto hParent = reinterpret_cast<HWND>(lParent);
  if (GetParent(hEnfant) != hParent) return TRUE;
  RECT rc{};
  GetClientRect(hParent, &rc);
  MapWindowPoints(hParent, hEnfant, reinterpret_cast<POINT*>(&rc), 2);
  RedrawWindow(hEnfant, &rc, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  return TRUE;
}
}  // namespace

// ---- Width

void CColonne::SetLargeur(int32_t nLargeur, uint32_t nOptions) {
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonne(this) : -1;
  if (nColonne < 0) return;
  if (!(nOptions & kSansMinimum)) nLargeur = std::max(nLargeur, nGetLargeurMinEcran());
  nLargeur = std::min(nLargeur, kLargeurMax);
  pclTable->SetLargeurColonne(nColonne, nLargeur, (nOptions & kSansMinimum) != 0);
  if (pclTable->bAFenetreSysteme()) InvalidateRect(pclTable->hGetHwnd(), nullptr, TRUE);
}

void CColonne::SetLargeur96(int32_t nLargeur) {
  SetLargeur(m_pclProprietaire ? m_pclProprietaire->nDpiDepuis96(nLargeur) : nLargeur, 0);
}

void CColonne::ChangeLargeur(int32_t nLargeur, bool /*bSansRedimension*/) { SetLargeur(nLargeur, 0); }

// ---- The cell control

void CColonne::MetAJourCellule() {
  m_nLargeur = m_pclProprietaire ? m_pclProprietaire->nDpiDepuis96(m_nLargeurInitiale) : m_nLargeurInitiale;
  m_bVisible = m_nNiveauRestriction == kNiveauMasque ? 0 : m_bVisibleOuverture;
  if (!m_pclChampCellule) return;
  SetEtat(m_pclChampCellule->EtatAffichage().nEtat);
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  // Parked off every cell until the table places it on the cell being edited.
  m_pclChampCellule->SetPositionDpi(kHorsVue, kHorsVue, 0);
  DimensionneCellule(*this, pclTable, *m_pclChampCellule, m_nLargeur, 0);
  m_pclChampCellule->MetAJourStyle();
  if (m_nTypeCellule == ox::kColumnKindEdit) {
    CValeur genre(m_nGenreTexteSecondaire);
    m_pclChampCellule->bSetProprieteParId(Property::VerticalAlignment, genre, nullptr);
  }
  if (!pclTable) return;
  if (pclTable->bEstDeroulanteOuPopup()) {
    // A drop-down list has no child windows: its cells draw through the cell control's view.
    m_pclChampCellule->CreeVue();
  } else if (pclTable->bAFenetreSysteme() && !m_pclChampCellule->bAFenetreSysteme()) {
    m_pclChampCellule->bCreeFenetreSimple(pclTable->hGetHwnd(), 0);
  }
}

void CColonne::PlaceCellule(const RECT* prc, const CValeur* pclValeur, HDWP& hLot) {
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  if (!m_pclChampCellule || !pclTable) return;
  if (prc) {
    if (!m_pclChampCellule->bAFenetreSysteme()) {
      // The table's own window is not there yet: the cell control waits for it.
      if (!pclTable->bAFenetreSysteme()) return;
      m_pclChampCellule->SetPosition(prc->left, prc->top);
      DimensionneCellule(*this, pclTable, *m_pclChampCellule, prc->right - prc->left, prc->bottom - prc->top);
      m_pclChampCellule->bCreeFenetreSimple(pclTable->hGetHwnd(), 1);
      // The window opens at the control's design: it goes onto the cell, as the placing with a window does.
      if (HWND hCellule = m_pclChampCellule->hGetHwnd()) {
        const int32_t nLargeur = prc->right - prc->left;
        const int32_t nHauteur = prc->bottom - prc->top;
        m_pclChampCellule->Geometrie().nLargeur = nLargeur;
        m_pclChampCellule->Geometrie().nHauteur = nHauteur;
        SetWindowPos(hCellule, nullptr, prc->left, prc->top, nLargeur, nHauteur,
                     pclValeur ? kPlacementAvecValeur : kPlacementSansValeur);
      }
      bSetGenreTexte(m_nGenreTexte);
    } else {
      RECT rc = *prc;
      int32_t nLargeur = rc.right - rc.left;
      int32_t nHauteur = rc.bottom - rc.top;
      if (nLargeur == 0 && nHauteur == 0 && rc.left == kHorsVue && bEstSaisieRTF()) {
        // A parked rich edit keeps its size, so that its text stays laid out for the column.
        RECT fenetre{};
        GetWindowRect(m_pclChampCellule->hGetHwnd(), &fenetre);
        nLargeur = m_nLargeur;
        nHauteur = fenetre.bottom - fenetre.top;
        rc.right = rc.left + nLargeur;
        rc.bottom = rc.top + nHauteur;
      } else {
        if (!bGardeTailleDessin(*this, pclTable)) m_pclChampCellule->SetTailleDpi(nLargeur, nHauteur);
        // The cell's size is the control's current one: a combo box holds its window to that height.
        m_pclChampCellule->Geometrie().nLargeur = nLargeur;
        m_pclChampCellule->Geometrie().nHauteur = nHauteur;
      }
      const bool bDroiteAGauche = (GetWindowLongW(pclTable->hGetHwnd(), GWL_EXSTYLE) & kExStyleDroiteAGauche) != 0;
      m_pclChampCellule->SetPosition(bDroiteAGauche ? rc.right : rc.left, rc.top);
      const UINT nDrapeaux = pclValeur ? kPlacementAvecValeur : kPlacementSansValeur;
      if (hLot) {
        hLot = DeferWindowPos(hLot, m_pclChampCellule->hGetHwnd(), nullptr, rc.left, rc.top, nLargeur, nHauteur,
                              nDrapeaux);
      } else {
        SetWindowPos(m_pclChampCellule->hGetHwnd(), nullptr, rc.left, rc.top, nLargeur, nHauteur, nDrapeaux);
      }
    }
    // An edit cell keeps its own frame: the table draws no frame for each cell that the edit could take.
  }
  if (HWND hCellule = m_pclChampCellule->hGetHwnd()) {
    RedrawWindow(hCellule, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EnumChildWindows(hCellule, &RedessineEnfant, reinterpret_cast<LPARAM>(hCellule));
  }
  if (pclValeur) {
    DonneValeurCellule(*pclValeur, pclTable->GetAffichageActif());
    m_pclChampCellule->AppliqueReglesMef(kRaisonReglesPlacement);
  }
}

void CColonne::DonneFocusCellule() {
  if (!m_pclChampCellule) return;
  m_pclChampCellule->SetRaisonFocus(kRaisonFocusProgramme);
  if (m_pclProprietaire) {
    if (CFenetre* pclFenetre = m_pclProprietaire->pclGetFenetreMere()) pclFenetre->SetChampEnCours(m_pclProprietaire);
  }
  if (HWND hCellule = m_pclChampCellule->hGetHwnd()) SetFocus(hCellule);
}

IReglesMef* CColonne::pclGetReglesMef() {
  switch (m_nTypeCellule) {
    case ox::kColumnKindEdit:
    case ox::kColumnKindCombo:
    case ox::kColumnKindComboEdit:
      return m_pclChampCellule ? m_pclChampCellule->pclGetReglesMef() : nullptr;
    default:
      return nullptr;
  }
}

bool CColonne::bConversionAnsi() {
  if (!m_pclProprietaire || !m_pclChampCellule) return false;
  return CChamp::bFenetreActive(m_pclProprietaire) &&
         static_cast<int32_t>(m_pclChampCellule->nGetPageCode()) != kCodePageUtf8;
}

// ---- Listeners

void CColonne::AjouteEcouteur(ox::ColumnListener* pclEcouteur) {
  if (!pclEcouteur) return;
  if (std::find(m_tabEcouteurs.begin(), m_tabEcouteurs.end(), pclEcouteur) == m_tabEcouteurs.end())
    m_tabEcouteurs.push_back(pclEcouteur);
}

void CColonne::RetireEcouteur(ox::ColumnListener* pclEcouteur) {
  m_tabEcouteurs.erase(std::remove(m_tabEcouteurs.begin(), m_tabEcouteurs.end(), pclEcouteur), m_tabEcouteurs.end());
}

void CColonne::NotifieLargeur(int32_t /*nLargeur*/) {
  // A copy: a listener may leave the list while it is told.
  const std::vector<ox::ColumnListener*> ecouteurs = m_tabEcouteurs;
  for (ox::ColumnListener* pclEcouteur : ecouteurs) pclEcouteur->LargeurChangee(0);
  DiffuseAuxLiens(&ox::follow::CLienColonne::Suit);
}

void CColonne::NotifiePosition() {
  const std::vector<ox::ColumnListener*> ecouteurs = m_tabEcouteurs;
  for (ox::ColumnListener* pclEcouteur : ecouteurs) pclEcouteur->PositionChangee(0);
  DiffuseAuxLiens(&ox::follow::CLienColonne::SuitPosition);
}

void CColonne::NotifieVisibilite() {
  const std::vector<ox::ColumnListener*> ecouteurs = m_tabEcouteurs;
  for (ox::ColumnListener* pclEcouteur : ecouteurs) pclEcouteur->VisibiliteChangee(0);
  DiffuseAuxLiens(&ox::follow::CLienColonne::SuitVisibilite);
}

// ---- The controls linked to the column

void CColonne::AjouteLien(ox::follow::CLienColonne* pclLien) {
  if (pclLien && std::find(m_tabLiens.begin(), m_tabLiens.end(), pclLien) == m_tabLiens.end())
    m_tabLiens.push_back(pclLien);
}

void CColonne::RetireLien(ox::follow::CLienColonne* pclLien) { std::erase(m_tabLiens, pclLien); }

void CColonne::DiffuseAuxLiens(void (ox::follow::CLienColonne::*pfnOperation)()) {
  // A copy: a control that moves or shows may drop its link, and a link that left is not told.
  const std::vector<ox::follow::CLienColonne*> liens = m_tabLiens;
  for (ox::follow::CLienColonne* pclLien : liens)
    if (std::find(m_tabLiens.begin(), m_tabLiens.end(), pclLien) != m_tabLiens.end()) (pclLien->*pfnOperation)();
}

void CColonne::DetacheLiens() {
  // Each link forgets the column and hides its control; none of them asks to leave the list afterwards.
  for (ox::follow::CLienColonne* pclLien : std::exchange(m_tabLiens, {})) pclLien->Detache();
}

bool CColonne::bDansTable() { return pclTableDe(m_pclProprietaire) != nullptr; }

RECT CColonne::GetRectTable(int32_t nOption) {
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonne(this) : -1;
  return nColonne >= 0 ? pclTable->rcGetColonne(nColonne, static_cast<uint32_t>(nOption)) : RECT{};
}

ox::follow::FollowedColumn* CColonne::pclPremiereAffichee() {
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  const int32_t nColonne = pclTable ? pclTable->nGetColonneAffichee(0) : -1;
  return nColonne >= 0 ? pclTable->pclGetColonne(nColonne) : nullptr;
}

int32_t CColonne::nGetBlocageTable() {
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  return pclTable ? pclTable->m_tabEtatLargeurs[ox::kTableWidthSlotLayoutFrozen] : 0;
}

// ---- Queries and redraws for the table

bool CColonne::bTitreAffichable() { return m_bDejaVisible && !m_sTitre.bVide(); }

void CColonne::RedessineColonne() {
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  if (!pclTable || !pclTable->bAFenetreSysteme()) return;
  const RECT rc = pclTable->rcGetColonne(pclTable->nGetIndiceColonne(this), ox::kTableStripScrolled);
  if (!IsRectEmpty(&rc)) InvalidateRect(pclTable->hGetHwnd(), &rc, TRUE);
}

void CColonne::RedessineCellule(int64_t nLigne) {
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  if (!pclTable || !pclTable->bAFenetreSysteme()) return;
  const RECT rc = pclTable->rcGetCellule(
      nLigne, pclTable->nGetPositionAffichageColonne(pclTable->nGetIndiceColonne(this)), nullptr);
  if (!IsRectEmpty(&rc)) InvalidateRect(pclTable->hGetHwnd(), &rc, TRUE);
}

// ---- Events

void CColonne::NotifieCode14() { DeclencheEvenement(ox::kEventReset, 0); }

void CColonne::DeclencheEvenement(int32_t nEvenement, intptr_t nArgument) {
  CChamp* pclTable = m_pclProprietaire;
  CFenetre* pclFenetre = pclTable ? pclTable->pclGetFenetreMere() : nullptr;
  // Until the window's controls are initialised, only event 0 goes through.
  if (!pclFenetre || !pclFenetre->hGetHwnd() || !pclFenetre->bAccepteNotification(pclTable, nEvenement)) return;
  IMachineVirtuelle* pclRuntime = ox::ContexteExecution(*pclTable);
  if (!pclRuntime) return;
  // The code may delete the column or close the window: both stay in memory until it is over.
  NotifieElement(nEvenement, *this, *pclTable, *pclRuntime, static_cast<OXMOT>(nArgument));
}

// ---- Root answers taken from the owning table or the cell control

bool CColonne::bTestChaineConteneurs() {
  // The containers keep no chain of values beside the stored ones, so the test never holds for a column.
  return false;
}

void CColonne::ImposeNiveau(int32_t nNiveau) {
  if (nNiveau < m_nNiveauRestriction) return;
  m_nNiveauRestriction = nNiveau;
  if (m_pclChampCellule) m_pclChampCellule->EleveRestriction(nNiveau);
}

void CColonne::GetNomComplet(CChaine& sDestination) {
  if (!m_pclProprietaire) return;
  m_pclProprietaire->GetNomComplet(sDestination);
  sDestination.Ajoute(L".");
  sDestination.Ajoute(pszGetNom());
}

RECT CColonne::rcGetRectangleEcran() {
  RECT rc{};
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  if (!pclTable || !pclTable->bAFenetreSysteme()) return rc;
  const int64_t nLigne = pclTable->nGetLigneEnCoursValide();
  const RECT cellule = pclTable->rcGetCellule(
      nLigne, pclTable->nGetPositionAffichageColonne(pclTable->nGetIndiceColonne(this)), nullptr);
  RECT client{};
  GetClientRect(pclTable->hGetHwnd(), &client);
  IntersectRect(&rc, &cellule, &client);
  MapWindowPoints(pclTable->hGetHwnd(), nullptr, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

void* CColonne::pclGetContexteDonnees() {
  return m_pclProprietaire ? m_pclProprietaire->pclGetContexteDonnees() : nullptr;
}

int32_t CColonne::nGetMotAttache() { return m_pclChampCellule ? m_pclChampCellule->nGetMotAttache() : 0; }

int32_t CColonne::SetMotAttache(int32_t nValeur) {
  return m_pclChampCellule ? m_pclChampCellule->SetMotAttache(nValeur) : 0;
}
