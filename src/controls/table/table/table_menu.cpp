// The table's context menus: which menu a right click opens for the place clicked (a cell's column, the empty area,
// the totals band), the automatic options that the table offers without code, and the commands that they run.
// A command chosen in the columns sub-menu is read back from the sub-menu that showed it: from 1,902 columns on, a
// column's identifier is also the identifier of another automatic option.
#include <windows.h>

#include <stdint.h>

#include <wchar.h>

#include <string>

#include "bridge/foundation/runtime_calls.h"
#include "controls/base/control_menu_names.h"
#include "controls/base/control_warnings.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_menu_host.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_menu_commands.h"
#include "core/errors/error.h"
#include "core/system/office_suite.h"
#include "draw/markup/markup_drawing.h"
#include "draw/markup/markup_reading.h"
#include "windows/menu/menu.h"
#include "windows/menu/menu_option.h"

namespace {
using namespace ox::table_menu;

// The list box's edit-action flags that decide the editing options.
constexpr int32_t kActionSupprimer = 0x1;
// These flags are bits tested against m_nOptionsPressePapier. Cutting needs both the copy and the
// delete bit.
constexpr int32_t kActionCopier = 0x2;
constexpr int32_t kActionColler = 0x8;

// The table's automatic members that a control may block.
constexpr int32_t kMembreExportTableur = 0;
constexpr int32_t kMembreExportTexte = 1;
constexpr int32_t kMembreExportXml = 2;
constexpr int32_t kMembreGraphe = 3;
constexpr int32_t kMembreColonnes = 4;
constexpr int32_t kMembreTotaux = 5;
constexpr int32_t kMembreImpression = 18;

// The runtime's modules behind the features.
constexpr int32_t kModuleXml = 4;
constexpr int32_t kModuleFichiers = 8;
constexpr int32_t kModuleTableur = 46;
constexpr int32_t kModuleGraphe = 6;
constexpr int32_t kModuleImpression = 9;
constexpr int32_t kModuleEtats = 53;

// A data-bound table of more rows offers no totals.
constexpr int64_t kLignesMaxTotauxLies = 1000;
// At this zoom the menus leave out the option that resets the zoom, and its command does nothing.
constexpr int32_t kZoomNeutre = 100;
// The setting of a column's visibility at the next opening.
constexpr wchar_t kReglageVisibleOuverture[] = L"VisibleOuverture";

// The total kinds that the totals sub-menu offers, in its order, with their texts.
struct OptionTotal {
  // The kind serves to tick the option in the sub-menu. When the command runs,
  // nGetGenreTotalCommande finds the kind again from the identifier alone, so nCommande and nGenre
  // of an entry must agree with that function.
  int32_t nTexte;
  int32_t nCommande;
  int32_t nGenre;
};
constexpr OptionTotal kOptionsTotaux[] = {{kTextTotalSum, ox::kTableCommandTotalSum, 0},
                                          {kTextTotalCount, ox::kTableCommandTotalCount, 1},
                                          {kTextTotalAverage, ox::kTableCommandTotalAverage, 2},
                                          {kTextTotalMinimum, ox::kTableCommandTotalMinimum, 3},
                                          {kTextTotalMaximum, ox::kTableCommandTotalMaximum, 4}};

// A separator, unless the menu is empty or already ends with one.
void AjouteSeparateurUnique(CMenu* pclMenu) {
  if (!pclMenu) return;
  // Callers ask for a separator around a group without knowing whether the groups before it added
  // anything. Two requests in a row leave one separator, but a last group that adds nothing leaves
  // one at the end, which the callers remove.
  const int32_t n = pclMenu->nGetNbOptions();
  if (n == 0 || pclMenu->pclGetOption(n - 1)->bSeparateur()) return;
  pclMenu->AjouteSeparateur(ox::kPositionFin);
}

bool bMembreBloque(CChamp& champ, int32_t nMembre) {
  CEnsemble128 bloque;
  champ.GetEnsembleBloque(bloque);
  return bloque.bContient(nMembre);
}

// The native menu's identifiers by position, and those of its sub-menus.
void NoteMenuNatif(HMENU hMenu, std::vector<std::pair<HMENU, std::vector<UINT>>>& natifs) {
  // GetSubMenu gives null for an item that opens no sub-menu, and this test ends the recursion
  // there.
  if (!hMenu) return;
  std::vector<UINT> identifiants;
  const int n = GetMenuItemCount(hMenu);
  for (int i = 0; i < n; ++i) {
    // Each item gets an entry, separators and sub-menu titles included, so that an index in the
    // list equals the position that WM_MENUCOMMAND reports.
    identifiants.push_back(GetMenuItemID(hMenu, i));
    NoteMenuNatif(GetSubMenu(hMenu, i), natifs);
  }
  natifs.emplace_back(hMenu, std::move(identifiants));
}
}  // namespace

// ---- Which menu

void CChampTable::InitColonneMenu(int32_t nColonne) {
  // Slot 0 holds the column of the menu, and -1 stands for no column. The filling of the menu and
  // the commands chosen in it both read this slot, so it must be set before the menu is built and
  // keep its value until the command has run.
  for (int32_t& n : m_tabEtatMenuXev) n = -1;
  m_tabEtatMenuXev[0] = nColonne;
  m_menu.bSurGroupe = 0;
}

bool CChampTable::bMemoriseColonneMenu(CChamp& champ) {
  const int32_t nColonne = nGetIndiceColonneDuChamp(&champ);
  // A control that belongs to no column leaves the remembered column as it was.
  if (!bIndiceColonneValide(nColonne)) return false;
  InitColonneMenu(nColonne);
  return true;
}

bool CChampTable::bMenuAutomatiqueActif() {
  if (m_bColonnesMasquables) return true;
  // TODO(windows): without the column-hiding option the window's automatic-menu option decides, once windows keep it.
  // Its one use, marking a column's menu as automatic, waits on that menu operation too: no menu has one yet.
  return false;
}

