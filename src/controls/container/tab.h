// CChampOnglet: the tab control (type 16): a strip of headers and, beside it, the page of the current pane.
#ifndef CONTROLS_CONTAINER_TAB_H_
#define CONTROLS_CONTAINER_TAB_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "controls/base/control_type.h"
#include "controls/base/property_table.h"
#include "controls/base/standard_controller.h"
#include "controls/base/tab_keyboard.h"
#include "controls/container/tab_base.h"
#include "core/strings/wide_string.h"

class CElementStyleOngletBase;
class CListeValeurs;
class CVoletOnglet;
class CXError;

namespace ox {
inline constexpr int32_t kTabType = ox::nIdType(ox::ControlType::Tab);
inline constexpr int32_t kTabTypeText = 751;
// The default caption of a new pane.
inline constexpr int32_t kTabDefaultCaptionText = 8032;
// The description and the versions that added fields.
inline constexpr uint32_t kTabVersion = 608;
inline constexpr uint32_t kTabVersionLowest = 601;
inline constexpr uint32_t kTabVersionHighest = 701;
inline constexpr uint32_t kTabVersionBlock = 602;
inline constexpr uint32_t kTabVersionImageStates = 603;
inline constexpr uint32_t kTabVersionTransition = 604;
inline constexpr uint32_t kTabVersionStripMode = 605;
inline constexpr uint32_t kTabVersionDynamic = 606;
inline constexpr uint32_t kTabVersionIndent = 607;
inline constexpr uint32_t kTabVersionMaximumLength = 608;
// The events of a tab: a pane added by the add button, a dynamic pane closed.
inline constexpr int32_t kEventTabPaneAdded = 235;
inline constexpr int32_t kEventTabPaneClosed = 236;
// A value given to a pane that does not exist or cannot be selected.
inline constexpr uint32_t kWarningPaneNotSelectable = 10616;
// Sides of the strip.
enum TabOrientation : int32_t { kStripTop = 0, kStripBottom = 1, kStripLeft = 2, kStripRight = 3 };
// Layout kinds of the strip.
enum StripKind : int32_t {
  kStripRows = 0,       // one or more rows
  kStripThree = 1,      // at most three headers, each half the strip, from the first visible one
  kStripNone = 2,       // no strip
  kStripScrolling = 3,  // one row that scrolls between two arrows
};
// Lengths of the strip at 96 dpi.
inline constexpr int32_t kTabHeightInitial = 20;
inline constexpr int32_t kStripSpacing = 2;
inline constexpr int32_t kArrowSideMaximum = 32;
inline constexpr int32_t kArrowInset = 2;
inline constexpr int32_t kArrowReserve = 32;
inline constexpr int32_t kNewPaneButtonLength = 34;
inline constexpr int32_t kCloseCrossWidth = 16;
inline constexpr int32_t kCloseCrossGap = 2;
inline constexpr int32_t kTabExtraLength = 2;
inline constexpr int32_t kTabMarginDynamic = 4;
inline constexpr int32_t kTabSlackMaximum = 4;
// The state word's flag under which a value of 0 selects the first pane and the strip is not refreshed at once.
inline constexpr int32_t kTabStateFlagNumberFromZero = 0x20;
// The option word's bit that says the headers are as long as their own content.
inline constexpr uint32_t kTabOptionUnevenWidths = 0x40;
}  // namespace ox

class CChampOnglet;

// The tab's controller: a press on a header activates its pane; Ctrl+Tab, Ctrl+Shift+Tab, Home and End move
// between the panes; the strip follows the control's size.
class CControleurOnglet : public CControleurStandard {
 public:
  explicit CControleurOnglet(CChampOnglet* pclOnglet);
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  // A second press soon after the first is one more press, not a double click.
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override { return OnBoutonGaucheEnfonce(evenement); }
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;
  // A middle click on a dynamic pane's header closes it.
  ox::Handled OnBoutonMilieuEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicMilieu(ox::MouseEvent& evenement) override { return OnBoutonMilieuEnfonce(evenement); }
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;

 private:
  CChampOnglet* pclOnglet() const;
};

