// The real library's controls with panes, the tab and the toolbox, worked through their interface objects as
// another module works them, between the user's clicks and keys on the gallery's page of containers: panes made,
// added, inserted, exchanged and deleted at any index, controls made at run time put on panes, the toolbox's
// headers and slide set, rectangles read and descriptions written. The interface objects that the calls answer are
// held for a while and let go, some of them after the window closed.
#include <windows.h>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/control_type_interface.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/tab_interface.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "authoring.h"
#include "fuzz/gallery_fuzz.h"
#include "fuzz/input_reader.h"
#include "pages.h"
#include "runtime/host_runtime.h"
#include "support/fuzz.h"
#include "support/input.h"
#include "support/pump.h"

namespace {

using namespace std::chrono_literals;
using ox::authoring::ControlHandle;
using ox::authoring::OpenWindow;
using ox::fuzz::InputReader;
using ox::fuzz::Scenario;
using ox::fuzz::TheHost;

constexpr int32_t kTabType = 16, kToolBoxType = 29, kTabPaneType = 57, kToolBoxPaneType = 63;

// The interface object of a control of the open page, with the caller's reference (null when there is none).
IInterfaceChampType* FaceOf(const ControlHandle& control) {
  void* object = control.Object();
  if (!object) return nullptr;
  return static_cast<IInterfaceChampType*>(static_cast<IObjetRacine*>(object)->pclGetInterface());
}

// The pane interface objects that the calls answered, each with one reference of ours.
struct Held {
  std::vector<IInterfaceChampVolet*> panes;

