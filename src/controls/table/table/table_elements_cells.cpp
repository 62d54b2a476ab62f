// A table's cell element: the properties of one cell read and written through the table, its column and the
// cell's attributes; and the table's side: the value a cell shows, its selection, its state and its editor.
#include <stdio.h>
#include <wchar.h>

#include <algorithm>
#include <utility>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/control.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_warnings.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/base/property.h"
#include "controls/base/property_not_implemented.h"
#include "controls/list/list/list_items.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_elements.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/elements/list_element.h"
#include "draw/fills/fill.h"
#include "draw/highlight/search_highlight.h"
#include "draw/text/cell_attributes.h"

namespace {
const ox::FactoryRegistration gElementCellule(ox::kTableCellElementType, &CElementCellule::hrCree);

// The add option of a row that the blank input row becomes.
constexpr uint32_t kAjoutDepuisSaisie = 0x80;
// The merge word of a cell's attributes, and what property 157 reads and writes: merged with the next column (1),
// with the row below (4).
constexpr uint32_t kFusionSuivante = 0x10;
constexpr uint32_t kFusionCouverteGauche = 0x20;
constexpr uint32_t kFusionBas = 0x40;
constexpr uint32_t kFusionCouverteHaut = 0x80;
constexpr int32_t kFusionLueSuivante = 1;
constexpr int32_t kFusionLueBas = 4;
// The link word of a column that holds merged cells: one merging into the next column, one merged into.
constexpr uint32_t kLienFusionSuivante = 0x10;
constexpr uint32_t kLienFusionCouverte = 0x20;
// The properties whose numbers name other things to other objects.
constexpr Property kProprieteFond = Property::TextMargin;       // 148: the cell's background kind
constexpr Property kProprieteFusion = Property::MergeWithNext;  // 157
constexpr Property kProprieteListe164 = Property::CellList164;  // the combo's own default
// The per-cell properties that the cell's attributes keep, with what an unset one reads.
enum class Defaut { Texte, Zero, MoinsUn };
struct ProprieteCellule {
  Property nPropriete;
  Defaut defaut;
};
constexpr ProprieteCellule kProprietesCellule[] = {
    {Property::Tooltip, Defaut::Texte},      {Property::InputMask, Defaut::Texte},
    {Property::Minimum, Defaut::Zero},       {Property::Maximum, Defaut::Zero},
    {Property::CellText59, Defaut::Texte},   {Property::CellList164, Defaut::Texte},
    {Property::TextTemplate, Defaut::Texte}, {Property::CellInteger175, Defaut::MoinsUn},
    {Property::DisplayMask, Defaut::Texte},
};
// The properties that a cell hands to its column.
constexpr Property kProprietesColonne[] = {Property::ExtraText, Property::MaximumLength, Property::BlankFill,
                                           Property::ColumnValue28};

int32_t nPositionAffichage(const CChampTable& table, int32_t nColonne) {
  for (int32_t p = 0; p < table.m_tabOrdreAffichage.nNombre(); ++p)
    if (table.m_tabOrdreAffichage[p] == nColonne) return p;
  return -1;
}

// A special row of a table that computes its totals: its values are the totals', never written.
bool bLigneCalculee(CChampTable& table, int64_t nLigne) {
  return CChampTable::bEstLigneSpeciale(nLigne) && table.bTotauxCalcules();
}

// The colours that a cell shows: those of its effective style, merged from its row's, its column's and its own.
uint32_t nCouleurEffective(CElementCellule& cellule, bool bFond) {
  CChampTable& table = *cellule.pclGetTable();
  CStyleTexte* pclStyle = table.pclGetStyleCellule(table.pclGetCellulesLigne(cellule.nGetLigne()), cellule.nGetLigne(),
                                                   cellule.nGetColonne(), false);
  if (!pclStyle) return ox::kCouleurDefaut;
  const uint32_t n = bFond ? pclStyle->nGetCouleurFond() : pclStyle->nGetCouleur();
  nLibereReference(pclStyle);
  return n;
}

// The text colour and the background colour: the cell's effective one, 0 without a row; a write goes to the cell's
// own attributes and is shown on the row and in the cell's editor (for the background, the current row's).
constexpr auto kLitCouleur = [](CElementCellule& cellule, Property nPropriete, CValeur& resultat) {
  const bool bFond = nPropriete == Property::BackgroundColour;
  resultat.SetEntier(cellule.bARangee() ? ox::nCouleurLue(nCouleurEffective(cellule, bFond)) : 0);
};
constexpr auto kEcritCouleur = [](CElementCellule& cellule, Property nPropriete, CValeur& valeur) {
  if (!cellule.bResoutLigne(false)) return ox::PropertyChange::Unchanged;
  const bool bFond = nPropriete == Property::BackgroundColour;
  CChampTable* pclTable = cellule.pclGetTable();
  const uint32_t nCouleur = ox::nCouleurEcrite(valeur);
  if (CInfoCellule* pclInfo = pclTable->pclCreeInfoCellule(cellule.nGetLigne(), cellule.nGetColonne())) {
    if (bFond)
      pclInfo->SetCouleurFond(nCouleur);
    else
      pclInfo->SetCouleur(nCouleur);
  }
  if (!bFond)
    pclTable->MetAJourEditeurCellule(cellule.nGetLigne(), cellule.nGetColonne());
  else if (cellule.nGetLigne() == pclTable->nGetLigneEnCours())
    pclTable->RafraichitEditeur();
  cellule.RedessineLigne();
  return ox::PropertyChange::Changed;
};

void LitColonne(CElementCellule& cellule, Property nPropriete, CValeur& resultat) {
  if (CColonne* pclColonne = cellule.pclGetColonne())
    pclColonne->GetProprieteParId(nPropriete, resultat);
  else
    resultat.SetEntier(0);
}

ox::PropertyChange EcritColonne(CElementCellule& cellule, Property nPropriete, CValeur& valeur) {
  CColonne* pclColonne = cellule.pclGetColonne();
  if (!pclColonne) return ox::PropertyChange::Unchanged;
  pclColonne->SetProprieteParId(nPropriete, valeur);
  return ox::PropertyChange::Changed;
}

// A special row's caption on a special row that the table has; else the column's caption (its property 5, under
// whichever of the caption numbers the cell is asked).
void LitLibelle(CElementCellule& cellule, CValeur& resultat) {
  CChampTable* pclTable = cellule.pclGetTable();
  const int32_t nGenre = pclTable ? CChampTable::nGetLigneSpeciale(cellule.nGetLigne()) : -1;
  if (nGenre >= 0) {
    resultat.SetChaine(pclTable->pszGetLibelleLigneSpeciale(nGenre));
    return;
  }
  if (CColonne* pclColonne = cellule.pclGetColonne())
    pclColonne->GetProprieteParId(Property::Caption, resultat);
  else
    resultat.SetChaine(L"");
}

ox::PropertyChange EcritLibelle(CElementCellule& cellule, CValeur& valeur) {
  CChampTable* pclTable = cellule.pclGetTable();
  if (!pclTable) return ox::PropertyChange::Unchanged;
  const int32_t nGenre = CChampTable::nGetLigneSpeciale(cellule.nGetLigne());
  if (nGenre < 0) return EcritColonne(cellule, Property::Caption, valeur);
  CValeur porteur;
  pclTable->SetLibelleLigneSpeciale(nGenre, pszValeurEnChaine(valeur, porteur));
  pclTable->Invalide(nullptr, 0);
  return ox::PropertyChange::Changed;
}

void LitProprieteCellule(CElementCellule& cellule, Property nPropriete, CValeur& resultat) {
  CChampTable* pclTable = cellule.pclGetTable();
  if (pclTable && cellule.bARangee() &&
      pclTable->bGetProprieteCellule(int32_t(nPropriete), cellule.nGetLigne(), cellule.nGetColonne(), resultat))
    return;
  if (nPropriete == kProprieteListe164) {
    CColonne* pclColonne = cellule.pclGetColonne();
    if (pclColonne && pclColonne->nGetTypeCellule() == ox::kColumnKindCombo && pclColonne->pclGetChampCellule()) {
      pclColonne->pclGetChampCellule()->GetProprieteParId(nPropriete, resultat);
      return;
    }
  }
  for (const ProprieteCellule& p : kProprietesCellule) {
    if (p.nPropriete != nPropriete) continue;
    if (p.defaut == Defaut::Texte)
      resultat.SetChaine(L"");
    else
      resultat.SetEntier(p.defaut == Defaut::Zero ? 0 : -1);
  }
}

ox::PropertyChange EcritProprieteCellule(CElementCellule& cellule, Property nPropriete, CValeur& valeur) {
  if (!cellule.bResoutLigne(false)) return ox::PropertyChange::Unchanged;
  cellule.pclGetTable()->SetProprieteCellule(int32_t(nPropriete), cellule.nGetLigne(), cellule.nGetColonne(), valeur);
  return ox::PropertyChange::Changed;
}
}  // namespace

