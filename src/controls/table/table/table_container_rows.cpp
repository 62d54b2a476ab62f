// The container column's rows: a row's values loaded into the one set of children, the container fitted to the
// row's cell and placed on it for editing, each row drawn through the children, the child under a point, the presses
// on the children and the focus.
#include <windows.h>

#include <wchar.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/paint_options.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/media/image/image.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_repeated_controls.h"
#include "core/colours/colour.h"
#include "core/graphics/blending.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/text/text_style.h"
#include "windows/window/window.h"

namespace {

// The child window to which a column sends a press on: the press that comes back through its messages is its own.
thread_local HWND thEnfantPresse = nullptr;
constexpr int32_t kTypeSaisie = 2;
constexpr int32_t kTypeLibelle = 3;
constexpr int32_t kTypeBouton = 4;
constexpr int32_t kTypeCombo = 14;
// The properties that change a child's visibility, the only ones a hit test loads.
constexpr int32_t kProprieteEtat = 22;
constexpr int32_t kProprieteVisible = 73;
constexpr int32_t kProprieteX = 8;
constexpr int32_t kProprieteY = 9;
constexpr int32_t kTousAttributs = -1;
// The room between a tree column's tree part and the children laid out for it.
constexpr int32_t kEcartContenuArbre = 4;
// The container painted into a row with its children: frame, client and background, whatever its window shows, and
// no clip to a layout cell.
constexpr uint32_t kOptionsConteneur = ox::kPaintInto | ox::kPaintHidden | ox::kPaintForCapture | ox::kPaintNoCellClip;
// The focus reasons: by the mouse, by program.
constexpr int32_t kRaisonSouris = 2;
constexpr int32_t kRaisonProgramme = 3;
// The rows after the first in rules display mode: a faint copy (alpha out of 255) over light grey.
constexpr uint32_t kGrisEstompe = 0x00C0C0C0;
constexpr uint8_t kAlphaEstompe = 40;

// The rules display mode of the table's window: rows are not loaded into the children, which keep their design
// places. A table without a window is never in it.
bool bModeRegles(CChampTable& table) { return table.pclGetFenetreMere() && table.bModeAffichageRegles(); }

// Sets a loading flag for a scope and puts the former value back on every exit, an exception's too.
class DrapeauChargement {
 public:
  explicit DrapeauChargement(int32_t& bDrapeau) : m_bDrapeau(bDrapeau), m_bAvant(std::exchange(bDrapeau, 1)) {}
  ~DrapeauChargement() { m_bDrapeau = m_bAvant; }
  DrapeauChargement(const DrapeauChargement&) = delete;
  DrapeauChargement& operator=(const DrapeauChargement&) = delete;

 private:
  int32_t& m_bDrapeau;
  int32_t m_bAvant;
};

// The children's redraw held while a row is given to them for a test only (the ones that held it already keep
// holding it), and let go on every exit.
class VerrouRedessinEnfants {
 public:
  explicit VerrouRedessinEnfants(CColonneConteneur& colonne) {
    CListeChainee<CChamp*> controles;
    colonne.ListeControles(controles);
    for (CChamp* pclChamp : controles)
      if (!(pclChamp->EtatAffichage().nDrapeauxAffichage & ox::kDisplayRedrawBlocked))
        m_verrouilles.pInsere(pclChamp, false);
    ox::VerrouilleRedessinControles(m_verrouilles, true);
  }
  ~VerrouRedessinEnfants() { ox::VerrouilleRedessinControles(m_verrouilles, false); }
  VerrouRedessinEnfants(const VerrouRedessinEnfants&) = delete;
  VerrouRedessinEnfants& operator=(const VerrouRedessinEnfants&) = delete;

 private:
  CListeChainee<CChamp*> m_verrouilles;
};

// The controls whose typing the focus record keeps while other rows are drawn: edits and combo boxes.
bool bSaisieGardee(CChamp* pclChamp) {
  return dynamic_cast<CChampSaisie*>(pclChamp) || dynamic_cast<CChampCombo*>(pclChamp);
}

bool bTexteVide(const CValeur& valeur) {
  if (!valeur.bEstChaine()) return false;
  CValeur porteur;
  const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
  return !psz || !*psz;
}

}  // namespace

// ---- The table's layout: the children registered, the container parked and sized

void CColonneConteneur::MetAJourCellule() {
  ResoutEnfantValeur();
  if (m_pclEnfantValeur && !bEstLiee()) {
    CValeur lien;
    if (m_pclEnfantValeur->bGetProprieteParId(static_cast<Property>(44), lien, nullptr) && !bTexteVide(lien)) {
      CValeur porteur;
      SetLiaison(pszValeurEnChaine(lien, porteur));
    }
  }
  CColonne::MetAJourCellule();
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!m_pclChampCellule) return;
  if (pclTable && pclTable->hGetHwnd()) {
    std::vector<ox::Reference<CChamp>> enfants;
    CopieEnfants(enfants);
    for (const ox::Reference<CChamp>& enfant : enfants) {
      ox::EnregistreControleRepete(*this, enfant.Get());
      EcouteEnfant(enfant.Get());
      GardeCouleursPropres(enfant.Get());
    }
  }
  m_pclChampCellule->SetVisible(true, nullptr, nullptr);
  m_pclChampCellule->SetPosition96(ox::kContainerColumnParked, ox::kContainerColumnParked, 0);
  m_pclChampCellule->Deplace(ox::kContainerColumnParked, ox::kContainerColumnParked, 0);
  m_pclChampCellule->SetReferencePosition(ox::kContainerColumnParked, ox::kContainerColumnParked, 0);
  m_nLigneClic = -1;
  if (pclTable) m_pclChampCellule->Redimensionne(m_nLargeur, pclTable->nHauteurLigneDefaut(), 0);
}

