// The edit's native window: its class and styles, what is made before it and set up once it exists, the
// rectangle of the text, the scroll bars and the background colour.
#include <shellapi.h>

#include <algorithm>
#include <new>
#include <utility>

#include "bridge/context/application_context.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_transparency.h"
#include "controls/edit/completion/path_completion.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_image_setting.h"
#include "controls/edit/edit/edit_rich_callback.h"
#include "controls/edit/edit/edit_rich_view.h"
#include "controls/edit/edit/edit_view.h"
#include "controls/edit/rich_bar/rich_text_bar.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "core/system/system_libraries.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/edit_element.h"
#include "draw/frames/frame_style.h"
#include "draw/services/deferred_updates.h"
#include "masks/mask.h"
#include "windows/window/window.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"

#include <ox220obj/private_messages.h>

namespace {
// The application context's flag for a system that offers the ink edit.
constexpr uint32_t kBibliothequeEncre = 0x40;
// Styles of the edit and rich-edit classes that the edit sets itself.
constexpr DWORD kStyleSansDefilementMasque = 0x2000;  // a rich edit shows disabled bars instead of hiding them
constexpr DWORD kStyleEtenduMiroir = 0x100000;
// The rich edit's messages and flags that the set-up sends.
constexpr UINT kRichEditMasqueEvenements = 0x445;  // EM_SETEVENTMASK
constexpr LPARAM kEvenementsDefilementTaille = 0x40004;
// The extra height that the vertical measure allows past the visible height.
constexpr int32_t kMargeMesureV = 160;
// The extra width that the horizontal measure gives the text.
constexpr int32_t kMargeMesureH = 16;
// The library's background codes: the default background of edits and the disabled one.
constexpr uint32_t kFondSaisieDefaut = ox::kCouleurFondFenetre;
constexpr uint32_t kFondSaisieInactif = ox::kCouleur3DFace;
// Flags of `CalculeRectTexte`.
constexpr uint32_t kRectSansPlacementV = 0x4, kRectSansMarges = 0x8;
// The refresh flags after the window scrolled its text vertically or horizontally.
constexpr uint32_t kRafraichitDefilementV = 0x2100, kRafraichitDefilementH = 0x100;
// The mode in which the window's set-up builds a mask: the maximum length kept.
constexpr int32_t kModeMasqueFenetre = 1;
// Masks of text kinds that take file names.
constexpr int32_t kMasqueFichier = 10, kMasqueFichierEtendu = 16;

// The edit's view, when it is the plain one.
CVueChampSaisie_Win32* pclVueSaisie(CChampSaisie& saisie) {
  return dynamic_cast<CVueChampSaisie_Win32*>(saisie.pclGetVue());
}
}  // namespace

// ---- Class and styles

const wchar_t* CChampSaisie::pszGetNomClasse() const {
  const auto* pclVue = dynamic_cast<const CVueChamp_Win32*>(pclGetVue());
  return pclVue ? pclVue->pszGetClasseFenetre() : L"EDIT";
}

void CChampSaisie::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampWin32::AjusteStyles(nStyle, nStyleEtendu);
  CalculeStyles(nStyle, nStyleEtendu);
}

void CChampSaisie::CalculeStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  if (bEstHTML()) {
    nStyle |= WS_CLIPCHILDREN;
    return;
  }
  const bool bRTF = bEstRTF();
  nStyle &= ~DWORD(WS_BORDER | ES_READONLY | ES_PASSWORD | ES_MULTILINE);
  if (bRTF) nStyleEtendu |= WS_EX_ACCEPTFILES;
  // A single-line, left-aligned edit of ordinary height runs as a multi-line window.
  if (!(m_bMotDePasse && m_eTypeSaisie == ox::kEditText)) {
    nStyle |= ES_MULTILINE;
    if ((!m_bMultiligne && (m_eCadrage == ox::kEditCentre || m_eCadrage == ox::kEditRight)) || bTropBasPourUneLigne())
      nStyle &= ~DWORD(ES_MULTILINE);
    // A text style's renderer of one line measures its content's own width, which only a single-line window asks.
    if (m_bRenduPrive && !m_bMultiligne) nStyle &= ~DWORD(ES_MULTILINE);
  }
  if (bEstMotDePasse()) nStyle |= ES_PASSWORD;
  // A text style's renderer takes no input either.
  if (EtatAffichage().nEtat == ox::kStateNoInput || !bSaisieAutorisee() || m_bRenduPrive) nStyle |= ES_READONLY;
  if (m_eCadrage == ox::kEditCentre) nStyle |= ES_CENTER;
  if (m_eCadrage == ox::kEditRight) nStyle |= ES_RIGHT;
  nStyle &= ~DWORD(WS_HSCROLL | WS_VSCROLL | ES_AUTOVSCROLL | ES_AUTOHSCROLL);
  if (m_eTypeSaisie == ox::kEditText) {
    if (m_bDefilementAutoV || (bRTF && m_bMultiligne && bEstEditeurDeColonne())) nStyle |= ES_AUTOVSCROLL;
    if (m_bDefilementAutoH) nStyle |= ES_AUTOHSCROLL;
    if (m_eAscenseurV == ox::kScrollBarAlways) nStyle |= WS_VSCROLL;
    if (m_eAscenseurH == ox::kScrollBarAlways) nStyle |= WS_HSCROLL;
  }
  if (bRTF || m_bGardeSelection) nStyle |= ES_NOHIDESEL;
  if (bRTF) {
    if (m_eAscenseurV == ox::kScrollBarNone || m_eAscenseurH == ox::kScrollBarNone)
      nStyle |= kStyleSansDefilementMasque;
    if (!bAFenetreSysteme()) {
      if (m_eAscenseurV == ox::kScrollBarAutomatic) nStyle |= WS_VSCROLL;
      if (m_eAscenseurH == ox::kScrollBarAutomatic) nStyle |= WS_HSCROLL;
    }
  } else {
    nStyleEtendu |= WS_EX_NOPARENTNOTIFY;
  }
  if (bLectureDroiteAGauche()) {
    nStyleEtendu &= ~DWORD(WS_EX_LAYOUTRTL | kStyleEtenduMiroir);
    if (!bEstTypeDateHeure(m_eTypeSaisie)) nStyleEtendu |= WS_EX_RIGHT | WS_EX_RTLREADING;
  } else {
    nStyleEtendu &= ~DWORD(WS_EX_LAYOUTRTL | WS_EX_RIGHT | WS_EX_RTLREADING);
  }
}

