// The combo box with a table as its drop-down: its creation, the drop-down table and its look, and the rows,
// searches and texts that go through the display column.
#include "controls/list/combo/combo_table.h"

#include <new>

#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/object_creator.h"
#include "controls/base/value_conversion.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo_table_interface.h"
#include "controls/list/combo/combo_table_view.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "core/colours/colour.h"
#include "draw/elements/table_element.h"
#include "draw/frames/frame_caption.h"
#include "draw/frames/frame_style.h"

namespace {
// Constructed during static initialisation, this object ties hrCree to kComboTableType; nothing
// else here refers to it by name.
const ox::FactoryRegistration gEnregistrement(ox::kComboTableType, &CChampComboTable::hrCree);

// The drop-down table's frame with caption: a plain black line; its list frame: a simple line on the window's
// colour.
constexpr int32_t kGenreCadreDeroulante = 2;
constexpr uint32_t kCouleurCadreDeroulante = 0x000000;
constexpr int32_t kGenreCadreListeDeroulante = 1;
// The header band's layout word of the table's style block.
constexpr int32_t kMotBandeTitres = 3;
// The repaint of the combo's field, and of a table that holds the combo.
constexpr uint32_t kRedessinLigne = 0x20;
// Only bit 0 of the caller's options reaches the table's search: the cell equals the text.
constexpr uint32_t kOptionsRechercheTexte = 0x1;
// The cell control type of an edit column, and the value kind of a numeric edit with a mask other than the
// hexadecimal one.
constexpr int32_t kCelluleSaisie = 2;
// The table's reload from its source before a value is chosen.
constexpr int32_t kModeContenuMemoire = ox::kListRowsInMemory;
constexpr uint32_t kRechargeAvantValeur = 1;

// The cast gives null both for a null pointer and for a control that is not an edit, and either
// answer is false, so GetTexteLigneCourante can pass a cell control or m_pclSaisie untested. The
// const_cast is there only because bGetMasqueNumerique is not a const method.
bool bSaisieNumerique(const CChamp* pclChamp) {
  const auto* pclSaisie = pclChamp ? dynamic_cast<const CChampSaisie*>(pclChamp) : nullptr;
  return pclSaisie && const_cast<CChampSaisie*>(pclSaisie)->bGetMasqueNumerique(nullptr);
}
}  // namespace

HRESULT CChampComboTable::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampComboTable>(ppObjet, &CChampComboTable::hrInitialise);
}

CChampComboTable::CChampComboTable() {
  // The drop-down's size is remembered ("TailleDD") when the combo is resizable.
  m_tailleListe.bTailleListeMemorisable = 1;
}

// The chosen row's record is the table's: the combo's destructor frees it through the table, once (each free
// empties the record), and releases the table.
CChampComboTable::~CChampComboTable() = default;

// In combo mode the type written is kComboTablePlainType, so it can differ from what nGetType()
// gives for the same object.
int32_t CChampComboTable::nGetTypeSauvegarde() { return m_bModeCombo ? ox::kComboTablePlainType : nGetType(); }

void* OXTHISCALL CChampComboTable::pclCreeInterface() {
  return static_cast<CInterfaceChamp*>(new CInterfaceChampComboTable(*this));
}

CVueChamp* CChampComboTable::pclCreeVue() {
  constexpr int32_t kArgumentVue = 1;
  return new CVueChampComboTable_Win32(this, kArgumentVue);
}

// ---- The drop-down table

void CChampComboTable::CreeListe() {
  // Without memory for it the combo goes on without a drop-down.
  try {
    m_pclTable = new CChampTable();
  } catch (const std::bad_alloc&) {
    // A null table is a supported state: the methods below test m_pclTable, or rely on
    // nColonneAffichee() being negative without it.
    m_pclTable = nullptr;
  }
  AdopteListe(m_pclTable);
  if (!m_pclTable) return;
  // The combo tracks one row number, m_ligne.nLigneCourante, so the table may hold no more than
  // one selected row.
  m_pclTable->AppliqueModeSelection(ox::kTableSelectionSingle);
  m_pclTable->m_nOptionA = 0;
  m_pclTable->m_bMultiSelection = 0;
}

void CChampComboTable::InitialiseListe() {
  if (!m_pclTable) return;
  m_pclTable->hrInitialise();
  m_pclTable->SetModeAscenseur(ox::kListBarNever, false);
  CElementStyleTable* pclStyle = m_pclTable->pclGetStyleTable();
  // Without a style block the table keeps the look it has after hrInitialise, with only the scroll
  // bar mode changed.
  if (!pclStyle) return;
  pclStyle->cadre().SetLibelleVisible(false);
  pclStyle->cadre().nGenre = kGenreCadreDeroulante;
  pclStyle->cadre().SetCouleur(kCouleurCadreDeroulante);
  pclStyle->cadreLigne.nGenre = kGenreCadreListeDeroulante;
  pclStyle->cadreLigne.nCouleurFond = ox::kCouleurFondFenetre;
  pclStyle->motsDisposition[kMotBandeTitres] = 0;
  pclStyle->nMotA = 0;
}

