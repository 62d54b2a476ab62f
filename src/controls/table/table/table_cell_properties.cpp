// The property values that one cell of a table keeps of its own in place of its column's, and how the control that
// draws or edits the cell is given them.
#include <stdint.h>

#include <utility>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/base/property.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_elements.h"
#include "draw/text/cell_attributes.h"

namespace {
// Properties that a cell's stored value handles apart: its tooltip, which never reaches the editor; its input mask,
// which an empty text gives back to the column; the value; the two colours and the placement, which an empty value
// gives back to the control; the visibility, which the control takes back from its own setting.
constexpr int32_t kProprieteValeur = 1;
constexpr int32_t kProprieteBulle = 4;
constexpr int32_t kProprieteMasque = 16;
constexpr int32_t kProprieteCouleur = 20;
constexpr int32_t kProprieteCouleurFond = 21;
constexpr int32_t kProprieteEtat = 22;
constexpr int32_t kProprieteVisible = 73;
constexpr int32_t kProprieteListe = 164;
// The row's internal window, which no control takes as a property.
constexpr int32_t kProprieteFenetreInterne = -100;
// The colour that gives a control back its own.
constexpr int32_t kCouleurPropre = -3;

bool bTexteVide(const CValeur& valeur) { return valeur.bEstChaine() && bValeurTexteVide(valeur); }

bool bSansType(const CValeur& valeur) { return valeur.nCode() == 0; }
// Whether an attribute column of the table keeps that property of the control row by row.
bool bColonneGardePropriete(CChampTable& table, const CChamp& champ, int32_t nPropriete) {
  for (int32_t c = 0; c < table.nGetNbColonnes(); ++c) {
    const CElementBase907* pclAttribut = table.pclGetColonne(c)->pclEstAttribut();
    if (pclAttribut && pclAttribut->pclGetChampLie() == &champ && pclAttribut->m_nProprieteLiee == nPropriete)
      return true;
  }
  return false;
}

}  // namespace

void CChampTable::SetProprieteCellule(int32_t nPropriete, int64_t nLigne, int32_t nColonne, const CValeur& valeur) {
  if (!pclGetLigne(nLigne)) return;
  CInfoCellule* pclInfo = pclCreeInfoCellule(nLigne, nColonne);
  if (!pclInfo) return;
  m_bCellulesAvecAttributs = 1;
  // An empty mask gives the cell its column's mask back; an empty value of any other property is kept as a value.
  if (nPropriete == kProprieteMasque && bTexteVide(valeur))
    pclInfo->RetirePropriete(nPropriete);
  else
    pclInfo->SetPropriete(nPropriete, valeur);
  if (!hGetHwnd()) return;
  Invalide(nullptr, 0);
  if (!m_bEnSaisie) return;
  // The open editor shows the new list and every property but the tooltip at once.
  if (nPropriete == kProprieteListe)
    if (CChamp* pclChamp = pclGetColonne(nColonne)->pclGetChampCellule()) {
      CValeur copie(valeur);
      pclChamp->bSetProprieteParId(Property(kProprieteListe), copie, nullptr);
    }
  if (nPropriete != kProprieteBulle) RafraichitEditionColonne(nColonne);
}

bool CChampTable::bGetProprieteCellule(int32_t nPropriete, int64_t nLigne, int32_t nColonne, CValeur& valeur) {
  const CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, nColonne);
  const CValeur* pclValeur = pclInfo ? pclInfo->pclGetPropriete(nPropriete) : nullptr;
  if (!pclValeur) return false;
  valeur = *pclValeur;
  return true;
}

