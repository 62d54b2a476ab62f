// The table's tooltip over its cells: it follows the pointer and shows, in this order, a text that another feature
// puts there for a moment, the tooltip text of the column under the pointer, and the whole text of a cell whose
// text is cut off; elsewhere the table's own tooltip text.
#include <windows.h>

#include <wchar.h>

#include "bridge/values/value_readers.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/system/windows_version.h"
#include "draw/context/drawing_context.h"
#include "draw/text/text_style.h"

namespace {
constexpr wchar_t kEchappementTexte = 0x1B;
// The text of a cell that does not fit shows whole once its needed width passes the cell's less this margin.
constexpr int32_t kMargeMesure = 2;
// On XP and later the tip's rectangle leaves out the cell's last pixels, where the grid line lies.
constexpr int32_t kBasCelluleXP = 4;
// A one-line cell rectangle: the line's height and this margin.
constexpr int32_t kMargeLigneBulle = 3;

// A text of several lines keeps its first line, without its trailing blanks.
void GardePremiereLigne(CChaine& sTexte) {
  std::wstring texte(sTexte.pszOuVide());
  const size_t nFin = texte.find(L"\r\n");
  if (nFin != std::wstring::npos) texte.resize(nFin);
  while (!texte.empty() && (texte.back() == L' ' || texte.back() == L'\t')) texte.pop_back();
  sTexte.Affecte(texte.c_str());
}
}  // namespace

const wchar_t* CChampTable::pszGetBulleAffichee() const {
  // A column's tip, a cut cell's whole text or a text put there for a moment; elsewhere the control's own text,
  // read as it stands now (the program may have changed it since the pointer last moved).
  if (!m_sBulleAffichee.bVide() &&
      (m_nColonneBulle != -1 || m_nColonneBulleTronquee != -1 || m_nRestaureBulle != -1 || m_pclElementBulle))
    return m_sBulleAffichee.pszOuVide();
  return CChampListe::pszGetBulleAffichee();
}

void CChampTable::AppliqueBulleAffichee(int32_t nMode) {
  (void)nMode;
  MontreTexteBulle(m_sBulleAffichee.pszOuVide());
}

void CChampTable::AfficheResumeFiltre(int32_t nColonne) {
  CChaine sResume;
  if (!bGetResumeColonne(nColonne, 1, sResume) || sResume.bVide()) return;
  if (_wcsicmp(sResume.pszOuVide(), m_sBulleAffichee.pszOuVide()) == 0) return;
  SetBulleAffichee(sResume.pszOuVide());
  AppliqueBulleAffichee(0);
  m_nRestaureBulle = nColonne;
}

void CChampTable::MetAJourBulle(int32_t nColonne, int64_t nLigne, int32_t x, int32_t y, uint32_t nOptions) {
  (void)nOptions;
  (void)y;
  // A text that another feature put there gives way to the own one.
  if (m_nRestaureBulle != -1) {
    SetBulleAffichee(pszGetBulle());
    MontreTexteBulle(pszGetBulle());
    m_nRestaureBulle = -1;
  }
  if (nColonne < 0 || !bIndiceColonneValide(nColonne)) {
    if (m_nColonneBulle != -1 || wcscmp(m_sBulleAffichee.pszOuVide(), pszGetBulle()) != 0) {
      MontreTexteBulle(pszGetBulle());
      SetBulleAffichee(pszGetBulle());
      m_nColonneBulle = -1;
    }
    m_nLigneBulleTronquee = -1;
    m_nColonneBulleTronquee = -1;
    return;
  }
  CColonne& colonne = *m_tabColonnes[nColonne];
  CChaine sTexte;
  colonne.sGetTexteBulle(sTexte, nLigne, false);
  if (m_nColonneBulle == nColonne && wcscmp(sTexte.pszOuVide(), m_sBulleAffichee.pszOuVide()) == 0) return;
  if (!sTexte.bVide()) {
    m_nColonneBulle = nColonne;
    SetBulleAffichee(sTexte.pszOuVide());
    MontreTexteBulle(sTexte.pszOuVide());
    if (CColonne* pclEditee = pclGetColonneEditee())
      if (CChamp* pclControle = pclEditee->pclGetChampCellule()) pclControle->MontreTexteBulle(sTexte.pszOuVide());
    m_nLigneBulleTronquee = -1;
    m_nColonneBulleTronquee = -1;
    return;
  }
  if (m_nColonneBulle != -1) MontreTexteBulle(pszGetBulle());
  m_nColonneBulle = -1;
  SetBulleAffichee(pszGetBulle());
  if (m_bBullesLignes && pszGetBulle()[0] == 0) AfficheBulleTexteTronque(nLigne, x, nColonne);
}