// ---- Life

HRESULT CElementCellule::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CElementCellule>(ppObjet, nullptr, nullptr, int64_t{0}, int32_t{0});
}

CElementCellule::CElementCellule(CChampTable* pclTable, int64_t nLigne, int32_t nColonne)
    : m_table(pclTable), m_nLigne(nLigne), m_nColonne(nColonne) {}

CElementCellule::~CElementCellule() {
  if (CObjet* pclMembre = std::exchange(m_pclMembre, nullptr)) pclMembre->nLibereReference();
}

// ---- What it addresses

CColonne* CElementCellule::pclGetColonne() const {
  CChampTable* pclTable = m_table.Get();
  return pclTable && pclTable->bIndiceColonneValide(m_nColonne) ? pclTable->pclGetColonne(m_nColonne) : nullptr;
}

bool CElementCellule::bARangee() const { return m_table.Get() && m_nLigne != -1 && m_nLigne != ox::kTableRowToAppend; }

bool CElementCellule::bResoutLigne(bool /*bParValeur*/) {
  CChampTable* pclTable = m_table.Get();
  if (!pclTable || m_nLigne == -1) return false;
  // The table's add and the list's empty row append the same empty row to a table.
  if (m_nLigne == ox::kTableRowToAppend) m_nLigne = pclTable->nAjoute(ox::kAddRedraw);
  return m_nLigne >= 0;
}

