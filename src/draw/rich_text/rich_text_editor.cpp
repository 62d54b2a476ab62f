#include "draw/rich_text/rich_text_editor.h"

#include <richedit.h>

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "bridge/context/application_context.h"
#include "controls/edit/edit/edit.h"
#include "core/colours/colour.h"
#include "core/system/sent_requests.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/elements/edit_element.h"
#include "draw/rich_text/rich_text_streams.h"
#include "draw/services/library_module.h"
#include "draw/text/text_style.h"

namespace {

constexpr wchar_t kClasseHote[] = L"OXRichTextHost";
constexpr UINT kCodePageUnicode = 1200;
// A message for the editor from another thread than its windows', which the host window hands on (lParam: the
// message).
constexpr UINT kMessageRelais = WM_USER + 1;

struct MessageRelaye {
  UINT nMessage;
  WPARAM wParam;
  LPARAM lParam;
};

// The host window keeps the editor's resize requests for it, and nothing else reaches its parent. On its own
// thread it hands on what another thread sends to the editor. As a style's own hidden parent, it makes the
// style's editor on its thread when another thread asks.
LRESULT CALLBACK ProcHote(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (nMessage == ox::kMessageCreeSaisieRiche) {
    auto* style = reinterpret_cast<CStyleTexte*>(wParam);
    if (!style || !ox::bRequeteEnregistree(ox::kMessageCreeSaisieRiche, style)) return 0;
    if (style->hGetFenetreParente() == hWnd) style->CreeSaisieRiche();
    return 1;
  }
  if (nMessage == kMessageRelais) {
    const auto* editeur = reinterpret_cast<const CEditeurTexteRiche*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    const auto* relais = reinterpret_cast<const MessageRelaye*>(lParam);
    return editeur && relais ? editeur->nRelaie(relais->nMessage, relais->wParam, relais->lParam) : 0;
  }
  if (nMessage == WM_NOTIFY) {
    const auto* entete = reinterpret_cast<const NMHDR*>(lParam);
    if (entete && entete->code == EN_REQUESTRESIZE) {
      if (auto* editeur = reinterpret_cast<CEditeurTexteRiche*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA)))
        editeur->SetDemande(reinterpret_cast<const REQRESIZE*>(lParam)->rc);
    }
    return 0;
  }
  if (nMessage == WM_COMMAND) return 0;
  return DefWindowProcW(hWnd, nMessage, wParam, lParam);
}

bool bEnregistreClasseHote() {
  static const ATOM atome = [] {
    WNDCLASSEXW classe = {};
    classe.cbSize = sizeof(classe);
    classe.lpfnWndProc = ProcHote;
    classe.hInstance = hInstanceBibliotheque();
    classe.lpszClassName = kClasseHote;
    return RegisterClassExW(&classe);
  }();
  return atome != 0 || GetClassInfoExW(hInstanceBibliotheque(), kClasseHote, nullptr) ||
         GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

UINT nPageCodeOctets(int32_t nPageCode) { return nPageCode == CP_UTF8 ? CP_UTF8 : CP_ACP; }

}  // namespace

HWND ox::hCreeParentRiche() {
  if (!bEnregistreClasseHote()) return nullptr;
  return CreateWindowExW(0, kClasseHote, kTitreParentRiche, WS_POPUP, kPositionParentRiche, kPositionParentRiche, 0, 0,
                         nullptr, nullptr, hInstanceBibliotheque(), nullptr);
}

void ox::DetruitFenetreRiche(HWND hWnd) {
  if (!hWnd || !IsWindow(hWnd)) return;
  if (GetWindowThreadProcessId(hWnd, nullptr) == GetCurrentThreadId())
    DestroyWindow(hWnd);
  else
    SendMessageW(hWnd, WM_CLOSE, 0, 0);  // the window's own procedure destroys it on its thread
}

CEditeurTexteRiche::~CEditeurTexteRiche() { DetruitFenetres(); }

