#include "functions/frame/lookups.h"

#include <ox220obj/control_reference.h>
#include <ox220obj/vm_code_context.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/component/component_object.h"
#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_type.h"
#include "core/strings/text_compare.h"
#include "functions/frame/call_frame.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_links.h"

namespace {

// Window names compare as every window lookup does: through the VM's string service, options 3.
constexpr uint32_t kOptionsComparaisonNoms = 3;

bool bNomsEgaux(const wchar_t* pszA, const wchar_t* pszB) {
  if (pszA == nullptr || pszB == nullptr) return false;
  return nCompareTexteVM(pszA, pszB, kOptionsComparaisonNoms) == 0;
}

// The object of a code context: its interface object's element (slot 3 of either table).
CObjet* pclObjetDeContexte(IContexteCode* pclContexte) {
  if (pclContexte == nullptr) return nullptr;
  void* pInterface = pclContexte->pclGetObjet();
  return pInterface != nullptr ? static_cast<IReferenceChamp*>(pInterface)->pclGetElement() : nullptr;
}

IContexteCode* pclContexteCode(CObjetComposante& appelant) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  return pclVM != nullptr ? pclVM->pclGetContexteCode() : nullptr;
}

// The object whose code runs: the context's, else the enclosing context's.
CObjet* pclObjetCourant(CObjetComposante& appelant) {
  IContexteCode* pclContexte = pclContexteCode(appelant);
  if (pclContexte == nullptr) return nullptr;
  CObjet* pclObjet = pclObjetDeContexte(pclContexte);
  if (pclObjet == nullptr) pclObjet = pclObjetDeContexte(pclContexte->pclGetContexteParent());
  return pclObjet;
}

bool bFenetreCherchable(CFenetre* pclFenetre) {
  return pclFenetre != nullptr && pclFenetre->hGetHwnd() != nullptr && !pclFenetre->bExcluRecherche();
}

// The windows open now, as a list that a window closing meanwhile does not disturb.
template <typename Test>
CFenetre* pclPremiereFenetre(Test&& test) {
  if (gpclContexteApplication == nullptr) return nullptr;
  ox::ReferenceSnapshot<CFenetre> fenetres;
  gpclContexteApplication->CopieListe(fenetres, nullptr);
  for (CFenetre* pclFenetre : fenetres)
    if (test(pclFenetre)) return pclFenetre;
  return nullptr;
}

bool bFenetreNommee(CFenetre* pclFenetre, const wchar_t* pszNom) {
  return bNomsEgaux(pclFenetre->pszGetNomOuAlias(), pszNom) || bNomsEgaux(pclFenetre->pszGetNom(), pszNom);
}

// The window of that name among the running project's windows: the main window first, then the open windows
// that have a native window, in the list's order.
CFenetre* pclChercheFenetreProjet(const wchar_t* pszNom) {
  CFenetre* pclPrincipale = pclGetFenetrePrincipale();
  if (bFenetreCherchable(pclPrincipale) && bFenetreNommee(pclPrincipale, pszNom)) return pclPrincipale;
  return pclPremiereFenetre([&](CFenetre* f) { return bFenetreCherchable(f) && bFenetreNommee(f, pszNom); });
}

}  // namespace

IReferenceChamp* pclReferenceOuCourante(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  if (pclReference != nullptr) return pclReference;
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  return pclVM != nullptr ? pclVM->pclGetReferenceChampCourant() : nullptr;
}

CChamp* pclChampDeReference(IReferenceChamp* pclReference) {
  if (pclReference == nullptr) return nullptr;
  CObjet* pclObjet = pclReference->pclGetElement();
  return pclObjet != nullptr ? pclObjet->pclCommeChamp() : nullptr;
}

CFenetre* pclFenetreDeChamp(CChamp* pclChamp) {
  if (pclChamp == nullptr) return nullptr;
  if (pclChamp->nGetType() == static_cast<int32_t>(ox::ControlType::Window)) return static_cast<CFenetre*>(pclChamp);
  return static_cast<CFenetre*>(pclChamp->pclGetChampFenetreMere());
}

CObjet* pclGetObjetCourant(CObjetComposante& appelant) { return pclObjetCourant(appelant); }

CChamp* pclGetChampCourant(CObjetComposante& appelant, int32_t nMode) {
  CObjet* pclObjet = pclObjetCourant(appelant);
  if (pclObjet == nullptr) return nullptr;
  if (CChamp* pclChamp = pclObjet->pclCommeChamp()) return pclChamp;
  if (nMode == ox::fn::kChampOuTableDeColonne && pclObjet->pclCommeColonne() != nullptr)
    return pclObjet->pclCommeColonne()->pclGetChamp();
  return nullptr;
}

CObjet* pclGetMenuCourant(CObjetComposante& appelant) {
  CObjet* pclObjet = pclObjetDeContexte(pclContexteCode(appelant));
  return pclObjet != nullptr ? pclObjet->pclCommeMenu() : nullptr;
}

