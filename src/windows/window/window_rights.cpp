// The groupware user rights of a window: the host's user object lists, for the window and the windows linked to it,
// the controls the current user may not use and the state each gets (greyed, hidden); the window finds each by
// its full name and gives it that state.
#include <windows.h>

#include <wchar.h>

#include <string>

#include <ox220obj/user_rights.h>
#include <ox220obj/vm_window_object.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/keep_alive.h"
#include "core/strings/wide_string.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_links.h"

namespace {
// The login window that the box-opening function asks to keep whole.
constexpr wchar_t kNomReconnexion[] = L"Reconnexion";
constexpr wchar_t kFinDeLigne[] = L"\r\n";

// Releases the user object at the end of a scope.
struct UtilisateurTenu {
  IUtilisateurGroupware* p;
  ~UtilisateurTenu() {
    if (p) p->nLibere();
  }
};

// Gives a control a state of the rights. The state is a display state (property 22); a control of another thread
// takes it on its own thread.
void DonneEtat(CChamp& champ, int32_t nEtat) {
  CValeur valeur(nEtat);
  if (champ.bRedirigeEcriture(Property::State, valeur)) return;
  champ.bSetProprieteParId(Property::State, valeur, nullptr);
}
}  // namespace

int32_t CFenetre::AppliqueDroitsGroupware(const wchar_t* pszNom, int32_t nParametre, bool bDrapeau) {
  if (!gpclContexteApplication || !gpclContexteApplication->bGroupwareActif()) return 1;
  const wchar_t* pszNomFenetre = pszNom ? pszNom : pszGetNom();
  if (m_liens.bOptionReconnexion && pszNomFenetre && _wcsicmp(pszNomFenetre, kNomReconnexion) == 0) return 1;
  // The print preview and the wait window that run on a thread of their own hold none of the application's
  // controls. Every other window gets its rights, whichever thread made it: each state is given on the
  // control's own thread.
  if (bEstApercuAutreThread() || bEstPatienceAutreThread()) return 1;
  const UtilisateurTenu utilisateur{gpclContexteApplication->pclGetUtilisateurGroupware()};
  if (!utilisateur.p) return 1;
  const ox::KeepAlive garde(*this);
  AppliqueDroitsFenetresLiees(*utilisateur.p, pszNomFenetre, nParametre);
  if (garde.Continue())
    AppliqueDroitsFenetre(*utilisateur.p, pszNomFenetre, pszNomFenetre, nParametre, nullptr, bDrapeau);
  return 1;
}

void CFenetre::AppliqueDroitsFenetresLiees(IUtilisateurGroupware& utilisateur, const wchar_t* pszParent,
                                           int32_t nParametre) {
  const std::wstring sLiees = m_description.sFenetresLiees.pszOuVide();
  size_t nDebut = 0;
  while (nDebut < sLiees.size()) {
    size_t nFin = sLiees.find(kFinDeLigne, nDebut);
    if (nFin == std::wstring::npos) nFin = sLiees.size();
    const std::wstring sLigne = sLiees.substr(nDebut, nFin - nDebut);
    if (!sLigne.empty()) AppliqueDroitsFenetre(utilisateur, pszParent, sLigne.c_str(), nParametre, nullptr, true);
    nDebut = nFin + 2;
  }
}

void CFenetre::AppliqueDroitsFenetre(IUtilisateurGroupware& utilisateur, const wchar_t* pszParent,
                                     const wchar_t* pszFenetre, int32_t nParametre, CFenetre* pclFenetre,
                                     bool bDrapeau) {
  if (bNomHorsDroits(pszParent, nullptr) || bNomHorsDroits(pszFenetre, nullptr)) return;
  const wchar_t* pszChamp = nullptr;
  int32_t nEtat = 0;
  if (!utilisateur.bDroitSuivant(pszFenetre, nParametre, &pszChamp, &nEtat)) return;
  do {
    // The name is the user object's until its next call: the state is given before asking again.
    if (CObjet* pclObjet = pclChercheObjetGroupware(pszChamp, pszParent, pclFenetre, bDrapeau)) {
      if (auto* pclChamp = dynamic_cast<CChamp*>(pclObjet)) DonneEtat(*pclChamp, nEtat);
      pclObjet->nLibereReference();
    }
    pszChamp = nullptr;
    nEtat = 0;
  } while (utilisateur.bDroitSuivant(nullptr, 0, &pszChamp, &nEtat));
}

bool CFenetre::bNomHorsDroits(const wchar_t* pszNom, CValeur* pValeur) {
  if (!pszNom || !*pszNom || !m_liens.pclProjet) return false;
  // The window's object in the VM answers for its project's groupware manager.
  auto* pclObjet = static_cast<IObjetFenetreVM*>(m_liens.pclProjet);
  int32_t nValeur = 0;
  if (!pclObjet->bNomHorsDroits(pszNom, pValeur ? &nValeur : nullptr)) return false;
  if (pValeur) pValeur->SetEntier(nValeur);
  return true;
}

CObjet* CFenetre::pclChercheObjetGroupware(const wchar_t* pszChamp, const wchar_t* pszParent, CFenetre* pclFenetre,
                                           bool bDrapeau) {
  if (!pszChamp) return nullptr;
  const wchar_t* pszPrefixe = pclFenetre ? pclFenetre->pszGetNom() : pszParent;
  std::wstring sNomComplet;
  if (pszPrefixe && *pszPrefixe)
    sNomComplet = std::wstring(pszPrefixe) + L"." + pszChamp;
  else
    sNomComplet = pszChamp;
  if (bDrapeau) {
    CChaine sNom;
    for (CChamp* pclChamp : m_focus.lstChamps) {
      pclChamp->GetNomComplet(sNom);
      if (_wcsicmp(sNom.pszOuVide(), sNomComplet.c_str()) != 0) continue;
      pclChamp->AjouteReference();
      return pclChamp;
    }
    return nullptr;
  }
  // TODO(bridge): the project finds the object of the full name, or the element n of the object named before the
  // first point when the name ends in a point and a number.
  return nullptr;
}
