// The runtime's texts that the masks show: day and month names, the phrases of relative dates and the disk-size
// units. They come from the host when it has them; otherwise the library's own English texts serve.
#pragma once

#include <cstdint>
#include <string>

namespace ox {

inline constexpr int32_t kTexteJanvier = 28192;  // to 28203 for December
inline constexpr int32_t kTexteLundi = 28204;    // to 28209 for Saturday
inline constexpr int32_t kTexteDimanche = 28210;
inline constexpr int32_t kTextePhrasesRelatives = 25888;
inline constexpr int32_t kTexteUnitesDisque = 25202;

// A loader of texts asked before the host (a test gives its own texts); false when it has none.
using TextLoader = bool (*)(int32_t identifier, std::wstring& text);
void SetChargeurTextesMasques(TextLoader loader);

// The text of an identifier: the loader's, the host's, or the library's own; empty for an unknown identifier.
std::wstring TexteMasque(int32_t identifier);

}  // namespace ox
