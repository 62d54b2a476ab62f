// The looper as an object: its creation and destruction, its painter and controller, its properties, its template
// controls, its attributes and its part in the lookup of names.
#include "controls/looper/looper.h"

#include <wchar.h>

#include <new>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_warnings.h"
#include "controls/base/name_index.h"
#include "controls/base/object_creator.h"
#include "controls/base/paint_options.h"
#include "controls/base/property_table.h"
#include "controls/base/sub_control_change.h"
#include "controls/base/window_display_services.h"
#include "controls/looper/looper_controller.h"
#include "controls/looper/looper_painter.h"
#include "controls/looper/looper_row_control.h"
#include "controls/looper/looper_support.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_painter.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/reference_snapshot.h"
#include "draw/elements/list_element.h"
#include "draw/elements/table_element.h"

namespace {
const ox::FactoryRegistration gEnregistrement(ox::kLooperType, &CChampZoneRepetee::hrCree);

// The table's two option words that a looper starts at 3.
constexpr int32_t kOptionTableZoneRepetee = 3;
// The attribute property of a label's caption, counted with the value among the value attributes.
constexpr int32_t kProprieteLibelle = 5;

// The numbers the looper answers among the control core's first list, ended by -1.
constexpr int32_t kNumerosZoneRepetee[] = {
    14, 35, 33, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 222, 223, 224, 230, 241, ox::kEndOfIdentifierList};
// The looper's commands: {command, label, picture}, ended by zeros.
constexpr ox::FeatureRow kCommandesZoneRepetee[] = {
    {0x7C9D, 0x1005, 0x1AB6}, {0x7CB4, 0x1006, 0x1AB6}, {0x7CA7, 0x0A4F, 0x1AB9},
    {0x7D6E, 0x1FF5, 0},      {0x7CA0, 0x079D, 0x1AB0}, {0x7CA1, 0x079E, 0x1AB2},
    {0x7CA2, 0x083E, 0x1AB1}, {0x7CC4, 0x123F, 0x1AAB}, {0, 0, 0},
};
// The bands of a row with windows of its own: its controls, then its header and footer zones.
constexpr int32_t kBandesLigne = 4;
// The row flag that the application sets to mark a row.
constexpr uint32_t kDrapeauLigneMarquee = 0x80;

// The attribute that the looper makes for a name: one of factory type 41.
struct CreateurAttributZoneRepetee final : ox::CreateurColonne {
  CColonne* pclCree(CChampTable& table, const wchar_t* pszNom) override {
    auto* pclZone = static_cast<CChampZoneRepetee*>(&table);
    return pclZone->pclCreeAttribut(pszNom);
  }
};
}  // namespace

// ---- Creation and life

HRESULT CChampZoneRepetee::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampZoneRepetee>(ppObjet, &CChampZoneRepetee::hrInitialise);
}

CChampZoneRepetee::CChampZoneRepetee() : m_clConteneurModeles(*this) {
  // A looper's rows are not a table's: two of the table's options start at 3, and the row-size modes, the input
  // row and two further options of the list and the table at 0.
  m_nOptionA = kOptionTableZoneRepetee;
  m_nOptionN = kOptionTableZoneRepetee;
  m_bLargeurColonneImposee = 0;
  m_bColonnesSelonLargeur = 0;
  m_nOptionB = 0;
  m_nOptionD = 0;
  m_bLigneSaisie = 0;
  // The rows of a looper are of the looper's height, not of their cells'.
  m_bHauteurLigneAuto = 0;
  m_clPlageSupport.SetInterface(&m_clInterfaceSupport);
}

CChampZoneRepetee::~CChampZoneRepetee() {
  LibereSupports();
  m_clPlageSupport.SetInterface(nullptr);
  DetruitFenetre();
  if (CChampLigneZoneRepetee* pclSupport = std::exchange(m_pclSupportDefaut, nullptr)) {
    pclSupport->OublieZoneRepetee();
    pclSupport->nLibereReference();
  }
  SetChampFocusLigne(nullptr);
  // The template container goes with the member, releasing every template control.
  LibereChampsModeles();
}

