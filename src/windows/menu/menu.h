// CMenu: a menu of the system (a window's menu bar, a sub-menu, a context menu, or a menu made on its own by factory
// type 55). A menu is itself a menu option with an ordered array of child options, each a plain option or another
// menu; every operation on the tree is the menu's own part, then the same operation on each child in order.
#ifndef WINDOWS_MENU_MENU_H_
#define WINDOWS_MENU_MENU_H_

#include <stdint.h>

#include <functional>
#include <memory>
#include <vector>

#include "windows/menu/menu_option.h"
#include "windows/menu/native_menu.h"

class CCadre;
class CChamp;

namespace ox {
inline constexpr uint32_t kVersionMenuRecord = 706;
inline constexpr uint32_t kVersionMenuRecordMin = 700;
inline constexpr uint32_t kVersionMenuRecordMax = 800;
// Copy modes of `CMenu::CopieOptions`: mode 3 links each copy to its source.
inline constexpr int32_t kCopieLiee = 3;
inline constexpr int32_t kCopieLieeStyle = 4;
// The position that appends.
inline constexpr int32_t kPositionFin = 0x7FFFFFFE;
}  // namespace ox

// The modes of the bar walker: draw every visible option, count the lines, find the option under a point, give the
// rectangle of one option.
enum ModeParcoursBarre : int32_t {
  kParcoursDessin = 1,
  kParcoursMesure = 2,
  kParcoursTest = 3,
  kParcoursRect = 4,
};

// One request of the bar walker. The owner window may be null for a popup's list; without a device context the
// options are measured on one of the owner's window.
struct DemandeBarre {
  CFenetre* pclFenetre = nullptr;
  HDC hdc = nullptr;
  RECT rc{};             // the area; its bottom is not used
  bool bRetour = true;   // a bar that wraps to further lines; false lays a vertical list out, one option a row
  int32_t x = 0, y = 0;  // the point of the hit test
  int32_t nLignes = 1;   // out: the bar's line count
  int32_t nIndice = -1;  // in for the rectangle, out for the hit test
  RECT rcOption{};       // out: the rectangle of the option asked for
  int32_t nSelection = kSelectionSurvol;  // the option drawn selected; by default the bar's hot option

  static constexpr int32_t kSelectionSurvol = -2;
};

// The horizontal spacing added to every option of a drawn bar: 14 with visual styles, else 12.
int32_t nGetEspacementBarre();
// How many times the options of a menu have been measured for a walk, in the process: a menu is measured once,
// not for each walk, hit test or repaint.
uint32_t nGetNbMesuresMenus();

class CMenuContextuel;
// What a caller of the bar overlay hears: the popup made, then the start of its tracking.
class IEcouteurBarreMenu {
 public:
  virtual void PopupCree(CMenuContextuel* pclPopup) = 0;
  virtual void SuiviCommence(CMenuContextuel* pclPopup) = 0;

 protected:
  ~IEcouteurBarreMenu() = default;
};

class CMenu : public COptionMenu {
 public:
  CMenu(CMenu* pclParent, const wchar_t* pszTexte, int32_t bPopup, CObjet* pclProprietaireStyle);
  ~CMenu() override;

  static HRESULT hrCree(CObjet** ppObjet);