CInfoCellule* CElementCellule::pclGetInfo() const {
  CChampTable* pclTable = m_table.Get();
  return bARangee() ? pclTable->pclGetInfoCellule(m_nLigne, m_nColonne) : nullptr;
}

void CElementCellule::RedessineLigne() {
  if (bARangee()) m_table.Get()->RedessineLigne(m_nLigne, 0);
}

void CElementCellule::SurRessourceChangee(int32_t nDebut, int32_t nLongueur, uint32_t nCouleur) {
  if (!bARangee()) return;
  CChampTable* pclTable = m_table.Get();
  // A marked occurrence first brings the table into view.
  if (nLongueur > 0) pclTable->AmeneEnVue();
  if (CInfoCellule* pclInfo = pclGetInfo()) {
    if (CSurlignageRecherche* pclSurlignage = pclInfo->pclGetSurlignage()) {
      pclSurlignage->nDebutCourant = nDebut;
      pclSurlignage->nLongueurCourante = nLongueur;
      pclSurlignage->nCouleurCourante = nCouleur;
    }
  }
  if (nLongueur > 0) {
    if (pclTable->nGetModeContenu() != ox::kListRowsBound && !pclTable->bLigneAffichee(m_nLigne, 0))
      pclTable->AfficheLigne(m_nLigne);
    pclTable->AfficheColonne(m_nColonne);
  }
  RedessineLigne();
}

// ---- Root operations

CObjet* CElementCellule::pclGetElementIndice(int32_t nIndice) {
  CColonne* pclColonne = pclGetColonne();
  if (!pclColonne) return nullptr;
  // A combo cell is indexed as its combo box's list.
  if (pclColonne->nGetTypeCellule() == ox::kColumnKindCombo && pclColonne->pclGetChampCellule())
    return pclColonne->pclGetChampCellule()->pclGetElementIndice(nIndice);
  throw _CXErrorModule1(ox::kErrorNotAvailable, pclColonne->pszGetNom());
}

CPolice* CElementCellule::pclGetPolice() {
  if (!bARangee()) return nullptr;
  if (CInfoCellule* pclInfo = pclGetInfo()) return &pclInfo->police();
  CStyleTexte* pclStyle = m_table.Get()->pclGetStyleLigne(m_nLigne);
  return pclStyle ? &pclStyle->police() : nullptr;
}

void CElementCellule::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  if (!bResoutLigne(false)) return;
  CChampTable* pclTable = m_table.Get();
  if (CInfoCellule* pclInfo = pclTable->pclCreeInfoCellule(m_nLigne, m_nColonne)) {
    pclInfo->SetPolice(police);
    if (nCouleur != ox::kCouleurNonFixee) pclInfo->SetCouleur(nCouleur);
  }
  pclTable->AjusteHauteurLigne(m_nLigne, ox::kTableRowHeightKeepControls, m_nColonne);
  RedessineLigne();
}

