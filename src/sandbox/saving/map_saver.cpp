#include "sandbox/saving/map_saver.h"

#include "sandbox/saving/save_window.h"

namespace rubble {

void JsonSaveLoadController::OnStart() {}

void JsonSaveLoadController::OpenSaverWindow(bool open) {
    if (saver_window_manager) saver_window_manager->_progress_saver_panel->SetActive(open);
}

}  // namespace rubble
