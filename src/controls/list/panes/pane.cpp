#include "controls/list/panes/pane.h"

#include <algorithm>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/container_child_fields.h"
#include "controls/base/container_control.h"
#include "controls/base/control.h"
#include "controls/base/control_cloning.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_not_implemented.h"
#include "controls/list/list/row_height_scale.h"
#include "controls/list/panes/pane_list.h"
#include "controls/list/panes/pane_list_interface.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "draw/context/drawing_context.h"

namespace {
const ox::FactoryRegistration gEnregistrement(ox::ControlType::ElementType98, &CElementPanneauListe::hrCree);
// The focus given as a click or a Tab backwards gives it.
constexpr int32_t kFocusDonne = 1;

}  // namespace

HRESULT CElementPanneauListe::hrCree(CObjet** ppObjet) {
  // A pane made alone has no list: it holds no controls until a list takes it.
  return ox::hrCreeObjet<CElementPanneauListe>(ppObjet, nullptr, nullptr);
}

CElementPanneauListe::CElementPanneauListe(CChampListePanneaux* pclProprietaire)
    : m_pclProprietaire(pclProprietaire), m_conteneur(*this) {
  // The list's default row height is shown at its DPI and zoom: the pane keeps it at 96 dpi and 100 %.
  if (pclProprietaire)
    m_champs.nHauteur = ox::nHauteurLigneHorsEchelle(*pclProprietaire, pclProprietaire->nHauteurLigneDefaut());
  m_nHauteurLigne96 = m_champs.nHauteur;
}

CElementPanneauListe::~CElementPanneauListe() { m_conteneur.LibereChamps(0); }

CChamp* CElementPanneauListe::pclGetChamp() { return m_pclProprietaire; }

void* CElementPanneauListe::pclCreeInterface() {
  return static_cast<IReferenceChamp*>(new CInterfaceElementPanneauListe(*this));
}

CObjet* CElementPanneauListe::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  // Mode 2 searches the pane's own controls as mode 1 does, then outward from the list.
  const int32_t nModePropre = nMode == ox::kFindOutward ? ox::kFindExact : nMode;
  if (CObjet* pclTrouve = m_conteneur.pclChercheObjet(pszNom, nModePropre)) return pclTrouve;
  if (nMode == ox::kFindOutward && m_pclProprietaire)
    if (CConteneurChamps* pclConteneur = m_pclProprietaire->pclGetConteneur())
      return pclConteneur->pclChercheObjet(pszNom, ox::kFindOutward);
  return nullptr;
}

void CElementPanneauListe::SetProprieteParId(Property nPropriete, CValeur& valeur) {
  switch (nPropriete) {
    case Property::Height:
      // Applied to the row at once; the stored height stays.
      AppliqueHauteur(nValeurEntier(valeur), int32_t(ox::RaisonHauteur::Immediate));
      return;
    case Property::InitialHeight:
      m_champs.nHauteur = std::max(nValeurEntier(valeur), 0);
      if (m_pclProprietaire && m_pclProprietaire->bEdition())
        AppliqueHauteur(m_champs.nHauteur, int32_t(ox::RaisonHauteur::Immediate));
      return;
    case Property::BackgroundColour:
      m_nCouleur = uint32_t(nValeurEntier(valeur));
      if (m_pclProprietaire) m_pclProprietaire->RedessineLigne(nGetLigne(), 0);
      return;
    case Property::Visible:
      if (m_pclProprietaire && !m_pclProprietaire->bEdition())
        m_pclProprietaire->MontrePanneau(*this, nValeurEntier(valeur) != 0);
      return;
    case Property::InitialVisible:
      m_champs.bVisible = nValeurEntier(valeur) != 0;
      return;
    default:
      CObjetElement::SetProprieteParId(nPropriete, valeur);
  }
}

void CElementPanneauListe::GetProprieteParId(Property nPropriete, CValeur& resultat) {
  switch (nPropriete) {
    case Property::BackgroundColour:
      resultat.SetEntier(bCouleurParDefaut(m_nCouleur) ? -1 : int32_t(m_nCouleur));
      return;
    case Property::InitialVisible:
      resultat.SetEntier(m_champs.bVisible ? 1 : 0);
      return;
    case Property::Height: {
      // The row's height as the list has it now, at 96 dpi: 0 for a pane in no row.
      const int64_t nLigne = nGetLigne();
      resultat.SetEntier(nLigne >= 0 ? m_pclProprietaire->nDpiVers96(m_pclProprietaire->nHauteurLigne(nLigne)) : 0);
      return;
    }
    case Property::InitialHeight:
      resultat.SetEntier(m_champs.nHauteur);
      return;
    case Property::Visible: {
      const int64_t nLigne = nGetLigne();
      resultat.SetEntier(nLigne >= 0 && !m_pclProprietaire->bLigneCachee(nLigne) ? 1 : 0);
      return;
    }
    default:
      CObjetElement::GetProprieteParId(nPropriete, resultat);
  }
}

