// The tree view as an object: its creation, modes and one column, its style element, painter and controller, its
// block in the description, its layout and the operations of the hierarchical table that it answers its own way.
#include "controls/tree/tree_view/tree_view.h"

#include <algorithm>
#include <new>
#include <utility>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/interface_object.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_interface.h"
#include "controls/tree/tree_view/tree_view_controller.h"
#include "controls/tree/tree_view/tree_view_painter.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/table_element.h"
#include "draw/styles/versioned_record.h"

namespace {
const ox::FactoryRegistration gEnregistrement(ox::kTreeViewType, &CChampArbre::hrCree);

// The table's selection modes: single, multiple.
constexpr int32_t kSelectionUnique = 3;
constexpr int32_t kSelectionMultiple = 4;
// The column's relative width.
constexpr int32_t kLargeurRelative = 100;
}  // namespace

// ---- Creation and life

HRESULT CChampArbre::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampArbre>(ppObjet, &CChampArbre::hrInitialiseArbre);
}

HRESULT CChampArbre::hrInitialiseArbre() {
  const HRESULT hr = CChampTable::hrInitialise();
  if (FAILED(hr)) return hr;
  // A tree made without a description has its one column at once.
  CreeColonneArbre();
  return S_OK;
}

CChampArbre::CChampArbre() {
  AppliqueModeSelection(kSelectionUnique);
  SetNouveauxNoeudsReplies(true);
}

CChampArbre::~CChampArbre() {
  if (CObjet* pclMembre = std::exchange(m_pclMembreNoeud, nullptr)) pclMembre->nLibereReference();
  if (m_pclInterfaceTable) {
    m_pclInterfaceTable->nLibere();
    m_pclInterfaceTable = nullptr;
  }
  // The rows go while this class still answers for their words: the top-level index goes with them.
  m_bRacinesValides = false;
  DetruitFenetre();
  RestaureToutesLignes();
  LibereLignes(true, false);
}

HRESULT CChampArbre::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleArbre(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

CElementStyleArbre* CChampArbre::pclGetStyleArbreVue() const {
  return dynamic_cast<CElementStyleArbre*>(pclGetStyle());
}

CVueChamp* CChampArbre::pclCreeVue() { return new CPeintreArbre(this); }

CControleur* CChampArbre::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurArbre(this) : nullptr;
}

CPeintreArbre* CChampArbre::pclGetPeintreArbre() const { return dynamic_cast<CPeintreArbre*>(pclGetVue()); }

CControleurArbre* CChampArbre::pclGetControleurArbre() const {
  return dynamic_cast<CControleurArbre*>(pclGetControleur());
}

CInterfaceChampTable* CChampArbre::pclGetInterfaceTable() {
  if (!m_pclInterfaceTable) m_pclInterfaceTable = new (std::nothrow) CInterfaceChampTable(*this);
  if (m_pclInterfaceTable) m_pclInterfaceTable->nAjouteReference();
  return m_pclInterfaceTable;
}

void CChampArbre::OnFenetreCreee() {
  CChampTableHierarchique::OnFenetreCreee();
  CreeColonneArbre();
  MetAJourDisposition();
}

// ---- Modes and the column

int32_t CChampArbre::nTypeCelluleMode() const {
  if (m_bEdition) return ox::kColumnKindEdit;
  if (m_bCaseACocher) return ox::kColumnKindCheckBox;
  if (m_bHauteurVariable) return ox::kColumnKindEdit;
  return ox::kColumnKindLabel;
}

void CChampArbre::SetEdition(int32_t bEdition) {
  const bool bAvant = bModeLibelleNoeud();
  m_bEdition = bEdition != 0;
  // Leaving or entering caption mode moves the captions like the check boxes' switch.
  if (bAvant != bModeLibelleNoeud()) ConvertitLibelles(bModeLibelleNoeud());
  if (hGetHwnd()) {
    CreeColonneArbre();
    InvalideTout(0);
  }
}

