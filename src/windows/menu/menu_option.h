// COptionMenu: one entry of a menu (a command with a text, an identifier, a state, a check mark, an image and a
// shortcut, or a separator), an element object that the virtual machine reads and writes by property number. It is
// also the base of `CMenu`, so everything here holds for sub-menus too: the operations that concern a whole menu
// tree are virtual, and the menu does its own part and then each child's.
#ifndef WINDOWS_MENU_MENU_OPTION_H_
#define WINDOWS_MENU_MENU_OPTION_H_

#include <stdint.h>

#include <functional>
#include <memory>
#include <string>

#include "bridge/values/value.h"
#include "controls/base/control_type.h"
#include "controls/base/element.h"
#include "core/containers/linked_list.h"
#include "core/objects/counted_reference.h"
#include "core/objects/weak_reference.h"
#include "core/strings/wide_string.h"
#include "draw/images/image_parameters.h"

class CChaineVM;
class CChamp;
class CElementStyleOptionMenu;
class CFenetre;
class CFluxMemoire;
class CMenu;
class CStyleTexte;
class CSurlignageRecherche;
class IImagePeintre;
class ISourceProcedureVM;
struct RequeteRecherche;

namespace ox {
inline constexpr int32_t kTypeMenu = ox::nIdType(ox::ControlType::Menu);
inline constexpr int32_t kTexteTypeMenu = 739;
inline constexpr int32_t kTexteTypeOptionMenu = 7266;
// The value of property 2 of an option.
inline constexpr int32_t kTypeOptionMenuPropriete = 40001;
// States of an option: active, inactive (the native item is disabled, the drawing treats it as active), greyed;
// the hidden state 2 and the show bit 0x4000 are requests, never stored.
enum MenuOptionState : int32_t {
  kOptionActive = 0,
  kOptionInactive = 1,
  kOptionCachee = 2,
  kOptionGrisee = 4,
  kOptionAfficheBit = 0x4000,
};
// Access levels: 1 keeps the state; 2 makes active inactive; 3 greys active and inactive; 4 hides; 5 resets the
// state to active.
enum MenuAccessLevel : int32_t {
  kAccesComplet = 1,
  kAccesInactif = 2,
  kAccesGrise = 3,
  kAccesInvisible = 4,
  kAccesReinitialise = 5,
};
// Owner kinds that `SetFenetre` gives an option.
enum MenuOwnerKind : int32_t { kProprietaireFenetre = 1, kProprietaireSousMenu = 6 };
// Flags of the shortcut lookup.
enum MenuShortcutFlag : uint32_t {
  kRaccourciMnemonique = 0x1,
  kRaccourciDescendSousMenus = 0x2,
  kRaccourciSansDescente = 0x4,
  kRaccourciSansBitLettre = 0x8,
  kRaccourciSansSoi = 0x10,
};
// The bit of a shortcut code that marks a letter or a digit.
inline constexpr uint32_t kBitLettreRaccourci = 0x40000000;
// The image name of an option whose picture came from a resource or from the host's image module.
inline constexpr const wchar_t* kNomImageRessource = L"OBJ:Ressource";
// Versions of the option's record.
inline constexpr uint32_t kVersionOptionMenuRecord = 708;
inline constexpr uint32_t kVersionOptionMenuRecordMin = 701;
inline constexpr uint32_t kVersionOptionMenuRecordMax = 800;
}  // namespace ox

class COptionMenu : public CObjetElement {
 public:
  COptionMenu(CMenu* pclParent, const wchar_t* pszTexte, CObjet* pclProprietaireStyle);
  ~COptionMenu() override;