void CElementCellule::LitValeur(CRecepteurValeur& recepteur) {
  CChampTable* pclTable = m_table.Get();
  if (!bARangee()) {
    recepteur.SetTexte(L"");
    return;
  }
  // A totals row's value of this column is brought up to date first: it may wait for the next paint.
  if (pclTable->bLigneSpecialeExiste(m_nLigne)) pclTable->CalculeLigneSpeciale(m_nColonne, m_nLigne);
  if (!pclTable->bVerifieIndiceLigne(m_nLigne, ox::kRowCheckNumber, nullptr) && !bLigneCalculee(*pclTable, m_nLigne)) {
    recepteur.SetTexte(L"");
    return;
  }
  // The column reads the cell as the language sees it: a cell without value, and the blank input row, as the
  // empty text in the column's value type, an empty numeric cell as 0.
  CColonne* pclColonne = pclGetColonne();
  if (!pclColonne) {
    recepteur.SetTexte(L"");
    return;
  }
  CValeur valeur;
  pclColonne->GetValeurCellule(valeur, pclTable->bEstLigneSaisie(m_nLigne) ? -1 : m_nLigne);
  // A rich edit's bytes are its rich text, as 8-bit text; a column that converts to 8-bit texts hands them so.
  const uint8_t nCode = valeur.nCode();
  if (nCode == uint8_t(ox::TypeCode::kVmBytes) && pclColonne->bEstSaisieRTF())
    valeur.nConvertitType(static_cast<uint16_t>(ox::TypeCode::kHeapText8));
  else if ((nCode == uint8_t(ox::TypeCode::kVmString) || nCode == uint8_t(ox::TypeCode::kHeapTextW)) &&
           pclColonne->bConversionAnsi())
    valeur.nConvertitType(static_cast<uint16_t>(ox::TypeCode::kVmString8));
  recepteur.Affecte(valeur, 0);
}

bool CElementCellule::bEstVisible() {
  CColonne* pclColonne = pclGetColonne();
  return pclColonne && pclColonne->bEstAffichee();
}

int32_t CElementCellule::nGetEtat() {
  CColonne* pclColonne = pclGetColonne();
  if (!m_table.Get()) return 0;
  // The cell's own state, else its column's. A table's description keeps no flag that would make every state the
  // column's.
  const CInfoCellule* pclInfo = pclGetInfo();
  if (!pclInfo || !(pclInfo->nEtatCellule & ox::kCellOwnState)) return pclColonne ? pclColonne->nGetEtat() : 0;
  if (pclInfo->nEtatCellule & ox::kCellStateGreyed) return ox::kTableStateGreyed;
  if (pclInfo->nEtatCellule & ox::kCellState5) return ox::kTableState5;
  return 0;
}

int32_t CElementCellule::nGetX() {
  CChampTable* pclTable = m_table.Get();
  if (!pclTable) return 0;
  const RECT rc = pclTable->rcGetCellule(m_nLigne, nPositionAffichage(*pclTable, m_nColonne), nullptr);
  return pclTable->nLongueurDepuisEcran(rc.left);
}

int32_t CElementCellule::nGetY() {
  CChampTable* pclTable = m_table.Get();
  if (!pclTable) return 0;
  // A row scrolled above the first shown row has a position that no shown row can have.
  if (m_nLigne >= 0 && m_nLigne < pclTable->m_nPremiereLigneVisible)
    return pclTable->nLongueurDepuisEcran(-1 - pclTable->nGetHauteurLigneTotale(m_nLigne, 0));
  const RECT rc = pclTable->rcGetCellule(m_nLigne, nPositionAffichage(*pclTable, m_nColonne), nullptr);
  return pclTable->nLongueurDepuisEcran(rc.top);
}

int32_t CElementCellule::nGetLargeur() {
  CColonne* pclColonne = pclGetColonne();
  return pclColonne ? pclColonne->nGetLargeur() : 0;
}

int32_t CElementCellule::nGetHauteur() {
  if (!bARangee()) return 0;
  CChampTable* pclTable = m_table.Get();
  return pclTable->nLongueurDepuisEcran(pclTable->nGetHauteurLigneTotale(m_nLigne, 0));
}

CObjet* CElementCellule::pclChercheMembreCellule(const wchar_t* pszNom, int32_t nMode) {
  CColonne* pclColonne = pclGetColonne();
  if (!pclColonne) return nullptr;
  // A container column's cell answers the member made for the named child at its row.
  if (auto* pclConteneur = dynamic_cast<CColonneConteneur*>(pclColonne->pclGetColonneConteneur()))
    return pclConteneur->pclCreeMembre(pszNom, m_nLigne);
  return nMode != 0 && bEstNomme(pszNom) ? this : nullptr;
}

// ---- As a formatting target

