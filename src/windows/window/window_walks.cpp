// Walks over everything a window holds, the window's control groups (its list of group names and the operations
// on a group's members that a group element asks through `ox::IGroupesFenetre`), and small queries over the
// window's child windows.
//
// Walks whose visitors may create, remove or destroy controls go over a copy of the window's list that holds a
// reference to each control, never over the list itself: removing a control during a walk then frees nothing that
// the walk still reads.
#include "windows/window/window_walks.h"

#include <windows.h>

#include <wctype.h>

#include <algorithm>
#include <vector>

#include <ox220obj/vm_project.h>
#include <ox220obj/vm_window_object.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/container_control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_description.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_type.h"
#include "controls/base/default_element.h"
#include "controls/base/keep_alive.h"
#include "controls/base/standard_control.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "windows/menu/menu.h"
#include "windows/menu/menu_option.h"
#include "windows/message_bar/message_bar.h"
#include "windows/message_bar/status_bar_pane.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_size.h"

namespace {

constexpr wchar_t kFinLigne[] = L"\r\n";

// The lines of the window's group list, up to the first empty line.
std::vector<CChaine> LignesGroupes(const CChaine& sGroupes) {
  std::vector<CChaine> lignes;
  CChaine sLigne;
  for (int32_t i = 0; sGroupes.bExtraitElement(i, kFinLigne, sLigne); ++i) {
    if (sLigne.bVide()) break;
    lignes.push_back(sLigne);
  }
  return lignes;
}

bool bMemeNom(const wchar_t* pszA, const wchar_t* pszB) {
  return CompareStringOrdinal(pszA ? pszA : L"", -1, pszB ? pszB : L"", -1, TRUE) == CSTR_EQUAL;
}

// The access key of a menu or an option: the character underlined with "&" in its text, upper-cased; 0 for none.
wchar_t cTouche(const COptionMenu& option) {
  for (const wchar_t* psz = option.pszGetTexte(); psz[0]; ++psz) {
    if (psz[0] != L'&') continue;
    if (psz[1] == L'&') {
      ++psz;
      continue;
    }
    return static_cast<wchar_t>(towupper(psz[1]));
  }
  return 0;
}

// The path of access keys read from a menu's options: each matching option consumes one character; a sub-menu
// goes on with its own options, a plain option with the options that follow it.
COptionMenu* pclSuitChemin(CMenu& menu, const wchar_t* pszChemin) {
  int32_t nPosition = 0;
  CMenu* pclMenu = &menu;
  while (*pszChemin) {
    const wchar_t cCherche = static_cast<wchar_t>(towupper(*pszChemin));
    COptionMenu* pclTrouve = nullptr;
    for (; nPosition < pclMenu->nGetNbOptions(); ++nPosition) {
      COptionMenu* pclOption = pclMenu->pclGetOption(nPosition);
      if (pclOption && cTouche(*pclOption) == cCherche) {
        pclTrouve = pclOption;
        break;
      }
    }
    if (!pclTrouve) return nullptr;
    ++pszChemin;
    if (!*pszChemin) return pclTrouve;
    if (CMenu* pclSousMenu = pclTrouve->pclGetMenu()) {
      pclMenu = pclSousMenu;
      nPosition = 0;
    } else {
      ++nPosition;
    }
  }
  return nullptr;
}

}  // namespace

// ---- The walk

