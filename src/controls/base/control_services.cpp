// Services of the common control layer: views and controllers, the execution context and its messages, file
// choices, named texts, clickable zones and small accessors.
#include "controls/base/control_services.h"

#include <windows.h>

#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <ox220obj/mail_export.h>
#include <ox220obj/module_manager.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/box_entry.h"
#include "controls/base/clickable_zones.h"
#include "controls/base/control.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_menu_names.h"
#include "controls/base/control_view.h"
#include "controls/base/controller.h"
#include "controls/base/event_raising.h"
#include "controls/base/formatting_effects.h"
#include "controls/base/keep_alive.h"
#include "controls/base/type_labels.h"
#include "controls/base/windowed_control.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/style_element.h"

namespace ox {

// A control's table of named texts.
struct NamedTexts {
  // Searched in order and never holding a key twice, since SetValeurNommee overwrites the text of
  // a key it finds and appends otherwise.
  std::vector<std::pair<std::wstring, std::wstring>> textes;
};

// The deleter is defined next to the struct because deleting needs the complete type; code that
// knows only the name NamedTexts can still let a table go through it.
void NamedTextsDeleter::operator()(NamedTexts* pTextes) const { delete pTextes; }

// Null when the control answers no context, so callers test the result before using it.
IMachineVirtuelle* ContexteExecution(CChamp& champ) { return ContexteExecution(champ.pclGetContexteExecution()); }

}  // namespace ox

namespace {

// The memory of a control beyond its root part, for the language's memory report.
constexpr int32_t kControlBytes = 296;
// These bits take parts away: with no flag set, nGetTailleMemoire counts both the control and its
// style.
constexpr uint32_t kMemoryWithoutControl = 0x1;
constexpr uint32_t kMemoryWithoutStyle = 0x2;

// File choices: the flags, the texts of the dialog's title, the modes, the language functions and their family.
constexpr uint32_t kTitleSaveText = 8758;
constexpr uint32_t kTitleText = 1953;
constexpr int32_t kModeSave = 6;
constexpr int32_t kModeChoose = 1;
constexpr int32_t kModeConfirmOverwrite = 5;
constexpr int32_t kFileFunctionFamily = 8;
constexpr int32_t kFileFunction = 186;
constexpr int32_t kFileFunctionWithPassword = 488;
constexpr int32_t kFileFunctionParameters = 6;
constexpr int32_t kFileFunctionWithPasswordParameters = 8;
constexpr uint16_t kPasswordValueType = 14;
constexpr const wchar_t* kPasswordWindow = L"FI_Ombrix_fSelPasswd";
// Characters that bSelectionneFichier replaces by an underscore in the proposed base name.
constexpr const wchar_t* kFileNameForbidden = L":?/\\*<>|";

// A null text is pushed as an empty string, so that it still takes its place in the order of the
// parameters.
void Empile(IMachineVirtuelle& vm, const wchar_t* pszTexte, CXError& erreur) {
  CValeur valeur(pszTexte ? pszTexte : L"");
  vm.bEmpileParametre(&valeur, &erreur);
}

}  // namespace

// ---- Views and controllers

void CChamp::CreeVue() {
  // Each half is made only when it is missing, so a second call keeps what exists. A factory that
  // answers null, as the two base ones below do, leaves its half empty and is asked again at the
  // next call.
  if (!m_pclVue) m_pclVue.reset(pclCreeVue());
  if (!m_pclControleur) {
    m_pclControleur.reset(pclCreeControleur(ox::kCompanionKindOwn));
    // TODO(dialogs): while an automated run records or replays, the interception hook wraps the controller.
  }
}

void CChamp::DetruitVues() {
  // The controller goes before the view, the reverse of the order in which CreeVue makes them.
  CControleur::Libere(m_pclControleur);
  m_pclVue.reset();
}

CVueChamp* CChamp::pclCreeVue() { return nullptr; }

CControleur* CChamp::pclCreeControleur(int32_t) { return nullptr; }

// ---- Windows and coordinates

void CChamp::EcranVersClient(POINT& point) {
  // Without a window there is nothing to convert against, and the point keeps its screen
  // coordinates.
  if (HWND hWnd = hGetHwnd()) ScreenToClient(hWnd, &point);
}

bool CChamp::bFenetreMereAFenetre() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return pclFenetre && pclFenetre->hGetHwnd();
}

