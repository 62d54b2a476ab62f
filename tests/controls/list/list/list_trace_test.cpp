// The trace window's list: its commands and their enabling, the switches of its window, copies without escape
// characters and the trace written to a text file in the runtime's code page or as UTF-16.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "controls/list/list/list_trace.h"
#include "draw/elements/list_element.h"
#include "draw/fonts/font.h"
#include "draw/services/scaling_memory.h"
#include "support/clipboard.h"

namespace ox::test {
namespace {

// Holds the trace window's side of the switches in memory, so a test can see what a menu command
// changed without a window. The size switch starts on while the other two start off, so the first
// save-size command turns it off and is logged with the value 0.
class Switches : public TraceWindowSwitches {
 public:
  bool bDessusTout() override { return dessus; }
  void BasculeDessusTout() override { dessus = !dessus; }
  bool bSauveTailleOuverture() override { return taille; }
  void SetSauveTailleOuverture(bool b) override { taille = b; }
  bool bLaisseCaracteresControle() override { return controle; }
  void BasculeCaracteresControle() override { controle = !controle; }
  // Appends and never overwrites by name, so a setting written twice leaves two entries and a test
  // can check the order of the writes as well as their values.
  void EcritReglage(const wchar_t* nom, int32_t valeur) override { reglages.emplace_back(nom, valeur); }
  bool dessus = false, taille = true, controle = false;
  std::vector<std::pair<std::wstring, int32_t>> reglages;
};

// The list is given a pointer to the switches, which the fixture owns. TearDown releases the list
// before the fixture's members are destroyed, so the switches outlive that release.
class TraceList : public ::testing::Test {
 protected:
  void SetUp() override {
    list = new CChampListeTrace(&switches);
    ASSERT_EQ(list->hrInitialise(), S_OK);
  }
  void TearDown() override { list->nLibereReference(); }
  Switches switches;
  CChampListeTrace* list = nullptr;
};

TEST_F(TraceList, AnEmptyTraceDisablesWhatNeedsRowsAndNoSelectionDisablesCutAndCopy) {
  for (UINT c : {kTraceCut, kTraceCopy, kTraceCopyAll, kTraceSave, kTraceClear})
    EXPECT_FALSE(list->bCommandeActive(c)) << c;
  for (UINT c : {kTraceOnTop, kTraceSaveSize, kTraceHorizontalBar, kTraceControlCharacters})
    EXPECT_TRUE(list->bCommandeActive(c)) << c;
  // A row without a selection separates the two conditions: copying everything and clearing need
  // only a row, while copying needs a selected one.
  list->nAjouteTexte(L"line", 0);
  EXPECT_FALSE(list->bCommandeActive(kTraceCopy));
  EXPECT_TRUE(list->bCommandeActive(kTraceCopyAll));
  EXPECT_TRUE(list->bCommandeActive(kTraceClear));
  list->SelectionneLigne(0);
  EXPECT_TRUE(list->bCommandeActive(kTraceCut));
  EXPECT_TRUE(list->bTraiteCommandeMenu(kTraceClear));
  EXPECT_EQ(list->nGetNbLignes(), 0);
}

TEST_F(TraceList, TheWindowsSwitchesAreInvertedAndSaved) {
  EXPECT_FALSE(list->bCommandeCochee(kTraceOnTop));
  EXPECT_TRUE(list->bTraiteCommandeMenu(kTraceOnTop));
  EXPECT_TRUE(list->bCommandeCochee(kTraceOnTop));
  EXPECT_TRUE(list->bTraiteCommandeMenu(kTraceSaveSize));
  EXPECT_FALSE(switches.taille);
  EXPECT_TRUE(list->bTraiteCommandeMenu(kTraceControlCharacters));
  EXPECT_TRUE(switches.controle);
  // A known starting mode makes the two commands below go from never to always and back.
  list->m_nModeAscenseurHorizontal = kListBarNever;
  EXPECT_TRUE(list->bTraiteCommandeMenu(kTraceHorizontalBar));
  EXPECT_EQ(list->m_nModeAscenseurHorizontal, kListBarAlways);
  EXPECT_TRUE(list->bCommandeCochee(kTraceHorizontalBar));
  EXPECT_TRUE(list->bTraiteCommandeMenu(kTraceHorizontalBar));
  EXPECT_EQ(list->m_nModeAscenseurHorizontal, kListBarNever);
  using R = std::vector<std::pair<std::wstring, int32_t>>;
  // Five commands were handled but only three writes are expected: one for the size and two for
  // the bar. Keeping the window on top and showing control characters flip their switch without
  // writing a setting.
  EXPECT_EQ(switches.reglages, (R{{L"SauveTailleOuverture", 0}, {L"AscenceurH", 1}, {L"AscenceurH", 0}}));
  // A number that is none of the trace's commands returns false, which tells it apart from a
  // handled one.
  EXPECT_FALSE(list->bTraiteCommandeMenu(31999));
}

// Rows traced while the horizontal bar was off are measured when it comes on: the widest can be scrolled to.
TEST_F(TraceList, TurningTheHorizontalBarOnMeasuresTheRowsTracedWithoutIt) {
  list->m_nModeAscenseurHorizontal = kListBarNever;
  // The widest row goes in the middle, so measuring just the first or the last row would give a
  // different width.
  const wchar_t* wide = L"a trace line far wider than any other line of the trace";
  for (const wchar_t* line : {L"short", wide, L"middling line"}) list->nAjouteTexte(line, 0);
  EXPECT_EQ(list->m_nLargeurContenu, 0);
  EXPECT_TRUE(list->bTraiteCommandeMenu(kTraceHorizontalBar));
  EXPECT_EQ(list->m_nLargeurContenu, list->nLargeurTexteLigne(wide));
  EXPECT_GT(list->m_nLargeurContenu, list->nLargeurTexteLigne(L"middling line"));
}

TEST_F(TraceList, TheFileIsEightBitWhenTheCodePageHoldsEveryCharacterElseUtf16) {
  // U+0416 has no place in code page 1252, so its text falls back to UTF-16 with the low byte
  // first, 16 04, and no byte order mark. In UTF-8 the same character takes the two bytes D0 96.
  struct Case {
    const wchar_t* text;
    uint32_t codePage;
    std::string bytes;
  } cases[] = {
      {L"caf\u00e9", 1252, "caf\xe9"},
      {L"\u0416", 1252, std::string("\x16\x04", 2)},
      {L"\u0416", CP_UTF8, "\xd0\x96"},  // a Unicode code page needs no used-default answer
      {L"", 1252, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(sOctetsTexteTrace(c.text, c.codePage), c.bytes) << c.codePage;
}

TEST_F(TraceList, TheWholeTraceIsWrittenAndAnUnwritableFileReportsItsError) {
  list->nAjouteTexte(L"first", 0);
  list->nAjouteTexte(L"second", 0);
  wchar_t dossier[MAX_PATH];
  GetTempPathW(MAX_PATH, dossier);
  const std::wstring chemin = std::wstring(dossier) + L"ox_trace_test.txt";
  DWORD erreur = 0;
  ASSERT_TRUE(list->bEcritTexte(chemin.c_str(), erreur));
  std::ifstream lu(chemin.c_str(), std::ios::binary);
  // The stream is binary so that CR LF arrives untranslated. The extra parentheses keep the line
  // from being parsed as a function declaration.
  const std::string contenu((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
  // Closed before the deletion, because Windows refuses to delete a file that this stream still
  // holds open.
  lu.close();
  // CR LF stands between rows, with none after the last.
  EXPECT_EQ(contenu, "first\r\nsecond");
  DeleteFileW(chemin.c_str());
  EXPECT_FALSE(list->bEcritTexte((std::wstring(dossier) + L"no such folder\\x.txt").c_str(), erreur));
  EXPECT_NE(erreur, 0u);
}

TEST_F(TraceList, CopiesLeaveOutEscapeCharacters) {
  // The literals are split after each escape because B is a hexadecimal digit: written together,
  // \x1bB would be read as one character.
  list->nAjouteTexte(
      L"\x1b"
      L"B bold\x1b"
      L"B and plain",
      0);
  list->nAjouteTexte(
      L"second \x1b"
      L"Bline\x1b"
      L"B",
      0);
  // Emptied first, so text already on the clipboard cannot pass for the copy.
  ox::test::EmptyTheClipboard();
  list->CopieTout();
  const std::wstring texte = ox::test::ClipboardText();
  EXPECT_EQ(texte.find(L'\x1b'), std::wstring::npos) << "escape characters are left out";
  EXPECT_NE(texte.find(L"and plain"), std::wstring::npos);
  EXPECT_NE(texte.find(L"second"), std::wstring::npos);
  // The selected row alone, its escapes left out too.
  list->SelectionneLigne(1);
  ox::test::EmptyTheClipboard();
  list->CopieSelection();
  const std::wstring selection = ox::test::ClipboardText();
  EXPECT_EQ(selection.find(L'\x1b'), std::wstring::npos);
  EXPECT_NE(selection.find(L"second"), std::wstring::npos);
  // The word occurs only in the first row, so finding it would mean that more than the selected
  // row was copied.
  EXPECT_EQ(selection.find(L"plain"), std::wstring::npos);
}

TEST_F(TraceList, ANewResolutionKeepsTheRowFontsAtTheTracesOwnHeight) {
  CElementStyleListe* style = list->pclGetStyleListe();
  ASSERT_NE(style, nullptr);
  // Two different heights, so that both fonts ending at the same one shows that each was set.
  style->ligne.styleNormal.police().SetHauteur(-20);
  style->ligne.styleSecond.police().SetHauteur(-26);
  CPolice trace;
  trace.SetHauteur(-kTraceFontHeight);
  // The resolution goes from 96 to 96, a ratio of one: scaling alone would leave -20 and -26, so
  // the expected height has to come from the list itself.
  list->ChangeEchelle(stEchelle{0, 96, 96, 96, 96});
  EXPECT_EQ(style->ligne.styleNormal.police().nGetHauteur(), trace.nGetHauteur()) << "the row font";
  EXPECT_EQ(style->ligne.styleSecond.police().nGetHauteur(), trace.nGetHauteur()) << "the selected row's font";
}

}  // namespace
}  // namespace ox::test