void CChampTable::AfficheBulleTexteTronque(int64_t nLigne, int32_t x, int32_t nColonne) {
  (void)x;
  if (nLigne != m_nLigneSansBulle) m_nLigneSansBulle = -1;
  auto efface = [this] {
    SetBulleAffichee(L"");
    MontreTexteBulle(L"");
    m_nLigneBulleTronquee = -1;
    m_nColonneBulleTronquee = -1;
  };
  if ((GetKeyState(VK_LBUTTON) & 0x8000) || (GetKeyState(VK_RBUTTON) & 0x8000)) {
    efface();
    return;
  }
  CColonne* pclEditee = pclGetColonneEditee();
  if (pclEditee) return;
  if (nLigne < 0) {
    efface();
    return;
  }
  // The row just pressed shows no tip until the pointer leaves it.
  if (nLigne == m_nLigneSansBulle) {
    efface();
    return;
  }
  if (bEstLigneSpeciale(nLigne) || !bIndiceColonneValide(nColonne)) return;
  CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 1);
  CCelluleTable* pclCellules = pclGetCellulesLigne(nLigne);
  if (!pclCellule || !pclCellules) return;
  CColonne& colonne = *m_tabColonnes[nColonne];
  const int32_t nType = colonne.nGetTypeCellule();
  if (nType != ox::kColumnKindEdit && nType != ox::kColumnKindLabel) return;
  if (colonne.bEstMultiligne()) return;
  if (colonne.bMotDePasse()) {
    efface();
    return;
  }
  // The text as the column's control shows it.
  CChaine sTexte;
  if (auto* pclSaisie =
          nType == ox::kColumnKindEdit ? dynamic_cast<CChampSaisie*>(colonne.pclGetChampCellule()) : nullptr) {
    pclSaisie->FormateValeurConvertie(pclCellule->valeur, sTexte, false);
  } else {
    CValeur porteur;
    sTexte.Affecte(pszValeurEnChaine(pclCellule->valeur, porteur));
  }
  if (wcsncmp(sTexte.pszOuVide(), L"{\\rtf", 5) == 0) return;  // a rich text is not shown
  GardePremiereLigne(sTexte);
  MesureTexteCellule(pclCellules, nColonne, nLigne);
  pclCellule = pclGetCellule(nColonne, nLigne, 1);
  if (!pclCellule) return;
  RECT rect{};
  GetRectangleCellule(rect, nLigne, nColonne);
  // Back to the table's client area: the rectangle is in the window's coordinates.
  if (CChamp* pclFenetre = pclGetChampFenetreMere(); pclFenetre && pclFenetre->hGetHwnd() && hGetHwnd())
    MapWindowPoints(pclFenetre->hGetHwnd(), hGetHwnd(), reinterpret_cast<POINT*>(&rect), 2);
  if (bVersionWindowsMin(5, 1)) rect.bottom -= kBasCelluleXP;
  POINT curseur{};
  GetCursorPos(&curseur);
  if (hGetHwnd()) ScreenToClient(hGetHwnd(), &curseur);
  if (pclCellule->nMesureTexte == ox::kCellTextFits || !PtInRect(&rect, curseur) ||
      wcschr(sTexte.pszOuVide(), kEchappementTexte) || sTexte.bVide()) {
    efface();
    return;
  }
  // The tip of the cell already shown stays as it is while the pointer moves over it.
  if (m_nLigneBulleTronquee == nLigne && m_nColonneBulleTronquee == nColonne) {
    SetBulleAffichee(sTexte.pszOuVide());
    return;
  }
  SetBulleAffichee(sTexte.pszOuVide());
  MontreTexteBulle(sTexte.pszOuVide());
  m_nLigneBulleTronquee = nLigne;
  m_nColonneBulleTronquee = nColonne;
}

