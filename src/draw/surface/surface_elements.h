// Surface elements: light objects of the automatic features' toolbars and editors that each own a rectangle and
// make, when attached to a control, a painter, a mouse controller and a host that converts lengths between
// 96 DPI and the control's. Here: the anchored element that places a bound control, the selection frame with
// its eight resize handles and the tracker that moves and resizes the selected object, and the minimal host.
#ifndef DRAW_SURFACE_SURFACE_ELEMENTS_H_
#define DRAW_SURFACE_SURFACE_ELEMENTS_H_

#include <windows.h>

#include <stdint.h>

#include <memory>

#include "draw/surface/host_interface.h"

class CChamp;
class CContexteDessin;
class CElementSurface;
struct stEchelle;

namespace ox {
// Handle codes: the high nibble places the handle across (left, centre, right), the low one down (top,
// middle, bottom).
enum SelectionHandle : int32_t {
  kHandleNone = 0,
  kHandleTopLeft = 0x11,
  kHandleTop = 0x21,
  kHandleTopRight = 0x41,
  kHandleLeft = 0x12,
  kHandleRight = 0x42,
  kHandleBottomLeft = 0x14,
  kHandleBottom = 0x24,
  kHandleBottomRight = 0x44,
};
// The two nibbles of a handle code and their values.
enum SelectionHandlePart : int32_t {
  kHandleAcross = 0xF0,
  kHandleAtLeft = 0x10,
  kHandleAtCentre = 0x20,
  kHandleAtRight = 0x40,
  kHandleDown = 0x0F,
  kHandleAtTop = 0x1,
  kHandleAtMiddle = 0x2,
  kHandleAtBottom = 0x4,
};
inline constexpr int32_t kHandleOrder[8] = {kHandleTopLeft, kHandleTop,        kHandleTopRight, kHandleLeft,
                                            kHandleRight,   kHandleBottomLeft, kHandleBottom,   kHandleBottomRight};
inline constexpr uint32_t kSelectionColour = 0xFFA544;
inline constexpr int32_t kHandleHalf = 3;
// An anchor that is not set.
inline constexpr int32_t kAncreLibre = -1;
// The record that an anchored element sends its target: its size, the code, the bound control's name, 1.
struct NotificationElement {
  int32_t nTaille;
  int32_t nCode;
  const wchar_t* pszNom;
  int32_t nUn;
};

// What a selection frame moves and resizes.
class CibleSelection {
 public:
  virtual void Applique(const RECT& ancien, const RECT& nouveau) = 0;  // rectangles as {x, y, width, height}
  virtual bool bDeplacable() = 0;
  virtual void FinGlisser() = 0;

 protected:
  ~CibleSelection() = default;
};

// What an anchored element notifies.
class CibleNotification {
 public:
  virtual int32_t nEvenement(const NotificationElement& notification) = 0;

 protected:
  ~CibleNotification() = default;
};
}  // namespace ox

// The companion objects that an element makes when it is attached.
class CPeintreElement {
 public:
  explicit CPeintreElement(CElementSurface& element) : m_element(element) {}
  virtual ~CPeintreElement() = default;
  virtual void Dessine(CContexteDessin& contexte) = 0;
  CElementSurface& Element() const { return m_element; }

 private:
  CElementSurface& m_element;
};

class CControleurElement {
 public:
  virtual ~CControleurElement() = default;
  // Each answers false when it took the event, true when the event is left to others.
  virtual bool bBoutonEnfonce(POINT point) = 0;
  virtual bool bBoutonRelache(POINT point) = 0;
  virtual bool bDeplacement(POINT point) = 0;
};

// The minimal host: it converts lengths for the bound control and shows nothing of its own. Counted from 1.
class CHoteElement : public IHote {
 public:
  int32_t AjouteReference() override { return InterlockedIncrement(&m_nReferences); }
  int32_t nLibereReference() override;
  // Binds the host to the control (none: unbound); there is nothing to make, show or destroy.
  bool bCree(CChamp* pclChamp, const ox::InternalWindowPlacement& /*placement*/) override { return bLie(pclChamp); }
  void Affiche(const ox::InternalWindowPlacement& /*placement*/) override {}
  void Detruit() override {}
  bool bLie(CChamp* pclChamp) {
    m_pclChamp = pclChamp;
    return true;
  }
  int32_t nDpiDepuis96(int32_t nLongueur) const override;
  int32_t nDpiVers96(int32_t nLongueur) const override;
  // The same for fractional lengths, by the control's scale of 100 (unchanged without a control).
  float rDpiDepuis96(float rLongueur) const override;
  float rDpiVers96(double rLongueur) const override;
  int32_t nGetDpi() const override;
  void SetCurseur(int32_t nIdentifiant) const override;
  void RectVers96(RECT& rect) const override;
  void RectDepuis96(RECT& rect) const override;
  void PointDansHote(POINT& sortie, ox::PlacementLink* pclChaine, POINT point) const override {
    AjoutePlacements(sortie, pclChaine, point, m_pclChamp);
  }
  CChamp* pclGetChamp() const { return m_pclChamp; }

 private:
  volatile LONG m_nReferences = 1;
  CChamp* m_pclChamp = nullptr;
};

