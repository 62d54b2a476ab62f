/*
 * Answers the totals object's questions about a table by forwarding them to the table, its columns
 * and its painter. CTableTotaux walks the rows, supplies cell values and passes drawing on, and
 * makes one CColonneTotaux per column when that column is first asked for. Each of these holds a
 * CCalculColonne per row of the application's calculations, which runs Demarre, then Cumule for
 * the values, then Termine on a single counted record. While m_bCalculEnCours is set, the column
 * objects are neither rebuilt nor resized, so that a computation keeps the ones it started with.
 */
#include "controls/table/table/table_totals_link.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/keep_alive.h"
#include "controls/base/property.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/list/list.h"
#include "controls/list/list/row_height_scale.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "controls/table/table/table_total_procedures.h"
#include "core/colours/colour.h"
#include "draw/styles/versioned_record.h"
#include "draw/text/text_style.h"

// ---- The column

int32_t CColonneTotaux::nGetTypeControle() { return m_pclColonne->nGetTypeCellule(); }

uint8_t CColonneTotaux::nGetTypeValeur() { return static_cast<uint8_t>(m_pclColonne->nGetTypeValeurCellule()); }

// The cell type is tested first, so only an edit column is asked whether it takes durations.
bool CColonneTotaux::bSaisieDuree() {
  return m_pclColonne->nGetTypeCellule() == ox::kColumnKindEdit && m_pclColonne->bEstSaisieDuree();
}

bool CColonneTotaux::bNumerique() { return m_pclColonne->bEstNumerique(); }

// One bit per kind: a column carrying only kinds k and j gives nBitTotal(k) | nBitTotal(j), and
// one with no totals gives 0.
uint32_t CColonneTotaux::nGetTotauxActifs() {
  uint32_t nMasque = 0;
  for (int32_t k = 0; k < ox::kTotalKinds; ++k)
    if (m_pclColonne->bOptionLigneSpeciale(k)) nMasque |= ox::nBitTotal(k);
  return nMasque;
}

// All or nothing: a hidden column sets the low kTotalKinds bits. With three kinds, for example,
// that would be (1 << 3) - 1 = 7.
uint32_t CColonneTotaux::nGetTotauxCaches() { return m_pclColonne->bEstAffichee() ? 0u : (1u << ox::kTotalKinds) - 1u; }

bool CColonneTotaux::bCompteToutesLignes() { return m_pclColonne->nGetTypeCellule() == ox::kColumnKindContainer; }

CColonneTotaux::CColonneTotaux(CColonne* pclColonne) : m_pclColonne(pclColonne) {
  // Slot 0 belongs to kind kTotalFirstCustom. pclGetCalcul relies on this same order to find a
  // slot from a row number.
  for (int32_t k = ox::kTotalFirstCustom; k <= ox::kTotalLastCustom; ++k)
    m_tabCalculs[k - ox::kTotalFirstCustom].Lie(pclColonne, ox::nGetIdLigneSpeciale(k));
}

ox::CustomTotal* CColonneTotaux::pclGetCalcul(int64_t nLigneSpeciale) {
  // The row numbers must be consecutive for this subtraction to give a slot: with a first row of
  // 0x7FFF0006, row 0x7FFF0008 gives k = 2, the third slot. A row outside the range gives null.
  const int64_t k = nLigneSpeciale - ox::nGetIdLigneSpeciale(ox::kTotalFirstCustom);
  if (k < 0 || k > ox::kTotalLastCustom - ox::kTotalFirstCustom) return nullptr;
  CCalculColonne& calcul = m_tabCalculs[k];
  return calcul.bDisponible() ? &calcul : nullptr;
}

// Nothing is stored here, because the calculation is looked up on the column itself, through
// pclGetGestionnaireLigne.
void CColonneTotaux::SetCalcul(int64_t /*nLigneSpeciale*/, ox::CustomTotal* /*pclCalcul*/) {}

// Both masks are emptied first, so a property that is absent or isn't a string leaves its mask
// empty rather than holding the caller's earlier text.
void CColonneTotaux::GetMasques(CChaine& sMasqueTotaux, CChaine& sMasque) {
  CValeur valeur;
  CValeur porteur;
  sMasqueTotaux.Vide();
  sMasque.Vide();
  if (m_pclColonne->bGetProprieteCellule(static_cast<int32_t>(Property::DisplayMask), valeur) && valeur.bEstChaine())
    sMasqueTotaux.Affecte(pszValeurEnChaine(valeur, porteur));
  valeur.Vide();
  if (m_pclColonne->bGetProprieteCellule(static_cast<int32_t>(Property::InputMask), valeur) && valeur.bEstChaine())
    sMasque.Affecte(pszValeurEnChaine(valeur, porteur));
}

