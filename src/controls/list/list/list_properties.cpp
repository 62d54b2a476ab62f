// The list box's own properties (content mode, sorting, row height and text margin, columns, multiple selection,
// content as one text, initial text, tips of cut rows, pixel scrolling, the range tip's text, the empty test), the
// element count, the colours of its rows and the change of its content mode.
#include <windows.h>

#include <wchar.h>

#include <algorithm>
#include <string>

#include "bridge/values/value_readers.h"
#include "controls/base/control_property_fields.h"
#include "controls/base/control_warnings.h"
#include "controls/base/property_table.h"
#include "controls/list/list/list.h"
#include "controls/list/list/row_height_scale.h"
#include "core/colours/colour.h"
#include "core/errors/error_definitions.h"
#include "draw/elements/list_element.h"

namespace {
// The scroll-bar option of the options property: the thumb is proportional.
constexpr int32_t kOptionProportionalThumb = 0x10;
// The ellipsis formats that a row text accepts.
constexpr uint32_t kEllipsisNone = 0;
constexpr uint32_t kEllipsisEnd = DT_END_ELLIPSIS;
constexpr uint32_t kEllipsisPath = DT_PATH_ELLIPSIS;
constexpr uint32_t kEllipsisWord = DT_WORD_ELLIPSIS;
// The three formats as one mask, used to read the ellipsis out of a row style's extra format bits
// and to clear it there while the other bits stay.
constexpr uint32_t kEllipses = kEllipsisEnd | kEllipsisPath | kEllipsisWord;
// The rows of a text fill a combo box's drop-down with this option too.
constexpr uint32_t kFillDropDown = 0x4000;
constexpr uint32_t kFillFromProperty = 0x2;
// The text of every row, one per line.
constexpr uint32_t kCopyShownText = 0x10;

// Properties can be written before the list has a window. The value is then only stored, and there
// is nothing to repaint.
void RedessineSiFenetre(CChampListe& liste) {
  if (liste.hGetHwnd()) liste.Invalide(nullptr, 0);
}

// Each line end made CR LF, whatever it was.
std::wstring sAvecCrLf(const wchar_t* psz) {
  std::wstring s;
  for (const wchar_t* p = psz ? psz : L""; *p; ++p) {
    // The CR of an existing pair is dropped because the LF after it writes both characters. Kept,
    // it would turn "\r\n" into "\r\r\n".
    if (*p == L'\r' && p[1] == L'\n') continue;
    if (*p == L'\n') {
      s.append(L"\r\n");
      continue;
    }
    s.push_back(*p);
  }
  return s;
}

// Writers of settings that both row styles must share go through here, while the matching readers
// look at styleNormal alone. A setting written to one style only would make the readers wrong for
// the other rows. Without a style element nothing is called, and the write has no effect.
template <class Fonction>
void PourLesDeuxStyles(CChampListe& liste, Fonction fonction) {
  if (CElementStyleListe* pclStyle = liste.pclGetStyleListe()) {
    fonction(pclStyle->ligne.styleNormal);
    fonction(pclStyle->ligne.styleSecond);
  }
}
}  // namespace