// The element base: counted from 1; attaching makes its companions, detaching releases them.
class CElementSurface {
 public:
  CElementSurface() = default;
  CElementSurface(const CElementSurface&) = delete;
  CElementSurface& operator=(const CElementSurface&) = delete;
  virtual ~CElementSurface();

  void AjouteReference() { ++m_nReferences; }
  int32_t nLibere();
  virtual void Attache(CChamp* pclChamp);
  virtual void Detache();
  void SetFige(int32_t nFige) { m_nFige = nFige; }
  bool bFige() const { return m_nFige != 0; }
  // Rectangles are {x, y, width, height}.
  virtual RECT GetRect() const { return m_rect; }
  virtual void SetRect(const RECT& rect) { m_rect = rect; }
  virtual std::unique_ptr<CPeintreElement> pclCreePeintre() = 0;
  virtual std::unique_ptr<CControleurElement> pclCreeControleur() = 0;
  virtual IHote* pclCreeHote() = 0;

  CChamp* pclGetChamp() const { return m_pclChamp; }
  CPeintreElement* pclGetPeintre() const { return m_pclPeintre.get(); }
  CControleurElement* pclGetControleur() const { return m_pclControleur.get(); }
  IHote* pclGetHote() const { return m_pclHote; }

 protected:
  RECT m_rect = {};

 private:
  int32_t m_nReferences = 1;
  std::unique_ptr<CControleurElement> m_pclControleur;
  std::unique_ptr<CPeintreElement> m_pclPeintre;
  IHote* m_pclHote = nullptr;
  CChamp* m_pclChamp = nullptr;
  int32_t m_nFige = 0;
};

// Places a bound control by anchors in its container's rectangle: a set anchor is taken as it is, an unset
// position sticks to the far edge, an unset size stretches to it.
class CElementAncre : public CElementSurface {
 public:
  explicit CElementAncre(int32_t nMotProprietaire) : m_nMotProprietaire(nMotProprietaire) {}
  ~CElementAncre() override;

  RECT GetRect() const override { return m_rcPlace; }
  // The bound control (one reference held).
  void SetChampLie(CChamp* pclChamp);
  CChamp* pclGetChampLie() const { return m_pclLie; }
  void SetAncres(int32_t nGauche, int32_t nHaut, int32_t nLargeur, int32_t nHauteur);
  // Forwards a resolution change to the bound control.
  void ChangeEchelle(const stEchelle& changement);
  void Place(const RECT& conteneur);
  int32_t nNotifie(ox::CibleNotification* pclCible, int32_t nCode);
  std::unique_ptr<CPeintreElement> pclCreePeintre() override;
  std::unique_ptr<CControleurElement> pclCreeControleur() override { return nullptr; }
  CHoteElement* pclCreeHote() override { return nullptr; }

 private:
  int32_t m_anAncres[4] = {ox::kAncreLibre, ox::kAncreLibre, ox::kAncreLibre, ox::kAncreLibre};
  RECT m_rcPlace = {};
  int32_t m_nMotProprietaire;
  CChamp* m_pclLie = nullptr;
};

// The selection frame of a target object, with its eight handles.
class CElementSelection : public CElementSurface {
 public:
  explicit CElementSelection(ox::CibleSelection* pclCible) : m_pclCible(pclCible) {}
  RECT GetRect() const override { return m_rcSecond; }
  void SetRect(const RECT& rect) override {
    CElementSurface::SetRect(rect);
    m_rcSecond = rect;
  }
  ox::CibleSelection* pclGetCible() const { return m_pclCible; }
  std::unique_ptr<CPeintreElement> pclCreePeintre() override;
  std::unique_ptr<CControleurElement> pclCreeControleur() override;
  CHoteElement* pclCreeHote() override;

 private:
  RECT m_rcSecond = {};
  ox::CibleSelection* m_pclCible;  // the frame's owner keeps it alive
};

// Draws the selection frame: its outline, then its handles.
class CPeintreSelection : public CPeintreElement {
 public:
  using CPeintreElement::CPeintreElement;
  void Dessine(CContexteDessin& contexte) override;
};

// Moves and resizes the selected object with the mouse; points are taken to 96 DPI by the element's host.
class CSuiviSelection : public CControleurElement {
 public:
  explicit CSuiviSelection(CElementSelection& element) : m_element(element) {}
  bool bBoutonEnfonce(POINT point) override;
  bool bBoutonRelache(POINT point) override;
  bool bDeplacement(POINT point) override;
  int32_t nPoigneeSous(POINT point) const;
  // Sets the cursor for the point through the host; false outside the frame or when it is frozen.
  bool bCurseur(POINT point);

 private:
  POINT Vers96(POINT point) const;
  CElementSelection& m_element;
  int32_t m_nPoignee = ox::kHandleNone;
  bool m_bDeplace = false;
  POINT m_depart = {};
  RECT m_rcDepart = {};
};

// The square of a handle of a rectangle {x, y, width, height}, as {x, y, width, height}; empty for another code.
RECT nPoigneeSelection(int32_t nCode, const RECT& rect);

#endif  // DRAW_SURFACE_SURFACE_ELEMENTS_H_
