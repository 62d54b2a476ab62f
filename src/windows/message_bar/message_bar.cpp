// The message bar's cells and their record.
#include "windows/message_bar/message_bar.h"

#include <wchar.h>

#include <algorithm>

#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"
#include "windows/message_bar/status_bar_pane.h"

namespace {
// The smallest bytes that a cell's record takes: its version and its block size.
constexpr uint32_t kOctetsMinCase = 8;
}  // namespace

CBarreMessage::CBarreMessage(CChamp* pclFenetre) : m_pclFenetre(pclFenetre) {}

CBarreMessage::~CBarreMessage() {
  DetruitFenetre();
  VideCases();
}

void CBarreMessage::VideCases() {
  std::vector<CCaseBarreEtat*> cases;
  cases.swap(m_cases);
  // A pane that the program still holds outlives the bar: it forgets it.
  for (CCaseBarreEtat* pclCase : cases) {
    pclCase->LibereSaisie();
    pclCase->pclBarre = nullptr;
    pclCase->nLibereReference();
  }
}

int32_t CBarreMessage::nAjouteCase(const wchar_t* pszNom, int32_t nLargeur, uint32_t nCouleurTexte) {
  if (nGetNbCases() >= ox::kMaxMessageBarCells) return -1;
  auto* pclCase = new CCaseBarreEtat(this);
  pclCase->SetNom(pszNom);
  pclCase->nLargeurInitiale = pclCase->nLargeur = std::max(nLargeur, 0);
  pclCase->styleTexte.SetCouleur(nCouleurTexte);
  m_cases.push_back(pclCase);
  return nGetNbCases() - 1;
}

int32_t CBarreMessage::nAdopteCase(CCaseBarreEtat& cellule) {
  // A cell in two lists would be released twice and keep a stale owner after leaving one of them.
  if (nGetNbCases() >= ox::kMaxMessageBarCells || cellule.pclBarre || nIndiceCase(&cellule) >= 0) return -1;
  cellule.AjouteReference();
  cellule.pclBarre = this;
  m_cases.push_back(&cellule);
  return nGetNbCases() - 1;
}

void CBarreMessage::AjouteCaseParDefaut(uint64_t nIdentifiant) {
  if (!m_cases.empty()) return;
  const int32_t nIndice = nAjouteCase(ox::kDefaultCellName, ox::kDefaultCellWidth, ox::kDefaultCellColour);
  CCaseBarreEtat* pclCase = pclGetCase(nIndice);
  pclCase->nModeLargeur = static_cast<int32_t>(ox::PaneWidthMode::kShare);
  pclCase->nPoids = ox::kDefaultCellWeight;
  pclCase->SetIdentifiant(nIdentifiant);
}

int32_t CBarreMessage::nChercheCase(const wchar_t* pszNom) const {
  if (!pszNom) return -1;
  for (int32_t i = 0; i < nGetNbCases(); ++i) {
    const wchar_t* pszCase = m_cases[i]->pszGetNom();
    if (_wcsicmp(pszCase ? pszCase : L"", pszNom) == 0) return i;
  }
  return -1;
}

int32_t CBarreMessage::nIndiceCase(const CCaseBarreEtat* pclCase) const {
  const auto it = std::find(m_cases.begin(), m_cases.end(), pclCase);
  return it == m_cases.end() ? -1 : static_cast<int32_t>(it - m_cases.begin());
}

int32_t CBarreMessage::nCaseDeGenre(int32_t nGenre) const {
  for (int32_t i = 0; i < nGetNbCases(); ++i)
    if (m_cases[i]->nGenreContenu == nGenre) return i;
  return -1;
}

CCaseBarreEtat* CBarreMessage::pclGetCase(int32_t nIndice) const {
  return nIndice >= 0 && nIndice < nGetNbCases() ? m_cases[nIndice] : nullptr;
}

void CBarreMessage::Ecrit(CFluxMemoire& flux) {
  flux.EcritEntier(ox::kMessageBarRecordVersion);
  flux.EcritEntier(static_cast<uint32_t>(m_cases.size()));
  for (CCaseBarreEtat* pclCase : m_cases) pclCase->Ecrit(flux);
  // The trailing block: nothing in it yet.
  ox::BlocEcrit bloc(flux);
}

void CBarreMessage::Lit(CFluxMemoire& flux) {
  nLitVersion(flux, ox::kMessageBarRecordVersion, ox::kMessageBarRecordNewest);
  const uint32_t nNombre = ox::nLitNombre(flux, kOctetsMinCase);
  if (nNombre > static_cast<uint32_t>(ox::kMaxMessageBarCells)) ox::ThrowInvalidRecord(nNombre);
  // The cells are read aside, so that a record cut short leaves the bar as it was.
  std::vector<CCaseBarreEtat*> lues;
  try {
    for (uint32_t i = 0; i < nNombre; ++i) {
      auto* pclCase = new CCaseBarreEtat(this);
      lues.push_back(pclCase);
      pclCase->Lit(flux);
    }
    ox::BlocLu bloc(flux);
    bloc.Ouvre();
    bloc.Ferme();
  } catch (...) {
    for (CCaseBarreEtat* pclCase : lues) pclCase->nLibereReference();
    throw;
  }
  VideCases();
  m_cases = std::move(lues);
}

bool CBarreMessage::bSupprimeCase(int32_t nIndice) {
  CCaseBarreEtat* pclCase = pclGetCase(nIndice);
  if (!pclCase) return false;
  m_cases.erase(m_cases.begin() + nIndice);
  pclCase->LibereSaisie();
  pclCase->pclBarre = nullptr;
  pclCase->nLibereReference();
  return true;
}
