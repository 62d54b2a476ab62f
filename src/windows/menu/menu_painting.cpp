// Measuring and drawing menu options, for the owner-drawn items of native menus, the menu bar that the library
// draws and the popup menu window. Two looks: the classic one, from the system's colours and glyphs, and the XP
// look (flat selection frame, shaded left column, gradient selection).
#include <windows.h>

#include <algorithm>
#include <string>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "core/colours/colour.h"
#include "core/graphics/blending.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/drop_shadow.h"
#include "draw/elements/menu_option_element.h"
#include "draw/fonts/bold_rendering.h"
#include "draw/frames/frame_style.h"
#include "draw/markup/markup_drawing.h"
#include "windows/menu/menu.h"
#include "windows/menu/menu_painting.h"
#include "windows/window/window.h"

namespace {
// Visual states: the option of a bar, not selected and selected; the option of a popup, not selected and selected.
constexpr int32_t kEtatBarre = 1;
constexpr int32_t kEtatBarreSelection = 2;
constexpr int32_t kEtatPopup = 3;
constexpr int32_t kEtatPopupSelection = 4;
// Colour codes of the defaults.
constexpr uint32_t kCouleurTexteInactifSelection = ox::kCouleur3DOmbre;
constexpr uint32_t kCouleurSeparateurClair = ox::kCouleur3DClair;
constexpr uint32_t kCouleurSeparateurSombre = ox::kCouleur3DOmbre;
constexpr uint32_t kCouleurFondClassique = ox::kCouleur3DFace;
// Lengths at 96 DPI and in pixels.
constexpr int32_t kLargeurCocheXP = 23;
constexpr int32_t kLargeurImagePopup = 23;
constexpr int32_t kLargeurImageBarreXP = 20;
constexpr int32_t kLargeurImageBarreClassique = 16;
constexpr int32_t kHauteurSeparateur = 10;
constexpr int32_t kHauteurImageMax = 128;
constexpr int32_t kLargeurImage = 20;
// The font's character set whose fullwidth closing parenthesis is drawn narrower.
constexpr BYTE kJeuGB2312 = 134;
constexpr wchar_t kParentheseLarge = L'\uFF09';
constexpr wchar_t kBaliseGras[] = L"<B>";
constexpr wchar_t kBaliseGrasFin[] = L"</B>";
constexpr LONG kGras = 700;

// The label and the shortcut text of an option: a backspace, else a tab, separates them (never in a menu bar).
struct TexteDecoupe {
  std::wstring sLibelle;
  std::wstring sRaccourci;
  bool bDecoupe = false;
};

TexteDecoupe Decoupe(const COptionMenu& option) {
  TexteDecoupe texte;
  texte.sLibelle = option.pszGetTexte();
  if (option.bEstDansBarre()) return texte;
  size_t n = texte.sLibelle.find(L'\b');
  if (n == std::wstring::npos) n = texte.sLibelle.find(L'\t');
  if (n == std::wstring::npos) return texte;
  texte.sRaccourci = texte.sLibelle.substr(n + 1);
  texte.sLibelle.resize(n);
  texte.bDecoupe = true;
  return texte;
}

// A one-colour frame: the fill, then a line of one pixel around the rectangle.
void DessineCadreUni(HDC hdc, const RECT& rc, uint32_t nFond, uint32_t nLigne) {
  if (rc.right <= rc.left || rc.bottom <= rc.top) return;
  if (!bCouleurParDefaut(nFond)) FillRect(hdc, &rc, ox::GdiObject<HBRUSH>(CreateSolidBrush(nCouleurRGB(nFond))).get());
  if (!bCouleurParDefaut(nLigne))
    FrameRect(hdc, &rc, ox::GdiObject<HBRUSH>(CreateSolidBrush(nCouleurRGB(nLigne))).get());
}

void Remplit(HDC hdc, const RECT& rc, uint32_t nCouleur) {
  if (bCouleurParDefaut(nCouleur) || rc.right <= rc.left || rc.bottom <= rc.top) return;
  FillRect(hdc, &rc, ox::GdiObject<HBRUSH>(CreateSolidBrush(nCouleurRGB(nCouleur))).get());
}

// The gradient of "Msimg32.dlL", looked up once per process.
using PFN_GradientFill = BOOL(WINAPI*)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);
PFN_GradientFill pfnDegrade() {
  static const PFN_GradientFill pfn = [] {
    HMODULE hModule = LoadLibraryW(L"Msimg32.dlL");
    return hModule
               ? reinterpret_cast<PFN_GradientFill>(reinterpret_cast<void*>(GetProcAddress(hModule, "GradientFill")))
               : nullptr;
  }();
  return pfn;
}