void CChampTable::MesureTexteCellule(CCelluleTable* pclCellules, int32_t nColonne, int64_t nLigne) {
  if (!pclCellules || !bIndiceColonneValide(nColonne)) return;
  CCelluleTable& cellule = *pclGetCelluleTableau(pclCellules, nColonne);
  if (cellule.nMesureTexte != ox::kCellTextUnmeasured) return;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  CStyleTexte* pclStyle = pclGetStyleCellule(pclCellules, nLigne, nColonne, false);
  if (!pclStyle) return;
  const int32_t nPosition = nGetPositionAffichageColonne(nColonne);
  RECT rect = rcGetCellule(nLigne, nPosition, nullptr);
  HDC hdc = GetDC(hWnd);
  int32_t nLargeur = 0;
  {
    CContexteDessin contexte(hdc, POINT{0, 0}, 0);
    m_tabColonnes[nColonne]->DessineCellule(contexte, cellule.valeur, nLigne, rect, pclStyle, nullptr, false, false,
                                            true, &nLargeur, false);
  }
  ReleaseDC(hWnd, hdc);
  ::nLibereReference(pclStyle);
  RECT client{};
  GetClientRect(hWnd, &client);
  const bool bCoupe =
      nLargeur > (rect.right - rect.left) - kMargeMesure || nLargeur > (client.right - client.left) - rect.left;
  cellule.nMesureTexte = bCoupe ? ox::kCellTextCut : ox::kCellTextFits;
}

void CChampTable::OublieMesuresTexte(int32_t nColonne) {
  const int64_t nLignes = nGetNbLignes();
  for (int64_t r = 0; r < nLignes; ++r) {
    CCelluleTable* pclCellules = pclGetCellulesLigne(r);
    if (!pclCellules) continue;
    for (int32_t c = 0; c < nGetNbColonnes(); ++c)
      if (nColonne < 0 || c == nColonne) pclGetCelluleTableau(pclCellules, c)->nMesureTexte = ox::kCellTextUnmeasured;
  }
}

void CChampTable::GetRectangleBulle(RECT& rect) {
  GetRectangleCellule(rect, m_nLigneBulleTronquee, m_nColonneBulleTronquee);
}

void CChampTable::GetRectangleCellule(RECT& rect, int64_t nLigne, int32_t nColonne) {
  rect = RECT{};
  if (!bIndiceColonneValide(nColonne)) return;
  rect = rcGetCellule(nLigne, nGetPositionAffichageColonne(nColonne), nullptr);
  if (CCelluleTable* pclCellules = nLigne >= 0 ? pclGetCellulesLigne(nLigne) : nullptr) {
    if (CStyleTexte* pclStyle = pclGetStyleCellule(pclCellules, nLigne, nColonne, false)) {
      if (const HWND hWnd = hGetHwnd()) {
        HDC hdc = GetDC(hWnd);
        int32_t nHauteur = 0;
        {
          CContexteDessin contexte(hdc, POINT{0, 0}, 0);
          nHauteur = pclStyle->nHauteurLigne(&contexte) + kMargeLigneBulle;
        }
        ReleaseDC(hWnd, hdc);
        const int32_t nCellule = rect.bottom - rect.top;
        if (nHauteur < nCellule) {
          const int32_t nAlignement = pclStyle->nGetAlignementV();
          if (nAlignement == ox::kMilieu)
            rect.top += (nCellule - nHauteur) / 2;
          else if (nAlignement != ox::kHaut)
            rect.top = rect.bottom - nHauteur;
          rect.bottom = rect.top + nHauteur;
        }
      }
      ::nLibereReference(pclStyle);
    }
  }
  if (CChamp* pclFenetre = pclGetChampFenetreMere(); pclFenetre && pclFenetre->hGetHwnd() && hGetHwnd())
    MapWindowPoints(hGetHwnd(), pclFenetre->hGetHwnd(), reinterpret_cast<POINT*>(&rect), 2);
}
