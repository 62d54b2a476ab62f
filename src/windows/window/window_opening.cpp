// The window's native creation, its opening sequence, and showing and hiding it.
#include <windows.h>

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include <ox220obj/activity_module.h>
#include <ox220obj/vm_runtime.h>
#include <ox220obj/vm_window_listener.h>
#include <ox220obj/vm_window_object.h>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/mouse_hook.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value_readers.h"
#include "controls/base/container_child_fields.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_services.h"
#include "controls/base/control_type.h"
#include "controls/base/event_raising.h"
#include "controls/base/keep_alive.h"
#include "controls/base/property.h"
#include "controls/base/stream_group_element.h"
#include "controls/container/group.h"
#include "controls/container/internal_window.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/tooltips/tooltip.h"
#include "windows/menu/menu.h"
#include "windows/message_bar/message_bar.h"
#include "windows/protection/export_protection.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_frame_handler.h"
#include "windows/window/window_layout_set.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_modal.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"
#include "windows/window/window_title.h"

namespace {

// The binding mode of a print-preview or wait window that runs on a thread of its own.
constexpr int32_t kModeLiaisonAutreThread = 8;
// Notifications sent to the window's code during the opening.
constexpr int32_t kNotificationAffichee = ox::kEventDisplayed;
constexpr int32_t kNotificationActivation = ox::kEventBecameCurrent;
constexpr int32_t kNotificationEtat = ox::kEventStateNotice;
// The startup show commands that the first window of a process follows.
constexpr WORD kDemarrageIconise = SW_SHOWMINNOACTIVE;
constexpr WORD kDemarrageAgrandi = SW_SHOWMAXIMIZED;
// Bits of `CFenetre::Affiche`.
constexpr uint32_t kAfficheFinEffet = 0x1;
constexpr uint32_t kAfficheActive = 0x2;
constexpr uint32_t kAfficheDefaut = 0x4;
// Z-order options of the opening.
constexpr int32_t kOrdreZHaut = 1;
constexpr int32_t kOrdreZPremierPlan = 2;
constexpr UINT kPositionSansChangement = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
// The focus reason of a control that the window points out to the user.
constexpr int32_t kRaisonFocusAutreSaisie = 1;

// Whether any window of the process has been shown yet.
bool gbFenetreAffichee = false;
// Set once a wait window of another thread has allowed any process to take the foreground.
bool gbPremierPlanAutorise = false;

CContexteApplication* pclContexte() { return gpclContexteApplication; }

// Formats the system's message for an error code as "message (code)".
CChaine sMessageSysteme(DWORD nCode) {
  wchar_t* pszMessage = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 nCode, 0, reinterpret_cast<wchar_t*>(&pszMessage), 0, nullptr);
  CChaine sTexte;
  sTexte.Affecte(pszMessage ? pszMessage : L"");
  if (pszMessage) LocalFree(pszMessage);
  // The system's texts end with a line break.
  while (sTexte.nLongueur() > 0 &&
         (sTexte.pszOuVide()[sTexte.nLongueur() - 1] == L'\n' || sTexte.pszOuVide()[sTexte.nLongueur() - 1] == L'\r'))
    sTexte.AffecteN(sTexte.pszOuVide(), sTexte.nLongueur() - 1);
  CChaine sResultat;
  sResultat.AjouteFormate(L"%s (%d)", sTexte.pszOuVide(), static_cast<int32_t>(nCode));
  return sResultat;
}

// Invalidates the frame around a window's client area, and only it.
void RedessineHorsClient(HWND hWnd) {
  RECT fenetre{};
  RECT client{};
  if (!hWnd || !GetWindowRect(hWnd, &fenetre) || !GetClientRect(hWnd, &client)) return;
  // The window's rectangle in its client coordinates, less the client area: its frame alone.
  MapWindowPoints(nullptr, hWnd, reinterpret_cast<POINT*>(&fenetre), 2);
  const ox::GdiObject<HRGN> cadre(CreateRectRgnIndirect(&fenetre));
  CombineRgn(cadre.get(), cadre.get(), ox::GdiObject<HRGN>(CreateRectRgnIndirect(&client)).get(), RGN_DIFF);
  RedrawWindow(hWnd, nullptr, cadre.get(), RDW_INVALIDATE | RDW_FRAME);
}

}  // namespace

// ---- Creation

void CFenetre::NotifieFenetre(int32_t nCode) {
  if (hGetHwnd()) NotifieChamp(nCode, this, ox::ContexteExecution(*this), 0, 0);
}

void CFenetre::Notifie(int32_t nValeur, int32_t nMode) {
  if (nMode == kNotificationEffets) CChamp::Peinture().bEffetEnCours = nValeur != 0;
}

bool CFenetre::bOuvreAgrandie() {
  const int32_t nRestaure = m_memorisation.nAffichageRestaure;
  if (m_liens.pclProjet && nRestaure == 1) return true;
  return nRestaure == 0 && nGetEtatOuverture() == static_cast<int32_t>(ox::OpeningState::kMaximised);
}

