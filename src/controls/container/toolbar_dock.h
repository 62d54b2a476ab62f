// CChampBarreOutils: the dockable bar (type 22), a container of controls that docks at an edge of its window or
// floats in a small frame of its own, and is dragged from one place to the other by its grip.
#ifndef CONTROLS_CONTAINER_TOOLBAR_DOCK_H_
#define CONTROLS_CONTAINER_TOOLBAR_DOCK_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include <ox220obj/container_interface.h>
#include <ox220obj/drag_feedback.h>

#include "controls/base/container_control.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_type.h"
#include "controls/base/property_table.h"
#include "controls/base/standard_controller.h"
#include "controls/base/tool_windows.h"
#include "controls/container/container_interface.h"

class CFenetre;
class CFenetreFantome;
class CElementStyleBarreOutils;

namespace ox {
inline constexpr int32_t kDockableBarType = ox::nIdType(ox::ControlType::DockableBar);
inline constexpr int32_t kDockableBarTypeText = 2210;
// The record's versions: the allowed positions came with 701, the spacing with 702, the options with 703 and the
// block with its last option with 704.
inline constexpr uint32_t kDockableBarVersion = 704;
inline constexpr uint32_t kDockableBarVersionLowest = 700;
inline constexpr uint32_t kDockableBarVersionHighest = 800;
inline constexpr uint32_t kDockableBarVersionAllowed = 701;
inline constexpr uint32_t kDockableBarVersionSpacing = 702;
inline constexpr uint32_t kDockableBarVersionOptions = 703;
inline constexpr uint32_t kDockableBarVersionBlock = 704;
// The word that the options' version writes before its options and that readers skip.
inline constexpr uint32_t kDockableBarReservedWord = 5;

// Where a bar is: at an edge of its window's client area, or floating above it.
enum DockPosition : int32_t { kDockTop = 0, kDockBottom = 1, kDockLeft = 2, kDockRight = 3, kDockFloating = 4 };
inline constexpr int32_t kDockPositionCount = 5;
// Whether the edge runs along the window's width (the top or the bottom).
inline bool bCoteHorizontal(int32_t nCote) { return nCote == kDockTop || nCote == kDockBottom; }
// Every position allowed (bit n for position n).
inline constexpr int32_t kDockAllPositions = 0x1F;

// Flags of the arrangement of an edge: the bars are packed against each other; their new places become their
// designed places at 96 dpi.
inline constexpr uint32_t kDockArrangePacked = 0x1;
inline constexpr uint32_t kDockArrangeStore96 = 0x2;
// Flag of a move to a position: the edges are not arranged.
inline constexpr uint32_t kDockMoveNoArrange = 0x1;
// The window's save flag that keeps the bars' places out of the saved settings.
inline constexpr int32_t kDockSaveExcluded = 0x20;

// The insets of the bar's controls along and across an edge, and its grip's, at 96 dpi of the design: they are
// the same pixels at every resolution, as the grip is.
inline constexpr int32_t kDockInsetAlong = 10;
inline constexpr int32_t kDockInsetAcross = 3;
inline constexpr int32_t kDockMarginsAlong = 14;
inline constexpr int32_t kDockMarginsAcross = 6;
inline constexpr int32_t kDockMinimumSize96 = 24;
inline constexpr int32_t kDockDefaultHeight96 = 100;

// The names of the two settings that remember a bar's place.
inline constexpr wchar_t kDockSettingPosition[] = L"PositionAncrage";
inline constexpr wchar_t kDockSettingPlace[] = L"PositionOuverture";

// The part of a window that its docked bars leave free, in its client coordinates.
struct ZoneLibre {
  int32_t gauche = 0;
  int32_t haut = 0;
  int32_t droite = 0;
  int32_t bas = 0;
};
}  // namespace ox

class CChampBarreOutils;

// The bar's controller: the grip's press starts a drag, the moves show where the bar would land, the release
// docks or floats it there.
class CControleurBarreOutils : public CControleurStandard {
 public:
  explicit CControleurBarreOutils(CChampBarreOutils* pclBarre);
  const Carte& CarteMessages() const override;

