// The container column as the row host of its children: their per-row slots in the table's attribute columns,
// the row being drawn, what the children tell it (a value changed or validated, the mouse, the focus) and the
// companion's list of the children.
#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/event_raising.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_painter.h"
#include "controls/table/table/table_repeated_controls.h"
#include "core/colours/colour.h"
#include "draw/context/drawing_context.h"
#include "draw/text/text_style.h"
#include "windows/window/window.h"

namespace {
// The property that keeps the selection of a control that keeps one, in place of its value.
// The controls whose value is their caption.
constexpr int32_t kTypeLibelle = 3;
constexpr int32_t kTypeBouton = 4;
// The notice sent to the table when a child's value changed.
constexpr int32_t kNotificationModifie = 17;
// The row flag that the interface reports.
constexpr uint32_t kDrapeauLigne80 = 0x80;
// A point of no child's area: (-32768, -32768).
constexpr LPARAM kPointHorsZone = MAKELPARAM(0x8000, 0x8000);
}  // namespace

// ---- Slots

bool CColonneConteneur::bStockageVoulu(CChamp* pclChamp) {
  // The child's chain of containers may keep its value from being stored, and the column that owns the child may
  // refuse it too: its own container-chain test.
  return pclChamp != nullptr && !pclChamp->bValeurNonStockee() && !bTestChaineConteneurs();
}

bool CColonneConteneur::bEstLie(CChamp* pclChamp, int32_t nPropriete) {
  if (pclChamp && pclChamp == m_pclEnfantValeur && nPropriete == ox::kAttributeValue) return true;
  return pclGetAttribut(pclChamp, nPropriete, nullptr) != nullptr;
}

CColonne* CColonneConteneur::pclGetAttribut(CChamp* pclChamp, int32_t nPropriete, int32_t* pnIndice) {
  if (pnIndice) *pnIndice = -1;
  CChampTable* pclTable = pclGetTableProprietaire();
  return pclTable ? pclTable->pclGetAttributColonne(this, pclChamp, nPropriete, pnIndice) : nullptr;
}

CColonne* CColonneConteneur::pclCreeAttribut(CChamp* pclChamp, int32_t nPropriete, int32_t* pnIndice) {
  if (pnIndice) *pnIndice = -1;
  // The column's own cells keep the value child's value.
  if (pclChamp == m_pclEnfantValeur && nPropriete == ox::kAttributeValue) return nullptr;
  CChampTable* pclTable = pclGetTableProprietaire();
  return pclTable ? pclTable->pclAjouteAttributColonne(this, pclChamp, nPropriete, pnIndice) : nullptr;
}

bool CColonneConteneur::bTableLiee() {
  CChampTable* pclTable = pclGetTableProprietaire();
  return pclTable && pclTable->bEstLieeSource();
}

CConteneurChamps* CColonneConteneur::pclGetConteneurTable() {
  CChampTable* pclTable = pclGetTableProprietaire();
  return pclTable ? pclTable->pclGetConteneur() : nullptr;
}

int64_t CColonneConteneur::nAjouteLigneVide() {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable) return -1;
  // The new row's code may let the table go; the table answers -1 when it adds none (a bound table), else the row
  // where it put the new one.
  const ox::KeepAlive alive(*pclTable);
  const int64_t nLigne = pclTable->nAjoute(ox::kAddRedraw);
  if (!alive.Continue()) return -1;
  return nLigne;
}

bool CColonneConteneur::bEstLigneAjout(int64_t nLigne) {
  CChampTable* pclTable = pclGetTableProprietaire();
  return pclTable && pclTable->bEstLigneSaisie(nLigne);
}

bool CColonneConteneur::bEstEnfantValeur(CChamp* pclChamp, int32_t* pnIndice) {
  if (!m_pclEnfantValeur || pclChamp != m_pclEnfantValeur) return false;
  if (pnIndice) *pnIndice = nGetIndice();
  return true;
}

// A member element's write ("table[row].child"): the row shows it at once.
void CColonneConteneur::SetValeurCellule(int32_t nIndice, int64_t nLigne, const CValeur& valeur) {
  if (CChampTable* pclTable = pclGetTableProprietaire()) pclTable->SetValeurElement(nIndice, nLigne, valeur);
}