// The tab control: its panes (a `CChampVolet` each, in the description), the strip that shows one header per
// visible pane along one side, in rows or scrolling, and the page beside it where the current pane shows. A click
// on a header, Ctrl+Tab and the shortcut letters change the pane and raise the change event (17); the program
// changes it through the value (the pane's number from 1) without the event. Lengths are kept at 96 dpi.
class CChampOnglet : public CChampOngletBase, public ox::OngletClavier, public ox::IVoletsFenetresInternes {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampOnglet();
  ~CChampOnglet() override;

  int32_t nGetType() const override { return ox::kTabType; }
  int32_t nGetIdTexteType() const override { return ox::kTabTypeText; }
  const int32_t* pnGetListeIdentifiants1() const override;
  HRESULT hrInitialise();
  HRESULT hrCreeStyle() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  CElementStyleOngletBase* pclGetStyleOnglet() const;

  OX_PROPERTY_TABLE

  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;

  // Switching panes (tab.cpp).
  void SetVoletCourant(int32_t n, int32_t nRaison) override;
  // A press on header i, as its controller reports it.
  void ActiveOnglet(int32_t n);
  // The shortcut letter of a pane's caption: false when no pane has it.
  bool bTraiteRaccourci(uint32_t nCodeTouche);
  // The window's shortcut search: Alt and the shortcut letter of a pane's caption belong to the tab, which then
  // switches to that pane when the window activates it.
  bool bRevendiqueTouche(int32_t nTouche, intptr_t nDonnees) override;
  void ActiveParClavier() override;
  // Ctrl+Tab, Ctrl+Shift+Tab, Home and End on the strip.
  bool bToucheBandeau(uint32_t nCodeTouche, bool bCtrl, bool bMaj);
  bool bPrendCtrlTab() override;
  bool bCtrlTab(bool bArriere) override;
  CConteneurChamps* pclGetConteneurVoletCourant() override;
  bool bAfficheVolet(int32_t n) override;
  // The native windows of the internal windows that the dynamic panes show.
  void ListeFenetresInternes(std::vector<HWND>& fenetres) override;
  // The focus goes to the current pane's first control that takes it.
  bool DonneFocus(int32_t nMode, CChamp** ppclCible) override;
  bool bPeutPrendreFocus() override;
  // The value: the current pane's number from 1 (in the dynamic mode, its alias); writing one selects it.
  void LitValeurOnglet(CValeur& resultat);
  void EcritValeurOnglet(const CValeur& valeur);

  // The strip (tab_strip.cpp).
  int32_t nGenreBandeau() const;
  bool bHorizontal() const { return m_nOrientation == ox::kStripTop || m_nOrientation == ox::kStripBottom; }
  int32_t nHauteurOnglet();
  int32_t nEspacementBandeau();
  int32_t nLongueurBandeau();
  int32_t nMargeOnglet();
  int32_t nMargeOngletFermeture(int32_t n);
  int32_t nMesureOnglet(int32_t n, bool& bTronque);
  void CalculeBandeau() override;
  // Lays out again after a size or property change: the strip, then every pane on the page.
  void Redispose();
  void PlaceVolets();
  void GetRectangleBandeau(RECT& rect, uint32_t nDrapeaux);
  void GetRectanglePage(RECT& rect, uint32_t nDrapeaux) override;
  // The header of pane n in client coordinates; false when it does not show.
  bool bGetRectOnglet(int32_t n, RECT& rect);
  int32_t nVoletSousPoint(POINT point) override;
  // The add button after the last header, in the dynamic mode with the new-pane option; false when none shows.
  bool bGetRectBoutonNouveau(RECT& rect);
  int32_t nGetNombreRangees() const { return m_nRangees; }
  int32_t nGetEpaisseur() const { return m_nEpaisseur; }
  int32_t nGetPremierVisible() const { return m_nPremierVisible; }
  // The index after the last header that the strip shows.
  int32_t nFinOngletsVisibles();
  // Drawing: the page frame, then the headers.
  void PeintContenu(CContexteDessin& contexte) override;
  void DessineRectFocus(CContexteDessin& contexte, int32_t nRetrait) override;

  // The description.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void SauveEnregistrement(CFluxMemoire& flux) override { SauveDescriptionType(flux); }
  void ChargeEnregistrement(CFluxMemoire& flux) override { ChargeDescriptionType(flux); }

