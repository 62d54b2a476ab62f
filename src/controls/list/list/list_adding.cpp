// Adding, inserting, moving and comparing the rows of a list, the stored row numbers that follow them, the tab
// stops of the first row, and the update of the row count with the scroll bars it may bring or take away.
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_source.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "controls/table/table/table.h"
#include "core/errors/error.h"
#include "core/strings/text_compare.h"
#include "core/system/owned_handle.h"
#include "core/system/sent_requests.h"
#include "draw/markup/markup_drawing.h"
#include "draw/markup/markup_reading.h"

namespace {
// The mark that opens a marked-up part of a row text: ESC "CD".
constexpr wchar_t kMarqueTexteMarque[] = {0x1B, L'C', L'D', 0};
// The record array grows by bigger steps as the list grows, so that a large fill reallocates rarely: past the
// second threshold by half its count.
constexpr int32_t kPasMoyen = 128;
constexpr int32_t kSeuilPasMoyen = 200;
constexpr int32_t kPasGrand = 1024;
constexpr int32_t kSeuilPasGrand = 2048;
// A single added row leaves the scroll bar to be drawn as it was past this many rows per row shown.
constexpr int64_t kLignesParLigneAfficheeSansPeinture = 100;
// The table's control type, which fills from a text only through its own add.
constexpr int32_t kTypeTable = 9;
// The runtime's comparison answers this when it is not available.
constexpr int32_t kComparaisonIndisponible = -2;
constexpr uint32_t kModeComparaisonVM = 3;
// The comparison option that adds the active-window flag to the foundation's comparison.
constexpr uint32_t kOptionTriFenetreActive = 0x8;

// What a vertical bar shows: its state, its thumb and which of its arrows can scroll. A row added that leaves it
// unchanged leaves nothing of the bar to paint.
struct DessinBarre {
  bool bBarre = false;
  bool bVisible = false;
  RECT rc{};
  int32_t nEtat = 0;
  int32_t nDecalageCurseur = 0;
  int32_t nLongueurCurseur = 0;
  bool bVersHaut = false;
  bool bVersBas = false;
  // The same bar but for its thumb: its arrows and its place are as they were.
  bool bMemeCadre(const DessinBarre& autre) const {
    return bBarre == autre.bBarre && bVisible == autre.bVisible && EqualRect(&rc, &autre.rc) && nEtat == autre.nEtat &&
           bVersHaut == autre.bVersHaut && bVersBas == autre.bVersBas;
  }
  bool operator==(const DessinBarre& autre) const {
    return bMemeCadre(autre) && nDecalageCurseur == autre.nDecalageCurseur &&
           nLongueurCurseur == autre.nLongueurCurseur;
  }
};

DessinBarre DessinBarreVerticale(CChampListe& liste) {
  CChamp* pclBarre = liste.pclGetBarreDefilement(ox::kScrollBarVertical);
  if (!pclBarre || !pclBarre->bEstAscenseur()) return {};
  auto& a = static_cast<CChampAscenseur&>(*pclBarre);
  const int32_t nValeur = a.Plage().Valeur();
  const ox::ControlGeometry& g = a.Geometrie();
  return {true,
          a.EtatAffichage().bVisible,
          RECT{g.nX, g.nY, g.nX + g.nLargeur, g.nY + g.nHauteur},
          a.EtatAffichage().nEtat,
          a.nGetDecalageCurseur(),
          a.nGetLongueurCurseur(),
          nValeur > a.Plage().Minimum(),
          nValeur < a.nGetPositionMax()};
}

int32_t nSigne(int32_t n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

int32_t nCompareUnites(const wchar_t* a, const wchar_t* b) {
  const int32_t c = wcscmp(a ? a : L"", b ? b : L"");
  return nSigne(c);
}
}  // namespace

void ox::FixePasLignes(CTableau<ox::RowRecord>& lignes) {
  const int32_t n = lignes.nNombre();
  if (n > kSeuilPasGrand)
    lignes.FixePas(std::max(kPasGrand, std::min(n / 2, std::numeric_limits<int32_t>::max() - n)));
  else if (n > kSeuilPasMoyen)
    lignes.FixePas(kPasMoyen);
}

// ---- Adding and inserting

int64_t CChampListe::nAjoute(const wchar_t* pszTexte, uint32_t nOptions) {
  if (bThreadDifferent() && hGetHwnd()) {
    Sleep(0);
    return static_cast<int32_t>(ox::nEnvoieRequete(hGetHwnd(), ox::kMessageListAddRow,
                                                   reinterpret_cast<WPARAM>(pszTexte), static_cast<LPARAM>(nOptions),
                                                   pszTexte));
  }
  if (m_nModeContenu == ox::kListRowsBound) {
    ox::LibereTexteLigne(const_cast<wchar_t*>(pszTexte));
    return -1;
  }
  const int32_t n = m_tabLignes.nNombre();
  ox::FixePasLignes(m_tabLignes);
  ox::RowRecord ligne;
  ligne.pDonnees = const_cast<wchar_t*>(pszTexte);
  if (nOptions & ox::kAddFlagged) ligne.nDrapeaux |= ox::kRowAddedFlagged;
  m_tabLignes.Ajoute(ligne);
  AjouteHauteurLigne(n);
  const RetenueRemplitMere retenue(*this);
  const int64_t nAncien = nGetNbLignes();
  if (nOptions & ox::kAddCountOnly)
    ++m_nNbLignes;
  else
    MetAJourNbLignes(ox::kCountSingleAdd | (nOptions & ox::kAddRedraw), nAncien, 0, 0);
  uint32_t nDrapeaux = ox::kRowChangeAdded;
  if (hGetHwnd() && !(nOptions & ox::kAddCountOnly)) nDrapeaux |= ox::kRowChangeWindow;
  if (nOptions & ox::kAddRedraw) nDrapeaux |= ox::kRowChangeRedraw;
  LigneModifiee(n, nDrapeaux);
  return n;
}

void CChampListe::AjouteHauteurLigne(int64_t nLigne) {
  if (!m_bHauteurTotaleValide) return;
  if (bMultiColonne()) {
    m_bHauteurTotaleValide = 0;
    return;
  }
  const int64_t nHauteur = int64_t{m_nHauteurTotale} + nHauteurLigne(nLigne);
  m_nHauteurTotale = static_cast<int32_t>(std::min<int64_t>(nHauteur, std::numeric_limits<int32_t>::max()));
}

int64_t CChampListe::nInsere(const wchar_t* pszTexte, int64_t nPosition, uint32_t nOptions) {
  if (nPosition < 0) nPosition = 0;
  if (m_nModeContenu == ox::kListRowsBound) {
    ox::LibereTexteLigne(const_cast<wchar_t*>(pszTexte));
    return -1;
  }
  if (nPosition >= m_tabLignes.nNombre()) return nAjoute(pszTexte, nOptions);
  ox::RowRecord ligne;
  ligne.pDonnees = const_cast<wchar_t*>(pszTexte);
  ox::FixePasLignes(m_tabLignes);
  m_tabLignes.Insere(ligne, static_cast<int32_t>(nPosition));
  AjouteHauteurLigne(nPosition);
  // The redraw is frozen while the stored rows and the layout follow, and the control is redrawn once after.
  const bool bSuspendu = bEstSuspendu();
  SetSuspendu(true);
  const RetenueRemplitMere retenue(*this);
  const int64_t nAncien = nGetNbLignes();
  DecaleSelectionApresInsertion(nPosition - 1);
  MetAJourNbLignes((nOptions & ox::kAddRedraw) | ox::kCountInsert, nAncien, 0, 0);
  if (m_nLigneCurseur >= nPosition) ++m_nLigneCurseur;
  if (m_nLigneMarqueDepot >= nPosition) ++m_nLigneMarqueDepot;
  LigneModifiee(nPosition, ox::kRowChangeInserted | (nOptions & ox::kAddRedraw));
  SetSuspendu(bSuspendu);
  // A row inserted below the rows in view changes nothing shown but the scroll bar, which the count's update keeps.
  if (bMultiColonne() || m_pclHistoriqueSelection || nPosition < m_nPremiereLigneVisible + m_nNbLignesAffichees)
    InvalideTout(0, 0);
  return nPosition;
}

int64_t CChampListe::nAjouteTexte(const wchar_t* pszTexte, uint32_t nOptions) {
  // A table's text is a row of cells cut at its tabs: the table adds it itself, when asked to. The rows of the
  // table's other kinds that come here (a tree table's are its nodes) hold no list row: none goes in.
  if (CChampTable* pclTable = pclGetChampTable())
    return nGetType() == kTypeTable && (nOptions & ox::kFillTableToo) ? pclTable->nAjouteLigneTexte(pszTexte, nOptions)
                                                                      : -1;
  if (m_nModeContenu == ox::kListRowsBound) return -1;
  wchar_t* pszCopie = ox::pszNouveauTexteLigne(pszTexte);
  if (m_bValeurMemorisee && m_pclComboProprietaire) {
    // An empty hidden value is a value that an empty text selects; marked texts scroll by their pixels.
    CChaine sValeur;
    if (ox::bValeurCacheeTexte(pszCopie, sValeur) && sValeur.bVide()) m_bValeurCacheeVide = 1;
    if (!m_bTextesMarques && wcsstr(pszCopie, kMarqueTexteMarque)) m_bTextesMarques = 1;
  }
  if (!m_bTrie) return nAjoute(pszCopie, nOptions);
  const int64_t nPosition = nChercheDichotomie(pszCopie, ox::kSearchWhole, 0, true);
  // The combo box inserts the row itself, so that its own row follows.
  if (m_pclComboProprietaire) {
    ox::LibereTexteLigne(pszCopie);
    m_pclComboProprietaire->InsereLigne(pszTexte, static_cast<int32_t>(nPosition));
    return nPosition;
  }
  return nInsere(pszCopie, nPosition, ox::kAddRedraw);
}

int64_t CChampListe::nInsereTexte(const wchar_t* pszTexte, int64_t nPosition) {
  return nInsere(ox::pszNouveauTexteLigne(pszTexte), nPosition, ox::kAddRedraw);
}

int64_t CChampListe::AjouteLigne(const wchar_t* pszTexte) {
  try {
    return nAjouteTexte(pszTexte, ox::kAddRedraw);
  } catch (const CXError&) {
    return -1;
  }
}

int64_t CChampListe::AjouteLigneVide(int64_t& nLigne) {
  nAjouteTexte(L"", 0);
  nLigne = nGetNbLignes() - 1;
  return nLigne;
}

void CChampListe::ModifieTexteLigne(int64_t nLigne, const wchar_t* pszTexte) {
  SetTexteLigne(nLigne, ox::pszNouveauTexteLigne(pszTexte));
  if (hGetHwnd()) UpdateWindow(hGetHwnd());
}

// ---- Moving and swapping

void CChampListe::RenumeroteLignes(ox::RowRenumbering pfnNouvelle, const void* pContexte) {
  for (int64_t& r : m_lstSelection) r = pfnNouvelle(pContexte, r);
  m_bSelectionTrieeValide = 0;
  for (int64_t* pn : {&m_nLigneCurseur, &m_nLigneMarqueDepot, &m_nLigneEnAttente})
    if (*pn != -1) *pn = pfnNouvelle(pContexte, *pn);
}

void CChampListe::DeplaceLigne(int64_t nDe, int64_t nA, bool bMontre) {
  const int64_t n = m_tabLignes.nNombre();
  if (nDe == nA || nDe < 0 || nA < 0 || nDe >= n || nA >= n) return;
  m_tabLignes.Deplace(static_cast<int32_t>(nDe), static_cast<int32_t>(nA));
  const int64_t deplacement[2] = {nDe, nA};
  RenumeroteLignes(
      [](const void* p, int64_t r) {
        const int64_t de = static_cast<const int64_t*>(p)[0];
        const int64_t a = static_cast<const int64_t*>(p)[1];
        if (r == de) return a;
        if (de < r && r <= a) return r - 1;
        if (a <= r && r < de) return r + 1;
        return r;
      },
      deplacement);
  m_bHauteurTotaleValide = 0;
  RecalculeAffichage(0, nullptr);
  if (bMontre && bEstAffiche()) AfficheLigne(nA);
  InvalideTout(0, 0);
}

void CChampListe::EchangeLignes(int64_t nLigneA, int64_t nLigneB, bool bMontre) {
  const int64_t n = m_tabLignes.nNombre();
  if (nLigneA == nLigneB || nLigneA < 0 || nLigneB < 0 || nLigneA >= n || nLigneB >= n) return;
  m_tabLignes.Echange(static_cast<int32_t>(nLigneA), static_cast<int32_t>(nLigneB));
  const int64_t echange[2] = {nLigneA, nLigneB};
  RenumeroteLignes(
      [](const void* p, int64_t r) {
        const int64_t a = static_cast<const int64_t*>(p)[0];
        const int64_t b = static_cast<const int64_t*>(p)[1];
        return r == a ? b : (r == b ? a : r);
      },
      echange);
  m_bHauteurTotaleValide = 0;
  if (bMontre && bEstAffiche()) AfficheLigne(nLigneB);
  InvalideTout(0, 0);
}

// ---- Shifting the stored rows

void CChampListe::DecaleSelectionApresSuppression(int64_t nLigne) {
  int32_t i = 0;
  for (auto it = m_lstSelection.begin(); it != m_lstSelection.end();) {
    if (*it == nLigne) {
      ++it;
      m_lstSelection.pVaA(i);
      m_lstSelection.SupprimeCourant();
      if (m_nModeContenu == ox::kListRowsBound) m_clLiaison.DeselectionneLigne(nLigne);
      continue;
    }
    if (*it > nLigne) --*it;
    ++it;
    ++i;
  }
  m_bSelectionTrieeValide = 0;
  if (m_nModeContenu == ox::kListRowsBound) m_clLiaison.DecaleMarqueurs(-1, nLigne);
}

void CChampListe::DecaleSelectionApresInsertion(int64_t nLigne) {
  for (int64_t& r : m_lstSelection)
    if (r > nLigne) ++r;
  m_bSelectionTrieeValide = 0;
  if (m_nModeContenu == ox::kListRowsBound) m_clLiaison.DecaleMarqueurs(1, nLigne);
}

void CChampListe::DecaleSelection(int64_t n) {
  for (int64_t& r : m_lstSelection) r += n;
  m_bSelectionTrieeValide = 0;
  if (m_nModeContenu == ox::kListRowsBound) m_clLiaison.DecaleMarqueurs(n, -1);
}

bool CChampListe::bPrependLignesLiees(int64_t n) {
  if (m_nModeContenu != ox::kListRowsBound || n <= 0) return false;
  int32_t nObtenues = 0;
  const int32_t nResultat =
      m_clLiaison.nDefile(-static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX)), &nObtenues, false);
  const int64_t k = -int64_t{nObtenues};
  if (k > 0) {
    InvalideTout(0, 0);
    if (!bParcoursSansFinActif()) SetPremiereLigneVisible(m_nPremiereLigneVisible + k, 0);
    m_nDecalagePixels = 0;
    DecaleSelection(k);
    if (m_nLigneCurseur != -1) m_nLigneCurseur += k;
    RecalculeAffichage(0, nullptr);
  }
  // The start of the data: the list shows its first row.
  if (nResultat == ox::kScrollEndMet) DefileDebut();
  return k > 0;
}

