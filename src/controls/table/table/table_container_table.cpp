// The table's services to its container columns: the attribute columns that keep their children's per-row values,
// a press on a child in a cell, which goes on to that child, and the scroll that brings a child into view.
#include <windows.h>

#include <algorithm>
#include <new>
#include <utility>

#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_geometry.h"
#include "controls/base/controller.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_container_row_host.h"
#include "core/colours/colour.h"
#include "draw/text/cell_attributes.h"

namespace {
// The modes in which a control takes a cell's attributes: as a column's value, and mode 5.
constexpr int32_t kModeAttributsValeur = 1;
constexpr int32_t kModeAttributsCinq = 5;
// Makes the attribute column that binds a child of a container column.
class CreateurAttributConteneur : public ox::CreateurColonne {
 public:
  explicit CreateurAttributConteneur(CColonne* pclConteneur) : m_pclConteneur(pclConteneur) {}
  CColonne* pclCree(CChampTable& table, const wchar_t* pszNom) override {
    return new (std::nothrow) CColonneTable907(&table, pszNom, m_pclConteneur);
  }

 private:
  CColonne* m_pclConteneur;
};
}  // namespace

bool CChampTable::bAppliqueAttributSpecial(CChamp* /*pclChamp*/, int32_t /*nPropriete*/, const CValeur& /*valeur*/) {
  return false;
}

CColonne* CChampTable::pclGetAttributColonne(CColonne* pclConteneur, CChamp* pclChamp, int32_t nPropriete,
                                             int32_t* pnIndice) {
  if (pnIndice) *pnIndice = -1;
  if (!pclConteneur || !pclChamp) return nullptr;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = m_tabColonnes[c];
    if (!pclColonne->bEstAttributDe(pclConteneur)) continue;
    CElementBase907* pclAttribut = pclColonne->pclEstAttribut();
    if (pclAttribut->pclGetChampLie() != pclChamp || pclAttribut->m_nProprieteLiee != nPropriete) continue;
    if (pnIndice) *pnIndice = c;
    return pclColonne;
  }
  return nullptr;
}

CColonne* CChampTable::pclAjouteAttributColonne(CColonne* pclConteneur, CChamp* pclChamp, int32_t nPropriete,
                                                int32_t* pnIndice) {
  if (pnIndice) *pnIndice = -1;
  if (!pclConteneur) return nullptr;
  CreateurAttributConteneur createur(pclConteneur);
  int32_t nIndice = -1;
  if (!pclAjouteAttributCree(createur, pclChamp, nPropriete, nullptr, &nIndice)) return nullptr;
  if (pnIndice) *pnIndice = nIndice;
  return m_tabColonnes[nIndice];
}

bool CChampTable::bEstLieeSource() { return !m_sSource.bVide() && nGetModeContenu() != ox::kListRowsInMemory; }

int64_t CChampTable::nTransformeLigneAjout(int64_t nLigne) {
  if (!bEstLigneSaisie(nLigne)) return nLigne;
  const int64_t nNouvelle = nCreeLigneSiVide(nLigne);
  if (nNouvelle < 0) return -1;
  m_nLigneSaisie = nNouvelle;
  return nNouvelle;
}

void CChampTable::ValideCelluleParControle(int64_t nLigne, int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne) || nLigne < 0 || nLigne >= nGetNbLignes()) return;
  if (hGetHwnd()) RedessineLigne(nLigne, 0);
  if (nGetModeContenu() != ox::kListRowsInMemory) EcritCelluleSource(nLigne, nColonne);
}

bool CChampTable::bValideLigneAjout(int64_t nLigne) {
  if (!hGetHwnd()) return false;
  // No row was made: nothing to validate.
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return true;
  InvalideTout(0);
  return bNotifieSelection();
}