// The column is found by name at each call and no index is kept, so a column that changes place is
// still found. A result of 0 or more also proves that m_pclTable is not null; several callers
// dereference the table on the strength of that alone, so keep the null test here.
int32_t CChampComboTable::nColonneAffichee() const {
  if (!m_pclTable || m_sColonneAffichee.bVide()) return -1;
  return m_pclTable->nChercheColonne(m_sColonneAffichee.psz());
}

CColonne* CChampComboTable::pclColonneAffichee() const {
  const int32_t c = nColonneAffichee();
  return c >= 0 ? m_pclTable->pclGetColonne(c) : nullptr;
}

// Only the name is stored, without checking that such a column exists, so it may be set before the
// columns are there. A null name becomes the empty one, which means no display column: searches
// then give -1.
void CChampComboTable::SetColonneAffichee(const wchar_t* pszNom) {
  m_sColonneAffichee.Affecte(pszNom ? pszNom : L"");
  if (hGetHwnd()) Invalide(nullptr, kRedessinLigne);
}

// ---- Rows

void CChampComboTable::ModifieLigne(int32_t nLigne, const wchar_t* pszTexte) {
  if (!m_pclTable) return;
  m_pclTable->nModifieLigneTexte(pszTexte ? pszTexte : L"", nLigne);
  // The combo holds a copy of its row's record, so a change to that very row has to be copied
  // again or the combo would go on showing the old text. This comes before the window test because
  // the copy matters without a window too.
  if (int64_t(nLigne) == m_ligne.nLigneCourante) MajLigneCourante();
  if (!hGetHwnd()) return;
  Invalide(nullptr, kRedessinLigne);
  RedessineTableParente();
}

// A null text is added as an empty one; -1 means that there is no table to receive it.
int64_t CChampComboTable::nAjouteLigne(const wchar_t* pszTexte, uint32_t nOption) {
  return m_pclTable ? m_pclTable->nAjouteLigneTexte(pszTexte ? pszTexte : L"", nOption) : -1;
}

void CChampComboTable::InsereLigne(const wchar_t* pszTexte, int32_t nLigne) {
  if (!m_pclTable) return;
  constexpr uint32_t kOptionInsertion = 1;
  const int64_t r = m_pclTable->nInsereLigneTexte(pszTexte ? pszTexte : L"", nLigne, kOptionInsertion);
  // The test uses r, the place the table reports, and not the requested nLigne. With row 4
  // current, an insertion at 2 or at 4 makes it 5, and one at 6 leaves it at 4. A negative r or no
  // current row changes nothing.
  if (r >= 0 && m_ligne.nLigneCourante >= 0 && r <= m_ligne.nLigneCourante) ++m_ligne.nLigneCourante;
}

void CChampComboTable::DeplaceLigne(int64_t nDe, int64_t nVers, int32_t nMode) {
  // A table whose m_sSource is filled keeps its order: neither its rows nor the combo's row number
  // is touched.
  if (nDe == nVers || !m_pclTable || !m_pclTable->m_sSource.bVide()) return;
  m_pclTable->DeplaceLigne(nDe, nVers, nMode != 0);
  int64_t& r = m_ligne.nLigneCourante;
  // r refers to the field itself. Moving row 2 to 5 turns a current row 2 into 5 and rows 3 to 5
  // into 2 to 4; moving 5 to 2 turns 5 into 2 and rows 2 to 4 into 3 to 5. Rows outside the span
  // keep their number. The record copy stays valid, since the same row is still current.
  if (r == nDe) {
    r = nVers;
  } else if (nDe < r && r <= nVers) {
    --r;
  } else if (nVers <= r && r < nDe) {
    ++r;
  }
}

void CChampComboTable::EchangeLignes(int64_t nLigne1, int64_t nLigne2, int32_t nMode) {
  if (nLigne1 == nLigne2 || !m_pclTable || !m_pclTable->m_sSource.bVide()) return;
  m_pclTable->EchangeLignes(nLigne1, nLigne2, nMode != 0);
  // The second test must stay an else: when rows 3 and 7 are exchanged, a current row 3 becomes 7,
  // and an independent second test would turn it back into 3.
  if (m_ligne.nLigneCourante == nLigne1) {
    m_ligne.nLigneCourante = nLigne2;
  } else if (m_ligne.nLigneCourante == nLigne2) {
    m_ligne.nLigneCourante = nLigne1;
  }
}

// ---- Searches and texts through the display column

