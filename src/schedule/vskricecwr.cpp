/*
 * Builds the rice inputs of a crop water requirement. ComputeRiceEtc runs ComputeCwr twice, once
 * with the dry Kc values and once with the wet ones, and keeps both ETc tables.
 * ComputeRiceSchedule checks the inputs and then runs the full rice schedule on those tables.
 * RiceCwr runs only the land-preparation balance, with options read from the settings, and adds
 * its pre-puddling and puddling irrigations to the decade irrigation requirement of ws.cwr.
 */
#include "schedule/vskricecwr.h"

#include "core/vskini.h"
#include "core/vsksettings.h"

#include "cwr/vskcwrcalc.h"

namespace vsk {

// Works on a copy, so ws.options is left unchanged. With no settings file named, the default ini
// is read instead. A failed read reports an error but still returns the copy.
Options LandPrepOptions(Workspace& ws) {
  Options copy = ws.options;
  if (ws.SettingsFile.empty()) {
    ReadOptionsFrom(IniFile(), "", copy, false, true, ws.texts);
  } else if (!ReadOptions(ws.SettingsFile, copy, false, true, ws.texts)) {
    ws.error(Msg::IniReadError);
  }
  return copy;
}

void AddLandPrepWater(const std::vector<RiceScheduleRow>& landPrepRows, CwrResults& cwr) {
  // The lookup below falls back to back(), so an empty table must stop here.
  if (cwr.CwrRows.empty()) return;
  for (const RiceScheduleRow& row : landPrepRows) {
    if (row.Stage != kRiceStagePrePuddling && row.Stage != kRiceStagePuddling) continue;
    if (row.NetIrr == 0) continue;
    // A row goes to the first CWR row of its month whose LastDay is not before its day. When no
    // CWR row matches, the row goes to the last CWR row.
    const TCwrRow* found = &cwr.CwrRows.back();
    for (const TCwrRow& r : cwr.CwrRows) {
      if (r.Month == row.Month && r.LastDay >= row.Day) {
        found = &r;
        break;
      }
    }
    // Guards the DecadeIrrReq index, since the fallback row may carry a month or decade outside
    // 1..12 and 1..3.
    if (found->Month >= 1 && found->Month <= 12 && found->Decade >= 1 && found->Decade <= 3)
      cwr.DecadeIrrReq[found->Month][found->Decade] += row.NetIrr;
  }
}

namespace {

// With decade data, only columns 1..3 of each month are written.
void CopyEtc(const Workspace& ws, double table[13][32]) {
  const bool daily = IsDailyEto(ws.session.Eto());
  for (int m = 1; m <= 12; ++m) {
    if (daily) {
      for (int d = 1; d <= 31; ++d) table[m][d] = ws.cwr.DayETc[m][d];
    } else {
      for (int k = 1; k <= 3; ++k) table[m][k] = ws.cwr.DecadeETc[m][k];
    }
  }
}

}  // namespace

void ComputeRiceEtc(Workspace& ws, const TCropRecord& crop, DateSerial planting,
                    bool forceDirectSowing, RiceEtcTables& etc) {
  // ComputeCwr overwrites ws.cwr on each run. After this function ws.cwr therefore holds the wet
  // run, and StageEnd is taken from that run.
  etc = RiceEtcTables();
  etc.Daily = IsDailyEto(ws.session.Eto());
  TCropRecord run = crop;
  if (forceDirectSowing) run.DirectSowing = true;
  // Both runs are rice runs, whatever the session crop is (a rice crop of a cropping pattern).
  for (int i = 1; i <= 8; ++i) run.Kc[i] = crop.KcDry[i];
  ComputeCwr(ws, run, false, planting, ws.cwr);
  CopyEtc(ws, etc.EtcDry);
  for (int i = 1; i <= 8; ++i) run.Kc[i] = crop.Kc[i];
  ComputeCwr(ws, run, false, planting, ws.cwr);
  CopyEtc(ws, etc.EtcWet);
  for (int i = 1; i <= 4; ++i) etc.StageEnd[i] = ws.cwr.StageEnd[i];
}

bool ComputeRiceSchedule(Workspace& ws, RiceEtcTables& etc, RiceScheduleResult& out) {
  const DateSerial planting = ws.session.PlantingDate;
  if (!CwrDataOk(ws, true, false, ws.crop, planting, HarvestDate(ws.crop, planting)) ||
      !CheckRiceUserLists(ws)) {
    out.Rows.clear();
    out.Points.clear();
    out.Totals = RiceTotals();
    out.IrrCount = 0;
    return false;
  }
  ComputeRiceEtc(ws, ws.crop, planting, true, etc);
  RunRiceSchedule(ws, etc, out);
  return true;
}

void RiceCwr(Workspace& ws, const TCropRecord& crop, DateSerial planting, RiceCwrResult& out) {
  const Options options = LandPrepOptions(ws);
  ComputeRiceEtc(ws, crop, planting, false, out.Etc);
  RunLandPrepBalance(ws, options, crop, planting, out.Etc, out.LandPrepRows);
  AddLandPrepWater(out.LandPrepRows, ws.cwr);
}

}  // namespace vsk