void CChampArbre::CreeColonneArbre() {
  const int32_t nType = nTypeCelluleMode();
  if (m_nNbColonnes > 0) {
    CColonne* pclColonne = pclGetColonne(0);
    if (pclColonne->nGetTypeCellule() != nType) {
      // The column is made again in its place: the rows keep their cells, which hold the captions or the check
      // states as the modes say (`ConvertitLibelles`).
      CColonne* pclNouvelle = pclCreeColonneParType(ox::kTreeViewColumnName, nType);
      if (pclNouvelle) {
        pclNouvelle->SetTitre(ox::kTreeViewColumnName);
        CColonne* pclAncienne = m_tabColonnes[0];
        m_tabColonnes[0] = pclNouvelle;
        if (pclAncienne) pclAncienne->nLibereReference();
      }
    }
  }
  if (m_nNbColonnes == 0) {
    if (!AjouteNouvelleColonne(ox::kTreeViewColumnName, nType)) return;
    SetColonneArbre(0);
  }
  CColonne* pclColonne = pclGetColonne(0);
  RECT client{};
  if (hGetHwnd()) GetClientRect(hGetHwnd(), &client);
  if (client.right > 0) pclColonne->SetLargeur(client.right, 0);
  pclColonne->m_nLargeurInitiale = kLargeurRelative;
  pclColonne->SetMultiligne(m_bHauteurVariable != 0);
  pclColonne->m_bSaisissable = (m_bEdition || m_bCaseACocher) ? 1 : 0;
  // The row lays out its marks, images, box and caption from the left: a check box column would centre its box.
  pclColonne->m_nGenreTexte = ox::kGauche;
  // Rows of several lines need the table to fit their heights to their captions.
  if (m_bHauteurVariable) m_bHauteurLigneAuto = 1;
  if (hGetHwnd()) InvalideTout(0);
}

void CChampArbre::ConvertitLibelles(bool bVersNoeuds) {
  // One pass over every node, the collapsed ones too: the rows stay where they are, with their images, identifiers
  // and homonym chains.
  for (int64_t r = 0; r < m_tabLignes.nNombre(); ++r) {
    CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
    if (!pclNoeud || !pclNoeud->pclCellules) continue;
    CValeur& cellule = pclNoeud->pclCellules[0].valeur;
    if (bVersNoeuds) {
      CValeur porteur;
      const wchar_t* psz = cellule.bEstChaine() || !cellule.bNull() ? pszValeurEnChaine(cellule, porteur) : L"";
      pclNoeud->SetLibelle(psz ? psz : L"");
      cellule.SetEntier(0);
    } else {
      cellule.SetChaine(pclNoeud->sLibelle.pszOuVide());
      pclNoeud->SetLibelle(nullptr);
    }
    if (pclNoeud->pclParent) pclNoeud->pclParent->LibereIndex();
  }
  InvalideRacines();
}

void CChampArbre::SetCaseACocher(int32_t bCaseACocher) {
  const bool bAvant = bModeLibelleNoeud();
  m_bCaseACocher = bCaseACocher != 0;
  if (bAvant != bModeLibelleNoeud()) ConvertitLibelles(bModeLibelleNoeud());
  if (!hGetHwnd()) return;
  const ox::KeepAlive alive(*this);
  CreeColonneArbre();
  bDerouleTout(nullptr);
  if (!alive.Continue()) return;
  Rafraichit();
  if (hGetHwnd()) UpdateWindow(hGetHwnd());
}

int32_t CChampArbre::nMarquesRacines() {
  const CElementStyleArbre* pclStyle = pclGetStyleArbreVue();
  return pclStyle && pclStyle->nOption2 != 0 ? ox::kTreeTopMarksAndImages : ox::kTreeTopMarksNone;
}

bool CChampArbre::bRectangleTexteActif() const {
  const CElementStyleArbre* pclStyle = pclGetStyleArbreVue();
  return pclStyle && pclStyle->bDrapeau != 0;
}

// ---- Layout

void CChampArbre::MetAJourDisposition() {
  if (m_nNbColonnes == 0 || !hGetHwnd()) return;
  RECT client{};
  GetClientRect(hGetHwnd(), &client);
  const int32_t nLargeur = std::max<int32_t>(client.right - client.left, m_nLargeurContenu);
  pclGetColonne(0)->SetLargeur(nLargeur, 0);
  InvalideTout(0);
}

void CChampArbre::ApresDeroulement() {
  // The rows that opened are fitted to their captions.
  if (hGetHwnd() && m_bHauteurVariable) RecalculeHauteursLignes(0);
}

void CChampArbre::ApresToucheExpansion(int64_t /*nLigne*/, int32_t /*nMode*/) {
  MetAJourDisposition();
  if (hGetHwnd()) InvalideTout(0);
}

bool CChampArbre::bDoubleClicArbre(const ox::MouseEvent& evenement) {
  const ox::KeepAlive alive(*this);
  const bool bTraite = CChampTableHierarchique::bDoubleClicArbre(evenement);
  if (!alive.Continue()) return bTraite;
  nEnvoieNotification(ox::kEventDoubleClick);
  return alive.Continue() && alive.HasNativeWindow() && bTraite;
}

