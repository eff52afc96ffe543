/*
 * Links the relay to the given Ui, then starts the session with its options.
 */
#include "core/vskworkspace.h"

namespace vsk {

Workspace::Workspace(Ui& ui_, CalendarDate today)
    : relay(ui_), ui(relay), DefaultDate(DefaultDateFor(today)) {
  session.StartUp(options);
}

}  // namespace vsk
