// The column's properties: those it keeps itself, those with logic of their own, those it hands to its cell
// control by number, and the native readers behind the generic getters (position, size, state, count).
#include <windows.h>

#include "bridge/values/vm_calc_binding.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_warnings.h"
#include "controls/base/property_table.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table_column_property_access.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "draw/text/cell_attributes.h"
#include "draw/text/text_style.h"

namespace {
// At this restriction level SetVisibiliteInterne stores the column as hidden, whatever visibility
// was asked for.
constexpr int32_t kNiveauMasque = 4;
// Cells of this kind get their type number without a question to the cell control, and they refuse
// a vertical alignment.
constexpr int32_t kTypeCelluleImage = 8;
constexpr int32_t kEtatVisibleForce = 0x4000;  // a state with this bit shows the column first
constexpr int32_t kEtatMasque = 2;             // the state that hides the column
// These three colours mean that the column has no colour of its own. The colour readers answer -1
// for the first two, and -1 written back is 0xFFFFFFFF, so a value that was read as "none" can be
// written again without creating a colour.
constexpr uint32_t kCouleurDefaut = 0xFF000000;
constexpr uint32_t kCouleurAucune = 0xFFFFFFFF;
constexpr uint32_t kCouleurRemiseAZero = 0xFFFFFFFD;
constexpr int32_t kErreurGenreTexte = 10069;
// Property 65's column bits.
constexpr uint32_t kOption16 = 0x10000;
constexpr uint32_t kOption17 = 0x20000;
constexpr uint32_t kOption18 = 0x40000;

using ox::column_properties::Lecture;
using ox::column_properties::nEntier;
using ox::column_properties::pclTableDe;
using ox::column_properties::RedessineTable;

// A column outside any table counts as not being edited.
bool bEditionEnPlace(const CColonne& colonne) {
  CChampTable* pclTable = pclTableDe(colonne);
  return pclTable && pclTable->m_bEnSaisie;
}

bool bCouleurNeutre(uint32_t nCouleur) {
  return nCouleur == kCouleurDefaut || nCouleur == kCouleurAucune || nCouleur == kCouleurRemiseAZero;
}

// A property of the cell control, read; the empty text when the cell control has none or refuses it.
void LitCellule(CColonne& colonne, Property nPropriete, CValeur& resultat) {
  ox::column_properties::LitCellule(colonne, nPropriete, resultat, Lecture::Texte);
}

// The cell control's answer is dropped: a refused write, or a column without a cell control,
// passes silently. Callers that need an error must raise it themselves, as the alignment
// properties do.
void EcritCellule(CColonne& colonne, Property nPropriete, CValeur& valeur) {
  if (CChamp* pclCellule = colonne.pclGetChampCellule()) pclCellule->bSetProprieteParId(nPropriete, valeur, nullptr);
}

// The column's kind, the class of its control and the control's input type must all agree. A
// missing control gives a null cast and so false.
bool bSaisieTexte(CColonne& colonne) {
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(colonne.pclGetChampCellule());
  return colonne.nGetTypeCellule() == ox::kColumnKindEdit && pclSaisie && pclSaisie->eGetTypeSaisie() == ox::kEditText;
}

// Properties 42, 150 and 184: the edit cell of text kind's own, false for every other cell.
void LitOptionTexte(CColonne& colonne, Property nPropriete, CValeur& resultat) {
  if (bSaisieTexte(colonne)) {
    LitCellule(colonne, nPropriete, resultat);
    return;
  }
  resultat.SetEntier(0);
}

// For any other cell the write is ignored without an error and the table is not redrawn.
void EcritOptionTexte(CColonne& colonne, Property nPropriete, CValeur& valeur) {
  if (!bSaisieTexte(colonne)) return;
  EcritCellule(colonne, nPropriete, valeur);
  RedessineTable(colonne);
}

// Properties 5 and 143, the title: the header is drawn again and may grow with it.
ox::PropertyChange ChangeTitre(CColonne& colonne, CValeur& valeur) {
  CValeur porteur;
  // The pointer may lead into the carrier's text, so the carrier has to live as long as the title
  // is in use.
  const wchar_t* pszTitre = pszValeurEnChaine(valeur, porteur);
  // The same title written again stops here, which spares the redraw and the new computation of
  // the header height.
  if (wcscmp(pszTitre, colonne.m_sTitre.pszOuVide()) == 0) return ox::PropertyChange::Unchanged;
  colonne.m_sTitre.Affecte(pszTitre);
  // The table keeps no list of its columns' titles apart from the columns: the header reads each column's own.
  if (CChampTable* pclTable = pclTableDe(colonne); pclTable && pclTable->bAFenetreSysteme()) {
    pclTable->InvalideTout(0);
    pclTable->MajHauteurEntete(true);
  }
  return ox::PropertyChange::Changed;
}

// The column's text kinds refused: the table's name, the column's and the cell control's kind.
[[noreturn]] void ErreurGenreTexte(CColonne& colonne) {
  CChaine sGenre;
  // Without a cell control the kind stays empty and the message is raised with an empty text in
  // its place.
  if (CChamp* pclCellule = colonne.pclGetChampCellule()) pclCellule->sGetTexteHote(sGenre);
  throw _CXErrorModule1(kErreurGenreTexte, colonne.pszNomProprietaire(), colonne.pszGetNom(), sGenre.pszOuVide());
}
}  // namespace

