// The column's width under zoom, its display at opening, its state under a restriction level, its frozen flag, its
// special-row options and its multi-line and text-kind settings.
#include <windows.h>

#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_style.h"
#include "draw/text/cell_attributes.h"

namespace {
// Keeps a column's width, visibility, state and text options, and passes their changes on to its
// cell control and its owning table. The width is stored without zoom and scaled on each reading,
// while the setters store their value first and then have the table lay out and repaint, if it has
// a window. Most methods reach the table through m_pclProprietaire, which may be null or no table,
// and then only the column's own fields change. The remaining queries combine these fields with
// the cell control's type to tell how a cell is edited or drawn.
constexpr int32_t kNiveauMasque = 4;  // the restriction level that keeps a column hidden
// Options 0 to 9 each own one bit, so option 9 is 512. Any other number gives the mask 0, which
// sets nothing, clears nothing and always tests as off.
constexpr int32_t kNombreOptionsLignes = 10;
constexpr int32_t kTypeCelluleLibelle = 3;
constexpr int32_t kTypeCelluleConteneur31 = 31;
constexpr int32_t kTypeCelluleImage = 8;
constexpr int32_t kTypeCelluleNotation = 85;
constexpr int32_t kGenreCadrePlat = 1;
// the frame that every cell control draws in a column

uint32_t nMasqueOption(int32_t nGenre) { return nGenre >= 0 && nGenre < kNombreOptionsLignes ? 1u << nGenre : 0u; }

// After a change of a special-row option: the totals area takes its height from the options, so the rows shown
// above it are counted again.
void RedisposeLignesSpeciales(CChamp* pclProprietaire) {
  CChampTable* pclTable = pclProprietaire ? pclProprietaire->pclGetChampTable() : nullptr;
  // Without a table window there is nothing to lay out, but the caller has already stored the
  // option.
  if (!pclTable || !pclTable->bAFenetreSysteme()) return;
  pclTable->RecalculeAffichage(0, nullptr);
  InvalidateRect(pclTable->hGetHwnd(), nullptr, FALSE);
}

// The owner's zoom percentage; a column without an owning table has none (100).
int32_t nZoomDe(CChamp* pclProprietaire) {
  CChampTable* pclTable = pclProprietaire ? pclProprietaire->pclGetChampTable() : nullptr;
  return pclTable ? pclTable->nGetZoom() : 100;
}
}  // namespace

int32_t CColonne::nGetValeurZoom() const {
  const int32_t nZoom = nZoomDe(m_pclProprietaire);
  // MulDiv rounds to the nearest unit: a width of 101 at zoom 150 gives 152. A zoom of 0 or less
  // counts as no zoom here and in SetValeurZoom, which also keeps the division there away from 0.
  return nZoom == 100 || nZoom <= 0 ? m_nLargeur : MulDiv(m_nLargeur, nZoom, 100);
}

// Takes a width as displayed and stores it without zoom, the inverse of nGetValeurZoom up to
// rounding. At zoom 150, 152 is stored as 101; at zoom 50, a stored 101 reads as 51, and setting
// 51 stores 102.
void CColonne::SetValeurZoom(int32_t nLargeur) {
  const int32_t nZoom = nZoomDe(m_pclProprietaire);
  m_nLargeur = nZoom == 100 || nZoom <= 0 ? nLargeur : MulDiv(nLargeur, 100, nZoom);
}

// The zoom stays in the result; only the DPI is taken out.
int32_t CColonne::nGetLargeur96() {
  const int32_t nLargeur = nGetValeurZoom();
  return m_pclProprietaire ? m_pclProprietaire->nDpiVers96(nLargeur) : nLargeur;
}

void CColonne::ReinitialiseAffichage() {
  m_nLargeur = m_pclProprietaire ? m_pclProprietaire->nDpiDepuis96(m_nLargeurInitiale) : m_nLargeurInitiale;
  m_bVisible = m_nNiveauRestriction == kNiveauMasque ? 0 : m_bVisibleOuverture;
}

// Compares against the same starting width and visibility that ReinitialiseAffichage restores, so
// the two must change together. Visibility is compared as true or false, because the stored words
// may hold other nonzero values.
bool CColonne::bAffichageModifie() {
  const int32_t nInitiale =
      m_pclProprietaire ? m_pclProprietaire->nDpiDepuis96(m_nLargeurInitiale) : m_nLargeurInitiale;
  const int32_t bVisibleInitial = m_nNiveauRestriction == kNiveauMasque ? 0 : m_bVisibleOuverture;
  return m_nLargeur != nInitiale || (m_bVisible != 0) != (bVisibleInitial != 0);
}