void CChampTable::RafraichitEditionColonne(int32_t nColonne) {
  if (nColonne == -1) {
    for (int32_t c = 0; c < m_nNbColonnes; ++c) RafraichitEditionColonne(c);
    return;
  }
  if (!bIndiceColonneValide(nColonne)) return;
  CColonne& colonne = *pclGetColonne(nColonne);
  CCelluleTable* pclCellule = pclGetCellule(nColonne, m_nLigneCurseur, 1);
  if (!pclCellule || !colonne.bEstAffichee()) return;
  if (auto* pclConteneur = static_cast<CColonneConteneur*>(colonne.pclGetColonneConteneur())) {
    // The value written replaces the typing of the child that has the focus, as it does in a column's own editor.
    const ox::KeepAlive alive(*this);
    const ox::Restaure<int32_t> garde(alive, m_bRechargeControleFocus, 1);
    pclConteneur->RechargeLigneCourante();
    return;
  }
  CChamp* pclChamp = colonne.pclGetChampCellule();
  const int32_t nGenre = colonne.nGetTypeCellule();
  const bool bEditeurVisible = (nGenre == ox::kColumnKindEdit || nGenre == ox::kColumnKindCombo) && pclChamp &&
                               pclChamp->hGetHwnd() && IsWindowVisible(pclChamp->hGetHwnd());
  if (!colonne.bSaisissable(0) && !bEditeurVisible) return;
  colonne.DonneValeurCellule(pclCellule->valeur, false);
}

bool CChampTable::bAppliqueProprieteVide(CChamp* pclChamp, int32_t nPropriete, const CValeur& valeur) {
  if (!pclChamp || !(bSansType(valeur) || bTexteVide(valeur))) return false;
  CValeur nouvelle;
  if (nPropriete == kProprieteCouleur || nPropriete == kProprieteCouleurFond) {
    nouvelle.SetEntier(kCouleurPropre);
  } else if (nPropriete == int32_t(Property::X) || nPropriete == int32_t(Property::Y) ||
             nPropriete == int32_t(Property::Width) || nPropriete == int32_t(Property::Height)) {
    // The control's own placement from its description, at its resolution.
    const ox::ControlGeometry& geometrie = pclChamp->Geometrie();
    const int32_t n96 = nPropriete == int32_t(Property::X)       ? geometrie.nX96
                        : nPropriete == int32_t(Property::Y)     ? geometrie.nY96
                        : nPropriete == int32_t(Property::Width) ? geometrie.nLargeur96
                                                                 : geometrie.nHauteur96;
    nouvelle.SetEntier(pclChamp->nDpiDepuis96(n96));
  } else if (bSansType(valeur) && nPropriete != kProprieteFenetreInterne) {
    nouvelle.SetChaine(L"");
  } else {
    return false;
  }
  pclChamp->bSetProprieteParId(Property(nPropriete), nouvelle, nullptr);
  return true;
}

void CChampTable::AppliqueProprieteControle(CChamp* pclChamp, int32_t nColonne, int32_t nPropriete,
                                            const CValeur& valeur) {
  if (!pclChamp) return;
  // The control takes back its designed visibility: before a row's state, unless a column keeps its visibility row
  // by row too; and in place of a row's visibility where the controls are not shown row by row.
  const auto reprendVisibilite = [pclChamp] {
    pclChamp->SetVisible(pclChamp->EtatAffichage().bVisibiliteInitiale, nullptr, nullptr);
  };
  if (nPropriete == kProprieteEtat && !bColonneGardePropriete(*this, *pclChamp, kProprieteVisible)) reprendVisibilite();
  if (!pclGetFenetre() || bFenetreAvecOrigine()) {
    if (nPropriete == kProprieteVisible) {
      reprendVisibilite();
      return;
    }
    // Rows in memory, or a column without a link, keep the value that the control shows over an empty one.
    if (nPropriete == kProprieteValeur && bTexteVide(valeur) &&
        (m_nModeContenu == ox::kListRowsInMemory ||
         (bIndiceColonneValide(nColonne) && !pclGetColonne(nColonne)->bEstLiee())))
      return;
  }
  if (bAppliqueProprieteVide(pclChamp, nPropriete, valeur)) return;
  if (nPropriete == kProprieteValeur && pclChamp->nGetTypeChamp() == ox::kColumnKindEdit) {
    if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclChamp)) {
      pclSaisie->SetValeur(valeur);
      // TODO(dialogs): while editing in place, with no drawing pending in the painter, the edit is posted its deferred
      // check (0x765) and its pending list is cleared, once the edit's spell check runs.
      return;
    }
  }
  if (nPropriete == kProprieteFenetreInterne) return;
  CValeur copie(valeur);
  pclChamp->bSetProprieteParId(Property(nPropriete), copie, nullptr);
}