bool CChampSaisie::bTropBasPourUneLigne() {
  if (m_bMultiligne || m_eCadrage != ox::kEditLeft || bEstMotDePasse() || m_bRTF || m_bHTML || bEstPartieCombo() ||
      bEstEditeurDeColonne())
    return false;
  int32_t nHauteur = 0;
  if (bAFenetreSysteme()) {
    RECT rcClient{};
    GetClientRect(hGetHwnd(), &rcClient);
    nHauteur = rcClient.bottom - rcClient.top;
  } else {
    RECT rc{};
    CalculeRectTexte(kRectSansPlacementV, rc);
    nHauteur = rc.bottom - rc.top;
  }
  return nHauteur > 0 && nHauteur < nGetHauteurLigne() - 1;
}

// ---- Before and after creation

bool CChampSaisie::bPrepareCreation() {
  // The layer keeps the bar it makes.
  if (m_eAscenseurV != ox::kScrollBarNone) pclCreeBarreDefilement(true);
  if (m_eAscenseurH != ox::kScrollBarNone) pclCreeBarreDefilement(false);
  // Right to left, both frames draw mirrored.
  if (CElementStyleSaisie* pclStyle = pclGetStyleSaisie(); pclStyle && bLectureDroiteAGauche()) {
    pclStyle->cadreChamp.SetDroiteAGauche(true);
    pclStyle->cadreImage.SetDroiteAGauche(true);
  }
  if (!bEstRTF()) return false;
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte) return pclContexte->bChargeRichEdit();
  // A text style's renderer without the application (the drawing code alone) loads the older library itself, once.
  if (!m_bRenduPrive) return false;
  static const bool bAncienne = GetModuleHandleW(L"RICHED20.DLL") || ox::hChargeBibliothequeSysteme(L"RICHED20.DLL");
  return bAncienne;
}

void CChampSaisie::TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) {
  CChampWin32::TraiteCreationFenetre(bTraite, wPremier, lSecond);
  InitFenetre(wPremier, lSecond);
  ApresCreationFenetre();
  bTraite = true;
}

void CChampSaisie::DonnePoliceVue(int32_t nOption) {
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  if (!pclStyle) return;
  if (CVueChampSaisie_Win32* pclVue = pclVueSaisie(*this))
    pclVue->SetPolice(pclStyle->police, nOption);
  else if (CInterfaceVueSaisie* pclFenetreVue = pclGetFenetreVue())
    pclFenetreVue->SetPolice(pclStyle->police);
}

void CChampSaisie::InitFenetre(WPARAM wPremier, LPARAM lSecond) {
  if (bEstPartieCombo()) {
    DWORD nStyle = DWORD(GetWindowLongW(hGetHwnd(), GWL_STYLE));
    DWORD nEtendu = 0;
    CalculeStyles(nStyle, nEtendu);
    SetStyleFenetre(nStyle);
  }
  if (bMemoriseHistorique() && !m_pclPopup) CreePopup();
  // The system's own edit procedure creates its state first, once.
  const bool bPremiereFenetre = !std::exchange(m_bFenetreInitialisee, true);
  if (bPremiereFenetre) ProcDefaut(hGetHwnd(), WM_CREATE, wPremier, lSecond);
  DonnePoliceVue(5);
  MetAJourZoneTexteVue();
  // The mask waits for the end of the load of the window that holds the edit; an edit in no window of the library
  // counts as one in a window still loading.
  const CFenetre* pclFenetre = pclGetFenetreMere();
  if (pclFenetre && pclFenetre->Ouverture().bChargee()) {
    AppliqueMasqueSaisie();
    // An edit without a mask object builds the one that its mask value gives, if any.
    if (!m_pclMasque) AppliqueMasque(m_clMasqueSaisie, nullptr, nullptr, kModeMasqueFenetre);
  }
  AppliqueTailleSaisieMax();
  LibereRappelOle();
  if (bEstRTF()) {
    SendMessageW(hGetHwnd(), kRichEditMasqueEvenements, 0, kEvenementsDefilementTaille);
    // The rich edit holds a reference of its own; the edit keeps the first.
    auto* pclRappel = new (std::nothrow) CCallbackOleSaisieRTF(this);
    m_pIOle = pclRappel;
    if (pclRappel) SendMessageW(hGetHwnd(), EM_SETOLECALLBACK, 0, reinterpret_cast<LPARAM>(pclRappel));
    // An automatic vertical bar of a rich edit comes when its content asks for it.
    if (m_eAscenseurV == ox::kScrollBarAutomatic)
      SetWindowLongW(hGetHwnd(), GWL_STYLE, GetWindowLongW(hGetHwnd(), GWL_STYLE) & ~LONG(WS_VSCROLL));
  }
  AppliqueCouleurFond();
  // A rich text given while there was no window goes in now, RTF as RTF; else the first window shows the value that
  // the description gives.
  if (bEstRTF() && std::exchange(m_texteRiche.bValeurEnAttente, false)) {
    const CValeur valeur(m_clValeur);
    SetValeurTexte(valeur);
  } else if (bPremiereFenetre && !bEstHTML()) {
    bAppliqueValeurInitiale();
  }
  // The automatic vertical bar starts from what the new window shows.
  m_bAscenseurVPrecedent = (GetWindowLongW(hGetHwnd(), GWL_STYLE) & WS_VSCROLL) != 0;
  if (CVueChampSaisie_Win32* pclVue = pclVueSaisie(*this); pclVue && bEstMotDePasse())
    pclVue->VerifieCaractereMotDePasse();
  if (bMasqueAccepteFichiers() || m_bCompletionChemin) DragAcceptFiles(hGetHwnd(), TRUE);
  InitialiseLiens();
  // TODO(dialogs): automatic spelling makes and starts its spelling object here, with the checker's class.
  // A rich edit where the system offers ink takes pen input in the mode that the edit asks.
  if (bEstRTF() && (ox::nBibliothequesRTF() & kBibliothequeEncre)) {
    constexpr UINT kActiveEncre = 0x618;
    SendMessageW(hGetHwnd(), kActiveEncre, 1, 0);
    EnvoieModeEncre();
  }
  if (m_bCompletionChemin && m_eTypeSaisie == ox::kEditText && !m_bMultiligne && !m_bMotDePasse &&
      !m_bCompletionFichierActive && !m_pclCompletion)
    m_pclCompletion = new (std::nothrow) CCompletionChemin(this);
  // A window being loaded shows the formatting bar of an edit whose bar is always shown.
  if (pclFenetre && !pclFenetre->Ouverture().bOuvertureAffichee && m_bBarreOutils && m_bGardeBarreOutils)
    AfficheBarreMiseEnForme();
  if (bEstEditeurDeColonne()) {
    m_clValeurMin.SetChaine(L"");
    m_clValeurMax.SetChaine(L"");
  }
}

