/*
 * Follows a link in an edit field's text from its place and look to the mouse and its opening.
 * Mouse messages enter through bTraiteMessage, which sets the hovered and pressed flags; the
 * colour is derived from those flags, so entering, pressing, releasing and leaving reapply the
 * format and repaint. A release inside the link ends in Active. A plain link then goes to
 * bOuvreLien, which asks the field's window first and turns to the shell or the runtime
 * afterwards, while a procedure link runs its procedure. Character positions and invalidation go
 * through the LinkedTextField that shows the link.
 */
#include "controls/base/text_link.h"

#include <richedit.h>

#include <ox220obj/vm_procedure.h>
#include <ox220obj/vm_runtime.h>

#include <algorithm>

#include "bridge/context/shell_requests.h"
#include "controls/base/control.h"
#include "controls/base/keep_alive.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/files/error_mode.h"
#include "core/system/owned_handle.h"
#include "draw/text/text_style.h"

namespace {

// Pixels added on each side of the rectangle that a rich-text field repaints.
constexpr int32_t kMargeRiche = 4;
constexpr int32_t kProcheDuBord = 4;
constexpr int32_t kCheminMaximum = 260;
constexpr int32_t kLienCurseur = 1;
// The window's answer to the click message that stops bOuvreLien from opening the link itself.
constexpr LRESULT kCliqueTraite = 1;

}  // namespace

// One writable table shared by all links, indexed by LinkState; -1 leaves that state its default
// colour.
int32_t* ox::CouleursLiens() {
  static int32_t couleurs[4] = {-1, -1, -1, -1};
  return couleurs;
}

// ---- Construction

CLienTexte::CLienTexte(ox::LinkedTextField* pclChampTexte, int32_t nPremier, const wchar_t* pszTexte, int32_t nTaille)
    : nDebut(nPremier),
      nDebutInitial(nPremier),
      nLongueur(nTaille),
      nLongueurInitiale(nTaille),
      pclChamp(pclChampTexte) {
  // The quotes leave the link but not the initial values: a quoted text of 6 characters at 10
  // gives nDebut 11 and nLongueur 4, with nDebutInitial 10 and nLongueurInitiale 6. Two quotes
  // alone give length 0 and an empty text.
  if (pszTexte && nTaille >= 2 && pszTexte[0] == L'"' && pszTexte[nTaille - 1] == L'"') {
    ++nDebut;
    nLongueur -= 2;
    ++pszTexte;
  }
  if (pszTexte && nLongueur > 0) sTexte.AffecteN(pszTexte, nLongueur);
  hCurseur = LoadCursorW(nullptr, IDC_HAND);
  if (!hCurseur) hCurseur = LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ox::kHandCursorResource));
}

CLienTexte::~CLienTexte() = default;

// Compares at nDecalage, which may differ from nDebut once text before the link has changed. Both
// the old and the new end must lie within the text, and this test comes first so that the
// comparison starts inside the string.
bool CLienTexte::bToujoursPresent(const wchar_t* pszTexte, int32_t nDecalage) const {
  if (!pszTexte) return false;
  const int32_t nTaille = static_cast<int32_t>(wcslen(pszTexte));
  if (nTaille < nDebut + nLongueur || nDecalage < 0 || nDecalage + nLongueur > nTaille) return false;
  return wcsncmp(pszTexte + nDecalage, sTexte.pszOuVide(), static_cast<size_t>(nLongueur)) == 0;
}

// ---- Geometry and colour

void CLienTexte::CalculeRectangle() {
  const POINT premier = pclChamp->GetPositionCaractere(nDebut);
  const POINT apres = pclChamp->GetPositionCaractere(nDebut + nLongueur);
  const int32_t nLargeur = pclChamp->nGetLargeur();
  rect.top = premier.y;
  rect.bottom = premier.y + pclChamp->nGetHauteurLigne(nDebut) + 1;
  if (pclChamp->bLectureDroiteAGauche()) {
    // Right to left the characters' positions are scanned, up to the one that reaches the field's edge.
    rect.left = rect.right = premier.x;
    // The bound is inclusive, so the position after the last character counts too. In a field 200
    // wide the scan stops at the first x of 196 or more, and the rectangle keeps the extremes met
    // before it.
    for (int32_t i = 0; i <= nLongueur; ++i) {
      const POINT p = pclChamp->GetPositionCaractere(nDebut + i);
      if (p.x >= nLargeur - kProcheDuBord) break;
      rect.left = std::min<LONG>(rect.left, p.x);
      rect.right = std::max<LONG>(rect.right, p.x);
    }
  } else {
    rect.left = premier.x;
    // A link that goes on on a following line reaches the field's right edge.
    rect.right = apres.y > premier.y ? nLargeur : apres.x;
  }
  // Parts scrolled out sideways are cut off, so the rectangle stays within the field's width.
  rect.left = std::max<LONG>(rect.left, 0);
  rect.right = std::min<LONG>(rect.right, nLargeur);
}

