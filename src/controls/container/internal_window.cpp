// The internal window control: its life and names, loading the window that it shows, its native window, its
// properties, its context, the reference control, its planes, its description, and one made inside a control.
#include "controls/container/internal_window.h"

#include <ox220obj/events.h>

#include <wchar.h>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_description.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_measure.h"
#include "controls/base/control_remembered_value.h"
#include "controls/base/control_services.h"
#include "controls/base/control_stacking.h"
#include "controls/base/control_warnings.h"
#include "controls/base/in_place_editor_host.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/standard_control.h"
#include "controls/container/internal_window_layouts.h"
#include "controls/container/internal_window_pages.h"
#include "controls/container/tab_pane.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/control_elements.h"
#include "draw/layouts/window_layouts.h"
#include "draw/services/scaling_memory.h"
#include "draw/styles/versioned_record.h"
#include "functions/opening/window_opening_by_name.h"
#include "windows/window/window.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_size.h"

namespace {

const ox::FactoryRegistration gEnregistrement31(ox::kInternalWindowType, &CChampFenInterne::hrCree);
const ox::FactoryRegistration gEnregistrement32(ox::kEmbeddedInternalWindowType, &CChampFenInterne::hrCree,
                                                [](CObjet& objet) {
                                                  if (auto* pclFen = dynamic_cast<CChampFenInterne*>(&objet))
                                                    pclFen->SetIncorpore(true);
                                                });

// Where each field of the description came in.
constexpr uint32_t kVersionBloc = 901;
constexpr uint32_t kVersionGabarit = 902;
constexpr uint32_t kVersionFacade = 903;
constexpr uint32_t kVersionPagine = 904;
constexpr uint32_t kVersionTextes = 905;
constexpr uint32_t kVersionModeAffichage = 906;
constexpr uint32_t kVersionCouleurIncorpore = 907;
constexpr uint32_t kVersionElementCourant = 908;
constexpr uint32_t kVersionModeEnfants = 909;
constexpr uint32_t kVersionAgencements = 910;
constexpr uint32_t kVersionGlissement = 911;

const int32_t kEvenementsFenInterne[] = {ox::kEventAfterWindowLoad, ox::kEventBeforeWindowRelease,
                                         ox::kEventResizeInternal, ox::kEndOfIdentifierList};
const int32_t kEvenementsFenInterne2[] = {238, 245, 246, 247, ox::kEndOfIdentifierList};

}  // namespace

// ---- Life

HRESULT CChampFenInterne::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampFenInterne>(ppObjet, &CChampFenInterne::hrInitialise);
}

CChampFenInterne::CChampFenInterne() : m_pclPages(std::make_unique<PagesFenInterne>(*this)) {
  // An internal window scrolls only when its description asks, and pages come from the program.
  SetDefilementActif(false);
  SetModeAffichage(0);
}

CChampFenInterne::~CChampFenInterne() {
  // The layouts hold the children they place: they go first.
  m_pclAgencements.reset();
  DetruitFenetre();
  LiberePages();
  LibereFenetreChargee();
}

void* CChampFenInterne::pclCreeInterface() {
  auto* pclFace = new CInterfaceChampFenInterne(*this);
  SetTableConteneur(pclFace->pclGetTableConteneur());
  return static_cast<CInterfaceChamp*>(pclFace);
}

CControleur* CChampFenInterne::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurFenInterne(this, *this) : nullptr;
}

void CChampFenInterne::SetNomAlternatif(const wchar_t* pszNom, bool bMode) {
  m_fen.sNomAlternatif.Affecte(pszNom ? pszNom : L"");
  m_fen.bModeNomAlternatif = bMode;
}

void CChampFenInterne::LibereFenetreChargee() {
  if (CFenetre* pclFenetre = std::exchange(m_fen.pclFenetreChargee, nullptr)) {
    pclFenetre->Ouverture().nMotHebergement = 0;
    pclFenetre->nLibereReference();
  }
}

const int32_t* CChampFenInterne::pnGetListeNumeros1() const { return kEvenementsFenInterne; }
const int32_t* CChampFenInterne::pnGetListeNumeros2() const { return kEvenementsFenInterne2; }

// ---- Names

const wchar_t* CChampFenInterne::pszGetAlias() const {
  if (m_fen.bIncorpore || (m_fen.nOptions & ox::internal_window::kWindowPlacement)) return nullptr;
  return m_fen.sNomFenetreChargee.bVide() ? nullptr : m_fen.sNomFenetreChargee.pszOuVide();
}

void CChampFenInterne::IndexeEnfantsDans(CConteneurChamps& conteneur) {
  CChampConteneurBase::IndexeEnfantsDans(conteneur);
  // The container that holds the control also finds it under the name of the window it shows.
  if (const wchar_t* pszAlias = pszGetAlias(); pszAlias && pclGetConteneur() == &conteneur)
    conteneur.IndexeNom(this, pszAlias);
}

void CChampFenInterne::DesindexeEnfantsDans(CConteneurChamps& conteneur) {
  CChampConteneurBase::DesindexeEnfantsDans(conteneur);
  if (pclGetConteneur() == &conteneur) RetireAlias(conteneur);
}

void CChampFenInterne::RetireAlias(CConteneurChamps& conteneur) {
  // An alias that is the control's own name is its ordinary key.
  if (const wchar_t* pszAlias = pszGetAlias(); pszAlias && _wcsicmp(pszAlias, pszGetNom() ? pszGetNom() : L"") != 0)
    conteneur.DesindexeCle(this, pszAlias);
}