void CChamp::GetRectangleClientLocal(CRectangle& rc) {
  // Built from the stored client size, so it works before a window exists; the origin is 0,0
  // wherever the control stands in its parent.
  rc = CRectangle(0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient);
}

// ---- Execution context

void* CChamp::pclGetContexteOuDefaut() {
  if (void* pclContexte = pclGetContexteExecution()) return pclContexte;
  // A window without a context of its own runs in the application's.
  if (pclGetChampFenetreMere() && gpclContexteApplication) return gpclContexteApplication->pclGetRuntimeVM();
  // A control outside a window gets null even when the application has a context.
  return nullptr;
}

void* CChamp::pclGetChargeurImage() {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  // The application's context serves here without the test for a window that
  // pclGetContexteOuDefaut makes.
  if (!pclVM && gpclContexteApplication) pclVM = gpclContexteApplication->pclGetRuntimeVM();
  return pclVM ? reinterpret_cast<void*>(pclVM->nGetValeurImages()) : nullptr;
}

int32_t CChamp::nGetValeurSelonContexte(int32_t a, int32_t b) {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  // The second value is chosen only by a context in its special mode; without a context the answer
  // is the first.
  return pclVM && pclVM->bModeSpecial() ? b : a;
}

void CChamp::RemonteErreur(CXError& erreur) {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  // The error goes no further when there is no context to receive it, or when that context is
  // already dealing with one.
  if (!pclVM || pclVM->bErreurEnCours()) return;
  pclVM->RemonteErreur(&erreur, nullptr);
}

HWND CChamp::hGetFenetreProprietaire() {
  CXError erreur;
  // The control's own context decides alone when there is one, even if it answers null; the
  // window's context is asked only in its absence.
  if (IMachineVirtuelle* pclVM = ox::ContexteExecution(*this)) return pclVM->hGetFenetreProprietaire(&erreur);
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // A window that is its own mother window would only be asked again for the context just found
  // missing.
  if (!pclFenetre || pclFenetre == this) return nullptr;
  IMachineVirtuelle* pclVMFenetre = ox::ContexteExecution(*pclFenetre);
  return pclVMFenetre ? pclVMFenetre->hGetFenetreProprietaire(&erreur) : nullptr;
}

// These hooks are null until something installs them, so each call tests first. Without the
// message-box hook the system's MessageBoxW is used; without the export hook nothing is withheld
// from the clipboard.
ox::PFN_BoiteMessageChamp ox::gpfnBoiteMessageChamp = nullptr;
ox::PFN_ExportAutorise ox::gpfnExportAutorise = nullptr;
ox::PFN_QuestionChamp ox::gpfnQuestionChamp = nullptr;
ox::PFN_AfficheToastPoste ox::gpfnAfficheToastPoste = nullptr;
ox::PFN_AfficheToastChamp ox::gpfnAfficheToastChamp = nullptr;

int32_t CChamp::nBoiteMessage(const wchar_t* pszTexte, UINT nStyle, intptr_t /*nArgument*/) {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  HWND hParent = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  HWND hProprietaire = pclVM ? hGetFenetreProprietaire() : nullptr;
  if (ox::gpfnBoiteMessageChamp)
    return ox::gpfnBoiteMessageChamp(pszTexte, nStyle, hProprietaire, pclFenetre, pclVM, nullptr);
  // The owner given by the execution context comes first, then the control's window; with neither,
  // the box has no owner.
  return MessageBoxW(hProprietaire ? hProprietaire : hParent, pszTexte, L"", nStyle);
}

// ---- File choices for end-user files

