#include "controls/list/panes/pane_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/controller.h"
#include "controls/base/keep_alive.h"
#include "controls/base/move_batch.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/base/window_display_services.h"
#include "controls/list/panes/pane.h"
#include "controls/list/panes/pane_list_interface.h"
#include "core/objects/reference_snapshot.h"
#include "draw/highlight/occurrence_list.h"
#include "draw/services/scaling_memory.h"
#include "windows/window/window.h"

namespace {
const ox::FactoryRegistration gEnregistrement(ox::ControlType::ListBoxVariant, &CChampListePanneaux::hrCree);

// The notifications that the list of panes declares.
const int32_t kEvenementsListePanneaux[] = {14, 33, 222, 223, ox::kEndOfIdentifierList};
}  // namespace

HRESULT CChampListePanneaux::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampListePanneaux>(ppObjet, &CChampListePanneaux::hrInitialise);
}

CChampListePanneaux::CChampListePanneaux() {
  // Every row takes its pane's height, and no row comes from a text.
  m_bHauteursVariables = 1;
  m_bSansContenuInitial = 1;
}

CChampListePanneaux::~CChampListePanneaux() {
  LacheModele();
  // The rows' panes go here: the list box's destructor would take their data word for a text.
  for (int32_t i = 0; i < m_tabLignes.nNombre(); ++i) {
    ox::RowRecord& ligne = m_tabLignes[i];
    if (auto* pclPanneau = static_cast<CElementPanneauListe*>(std::exchange(ligne.pDonnees, nullptr)))
      pclPanneau->nLibereReference();
  }
}

HRESULT CChampListePanneaux::hrInitialise() { return CChampListe::hrInitialise(); }

HRESULT CChampListePanneaux::hrCreeStyle() {
  if (pclGetStyleListe()) return S_OK;
  auto* pclStyle = new (std::nothrow) CElementStyleListePanneaux(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  pclStyle->AppliqueDefautsNouveau();
  AdopteStyle(pclStyle);
  return S_OK;
}

CElementStyleListePanneaux* CChampListePanneaux::pclGetStyleListePanneaux() const {
  return static_cast<CElementStyleListePanneaux*>(pclGetStyleListe());
}

void* CChampListePanneaux::pclCreeInterface() {
  return static_cast<CInterfaceChamp*>(new CInterfaceChampListePanneaux(*this));
}

CVueChamp* CChampListePanneaux::pclCreeVue() { return new CPeintreListePanneaux(this); }

CControleur* CChampListePanneaux::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurListePanneaux(this) : nullptr;
}

const int32_t* CChampListePanneaux::pnGetListeNumeros1() const { return kEvenementsListePanneaux; }

const ox::PropertyTable& CChampListePanneaux::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampListePanneaux>(
      CChampListe::ProprietesClasse(),
      {
          // The value names the marked row, else the pane whose control has the focus, else the list box's
          // selected row.
          {Property::Value,
           [](CChampListePanneaux& liste, CValeur& resultat) {
             if (liste.bLigneDesigneeMarquee()) {
               resultat.SetEntier64(liste.nGetLigneDesignee() + 1);
               return;
             }
             const HWND hFocus = GetFocus();
             CChamp* pclFocus = hFocus && hFocus != liste.hGetHwnd() ? CChamp::pclGetChampParHwnd(hFocus) : nullptr;
             const int64_t nLigne = pclFocus ? liste.nLigneDuChamp(pclFocus) : -1;
             if (nLigne >= 0) {
               resultat.SetEntier(int32_t(nLigne + 1));
               return;
             }
             CChampListe::ProprietesClasse().Lit(liste, Property::Value, resultat);
           },
           [](CChampListePanneaux& liste, CValeur& valeur) {
             liste.DeplaceLigneDesignee(int64_t{nValeurEntier(valeur)} - 1);
             CChampListe::ProprietesClasse().Ecrit(liste, Property::Value, valeur);
           }},
          // The colour given to the panes' controls; the default one leaves the list's own.
          {Property::Colour323,
           [](CChampListePanneaux& liste, CValeur& resultat) {
             resultat.SetEntier(int32_t(liste.pclGetStyleListePanneaux()->panneaux.nCouleurFondPanneau));
           },
           [](CChampListePanneaux& liste, CValeur& valeur) {
             liste.pclGetStyleListePanneaux()->panneaux.nCouleurFondPanneau = uint32_t(nValeurEntier(valeur));
           },
           ox::PropertyEffect::Repaint},
      });
  return table;
}

// ---- Rows and panes

CElementPanneauListe* CChampListePanneaux::pclGetPanneau(int64_t nLigne) {
  const ox::RowRecord* pclLigne =
      nLigne >= 0 && nLigne < m_tabLignes.nNombre() ? &m_tabLignes[int32_t(nLigne)] : nullptr;
  return pclLigne ? static_cast<CElementPanneauListe*>(pclLigne->pDonnees) : nullptr;
}

bool CChampListePanneaux::bPlaceLigne(CElementPanneauListe* pclPanneau, int64_t nLigne) {
  // The row holds the pane's reference; the list box takes the pointer for its row's data word. A list whose rows
  // come from data makes none, and would let the pane go as a row's text.
  if (bEstLiee() || CChampListe::nInsere(reinterpret_cast<const wchar_t*>(pclPanneau), nLigne, ox::kAddRedraw) < 0) {
    pclPanneau->nLibereReference();
    return false;
  }
  return true;
}

