#include "controls/base/standard_control.h"

#include <utility>

#include "bridge/context/application_context.h"
#include "controls/base/automatic_features.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_formatting.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/control_view.h"
#include "controls/base/data/column_follow.h"
#include "controls/base/formatting_rules.h"
#include "controls/base/in_place_editor_host.h"
#include "controls/base/keep_alive.h"
#include "core/objects/counted_reference.h"
#include "draw/elements/style_element.h"
#include "draw/fonts/font.h"

namespace {

// The ordinary layer's list 1: the hover events, then the end mark.
constexpr int32_t kListeNumeros2[] = {ox::kEventHoverEnter, ox::kEventHoverLeave, ox::kEndOfIdentifierList};

// The types whose companion is their decoration list: edits, combo boxes and type 70.
constexpr int32_t kTypeSaisie = ox::nIdType(ox::ControlType::Edit);
constexpr int32_t kTypeCombo = ox::nIdType(ox::ControlType::ComboBox);
constexpr int32_t kType70 = ox::nIdType(ox::ControlType::ComboBoxVariant);

// Types whose cell editors take their template from a column of the owner.
constexpr int32_t kTypeTable = ox::nIdType(ox::ControlType::Table);
constexpr int32_t kTypeArbre = ox::nIdType(ox::ControlType::TreeView);
constexpr int32_t kTypeTableArbre = ox::nIdType(ox::ControlType::HierarchicalTable);
// The extended styles of a native window that reads from right to left, without passing it to its children.
constexpr DWORD kStylesDroiteAGauche = WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT;
// The enclosing types that some controls ask about.
constexpr int32_t kType43 = ox::nIdType(ox::ControlType::Type43);

}  // namespace

CChampStandard::CChampStandard() : m_ensembleBloque(EnsembleVide()), m_nZoom(ox::kZoomNone) {}

bool CChampStandard::bRedessinDemande() { return bDrapeauFenetre(ox::kWindowFlagRedraw); }

void CChampStandard::GetDecalageConteneur(POINT& decalage) {
  decalage = POINT{};
  CConteneurChamps* pclConteneur = pclGetConteneur();
  if (!pclConteneur || bFenetreMarquee()) return;
  POINT positions{};
  pclConteneur->Proprietaire().GetPositionsDefilement(positions);
  decalage = POINT{-positions.x, -positions.y};
}

bool CChampStandard::bEstSousChamp() { return bDrapeauFenetre(ox::kWindowFlagSubControl); }

bool CChampStandard::bEvenementGlisserEnCours() const { return bDrapeauFenetre(ox::kWindowFlagDragEvent); }

void CChampStandard::SetSurvol(bool bSurvol) {
  if (bSurvol)
    EtatAffichage().nDrapeauxFenetre |= ox::kWindowFlagHover;
  else
    EtatAffichage().nDrapeauxFenetre &= static_cast<uint8_t>(~ox::kWindowFlagHover);
}

bool CChampStandard::bDrapeauFenetre(uint8_t nBit) const { return (EtatAffichage().nDrapeauxFenetre & nBit) != 0; }

void CChampStandard::RefaitLienSuiviColonne() {
  if (ox::follow::CLienColonne* pclAncien = std::exchange(m_pclLienSuivi, nullptr)) pclAncien->Release();
  if (m_description.sTexteAttache.bVide()) return;
  m_pclLienSuivi = new ox::follow::CLienColonne(this);
  m_pclLienSuivi->SetNomColonne(m_description.sTexteAttache.psz());
}

void CChampStandard::ResoutLienSuiviColonne() {
  if (m_pclLienSuivi && !m_pclLienSuivi->pclGetColonne()) m_pclLienSuivi->Resout();
}

CChampStandard::~CChampStandard() {
  // The followed column forgets the link before the control goes.
  if (ox::follow::CLienColonne* pclLien = std::exchange(m_pclLienSuivi, nullptr)) pclLien->Release();
  // The view and the controller die with the common layer, which still reaches this one while they go.
  RevoqueCible();
  // The application context must not keep a dead control as the caller of its last menu.
  if (gpclContexteApplication && gpclContexteApplication->pclGetChampCourant() == this)
    gpclContexteApplication->SetChampCourant(nullptr);
  // The rules go first, then the record of their effects, which are let go without being taken back.
  ox::Reference<CListeDecorations>::Adopt(std::exchange(m_pclDecorations, nullptr)).Reset();
  delete std::exchange(m_pMef, nullptr);
  // The built-in scroll bars go with their control; one that someone else still holds no longer names it.
  for (CChamp** ppclBarre : {&m_pclBarreVerticale, &m_pclBarreHorizontale}) {
    if (CChamp* pclBarre = std::exchange(*ppclBarre, nullptr)) {
      pclBarre->SetProprietaire(nullptr);
      pclBarre->nLibereReference();
    }
  }
}