CVueChamp* CChampZoneRepetee::pclCreeVue() { return new (std::nothrow) CPeintreZoneRepetee(this); }

CControleur* CChampZoneRepetee::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new (std::nothrow) CControleurZoneRepetee(this) : nullptr;
}

ox::Handled CChampZoneRepetee::TraiteMessageControleInterne(HWND hControle, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                            LRESULT& lResultat) {
  switch (nMessage) {
    // The messages that the table's look at its column controls acts on. The hit test is not among them: a
    // press on a zone brings the zones' windows under the pointer, where they take the mouse themselves; the looper
    // passes on only the presses on a row whose zones have no windows there yet.
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_MOUSEWHEEL:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
      return CChampTable::TraiteMessageControleInterne(hControle, nMessage, wParam, lParam, lResultat);
    default:
      // Past the table's column search, which finds no column for a template control.
      return CChampListe::TraiteMessageControleInterne(  // NOLINT(bugprone-parent-virtual-call)
          hControle, nMessage, wParam, lParam, lResultat);
  }
}

const int32_t* CChampZoneRepetee::pnGetListeNumeros1() const { return kNumerosZoneRepetee; }

const ox::FeatureRow* CChampZoneRepetee::pGetTableCommandes() { return kCommandesZoneRepetee; }

int32_t CChampZoneRepetee::AfficheMenuContextuel(int32_t x, int32_t y) {
  return CChamp::AfficheMenuContextuel(x, y);  // NOLINT(bugprone-parent-virtual-call): past the table's column menus
}

bool CChampZoneRepetee::bAvecFenetresSupport() { return !bFenetreMarquee() && m_nOptionN == 1; }

CChamp* CChampZoneRepetee::pclGetChampEnSaisie() {
  return m_pclChampEnSaisie && m_pclChampEnSaisie->bAFenetreSysteme() ? m_pclChampEnSaisie : nullptr;
}

// ---- Properties

const ox::PropertyTable& CChampZoneRepetee::ProprietesClasse() {
  // The row height is the extent along the flow, the row width the one across it: in the transposed layout the two
  // exchange their fields. A length of 0 or less is refused with a warning.
  const auto getLongueurRangee = [](CChampZoneRepetee& z, Property nPropriete, CValeur& resultat) {
    const bool bLargeur = (nPropriete == Property::RowWidth) != (z.m_bTransposee != 0);
    z.SetLongueurDansValeur(resultat, bLargeur ? z.m_nLargeurColonne : z.m_nHauteurLigne);
  };
  const auto setLongueurRangee = [](CChampZoneRepetee& z, Property nPropriete, CValeur& valeur) {
    const int32_t n = z.nValeurEnLongueur(valeur, 0);
    if (n <= 0) {
      ErreurAvertissement(&z, true, ox::kWarningRowHeightNotPositive, nValeurEntier(valeur));
      return;
    }
    if ((nPropriete == Property::RowWidth) != (z.m_bTransposee != 0))
      z.SetLargeurLigneZR(n);
    else
      z.SetHauteurLigneZR(n);
  };
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampZoneRepetee>(
      CChampTable::ProprietesClasse(),
      {
          // The looper's own tip, which shows where no row gives one.
          {Property::Tooltip, [](CChampZoneRepetee& z, CValeur& resultat) { resultat.SetChaine(z.pszGetBulle()); },
           [](CChampZoneRepetee& z, CValeur& valeur) { z.SetBulleZone(valeur); }},
          {Property::RowHeight, getLongueurRangee, setLongueurRangee},
          {Property::RowWidth, getLongueurRangee, setLongueurRangee},
          // True while the rows follow each other down.
          {Property::Vertical, [](CChampZoneRepetee& z, CValeur& resultat) { resultat.SetType1(z.m_bTransposee == 0); },
           [](CChampZoneRepetee& z, CValeur& valeur) { z.SetTransposee(bValeurBooleen(valeur) == 0); }},
          // The number of repetitions on a line.
          {Property::ColumnCount,
           [](CChampZoneRepetee& z, CValeur& resultat) { resultat.SetEntier(z.m_nRepetitionsParLigne); },
           [](CChampZoneRepetee& z, CValeur& valeur) { z.SetNbLignesParLigne(nValeurEntier(valeur)); }},
      });
  return table;
}

