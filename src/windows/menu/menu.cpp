/*
 * Builds, copies, searches, restyles, lists and saves a tree of menu options, and ties it to the
 * matching Win32 menu and the window's bar. The child array holds one reference to each option:
 * Insere puts options in, and SupprimeOption or Vide lets them go. Adding or removing a single
 * option ends in RafraichitStructure, which drops the cached sizes and has a live bar redrawn.
 * Positions come in two kinds: an index in the array, which counts hidden options, and a native
 * position, which leaves them out. The native menu is built separately by bCreeMenuNatif; before
 * that, CopieOptions and SupprimeOption change the array alone.
 */
#include "windows/menu/menu.h"

#include <wctype.h>

#include <new>

#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_measure.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/menu_option_element.h"
#include "draw/frames/frame_style.h"
#include "draw/styles/versioned_record.h"
#include "windows/window/window.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_size.h"

namespace {
// Versions of the menu's record that add a field.
constexpr uint32_t kVersionBloc = 705;
constexpr uint32_t kVersionMarque = 706;
// The smallest record of a child: its sub-menu flag.
constexpr uint32_t kOctetsEnfantMin = 4;
// Lookup kinds of `pclChercheObjet`.
constexpr int32_t kGenreEnfants = 0;
constexpr int32_t kGenreFenetre = 2;
constexpr int32_t kGenreSansSoi = 4;
// The frame of the selected items: kind 1, with the selection picture.
constexpr int32_t kGenreCadreSelection = 1;
// The flag with which a sub-menu is recorded.
constexpr uint32_t kEnfantSousMenu = 1;
constexpr uint32_t kEnfantOption = 0;
// The font of the popup states that a linked copy takes from its menu.
constexpr int32_t kEtatPopup = 3;
constexpr int32_t kEtatPopupSelection = 4;

// Built with the program's other static objects, this ties the menu's factory type to hrCree.
const ox::FactoryRegistration kEnregistrement(ox::kTypeMenu, &CMenu::hrCree);

// A menu's visible options before an index, and the option itself when it is invisible, do not count natively.
int32_t nInvisiblesAvant(const std::vector<COptionMenu*>& options, size_t nIndice) {
  // The count includes nIndice itself. With options visible, hidden, visible, index 2 gives 1, so
  // the third option stands at native position 2 - 1 = 1.
  int32_t n = 0;
  for (size_t i = 0; i <= nIndice && i < options.size(); ++i) n += options[i]->bEstVisible() ? 0 : 1;
  return n;
}
}  // namespace

// The native menu is reached through m_pclNatif, which starts out pointing at the object's own
// m_natif; no Win32 menu is asked for until bCreeMenuNatif.
CMenu::CMenu(CMenu* pclParent, const wchar_t* pszTexte, int32_t bPopup, CObjet* pclProprietaireStyle)
    : COptionMenu(pclParent, pszTexte, pclProprietaireStyle), m_bPopup(bPopup), m_pclNatif(&m_natif) {}

// Vide has already destroyed the native menu through m_pclNatif, so m_natif.Detruit() may run on a
// menu that is already gone.
CMenu::~CMenu() {
  Vide();
  m_pclCadreSelection.reset();
  m_natif.Detruit();
}

// The last four arguments are the constructor's: no parent, empty text, popup, no style owner.
// Being a popup, such a menu leaves RafraichitStructure as soon as the cached sizes are dropped.
HRESULT CMenu::hrCree(CObjet** ppObjet) { return ox::hrCreeObjet<CMenu>(ppObjet, nullptr, nullptr, L"", 1, nullptr); }

int32_t CMenu::nGetIdTexteType() const { return ox::kTexteTypeMenu; }

CMenu* CMenu::pclSommet() {
  CMenu* pclMenu = this;
  while (pclMenu->pclGetParentMenu()) pclMenu = pclMenu->pclGetParentMenu();
  return pclMenu;
}

// ---- Building

void CMenu::Vide() {
  // The array is emptied before the first release, so code that comes back to this menu while an
  // option is being destroyed finds no options rather than a pointer already let go.
  std::vector<COptionMenu*> options;
  options.swap(m_tabOptions);
  for (COptionMenu* pclOption : options) {
    // An option that has since been given another parent keeps it; only a link back to this menu
    // is cut, since the option may outlive the menu through other references.
    if (pclOption->pclGetParentMenu() == this) pclOption->SetParentMenu(nullptr);
    pclOption->nLibereReference();
  }
  // The array is empty by now, so this call reaches no child and destroys only the menu's own
  // native menu.
  DetruitMenuNatif();
}