// ---- Cell-control properties by number

void CColonne::SetProprieteCellule(int32_t nPropriete, const CValeur& valeur, uint32_t nDrapeaux) {
  if (!m_pclChampCellule) return;
  // The value received is const, while the cell control is handed a value it may modify, hence the
  // copy.
  CValeur copie(valeur);
  m_pclChampCellule->SetProprieteParId(static_cast<Property>(nPropriete), copie);
  // Either of the two flags is enough for a redraw. With neither, the caller has to have the table
  // drawn again when the property shows.
  if (nDrapeaux & (ox::column_properties::kRedessineTable | ox::column_properties::kRedessineTableBis))
    RedessineTable(*this);
}

// The default replaces the result both when there is no cell control and when the control refuses
// the property. A null default gives the empty text.
void CColonne::GetProprieteCelluleTexte(int32_t nPropriete, CValeur& resultat, const wchar_t* pszDefaut) {
  if (!m_pclChampCellule ||
      !m_pclChampCellule->bGetProprieteParId(static_cast<Property>(nPropriete), resultat, nullptr))
    resultat.SetChaine(pszDefaut ? pszDefaut : L"");
}

// False means no control or a refusal. Without a control the result is left exactly as the caller
// passed it.
bool CColonne::bGetProprieteCellule(int32_t nPropriete, CValeur& resultat) {
  return m_pclChampCellule &&
         m_pclChampCellule->bGetProprieteParId(static_cast<Property>(nPropriete), resultat, nullptr);
}

// The answer is not passed on, so without a cell control the caller finds its own value unchanged
// in the result.
void CColonne::GetFormatAffichage(CValeur& resultat) {
  bGetProprieteCellule(static_cast<int32_t>(Property::DisplayFormat), resultat);
}

void CColonne::GetMasqueSaisie(CValeur& resultat) {
  bGetProprieteCellule(static_cast<int32_t>(Property::InputMask), resultat);
}

// ---- Native readers

int32_t CColonne::nGetNombreElements() {
  CValeur nombre;
  // A cell control that has no count, or no control at all, reads as zero elements.
  return bGetProprieteCellule(static_cast<int32_t>(Property::Count), nombre) ? nValeurEntier(nombre) : 0;
}

// The column's stored state answers when it is forced or when there is no control to ask;
// otherwise the control's display state does. SetEtatPropriete calls this before and after its
// change, so what it compares is the state as seen from outside, not the stored number.
int32_t CColonne::nGetEtat() {
  if (m_bEtatForce || !m_pclChampCellule) return m_nEtat;
  return m_pclChampCellule->EtatAffichage().nEtat;
}

// Without a window the control is not asked and the answer is false. The writer of the same
// property applies the same condition.
bool CColonne::bGetEtatCoche() {
  if (!m_pclChampCellule || !m_pclChampCellule->bAFenetreSysteme()) return false;
  CValeur coche;
  return bGetProprieteCellule(static_cast<int32_t>(Property::Checked), coche) && bValeurBooleen(coche) != 0;
}

// The result is in the owner's units, and 0 when the column has no table or is not found in it.
// The scroll offset comes off in screen pixels, before the conversion: a strip starting at 300
// with the table scrolled by 120 gives 180, while a column with m_bFigee set stays at 300.
int32_t CColonne::nGetX() {
  CChampTable* pclTable = pclTableDe(*this);
  const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonne(this) : -1;
  if (nColonne < 0) return 0;
  int32_t x = pclTable->rcGetColonne(nColonne, ox::kTableStripFrameOffset | ox::kTableStripLeftToRight).left;
  if (!m_bFigee) x -= pclTable->m_nPositionHorizontale;
  return nEcranVersUniteChamp(x);
}

// The top is read with the title strip included in the rectangle. As for the horizontal position,
// a column that is in no table answers 0.
int32_t CColonne::nGetY() {
  CChampTable* pclTable = pclTableDe(*this);
  const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonne(this) : -1;
  if (nColonne < 0) return 0;
  return nEcranVersUniteChamp(pclTable->rcGetColonne(nColonne, ox::kTableStripWithTitle).top);
}

int32_t CColonne::nGetLargeur() { return nEcranVersUniteChamp(nGetValeurZoom()); }