bool CChampTable::bAOptionsMenuAuto() { return m_bBoutonMenuEntete != 0; }

int32_t CChampTable::AfficheMenuContextuel(int32_t x, int32_t y) {
  SetCurseur(ox::kTableMouseNone);
  // Windows sends -1, -1 when the menu is asked for from the keyboard, so there is no point to
  // look up. Both must be -1, since a single -1 can be a real coordinate on a screen placed left
  // of or above the main one.
  if ((x == -1 && y == -1) || !hGetHwnd()) return CChampListe::AfficheMenuContextuel(x, y);
  POINT client{x, y};
  ScreenToClient(hGetHwnd(), &client);
  const int32_t nColonne = nGetColonneCelluleEnPoint(client.x, client.y);
  if (!bIndiceColonneValide(nColonne)) {
    // Outside the columns the remembered column and row are both reset, so that the options and
    // commands don't act on the cell of an earlier click.
    InitColonneMenu(-1);
    m_menu.nLigne = -1;
    return CChampListe::AfficheMenuContextuel(x, y);
  }
  // This comes before the totals test because AjouteMenuTotaux takes its column from the
  // remembered slot.
  InitColonneMenu(nColonne);
  // The totals under the rows have their own menu: the kinds of total of the column.
  if (const RECT totaux = rcGetZoneTotaux(); PtInRect(&totaux, client)) {
    m_menu.nLigne = -1;
    AfficheMenuTotaux(x, y);
    return 1;
  }
  // The row is kept for the command: sGetTexteCelluleMenu reads the clicked cell again when the
  // copy is chosen, not the cell under the cursor.
  m_menu.nLigne = nGetLigneEnPoint(client.x, client.y);
  CColonne& colonne = *m_tabColonnes[nColonne];
  CChamp* pclControle = colonne.pclGetChampCellule();
  // The request counts as handled, so no other menu opens in place of the one that the cell's
  // control forbids.
  if (pclControle && pclControle->bMenuContextuelInterdit()) return 1;
  const ox::KeepAlive alive(*this);
  CMenu* pclMenu = pclCreeMenuColonne(client.x, client.y);
  // With no menu for the column the base class answers, unless the table went away while the menu
  // was being prepared; then no member may be touched, and 1 ends the request.
  if (!pclMenu) return alive.Continue() ? CChampListe::AfficheMenuContextuel(x, y) : 1;
  // TODO(bridge): the application context receives the column's name and object for the language, once it keeps
  // the column of a pending menu.
  AfficheMenuTable(*pclMenu, POINT{x, y});
  // This balances the reference that pclCreeMenuColonne hands over, whether it built a new menu or
  // added a reference to the application's.
  pclMenu->nLibereReference();
  return 1;
}

CMenu* CChampTable::pclGetMenuContextuel(uint32_t nDrapeaux) {
  const wchar_t* pszNom = sGetNomMenuContextuel().pszOuVide();
  if (wcscmp(pszNom, ox::kNoAutomaticMenu) == 0) return nullptr;
  // A plain menu name with the zoom changed: the application's menu, then the zoom option.
  if (ox::bEstNomMenuSimple(pszNom) && !(nDrapeaux & ox::kMenuFlagPopupOnly) && nGetZoom() != kZoomNeutre) {
    CMenu* pclPopup = pclChercheMenuFenetre(pszNom);
    if (!pclPopup) return nullptr;
    // The zoom option goes into a fresh menu that merges the application's, so the application's
    // own menu doesn't receive it.
    CMenu* pclMenu = pclCreeMenu();
    pclMenu->SetNom(pszNom);
    pclMenu->FusionneMenu(pclPopup, true);
    AjouteSeparateurUnique(pclMenu);
    AjouteOptionMenu(pclMenu, kTextZoom100, kIdZoom100, true, 0, false);
    AdopteMenu(*pclMenu);
    return pclMenu;
  }
  return CChampListe::pclGetMenuContextuel(nDrapeaux);
}

CMenu* CChampTable::pclCreeMenuColonne(int32_t x, int32_t y) {
  const int32_t nColonne = nGetColonneCelluleEnPoint(x, y);
  // A null result tells AfficheMenuContextuel to let the base class choose the menu.
  if (!bIndiceColonneValide(nColonne)) return nullptr;
  CColonne& colonne = *m_tabColonnes[nColonne];
  CChamp* pclControle = colonne.pclGetChampCellule();
  const wchar_t* pszNomColonne = pclControle ? pclControle->sGetNomMenuContextuel().pszOuVide() : L"";
  // A column whose control names no menu, a rich-text one included, leaves the point to the control's own.
  // TODO(schedule): a planning-progress column answers its control's automatic menu, with the planning columns.
  const wchar_t* pszNomTable = sGetNomMenuContextuel().pszOuVide();
  if (!pszNomColonne[0]) return nullptr;
  if (wcscmp(pszNomTable, ox::kNoAutomaticMenu) == 0 || !pclGetMenusPourMenuContextuel()) return nullptr;
  // A plain name shows the application's menu as it is, with no automatic option. The menu belongs
  // to the window, so a reference is added for the release that the caller makes in every case.
  if (!ox::bEstNomMenuFusion(pszNomColonne)) {
    CMenu* pclPopup = pclChercheMenuFenetre(pszNomColonne);
    if (pclPopup) pclPopup->AjouteReference();
    return pclPopup;
  }
  // With a merge name the automatic options come first and the application's follow. If the window
  // has no menu of that name, the automatic options still make a menu.
  CMenu* pclMenu = pclCreeMenu();
  AjouteOptionsMenuAuto(pclMenu);
  // The merge puts its own separator between the two groups.
  if (CMenu* pclPopup = pclChercheMenuFenetre(pszNomColonne)) pclMenu->FusionneMenu(pclPopup, pszNomColonne[0] == L'+');
  // AjouteOptionsMenuAuto has already trimmed its own end, so a separator found last here comes
  // from the merge.
  const int32_t nDerniere = pclMenu->nGetNbOptions() - 1;
  if (nDerniere >= 0 && pclMenu->pclGetOption(nDerniere)->bSeparateur()) pclMenu->SupprimeOption(nDerniere);
  AdopteMenu(*pclMenu);
  return pclMenu;
}

