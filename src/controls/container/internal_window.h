// CChampFenInterne: the internal-window control (types 31 and 32), which shows the controls of another window's
// description as its own children.
#ifndef CONTROLS_CONTAINER_INTERNAL_WINDOW_H_
#define CONTROLS_CONTAINER_INTERNAL_WINDOW_H_

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <unordered_set>

#include <ox220obj/container_interface.h>

#include "controls/base/control_type.h"
#include "controls/base/hosting_element.h"
#include "controls/base/internal_window_host.h"
#include "controls/container/container_base.h"
#include "controls/container/container_interface.h"
#include "controls/container/internal_window_controller.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "draw/effects/value_list.h"

class CFenetre;
class CObjetComposante;
class IMachineVirtuelle;
class CDefilementPages;
class CDescriptionPage;
class CPageFenInterne;
class CListeAgencements;
struct PagesFenInterne;
namespace ox {
struct InternalWindowLayouts;
}

namespace ox {
inline constexpr int32_t kInternalWindowType = ox::nIdType(ox::ControlType::InternalWindow);
inline constexpr int32_t kEmbeddedInternalWindowType = ox::nIdType(ox::ControlType::InternalWindowLocked);
inline constexpr int32_t kInternalWindowTypeText = 7299;
// The description's versions: the lowest and highest read, the one written, and where each field came in.
inline constexpr uint32_t kInternalWindowVersion = 911;
inline constexpr uint32_t kInternalWindowVersionLowest = 900;
inline constexpr uint32_t kInternalWindowVersionHighest = 999;
// The errors of the internal window: it holds an internal window that shows it again; it could not be loaded.
inline constexpr uint32_t kErrorInternalWindowLoop = 10157;
inline constexpr uint32_t kErrorInternalWindowNotLoaded = 10401;
// Load errors that the control keeps to itself.
inline constexpr uint32_t kErrorSilentLoad1 = 1025;
inline constexpr uint32_t kErrorSilentLoad2 = 10136;
// A change of the internal window from inside one of its load events; a change that could not load the window.
inline constexpr uint32_t kErrorInternalWindowEventRunning = 10206;
inline constexpr uint32_t kErrorInternalWindowChange = 10024;
// A change that loaded nothing because it named no window.
inline constexpr uint32_t kErrorInternalWindowNoName = 10459;
// The pages of a paged control that takes them from its data source: the program may not add, insert, delete
// them nor change their window.
inline constexpr uint32_t kErrorInternalWindowPagesShown = 10479;
// A page-language call on an internal window that has no pages.
inline constexpr uint32_t kErrorInternalWindowNoPages = 10474;
// The display mode of a paged control that shows all its pages at once.
inline constexpr int32_t kInternalWindowAllPages = 1;
// The first further argument of the language call that changes the window: after the control and the window name.
inline constexpr int32_t kFirstWindowParameter = 3;
// The stored parameters of a host's window are handed from this index of the call that opened it.
inline constexpr int32_t kFirstStoredParameter = 2;
// The last argument index that a call hands to the new window's initialisation.
inline constexpr int32_t kLastWindowParameter = 255;
// Pages asked of an internal window that is not paged.
inline constexpr uint32_t kErrorInternalWindowNotPaged = 10486;
// The control's own events: after a new window was loaded, before the current one is released.
inline constexpr int32_t kEventAfterWindowLoad = 173;
inline constexpr int32_t kEventBeforeWindowRelease = 174;
inline constexpr int32_t kEventResizeInternal = 33;
// A paged control changed page (the same number, for a paged control).
inline constexpr int32_t kEventPageChanged = 33;

// The options that the hosts that build the control set (the others pass through).
namespace internal_window {
inline constexpr uint32_t kNoLinkOnCreation = 0x1;   // with kKeepLink: no window link made with the window
inline constexpr uint32_t kWindowSize = 0x2;         // the control takes the size read from the window
inline constexpr uint32_t kSourceHandle = 0x4;       // the source hands out a handle for the description
inline constexpr uint32_t kWindowPlacement = 0x8;    // the 96-dpi size and anchoring rules come from the window
inline constexpr uint32_t kNoTemporaryStyle = 0x20;  // no temporary style element while the window is copied
inline constexpr uint32_t kKeepLink = 0x80;          // the window link stays when the window is released
inline constexpr uint32_t kNotIndexedEarly = 0x100;  // not indexed while the parent window is being built
inline constexpr uint32_t kInterfaceAnswersAtOnce = 0x200;
// Detached: no closing check, children detached from, registration with nor context release by the parent window;
// the control keeps its own caption over a copied window.
inline constexpr uint32_t kDetached = 0x400;
inline constexpr uint32_t kChildrenVisibility = 0x800;  // the children's native windows follow their visibility
inline constexpr uint32_t kNoHostNotice = 0x1000;
// The content of a table's cell: out of the name indexes, opened at its own designed size, and named after its row.
inline constexpr uint32_t kTableCell = 0x2000;
inline constexpr uint32_t kTemplateColour = 0x8000;
inline constexpr uint32_t kTemplateThroughHost = 0x10000;
// Made in a control: opened at the window's own size (with kWindowSize), and keeping its window link.
inline constexpr uint32_t kOwnSizeOpening = 0x40;
inline constexpr uint32_t kInControlKeepsLink = 0x4000;  // also: the full name is the control's own name
static_assert(kTemplateThroughHost == ox::kOptionFenInterneParHote &&
              kNotIndexedEarly == ox::kOptionFenInterneEdition && kTableCell == ox::kOptionFenInterneCellule);
// The colour codes of an inner control's background that leave the control's own.
inline constexpr uint32_t kColourDefault = 0xFF000000;
inline constexpr uint32_t kColourNone = 0xFFFFFFFF;
inline constexpr uint32_t kColourNotTaken = 0xFBADC0DE;
}  // namespace internal_window

// The state of an internal-window control: what it shows and how it loads it.
struct InternalWindowState {
  uint64_t nIdentifiant = 0;
  uint64_t nIdentiteEvenements = 0;
  bool bIncorpore = false;
  int32_t nOptionGabarit = 1;
  CChaine sNomFenetre;
  CFenetre* pclFenetreChargee = nullptr;  // counted
  CChaine sNomFenetreChargee;
  void* pclContexteDonnees = nullptr;
  bool bContexteIndependant = false;
  int32_t nLargeurVirtuelle96 = 0;
  int32_t nHauteurVirtuelle96 = 0;
  bool bTailleVirtuelleNonFixee = true;
  int32_t nPlanCourant = 0;
  bool bChargement = false;
  bool bCreationEnfants = false;
  bool bEvenementEnCours = false;
  // The creation chose a layout before the window took its controls' notifications: the event waits for them.
  bool bAgencementAAnnoncer = false;
  int32_t anEcartsTaille[4] = {};
  int32_t nMargeX = 0;
  int32_t nMargeY = 0;
  IMachineVirtuelle* pclSource = nullptr;
  uint32_t nIdentifiantDescription = 0;
  CXError erreurChargement;
  uint32_t nOptions = 0;
  // The control was read from a description, whose style it keeps over the windows it shows.
  bool bStyleDecrit = false;
  int32_t nOptionFacade = 0;
  bool bImpression = false;
  bool bModeNomAlternatif = false;
  CChaine sNomAlternatif;
  CChamp* pclChampReference = nullptr;
  bool bPagine = false;
  int32_t nOptionPagine = 1;
  bool bGlissementVertical = false;
  int32_t nGenreTransition = 3;
  bool bInitialisationPropreSautee = false;
  int64_t nNombreElements = -1;
  bool bOptionElementCourant = false;
  uint32_t nCouleurFond = internal_window::kColourNotTaken;
  RECT rcExclu{};
  int32_t nValeurHoteAgencements = 0;
  uint32_t nOptionsModification = 0;
  // The control that the internal-window control was made in and shows its window for (not owned; it outlives
  // the internal-window control), with what that control asked: the library loaded first, and a second name.
  CChamp* pclChampHote = nullptr;
  bool bBibliothequeDemandee = false;
  CChaine sSecondNom;
};
}  // namespace ox