const RECT& CLienTexte::GetRectangle() {
  // Four zeros mean not yet computed. Otherwise the kept rectangle is returned as it is, so after
  // the text moves CalculeRectangle has to run again before hit tests and invalidations are right.
  if (rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0) CalculeRectangle();
  return rect;
}

int32_t CLienTexte::nGetEtat() const {
  // The order is the priority: a visited link under the mouse counts as hovered, and a pressed one
  // as pressed even when the mouse has left it.
  if (bPresse) return ox::kLinkPressed;
  if (bSurvole) return ox::kLinkHovered;
  if (bVisite) return ox::kLinkVisited;
  return ox::kLinkNormal;
}

uint32_t CLienTexte::nGetCouleur() const {
  const int32_t nEtat = nGetEtat();
  const int32_t nCouleur = ox::CouleursLiens()[nEtat];
  if (nCouleur != -1) return nCouleurRGB(static_cast<uint32_t>(nCouleur));
  // Without a colour of their own, pressed and visited links look like normal ones.
  return nEtat == ox::kLinkHovered ? ox::kLinkDefaultHoveredColour : ox::kLinkDefaultColour;
}

// ---- Drawing and formats

void CLienTexte::Dessine(HDC hdc, const CStyleTexte& style, int32_t dx, int32_t dy) {
  // Underline and colour are set on a copy, so the caller's style stays as it was.
  CStyleTexte copie;
  copie.Copie(style);
  CalculeRectangle();
  copie.police().SetSouligne(1);
  copie.SetCouleur(nGetCouleur());
  // The shift goes to a copy too, since rect must stay in client coordinates for the hit tests.
  RECT zone = rect;
  OffsetRect(&zone, dx, dy);
  if (pclChamp->bRiche()) {
    const ox::GdiObject<HBRUSH> fond(CreateSolidBrush(nCouleurRGB(copie.nGetCouleurFond())));
    FillRect(hdc, &zone, fond.get());
  }
  copie.DessineTexteDansHDC(hdc, sTexte.pszOuVide(), zone, false);
}

void CLienTexte::DessinePar(HDC hdc, HFONT hPolice, COLORREF nFond, int32_t dx, int32_t dy) {
  LOGFONTW logFont{};
  if (!hPolice || !GetObjectW(hPolice, sizeof logFont, &logFont)) return;
  logFont.lfUnderline = TRUE;
  const ox::GdiObject<HFONT> souligne(CreateFontIndirectW(&logFont));
  CalculeRectangle();
  RECT zone = rect;
  OffsetRect(&zone, dx, dy);
  // Declared after the font, so it is destroyed before it: a font must not be deleted while a
  // device context still has it selected.
  const ox::ScopedSelect selection(hdc, souligne.get());
  SetTextColor(hdc, nCouleurRGB(nGetCouleur()));
  SetBkColor(hdc, nFond);
  SetBkMode(hdc, OPAQUE);
  SetTextAlign(hdc, TA_LEFT | TA_TOP);
  ExtTextOutW(hdc, zone.left, zone.top, ETO_OPAQUE | ETO_CLIPPED, &zone, sTexte.pszOuVide(),
              static_cast<UINT>(sTexte.nLongueur()), nullptr);
}

// Bit 1 puts the link's underline and colour on, and without it they are taken off; bit 2 skips
// the freezing of the window. The rich-edit messages work on the selection, so the link is
// selected for a moment and the user's selection put back.
void CLienTexte::AppliqueFormat(uint32_t nOptions) {
  const HWND hFenetre = hRiche ? hRiche : pclChamp->hGetFenetreRiche();
  if (!pclChamp->bRiche() || !hFenetre) return;
  const bool bGele = !(nOptions & 2);
  ox::GdiObject<HRGN> avantRegion;
  // Drawing off and an empty region keep the passing selection from showing.
  if (bGele) {
    SendMessageW(hFenetre, WM_SETREDRAW, FALSE, 0);
    avantRegion.reset(CreateRectRgn(0, 0, 0, 0));
    // ERROR here means that the window had no region; the null handed back at the end then removes
    // the empty one.
    if (GetWindowRgn(hFenetre, avantRegion.get()) == ERROR) avantRegion.reset();
    // The window owns the region it is given.
    SetWindowRgn(hFenetre, CreateRectRgn(0, 0, 0, 0), FALSE);
  }
  CHARRANGE avant{};
  SendMessageW(hFenetre, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&avant));
  CHARRANGE plage{nDebut, nDebut + nLongueur};
  SendMessageW(hFenetre, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&plage));
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  SendMessageW(hFenetre, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  format.dwMask |= CFM_UNDERLINE | CFM_COLOR;
  if (nOptions & 1) {
    // With CFE_AUTOCOLOR set the control would ignore crTextColor.
    format.dwEffects = (format.dwEffects | CFE_UNDERLINE) & ~DWORD(CFE_AUTOCOLOR);
    format.crTextColor = nGetCouleur();
  } else {
    format.dwEffects = (format.dwEffects & ~DWORD(CFE_UNDERLINE)) | CFE_AUTOCOLOR;
  }
  SendMessageW(hFenetre, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  SendMessageW(hFenetre, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&avant));
  if (bGele) {
    SendMessageW(hFenetre, WM_SETREDRAW, TRUE, 0);
    // Ownership of the former region passes to the window, hence release. Turning redraw on again
    // paints nothing by itself, so the link is invalidated next.
    SetWindowRgn(hFenetre, avantRegion.release(), FALSE);
    Invalide();
  }
}