  // Root object.
  int32_t nGetType() const override { return ox::kTypeMenu; }
  int32_t nGetIdTexteType() const override;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) override;
  void GetNomComplet(CChaine& sDestination) override;
  bool bEstVisible() override { return m_nVisibilite != 0; }
  int32_t nGetEtat() override { return m_nEtat; }
  CObjet* pclGetParent() override;
  // The font of the normal state; setting it gives every state the font, and the colour unless it is not set.
  CPolice* pclGetPolice() override;
  void SetPolice(const LOGFONTW& police, uint32_t nCouleur) override;
  OX_PROPERTY_TABLE
  CObjet* pclCommeMenu() override { return this; }
  // The option's one event: the option chosen (`ox::kEventMenuOption`), in list 0. A sub-menu has it too.
  const int32_t* pnGetListeNumeros1() const override;
  // TODO(draw): the style element's value requests (`GetValeurStyle`, `SetValeurStyleOctet`) and the window's style
  // values for owner kinds 2 and 3.

  // The tree's operations.
  virtual bool bEstMenu() const { return false; }
  virtual CMenu* pclGetMenu() { return nullptr; }
  virtual void EnumereCouleurs(const std::function<void(int32_t nEtat, uint32_t nTexte, uint32_t nFond)>& rappel);
  virtual void CopieProcedure(COptionMenu* pclCible);
  virtual void DetruitMenuNatif() {}
  virtual COptionMenu* pclChercheId(uint32_t nIdentifiant);
  virtual COptionMenu* pclChercheRaccourci(uint32_t nTouche, uint32_t nDrapeaux);
  virtual COptionMenu* pclChercheNom(const wchar_t* pszNom);
  virtual void Charge(CFluxMemoire& flux);
  virtual void Sauve(CFluxMemoire& flux);
  virtual bool bCreeMenuNatif(intptr_t, intptr_t) { return true; }
  virtual bool bEstInactive();
  virtual void SetFenetre(CFenetre* pclFenetre, int32_t nGenre);
  bool bEstDansBarre() const;
  virtual void DecritTexte(CChaine& sSortie, int32_t nProfondeur);
  virtual void SetDPI(int32_t nDpi);
  virtual void ChercheParAlias(const wchar_t* pszTexte, CListeChainee<COptionMenu*>& liste);
  virtual void CopieStyle(const CElementStyleOptionMenu& style);
  virtual void SetEtatStyle(int32_t nAspect);
  virtual void CopieVisibilite(COptionMenu* pclCible);
  virtual int32_t nRenumerote(int32_t& nCompteur);
  virtual void SetControleContexte(CChamp* pclControle);
  virtual void* pclGetCadreSelection();
  virtual void AppliqueStyleEtat();
  virtual void ListeTexte(const wchar_t* pszPrefixe, int32_t nIndice, CChaineVM& sSortie);
  // A search of the window's texts (menu_search.cpp): the option's text, when it shows and the text searched is not
  // empty, is searched; its matches are kept for the highlight and reported to the request's list. A menu also
  // searches its options. Answers the number of matches.
  virtual int32_t nRechercheTexte(RequeteRecherche& requete);
  // The matches of the last search of the option's text; null when none.
  CSurlignageRecherche* pclGetSurlignage() const;
  // Opens the item of its window's menu bar that is the option, or else its parent menu, showing the option in it.
  void OuvreEntreeBarre();

  // Fields.
  const wchar_t* pszGetTexte() const { return m_sTexte.pszOuVide(); }
  // The command identifier (16 bits), not the root's 64-bit unique identifier.
  uint16_t nGetIdOption() const { return m_nIdentifiant; }
  void SetIdOption(uint32_t nIdentifiant) { m_nIdentifiant = uint16_t(nIdentifiant); }
  bool bSeparateur() const { return m_bSeparateur != 0; }
  void SetSeparateur(bool bSeparateur) { m_bSeparateur = bSeparateur ? 1 : 0; }
  bool bCoche() const { return m_bCoche != 0; }
  uint32_t nGetRaccourci() const { return m_nRaccourci; }
  void SetRaccourci(uint32_t nTouche) { m_nRaccourci = nTouche; }
  int32_t nGetNiveauAcces() const { return m_nNiveauAcces; }
  int32_t nGetVisibiliteStockee() const { return m_nVisibiliteStockee; }
  const wchar_t* pszGetAlias() const { return m_sAlias.pszOuVide(); }
  const wchar_t* pszGetNomImage() const { return m_sNomImage.pszOuVide(); }
  const wchar_t* pszGetTexte2() const { return m_sTexte2.pszOuVide(); }
  // The second text (the shortcut's description); the native item shows it on its next refresh.
  void SetTexte2(const wchar_t* pszTexte) { m_sTexte2.Affecte(pszTexte); }
  CMenu* pclGetParentMenu() const { return m_pclParent; }
  void SetParentMenu(CMenu* pclParent) { m_pclParent = pclParent; }
  CFenetre* pclGetFenetre() const { return m_pclFenetre; }
  CElementStyleOptionMenu& Style() const { return *m_pclStyle; }
  CObjet* pclGetProprietaireStyle() const { return m_pclProprietaireStyle; }
  CChamp* pclGetControleContexte() const { return m_pclControleContexte; }
  ISourceProcedureVM* pclGetProcedure() const { return m_pclProcedure.get(); }
  // Takes over the caller's reference to the procedure.
  void SetProcedure(ISourceProcedureVM* pclProcedure, const CValeur* pParametre);
  const CValeur* pGetParametreProcedure() const { return m_pParametre.get(); }
  IImagePeintre* pclGetImage() const { return m_pclImage; }
  const CParamImage& ParamImage() const { return m_paramImage; }
  // 1, or 5 for a strip of five states.
  int32_t nGetEtatsImage() const { return m_nEtatsImage; }
  bool bCouleurFondFixee() const { return m_bCouleurFondFixee != 0; }
  // The look word, kept by the style element (its "derived states" flag, which a menu record carries): 0 the
  // classic look of the native menus, any other value the library's drawn look.
  int32_t nGetAspect() const;
  // The option this one was copied from in the mode that keeps the link; null once that option died.
  COptionMenu* pclGetSource() const { return m_source.Get(); }
  void SetSource(COptionMenu* pclSource) { m_source.Reset(pclSource); }

  // Operations.
  void SetLibelle(const wchar_t* pszTexte);
  void SetEtat(const CValeur& valeur);
  void SetVisible(const CValeur& valeur);
  void SetCoche(const CValeur& valeur);
  void SetCouleurTexte(const CValeur& valeur);
  void SetCouleurFondOption(const CValeur& valeur);
  void SetNiveauAcces(int32_t nNiveau);
  void Rafraichit();
  void MetAJourNatif(int32_t nPosition);
  // Where the option's item stands in its parent's native menu now; -1 while it is hidden.
  int32_t nPositionNativeActuelle() const;
  COptionMenu* pclCreeSousMenu();
  void CopieVers(COptionMenu* pclCible, uint32_t nMode);
  // The character after the first "&" of the text, else the shortcut key's low 16 bits.
  wchar_t nGetMnemonique() const;
  bool bRaccourciCorrespond(uint32_t nTouche, uint32_t nDrapeaux) const;
  // Whether the option's own shortcut is the key, whatever its state (enabled, shown) now.
  bool bPorteRaccourci(uint32_t nTouche) const;
  bool bAliasCorrespond(const wchar_t* pszTexte) const;
  // The number of the option in a listing: none without a prefix, "%d" with an empty one, else "%s.%d".
  static bool bNumeroListe(const wchar_t* pszPrefixe, int32_t nIndice, CChaine& sNumero);

  // The interface object (menu_interface.cpp).
  void* OXTHISCALL pclCreeInterface() override;
  // Stores the check mark without refreshing the native item.
  void SetCocheStockee(bool bCoche) { m_bCoche = bCoche ? 1 : 0; }
  void SetPageCode(int32_t nPageCode) { m_nPageCode = nPageCode; }
  // The option's own code page, -1 for none.
  int32_t nGetPageCodePropre() const { return m_nPageCode; }
  // The code page of the option's texts: its own when set, else its window's, else its parent menu's, else the
  // system's current one.
  uint32_t nGetPageCode() override;
  // The option's own part of the record, without a menu's children.
  void SauvePartieOption(CFluxMemoire& flux) { SauveOption(flux); }
  void ChargePartieOption(CFluxMemoire& flux) { ChargeOption(flux); }

  // Choosing the option (menu_execution.cpp).
  // Runs the choice of the option for the control or window on which its menu was chosen: an automatic feature's
  // identifier, or one that the object handles itself, goes back to its window as WM_COMMAND; otherwise the bound
  // procedure runs, or the application's code of the option through the event target.
  void Execute(CChamp* pclProprietaire);
  // The object whose code handles the option: for a context menu's option the control the menu was shown for, else
  // the owner itself; null without owner.
  CChamp* pclGetCibleEvenement(CChamp* pclProprietaire, CChamp* pclChamp);
  // Appends the mnemonic characters of the menus above and of the option.
  void GetCheminMnemoniques(CChaine& sChemin) const;
  // The option belongs to a context menu: it has a parent, is not in a menu bar, and every menu above is a popup.
  bool bDansMenuContextuel() const;
  // While set, choosing the option does nothing (the option's own code is running or its menu is being rebuilt).
  void SetGardeExecution(bool bGarde) { m_nGardeExecution = bGarde ? 1 : 0; }
  bool bGardeExecution() const { return m_nGardeExecution != 0; }
  // The window-list mark: the option (or its separator) lists a child of an MDI frame and is rebuilt with the list.
  bool bMarqueListeFenetres() const { return m_bMarqueListeFenetres != 0; }
  void SetMarqueListeFenetres(bool bMarque) { m_bMarqueListeFenetres = bMarque ? 1 : 0; }
  // The control or window the option is being chosen on, while its code runs; null otherwise.
  CChamp* pclGetProprietaireExecution() const { return m_pclProprietaireExecution; }

  // The native item (native_menu_items.cpp).
  // Whether the item is owner-drawn: a style that is not the default one, else (not for separators) a picture
  // among the menu's options or a bold span in the text.
  bool bEstDessinePerso();
  // Fills the item description of the option; the text must live as long as the description is used.
  bool bRemplitInfoItem(MENUITEMINFOW& info, const std::wstring& texte);

  // Measuring and drawing (menu_painting.cpp). Lengths are in pixels of the device context.
  // The visual state: 1 and 2 a bar option, 3 and 4 a popup option, the second of each when selected.
  int32_t nGetEtatDessin(bool bSelection) const;
  // The XP look: the parent menu's look word is set and the application does not force the classic look.
  bool bApparenceXP() const;
  // The effective colour codes of a visual state: the state's text style, else the menu's default.
  uint32_t GetCouleurTexte(int32_t nEtat) const;
  uint32_t GetCouleurFond(int32_t nEtat) const;
  int32_t nGetLargeurCoche() const;
  int32_t nGetLargeurImage() const;
  int32_t nGetLargeurFleche() const;
  // The left column: the wider of the check column and the image column.
  int32_t nGetLargeurColonne() const;
  // The size of the item; label only leaves out the shortcut column and the arrow column.
  void Mesure(HDC hdc, int32_t& nLargeur, int32_t& nHauteur, bool bLibelleSeul);
  // The same with the owner's device context when none is given.
  void MesureDC(CChamp* pclProprietaire, HDC hdc, int32_t& nLargeur, int32_t& nHauteur);
  void Dessine(HDC hdc, RECT rc, bool bSelection);

  // Images.
  void ChargeImageNom();
  void ChargeImage(int32_t nRessource);
  // A copy of a native item's bitmap, through the application's image module; nothing without the module.
  void ChargeImageBitmap(HBITMAP hBitmap);
  // TODO(bridge): `ChargeImageCache` (index) takes the picture of that index from the host's image module once it
  // offers pictures by index.
  void SetNomImage(const wchar_t* pszNom);

 protected:
  void SauveOption(CFluxMemoire& flux);
  void ChargeOption(CFluxMemoire& flux);
  void RafraichitBarre();

 private:
  class CRechercheOption;
  struct SupprimeRecherche {
    void operator()(CRechercheOption* pclRecherche) const;
  };
  std::unique_ptr<CRechercheOption, SupprimeRecherche> m_pclRecherche;
  // The colour of the normal state's text or background, as the properties read it.
  void LitCouleur(bool bFond, CValeur& resultat);
  void PartageProcedure(const std::shared_ptr<ISourceProcedureVM>& pclProcedure, const CValeur* pParametre);
  void SetProprietaireExecution(CChamp* pclProprietaire);
  // The control whose DPI and zoom scale the option: the executing owner, else the window, up the parents.
  CChamp* pclGetChampEchelle() const;
  int32_t nEchelle96(int32_t nLongueur) const;
  int32_t nMetriqueZoomee(int32_t nMetrique) const;
  int32_t nHauteurImage() const;
  void DessineFond(HDC hdc, const RECT& rc, bool bSelection);
  void DessineFondXP(HDC hdc, const RECT& rc, bool bSelection);
  void DessineTexte(HDC hdc, const RECT& rc, bool bSelection, bool bInactive, uint32_t& nTexte, uint32_t& nFond);
  void DessineLibelle(HDC hdc, CStyleTexte& style, const RECT& rc, const wchar_t* pszTexte, bool bInactive);
  void DessineSeparateur(HDC hdc, const RECT& rc);
  void DessineCoche(HDC hdc, const RECT& rc, uint32_t nTexte, uint32_t nFond, bool bSelection);
  void DessineImage(HDC hdc, const RECT& rc, bool bSelection, bool bInactive);
  bool bExecuteCode(CChamp& cible);
  void AppelleProcedure();
  int32_t nCombineEtat(int32_t nEtat) const;
  void LibereImage();

  CChaine m_sTexte;
  CChaine m_sNomImage;
  int32_t m_nEtat = ox::kOptionActive;
  int32_t m_nVisibiliteStockee = 1;
  CChaine m_sTexte2;
  uint16_t m_nIdentifiant = 0;
  int32_t m_bSeparateur = 0;
  int32_t m_bCoche = 0;
  uint32_t m_nRaccourci = 0;
  CElementStyleOptionMenu* m_pclStyle;  // one reference
  CChaine m_sAlias;
  IImagePeintre* m_pclImage = nullptr;  // one reference
  CParamImage m_paramImage;
  int32_t m_nEtatsImage = 1;
  CMenu* m_pclParent;  // not a reference
  CFenetre* m_pclFenetre = nullptr;
  int32_t m_nGenreProprietaire = 0;
  int32_t m_nVisibilite = 1;
  CChamp* m_pclControleContexte = nullptr;
  std::shared_ptr<ISourceProcedureVM> m_pclProcedure;  // released by the last option that holds it
  std::unique_ptr<CValeur> m_pParametre;
  int32_t m_nNiveauAcces = ox::kAccesComplet;
  int32_t m_nGardeExecution = 0;
  int32_t m_bMarqueListeFenetres = 0;
  CChamp* m_pclProprietaireExecution = nullptr;  // one reference while the option's code runs
  int32_t m_nPageCode = -1;
  ox::WeakReference<COptionMenu> m_source;
  int32_t m_bCouleurFondFixee = 0;
  CObjet* m_pclProprietaireStyle;  // the window's object or the parent's style owner; not a reference
};

#endif  // WINDOWS_MENU_MENU_OPTION_H_