bool CChamp::bSelectionneFichier(const wchar_t* pszTexte, const wchar_t* pszExtension, CChaine& sChemin,
                                 const wchar_t* pszNomBase, void* pclContexte, uint32_t nDrapeaux, CValeur* pMotDePasse,
                                 const wchar_t* pszDossier) {
  // A caller's context has priority; otherwise the window's is taken. The dialog is a function of
  // the runtime, so without a context the choice fails before anything is built.
  if (!pclContexte) {
    CChamp* pclFenetre = pclGetChampFenetreMere();
    if (pclFenetre) pclContexte = pclFenetre->pclGetContexteExecution();
  }
  IMachineVirtuelle* pclVM = ox::ContexteExecution(pclContexte);
  if (!pclVM) return false;

  // The base name is cleaned before a folder is put in front of it, otherwise the folder's own
  // colon and backslashes would be replaced too. For example, "a/b" with the extension "csv"
  // becomes "a_b.csv".
  std::wstring sPropose = pszNomBase ? pszNomBase : L"";
  for (wchar_t& c : sPropose)
    if (wcschr(kFileNameForbidden, c)) c = L'_';
  sPropose += L".";
  if (pszExtension) sPropose += pszExtension;
  const bool bMotDePasse = (nDrapeaux & ox::kFileChoicePassword) != 0;
  // The caller's folder wins over the user's file directory, and that directory is not proposed
  // when a password entry is asked for.
  if (pszDossier && *pszDossier)
    sPropose = std::wstring(pszDossier) + L"\\" + sPropose;
  else if (!bMotDePasse && gpclContexteApplication &&
           !gpclContexteApplication->sGetRepertoireFichiersUtilisateur().bVide())
    sPropose =
        std::wstring(gpclContexteApplication->sGetRepertoireFichiersUtilisateur().pszOuVide()) + L"\\" + sPropose;

  const bool bEcriture = (nDrapeaux & ox::kFileChoiceSave) != 0;
  CChaine sTitre;
  bChargeTexteModule(bEcriture ? kTitleSaveText : kTitleText, sTitre);
  // The save flag outranks the overwrite flag: flags 0x3 give mode 6, 0x1 gives 5 and 0 gives 1.
  const int32_t nMode =
      bEcriture ? kModeSave : ((nDrapeaux & ox::kFileChoiceConfirmOverwrite) ? kModeConfirmOverwrite : kModeChoose);

  CXError erreur;
  // The parameters are positional, so the order of these pushes must not change; the password
  // window and its value come after the mode.
  Empile(*pclVM, sPropose.c_str(), erreur);
  Empile(*pclVM, sTitre.pszOuVide(), erreur);
  Empile(*pclVM, pszTexte, erreur);
  Empile(*pclVM, pszExtension, erreur);
  CValeur mode(nMode);
  pclVM->bEmpileParametre(&mode, &erreur);
  int32_t nFonction = kFileFunction;
  int32_t nParametres = kFileFunctionParameters;
  if (bMotDePasse) {
    Empile(*pclVM, kPasswordWindow, erreur);
    // The password window always gets a value to fill, kept only when the caller asked for it.
    CValeur motDePasseIgnore;
    CValeur* pclMotDePasse = pMotDePasse ? pMotDePasse : &motDePasseIgnore;
    pclMotDePasse->ForceType(kPasswordValueType);
    pclVM->bEmpileParametre(pclMotDePasse, &erreur);
    nFonction = kFileFunctionWithPassword;
    nParametres = kFileFunctionWithPasswordParameters;
  }
  CValeur resultat;
  pclVM->PrepareResultat(&resultat);
  // A nonzero answer is treated as a failed call, and the result is then not read.
  if (pclVM->nAppelleFonction(kFileFunctionFamily, nFonction, 0, nParametres, &erreur) != 0) return false;
  CChaine sChoisi;
  nTexteValeur(sChoisi, &resultat);
  // A zero result code or an empty path counts as no choice. sChemin is written only after this
  // test, so every false return leaves the caller's path as it was.
  if (resultat.nCode() == 0 || sChoisi.bVide()) return false;
  sChemin.Affecte(sChoisi.pszOuVide());
  return true;
}

// ---- Other operations of the layer

void CChamp::SetValeurNommee(const wchar_t* pszCle, const wchar_t* pszTexte) {
  if (!m_pclTextesNommes) m_pclTextesNommes.reset(new ox::NamedTexts);
  // A null key is the same entry as the empty key, here and in pszGetValeurNommee. A null text
  // stores an empty one and does not remove the entry.
  const std::wstring sCle = pszCle ? pszCle : L"";
  const std::wstring sTexte = pszTexte ? pszTexte : L"";
  for (auto& [cle, texte] : m_pclTextesNommes->textes) {
    if (cle == sCle) {
      texte = sTexte;
      return;
    }
  }
  m_pclTextesNommes->textes.emplace_back(sCle, sTexte);
}

