// The option-level operations of the check box that its controller and keyboard use: the hit test, the neighbour
// searches, the current option, the redraw of one option and the tooltip of the option under the mouse.
#include <algorithm>
#include <vector>

#include "controls/base/keep_alive.h"
#include "controls/simple/options/check_box.h"

// Tests the drawn rectangle when the whole option reacts, otherwise the option's own rectangle.
// PtInRect leaves out the right and bottom edges, so a point on the border between two adjoining
// options belongs to one of them. An index without an option gives false.
bool CChampInterrupteur::bDansOption(int32_t nIndice, POINT point) {
  COptionInterrupteur* pclOption = pclGetOption(nIndice);
  if (!pclOption) return false;
  const RECT& rect = m_bCocheOptionEntiere ? pclOption->GetRectDessin() : pclOption->GetRectOption();
  return PtInRect(&rect, point) != FALSE;
}

// Reads the mouse position at the time of the call, not that of the message being handled, and
// converts it to client coordinates, in which the option rectangles are kept.
bool CChampInterrupteur::bSourisDansOption(int32_t nIndice) {
  if (bMiseAJourRetenue() || !hGetHwnd()) return false;
  POINT point{};
  GetCursorPos(&point);
  ScreenToClient(hGetHwnd(), &point);
  return bDansOption(nIndice, point);
}

// The lowest index wins if rectangles overlap. Greyed options count only on request, and hidden
// ones are passed over because they may still have a rectangle.
int32_t CChampInterrupteur::nOptionSousPoint(int32_t x, int32_t y, bool bAvecGrises) {
  for (int32_t i = 0; i < nGetNbOptions(); ++i) {
    COptionInterrupteur& option = *m_options[size_t(i)];
    const int32_t nEtat = option.nGetEtat();
    if (nEtat != ox::kOptionActive && !(bAvecGrises && nEtat == ox::kOptionGreyed)) continue;
    if (!option.bAffichee()) continue;
    if (bDansOption(i, POINT{x, y})) return i;
  }
  return ox::kNoOption;
}

int32_t CChampInterrupteur::nOptionSuivante(int32_t i) {
  // A negative index starts the search at option 0. The search does not wrap round after the last
  // option.
  for (int32_t j = std::max(i + 1, 0); j < nGetNbOptions(); ++j)
    if (m_options[size_t(j)]->bSelectionnable()) return j;
  return ox::kNoOption;
}

int32_t CChampInterrupteur::nOptionPrecedente(int32_t i) {
  // An index beyond the end starts at the last option: with 4 options, 10 gives min(10, 4) - 1 =
  // 3.
  for (int32_t j = std::min(i, nGetNbOptions()) - 1; j >= 0; --j)
    if (m_options[size_t(j)]->bSelectionnable()) return j;
  return ox::kNoOption;
}

int32_t CChampInterrupteur::nOptionColonnePrecedente(int32_t i) { return nOptionColonneVoisine(i, -1); }

int32_t CChampInterrupteur::nOptionColonneSuivante(int32_t i) { return nOptionColonneVoisine(i, 1); }

// Finds the option on the same row in a neighbouring column, to the left when nSens is -1 and to
// the right when it is 1. With 7 placed options in columns of 3, 2 and 2, going right from place 1
// tries place 4, then 6; from place 2 it finds nothing, as the second column has no third row.
int32_t CChampInterrupteur::nOptionColonneVoisine(int32_t i, int32_t nSens) {
  const int32_t c = nGetNbColonnes();
  if (c < 2 || !bOptionValide(i)) return ox::kNoOption;
  // The options in the columns that the layout fills: the displayed ones alone when it places only those.
  std::vector<int32_t> placees;
  for (int32_t j = 0; j < nGetNbOptions(); ++j)
    if (!m_bPlaceesSeules || m_options[size_t(j)]->bAffichee()) placees.push_back(j);
  const auto place = std::find(placees.begin(), placees.end(), i);
  if (place == placees.end()) return ox::kNoOption;
  const ox::ColonnesOptions colonnes(int32_t(placees.size()), c);
  // Rows and columns are counted in places, not option indexes; the two differ once a hidden
  // option is left out, so placees translates back at the end.
  const int32_t p = int32_t(place - placees.begin());
  const int32_t k = colonnes.nColonne(p), nLigne = p - colonnes.nPremiere(k);
  // The option beside it on the same row, or the next selectable one beyond; a column too short to reach the row
  // ends the search.
  for (int32_t j = k + nSens; j >= 0 && j < c && nLigne < colonnes.nLignesColonne(j); j += nSens) {
    const int32_t nPlace = colonnes.nPremiere(j) + nLigne;
    const int32_t nOption = placees[size_t(nPlace)];
    if (m_options[size_t(nOption)]->bSelectionnable()) return nOption;
  }
  return ox::kNoOption;
}