CElementPanneauListe* CChampListePanneaux::pclNouvelleLigne(int64_t nLigne) {
  auto* pclPanneau = new CElementPanneauListe(this);
  if (!bPlaceLigne(pclPanneau, nLigne)) return nullptr;
  InvalideHauteurTotale();
  return pclPanneau;
}

void CChampListePanneaux::ModifieTexteLigne(int64_t nLigne, const wchar_t* /*pszTexte*/) {
  // The list box would put the text in the row's data word, which is the pane's.
  if (CElementPanneauListe* pclPanneau = pclGetPanneau(nLigne)) pclPanneau->RafraichitControles();
}

int32_t CChampListePanneaux::nHauteurLigne(int64_t nLigne) {
  if (nLigne >= 0) {
    if (bLigneCachee(nLigne)) return 0;
    if (CElementPanneauListe* pclPanneau = pclGetPanneau(nLigne)) return nDpiDepuis96(pclPanneau->nGetHauteurLigne96());
  }
  return CChampListe::nHauteurLigne(nLigne);
}

const wchar_t* CChampListePanneaux::pszGetTexteLigne(int64_t nLigne) {
  return nLigne >= 0 && nLigne < nGetNbLignes() ? L"" : nullptr;
}

void CChampListePanneaux::LibereLigne(ox::RowRecord& ligne, int32_t nMode) {
  if (auto* pclPanneau = static_cast<CElementPanneauListe*>(std::exchange(ligne.pDonnees, nullptr)))
    pclPanneau->nLibereReference();
  CChampListe::LibereLigne(ligne, nMode);
}

int64_t CChampListePanneaux::nAjouteTexte(const wchar_t* /*pszTexte*/, uint32_t /*nOptions*/) {
  return nInsereTexte(nullptr, nGetNbLignes());
}

int64_t CChampListePanneaux::nInsereTexte(const wchar_t* /*pszTexte*/, int64_t nPosition) {
  const int32_t nLigne = int32_t(std::clamp<int64_t>(nPosition, 0, nGetNbLignes()));
  return pclInserePanneauHote(nLigne) ? nLigne : -1;
}

int64_t CChampListePanneaux::nInsereTexteLignes(const wchar_t* pszTexte, int64_t nLigne, int64_t& nPremiere) {
  nPremiere = nLigne < 0 || nLigne > nGetNbLignes() ? nGetNbLignes() : nLigne;
  // One row per line, the piece after the last line feed included.
  int64_t nLignes = 1;
  for (const wchar_t* p = pszTexte; p && *p; ++p)
    if (*p == L'\n') ++nLignes;
  int64_t n = 0;
  while (n < nLignes && nInsereTexte(nullptr, nPremiere + n) >= 0) ++n;
  return n;
}

void CChampListePanneaux::SupprimeTout() {
  // The panes' controls leave the window with their windows before the panes go, whoever empties the list.
  PourChaquePanneau([](CElementPanneauListe& panneau) { panneau.RetireControles(ox::kPaneDeleteByHost); }, false);
  m_rangees.Vide();
  CChampListe::SupprimeTout();
}

int32_t CChampListePanneaux::nHautLigneContenu(int64_t nLigne) {
  int32_t nHaut = 0;
  for (int64_t i = 0; i < nLigne && i < nGetNbLignes(); ++i) nHaut += nHauteurLigne(i);
  return nHaut;
}

int32_t CChampListePanneaux::nDefilementContenu() {
  // Scrolled by pixels, the list keeps the position itself; by rows, its first row's top.
  if (bDefilementPixelActif()) return m_nPositionDefilement;
  return nHautLigneContenu(m_nPremiereLigneVisible);
}

int64_t CChampListePanneaux::nLigneDuChamp(const CChamp* pclChamp) {
  for (int64_t i = 0; pclChamp && i < nGetNbLignes(); ++i)
    if (CElementPanneauListe* pclPanneau = pclGetPanneau(i))
      if (pclPanneau->Conteneur().bContientDescendant(pclChamp)) return i;
  return -1;
}

template <typename F>
void CChampListePanneaux::PourChaquePanneau(F&& fonction, bool bModele) {
  for (int64_t i = 0; i < nGetNbLignes(); ++i)
    if (CElementPanneauListe* pclPanneau = pclGetPanneau(i)) fonction(*pclPanneau);
  if (bModele && m_pclModele && m_pclModele->nGetLigne() < 0) fonction(*m_pclModele);
}

void CChampListePanneaux::ApresDefilement() {
  CChampListe::ApresDefilement();
  // The panes' controls scroll with their rows, the detached template's with them.
  const int32_t nDefilement = nDefilementContenu();
  const int32_t nDelta = m_nDefilementApplique - nDefilement;
  m_nDefilementApplique = nDefilement;
  if (nDelta == 0) return;
  PourChaquePanneau([nDelta](CElementPanneauListe& panneau) { panneau.DeplaceControles(nDelta, ox::kPaneMoveWindows); },
                    true);
  ReplaceControlesLignes();
}

void CChampListePanneaux::DefilePixels(int32_t /*dy*/) {
  // A scroll of the window would move the controls' windows under their own geometry's feet.
  if (hGetHwnd()) Invalide(nullptr, 0);
}

void CChampListePanneaux::ReplaceControlesLignes() {
  const POINT origine{};
  int32_t nHaut = origine.y - nDefilementContenu();
  for (int64_t i = 0; i < nGetNbLignes(); ++i) {
    const int32_t nHauteur = nHauteurLigne(i);
    if (CElementPanneauListe* pclPanneau = pclGetPanneau(i))
      pclPanneau->MontreControles(RECT{origine.x, nHaut, origine.x + Geometrie().nLargeurClient, nHaut + nHauteur},
                                  true);
    nHaut += nHauteur;
  }
}