// Null means that the key is unknown, while a key stored with an empty text gives an empty string.
// The pointer belongs to the table: use it before the next SetValeurNommee, which may rewrite the
// text or move the entries.
const wchar_t* CChamp::pszGetValeurNommee(const wchar_t* pszCle) {
  if (!m_pclTextesNommes) return nullptr;
  for (const auto& [cle, texte] : m_pclTextesNommes->textes)
    if (cle == (pszCle ? pszCle : L"")) return texte.c_str();
  return nullptr;
}

int32_t CChamp::nGetTailleMemoire(uint32_t nDrapeaux) {
  // With an estimate of 100 and no flag the total is 396 plus the style's size; with flag 0x1 it
  // is 100 plus the style's size.
  int32_t nTaille = nGetTailleEstimee(0);
  if (!(nDrapeaux & kMemoryWithoutControl)) nTaille += kControlBytes;
  if (!(nDrapeaux & kMemoryWithoutStyle) && m_pclStyle) nTaille += static_cast<int32_t>(m_pclStyle->nTailleMemoire(0));
  return nTaille;
}

bool CChamp::nGetValeurStyle(int32_t nCle, int32_t nDefaut, int32_t& nValeur, int32_t* pnSecond) {
  // Windows and ordinary controls alike keep their per-event values in their style element.
  nValeur = nDefaut;
  CElementStyle* pclStyle = pclGetStyle();
  CParamAnimations* pclValeurs = pclStyle ? pclStyle->pclGetAnimations() : nullptr;
  int32_t nPremier = 0, nSecond = 0;
  if (!pclValeurs || !pclValeurs->bCherche(nCle, &nPremier, &nSecond)) return false;
  // A stored zero means that the default stands, yet the entry still counts as found. With a
  // default of 7 and a stored pair (0, 3), nValeur is 7, the second value is 3 and the answer is
  // true. When nothing is found, pnSecond is not written.
  if (nPremier != 0) nValeur = nPremier;
  if (pnSecond) *pnSecond = nSecond;
  return true;
}

CZonesActives& CChamp::Zones() {
  // The list is made at first use. TraiteZones tests the pointer instead of calling this, so
  // messages alone never create a list.
  if (!m_pclZones) m_pclZones = std::make_unique<CZonesActives>(*this);
  return *m_pclZones;
}

ox::Handled CChamp::TraiteZones(UINT nMessage, POINT point) {
  if (!m_pclZones) return ox::Handled::No;
  // A zone's action may close the window and let the control go: the control, and the zones with it, outlive
  // the list's handling of the message.
  const ox::KeepAlive alive(*this);
  return m_pclZones->TraiteMessage(nMessage, point);
}

// ---- Background

namespace {
// The drawing-context flag that asks the background over the whole plane, and that plane's half-width.
constexpr uint32_t kDrawWholePlane = 0x400;
constexpr int32_t kWholePlane = 8000;
}  // namespace

bool CChamp::bPeintFond(CContexteDessin& contexte) {
  RECT zone{0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient};
  // The flag replaces the client area by a square of 16000 units a side centred on the origin.
  if (contexte.nDrapeaux & kDrawWholePlane) zone = RECT{-kWholePlane, -kWholePlane, kWholePlane, kWholePlane};
  return bPeintCouleurFond(contexte, zone);
}

// ---- Notifications

namespace {
constexpr int32_t kNotificationActivated = ox::kEventModified;
}  // namespace

// The window that filters a control's notifications; a window's own notifications go through itself.
CChamp* CChamp::pclGetFenetreNotification() {
  if (CChamp* pclFenetre = pclGetChampFenetreMere()) return pclFenetre;
  // Without a mother window, only an object that has display services filters for itself; for
  // others the null makes the senders below give up.
  return pclGetServicesAffichage() ? this : nullptr;
}

int32_t CChamp::nEnvoieNotification(int32_t nCode) {
  if (nCode == ox::kEventModified) {
    // The user changed the value: the formatting rules follow it before the application's code runs.
    const ox::KeepAlive alive(*this);
    AppliqueReglesMef(ox::kRaisonValeur);
    // The rules can end with the control gone, and from then on no member may be touched.
    if (alive.ObjectGone()) return 0;
  }
  if (bSansEvenement(nCode)) return 0;
  CChamp* pclFenetre = pclGetFenetreNotification();
  // Zero means that the notification was not sent: the event is silenced, there is no window on
  // screen, or the window refuses it. One means only that NotifieChamp was called.
  if (!pclFenetre || !pclFenetre->hGetHwnd() || !pclFenetre->bAccepteNotification(this, nCode)) return 0;
  NotifieChamp(nCode, this, ox::ContexteExecution(*this), 0, 0);
  return 1;
}