// ---- Loading a row

void CColonneConteneur::ChargeLigne(int64_t nLigne, const CValeur* pclValeur, const RECT* prc, bool bRedimensionne) {
  if (nLigne == -1) return;
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable) return;
  if (m_pclEnfantValeur && pclValeur && (!bModeRegles(*pclTable) || bEstLiee())) {
    // The user's typing in the focused value child is not overwritten by its own row, unless a program wrote it.
    // Only an edit or a combo box keeps it: the rows drawn meanwhile give back its text, caret and selection. Any
    // other child (a toggle) takes its row's value again, which it stored as it changed, or it would keep the value
    // of the row drawn last.
    const bool bGarde = m_pclEnfantValeur->bAFocus() && nLigne == pclTable->m_nLigneCurseur &&
                        !pclTable->m_bRechargeControleFocus && bSaisieGardee(m_pclEnfantValeur);
    if (!bGarde) {
      AppliqueAttributsCellule(nLigne, nGetIndice(), m_pclEnfantValeur, ox::kAttributeValue);
      const DrapeauChargement chargement(m_bChargement);
      CValeur copie(*pclValeur);
      if (pclTable->bDonneImageLigne(m_pclEnfantValeur, nLigne, nGetIndice(), copie)) {
        // Given, or waiting for the table's picture.
      } else if (m_pclEnfantValeur->nGetTypeChamp() == kTypeSaisie) {
        if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_pclEnfantValeur))
          pclSaisie->SetValeur(copie);
        else
          m_pclEnfantValeur->bSetProprieteParId(Property::Value, copie, nullptr);
      } else {
        // The cell holds what the child stores, through the property it keeps per row: a toggle button's checked
        // state goes back into its checked state. Its value property is its caption, which the row's state would
        // replace on every row drawn.
        m_pclEnfantValeur->bSetProprieteParId(static_cast<Property>(ox::nProprieteRepetee(m_pclEnfantValeur)), copie,
                                              nullptr);
      }
    }
  }
  AppliqueAttributs(nLigne, kTousAttributs);
  AjusteConteneur(nLigne, bRedimensionne, prc);
}

std::vector<int32_t> CColonneConteneur::tabListeAttributs() {
  std::vector<int32_t> indices;
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable) return indices;
  for (int32_t c = 0; c < pclTable->nGetNbColonnes(); ++c)
    if (pclTable->pclGetColonne(c)->bEstAttributDe(this)) indices.push_back(c);
  return indices;
}

void CColonneConteneur::AppliqueAttributs(int64_t nLigne, int32_t nFiltre) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || !pclTable->bVerifieIndiceLigne(nLigne, 0, nullptr)) return;
  // In rules display mode the children keep their design state, but for a table whose rows come from a source.
  if (bModeRegles(*pclTable) && pclTable->nGetModeContenu() == 0) return;
  const std::vector<int32_t> indices = tabListeAttributs();
  if (indices.empty()) return;
  std::vector<ox::AttributRepete> attributs;
  for (int32_t c : indices) {
    CElementBase907* pclAttribut = pclTable->pclGetColonne(c)->pclEstAttribut();
    if (!pclAttribut || !pclAttribut->pclGetChampLie()) continue;
    if (nFiltre != kTousAttributs && pclAttribut->m_nProprieteLiee != nFiltre) continue;
    attributs.push_back({c, pclAttribut->m_nProprieteLiee, pclAttribut->pclGetChampLie()});
  }
  std::sort(attributs.begin(), attributs.end(),
            [](const ox::AttributRepete& a, const ox::AttributRepete& b) { return ox::nCompareAttributs(a, b) < 0; });
  const DrapeauChargement chargement(m_bChargement);
  for (const ox::AttributRepete& attribut : attributs) AppliqueAttribut(nLigne, attribut.nIndice, nFiltre);
}

void CColonneConteneur::AppliqueAttribut(int64_t nLigne, int32_t nIndice, int32_t nFiltre) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || !pclTable->bIndiceColonneValide(nIndice)) return;
  CElementBase907* pclAttribut = pclTable->pclGetColonne(nIndice)->pclEstAttribut();
  if (!pclAttribut) return;
  CChamp* pclChamp = pclAttribut->pclGetChampLie();
  const int32_t nPropriete = pclAttribut->m_nProprieteLiee;
  if ((nFiltre != kTousAttributs && nFiltre != nPropriete) || !pclChamp || nPropriete == ox::kAttributeInternalWindow)
    return;
  const CValeur* pclValeur = pclTable->pclGetValeurCellule(nIndice, nLigne, 1);
  if (!pclValeur) return;
  AppliqueAttributsCellule(nLigne, nIndice, pclChamp, nPropriete);
  // The child knows that the value comes from a row while it takes it.
  const ox::Reference<CChamp> champ(pclChamp);
  pclChamp->SetMarqueChargement(true);
  if (nPropriete != ox::kAttributeValue || !pclTable->bDonneImageLigne(pclChamp, nLigne, nIndice, *pclValeur))
    AppliqueValeurAttribut(pclChamp, nPropriete, pclValeur);
  pclChamp->SetMarqueChargement(false);
}

