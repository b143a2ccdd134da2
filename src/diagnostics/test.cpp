/*
 * Runs a one-way copy from go2 to go; while either reference is unset the frame does nothing.
 */
#include "diagnostics/test.h"

#include "platform/reflect/Reflection.h"

namespace diagnostics {

void test::reflect(platform::Reflection& r) {
    r.field("go", go);
    r.field("go2", go2);
}

void test::frame() {
    if (!go || !go2) return;
    go->transform().setEulerAngles(go2->transform().eulerAngles());
}

}  // namespace diagnostics