bool CChampTable::bMenuInterditAuPoint(int32_t x, int32_t y) {
  const int32_t nColonne = nGetColonneCelluleEnPoint(x, y);
  if (!bIndiceColonneValide(nColonne)) return bMenuContextuelInterdit();
  CChamp* pclControle = m_tabColonnes[nColonne]->pclGetChampCellule();
  // Only a column whose control names a menu escapes the table's own prohibition. For another
  // column, or outside the columns, the table's setting decides.
  if (!pclControle || pclControle->sGetNomMenuContextuel().bVide()) return bMenuContextuelInterdit();
  return false;
}

bool CChampTable::bTraiteRaccourciClavier(int32_t nCode) {
  if (CChampListe::bTraiteRaccourciClavier(nCode)) return true;
  ox::WindowMenuHost* pclFenetre = pclGetMenusFenetreMere();
  if (!pclFenetre) return false;
  // The walk follows the displayed order, not the order of creation: when the menus of two shown
  // columns hold the same shortcut, the one displayed first takes it. Hidden columns are skipped,
  // so their shortcuts do nothing.
  for (int32_t p = 0; p < m_nNbColonnes; ++p) {
    const int32_t c = nGetColonneAffichee(p);
    if (!bIndiceColonneValide(c) || !m_tabColonnes[c]->bEstAffichee()) continue;
    CChamp* pclControle = m_tabColonnes[c]->pclGetChampCellule();
    if (!pclControle || pclControle->sGetNomMenuContextuel().bVide()) continue;
    CMenu* pclMenu = pclChercheMenuFenetre(pclControle->sGetNomMenuContextuel().pszOuVide());
    COptionMenu* pclOption = pclMenu ? pclMenu->pclChercheRaccourci(uint32_t(nCode), 0) : nullptr;
    if (!pclOption) continue;
    const ox::KeepAlive alive(*this);
    MemoriseAppelantMenu();
    // The window's answer is final, even when it is false: the columns after this one are not
    // tried.
    return pclFenetre->bExecuteRaccourciMenu(*pclOption, uint32_t(nCode));
  }
  return false;
}

void CChampTable::AfficheMenuTable(CMenu& menu, POINT point) {
  ox::WindowMenuHost* pclFenetre = pclGetMenusPourMenuContextuel();
  if (!pclFenetre || menu.nGetNbVisibles() == 0) return;
  // The preparation comes before the test of the inactive state, so that the test sees the menu as
  // it will be shown. NoteMenuAffiche must then run before the display, because a choice is read
  // back from what it notes.
  PrepareMenu(menu, 0);
  if (menu.bEstInactive()) return;
  NoteMenuAffiche(menu);
  MemoriseAppelantMenu();
  pclFenetre->AfficheMenuChamp(*this, menu, point);
}

void CChampTable::NoteMenuAffiche(CMenu& menu) {
  // The style and the identifiers are set and read on the native menu, so it has to exist before
  // the rest of the method.
  if (!menu.MenuNatif().bExiste()) menu.bCreeMenuNatifSimple();
  // The choice comes back by position in its own native menu (WM_MENUCOMMAND), so that an option of the columns
  // sub-menu is told from another option of the same identifier.
  m_menu.tabNatifs.clear();
  if (const HMENU hMenu = menu.hGetMenuNatif()) {
    MENUINFO info{};
    info.cbSize = sizeof info;
    info.fMask = MIM_STYLE;
    // The style is read first and the flag added to it, because SetMenuInfo replaces the whole
    // style and would drop the bits already there.
    GetMenuInfo(hMenu, &info);
    info.dwStyle |= MNS_NOTIFYBYPOS;
    SetMenuInfo(hMenu, &info);
    NoteMenuNatif(hMenu, m_menu.tabNatifs);
  }
  m_menu.hColonnes = nullptr;
  menu.ParcourtOptions(
      [&](COptionMenu& option) {
        // The columns sub-menu is known by its mark together with the identifier 0 that
        // AjouteMenuColonnes gives to its title. Without one, hColonnes stays null and a choice
        // follows the ordinary path by identifier.
        if (option.bEstMenu() && option.nGetIdOption() == 0 && option.pclGetMenu() &&
            option.pclGetMenu()->nGetMarque() == kMarqueMenuColonnes)
          m_menu.hColonnes = option.pclGetMenu()->hGetMenuNatif();
      },
      false);
}

bool CChampTable::bTraiteCommandeParPosition(HMENU hMenu, int32_t nPosition) {
  // The first test keeps a null handle from matching hColonnes when the menu shown had no columns
  // sub-menu.
  if (hMenu && hMenu == m_menu.hColonnes) {
    if (nPosition < 0 || nPosition >= static_cast<int32_t>(m_menu.tabColonnes.size())) return false;
    // The position indexes tabColonnes, which RempliMenuColonnes filled with one entry for each
    // option. If column 1 of four can't be hidden, the list is {0, 2, 3} and position 1 toggles
    // column 2.
    BasculeVisibiliteColonne(m_menu.tabColonnes[size_t(nPosition)], nullptr);
    return true;
  }
  // The handle finds the menu or sub-menu of the choice, and the position then gives the
  // identifier noted at display time. An unknown handle or a position out of range returns false
  // and sends nothing.
  for (const auto& [hNatif, identifiants] : m_menu.tabNatifs) {
    if (hNatif != hMenu) continue;
    if (nPosition < 0 || nPosition >= static_cast<int32_t>(identifiants.size())) return false;
    // Any other option is the command of its identifier, as the system would have sent it.
    SendMessageW(hGetHwnd(), WM_COMMAND, WPARAM(identifiants[size_t(nPosition)] & 0xFFFF), 0);
    return true;
  }
  return false;
}