void CMenu::RafraichitStructure() {
  // The caches are cleared before the tests below, because a popup, or a menu without a live
  // window, also has sizes that must be measured again.
  m_nHauteurLigneBarre = 0;
  m_bTaillesValides = false;
  if (m_bPopup) return;
  CChamp* pclFenetre = pclGetFenetre() ? static_cast<CChamp*>(pclGetFenetre()) : nullptr;
  if (!pclFenetre || !pclFenetre->bAFenetreSysteme()) return;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  if (pclGetFenetre()->bMenuDessine()) {
    // The drawn bar may now need another number of lines: the frame is computed again, and the bar redrawn.
    SetWindowPos(hFenetre, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    pclGetFenetre()->Redessine(nullptr);
    return;
  }
  // A native bar is drawn again by the system.
  if (hGetMenuNatif() && GetMenu(hFenetre) == hGetMenuNatif()) DrawMenuBar(hFenetre);
}

// The new option knows its parent but is not yet in the array: the caller must pass it to Insere,
// which takes over the reference it was created with. It starts with a copy of this menu's style.
COptionMenu* CMenu::pclNouvelleOption(const wchar_t* pszTexte, bool bSousMenu) {
  CObjet* pclProprietaire = pclGetFenetre() ? static_cast<CChamp*>(pclGetFenetre()) : pclGetProprietaireStyle();
  COptionMenu* pclOption = bSousMenu ? static_cast<COptionMenu*>(new CMenu(this, pszTexte, 1, pclProprietaire))
                                     : new COptionMenu(this, pszTexte, pclProprietaire);
  pclOption->Style().Copie(Style());
  return pclOption;
}

// Takes over one reference from the caller without adding any. An index from 0 to count - 1
// inserts before that option; anything else, -1 and kPositionFin included, appends.
void CMenu::Insere(COptionMenu* pclOption, int32_t nPosition) {
  pclOption->SetParentMenu(this);
  if (nPosition >= 0 && nPosition < nGetNbOptions())
    m_tabOptions.insert(m_tabOptions.begin() + nPosition, pclOption);
  else
    m_tabOptions.push_back(pclOption);
}

// Here nPosition is the index the option will have, unlike in AjouteApres, where it is the index
// of the option before it. The returned pointer is borrowed: its reference belongs to the array.
COptionMenu* CMenu::pclAjouteOption(const wchar_t* pszTexte, uint32_t nIdentifiant, bool bSousMenu, int32_t nPosition) {
  COptionMenu* pclOption = pclNouvelleOption(pszTexte, bSousMenu);
  Insere(pclOption, nPosition);
  pclOption->SetIdOption(nIdentifiant);
  RafraichitStructure();
  return pclOption;
}

void CMenu::AjouteApres(const wchar_t* pszTexte, uint32_t nIdentifiant, bool bSousMenu, int32_t nPosition) {
  // Position -1 inserts at the front and 2 inserts at index 3. Anything below -1 is refused, since
  // Insere would take the negative index as a request to append.
  if (int64_t(nPosition) + 1 < 0) return;
  pclAjouteOption(pszTexte, nIdentifiant, bSousMenu, nPosition + 1);
}

void CMenu::InsereOption(COptionMenu* pclOption, int32_t nPosition) {
  if (!pclOption || int64_t(nPosition) + 1 < 0) return;
  // Insere takes a reference over, so one is added here and the caller keeps its own.
  pclOption->AjouteReference();
  Insere(pclOption, nPosition + 1);
  RafraichitStructure();
}

void CMenu::AjouteSeparateur(int32_t nPosition) {
  COptionMenu* pclOption = pclNouvelleOption(L"", false);
  pclOption->SetSeparateur(true);
  // The separator goes after nPosition. kPositionFin is one less than INT32_MAX, so adding 1 still
  // fits and appends; INT32_MAX itself is passed on unchanged to avoid overflow. Unlike
  // AjouteApres, a position below -1 is not refused but appends.
  Insere(pclOption, nPosition < INT32_MAX ? nPosition + 1 : nPosition);
  RafraichitStructure();
}

void CMenu::AjouteSeparateurFinal() {
  // An empty menu gets no separator, and a menu that already ends with one does not get a second.
  if (m_tabOptions.empty() || m_tabOptions.back()->bSeparateur()) return;
  AjouteSeparateur(ox::kPositionFin);
}

void CMenu::SupprimeOption(int32_t nPosition) {
  if (nPosition < 0 || nPosition >= nGetNbOptions()) return;
  COptionMenu* pclOption = m_tabOptions[size_t(nPosition)];
  if (m_pclNatif->bExiste()) {
    // The item leaves the native menu through the option's visibility, as any hiding does.
    CValeur invisible(0);
    // Hiding must come before the erase: once the option has left the array, nGetIndexOption no
    // longer finds it and nGetPositionNative gives -1.
    pclOption->SetVisible(invisible);
  }
  m_tabOptions.erase(m_tabOptions.begin() + nPosition);
  if (pclOption->pclGetParentMenu() == this) pclOption->SetParentMenu(nullptr);
  pclOption->nLibereReference();
  RafraichitStructure();
}

void CMenu::CopieOptions(CMenu* pclSource, int32_t nPosition, int32_t nMode, int32_t* pnCompteur) {
  if (!pclSource || pclSource->m_tabOptions.empty()) return;
  // -1 is turned into a real index because nPosition is advanced after each copy and also serves
  // to compute the native position.
  if (nPosition == -1) nPosition = nGetNbOptions();
  // The source may be this menu: its options are copied as they were.
  const std::vector<COptionMenu*> sources = pclSource->m_tabOptions;
  // A reference on each source option keeps it alive through the loop, even if a call made there
  // removes it from its menu.
  for (COptionMenu* pclSourceOption : sources) pclSourceOption->AjouteReference();
  const bool bLie = nMode == ox::kCopieLiee || nMode == ox::kCopieLieeStyle;
  int32_t nInvisibles = 0;
  for (COptionMenu* pclSourceOption : sources) {
    COptionMenu* pclNouvelle = pclAjouteOption(L"", 0, pclSourceOption->bEstMenu(), nPosition);
    pclSourceOption->CopieVers(pclNouvelle, bLie ? 3 : 1);
    // Each copy takes the counter's present value, and the caller gets back the next free one:
    // starting at 100, three copies take 100 to 102 and leave 103.
    if (pnCompteur) pclNouvelle->SetIdOption(uint32_t((*pnCompteur)++));
    if (nMode == ox::kCopieLiee) {
      pclNouvelle->SetSource(pclSourceOption);
      // Both popup states of the copy take face name and height from this menu's kEtatPopup font;
      // weight, slant and the other font fields stay those of the copy.
      for (int32_t nEtat : {kEtatPopup, kEtatPopupSelection}) {
        LOGFONTW police{};
        Style().etat(kEtatPopup).GetLogFont(police);
        LOGFONTW cible{};
        pclNouvelle->Style().etat(nEtat).GetLogFont(cible);
        wcsncpy(cible.lfFaceName, police.lfFaceName, LF_FACESIZE);
        cible.lfHeight = police.lfHeight;
        pclNouvelle->Style().etat(nEtat).SetPolice(cible);
      }
    } else {
      // Modes other than kCopieLiee, kCopieLieeStyle included, give the copy this menu's whole
      // style, and the window's DPI when the window follows its monitor.
      pclNouvelle->CopieStyle(Style());
      if (CFenetre* pclFenetre = pclGetFenetre(); pclFenetre && pclFenetre->Taille().bSuitDpiMoniteur)
        pclNouvelle->SetDPI(pclFenetre->Taille().nDpiY);
    }
    pclNouvelle->SetFenetre(pclGetFenetre(), nMode);
    if (pclSourceOption->pclGetControleContexte())
      pclNouvelle->SetControleContexte(pclSourceOption->pclGetControleContexte());
    pclSourceOption->CopieProcedure(pclNouvelle);
    // Native positions skip the hidden copies. Inserting after four visible options, copies that
    // are visible, hidden and visible go to native position 4, nowhere, and 6 - 1 = 5.
    if (m_pclNatif->bExiste()) {
      if (pclNouvelle->bEstVisible())
        m_pclNatif->bInsere(*pclNouvelle, nPosition - nInvisibles);
      else
        ++nInvisibles;
    }
    ++nPosition;
  }
  for (COptionMenu* pclSourceOption : sources) pclSourceOption->nLibereReference();
}

void CMenu::FusionneMenu(CMenu* pclSource, bool bALaFin) {
  if (!pclSource || pclSource->m_tabOptions.empty()) return;
  // The count is taken before copying, because the source may be this menu, which the copies make
  // longer.
  const int32_t nSource = pclSource->nGetNbOptions();
  if (bALaFin && !m_tabOptions.empty()) AjouteSeparateur(ox::kPositionFin);
  CopieOptions(pclSource, bALaFin ? -1 : 0, ox::kCopieLiee, nullptr);
  // The separator follows the last copy. With three source options and two of its own, the menu
  // holds copies at 0 to 2, the separator at 3 and its former options at 4 and 5.
  if (!bALaFin) AjouteSeparateur(nSource - 1);
}

// ---- Lookups

int32_t CMenu::nGetIndexOption(const COptionMenu* pclOption) const {
  for (size_t i = 0; i < m_tabOptions.size(); ++i)
    if (m_tabOptions[i] == pclOption) return int32_t(i);
  return -1;
}

// Null outside the range. CopieProcedure relies on this and hands the null on when the target menu
// has fewer options.
COptionMenu* CMenu::pclGetOption(int32_t nPosition) const {
  return nPosition >= 0 && nPosition < nGetNbOptions() ? m_tabOptions[size_t(nPosition)] : nullptr;
}

int32_t CMenu::nGetNbVisibles() const {
  int32_t n = 0;
  for (COptionMenu* pclOption : m_tabOptions) n += pclOption->bEstVisible() ? 1 : 0;
  return n;
}

int32_t CMenu::nGetPremiereVisible() const {
  for (size_t i = 0; i < m_tabOptions.size(); ++i)
    if (m_tabOptions[i]->bEstVisible()) return int32_t(i);
  return -1;
}

int32_t CMenu::nGetPositionNative(const COptionMenu* pclOption) const {
  const int32_t nIndice = nGetIndexOption(pclOption);
  if (nIndice < 0) return -1;
  // A hidden option counts itself as well, so it gets the position of the nearest visible option
  // before it, or -1 when there is none.
  int32_t nPosition = nIndice - nInvisiblesAvant(m_tabOptions, size_t(nIndice));
  // In the bar of an MDI frame whose active child is maximised, the child's system item stands first.
  if (!m_bPopup && pclGetFenetre() && pclGetFenetre()->Mdi().bParentMdi()) {
    const HWND hFenetre = static_cast<CChamp*>(pclGetFenetre())->hGetHwnd();
    const HWND hClient = hFenetre ? FindWindowExW(hFenetre, nullptr, L"MDICLIENT", nullptr) : nullptr;
    BOOL bAgrandie = FALSE;
    // WM_MDIGETACTIVE returns the active child and writes whether it is maximised through the
    // pointer in lParam.
    const HWND hActive =
        hClient ? reinterpret_cast<HWND>(SendMessageW(hClient, WM_MDIGETACTIVE, 0, LPARAM(&bAgrandie))) : nullptr;
    const CFenetreWin* pclActive = hActive ? CFenetreWin::pclGetObjetFenetre(hActive) : nullptr;
    // The added system item moves the options one place to the right, so the first visible one is
    // at 1. A child whose window object is still being created does not count yet; an active
    // window without such an object does.
    if (hActive && bAgrandie && !(pclActive && pclActive->bEnCreation())) ++nPosition;
  }
  return nPosition;
}

int32_t CMenu::nGetPositionNativeId(uint32_t nIdentifiant) const {
  for (size_t i = 0; i < m_tabOptions.size(); ++i) {
    // Identifiers are compared on 16 bits, so 0x10005 finds option 5. The first match decides: if
    // it is hidden the answer is -1, even when a later option has the same identifier.
    if (m_tabOptions[i]->nGetIdOption() != uint16_t(nIdentifiant)) continue;
    if (!m_tabOptions[i]->bEstVisible()) return -1;
    return nGetPositionNative(m_tabOptions[i]);
  }
  return -1;
}

// Searches depth first, the menu before its options, and stops at the first match in array order;
// pclChercheNom walks the tree in the same way.
COptionMenu* CMenu::pclChercheId(uint32_t nIdentifiant) {
  if (nGetIdOption() == uint16_t(nIdentifiant)) return this;
  for (COptionMenu* pclOption : m_tabOptions)
    if (COptionMenu* pclTrouve = pclOption->pclChercheId(nIdentifiant)) return pclTrouve;
  return nullptr;
}

COptionMenu* CMenu::pclChercheNom(const wchar_t* pszNom) {
  if (bEstNomme(pszNom)) return this;
  for (COptionMenu* pclOption : m_tabOptions)
    if (COptionMenu* pclTrouve = pclOption->pclChercheNom(pszNom)) return pclTrouve;
  return nullptr;
}

CObjet* CMenu::pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) {
  // This kind looks at the direct options only and never goes down into a sub-menu.
  if (nGenre == kGenreEnfants) {
    for (COptionMenu* pclOption : m_tabOptions)
      if (pclOption->bEstNomme(pszNom)) return pclOption;
    return nullptr;
  }
  if (!pszNom || !*pszNom) return nullptr;
  if (nGenre != kGenreSansSoi && bEstNomme(pszNom)) return this;
  // The search is handed to the window; a menu without one answers null and does not look among
  // its own options.
  if (nGenre == kGenreFenetre)
    return pclGetFenetre() ? static_cast<CChamp*>(pclGetFenetre())->pclChercheObjet(pszNom, kGenreFenetre) : nullptr;
  return pclChercheNom(pszNom);
}