void CLienTexte::Invalide() {
  if (pclChamp->nGetEtat() != 0) return;
  RECT zone = GetRectangle();
  if (pclChamp->bRiche()) InflateRect(&zone, kMargeRiche, kMargeRiche);
  pclChamp->InvalideRect(zone, 1);
}

// ---- The mouse

void CLienTexte::QuitteSurvol() {
  if (!bSurvole) return;
  // Cleared before AppliqueFormat, which takes the colour from the current state.
  bSurvole = false;
  pclChamp->RemetCurseur(kLienCurseur);
  AppliqueFormat(1);
  Invalide();
}

void CLienTexte::Relache() {
  ReleaseCapture();
  bPresse = false;
  Invalide();
  AppliqueFormat(1);
}

void CLienTexte::LibereSouris() {
  if (bPresse) Relache();
  QuitteSurvol();
}

void CLienTexte::AppliqueCurseur(bool bDedans) { SetCursor(bDedans ? hCurseur : LoadCursorW(nullptr, IDC_NO)); }

bool CLienTexte::bTraiteMessage(UINT nMessage, LPARAM nPosition, bool& bTraite) {
  bTraite = false;
  if (nMessage == WM_SETCURSOR) {
    // While pressed the link holds the capture and chooses the cursor itself; otherwise the field
    // goes on with the message.
    if (!bPresse) return false;
    SetCursor(bSurvole ? hCurseur : LoadCursorW(nullptr, IDC_NO));
    bTraite = true;
    return true;
  }
  if (nMessage == ox::kMessageMouseLeft) {
    QuitteSurvol();
    // bSurvole is false by now, so the link takes the message just when it is pressed.
    bTraite = bPresse || bSurvole;
    return bTraite;
  }
  // The casts keep the sign: with the mouse captured, a point left of the window arrives as 0xFFFB
  // and must read as -5.
  const POINT point{static_cast<int16_t>(LOWORD(nPosition)), static_cast<int16_t>(HIWORD(nPosition))};
  const bool bDedans = PtInRect(&GetRectangle(), point) != 0;
  // A pressed link goes on even with the mouse outside, since it still has to see the release.
  if (!bDedans && !bPresse) {
    QuitteSurvol();
    return false;
  }
  const bool bGauche = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
  switch (nMessage) {
    case WM_MOUSEMOVE:
      if (!bPresse && bGauche) {
        // A drag that began elsewhere.
        Invalide();
      } else if (!bPresse) {
        if (!bSurvole) {
          bSurvole = true;
          SetCursor(hCurseur);
          AppliqueFormat(1);
          Invalide();
        }
      } else if (!bGauche) {
        // The button came up without the link hearing of it: the press is dropped and nothing
        // opens.
        Relache();
      } else {
        // During a press, bSurvole follows whether the mouse is inside, so dragging out and back
        // in can still end in an opening.
        bSurvole = bDedans;
        SetCursor(bDedans ? hCurseur : LoadCursorW(nullptr, IDC_NO));
      }
      bTraite = true;
      break;
    case WM_LBUTTONDOWN:
      if (bSurvole && !bPresse) {
        // The capture brings the release to the field even when it happens outside its window.
        if (const HWND hFenetre = pclChamp->Champ().hGetHwnd()) SetCapture(hFenetre);
        bPresse = true;
        Invalide();
        AppliqueFormat(1);
      }
      // A press on a link that the mouse has not come over (its links were made under a still mouse) is the
      // field's: it places the caret, and the link waits for the mouse to move.
      break;
    case WM_LBUTTONUP:
      if (bPresse) {
        bTraite = true;
        Relache();
        if (bDedans) {
          // The link's code may change the text and its links: nothing of the link is read after it.
          Active();
          return true;
        }
      }
      break;
    default:
      break;
  }
  bTraite = bTraite || bPresse || bSurvole;
  return bTraite;
}