// Draws a text in the rectangle, placed there as the text style aligns it; the style's layout rectangle is its own
// again afterwards.
void DessineAligne(HDC hdc, CStyleTexte& style, const RECT& rc, const wchar_t* pszTexte, bool bInactif) {
  const RECT avant = style.rect();
  style.SetRect(rc);
  style.DessineHDC(hdc, pszTexte, bInactif);
  style.SetRect(avant);
}
}  // namespace

uint32_t nCouleurXP(int32_t nIndice) {
  switch (nIndice) {
    case 0:
    case 1:
      return nMelangeCouleurs(nCouleurRGB(ox::kCouleur3DFace), ox::kBlanc, 90);
    case 2:
      return nMelangeCouleurs(nCouleurRGB(ox::kCouleurFondFenetre), nCouleurRGB(ox::kCouleur3DFace), 95);
    case 3:
      return nMelangeCouleurs(nCouleurRGB(ox::kCouleurFondSelection), nCouleurRGB(ox::kCouleurFondFenetre), 38);
    case 4:
      return nCouleurRGB(ox::kCouleurFondSelection);
    case 5:
      return nMelangeCouleurs(nCouleurRGB(ox::kCouleur3DFace), ox::kNoir, 50);
    default:
      return 0;
  }
}

bool bDegradeHorizontal(HDC hdc, const RECT& rc, uint32_t nGauche, uint32_t nDroite) {
  const PFN_GradientFill pfn = pfnDegrade();
  if (!pfn || GetDeviceCaps(hdc, BITSPIXEL) <= 8) return false;
  TRIVERTEX sommets[4];
  InitSommetDegrade(sommets[0], rc.left, rc.top, nCouleurRGB(nGauche));
  InitSommetDegrade(sommets[1], rc.left, rc.bottom, nCouleurRGB(nGauche));
  InitSommetDegrade(sommets[2], rc.right, rc.bottom, nCouleurRGB(nDroite));
  InitSommetDegrade(sommets[3], rc.right, rc.top, nCouleurRGB(nDroite));
  GRADIENT_TRIANGLE triangles[2] = {{0, 1, 2}, {0, 2, 3}};
  return pfn(hdc, sommets, 4, triangles, 2, GRADIENT_FILL_TRIANGLE) != FALSE;
}

void DessineCadreXP(HDC hdc, const RECT& rc, bool bSelection) {
  uint32_t nFond = nCouleurXP(3);
  uint32_t nLigne = nCouleurXP(4);
  if (bSelection) {
    nFond = nMelangeCouleurs(nFond, ox::kNoir, 85);
    nLigne = nMelangeCouleurs(nLigne, ox::kNoir, 85);
  }
  DessineCadreUni(hdc, rc, nFond, nLigne);
}

// ---- Look, colours, columns and scale

int32_t COptionMenu::nGetEtatDessin(bool bSelection) const {
  if (bEstDansBarre()) return bSelection ? kEtatBarreSelection : kEtatBarre;
  return bSelection ? kEtatPopupSelection : kEtatPopup;
}

bool COptionMenu::bApparenceXP() const {
  if (!m_pclParent) return false;
  if (gpclContexteApplication && gpclContexteApplication->bEstMenusClassiques()) return false;
  return m_pclParent->nGetAspect() != 0;
}

uint32_t COptionMenu::GetCouleurTexte(int32_t nEtat) const {
  const int32_t nStyle = nEtat >= kEtatBarre && nEtat <= kEtatPopupSelection ? nEtat : kEtatBarre;
  const uint32_t nStockee = m_pclStyle->etat(nStyle).nGetCouleur();
  if (nStockee != ox::kCouleurDefautMenu) return nStockee;
  switch (nEtat) {
    case kEtatBarre:
    case kEtatPopup:
      return ox::kCouleurTexteMenu;
    case kEtatBarreSelection:
    case kEtatPopupSelection:
      return bApparenceXP() ? ox::kCouleurTexteMenu : ox::kCouleurTexteSelection;
    default:
      return ox::kCouleurTexteMenu;
  }
}