  // Root object.
  int32_t nGetIdTexteType() const override;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) override;
  int32_t nGetNombreElements() override { return nGetNbOptions(); }
  OX_PROPERTY_TABLE

  // The tree's operations.
  bool bEstMenu() const override { return true; }
  CMenu* pclGetMenu() override { return this; }
  void CopieProcedure(COptionMenu* pclCible) override;
  void DetruitMenuNatif() override;
  COptionMenu* pclChercheId(uint32_t nIdentifiant) override;
  COptionMenu* pclChercheRaccourci(uint32_t nTouche, uint32_t nDrapeaux) override;
  COptionMenu* pclChercheNom(const wchar_t* pszNom) override;
  void Charge(CFluxMemoire& flux) override;
  void Sauve(CFluxMemoire& flux) override;
  bool bCreeMenuNatif(intptr_t a, intptr_t b) override;
  bool bEstInactive() override;
  void SetFenetre(CFenetre* pclFenetre, int32_t nGenre) override;
  void DecritTexte(CChaine& sSortie, int32_t nProfondeur) override;
  void SetDPI(int32_t nDpi) override;
  void ChercheParAlias(const wchar_t* pszTexte, CListeChainee<COptionMenu*>& liste) override;
  void CopieStyle(const CElementStyleOptionMenu& style) override;
  void SetEtatStyle(int32_t nAspect) override;
  void CopieVisibilite(COptionMenu* pclCible) override;
  int32_t nRenumerote(int32_t& nCompteur) override;
  void SetControleContexte(CChamp* pclControle) override;
  void* pclGetCadreSelection() override;
  void AppliqueStyleEtat() override;
  void ListeTexte(const wchar_t* pszPrefixe, int32_t nIndice, CChaineVM& sSortie) override;
  int32_t nRechercheTexte(RequeteRecherche& requete) override;
  bool bCreeMenuNatifSimple() { return bCreeMenuNatif(0, 0); }
  COptionMenu* pclChercheMnemonique(wchar_t cCaractere);

  // Building.
  void Vide();
  COptionMenu* pclAjouteOption(const wchar_t* pszTexte, uint32_t nIdentifiant, bool bSousMenu, int32_t nPosition);
  void AjouteApres(const wchar_t* pszTexte, uint32_t nIdentifiant, bool bSousMenu, int32_t nPosition);
  void InsereOption(COptionMenu* pclOption, int32_t nPosition);
  void AjouteSeparateur(int32_t nPosition);
  void AjouteSeparateurFinal();
  void SupprimeOption(int32_t nPosition);
  void CopieOptions(CMenu* pclSource, int32_t nPosition, int32_t nMode, int32_t* pnCompteur);
  void FusionneMenu(CMenu* pclSource, bool bALaFin);

  // Lookups.
  int32_t nGetIndexOption(const COptionMenu* pclOption) const;
  int32_t nGetNbOptions() const { return int32_t(m_tabOptions.size()); }
  COptionMenu* pclGetOption(int32_t nPosition) const;
  int32_t nGetNbVisibles() const;
  int32_t nGetPremiereVisible() const;
  int32_t nGetPositionNative(const COptionMenu* pclOption) const;
  int32_t nGetPositionNativeId(uint32_t nIdentifiant) const;
  COptionMenu* pclChercheParChemin(const wchar_t* pszChemin);
  COptionMenu* pclChercheDepuis(const wchar_t* pszChemin);
  uint16_t nGetIdMax() const;
  // The visitor sees the menu (when asked), then every option, descending into sub-menus.
  void ParcourtOptions(const std::function<void(COptionMenu&)>& visiteur, bool bAvecSoi);
  // Whether the menu, or an option at any depth, carries the key as its own shortcut, whatever their states: a
  // copy of the menu can match the key only then.
  bool bContientRaccourci(uint32_t nTouche);

  // Fields.
  bool bPopup() const { return m_bPopup != 0; }
  int32_t nGetMarque() const { return m_nMarque; }
  void SetMarque(int32_t nMarque) { m_nMarque = nMarque; }
  CMenuNatif& MenuNatif() { return *m_pclNatif; }
  HMENU hGetMenuNatif() const { return m_pclNatif->hGetMenu(); }
  int32_t nGetIndiceSurvole() const { return m_nSurvole; }
  void SetIndiceSurvole(int32_t n) { m_nSurvole = n; }
  // The option that the popup menu window showing this menu highlights, -1 for none.
  int32_t nGetOptionCourante() const { return m_nOptionCourante; }
  void SetOptionCourante(int32_t n) { m_nOptionCourante = n; }
  // The drop-down-open mark: a popup shows the sub-menu of one of this menu's options.
  bool bOuvert() const { return m_bOuvert != 0; }
  void SetOuvert(bool b) { m_bOuvert = b ? 1 : 0; }
  // The picture of the frame that selected options are drawn with; setting it gives a frame made before the name.
  void SetNomImageSelection(const wchar_t* pszNom);
  const wchar_t* pszGetNomImageSelection() const { return m_sImageSelection.pszOuVide(); }
  // The selection frame, made as a frame of kind 1 without picture when it is missing.
  CCadre& CadreSelection();
  void* OXTHISCALL pclCreeInterface() override;

  // The drawn menu bar (menu_bar.cpp). Rectangles are in the window's coordinates, points of the mouse on the screen.
  // The menu is drawn by the library: its look word is set, or its window draws its menu bar itself.
  bool bDessineParBibliotheque() const;
  // The height of one line of the bar: SM_CYMENU at the window's zoom, or, drawn by the library, at least the first
  // option's height plus 1 (kept until sizes change).
  int32_t nGetHauteurLigneBarre(CFenetre* pclFenetre);
  int32_t nParcourtBarre(int32_t nMode, DemandeBarre& demande);
  void DessineBarre(CFenetre* pclFenetre, HDC hdc, const RECT& rc);
  // The index of the visible option under the point, -1 when none.
  int32_t nOptionSousPoint(CFenetre* pclFenetre, int32_t x, int32_t y, const RECT& rc, bool bRetour);
  int32_t nGetNbLignesBarre(CFenetre* pclFenetre, int32_t nLargeur);
  bool GetRectOption(CFenetre* pclFenetre, const RECT& rc, int32_t nIndice, RECT& rcOption, bool bRetour);
  // A point of the screen in the window's coordinates (mirrored in a right-to-left window).
  POINT ConvertitPoint(CFenetre* pclFenetre, POINT point);
  // Hot tracking: whether an option is hot afterwards.
  bool bSurvoleBarre(CFenetre* pclFenetre, int32_t x, int32_t y, const RECT& rc);
  // A click: whether an option was opened or chosen.
  bool bCliqueBarre(CFenetre* pclFenetre, int32_t x, int32_t y, const RECT& rc);
  // Opens the drop-down of a sub-menu option through the bar overlay, or chooses a plain option; the listener, when
  // given, hears of the overlay as `AfficheBarreMenu` tells it.
  void OuvreOption(CFenetre* pclFenetre, int32_t nIndice, const RECT& rc, bool bClavier, bool bOuvre,
                   bool bRetourneFenetre, bool bModal, IEcouteurBarreMenu* pclEcouteur = nullptr);
  // The menu key: opens the first visible option from the keyboard.
  void OuvreParClavier(CFenetre* pclFenetre, const RECT& rc);

  // The popup menu window's ways in (popup_menu/popup_menu_entry.cpp).
  // Shows the menu as a context menu at a point of the screen and tracks it until it closes.
  static void AfficheMenuContextuel(CMenu* pclMenu, CChamp* pclProprietaire, HWND hProprietaire, int32_t x, int32_t y);
  // Shows the bar overlay over the bar's rectangle (relative to the window), opens an option's drop-down when asked,
  // and tracks it modally or hands it out running.
  static void AfficheBarreMenu(CMenu* pclMenu, CFenetre* pclFenetre, const RECT& rcBarre, int32_t nIndice, bool bOuvre,
                               bool bClavier, bool bModal, CMenuContextuel** ppclPopup,
                               IEcouteurBarreMenu* pclEcouteur);
  // Shows the menu as a popup at a point of the screen for a control or window, holding its window meanwhile.
  void AfficheEnPopup(CChamp* pclProprietaire, int32_t x, int32_t y);
  // Appends the items of a native menu, recursively.
  void CopieMenuNatif(HMENU hMenu);

  // Measuring (menu_painting.cpp): the widest visible option and the sum of their heights, measured on one device
  // context of the owner (20 more wide and 4 more high with borders); the widest label alone.
  void GetTaillePopup(CChamp* pclProprietaire, SIZE& taille, bool bBordures);
  int32_t nGetLargeurLibelles(HDC hdc);
  // Adds the text colours and then the background colours of the four states, as RGB values, to a list of
  // distinct colours (at most 230).
  void AjouteCouleurs(std::vector<uint32_t>& couleurs);

  // The options' sizes that the walker keeps between walks, measured again after anything that may change them.
  void InvalideTailles() { m_bTaillesValides = false; }

  // After a structural change: a menu bar with a live window has its bar drawn again.
  void RafraichitStructure();

 private:
  void Insere(COptionMenu* pclOption, int32_t nPosition);
  COptionMenu* pclNouvelleOption(const wchar_t* pszTexte, bool bSousMenu);
  CMenu* pclSommet();
  void RedessineOptionBarre(CFenetre* pclFenetre, int32_t nIndice);
  void ApresOuverture(CFenetre* pclFenetre, int32_t nIndice, const RECT& rc);

  std::vector<COptionMenu*> m_tabOptions;  // one reference each
  int32_t m_nMarque = 0;
  int32_t m_bPopup;
  CMenuNatif* m_pclNatif;
  CMenuNatif m_natif;
  int32_t m_nSurvole = -1;
  int32_t m_nOptionCourante = -1;
  int32_t m_bOuvert = 0;
  CChaine m_sImageSelection;
  std::unique_ptr<CCadre> m_pclCadreSelection;
  int32_t m_nHauteurLigneBarre = 0;
  std::vector<SIZE> m_tailles;  // one size an option, measured together by the walker
  bool m_bTaillesValides = false;
};

// A new popup menu (identifier 0, no text, no window) holding the items of a native menu; null for a null handle.
CMenu* pclCreeMenuDepuisNatif(HMENU hMenu);

#endif  // WINDOWS_MENU_MENU_H_
