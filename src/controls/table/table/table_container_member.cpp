// The member element: a repeated control in one row, read and written through its row host's per-row slots.
#include "controls/table/table/table_container_member.h"

#include <stdio.h>

#include <new>

#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/list/list/list_items.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_container_row_host.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

namespace {
constexpr int32_t kProprieteNom = 0;
constexpr int32_t kProprieteValeur = 1;
constexpr int32_t kProprieteEtat = 22;
constexpr int32_t kProprieteX = 8;
constexpr int32_t kProprieteY = 9;
constexpr int32_t kProprieteLargeur = 11;
constexpr int32_t kProprieteHauteur = 10;
constexpr int32_t kProprieteVisible = 73;

// Only the internal windows (types 31 and 32) have a container part: they are answered as containers, and they
// format a value handed to them themselves.
bool bPartieConteneur(CChamp* pclChamp) {
  if (!pclChamp) return false;
  const int32_t nType = pclChamp->nGetType();
  return nType == ox::nIdType(ox::ControlType::InternalWindow) ||
         nType == ox::nIdType(ox::ControlType::InternalWindowLocked);
}

// Texts that a window working with 8-bit strings reads in its code page.
bool bTypeTexte(const CValeur& valeur) {
  switch (valeur.nCode()) {
    case 16:
    case 20:
    case 81:
    case 110:
      return true;
    default:
      return false;
  }
}

bool bAUneLigne(int64_t nLigne) { return nLigne != -1 && nLigne != ox::kMemberAppendRow; }
}  // namespace

CObjet* ox::pclCreeMembreIndice(CColonneConteneur& colonne, CChamp& membre, int64_t nLigne) {
  return new (std::nothrow) CElementMembreIndice(colonne.pclGetInterfaceHote(), &membre, nLigne);
}

CElementMembreIndice::CElementMembreIndice(CHoteValeursLigne* pclHote, CChamp* pclMembre, int64_t nLigne)
    : CObjetElement(pclMembre ? pclMembre->pszGetNom() : nullptr),
      m_pclHote(pclHote),
      m_pclMembre(pclMembre),
      m_nLigne(nLigne) {}

CChamp* CElementMembreIndice::pclGetChamp() { return m_pclMembre; }

int32_t CElementMembreIndice::nGetType() const {
  return bPartieConteneur(m_pclMembre) ? ox::kMemberTypeContainer : ox::kMemberType;
}

CObjet* CElementMembreIndice::pclGetParent() { return m_pclMembre ? m_pclMembre->pclGetParent() : nullptr; }

HWND CElementMembreIndice::hGetFenetreSysteme() { return m_pclMembre ? m_pclMembre->hGetHwnd() : nullptr; }

void* CElementMembreIndice::pclGetContexteDonnees() {
  CChampTable* pclTable = m_pclHote ? m_pclHote->pclGetTable() : nullptr;
  return pclTable ? pclTable->pclGetContexteDonnees() : CObjetElement::pclGetContexteDonnees();
}

void CElementMembreIndice::LitValeur(CRecepteurValeur& recepteur) { LitPropriete(kProprieteValeur, recepteur.Cible()); }

int32_t CElementMembreIndice::nLitEntier(int32_t nPropriete) {
  CValeur valeur;
  LitPropriete(nPropriete, valeur);
  return nValeurEntier(valeur);
}

bool CElementMembreIndice::bEstVisible() { return nLitEntier(kProprieteVisible) != 0; }

int32_t CElementMembreIndice::nGetEtat() { return nLitEntier(kProprieteEtat); }

int32_t CElementMembreIndice::nGetX() {
  // A member placed row by row would read its position on the row from the host. Nothing says when a control is
  // placed so, so no member is: property 8 is read as any other.
  return nLitEntier(kProprieteX);
}

int32_t CElementMembreIndice::nGetY() { return nLitEntier(kProprieteY); }

int32_t CElementMembreIndice::nGetLargeur() { return nLitEntier(kProprieteLargeur); }

int32_t CElementMembreIndice::nGetHauteur() { return nLitEntier(kProprieteHauteur); }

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
  // Without a row, or without the store that keeps the rows, there is nothing to read.
  if (!bAUneLigne(m_nLigne) || !m_pclHote) {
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
  // A container that formats its own value is handed a copy and answers it as it shows it.
  if (bPartieConteneur(m_pclMembre)) {
    CValeur copie(*pclValeur);
    m_pclMembre->SetProprieteParId(Property::Value, copie);
    CRecepteurValeur recepteur(resultat);
    m_pclMembre->LitValeur(recepteur);
    return;
  }
  if (pclValeur->bEstChaine() && bTypeTexte(*pclValeur) && CChamp::bFenetreActive(m_pclMembre)) {
    CValeur porteur;
    const CChaine sTexte(pszValeurEnChaine(*pclValeur, porteur));
    m_pclMembre->SetTexteDansValeur(resultat, sTexte.pszOuVide());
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
             static_cast<long long>(ox::nNumeroNomLigne(m_nLigne)), m_pclMembre->pszGetNom());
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
