// The range tip that a list shows beside the cursor while its thumb is dragged: the rows in view, out of how many,
// with the browsed item of the first of them.
#include <windows.h>

#include <algorithm>
#include <string>

#include <ox220obj/events.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_services.h"
#include "controls/base/cursor_tooltip.h"
#include "controls/base/keep_alive.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_painter.h"
#include "controls/list/list/list_recent.h"
#include "controls/list/list/list_source.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/list_element.h"
#include "draw/markup/markup_reading.h"
#include "draw/tooltips/tooltip.h"
#include "masks/numeric_mask.h"

namespace {
// The tip is never narrower than this.
constexpr int32_t kTipMinWidth = 70;
// An item text wider than the tip keeps at most this many characters before it is cut.
constexpr size_t kItemCutChars = 200;
// The item text is padded with blanks to the tip's width, up to this many characters.
constexpr size_t kItemPadChars = 80;
constexpr wchar_t kEllipsis[] = L"...";
// A row tip shows rows of at most this many characters.
constexpr size_t kRowTipChars = 1024;

std::wstring Ligne1(const CChaine& a, const CChaine& b, const CChaine& c, bool bDroiteAGauche) {
  if (bDroiteAGauche) return L" " + std::wstring(c.pszOuVide()) + L" / " + b.pszOuVide() + L"-" + a.pszOuVide();
  return L" " + std::wstring(a.pszOuVide()) + L"-" + b.pszOuVide() + L" / " + c.pszOuVide() + L" ";
}
}  // namespace

void CChampListe::FormateNombreBulle(int64_t n, CChaine& sTexte) {
  // Digits in groups of three.
  CMasqueNumerique masque(L"999 999 999 999 999");
  const std::wstring s = masque.Formate(std::to_wstring(n), false);
  sTexte.Affecte(s.c_str());
}

int32_t CChampListe::nLargeurTexte(const wchar_t* pszTexte) {
  HWND hWnd = hGetHwnd();
  HDC hdc = GetDC(hWnd);
  if (!hdc) return 0;
  HGDIOBJ hAncienne = SelectObject(hdc, reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0)));
  SIZE taille{};
  GetTextExtentPoint32W(hdc, pszTexte, static_cast<int>(wcslen(pszTexte)), &taille);
  SelectObject(hdc, hAncienne);
  ReleaseDC(hWnd, hdc);
  return taille.cx;
}

void CChampListe::AfficheBulleDefilement(int64_t nLigne, bool bAffiche) {
  if (!m_bBulleDefilement) return;
  // The recent-selection band's entries come before the rows: a position among them shows no range.
  if (bAHistoriqueSelection()) {
    nLigne -= m_pclHistoriqueSelection->nGetNbEntrees();
    if (nLigne < 0) bAffiche = false;
  }
  HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (!m_pclBulleDefilement) m_pclBulleDefilement = new CInfoCurseur(hWnd, this);
  if (bAffiche) {
    // The ordinary tooltip gives way while the range tip shows; the control keeps its text.
    m_sBulleSauvee.Affecte(pszGetBulle());
    SetBulle(L"", 3);
    SetTexteBulle(m_sBulleSauvee.pszOuVide());
    AfficheBullePlage(nLigne);
    return;
  }
  if (HWND hBulle = m_pclBulleDefilement->hGetHwnd(); hBulle && IsWindowVisible(hBulle)) ShowWindow(hBulle, SW_HIDE);
  SetBulle(m_sBulleSauvee.pszOuVide(), 3);
}

void CChampListe::AfficheBullePlage(int64_t nLigne) { AfficheBullePlageLignes(nLigne, m_nNbLignesAffichees); }