// The restriction level can only replace the requested state: level 2 turns 0 into 1, level 3
// turns 0 and 1 into 4, and level 4 turns everything into 2. At level 3, a request for 2 therefore
// stays 2.
void CColonne::SetEtat(int32_t nEtat) {
  int32_t nCombine = nEtat;
  switch (m_nNiveauRestriction) {
    case 2:
      if (nEtat == 0) nCombine = 1;
      break;
    case 3:
      if (nEtat == 0 || nEtat == 1) nCombine = 4;
      break;
    case kNiveauMasque:
      nCombine = 2;
      break;
    default:
      break;
  }
  m_nEtat = nCombine;
  // A forced state keeps the cell control as it is, while the column still records the combined
  // state.
  if (!m_bEtatForce && m_pclChampCellule) m_pclChampCellule->SetEtat(nCombine);
}

void CColonne::SetFigee(bool bActif) {
  m_bFigee = bActif ? 1 : 0;
  // The frozen part's width changes what scrolls: the table lays its columns out again.
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  if (!pclTable || !pclTable->bAFenetreSysteme()) return;
  pclTable->CalculeDefilementHorizontal();
  pclTable->RecalculeAffichage(0, nullptr);
  InvalidateRect(pclTable->hGetHwnd(), nullptr, TRUE);
}

void CColonne::SetOptionLigneSpeciale(int32_t nGenre, bool bActive, bool bForced) {
  const uint32_t nMasque = nMasqueOption(nGenre);
  m_nMasqueOptions = bActive ? m_nMasqueOptions | nMasque : m_nMasqueOptions & ~nMasque;
  // The forced mark lives only as long as the option is on and was last set as forced; switching
  // it off or setting it unforced clears the mark.
  m_nMasqueOptionsForcees = bActive && bForced ? m_nMasqueOptionsForcees | nMasque : m_nMasqueOptionsForcees & ~nMasque;
  RedisposeLignesSpeciales(m_pclProprietaire);
}

void CColonne::ChangeOptionLigneSpeciale(int32_t nGenre, bool bActive) {
  SetOptionLigneSpeciale(nGenre, bActive, false);
  RedisposeLignesSpeciales(m_pclProprietaire);
}

// A forced option answers false although its bit is set. Option 3 has the mask 8: set as forced, 8
// is in both masks and the answer is false.
bool CColonne::bOptionLigneSpeciale(int32_t nGenre) {
  const uint32_t nMasque = nMasqueOption(nGenre);
  return (m_nMasqueOptions & nMasque) != 0 && (m_nMasqueOptionsForcees & nMasque) == 0;
}

void CColonne::SetMultiligne(bool bActif) {
  // A direct setting cancels the mark of a table-wide one, which is why SetMultiligneTable sets
  // its mark only after calling this method.
  m_bMultiligneTable = 0;
  m_bMultiligne = bActif ? 1 : 0;
  if (!m_pclChampCellule) return;
  CValeur valeur(static_cast<int32_t>(bActif ? 1 : 0));
  m_pclChampCellule->bSetProprieteParId(static_cast<Property>(39), valeur, nullptr);
}

void CColonne::SetMultiligneTable(bool bActif) {
  // When the mark already matches, nothing is touched: switching off a table-wide setting that was
  // never on leaves the column's own multi-line setting alone and does not end an edit.
  if ((m_bMultiligneTable != 0) == bActif) return;
  // The edit in progress ends first: its control changes under it.
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  if (pclTable && pclTable->m_bEnSaisie) pclTable->TermineSaisieCellule(0);
  SetMultiligne(bActif);
  m_bMultiligneTable = bActif ? 1 : 0;
  if (!pclTable || !pclTable->bAFenetreSysteme()) return;
  pclTable->RecalculeHauteursLignes(0);
  InvalidateRect(pclTable->hGetHwnd(), nullptr, TRUE);
}

// A multi-line edit column wraps unless its control scrolls horizontally by itself, and any of the
// three flags overrides that. If the control is not an edit, nothing prevents the wrap.
bool CColonne::bRetourLigneAuto() {
  if (m_nTypeCellule != ox::kColumnKindEdit || !m_bMultiligne) return false;
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_pclChampCellule);
  const bool bSansCoupure = pclSaisie && pclSaisie->m_bDefilementAutoH;
  return !bSansCoupure || m_bRetourLigne || m_bMultiligneTable || m_bOptionAffichage;
}

bool CColonne::bMultiligneTableAuto() { return m_bMultiligneTable && bRetourLigneAuto(); }

bool CColonne::bSetGenreTexte(int32_t nGenre) {
  bool bAccepte = true;
  switch (m_nTypeCellule) {
    // The edit, the label and the combo box lay their texts out by the kind (a combo in its list and edit parts).
    case ox::kColumnKindEdit:
    case kTypeCelluleLibelle:
    case ox::kColumnKindCombo: {
      CValeur valeur(nGenre);
      if (m_pclChampCellule) m_pclChampCellule->bSetProprieteParId(Property::HorizontalAlignment, valeur, nullptr);
      break;
    }
    // These types accept the kind and store it, but their control is not told. Types not listed
    // refuse it and keep the old kind.
    case ox::kColumnKindCheckBox:
    case ox::kColumnKindProgress:
    case kTypeCelluleConteneur31:
    case ox::kColumnKindContainer:
      break;
    default:
      bAccepte = false;
      break;
  }
  if (bAccepte) m_nGenreTexte = nGenre;
  return bAccepte;
}

