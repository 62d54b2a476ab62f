// The option element: creation, properties, check-state conversion, state and visibility, and its record.
#include "controls/simple/options/option.h"

#include <new>

#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/control_factory.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_not_implemented.h"
#include "controls/simple/options/check_box.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/check_box_element.h"
#include "draw/styles/versioned_record.h"

namespace {
// The default caption of a new option.
constexpr wchar_t kLibelleDefaut[] = L"Option";
// Colour arguments of properties 20 and 21.
constexpr int32_t kCouleurRestauree = -3;
constexpr int32_t kCouleurAbsente = -1;
// The integer type code of the conversion of a value.
constexpr uint16_t kTypeEntier = 8;

const ox::FactoryRegistration gOption(ox::kOptionType, &COptionInterrupteur::hrCree);
const ox::FactoryRegistration gOptionSelecteur(ox::kRadioOptionType, &COptionSelecteur::hrCree);

void SetTexte(CChampInterrupteur* pclProprietaire, CValeur& resultat, const CChaine& sTexte) {
  if (pclProprietaire)
    pclProprietaire->SetTexteDansValeur(resultat, sTexte.pszOuVide());
  else
    resultat.SetChaine(sTexte.pszOuVide());
}

int32_t nCouleurVersEntier(uint32_t nCouleur) {
  if (nCouleur == ox::kCouleurDefaut || nCouleur == ox::kSansCouleur || nCouleur == ox::kCouleurDefaut2)
    return kCouleurAbsente;
  return int32_t(nCouleurRGB(nCouleur));
}
}  // namespace

// ---- Creation

HRESULT COptionInterrupteur::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<COptionInterrupteur>(ppObjet, nullptr, nullptr, 0, ox::kOptionActive, ox::kOptionThirdState);
}

HRESULT COptionSelecteur::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<COptionSelecteur>(ppObjet, nullptr, nullptr, 0, ox::kOptionActive, ox::kOptionThirdState);
}

COptionInterrupteur::COptionInterrupteur(CChampInterrupteur* pclProprietaire, int32_t nIndice, int32_t nEtat,
                                         int32_t nValeur)
    : m_pclProprietaire(pclProprietaire), m_nEtat(nEtat), m_nValeur(nValeur), m_nIndice(nIndice) {
  m_sLibelle.Affecte(kLibelleDefaut);
}

COptionInterrupteur::~COptionInterrupteur() { LibereImage(); }

void* COptionInterrupteur::pclCreeInterface() { return static_cast<IReferenceChamp*>(new CInterfaceOption(*this)); }

void CInterfaceOption::SetHauteur(int32_t nHauteur) {
  COptionInterrupteur& option = Option();
  option.SetHauteurBrute(nHauteur);
  if (CChampInterrupteur* pclProprietaire = option.pclGetProprietaire(); pclProprietaire && pclProprietaire->hGetHwnd())
    pclProprietaire->PositionneOptions(false, false);
}

// ---- Root operations

void COptionInterrupteur::LitValeur(CRecepteurValeur& recepteur) {
  if (m_bNull) {
    CValeur nulle;
    nulle.AjouteDrapeaux(VAL_NULL);
    recepteur.Affecte(nulle, 0);
    return;
  }
  if (!m_bTroisEtats) {
    recepteur.SetBooleen(m_nValeur == ox::kOptionChecked ? 1 : 0);
    return;
  }
  recepteur.SetEntier(m_nValeur == ox::kOptionChecked ? 1 : m_nValeur == ox::kOptionThirdState ? -1 : 0);
}

bool COptionInterrupteur::bEstVisible() { return bAffichee(); }

int32_t COptionInterrupteur::nGetHauteur() {
  return m_pclProprietaire ? m_pclProprietaire->nDpiDepuis96(m_nHauteur) : m_nHauteur;
}

// ---- Texts

void COptionInterrupteur::SetLibelle(const wchar_t* pszLibelle) { m_sLibelle.Affecte(pszLibelle); }

void COptionInterrupteur::SetSecondaire(const wchar_t* pszTexte) { m_sSecondaire.Affecte(pszTexte); }