// ---- Loading

void CChampFenInterne::ChargeFenetreNommee(const wchar_t* pszNom) {
  m_fen.sNomFenetre.Affecte(pszNom ? pszNom : L"");
  if (m_fen.bIncorpore) return;
  CXError erreur;
  bOuvreFenetreSource(&erreur);
}

IMachineVirtuelle* CChampFenInterne::pclChoisitSource(IMachineVirtuelle* pclDonnee) {
  if (pclDonnee) return pclDonnee;
  if (IMachineVirtuelle* pclVM = ox::ContexteExecution(*this)) return pclVM;
  return gpclContexteApplication ? gpclContexteApplication->pclGetRuntimeVM() : nullptr;
}

bool CChampFenInterne::bBoucleFenetres(CFenetre& fenetre, CXError* pclErreur) {
  // The windows being shown: this control's, and those of every internal window that holds it.
  std::vector<const wchar_t*> ouvertes{m_fen.sNomFenetre.pszOuVide()};
  for (CChamp* pclAncetre = pclGetChampParent(); pclAncetre; pclAncetre = pclAncetre->pclGetChampParent())
    if (auto* pclFen = dynamic_cast<CChampFenInterne*>(pclAncetre)) {
      ouvertes.push_back(pclFen->pszGetNomFenetre());
      ouvertes.push_back(pclFen->pszGetNomFenetreChargee());
    }
  CConteneurChamps* pclControles = fenetre.pclGetConteneurEnfants();
  if (!pclControles) return false;
  ox::ReferenceSnapshot<CChamp> descendants;
  pclControles->CopieDescendants(descendants);
  for (CChamp* pclChamp : descendants) {
    auto* pclFen = dynamic_cast<CChampFenInterne*>(pclChamp);
    if (!pclFen || pclFen->bIncorpore() || !*pclFen->pszGetNomFenetre()) continue;
    for (const wchar_t* pszOuverte : ouvertes)
      if (*pszOuverte && _wcsicmp(pszOuverte, pclFen->pszGetNomFenetre()) == 0) {
        if (pclErreur)
          CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorInternalWindowLoop,
                             pclFen->pszGetNomFenetre());
        return true;
      }
  }
  return false;
}

CChamp* CChampFenInterne::pclGetFenetreInterneAffichee() { return m_fen.pclFenetreChargee; }

// The host control's own row owner, when it sits in a table's or a looper's rows, moves the bound data of the whole
// row, the controls shown for the host included.
bool CChampFenInterne::bTraiteChamp(CChamp&, int32_t nSujet) {
  CChamp* pclHote = m_fen.pclChampHote;
  CChamp* pclGestionnaire = pclHote ? pclHote->pclGetConteneurGestionnaire() : nullptr;
  return pclGestionnaire && pclGestionnaire->bGereChamp(*pclHote, nSujet);
}

bool CChampFenInterne::bActivationHote() { return m_fen.pclChampHote && m_fen.pclChampHote->bEstActif(); }

CFenetre* CChampFenInterne::bOuvre(IMachineVirtuelle* pclDonnee, CXError* pclErreur) {
  if (pclErreur) pclErreur->VideInfos();
  if (m_fen.sNomFenetre.bVide() && m_fen.sNomAlternatif.bVide()) return nullptr;
  IMachineVirtuelle* pclSource = pclChoisitSource(pclDonnee);
  if (!pclSource) return nullptr;
  CChamp* pclParent = pclGetChampFenetreMere();
  const ox::KeepAlive parent(pclParent);
  const bool bParentEnConstruction = pclParent && !pclParent->hGetHwnd();
  uint32_t nDrapeaux =
      m_fen.bModeNomAlternatif ? ox::kCreateInternalWindow | ox::kCreateRuntimeWindow : ox::kCreateInternalWindow;
  const wchar_t* pszNom = m_fen.sNomFenetre.pszOuVide();
  if (!m_fen.sNomAlternatif.bVide()) {
    nDrapeaux |= ox::kCreateAlternateName;
    pszNom = m_fen.sNomAlternatif.pszOuVide();
  }
  CFenetre* pclFenetre = nullptr;
  try {
    pclFenetre = pclCreeObjetFenetre(pclSource, pszNom, dynamic_cast<CFenetre*>(pclParent), nullptr, nDrapeaux, 0);
  } catch (const CXError& erreur) {
    if (pclErreur) pclErreur->Affecte(erreur);
    return nullptr;
  }
  if (!pclFenetre) return nullptr;
  if ((pclParent && !bParentEnConstruction && parent.WindowGone()) || parent.ObjectGone()) {
    pclFenetre->nLibereReference();
    return nullptr;
  }
  m_fen.nIdentifiantDescription = pclFenetre->Ouverture().nPremierMotDescription;
  if (bBoucleFenetres(*pclFenetre, pclErreur)) {
    pclFenetre->nLibereReference();
    return nullptr;
  }
  return pclFenetre;
}

