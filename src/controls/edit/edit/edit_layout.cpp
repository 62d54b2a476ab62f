// The edit's layout, its refresh and the re-creation of its window, and the settings that need either: the
// bands around a centred single line, the size that its content needs, the scroll-bar options, the read-only
// state of the window, the storage format of its date, time or duration mask, link detection, spell checking,
// ink and a few display answers.
#include <windows.h>

#include <stdint.h>
#include <wchar.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <ox220obj/private_messages.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_transparency.h"
#include "controls/base/control_type.h"
#include "controls/base/control_warnings.h"
#include "controls/base/mouse_cursor.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_links.h"
#include "controls/edit/edit/edit_rich_view.h"
#include "controls/edit/edit/edit_view.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/drag_control.h"
#include "draw/elements/edit_element.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"
#include "masks/date_mask.h"
#include "masks/duration_mask.h"
#include "masks/mask.h"
#include "windows/window/window.h"

namespace {
// What an HTML edit's host window redraws besides the control layer's refresh.
constexpr UINT kRedessinHTML = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN;
// The refresh flags after a link or spelling overlay is taken away.
constexpr uint32_t kRafraichitSansSurcouche = 0x2000;
// The mode of `MetAJourAffichage` after a change that can change the width the value needs.
constexpr int32_t kAffichageLargeur = 1;
// Flags of `bCalculeTailleContenu`: the frame's margins and two pixels added; the whole text measured; a
// single-line edit measured too.
constexpr uint32_t kTailleAvecCadre = 0x1, kTailleTexteEntier = 0x2, kTailleMonoLigne = 0x8;
// A content measured within a height below this is measured only over the lines that can show.
constexpr int32_t kHauteurMesureLimitee = 2000;
// The mode of `bTailleContenu` that asks no measure.
constexpr int32_t kModeSansTaille = 1;
// The code page whose texts are UTF-16 in the window whatever the application's strings.
constexpr uint32_t kPageCodeUtf8 = 65001;

// The option of `CChamp::CopieApparence` that copies the font too.
constexpr int32_t kCopieAvecPolice = 1;
// A whole redraw of the control.
constexpr uint32_t kRafraichitTout = 1;
// The rounding from which a shaped frame leaves corners that the edit does not fill.
constexpr int32_t kArrondiNonUni = 8;

// The vertical alignment whose spare height is shared above and below the line.
constexpr int32_t kCadrageVCentre = 1;

// How a control laid over the edit is redrawn: its whole window, frame and children included.
constexpr UINT kRedessinSuperpose = RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME;
constexpr int32_t kTypeImage = ox::nIdType(ox::ControlType::Image);

bool bEstMultiligneFenetre(DWORD nStyle) { return (nStyle & ES_MULTILINE) != 0; }
}  // namespace

void CChampSaisie::Rafraichit(const RECT* pRect, uint32_t nDrapeaux) {
  const HWND hwnd = hGetHwnd();
  if (!hwnd) return;
  // The control layer leaves out a suspended control.
  Invalide(pRect, nDrapeaux);
  if (bEstHTML()) RedrawWindow(hwnd, pRect, nullptr, kRedessinHTML);
}

int32_t CChampSaisie::nGetPremiereLigneVisible() {
  const HWND hwnd = hGetHwnd();
  return hwnd ? static_cast<int32_t>(SendMessageW(hwnd, EM_GETFIRSTVISIBLELINE, 0, 0)) : 0;
}

void CChampSaisie::RecreeFenetre() {
  const HWND hAncienne = hGetHwnd();
  if (!hAncienne) return;
  const int32_t nPremiere = m_bMultiligne ? nGetPremiereLigneVisible() : -1;
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  const CValeur valeur(m_clValeur);
  const bool bFocus = bAFocus();
  CChamp::RecreeFenetre(GetParent(hAncienne));
  m_clValeur = valeur;
  const HWND hNouvelle = hGetHwnd();
  if (!hNouvelle) return;
  if (bFocus) SetFocus(hNouvelle);
  SetTexteFenetre(sTexte.pszOuVide());
  SetSelection(nDebut, nFin, true);
  if (nPremiere >= 0) {
    const int32_t nNouvelle = nGetPremiereLigneVisible();
    if (nNouvelle != nPremiere) SendMessageW(hNouvelle, EM_LINESCROLL, 0, nPremiere - nNouvelle);
  }
}