bool CChampSaisie::bMasqueAccepteFichiers() {
  if (m_eTypeSaisie != ox::kEditText || !m_pclMasque) return false;
  const int32_t nGenre = m_pclMasque->nGetType();
  return nGenre == kMasqueFichier || nGenre == kMasqueFichierEtendu;
}

void CChampSaisie::AppliqueTailleSaisieMax() {
  if (CVueChampSaisie_Win32* pclVue = pclVueSaisie(*this)) pclVue->SetLimiteTexte(nGetTailleSaisieMax());
}

// ---- Text rectangle

void CChampSaisie::CalculeRectTexte(uint32_t nDrapeaux, RECT& rect) {
  rect = RECT{0, 0, Geometrie().nLargeur, Geometrie().nHauteur};
  if (CCadre* pclCadre = pclGetCadre()) {
    RECT rcInterieur{};
    pclCadre->GetRectInterieur(rect, &rcInterieur);
    rect = rcInterieur;
  }
  if (bEstMotDePasse()) ++rect.left;
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  if (!(nDrapeaux & kRectSansMarges) && pclStyle) {
    const int32_t nGauche = MulDiv(pclStyle->nMargeGauche, nGetDpi(1), USER_DEFAULT_SCREEN_DPI);
    const int32_t nDroite = MulDiv(pclStyle->nMargeDroite, nGetDpi(1), USER_DEFAULT_SCREEN_DPI);
    // Right to left, the margins change sides unless the text is right-aligned.
    const bool bInverse = bLectureDroiteAGauche() && m_eCadrage != ox::kEditRight;
    rect.left += bInverse ? nDroite : nGauche;
    rect.right -= bInverse ? nGauche : nDroite;
    rect.right = std::max(rect.right, rect.left);
  }
  if (nDrapeaux & kRectSansPlacementV) return;
  const int32_t nLigne = nGetHauteurLigne();
  if (nLigne <= 0) return;
  const int32_t nReste = (rect.bottom - rect.top) - nLigne - (bEstMotDePasse() ? 1 : 0);
  if (nReste == 1 && !m_bMultiligne) {
    m_nDecalageV = 1;
    rect.top += 1;
  } else if (nReste >= 2) {
    m_nDecalageV = nReste;
    if (m_eCadrageV == ox::kEditTop)
      rect.bottom -= nReste;
    else if (m_eCadrageV == ox::kEditBottom)
      rect.top += nReste;
    else {
      rect.top += nReste / 2;
      rect.bottom -= nReste / 2;
    }
  } else if (m_nDecalageV > 0) {
    // The text leaves its place within spare height: the placement follows, this time without it.
    m_nDecalageV = 0;
    if (bAFenetreSysteme()) ActualisePlacement();
  }
}

void CChampSaisie::PrepareCadres(int32_t nLargeur, int32_t nHauteur) {
  if (CElementStyleSaisie* pclStyle = pclGetStyleSaisie()) pclStyle->SetRect(RECT{0, 0, nLargeur, nHauteur});
}

bool CChampSaisie::bPlaceZoneTexte(const RECT& exterieur, RECT& client) {
  const RECT avant = client;
  const bool bLigneSeule = !m_bMultiligne && !bEstHTML();
  RECT rc{};
  CalculeRectTexte(bLigneSeule ? 0 : kRectSansPlacementV, rc);
  // The text margins, then the system's scroll bars, take their room inside the frames, beside the text.
  client.left = std::max(client.left, exterieur.left + rc.left);
  client.right = std::max(client.left, std::min(client.right, exterieur.left + rc.right));
  if (bAFenetreSysteme()) {
    const LONG nStyle = GetWindowLongW(hGetHwnd(), GWL_STYLE);
    // The control's own upright bar stands at the right of the frame's inside: the client area reaches it there,
    // past the second text margin, and the text rectangle stops before the bar.
    if ((nStyle & WS_VSCROLL) && bBarreBibliotheque(true))
      client.right = std::max(client.left, avant.right);
    else if ((nStyle & WS_VSCROLL) && client.right - client.left > GetSystemMetrics(SM_CXVSCROLL))
      client.right -= GetSystemMetrics(SM_CXVSCROLL);
    if ((nStyle & WS_HSCROLL) && !bBarreBibliotheque(false) &&
        client.bottom - client.top > GetSystemMetrics(SM_CYHSCROLL))
      client.bottom -= GetSystemMetrics(SM_CYHSCROLL);
  }
  // The frame button takes its strip beside the text: after it, or before it right to left.
  if (bBoutonIntegreVisible()) {
    const int32_t nBouton = std::min<int32_t>(nLargeurBouton(), client.right - client.left);
    if (bEstDroiteAGauche())
      client.left += nBouton;
    else
      client.right -= nBouton;
  }
  if (bLigneSeule) {
    client.top = std::max(client.top, exterieur.top + rc.top);
    client.bottom = std::max(client.top, std::min(client.bottom, exterieur.top + rc.bottom));
  }
  if (EqualRect(&avant, &client)) return false;
  Geometrie().nCadreX = client.left - exterieur.left;
  Geometrie().nCadreY = client.top - exterieur.top;
  SetTailleClient(client.right - client.left, client.bottom - client.top);
  return true;
}