bool CChampTable::bClicEnfantConteneur(const ox::MouseEvent& evenement) {
  if (!hGetHwnd() || m_bTransposee || m_nLigneCurseur < 0) return false;
  const int64_t nLigne = nGetLigneEnPoint(evenement.x, evenement.y);
  const int32_t nColonne = nGetColonneCelluleEnPoint(evenement.x, evenement.y);
  // Only the current row's cell: the row press has made it current, or refused to.
  if (nLigne != m_nLigneCurseur || !bIndiceColonneValide(nColonne)) return false;
  auto* pclColonne = dynamic_cast<CColonneConteneur*>(m_tabColonnes[nColonne]);
  CChamp* pclConteneur = pclColonne ? pclColonne->pclGetChampCellule() : nullptr;
  if (!pclConteneur || !pclColonne->bEstAffichee()) return false;
  CChamp* pclEnfant = pclColonne->pclGetEnfantSousPoint(evenement.x, evenement.y);
  if (!pclEnfant || !pclEnfant->bEstActif()) return false;
  const ox::KeepAlive alive(*this);
  const ox::Reference<CChamp> enfant(pclEnfant);
  const RECT cellule = pclColonne->rcCelluleContenu(nLigne);
  // Outside in-place editing of this cell, the container stands over the cell for the time of the press.
  if (!(m_bEnSaisie && m_nColonneSaisie == nColonne) || !pclColonne->bConteneurPlace()) {
    HDWP hLot = nullptr;
    const CValeur* pclValeur = pclGetValeurCellule(nColonne, nLigne, 1);
    CValeur vide;
    pclColonne->PlaceCellule(&cellule, pclValeur ? pclValeur : &vide, hLot);
    pclColonne->MarqueLigneClic(nLigne);
  }
  if (!alive.Continue() || !pclEnfant->hGetHwnd()) return false;
  POINT point{evenement.x, evenement.y};
  MapWindowPoints(hGetHwnd(), pclEnfant->hGetHwnd(), &point, 1);
  LRESULT nResultat = 0;
  bool bTraite = false;
  const int32_t nAvant = std::exchange(m_nColonneClicControle, nColonne);
  const LPARAM lPoint = MAKELPARAM(point.x, point.y);
  pclColonne->TraiteClicEnfant(pclEnfant, WM_LBUTTONDOWN, MK_LBUTTON, lPoint, nResultat, bTraite);
  // A press that the column leaves to the child (its current child pressed again, in this row or in another, the
  // child being one for every row) is the child's own, as if it had landed on its window.
  if (!bTraite && alive.Continue() && pclEnfant->hGetHwnd())
    pclColonne->TransmetClicEnfant(pclEnfant, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
  if (alive.Continue()) m_nColonneClicControle = nAvant;
  return true;
}

void CChampTable::AfficheControleLigneEnCours(CChamp* pclChamp) {
  if (!pclChamp || !hGetHwnd() || m_nLigneCurseur < 0 || !bLigneVisible(m_nLigneCurseur)) return;
  // Only a table that shows its horizontal bar scrolls to a control of its current row.
  if (!bBarreHorizontaleVisible()) return;
  int32_t nColonne = -1;
  for (int32_t c = 0; c < m_nNbColonnes && nColonne < 0; ++c) {
    auto* pclColonne = dynamic_cast<CColonneConteneur*>(m_tabColonnes[c]);
    if (pclColonne && pclColonne->bEstEnfantDirect(pclChamp)) nColonne = c;
  }
  if (nColonne < 0) return;
  const CColonne& colonne = *m_tabColonnes[nColonne];
  const int32_t nPosition = nGetPositionAffichageColonne(nColonne);
  if (nPosition < 0) return;
  // Departures from the rule below, which measures the control from the row's left edge as the scroll moves it: a
  // frozen column never scrolls, so no position would show its control better; across a rotated table the rows run
  // left to right, and across a mirrored one the scroll counts from the right, so that the rule's place lands off
  // the control: those bring in the whole column.
  if (colonne.m_bFigee) return;
  if (m_bTransposee || bEstDroiteAGauche()) {
    AfficheColonne(nColonne);
    return;
  }
  // The control's rectangle moved by the origin of the row's area (the rows' left edge, the scroll left out), and
  // the visible part past the frozen columns.
  const ox::ControlGeometry& g = pclChamp->Geometrie();
  const int32_t nGauche = nGetLargeurPlage(0, nPosition, ox::kTableWidthPlain) + g.nX;
  const int32_t nDroite = nGauche + g.nLargeur;
  const int32_t nMin = nGetLargeurFigee();
  const int32_t nVisibleGauche = m_nPositionHorizontale + nMin;
  const int32_t nVisibleDroite = m_nPositionHorizontale + ox::nLargeurTable(*this);
  // A control that begins left of the visible part and ends inside it stays where it is.
  if (nGauche < nVisibleGauche && nDroite > nVisibleGauche && nDroite <= nVisibleDroite) return;
  // Any other is scrolled to: its rectangle's origin comes to the visible part's left edge.
  if (!(nGauche < nVisibleDroite || nDroite > nVisibleGauche)) return;
  const int32_t x = std::max(0, nGauche - nMin);
  if (x == m_nPositionHorizontale) return;
  CalculeDefilementHorizontal();
  SetPositionHorizontale(x);
  DessineBandeEntete();
  if (m_bEnSaisie) ReplaceControlesEdition(0);
  if (bZoneTotauxAffichee()) RedessineZoneTotaux();
}

bool CChampTable::bDeclencheEvenementColonne(int32_t nColonne, int32_t nEvenement) {
  if (!bIndiceColonneValide(nColonne)) return false;
  const HWND hTable = hGetHwnd();
  const int64_t nLigne = m_nLigneCurseur;
  const ox::KeepAlive alive(*this);
  m_tabColonnes[nColonne]->DeclencheEvenement(nEvenement, 0);
  if (!alive.Continue()) return false;
  return hTable && IsWindow(hTable) && m_nLigneCurseur == nLigne && m_bEnSaisie;
}

void CChampTable::EchangeControlesInternes(int64_t nLigne, int32_t nMode, int32_t* pnNombre, CHoteZoneRepetee& hote) {
  if (pnNombre) *pnNombre = 0;
  if (nMode == 1) m_nLigneControlesInternes = nLigne;
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return;
  int32_t nNombre = 0;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CElementBase907* pclAttribut = m_tabColonnes[c]->pclEstAttribut();
    CChamp* pclModele = pclAttribut ? pclAttribut->pclGetChampLie() : nullptr;
    if (!pclModele || pclAttribut->m_nProprieteLiee != ox::kAttributeInternalWindow) continue;
    // Only the host's own attribute columns.
    int32_t nIndice = -1;
    if (hote.pclGetAttribut(pclModele, ox::kAttributeInternalWindow, &nIndice) != m_tabColonnes[c]) continue;
    CChamp* pclInterne = pclAttribut->pclGetFenetreInterneLigne(nLigne);
    if (!pclInterne) continue;
    CValeur valeur;
    if (nMode == 0) {
      if (pclModele->bGetProprieteParId(Property::Value, valeur, nullptr))
        pclAttribut->bSetValeurFenetreInterneLigne(nLigne, c, valeur, nullptr, nullptr);
    } else if (pclInterne->bGetProprieteParId(Property::Value, valeur, nullptr)) {
      pclModele->bSetProprieteParId(Property::Value, valeur, nullptr);
    }
    ++nNombre;
  }
  if (pnNombre) *pnNombre = nNombre;
}