// Each entry pairs a property with its reader and its writer. The lambdas capture nothing and get
// the list as an argument, so the table holds no state of a particular list. Some entries pass the
// call on to the table of CChampWin32 and only add the list's part. The key's name does not always
// tell what the list keeps under it, so go by the member that the entry uses.
void ox::DeclareProprietesListe(ox::PropertyTable& table) {
  table.Declare<CChampListe>({
      // While the range-tip event runs, the tip's text; otherwise the control's own.
      {Property::Tooltip,
       [](CChampListe& liste, CValeur& resultat) {
         if (liste.m_bLibelleBulle) {
           resultat.SetChaine(liste.m_sLibelleBulle.pszOuVide());
           return;
         }
         CChampWin32::ProprietesClasse().Lit(liste, Property::Tooltip, resultat);
       },
       [](CChampListe& liste, CValeur& valeur) {
         // Outside the event the write goes to the common layer. During the event only
         // m_sLibelleBulle changes, so the control's own tip text is still there afterwards.
         if (!liste.m_bLibelleBulle) {
           CChampWin32::ProprietesClasse().Ecrit(liste, Property::Tooltip, valeur);
           return;
         }
         CValeur porteur;
         const wchar_t* psz = pszValeurEnChaine(valeur, porteur, -1);
         liste.m_sLibelleBulle.Affecte(psz ? psz : L"");
       }},
      {Property::Empty, [](CChampListe& liste, CValeur& resultat) { resultat.SetType1(liste.nGetNbLignes() == 0); },
       ox::kRefused},
      // The placement of the row texts, read from the normal rows and given to both row styles.
      {Property::HorizontalAlignment,
       [](CChampListe& liste, CValeur& resultat) {
         const CElementStyleListe* pclStyle = liste.pclGetStyleListe();
         resultat.SetEntier(pclStyle ? pclStyle->ligne.styleNormal.nGetAlignementH() : 0);
       },
       [](CChampListe& liste, CValeur& valeur) {
         const uint32_t nAlignement = static_cast<uint32_t>(nValeurEntier(valeur));
         // SetAlignement takes the vertical placement first and the horizontal one second.
         // kAlignementInchange keeps the axis that this property does not own.
         PourLesDeuxStyles(
             liste, [nAlignement](CStyleTexte& style) { style.SetAlignement(ox::kAlignementInchange, nAlignement); });
         RedessineSiFenetre(liste);
       }},
      {Property::VerticalAlignment,
       [](CChampListe& liste, CValeur& resultat) {
         const CElementStyleListe* pclStyle = liste.pclGetStyleListe();
         resultat.SetEntier(pclStyle ? pclStyle->ligne.styleNormal.nGetAlignementV() : 0);
       },
       [](CChampListe& liste, CValeur& valeur) {
         const uint32_t nAlignement = static_cast<uint32_t>(nValeurEntier(valeur));
         PourLesDeuxStyles(
             liste, [nAlignement](CStyleTexte& style) { style.SetAlignement(nAlignement, ox::kAlignementInchange); });
         RedessineSiFenetre(liste);
       }},
      {Property::RichTextSwitch,
       [](CChampListe& liste, CValeur& resultat) { resultat.SetType1(liste.m_bRenduRiche != 0); },
       [](CChampListe& liste, CValeur& valeur) {
         liste.m_bRenduRiche = bValeurBooleen(valeur) ? 1 : 0;
         RedessineSiFenetre(liste);
       }},
      // True for memory rows; false makes the list bound without reading its source.
      {Property::MemoryContent,
       [](CChampListe& liste, CValeur& resultat) { resultat.SetType1(liste.m_nModeContenu == ox::kListRowsInMemory); },
       [](CChampListe& liste, CValeur& valeur) {
         // Only kListRowsInMemory reads as true, so false covers the other modes as well. Writing
         // that false back to a list in kListRowsFromSource mode therefore moves it to
         // kListRowsBound. The mode is set here directly, without SetModeContenu, and the row
         // count is brought up to date before the layout is computed.
         liste.m_nModeContenu = bValeurBooleen(valeur) ? ox::kListRowsInMemory : ox::kListRowsBound;
         liste.ActualiseNbLignes(0);
         liste.RecalculeAffichage(0, nullptr);
       }},
      {Property::Options,
       [](CChampListe& liste, CValeur& resultat) {
         CChampWin32::ProprietesClasse().Lit(liste, Property::Options, resultat);
         // The list keeps this bit itself and adds it to what the common layer reports: 0x3 from
         // the base becomes 0x13 when the thumb is proportional.
         if (liste.m_bAscenseurProportionnel) resultat.SetEntier(nValeurEntier(resultat) | kOptionProportionalThumb);
       },
       [](CChampListe& liste, CValeur& valeur) {
         CChampWin32::ProprietesClasse().Ecrit(liste, Property::Options, valeur);
         liste.m_bAscenseurProportionnel = (nValeurEntier(valeur) & kOptionProportionalThumb) ? 1 : 0;
       }},
      {Property::InitialContent,
       [](CChampListe& liste, CValeur& resultat) {
         // Line ends are converted on reading only; the stored text keeps those it was written
         // with.
         resultat.SetChaine(sAvecCrLf(liste.m_sContenuInitial.pszOuVide()).c_str());
       },
       [](CChampListe& liste, CValeur& valeur) {
         CValeur porteur;
         const wchar_t* psz = pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(liste.nGetPageCodeListe()));
         liste.m_sContenuInitial.Affecte(psz ? psz : L"");
         // The text is kept in all cases, but it becomes rows at once only in a list that has its
         // window and is shown.
         if (!liste.hGetHwnd() || !liste.bEstAffiche()) return;
         CChaine sLignes;
         sLignes.AffecteChaine(liste.m_sContenuInitial);
         liste.RemplitDepuisTexte(sLignes, kFillFromProperty);
         liste.MetAJourNbLignes(0, liste.nGetNbLignes(), 1, 0);
       }},
      {Property::Sorted, [](CChampListe& liste, CValeur& resultat) { resultat.SetType1(liste.m_bTrie != 0); },
       [](CChampListe& liste, CValeur& valeur) {
         const bool bTrie = bValeurBooleen(valeur);
         // Rows are sorted only when the property goes from false to true. Writing true to a
         // sorted list does not sort it again, and writing false leaves the rows in the order they
         // have.
         if (bTrie && !liste.m_bTrie) {
           liste.Trie(ox::kSortAscending, -1);
           RedessineSiFenetre(liste);
         }
         liste.m_bTrie = bTrie ? 1 : 0;
       }},
      {Property::RowHeight,
       [](CChampListe& liste, CValeur& resultat) {
         liste.SetLongueurDansValeur(resultat, liste.nHauteurLigneDefaut96());
       },
       [](CChampListe& liste, CValeur& valeur) {
         const int32_t nHauteur = liste.nValeurEnLongueur(valeur, 0);
         // A height of zero or less is refused and the present one stays. The warning carries the
         // value as the program wrote it, not the converted length.
         if (nHauteur <= 0) {
           ErreurAvertissement(&liste, true, ox::kWarningRowHeightNotPositive, nValeurEntier(valeur));
           return;
         }
         liste.SetHauteurLigneDefaut96(nHauteur);
       }},
      {Property::ColumnCount, [](CChampListe& liste, CValeur& resultat) { resultat.SetEntier(liste.m_nNbColonnes); },
       [](CChampListe& liste, CValeur& valeur) { liste.ChangeNbColonnes(nValeurEntier(valeur)); }},
      {Property::Ellipsis,
       [](CChampListe& liste, CValeur& resultat) {
         const CElementStyleListe* pclStyle = liste.pclGetStyleListe();
         resultat.SetEntier(pclStyle ? int32_t(pclStyle->ligne.styleNormal.nGetFormatSupplementaire() & kEllipses) : 0);
       },
       [](CChampListe& liste, CValeur& valeur) {
         const uint32_t nFormat = static_cast<uint32_t>(nValeurEntier(valeur));
         // Exactly one format or none is accepted. A combination such as DT_END_ELLIPSIS |
         // DT_PATH_ELLIPSIS equals none of the four values and is ignored without a warning.
         if (nFormat != kEllipsisNone && nFormat != kEllipsisEnd && nFormat != kEllipsisPath &&
             nFormat != kEllipsisWord)
           return;
         PourLesDeuxStyles(liste, [nFormat](CStyleTexte& style) {
           // The old ellipsis is cleared before the new one is added. With a plain OR, going from
           // path to end would leave both bits set, and kEllipsisNone could never remove one.
           style.SetFormatSupplementaire((style.nGetFormatSupplementaire() & ~kEllipses) | nFormat);
         });
         RedessineSiFenetre(liste);
       }},
      {Property::TextMargin,
       [](CChampListe& liste, CValeur& resultat) {
         const CElementStyleListe* pclStyle = liste.pclGetStyleListe();
         liste.SetLongueurDansValeur(resultat, pclStyle ? pclStyle->nGetMargeTexte() : 0);
       },
       [](CChampListe& liste, CValeur& valeur) {
         CElementStyleListe* pclStyle = liste.pclGetStyleListe();
         if (!pclStyle) return;
         // A negative margin becomes 0, where a row height that is not positive is refused.
         pclStyle->SetMargeTexte(std::max(0, liste.nValeurEnLongueur(valeur, 0)));
         RedessineSiFenetre(liste);
       }},
      {Property::CueText, [](CChampListe& liste, CValeur& resultat) { resultat.SetEntier(liste.m_nOptionsTri); },
       [](CChampListe& liste, CValeur& valeur) {
         // The sort options are stored even when the list is not sorted, and a later write of the
         // sorted property then sorts with them in place. They are stored before Trie runs, so a
         // sorted list is put in order again at once under the new options.
         liste.m_nOptionsTri = nValeurEntier(valeur);
         if (!liste.m_bTrie) return;
         liste.Trie(ox::kSortAscending, -1);
         RedessineSiFenetre(liste);
       }},
      {Property::SavedWhenHidden, nullptr,
       [](CChampListe& liste, CValeur& valeur) {
         const bool bMulti = bValeurBooleen(valeur);
         // Leaving multiple selection must not leave several rows selected. With rows 2, 5 and 9
         // selected and 5 the current one, only 5 remains; with no current row, nothing stays
         // selected. A selection of one row or none is not touched.
         if (!bMulti && liste.m_lstSelection.nNombre() > 1) {
           // Read before the selection is emptied, so that clearing it cannot change the answer.
           const int64_t nCourante = liste.nGetLigneEnCours();
           liste.DeselectionneTout();
           liste.m_bMultiSelection = 1;  // the current row is added back as a selection of its own
           if (nCourante >= 0) liste.AjouteSelection(nCourante);
         }
         liste.m_bMultiSelection = bMulti ? 1 : 0;
       }},
      {Property::SecondLine,
       [](CChampListe& liste, CValeur& resultat) {
         CChaine sTexte;
         liste.GetTexteToutesLignes(sTexte, kCopyShownText);
         resultat.SetChaine(sTexte.pszOuVide());
       },
       [](CChampListe& liste, CValeur& valeur) {
         // Unlike the initial content, this text is not kept in a member and does not wait for a
         // window: it goes straight into the rows, and reading the property builds the text again
         // from them.
         CValeur porteur;
         const wchar_t* psz = pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(liste.nGetPageCodeListe()));
         CChaine sLignes(psz ? psz : L"");
         liste.RemplitDepuisTexte(sLignes, kFillFromProperty | (liste.m_pclComboProprietaire ? kFillDropDown : 0));
         liste.MetAJourNbLignes(0, 0, 0, 0);
         RedessineSiFenetre(liste);
       }},
      {Property::RangeStart, [](CChampListe& liste, CValeur& resultat) { resultat.SetEntier(liste.m_nModeContenu); },
       [](CChampListe& liste, CValeur& valeur) {
         // The unsigned conversion lets one comparison refuse both ends of the range: -1 becomes
         // 0xFFFFFFFF, which is above kListRowsOfVariable. Writing the mode that the list already
         // has does nothing.
         const uint32_t nMode = static_cast<uint32_t>(nValeurEntier(valeur));
         if (nMode > ox::kListRowsOfVariable || static_cast<int32_t>(nMode) == liste.m_nModeContenu) return;
         liste.SetModeContenu(static_cast<int32_t>(nMode));
       }},
      {Property::RowTooltips,
       [](CChampListe& liste, CValeur& resultat) { resultat.SetType1(liste.m_bBullesLignes != 0); },
       [](CChampListe& liste, CValeur& valeur) { liste.m_bBullesLignes = bValeurBooleen(valeur) ? 1 : 0; }},
      {Property::PixelScrolling,
       [](CChampListe& liste, CValeur& resultat) { resultat.SetType1(liste.m_bDefilementPixelForce != 0); },
       [](CChampListe& liste, CValeur& valeur) { liste.m_bDefilementPixelForce = bValeurBooleen(valeur) ? 1 : 0; }},
      // The background is the normal row style's, where the write puts it; the write goes through the common
      // layer's colour operations.
      {Property::BackgroundColour,
       [](CChampListe& liste, CValeur& resultat) {
         uint32_t nCouleur = ox::kCouleurDefaut;
         liste.GetCouleurFondListe(nCouleur);
         // The default colour is a marker and not an RGB value, so it is reported by its own
         // constant.
         resultat.SetEntier(bCouleurParDefaut(nCouleur) ? ox::kColourReadDefault
                                                        : static_cast<int32_t>(nCouleurRGB(nCouleur)));
       },
       nullptr},
  });
}

