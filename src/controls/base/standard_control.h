// CChampStandard: the layer of every ordinary control.
#ifndef CONTROLS_BASE_STANDARD_CONTROL_H_
#define CONTROLS_BASE_STANDARD_CONTROL_H_

#include <stdint.h>

#include "bridge/context/feature_set.h"
#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_description.h"
#include "controls/base/control_focus.h"
#include "controls/base/control_panes.h"
#include "controls/base/control_remembered_value.h"
#include "controls/base/control_stacking.h"
#include "controls/base/control_transparency.h"
#include "controls/base/data_link.h"
#include "core/objects/counted_reference.h"
#include "core/system/owned_handle.h"

class CReglesMef;
class IReglesMef;
using CListeDecorations = CReglesMef;  // the decorations of a control are those of its formatting rules
class CCibleMefChamp;
class CEffetsMefActifs;
class CSourceDonnees;
class IDataObject;
class IDropTarget;

namespace ox {
namespace follow {
class CLienColonne;
}
struct ControlFormatting;
// The six drag-and-drop events of a control, by slot, and the event numbers they raise.
enum DragDropEvent : int32_t {
  kDragOver = 0,   // event 104
  kDragLeave = 1,  // event 105
  kDragMove = 2,   // event 103
  kDrop = 3,       // event 102
  kDragStart = 4,  // event 101
  kDragEnd = 5,    // event 106
  kDragDropEventCount = 6,
};
inline constexpr int32_t kDragDropEventNumbers[kDragDropEventCount] = {kEventDragEnter, kEventDragLeave, kEventDragOver,
                                                                       kEventDrop,      kEventBeginDrag, kEventEndDrag};
// The record of a drag that the application's drag-and-drop code reads and changes: where it comes from, the keys
// and the effect. Its pointers are valid only in the process that started the drag.
struct DragRecord {
  DWORD nProcessus = 0;
  const wchar_t* pszFenetreSource = nullptr;  // the source window's name or alias
  CChamp* pclSource = nullptr;
  DWORD nTouches = 0;
  DWORD nEffet = 0;  // DROPEFFECT_ bits; 3 while undecided
  bool bCopie = false;
  POINT point{};
  int32_t nReponse = 0;  // the application's answer; -1 refuses the drag's start
};
inline constexpr int32_t kDragRefused = -1;
// Flag of `CChampStandard::bAppliqueValeurInitiale`: a container control leaves its children's values alone.
inline constexpr uint32_t kInitialValueOwnOnly = 0x4;
// The cached fixed-scale answer: not computed yet, fixed, not fixed.
inline constexpr int32_t kFixedScaleUnknown = -1;
inline constexpr int32_t kFixedScaleYes = 1;
inline constexpr int32_t kFixedScaleNo = 2;
}  // namespace ox

// The fields and behaviour that every ordinary control shares beyond `CChamp`: anchoring, navigation order,
// transparency and colours, stacking, planes and panes, the typed value read from the description, the
// remembered value, the blocked members, the drag-and-drop events and drop target, the decorations (formatting
// rules: `CListeDecorations`), and the scroll-bar sub-controls. Windowed controls add `CChampWin32` on top.
class CChampStandard : public CChamp {
 public:
  // Input through the control's context: on the interface thread, through a board, or for a repeated row.
  bool bAccepteSaisieContexte() override;
  // Asked once of the control's owner, else of its window, and kept.
  bool bEchelleFixe() override;
  // The first colour word of the control's style element, its frame's background colour, as it is stored (no
  // default resolved): the colour that many kinds answer for one of their colours. The default colour without a
  // style element; the setter then changes nothing.
  void GetCouleurStyle(uint32_t& nCouleur);
  void SetCouleurStyle(uint32_t nCouleur);
  // The focus events that the application's code receives: entry (15) when the control gains the focus, exit (16)
  // when it loses it; false when that code let the control or its window go, which stops the focus change. The exit
  // is also refused, and the focus stays, when its code asked the focus at once for the control itself.
  bool bEvenementEntree(int32_t nRaison) override;
  bool bEvenementSortie() override;
  ox::Anchoring& Ancrage() { return m_ancrage; }
  ox::FocusState& Focus() { return m_focus; }
  ox::Transparency& Transparence() { return m_transparence; }
  ox::Stacking& Empilement() { return m_empilement; }
  ox::RememberedValue& Memorisation() { return m_memorisation; }
  CValeur& ValeurInitiale() { return m_valeurInitiale; }
  // Property 34: any value, kept as it was given.
  CValeur& ValeurUtilisateur() { return m_valeurUtilisateur; }
  CEnsemble128& EnsembleBloque() { return m_ensembleBloque; }
  CFormuleLiee& FormuleLiee() { return m_formuleLiee; }
  // The object that moves the values of the named link; null when none is attached.
  ox::NamedLinkMover* pclGetObjetLiaison() const { return m_pObjetLiaison.get(); }
  void SetObjetLiaison(std::unique_ptr<ox::NamedLinkMover> pObjet) { m_pObjetLiaison = std::move(pObjet); }
  ox::DescriptionFields& Description() { return m_description; }
  CChampStandard* pclGetSupport() override { return this; }
  int32_t nGetZoom() const { return m_nZoom; }

