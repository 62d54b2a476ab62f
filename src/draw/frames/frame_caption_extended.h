// CCadreLibelleEtendu: a caption frame that says which of its properties it lays over another frame. Painters keep
// one per state of what they draw (a selected day, a title cell of its own) and build the frame of an item by
// laying the frames of its active states over a base frame, each bringing only what its mask selects.
#ifndef DRAW_FRAMES_FRAME_CAPTION_EXTENDED_H_
#define DRAW_FRAMES_FRAME_CAPTION_EXTENDED_H_

#include <stdint.h>

#include "draw/frames/frame_caption.h"

class CFluxMemoire;
class CSourceDPI;
class CTampon;

namespace ox {
// The properties that an extended frame lays over a base frame.
enum SurchargeCadre : uint32_t {
  kSurchargeNomPolice = 0x1,
  kSurchargeGras = 0x2,
  kSurchargeItalique = 0x4,
  kSurchargeSouligne = 0x8,
  kSurchargeBarre = 0x10,
  kSurchargeHauteurPolice = 0x20,
  kSurchargeCadre = 0x80,  // kind, lines, widths, image frame: all that `CCadre::Copie` copies but the background
  kSurchargeGenreTexte1 = 0x100,
  kSurchargeGenreTexte2 = 0x200,
  // Derived, never stored: the background colour and fill, and the caption's font colour, when they are explicit.
  kSurchargeFondDerive = 0x10000,
  kSurchargeCouleurPoliceDerivee = 0x20000,
  kSurchargeFond = 0x10000000,  // the background colour and fill, as a stored bit
};
inline constexpr uint32_t kSurchargesDerivees = kSurchargeFondDerive | kSurchargeCouleurPoliceDerivee;
// The tag that opens the record of an extended frame.
inline constexpr uint32_t kCadreLibelleEtenduTag = 13204;
// A colour that an extended frame lays over its base: neither unset, nor the default, nor none.
bool bCouleurExplicite(uint32_t nCouleur);
}  // namespace ox

class CCadreLibelleEtendu : public CCadreLibelle {
 public:
  // A fresh frame overrides nothing: its background and its caption's font colour are the default colour.
  explicit CCadreLibelleEtendu(CSourceDPI* source = nullptr);
  ~CCadreLibelleEtendu() override;
  // Its interface object, `ICadreLibelleEtendu`.
  ICadreCommun* CreeInterface() override;

  // The caption frame of the source, then its stored mask; a private copy stays what it is.
  void Copie(const CCadreLibelleEtendu& source);
  // Clears bits of the stored mask (the derived bits are never stored).
  void SetMasque(uint32_t nBits);
  void AjouteMasque(uint32_t nBits) { m_nMasque |= nBits & ~ox::kSurchargesDerivees; }
  void VideMasque() { m_nMasque = 0; }
  uint32_t nGetMasqueStocke() const { return m_nMasque; }
  // The stored mask with the two derived bits set by whether the colours are explicit.
  uint32_t nMasqueEffectif() const;
  bool bEstCopiePrivee() const { return m_bCopiePrivee != 0; }

  // Lays what the source's effective mask selects over the target.
  static void AppliqueSurcharges(CCadreLibelle& cible, const CCadreLibelleEtendu& source);
  // A private copy of a frame, made on the heap for a control (its DPI source and the owner of its pictures) and
  // owned through its reference count; a private copy is answered as it is.
  static CCadreLibelleEtendu* pclCopiePrivee(CCadreLibelleEtendu* pclCadre, CSourceDPI* source,
                                             ox::FrameOwner* proprietaire);
  // The base itself when the override brings nothing, else the base's private copy with the override laid over
  // it; the second form holds a reference for the caller, who lets it go with `LibereReference`.
  static CCadreLibelleEtendu* pclFusionne(CCadreLibelleEtendu* pclBase, const CCadreLibelleEtendu& surcharge,
                                          CSourceDPI* source, ox::FrameOwner* proprietaire);
  static CCadreLibelleEtendu* pclFusionneReference(CCadreLibelleEtendu* pclBase, const CCadreLibelleEtendu& surcharge,
                                                   CSourceDPI* source, ox::FrameOwner* proprietaire);
  // Takes a reference; lets one go: a private copy is destroyed with its last one, an embedded frame only counts.
  void AjouteReferenceEtendue() { ++m_nReferences; }
  void LibereReference();

  // The record: the tag, a block size, the caption frame and the stored mask.
  static void Ecrit(CFluxMemoire& flux, CCadreLibelleEtendu& cadre);
  static void Lit(CCadreLibelleEtendu& cadre, CFluxMemoire& flux, int32_t nOption);
  // The record through a byte buffer, as the frame's interface object saves and loads it.
  void SauveDansTampon(CTampon& tampon);
  void ChargeDepuisTampon(const CTampon& tampon);

 private:
  uint32_t m_nMasque = 0;
  int32_t m_bCopiePrivee = 0;
  int32_t m_nReferences = 1;
};

#endif  // DRAW_FRAMES_FRAME_CAPTION_EXTENDED_H_