const CValeur* CColonneConteneur::pclGetValeurCellule(int32_t nIndice, int64_t nLigne) {
  CChampTable* pclTable = pclGetTableProprietaire();
  return pclTable ? pclTable->pclGetValeurCellule(nIndice, nLigne, 1) : nullptr;
}

void CColonneConteneur::GetXEnfantLigne(CChamp* pclChamp, int64_t nLigne, CValeur& valeur) {
  // The children are fitted to that row for the reading: the child being typed in keeps its caret.
  ox::EtatFocusRepetes focus;
  SauveEtatFocus(focus);
  AjusteConteneur(nLigne, false, nullptr);
  if (!pclChamp || !pclChamp->bGetProprieteParId(static_cast<Property>(8), valeur, nullptr)) valeur.SetChaine(L"");
  RestaureEtatFocus(focus);
}

// ---- The row being drawn or examined

bool CColonneConteneur::bEstLigneDesignee() {
  CChampTable* pclTable = pclGetTableProprietaire();
  return pclTable && m_nLigneEnMain >= 0 && m_nLigneEnMain == pclTable->nGetLigneDesignee();
}

bool CColonneConteneur::bLigneAvecDrapeau80() {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || m_nLigneEnMain < 0) return false;
  return (pclTable->nGetDrapeauxLigne(m_nLigneEnMain) & kDrapeauLigne80) != 0;
}

bool CColonneConteneur::bEstLigneEnEdition() {
  CChampTable* pclTable = pclGetTableProprietaire();
  return pclTable && m_nLigneEnMain >= 0 && pclTable->m_bEnSaisie && m_nLigneEnMain == pclTable->m_nLigneCurseur;
}

void CColonneConteneur::GetCouleurLigne(uint32_t& nCouleur) {
  nCouleur = m_nCouleurLigne == ox::kRowHostNoRowColour ? ox::kContainerColumnNoColour : m_nCouleurLigne;
}

void CColonneConteneur::GetCouleurFond(uint32_t& nCouleur) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || pclTable->m_nLigneCurseur < 0 || m_nCouleurLigne == ox::kRowHostNoRowColour) {
    nCouleur = ox::kContainerColumnNoColour;
    return;
  }
  if (!m_bDessin && m_nCouleurLigne == ox::kContainerColumnNoColour) {
    const int64_t nLigne = pclTable->m_nLigneCurseur;
    CStyleTexte* pclStyle = pclTable->pclGetStyleCellule(pclTable->pclGetCellule(nGetIndice(), nLigne, 0), nLigne,
                                                         nGetIndice(), pclTable->bEstLigneSelectionnee(nLigne));
    nCouleur = pclStyle ? pclStyle->nGetCouleurFond() : ox::kContainerColumnNoColour;
    if (pclStyle) ::nLibereReference(pclStyle);
    return;
  }
  nCouleur = m_nCouleurLigne;
}

void CColonneConteneur::GetCouleurDefaut(uint32_t& nCouleur) { nCouleur = ox::kCouleurDefaut; }

void CColonneConteneur::GetDecalage(int32_t& dx, int32_t& dy) {
  dx = 0;
  dy = 0;
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || !pclTable->bHauteursVariables() || pclTable->m_nLigneCurseur < 0) return;
  dy = pclTable->nGetHauteurLigneTotale(pclTable->m_nLigneCurseur, 0) - pclTable->nHauteurLigneDefaut();
}

bool CColonneConteneur::bEnEditionTable() {
  CChampTable* pclTable = pclGetTableProprietaire();
  return pclTable && pclTable->m_bEnSaisie;
}

void CColonneConteneur::GetCouleurTexteLigne(uint32_t& nCouleur) {
  nCouleur = ox::kCouleurDefaut;
  // While the table gives a row's values back to its controls, that row's cell gives its text colour.
  CChampTable* pclTable = pclGetTableProprietaire();
  const int64_t nLigne = pclTable ? pclTable->nGetLigneRestaurationZones() : -1;
  if (nLigne < 0 || nLigne >= pclTable->nGetNbLignes() || nGetIndice() < 0) return;
  CStyleTexte* pclStyle =
      pclTable->pclGetStyleCellule(pclTable->pclGetCellulesLigne(nLigne), nLigne, nGetIndice(), false);
  if (!pclStyle) return;
  nCouleur = pclStyle->nGetCouleur();
  ::nLibereReference(pclStyle);
}