void CChampSaisie::MetAJourAffichage(int32_t nMode, intptr_t nPremier, intptr_t nSecond) {
  const bool bLargeur = nPremier != 0 || nMode == kAffichageLargeur;
  if (bLargeur && m_eTypeSaisie == ox::kEditNumeric && hGetHwnd() && gpclContexteApplication) {
    // A number that no longer fits shows the overflow text, and shows itself again once it fits.
    const CChaine& sDebordement = gpclContexteApplication->sGetTexteDebordement(0);
    CChaine sTexte;
    GetTexteFenetre(sTexte, 0);
    if (_wcsicmp(sTexte.pszOuVide(), sDebordement.pszOuVide()) == 0)
      AfficheValeur(bAFocus(), false);
    else if (bDepasseLargeur(sTexte.pszOuVide()))
      SetTexteFenetre(sDebordement.pszOuVide());
  }
  // A rich edit that always shows its horizontal bar empties the bar's range while its content fits: the bar stays,
  // with nothing to scroll.
  if (bEstRTF() && m_eAscenseurH == ox::kScrollBarAlways && hGetHwnd()) {
    SIZE contenu{};
    GetTailleContenuRTF(contenu);
    RECT client{};
    GetClientRect(hGetHwnd(), &client);
    if (contenu.cx <= client.right - client.left) {
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
      info.nPage = 1;
      SetScrollInfo(hGetHwnd(), SB_HORZ, &info, FALSE);
      ActualiseBarresDefilement(false);
    }
  }
  MajAscenseursAuto();
  if (!hGetHwnd()) return;
  if (nPremier != 0 || nSecond != 0 || nMode != 0) {
    ActualiseBarresDefilement(true);
    ActualiseBarresDefilement(false);
  }
  if (bLargeur) ActualiseVerificationOrthographe();
}

bool CChampSaisie::bDepasseLargeur(const wchar_t* pszTexte) {
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  int32_t nExces = 0;
  if (!pszTexte || !*pszTexte || !pclVue || !pclVue->bGetDepassement(pszTexte, Geometrie().nLargeurClient, nExces))
    return false;
  if (ox::bAvertissementsActifs(this)) {
    // The first character that does not fit, counted from 1.
    int32_t nTient = 0;
    if (CElementStyleSaisie* pclStyle = pclGetStyleSaisie()) {
      ox::WindowDc dc(hGetHwnd());
      const ox::ScopedSelect selection(dc.get(), pclStyle->police.hGetFont());
      SIZE taille{};
      GetTextExtentExPointW(dc.get(), pszTexte, static_cast<int>(wcslen(pszTexte)), Geometrie().nLargeurClient, &nTient,
                            nullptr, &taille);
    }
    const wchar_t* pszDebordement =
        gpclContexteApplication ? gpclContexteApplication->sGetTexteDebordement(0).pszOuVide() : L"";
    ErreurAvertissement(this, false, ox::kWarningNumberTooWide, pszTexte, pszDebordement, nTient + 1);
  }
  return true;
}

const wchar_t* CChampSaisie::pszGetFormatStockage() {
  if (!m_pclMasque) return L"";
  if (m_eTypeSaisie == ox::kEditDuration) {
    auto* pclDuree = dynamic_cast<CMasqueDuree*>(m_pclMasque);
    return pclDuree ? pclDuree->pszGetFormatStockage() : L"";
  }
  CMasqueDate* pclDate = m_pclMasque->pclGetMasqueDate();
  return pclDate ? pclDate->pszGetFormatStockage() : L"";
}