void* CChampListePanneaux::pclGetElementLigne(int64_t nIndice, CXError* pclErreur) {
  // The language's index names a pane: the list of panes addresses its rows as elements.
  const int64_t nLigne = nIndice - 1;
  if (!bVerifieIndiceLigne(nLigne, ox::kRowCheckMustExist, pclErreur)) return nullptr;
  CElementPanneauListe* pclPanneau = pclGetPanneau(nLigne);
  return pclPanneau ? pclPanneau->pclGetInterface() : nullptr;
}

CObjet* CChampListePanneaux::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  if (nMode != ox::kFindChildren && nMode != ox::kFindIndexOnly && bEstNomme(pszNom)) return this;
  // Only the designed panes answer: an added pane's controls are reached through its row.
  for (int64_t i = 0; i < nGetNbLignes(); ++i) {
    CElementPanneauListe* pclPanneau = pclGetPanneau(i);
    if (!pclPanneau || !pclPanneau->bDecrit()) continue;
    if (CObjet* pclTrouve = pclPanneau->Conteneur().pclChercheObjet(pszNom, ox::kFindExact)) return pclTrouve;
  }
  if (nMode == ox::kFindOutward) return CChampListe::pclChercheObjet(pszNom, nMode);
  return nullptr;
}

void CChampListePanneaux::SetFenetreMere(CChamp* pclFenetre) {
  CChamp* pclAncienne = pclGetChampFenetreMere();
  CChampListe::SetFenetreMere(pclFenetre);
  // The panes' controls follow the list: the window that it leaves forgets them (a list deleted by the program
  // leaves none of them in its window's list of controls), the one that it joins lists them.
  ox::WindowDisplayServices* pclQuittee =
      pclAncienne && pclAncienne != pclFenetre ? pclAncienne->pclGetServicesAffichage() : nullptr;
  ox::WindowDisplayServices* pclRejointe =
      pclFenetre && pclFenetre != pclAncienne ? pclFenetre->pclGetServicesAffichage() : nullptr;
  PourChaquePanneau(
      [pclFenetre, pclQuittee, pclRejointe](CElementPanneauListe& panneau) {
        ox::ReferenceSnapshot<CChamp> champs;
        panneau.Conteneur().CopieListeChamps(champs);
        for (CChamp* pclChamp : champs) {
          if (pclQuittee) pclQuittee->OublieChamp(pclChamp);
          pclChamp->SetFenetreMere(pclFenetre);
          if (pclRejointe) pclRejointe->EnregistreChamp(pclChamp);
        }
      },
      true);
}

void CChampListePanneaux::CollecteDescendants(ox::ReferenceSnapshot<CChamp>& liste) {
  PourChaquePanneau([&liste](CElementPanneauListe& panneau) { panneau.Conteneur().CopieDescendants(liste); }, true);
}

void CChampListePanneaux::IndexeEnfantsDans(CConteneurChamps& conteneur) {
  ox::ReferenceSnapshot<CChamp> champs;
  PourChaquePanneau([&champs](CElementPanneauListe& panneau) { panneau.Conteneur().CopieListeChamps(champs); }, true);
  for (CChamp* pclChamp : champs) conteneur.IndexeChamp(pclChamp);
}

void CChampListePanneaux::DesindexeEnfantsDans(CConteneurChamps& conteneur) {
  ox::ReferenceSnapshot<CChamp> champs;
  PourChaquePanneau([&champs](CElementPanneauListe& panneau) { panneau.Conteneur().CopieListeChamps(champs); }, true);
  // Each control's removal also takes its own children out.
  for (CChamp* pclChamp : champs) {
    conteneur.DesindexeNom(pclChamp, pclChamp->pszGetNomIndex());
    if (pclChamp->bNomAvecIndice()) conteneur.DesindexeNom(pclChamp, pclChamp->pszGetNom());
  }
}

void CChampListePanneaux::SetEtat(int32_t nEtat) {
  CChampListe::SetEtat(nEtat);
  PourChaquePanneau(
      [nEtat](CElementPanneauListe& panneau) {
        ox::ReferenceSnapshot<CChamp> champs;
        panneau.Conteneur().CopieListeChamps(champs);
        for (CChamp* pclChamp : champs) pclChamp->SetEtat(nEtat);
      },
      true);
}

// ---- What the rows ask

const wchar_t* CChampListePanneaux::pszNomComplet() {
  GetNomComplet(m_sNomComplet);
  return m_sNomComplet.pszOuVide();
}

bool CChampListePanneaux::bEdition() { return pclGetChampFenetreMere() != nullptr && bFenetreAvecOrigine(); }

int32_t CChampListePanneaux::nHauteurModele() {
  return m_pclModele ? nDpiDepuis96(m_pclModele->nGetHauteur96()) : nHauteurLigneDefaut();
}

bool CChampListePanneaux::bInsereLigne(int32_t nLigne, int32_t /*nHauteur*/) {
  CElementPanneauListe* pclPanneau = pclNouvelleLigne(nLigne);
  if (!pclPanneau) return false;
  pclPanneau->SetDecrit(false);
  pclPanneau->SetLigneCache(nLigne);
  if (m_pclModele) {
    // A copy of the template: its height and its selection mode; the bookkeeping row comes after this.
    pclPanneau->Champs().nHauteur = m_pclModele->nGetHauteur96();
    pclPanneau->Champs().nModeSelection = m_pclModele->Champs().nModeSelection;
    pclPanneau->SetHauteurLigne96(m_pclModele->nGetHauteur96());
  }
  InvalideHauteurTotale();
  return true;
}

