// The common layer's share of the control object model: the style element, the lists of numbers and input
// messages, the role casts and the plain answers of the shape.
#include <windows.h>

#include <utility>

#include <ox220obj/control_reference.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_measure.h"
#include "controls/base/control_type.h"
#include "controls/base/control_warnings.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/elements/style_element.h"

namespace {

const int32_t kListeNumerosCommune[] = {ox::kEventReset, ox::kEndOfIdentifierList};

// Mouse, wheel, keyboard and character, focus, scrolling, context menu, move, size and dropped files.
const UINT kMessagesSaisieCommuns[] = {
    WM_MOUSEMOVE,  WM_LBUTTONDOWN,       WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK,
    WM_MOUSEWHEEL, WM_KEYDOWN,           WM_CHAR,      WM_KEYUP,         WM_SYSKEYDOWN,  WM_SYSKEYUP,  WM_SYSCHAR,
    WM_SETFOCUS,   WM_KILLFOCUS,         WM_VSCROLL,   WM_HSCROLL,       WM_CONTEXTMENU, WM_MOVE,      WM_SIZE,
    WM_DROPFILES,  ox::kEndOfMessageList};

}  // namespace

HRESULT CChamp::hrInitialiseStyle() {
  if (FAILED(hrCreeStyle())) return ox::kStyleNotMade;
  // The style element measures and scales for the control, and its frames are the control's.
  if (m_pclStyle) m_pclStyle->SetSourceDPI(pclGetMesure());
  ox::DonneProprietaireStyle(*this);
  return S_OK;
}

HRESULT CChamp::hrCreeStyle() {
  SetStyle(new CElementStyle(pclGetMesure()));
  return S_OK;
}

void CChamp::SetStyle(CElementStyle* pclStyle) {
  if (pclStyle != m_pclStyle) ox::RetireProprietaireStyle(*this);
  if (CElementStyle* pclAncien = std::exchange(m_pclStyle, pclStyle)) pclAncien->nLibereReference();
}

CSourceDPI* CChamp::pclGetMesure() {
  if (!m_pclMesure) m_pclMesure = std::make_unique<CMesureChamp>(*this);
  return m_pclMesure.get();
}

int32_t CMesureChamp::nGetDPI(int32_t nMode) const { return m_champ.nGetDpi(nMode); }

int32_t CMesureChamp::nGetPageCode() const { return static_cast<int32_t>(m_champ.nGetPageCodeFenetre()); }

CTableImagesFenetre* CMesureChamp::pclGetTableImages() const { return m_champ.pclGetTableImages(); }

bool CMesureChamp::bImagesALEchelle() const { return m_champ.bImagesALEchelle(); }

void* CMesureChamp::pclGetChargeurImage() const { return m_champ.pclGetChargeurImage(); }

void CChamp::LibereRendu() {
  ox::RetireProprietaireStyle(*this);
  if (CElementStyle* pclStyle = std::exchange(m_pclStyle, nullptr)) pclStyle->nLibereReference();
}

ox::FrameOwner* ox::pclProprietaireCadres(CChamp& champ) { return static_cast<CMesureChamp*>(champ.pclGetMesure()); }

// Every control's element lays its frames out at the control's DPI: the borders are reserved at that DPI, and
// the bevels and lines keep their pixels inside them (CCadre::GetRectSousTrace gives what the fill must reach).
void ox::DonneProprietaireStyle(CChamp& champ) {
  CElementStyle* pclStyle = champ.pclGetStyle();
  if (pclStyle) pclStyle->SetChampProprietaire(pclProprietaireCadres(champ));
}

// Only an element whose frames are still the control's is let go: an element that the control shares with the
// control it belongs to (an embedded scroll bar's) keeps that control as its owner.
void ox::RetireProprietaireStyle(CChamp& champ) {
  CElementStyle* pclStyle = champ.pclGetStyle();
  if (pclStyle && pclStyle->cadre().pclProprietaire == pclProprietaireCadres(champ))
    pclStyle->SetChampProprietaire(nullptr);
}

void ox::ChargeImagesStyle(CChamp& champ) {
  CElementStyle* pclStyle = champ.pclGetStyle();
  if (pclStyle && pclStyle->cadre().pclProprietaire == pclProprietaireCadres(champ))
    pclStyle->SetChampProprietaire(pclProprietaireCadres(champ));
}

int32_t CMesureChamp::nDpiDepuis96(int32_t longueur) const { return m_champ.nDpiDepuis96(longueur); }

bool CMesureChamp::bAFenetreSysteme() const { return m_champ.bAFenetreSysteme(); }

bool CMesureChamp::bResoutNomImage(CChaine& nom) const { return ox::bResoutNomImageFenetre(m_champ, nom); }

