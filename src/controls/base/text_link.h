// CLienTexte: a link that an edit field found in its text (an address, a file path): drawn underlined in the
// colour of its state, a hand cursor over it, opened when it is clicked. CLienProcedure, a zone that the program
// marked in the text, runs a procedure of the application instead.
#ifndef CONTROLS_BASE_TEXT_LINK_H_
#define CONTROLS_BASE_TEXT_LINK_H_

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <string>
#include <string_view>

#include <ox220obj/private_messages.h>

#include "bridge/calls/procedure_call.h"
#include "bridge/values/value.h"
#include "core/strings/wide_string.h"

class CChamp;
class CStyleTexte;
class ISourceProcedureVM;

namespace ox {
// The language function that opens a document with its program.
inline constexpr int32_t kOpenDocumentFamily = 8;
inline constexpr int32_t kOpenDocumentFunction = 119;
// The library's own hand cursor, when the system has none.
inline constexpr int32_t kHandCursorResource = 31000;

// The states of a link and their colours: a colour code, or -1 for the default (blue; teal when hovered).
enum LinkState : int32_t { kLinkNormal = 0, kLinkHovered = 1, kLinkPressed = 2, kLinkVisited = 3 };
inline constexpr uint32_t kLinkDefaultColour = 0x00FF0000;
inline constexpr uint32_t kLinkDefaultHoveredColour = 0x00808000;
// The application's colours of links, by state.
int32_t* CouleursLiens();

// What a link asks of the edit field that shows it.
class LinkedTextField {
 public:
  virtual CChamp& Champ() = 0;
  // Client coordinates of the character at an index (the one after the last for index = length).
  virtual POINT GetPositionCaractere(int32_t nIndice) = 0;
  // The height of a line (in a rich-text field, the line at the character).
  virtual int32_t nGetHauteurLigne(int32_t nIndice) = 0;
  virtual int32_t nGetLargeur() = 0;
  virtual bool bRiche() = 0;
  // The window that takes the rich-edit character-format messages.
  virtual HWND hGetFenetreRiche() = 0;
  virtual void InvalideRect(const RECT& rect, uint32_t nDrapeaux) = 0;
  // Non-zero while the field stops the links' invalidations.
  virtual int32_t nGetEtat() = 0;
  // The field puts its own cursor back.
  virtual void RemetCurseur(int32_t nMode) = 0;
  virtual bool bLectureDroiteAGauche() = 0;

 protected:
  LinkedTextField() = default;
  ~LinkedTextField() = default;
};
}  // namespace ox

class CLienTexte {
 public:
  // A link given in double quotes is the text between them.
  CLienTexte(ox::LinkedTextField* pclChamp, int32_t nDebut, const wchar_t* pszTexte, int32_t nLongueur);
  CLienTexte(const CLienTexte&) = delete;
  CLienTexte& operator=(const CLienTexte&) = delete;
  virtual ~CLienTexte();

  // A zone that the program marked (false for a link found in the text).
  virtual bool bEstDeclare() const { return false; }
  // Marks the link visited and opens it.
  virtual void Active();

  // Whether the field's text still holds the link's characters at their place (after an edit).
  bool bToujoursPresent(const wchar_t* pszTexte, int32_t nDecalage) const;
  const RECT& GetRectangle();
  void CalculeRectangle();
  void Dessine(HDC hdc, const CStyleTexte& style, int32_t dx, int32_t dy);
  // The link over the field's own text: its characters again in the field's font, underlined, in the link's colour
  // on the background colour, so that they cover the field's drawing of them glyph for glyph.
  void DessinePar(HDC hdc, HFONT hPolice, COLORREF nFond, int32_t dx, int32_t dy);
  void AppliqueFormat(uint32_t nOptions);
  // A mouse message of the field; `bTraite` says whether the link took it.
  bool bTraiteMessage(UINT nMessage, LPARAM nPosition, bool& bTraite);
  // Lets go of the mouse: a pressed link is released without opening, a hovered one stops being hovered.
  void LibereSouris();
  // The cursor over the link: the hand, or the forbidden cursor while the link holds the mouse outside itself.
  void AppliqueCurseur(bool bDedans);
  uint32_t nGetCouleur() const;
  int32_t nGetEtat() const;

  int32_t nDebut = 0;
  int32_t nDebutInitial = 0;
  int32_t nLongueur = 0;
  int32_t nLongueurInitiale = 0;
  CChaine sTexte;
  ox::LinkedTextField* pclChamp;
  HWND hRiche = nullptr;
  uintptr_t nParametre = 0;
  HCURSOR hCurseur = nullptr;
  bool bSurvole = false;
  bool bPresse = false;
  bool bVisite = false;
  RECT rect{};

 private:
  void Invalide();
  void QuitteSurvol();
  void Relache();
};

// A zone of the program that runs a procedure of the application with the zone's value (null when none) when it
// is clicked. It takes the one reference of the procedure's source that it is given.
class CLienProcedure : public CLienTexte {
 public:
  CLienProcedure(ox::LinkedTextField* pclChamp, int32_t nDebut, const wchar_t* pszTexte, int32_t nLongueur,
                 ISourceProcedureVM* pclProcedure, const CValeur* pValeur);
  bool bEstDeclare() const override { return true; }
  void Active() override;

 private:
  CAppelProcedureVM m_appel;
  std::unique_ptr<CValeur> m_pValeur;
};

namespace ox {
// What a link opens: its text without the double quotes that enclose it.
std::wstring CibleDuLien(std::wstring_view lien);
// The folder of a path link (a drive or network path), empty for a web address.
std::wstring DossierDuLien(std::wstring_view lien);
}  // namespace ox

// Opens a link of a field: the field's window is told first and may open it itself. A path whose folder exists is
// handed to the shell with that folder as the one the document's program starts in; the process's current
// directory stays as it is, since other code of the program resolves relative paths against it meanwhile. Any
// other link is opened through the application's runtime.
bool bOuvreLien(CChamp& champ, uintptr_t nParametre, const wchar_t* pszTexte);

#endif  // CONTROLS_BASE_TEXT_LINK_H_
