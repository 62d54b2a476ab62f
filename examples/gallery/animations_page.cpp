// Animated changes and transitions: a card that fades out and back in, moves across its stage and grows, and a
// change of its look played with each transition kind in turn.
#include <memory>
#include <string>

#include <ox220obj/module_object.h>

#include "calls/function_calls.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
// Numbers of library functions, each passed as the first argument of functions.Call. kBegin and
// kEnd work as a pair around a change of look.
constexpr int32_t kShow = 378, kHide = 383, kBegin = 386, kEnd = 387, kAnimateProperty = 388;
constexpr int32_t kCrossFade = 1;
constexpr uint32_t kHundredths = 0x140084;
constexpr uint32_t kStageColour = Rgb(255, 255, 255);
constexpr uint32_t kCardColours[] = {Rgb(22, 96, 180), Rgb(214, 110, 40), Rgb(40, 140, 90)};

// The number goes to kEnd and into the caption; the name is only shown.
struct Kind {
  int32_t number;
  const wchar_t* name;
};
// The numbers have gaps, so each is stored instead of being worked out from its position: the
// fifteenth entry is kind 19.
constexpr Kind kKinds[] = {
    {1, L"Cross-fade"},
    {2, L"Push right"},
    {3, L"Push left"},
    {4, L"Push up"},
    {5, L"Push down"},
    {6, L"Cover from the left"},
    {7, L"Cover from the right"},
    {8, L"Cover from the bottom"},
    {9, L"Cover from the top"},
    {10, L"Shrink, then corners"},
    {11, L"Corners"},
    {12, L"Grow"},
    {13, L"Skew right"},
    {14, L"Skew left"},
    {19, L"Flip, right edge near"},
    {20, L"Flip, left edge near"},
    {21, L"Through the background"},
    {27, L"Shrink to the right"},
    {30, L"Flip, top edge near"},
    {31, L"Flip, bottom edge near"},
    {1200, L"Drop"},
    {1301, L"3D flip about the horizontal axis"},
    {1302, L"3D flip about the vertical axis"},
};

// At a step of 120, a width of 112 leaves gaps of 8, and the fourth button ends at 24 + 360 + 112
// = 496, level with the stage's right edge.
Control Action(const wchar_t* name, const wchar_t* caption, int32_t x, int32_t y) {
  return Button(name).Caption(caption).At(x, y, 112, 28).Font(ox::gallery::kFace, 9);
}

// What the page's buttons share: the function table and the next kind to play.
struct Player {
  // Only a reference to the window is kept, so the window must outlive the player.
  explicit Player(OpenWindow& window) : window(window), functions(window.GetHost().Library()) {}
  // Calls a function with a reference to a control (or the window) as its first argument.
  void CallWithReference(int32_t number, ControlHandle control, std::vector<ox::host::Argument> rest) {
    IModuleOX* module = window.GetHost().Module();
    void* face = module ? reinterpret_cast<void*>(module->nAppelChampFenetre(control.Hwnd())) : nullptr;
    // Reached with null both when there is no module and when the module gives nothing for the
    // window handle; the function is then not called.
    if (face == nullptr) return;
    // The argument points one pointer past the start of face, not at face itself. The list was
    // taken by value, so inserting in front leaves the caller's arguments alone.
    rest.insert(rest.begin(), ox::host::Argument::Object(static_cast<void**>(face) + 1,
                                                         ox::arg::kControlReference | ox::arg::kFlag1000));
    functions.Call(number, rest);
    // Released only after the call, because the argument points into face.
    module->LibereObjet(face);
  }
  void Move(const wchar_t* property, int32_t from, int32_t to) {
    // The null comes first and the card's object second. The array is local, so it serves only for
    // the duration of the call below.
    void* designation[2] = {nullptr, window[L"Card"].Object()};
    functions.Call(kAnimateProperty,
                   {ox::host::Argument::Object(designation, ox::arg::kElementDesignation),
                    ox::host::Argument::Text(property, ox::arg::kText), ox::host::Argument::Integer(from),
                    ox::host::Argument::Integer(to), ox::host::Argument::Integer(40, kHundredths)});
  }