void CColonneConteneur::AppliqueValeurAttribut(CChamp* pclChamp, int32_t nPropriete, const CValeur* pclValeur) {
  if (!pclChamp || !pclValeur) return;
  CChampTable* pclTable = pclGetTableProprietaire();
  switch (nPropriete) {
    case kProprieteEtat:
      // Unless the visibility is kept per row too, the state starts from the design visibility.
      if (!bEstLie(pclChamp, kProprieteVisible))
        pclChamp->SetVisible(pclChamp->EtatAffichage().bVisibiliteInitiale, nullptr, nullptr);
      break;
    case kProprieteVisible:
      if (!pclTable || !pclTable->hGetHwnd() || bModeRegles(*pclTable)) {
        pclChamp->SetVisible(pclChamp->EtatAffichage().bVisibiliteInitiale, nullptr, nullptr);
        return;
      }
      break;
    case kProprieteX:
    case kProprieteY:
      if (bTexteVide(*pclValeur)) {
        // An empty position puts the child back where it was designed.
        const ox::ControlGeometry& g = pclChamp->Geometrie();
        const int32_t x = nPropriete == kProprieteX ? pclChamp->nDpiDepuis96(g.nX96) : g.nX;
        const int32_t y = nPropriete == kProprieteY ? pclChamp->nDpiDepuis96(g.nY96) : g.nY;
        pclChamp->Deplace(x, y, 0);
        return;
      }
      break;
    case ox::kAttributeInternalWindow:
      return;
    default:
      break;
  }
  if (pclTable && pclTable->bAppliqueAttributSpecial(pclChamp, nPropriete, *pclValeur)) return;
  CValeur copie(*pclValeur);
  if (nPropriete == ox::kAttributeValue && pclChamp->nGetTypeChamp() == kTypeSaisie) {
    if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclChamp)) {
      pclSaisie->SetValeur(copie);
      pclSaisie->Rafraichit(nullptr, 0);
      // The edit of the row being edited, outside a cell's drawing, has its text checked again later, once.
      if (pclTable && pclTable->m_bEnSaisie && !m_bDessin && pclSaisie->hGetHwnd() &&
          pclSaisie->bVerificationAutomatique()) {
        pclSaisie->PlanifieVerificationDifferee();
      }
      return;
    }
  }
  pclChamp->bSetProprieteParId(static_cast<Property>(nPropriete), copie, nullptr);
}

void CColonneConteneur::GardeCouleursPropres(CChamp* pclChamp) {
  if (!pclChamp || pclCouleursPropres(pclChamp)) return;
  const auto lit = [pclChamp](Property nPropriete) {
    CValeur valeur;
    int32_t bLue = 0;
    const int32_t n = pclChamp->bGetProprieteParId(nPropriete, valeur, nullptr) ? nValeurEntierEx(valeur, &bLue) : 0;
    return bLue ? static_cast<uint32_t>(n) : static_cast<uint32_t>(ox::kCouleurNonFixee);
  };
  m_tabCouleursPropres.emplace_back(ox::Reference<CChamp>(pclChamp),
                                    ox::CouleursPropres{lit(Property::TextColour), lit(Property::BackgroundColour)});
}

const ox::CouleursPropres* CColonneConteneur::pclCouleursPropres(CChamp* pclChamp) const {
  for (const auto& [champ, couleurs] : m_tabCouleursPropres)
    if (champ.Get() == pclChamp) return &couleurs;
  return nullptr;
}

void CColonneConteneur::AppliqueAttributsCellule(int64_t nLigne, int32_t nIndice, CChamp* pclChamp, int32_t nMode) {
  CChampTable* pclTable = pclGetTableProprietaire();
  // A child whose own colours are not kept (one added since the layout) keeps the colours it has.
  const ox::CouleursPropres* pclPropres = pclCouleursPropres(pclChamp);
  if (pclTable && pclPropres) pclTable->AppliqueAttributsCellule(nLigne, nIndice, pclChamp, nMode, *pclPropres);
}

// ---- Fitting the container to a row's cell

RECT CColonneConteneur::rcCelluleContenu(int64_t nLigne) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable) return RECT{};
  RECT rect = pclTable->rcGetCellule(nLigne, pclTable->nGetPositionAffichageColonne(nGetIndice()), nullptr);
  // In a tree column the container stands after the row's tree part, as the table draws it.
  if (const int32_t nArbre = pclTable->nLargeurPartieArbre(nLigne, nGetIndice()); nArbre > 0)
    rect.left = std::min(rect.right, rect.left + nArbre);
  return rect;
}

int32_t CColonneConteneur::nDecalageContenuArbre() {
  CChampTable* pclTable = pclGetTableProprietaire();
  return pclTable && pclTable->nGetNbLignes() > 0 ? pclTable->nLargeurPartieArbre(0, nGetIndice()) : 0;
}