bool CColonneTotaux::bLitDuree(const CValeur& valeur, CValeur& duree) {
  duree.Affecte(valeur);
  if (valeur.bEstNumerique()) {
    // A number in a duration column is its count of milliseconds.
    duree.nConvertitType(static_cast<uint16_t>(ox::TypeCode::kDuration), nullptr, 1);
    return duree.nCode() == static_cast<uint8_t>(ox::TypeCode::kDuration);
  }
  // Any other value is converted in place by the column's own reading. The type is tested
  // afterwards, so a value that did not become a duration is reported as false.
  m_pclColonne->LitDuree(duree);
  return duree.nCode() == static_cast<uint8_t>(ox::TypeCode::kDuration);
}

const wchar_t* CColonneTotaux::pszGetNom() { return m_pclColonne->pszGetNom(); }

// ---- The application's calculations

CCalculColonne::~CCalculColonne() {
  // A total that was started but never ended still holds its reference, which is given back here.
  if (m_pclEnCours) m_pclEnCours->nLibereReference();
}

// A running total stays available even if the application has meanwhile removed the record from
// the column.
bool CCalculColonne::bDisponible() const {
  return m_pclEnCours || (m_pclColonne && m_pclColonne->pclGetGestionnaireLigne(m_nLigne));
}

void CCalculColonne::Demarre(CValeur& total) {
  // A second start without a Termine between them gives back the reference of the unfinished total
  // before the pointer is replaced.
  if (m_pclEnCours) m_pclEnCours->nLibereReference();
  m_pclEnCours = m_pclColonne ? m_pclColonne->pclGetGestionnaireLigne(m_nLigne) : nullptr;
  if (!m_pclEnCours) return;
  // The record stays alive while the procedures run, whatever they change.
  m_pclEnCours->nAjouteReference();
  m_pclEnCours->Commence(total);
}

// The record held since Demarre is used, not the column's present one, so a total is accumulated
// by the procedures that started it.
void CCalculColonne::Cumule(CValeur& total, const CValeur& valeur) {
  if (m_pclEnCours) m_pclEnCours->AppelleDeux(total, valeur);
}

void CCalculColonne::Termine(CValeur& total) {
  // The member is cleared before the end procedure runs, so a new Demarre or the destructor cannot
  // release this reference a second time. The local pointer gives it back once the procedure has
  // returned.
  CTotalParProcedures* pclTotal = std::exchange(m_pclEnCours, nullptr);
  if (!pclTotal) return;
  pclTotal->Termine(total);
  pclTotal->nLibereReference();
}

// ---- The table

CChamp& CTableTotaux::Champ() { return m_table; }

int32_t CTableTotaux::nGetNbColonnes() { return m_table.nGetNbColonnes(); }

ox::TotalledColumn* CTableTotaux::pclGetColonne(int32_t nIndice) {
  // The table's present column count applies even during a computation: an index that is no longer
  // valid gives null although its object is still held.
  if (!m_table.bIndiceColonneValide(nIndice)) return nullptr;
  // The columns may have moved or changed since the last question: each answers for the column now there, but
  // while a computation holds them, when the application's code changed the columns under it.
  if (m_bCalculEnCours)
    return static_cast<size_t>(nIndice) < m_tabColonnes.size() ? m_tabColonnes[size_t(nIndice)].get() : nullptr;
  // Shrinking destroys the surplus column objects, so a pointer returned earlier must not be kept
  // across a change of columns. Growing adds empty entries, filled when their index is asked for.
  m_tabColonnes.resize(static_cast<size_t>(m_table.nGetNbColonnes()));
  std::unique_ptr<CColonneTotaux>& colonne = m_tabColonnes[static_cast<size_t>(nIndice)];
  // Identity is compared by column pointer: after columns 0 and 1 swap places, each gets a new
  // object the next time it is asked for.
  if (!colonne || colonne->pclGetColonne() != m_table.pclGetColonne(nIndice))
    colonne = std::make_unique<CColonneTotaux>(m_table.pclGetColonne(nIndice));
  return colonne.get();
}

bool CTableTotaux::bSansFenetreMere() { return m_table.hGetHwnd() && !m_table.pclGetChampFenetreMere(); }

bool CTableTotaux::bEnRemplissage() { return m_table.bRempliProgressivement() || m_table.m_bRemplissageEnCours; }

int32_t CTableTotaux::nGetModeDonnees() { return m_table.nGetModeContenu(); }

bool CTableTotaux::bSourceDefinie() { return m_table.bEstLieeSource(); }

bool CTableTotaux::bPremiereLigne(int64_t& nLigne) {
  nLigne = 0;
  return nLigne < m_table.nGetNbLignes();
}

// The row count is read again at each step, so rows added or removed during the walk are taken
// into account. With 3 rows, the walk gives 0, 1, 2 and then false. The test for a closed table
// comes before that count, which needs the table.
bool CTableTotaux::bLigneSuivante(int64_t& nLigne) {
  if (m_pclVie && m_pclVie->ObjectGone()) return false;
  return ++nLigne < m_table.nGetNbLignes();
}

bool CTableTotaux::bLigneExclue(int64_t nLigne) {
  return (m_table.nGetDrapeauxLigne(nLigne) & ox::kRowHiddenInGroup) != 0;
}