const int32_t* CChampStandard::pnGetListeNumeros2() const { return kListeNumeros2; }

bool CChampStandard::bAppliqueValeurInitiale(uint32_t /*nDrapeaux*/) {
  if (m_valeurInitiale.nType() == 0) return false;
  // The setter may keep or convert what it gets: it receives a copy.
  CValeur valeur(m_valeurInitiale);
  SetProprieteParId(Property::Value, valeur);
  return true;
}

// ---- Enclosing controls

bool CChamp::bDansChampType43() {
  // The owner chain can't loop back on itself in a sound tree; the walk stops at the control itself anyway.
  for (CChamp* pclEnglobant = Hierarchie().pclProprietaire; pclEnglobant && pclEnglobant != this;
       pclEnglobant = pclEnglobant->Hierarchie().pclProprietaire)
    if (pclEnglobant->nGetTypeChamp() == kType43) return true;
  return false;
}

bool CChamp::bGetChampModele(CChamp*& pclModele) {
  pclModele = nullptr;
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (!pclProprietaire) return false;
  const int32_t nType = pclProprietaire->nGetTypeChamp();
  if (nType != kTypeTable && nType != kTypeTableArbre && nType != kTypeArbre) return false;
  ox::HoteEditeurEnPlace* pclTable = ox::pclCommeHoteEditeurEnPlace(pclProprietaire);
  pclModele = pclTable ? pclTable->pclModeleColonne(*this) : nullptr;
  return pclModele != nullptr;
}

bool CChampStandard::bGetEnglobant(CChamp*& pclEnglobant) {
  pclEnglobant = Hierarchie().pclProprietaire;
  return pclEnglobant != nullptr;
}

bool CChampStandard::bGetEnglobantModele(CChamp*& pclEnglobant, int32_t nMode) {
  pclEnglobant = nullptr;
  CChamp* pclModele = nullptr;
  if (!bGetChampModele(pclModele) || !pclModele) return false;
  // Mode 1 asks for the container-base control that encloses the model.
  pclEnglobant = nMode == 1 ? pclModele->pclGetChampConteneurBaseEnglobant() : pclModele->Hierarchie().pclProprietaire;
  return pclEnglobant != nullptr;
}

// ---- Decorations

CListeDecorations* CChampStandard::pclCreeDecorations() {
  if (!m_pclDecorations) {
    m_pclDecorations = new CReglesMef();
    m_bDecorationsEnAttente = false;
  }
  ox::ControlFormatting& mef = Mef();
  if (!mef.pEffets) mef.pEffets = new CEffetsMefActifs();
  return m_pclDecorations;
}

void CChampStandard::RedessineDecorations(bool bSeulementEnAttente) {
  if (!m_pclDecorations) return;
  if (!bSeulementEnAttente) m_bDecorationsEnAttente = true;
  if (!m_bDecorationsEnAttente || bFenetreMarquee()) return;
  m_bDecorationsEnAttente = false;
  // A window that shows its rules shows every picture they name; otherwise the live rules are evaluated on the
  // control again, which puts their decorations in force or takes them away.
  if (bModeAffichageRegles()) {
    AfficheImagesMef();
  } else {
    AppliqueReglesMef(ox::kRaisonValeur);
  }
}

void CChampStandard::InvalideAvecDecorations() {
  EtatAffichage().nDrapeauxFenetre |= ox::kWindowFlagRedraw;
  RedessineDecorations(false);
}

IReglesMef* CChamp::pclCreeReglesMef() { return new CReglesMef(); }

IReglesMef* CChampStandard::pclGetReglesMef() {
  const int32_t nType = nGetTypeChamp();
  if (nType != kTypeSaisie && nType != kTypeCombo && nType != kType70) return nullptr;
  CListeDecorations* pclDecorations = pclCreeDecorations();
  pclDecorations->AjouteReference();
  return pclDecorations;
}

void CChampStandard::SignaleSuppression() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (hGetHwnd() && pclFenetre && pclFenetre != this) pclFenetre->OnChampSupprime(this);
}

int32_t CChampStandard::EnvoieEvenement(int32_t nEvenement) {
  if (!pclGetContexteExecution()) return 0;
  return bEnvoieEvenement(nEvenement) ? 1 : 0;
}

// ---- Native window, input and description

void CChampStandard::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChamp::AjusteStyles(nStyle, nStyleEtendu);
  AjusteStylesEtendus(nStyle, nStyleEtendu);
}

void CChamp::AjusteStylesEtendus(DWORD& /*nStyle*/, DWORD& nStyleEtendu) {
  CVueChamp* pclVue = pclGetVue();
  if (bLectureDroiteAGauche() && pclVue && pclVue->bMiroirDroiteAGauche()) nStyleEtendu |= kStylesDroiteAGauche;
}

bool CChamp::bSaisieAutorisee() { return !bEstSansSaisie(); }

void CChamp::ApresChargementDescription() { InvalideTout(0u); }