// ---- Comparing

int32_t CChampListe::nGetOptionsTri() const {
  if (m_nOptionTriCourante != -1) return m_nOptionTriCourante;
  // A combo box whose list is another control than its drop-down sorts by that list's options.
  if (m_pclComboProprietaire) {
    CChampListe* pclListeCombo = m_pclComboProprietaire->pclGetListe();
    if (pclListeCombo && pclListeCombo != this) return pclListeCombo->nGetOptionsTri();
  }
  return m_nOptionsTri;
}

int32_t CChampListe::nCompareLignes(int64_t nLigneA, int64_t nLigneB) {
  // Rows without escape sequences are compared on their stored texts, without a copy.
  const wchar_t* pszA = pszGetTexteLigne(nLigneA);
  const wchar_t* pszB = pszGetTexteLigne(nLigneB);
  CChaine sA;
  CChaine sB;
  if (pszA && wcschr(pszA, ox::kEchappement)) {
    GetTexteAfficheLigne(nLigneA, sA);
    pszA = sA.pszOuVide();
  }
  if (pszB && wcschr(pszB, ox::kEchappement)) {
    GetTexteAfficheLigne(nLigneB, sB);
    pszB = sB.pszOuVide();
  }
  if (!pszA) pszA = L"";
  if (!pszB) pszB = L"";
  const int32_t nOptions = nGetOptionsTri();
  if (nOptions == -1) {
    const int32_t c = nCompareTexteVM(pszA, pszB, kModeComparaisonVM);
    return c == kComparaisonIndisponible ? nCompareUnites(pszA, pszB) : nSigne(c);
  }
  uint32_t nOptionsTexte = static_cast<uint32_t>(nOptions);
  CChaine sSimpleA;
  CChaine sSimpleB;
  if (nOptionsTexte & ox::kSortPlainText) {
    ExtraitTexteBalise(pszA, sSimpleA, nullptr, ox::kExtraitSansSeparateurs);
    ExtraitTexteBalise(pszB, sSimpleB, nullptr, ox::kExtraitSansSeparateurs);
    pszA = sSimpleA.pszOuVide();
    pszB = sSimpleB.pszOuVide();
    nOptionsTexte &= ~ox::kSortPlainText;
  } else if ((nOptionsTexte & kOptionTriFenetreActive) && CChamp::bFenetreActive(this)) {
    nOptionsTexte |= ox::kCompareServiceFlag80000000;
  }
  return nSigne(nCompareTexteOptions(pszA, -1, pszB, -1, nOptionsTexte));
}