void COptionInterrupteur::SetNomImage(const wchar_t* pszNom) {
  m_sNomImage.Affecte(pszNom);
  m_bImageEssayee = false;
  LibereImage();
  if (m_pclProprietaire && m_pclProprietaire->hGetHwnd()) {
    ChargeImage();
    m_pclProprietaire->InvalideTout(0, ox::kRedrawOptionWhole);
  }
}

void COptionInterrupteur::LibereImage() {
  if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
}

void COptionInterrupteur::ChargeImage() {
  if (m_bImageEssayee || m_sNomImage.bVide() || !m_pclProprietaire) return;
  m_bImageEssayee = true;
  SIZE taille{};
  m_pclProprietaire->ChargeImageAvecTaille(m_sNomImage.psz(), 0, 0, m_pclImage, taille);
}

void COptionInterrupteur::RelayoutProprietaire() {
  if (m_pclProprietaire && m_pclProprietaire->hGetHwnd()) m_pclProprietaire->Repositionne();
}

// ---- Check state, state and visibility

bool COptionInterrupteur::bValeurVersEtat(const CValeur& valeur, int32_t& nEtat) {
  CValeur copie(valeur);
  if (copie.bEstChaine()) {
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(copie, porteur);
    if (pszTexte && (pszTexte[0] == L'O' || pszTexte[0] == L'o'))
      copie.SetEntier(1);
    else if (pszTexte && (pszTexte[0] == L'N' || pszTexte[0] == L'n'))
      copie.SetEntier(0);
  }
  int32_t bConverti = 0;
  CValeur entier(copie);
  if (entier.nCode() != kTypeEntier && entier.nConvertitType(kTypeEntier) != 0) return false;
  const int32_t n = nValeurEntierEx(entier, &bConverti);
  if (!bConverti) return false;
  if (valeur.bNull()) {
    nEtat = ox::kOptionUnchecked;
    return true;
  }
  if (n == -1) {
    if (!m_bTroisEtats) throw _CXErrorModule1(ox::kErrorThirdStateRefused, CObjet::pszGetNom());
    nEtat = ox::kOptionThirdState;
    return true;
  }
  nEtat = n == 0 ? ox::kOptionUnchecked : ox::kOptionChecked;
  return true;
}

void COptionInterrupteur::SetValeurPropriete(const CValeur& valeur) {
  int32_t nEtat = ox::kOptionUnchecked;
  if (!bValeurVersEtat(valeur, nEtat)) return;
  m_bNull = valeur.bNull();
  m_nValeur = nEtat;
  nGetEtatDessin(false, m_bEnfonce, false);
  Invalide();
}

void COptionInterrupteur::ApresChangementEtat() {
  nGetEtatDessin(false, m_bEnfonce, false);
  Invalide();
  if (m_pclProprietaire) m_pclProprietaire->VerifieSelection();
}

void COptionInterrupteur::SetEtatPropriete(int32_t nEtat) {
  if (nEtat & ox::kOptionStateShow) {
    m_bVisible = true;
    if (m_nEtat == ox::kOptionHidden) m_nEtat = ox::kOptionActive;
    nEtat &= ~ox::kOptionStateShow;
  }
  if (uint32_t(nEtat) > uint32_t(ox::kOptionStateHighest)) return;
  m_nEtat = nEtat;
  ApresChangementEtat();
}

void COptionInterrupteur::SetVisiblePropriete(bool bVisible) {
  m_bVisible = bVisible;
  if (m_nEtat == ox::kOptionHidden) m_nEtat = ox::kOptionActive;
  // Hidden options take no place in the layout while the owner places only its shown options.
  if (m_pclProprietaire && m_pclProprietaire->bPlaceesSeules()) RelayoutProprietaire();
  ApresChangementEtat();
}

void COptionInterrupteur::SetTroisEtatsPropriete(bool bTroisEtats) {
  if (!bTroisEtats && m_nValeur == ox::kOptionThirdState)
    throw _CXErrorModule1(ox::kErrorThirdStateInUse, CObjet::pszGetNom());
  m_bTroisEtats = bTroisEtats;
}

// ---- Properties