 private:
  CChampBarreOutils* pclBarre();
  LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
  LRESULT OnReorganise(WPARAM wParam, LPARAM lParam);
};

// A bar of controls that docks at the top, bottom, left or right edge of its window, or floats in a small frame
// above it. Docked at the top or bottom, or floating, it lays its controls out in a row; at the left or right, in
// a column. Several bars at one edge stand in lines along it. The user drags it by its grip (or, floating, by its
// frame's caption): a translucent picture shows where it would land. Its position and place are remembered
// between runs when asked. Lengths are pixels of the window's client area unless named 96.
class CChampBarreOutils : public CChampConteneur, public ox::FloatingBarOwner {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampBarreOutils();
  ~CChampBarreOutils() override;

  int32_t nGetType() const override { return ox::kDockableBarType; }
  int32_t nGetIdTexteType() const override { return ox::kDockableBarTypeText; }
  const int32_t* pnGetListeNumeros1() const override;
  HRESULT hrInitialise();
  HRESULT hrCreeStyle() override;
  void* OXTHISCALL pclCreeInterface() override;
  void* pclGetInterfaceConteneur() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;
  void LibereObjets() override;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  CChamp* pclGetBarreOutils() override { return this; }
  bool bEstBarre() override { return true; }

  OX_PROPERTY_TABLE

  // Placement from outside: a floating bar moves and sizes its frame; a docked one frees or takes the space of
  // its edge.
  void PlaceFenetre(int32_t x, int32_t y) override;
  void Redimensionne(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) override;
  void SetVisibiliteFenetre(int32_t nMode, HDWP* phLot, HWND hParent) override;
  void AppliqueAncrage(const CParamAncrage& parametres) override;
  // The owner's addition: the bar lays its controls out again when it sizes itself to them.
  void TermineAjout(CChamp& champ, uint32_t nOptions) override;
  // A control of the bar shown or hidden: a bar sized to its controls arranges itself again, once for a burst.
  void NotifieEnfant(CChamp& champ, bool bAncien, bool bDemande) override;
  void NotifieTailleEnfant(CChamp& champ, SIZE ancienne, SIZE nouvelle) override;

  // The description: the common part, the children, then the bar's own record.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void SauveEnregistrement(CFluxMemoire& flux) override { SauveDescriptionType(flux); }
  void ChargeEnregistrement(CFluxMemoire& flux) override { ChargeDescriptionType(flux); }

  // The settings: saved with the window's layout, restored at its first layout.
  void SauveDisposition(int32_t nExclusions) override;
  void RestaureEtatMemorise() override;
  void ApresRestauration() override;
  void RangeBarresDuCote(int32_t nCote, uint32_t nDrapeaux) override;

  // The line and background colours are the background frame's; a new background repaints every control.
  void GetCouleurTrait(uint32_t& nCouleur) override;
  void SetCouleurTrait(uint32_t nCouleur) override;
  void SetCouleurFond(uint32_t nCouleur) override;

  // Painting: the background frame and the grip, inverted while a docked bar is dragged when asked.
  void PeintContenu(CContexteDessin& contexte) override;

  // The state.
  int32_t nGetPosition() const { return m_nPosition; }
  bool bFlottante() const { return m_nPosition == ox::kDockFloating; }
  bool bVerticale() const { return m_nPosition == ox::kDockLeft || m_nPosition == ox::kDockRight; }
  int32_t nGetEspacement() const { return m_nEspacement; }
  void SetEspacement(int32_t n) { m_nEspacement = n; }
  int32_t nGetPositionsAutorisees() const { return m_nPositionsAutorisees; }
  void SetPositionsAutorisees(int32_t n) { m_nPositionsAutorisees = n; }
  int32_t nGetPositionInitiale() const { return m_nPositionInitiale; }
  void SetPositionInitiale(int32_t n) { m_nPositionInitiale = n; }
  bool bDecaleChamps() const { return m_bDecaleChamps; }
  void SetDecaleChamps(bool b) { m_bDecaleChamps = b; }
  bool bTailleAuto() const { return m_bTailleAuto; }
  void SetTailleAuto(bool b) { m_bTailleAuto = b; }
  bool bMemorisePosition() const { return m_bMemorisePosition; }
  void SetMemorisePosition(bool b) { m_bMemorisePosition = b; }
  bool bInverseDeplacement() const { return m_bInverseDeplacement; }
  void SetInverseDeplacement(bool b) { m_bInverseDeplacement = b; }
  bool bDeplacementEnCours() const { return m_bDeplacement; }
  // Escape during a drag: the capture goes, and with it the drag, the bar staying where it was.
  bool bAnnuleGlissement() override;