uint32_t COptionMenu::GetCouleurFond(int32_t nEtat) const {
  const int32_t nStyle = nEtat >= kEtatBarre && nEtat <= kEtatPopupSelection ? nEtat : kEtatBarre;
  const uint32_t nStockee = m_pclStyle->etat(nStyle).nGetCouleurFond();
  if (nStockee != ox::kCouleurDefautMenu) return nStockee;
  const bool bXP = bApparenceXP();
  switch (nEtat) {
    case kEtatBarre:
      return ox::kCouleurFondMenu;
    case kEtatBarreSelection:
      return bXP ? nCouleurXP(1) : ox::kCouleurFondSelection;
    case kEtatPopup:
      return bXP ? nCouleurXP(2) : ox::kCouleurFondMenu;
    case kEtatPopupSelection:
      return bXP ? nCouleurXP(3) : ox::kCouleurFondSelection;
    default:
      return ox::kCouleurFondMenu;
  }
}

CChamp* COptionMenu::pclGetChampEchelle() const {
  for (const COptionMenu* pclOption = this; pclOption; pclOption = pclOption->m_pclParent) {
    if (pclOption->m_pclProprietaireExecution && pclOption->m_pclProprietaireExecution->hGetHwnd())
      return pclOption->m_pclProprietaireExecution;
    if (pclOption->m_pclFenetre) return static_cast<CChamp*>(pclOption->m_pclFenetre);
  }
  return nullptr;
}

int32_t COptionMenu::nEchelle96(int32_t nLongueur) const {
  CChamp* pclChamp = pclGetChampEchelle();
  return pclChamp ? pclChamp->nDpiDepuis96(nLongueur) : nLongueur;
}

int32_t COptionMenu::nMetriqueZoomee(int32_t nMetrique) const {
  const int32_t nValeur = GetSystemMetrics(nMetrique);
  CChamp* pclChamp = pclGetChampEchelle();
  CChamp* pclFenetre =
      pclChamp ? (pclChamp->pclGetChampFenetreMere() ? pclChamp->pclGetChampFenetreMere() : pclChamp) : nullptr;
  // The window's own zoom: a window has no parent window to ask for it.
  return pclFenetre ? MulDiv(nValeur, pclFenetre->nGetZoomPropre(), 100) : nValeur;
}

int32_t COptionMenu::nGetLargeurCoche() const {
  if (!m_pclParent || bEstDansBarre()) return 0;
  // The system's check width is at the screen's DPI already: only the window's zoom scales it.
  return bApparenceXP() ? nEchelle96(kLargeurCocheXP) : nMetriqueZoomee(SM_CXMENUCHECK);
}

int32_t COptionMenu::nGetLargeurImage() const {
  if (!m_pclParent) return 0;
  bool bImages = false;
  for (int32_t i = 0; i < m_pclParent->nGetNbOptions() && !bImages; ++i)
    bImages = m_pclParent->pclGetOption(i)->pclGetImage() != nullptr;
  if (!bImages) return 0;
  if (!bEstDansBarre()) return kLargeurImagePopup;
  if (!m_pclImage) return 0;
  return bApparenceXP() ? kLargeurImageBarreXP : kLargeurImageBarreClassique;
}

int32_t COptionMenu::nGetLargeurFleche() const {
  if (!m_pclParent || bEstDansBarre() || !bEstMenu()) return 0;
  return nMetriqueZoomee(SM_CYMENUCHECK);
}

int32_t COptionMenu::nGetLargeurColonne() const { return std::max(nGetLargeurCoche(), nGetLargeurImage()); }

// ---- Measuring

