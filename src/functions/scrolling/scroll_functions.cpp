// The language functions of scrolling: the scrollable size of a window, and the position, the number of positions
// and the state of the two scroll-bar controls that a control may carry (bar 1 and bar 0).
#include <windows.h>

#include <stdint.h>

#include <algorithm>

#include "controls/base/control.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_type.h"
#include "controls/base/scrollable_container.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "windows/window/window.h"

namespace {

using ox::fn::Fonction;

// The bar numbers of the language: the vertical bar is 1, the horizontal one 0.
constexpr int32_t kBarreHorizontale = 0;
constexpr int32_t kBarreVerticale = 1;

CChamp* pclChampDe(CObjet* pclObjet) { return pclObjet != nullptr ? pclObjet->pclCommeChamp() : nullptr; }

bool bEstFenetre(CChamp& champ) { return champ.nGetType() == static_cast<int32_t>(ox::ControlType::Window); }

// The scroll-bar control attached to a control as its bar 1 or 0, or null.
CChampAscenseur* pclAscenseurAttache(CChamp* pclChamp, int32_t nBarre) {
  if (pclChamp == nullptr || (nBarre != kBarreHorizontale && nBarre != kBarreVerticale)) return nullptr;
  CChamp* pclBarre =
      pclChamp->pclGetBarreDefilement(nBarre == kBarreVerticale ? ox::kScrollBarVertical : ox::kScrollBarHorizontal);
  return pclBarre != nullptr && pclBarre->nGetType() == ox::kScrollBarType ? static_cast<CChampAscenseur*>(pclBarre)
                                                                           : nullptr;
}

// The bar takes the position, and the control scrolls as when the bar's box is dragged there.
void SetPositionAscenseur(CChamp& champ, CChampAscenseur& barre, int32_t nBarre, int32_t nPosition) {
  barre.SetPosition(nPosition, true);
  if (const HWND hChamp = champ.hGetHwnd())
    SendMessageW(hChamp, nBarre == kBarreVerticale ? WM_VSCROLL : WM_HSCROLL,
                 MAKEWPARAM(SB_THUMBPOSITION, WORD(barre.Plage().Valeur())), 0);
}

// 318: the scrollable width and height of a window, -1 keeping a dimension.
void DefinitTailleDefilement(CObjetComposante& appelant, CObjet* pclObjet, int32_t nLargeur, int32_t nHauteur) {
  CChamp* pclChamp = pclChampDe(pclObjet);
  if (pclChamp == nullptr) return;
  if (bEstFenetre(*pclChamp)) {
    static_cast<CFenetre*>(pclChamp)->SetTailleContenu(nLargeur, nHauteur);
    return;
  }
  // A container that scrolls its children takes the new size of its area.
  if (ox::ConteneurDefilant* pclConteneur = ox::pclCommeConteneurDefilant(pclChamp)) {
    pclConteneur->SetTailleVirtuelle(nLargeur, nHauteur);
    return;
  }
  CChaine sGenre;
  SignaleErreur(appelant, ox::kErrorInternalWindowRefused, pclChamp->pszGetNom(),
                pclChamp->sGetTexteHote(sGenre).pszOuVide());
}

// 581: the bar's position + 1 before any change (1 without such a bar, 0 for another bar number); a new 1-based
// position then moves the bar.
int32_t nPositionAscenseurChange(CObjetComposante&, CObjet* pclObjet, int32_t nBarre, int32_t nNouvelle, bool bChange) {
  if (nBarre != kBarreHorizontale && nBarre != kBarreVerticale) return 0;
  CChamp* pclChamp = pclChampDe(pclObjet);
  if (pclChamp == nullptr) return 0;
  CChampAscenseur* pclBarre = pclAscenseurAttache(pclChamp, nBarre);
  if (pclBarre == nullptr) return 1;
  const int32_t nAvant = pclBarre->Plage().Valeur() + 1;
  if (bChange) SetPositionAscenseur(*pclChamp, *pclBarre, nBarre, nNouvelle - 1);
  return nAvant;
}
int32_t nPositionAscenseur(CObjetComposante& a, CObjet* pclObjet) {
  return nPositionAscenseurChange(a, pclObjet, kBarreVerticale, 0, false);
}
int32_t nPositionAscenseurBarre(CObjetComposante& a, CObjet* pclObjet, int32_t nBarre) {
  return nPositionAscenseurChange(a, pclObjet, nBarre, 0, false);
}
int32_t nSetPositionAscenseur(CObjetComposante& a, CObjet* pclObjet, int32_t nBarre, int32_t nPosition) {
  return nPositionAscenseurChange(a, pclObjet, nBarre, nPosition, true);
}

// 649: max(0, maximum - page + 1) + 1 for a bar that is shown; 0 without one.
int32_t nNbPositionsAscenseurBarre(CObjetComposante&, CObjet* pclObjet, int32_t nBarre) {
  CChampAscenseur* pclBarre = pclAscenseurAttache(pclChampDe(pclObjet), nBarre);
  if (pclBarre == nullptr || !pclBarre->bEstVisible()) return 0;
  return std::max(0, pclBarre->Plage().Maximum() - pclBarre->Plage().Page() + 1) + 1;
}
int32_t nNbPositionsAscenseur(CObjetComposante& a, CObjet* pclObjet) {
  return nNbPositionsAscenseurBarre(a, pclObjet, kBarreVerticale);
}

// 638: whether the bar exists, has a system window and can take the focus.
bool bAscenseurActifBarre(CObjetComposante&, CObjet* pclObjet, int32_t nBarre) {
  CChampAscenseur* pclBarre = pclAscenseurAttache(pclChampDe(pclObjet), nBarre);
  return pclBarre != nullptr && pclBarre->hGetHwnd() != nullptr && pclBarre->bPeutPrendreFocus();
}
bool bAscenseurActif(CObjetComposante& a, CObjet* pclObjet) {
  return bAscenseurActifBarre(a, pclObjet, kBarreHorizontale);
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kAucun = ox::arg::kNone, kBooleen = ox::arg::kBoolean, kEntier = ox::arg::kInteger,
                   kChamp = ox::arg::kControlDesignation, kObjetOuFenetre = ox::arg::kObjectDesignation;

constexpr DescSyntaxe k318[] = {
    Syntaxe<Fonction::kScrollableSize, DefinitTailleDefilement, kAucun, kChamp, kEntier, kEntier>()};
constexpr DescSyntaxe k581[] = {
    Syntaxe<Fonction::kScrollBarPosition, nPositionAscenseur, kEntier, kObjetOuFenetre>(),
    Syntaxe<Fonction::kScrollBarPosition, nPositionAscenseurBarre, kEntier, kObjetOuFenetre, kEntier>(),
    Syntaxe<Fonction::kScrollBarPosition, nSetPositionAscenseur, kEntier, kObjetOuFenetre, kEntier, kEntier>()};
constexpr DescSyntaxe k649[] = {
    Syntaxe<Fonction::kScrollBarPositions, nNbPositionsAscenseur, kEntier, kObjetOuFenetre>(),
    Syntaxe<Fonction::kScrollBarPositions, nNbPositionsAscenseurBarre, kEntier, kObjetOuFenetre, kEntier>()};
constexpr DescSyntaxe k638[] = {Syntaxe<Fonction::kScrollBarUsable, bAscenseurActif, kBooleen, kChamp>(),
                                Syntaxe<Fonction::kScrollBarUsable, bAscenseurActifBarre, kBooleen, kChamp, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kScrollableSize, k318),
    ox::fn::Ligne(Fonction::kScrollBarPosition, k581),
    ox::fn::Ligne(Fonction::kScrollBarUsable, k638),
    ox::fn::Ligne(Fonction::kScrollBarPositions, k649),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleDefilement = {"scrolling", kLignes};
}  // namespace ox::fn
