#include "draw/transitions/page_navigator.h"

#include <stdlib.h>

#include <algorithm>
#include <utility>

#include "core/errors/error.h"

int32_t CPageDefilement::Release() {
  const int32_t nReste = --m_nReferences;
  if (nReste == 0) delete this;
  return nReste;
}

// ---- The cache

CPageDefilement* CCachePages::pclGetPage(int32_t nIndice) const {
  const int32_t n = nIndice - m_nPremier;
  if (n < 0 || n >= m_tabPages.nNombre()) return nullptr;
  return m_tabPages[n];
}

void CCachePages::Place(int32_t nIndice, CPageDefilement* pclPage) {
  int32_t nPosition = 0;
  if (nIndice == m_nPremier + m_tabPages.nNombre()) {
    nPosition = m_tabPages.nNombre();
    m_tabPages.Ajoute(nullptr);
  } else if (nIndice == m_nPremier - 1) {
    m_tabPages.Insere(nullptr, 0);
    --m_nPremier;
  } else if (CPageDefilement* pclDeja = pclGetPage(nIndice)) {
    // The entry exists already: its page makes way.
    nPosition = nIndice - m_nPremier;
    m_tabPages[nPosition] = nullptr;
    pclDeja->Decharge(nIndice);
    pclDeja->Release();
  } else {
    Vide();
    m_nPremier = nIndice;
    m_tabPages.Ajoute(nullptr);
  }
  m_tabPages[nPosition] = pclPage;
}

void CCachePages::Retire(int32_t nPosition) {
  if (nPosition < 0 || nPosition >= m_tabPages.nNombre()) return;
  CPageDefilement* pclPage = m_tabPages[nPosition];
  m_tabPages.Supprime(nPosition);
  if (pclPage) {
    pclPage->Decharge(m_nPremier + nPosition);
    pclPage->Release();
  }
}

void CCachePages::Vide() {
  for (int32_t n = m_tabPages.nNombre() - 1; n >= 0; --n) Retire(n);
  m_nPremier = 0;
}

void CCachePages::Reduit(int32_t nGarder, int32_t nCourante, int32_t nDerniere) {
  const int32_t n = m_tabPages.nNombre();
  if (nDerniere >= 1 && nCourante == nDerniere) {
    for (int32_t nRetirer = n - nGarder / 2 - 1; nRetirer >= 1; --nRetirer) {
      Retire(0);
      ++m_nPremier;
    }
    return;
  }
  const int32_t nExces = n - nGarder;
  if (nExces <= 0) return;
  const int32_t nMoitie = n / 2;
  const int32_t r = nExces % 2;
  const int32_t nRelative = nCourante - m_nPremier;
  const int32_t nFin = nExces / 2 + (nRelative < nMoitie ? r : 0);
  const int32_t nDebut = nExces / 2 + (nRelative >= nMoitie ? r : 0);
  for (int32_t i = 0; i < nFin; ++i) Retire(m_tabPages.nNombre() - 1);
  for (int32_t i = 0; i < nDebut; ++i) {
    Retire(0);
    ++m_nPremier;
  }
}

// ---- The navigator

CDefilementPages::~CDefilementPages() {
  if (CEffetTransition* pclEffet = std::exchange(m_pclEffet, nullptr)) {
    pclEffet->Termine();
    pclEffet->Release();
  }
  m_cache.Vide();
}

bool CDefilementPages::bDefilementPossible() { return m_source.bDefilementActif() && m_source.nNbPages() > 1; }

bool CDefilementPages::bPageIndisponible(int32_t nIndice) {
  if (nIndice < 0 || nIndice >= m_source.nNbPages()) return true;
  return nIndice >= 1 && m_source.bPageIndisponible(nIndice);
}

int32_t CDefilementPages::nDistance(POINT point) const {
  return m_source.bVertical() ? m_ptDebut.y - point.y : m_ptDebut.x - point.x;
}

void CDefilementPages::Signale(const CXError& erreur) {
  if (!erreur.bVide()) m_source.SignaleErreur(erreur);
}

void CDefilementPages::OnBoutonEnfonce(POINT point, bool& bTraite) {
  if (!bDefilementPossible()) return;
  m_ptDebut = point;
  m_nDerniereDistance = 0;
  bTraite = true;
  m_source.CaptureSouris();
  PrepareBande();
}

void CDefilementPages::OnDeplacement(POINT point, bool& bTraite) {
  if (!m_bGlissement) return;
  const int32_t d = nDistance(point);
  if (d == m_nDerniereDistance) return;
  m_nDerniereDistance = d;
  bTraite = true;
  Glisse(d);
}

void CDefilementPages::OnBoutonRelache(POINT point, bool& bTraite) {
  if (!m_bGlissement) return;
  m_source.LibereCaptureSouris();
  const int32_t d = nDistance(point);
  bTraite = true;
  Lache(d);
  FinBande();
}

