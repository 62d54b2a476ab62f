// The internal windows that a table hosts over its rows: a row's detail window below its cells, and the making
// of an internal-window control owned by the table, shared with the pull zone.
#ifndef CONTROLS_TABLE_TABLE_TABLE_DETAILS_H_
#define CONTROLS_TABLE_TABLE_TABLE_DETAILS_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "draw/elements/list_element.h"

class CChamp;
class CChampTable;
class CListeValeurs;
class CMinuterie;
class CXError;
struct stEchelle;

namespace ox {
// The row flag of an expanded detail.
inline constexpr uint32_t kRowDetailExpanded = 0x10000;
// The detail window name of a row that has no detail.
inline constexpr wchar_t kRowWithoutDetail[] = L"*AUCUNE*";
// The expand button: its place from the row's top-left corner and its side, at 96 dpi.
inline constexpr int32_t kDetailButtonLeft96 = 5;
inline constexpr int32_t kDetailButtonTop96 = 3;
inline constexpr int32_t kDetailButtonSide96 = 16;
// Hover expansion waits at most this long, whatever the application's hover delay.
inline constexpr int32_t kDetailHoverDelayMax = 1000;
// The options of a detail window's control; a loaded window's state.
inline constexpr uint32_t kDetailWindowOptions = 0x2042;
// The error added when a detail window's load failed for want of the window, and the load error it follows.
inline constexpr uint32_t kErrorDetailWindowMissing = 10748;
inline constexpr uint32_t kErrorLoadWindowNotFound = 1021;
// Where a detail window goes while its row is out of view.
inline constexpr int32_t kDetailOutOfView = -4000;

// Makes an internal-window control owned by a control (a table, an image), hidden, with those options, and loads
// the named window into it with the parameters (none when null). Null on failure, with the load error in
// `pclErreur` when given.
CChamp* pclCreeFenInterneHote(CChamp& table, const wchar_t* pszNom, uint32_t nOptions,
                              const CListeValeurs* pclParametres, CXError* pclErreur);
// Unloads the window of an internal-window control made by `pclCreeFenInterneHote`, takes its native window away
// and lets go of the reference.
void LibereFenInterneHote(CChamp* pclFenetre);
// Moves such controls, hosted by `hote`, with it when it changes window: each leaves the window it was in (which
// forgets its controls) and joins `pclFenetre` (which lists them), in the host's container; none when null.
void SuitFenetreFenInternesHote(const CChamp& hote, CChamp* pclFenetre, const std::vector<CChamp*>& fenetres);
// The height that an internal-window control's hosted window asks for, at the control's DPI; 0 when it asks none.
int32_t nHauteurFenInterneHote(CChamp* pclFenetre);

// Places such a control in the table's client coordinates, and shows or hides it.
void PlaceFenInterneHote(CChamp* pclFenetre, const RECT& rect);
void AfficheFenInterneHote(CChamp* pclFenetre, bool bVisible);

// Passes a change of scale (a zoom or a DPI change) to such a control and to every control of its hosted window,
// but for a change of the table's whole window (`bParFenetre`), which rescales the controls it lists itself.
void ChangeEchelleFenInterneHote(CChamp* pclFenetre, const stEchelle& changement, bool bParFenetre);

// Switches the hosted window of such a control to a display mode of its own (what each mode shows is the window's).
void SetModeFenInterneHote(CChamp* pclFenetre, int32_t nMode);

// A row's detail window, held by the row's attributes.
class CFenetreDetailLigne : public IDetailLigne {
 public:
  explicit CFenetreDetailLigne(CChamp* pclFenetre) : m_pclFenetre(pclFenetre) {}
  CFenetreDetailLigne(const CFenetreDetailLigne&) = delete;
  CFenetreDetailLigne& operator=(const CFenetreDetailLigne&) = delete;
  void Libere() override;
  CChamp* pclGetFenetre() const { return m_pclFenetre; }
  // The height that the user gave the detail by dragging its row's border, or the program through the row's height,
  // at 96 dpi; 0 while the detail keeps its hosted window's own height.
  int32_t nGetHauteurGlissee96() const { return m_nHauteurGlissee96; }
  void SetHauteurGlissee96(int32_t nHauteur) { m_nHauteurGlissee96 = nHauteur; }

 private:
  virtual ~CFenetreDetailLigne() = default;
  CChamp* m_pclFenetre;  // one reference
  int32_t m_nHauteurGlissee96 = 0;
};

// The table's state of its row details: the hover timer and its rows, and the row whose expansion event runs.
struct EtatDetailsLignes {
  CMinuterie* pclMinuterie = nullptr;  // owned, made on the first hover
  int64_t nLigneCandidate = -1;
  int64_t nLigneSurvolee = -1;  // expanded by hovering
  int32_t bEvenementEnCours = 0;
  int64_t nLigneEvenement = -1;
  CChamp* pclFenetreDonnee = nullptr;  // the window that the expansion event's code gave the row; not counted
  // Whether a row's detail was ever expanded: until then no row has one to place, and the rows are not walked.
  int32_t bDetailDeplie = 0;
  // The tick count of the last look taken for an expansion's slide, 0 for none.
  uint32_t nTopCapture = 0;
};
}  // namespace ox

#endif  // CONTROLS_TABLE_TABLE_TABLE_DETAILS_H_