void CChampSaisie::GetZoneTexte(RECT& rect, uint32_t /*nDrapeaux*/) {
  const int32_t nLigne = nGetHauteurLigne();
  const int32_t nHauteur = Geometrie().nHauteurClient;
  int32_t nHaut = 1;
  int32_t nBas = nHauteur;
  if (nLigne >= nHauteur) {
    nBas = nLigne + 1;
    nHaut = 0;
  } else if (nLigne == 0 || nHauteur % nLigne == 0) {
    nHaut = 0;
  }
  if (!m_bMultiligne) nHaut = std::max(0, (nHauteur - nLigne) / 2);
  rect = RECT{1, nHaut, Geometrie().nLargeurClient, nBas};
  // The control's own bars stand inside the client area: the text stops before them.
  if (bBarreBibliotheque(true) && bBesoinBarreVerticale(nHauteur)) {
    RECT barre{};
    GetRectBarreVerticale(barre);
    rect.right = std::max(rect.left, std::min(rect.right, barre.left));
  }
  if (bBarreBibliotheque(false) && bBesoinBarreHorizontale(Geometrie().nLargeurClient)) {
    RECT barre{};
    GetRectBarreHorizontale(barre);
    rect.bottom = std::max(rect.top, std::min(rect.bottom, barre.top));
  }
}

bool CChampSaisie::bBarreBibliotheque(bool bVerticale) {
  if (bEstTexteMisEnForme() || bEstPartieCombo()) return false;
  return pclGetBarreDefilement(bVerticale ? ox::kScrollBarVertical : ox::kScrollBarHorizontal) != nullptr;
}

int32_t CChampSaisie::nBandeBarreBibliotheque(bool bVerticale) {
  if (!bAFenetreSysteme() || !bBarreBibliotheque(bVerticale)) return 0;
  if (!(GetWindowLongW(hGetHwnd(), GWL_STYLE) & (bVerticale ? WS_VSCROLL : WS_HSCROLL))) return 0;
  return bVerticale ? nLargeurBarreVerticale() : nHauteurBarreHorizontale();
}

CChamp* CChampSaisie::pclGetChampSaisieAncre() {
  CChamp* pclCombo = nullptr;
  return bEstPartieCombo(&pclCombo) ? pclCombo : this;
}

void CChampSaisie::GetRectZoneSaisieEcran(RECT& rect) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  GetClientRect(hWnd, &rect);
  MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rect), 2);
}

void CChampSaisie::MetAJourZoneTexte() {
  // From another thread the placement runs on the window's thread, which comes back here.
  const bool bAutreThread = bThreadDifferent();
  CChampWin32::ActualisePlacement();
  if (bAutreThread || Geometrie().bRegionGelee) return;
  // The view's formatting rectangle leaves the control's text area as the placement made it.
  const int32_t nLargeur = Geometrie().nLargeurClient, nHauteur = Geometrie().nHauteurClient;
  MetAJourZoneTexteVue();
  Geometrie().nLargeurClient = nLargeur;
  Geometrie().nHauteurClient = nHauteur;
}

void CChampSaisie::MetAJourZoneTexteVue() {
  if (CVueChampSaisie_Win32* pclVue = pclVueSaisie(*this)) pclVue->MetAJourRectangleFormatage();
}

int32_t CChampSaisie::nGetHauteurLigne() {
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  if (!pclStyle) return 0;
  ox::WindowDc dc(nullptr);
  pclStyle->police.SetDPI(nGetDpi(1));
  const ox::ScopedSelect selection(dc.get(), pclStyle->police.hGetFont());
  TEXTMETRICW mesures{};
  GetTextMetricsW(dc.get(), &mesures);
  return mesures.tmHeight;
}

// ---- Scroll bars

