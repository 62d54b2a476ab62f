// CChampInterrupteur: the check box, control type 5, and the base of the radio button.
#ifndef CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_H_
#define CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_H_

#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <vector>

#include "controls/base/control_type.h"
#include "controls/base/windowed_control.h"
#include "controls/simple/options/option.h"
#include "core/strings/wide_string.h"
#include "draw/images/system_colour_bitmaps.h"

class CElementStyleInterrupteur;
class CParamImage;
class IImagePeintre;
class CStyleTexte;

namespace ox {
inline constexpr int32_t kCheckBoxType = ox::nIdType(ox::ControlType::CheckBox);
inline constexpr int32_t kRadioButtonType = ox::nIdType(ox::ControlType::RadioButton);
inline constexpr int32_t kCheckBoxKindText = 754;
inline constexpr int32_t kRadioButtonKindText = 755;
// The check box's description block.
inline constexpr uint32_t kCheckBoxVersion = 15;
inline constexpr uint32_t kCheckBoxVersionLowest = 2;
inline constexpr uint32_t kCheckBoxVersionHighest = 104;
// The built-in glyph bitmap: 12 columns (drawing states) and 14 rows (glyph kinds) of 13-pixel cells; the same
// strip in 20-pixel cells serves the glyphs that are 20 to 25 pixels on the screen (144 dpi), which 13-pixel cells
// would stretch unevenly.
inline constexpr int32_t kGlyphBitmapResource = 6877;
inline constexpr int32_t kGlyphBitmapResourceLarge = 6878;
inline constexpr int32_t kGlyphSideLarge = 20;
inline constexpr int32_t kGlyphBitmapRows = 14;
// The margins that the layout keeps around captions and between columns.
inline constexpr int32_t kCaptionMargin = 5;
inline constexpr int32_t kColumnMargin = 5;
// The current option when there is none, and the radio button's "no selection".
inline constexpr int32_t kNoOption = -1;
inline constexpr int32_t kNoSelection = -2;
// Redraw flags of one option and of the control.
enum OptionRedraw : uint32_t {
  kRedrawOptionWhole = 0x1,
  kRedrawOptionHot = 0x10,
  kRedrawOptionPress = 0x40,
  kRedrawOptionAnimation = 0x800,
  kRedrawControlNow = 0x100000,
};
// The automatic-menu commands of the options.
enum OptionCommand : int32_t {
  kCommandCheckAll = 32112,
  kCommandUncheckAll = 32113,
  kCommandCheckOnly = 32114,
  kCommandCheckAllBis = 32153,
  kCommandUncheckAllBis = 32154,
  kCommandRememberValue = 31938,
  kCommandCoreEntry = 31947,
  kCommandForcedValue = 31948,
};
// The runtime's message text of the "remember the value" entry, which check boxes and radio buttons share.
inline constexpr int32_t kTextRememberValue = 4637;
// The animated changes of an option: checked from unchecked, and the others.
inline constexpr int32_t kTransitionChecking = 18;
inline constexpr int32_t kTransitionUnchecking = 19;

// How options stand in columns, one rule for the layout, its measures and the arrow keys: n options in c columns
// take R = ceil(n / c) rows; the first n mod c columns hold R options each (every column when n is a multiple of
// c) and the others R - 1, filled column after column.
class ColonnesOptions {
 public:
  ColonnesOptions(int32_t nOptions, int32_t nColonnes)
      : m_c(nColonnes > 0 ? nColonnes : 1),
        m_R((std::max(nOptions, 0) + m_c - 1) / m_c),
        m_r(std::max(nOptions, 0) % m_c) {}
  int32_t nLignes() const { return m_R; }
  int32_t nLignesColonne(int32_t k) const { return m_r == 0 || k < m_r ? m_R : m_R - 1; }
  // The place of column k's first option.
  int32_t nPremiere(int32_t k) const { return k * m_R - (m_r == 0 ? 0 : std::max(0, k - m_r)); }
  // The column of the option at place i (0 for a place before the first).
  int32_t nColonne(int32_t i) const {
    if (m_R == 0 || i < 0) return 0;
    const int32_t nLongues = m_r == 0 ? m_c : m_r;  // the columns of R rows come first
    if (i < nLongues * m_R) return i / m_R;
    return m_R > 1 ? nLongues + (i - nLongues * m_R) / (m_R - 1) : m_c - 1;
  }