CFenetre* pclGetFenetreCourante(CObjetComposante& appelant) {
  if (CChamp* pclChamp = pclGetChampCourant(appelant, ox::fn::kChampSeul)) {
    // A control acts in its window when it has a native window, or when its window has its object in the VM (a
    // control drawn without a native window of its own); otherwise in no window, and the menu and column steps are
    // not tried.
    CFenetre* pclFenetre = pclFenetreDeChamp(pclChamp);
    const bool bObjetVM = pclFenetre != nullptr && pclFenetre->Liens().pclProjet != nullptr;
    return pclChamp->hGetHwnd() != nullptr || bObjetVM ? pclFenetre : nullptr;
  }
  if (CObjet* pclMenu = pclGetMenuCourant(appelant)) return pclFenetreDeChamp(pclMenu->pclGetFenetre());
  CObjet* pclObjet = pclObjetDeContexte(pclContexteCode(appelant));
  if (pclObjet == nullptr) return nullptr;
  if (CObjet* pclColonne = pclObjet->pclCommeColonne()) return pclFenetreDeChamp(pclColonne->pclGetChamp());
  // A status-bar pane answers the window of its bar as its parent.
  if (CObjet* pclElement = pclObjet->pclCommeElementType62()) {
    CObjet* pclParent = pclElement->pclGetParent();
    return pclParent ? pclFenetreDeChamp(pclParent->pclCommeChamp()) : nullptr;
  }
  return nullptr;
}

CFenetre* pclGetFenetreCouranteOuProjet(CObjetComposante& appelant) {
  if (CFenetre* pclFenetre = pclGetFenetreCourante(appelant)) return pclFenetre;
  // Only the project's own code: no object runs in the running code context.
  IContexteCode* pclContexte = pclContexteCode(appelant);
  if (pclContexte != nullptr && pclObjetDeContexte(pclContexte) != nullptr) return nullptr;
  const wchar_t* pszPrincipale = pszGetNomFenetrePrincipale();
  return pszPrincipale[0] != L'\0' ? pclChercheFenetre(appelant, pszPrincipale) : nullptr;
}

CFenetre* pclChercheFenetre(CObjetComposante& appelant, const wchar_t* pszNom) {
  if (pszNom == nullptr) return nullptr;
  CFenetre* pclCourante = pclGetFenetreCourante(appelant);
  if (pszNom[0] == L'\0') return pclCourante != nullptr ? pclCourante : pclGetFenetrePrincipale();
  if (pclCourante != nullptr && bNomsEgaux(pclCourante->pszGetNom(), pszNom)) return pclCourante;
  // "A.B": the window B of the component A; this runtime has one project, which holds every component's windows.
  if (const wchar_t* pszPoint = wcschr(pszNom, L'.'); pszPoint != nullptr && pszPoint[1] != L'\0') {
    if (CFenetre* pclFenetre = pclChercheFenetreProjet(pszPoint + 1)) return pclFenetre;
  }
  if (CFenetre* pclFenetre = pclChercheFenetreProjet(pszNom)) return pclFenetre;
  return pclTrouveFenetre(pszNom);
}

CFenetre* pclFenetreNommee(CObjetComposante& appelant, const wchar_t* pszNom) {
  CFenetre* pclFenetre = pclChercheFenetre(appelant, pszOuVide(pszNom));
  if (pclFenetre == nullptr) SignaleErreur(appelant, ox::kErrorWindowNotFound, pszOuVide(pszNom));
  return pclFenetre;
}

CChamp* pclChercheChampDepuisCode(CObjetComposante& appelant, const wchar_t* pszNom) {
  if (pszNom == nullptr) return nullptr;
  if (pszNom[0] == L'\0') return pclGetChampCourant(appelant, ox::fn::kChampSeul);
  CChamp* pclBase = pclGetChampCourant(appelant, ox::fn::kChampOuTableDeColonne);
  if (pclBase == nullptr) {
    CObjet* pclMenu = pclGetMenuCourant(appelant);
    pclBase = pclMenu != nullptr ? pclMenu->pclGetFenetre() : nullptr;
  }
  if (pclBase == nullptr) return nullptr;
  CObjet* pclObjet = pclBase->pclChercheObjet(pszNom, ox::kFindOutward);
  return pclObjet != nullptr ? pclObjet->pclCommeChamp() : nullptr;
}

CFenetre* pclGetFenetrePrincipale() {
  if (gpclContexteApplication == nullptr || gpclContexteApplication->sGetNomPremiereFenetre().bVide()) return nullptr;
  const wchar_t* pszPremiere = gpclContexteApplication->sGetNomPremiereFenetre().pszOuVide();
  return pclPremiereFenetre([&](CFenetre* f) { return bNomsEgaux(f->pszGetNom(), pszPremiere); });
}

const wchar_t* pszGetNomFenetrePrincipale() {
  CFenetre* pclPrincipale = pclGetFenetrePrincipale();
  // The name by which code designates it: an alias that an opening made up is no such name.
  return pclPrincipale != nullptr ? pclPrincipale->pszGetNomOuAliasNonGenere() : L"";
}

namespace {

// The running call as the requester of a close: the window's code that the close runs is work of the library
// that runs application code, which the VM is told of, as for every nested processing.
class DemandeurFermeture : public ox::CloseRequester {
 public:
  explicit DemandeurFermeture(CObjetComposante& appelant)
      : m_pclVM(appelant.pclGetVM()), m_pclContexte(appelant.pclContexteAppel()) {}
  void AvantTraitement() override {
    if (m_pclVM && m_pclContexte) m_pclVM->DebutTraitementImbrique(m_pclContexte);
  }
  void ApresTraitement() override {
    if (m_pclVM && m_pclContexte) m_pclVM->FinTraitementImbrique(m_pclContexte);
  }

 private:
  IMachineVirtuelle* m_pclVM;
  CContexteAppel* m_pclContexte;
};

}  // namespace

void FermeFenetreEtReveille(CObjetComposante& appelant, CFenetre& fenetre) {
  if (!fenetre.hGetHwnd()) return;
  DemandeurFermeture demandeur(appelant);
  fenetre.Ferme(&demandeur);
  PostMessageW(nullptr, 0, 0, 0);
}
