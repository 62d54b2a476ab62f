// The highlight of a searched text in one control: where the matches lie in the control's text, and how the
// text is drawn with them marked (plain text cut into coloured segments, marked-up text with colour tags, rich
// text through its hidden editor). A highlight may pulse between its colour and red.
#ifndef DRAW_HIGHLIGHT_SEARCH_HIGHLIGHT_H_
#define DRAW_HIGHLIGHT_SEARCH_HIGHLIGHT_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "bridge/animation/animation_clock.h"
#include "core/colours/colour.h"
#include "core/objects/reference_counted.h"
#include "core/strings/wide_string.h"

class CContexteDessin;
class CStyleTexte;
class CSurlignageRecherche;

namespace ox {
// Flags of a search description.
enum SearchFlag : uint32_t {
  kSearchPulse = 0x1,       // the highlight pulses, and is kept even when nothing was found
  kSearchWholeWords = 0x2,  // a match must stand between word boundaries
  kSearchLoose = 0x4,       // case and accents folded; non-breaking spaces of the text are not compared
  // A container control searches only its own texts: the caller reaches its children itself.
  kSearchNotChildren = 0x10,
};
// The colour of a highlight whose description gives none.
inline constexpr uint32_t kHighlightDefaultColour = 0x0000FFFF;  // yellow
// The colour that a pulsing highlight moves towards.
inline constexpr uint32_t kHighlightPulseColour = 0x000000FF;  // red
inline constexpr uint32_t kHighlightPulsePeriod = 2000;        // milliseconds of one pulse
inline constexpr uint32_t kHighlightPulseInterval = 40;        // milliseconds between two pulse steps
inline constexpr uint8_t kHighlightMarkerOpacity = 30;         // of 255, the fill under one match
inline constexpr int32_t kHighlightMarkerOutline = 2;          // pixels
inline constexpr wchar_t kNonBreakingSpace = 0x00A0;
}  // namespace ox

// Told of every highlight made for a search: (its first value, the highlight, its second value).
class IEcouteurSurlignage {
 public:
  virtual void Surlignage(intptr_t nValeur1, CSurlignageRecherche* pclSurlignage, intptr_t nValeur2) = 0;

 protected:
  ~IEcouteurSurlignage() = default;
};

// What a highlight holds of the control that owns it: counted, and asked to redraw while the highlight pulses.
class IRedessinSurlignage {
 public:
  virtual void Release() = 0;
  virtual void AjouteReference() = 0;
  virtual void Redessine() = 0;

 protected:
  ~IRedessinSurlignage() = default;
};

// A search as a caller describes it; the highlight keeps none of it but the flags and the colour.
struct DescRechercheTexte {
  CChaine sTexte;
  uint32_t nDrapeaux = 0;                           // ox::SearchFlag
  uint32_t nCouleur = ox::kHighlightDefaultColour;  // a colour code
  IEcouteurSurlignage* pclEcouteur = nullptr;
};

// One match: its first unit and its length in UTF-16 units, in the control's text.
struct OccurrenceTexte {
  int32_t nDebut = 0;
  int32_t nLongueur = 0;
};

// Receives the stretches of a text in order: plain ones (not highlighted, colour `ox::kCouleurDefaut`) and matches.
class IVisiteurSegments {
 public:
  virtual void Segment(const wchar_t* pszTexte, int32_t nDebut, int32_t nLongueur, bool bSurligne,
                       uint32_t nCouleur) = 0;

 protected:
  ~IVisiteurSegments() = default;
};

// One laid-out stretch of a plain text: its characters, its rectangle in pixels and its colours.
struct CSegmentTexte {
  const wchar_t* pszTexte = nullptr;  // into the text that was laid out
  int32_t nLongueur = 0;
  RECT rc = {};
  bool bSurligne = false;
  uint32_t nCouleur = 0;
  uint32_t nCouleurFond = 0;  // `ox::kCouleurDefaut2` for none
};