bool CChampFenInterne::bOuvreFenetreSource(CXError* pclErreur) {
  // The children and the alias of the window shown so far go.
  if (CConteneurChamps* pclConteneur = pclGetConteneur()) RetireAlias(*pclConteneur);
  m_fen.sNomFenetreChargee.Vide();
  Conteneur().LibereChamps(0);
  LibereFenetreChargee();
  CFenetre* pclFenetre = bOuvre(m_fen.pclSource, pclErreur);
  if (!pclFenetre) return false;
  // An internal window's description is a window whose only control is an embedded internal window.
  CConteneurChamps* pclControles = pclFenetre->pclGetConteneurEnfants();
  CChamp* pclSeul = pclControles && pclControles->nGetNbChamps() == 1 ? pclControles->pclGetChamp(0) : nullptr;
  auto* pclInterieur = dynamic_cast<CChampFenInterne*>(pclSeul);
  if (!pclInterieur || !pclInterieur->bIncorpore()) {
    pclFenetre->nLibereReference();
    return false;
  }
  m_fen.pclFenetreChargee = pclFenetre;
  pclFenetre->Ouverture().nMotHebergement = 1;
  // A table's cell content opens at its own designed size, whatever size the cell gave it meanwhile.
  if (m_fen.nOptions & ox::internal_window::kTableCell) {
    const ox::ControlGeometry& g = Geometrie();
    SetTaille(nDpiDepuis96(g.nLargeur96), nDpiDepuis96(g.nHauteur96));
  }
  // The description is read into an element of its own, so that a control described with a style keeps it. A
  // control that a host made has no style of its own: it takes the window's.
  CElementStyle* pclStylePropre = nullptr;
  if (m_fen.bStyleDecrit && !(m_fen.nOptions & ox::internal_window::kNoTemporaryStyle)) {
    if (auto* pclTemporaire = new (std::nothrow) CElementStyleConteneurBase(pclGetMesure())) {
      pclStylePropre = pclGetStyle();
      AdopteStyle(pclTemporaire);
    }
  }
  const bool bPris = bPrendContenuFenetre(*pclInterieur, pclErreur);
  if (pclStylePropre) {
    CElementStyle* pclTemporaire = pclGetStyle();
    AdopteStyle(pclStylePropre);
    if (pclTemporaire) pclTemporaire->nLibereReference();
    ox::DonneProprietaireStyle(*this);
    MetAJourStyle();
  }
  if (!bPris) return false;
  // The copied controls that already have native windows take their style.
  Conteneur().MetAJourStylesDescendants();
  return true;
}

namespace {
// What the control shows of itself and keeps over a copy of a window's description: its tooltip, its remembered
// value's switch, and its caption, which a detached control keeps and any other takes from the window.
struct TextesPropres {
  CChaine sBulle;
  CChaine sLibelle;
  int32_t nMemorisation = 0;
  static TextesPropres De(CChamp& champ) {
    TextesPropres textes;
    textes.sBulle.Affecte(champ.pszGetBulle());
    if (CChampStandard* pclStandard = champ.pclGetSupport()) {
      textes.sLibelle = pclStandard->Description().sTexteAffiche;
      textes.nMemorisation = pclStandard->Memorisation().nMode;
    }
    return textes;
  }
  void Rend(CChamp& champ, bool bLibelle) const {
    if (wcscmp(champ.pszGetBulle(), sBulle.pszOuVide()) != 0) champ.SetBulle(sBulle.pszOuVide(), 0);
    CChampStandard* pclStandard = champ.pclGetSupport();
    if (!pclStandard) return;
    pclStandard->Memorisation().nMode = nMemorisation;
    if (bLibelle) pclStandard->Description().sTexteAffiche = sLibelle;
  }
};
}  // namespace

