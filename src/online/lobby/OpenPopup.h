#pragma once

#include "ui/popups/ManagerPopup.h"

namespace gabblo {

/// Opens a popup that needs no filling in. Nothing happens when the scene cannot give one.
template <class T>
void OpenPopup() {
    ManagerPopup::ShowPopup<T>([](T* popup) {
        if (popup) popup->Init();
    });
}

}  // namespace gabblo