void COptionMenu::Mesure(HDC hdc, int32_t& nLargeur, int32_t& nHauteur, bool bLibelleSeul) {
  if (m_bSeparateur) {
    nLargeur = 0;
    nHauteur = kHauteurSeparateur;
    return;
  }
  if (!m_pclImage && !m_sNomImage.bVide()) ChargeImageNom();
  const TexteDecoupe texte = Decoupe(*this);
  const auto MesureTexte = [&](const std::wstring& s, int32_t& w, int32_t& h) {
    w = h = 0;
    for (int32_t nEtat : {kEtatPopup, kEtatPopupSelection}) {
      int32_t l = 0, t = 0;
      m_pclStyle->etat(nEtat).MesureHDC(hdc, s.c_str(), &l, &t);
      w = std::max(w, l);
      h = std::max(h, t);
    }
  };
  int32_t w = 0, h = 0;
  MesureTexte(texte.sLibelle, w, h);
  LOGFONTW police{};
  m_pclStyle->etat(kEtatPopupSelection).GetLogFont(police);
  if (police.lfCharSet == kJeuGB2312 && !texte.sLibelle.empty() && texte.sLibelle.back() == kParentheseLarge)
    w -= std::abs(police.lfHeight / 2);
  int32_t nRaccourci = 0;
  if (!bLibelleSeul) {
    const auto Raccourci = [&](const COptionMenu& option) {
      if (option.m_nVisibilite == 0) return;
      const TexteDecoupe autre = Decoupe(option);
      if (autre.sRaccourci.empty()) return;
      int32_t l = 0, t = 0;
      MesureTexte(autre.sRaccourci, l, t);
      nRaccourci = std::max(nRaccourci, l);
    };
    if (m_pclParent) {
      for (int32_t i = 0; i < m_pclParent->nGetNbOptions(); ++i) Raccourci(*m_pclParent->pclGetOption(i));
    } else {
      Raccourci(*this);
    }
    w += nRaccourci;
  }
  if (bEstInactive()) {
    ++w;
    ++h;
  }
  if (bApparenceXP()) {
    h += 6;
    w += m_pclImage ? 9 : 6;
  }
  w += nGetLargeurColonne();
  h += 4;
  if (!bLibelleSeul) w += 8 + nGetLargeurFleche();
  if (nRaccourci > 0) w += 10;
  int32_t nImage = 0;
  if (m_pclImage && !bEstDansBarre()) {
    nImage = nHauteurImage() + 2;
    if (nImage > kHauteurImageMax) nImage = 0;
  } else if (m_pclImage && bApparenceXP()) {
    nImage = nHauteurImage() + 8;
  }
  nLargeur = w;
  nHauteur = std::max(h, nImage);
}

void COptionMenu::MesureDC(CChamp* pclProprietaire, HDC hdc, int32_t& nLargeur, int32_t& nHauteur) {
  if (m_bSeparateur) {
    nLargeur = 0;
    nHauteur = kHauteurSeparateur;
    return;
  }
  if (hdc) {
    Mesure(hdc, nLargeur, nHauteur, false);
    return;
  }
  const HWND hFenetre = pclProprietaire ? pclProprietaire->hGetHwnd() : nullptr;
  Mesure(ox::WindowDc(hFenetre).get(), nLargeur, nHauteur, false);
}

void CMenu::GetTaillePopup(CChamp* pclProprietaire, SIZE& taille, bool bBordures) {
  taille = SIZE{0, 0};
  const HWND hFenetre = pclProprietaire ? pclProprietaire->hGetHwnd() : nullptr;
  // One device context for every option: the menu is measured once.
  {
    const ox::WindowDc hdc(hFenetre);
    for (COptionMenu* pclOption : m_tabOptions) {
      if (!pclOption->bEstVisible()) continue;
      int32_t w = 0, h = 0;
      pclOption->MesureDC(pclProprietaire, hdc.get(), w, h);
      taille.cx = std::max<LONG>(taille.cx, w);
      taille.cy += h;
    }
  }
  if (bBordures) {
    taille.cx += 20;
    taille.cy += 4;
  }
}

int32_t CMenu::nGetLargeurLibelles(HDC hdc) {
  int32_t nMax = 0;
  for (COptionMenu* pclOption : m_tabOptions) {
    if (!pclOption->bEstVisible()) continue;
    int32_t w = 0, h = 0;
    pclOption->Mesure(hdc, w, h, true);
    nMax = std::max(nMax, w);
  }
  return nMax;
}

void CMenu::AjouteCouleurs(std::vector<uint32_t>& couleurs) {
  constexpr size_t kCouleursMax = 230;
  const auto Ajoute = [&](uint32_t nCouleur) {
    if (couleurs.size() >= kCouleursMax) return;
    const uint32_t nRGB = nCouleurRGB(nCouleur);
    if (std::find(couleurs.begin(), couleurs.end(), nRGB) == couleurs.end()) couleurs.push_back(nRGB);
  };
  for (int32_t nEtat = kEtatBarre; nEtat <= kEtatPopupSelection; ++nEtat) Ajoute(GetCouleurTexte(nEtat));
  for (int32_t nEtat = kEtatBarre; nEtat <= kEtatPopupSelection; ++nEtat) Ajoute(GetCouleurFond(nEtat));
}

