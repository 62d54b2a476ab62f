// What follows every change of the edit's text: the kept text and selection, the modified flag, the scroll bars.
#include <windows.h>

#include <stdint.h>

#include <cwchar>

#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"

void CChampSaisie::OnModification(bool bUtilisateur, intptr_t nConversion, const wchar_t* pszAvant,
                                  const wchar_t* pszApres, int32_t nFinSelection) {
  const ox::KeepAlive alive(this);
  (void)nConversion;
  (void)nFinSelection;
  if (bUtilisateur) {
    m_bModifie = true;
    // TODO(edit): the stored value follows the window text, the modification event runs, the host table or combo
    // box and the window are told, the pop-up list, completions, links and spell check follow the change.
  } else {
    m_bModifie = false;
    m_szTexteCompletion.Vide();
  }
  if (!alive.HasNativeWindow()) return;
  // Only a masked edit ever puts a refused text back: a plain text is not copied at every key.
  if (m_pclMasque) SauveTexteEtSelection();
  const bool bGrandit = pszAvant && pszApres && wcslen(pszApres) > wcslen(pszAvant);
  if (!(bGrandit && m_bMultiligne && m_eAscenseurV == ox::kScrollBarAutomatic &&
        m_eAscenseurH != ox::kScrollBarAutomatic))
    MajAscenseursAuto();
}

void CChampSaisie::SauveTexteEtSelection() {
  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  const size_t nLongueur = static_cast<size_t>(sTexte.nLongueur());
  auto* pszCopie = new wchar_t[nLongueur + 1];
  wmemcpy(pszCopie, sTexte.pszOuVide(), nLongueur + 1);
  delete[] m_pszTexteSauve;
  m_pszTexteSauve = pszCopie;
  GetSelection(m_nSelDebutSauve, m_nSelFinSauve);
}

void CChampSaisie::RestaureTexteEtSelection() {
  SetTexteFenetre(m_pszTexteSauve ? m_pszTexteSauve : L"");
  SetSelection(m_nSelDebutSauve, m_nSelFinSauve, true);
}