HWND CFenetre::hGetParentNatif() {
  HWND hParent = nullptr;
  if (CFenetre* pclParente = m_mdi.pclFenetreParente) {
    const HWND hClient = m_mdi.bFilleMdi() ? pclParente->hGetClientMDI() : nullptr;
    hParent = hClient ? hClient : pclParente->hGetHwnd();
  }
  // The parent that the application imposes on the next window wins over the window's own.
  if (CContexteApplication* pclCtx = pclContexte(); pclCtx && pclCtx->hGetParentForce())
    hParent = pclCtx->hGetParentForce();
  // A window opened by a control inside an enclosing container lives in that control, so that it moves with it.
  CChamp* pclOuvreur = m_ouverture.pclChampOuvreur;
  if (pclOuvreur && pclOuvreur->hGetHwnd() && pclOuvreur->pclGetConteneurControleEnglobant(true, nullptr))
    return pclOuvreur->hGetHwnd();
  if (hParent) return hParent;
  // Otherwise a popup belongs to the window of the control that opened it.
  if (m_ouverture.bFenetrePopup && pclOuvreur) {
    if (CChamp* pclFenetreOuvreur = pclOuvreur->pclGetChampFenetreMere()) return pclFenetreOuvreur->hGetHwnd();
  }
  return nullptr;
}