int64_t CElementPanneauListe::nGetLigne() {
  if (!m_pclProprietaire) return -1;
  const int64_t nLignes = m_pclProprietaire->nGetNbLignes();
  if (m_nLigneCache >= 0 && m_nLigneCache < nLignes && m_pclProprietaire->pclGetPanneau(m_nLigneCache) == this)
    return m_nLigneCache;
  for (int64_t i = 0; i < nLignes; ++i)
    if (m_pclProprietaire->pclGetPanneau(i) == this) return m_nLigneCache = i;
  return m_nLigneCache = -1;
}

void CElementPanneauListe::Sauve(CFluxMemoire& flux) {
  ox::EcritPanneau(flux, m_champs, [this](CFluxMemoire& f) { m_conteneur.SauveChamps(f); });
}

void CElementPanneauListe::Charge(CFluxMemoire& flux) {
  ox::LitPanneau(flux, m_champs, [this](CFluxMemoire& f) { m_conteneur.ChargeChamps(f, false); });
  m_nHauteurLigne96 = m_champs.nHauteur;
}

void CElementPanneauListe::AppliqueHauteur(int32_t nHauteur96, int32_t nRaison) {
  // A pane in no row (the template held apart) has no row to give a height to.
  if (nGetLigne() < 0) return;
  m_nHauteurLigne96 = std::max(nHauteur96, 0);
  m_pclProprietaire->HauteurLigneModifiee(*this, m_nHauteurLigne96, nRaison);
}

void CElementPanneauListe::CreeFenetres(HWND hParent) {
  m_conteneur.CreeFenetresChamps(hParent, 1);
  AppliqueHauteur(m_champs.nHauteur, int32_t(ox::RaisonHauteur::Fenetres));
  if (!m_champs.bVisible && m_pclProprietaire && !m_pclProprietaire->bEdition())
    m_pclProprietaire->MontrePanneau(*this, false);
}

void CElementPanneauListe::DeplaceControles(int32_t nDelta, uint32_t nDrapeaux) {
  if (nDelta == 0) return;
  ox::ReferenceSnapshot<CChamp> champs;
  m_conteneur.CopieListeChamps(champs);
  for (CChamp* pclChamp : champs) {
    const ox::ControlGeometry& g = pclChamp->Geometrie();
    const int32_t x = g.nX, y = g.nY + nDelta;
    // The place at 96 dpi moves; the anchoring reference takes it only when asked.
    pclChamp->SetPositionDpi(x, y, (nDrapeaux & ox::kPaneMoveAnchoring) ? 0 : ox::kKeepFirst | ox::kKeepSecond);
    if (!(nDrapeaux & ox::kPaneMoveAnchoring)) {
      POINT reference = g.ptReferenceHautGauche;
      reference.y += nDelta;
      pclChamp->SetReferencePosition(reference.x, reference.y, 0);
    }
    // Asked to, the native windows follow at once.
    if (nDrapeaux & ox::kPaneMoveWindows) pclChamp->SetPosition(x, y);
  }
}

void CElementPanneauListe::AncreControles(int32_t dx, int32_t dy) {
  const HWND hListe = hGetHwndProprietaire();
  if (!hListe || m_conteneur.nGetNbChamps() == 0) return;
  m_conteneur.AppliqueAncrageDiffere(hListe, dx, dy, true);
}

void CElementPanneauListe::MontreControles(const RECT& rectLigne, bool bFinal) {
  ox::ReferenceSnapshot<CChamp> champs;
  m_conteneur.CopieListeChamps(champs);
  for (CChamp* pclChamp : champs) {
    const HWND hWnd = pclChamp->hGetHwnd();
    if (!hWnd) continue;
    RECT rc{};
    pclChamp->GetRectangle(rc);
    const bool bDedans = rc.top >= rectLigne.top && rc.bottom <= rectLigne.bottom;
    if (!bDedans && IsWindowVisible(hWnd)) {
      ShowWindow(hWnd, SW_HIDE);
    } else if (bFinal && bDedans && !IsWindowVisible(hWnd) && pclChamp->EtatAffichage().bVisible) {
      ShowWindow(hWnd, SW_SHOW);
    }
  }
}

