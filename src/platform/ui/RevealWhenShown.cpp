/*
 * On activation, asks the nearest enabled scroll view above the object to bring it whole into
 * view.
 */
#include "platform/ui/RevealWhenShown.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollView.h"

namespace platform {

void RevealWhenShown::onActivated() {
    // Starts at the parent because around() also tests the object it is given.
    if (const SceneObject* parent = object().parent())
        if (ScrollView* view = ScrollView::around(*parent)) view->reveal(object());
}

}  // namespace platform
