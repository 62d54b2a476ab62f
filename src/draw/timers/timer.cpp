/*
 * Runs periodic timers on top of SetTimer and finds the timer object again when the system reports
 * a tick. Demarre picks an identifier, starts the system timer and registers the object in one
 * shared table under its window and identifier. ProcMinuterie looks that pair up and calls the
 * callback object or the bound member function. Arrete removes the entry with the same pair, so
 * hFenetre must not change while a timer runs.
 */
#include "draw/timers/timer.h"

#include <algorithm>

#include "core/containers/hash_table.h"
#include "core/objects/counted_reference.h"

namespace {
// A key of the timer table: (window, identifier).
struct CleMinuterie {
  HWND window;
  uint32_t identifier;
};

// The table of running timers, from (window, identifier) to the timer. Keys are owned by the table.
class CTableMinuteries : public CTableHachage {
 public:
  static constexpr uint32_t kSeaux = 43;
  static constexpr uint32_t kFacteurIdentifiant = 4;

  CTableMinuteries() : CTableHachage(kSeaux) { Alloue(); }

  // The low 32 bits of the handle plus four times the identifier: window 0x100 with identifier
  // 1400 gives 256 + 5600 = 5856. Different pairs may share a hash, and bEgal tells them apart.
  uint32_t nHache(Cle key) const override {
    const auto& k = *reinterpret_cast<const CleMinuterie*>(key);
    return uint32_t(uintptr_t(k.window)) + kFacteurIdentifiant * k.identifier;
  }
  bool bEgal(Cle storedKey, Cle key) const override {
    const auto& a = *reinterpret_cast<const CleMinuterie*>(storedKey);
    const auto& b = *reinterpret_cast<const CleMinuterie*>(key);
    return a.window == b.window && a.identifier == b.identifier;
  }

  void Inscrit(HWND window, uint32_t identifier, CMinuterie* timer) {
    Ajoute(Cle(new CleMinuterie{window, identifier}), Valeur(timer));
  }
  // Keys are compared by content, so a key on the stack is enough for a lookup.
  CMinuterie* pclCherche(HWND window, uint32_t identifier) const {
    const CleMinuterie key{window, identifier};
    Valeur value = 0;
    return bChercheValeur(Cle(&key), &value) ? reinterpret_cast<CMinuterie*>(value) : nullptr;
  }
  void Retire(HWND window, uint32_t identifier) {
    const CleMinuterie key{window, identifier};
    Cle stored = 0;
    // The stored key's address is fetched before the entry goes, since Inscrit allocated that key
    // and it has to be freed after the removal.
    if (!bCherche(Cle(&key), nullptr, &stored)) return;
    bSupprime(Cle(&key));
    delete reinterpret_cast<CleMinuterie*>(stored);
  }
};

CTableMinuteries& Table() {
  static CTableMinuteries* table = new CTableMinuteries;  // lives as long as the library
  return *table;
}

uint32_t gnCompteurMinuteries = ox::kPremierIdentifiantMinuterie;

constexpr uint32_t kIdentifiantsFixes[] = {ox::kMinuterieDefilementAuto, ox::kMinuterieChargementImages,
                                           ox::kMinuterieLiaisonDonnees, ox::kMinuterieTransition,
                                           ox::kMinuterieChangementDisposition};
}  // namespace

uint32_t ox::nIdentifiantMinuterieSuivant(HWND window) {
  for (;;) {
    // After 7898 the counter reaches 7899, a fixed identifier, and moves on to 7900. When it wraps
    // round, 0 is skipped too, because 0 means a stopped timer.
    const uint32_t identifier = gnCompteurMinuteries++;
    if (identifier == 0) continue;
    if (std::find(std::begin(kIdentifiantsFixes), std::end(kIdentifiantsFixes), identifier) !=
        std::end(kIdentifiantsFixes)) {
      continue;
    }
    if (window && Table().pclCherche(window, identifier)) continue;
    return identifier;
  }
}

CMinuterie* ox::pclMinuterieDe(HWND window, uint32_t identifier) { return Table().pclCherche(window, identifier); }

int32_t ox::MinuteriesEnMarche() { return Table().nNombre(); }

CMinuterie::CMinuterie(int32_t counted) : m_references(counted ? 1 : 0) {}

CMinuterie::~CMinuterie() {
  // Stopping first takes the object out of the table, so a late tick cannot find a destroyed
  // timer.
  if (m_actif) Arrete();
  SetRappel(nullptr);
}

void CMinuterie::AjouteReference() { InterlockedIncrement(&m_references); }

int32_t CMinuterie::Release() {
  const LONG left = InterlockedDecrement(&m_references);
  if (left == 0) delete this;
  return left;
}

void CMinuterie::SetRappel(IRappelMinuterie* callback) {
  // The new callback is in place before the old one is released, so code run by that release
  // already sees the new state.
  ox::Reference<IRappelMinuterie>::Adopt(std::exchange(m_rappel, callback)).Reset();
}

void CMinuterie::AttacheRappel(IRappelMinuterie* callback) {
  // The reference is added before SetRappel drops the old one, so attaching the same callback
  // again does not free it.
  if (callback) callback->AjouteReference();
  SetRappel(callback);
}

void CMinuterie::Demarre(uint32_t period, uintptr_t argument) {
  if (m_actif) Arrete();
  m_argument = argument;
  m_attribue = ox::nIdentifiantMinuterieSuivant(hFenetre);
  m_periode = period;
  // With no procedure, the system posts WM_TIMER to the window instead.
  const TIMERPROC procedure = (pfnFonction || m_rappel) ? ProcMinuterie : nullptr;
  const UINT_PTR answer = SetTimer(hFenetre, hFenetre ? m_attribue : 0, period, procedure);
  // A timer that the system refused does not run: it is neither marked nor registered.
  if (answer == 0) return;
  // Without a window the system ignores the requested identifier and chooses its own, which is the
  // one to register and later kill.
  m_actif = hFenetre ? m_attribue : uint32_t(answer);
  Table().Inscrit(hFenetre, m_actif, this);
}

void CMinuterie::Arrete() {
  if (!m_actif) return;
  Table().Retire(hFenetre, m_actif);
  KillTimer(hFenetre, m_actif);
  m_actif = 0;
}

void CALLBACK ProcMinuterie(HWND window, UINT, UINT_PTR identifier, DWORD) {
  if (identifier == 0) return;
  CMinuterie* timer = Table().pclCherche(window, uint32_t(identifier));
  // A tick that was already queued when the timer stopped finds no entry and is dropped.
  if (!timer) return;
  // Nothing touches the timer after the call: the callback may stop, restart or destroy it. The callback
  // object is held for the call, since destroying the timer releases the timer's reference to it.
  if (const ox::Reference<IRappelMinuterie> callback(timer->m_rappel); callback) {
    callback->SurMinuterie();
  } else if (timer->pclCible && timer->pfnFonction) {
    (timer->pclCible->*timer->pfnFonction)(timer->m_argument);
  }
}