void CChampSaisie::SetFormatStockage(const wchar_t* pszFormat) {
  if (!m_pclMasque) return;
  // The mask is made again around the new format, its length kept.
  constexpr int32_t kGardeLongueur = 0x1;
  const CValeur masque(m_clMasqueSaisie);
  AppliqueMasque(masque, nullptr, pszFormat ? pszFormat : L"", kGardeLongueur);
}

void CChampSaisie::SetOptionLiens(bool bActive) {
  if (bActive == m_bLiens) return;
  m_bLiens = bActive;
  if (!hGetHwnd()) return;
  if (bLiensActifs()) {
    InitialiseLiens();
    return;
  }
  DetruitLiens();
  Rafraichit(nullptr, kRafraichitSansSurcouche);
}

void CChampSaisie::SetOptionOrthographe(bool bActive) {
  if (bActive == m_bCorrectionAuto) return;
  m_bCorrectionAuto = bActive;
  if (!hGetHwnd()) return;
  // TODO(dialogs): an active check makes the spelling object, which checks the text.
  if (!bActive) Rafraichit(nullptr, kRafraichitSansSurcouche);
}

void CChampSaisie::SetSaisieEncre(bool bActive) {
  if (!bEstRTF()) return;
  m_bEncre = bActive;
  m_bEncreActive = bActive;
  if (!hGetHwnd()) return;
  if (!bEtatFenetre()) {
    RecreeFenetre();
  } else {
    EnvoieModeEncre();
  }
}

void CChampSaisie::EnvoieModeEncre() {
  // The rich window's ink modes: disabled, ink and gestures.
  constexpr UINT kDefinitModeEncre = 0x602;
  constexpr WPARAM kEncreDesactivee = 0, kEncreEtGestes = 2;
  if (const HWND hwnd = hGetHwnd())
    SendMessageW(hwnd, kDefinitModeEncre, m_bEncreActive ? kEncreEtGestes : kEncreDesactivee, 0);
}

// ---- Mouse cursor

bool CChampSaisie::bAppliqueCurseurSouris(int32_t nZone) {
  CCurseurSouris& curseur = Curseur();
  if (bCurseurFlecheImpose() && !curseur.bEstDefini()) {
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    return true;
  }
  if (bZonesLiensVisibles() && nZone == HTCLIENT) {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(hGetHwnd(), &point);
    if (m_pclLiens->bGereCurseur(point.x, point.y)) return true;
  }
  if (!bSaisieAutorisee() || EtatAffichage().nEtat == ox::kStateNoInput) {
    if (!curseur.bEstDefini() || !bAppliqueCurseur(nZone)) SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    return true;
  }
  // Over the system's scroll bars and the rest of the frame the system chooses.
  if (nZone != HTCLIENT) return curseur.bEstDefini() && bAppliqueCurseur(nZone);
  const CChaine* psFichier = gpclContexteApplication ? &gpclContexteApplication->sGetCurseurSaisie() : nullptr;
  if (psFichier && !psFichier->bVide() && !curseur.bEstDefini()) {
    // Loaded once: the handle stays while the edit's own cursor is not set.
    curseur.SetFichier(psFichier->psz(), pclGetInterfaceExistante(), ox::kCursorFileHandleOnly);
    if (const HCURSOR hCurseur = curseur.hGetCurseur()) {
      SetCursor(hCurseur);
      return true;
    }
  }
  if (!curseur.hCurseurClasse) curseur.hCurseurClasse = LoadCursorW(nullptr, IDC_IBEAM);
  // Over the selection of an edit whose selection can be dragged, the arrow says that a press takes the text.
  if (nGetModeGlisser() != ox::kDragDropNone && hGetHwnd()) {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(hGetHwnd(), &point);
    if (bPointDansSelection(point)) {
      SetCursor(LoadCursorW(nullptr, IDC_ARROW));
      return true;
    }
  }
  if (!bAppliqueCurseur(nZone)) SetCursor(curseur.hCurseurClasse);
  return true;
}

