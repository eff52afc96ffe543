/*
 * Holds the constant table of window rows, one per WindowSlot, and the table of module buttons,
 * and answers lookups from them. RowOf indexes the table directly by slot value, so row i must
 * describe slot i; the slot searches instead scan all rows for a data kind and sub-kind and fall
 * back to a fixed slot when nothing matches. The row builders fill the fields a family shares, so
 * every climate, rain, crop, schedule and chart row differs only in the arguments passed.
 */
#include "ui/shell/vskwindowregistry.h"

#include <string>

#include "ui/windows/climate/vskMonthEToPMGraph.h"
#include "ui/windows/climate/vskmeasuredeto.h"
#include "ui/windows/climate/vskpmclimate.h"
#include "ui/windows/crop/vskcrop.h"
#include "ui/windows/crop/vskrice.h"
#include "ui/windows/cwr/vskcwr.h"
#include "ui/windows/rain/vskrainwindows.h"
#include "ui/windows/schedule/vskschedule.h"
#include "ui/windows/schedule/vskschedulegraph.h"
#include "ui/windows/scheme/vskcroppat.h"
#include "ui/windows/scheme/vskscheme.h"
#include "ui/windows/soil/vsksoil.h"

namespace vsk {

namespace {

// One function per window class lets a plain function pointer sit in each row's create field.
template <class Window>
Tvskchildform* Create(Shell& shell) {
  return new Window(shell);
}

using enum WindowSlot;
// Only these offers include estimate; the measured-ETo rows below take kRainOffers, which is the
// same set without estimate.
constexpr WindowOffers kClimateOffers{
    .print = true, .chart = true, .options = true, .estimate = true, .copyPaste = true};
constexpr WindowOffers kRainOffers{
    .print = true, .chart = true, .options = true, .copyPaste = true};
constexpr WindowOffers kInputOffers{.print = true, .copyPaste = true};
constexpr WindowOffers kScheduleOffers{
    .print = true, .chart = true, .options = true, .copyPaste = true};
// Charts offer printing alone: no chart of their own, options or copy/paste.
constexpr WindowOffers kChartOffers{.print = true};

// A climate/ETo input window: all six kinds share their module button, New menus, recent list,
// chart and print box.
constexpr WindowRow ClimateRow(WindowSlot slot, EtoKind kind, Msg name, const char* newName,
                               WindowOffers offers, Tvskchildform* (*create)(Shell&),
                               const char* help) {
  // Every climate row gets ClimateGraph as its chart, so the Chart button of all six opens the
  // same chart window. Designated initializers must keep WindowRow's member order; skipped members
  // keep their defaults, such as closeFirst 0 and newButtonItem Count_.
  return {.slot = slot,
          .role = WindowRole::Input,
          .data = DataKind::Climate,
          .eto = kind,
          .button = ModuleButton::Climate,
          .newMenu = NewMenuKind::Climate,
          .newItem = name,
          .newName = newName,
          .recent = RecentKind::Climate,
          .chart = ClimateGraph,
          .print = PrintBox::Climate,
          .offers = offers,
          .create = create,
          .helpPage = help};
}

constexpr WindowRow RainRow(WindowSlot slot, RainKind kind, Msg fileNew, Msg buttonNew,
                            const char* newName, Tvskchildform* (*create)(Shell&),
                            const char* help) {
  // Rain rows are the only ones here to set newButtonItem, since their New drop-down entry differs
  // from their File > New entry; their chart is also ClimateGraph.
  return {.slot = slot,
          .role = WindowRole::Input,
          .data = DataKind::Rain,
          .rain = kind,
          .button = ModuleButton::Rain,
          .newMenu = NewMenuKind::Rain,
          .newItem = fileNew,
          .newButtonItem = buttonNew,
          .newName = newName,
          .recent = RecentKind::Rain,
          .chart = ClimateGraph,
          .print = PrintBox::Rain,
          .offers = kRainOffers,
          .create = create,
          .helpPage = help};
}

constexpr WindowRow CropRow(WindowSlot slot, CropKind kind, Msg name, const char* newName,
                            Tvskchildform* (*create)(Shell&), const char* help) {
  // No chart is set, so ChartOf gives Count for crop windows.
  return {.slot = slot,
          .role = WindowRole::Input,
          .data = DataKind::Crop,
          .crop = kind,
          .button = ModuleButton::Crop,
          .newMenu = NewMenuKind::Crop,
          .newItem = name,
          .newName = newName,
          .recent = RecentKind::Crop,
          .print = PrintBox::Crop,
          .offers = kInputOffers,
          .create = create,
          .helpPage = help};
}

constexpr WindowRow ScheduleRow(WindowSlot slot, CropKind kind, WindowSlot chart,
                                Tvskchildform* (*create)(Shell&), const char* help) {
  // Schedule rows leave newItem at Count_ and newMenu at None, so they get no File > New entry;
  // closeFirst 1 puts them first in Close All.
  return {.slot = slot,
          .role = WindowRole::Input,
          .data = DataKind::Schedule,
          .crop = kind,
          .button = ModuleButton::Schedule,
          .recent = RecentKind::Schedule,
          .chart = chart,
          .print = PrintBox::Schedule,
          .closeFirst = 1,
          .offers = kScheduleOffers,
          .create = create,
          .helpPage = help};
}

constexpr WindowRow ChartRow(WindowSlot slot, CropKind kind, PrintBox box,
                             Tvskchildform* (*create)(Shell&), const char* help) {
  // Chart rows carry no data kind, button or recent list, so HoldsData is false for them; crop
  // only tells the dry and rice schedule charts apart.
  return {.slot = slot,
          .role = WindowRole::Chart,
          .crop = kind,
          .print = box,
          .offers = kChartOffers,
          .create = create,
          .helpPage = help};
}

// Row order must equal WindowSlot order because RowOf indexes by slot value; the slot searches
// take the first match in this order. Close All takes schedules (1), then the requirements window
// (2), then Scheme (3), then all others (0). Soil and CropPat have no newMenu, so their New entry
// stands directly in File > New.
const WindowRow kRows[] = {
    ClimateRow(MonthEToPM, EtoKind::MonthPM, Msg::GuiKindMonthPM, "Climate3", kClimateOffers,
               &Create<TMonthEToPMForm>, "climate-monthly.html"),
    ClimateRow(DecEToPM, EtoKind::DecadePM, Msg::GuiKindDecPM, "Climate2", kClimateOffers,
               &Create<TDecEToPMForm>, "climate-decade.html"),
    ClimateRow(DayEToPM, EtoKind::DayPM, Msg::GuiKindDayPM, "Climate1", kClimateOffers,
               &Create<TDayEToPMForm>, "climate-daily.html"),
    ClimateRow(MonthMETo, EtoKind::MonthMeasured, Msg::GuiKindMonthMeas, "Climate6", kRainOffers,
               &Create<TMonthMEToForm>, "measured-eto.html#monthly"),
    ClimateRow(DecMETo, EtoKind::DecadeMeasured, Msg::GuiKindDecMeas, "Climate5", kRainOffers,
               &Create<TDecMEToForm>, "measured-eto.html#decade"),
    ClimateRow(DayMETo, EtoKind::DayMeasured, Msg::GuiKindDayMeas, "Climate4", kRainOffers,
               &Create<TDayMEToForm>, "measured-eto.html#daily"),
    RainRow(MonthRain, RainKind::Monthly, Msg::GuiRainMonthly, Msg::GuiNewMonthlyRain, "Rain3",
            &Create<TMonthRainForm>, "rain.html#monthly"),
    RainRow(DecRain, RainKind::Decade, Msg::GuiRainDecade, Msg::GuiNewDecadeRain, "Rain2",
            &Create<TDecRainForm>, "rain.html#decade"),
    RainRow(DayRain, RainKind::Daily, Msg::GuiRainDaily, Msg::GuiNewDailyRain, "Rain1",
            &Create<TDayRainForm>, "rain.html#daily"),
    CropRow(Crop, CropKind::Dry, Msg::GuiDryCrop, "DryCrop", &Create<TCropForm>, "crop.html"),
    CropRow(Rice, CropKind::Rice, Msg::GuiRice, "Rice", &Create<TRiceForm>, "rice.html"),
    {.slot = Soil,
     .role = WindowRole::Input,
     .data = DataKind::Soil,
     .button = ModuleButton::Soil,
     .newItem = Msg::GuiNewSoil,
     .newName = "Soil",
     .recent = RecentKind::Soil,
     .print = PrintBox::Soil,
     .offers = kInputOffers,
     .create = &Create<Tsoilform>,
     .helpPage = "soil.html"},
    {.slot = CropPat,
     .role = WindowRole::Input,
     .data = DataKind::Pattern,
     .button = ModuleButton::CropPat,
     .newItem = Msg::GuiNewCropPattern,
     .newName = "Pattern",
     .recent = RecentKind::Pattern,
     .print = PrintBox::CropPat,
     .offers = kInputOffers,
     .create = &Create<TCropPatForm>,
     .helpPage = "cropping-pattern.html"},
    {.slot = Cwr,
     .role = WindowRole::Output,
     .button = ModuleButton::Cwr,
     .chart = CwrGraph,
     .print = PrintBox::Cwr,
     .closeFirst = 2,
     .offers = {.print = true, .chart = true, .copyPaste = true},
     .create = &Create<Tcwrform>,
     .helpPage = "cwr.html"},
    ScheduleRow(CropSchedule, CropKind::Dry, CropScheduleGraph, &Create<TCropScheduleform>,
                "dry-schedule.html"),
    ScheduleRow(RiceSchedule, CropKind::Rice, RiceScheduleGraph, &Create<TRiceScheduleform>,
                "rice-schedule.html"),
    {.slot = Scheme,
     .role = WindowRole::Output,
     .button = ModuleButton::Scheme,
     .print = PrintBox::Scheme,
     .closeFirst = 3,
     .offers = {.print = true, .copyPaste = true},
     .create = &Create<Tschemeform>,
     .helpPage = "scheme.html"},
    ChartRow(ClimateGraph, CropKind::None, PrintBox::ClimateChart, &Create<TMonthEToPMGraph>,
             "climate-chart.html"),
    ChartRow(CwrGraph, CropKind::None, PrintBox::CwrChart, &Create<Tcwrgraph>, "cwr-chart.html"),
    ChartRow(CropScheduleGraph, CropKind::Dry, PrintBox::ScheduleChart, &Create<TCropScheduleGraph>,
             "dry-schedule-chart.html"),
    ChartRow(RiceScheduleGraph, CropKind::Rice, PrintBox::ScheduleChart,
             &Create<TRiceScheduleGraph>, "rice-schedule-chart.html"),
};

// Checks the count only; a row placed out of slot order still compiles.
static_assert(std::size(kRows) == static_cast<size_t>(WindowSlot::Count));

// Listed top to bottom as the left panel shows them; the assert below checks one row per
// ModuleButton.
constexpr ModuleButtonRow kModuleButtons[] = {
    {ModuleButton::Climate, "ClimateSButton", Msg::GuiModClimate},
    {ModuleButton::Rain, "RainSButton", Msg::GuiModRain},
    {ModuleButton::Crop, "CropSButton", Msg::GuiModCrop},
    {ModuleButton::Soil, "SoilSButton", Msg::GuiModSoil},
    {ModuleButton::Cwr, "CWRSButton", Msg::GuiModCwr},
    {ModuleButton::Schedule, "ScheduleSButton", Msg::GuiModSchedule},
    {ModuleButton::CropPat, "CropPatSButton", Msg::GuiModCropPat},
    {ModuleButton::Scheme, "SchemeSButton", Msg::GuiModScheme},
};
static_assert(std::size(kModuleButtons) == static_cast<size_t>(ModuleButton::Count));

}  // namespace

// Both spans view static arrays and stay valid for the whole run.
std::span<const ModuleButtonRow> ModuleButtonRows() {
  return kModuleButtons;
}

std::span<const WindowRow> WindowRows() {
  return kRows;
}

// The slot must be a real slot below Count.
const WindowRow& RowOf(WindowSlot slot) {
  return kRows[static_cast<size_t>(slot)];
}

// E.g. DayMeasured matches the DayMETo row; a kind no climate row holds, such as None, gives
// MonthEToPM.
WindowSlot ClimateSlot(EtoKind kind) {
  for (const WindowRow& row : kRows)
    if (Holds(row, DataKind::Climate) && row.eto == kind) return row.slot;
  return WindowSlot::MonthEToPM;
}

// RainKind::None matches no rain row and gives MonthRain.
WindowSlot RainSlot(RainKind kind) {
  for (const WindowRow& row : kRows)
    if (Holds(row, DataKind::Rain) && row.rain == kind) return row.slot;
  return WindowSlot::MonthRain;
}

// The data check matters: the schedule rows and the schedule chart rows also carry Dry or Rice but
// are not crop data. true gives Crop, false gives Rice.
WindowSlot CropSlot(bool dry) {
  for (const WindowRow& row : kRows)
    if (Holds(row, DataKind::Crop) && row.crop == (dry ? CropKind::Dry : CropKind::Rice))
      return row.slot;
  return WindowSlot::Crop;
}

// Count for rows without a chart: crop, soil, pattern, scheme and the charts themselves.
WindowSlot ChartOf(WindowSlot slot) {
  return RowOf(slot).chart;
}

// E.g. MonthEToPM and DayMETo are both climate, so true; Crop and Rice give true; two schedule
// slots or Soil with Soil give false, and so does any pair where either row holds no data.
bool SameFamily(WindowSlot a, WindowSlot b) {
  const WindowRow& ra = RowOf(a);
  const WindowRow& rb = RowOf(b);
  return HoldsData(ra) && ra.data == rb.data &&
         (Holds(ra, DataKind::Climate) || Holds(ra, DataKind::Rain) || Holds(ra, DataKind::Crop));
}

}  // namespace vsk