void CFenetre::ParcourtObjets(ox::ObjectVisitor& visiteur, ox::WalkMode nMode) {
  const ox::KeepAlive alive(*this);
  if (nMode == ox::WalkMode::kGroupsAndParts)
    ParcourtGroupes(visiteur);
  else
    visiteur.Visite(*this);

  if (nMode == ox::WalkMode::kDirect) {
    ox::ReferenceSnapshot<CChamp> enfants;
    Conteneur().CopieListeChamps(enfants);
    for (CChamp* pclEnfant : enfants) visiteur.Visite(*pclEnfant);
    if (CMenu* pclMenu = Menus().pclMenuPrincipal) visiteur.Visite(*pclMenu);
    VisitePanneaux(visiteur);
    return;
  }

  // Controls that a visitor adds are not visited by this walk.
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    visiteur.Visite(*pclChamp);
    if (nMode == ox::WalkMode::kGroupsAndParts) pclChamp->ParcourtSousElements(visiteur);
  }
  const auto Visite = [&](COptionMenu& option) { visiteur.Visite(option); };
  if (CMenu* pclMenu = Menus().pclMenuPrincipal) {
    const ox::Reference<CMenu> garde(pclMenu);
    pclMenu->ParcourtOptions(Visite, nMode != ox::WalkMode::kGroupsAndParts);
  }
  const ox::ReferenceSnapshot<CMenu> menus(Menus().lstMenusSupplementaires);
  for (CMenu* pclMenu : menus) pclMenu->ParcourtOptions(Visite, true);
  VisitePanneaux(visiteur);
}

void CFenetre::VisitePanneaux(ox::ObjectVisitor& visiteur) {
  CBarreMessage* pclBarre = Menus().pclBarreEtat;
  if (!Menus().bBarreEtat || !pclBarre) return;
  std::vector<CCaseBarreEtat*> cases;
  for (int32_t i = 0; i < pclBarre->nGetNbCases(); ++i) cases.push_back(pclBarre->pclGetCase(i));
  for (CCaseBarreEtat* pclCase : cases) pclCase->AjouteReference();
  for (CCaseBarreEtat* pclCase : cases) visiteur.Visite(*pclCase);
  for (CCaseBarreEtat* pclCase : cases) pclCase->nLibereReference();
}

void CFenetre::ParcourtGroupes(ox::ObjectVisitor& visiteur) {
  for (const CChaine& sGroupe : LignesGroupes(Liens().sGroupes)) {
    auto* pclGroupe = new CElementDefaut(this, sGroupe.pszOuVide());
    pclGroupe->AjouteReference();
    visiteur.Visite(*pclGroupe);
    pclGroupe->nLibereReference();
  }
}

// ---- Group names

bool CFenetre::bEstGroupe(const wchar_t* pszNom) {
  if (Liens().sGroupes.bVide() || !pszNom) return false;
  const std::vector<CChaine> lignes = LignesGroupes(Liens().sGroupes);
  return std::any_of(lignes.begin(), lignes.end(), [&](const CChaine& s) { return bMemeNom(s.pszOuVide(), pszNom); });
}

void CFenetre::AjouteGroupe(const wchar_t* pszNom) {
  if (!pszNom || !pszNom[0] || bEstGroupe(pszNom)) return;
  Liens().sGroupes.Ajoute(pszNom);
  Liens().sGroupes.Ajoute(kFinLigne);
}

void CFenetre::RenommeGroupe(const wchar_t* pszAncien, const wchar_t* pszNouveau) {
  if (!pszNouveau || !pszNouveau[0] || !bEstGroupe(pszAncien) || bEstGroupe(pszNouveau)) return;
  CChaine sNouvelle;
  CChaine sLigne;
  for (int32_t i = 0; Liens().sGroupes.bExtraitElement(i, kFinLigne, sLigne); ++i) {
    if (sLigne.bVide()) continue;
    sNouvelle.Ajoute(bMemeNom(sLigne.pszOuVide(), pszAncien) ? pszNouveau : sLigne.pszOuVide());
    sNouvelle.Ajoute(kFinLigne);
  }
  Liens().sGroupes = sNouvelle;
}

void CFenetre::RetireGroupeRappel(const wchar_t* pszNom) {
  CChaine sNouvelle;
  for (const CChaine& sLigne : LignesGroupes(Liens().sGroupes)) {
    if (bMemeNom(sLigne.pszOuVide(), pszNom)) continue;
    sNouvelle.Ajoute(sLigne.pszOuVide());
    sNouvelle.Ajoute(kFinLigne);
  }
  Liens().sGroupes = sNouvelle;
}