  // The window's visible bars docked at an edge, the excluded one left out, from the edge inwards.
  static std::vector<CChampBarreOutils*> ListeBarres(CChamp& fenetre, int32_t nCote, CChampBarreOutils* pclExclue);
  // The coordinate up to which the bars of an edge reach (Algorithms of the free area), and the whole free area.
  static int32_t nBordLibre(CChamp& fenetre, int32_t nCote, CChampBarreOutils* pclExclue);
  static ox::ZoneLibre GetZoneLibre(CChamp& fenetre, CChampBarreOutils* pclExclue);
  // Arranges the bars of one edge in lines (`ox::kDockArrange...` flags); the window calls it after a resize.
  static void RangeCote(CChamp& fenetre, int32_t nCote, uint32_t nDrapeaux);

  // An edge whose bit of the allowed positions is clear; floating is never refused here.
  bool bPositionInterdite(int32_t nPosition) const;
  // The position for a point of the window's client area; with `bAutorisees`, the allowed positions applied.
  int32_t nPositionDepuisPoint(CChamp& fenetre, int32_t x, int32_t y, bool bAutorisees);
  // The bar's size at a position; false for a position that has none.
  bool bGetTailleAncree(int32_t nPosition, SIZE& taille);
  // Where the bar lands at a position for the dragged point; and for the pointer (the grab offset taken off).
  RECT GetRectAncrage(CChamp& fenetre, int32_t nPosition, int32_t x, int32_t y);
  RECT GetRectCible(CChamp& fenetre, int32_t x, int32_t y, int32_t& nPosition);
  // Lays the controls out in a row or a column.
  void RepositionneChamps();
  // Moves the bar to a position and rectangle (`ox::kDockMoveNoArrange`).
  void DeplaceVers(int32_t nPosition, const RECT& rect, uint32_t nDrapeaux);
  void FlotteEn(int32_t x, int32_t y);
  void AncreEnPoint(int32_t nPosition, int32_t x, int32_t y);
  // The position set through the interface object: the bar takes it where it stands.
  void SetPositionInterface(int32_t nPosition);
  // The deferred arrangement after the controls changed size: asked, and done.
  void DemandeReorganisation();
  void Reorganise();
  void SauvePosition(int32_t nDrapeaux);
  void ChargePosition();
  // The floating frame's needs: the widest control, and the rows of controls for a client width.
  int32_t nLargeurMaxChamps();
  void MesureFlottant(int32_t& nLargeur, int32_t& nHauteur, int32_t nLargeurProposee);
  // Starts a drag with the pointer at (x, y) of the bar's client area.
  void CommenceDeplacement(int32_t x, int32_t y);
  void MontreCadreFlottant(bool bFenetreVisible) override;
  HWND hGetCadreFlottant() override { return bFlottante() ? m_pclCadre->hGetHwnd() : nullptr; }
  // X and Y as the properties read them, in the window's client coordinates; and written.
  POINT GetPositionDansFenetre();
  void SetXDansFenetre(int32_t x);
  void SetYDansFenetre(int32_t y);

  // The drag.
  void SurDeplacementSouris();
  void SurRelachement();
  void SurPerteCapture();
  // Draws the bar's picture for the drag feedback at a target rectangle (screen pixels) for a target position.
  void DessineImage(HDC hdc, const RECT& rect, int32_t nPositionCible);

