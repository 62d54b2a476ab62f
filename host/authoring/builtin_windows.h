// The windows that the runtime supplies to the library and that the stand-in host draws itself: the default
// question window of the library's dialog boxes ("OmbrixQuestionDefaut", filled by its "OmbrixQuestionInit"
// procedure and closed with a button's value by "OmbrixQuestionFerme") and the toast window
// ("OmbrixXev_FenetreToast"). The host's VM opens them when the library asks for them by name.
#ifndef OX220_HOST_AUTHORING_BUILTIN_WINDOWS_H
#define OX220_HOST_AUTHORING_BUILTIN_WINDOWS_H

#include <string>
#include <vector>

namespace ox::authoring {

class Host;

inline constexpr const wchar_t* kQuestionWindow = L"OmbrixQuestionDefaut";
inline constexpr const wchar_t* kToastWindow = L"OmbrixXev_FenetreToast";
// The most buttons the question window shows.
inline constexpr int kQuestionButtons = 8;

// Registers the windows and their code with the host's VM; Withdraw takes them back.
void SupplyBuiltInWindows(Host& host);
void WithdrawBuiltInWindows();
// The parameters that the last toast window was opened with, as texts: message, time in hundredths, position,
// fourth value, owner window, colour, option (the stand-in toast shows only the message).
std::vector<std::wstring> LastToastArguments();

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_BUILTIN_WINDOWS_H