bool CChampListePanneaux::bCopieModele(int32_t nLigne) {
  CElementPanneauListe* pclPanneau = pclGetPanneau(nLigne);
  if (!pclPanneau || !m_pclModele) return false;
  const int32_t nPosition = std::max(m_rangees.nGetPositionModele(), 0);
  const int32_t nDecalage = nHautLigneContenu(nLigne) - nHautLigneContenu(nPosition);
  if (!pclPanneau->bCopieModele(*m_pclModele, nDecalage)) return false;
  // A list wider or narrower than designed gives the copies its width at once.
  AncrePanneau(nLigne);
  return true;
}

void CChampListePanneaux::RetireLigne(int32_t nLigne, int32_t nMode) {
  CElementPanneauListe* pclPanneau = pclGetPanneau(nLigne);
  if (!pclPanneau) return;
  pclPanneau->RetireControles(nMode);
  RetireLigneMemoire(int64_t{nLigne}, nMode);
  InvalideHauteurTotale();
}

void CChampListePanneaux::SupprimeLigneElleMeme(int64_t nLigne, int32_t /*nMode*/) {
  if (nLigne < 0 || nLigne >= m_rangees.nGetNbLignes()) return;
  if (bSupprimePanneau(int32_t(nLigne), nullptr)) Redessine();
}

void CChampListePanneaux::RenumeroteLignes(ox::RowRenumbering pfnNouvelle, const void* pContexte) {
  CChampListe::RenumeroteLignes(pfnNouvelle, pContexte);
  const int32_t n = m_rangees.nGetNbLignes();
  if (n == 0 || n != nGetNbLignes()) return;
  // Where each row stood: the bookkeeping is still in the former order, the panes are in their new rows.
  std::vector<int32_t> nouvelles(static_cast<size_t>(n));
  std::vector<int32_t> hautsAvant(static_cast<size_t>(n));
  int32_t nHaut = 0;
  for (int32_t i = 0; i < n; ++i) {
    const int64_t r = pfnNouvelle(pContexte, i);
    if (r < 0 || r >= n) return;
    nouvelles[size_t(i)] = int32_t(r);
    hautsAvant[size_t(i)] = nHaut;
    const CElementPanneauListe* pclPanneau = pclGetPanneau(r);
    if (pclPanneau && !m_rangees.Rangee(i).bCache) nHaut += nDpiDepuis96(pclPanneau->nGetHauteurLigne96());
  }
  const int32_t nPositionAvant = m_rangees.nGetPositionModele();
  const int32_t nHautModeleAvant =
      nPositionAvant >= 0 && nPositionAvant < n ? hautsAvant[size_t(nPositionAvant)] : nHaut;
  m_rangees.Renumerote(nouvelles);
  InvalideHauteurTotale();
  // The template held apart stands where its place is now: the copies made from it land in their rows.
  const int32_t nPositionApres = m_rangees.nGetPositionModele();
  if (!bEdition() && m_pclModele && m_pclModele->nGetLigne() < 0 && nPositionApres >= 0)
    DeplaceModele(nHautLigneContenu(nPositionApres) - nHautModeleAvant, ox::kPaneMoveWindows);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t r = nouvelles[size_t(i)];
    CElementPanneauListe* pclPanneau = pclGetPanneau(r);
    if (!pclPanneau) continue;
    pclPanneau->SetLigneCache(r);
    pclPanneau->DeplaceControles(nHautLigneContenu(r) - hautsAvant[size_t(i)], ox::kPaneMoveWindows);
  }
  ReplaceControlesLignes();
}

bool CChampListePanneaux::bSupprimePanneau(int32_t nLigne, CXError* pclErreur) {
  if (!pclGetPanneau(nLigne)) return false;
  return m_rangees.bSupprimePanneau(nLigne, pclErreur);
}

void CChampListePanneaux::SupprimePanneauxDynamiques() { m_rangees.SupprimePanneauxDynamiques(); }

void CChampListePanneaux::ModifieHauteur(int32_t nDelta) {
  if (nDelta == 0 || bEdition()) return;
  const ox::ControlGeometry& g = Geometrie();
  AgranditFenetre(nDelta);
  // The controls below the list follow it: those of its container that lie under its first-display bottom.
  if (CConteneurChamps* pclConteneur = pclGetConteneur()) {
    ox::ReferenceSnapshot<CChamp> champs;
    pclConteneur->CopieListeChamps(champs);
    // They reach their new places together, and are redrawn once there.
    const HWND hListe = hGetHwnd();
    const CLotDeplacements lot(hListe ? GetParent(hListe) : nullptr, int32_t(champs.Count()));
    for (CChamp* pclChamp : champs) {
      const ox::ControlGeometry& autre = pclChamp->Geometrie();
      ox::ChampSousListe champ;
      champ.x = autre.nX;
      champ.y = autre.nY;
      champ.bEstLaListe = pclChamp == this;
      champ.bBarreAncrable = pclChamp->nGetType() == ox::nIdType(ox::ControlType::DockableBar);
      champ.bMemeGroupe = pclChamp != this && pclChamp->bPartageGroupe(*this);
      champ.bPlaceParConteneur = (autre.nDrapeauxPlacement & ox::kPlacedByContainer) != 0;
      if (!ox::bSuitLaListe(champ, g.nX, g.nY, m_nHauteurInitiale, nDpiDepuis96(g.nHauteur96))) continue;
      pclChamp->SetPositionDpi(autre.nX, autre.nY + nDelta, 0);
      pclChamp->SetPosition(autre.nX, autre.nY + nDelta);
    }
  }
  const int32_t nHauteur = std::max(g.nHauteur + nDelta, 0);
  SetTailleDpi(g.nLargeur, nHauteur);
  SetTaille(g.nLargeur, nHauteur);
  m_nHauteurInitiale = Geometrie().nHauteurClient;
  if (!hGetHwnd()) return;
  // The rows shown, the scroll bars and the frame are laid out and drawn again at the new size.
  RecalculeAffichage(0, nullptr);
  ActualiseBarresDefilement(false);
  InvalideTout(0, 0);
}