bool CChampFenInterne::bPrendContenuFenetre(CChamp& interieur, CXError* pclErreur) {
  auto* pclInterieur = dynamic_cast<CChampFenInterne*>(&interieur);
  if (!pclInterieur) return false;
  (void)pclErreur;
  m_fen.bChargement = true;
  // The control's own identity and placement stay.
  CChaine sNom;
  sNom.Affecte(pszGetNom());
  const uint64_t nIdentifiant = nGetIdentifiant();
  const ox::ControlGeometry geometrie = Geometrie();
  ox::Anchoring* pclAncrage = pclGetAncrage();
  const ox::Anchoring ancrage = pclAncrage ? *pclAncrage : ox::Anchoring{};
  ox::Stacking* pclEmpilement = pclGetEmpilement();
  const ox::Stacking empilement = pclEmpilement ? *pclEmpilement : ox::Stacking{};
  const TextesPropres textes = TextesPropres::De(*this);
  const bool bDefilement = bDefilementActif();
  const int32_t nModeAffichage = nGetModeAffichage();
  CFluxMemoire flux;
  pclInterieur->SauveCommeConteneur(flux);
  flux.Positionne(0, ox::kSeekFromStart);
  ox::nLitMot(flux);
  try {
    ChargeCommeConteneur(flux);
  } catch (const CXError& erreur) {
    m_fen.bChargement = false;
    if (pclErreur) pclErreur->Affecte(erreur);
    return false;
  }
  m_fen.bIncorpore = false;
  m_fen.nOptionGabarit = pclInterieur->m_fen.nOptionGabarit;
  m_fen.bContexteIndependant = pclInterieur->m_fen.bContexteIndependant;
  // The window's layouts, bound to the children just made.
  CopieAgencements(pclInterieur->pclGetAgencements());
  m_fen.sNomFenetreChargee.Affecte(pszGetNom());
  // Back to the control's own name and placement.
  SetNom(sNom.pszOuVide());
  SetIdentifiant(nIdentifiant);
  const ox::ControlGeometry lue = Geometrie();
  Geometrie() = geometrie;
  ox::ControlGeometry& g = Geometrie();
  if (m_fen.nOptions & ox::internal_window::kWindowSize) {
    g.nLargeur96 = lue.nLargeur96;
    g.nHauteur96 = lue.nHauteur96;
    g.nLargeur = nDpiDepuis96(lue.nLargeur96);
    g.nHauteur = nDpiDepuis96(lue.nHauteur96);
  }
  if (m_fen.nOptions & ox::internal_window::kWindowPlacement) {
    g.nLargeur96 = lue.nLargeur96;
    g.nHauteur96 = lue.nHauteur96;
    g.nLargeurMin96 = lue.nLargeurMin96;
    g.nHauteurMin96 = lue.nHauteurMin96;
    g.nLargeurMax96 = lue.nLargeurMax96;
    g.nHauteurMax96 = lue.nHauteurMax96;
  }
  if (pclAncrage && !(m_fen.nOptions & ox::internal_window::kWindowPlacement)) *pclAncrage = ancrage;
  if (pclEmpilement) *pclEmpilement = empilement;
  textes.Rend(*this, (m_fen.nOptions & ox::internal_window::kDetached) != 0);
  SetDefilementActif(bDefilement || bDefilementActif());
  SetModeAffichage(nModeAffichage);
  // The window's design size is the area the children lie in.
  m_fen.nLargeurVirtuelle96 = lue.nLargeur96;
  m_fen.nHauteurVirtuelle96 = lue.nHauteur96;
  SetTailleVirtuelleDessin96(lue.nLargeur96, lue.nHauteur96);
  if (g.nLargeurMin96 == -1) g.nLargeurMin96 = g.nLargeur96;
  if (g.nHauteurMin96 == -1) g.nHauteurMin96 = g.nHauteur96;
  if (g.nLargeurMax96 == -1) g.nLargeurMax96 = g.nLargeur96;
  if (g.nHauteurMax96 == -1) g.nHauteurMax96 = g.nHauteur96;
  m_fen.bChargement = false;

  // The inner control's background, when it has one of its own.
  const uint32_t nCouleur = pclInterieur->m_fen.nCouleurFond;
  if (nCouleur != ox::internal_window::kColourDefault && nCouleur != ox::internal_window::kColourNone &&
      nCouleur != ox::internal_window::kColourNotTaken)
    m_fen.nCouleurFond = nCouleur;
  // The children answer to their names in the container that holds the control.
  CChamp* pclParent = pclGetChampFenetreMere();
  const bool bEnConstruction = pclParent && !pclParent->hGetHwnd();
  if (CConteneurChamps* pclConteneur = pclGetConteneur();
      pclConteneur && !(bEnConstruction && (m_fen.nOptions & ox::internal_window::kNotIndexedEarly)))
    IndexeEnfantsDans(*pclConteneur);
  AppliqueAgencementPropre(ox::kAgencementPropreChargement, 0);
  return true;
}

// ---- The native window

void CChampFenInterne::PrepareCreation() {
  if (m_fen.bIncorpore) return;
  // A paged control's window shows its pages; a page control loads its page's window once made.
  if (m_fen.bPagine) {
    if (!m_pclHotePagination && bDansHotePages())
      m_pclHotePagination = static_cast<CChampFenInterne*>(pclGetChampParent());
    return;
  }
  m_fen.erreurChargement.VideInfos();
  if (!m_fen.pclFenetreChargee) bOuvreFenetreSource(&m_fen.erreurChargement);
}

void CChampFenInterne::TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) {
  PrepareCreation();
  // The identifier: the hash of the full name added to the object identifier, for a name with no dot.
  CChaine sNomComplet;
  GetNomComplet(sNomComplet);
  if (!wcschr(sNomComplet.pszOuVide(), L'.')) {
    uint64_t nHash = 0;
    for (const wchar_t* p = sNomComplet.pszOuVide(); *p; ++p) nHash = nHash * 31 + uint16_t(towupper(*p));
    m_fen.nIdentifiant = nHash + nGetIdentifiant();
  }
  m_fen.anEcartsTaille[0] = m_fen.anEcartsTaille[1] = 0;
  CChampConteneurBase::TraiteCreationFenetre(bTraite, wPremier, lSecond);
  AppliqueEcartsTaille();
}

void CChampFenInterne::OnFenetreCreee() {
  {
    // A window loaded under a name announces its load once the native windows exist; a paged control's pages
    // announce nothing of their own.
    const ox::KeepAlive alive(*this);
    if (!m_fen.bPagine && !m_pclHotePagination && m_fen.pclFenetreChargee && !m_fen.sNomFenetre.bVide()) {
      bEvenementApresChargement(nullptr);
      if (!alive.HasNativeWindow()) return;
    }
  }
  CChampConteneurBase::OnFenetreCreee();
  {
    const ox::KeepAlive alive(*this);
    AppliqueAgencementPropre(ox::kAgencementPropreCreation, 0);
    if (!alive.HasNativeWindow()) return;
  }
  if (bEstHotePages()) {
    const ox::KeepAlive alive(*this);
    AjoutePremierePage();
    if (!alive.HasNativeWindow()) return;
    // Pages read from a data source are bound as the control appears (not its page controls, which show them).
    if (bPagesDeSource() && *pszGetTexte1() && !bDansHotePages() && !bPagesLiees()) {
      CXError erreur;
      bLieSource(m_fen.bOptionElementCourant ? ox::kBindPagesCurrentElement : ox::kBindPages, &erreur);
      if (!alive.HasNativeWindow()) return;
    }
  }
  CChamp* pclParent = pclGetChampFenetreMere();
  const bool bEnConstruction = pclParent && !pclParent->hGetHwnd();
  const CXError& erreur = m_fen.erreurChargement;
  if (erreur.bVide() || erreur.nNiveau == 1 || bEnConstruction) return;
  if (erreur.nIdentifiant == ox::kErrorSilentLoad1 || erreur.nIdentifiant == ox::kErrorSilentLoad2) return;
  CXError rapport(erreur);
  CXError::AjouteErreur(&rapport, &gstDescripteurModule, ox::kErrorInternalWindowNotLoaded, pszGetNom());
  m_fen.erreurChargement.VideInfos();
  SignaleErreur(this, true, rapport);
}

