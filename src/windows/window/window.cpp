// The window object's construction, destruction and kind.
#include "windows/window/window.h"

#include <windows.h>

#include <wctype.h>

#include <memory>
#include <utility>

#include <ox220obj/activity_module.h>
#include <ox220obj/painter_image.h>

#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/simple/window_controls/window_controls.h"
#include "core/colours/colour.h"
#include "core/objects/counted_reference.h"
#include "core/objects/reference_counted.h"
#include "draw/elements/window_elements.h"
#include "draw/layouts/window_layouts.h"
#include "draw/markup/image_table.h"
#include "draw/styles/style_list.h"
#include "draw/tooltips/tooltip.h"
#include "windows/menu/menu.h"
#include "windows/message_bar/message_bar.h"
#include "windows/window/open_windows.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_description.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_interface.h"
#include "windows/window/window_keyboard.h"
#include "windows/window/window_layout_set.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_messages.h"
#include "windows/window/window_modal.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_scrolling.h"
#include "windows/window/window_shadow.h"
#include "windows/window/window_size.h"
#include "windows/window/window_taskbar.h"
#include "windows/window/window_title.h"
#include "windows/window/window_validation.h"

namespace {

// The module text that names the window's kind.
constexpr int32_t kTexteTypeFenetre = 737;
// The colour code of a window's background until its description gives one.
constexpr uint32_t kCouleurFondFenetreInitiale = ox::kCouleur3DFace;
// The window's two identifier lists.
constexpr int32_t kListeIdentifiants1[] = {34, 0, 2, 234, ox::kEndOfIdentifierList};
constexpr int32_t kListeIdentifiants2[] = {13, 11, 12, 17, 238, 245, 246, 247, 264, ox::kEndOfIdentifierList};
// The number of hexadecimal digits of a generated alias.
constexpr int32_t kChiffresAliasGenere = 7;

// The USER32 entries that windows use when the system has them, looked up by every window constructor.
struct EntreesUser32 {
  decltype(&SetLayeredWindowAttributes) pfnSetLayeredWindowAttributes = nullptr;
  decltype(&GetAncestor) pfnGetAncestor = nullptr;
};
EntreesUser32 gEntreesUser32;

template <typename Pointeur>
Pointeur pfnCherche(const char* pszNom) {
  const HMODULE hUser32 = GetModuleHandleW(L"USER32.DLL");
  return hUser32 ? reinterpret_cast<Pointeur>(reinterpret_cast<void*>(GetProcAddress(hUser32, pszNom))) : nullptr;
}

}  // namespace

// The window's state by concern: one block, made with the window and gone with it.
struct CFenetre::Concerns {
  ox::WindowOpening ouverture;
  ox::WindowDescription description;
  ox::WindowSize taille;
  ox::WindowScrolling defilement;
  ox::WindowModal modal;
  ox::WindowClosing fermeture;
  ox::WindowTitle titre;
  ox::WindowPainting peinture;
  ox::WindowFrame cadre;
  ox::WindowMenus menus;
  ox::WindowMessages messages;
  ox::WindowKeyboard clavier;
  ox::WindowFocus focus;
  ox::WindowRemembered memorisation;
  ox::WindowLinks liens;
  ox::WindowMdi mdi;
  ox::WindowTaskbar barreTaches;
  ox::WindowValidation validation;
  ox::WindowEffects effets;
  ox::WindowLayouts agencements;
  // The pictures of the marked-up texts of the window's controls; released with the window.
  CTableImagesFenetre images;
};

CTableImagesFenetre* CFenetre::pclGetTableImages() { return &m_concerns->images; }

bool CFenetre::bImagesALEchelle() { return bEstMisALEchelle(); }

