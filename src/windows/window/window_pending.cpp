// Temporary answers of the window's overrides whose bodies are still to come. Each group names the file where its
// bodies belong; whoever writes a body there deletes its entry here in the same commit. A control-layer virtual
// answers as the control layer does; a role answers as a window without that feature.
#include <windows.h>

#include <vector>

#include "controls/base/control_container.h"
#include "windows/window/window.h"

// TODO(windows): window_services.cpp.
bool CFenetre::bInfoBulleGardeMouvement() { return CChamp::bInfoBulleGardeMouvement(); }
bool CFenetre::bDiagnostic() { return CChamp::bDiagnostic(); }
bool CFenetre::bEstZoome() { return CChamp::bEstZoome(); }
int32_t CFenetre::nGetZoomPropre() { return CChamp::nGetZoomPropre(); }
int32_t CFenetre::nGetZoomPolicePropre() { return CChamp::nGetZoomPolicePropre(); }
int32_t CFenetre::nGetReferenceEchellePropre() { return CChamp::nGetReferenceEchellePropre(); }
int32_t CFenetre::nGetPageCodePropre() { return CChamp::nGetPageCodePropre(); }
int32_t CFenetre::nGetEchelleFixePropre() { return CChamp::nGetEchelleFixePropre(); }
bool CFenetre::bDrapeauAcceptation() { return CChamp::bDrapeauAcceptation(); }
ox::IStatistiquesFenetre* CFenetre::pclGetStatistiques() { return CChamp::pclGetStatistiques(); }
bool CFenetre::bMemorisationDesactivee() { return CChamp::bMemorisationDesactivee(); }
bool CFenetre::bLitOptionChamp(CChamp* pclChamp, int32_t nOption, bool& bTrouve, CValeur& valeur) {
  return CChamp::bLitOptionChamp(pclChamp, nOption, bTrouve, valeur);
}
bool CFenetre::bEcritOptionChamp(CChamp* pclChamp, int32_t nOption, const CValeur& valeur) {
  return CChamp::bEcritOptionChamp(pclChamp, nOption, valeur);
}
CEnsemble128* CFenetre::pclGetEnsembleBloquePropre() { return CChamp::pclGetEnsembleBloquePropre(); }
void* CFenetre::pclGetContexteExecution() { return CChamp::pclGetContexteExecution(); }
void* CFenetre::pclGetContexteDonnees() { return CChamp::pclGetContexteDonnees(); }
CInfoBulle* CFenetre::pclGetInfoBulle() { return CChamp::pclGetInfoBulle(); }
bool CFenetre::bAMenuAutomatique() { return CChamp::bAMenuAutomatique(); }
bool CFenetre::bAccepteNotification(CChamp* pclChamp, int32_t nCode) {
  return CChamp::bAccepteNotification(pclChamp, nCode);
}
bool CFenetre::bRefuseMessagesChamps() { return false; }
const wchar_t* CFenetre::pszGetChampClicDroitDefaut() { return nullptr; }
bool CFenetre::bSansImages() { return ox::WindowDisplayServices::bSansImages(); }
void CFenetre::SetEnMiseAJour(bool bEnCours) { ox::WindowDisplayServices::SetEnMiseAJour(bEnCours); }

// TODO(windows): window_remembered.cpp.
void CFenetre::GetNomSauvegarde(CChaine& sNom) { CChamp::GetNomSauvegarde(sNom); }
void CFenetre::MemoriseValeurListe(CChamp* pclChamp) { CChamp::MemoriseValeurListe(pclChamp); }