const wchar_t* CFenetre::pszGetGroupe(int32_t nIndice) {
  // One text that the next call overwrites.
  static CChaine s_sGroupe;
  CChaine& sGroupes = Liens().sGroupes;
  // An empty first line is dropped from the list before index 0 is read again.
  if (nIndice == 0) {
    while (sGroupes.bCommencePar(kFinLigne) && sGroupes.nLongueur() > 2) sGroupes.Supprime(0, 2);
  }
  if (!sGroupes.bExtraitElement(nIndice, kFinLigne, s_sGroupe) || s_sGroupe.bVide()) return nullptr;
  return s_sGroupe.pszOuVide();
}

CChamp* CFenetre::pclPremierMembreDe(const wchar_t* pszNom) {
  for (CChamp* pclChamp : FocusFenetre().lstChamps)
    if (pclChamp->bEstDansGroupe(pszNom)) return pclChamp;
  return nullptr;
}

// ---- Group members

void CFenetre::ListeControlesGroupe(const wchar_t* pszGroupe, std::vector<CChamp*>& controles) {
  controles.clear();
  for (CChamp* pclChamp : FocusFenetre().lstChamps)
    if (pclChamp->bEstDansGroupe(pszGroupe)) controles.push_back(pclChamp);
  // TODO(windows): the options of the main menu and of each further menu that belong to it, once menu options keep
  // the groups they belong to.
}

void CFenetre::ListeColonnesGroupe(const wchar_t* pszGroupe, std::vector<CColonne*>& colonnes) {
  colonnes.clear();
  for (CChamp* pclChamp : FocusFenetre().lstChamps) {
    const int32_t nType = pclChamp->nGetTypeChamp();
    if (nType != static_cast<int32_t>(ox::ControlType::Table) &&
        nType != static_cast<int32_t>(ox::ControlType::HierarchicalTable))
      continue;
    CChampTable* pclTable = pclChamp->pclGetChampTable();
    if (!pclTable) continue;
    for (int32_t i = 0; i < pclTable->nGetNbColonnes(); ++i) {
      CColonne* pclColonne = pclTable->pclGetColonne(i);
      CChamp* pclControle = pclColonne ? pclColonne->pclGetChampCellule() : nullptr;
      if (pclControle && pclControle->bEstDansGroupe(pszGroupe)) colonnes.push_back(pclColonne);
    }
  }
}

int32_t CFenetre::nGetEtatGroupe(const wchar_t* pszGroupe) {
  CChamp* pclPremier = pclPremierMembreDe(pszGroupe);
  return pclPremier ? pclPremier->EtatAffichage().nEtat : 0;
}

bool CFenetre::bGroupeVisible(const wchar_t* pszGroupe) {
  // The first control of the group answers; without one, the first of its table columns.
  CObjet* pclPremier = pclPremierMembreDe(pszGroupe);
  std::vector<CColonne*> colonnes;
  if (!pclPremier) ListeColonnesGroupe(pszGroupe, colonnes);
  if (!pclPremier && !colonnes.empty()) pclPremier = colonnes.front();
  if (!pclPremier) return false;
  CValeur valeur;
  return pclPremier->bGetProprieteParId(Property::Visible, valeur, nullptr) && bValeurBooleen(valeur) != 0;
}

bool CFenetre::bGroupeEtatCoche(const wchar_t* pszGroupe) {
  std::vector<CChamp*> membres;
  ListeControlesGroupe(pszGroupe, membres);
  const ox::ReferenceSnapshot<CChamp> garde(membres);
  for (CChamp* pclMembre : garde) {
    CValeur valeur;
    if (pclMembre->bGetProprieteParId(Property::Checked, valeur, nullptr) && nValeurEntier(valeur) != 0) return true;
  }
  return false;
}