void CChampFenInterne::PrepareAffichage() {
  CChampConteneurBase::PrepareAffichage();
  const ox::KeepAlive alive(*this);
  AnnonceAgencementCreation();
}

// ---- Properties

namespace {
// The text of the dynamic tab pane whose content the control is; empty for any other control.
void LitTexteVolet(CChampFenInterne& champ, CValeur& resultat) {
  CConteneurChamps* pclConteneur = champ.pclGetConteneur();
  CChamp* pclPage = pclConteneur ? pclConteneur->Proprietaire().pclGetVoletOnglet() : nullptr;
  auto* pclVolet = dynamic_cast<CVoletOnglet*>(pclPage);
  const bool bContenu = pclVolet && pclVolet->pclGetFenInterne() == &champ;
  resultat.SetChaine(bContenu ? pclVolet->sTexte().pszOuVide() : L"");
}
}  // namespace

const ox::PropertyTable& CChampFenInterne::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<
      CChampFenInterne>(CChampConteneurBase::ProprietesClasse(),
                        {
                            // Writing it changes the internal window; an error stays with the control.
                            // The plane shown: while the host window is built, a type 31 control keeps its own planes.
                            {Property::Planes,
                             [](CChampFenInterne& c, Property propriete, CValeur& resultat) {
                               if (c.bPlansPropres())
                                 CChampConteneurBase::ProprietesClasse().Lit(c, propriete, resultat);
                               else
                                 resultat.SetEntier(c.EtatFenetre().nPlanCourant);
                             },
                             [](CChampFenInterne& c, Property propriete, CValeur& valeur) {
                               if (c.bPlansPropres())
                                 CChampConteneurBase::ProprietesClasse().Ecrit(c, propriete, valeur);
                               else if (c.hGetHwnd())
                                 c.SetPlanAffiche(nValeurEntier(valeur));
                             }},
                            // The value that the window returns: a control whose host stored parameters for its window
                            // answers for its host window; any other has none.
                            {Property::ReturnedValue,
                             [](CChampFenInterne& c, Property propriete, CValeur& resultat) {
                               CChamp* pclFenetre = c.pclGetParametresStockes() ? c.pclGetChampFenetreMere() : nullptr;
                               if (!pclFenetre) throw CXPropNomImplemente(propriete);
                               pclFenetre->TableProprietes().Lit(*pclFenetre, propriete, resultat);
                             },
                             [](CChampFenInterne& c, Property propriete, CValeur& valeur) {
                               CChamp* pclFenetre = c.pclGetParametresStockes() ? c.pclGetChampFenetreMere() : nullptr;
                               if (!pclFenetre) throw CXPropNomImplemente(propriete);
                               pclFenetre->TableProprietes().Ecrit(*pclFenetre, propriete, valeur);
                             }},
                            // A paged control's height is its current page's, unless the control takes its placement
                            // from its window: then its own, and its virtual height follows.
                            {
                                Property::Height, nullptr,
                                [](CChampFenInterne& c, Property propriete, CValeur& valeur) {
                                  const bool bPagine = c.bEstHotePages() && !c.bChargement() && c.hGetHwnd();
                                  CChampFenInterne* pclPage = bPagine ? c.pclGetChampPageCourante() : nullptr;
                                  if (bPagine && (c.nGetOptions() & ox::internal_window::kWindowPlacement)) {
                                    CChampConteneurBase::ProprietesClasse().Ecrit(c, propriete, valeur);
                                    int32_t nLargeur = 0, nHauteur = 0;
                                    c.GetTailleVirtuelle(nLargeur, nHauteur);
                                    c.SetTailleVirtuelle96(nLargeur, c.Geometrie().nHauteur);
                                  } else if (pclPage) {
                                    pclPage->bSetProprieteParId(propriete, valeur, nullptr);
                                  } else {
                                    CChampConteneurBase::ProprietesClasse().Ecrit(c, propriete, valeur);
                                  }
                                }},
                            // The content of a dynamic tab pane answers the pane's text; any other none.
                            {Property::Text67,
                             [](CChampFenInterne& c, CValeur& resultat) { LitTexteVolet(c, resultat); }, nullptr},
                            // Pages: only a paged control takes the option; turning it on elsewhere is refused.
                            {Property::RowInteger,
                             [](CChampFenInterne& c, CValeur& resultat) {
                               resultat.SetType1(c.EtatFenetre().bPagine && c.EtatFenetre().nOptionPagine != 0 ? 1 : 0);
                             },
                             [](CChampFenInterne& c, CValeur& valeur) {
                               const bool bOption = bValeurBooleen(valeur) != 0;
                               if (!c.EtatFenetre().bPagine) {
                                 if (bOption) throw _CXErrorModule1(ox::kErrorInternalWindowNotPaged);
                                 return;
                               }
                               // A page control's option is its paging host's too.
                               c.EtatFenetre().nOptionPagine = bOption ? 1 : 0;
                               if (CChampFenInterne* pclHote = c.pclGetHotePagination())
                                 pclHote->EtatFenetre().nOptionPagine = bOption ? 1 : 0;
                             }},
                            {Property::ModificationRights,
                             [](CChampFenInterne& c, CValeur& resultat) {
                               resultat.SetEntier(int32_t(c.EtatFenetre().nOptionsModification));
                             },
                             [](CChampFenInterne& c, CValeur& valeur) {
                               c.EtatFenetre().nOptionsModification = uint32_t(nValeurEntier(valeur));
                             }},
                            {Property::VerticalPages,
                             [](CChampFenInterne& c, CValeur& resultat) {
                               resultat.SetType1(c.EtatFenetre().bGlissementVertical ? 1 : 0);
                             },
                             [](CChampFenInterne& c, CValeur& valeur) {
                               const bool bVertical = bValeurBooleen(valeur) != 0;
                               c.EtatFenetre().bGlissementVertical = bVertical;
                               if (CChampFenInterne* pclHote = c.pclGetHotePagination())
                                 pclHote->EtatFenetre().bGlissementVertical = bVertical;
                             }},
                            {Property::LoadedWindow,
                             [](CChampFenInterne& c, CValeur& resultat) {
                               resultat.SetChaine(c.pszNomFenetrePropriete());
                             },
                             [](CChampFenInterne& c, CValeur& valeur) {
                               CValeur porteur;
                               CChaine sNom;
                               sNom.Affecte(pszValeurEnChaine(valeur, porteur));
                               if (c.EtatFenetre().bPagine) {
                                 // A paged control, or one of its pages: the current page shows the window.
                                 if (c.bPagesDeSource()) throw _CXErrorModule1(ox::kErrorInternalWindowPagesShown);
                                 CChampFenInterne* pclHote = c.pclGetHotePagination();
                                 (pclHote ? pclHote : &c)->bChangeFenetrePage(sNom.pszOuVide(), nullptr);
                                 return;
                               }
                               CXError erreur;
                               c.bChargeFenetre(sNom.pszOuVide(), &erreur);
                             }},
                        });
  return table;
}

