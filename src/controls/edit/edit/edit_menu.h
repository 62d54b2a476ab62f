// The commands and texts of the edit's automatic context menu, which the menu, the edit's keys and its tests share.
#ifndef CONTROLS_EDIT_EDIT_EDIT_MENU_H_
#define CONTROLS_EDIT_EDIT_EDIT_MENU_H_

#include <stdint.h>

#include <string>

namespace ox {

// Commands of the edit's options, in the order the menu shows them.
enum EditMenuCommand : uint16_t {
  kEditBrowse = 32115,
  kEditOpenFile = 32039,
  kEditOpenWith = 32040,
  kEditOpenFolder = 32041,
  kEditPrintFile = 32042,
  kEditMailFile = 32043,
  kEditCalendar = 31996,
  kEditCalculator = 32034,
  kEditUndo = 31908,
  kEditCut = 31916,
  kEditCopy = 31917,
  kEditPaste = 31918,
  kEditPastePlain = 32017,
  kEditWebSearch = 32076,
  kEditDelete = 31919,
  kEditSelectAll = 31920,
  kEditFormattingBar = 31973,
  kEditSpelling = 31923,
  kEditSearchWindow = 31929,
  kEditGoToLine = 32014,
  kEditRememberMenu = 31946,
  kEditRememberValue = 31938,
  kEditForceValue = 31948,
  kEditForceCurrentValue = 32021,
  kEditRememberToday = 32055,
  kEditRememberHistory = 31939,
  kEditClearHistory = 31927,
  kEditComboClearHistory = 31928,
  kEditHtmlImage = 32015,
  kEditHtmlLink = 32016,
  kEditRecordJournal = 31947,
  kEditPreviewSwitch = 32044,
  kEditRevealPassword = 32051,
  kEditFilePreview = 32035,
};

// The host's texts of the options.
enum EditMenuText : int32_t {
  kEditTextBrowse = 8190,
  kEditTextOpenFile = 7060,
  kEditTextOpenWith = 7061,
  kEditTextOpenFolder = 7062,
  kEditTextPrintFile = 7063,
  kEditTextMailFile = 7064,
  kEditTextCalendar = 5777,
  kEditTextCalculator = 7021,
  kEditTextUndo = 2402,
  kEditTextCut = 1947,
  kEditTextCopy = 1946,
  kEditTextPaste = 1948,
  kEditTextPastePlain = 6529,
  kEditTextWebSearch = 7658,
  kEditTextDelete = 2403,
  kEditTextSelectAll = 2404,
  kEditTextFormattingBarRich = 5519,
  kEditTextFormattingBarHtml = 6504,
  kEditTextSpelling = 4054,
  kEditTextSearchWindow = 4499,
  kEditTextGoToLine = 6357,
  kEditTextRememberMenu = 4638,
  kEditTextRememberValue = 4867,
  kEditTextForcedValue = 4862,
  kEditTextRememberToday = 7329,
  kEditTextRememberHistory = 4640,
  kEditTextClearHistory = 4486,
  kEditTextHtmlImage = 6480,
  kEditTextHtmlImageChange = 6498,
  kEditTextHtmlLink = 6482,
  kEditTextHtmlLinkChange = 6483,
  kEditTextRecordJournal = 4670,
  kEditTextPreviewSwitch = 7072,
};

// The library's bitmaps of the options (none is drawn yet; an option without its bitmap shows its text alone).
enum EditMenuBitmap : int32_t {
  kEditBitmapOpenFolder = 7065,
  kEditBitmapPrintFile = 6827,
  kEditBitmapMailFile = 7066,
  kEditBitmapCalendar = 6831,
  kEditBitmapCalculator = 7018,
  kEditBitmapCut = 6840,
  kEditBitmapCopy = 6838,
  kEditBitmapPaste = 6839,
  kEditBitmapSpelling = 6844,
  kEditBitmapClearHistory = 6845,
};

// The shortest and the longest selection that the web search takes.
inline constexpr uint32_t kWebSearchShortest = 3;
inline constexpr uint32_t kWebSearchLongest = 200;

// Automatic features that the menu tests itself, beside the command's own.
enum EditMenuFeature : int32_t {
  kFeatureSearchWindow = 11,
  kFeatureFormattingBar = 16,
  kFeatureCalendar = 21,
  kFeatureSpelling = 33,
  kFeatureGoToLine = 42,
  kFeatureCalculator = 53,
};

// The URL of a web search: the template with every "%1" and "%s" replaced, as text, by the searched text in its
// UTF-8 bytes, percent-encoded. Nothing else of the template is read as a format.
std::wstring URLRechercheWeb(const wchar_t* pszModele, const wchar_t* pszTexte);

}  // namespace ox

#endif  // CONTROLS_EDIT_EDIT_EDIT_MENU_H_
