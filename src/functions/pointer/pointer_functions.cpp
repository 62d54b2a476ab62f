// The language functions that answer the mouse position of the running event, and name the control under the
// mouse cursor or under a point of the screen or of a control. Of overlapping controls the one on the highest plane
// is named.
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_stacking.h"
#include "controls/base/control_type.h"
#include "controls/base/pointer_message.h"
#include "controls/container/tab_base.h"
#include "controls/container/tab_pane.h"
#include "controls/media/image/image.h"
#include "controls/media/image/image_controller.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/menu/menu_option.h"
#include "windows/window/window.h"

namespace {

using ox::fn::Fonction;

constexpr int32_t kTypeFenetre = static_cast<int32_t>(ox::ControlType::Window);
constexpr int32_t kTypeTable = static_cast<int32_t>(ox::ControlType::Table);
constexpr int32_t kTypeTableHierarchique = static_cast<int32_t>(ox::ControlType::HierarchicalTable);
// Options of the lookup: every control (not only those that can take the focus now), and the window's name when
// no control lies there.
constexpr uint32_t kTousChamps = 0x1;
constexpr uint32_t kNomFenetreSiAucun = 0x2;

int32_t nPlan(CChamp& champ) {
  const ox::Stacking* pclEmpilement = champ.pclGetEmpilement();
  return pclEmpilement != nullptr ? pclEmpilement->nNumeroPlan : 0;
}

// The name of what lies under the screen point in the container: its control whose system window holds the point
// (the first candidate in the container's order, replaced only by one on a strictly higher plane), or the column
// under the point when that control is a table or a tree table; null for none.
const wchar_t* pszChercheChampSousPoint(CConteneurChamps& conteneur, bool bTous, POINT pt) {
  CChamp* pclTrouve = nullptr;
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i) {
    CChamp* pclChamp = conteneur.pclGetChamp(i);
    if (pclChamp == nullptr || !(bTous || pclChamp->bPeutPrendreFocus())) continue;
    const HWND hChamp = pclChamp->hGetHwnd();
    RECT rc{};
    if (!hChamp || !GetWindowRect(hChamp, &rc) || !PtInRect(&rc, pt)) continue;
    if (pclTrouve == nullptr || nPlan(*pclChamp) > nPlan(*pclTrouve)) pclTrouve = pclChamp;
  }
  if (pclTrouve == nullptr) return nullptr;
  const int32_t nType = pclTrouve->nGetType();
  CChampTable* pclTable =
      nType == kTypeTable || nType == kTypeTableHierarchique ? pclTrouve->pclGetChampTable() : nullptr;
  if (pclTable != nullptr) {
    POINT client = pt;
    pclTable->EcranVersClient(client);
    // A cell's column, else the column of a title or another part of the table's zones.
    int32_t nColonne = pclTable->nGetColonneCelluleEnPoint(client.x, client.y);
    if (nColonne < 0) pclTable->nGetColonneEnPoint(client.x, client.y, nColonne);
    if (pclTable->bIndiceColonneValide(nColonne)) return pclTable->pclGetColonne(nColonne)->pszGetNom();
  }
  return pclTrouve->pszGetNom();
}

// The name of the control at the screen point, as a VM string; the empty text when none.
void sNomChampAuPoint(CChaineVM& sResultat, uint32_t nOptions, POINT pt) {
  sResultat.nAffecte(L"");
  HWND hFenetre = WindowFromPoint(pt);
  if (!hFenetre) return;
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFenetre);
  const bool bAttache = pclChamp != nullptr;
  for (HWND h = hFenetre; pclChamp == nullptr;) {
    h = GetParent(h);
    if (!h) return;
    pclChamp = CChamp::pclGetChampParHwnd(h);
    if (pclChamp != nullptr && pclChamp->nGetType() == kTypeFenetre) return;
  }
  CFenetre* pclFenetre =
      pclChamp->nGetType() == kTypeFenetre ? dynamic_cast<CFenetre*>(pclChamp) : pclChamp->pclGetFenetreMere();
  CConteneurChamps* pclConteneur = nullptr;
  const wchar_t* pszTrouve = nullptr;
  if (bAttache && pclChamp->nGetType() != kTypeFenetre) {
    // A tab control with a current pane searches that pane first.
    auto* pclOnglet = dynamic_cast<CChampOngletBase*>(pclChamp);
    CChampVolet* pclVolet = pclOnglet != nullptr ? pclOnglet->pclGetVoletCourant() : nullptr;
    if (CConteneurChamps* pclPage = pclVolet != nullptr ? pclVolet->pclGetConteneurEnfants() : nullptr)
      pszTrouve = pszChercheChampSousPoint(*pclPage, (nOptions & kTousChamps) != 0, pt);
    pclConteneur = pclChamp->pclGetConteneur();
  } else if (pclFenetre != nullptr) {
    pclConteneur = pclFenetre->pclGetConteneurEnfants();
  }
  if (pszTrouve == nullptr && pclConteneur != nullptr)
    pszTrouve = pszChercheChampSousPoint(*pclConteneur, (nOptions & kTousChamps) != 0, pt);
  if (pszTrouve != nullptr)
    sResultat.nAffecte(pszTrouve);
  else if ((nOptions & kNomFenetreSiAucun) != 0 && pclFenetre != nullptr)
    sResultat.nAffecte(pclFenetre->pszGetNom());
}