bool CColonne::bMotDePasse() {
  if (m_nTypeCellule != ox::kColumnKindEdit) return false;
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_pclChampCellule);
  return pclSaisie && pclSaisie->bEstMotDePasse();
}

const wchar_t* CColonne::pszNomProprietaire() {
  return m_pclProprietaire ? m_pclProprietaire->pszGetNom() : L"(_NULL)";
}

void* CColonne::pclGetInterfaceCellule() { return m_pclChampCellule ? m_pclChampCellule->pclGetInterface() : nullptr; }

HWND CColonne::hFenetreSaisie() {
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  // The window is given only while the table is editing, in whichever column, unlike
  // hGetFenetreSysteme, which gives it at any time.
  return pclTable && pclTable->m_bEnSaisie && m_pclChampCellule ? m_pclChampCellule->hGetHwnd() : nullptr;
}

bool CColonne::bCelluleAvecCadre() {
  if (m_nTypeCellule == ox::kColumnKindCheckBox || !m_pclChampCellule) return false;
  CElementStyle* pclStyle = m_pclChampCellule->pclGetStyle();
  return pclStyle && pclStyle->cadre().nGenre != kGenreCadrePlat;
}

CObjet* CColonne::pclGetParent() { return m_pclProprietaire ? m_pclProprietaire->pclGetParent() : nullptr; }

// A column has no children to search, so it can only match its own name. An outward search that
// fails here goes on in the owner.
CObjet* CColonne::pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) {
  if (nGenre == ox::kFindChildren || nGenre == ox::kFindIndexOnly || !pszNom || !*pszNom) return nullptr;
  if (bEstNomme(pszNom)) return this;
  if (nGenre == ox::kFindOutward && m_pclProprietaire) return m_pclProprietaire->pclChercheObjet(pszNom, nGenre);
  return nullptr;
}

HWND CColonne::hGetFenetreSysteme() { return m_pclChampCellule ? m_pclChampCellule->hGetHwnd() : nullptr; }

// Answers true only if no setting, cell type, content or style calls for more than plain text. The
// tests on the column's own fields come first, so the scan of the rows is reached only when they
// pass.
bool CColonne::bTexteSimple() {
  if (m_nGenreTexte != 0 || m_bMultiligne || m_nEllipse != 0 || m_bProp11C || !m_pclChampCellule) return false;
  switch (m_nTypeCellule) {
    case kTypeCelluleImage:
    case ox::kColumnKindProgress:
    case kTypeCelluleNotation:
    case kTypeCelluleConteneur31:
    case ox::kColumnKindContainer:
    case ox::kColumnKindPlanning:
      return false;
    case ox::kColumnKindCombo:
      if (m_nModeBoutonCombo != 0) return false;
      break;
    default:
      break;
  }
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  if (m_nTypeCellule == ox::kColumnKindEdit) {
    auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_pclChampCellule);
    if (pclSaisie && pclSaisie->bEstRTF()) return false;
    // A rich text in a shown row needs the rich editor.
    const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonne(this) : -1;
    if (nColonne >= 0) {
      const int64_t nFin = pclTable->m_nPremiereLigneVisible + pclTable->m_nNbLignesAffichees;
      // Only the displayed rows are read, so the answer can change with scrolling. The second
      // bound covers a view that extends past the last row: from row 10 with 5 rows shown and 12
      // in the table, rows 10 and 11 are read.
      for (int64_t r = pclTable->m_nPremiereLigneVisible; r < nFin && r < pclTable->nGetNbLignes(); ++r) {
        const CCelluleTable* pclCellule = pclTable->pclGetCellule(nColonne, r, 1);
        CValeur porteur;
        if (pclCellule && pclCellule->valeur.bEstChaine() &&
            bEstTexteRTF(pszValeurEnChaine(pclCellule->valeur, porteur)))
          return false;
      }
    }
  }
  // A cell control whose reading direction differs from its owner's also rules out plain text.
  if (m_pclProprietaire && m_pclChampCellule->bEstDroiteAGauche() != m_pclProprietaire->bEstDroiteAGauche())
    return false;
  // A style of the button kinds draws its cells as buttons.
  if (const auto* pclInfo = dynamic_cast<const CInfoCellule*>(m_pclStyle);
      pclInfo && pclInfo->nGetGenre() >= ox::kGenreCelluleBoutonPremier &&
      pclInfo->nGetGenre() <= ox::kGenreCelluleBoutonDernier)
    return false;
  return true;
}