SIZE CChampSaisie::MesureTexte(int32_t nLargeur, int32_t nHauteur) {
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  if (!pclStyle || !bAFenetreSysteme()) return SIZE{0, 0};
  const int32_t nLongueur = GetWindowTextLengthW(hGetHwnd());
  CChaine sTexte;
  std::wstring texte(size_t(nLongueur) + 1, L'\0');
  GetWindowTextW(hGetHwnd(), texte.data(), nLongueur + 1);
  ox::WindowDc dc(nullptr);
  const ox::ScopedSelect selection(dc.get(), pclStyle->police.hGetFont());
  RECT rc{0, 0, std::max(nLargeur, 1), std::max(nHauteur, 1)};
  const UINT nFormat = DT_CALCRECT | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS |
                       (m_bDefilementAutoH && nHauteur > 0 ? 0u : UINT(DT_WORDBREAK));
  DrawTextW(dc.get(), texte.c_str(), nLongueur, &rc, nFormat);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

bool CChampSaisie::bAscenseurVNecessaire(int32_t nHauteur) {
  if (nHauteur < 1) return true;
  if (!m_bMultiligne) return false;
  // The control's own bars stand inside the client area: the text has what they leave, as beside the system's. The
  // answer is kept for the height that the text has, which changes when the bar across comes or goes.
  nHauteur = std::max(nHauteur - nBandeBarreBibliotheque(false), 1);
  if (m_nCacheV != -1 && m_nCacheCleV == nHauteur) return m_nCacheV != 0;
  RECT rcClient{};
  if (bAFenetreSysteme()) GetClientRect(hGetHwnd(), &rcClient);
  const SIZE taille = MesureTexte(std::max<int32_t>(rcClient.right - nBandeBarreBibliotheque(true), 1), 0);
  const int32_t nMesure = std::min<int32_t>(taille.cy, nHauteur + kMargeMesureV);
  m_nCacheCleV = nHauteur;
  if (nMesure == 0) {
    m_nCacheV = -1;
    return false;
  }
  m_nCacheV = nMesure > nHauteur ? 1 : 0;
  return m_nCacheV != 0;
}

bool CChampSaisie::bAscenseurHNecessaire(int32_t nLargeur) {
  if (nLargeur < 1) return true;
  if (!m_bMultiligne) return false;
  // Kept for the width that the text has, less the upright bar's strip while that bar shows.
  nLargeur = std::max(nLargeur - nBandeBarreBibliotheque(true), 1);
  if (m_nCacheH != -1 && m_nCacheCleH == nLargeur) return m_nCacheH != 0;
  RECT rcClient{};
  if (bAFenetreSysteme()) GetClientRect(hGetHwnd(), &rcClient);
  const SIZE taille =
      MesureTexte(nLargeur + kMargeMesureH, std::max<int32_t>(rcClient.bottom - nBandeBarreBibliotheque(false), 1));
  m_nCacheCleH = nLargeur;
  m_nCacheH = taille.cx > nLargeur ? 1 : 0;
  return m_nCacheH != 0;
}

bool CChampSaisie::bAscenseurVAffiche() {
  if (m_eAscenseurV == ox::kScrollBarNone) return false;
  if (m_eAscenseurV == ox::kScrollBarAlways) return true;
  // The text shows in the client area, inside the frames; before its first layout, in the whole control.
  const ox::ControlGeometry& g = Geometrie();
  return bAscenseurVNecessaire(g.nHauteurClient > 0 ? g.nHauteurClient : g.nHauteur);
}

bool CChampSaisie::bAscenseurHAffiche() {
  if (m_eAscenseurH == ox::kScrollBarNone) return false;
  if (m_eAscenseurH == ox::kScrollBarAlways) return true;
  const ox::ControlGeometry& g = Geometrie();
  return bAscenseurHNecessaire(g.nLargeurClient > 0 ? g.nLargeurClient : g.nLargeur);
}

bool CChampSaisie::bBesoinBarreVerticale(int32_t nHauteurClient) {
  if (m_eAscenseurV == ox::kScrollBarNone) return false;
  // The window's own bar, which the control's bar stands for, comes and goes with the text in the automatic mode.
  if (bAFenetreSysteme() && !(GetWindowLongW(hGetHwnd(), GWL_STYLE) & WS_VSCROLL)) return false;
  return m_eAscenseurV == ox::kScrollBarAlways || bAscenseurVNecessaire(nHauteurClient);
}

bool CChampSaisie::bBesoinBarreHorizontale(int32_t nLargeurClient) {
  if (m_eAscenseurH == ox::kScrollBarNone) return false;
  if (bAFenetreSysteme() && !(GetWindowLongW(hGetHwnd(), GWL_STYLE) & WS_HSCROLL)) return false;
  return m_eAscenseurH == ox::kScrollBarAlways || bAscenseurHNecessaire(nLargeurClient);
}

bool CChampSaisie::bBarreHorizontaleActive(int32_t /*nLargeurClient*/) {
  SCROLLINFO info{};
  if (!nLitInfoDefilement(SB_HORZ, SIF_RANGE | SIF_PAGE, info)) return false;
  return static_cast<int32_t>(info.nPage) < info.nMax - info.nMin + 1 &&
         !(info.nMin == 0 && info.nMax == 0 && info.nPage == 0);
}

void CChampSaisie::MajAscenseursAuto() {
  if ((m_eAscenseurV != ox::kScrollBarAutomatic && m_eAscenseurH != ox::kScrollBarAutomatic) || !bAFenetreSysteme() ||
      m_bAscenseurEnCours)
    return;
  m_bAscenseurEnCours = true;
  const HWND hwnd = hGetHwnd();
  // While the control is being placed, changing its window's style would place it again from inside: the update
  // runs once the placement is over.
  const bool bDiffere = EtatAffichage().bPlacementEnCours;
  bool bDemandee = false;
  RECT rcClient{};
  GetClientRect(hwnd, &rcClient);
  const auto metAJour = [&](bool bVertical) {
    const LONG nStyle = GetWindowLongW(hwnd, GWL_STYLE);
    const LONG nBarre = bVertical ? WS_VSCROLL : WS_HSCROLL;
    bool bAffiche = (nStyle & nBarre) != 0;
    bool bNecessaire = false;
    if (bVertical) {
      m_nCacheV = m_nCacheH = -1;
      bNecessaire = bAscenseurVNecessaire(rcClient.bottom);
      // Outside a placement the bar shows as the text last needed it.
      if (!bDiffere) bAffiche = std::exchange(m_bAscenseurVPrecedent, bNecessaire);
    } else {
      bNecessaire = bAscenseurHNecessaire(rcClient.right);
    }
    if (bAffiche == bNecessaire) return;
    if (bDiffere) {
      if (!std::exchange(bDemandee, true)) PostMessageW(hwnd, ox::kMessageEditScrollBarsUpdate, 0, 0);
      return;
    }
    LONG nAjout = nBarre;
    if (bVertical && m_eAscenseurH == ox::kScrollBarAutomatic && bAscenseurHNecessaire(rcClient.right))
      nAjout |= WS_HSCROLL;
    SetWindowLongW(hwnd, GWL_STYLE, bNecessaire ? (nStyle | nAjout) : (nStyle & ~nBarre));
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    GetClientRect(hwnd, &rcClient);
    // The control's own bar takes its strip of a client area that kept its size: the text leaves it room.
    if (bBarreBibliotheque(bVertical))
      if (CVueChampSaisie_Win32* pclVue = pclVueSaisie(*this)) pclVue->MetAJourRectangleFormatage();
  };
  if (m_eAscenseurV == ox::kScrollBarAutomatic) metAJour(true);
  if (m_eAscenseurH == ox::kScrollBarAutomatic) metAJour(false);
  m_bAscenseurEnCours = false;
}

void CChampSaisie::SetModeAscenseur(int32_t eMode, bool bVertical) {
  if (!bAFenetreSysteme()) {
    (bVertical ? m_eAscenseurV : m_eAscenseurH) = eMode;
    return;
  }
  bSetOptionsDefilement(m_bDefilementAutoV, m_bDefilementAutoH, bVertical ? eMode : m_eAscenseurV,
                        bVertical ? m_eAscenseurH : eMode);
  if (bAFenetreSysteme()) RafraichitCadre();
}

void CChampSaisie::ChangeEchelle(const stEchelle& changement) {
  // The centring height and the drop-down list's size follow the resolution from the values they had at 100 %, so
  // that going back and forth between resolutions never piles up rounding.
  AdapteValeurDpi(m_nDecalageV, changement);
  AdapteValeurDpi(m_nLargeurDD, changement);
  AdapteValeurDpi(m_nHauteurDD, changement);
  m_nCacheV = m_nCacheH = -1;
  if (!bEstPartieCombo()) CChampWin32::ChangeEchelle(changement);
  // The window's formatting bar follows the edit that it serves.
  CFenetre* pclFenetre = pclGetFenetreMere();
  CFenBarreRTF* pclBarre = pclFenetre ? pclFenetre->Menus().pclBarreRTF : nullptr;
  if (pclBarre && pclBarre->pclGetChampCourant() == this) pclBarre->OnChangeDpi(this, changement);
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  if (!pclStyle) return;
  pclStyle->police.SetDPI(nGetDpi(1));
  DonnePoliceVue(5);
  m_nCacheV = m_nCacheH = -1;
  MetAJourZoneTexteVue();
  // The scroll bars follow the text at its new size.
  if (hGetHwnd()) MetAJourAffichage(1, 0, 0);
}

// The rich-text view measures its own content; the plain window's text is measured by `MesureTexte`.
int32_t CChampSaisie::nMesureHauteurRTF(int32_t nLargeur, int32_t /*nHauteurMax*/) {
  auto* pclVue = dynamic_cast<CVueChampSaisieRTF_Win32*>(pclGetFenetreVue());
  if (!pclVue || !hGetHwnd()) return 0;
  const ox::WindowDc dc(hGetHwnd());
  return pclVue->nMesureHauteur(dc.get(), nLargeur);
}

void CChampSaisie::GetTailleContenuRTF(SIZE& taille) {
  if (auto* pclVue = dynamic_cast<CVueChampSaisieRTF_Win32*>(pclGetFenetreVue())) pclVue->GetTailleContenu(taille);
}

int32_t CChampSaisie::nLitInfoDefilement(int32_t nGenre, UINT nMasque, SCROLLINFO& info) {
  const int32_t nLu = CChampWin32::nLitInfoDefilement(nGenre, nMasque, info);
  // Only a page that was read says anything of the range.
  if (!nLu || !bEstRTF() || !(nMasque & SIF_PAGE)) return nLu;
  const auto videPlage = [&] { info.nMin = info.nMax = 0; };
  if (nGenre != SB_VERT) {
    if (info.nPage == 0) videPlage();
    return nLu;
  }
  // While the window scrolls itself its own answer stands.
  if (m_bDefilementVEnCours) return nLu;
  if (!m_bRichEditAncien && info.nPage == 0) {
    videPlage();
    return nLu;
  }
  // The rich edit keeps a range for a content that fits: a page past the range leaves nothing to scroll.
  SIZE contenu{};
  GetTailleContenuRTF(contenu);
  RECT client{};
  GetClientRect(hGetHwnd(), &client);
  if (contenu.cy <= client.bottom - client.top) info.nPage = static_cast<UINT>(info.nMax + 1);
  return nLu;
}

// ---- Scrolling of the text

void CChampSaisie::OnDefilementFenetre(bool bVertical) {
  if (!bAFenetreSysteme()) return;
  // The control's own vertical scrolling raises its transparent drawing and redraws it whole afterwards.
  if (bVertical && Peinture().bTransparent) return;
  if (bVertical) m_bDefilementVEnCours = true;
  // A field without a background of its own, partly hidden, or whose region is being changed, is drawn again
  // whole: the system's edit only scrolls its own pixels.
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  const uint32_t nFond = !pclStyle                                               ? ox::kCouleurDefaut
                         : !bCouleurParDefaut(pclStyle->cadreChamp.nCouleurFond) ? pclStyle->cadreChamp.nCouleurFond
                                                                                 : pclStyle->cadre().nCouleurFond;
  const bool bTranslucide = nGetOpacite() < ox::kOpaquePercent && bEstRTF();
  if (bCouleurParDefaut(nFond) || nFond == ox::kSansCouleur || bEstPartiellementMasque() || Geometrie().bRegionGelee ||
      bTranslucide)
    Rafraichit(nullptr, bVertical ? kRafraichitDefilementV : kRafraichitDefilementH);
  ActualiseVerificationOrthographe();
  // The control's own bar of that direction takes the window's new position.
  const int32_t nBarre = bVertical ? ox::kScrollBarVertical : ox::kScrollBarHorizontal;
  MetAJourBarre(nBarre);
  // On the newer rich edit both bars follow each scroll, the scrolled direction's first.
  if (bEstRTF() && !m_bRichEditAncien) {
    const int32_t nAutre = bVertical ? ox::kScrollBarHorizontal : ox::kScrollBarVertical;
    for (const int32_t n : {nBarre, nAutre}) MetAJourBarre(n);
  }
  if (bVertical) m_bDefilementVEnCours = false;
}

void CChampSaisie::MetAJourBarre(int32_t nBarre) {
  CChamp* pclBarre = pclGetBarreDefilement(nBarre);
  if (!pclBarre) return;
  const bool bSansFenetre = !pclBarre->hGetHwnd();
  pclBarre->MetAJourDepuisProprietaire(nBarre);
  // Made where its geometry left it, the window would stand at the text's top left corner.
  if (!bSansFenetre || !pclBarre->hGetHwnd()) return;
  if (nBarre == ox::kScrollBarVertical)
    PlaceBarreVerticale(true);
  else
    PlaceBarreHorizontale();
}

void CChampSaisie::GetRectBarreHorizontale(RECT& rc) {
  CChampWin32::GetRectBarreHorizontale(rc);
  if (!pclGetBarreDefilement(ox::kScrollBarHorizontal)) return;
  RECT interieur{0, 0, Geometrie().nLargeur, Geometrie().nHauteur};
  AjusteRectCadre(interieur);
  // Stopped short of the full width, the bar ends at the upright bar, wherever the margin moves its start.
  const bool bArreteeParVerticale = rc.right < interieur.right - interieur.left;
  const LONG nFin = rc.right;
  // The bar runs under the text, which starts at the first margin.
  if (CElementStyleSaisie* pclStyle = pclGetStyleSaisie())
    OffsetRect(&rc, -MulDiv(pclStyle->nMargeGauche, nGetDpi(1), USER_DEFAULT_SCREEN_DPI), 0);
  if (bArreteeParVerticale) {
    RECT verticale{};
    GetRectBarreVerticale(verticale);
    rc.right = std::max(rc.left, std::min(nFin, verticale.left));
  }
  if (!m_bMultiligne && m_nDecalageV > 0) OffsetRect(&rc, 0, -(m_nDecalageV / 2));
}

void CChampSaisie::GetRectBarreVerticale(RECT& rc) {
  CChampWin32::GetRectBarreVerticale(rc);
  if (!bBarreBibliotheque(true)) return;
  // The system's edit keeps its bar at the right whatever the reading order: the control's bar takes its place.
  RECT interieur{0, 0, Geometrie().nLargeur, Geometrie().nHauteur};
  AjusteRectCadre(interieur);
  const LONG w = interieur.right - interieur.left;
  const LONG h = interieur.bottom - interieur.top;
  const LONG nLargeur = nLargeurBarreVerticale();
  rc = RECT{w - nLargeur, 0, w, h};
  // The client area starts where the margins and a placed single line leave the text.
  OffsetRect(&rc, -(Geometrie().nCadreX - interieur.left), -(Geometrie().nCadreY - interieur.top));
}

void CChampSaisie::ChargeBarreDefilement(CChamp* pclBarre) {
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  auto* pclAscenseur = dynamic_cast<CChampAscenseur*>(pclBarre);
  if (pclStyle && pclAscenseur) pclAscenseur->AttacheCopieEtats(pclStyle->etats);
}

bool CChampSaisie::bCadreAPlusieursEtats() {
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  return pclStyle && (pclStyle->cadreChamp.bAPlusieursEtats() || pclStyle->cadreImage.bAPlusieursEtats());
}

void CChampSaisie::AppliqueAncrage(const CParamAncrage& parametres) {
  const int32_t x = Geometrie().nX, y = Geometrie().nY;
  CChampWin32::AppliqueAncrage(parametres);
  const HWND hWnd = hGetHwnd();
  if (m_bMultiligne || !hWnd || !parametres.pclMaj || (Geometrie().nX == x && Geometrie().nY == y)) return;
  RECT client{};
  GetClientRect(hWnd, &client);
  parametres.pclMaj->Ajoute(ox::kDeferInvalidate, hWnd, client);
}

void CChampSaisie::CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination,
                                       RECT& source) {
  CChamp::CalculeRectsValides(ancienClient, nouveauClient, destination, source);
  if (!m_bMultiligne && m_nDecalageV > 0 &&
      ancienClient.bottom - ancienClient.top != nouveauClient.bottom - nouveauClient.top)
    destination = source = RECT{};
}