// 174: the control under the mouse cursor.
void sGetChampSousCurseur(CChaineVM& sResultat, bool bTous, bool bNomFenetre) {
  POINT pt{};
  if (!GetCursorPos(&pt)) {
    sResultat.nAffecte(L"");
    return;
  }
  sNomChampAuPoint(sResultat, (bTous ? kTousChamps : 0) | (bNomFenetre ? kNomFenetreSiAucun : 0), pt);
}
void sChampSousCurseur(CObjetComposante&, CChaineVM& sResultat) { sGetChampSousCurseur(sResultat, false, false); }
void sChampSousCurseurTous(CObjetComposante&, CChaineVM& sResultat, bool bTous) {
  sGetChampSousCurseur(sResultat, bTous, false);
}
void sChampSousCurseurOuFenetre(CObjetComposante&, CChaineVM& sResultat, bool bTous, bool bNomFenetre) {
  sGetChampSousCurseur(sResultat, bTous, bNomFenetre);
}

// A length in the control's units as device pixels: its units are 96-DPI pixels scaled to its DPI.
int32_t nUnitesVersPixels(CChamp& champ, int32_t nLongueur) {
  return MulDiv(nLongueur, champ.nGetDpi(0), ox::kDesignDpi);
}

// 524: the control at a point of the screen, or at a point of a control's client area in its units.
void sGetChampSousPoint(CObjetComposante&, CChaineVM& sResultat, int32_t x, int32_t y, IReferenceChamp* pclReference) {
  sResultat.nAffecte(L"");
  if (pclReference == nullptr) {
    sNomChampAuPoint(sResultat, 0, POINT{x, y});
    return;
  }
  CObjet* pclElement = pclReference->pclGetElement();
  CChamp* pclChamp = pclElement != nullptr ? pclElement->pclCommeChamp() : nullptr;
  const HWND hChamp = pclChamp != nullptr ? pclChamp->hGetHwnd() : nullptr;
  if (!hChamp) return;
  POINT pt{nUnitesVersPixels(*pclChamp, x), nUnitesVersPixels(*pclChamp, y)};
  RECT rcClient{};
  if (!GetClientRect(hChamp, &rcClient) || !PtInRect(&rcClient, pt)) return;
  ClientToScreen(hChamp, &pt);
  sNomChampAuPoint(sResultat, 0, pt);
}
void sGetChampSousPointEcran(CObjetComposante& appelant, CChaineVM& sResultat, int32_t x, int32_t y) {
  sGetChampSousPoint(appelant, sResultat, x, y, nullptr);
}

// ---- The mouse position of the running event

// The coordinate systems of the position: the client area of the control's window, the screen, the control's
// client area (the default) and the picture that an image control shows.
enum class Repere : int32_t { kFenetre = 0, kEcran = 1, kChamp = 2, kImage = 3 };
constexpr int32_t kAxeX = 0;
constexpr int32_t kSansPosition = -1;

// The control whose code runs; for the code of a context menu's option, the control that the menu was opened on.
CChamp* pclChampDeLaPosition(CObjetComposante& appelant) {
  if (CChamp* pclChamp = pclGetChampCourant(appelant, ox::fn::kChampSeul)) return pclChamp;
  auto* pclOption = dynamic_cast<COptionMenu*>(pclGetMenuCourant(appelant));
  if (pclOption == nullptr || !pclOption->bDansMenuContextuel() || gpclContexteApplication == nullptr) return nullptr;
  CChamp* pclAppelant = gpclContexteApplication->pclGetAppelantMenu();
  return pclAppelant != nullptr && pclAppelant->hGetHwnd() != nullptr ? pclAppelant : nullptr;
}

