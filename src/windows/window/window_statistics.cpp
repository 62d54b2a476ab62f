// The window's usage statistics: the time its opening takes, the time it stays without user input (its own and
// the application's), and its time of use when it ends, all handed to the statistics that its object in the VM
// keeps.
#include <ox220obj/vm_statistics.h>
#include <ox220obj/vm_window_object.h>

#include "controls/base/action_stopwatch.h"
#include "controls/base/control_display_state.h"
#include "core/objects/reference_counted.h"
#include "core/strings/wide_string.h"
#include "core/system/clock.h"
#include "draw/timers/timer.h"
#include "windows/window/window.h"
#include "windows/window/window_links.h"
#include "windows/window/window_opening.h"

namespace {

// The application's idle period and its idle total, in whole seconds. One application runs in the process.
stChrono gChronoInactiviteApplication;
uint32_t gnSecondesInactivite = 0;

// The record of a control's statistics: the control's key, which the VM's statistics take with each duration.
class CEnregistrementStatistiques final : public IObjetCompte {
 public:
  explicit CEnregistrementStatistiques(const wchar_t* pszCle) : m_sCle(pszCle) {}
  void Premier() override {}
  int32_t nRelache() override {
    delete this;
    return 0;
  }
  const wchar_t* pszCle() const { return m_sCle.pszOuVide(); }

 private:
  CChaine m_sCle;
};

// The window's statistics as its stopwatches report to them, over the statistics of the VM (one reference).
class CStatistiquesFenetre final : public ox::IStatistiquesFenetre {
 public:
  explicit CStatistiquesFenetre(IStatistiquesVM* pclVM) : m_pclVM(pclVM) {}
  void Libere() override {
    m_pclVM->nLibere();
    delete this;
  }
  void SignaleDureeSansEnregistrement(uint64_t nMillisecondes) override {
    m_pclVM->SignaleDureeSansEnregistrement(nMillisecondes);
  }
  IObjetCompte* pclGetEnregistrement(const wchar_t* pszCle) override { return new CEnregistrementStatistiques(pszCle); }
  void SignaleDuree(IObjetCompte* pclEnregistrement, int32_t nCode, uint64_t nMillisecondes) override {
    m_pclVM->SignaleDuree(pszCle(pclEnregistrement), nCode, nMillisecondes);
  }
  void SignaleDureeSeconde(IObjetCompte* pclEnregistrement, int32_t nCode, uint64_t nMillisecondes) override {
    m_pclVM->SignaleDureeSeconde(pszCle(pclEnregistrement), nCode, nMillisecondes);
  }

 private:
  static const wchar_t* pszCle(IObjetCompte* pclEnregistrement) {
    return pclEnregistrement ? static_cast<CEnregistrementStatistiques*>(pclEnregistrement)->pszCle() : L"";
  }
  IStatistiquesVM* m_pclVM;
};

// The timer's callback: each tick starts the window's idle period (through TopStatistiques).
class CRappelStatistiques final : public IRappelMinuterie {
 public:
  explicit CRappelStatistiques(CFenetre* pclFenetre) : m_pclFenetre(pclFenetre) {}
  void AjouteReference() override { InterlockedIncrement(&m_nReferences); }
  void Release() override {
    if (InterlockedDecrement(&m_nReferences) == 0) delete this;
  }
  void SurMinuterie() override { m_pclFenetre->TopStatistiques(); }

 private:
  CFenetre* m_pclFenetre;  // the timer dies with the window
  volatile LONG m_nReferences = 1;
};

uint64_t nMaintenant() { return static_cast<uint32_t>(ox::Horloge().TickCount()); }

uint64_t nDebut(const stChrono& chrono) { return chrono.nDebutBas | (static_cast<uint64_t>(chrono.nDebutHaut) << 32); }

}  // namespace

IObjetFenetreVM* CFenetre::pclObjetVMStatistiques() { return static_cast<IObjetFenetreVM*>(m_liens.pclProjet); }

bool CFenetre::bStatistiquesActives() {
  IObjetFenetreVM* pclObjet = pclObjetVMStatistiques();
  return pclObjet && pclObjet->bStatistiquesActives();
}

ox::IStatistiquesFenetre* CFenetre::pclGetStatistiques() {
  if (!bStatistiquesActives()) return nullptr;
  IStatistiquesVM* pclVM = pclObjetVMStatistiques()->pclGetStatistiques();
  return pclVM ? new CStatistiquesFenetre(pclVM) : nullptr;
}

