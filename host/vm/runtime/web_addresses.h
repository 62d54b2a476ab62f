// The web as the stand-in runtime serves it: the VM's fetch of an address (function 61 of family 10, ended by
// function 62) answers the bytes of a local file that a test or the gallery put in the table under that address.
// Nothing goes to the network; an address that is not in the table answers nothing. A fetch takes at least
// RuntimeAnswers::webFetchMilliseconds.
#ifndef OX220VM_RUNTIME_WEB_ADDRESSES_H
#define OX220VM_RUNTIME_WEB_ADDRESSES_H

#include <stdint.h>

#include <string>

#include "host.h"

namespace ox::host {
// The file whose bytes the address answers (compared without regard to case); an empty path takes it out.
OX_HOST_API void ServeWebAddress(const std::wstring& address, const std::wstring& path);
// How many fetches the library asked for since the start, and how many of them ran on a separate context.
OX_HOST_API int32_t WebFetches();
OX_HOST_API int32_t SeparateWebFetches();
// How many times the library readied the separate contexts' service, and how many separate contexts live now.
OX_HOST_API int32_t SeparateServiceInitialisations();
OX_HOST_API int32_t LiveSeparateContexts();
}  // namespace ox::host

#endif  // OX220VM_RUNTIME_WEB_ADDRESSES_H
