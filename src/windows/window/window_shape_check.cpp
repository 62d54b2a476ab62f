// Compile-time checks of the window object's shape: the headers compile on both targets, the window is a control,
// plays each role its controls ask of it, and its state starts where the description's defaults say.
#include <type_traits>

#include "windows/window/window.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_description.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_size.h"

namespace {

static_assert(std::is_base_of_v<CChamp, CFenetre>);
static_assert(std::is_base_of_v<ox::WindowInput, CFenetre>);
static_assert(std::is_base_of_v<ox::WindowMenuHost, CFenetre>);
static_assert(std::is_base_of_v<ox::WindowHelp, CFenetre>);
static_assert(std::is_base_of_v<ox::WindowEventHost, CFenetre>);
static_assert(std::is_base_of_v<ox::WindowPaintHost, CFenetre>);
static_assert(std::is_base_of_v<ox::WindowOptions, CFenetre>);
static_assert(std::is_base_of_v<ox::WindowDisplayServices, CFenetre>);
static_assert(std::is_base_of_v<ox::IProprietaireConteneur, CFenetre>);
static_assert(std::is_base_of_v<ox::IGroupesFenetre, CFenetre>);
static_assert(std::is_polymorphic_v<CFenetre>);
static_assert(!std::is_copy_constructible_v<CFenetre>);
static_assert(std::has_virtual_destructor_v<CFenetre>);
// Every role operation and pure operation of the control layer is declared: the factory can make one.
static_assert(!std::is_abstract_v<CFenetre>);

// Defaults of the window's state (the structs that hold no texts or lists).
static_assert(ox::WindowOpening{}.nEtatOuverture == static_cast<int32_t>(ox::OpeningState::kCentredOnParent));
static_assert(ox::WindowOpening{}.nModeAffichage == 4);
static_assert(!ox::WindowOpening{}.bModale());
static_assert(ox::WindowSize{}.nZoom == ox::kZoomFull && ox::WindowSize{}.bSuitDpiMoniteur == 1);
static_assert(ox::WindowSize{}.rcZoneChamps.top == 24);
static_assert(ox::WindowClosing{}.bEvenementFermeture == 1 && !ox::WindowClosing{}.bFerme());
static_assert(ox::WindowEffects{}.nDureeEffetOuverture == 1000 && ox::WindowEffects{}.nDureeEffetFermeture == 500);
static_assert(ox::kWindowRecordOldest < ox::kWindowRecordVersion &&
              ox::kWindowRecordVersionHighResolution <= ox::kWindowRecordNewest);
static_assert((ox::kWindowContainerVersion >> 16) == 6);
static_assert(ox::kOffScreenPosition.x == -4000 && ox::kOffScreenPosition.y == -4000);

}  // namespace