COptionMenu* CMenu::pclChercheRaccourci(uint32_t nTouche, uint32_t nDrapeaux) {
  // A hidden or inactive menu closes its whole branch: no shortcut beneath it can match. A menu
  // without visible options counts as inactive.
  if (!bEstVisible() || bEstInactive()) return nullptr;
  if (!(nDrapeaux & ox::kRaccourciSansSoi) && bRaccourciCorrespond(nTouche, nDrapeaux)) return this;
  // kRaccourciSansSoi excuses only the menu the search starts from, so it is removed before the
  // options are asked.
  nDrapeaux &= ~uint32_t(ox::kRaccourciSansSoi);
  if (nDrapeaux & ox::kRaccourciSansDescente) return nullptr;
  // Limits the descent to one level: the options receive kRaccourciSansDescente, so a sub-menu
  // among them tests its own shortcut and then stops at the test above.
  if (nDrapeaux & ox::kRaccourciDescendSousMenus) nDrapeaux |= ox::kRaccourciSansDescente;
  for (COptionMenu* pclOption : m_tabOptions)
    if (COptionMenu* pclTrouve = pclOption->pclChercheRaccourci(nTouche, nDrapeaux)) return pclTrouve;
  return nullptr;
}

COptionMenu* CMenu::pclChercheMnemonique(wchar_t cCaractere) {
  const wchar_t cCherche = wchar_t(towupper(cCaractere));
  for (COptionMenu* pclOption : m_tabOptions) {
    // Only the character after the first ampersand counts, whatever its case: "&File" answers to f
    // and F. Sub-menus are not entered.
    const wchar_t* pszEt = wcschr(pclOption->pszGetTexte(), L'&');
    if (pszEt && pszEt[1] && wchar_t(towupper(pszEt[1])) == cCherche) return pclOption;
  }
  return nullptr;
}