bool CColonneConteneur::bDessineFondEnfant(CContexteDessin& contexte, CChamp* pclChamp) {
  // While the table gives a row's values back, the child stands on that row: the row's background goes under it.
  CChampTable* pclTable = pclGetTableProprietaire();
  const int64_t nLigne = pclTable ? pclTable->nGetLigneRestaurationZones() : -1;
  if (!pclChamp || nLigne < 0 || nLigne >= pclTable->nGetNbLignes()) return false;
  const int32_t nPosition = nGetIndice() >= 0 ? pclTable->nGetPositionAffichageColonne(nGetIndice()) : -1;
  if (auto* pclPeintre = dynamic_cast<CPeintreTable*>(pclTable->pclGetVue()); pclPeintre && nPosition >= 0) {
    // The row is drawn in the table's coordinates into the child's: moved by the cell's corner and the child's
    // client origin in the container.
    const RECT cellule = pclTable->rcGetCellule(nLigne, nPosition, nullptr);
    POINT origine{};
    pclChamp->AjouteOrigineClient(origine);
    CContexteDessin copie(contexte);
    copie.nOrigineX -= cellule.left + origine.x;
    copie.nOrigineY -= cellule.top + origine.y;
    pclPeintre->DessineFondLigne(nLigne, copie);
  }
  return true;
}

// ---- What the children tell the column

void CColonneConteneur::StockeValeurEnfant(CChamp* pclChamp, int32_t nIndice, int64_t nLigne) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclChamp || !pclTable || !pclTable->bIndiceColonneValide(nIndice) || nLigne < 0) return;
  CValeur valeur;
  if (!pclChamp->bGetProprieteParId(static_cast<Property>(ox::nProprieteRepetee(pclChamp)), valeur, nullptr)) return;
  pclTable->SetValeurCellule(nIndice, nLigne, valeur);
}

void CColonneConteneur::EnfantModifie(CChamp* pclChamp) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || !pclChamp || m_bChargement) return;
  const int64_t nLigneDepart = pclTable->m_nLigneCurseur;
  int64_t nLigne = nLigneDepart;
  if (nLigne < 0) return;
  const bool bLigneAjout = pclTable->bEstLigneSaisie(nLigne);
  const int32_t nPropriete = ox::nProprieteRepetee(pclChamp);
  const bool bValeur = m_pclEnfantValeur && pclChamp == m_pclEnfantValeur;
  const bool bStockage = bStockageVoulu(pclChamp);
  int32_t nIndice = -1;
  if (!bValeur && bStockage) {
    if (!pclGetAttribut(pclChamp, nPropriete, &nIndice) && !pclCreeAttribut(pclChamp, nPropriete, &nIndice)) return;
  }
  m_bModifieProp28 = 1;
  pclTable->SetModifie(true);
  // A change typed into the blank input row makes it a row of its own, which takes the change. The new row is laid
  // out under the children, which show its empty cells: the child changed gets back what the user gave it (an edit
  // its caret too), without telling of it again.
  if (bLigneAjout) {
    CValeur saisie;
    const bool bLue = pclChamp->bGetProprieteParId(static_cast<Property>(nPropriete), saisie, nullptr);
    auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclChamp);
    int32_t nDebut = 0, nFin = 0;
    if (pclSaisie && pclSaisie->hGetHwnd()) pclSaisie->GetSelection(nDebut, nFin);
    const ox::KeepAlive alive(*pclTable);
    nLigne = pclTable->nTransformeLigneAjout(nLigne);
    if (!alive.Continue() || nLigne < 0) return;
    if (bLue) {
      const int32_t bChargement = std::exchange(m_bChargement, 1);
      pclChamp->bSetProprieteParId(static_cast<Property>(nPropriete), saisie, nullptr);
      if (pclSaisie && pclSaisie->hGetHwnd()) pclSaisie->SetSelection(nDebut, nFin, false);
      m_bChargement = bChargement;
    }
  }
  if (bValeur)
    StockeValeurEnfant(pclChamp, nGetIndice(), nLigne);
  else if (nIndice >= 0)
    StockeValeurEnfant(pclChamp, nIndice, nLigne);
  // The column's change event comes first; its code may close the editing, move the row or close the window, after
  // which the table hears nothing.
  if (bValeur && !pclTable->bDeclencheEvenementColonne(nGetIndice(), kNotificationModifie)) return;
  const ox::KeepAlive alive(*pclTable);
  const HWND hTable = pclTable->hGetHwnd();
  pclTable->nEnvoieNotification(kNotificationModifie);
  // A row made from the input row, while its editing goes on there, becomes a row like the others.
  if (!alive.Continue() || !hTable || !IsWindow(hTable)) return;
  if (bLigneAjout && pclTable->m_bEnSaisie && pclTable->m_nLigneCurseur == nLigneDepart)
    pclTable->bValideLigneAjout(nLigne);
}