void CFenetre::bCree(bool bFenetrePrincipale, void* pclContexteAppelant, bool bDejaLiee, void* pclParametres) {
  CContexteApplication* pclCtx = pclContexte();
  const ox::KeepAlive vivante(*this);
  // A window of another thread than the interface thread needs that thread's mouse hook.
  if (hGetHwnd() && pclCtx && GetWindowThreadProcessId(hGetHwnd(), nullptr) != pclCtx->nGetThreadPrincipal())
    PoseCrochetSouris();
  GetRectOrigineEffet(m_effets.rectOrigineEffet);
  m_ouverture.bChampsInitialises = 0;
  m_ouverture.bFenetreInitialisee = 0;
  m_ouverture.bAffichageDemande = 0;
  CreeVue();
  if (m_mdi.bFilleMdi()) {
    // The MDI parent of a child is the parent it was opened under; a child joins a maximised one maximised.
    CFenetre* pclCadre = m_mdi.pclFenetreParente;
    m_mdi.pclPremierActif = pclCadre && pclCadre->m_mdi.bParentMdi() ? pclCadre : nullptr;
    if (m_mdi.pclPremierActif && m_mdi.pclPremierActif->bFilleMDIAgrandie()) m_memorisation.nAffichageRestaure = 1;
  }

  // Whatever happens from here, the application is no longer creating a window, the one-shot values are spent and
  // the drawing of an MDI child and of its frame is resumed.
  struct FinCreation {
    CFenetre& fenetre;
    CContexteApplication* pclCtx;
    CFenetre* pclCadreSuspendu = nullptr;
    bool bSuspensionPrecedente = false;
    bool bSuspendue = false;
    ~FinCreation() {
      // A window that was not made measures no opening: its stopwatch lets it go.
      if (!fenetre.hGetHwnd()) fenetre.ChronoAction().Annule();
      if (bSuspendue) {
        if (pclCadreSuspendu) pclCadreSuspendu->SuspendDessin(false);
        fenetre.SuspendDessin(bSuspensionPrecedente);
      }
      if (pclCtx) {
        pclCtx->SetParentForce(nullptr);
        pclCtx->SetCreerEnfant(0);
        pclCtx->SetEnCreation(0);
      }
    }
  } fin{*this, pclCtx};
  if (pclCtx) pclCtx->SetEnCreation(1);
  m_ouverture.bFenetrePrincipale = bFenetrePrincipale ? 1 : 0;

  // The window whose modal loop this one joins.
  if (bFenetrePrincipale) {
    m_modal.pclFenetreBoucle = this;
  } else {
    const HWND hParent = hGetParentNatif();
    CFenetre* pclParentNatif = hParent ? dynamic_cast<CFenetre*>(CFenetreWin::pclGetObjetFenetre(hParent)) : nullptr;
    if (hParent && !pclParentNatif) {
      m_modal.pclFenetreBoucle = nullptr;
    } else if (m_mdi.pclFenetreParente) {
      m_modal.pclFenetreBoucle = m_mdi.pclFenetreParente->Modal().pclFenetreBoucle;
    } else {
      CFenetre* pclBoucle = pclCtx ? pclCtx->pclGetFenetreEnCours() : nullptr;
      if (pclParentNatif && pclParentNatif != pclBoucle) pclBoucle = pclParentNatif;
      m_modal.pclFenetreBoucle = pclBoucle;
    }
  }

  InitialiseContexteDonnees();
  if (!bDejaLiee) {
    int32_t nMode = (bFenetrePrincipale || m_ouverture.bFenetrePopup) ? 1 : 2;
    // A print-preview or wait window of another thread binds in its own mode; before its native window exists the
    // print preview counts as one.
    const bool bApercuAutreThread = m_ouverture.bApercu && (!hGetHwnd() || bEstApercuAutreThread());
    if (bApercuAutreThread || bEstPatienceAutreThread()) nMode = kModeLiaisonAutreThread;
    LieObjetVM(nMode, pclContexteAppelant, reinterpret_cast<OXMOT>(pclParametres));
  }
  DemarreStatistiques();
  DemarreChronoOuverture();
  // The automatic help menu joins the main menu, whose native handle the window is created with; a child window
  // cannot carry a menu bar (its menu argument would be its identifier).
  HMENU hMenu = nullptr;
  if (!m_liens.bFenetreMarquee && m_menus.pclMenuPrincipal && m_menus.pclMenuPrincipal->nGetNbOptions() > 0) {
    FusionneMenuAide();
    DWORD nStyleCree = 0;
    DWORD nStyleEtenduCree = 0;
    AjusteStyles(nStyleCree, nStyleEtenduCree);
    if (!(nStyleCree & WS_CHILD)) hMenu = hGetMenuNatif();
  }
  AppliqueGabaritApplication();

  const HWND hParent = hGetParentNatif();
  if (pclCtx) {
    if (pclCtx->pclGetObjetTransmis()) {
      if (m_liens.pclObjetTransmis) m_liens.pclObjetTransmis->nLibereReference();
      m_liens.pclObjetTransmis = pclCtx->SetObjetTransmis(nullptr);
    }
    m_liens.nValeurTransmise = pclCtx->SetValeurTransmise(0);
  }
  // The user's remembered choices of the automatic menu come first: remembering size and position is one of them.
  ChargeOptionsUtilisateur();
  RECT rc{};
  CalculeRectOuverture(hParent, rc);
  CorrigeRectMoniteur(rc);
  EtatAffichage().bVisible = EtatAffichage().bVisibiliteInitiale;
  m_ouverture.rcCreation = rc;

  DWORD nStyle = 0;
  if (bOuvreAgrandie()) {
    nStyle |= WS_MAXIMIZE;
    m_ouverture.bCreationAgrandie = 1;
  }
  if (hParent) nStyle |= WS_POPUP;

  // An MDI child and the first active window do not draw while the child's native window is made.
  if (m_mdi.bFilleMdi() && !m_liens.bFenetreMarquee) {
    fin.bSuspendue = true;
    fin.bSuspensionPrecedente = bEstSuspendu();
    fin.pclCadreSuspendu = pclPremierActif();
    if (fin.pclCadreSuspendu == this) fin.pclCadreSuspendu = nullptr;
    if (fin.pclCadreSuspendu) fin.pclCadreSuspendu->SuspendDessin(true);
    SuspendDessin(true);
  }
  const DWORD nErreur = bCreeEx(m_titre.sTitre.pszOuVide(), nStyle, hParent, hMenu, ghModuleBibliotheque, rc);
  if (hGetHwnd() && m_mdi.bFilleMdi()) {
    m_peinture.bSansClipEnfants = 0;
    SetWindowLongW(hGetHwnd(), GWL_STYLE, GetWindowLongW(hGetHwnd(), GWL_STYLE) | WS_CLIPCHILDREN);
  }
  if (pclCtx) {
    pclCtx->SetParentForce(nullptr);
    pclCtx->SetCreerEnfant(0);
  }
  if (!hGetHwnd()) {
    if (nErreur != 0) throw _CXErrorModule1(ox::kErrorWindowNotCreated, pszGetNom(), sMessageSysteme(nErreur).psz());
    throw _CXErrorModule1(ox::kErrorWindowNotMade, pszGetNom());
  }
  AjouteFenetreOuverte(*this);
  // A protected application keeps its new windows out of screen captures too.
  if (auto* pclProtection = static_cast<CProtectionExport*>(pclGetProtectionApplicable()))
    pclProtection->AppliqueProtectionCapture(this);

  if (GetWindowLongW(hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYERED)
    SetLayeredWindowAttributes(hGetHwnd(), 0, static_cast<BYTE>(std::clamp(m_peinture.nOpacite, 0, 100) * 255 / 100),
                               LWA_ALPHA);
  if (nStyle & WS_MAXIMIZE) m_ouverture.bCreationAgrandie = 0;
  AttacheModuleActivite();
  if (!hGetHwnd()) return;

  try {
    m_conteneur.CreeFenetresChamps(hGetHwnd(), 1);
  } catch (const CXError& erreur) {
    DetruitFenetre();
    const wchar_t* pszMessage = erreur.pszMessage;
    if (pszMessage && *pszMessage) throw _CXErrorModule1(ox::kErrorWindowNotCreated, pszGetNom(), pszMessage);
    throw _CXErrorModule1(ox::kErrorWindowNotMade, pszGetNom());
  }
  if (fin.bSuspendue) {
    if (fin.pclCadreSuspendu) {
      fin.pclCadreSuspendu->SuspendDessin(false);
      if (!m_description.sGroupeCadreMDI.bVide())
        RedrawWindow(fin.pclCadreSuspendu->hGetHwnd(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    SuspendDessin(fin.bSuspensionPrecedente);
    fin.bSuspendue = false;
  }
  // The groupware user rights of the window go to its controls, once these have their native windows, whose
  // creation gives them their designed state.
  if (m_menus.pclMenuPrincipal) AppliqueDroitsGroupware(nullptr, 0, true);
  if (!hGetHwnd()) return;
  if (pclCtx) pclCtx->SetEnCreation(0);
  SendMessageW(hGetHwnd(), ox::kMessageDisposition, 1, 0);
  if (!hGetHwnd()) return;
  if (bOuvreAgrandie()) MetAJourBoutonAgrandir();
  MetBarreEtatDessous();
  // The window's alternative layout for its current size; its minimum follows the smallest it may take.
  AppliqueTailleMinAgencement();
  AppliqueAgencementOptimal(ox::kAgencementCreation);
  if (!hGetHwnd()) return;
  m_focus.pclChampEnCours = nullptr;
  if (bFenetrePrincipale) {
    if (pclCtx) pclCtx->SetAucuneFenetre(0);
    DevientCourante();
  }
  // Those that come later, in an internal window that changes or from the program, hear it as they are completed.
  m_ouverture.bChampsAvertisCreation = 1;
  ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!hGetHwnd()) break;
    pclChamp->OnFenetreCreee();
  }
}

int32_t CFenetre::bCreeEtOuvre(bool bFenetrePrincipale, void* pclContexteAppelant) {
  // The opening's stopwatch holds the window until the opening ends, whichever way it ends.
  try {
    bCree(bFenetrePrincipale, pclContexteAppelant, false, nullptr);
    if (hGetHwnd()) TermineOuverture(nullptr);
  } catch (...) {
    FinOuverture();
    throw;
  }
  FinOuverture();
  return 1;
}

void CFenetre::MetBarreEtatDessous() {
  if (m_menus.hBarreEtat)
    SetWindowPos(m_menus.hBarreEtat, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

// ---- Initialisation and the end of the opening

void CFenetre::ExecuteInitialisation() {
  const ox::KeepAlive vivante(*this);
  ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
  // The controls initialised already: an internal window initialises those of the window it shows before itself.
  std::unordered_set<CChamp*> inities;
  for (CChamp* pclChamp : champs) {
    if (!hGetHwnd()) return;
    // A group initialises its own children before itself, and so do an internal window and a table its break
    // zones' controls.
    if (pclChamp->pclGetParentType42(true, nullptr) || pclChamp->bMeneParElementHote()) continue;
    if (!inities.insert(pclChamp).second) continue;
    if (auto* pclGroupe = dynamic_cast<CChampType42*>(pclChamp))
      pclGroupe->bInitialise();
    else if (auto* pclFenetreInterne = dynamic_cast<CChampFenInterne*>(pclChamp))
      pclFenetreInterne->bInitialiseAvecEnfants(inities);
    else
      pclChamp->ExecuteInitialisation();
  }
  if (!hGetHwnd()) return;
  m_ouverture.bChampsInitialises = 1;
  // The window's own initialisation code; it may close the window.
  NotifieFenetre(ox::kEventInitialise);
  if (hGetHwnd()) m_ouverture.bFenetreInitialisee = 1;
}

void CFenetre::PrepareAffichageChamps() {
  if (!hGetHwnd()) return;
  const ox::KeepAlive vivante(*this);
  // Once the controls' initialisation has run, the window's named sub-objects (its stream groups) hear notification
  // 14; their code may close the window.
  if (Ouverture().bChampsInitialises) {
    ox::ReferenceSnapshot<CObjet> objets(m_liens.tabObjetsNommes);
    for (CObjet* pclObjet : objets) {
      if (!hGetHwnd()) return;
      if (auto* pclGroupe = dynamic_cast<CElementGroupeFlux*>(pclObjet)) pclGroupe->Notifie(ox::kEventReset);
    }
  }
  ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!hGetHwnd()) return;
    pclChamp->PrepareAffichage();
  }
  // With a status bar shown, each of its panes hears the window's change of state.
  static_assert(kNotificationEtat == ox::kCellNoticeState);
  if (m_menus.pclBarreEtat && m_menus.pclBarreEtat->hGetHwnd()) m_menus.pclBarreEtat->NotifieCases();
}

void CFenetre::TermineOuverture(void* pclContexteOuverture) {
  // TODO(bridge): the opening context, an object of the VM, is told before and after each piece of code, once its
  // interface offers those two calls.
  (void)pclContexteOuverture;
  const ox::KeepAlive vivante(*this);
  const HWND hActiveAvant = GetActiveWindow();
  MetAJourPoignee();
  // A pop-up shows at the zoom of the window it opens from, its corner staying where it was placed.
  if (CFenetre* pclParente = Mdi().pclFenetreParente; Ouverture().bFenetrePopup && pclParente)
    SetZoom(pclParente->Taille().nZoom, 0, POINT{});
  PrepareAffichageChamps();
  if (hGetHwnd()) {
    MetAJourFenetre();
    if (!hGetHwnd()) return;
    TraiteOuverture();
    if (!hGetHwnd()) return;
    // A window fitted to its contents takes their size, unless it opens at a size it remembered.
    if (m_description.bTailleAuContenu && !bTailleOuvertureMemorisee()) {
      AjusteTailleContenu(1, 0);
      if (!hGetHwnd()) return;
    }
  }
  if (!bTermineOuvertureChamps()) return;
  if (!hGetHwnd()) return;
  if (EtatAffichage().bVisible) Affiche(0);
  if (!hGetHwnd()) return;
  m_peinture.bSansClipEnfants = 0;
  MetAJourSiPossible();
  NotifieFenetre(kNotificationAffichee);
  if (!hGetHwnd()) return;
  // A framed pop-up paints its frame again once it shows: the system drew it before the pop-up's content was there.
  if (bEstWindowsVista() && EtatAffichage().bVisible && m_ouverture.bFenetrePopup &&
      m_cadre.nCadre != static_cast<int32_t>(ox::WindowFrameKind::kNormal))
    RedessineHorsClient(hGetHwnd());
  // The window's object in the VM hears that the window is on screen.
  if (auto* pclObjet = static_cast<IObjetFenetreVM*>(m_liens.pclProjet)) pclObjet->Affichee();
  if (!hGetHwnd()) return;
  m_ouverture.bOuvertureAffichee = 1;
  // The formatting bar of an edit that always shows it comes with the window.
  ox::RattacheBarreRTF(Menus().pclBarreRTF);
  if (!hGetHwnd()) return;

  // Activation, unless another window became active meanwhile.
  bool bActivee = false;
  if (GetActiveWindow() == hActiveAvant && m_effets.nOptionsFenetreOutil == 0) {
    if (m_ouverture.bEffetLance) {
      m_ouverture.bActivationEnAttente = 1;
    } else {
      SetActiveWindow(hGetHwnd());
      bActivee = true;
    }
  }
  if (!hGetHwnd()) return;
  if (IsWindowEnabled(hGetHwnd()) && (m_mdi.bFilleMdi() || !bActivee)) NotifieFenetre(kNotificationActivation);
  if (!hGetHwnd()) return;
  if (EtatAffichage().bVisible) m_peinture.bSansClipEnfants = 0;
  DemarreDecompte();
  if (!hGetHwnd()) return;
  RestaureValidationAuto();
  if (!hGetHwnd()) return;
  AmeneSourisBoutonDefaut();
}

void CFenetre::FinOuverture() { FinOuvertureStatistiques(); }

// ---- Showing and hiding

void CFenetre::MetAJourSiPossible() {
  if (hGetHwnd() && !bEstSuspendu()) UpdateWindow(hGetHwnd());
}

void CFenetre::MetAJourFenetre() {
  if (!hGetHwnd()) return;
  if (IsWindowVisible(hGetHwnd())) UpdateWindow(hGetHwnd());
  ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!hGetHwnd()) return;
    if (HWND hChamp = pclChamp->hGetHwnd(); hChamp && IsWindowVisible(hChamp)) UpdateWindow(hChamp);
  }
}

