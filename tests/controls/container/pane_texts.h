// The caption and text of a pane's description written in 8-bit characters of code page 1251, as older
// descriptions hold them, and what they read as in that code page.
#ifndef TESTS_CONTROLS_CONTAINER_PANE_TEXTS_H_
#define TESTS_CONTROLS_CONTAINER_PANE_TEXTS_H_

#include "core/streams/memory_stream.h"

namespace ox::test {

inline constexpr uint32_t kPaneTextsCodePage = 1251;
inline constexpr wchar_t kPaneCaptionRead[] = L"\u0417\u0430\u043A\u0430\u0437";
inline constexpr wchar_t kPaneTextRead[] = L"\u041E";

// Caption, an empty image name, initial state 0, text.
inline void WritePaneTexts(CFluxMemoire& stream) {
  const char caption[] = "\xC7\xE0\xEA\xE0\xE7";  // "Заказ"
  stream.Ecrit(caption, sizeof caption);
  stream.Ecrit("", 1);
  stream.EcritEntier(0u);
  const char text[] = "\xCE";  // "О"
  stream.Ecrit(text, sizeof text);
}

}  // namespace ox::test

#endif  // TESTS_CONTROLS_CONTAINER_PANE_TEXTS_H_
