#include "ui/shell/vskwindowregistry.h"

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

template <class Window>
Tvskchildform* Create(TMainForm& main) {
  return new Window(main);
}

using enum WindowSlot;
constexpr ModuleButton kNoButton = ModuleButton::Count;
constexpr int Code(EtoKind kind) {
  return EtoKindCode(kind);
}
constexpr WindowOffers kClimateOffers{
    .print = true, .chart = true, .options = true, .estimate = true, .copyPaste = true};
constexpr WindowOffers kRainOffers{
    .print = true, .chart = true, .options = true, .copyPaste = true};
constexpr WindowOffers kInputOffers{.print = true, .copyPaste = true};
constexpr WindowOffers kChartOffers{.print = true};

const WindowRow kRows[] = {
    {MonthEToPM, "TMonthEToPMForm", WindowRole::Input, DataKind::Climate, true,
     ModuleButton::Climate, NewMenuKind::Climate, RecentKind::Climate, Code(EtoKind::MonthPM),
     Msg::GuiKindMonthPM, kClimateOffers, &Create<TMonthEToPMForm>, "climate-monthly.html"},
    {DecEToPM, "TDecEToPMForm", WindowRole::Input, DataKind::Climate, true, ModuleButton::Climate,
     NewMenuKind::Climate, RecentKind::Climate, Code(EtoKind::DecadePM), Msg::GuiKindDecPM,
     kClimateOffers, &Create<TDecEToPMForm>, "climate-decade.html"},
    {DayEToPM, "TDayEToPMForm", WindowRole::Input, DataKind::Climate, true, ModuleButton::Climate,
     NewMenuKind::Climate, RecentKind::Climate, Code(EtoKind::DayPM), Msg::GuiKindDayPM,
     kClimateOffers, &Create<TDayEToPMForm>, "climate-daily.html"},
    {MonthMETo, "TMonthMEToForm", WindowRole::Input, DataKind::Climate, true, ModuleButton::Climate,
     NewMenuKind::Climate, RecentKind::Climate, Code(EtoKind::MonthMeasured), Msg::GuiKindMonthMeas,
     kRainOffers, &Create<TMonthMEToForm>, "measured-eto.html#monthly"},
    {DecMETo, "TDecMEToForm", WindowRole::Input, DataKind::Climate, true, ModuleButton::Climate,
     NewMenuKind::Climate, RecentKind::Climate, Code(EtoKind::DecadeMeasured), Msg::GuiKindDecMeas,
     kRainOffers, &Create<TDecMEToForm>, "measured-eto.html#decade"},
    {DayMETo, "TDayMEToForm", WindowRole::Input, DataKind::Climate, true, ModuleButton::Climate,
     NewMenuKind::Climate, RecentKind::Climate, Code(EtoKind::DayMeasured), Msg::GuiKindDayMeas,
     kRainOffers, &Create<TDayMEToForm>, "measured-eto.html#daily"},
    {MonthRain, "TMonthRainForm", WindowRole::Input, DataKind::Rain, true, ModuleButton::Rain,
     NewMenuKind::Rain, RecentKind::Rain, 3, Msg::GuiNewMonthlyRain, kRainOffers,
     &Create<TMonthRainForm>, "rain.html#monthly"},
    {DecRain, "TDecRainForm", WindowRole::Input, DataKind::Rain, true, ModuleButton::Rain,
     NewMenuKind::Rain, RecentKind::Rain, 2, Msg::GuiNewDecadeRain, kRainOffers,
     &Create<TDecRainForm>, "rain.html#decade"},
    {DayRain, "TDayRainForm", WindowRole::Input, DataKind::Rain, true, ModuleButton::Rain,
     NewMenuKind::Rain, RecentKind::Rain, 1, Msg::GuiNewDailyRain, kRainOffers,
     &Create<TDayRainForm>, "rain.html#daily"},
    {Crop, "TCropForm", WindowRole::Input, DataKind::Crop, true, ModuleButton::Crop,
     NewMenuKind::Crop, RecentKind::Crop, 1, Msg::GuiDryCrop, kInputOffers, &Create<TCropForm>,
     "crop.html"},
    {Rice, "TRiceForm", WindowRole::Input, DataKind::Crop, true, ModuleButton::Crop,
     NewMenuKind::Crop, RecentKind::Crop, 0, Msg::GuiRice, kInputOffers, &Create<TRiceForm>,
     "rice.html"},
    {Soil, "Tsoilform", WindowRole::Input, DataKind::Soil, true, ModuleButton::Soil,
     NewMenuKind::None, RecentKind::Soil, 0, Msg::GuiNewSoil, kInputOffers, &Create<Tsoilform>,
     "soil.html"},
    {CropPat, "TCropPatForm", WindowRole::Input, DataKind::Pattern, true, ModuleButton::CropPat,
     NewMenuKind::None, RecentKind::Pattern, 0, Msg::GuiNewCropPattern, kInputOffers,
     &Create<TCropPatForm>, "cropping-pattern.html"},
    {Cwr,
     "Tcwrform",
     WindowRole::Output,
     DataKind::Climate,
     false,
     ModuleButton::Cwr,
     NewMenuKind::None,
     RecentKind::None,
     0,
     Msg::GuiCalcCwr,
     {.print = true, .chart = true, .copyPaste = true},
     &Create<Tcwrform>,
     "cwr.html"},
    {CropSchedule,
     "TCropScheduleform",
     WindowRole::Input,
     DataKind::Schedule,
     true,
     ModuleButton::Schedule,
     NewMenuKind::None,
     RecentKind::Schedule,
     1,
     Msg::GuiCalcSchedule,
     {.print = true, .chart = true, .options = true, .copyPaste = true},
     &Create<TCropScheduleform>,
     "dry-schedule.html"},
    {RiceSchedule,
     "TRiceScheduleform",
     WindowRole::Input,
     DataKind::Schedule,
     true,
     ModuleButton::Schedule,
     NewMenuKind::None,
     RecentKind::Schedule,
     0,
     Msg::GuiCalcSchedule,
     {.print = true, .chart = true, .options = true, .copyPaste = true},
     &Create<TRiceScheduleform>,
     "rice-schedule.html"},
    {Scheme,
     "Tschemeform",
     WindowRole::Output,
     DataKind::Climate,
     false,
     ModuleButton::Scheme,
     NewMenuKind::None,
     RecentKind::None,
     0,
     Msg::GuiCalcScheme,
     {.print = true, .copyPaste = true},
     &Create<Tschemeform>,
     "scheme.html"},
    {ClimateGraph, "TMonthEToPMGraph", WindowRole::Chart, DataKind::Climate, false, kNoButton,
     NewMenuKind::None, RecentKind::None, 0, Msg::GuiChartClimate, kChartOffers,
     &Create<TMonthEToPMGraph>, "climate-chart.html"},
    {CwrGraph, "Tcwrgraph", WindowRole::Chart, DataKind::Climate, false, kNoButton,
     NewMenuKind::None, RecentKind::None, 0, Msg::GuiChartCwr, kChartOffers, &Create<Tcwrgraph>,
     "cwr-chart.html"},
    {CropScheduleGraph, "TCropScheduleGraph", WindowRole::Chart, DataKind::Climate, false,
     kNoButton, NewMenuKind::None, RecentKind::None, 1, Msg::GuiChartSchedule, kChartOffers,
     &Create<TCropScheduleGraph>, "dry-schedule-chart.html"},
    {RiceScheduleGraph, "TRiceScheduleGraph", WindowRole::Chart, DataKind::Climate, false,
     kNoButton, NewMenuKind::None, RecentKind::None, 0, Msg::GuiChartSchedule, kChartOffers,
     &Create<TRiceScheduleGraph>, "rice-schedule-chart.html"},
};