COptionMenu* CMenu::pclChercheParChemin(const wchar_t* pszChemin) {
  if (!pszChemin || !*pszChemin) return nullptr;
  const wchar_t cCherche = wchar_t(towupper(*pszChemin));
  for (COptionMenu* pclOption : m_tabOptions) {
    const wchar_t cMnemonique = pclOption->nGetMnemonique();
    if (!cMnemonique || wchar_t(towupper(cMnemonique)) != cCherche) continue;
    if (!pszChemin[1]) return pclOption;
    // One character is used up for each level: "FO" takes the option with mnemonic F, then O in
    // its sub-menu. The sub-menu's answer is final, even null, whereas a plain option with
    // characters left over is passed by and the loop goes on.
    if (CMenu* pclSousMenu = pclOption->pclGetMenu()) return pclSousMenu->pclChercheParChemin(pszChemin + 1);
  }
  return nullptr;
}

COptionMenu* CMenu::pclChercheDepuis(const wchar_t* pszChemin) {
  // A path of one character may name this menu itself; longer paths start at its options.
  if (pszChemin && pszChemin[0] && !pszChemin[1]) {
    const wchar_t cMnemonique = nGetMnemonique();
    if (cMnemonique && towupper(cMnemonique) == towupper(pszChemin[0])) return this;
  }
  return pclChercheParChemin(pszChemin);
}

