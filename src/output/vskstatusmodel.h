// What the data status panel of the main window shows, without any window: seven fields
// (ETo, rain, crop and soil file, planting date, cropping pattern and schedule file), each
// with its text, its tooltip (the whole path) and whether it is red (unsaved changes), and
// the window title. One update compares the session state with what was shown last.
#pragma once

#include <array>
#include <string>

#include "core/vsksessionstate.h"

namespace vsk {

enum class StatusFieldId : int { Eto = 0, Rain, Crop, Soil, Planting, Pattern, Schedule };
inline constexpr int kStatusFieldCount = 7;

struct StatusFieldView {
  std::string text;     // the file name without folder in lower case, or "dd/mm"; empty: none
  std::string tooltip;  // the whole path
  bool red = false;     // unsaved changes
};

// What one update found changed.
struct StatusChanges {
  std::array<bool, kStatusFieldCount> field{};
  bool crop = false;      // the crop's name or status changed
  bool cropKind = false;  // the crop changed from dry to rice or back since the last update
  bool title = false;     // the title must be set again
};

class DataStatusModel {
 public:
  // One status update. `cropWindowOpen`: the planting date is shown only while a crop window
  // is open. Marks the session changed when a name or the shown planting date differs from
  // the session's snapshot.
  StatusChanges Update(SessionState& session, bool cropWindowOpen);
  const StatusFieldView& Field(StatusFieldId id) const { return fields_[static_cast<size_t>(id)]; }
  // The next update shows the kind's field again, changed or not.
  void Forget(DataKind kind);
  // The title's session part: the session file name.
  const std::string& TitleName() const { return titleName_; }

 private:
  struct Shown {
    bool valid = false;
    byte status = 0;
    std::string name;
  };
  std::array<StatusFieldView, kStatusFieldCount> fields_;
  std::array<Shown, kDataKindCount> shown_;
  bool kindValid_ = false;
  bool cropIsDry_ = true;
  bool titleValid_ = false;
  byte titleChanged_ = 0;
  std::string titleName_;
};

// The status field of a data kind.
StatusFieldId StatusFieldOf(DataKind kind);

}  // namespace vsk
