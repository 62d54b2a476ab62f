// The authoring layer and the stand-in VM's description service: what a test or the gallery pays before the
// library reads a window.
#include <string>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/vm_runtime.h>
#include <ox220obj/window_description_request.h>

#include "authoring.h"
#include "runtime/host_runtime.h"
#include "support/bench.h"

namespace {

using namespace ox::authoring;

// A form of 150 labels, each with a button beside it.
Window Form() {
  Window window(L"Form");
  window.Size(800, 600).Title(L"Form");
  for (int32_t i = 0; i < 150; ++i) {
    const std::wstring n = std::to_wstring(i);
    window.Add(Label(L"Label" + n).Caption(L"Field " + n).At(8, 4 * i, 120, 20));
    window.Add(Button(L"Button" + n).Caption(L"Edit " + n).At(136, 4 * i, 80, 24).AnchorRight());
  }
  return window;
}

OX_BENCH(AssemblingAFormOf300Controls) {
  const Window window = Form();
  while (state.Next()) ox::bench::KeepAlive(window.Bytes());
}

OX_BENCH(ServingTheFormsDescriptionByName) {
  ox::host::RegisterDescription(L"Form", Form().Bytes());
  ox::host::HostBuffer buffer;
  DemandeDescription request{};
  request.nTaille = sizeof request;
  request.pszNom = L"FORM";
  request.nGenre = ox::host::kOrdinaryWindow;
  request.pclTampon = &buffer;
  while (state.Next()) ox::bench::KeepAlive(ox::host::Runtime()->pclChercheDescription(&request));
  ox::host::ClearDescriptions();
  ox::host::ClearDescriptionRequests();
}

}  // namespace