uint16_t CMenu::nGetIdMax() const {
  uint16_t nMax = nGetIdOption();
  for (COptionMenu* pclOption : m_tabOptions) {
    const uint16_t n = pclOption->pclGetMenu() ? pclOption->pclGetMenu()->nGetIdMax() : pclOption->nGetIdOption();
    if (n > nMax) nMax = n;
  }
  return nMax;
}

// A sub-menu is visited before its options, and bAvecSoi matters only for the menu where the walk
// starts. The visitor must not add or remove options in a menu being walked, as that would
// invalidate the loop's iterator.
void CMenu::ParcourtOptions(const std::function<void(COptionMenu&)>& visiteur, bool bAvecSoi) {
  if (bAvecSoi) visiteur(*this);
  for (COptionMenu* pclOption : m_tabOptions) {
    if (CMenu* pclSousMenu = pclOption->pclGetMenu())
      pclSousMenu->ParcourtOptions(visiteur, true);
    else
      visiteur(*pclOption);
  }
}

bool CMenu::bContientRaccourci(uint32_t nTouche) {
  if (bPorteRaccourci(nTouche)) return true;
  for (COptionMenu* pclOption : m_tabOptions) {
    CMenu* pclSousMenu = pclOption->pclGetMenu();
    if (pclSousMenu ? pclSousMenu->bContientRaccourci(nTouche) : pclOption->bPorteRaccourci(nTouche)) return true;
  }
  return false;
}

