// The edit field: creation, destruction, its companions by kind of text and the queries that the other parts of
// the edit share.
#include "controls/edit/edit/edit.h"
#include "controls/edit/completion/path_completion.h"
#include "controls/edit/edit/edit_currency.h"
#include "controls/edit/preview/file_preview.h"

#include <new>

#include "bridge/context/application_context.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/object_creator.h"
#include "controls/edit/edit/edit_controller.h"
#include "controls/edit/edit/edit_html_view.h"
#include "controls/edit/edit/edit_image_setting.h"
#include "controls/edit/edit/edit_interface.h"
#include "controls/edit/edit/edit_occurrences.h"
#include "controls/edit/edit/edit_rich_view.h"
#include "controls/edit/edit/edit_view.h"
#include "controls/list/combo/combo.h"
#include "draw/elements/edit_element.h"
#include "masks/mask.h"
#include "masks/text_mask.h"

namespace {
// The events of the edit: reset, entry, exit and modification; then a pop-up row validated, the pop-up list's
// second event, and the mouse coming over and leaving the control.
const int32_t kEvenements1[] = {ox::kEventReset, ox::kEventEntry, ox::kEventExit, ox::kEventModified,
                                ox::kEndOfIdentifierList};
constexpr int32_t kEvenementLignePopupValidee = 0xA6;
constexpr int32_t kEvenementPopupSecond = 0xA9;
const int32_t kEvenements2[] = {kEvenementLignePopupValidee, kEvenementPopupSecond, ox::kEventHoverEnter,
                                ox::kEventHoverLeave, ox::kEndOfIdentifierList};

// The options of the edit's automatic menu: {command, text, bitmap}, ended by three zeros. The last two are the
// password's reveal button and the generic option that the common layer adds after the edit's.
const ox::AutomaticMenuEntry kMenuXev[] = {{32115, 8190, 0},    {32039, 7060, 0},
                                           {32040, 7061, 0},    {32041, 7062, 7065},
                                           {32042, 7063, 6827}, {32043, 7064, 7066},
                                           {31996, 5777, 6831}, {32034, 7021, 7018},
                                           {31908, 2402, 0},    {31916, 1947, 6840},
                                           {31917, 1946, 6838}, {31918, 1948, 6839},
                                           {31919, 2403, 0},    {32076, 7658, 0},
                                           {31920, 2404, 0},    {31973, 5519, 0},
                                           {31923, 4054, 6844}, {31929, 4499, 0},
                                           {32014, 6357, 0},    {31946, 4638, 0},
                                           {31947, 4670, 0},    {32015, 6480, 0},
                                           {32016, 6482, 0},    {32051, 7322, 0},
                                           {32133, 8705, 0},    {0, 0, 0}};

// The context-menu name that takes the automatic menu away.
constexpr const wchar_t* kSansMenuXev = L"<NO XEV MENU>";

// The plain view keeps its text in the system's edit window.
constexpr bool kVueFenetreSysteme = true;

const ox::FactoryRegistration gEnregistrement(ox::kEditType, &CChampSaisie::hrCree);

void LibereTexte(wchar_t*& pszTexte) {
  delete[] pszTexte;
  pszTexte = nullptr;
}
}  // namespace

// ---- Construction and destruction

HRESULT CChampSaisie::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampSaisie>(ppObjet, &CChampSaisie::hrInitialise, false);
}

CChampSaisie::CChampSaisie(bool bRTF) : m_bRTF(bRTF) {
  SetDansOrdreTab(true);
  m_clValeur.SetChaine(L"");
  m_clMasqueSaisie.SetChaine(L"");
}

CChampSaisie::~CChampSaisie() {
  DetruitFenetre();
  LiberePopup();
  delete std::exchange(m_pclCompletion, nullptr);
  DetruitApercuFichier();
  DetruitLiens();
  // TODO(schedule): the drop-down calendar is released here with its class.
  // Released, not deleted: a holder of a reference keeps the conversion.
  if (m_pclConversion) std::exchange(m_pclConversion, nullptr)->nLibere();
  LibereRappelOle();
  if (m_pclCorrecteur) std::exchange(m_pclCorrecteur, nullptr)->Release();
  delete std::exchange(m_pclImage, nullptr);
  LibereMasque();
  LibereRendu();
  delete std::exchange(m_pclOccurrences, nullptr);
  for (wchar_t** ppszTexte : {&m_pszTexteBalise, &m_pszOptionDescription, &m_pszTexteInvite, &m_pszNomBase,
                              &m_pszHistorique, &m_pszOptionMasque})
    LibereTexte(*ppszTexte);
}