void CColonneConteneur::EnfantValide(CChamp* pclChamp) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || !pclChamp || m_bChargement) return;
  const int64_t nLigne = pclTable->m_nLigneCurseur;
  if (nLigne < 0 || pclTable->bEstLigneSaisie(nLigne)) return;
  if (m_pclEnfantValeur && pclChamp == m_pclEnfantValeur) {
    StockeValeurEnfant(pclChamp, nGetIndice(), nLigne);
    pclTable->ValideCelluleParControle(nLigne, nGetIndice());
    return;
  }
  // A child whose input fails its own check stores nothing.
  if (!bStockageVoulu(pclChamp) || !pclChamp->bVerifieSaisie()) return;
  const int32_t nPropriete = ox::nProprieteRepetee(pclChamp);
  int32_t nIndice = -1;
  if (!pclGetAttribut(pclChamp, nPropriete, &nIndice)) pclCreeAttribut(pclChamp, nPropriete, &nIndice);
  if (nIndice < 0) return;
  StockeValeurEnfant(pclChamp, nIndice, nLigne);
  // The attribute's cell is validated as the column's own is.
  pclTable->ValideCelluleParControle(nLigne, nIndice);
}

// ---- The children's changes and exits

void CColonneConteneur::CrochetEnfant::AvantEvenement(int32_t nEvenement) {
  // The column may go during the change's storing (its change code runs then): nothing is read after it. A toggle
  // button tells of its change by its click, its new state already taken.
  if (nEvenement == ox::kEventModified || (nEvenement == ox::kEventClick && ox::bGardeSelection(m_champ.Get())))
    m_colonne.EnfantModifie(m_champ.Get());
  else if (nEvenement == ox::kEventExit)
    m_colonne.EnfantValide(m_champ.Get());
}

void CColonneConteneur::EcouteEnfant(CChamp* pclChamp) {
  // Only a child that the user types into or chooses in, once it has its window: the events of a control without a
  // window stop at a listener, and labels, buttons other than toggles and inner containers keep no value of the
  // user's.
  if (!pclChamp || !pclChamp->bAFenetreSysteme() || pclChamp->pclGetConteneurEnfants()) return;
  const int32_t nType = pclChamp->nGetTypeChamp();
  if (nType == kTypeLibelle || (nType == kTypeBouton && !ox::bGardeSelection(pclChamp))) return;
  for (const auto& crochet : m_tabCrochets)
    if (crochet->pclGetChamp() == pclChamp) return;
  // A control that is heard already by something else keeps its listener.
  if (pclChamp->Evenements().pclCrochet) return;
  m_tabCrochets.push_back(std::make_unique<CrochetEnfant>(*this, *pclChamp));
  pclChamp->Evenements().pclCrochet = m_tabCrochets.back().get();
}

void CColonneConteneur::OublieEnfants() {
  for (const auto& crochet : m_tabCrochets) {
    CChamp* pclChamp = crochet->pclGetChamp();
    if (pclChamp && pclChamp->Evenements().pclCrochet == crochet.get()) pclChamp->Evenements().pclCrochet = nullptr;
  }
  m_tabCrochets.clear();
}

