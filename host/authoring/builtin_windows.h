// The windows that the runtime supplies to the library and that the stand-in host draws itself: the default
// question window of the library's dialog boxes ("OmbrixQuestionDefaut", filled by its "OmbrixQuestionInit"
// procedure and closed with a button's value by "OmbrixQuestionFerme") and the toast window
// ("OmbrixXev_FenetreToast"), and the internal window of the rich edits' formatting bar ("FI_OmbrixXEV_BarreRTF"). The
// host's VM opens them when the library asks for them by name.
#ifndef OX220_HOST_AUTHORING_BUILTIN_WINDOWS_H
#define OX220_HOST_AUTHORING_BUILTIN_WINDOWS_H

#include <array>
#include <string>
#include <vector>

namespace ox::authoring {

class Host;

inline constexpr const wchar_t* kQuestionWindow = L"OmbrixQuestionDefaut";
inline constexpr const wchar_t* kToastWindow = L"OmbrixXev_FenetreToast";
// The most buttons the question window shows.
inline constexpr int kQuestionButtons = 8;
// The formatting bar: its size at 96 DPI, its bold, italic and colour buttons and its list of faces.
inline constexpr const wchar_t* kRichTextBarWindow = L"FI_OmbrixXEV_BarreRTF";
inline constexpr int kRichBarWidth = 402, kRichBarHeight = 22;
inline constexpr const wchar_t* kRichBarBold = L"BTN_Gras";
inline constexpr const wchar_t* kRichBarItalic = L"BTN_Italique";
inline constexpr const wchar_t* kRichBarColour = L"BTN_Couleur";
inline constexpr const wchar_t* kRichBarFace = L"COMBO_Police";
inline constexpr std::array<const wchar_t*, 5> kRichBarFaces{L"Arial", L"Courier New", L"Times New Roman", L"Tahoma",
                                                             L"Verdana"};

// Registers the windows and their code with the host's VM; Withdraw takes them back.
void SupplyBuiltInWindows(Host& host);
void WithdrawBuiltInWindows();
// The formatting bar's part of those.
void SupplyRichTextBar(Host& host);
void WithdrawRichTextBar();
// The full name of the edit that the formatting bar was last told it serves.
std::wstring RichTextBarTarget();
// The parameters that the last toast window of the current host was opened with, as texts: message, time in
// hundredths, position, fourth value, owner window, colour, option (the stand-in toast shows only the message).
std::vector<std::wstring> LastToastArguments();

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_BUILTIN_WINDOWS_H
