// The HTML edit's page operations on the browser's document object model and its command target.
#include "controls/edit/edit/edit_html_view.h"

#include <oleauto.h>

#include <wchar.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "controls/base/control_display_state.h"
#include "controls/base/keep_alive.h"
#include "controls/base/standard_controller.h"
#include "controls/edit/edit/edit.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "draw/fonts/font.h"
#include "windows/window/window.h"

namespace {

// A BSTR owned for the scope.
class Bstr {
 public:
  // Holds null until a COM getter fills it through operator&; SysFreeString accepts null, so a
  // getter that fails needs no special care.
  Bstr() = default;
  // A null text becomes an allocated empty string, so a setter that is given null, such as
  // bSetImageFond, passes an empty value on.
  explicit Bstr(const wchar_t* psz) : m_b(SysAllocString(psz ? psz : L"")) {}
  ~Bstr() { SysFreeString(m_b); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  // Gives the raw slot to an out parameter without freeing what it holds: use it once, on an
  // object built by default, or the earlier string leaks.
  BSTR* operator&() { return &m_b; }
  BSTR get() const { return m_b; }
  // The length comes from the BSTR itself, so null characters inside the text are kept; a null
  // BSTR reads as an empty string.
  std::wstring str() const { return m_b ? std::wstring(m_b, SysStringLen(m_b)) : std::wstring(); }

 private:
  BSTR m_b = nullptr;
};

// A variant cleared at the end of the scope.
struct Variant : VARIANT {
  // Starts as VT_EMPTY, so a variant that nobody fills can be passed as an absent argument or
  // cleared without harm.
  Variant() { VariantInit(this); }
  // Frees a BSTR that the code stored by hand in bstrVal, provided that vt was set to VT_BSTR with
  // it.
  ~Variant() { VariantClear(this); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
};

constexpr wchar_t kUniteCaractere[] = L"character";
// Compared with a source put in upper case, so it must stay in upper case itself.
constexpr wchar_t kBaliseCouleurFond[] = L"<BODY BGCOLOR=#";

// The value of a hexadecimal digit in either case, or -1 for any other character, the terminating
// null included.
int nChiffreHex(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  return -1;
}

}  // namespace

namespace ox {

// Takes the first of the seven HTML sizes whose step holds the points: 11 is above 10 and within
// 12, so it gives 3, and anything above 24 gives 7. The sign is dropped, so -11 gives 3 too; 0 and
// -1 stand for no size and give -1.
int32_t nTailleHTMLDepuisPoints(int32_t nPoints) {
  if (nPoints == 0 || nPoints == -1) return -1;
  const int32_t n = nPoints < 0 ? -nPoints : nPoints;
  if (n <= 8) return 1;
  if (n <= 10) return 2;
  if (n <= 12) return 3;
  if (n <= 14) return 4;
  if (n <= 18) return 5;
  if (n <= 24) return 6;
  return 7;
}

// The way back from nTailleHTMLDepuisPoints gives the upper bound of each step, so a round trip
// may grow: 11 points become size 3, which reads as 12, and 30 become size 7, which reads as 36.
// Outside 1 to 7 the result is -1.
int32_t nPointsDepuisTailleHTML(int32_t nTaille) {
  static constexpr int32_t kPoints[] = {8, 10, 12, 14, 18, 24, 36};
  return nTaille >= 1 && nTaille <= 7 ? kPoints[nTaille - 1] : -1;
}

// Searches an upper-case copy for the body's colour and reads three pairs of hexadecimal digits
// after it: FF8000 gives RGB(255, 128, 0). On false, nCouleur keeps the value that the caller gave
// it.
bool bCouleurFondDansSource(const wchar_t* pszSource, uint32_t& nCouleur) {
  if (!pszSource) return false;
  std::wstring sMajuscules(pszSource);
  CharUpperBuffW(sMajuscules.data(), static_cast<DWORD>(sMajuscules.size()));
  const size_t nPosition = sMajuscules.find(kBaliseCouleurFond);
  if (nPosition == std::wstring::npos) return false;
  const wchar_t* p = sMajuscules.c_str() + nPosition + wcslen(kBaliseCouleurFond);
  uint32_t nComposantes[3] = {};
  for (uint32_t& nComposante : nComposantes) {
    const int nFort = nChiffreHex(p[0]);
    // The second digit is read only when the first is valid, so a source cut short stops at its
    // terminating null and nothing past it is read.
    const int nFaible = nFort < 0 ? -1 : nChiffreHex(p[1]);
    if (nFaible < 0) return false;
    nComposante = static_cast<uint32_t>(nFort * 16 + nFaible);
    p += 2;
  }
  nCouleur = RGB(nComposantes[0], nComposantes[1], nComposantes[2]);
  return true;
}

// Builds the result apart and moves it into donnees at the very end, so on false the caller's data
// is unchanged: no colour found, more than kHtmlCouleursMax of them, or one without a closing
// semicolon. A style that starts with a colour loses that declaration, semicolon included, and
// keeps its other declarations.
bool bRetireCouleursHTML(std::string& donnees) {
  static constexpr char kAttribut[] = "style=\"COLOR:";
  // Seven characters, sizeof counting the terminating null: the attribute's name, equals sign and
  // opening quote stay, and the cut starts at the property's name.
  static constexpr size_t kAvantCouleur = sizeof("style=\"") - 1;
  // The removed ranges, as positions in the data given.
  std::vector<std::pair<size_t, size_t>> retraits;
  std::string resultat;
  resultat.reserve(donnees.size());
  size_t nDepart = 0;
  for (size_t nTrouve; (nTrouve = donnees.find(kAttribut, nDepart)) != std::string::npos;) {
    // Tested before a range is added, so exactly kHtmlCouleursMax colours are accepted and one
    // more refuses the whole text.
    if (retraits.size() == static_cast<size_t>(kHtmlCouleursMax)) return false;
    const size_t nCouleur = nTrouve + kAvantCouleur;
    const size_t nPointVirgule = donnees.find(';', nCouleur);
    if (nPointVirgule == std::string::npos) return false;
    resultat.append(donnees, nDepart, nCouleur - nDepart);
    // The position is counted in the original data, not in the shortened result, because the
    // offsets corrected below refer to the original data as well.
    retraits.emplace_back(nCouleur, nPointVirgule + 1 - nCouleur);
    nDepart = nPointVirgule + 1;
  }
  if (retraits.empty()) return false;
  resultat.append(donnees, nDepart, std::string::npos);
  // The clipboard's description gives the byte offsets of the page and of its fragment: each moves back by what
  // went before it, written over the same digits so that the description keeps its length.
  const size_t nFinDescription = std::min(resultat.find('<'), resultat.size());
  for (const char* pszCle :
       {"StartHTML:", "EndHTML:", "StartFragment:", "EndFragment:", "StartSelection:", "EndSelection:"}) {
    const size_t nCle = resultat.find(pszCle);
    // The description ends at the first angle bracket: a key that is missing, or that appears only
    // in the page's own text, is skipped.
    if (nCle == std::string::npos || nCle >= nFinDescription) continue;
    const size_t nChiffres = nCle + strlen(pszCle);
    size_t nFinChiffres = nChiffres;
    while (nFinChiffres < nFinDescription && resultat[nFinChiffres] >= '0' && resultat[nFinChiffres] <= '9')
      ++nFinChiffres;
    const size_t nLargeur = nFinChiffres - nChiffres;
    // A value of -1 has no digit at this place and is left as written. Eighteen digits always fit
    // in an unsigned long long, so stoull cannot overflow and throw.
    if (nLargeur == 0 || nLargeur > 18) continue;
    const unsigned long long nAncien = std::stoull(resultat.substr(nChiffres, nLargeur));
    unsigned long long nNouveau = nAncien;
    // An offset after a removed range loses its whole length, one inside it falls back to its
    // start. With 15 bytes removed at 200, offset 500 becomes 485, while 205 loses min(15, 5) and
    // becomes 200.
    for (const auto& [nPosition, nLongueur] : retraits)
      if (nPosition < nAncien) nNouveau -= std::min<unsigned long long>(nLongueur, nAncien - nPosition);
    char szChiffres[24] = "";
    // Padded with zeros to the old width: 0000000500 becomes 0000000485. The new number is never
    // larger than the old one, so it always fits and the replacement shifts nothing.
    snprintf(szChiffres, sizeof szChiffres, "%0*llu", static_cast<int>(nLargeur), nNouveau);
    resultat.replace(nChiffres, nLargeur, szChiffres);
  }
  donnees = std::move(resultat);
  return true;
}

}  // namespace ox

CVueChampSaisieHTML_Win32::CVueChampSaisieHTML_Win32(CChampSaisie* pclSaisie) : CHoteNavigateur(pclSaisie) {}

// Wraps a browser that already exists, with no edit behind it; the methods here that use the edit
// therefore test pclGetSaisie for null first.
CVueChampSaisieHTML_Win32::CVueChampSaisieHTML_Win32(IWebBrowser2* pNavigateur)
    : CHoteNavigateur(nullptr, pNavigateur) {}

// The control goes and the browser is released before OLE is closed, since COM objects must not
// outlive the initialisation of their thread. OleUninitialize runs only if bFenetreCreee kept an
// initialisation for this view.
CVueChampSaisieHTML_Win32::~CVueChampSaisieHTML_Win32() {
  DetruitControle();
  OublieNavigateur();
  if (m_bOleInitialise) OleUninitialize();
}

CChampSaisie* CVueChampSaisieHTML_Win32::pclGetSaisie() const { return static_cast<CChampSaisie*>(m_pclChamp); }

// The caller owns the reference returned; bExec and nFormatSelection put it in a ComPtr. Null
// means that there is no browser, or that it offers no command target.
IOleCommandTarget* CVueChampSaisieHTML_Win32::pGetCommandes() {
  ox::ComPtr<IWebBrowser2> pNavigateur(pclGetNavigateurWeb());
  IOleCommandTarget* pCommandes = nullptr;
  if (!pNavigateur || FAILED(pNavigateur->QueryInterface(IID_IOleCommandTarget, reinterpret_cast<void**>(&pCommandes))))
    return nullptr;
  return pCommandes;
}

// Goes from the document to its selection, then to a range made from it. When an object such as a
// picture is selected, the range is not a text range and the result is null, so each caller tests
// for it. The caller owns the reference, and moving the range leaves the visible selection alone
// until select is called.
IHTMLTxtRange* CVueChampSaisieHTML_Win32::pGetPlageSelection() {
  ox::ComPtr<IHTMLDocument2> pDocument(pclGetDocument());
  if (!pDocument) return nullptr;
  ox::ComPtr<IHTMLSelectionObject> pSelection;
  if (FAILED(pDocument->get_selection(pSelection.put())) || !pSelection) return nullptr;
  ox::ComPtr<IDispatch> pPlage;
  if (FAILED(pSelection->createRange(pPlage.put())) || !pPlage) return nullptr;
  IHTMLTxtRange* pTexte = nullptr;
  if (FAILED(pPlage->QueryInterface(IID_IHTMLTxtRange, reinterpret_cast<void**>(&pTexte)))) return nullptr;
  return pTexte;
}

// True when the browser accepted the command. A null pArgument with a pResultat asks for the
// current value instead of setting one, which is how nFormatSelection reads a format.
bool CVueChampSaisieHTML_Win32::bExec(DWORD nCommande, DWORD nOption, VARIANT* pArgument, VARIANT* pResultat) {
  ox::ComPtr<IOleCommandTarget> pCommandes(pGetCommandes());
  if (!pCommandes) return false;
  return SUCCEEDED(pCommandes->Exec(&ox::kCgidMshtml, nCommande, nOption, pArgument, pResultat));
}

void CVueChampSaisieHTML_Win32::AppliqueModeEdition(bool bEdition) {
  ox::ComPtr<IHTMLDocument2> pDocument(pclGetDocument());
  if (!pDocument) return;
  Bstr sMode(bEdition ? L"On" : L"Off");
  pDocument->put_designMode(sMode.get());
}

// A snapshot of the whole page, which Couper and Coller compare before and after their command.
std::wstring CVueChampSaisieHTML_Win32::SourcePage() {
  CChaine sSource;
  sGetSourceHTML(sSource);
  return sSource.pszOuVide();
}

void CVueChampSaisieHTML_Win32::SetTexte(const wchar_t* pszTexte, int32_t /*nLongueur*/) {
  // Emptying a page whose body shows no text already is skipped, so the page is not loaded again
  // for nothing.
  if ((!pszTexte || !*pszTexte) && TexteCorps().empty()) return;
  SetHTML(pszTexte ? pszTexte : L"");
  uint32_t nCouleur = 0;
  // A background colour written in the body's tag is also set on the document; a source without
  // one leaves the background as SetHTML made it.
  if (ox::bCouleurFondDansSource(pszTexte, nCouleur)) SetCouleurFond(nCouleur);
}

std::wstring CVueChampSaisieHTML_Win32::TexteCorps() {
  ox::ComPtr<IHTMLElement> pCorps(pclGetCorps());
  if (!pCorps) return {};
  Bstr sTexte;
  pCorps->get_outerText(&sTexte);
  return sTexte.str();
}

void CVueChampSaisieHTML_Win32::LitTexteFenetre(CChaine& sTexte) { sTexte.Affecte(TexteCorps().c_str()); }

// Writes the colour in the order red, green, blue, whereas a COLORREF keeps red in its low byte:
// 0x0080FF becomes #FF8000. kHtmlCouleurDefaut sends an empty text instead.
void CVueChampSaisieHTML_Win32::SetCouleurFond(uint32_t nCouleur) {
  ox::ComPtr<IHTMLDocument2> pDocument(pclGetDocument());
  if (!pDocument) return;
  // Exactly the sign, six digits and the terminating null.
  wchar_t szCouleur[8] = L"";
  if (nCouleur != ox::kHtmlCouleurDefaut)
    swprintf(szCouleur, 8, L"#%02X%02X%02X", GetRValue(nCouleur), GetGValue(nCouleur), GetBValue(nCouleur));
  Variant couleur;
  couleur.vt = VT_BSTR;
  couleur.bstrVal = SysAllocString(szCouleur);
  pDocument->put_bgColor(couleur);
}

// Turns on HTML composition, then sends one comma-separated text: bold, italic, underline, size,
// colour, an empty field and the font's name. Bold black Arial with a height of -16 gives
// "1,,,3,0.0.0,,Arial".
void CVueChampSaisieHTML_Win32::SetPolice(const stPoliceHTML& police) {
  Variant vrai;
  vrai.vt = VT_BOOL;
  vrai.boolVal = VARIANT_TRUE;
  bExec(ox::kIdmHtmlEditMode, OLECMDEXECOPT_DONTPROMPTUSER, &vrai);
  // Pixels at 96 per inch become points at 72 per inch: -16 gives 12, hence HTML size 3. A
  // positive height gives negative points, whose sign nTailleHTMLDepuisPoints drops.
  const int32_t nTaille = ox::nTailleHTMLDepuisPoints(police.nHauteur * -72 / 96);
  // The name is cut to LF_FACESIZE characters; the 64 others hold the flags, the size, the colour,
  // the commas and the terminating null, which need fewer than 30.
  wchar_t szReglages[LF_FACESIZE + 64];
  swprintf(szReglages, sizeof(szReglages) / sizeof(szReglages[0]), L"%ls,%ls,%ls,%d,%d.%d.%d,,%ls",
           police.nGraisse >= FW_BOLD ? L"1" : L"", police.bItalique ? L"1" : L"", police.bSouligne ? L"1" : L"",
           nTaille, GetRValue(police.nCouleur), GetGValue(police.nCouleur), GetBValue(police.nCouleur),
           police.sNom.substr(0, LF_FACESIZE).c_str());
  Variant reglages;
  reglages.vt = VT_BSTR;
  reglages.bstrVal = SysAllocString(szReglages);
  bExec(ox::kIdmComposeSettings, OLECMDEXECOPT_DODEFAULT, &reglages);
}

// Positions count characters from the start of the page. An nFin of -1 selects to the end, and an
// nFin that is not after nDebut leaves a caret at nDebut.
void CVueChampSaisieHTML_Win32::SetSelection(int32_t nDebut, int32_t nFin, bool bDefile) {
  ox::ComPtr<IHTMLTxtRange> pPlage(pGetPlageSelection());
  if (!pPlage) return;
  Bstr sUnite(kUniteCaractere);
  LONG nDeplace = 0;
  // Both ends are pushed back further than the page is long, so they stop together at its start,
  // wherever the selection was.
  pPlage->moveStart(sUnite.get(), -ox::kHtmlDeplacementMax, &nDeplace);
  pPlage->moveEnd(sUnite.get(), -ox::kHtmlDeplacementMax, &nDeplace);
  const LONG nLongueur = nFin == -1 ? ox::kHtmlDeplacementMax : (nFin > nDebut ? nFin - nDebut : 0);
  // Moving the start past the end carries the end along, so the length counts from nDebut: for 3
  // to 8, both ends reach 3, then the end moves 5 further.
  pPlage->moveStart(sUnite.get(), nDebut, &nDeplace);
  pPlage->moveEnd(sUnite.get(), nLongueur, &nDeplace);
  pPlage->select();
  if (bDefile) pPlage->scrollIntoView(VARIANT_TRUE);
}

// Measures each end by moving it back to the start of the page: the browser reports how far it
// really went, as a negative count. A selection from 3 to 8 reports -3, then -8. The range is
// never selected, so the user's selection stays; without a text range both results are 0.
void CVueChampSaisieHTML_Win32::GetSelection(int32_t& nDebut, int32_t& nFin) {
  nDebut = nFin = 0;
  ox::ComPtr<IHTMLTxtRange> pPlage(pGetPlageSelection());
  if (!pPlage) return;
  Bstr sUnite(kUniteCaractere);
  LONG nDeplace = 0;
  pPlage->moveStart(sUnite.get(), -ox::kHtmlDeplacementMax, &nDeplace);
  nDebut = -nDeplace;
  // Reset so that a failed second move reads as 0 and not as the distance of the first.
  nDeplace = 0;
  pPlage->moveEnd(sUnite.get(), -ox::kHtmlDeplacementMax, &nDeplace);
  nFin = -nDeplace;
}

// Empty when nothing is selected, and also when the selection is an object and gives no text
// range.
std::wstring CVueChampSaisieHTML_Win32::GetTexteSelection() {
  ox::ComPtr<IHTMLTxtRange> pPlage(pGetPlageSelection());
  Bstr sTexte;
  if (pPlage) pPlage->get_text(&sTexte);
  return sTexte.str();
}

std::wstring CVueChampSaisieHTML_Win32::GetHTMLSelection() {
  ox::ComPtr<IHTMLTxtRange> pPlage(pGetPlageSelection());
  Bstr sTexte;
  if (pPlage) pPlage->get_htmlText(&sTexte);
  return sTexte.str();
}

// The selection's type tells an object, such as a picture or a table selected as a whole, from
// text or a caret. pGetPlageSelection cannot tell, since it returns null on any failure.
bool CVueChampSaisieHTML_Win32::bSelectionControle() {
  ox::ComPtr<IHTMLDocument2> pDocument(pclGetDocument());
  if (!pDocument) return false;
  ox::ComPtr<IHTMLSelectionObject> pSelection;
  if (FAILED(pDocument->get_selection(pSelection.put())) || !pSelection) return false;
  Bstr sType;
  pSelection->get_type(&sType);
  return sType.get() && _wcsicmp(sType.get(), L"control") == 0;
}

// The prompting option leaves the choice of the picture to the browser's own dialog.
bool CVueChampSaisieHTML_Win32::bInsereImage() { return bExec(ox::kIdmImage, OLECMDEXECOPT_PROMPTUSER); }

namespace {
// The element's non-empty "href" text, else empty.
std::wstring AdresseElement(IHTMLElement* pElement) {
  Bstr sNom(L"href");
  Variant valeur;
  // An element without the attribute gives a variant that is not text; it counts as no address,
  // like any failed read.
  if (!pElement || FAILED(pElement->getAttribute(sNom.get(), 0, &valeur)) || valeur.vt != VT_BSTR || !valeur.bstrVal)
    return {};
  return std::wstring(valeur.bstrVal, SysStringLen(valeur.bstrVal));
}

// The first descendant of the element, depth first, that lies inside the range and has an address.
std::wstring AdresseDescendante(IHTMLElement* pElement, IHTMLTxtRange* pPlage, IHTMLTxtRange* pEssai) {
  ox::ComPtr<IDispatch> pEnfants;
  ox::ComPtr<IHTMLElementCollection> pCollection;
  if (FAILED(pElement->get_children(pEnfants.put())) || !pEnfants ||
      FAILED(pEnfants->QueryInterface(IID_IHTMLElementCollection, pCollection.put_void())) || !pCollection)
    return {};
  LONG nEnfants = 0;
  pCollection->get_length(&nEnfants);
  for (LONG i = 0; i < nEnfants; ++i) {
    // The second argument of item stays VT_EMPTY: the index alone picks the child.
    Variant indice, rien;
    indice.vt = VT_I4;
    indice.lVal = i;
    ox::ComPtr<IDispatch> pItem;
    ox::ComPtr<IHTMLElement> pEnfant;
    if (FAILED(pCollection->item(indice, rien, pItem.put())) || !pItem ||
        FAILED(pItem->QueryInterface(IID_IHTMLElement, pEnfant.put_void())) || !pEnfant)
      continue;
    VARIANT_BOOL bDedans = VARIANT_FALSE;
    // One scratch range serves the whole recursion: it is placed on each child just before its
    // test, so nothing relies on where a deeper call left it.
    if (SUCCEEDED(pEssai->moveToElementText(pEnfant.get())) && SUCCEEDED(pPlage->inRange(pEssai, &bDedans)) &&
        bDedans) {
      std::wstring sAdresse = AdresseElement(pEnfant.get());
      if (!sAdresse.empty()) return sAdresse;
    }
    // Children are searched even when their parent lies partly outside the range, since a link
    // inside it may still be wholly within.
    std::wstring sAdresse = AdresseDescendante(pEnfant.get(), pPlage, pEssai);
    if (!sAdresse.empty()) return sAdresse;
  }
  return {};
}
}  // namespace

// Tries the element that encloses the range first, which finds the link when the caret stands in
// its text, then the elements that the range contains. The first address found wins; empty means
// no link.
std::wstring CVueChampSaisieHTML_Win32::AdresseLienDans(IHTMLTxtRange* pPlage) {
  ox::ComPtr<IHTMLElement> pParent;
  if (!pPlage || FAILED(pPlage->parentElement(pParent.put())) || !pParent) return {};
  std::wstring sAdresse = AdresseElement(pParent.get());
  if (!sAdresse.empty()) return sAdresse;
  ox::ComPtr<IHTMLTxtRange> pEssai;
  // The search moves its range about, so it works on a copy: EditeLien still needs the caller's
  // range where it was.
  if (FAILED(pPlage->duplicate(pEssai.put())) || !pEssai) return {};
  return AdresseDescendante(pParent.get(), pPlage, pEssai.get());
}

// Asks the edit for an address, offering that of the link in the selection, then has the browser
// make or change the link. Nothing in the page changes if the request is refused.
void CVueChampSaisieHTML_Win32::EditeLien() {
  CChampSaisie* pclSaisie = pclGetSaisie();
  ox::ComPtr<IHTMLDocument2> pDocument(pclGetDocument());
  ox::ComPtr<IHTMLSelectionObject> pSelection;
  if (!pclSaisie || !pDocument || FAILED(pDocument->get_selection(pSelection.put())) || !pSelection) return;
  // An object selected (a picture) takes no link here.
  Bstr sType;
  pSelection->get_type(&sType);
  if (!sType.get() || (_wcsicmp(sType.get(), L"text") != 0 && _wcsicmp(sType.get(), L"none") != 0)) return;
  ox::ComPtr<IHTMLTxtRange> pPlage(pGetPlageSelection());
  if (!pPlage) return;
  Bstr sSelection;
  pPlage->get_text(&sSelection);
  const std::wstring sActuelle = AdresseLienDans(pPlage.get());
  std::wstring sNouvelle;
  // The edit can be destroyed while the address is being asked for, and this view with it, so
  // nothing of either is touched afterwards without this test.
  const ox::KeepAlive alive(*pclSaisie);
  if (!pclSaisie->bDemandeAdresseLien(sActuelle.c_str(), sNouvelle) || alive.ObjectGone()) return;
  // A link that already exists keeps its text and takes only the new address, through the command
  // at the end.
  if (sActuelle.empty()) {
    // A new link shows the selected text; with nothing selected, the address without its scheme.
    std::wstring sTexte = sSelection.str();
    if (sTexte.empty()) {
      sTexte = sNouvelle;
      if (const size_t nSchema = sTexte.find(L"//"); nSchema != std::wstring::npos) sTexte.erase(0, nSchema + 2);
    }
    Bstr sLien(sTexte.c_str());
    pPlage->put_text(sLien.get());
    Bstr sMot(L"word");
    VARIANT_BOOL bEtendu = VARIANT_FALSE;
    pPlage->expand(sMot.get(), &bEtendu);
    // The command makes a link of the document's selection: the new text becomes it.
    pPlage->select();
  }
  Variant adresse;
  adresse.vt = VT_BSTR;
  adresse.bstrVal = SysAllocString(sNouvelle.c_str());
  bExec(ox::kIdmHyperlink, OLECMDEXECOPT_DONTPROMPTUSER, &adresse);
}

bool CVueChampSaisieHTML_Win32::bSetImageFond(const wchar_t* pszImage) {
  ox::ComPtr<IHTMLDocument2> pDocument(pclGetDocument());
  ox::ComPtr<IHTMLElement> pCorps;
  if (!pDocument || FAILED(pDocument->get_body(pCorps.put())) || !pCorps) return false;
  ox::ComPtr<IHTMLBodyElement> pElement;
  if (FAILED(pCorps->QueryInterface(IID_IHTMLBodyElement, pElement.put_void()))) return false;
  // A null pszImage becomes an empty text here, which clears the background picture.
  Bstr sImage(pszImage);
  return SUCCEEDED(pElement->put_background(sImage.get()));
}

// True means that the attribute could be read, not that there is a picture: a page without one
// gives true and an empty sImage.
bool CVueChampSaisieHTML_Win32::bGetImageFond(std::wstring& sImage) {
  sImage.clear();
  ox::ComPtr<IHTMLDocument2> pDocument(pclGetDocument());
  ox::ComPtr<IHTMLElement> pCorps;
  if (!pDocument || FAILED(pDocument->get_body(pCorps.put())) || !pCorps) return false;
  ox::ComPtr<IHTMLBodyElement> pElement;
  if (FAILED(pCorps->QueryInterface(IID_IHTMLBodyElement, pElement.put_void()))) return false;
  Bstr sLu;
  if (FAILED(pElement->get_background(&sLu))) return false;
  sImage = sLu.str();
  return true;
}

// The text is parsed as HTML and takes the place of the selection, or goes in at the caret. Plain
// text must come through InsereTexteBrut, or its angle brackets would be taken for tags.
void CVueChampSaisieHTML_Win32::InsereTexte(const wchar_t* pszTexte) {
  ox::ComPtr<IHTMLTxtRange> pPlage(pGetPlageSelection());
  if (!pPlage) return;
  Bstr sTexte(pszTexte);
  pPlage->pasteHTML(sTexte.get());
}

// Replaces the characters that HTML would interpret by their entities and line ends by break tags,
// then lets InsereTexte paste the result. Ampersands are converted too, so a text that already
// looks like an entity appears as typed.
void CVueChampSaisieHTML_Win32::InsereTexteBrut(const wchar_t* pszTexte) {
  if (!pszTexte) return;
  std::wstring sBalise;
  for (const wchar_t* p = pszTexte; *p; ++p) {
    switch (*p) {
      case L'&':
        sBalise += L"&amp;";
        break;
      case L'<':
        sBalise += L"&lt;";
        break;
      case L'>':
        sBalise += L"&gt;";
        break;
      case L'"':
        sBalise += L"&quot;";
        break;
      case L'\r':
        // A carriage return followed by a line feed is one line end: skipping the second avoids an
        // extra empty line. Either character alone also gives one break.
        if (p[1] == L'\n') ++p;
        sBalise += L"<br>";
        break;
      case L'\n':
        sBalise += L"<br>";
        break;
      default:
        sBalise += *p;
    }
  }
  InsereTexte(sBalise.c_str());
}

void CVueChampSaisieHTML_Win32::Annuler() { bExec(ox::kIdmUndo); }

void CVueChampSaisieHTML_Win32::Copier() { bExec(ox::kIdmCopy); }

// The command does not say whether it removed anything, so the page's source before and after
// decides; with nothing selected bModifie is normally false.
void CVueChampSaisieHTML_Win32::Couper(bool& bModifie) {
  const std::wstring sAvant = SourcePage();
  bExec(ox::kIdmCut);
  bModifie = SourcePage() != sAvant;
}

// As in Couper, the comparison of sources tells whether the clipboard really brought something
// into the page.
void CVueChampSaisieHTML_Win32::Coller(bool& bModifie) {
  const std::wstring sAvant = SourcePage();
  bExec(ox::kIdmPaste);
  bModifie = SourcePage() != sAvant;
}

void CVueChampSaisieHTML_Win32::Efface(bool& bModifie) {
  bExec(ox::kIdmDelete);
  // Reported as a change without comparing the sources, unlike Couper and Coller.
  bModifie = true;
}

namespace {
// A format call from another thread, run on the window's thread.
struct AppelFormat {
  // The pointers are those of the calling thread, which keeps them valid by waiting in
  // SendMessageW until the call is over.
  int32_t nGenre;
  const VARIANT* pNouvelle;
  VARIANT* pPrecedent;
};
// Enters nFormatSelection again, this time on the window's thread, where it goes on to the page.
// The view is looked up afresh from the control, and the result is 0 if it is no longer an HTML
// view.
LRESULT FormatSurThreadFenetre(CChamp& champ, LPARAM lParam) {
  auto* pclVue = dynamic_cast<CVueChampSaisieHTML_Win32*>(champ.pclGetVue());
  const auto& appel = *reinterpret_cast<const AppelFormat*>(lParam);
  return pclVue ? pclVue->nFormatSelection(appel.nGenre, appel.pNouvelle, appel.pPrecedent) : 0;
}
}  // namespace

// Reads the current format into pPrecedent if given, then applies pNouvelle if given, so a single
// call can replace a value and return the old one. With no new value, the result says whether this
// kind can be read: 1 for text colour, size, font name and background, 0 for the others. Otherwise
// it is 1 when the command succeeded.
int32_t CVueChampSaisieHTML_Win32::nFormatSelection(int32_t nGenre, const VARIANT* pNouvelle, VARIANT* pPrecedent) {
  // The page belongs to the window's thread: a call from another thread runs there.
  if (CChampSaisie* pclSaisie = pclGetSaisie(); pclSaisie && pclSaisie->hGetHwnd() && bAutreThread()) {
    // A static local is initialised once, even when several threads arrive together, so the
    // function is registered a single time before the first message that names it.
    static const bool bEnregistree = (ox::EnregistreFonctionThread(&FormatSurThreadFenetre), true);
    static_cast<void>(bEnregistree);
    AppelFormat appel{nGenre, pNouvelle, pPrecedent};
    // A sent message, not a posted one: appel lives on this stack and the result is needed before
    // returning.
    return static_cast<int32_t>(SendMessageW(pclSaisie->hGetHwnd(), ox::kMessageCallOnThread,
                                             reinterpret_cast<WPARAM>(&FormatSurThreadFenetre),
                                             reinterpret_cast<LPARAM>(&appel)));
  }
  ox::ComPtr<IOleCommandTarget> pCommandes(pGetCommandes());
  if (!pCommandes) return 1;
  // Frees what the caller's variant held, so it must be an initialised variant when it comes in.
  if (pPrecedent) VariantClear(pPrecedent);
  Variant resultat;
  bool bLisible = true;
  switch (nGenre) {
    case ox::kHtmlFormatTextColour:
      bExec(ox::kIdmForeColor, OLECMDEXECOPT_DODEFAULT, nullptr, &resultat);
      break;
    case ox::kHtmlFormatSize:
      bExec(ox::kIdmFontSize, OLECMDEXECOPT_DODEFAULT, nullptr, &resultat);
      break;
    case ox::kHtmlFormatFontName:
      bExec(ox::kIdmFontName, OLECMDEXECOPT_DODEFAULT, nullptr, &resultat);
      break;
    case ox::kHtmlFormatBackColour:
      bExec(ox::kIdmBackColor, OLECMDEXECOPT_DODEFAULT, nullptr, &resultat);
      break;
    default:
      bLisible = false;
  }
  if (pPrecedent) {
    if (!bLisible) {
      // Kinds that are not read, such as bold or alignment, give an empty text rather than a
      // number.
      pPrecedent->vt = VT_BSTR;
      pPrecedent->bstrVal = SysAllocString(L"");
    } else if (nGenre == ox::kHtmlFormatFontName) {
      VariantChangeType(pPrecedent, &resultat, 0, VT_BSTR);
    } else {
      Variant entier;
      // A value that does not convert to a number gives -1, and nPointsDepuisTailleHTML keeps it
      // at -1. A size is returned in points: HTML size 3 gives 12.
      const LONG nValeur = SUCCEEDED(VariantChangeType(&entier, &resultat, 0, VT_I4)) ? entier.lVal : -1;
      pPrecedent->vt = VT_I4;
      pPrecedent->lVal = nGenre == ox::kHtmlFormatSize ? ox::nPointsDepuisTailleHTML(nValeur) : nValeur;
    }
  }
  if (!pNouvelle) return bLisible ? 1 : 0;

  Variant valeur;
  // Accepts any variant that converts, so the text "12" counts as 12. When it does not convert,
  // nValeur is 0, which the size refuses and which the alignment rejects through bEntier.
  const bool bEntier = SUCCEEDED(VariantChangeType(&valeur, const_cast<VARIANT*>(pNouvelle), 0, VT_I4));
  const LONG nValeur = bEntier ? valeur.lVal : 0;
  bool bFait = false;
  Variant argument;
  switch (nGenre) {
    case ox::kHtmlFormatBold:
      // Bold, italic, underline and strikethrough are sent without argument, which makes the
      // browser toggle them: the content of pNouvelle plays no part, only its presence.
      bFait = bExec(ox::kIdmBold);
      break;
    case ox::kHtmlFormatItalic:
      bFait = bExec(ox::kIdmItalic);
      break;
    case ox::kHtmlFormatUnderline:
      bFait = bExec(ox::kIdmUnderline);
      break;
    case ox::kHtmlFormatStrikethrough:
      bFait = bExec(ox::kIdmStrikethrough);
      break;
    case ox::kHtmlFormatTextColour: {
      argument.vt = VT_I4;
      argument.lVal = nValeur;
      bFait = bExec(ox::kIdmForeColor, OLECMDEXECOPT_DODEFAULT, &argument);
      Variant lue;
      Variant lueEntier;
      // The colour is read back because a colour held in a style can prevail over the one just
      // set. If it differs, SupprimeCouleurs takes those styles out of the selection and the
      // command is sent again.
      if (bFait && bExec(ox::kIdmForeColor, OLECMDEXECOPT_DODEFAULT, nullptr, &lue) &&
          SUCCEEDED(VariantChangeType(&lueEntier, &lue, 0, VT_I4)) && lueEntier.lVal != nValeur) {
        SupprimeCouleurs();
        bFait = bExec(ox::kIdmForeColor, OLECMDEXECOPT_DODEFAULT, &argument);
      }
      break;
    }
    case ox::kHtmlFormatSize:
      if (nValeur > 0) {
        argument.vt = VT_I4;
        // The caller gives points, the command wants 1 to 7: 14 points are sent as 4.
        argument.lVal = ox::nTailleHTMLDepuisPoints(nValeur);
        bFait = bExec(ox::kIdmFontSize, OLECMDEXECOPT_DODEFAULT, &argument);
      }
      break;
    case ox::kHtmlFormatFontName:
      if (SUCCEEDED(VariantChangeType(&argument, const_cast<VARIANT*>(pNouvelle), 0, VT_BSTR)))
        bFait = bExec(ox::kIdmFontName, OLECMDEXECOPT_DODEFAULT, &argument);
      break;
    case ox::kHtmlFormatAlignment: {
      static constexpr DWORD kAlignements[] = {ox::kIdmJustifyLeft, ox::kIdmJustifyCenter, ox::kIdmJustifyRight};
      // 0 is left, 1 centre and 2 right; any other value is refused before it can index the table.
      if (bEntier && nValeur >= 0 && nValeur <= 2) bFait = bExec(kAlignements[nValeur]);
      break;
    }
    case ox::kHtmlFormatBackColour:
      if (nValeur == -1) {
        // -1 stands for no background colour, and is sent as a null variant since a number would
        // be taken for a colour.
        argument.vt = VT_NULL;
      } else {
        argument.vt = VT_I4;
        argument.lVal = nValeur;
      }
      bFait = bExec(ox::kIdmBackColor, OLECMDEXECOPT_DODEFAULT, &argument);
      break;
    default:
      break;
  }
  if (!bFait) return 0;
  // The program changed the page: the edit follows a change that is not the user's.
  if (CChampSaisie* pclSaisie = pclGetSaisie()) pclSaisie->OnModification(false, 0, nullptr, nullptr, -1);
  return 1;
}

// Copies the selection, rewrites the HTML put on the clipboard without its colours, and pastes it
// over the same selection. The clipboard's former content is replaced on the way. Any step that
// fails ends before the paste and leaves the page as it was.
void CVueChampSaisieHTML_Win32::SupprimeCouleurs() {
  int32_t nDebut = 0;
  int32_t nFin = 0;
  GetSelection(nDebut, nFin);
  if (nDebut == nFin || !bExec(ox::kIdmCopy)) return;
  const UINT nFormat = RegisterClipboardFormatW(L"HTML Format");
  if (!nFormat || !OpenClipboard(nullptr)) return;
  bool bRemplace = false;
  if (HANDLE hDonnees = GetClipboardData(nFormat)) {
    const char* pOctets = static_cast<const char*>(GlobalLock(hDonnees));
    std::string donnees;
    // The block may be larger than its text and need not end with a null, so the search for the
    // end is bounded by the block's size.
    if (pOctets) donnees.assign(pOctets, strnlen(pOctets, GlobalSize(hDonnees)));
    if (pOctets) GlobalUnlock(hDonnees);
    if (ox::bRetireCouleursHTML(donnees)) {
      if (HGLOBAL hNouvelles = GlobalAlloc(GMEM_MOVEABLE, donnees.size() + 1)) {
        if (void* pNouvelles = GlobalLock(hNouvelles)) {
          memcpy(pNouvelles, donnees.c_str(), donnees.size() + 1);
          GlobalUnlock(hNouvelles);
          // Emptying also drops the other formats of the copy, so that the paste takes the
          // rewritten HTML and not one that still has the colours.
          EmptyClipboard();
          bRemplace = SetClipboardData(nFormat, hNouvelles) != nullptr;
        }
        // Once SetClipboardData succeeds the memory belongs to the system and must not be freed;
        // in every other case it is still ours.
        if (!bRemplace) GlobalFree(hNouvelles);
      }
    }
  }
  // Closed before the paste, because the browser has to open the clipboard itself.
  CloseClipboard();
  if (bRemplace) bExec(ox::kIdmPaste);
}

// ---- The view of an edit in its window

bool CVueChampSaisieHTML_Win32::bModeEdition() {
  // The page can be edited only if the edit is active, accepts input and is not shown in the state
  // without input; without an edit the answer is false.
  CChampSaisie* pclSaisie = pclGetSaisie();
  return pclSaisie && pclSaisie->bEstActif() && pclSaisie->bSaisieAutorisee() &&
         pclSaisie->EtatAffichage().nEtat != ox::kStateNoInput;
}

bool CVueChampSaisieHTML_Win32::bFenetreCreee() {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return false;
  CHoteNavigateur::bFenetreCreee();
  // The base's result is not used: whether the browser component exists decides if the rest can go
  // on.
  if (!pclGetComposant()) return false;
  CreeInterfacesSite(pclSaisie->m_bOptionHTML);
  // A copy made only to be drawn (a table's cell, a repeated row) shows the page without editing it.
  if (pclSaisie->bEstRepete(0)) return true;
  // Each successful OleInitialize, even one that finds OLE already open, needs its own
  // OleUninitialize. The view keeps one for its destructor; if the window is created again, the
  // extra one is given back at once.
  const HRESULT hr = OleInitialize(nullptr);
  if (SUCCEEDED(hr) && !m_bOleInitialise)
    m_bOleInitialise = true;
  else if (SUCCEEDED(hr))
    OleUninitialize();
  // The empty page gives the read-only state and the font, both set below, a document to act on.
  SetHTML(L"");
  AppliqueLectureSeule();
  CreeInterfacesSite(pclSaisie->m_bOptionHTML);
  // The edit gave its font before the page existed: the page takes it now as its composition font.
  pclSaisie->DonnePoliceVue(0);
  return true;
}

void CVueChampSaisieHTML_Win32::GetRectangleInterne(RECT& rect) const {
  rect = RECT{};
  // Without vertical placement: a page starts at the top.
  constexpr uint32_t kRectSansPlacementV = 0x4;
  if (CChampSaisie* pclSaisie = pclGetSaisie()) pclSaisie->CalculeRectTexte(kRectSansPlacementV, rect);
}

int32_t CVueChampSaisieHTML_Win32::nGetPositionCurseur() {
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  // The caret is taken as the start of the selection, so with text selected its end is ignored.
  return nDebut;
}

void CVueChampSaisieHTML_Win32::SetPolice(CPolice& police) {
  LOGFONTW lf{};
  police.GetLogFont(lf);
  stPoliceHTML html;
  // The sign is kept: the other SetPolice expects the LOGFONTW convention, where a negative height
  // is that of the characters in pixels.
  html.nHauteur = lf.lfHeight;
  html.nGraisse = lf.lfWeight;
  html.bItalique = lf.lfItalic != 0;
  html.bSouligne = lf.lfUnderline != 0;
  html.nCouleur = nCouleurRGB(police.nGetCouleur());
  html.sNom = lf.lfFaceName;
  SetPolice(html);
}

// Places a range on the character and asks the browser for its rectangle, in client coordinates.
// The range is never selected, so the caret stays where it is.
bool CVueChampSaisieHTML_Win32::bRectangleCaractere(int32_t nIndex, RECT& rect) {
  // Emptied first, because GetPositionDepuisCaractere and nGetHauteurLigneDe ignore the result and
  // rely on zeros after a failure.
  rect = RECT{};
  ox::ComPtr<IHTMLTxtRange> pPlage(pGetPlageSelection());
  if (!pPlage) return false;
  Bstr sUnite(kUniteCaractere);
  LONG nDeplace = 0;
  // Collapses the range at the start of the page, so that nIndex counts from there and not from
  // the selection.
  pPlage->move(sUnite.get(), -ox::kHtmlDeplacementMax, &nDeplace);
  pPlage->move(sUnite.get(), nIndex, &nDeplace);
  ox::ComPtr<IHTMLTextRangeMetrics2> pMesures;
  if (FAILED(pPlage->QueryInterface(IID_IHTMLTextRangeMetrics2, pMesures.put_void())) || !pMesures) return false;
  ox::ComPtr<IHTMLRect> pRect;
  if (FAILED(pMesures->getBoundingClientRect(pRect.put())) || !pRect) return false;
  LONG n = 0;
  pRect->get_left(&n);
  rect.left = n;
  pRect->get_top(&n);
  rect.top = n;
  pRect->get_right(&n);
  rect.right = n;
  pRect->get_bottom(&n);
  rect.bottom = n;
  return true;
}

void CVueChampSaisieHTML_Win32::GetPositionDepuisCaractere(int32_t nIndex, POINT& point) {
  RECT rect{};
  bRectangleCaractere(nIndex, rect);
  point = POINT{rect.left, rect.top};
}

// Puts the range at the point, then counts how many characters it can go back: a point after the
// 12th character moves by -12 and gives 12.
int32_t CVueChampSaisieHTML_Win32::nGetCaractereDepuisPosition(int32_t x, int32_t y) {
  ox::ComPtr<IHTMLTxtRange> pPlage(pGetPlageSelection());
  if (!pPlage) return 0;
  pPlage->moveToPoint(x, y);
  Bstr sUnite(kUniteCaractere);
  LONG nDeplace = 0;
  pPlage->moveStart(sUnite.get(), -ox::kHtmlDeplacementMax, &nDeplace);
  return -nDeplace;
}

int32_t CVueChampSaisieHTML_Win32::nGetHauteurLigneDe(int32_t nIndex) {
  RECT rect{};
  bRectangleCaractere(nIndex, rect);
  const int32_t nHauteur = rect.bottom - rect.top;
  // A character that cannot be measured leaves an empty rectangle, whose height of 0 gives the
  // default line height instead.
  return nHauteur < 1 ? kHauteurLigneDefaut : nHauteur;
}

LRESULT CVueChampSaisieHTML_Win32::nTraiteMessage(ox::EditMessage& message) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  const HWND hWnd = message.hWnd ? message.hWnd : (pclSaisie ? pclSaisie->hGetHwnd() : nullptr);
  if (!pclSaisie || !hWnd) return 0;
  const bool bToucheEnfoncee = message.nMessage == WM_KEYDOWN || message.nMessage == WM_SYSKEYDOWN;
  if (message.nMessage == WM_KEYDOWN && message.wParam == VK_TAB && pclSaisie->m_nOptionDescriptionB != 0) {
    // When the option is set, Tab types four spaces into the page, and the key goes no further, so
    // it does not move the focus.
    for (int i = 0; i < 4; ++i) pclSaisie->ProcDefaut(hWnd, WM_CHAR, L' ', message.lParam);
    return 0;
  }
  if (bToucheEnfoncee) {
    // The message is built again as a MSG because the browser handles its editing and shortcut
    // keys before translation. Only a key that it declines goes on to the default procedure.
    MSG msg{hWnd, message.nMessage, message.wParam, message.lParam, GetTickCount(), {}};
    if (bPreTraduitMessage(&msg)) return 0;
  }
  return pclSaisie->ProcDefaut(hWnd, message.nMessage, message.wParam, message.lParam);
}

namespace {
// The character that the page takes as it comes, the edit only told of the change.
constexpr wchar_t kCaractereDirect = 0x80;
}  // namespace

// Returns true when the message is dealt with and lResultat holds its answer. The edit handles
// keys and characters first; the wheel and mouse moves go to the browser component from here, so
// that the edit can act after them. What is not settled here goes to the base class.
bool CVueChampSaisieHTML_Win32::bFiltreMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                               LRESULT& lResultat) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return CHoteNavigateur::bFiltreMessage(hWnd, nMessage, wParam, lParam, lResultat);
  ox::EditMessage message{hWnd, nMessage, wParam, lParam};
  // The calls below can run the program's code and destroy the edit, so each later use of it or of
  // this view is preceded by a test.
  const ox::KeepAlive alive(*pclSaisie);
  switch (nMessage) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // Enter belongs to the text: a default button of the window is not pressed by it.
      if (!(nMessage == WM_KEYDOWN && wParam == VK_RETURN) && pclSaisie->bTraiteRaccourciFenetre(wParam, lParam)) {
        lResultat = 0;
        return true;
      }
      lResultat = pclSaisie->OnToucheEnfoncee(message);
      return true;
    case WM_CHAR: {
      // This is the message sent again further down: it is let through to the browser, without
      // which the two calls would repeat for ever.
      if (m_bCaractereDirect) return false;
      CFenetre* pclFenetre = pclSaisie->pclGetFenetreMere();
      if (wParam != kCaractereDirect || !pclFenetre) {
        lResultat = pclSaisie->OnCaractere(message);
        if (alive.ObjectGone()) return true;
        pclSaisie->MetAJourFenetre();
        RECT rect{};
        OnTailleClient(rect, SIZE{}, false);
        return true;
      }
      const ox::KeepAlive fenetre(*pclFenetre);
      // Raised around the send alone, so that the same character comes back through this filter,
      // passes the test above and reaches the page. The edit is then told of a change made by the
      // user.
      m_bCaractereDirect = true;
      lResultat = SendMessageW(hWnd, WM_CHAR, wParam, lParam);
      m_bCaractereDirect = false;
      if (!alive.ObjectGone()) pclSaisie->OnModification(true, 0, nullptr, nullptr, -1);
      return true;
    }
    case WM_CONTEXTMENU:
      // An edit without the automatic menu leaves the browser its own.
      if (!pclSaisie->bAMenuXev()) return false;
      break;
    case WM_MOUSEWHEEL:
      lResultat = 0;
      // An edit that cannot take the focus does not scroll: the message is consumed with a result
      // of 0.
      if (!pclSaisie->bPeutPrendreFocus()) return true;
      m_bMoletteTransmise = true;
      lResultat = nProcComposant(hWnd, nMessage, wParam, lParam);
      m_bMoletteTransmise = false;
      if (!alive.ObjectGone()) pclSaisie->ActualiseVerificationOrthographe();
      return true;
    case WM_LBUTTONDOWN:
      m_bGaucheTenu = true;
      break;
    case WM_MOUSEMOVE: {
      // The browser handles the move first, so its selection is up to date before the spelling
      // check is refreshed below.
      lResultat = nProcComposant(hWnd, nMessage, wParam, lParam);
      if (alive.ObjectGone()) return true;
      const bool bGauche = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
      // A selection made with the mouse is checked once the button is let go.
      if (m_bGaucheTenu && !bGauche) pclSaisie->ActualiseVerificationOrthographe();
      // The release is noticed at the first move after it, by comparing the button's present state
      // with the one kept here.
      m_bGaucheTenu = bGauche;
      return true;
    }
    default:
      break;
  }
  return CHoteNavigateur::bFiltreMessage(hWnd, nMessage, wParam, lParam, lResultat);
}