HRESULT CChampSaisie::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleSaisie(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

HRESULT CChampSaisie::hrInitialise() {
  if (FAILED(hrInitialiseStyle()) || !pclGetStyleSaisie()) return E_FAIL;
  return S_OK;
}

CElementStyleSaisie* CChampSaisie::pclGetStyleSaisie() const {
  return static_cast<CElementStyleSaisie*>(pclGetStyle());
}

void* OXTHISCALL CChampSaisie::pclCreeInterface() {
  return static_cast<CInterfaceChamp*>(new CInterfaceChampSaisie(*this));
}

// ---- Companions by kind of text

CVueChamp* CChampSaisie::pclCreeVue() {
  // The view is made just before the window: the scroll bars and the rich-edit libraries come first.
  // Without a rich-edit library a rich-text edit shows its text in a plain window.
  const bool bRiche = bPrepareCreation();
  if (bEstHTML()) return new CVueChampSaisieHTML_Win32(this);
  if (bRiche && bEstRTF()) return new CVueChampSaisieRTF_Win32(this);
  // Where the application could load no rich-edit library the edit leaves rich-text mode for good: its text, its
  // controller and its value are a plain edit's.
  if (bEstRTF() && gpclContexteApplication) m_bRTF = false;
  return new CVueChampSaisie_Win32(this, kVueFenetreSysteme);
}

CControleur* CChampSaisie::pclCreeControleur(int32_t nGenre) {
  if (nGenre != ox::kCompanionKindOwn) return nullptr;
  if (bEstHTML()) return new CFenChampSaisieHTML(this);
  if (bEstRTF()) return new CControleurSaisie(this);
  return new CControleurSaisieBase(this);
}

const int32_t* CChampSaisie::pnGetListeNumeros1() const { return kEvenements1; }
const int32_t* CChampSaisie::pnGetListeNumeros2() const { return kEvenements2; }

const ox::AutomaticMenuEntry* CChampSaisie::pGetTableMenuXev() const { return kMenuXev; }

bool CChampSaisie::bAMenuXev() { return !sGetNomMenuContextuel().bEgal(kSansMenuXev); }

bool CChampSaisie::bValeurNulle() { return (m_clValeur.nType() & VAL_BLANC) != 0; }

// ---- Kinds of text and value

bool CChampSaisie::bEstRTF() { return m_bRTF && !bEstHTML(); }

bool CChampSaisie::bEstHTML() { return m_bHTML && !bEstEditeurDeColonne() && !pclGetRangeeHote(); }

namespace {
// A table, a tree table or a tree view: the controls whose columns hold controls.
bool bAColonnes(const CChamp* pclChamp) {
  if (!pclChamp) return false;
  const int32_t nType = pclChamp->nGetTypeChamp();
  return nType == ox::nIdType(ox::ControlType::Table) || nType == ox::nIdType(ox::ControlType::HierarchicalTable) ||
         nType == ox::nIdType(ox::ControlType::TreeView);
}
}  // namespace

bool CChampSaisie::bEstEditeurDeColonne(CChamp** ppclTable) {
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (ppclTable) *ppclTable = nullptr;
  const bool bColonne = bAColonnes(pclProprietaire);
  if (bColonne && ppclTable) *ppclTable = pclProprietaire;
  return bColonne;
}

bool CChampSaisie::bEstColonne() {
  if (bEstEditeurDeColonne()) return true;
  // A combo box's edit part is a column's control when the combo is.
  CChamp* pclCombo = nullptr;
  return bEstPartieCombo(&pclCombo) && pclCombo && bAColonnes(pclCombo->Hierarchie().pclProprietaire);
}

bool CChampSaisie::bEstPartieCombo(CChamp** ppclCombo) {
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  const bool bCombo = pclProprietaire && (bEstDeType(pclProprietaire, ox::ControlType::ComboBox) ||
                                          bEstDeType(pclProprietaire, ox::ControlType::ComboBoxVariant));
  if (ppclCombo) *ppclCombo = bCombo ? pclProprietaire : nullptr;
  return bCombo;
}

CChampCombo* CChampSaisie::pclGetComboHote() {
  CChamp* pclCombo = nullptr;
  return bEstPartieCombo(&pclCombo) ? dynamic_cast<CChampCombo*>(pclCombo) : nullptr;
}

bool CChampSaisie::bGetMasqueNumerique(CMasque** ppclMasque) {
  if (m_eTypeSaisie != ox::kEditNumeric || !m_pclMasque || m_pclMasque->nGetType() == ox::kTypeHexa) return false;
  if (ppclMasque) *ppclMasque = m_pclMasque;
  return true;
}

bool CChampSaisie::bEstMotDePasse() { return m_bMotDePasse && m_eTypeSaisie == ox::kEditText && !m_bRevele; }

int32_t CChampSaisie::eGetTypeSaisie() const {
  return m_eTypeSaisie == ox::kEditNumeric && m_wTypeVM == ox::kVmTypeCurrency ? ox::kEditCurrency : m_eTypeSaisie;
}

void CChampSaisie::LibereMasque() { delete std::exchange(m_pclMasque, nullptr); }

void CChampSaisie::SetMasqueObjet(CMasque* pclMasque) {
  if (pclMasque == m_pclMasque) return;
  LibereMasque();
  m_pclMasque = pclMasque;
}