void CChampInterrupteur::InvalideOption(const RECT& rect, uint32_t /*nDrapeaux*/) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || bEstSuspendu()) return;
  InvalidateRect(hWnd, &rect, FALSE);
}

void CChampInterrupteur::RedessineOption(int32_t nIndice, uint32_t nDrapeaux) {
  COptionInterrupteur* pclOption = pclGetOption(nIndice);
  if (!pclOption) return;
  RECT rect = pclOption->GetRectOption();
  if (m_bCocheOptionEntiere) {
    const RECT& second = pclOption->GetRectDessin();
    rect.bottom = std::max(rect.bottom, second.bottom);
  }
  InvalideOption(rect, nDrapeaux);
}

// Moves the focus and the pressed state from the old option to the new one. The old one is
// released first, then the index changes, then the modification is signalled, and only then is the
// new option updated.
void CChampInterrupteur::SetOptionCourante(int32_t nIndice, bool bEnfonce, bool bParUtilisateur) {
  // A stale or negative index names no option: it only clears the current one.
  if (nIndice != ox::kNoSelection && !bOptionValide(nIndice)) nIndice = ox::kNoOption;
  const int32_t nAncienne = m_nCourante;
  if (COptionInterrupteur* pclAncienne = pclGetOption(nAncienne)) {
    const bool bSurvol = bSourisDansOption(nAncienne);
    pclAncienne->SetFocus(false);
    pclAncienne->SetEnfonce(false);
    RedessineOption(nAncienne, ox::kRedrawOptionPress);
    pclAncienne->MetAJourEtat(
        {.bSurvol = bSurvol, .bSuivi = bParUtilisateur, .nRedessin = ox::kRedrawOptionPress, .bToujours = bALiaison()});
  }
  // Set before the signal, so that code reacting to it already reads the new index.
  m_nCourante = nIndice;
  // The cell control of a row owner leaves the change to its owner.
  if (bParUtilisateur && nIndice != nAncienne && bALiaison() && !bEstHeberge()) {
    // The signal can run code that destroys the control; after a false Continue no member may be
    // touched.
    const ox::KeepAlive alive(*this);
    SignaleModification();
    if (!alive.Continue()) return;
  }
  // Looked up only now, because the signal may have changed the list of options.
  COptionInterrupteur* pclOption = pclGetOption(nIndice);
  if (!pclOption) return;
  pclOption->SetEnfonce(bEnfonce);
  pclOption->SetFocus(true);
  pclOption->MetAJourEtat({.bSurvol = bSourisDansOption(nIndice),
                           .bSuivi = bParUtilisateur,
                           .nRedessin = ox::kRedrawOptionPress,
                           .bToujours = bAFocus()});
  if (bEstPartiellementMasque() && hGetHwnd()) InvalideTout(0, ox::kRedrawOptionWhole);
}

void CChampInterrupteur::MetAJourBulleOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = pclGetOption(nIndice);
  const CChaine& sTexte = pclOption && pclOption->bAffichee() && !pclOption->sGetBulle().bVide()
                              ? pclOption->sGetBulle()
                              : m_sBulleControle;
  // An unchanged text leaves the tooltip alone, so moving the mouse within one option does not
  // reset it.
  if (wcscmp(sTexte.pszOuVide(), pszGetBulle()) == 0) return;
  SetBulle(L"", 2);
  SetBulle(sTexte.pszOuVide(), 2);
}

void CChampInterrupteur::AnnulePression() {
  const HWND hWnd = hGetHwnd();
  // Capture held by another window is left untouched.
  if (hWnd && GetCapture() == hWnd) ReleaseCapture();
  for (int32_t i = 0; i < nGetNbOptions(); ++i) {
    COptionInterrupteur& option = *m_options[size_t(i)];
    if (!option.bEnfonce()) continue;
    option.MetAJourEtat(
        {.bSurvol = bSourisDansOption(i), .enfonce = false, .bRetient = true, .nRedessin = ox::kRedrawOptionPress});
  }
}

void CChampInterrupteur::MemoriseOptionMenu(POINT ecran) {
  // Windows sends -1, -1 with WM_CONTEXTMENU when the menu is opened from the keyboard: there is
  // no point to test, so no option is remembered.
  if (ecran.x == -1 && ecran.y == -1) {
    m_nOptionMenu = ox::kNoOption;
    return;
  }
  if (hGetHwnd()) ScreenToClient(hGetHwnd(), &ecran);
  m_nOptionMenu = nOptionSousPoint(ecran.x, ecran.y, false);
}
