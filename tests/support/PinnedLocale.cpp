// The first start's language follows the desktop's: every test, and every game a test starts,
// runs as on an English desktop unless it asks for another.
#include <cstdlib>

namespace {

const bool kPinned = [] {
    setenv("LANG", "C", 1);
    setenv("LANGUAGE", "", 1);
    return true;
}();

}  // namespace