void CChampListe::TrieLignes(bool bCroissant) {
  Trie(bCroissant ? ox::kSortAscending | ox::kSortRedraw : ox::kSortRedraw, -1);
}

// ---- Tab stops

void CChampListe::LigneModifiee(int64_t nLigne, uint32_t nDrapeaux) { NotifieLigneModifiee(nLigne, nDrapeaux); }

void CChampListe::CalculeTabulations() {
  if (nGetType() != ox::kListType || !hGetHwnd()) return;
  const wchar_t* psz = pszGetTexteLigne(0);
  if (!psz) return;
  ox::WindowDc dc(hGetHwnd());
  SIZE taille{};
  if (!dc.get() || !GetTextExtentPoint32W(dc.get(), L"E", 1, &taille)) return;
  const wchar_t* pChamp = psz;
  for (int32_t i = 0; i < ox::kListTabColumns; ++i) {
    const wchar_t* pTab = wcschr(pChamp, L'\t');
    if (!pTab) break;
    m_tabLargeursTabulation[i] = std::max<int32_t>(static_cast<int32_t>(pTab - pChamp) * taille.cx, 1);
    pChamp = pTab + 1;
  }
}

int32_t CChampListe::nGetTabulation(int32_t i) const {
  if (i < 0 || i >= ox::kListTabColumns || m_nNbLignes == 0) return 0;
  return m_tabLargeursTabulation[i];
}

