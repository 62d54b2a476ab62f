// CChampLibelle: the static text control (factory type 3). It shows a read-only text: a caption, a field label or
// a value formatted through a display mask; it may scroll or blink its text, and a label named "RADTITRE" or
// "RADTITLE" in a generated window is that window's title.
#ifndef CONTROLS_SIMPLE_LABEL_LABEL_H_
#define CONTROLS_SIMPLE_LABEL_LABEL_H_

#include <stdint.h>

#include <memory>

#include "bridge/values/value.h"
#include "controls/base/control_type.h"
#include "controls/base/standard_control.h"
#include "core/strings/wide_string.h"
#include "draw/effects/off_screen_buffers.h"

class CDefilementLibelle;
class CEffetTexte;
class CElementStyleFenetre;
class CMasque;
class CVueChampLibelle_Win32;

namespace ox {
inline constexpr int32_t kTypeLibelle = ox::nIdType(ox::ControlType::Label);
inline constexpr int32_t kTexteTypeLibelle = 750;
// Kinds of the effect field: the interface object counts from 0, the field from 1 (none is 0).
enum LabelEffectKind : int32_t { kEffetAucun = 0, kEffetDefilant = 2, kEffetClignotant = 3 };
// Kinds of display mask (property 61).
enum LabelMaskKind : int32_t {
  kMasqueAucun = 0,
  kMasqueNumerique = 1,
  kMasqueDate = 2,
  kMasqueHeure = 3,
  kMasqueMonetaire = 4,
  kMasqueDuree = 5,
};
// Ellipsis modes of property 125 (the text style's extra format flags).
enum LabelEllipsis : int32_t {
  kEllipseAucune = 0,
  kEllipseChemin = 0x4000,
  kEllipseFin = 0x8000,
  kEllipseMot = 0x40000,
};
// Bit of property 65: the label renders off-screen, through the library's own window class.
inline constexpr int32_t kOptionHorsEcran = 0x100;
// The two mask texts that select the relative-duration display of dates.
inline constexpr const wchar_t* kMasqueDureeRelativeLibelle = L"UseDateRelativeDurationMask";
inline constexpr const wchar_t* kMasqueDureeRelativeMajuscule = L"UseDateRelativeDurationMask_1sUpper";
}  // namespace ox

// The label's auxiliary record, an image-layer record kept for the runtime: two integers, a text and two typed
// values, of which the record keeps {size, version 1, the two integers, the text}.
struct CEnregistrementAuxiliaire {
  int32_t nValeur1 = 0;
  int32_t nValeur2 = 0;
  CChaine sTexte;
  CValeur valeur1;
  CValeur valeur2;
  bool bEnUsage() const;
  void Ecrit(CFluxMemoire& flux) const;
  void Lit(CFluxMemoire& flux);
};

class CChampLibelle : public CChampStandard {
 public:
  CChampLibelle();
  ~CChampLibelle() override;

  static HRESULT hrCree(CObjet** ppObjet);
  // The step after construction: the style, whose caption the label draws inside its frame.
  HRESULT hrInitialiseCreation();

  // Kind and identity.
  int32_t nGetType() const override { return ox::kTypeLibelle; }
  int32_t nGetIdTexteType() const override { return ox::kTexteTypeLibelle; }
  CChamp* pclGetChampLibelle() override { return this; }
  const int32_t* pnGetListeNumeros1() const override;
  const int32_t* pnGetListeNumeros2() const override;
  void* OXTHISCALL pclCreeInterface() override;

  // Companions and native window.
  HRESULT hrCreeStyle() override;
  CVueChamp* pclCreeVue() override;
  CVueChampLibelle_Win32* pclGetVueLibelle() const;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  const wchar_t* pszGetNomClasse() const override;
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;
  bool bPeutPrendreFocus() override { return false; }
  // A window fitted to its contents: a label whose height follows the window wants the height of all its lines at
  // its current width.
  bool bProposeTailleContenu(SIZE& taille, int32_t nLargeurMax, int32_t nHauteurMax, int32_t nReserve) override;

  // Properties: the label's table over the common layer's (`label.cpp`). Its layout puts the frame in the client
  // rectangle again; its repaint is the view's redraw for the property, or for the options, the display format and
  // the display flags, the whole label's repaint.
  OX_PROPERTY_TABLE

  // Value and text.
  void SetValeur(CValeur& valeur);
  void GetValeur(CValeur& resultat);
  // Assigns the caption and repaints; `bForce` assigns even an equal text.
  void SetLibelle(const wchar_t* pszTexte, bool bForce = true);
  // The caption, or the application's text for NULL while the last value was NULL.
  const wchar_t* pszGetTexte();
  const wchar_t* pszGetLibelle() { return Description().sTexteAffiche.pszOuVide(); }
  // What the label shows: the formatted text when a mask is set and the view exists, else `pszGetTexte`.
  const wchar_t* pszGetTexteAffiche();
  bool bEstTitreRAD();
  bool bNull() const { return m_bNull; }
  uint32_t nGetPageCodeLibelle();