  // The window-flag bits that only ordinary controls keep: redraw asked, sub-control, hover.
  bool bRedessinDemande() override;
  // The opposite of the scroll position of the content that holds the control; {0, 0} with no container or in a
  // marked window.
  void GetDecalageConteneur(POINT& decalage) override;
  bool bEstSousChamp() override;
  // True while the code of one of the control's drag-and-drop events runs.
  bool bEvenementGlisserEnCours() const;
  void SetSurvol(bool bSurvol) override;
  bool bDrapeauFenetre(uint8_t nBit) const;

  // Anchoring (the pass itself is `CChamp::AppliqueAncrage`).
  ox::Anchoring* pclGetAncrage() override { return &m_ancrage; }
  ox::Stacking* pclGetEmpilement() override { return &m_empilement; }
  CVoletsChamp* pclGetVolets() override { return &m_volets; }
  // Clears each splitter reference that is this object.
  void OublieReference(CChamp* pclSeparateur);

  // Navigation order.
  void SetDansOrdreTab(bool bDans);
  void SetNumeroOrdre(int32_t nNumero);
  // Property 76: the 1-based tab number.
  void SetNumeroTab(int32_t n);

  // Value and events. Writes the initial value of the description through the value property; true when there is
  // one. A container control then gives its children theirs, unless the flags hold `ox::kInitialValueOwnOnly`.
  virtual bool bAppliqueValeurInitiale(uint32_t nDrapeaux = 0);
  // The event goes to the control's execution context; 0 without one, else 1 when the application has code for it.
  int32_t EnvoieEvenement(int32_t nEvenement);
  // Removal from the parent window: a control with a native window tells the window.
  void SignaleSuppression();
  // After a DPI change: the reference geometry again from the design values, the font's and the style's DPI.
  void ReappliqueDpi();
  // A zoom or DPI change of the window: the geometry, then the font at the new zoom and DPI and the style at the
  // new DPI, and the control is redrawn.
  void ChangeEchelle(const stEchelle& changement) override;
  // The style element takes the DPI again and the control is redrawn.
  virtual void AppliqueDPI();
  void OublieEchelleFixe() { m_nEchelleFixe = ox::kFixedScaleUnknown; }

  // Enclosing controls.
  bool bGetEnglobant(CChamp*& pclEnglobant);
  bool bGetEnglobantModele(CChamp*& pclEnglobant, int32_t nMode);

  // Decorations: the list, its record of effects in force and its pending-redraw flag are made on first use.
  CListeDecorations* pclCreeDecorations();
  // The record of the effects in force of the formatting rules, made with them; null before.
  CEffetsMefActifs* pclGetEffetsMef() const;
  // The control as its own formatting rules see it, and its formatting state, both made on first use.
  CCibleMefChamp& CibleMef();
  ox::ControlFormatting& Mef();
  // The preparation of the display at the window's opening makes the formatting rules live.
  void PrepareAffichage() override;
  // A written value is followed by the formatting rules.
  void SetProprieteParId(Property nPropriete, CValeur& valeur) override;
  CListeDecorations* pclGetDecorations() const { return m_pclDecorations; }
  // With false, marks a redraw pending and redraws; with true, redraws only when one is pending. The redraw
  // evaluates the live rules on the control again (or shows all their pictures while the window shows its rules);
  // while the window is marked it waits, still pending.
  void RedessineDecorations(bool bSeulementEnAttente);
  void InvalideAvecDecorations();
  bool bDecorationsEnAttente() const { return m_bDecorationsEnAttente; }