int32_t CColonne::nGetHauteur() {
  CChampTable* pclTable = pclTableDe(*this);
  // The table's own height, as its property 10 reads it, with or without a window.
  return pclTable ? nEcranVersUniteChamp(pclTable->Geometrie().nHauteur) : 0;
}

bool CColonne::bEstVisible() { return m_bVisible != 0; }

// ---- Lengths

int32_t CColonne::nGetLargeurInitialeEcran() {
  // The width is kept for 96 dpi and scaled on each reading, so it follows the owner's dpi.
  // Without an owner there is no dpi to apply and the stored number is returned as it is.
  return m_pclProprietaire ? m_pclProprietaire->nDpiDepuis96(m_nLargeurInitiale) : m_nLargeurInitiale;
}

void CColonne::SetLargeurInitialeEcran(int32_t nLargeur) {
  m_nLargeurInitiale = m_pclProprietaire ? m_pclProprietaire->nDpiVers96(nLargeur) : nLargeur;
}

// Scaling to 96 dpi and back can lose a pixel: at 144 dpi a screen width of 100 is 66.67, and the
// whole number kept for it need not scale back to 100. The exact screen width is therefore
// remembered beside the 96 dpi one and returned while it still applies.
int32_t CColonne::nGetLargeurMinEcran() const {
  if (!m_pclProprietaire) return m_nLargeurMin;
  const ox::ColumnScreenLength& donnee = m_largeurMinEcran;
  // The remembered width holds while the stored minimum is the one it was computed with and the
  // dpi is unchanged. If the minimum was assigned directly, or the owner moved to another dpi, the
  // width is scaled afresh. The scaled design dpi serves as the mark of the current dpi.
  if (donnee.n96 == m_nLargeurMin && donnee.nDpi == m_pclProprietaire->nDpiDepuis96(ox::kDesignDpi))
    return donnee.nEcran;
  return m_pclProprietaire->nDpiDepuis96(m_nLargeurMin);
}

void CColonne::SetLargeurMinEcran(int32_t nLargeur) {
  if (!m_pclProprietaire) {
    m_nLargeurMin = nLargeur;
    return;
  }
  // This has to come before the record below, which copies the new minimum as its validity mark.
  m_nLargeurMin = m_pclProprietaire->nDpiVers96(nLargeur);
  m_largeurMinEcran = {nLargeur, m_pclProprietaire->nDpiDepuis96(ox::kDesignDpi), m_nLargeurMin};
}

// Lengths leave the column through here, in the owner's units. Without an owner they stay in
// screen pixels.
int32_t CColonne::nEcranVersUniteChamp(int32_t nLongueur) {
  return m_pclProprietaire ? m_pclProprietaire->nLongueurDepuisEcran(nLongueur) : nLongueur;
}

// The way in, opposite to nEcranVersUniteChamp: the value is made an integer first and converted
// to screen pixels after.
int32_t CColonne::nValeurVersEcran(const CValeur& valeur) {
  const int32_t n = nValeurEnEntier(m_pclProprietaire, false, valeur, 0);
  return m_pclProprietaire ? m_pclProprietaire->nLongueurVersEcran(n) : n;
}

// ---- Visibility and the column's own text style

void CColonne::SetVisibiliteInterne(bool bVisible) {
  // The restriction level can overrule the request, so callers must read m_bVisible again
  // afterwards instead of relying on what they asked for. The notification goes out on a real
  // change of the stored value: showing a hidden column at the masked level stores 0 again and
  // notifies nothing.
  const int32_t bAvant = m_bVisible;
  m_bVisible = m_nNiveauRestriction == kNiveauMasque ? 0 : (bVisible ? 1 : 0);
  // This mark records that the column has been shown at least once; hiding the column does not
  // clear it here.
  if (m_bVisible == 1) m_bDejaVisible = 1;
  if (m_bVisible != bAvant) NotifieVisibilite();
}

// The style is created at the first need and belongs to the column until SupprimeStylePropre. Code
// that merely reads should test m_pclStyle instead, since a call here gives the column a style of
// its own.
CStyleTexte* CColonne::pclGetStylePropre() {
  if (m_pclStyle) return m_pclStyle;
  CChampTable* pclTable = pclTableDe(*this);
  // The cells' display data as well: the background kind and fill that its cells take when they have none of their
  // own.
  m_pclStyle = new CInfoCellule(nullptr);
  // The qualified call copies the text style part alone, font included, and leaves the cell
  // display data as constructed. Without a table or a row style the new style keeps its initial
  // values.
  if (CStyleTexte* pclLigne = pclTable ? pclTable->pclGetStyleLigne(0) : nullptr)
    m_pclStyle->CStyleTexte::Copie(*pclLigne);
  // The colours copied from the row style are cleared, otherwise they would read as colours chosen
  // for this column, and the background property would keep the style for their sake.
  m_pclStyle->SetCouleur(kCouleurDefaut);
  m_pclStyle->SetCouleurFond(kCouleurDefaut);
  return m_pclStyle;
}