void CChamp::ExecuteInitialisation() { nEnvoieNotification(ox::kEventInitialise); }

int32_t CChamp::nEnvoieNotificationArgs(int32_t nCode, int32_t nArguments, const OXMOT* pArguments) {
  if (bSansEvenement(nCode)) return 0;
  CChamp* pclFenetre = pclGetFenetreNotification();
  if (!pclFenetre || !pclFenetre->hGetHwnd() || !pclFenetre->bAccepteNotification(this, nCode)) return 0;
  // The arguments are handed over only once the notification is accepted, so a refused one leaves
  // none behind in the context. Unlike nEnvoieNotification, this path does not apply the
  // formatting rules, even for a modification.
  if (IMachineVirtuelle* pclVM = ox::ContexteExecution(*this)) pclVM->PrendArguments(nArguments, pArguments);
  NotifieChamp(nCode, this, ox::ContexteExecution(*this), 0, 0);
  return 1;
}

void CChamp::Active() {
  // The mark is set first so that the code run by the notification sees the new state, and it
  // stays set when the notification is filtered out. The code sent is that of a modification, so
  // the formatting rules run too.
  SetMarque(true);
  nEnvoieNotification(kNotificationActivated);
}

// ---- Attributes of the compiled code, owner messages, notification 250

namespace {
constexpr int32_t kNotification250 = ox::kEventUnknown250;
}  // namespace

bool CChamp::bCodeEvenement(int32_t nEvenement) {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM) return false;
  const uint64_t nId = nGetIdentifiant();
  // The 64-bit identifier travels as its low half, then its high half. Only the low 16 bits of the
  // event count: 0x10012 is looked up as 0x12.
  return pclVM->bACodeEvenement(static_cast<uint32_t>(nId), static_cast<uint32_t>(nId >> 32), nEvenement & 0xFFFF,
                                Evenements().nCode) != 0;
}

int32_t CChamp::nGetAttributCode(int32_t nAttribut) {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM) return 0;
  const uint64_t nId = nGetIdentifiant();
  uint32_t nOctets = 0;
  const void* pDonnees =
      pclVM->pGetAttributCode(static_cast<uint32_t>(nId), static_cast<uint32_t>(nId >> 32), nAttribut, &nOctets);
  int32_t nValeur = 0;
  // Data shorter than four bytes is treated like a missing attribute, so 0 can mean absent as well
  // as a stored zero. The copy by memcpy asks no alignment of the data.
  if (!pDonnees || nOctets < sizeof nValeur) return 0;
  memcpy(&nValeur, pDonnees, sizeof nValeur);
  return nValeur;
}

void CChamp::AfficheMessageProprietaire(const wchar_t* pszTexte) {
  // Without an owner window nothing is shown, whereas nBoiteMessage would still open its box.
  if (!hGetFenetreProprietaire()) return;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (ox::gpfnBoiteMessageChamp) {
    ox::gpfnBoiteMessageChamp(pszTexte, MB_OK, nullptr, pclFenetre, ox::ContexteExecution(*this), nullptr);
    return;
  }
  MessageBoxW(pclFenetre ? pclFenetre->hGetHwnd() : nullptr, pszTexte, L"", MB_OK);
}

void CChamp::NotifieEvenement250(intptr_t nArgument) {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // Only the mother window can accept this one: there is no fallback to the control itself, and
  // bSansEvenement is not consulted.
  if (!pclFenetre || !pclFenetre->hGetHwnd() || !pclFenetre->bAccepteNotification(this, kNotification250)) return;
  NotifieChamp(kNotification250, this, ox::ContexteExecution(*this), 1, static_cast<OXMOT>(nArgument));
}

void* CChamp::pclGetModuleImage() {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  return pclVM ? pclVM->pclGetModuleImage() : nullptr;
}