void CElementCellule::SetPropriete(int32_t nPropriete, const CValeur& valeur, int32_t /*nDrapeaux*/) {
  CValeur copie;
  copie.Affecte(valeur);
  // A rule's effect that the cell cannot take changes nothing and stops no other effect.
  try {
    SetProprieteParId(static_cast<Property>(nPropriete), copie);
  } catch (const CXError&) {
  } catch (const CXPropNomImplemente&) {
  }
}

bool CElementCellule::bGetPropriete(int32_t nPropriete, CValeur& valeur, int32_t /*nDrapeaux*/) {
  try {
    GetProprieteParId(static_cast<Property>(nPropriete), valeur);
  } catch (const CXPropNomImplemente&) {
    return false;
  }
  if (static_cast<Property>(nPropriete) == Property::Value) valeur.FixeType(valeur.nType() & ~VAL_BLANC);
  return true;
}

// ---- Properties

const ox::PropertyTable& CElementCellule::ProprietesClasse() {
  using ox::PropertyChange;
  static const ox::PropertyTable table = [] {
    ox::PropertyTable t = ox::PropertyTable::De<CElementCellule>(
        CObjetElement::ProprietesClasse(),
        {
            // The column's name with the 1-based row: "Price[5]".
            {Property::Name,
             [](CElementCellule& cellule, CValeur& resultat) {
               CColonne* pclColonne = cellule.pclGetColonne();
               if (!pclColonne) {
                 resultat.SetChaine(L"");
                 return;
               }
               const CChaine sNom(L"%s[%d]", pclColonne->pszGetNom(),
                                  static_cast<int32_t>(ox::nNumeroNomLigne(cellule.nGetLigne())));
               resultat.SetChaine(sNom.pszOuVide());
             },
             nullptr},
            {Property::Value, nullptr,
             [](CElementCellule& cellule, CValeur& valeur) {
               CChampTable* pclTable = cellule.pclGetTable();
               if (!pclTable || !cellule.bResoutLigne(true)) return PropertyChange::Unchanged;
               if (bLigneCalculee(*pclTable, cellule.nGetLigne())) return PropertyChange::Unchanged;
               // The new row's code may let the table go.
               const ox::KeepAlive alive(*pclTable);
               if (pclTable->bEstLigneSaisie(cellule.nGetLigne())) pclTable->nAjouteLigneTexte(L"", kAjoutDepuisSaisie);
               if (!alive.Continue()) return PropertyChange::Unchanged;
               // The row is refreshed as for any change of its cell: fitted,
               // redrawn, the editor over the cell showing the new value.
               pclTable->SetValeurElement(cellule.nGetColonne(), cellule.nGetLigne(), valeur);
               return PropertyChange::Changed;
             }},
            {Property::Type, [](CElementCellule& c, CValeur& r) { LitColonne(c, Property::Type, r); }, nullptr},
            {Property::Width, nullptr,
             [](CElementCellule& c, CValeur& v) { return EcritColonne(c, Property::Width, v); }},
            {Property::Visible, nullptr,
             [](CElementCellule& c, CValeur& v) { return EcritColonne(c, Property::Visible, v); }},
            {Property::X, [](CElementCellule& c, CValeur& r) { r.SetEntier(c.nGetX()); }, nullptr},
            {Property::TextColour, kLitCouleur, kEcritCouleur},
            {Property::BackgroundColour, kLitCouleur, kEcritCouleur},
            {Property::State, nullptr,
             [](CElementCellule& cellule, CValeur& valeur) {
               // The state is the cell's own: no table keeps its states by
               // column alone (its description has no such flag).
               if (!cellule.bResoutLigne(false)) return PropertyChange::Unchanged;
               CChampTable* pclTable = cellule.pclGetTable();
               CInfoCellule* pclInfo = pclTable->pclCreeInfoCellule(cellule.nGetLigne(), cellule.nGetColonne());
               if (!pclInfo) return PropertyChange::Unchanged;
               int32_t nEtat = 0;
               nValeurVersEntier(valeur, &nEtat);
               pclInfo->nEtatCellule = ox::kCellOwnState;
               if (nEtat == ox::kTableStateGreyed) pclInfo->nEtatCellule |= ox::kCellStateGreyed;
               if (nEtat == ox::kTableState5) pclInfo->nEtatCellule |= ox::kCellState5;
               pclTable->RafraichitCellule(cellule.nGetLigne(), cellule.nGetColonne());
               return PropertyChange::Changed;
             }},
            {Property::DisplayedValue,
             [](CElementCellule& cellule, CValeur& resultat) {
               if (!cellule.bARangee()) {
                 resultat.SetChaine(L"");
                 return;
               }
               cellule.pclGetTable()->AfficheValeurCellule(cellule.nGetLigne(), cellule.nGetColonne(), resultat);
             },
             ox::kRefused},
            {Property::Selected,
             [](CElementCellule& cellule, CValeur& resultat) {
               CChampTable* pclTable = cellule.pclGetTable();
               bool bSelectionnee = false;
               if (cellule.bARangee())
                 bSelectionnee = pclTable->bEstLigneSelectionnee(cellule.nGetLigne()) ||
                                 pclTable->bColonneSelectionnee(cellule.nGetColonne()) ||
                                 pclTable->bCelluleSelectionnee(cellule.nGetLigne(), cellule.nGetColonne(), 0);
               resultat.SetType1(bSelectionnee);
             },
             [](CElementCellule& cellule, CValeur& valeur) {
               if (!cellule.bResoutLigne(true)) return PropertyChange::Unchanged;
               CChampTable* pclTable = cellule.pclGetTable();
               if (bValeurBooleen(valeur))
                 pclTable->SelectionneCellule(cellule.nGetLigne(), cellule.nGetColonne());
               else
                 pclTable->DeselectionneCellule(cellule.nGetLigne(), cellule.nGetColonne());
               cellule.RedessineLigne();
               return PropertyChange::Changed;
             }},
            {kProprieteFond,
             [](CElementCellule& cellule, CValeur& resultat) {
               const CInfoCellule* pclInfo = cellule.pclGetInfo();
               resultat.SetEntier(pclInfo ? pclInfo->nGetGenre() : 0);
             },
             [](CElementCellule& cellule, CValeur& valeur) {
               if (!cellule.bResoutLigne(false)) return PropertyChange::Unchanged;
               CChampTable* pclTable = cellule.pclGetTable();
               CInfoCellule* pclInfo = pclTable->pclCreeInfoCellule(cellule.nGetLigne(), cellule.nGetColonne());
               if (!pclInfo) return PropertyChange::Unchanged;
               if (CFond fond; ox::bLitReferenceFond(valeur, fond)) {
                 pclInfo->SetFond(fond);
                 if (CColonne* pclColonne = cellule.pclGetColonne()) pclColonne->m_bProp11C = 1;
                 cellule.RedessineLigne();
                 return PropertyChange::Changed;
               }
               const int32_t nGenre = nValeurEntier(valeur);
               pclInfo->SetGenre(nGenre);
               if (nGenre >= ox::kGenreCelluleBoutonPremier && nGenre <= ox::kGenreCelluleBoutonDernier)
                 if (CColonne* pclColonne = cellule.pclGetColonne()) pclColonne->m_bProp11C = 1;
               cellule.RedessineLigne();
               return PropertyChange::Changed;
             }},
            {kProprieteFusion,
             [](CElementCellule& cellule, CValeur& resultat) {
               const CInfoCellule* pclInfo = cellule.pclGetInfo();
               int32_t n = 0;
               if (pclInfo && (pclInfo->nFusion & kFusionSuivante)) n += kFusionLueSuivante;
               if (pclInfo && (pclInfo->nFusion & kFusionBas)) n += kFusionLueBas;
               resultat.SetEntier(n);
             },
             [](CElementCellule& cellule, CValeur& valeur) {
               CChampTable* pclTable = cellule.pclGetTable();
               if (!pclTable || !cellule.bARangee() || !cellule.pclGetColonne()) return PropertyChange::Unchanged;
               const int64_t r = cellule.nGetLigne();
               const int32_t c = cellule.nGetColonne();
               const int32_t nSuivante = pclTable->nGetColonneSuivante(c);
               const int32_t nAction = nValeurEntier(valeur);
               if (nAction == 0) {
                 if (CInfoCellule* pclInfo = pclTable->pclGetInfoCellule(r, c))
                   pclInfo->nFusion &= ~(kFusionSuivante | kFusionBas);
                 if (CInfoCellule* pclInfo = nSuivante >= 0 ? pclTable->pclGetInfoCellule(r, nSuivante) : nullptr)
                   pclInfo->nFusion &= ~kFusionCouverteGauche;
                 if (CInfoCellule* pclInfo = pclTable->pclGetInfoCellule(r + 1, c))
                   pclInfo->nFusion &= ~kFusionCouverteHaut;
               } else if (nAction == kFusionLueSuivante) {
                 CInfoCellule* pclVoisine = nSuivante >= 0 ? pclTable->pclCreeInfoCellule(r, nSuivante) : nullptr;
                 CInfoCellule* pclInfo = pclVoisine ? pclTable->pclCreeInfoCellule(r, c) : nullptr;
                 if (!pclInfo) return PropertyChange::Unchanged;
                 pclInfo->nFusion |= kFusionSuivante;
                 pclVoisine->nFusion |= kFusionCouverteGauche;
                 pclTable->pclGetColonne(c)->m_nLienColonne |= kLienFusionSuivante;
                 pclTable->pclGetColonne(nSuivante)->m_nLienColonne |= kLienFusionCouverte;
                 if (pclInfo->nFusion & kFusionBas) {
                   pclVoisine->nFusion |= kFusionBas;
                   if (CInfoCellule* pclDessous = pclTable->pclCreeInfoCellule(r + 1, nSuivante))
                     pclDessous->nFusion |= kFusionCouverteHaut;
                 }
                 pclTable->AjusteHauteurLigne(r, ox::kTableRowHeightKeepControls, c);
                 pclTable->AjusteHauteurLigne(r, ox::kTableRowHeightKeepControls, nSuivante);
               } else if (nAction == kFusionLueBas) {
                 CInfoCellule* pclDessous = pclTable->pclCreeInfoCellule(r + 1, c);
                 CInfoCellule* pclInfo = pclDessous ? pclTable->pclCreeInfoCellule(r, c) : nullptr;
                 if (!pclInfo) return PropertyChange::Unchanged;
                 pclInfo->nFusion |= kFusionBas;
                 pclDessous->nFusion |= kFusionCouverteHaut;
               }
               if (nAction != 0) pclTable->m_bCellulesFusionnees = 1;
               pclTable->RedessineLigne(r, 0);
               pclTable->RedessineLigne(r + 1, 0);
               return PropertyChange::Changed;
             }},
        });
    // The caption properties: a special row's caption, else the column's.
    for (Property p : {Property::Caption, Property::Captions, Property::Title})
      t.Declare<CElementCellule>({{p, [](CElementCellule& c, Property, CValeur& r) { LitLibelle(c, r); },
                                   [](CElementCellule& c, Property, CValeur& v) { return EcritLibelle(c, v); }}});
    for (Property p : kProprietesColonne)
      t.Declare<CElementCellule>({{p, [](CElementCellule& c, Property n, CValeur& r) { LitColonne(c, n, r); },
                                   [](CElementCellule& c, Property n, CValeur& v) { return EcritColonne(c, n, v); }}});
    for (const ProprieteCellule& p : kProprietesCellule)
      t.Declare<CElementCellule>(
          {{p.nPropriete, [](CElementCellule& c, Property n, CValeur& r) { LitProprieteCellule(c, n, r); },
            [](CElementCellule& c, Property n, CValeur& v) { return EcritProprieteCellule(c, n, v); }}});
    // TODO(draw): the cell's image object (property 285), once a drawing model can hold a picture: written, a model
    // filled from the value's picture is kept in the cell's attributes (and drawn over the cell, and taken by the
    // second frame of an edit cell while its row is edited); read, an image value is filled from the cell's model.
    return t;
  }();
  return table;
}

