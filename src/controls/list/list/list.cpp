// The list box: creation and destruction, its companions, its zoom and DPI change, its memory estimate, code page
// and caption, and the few properties that belong to the object itself.
#include "controls/list/list/list.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list_recent.h"

#include <string.h>

#include <algorithm>
#include <new>
#include <utility>

#include "bridge/context/display_services.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/cursor_tooltip.h"
#include "controls/base/data/source_index.h"
#include "controls/base/interface_object.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/list/list_controller.h"
#include "controls/list/list/list_interface.h"
#include "controls/list/list/list_painter.h"
#include "controls/list/list/list_source.h"
#include "core/errors/error.h"
#include "draw/elements/list_element.h"
#include "draw/services/scaling_memory.h"

namespace {
const ox::FactoryRegistration gEnregistrement(ox::kListType, &CChampListe::hrCree);

// The kinds of control that a list accepts as linked to it.
const int32_t kGenresAcceptes[] = {14, 35, 33, 15, 16, 22, 23, 24, 25, ox::kEndOfIdentifierList};
const int32_t kEvenementsListe[] = {ox::kEndOfIdentifierList};

// The memory report's bit that leaves the object itself out.
constexpr uint32_t kMemoireSansObjet = 0x1;
// What a memory row costs in the report: the record, and the base of its own estimate, which an attribute object
// raises.
constexpr int32_t kOctetsLigne = 24;
constexpr int32_t kOctetsLigneAttributs = 512;
// The look copied whole, fonts included.
constexpr int32_t kCopieComplete = 1;

int32_t nLongueur(const CChaine& s) { return s.nLongueur(); }

// Drawing switched back on re-frames the window, whose scroll bars the rows may have changed meanwhile.
void EcritAffichageActif(CChampListe& liste, CValeur& valeur) {
  const bool bInactif = liste.bEstSuspendu();
  CChampWin32::ProprietesClasse().Ecrit(liste, Property::DisplayActive, valeur);
  if (!bValeurBooleen(valeur) || !bInactif || !liste.hGetHwnd()) return;
  // The frame made now holds the bar that painting held back: no later refresh has to make it again.
  liste.m_bCadreEnAttente = 0;
  liste.ExecuteRafraichissementCadre();
  liste.MetAJourAscenseurVertical();
}
}  // namespace

// ---- Creation and life

HRESULT CChampListe::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampListe>(ppObjet, &CChampListe::hrInitialise);
}

CChampListe::CChampListe() {
  // The extra row's scratch record: no text, no source element, the rest 0.
  m_stLigneVide.nObjet2 = 0;
}

CChampListe::~CChampListe() {
  // The element may outlive the list (its interface object keeps a reference).
  if (CElementStyleListe* pclStyle = pclGetStyleListe(); pclStyle && pclStyle->pclListeProprietaire() == this)
    pclStyle->SetListeProprietaire(nullptr);
  DetruitFenetre();
  LibereRendu();
  delete m_pclHistoriqueSelection;
  if (CInfoCurseur* pclBulle = std::exchange(m_pclBulleDefilement, nullptr)) pclBulle->nLibereReference();
  LibereLignes(true, false);
  LibereCacheAffichage();
  for (ox::SourceItemAccessor* pclAccesseur : {m_clAccesseurAffiche, m_clAccesseurMemorise})
    if (pclAccesseur) pclAccesseur->Detruit();
  m_clLiaison.Ferme();
  delete m_pclCibleParcours;
}

