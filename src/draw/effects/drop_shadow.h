// COmbrePortee: a soft drop shadow: the content is drawn with a blurred, darkened copy of its silhouette
// offset behind it, and the result is cached. The three forms draw an image, a plain rectangle or a text.
#ifndef DRAW_EFFECTS_DROP_SHADOW_H_
#define DRAW_EFFECTS_DROP_SHADOW_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"

class CFluxMemoire;
class CMasqueTransparence;
class CStyleTexte;
class IImagePeintre;
class IOmbre;

namespace ox {
constexpr uint32_t kShadowRecordVersion = 700;
constexpr int32_t kShadowMaximumIntensity = 100;
constexpr int32_t kShadowSmallestBlur = 3;
}  // namespace ox

class COmbrePortee {
 public:
  COmbrePortee() = default;
  COmbrePortee(const COmbrePortee&) = delete;
  COmbrePortee& operator=(const COmbrePortee&) = delete;
  virtual ~COmbrePortee();

  // Counted: the last release deletes a shadow made on the heap; an owner that embeds one keeps its first
  // reference.
  void AjouteReference() { ++m_references; }
  int32_t nLibereReference();
  // The interface object (made on the first request) with a reference added to the shadow.
  IOmbre* pclGetInterface();
  void OublieInterface(IOmbre* face);

  void SetDecalage(int32_t x, int32_t y);
  // Interface setters: out-of-range values are ignored.
  void SetIntensite(int32_t intensite);
  void SetTailleFlou(int32_t taille);
  void SetTaille(int32_t largeur, int32_t hauteur) { nLargeur = largeur, nHauteur = hauteur; }
  void Affiche(HDC dc, int32_t x, int32_t y);
  void Ecrit(CFluxMemoire& flux) const;
  void Lit(CFluxMemoire& flux);
  // Forgets the cached image, so that the next display draws the shadow again.
  void Invalide();

  int32_t nIntensite = 50;
  int32_t nTailleFlou = 5;
  int32_t nDecalageX = 2;
  int32_t nDecalageY = 2;
  int32_t nMargeX = 6;
  int32_t nMargeY = 6;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  int32_t bDroiteAGauche = 0;

 protected:
  // Draws the content with its top-left at (x, y); `silhouette` is set for the pass on magenta.
  virtual void DessineContenu(HDC dc, int32_t x, int32_t y, bool silhouette) = 0;

 private:
  void Dessine(HDC dc, int32_t x, int32_t y);

  ox::MemoryDc m_cache;
  ox::GdiObject<HBITMAP> m_bitmapCache;
  HGDIOBJ m_ancienCache = nullptr;
  int32_t m_references = 1;
  IOmbre* m_interface = nullptr;
};

// A shadow under an image object of the drawing module.
class COmbrePorteeImage : public COmbrePortee {
 public:
  explicit COmbrePorteeImage(IImagePeintre* image);
  ~COmbrePorteeImage() override;

 protected:
  void DessineContenu(HDC dc, int32_t x, int32_t y, bool silhouette) override;

 private:
  IImagePeintre* m_image;
};

// A shadow under a rectangle that its owner draws itself: only the silhouette is drawn here.
class COmbrePorteeRect : public COmbrePortee {
 public:
  explicit COmbrePorteeRect(bool secondeForme = false) : m_secondeForme(secondeForme) {}

 protected:
  void DessineContenu(HDC dc, int32_t x, int32_t y, bool silhouette) override;

 private:
  bool m_secondeForme;
};

// A shadow under a text drawn with a text style, at the style's layout rectangle.
class COmbrePorteeTexte : public COmbrePortee {
 public:
  COmbrePorteeTexte(const wchar_t* texte, CStyleTexte* style) : m_style(style) { m_texte.Affecte(texte); }

 protected:
  void DessineContenu(HDC dc, int32_t x, int32_t y, bool silhouette) override;

 private:
  CChaine m_texte;
  CStyleTexte* m_style;
};

#endif  // DRAW_EFFECTS_DROP_SHADOW_H_