void CEditeurTexteRiche::DetruitFenetres() {
  CChampSaisie* pclSaisie = std::exchange(m_pclSaisie, nullptr);
  // The holding window may be gone already: the edit no longer names it.
  if (pclSaisie) pclSaisie->SetFenetreMere(nullptr);
  if (m_hHote && IsWindow(m_hHote)) {
    SetWindowLongPtrW(m_hHote, GWLP_USERDATA, 0);
    ox::DetruitFenetreRiche(m_hHote);  // with the edit's window, its child
  }
  if (pclSaisie) {
    pclSaisie->DetruitFenetre();
    pclSaisie->nLibereReference();
  }
  m_hHote = nullptr;
  m_hEdition = nullptr;
}

LRESULT CEditeurTexteRiche::nEnvoie(UINT nMessage, WPARAM wParam, LPARAM lParam) const {
  if (!m_pclSaisie || !m_hEdition) return 0;
  // The rich edit runs on its window's thread only: another thread's message goes there, the call waiting for it.
  if (m_nThread != GetCurrentThreadId() && m_hHote) {
    MessageRelaye relais = {nMessage, wParam, lParam};
    return SendMessageW(m_hHote, kMessageRelais, 0, reinterpret_cast<LPARAM>(&relais));
  }
  return nRelaie(nMessage, wParam, lParam);
}

LRESULT CEditeurTexteRiche::nRelaie(UINT nMessage, WPARAM wParam, LPARAM lParam) const {
  return m_pclSaisie && m_hEdition ? m_pclSaisie->ProcDefaut(m_hEdition, nMessage, wParam, lParam) : 0;
}