// The picture file is loaded by the application's image module under the control's redirected name; the frame's
// own display parameters stay with its nine-zone image, which draws the picture with them.
IImagePeintre* CMesureChamp::pclChargeImage(const wchar_t* nom, CParamImage& /*parametres*/) const {
  if (!nom || !*nom || !gpclContexteApplication) return nullptr;
  CChaine sTraduit;
  if (m_champ.bTraduitNomImage(nom, sTraduit)) nom = sTraduit.pszOuVide();
  IImagePeintre* pclImage = nullptr;
  SIZE taille{};
  gpclContexteApplication->nChargeImageFichier(nullptr, nom, 0, &pclImage, &taille, 0, 0);
  return pclImage;
}

void CMesureChamp::Avertit(uint32_t warning, const wchar_t* name) const {
  ErreurAvertissement(&m_champ, false, warning, name ? name : L"");
}

const int32_t* CChamp::pnGetListeNumeros1() const { return kListeNumerosCommune; }

const int32_t* CChamp::pnGetListeNumeros2() const { return nullptr; }

const UINT* CChamp::pnGetMessagesSaisie() { return kMessagesSaisieCommuns; }

bool CChamp::bEstMessageSaisie(UINT nMessage) {
  for (const UINT* pnMessage = pnGetMessagesSaisie(); pnMessage && *pnMessage != ox::kEndOfMessageList; ++pnMessage)
    if (*pnMessage == nMessage) return true;
  return false;
}

CChampStandard* CChamp::pclGetSupport() { return nullptr; }
CChampWin32* CChamp::pclGetChampWin32() { return nullptr; }
CChampListe* CChamp::pclGetChampListe() { return nullptr; }
CChampTable* CChamp::pclGetChampTable() { return nullptr; }
CChamp* CChamp::pclGetChampLibelle() { return nullptr; }
bool CChamp::bEstAscenseur() { return false; }

bool CChamp::bEstSuspendu() const { return (m_etat.nDrapeauxChamp & ox::kControlFlagSuspended) != 0; }

bool CChamp::bCreeALExecution() const { return m_etat.bCreeEnExecution; }

void CChamp::SetCreeALExecution(bool bCree) { m_etat.bCreeEnExecution = bCree; }

void CChamp::SetSuspendu(bool bSuspendu) {
  if (bSuspendu)
    m_etat.nDrapeauxChamp |= ox::kControlFlagSuspended;
  else
    m_etat.nDrapeauxChamp &= static_cast<uint8_t>(~ox::kControlFlagSuspended);
}

// The window-flag bits of the ordinary layer: the other classes keep them clear.
bool CChamp::bRedessinDemande() { return false; }
bool CChamp::bEstSousChamp() { return false; }
void CChamp::SetSurvol(bool) {}
bool CChamp::bOptionGroupe() const { return m_etat.bOptionGroupe; }
void CChamp::SetOptionGroupe(bool bGroupe) { m_etat.bOptionGroupe = bGroupe; }

int32_t CChamp::SetHauteurMin(int32_t nHauteur96) { return m_geometrie.nHauteurMin96 = nHauteur96; }
int32_t CChamp::SetLargeurMin(int32_t nLargeur96) { return m_geometrie.nLargeurMin96 = nLargeur96; }

bool CChamp::bEstVisibleRelais() { return bEstVisible(); }
// Only a window told that it took the focus asks the system: the question costs a trip to it, and a window paints
// asking it.
bool CChamp::bAFocus() { return hGetHwnd() && bFocusSignale() && GetFocus() == hGetHwnd(); }
HWND CChamp::hGetHwndControle() { return hGetHwnd(); }
HWND CChamp::hGetHwndRelais() { return hGetHwndControle(); }
CChamp* CChamp::pclGetObjetEchelle() { return pclGetObjetComplet(); }

bool CChamp::bModeRecouvrement() { return false; }
bool CChamp::bRepeintDessus() { return false; }
void CChamp::SetJeuCaracteres(int32_t) {}
bool CChamp::bEditionEnCours() { return false; }
void CChamp::ExecuteOptionAssociee(void*) {}
int32_t CChamp::nGetLargeurOptionAssociee() { return 0; }
bool CChamp::bHebergeFenetreInterne() { return false; }
bool CChamp::bAvertissementParFenetre() { return false; }
void* CChamp::pclGetInterfaceElements() { return nullptr; }
void* CChamp::pclGetInterfaceConteneur() { return nullptr; }

CObjet* CChamp::pclGetElement(int32_t nIndice, CXError* pclErreur) {
  // A control that shows a list's rows one at a time (in a table's break zone) has that list's rows as elements.
  if (CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur) {
    CXError erreur;
    if (void* pclInterface = pclConteneur->Proprietaire().pclGetElementLigneListe(nIndice, &erreur))
      // The interface's reference on the row element becomes the caller's.
      return static_cast<IReferenceChamp*>(pclInterface)->pclGetElement();
    if (uint32_t(erreur.nIdentifiant) != 0) {
      if (pclErreur) *pclErreur = erreur;
      return nullptr;
    }
  }
  if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNotAvailable, pszGetNom());
  return nullptr;
}
