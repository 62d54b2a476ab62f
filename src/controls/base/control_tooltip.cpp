// The tooltip of a control: its text, and its native window registered as a tool of its window's tooltip.
#include <wchar.h>

#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "draw/tooltips/tooltip.h"

namespace {
// Bit 0 of the tooltip flags: the tip is laid exactly over the control.
constexpr uint32_t kBulleSurControle = 0x1;
}  // namespace

bool CChamp::bFenetreMarquee() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // An ordinary control that no window holds yet acts as in design mode; a window or a tool window without a
  // parent window is not marked.
  if (!pclFenetre) return pclGetSupport() != nullptr;
  return pclFenetre->bEtatMarque();
}

void CChamp::SetBulle(const wchar_t* pszTexte, uint32_t nDrapeaux) {
  if (!pszTexte) return;
  m_sBulle.Affecte(pszTexte);
  AppliqueBulle(m_sBulle.pszOuVide(), nDrapeaux);
}

void CChamp::MontreTexteBulle(const wchar_t* pszTexte) {
  const CChaine sTexte(pszTexte && pszTexte[0] ? pszTexte : m_sBulle.pszOuVide());
  CChamp* pclFenetre = pclGetChampFenetreMere();
  AppliqueBulle(sTexte.pszOuVide(),
                pclFenetre && pclFenetre->bInfoBulleGardeMouvement() ? uint32_t(ox::kTooltipKeepMouseMove) : 0);
}

void CChamp::AppliqueBulle(const wchar_t* pszTexte, uint32_t nDrapeaux) {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre || bFenetreMarquee() || !hGetHwnd() ||
      (EtatAffichage().nDrapeauxAffichage & ox::kDisplayRedrawBlocked))
    return;
  CInfoBulle* pclInfoBulle = pclFenetre->pclGetInfoBulle();
  if (!pclInfoBulle) return;
  if (!pszTexte[0]) {
    if (m_bBulleEnregistree) pclInfoBulle->SupprimeOutil(hGetHwnd());
    m_bBulleEnregistree = false;
    return;
  }
  // Bit 0 of the flags: the tip lies over the control; the tooltip reads it when it measures the text.
  pclInfoBulle->SetSurControle((nDrapeaux & kBulleSurControle) != 0);
  if (!m_bBulleEnregistree)
    pclInfoBulle->AjouteOutil(hGetHwnd(), pszTexte);
  else
    pclInfoBulle->MajOutil(hGetHwnd(), pszTexte, nDrapeaux);
  m_bBulleEnregistree = true;
}

void CChamp::SetTexteBulle(const wchar_t* pszTexte) {
  if (bFenetreMarquee()) return;
  const wchar_t* pszNouveau = pszTexte ? pszTexte : L"";
  const bool bChange = wcscmp(m_sBulle.pszOuVide(), pszNouveau) != 0;
  if (bChange) m_sBulle.Affecte(pszNouveau);
  if (EtatAffichage().nDrapeauxAffichage & ox::kDisplayRedrawBlocked) return;
  uint32_t nDrapeaux = 0;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre->bInfoBulleGardeMouvement()) nDrapeaux |= ox::kTooltipKeepMouseMove;
  if (!bChange) nDrapeaux |= ox::kTooltipUnlessVisible;
  RafraichitBulle(nDrapeaux);
}

void CChamp::RafraichitBulle(uint32_t nDrapeaux) {
  const CChaine sTexte(m_sBulle);
  SetBulle(sTexte.pszOuVide(), nDrapeaux);
}

void CChamp::EnregistreBulle() {
  // A tooltip text given before the control had its window is registered now that the window exists; a new
  // window is a new tool.
  m_bBulleEnregistree = false;
  if (bABulle()) RafraichitBulle(0);
}

void CChamp::SupprimeBulle() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return;
  if (m_bBulleEnregistree) {
    if (CInfoBulle* pclInfoBulle = pclFenetre->pclGetInfoBulle()) pclInfoBulle->SupprimeOutil(hGetHwnd());
  }
  m_bBulleEnregistree = false;
}