void COptionInterrupteur::SetProprieteParId(Property nPropriete, CValeur& valeur) {
  CValeur porteur;
  CElementStyleInterrupteur* pclStyle = m_pclProprietaire ? m_pclProprietaire->pclGetStyleInterrupteur() : nullptr;
  switch (nPropriete) {
    case Property::Value:
      SetValeurPropriete(valeur);
      return;
    case Property::Tooltip:
      m_sBulle.Affecte(pszValeurEnChaine(valeur, porteur));
      return;
    case Property::Caption:
      m_sLibelle.Affecte(pszValeurEnChaine(valeur, porteur));
      RelayoutProprietaire();
      return;
    case Property::Height:
      if (!m_pclProprietaire) {
        m_nHauteur = nValeurEntier(valeur);
        return;
      }
      m_nHauteur = m_pclProprietaire->nValeurEnLongueur(valeur, 0);
      if (m_pclProprietaire->hGetHwnd() && !m_pclProprietaire->bMiseAJourRetenue()) {
        m_pclProprietaire->SetHauteurUnique(false);
        m_pclProprietaire->Repositionne();
      }
      return;
    case Property::TextColour: {
      if (!pclStyle) return;
      const int32_t n = nValeurEntier(valeur);
      pclStyle->style1.SetCouleur(n == kCouleurRestauree ? m_pclProprietaire->nCouleurArgument(n, false) : uint32_t(n));
      m_pclProprietaire->InvalideTout(0, ox::kRedrawOptionWhole);
      return;
    }
    case Property::BackgroundColour: {
      if (!pclStyle) return;
      const int32_t n = nValeurEntier(valeur);
      pclStyle->style1.SetCouleurFond(n == kCouleurRestauree ? m_pclProprietaire->nCouleurArgument(n, true)
                                                             : uint32_t(n));
      m_pclProprietaire->InvalideTout(0, ox::kRedrawOptionWhole);
      return;
    }
    case Property::State:
      SetEtatPropriete(nValeurEntier(valeur));
      return;
    case Property::ReturnedValue:
      m_sValeurRenvoyee.Affecte(pszValeurEnChaine(valeur, porteur));
      return;
    case Property::Image:
      SetNomImage(pszValeurEnChaine(valeur, porteur));
      return;
    case Property::Visible: {
      int32_t bConverti = 0;
      const int32_t bVisible = bValeurBooleenEx(valeur, &bConverti);
      if (bConverti) SetVisiblePropriete(bVisible != 0);
      return;
    }
    case Property::ThreeState: {
      int32_t bConverti = 0;
      const int32_t bTrois = bValeurBooleenEx(valeur, &bConverti);
      if (bConverti) SetTroisEtatsPropriete(bTrois != 0);
      return;
    }
    case Property::StoredInteger134:
      m_nNombre134 = nValeurEntier(valeur);
      return;
    case Property::SecondLine:
      m_sSecondaire.Affecte(pszValeurEnChaine(valeur, porteur));
      RelayoutProprietaire();
      return;
    case Property::Name:
      throw CXPropNomImplemente(nPropriete);
    default:
      CObjetElement::SetProprieteParId(nPropriete, valeur);
  }
}

void COptionSelecteur::SetProprieteParId(Property nPropriete, CValeur& valeur) {
  if (nPropriete == Property::Value) throw CXPropNomImplemente(nPropriete);
  COptionInterrupteur::SetProprieteParId(nPropriete, valeur);
}