int64_t CChampArbre::nGetLigneEnPoint(int32_t x, int32_t y) { return CChampTableHierarchique::nGetLigneEnPoint(x, y); }

// ---- Rows and the top-level index

void* CChampArbre::pclCreeMotLigne(CCelluleTable* pclCellules, int64_t nLigne) {
  auto* pclNoeud = static_cast<CNoeudTableHierarchique*>(CChampTableHierarchique::pclCreeMotLigne(pclCellules, nLigne));
  if (!pclNoeud) return nullptr;
  if (bModeLibelleNoeud() && pclNoeud->pclCellules && m_nNbColonnes > 0) {
    // The first value is the caption, which enters the parent's index of captions; the cell holds the check state.
    CValeur& cellule = pclNoeud->pclCellules[0].valeur;
    CValeur porteur;
    const wchar_t* psz = cellule.bEstChaine() ? pszValeurEnChaine(cellule, porteur) : nullptr;
    pclNoeud->SetLibelle(psz);
    cellule.SetEntier(0);
  }
  if (!pclNoeud->pclParent && !m_bAjoutRacineSuivi) InvalideRacines();
  return pclNoeud;
}

void CChampArbre::LibereLigne(ox::RowRecord& ligne, int32_t nMode) {
  const CNoeudTableHierarchique* pclNoeud = pclNoeudMot(ligne.pDonnees);
  if (pclNoeud && !pclNoeud->pclParent) InvalideRacines();
  // The item whose caption is edited goes with its row: its entry renames nothing.
  if (pclNoeud && pclNoeud == m_pclNoeudEdite) m_pclNoeudEdite = nullptr;
  CChampTableHierarchique::LibereLigne(ligne, nMode);
}

void CChampArbre::RemplaceCellulesMot(ox::RowRecord& ligne, CCelluleTable* pclCellules) {
  const CNoeudTableHierarchique* pclNoeud = pclNoeudMot(ligne.pDonnees);
  if (pclNoeud && !pclNoeud->pclParent) InvalideRacines();
  CChampTableHierarchique::RemplaceCellulesMot(ligne, pclCellules);
}

void CChampArbre::AdapteCellulesNoeud(CNoeudTableHierarchique* pclNoeud, int32_t nAvant, int32_t nApres,
                                      int32_t nColonne, CCelluleTable* pclNouvelles) {
  if (pclNoeud && !pclNoeud->pclParent) InvalideRacines();
  CChampTableHierarchique::AdapteCellulesNoeud(pclNoeud, nAvant, nApres, nColonne, pclNouvelles);
}

void CChampArbre::ApresTexteNoeudModifie(CNoeudTableHierarchique& noeud) {
  if (!noeud.pclParent) InvalideRacines();
  CChampTableHierarchique::ApresTexteNoeudModifie(noeud);
}

void CChampArbre::DeplaceLigne(int64_t nDe, int64_t nA, bool bMontre) {
  InvalideRacines();
  CChampTableHierarchique::DeplaceLigne(nDe, nA, bMontre);
}

void CChampArbre::EchangeLignes(int64_t nLigneA, int64_t nLigneB, bool bMontre) {
  InvalideRacines();
  CChampTableHierarchique::EchangeLignes(nLigneA, nLigneB, bMontre);
}

void CChampArbre::ApresChangementLignesFiltre() {
  InvalideRacines();
  CChampTableHierarchique::ApresChangementLignesFiltre();
}

void CChampArbre::ValideRacines() {
  if (m_bRacinesValides) return;
  m_racines.clear();
  m_indexRacines.clear();
  const int64_t nLignes = m_tabLignes.nNombre();
  for (int64_t r = 0; r < nLignes;) {
    CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
    if (!pclNoeud) {
      ++r;
      continue;
    }
    AjouteRacine(pclNoeud);
    r += int64_t{pclNoeud->nDescendants} + 1;
  }
  m_bRacinesValides = true;
}

void CChampArbre::AjouteRacine(CNoeudTableHierarchique* pclNoeud) {
  m_racines.push_back(pclNoeud);
  m_indexRacines[CIndexFilsNoeud::sCle(sLibelleNoeud(pclNoeud).c_str())].push_back(pclNoeud);
}