// ---- Template controls

void CChampZoneRepetee::PrepareAjout(CChamp& champ, uint32_t) {
  champ.SetFenetreMere(pclGetChampFenetreMere());
  DonneProprietaire(champ);
}

void CChampZoneRepetee::DonneProprietaire(CChamp& champ) {
  champ.Hierarchie().pclProprietaire = this;
  // The controls inside a template container belong to the rows as much as the container does: the looper owns
  // them too, so that what the user does to them reaches it. A control that has an owner of its own keeps it.
  CConteneurChamps* pclEnfants = champ.pclGetConteneurEnfants();
  if (!pclEnfants) return;
  ox::ReferenceSnapshot<CChamp> descendants;
  pclEnfants->CopieDescendants(descendants);
  for (CChamp* pclDescendant : descendants)
    if (!pclDescendant->Hierarchie().pclProprietaire) pclDescendant->Hierarchie().pclProprietaire = this;
}

void CChampZoneRepetee::AjouteChamp(CChamp* pclChamp, int32_t nPlace) {
  if (!pclChamp) return;
  m_clConteneurModeles.AjouteChamp(pclChamp, 0);
  if (nPlace >= 0 && nPlace < m_clConteneurModeles.nGetNbChamps() - 1)
    m_clConteneurModeles.DeplaceChamp(pclChamp, nPlace);
  const wchar_t* pszNom = pclChamp->pszGetNom();
  if (bFenetreMarquee() && pszNom && *pszNom) m_clConteneurModeles.IndexeChamp(pclChamp);
}

void CChampZoneRepetee::RetireChamp(CChamp* pclChamp, uint32_t nOptions) {
  if (!pclChamp) return;
  if (pclChamp == m_pclChampEnSaisie) SetChampFocusLigne(nullptr);
  if (pclChamp == m_pclChampSurvole) m_pclChampSurvole = nullptr;
  m_clConteneurModeles.RetireChamp(pclChamp, nOptions);
}

void CChampZoneRepetee::LibereChampsModeles() {
  ox::ReferenceSnapshot<CChamp> modeles;
  m_clConteneurModeles.CopieListeChamps(modeles);
  for (CChamp* pclChamp : modeles) {
    pclChamp->VideEnfants();
    RetireChamp(pclChamp, 0);
  }
}

void CChampZoneRepetee::VideEnfants() {
  LibereChampsModeles();
  CChampTable::VideEnfants();
}

void CChampZoneRepetee::SetFenetreMere(CChamp* pclFenetre) {
  // The models and their controls leave the list of the window that the looper leaves (a looper removed, or
  // dropped because its record did not load): that window keeps no pointer to them. The table moves the controls
  // of the break zones from one window's list to the other's.
  if (pclFenetre != pclGetChampFenetreMere()) {
    ox::ReferenceSnapshot<CChamp> descendants;
    m_clConteneurModeles.CopieDescendants(descendants);
    for (CChamp* pclChamp : descendants)
      if (ox::WindowDisplayServices* pclServices = pclChamp->pclGetServicesAffichageMere())
        pclServices->OublieChamp(pclChamp);
  }
  ox::ReferenceSnapshot<CChamp> modeles;
  m_clConteneurModeles.CopieListeChamps(modeles);
  for (CChamp* pclChamp : modeles) pclChamp->SetFenetreMere(pclFenetre);
  CChampTable::SetFenetreMere(pclFenetre);
}