void CChampListePanneaux::LimiteRectangle(RECT& rc) {
  CChampListe::LimiteRectangle(rc);
  const bool bEdite = bEdition();
  if (rc.bottom <= rc.top && m_nLargeurConcue96 < 0 && !bEdite) return;
  if (!bEdite && m_nHauteurInitiale < 0) return;
  const int64_t nLignes = nGetNbLignes();
  const int32_t nContenu = nLignes > 0 ? nHautLigneContenu(nLignes) : m_rangees.nHauteurVideListe();
  // The frame: what the control's height holds beyond its client area.
  const ox::ControlGeometry& g = Geometrie();
  rc.bottom = rc.top + nContenu + std::max(g.nHauteur - g.nHauteurClient, 0);
}

int32_t CChampListePanneaux::nRechercheTexte(RequeteRecherche& requete) {
  int32_t nTotal = CChampListe::nRechercheTexte(requete);
  ox::ReferenceSnapshot<CChamp> champs;
  PourChaquePanneau([&champs](CElementPanneauListe& panneau) { panneau.Conteneur().CopieDescendants(champs); }, false);
  // The panes' controls are all asked here, nested ones too: no container adds its children a second time.
  const uint32_t nOptions = std::exchange(requete.nOptions, requete.nOptions | ox::kSearchNotChildren);
  for (CChamp* pclChamp : champs) nTotal += pclChamp->nRechercheTexte(requete);
  requete.nOptions = nOptions;
  return nTotal;
}

void CChampListePanneaux::GetCouleurFondEnfants(uint32_t& nCouleur) {
  const CElementStyleListePanneaux* pclStyle = pclGetStyleListePanneaux();
  const uint32_t nFond = pclStyle ? pclStyle->panneaux.nCouleurFondPanneau : ox::kPaneBackgroundFromList;
  if (nFond == ox::kPaneBackgroundFromList) {
    CChampListe::GetCouleurFondEnfants(nCouleur);
    return;
  }
  nCouleur = nFond;
}

void CChampListePanneaux::ChangeEchelle(const stEchelle& changement) {
  CChampListe::ChangeEchelle(changement);
  if (m_nHauteurInitiale >= 0) AdapteValeurDpi(m_nHauteurInitiale, changement);
}

void CChampListePanneaux::AgranditFenetre(int32_t nDelta) {
  // A container that places the list, or the pane of another list that holds it, gives it its room itself.
  // No container here arranges its children by a delta, so a list placed in one is left to its window.
  if (Geometrie().nDrapeauxPlacement & ox::kPlacedByContainer) return;
  CConteneurChamps* pclConteneur = pclGetConteneur();
  if (pclConteneur && pclConteneur->Proprietaire().pclGetChampType98()) return;
  auto* pclFenetre = dynamic_cast<CFenetre*>(pclGetChampFenetreMere());
  const HWND hFenetre = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  if (!hFenetre) return;
  // A window that scrolls grows its scrolled area; any other grows no lower than the work area of its monitor, and
  // gives back what it could not take before it shrinks.
  if (!pclFenetre->bAscenseursActifs()) {
    if (nDelta > 0) {
      RECT fenetre{};
      GetWindowRect(hFenetre, &fenetre);
      MONITORINFO moniteur{};
      moniteur.cbSize = sizeof moniteur;
      GetMonitorInfoW(MonitorFromWindow(hFenetre, MONITOR_DEFAULTTONEAREST), &moniteur);
      const int32_t nPlace = std::max<int32_t>(moniteur.rcWork.bottom - fenetre.bottom, 0);
      const int32_t nAccorde = std::min(nDelta, nPlace);
      m_nCroissanceRefusee += nDelta - nAccorde;
      nDelta = nAccorde;
    } else {
      const int32_t nRendu = std::min(m_nCroissanceRefusee, -nDelta);
      m_nCroissanceRefusee -= nRendu;
      nDelta += nRendu;
    }
    if (nDelta == 0) return;
  }
  RECT client{};
  GetClientRect(hFenetre, &client);
  // The window grows below the list (its scrolled area, when it scrolls), and keeps its controls where they are:
  // those below the list move with it.
  const ox::KeepAlive alive(*this);
  pclFenetre->AjusteHauteurZoneRepliable(this, client.bottom - client.top, nDelta, ox::kZoneDefilement);
  if (!alive.Continue()) return;
  pclFenetre->MetAJourAscenseurs();
  const ox::ControlGeometry& f = pclFenetre->Geometrie();
  pclFenetre->SetReferenceTaille(f.nLargeurReference, f.nHauteurReference + nDelta, ox::kKeepFirst);
}