  // Dynamic panes (tab_dynamic.cpp). A request for a new pane: an empty caption or window takes the tab's
  // default; flag 2 moves the focus into the pane.
  struct DemandeVolet {
    uint32_t nDrapeaux = 0;
    const wchar_t* pszLibelle = nullptr;
    const wchar_t* pszFenetre = nullptr;
    const CListeValeurs* pclParametres = nullptr;
    int32_t nIndice = -1;
    RECT rectFlottant{};
  };
  CChampVolet* pclCreeVolet() override;
  CVoletOnglet* pclGetVoletDynamique(int32_t n) const;
  int32_t nAjouteVoletDynamique(const DemandeVolet& demande, CXError* pclErreur);
  void AjouteVoletVide(const wchar_t* pszLibelle);
  int32_t nChercheVoletParAlias(const wchar_t* pszAlias) const;
  CVoletOnglet* pclGetVoletParAlias(const wchar_t* pszAlias) const;
  bool bSupprimeVoletDynamique(int32_t n, uint32_t nDrapeaux);
  void SupprimeVoletsDynamiques();
  // The user closes a dynamic pane: event 236 may refuse; the pane goes after it.
  void FermeVoletDynamique(int32_t n);
  // The user asks for a new pane: event 235 may refuse or make the pane itself.
  void NouveauVoletUtilisateur();
  int32_t nNombreVoletsGenre(int32_t nGenre) override;
  bool bEvenementChangementVolet() override;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  bool bVoletsModifies() const { return m_bDispositionModifiee; }

  // The configuration text of the dynamic panes (tab_configuration.cpp).
  bool bEcritEnregistrementVolet(CChampVolet* pclVolet, CChaine& sTexte, CXError* pclErreur);
  bool bEcritConfiguration(CChaine& sTexte, CXError* pclErreur);
  bool bConstruitConfiguration(CChaine& sTexte, CXError* pclErreur);
  bool bAppliqueConfiguration(const wchar_t* pszTexte, CXError* pclErreur);
  void SauveValeur() override;
  bool bRestaureValeur() override;
  void ChargeConfiguration();

  // Fields that the description and the properties set.
  void SetOrientation(int32_t nOrientation);
  int32_t nGetOrientation() const { return m_nOrientation; }
  bool bModeDynamique() const { return m_bModeDynamique; }

 private:
  // The measures of every pane: lengths and rows.
  void CoupeEnRangees(int32_t nLongueur);
  void JustifieRangee(int32_t nRangee, int32_t nLongueur);
  // Is the window's current control inside pane n?
  bool bFocusDansVolet(int32_t n);
  void DonneFocusAuVolet(int32_t n);
  HFONT hPoliceBandeau(bool bSelection);
  void DessineOnglet(HDC hdc, POINT origine, int32_t n, const RECT& rect, bool bCourant);

  // The strip.
  int32_t m_nHauteurOnglet96 = ox::kTabHeightInitial;
  int32_t m_bLargeursInegales = 1;
  int32_t m_nOrientation = ox::kStripTop;
  int32_t m_nOngletsParRangee = 0;
  int32_t m_nModeBandeau = ox::kStripRows;
  int32_t m_nLongueurMax96 = 0;
  int32_t m_nRetrait96 = 0;
  int32_t m_nGenreTransition = 0;
  int32_t m_nEtatsImage = 1;
  int32_t m_nEpaisseur = 40;
  int32_t m_nRangees = 1;
  int32_t m_bJustifieRangeePage = 1;
  int32_t m_nJeu = 0;
  int32_t m_nPremierVisible = 0;
  // The shortcut letter claimed last, until the window activates the tab for it.
  uint32_t m_nToucheRevendiquee = 0;
  int32_t m_nMargeOnglet96 = 0;
  CChaine m_sImageBandeau;
  // The dynamic mode and its options, kept with the description.
  bool m_bModeDynamique = false;
  int32_t m_bNouveauVolet = 1;
  int32_t m_bOptionsFermeture = 1;
  int32_t m_nDrapeauDescription = 1;
  CChaine m_sFenetreDefaut;
  CChaine m_sLibelleDefaut;
  int32_t m_bSauveConfiguration = 0;
  int32_t m_bFlottantPermis = 0;
  uint32_t m_nMembresBloques[4] = {};  // the 128-bit set of blocked members
  bool m_bDispositionModifiee = false;
  int32_t m_nVoletEvenement = -1;  // the dynamic pane whose close event runs
};

#endif  // CONTROLS_CONTAINER_TAB_H_