// ---- Filling the automatic menu

void CChampTable::AjouteOptionsMenuAuto(CMenu* pclMenu) {
  if (!pclMenu) return;
  const bool bVide = bEstVide();
  const bool bPivot = nGetType() == ox::nIdType(ox::ControlType::PivotTable);
  const bool bCellules = m_tabCellulesSelectionnees.nNombre() > 0;
  const int64_t nLignes = m_lstSelection.nNombre();
  // The qualified call runs the base class's own test, even if a derived class redefines it.
  const bool bSaisie = CChamp::bSaisieAutorisee();
  const bool bCopie = (m_nOptionsPressePapier & kActionCopier) && (nLignes > 0 || bCellules);
  // Cutting asks for more than copying: selected rows, the delete flag and a table that accepts
  // input. Selected cells alone allow the copy but not the cut.
  const bool bCoupe = bCopie && (m_nOptionsPressePapier & kActionSupprimer) && nLignes > 0 && bSaisie;
  const int32_t nColonne = m_tabEtatMenuXev[0];
  // A null column means that the menu was opened outside the columns. The options of one column,
  // such as multi-line, totals and log, are then left out.
  CColonne* pclColonne = bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne] : nullptr;
  const bool bColonneSaisie = pclColonne && pclColonne->nGetTypeCellule() == ox::kColumnKindEdit;
  // Pasting is enabled by the table's flag, or without it while a cell of an edit column is being
  // edited. CountClipboardFormats returns 0 for an empty clipboard and needs no opening of it, so
  // this test doesn't disturb other programs.
  const bool bColle = bSaisie && ((m_nOptionsPressePapier & kActionColler) || (m_bEnSaisie && bColonneSaisie)) &&
                      CountClipboardFormats() > 0;
  // TODO(dialogs): the spelling suggestions of a cell edited in place come first, once the edit checks its spelling.
  if (!bPivot) AjouteOptionMenu(pclMenu, kTextCut, kIdCouper, bCoupe, kImageCut, false);
  AjouteOptionsCopie(pclMenu, bCopie);
  AjouteOptionMenu(pclMenu, kTextCopyAll, kIdCopierTout, (m_nOptionsPressePapier & kActionCopier) && !bVide,
                   kImageCopyAll, false);
  if (!bPivot) AjouteOptionMenu(pclMenu, kTextPaste, kIdColler, bColle, kImagePaste, false);
  if (bRupturesActives()) {
    AjouteSeparateurUnique(pclMenu);
    AjouteOptionMenu(pclMenu, kTextRememberBreaks, kIdMemoRupture, true, 0, m_bMemoriseRuptures != 0);
  }
  AjouteSeparateurUnique(pclMenu);
  // The option of a derived table: the table has none.
  if (nGetZoom() != kZoomNeutre) {
    // The separators around the zoom option merge with those of the neighbouring groups, so no
    // double line appears whether the option is there or not.
    AjouteSeparateurUnique(pclMenu);
    AjouteOptionMenu(pclMenu, kTextZoom100, kIdZoom100, true, 0, false);
    AjouteSeparateurUnique(pclMenu);
  }
  if (pclColonne) {
    // A password column or one that isn't text gets no multi-line option. Elsewhere the option is
    // ticked from bEstMultiligne, which also counts the setting that comes from the table.
    if (bColonneSaisie && !pclColonne->bMotDePasse() && pclColonne->bEstTexte())
      AjouteOptionMenu(pclMenu, kTextMultiline, kIdMultiligne, true, 0, pclColonne->bEstMultiligne());
    AjouteMenuTotaux(pclMenu);
    if (pclColonne->bJournalDisponible()) AjouteOptionMenu(pclMenu, kTextLog, kIdJournal, true, 0, false);
  }
  AjouteMenuExport(pclMenu);
  const bool bGraphe = bGrapheDisponible();
  const bool bImpression = bImpressionDisponible();
  const bool bMasquables = bColonnesMasquables();
  // The separator is added only if one of the three options will follow. On an empty table
  // printing and the chart still show, but greyed.
  if (bGraphe || bImpression || bMasquables) {
    AjouteSeparateurUnique(pclMenu);
    if (bMasquables) AjouteMenuColonnes(pclMenu);
    if (bImpression) AjouteOptionMenu(pclMenu, kTextPrint, kIdImprimer, !bVide, kImagePrint, false);
    if (bGraphe) AjouteOptionMenu(pclMenu, kTextChart, kIdGraphe, !bVide, kImageChart, false);
  }
  AjouteSeparateurUnique(pclMenu);
  AjouteMenuCouleur(pclMenu);
  // The last group may have added nothing after its separator, which would then end the menu.
  const int32_t nDerniere = pclMenu->nGetNbOptions() - 1;
  if (nDerniere >= 0 && pclMenu->pclGetOption(nDerniere)->bSeparateur()) pclMenu->SupprimeOption(nDerniere);
}

void CChampTable::AjouteOptionsCopie(CMenu* pclMenu, bool bCopie) {
  // The cell option is added first and its success steers the rest: without a cell text there is
  // no option to copy the cell's row or its column.
  const bool bCellule = AjouteOptionCopieCellule(pclMenu) != nullptr;
  const bool bCopieAutorisee = bFonctionnaliteAutorisee(kIdCopier);
  const int64_t nLignes = m_lstSelection.nNombre();
  if (m_tabCellulesSelectionnees.nNombre() > 0) {
    // With exactly one selected cell the menu offers to copy its row. With two or more, or when
    // the cell option is absent, it offers to copy the selected cells.
    if (bCellule && bOptionDisponible(kIdCopieLigneCellule))
      AjouteOptionMenu(pclMenu, kTextCopyRow, kIdCopieLigneCellule, bCopie, kImageCopy, false);
    else
      AjouteOptionMenu(pclMenu, kTextCopyCells, kIdCopier, bCopie, kImageCopy, false);
  } else {
    // The text follows the number of selected rows: 0 or 1 gives the singular, 2 or more the
    // plural. In a transposed table the rows appear as columns, so the texts speak of columns
    // while the command stays the same.
    int32_t nTexte = nLignes >= 2 ? kTextCopyRows : kTextCopyRow;
    if (m_bTransposee) nTexte = nLignes >= 2 ? kTextCopyColumnsTransposed : kTextCopyColumnTransposed;
    AjouteOptionMenu(pclMenu, nTexte, kIdCopier, bCopie, kImageCopy, false);
  }
  if (bCellule && bCopieAutorisee)
    AjouteOptionMenu(pclMenu, m_bTransposee ? kTextCopyColumnTransposed2 : kTextCopyColumn, kIdCopieColonne, bCopie,
                     kImageCopy, false);
}