void CChampListePanneaux::DeplacePanneauxApres(int32_t nPremiere, int32_t nDelta, uint32_t nDrapeaux) {
  for (int64_t i = std::max(nPremiere, 0); i < nGetNbLignes(); ++i)
    if (CElementPanneauListe* pclPanneau = pclGetPanneau(i)) pclPanneau->DeplaceControles(nDelta, nDrapeaux);
}

void CChampListePanneaux::DeplaceModele(int32_t nDelta, uint32_t nDrapeaux) {
  if (m_pclModele && m_pclModele->nGetLigne() < 0) m_pclModele->DeplaceControles(nDelta, nDrapeaux);
}

void CChampListePanneaux::LacheModele() {
  if (CElementPanneauListe* pclModele = std::exchange(m_pclModele, nullptr)) pclModele->nLibereReference();
}

void CChampListePanneaux::Redessine() {
  if (hGetHwnd() && bEstVisible()) InvalideTout(0, 0);
}

void CChampListePanneaux::ApresChangementLigne(int32_t nLigne, bool bControles) {
  InvalideHauteurTotale();
  ActualiseNbLignes(1);
  if (hGetHwnd()) RedessineLigne(nLigne, 0);
  if (bControles) ReplaceControlesLignes();
}

void CChampListePanneaux::AjustePanneau(int32_t nLigne, int32_t /*dy*/) {
  // The row's height is the list's already: its controls are anchored from the pane's designed height.
  AncrePanneau(nLigne);
  ReplaceControlesLignes();
}

void CChampListePanneaux::AncrePanneau(int64_t nLigne) {
  CElementPanneauListe* pclPanneau = pclGetPanneau(nLigne);
  if (!pclPanneau || !hGetHwnd() || bEdition() || m_nLargeurConcue96 < 0) return;
  const int32_t dx = Geometrie().nLargeur - nDpiDepuis96(m_nLargeurConcue96);
  const int32_t nHauteur = nHauteurLigne(nLigne);
  // A hidden row keeps its controls where they are.
  if (nHauteur <= 0) return;
  pclPanneau->AncreControles(dx, nHauteur - nDpiDepuis96(pclPanneau->nGetHauteur96()));
}

void CChampListePanneaux::Redimensionne(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) {
  const bool bEnEdition = bEdition();
  const auto PourChaqueControle = [this](auto&& fonction) {
    PourChaquePanneau(
        [&fonction](CElementPanneauListe& panneau) {
          ox::ReferenceSnapshot<CChamp> champs;
          panneau.Conteneur().CopieListeChamps(champs);
          for (CChamp* pclChamp : champs) fonction(*pclChamp);
        },
        true);
  };
  if (bEnEdition) PourChaqueControle([](CChamp& champ) { champ.PrepareRedimensionnement(); });
  const int32_t nAncienneLargeur = Geometrie().nLargeur;
  CChampListe::Redimensionne(nLargeur, nHauteur, nOptions);
  if (!bEnEdition) return;
  // The change of width moves them from where they stand, which then becomes their place in the design.
  const int32_t dx = Geometrie().nLargeur - nAncienneLargeur;
  if (dx != 0) PourChaquePanneau([dx](CElementPanneauListe& panneau) { panneau.AncreControles(dx, 0); }, true);
  PourChaqueControle([](CChamp& champ) { champ.SetTailleEtPosition(); });
  ReplaceControlesLignes();
}

void CChampListePanneaux::AncrePanneaux() {
  if (!hGetHwnd() || bEdition()) return;
  for (int64_t i = 0; i < nGetNbLignes(); ++i) AncrePanneau(i);
  ReplaceControlesLignes();
}

void CChampListePanneaux::HauteurLigneModifiee(CElementPanneauListe& panneau, int32_t nHauteur96, int32_t nRaison) {
  const int64_t nLigne = panneau.nGetLigne();
  if (nLigne < 0 || nLigne >= m_rangees.nGetNbLignes()) return;
  m_rangees.ChangeHauteurLigne(int32_t(nLigne), nDpiDepuis96(nHauteur96), ox::RaisonHauteur(nRaison));
}

void CChampListePanneaux::MontrePanneau(CElementPanneauListe& panneau, bool bVisible) {
  const int64_t nLigne = panneau.nGetLigne();
  if (nLigne >= 0) m_rangees.MontrePanneau(int32_t(nLigne), bVisible);
}

bool CChampListePanneaux::bPanneauSelectionne(int64_t nLigne) {
  if (!bSansSelection()) return bEstLigneSelectionnee(nLigne);
  return bLigneDesigneeMarquee() && nLigne >= 0 && nLigne == nGetLigneDesignee();
}

bool CChampListePanneaux::bSelectionSouris(int64_t nLigne, bool bRafraichit) {
  if (bRafraichit) {
    EffaceLigneDesignee();
    Invalide(nullptr, 0);
  }
  if (bEstLigneSelectionnee(nLigne)) {
    if (!bRafraichit) SetLigneCurseur(nLigne, 0);
    return false;
  }
  CElementPanneauListe* pclPanneau = pclGetPanneau(nLigne);
  if (!pclPanneau || !pclPanneau->bSelectionnable()) return false;
  const ox::KeepAlive vivante(*this);
  SetLigneCurseur(nLigne, 0);
  SelectionneLigne(nLigne);
  if (vivante.ObjectGone()) return true;
  return !hGetHwnd();
}