void CMenu::ChercheParAlias(const wchar_t* pszTexte, CListeChainee<COptionMenu*>& liste) {
  COptionMenu::ChercheParAlias(pszTexte, liste);
  for (COptionMenu* pclOption : m_tabOptions) pclOption->ChercheParAlias(pszTexte, liste);
}

// ---- Operations on the whole tree

void CMenu::CopieProcedure(COptionMenu* pclCible) {
  COptionMenu::CopieProcedure(pclCible);
  CMenu* pclMenuCible = pclCible ? pclCible->pclGetMenu() : nullptr;
  if (!pclMenuCible) return;
  // Options are paired by index, so the target should have the same structure; where it is
  // shorter, the option is given a null target.
  for (size_t i = 0; i < m_tabOptions.size(); ++i)
    m_tabOptions[i]->CopieProcedure(pclMenuCible->pclGetOption(int32_t(i)));
}

void CMenu::DetruitMenuNatif() {
  // Children go first: Win32 destroys attached sub-menus together with their parent, so the other
  // order could leave children holding dead handles.
  for (COptionMenu* pclOption : m_tabOptions) pclOption->DetruitMenuNatif();
  m_pclNatif->Detruit();
}

bool CMenu::bCreeMenuNatif(intptr_t a, intptr_t b) {
  if (!m_pclNatif->bCree(m_bPopup != 0)) return false;
  // The pictures first: one picture among the options makes every item of the menu drawn by the library, those
  // before it too.
  for (COptionMenu* pclOption : m_tabOptions)
    if (pclOption->bEstVisible() && !pclOption->pclGetImage() && *pclOption->pszGetNomImage())
      pclOption->ChargeImageNom();
  // Counts inserted items, not array indices, so hidden options leave no gap in the native
  // positions.
  int32_t nPosition = 0;
  for (COptionMenu* pclOption : m_tabOptions) {
    if (!pclOption->bEstVisible()) continue;
    // A sub-menu needs its own native menu before its item is inserted, since a Win32 popup item
    // carries the sub-menu's handle. One that already exists is reused. A failure returns at once
    // and leaves the items inserted so far in place.
    if (CMenu* pclSousMenu = pclOption->pclGetMenu())
      if (!pclSousMenu->MenuNatif().bExiste() && !pclSousMenu->bCreeMenuNatif(a, b)) return false;
    if (!m_pclNatif->bInsere(*pclOption, nPosition++)) return false;
  }
  return true;
}

bool CMenu::bEstInactive() { return COptionMenu::bEstInactive() || nGetNbVisibles() == 0; }

void CMenu::SetFenetre(CFenetre* pclFenetre, int32_t nGenre) {
  COptionMenu::SetFenetre(pclFenetre, nGenre);
  for (COptionMenu* pclOption : m_tabOptions) pclOption->SetFenetre(pclFenetre, nGenre);
}

void CMenu::SetDPI(int32_t nDpi) {
  // Both the line height and the option sizes depend on the zoom, so neither may survive a change
  // of DPI.
  m_nHauteurLigneBarre = 0;
  m_bTaillesValides = false;
  COptionMenu::SetDPI(nDpi);
  for (COptionMenu* pclOption : m_tabOptions) pclOption->SetDPI(nDpi);
}

void CMenu::CopieStyle(const CElementStyleOptionMenu& style) {
  m_bTaillesValides = false;
  COptionMenu::CopieStyle(style);
  for (COptionMenu* pclOption : m_tabOptions) pclOption->CopieStyle(style);
}

void CMenu::SetEtatStyle(int32_t nAspect) {
  m_bTaillesValides = false;
  COptionMenu::SetEtatStyle(nAspect);
  for (COptionMenu* pclOption : m_tabOptions) pclOption->SetEtatStyle(nAspect);
}

void CMenu::CopieVisibilite(COptionMenu* pclCible) {
  COptionMenu::CopieVisibilite(pclCible);
  CMenu* pclMenuCible = pclCible ? pclCible->pclGetMenu() : nullptr;
  // Visibility is copied by index, so the options are left alone unless both menus have the same
  // number of them; the menu's own visibility has already been copied.
  if (!pclMenuCible || pclMenuCible->nGetNbOptions() != nGetNbOptions()) return;
  for (size_t i = 0; i < m_tabOptions.size(); ++i) m_tabOptions[i]->CopieVisibilite(pclMenuCible->m_tabOptions[i]);
}