HCURSOR CChampSaisie::hGetCurseur() {
  const bool bFichierSaisie = gpclContexteApplication && !gpclContexteApplication->sGetCurseurSaisie().bVide();
  CCurseurSouris& curseur = Curseur();
  if (bFichierSaisie && !curseur.bEstDefini()) return nullptr;
  return curseur.hGetCurseur();
}

// ---- The objects that live with the window

void CChampSaisie::LibereObjets() {
  DetruitLiens();
  ArreteMinuterieSaisie();
  if (m_pclCorrecteur) std::exchange(m_pclCorrecteur, nullptr)->Release();
  const HWND hwnd = hGetHwnd();
  if (m_nMinuterieInvite) {
    // A window timer's identifier is the number that set it; the fade starts again with the next window.
    if (hwnd) KillTimer(hwnd, m_nMinuterieInvite);
    m_nMinuterieInvite = 0;
    m_nFonduInvite = 0;
    m_rgbTexteInvite = ox::kCouleurInviteDefaut;
  }
  if (m_pIOle) {
    constexpr UINT kDefinitRappelOle = 0x446;  // EM_SETOLECALLBACK
    if (m_bTextesUTF8 && hwnd) SendMessageW(hwnd, kDefinitRappelOle, 0, 0);
    LibereRappelOle();
  }
  LiberePopup();
  CChampWin32::LibereObjets();
}

// ---- Lines and bands

bool CChampSaisie::bEstMonoLigne() {
  if (m_bMultiligne) return false;
  if (bEstEditeurDeColonne()) return true;
  DWORD nStyle = 0;
  if (bAFenetreSysteme()) {
    nStyle = DWORD(GetWindowLongW(hGetHwnd(), GWL_STYLE));
  } else {
    DWORD nEtendu = 0;
    CalculeStyles(nStyle, nEtendu);
  }
  return !bEstMultiligneFenetre(nStyle);
}

void CChampSaisie::GetBandesHautBas(RECT& rcHaut, RECT& rcBas) {
  rcHaut = rcBas = RECT{};
  if (m_eCadrageV != kCadrageVCentre) return;
  RECT r{0, 0, Geometrie().nLargeur, Geometrie().nHauteur};
  OffsetRect(&r, Geometrie().nCadreX, Geometrie().nCadreY);
  const int32_t nDemi = m_nDecalageV / 2;
  rcHaut = RECT{r.left, r.top - nDemi, r.right, r.top};
  rcBas = RECT{r.left, r.bottom, r.right, r.bottom + nDemi};
}

bool CChampSaisie::bTronqueLignes(CChaine& sTexte, int32_t nLignes) {
  const wchar_t* psz = sTexte.pszOuVide();
  int32_t nVus = 0;
  for (int32_t i = 0; psz[i]; ++i) {
    if (psz[i] != L'\n') continue;
    if (++nVus == nLignes) {
      sTexte.Tronque(i);
      return true;
    }
  }
  return false;
}

// ---- The size of the content