// TODO(windows): window_focus.cpp.
void CFenetre::SetRaisonFocus(int32_t nRaison) { CChamp::SetRaisonFocus(nRaison); }
void CFenetre::SetChampFocusDemande(CChamp* pclChamp) { CChamp::SetChampFocusDemande(pclChamp); }
bool CFenetre::DonneFocus(int32_t nMode, CChamp** ppclCible) { return CChamp::DonneFocus(nMode, ppclCible); }
bool CFenetre::bDevientFenetreCourante() { return CChamp::bDevientFenetreCourante(); }
CChamp* CFenetre::pclGetChampEnCours() { return ox::WindowDisplayServices::pclGetChampEnCours(); }
void CFenetre::SetChampEnCours(CChamp* pclChamp) { ox::WindowDisplayServices::SetChampEnCours(pclChamp); }
CChamp* CFenetre::pclGetDernierChampFocus() { return ox::WindowDisplayServices::pclGetDernierChampFocus(); }
CChamp* CFenetre::pclGetCibleFocus() { return ox::WindowDisplayServices::pclGetCibleFocus(); }
bool CFenetre::bVerrouFocus() { return ox::WindowDisplayServices::bVerrouFocus(); }

// TODO(windows): window_walks.cpp.
void CFenetre::GetNomComplet(CChaine& sDestination) { CChamp::GetNomComplet(sDestination); }
CObjet* CFenetre::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  return CChamp::pclChercheObjet(pszNom, nMode);
}
CObjet& CFenetre::ObjetFenetre() { return *this; }
void CFenetre::ListeControlesGroupe(const wchar_t* /*pszGroupe*/, std::vector<CChamp*>& controles) {
  controles.clear();
}
int32_t CFenetre::nGetEtatGroupe(const wchar_t* /*pszGroupe*/) { return 0; }
bool CFenetre::bGroupeVisible(const wchar_t* /*pszGroupe*/) { return false; }
bool CFenetre::bGroupeEtatCoche(const wchar_t* /*pszGroupe*/) { return false; }
void CFenetre::ImposeNiveauGroupe(const wchar_t* /*pszGroupe*/, int32_t /*nNiveau*/) {}
void CFenetre::GetRectangleGroupe(const wchar_t* /*pszGroupe*/, CRectangle& /*rc*/, uint32_t /*nDrapeaux*/) {}
void CFenetre::SetProprieteGroupe(const wchar_t* /*pszGroupe*/, Property /*nPropriete*/, CValeur& /*valeur*/) {}
bool CFenetre::bGetProprieteGroupe(const wchar_t* /*pszGroupe*/, Property /*nPropriete*/, CValeur& /*valeur*/) {
  return false;
}
void CFenetre::SetVisibleGroupe(const wchar_t* /*pszGroupe*/, bool /*bVisible*/) {}

// TODO(windows): window_size.cpp.
bool CFenetre::bZoomMolette(ox::WheelEvent& /*evenement*/) { return false; }

// TODO(windows): window_menus.cpp.
void CFenetre::PeintNonClient(HDC hdc, int32_t x, int32_t y) { CChamp::PeintNonClient(hdc, x, y); }
void CFenetre::SetChampMenuContextuel(CChamp* /*pclChamp*/) {}
CChamp* CFenetre::pclPrendChampMenuContextuel() { return nullptr; }
ox::MenuCommandOutcome CFenetre::ExecuteCommandeMenu(UINT /*nCommande*/) { return ox::MenuCommandOutcome::kNoOption; }
const wchar_t* CFenetre::pszNomMenuPopup(int32_t /*nIdentifiant*/) { return nullptr; }
bool CFenetre::bAMenuPopup(const CChamp& /*champ*/, const wchar_t* /*pszNom*/) { return false; }
void CFenetre::AjouteNote(CChamp& /*champ*/) {}
bool CFenetre::bAfficheAideMenu(UINT /*nElement*/, UINT /*nDrapeaux*/, HMENU /*hMenu*/) { return false; }
void CFenetre::EffaceAideMenu() {}
int32_t CFenetre::nChercheCaractereMenu(HMENU /*hMenu*/, wchar_t /*cCaractere*/) { return -1; }