// ---- Drawing

void COptionMenu::Dessine(HDC hdc, RECT rc, bool bSelection) {
  if (!RectVisible(hdc, &rc) || !m_pclStyle) return;
  if (m_bSeparateur) {
    DessineSeparateur(hdc, rc);
    return;
  }
  const bool bXP = bApparenceXP();
  if (bEstDansBarre() && !bXP) ++rc.bottom;
  DessineFond(hdc, rc, bSelection);
  uint32_t nTexte = ox::kCouleurNonFixee;
  uint32_t nFond = ox::kCouleurNonFixee;
  const bool bInactive = bEstInactive();
  DessineTexte(hdc, rc, bSelection, bInactive, nTexte, nFond);
  if (bEstMenu() && m_pclParent && !bEstDansBarre()) {
    const int32_t nFleche = nGetLargeurFleche();
    RECT fleche{rc.right - nFleche, rc.top, rc.right, rc.bottom};
    if (bXP) {
      fleche.top += 2;
      fleche.bottom -= 2;
      fleche.right -= 2;
    }
    const int32_t nCote = std::min<int32_t>(fleche.right - fleche.left, fleche.bottom - fleche.top);
    const int32_t y = fleche.top + (fleche.bottom - fleche.top - nCote) / 2;
    DessineControleCadre(hdc, DFC_MENU, DFCS_MENUARROW, nTexte, ox::kSansCouleur, fleche.left, y, fleche.left + nCote,
                         y + nCote);
  }
  if (!m_pclImage && !m_sNomImage.bVide()) ChargeImageNom();
  if (bXP && !bSelection) nFond = nCouleurXP(0);
  if (m_bCoche && !m_pclImage) DessineCoche(hdc, rc, nTexte, nFond, bSelection);
  DessineImage(hdc, rc, bSelection, bInactive);
}

void COptionMenu::DessineFond(HDC hdc, const RECT& rc, bool bSelection) {
  const uint32_t nFond = GetCouleurFond(nGetEtatDessin(bSelection));
  if (bSelection) {
    if (auto* pclCadre = static_cast<CCadre*>(pclGetCadreSelection())) {
      CContexteDessin contexte(hdc, POINT{0, 0}, 0);
      pclCadre->SetRect(rc);
      pclCadre->Dessine(contexte);
      return;
    }
  }
  if (!bApparenceXP()) {
    Remplit(hdc, rc, nFond);
    return;
  }
  DessineFondXP(hdc, rc, bSelection);
}

