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

class CMenu : public COptionMenu {
 public:
  CMenu(CMenu* pclParent, const wchar_t* pszTexte, int32_t bPopup, CObjet* pclProprietaireStyle);
  ~CMenu() override;

  static HRESULT hrCree(CObjet** ppObjet);

  // Root object.
  int32_t nGetIdTexteType() const override;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) override;
  int32_t nGetNombreElements() override { return nGetNbOptions(); }
  void SetProprieteParId(Property nPropriete, CValeur& valeur) override;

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

  // Fields.
  bool bPopup() const { return m_bPopup != 0; }
  int32_t nGetMarque() const { return m_nMarque; }
  void SetMarque(int32_t nMarque) { m_nMarque = nMarque; }
  CMenuNatif& MenuNatif() { return *m_pclNatif; }
  HMENU hGetMenuNatif() const { return m_pclNatif->hGetMenu(); }
  int32_t nGetIndiceSurvole() const { return m_nSurvole; }
  void SetIndiceSurvole(int32_t n) { m_nSurvole = n; }
  bool bOuvert() const { return m_bOuvert != 0; }
  void SetOuvert(bool b) { m_bOuvert = b ? 1 : 0; }
  void SetNomImageSelection(const wchar_t* pszNom) { m_sImageSelection.Affecte(pszNom); }
  int32_t nGetHauteurLigneBarre() const { return m_nHauteurLigneBarre; }
  void SetHauteurLigneBarre(int32_t n) { m_nHauteurLigneBarre = n; }

  // After a structural change: a menu bar with a live window has its bar drawn again.
  void RafraichitStructure();

 private:
  void Insere(COptionMenu* pclOption, int32_t nPosition);
  COptionMenu* pclNouvelleOption(const wchar_t* pszTexte, bool bSousMenu);
  CMenu* pclSommet();

  std::vector<COptionMenu*> m_tabOptions;  // one reference each
  int32_t m_nMarque = 0;
  int32_t m_bPopup;
  CMenuNatif* m_pclNatif;
  CMenuNatif m_natif;
  int32_t m_nSurvole = -1;
  int32_t m_bOuvert = 0;
  CChaine m_sImageSelection;
  std::unique_ptr<CCadre> m_pclCadreSelection;
  int32_t m_nHauteurLigneBarre = 0;
};

#endif  // WINDOWS_MENU_MENU_H_