  // Drag and drop. Each event runs the handler given for it, or the application's code for its number; a
  // control without either runs nothing and answers the default effect.
  int32_t EvenementGlisserDeposer(ox::DragDropEvent nEvenement, void* pEnregistrement, void* pInfoDepot);
  // Registers the native window as an OLE drop target when the control accepts drops.
  bool bEnregistreCible();
  void RevoqueCible();
  // Stores whether the control accepts drops and, with a native window, registers or revokes to match.
  void SetAccepteDepot(bool bAccepte);
  // The drag-source and drop-target modes (`ox::DragDropMode`: none, automatic, programmed). A drop-target mode
  // other than none registers the native window as a drop target, none revokes it.
  int32_t nGetModeSource() const { return m_nModeSource; }
  int32_t nGetModeCible() const { return m_nModeCible; }
  void SetModeSource(int32_t nMode) { m_nModeSource = nMode; }
  void SetModeCible(int32_t nMode);
  // The mode in which a press on the control may become a drag of it: programmed lets the press start one.
  int32_t nGetModeGlisser() const { return m_nModeSource; }
  // Whether what is dragged out of the control may be moved, or only copied.
  // No option keeps a control's rows in place: what is dragged out of it may be moved.
  bool bDeplacementGlisserPermis() const { return true; }
  // From a press at the point (client coordinates), a drag of the control when it may be dragged: the drag
  // detection, then the OLE drag loop. True when a drag started, whatever became of it.
  bool bDemarreGlisser(POINT point);
  // Whether a press at the point may become a drag of the control: yes, unless a derived control keeps the press
  // for a part of its own (a table whose cell editor holds selected text).
  virtual bool bPeutCommencerGlisser(POINT /*point*/) { return true; }
  const wchar_t* pszNomFenetreSource();
  // The OLE drop events: the effect answered; an effect the application leaves undecided gives a refusal over
  // the control, and a copy (Ctrl) or a move while the mouse moves.
  // Fills the record from the data's own drag record when it carries one, with the keys, the effect and the
  // point; without known keys the Ctrl key's state says whether the drop copies.
  void RemplitInfoGlisser(ox::DragRecord& enregistrement, IDataObject* pclDonnees, DWORD nTouches, DWORD nEffet,
                          POINT point, bool bTouchesConnues);
  DWORD nSurvolDepot(IDataObject* pclDonnees, DWORD nTouches, POINT point, DWORD nEffet);
  DWORD nDeplacementDepot(IDataObject* pclDonnees, DWORD nTouches, POINT point, DWORD nEffet);
  bool bDepot(IDataObject* pclDonnees, DWORD nTouches, POINT point, DWORD nEffet);
  void FinSurvolDepot();
  // 0 when the data does not carry the library's drag format, else a copy with Ctrl and a move without.
  DWORD nEffetDepot(IDataObject* pclDonnees, DWORD nTouches);
  // A drag from the control: the start event (false when the application refuses with -1); from a press, the
  // drag detection (the start event once the press becomes a drag), the OLE drag loop with the control's drag
  // record as its data (true when the drop kept an effect, which goes to the out value), and the end event.
  bool bDebutGlisser(POINT point);
  bool bLanceGlisser(POINT point, DWORD nEffetsPermis, DWORD* pnEffet, bool* pbCommence = nullptr);
  void FinGlisser();
  bool bAccepteGlisser() const { return m_nModeSource != 0; }
  // The effect that the control's own drop target accepts for a drag over it: text or one of the library's drags,
  // a copy with Ctrl and a move without; 0 for any other data.
  DWORD nAccepteGlisser(IDataObject* pclDonnees, DWORD nTouches);
  // The control of this process that a drag comes from, by the data's drag record: null for a drag from another
  // program, and for a record whose source is not the drag under way here (a record can claim any process).
  static CChampStandard* pclSourceDepot(IDataObject* pclDonnees);

  // ---- The control's own drag and drop (the automatic modes), which a list overrides; nothing here.
  // The mouse moves over the control during a drag: the effect it takes, 0 for none.
  virtual DWORD nSurvolDepotAuto(IDataObject* /*pclDonnees*/, DWORD /*nTouches*/, POINT /*point*/) { return 0; }
  // The data is dropped at the point: true when the control took it.
  virtual bool bDepotAuto(IDataObject* /*pclDonnees*/, DWORD /*nEffet*/, POINT /*point*/) { return false; }
  // The drag leaves the control without a drop.
  virtual void QuitteDepot() {}
  // A target took a move of what the control's drag carried: the control gives it up.
  virtual void FinDeplacementSource() {}
  // Fills the data of a drag that starts on the control, and narrows the effects it offers (0: nothing to drag).
  virtual void RemplitDonneesGlisser(CSourceDonnees* /*pclDonnees*/, POINT /*point*/, DWORD& /*nEffets*/) {}
  // The data object of a drag that starts on the control, with one reference: a plain one here, one that renders
  // formats on request in a control that offers them.
  virtual CSourceDonnees* pclCreeDonneesGlisser();
  bool bAccepteDepot() const { return m_nModeCible != 0; }
  // A control whose window takes drags whatever its drop-target mode (a tab, whose headers switch panes under a
  // drag): its target is registered when it asks for it and stays while the mode is none.
  virtual bool bCibleSansMode() const { return false; }
  // A drag enters or moves over the control, before its drop-target mode is consulted: true when the control took
  // the step itself, with the effect it answers.
  virtual bool bSurvolDepotPropre(IDataObject* /*pclDonnees*/, DWORD /*nTouches*/, POINT /*point*/, DWORD& /*nEffet*/) {
    return false;
  }