void CElementPanneauListe::RafraichitControles() {
  ox::ReferenceSnapshot<CChamp> champs;
  m_conteneur.CopieListeChamps(champs);
  for (CChamp* pclChamp : champs) {
    if (!pclChamp->hGetHwnd()) continue;
    pclChamp->Invalide(nullptr, 0);
    pclChamp->MetAJourFenetre();
  }
}

void CElementPanneauListe::RetireControles(int32_t nMode) {
  ox::ReferenceSnapshot<CChamp> champs;
  m_conteneur.CopieListeChamps(champs);
  for (CChamp* pclChamp : champs) {
    if (nMode == ox::kPaneDeleteForGood) {
      if (CChamp* pclFenetre = pclChamp->pclGetChampFenetreMere()) pclFenetre->OnChampSupprime(pclChamp);
    }
    if (pclChamp->bAFenetreSysteme()) pclChamp->CFenetreWin::Detruit();
  }
  m_conteneur.LibereChamps(0);
}

bool CElementPanneauListe::bCopieModele(CElementPanneauListe& modele, int32_t nDecalage) {
  if (!m_pclProprietaire || !m_pclProprietaire->pclGetChampFenetreMere()) return false;
  ox::ReferenceSnapshot<CChamp> sources;
  modele.m_conteneur.CopieListeChamps(sources);
  std::vector<CChamp*> copies;
  // A copy that cannot be made takes back those made before it: the pane gets all of the template's controls or
  // none of them.
  const auto Annule = [&] {
    for (CChamp* pclCopie : copies) {
      if (!m_conteneur.bContient(pclCopie)) continue;
      if (CChamp* pclFenetre = pclCopie->pclGetChampFenetreMere()) pclFenetre->OnChampSupprime(pclCopie);
      if (pclCopie->bAFenetreSysteme()) pclCopie->CFenetreWin::Detruit();
      m_conteneur.RetireArborescence(pclCopie, ox::kOptionStrict);
    }
    return false;
  };
  for (CChamp* pclSource : sources) {
    CDemandeDuplication demande;
    demande.pclConteneur = &m_conteneur;
    demande.x = pclSource->Geometrie().nX;
    demande.y = pclSource->Geometrie().nY + nDecalage;
    demande.nMode = ox::kCopieListe;
    demande.hParent = m_pclProprietaire->hGetHwnd();
    demande.pclFenetreProprietaire = m_pclProprietaire->pclGetChampFenetreMere();
    CXError erreur;
    CChamp* pclCopie = nullptr;
    try {
      pclCopie = pclDupliqueChamp(*pclSource, demande, &erreur);
    } catch (const CXError&) {
      pclCopie = nullptr;
    }
    if (!pclCopie) return Annule();
    copies.push_back(pclCopie);
    pclCopie->SetReferencePosition(pclCopie->Geometrie().nX, pclCopie->Geometrie().nY, 0);
  }
  return true;
}

bool CElementPanneauListe::bSelectionnable() {
  std::vector<ox::PaneControl> controles;
  for (int32_t i = 0; i < m_conteneur.nGetNbChamps(); ++i) {
    CChamp* pclChamp = m_conteneur.pclGetChampI(i);
    if (!pclChamp) continue;
    // A control that takes the focus takes the click for itself, unless the mouse passes through it.
    controles.push_back({pclChamp->nGetType(), pclChamp->bAccepteSaisieContexte(), ox::bDansOrdreTab(*pclChamp)});
  }
  return ox::bPanneauSelectionnable(m_champs.nModeSelection, controles);
}

void CElementPanneauListe::Dessine(CContexteDessin& contexte, int32_t x, int32_t y) {
  // Drawn only by a list that draws its rows itself.
  if (!m_pclProprietaire || !m_pclProprietaire->pclGetPeintre()) return;
  const int64_t nLigne = nGetLigne();
  if (nLigne < 0) return;
  const int32_t nHaut = m_pclProprietaire->nHautLigneContenu(nLigne) - m_pclProprietaire->nDefilementContenu();
  const RECT rect{x, y + nHaut, x + m_pclProprietaire->Geometrie().nLargeurClient,
                  y + nHaut + m_pclProprietaire->nHauteurLigne(nLigne)};
  uint32_t nFond = m_pclProprietaire->pclGetStyleListe()->cadreLigne.nCouleurFond;
  if (bCouleurParDefaut(nFond)) nFond = ox::kBlanc;
  contexte.RemplitRect(rect, nFond);
  // The controls stay inside the row: a control taller than its row is cut at the row's edges.
  RECT decoupe = rect;
  contexte.DecaleRect(decoupe);
  const int nEtat = contexte.hDC ? SaveDC(contexte.hDC) : 0;
  if (contexte.hDC) ::RestreintDC(contexte.hDC, decoupe);
  m_conteneur.PeintEnfants(contexte, x, y, 0);
  if (nEtat) RestoreDC(contexte.hDC, nEtat);
}