 private:
  int32_t m_c, m_R, m_r;
};
}  // namespace ox

// The check box: a list of options (`COptionInterrupteur`), laid out in columns inside the control, each with
// its own caption and check state. The value is the first option's check state, or, bound to data with several
// options, all the check states as one text. The view (`CVueChampInterrupteur_Win32`) draws the options with the
// system theme or with a glyph strip (the recoloured built-in bitmap, or a custom image); the controller
// (`CControleurInterrupteur`) turns the mouse and the keys into option operations.
class CChampInterrupteur : public CChampWin32 {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  // The option count is stored without making options; the initialisation makes them.
  CChampInterrupteur(int32_t nOptions, int32_t nColonnes);
  ~CChampInterrupteur() override;

  // Identity and companions.
  int32_t nGetType() const override { return ox::kCheckBoxType; }
  bool bValeurCopiable() override { return true; }
  int32_t nGetIdTexteType() const override { return ox::kCheckBoxKindText; }
  const wchar_t* pszGetNomClasse() const override { return L"BUTTON"; }
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  const int32_t* pnGetListeNumeros1() const override;
  void* OXTHISCALL pclCreeInterface() override;
  HRESULT hrCreeStyle() override;
  virtual HRESULT hrInitialise();
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  CElementStyleInterrupteur* pclGetStyleInterrupteur() const;
  CStyleTexte& StyleLibelle() const;
  // 1: the options are drawn as check boxes; the radio button answers 0.
  virtual int32_t nGetStyleCoche() const { return 1; }
  // Makes an option for an index; it is not added to the options.
  virtual COptionInterrupteur* pclCreeOption(int32_t nIndice);
  // The radio button moves its selection away from an option that is no longer selectable.
  virtual void VerifieSelection() {}

  // Whether the control is drawn with the system theme.
  bool bAvecTheme();

  // Options.
  int32_t nGetNbOptions() const { return int32_t(m_options.size()); }
  COptionInterrupteur* pclGetOption(int32_t nIndice) const {
    return nIndice >= 0 && nIndice < nGetNbOptions() ? m_options[size_t(nIndice)] : nullptr;
  }
  void SetNbOptions(int32_t n);
  void AjouteOption(const wchar_t* pszLibelle, const wchar_t* pszSecondaire, const wchar_t* pszImage);
  void InsereOption(int32_t nIndice, bool bRafraichit, const wchar_t* pszLibelle, const wchar_t* pszSecondaire,
                    const wchar_t* pszImage);
  bool bSupprimeOption(int32_t nIndice, bool bRafraichit);
  void DeplaceOption(int32_t a, int32_t b);
  void AjouteObjetOption(COptionInterrupteur* pclOption);
  void InsereObjetOption(int32_t nIndice, COptionInterrupteur* pclOption);
  void SetLibellesDepuisTexte(const wchar_t* pszTexte, bool bTabulationsSeules);
  void SetLibellesOptions(const wchar_t* pszTexte);
  void SetLibelleOption(int32_t nIndice, const wchar_t* pszLibelle);
  void SetEtatOption(int32_t nIndice, int32_t nEtat);
  void SetValeurOption(int32_t nIndice, int32_t nValeur);
  // The option of a 1-based number, with a reference for the caller; error 10038 (the number, the control's name
  // and the option count) into the record outside the options.
  CObjet* pclGetElement(int32_t nNumero, CXError* pclErreur) override;
  // The language's index access: the option of a 1-based number, with a reference for the caller; error 10038
  // outside the options.
  CObjet* pclGetElementIndice(int32_t nNumero) override;

  // Columns.
  void SetNbColonnes(int32_t n);
  int32_t nGetNbColonnes() const;
  int32_t nGetColonnesDemandees() const { return m_nColonnes; }

  // Layout (check_box_layout.cpp).
  // The relayout: the options are placed again, and redrawn when a flag asks.
  virtual void PositionneOptions(bool bRedessine, bool bForce);
  // A length of the options' layout given at 96 dpi and 100 %, in pixels at the control's DPI and at the zoom of
  // its fonts (its window's, and a hosting table's): the glyphs and spacings grow with the captions.
  int32_t nLongueurAEchelle(int32_t nLongueur96);
  // Lays the options out in the rectangle with a context (the simple or the general layout).
  void DisposeOptions(CContexteDessin* pContexte, const RECT& rect);
  void GetTailleIdeale(SIZE& taille);
  virtual void AjusteRectangleMin(RECT& rect);
  // Relayout then redraw, both only with a window.
  void Repositionne();

