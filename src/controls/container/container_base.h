// CChampConteneurBase: the container control (type 40), the base of the group and of the controls that show a
// window inside another.
#ifndef CONTROLS_CONTAINER_CONTAINER_BASE_H_
#define CONTROLS_CONTAINER_CONTAINER_BASE_H_

#include <windows.h>

#include <stdint.h>

#include "bridge/values/value.h"
#include "controls/base/container_control.h"
#include "controls/base/content_scrolling.h"
#include "controls/base/control_type.h"
#include "controls/base/property_table.h"
#include "controls/base/scrollable_container.h"
#include "core/strings/wide_string.h"

namespace ox {
class HoteEditeurEnPlace;
inline constexpr int32_t kContainerBaseType = ox::nIdType(ox::ControlType::ContainerBase);
inline constexpr int32_t kContainerBaseTypeText = 2171;
// The extension that follows the children in the description: its magic word and versions.
inline constexpr uint32_t kContainerExtensionMagic = 0xDB3450A5;
inline constexpr uint32_t kContainerVersion = 1204;
inline constexpr uint32_t kContainerVersionLowest = 1201;
inline constexpr uint32_t kContainerVersionHighest = 1301;
inline constexpr uint32_t kContainerVersionVirtualSize = 1202;
inline constexpr uint32_t kContainerVersionDisplayMode = 1203;
inline constexpr uint32_t kContainerVersionChildrenMode = 1204;
// A virtual dimension that follows the client size.
inline constexpr int32_t kVirtualSizeUnset = -1;
// The display modes (0 to 3) and the one a new container has.
inline constexpr int32_t kDisplayModeCount = 4;
inline constexpr int32_t kDisplayModeInitial = 2;
// A colour word of the container's style that leaves the colour to the control layer.
inline constexpr uint32_t kContainerColourUnset = 0xFF000001;
}  // namespace ox

class CChampConteneurBase;
class CElementStyleConteneurBase;
class IElementsConteneur;

// The scroll manager that a container embeds: it scrolls the container's window and moves its children, with the
// sizes that the container gives.
class CDefilementConteneur : public CDefilementTexte {
 public:
  explicit CDefilementConteneur(CChampConteneurBase& conteneur) : m_conteneur(conteneur) {}

  HWND hGetFenetreDefilee() override;
  void GetTailleClientDefilee(SIZE& taille) override;
  void GetTailleContenuDefile(SIZE& taille) override;
  CConteneurChamps* pclGetConteneurDefile() override;
  CChamp* pclGetChampDefile() override;
  // The container's scroll-bar control of the bar: SB_VERT the vertical one, any other the horizontal one; null
  // while it has none.
  CChamp* pclGetAscenseurLie(int32_t nBarre) override;
  bool bDefilementDroiteAGauche() override;

 private:
  CChampConteneurBase& m_conteneur;
};

// A windowed control that holds the child controls described with it and lays them out in its client area. It
// keeps a value, which it hands to the window its children belong to, can show its children in a scrollable area
// larger than itself (its virtual size, at 96 dpi, -1 following the client size), and keeps two texts and a
// display mode that the controls built on it read (the internal window names its pages' source and sort key with
// them). Its description holds its children, then an extension after a magic word.
// As the content of a table's container column it takes its children's origin from the cell it stands over, its
// column handles the presses on its children, the focus that runs off its children goes on to the table's
// neighbouring cell (all through the table's in-place editor host), and it raises neither its initialisation nor
// its entry and exit. It leaves its background to the table, which paints the cell under it with the cell's style.
// TODO(usermodif): it hosts the end-user modification of its children (its key filter, its painting by the
// modification set, its options); until then it answers none.
class CChampConteneurBase : public CChampConteneur, public ox::ConteneurDefilant {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampConteneurBase();
  ~CChampConteneurBase() override;