// A container whose children come from a window description: type 31 names an internal window, looked up by name
// when the host window opens and copied in; type 32 holds its children in its own description (an internal
// window's description is a window whose only control is such a control, named after the window). The control
// keeps its own name, position, size and anchoring; the rest comes from the window.
// A paged control shows a sequence of pages, one at a time, that the user swipes between and the program adds,
// inserts, deletes and goes to. Each page is shown by a page control: a copy of the paged control, in its own
// container, whose paging host is the paged control and which loads the page's window.
class CChampFenInterne : public CChampConteneurBase,
                         public ox::ControleFenetreInterne,
                         public ox::FenetreInterneHebergee,
                         public ox::ElementHote {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampFenInterne();
  ~CChampFenInterne() override;

  int32_t nGetType() const override {
    return m_fen.bIncorpore ? ox::kEmbeddedInternalWindowType : ox::kInternalWindowType;
  }
  int32_t nGetIdTexteType() const override { return ox::kInternalWindowTypeText; }
  const int32_t* pnGetListeNumeros1() const override;
  const int32_t* pnGetListeNumeros2() const override;
  OX_PROPERTY_TABLE
  void* OXTHISCALL pclCreeInterface() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;

  ox::InternalWindowState& EtatFenetre() { return m_fen; }
  bool bIncorpore() const { return m_fen.bIncorpore; }
  void SetIncorpore(bool bIncorpore) { m_fen.bIncorpore = bIncorpore; }
  const wchar_t* pszGetNomFenetre() const { return m_fen.sNomFenetre.pszOuVide(); }
  const wchar_t* pszGetNomFenetreChargee() const { return m_fen.sNomFenetreChargee.pszOuVide(); }
  CFenetre* pclGetFenetreChargee() const { return m_fen.pclFenetreChargee; }
  CChamp* pclGetFenetreInterneAffichee() override;
  bool bHebergeFenetreInterne() override { return m_fen.pclFenetreChargee != nullptr; }
  // The hold flag: while the control keeps the children of its own description (type 32), it neither loads
  // another window nor releases the one it shows.
  bool bRetenue() const { return m_fen.bIncorpore; }
  // A control that stands in for a host's control, or that keeps out of the indexes while its window is built,
  // keeps its children out of the search by name.
  bool bEnfantsVisibiliteDirecte() override { return (m_fen.nOptions & ox::internal_window::kChildrenVisibility) != 0; }
  // The content of a table's cell stays out of the name indexes.
  bool bHorsIndexNoms() override { return (m_fen.nOptions & ox::internal_window::kTableCell) != 0; }
  bool bEnfantsHorsRecherche() override {
    return m_fen.pclChampReference != nullptr || (m_fen.nOptions & ox::internal_window::kNotIndexedEarly) != 0;
  }
  uint32_t nGetOptions() const { return m_fen.nOptions; }
  // What a host of the drawing layer (`CHoteFenInterne`) asks of the control it makes.
  void AjouteOptionsHote(uint32_t nOptions) override { m_fen.nOptions |= nOptions; }
  bool bChargeFenetreHote(const wchar_t* pszNom, CXError* pclErreur) override {
    return bChargeFenetre(pszNom, pclErreur);
  }
  void SetChampHote(CChamp* pclHote) override { m_fen.pclChampHote = pclHote; }
  CChamp* pclGetChampHoteFenInterne() override { return m_fen.pclChampHote; }
  // Made for a host control, the control is the hosting element of the controls of its window: it takes part while
  // its host is enabled, and the host stands for it.
  ox::ElementHote* pclGetElementHote() override { return m_fen.pclChampHote ? this : nullptr; }
  bool bTraiteChamp(CChamp& champ, int32_t nSujet) override;
  bool bActivationHote() override;
  CChamp* pclChampRepresentant() override { return m_fen.pclChampHote; }
  void SetOptions(uint32_t nOptions) { m_fen.nOptions = nOptions; }
  void SetSource(IMachineVirtuelle* pclSource) { m_fen.pclSource = pclSource; }
  void SetNomAlternatif(const wchar_t* pszNom, bool bMode);

  // What the controller asks.
  uint32_t nGetOptionsFenetreInterne() override { return m_fen.nOptions; }
  uint64_t nGetSecondIdentifiant() override { return m_fen.nIdentifiant; }
  // Its own identifier, its second one (from its full name) and the identity its events run under.
  bool bAccepteIdentifiant(uint64_t nIdentifiant) const {
    return nIdentifiant == nGetIdentifiant() || (m_fen.nIdentifiant != 0 && nIdentifiant == m_fen.nIdentifiant) ||
           (m_fen.nIdentiteEvenements != 0 && nIdentifiant == m_fen.nIdentiteEvenements);
  }
  void ApresTaille() override;

  // Names the window and, unless the control is type 32, loads it at once; an error is kept to itself.
  void ChargeFenetreNommee(const wchar_t* pszNom);
  // A window object made from the description of the window name (the caller owns it), or null; the error object,
  // when given, tells why.
  CFenetre* bOuvre(IMachineVirtuelle* pclSource, CXError* pclErreur);
  // Opens the window of the window name and makes its controls the control's children.
  bool bOuvreFenetreSource(CXError* pclErreur);
  // Copies the contents of the loaded window's inner control into the control.
  bool bPrendContenuFenetre(CChamp& interieur, CXError* pclErreur);
  // Lets the loaded window object go.
  void LibereFenetreChargee();
  // Replaces the internal window at run time: the before-release event, the release, the load, the new window's
  // initialisation and the after-load event; false with the error when refused or when the window could not be
  // loaded. The new window's initialisation gets the further arguments of the language call (from
  // kFirstWindowParameter) or the list of values, when one is given, and otherwise runs without parameters.
  bool bChargeFenetre(const wchar_t* pszNom, CObjetComposante* pclAppel, const CListeValeurs* pclParametres,
                      CXError* pclErreur);
  bool bChargeFenetre(const wchar_t* pszNom, CXError* pclErreur) {
    return bChargeFenetre(pszNom, nullptr, nullptr, pclErreur);
  }
  // Releases the current window and its children; false when refused (type 32, or the closing check).
  bool bLibereFenetre();
  // The internal window's initialisation with parameters: the values go to the window of the control in order,
  // then event 0 runs with their count; true at once when the window was initialised already.
  bool bInitialiseAvecParametres(CObjetComposante* pclAppel, const CListeValeurs* pclParametres, CXError* pclErreur,
                                 int32_t nPremier);
  // The initialisation when the host window opens and after a change without parameters: event 0 once, with the
  // stored parameters when a host gave some; false when the control lost its native window.
  bool bInitialise(CXError* pclErreur);
  void ExecuteInitialisation() override;
  // The initialisation as its host window opens: the controls of the window it shows first, in the container's
  // order (a group, or an internal window, among them with its own), then its own; it stops at the first of them
  // that refuses, and then its own does not run. The set holds the controls initialised already: each one that it
  // initialises joins it, and none in it is initialised again.
  bool bInitialiseAvecEnfants(std::unordered_set<CChamp*>& inities);
  // The internal window's closing check: event 2 once it was initialised; the control stays initialised while an
  // event of its own window runs. It never refuses.
  bool bAutoriseFermeture();
  bool bAccepteFermetureFenetre() override { return bAutoriseFermeture(); }
  bool bFenetreInitialisee() const { return m_bInitialisationNotifiee; }
  // The parameters that a host stores for the internal window's initialisation (a tab pane's, a window opened in
  // the control); null clears them.
  void SetParametresStockes(const CListeValeurs* pclParametres);
  const CListeValeurs* pclGetParametresStockes() const { return m_pclParametres.get(); }
  // The name that the window-name property answers: the loaded window's while a load event runs.
  const wchar_t* pszNomFenetrePropriete() const;

  // The internal window's data context when it has one of its own.
  void* pclGetContexteDonnees() override;
  // With kOwnNameOnly, the control's name alone.
  void GetNomComplet(CChaine& sDestination) override;

  // The control that a host lets the internal window stand in for: its DPI becomes the control's. Setting it
  // rescales the control and its children when the DPI changes.
  void SetChampReference(CChamp* pclReference);
  int32_t nGetDpi(int32_t nMode) override;

  // The plane that the control shows of its children: while the host window is built, a type 31 control keeps
  // the planes of its own description.
  int32_t nGetCoucheCourantePropre() override { return m_fen.nPlanCourant; }
  bool bPlansPropres();
  // Shows the children of the plane and hides those of the old one, in one batch.
  void SetPlanAffiche(int32_t nPlan);

  // In paged mode a name is looked for in the current page first, then among the control's own children.
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;

  // Names: the control answers its own name and, type 31, the loaded window's.
  void IndexeEnfantsDans(CConteneurChamps& conteneur) override;
  void DesindexeEnfantsDans(CConteneurChamps& conteneur) override;

  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;
  void OnFenetreCreee() override;
  void PrepareAffichage() override;

  // ---- Pages. Indexes count from 0; the current page is the pending one while a change is under way.
  // A paged control that shows its pages itself (a page control has a paging host).
  bool bEstHotePages() const { return m_fen.bPagine && !m_pclHotePagination; }
  CChampFenInterne* pclGetHotePagination() const { return m_pclHotePagination; }
  void SetHotePagination(CChampFenInterne* pclHote) { m_pclHotePagination = pclHote; }
  PagesFenInterne& Pages() { return *m_pclPages; }
  CDefilementPages& DefilementPages();
  int32_t nGetNbPages() const;
  CDescriptionPage* pclGetDescriptionPage(int32_t nIndice) const;
  // The index of the new page.
  int32_t nAjoutePage(const wchar_t* pszNom, const CListeValeurs* pclParametres);
  // An index beyond the last page appends.
  void InserePage(const wchar_t* pszNom, int32_t nIndice, const CListeValeurs* pclParametres);
  // -1 deletes the current page; false for an index outside the pages.
  bool bSupprimePage(int32_t nIndice);
  void SupprimeToutesPages();
  // The current page shows another window (a page is added when there is none); the control's window name follows.
  bool bChangeFenetrePage(const wchar_t* pszNom, const CListeValeurs* pclParametres);
  // Shows the page, the index clamped to the pages; nothing without pages.
  void AllerPage(int32_t nIndice);
  // Slides to the next (1) or the previous (0) page: 1, or 0 at the end (the page bounces) or while a slide runs.
  int32_t nPageSuivantePrecedente(int32_t nDirection);
  // The current page (the pending one first), -1 for none.
  int32_t nGetPageCourante() const;
  // The page control of the current page, or null.
  CChampFenInterne* pclGetChampPageCourante();
  // Whether the pages come from the control's data source.
  bool bPagesDeSource() const { return nGetModeAffichage() == ox::kInternalWindowAllPages; }
  // Binds the pages to the data source (pages from the source only): with the data source text, the window name
  // and display mode 1; true and nothing for a control whose pages come from the program.
  bool bLieSource(uint32_t nDrapeaux, CXError* pclErreur);
  // The pages read again from the bound source, in one of the binding's refresh modes.
  bool bRelitSource(int32_t nMode);
  // The page that shows the binding's current element, -1 for none.
  int32_t nPageElementCourant();
  // Whether the pages are read from the data source through a binding that holds.
  bool bPagesLiees() const;
  // The pages that the swipe turns: with a bound source, its records, read as pages or not yet.
  int32_t nGetNbPagesSource();
  // Reads the records of a bound source up to the page (nothing for pages already read or from the program).
  void LitPagesJusqua(int32_t nIndice);
  // Makes the page's record the source's current one (pages read from a source only).
  void PositionneSurPage(int32_t nIndice);
  // A saved position of the bound source's current record, -1 for none or for pages from the program; and that record
  // made current again, the position given back.
  int32_t nNoteElementCourant();
  void RetablitElementCourant(int32_t nPosition);
  // The saved positions of the pages' records go back to the source.
  void LibereElementPage(int32_t nIndice);
  void LibereElementsPages();
  // The page being loaded into a page control, while it loads.
  void SetPageEnChargement(CPageFenInterne* pclPage);
  // Runs the control's event for a page's window, with the page pending; nothing while an event of the control
  // runs.
  void ExecuteEvenementPage(int32_t nEvenement, int32_t nIndice, CFenetre* pclFenetrePage);
  // The swipe's mouse: a page control hands it to its paging host.
  bool bSourisPage(UINT nMessage, POINT point) override;
  // A load error of a page, reported to the control's window.
  void SignaleErreurPage(const CXError& erreur);
  bool bChargement() const { return m_fen.bChargement; }
  void SetChargement(bool bChargement) { m_fen.bChargement = bChargement; }

  // ---- The size-dependent layouts: those of the control's description, or of the window it loaded; with two or
  // more, the control's size chooses among them as a window's size does.
  CListeAgencements* pclGetAgencements() const;
  // The set, made empty when the control has none.
  CListeAgencements& Agencements();
  bool bAAgencementsPropres() override;
  void RecoitModeAgencement(int32_t nMode) override;
  // (kind of the request, the width at 96 dpi for kAgencementPropreLargeur) switches to the layout that suits the
  // control's size when it is not the current one; the creation raises the layout event after.
  void AppliqueAgencementPropre(int32_t nGenre, int32_t nLargeur96);
  // Raises the layout event that the creation held back while the window took no notifications yet.
  void AnnonceAgencementCreation();

  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void SauveEnregistrement(CFluxMemoire& flux) override { SauveDescriptionType(flux); }
  void ChargeEnregistrement(CFluxMemoire& flux) override { ChargeDescriptionType(flux); }

 private:
  // The container's own description: the common part, the children and the extension.
  void SauveCommeConteneur(CFluxMemoire& flux) { CChampConteneurBase::SauveDescriptionType(flux); }
  void ChargeCommeConteneur(CFluxMemoire& flux) { CChampConteneurBase::ChargeDescriptionType(flux); }
  // The preparation that every creation runs first: the background colour, then the window loaded.
  void PrepareCreation();
  // Runs one of the control's own events under its event identity; false when the control lost its window.
  bool bExecuteEvenement(int32_t nEvenement);
  // The load events, guarded against a change from inside either (10206): after the load, before the release
  // (true at once without a loaded window).
  bool bEvenementGarde(int32_t nEvenement, CXError* pclErreur);
  bool bEvenementApresChargement(CXError* pclErreur);
  bool bEvenementAvantLiberation(CXError* pclErreur);
  // What the preparation of a change records for the load: where the native window goes, the size before the
  // change, and whether the focus was inside the control.
  struct EtatChangement {
    HWND hParent = nullptr;
    int32_t nLargeur = 0;
    int32_t nHauteur = 0;
    bool bFocusDedans = false;
  };
  // The checks, the before-release event and the release that precede a change; false when refused.
  bool bPrepareChangement(EtatChangement& etat, CXError* pclErreur);
  // After a change: the children's initialisation and their native windows, event 14 unless the control skips its
  // own initialisation.
  void InitialiseEnfantsApresChangement();
  // Before a change's own initialisation: each control of the new window runs its initialisation; false, with the
  // error, when a nested internal window refuses or fails.
  bool bInitialiseDescendants(CXError* pclErreur);
  // The remembered values of the window's controls, put back after a load.
  void RestaureValeursDescendants();
  void CreeFenetresDescendants();
  // Once their native windows exist, the controls of the new window end their creation as those of a window that
  // opens do, unless the control skips its own initialisation.
  void TermineCreationDescendants();
  // The children of a window shown at another size than its design size follow their anchoring by the difference.
  void AppliqueEcartsTaille();
  // Whether the window's current control lies in the control.
  bool bFocusDedans();
  // The layouts block of the description: a zero word, the presence word, then the set in a sized block.
  void EcritAgencements(CFluxMemoire& flux) const;
  void LitAgencements(CFluxMemoire& flux);
  // The control takes a copy of the set (none when it holds fewer than two layouts).
  void CopieAgencements(const CListeAgencements* pclSource);
  // The second name under which the control is indexed: the loaded window's, for type 31; null for none.
  const wchar_t* pszGetAlias() const;
  void RetireAlias(CConteneurChamps& conteneur);
  IMachineVirtuelle* pclChoisitSource(IMachineVirtuelle* pclDonnee);
  // Whether the window holds an internal-window control that shows one of the windows being opened.
  bool bBoucleFenetres(CFenetre& fenetre, CXError* pclErreur);

  // The first page of a paged control, made with its window when its window name names one.
  void AjoutePremierePage();
  // Whether the control lies in a paged control's container: it is one of its page controls.
  bool bDansHotePages() const;
  void LiberePages();

  ox::InternalWindowState m_fen;
  std::unique_ptr<CListeValeurs> m_pclParametres;  // the stored parameters; null for none
  std::unique_ptr<PagesFenInterne> m_pclPages;
  CChampFenInterne* m_pclHotePagination = nullptr;              // the paged control of a page control; not counted
  bool m_bRecherchePage = false;                                // a name is being looked for in the current page
  std::unique_ptr<ox::InternalWindowLayouts> m_pclAgencements;  // null while the control has no layouts
};