// TODO(windows): window_messages.cpp.
bool CFenetre::TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  return CChamp::TraiteMessage(nMessage, wParam, lParam, lResultat);
}
CFenetreWin::Traitement CFenetre::pfnGetTraitement(UINT nMessage) { return CChamp::pfnGetTraitement(nMessage); }
bool CFenetre::bInfoBulleRepond(const NMHDR& /*entete*/, LRESULT& /*lResultat*/) { return false; }
bool CFenetre::bACodeEvenement(int32_t /*nEvenement*/) { return false; }
ox::CurrentEventRecord& CFenetre::EvenementCourant() {
  static ox::CurrentEventRecord enregistrement;
  return enregistrement;
}
bool CFenetre::bExecuteEvenementMessage(UINT /*nMessage*/, CChamp& /*champ*/, int32_t /*nMode*/, bool& bStop) {
  bStop = false;
  return false;
}
OXPFN_ObservateurEvenement CFenetre::pfnGetObservateurEvenement(int32_t& nDrapeau) {
  nDrapeau = 0;
  return nullptr;
}
OXMOT CFenetre::nGetProcedureEvenement(const CChamp& /*champ*/, int32_t /*nEvenement*/, int32_t /*nMode*/) { return 0; }

// TODO(windows): window_keyboard.cpp.
bool CFenetre::bTraiteTouche(WPARAM /*nTouche*/, LPARAM /*nDonnees*/, int32_t /*nMode*/) { return false; }
bool CFenetre::bTraiteToucheSysteme(WPARAM /*nTouche*/, LPARAM /*nDonnees*/) { return false; }
bool CFenetre::bTraiteRaccourci(WPARAM /*nTouche*/, LPARAM /*nDonnees*/) { return false; }

// TODO(windows): window_frame.cpp.
void CFenetre::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) { CChamp::AjusteStyles(nStyle, nStyleEtendu); }
void CFenetre::SignaleActivationZoom(bool bActive) { ox::WindowDisplayServices::SignaleActivationZoom(bActive); }

// TODO(windows): window_services.cpp, help.
const wchar_t* CFenetre::pszGetFichierAide() { return nullptr; }
int32_t CFenetre::nGetGenreFenetre() { return 0; }
bool CFenetre::bAppelleHtmlHelp(HWND /*hFenetre*/, const wchar_t* /*pszFichier*/, UINT /*nCommande*/,
                                DWORD_PTR /*nDonnees*/) {
  return false;
}

// TODO(windows): window_display.cpp.
void CFenetre::FermeListeDeroulante() { ox::WindowDisplayServices::FermeListeDeroulante(); }
void CFenetre::SetEtat(int32_t nEtat) { CChamp::SetEtat(nEtat); }

// TODO(windows): window_container.cpp.
bool CFenetre::bProprietaireVisible() { return false; }
bool CFenetre::bProprietaireAffiche() { return bProprietaireVisible(); }
bool CFenetre::bProprietaireActif() { return true; }
bool CFenetre::bProprietaireInactif() { return false; }
HWND CFenetre::hGetHwndProprietaire() { return hGetHwnd(); }
void CFenetre::AjouteOrigineClient(POINT& /*point*/) {}
bool CFenetre::bSansIndexation(int32_t) { return false; }
bool CFenetre::bSansInscription() { return false; }
uint32_t CFenetre::nOptionsAjoutSimple() { return 0; }
void CFenetre::PrepareAjout(CChamp&, uint32_t) {}
void CFenetre::TermineAjout(CChamp&, uint32_t) {}
void CFenetre::FinChargement(CConteneurChamps& conteneur) { ox::IProprietaireConteneur::FinChargement(conteneur); }
void CFenetre::NotifieCreation(CChamp&) {}
void CFenetre::OnChampSupprime(CChamp* pclChamp) { CChamp::OnChampSupprime(pclChamp); }

// TODO(windows): window_interface.cpp.
void* CFenetre::pclCreeInterface() { return CChamp::pclCreeInterface(); }

// Operations that other concerns are building, answered here until their files bring them.