bool CVueChampSaisieHTML_Win32::bSetZoom(int32_t nZoom) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  // The zoom follows the edit's resolution: 100 at 144 dots per inch gives 100 * 144 / 96 = 150.
  // Without an edit the resolution is 96 and the zoom is unchanged.
  const int32_t nDpi = pclSaisie ? pclSaisie->nGetDpi(1) : USER_DEFAULT_SCREEN_DPI;
  return bZoomOptique(MulDiv(nZoom, nDpi, USER_DEFAULT_SCREEN_DPI));
}

void CVueChampSaisieHTML_Win32::DonneFocus() {
  ox::ComPtr<IHTMLDocument2> pDocument(pclGetDocument());
  ox::ComPtr<IHTMLDocument4> pDocument4;
  if (!pDocument || FAILED(pDocument->QueryInterface(__uuidof(IHTMLDocument4), pDocument4.put_void())) || !pDocument4)
    return;
  pDocument4->focus();
  // The exchange returns the old flag, so the second call is made only the first time that this
  // view gets the focus.
  if (!std::exchange(m_bFocusDonne, true)) pDocument4->focus();
}

namespace {
// The deepest descendant of hParent whose client rectangle equals the rectangle, searched depth first.
HWND hPlusProfondeDeTaille(HWND hParent, const RECT& rect) {
  HWND hTrouvee = nullptr;
  for (HWND hFille = GetWindow(hParent, GW_CHILD); hFille && !hTrouvee; hFille = GetWindow(hFille, GW_HWNDNEXT)) {
    RECT rcFille{};
    GetClientRect(hFille, &rcFille);
    // Descendants are searched before the window itself is compared, so that of several nested
    // windows of the same size the innermost is returned.
    HWND hDessous = hPlusProfondeDeTaille(hFille, rect);
    if (hDessous)
      hTrouvee = hDessous;
    else if (EqualRect(&rcFille, &rect))
      hTrouvee = hFille;
  }
  return hTrouvee;
}
}  // namespace