void CFenetre::Affiche(uint32_t nDrapeaux) {
  if (!hGetHwnd()) return;
  const ox::KeepAlive vivante(*this);
  m_ouverture.nTickAffichage = GetTickCount();
  if (CFenetre* pclParente = m_mdi.pclFenetreParente; pclParente && pclParente->nGetNbTraitementsEnCours())
    pclParente->AttendFinTraitements();
  if (!hGetHwnd()) return;
  // A window whose effect plays is shown by the effect's end.
  if (nGetNbTraitementsEnCours() || (m_ouverture.bEffetLance && !(nDrapeaux & kAfficheFinEffet))) return;
  m_ouverture.bAffichageDemande = 1;
  int nCommande = (nDrapeaux & kAfficheActive) ? SW_SHOW : SW_SHOWNOACTIVATE;
  if (nDrapeaux & kAfficheDefaut) nCommande = SW_SHOWDEFAULT;
  if (bOuvreAgrandie()) nCommande = SW_SHOWMAXIMIZED;

  if (!gbFenetreAffichee && !bEstBoiteMessage() && !bEstFenetreLogin()) {
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof demarrage;
    GetStartupInfoW(&demarrage);
    if (demarrage.dwFlags & STARTF_USESHOWWINDOW) {
      if (demarrage.wShowWindow == kDemarrageIconise && m_cadre.bBoutonIconiser) nCommande = SW_SHOWMINNOACTIVE;
      if (demarrage.wShowWindow == kDemarrageAgrandi && m_cadre.bBoutonAgrandir) nCommande = SW_SHOWMAXIMIZED;
    }
    gbFenetreAffichee = true;
    m_ouverture.bPremiereFenetre = 1;
    if (CContexteApplication* pclCtx = pclContexte()) pclCtx->SetAucuneFenetre(0);
  }

  const auto AjouteClipEnfants = [this] {
    m_peinture.bSansClipEnfants = 0;
    SetWindowLongW(hGetHwnd(), GWL_STYLE, GetWindowLongW(hGetHwnd(), GWL_STYLE) | WS_CLIPCHILDREN);
  };
  if (IsWindowVisible(hGetHwnd())) {
    AjouteClipEnfants();
    if (m_mdi.bFilleMdi()) {
      InvalidateRect(hGetHwnd(), nullptr, TRUE);
      UpdateWindow(hGetHwnd());
    }
    // TODO(dialogs): the usage-telemetry bubble shows when telemetry applies to the window.
    return;
  }
  // TODO(dialogs): the window joins the application's voice-command recogniser when speech recognition is there.
  if (!(nDrapeaux & kAfficheFinEffet) && bEffetOuvertureAJouer()) {
    // The glass that the effect shows is what lies under the window, taken before the window covers it.
    if (bCadreVerreEmule(0)) {
      if (!m_peinture.pclArrierePlan) InitialiseArrierePlan(nullptr, false);
      CaptureArrierePlan(true);
    }
    m_ouverture.bAffichageDemande = 0;
    if (CContexteApplication* pclCtx = pclContexte()) pclCtx->MetAJourFenetres();
    JoueEffet(true);
    // Started, the effect shows the window when it ends; otherwise it shows now.
    if (!hGetHwnd() || m_ouverture.bEffetLance) return;
    m_ouverture.bAffichageDemande = 1;
  }
  m_peinture.bSansClipEnfants = 1;
  if (nCommande == SW_SHOWMAXIMIZED) {
    const HWND hActivePrecedente = GetActiveWindow();
    m_ouverture.bAgrandissementEnCours = 1;
    ShowWindow(hGetHwnd(), SW_SHOWMAXIMIZED);
    m_ouverture.bAgrandissementEnCours = 0;
    if (hGetHwnd() && hActivePrecedente && hActivePrecedente != hGetHwnd()) SetActiveWindow(hActivePrecedente);
  } else {
    // A borderless window with a title bar places its controls before it shows.
    if ((nCommande == SW_SHOWNOACTIVATE || nCommande == SW_SHOW) && m_cadre.bSansBordure() && m_cadre.bBarreTitre)
      Redimensionne(0);
    if (!hGetHwnd()) return;
    m_ouverture.bAffichageEnCours = 1;
    ShowWindow(hGetHwnd(), nCommande);
    m_ouverture.bAffichageEnCours = 0;
    if (!hGetHwnd()) return;
    if (GetWindowLongW(hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYERED) UpdateWindow(hGetHwnd());
    if (!m_cadre.bBarreTitre) {
      MetAJourSiPossible();
      RECT rcClient{};
      GetClientRect(hGetHwnd(), &rcClient);
      const int32_t nLargeur = rcClient.right + m_memorisation.nExtensionLargeur;
      const int32_t nHauteur = rcClient.bottom + m_memorisation.nExtensionHauteur;
      SendMessageW(hGetHwnd(), WM_SIZE, 0, MAKELPARAM(nLargeur & 0xFFFF, nHauteur & 0xFFFF));
    }
  }
  if (!hGetHwnd()) return;
  if (m_ouverture.nOrdreZ == kOrdreZHaut) SetWindowPos(hGetHwnd(), HWND_TOP, 0, 0, 0, 0, kPositionSansChangement);
  if (m_ouverture.nOrdreZ == kOrdreZPremierPlan)
    SetWindowPos(hGetHwnd(), HWND_TOPMOST, 0, 0, 0, 0, kPositionSansChangement);
  MetAJourSiPossible();
  if (!hGetHwnd()) return;
  // A wait window of another thread lets the first window of the interface thread take the foreground after it.
  if (m_ouverture.bPremiereFenetre) {
    if (bEstPatienceAutreThread()) {
      AllowSetForegroundWindow(ASFW_ANY);
      gbPremierPlanAutorise = true;
    } else if (gbPremierPlanAutorise) {
      SetForegroundWindow(hGetHwnd());
    }
  }
  AjouteClipEnfants();
  MetAJourOmbre(0);
  // TODO(dialogs): the usage-telemetry bubble shows when telemetry applies to the window.
}

void CFenetre::SetVisible(bool bVisible, HDWP* /*phLot*/, HWND /*hParent*/) {
  EtatAffichage().bVisible = bVisible;
  if (!hGetHwnd()) return;
  const bool bEtaitVisible = IsWindowVisible(hGetHwnd()) != FALSE;
  if (bVisible) {
    // A window hidden on a plane shows that plane again: the controls of the other planes stay hidden.
    if (!bEtaitVisible && m_peinture.nPlanAffiche != 0) {
      const ox::KeepAlive vivante(*this);
      ChangePlan(std::exchange(m_peinture.nPlanAffiche, 0));
      if (!hGetHwnd()) return;
    }
    if (!m_ouverture.bAffichageDemande)
      Affiche(0);
    else
      ShowWindow(hGetHwnd(), SW_SHOW);
    if (!bEtaitVisible && hGetHwnd()) InitialiseBoutonDefaut();
    AffichePostIt(1);
  } else {
    AffichePostIt(0);
    RafraichitBoutons(nullptr);
    ShowWindow(hGetHwnd(), SW_HIDE);
    if (CInfoBulle* pclInfoBulle = pclGetInfoBulle()) pclInfoBulle->SupprimeOutil(hGetHwnd());
  }
  ox::ReplaceBarreRTF(Menus().pclBarreRTF);
  // The frames of its floating dockable bars follow it from WM_SHOWWINDOW; docked bars are its children.
  MetAJourOmbre(0);
  MetAJourSiPossible();
}

namespace {

// The predefined maximise button, the word its caption changes, and the system's string for its tooltip.
constexpr int32_t kActionAgrandirBouton = 35;
constexpr wchar_t kTexteAgrandir[] = L"Maximise";
constexpr wchar_t kTexteRestaurer[] = L"Restore";
constexpr UINT kTexteSystemeRestaurer = 903;
constexpr int kLongueurBulleSysteme = 250;
// The button kind that validates the window.
constexpr int32_t kGenreBoutonValidation = 1;
// The cursor glides onto the default button in this time, one step every 10 ms.
constexpr DWORD kDureeGlissement = 300;
constexpr DWORD kPasGlissement = 10;

// The internal windows that never join the host's activity module, the button of a borderless window that stands for
// the module, and the predefined action of its button.
constexpr const wchar_t* kFenetresSansActivite[] = {L"QrvTools",          L"EditCode",
                                                    L"AssistCreationTrt", L"OmbrixGrapheAutoTable",
                                                    L"OmbrixMessageBox",  L"OmbrixXev_FenetreMinuterie"};
constexpr wchar_t kNomBoutonActivite[] = L"BTN_MCU";
constexpr int32_t kActionBoutonActivite = 34;

bool bEstBouton(CChamp& champ) { return champ.nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::Button); }

// The control with the smallest tab index among those that can take the focus (defined below).
template <typename Liste>
CChamp* pclPremierDansOrdre(const Liste& champs);

bool bBoutonDeValidation(CChamp& champ) {
  // A control that has no button kind is no validation button.
  CValeur genre;
  return champ.bGetProprieteParId(Property::ButtonKind, genre, nullptr) &&
         nValeurEntier(genre) == kGenreBoutonValidation;
}

}  // namespace

