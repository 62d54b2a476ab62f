#include "draw/effects/timed_animation.h"

#include <wchar.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

CEffetAnimation::CEffetAnimation() = default;

CEffetAnimation::~CEffetAnimation() {
  if (m_nMinuterie) Arrete();
}

void CEffetAnimation::AjouteReference() { InterlockedIncrement(&m_nReferences); }

int32_t CEffetAnimation::Release() {
  const LONG n = InterlockedDecrement(&m_nReferences);
  if (n == 0) delete this;
  return int32_t(n);
}

void CEffetAnimation::Reinitialise() {
  m_bRetour = 0;
  m_nEtape = m_bInverse ? m_nEtapes : 1;
}

void CEffetAnimation::Demarre(HWND hFenetre, uint32_t nIdentifiant, uint32_t nPeriode) {
  if (m_nMinuterie) Arrete();
  Reinitialise();
  if (m_nEtapes < 2) return;
  m_hFenetre = hFenetre;
  const uint32_t nDuree = nPeriode ? nPeriode : nPeriodeCourante();
  m_nIdentifiant = nIdentifiant;
  m_nMinuterie = SetTimer(hFenetre, nIdentifiant, nDuree, nullptr);
}

void CEffetAnimation::Arrete() {
  if (m_hFenetre && IsWindow(m_hFenetre) && GetPropW(m_hFenetre, ox::kProprieteRalenti))
    RemovePropW(m_hFenetre, ox::kProprieteRalenti);
  if (m_nMinuterie && m_hFenetre) KillTimer(m_hFenetre, m_nIdentifiant);
  m_nMinuterie = 0;
  m_nIdentifiant = 0;
  Reinitialise();
  m_hFenetre = nullptr;
}

bool CEffetAnimation::bOnTimerSiActif(uint32_t nIdentifiant, void* pDessin) {
  if (!m_nIdentifiant || m_nIdentifiant != nIdentifiant) return false;
  if (m_hFenetre) KillTimer(m_hFenetre, m_nIdentifiant);
  m_nMinuterie = 0;
  // The step may stop the animation (the control's code runs in its repaint); only a live animation re-arms.
  AjouteReference();
  const bool bSuite = bAvanceTexte(m_hFenetre, pDessin);
  if (bSuite && m_hFenetre && m_nIdentifiant == nIdentifiant && IsWindow(m_hFenetre))
    m_nMinuterie = SetTimer(m_hFenetre, m_nIdentifiant, nPeriodeCourante(), nullptr);
  Release();
  return true;
}

uint32_t CEffetAnimation::nPeriodeCourante() const {
  int32_t nDuree = m_nPeriode;
  if (!m_tabDurees.empty() && m_nEtape >= 1 && size_t(m_nEtape) <= m_tabDurees.size())
    nDuree = m_tabDurees[size_t(m_nEtape - 1)];
  const int64_t nTotal = int64_t(nDuree < 0 ? 0 : nDuree) * nGetFacteurRalenti();
  return uint32_t(nTotal > USER_TIMER_MAXIMUM ? USER_TIMER_MAXIMUM : nTotal);
}

int32_t CEffetAnimation::nGetFacteurRalenti() const {
  if (!m_hFenetre) return 1;
  const intptr_t nFacteur = reinterpret_cast<intptr_t>(GetPropW(m_hFenetre, ox::kProprieteRalenti));
  return nFacteur > 0 ? int32_t(nFacteur) : 1;
}

void CEffetAnimation::SetFacteurRalenti(int32_t nFacteur) {
  if (!m_hFenetre) return;
  RemovePropW(m_hFenetre, ox::kProprieteRalenti);
  SetPropW(m_hFenetre, ox::kProprieteRalenti, reinterpret_cast<HANDLE>(intptr_t(nFacteur)));
}

void CEffetAnimation::SetPeriode(int32_t nPeriode) {
  m_nPeriode = nPeriode;
  SetNbImages(m_nEtapes);
}

void CEffetAnimation::SetNbImages(int32_t nEtapes) {
  m_nEtapes = nEtapes;
  m_tabDurees.clear();
  if (nEtapes > 1) m_tabDurees.assign(size_t(nEtapes), m_nPeriode);
  Reinitialise();
}

void CEffetAnimation::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(0);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(m_bAllerRetour));
  flux.EcritEntier(uint32_t(m_bBoucle));
  flux.EcritEntier(uint32_t(m_bInverse));
  flux.EcritEntier(uint32_t(m_nPeriode));
}

void CEffetAnimation::Lit(CFluxMemoire& flux) {
  ox::nLitMot(flux);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  m_bAllerRetour = ox::nLitMotSigne(flux);
  m_bBoucle = ox::nLitMotSigne(flux);
  m_bInverse = ox::nLitMotSigne(flux);
  m_nPeriode = ox::nLitMotSigne(flux);
  bloc.Ferme();
  SetNbImages(m_nEtapes);
}

void CEffetAnimation::SetParametreBase(int32_t nIndice, const CValeur& valeur) {
  switch (nIndice) {
    case 0:
      m_bBoucle = nValeurEntier(valeur);
      break;
    case 1:
      m_bInverse = nValeurEntier(valeur);
      break;
    case 2:
      m_bAllerRetour = nValeurEntier(valeur);
      break;
    case 3:
      SetPeriode(nValeurEntier(valeur));
      break;
    default:
      break;
  }
}

void CEffetAnimation::GetParametreBase(int32_t nIndice, CValeur& valeur) const {
  switch (nIndice) {
    case 0:
      valeur.SetType1(m_bBoucle);
      break;
    case 1:
      valeur.SetType1(m_bInverse);
      break;
    case 2:
      valeur.SetType1(m_bAllerRetour);
      break;
    case 3:
      valeur.SetEntier(m_nPeriode);
      break;
    default:
      valeur.Vide();
      break;
  }
}

int32_t nChercheParametreAnimation(const ox::ParametreAnimation* pTable, const wchar_t* pszNom) {
  if (!pszNom) return -1;
  for (int32_t n = 0; pTable[n].pszNomFrancais; ++n) {
    if (_wcsicmp(pszNom, pTable[n].pszNomFrancais) == 0 || _wcsicmp(pszNom, pTable[n].pszNomAnglais) == 0) return n;
  }
  return -1;
}
