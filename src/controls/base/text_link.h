// CLienTexte: a link that an edit field found in its text (an address, a file path): drawn underlined in the
// colour of its state, a hand cursor over it, opened when it is clicked. CLienProcedure runs a procedure instead.
#ifndef CONTROLS_BASE_TEXT_LINK_H_
#define CONTROLS_BASE_TEXT_LINK_H_

#include <windows.h>

#include <stdint.h>

#include <memory>

#include <ox220obj/private_messages.h>

#include "bridge/values/value.h"
#include "core/strings/wide_string.h"

class CChamp;
class CStyleTexte;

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

  virtual int32_t nReserve() { return 0; }
  // Marks the link visited and opens it.
  virtual void Active();

  // Whether the field's text still holds the link's characters at their place (after an edit).
  bool bToujoursPresent(const wchar_t* pszTexte, int32_t nDecalage) const;
  const RECT& GetRectangle();
  void CalculeRectangle();
  void Dessine(HDC hdc, const CStyleTexte& style, int32_t dx, int32_t dy);
  void AppliqueFormat(uint32_t nOptions);
  // A mouse message of the field; `bTraite` says whether the link took it.
  bool bTraiteMessage(UINT nMessage, LPARAM nPosition, bool& bTraite);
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

// A link that runs a procedure of the application, with an optional value.
class CLienProcedure : public CLienTexte {
 public:
  CLienProcedure(ox::LinkedTextField* pclChamp, int32_t nDebut, const wchar_t* pszTexte, int32_t nLongueur,
                 void* pclProcedure, const CValeur* pValeur);
  ~CLienProcedure() override;
  void Active() override;

 private:
  void* m_pclProcedure;
  std::unique_ptr<CValeur> m_pValeur;
};

// Opens a link of a field: the field's window first, then the document through the application's runtime.
bool bOuvreLien(CChamp& champ, uintptr_t nParametre, const wchar_t* pszTexte);

#endif  // CONTROLS_BASE_TEXT_LINK_H_
