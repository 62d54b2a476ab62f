// The drawing description of one part of a control: a name, a frame with caption, an opacity, an option and
// optional animation settings. Every style element kind derives from `CElementStyle`.
#ifndef DRAW_ELEMENTS_STYLE_ELEMENT_H_
#define DRAW_ELEMENTS_STYLE_ELEMENT_H_

#include <stdint.h>

#include <functional>
#include <vector>

#include <ox220obj/style_element_interface.h>

#include "core/strings/wide_string.h"
#include "draw/frames/frame_caption.h"

class CCadre;
class CFluxMemoire;
class CPolice;
class CSourceDPI;
class CStyleTexte;
class IImagePeintre;

namespace ox {
// What collects the pictures that elements show, with their file names (to save or share them).
class CollecteurImages {
 public:
  virtual void Declare(IImagePeintre* image, const wchar_t* nom) = 0;

 protected:
  ~CollecteurImages() = default;
};
}  // namespace ox

namespace ox {
constexpr uint32_t kVersionElementAncienne = 7000;
constexpr uint32_t kVersionElementOption = 7001;
constexpr uint32_t kVersionElementBloc = 7002;
constexpr uint32_t kVersionElementOpacite = 7003;
constexpr uint32_t kVersionElementAnimations = 7005;
constexpr uint32_t kVersionElementMax = 7101;
// Words outside this window are not a version: the record was written before the element had one.
constexpr int32_t kFenetreVersionElementMin = 7000;
constexpr int32_t kFenetreVersionElementMax = 8000;
constexpr int32_t kOpaciteTotale = 100;
constexpr int32_t kFinEvenements = -2;
constexpr uint32_t kVersionAnimations = 2401;
}  // namespace ox

// Per-event animation settings {event, first value, second value} of a style element: counted, and their own
// interface for other modules. The element holds one reference.
class CParamAnimations : public IParamAnimations {
 public:
  CParamAnimations() = default;
  CParamAnimations(const CParamAnimations&) = delete;
  CParamAnimations& operator=(const CParamAnimations&) = delete;
  virtual ~CParamAnimations() = default;

  int32_t OXTHISCALL nAjouteReference() override { return ++m_references; }
  int32_t OXTHISCALL nLibere() override;
  int32_t OXTHISCALL nGetNombre() override { return int32_t(m_entrees.size()); }
  OXBOOL OXTHISCALL bGetEntree(int32_t index, int32_t* event, int32_t* first, int32_t* second) override;
  OXBOOL OXTHISCALL bCherche(int32_t event, int32_t* first, int32_t* second) override;
  void OXTHISCALL SetValeurs(int32_t event, int32_t first, int32_t second) override;

  struct Entree {
    int32_t evenement;
    int32_t valeur1;
    int32_t valeur2;
  };
  Entree* pclCherche(int32_t event);
  void Ajoute(int32_t event, int32_t first, int32_t second);
  void Vide() { m_entrees.clear(); }
  bool bVide() const { return m_entrees.empty(); }
  void Ecrit(CFluxMemoire& stream) const;
  void Lit(CFluxMemoire& stream);
  const std::vector<Entree>& entrees() const { return m_entrees; }

 private:
  std::vector<Entree> m_entrees;
  int32_t m_references = 1;
};

// The base of every style element kind. Counted: `nLibereReference` destroys it with its last reference.
class CElementStyle {
 public:
  explicit CElementStyle(CSourceDPI* source);
  CElementStyle(const CElementStyle&) = delete;
  CElementStyle& operator=(const CElementStyle&) = delete;
  virtual ~CElementStyle();

  void AjouteReference();
  int32_t nLibereReference();
  // The interface object (made on the first request by the kind's `CreeInterface`) with a reference added.
  IElementStyleCommun* pclGetInterface();
  virtual IElementStyleCommun* CreeInterface();
  // The interface object of the frame with caption, with a reference added.
  virtual ICadreLibelle* pclGetInterfaceCadre();
  void OublieInterface(IElementStyleCommun* face);

  virtual void SetOption(bool on) { m_option = on; }
  bool bOption() const { return m_option != 0; }
  virtual void SetRect(const RECT& rect) { m_cadre.SetRectExterieur(rect); }
  // Gives every frame of the element the control that owns it; image frames load their picture again.
  virtual void SetChampProprietaire(ox::FrameOwner* proprietaire);
  // Image frames that have an owner and a picture name load their picture again.
  virtual void RechargeImages();
  // Hands the picture of the frame with caption's image frame, and its name, to the collector (may be null).
  void DeclareImages(ox::CollecteurImages* collecteur);
  virtual void Ecrit(CFluxMemoire& stream);
  virtual void Lit(CFluxMemoire& stream);
  virtual uint32_t nTailleMemoire(uint32_t flags) const;
  // Applies the visitor to every frame of the element (the frame with caption first).
  virtual void PourChaqueCadre(const std::function<void(CCadre&)>& visit);
  virtual void PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>&) {}
  virtual void PourChaquePolice(const std::function<void(CPolice&)>&) {}
  virtual void RemplitAnimations();
  // The kind's animation events, ended by ox::kFinEvenements.
  virtual const int32_t* pnGetEvenementsAnimation() const;

  void SetSourceDPI(CSourceDPI* source);
  void SetJeuCaracteresDerive(uint8_t charset);
  void SetDPI(int32_t dpi);
  // The window's zoom in percent, taken by the fonts of every text style of the element.
  void SetZoom(int32_t zoom);
  CParamAnimations* pclGetAnimations();
  // The table of per-event settings when the element has one, without making it.
  CParamAnimations* pclGetAnimationsExistantes() const { return m_animations; }

  // Readers for the kinds: each gives the font of what it read the element's caption size state.
  void LitCadre(CFluxMemoire& stream, CCadreLibelle& frame);
  void LitCadreEtat(CFluxMemoire& stream, CCadreLibelle& frame);
  void LitStyleTexte(CFluxMemoire& stream, CStyleTexte& style);

  CChaine& nom() { return m_nom; }
  CCadreLibelle& cadre() { return m_cadre; }
  int32_t nOpacite() const { return m_opacite; }
  void SetOpacite(int32_t opacity) { m_opacite = opacity; }
  uint32_t nVersionLue() const { return m_versionLue; }
  int32_t nEtatTailleLibelle() const { return m_etatTailleLibelle; }
  CSourceDPI* pclSource() const { return m_source; }

 private:
  // Every text style of the element: the captions of its frames with captions, then the kind's own.
  void PourChaqueStyle(const std::function<void(CStyleTexte&)>& visit);

  volatile LONG m_references = 1;
  CChaine m_nom;
  CCadreLibelle m_cadre;
  int32_t m_option = 1;
  int32_t m_opacite = ox::kOpaciteTotale;
  uint32_t m_versionLue = 0;
  int32_t m_etatTailleLibelle = -2;
  CSourceDPI* m_source;
  CParamAnimations* m_animations = nullptr;
  IElementStyleCommun* m_interface = nullptr;
};

#endif  // DRAW_ELEMENTS_STYLE_ELEMENT_H_