// ---- Row height

int32_t CChampListe::nHauteurLigneDefaut96() {
  const CElementStyleListe* pclStyle = pclGetStyleListe();
  return pclStyle ? pclStyle->nDpiVers96(pclStyle->nGetHauteurLigne()) : ox::kHauteurLigneDefaut;
}

// Heights enter and leave in units of 96 dpi, and the style holds them at its own resolution: at
// 144 dpi, 20 is stored as 30 and reads back as 20. Without a style element the height is dropped.
void CChampListe::SetHauteurLigneDefaut96(int32_t nHauteur) {
  // The element tells the list, which lays its rows out again.
  if (CElementStyleListe* pclStyle = pclGetStyleListe()) pclStyle->SetHauteurLigne(pclStyle->nDpiDepuis96(nHauteur));
}

// Both heights arrive in units of 96 dpi. The row heights are updated even without a window; the
// layout, the scroll bar and the repaint need one.
void CChampListe::HauteurLigneStyleChangee(int32_t nAncienne96, int32_t nNouvelle96) {
  // The heights as the rows show them, in the control's pixels.
  ChangeHauteurLigne(ox::nHauteurLigneAEchelle(*this, nAncienne96), ox::nHauteurLigneAEchelle(*this, nNouvelle96));
  if (!hGetHwnd()) return;
  // Must come before the layout, which would otherwise work with a total made of the old heights.
  InvalideHauteurTotale();
  RecalculeAffichage(0, nullptr);
  // Rows that no longer fit the page bring the bar, and rows that fit again take it away.
  Rafraichit();
  Invalide(nullptr, 0);
}