// The counter is shared by reference through the whole tree, so numbering runs on from the menu to
// its options and down into sub-menus. The result is that of the last option numbered, or the
// menu's own when it is empty.
int32_t CMenu::nRenumerote(int32_t& nCompteur) {
  int32_t nDernier = COptionMenu::nRenumerote(nCompteur);
  for (COptionMenu* pclOption : m_tabOptions) nDernier = pclOption->nRenumerote(nCompteur);
  return nDernier;
}

void CMenu::SetControleContexte(CChamp* pclControle) {
  COptionMenu::SetControleContexte(pclControle);
  for (COptionMenu* pclOption : m_tabOptions) pclOption->SetControleContexte(pclControle);
}

void CMenu::AppliqueStyleEtat() {
  m_nHauteurLigneBarre = 0;
  m_bTaillesValides = false;
  for (COptionMenu* pclOption : m_tabOptions) pclOption->AppliqueStyleEtat();
  COptionMenu::AppliqueStyleEtat();
}

void* CMenu::pclGetCadreSelection() {
  // The request climbs to the top menu, so a whole tree shares one frame and only the top menu's
  // picture name counts.
  if (pclGetParentMenu()) return pclGetParentMenu()->pclGetCadreSelection();
  CChamp* pclFenetre = pclGetFenetre() ? static_cast<CChamp*>(pclGetFenetre()) : nullptr;
  if (!pclFenetre || m_sImageSelection.bVide()) return nullptr;
  if (!m_pclCadreSelection) {
    m_pclCadreSelection = std::make_unique<CCadre>(kGenreCadreSelection);
    m_pclCadreSelection->SetNomImage(m_sImageSelection.psz());
  }
  // The window resolves and loads the frame's picture; the menu may have moved to another window since.
  m_pclCadreSelection->pclProprietaire = ox::pclProprietaireCadres(*pclFenetre);
  // TODO(draw): a frame of kind 1 loads the picture that its image name gives; until then the selection frame holds
  // no picture and selected options are drawn in their own colours.
  if (!m_pclCadreSelection->pclGetImageCadre()) m_pclCadreSelection->bChargeImage();
  m_pclCadreSelection->SetEtatImageCourant(0);
  // Null tells the caller to draw without a frame. A frame that is returned still belongs to this
  // menu and must not be freed.
  return m_pclCadreSelection->pclGetImageCadre() ? m_pclCadreSelection.get() : nullptr;
}

void CMenu::SetNomImageSelection(const wchar_t* pszNom) {
  m_sImageSelection.Affecte(pszNom);
  // A frame already made must be told the new name; one made later by pclGetCadreSelection reads
  // it from m_sImageSelection.
  if (m_pclCadreSelection) m_pclCadreSelection->SetNomImage(pszNom);
}

CCadre& CMenu::CadreSelection() {
  // Works on this menu's own frame, without climbing to the top menu as pclGetCadreSelection does,
  // and loads no picture.
  if (!m_pclCadreSelection) m_pclCadreSelection = std::make_unique<CCadre>(kGenreCadreSelection);
  return *m_pclCadreSelection;
}

// ---- Properties

const ox::PropertyTable& CMenu::ProprietesClasse() {
  using ox::PropertyChange;
  using ox::PropertyEffect;
  // Laying a menu out: the window lays its client area out again for the bar that came or went (a submenu's
  // place is its parent's). Repainting: the menu and the whole window, whose bar shows it.
  static const ox::PropertyTable table = ox::PropertyTable::De<CMenu>(
      COptionMenu::ProprietesClasse(),
      [](CMenu& menu) {
        if (menu.pclGetParentMenu()) return;
        // AppliqueMenu lets the window take account of the menu first; the refresh then works on
        // the bar as it now stands.
        if (CFenetre* pclFenetre = menu.pclGetFenetre()) pclFenetre->AppliqueMenu();
        menu.RafraichitStructure();
      },
      [](CMenu& menu) {
        menu.Rafraichit();
        if (CChamp* pclFenetre = menu.pclGetFenetre() ? static_cast<CChamp*>(menu.pclGetFenetre()) : nullptr)
          pclFenetre->InvalideTout(1, 0);
      },
      {
          // The bar shows or hides its options with it.
          {Property::Visible, nullptr,
           [](CMenu& menu, CValeur& valeur) {
             const bool bVisible = bValeurBooleen(valeur) != 0;
             // Stopping here also spares the options: writing the value the menu already has does
             // not overwrite their own visibility.
             if (bVisible == menu.bEstVisible()) return PropertyChange::Unchanged;
             COptionMenu::ProprietesClasse().Ecrit(menu, Property::Visible, valeur);
             // A sub-menu changes only its own item. A top menu goes on to write the value to each
             // direct option, so showing a bar again also shows options that had been hidden one
             // by one.
             if (menu.pclGetParentMenu()) return PropertyChange::Changed;
             for (COptionMenu* pclOption : menu.m_tabOptions) {
               CValeur copie(bVisible ? 1 : 0);
               pclOption->SetProprieteParId(Property::Visible, copie);
             }
             return PropertyChange::Changed;
           },
           PropertyEffect::Layout},
          {Property::BackgroundColour, nullptr,
           [](CMenu& menu, CValeur& valeur) {
             COptionMenu::ProprietesClasse().Ecrit(menu, Property::BackgroundColour, valeur);
             for (COptionMenu* pclOption : menu.m_tabOptions) {
               // Each option gets its own copy, so a setter that converts the value in place
               // cannot change what the next option receives.
               CValeur copie(valeur);
               pclOption->SetProprieteParId(Property::BackgroundColour, copie);
             }
           },
           PropertyEffect::Repaint},
      });
  return table;
}