bool CEditeurTexteRiche::bCreeSaisie() {
  CChampSaisie* pclSaisie = nullptr;
  try {
    pclSaisie = new CChampSaisie(true);
  } catch (const std::bad_alloc&) {
    return false;
  }
  m_pclSaisie = pclSaisie;
  pclSaisie->m_bRenduPrive = true;
  if (FAILED(pclSaisie->hrInitialise())) return false;
  // A borderless renderer: it keeps its selection (a highlight shows without the focus), opens no pop-up list and
  // leaves a refused exit alone; it wraps its words and never scrolls; it detects no links, checks no spelling,
  // keeps no history and completes no paths.
  pclSaisie->m_bGardeSelection = true;
  pclSaisie->m_bSansPopup = true;
  pclSaisie->m_bSansSelectionApresRefus = true;
  pclSaisie->m_bDefilementAutoH = false;
  pclSaisie->m_bDefilementAutoV = false;
  pclSaisie->m_bLiens = false;
  pclSaisie->m_bCorrectionAuto = false;
  pclSaisie->m_bMemoriserHistorique = false;
  pclSaisie->m_bCompletionChemin = false;
  pclSaisie->m_eAscenseurV = pclSaisie->m_eAscenseurH = ox::kScrollBarNone;
  pclSaisie->m_bMultiligne = m_config.bMultiligne;
  // No border: the content takes the whole window. Both background words take the style's colour.
  if (CElementStyleSaisie* pclStyle = pclSaisie->pclGetStyleSaisie()) {
    pclStyle->cadreChamp.SetGenre(ox::kFrameBackground);
    pclStyle->cadreChamp.nCouleurFond = pclStyle->cadre().nCouleurFond = m_config.nCouleurFond;
  }
  pclSaisie->SetFenetreMere(m_config.pclFenetreMere);
  // Every automatic feature is blocked: no menu, no shortcut of the edit's own acts on it.
  if (CEnsemble128* pclBloque = pclSaisie->pclGetEnsembleBloquePropre())
    *pclBloque = CEnsemble128(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
  if (m_config.bDroite) {
    CValeur alignement;
    alignement.SetEntier(ox::kEditRight);
    pclSaisie->bSetProprieteParId(Property::HorizontalAlignment, alignement, nullptr);
  }
  if (m_config.nPageCode) pclSaisie->m_nPageCode = m_config.nPageCode;
  if (!pclSaisie->CreeFenetreSysteme(false, m_hHote, nullptr)) return false;
  m_hEdition = pclSaisie->hGetHwnd();
  // Without a rich-edit library the edit shows plain text: it renders nothing then.
  wchar_t szClasse[32] = {};
  GetClassNameW(m_hEdition, szClasse, 32);
  if (!m_hEdition || !pclSaisie->bEstRTF() || _wcsnicmp(szClasse, L"RICHEDIT", 8) != 0) return false;
  SetWindowPos(m_hEdition, nullptr, ox::kPositionEditeurRiche, ox::kPositionEditeurRiche, 0, 0,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  return true;
}

bool CEditeurTexteRiche::bCree(HWND hParent, const ConfigEditeurRiche& config) {
  if (hGetHwnd()) return true;
  DetruitFenetres();
  m_config = config;
  m_sCharge.Vide();
  // The library's start readies its window layer; the drawing code alone, without that start, readies it here.
  static const bool bFenetres = CFenetreWin::bInitFenetresWin(hInstanceBibliotheque());
  if (!hParent || !bFenetres || !bEnregistreClasseHote()) return false;
  m_hHote =
      CreateWindowExW(0, kClasseHote, L"", WS_CHILD, 0, 0, 0, 0, hParent, nullptr, hInstanceBibliotheque(), nullptr);
  if (!m_hHote) return false;
  m_nThread = GetCurrentThreadId();
  SetWindowLongPtrW(m_hHote, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  if (!bCreeSaisie()) {
    DetruitFenetres();
    return false;
  }
  nEnvoie(EM_SETEVENTMASK, 0, nEnvoie(EM_GETEVENTMASK) | ENM_REQUESTRESIZE);
  // The editor starts from its style's font, which may be bold: a text is bold, italic, underlined or struck out
  // only where it says so.
  CHARFORMAT2W format = {};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
  nEnvoie(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  SetCouleurFond(config.nCouleurFond);
  return true;
}

void CEditeurTexteRiche::SetPageCode(int32_t nPageCode) {
  m_config.nPageCode = nPageCode;
  if (m_pclSaisie) m_pclSaisie->m_nPageCode = nPageCode ? nPageCode : -1;
}

void CEditeurTexteRiche::SetTexteFenetre(const wchar_t* pszTexte) {
  if (!hGetHwnd()) return;
  const wchar_t* texte = pszTexte ? pszTexte : L"";
  if (bEstTexteRTF(texte) && nPageCodeOctets(m_config.nPageCode) == CP_UTF8) {
    // The edit streams RTF in the system's code page: a style of UTF-8 texts streams its RTF in UTF-8 itself.
    const std::string octets = ox::OctetsDepuisTexte(texte, CP_UTF8);
    ox::FluxEntrantRTF flux(octets);
    nEnvoie(EM_STREAMIN, SF_RTF | SF_USECODEPAGE | (CP_UTF8 << 16), flux.lParam());
  } else {
    // Marks of marked-up texts are no marks here: the text goes in as it stands.
    m_pclSaisie->SetTexteFenetre(texte, true);
  }
  // The edit may have set its own notifications and margins up again with the text, and zoomed it to the
  // resolution of the window that holds the style's owner: the renderer works in the device's pixels, zoomed only
  // as its style says when it draws.
  nEnvoie(EM_SETEVENTMASK, 0, nEnvoie(EM_GETEVENTMASK) | ENM_REQUESTRESIZE);
  MetRectTexteParDefaut();
  if (bGetZoom(nullptr, nullptr)) SetZoom(0, 0);
  m_sCharge.Affecte(texte);
  m_bCouleurDonnee = false;
}

void CEditeurTexteRiche::GetTexte(CChaine& sTexte) const {
  sTexte.Vide();
  if (!hGetHwnd()) return;
  GETTEXTLENGTHEX longueur = {GTL_DEFAULT | GTL_NUMCHARS, kCodePageUnicode};
  const LRESULT n = nEnvoie(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&longueur), 0);
  if (n <= 0) return;
  std::wstring tampon(size_t(n) + 1, L'\0');
  // Paragraph ends as the editor counts them, one unit each, so that indexes into the text are the editor's.
  GETTEXTEX lecture = {DWORD((n + 1) * sizeof(wchar_t)), GT_DEFAULT, kCodePageUnicode, nullptr, nullptr};
  const LRESULT lus =
      nEnvoie(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&lecture), reinterpret_cast<LPARAM>(tampon.data()));
  sTexte.AffecteN(tampon.c_str(), int32_t(std::min<LRESULT>(lus, n)));
}

void CEditeurTexteRiche::GetTexteRiche(CChaine& sTexte) const {
  sTexte.Vide();
  if (!hGetHwnd()) return;
  ox::FluxSortantRTF flux;
  nEnvoie(EM_STREAMOUT, SF_RTF, flux.lParam());
  const std::wstring texte = ox::TexteDepuisOctets(flux.octets(), nPageCodeOctets(m_config.nPageCode));
  sTexte.AffecteN(texte.c_str(), static_cast<int32_t>(texte.size()));
}

void CEditeurTexteRiche::Dimensionne(int32_t nLargeur, int32_t nHauteur) const {
  RECT actuel = {};
  GetClientRect(m_hEdition, &actuel);
  if (actuel.right == nLargeur && actuel.bottom == nHauteur) return;
  // The client area takes the size: whatever the edit keeps around it comes on top. A window that had no size yet
  // shows its border only once it has one: a second pass sees it.
  for (int32_t nPasse = 0; nPasse < 2 && (actuel.right != nLargeur || actuel.bottom != nHauteur); ++nPasse) {
    RECT fenetre = {};
    GetWindowRect(m_hEdition, &fenetre);
    const int32_t nBordX = std::max<int32_t>((fenetre.right - fenetre.left) - actuel.right, 0);
    const int32_t nBordY = std::max<int32_t>((fenetre.bottom - fenetre.top) - actuel.bottom, 0);
    SetWindowPos(m_hEdition, nullptr, 0, 0, nLargeur + nBordX, nHauteur + nBordY,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    GetClientRect(m_hEdition, &actuel);
  }
  MetRectTexteParDefaut();
}

void CEditeurTexteRiche::MetRectTexteParDefaut() const {
  // The edit lays its text out within the margins it keeps for typing: the renderer's content takes the rich
  // edit's own layout over its client area.
  nEnvoie(EM_SETRECTNP, 0, 0);
}

int32_t CEditeurTexteRiche::nHauteurPourLargeur(HDC, int32_t nLargeur) {
  if (!hGetHwnd() || nLargeur <= 0) return 0;
  // The editor lays its content out at its own width; its resize request then gives the content's height.
  Dimensionne(nLargeur, ox::kHauteurMaxRiche);
  m_rcDemande = RECT{};
  nEnvoie(EM_REQUESTRESIZE, 0, 0);
  const int32_t nHauteur = m_rcDemande.bottom - m_rcDemande.top;
  return nHauteur >= ox::kHauteurMaxRiche ? 0 : std::max(nHauteur, 0);
}

int32_t CEditeurTexteRiche::nLargeurDemandee() {
  if (!hGetHwnd()) return 0;
  m_rcDemande = RECT{};
  nEnvoie(EM_REQUESTRESIZE, 0, 0);
  return m_rcDemande.right - m_rcDemande.left;
}

bool CEditeurTexteRiche::bMesure(HDC hdc, SIZE* pTaille, int32_t nLargeurMax, int32_t nHauteurMax) {
  if (pTaille) *pTaille = SIZE{};
  if (!hGetHwnd()) return false;
  // Laid out at the widest width first, the content asks for its own width.
  Dimensionne(std::min(nLargeurMax, 0x7FFF), ox::kHauteurMaxRiche);
  int32_t nLargeur = nLargeurDemandee();
  if (nLargeur <= 1 || nLargeur > nLargeurMax) nLargeur = nLargeurMax;
  int32_t nHauteur = nHauteurPourLargeur(hdc, nLargeur);
  if (nHauteurMax > 0 && nHauteur > nHauteurMax) nHauteur = nHauteurMax;
  if (pTaille) *pTaille = SIZE{nLargeur, nHauteur};
  return true;
}

void CEditeurTexteRiche::Imprime(HDC hdc, const RECT& rect) {
  if (!hGetHwnd() || !hdc || rect.right <= rect.left || rect.bottom <= rect.top) return;
  const int32_t nLargeur = rect.right - rect.left, nHauteur = rect.bottom - rect.top;
  Dimensionne(nLargeur, nHauteur);
  // The editor paints its client area at the device context's origin: the origin moves to the rectangle.
  const int32_t etat = SaveDC(hdc);
  POINT origine = {};
  GetViewportOrgEx(hdc, &origine);
  IntersectClipRect(hdc, rect.left, rect.top, rect.right, rect.bottom);
  if (!m_bTransparent || !bImprimeTransparent(hdc, rect)) {
    SetViewportOrgEx(hdc, origine.x + rect.left, origine.y + rect.top, nullptr);
    nEnvoie(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc), PRF_CLIENT);
  }
  RestoreDC(hdc, etat);
}

bool CEditeurTexteRiche::bImprimeTransparent(HDC hdc, const RECT& rect) {
  // The editor always fills its background when it prints, whatever its window's transparency says. Printed
  // once on black and once on white, each pixel tells how much of the content covers it: what the white print
  // has more than the black one is what shows through. The content then goes onto the device context blended.
  const int32_t nLargeur = rect.right - rect.left, nHauteur = rect.bottom - rect.top;
  CDCMemoire surNoir, surBlanc;
  constexpr uint32_t kDrapeaux = ox::kMemoryTopDown | ox::kMemoryNoRemoteDib;
  if (!surNoir.bCree(hdc, nLargeur, nHauteur, 32, kDrapeaux) || !surNoir.pBits ||
      !surBlanc.bCree(hdc, nLargeur, nHauteur, 32, kDrapeaux) || !surBlanc.pBits)
    return false;
  // What the editor leaves unpainted shows through too.
  std::fill_n(static_cast<uint32_t*>(surBlanc.pBits), size_t(nLargeur) * size_t(nHauteur), 0x00FFFFFFu);
  nEnvoie(EM_SETBKGNDCOLOR, 0, LPARAM(RGB(0, 0, 0)));
  nEnvoie(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surNoir.hDC), PRF_CLIENT);
  nEnvoie(EM_SETBKGNDCOLOR, 0, LPARAM(RGB(255, 255, 255)));
  nEnvoie(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surBlanc.hDC), PRF_CLIENT);
  SetCouleurFond(m_config.nCouleurFond);
  GdiFlush();
  auto* pNoir = static_cast<uint32_t*>(surNoir.pBits);
  const auto* pBlanc = static_cast<const uint32_t*>(surBlanc.pBits);
  const size_t nPixels = size_t(nLargeur) * size_t(nHauteur);
  for (size_t i = 0; i < nPixels; ++i) {
    uint32_t nCouvert = 0, nPixel = 0;
    uint32_t anCanal[3];
    for (int32_t c = 0; c < 3; ++c) {
      const int32_t noir = int32_t((pNoir[i] >> (8 * c)) & 0xFF), blanc = int32_t((pBlanc[i] >> (8 * c)) & 0xFF);
      nCouvert += uint32_t(255 - std::clamp(blanc - noir, 0, 255));
      anCanal[c] = uint32_t(noir);
    }
    const uint32_t nAlpha = nCouvert / 3;
    // Premultiplied: on black, a pixel is its colour times its coverage already.
    for (int32_t c = 0; c < 3; ++c) nPixel |= std::min(anCanal[c], nAlpha) << (8 * c);
    pNoir[i] = nPixel | (nAlpha << 24);
  }
  const BLENDFUNCTION melange = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  return AlphaBlend(hdc, rect.left, rect.top, nLargeur, nHauteur, surNoir.hDC, 0, 0, nLargeur, nHauteur, melange) !=
         FALSE;
}

