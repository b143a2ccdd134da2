/*
 * Chains the living memos through one global pointer: the constructor saves the current one and
 * the destructor restores it, so they must be destroyed in the reverse order of their creation.
 */
#include "platform/ui/UiLayoutMemo.h"

namespace platform {
namespace {
UiLayoutMemo* inForce = nullptr;
}  // namespace

UiLayoutMemo::UiLayoutMemo() : outer_(inForce) { inForce = this; }

UiLayoutMemo::~UiLayoutMemo() { inForce = outer_; }

UiLayoutMemo* UiLayoutMemo::current() { return inForce; }

}  // namespace platform
