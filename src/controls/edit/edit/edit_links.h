// CLiensSaisie: the links of one multi-line edit field. It finds the web addresses and file paths of the text,
// keeps the zones that the program marks in it, follows them through edits of the text, draws them over the
// edit's own painting, shows the hand cursor over them and hands them the mouse.
#ifndef CONTROLS_EDIT_EDIT_EDIT_LINKS_H_
#define CONTROLS_EDIT_EDIT_EDIT_LINKS_H_

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "controls/base/text_link.h"

class CChampSaisie;
class CStyleTexte;
class CValeur;
class ISourceProcedureVM;

namespace ox {
// An HTML edit follows the cursor over at most this many zones, and repaints whole from this many on.
inline constexpr size_t kZonesCurseurHTMLMax = 50;
inline constexpr size_t kZonesRepeintHTML = 6;
}  // namespace ox

class CLiensSaisie : public ox::LinkedTextField {
 public:
  explicit CLiensSaisie(CChampSaisie& saisie);
  CLiensSaisie(const CLiensSaisie&) = delete;
  CLiensSaisie& operator=(const CLiensSaisie&) = delete;
  // Deletes the manager, or, while a zone's click runs, once it has returned (the edit forgets it at once).
  void Detruit();

  // The detected links found again in the window's text; the program's zones stay.
  void DetecteLiens();
  // A zone of the program over [nDebut, nDebut + nLongueur) that runs the procedure (whose one reference it takes,
  // even when it adds nothing) with the value; false when the range is empty or beyond the text.
  bool bAjouteZone(int32_t nDebut, int32_t nLongueur, ISourceProcedureVM* pclProcedure, const CValeur* pValeur);
  // After a change of the text by the user: the program's zones move with the text before them, or go.
  void SuitModification(int32_t nAncienne, int32_t nNouvelle);
  void SupprimeZonesProgramme();
  // The zones over the edit's text, in the window's font on the background colour.
  void Dessine(HDC hdc, HFONT hPolice, COLORREF nFond, int32_t dx, int32_t dy);
  // The zones' rectangles, from the characters' positions now (after a scroll).
  void RecalculeRectangles();
  // Zones exist and no text is selected.
  bool bZonesVisibles();
  // The cursor of the zone under the client point; true when one set it.
  bool bGereCurseur(int32_t x, int32_t y);
  void GereSouris(UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bTraite);
  // Invalidates the zones.
  void Redessine();
  size_t nGetNombreZones() const { return m_zones.size(); }
  // A rich edit's zones are measured and drawn through a hidden rich copy of the edit (made once, on first need):
  // the copy holds the edit's text with the zones' link format, so that a zone shows the text's own fonts under
  // its underline and the edit's own text is never formatted. The copy takes the edit's text again, then the
  // zones' format; nothing happens where the copy could not be made.
  void MetAJourCopieRTF();
  void MetAJourRegionRTF();
  // The hidden copy, null until made or where it could not be.
  CChampSaisie* pclGetCopieRTF() const { return m_pclCopieRTF; }
  // Whether the file or folder exists, asked of the file system once per path.
  bool bCheminExiste(std::wstring_view chemin);

  // What the zones ask of their field.
  CChamp& Champ() override;
  POINT GetPositionCaractere(int32_t nIndice) override;
  int32_t nGetHauteurLigne(int32_t nIndice) override;
  int32_t nGetLargeur() override;
  bool bRiche() override;
  HWND hGetFenetreRiche() override;
  void InvalideRect(const RECT& rect, uint32_t nDrapeaux) override;
  int32_t nGetEtat() override { return m_nMiseAJourInterne; }
  void RemetCurseur(int32_t nMode) override;
  bool bLectureDroiteAGauche() override;

 private:
  virtual ~CLiensSaisie();
  // Takes out the zones that the test picks (kept alive while a zone's click runs).
  void RetireSi(const std::function<bool(CLienTexte&)>& bRetire);
  // The window text, with the indices that the edit's window gives its characters.
  void GetTexte(std::wstring& texte);
  void SupprimeLiensDetectes();
  // Removes the zones that overlap [nDebut, nDebut + nLongueur].
  void SupprimeZonesDans(int32_t nDebut, int32_t nLongueur);
  bool bDeplaceZone(CLienTexte& zone, int32_t nAncienne, int32_t nNouvelle, const std::wstring& texte);
  // The zone that holds the mouse (pressed on it), or null.
  CLienTexte* pclZoneTenante();
  // A zone of the text; in rich text it renders through the copy.
  void AjouteZone(std::unique_ptr<CLienTexte> zone);
  // Makes the copy once per manager; it stays null where it cannot be made.
  void CreeCopieRTF();
  void DetruitCopieRTF();
  // The zones rendered by the copy, brought to the edit's zoom, size and scrolling, each clipped to its rectangle.
  void DessineRTF(HDC hdc, int32_t dx, int32_t dy);

  CChampSaisie& m_saisie;
  std::vector<std::unique_ptr<CLienTexte>> m_zones;
  std::unordered_map<std::wstring, bool> m_chemins;     // a path's first answer, kept for the edit's life
  int32_t m_nMiseAJourInterne = 0;                      // non-zero while the zones are rebuilt: no invalidation
  std::vector<std::unique_ptr<CLienTexte>> m_retirees;  // taken out while a click ran
  int32_t m_nOccupe = 0;                                // depth of the mouse handling in progress
  uint32_t m_nModifications = 0;                        // counts the changes of the zone list
  bool m_bDetruitApres = false;
  CChampSaisie* m_pclCopieRTF = nullptr;  // one reference held; its window is a hidden sibling of the edit's
  bool m_bCopieEssayee = false;           // the copy is made once per manager
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_LINKS_H_
