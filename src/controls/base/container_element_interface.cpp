#include "controls/base/container_element_interface.h"

#include <cstring>

#include <ox220obj/byte_buffer.h>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_measure.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/style_element.h"

namespace {
// A whole invalidation of the host.
constexpr uint32_t kInvalidationEntiere = ox::kInvalidateErase;
}  // namespace

CChamp& CInterfaceElementPositionSelection::Champ() const { return m_pclElement->ChampElement(); }

CConteneurChamps& CInterfaceElementPositionSelection::Conteneur() const { return m_pclElement->ConteneurElement(); }

CObjet& CInterfaceElementPositionSelection::ObjetTable() const { return Champ(); }

CConteneurChamps& CInterfaceElementPositionSelection::ConteneurTable() const { return Conteneur(); }

// ---- Both tables

void CInterfaceElementPositionSelection::Detruit() { DetruitAvec(1); }

int32_t CInterfaceElementPositionSelection::nAjouteReference() { return Champ().AjouteReference(); }

int32_t CInterfaceElementPositionSelection::nLibere() { return Champ().nLibereReference(); }

CObjet* CInterfaceElementPositionSelection::pclGetElement() { return &Champ(); }

void CInterfaceElementPositionSelection::DetruitAvec(uint32_t nFlags) {
  if (nFlags & 1) delete this;
}

// ---- The type table

const wchar_t* CInterfaceElementPositionSelection::pszGetNom() { return Champ().pszGetNom(); }

void CInterfaceElementPositionSelection::SetNom(const wchar_t* pszNom) { Champ().SetNom(pszNom); }

uint64_t CInterfaceElementPositionSelection::nGetIdUnique() { return Champ().nGetIdentifiant(); }

void CInterfaceElementPositionSelection::NouvelIdentifiant() { Champ().SetIdentifiant(CObjet::GenereIdentifiant()); }

void CInterfaceElementPositionSelection::GetTaille(int32_t* pnLargeur, int32_t* pnHauteur) {
  const SIZE& taille = m_pclElement->Taille96();
  CChamp* pclHote = m_pclElement->pclGetHote();
  const auto converti = [&](int32_t n) { return pclHote ? pclHote->nDpiDepuis96(pclHote->nZoomPoliceVariable(n)) : n; };
  if (pnLargeur) *pnLargeur = converti(taille.cx);
  if (pnHauteur) *pnHauteur = converti(taille.cy);
}

void CInterfaceElementPositionSelection::SetTaille(int32_t nLargeur, int32_t nHauteur) {
  CChamp* pclHote = m_pclElement->pclGetHote();
  SIZE& taille = m_pclElement->Taille96();
  const SIZE avant = taille;
  taille.cx = pclHote ? pclHote->nDpiVers96Force(nLargeur) : nLargeur;
  taille.cy = pclHote ? pclHote->nDpiVers96Force(nHauteur) : nHauteur;
  if (avant.cx != taille.cx || avant.cy != taille.cy) SignaleTailleHote();
}

void CInterfaceElementPositionSelection::SignaleTailleHote() {
  CChamp* pclHote = m_pclElement->pclGetHote();
  if (!pclHote || !pclHote->bAFenetreSysteme()) return;
  pclHote->DemandeRedessin();
  pclHote->InvalideTout(kInvalidationEntiere);
}

void CInterfaceElementPositionSelection::GetValeurStyle(int32_t* pnValeur) {
  if (pnValeur) *pnValeur = m_pclElement->nValeurStyle();
}

void CInterfaceElementPositionSelection::SetValeurStyle(int32_t nValeur) {
  m_pclElement->nValeurStyle() = nValeur;
  CChamp* pclHote = m_pclElement->pclGetHote();
  if (pclHote && pclHote->bAFenetreSysteme()) pclHote->InvalideTout(kInvalidationEntiere);
}

int32_t CInterfaceElementPositionSelection::nGetValeur1() { return m_pclElement->nValeur1(); }

IElementStyleCommun* CInterfaceElementPositionSelection::pclGetInterfaceStyle() {
  CElementStyle* pclStyle = m_pclElement->pclGetStyleElement();
  return pclStyle ? pclStyle->pclGetInterface() : nullptr;
}

void CInterfaceElementPositionSelection::GetCadre(ITampon* pclTampon) {
  CElementStyle* pclStyle = m_pclElement->pclGetStyleElement();
  if (!pclTampon || !pclStyle) return;
  CFluxMemoire flux;
  CCadreLibelle::Ecrit(flux, pclStyle->cadre());
  flux.nRembobine();
  pclTampon->Alloue(flux.nTaille());
  if (flux.nTaille() != 0) memcpy(pclTampon->pDonnees, flux.pDonnees(), flux.nTaille());
}

void CInterfaceElementPositionSelection::SetCadre(ITampon* pclTampon) {
  CElementStyle* pclStyle = m_pclElement->pclGetStyleElement();
  if (!pclTampon || !pclStyle) return;
  CFluxMemoire flux;
  flux.Ecrit(pclTampon->pDonnees, pclTampon->nTaille);
  flux.Positionne(0, ox::kSeekFromStart);
  pclStyle->LitCadre(flux, pclStyle->cadre());
  CChamp* pclHote = m_pclElement->pclGetHote();
  if (!pclHote) return;
  // The fonts that the description made measure and scale for the host control, and its frames are the host's
  // again: an image frame loads its picture through the host's window.
  pclStyle->SetSourceDPI(pclHote->pclGetMesure());
  pclStyle->SetChampProprietaire(ox::pclProprietaireCadres(*pclHote));
}

void CInterfaceElementPositionSelection::SetValeur2(int32_t nValeur) { m_pclElement->nValeur2() = nValeur; }

int32_t CInterfaceElementPositionSelection::nGetValeur2() { return m_pclElement->nValeur2(); }

// ---- The common table