HRESULT CChampListe::hrCreeStyle() {
  // A list keeps the style element it has.
  if (pclGetStyleListe()) return S_OK;
  auto* pclStyle = new (std::nothrow) CElementStyleListe(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  pclStyle->ligne.nHauteur = std::max(pclStyle->ligne.nHauteur, 1);
  return S_OK;
}

HRESULT CChampListe::hrInitialise() {
  if (FAILED(hrInitialiseStyle())) return E_FAIL;
  CElementStyleListe* pclStyle = pclGetStyleListe();
  if (!pclStyle) return E_FAIL;
  pclStyle->SetListeProprietaire(this);
  return S_OK;
}

CElementStyleListe* CChampListe::pclGetStyleListe() const { return static_cast<CElementStyleListe*>(pclGetStyle()); }

void CChampListe::SetCouleurStyle(int32_t nMode, uint32_t nCouleur) {
  m_nModeStyleSelection = nMode;
  if (CElementStyleListe* pclStyle = pclGetStyleListe()) pclStyle->ligne.styleSecond.SetCouleur(nCouleur);
  Invalide(nullptr, 0);
}

bool CChampListe::bCouleursSelection(uint32_t& nBordure, uint32_t& nFond) const {
  const CElementStyleListe* pclStyle = pclGetStyleListe();
  if (m_nModeStyleSelection != ox::kListSelectionOwnColours || !pclStyle) return false;
  nBordure = nFond = pclStyle->ligne.styleSecond.nGetCouleur();
  return true;
}

void* CChampListe::pclCreeInterface() { return static_cast<CInterfaceChamp*>(new CInterfaceChampListeSeule(*this)); }

CVueChamp* CChampListe::pclCreeVue() { return new CPeintreListe(this); }

CControleur* CChampListe::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurListe(this) : nullptr;
}

CPeintreListe* CChampListe::pclGetPeintre() const { return static_cast<CPeintreListe*>(pclGetVue()); }

CControleurListe* CChampListe::pclGetControleurListe() const {
  return static_cast<CControleurListe*>(pclGetControleur());
}

const int32_t* CChampListe::pnGetListeNumeros1() const { return kEvenementsListe; }

const int32_t* CChampListe::pnGetGenresAcceptes() { return kGenresAcceptes; }

CChampListe* CChampListe::pclGetChampListe() { return this; }

// ---- Zoom and DPI

void CChampListe::SetZoom(int32_t nZoom) {
  if (nZoom < ox::kListZoomLowest || nZoom > ox::kListZoomHighest || nZoom == m_nZoom) return;
  m_nZoom = nZoom;
  // The row styles' fonts follow the zoom.
  if (CElementStyleListe* pclStyle = pclGetStyleListe()) pclStyle->SetZoom(nZoom);
  m_bHauteurTotaleValide = 0;
  RecalculeAffichage(0, nullptr);
  // The rows' heights follow the zoom: so do the vertical range and page.
  if (hGetHwnd()) MetAJourAscenseurVertical();
  ActualisePlacement();
  Invalide(nullptr, 0);
}

int32_t CChampListe::nAppliqueZoomListe(int32_t nValeur) const { return MulDiv(nValeur, m_nZoom, 100); }

void CChampListe::ChangeEchelle(const stEchelle& changement) {
  m_bHauteurTotaleValide = 0;
  // Every stored length follows the new resolution from the value remembered for it.
  for (int32_t* pn : {&m_nPositionHorizontale, &m_nLargeurDefilable, &m_nLargeurVisibleH, &m_nHautZoneH,
                      &m_nLargeurContenu, &m_nLargeurColonne, &m_nDecalagePixels, &m_nPositionDefilement})
    AdapteValeurDpi(*pn, changement);
  for (int32_t& nLargeur : m_tabLargeursTabulation) AdapteValeurDpi(nLargeur, changement);
  AdapteValeurDpi(reinterpret_cast<int32_t&>(m_ptDebutClic.x), changement);
  AdapteValeurDpi(reinterpret_cast<int32_t&>(m_ptDebutClic.y), changement);
  AdapteValeurDpi(reinterpret_cast<int32_t&>(m_ptClicCourant.x), changement);
  AdapteValeurDpi(reinterpret_cast<int32_t&>(m_ptClicCourant.y), changement);
  // The range tip follows the new resolution, made first when the list has its window.
  if (!m_pclBulleDefilement && hGetHwnd()) m_pclBulleDefilement = new CInfoCurseur(hGetHwnd(), this);
  if (m_pclBulleDefilement) m_pclBulleDefilement->ChangeEchelle(changement);
  CChampWin32::ChangeEchelle(changement);
}

// ---- Memory, code page, source name, caption