  int32_t nGetType() const override { return ox::kContainerBaseType; }
  int32_t nGetIdTexteType() const override { return ox::kContainerBaseTypeText; }
  const int32_t* pnGetListeNumeros1() const override;
  const int32_t* pnGetListeNumeros2() const override;
  HRESULT hrInitialise();
  HRESULT hrCreeStyle() override;
  void* OXTHISCALL pclCreeInterface() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  // The third table of the interface object, over the children; made with the interface object.
  void* pclGetInterfaceConteneur() override;
  // Its children's full names, settings keys and anchoring limits go through it, as do the walks that look for the
  // container base enclosing a control: the group and the internal window answer the same.
  CChamp* pclGetChampConteneurBase() override { return this; }
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;

  OX_PROPERTY_TABLE

  // System window: as it is made, a scrolling container makes its scroll-bar controls, its children's windows follow
  // inside it, then the window's scroll bars.
  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;
  void OnFenetreCreee() override;
  // As the content of a table's column that is shown for the first time: it hears event 14 once, then each of its
  // children hears it, in the container's order.
  void NotifiePremierAffichage();
  // The origin of its children in the window; as the content of a table's column, the column's origin for them.
  void GetDecalageOrigine(POINT& point) override;
  // The table that shows it as the content of one of its container columns, or null. As that content it raises
  // neither its initialisation nor its entry and exit: its column has its own.
  ox::HoteEditeurEnPlace* pclGetHoteColonne();
  bool bEstContenuColonne() { return pclGetHoteColonne() != nullptr; }
  // As that content, its children's windows are its own to the table, which so finds their column, and their keys
  // reach the table's in-place key map as a cell editor's do: Tab, Enter, the arrows and the pages move from cell to
  // cell and Escape cancels, so that a note of several lines is left by Enter rather than given a new line.
  bool bEstFenetreDe(HWND hWnd) override;
  // Whether the child whose window hControle takes a key keeps its keys for its own pop-up: a combo box's list
  // dropped (Tab still goes to the table), an edit's history shown (every key).
  enum class GardeTouches { Aucune, SaufTab, Toutes };
  GardeTouches nEnfantGardeTouches(HWND hControle);
  ox::Handled TraiteMessageControleInterne(HWND hControle, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                           LRESULT& lResultat) override;
  bool bSansEvenement(int32_t nCode) override;
  // Given the focus, it hands it to one of its children; once a child has it, the container's own entry runs. Its
  // exit runs when it loses the focus. Neither runs as a table column's content, and neither runs again while it
  // runs: an exit asked for during the exit is accepted at once.
  bool DonneFocus(int32_t nMode, CChamp** ppclCible) override;
  bool bEvenementSortie() override;
  // As that content, the focus that moves on from any of its children goes to the table's neighbouring cell, unless
  // the window's current control keeps it (a move back on the window's first entry does not ask).
  bool bDeplaceFocusHors(bool bSuivant, int32_t nMode) override;

  // The value, handed to the window that the children belong to.
  void LitValeurConteneur(CValeur& resultat);
  void EcritValeurConteneur(const CValeur& valeur);
  virtual void EnvoieValeurFenetre(const CValeur& valeur);
  // As its window is made (not when it is made again): a scrolling container makes its scroll-bar controls, then
  // its children's window becomes the window link.
  void AttacheFenetreProprietaire();
  // The window that the children belong to: the container's own window; a host of an internal window attaches
  // another one.
  void AttacheFenetre(CChamp* pclFenetre);
  virtual void DetacheFenetre();