void CFenetre::ImposeNiveauGroupe(const wchar_t* pszGroupe, int32_t nNiveau) {
  std::vector<CChamp*> membres;
  ListeControlesGroupe(pszGroupe, membres);
  const ox::ReferenceSnapshot<CChamp> garde(membres);
  for (CChamp* pclMembre : garde) pclMembre->EleveRestriction(nNiveau);
}

namespace {

// Sets the property on every member; a member that refuses it keeps the others from nothing.
template <typename T>
void EcritMembres(const std::vector<T*>& membres, Property nPropriete, CValeur& valeur) {
  const ox::ReferenceSnapshot<T> garde(membres);
  for (T* pclMembre : garde) {
    CXError erreur;
    pclMembre->bSetProprieteParId(nPropriete, valeur, &erreur);
  }
}

// The value of the first member that answers the property.
template <typename T>
bool bLitPremierMembre(const std::vector<T*>& membres, Property nPropriete, CValeur& valeur) {
  const ox::ReferenceSnapshot<T> garde(membres);
  for (T* pclMembre : garde) {
    CValeur lu;
    CXError erreur;
    if (!pclMembre->bGetProprieteParId(nPropriete, lu, &erreur)) continue;
    valeur.Affecte(lu);
    return true;
  }
  return false;
}

}  // namespace

void CFenetre::SetProprieteGroupe(const wchar_t* pszGroupe, Property nPropriete, CValeur& valeur) {
  std::vector<CChamp*> membres;
  ListeControlesGroupe(pszGroupe, membres);
  EcritMembres(membres, nPropriete, valeur);
  std::vector<CColonne*> colonnes;
  ListeColonnesGroupe(pszGroupe, colonnes);
  EcritMembres(colonnes, nPropriete, valeur);
}

bool CFenetre::bGetProprieteGroupe(const wchar_t* pszGroupe, Property nPropriete, CValeur& valeur) {
  std::vector<CChamp*> membres;
  ListeControlesGroupe(pszGroupe, membres);
  if (bLitPremierMembre(membres, nPropriete, valeur)) return true;
  std::vector<CColonne*> colonnes;
  ListeColonnesGroupe(pszGroupe, colonnes);
  return bLitPremierMembre(colonnes, nPropriete, valeur);
}

HWND CFenetre::hParentGroupe(const std::vector<CChamp*>& membres) {
  const HWND hWnd = hGetHwnd();
  for (CChamp* pclMembre : membres)
    if (pclMembre->hGetHwnd() && GetParent(pclMembre->hGetHwnd()) == hWnd) return hWnd;
  for (CChamp* pclMembre : membres)
    if (pclMembre->hGetHwnd()) return GetParent(pclMembre->hGetHwnd());
  return hWnd;
}

void CFenetre::SetVisibleGroupe(const wchar_t* pszGroupe, bool bVisible) {
  // A table column of the group shows or hides through its own visibility, which moves the columns after it.
  std::vector<CColonne*> colonnes;
  ListeColonnesGroupe(pszGroupe, colonnes);
  {
    const ox::ReferenceSnapshot<CColonne> gardees(colonnes);
    for (CColonne* pclColonne : gardees) pclColonne->SetVisibilite(bVisible);
  }
  std::vector<CChamp*> membres;
  ListeControlesGroupe(pszGroupe, membres);
  if (membres.empty()) return;
  const ox::ReferenceSnapshot<CChamp> garde(membres);
  const HWND hParent = hParentGroupe(membres);
  // Every member moves in one batch of deferred window positions.
  HDWP hLot = BeginDeferWindowPos(static_cast<int>(membres.size()));
  CValeur valeur;
  valeur.SetEntier(bVisible ? 1 : 0);
  for (CChamp* pclMembre : garde) {
    if (hLot && pclMembre->hGetHwnd() && GetParent(pclMembre->hGetHwnd()) == hParent) {
      pclMembre->SetVisible(bVisible, &hLot, hParent);
    } else {
      CXError erreur;
      pclMembre->bSetProprieteParId(Property::Visible, valeur, &erreur);
    }
  }
  if (hLot) EndDeferWindowPos(hLot);
}

