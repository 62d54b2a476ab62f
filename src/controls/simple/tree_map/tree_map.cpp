// The tree map: creation, its items, selection, highlight, properties, style element and description record.
#include "controls/simple/tree_map/tree_map.h"

#include <math.h>
#include <wchar.h>

#include <algorithm>
#include <new>
#include <string>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_view.h"
#include "controls/base/interface_object.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/simple/tree_map/tree_map_controller.h"
#include "controls/simple/tree_map/tree_map_element.h"
#include "controls/simple/tree_map/tree_map_interface.h"
#include "controls/simple/tree_map/tree_map_view.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/styles/versioned_record.h"

namespace {
// The version written with each new record. The next two constants are the bounds given to
// nLitVersion on reading.
constexpr uint32_t kVersionTreeMap = 1504;
constexpr uint32_t kVersionTreeMapMin = 1501;
constexpr uint32_t kVersionTreeMapMax = 1600;
// The first record version that carries the label mode; the next two do the same for the mask and
// the percentage flag. A field added later needs its own threshold, or older records would be read
// out of step.
constexpr uint32_t kVersionModeLibelle = 1502;
constexpr uint32_t kVersionMasque = 1503;
constexpr uint32_t kVersionPourcentage = 1504;
// Serves both as the version written and as the threshold on reading: lower versions hold three
// frames and no flags.
constexpr uint32_t kVersionStyleTreeMap = 15103;
// Frame kinds and caption settings of the style that a new tree map starts with.
constexpr int32_t kGenreFond = 1;
constexpr int32_t kGenreLigne = 2;
constexpr int32_t kGenreSelection = 21;
constexpr int32_t kModeLibelleDedans = 3;
constexpr uint32_t kFormatEllipseFin = 0x8000;
constexpr const wchar_t* kMasqueDefaut = L"DiskSize";

const int32_t kEvenementsTreeMap[] = {ox::kEventReset, ox::kEventTreeMapSelection, ox::kEndOfIdentifierList};

// Constructed during static initialisation, which ties the control type to its creation function
// without a call from elsewhere.
const ox::FactoryRegistration gEnregistrement(ox::kTreeMapType, &CChampTreeMap::hrCree);

// The position of the last separator of a path (backslash or TAB, whichever comes last), or -1.
int32_t nDernierSeparateur(const wchar_t* psz) {
  const wchar_t* pszBarre = wcsrchr(psz, L'\\');
  const wchar_t* pszTab = wcsrchr(psz, L'\t');
  // A missing separator counts as the place just before the text, so the later one wins and none
  // at all gives -1. In A\B followed by a TAB and C, the backslash is at 1 and the TAB at 3: the
  // result is 3.
  const wchar_t* p = std::max(pszBarre ? pszBarre : psz - 1, pszTab ? pszTab : psz - 1);
  return int32_t(p - psz);
}

void PrepareCadre(CCadreLibelle& cadre, int32_t nGenre) {
  cadre.SetGenre(nGenre);
  cadre.SetModeLibelle(kModeLibelleDedans);
  cadre.SetAlignement(1, 1);
  cadre.styleLibelle.SetFormatSupplementaire(kFormatEllipseFin);
}
}  // namespace

// ---- Layout rectangles

RECT ArrondiRect(const RectTreeMap& r) {
  // Extents that overflow or are not numbers give no pixels.
  auto entier = [](double d) -> LONG {
    // Only a NaN differs from itself.
    if (!(d == d)) return 0;
    // Clamping comes before the cast, since converting a double outside the range of LONG is
    // undefined. With a limit of 1e9, left plus width reaches 2e9 at most, which still fits.
    return LONG(std::clamp(d, -1.0e9, 1.0e9));
  };
  const LONG gauche = entier(floor(r.x)), haut = entier(floor(r.y));
  // The size is rounded by itself, not derived from the far edge: x 10.6 with width 20.7 gives 10
  // to 30, although the exact edge is 31.3. Neighbouring items can thus have a pixel between them.
  return RECT{gauche, haut, gauche + entier(floor(r.dLargeur)), haut + entier(floor(r.dHauteur))};
}

void CItemTreeMap::SetRect(const RectTreeMap& r) { pRect = r; }

RECT CItemTreeMap::RectArrondi() const { return pRect ? ArrondiRect(*pRect) : RECT{}; }

void CItemTreeMap::SetBulle(const wchar_t* pszTexte) {
  std::wstring texte;
  for (const wchar_t* p = pszTexte ? pszTexte : L""; *p; ++p) {
    if (*p == L'\t')
      texte += L"    ";
    else
      texte += *p;
  }
  sBulle.Affecte(texte.c_str());
}