void CColonneConteneur::AjusteConteneur(int64_t nLigne, bool bRedimensionne, const RECT* prc) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || !m_pclChampCellule) return;
  CConteneurChamps* pclEnfants = m_pclChampCellule->pclGetConteneurEnfants();
  ox::ControlGeometry& g = m_pclChampCellule->Geometrie();
  const bool bHauteurNulle = g.nHauteur == 0;
  // A child that follows the width (left or width anchoring) is anchored in size; one that follows the height, in
  // position: the row's height is what changes from row to row.
  const bool bAncreTaille = pclEnfants && pclEnfants->bUnEnfantAncreX();
  if (!pclTable->bHauteursVariables() && !bHauteurNulle && !pclTable->bContenuSuivi() && !bAncreTaille) return;
  // The tree column of a tree table always lays its children out again: its content starts after the row's tree
  // part, which differs from level to level.
  const bool bArbre = bEstColonneDesignee();
  const bool bAncrage = bHauteurNulle || (pclEnfants && pclEnfants->bUnEnfantAncreY()) || bArbre;
  RECT rect{0, 0, -1, pclTable->nGetHauteurLigneTotale(nLigne, 0)};
  if ((!prc && (pclTable->bContenuSuivi() || bArbre)) || pclTable->m_bTransposee || bAncrage || bRedimensionne) {
    rect = rcCelluleContenu(nLigne);
  } else if (prc) {
    rect = *prc;
  }
  const int32_t nLargeur = rect.right - rect.left;
  const int32_t nHauteur = rect.bottom - rect.top;
  if (!bAncrage) {
    if (bRedimensionne) m_pclChampCellule->Redimensionne(nLargeur, nHauteur, 0);
    return;
  }
  if (bRedimensionne) {
    if (!bControlesInternesGeres()) {
      CListeChainee<CChamp*> controles;
      ListeControles(controles);
      ox::RafraichitControlesInternes(controles);
    }
    m_pclChampCellule->Redimensionne(nLargeur, nHauteur, 0);
  } else {
    // A row drawn or examined: the children take the row's size, no window moves.
    g.nLargeur = g.nLargeurClient = nLargeur;
    g.nHauteur = g.nHauteurClient = nHauteur;
  }
  // The children follow the cell's size under their anchoring.
  int32_t dx = 0, dy = 0;
  if (pclTable->m_bTransposee) {
    dx = nLargeur - pclTable->nHauteurLigneDefaut();
    dy = nHauteur - m_nLargeurRefAncrage;
  } else if (!bModeRegles(*pclTable)) {
    dx = nLargeur - m_nLargeurRefAncrage;
    dy = nHauteur - pclTable->nHauteurLigneDefaut();
  }
  // The tree column's children are laid out for the first row's content, which starts after its tree part.
  if (bArbre) dx = bModeRegles(*pclTable) ? 0 : dx + nDecalageContenuArbre() + kEcartContenuArbre;
  if (pclEnfants && m_pclChampCellule->hGetHwnd())
    pclEnfants->AppliqueAncrageDiffere(m_pclChampCellule->hGetHwnd(), dx, dy, bRedimensionne);
}

void CColonneConteneur::NotifieLargeur(int32_t nLargeur) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || !m_pclChampCellule) {
    DiffuseAuxLiens(&ox::follow::CLienColonne::Suit);
    return;
  }
  int32_t w = nGetValeurZoom();
  int32_t h = pclTable->nHauteurLigneDefaut();
  if (pclTable->m_bTransposee) {
    w = nLargeur;
    h = nGetValeurZoom();
  }
  // The current size only: the design size stays the reference that the children's anchoring is measured from.
  m_pclChampCellule->SetTaille(w, h);
  CConteneurChamps* pclEnfants = m_pclChampCellule->pclGetConteneurEnfants();
  if (pclEnfants && pclEnfants->bUnEnfantAncreX() && m_pclChampCellule->hGetHwnd()) {
    // Anchoring is measured from the container's own reference width.
    const int32_t dx = w - m_pclChampCellule->Geometrie().nLargeurReference;
    const int32_t dy =
        pclTable->m_nLigneCurseur >= 0 ? pclTable->nGetHauteurLigneTotale(pclTable->m_nLigneCurseur, 0) - h : 0;
    pclEnfants->AppliqueAncrageDiffere(m_pclChampCellule->hGetHwnd(), dx, dy, true);
    RedrawWindow(m_pclChampCellule->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  // In rules display mode the children are carried with the container's new size.
  if (bModeRegles(*pclTable)) m_pclChampCellule->Redimensionne(w, h, 0);
  RafraichitGraphes(0);
  // This replaces the column's listener notification; the controls that follow the column still hear of it.
  DiffuseAuxLiens(&ox::follow::CLienColonne::Suit);
}

void CColonneConteneur::RafraichitGraphes(uint32_t /*nDrapeaux*/) {
  // TODO(hosted): every chart among the children redraws through its chart engine, once charts are built.
}

// ---- Placing the container on a cell

bool CColonneConteneur::bConteneurPlace() {
  if (!m_pclChampCellule || !m_pclChampCellule->hGetHwnd()) return false;
  const ox::ControlGeometry& g = m_pclChampCellule->Geometrie();
  return g.nX != ox::kContainerColumnParked || g.nY != ox::kContainerColumnParked;
}

void CColonneConteneur::PlaceCellule(const RECT* prc, const CValeur* pclValeur, HDWP& hLot) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!m_pclChampCellule || !pclTable) return;
  if (prc) {
    RECT rc = *prc;
    if (rc.right == ox::kContainerColumnParked) {
      rc.right = rc.left + nGetValeurZoom();
      rc.bottom = rc.top + pclTable->nHauteurLigneDefaut();
    }
    if (rc.left == ox::kContainerColumnParked) m_nLigneClic = -1;
    const int32_t nLargeur = rc.right - rc.left;
    const int32_t nHauteur = rc.bottom - rc.top;
    if (!m_pclChampCellule->hGetHwnd()) {
      if (!pclTable->hGetHwnd()) return;
      m_pclChampCellule->SetPosition96(m_pclChampCellule->nDpiVers96(rc.left), m_pclChampCellule->nDpiVers96(rc.top),
                                       0);
      m_pclChampCellule->SetTailleDpi(nLargeur, nHauteur);
      m_pclChampCellule->bCreeFenetreSimple(pclTable->hGetHwnd(), 1);
      bSetGenreTexte(m_nGenreTexte);
      // The children have their windows now: their changes are heard.
      std::vector<ox::Reference<CChamp>> enfants;
      CopieEnfants(enfants);
      for (const ox::Reference<CChamp>& enfant : enfants) EcouteEnfant(enfant.Get());
    } else if (pclTable->bRedessinActif()) {
      m_pclChampCellule->SetTaille(nLargeur, nHauteur);
      m_pclChampCellule->SetPosition(rc.left, rc.top);
      const UINT nDrapeaux =
          SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER | (pclValeur ? SWP_NOCOPYBITS : 0);
      if (hLot)
        hLot = DeferWindowPos(hLot, m_pclChampCellule->hGetHwnd(), nullptr, rc.left, rc.top, nLargeur, nHauteur,
                              nDrapeaux);
      else
        SetWindowPos(m_pclChampCellule->hGetHwnd(), nullptr, rc.left, rc.top, nLargeur, nHauteur, nDrapeaux);
    } else {
      // The table's redraw is suspended: the size is kept, the window stays until the table redraws.
      m_pclChampCellule->SetTaille(nLargeur, nHauteur);
    }
  }
  if (HWND hConteneur = m_pclChampCellule->hGetHwnd())
    RedrawWindow(hConteneur, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  if (pclValeur) ChargeLigne(pclTable->m_nLigneCurseur, pclValeur, nullptr, true);
  if (!pclTable->bRedessinActif()) ReplaceEnfants();
}