bool CChampListePanneaux::bTraiteClicSousChamp(CChamp& sousChamp, int32_t nGenre) {
  if (nGenre != ox::kClicSousChampPresse || !hGetHwnd() || bEdition()) return false;
  const int64_t nLigne = nLigneDuChamp(&sousChamp);
  return nLigne >= 0 && bSelectionSouris(nLigne, false);
}

// ---- The host's rows

int32_t CChampListePanneaux::nPlacePanneau(int32_t nLigne, CElementPanneauListe* pclPanneau) {
  nLigne = std::clamp<int32_t>(nLigne, 0, int32_t(nGetNbLignes()));
  // The row holds the pane's reference from here on, or lets it go when it is refused.
  if (!bPlaceLigne(pclPanneau, nLigne)) return -1;
  InvalideHauteurTotale();
  pclPanneau->SetLigneCache(nLigne);
  m_rangees.InsereRangee(nLigne, ox::RangeePanneau{pclPanneau->bDecrit(), nHauteurLigne(nLigne), false});
  // Its windows made, the pane gives its row the height it stores (a height given at once to a pane that a list
  // held before does not stay): the panes after it and the list follow the row's height from then on.
  if (hGetHwnd()) pclPanneau->CreeFenetres(hGetHwnd());
  const int32_t nHauteur = m_rangees.Rangee(nLigne).nHauteur;
  DeplacePanneauxApres(nLigne + 1, nHauteur, ox::kPaneMoveWindows);
  // A row before the added panes' place moves the template held apart down with that place.
  if (!bEdition() && m_pclModele && m_pclModele->nGetLigne() < 0 && nLigne < m_rangees.nGetPositionModele())
    DeplaceModele(nHauteur, ox::kPaneMoveWindows);
  if (!bEdition()) ModifieHauteur(nHauteur);
  ApresChangementLigne(nLigne, true);
  return nLigne;
}

CElementPanneauListe* CChampListePanneaux::pclInserePanneauHote(int32_t nLigne) {
  if (nLigne < 0 || nLigne > nGetNbLignes()) return nullptr;
  auto* pclPanneau = new CElementPanneauListe(this);
  pclPanneau->SetHauteurLigne96(pclPanneau->nGetHauteur96());
  return nPlacePanneau(nLigne, pclPanneau) < 0 ? nullptr : pclPanneau;
}

int32_t CChampListePanneaux::nInserePanneauExistant(int32_t nLigne, CElementPanneauListe& panneau) {
  if (nLigne < 0 || nLigne > nGetNbLignes()) return -1;
  // A pane still shown by a list (this one or another) stays there.
  if (CChampListePanneaux* pclAncien = panneau.pclGetProprietaire(); pclAncien && panneau.nGetLigne() >= 0) return -1;
  if (&panneau == m_pclModele) return -1;
  panneau.AjouteReference();
  panneau.SetProprietaire(this);
  panneau.SetLigneCache(-1);
  ox::ReferenceSnapshot<CChamp> champs;
  panneau.Conteneur().CopieListeChamps(champs);
  for (CChamp* pclChamp : champs) pclChamp->SetFenetreMere(pclGetChampFenetreMere());
  return nPlacePanneau(nLigne, &panneau);
}

bool CChampListePanneaux::bSupprimeLigneHote(int32_t nLigne) {
  if (!pclGetPanneau(nLigne)) return false;
  m_rangees.SupprimeLigne(nLigne, ox::kPaneDeleteByHost);
  Redessine();
  return true;
}

void CChampListePanneaux::SupprimeToutesLignes() {
  SupprimeTout();
  Redessine();
}

void CChampListePanneaux::EchangeLignesPanneaux(int32_t nLigneA, int32_t nLigneB) {
  if (!pclGetPanneau(nLigneA) || !pclGetPanneau(nLigneB) || nLigneA == nLigneB) return;
  // The rows' renumbering moves the bookkeeping and the panes' controls.
  EchangeLignes(nLigneA, nLigneB, false);
  Redessine();
}

void CChampListePanneaux::DesigneModele(int32_t nPosition) {
  CElementPanneauListe* pclPanneau = pclGetPanneau(nPosition);
  if (pclPanneau == m_pclModele && pclPanneau) return;
  LacheModele();
  m_rangees.DesigneModele(pclPanneau ? nPosition : ox::kNoTemplate);
  if (pclPanneau) {
    pclPanneau->AjouteReference();
    m_pclModele = pclPanneau;
  }
}

// ---- The description

void CChampListePanneaux::SauveDescriptionType(CFluxMemoire& flux) {
  EcritDescription(flux);
  std::vector<CElementPanneauListe*> decrits;
  for (int64_t i = 0; i < nGetNbLignes(); ++i) {
    CElementPanneauListe* pclPanneau = pclGetPanneau(i);
    if (pclPanneau && pclPanneau->bDecrit() && pclPanneau != m_pclModele) decrits.push_back(pclPanneau);
  }
  ox::PaneListRecord liste;
  liste.nNbPanneaux = int32_t(decrits.size());
  liste.nPositionModele = m_pclModele ? m_rangees.nGetPositionModele() : ox::kNoTemplate;
  liste.nOptionHote = m_nOptionHote;
  ox::EcritListePanneaux(
      flux, liste, [&decrits](CFluxMemoire& f, int32_t n) { decrits[size_t(n)]->Sauve(f); },
      [this](CFluxMemoire& f, int32_t) { m_pclModele->Sauve(f); });
}