// ---- Background colour

uint32_t CChampSaisie::nGetCouleurFondStyle() {
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  if (!pclStyle) return ox::kCouleurDefaut;
  return bCouleurParDefaut(pclStyle->cadreChamp.nCouleurFond) ? pclStyle->cadre().nCouleurFond
                                                              : pclStyle->cadreChamp.nCouleurFond;
}

void CChampSaisie::nGetCouleurFond(uint32_t& nCouleur) {
  // A control whose background is left to its table takes none of its own.
  if (bFondDeTable()) {
    nCouleur = ox::kCouleurDefaut;
    return;
  }
  const uint32_t nStyle = nGetCouleurFondStyle();
  const bool bInactif = EtatAffichage().nEtat == ox::kStateNoInput || EtatAffichage().nEtat == ox::kStateGreyed ||
                        EtatAffichage().nEtat == ox::kStateNoInputGreyed;
  if (bInactif && m_bFondInactifStyle && (nStyle == kFondSaisieDefaut || bCouleurParDefaut(nStyle))) {
    nCouleur = kFondSaisieInactif;
    return;
  }
  // TODO(draw): a greyed or read-only edit whose style is an image frame takes the style's disabled-state colour,
  // once styles keep one.
  nCouleur = bCouleurParDefaut(nStyle) ? kFondSaisieDefaut : nStyle;
}

