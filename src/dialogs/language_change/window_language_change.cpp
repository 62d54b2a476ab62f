// The change of an open window's language: the window is loaded, unseen, in the old and the new language, and each
// text of the window, of its controls and of its menu options that still shows the old language's takes the new
// language's; a text that the application changed meanwhile stays. The application context runs it for every open
// window whose language is not the new one.
#include <windows.h>

#include <cwchar>
#include <unordered_map>

#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_services.h"
#include "controls/base/keep_alive.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "functions/opening/window_opening_by_name.h"
#include "windows/menu/menu.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_menus.h"

namespace {
// The loading of a language version: made unseen, its identifier asked of the VM being the language; the window's
// own name as a window, another name as an internal window too.
constexpr uint32_t kOptionsVersionPropre = ox::kCreateForImage | ox::kCreateCheckIdentifier;
constexpr uint32_t kOptionsVersionAutre = kOptionsVersionPropre | ox::kCreateInternalWindow;
// The invalidation of the whole window with its children.
constexpr uint32_t kInvalideEnfants = 0x2000;
// The texts that follow the language.
constexpr Property kProprietesLangue[] = {Property::Caption, Property::Tooltip};

// A language version, released with the scope.
struct VersionTenue {
  CFenetre* p = nullptr;
  ~VersionTenue() {
    if (p) p->nLibereReference();
  }
};

bool bLit(CObjet& objet, Property nPropriete, CValeur& valeur) {
  CXError erreur;
  return objet.bGetProprieteParId(nPropriete, valeur, &erreur);
}

// The target takes the new language's value where it still shows the old language's.
void CopieSiInchangee(Property nPropriete, CObjet& cible, CObjet& ancienne, CObjet& nouvelle) {
  CValeur courante, valeurAncienne, valeurNouvelle;
  if (!bLit(cible, nPropriete, courante) || !bLit(ancienne, nPropriete, valeurAncienne)) return;
  // The texts are compared as they show: exactly.
  CValeur porteurCourante, porteurAncienne;
  if (wcscmp(pszValeurEnChaine(courante, porteurCourante), pszValeurEnChaine(valeurAncienne, porteurAncienne)) != 0)
    return;
  if (!bLit(nouvelle, nPropriete, valeurNouvelle)) return;
  CXError erreur;
  cible.bSetProprieteParId(nPropriete, valeurNouvelle, &erreur);
}

using TableIdentifiants = std::unordered_map<uint64_t, CObjet*>;

void RemplitTable(CFenetre& version, TableIdentifiants& table) {
  for (CChamp* pclChamp : version.FocusFenetre().lstChamps) table.emplace(pclChamp->nGetIdentifiant(), pclChamp);
  auto ajouteMenu = [&table](CMenu* pclMenu) {
    if (pclMenu)
      pclMenu->ParcourtOptions([&table](COptionMenu& option) { table.emplace(option.nGetIdentifiant(), &option); },
                               false);
  };
  ajouteMenu(version.Menus().pclMenuPrincipal);
  for (CMenu* pclMenu : version.Menus().lstMenusSupplementaires) ajouteMenu(pclMenu);
}

CObjet* pclHomologue(const TableIdentifiants& table, uint64_t nIdentifiant) {
  const auto it = table.find(nIdentifiant);
  return it == table.end() ? nullptr : it->second;
}

// Every open window whose language differs takes the new one.
void ChangeLangueFenetres(int32_t nLangue) {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres) {
    const int32_t nCourante = pclFenetre->Liens().nLangueCourante;
    if (nCourante != nLangue) pclFenetre->ChangeLangue(nCourante, nLangue);
  }
}
[[maybe_unused]] const bool gbChangeLangueBranche = (gpfnChangeValeurFenetres = &ChangeLangueFenetres, true);
}  // namespace

void CChamp::ChangeLangueChamp(CChamp* pclAncien, CChamp* pclNouveau, int32_t /*nAncienne*/, int32_t /*nNouvelle*/) {
  if (!pclAncien || !pclNouveau) return;
  for (Property nPropriete : kProprietesLangue) CopieSiInchangee(nPropriete, *this, *pclAncien, *pclNouveau);
}

CFenetre* CFenetre::pclChargeVersionLangue(const wchar_t* pszNom, int32_t nLangue) {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM && gpclContexteApplication) pclVM = gpclContexteApplication->pclGetRuntimeVM();
  if (!pclVM || !pszNom) return nullptr;
  const bool bPropre = pszGetNom() && _wcsicmp(pszNom, pszGetNom()) == 0;
  try {
    return pclCreeObjetFenetre(pclVM, pszNom, nullptr, nullptr, bPropre ? kOptionsVersionPropre : kOptionsVersionAutre,
                               nLangue);
  } catch (const CXError&) {
    // A window that has no version in that language keeps its texts.
    return nullptr;
  }
}

void CFenetre::ChangeLangue(int32_t nAncienne, int32_t nNouvelle) {
  if (!hGetHwnd()) return;
  const VersionTenue ancienne{pclChargeVersionLangue(pszGetNom(), nAncienne)};
  if (!ancienne.p) return;
  const VersionTenue nouvelle{pclChargeVersionLangue(pszGetNom(), nNouvelle)};
  if (!nouvelle.p) return;
  const ox::KeepAlive vivante(*this);
  SuspendDessinEx(true, 0);
  CopieSiInchangee(Property::Title, *this, *ancienne.p, *nouvelle.p);
  // The reading direction is asked again; a window whose direction changed is laid out again.
  Cadre().nSensCache = 0;
  const bool bStyleDroiteAGauche = (GetWindowLongW(hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  if (bDroiteAGauche() != bStyleDroiteAGauche) AppliqueDroiteAGauche();

  TableIdentifiants tableAncienne, tableNouvelle;
  RemplitTable(*ancienne.p, tableAncienne);
  RemplitTable(*nouvelle.p, tableNouvelle);
  {
    const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
    for (CChamp* pclChamp : champs) {
      auto* pclAncien = dynamic_cast<CChamp*>(pclHomologue(tableAncienne, pclChamp->nGetIdentifiant()));
      auto* pclNouveau = dynamic_cast<CChamp*>(pclHomologue(tableNouvelle, pclChamp->nGetIdentifiant()));
      pclChamp->ChangeLangueChamp(pclAncien, pclNouveau, nAncienne, nNouvelle);
    }
  }
  auto changeMenu = [&](CMenu* pclMenu) {
    if (!pclMenu) return;
    pclMenu->ParcourtOptions(
        [&](COptionMenu& option) {
          CObjet* pclAncienne = pclHomologue(tableAncienne, option.nGetIdentifiant());
          CObjet* pclNouvelle = pclHomologue(tableNouvelle, option.nGetIdentifiant());
          if (!pclAncienne || !pclNouvelle) return;
          for (Property nPropriete : kProprietesLangue)
            CopieSiInchangee(nPropriete, option, *pclAncienne, *pclNouvelle);
        },
        false);
  };
  changeMenu(Menus().pclMenuPrincipal);
  for (CMenu* pclMenu : Menus().lstMenusSupplementaires) changeMenu(pclMenu);
  // The automatic help menu is built again in the new language.
  RetireMenuAide();
  FusionneMenuAide();
  m_liens.nLangueCourante = nNouvelle;

  SuspendDessinEx(false, 0);
  Invalide(nullptr, kInvalideEnfants);
  Redessine(nullptr);
}
