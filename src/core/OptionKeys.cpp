#include "core/OptionKeys.h"

#include "platform/prefs/PrefsStore.h"

namespace core::options {

void resetAll(platform::PrefsStore& prefs) {
    for (const IntOption& o : kIntOptions) prefs.writeInt(o.key, o.defaultValue);
}

}  // namespace core::options
