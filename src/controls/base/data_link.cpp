#include "controls/base/data_link.h"

#include "controls/base/name_index.h"
#include "controls/base/standard_control.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {

constexpr wchar_t kSeparateurParties = L'\t';

// Splits "name[index]": the index is the number between the brackets, the text from "[" on is removed. False
// for a "[" without "]".
bool bSepareIndice(CChaine& sComposant, int32_t& nIndice) {
  nIndice = -1;
  const int32_t nOuvrant = sComposant.nChercheCaractere(L'[');
  if (nOuvrant < 0) return true;
  const int32_t nFermant = sComposant.nCherche(L"]", nOuvrant);
  if (nFermant < 0) return false;
  const CChaine sNombre = sComposant.Milieu(nOuvrant + 1, nFermant - nOuvrant - 1);
  nIndice = static_cast<int32_t>(sNombre.nVersEntier64());
  sComposant.Tronque(nOuvrant);
  return true;
}

// "FILE.KEY.VALUE" or "FILE.KEY:VALUE", the last component with an optional index.
bool bAnalysePartieLiee(const CChaine& sPartie, CChaine& sFichier, CChaine& sCle, CChaine& sValeur, int32_t& nIndice) {
  const int32_t nPoint = sPartie.nChercheCaractere(L'.');
  if (nPoint < 0) return false;
  sFichier = sPartie.Gauche(nPoint);
  const CChaine sReste = sPartie.SuiteDepuis(nPoint + 1);
  int32_t nSeparateur = sReste.nChercheCaractere(L'.');
  if (nSeparateur < 0) nSeparateur = sReste.nChercheCaractere(L':');
  if (nSeparateur < 0) return false;
  sCle = sReste.Gauche(nSeparateur);
  sValeur = sReste.SuiteDepuis(nSeparateur + 1);
  return bSepareIndice(sValeur, nIndice);
}

}  // namespace

void CFormuleLiee::VideFichiersLies() {
  for (CChaine* psTexte : {&m_sFichier1, &m_sCle1, &m_sRubrique1, &m_sFichier2, &m_sCle2, &m_sRubrique2})
    psTexte->Vide();
  m_nIndice1 = m_nIndice2 = -1;
}

bool CFormuleLiee::bAnalyseLien(CXError* pclErreur) {
  VideFichiersLies();
  m_nIndice = -1;
  m_sFichier.Vide();
  m_sRubrique.Vide();
  if (m_sTexte.bVide()) return true;
  bool bValide = m_sTexte.nChercheCaractere(L'.') >= 0;
  CChaine sPartie;
  if (bValide) {
    m_sTexte.bExtraitElementCar(0, kSeparateurParties, sPartie);
    const int32_t nPoint = sPartie.nChercheCaractere(L'.');
    bValide = nPoint >= 0;
    if (bValide) {
      m_sFichier = sPartie.Gauche(nPoint);
      m_sRubrique = sPartie.SuiteDepuis(nPoint + 1);
      bValide = bSepareIndice(m_sRubrique, m_nIndice);
    }
  }
  for (int32_t nPartie = 1; bValide && nPartie <= 2; ++nPartie) {
    if (!m_sTexte.bExtraitElementCar(nPartie, kSeparateurParties, sPartie) || sPartie.bVide()) continue;
    bValide = nPartie == 1 ? bAnalysePartieLiee(sPartie, m_sFichier1, m_sCle1, m_sRubrique1, m_nIndice1)
                           : bAnalysePartieLiee(sPartie, m_sFichier2, m_sCle2, m_sRubrique2, m_nIndice2);
  }
  if (bValide) return true;
  m_sFichier.Vide();
  m_sRubrique.Vide();
  m_nIndice = -1;
  if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorLinkInvalid, m_sTexte.pszOuVide());
  return false;
}

bool CFormuleLiee::SetTexteLien(const wchar_t* pszTexte, CXError* pclErreur) {
  m_sTexte.Affecte(pszTexte);
  return bAnalyseLien(pclErreur);
}