void CColonneConteneur::ReplaceEnfants() {
  std::vector<ox::Reference<CChamp>> enfants;
  CopieEnfants(enfants);
  for (const ox::Reference<CChamp>& enfant : enfants)
    enfant->Deplace(enfant->Geometrie().nX, enfant->Geometrie().nY, 0);
}

// ---- Drawing a row's cell

bool CColonneConteneur::bDessineCelluleConteneur(CContexteDessin& contexte, int64_t nLigne, const CValeur* pclValeur,
                                                 const RECT& rect, CStyleTexte* pclStyle) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || !m_pclChampCellule || !contexte.hDC || m_bDessin) return true;
  // The rows drawn as what lies behind one of the container's own windows (a child that paints its background
  // through its parents): the container stands there itself, and loading a row into its children while they paint
  // would have them painted again without end. The cell's background is all that lies behind them.
  if (const HWND hConteneur = m_pclChampCellule->hGetHwnd()) {
    const HWND hCible = WindowFromDC(contexte.hDC);
    if (hCible && (hCible == hConteneur || IsChild(hConteneur, hCible))) return true;
  }
  m_bDessin = 1;
  m_nLigneEnMain = nLigne;
  m_nCouleurLigne = pclStyle ? pclStyle->nGetCouleurFond() : ox::kContainerColumnNoColour;
  ox::EtatFocusRepetes focus;
  SauveEtatFocus(focus);
  // Another row's internal controls take the place of the loaded row's for the drawing.
  const int64_t nLigneInterne = pclTable->nGetLigneControlesInternes();
  const bool bEchange = nLigne != nLigneInterne && !bModeRegles(*pclTable);
  if (bEchange) EchangeLigneInterne(*pclTable, nLigneInterne, nLigne);
  // A container placed for a press outside editing follows its row, and goes once the row is no longer current.
  if (m_nLigneClic >= 0 && !pclTable->m_bEnSaisie && nLigne == m_nLigneClic && bConteneurPlace()) {
    const HWND hCapture = GetCapture();
    const bool bPresse =
        hCapture && (hCapture == m_pclChampCellule->hGetHwnd() || IsChild(m_pclChampCellule->hGetHwnd(), hCapture));
    if (!bPresse) {
      HDWP hLot = nullptr;
      RECT rcRange{ox::kContainerColumnParked, ox::kContainerColumnParked, ox::kContainerColumnParked,
                   ox::kContainerColumnParked};
      if (nLigne != pclTable->m_nLigneCurseur) PlaceCellule(&rcRange, nullptr, hLot);
    }
  }
  ChargeLigne(nLigne, pclValeur, &rect, false);
  // The labels take the row's text colour (a selected row's, say) for the time of the drawing, without a repaint
  // of their own: the drawing is the repaint.
  std::vector<std::pair<ox::Reference<CChamp>, uint32_t>> couleurs;
  if (pclStyle && !bCouleurParDefaut(pclStyle->nGetCouleur())) {
    std::vector<ox::Reference<CChamp>> enfants;
    CopieEnfants(enfants);
    for (ox::Reference<CChamp>& enfant : enfants) {
      if (enfant->nGetTypeChamp() != kTypeLibelle) continue;
      uint32_t nAncienne = ox::kCouleurDefaut;
      enfant->GetCouleurTrait(nAncienne);
      enfant->SetCouleurTrait(pclStyle->nGetCouleur());
      couleurs.emplace_back(std::move(enfant), nAncienne);
    }
  }
  if (bModeRegles(*pclTable) && nLigne != 0) {
    DessineCopieEstompee(contexte, rect);
  } else {
    const ox::ScopedDcState etat(contexte.hDC);
    RECT zone = rect;
    contexte.DecaleRect(zone);
    IntersectClipRect(contexte.hDC, zone.left, zone.top, zone.right, zone.bottom);
    PeintConteneurLigne(contexte, rect);
  }
  for (auto& [enfant, nAncienne] : couleurs) enfant->SetCouleurTrait(nAncienne);
  // The children that stand over the current row show that row again, and the child being typed in gets back its
  // text, caret and selection.
  // A current row without a cell of this column (the blank input row) shows the empty value, as when its editors
  // were placed, not the row drawn last.
  if (bConteneurPlace() && pclTable->m_nLigneCurseur >= 0 && nLigne != pclTable->m_nLigneCurseur) {
    const int32_t nColonne = nGetIndice();
    const CValeur* pclCourante = pclTable->pclGetValeurCellule(nColonne, pclTable->m_nLigneCurseur, 1);
    const CValeur vide;
    ChargeLigne(pclTable->m_nLigneCurseur, pclCourante ? pclCourante : &vide, nullptr, false);
  }
  if (bEchange) EchangeLigneInterne(*pclTable, nLigne, nLigneInterne);
  RestaureEtatFocus(focus);
  m_nLigneEnMain = -1;
  m_bDessin = 0;
  m_nCouleurLigne = ox::kContainerColumnNoColour;
  return true;
}