// The font is not a copy: it lives in the column's style if there is one, otherwise in the table's
// row style. A pointer into the column's style is no longer valid after SupprimeStylePropre.
// Without a table the answer is null even when the column has a style.
CPolice* CColonne::pclGetPolice() {
  CChampTable* pclTable = pclTableDe(*this);
  if (!pclTable) return nullptr;
  if (m_pclStyle) return &m_pclStyle->police();
  CStyleTexte* pclLigne = pclTable->pclGetStyleLigne(0);
  return pclLigne ? &pclLigne->police() : nullptr;
}

void CColonne::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  CStyleTexte* pclStyle = pclGetStylePropre();
  pclStyle->SetPolice(police);
  // kKeepColour changes the font alone and leaves the column's text colour as it was.
  if (nCouleur != ox::kKeepColour) pclStyle->SetCouleur(nCouleur);
  RedessineTable(*this);
}

// The column's font and both its colours go together. The pointer is cleared so that readers fall
// back to the table's style and pclGetStylePropre can build a new one.
void CColonne::SupprimeStylePropre() {
  delete m_pclStyle;
  m_pclStyle = nullptr;
}

// The order matters: the table's free width is settled while the column still has its old
// visibility, then the control's window, then the stored flag, and the layout last, since it
// depends on that flag. With an anchoring width of 80, hiding adds 80 to the width given back and
// showing takes 80 off.
void CColonne::SetVisibilite(bool bVisible) {
  CChampTable* pclTable = pclTableDe(*this);
  const bool bAvant = m_bVisible != 0;
  // The row layout at the end takes no answer of the table noted here: the table keeps no visibility state of its
  // own for it to hand back.
  // A table with no stretching column whose columns fill its width (within 10 pixels) gives the column's anchoring
  // width out of its free width when the column shows, and takes it back when it hides.
  if (bVisible != bAvant && pclTable && pclTable->m_nColonneEtiree == -1 && pclTable->bColonnesRemplissentLargeur())
    pclTable->m_nLargeurRendue += bVisible ? -m_nLargeurRefAncrage : m_nLargeurRefAncrage;
  // Hiding the column hides its control at once. Showing it brings the window back only during
  // in-place editing, because outside editing the control has no place on a row. SW_SHOWNA shows
  // it without activating it.
  if (bVisible != bAvant && m_pclChampCellule && m_pclChampCellule->bAFenetreSysteme()) {
    HWND hCellule = m_pclChampCellule->hGetHwnd();
    if (!bVisible)
      ShowWindow(hCellule, SW_HIDE);
    else if (bEditionEnPlace(*this) && !IsWindowVisible(hCellule))
      ShowWindow(hCellule, SW_SHOWNA);
  }
  // From here on the tests read m_bVisible and not the parameter, because the restriction level
  // may have kept the column hidden.
  SetVisibiliteInterne(bVisible);
  // A column shown again while the table edits in place gets its control on the edited row.
  if (!bAvant && m_bVisible && pclTable && pclTable->m_bEnSaisie) pclTable->ReplaceControlesEdition(1);
  if ((m_bVisible != 0) != bAvant && pclTable && pclTable->GetAffichageActif())
    pclTable->NotifiePositionColonnesApres(pclTable->nGetPositionAffichageColonne(pclTable->nGetIndiceColonne(this)));
  // The columns are narrower or wider by this one: the bar across follows.
  if ((m_bVisible != 0) != bAvant && pclTable) pclTable->CalculeDefilementHorizontal();
  // This refresh runs even when the visibility did not change.
  if (pclTable) pclTable->RafraichitApresChangementColonne(m_bMultiligne != 0, pclTable->nGetNbLignes());
}

// ---- The column's property table

