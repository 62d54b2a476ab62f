// The window's interface object.
#include "windows/window/window_interface.h"

#include <wchar.h>

#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "core/strings/text_compare.h"
#include "draw/styles/style_list.h"
#include "windows/menu/menu.h"
#include "windows/message_bar/message_bar.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"

namespace {
constexpr uint32_t kComparaisonNoms = 3;

bool bNomsEgaux(const wchar_t* pszA, const wchar_t* pszB) {
  return pszA && pszB && nCompareTexteVM(pszA, pszB, kComparaisonNoms) == 0;
}
}  // namespace

CInterfaceFenetre::CInterfaceFenetre(CFenetre& fenetre) : CInterfaceChamp(fenetre) {}

CFenetre& CInterfaceFenetre::Fenetre() const { return static_cast<CFenetre&>(Champ()); }

// ---- Loading, opening, running

void CInterfaceFenetre::EcritDansTampon(CTampon& tampon) { Fenetre().SauveDansTampon(tampon); }

void CInterfaceFenetre::LitDepuisTampon(CTampon& tampon) { Fenetre().ChargeDepuisTampon(tampon); }

int32_t CInterfaceFenetre::bCreeEtOuvre(bool bFenetrePrincipale, void* pclContexteAppelant) {
  try {
    return Fenetre().bCreeEtOuvre(bFenetrePrincipale, pclContexteAppelant);
  } catch (const CXError&) {
    return 0;
  }
}

void CInterfaceFenetre::BoucleModale() { Fenetre().BoucleModale(); }

void CInterfaceFenetre::Duplique(CInterfaceFenetre& cible) { Fenetre().DupliqueDans(&cible.Fenetre()); }

void CInterfaceFenetre::Ferme() { Fenetre().Ferme(0); }

void CInterfaceFenetre::MetAuPremierPlan() { Fenetre().MetAuPremierPlan(); }

void CInterfaceFenetre::Marque() { Fenetre().Liens().bFenetreMarquee = 1; }

// ---- Description fields