COptionMenu* CChampTable::AjouteOptionCopieCellule(CMenu* pclMenu) {
  if (!bIndiceColonneValide(m_tabEtatMenuXev[0])) return nullptr;
  const CChaine sTexte = sGetTexteCelluleMenu();
  // A null result also covers an empty cell and a password column, whose text comes back empty.
  if (sTexte.bVide()) return nullptr;
  return AjouteOptionMenuTexte(pclMenu, kTextCopyCell, sTexte.pszOuVide(), kIdCopierCellule, true, kImageCopy, false);
}

CChaine CChampTable::sGetTexteCelluleMenu() {
  CChaine sTexte;
  const int32_t nColonne = m_tabEtatMenuXev[0];
  // A password column yields nothing here, and both the option and the command that copies the
  // cell take their text from this method, so neither can give out what the column hides.
  if (!bIndiceColonneValide(nColonne) || m_tabColonnes[nColonne]->bMotDePasse()) return sTexte;
  CColonne& colonne = *m_tabColonnes[nColonne];
  CChamp* pclControle = colonne.pclGetChampCellule();
  // While the cell is being edited, the text on screen may not have reached the table yet, so it
  // is read from the edit's window.
  if (m_bEnSaisie && m_nColonneSaisie == nColonne && pclControle && pclControle->hGetHwnd() &&
      colonne.nGetTypeCellule() == ox::kColumnKindEdit) {
    // The edit's selected text, or its whole text without a selection.
    const HWND hSaisie = pclControle->hGetHwnd();
    const int n = GetWindowTextLengthW(hSaisie);
    // GetWindowTextLengthW leaves out the final null, so the buffer holds one character more and
    // is cut back to n after the read.
    std::wstring s(size_t(n) + 1, L'\0');
    GetWindowTextW(hSaisie, s.data(), n + 1);
    s.resize(size_t(n));
    DWORD nDebut = 0, nFin = 0;
    SendMessageW(hSaisie, EM_GETSEL, reinterpret_cast<WPARAM>(&nDebut), reinterpret_cast<LPARAM>(&nFin));
    // EM_GETSEL gives the start and the position after the end. In "abcdef" a selection from 2 to
    // 5 yields 3 characters, "cde". Equal positions mean no selection, and the whole text is kept.
    if (nFin > nDebut && nFin <= s.size()) s = s.substr(nDebut, nFin - nDebut);
    sTexte.Affecte(s.c_str());
    return sTexte;
  }
  // A row of -1 means that the click hit no row, and the row under the cursor is used instead. It
  // is checked against the current number of rows, so a row that no longer exists gives an empty
  // text.
  const int64_t nLigne = m_menu.nLigne != -1 ? m_menu.nLigne : m_nLigneCurseur;
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return sTexte;
  sGetTexteCellule(nLigne, nColonne, sTexte, ox::kTableTextShown | ox::kTableTextRichToPlain);
  // The spaces at the end are dropped, so a cell holding nothing but spaces counts as empty and
  // gets no copy option.
  std::wstring s = sTexte.pszOuVide();
  while (!s.empty() && s.back() == L' ') s.pop_back();
  sTexte.Affecte(s.c_str());
  return sTexte;
}

void CChampTable::AjouteMenuExport(CMenu* pclMenu) {
  if (!pclMenu) return;
  // The three exports all write files, so without this module none of them is possible and the
  // whole group is left out.
  const bool bFichiers = bModuleAutorise(kModuleFichiers);
  const bool bTableur = !bMembreBloque(*this, kMembreExportTableur) && bFichiers && bModuleAutorise(kModuleTableur);
  const bool bTexte = !bMembreBloque(*this, kMembreExportTexte) && bFichiers;
  const bool bXml = !bMembreBloque(*this, kMembreExportXml) && bFichiers && bModuleAutorise(kModuleXml);
  if (!bTableur && !bTexte && !bXml) return;
  // Each option shows once one export is possible, and is enabled when its own is and the table has rows (the
  // derived tables' refusal of the exports: the table refuses none).
  const bool bLignes = !bEstVide();
  AjouteSeparateurUnique(pclMenu);
  const bool bTableurAssocie = bProgrammeAssociePourExport(ox::kExportTableur);
  AjouteOptionMenu(pclMenu, nGetMessageExport(kIdExportTableur, bTableurAssocie), kIdExportTableur, bTableur && bLignes,
                   bTableurAssocie ? kImageExportSpreadsheetAssociated : kImageExportSpreadsheet, false);
  // A pivot table offers the spreadsheet export alone, and a transposed table leaves out the text
  // document but keeps XML.
  if (nGetType() == ox::nIdType(ox::ControlType::PivotTable)) return;
  if (!m_bTransposee) {
    const bool bTexteAssocie = bProgrammeAssociePourExport(ox::kExportTraitementTexte);
    AjouteOptionMenu(pclMenu, nGetMessageExport(kIdExportTexte, bTexteAssocie), kIdExportTexte, bTexte && bLignes,
                     bTexteAssocie ? kImageExportDocumentAssociated : kImageExportDocument, false);
  }
  AjouteOptionMenu(pclMenu, nGetMessageExport(kIdExportXml, false), kIdExportXml, bXml && bLignes, kImageExportXml,
                   false);
}