  // Option-level operations of the controller and the keyboard (check_box_options.cpp).
  int32_t nOptionSousPoint(int32_t x, int32_t y, bool bAvecGrises);
  int32_t nOptionSuivante(int32_t i);
  int32_t nOptionPrecedente(int32_t i);
  int32_t nOptionColonnePrecedente(int32_t i);
  int32_t nOptionColonneSuivante(int32_t i);
  void SetOptionCourante(int32_t nIndice, bool bEnfonce, bool bParUtilisateur);
  void RedessineOption(int32_t nIndice, uint32_t nDrapeaux);
  // Whether the point lies in the option's hit rectangle.
  bool bDansOption(int32_t nIndice, POINT point);
  // The mouse in client coordinates, and whether it lies in an option's hit rectangle.
  bool bSourisDansOption(int32_t nIndice);
  void MetAJourBulleOption(int32_t nIndice);
  // Forgets the press: every pressed flag cleared and drawn again, the capture given back.
  void AnnulePression();
  int32_t nGetOptionCourante() const { return m_nCourante; }
  void SetOptionCouranteBrute(int32_t n) { m_nCourante = n; }
  int32_t nGetOptionSurvolee() const { return m_nSurvolee; }
  void SetOptionSurvolee(int32_t n) { m_nSurvolee = n; }
  bool bOptionValide(int32_t n) const { return n >= 0 && n < nGetNbOptions(); }
  void InvalideOption(const RECT& rect, uint32_t nDrapeaux);

  // Values, clicks and menus (check_box_values.cpp).
  void LitValeur(CRecepteurValeur& recepteur) override;
  virtual void SetValeur(CValeur& valeur);
  void GetValeurChamp(CValeur& valeur) override;
  void SetValeurChamp(CValeur& valeur) override;
  // The reset of the window or of the language: every option unchecked, then the common reset.
  void ReinitialiseValeur(int32_t nMode) override;
  virtual void BasculeOption(int32_t nIndice);
  void ClicOption(int32_t nIndice);
  // The animated change of an option's look around a click: started over the option's rectangle (checking or
  // unchecking), then played.
  bool bDemarreTransition(int32_t nIndice);
  void TermineTransition();
  void SignaleModification();
  void SetEtatCoche(int32_t nIndice, int32_t nValeur);
  // Data items: each option is exchanged on its own. Without a named link, through the item link, the option's
  // number standing as the item's element number when there are several options; with one, by the named link's
  // mover, one option at a time (a single option takes the common exchange). The first failure names the control.
  bool bFichierVersEcran(int32_t nInutilise, CXError* pclErreur) override;
  bool bEcranVersFichier(CXError* pclErreur) override;
  bool bAMenuAutomatique() override;
  bool bTraiteCommandeMenu(UINT nCommande) override;
  virtual void AjouteOptionsMenuXev(CMenu* pclMenu);
  void AjouteOptionsAutomatiques(CMenu* pclMenu) override { AjouteOptionsMenuXev(pclMenu); }
  bool bExecuteCommandeXev(uint16_t nCommande);
  // Whether a glyph image of that name is close enough in size to the current glyph.
  bool bImageCompatible(const wchar_t* pszNom);