// ---- The table's side of its cells

void CChampTable::AfficheValeurCellule(int64_t nLigne, int32_t nColonne, CValeur& resultat) {
  if (!bIndiceColonneValide(nColonne)) {
    resultat.SetChaine(L"");
    return;
  }
  CColonne* pclColonne = pclGetColonne(nColonne);
  // TODO(sheet): the pivot table answers the cell's column.
  // A combo cell shows its stored value formatted, while it is edited as well: the combo keeps no drop-down flag
  // that would make its own displayed value stand for the cell's.
  const CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 1);
  if (!pclCellule || pclCellule->valeur.nCode() == 0) {
    // The empty text in the column's value type, as the column reads a cell that is not there.
    pclColonne->GetValeurCellule(resultat, -1);
    return;
  }
  CChaine sTexte;
  if (m_bTotauxAffiches && bEstLigneSpeciale(nLigne)) {
    // A totals row shows its value as its area draws it.
    TexteLigneSpeciale(nGetLigneSpeciale(nLigne), nColonne, pclCellule->valeur, sTexte);
  } else {
    // A cell with properties of its own lends them to its column for the time of the formatting.
    ox::ColumnSavedProperties sauvees;
    pclColonne->AppliqueProprietesCellule(nLigne, sauvees);
    pclColonne->ValeurEnTexte(nLigne, pclCellule->valeur, sTexte);
    pclColonne->RestaureProprietesCellule(sauvees);
  }
  // TODO(draw): a multilingual text is resolved to the current language.
  // A number cell holding an empty text or a null value shows nothing.
  if ((pclCellule->valeur.bNull() || bValeurTexteVide(pclCellule->valeur)) &&
      pclColonne->bCelluleNumerique(pclColonne->nGetTypeCellule(), pclColonne->pclGetChampCellule()))
    sTexte.Affecte(L"");
  // While the table is printed or its rows iterated, the application may have the texts lose their trailing spaces.
  if ((bImpressionEnCours() || m_nLigneForcee != -1) && gpclContexteApplication &&
      gpclContexteApplication->bEstSupprimeEspacesFin())
    sTexte.SupprimeEspacesFin();
  resultat.SetChaine(sTexte.pszOuVide());
  // An 8-bit text in the code page of the column's control, or of the table, when the window works with 8-bit
  // texts.
  CChamp* pclChampCellule = pclColonne->pclGetChampCellule();
  ConvertitValeurSelonMode(pclChampCellule && pclChampCellule->nGetPageCode() != 0 ? pclChampCellule : this, resultat);
}