void CTableTotaux::GetValeurCellule(int64_t nLigne, int32_t nColonne, CValeur& valeur) {
  // A missing cell empties the value, so a caller that reuses one variable doesn't count the
  // previous row's value again.
  if (const CValeur* pclValeur = m_table.pclGetValeurCellule(nColonne, nLigne, 0))
    valeur.Affecte(*pclValeur);
  else
    valeur.Vide();
}

bool CTableTotaux::bALigne(int64_t nLigne) { return m_table.pclGetCellulesLigne(nLigne) != nullptr; }

RECT CTableTotaux::GetRectTotaux(bool /*bPropre*/) { return m_table.rcGetZoneTotaux(); }

void CTableTotaux::InvalideRect(const RECT& rect, uint32_t /*nDrapeaux*/) {
  // The window test matters because InvalidateRect with a null handle invalidates every window on
  // the desktop. FALSE leaves the background unerased.
  if (m_table.hGetHwnd() && !IsRectEmpty(&rect)) InvalidateRect(m_table.hGetHwnd(), &rect, FALSE);
}

// Only marks the area, like InvalideRect: the drawing comes with the window's next paint, not
// before this returns.
void CTableTotaux::RedessineRect(const RECT& rect, uint32_t nDrapeaux) { InvalideRect(rect, nDrapeaux); }

int32_t CTableTotaux::nGetDpi() { return m_table.nGetDpi(0); }

int32_t CTableTotaux::nGetHauteurLigne() { return m_table.nHauteurLigneDefaut(); }

// The height of a line of text in the rows' styles, the taller of the two.
int32_t CTableTotaux::nGetHauteurPolice() {
  // Rows 0 and 1 stand for the two row styles: heights of 14 and 16 give 16. If neither has a
  // style, the default row height is returned.
  int32_t nHauteur = 0;
  for (int64_t nLigne : {0, 1})
    if (CStyleTexte* pclStyle = m_table.pclGetStyleLigne(nLigne))
      nHauteur = std::max(nHauteur, pclStyle->nHauteurLigne(nullptr));
  return nHauteur > 0 ? nHauteur : m_table.nHauteurLigneDefaut();
}

int32_t CTableTotaux::nGetDecalageHorizontal() { return m_table.m_nPositionHorizontale; }

uint32_t CTableTotaux::nGetPageCode() { return m_table.nGetPageCode(); }

void CTableTotaux::LitTexte(CFluxMemoire& flux, CChaine& sTexte) {
  // As the table's other texts: a caption of older tools is 8-bit text in the code page of the table's texts.
  const uint32_t nPageCode = m_table.nGetPageCode();
  ox::LitTexte(flux, sTexte, nPageCode != 0 ? nPageCode : ox::kLegacyCodePage);
}

bool CTableTotaux::bLignesAttachees() { return m_table.m_bTotauxActifs != 0; }

void CTableTotaux::FormateTotal(int32_t nColonne, const CValeur& valeur, const wchar_t* pszMasque, CChaine& sTexte) {
  // A total is written as its column writes a value under the total's mask.
  m_table.FormateValeurColonne(nColonne, valeur, pszMasque, sTexte);
}

// ---- Drawing

int32_t CTableTotaux::nHauteurAEchelle(int32_t nHauteur96) { return ox::nHauteurLigneAEchelle(m_table, nHauteur96); }

uint32_t CTableTotaux::nGetCouleurFondTotaux() {
  // The first row's background, or the window's without one.
  uint32_t nFond = ox::kCouleurFondFenetre;
  if (CStyleTexte* pclPremiere = m_table.pclGetStyleLigne(0);
      pclPremiere && !bCouleurParDefaut(pclPremiere->nGetCouleurFond()))
    nFond = pclPremiere->nGetCouleurFond();
  return nFond;
}

// A transposed table lays its totals lines side by side, as it lays its rows.
bool CTableTotaux::bHorizontal() { return m_table.m_bTransposee != 0; }

bool CTableTotaux::bAPeintre() { return m_table.pclGetPeintreTable() != nullptr; }

// Without a painter, this and the two drawing methods below do nothing; bAPeintre tells the caller
// beforehand.
void CTableTotaux::DessineSeparateurTotaux(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur) {
  if (CPeintreTable* pclPeintre = m_table.pclGetPeintreTable())
    pclPeintre->DessineLigneHorizontale(contexte, x, y, nLongueur, true);
}

// The rectangle is passed on by non-const reference, so any change the painter makes to it reaches
// the caller.
void CTableTotaux::DessineLigneTotaux(int32_t nGenre, CContexteDessin& contexte, RECT& rect,
                                      const std::vector<CChaine>& masques) {
  if (CPeintreTable* pclPeintre = m_table.pclGetPeintreTable())
    pclPeintre->DessineLigneTotaux(nGenre, contexte, rect, masques);
}

void CTableTotaux::DessineLibelleTotal(int32_t nGenre, CContexteDessin& contexte, const RECT& rect) {
  if (CPeintreTable* pclPeintre = m_table.pclGetPeintreTable()) pclPeintre->DessineLibelleTotal(nGenre, contexte, rect);
}