CObjet& CFenetre::ObjetFenetre() { return *this; }

// ---- Child windows

bool CFenetre::bEstAffichee() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return false;
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  if (!GetWindowPlacement(hWnd, &placement)) return false;
  switch (placement.showCmd) {
    case SW_SHOWNORMAL:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMAXIMIZED:
    case SW_SHOW:
    case SW_RESTORE:
      return true;
    default:
      return false;
  }
}

bool CFenetre::bAFenetreFilleVisible() {
  if (!gpclContexteApplication) return false;
  ox::ReferenceSnapshot<CFenetre> fenetres;
  gpclContexteApplication->CopieListe(fenetres, this);
  bool bTrouvee = false;
  for (CFenetre* pclFenetre : fenetres)
    if (pclFenetre->Mdi().pclFenetreParente == this && pclFenetre->bEstAffichee()) bTrouvee = true;
  return bTrouvee;
}

// ---- Menu lookups

COptionMenu* CFenetre::pclChercheOptionMenuId(uint16_t nIdentifiant) {
  // An MDI child that finds nothing asks the MDI frame above it, and so on.
  for (CFenetre* pclFenetre = this; pclFenetre;
       pclFenetre = pclFenetre->Mdi().bFilleMdi() ? pclFenetre->Mdi().pclPremierActif : nullptr) {
    if (CMenu* pclMenu = pclFenetre->Menus().pclMenuPrincipal)
      if (COptionMenu* pclOption = pclMenu->pclChercheId(nIdentifiant)) return pclOption;
    for (CMenu* pclMenu : pclFenetre->Menus().lstMenusSupplementaires)
      if (COptionMenu* pclOption = pclMenu->pclChercheId(nIdentifiant)) return pclOption;
  }
  return nullptr;
}

COptionMenu* CFenetre::pclChercheOptionMenuTouches(const wchar_t* pszChemin) {
  if (!pszChemin || !pszChemin[0]) return nullptr;
  const auto Cherche = [&](CMenu* pclMenu) -> COptionMenu* {
    if (!pclMenu) return nullptr;
    // A path of one character that is the menu's own key answers the menu.
    if (!pszChemin[1] && cTouche(*pclMenu) == towupper(pszChemin[0])) return pclMenu;
    return pclSuitChemin(*pclMenu, pszChemin);
  };
  for (CFenetre* pclFenetre = this; pclFenetre;
       pclFenetre = pclFenetre->Mdi().bFilleMdi() ? pclFenetre->Mdi().pclPremierActif : nullptr) {
    if (COptionMenu* pclOption = Cherche(pclFenetre->Menus().pclMenuPrincipal)) return pclOption;
    for (CMenu* pclMenu : pclFenetre->Menus().lstMenusSupplementaires)
      if (COptionMenu* pclOption = Cherche(pclMenu)) return pclOption;
  }
  return nullptr;
}

CMenu* CFenetre::pclChercheMenuSupplementaire(const wchar_t* pszNom, CChamp* pclProprietaire) {
  for (CMenu* pclMenu : Menus().lstMenusSupplementaires) {
    CChaine sNom;
    sNom.Affecte(pclMenu->pszGetNom());
    if (!sNom.bEgalSansCasse(pszNom ? pszNom : L"")) continue;
    if (pclProprietaire && pclMenu->pclGetControleContexte() != pclProprietaire) continue;
    return pclMenu;
  }
  return nullptr;
}

