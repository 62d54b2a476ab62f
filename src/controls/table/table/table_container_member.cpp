// The member element: a repeated control in one row, read and written through its row host's per-row slots.
#include "controls/table/table/table_container_member.h"

#include <stdio.h>

#include <new>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_container_row_host.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

namespace {
constexpr int32_t kProprieteNom = 0;
constexpr int32_t kProprieteValeur = 1;

bool bAUneLigne(int64_t nLigne) { return nLigne != -1 && nLigne != ox::kMemberAppendRow; }
}  // namespace

CObjet* ox::pclCreeMembreIndice(CColonneConteneur& colonne, CChamp& membre, int64_t nLigne) {
  return new (std::nothrow) CElementMembreIndice(colonne.pclGetInterfaceHote(), &membre, nLigne);
}

CElementMembreIndice::CElementMembreIndice(CHoteZoneRepetee* pclHote, CChamp* pclMembre, int64_t nLigne)
    : CObjetElement(pclMembre ? pclMembre->pszGetNom() : nullptr),
      m_pclHote(pclHote),
      m_pclMembre(pclMembre),
      m_nLigne(nLigne) {}

CChamp* CElementMembreIndice::pclGetChamp() { return m_pclMembre; }

int32_t CElementMembreIndice::nGetType() const {
  return m_pclMembre && m_pclMembre->pclGetConteneurEnfants() ? ox::kMemberTypeContainer : ox::kMemberType;
}

CObjet* CElementMembreIndice::pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) {
  if (nGenre != ox::kFindChildren && nGenre != ox::kFindIndexOnly && pszNom && bEstNomme(pszNom)) return this;
  if (!m_pclMembre || !m_pclMembre->pclGetConteneurEnfants()) return nullptr;
  CObjet* pclObjet = m_pclMembre->pclChercheObjet(pszNom, nGenre);
  CChamp* pclEnfant = pclObjet ? pclObjet->pclGetChamp() : nullptr;
  if (!pclEnfant) return nullptr;
  // The element narrows to the child, in the same row.
  m_pclMembre = pclEnfant;
  SetNom(pclEnfant->pszGetNom());
  return this;
}

int32_t CElementMembreIndice::nSlot(int32_t nPropriete, bool bCree) {
  if (!m_pclHote || !m_pclMembre) return -1;
  int32_t nIndice = -1;
  if (nPropriete == kProprieteValeur && m_pclHote->bEstEnfantValeur(m_pclMembre, &nIndice)) return nIndice;
  if (m_pclHote->pclGetAttribut(m_pclMembre, nPropriete, &nIndice)) return nIndice;
  if (bCree && m_pclHote->pclCreeAttribut(m_pclMembre, nPropriete, &nIndice)) return nIndice;
  return -1;
}

void CElementMembreIndice::LitPropriete(int32_t nPropriete, CValeur& resultat) {
  if (!bAUneLigne(m_nLigne)) {
    resultat.SetChaine(L"");
    return;
  }
  const int32_t nIndice = nSlot(nPropriete, false);
  if (nIndice < 0) {
    if (!m_pclMembre) {
      resultat.SetChaine(L"");
      return;
    }
    // No per-row value: the member's own, the same on every row; its error goes on unchanged.
    m_pclMembre->GetProprieteParId(static_cast<Property>(nPropriete), resultat);
    return;
  }
  const CValeur* pclValeur = m_pclHote->pclGetValeurCellule(nIndice, m_nLigne);
  if (!pclValeur || pclValeur->nCode() == 0) {
    resultat.SetChaine(L"");
    return;
  }
  resultat.Affecte(*pclValeur);
}

void CElementMembreIndice::EcritPropriete(const CValeur& valeur, int32_t nPropriete) {
  if (!m_pclHote || m_nLigne == -1) return;
  if (m_nLigne == ox::kMemberAppendRow) {
    m_nLigne = m_pclHote->nAjouteLigneVide();
    if (m_nLigne >= 0 && m_pclHote->bEstLigneAjout(m_nLigne)) m_nLigne = m_pclHote->nAjouteLigneVide();
    if (m_nLigne < 0) return;
  }
  const int32_t nIndice = nSlot(nPropriete, true);
  if (nIndice < 0) return;
  m_pclHote->SetValeurCellule(nIndice, m_nLigne, valeur);
}

void CElementMembreIndice::GetProprieteParId(Property nPropriete, CValeur& resultat) {
  const int32_t n = static_cast<int32_t>(nPropriete);
  if (n == ox::kMemberPropertyRefused) throw _CXErrorModule1(ox::kErrorNotInRow, pszGetNom());
  if (n == kProprieteNom) {
    if (!m_pclHote || !m_pclMembre) {
      resultat.SetChaine(L"");
      return;
    }
    wchar_t szNom[512];
    swprintf(szNom, std::size(szNom), L"%ls[%lld].%ls", m_pclHote->pszGetNomHote() ? m_pclHote->pszGetNomHote() : L"",
             static_cast<long long>(m_nLigne + 1), m_pclMembre->pszGetNom());
    resultat.SetChaine(szNom);
    return;
  }
  LitPropriete(n, resultat);
}

void CElementMembreIndice::SetProprieteParId(Property nPropriete, CValeur& valeur) {
  const int32_t n = static_cast<int32_t>(nPropriete);
  if (n == ox::kMemberPropertyRefused) throw _CXErrorModule1(ox::kErrorNotInRow, pszGetNom());
  EcritPropriete(valeur, n);
}
