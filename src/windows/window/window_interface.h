// CInterfaceFenetre: the interface object through which other modules hold a window.
#ifndef WINDOWS_WINDOW_WINDOW_INTERFACE_H_
#define WINDOWS_WINDOW_WINDOW_INTERFACE_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "controls/base/interface_object.h"

class CFenetre;
class CMenu;
class CObjet;
class CTampon;

namespace ox {
// The range of the window's percentage.
inline constexpr int32_t kPercentageLowest = 100;
inline constexpr int32_t kPercentageHighest = 200;
// Effect durations are given in hundredths of a second and kept in milliseconds.
inline constexpr int32_t kEffectDurationScale = 10;
// The style items that a new style-item list holds.
inline constexpr int32_t kFirstStyleItems[] = {3, 4};
}  // namespace ox

// The window's member of the interface-object family: every control operation, and the window's own (loading,
// opening and running it, the fields of its description, its menus, status-bar panes and named sub-objects). It
// holds no reference of its own and owns nothing: its references are the window's.
class CInterfaceFenetre : public CInterfaceChamp {
 public:
  explicit CInterfaceFenetre(CFenetre& fenetre);
  CFenetre& Fenetre() const;

  void OXSTDCALL Detruit() override { ox::DeleteInterfaceObject(this); }

  // Loading, opening, running.
  // The window, its description and its controls as packed bytes.
  void EcritDansTampon(CTampon& tampon);
  void LitDepuisTampon(CTampon& tampon);
  // Creates the native window and completes the opening; 0 when an error was raised on the way.
  int32_t bCreeEtOuvre(bool bFenetrePrincipale, void* pclContexteAppelant);
  void BoucleModale();
  // The window behind the other interface object reads this window's plain description and controls.
  void Duplique(CInterfaceFenetre& cible);
  void Ferme();
  void MetAuPremierPlan();
  void Marque();

  // Description fields; a setter of a frame option stores only a change and then restyles the window.
  void SetEtatOuverture(int32_t nEtat);
  int32_t nGetEtatOuverture() const;
  void SetApercu(bool bApercu);
  bool bGetApercu() const;
  void SetBarreTitre(bool bActive);
  void SetMenuSysteme(bool bActive);
  void SetBoutonIconiser(bool bActive);
  void SetBoutonAgrandir(bool bActive);
  void SetBoutonAide(bool bActive);
  void SetCadre(int32_t nCadre);
  void SetModeAffichage(int32_t nMode);
  void SetValeur2Version7016(int32_t nValeur);
  // Negative right and bottom offsets count as 0.
  void SetRectZoneChamps(const RECT& rc);
  void GetRectZoneChamps(RECT& rc) const;
  void SetFenetreParente(CInterfaceFenetre* pclParente);
  // One value for both directions; the getter answers the vertical one.
  void SetDpi(int32_t nDpi);
  int32_t nGetDpi() const;
  // Kept only between 100 and 200.
  void SetPourcentage(int32_t nPourcentage);
  int32_t nGetPourcentage() const;
  // Durations in hundredths of a second.
  void SetDureeEffetOuverture(int32_t nCentiemes);
  int32_t nGetDureeEffetOuverture() const;
  void SetDureeEffetFermeture(int32_t nCentiemes);
  int32_t nGetDureeEffetFermeture() const;

  // Menus: the main menu, and the further menus by name or position.
  CMenu* pclGetMenuPrincipal() const;
  CMenu* pclGetMenuSupplementaire(const wchar_t* pszNom) const;
  // Takes a reference on the menu and appends it.
  void AjouteMenuSupplementaire(CMenu& menu);
  const wchar_t* pszGetMenuSupplementaire(int32_t nIndice) const;
  bool bRetireMenuSupplementaire(const wchar_t* pszNom);

  // Status-bar panes.
  int32_t nAjoutePanneau(const wchar_t* pszNom, int32_t nLargeur, uint32_t nCouleur);
  int32_t nChercheIndicePanneau(const wchar_t* pszNom) const;
  int32_t nGetNbPanneaux() const;

  // Named sub-objects: made for a non-empty name; names compare as the language's texts.
  CObjet* pclAjouteObjetNomme(const wchar_t* pszNom);
  CObjet* pclChercheObjetNomme(const wchar_t* pszNom) const;
  bool bRetireObjetNomme(const wchar_t* pszNom);
  int32_t nGetNbObjetsNommes() const;
  CObjet* pclGetObjetNomme(int32_t nIndice) const;

  // The window's groups, one name a line.
  void AjouteGroupe(const wchar_t* pszNom);
  // Only a name that is one of the window's groups is removed, every line of it.
  void RetireGroupe(const wchar_t* pszNom);
  void RenommeGroupe(const wchar_t* pszAncien, const wchar_t* pszNouveau);
  const wchar_t* pszGetGroupe(int32_t nIndice);
  bool bEstGroupe(const wchar_t* pszNom);

  // The icon's name: only a different text is stored, and a native window takes the new icon at once.
  void SetIcone(const wchar_t* pszIcone);
  const wchar_t* pszGetIcone() const;
  void SetAscenseurs(bool bAscenseurs);
  bool bGetAscenseurs() const;
  void SetSuitDpiMoniteur(bool bSuit);
  bool bGetSuitDpiMoniteur() const;
  void SetMemoriseTaillePosition(bool bMemorise);
  bool bGetMemoriseTaillePosition() const;
  void SetGroupeCadreMDI(const wchar_t* pszGroupe);
  const wchar_t* pszGetGroupeCadreMDI() const;
  void SetSourisSurBoutonDefaut(bool bActive);
  bool bGetSourisSurBoutonDefaut() const;
  void SetCadreVista(bool bActive);
  bool bGetCadreVista() const;
  // While set, the controls are not re-anchored when the window's size changes.
  void SetSansAncrage(bool bSansAncrage);

  // The kind of window (plain, MDI parent, MDI child).
  void SetTypeFenetre(int32_t nType);
  int32_t nGetTypeFenetre() const;
  // Closes every open window whose parent window is this one.
  void FermeFenetresFilles();
  // The given outer size less the window's frame becomes the reference client size of the layout.
  void SetTailleReference(int32_t nLargeur, int32_t nHauteur);
  // The size grip's square at the bottom-right corner of the client size, at the window's DPI.
  void GetRectPoignee(RECT& rc);
  // Mode 1 adds the frame offsets, mode 2 removes them; other modes change nothing.
  void ConvertitPoint(POINT& point, int32_t nMode);
  void ConvertitRect(RECT& rc, int32_t nMode);
  // A nonzero argument gives the text "?", zero the empty text.
  void SetTexteVersion7126(int32_t nValeur);

  // The style-item list, made on first use with its first items.
  std::vector<int32_t>& ListeStyles();

 private:
  // Recomputes the style and extended style; applies them at once to a native window.
  void Restyle();
  void SetOptionCadre(int32_t& nChamp, bool bValeur);
};

#endif  // WINDOWS_WINDOW_WINDOW_INTERFACE_H_