CFenetre::CFenetre(bool /*bDescription*/)
    : m_conteneur(*this),
      m_concerns(std::make_unique<Concerns>()),
      m_ouverture(m_concerns->ouverture),
      m_description(m_concerns->description),
      m_taille(m_concerns->taille),
      m_defilement(m_concerns->defilement),
      m_modal(m_concerns->modal),
      m_fermeture(m_concerns->fermeture),
      m_titre(m_concerns->titre),
      m_peinture(m_concerns->peinture),
      m_cadre(m_concerns->cadre),
      m_menus(m_concerns->menus),
      m_messages(m_concerns->messages),
      m_clavier(m_concerns->clavier),
      m_focus(m_concerns->focus),
      m_memorisation(m_concerns->memorisation),
      m_liens(m_concerns->liens),
      m_mdi(m_concerns->mdi),
      m_barreTaches(m_concerns->barreTaches),
      m_validation(m_concerns->validation),
      m_effets(m_concerns->effets),
      m_agencements(m_concerns->agencements) {
  InitializeCriticalSection(&m_sectionEffet);
  // The window reads the screen's resolution once for the process; 96 when it cannot be read.
  const int32_t nDpi = nGetDpiSysteme(0);
  m_taille.nDpiX = nDpi > 0 ? nDpi : ox::kDesignDpi;
  m_taille.nDpiY = m_taille.nDpiX;
  // A window has no maximum size of its own until its description gives one.
  Geometrie().nLargeurMax96 = ox::kNoMaximumSize;
  Geometrie().nHauteurMax96 = ox::kNoMaximumSize;
  // The main menu: a menu bar with no owner and an empty name, attached to the window.
  m_menus.pclMenuPrincipal = new CMenu(nullptr, L"", 0, nullptr);
  m_menus.pclMenuPrincipal->SetFenetre(this, ox::kProprietaireFenetre);
  // The message bar lives as long as the window; its native window exists only while it is shown.
  m_menus.pclBarreEtat = new CBarreMessage(this);
  // The size grip lives as long as the window; its native window is made at the first grip update.
  m_menus.pclPoignee = new CPoigneeFenetre;
  // A new greying rate repaints the open windows.
  ox::InscritRedessinGrisage();
  gEntreesUser32.pfnSetLayeredWindowAttributes =
      pfnCherche<decltype(&SetLayeredWindowAttributes)>("SetLayeredWindowAttributes");
  gEntreesUser32.pfnGetAncestor = pfnCherche<decltype(&GetAncestor)>("GetAncestor");
}

CFenetre::~CFenetre() {
  // An opening effect's worker may still hold the window: it is stopped and waited for first.
  AttendFinExecutionEffet();
  // The formatting bar lets its current control go before the controls go, and its own controls leave the
  // window's list while the window still keeps that list up to date.
  ox::DetruitBarreRTF(std::exchange(m_menus.pclBarreRTF, nullptr));
  m_fermeture.bEnDestruction = 1;
  RetireFenetre(*this);
  // Messages of the window's last moments still reach the window's own handlers.
  DetruitFenetre();
  // A window that went without its close processing still hands its own data context back, then lets its object
  // in the VM go.
  SetContexteDonnees(nullptr);
  TermineStatistiques();
  LibereMinuterieStatistiques();
  LibereObjetVM();
  // Each named sub-object holds one reference of the window's.
  LibereElementsNommes();
  if (m_validation.nIdMinuterieValidation != 0) {
    KillTimer(hGetHwnd(), m_validation.nIdMinuterieValidation);
    m_validation.nIdMinuterieValidation = 0;
  }
  delete m_pclInfoBulle;
  m_pclInfoBulle = nullptr;
  DetruitResultatsRecherche();
  m_titre.SetGrandeIcone(nullptr, false);
  m_titre.SetPetiteIcone(nullptr, false);
  m_cadre.ptsForme.clear();
  m_cadre.regionFenetre.reset();
  if (auto* pclOmbre = static_cast<COmbreFenetre*>(std::exchange(m_effets.pclOmbre, nullptr))) {
    pclOmbre->Arrete();
    pclOmbre->SetFenetre(nullptr);
    pclOmbre->nLibereReference();
  }
  if (m_cadre.pclSourceImageCadre) {
    m_cadre.imageCadre.SetSource(nullptr);
    static_cast<IImagePeintre*>(std::exchange(m_cadre.pclSourceImageCadre, nullptr))->nLibere();
  }
  LibereClientMDI();
  // The window's own controls leave it before they go.
  DetruitBarreMenu();
  if (CChamp* pclPoignee = std::exchange(m_menus.pclPoignee, nullptr)) {
    pclPoignee->DetruitFenetre();
    pclPoignee->SetConteneur(nullptr);
    pclPoignee->SetFenetreMere(nullptr);
    pclPoignee->nLibereReference();
  }
  // The painting buffers of a window that lost its native window without its destruction message; the auxiliary
  // object goes with its holder.
  LibereDoubleTampons();
  // The menus forget the window first: a menu that others still hold never reaches it again.
  for (CMenu* pclMenu : m_menus.lstMenusSupplementaires) {
    pclMenu->SetFenetre(nullptr, 0);
    pclMenu->nLibereReference();
  }
  m_menus.lstMenusSupplementaires.Vide();
  LibereJaugeBarreEtat();
  if (CBarreMessage* pclBarre = std::exchange(m_menus.pclBarreEtat, nullptr)) pclBarre->nLibereReference();
  delete std::exchange(m_description.pclListeStyles, nullptr);
  m_agencements.TermineTransition();
  ox::Reference<CObjetReference>::Adopt(std::exchange(m_liens.pclProtectionExport, nullptr)).Reset();
  delete std::exchange(m_description.pclSousBloc, nullptr);
  if (IObjetRacine* pclTransmis = std::exchange(m_liens.pclObjetTransmis, nullptr)) pclTransmis->nLibereReference();
  if (IFenetreActivite* pclActivite = std::exchange(m_liens.pclFenetreQRV, nullptr)) pclActivite->Libere();
  // The controls forget their window before they go, so that none asks a window that is being torn down.
  for (CChamp* pclChamp : m_focus.lstChamps) pclChamp->SetFenetreMere(nullptr);
  m_focus.lstChamps.Vide();
  m_focus.pclChampEnCours = nullptr;
  m_focus.pclChampFocusDemande = nullptr;
  m_focus.pclDernierChampFocus = nullptr;
  m_conteneur.LibereChamps(0);
  m_modal.lstFenetresDesactivees.Vide();
  if (CMenu* pclMenu = std::exchange(m_menus.pclMenuPrincipal, nullptr)) {
    pclMenu->SetFenetre(nullptr, 0);
    pclMenu->nLibereReference();
  }
  DeleteCriticalSection(&m_sectionEffet);
}

