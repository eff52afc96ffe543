/*
 * Copies the day rows and season totals of a dry-crop or rice balance run into the ScheduleView
 * that the schedule table, boxes and report read. Fields that belong only to the other crop kind
 * keep their zero defaults.
 */
#include "output/vskscheduleview.h"

namespace vsk {

namespace {

// Row only needs members with these names, so TScheduleDay and RiceScheduleRow share one copy of
// the fields both kinds have.
template <typename Row>
ScheduleDayView CommonFields(const Row& d) {
  ScheduleDayView v;
  v.DayNumber = d.DayNumber;
  v.Month = d.Month;
  v.Day = d.Day;
  v.Stage = d.Stage;
  v.Rain = d.Rain;
  v.Ks = d.Ks;
  v.ETa = d.ETa;
  v.ETc = d.ETc;
  v.CumETa = d.CumETa;
  v.CumETc = d.CumETc;
  v.NetIrr = d.NetIrr;
  v.GrossIrr = d.GrossIrr;
  v.Loss = d.Loss;
  return v;
}

}  // namespace

ScheduleView DryScheduleView(const DryScheduleResults& r, bool irrigationFormat) {
  ScheduleView view;
  view.rice = false;
  view.irrigationFormat = irrigationFormat;
  // One view row per result row, kept in the same order.
  view.days.reserve(r.ScheduleRows.size());
  for (const TScheduleDay& d : r.ScheduleRows) {
    ScheduleDayView v = CommonFields(d);
    v.DeplPercent = d.DeplPercent;
    v.Deficit = d.Deficit;
    view.days.push_back(v);
  }
  view.totals = SeasonTotalsOf(r);
  return view;
}

ScheduleView RiceScheduleView(const RiceScheduleResult& r, bool irrigationFormat) {
  ScheduleView view;
  view.rice = true;
  view.irrigationFormat = irrigationFormat;
  view.days.reserve(r.Rows.size());
  for (const RiceScheduleRow& d : r.Rows) {
    ScheduleDayView v = CommonFields(d);
    v.DeplSm = d.DeplSm;
    v.DeplSat = d.DeplSat;
    v.Percolation = d.Percolation;
    v.PuddleState = d.PuddleState;
    view.days.push_back(v);
  }
  view.totals = SeasonTotalsOf(r);
  return view;
}

}  // namespace vsk