static_assert(std::size(kRows) == static_cast<size_t>(WindowSlot::Count));

}  // namespace

std::span<const WindowRow> WindowRows() {
  return kRows;
}

const WindowRow& RowOf(WindowSlot slot) {
  return kRows[static_cast<size_t>(slot)];
}

WindowSlot ClimateSlot(EtoKind kind) {
  for (const WindowRow& row : kRows)
    if (row.holdsData && row.kind == DataKind::Climate && row.variant == EtoKindCode(kind))
      return row.slot;
  return WindowSlot::MonthEToPM;
}

WindowSlot RainSlot(int rainKind) {
  for (const WindowRow& row : kRows)
    if (row.holdsData && row.kind == DataKind::Rain && row.variant == rainKind) return row.slot;
  return WindowSlot::MonthRain;
}

WindowSlot CropSlot(bool dry) {
  return dry ? WindowSlot::Crop : WindowSlot::Rice;
}

WindowSlot ChartOf(WindowSlot slot) {
  const WindowRow& row = RowOf(slot);
  if (!row.offers.chart) return WindowSlot::Count;
  switch (slot) {
    case Cwr:
      return CwrGraph;
    case CropSchedule:
      return CropScheduleGraph;
    case RiceSchedule:
      return RiceScheduleGraph;
    default:
      return ClimateGraph;
  }
}

bool SameFamily(WindowSlot a, WindowSlot b) {
  const WindowRow& ra = RowOf(a);
  const WindowRow& rb = RowOf(b);
  return ra.role == WindowRole::Input && rb.role == WindowRole::Input && ra.kind == rb.kind &&
         (ra.kind == DataKind::Climate || ra.kind == DataKind::Rain || ra.kind == DataKind::Crop);
}

}  // namespace vsk