int32_t CChampListe::nGetTailleMemoire(uint32_t nDrapeaux) {
  int32_t nTaille = CChampWin32::nGetTailleMemoire(nDrapeaux | kMemoireSansObjet);
  if (!(nDrapeaux & kMemoireSansObjet)) nTaille += static_cast<int32_t>(sizeof(CChampListe));
  for (const CChaine* ps :
       {&m_sContenuInitial, &m_sTexteLigneVide, &m_sValeurLigneVide, &m_sMasqueDateHeure, &m_sSource,
        &m_sSourceRecherche, &m_sRubriqueParcours, &m_sRubriqueAffichee, &m_sRubriqueMemorisee, &m_sLibelleBase,
        &m_sRechercheFrappe, &m_sFrappes, &m_sRubriqueParcoursInitiale})
    nTaille += nLongueur(*ps);
  if (m_pclCacheAffichage)
    for (const auto& [cle, texte] : *m_pclCacheAffichage)
      if (texte) nTaille += static_cast<int32_t>(texte->size());
  if (m_nModeContenu != ox::kListRowsBound)
    for (int32_t i = 0; i < m_tabLignes.nNombre(); ++i) nTaille += kOctetsLigne + nEstimeTailleLigne(i);
  return nTaille;
}

int32_t CChampListe::nEstimeTailleLigne(int64_t nLigne) {
  if (nGetType() != ox::kListType || nLigne < 0 || nLigne >= m_tabLignes.nNombre()) return 0;
  const ox::RowRecord& ligne = m_tabLignes[static_cast<int32_t>(nLigne)];
  int32_t nBase = kOctetsLigne;
  if (const auto* pclAttributs = static_cast<const CAttributsLigne*>(ligne.pObjet)) {
    nBase = kOctetsLigneAttributs;
    // A stored value counts its holder and the bytes of its raw form.
    if (const CValeur* pclValeur = pclAttributs->pValeurMemorisee.get()) {
      CChaineVMA octets;
      nBase += static_cast<int32_t>(sizeof(CValeur)) + (pclValeur->nGetTamponVM(octets) == 0 ? octets.nLongueur() : 0);
    }
  }
  const auto* pszTexte = static_cast<const wchar_t*>(ligne.pDonnees);
  return nBase + (pszTexte ? static_cast<int32_t>(wcslen(pszTexte)) : 0) + 1;
}

uint32_t CChampListe::nGetPageCodeListe() {
  if (m_pclComboProprietaire) return m_pclComboProprietaire->nGetPageCode();
  if (m_pclSaisieProprietaire) return m_pclSaisieProprietaire->nGetPageCode();
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (pclProprietaire && pclProprietaire != this &&
      pclProprietaire->nGetTypeChamp() != static_cast<int32_t>(ox::ControlType::Window))
    return pclProprietaire->nGetPageCode();
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre->nGetPageCodePropre() != ox::kCodePageNone)
    return static_cast<uint32_t>(pclFenetre->nGetPageCodePropre());
  return nPageCodeApplication;
}

const wchar_t* CChampListe::pszGetSourceRecherche() const {
  return m_sSourceRecherche.bVide() ? m_sSource.pszOuVide() : m_sSourceRecherche.pszOuVide();
}

const wchar_t* CChampListe::pszGetSourceNom() const { return m_sSource.pszOuVide(); }

void CChampListe::AfficheDeroulante() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER);
  m_bPointeurRepos = GetCursorPos(&m_ptPointeurOuverture) != FALSE;
  SetCapture(hWnd);
}

bool CChampListe::bPointeurAuRepos(int32_t x, int32_t y) {
  if (!m_bPointeurRepos) return false;
  POINT ecran{x, y};
  if (const HWND hWnd = hGetHwnd()) ClientToScreen(hWnd, &ecran);
  if (ecran.x == m_ptPointeurOuverture.x && ecran.y == m_ptPointeurOuverture.y) return true;
  m_bPointeurRepos = false;
  return false;
}

bool CChampListe::bEstEnPopup() const { return bTailleListeMemorisable() || m_pclSaisieProprietaire != nullptr; }

bool CChampListe::bEstTexteVide(const CValeur& valeur) {
  if (!valeur.bEstChaine()) return false;
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
  return !pszTexte || *pszTexte == 0;
}