// ---- The children's focus around a row lent to them

void CColonneConteneur::SauveEtatFocus(ox::EtatFocusRepetes& etat) {
  if (!m_pclChampCellule || !m_pclChampCellule->hGetHwnd()) return;
  ox::SauveFocusRepetes(*this, etat);
}

void CColonneConteneur::RestaureEtatFocus(ox::EtatFocusRepetes& etat) {
  if (!etat.focus) return;
  CChampTable* pclTable = pclGetTableProprietaire();
  const int64_t nAvant = m_nLigneEnMain;
  m_nLigneEnMain = pclTable ? pclTable->m_nLigneCurseur : -1;
  {
    // The text given back is the row's own: nothing is stored back from it.
    const DrapeauChargement chargement(m_bChargement);
    ox::RestaureFocusRepetes(*this, etat);
  }
  m_nLigneEnMain = nAvant;
}

void CColonneConteneur::EchangeLigneInterne(CChampTable& table, int64_t nQuittee, int64_t nChargee) {
  table.EchangeControlesInternes(nQuittee, 0, nullptr, *this);
  table.EchangeControlesInternes(nChargee, 1, nullptr, *this);
}

void CColonneConteneur::PeintConteneurLigne(CContexteDessin& contexte, const RECT& rect) {
  m_pclChampCellule->PeintDans(contexte, rect.left, rect.top, 0, kOptionsConteneur);
}

void CColonneConteneur::DessineCopieEstompee(CContexteDessin& contexte, const RECT& rect) {
  // The row is painted over what the cell shows into a buffer, and the buffer blended faintly over light grey.
  CDoubleTampon tampon(contexte, rect);
  if (!tampon.hDC) return;
  tampon.CopieDepuisCible();
  {
    CContexteDessin contexteTampon(tampon.hDC, POINT{contexte.nOrigineX, contexte.nOrigineY}, contexte.nDrapeaux);
    PeintConteneurLigne(contexteTampon, rect);
  }
  SetWindowOrgEx(tampon.hDC, 0, 0, nullptr);
  const RECT& zone = tampon.rect;
  const ox::GdiObject<HBRUSH> gris(hCreeBrosse(kGrisEstompe));
  FillRect(contexte.hDC, &zone, gris.get());
  bAlphaBlend(contexte.hDC, zone.left, zone.top, zone.right - zone.left, zone.bottom - zone.top, tampon.hDC, 0, 0,
              kAlphaEstompe, false);
}

// ---- The child under a point

CChamp* CColonneConteneur::pclGetEnfantSousPoint(int32_t x, int32_t y) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || !m_pclChampCellule) return nullptr;
  const int64_t nLigne = pclTable->nGetLigneEnPoint(x, y);
  if (nLigne < 0) return nullptr;
  const int64_t nLigneInterne = pclTable->nGetLigneControlesInternes();
  const bool bEchange = nLigne != nLigneInterne;
  {
    const VerrouRedessinEnfants verrou(*this);
    AppliqueAttributs(nLigne, kProprieteEtat);
    AppliqueAttributs(nLigne, kProprieteVisible);
    if (bEchange) EchangeLigneInterne(*pclTable, nLigneInterne, nLigne);
  }
  AjusteConteneur(nLigne, false, nullptr);
  const RECT cellule = rcCelluleContenu(nLigne);
  CChamp* pclTrouve = ox::pclControleSousPoint(*this, x - cellule.left, y - cellule.top);
  // The current row's visibility and internal controls come back when it is edited.
  if (pclTable->m_bEnSaisie && pclTable->m_nLigneCurseur >= 0) {
    const VerrouRedessinEnfants verrou(*this);
    if (pclTable->m_nLigneCurseur != nLigne) {
      AppliqueAttributs(pclTable->m_nLigneCurseur, kProprieteEtat);
      AppliqueAttributs(pclTable->m_nLigneCurseur, kProprieteVisible);
    }
    if (bEchange) EchangeLigneInterne(*pclTable, nLigne, nLigneInterne);
  } else if (bEchange) {
    pclTable->EchangeControlesInternes(nLigne, 0, nullptr, *this);
  }
  return pclTrouve;
}

void CColonneConteneur::ChargeVisibiliteLigne(int64_t nLigne) {
  const VerrouRedessinEnfants verrou(*this);
  AppliqueAttributs(nLigne, kProprieteEtat);
  AppliqueAttributs(nLigne, kProprieteVisible);
}

// ---- Presses on the children

void CColonneConteneur::TraiteMessageSouris(HWND hFenetre, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                            LRESULT& nResultat, bool& bTraite) {
  if ((nMessage != WM_LBUTTONDOWN && nMessage != WM_RBUTTONDOWN) || hFenetre == thEnfantPresse) return;
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFenetre);
  if (pclChamp) TraiteClicEnfant(pclChamp, nMessage, wParam, lParam, nResultat, bTraite);
}