bool CChampSaisie::bCalculeTailleContenu(SIZE& taille, uint32_t nDrapeaux, int32_t nLargeurMax, int32_t nHauteurMax) {
  if ((bEstMonoLigne() && !(nDrapeaux & kTailleMonoLigne)) || bEstHTML()) return false;
  if (bEstVide()) {
    taille = SIZE{0, 0};
    return true;
  }
  if (bEstRTF()) {
    SIZE contenu{};
    GetTailleContenuRTF(contenu);
    taille.cx = contenu.cx;
    if (nDrapeaux & 0x4) {
      taille.cy = contenu.cy;
    } else {
      taille.cy = nMesureHauteurRTF(taille.cx, nHauteurMax);
      if (taille.cy == 0) taille.cy = nMesureHauteurRTF(taille.cx, nHauteurMax - 1) ? nHauteurMax : 0;
    }
    return true;
  }
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  if (!pclStyle) return false;
  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  if (nHauteurMax < kHauteurMesureLimitee && !sTexte.bVide() && !(nDrapeaux & kTailleTexteEntier)) {
    // Only the lines that can show are measured.
    const int32_t nLigne = nGetHauteurLigne() + 2;
    const int32_t nSupplement = Geometrie().nHauteur - Geometrie().nHauteurClient;
    if (nLigne > 0) bTronqueLignes(sTexte, std::max(1, (nSupplement + nHauteurMax) / nLigne));
  }
  ox::WindowDc dc(nullptr);
  pclStyle->police.SetDPI(nGetDpi(1));
  const ox::ScopedSelect selection(dc.get(), pclStyle->police.hGetFont());
  RECT rc{0, 0, std::max(nLargeurMax, 1), std::max(nHauteurMax, 1)};
  const UINT nFormat = DT_CALCRECT | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS |
                       (m_bMultiligne ? 0u : UINT(DT_SINGLELINE)) | (m_bDefilementAutoH ? 0u : UINT(DT_WORDBREAK));
  DrawTextW(dc.get(), sTexte.pszOuVide(), sTexte.nLongueur(), &rc, nFormat);
  taille = SIZE{rc.right - rc.left, rc.bottom - rc.top};
  if (nDrapeaux & kTailleAvecCadre) {
    taille.cx += 2;
    taille.cy += 2;
    const CCadreLibelle& exterieur = pclStyle->cadre();
    const RECT& marges = exterieur.margesInterieures;
    taille.cx += exterieur.nDpiDepuis96(marges.left) + exterieur.nDpiDepuis96(marges.right);
    taille.cy += exterieur.nDpiDepuis96(marges.top) + exterieur.nDpiDepuis96(marges.bottom);
  }
  taille.cx = std::min<LONG>(taille.cx, nLargeurMax);
  taille.cy = std::min<LONG>(taille.cy, nHauteurMax);
  return true;
}

bool CChampSaisie::bTailleContenu(SIZE& taille, int32_t nLargeurMax, int32_t nHauteurMax, int32_t nMode) {
  if (nMode == kModeSansTaille) return false;
  return bCalculeTailleContenu(taille, kTailleAvecCadre, nLargeurMax, nHauteurMax);
}

int32_t CChampSaisie::nGetHauteurMinimale() {
  const int32_t nTexte = nGetHauteurLigne() + (Geometrie().nHauteur - Geometrie().nHauteurClient);
  const int32_t nMinimum = MulDiv(Geometrie().nHauteurMin96, nGetDpi(1), USER_DEFAULT_SCREEN_DPI);
  return std::max(nTexte, nMinimum);
}

// ---- Scroll-bar options