int32_t CChampTable::nGetMessageExport(int32_t nIdentifiant, bool bAssocie) {
  const int32_t nType = nGetType();
  // Loopers and tree views have texts of their own, while the commands stay the same. The
  // associated program changes the wording for the spreadsheet and the document, not for XML.
  const bool bListe = nType == ox::nIdType(ox::ControlType::Looper) || nType == ox::nIdType(ox::ControlType::TreeView);
  switch (nIdentifiant) {
    case kIdExportTableur:
      if (bListe) return bAssocie ? kTextExportSpreadsheetAssociatedList : kTextExportSpreadsheetList;
      return bAssocie ? kTextExportSpreadsheetAssociated : kTextExportSpreadsheet;
    case kIdExportTexte:
      if (bListe) return bAssocie ? kTextExportDocumentAssociatedList : kTextExportDocumentList;
      return bAssocie ? kTextExportDocumentAssociated : kTextExportDocument;
    default:
      return bListe ? kTextExportXmlList : kTextExportXml;
  }
}

void CChampTable::AjouteMenuTotaux(CMenu* pclMenu) {
  if (!pclMenu || bMembreBloque(*this, kMembreTotaux) || m_bTransposee || !bTotauxDisponibles()) return;
  CChaine sTexte;
  ChargeTexteOption(kTextTotals, kIdTotaux, sTexte);
  // An option whose text comes back empty is not added, and its sub-menu goes with it.
  if (sTexte.bVide()) return;
  COptionMenu* pclOption = pclMenu->pclAjouteOption(sTexte.pszOuVide(), kIdTotaux, true, ox::kPositionFin);
  pclOption->ChargeImage(kImageTotals);
  CMenu* pclSousMenu = pclOption->pclGetMenu();
  // The index needs no check here, because bTotauxDisponibles has already refused an invalid
  // column.
  CColonne* pclColonne = m_tabColonnes[m_tabEtatMenuXev[0]];
  const bool bVide = bEstVide();
  for (const OptionTotal& total : kOptionsTotaux)
    AjouteOptionMenu(pclSousMenu, total.nTexte, uint32_t(total.nCommande), !bVide, 0,
                     pclColonne->bOptionLigneSpeciale(total.nGenre));
}

void CChampTable::AjouteMenuColonnes(CMenu* pclMenu) {
  if (!pclMenu || !bColonnesMasquables()) return;
  CChaine sTexte;
  ChargeTexteOption(kTextColumns, kIdColonnes, sTexte);
  if (sTexte.bVide()) return;
  // The identifier 0 matters: with the mark set by RempliMenuColonnes, it is how NoteMenuAffiche
  // recognises this sub-menu.
  COptionMenu* pclOption = pclMenu->pclAjouteOption(sTexte.pszOuVide(), 0, true, ox::kPositionFin);
  pclOption->ChargeImage(kImageColumns);
  RempliMenuColonnes(pclOption->pclGetMenu());
}

void CChampTable::RempliMenuColonnes(CMenu* pclMenu) {
  if (!pclMenu) return;
  pclMenu->SetMarque(kMarqueMenuColonnes);
  // The list is rebuilt together with the options and must keep their order and number, since a
  // choice is read back by position. A column skipped below is therefore missing from both.
  m_menu.tabColonnes.clear();
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    if (!colonne.bMasquableParUtilisateur()) continue;
    // A marked-up or multilingual title shows its text in the current language, a rich-text title its plain text.
    CChaine sBrut = colonne.sGetTitre();
    // The markup is extracted only when the title holds the escape character; a plain title is
    // taken as it stands.
    if (wcschr(sBrut.pszOuVide(), ox::kEchappement)) {
      CChaine sSimple;
      ExtraitTexteBalise(sBrut.pszOuVide(), sSimple, hGetFenetreParente(), ox::kExtraitSansSeparateurs);
      sBrut.Affecte(sSimple.pszOuVide());
    }
    bTexteBrutDeRTF(sBrut);
    std::wstring sTitre = sBrut.pszOuVide();
    // The pairs are replaced before the lone line feeds: "Unit\r\nprice" becomes "Unit price",
    // whereas the other order would leave a carriage return in the title.
    for (size_t i = sTitre.find(L"\r\n"); i != std::wstring::npos; i = sTitre.find(L"\r\n")) sTitre.replace(i, 2, L" ");
    for (wchar_t& ch : sTitre)
      if (ch == L'\n') ch = L' ';
    if (sTitre.empty()) continue;
    // The identifier is cut to 16 bits, the width that a menu command carries, so it may not be
    // unique. The column number pushed just after is what tells the columns apart.
    pclAjouteOptionTexte(pclMenu, sTitre.c_str(), uint32_t(kIdColonnes + c) & 0xFFFF, true, colonne.bEstAffichee());
    m_menu.tabColonnes.push_back(c);
  }
}

void CChampTable::BasculeVisibiliteColonne(int32_t nColonne, COptionMenu* pclOption) {
  if (!bIndiceColonneValide(nColonne)) return;
  CColonne& colonne = *m_tabColonnes[nColonne];
  const bool bVisible = colonne.bEstAffichee();
  // Only hiding needs the count. With two visible columns one can be hidden; the next request
  // finds one left and changes nothing. Showing a column always goes ahead.
  if (bVisible) {
    int32_t nVisibles = 0;
    for (CColonne* pclAutre : m_tabColonnes) nVisibles += pclAutre->bEstAffichee() ? 1 : 0;
    // The last visible column stays.
    if (nVisibles < 2) return;
  }
  colonne.SetVisibilite(!bVisible);
  // The state is read again after the change instead of assumed, here and for the saved setting,
  // so both record what the column really shows.
  if (pclOption) pclOption->SetCoche(CValeur(colonne.bEstAffichee() ? 1 : 0));
  if (m_bMemoriseDisposition) {
    const CChaine sCle = sGetCleColonne(colonne);
    SauveParametreEntier(sCle.pszOuVide(), kReglageVisibleOuverture, colonne.bEstAffichee() ? 1 : 0);
  }
  // The new set of columns changes the widths, so the scrolling and the layout are computed again
  // before the scroll bars, the rows and the titles are refreshed. Without a window the new
  // visibility is just kept.
  if (hGetHwnd()) {
    CalculeDefilementHorizontal();
    RecalculeAffichage(0, nullptr);
    MetAJourAscenseurs();
    InvalideTout(0, 0);
    RedessineZoneTitres();
  }
}