void CChampZoneRepetee::CollecteDescendants(ox::ReferenceSnapshot<CChamp>& liste) {
  if (bAvecFenetresSupport()) {
    std::vector<std::pair<int64_t, RECT>> lignes;
    ListeLignesVisibles(lignes);
    for (const auto& ligne : lignes)
      for (int32_t b = 0; b < kBandesLigne; ++b)
        if (CChampInterneZoneRepetee* pclSupport = nGetInfoFenSupport(ligne.first, b)) liste.Add(pclSupport);
  }
  m_clConteneurModeles.CopieDescendants(liste);
  for (int32_t n = 0; n < nGetNbRuptures(); ++n)
    for (bool bEntete : {true, false}) pclGetRupture(n)->Zone(bEntete).Conteneur().CopieDescendants(liste);
}

void CChampZoneRepetee::SauveDisposition(int32_t /*nExclusions*/) {
  if (bTesteMode(0)) return;
  SauvePositionEtSelection();
  SauveEtatRupture();
}

bool CChampZoneRepetee::bProprietaireVisible() { return EtatAffichage().bVisible; }

HWND CChampZoneRepetee::hGetHwndProprietaire() {
  // The live controls live in the support window; without one there is no such window.
  return m_pclSupportDefaut ? m_pclSupportDefaut->hGetHwnd() : nullptr;
}

void CChampZoneRepetee::AjouteOrigineClient(POINT& point) {
  point.x += Geometrie().ptOrigineClient.x;
  point.y += Geometrie().ptOrigineClient.y;
}

void CChampZoneRepetee::GetDecalageOrigine(POINT& point) {
  // The looper's position and client offset, moved down by the header zones of its breaks (none while the table
  // has no breaks).
  point = POINT{Geometrie().nX + Geometrie().ptOrigineClient.x, Geometrie().nY + Geometrie().ptOrigineClient.y};
  point.y += nGetHauteurEntetesOuvertes(-1);
  if (CConteneurChamps* pclParent = pclGetConteneur()) {
    POINT parent{};
    pclParent->Proprietaire().GetDecalageOrigine(parent);
    point.x += parent.x;
    point.y += parent.y;
  }
}

bool CChampZoneRepetee::bDonneFocusDernier() {
  // Backward before the first control of a row: the row before that takes input, or out of the looper.
  TabulationPrecedente();
  return true;
}

bool CChampZoneRepetee::bDonneFocusPremier(int32_t nMode) {
  // Forward past the last control of a row: the next row that takes input, or out of the looper.
  TabulationSuivante(nMode);
  return true;
}

void CChampZoneRepetee::SousChampModifie(CChamp* pclSousChamp, int32_t nCode) {
  if (!pclSousChamp || !(m_clConteneurModeles.bContientDescendant(pclSousChamp) || pclGetSupportDeCopie(pclSousChamp) ||
                         bDansZoneRupture(pclSousChamp)))
    return;
  if (nCode == ox::kSubControlRepaint)
    TraiteDemandeRedessin(pclSousChamp, 0);
  else if (nCode == ox::kSubControlValueWritten)
    ValeurChampModifiee(pclSousChamp);
  else
    ValeurChampSaisie(pclSousChamp);
}

