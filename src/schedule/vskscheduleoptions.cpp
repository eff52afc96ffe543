/*
 * Decides, day by day, whether a dry-crop balance irrigates (the timing rule) and how much net
 * water it gives (the application rule). Both rules use the options chosen in Options and the user
 * tables. The balance calls TimingRuleFires after the day's water balance and, when it fires,
 * calls ApplicationDepth and then RecordIrrEvent. For an adjusted schedule, AdjustedEventDue
 * replays the stored list instead. The text functions map option codes to dialog and report texts.
 */
#include "schedule/vskscheduleoptions.h"

#include "core/vskworkspace.h"

namespace vsk {

bool TimingRuleFires(const Options& o, const UserIrrigationTables& user, const TimingInput& in) {
  // The stage is clamped so that timfixint and useretred are always read within [1..4]. For
  // example, stage 0 reads index 1 and stage 5 reads index 4.
  const int stage = in.Stage < 1 ? 1 : in.Stage > 4 ? 4 : in.Stage;
  switch (o.DryTimingOpt()) {
    case DryTiming::UserIntervals: {
      // Table entry IrrCount+1 is the day of the next irrigation, and the rule fires on that day
      // or any later day. For example, after 2 irrigations, an entry 3 of day 40 fires from day
      // 40. A missing entry stops all further irrigation.
      const int next = user.DayAt(in.IrrCount + 1);
      return next != MissingInt && next <= in.DayNumber;
    }
    case DryTiming::CriticalDepletion:
      return in.Dr >= in.RAM;
    case DryTiming::PercentOfRam:
      // For example, deplram 80 and RAM 50 fire once Dr reaches 40.
      return in.Dr >= o.deplram * in.RAM / 100;
    case DryTiming::FixedIntervalPerStage:
      // LastIrrDay is 0 before the first irrigation, so the first one fires on day
      // timfixint[stage].
      return in.DayNumber >= in.LastIrrDay + o.timfixint[stage];
    case DryTiming::FixedDepletion:
      return in.Dr >= o.timdepl;
    case DryTiming::EtcReductionPerStage:
      // The CumETc guard avoids a division by zero. With useretred 20, the rule fires once ETa/ETc
      // falls to 0.8 or below.
      return in.CumETc != 0 && in.CumETa / in.CumETc <= 1 - o.useretred[stage] / 100.0;
    default:  // yield reduction, rainfed and codes without a rule never irrigate
      return false;
  }
}

double ApplicationDepth(const Options& o, const UserIrrigationTables& user, int k, double Dr,
                        double RAM, double& lastUserDepth) {
  switch (o.DryApplicationOpt()) {
    case DryApplication::UserDepths: {
      const int depth = user.DepthAt(k);
      // A table entry without a depth repeats the last depth that was given. That depth starts at
      // whatever the caller passed in.
      if (depth != MissingInt) lastUserDepth = depth;
      return lastUserDepth;
    }
    case DryApplication::RefillToFieldCapacity:
      return Dr;
    case DryApplication::RefillPercentOfFieldCapacity: {
      // For example, fieldcapcorr 80, RAM 50 and Dr 30 give 30 - 0.2*50 = 20. A result below 0
      // becomes 0.
      const double net = Dr - (100 - o.fieldcapcorr) / 100.0 * RAM;
      return net < 0 ? 0 : net;
    }
    case DryApplication::FixedDepth:
      return o.fixirridept;
    default:
      return 0;
  }
}

bool AdjustedEventDue(const IrrigationEvents& events, int k, int day) {
  // An entry is due only when its depth is given, so an empty entry never fires, whatever its day
  // compares to.
  return events.DayAt(k) <= day && events.DepthAt(k) != MissingReal;
}

void RecordIrrEvent(IrrigationEvents& events, int k, int day, double depth) {
  // Numbers beyond kMaxEvents are dropped here, while the caller's irrigation count keeps growing.
  if (k < 1 || k > kMaxEvents) return;
  events.IrrEventDay[k] = day;
  events.IrrEventDepth[k] = depth;
}

std::string TimingOptionText(const Workspace& ws, int code) {
  static constexpr Msg kTexts[] = {Msg::SchedTiming1, Msg::SchedTiming2, Msg::SchedTiming3,
                                   Msg::SchedTiming4, Msg::SchedTiming5, Msg::SchedTiming6,
                                   Msg::SchedTiming7, Msg::SchedTiming8};
  // Codes 1..8 map to kTexts[code-1].
  if (code < 1 || code > 8) return {};
  return std::string(ws.text(kTexts[code - 1]));
}

std::string ApplicationOptionText(const Workspace& ws, int code) {
  static constexpr Msg kTexts[] = {Msg::SchedAppl1, Msg::SchedAppl2, Msg::SchedAppl3,
                                   Msg::SchedAppl4};
  if (code < 1 || code > 4) return {};
  return std::string(ws.text(kTexts[code - 1]));
}

std::string TimingDescription(const Workspace& ws, std::string& detail) {
  const Options& o = ws.options;
  detail.clear();
  auto text = [&](Msg id) { return ws.text(id); };
  switch (o.DryTimingOpt()) {
    case DryTiming::UserIntervals:
      return std::string(text(Msg::SchedDescTiming1));
    case DryTiming::CriticalDepletion:
      return std::string(text(Msg::SchedDescTiming2));
    case DryTiming::PercentOfRam:
      // The percent sign is passed as a format argument rather than written in the text.
      return FormatText(text(Msg::SchedDescTiming3), {IntToText(o.deplram), "%"});
    case DryTiming::FixedIntervalPerStage:
      // The detail line holds the four per-stage intervals, for stages A..D.
      detail = FormatText(text(Msg::SchedDescTiming4Detail),
                          {IntToText(o.timfixint[1]), IntToText(o.timfixint[2]),
                           IntToText(o.timfixint[3]), IntToText(o.timfixint[4])});
      return std::string(text(Msg::SchedDescTiming4));
    case DryTiming::FixedDepletion:
      return FormatText(text(Msg::SchedDescTiming5), {IntToText(o.timdepl)});
    case DryTiming::EtcReductionPerStage:
      detail = FormatText(text(Msg::SchedDescTiming6Detail),
                          {"%", IntToText(o.useretred[1]), IntToText(o.useretred[2]),
                           IntToText(o.useretred[3]), IntToText(o.useretred[4])});
      return std::string(text(Msg::SchedDescTiming6));
    case DryTiming::YieldReduction:
      return FormatText(text(Msg::SchedDescTiming7), {IntToText(o.yielddefi), "%"});
    case DryTiming::Rainfed:
      return std::string(text(Msg::SchedDescTiming8));
    default:
      return {};
  }
}

std::string ApplicationDescription(const Workspace& ws) {
  const Options& o = ws.options;
  switch (o.DryApplicationOpt()) {
    case DryApplication::UserDepths:
      return std::string(ws.text(Msg::SchedDescAppl1));
    case DryApplication::RefillToFieldCapacity:
      // Refilling to field capacity is worded as the percentage refill at 100%.
      return FormatText(ws.text(Msg::SchedDescApplRefill), {"100", "%"});
    case DryApplication::RefillPercentOfFieldCapacity:
      return FormatText(ws.text(Msg::SchedDescApplRefill), {IntToText(o.fieldcapcorr), "%"});
    case DryApplication::FixedDepth:
      return FormatText(ws.text(Msg::SchedDescAppl4), {IntToText(o.fixirridept)});
    default:
      return {};
  }
}

}  // namespace vsk
