// The language functions of an edit's pop-up list: a row added, every row deleted, the list opened and closed.
// Each acts on the control's edit part (a combo box's edit); a control without one is error 10445.
#include <stdint.h>

#include "controls/base/control.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/list/list.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"

namespace {

using ox::fn::Fonction;

// The reason of a close asked by the program.
constexpr int32_t kFermetureParProgramme = 7;
// The answer of an addition without a pop-up list.
constexpr int32_t kSansLigne = -1;

// The edit part of the designated control; null, with error 10445, for a control that has none.
CChampSaisie* pclSaisieDesignee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclObjet ? pclObjet->pclCommeChamp() : nullptr;
  CChampSaisie* pclSaisie = pclChamp ? pclChamp->pclGetPartieSaisie() : nullptr;
  if (!pclSaisie) SignaleErreur(appelant, ox::kErrorNoEditPart, pclObjet ? pclObjet->pszGetNom() : L"");
  return pclSaisie;
}

// 484: a row for the value, in the list made on first use; its index, or -1.
int32_t nAjouteListePopup(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszValeur) {
  CChampSaisie* pclSaisie = pclSaisieDesignee(appelant, pclObjet);
  return pclSaisie ? static_cast<int32_t>(pclSaisie->nAjouteLignePopup(pszValeur, 0)) : kSansLigne;
}

// 485: every row of the list deleted.
void SupprimeToutListePopup(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampSaisie* pclSaisie = pclSaisieDesignee(appelant, pclObjet);
  if (pclSaisie && pclSaisie->m_pclPopup) pclSaisie->m_pclPopup->SupprimeTout();
}

// 486: the list opened in its plain form, made first when needed, even without rows.
void OuvreListePopup(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampSaisie* pclSaisie = pclSaisieDesignee(appelant, pclObjet);
  if (pclSaisie && pclSaisie->pclGetPopup()) pclSaisie->OuvrePopup(false);
}

// 487: the list closed.
void FermeListePopup(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampSaisie* pclSaisie = pclSaisieDesignee(appelant, pclObjet);
  if (pclSaisie && pclSaisie->m_pclPopup) pclSaisie->FermePopup(kFermetureParProgramme);
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger, kTexteValeur = ox::arg::kTextValue,
                   kDesigne = ox::arg::kControlDesignation;

constexpr DescSyntaxe k484[] = {Syntaxe<Fonction::kEditPopupAdd, nAjouteListePopup, kEntier, kDesigne, kTexteValeur>()};
constexpr DescSyntaxe k485[] = {Syntaxe<Fonction::kEditPopupDeleteAll, SupprimeToutListePopup, kRien, kDesigne>()};
constexpr DescSyntaxe k486[] = {Syntaxe<Fonction::kEditPopupOpen, OuvreListePopup, kRien, kDesigne>()};
constexpr DescSyntaxe k487[] = {Syntaxe<Fonction::kEditPopupClose, FermeListePopup, kRien, kDesigne>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kEditPopupAdd, k484),
    ox::fn::Ligne(Fonction::kEditPopupDeleteAll, k485),
    ox::fn::Ligne(Fonction::kEditPopupOpen, k486),
    ox::fn::Ligne(Fonction::kEditPopupClose, k487),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamillePopupsSaisie = {"edit pop-up lists", kLignes};
}  // namespace ox::fn