void CChamp::GetRectangleConteneur(CRectangle& rc) {
  RECT rect{};
  GetRectangleDpi(rect);
  // In the owner container's coordinates when the control has one.
  if (Hierarchie().pclConteneur) {
    POINT coin{rect.left, rect.top};
    PointVersConteneur(coin);
    OffsetRect(&rect, coin.x - rect.left, coin.y - rect.top);
  }
  rc.DepuisRECT(rect);
}

// ---- DPI

void CChampStandard::ReappliqueDpi() {
  ox::ControlGeometry& geometrie = Geometrie();
  SetReferencePosition(nDpiDepuis96(geometrie.nX96), nDpiDepuis96(geometrie.nY96), 0);
  SetReferenceTaille(nDpiDepuis96(geometrie.nLargeur96), nDpiDepuis96(geometrie.nHauteur96), 0);
  // Without a native window nothing else places the control.
  if (!hGetHwnd()) {
    geometrie.nX = nDpiDepuis96(geometrie.nX96);
    geometrie.nY = nDpiDepuis96(geometrie.nY96);
  }
  const int32_t nDpi = nGetDpi(0);
  if (CPolice* pclPolice = pclGetPolice()) pclPolice->SetDPI(nDpi);
  if (CElementStyle* pclStyle = pclGetStyle()) pclStyle->SetDPI(nDpi);
}

void CChampStandard::ChangeEchelle(const stEchelle& changement) {
  CChamp::ChangeEchelle(changement);
  const int32_t nDpi = nGetDpi(0);
  if (CPolice* pclPolice = pclGetPolice()) {
    pclPolice->SetDPI(nDpi);
    pclPolice->SetZoom(nGetZoomPolices());
  }
  // The captions that the style element draws (a button's) follow the zoom too.
  if (CElementStyle* pclStyle = pclGetStyle()) {
    pclStyle->SetDPI(nDpi);
    pclStyle->SetZoom(nGetZoomPolices());
  }
  InvalideTout(0u);
}

void CChampStandard::GetCouleurStyle(uint32_t& nCouleur) {
  CElementStyle* pclStyle = pclGetStyle();
  nCouleur = pclStyle ? pclStyle->cadre().nCouleurFond : ox::kCouleurDefaut;
}

void CChampStandard::SetCouleurStyle(uint32_t nCouleur) {
  if (CElementStyle* pclStyle = pclGetStyle()) pclStyle->cadre().nCouleurFond = nCouleur;
}

bool CChampStandard::bEchelleFixe() {
  if (m_nEchelleFixe == ox::kFixedScaleUnknown) {
    CChamp* pclProprietaire = nullptr;
    bool bFixe = false;
    if (pclGetProprietaireLecture(0, pclProprietaire) && pclProprietaire && pclProprietaire != this)
      bFixe = pclProprietaire->bEchelleFixe();
    else if (pclGetChampFenetreMere())
      bFixe = nGetEchelleFixeFenetre() != 0;
    else
      return false;  // not placed yet: nothing to keep
    m_nEchelleFixe = bFixe ? ox::kFixedScaleYes : ox::kFixedScaleNo;
  }
  return m_nEchelleFixe == ox::kFixedScaleYes;
}

void CChampStandard::AppliqueDPI() {
  OublieEchelleFixe();
  CElementStyle* pclStyle = pclGetStyle();
  if (!pclStyle) return;
  pclStyle->SetDPI(nGetDpi(0));
  pclStyle->cadre().nHauteurTexte();
  InvalideTout(0u);
}

// ---- Focus events

bool CChampStandard::bEvenementEntree(int32_t /*nRaison*/) {
  const ox::KeepAlive alive(*this);
  nEnvoieNotification(ox::kEventEntry);
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return alive.Continue() && hGetHwnd() && (!pclFenetre || pclFenetre->hGetHwnd());
}

bool CChampStandard::bEvenementSortie() {
  const ox::KeepAlive alive(*this);
  // The exit code refuses the exit by asking the focus for its own control at once, the language's way of keeping
  // the user in a control: the focus does not move then, so only the request tells the refusal.
  CContexteApplication* pclContexte = gpclContexteApplication;
  CChamp* pclDemandeAvant = pclContexte ? pclContexte->SetChampFocusEnAttente(nullptr) : nullptr;
  nEnvoieNotification(ox::kEventExit);
  bool bRefus = false;
  if (pclContexte) {
    bRefus = pclContexte->pclGetChampFocusEnAttente() == this &&
             pclContexte->nGetGenreDemandeFocus() != ox::kFocusRequestDeferred;
    if (!pclContexte->pclGetChampFocusEnAttente()) pclContexte->SetChampFocusEnAttente(pclDemandeAvant);
  }
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return alive.Continue() && hGetHwnd() && (!pclFenetre || pclFenetre->hGetHwnd()) && !bRefus;
}