int64_t CChampArbre::nLigneRacine(const CNoeudTableHierarchique* pclRacine) {
  if (!pclRacine) return -1;
  ValideRacines();
  // Walk from the nearer end: from the last, the rows below are those of the later branches.
  const auto it = std::find(m_racines.rbegin(), m_racines.rend(), pclRacine);
  if (it == m_racines.rend()) return -1;
  int64_t nApres = 0;
  for (auto j = m_racines.rbegin(); j != it; ++j) nApres += int64_t{(*j)->nDescendants} + 1;
  return m_tabLignes.nNombre() - nApres - 1 - pclRacine->nDescendants;
}

int64_t CChampArbre::nChercheRacine(const std::wstring& sLibelle) {
  ValideRacines();
  const auto it = m_indexRacines.find(CIndexFilsNoeud::sCle(sLibelle.c_str()));
  if (it == m_indexRacines.end() || it->second.empty()) return -1;
  // The caption as written first, then the same without regard to case.
  const CNoeudTableHierarchique* pclTrouve = it->second.front();
  for (const CNoeudTableHierarchique* pclNoeud : it->second)
    if (sLibelleNoeud(pclNoeud) == sLibelle) {
      pclTrouve = pclNoeud;
      break;
    }
  return nLigneRacine(pclTrouve);
}

// ---- In-place editing of a caption

bool CChampArbre::bAvantEdition() {
  CControleurArbre* pclControleur = pclGetControleurArbre();
  if (pclControleur && pclControleur->m_bClicEnAttente && nGetNbLignes() > 0) {
    const ox::KeepAlive alive(*this);
    nEnvoieNotification(ox::kEventClick);
    if (!alive.Continue() || !alive.HasNativeWindow()) return false;
    if ((pclControleur = pclGetControleurArbre())) pclControleur->m_bClicEnAttente = 0;
  }
  m_bEnEditionEnPlace = true;
  return true;
}

void CChampArbre::DebutEdition(int64_t nLigne, int32_t nColonne) {
  // Only the caption of an item edited in its own column is an entry of the tree's.
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  std::wstring sLibelle;
  if (!pclNoeud || nColonne != nGetColonneArbre() || bModeLibelleNoeud() || !bGetLibelleNoeud(pclNoeud, sLibelle)) {
    m_pclNoeudEdite = nullptr;
    m_sLibelleEdite.Vide();
    return;
  }
  m_pclNoeudEdite = pclNoeud;
  m_sLibelleEdite.Affecte(sLibelle.c_str());
}

void CChampArbre::FinEdition(int64_t nLigne) {
  // With its editor closed the tree is out of editing, whichever cell the entry was on.
  if (!m_bEnSaisie) m_bEnEditionEnPlace = false;
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud || pclNoeud != m_pclNoeudEdite) return;
  // The item's cell has taken what its editor holds: that is the new caption. A cell that holds what the entry began
  // with (a cancelled entry gives it back) renames nothing.
  std::wstring sLibelle;
  if (bGetLibelleNoeud(pclNoeud, sLibelle) && sLibelle != m_sLibelleEdite.pszOuVide()) {
    const ox::KeepAlive alive(*this);
    m_sLibelleEdite.Affecte(sLibelle.c_str());
    // The caption is written to the item itself, not to the first item of its path: two siblings may share one.
    EcritLibelleLigne(nLigne, pclNoeud, m_sLibelleEdite.pszOuVide());
    if (!alive.Continue()) return;
    if (pclGetNoeudLigne(nLigne) == pclNoeud) LieHomonymes(nLigne);
    // An editor left open over the item goes on from its new caption: Escape gives that one back.
    const int32_t nColonne = nGetColonneArbre();
    if (m_bEnSaisie && pclNoeud == m_pclNoeudEdite && bEstCelluleEntree(nLigne, nColonne))
      NoteEntreeCellule(nLigne, nColonne);
  }
  if (!m_bEnSaisie) {
    m_pclNoeudEdite = nullptr;
    m_sLibelleEdite.Vide();
  }
}

void CChampArbre::ApresAnnulationSaisie() {
  if (m_bEnSaisie) return;
  m_pclNoeudEdite = nullptr;
  m_sLibelleEdite.Vide();
  m_bEnEditionEnPlace = false;
}

// ---- Description

void CChampArbre::SauveDescriptionType(CFluxMemoire& flux) {
  SauveDescription(flux, this);
  EcritDescriptionVue(flux);
}

void CChampArbre::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  LitDescriptionVue(flux);
}