// ---- The row count

bool CChampListe::bBarreMontree(int32_t nGenre) {
  // The bar's own state, whether or not its window is on screen: a list in a hidden window keeps its bars.
  CChamp* pclBarre = pclGetBarreDefilement(nGenre);
  return pclBarre && pclBarre->EtatAffichage().bVisible;
}

void CChampListe::MetAJourNbLignes(uint32_t nCode, int64_t nNombre, int32_t nRafraichit, int32_t /*nOptions*/) {
  const int64_t nAncien = nNombre;
  if (m_nModeContenu == ox::kListRowsBound) {
    if (bParcoursSansFinActif())
      m_nNbLignes = m_clLiaison.nGetNbLignesConnues();
    else
      m_nNbLignes = m_clLiaison.nGetNbEnregistrements();
    if (!(nCode & ox::kCountNoPlacing) && m_nNbLignes > 0 && m_clLiaison.nGetNbLignesConnues() == 0 &&
        !m_clLiaison.bVaALigne(0))
      m_nNbLignes = 0;
  } else {
    m_nNbLignes = m_tabLignes.nNombre();
  }
  const int64_t nNouveau = nGetNbLignes();
  if (m_nLigneCurseur >= nNouveau) SetLigneCurseur(-1, (nCode & ox::kCountCaretQuiet) ? ox::kCaretQuiet : 0);
  if (nRafraichit || nNouveau != nAncien) {
    const RetenueRemplitMere retenue(*this);
    AppliqueNbLignes(nCode, nAncien, nNouveau);
  }
}