void COptionInterrupteur::GetProprieteParId(Property nPropriete, CValeur& resultat) {
  CElementStyleInterrupteur* pclStyle = m_pclProprietaire ? m_pclProprietaire->pclGetStyleInterrupteur() : nullptr;
  switch (nPropriete) {
    case Property::Tooltip:
      SetTexte(m_pclProprietaire, resultat, m_sBulle);
      return;
    case Property::Caption:
      SetTexte(m_pclProprietaire, resultat, m_sLibelle);
      return;
    case Property::Height:
      if (m_pclProprietaire)
        m_pclProprietaire->SetLongueurDansValeur(resultat, m_nHauteur);
      else
        resultat.SetEntier(m_nHauteur);
      return;
    case Property::TextColour:
      resultat.SetEntier(pclStyle ? nCouleurVersEntier(pclStyle->style1.nGetCouleur()) : kCouleurAbsente);
      return;
    case Property::BackgroundColour:
      resultat.SetEntier(pclStyle ? nCouleurVersEntier(pclStyle->style1.nGetCouleurFond()) : kCouleurAbsente);
      return;
    case Property::State:
      resultat.SetEntier(m_nEtat);
      return;
    case Property::ReturnedValue:
      SetTexte(m_pclProprietaire, resultat, m_sValeurRenvoyee);
      return;
    case Property::Image:
      SetTexte(m_pclProprietaire, resultat, m_sNomImage);
      return;
    case Property::Visible:
      resultat.SetType1(bAffichee() ? 1 : 0);
      return;
    case Property::ThreeState:
      resultat.SetType1(m_bTroisEtats ? 1 : 0);
      return;
    case Property::StoredInteger134:
      resultat.SetEntier(m_nNombre134);
      return;
    case Property::SecondLine:
      SetTexte(m_pclProprietaire, resultat, m_sSecondaire);
      return;
    case Property::Name:
      throw CXPropNomImplemente(nPropriete);
    default:
      CObjetElement::GetProprieteParId(nPropriete, resultat);
  }
}

// ---- Description record

void COptionInterrupteur::Ecrit(CFluxMemoire& flux) {
  ox::EcritTexteCompact(flux, m_sLibelle);
  flux.EcritEntier(ox::kOptionRecordVersion);
  flux.EcritEntier(uint32_t(m_nEtat));
  flux.EcritEntier(uint32_t(m_nValeur));
  flux.EcritEntier(m_bVisible ? 1 : 0);
  ox::EcritTexteCompact(flux, m_sBulle);
  flux.EcritEntier(m_bTroisEtats ? 1 : 0);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(m_nNombre134));
  ox::EcritTexteCompact(flux, m_sSecondaire);
  ox::EcritTexteCompact(flux, m_sNomImage);
  CElementStyleInterrupteur* pclStyle = m_pclProprietaire ? m_pclProprietaire->pclGetStyleInterrupteur() : nullptr;
  flux.EcritEntier(uint32_t(pclStyle ? pclStyle->nNombre : 1));
  flux.EcritEntier(uint32_t(m_nHauteur));
  flux.EcritEntier(0);
  ox::EcritTexteCompact(flux, m_sValeurRenvoyee);
}

void COptionInterrupteur::Lit(CFluxMemoire& flux) {
  if (flux.nReste() == 0) ox::ThrowRecordCut(1, 0);
  LitChaineCP(flux, m_sLibelle);
  const uint32_t v = ox::nLitMot(flux);
  if (v < ox::kOptionVersionFull) {
    m_nEtat = int32_t(v);
    ox::nLitMot(flux);  // the check state: the owner restores values
    return;
  }
  m_nEtat = ox::nLitMotSigne(flux);
  ox::nLitMot(flux);
  m_bVisible = ox::nLitMotSigne(flux) != 0;
  LitChaineCP(flux, m_sBulle);
  if (v >= ox::kOptionVersionThirdState) m_bTroisEtats = ox::nLitMotSigne(flux) != 0;
  uint32_t nDebut = 0, nTaille = 0;
  if (v >= ox::kOptionVersionBlock) {
    nDebut = flux.nPosition();
    nTaille = ox::nLitMot(flux);
    if (nTaille != 0 && (nTaille < ox::kRecordWordSize || uint64_t(nDebut) + nTaille > flux.nTaille()))
      ox::ThrowRecordCut(nTaille, flux.nTaille() - nDebut);
  }
  if (v >= ox::kOptionVersionNumber) m_nNombre134 = ox::nLitMotSigne(flux);
  if (v >= ox::kOptionVersionTexts) {
    LitChaineCP(flux, m_sSecondaire);
    ox::LitTexte(flux, m_sNomImage);
    ox::nLitMot(flux);  // the owner's count of option-image states
    m_nHauteur = ox::nLitMotSigne(flux);
    ox::nLitMot(flux);
    ox::LitTexte(flux, m_sValeurRenvoyee);
  }
  if (nTaille != 0) flux.FinBloc(nDebut, nTaille);
}