  OpenWindow& window;
  ox::host::Functions functions;
  // Counts the clicks and never goes back to zero; each table takes its own remainder of it.
  size_t next = 0;
  // These start as the design places the card: shown, at x = 24 + 16 = 40, and 150 wide. Change
  // the design's numbers and those in the Move and Grow handlers together.
  bool visible = true, right = false, wide = false;
};
}  // namespace

OX_GALLERY_PAGE(animations, L"Animations and transitions") {
  page.design =
      Window(L"GalleryAnimations")
          .Title(L"ox220obj gallery: animations and transitions")
          .Size(520, 320)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Animations and transitions", kLeft, 20, 472))
          .Add(ox::gallery::Note(L"Line", L"Fades, moves and every transition kind, played by the library.", kLeft, 56,
                                 472))
          .Add(Label(L"Stage").Background(kStageColour).At(kLeft, 88, 472, 120))
          .Add(Label(L"Card")
                   .Caption(L"Order 1042")
                   .Align(Align::kCentre, Align::kCentre)
                   .Font(ox::gallery::kFace, 11, true)
                   .TextColour(Rgb(255, 255, 255))
                   .Background(kCardColours[0])
                   .At(kLeft + 16, 112, 150, 72))
          .Add(Action(L"Fade", L"&Fade out", kLeft, 224))
          .Add(Action(L"Move", L"&Move", kLeft + 120, 224))
          .Add(Action(L"Grow", L"&Grow", kLeft + 240, 224))
          .Add(Action(L"Next", L"&Next kind", kLeft + 360, 224))
          .Add(ox::gallery::Note(L"KindName", L"Next kind plays the change of look with each transition in turn.",
                                 kLeft, 266, 472));
  page.events = [](OpenWindow& window) {
    // Each handler holds a copy of this pointer, so the player lives as long as any of them and
    // they all share its state.
    auto player = std::make_shared<Player>(window);
    // Without the function table no handler is attached, and the buttons do nothing.
    if (!player->functions.Ready()) return;
    window[L"Fade"].On(Event::kClick, [player] {
      player->CallWithReference(
          player->visible ? kHide : kShow, player->window[L"Card"],
          {ox::host::Argument::Integer(kCrossFade), ox::host::Argument::Integer(40, kHundredths)});
      // Flipped before the caption is set, so that the button names what the next click will do.
      player->visible = !player->visible;
      player->window[L"Fade"].Set(Property::kCaption, player->visible ? L"&Fade out" : L"&Fade in");
    });
    window[L"Move"].On(Event::kClick, [player] {
      // The card's left edge, in its window: 40 at rest, 320 across the stage.
      player->Move(L"PROPERTY008", player->right ? 320 : 40, player->right ? 40 : 320);
      player->right = !player->right;
    });
    window[L"Grow"].On(Event::kClick, [player] {
      player->Move(L"PROPERTY011", player->wide ? 260 : 150, player->wide ? 150 : 260);
      player->wide = !player->wide;
    });
    window[L"Next"].On(Event::kClick, [player] {
      // After the 23 kinds the remainder returns to 0 and the cycle starts again.
      const Kind& kind = kKinds[player->next % std::size(kKinds)];
      // The changes to the card must stay between this call and kEnd, which names the transition
      // to play.
      player->CallWithReference(kBegin, player->window.Self(), {});
      // The design already uses colour 0, so the first click takes 1, the second 2 and the third
      // 0: each click changes the colour.
      const uint32_t colour = kCardColours[(player->next + 1) % std::size(kCardColours)];
      player->window[L"Card"].Set(Property::kBackgroundColour, int32_t(colour));
      player->window[L"Card"].Set(Property::kCaption, L"Order " + std::to_wstring(1043 + player->next));
      player->window[L"KindName"].Set(Property::kCaption, std::to_wstring(kind.number) + L": " + kind.name);
      player->functions.Call(kEnd,
                             {ox::host::Argument::Integer(kind.number), ox::host::Argument::Integer(60, kHundredths)});
      // Advanced last, since the kind, the colour and the order number are all taken from the same
      // value.
      ++player->next;
    });
  };
}
