// The layout of justified text: words placed on lines of a width, the gaps of well-filled lines stretched
// so that they end at the right edge.
#ifndef DRAW_TEXT_JUSTIFIED_LAYOUT_H_
#define DRAW_TEXT_JUSTIFIED_LAYOUT_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

// How the layout measures: a text's size in the style's font, and optionally the widths of every prefix of a
// text in one pass (false when it cannot, and the layout measures prefix by prefix).
class IMesureMots {
 public:
  virtual void Mesure(SIZE* size, const wchar_t* text) = 0;
  virtual bool bLargeursPrefixes(const wchar_t* text, int32_t length, std::vector<int32_t>& widths) = 0;

 protected:
  ~IMesureMots() = default;
};

// A word placed by the layout.
struct MotPlace {
  const wchar_t* texte;  // into the layout's copy of the text
  int32_t x;
  int32_t y;
  int32_t largeur;
  int32_t hauteurLigne;  // -1 until known
  int32_t sauts;         // carriage returns and line feeds before the word
  int32_t position;      // offset of the word in the copy
};

// Cuts a text into words, places them on lines of the width and justifies the lines more than 80 % full.
class CMiseEnPageMots {
 public:
  CMiseEnPageMots(int32_t width, int32_t height, IMesureMots* measure)
      : m_largeur(width), m_hauteur(height), m_mesure(measure) {}
  virtual ~CMiseEnPageMots() = default;

  bool Prepare(const wchar_t* text);
  bool Dispose();
  int32_t nHauteurLigne(int32_t line);
  int32_t nYLigne(int32_t line);
  void Vide();

  int32_t nNombreMots() const { return m_nombreMots; }
  int32_t nNombreLignes() const { return m_nombreLignes; }
  // The rectangle's height until `Dispose`, then the height of the laid-out lines.
  int32_t nHauteur() const { return m_hauteur; }
  const MotPlace& mot(int32_t i) const { return m_mots[size_t(i)]; }

 private:
  int32_t nCompteMots(const wchar_t* text);
  void LitMot(int32_t i);
  void Justifie(int32_t end, int32_t used);

  std::vector<MotPlace> m_mots;
  int32_t m_nombreMots = 0;
  int32_t m_nombreLignes = 0;
  int32_t m_largeur;
  int32_t m_hauteur;
  int32_t m_largeurEspace = 0;
  std::vector<wchar_t> m_copie;
  size_t m_lecture = 0;
  IMesureMots* m_mesure;
  std::vector<int32_t> m_hauteurs;  // negative: not measured
};

#endif  // DRAW_TEXT_JUSTIFIED_LAYOUT_H_
