// The table object: creation and destruction, its style, painter and controller, its DPI change and the steps
// that run when its window is created.
#include "controls/table/table/table.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/object_creator.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_column_move_animation.h"
#include "controls/table/table/table_controller.h"
#include "controls/table/table/table_details.h"
#include "controls/table/table/table_header_grid.h"
#include "controls/table/table/table_painter.h"
#include "controls/table/table/table_title_drag.h"
#include "controls/table/table/table_titles_layout.h"
#include "draw/elements/table_element.h"
#include "draw/fonts/dpi_source.h"
#include "draw/services/scaling_memory.h"

namespace {
const ox::FactoryRegistration gEnregistrement(ox::kTableType, &CChampTable::hrCree);

// The system metric of the digitizer and its bit that says the digitizer is ready.
constexpr int kMetriqueNumeriseur = 94;  // SM_DIGITIZER
constexpr int kNumeriseurPret = 0x80;    // NID_READY
// The window property through which the pen service would take the table's presses for gestures.
constexpr wchar_t kProprieteStylet[] = L"MicrosoftTabletPenServiceProperty";
}  // namespace

// ---- Creation and life

HRESULT CChampTable::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampTable>(ppObjet, &CChampTable::hrInitialise);
}

CChampTable::CChampTable() : m_pclDetails(std::make_unique<ox::EtatDetailsLignes>()) {
  // The list box's fields that a table sets apart: no initial content of its own, rows in memory until the
  // description says otherwise, and its bars kept while not needed.
  m_bSansContenuInitial = 1;
  m_bGardeAscenseurs = 1;
  m_tabColonnes.FixePas(ox::kTableColumnsGrowStep);
  m_tabOrdreAffichage.FixePas(ox::kTableColumnsGrowStep);
  for (int32_t k = 0; k < ox::kTableSpecialRowCount; ++k) {
    m_tabLignesSpeciales[k].pclTable = this;
    m_tabLignesSpeciales[k].nGenre = k;
  }
  AppliqueDpiImages();
}

CChampTable::~CChampTable() {
  // The style may outlive the table: its row frames keep no pointer to it.
  LibereImagesCadresLignes();
  LibereConversionsCellules();
  DetruitDetailsLignes();
  LibereZoneTirer();
  ox::LibereFenInterneHote(std::exchange(m_pclFenetreElemSuppl, nullptr));
  ox::LibereFenInterneHote(std::exchange(m_pclFenetreChargement, nullptr));
  DetruitSaisieEntete();
  LibereCacheRuptures();
  DetruitFenetre();
  OublieIndexRecherche();
  // The special rows' values go first, then the rows, while the columns that size their cells still exist; the
  // rows that a filter hides too.
  DetacheLignesSpeciales();
  // The rows go with the source: the engine ends the table's browse.
  LibereContenu();
  // The columns' own controls lose their windows before the columns go.
  for (CColonne* pclColonne : m_tabColonnes)
    if (CChamp* pclChamp = pclColonne->pclGetChampCellule(); pclChamp && pclChamp->hGetHwnd())
      pclChamp->DetruitFenetre();
  // The breaks go with their zones; their controls lose their windows first.
  for (CRuptureTable* pclRupture : m_ruptures.tabRuptures) {
    pclRupture->Entete().DetruitFenetres();
    pclRupture->Pied().DetruitFenetres();
  }
  SupprimeToutesRuptures(ox::kBreakRemoveKeep);
  if (m_pclDispositionTitres) m_pclDispositionTitres->Libere();
  m_pclDispositionTitres = nullptr;
  for (CColonne* pclColonne : m_tabColonnes) pclColonne->Release();
  m_tabColonnes.Libere();
  if (m_pclNouvelleLigne) {
    LibereTableauCellules(static_cast<CCelluleTable*>(m_pclNouvelleLigne->pDonnees));
    delete m_pclNouvelleLigne;
  }
  ox::CTriTable::Vide(m_triMemorise);
  m_tabLignesEcartees.Libere();
  if (m_pclDeplaceurColonne) m_pclDeplaceurColonne->nLibereReference();
  if (m_pclDeplacementColonne) m_pclDeplacementColonne->nLibereReference();
  delete m_pclGrilleEntete;
  m_tabOrdreAffichage.Libere();
}

