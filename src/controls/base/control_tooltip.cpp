// The tooltip of a control: its text, and its native window registered as a tool of its window's tooltip.
#include <wchar.h>

#include "controls/base/control.h"
#include "draw/tooltips/tooltip.h"

namespace {
// Bit 0 of the tooltip flags: the tip's width comes from the tool's rectangle.
constexpr uint32_t kBulleLargeurOutil = 0x1;
}  // namespace

bool CChamp::bFenetreMarquee() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return !pclFenetre || pclFenetre->bEtatMarque();
}

void CChamp::SetBulle(const wchar_t* pszTexte, uint32_t nDrapeaux) {
  if (!pszTexte) return;
  m_sBulle.Affecte(pszTexte);
  if (bFenetreMarquee() || !hGetHwnd() || (EtatAffichage().nDrapeauxAffichage & ox::kDisplayRedrawBlocked)) return;
  CInfoBulle* pclInfoBulle = pclGetChampFenetreMere()->pclGetInfoBulle();
  if (!pclInfoBulle) return;
  if (m_sBulle.bVide()) {
    if (m_bBulleEnregistree) pclInfoBulle->SupprimeOutil(hGetHwnd());
    m_bBulleEnregistree = false;
    return;
  }
  if (!m_bBulleEnregistree)
    pclInfoBulle->AjouteOutil(hGetHwnd(), m_sBulle.psz());
  else
    pclInfoBulle->MetAJourOutil(hGetHwnd(), m_sBulle.psz(), nDrapeaux);
  m_bBulleEnregistree = true;
  pclInfoBulle->bLargeurDeLOutil = (nDrapeaux & kBulleLargeurOutil) != 0;
}

void CChamp::SetTexteBulle(const wchar_t* pszTexte) {
  if (bFenetreMarquee()) return;
  const wchar_t* pszNouveau = pszTexte ? pszTexte : L"";
  const bool bChange = wcscmp(m_sBulle.pszOuVide(), pszNouveau) != 0;
  if (bChange) m_sBulle.Affecte(pszNouveau);
  if (EtatAffichage().nDrapeauxAffichage & ox::kDisplayRedrawBlocked) return;
  uint32_t nDrapeaux = 0;
  if (pclGetChampFenetreMere()->bInfoBulleGardeMouvement()) nDrapeaux |= ox::kTooltipKeepMouseMove;
  if (!bChange) nDrapeaux |= ox::kTooltipUnlessVisible;
  RafraichitBulle(nDrapeaux);
}

void CChamp::RafraichitBulle(uint32_t nDrapeaux) {
  const CChaine sTexte(m_sBulle);
  SetBulle(sTexte.pszOuVide(), nDrapeaux);
}

void CChamp::SupprimeBulle() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return;
  if (m_bBulleEnregistree) {
    if (CInfoBulle* pclInfoBulle = pclFenetre->pclGetInfoBulle()) pclInfoBulle->SupprimeOutil(hGetHwnd());
  }
  m_bBulleEnregistree = false;
}