  // Display mask. Neither repaints: the properties' effect redraws the view.
  void SetMasqueAffichage(const CValeur& valeur);
  void SetGenreMasque(int32_t nGenre);
  int32_t nGetGenreMasque() const { return m_nGenreMasque; }
  const CValeur& MasqueAffichage() const { return m_masque; }
  bool bMasqueDefini() const { return m_nGenreMasque != ox::kMasqueAucun || m_masque.nType() != 0; }
  bool bVideSiVide() const { return m_bVideSiVide; }
  CMasque* pclGetMasque() const { return m_pclMasque.get(); }
  // The mask machinery's view of the label.
  int32_t nGetTypeValeurMasque() const;
  bool bMasqueMonetaire() const { return m_nGenreMasque == ox::kMasqueMonetaire; }
  void GetTexteMasque(CChaine& sTexte);
  // The date or time mask's text, and a repaint; nothing for another mask.
  void SetTexteMasque(const wchar_t* pszTexte);
  void LibereMasque();
  void RemplaceMasque(CMasque* pclMasque);
  // Builds the mask object from the display mask; false (with the error) when the mask is refused.
  bool bConstruitMasque(CXError* pclErreur);
  // Whether the value is empty for the kind of value that the label gives its mask.
  bool bValeurVide(const CValeur& valeur);

  // Text effects (scrolling and blinking).
  void SetGenreEffet(int32_t nGenre);
  int32_t nGetGenreEffet() const { return m_nGenreEffet; }
  // The effect (a blinking one is made when there is none), with a reference added.
  CEffetTexte* pclGetEffet();
  CEffetTexte* pclEffet() const { return m_pclEffet; }
  CDefilementLibelle* pclGetDefilement() const { return m_pclDefilement.get(); }
  void DemarreEffet();
  void ArreteEffet();
  void ActiveEffet(bool bActive);
  bool bEffetActif() const { return m_bEffetActif; }
  bool bEffetEnCours() const { return m_bEffetActif && m_pclEffet != nullptr; }
  uint32_t nGetIdMinuterieEffet() const { return uint32_t(m_nIdMinuterieEffet); }
  // A parameter of the effect by name: set, or read (an empty value when there is none).
  void SetParametreEffet(const wchar_t* pszNom, const CValeur& valeur);
  void GetParametreEffet(const wchar_t* pszNom, CValeur& resultat);

  // The auxiliary record, made on the first request.
  CEnregistrementAuxiliaire* pclGetAuxiliaire();

  // Description record.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  // Records older than 608 hold the label's block inside the common part.
  void ChargeDescriptionAncienne(CFluxMemoire& flux) override;

  // Display: style element, off-screen rendering, colours, font.
  CElementStyleFenetre* pclGetStyleLibelle() const;
  bool bHorsEcran() const { return m_bHorsEcran; }
  CDCMemoire& CacheHorsEcran() { return m_cache; }
  bool bTexteRiche() const;
  bool bFondTransparent() override;
  bool bAfficheTexte() override { return true; }
  void SetCouleurFond(uint32_t nCouleur) override;
  // A label's text colour is its font's colour, in which the text is drawn.
  void GetCouleurTrait(uint32_t& nCouleur) override;
  void SetCouleurTrait(uint32_t nCouleur) override;
  CPolice* pclGetPolice() override;
  void SetPolice(const LOGFONTW& police, uint32_t nCouleur) override;
  bool bTransparentSourisLibelle();
  // Repaints the control, at once when asked.
  void Repeint(bool bImmediat);
  // The layout of the frame after a resize or a margin change.
  void MetAJourDisposition();
  // A resize: the frame takes the new client rectangle, and the off-screen cache is drawn again.
  void CadreModifie(int32_t dx, int32_t dy) override;
  // The pixels that a resize keeps: none when the text's layout depends on the size (alignment, several lines,
  // ellipsis, rich or off-screen text); a shaped frame keeps none beyond its rounded corner.
  void CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination,
                           RECT& source) override;
  // Refreshes after an outside change: the caption shown again when it differs, the described effect state.
  void Rafraichit();
  // The last shown text is forgotten and the effect stops, then the common release.
  void LibereObjets() override;

 private:
  // The date or time mask's text kept, without repainting; false for another mask, which keeps no text.
  bool bRetientTexteMasque(const wchar_t* pszTexte);
  // The text margin (at 96 dpi) that a margin property names, in the frame's record.
  LONG* pnMarge(Property nPropriete) const;
  void CreeEffet();
  void VerifieTroncature();
  void EcritValeurMasque(CFluxMemoire& flux) const;
  void LitValeurMasque(CFluxMemoire& flux);
  // The label's block of its description: its effect, ellipsis, mask and auxiliary record.
  void LitBlocTexteStatique(CFluxMemoire& flux);

  std::unique_ptr<CDefilementLibelle> m_pclDefilement;
  int32_t m_nGenreEffet = ox::kEffetAucun;
  CEffetTexte* m_pclEffet = nullptr;  // one reference
  bool m_bEffetDecrit = false;        // property 82, from the description
  bool m_bEffetActif = false;         // property 78
  int32_t m_nIdMinuterieEffet = 0;    // the pool's index + 1, 0 when stopped
  CChaine m_sDernierTexte;
  bool m_bNull = false;
  CChaine m_sTexteNull;  // the application's text for NULL, as last read
  int32_t m_nGenreMasque = ox::kMasqueAucun;
  CValeur m_masque;
  bool m_bVideSiVide = true;
  std::unique_ptr<CEnregistrementAuxiliaire> m_pclAuxiliaire;
  std::unique_ptr<CMasque> m_pclMasque;
  // Fields of the display description that the style element's record does not keep.
  int32_t m_bDrapeau142 = 0;
  int32_t m_bDrapeau303 = 0;
  bool m_bHorsEcran = false;
  CDCMemoire m_cache;
  bool m_bUtf8 = false;
  bool m_bBlocDansPartieCommune = false;  // while a description is read: its block was inside the common part
};

#endif  // CONTROLS_SIMPLE_LABEL_LABEL_H_