void CChampListePanneaux::ChargeDescriptionType(CFluxMemoire& flux) {
  bChargeDescription(flux);
  m_nLargeurConcue96 = Geometrie().nLargeur96;
  m_bSansContenuInitial = 1;
  SupprimeTout();
  const bool bEditionFenetre = bEdition();
  ox::PaneListRecord liste;
  liste.nOptionHote = m_nOptionHote;
  CElementPanneauListe* pclModele = nullptr;
  ox::LitListePanneaux(
      flux, liste,
      [this](CFluxMemoire& f, int32_t) {
        CElementPanneauListe* pclPanneau = pclNouvelleLigne(nGetNbLignes());
        if (!pclPanneau) return;
        pclPanneau->Charge(f);
        m_rangees.AjouteRangeeDecrite(nDpiDepuis96(pclPanneau->nGetHauteurLigne96()));
        if (hGetHwnd()) pclPanneau->CreeFenetres(hGetHwnd());
      },
      [this, &pclModele, bEditionFenetre](CFluxMemoire& f, int32_t nPosition) {
        CElementPanneauListe* pclLu = nullptr;
        if (bEditionFenetre) {
          // While the window is edited the template is a row of its own, which holds a reference too.
          pclLu = pclNouvelleLigne(std::min<int64_t>(nPosition, nGetNbLignes()));
          if (pclLu) pclLu->AjouteReference();
        } else {
          pclLu = new CElementPanneauListe(this);
        }
        if (!pclLu) return;
        // A damaged record lets the template go, with the controls it read: only the row keeps its pane.
        try {
          pclLu->Charge(f);
        } catch (...) {
          pclLu->nLibereReference();
          throw;
        }
        pclModele = pclLu;
      });
  m_nOptionHote = liste.nOptionHote;
  m_pclModele = pclModele;
  if (m_pclModele) m_rangees.SetModele(liste.nPositionModele, true, nDpiDepuis96(m_pclModele->nGetHauteur96()));
  InvalideHauteurTotale();
}

// ---- The windows

void CChampListePanneaux::TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) {
  const bool bSelection = m_lstSelection.nNombre() > 0;
  CChampListe::TraiteCreationFenetre(bTraite, wPremier, lSecond);
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // A list of panes opens with no pane selected unless it was given one: its selection frame covers a pane.
  if (!bSelection) DeselectionneTout();
  for (int64_t i = 0; i < nGetNbLignes(); ++i)
    if (CElementPanneauListe* pclPanneau = pclGetPanneau(i)) pclPanneau->CreeFenetres(hWnd);
  if (!bEdition() && m_pclModele) {
    // The bookkeeping takes the template's height at the list's DPI, then the rows after the template's place
    // close up on it.
    const int32_t nPosition = m_rangees.nGetPositionModele();
    m_rangees.SetModele(nPosition, true, nHauteurModele());
    DeplacePanneauxApres(nPosition, -nHauteurModele(), ox::kPaneMoveWindows);
  }
  if (!bEdition() && nGetNbLignes() == 0) {
    // A list without rows at run time is as high as an empty list and its frame, whatever height it was drawn at;
    // nothing below it moves.
    RECT fenetre{};
    RECT client{};
    GetWindowRect(hWnd, &fenetre);
    GetClientRect(hWnd, &client);
    const int32_t nLargeur = Geometrie().nLargeur;
    const int32_t nHauteur =
        m_rangees.nHauteurVideListe() + (fenetre.bottom - fenetre.top) - (client.bottom - client.top);
    if (nHauteur != Geometrie().nHauteur) {
      SetTailleDpi(nLargeur, nHauteur);
      SetTaille(nLargeur, nHauteur);
    }
  }
  m_nDefilementApplique = nDefilementContenu();
  PremierAffichage();
  ReplaceControlesLignes();
}

void CChampListePanneaux::PremierAffichage() {
  if (bEdition()) return;
  m_nHauteurInitiale = m_rangees.nPremierAffichage(m_nHauteurInitiale, Geometrie().nHauteurClient);
}

// ---- The style element

CElementStyleListePanneaux::CElementStyleListePanneaux(CSourceDPI* source) : CElementStyleListe(source) {}

void CElementStyleListePanneaux::AppliqueDefautsNouveau() {
  panneaux.AppliqueDefauts();
  ligne.nHauteur = ox::kPaneListRowHeight;
  // A new list of panes is a light rounded box without caption.
  cadreLigne.nGenre = ox::kFrameRoundedButton;
  cadreLigne.nCouleurFond = ox::kPaneListFrameBackground;
  cadreLigne.SetCouleur(ox::kPaneListFrameColour);
  cadreLigne.nLargeur = 1;
  cadreLigne.nHauteurCoin = ox::kPaneListFrameCorner;
  cadreLigne.nLargeurCoin = ox::kPaneListFrameCorner;
  cadre().SetLibelleVisible(false);
  cadre().nGenre = ox::kFrameBackground;
  cadre().nCouleurFond = ox::kCouleurDefaut;
}

void CElementStyleListePanneaux::Ecrit(CFluxMemoire& flux) {
  CElementStyleListe::Ecrit(flux);
  panneaux.Ecrit(flux);
}

void CElementStyleListePanneaux::Lit(CFluxMemoire& flux) {
  CElementStyleListe::Lit(flux);
  // A record older than the panes' frame and background is given a new control's look whole: the list's part too.
  if (panneaux.Lit(flux) < ox::kPaneStyleVersionDefaults) AppliqueDefautsNouveau();
}

void CElementStyleListePanneaux::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyleListe::PourChaqueCadre(visit);
  visit(panneaux.cadreSelection);
}