void CChampZoneRepetee::TraiteDemandeRedessin(CChamp* pclChamp, uint32_t nDrapeaux) {
  // The looper's own writes, as it gives a row's values to the controls to paint the row, ask for nothing; nor
  // does a copy in a row's own window, which paints itself.
  if (m_bChargementLigne || m_tabEtatAttributsLigne[0] || !hGetHwnd() || !pclChamp || pclGetSupportDeCopie(pclChamp))
    return;
  const HWND hChamp = pclChamp->hGetHwnd();
  if (!hChamp || !IsWindowVisible(hChamp) || !m_pclSupportDefaut || !m_pclSupportDefaut->hGetHwnd()) return;
  // A tab control, or a control that paints through its parent, changes more than its own rectangle.
  if (pclChamp->nGetTypeChamp() == ox::nIdType(ox::ControlType::Tab)) {
    Invalide(nullptr, ox::kInvalidateErase);
    return;
  }
  // The control's rectangle in its repetition, wherever it lies among nested containers.
  RECT rect{};
  GetWindowRect(hChamp, &rect);
  MapWindowPoints(nullptr, m_pclSupportDefaut->hGetHwnd(), reinterpret_cast<POINT*>(&rect), 2);
  RedessineZoneDansLignes(rect, nDrapeaux);
}

void CChampZoneRepetee::RedessineZoneDansLignes(const RECT& zone, uint32_t nDrapeaux) {
  std::vector<std::pair<int64_t, RECT>> lignes;
  ListeLignesVisibles(lignes);
  for (const auto& [nLigne, ligne] : lignes) {
    RECT rect = zone;
    OffsetRect(&rect, ligne.left, ligne.top);
    Invalide(&rect, nDrapeaux);
  }
}

// ---- Names

void CChampZoneRepetee::IndexeEnfantsDans(CConteneurChamps& conteneur) {
  CChampTable::IndexeEnfantsDans(conteneur);
  ox::ReferenceSnapshot<CChamp> modeles;
  m_clConteneurModeles.CopieListeChamps(modeles);
  for (CChamp* pclChamp : modeles) conteneur.IndexeChamp(pclChamp);
  // The controls of every break's header and footer zones answer their names as the template controls do.
  for (int32_t n = 0; n < nGetNbRuptures(); ++n)
    for (bool bEntete : {true, false}) {
      ox::ReferenceSnapshot<CChamp> zone;
      pclGetRupture(n)->Zone(bEntete).Conteneur().CopieListeChamps(zone);
      for (CChamp* pclChamp : zone) conteneur.IndexeChamp(pclChamp);
    }
}

void CChampZoneRepetee::DesindexeEnfantsDans(CConteneurChamps& conteneur) {
  CChampTable::DesindexeEnfantsDans(conteneur);
  ox::ReferenceSnapshot<CChamp> modeles;
  m_clConteneurModeles.CopieListeChamps(modeles);
  // Each control's removal also takes its own children out (`DesindexeNom` asks it).
  for (int32_t n = 0; n < nGetNbRuptures(); ++n)
    for (bool bEntete : {true, false}) {
      ox::ReferenceSnapshot<CChamp> zone;
      pclGetRupture(n)->Zone(bEntete).Conteneur().CopieListeChamps(zone);
      for (CChamp* pclChamp : zone) modeles.Add(pclChamp);
    }
  for (CChamp* pclChamp : modeles) {
    conteneur.DesindexeNom(pclChamp, pclChamp->pszGetNomIndex());
    if (pclChamp->bNomAvecIndice()) conteneur.DesindexeNom(pclChamp, pclChamp->pszGetNom());
  }
}

CObjet* CChampZoneRepetee::pclChercheDansZones(const wchar_t* pszNom, int32_t nMode) {
  if (!pszNom || !*pszNom) return nullptr;
  for (int32_t n = 0; n < nGetNbRuptures(); ++n)
    for (bool bEntete : {true, false}) {
      CZoneRupture& zone = pclGetRupture(n)->Zone(bEntete);
      if (zone.bEstNomme(pszNom)) return &zone;
      if (CObjet* pclTrouve = zone.Conteneur().pclChercheObjet(pszNom, nMode)) return pclTrouve;
    }
  // A zone's own control by its name, when no index holds it yet.
  return pclChercheDansRuptures(pszNom);
}