  // The floating frame's callbacks.
  CChamp& ChampBarre() override { return *this; }
  bool bDispositionEnCours() override { return m_bRedimensionCadre || m_bReparentage; }
  void PrendTaille(int32_t nLargeur, int32_t nHauteur) override;
  // The user's drag proposes a client width: the bar answers the width and height that its rows need.
  SIZE TailleAdmise(SIZE proposee) override {
    int32_t nLargeur = 0;
    int32_t nHauteur = 0;
    MesureFlottant(nLargeur, nHauteur, proposee.cx);
    return SIZE{nLargeur, nHauteur};
  }
  void DemarreDeplacement(POINT point) override { CommenceDeplacement(point.x, point.y); }
  void Notifie(int32_t nNotification) override { nEnvoieNotification(nNotification); }

 private:
  class Dessinateur : public IDessinateurFantome {
   public:
    explicit Dessinateur(CChampBarreOutils& barre) : m_barre(barre) {}
    void OXTHISCALL Dessine(HDC hdc, const RECT* pRect, void* pArgument, int32_t nUn) override;
    // The bar owns its drawer: the ghost's references do not free it.
    int32_t OXTHISCALL AjouteReference() override { return 1; }
    int32_t OXTHISCALL nLibereReference() override { return 1; }

   private:
    CChampBarreOutils& m_barre;
  };
  // True for the bar itself and for any other dockable bar: the window's shift of its controls leaves them.
  class FiltreBarres : public ox::ControlFilter {
   public:
    bool bExclut(CChamp& champ) override { return champ.nGetTypeChamp() == ox::kDockableBarType; }
  };

  CChamp* pclFenetreUtilisable();
  CElementStyleBarreOutils* pclStyleBarre();
  // The visible controls in the order of the container's sorted array, with their sizes.
  struct ChampMesure {
    CChamp* pclChamp;
    SIZE taille;
  };
  std::vector<ChampMesure> ChampsVisibles(bool bTrie);
  void MetDrapeauxAncrage();
  // Moves and sizes the bar's window to a rectangle of its parent.
  void PlaceRect(const RECT& rect);
  void Flotte(const RECT& rect);
  void FlotteA(const RECT& rect);
  void Ancre(int32_t nPosition, const RECT& rect);
  void DecaleChampsFenetre(int32_t nCote, const ox::ZoneLibre& avant, const ox::ZoneLibre& apres);
  // The frame's outer rectangle for a client rectangle of the window (screen pixels).
  RECT RectCadreEcran(const RECT& rectClient);
  void CacheFantome();

  Dessinateur m_dessinateur{*this};
  FiltreBarres m_filtre;
  int32_t m_nPosition = ox::kDockTop;
  int32_t m_nEspacement = 1;
  int32_t m_nPositionsAutorisees = ox::kDockAllPositions;
  int32_t m_nPositionInitiale = ox::kDockTop;
  bool m_bDecaleChamps = false;
  bool m_bTailleAuto = false;
  bool m_bMemorisePosition = true;
  bool m_bInverseDeplacement = false;
  bool m_bDeplacement = false;
  POINT m_prise{};
  CFenetreFantome* m_pclFantome = nullptr;  // counted; made for each drag
  CCadreBarreFlottante* m_pclCadre;  // counted; made by the constructor, with a native window only while floating
  bool m_bReparentage = false;
  bool m_bRedimensionCadre = false;
  // The visible flag last seen by the window's show and hide.
  bool m_bVisibleConnu = false;
};

// The bar's interface object: the control's operations, its own from 134 on, and the table of its children.
class CInterfaceChampBarreOutils : public CInterfaceChampAvecEnfants {
 public:
  explicit CInterfaceChampBarreOutils(CChampBarreOutils& barre);
  CChampBarreOutils& Barre() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_DOCKABLE_BAR_TYPE_SLOTS, 156);
};

#endif  // CONTROLS_CONTAINER_TOOLBAR_DOCK_H_