void CChampListe::AfficheBullePlageLignes(int64_t nPremiere, int32_t nAffichees) {
  const int64_t nTotal = nGetNbLignesDefilement();
  if (nTotal < 2 || !m_pclBulleDefilement) return;
  const int64_t N = nGetNbLignes();
  nPremiere = std::min(nPremiere, nTotal);
  if (nPremiere >= N) nPremiere = N - 1;
  CChaine sRubrique;
  GetTexteRubriqueLigne(nPremiere, sRubrique);
  // A rich text is shown as its plain text, which only the window's rich-text editor can give.
  if (bEstTexteRTF(sRubrique.pszOuVide()) && !bTexteBrutRiche(sRubrique)) return;
  CChaine a, b, c;
  FormateNombreBulle(nPremiere + 1, a);
  FormateNombreBulle(std::min(nPremiere + nAffichees, nTotal), b);
  FormateNombreBulle(nTotal, c);
  std::wstring sTexte = Ligne1(a, b, c, bLectureDroiteAGauche());
  const int32_t W = std::max(nLargeurTexte(Ligne1(c, c, c, false).c_str()), kTipMinWidth);
  std::wstring sElement = sRubrique.pszOuVide();
  if (!sElement.empty()) {
    while (!sElement.empty() && sElement.back() == L' ') sElement.pop_back();
    if (nLargeurTexte(sElement.c_str()) > W) {
      if (sElement.size() > kItemCutChars) sElement.resize(kItemCutChars);
      const int32_t nMax = W - nLargeurTexte(kEllipsis);
      while (!sElement.empty() && nLargeurTexte(sElement.c_str()) > nMax) sElement.pop_back();
      sElement += kEllipsis;
    }
    while (nLargeurTexte(sElement.c_str()) < W && sElement.size() <= kItemPadChars) sElement += L' ';
    sTexte += L"\r\n" + sElement;
  }
  // The application's event may change the text or hide the tip.
  CChaine sBulle(sTexte.c_str());
  bool bChange = false;
  if (!bEvenementBulle(nPremiere + 1, nAffichees, nTotal, sBulle, bChange)) return;
  int32_t nLargeur = W;
  if (bChange) nLargeur = std::max(W, nLargeurTexte(sBulle.pszOuVide()));
  if (m_pclBulleDefilement) m_pclBulleDefilement->Affiche(sBulle.pszOuVide(), nLargeur);
}

bool CChampListe::bTexteBrutRiche(CChaine& sTexte) {
  CElementStyleListe* pclStyle = pclGetStyleListe();
  if (!pclStyle || !pclGetChampFenetreMere() || !hGetHwnd()) return false;
  CStyleTexte& style = pclStyle->ligne.styleNormal;
  if (!style.bChargeTexteRiche(sTexte.pszOuVide())) return false;
  CChaine sBrut;
  style.TexteBrutRiche(sBrut);
  sTexte.Affecte(sBrut.pszOuVide());
  return true;
}

void CChampListe::GetTexteRubriqueLigne(int64_t nLigne, CChaine& sTexte) {
  if (m_nModeContenu == ox::kListRowsInMemory || m_sRubriqueParcours.bVide() || nLigne < 0) return;
  CContexteQF* pclContexte = m_clLiaison.pclGetContexte();
  if (!pclContexte || m_bRemplissageEnCours || (m_pclCibleParcours && m_pclCibleParcours->bChargementEnCours())) return;
  // An item that the source does not know shows nothing, and warns of nothing either.
  IRubriqueQF* pclRubrique = pclContexte->pclGetRubrique(m_clLiaison.pszGetSource(), m_sRubriqueParcours.pszOuVide());
  if (!pclRubrique) return;
  pclRubrique->nLibere();
  const int32_t nNote = m_clLiaison.nSauvePositionCourante();
  // The extra first row is no record.
  const int64_t nDecalage = m_bLigneVide ? 1 : 0;
  bool bPlace;
  if (m_nModeContenu == ox::kListRowsBound) {
    // From the record of the first row shown, which the binding holds, by as many records as the row lies below
    // it: the rows of a binding placed around a record found far down are numbered from an estimate, which counting
    // from the first record would not meet.
    const int64_t nPremiere = std::max<int64_t>(m_nPremiereLigneVisible - nDecalage, 0);
    bPlace = (m_clLiaison.bRestaureLigne(nPremiere) || m_clLiaison.bVaALigne(nPremiere)) &&
             m_clLiaison.bDeplaceRelatif(nLigne - nDecalage - nPremiere, nPremiere);
  } else {
    bPlace = m_clLiaison.bPositionneSurLigne(nLigne);
  }
  if (bPlace) {
    CValeur valeur;
    m_clLiaison.LitValeurRubrique(valeur, m_sRubriqueParcours.pszOuVide(), 0);
    // An 8-bit text of the source is read in the list's code page.
    CValeur porteur;
    sTexte.Affecte(pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nGetPageCodeListe())));
  } else {
    sTexte.Affecte(L"");
  }
  if (nNote != -1) m_clLiaison.bEcritElement(nNote, ox::kQfRestoreRelease, 0);
}