bool CChampSaisie::bDonneCouleurFond(uint32_t& nCouleur) {
  uint32_t nFond = ox::kCouleurDefaut;
  nGetCouleurFond(nFond);
  if (nFond == ox::kCouleurDefaut || nFond == ox::kSansCouleur) return false;
  nCouleur = nFond;
  return true;
}

bool CChampSaisie::bPeintCouleurFond(CContexteDessin& contexte, const RECT& rect) {
  uint32_t nFond = ox::kCouleurDefaut;
  if (!bDonneCouleurFond(nFond)) return false;
  RECT zone = rect;
  contexte.DecaleRect(zone);
  RemplitFond(contexte.hDC, zone, nFond);
  return true;
}

void CChampSaisie::AppliqueCouleurFond() {
  CVueChampSaisie_Win32* pclVue = pclVueSaisie(*this);
  if (!pclVue) return;
  uint32_t nCouleur = ox::kCouleurDefaut;
  nGetCouleurFond(nCouleur);
  pclVue->SetCouleurFond(nCouleur);
}

// ---- Frames

void CChampSaisie::PeintNonClient(HDC hdc, int32_t x, int32_t y) {
  // The context's origin is the client area's corner, as the frames are laid out from it.
  const int nEtat = SaveDC(hdc);
  POINT cadre{};
  GetDecalageCadre(cadre);
  OffsetWindowOrgEx(hdc, -x - cadre.x, -y - cadre.y, nullptr);
  CContexteDessin contexte(hdc, POINT{}, 0);
  DessineCadres(contexte);
  RestoreDC(hdc, nEtat);
}