void CFenetre::MetAJourBoutonAgrandir() {
  CChamp* pclBouton = pclChercheBoutonParCode(kActionAgrandirBouton);
  if (!pclBouton) return;
  // The caption says what a click now does; the tooltip is the system's own word for it.
  CValeur libelle;
  try {
    pclBouton->GetProprieteParId(Property::Caption, libelle);
  } catch (const CXError&) {
    return;  // a button without a caption of its own keeps it
  }
  CValeur porteur;
  CChaine sLibelle;
  sLibelle.Affecte(pszValeurEnChaine(libelle, porteur));
  CChaine sNouveau;
  for (const wchar_t* p = sLibelle.pszOuVide(); *p;) {
    if (wcsncmp(p, kTexteAgrandir, wcslen(kTexteAgrandir)) == 0) {
      sNouveau.Ajoute(kTexteRestaurer);
      p += wcslen(kTexteAgrandir);
    } else {
      sNouveau.AjouteCaractere(*p++);
    }
  }
  CValeur nouveau;
  nouveau.SetChaine(sNouveau.pszOuVide());
  try {
    pclBouton->SetProprieteParId(Property::Caption, nouveau);
  } catch (const CXError&) {
    return;
  }
  wchar_t szBulle[kLongueurBulleSysteme + 1] = {};
  if (HMODULE hUser32 = GetModuleHandleW(L"User32");
      hUser32 && LoadStringW(hUser32, kTexteSystemeRestaurer, szBulle, kLongueurBulleSysteme) > 0)
    pclBouton->SetBulle(szBulle, 0);
}