// The block weighs as much as the node's own items together, so the layout can place them as one
// entry beside the child nodes. The rectangle it receives goes to rectPropre, apart from the
// node's whole rect.
double CBlocElementsNoeud::dValeur() const { return m_noeud.dTotalPropre; }
void CBlocElementsNoeud::SetRect(const RectTreeMap& r) { m_noeud.rectPropre = r; }

// ---- Style element

CElementStyleTreeMap::CElementStyleTreeMap(CSourceDPI* source)
    : CElementStyle(source),
      cadreElement(source),
      cadreSelection(source),
      cadreNoeud(source),
      cadreNoeudMarque(source) {
  PrepareCadre(cadreElement, kGenreFond);
  cadreElement.nCouleurFond = ox::kCouleurDefaut2;
  PrepareCadre(cadreSelection, kGenreSelection);
  PrepareCadre(cadreNoeud, kGenreFond);
  cadreNoeud.SetCouleur(ox::kCouleurTexteFenetre);
  // Copied once cadreNoeud is complete, so the marked caption shares its label mode, alignment and
  // text colour. The kind and the line colours are changed after the copy, which would otherwise
  // overwrite them.
  cadreNoeudMarque.Copie(cadreNoeud);
  cadreNoeudMarque.SetGenre(kGenreLigne);
  cadreNoeudMarque.nCouleurLigne = ox::kBlanc;
  cadreNoeudMarque.nCouleur2 = ox::kBlanc;
}

void CElementStyleTreeMap::Ecrit(CFluxMemoire& stream) {
  CElementStyle::Ecrit(stream);
  stream.EcritEntier(kVersionStyleTreeMap);
  const ox::BlocEcrit bloc(stream);
  // The order of the frames, then the two flags, is the record's format: Lit reads them in the
  // same order.
  for (CCadreLibelle* pclCadre : {&cadreElement, &cadreSelection, &cadreNoeud, &cadreNoeudMarque})
    CCadreLibelle::Ecrit(stream, *pclCadre);
  stream.EcritEntier(uint32_t(bDrapeau));
  stream.EcritEntier(uint32_t(bCoussin));
}

void CElementStyleTreeMap::Lit(CFluxMemoire& stream) {
  CElementStyle::Lit(stream);
  const uint32_t nVersion = ox::nLitMot(stream);
  ox::BlocLu bloc(stream);
  bloc.Ouvre();
  LitCadre(stream, cadreElement);
  LitCadre(stream, cadreSelection);
  LitCadre(stream, cadreNoeud);
  // An older record ends after three frames; the marked caption frame and both flags then keep the
  // values they had.
  if (nVersion >= kVersionStyleTreeMap) {
    LitCadre(stream, cadreNoeudMarque);
    bDrapeau = ox::nLitMotSigne(stream);
    bCoussin = ox::nLitMotSigne(stream);
  }
  if (bloc.nTaille() != 0) bloc.Ferme();
  // The background read from the record is replaced by the constructor's value, so a saved item
  // background has no effect.
  cadreElement.nCouleurFond = ox::kCouleurDefaut2;
}

void CElementStyleTreeMap::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  for (CCadreLibelle* pclCadre : {&cadreElement, &cadreSelection, &cadreNoeud, &cadreNoeudMarque}) visit(*pclCadre);
}

// ---- Creation and life

HRESULT CChampTreeMap::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampTreeMap>(ppObjet, &CChampTreeMap::hrInitialise);
}

CChampTreeMap::CChampTreeMap() {
  m_sMasque.Affecte(kMasqueDefaut);
  Focus().bFocusAuClic = true;
}

// The window is destroyed in the body, while the object is still a CChampTreeMap and its members
// exist, so virtual calls made meanwhile still reach this class.
CChampTreeMap::~CChampTreeMap() {
  m_items.clear();
  m_racine.Vide();
  DetruitFenetre();
  LibereRendu();
}