void CColonneConteneur::SuiviSouris(WPARAM a, LPARAM b) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || m_bDessin || m_bChargement || !bEstAffichee()) return;
  // Nothing while the table leaves its row (and validates its cell), runs a column's search event or an image
  // column's click event.
  if (pclTable->m_bSortieLigneEnCours || pclTable->m_bEvenementRecherche || pclTable->m_bClicImageEnCours) return;
  if (pclTable->hGetHwnd() && IsWindowVisible(pclTable->hGetHwnd())) ox::SuitSourisRepetes(*this, a, b);
}

void CColonneConteneur::SuitSourisTable(CChampTable& table, WPARAM nTouches, int32_t x, int32_t y) {
  const ox::KeepAlive alive(table);
  const int64_t nLigne = table.nGetLigneEnPoint(x, y);
  for (int32_t c = 0; c < table.nGetNbColonnes(); ++c) {
    auto* pclColonne = dynamic_cast<CColonneConteneur*>(table.pclGetColonne(c));
    if (!pclColonne) continue;
    // The children stand after a tree row's tree part, where the container and the point test put them.
    RECT cellule{};
    if (nLigne >= 0) cellule = pclColonne->rcCelluleContenu(nLigne);
    const int64_t nSurvolee = nLigne >= 0 && PtInRect(&cellule, POINT{x, y}) ? nLigne : -1;
    // Another row's children are other controls to the user: the ones of the row left are left first.
    if (pclColonne->m_nLigneSurvolee >= 0 && pclColonne->m_nLigneSurvolee != nSurvolee) {
      pclColonne->m_nLigneSurvolee = -1;
      pclColonne->SuiviSouris(nTouches, kPointHorsZone);
      if (!alive.Continue()) return;
    }
    if (nSurvolee < 0 || c >= table.nGetNbColonnes() || table.pclGetColonne(c) != pclColonne) continue;
    pclColonne->m_nLigneSurvolee = nSurvolee;
    // The children are where and as that row shows them; the current row gets its own back afterwards when the
    // container stands over it.
    pclColonne->ChargeVisibiliteLigne(nSurvolee);
    pclColonne->AjusteConteneur(nSurvolee, false, nullptr);
    pclColonne->SuiviSouris(nTouches, MAKELPARAM(x - cellule.left, y - cellule.top));
    if (!alive.Continue()) return;
    if (c >= table.nGetNbColonnes() || table.pclGetColonne(c) != pclColonne) continue;
    if ((table.m_bEnSaisie || pclColonne->bConteneurPlace()) && table.m_nLigneCurseur >= 0 &&
        table.m_nLigneCurseur != nSurvolee)
      pclColonne->ChargeVisibiliteLigne(table.m_nLigneCurseur);
  }
}

void CColonneConteneur::OublieSourisTable(CChampTable& table) {
  const ox::KeepAlive alive(table);
  for (int32_t c = 0; c < table.nGetNbColonnes(); ++c) {
    auto* pclColonne = dynamic_cast<CColonneConteneur*>(table.pclGetColonne(c));
    if (!pclColonne || pclColonne->m_nLigneSurvolee < 0) continue;
    pclColonne->m_nLigneSurvolee = -1;
    pclColonne->SuiviSouris(0, kPointHorsZone);
    if (!alive.Continue()) return;
  }
}

bool CColonneConteneur::bMenuContextuel(WPARAM a, LPARAM b) {
  CChampTable* pclTable = pclGetTableProprietaire();
  return pclTable && pclTable->bTraiteMenuContextuel(a, b) != 0;
}

void CColonneConteneur::LieImage(CChamp* /*pclChamp*/) {
  // An image child's name is its value, which its attribute column (the child, property 1) keeps row by row: the
  // rows load it and the table converts its cells in the background (`PlanifieChargementImage`). Nothing more binds.
}