void CFenetre::AttacheModuleActivite() {
  if (!m_liens.bActiveQRV || m_liens.bFenetreMarquee || m_liens.pclFenetreQRV || !pclContexte()) return;
  const wchar_t* pszNom = pszGetNom() ? pszGetNom() : L"";
  for (const wchar_t* pszExclue : kFenetresSansActivite)
    if (_wcsicmp(pszNom, pszExclue) == 0) return;
  // The module does not run beside the system's MFC libraries.
  if (GetModuleHandleW(L"MFC90UD") || GetModuleHandleW(L"MFC90U")) return;
  // TODO(bridge): the window's object in the VM (or the project's) may refuse the module.
  auto* pclModule = static_cast<IModuleActivite*>(pclContexte()->pclGetModuleQrv());
  if (!pclModule) return;
  void* pclInterface = pclGetInterface();
  m_liens.pclFenetreQRV = pclModule->pclGetFenetre(pclInterface);
  nLibereReference();  // the reference that the interface object's request took
  pclModule->Libere();
  if (!m_liens.pclFenetreQRV) return;
  // The buttons that stand for the module show: the borderless window's own, and a button of the module's action.
  if (m_cadre.bSansBordure()) {
    for (CChamp* pclChamp : m_focus.lstChamps) {
      if (bEstBouton(*pclChamp) && pclChamp->bEstNomme(kNomBoutonActivite)) {
        pclChamp->SetVisible(true, nullptr, nullptr);
        m_liens.bBoutonQRV = 1;
        break;
      }
    }
  }
  if (CChamp* pclBouton = pclChercheBoutonParCode(kActionBoutonActivite)) {
    pclBouton->SetVisible(true, nullptr, nullptr);
    m_liens.bBoutonQRV = 1;
  }
}