  void Keep(void* pane) {
    if (pane) panes.push_back(static_cast<IInterfaceChampVolet*>(pane));
  }
  IInterfaceChampVolet* Pick(InputReader& in) {
    const uint32_t index = in.Below(static_cast<uint32_t>(panes.size() + 1));
    return index < panes.size() ? panes[index] : nullptr;
  }
  void LetGoOne(InputReader& in) {
    if (panes.empty()) return;
    const uint32_t index = in.Below(static_cast<uint32_t>(panes.size()));
    panes[index]->nLibere();
    panes.erase(panes.begin() + index);
  }
  void LetGoAll() {
    for (IInterfaceChampVolet* pane : panes) pane->nLibere();
    panes.clear();
  }
};

int32_t PaneIndex(InputReader& in) {
  static constexpr int32_t kIndexes[] = {0, 1, 2, 3, 4, -1, 5, 100, -0x7FFFFFFF - 1, 0x7FFFFFFF};
  return kIndexes[in.Below(std::size(kIndexes))];
}

std::wstring Caption(InputReader& in) {
  switch (in.Below(4)) {
    case 0:
      return L"";
    case 1:
      return L"&Pane";
    case 2:
      return std::wstring(300 + in.Below(600), L'W');
    default:
      return in.Text(40);
  }
}

// A pane to hand to the control: one held, a new one of a kind (the control's or the other's) made by the module,
// or one made apart by the other control. Null means none. What was made for it is let go with LetGoMade.
struct Handed {
  void* pane = nullptr;
  void* created = nullptr;  // made by the module: let go as its object
  bool apart = false;       // made apart by the other control: its interface object's reference
};

Handed PaneToHand(InputReader& in, Held& held, IInterfaceChampOnglet* other) {
  Handed handed;
  switch (in.Below(4)) {
    case 0:
      handed.pane = held.Pick(in);
      break;
    case 1: {
      void* object = nullptr;
      const int32_t type = in.Below(2) ? kTabPaneType : kToolBoxPaneType;
      if (TheHost().Module()->bCreeChamp(type, &object) == 0) handed.pane = handed.created = object;
      break;
    }
    case 2:
      if (other) {
        handed.pane = other->pclCreeVolet();
        handed.apart = true;
      }
      break;
    default:
      break;
  }
  return handed;
}

void LetGoMade(const Handed& handed) {
  if (handed.created) TheHost().Module()->LibereObjet(handed.created);
  if (handed.apart && handed.pane) static_cast<IInterfaceChampVolet*>(handed.pane)->nLibere();
}

// One call of the pane operations that the tab and the toolbox share; `face` is either, seen through its first
// ten slots (the same in both tables).
void PaneCall(InputReader& in, IInterfaceChampOnglet* face, IInterfaceChampOnglet* other, Held& held) {
  switch (in.Below(11)) {
    case 0:
      held.Keep(face->pclCreeVolet());
      break;
    case 1:
    case 2: {
      const Handed handed = PaneToHand(in, held, other);
      if (in.Below(2))
        face->bAjouteVolet(handed.pane);
      else
        face->bInsereVolet(PaneIndex(in), handed.pane);
      LetGoMade(handed);
      break;
    }
    case 3:
      held.Keep(face->pclAjouteNouveauVolet(in.Below(8) ? Caption(in).c_str() : nullptr));
      break;
    case 4: {
      const int32_t index = PaneIndex(in);
      held.Keep(face->pclInsereNouveauVolet(index, in.Below(8) ? Caption(in).c_str() : nullptr));
      break;
    }
    case 5: {
      static constexpr uint32_t kFlags[] = {0, 4, 0xFFFFFFFF};
      const int32_t index = PaneIndex(in);
      face->bSupprimeVolet(index, kFlags[in.Below(std::size(kFlags))]);
      break;
    }
    case 6:
      if (in.Below(4) == 0) face->SupprimeTousVolets();
      break;
    case 7:
      held.Keep(face->pclGetInterfaceVolet(PaneIndex(in)));
      break;
    case 8: {
      const int32_t a = PaneIndex(in), b = PaneIndex(in);
      face->bEchangeVolets(a, b);
      break;
    }
    case 9: {
      ox::host::HostBuffer description;
      face->SauveDescription(in.Below(8) ? &description : nullptr);
      break;
    }
    default:
      held.LetGoOne(in);
  }
}

// One call of the tab's strip operations: sides, heights, modes and counts that name none among them.
void StripCall(InputReader& in, IInterfaceChampOnglet* tab) {
  static constexpr int32_t kNumbers[] = {-1, 0, 1, 2, 3, 4, 30, 100000, -0x7FFFFFFF - 1};
  const int32_t n = kNumbers[in.Below(std::size(kNumbers))];
  RECT rect{};
  switch (in.Below(6)) {
    case 0:
      tab->SetOrientation(n, in.Below(2) ? OXTRUE : OXFALSE);
      break;
    case 1:
      tab->SetHauteurOnglet(n);
      break;
    case 2:
      tab->SetModeBandeau(n);
      break;
    case 3:
      tab->SetOngletsParRangee(n);
      break;
    case 4:
      tab->bGetRectOnglet(n, in.Below(8) ? &rect : nullptr);
      break;
    default:
      tab->bGetRectFleche(n, in.Below(8) ? &rect : nullptr);
  }
}

// One call of the toolbox's own operations.
void ToolBoxCall(InputReader& in, IInterfaceChampBoiteAOutils* box) {
  static constexpr int32_t kLengths[] = {0, 1, 20, -5, 400, 100000, -0x7FFFFFFF - 1};
  RECT rect{};
  switch (in.Below(6)) {
    case 0:
      box->SetHauteurEntete(kLengths[in.Below(std::size(kLengths))]);
      break;
    case 1:
      box->PlaceVolets();
      break;
    case 2:
      box->SetNombreEtats(static_cast<int32_t>(in.Below(9)) - 2);
      break;
    case 3:
      box->SetAnimation(box->bGetAnimation() ? OXFALSE : OXTRUE);
      break;
    case 4:
      box->GetRectVolet(PaneIndex(in), in.Below(8) ? &rect : nullptr);
      break;
    default:
      box->GetRectLibelle(PaneIndex(in), in.Below(8) ? &rect : nullptr);
  }
}

// One call on a held pane: its window read, a control made at run time (or none) put on it.
void PaneOwnCall(InputReader& in, Held& held) {
  IInterfaceChampVolet* pane = held.Pick(in);
  if (!pane) return;
  switch (in.Below(3)) {
    case 0:
      pane->hGetHwndVolet();
      break;
    case 1:
      pane->bEstVoletOnglet();
      break;
    default: {
      static constexpr int32_t kTypes[] = {2, 3, 4, 9, kTabType, kToolBoxType, kTabPaneType};
      void* made = nullptr;
      if (in.Below(5) && TheHost().Module()->bCreeChamp(kTypes[in.Below(std::size(kTypes))], &made) != 0)
        made = nullptr;
      auto* control =
          made ? reinterpret_cast<CChamp*>(static_cast<IInterfaceChampType*>(made)->pclGetElement()) : nullptr;
      pane->bAccueilleChamp(control);
      if (made) TheHost().Module()->LibereObjet(made);
    }
  }
}

const ox::gallery::Page* ContainersPage() {
  for (const ox::gallery::Page& page : ox::gallery::Pages())
    if (strcmp(page.name, "containers") == 0) return &page;
  return nullptr;
}

// A click in the tab or the toolbox, or a key.
void UserAction(InputReader& in, OpenWindow& window) {
  static constexpr const wchar_t* kTargets[] = {L"Settings", L"Tools"};
  const ControlHandle control = window[kTargets[in.Below(2)]];
  const uint32_t choice = in.Below(4);
  if (choice < 2 && control.Exists()) {
    const RECT rect = control.ScreenRect();
    const auto width = static_cast<uint32_t>(std::max<LONG>(rect.right - rect.left, 1));
    const auto height = static_cast<uint32_t>(std::max<LONG>(rect.bottom - rect.top, 1));
    const POINT point{rect.left + static_cast<LONG>(in.Below(width)), rect.top + static_cast<LONG>(in.Below(height))};
    ox::test::InputBatch()
        .MoveTo(point)
        .Click(choice ? ox::test::MouseButton::Middle : ox::test::MouseButton::Left)
        .Send();
  } else {
    static constexpr WORD kKeys[] = {VK_TAB, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_SPACE};
    ox::test::Keyboard keyboard;
    if (choice == 2)
      keyboard.Press(kKeys[in.Below(std::size(kKeys))]);
    else
      keyboard.Chord({VK_CONTROL, kKeys[in.Below(std::size(kKeys))]});
  }
}

}  // namespace