void CChampTable::AppliqueAttributsCellule(int64_t nLigne, int32_t nColonne, CChamp* pclChamp, int32_t nMode,
                                           const ox::CouleursPropres& propres) {
  if (!pclChamp || (nMode != kModeAttributsValeur && nMode != kModeAttributsCinq)) return;
  if (!bIndiceColonneValide(nColonne) || !bVerifieIndiceLigne(nLigne, 0, nullptr)) return;
  // A colour of the cell's own wins; a cell without one gives the control back its own.
  const CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, nColonne);
  const auto couleur = [](uint32_t nCellule, uint32_t nPropre) {
    return bCouleurParDefaut(nCellule) ? nPropre : nCellule;
  };
  const uint32_t nTexte = couleur(pclInfo ? pclInfo->nGetCouleur() : ox::kCouleurDefaut, propres.nTexte);
  const uint32_t nFond = couleur(pclInfo ? pclInfo->nGetCouleurFond() : ox::kCouleurDefaut, propres.nFond);
  const auto donne = [pclChamp](Property nPropriete, uint32_t nCouleur) {
    // A colour that the control does not answer is left as it is.
    if (nCouleur == ox::kCouleurNonFixee) return;
    CValeur actuelle;
    int32_t bLue = 0;
    if (pclChamp->bGetProprieteParId(nPropriete, actuelle, nullptr) &&
        static_cast<uint32_t>(nValeurEntierEx(actuelle, &bLue)) == nCouleur && bLue)
      return;
    CValeur valeur;
    valeur.SetEntier(static_cast<int32_t>(nCouleur));
    pclChamp->bSetProprieteParId(nPropriete, valeur, nullptr);
  };
  donne(Property::TextColour, nTexte);
  donne(Property::BackgroundColour, nFond);
}