CChamp* CFenetre::pclGetBoutonDefaut() {
  for (CChamp* pclChamp : m_focus.lstChamps) {
    if (!bEstBouton(*pclChamp) || !pclChamp->hGetHwnd()) continue;
    // The style is tested on the button's own window, or on its container's when that one is enabled.
    HWND hWnd = pclChamp->hGetHwnd();
    if (const HWND hParent = GetParent(hWnd); hParent && hParent != hGetHwnd() && IsWindowEnabled(hParent))
      hWnd = hParent;
    if ((GetWindowLongW(hWnd, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return pclChamp;
  }
  if (m_focus.pclChampEnCours) return nullptr;
  // Else the first control in tab order, when it is a button.
  std::vector<CChamp*> enfants;
  for (int32_t i = 0; i < m_conteneur.nGetNbChamps(); ++i) enfants.push_back(m_conteneur.pclGetChamp(i));
  CChamp* pclPremier = pclPremierDansOrdre(enfants);
  return pclPremier && bEstBouton(*pclPremier) ? pclPremier : nullptr;
}

void CFenetre::InitialiseBoutonDefaut() {
  for (CChamp* pclChamp : m_focus.lstChamps) {
    if (!bEstBouton(*pclChamp) || pclChamp->EtatAffichage().nEtat != ox::kStateActive ||
        !pclChamp->EtatAffichage().bVisible || !bBoutonDeValidation(*pclChamp))
      continue;
    const HWND hBouton = pclChamp->hGetHwnd();
    if (!hBouton) continue;
    for (HWND hFrere = GetWindow(hBouton, GW_HWNDFIRST); hFrere; hFrere = GetWindow(hFrere, GW_HWNDNEXT))
      if (hFrere != hBouton && (SendMessageW(hFrere, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
        SendMessageW(hFrere, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendMessageW(hBouton, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    InvalidateRect(hBouton, nullptr, TRUE);
    return;
  }
}

void CFenetre::AmeneSourisBoutonDefaut() {
  if (!hGetHwnd() || !IsWindowVisible(hGetHwnd()) || !m_description.bSourisSurBoutonDefaut) return;
  if (GetActiveWindow() != hGetHwnd()) return;
  // The cursor is not taken from under the user while the window's code is still running.
  if (nGetNbTraitementsEnCours() != 0) return;
  CChamp* pclBouton = pclGetBoutonDefaut();
  if (!pclBouton || !pclBouton->hGetHwnd() || !pclBouton->EtatAffichage().bVisible ||
      pclBouton->EtatAffichage().nEtat != ox::kStateActive)
    return;
  RECT rc{};
  GetWindowRect(pclBouton->hGetHwnd(), &rc);
  const POINT cible{rc.left + (rc.right - rc.left) / 2, rc.top + (rc.bottom - rc.top) / 2};
  POINT depart{};
  GetCursorPos(&depart);
  const DWORD nDebut = GetTickCount();
  for (DWORD nEcoule = 0; nEcoule < kDureeGlissement; nEcoule = GetTickCount() - nDebut) {
    const double t = static_cast<double>(nEcoule) / kDureeGlissement;
    const POINT pas{static_cast<LONG>(depart.x * (1 - t) + cible.x * t),
                    static_cast<LONG>(depart.y * (1 - t) + cible.y * t)};
    SetCursorPos(pas.x, pas.y);
    POINT lu{};
    GetCursorPos(&lu);
    // The user took the mouse: the cursor stays where the user left it.
    if (lu.x != pas.x || lu.y != pas.y) return;
    Sleep(kPasGlissement);
  }
  SetCursorPos(cible.x, cible.y);
}

void CFenetre::SetEtat(int32_t nEtat) {
  // A marked window only takes a state that changes; any other window applies even the same one again.
  if (nEtat == EtatAffichage().nEtat && m_liens.bFenetreMarquee) return;
  const ox::KeepAlive vivante(*this);
  CChamp::SetEtat(nEtat);
  if (!hGetHwnd()) return;
  MetAJourSiPossible();
  // Each control with a window of its own takes the new look at once.
  ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!hGetHwnd()) return;
    const HWND hChamp = pclChamp->hGetHwnd();
    if (!hChamp) continue;
    pclChamp->Invalide(nullptr, 0);
    if (m_mdi.bFilleMdi()) pclChamp->ExecuteRafraichissementCadre();
    UpdateWindow(hChamp);
  }
}

void CFenetre::ReactiveSansFillesPrincipales() {
  // A main window opened over this one keeps it disabled until it goes.
  if (const HWND hWnd = hGetHwnd(); hWnd && !bAFenetresPrincipalesFilles()) ActiveFenetreSysteme(hWnd, 1);
}

void CFenetre::EffaceModifications() {
  const ox::KeepAlive vivante(*this);
  SetModifie(false);
  {
    ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
    for (CChamp* pclChamp : champs) pclChamp->EffaceModification();
  }
  DonneFocusPremier(0);
  if (!hGetHwnd()) return;
  PrepareAffichageChamps();
  if (!hGetHwnd()) return;
  NotifieFenetre(kNotificationAffichee);
}

bool CFenetre::bVerifieSaisiesObligatoires() {
  for (CChamp* pclChamp : m_focus.lstChamps) {
    if (pclChamp->nGetTypeChamp() != static_cast<int32_t>(ox::ControlType::Edit)) continue;
    if (pclChamp->EtatAffichage().nEtat != ox::kStateActive || !pclChamp->bEstVisible()) continue;
    if (!pclChamp->bSaisieObligatoireManquante()) continue;
    const ox::Reference<CChamp> champ(pclChamp);
    champ->SignaleSaisieObligatoire();
    champ->DonneFocus(kRaisonFocusAutreSaisie, nullptr);
    return false;
  }
  return true;
}

bool CFenetre::bVerifieSaisies() {
  for (CChamp* pclChamp : m_focus.lstChamps) {
    if (pclChamp->nGetTypeChamp() != static_cast<int32_t>(ox::ControlType::Edit)) continue;
    if (!pclChamp->bVerifieSaisie()) return false;
  }
  return true;
}

namespace {

// The focus reasons of the first control: a window's own request, or any other.
constexpr int32_t kRaisonFocusDemande = 5;
constexpr int32_t kRaisonFocusAutre = 1;

// The control with the smallest tab index among those that can take the focus (index 0 ends the search).
template <typename Liste>
CChamp* pclPremierDansOrdre(const Liste& champs) {
  CChamp* pclPremier = nullptr;
  int32_t nMeilleur = -1;
  for (CChamp* pclChamp : champs) {
    if (!pclChamp || !pclChamp->bPeutPrendreFocus()) continue;
    const int32_t nOrdre = ox::nNumeroOrdre(*pclChamp);
    if (nOrdre < 0 || (nMeilleur >= 0 && nOrdre >= nMeilleur)) continue;
    pclPremier = pclChamp;
    nMeilleur = nOrdre;
    if (nOrdre == 0) break;
  }
  return pclPremier;
}

}  // namespace

void CFenetre::DonneFocusPremier(int32_t nRaison) {
  if (m_conteneur.nGetNbChamps() == 0) {
    if (hGetHwnd()) SetFocus(hGetHwnd());
    return;
  }
  std::vector<CChamp*> enfants;
  for (int32_t i = 0; i < m_conteneur.nGetNbChamps(); ++i) enfants.push_back(m_conteneur.pclGetChamp(i));
  CChamp* pclPremier = pclPremierDansOrdre(enfants);
  if (!pclPremier) pclPremier = pclPremierDansOrdre(m_focus.lstChamps);
  if (pclPremier) pclPremier->DonneFocus(nRaison ? kRaisonFocusDemande : kRaisonFocusAutre, nullptr);
}