// ---- Opening

void CLienTexte::Active() {
  bVisite = true;
  bOuvreLien(pclChamp->Champ(), nParametre, sTexte.pszOuVide());
}

namespace {
// Changes just a to z, so the result does not depend on the user's language.
wchar_t Majuscule(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }
// The prefix must be given in capitals, as the text alone is converted.
bool bCommencePar(std::wstring_view texte, std::wstring_view prefixe) {
  if (texte.size() < prefixe.size()) return false;
  for (size_t i = 0; i < prefixe.size(); ++i)
    if (Majuscule(texte[i]) != prefixe[i]) return false;
  return true;
}
bool bDossierExiste(const std::wstring& dossier) {
  const ox::QuietFileErrors silence;
  const DWORD nAttributs = GetFileAttributesW(dossier.c_str());
  return nAttributs != INVALID_FILE_ATTRIBUTES && (nAttributs & FILE_ATTRIBUTE_DIRECTORY);
}
}  // namespace

std::wstring ox::CibleDuLien(std::wstring_view lien) {
  if (lien.size() >= 2 && lien.front() == L'"' && lien.back() == L'"') lien = lien.substr(1, lien.size() - 2);
  return std::wstring(lien);
}

std::wstring ox::DossierDuLien(std::wstring_view lien) {
  const std::wstring cible = CibleDuLien(lien);
  const bool bLecteur = cible.size() >= 3 && cible[1] == L':' && cible[2] == L'\\' && !bCommencePar(cible, L"FILE:");
  const bool bReseau = bCommencePar(cible, L"\\\\");
  if (!bLecteur && !bReseau) return {};
  // In "C:\docs\a.txt" the last separator is at 7, which gives "C:\docs"; in "C:\a.txt" it is at
  // 2, which gives "C:\".
  const size_t nSeparateur = cible.find_last_of(L"\\/");
  // The root of a drive keeps its separator: "C:" alone would be the drive's current directory.
  if (bLecteur && nSeparateur <= 2) return cible.substr(0, 3);
  return cible.substr(0, nSeparateur);
}

bool bOuvreLien(CChamp& champ, uintptr_t nParametre, const wchar_t* pszTexte) {
  const ox::KeepAlive garde(champ);
  if (const HWND hFenetre = champ.hGetHwnd())
    if (SendMessageW(hFenetre, ox::kMessageLinkClicked, nParametre, reinterpret_cast<LPARAM>(pszTexte)) ==
        kCliqueTraite)
      return true;
  // The window's code has run and may have closed the field, so the guard is asked before going
  // on.
  if (!garde.Continue()) return true;
  const std::wstring_view texte(pszTexte ? pszTexte : L"");
  std::wstring cible(texte.substr(0, std::min<size_t>(texte.size(), kCheminMaximum)));
  while (!cible.empty() && (cible.back() == L'\\' || cible.back() == L'/')) cible.pop_back();
  // A text made of separators alone ends here, with nothing opened.
  if (cible.empty()) return true;
  if (const std::wstring dossier = ox::DossierDuLien(cible); !dossier.empty() && bDossierExiste(dossier)) {
    ox::bDemandeShell(champ.hGetHwnd(), L"open", cible.c_str(), nullptr, dossier.c_str(), SW_SHOWNORMAL);
    return true;
  }
  if (auto* pclVM = static_cast<IMachineVirtuelle*>(champ.pclGetContexteExecution())) {
    CXError erreur;
    CValeur argument(cible.c_str());
    // The argument is pushed before the call, which is told to take 1 parameter.
    pclVM->bEmpileParametre(&argument, &erreur);
    pclVM->nAppelleFonction(ox::kOpenDocumentFamily, ox::kOpenDocumentFunction, 0, 1, &erreur);
  }
  return true;
}

// ---- Procedure links

CLienProcedure::CLienProcedure(ox::LinkedTextField* pclChampTexte, int32_t nPremier, const wchar_t* pszTexte,
                               int32_t nTaille, ISourceProcedureVM* pclProcedure, const CValeur* pValeur)
    : CLienTexte(pclChampTexte, nPremier, pszTexte, nTaille) {
  m_appel.bInitialise(pclProcedure);
  // The link keeps its own copy, so the caller's value may go once the link is made.
  if (pValeur) m_pValeur = std::make_unique<CValeur>(*pValeur);
}

void CLienProcedure::Active() {
  bVisite = true;
  const ox::KeepAlive garde(pclChamp->Champ());
  CXError erreur;
  if (!m_appel.bAjouteValeur(m_pValeur.get())) return;
  m_appel.SetObjetAppelant(pclChamp->Champ().pclGetInterfaceExistante());
  m_appel.nExecute(&erreur);
}