void CFormuleLiee::SetLien(const wchar_t* pszFichier, const wchar_t* pszRubrique, int32_t nIndice) {
  VideFichiersLies();
  m_sFichier.Affecte(pszFichier);
  m_sRubrique.Affecte(pszRubrique);
  m_nIndice = nIndice;
  if (nIndice == -1) {
    m_sTexte.Formate(L"%s.%s", m_sFichier.pszOuVide(), m_sRubrique.pszOuVide());
  } else {
    m_sTexte.Formate(L"%s.%s[%d]", m_sFichier.pszOuVide(), m_sRubrique.pszOuVide(), nIndice);
  }
}

void CFormuleLiee::RenommeFichier(const wchar_t* pszNouveau) {
  if (m_sTexte.bVide() || m_sFichier.bEgal(pszNouveau)) return;
  m_sTexte.RemplacePlage(0, m_sFichier.nLongueur(), pszNouveau);
  m_sFichier.Affecte(pszNouveau);
}

void CFormuleLiee::Sauve(CFluxMemoire& flux) const {
  if (!m_pExpression) {
    flux.EcritChaineUTF8(m_sTexte.psz(), true);
    return;
  }
  flux.EcritChaineUTF8(ox::kExpressionLinkMarker, true);
  flux.EcritChaineUTF8(m_sTexte.psz(), true);
  flux.EcritEntier(ox::kExpressionRecordVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(static_cast<uint32_t>(m_pExpression->nNumero));
}

void CFormuleLiee::Charge(CFluxMemoire& flux, CChamp* pclChamp) {
  CChaine sTexte;
  ox::LitTexte(flux, sTexte);
  if (!sTexte.bEgal(ox::kExpressionLinkMarker)) {
    m_pExpression.reset();
    m_sTexte = std::move(sTexte);
    bAnalyseLien(nullptr);
    return;
  }
  ox::LitTexte(flux, m_sTexte);
  auto pExpression = std::make_unique<Expression>();
  pExpression->nNumero = 1;
  pExpression->pclChamp = pclChamp;
  nLitVersion(flux, ox::kExpressionRecordOldest, ox::kExpressionRecordVersion);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  pExpression->nNumero = ox::nLitMotSigne(flux);
  bloc.Ferme();
  m_pExpression = std::move(pExpression);
}

// ---- The control's side

void CChamp::RetablitLien() {
  if (CChampStandard* pclStandard = pclGetSupport())
    pclStandard->FormuleLiee().SetTexteLien(pclStandard->Description().sLienCharge.pszOuVide(), nullptr);
}

bool CChamp::bAffecteLien(const wchar_t* pszTexte, CXError* pclErreur) {
  CChampStandard* pclStandard = pclGetSupport();
  if (!pclStandard) return false;
  CFormuleLiee& lien = pclStandard->FormuleLiee();
  const wchar_t* pszEgal = pszTexte ? wcschr(pszTexte, L'=') : nullptr;
  if (!pszEgal) return lien.SetTexteLien(pszTexte, pclErreur);
  CChaine sNouveau;
  sNouveau.AffecteN(pszTexte, static_cast<int32_t>(pszEgal - pszTexte));
  const wchar_t* pszAncien = pszEgal + 1;
  // An empty part equals only an empty file.
  const bool bMemeFichier =
      pszAncien[0] ? ox::bNomsEgaux(lien.sFichier().pszOuVide(), pszAncien) : lien.sFichier().bVide();
  if (bMemeFichier) lien.RenommeFichier(sNouveau.pszOuVide());
  return true;
}

bool CChamp::bALiaison() {
  CChampStandard* pclStandard = pclGetSupport();
  return pclStandard && !pclStandard->Description().sLiaison.bVide();
}

bool CChamp::bEstLieA(const wchar_t* pszNom) {
  if (!pszNom || !pszNom[0] || !bALiaison()) return false;
  CChaine sLien;
  sLien.AffecteChaine(pclGetSupport()->Description().sLiaison);
  if (pszNom[0] == L':' && sLien.cCaractere(0) != L':') sLien.InsereCaractereDebut(L':');
  if (ox::bNomsEgaux(sLien.pszOuVide(), pszNom)) return true;
  const int32_t nLongueur = static_cast<int32_t>(wcslen(pszNom));
  if (sLien.nLongueur() <= nLongueur || sLien.cCaractere(nLongueur) != L'.') return false;
  return ox::bNomsEgaux(sLien.Gauche(nLongueur).pszOuVide(), pszNom);
}