// ---- Context and names

void* CChampFenInterne::pclGetContexteDonnees() {
  if (m_fen.pclContexteDonnees) return m_fen.pclContexteDonnees;
  return CChampConteneurBase::pclGetContexteDonnees();
}

namespace {
// The table whose cell holds the control: the first of its owners that edits in place (a row's copy is owned by the
// column's control that it copies), else the control whose native window holds its own.
CChamp* pclTableDeCellule(CChamp& champ) {
  CChamp* pclChamp = champ.Hierarchie().pclProprietaire;
  for (int32_t n = 0; pclChamp && pclChamp != &champ && n < 4; ++n, pclChamp = pclChamp->Hierarchie().pclProprietaire)
    if (ox::pclCommeHoteEditeurEnPlace(pclChamp)) return pclChamp;
  const HWND hParent = champ.hGetHwnd() ? GetParent(champ.hGetHwnd()) : nullptr;
  CChamp* pclParent = hParent ? CChamp::pclGetChampParHwnd(hParent) : nullptr;
  return ox::pclCommeHoteEditeurEnPlace(pclParent) ? pclParent : nullptr;
}
}  // namespace

void CChampFenInterne::GetNomComplet(CChaine& sDestination) {
  // A row's own copy in a table's cell is named after the table and its row, counted from 1. The copy carries a
  // numbered name that keeps it apart from the other rows' copies; it shows the name of the control it copies.
  if (m_fen.nOptions & ox::internal_window::kTableCell) {
    if (CChamp* pclTable = pclTableDeCellule(*this)) {
      if (const int64_t nLigne = ox::pclCommeHoteEditeurEnPlace(pclTable)->nLigneFenetreInterne(*this); nLigne >= 0) {
        CChamp* pclModele = Hierarchie().pclProprietaire;
        const wchar_t* pszNom = pszGetNomModele();
        if (!pszNom || pszNom[0] == L'\0')
          pszNom = pclModele && pclModele != pclTable ? pclModele->pszGetNom() : pszGetNom();
        pclTable->GetNomComplet(sDestination);
        sDestination.AjouteFormate(L"[%lld].", static_cast<long long>(nLigne + 1));
        sDestination.Ajoute(pszNom ? pszNom : L"");
        return;
      }
    }
  }
  if (m_fen.nOptions & ox::internal_window::kTemplateThroughHost) {
    sDestination.Affecte(pszGetNom() ? pszGetNom() : L"");
    return;
  }
  CChampConteneurBase::GetNomComplet(sDestination);
}

// ---- The reference control

int32_t CChampFenInterne::nGetDpi(int32_t nMode) {
  CChamp* pclReference = m_fen.pclChampReference;
  if (pclReference && pclReference != this) return pclReference->nGetDpi(nMode);
  return CChampConteneurBase::nGetDpi(nMode);
}

