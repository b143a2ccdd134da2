#pragma once

namespace platform {

// Whether the desktop's preferred languages put Turkish before English: the first of the two in
// the user's list decides, and a list naming neither means English. Needs no window.
bool desktopPrefersTurkish();

}  // namespace platform