  // The scrollable area.
  bool bDefilementActif() override { return m_defilement.bActif(); }
  void RendVisibleEnfant(CChamp& enfant) override {
    m_defilement.RendVisibleV(enfant);
    m_defilement.RendVisibleH(enfant);
    AccordeBarresCompagnes();
  }
  void SetDefilementActif(bool bActif) { m_defilement.SetActif(bActif); }
  // Its window's upright bar is needed while scrolling is on and the content is taller than the height: the hit
  // test of the bars finds that bar where the window shows it. The bar across keeps the control layer's answer:
  // none is needed.
  bool bBesoinBarreVerticale(int32_t nHauteurClient) override { return m_defilement.bHauteurDepasse(nHauteurClient); }
  void SetTailleVirtuelle(int32_t nLargeur, int32_t nHauteur) override;
  // Each child's native window takes its place and size again, its current place becoming its reference.
  void ReplaceEnfants();
  void GetTailleVirtuelle(int32_t& nLargeur, int32_t& nHauteur) override;
  // The content size in device pixels: the client size while both virtual dimensions are unset.
  void GetTailleContenu(SIZE& taille);
  // Both virtual dimensions from device pixels.
  void SetTailleVirtuelle96(int32_t nLargeur, int32_t nHauteur);
  // Both virtual dimensions at 96 dpi, as a description gives them.
  void SetTailleVirtuelleDessin96(int32_t nLargeur96, int32_t nHauteur96) {
    m_nLargeurVirtuelle96 = nLargeur96;
    m_nHauteurVirtuelle96 = nHauteur96;
  }
  CDefilementConteneur& Defilement() { return m_defilement; }
  // The container's scroll-bar control of a direction, made when it has none yet; null when none can be made.
  // These controls are companions of the window's own bars, which the scroll manager shows and which the user sees
  // and drags: they get no window, show nothing, and hold the range, page and position of the window's bar, for the
  // modules and the language that read them or move them.
  CChamp* pclGetBarreCompagne(bool bVerticale);
  // Each scroll-bar control takes the range, page and position of the window's bar again; after every change of
  // the bars or of the scroll positions.
  void AccordeBarresCompagnes();
  // After the window's size changed: the bars follow, and no empty band stays past the content.
  void OnTailleFenetre();

  // The texts and modes that derived controls interpret.
  const wchar_t* pszGetTexte1() const { return m_sTexte1.pszOuVide(); }
  const wchar_t* pszGetTexte2() const { return m_sTexte2.pszOuVide(); }
  void SetTextes(const wchar_t* pszTexte1, const wchar_t* pszTexte2) {
    m_sTexte1.Affecte(pszTexte1);
    m_sTexte2.Affecte(pszTexte2);
  }
  int32_t nGetModeAffichage() const { return m_nModeAffichage; }
  void SetModeAffichage(int32_t nMode) { m_nModeAffichage = nMode; }
  int32_t nGetModeEnfants() const { return m_nModeEnfants; }
  void SetModeEnfants(int32_t nMode);
  // Property 77: the control layer's plane, then the children stacked again in their order and repainted.
  void EcritPlan(Property nPropriete, CValeur& valeur);
  bool bModificationPermise() const { return m_bModificationPermise; }
  // The bottom of the visible content: below the lowest visible child whose top lies in the client area, plus a
  // margin; the client height without such a child. The child comes back through the argument.
  int32_t nGetBasContenu(CChamp** ppclChamp);

  // The description: the common part, the children, then the extension.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  // A saved list holds the description alone: it carries the children already.
  void SauveEnregistrement(CFluxMemoire& flux) override { SauveDescriptionType(flux); }
  void ChargeEnregistrement(CFluxMemoire& flux) override { ChargeDescriptionType(flux); }

  CElementStyleConteneurBase* pclGetStyleConteneur() const;

 protected:
  // Whether the initialisation (event 0) was raised since the window was made.
  bool m_bInitialisationNotifiee = false;

 private:
  CDefilementConteneur m_defilement;
  CChamp* m_pclLienFenetre = nullptr;  // the window outlives its controls: no reference
  CValeur m_valeur;
  bool m_bValeurOccupee = false;
  CChaine m_sTexte1;
  CChaine m_sTexte2;
  int32_t m_nModeAffichage = ox::kDisplayModeInitial;
  int32_t m_nLargeurVirtuelle96 = ox::kVirtualSizeUnset;
  int32_t m_nHauteurVirtuelle96 = ox::kVirtualSizeUnset;
  bool m_bModificationPermise = true;
  int32_t m_nModeEnfants = 0;
  bool m_bPremierAffichageNotifie = false;
  bool m_bEntreeConteneur = false;  // its entry event runs
  bool m_bSortieConteneur = false;  // its exit event runs

  // The table that shows it as the content of one of its container columns, or null.
  CChamp* pclGetTableColonne();
};

#endif  // CONTROLS_CONTAINER_CONTAINER_BASE_H_