bool CChampSaisie::bSetOptionsDefilement(bool bAutoV, bool bAutoH, int32_t eModeV, int32_t eModeH) {
  if (bAutoV == m_bDefilementAutoV && bAutoH == m_bDefilementAutoH && eModeV == m_eAscenseurV &&
      eModeH == m_eAscenseurH)
    return false;
  const bool bRetourChange = bAutoH != m_bDefilementAutoH;
  m_bDefilementAutoV = bAutoV;
  m_bDefilementAutoH = bAutoH;
  m_eAscenseurV = eModeV;
  m_eAscenseurH = eModeH;
  if (!bAFenetreSysteme()) return true;
  m_nCacheV = m_nCacheH = -1;
  RECT rcClient{};
  GetClientRect(hGetHwnd(), &rcClient);
  const bool bAvecV = bAscenseurVAffiche();
  const bool bAvecH =
      eModeH == ox::kScrollBarAlways || (eModeH == ox::kScrollBarAutomatic && bAscenseurHNecessaire(rcClient.right));
  DWORD nStyle = DWORD(GetWindowLongW(hGetHwnd(), GWL_STYLE));
  DWORD nEtendu = DWORD(GetWindowLongW(hGetHwnd(), GWL_EXSTYLE));
  CalculeStyles(nStyle, nEtendu);
  if (bAvecV) nStyle |= WS_VSCROLL;
  if (bAvecH) nStyle |= WS_HSCROLL;
  SetStyleFenetre(nStyle);
  m_bAscenseurVPrecedent = bAvecV;
  if (bEstRTF() || bRetourChange) {
    // The system's edit wraps its words, or not, only as its window is made.
    RecreeFenetre();
  } else {
    ShowScrollBar(hGetHwnd(), SB_HORZ, bAvecH);
    ShowScrollBar(hGetHwnd(), SB_VERT, bAvecV);
  }
  if (bAvecV || bAvecH) {
    if (bAvecV) pclCreeBarreDefilement(true);
    if (bAvecH) pclCreeBarreDefilement(false);
    ActualiseBarresDefilement(false);
  }
  SetWindowPos(hGetHwnd(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  MetAJourZoneTexteVue();
  return true;
}

void CChampSaisie::AfficheAscenseur(bool bVertical, bool bAffiche) {
  const int32_t eMode = bAffiche ? ox::kScrollBarAlways : ox::kScrollBarNone;
  bSetOptionsDefilement(m_bDefilementAutoV, m_bDefilementAutoH, bVertical ? eMode : m_eAscenseurV,
                        bVertical ? m_eAscenseurH : eMode);
}

// ---- Read-only state and refreshing

void CChampSaisie::AppliqueLectureSeule() {
  if (!bAFenetreSysteme()) return;
  // A page is read-only in browse mode.
  if (bEstHTML()) {
    if (CInterfaceVueSaisie* pclVue = pclGetFenetreVue()) pclVue->AppliqueLectureSeule();
    return;
  }
  const DWORD nActuel = DWORD(GetWindowLongW(hGetHwnd(), GWL_STYLE));
  DWORD nStyle = nActuel;
  DWORD nEtendu = DWORD(GetWindowLongW(hGetHwnd(), GWL_EXSTYLE));
  CalculeStyles(nStyle, nEtendu);
  // An automatic bar that shows stays.
  if (m_eAscenseurH == ox::kScrollBarAutomatic) nStyle |= nActuel & WS_HSCROLL;
  if (m_eAscenseurV == ox::kScrollBarAutomatic) nStyle |= nActuel & WS_VSCROLL;
  if (nStyle != nActuel) SetStyleFenetre(nStyle);
  if (bEstRTF() && m_bEncre) return;
  bool bLectureSeule = !bSaisieAutorisee() || EtatAffichage().nEtat == ox::kStateNoInput;
  CChamp* pclCombo = nullptr;
  if (bEstPartieCombo(&pclCombo) && pclCombo && !pclCombo->bSaisieAutorisee()) bLectureSeule = true;
  SendMessageW(hGetHwnd(), EM_SETREADONLY, bLectureSeule ? TRUE : FALSE, 0);
}

void CChampSaisie::MetAJourApresChangement(intptr_t nPremier, intptr_t nSecond) {
  MetAJourAffichage(0, nPremier, nSecond);
}

int32_t CChampSaisie::RafraichitApresChangement(intptr_t nPremier, intptr_t nSecond) {
  MetAJourAffichage(1, nPremier, nSecond);
  return 0;
}

void CChampSaisie::Reinitialise() {
  CValeur valeur;
  GetValeurInitiale(valeur);
  SetProprieteParId(Property::Value, valeur);
}

bool CChampSaisie::bVerificationAutomatique() {
  return m_bCorrectionAuto && !bEstMotDePasse() && gpclContexteApplication &&
         gpclContexteApplication->pclGetCorrecteurOrtho();
}

void CChampSaisie::PlanifieVerificationDifferee() {
  const HWND hwnd = hGetHwnd();
  if (!hwnd) return;
  MSG attente;
  while (PeekMessageW(&attente, hwnd, ox::kMessageInputAssistance, ox::kMessageInputAssistance, PM_REMOVE)) {
  }
  PostMessageW(hwnd, ox::kMessageInputAssistance, 0, 0);
}

void CChampSaisie::OnMinuterie1() {
  // The spell-check request's delay is over: one check request waits in the queue.
  m_clMinuterie1.Arrete();
  PlanifieVerificationDifferee();
}

// ---- The look of another edit

void CChampSaisie::CopieStyle(CChampSaisie& source, bool bAvecPolice) {
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  CElementStyleSaisie* pclSource = source.pclGetStyleSaisie();
  if (&source == this || !pclStyle || !pclSource) return;
  const int32_t nOptions = bAvecPolice ? kCopieAvecPolice : 0;
  // The control layer's copy brings the colours and the outer frame.
  CopieApparence(source, nOptions);
  pclStyle->etats.Copie(pclSource->etats);
  pclStyle->cadre().nCouleurLigne = pclSource->cadre().nCouleurLigne;
  pclStyle->cadre().nCouleur2 = pclSource->cadre().nCouleur2;
  CCadre& texte = pclStyle->cadreChamp;
  const CCadre& texteSource = pclSource->cadreChamp;
  texte.Affecte(texteSource, texte.pclProprietaire, nOptions);
  if (texte.nGenre != texteSource.nGenre) {
    texte.SetGenre(texteSource.nGenre);
    texte.Affecte(texteSource, texte.pclProprietaire, nOptions);
  }
  pclStyle->nCouleurTexte = pclSource->nCouleurTexte;
  if (bAvecPolice) pclStyle->police = pclSource->police;
  if (const CStyleTexte* pclSecond = pclSource->pclStyleSecondaireExistant()) {
    if (CStyleTexte* pclCible = pclStyle->pclGetStyleSecondaire()) pclCible->Copie(*pclSecond);
  }
  PrendCouleurFondDuCadre();
  // TODO(schedule): a date edit's drop-down calendar is released, unless the control keeps it.
  CopieStylePopup(m_pclPopup);
  if (!hGetHwnd()) return;
  // The window follows: its font, its background, its text area and its frame.
  m_nCacheV = m_nCacheH = -1;
  DonnePoliceVue(6);
  AppliqueCouleurFond();
  ActualisePlacement();
  MetAJourZoneTexteVue();
  RafraichitCadre();
  Invalide(nullptr, kRafraichitTout);
}

void CChampSaisie::PrendCouleurFondDuCadre() {
  // A rich-text window paints one colour under its text: on a skin, the colour of the middle of its picture.
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  if (!pclStyle || !bEstRTF()) return;
  const uint32_t nFond = nGetCouleurFondStyle();
  if (!bCouleurParDefaut(nFond) || !bFondNonUni()) return;
  const CCadre& cadre = pclStyle->cadre();
  const CImageCadre* pclImage = cadre.pclGetImageCadre();
  if (cadre.nGenre != ox::kFrameImage || !pclImage || !pclImage->pclGetSource()) return;
  pclStyle->cadreChamp.nCouleurFond = pclImage->nCouleurCentre(pclImage->nColonne, nFond);
}

bool CChampSaisie::bFondNonUni() {
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  if (!pclStyle) return false;
  const CCadreAvecImage& style = pclStyle->cadreImage;
  if (style.nGenre == ox::kFrameImage && !style.sImage.bVide()) return true;
  const CCadre& cadre = pclStyle->cadre();
  // A skin is no uneven background for an edit that has a picture setting of its own.
  if (cadre.nGenre == ox::kFrameImage && !cadre.sNomImage.bVide() && !bGetObjetImage(nullptr)) return true;
  const bool bSansCouleur = bCouleurParDefaut(cadre.nCouleurFond) || cadre.nCouleurFond == ox::kSansCouleur;
  if (cadre.bAvecFond && bSansCouleur) return true;
  return cadre.bGenreForme() && std::max(cadre.nLargeurCoin, cadre.nHauteurCoin) >= kArrondiNonUni;
}

// ---- Display answers

bool CChampSaisie::bTexteUnicode() { return bEstHTML() || nGetPageCode() == kPageCodeUtf8 || m_bTextesUTF8; }

bool CChampSaisie::bFondTransparent() {
  uint32_t nCouleur = ox::kCouleurDefaut;
  GetCouleurFond(nCouleur);
  const bool bSansCouleur = bCouleurParDefaut(nCouleur) || nCouleur == ox::kSansCouleur;
  if (!m_bMultiligne && bSansCouleur && m_nDecalageV > 1) return true;
  if (bEstPartieCombo() && bCouleurParDefaut(nCouleur)) return true;
  // A table column's editor answers as any edit does: no column answers a transparency of its own.
  return CChampWin32::bFondTransparent();
}

bool CChampSaisie::bFondParentRequis() { return CChampWin32::bFondParentRequis() || bFondNonUni(); }

bool CChampSaisie::bFondAvecImage() {
  if ((bFondParDefaut() || bFondTransparent()) && bImageSousJacente()) return true;
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  return pclStyle && pclStyle->cadre().nGenre == ox::kFrameImage;
}

bool CChampSaisie::bPeintParFenetreParente(uint32_t nOptions) {
  if (!bPeintParFenetreAdmise(nOptions)) return false;
  if (bPeintParFenetreGrisee()) return true;
  // The window's image of the edit would lose its caret, its print or its column's look.
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  if ((pclVue && pclVue->bImpressionEnCours()) || bAFocus() || bEstEditeurDeColonne()) return false;
  return CChampWin32::bPeintParFenetreParente(nOptions);
}

// ---- The controls laid over the edit and under it

void CChampSaisie::RedessineSuperposes() {
  if (bEstSuspendu()) return;
  const std::vector<ox::Reference<CChamp>> dessus = Peinture().tabDessus;
  for (const ox::Reference<CChamp>& champ : dessus) {
    const HWND hWnd = champ ? champ->hGetHwnd() : nullptr;
    if (!hWnd || !champ->bEstVisible()) continue;
    RECT rect{};
    GetWindowRect(hWnd, &rect);
    POINT origine{};
    ClientToScreen(hWnd, &origine);
    OffsetRect(&rect, -origine.x, -origine.y);
    RedrawWindow(hWnd, &rect, nullptr, kRedessinSuperpose);
    champ->EtatAffichage().nDemandeRepeint |= ox::kRepaintWhole;
  }
}

void CChampSaisie::MetAJourSuperposes() {
  CFenetre* pclFenetre = pclGetFenetreMere();
  const bool bGelee = pclFenetre && pclFenetre->bPeintureGelee();
  if (pclFenetre) pclFenetre->SuspendPeinture(true);
  const std::vector<ox::Reference<CChamp>> dessus = Peinture().tabDessus;
  for (const ox::Reference<CChamp>& champ : dessus)
    if (champ) champ->MetAJourFenetre();
  if (pclFenetre) pclFenetre->SuspendPeinture(bGelee);
}

bool CChampSaisie::bImageSousJacente() {
  for (const ox::Reference<CChamp>& champ : Peinture().tabDessous) {
    if (champ && champ->bEstVisible() && champ->hGetHwnd() && champ->nGetTypeChamp() == kTypeImage && champ->bAImage())
      return true;
  }
  return false;
}

// ---- Zoom of a rich-text view

bool CChampSaisie::bGetZoom(int32_t& nNumerateur, int32_t& nDenominateur) {
  // Only the rich-text view zooms; the plain window has no zoom of its own.
  nNumerateur = nDenominateur = 0;
  auto* pclVue = dynamic_cast<CVueChampSaisieRTF_Win32*>(pclGetFenetreVue());
  return pclVue && pclVue->bGetZoom(nNumerateur, nDenominateur);
}

bool CChampSaisie::bSetZoom(int32_t nNumerateur, int32_t nDenominateur) {
  m_nCacheV = m_nCacheH = -1;
  auto* pclVue = dynamic_cast<CVueChampSaisieRTF_Win32*>(pclGetFenetreVue());
  return pclVue && pclVue->bSetZoom(nNumerateur, nDenominateur);
}