// Finds the page's window by size: the browser nests windows that fill one another, and the
// innermost one as large as the edit's client area is taken. Null if the edit has no window or
// none matches.
HWND CVueChampSaisieHTML_Win32::hGetFenetreInterne() {
  CChampSaisie* pclSaisie = pclGetSaisie();
  const HWND hWnd = pclSaisie ? pclSaisie->hGetHwnd() : nullptr;
  if (!hWnd) return nullptr;
  RECT rect{};
  GetClientRect(hWnd, &rect);
  return hPlusProfondeDeTaille(hWnd, rect);
}

// ---- Controller

CFenChampSaisieHTML::CFenChampSaisieHTML(CChampSaisie* pclSaisie) : CControleurStandard(pclSaisie) {}

CChampSaisie* CFenChampSaisieHTML::pclGetSaisie() const { return static_cast<CChampSaisie*>(pclGetChamp()); }

// The standard handling comes first, then the focus passes to the document so that the keyboard
// reaches the page, and last the edit is told. That step is skipped if the window disappeared
// meanwhile.
LRESULT CFenChampSaisieHTML::OnSetFocus(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  const LRESULT lResultat = CControleurStandard::OnSetFocus(wParam, lParam);
  if (!pclSaisie) return lResultat;
  const ox::KeepAlive alive(*pclSaisie);
  if (auto* pclVue = dynamic_cast<CVueChampSaisieHTML_Win32*>(pclSaisie->pclGetVue())) pclVue->DonneFocus();
  if (alive.HasNativeWindow()) pclSaisie->RecoitFocus();
  return lResultat;
}

// The edit is told before the standard handling, with the window that takes the focus. Its
// reaction may destroy the window; the standard handling is then skipped and 0 returned.
LRESULT CFenChampSaisieHTML::OnKillFocus(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return CControleurStandard::OnKillFocus(wParam, lParam);
  const ox::KeepAlive alive(*pclSaisie);
  pclSaisie->PerdFocus(reinterpret_cast<HWND>(wParam));
  if (!alive.HasNativeWindow()) return 0;
  return CControleurStandard::OnKillFocus(wParam, lParam);
}

LRESULT CFenChampSaisieHTML::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
  // With a non-zero wParam the message carries a structure whose first rectangle is the proposed
  // window; otherwise lParam is that rectangle itself. Either way the frames are prepared for the
  // new size before the standard calculation runs.
  RECT* pPremier = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
  if (CChampSaisie* pclSaisie = pclGetSaisie(); pclSaisie && pPremier)
    pclSaisie->PrepareCadres(pPremier->right - pPremier->left, pPremier->bottom - pPremier->top);
  return CControleurStandard::OnNcCalcSize(wParam, lParam);
}