void CChampListe::CopieApparenceListe(CChamp& source, int32_t nOptions) {
  CopieApparence(source, nOptions);
  CChampListe* pclAutre = source.pclGetChampListe();
  CElementStyleListe* pclStyle = pclGetStyleListe();
  CElementStyleListe* pclSource = pclAutre ? pclAutre->pclGetStyleListe() : nullptr;
  if (!pclSource || !pclStyle || pclAutre == this) return;
  pclStyle->cadreLigne.Affecte(pclSource->cadreLigne, pclStyle->pclProprietaire(), nOptions);
  for (auto [pclTexte, pclTexteSource] : {std::pair{&pclStyle->ligne.styleNormal, &pclSource->ligne.styleNormal},
                                          std::pair{&pclStyle->ligne.styleSecond, &pclSource->ligne.styleSecond}}) {
    pclTexte->SetCouleurFond(pclTexteSource->nGetCouleurFond());
    pclTexte->SetCouleur(pclTexteSource->nGetCouleur());
    if (nOptions == kCopieComplete) pclTexte->police() = pclTexteSource->police();
  }
  pclStyle->etats.Copie(pclSource->etats);
  pclStyle->nCouleurCoin = pclSource->nCouleurCoin;
  // The bars hold copies of the look they had: they take the new one.
  for (const int32_t nGenre : {ox::kScrollBarVertical, ox::kScrollBarHorizontal})
    if (CChamp* pclBarre = pclGetBarreDefilement(nGenre)) ChargeBarreDefilement(pclBarre);
  Invalide(nullptr, 0);
}

void CChampListe::MetAJourFenetreListe() {
  // TODO(windows): the painting flag of the window that holds the list is raised around the update, once the
  // window keeps one that its update and its painting read; it has none yet.
  MetAJourFenetre();
}

// ---- Properties