  // Glyph animation (check_box_glyph_animation.cpp): the custom glyph image's own animation, played on the
  // window's timers for the option whose look changed last (the animating option). It is allowed once the
  // control is attached to a window that is built. An animated glyph image plays its rows as frames, one each
  // 100 ms, once through; the animating option draws the row of the frame, and the image shows its own frame of
  // that number when it has one. The last frame stays until the option's look changes again.
  void AutoriseAnimationCoche();
  bool bAnimationCochePermise() const { return m_bAnimationPermise; }
  // Stops any running animation and makes the option the animating one.
  void DemarreAnimationCoche(int32_t nIndice);
  // No animating option any more, and the image's animation stopped.
  void ArreteAnimationCoche();
  int32_t nGetOptionAnimee() const { return m_nOptionAnimee; }
  // Whether the custom glyph image's animation runs (from its start to its stop, its last frame held).
  bool bAnimationCocheEnCours();
  // The frame of the glyph animation (from 1).
  int32_t nGetImageAnimationCoche() const { return m_nImageAnimee; }
  // A tick of the window's timer: true when it was the glyph animation's and it stepped.
  bool bMinuterieAnimationCoche(uint32_t nIdentifiant);
  // In the whole-option look, the timer offered to each option's own animated image: true when one took it.
  bool bMinuterieImagesOptions(uint32_t nIdentifiant);
  // Every option's own animated image back at its first frame.
  void ReinitialiseImagesOptions();
  void CopieStyle(CChampInterrupteur& source, uint32_t nDrapeaux);

  // Glyph sources (check_box_glyphs.cpp).
  void ConstruitImageCoche();
  // The strip that draws this control's glyphs most evenly at its scale, and whether the built bitmap is it.
  int32_t nRessourceImageCoche();
  bool bImageCocheAJour();
  void ChargeImageCoche();
  HBITMAP hGetBitmapCoche() const { return m_pclBitmap ? m_pclBitmap->hGetBitmap() : nullptr; }
  IImagePeintre* pclGetImageCoche() const { return m_pclImageCoche; }
  CParamImage* pclGetParamImageCoche() const { return m_pclParamImage; }
  // The rows of the loaded glyph image, else the rows asked for (property 53).
  int32_t nGetLignesImageCoche() const;
  int32_t nGetLignesDemandees() const { return m_nLignesImage; }
  SIZE GetTailleImageCoche() const { return m_tailleImageCoche; }

  // Description (check_box_description.cpp).
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void EcritBlocInterrupteur(CFluxMemoire& flux);
  void LitBlocInterrupteur(CFluxMemoire& flux);
  // The type under which descriptions name the control.
  virtual int32_t nGetTypeDescription() { return nGetType(); }

  // Properties: the check box's table over the common layer's (`check_box.cpp`), which the radio button shares. Its
  // layout places the options again, its repaint invalidates them all, both only with a window.
  OX_PROPERTY_TABLE
  CPolice* pclGetPolice() override;
  void SetPolice(const LOGFONTW& police, uint32_t nCouleur) override;
  int32_t nGetNombreElements() override { return nGetNbOptions(); }
  bool bPeutPrendreFocus() override;
  // The focused option draws the focus round its own caption: the control draws none round the whole group.
  void DessineRectFocus(CContexteDessin& contexte, int32_t nRetrait) override;
  void SetEtat(int32_t nEtat) override;
  // After a move the glyph sources are made again: the built-in strip for the scheme's colours, the named image.
  void NotifieDeplacement(int32_t dx, int32_t dy, CListeMajDifferee* pclListe, uint32_t nOptions) override;
  // A zoom or a new DPI: the fonts take the new scale, then the options are laid out again with them (the resize
  // that comes first lays them out with the old fonts).
  void ChangeEchelle(const stEchelle& changement) override;
  // The window closes: the value is remembered when the control remembers it.
  void FermetureFenetre() override { SauveValeur(); }