void CChampArbre::EcritDescriptionVue(CFluxMemoire& flux) {
  flux.EcritEntier(ox::kTreeViewVersion);
  ox::EcritSigne(flux, m_nOptionAffichage);
  const ox::BlocEcrit bloc(flux);
  ox::EcritSigne(flux, m_bEdition);
  ox::EcritSigne(flux, m_bCaseACocher);
  ox::EcritSigne(flux, m_bHauteurVariable);
  ox::EcritSigne(flux, nGetModeSelectionStocke());
  for (const int32_t nMot : m_anMotsBase) ox::EcritSigne(flux, nMot);
  ox::EcritSigne(flux, m_nModeContenu);
  flux.EcritChaineUTF8(m_sSource.psz(), true);
  flux.EcritChaineUTF8(m_sRubriqueParcours.psz(), true);
  ox::EcritSigne(flux, m_bTrie);
  flux.EcritChaineUTF8(m_sRubriqueAffichee.psz(), true);
  flux.EcritChaineUTF8(m_sRubriqueMemorisee.psz(), true);
  ox::EcritSigne(flux, m_nOptionCase);
  ox::EcritSigne(flux, nGetDefilementHauteurs());
}

void CChampArbre::LitDescriptionVue(CFluxMemoire& flux) {
  if (flux.nPosition() >= flux.nTaille()) return;
  const uint32_t v = ox::nLitMot(flux);
  m_nOptionAffichage = ox::nLitMotSigne(flux);
  if (v >= ox::kTreeViewVersionBlock) {
    ox::BlocLu bloc(flux);
    bloc.Ouvre();
    if (v >= ox::kTreeViewVersionFlags) {
      m_bEdition = ox::nLitMotSigne(flux) != 0;
      m_bCaseACocher = ox::nLitMotSigne(flux) != 0;
      m_bHauteurVariable = ox::nLitMotSigne(flux) != 0;
      const int32_t nMode = ox::nLitMotSigne(flux);
      AppliqueModeSelection(nMode == kSelectionMultiple ? kSelectionMultiple : kSelectionUnique);
    }
    if (v >= ox::kTreeViewVersionBaseWord1) m_anMotsBase[0] = ox::nLitMotSigne(flux);
    if (v >= ox::kTreeViewVersionBaseWords) {
      m_anMotsBase[1] = ox::nLitMotSigne(flux);
      m_anMotsBase[2] = ox::nLitMotSigne(flux);
    }
    if (v >= ox::kTreeViewVersionBinding) {
      m_nModeContenu = std::clamp(ox::nLitMotSigne(flux), 0, 2);
      ox::LitTexte(flux, m_sSource);
      ox::LitTexte(flux, m_sRubriqueParcours);
      m_bTrie = ox::nLitMotSigne(flux) != 0;
      ox::LitTexte(flux, m_sRubriqueAffichee);
      ox::LitTexte(flux, m_sRubriqueMemorisee);
    }
    if (v >= ox::kTreeViewVersionCheckOption) m_nOptionCase = ox::nLitMotSigne(flux);
    if (v >= ox::kTreeViewVersionHeightScroll) {
      SetDefilementHauteurs(ox::nLitMotSigne(flux));
    } else {
      // Older trees take the application's setting.
      SetDefilementHauteurs(gpclContexteApplication ? gpclContexteApplication->bEstDefilementHauteurs() : 0);
    }
    if (bloc.nTaille() != 0) bloc.Ferme();
  }
  CreeColonneArbre();
}

// ---- Properties

const ox::PropertyTable& CChampArbre::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampArbre>(
      CChampTableHierarchique::ProprietesClasse(),
      {
          // The value is the 1-based number of the first selected item among those shown: -1 without a window,
          // without a selected item or when that item is hidden. A number outside the shown items deselects every
          // item and leaves no current row; without a window nothing changes.
          {Property::Value,
           [](CChampArbre& arbre, CValeur& resultat) {
             const int64_t nLigne = arbre.hGetHwnd() ? arbre.nGetNiemeSelectionOrdonnee(0) : -1;
             const int64_t n = nLigne < 0 ? -1 : arbre.nGetIndiceVisible(nLigne);
             resultat.SetEntier(n < 0 ? -1 : static_cast<int32_t>(n + 1));
           },
           [](CChampArbre& arbre, CValeur& valeur) {
             const int64_t nLigne = arbre.nGetLigneVisible(int64_t{nValeurEntier(valeur)} - 1);
             if (nLigne < 0) {
               arbre.DeselectionneTout();
               arbre.SetLigneCurseur(-1, 0);
             } else if (arbre.hGetHwnd()) {
               arbre.SelectionneLigne(nLigne);
               arbre.SetLigneCurseur(nLigne, 0);
             }
             return ox::PropertyChange::Changed;
           },
           ox::PropertyEffect::Repaint},
      });
  return table;
}