void CColonneConteneur::DonneFocusEnfant(CChamp* pclChamp, bool bSansDefilement) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclChamp || !pclTable || pclChamp == pclTable) return;
  // Outside editing the table itself takes the focus, as its window's current control.
  if (!pclTable->m_bEnSaisie) {
    pclTable->DonneFocus(ox::kFocusReasonClick, nullptr);
    return;
  }
  if (!bSansDefilement) pclTable->AfficheControleLigneEnCours(pclChamp);
  if (CFenetre* pclFenetre = pclTable->pclGetFenetreMere()) pclFenetre->SetChampEnCours(pclChamp);
  if (pclChamp->hGetHwnd()) SetFocus(pclChamp->hGetHwnd());
  SetEnfantCourant(pclChamp);
}

void CColonneConteneur::Redessine() {
  if (!m_bDessin) RedessineColonne();
}

void CColonneConteneur::RedessineRectangle(const RECT& rect, bool bEfface) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || !pclTable->hGetHwnd() || !bEstAffichee()) return;
  const int32_t nPosition = pclTable->nGetPositionAffichageColonne(nGetIndice());
  const int64_t nFin =
      std::min<int64_t>(pclTable->nGetNbLignes(), pclTable->m_nPremiereLigneVisible + pclTable->m_nNbLignesPage + 1);
  for (int64_t nLigne = pclTable->m_nPremiereLigneVisible; nLigne >= 0 && nLigne < nFin; ++nLigne) {
    const RECT cellule = pclTable->rcGetCellule(nLigne, nPosition, nullptr);
    RECT rc = rect;
    OffsetRect(&rc, cellule.left, cellule.top);
    InvalidateRect(pclTable->hGetHwnd(), &rc, bEfface ? TRUE : FALSE);
  }
}

void CColonneConteneur::RechargeLigneCourante() {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || pclTable->m_nLigneCurseur < 0) return;
  const CValeur* pclValeur =
      m_pclEnfantValeur ? pclTable->pclGetValeurCellule(nGetIndice(), pclTable->m_nLigneCurseur, 1) : nullptr;
  ChargeLigne(pclTable->m_nLigneCurseur, pclValeur, nullptr, false);
}

int64_t CColonneConteneur::nGetLigneCourante() {
  CChampTable* pclTable = pclGetTableProprietaire();
  return pclTable ? pclTable->nGetLigneEnCoursValide() : -1;
}

void CColonneConteneur::GetRectangleModele(RECT& rect) {
  rect = RECT{};
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable) return;
  const RECT colonne = pclTable->rcGetColonne(nGetIndice(), 0);
  rect = RECT{colonne.left, 0, colonne.right, pclTable->nHauteurLigneDefaut()};
  // Under a mirrored window the place is counted from the other edge.
  CChamp* pclFenetre = pclTable->pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre->hGetHwnd() && CChamp::bFenetreDroiteAGauche(pclFenetre->hGetHwnd()))
    pclTable->DecaleSiParentDroiteAGauche(rect);
}

bool CColonneConteneur::bEstEnfantDirect(CChamp* pclChamp) {
  CConteneurChamps* pclConteneur = pclChamp ? pclChamp->pclGetConteneur() : nullptr;
  return pclConteneur && m_pclChampCellule && pclConteneur->pclGetChampProprietaire() == m_pclChampCellule;
}

// ---- The companion

void CColonneConteneur::ListeControles(CListeChainee<CChamp*>& liste) {
  CConteneurChamps* pclEnfants = m_pclChampCellule ? m_pclChampCellule->pclGetConteneurEnfants() : nullptr;
  if (!pclEnfants) return;
  for (int32_t i = 0; i < pclEnfants->nGetNbChamps(); ++i)
    if (CChamp* pclChamp = pclEnfants->pclGetChampI(i)) liste.pInsere(pclChamp, false);
}

void CColonneConteneur::AjouteOrigineParent(CChamp* pclChamp, RECT& rect) {
  CConteneurChamps* pclConteneur = pclChamp ? pclChamp->pclGetConteneur() : nullptr;
  CChamp* pclPorteur = pclConteneur ? pclConteneur->pclGetChampProprietaire() : nullptr;
  if (!pclPorteur || pclPorteur == m_pclProprietaire) return;
  OffsetRect(&rect, pclPorteur->Geometrie().nX, pclPorteur->Geometrie().nY);
}