void CEditeurTexteRiche::SetTransparent(bool bTransparent) {
  m_bTransparent = bTransparent;
  // The window says so too; it stays so once it was.
  if (!bTransparent || !hGetHwnd()) return;
  const LONG nStyle = GetWindowLongW(m_hEdition, GWL_EXSTYLE);
  if (!(nStyle & WS_EX_TRANSPARENT)) SetWindowLongW(m_hEdition, GWL_EXSTYLE, nStyle | WS_EX_TRANSPARENT);
}

void CEditeurTexteRiche::SetCouleurTexte(COLORREF couleur) {
  if (!hGetHwnd()) return;
  CHARFORMAT2W format = {};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_COLOR;
  format.crTextColor = couleur;
  nEnvoie(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  nEnvoie(EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
  m_bCouleurDonnee = false;
}

void CEditeurTexteRiche::SetCouleurSansCouleur(COLORREF couleur) {
  if (!hGetHwnd() || (m_bCouleurDonnee && m_couleurDonnee == couleur)) return;
  CHARFORMAT2W format = {};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_COLOR;
  format.crTextColor = couleur;
  nEnvoie(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  // The characters that the text leaves in the automatic colour take it, run by run; the others keep theirs.
  GETTEXTLENGTHEX longueur = {GTL_DEFAULT | GTL_NUMCHARS, kCodePageUnicode};
  const int32_t nLongueur = int32_t(nEnvoie(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&longueur), 0));
  CHARRANGE avant = {};
  nEnvoie(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&avant));
  const auto bAutomatique = [&](int32_t i) {
    CHARRANGE un = {i, i + 1};
    nEnvoie(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&un));
    CHARFORMAT2W lu = {};
    lu.cbSize = sizeof(lu);
    nEnvoie(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&lu));
    return (lu.dwEffects & CFE_AUTOCOLOR) != 0;
  };
  for (int32_t i = 0; i < nLongueur;) {
    if (!bAutomatique(i)) {
      ++i;
      continue;
    }
    int32_t nFin = i + 1;
    while (nFin < nLongueur && bAutomatique(nFin)) ++nFin;
    CHARRANGE plage = {i, nFin};
    nEnvoie(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&plage));
    nEnvoie(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    i = nFin;
  }
  nEnvoie(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&avant));
  m_bCouleurDonnee = true;
  m_couleurDonnee = couleur;
}