const ox::PropertyTable& CChampListe::ProprietesClasse() {
  using ox::PropertyEffect;
  static const ox::PropertyTable table = [] {
    ox::PropertyTable liste = ox::PropertyTable::De<CChampListe>(
        CChampWin32::ProprietesClasse(),
        {
            // The caption: the base's, and a copy that the row-count caption is built from.
            {Property::Caption, nullptr,
             [](CChampListe& liste, CValeur& valeur) {
               CChampWin32::ProprietesClasse().Ecrit(liste, Property::Caption, valeur);
               liste.m_sLibelleBase = liste.Description().sTexteAffiche;
             }},
            // The zoom in percent, clamped to 10..400; it lays out and repaints the list itself.
            {Property::SelectedText, [](CChampListe& liste, CValeur& resultat) { resultat.SetEntier(liste.m_nZoom); },
             [](CChampListe& liste, CValeur& valeur) {
               liste.SetZoom(std::clamp(nValeurEntier(valeur), ox::kListZoomLowest, ox::kListZoomHighest));
             }},
            // The value kind of the row mask: 7 stands for numeric, a negative kind changes nothing.
            {Property::InputType,
             [](CChampListe& liste, CValeur& resultat) { resultat.SetEntier(liste.m_nTypeSaisie); },
             [](CChampListe& liste, CValeur& valeur) {
               constexpr int32_t kGenreNumeriqueAncien = 7;
               int32_t nGenre = nValeurEntier(valeur);
               if (nGenre == kGenreNumeriqueAncien) nGenre = 1;
               if (nGenre < 0) return;
               liste.SetTypeSaisie(nGenre);
               liste.SignaleVue(static_cast<intptr_t>(Property::InputType));
             }},
            // The date-and-time mask text, only for those kinds.
            {Property::DisplayFormat,
             [](CChampListe& liste, CValeur& resultat) { resultat.SetChaine(liste.pszGetMasqueDateHeure()); },
             [](CChampListe& liste, CValeur& valeur) {
               CValeur porteur;
               liste.SetMasqueDateHeure(pszValeurEnChaine(valeur, porteur));
             }},
            // The row mask; a mask that cannot be built is refused with its error, except on a combo box's drop-down.
            {Property::DisplayMask,
             [](CChampListe& liste, CValeur& resultat) {
               if (liste.bAMasque())
                 resultat = liste.m_valMasque;
               else
                 resultat.Vide();
             },
             [](CChampListe& liste, CValeur& valeur) {
               constexpr intptr_t kSignalMasque = 16;
               CXError erreur;
               if (!liste.bAppliqueMasque(valeur, &erreur)) {
                 if (!liste.m_pclComboProprietaire && erreur.nIdentifiant != 0) throw erreur;
                 return;
               }
               liste.SignaleVue(kSignalMasque);
             }},
            {Property::DisplayActive, nullptr,
             [](CChampListe& liste, CValeur& valeur) { EcritAffichageActif(liste, valeur); }},
            {Property::ConnectorSource,
             [](CChampListe& liste, CValeur& resultat) { resultat.SetType1(liste.m_bPropriete304 != 0 ? 1 : 0); },
             [](CChampListe& liste, CValeur& valeur) { liste.m_bPropriete304 = bValeurBooleen(valeur) ? 1 : 0; }},
            // The value: the row number from 1, or the row's stored value; displayed and stored values read only.
            {Property::Value, [](CChampListe& liste, CValeur& resultat) { liste.GetValeur(resultat); },
             [](CChampListe& liste, CValeur& valeur) { liste.SetValeurPropriete(valeur); }},
            {Property::DisplayedValue,
             [](CChampListe& liste, CValeur& resultat) { liste.GetValeurAfficheeCourante(resultat); }, nullptr},
            {Property::StoredValue,
             [](CChampListe& liste, CValeur& resultat) { liste.GetValeurMemoriseeCourante(resultat); }, ox::kRefused},
            // The data source and its items; the rows are read again from the source where the property asks.
            {Property::Source,
             [](CChampListe& liste, CValeur& resultat) { resultat.SetChaine(liste.m_sSource.pszOuVide()); },
             [](CChampListe& liste, CValeur& valeur) {
               CValeur porteur;
               liste.SetSourceTexte(pszValeurEnChaine(valeur, porteur));
             }},
            {Property::BrowseItem,
             [](CChampListe& liste, CValeur& resultat) {
               CChaine sTexte;
               liste.GetParcoursTexte(sTexte);
               resultat.SetChaine(sTexte.pszOuVide());
             },
             [](CChampListe& liste, CValeur& valeur) {
               CValeur porteur;
               liste.SetParcoursTexte(pszValeurEnChaine(valeur, porteur));
             }},
            {Property::DisplayedItem,
             [](CChampListe& liste, CValeur& resultat) { resultat.SetChaine(liste.m_sRubriqueAffichee.pszOuVide()); },
             [](CChampListe& liste, CValeur& valeur) {
               CValeur porteur;
               liste.SetRubriqueAfficheeTexte(pszValeurEnChaine(valeur, porteur));
             }},
            {Property::StoredItem,
             [](CChampListe& liste, CValeur& resultat) { resultat.SetChaine(liste.m_sRubriqueMemorisee.pszOuVide()); },
             [](CChampListe& liste, CValeur& valeur) {
               CValeur porteur;
               liste.m_sRubriqueMemorisee.Affecte(pszValeurEnChaine(valeur, porteur));
             }},
            {Property::BindingValue,
             [](CChampListe& liste, CValeur& resultat) {
               const CValeur& propre = liste.m_clLiaison.ValeurPropre();
               if (propre.nCode() == 0)
                 resultat.SetChaine(L"");
               else
                 resultat = propre;
             },
             [](CChampListe& liste, CValeur& valeur) { liste.SetValeurLiaison(valeur); }},
            {Property::AutomaticFill,
             [](CChampListe& liste, CValeur& resultat) { resultat.SetType1(liste.m_bRemplissageManuel == 0 ? 1 : 0); },
             [](CChampListe& liste, CValeur& valeur) { liste.m_bRemplissageManuel = bValeurBooleen(valeur) ? 0 : 1; }},
        });
    ox::DeclareProprietesListe(liste);
    return liste;
  }();
  return table;
}

// ---- Window

const wchar_t* CChampListe::pszGetNomClasse() const { return m_pclComboProprietaire ? L"ComboLBox" : L"LISTBOX"; }