  // Fields.
  bool bColonnesAuContenu() const { return m_bColonnesAuContenu; }
  void SetColonnesAuContenu(bool b) { m_bColonnesAuContenu = b; }
  bool bLigneEtalee() const { return m_bLigneEtalee; }
  void SetLigneEtalee(bool b) { m_bLigneEtalee = b; }
  bool bTroisEtats() const { return m_bTroisEtats; }
  void SetTroisEtats(bool b);
  bool bTabulationOptions() const { return m_bTabulationOptions; }
  void SetTabulationOptions(bool b) { m_bTabulationOptions = b; }
  bool bNull() const { return m_bNull; }
  void SetNull(bool b) { m_bNull = b; }
  int32_t nGetStyleCadre1() const { return m_nStyleCadre1; }
  void SetStyleCadre1(int32_t n) { m_nStyleCadre1 = n; }
  int32_t nGetStyleCadre2() const { return m_nStyleCadre2; }
  void SetStyleCadre2(int32_t n) { m_nStyleCadre2 = n; }
  bool bCocheOptionEntiere() const { return m_bCocheOptionEntiere; }
  void SetCocheOptionEntiere(bool b);
  bool bModeValeurRenvoyee() const { return m_bModeValeurRenvoyee; }
  void SetModeValeurRenvoyee(bool b) { m_bModeValeurRenvoyee = b; }
  int32_t nGetDispositionTexte() const { return m_nDispositionTexte; }
  void SetDispositionTexte(int32_t n) { m_nDispositionTexte = n; }
  bool bRepartitDansLigne() const { return m_bRepartit; }
  void SetRepartitDansLigne(bool b);
  int32_t nGetModeHauteur() const { return m_nModeHauteur; }
  void SetModeHauteur(int32_t n) { m_nModeHauteur = n; }
  int32_t nGetOptionImage() const { return m_nOptionImage; }
  void SetOptionImage(int32_t n);
  bool bPlaceesSeules() const { return m_bPlaceesSeules; }
  void SetLignesImageCoche(int32_t n);
  int32_t nGetAnimationOptions() const;
  void SetAnimationOptions(int32_t n);
  bool bHauteurUnique() const { return m_bHauteurUnique; }
  void SetHauteurUnique(bool b);
  const CChaine& sGetBulleControle() const { return m_sBulleControle; }
  int32_t nGetOptionMenu() const { return m_nOptionMenu; }
  // The context menu opens at a screen point: the option under it (greyed ones excluded), none from the keyboard
  // (-1, -1).
  void MemoriseOptionMenu(POINT ecran);
  void SetOptionMenu(int32_t n) { m_nOptionMenu = n; }

 protected:
  // Frees the options: each is detached from the control and released.
  void LibereOptions();
  // Renumbers the options from an index on.
  void Renumerote(int32_t nDepuis);
  void ApresModificationOptions();
  void SetBulleControle(const wchar_t* pszTexte);

  std::vector<COptionInterrupteur*> m_options;  // one reference each, in display order
  int32_t m_nCourante = ox::kNoOption;

 private:
  void LibereImagesCoche();
  // The option on the same row in the next column (nSens 1) or the previous one (-1), skipping those that
  // cannot be selected.
  int32_t nOptionColonneVoisine(int32_t i, int32_t nSens);

  int32_t m_nColonnes = 1;
  bool m_bColonnesAuContenu = true;
  uint32_t m_nVersionDescription = ox::kCheckBoxVersion;
  int32_t m_nSurvolee = ox::kNoOption;
  bool m_bLigneEtalee = true;
  bool m_bTroisEtats = false;
  bool m_bTabulationOptions = true;
  uint32_t m_anCouleursCoche[ox::kReplacementCount] = {};
  CBitmapCouleursSysteme* m_pclBitmap = nullptr;  // the recoloured built-in glyph bitmap, one reference
  CParamImage* m_pclParamBitmap = nullptr;        // the built-in bitmap's display parameters
  IImagePeintre* m_pclImageCoche = nullptr;       // the custom glyph image, one reference
  CParamImage* m_pclParamImage = nullptr;         // its display parameters, made on its first load
  SIZE m_tailleImageCoche{};
  int32_t m_nLignesImage = 1;
  CChaine m_sBulleControle;
  bool m_bNull = false;
  int32_t m_nStyleCadre1 = 0;
  int32_t m_nStyleCadre2 = 0;
  bool m_bAnimationPermise = false;
  int32_t m_nOptionAnimee = ox::kNoOption;  // the option whose look change the glyph animation plays
  CAnimation m_animationCoche;              // the glyph image's frames: one a row, on the window's timer
  int32_t m_nImageAnimee = 0;               // its frame shown (from 1); 0 when it does not run
  bool m_bCocheOptionEntiere = false;
  bool m_bModeValeurRenvoyee = false;
  int32_t m_nDispositionTexte = 1;
  bool m_bRepartit = true;
  int32_t m_nModeHauteur = 0;
  int32_t m_nOptionImage = 1;
  bool m_bPlaceesSeules = true;
  int32_t m_nOptionMenu = ox::kNoOption;
  bool m_bCelluleDecochee = false;
  bool m_bHauteurUnique = false;
  int32_t m_nOptionsInitiales = 0;

  friend class CChampSelecteur;
};

#endif  // CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_H_