// The point of the mouse message that raised the event, in the control's client pixels.
POINT PointMessageEvenement(CChamp& champ) {
  // An image control answers the last mouse position that its window received.
  if (champ.nGetTypeChamp() == ox::nIdType(ox::ControlType::Image)) {
    POINT dernier{};
    if (auto* pclControleur = dynamic_cast<CControleurImage*>(champ.pclGetControleur());
        pclControleur != nullptr && pclControleur->bDernierPointSouris(dernier))
      return dernier;
  }
  const ox::PointerMessage message = ox::MessagePointeurEnCours();
  POINT pt{static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
  // The context menu's and the wheel's points are on the screen.
  if (ox::bPointEcran(message.nMessage) && champ.hGetHwnd() != nullptr) ScreenToClient(champ.hGetHwnd(), &pt);
  return pt;
}

// 137 and 138: the mouse position of the running event on one axis, in the mode's coordinates; -1 without a
// control.
int32_t nPositionSouris(CObjetComposante& appelant, int32_t nAxe, int32_t nMode) {
  CChamp* pclChamp = pclChampDeLaPosition(appelant);
  if (pclChamp == nullptr) return kSansPosition;
  const POINT ptMessage = PointMessageEvenement(*pclChamp);
  const int32_t v = nAxe == kAxeX ? ptMessage.x : ptMessage.y;
  // Both coordinates take the axis's value: only that axis is answered.
  POINT pt{v, v};
  switch (static_cast<Repere>(nMode)) {
    case Repere::kChamp:
      return pclChamp->nDpiVers96(v);
    case Repere::kEcran:
      pclChamp->ClientVersEcran(pt);
      return nAxe == kAxeX ? pt.x : pt.y;
    case Repere::kFenetre:
      pclChamp->ClientFenetreVersClient(pt);
      return pclChamp->nDpiVers96(nAxe == kAxeX ? pt.x : pt.y);
    case Repere::kImage: {
      // The point in the picture that an image control shows, past its scrolling and at its zoom.
      auto* pclImage = dynamic_cast<CChampImage*>(pclChamp);
      if (pclImage == nullptr) return kSansPosition;
      POINT point = ptMessage;
      pclImage->ClientVersImage(point);
      return nAxe == kAxeX ? point.x : point.y;
    }
  }
  SignaleErreur(appelant, ox::kErrorInvalidValue, nMode);
  return kSansPosition;
}
int32_t nPositionSourisX(CObjetComposante& appelant) {
  return nPositionSouris(appelant, kAxeX, static_cast<int32_t>(Repere::kChamp));
}
int32_t nPositionSourisXMode(CObjetComposante& appelant, int32_t nMode) {
  return nPositionSouris(appelant, kAxeX, nMode);
}
int32_t nPositionSourisY(CObjetComposante& appelant) {
  return nPositionSouris(appelant, 1 - kAxeX, static_cast<int32_t>(Repere::kChamp));
}
int32_t nPositionSourisYMode(CObjetComposante& appelant, int32_t nMode) {
  return nPositionSouris(appelant, 1 - kAxeX, nMode);
}

// ---- The table

using ox::fn::Syntaxe;
using namespace ox::fn::code;
constexpr uint32_t kBooleen = ox::arg::kBoolean, kEntier = ox::arg::kInteger, kChaine = ox::arg::kString79;

constexpr DescSyntaxe k137[] = {Syntaxe<Fonction::kMousePositionX, nPositionSourisX, kEntier>(),
                                Syntaxe<Fonction::kMousePositionX, nPositionSourisXMode, kEntier, kEntier>()};
constexpr DescSyntaxe k138[] = {Syntaxe<Fonction::kMousePositionY, nPositionSourisY, kEntier>(),
                                Syntaxe<Fonction::kMousePositionY, nPositionSourisYMode, kEntier, kEntier>()};
constexpr DescSyntaxe k174[] = {
    Syntaxe<Fonction::kControlUnderMouse, sChampSousCurseur, kChaine>(),
    Syntaxe<Fonction::kControlUnderMouse, sChampSousCurseurTous, kChaine, kBooleen>(),
    Syntaxe<Fonction::kControlUnderMouse, sChampSousCurseurOuFenetre, kChaine, kBooleen, kBooleen>()};
constexpr DescSyntaxe k524[] = {
    Syntaxe<Fonction::kControlNameAtPoint, sGetChampSousPoint, kChaine, kEntier, kEntier, kControlReference1000>(),
    Syntaxe<Fonction::kControlNameAtPoint, sGetChampSousPointEcran, kChaine, kEntier, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kMousePositionX, k137),
    ox::fn::Ligne(Fonction::kMousePositionY, k138),
    ox::fn::Ligne(Fonction::kControlUnderMouse, k174),
    ox::fn::Ligne(Fonction::kControlNameAtPoint, k524),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleSousPoint = {"mouse position and controls under a point", kLignes};
}  // namespace ox::fn