bool CChampTable::bColonneSelectionnee(int32_t nColonne) { return bColonneMarquee(nColonne); }

bool CChampTable::bCelluleSelectionnee(int64_t nLigne, int32_t nColonne, int32_t /*nMode*/) {
  for (const ox::CelluleSelectionnee& cellule : m_tabCellulesSelectionnees)
    if (cellule.nLigne == nLigne && cellule.nColonne == nColonne) return true;
  return false;
}

void CChampTable::SelectionneCellule(int64_t nLigne, int32_t nColonne) {
  if (bCelluleSelectionnee(nLigne, nColonne, 0)) return;
  // Kept sorted by row, then by column.
  int32_t i = 0;
  while (i < m_tabCellulesSelectionnees.nNombre()) {
    const ox::CelluleSelectionnee& c = m_tabCellulesSelectionnees[i];
    if (c.nLigne > nLigne || (c.nLigne == nLigne && c.nColonne > nColonne)) break;
    ++i;
  }
  m_tabCellulesSelectionnees.Insere(ox::CelluleSelectionnee{nLigne, nColonne, 0}, i);
  if (CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 0)) pclCellule->bSelectionnee = 1;
}

void CChampTable::DeselectionneCellule(int64_t nLigne, int32_t nColonne) {
  for (int32_t i = m_tabCellulesSelectionnees.nNombre() - 1; i >= 0; --i)
    if (m_tabCellulesSelectionnees[i].nLigne == nLigne && m_tabCellulesSelectionnees[i].nColonne == nColonne)
      m_tabCellulesSelectionnees.Supprime(i);
  if (CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 0)) pclCellule->bSelectionnee = 0;
}