void CContexteApplication::PrendActionEnAttente(void*& pclObjet, int32_t& nCode) {
  // Taking the pending action empties it, so a second call answers null and 0. A code left without
  // an object is answered as 0 and cleared as well.
  pclObjet = std::exchange(pclActionEnAttente, nullptr);
  nCode = pclObjet ? std::exchange(nCodeActionEnAttente, 0) : 0;
  nCodeActionEnAttente = 0;
}

// ---- Rectangle

void CChamp::SetRectangle(const CRectangle& rc, uint32_t /*nOptions*/) {
  if (!hGetHwnd()) {
    // Before the window exists only the stored geometry changes; there is nothing to move or
    // repaint.
    m_geometrie.nX = rc.x;
    m_geometrie.nY = rc.y;
    m_geometrie.nLargeur = rc.nLargeur;
    m_geometrie.nHauteur = rc.nHauteur;
    return;
  }
  // Moved and sized in one step for the eye: painting waits until both are done, the old and the new places are
  // repainted.
  InvalideRect(nullptr, true);
  SetSuspendu(true);
  SetPosition(rc.x, rc.y);
  SetTaille(rc.nLargeur, rc.nHauteur);
  SetSuspendu(false);
  InvalideRect(nullptr, true);
}

bool CChamp::bChoisitFichierExport(const wchar_t* pszTexte, const wchar_t* pszExtension, CChaine& sChemin,
                                   const wchar_t* pszNom, void* pclContexte, uint32_t nDrapeaux, CValeur* pMotDePasse) {
  // The name is settled from weakest to strongest: "Export", then the caption, then the caller's
  // name. A caption "&Sales" gives "Sales"; one that is empty once its ampersands are removed
  // leaves "Export".
  CChaine sBase(L"Export");
  CValeur libelle;
  if (bGetProprieteParId(Property::Caption, libelle, nullptr)) {
    CValeur porteur;
    CChaine sLibelle(L"%s", pszValeurEnChaine(libelle, porteur));
    sLibelle.Remplace(L"&", L"");
    if (!sLibelle.bVide()) sBase = std::move(sLibelle);
  }
  if (pszNom && pszNom[0]) sBase.Formate(L"%s", pszNom);
  return bSelectionneFichier(pszTexte, pszExtension, sChemin, sBase.pszOuVide(), pclContexte, nDrapeaux, pMotDePasse);
}

bool CChamp::CopieTextePressePapier(const wchar_t* pszTexte) {
  // A long or multi-line text is data that the export protection may keep from the clipboard.
  const size_t nLongueur = pszTexte ? wcslen(pszTexte) : 0;
  // A single-line text of exactly the limit's length is not held back; one character more, or a
  // line break, makes it subject to the export hook.
  const bool bSensible = nLongueur > size_t(ox::kProtectedValueLength) || (pszTexte && wcschr(pszTexte, L'\n'));
  if (bSensible && ox::gpfnExportAutorise && !ox::gpfnExportAutorise(*this)) return false;
  return ox::bCopieTexteDansPressePapier(pszTexte);
}

// ---- Sending by e-mail

namespace {
// The host's e-mail service, with a reference that the caller releases; null when the host has none.
IExportVersMail* pclServiceExportMail() {
  IGestionnaireModules* pclModules =
      gpclContexteApplication ? gpclContexteApplication->pclGetGestionnaireModules() : nullptr;
  if (!pclModules) return nullptr;
  CXError erreur;  // a missing service is only a null answer
  return static_cast<IExportVersMail*>(pclModules->pclGetInterface(
      ox::kModuleMailExport.nNombre1, ox::kModuleMailExport.nNombre2, ox::kModuleMailExport.pszCle, &erreur));
}
}  // namespace

bool CChamp::bExportVersMailDisponible() {
  IExportVersMail* pclService = pclServiceExportMail();
  if (!pclService) return false;
  // The answer is read before the reference is released, since the service may not be used
  // afterwards.
  const bool bDisponible = pclService->bDisponible() != 0;
  pclService->Libere();
  return bDisponible;
}

void CChamp::ExportVersMail(const CValeur& donnees) {
  IExportVersMail* pclService = pclServiceExportMail();
  if (!pclService) return;
  // Without a mother window nothing is exported, but the service is still released below.
  if (CChamp* pclFenetre = pclGetChampFenetreMere()) pclService->Exporte(&donnees, pclFenetre->hGetHwnd());
  pclService->Libere();
}