void CEditeurTexteRiche::SetCouleurFond(uint32_t nCouleur) {
  m_config.nCouleurFond = nCouleur;
  // Both background words of the edit's description take the colour, which its window then shows.
  if (CElementStyleSaisie* pclStyle = m_pclSaisie ? m_pclSaisie->pclGetStyleSaisie() : nullptr)
    pclStyle->cadreChamp.nCouleurFond = pclStyle->cadre().nCouleurFond = nCouleur;
  if (!hGetHwnd()) return;
  if (bCouleurParDefaut(nCouleur))
    nEnvoie(EM_SETBKGNDCOLOR, 1, 0);  // the system's window colour
  else
    nEnvoie(EM_SETBKGNDCOLOR, 0, LPARAM(nCouleurRGB(nCouleur)));
}

bool CEditeurTexteRiche::bGetZoom(int32_t* pNumerateur, int32_t* pDenominateur) const {
  int32_t numerateur = 0, denominateur = 0;
  if (hGetHwnd()) nEnvoie(EM_GETZOOM, WPARAM(&numerateur), LPARAM(&denominateur));
  if (pNumerateur) *pNumerateur = numerateur;
  if (pDenominateur) *pDenominateur = denominateur;
  return numerateur > 0 && denominateur > 0 && numerateur != denominateur;
}

void CEditeurTexteRiche::SetZoom(int32_t nNumerateur, int32_t nDenominateur) {
  if (hGetHwnd()) nEnvoie(EM_SETZOOM, WPARAM(nNumerateur), LPARAM(nDenominateur));
}

void CEditeurTexteRiche::SurligneSelection(int32_t nPremier, int32_t nNombre, COLORREF couleur) {
  if (!hGetHwnd()) return;
  CHARRANGE plage = {nPremier, nPremier + nNombre};
  nEnvoie(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&plage));
  CHARFORMAT2W format = {};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_BACKCOLOR;
  format.crBackColor = couleur;
  nEnvoie(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}