const ox::PropertyTable& CColonne::ProprietesClasse() {
  using ox::PropertyChange;
  // The table is built once, at the first call, and shared by all columns, so the lambdas capture
  // nothing and receive the column as a parameter. A writer that returns PropertyChange can report
  // that nothing changed.
  static const ox::PropertyTable table = [] {
    ox::PropertyTable t = ox::PropertyTable::De<CColonne>(
      CObjet::ProprietesClasse(),
      {
          {Property::Value, nullptr, [](CColonne& c, CValeur& v) { c.SetValeurLigneEnCours(v); }},
          {Property::Type,
           [](CColonne& c, CValeur& r) {
             // The image kind answers its own number and does not depend on a cell control being
             // there.
             if (c.m_nTypeCellule == kTypeCelluleImage)
               r.SetEntier(kTypeCelluleImage);
             else
               LitCellule(c, Property::Type, r);
           },
           ox::kRefused},
          {Property::Tooltip, [](CColonne& c, CValeur& r) { LitCellule(c, Property::Tooltip, r); },
           [](CColonne& c, CValeur& v) {
             // The current tooltip is read first so that an identical text is not written to the
             // control again. Both texts are in use at once in the comparison, which is why each
             // has its own carrier.
             CValeur actuelle;
             LitCellule(c, Property::Tooltip, actuelle);
             CValeur porteurA;
             CValeur porteurB;
             if (wcscmp(pszValeurEnChaine(v, porteurA), pszValeurEnChaine(actuelle, porteurB)) != 0)
               EcritCellule(c, Property::Tooltip, v);
           }},
          {Property::Caption, [](CColonne& c, CValeur& r) { r.SetChaine(c.m_sTitre.pszOuVide()); },
           [](CColonne& c, CValeur& v) { return ChangeTitre(c, v); }},
          {Property::Captions, [](CColonne& c, CValeur& r) { r.SetChaine(c.m_sTitre.pszOuVide()); },
           [](CColonne& c, CValeur& v) { return ChangeTitre(c, v); }},
          {Property::Title, [](CColonne& c, CValeur& r) { r.SetChaine(c.m_sTitre.pszOuVide()); },
           [](CColonne& c, CValeur& v) { return ChangeTitre(c, v); }},
          {Property::Width, nullptr, [](CColonne& c, CValeur& v) { c.SetLargeur(c.nValeurVersEcran(v), 0); }},
          {Property::Cursor, [](CColonne& c, CValeur& r) { LitCellule(c, Property::Cursor, r); },
           [](CColonne& c, CValeur& v) { EcritCellule(c, Property::Cursor, v); }},
          {Property::TextColour,
           [](CColonne& c, CValeur& r) {
             // A column without a style and a column whose style has a neutral colour both read as
             // -1.
             const uint32_t n = c.m_pclStyle ? c.m_pclStyle->nGetCouleur() : kCouleurDefaut;
             r.SetEntier(n == kCouleurDefaut || n == kCouleurAucune ? -1 : static_cast<int32_t>(n));
           },
           [](CColonne& c, CValeur& v) {
             // A neutral colour drops the whole style, so the column's font and background go back
             // to the table's along with the text colour.
             const auto n = static_cast<uint32_t>(nEntier(c, v));
             if (bCouleurNeutre(n))
               c.SupprimeStylePropre();
             else
               c.pclGetStylePropre()->SetCouleur(n);
             RedessineTable(c);
           }},
          {Property::BackgroundColour,
           [](CColonne& c, CValeur& r) {
             // The stored background goes through nCouleurRGB before it is returned, unlike the
             // text colour, which is returned as stored.
             const uint32_t n = c.m_pclStyle ? c.m_pclStyle->nGetCouleurFond() : kCouleurDefaut;
             r.SetEntier(n == kCouleurDefaut || n == kCouleurAucune ? -1 : static_cast<int32_t>(nCouleurRGB(n)));
           },
           [](CColonne& c, CValeur& v) {
             const auto n = static_cast<uint32_t>(nEntier(c, v));
             // There are three cases. A real colour is stored, creating the style if needed. A
             // neutral one clears just the background when the column has a text colour of its
             // own: red text on blue becomes red text on the table's background. With no text
             // colour to keep, the style is removed.
             if (!bCouleurNeutre(n)) {
               c.pclGetStylePropre()->SetCouleurFond(n);
             } else if (c.m_pclStyle && c.m_pclStyle->nGetCouleur() != kCouleurDefaut &&
                        c.m_pclStyle->nGetCouleur() != kCouleurAucune) {
               c.m_pclStyle->SetCouleurFond(kCouleurDefaut);
             } else {
               c.SupprimeStylePropre();
             }
             // Only the column's strip changes, without erasing: its cells paint all of it.
             CChampTable* pclTable = pclTableDe(c);
             const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonne(&c) : -1;
             // An index of zero or more also proves that the table pointer is not null.
             if (nColonne >= 0 && pclTable->bAFenetreSysteme()) {
               const RECT rc = pclTable->rcGetColonne(nColonne, ox::kTableStripScrolled);
               InvalidateRect(pclTable->hGetHwnd(), &rc, FALSE);
             }
           }},
          {Property::State, nullptr, [](CColonne& c, CValeur& v) { c.SetEtatPropriete(nEntier(c, v)); }},
          {Property::Checked, nullptr,
           [](CColonne& c, CValeur& v) {
             // Without a window the write is ignored, in step with bGetEtatCoche, which then
             // answers false.
             if (c.m_pclChampCellule && c.m_pclChampCellule->bAFenetreSysteme())
               EcritCellule(c, Property::Checked, v);
           }},
          {Property::ColumnValue28, [](CColonne& c, CValeur& r) { LitCellule(c, Property::ColumnValue28, r); },
           [](CColonne& c, CValeur& v) {
             // While the table edits in place the cell control keeps what is being typed: no table setting lets
             // the column's value through then.
             if (!bEditionEnPlace(c) && c.m_pclChampCellule) {
               // The control may still hold another value than the current row's, so it is brought
               // up to date before the property is written to it. The value is handed over if the
               // comparison fails or finds a difference; equal values are left alone. Row -1 is
               // used when the column has no table.
               CValeur colonne;
               c.GetValeurCellule(colonne, pclTableDe(c) ? pclTableDe(c)->nGetLigneEnCours() : -1);
               CValeur cellule;
               LitCellule(c, Property::Value, cellule);
               int32_t bEgales = 0;
               if (nEgaliteValeurs(colonne, cellule, &bEgales) != 0 || !bEgales) c.DonneValeurCellule(colonne, false);
             }
             EcritCellule(c, Property::ColumnValue28, v);
           }},
          {Property::InitialWidth,
           [](CColonne& c, CValeur& r) { r.SetEntier(c.nEcranVersUniteChamp(c.nGetLargeurInitialeEcran())); },
           [](CColonne& c, CValeur& v) {
             c.SetLargeurInitialeEcran(c.nValeurVersEcran(v));
             // The anchoring width is read back from the stored width, not taken from the value,
             // so it carries the same rounding at 96 dpi.
             c.m_nLargeurRefAncrage = c.nGetLargeurInitialeEcran();
           }},
          {Property::Multiline, [](CColonne& c, CValeur& r) { r.SetEntier(c.m_bMultiligne); },
           [](CColonne& c, CValeur& v) {
             const bool b = bValeurBooleen(v) != 0;
             // Comparing booleans makes any non-zero flag equal to true, and an unchanged setting
             // skips the refresh.
             if (b == (c.m_bMultiligne != 0)) return PropertyChange::Unchanged;
             c.SetMultiligne(b);
             if (CChampTable* pclTable = pclTableDe(c)) pclTable->RafraichitApresChangementColonne(true, 0);
             return PropertyChange::Changed;
           }},
          {Property::HorizontalAlignment, [](CColonne& c, CValeur& r) { r.SetEntier(c.m_nGenreTexte); },
           [](CColonne& c, CValeur& v) {
             // A kind refused by the column ends in an exception, so the redraw below is reached
             // only after an accepted change.
             if (!c.bSetGenreTexte(nEntier(c, v))) ErreurGenreTexte(c);
             RedessineTable(c);
           }},
          {Property::VerticalAlignment, [](CColonne& c, CValeur& r) { r.SetEntier(c.m_nGenreTexteSecondaire); },
           [](CColonne& c, CValeur& v) {
             const int32_t n = nEntier(c, v);
             // The refusal comes before anything is stored, so an image column keeps its previous
             // alignment when the error is raised.
             if (c.m_nTypeCellule == kTypeCelluleImage) ErreurGenreTexte(c);
             c.m_nGenreTexteSecondaire = n;
             CValeur genre(n);
             EcritCellule(c, Property::VerticalAlignment, genre);
             RedessineTable(c);
           }},
          {Property::RichText, [](CColonne& c, Property p, CValeur& r) { LitOptionTexte(c, p, r); },
           [](CColonne& c, Property p, CValeur& v) { EcritOptionTexte(c, p, v); }},
          {Property::Link, [](CColonne& c, CValeur& r) { r.SetChaine(c.m_sLiaison.pszOuVide()); },
           [](CColonne& c, CValeur& v) {
             CValeur porteur;
             c.SetLiaison(pszValeurEnChaine(v, porteur));
             RedessineTable(c);
           }},
          {Property::DisplayedValue,
           [](CColonne& c, CValeur& r) {
             // A column that is in no table reads as the empty text. Without a current row the
             // column's own value is read with row -1. Otherwise the table supplies the value as
             // it displays it for that row.
             CChampTable* pclTable = pclTableDe(c);
             const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonne(&c) : -1;
             const int64_t nLigne = pclTable ? pclTable->nGetLigneEnCours() : -1;
             if (!pclTable || nColonne < 0) {
               r.SetChaine(L"");
             } else if (nLigne < 0) {
               c.GetValeurCellule(r, -1);
             } else {
               pclTable->AfficheValeurCellule(nLigne, nColonne, r);
             }
           },
           ox::kRefused},
          {Property::Options,
           [](CColonne& c, CValeur& r) {
             CValeur cellule;
             // The cell control's options and the column's three flags are merged into one number.
             // If the cell answers 5 and m_bDrapeau17 is set, the result is 0x20005. A control
             // that is missing or refuses counts as 0, and the column's flags are still reported.
             uint32_t n = c.bGetProprieteCellule(static_cast<int32_t>(Property::Options), cellule)
                              ? static_cast<uint32_t>(nValeurEntier(cellule))
                              : 0;
             if (c.m_bDrapeau16) n |= kOption16;
             if (c.m_bDrapeau17) n |= kOption17;
             if (c.m_bDrapeau18) n |= kOption18;
             r.SetEntier(static_cast<int32_t>(n));
           },
           [](CColonne& c, CValeur& v) {
             // Writing replaces all three flags: a bit absent from the number clears its flag. The
             // cell control then receives the whole number, these bits included.
             const auto n = static_cast<uint32_t>(nEntier(c, v));
             c.m_bDrapeau16 = (n & kOption16) ? 1 : 0;
             c.m_bDrapeau17 = (n & kOption17) ? 1 : 0;
             c.m_bDrapeau18 = (n & kOption18) ? 1 : 0;
             CValeur entier(static_cast<int32_t>(n));
             EcritCellule(c, Property::Options, entier);
           }},
          {Property::InitialContent, [](CColonne& c, CValeur& r) { LitCellule(c, Property::InitialContent, r); },
           ox::kRefused},
          {Property::MinimumWidth,
           [](CColonne& c, CValeur& r) { r.SetEntier(c.nEcranVersUniteChamp(c.nGetLargeurMinEcran())); },
           [](CColonne& c, CValeur& v) {
             c.SetLargeurMinEcran(c.nValeurVersEcran(v));
             CChamp* pclProprietaire = c.pclGetProprietaire();
             // A minimum above the current width widens the column at once; a lower one narrows nothing.
             const int32_t nMinimum = c.nGetLargeurMinEcran();
             // With a current width of 50, a minimum of 80 widens the column to 80, and a minimum
             // of 30 leaves it at 50.
             if (pclProprietaire && c.m_nLargeur < nMinimum) {
               // The Width writer expects the owner's units and converts them to pixels itself, so
               // the minimum is converted back before it is passed on.
               CValeur largeur(c.nEcranVersUniteChamp(nMinimum));
               c.SetProprieteParId(Property::Width, largeur);
             }
           }},
          {Property::Visible, nullptr, [](CColonne& c, CValeur& v) { c.SetVisibilite(bValeurBooleen(v) != 0); }},
          {Property::InitialVisible, [](CColonne& c, CValeur& r) { r.SetEntier(c.m_bVisibleOuverture); },
           [](CColonne& c, CValeur& v) { c.m_bVisibleOuverture = bValeurBooleen(v) ? 1 : 0; }},
          {Property::ColumnFlag83, [](CColonne& c, CValeur& r) { r.SetEntier(c.m_bDrapeau16); },
           [](CColonne& c, CValeur& v) { c.m_bDrapeau16 = bValeurBooleen(v) ? 1 : 0; }},
          {Property::ColumnFlag84, [](CColonne& c, CValeur& r) { r.SetEntier(c.m_bDrapeau17); },
           [](CColonne& c, CValeur& v) { c.m_bDrapeau17 = bValeurBooleen(v) ? 1 : 0; }},
          {Property::WidthRate, [](CColonne& c, CValeur& r) { r.SetEntier(c.m_nOptionEC); },
           [](CColonne& c, CValeur& v) {
             const int32_t n = nEntier(c, v);
             // A negative rate is ignored without an error and the previous one stays.
             if (n < 0) return PropertyChange::Unchanged;
             c.m_nOptionEC = n;
             return PropertyChange::Changed;
           }},
          {Property::CharacterSet, nullptr,
           [](CColonne& c, CValeur& v) {
             // The character set must reach four places that have to agree: the column's fields,
             // the code page of its style, the style's font and the cell control. The code page is
             // derived from the set, and the font receives its low byte. The column has a style of
             // its own from then on.
             const int32_t n = nEntier(c, v);
             c.m_nJeuCaracteres = n;
             c.m_nPageCode = nPageCodeDeCharset(n);
             CStyleTexte* pclStyle = c.pclGetStylePropre();
             pclStyle->SetPageCode(c.m_nPageCode);
             pclStyle->police().SetJeuCaracteres(static_cast<uint8_t>(n));
             CValeur jeu(n);
             EcritCellule(c, Property::CharacterSet, jeu);
           }},
          {Property::TooltipText, [](CColonne& c, CValeur& r) { r.SetChaine(c.m_sBulle.pszOuVide()); },
           [](CColonne& c, CValeur& v) {
             CValeur porteur;
             c.m_sBulle.Affecte(pszValeurEnChaine(v, porteur));
           }},
          {Property::SpellingOption, [](CColonne& c, Property p, CValeur& r) { LitOptionTexte(c, p, r); },
           [](CColonne& c, Property p, CValeur& v) { EcritOptionTexte(c, p, v); }},
          {Property::TextKindOption, [](CColonne& c, Property p, CValeur& r) { LitOptionTexte(c, p, r); },
           [](CColonne& c, Property p, CValeur& v) { EcritOptionTexte(c, p, v); }},
          {Property::CellProperty303,
           [](CColonne& c, CValeur& r) {
             // Cells of another kind read as 0, and the writer ignores them in the same way.
             if (c.m_nTypeCellule == ox::kColumnKindEdit)
               LitCellule(c, Property::CellProperty303, r);
             else
               r.SetEntier(0);
           },
           [](CColonne& c, CValeur& v) {
             if (c.m_nTypeCellule == ox::kColumnKindEdit) EcritCellule(c, Property::CellProperty303, v);
           }},
          // Carried to the cell control by number.
          OX_PROPRIETE_CELLULE(SecondText, 0, Texte),
          OX_PROPRIETE_CELLULE(PopupMenu, 0, Texte),
          OX_PROPRIETE_CELLULE(ExtraText, 0, Texte),
          OX_PROPRIETE_CELLULE(InputMask, 0, EntierType),
          OX_PROPRIETE_CELLULE(MaximumLength, 1, Entier),
          OX_PROPRIETE_CELLULE(CurrencyCode, 1, Entier),
          OX_PROPRIETE_CELLULE(Integer19, 0, Entier),
          OX_PROPRIETE_CELLULE(BlankFill, 0, Entier),
          OX_PROPRIETE_CELLULE(InitialState, 0, Entier),
          OX_PROPRIETE_CELLULE(Text37, 0, Texte),
          OX_PROPRIETE_CELLULE_LUE(SelectionKeptShown, Booleen),
          OX_PROPRIETE_CELLULE(CellText59, 0, Texte),
          OX_PROPRIETE_CELLULE(InputType, 1, Entier),
          OX_PROPRIETE_CELLULE(DisplayMask, 1, Texte),
          OX_PROPRIETE_CELLULE(CalculatorButton, 1, Booleen),
      });
    // The remaining properties are added to the same table before it is returned, so they exist
    // from its first use.
    DeclareProprietesSecondes(t);
    return t;
  }();
  return table;
}