CObjet* CChampZoneRepetee::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  const bool bPropreNom = pszNom && *pszNom && ox::bNomsEgaux(pszGetNom(), pszNom);
  if (nMode == ox::kFindOutward) {
    if (CObjet* pclTrouve = m_clConteneurModeles.pclChercheObjet(pszNom, ox::kFindExact)) return pclTrouve;
    if (CObjet* pclTrouve = pclChercheDansZones(pszNom, ox::kFindExact)) return pclTrouve;
    const int32_t nAttribut = nChercheAttribut(pszNom);
    if (nAttribut >= 0) return pclGetAttribut(nAttribut);
    return CChampTable::pclChercheObjet(pszNom, nMode);
  }
  if ((nMode == ox::kFindExact || nMode == ox::kFindDescend) && bPropreNom) return this;
  const int32_t nAttribut = nChercheAttribut(pszNom);
  if (nAttribut >= 0) return pclGetAttribut(nAttribut);
  if (CObjet* pclTrouve = m_clConteneurModeles.pclChercheObjet(pszNom, nMode)) return pclTrouve;
  if (CObjet* pclTrouve = pclChercheDansZones(pszNom, nMode)) return pclTrouve;
  // Last, the window that a pull to refresh shows above the rows.
  CChamp* pclTirer = pclGetFenetreTirer();
  return pclTirer && pszNom && *pszNom && ox::bNomsEgaux(pclTirer->pszGetNom(), pszNom) ? pclTirer : nullptr;
}

CChamp* CChampZoneRepetee::pclChercheChampParNom(const wchar_t* pszNom) {
  if (!pszNom) return nullptr;
  if (wcschr(pszNom, L'[')) {
    // An indexed name: each template control's own name test, which accepts it.
    for (int32_t i = 0; i < m_clConteneurModeles.nGetNbChamps(); ++i) {
      CChamp* pclChamp = m_clConteneurModeles.pclGetChamp(i);
      if (pclChamp && pclChamp->pclChercheObjet(pszNom, ox::kFindExact) == pclChamp) return pclChamp;
    }
    return nullptr;
  }
  if (CChamp* pclChamp = m_clConteneurModeles.pclChercheParNom(pszNom)) return pclChamp;
  ox::ReferenceSnapshot<CChamp> tous;
  m_clConteneurModeles.CopieDescendants(tous);
  for (CChamp* pclChamp : tous)
    if (ox::bNomsEgaux(pclChamp->pszGetNom(), pszNom)) return pclChamp;
  // The controls of the break zones come after the template controls.
  for (int32_t n = 0; n < nGetNbRuptures(); ++n)
    for (bool bEntete : {true, false}) {
      ox::ReferenceSnapshot<CChamp> zone;
      pclGetRupture(n)->Zone(bEntete).Conteneur().CopieDescendants(zone);
      for (CChamp* pclChamp : zone)
        if (ox::bNomsEgaux(pclChamp->pszGetNom(), pszNom)) return pclChamp;
    }
  return nullptr;
}

// ---- What the rows' elements, the painter and the table ask

CColonne* CChampZoneRepetee::pclGetAttributPropriete(CChamp* pclChamp, int32_t nPropriete, int32_t* pnEtat) {
  if (pnEtat) *pnEtat = 0;
  pclChamp = pclGetModele(pclChamp);
  if (!pclChamp) return nullptr;
  int32_t nIndice = -1;
  CElementBase907* pclAttribut = pclChercheAttribut(pclChamp, nPropriete, &nIndice);
  if (!pclAttribut) {
    // Made now, the attribute starts the rows with the control's present state or visibility.
    pclAttribut = CChampTable::pclCreeAttribut(pclChamp, nPropriete, &nIndice, false);
    if (!pclAttribut) return nullptr;
    if (pnEtat) *pnEtat = 1;
    if (hGetHwnd()) Invalide(nullptr, 0);
  }
  return pclGetColonne(nIndice);
}

