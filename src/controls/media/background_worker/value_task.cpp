/*
 * Turns a picture given as bytes or as a file path into a decoded picture on the worker thread,
 * under a process-wide limit on conversions. The task's constructor copies the bytes or the path;
 * `bExecute` takes a pass, reads the file when no bytes were given, and decodes; `PrepareResultat`
 * and `pclPrendImage` then hand over the bytes and the picture. Passes are counted under one lock,
 * and `Annule` sets an event that ends a wait for one.
 */
#include "controls/media/background_worker/value_task.h"

#include <ox220obj/painter_image.h>
#include <ox220obj/value.h>

#include <utility>

#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "core/files/file_system.h"
#include "draw/context/drawing_module_request.h"

namespace {

// The gate's state, made on first use: the count under its lock, and an event set while the gate is open.
struct EtatPorte {
  EtatPorte() {
    InitializeCriticalSection(&verrou);
    // Manual reset, so that one opening can wake all the waiting conversions; it starts set
    // because the count starts at -1. The count and the event change under the same lock, which
    // keeps the event set while the count is not 0.
    hOuverte = CreateEventW(nullptr, TRUE, TRUE, nullptr);
  }
  CRITICAL_SECTION verrou;
  HANDLE hOuverte;
  int32_t nPasses = -1;
};

EtatPorte& Porte() {
  static EtatPorte etat;
  return etat;
}

// The largest picture file that a conversion reads.
constexpr LONGLONG kTailleFichierMax = LONGLONG{1} << 30;

}  // namespace

// ---- The gate

void ox::PorteConversions::Fixe(int32_t nPasses) {
  EtatPorte& porte = Porte();
  EnterCriticalSection(&porte.verrou);
  porte.nPasses = nPasses < 0 ? -1 : nPasses;
  if (porte.nPasses != 0)
    SetEvent(porte.hOuverte);
  else
    ResetEvent(porte.hOuverte);
  LeaveCriticalSection(&porte.verrou);
}

int32_t ox::PorteConversions::nGetPasses() {
  EtatPorte& porte = Porte();
  EnterCriticalSection(&porte.verrou);
  const int32_t n = porte.nPasses;
  LeaveCriticalSection(&porte.verrou);
  return n;
}

ox::PorteConversions::Passe::Passe(HANDLE hAnnulation) {
  EtatPorte& porte = Porte();
  for (;;) {
    // Looked at before the count, so that a task cancelled already takes no pass even from an open
    // gate.
    if (hAnnulation && WaitForSingleObject(hAnnulation, 0) == WAIT_OBJECT_0) return;
    EnterCriticalSection(&porte.verrou);
    if (porte.nPasses != 0) {
      m_bPrise = true;
      m_bComptee = porte.nPasses > 0;
      // After `Fixe(2)` the first pass leaves 1, the second leaves 0 and closes the gate; a third
      // sleeps until a destructor brings the count back to 1.
      if (m_bComptee && --porte.nPasses == 0) ResetEvent(porte.hOuverte);
      LeaveCriticalSection(&porte.verrou);
      return;
    }
    LeaveCriticalSection(&porte.verrou);
    // Asleep until the gate opens or the task is cancelled; then the count is looked at again.
    const HANDLE attente[2] = {porte.hOuverte, hAnnulation};
    const DWORD nRetour = WaitForMultipleObjects(hAnnulation ? 2 : 1, attente, FALSE, INFINITE);
    // Index 0 is the gate; cancellation or a failed wait leaves `m_bPrise` false.
    if (nRetour != WAIT_OBJECT_0) return;
  }
}

ox::PorteConversions::Passe::~Passe() {
  if (!m_bComptee) return;
  EtatPorte& porte = Porte();
  EnterCriticalSection(&porte.verrou);
  // A gate that was set to a new count meanwhile keeps it.
  if (porte.nPasses >= 0) {
    ++porte.nPasses;
    SetEvent(porte.hOuverte);
  }
  LeaveCriticalSection(&porte.verrou);
}

// ---- The task

CTacheValeur::CTacheValeur(CChamp& proprietaire, const CValeur& source)
    : m_source(source), m_pclProprietaire(&proprietaire) {
  m_hAnnulation = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (source.nCode() == uint8_t(ox::TypeCode::kVmBytes)) {
    CChaineVMA octets;
    if (source.nGetTamponVM(octets) == 0 && octets.nLongueur() > 0) {
      const auto* p = reinterpret_cast<const uint8_t*>(octets.pTexte());
      m_octets.assign(p, p + octets.nLongueur());
    }
  } else if (source.bEstChaine()) {
    CValeur porteur;
    if (const wchar_t* pszTexte = pszValeurEnChaine(source, porteur)) m_sFichier = pszTexte;
  }
  if (!m_octets.empty() || !m_sFichier.empty()) m_pclImage = pclCreeImagePeintre();
}

CTacheValeur::~CTacheValeur() {
  if (m_pclImage) m_pclImage->nLibere();
  if (m_hAnnulation) CloseHandle(m_hAnnulation);
}

void CTacheValeur::Annule() {
  m_bAnnulee.store(true);
  if (m_hAnnulation) SetEvent(m_hAnnulation);
}

bool CTacheValeur::bExecute() {
  if (bAnnulee() || !m_pclImage) return false;
  // Held until the function returns, so the pass covers both the file read and the decoding.
  const ox::PorteConversions::Passe passe(m_hAnnulation);
  if (!passe.bPrise() || bAnnulee()) return false;
  if (m_octets.empty() && !bLitFichierEntier(m_sFichier.c_str(), m_octets, kTailleFichierMax)) return false;
  if (m_octets.empty() || bAnnulee()) return false;
  return m_pclImage->bChargeMemoire(m_octets.data(), uint32_t(m_octets.size()), ox::kImageFormatMemory, 0) != 0;
}

void CTacheValeur::PrepareResultat() {
  m_resultat = CValeur();
  if (!m_octets.empty())
    m_resultat.LitOctets(uint16_t(ox::TypeCode::kVmBytes), m_octets.data(), uint32_t(m_octets.size()));
}

// Leaves null behind, so the destructor does not release the reference that the caller now holds.
IImagePeintre* CTacheValeur::pclPrendImage() { return std::exchange(m_pclImage, nullptr); }

void CTacheValeur::LibereValeurs() {
  m_source = CValeur();
  m_resultat = CValeur();
}
