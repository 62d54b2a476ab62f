/*
 * Builds the application context, shares it by reference count and takes it apart when the last
 * reference goes. Creation publishes the object in the global pointer only after its constructor
 * has ended. The release that brings the count to zero runs the destructor, which stops the
 * background worker, lets the held modules go while the global pointer still leads to the context,
 * and only then clears that pointer. The remaining functions make helper objects on first request
 * or keep the application's blocked features, event source and running time.
 */
#include "bridge/context/application_context.h"

#include <windows.h>

#include <new>
#include <utility>

#include <ox220obj/image_module.h>
#include <ox220obj/persistence.h>
#include <ox220obj/vm_object.h>

#include "bridge/context/context_interface.h"
#include "bridge/context/interface_slot_call.h"
#include "bridge/context/open_window_services.h"
#include "bridge/direct3d/shared_direct3d.h"
#include "bridge/vm/vm_services.h"
#include "controls/base/authorisations.h"
#include "controls/media/background_worker/background_worker.h"
#include "core/listeners/listener_list.h"
#include "core/objects/counted_reference.h"
#include "core/objects/reference_counted.h"
#include "core/system/owned_handle.h"
#include "core/system/remote_session.h"
#include "draw/context/drawing_context.h"

CContexteApplication* gpclContexteApplication = nullptr;

CContexteApplication* CContexteApplication::pclCree() {
  CContexteApplication* contexte = nullptr;
  try {
    // The nothrow form covers only the context's own block; what its constructor allocates can
    // still throw, hence the catch.
    contexte = new (std::nothrow) CContexteApplication;
  } catch (...) {
    // A member's allocation failed while the context was being built: start-up fails without a context.
    contexte = nullptr;
  }
  gpclContexteApplication = contexte;
  return contexte;
}

namespace ox {
IObjetRacine* (*gpfnCreeObjetApplication)() = nullptr;
}  // namespace ox

int32_t pclGetContexteApplication(void** ppclObjet) {
  *ppclObjet = gpclContexteApplication;
  // The caller owes one nLibereReference for this. The context must already exist.
  gpclContexteApplication->AjouteReference();
  return 0;
}

CContexteApplication::CContexteApplication() : pclCatalogueAutorisations(new CCatalogueAutorisations) {
  InitializeCriticalSection(&csFenetres);
  static const wchar_t* const kTextesDebordement[] = {L"+++++", L"#####", L"###", L""};
  for (int i = 0; i < 4; ++i) tabTextesDebordement[i].Affecte(kTextesDebordement[i]);
  delais[1].nDelaiMs = 100;
  delais[2].nDelaiMs = 50;
  sLangue.Affecte(L"FR");
  sLangueMin.Affecte(L"fr");
  InitializeCriticalSection(&csSablier);
  // The creating thread counts as the main one until SetThreadPrincipal names another.
  nThreadPrincipal = GetCurrentThreadId();
  if (ox::gpfnCreeObjetApplication) pclObjetApplication = ox::gpfnCreeObjetApplication();
  if (bSessionDistante()) bGrisageFenetres = 0;
  tabMinuteries.FixePas(4);
}

CContexteApplication::~CContexteApplication() {
  // The worker's thread stops before anything that its tasks may reach goes.
  if (CTravailleurFond* pclTravailleur = std::exchange(pclTacheFond, nullptr)) pclTravailleur->Libere();
  // Runs before the global pointer is cleared, so that code called during these releases can still
  // find the context.
  LibereRessources();
  DeleteCriticalSection(&csSablier);
  gpclContexteApplication = nullptr;
  // The members are destroyed after this, with no context to be found.
  lstFenetresEndormies.Vide();
  for (CEnregistrementEvenement* pclEnregistrement : tabEvenements) LibereEnregistrementEvenement(pclEnregistrement);
  tabEvenements.Libere();
  DeleteCriticalSection(&csFenetres);
  lstFenetres.Vide();
  ox::Reference<CObjetReference>::Adopt(std::exchange(pclProtectionExport, nullptr)).Reset();
  if (void (*pfnLibere)() = std::exchange(pfnLibereGabarit, nullptr)) pfnLibere();
  std::exchange(pclCatalogueAutorisations, nullptr)->Libere();
}