CMenu* CFenetre::pclChercheMenuSupplementairePlus(const wchar_t* pszNom, CChamp* pclProprietaire) {
  if (!pszNom) return nullptr;
  const size_t nLongueur = wcslen(pszNom);
  // A "+" before or after the name finds the menu of the bare name, whatever its owner.
  if (nLongueur > 0 && pszNom[0] == L'+') return pclChercheMenuSupplementaire(pszNom + 1, nullptr);
  if (nLongueur > 0 && pszNom[nLongueur - 1] == L'+') {
    CChaine sNom;
    sNom.AffecteN(pszNom, static_cast<int32_t>(nLongueur - 1));
    return pclChercheMenuSupplementaire(sNom.pszOuVide(), nullptr);
  }
  return pclChercheMenuSupplementaire(pszNom, pclProprietaire);
}

COptionMenu* CFenetre::pclChercheOptionMenuSupplementaire(const wchar_t* pszNom) {
  for (CMenu* pclMenu : Menus().lstMenusSupplementaires)
    if (COptionMenu* pclOption = pclMenu->pclChercheNom(pszNom)) return pclOption;
  return nullptr;
}

bool CFenetre::bRetireMenuSupplementaire(const wchar_t* pszNom) {
  CListeChainee<CMenu*>& liste = Menus().lstMenusSupplementaires;
  int32_t nIndice = 0;
  for (CMenu* pclMenu : liste) {
    CChaine sNom;
    sNom.Affecte(pclMenu->pszGetNom());
    if (sNom.bEgalSansCasse(pszNom ? pszNom : L"")) {
      liste.pVaA(nIndice);
      liste.SupprimeCourant();
      pclMenu->nLibereReference();
      return true;
    }
    ++nIndice;
  }
  return false;
}

// ---- Copies and saving

void CFenetre::DupliqueDans(CFenetre* pclCible) {
  if (!pclCible || pclCible == this) return;
  CFluxMemoire flux;
  EcritBloc(flux, false);
  flux.nRembobine();
  pclCible->Liens().nPageCode = Liens().nPageCode;
  pclCible->bChargeDepuisFlux(flux);
}

void CFenetre::SauveDansTampon(CTampon& tampon) {
  // A window marked by the runtime saves the region that its shape gives now.
  if (m_liens.bFenetreMarquee) MetAJourRegion(true);
  CFluxMemoire flux;
  EcritBloc(flux, true);
  // Finishing the stream completes its packed output.
  const uint32_t nTaille = flux.nRembobine();
  tampon.AffecteOctets(flux.pDonnees(), nTaille);
}

// ---- The controls' zone, the menu bar and the buttons