CPageDefilement* CDefilementPages::pclGetPage(int32_t nIndice) {
  if (bPageIndisponible(nIndice)) return nullptr;
  if (CPageDefilement* pclPage = m_cache.pclGetPage(nIndice)) return pclPage;
  CXError erreur;
  CPageDefilement* pclPage = m_source.pclCreePage(nIndice, &erreur);
  if (!pclPage) {
    Signale(erreur);
    return nullptr;
  }
  m_cache.Place(nIndice, pclPage);
  if (!pclPage->bCharge(nIndice, &erreur)) {
    // The page stays cached; it shows nothing until it is loaded again.
    Signale(erreur);
    return nullptr;
  }
  return pclPage;
}

CPageDefilement* CDefilementPages::pclGetPageCourante() { return m_cache.pclGetPage(nPageVue()); }

void CDefilementPages::ChargeTrois(int32_t nPremier, CPageDefilement** ppclPages) {
  int32_t nJeton = -1;
  m_source.DebutChargement(nJeton);
  for (int32_t i = 0; i < 3; ++i) {
    CPageDefilement* pclPage = pclGetPage(nPremier + i);
    if (ppclPages) ppclPages[i] = pclPage;
  }
  m_source.FinChargement(nJeton);
}

int32_t CDefilementPages::nPositionPage() {
  const int32_t s = m_source.nTaillePage();
  const int32_t nVue = std::max(nPageVue(), 0);
  return nVue * s + (m_nPosition != -1 ? m_nPosition - s : 0);
}

void CDefilementPages::PrepareBande() {
  m_bGlissement = true;
  if (CEffetTransition* pclAncien = std::exchange(m_pclEffet, nullptr)) pclAncien->Release();
  m_pclEffet = m_source.pclCreeEffet();
  const int32_t s = m_source.nTaillePage();
  m_nPosition = s;
  if (m_pclEffet) {
    uint32_t nCouleur = ox::kCouleurNonFixee;
    const uint32_t* pnCouleur = m_source.pGetCouleurFond(nCouleur);
    m_pclEffet->Initialise(3 * s, s, pnCouleur ? *pnCouleur : nCouleur);
  }
  const int32_t v = nPageVue();
  CPageDefilement* apclPages[3] = {};
  ChargeTrois(v - 1, apclPages);
  if (!m_pclEffet) return;
  for (int32_t i = 0; i < 3; ++i)
    if (apclPages[i]) m_pclEffet->DessinePage(v - 1 + i, i * s, apclPages[i]);
}

void CDefilementPages::FinBande() {
  if (CEffetTransition* pclEffet = std::exchange(m_pclEffet, nullptr)) {
    pclEffet->Termine();
    pclEffet->Release();
  }
  m_bGlissement = false;
}

void CDefilementPages::Glisse(int32_t nDistance) {
  const int32_t s = m_source.nTaillePage();
  const int32_t nCible = std::max(0, s + nDistance);
  int32_t nPas = nCible - m_nPosition;
  if (m_nPosition + nPas > 2 * s) nPas = 2 * s - m_nPosition;
  if (nPas == 0) return;
  if (m_pclEffet) m_pclEffet->Joue(m_nPosition, nPas, ox::kSwipeFollow);
  // A drag of more than a page is kept whole: the final animation starts from there.
  m_nPosition = nCible;
}

void CDefilementPages::Lache(int32_t nDistance) {
  const int32_t s = m_source.nTaillePage();
  if (s <= 0) return;
  if (abs(nDistance) < s / 2)
    Rebondit(ox::kPageReasonShort);
  else
    bVersVoisine(nDistance > 0, ox::kPageReasonSwipe);
}

bool CDefilementPages::bVersVoisine(bool bSuivante, int32_t nRaison) {
  const int32_t v = nPageVue();
  if (v == -1) return false;
  const int32_t nCible = bSuivante ? v + 1 : v - 1;
  if (bPageIndisponible(nCible)) {
    Rebondit(bSuivante ? ox::kPageReasonNoNext : ox::kPageReasonNoPrevious);
    return false;
  }
  AllerA(nCible, nRaison);
  return true;
}

void CDefilementPages::Rebondit(int32_t nRaison) {
  const int32_t d = m_source.nTaillePage() - m_nPosition;
  if (d != 0 && m_pclEffet && m_nPosition != -1) m_pclEffet->Joue(m_nPosition, d, ox::kSwipeBounce);
  m_nPosition = -1;
  m_source.OnRetour(nRaison);
}