HRESULT CChampTreeMap::hrCreeStyle() {
  // With nothrow, a failed allocation of the element gives null, which is reported as E_FAIL and
  // passed on by hrInitialise.
  auto* pclStyle = new (std::nothrow) CElementStyleTreeMap(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

HRESULT CChampTreeMap::hrInitialise() { return FAILED(hrInitialiseStyle()) ? E_FAIL : S_OK; }

const int32_t* CChampTreeMap::pnGetListeNumeros1() const { return kEvenementsTreeMap; }

// The cast fixes which base address goes into the void pointer; whoever receives it must convert
// it back to CInterfaceChamp.
void* CChampTreeMap::pclCreeInterface() { return static_cast<CInterfaceChamp*>(new CInterfaceChampTreeMap(*this)); }

CVueChamp* CChampTreeMap::pclCreeVue() { return new CVueChampTreeMap_Win32(this); }

CControleur* CChampTreeMap::pclCreeControleur(int32_t nGenre) {
  // The tree map supplies just its own kind of controller; null is returned for other kinds.
  return nGenre == ox::kCompanionKindOwn ? new CControleurTreeMap(this) : nullptr;
}

CVueChampTreeMap_Win32* CChampTreeMap::pclGetVueTreeMap() const {
  return static_cast<CVueChampTreeMap_Win32*>(pclGetVue());
}

CElementStyleTreeMap* CChampTreeMap::pclGetStyleTreeMap() const {
  return static_cast<CElementStyleTreeMap*>(pclGetStyle());
}

void CChampTreeMap::RafraichitVue() {
  if (CVueChampTreeMap_Win32* pclVue = pclGetVueTreeMap()) pclVue->Rafraichit();
}

// ---- Items

CItemTreeMap* CChampTreeMap::pclGetItem(int32_t nIndice) const {
  // An index outside the items gives null, including -1 for no selection, so callers can pass the
  // selected index untested.
  return nIndice >= 0 && nIndice < nGetNombre() ? m_items[size_t(nIndice)].get() : nullptr;
}

int32_t CChampTreeMap::nAjouteElement(const wchar_t* pszNom, uint32_t nCouleur, double dValeur) {
  auto item = std::make_unique<CItemTreeMap>();
  // Negative values become 0. The order of the arguments matters: with 0.0 first, a NaN also gives
  // 0.
  item->dValeurItem = std::max(0.0, dValeur);
  const wchar_t* psz = pszNom ? pszNom : L"";
  item->sNom.Affecte(psz);
  const int32_t nSeparateur = nDernierSeparateur(psz);
  if (nSeparateur >= 0) item->sCheminParent.AffecteN(psz, nSeparateur);
  // With no separator the position is -1, so this points at the start of the text.
  const wchar_t* pszDernier = psz + nSeparateur + 1;
  // Without a colour, both fields keep kCouleurDefaut.
  if (nCouleur != ox::kTreeMapNoColour) item->nCouleur = item->nCouleurInitiale = nCouleur;
  if (const wchar_t* pszFin = wcsstr(pszDernier, L"\r\n")) {
    item->sLibelle.AffecteN(pszDernier, int32_t(pszFin - pszDernier));
    const wchar_t* pszSeconde = pszFin + 2;
    const wchar_t* pszFinSeconde = wcsstr(pszSeconde, L"\r\n");
    // The second line stops at the next line break; what follows it is kept in sNom alone.
    item->sSecondeLigne.AffecteN(pszSeconde,
                                 pszFinSeconde ? int32_t(pszFinSeconde - pszSeconde) : int32_t(wcslen(pszSeconde)));
  } else {
    item->sLibelle.Affecte(pszDernier);
  }
  // The vector owns the items through pointers, so its growth does not move them and the nodes'
  // item pointers stay valid.
  m_items.push_back(std::move(item));
  m_bDispositionValide = 0;
  RafraichitVue();
  return nGetNombre() - 1;
}

void CChampTreeMap::SupprimeElement(int32_t nIndice) {
  if (nIndice < 0 || nIndice >= nGetNombre()) return;
  // The selection stays on the item it designates: none when that one goes, one lower when an earlier one goes.
  int32_t& nSelection = Selection().nIndice;
  // The index is changed directly, without SetIndiceSelectionne, so a removal raises no selection
  // event.
  if (nSelection == nIndice)
    nSelection = -1;
  else if (nSelection > nIndice)
    --nSelection;
  // The hierarchy points at the items: it is built again before the next drawing.
  m_racine.Vide();
  m_items.erase(m_items.begin() + nIndice);
  m_bDispositionValide = 0;
  RafraichitVue();
}

void CChampTreeMap::SupprimeTout() {
  while (!m_items.empty()) m_items.pop_back();
  m_racine.Vide();
  Selection().nIndice = -1;
  m_bDispositionValide = 0;
  RafraichitVue();
}

// Compares whole names, path and second line included, without regard to case. The start is
// zero-based and a negative one counts as 0; a null text finds the first item with an empty name.
int32_t CChampTreeMap::nChercheElement(const wchar_t* pszTexte, int32_t nDebut) const {
  for (int32_t i = std::max(0, nDebut); i < nGetNombre(); ++i)
    if (_wcsicmp(m_items[size_t(i)]->sNom.pszOuVide(), pszTexte ? pszTexte : L"") == 0) return i;
  return -1;
}

int32_t CChampTreeMap::nElementEn(int32_t x, int32_t y) const {
  // After a change of the items the stored rectangles no longer match them, so no item is found
  // until the next layout.
  if (!m_bDispositionValide || !pclGetVue()) return -1;
  for (int32_t i = 0; i < nGetNombre(); ++i) {
    const RECT r = m_items[size_t(i)]->RectArrondi();
    // PtInRect leaves out the right and bottom edges, so a point on a shared edge belongs to one
    // item. An item without a rectangle has an empty one and is never hit.
    if (PtInRect(&r, POINT{x, y})) return i;
  }
  return -1;
}

CObjet* CChampTreeMap::pclGetElementIndice(int32_t nNumero) {
  if (nNumero < 1 || nNumero > nGetNombre())
    throw _CXErrorModule1(ox::kErrorElementNumberOutOfRange, nNumero, CObjet::pszGetNom(), nGetNombre());
  // The number is 1-based, the index given to the element 0-based.
  return new CElementTreeMap(*this, nNumero - 1);
}

void CChampTreeMap::ValeurModifiee() {
  m_bDispositionValide = 0;
  RafraichitVue();
}

// Borrows the highlight's repaint; the selection itself does not change.
void CChampTreeMap::ElementModifie(int32_t nIndice) { AfficheSurbrillance(nIndice, true); }

// ---- Highlight

void CChampTreeMap::MarqueChemin(const wchar_t* pszChemin) {
  m_sCheminMarque.Affecte(pszChemin ? pszChemin : L"");
  const wchar_t* psz = m_sCheminMarque.pszOuVide();
  // One pass both sets and clears: every node of that name is marked, ignoring case, and the
  // others lose their mark.
  m_racine.PourChaque([psz](CNoeudTreeMap& noeud) { noeud.bMarque = _wcsicmp(noeud.sNom.pszOuVide(), psz) == 0; });
  RafraichitVue();
}

void CChampTreeMap::MarqueCheminEtParents(const wchar_t* pszChemin) {
  m_sCheminMarque.Affecte(pszChemin ? pszChemin : L"");
  m_racine.PourChaque([](CNoeudTreeMap& noeud) { noeud.bMarque = false; });
  // The path from the root to the first node of that name, the root left out.
  std::vector<CNoeudTreeMap*> chemin;
  const wchar_t* psz = m_sCheminMarque.pszOuVide();
  // A depth-first search that uses chemin as a stack: a node is pushed before its subtree is
  // searched and popped if nothing is found there. If A holds B and C, a search for C pushes A,
  // pushes and pops B, then pushes C, leaving A and C. It is a std::function so that it can call
  // itself.
  std::function<bool(CNoeudTreeMap&)> cherche = [&](CNoeudTreeMap& noeud) {
    for (auto& enfant : noeud.enfants) {
      chemin.push_back(enfant.get());
      if (_wcsicmp(enfant->sNom.pszOuVide(), psz) == 0 || cherche(*enfant)) return true;
      chemin.pop_back();
    }
    return false;
  };
  // Without a match the stack is empty again and all marks stay cleared.
  if (cherche(m_racine))
    for (CNoeudTreeMap* pclNoeud : chemin) pclNoeud->bMarque = true;
  RafraichitVue();
}

// ---- Selection

void CChampTreeMap::Selectionne(int32_t nIndice, bool bNotifie) {
  // SetIndiceSelectionne notifies on exactly 1. The index is not checked against the items here,
  // so the caller must do it, as the Value property does.
  Selection().SetIndiceSelectionne(nIndice, bNotifie ? 1 : 0, 0);
}

// Reached through a selection with notify. It raises the event and accepts, so the new index stays
// selected.
bool CChampTreeMap::bAccepteSelection() {
  nEnvoieNotification(ox::kEventTreeMapSelection);
  return true;
}

// The on or off flag is not used: either way the view redraws the item. Without a view or for an
// unknown index nothing happens.
void CChampTreeMap::AfficheSurbrillance(int32_t nIndice, bool) {
  CVueChampTreeMap_Win32* pclVue = pclGetVueTreeMap();
  CItemTreeMap* pclItem = pclGetItem(nIndice);
  if (!pclVue || !pclItem) return;
  pclVue->RedessineElement(*pclItem);
}

// ---- Painting and size

void CChampTreeMap::Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) {
  CVueChampTreeMap_Win32* pclVue = pclGetVueTreeMap();
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // Exactly 1000 items are still drawn at once; 1001 are deferred, provided the view has no image
  // yet and the parent window is visible.
  if (pclVue && nGetNombre() > ox::kTreeMapDeferredItems && !pclVue->bAImage() && pclFenetre &&
      pclFenetre->hGetHwnd() && IsWindowVisible(pclFenetre->hGetHwnd()) && hGetHwnd()) {
    // The message is posted, not sent, so it is handled after this painting has returned. The
    // deferred state lasts just for the base painting below.
    PostMessageW(hGetHwnd(), ox::kMessageTreeMapDeferred, 0, 0);
    pclVue->SetDiffere(true);
    CChampSelectionnable::Peint(contexte, bPrepare, hRegion);
    pclVue->SetDiffere(false);
    return;
  }
  CChampSelectionnable::Peint(contexte, bPrepare, hRegion);
}

void CChampTreeMap::CadreModifie(int32_t dx, int32_t dy) {
  // Only a valid layout is recomputed for the new size; an invalid one is left as it is.
  if (m_bDispositionValide) CalculeDisposition();
  // The image belongs to the previous size, so it is dropped before the base class handles the
  // change.
  if (CVueChampTreeMap_Win32* pclVue = pclGetVueTreeMap()) pclVue->LibereImage();
  CChampSelectionnable::CadreModifie(dx, dy);
}

// ---- Tooltips

const wchar_t* CChampTreeMap::pszBulleCourante() const {
  // An empty current tooltip falls back to the control's own.
  return m_sBulleCourante.bVide() ? pszGetBulle() : m_sBulleCourante.psz();
}

void CChampTreeMap::SetBulleCourante(const wchar_t* pszTexte) { m_sBulleCourante.Affecte(pszTexte ? pszTexte : L""); }

// ---- Properties

const ox::PropertyTable& CChampTreeMap::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampTreeMap>(
      CChampSelectionnable::ProprietesClasse(),
      // No entry of the tree map lays it out; its view redraws for the property written.
      [](CChampTreeMap&) {},
      [](CChampTreeMap& treeMap, Property nPropriete) {
        if (CVueChamp* pclVue = treeMap.pclGetVue()) pclVue->Redessine(nPropriete, 0, 0);
      },
      {
          // The selected item's number, 0 for none; 0 and -1 select none, a number past the items changes
          // nothing. The selection shows itself.
          {Property::Value,
           [](CChampTreeMap& treeMap, CValeur& resultat) { resultat.SetEntier(treeMap.nGetIndiceSelectionne() + 1); },
           [](CChampTreeMap& treeMap, CValeur& valeur) {
             // The property is 1-based and the index 0-based: writing 3 selects index 2. Selecting
             // without notify means that a write raises no event.
             const int32_t n = nValeurEntier(valeur);
             if (n == 0 || n == -1)
               treeMap.Selectionne(-1, false);
             else if (n >= 1 && n <= treeMap.nGetNombre())
               treeMap.Selectionne(n - 1, false);
           }},
          {Property::InputMask,
           [](CChampTreeMap& treeMap, CValeur& resultat) { resultat.SetChaine(treeMap.m_sMasque.pszOuVide()); },
           [](CChampTreeMap& treeMap, CValeur& valeur) {
             // Declared outside the call so that text placed in it during the conversion lasts
             // until Affecte has run.
             CValeur porteur;
             treeMap.m_sMasque.Affecte(pszValeurEnChaine(valeur, porteur));
           },
           ox::PropertyEffect::Repaint},
      });
  return table;
}

// ---- Description record

void CChampTreeMap::SauveDescriptionType(CFluxMemoire& flux) {
  SauveDescription(flux, this);
  flux.EcritEntier(kVersionTreeMap);
  const ox::BlocEcrit bloc(flux);
  // These four fields and their order are the record's format; a new one goes at the end, with a
  // higher version.
  flux.EcritEntier(uint32_t(Selection().nOption));
  flux.EcritEntier(uint32_t(m_nModeLibelle));
  flux.EcritChaineUTF8(m_sMasque.psz(), true);
  flux.EcritEntier(uint32_t(m_bAffichePourcentage));
}

void CChampTreeMap::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  const uint32_t nVersion = nLitVersion(flux, kVersionTreeMapMin, kVersionTreeMapMax);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  // The option is in every accepted version, the others from their thresholds on. A 1502 record
  // sets the option and the label mode; a new control then keeps its default mask and shows
  // percentages.
  Selection().nOption = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionModeLibelle) m_nModeLibelle = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionMasque) ox::LitTexte(flux, m_sMasque);
  if (nVersion >= kVersionPourcentage) m_bAffichePourcentage = ox::nLitMotSigne(flux);
  if (bloc.nTaille() != 0) bloc.Ferme();
}