// The matches of one search in one control's text. Counted: the control holds a reference and hands it its
// text and text style when it paints.
class CSurlignageRecherche : public CObjetReference {
 public:
  CSurlignageRecherche(uint32_t nDrapeaux, uint32_t nCouleur, IRedessinSurlignage* pclProprietaire);
  ~CSurlignageRecherche() override;

  // Lets go of the owner and stops the pulse; the owner calls it when it drops or detaches the highlight.
  void Libere();
  // Finds every match of the searched text in the text; answers their number.
  int32_t nCherche(const wchar_t* pszTexte, const wchar_t* pszRecherche);
  // Calls the visitor for every plain and highlighted stretch of the text, in text order.
  void ParcourtSegments(const wchar_t* pszTexte, IVisiteurSegments& visiteur) const;
  // Lays a plain text out in the style's rectangle as segments.
  void CalculeSegments(CContexteDessin* pclContexte, CStyleTexte& style, const wchar_t* pszTexte,
                       std::vector<CSegmentTexte>& tabSegments);
  // Paints the marker of one match, for controls that draw their own text.
  void DessineFondOccurrence(CContexteDessin* pclContexte, int32_t nGauche, int32_t nHaut, int32_t nDroite,
                             int32_t nBas);

  const std::vector<OccurrenceTexte>& Occurrences() const { return m_tabOccurrences; }
  uint32_t nGetCouleur() const { return m_nCouleur; }
  uint32_t nGetDrapeaux() const { return m_nDrapeaux; }
  bool bAnime() const { return m_bAnime; }
  bool bPulsationEnCours() const;
  double dGetPhase() const { return m_dPhase; }

  // The match that has the focus, written by the owner: it is drawn in its own colour.
  int32_t nDebutCourant = -1;
  int32_t nLongueurCourante = 0;
  uint32_t nCouleurCourante = ox::kCouleurNonFixee;

 private:
  class Pulsation;
  friend class Pulsation;
  int32_t nOccurrenceSuivante(const CChaine& texte, const CChaine& recherche, int32_t nDepuis) const;
  void LancePulsation();
  void SetPhase(double dPhase);

  std::vector<OccurrenceTexte> m_tabOccurrences;
  uint32_t m_nCouleur;
  bool m_bAnime;
  uint32_t m_nDrapeaux;
  CHorlogeAnimation* m_pclAnimation = nullptr;
  Pulsation* m_pclPulsation = nullptr;
  IRedessinSurlignage* m_pclProprietaire;
  double m_dPhase = 0.0;
};

// Makes the highlight of a search in a control's text. Answers the number of matches; the highlight (one
// reference for the caller) goes to `pclSurlignage`, or null when nothing was found and the search does not
// pulse. A listener of the description is told of the highlight with the two values.
int32_t nCreeSurlignageRecherche(const wchar_t* pszTexte, const DescRechercheTexte& recherche,
                                 IRedessinSurlignage* pclProprietaire, intptr_t nValeur1, intptr_t nValeur2,
                                 CSurlignageRecherche*& pclSurlignage);

// Draws a control's text with its matches marked, in the style's rectangle (or `pRect` for marked-up text).
// `bDrapeau` is handed to the marked-up text drawer and to rich text.
void DessineTexteSurligne(CSurlignageRecherche* pclSurlignage, CContexteDessin* pclContexte, CStyleTexte& style,
                          const wchar_t* pszTexte, bool bDrapeau, const RECT* pRect);

namespace ox {
// True when the unit at the index is no part of a word: before the text, at its end, or not a letter or digit.
bool bLimiteMot(const CChaine& texte, int32_t nIndice);
// The marked-up text of a plain text with its matches wrapped in colour tags.
void TexteBaliseSurligne(const CSurlignageRecherche& surlignage, const wchar_t* pszTexte, CChaine& sResultat);
}  // namespace ox

#endif  // DRAW_HIGHLIGHT_SEARCH_HIGHLIGHT_H_