// Releases what the context holds of other modules, in the order that lets each one still reach the next.
void CContexteApplication::LibereRessources() {
  if (pclInterface) {
    pclInterface->Detruit();
    pclInterface = nullptr;
  }
  // The member is cleared before the release, so code that the release runs finds null and not a
  // dying object.
  if (void* pclObjet = std::exchange(pclObjetApplication, nullptr))
    static_cast<IObjetRacine*>(pclObjet)->nLibereReference();
  TermineCOM();
  tabObjetsFenetre.Libere();
  // TODO(dialogs): destroy the trace window (`FermeTrace`) once the trace window exists.
  if (pclModuleOLE) {
    ox::AppelleSlot<void>(pclModuleOLE, 6);
    pclModuleOLE = nullptr;
  }
  if (pclModuleImage) {
    pclModuleImage->Libere();
    pclModuleImage = nullptr;
  }
  if (pclConvertisseurHtmlRtf) {
    ox::AppelleSlot<void>(pclConvertisseurHtmlRtf, 0);
    pclConvertisseurHtmlRtf = nullptr;
  }
  if (hRichEdit) {
    ox::LoadedModule(std::exchange(hRichEdit, nullptr)).reset();
    nRichEditDisponible = 0;
  }
  if (hInkEdit) {
    ox::LoadedModule(std::exchange(hInkEdit, nullptr)).reset();
    nRichEditDisponible = 0;
  }
  if (pclPersistance) {
    pclPersistance->nLibere();
    pclPersistance = nullptr;
  }
  if (pclCorrecteurOrtho) {
    ox::AppelleSlot<void>(pclCorrecteurOrtho, 6);
    pclCorrecteurOrtho = nullptr;
  }
  LibereDirect3D();
  // A timer left running would fire into a context that no longer exists.
  ArreteMinuterieVeille();
  ArreteMinuteries();
  delete pclObjetAide;
  pclObjetAide = nullptr;
  if (pclModuleVerif) {
    pclModuleVerif->nLibereReference();
    pclModuleVerif = nullptr;
  }
  // Each text is a separate C-runtime block, which emptying the array would not free.
  for (TexteRemplace& texte : tabTextesRemplaces) free(texte.pszTexte);
  tabTextesRemplaces.Libere();
  delete pclContexteDessinEcran;
  pclContexteDessinEcran = nullptr;
  if (IOXCanevasDessin* pclCanevas = std::exchange(pclCanevasDessin, nullptr); pclCanevas && pfnDetruitCanevasDessin)
    pfnDetruitCanevasDessin(pclCanevas);
}

// Bit 0 of the flags also frees the memory; without it only the destructor runs and the storage
// stays with the caller.
void OXTHISCALL CContexteApplication::Detruit(uint32_t nFlags) {
  this->~CContexteApplication();
  if (nFlags & 1) ::operator delete(this);
}

// The added reference is on the context, not on the interface, so each call must be matched by a
// release of the context.
CInterfaceContexte* CContexteApplication::pclGetInterfaceContexte() {
  if (!pclInterface) pclCreeInterface();
  AjouteReference();
  return pclInterface;
}

int32_t OXTHISCALL CContexteApplication::AjouteReference() {
  if (bCompteursVerrouilles()) return InterlockedIncrement(&m_nReferences);
  return m_nReferences += 1;
}

// The count starts at 1: after one pclGetContexteApplication it is 2, the first release answers 1
// and the second answers 0 and destroys the object. The result is kept in a local because the
// member no longer exists after Detruit.
int32_t OXTHISCALL CContexteApplication::nLibereReference() {
  const int32_t reste = bCompteursVerrouilles() ? InterlockedDecrement(&m_nReferences) : (m_nReferences -= 1);
  if (reste == 0) Detruit(1);
  return reste;
}