void CInterfaceFenetre::Restyle() {
  CFenetre& fenetre = Fenetre();
  const HWND hWnd = fenetre.hGetHwnd();
  if (!hWnd) return;
  // The window's own bits of the current style stay (visibility, child state); the computed ones are applied.
  DWORD nStyle = static_cast<DWORD>(GetWindowLongW(hWnd, GWL_STYLE)) & (WS_VISIBLE | WS_CHILD | WS_DISABLED);
  DWORD nStyleEtendu = 0;
  fenetre.AjusteStyles(nStyle, nStyleEtendu);
  SetWindowLongW(hWnd, GWL_STYLE, static_cast<LONG>(nStyle));
  SetWindowLongW(hWnd, GWL_EXSTYLE, static_cast<LONG>(nStyleEtendu));
  SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void CInterfaceFenetre::SetOptionCadre(int32_t& nChamp, bool bValeur) {
  const int32_t nValeur = bValeur ? 1 : 0;
  if (nChamp == nValeur) return;
  nChamp = nValeur;
  Restyle();
}

void CInterfaceFenetre::SetEtatOuverture(int32_t nEtat) { Fenetre().Ouverture().nEtatOuverture = nEtat; }
int32_t CInterfaceFenetre::nGetEtatOuverture() const { return Fenetre().Ouverture().nEtatOuverture; }
void CInterfaceFenetre::SetApercu(bool bApercu) { Fenetre().Ouverture().bApercu = bApercu ? 1 : 0; }
bool CInterfaceFenetre::bGetApercu() const { return Fenetre().Ouverture().bApercu != 0; }
void CInterfaceFenetre::SetBarreTitre(bool bActive) { SetOptionCadre(Fenetre().Cadre().bBarreTitre, bActive); }
void CInterfaceFenetre::SetMenuSysteme(bool bActive) { SetOptionCadre(Fenetre().Cadre().bMenuSysteme, bActive); }
void CInterfaceFenetre::SetBoutonIconiser(bool bActive) { SetOptionCadre(Fenetre().Cadre().bBoutonIconiser, bActive); }
void CInterfaceFenetre::SetBoutonAgrandir(bool bActive) { SetOptionCadre(Fenetre().Cadre().bBoutonAgrandir, bActive); }
void CInterfaceFenetre::SetBoutonAide(bool bActive) { SetOptionCadre(Fenetre().Cadre().bBoutonAide, bActive); }

void CInterfaceFenetre::SetCadre(int32_t nCadre) {
  if (Fenetre().Cadre().nCadre == nCadre) return;
  Fenetre().Cadre().nCadre = nCadre;
  Restyle();
}

void CInterfaceFenetre::SetModeAffichage(int32_t nMode) {
  Fenetre().Ouverture().nModeAffichage = nMode;
  Restyle();
}

void CInterfaceFenetre::SetValeur2Version7016(int32_t nValeur) {
  Fenetre().Description().nValeur2Version7016 = nValeur;
  Restyle();
}

void CInterfaceFenetre::SetRectZoneChamps(const RECT& rc) {
  RECT zone = rc;
  Fenetre().SetZoneChamps(zone);
}

void CInterfaceFenetre::GetRectZoneChamps(RECT& rc) const { rc = Fenetre().Taille().rcZoneChamps; }

void CInterfaceFenetre::SetFenetreParente(CInterfaceFenetre* pclParente) {
  Fenetre().SetFenetreParente(pclParente ? &pclParente->Fenetre() : nullptr);
}

void CInterfaceFenetre::SetDpi(int32_t nDpi) { Fenetre().Taille().nDpiX = Fenetre().Taille().nDpiY = nDpi; }
int32_t CInterfaceFenetre::nGetDpi() const { return Fenetre().Taille().nDpiY; }

void CInterfaceFenetre::SetPourcentage(int32_t nPourcentage) {
  if (nPourcentage < ox::kPercentageLowest || nPourcentage > ox::kPercentageHighest) return;
  Fenetre().Description().nPourcentage = nPourcentage;
}
int32_t CInterfaceFenetre::nGetPourcentage() const { return Fenetre().Description().nPourcentage; }

void CInterfaceFenetre::SetDureeEffetOuverture(int32_t nCentiemes) {
  Fenetre().Effets().nDureeEffetOuverture = nCentiemes * ox::kEffectDurationScale;
}
int32_t CInterfaceFenetre::nGetDureeEffetOuverture() const {
  return Fenetre().Effets().nDureeEffetOuverture / ox::kEffectDurationScale;
}
void CInterfaceFenetre::SetDureeEffetFermeture(int32_t nCentiemes) {
  Fenetre().Effets().nDureeEffetFermeture = nCentiemes * ox::kEffectDurationScale;
}
int32_t CInterfaceFenetre::nGetDureeEffetFermeture() const {
  return Fenetre().Effets().nDureeEffetFermeture / ox::kEffectDurationScale;
}

// ---- Menus

CMenu* CInterfaceFenetre::pclGetMenuPrincipal() const { return Fenetre().Menus().pclMenuPrincipal; }

CMenu* CInterfaceFenetre::pclGetMenuSupplementaire(const wchar_t* pszNom) const {
  for (CMenu* pclMenu : Fenetre().Menus().lstMenusSupplementaires)
    if (bNomsEgaux(pclMenu->pszGetNom(), pszNom)) return pclMenu;
  return nullptr;
}

void CInterfaceFenetre::AjouteMenuSupplementaire(CMenu& menu) {
  menu.AjouteReference();
  CListeChainee<CMenu*>& menus = Fenetre().Menus().lstMenusSupplementaires;
  if (menus.nNombre() > 0) menus.pVaA(menus.nNombre() - 1);
  menus.pInsere(&menu, false);
}

const wchar_t* CInterfaceFenetre::pszGetMenuSupplementaire(int32_t nIndice) const {
  CListeChainee<CMenu*>& menus = Fenetre().Menus().lstMenusSupplementaires;
  if (nIndice < 0 || nIndice >= menus.nNombre()) return nullptr;
  return (*menus.pVaA(nIndice))->pszGetNom();
}

bool CInterfaceFenetre::bRetireMenuSupplementaire(const wchar_t* pszNom) {
  CListeChainee<CMenu*>& menus = Fenetre().Menus().lstMenusSupplementaires;
  for (int32_t i = 0; i < menus.nNombre(); ++i) {
    CMenu* pclMenu = *menus.pVaA(i);
    if (!bNomsEgaux(pclMenu->pszGetNom(), pszNom)) continue;
    menus.SupprimeCourant();
    pclMenu->SetFenetre(nullptr, 0);
    pclMenu->nLibereReference();
    return true;
  }
  return false;
}

// ---- Status-bar panes

int32_t CInterfaceFenetre::nAjoutePanneau(const wchar_t* pszNom, int32_t nLargeur, uint32_t nCouleur) {
  CBarreMessage* pclBarre = Fenetre().Menus().pclBarreEtat;
  return pclBarre ? pclBarre->nAjouteCase(pszNom, nLargeur, nCouleur) : -1;
}

int32_t CInterfaceFenetre::nChercheIndicePanneau(const wchar_t* pszNom) const {
  CBarreMessage* pclBarre = Fenetre().Menus().pclBarreEtat;
  return pclBarre ? pclBarre->nChercheCase(pszNom) : -1;
}

int32_t CInterfaceFenetre::nGetNbPanneaux() const {
  CBarreMessage* pclBarre = Fenetre().Menus().pclBarreEtat;
  return pclBarre ? pclBarre->nGetNbCases() : 0;
}

// ---- Named sub-objects

CObjet* CInterfaceFenetre::pclAjouteObjetNomme(const wchar_t* pszNom) {
  return Fenetre().pclAjouteElementNomme(pszNom);
}

CObjet* CInterfaceFenetre::pclChercheObjetNomme(const wchar_t* pszNom) const {
  return Fenetre().pclChercheElementNomme(pszNom);
}

bool CInterfaceFenetre::bRetireObjetNomme(const wchar_t* pszNom) {
  CTableau<CObjet*>& objets = Fenetre().Liens().tabObjetsNommes;
  for (int32_t i = 0; i < objets.nNombre(); ++i) {
    CObjet* pclObjet = objets[i];
    if (!pclObjet || !bNomsEgaux(pclObjet->pszGetNom(), pszNom)) continue;
    objets.Supprime(i);
    pclObjet->nLibereReference();
    return true;
  }
  return false;
}

int32_t CInterfaceFenetre::nGetNbObjetsNommes() const { return Fenetre().Liens().tabObjetsNommes.nNombre(); }

CObjet* CInterfaceFenetre::pclGetObjetNomme(int32_t nIndice) const { return Fenetre().pclGetElementNomme(nIndice); }

// ---- Groups

void CInterfaceFenetre::AjouteGroupe(const wchar_t* pszNom) { Fenetre().AjouteGroupe(pszNom); }

void CInterfaceFenetre::RetireGroupe(const wchar_t* pszNom) {
  if (Fenetre().bEstGroupe(pszNom)) Fenetre().RetireGroupeRappel(pszNom);
}

void CInterfaceFenetre::RenommeGroupe(const wchar_t* pszAncien, const wchar_t* pszNouveau) {
  Fenetre().RenommeGroupe(pszAncien, pszNouveau);
}

const wchar_t* CInterfaceFenetre::pszGetGroupe(int32_t nIndice) { return Fenetre().pszGetGroupe(nIndice); }

bool CInterfaceFenetre::bEstGroupe(const wchar_t* pszNom) { return Fenetre().bEstGroupe(pszNom); }

// ---- Icon, scroll bars, anchoring

void CInterfaceFenetre::SetIcone(const wchar_t* pszIcone) {
  CChaine& sIcone = Fenetre().TitreIcones().sIcone;
  const wchar_t* pszNouvelle = pszIcone ? pszIcone : L"";
  if (wcscmp(sIcone.pszOuVide(), pszNouvelle) == 0) return;
  sIcone.Affecte(pszNouvelle);
  if (Fenetre().hGetHwnd()) Fenetre().MetAJourIcones();
}

const wchar_t* CInterfaceFenetre::pszGetIcone() const { return Fenetre().TitreIcones().sIcone.pszOuVide(); }

void CInterfaceFenetre::SetAscenseurs(bool bAscenseurs) { Fenetre().Taille().bAscenseurs = bAscenseurs ? 1 : 0; }
bool CInterfaceFenetre::bGetAscenseurs() const { return Fenetre().Taille().bAscenseurs != 0; }

void CInterfaceFenetre::SetSuitDpiMoniteur(bool bSuit) { Fenetre().Taille().bSuitDpiMoniteur = bSuit ? 1 : 0; }
bool CInterfaceFenetre::bGetSuitDpiMoniteur() const { return Fenetre().Taille().bSuitDpiMoniteur != 0; }

void CInterfaceFenetre::SetMemoriseTaillePosition(bool bMemorise) {
  Fenetre().Memorisation().bMemoriseTaillePosition = bMemorise ? 1 : 0;
}
bool CInterfaceFenetre::bGetMemoriseTaillePosition() const {
  return Fenetre().Memorisation().bMemoriseTaillePosition != 0;
}

void CInterfaceFenetre::SetGroupeCadreMDI(const wchar_t* pszGroupe) {
  Fenetre().Description().sGroupeCadreMDI.Affecte(pszGroupe ? pszGroupe : L"");
}
const wchar_t* CInterfaceFenetre::pszGetGroupeCadreMDI() const {
  return Fenetre().Description().sGroupeCadreMDI.pszOuVide();
}

void CInterfaceFenetre::SetSourisSurBoutonDefaut(bool bActive) {
  Fenetre().Description().bSourisSurBoutonDefaut = bActive ? 1 : 0;
}
bool CInterfaceFenetre::bGetSourisSurBoutonDefaut() const {
  return Fenetre().Description().bSourisSurBoutonDefaut != 0;
}

void CInterfaceFenetre::SetCadreVista(bool bActive) { Fenetre().Description().bCadreVista = bActive ? 1 : 0; }
bool CInterfaceFenetre::bGetCadreVista() const { return Fenetre().Description().bCadreVista != 0; }

void CInterfaceFenetre::SetSansAncrage(bool bSansAncrage) { Fenetre().Taille().bSansAncrage = bSansAncrage ? 1 : 0; }

// ---- Kind, child windows, geometry

void CInterfaceFenetre::SetTypeFenetre(int32_t nType) { Fenetre().SetTypeMDI(nType); }
int32_t CInterfaceFenetre::nGetTypeFenetre() const { return Fenetre().Mdi().nTypeFenetre; }

void CInterfaceFenetre::FermeFenetresFilles() {
  // Over a snapshot: a child that closes leaves the open windows during the walk.
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres)
    if (pclFenetre != &Fenetre() && pclFenetre->Mdi().pclFenetreParente == &Fenetre()) pclFenetre->Ferme(0);
}