CChamp* CChampZoneRepetee::pclGetChampFocusFenetre() {
  return m_pclChampEnSaisie && m_pclChampEnSaisie->hGetHwnd() ? m_pclChampEnSaisie : nullptr;
}

int64_t CChampZoneRepetee::nGetLigneEnAttente() {
  const int64_t nLigne = m_nLigneEnAttente;
  if (nLigne < 0) return -1;
  const int64_t nNombre = nGetNbLignes();
  if (nLigne < nNombre || pclGetLigne(nLigne) || (nLigne == nNombre && bLigneSaisieVisible())) return nLigne;
  return -1;
}

bool CChampZoneRepetee::bLigneDessineeEnCours() {
  return m_nLignePeinte >= 0 && m_nLignePeinte == m_nLigneCurseur && m_bEnSaisie;
}

bool CChampZoneRepetee::bLigneDessineeSurvolee() { return m_nLignePeinte >= 0 && m_nLignePeinte == m_nLigneSurvolee; }

bool CChampZoneRepetee::bChampSurvole(CChamp* pclChamp) {
  return pclChamp && bLigneDessineeSurvolee() && pclGetModele(pclChamp) == m_pclChampSurvole;
}

bool CChampZoneRepetee::bLigneDessineeMarquee() {
  return m_nLignePeinte >= 0 && m_nLignePeinte < nGetNbLignes() &&
         (nGetDrapeauxLigne(m_nLignePeinte) & kDrapeauLigneMarquee) != 0;
}

int32_t CChampZoneRepetee::nGetMotLigne(int64_t nLigne) {
  const CAttributsLigne* pclAttributs = pclAttributsExistants(nLigne);
  return pclAttributs ? pclAttributs->nMotLigne : 0;
}

void CChampZoneRepetee::SetMotLigne(int64_t nLigne, int32_t nMot) {
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return;
  if (CAttributsLigne* pclAttributs = pclCreeAttributsLigne(nLigne)) pclAttributs->nMotLigne = nMot;
}

// ---- Attributes

CColonne* CChampZoneRepetee::pclCreeAttribut(const wchar_t* pszNom) {
  auto* pclColonne = new (std::nothrow) CColonneType41(this, pszNom);
  if (pclColonne && !pclColonne->bValide()) {
    pclColonne->Release();
    return nullptr;
  }
  return pclColonne;
}

CColonne* CChampZoneRepetee::pclAjouteAttribut(const wchar_t* pszNom, int32_t* pnIndice, bool bAjouteeExecution) {
  CreateurAttributZoneRepetee createur;
  return pclAjouteColonne(pszNom, createur, bAjouteeExecution, pnIndice);
}

int32_t CChampZoneRepetee::nChercheAttribut(const wchar_t* pszTexte) {
  if (!pszTexte || !*pszTexte) return -1;
  for (int32_t c = 0; c < nGetNbColonnes(); ++c) {
    CColonne* pclColonne = pclGetColonne(c);
    if (ox::bNomsEgaux(pclColonne->pszGetNom(), pszTexte)) return c;
    CChaine sComplet;
    pclColonne->GetNomComplet(sComplet);
    if (ox::bNomsEgaux(sComplet.pszOuVide(), pszTexte)) return c;
  }
  return -1;
}

CColonne* CChampZoneRepetee::pclGetAttribut(int32_t nIndice) {
  return bIndiceColonneValide(nIndice) ? pclGetColonne(nIndice) : nullptr;
}

CChamp* CChampZoneRepetee::pclGetModele(CChamp* pclChamp) {
  // A copy in a row's own window, or a control inside one, answers the template it was copied from.
  if (CChampInterneZoneRepetee* pclSupport = pclGetSupportDeCopie(pclChamp))
    if (CChamp* pclModele = pclSupport->pclGetModeleDeCopie(pclChamp)) return pclModele;
  return pclChamp;
}