CChamp* CElementPanneauListe::pclGetChampProprietaire() { return m_pclProprietaire; }

bool CElementPanneauListe::bProprietaireVisible() {
  if (!m_pclProprietaire) return false;
  // The template held apart while the application runs is never shown; a pane is shown while its row is.
  if (!m_pclProprietaire->bEdition() && this == m_pclProprietaire->pclGetModele() && nGetLigne() < 0) return false;
  const int64_t nLigne = nGetLigne();
  return nLigne >= 0 && !m_pclProprietaire->bLigneCachee(nLigne);
}

HWND CElementPanneauListe::hGetHwndProprietaire() {
  return m_pclProprietaire ? m_pclProprietaire->hGetHwnd() : nullptr;
}

void CElementPanneauListe::AjouteOrigineClient(POINT& /*point*/) {
  // The controls' positions are in the list's client area already, where their windows live.
}

CConteneurChamps* CElementPanneauListe::pclGetConteneurParent() {
  return m_pclProprietaire ? m_pclProprietaire->pclGetConteneur() : nullptr;
}

void CElementPanneauListe::PrepareAjout(CChamp& champ, uint32_t nOptions) {
  if (m_pclProprietaire && !(nOptions & ox::kOptionKeepWindow))
    champ.SetFenetreMere(m_pclProprietaire->pclGetChampFenetreMere());
}

namespace {
// The first (or last) control of a pane that takes the focus, its row brought into view first so that the
// control's window is shown.
CChamp* pclFocusPanneau(CChampListePanneaux& liste, int64_t nLigne, bool bPremier) {
  if (liste.bLigneCachee(nLigne)) return nullptr;
  CElementPanneauListe* pclPanneau = liste.pclGetPanneau(nLigne);
  if (!pclPanneau) return nullptr;
  CConteneurChamps& conteneur = pclPanneau->Conteneur();
  CChamp* pclCible = bPremier ? conteneur.pclGetPremierOrdre() : conteneur.pclGetDernierOrdre();
  if (pclCible && liste.hGetHwnd()) liste.AfficheLigne(nLigne);
  return pclCible;
}
}  // namespace

bool CElementPanneauListe::bDonneFocusPremier(int32_t nMode) {
  const int64_t nLigne = nGetLigne();
  if (nLigne < 0) return false;
  CChampListePanneaux& liste = *m_pclProprietaire;
  const ox::KeepAlive vivante(liste);
  for (int64_t i = nLigne + 1; i < liste.nGetNbLignes(); ++i) {
    if (CChamp* pclCible = pclFocusPanneau(liste, i, true)) {
      pclCible->DonneFocus(nMode, nullptr);
      return true;
    }
  }
  // Past the last pane: the control after the list.
  if (CConteneurChamps* pclParent = liste.pclGetConteneur()) {
    pclParent->DeplaceFocusInverse(&liste, nMode);
    return true;
  }
  return false;
}

bool CElementPanneauListe::bDonneFocusDernier() {
  const int64_t nLigne = nGetLigne();
  if (nLigne < 0) return false;
  CChampListePanneaux& liste = *m_pclProprietaire;
  const ox::KeepAlive vivante(liste);
  for (int64_t i = nLigne - 1; i >= 0; --i) {
    if (CChamp* pclCible = pclFocusPanneau(liste, i, false)) {
      pclCible->DonneFocus(kFocusDonne, nullptr);
      return true;
    }
  }
  // Before the first pane: the list itself when it takes the focus, else the control before it.
  if (liste.bPeutPrendreFocus()) {
    liste.DonneFocus(kFocusDonne, nullptr);
    return true;
  }
  if (CConteneurChamps* pclParent = liste.pclGetConteneur()) {
    pclParent->DeplaceFocus(&liste);
    return true;
  }
  return false;
}