HRESULT CChampTable::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleTable(pclGetMesure());
  if (!pclStyle) return ox::kTableCreationFailed;
  AdopteStyle(pclStyle);
  return S_OK;
}

HRESULT CChampTable::hrInitialise() {
  if (FAILED(CChampListe::hrInitialise())) return ox::kTableCreationFailed;
  return S_OK;
}

// A checked cast: a table combo lends its table a plain list element while it writes its plain combo form.
CElementStyleTable* CChampTable::pclGetStyleTable() const { return dynamic_cast<CElementStyleTable*>(pclGetStyle()); }

// The table's view is its painter.
CVueChamp* CChampTable::pclCreeVue() { return pclCreePeintre(); }

CControleur* CChampTable::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurTable(this) : nullptr;
}

CPeintreTable* CChampTable::pclGetPeintreTable() const { return static_cast<CPeintreTable*>(pclGetVue()); }

CControleurTable* CChampTable::pclGetControleurTable() const {
  return static_cast<CControleurTable*>(pclGetControleur());
}

// ---- DPI

void CChampTable::AppliqueDpiImages() {
  const int32_t nDpi = nGetDpi(0);
  for (ox::ImageSigneTable* pclImage : {&m_imageDeroule, &m_imageEnroule}) {
    pclImage->nLargeur = MulDiv(pclImage->nLargeur96, nDpi, ox::kDpiReference);
    pclImage->nHauteur = MulDiv(pclImage->nHauteur96, nDpi, ox::kDpiReference);
  }
}

void CChampTable::ChangeEchelle(const stEchelle& changement) {
  // The table takes its new size before its lengths take the new scale: that size is no change of width for its
  // anchored columns to share.
  int32_t& nFigee = m_tabEtatLargeurs[ox::kTableWidthSlotLayoutFrozen];
  const int32_t nFigeeAvant = std::exchange(nFigee, 1);
  CChampListe::ChangeEchelle(changement);
  nFigee = nFigeeAvant;
  // The columns keep their widths at the control's scale, and so do the lengths from which the anchored ones share
  // a change of the table's width: their references and the table's width that these fill, with its correction.
  for (CColonne* pclColonne : m_tabColonnes) {
    AdapteValeurDpi(pclColonne->m_nLargeur, changement);
    AdapteValeurDpi(pclColonne->m_nLargeurRefAncrage, changement);
    pclColonne->ChangeEchelle(changement);
  }
  // The fonts of the cells and of their controls follow the new DPI, or keep the table's zoom in a zoomed window.
  MetPolicesAEchelle();
  AdapteValeurDpi(m_tabEtatLargeurs[ox::kTableWidthSlotReferenceWidth], changement);
  AdapteValeurDpi(m_tabEtatLargeurs[ox::kTableWidthSlotCorrection], changement);
  AdapteRectDpi(reinterpret_cast<int32_t*>(&m_rcEntete), changement);
  AdapteValeurDpi(m_nHauteurClientElemSuppl, changement);
  AppliqueDpiImages();
  // The windows that the table hosts are no controls of its window: they take the change from the table.
  AppliqueEchelleFenetres(changement);
  // The columns took their new widths after the table its new size: the bar across follows both.
  CalculeDefilementHorizontal();
  // A zoom of the window gives the titles' band the height of its zoomed font; the client area that it leaves is
  // no change of width for the anchored columns either.
  if (changement.nDiviseur1 != changement.nMultiplicateur1 && bEnteteAffichee()) {
    nFigee = 1;
    MajHauteurEntete(true);
    nFigee = nFigeeAvant;
  }
  ChangeEchelleZones(changement);
}

namespace {
// Columns that miss the client width by fewer pixels than this fill it.
constexpr int32_t kEcartRemplissage = 6;
}  // namespace