void* OXTHISCALL CContexteApplication::pclCreeInterface() {
  pclInterface = new CInterfaceContexte(this);
  return pclInterface;
}

void* OXTHISCALL CContexteApplication::pclTrouveObjet(const wchar_t* pszNom, void* /*pInutilise*/) {
  const ox::OpenWindowServices& services = ox::ServicesFenetresOuvertes();
  return services.pfnObjetParNom ? services.pfnObjetParNom(pszNom) : nullptr;
}

HDC OXTHISCALL CContexteApplication::hGetDCEcran() {
  // Made at the first request and kept with the context: the drawing context of the whole screen.
  if (!pclContexteDessinEcran) pclContexteDessinEcran = new CContexteDessinEcran();
  // The handle belongs to the kept drawing context; callers must not release it.
  return pclContexteDessinEcran->hDC;
}

const CEnsemble128& CContexteApplication::ensGetFonctionsAutoInterdites() const {
  return pclCatalogueAutorisations->EnsembleBloque();
}

void CContexteApplication::SetFonctionsAutoInterdites(const CEnsemble128& ensemble) {
  pclCatalogueAutorisations->EnsembleBloque() = ensemble;
}

void CContexteApplication::InterditFonctionsAuto(const CEnsemble128& ensemble) {
  pclCatalogueAutorisations->EnsembleBloque().Union(ensemble);
}

// One blocked feature is enough to refuse: with 3 and 4 blocked, an operation of features 4 and 16
// is refused. An operation that belongs to no feature is allowed.
bool CContexteApplication::bFonctionAutoPermise(const CEnsemble128& fonctionsOperation) const {
  return fonctionsOperation.bVide() || !fonctionsOperation.bIntersecte(ensGetFonctionsAutoInterdites());
}

void CContexteApplication::RestreintFonctionsAuto() {
  // Everything but the basic features (0 to 2, 15 to 18 and 45 to 52) is switched off.
  constexpr uint32_t kFonctionsDeBase0 = 0x78007;
  // The second word starts at feature 32, so its bits 13 to 20 stand for 45 to 52.
  constexpr uint32_t kFonctionsDeBase1 = 0x1FE000;
  // The complement blocks the rest, including all of 64 to 127. It is added to the blocked set, so
  // features blocked earlier stay blocked, even basic ones.
  InterditFonctionsAuto(CEnsemble128(~kFonctionsDeBase0, ~kFonctionsDeBase1, ~0u, ~0u));
  bFonctionsAutoRestreintes = 1;
}

// The pair is cleared even without a source, and *pnValeur is then left as it was. A second call
// in a row answers null.
void* CContexteApplication::pclPrendSourceEvenement(uint32_t* pnValeur) {
  void* source = sourceEvenement.pclSource;
  if (source && pnValeur) *pnValeur = sourceEvenement.nValeur;
  sourceEvenement = {};
  return source;
}

int32_t CContexteApplication::nSecondesEcoulees() const {
  if (chronoApplication.nDebut == 0) return nSecondesApplication;
  const uint64_t fin = chronoApplication.nFin ? chronoApplication.nFin : GetTickCount64();
  // Part seconds are dropped: with 100 seconds accumulated, a start at 10000 and a current tick of
  // 13700, the result is 100 + 3 = 103. Once the end is set, the result stops growing.
  return nSecondesApplication + static_cast<int32_t>((fin - chronoApplication.nDebut) / 1000);
}

CListeEcouteursApplication* CContexteApplication::pclCreeConteneurEcouteurs() {
  return new CListeEcouteursApplication();
}

// The worker made here serves every later task until the destructor stops it.
void CContexteApplication::PosteTache(ITacheFond* pclTache) {
  if (pclTacheFond == nullptr) pclTacheFond = new CTravailleurFond();
  pclTacheFond->Soumet(pclTache);
}
