// A check box that grows to 1,000 options: adding them one by one and laying them out in ten columns, against
// the same work done on four check boxes of 250 options (the reference). Flat means the same time per option for
// one large control as for four small ones: nothing in adding or laying out is quadratic in the options.
#include <windows.h>

#include "controls/base/control_factory.h"
#include "controls/simple/options/check_box.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "support/bench.h"

namespace {

constexpr int32_t kOptions = 1000;
constexpr int32_t kParts = 4;
constexpr int32_t kColumns = 10;

void Grow(int32_t nOptions, HDC hdc) {
  CObjet* object = nullptr;
  if (FAILED(pclCreeChampParType(ox::kCheckBoxType, &object))) return;
  auto* box = static_cast<CChampInterrupteur*>(object);
  for (int32_t i = 0; i < nOptions; ++i) box->AjouteOption(L"Option", nullptr, nullptr);
  box->SetNbColonnes(kColumns);
  CContexteDessin context(hdc, POINT{}, 0);
  box->DisposeOptions(&context, RECT{0, 0, 4000, 20 * nOptions / kColumns});
  ox::bench::KeepAlive(box->pclGetOption(nOptions - 1)->GetRectOption());
  box->nLibereReference();
}

void OptionsGrowth(ox::bench::State& state) {
  const ox::WindowDc hdc(nullptr);
  while (state.Next()) Grow(kOptions, hdc.get());
}

void OptionsGrowthReference(ox::bench::State& state) {
  const ox::WindowDc hdc(nullptr);
  while (state.Next())
    for (int32_t part = 0; part < kParts; ++part) Grow(kOptions / kParts, hdc.get());
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::CompareTimes("options-growth", OptionsGrowth, OptionsGrowthReference);

}  // namespace
