#pragma once
#include <span>
#include <string_view>

// A game pad's buttons by the names SDL gives them ("a", "x", "dpleft", "rightstick"), the names
// the bindings store and the console's `pad` takes.
namespace platform::padbutton {

// While a pad button is awaited, this one gives up, so it is never bound. "guide" is left out
// too: the desktop or a launcher usually keeps it.
inline constexpr std::string_view kGiveUp = "back";

// Whether `name` names `button`, without regard to case ("X" names "x").
bool names(std::string_view name, std::string_view button);
// The empty text (no button), then every button a binding may take.
std::span<const std::string_view> storable();
// A bindable button's name as storable() spells it, matched without regard to case; the empty
// text for any other name.
std::string_view find(std::string_view name);

}  // namespace platform::padbutton