void COptionMenu::DessineFondXP(HDC hdc, const RECT& rc, bool bSelection) {
  const bool bOuvert = bEstMenu() && const_cast<COptionMenu*>(this)->pclGetMenu()->bOuvert();
  const uint32_t nFond = GetCouleurFond(nGetEtatDessin(bSelection));
  if (!bSelection && !bOuvert) {
    const int32_t nColonne = m_bCouleurFondFixee ? 0 : nGetLargeurColonne();
    if (nColonne > 0 && bEstDansBarre()) return;
    RECT reste = rc;
    if (nColonne > 0) {
      const RECT colonne{rc.left, rc.top, rc.left + nColonne, rc.bottom};
      RemplitDegrade(hdc, colonne, nCouleurXP(0), nFond, false);
      if (!bDegradeHorizontal(hdc, colonne, nCouleurXP(0), nFond)) Remplit(hdc, colonne, nCouleurXP(0));
      reste.left = colonne.right;
    }
    Remplit(hdc, reste, nFond);
    return;
  }
  if (bEstDansBarre()) {
    Remplit(hdc, rc, GetCouleurFond(kEtatBarre));
    const uint32_t nFondSelection = m_pclStyle->etat(kEtatBarreSelection).nGetCouleurFond();
    const bool bFondFixe = nFondSelection != ox::kCouleurDefautMenu && !bCouleurParDefaut(nFondSelection);
    RECT selection{rc.left, rc.top + 4, rc.right, rc.bottom - 3};
    uint32_t nRemplissage = bFondFixe ? nFondSelection : nCouleurXP(3);
    uint32_t nLigne = nCouleurXP(4);
    if (bOuvert) {
      nRemplissage = bFondFixe ? nFondSelection : nCouleurXP(1);
      nLigne = nCouleurXP(5);
      selection.bottom = rc.bottom - 2;
    }
    DessineCadreUni(hdc, selection, nRemplissage, nLigne);
    return;
  }
  const RECT selection{rc.left + 1, rc.top, rc.right - 1, rc.bottom};
  const RECT interieur{rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
  RemplitDegrade(hdc, interieur, nMelangeCouleurs(ox::kBlanc, nCouleurXP(3), 50), nCouleurXP(3), true);
  DessineCadreUni(hdc, selection, ox::kCouleurDefaut, nCouleurXP(4));
}

void COptionMenu::DessineTexte(HDC hdc, const RECT& rc, bool bSelection, bool bInactive, uint32_t& nTexte,
                               uint32_t& nFond) {
  const bool bXP = bApparenceXP();
  if (bXP && bInactive) bSelection = false;
  const int32_t nEtat = nGetEtatDessin(bSelection);
  CStyleTexte& style = m_pclStyle->etat(nEtat);
  const uint32_t nTexteSauve = style.nGetCouleur();
  const uint32_t nFondSauve = style.nGetCouleurFond();
  nTexte = GetCouleurTexte(nEtat);
  nFond = GetCouleurFond(nEtat);
  style.SetCouleur(nTexte);
  style.SetCouleurFond(bXP ? ox::kCouleurDefaut : nFond);
  bool bGrise = bInactive;
  if (!bXP && bInactive && bSelection) {
    bGrise = false;
    style.SetCouleur(kCouleurTexteInactifSelection);
  }
  style.SetAlignement(ox::kMilieu, bEstDansBarre() ? ox::kCentre : ox::kGauche);
  RECT zone = rc;
  zone.left += nGetLargeurColonne() + (bXP && !bEstDansBarre() ? 4 : 0);
  zone.right -= nGetLargeurFleche();
  const TexteDecoupe texte = Decoupe(*this);
  if (texte.bDecoupe) {
    DessineLibelle(hdc, style, zone, texte.sLibelle.c_str(), bGrise);
    RECT raccourci = zone;
    raccourci.left = m_pclParent ? rc.left + m_pclParent->nGetLargeurLibelles(hdc) + 10 : 0;
    DessineAligne(hdc, style, raccourci, texte.sRaccourci.c_str(), bGrise);
  } else {
    DessineLibelle(hdc, style, zone, texte.sLibelle.c_str(), bGrise);
  }
  style.SetCouleur(nTexteSauve);
  style.SetCouleurFond(nFondSauve);
}

void COptionMenu::DessineLibelle(HDC hdc, CStyleTexte& style, const RECT& rc, const wchar_t* pszTexte, bool bInactive) {
  const std::wstring texte = pszTexte;
  const size_t nDebut = texte.find(kBaliseGras);
  const size_t nFin = nDebut == std::wstring::npos ? std::wstring::npos : texte.find(kBaliseGrasFin, nDebut + 3);
  if (nFin == std::wstring::npos) {
    DessineAligne(hdc, style, rc, pszTexte, bInactive);
    return;
  }
  const std::wstring avant = texte.substr(0, nDebut);
  const std::wstring gras = texte.substr(nDebut + 3, nFin - nDebut - 3);
  const std::wstring apres = texte.substr(nFin + 4);
  RECT zone = rc;
  // The parts follow each other from the left edge, whatever the option's alignment.
  const uint32_t nAlignement = style.nGetAlignementH();
  style.SetAlignement(ox::kMilieu, ox::kGauche);
  const auto Partie = [&](const std::wstring& s, bool bDouble) {
    if (s.empty()) return;
    DessineAligne(hdc, style, zone, s.c_str(), bInactive);
    if (bDouble) {
      // The second pass over the first: without a background of its own.
      const uint32_t nFond = style.nGetCouleurFond();
      style.SetCouleurFond(ox::kCouleurDefaut);
      DessineAligne(hdc, style, RECT{zone.left + 1, zone.top, zone.right + 1, zone.bottom}, s.c_str(), bInactive);
      style.SetCouleurFond(nFond);
    }
    int32_t w = 0, h = 0;
    style.MesureHDC(hdc, s.c_str(), &w, &h);
    zone.left += w;
  };
  Partie(avant, false);
  LOGFONTW sauvee{};
  style.GetLogFont(sauvee);
  LOGFONTW normale{};
  GetObjectW(style.police().hGetFont(), sizeof normale, &normale);
  LOGFONTW grasse = sauvee;
  grasse.lfWeight = kGras;
  style.SetPolice(grasse);
  // A bold face that draws like the regular one at this size is made to stand out by a second pass.
  LOGFONTW faite{};
  GetObjectW(style.police().hGetFont(), sizeof faite, &faite);
  Partie(gras, ox::bGrasIndiscernable(normale, faite));
  style.SetPolice(sauvee);
  Partie(apres, false);
  style.SetAlignement(ox::kMilieu, nAlignement);
}

void COptionMenu::DessineSeparateur(HDC hdc, const RECT& rc) {
  DessineFond(hdc, rc, false);
  const int32_t nEtat = nGetEtatDessin(false);
  if (bApparenceXP()) {
    const RECT ligne{rc.left + nGetLargeurColonne() + 4, rc.top + (rc.bottom - rc.top) / 2, rc.right,
                     rc.top + (rc.bottom - rc.top) / 2 + 1};
    Remplit(hdc, ligne, nCouleurXP(0));
    return;
  }
  const uint32_t nFond = GetCouleurFond(nEtat);
  const bool bGrave = nFond == kCouleurFondClassique || nFond == ox::kCouleurFondMenu;
  const int32_t nEpaisseur = bGrave ? 2 : 1;
  RECT ligne{};
  if (bEstDansBarre()) {
    const int32_t x = rc.left + (rc.right - rc.left) / 2 - 1;
    ligne = RECT{x, rc.top + 2, x + nEpaisseur, rc.bottom - 2};
  } else {
    const int32_t y = rc.top + (rc.bottom - rc.top) / 2 - 1;
    ligne = RECT{rc.left + 2, y, rc.right - 2, y + nEpaisseur};
  }
  if (!bGrave) {
    Remplit(hdc, ligne, GetCouleurTexte(nEtat));
    return;
  }
  // An etched line: the dark half, then the light one.
  RECT sombre = ligne;
  RECT clair = ligne;
  if (bEstDansBarre()) {
    sombre.right = sombre.left + 1;
    clair.left = sombre.right;
  } else {
    sombre.bottom = sombre.top + 1;
    clair.top = sombre.bottom;
  }
  Remplit(hdc, sombre, kCouleurSeparateurSombre);
  Remplit(hdc, clair, kCouleurSeparateurClair);
}

void COptionMenu::DessineCoche(HDC hdc, const RECT& rc, uint32_t nTexte, uint32_t nFond, bool bSelection) {
  if (bEstDansBarre()) return;
  const int32_t nCoche = nGetLargeurCoche();
  RECT glyphe{rc.left, rc.top, rc.left + nCoche, rc.bottom};
  if (bApparenceXP()) {
    nFond = ox::kCouleurDefaut;
    DessineCadreXP(hdc, RECT{rc.left + 2, rc.top + 1, rc.left + nCoche - 1, rc.bottom - 1}, bSelection);
    glyphe = RECT{rc.left + 5, rc.top + 2, rc.left + 5 + nMetriqueZoomee(SM_CXMENUCHECK), rc.bottom - 2};
  }
  const int32_t nCote = std::min<int32_t>(glyphe.right - glyphe.left, glyphe.bottom - glyphe.top);
  const int32_t x = glyphe.left + (glyphe.right - glyphe.left - nCote) / 2;
  const int32_t y = glyphe.top + (glyphe.bottom - glyphe.top - nCote) / 2;
  DessineControleCadre(hdc, DFC_MENU, DFCS_MENUCHECK, nTexte, nFond, x, y, x + nCote, y + nCote);
}

int32_t COptionMenu::nHauteurImage() const {
  if (!m_pclImage) return 0;
  return m_pclImage->nGetHauteur();
}

void COptionMenu::DessineImage(HDC hdc, const RECT& rc, bool bSelection, bool bInactive) {
  if (!m_pclImage) {
    // A marked-up image name draws its markup in the image column.
    constexpr wchar_t kBalise[] =
        L"\x1B"
        L"B";
    if (!m_sNomImage.bVide() && wcsstr(m_sNomImage.psz(), kBalise) && m_pclFenetre) {
      // The window's style source gives the markup the window's pictures and scale.
      CStyleTexte style(static_cast<CChamp*>(m_pclFenetre)->pclGetMesure());
      style.SetAlignement(ox::kMilieu, ox::kCentre);
      CContexteDessin contexte(hdc, POINT{0, 0}, 0);
      style.DessineBaliseDans(&contexte, m_sNomImage.psz(), ox::kBaliseAligne,
                              RECT{rc.left, rc.top, rc.left + kLargeurImage, rc.bottom}, false);
    }
    return;
  }
  RECT image{rc.left, rc.top, rc.left + kLargeurImage, rc.bottom};
  if (bApparenceXP()) {
    if (m_bCoche) DessineCadreXP(hdc, RECT{rc.left + 2, rc.top + 1, rc.left + 21, rc.bottom - 1}, bSelection);
    image.right = rc.left + nGetLargeurColonne();
  }
  // XP look: a selected, active single picture floats over its shadow, and nothing else is drawn.
  if (bApparenceXP() && bSelection && !bInactive && !(GetLayout(hdc) & LAYOUT_RTL) && m_nEtatsImage <= 1 &&
      !m_pclImage->bEstVectorielle()) {
    COmbrePorteeImage ombre(m_pclImage);
    ombre.SetTailleFlou(5);
    ombre.SetIntensite(30);
    ombre.SetTaille(image.right - image.left + 5, image.bottom - image.top + 5);
    int32_t x = image.left;
    int32_t y = image.top;
    CChamp* pclChamp = pclGetChampEchelle();
    CFenetre* pclFenetre = pclChamp && pclChamp == static_cast<CChamp*>(m_pclFenetre) ? m_pclFenetre
                           : pclChamp                                                 ? pclChamp->pclGetFenetreMere()
                                                                                      : nullptr;
    if (pclFenetre && (pclFenetre->nGetZoomFenetre() != 100 || pclFenetre->bEstMisALEchelle())) {
      // On a scaled window the picture is centred on a square of the image column.
      const int32_t nCote = nGetLargeurImage();
      x += (image.right - image.left - nCote) / 2;
      y += (image.bottom - image.top - nCote) / 2;
    }
    x += 2;
    y += bEstDansBarre() ? 4 : 2;
    const int32_t nSauve = SaveDC(hdc);
    IntersectClipRect(hdc, image.left, image.top, image.right, image.bottom);
    ombre.Affiche(hdc, x, y);
    RestoreDC(hdc, nSauve);
    return;
  }
  CParamImage& parametres = m_paramImage;
  int32_t nEtat = 1;
  if (m_nEtatsImage == 5) nEtat = bInactive ? (bSelection ? 3 : 1) : (bSelection ? 5 : 1);
  parametres.SetDessinCourant(nEtat);
  // The picture is centred in its column.
  int32_t nLargeur = m_pclImage->nGetLargeur() / std::max(1, m_nEtatsImage);
  int32_t nHauteur = m_pclImage->nGetHauteur();
  nLargeur = std::min<int32_t>(nLargeur, image.right - image.left);
  nHauteur = std::min<int32_t>(nHauteur, image.bottom - image.top);
  const int32_t x = image.left + (image.right - image.left - nLargeur) / 2;
  const int32_t y = image.top + (image.bottom - image.top - nHauteur) / 2;
  // An inactive option's single picture is drawn greyed by the picture itself, at the place it has when active.
  ICompagnonImage* pclRendu = bInactive && m_nEtatsImage <= 1 ? m_pclImage->pclGetCompagnon() : nullptr;
  if (pclRendu) {
    const RECT place{x, y, x + nLargeur, y + nHauteur};
    pclRendu->SetParametres(&parametres);
    pclRendu->SetDestination(&place);
    pclRendu->DessineGrise(hdc);
    pclRendu->SetParametres(nullptr);
    return;
  }
  CContexteDessin contexte(hdc, POINT{0, 0}, 0);
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre) return;
  const RectPeintre zone{x, y, nLargeur, nHauteur};
  pclPeintre->DessineImage(m_pclImage, &parametres, &zone);
}