void CColonneConteneur::TraiteClicEnfant(CChamp* pclChamp, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                         LRESULT& nResultat, bool& bTraite) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || !pclTable->hGetHwnd() || !pclChamp || pclChamp == m_pclChampCellule) return;
  const ox::KeepAlive alive(*pclTable);
  const ox::Reference<CChamp> champ(pclChamp);
  // Exit and entry code may delete this column: it stays alive to the end, and the press stops once it is gone.
  const ox::Reference<CColonneConteneur> colonne(this);
  CFenetre* pclFenetre = pclTable->pclGetFenetreMere();
  CChamp* pclEnCours = pclFenetre ? pclFenetre->pclGetChampEnCours() : nullptr;
  // The focus that follows comes from the mouse.
  if (pclFenetre) pclFenetre->SetRaisonFocus(kRaisonSouris);
  const bool bDansConteneur = pclEnCours && (pclEnCours == m_pclChampCellule ||
                                             pclEnCours->pclGetChampConteneurBaseEnglobant() == m_pclChampCellule);
  if (!bDansConteneur) {
    // The focus comes from elsewhere: the container must be able to take it (a greyed or disabled one, or one
    // whose table refuses it, keeps the press from its children), and the table must let its current cell go.
    // Leaving the edited cell is its validation too: its input check, its value into the row, its exit code and,
    // for a bound table, its write to the source (the table's cell validation would leave that cell once more and
    // run its exit code twice). Outside in-place editing there is no cell to leave.
    const int32_t nColonneEditee = pclTable->m_bEnSaisie ? pclTable->m_nColonneSaisie : -1;
    if (!bConteneurActivable() ||
        (alive.Continue() && !pclTable->bQuitteCellule(pclTable->m_nLigneCurseur, nColonneEditee, 0, true))) {
      nResultat = 0;
      bTraite = true;
      return;
    }
    if (!alive.Continue()) return;
  } else {
    // Pressed again, the current child takes the press as its own: the press is left unhandled, for the child's
    // window to handle as it came (a press that the table hands over is then given to the child as it is).
    if (pclChamp == m_enfantCourant.Get()) return;
    nResultat = 0;
    if (!bActiveEnfantLigne(pclTable->m_nLigneCurseur, pclChamp)) {
      bTraite = true;
      return;
    }
  }
  if (!alive.Continue()) return;
  int32_t nIndice = nGetIndice();
  if (nIndice < 0) {
    nResultat = 0;
    bTraite = true;
    return;
  }
  // Entering the container's cell from another cell, as the table enters a cell: the container's column is the
  // edited one while its entry code runs (a refusal gives the editing back to the column it was in and keeps the
  // press from the child), and the cell's value is the one Escape gives back. The focus goes to the child pressed,
  // not to the container's first child as when the table enters a cell itself.
  if (pclTable->m_bEnSaisie &&
      (pclTable->m_nColonneSaisie != nIndice || !pclTable->bEstCelluleEntree(pclTable->m_nLigneCurseur, nIndice))) {
    const int32_t nPrecedente = std::exchange(pclTable->m_nColonneSaisie, nIndice);
    const bool bEntree = pclTable->bAcheveEntreeCellule(pclTable->m_nLigneCurseur, nIndice, nPrecedente, true, true);
    if (!alive.Continue() || !pclTable->hGetHwnd()) return;
    nIndice = nGetIndice();
    if (!bEntree || nIndice < 0) {
      nResultat = 0;
      bTraite = true;
      return;
    }
  }
  TransmetClicEnfant(pclChamp, nMessage, wParam, lParam);
  if (!alive.Continue()) return;
  bTraite = true;
  nIndice = nGetIndice();
  if (nIndice < 0) return;
  pclTable->AfficheColonne(nIndice);
  // The container's column is the edited one from now on: the keys of its children move from this cell.
  if (pclTable->m_bEnSaisie) pclTable->m_nColonneSaisie = nIndice;
  SetEnfantCourant(pclChamp);
}

void CColonneConteneur::TransmetClicEnfant(CChamp* pclChamp, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (!pclChamp) return;
  // The press goes on to the child's window (a combo box's to its edit part), in its own client coordinates; a
  // press on the child's frame goes to the child itself, in screen coordinates as it came.
  CChamp* pclCible = pclChamp;
  const bool bCadre = nMessage == WM_NCLBUTTONDOWN;
  if (pclChamp->nGetTypeChamp() == kTypeCombo && !bCadre) {
    if (CChamp* pclSaisie = pclChamp->pclGetPartieSaisie(); pclSaisie && pclSaisie->hGetHwnd()) pclCible = pclSaisie;
  }
  const HWND hEnfant = pclCible->hGetHwnd();
  if (!hEnfant) return;
  POINT point{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
  if (pclCible != pclChamp && pclChamp->hGetHwnd()) MapWindowPoints(pclChamp->hGetHwnd(), hEnfant, &point, 1);
  // The press sent on comes back through the child's window: it is not taken for a new one.
  const HWND hAvant = std::exchange(thEnfantPresse, hEnfant);
  const LPARAM lPoint = MAKELPARAM(point.x, point.y);
  if (bCadre)
    SendMessageW(hEnfant, nMessage, wParam, lParam);
  else if (nMessage == WM_RBUTTONDOWN)
    pclCible->TransmetClicDroit(wParam, lPoint);
  else
    pclCible->TransmetClicGauche(wParam, lPoint);
  thEnfantPresse = hAvant;
}

bool CColonneConteneur::bConteneurActivable() {
  if (!m_pclChampCellule) return false;
  return m_pclChampCellule->bEstActif() && m_pclChampCellule->bPeutRecevoirFocus(ox::kFocusReasonHolder);
}

bool CColonneConteneur::bActiveEnfantLigne(int64_t nLigne, CChamp* pclChamp) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable) return false;
  // While the table validates its edited cell, a first child is let in.
  if (!m_enfantCourant && pclTable->m_bSortieLigneEnCours) return true;
  return bPeutChangerPosition(pclTable->m_nLigneCurseur, m_enfantCourant.Get(), nLigne,
                              pclChamp ? pclChamp : m_enfantCourant.Get());
}