void CChampSaisie::ExclutBarresSysteme(HDC hdc) {
  if (!bAFenetreSysteme()) return;
  POINT origine{};
  ClientToScreen(hGetHwnd(), &origine);
  for (const LONG nObjet : {LONG(OBJID_VSCROLL), LONG(OBJID_HSCROLL)}) {
    // Where the control's own bar stands for the system's, the frame is drawn whole: the system's bar is not shown.
    if (bBarreBibliotheque(nObjet == LONG(OBJID_VSCROLL))) continue;
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    if (!GetScrollBarInfo(hGetHwnd(), nObjet, &info) ||
        (info.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)))
      continue;
    RECT rc = info.rcScrollBar;
    OffsetRect(&rc, -origine.x, -origine.y);
    ExcludeClipRect(hdc, rc.left, rc.top, rc.right, rc.bottom);
  }
}

void CChampSaisie::DessineCadres(CContexteDessin& contexte) {
  const HDC hdc = contexte.hDC;
  const ox::ControlGeometry& g = Geometrie();
  uint32_t nCouleur = ox::kCouleurDefaut;
  GetCouleurFond(nCouleur);
  const RECT client{0, 0, g.nLargeurClient, g.nHauteurClient};
  // The frames never draw over the text area, which the system's edit draws.
  const int nEtat = SaveDC(hdc);
  ExcludeClipRect(hdc, client.left, client.top, client.right, client.bottom);
  ExclutBarresSysteme(hdc);
  // The frames stand on the frame's colour, not on the field's.
  if (!bCouleurParDefaut(nCouleur))
    CChamp::bPeintCouleurFond(contexte, RECT{-g.nCadreX, -g.nCadreY, g.nLargeur, g.nHauteur});
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  // An edit in the system's look takes the theme's edit frame in place of its style's frames.
  CVueChampSaisie_Win32* pclVue = pclVueSaisie(*this);
  const RECT rcControle{-g.nCadreX, -g.nCadreY, g.nLargeur - g.nCadreX, g.nHauteur - g.nCadreY};
  // An HTML edit's frame has no frame buttons and no coloured pass: the page fills the text area itself.
  const bool bHTML = bEstHTML();
  const bool bTheme = pclStyle && (pclVue ? pclVue->bDessineCadreTheme(contexte, rcControle)
                                          : bHTML && CVueChampSaisie_Win32::bDessineCadreThemeDe(this, hGetHwnd(),
                                                                                                 contexte, rcControle));
  if (pclStyle && !bTheme) {
    // The outer frame, over the control's whole rectangle.
    auto& exterieur = pclStyle->cadre();
    const RECT rcExterieur = exterieur.GetRect();
    exterieur.SetRect(-g.nCadreX, -g.nCadreY, g.nLargeur - g.nCadreX, g.nHauteur - g.nCadreY);
    exterieur.DessineSansFond(contexte);
    exterieur.SetRect(rcExterieur);
    // The text frame, in the margins that the outer frame keeps for it around its place; what lies between
    // it and the text area (the bands of a placed single line, the text margins) takes the field's background, as
    // the system's edit fills the text area with it.
    CCadre& texte = pclStyle->cadreChamp;
    const RECT rcTexte = texte.GetRect();
    // The outer frame keeps its margins at 96 dpi and lays them out at the control's.
    const RECT& marges = exterieur.margesInterieures;
    RECT rc{rcTexte.left - exterieur.nDpiDepuis96(marges.left), rcTexte.top - exterieur.nDpiDepuis96(marges.top),
            rcTexte.right + exterieur.nDpiDepuis96(marges.right),
            rcTexte.bottom + exterieur.nDpiDepuis96(marges.bottom)};
    OffsetRect(&rc, -g.nCadreX, -g.nCadreY);
    // The field's background reaches the text frame's drawn lines, past its interior away from 96 dpi.
    RECT interieur{};
    texte.GetRectSousTrace(rc, &interieur);
    uint32_t nFond = ox::kCouleurDefaut;
    nGetCouleurFond(nFond);
    const COLORREF nAncienne = SetBkColor(hdc, nCouleurRGB(nFond));
    ExtTextOutW(hdc, 0, 0, ETO_OPAQUE, &interieur, nullptr, 0, nullptr);
    SetBkColor(hdc, nAncienne);
    texte.SetRect(rc);
    // An image frame shows the picture of the control's state.
    if (texte.nGenre == ox::kFrameImage) texte.SetEtatImageCourant(nGetEtatImage());
    // A shaped frame without a colour of its own is laid in the field's background colour under its lines, so
    // that the field shows its shape over the control's own background.
    if (const uint32_t nFondStyle = nGetCouleurFondStyle();
        !bHTML && bColoreCadre() && !bCouleurParDefaut(nFondStyle) && bCouleurParDefaut(texte.nCouleurLigne)) {
      const uint32_t nLigne = texte.nCouleurLigne, nOmbre = texte.nCouleur2;
      texte.SetCouleur(nFondStyle);
      texte.DessineSansFond(contexte);
      texte.nCouleurLigne = nLigne;
      texte.nCouleur2 = nOmbre;
    }
    texte.DessineSansFond(contexte);
    texte.SetRect(rcTexte);
    if (!bHTML) DessineBoutonCadre(hdc, false);
  } else if (pclStyle && !bHTML) {
    DessineBoutonCadre(hdc, true);
  }
  // A rich-text or HTML edit that always shows its bar, in a visible window whose bar serves it, has the bar drawn
  // with it, in the edit's own coordinates.
  if (bEstTexteMisEnForme() && m_bBarreOutils && m_bGardeBarreOutils && bBarreMiseEnFormeVisible()) {
    CFenetre* pclFenetre = pclGetFenetreMere();
    CFenBarreRTF* pclBarre = pclFenetre->Menus().pclBarreRTF;
    if (pclFenetre->hGetHwnd() && IsWindowVisible(pclFenetre->hGetHwnd()) && pclBarre->pclGetChampCourant() == this) {
      OffsetWindowOrgEx(hdc, g.nCadreX, g.nCadreY, nullptr);
      pclBarre->DessineDansSaisie(hdc);
    }
  }
  RestoreDC(hdc, nEtat);
}