// ---- Element count, colours, columns and content mode

int64_t CChampListe::nGetNombreElements64() {
  // Rows of this mode are loaded progressively, so the rest is read first (-1 means to the end).
  // Asking for the count can therefore read the whole source.
  if (m_nModeContenu == ox::kListRowsFromSource) ChargeLignesJusqua(-1);
  // A bound list does not count its empty row in m_nNbLignes: 12 records and the empty row give
  // 13. In kListRowsFromSource mode the empty row is added as a real row and is already counted.
  return m_nNbLignes + (m_bLigneVide && m_nModeContenu == ox::kListRowsBound ? 1 : 0);
}

// Loads rows just as the 64-bit form does. The result holds counts up to 2,147,483,647.
int32_t CChampListe::nGetNombreElements() { return static_cast<int32_t>(nGetNombreElements64()); }

void CChampListe::GetCouleurTexte(uint32_t& nCouleur) {
  const CElementStyleListe* pclStyle = pclGetStyleListe();
  nCouleur = pclStyle ? pclStyle->ligne.styleNormal.nGetCouleur() : 0;
}

// Only the normal rows take the colour; styleSecond keeps its own. Nothing is repainted here.
void CChampListe::SetCouleurTexte(uint32_t nCouleur) {
  if (CElementStyleListe* pclStyle = pclGetStyleListe()) pclStyle->ligne.styleNormal.SetCouleur(nCouleur);
}