void CChampFenInterne::SetChampReference(CChamp* pclReference) {
  const int32_t nAvant = nGetDpi(1);
  m_fen.pclChampReference = pclReference;
  const int32_t nApres = nGetDpi(1);
  if (nAvant == nApres || !hGetHwnd()) return;
  const ox::KeepAlive alive(*this);
  const stEchelle changement{bATableEchelle() ? 0 : 1, ox::kZoomFull, ox::kZoomFull, nAvant, nApres};
  ChangeEchelle(changement);
  ox::ReferenceSnapshot<CChamp> enfants;
  Conteneur().CopieListeChamps(enfants);
  for (CChamp* pclEnfant : enfants) {
    if (!alive.Continue()) return;
    pclEnfant->ChangeEchelle(changement);
  }
  if (alive.Continue()) Conteneur().MetAJourStylesDescendants();
}

// ---- Planes

bool CChampFenInterne::bPlansPropres() {
  CChamp* pclParent = pclGetChampFenetreMere();
  return !m_fen.bIncorpore && pclParent && !pclParent->hGetHwnd();
}

void CChampFenInterne::SetPlanAffiche(int32_t nPlan) {
  const int32_t nAncien = m_fen.nPlanCourant;
  if (nPlan == nAncien) return;
  m_fen.nPlanCourant = nPlan;
  const ox::KeepAlive alive(*this);
  ox::ReferenceSnapshot<CChamp> descendants;
  Conteneur().CopieDescendants(descendants);
  // While the children are being made, each moves at once.
  HDWP hLot = m_fen.bCreationEnfants ? nullptr : BeginDeferWindowPos(std::max(descendants.Count(), 1));
  HDWP* phLot = hLot ? &hLot : nullptr;
  for (CChamp* pclChamp : descendants) {
    const ox::Stacking* pclEmpilement = pclChamp->pclGetEmpilement();
    if (!pclEmpilement || !pclChamp->bAFenetreSysteme()) continue;
    const HWND hChamp = pclChamp->hGetHwnd();
    CChamp* pclEnglobant = pclChamp->pclGetConteneurControleEnglobant(true, nullptr);
    if (pclEnglobant && pclEnglobant != this) {
      // In a nested container of another control: its own visibility decides.
      pclChamp->MontreFenetre(pclChamp->bEstVisible() ? SW_SHOW : SW_HIDE);
    } else if (pclChamp->bCouchesContiennent(nAncien) != pclChamp->bCouchesContiennent(nPlan)) {
      const bool bVoulu = pclChamp->bCouchesContiennent(nPlan) && pclChamp->EtatAffichage().bVisible;
      pclChamp->SetVisibiliteFenetre(bVoulu ? SW_SHOW : SW_HIDE, phLot, GetParent(hChamp));
    }
    if (!alive.Continue()) break;
  }
  if (hLot) EndDeferWindowPos(hLot);
}

// ---- The description

void CChampFenInterne::SauveDescriptionType(CFluxMemoire& flux) {
  SauveDescription(flux, this);
  flux.EcritEntier(ox::kInternalWindowVersion);
  flux.EcritEntier(m_fen.bIncorpore ? 1u : 0u);
  flux.EcritChaineUTF8(m_fen.sNomFenetre.pszOuVide(), true);
  flux.EcritEntier(m_fen.bContexteIndependant ? 1u : 0u);
  const ox::BlocEcrit bloc(flux);
  if (m_fen.bIncorpore) Conteneur().SauveChamps(flux);
  flux.EcritEntier(uint32_t(m_fen.nOptionGabarit));
  flux.EcritEntier(bDefilementActif() ? 1u : 0u);
  flux.EcritEntier(uint32_t(m_fen.nOptionFacade));
  flux.EcritEntier(m_fen.bPagine ? 1u : 0u);
  flux.EcritEntier(uint32_t(m_fen.nGenreTransition));
  flux.EcritChaineUTF8(pszGetTexte1(), true);
  flux.EcritChaineUTF8(pszGetTexte2(), true);
  flux.EcritEntier(uint32_t(nGetModeAffichage()));
  flux.EcritEntier(m_fen.bOptionElementCourant ? 1u : 0u);
  flux.EcritEntier(uint32_t(nGetModeEnfants()));
  EcritAgencements(flux);
  flux.EcritEntier(m_fen.bGlissementVertical ? 1u : 0u);
}