bool CColonneConteneur::bPeutChangerPosition(int64_t nAncienneLigne, CChamp* pclAncien, int64_t nNouvelleLigne,
                                             CChamp* pclNouveau) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || !pclTable->hGetHwnd()) return false;
  if (nAncienneLigne == nNouvelleLigne && pclAncien == pclNouveau) return false;
  // While the checks run, the window knows the child that the focus heads for; a refusal forgets it.
  CChamp* pclFenetre = nNouvelleLigne != -1 ? pclTable->pclGetChampFenetreMere() : nullptr;
  if (pclFenetre) pclFenetre->SetChampFocusDemande(pclNouveau);
  const ox::KeepAlive alive(*pclTable);
  // The child that had the focus must accept to lose it: its holder lets it go (its leaving test), or it may be
  // left without checks, or its input passes its check. An edit's own exit, when the focus leaves it, still checks
  // what it holds.
  bool bAccepte = !pclAncien || pclAncien->bPeutPerdreFocus() ||
                  (alive.Continue() && (pclAncien->bSansValidation() || pclAncien->bVerifieSaisie()));
  bAccepte = bAccepte && alive.Continue();
  if (bAccepte && (nAncienneLigne != nNouvelleLigne || nAncienneLigne == -1))
    bAccepte = pclTable->bQuitteLigne(nAncienneLigne, nNouvelleLigne);
  if (!bAccepte && pclFenetre && alive.HasNativeWindow()) pclFenetre->SetChampFocusDemande(nullptr);
  return bAccepte;
}

// ---- Editing and the focus

bool CColonneConteneur::bSaisissable(int32_t nDrapeaux) {
  if (!bEstAffichee() || !m_pclChampCellule) return false;
  if ((nDrapeaux & ox::kContainerEditableFocus) && pclPremierEnfantFocus()) return true;
  if (nDrapeaux & ox::kContainerEditableClick) {
    std::vector<ox::Reference<CChamp>> enfants;
    CopieEnfants(enfants);
    // A child that a click does something with: one with its own click test passed, an enabled image that takes
    // clicks, or an enabled button.
    for (const ox::Reference<CChamp>& enfant : enfants) {
      if (enfant->bReagitAuClic()) return true;
      const auto* pclImage = dynamic_cast<const CChampImage*>(enfant.Get());
      const bool bCliquable = enfant->nGetTypeChamp() == kTypeBouton || (pclImage && pclImage->bEstCliquable());
      if (bCliquable && enfant->bEstActif()) return true;
    }
  }
  return false;
}

CChamp* CColonneConteneur::pclPremierEnfantFocus() {
  CConteneurChamps* pclEnfants = m_pclChampCellule ? m_pclChampCellule->pclGetConteneurEnfants() : nullptr;
  return pclEnfants ? pclEnfants->pclGetPremierOrdre() : nullptr;
}

void CColonneConteneur::DonneFocusCellule() {
  if (!m_pclChampCellule) return;
  m_pclChampCellule->SetRaisonFocus(kRaisonProgramme);
  CChamp* pclPremier = pclPremierEnfantFocus();
  SetEnfantCourant(pclPremier);
  if (pclPremier) pclPremier->SetRaisonFocus(kRaisonProgramme);
  if (m_pclProprietaire) {
    if (CFenetre* pclFenetre = m_pclProprietaire->pclGetFenetreMere()) pclFenetre->SetChampEnCours(pclPremier);
  }
  if (pclPremier && pclPremier->hGetHwnd()) SetFocus(pclPremier->hGetHwnd());
}

// ---- Calls from the container and its children

void CColonneConteneur::AjouteEnfant(CChamp* pclChamp) {
  // A child added at run time is indexed and registered only while the table shows its rules.
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclChamp || !pclTable || !pclTable->hGetHwnd() || !bModeRegles(*pclTable) || !m_pclChampCellule) return;
  if (CConteneurChamps* pclEnfants = m_pclChampCellule->pclGetConteneurEnfants()) pclEnfants->IndexeChamp(pclChamp);
  ox::EnregistreControleRepete(*this, pclChamp);
  EcouteEnfant(pclChamp);
}

void CColonneConteneur::TraiteMessageEnfant(CChamp* pclChamp, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                            LRESULT& nResultat, bool& bTraite) {
  if (nMessage >= WM_KEYFIRST && nMessage <= WM_KEYLAST) return;
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable || !pclChamp) return;
  // The press that the table hands to an enabled child of this column goes on as the child's own.
  if (pclTable->nGetColonneClicControle() == nGetIndice() && pclChamp->bEstActif()) return;
  if (nMessage == WM_LBUTTONDOWN || nMessage == WM_NCLBUTTONDOWN)
    pclTable->TraiteClicCellule(nGetIndice(), pclChamp, nMessage, wParam, lParam, nResultat, bTraite);
}

void CColonneConteneur::ConvertitPointVersTable(POINT& point) {
  CChampTable* pclTable = pclGetTableProprietaire();
  if (!pclTable) return;
  RECT ligne0 = pclTable->rcGetCellule(0, 0, nullptr);
  const RECT colonne = pclTable->rcGetColonne(nGetIndice(), 0);
  // The tree column's container stands after the tree part of the row it shows, whose level sets its width: the
  // row in hand (drawn, or given back its focus), else the current row, over which the container stands.
  if (bEstColonneDesignee()) {
    int64_t nLigne = m_nLigneEnMain >= 0 ? m_nLigneEnMain : pclTable->m_nLigneCurseur;
    if (nLigne < 0) nLigne = 0;
    const RECT cellule = pclTable->rcGetCellule(nLigne, pclTable->nGetPositionAffichageColonne(nGetIndice()), nullptr);
    ligne0.left += rcCelluleContenu(nLigne).left - cellule.left;
  }
  point.x += colonne.left - pclTable->m_nPositionHorizontale + ligne0.left;
  point.y += pclTable->m_bTransposee ? colonne.top : ligne0.top;
  // Then into the cells' window, mirrored for a right-to-left table.
  pclTable->AjouteOrigineClient(point);
}