void CChampListe::GetCouleurFondListe(uint32_t& nCouleur) {
  const CElementStyleListe* pclStyle = pclGetStyleListe();
  nCouleur = pclStyle ? pclStyle->ligne.styleNormal.nGetCouleurFond() : 0;
}

// Without a style element this falls back on the colour stored by the base class, where
// GetCouleurFondListe gives 0.
uint32_t CChampListe::nGetCouleurFondStockee() {
  const CElementStyleListe* pclStyle = pclGetStyleListe();
  return pclStyle ? pclStyle->ligne.styleNormal.nGetCouleurFond() : CChamp::nGetCouleurFondStockee();
}

void CChampListe::SetCouleurFond(uint32_t nCouleur) {
  CElementStyleListe* pclStyle = pclGetStyleListe();
  if (!pclStyle) return;
  pclStyle->ligne.styleNormal.SetCouleurFond(nCouleur);
  // The row frame takes the same colour as the row background, so the two must be changed
  // together.
  pclStyle->cadreLigne.SetCouleur(nCouleur);
}

void CChampListe::ChangeNbColonnes(int32_t nNombre) {
  // The count matters only to a multi-column list, and 1, 0 or a negative number is ignored, so
  // this call cannot bring the list down to a single column.
  if (!bMultiColonne() || nNombre <= 1 || nNombre == m_nNbColonnes) return;
  m_nNbColonnes = nNombre;
  // Before the window exists the number is only stored. Afterwards the change is handled like a
  // change of size, and then the rows are laid out again.
  if (!hGetHwnd()) return;
  OnChangeTaille(0, 1);
  Invalide(nullptr, 0);
  RecalculeAffichage(0, nullptr);
}
