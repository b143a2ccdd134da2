#include "app/console/WalkCommands.h"

#include "app/console/ConsoleArgs.h"
#include "app/console/ConsoleContext.h"
#include "app/console/ConsoleError.h"
#include "app/console/ConsoleRegistry.h"
#include "platform/character/Joystick.h"
#include "platform/scene/Scene.h"

namespace app {
namespace {

// stick left|right X Y: held until changed, on every active joystick of that side.
void stick(ConsoleContext& c, const ConsoleArgs& a) {
    a.requireCount(3);
    if (a[0] != "left" && a[0] != "right") a.usageError();
    const auto side = a[0] == "left" ? platform::Joystick::Side::Left : platform::Joystick::Side::Right;
    if (!platform::Joystick::hold(c.scene(), side, {a.number(1), a.number(2)}))
        throw ConsoleError("stick: no walking controls on screen in '" + c.scene().name() + "'");
}

}  // namespace

void registerWalkCommands(ConsoleRegistry& r) { r.addCommand("stick", "stick left|right X Y", stick); }

}  // namespace app