void CChampListe::RefaitCadreBarres() {
  // A bar appeared or went: the vertical bar is shown or hidden, and the window's frame is rebuilt around the
  // client area.
  Rafraichit();
  // A suspended control keeps its frame as it is, as it does when a bar is first made: the frame waits.
  if (bEstSuspendu())
    m_bCadreEnAttente = 1;
  else
    SetWindowPos(hGetHwnd(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CChampListe::AppliqueNbLignes(uint32_t nDrapeaux, int64_t nAncienNombre, int64_t /*nNouveauNombre*/) {
  if (!hGetHwnd()) return;
  const DessinBarre avant = DessinBarreVerticale(*this);
  const bool bVerticaleAvant = bBarreMontree(ox::kScrollBarVertical);
  const bool bHorizontaleAvant = bBarreMontree(ox::kScrollBarHorizontal);
  const bool bAjoutSimple = (nDrapeaux & ox::kCountSingleAdd) != 0;
  if (!(bAjoutSimple && nAncienNombre > m_nNbLignesAffichees + 1 && nAncienNombre > m_nNbLignesPage + 1)) {
    uint32_t nRecalcul = (nDrapeaux & ox::kCountNoLayoutReload) ? 0x200 : 0x202;
    nRecalcul |= nDrapeaux & (ox::kCountLayout100 | ox::kCountInsert);
    bool bRecharge = false;
    {
      // A single added row leaves the native list's items to the message loop.
      const int32_t bAncien = std::exchange(m_bSynchroNativeDifferee, bAjoutSimple ? 1 : m_bSynchroNativeDifferee);
      RecalculeAffichage(nRecalcul, &bRecharge);
      m_bSynchroNativeDifferee = bAncien;
    }
    if (bRecharge) return;
  }
  RECT client{};
  GetRectClient(client);
  const bool bVerticale =
      (bVerticaleAvant && nGetNbLignes() > nAncienNombre) || bAscenseurVerticalNecessaire(client.bottom - client.top);
  const bool bHorizontale = bAscenseurHorizontalNecessaire(client.right - client.left);
  if (bVerticale) {
    // A row added to a list whose bar was shown already leaves the frame over the bar as it was; any other change
    // repaints it with the bar's update.
    const int32_t bAncien = std::exchange(m_bCadreBarreInchange, int32_t(bAjoutSimple && bVerticaleAvant));
    MetAJourAscenseurVertical();
    m_bCadreBarreInchange = bAncien;
  }
  // The bar across counts the rows when they run across: in columns, or side by side.
  if (bHorizontale && (bMultiColonne() || bDispositionHorizontale())) MetAJourAscenseurHorizontal();
  if (bVerticale != bVerticaleAvant || bHorizontale != bHorizontaleAvant) {
    RefaitCadreBarres();
  } else if (bVerticale && (nDrapeaux & ox::kAddRedraw)) {
    // The bar is redrawn, as rows are, by the message loop: a loop of adds costs one paint of the bar when it ends.
    // It waits for that paint only when what it shows changed, and, after a single add, only while the list is not
    // yet long: past that, one row more hardly moves the thumb. When only its thumb changed, only its track waits.
    const bool bPeu = nGetNbLignes() <= kLignesParLigneAfficheeSansPeinture * std::max(m_nNbLignesAffichees, 1);
    const DessinBarre apres = DessinBarreVerticale(*this);
    if (!(apres == avant) && (!bAjoutSimple || bPeu)) InvalideAscenseurVertical(apres.bMemeCadre(avant));
  }
  m_bPagePleine = m_nNbLignesAffichees + 1 >= m_nNbLignesPage ? 1 : 0;
}