void CChampFenInterne::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  m_fen.bStyleDecrit = true;
  const uint32_t nVersion = nLitVersion(flux, ox::kInternalWindowVersionLowest, ox::kInternalWindowVersionHighest);
  ox::InternalWindowState lu;
  lu.bIncorpore = ox::nLitMot(flux) != 0;
  ox::LitTexte(flux, lu.sNomFenetre);
  if (nVersion >= kVersionBloc) lu.bContexteIndependant = ox::nLitMot(flux) != 0;
  ox::BlocLu blocLu(flux);
  blocLu.Ouvre(nVersion >= kVersionBloc);
  m_fen.bIncorpore = lu.bIncorpore;
  if (lu.bIncorpore) Conteneur().ChargeChamps(flux, false);
  bool bDefilement = bDefilementActif();
  if (nVersion >= kVersionGabarit) {
    lu.nOptionGabarit = ox::nLitMotSigne(flux);
    bDefilement = ox::nLitMot(flux) != 0;
  }
  if (nVersion >= kVersionFacade) lu.nOptionFacade = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionPagine) {
    lu.bPagine = ox::nLitMot(flux) != 0;
    lu.nGenreTransition = ox::nLitMotSigne(flux);
  }
  CChaine sTexte1, sTexte2;
  if (nVersion >= kVersionTextes) {
    ox::LitTexte(flux, sTexte1);
    ox::LitTexte(flux, sTexte2);
  }
  int32_t nModeAffichage = nGetModeAffichage();
  if (nVersion >= kVersionModeAffichage) nModeAffichage = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionElementCourant) lu.bOptionElementCourant = ox::nLitMot(flux) != 0;
  int32_t nModeEnfants = nGetModeEnfants();
  if (nVersion >= kVersionModeEnfants) nModeEnfants = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionAgencements) LitAgencements(flux);
  if (nVersion >= kVersionGlissement) lu.bGlissementVertical = ox::nLitMot(flux) != 0;
  if (blocLu.nTaille() != 0) blocLu.Ferme();
  m_fen.sNomFenetre = lu.sNomFenetre;
  m_fen.bContexteIndependant = lu.bContexteIndependant;
  m_fen.nOptionGabarit = lu.nOptionGabarit;
  m_fen.nOptionFacade = lu.nOptionFacade;
  m_fen.bPagine = lu.bPagine;
  m_fen.nGenreTransition = lu.nGenreTransition;
  m_fen.bOptionElementCourant = lu.bOptionElementCourant;
  m_fen.bGlissementVertical = lu.bGlissementVertical;
  SetDefilementActif(bDefilement);
  SetTextes(sTexte1.pszOuVide(), sTexte2.pszOuVide());
  SetModeAffichage(nModeAffichage);
  SetModeEnfants(nModeEnfants);
  if (lu.bIncorpore && nVersion < kVersionCouleurIncorpore) m_fen.nCouleurFond = ox::internal_window::kColourDefault;
  if (!lu.bIncorpore) m_fen.nIdentiteEvenements = nGetIdentifiant();
}

// ---- Made inside a control

CChampFenInterne* pclCreeFenetreInterneChamp(const wchar_t* pszNomFenetre, const wchar_t* pszSecondNom,
                                             int32_t nOptions, CChamp* pclParent) {
  namespace opt = ox::internal_window_in_control;
  if (!pclParent) return nullptr;
  CObjet* pclObjet = nullptr;
  if (FAILED(CChampFenInterne::hrCree(&pclObjet)) || !pclObjet) return nullptr;
  auto* pclControle = dynamic_cast<CChampFenInterne*>(pclObjet->pclGetChamp());
  if (!pclControle) {
    pclObjet->nLibereReference();
    return nullptr;
  }
  ox::InternalWindowState& fen = pclControle->EtatFenetre();
  fen.nOptions = (nOptions & opt::kOwnSize) ? ox::internal_window::kWindowSize | ox::internal_window::kOwnSizeOpening
                                            : ox::internal_window::kNoLinkOnCreation |
                                                  ox::internal_window::kWindowSize | ox::internal_window::kSourceHandle;
  if (nOptions & opt::kKeepWindowLink) fen.nOptions |= ox::internal_window::kInControlKeepsLink;
  if (!(nOptions & opt::kOwnSize) && (nOptions & (opt::kLoadLibrary | opt::kLoadLibraryToo)) && gpclContexteApplication)
    gpclContexteApplication->bChargeRessourceBibliotheque();

  pclControle->SetNom(pszNomFenetre ? pszNomFenetre : L"");
  pclControle->ChargeFenetreNommee(pszNomFenetre);
  fen.bBibliothequeDemandee = (nOptions & opt::kLoadLibrary) != 0;
  if (nOptions & opt::kKeepSecondName) fen.sSecondNom.Affecte(pszSecondNom ? pszSecondNom : L"");

  pclControle->SetPosition96(ox::kPositionNonPlacee, ox::kPositionNonPlacee, 0);
  if (nOptions & opt::kCentred) {
    const ox::ControlGeometry& parent = pclParent->Geometrie();
    const ox::ControlGeometry& propre = pclControle->Geometrie();
    pclControle->SetPosition96(parent.nLargeur96 / 2 - propre.nLargeur96 / 2,
                               parent.nHauteur96 / 2 - propre.nHauteur96 / 2, 0);
  }
  pclControle->SetDrapeauxAncrage(ox::kAnchorHeight | ox::kAnchorWidth);
  if (pclParent->bLectureDroiteAGauche()) {
    CValeur lecture(ox::kLectureDroiteAGaucheFenInterne);
    pclControle->bSetProprieteParId(Property::ReadingOrder, lecture, nullptr);
  }

  // The parent makes no layout of its own while its new child's window is made.
  const bool bSuspendu = pclParent->bEstSuspendu();
  pclParent->SetSuspendu(true);
  pclControle->bCreeFenetreSimple(pclParent->hGetHwnd(), 1);
  pclParent->SetSuspendu(bSuspendu);
  fen.pclChampHote = pclParent;

  if (nOptions & opt::kParentsWindow) {
    CChamp* pclFenetre = pclParent->pclGetChampFenetreMere();
    ox::ReferenceSnapshot<CChamp> descendants;
    pclControle->CollecteDescendants(descendants);
    for (CChamp* pclDescendant : descendants) pclDescendant->SetFenetreMere(pclFenetre);
    pclControle->SetFenetreMere(pclFenetre);
  }
  return pclControle;
}