void CFenetre::DemarreStatistiques() {
  if (!bStatistiquesActives()) return;
  IStatistiquesVM* pclVM = pclObjetVMStatistiques()->pclGetStatistiques();
  if (!pclVM) return;
  if (!m_pclMinuterieStatistiques) m_pclMinuterieStatistiques = new CMinuterie(1);
  auto* pclRappel = new CRappelStatistiques(this);
  m_pclMinuterieStatistiques->AttacheRappel(pclRappel);
  const int32_t nPeriode = pclVM->nGetPeriode();
  if (nPeriode > 0) m_pclMinuterieStatistiques->Demarre(static_cast<uint32_t>(nPeriode) * 1000u);
  pclRappel->Release();
  pclVM->nLibere();
}

void CFenetre::DemarreChronoOuverture() {
  if (m_ouverture.bCaptureEnCours || bEstFenetreFilleAffichee()) return;
  m_chronoAction.nCodeAction = ox::kActionCodeWithoutRecord;
  m_chronoAction.Demarre(this);
  // The stopwatch times only for a window that keeps statistics; its start is kept for the idle time and the time
  // of use.
  m_nDebutOuverture = bStatistiquesActives() ? nMaintenant() : 0;
}

void CFenetre::FinOuvertureStatistiques() {
  // A window opened invisible counts the time since its opening began as idle, up to the first input.
  if (!(EtatAffichage().bVisible && !bEstFenetreFilleAffichee()) && bStatistiquesActives() && bAFenetreSysteme()) {
    m_chronoInactivite =
        stChrono{static_cast<uint32_t>(m_nDebutOuverture), static_cast<uint32_t>(m_nDebutOuverture >> 32), 0, 0};
  }
  if (m_chronoAction.nCodeAction == ox::kActionCodeWithoutRecord) m_chronoAction.Arrete();
}

void CFenetre::TopStatistiques() { DemarreMesureInactivite(); }

void CFenetre::DemarreMesureInactivite() {
  if (!bAFenetreSysteme() || nDebut(m_chronoInactivite) != 0) return;
  DemarreChrono(m_chronoInactivite);
  DemarreChrono(gChronoInactiviteApplication);
}

bool CFenetre::bMesureInactivite() const { return nDebut(m_chronoInactivite) != 0; }

void CFenetre::CumuleInactivite() {
  if (!bMesureInactivite()) return;
  m_nDureeInactivite += nDureeEcoulee(m_chronoInactivite);
  if (nDebut(gChronoInactiviteApplication) != 0) {
    gnSecondesInactivite += static_cast<uint32_t>(nDureeEcoulee(gChronoInactiviteApplication) / 1000);
    const uint64_t nFin = nMaintenant();
    gChronoInactiviteApplication.nFinBas = static_cast<uint32_t>(nFin);
    gChronoInactiviteApplication.nFinHaut = static_cast<uint32_t>(nFin >> 32);
  }
  m_chronoInactivite = stChrono{};
}

void CFenetre::TermineStatistiques() {
  // TODO(dialogs): the application's telemetry bubble is closed and forgotten here when it belongs to this window.
  if (bStatistiquesActives()) {
    // TODO(dialogs): the window's usage report of the telemetry (src/dialogs) is made here; until then the time of
    // use goes straight to the window's statistics.
    const uint64_t nOuvert = m_nDebutOuverture ? m_chronoAction.nEcoule() : 0;
    const uint64_t nInactif = m_nDureeInactivite + (bMesureInactivite() ? nDureeEcoulee(m_chronoInactivite) : 0);
    if (nOuvert > nInactif) {
      if (IStatistiquesVM* pclVM = pclObjetVMStatistiques()->pclGetStatistiques()) {
        pclVM->SignaleTempsUtilisation(nOuvert - nInactif);
        pclVM->nLibere();
      }
    }
  }
  m_chronoAction.Annule();
  m_nDebutOuverture = 0;
}

void CFenetre::LibereMinuterieStatistiques() {
  if (CMinuterie* pclMinuterie = std::exchange(m_pclMinuterieStatistiques, nullptr)) {
    pclMinuterie->Arrete();
    pclMinuterie->Release();
  }
}

uint32_t nSecondesInactiviteApplication() { return gnSecondesInactivite; }