int32_t CChampTable::nGetColonneSuivante(int32_t nColonne) {
  const int32_t p = nPositionAffichage(*this, nColonne);
  return p < 0 ? -1 : nGetColonneAffichee(p + 1);
}

void CChampTable::RafraichitCellule(int64_t nLigne, int32_t nColonne) {
  if (bIndiceColonneValide(nColonne)) pclGetColonne(nColonne)->m_bEtatForce = 1;
  RedessineLigne(nLigne, 0);
  if (m_bEnSaisie && m_nLigneSaisie == nLigne) RafraichitEditeur();
}

void CChampTable::RafraichitEditeur() {
  // The controls placed on the edited row take its cells' states and values again.
  if (m_bEnSaisie) ReplaceControlesEdition(0);
}

void CChampTable::CalculeLigneSpeciale(int32_t nColonne, int64_t nLigne) {
  if (!bLigneSpecialeExiste(nLigne) || !bIndiceColonneValide(nColonne)) return;
  // The totals wait for the next paint after a change of the rows; a reader of one of them gets them now.
  bRecalculeTotauxEnAttente();
}

void CChampTable::MetAJourEditeurCellule(int64_t nLigne, int32_t nColonne) {
  if (!m_bEnSaisie || m_nLigneSaisie != nLigne || !bIndiceColonneValide(nColonne)) return;
  CChamp* pclChamp = pclGetColonne(nColonne)->pclGetChampCellule();
  const CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, nColonne);
  if (!pclChamp || !pclInfo) return;
  CValeur couleur(static_cast<int32_t>(pclInfo->nGetCouleur()));
  pclChamp->SetProprieteParId(Property::TextColour, couleur);
}
