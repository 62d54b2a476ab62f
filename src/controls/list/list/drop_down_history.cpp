// The input history that the drop-down lists of combo boxes and edits share.
#include "controls/list/list/drop_down_history.h"

#include <windows.h>

#include <string.h>

#include <algorithm>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/list/list/list.h"

namespace ox {

namespace {

wchar_t* pszNouveauTexte(const std::wstring& texte) {
  auto* psz = new wchar_t[texte.size() + 1];
  wmemcpy(psz, texte.c_str(), texte.size() + 1);
  return psz;
}

std::wstring JointEntrees(const std::vector<std::wstring>& entrees) {
  std::wstring texte;
  for (size_t i = 0; i < entrees.size(); ++i) {
    if (i) texte += kHistorySeparator;
    texte += entrees[i];
  }
  return texte;
}

}  // namespace

std::vector<std::wstring> EntreesHistorique(const wchar_t* pszHistorique) {
  std::vector<std::wstring> entrees;
  if (!pszHistorique || !*pszHistorique) return entrees;
  const wchar_t* p = pszHistorique;
  for (;;) {
    const wchar_t* pszFin = wcschr(p, kHistorySeparator);
    if (!pszFin) {
      entrees.emplace_back(p);
      break;
    }
    entrees.emplace_back(p, pszFin);
    p = pszFin + 1;
  }
  return entrees;
}

bool bAjouteHistorique(const wchar_t* pszTexte, CChampListe& liste, wchar_t*& pszHistorique) {
  if (!pszTexte || !*pszTexte) return false;
  std::vector<std::wstring> entrees = EntreesHistorique(pszHistorique);
  const std::wstring texte(pszTexte);
  // The row that shows the text, compared whole and in its case: "ab" is not "abc", nor "ABC".
  int64_t nLigne = -1;
  for (int64_t i = 0, n = liste.nGetNbLignes(); i < n; ++i) {
    const wchar_t* pszLigne = liste.pszGetTexteLigne(i);
    if (pszLigne && texte == pszLigne) {
      nLigne = i;
      break;
    }
  }
  const auto itEntree = std::find(entrees.begin(), entrees.end(), texte);
  if (nLigne < 0) {
    liste.nInsereTexte(pszTexte, 0);
    if (itEntree != entrees.end()) return false;
    entrees.insert(entrees.begin(), texte);
    delete[] pszHistorique;
    pszHistorique = pszNouveauTexte(JointEntrees(entrees));
    return true;
  }
  if (itEntree != entrees.end()) {
    entrees.erase(itEntree);
    entrees.insert(entrees.begin(), texte);
    delete[] pszHistorique;
    pszHistorique = pszNouveauTexte(JointEntrees(entrees));
  }
  liste.SupprimeLigne(nLigne, 0);
  liste.nInsereTexte(pszTexte, 0);
  liste.SetLigneCurseur(0, 0);
  return false;
}

void ChargeHistorique(CChamp& proprietaire, const wchar_t* pszCle, CChampListe& liste, wchar_t*& pszHistorique,
                      bool& bModifie) {
  if (!proprietaire.bIdentificationValideSous(pszCle)) return;
  CChaine sTexte;
  if (!proprietaire.nChargeParametreTexte(pszCle, kSettingInputHistory, sTexte) || sTexte.bVide()) return;
  delete[] pszHistorique;
  pszHistorique = pszNouveauTexte(sTexte.pszOuVide());
  bModifie = false;
  liste.SupprimeTout();
  const std::vector<std::wstring> entrees = EntreesHistorique(pszHistorique);
  for (size_t i = 0; i < entrees.size(); ++i) liste.nInsereTexte(entrees[i].c_str(), static_cast<int64_t>(i));
}

RECT CalculePositionDeroulante(const RECT& proprietaire, SIZE taille) {
  MONITORINFO moniteur{};
  moniteur.cbSize = sizeof(moniteur);
  GetMonitorInfoW(MonitorFromRect(&proprietaire, MONITOR_DEFAULTTONEAREST), &moniteur);
  const RECT& ecran = moniteur.rcWork;
  RECT rect{proprietaire.left, proprietaire.bottom, proprietaire.left + taille.cx, proprietaire.bottom + taille.cy};
  const int32_t nEspaceBas = ecran.bottom - proprietaire.bottom;
  const int32_t nEspaceHaut = proprietaire.top - ecran.top;
  if (nEspaceBas < taille.cy) {
    if (nEspaceHaut >= taille.cy) {
      rect.top = proprietaire.top - taille.cy;
      rect.bottom = proprietaire.top;
    } else {
      rect.bottom = proprietaire.bottom + std::max(nEspaceBas, 0);
    }
  }
  if (rect.right > ecran.right) {
    const int32_t dx = std::min<int32_t>(rect.right - ecran.right, std::max<int32_t>(rect.left - ecran.left, 0));
    rect.left -= dx;
    rect.right -= dx;
  }
  return rect;
}

}  // namespace ox