bool CChampListe::bEvenementBulle(int64_t nPremiere, int32_t nAffichees, int64_t nTotal, CChaine& sTexte,
                                  bool& bChange) {
  bChange = false;
  if (!ox::ContexteExecution(*this) || !hGetHwnd()) return true;
  const ox::KeepAlive vivante(*this);
  // The event sees the low 32 bits of the numbers, and reads or writes the text through the tooltip property.
  const OXMOT anArguments[] = {static_cast<OXMOT>(static_cast<uint32_t>(nPremiere)), static_cast<OXMOT>(nAffichees),
                               static_cast<OXMOT>(static_cast<uint32_t>(nTotal))};
  m_bLibelleBulle = 1;
  m_sLibelleBulle.Affecte(sTexte.pszOuVide());
  // The code may also return the tip's text: the runtime puts it in this value for the length of the event.
  CValeur retour;
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  pclVM->SetReceptacleResultat(&retour);
  nEnvoieNotificationArgs(ox::kEventListRangeTip, 3, anArguments);
  pclVM->SetReceptacleResultat(nullptr);
  if (vivante.ObjectGone()) return false;
  m_bLibelleBulle = 0;
  if (!hGetHwnd()) return false;
  if (wcscmp(m_sLibelleBulle.pszOuVide(), sTexte.pszOuVide()) != 0) {
    sTexte.Affecte(m_sLibelleBulle.pszOuVide());
    bChange = true;
  }
  m_sLibelleBulle.Affecte(L"");
  if (retour.nType() != 0) {
    nTexteValeur(sTexte, &retour);
    bChange = true;
  }
  return true;
}

// ---- The row tip

void CChampListe::BulleLigneTronquee(int64_t nLigne) {
  // The row just pressed shows no tip until the mouse reaches another row.
  if (nLigne == m_nLigneClic) {
    MontreBulleLigne(L"");
    return;
  }
  m_nLigneClic = -1;
  ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  if (!pclLigne) return;
  if (pclLigne->nReserve == ox::kRowTextDrawn) {
    // Not measured since it was drawn: the painter measures the row in its place.
    CPeintreListe* pclPeintre = pclGetPeintre();
    HWND hWnd = hGetHwnd();
    if (!pclPeintre || !hWnd) return;
    RECT rect{};
    RectangleLigne(nLigne, rect);
    const ox::WindowDc dc(hWnd);
    CContexteDessin contexte(dc.get(), POINT{0, 0}, 0);
    pclPeintre->DessineLigne(nLigne, contexte, rect.left, rect.top, true);
    pclLigne = pclGetLigne(nLigne);
    if (!pclLigne) return;
  }
  if (pclLigne->nReserve != ox::kRowTextTooWide) {
    // A row that fits takes away the tip of the row before it.
    if (m_nLigneBulle != -1) MontreBulleLigne(L"");
    m_nLigneBulle = -1;
    return;
  }
  const wchar_t* pszTexte = pszGetTexteLigne(nLigne);
  if (pszTexte && wcschr(pszTexte, ox::kEchappement)) {
    // A marked-up text would show its marks.
    MontreBulleLigne(L"");
    return;
  }
  CChaine sTexte;
  GetTexteAfficheLigne(nLigne, sTexte);
  if (wcslen(sTexte.pszOuVide()) <= kRowTipChars) MontreBulleLigne(sTexte.pszOuVide());
  m_nLigneBulle = nLigne;
}

void CChampListe::MontreBulleLigne(const wchar_t* pszTexte) {
  m_sBulleLigne.Affecte(pszTexte ? pszTexte : L"");
  // An empty text shows the control's own tooltip text again, which a list showing row tips does not have.
  MontreTexteBulle(m_sBulleLigne.pszOuVide());
  if (m_sBulleLigne.bVide()) return;
  // The row's whole text lies over the row itself.
  CChamp* pclFenetre = pclGetChampFenetreMere();
  CInfoBulle* pclInfoBulle = pclFenetre ? pclFenetre->pclGetInfoBulleExistante() : nullptr;
  if (pclInfoBulle && hGetHwnd() && pclInfoBulle->bOutilExiste(hGetHwnd())) pclInfoBulle->SetSurControle(true);
}

const wchar_t* CChampListe::pszGetBulleAffichee() const {
  return m_sBulleLigne.bVide() ? CChampWin32::pszGetBulleAffichee() : m_sBulleLigne.pszOuVide();
}

void CChampListe::GetRectBulle(RECT& rect) {
  rect = RECT{};
  if (m_nLigneBulle < 0 || m_nLigneBulle >= nGetNbLignes()) return;
  RectangleLigne(m_nLigneBulle, rect);
  POINT origine{};
  GetOrigineClient(origine);
  OffsetRect(&rect, origine.x, origine.y);
}