// The visibility is settled first, then the state is stored and passed to the control. The hiding
// state is tested by equality and the showing bit by mask: 2 hides the column, while 0x4002 shows
// it and does not hide it.
void CColonne::SetEtatPropriete(int32_t nEtat) {
  if (nEtat & kEtatVisibleForce) SetVisibilite(true);
  if (nEtat == kEtatMasque) SetVisibilite(false);
  // The old state has to be read before m_nEtat and the control change, as the combo and editing
  // steps below compare against it.
  const int32_t nAvant = nGetEtat();
  // The state is stored even when a control carries it, because nGetEtat falls back on this field
  // when the state is forced or the control is gone.
  m_nEtat = nEtat;
  // With a forced state the control is left alone: neither its own state nor its window changes
  // here.
  if (!m_bEtatForce && m_pclChampCellule) {
    CValeur etat(nEtat);
    EcritCellule(*this, Property::State, etat);
    if (HWND hCellule = m_pclChampCellule->hGetHwnd()) {
      // Any non-zero state hides the control's window. State 0 shows it again only while the table
      // edits in place, the same rule as in SetVisibilite.
      if (nEtat != 0)
        ShowWindow(hCellule, SW_HIDE);
      else if (bEditionEnPlace(*this) && !IsWindowVisible(hCellule))
        ShowWindow(hCellule, SW_SHOWNA);
    }
  }
  // A combo cell enabled again shows its list's rows as they are now.
  if (nAvant == 1 && nEtat == 0 && m_nTypeCellule == ox::kColumnKindCombo)
    if (auto* pclCombo = dynamic_cast<CChampCombo*>(m_pclChampCellule))
      if (CChampListe* pclListe = pclCombo->pclGetListe()) pclListe->Rafraichit();
  if (CChampTable* pclTable = pclTableDe(*this); pclTable && pclTable->bAFenetreSysteme()) {
    // The editing places the controls again: a control that was parked while its column was not enabled shows the
    // cell's value when it comes back.
    if (nAvant != nGetEtat() && pclTable->m_bEnSaisie) {
      pclTable->ReplaceControlesEdition(nAvant != 0 ? 1 : 0);
      // The controls may have moved or gone, so the whole table is invalidated with its background
      // erased.
      InvalidateRect(pclTable->hGetHwnd(), nullptr, TRUE);
    }
    // RDW_UPDATENOW has the table painted before this call returns, instead of waiting for the
    // next paint message.
    RedrawWindow(pclTable->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
}