// ---- Availability

bool CChampTable::bColonnesMasquables() {
  if (!m_bColonnesMasquables || bMembreBloque(*this, kMembreColonnes)) return false;
  // At least two columns must be hideable by the user, visible or not. The count stops at the
  // second, so a table with a single hideable column gets no columns sub-menu.
  int32_t nMasquables = 0;
  for (CColonne* pclColonne : m_tabColonnes)
    if (pclColonne->bMasquableParUtilisateur() && ++nMasquables >= 2) return true;
  return false;
}

bool CChampTable::bGrapheDisponible() {
  if (m_bTransposee || bMembreBloque(*this, kMembreGraphe) || !bModuleAutorise(kModuleGraphe)) return false;
  // One visible numeric column is enough for a chart. A numeric column that is hidden doesn't
  // count.
  for (CColonne* pclColonne : m_tabColonnes)
    if (pclColonne->bEstAffichee() && pclColonne->bEstNumerique()) return true;
  return false;
}

bool CChampTable::bImpressionDisponible() {
  return !m_bTransposee && !bEstDeroulanteOuPopup() && !bMembreBloque(*this, kMembreImpression) &&
         bModuleAutorise(kModuleImpression) && bModuleAutorise(kModuleEtats) &&
         nGetType() != ox::nIdType(ox::ControlType::TreeView);
}

bool CChampTable::bTotauxDisponibles() {
  const int32_t nColonne = m_tabEtatMenuXev[0];
  if (m_bTransposee || !bIndiceColonneValide(nColonne) || !m_tabColonnes[nColonne]->bEstNumerique()) return false;
  // The limit applies to bound tables only: 1,000 rows still offer the totals, 1,001 don't, and a
  // table filled in another way has no limit.
  return !(m_nModeContenu == ox::kListRowsBound && nGetNbLignes() > kLignesMaxTotauxLies);
}

bool CChampTable::bOptionDisponible(int32_t nIdentifiant) {
  const bool bCopie = bFonctionnaliteAutorisee(kIdCopier);
  if (nIdentifiant == kIdCopieColonne) return bCopie;
  if (nIdentifiant == kIdCopieLigneCellule) return m_tabCellulesSelectionnees.nNombre() == 1 && bCopie;
  // An identifier without a rule of its own counts as available.
  return true;
}

// ---- The menus of the empty area and of the totals band

void CChampTable::AfficheMenuZoneVide(int32_t x, int32_t y) {
  const ox::KeepAlive alive(*this);
  // The application's procedures for the table's context-menu message answer first: one that takes the message
  // takes the menu's place. They get the message as the system sends it: the window, and the point on the screen.
  LRESULT lResultat = 0;
  // Each coordinate is packed in 16 bits. On a screen left of the main one, -5 is stored as 0xFFFB
  // and reads back as -5 once its sign is extended.
  const LPARAM nPoint = MAKELPARAM(static_cast<int16_t>(x), static_cast<int16_t>(y));
  if (TraiteInterceptions(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hGetHwnd()), nPoint, lResultat) ==
          ox::Handled::Yes ||
      !alive.Continue())
    return;
  CMenu* pclMenu = pclCreeMenu();
  // The options depend on the remembered column, so the caller must have set it, or reset it to
  // -1, before this point.
  AjouteOptionsMenuAuto(pclMenu);
  const wchar_t* pszNom = sGetNomMenuContextuel().pszOuVide();
  // A plain menu name adds nothing here. A merge name brings the application's options in after
  // the automatic ones, and only while the table has a window.
  if (ox::bEstNomMenuFusion(pszNom) && hGetHwnd()) {
    if (CMenu* pclPopup = pclChercheMenuFenetre(pszNom)) pclMenu->FusionneMenu(pclPopup, pszNom[0] == L'+');
    AdopteMenu(*pclMenu);
  }
  if (alive.Continue()) AfficheMenuTable(*pclMenu, POINT{x, y});
  // The menu is released even when the table is gone, because the reference belongs to this method
  // and not to the table.
  pclMenu->nLibereReference();
}

void CChampTable::AfficheMenuTotaux(int32_t x, int32_t y) {
  if (bMembreBloque(*this, kMembreTotaux)) return;
  CMenu* pclMenu = pclCreeMenu();
  AjouteMenuTotaux(pclMenu);
  // The menu stays empty when the column can't be totalled, for example when it isn't numeric, and
  // then nothing is shown.
  if (pclMenu->nGetNbOptions() > 0 && !bMenuContextuelInterdit()) AfficheMenuTable(*pclMenu, {x, y});
  pclMenu->nLibereReference();
}

// ---- The commands

bool CChampTable::bTraiteCommandeMenu(UINT nCommande) {
  // The table answers first, then the control of the cell being edited, whose answer is final. The
  // base class is asked only when no such control exists.
  if (bTraiteCommande(static_cast<uint16_t>(nCommande & 0xFFFF))) return true;
  const int32_t nColonne = m_tabEtatMenuXev[0];
  if (m_bEnSaisie && bIndiceColonneValide(nColonne)) {
    if (CChamp* pclControle = m_tabColonnes[nColonne]->pclGetChampCellule())
      return pclControle->bTraiteCommandeMenu(nCommande);
  }
  return CChampWin32::bTraiteCommandeMenu(nCommande);
}