void CDefilementPages::AllerA(int32_t nIndice, int32_t nRaison) {
  SetPageCourante(nIndice, ox::kPageAnimateEnd);
  if (CPageDefilement* pclPage = m_cache.pclGetPage(m_nCourante); pclPage && m_nCourante != -1)
    m_source.OnChangementPage(m_nCourante, pclPage, nRaison);
}

void CDefilementPages::SetPageCourante(int32_t nIndice, uint32_t nDrapeaux) {
  if (!(nDrapeaux & ox::kPageAlways) && !bDefilementPossible()) return;
  const int32_t nAncienne = m_nCourante;
  m_nCourante = nIndice;
  if (nDrapeaux & ox::kPageAnimateEnd) {
    const int32_t s = m_source.nTaillePage();
    const int32_t nDelta = nAncienne < nIndice ? s - m_nDerniereDistance : -(s + m_nDerniereDistance);
    if (nDelta != 0 && m_pclEffet && m_nPosition != -1) m_pclEffet->Joue(m_nPosition, nDelta, ox::kSwipeComplete);
    m_nPosition = -1;
  }
  if (nAncienne != -1)
    if (CPageDefilement* pclAncienne = m_cache.pclGetPage(nAncienne)) pclAncienne->Desactive(nAncienne);
  CPageDefilement* pclPage = m_cache.pclGetPage(m_nCourante);
  if (!pclPage) pclPage = pclGetPage(m_nCourante);
  if (!pclPage) {
    m_nCourante = -1;
    return;
  }
  if (!(nDrapeaux & ox::kPageNoActivate)) pclPage->Active(m_nCourante);
  ChargeTrois(nPageVue() - 1, nullptr);
  int32_t n = m_source.nTailleCache();
  if (n != -1) {
    if (n % 2 == 0) ++n;
    m_cache.Reduit(n, m_nCourante, m_source.nNbPages() - 1);
  }
}

void CDefilementPages::OnModificationPages(int32_t nGenre, int32_t nIndice) {
  if (nGenre == ox::kPagesReset) {
    m_cache.Vide();
    m_nCourante = -1;
    return;
  }
  if (nGenre == ox::kPageRemoved) {
    const int32_t nPremier = m_cache.nPremier();
    if (m_cache.pclGetPage(nIndice)) m_cache.Retire(nIndice - nPremier);
    if (nIndice < nPremier) m_cache.DecalePremier(-1);
    if (nIndice == m_nCourante) {
      const int32_t n = m_source.nNbPages();
      const int32_t nNouvelle = m_nCourante >= n ? m_nCourante - 1 : m_nCourante;
      m_nCourante = -1;
      if (n > 0) SetPageCourante(nNouvelle, ox::kPageFromProgram | ox::kPageAlways);
    } else if (nIndice < m_nCourante) {
      --m_nCourante;
    }
    return;
  }
  if (nGenre != ox::kPageAppended && nGenre != ox::kPageChangedOrInserted) return;
  if (m_nCourante == -1) {
    m_nCourante = 0;
    if (CPageDefilement* pclPage = pclGetPage(0))
      pclPage->Active(0);
    else
      m_nCourante = -1;
    return;
  }
  if (nIndice == m_nCourante + 1) {
    ChargeTrois(nPageVue() - 1, nullptr);
    return;
  }
  if (nGenre == ox::kPageChangedOrInserted && nIndice >= m_nCourante - 1 && nIndice <= m_nCourante + 1) {
    m_cache.Vide();
    CPageDefilement* apclPages[3] = {};
    ChargeTrois(nPageVue() - 1, apclPages);
    if (nIndice == m_nCourante && apclPages[1]) apclPages[1]->Active(m_nCourante);
  }
}

void CDefilementPages::DecaleApresInsertion(int32_t nIndice) {
  if (m_nCourante == -1) return;
  if (nIndice < m_cache.nPremier())
    m_cache.DecalePremier(1);
  else
    m_cache.Vide();
  ++m_nCourante;
  if (m_cache.nNombre() == 0)
    if (CPageDefilement* pclPage = pclGetPage(m_nCourante)) pclPage->Active(m_nCourante);
}

void CDefilementPages::RechargePageCourante() {
  const int32_t nCourante = m_nCourante;
  if (nCourante == -1) return;
  // The cached run stays consecutive: the current page and those after it go.
  if (m_cache.pclGetPage(nCourante))
    for (int32_t n = m_cache.nNombre() - 1; n >= nCourante - m_cache.nPremier(); --n) m_cache.Retire(n);
  if (CPageDefilement* pclPage = pclGetPage(nCourante)) pclPage->Active(nCourante);
}

void CDefilementPages::ReplacePages() {
  for (int32_t i = m_nCourante - 1; i <= m_nCourante + 1; ++i)
    if (CPageDefilement* pclPage = m_cache.pclGetPage(i)) pclPage->Replace(i);
}