OX_FUZZ(WorkingPanesThroughInterfaces) {
  const Scenario scenario;
  InputReader in(data, size, 1024);
  const ox::gallery::Page* page = ContainersPage();
  ox::gallery::PageContent content;
  std::unique_ptr<OpenWindow> window;
  if (page) {
    page->build(content);
    try {
      window = std::make_unique<OpenWindow>(TheHost().Open(content.design));
    } catch (const std::exception&) {
    }
  }
  HWND hwnd = window ? window->Hwnd() : nullptr;
  if (!hwnd) {
    ox::fuzz::CloseAll(nullptr, scenario.Before());
    return;
  }
  if (content.events) content.events(*window);
  ox::fuzz::Show(hwnd);
  SetForegroundWindow(hwnd);
  auto* tab = static_cast<IInterfaceChampOnglet*>(FaceOf((*window)[L"Settings"]));
  auto* box = static_cast<IInterfaceChampBoiteAOutils*>(FaceOf((*window)[L"Tools"]));
  // The toolbox seen through the ten pane slots that it shares with the tab.
  auto* boxPanes = reinterpret_cast<IInterfaceChampOnglet*>(box);
  Held held;
  constexpr int kMostSteps = 40;
  for (int step = 0; step < kMostSteps && !in.AtEnd() && !scenario.Over() && IsWindow(hwnd); ++step) {
    switch (in.Below(9)) {
      case 0:
      case 1:
      case 2:
        if (tab) PaneCall(in, tab, boxPanes, held);
        break;
      case 7:
        if (tab) StripCall(in, tab);
        break;
      case 3:
      case 4:
        if (boxPanes) PaneCall(in, boxPanes, tab, held);
        break;
      case 5:
        if (box) ToolBoxCall(in, box);
        break;
      case 6:
        PaneOwnCall(in, held);
        break;
      default:
        UserAction(in, *window);
    }
    ox::test::PumpFor(5ms);
  }
  if (IsWindow(hwnd)) ox::fuzz::Show(hwnd);
  // The references go before the window closes, or after: a module may hold a pane longer than its window lives.
  const bool letGoFirst = in.Below(2) == 0;
  if (letGoFirst) held.LetGoAll();
  if (tab) tab->nLibere();
  if (box) box->nLibere();
  ox::fuzz::CloseAll(hwnd, scenario.Before());
  if (!letGoFirst) held.LetGoAll();
  ox::test::PumpFor(5ms);
}
// Panes added at both ends and in the middle, exchanged and deleted with the change event, the toolbox's headers set
// tall, held panes let go after the window closed.
OX_FUZZ_SEED(WorkingPanesThroughInterfaces,
             "\x00\x03\x01\x00\x04\x02\x05\x03\x07\x00\x03\x05\x01\x01\x03\x00\x00\x04\x00\x05\x00\x04\x04\x00\x08"
             "\x00\x03\x05\x00\x04\x01\x03\x01\x02\x06\x05\x01\x02\x00\x08\x06\x02\x01\x00\x07\x00\x01");
OX_FUZZ_SEED(WorkingPanesThroughInterfaces,
             "\x03\x00\x03\x01\x00\x04\x01\x01\x02\x04\x02\x05\x00\x01\x03\x09\x01\x00\x05\x04\x00\x03\x01\x05\x02"
             "\x06\x02\x00\x00\x05\x02\x01\x00\x06\x00\x04\x06\x00\x06\x03\x00\x05\x07\x01\x06\x02\x01\x03\x01\x01");