bool CChampTable::bTraiteCommande(uint16_t nIdentifiant) {
  const int32_t nId = nIdentifiant;
  const int32_t nColonne = m_tabEtatMenuXev[0];
  // A column's identifier below the first automatic option's; a choice in the columns sub-menu itself comes by
  // position (`bTraiteCommandeParPosition`), where a higher column's identifier is told from that option.
  if (nId >= kIdColonnes && nId < kIdColonnes + m_nNbColonnes && nId < kIdPremiereOptionAutomatique) {
    BasculeVisibiliteColonne(nId - kIdColonnes, nullptr);
    return true;
  }
  if ((nId >= kIdCouleurPremiere && nId < kIdCouleurPremiere + kCouleursMenu) || nId == kIdCouleurDefaut) {
    AppliqueCouleur(nId);
    return true;
  }
  if (nId >= ox::kFilterEqual && nId <= ox::kFilterLessOrEqual) {
    DebutSaisieFiltre(nId);
    return true;
  }
  if (nId >= kIdValeurListe && nId < kIdValeurListe + kValeursListeMax) {
    FiltreValeurListe(nId);
    return true;
  }
  if (nId >= kIdNotation && nId < kIdNotation + kEtoilesMax) {
    FiltreNotation(nId);
    return true;
  }
  const int32_t nGenreTotal = ox::nGetGenreTotalCommande(nId);
  if (nGenreTotal >= 0) {
    // The command asks for the opposite of the column's present state, so choosing a ticked total
    // removes it. Without a valid column the command is still taken and does nothing.
    if (bIndiceColonneValide(nColonne))
      ActiveTotal(nColonne, nGenreTotal, !m_tabColonnes[nColonne]->bOptionLigneSpeciale(nGenreTotal));
    return true;
  }
  switch (nId) {
    case kIdCopier:
      CopieSelection();
      return true;
    case kIdCouper: {
      CopieSelection();
      const ox::KeepAlive alive(*this);
      if (alive.Continue()) SupprimeSelection();
      return true;
    }
    case kIdColler:
      if (m_bEnSaisie && bIndiceColonneValide(nColonne)) {
        CChamp* pclControle = m_tabColonnes[nColonne]->pclGetChampCellule();
        if (pclControle && pclControle->hGetHwnd()) SendMessageW(pclControle->hGetHwnd(), WM_PASTE, 0, 0);
      }
      return true;
    case kIdCopierTout:
      CopieTout();
      return true;
    case kIdCopierCellule: {
      // The text is computed again when the command runs, from the column and row remembered at
      // the click, so it follows what the cell holds by then.
      const CChaine sTexte = sGetTexteCelluleMenu();
      CopieTextePressePapier(sTexte.pszOuVide());
      return true;
    }
    case kIdExportTableur:
      ExporteExcel();
      return true;
    case kIdExportTexte:
      ExporteRTF();
      return true;
    case kIdExportXml:
      ExporteXML();
      return true;
    case kIdGraphe:
      OuvreGrapheAuto();
      return true;
    case kIdImprimer: {
      const ox::KeepAlive alive(*this);
      // The flag is set for the length of the print call. Printing can destroy the table, so the
      // flag is put back only if the table still exists.
      m_bImpressionMenu = 1;
      ImprimeXev();
      if (alive.Continue()) m_bImpressionMenu = 0;
      return true;
    }
    case kIdJournal:
      OuvreJournalQF();
      return true;
    case kIdRecherche:
      RechercheDansColonne();
      return true;
    case kIdSupprimeFiltre:
      SupprimeFiltreColonne();
      return true;
    case kIdMemoFiltre: {
      // The new value goes through the property, as the sorting option below does, so the change
      // takes the same path as one made by setting that property.
      CValeur valeur(static_cast<int32_t>(m_bMemoriseFiltres ? 0 : 1));
      bSetProprieteParId(Property::RememberFilter, valeur, nullptr);
      return true;
    }
    case kIdMemoTri: {
      CValeur valeur(static_cast<int32_t>(m_bMemoriseTri ? 0 : 1));
      bSetProprieteParId(Property::RememberSort, valeur, nullptr);
      return true;
    }
    case kIdCopieColonne:
      CopieColonne();
      return true;
    case kIdOptionDerivee:
      return true;
    case kIdMultiligne:
      if (bIndiceColonneValide(nColonne)) {
        CColonne& colonne = *m_tabColonnes[nColonne];
        colonne.SetMultiligne(!colonne.bEstMultiligne());
        // Switching between one line and several can change the height that the text needs, so the
        // rows are measured before the redraw.
        RecalculeHauteursLignes(1);
        if (hGetHwnd()) InvalideTout(0);
      }
      return true;
    case kIdCopieLigneCellule:
      CopieLigneSelection();
      return true;
    case kIdEntreDeuxBornes:
      FiltreEntreDeuxBornes();
      return true;
    case kIdZoom100:
      // The zoom may already be back to normal by the time the command runs, and the update of the
      // window is then spared.
      if (nGetZoom() != kZoomNeutre) {
        SetZoom(kZoomNeutre);
        MetAJourFenetre();
      }
      return true;
    case kIdMemoRupture:
      BasculeMemoireEtatRupture();
      return true;
    case kIdCocheTout:
    case kIdDecocheTout:
      // Both commands share this call, and the identifier tells whether to tick or untick.
      CocheTout(nId == kIdCocheTout);
      return true;
    case kIdValeurVide:
      // The empty value lies apart from the range of list values tested above, but the same filter
      // method handles it.
      FiltreValeurListe(nId);
      return true;
    default:
      // False lets bTraiteCommandeMenu pass the command on to the edited cell's control or to the
      // base class.
      return false;
  }
}

// Either flag is enough: a column counts as multi-line through its own setting or through the one
// that comes from the table.
bool CColonne::bEstMultiligne() { return m_bMultiligne != 0 || m_bMultiligneTable != 0; }