int64_t CChampComboTable::nChercheValeur(const CValeur& valeur, uint32_t nMode, int64_t nDebut) {
  if (!m_pclTable) return -1;
  m_pclTable->ReporteSelectionDansCombo();
  const int32_t c = nColonneAffichee();
  if (c < 0) return -1;
  CValeur porteur;
  // The search compares texts, so the value is converted first. porteur lives until the search is
  // over because the returned pointer may lead into it.
  CValeur texte(pszValeurEnChaine(valeur, porteur));
  // The mask reduces the base class's modes: kRechercheTexte, 6, becomes 0, and kRechercheSaisie,
  // 5, becomes 1, so of the two only the typed text is searched for as an equal cell.
  return m_pclTable->nCherche(texte, c, nMode & kOptionsRechercheTexte, nDebut, nullptr);
}

// Unlike nChercheValeur, this hands the value over unconverted, and starts from row 0.
int64_t CChampComboTable::nChercheLigneValeur(const CValeur& valeur) {
  const int32_t c = nColonneAffichee();
  return c < 0 ? -1 : m_pclTable->nCherche(valeur, c, ox::kTableSearchEquals, 0, nullptr);
}

int64_t CChampComboTable::nChercheDebut(const wchar_t* pszTexte) {
  const int32_t c = nColonneAffichee();
  if (c < 0) return -1;
  // The third argument is the one that nChercheDebutCompletion fills with bSansCasse; here the
  // combo's bCompleter setting decides it.
  return m_pclTable->nChercheTexte(pszTexte, c, m_completion.bCompleter != 0);
}

int64_t CChampComboTable::nChercheDebutCompletion(const wchar_t* pszTexte, bool bSansCasse) {
  const int32_t c = nColonneAffichee();
  if (c < 0 || !m_pclTable) return -1;
  return m_pclTable->nChercheTexte(pszTexte, c, bSansCasse);
}

void CChampComboTable::GetTexteAfficheLigne(int64_t nLigne, CChaine& sTexte) {
  const int32_t c = nColonneAffichee();
  if (c < 0) return;
  CValeur affichee;
  m_pclTable->AfficheValeurCellule(nLigne, c, affichee);
  CValeur porteur;
  sTexte.Affecte(pszValeurEnChaine(affichee, porteur, nGetPageCode()));
}

void CChampComboTable::GetTexteEnregistrement(const ox::RowRecord& enregistrement, CChaine& sTexte) {
  sTexte.Vide();
  // The base class reads pDonnees as a text; for a table it is an array of cells indexed by column
  // number. The record must therefore come from this table, with the column still at the index
  // found here.
  const auto* pclCellules = static_cast<const CCelluleTable*>(enregistrement.pDonnees);
  const int32_t c = nColonneAffichee();
  if (!pclCellules || c < 0) return;
  // Without a row or column context: the record is a copy, in no row of the table.
  constexpr int64_t kSansLigne = -1;
  m_pclTable->pclGetColonne(c)->ValeurEnTexte(kSansLigne, pclCellules[c].valeur, sTexte);
}

void CChampComboTable::GetValeurAffichee(CValeur& valeur) {
  if (m_bSaisissable) return CChampCombo::GetValeurAffichee(valeur);
  valeur.Vide();
  // This has to precede the reading of nLigneCourante below, which would otherwise miss a
  // selection that the table has not yet passed on.
  if (m_pclTable) m_pclTable->ReporteSelectionDansCombo();
  const int64_t nLigne = m_ligne.nLigneCourante;
  const int32_t c = nColonneAffichee();
  if (m_pclTable && nLigne >= 0 && c >= 0) {
    m_pclTable->AfficheValeurCellule(nLigne, c, valeur);
    return;
  }
  // Without a row or a display column the result is an empty text and not a value without type.
  valeur = CValeur(L"");
  if (bFenetreActive(this)) ConvertitEnAnsi(valeur, int32_t(nGetPageCode()));
}

void CChampComboTable::GetTexteLigneCourante(CValeur& valeur) {
  valeur.Vide();
  CColonne* pclColonne = pclColonneAffichee();
  // The value then stays emptied, the case in which AfficheLigneCouranteDansSaisie leaves the edit
  // part as it is.
  if (!pclColonne) return;
  // The raw value is passed on only when the column's cell and the combo's own edit part both have
  // a numeric mask, so that the edit part formats the number itself. In the other cases it
  // receives the text as the column displays it.
  const bool bNumerique = pclColonne->nGetTypeCellule() == kCelluleSaisie &&
                          bSaisieNumerique(pclColonne->pclGetChampCellule()) && bSaisieNumerique(m_pclSaisie);
  pclColonne->GetProprieteParId(bNumerique ? Property::Value : Property::DisplayedValue, valeur);
}

