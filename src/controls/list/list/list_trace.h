// The list of the runtime's trace window: a list box that knows its trace window, offers a fixed context menu (cut,
// copy, copy all, save as a text file, clear and four switches of the window), copies rows without their escape
// characters, saves the whole trace as a text file and keeps a fixed row font size.
#ifndef CONTROLS_LIST_LIST_LIST_TRACE_H_
#define CONTROLS_LIST_LIST_LIST_TRACE_H_

#include <stdint.h>

#include "controls/list/list/list.h"
#include "controls/list/list/list_controller.h"

namespace ox {
// What the trace list reads and changes of its trace window: three switches, each also kept as a named integer
// setting of the window, and the window's settings themselves.
class TraceWindowSwitches {
 public:
  // The window stays on top; inverting it moves the window and writes "DessusTout".
  virtual bool bDessusTout() = 0;
  virtual void BasculeDessusTout() = 0;
  // The window's size and position are saved at opening.
  virtual bool bSauveTailleOuverture() = 0;
  virtual void SetSauveTailleOuverture(bool bSauve) = 0;
  // Control characters are shown as marks; inverting it rebuilds the rows and writes "LaisseCaractControle".
  virtual bool bLaisseCaracteresControle() = 0;
  virtual void BasculeCaracteresControle() = 0;
  virtual void EcritReglage(const wchar_t* pszNom, int32_t nValeur) = 0;

 protected:
  ~TraceWindowSwitches() = default;
};

// The trace list's commands.
inline constexpr UINT kTraceCut = 31902;
inline constexpr UINT kTraceCopy = 31901;
inline constexpr UINT kTraceCopyAll = 31911;
inline constexpr UINT kTraceSave = 31921;
inline constexpr UINT kTraceClear = 31909;
inline constexpr UINT kTraceOnTop = 31912;
inline constexpr UINT kTraceSaveSize = 31913;
inline constexpr UINT kTraceHorizontalBar = 31914;
inline constexpr UINT kTraceControlCharacters = 31915;
// The row fonts' height, whatever the DPI.
inline constexpr int32_t kTraceFontHeight = 14;
}  // namespace ox

class CChampListeTrace : public CChampListe {
 public:
  explicit CChampListeTrace(ox::TraceWindowSwitches* pclFenetreTrace) : m_pclFenetreTrace(pclFenetreTrace) {}

  // Its controller shows the trace menu and carries out its commands.
  CControleur* pclCreeControleur(int32_t nGenre) override;
  // A menu command of the table is carried out; any other goes to the list box.
  bool bTraiteCommandeMenu(UINT nCommande) override;
  // Whether a command of the table is enabled now, and whether it shows checked.
  bool bCommandeActive(UINT nCommande);
  bool bCommandeCochee(UINT nCommande);
  // Builds and shows the context menu at a point of the screen.
  void MenuContextuel(POINT point);
  void CopieSelection() override;
  void CopieTout() override;
  void ChangeEchelle(const stEchelle& changement) override;
  // Asks for a text file, writes the trace into it and offers to open it.
  void SauveTexte();
  // Writes the text of every row into the file: 8-bit in the runtime's code page when every character has a
  // form there, else UTF-16 without byte-order mark; false with the system's error code when it fails.
  bool bEcritTexte(const wchar_t* pszChemin, DWORD& nErreur);
  // The horizontal scroll bar is shown always or never; shown, it measures every row.
  void BasculeAscenseurHorizontal();

  ox::TraceWindowSwitches* m_pclFenetreTrace = nullptr;  // not owned
};

// The controller of the trace window's list: its context menu is the trace list's own, its menu commands go to the
// trace list, and it answers the trace window's query 0x74E.
class CControleurTraceListe : public CControleurListe {
 public:
  explicit CControleurTraceListe(CChampListeTrace* pclListe);

  const Carte& CarteMessages() const override;
  LRESULT OnMenuContextuel(WPARAM wParam, LPARAM lParam);
  LRESULT OnCommandeTrace(WPARAM wParam, LPARAM lParam);
  LRESULT OnRequeteTrace(WPARAM wParam, LPARAM lParam);
};

namespace ox {
// The bytes of a text for a file in a code page: the converted text when every character has a form there (a
// Unicode code page always has one), else the UTF-16 text as it is.
std::string sOctetsTexteTrace(const wchar_t* pszTexte, uint32_t nPageCode);
}  // namespace ox

#endif  // CONTROLS_LIST_LIST_LIST_TRACE_H_