void CChampTable::AppliqueDPI() {
  RECT client{};
  GetRectClient(client);
  const bool bRemplissait = std::abs(client.right - client.left - nGetLargeurInitialeTotale()) < kEcartRemplissage;
  CChampListe::AppliqueDPI();
  const int32_t nDpi = nGetDpi(0);
  if (CElementStyleTable* pclStyle = pclGetStyleTable()) {
    for (CStyleTexte* pclLigne :
         {&ox::styleLigne(*pclStyle), &ox::styleLigneImpaire(*pclStyle), &ox::styleLigneSelectionnee(*pclStyle)})
      pclLigne->police().SetDPI(nDpi);
  }
  for (CColonne* pclColonne : m_tabColonnes) {
    CChamp* pclChamp = pclColonne->pclGetChampCellule();
    if (CChampStandard* pclStandard = pclChamp ? pclChamp->pclGetSupport() : nullptr) pclStandard->AppliqueDPI();
  }
  MetPolicesAEchelle();
  if (!bRemplissait) return;
  GetRectClient(client);
  const int32_t nLibre = client.right - client.left - nGetLargeurInitialeTotale();
  int32_t nVisibles = 0;
  bool bAncree = false;
  for (CColonne* pclColonne : m_tabColonnes) {
    if (!pclColonne->bEstAffichee()) continue;
    ++nVisibles;
    bAncree = bAncree || pclColonne->nGetPourcentageAncrage() != 0;
  }
  // Anchored columns take the difference at their next distribution; the others share it now.
  if (nGetColonneEtiree(0) < 0 && bAncree) {
    m_tabEtatLargeurs[ox::kTableWidthSlotCorrection] = nLibre;
    return;
  }
  nVisibles = std::max(nVisibles, 1);
  const int32_t nPart = nLibre / nVisibles;
  int32_t nReste = std::abs(nLibre % nVisibles);
  const int32_t nSigne = nLibre < 0 ? -1 : 1;
  for (CColonne* pclColonne : m_tabColonnes) {
    if (!pclColonne->bEstAffichee()) continue;
    int32_t nLargeur = pclColonne->nGetLargeurInitialeEcran() + nPart;
    if (nReste > 0) {
      nLargeur += nSigne;
      --nReste;
    }
    pclColonne->m_nLargeur = nLargeur;
  }
  CalculeDefilementHorizontal();
  if (hGetHwnd()) InvalideTout(0);
}

// ---- Window creation

bool CChampTable::bNumeriseurPret() { return (GetSystemMetrics(kMetriqueNumeriseur) & kNumeriseurPret) != 0; }

void CChampTable::TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) {
  // The rows take their height from the row styles when it is first asked for.
  CChampListe::TraiteCreationFenetre(bTraite, wPremier, lSecond);
  // The controls of the break headers and footers get their windows, parked until a row places them.
  InitialiseRuptures();
  // The row styles draw their rich text for the table.
  if (CElementStyleTable* pclStyle = pclGetStyleTable()) {
    for (CStyleTexte* pclLigne : {&ox::styleLigne(*pclStyle), &ox::styleLigneImpaire(*pclStyle)})
      pclLigne->SetRTF(pclLigne->nGetRTF(), this);
  }
  InitialiseTotauxDecrits();
  RestaureTotauxMemorises();
  // What the bar across last showed belonged to a window before this one: the new window's bar is brought up to
  // date from nothing.
  m_etatAscenseurColonnes = {};
  if (bNumeriseurPret() && hGetHwnd()) {
    // The pen service's property would turn the table's presses into gestures: the table gives it up.
    if (GlobalAddAtomW(kProprieteStylet) != 0) RemovePropW(hGetHwnd(), kProprieteStylet);
  }
  // The pull zone and the extra rows' zone are made once the window is there (OnFenetreCreee).
  // The expand and collapse images are loaded from the style now for a table that shows them: the buttons of its
  // row details are drawn with them (a tree table draws its own signs).
  if (bDetailLigneActif()) ChargeImagesArbre();
  ChargeImagesCadresLignes();
  AjusteColonnesCreation();
}

void CChampTable::OnFenetreCreee() {
  CChampListe::OnFenetreCreee();
  InitApresCreation();
  if (!hGetHwnd()) return;
  // The remembered switches with the filter and sort they kept, then the groups that were left collapsed.
  RestaureOptionsMemorisees();
  RestaureEtatRupture();
  m_nHauteurOuverture = Geometrie().nHauteur;
  // The pull zone waits above the rows, the extra rows' zone at the bottom.
  if (bTirerPourRafraichirActif()) bAfficheZoneTirer();
  bAfficheZoneElemSuppl();
  m_nHauteurClientElemSuppl = Geometrie().nHauteurClient;
  // A progressive filling left from before the window existed has ended; the state shows.
  if (m_nEtatChargement == ox::kTableLoadingProgressive) m_nEtatChargement = ox::kTableLoadingEnded;
  SetEtatChargement(m_nEtatChargement);
}