void CChampComboTable::SetValeur(const CValeur& valeur) {
  // The reload comes first so that the base class chooses among fresh rows. It is skipped for an
  // empty value, for rows held in memory, for a table with m_bRemplissageManuel set, and when
  // there is no execution context.
  if (m_pclTable && !bValeurTexteVide(valeur) && m_pclTable->nGetModeContenu() != kModeContenuMemoire &&
      !m_pclTable->m_bRemplissageManuel && pclGetContexteExecution())
    m_pclTable->RechargeDepuisLiaison(kRechargeAvantValeur, nullptr, 0);
  CChampCombo::SetValeur(valeur);
}

CObjet* CChampComboTable::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  if (!pszNom || !*pszNom) return nullptr;
  // The combo's own name is tested before the columns, so it wins over a column of the same name,
  // except in the two modes that leave the combo itself out.
  if (nMode != ox::kFindChildren && nMode != ox::kFindIndexOnly && bEstNomme(pszNom)) return this;
  if (m_pclTable) {
    if (const int32_t c = m_pclTable->nChercheColonne(pszNom); c >= 0) return m_pclTable->pclGetColonne(c);
  }
  // Only an outward search goes on to the base class; in the other modes an unknown name ends here
  // with null.
  return nMode == ox::kFindOutward ? CChampCombo::pclChercheObjet(pszNom, nMode) : nullptr;
}

void CChampComboTable::IndexeEnfantsDans(CConteneurChamps& conteneur) {
  if (m_pclTable) m_pclTable->IndexeEnfantsDans(conteneur);
}

void CChampComboTable::DesindexeEnfantsDans(CConteneurChamps& conteneur) {
  if (m_pclTable) m_pclTable->DesindexeEnfantsDans(conteneur);
}

void CChampComboTable::SetCouleurTrait(uint32_t nCouleur) {
  CChampCombo::SetCouleurTrait(nCouleur);
  // With an edit part the table's rows keep their colours. The default and the "no colour" values
  // are not pushed into the row styles either.
  if (m_pclSaisie || !m_pclTable || nCouleur == ox::kCouleurDefaut || nCouleur == ox::kSansCouleur) return;
  CElementStyleTable* pclStyle = m_pclTable->pclGetStyleTable();
  if (!pclStyle) return;
  ox::styleLigne(*pclStyle).SetCouleur(nCouleur);
  // Odd rows have a style of their own, so both are set or the rows would alternate between two
  // text colours.
  ox::styleLigneImpaire(*pclStyle).SetCouleur(nCouleur);
}

void CChampComboTable::SauveDisposition(int32_t nExclusions) {
  if (m_pclTable) m_pclTable->SauveDisposition(nExclusions);
  CChampCombo::SauveDisposition(nExclusions);
}

void CChampComboTable::RestaureEtatMemorise() {
  CChampCombo::RestaureEtatMemorise();
  // The table comes last here, whereas SauveDisposition handles it before the base class.
  if (m_pclTable) m_pclTable->RestaureEtatMemorise();
}

// ---- Properties

const ox::PropertyTable& CChampComboTable::ProprietesClasse() {
  // Built once, at the first call, on top of the base class's table.
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampComboTable>(
      CChampCombo::ProprietesClasse(), {
                                           // The alignment is the edit part's and the display column's.
                                           {Property::HorizontalAlignment,
                                            [](CChampComboTable& combo, CValeur& resultat) {
                                              if (CChampSaisie* pclSaisie = combo.pclGetSaisie()) {
                                                pclSaisie->GetProprieteParId(Property::HorizontalAlignment, resultat);
                                              } else if (CColonne* pclColonne = combo.pclColonneAffichee()) {
                                                pclColonne->GetProprieteParId(Property::HorizontalAlignment, resultat);
                                              } else {
                                                resultat.SetEntier(0);
                                              }
                                            },
                                            [](CChampComboTable& combo, CValeur& valeur) {
                                              if (CChampSaisie* pclSaisie = combo.pclGetSaisie())
                                                pclSaisie->SetProprieteParId(Property::HorizontalAlignment, valeur);
                                              // No else here, unlike the getter: both the edit
                                              // part and the column are written, so the value read
                                              // from the edit part also holds for the drop-down.
                                              if (CColonne* pclColonne = combo.pclColonneAffichee())
                                                pclColonne->SetProprieteParId(Property::HorizontalAlignment, valeur);
                                            },
                                            ox::PropertyEffect::Repaint},
                                           {Property::ColumnCount,
                                            [](CChampComboTable& combo, CValeur& resultat) {
                                              if (combo.m_pclTable) {
                                                combo.m_pclTable->GetProprieteParId(Property::ColumnCount, resultat);
                                              } else {
                                                resultat.SetEntier(0);
                                              }
                                            },
                                            ox::kRefused},
                                       });
  return table;
}