HRESULT CFenetre::hrCreeStyle() {
  auto* pclStyle = new CElementStyleFondFenetre(pclGetMesure());
  pclStyle->fond.nCouleurFond = kCouleurFondFenetreInitiale;
  SetStyle(pclStyle);
  return S_OK;
}

bool CFenetre::bEstAliasGenere(const wchar_t* pszTexte, const wchar_t* pszPrefixe) {
  if (!pszTexte || !pszPrefixe) return false;
  const size_t nPrefixe = wcslen(pszPrefixe);
  if (wcsncmp(pszTexte, pszPrefixe, nPrefixe) != 0) return false;
  const wchar_t* p = pszTexte + nPrefixe;
  if (*p++ != L'_') return false;
  for (int32_t i = 0; i < kChiffresAliasGenere; ++i, ++p)
    if (!iswxdigit(*p) || *p > 0x7F) return false;
  return true;
}

bool CFenetre::bFenetresEnCoucheDisponibles() { return gEntreesUser32.pfnSetLayeredWindowAttributes != nullptr; }

int32_t CFenetre::nGetType() const { return static_cast<int32_t>(ox::ControlType::Window); }

int32_t CFenetre::nGetIdTexteType() const { return kTexteTypeFenetre; }

CConteneurChamps* CFenetre::pclGetConteneurEnfants() { return &m_conteneur; }

bool CFenetre::bEnDestruction() { return m_fermeture.bEnDestruction != 0; }

ox::WindowDisplayServices* CFenetre::pclGetServicesAffichage() { return this; }

ox::WindowInput* CFenetre::pclGetSaisieFenetre() { return this; }

ox::WindowMenuHost* CFenetre::pclGetMenusFenetre() { return this; }

ox::WindowHelp* CFenetre::pclGetAideFenetre() { return this; }

ox::WindowEventHost* CFenetre::pclGetEvenementsFenetre() { return this; }

ox::WindowPaintHost* CFenetre::pclGetHotePeinture() { return this; }

ox::WindowOptions* CFenetre::pclGetOptionsFenetre() { return this; }

CChamp* CFenetre::pclGetChampProprietaire() { return this; }

CChamp* CFenetre::pclGetFenetre() { return this; }

void* CFenetre::pclCreeInterface() { return new CInterfaceFenetre(*this); }

void* CFenetre::pclGetInterfaceConteneur() {
  auto* pclFace = static_cast<CInterfaceFenetre*>(static_cast<CInterfaceChampTete*>(pclGetInterface()));
  nLibereReference();  // the request's reference: the table is handed out without one
  return pclFace->pclGetConteneur();
}

const int32_t* CFenetre::pnGetListeNumeros1() const { return kListeIdentifiants1; }

const int32_t* CFenetre::pnGetListeNumeros2() const { return kListeIdentifiants2; }