// ---- Listings

void CMenu::DecritTexte(CChaine& sSortie, int32_t nProfondeur) {
  // At depth 0 the menu's own line is left out and its options are listed at depth 1. Each option
  // is preceded by a line break, the first one too.
  if (nProfondeur >= 1) COptionMenu::DecritTexte(sSortie, nProfondeur);
  for (COptionMenu* pclOption : m_tabOptions) {
    sSortie.Ajoute(L"\r\n");
    pclOption->DecritTexte(sSortie, nProfondeur + 1);
  }
}

void CMenu::ListeTexte(const wchar_t* pszPrefixe, int32_t nIndice, CChaineVM& sSortie) {
  CChaine sNumero;
  const bool bNumero = bNumeroListe(pszPrefixe, nIndice, sNumero);
  const wchar_t* pszNumero = bNumero ? sNumero.pszOuVide() : L"";
  CChaine sTout;
  for (size_t i = 0; i < m_tabOptions.size(); ++i) {
    CChaineVM sLigne;
    // Options are numbered from 1 under the menu's own number; when the menu has none they get an
    // empty prefix.
    m_tabOptions[i]->ListeTexte(pszNumero, int32_t(i + 1), sLigne);
    // A break is added only between two texts that are not empty, so an option that lists nothing
    // leaves no blank line.
    if (sTout.nLongueur() > 0 && sLigne.nLongueur() > 0) sTout.Ajoute(L"\r\n");
    sTout.Ajoute(sLigne.pszTexte());
  }
  sSortie.nAffecte(sTout.pszOuVide(), -1);
}

// ---- The record

void CMenu::Sauve(CFluxMemoire& flux) {
  flux.EcritEntier(ox::kVersionMenuRecord);
  SauveOption(flux);
  flux.EcritEntier(uint32_t(m_tabOptions.size()));
  for (COptionMenu* pclOption : m_tabOptions) {
    // The flag comes before the child's record because Charge must know which class to create
    // before it can read the rest.
    flux.EcritEntier(pclOption->bEstMenu() ? kEnfantSousMenu : kEnfantOption);
    pclOption->Sauve(flux);
  }
  // The block is opened before the mark is written so that the mark falls inside it. Charge must
  // read the fields in the same order as they are written here.
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(m_nMarque));
}

void CMenu::Charge(CFluxMemoire& flux) {
  const uint32_t nVersion = nLitVersion(flux, ox::kVersionMenuRecordMin, ox::kVersionMenuRecordMax);
  ChargeOption(flux);
  // The former options are dropped before the count is read, so loading replaces the tree instead
  // of adding to it.
  Vide();
  const uint32_t nNombre = ox::nLitNombre(flux, kOctetsEnfantMin);
  for (uint32_t i = 0; i < nNombre; ++i) {
    // Any value other than 1 is loaded as a plain option.
    const bool bSousMenu = ox::nLitMot(flux) == kEnfantSousMenu;
    COptionMenu* pclEnfant = pclNouvelleOption(L"", bSousMenu);
    // The child joins the array before its record is read, so the menu already owns it, and it has
    // its parent, while it loads its own children.
    Insere(pclEnfant, ox::kPositionFin);
    pclEnfant->Charge(flux);
  }
  ox::BlocLu bloc(flux);
  // Version 704 has neither block nor mark, 705 has a block without the mark, and from 706 on the
  // mark is read as well.
  if (nVersion >= kVersionBloc) bloc.Ouvre();
  if (nVersion >= kVersionMarque) m_nMarque = ox::nLitMotSigne(flux);
  if (bloc.nTaille() != 0) bloc.Ferme();
  // Insere does not refresh by itself, so the bar is refreshed once here for the whole tree rather
  // than for each option.
  RafraichitStructure();
}