  // The formatting rules of edits, combo boxes and type-70 controls, with a reference.
  IReglesMef* pclGetReglesMef() override;

  // Scroll-bar sub-controls: kind 0 horizontal, 1 vertical; null when the control has none.
  CChamp* pclGetBarreDefilement(int32_t nGenre) override;
  CChamp* pclCreeBarreDefilement(bool bVerticale) override;

  // The memory report: the common layer's, the layer's own part, its texts and its sub-elements.
  int32_t nGetTailleMemoire(uint32_t nDrapeaux) override;

  // A control that reads from right to left mirrors its native window (`AjusteStylesEtendus`).
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;

  // The message map: the common layer's, plus WM_NCPAINT, which paints the control's frame.
  const Carte& CarteMessages() const override;
  LRESULT nTraitePeintureNonClient(WPARAM wParam, LPARAM lParam);
  // The region that the system's non-client paint gets (wParam: its update region, or 1 for the whole window)
  // without the window's own scroll bars that the control's bars stand in for; null when none does.
  HRGN hRegionSansBarresSysteme(HWND hWnd, WPARAM wParam);

  // The ordinary layer's list 1 of numbers: the hover events 152 and 153.
  const int32_t* pnGetListeNumeros2() const override;
  // Remembered value and blocked features.
  int32_t nGetModeMemorisation() override { return m_memorisation.nMode; }
  void SetModeMemorisation(int32_t nMode) override { m_memorisation.nMode = nMode; }
  CEnsemble128* pclGetEnsembleBloquePropre() override { return &m_ensembleBloque; }
  // The link by which the control follows a table's column, made from the column name that its description carries
  // as its attached text; null without one. Apart from the link to a column's values (`CChamp::pclGetLienColonne`).
  ox::follow::CLienColonne* pclGetLienSuiviColonne() const { return m_pclLienSuivi; }
  // Releases the link and makes the one that the attached text names, unresolved.
  void RefaitLienSuiviColonne();
  // Finds the followed column among the controls of the control's window, once they exist.
  void ResoutLienSuiviColonne();

 protected:
  CChampStandard();
  ~CChampStandard() override;

 private:
  ox::Anchoring m_ancrage;
  ox::FocusState m_focus;
  ox::Transparency m_transparence;
  ox::Stacking m_empilement;
  CVoletsChamp m_volets;
  ox::RememberedValue m_memorisation;
  CValeur m_valeurInitiale;
  CValeur m_valeurUtilisateur;  // property 34, stored unchanged
  CEnsemble128 m_ensembleBloque;
  CFormuleLiee m_formuleLiee;
  std::unique_ptr<ox::NamedLinkMover> m_pObjetLiaison;
  ox::DescriptionFields m_description;
  ox::follow::CLienColonne* m_pclLienSuivi = nullptr;  // one reference
  CListeDecorations* m_pclDecorations = nullptr;       // made on first use, one reference
  bool m_bDecorationsEnAttente = false;
  ox::ControlFormatting* m_pMef = nullptr;  // owned, made on first use
  ox::Reference<CObjet> m_apclEvenementsGlisser[ox::kDragDropEventCount];
  // Scroll-bar sub-controls, one reference each.
  CChamp* m_pclBarreVerticale = nullptr;
  CChamp* m_pclBarreHorizontale = nullptr;
  ox::ComPtr<IDropTarget> m_cibleDepot;
  CChaine m_sNomFenetreGlisser;  // the window's name that the records of the control's drags point at
  int32_t m_nModeSource = 0;     // ox::DragDropMode
  int32_t m_nModeCible = 0;
  int32_t m_nZoom;  // ox::kZoomNone until the window zooms the control
  int32_t m_nEchelleFixe = ox::kFixedScaleUnknown;
};

#endif  // CONTROLS_BASE_STANDARD_CONTROL_H_