CElementBase907* CChampZoneRepetee::pclGetAttributDuChamp(CChamp* pclChamp, int32_t nPropriete, int32_t* pnIndice) {
  if (bAvecFenetresSupport()) pclChamp = pclGetModele(pclChamp);
  return pclChercheAttribut(pclChamp, nPropriete, pnIndice);
}

int32_t CChampZoneRepetee::nCompteAttributsValeur() {
  int32_t n = 0;
  for (int32_t c = 0; c < nGetNbColonnes(); ++c) {
    const CElementBase907* pclAttribut = pclGetColonne(c)->pclEstAttribut();
    if (pclAttribut &&
        (pclAttribut->m_nProprieteLiee == ox::kAttributeValue || pclAttribut->m_nProprieteLiee == kProprieteLibelle))
      ++n;
  }
  return n;
}

CColonne* CChampZoneRepetee::pclGetAttributValeur(int32_t k) {
  for (int32_t c = 0; c < nGetNbColonnes(); ++c) {
    CElementBase907* pclAttribut = pclGetColonne(c)->pclEstAttribut();
    if (!pclAttribut ||
        (pclAttribut->m_nProprieteLiee != ox::kAttributeValue && pclAttribut->m_nProprieteLiee != kProprieteLibelle))
      continue;
    if (k-- == 0) return pclGetColonne(c);
  }
  return nullptr;
}

int32_t CChampZoneRepetee::nCompteAttributsDecrits() {
  int32_t n = 0;
  for (int32_t c = 0; c < nGetNbColonnes(); ++c) {
    const CElementBase907* pclAttribut = pclGetColonne(c)->pclEstAttribut();
    if (!pclAttribut || !(pclAttribut->m_nDrapeauxAttribut & ox::kAttributeMadeForBinding)) ++n;
  }
  return n;
}

// ---- Rows

void CChampZoneRepetee::DeplaceLigne(int64_t nDe, int64_t nA, bool bMontre) {
  if (nDe == nA) return;
  InvalideDebutsDeLigne();
  CChampTable::DeplaceLigne(nDe, nA, bMontre);
  AfficheLigneCourante();
  Invalide(nullptr, 0);
}

void CChampZoneRepetee::EchangeLignes(int64_t nLigneA, int64_t nLigneB, bool bMontre) {
  InvalideDebutsDeLigne();
  CChampTable::EchangeLignes(nLigneA, nLigneB, bMontre);
  AfficheLigneCourante();
  Invalide(nullptr, 0);
}

void CChampZoneRepetee::ReordonneLignes(const int32_t* pnOrdre) {
  // The rows' own windows go with their rows' cells: the rows in view let theirs go, and get them again in their
  // new order.
  m_clPlageSupport.Notifie(ox::SupportRangeEvent::kBeforeSort);
  CChampTable::ReordonneLignes(pnOrdre);
  // The groups are found again among the rows in their new order.
  LibereCacheRuptures();
  InvalideDebutsDeLigne();
  m_clPlageSupport.Notifie(ox::SupportRangeEvent::kAfterSort);
  if (bAvecFenetresSupport()) PlaceSupportsVisibles();
}

void CChampZoneRepetee::RecalculeMarquesRupture() {
  // The zones placed while the groups are found again ask for the line starts of the rows as they are now.
  InvalideDebutsDeLigne();
  CChampTable::RecalculeMarquesRupture();
  InvalideDebutsDeLigne();
}

void CChampZoneRepetee::SetDerniereModification(int32_t nGenre) {
  CChampTable::SetDerniereModification(nGenre);
  InvalideDebutsDeLigne();
}

void CChampZoneRepetee::SupprimeTout() {
  SetChampFocusLigne(nullptr);
  m_nLigneEnAttente = -1;
  m_clPlageSupport.Notifie(ox::SupportRangeEvent::kAllDeleted);
  RangeFenSupport();
  InvalideDebutsDeLigne();
  CChampTable::SupprimeTout();
  RetrouveLigneLaPlusLarge();
}