void CInterfaceFenetre::SetTailleReference(int32_t nLargeur, int32_t nHauteur) {
  const ox::ControlGeometry& geometrie = Fenetre().Geometrie();
  ox::WindowSize& taille = Fenetre().Taille();
  taille.nLargeurReference = nLargeur - (geometrie.nLargeur - geometrie.nLargeurClient);
  taille.nHauteurReference = nHauteur - (geometrie.nHauteur - geometrie.nHauteurClient);
}

void CInterfaceFenetre::GetRectPoignee(RECT& rc) {
  const ox::ControlGeometry& geometrie = Fenetre().Geometrie();
  const int32_t nCote = MulDiv(ox::kGripSide96, Fenetre().Taille().nDpiX, ox::kDesignDpi);
  rc = {geometrie.nLargeurClient - nCote, geometrie.nHauteurClient - nCote, geometrie.nLargeurClient,
        geometrie.nHauteurClient};
}

void CInterfaceFenetre::ConvertitPoint(POINT& point, int32_t nMode) {
  if (nMode == 1)
    Fenetre().AjouteDecalageCadrePoint(point);
  else if (nMode == 2)
    Fenetre().RetireDecalageCadre(point);
}

void CInterfaceFenetre::ConvertitRect(RECT& rc, int32_t nMode) {
  if (nMode == 1)
    Fenetre().AjouteDecalageCadre(rc);
  else if (nMode == 2)
    Fenetre().RetireDecalageCadreRect(rc);
}

void CInterfaceFenetre::SetTexteVersion7126(int32_t nValeur) {
  Fenetre().Description().sTexteVersion7126.Affecte(nValeur ? L"?" : L"");
}

// ---- Style items

std::vector<int32_t>& CInterfaceFenetre::ListeStyles() {
  Fenetre().CreeListeStyles();
  std::vector<int32_t>& entrees = Fenetre().Description().pclListeStyles->Entrees();
  if (entrees.empty()) entrees.assign(std::begin(ox::kFirstStyleItems), std::end(ox::kFirstStyleItems));
  return entrees;
}