// The internal window's interface object: the container base's operations, then its own.
class CInterfaceChampFenInterne : public CInterfaceChampAvecEnfants {
 public:
  explicit CInterfaceChampFenInterne(CChampFenInterne& fenetre);
  CChampFenInterne& Fenetre() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_INTERNAL_WINDOW_TYPE_SLOTS, 170);
};

namespace ox {
// The options of `pclCreeFenetreInterneChamp`.
namespace internal_window_in_control {
inline constexpr int32_t kLoadLibrary = 0x1;  // the runtime's compiled library is loaded first (kept)
inline constexpr int32_t kKeepSecondName = 0x2;
inline constexpr int32_t kOwnSize = 0x4;  // opened at the window's own size, no library loaded for it
inline constexpr int32_t kLoadLibraryToo = 0x10;
inline constexpr int32_t kParentsWindow = 0x20;  // the control and its children belong to the parent's window
inline constexpr int32_t kCentred = 0x40;        // centred in the parent
inline constexpr int32_t kKeepWindowLink = 0x80;
}  // namespace internal_window_in_control
// The reading order that a control made in a right-to-left parent takes.
inline constexpr int32_t kLectureDroiteAGaucheFenInterne = 2;
// The position of a control that is not placed yet, at 96 dpi.
inline constexpr int32_t kPositionNonPlacee = -4000;
}  // namespace ox

// Makes an internal-window control inside the parent control, opens the named internal window in it and answers
// it; null when it cannot be made. Its native window is a child of the parent's, its size follows the parent's,
// and the parent is recorded as its host.
CChampFenInterne* pclCreeFenetreInterneChamp(const wchar_t* pszNomFenetre, const wchar_t* pszSecondNom,
                                             int32_t nOptions, CChamp* pclParent);

#endif  // CONTROLS_CONTAINER_INTERNAL_WINDOW_H_