void CFenetre::SetZoneChamps(RECT& rc) {
  RECT& zone = Taille().rcZoneChamps;
  zone = rc;
  if (zone.right < 0) zone.right = 0;
  if (zone.bottom < 0) zone.bottom = 0;
  if (const HWND hClient = hGetClientMDI()) {
    RECT rcZone{};
    GetRectZoneChamps(rcZone);
    SetWindowPos(hClient, nullptr, rcZone.left, rcZone.top, rcZone.right - rcZone.left, rcZone.bottom - rcZone.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(hClient, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
  if (hGetHwnd()) Invalide(nullptr, ox::kInvalidateErase);
}

void CFenetre::AppliqueMenu() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // A menu bar laid out inside the custom shape is a control of its own; any other window's bar control goes.
  if (bMenuDansForme())
    MetAJourBarreMenu();
  else
    DetruitBarreMenu();
  if (GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_CHILD) {
    // A child window has no menu bar: its frame is computed again.
    RafraichitCadre();
    return;
  }
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  SetMenu(hWnd, pclMenu && pclMenu->nGetNbOptions() > 0 ? hGetMenuNatif() : nullptr);
}

void CFenetre::ListeBoutons(CChaine& sListe) {
  for (CChamp* pclChamp : FocusFenetre().lstChamps) {
    if (pclChamp->nGetTypeChamp() != static_cast<int32_t>(ox::ControlType::Button)) continue;
    CChaine sNom;
    pclChamp->GetNomComplet(sNom);
    CChampStandard* pclStandard = pclChamp->pclGetSupport();
    const int32_t nRaccourci = pclStandard ? pclStandard->Description().nRaccourci : ox::kNoShortcut;
    const int32_t nRaccourciUtilisateur = pclChamp->nGetRaccourciUtilisateur();
    if (!sListe.bVide()) sListe.Ajoute(kFinLigne);
    sListe.AjouteFormate(L"%s\t%d\t%d", sNom.pszOuVide(), nRaccourci, nRaccourciUtilisateur);
  }
}

bool CFenetre::bNomConnuDuProjet() {
  if (!m_liens.pclProjet) return false;
  IProjetVM* pclProjet = static_cast<IObjetFenetreVM*>(m_liens.pclProjet)->pclGetProjet(0);
  if (!pclProjet || pclProjet->nGetVersion() < ox::kProjectVersionWithNameTest) return false;
  return pclProjet->bConnaitNom(pszGetNom()) != 0;
}

// The window's lookup of any of its objects by name: its controls, its groups, its named sub-objects, its menus
// and their options, the window itself, the MDI frame's menu for a child, and other windows.
CObjet* CFenetre::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  if (CObjet* pclTrouve = ox::pclChercheChezProprietaire(*this, m_conteneur, pszNom, nMode)) return pclTrouve;
  if (!pszNom) return nullptr;
  constexpr int32_t kModeMenus = 4;
  constexpr wchar_t kFenetreMenuAide[] = L"FI_MenuHOmbrixHelp";
  if (pszNom[0] && bEstGroupe(pszNom)) return new CElementDefaut(this, pszNom);
  if (pszNom[0]) {
    for (CObjet* pclObjet : m_liens.tabObjetsNommes)
      if (pclObjet && pclObjet->bEstNomme(pszNom)) return pclObjet;
  }
  for (CMenu* pclMenu : Menus().lstMenusSupplementaires)
    if (pclMenu->bEstNomme(pszNom)) return pclMenu;
  if (CMenu* pclPrincipal = Menus().pclMenuPrincipal) {
    if (COptionMenu* pclOption = pclPrincipal->pclChercheNom(pszNom)) {
      if (nMode == ox::kFindChildren || nMode == kModeMenus || pclOption != pclPrincipal) return pclOption;
      return bEstNomme(pszNom) ? static_cast<CObjet*>(this) : pclPrincipal;
    }
  }
  if (CBarreMessage* pclBarre = Menus().pclBarreEtat; pclBarre && Menus().bBarreEtat)
    if (CCaseBarreEtat* pclCase = pclBarre->pclGetCase(pclBarre->nChercheCase(pszNom))) return pclCase;
  if (nMode != ox::kFindChildren && nMode != kModeMenus && bEstNomme(pszNom)) return this;
  if (Mdi().bFilleMdi()) {
    if (CFenetre* pclCadre = Mdi().pclPremierActif)
      if (CMenu* pclMenu = pclCadre->Menus().pclMenuPrincipal)
        if (COptionMenu* pclOption = pclMenu->pclChercheNom(pszNom)) return pclOption;
  }
  if (nMode == ox::kFindOutward) {
    // TODO(bridge): the window's code object resolves the name, a qualified "Object.Window" through the code object
    // named first, once its interface offers the lookup.
    if (CFenetre* pclFenetre = pclTrouveFenetre(pszNom)) return pclFenetre;
    if (COptionMenu* pclOption = pclChercheOptionMenuSupplementaire(pszNom)) return pclOption;
  }
  if (_wcsicmp(pszNom, kFenetreMenuAide) == 0) return this;
  if (nMode != ox::kFindChildren)
    if (COptionMenu* pclOption = pclChercheOptionMenuSupplementaire(pszNom)) return pclOption;
  // TODO(usermodif): while the end-user modification mode is on, its overlay control answers its own name.
  return nMode == ox::kFindOutward ? CChamp::pclChercheObjet(pszNom, ox::kFindOutward) : nullptr;
}
