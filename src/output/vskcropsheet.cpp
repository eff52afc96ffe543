/*
 * Crop-data window logic for the dry-crop and rice layouts. A rule table indexed by CropField
 * gives each field's controls, range and input lengths, and IntOf/RealOf map a field to the
 * matching TCropRecord member. Edits flow through CropFieldEdited into StoreInt or StoreReal,
 * which parse, range-check and, for rice, check stage order before writing. Display and report
 * text are rebuilt from the record and the session (planting date, dry/rice flag), so totals and
 * harvest dates are always derived, never stored. The report builders lay out fixed-width columns
 * by adding up padding widths, which must stay in step with the headings.
 */
#include "output/vskcropsheet.h"

#include <type_traits>

#include "core/vskdatafile.h"
#include "crop/vskcropsoilcalc.h"
#include "cwr/vskcwrcalc.h"
#include "output/vskreport.h"

namespace vsk {

namespace {

using enum CropField;

// Names of the fields in the two windows; ranges; input lengths; nursery flag.
constexpr CropFieldRule kRules[] = {
    {"CropNameEdit", "CropNameEdit", false, 0, 0, 20, 20, false},
    {"pldateedit", "pldateedit", false, 0, 0, 5, 5, false},
    {nullptr, "dryricecoef5realedit", false, kKcRange.min, kKcRange.max, 0, 4, true},
    {nullptr, "dryricecoef6realedit", false, kKcRange.min, kKcRange.max, 0, 4, false},
    {nullptr, "dryricecoef1realedit", false, kKcRange.min, kKcRange.max, 0, 4, false},
    {nullptr, "dryricecoef3realedit", false, kKcRange.min, kKcRange.max, 0, 4, false},
    {nullptr, "dryricecoef4realedit", false, kKcRange.min, kKcRange.max, 0, 4, false},
    {nullptr, "coef5realedit", false, kKcRange.min, kKcRange.max, 0, 4, true},
    {nullptr, "coef6realedit", false, kKcRange.min, kKcRange.max, 0, 4, false},
    {"coef1realedit", "coef1realedit", false, kKcRange.min, kKcRange.max, 4, 4, false},
    {"coef3realedit", "coef3realedit", false, kKcRange.min, kKcRange.max, 4, 4, false},
    {"coef4realedit", "coef4realedit", false, kKcRange.min, kKcRange.max, 4, 4, false},
    {nullptr, "grosta5intedit", true, kStageLengthRange.min, kStageLengthRange.max, 0, 3, true},
    {nullptr, "grosta6intedit", true, kStageLengthRange.min, kStageLengthRange.max, 0, 3, false},
    {nullptr, "GroSta7IntEdit", true, kPuddlingLengthRange.min, kPuddlingLengthRange.max, 0, 3,
     false},
    {"grosta1intedit", "grosta1intedit", true, kStageLengthRange.min, kStageLengthRange.max, 3, 3,
     false},
    {"grosta2intedit", "grosta2intedit", true, kStageLengthRange.min, kStageLengthRange.max, 3, 3,
     false},
    {"grosta3intedit", "grosta3intedit", true, kStageLengthRange.min, kStageLengthRange.max, 3, 3,
     false},
    {"grosta4intedit", "grosta4intedit", true, kStageLengthRange.min, kStageLengthRange.max, 3, 3,
     false},
    {"RootDep2RealEdit", "RootDep2RealEdit", false, kRootDepthRange.min, kRootDepthRange.max, 4, 5,
     false},
    {"RootDep3RealEdit", "rootdep3realedit", false, kRootDepthRange.min, kRootDepthRange.max, 4, 5,
     false},
    {nullptr, "PuddleDepthRealEdit", false, kPuddleDepthRange.min, kPuddleDepthRange.max, 0, 5,
     false},
    {nullptr, "nursareaintedit", true, kNurseryAreaRange.min, kNurseryAreaRange.max, 0, 3, true},
    {nullptr, "deplevel5realedit", false, kCritDepletionRange.min, kCritDepletionRange.max, 0, 4,
     true},
    {"DepLevel1RealEdit", "deplevel1realedit", false, kCritDepletionRange.min,
     kCritDepletionRange.max, 4, 4, false},
    {"DepLevel3RealEdit", "deplevel3realedit", false, kCritDepletionRange.min,
     kCritDepletionRange.max, 4, 4, false},
    {"DepLevel4RealEdit", "deplevel4realedit", false, kCritDepletionRange.min,
     kCritDepletionRange.max, 4, 4, false},
    {"YieldRes1RealEdit", "yieldres1realedit", false, kYieldResponseRange.min,
     kYieldResponseRange.max, 4, 4, false},
    {"YieldRes2RealEdit", "yieldres2realedit", false, kYieldResponseRange.min,
     kYieldResponseRange.max, 4, 4, false},
    {"YieldRes3RealEdit", "yieldres3realedit", false, kYieldResponseRange.min,
     kYieldResponseRange.max, 4, 4, false},
    {"YieldRes4RealEdit", "yieldres4realedit", false, kYieldResponseRange.min,
     kYieldResponseRange.max, 4, 4, false},
    {"YieldRes5RealEdit", "yieldres5realedit", false, kYieldResponseRange.min,
     kYieldResponseRange.max, 4, 4, false},
    {"CropHeightRealEdit", "CropHeightRealEdit", false, kCropHeightRange.min, kCropHeightRange.max,
     4, 4, false},
    {"TotaldaysIntEdit", "TotaldaysIntEdit", true, 0, 0, 0, 0, false},
    {"HarvestEdit", "HarvestEdit", false, 0, 0, 0, 0, false},
};
// CropFieldRuleOf indexes this table by the enum value, so it needs exactly one row per CropField,
// in enum order. A nullptr control name keeps the field out of that window: the first name is the
// dry window and the second the rice window, and the first of the two lengths is 0 for rice-only
// fields.
static_assert(std::size(kRules) == static_cast<size_t>(CropField::Count));

// The record's field behind a window field, for reading and for storing.
template <class Crop>
auto* IntOf(Crop& c, CropField field) {
  using Int = std::conditional_t<std::is_const_v<Crop>, const int, int>;
  // A typed null is returned instead of nullptr so that every return statement deduces the same
  // pointer type; nullptr would deduce std::nullptr_t and break the auto return type.
  Int* none = nullptr;
  switch (field) {
    case LengthNursery:
      return &c.StageLength[5];
    case LengthLandPrep:
      return &c.StageLength[6];
    case LengthPuddling:
      return &c.StageLength[7];
    case LengthInitial:
    case LengthDevelopment:
    case LengthMid:
    case LengthLate:
      // This relies on LengthInitial..LengthLate being consecutive enumerators: LengthMid, two
      // past LengthInitial, maps to StageLength[1 + 2] = StageLength[3].
      return &c.StageLength[1 + static_cast<int>(field) - static_cast<int>(LengthInitial)];
    case NurseryArea:
      return &c.NurseryArea;
    default:
      return none;
  }
}

// The real-valued counterpart of IntOf: it returns a const pointer for a const record and nullptr
// for fields with no real member. Indices 5 and 6 are the nursery and land-preparation stages, and
// 1, 3 and 4 are initial, mid and late.
template <class Crop>
auto* RealOf(Crop& c, CropField field) {
  using Real = std::conditional_t<std::is_const_v<Crop>, const double, double>;
  Real* none = nullptr;
  switch (field) {
    case KcDryNursery:
      return &c.KcDry[5];
    case KcDryLandPrep:
      return &c.KcDry[6];
    case KcDryInitial:
      return &c.KcDry[1];
    case KcDryMid:
      return &c.KcDry[3];
    case KcDryLate:
      return &c.KcDry[4];
    case KcNursery:
      return &c.Kc[5];
    case KcLandPrep:
      return &c.Kc[6];
    case KcInitial:
      return &c.Kc[1];
    case KcMid:
      return &c.Kc[3];
    case KcLate:
      return &c.Kc[4];
    case RootInitial:
      return &c.RootDepth[2];
    case RootMax:
      return &c.RootDepth[3];
    case PuddleDepth:
      return &c.PuddleDepth;
    case CritNursery:
      return &c.CritDepletion[5];
    case CritInitial:
      return &c.CritDepletion[1];
    case CritMid:
      return &c.CritDepletion[3];
    case CritLate:
      return &c.CritDepletion[4];
    case YieldInitial:
    case YieldDevelopment:
    case YieldMid:
    case YieldLate:
    case YieldSeason:
      // The five yield-response fields map to YieldResponse[1..5] by offset, so YieldSeason lands
      // on index 5. They must stay consecutive in the enum.
      return &c.YieldResponse[1 + static_cast<int>(field) - static_cast<int>(YieldInitial)];
    case CropHeight:
      return &c.CropHeight;
    default:
      return none;
  }
}

std::string T(const Workspace& ws, Msg id) {
  return std::string(ws.text(id));
}

// A rice stage length checked against the order nursery ≥ land preparation > puddling. Returns
// the message that refuses `v`, or Msg::Count_ when it may be stored.
Msg StageOrderError(const TCropRecord& c, CropField field, int v) {
  const int n = c.StageLength[5];
  const int l = c.StageLength[6];
  const int p = c.StageLength[7];
  switch (field) {
    case LengthNursery:
      return l != MissingInt && v < l ? Msg::CropNurseryTooShort : Msg::Count_;
    case LengthLandPrep:
      // Land prep may exceed the nursery only when the rice is sown directly, since a direct-sown
      // crop has no nursery.
      if (n != MissingInt && !c.DirectSowing && v > n) return Msg::CropLandPrepTooLong;
      return p != MissingInt && v <= p ? Msg::CropPuddlingTooLong : Msg::Count_;
    case LengthPuddling:
      return l != MissingInt && v >= l ? Msg::CropPuddlingTooLong : Msg::Count_;
    default:
      return Msg::Count_;
  }
}

// An empty entry stores MissingInt with no message. A non-empty entry that is still missing after
// parsing and the range check raises ValueOutOfRange and is then stored as missing, which clears
// the field.
void StoreInt(Workspace& ws, CropField field, int* target, std::string_view trimmed) {
  const CropFieldRule& rule = CropFieldRuleOf(field);
  int value = MissingInt;
  if (!ParseInt(trimmed, value)) value = MissingInt;
  CheckIntRange(value, static_cast<int>(rule.min), static_cast<int>(rule.max));
  if (value == MissingInt && !trimmed.empty()) ws.ui.message(ws.text(Msg::ValueOutOfRange));
  // The order check runs only in the rice window. A refused value raises the error and leaves the
  // previous value in place. Fields other than the three rice stages always pass.
  if (!ws.session.CropIsDry) {
    const Msg refused = StageOrderError(ws.crop, field, value);
    if (refused != Msg::Count_) {
      ws.error(refused);
      return;
    }
  }
  *target = value;
}

// Same parse-and-range path as StoreInt, without a stage-order check, so any parsed real within
// the rule's range is stored.
void StoreReal(Workspace& ws, CropField field, double* target, std::string_view trimmed) {
  const CropFieldRule& rule = CropFieldRuleOf(field);
  double value = MissingReal;
  if (!ParseReal(trimmed, value)) value = MissingReal;
  CheckRealRange(value, rule.min, rule.max);
  if (value == MissingReal && !trimmed.empty()) ws.ui.message(ws.text(Msg::ValueOutOfRange));
  *target = value;
}

// The first line of both reports: name, date and harvest.
std::string NameLine(const Workspace& ws, int gap) {
  // `gap` blanks separate the name from the date label, so the two reports can space this line
  // differently.
  return T(ws, Msg::CropName) + ":  " + ws.crop.CropName + Blanks(gap) + CropDateLabel(ws) + ": " +
         CropFieldText(ws, PlantingDate) + Blanks(4) + T(ws, Msg::CropHarvest) + ": " +
         CropFieldText(ws, Harvest);
}

// Two message texts are joined by a blank and padded to 20 characters. That 20-character label
// column is the offset every later column in both reports builds on.
std::string Label(const Workspace& ws, Msg first, Msg second = Msg::Count_) {
  std::string text = T(ws, first);
  if (second != Msg::Count_) text += " " + T(ws, second);
  return LeftAlignText(text, ' ', 20);
}

// Cells centred in `width` characters each.
std::string Cells(const std::vector<std::string>& texts, int width) {
  std::string line;
  for (const std::string& t : texts) line += CentreText(t, ' ', width);
  return line;
}

std::vector<std::string> FieldTexts(const Workspace& ws, std::initializer_list<CropField> fields) {
  std::vector<std::string> texts;
  for (CropField f : fields) texts.push_back(CropFieldText(ws, f));
  return texts;
}

std::vector<std::string> StageHeadings(const Workspace& ws) {
  // Development, mid-season and late headings are cut to 7, 3 and 4 characters so they fit the
  // narrow stage columns, the tightest being the 9-wide rice cells.
  return {T(ws, Msg::CropInitial), Utf8Left(T(ws, Msg::CropDevelopment), 7),
          Utf8Left(T(ws, Msg::CropMidSeason), 3), Utf8Left(T(ws, Msg::CropLateSeason), 4)};
}

std::vector<std::string> DryReportLines(const Workspace& ws) {
  const std::string arrow = T(ws, Msg::CropArrow);
  std::vector<std::string> heads = StageHeadings(ws);
  heads.push_back(T(ws, Msg::CropTotal));
  // Every row uses 12-wide cells under the five headings. The development column shows an arrow
  // for the Kc, root and depletion rows, and RootMax fills both the mid and late columns.
  return {
      NameLine(ws, 6),
      "",
      Label(ws, Msg::CropStage) + Cells(heads, 12),
      "",
      Label(ws, Msg::CropLength, Msg::CropDays) +
          Cells(
              FieldTexts(ws, {LengthInitial, LengthDevelopment, LengthMid, LengthLate, TotalDays}),
              12),
      Label(ws, Msg::CropKc, Msg::CropValues) +
          Cells({CropFieldText(ws, KcInitial), arrow, CropFieldText(ws, KcMid),
                 CropFieldText(ws, KcLate)},
                12),
      Label(ws, Msg::CropRootingDepth, Msg::CropMetres) +
          Cells({CropFieldText(ws, RootInitial), arrow, CropFieldText(ws, RootMax),
                 CropFieldText(ws, RootMax)},
                12),
      Label(ws, Msg::CropCritDepletion) +
          Cells({CropFieldText(ws, CritInitial), arrow, CropFieldText(ws, CritMid),
                 CropFieldText(ws, CritLate)},
                12),
      Label(ws, Msg::CropYieldResponse) +
          Cells(FieldTexts(ws, {YieldInitial, YieldDevelopment, YieldMid, YieldLate, YieldSeason}),
                12),
      Label(ws, Msg::CropHeightDry) + Cells({" ", " ", CropFieldText(ws, CropHeight), " "}, 12),
      "",
  };
}

// The rice layout after the 20-character label: nursery at 0–8, land preparation across 9–26
// (total 9–17, puddling 18–26), the four growth stages at 27–62, and the season total at 63–71.
std::vector<std::string> RiceReportLines(const Workspace& ws) {
  const bool direct = ws.crop.DirectSowing;
  // The nursery column of a line: a blank for a directly sown rice.
  auto nursery = [&](const std::string& text) { return direct ? std::string(" ") : text; };
  const std::string arrow = T(ws, Msg::CropArrow);
  // The sub-heading starts 29 blanks in (20 label plus 9 nursery), which puts Total and Puddling
  // under the 18-wide land-preparation heading.
  std::vector<std::string> heads = {T(ws, Msg::CropTotal), T(ws, Msg::CropPuddling)};
  for (const std::string& h : StageHeadings(ws)) heads.push_back(h);
  std::vector<std::string> lines = {
      NameLine(ws, 4),
      "",
      Label(ws, Msg::CropStage) + CentreText(nursery(T(ws, Msg::CropNursery)), ' ', 9) +
          CentreText(T(ws, Msg::CropLandPrep), ' ', 18) +
          CentreText(T(ws, Msg::CropGrowthStage), ' ', 36) +
          CentreText(T(ws, Msg::CropTotal), ' ', 9),
      Blanks(29) + Cells(heads, 9),
      "",
      Label(ws, Msg::CropLength, Msg::CropDays) +
          Cells({nursery(CropFieldText(ws, LengthNursery)), CropFieldText(ws, LengthLandPrep),
                 CropFieldText(ws, LengthPuddling), CropFieldText(ws, LengthInitial),
                 CropFieldText(ws, LengthDevelopment), CropFieldText(ws, LengthMid),
                 CropFieldText(ws, LengthLate), CropFieldText(ws, TotalDays)},
                9),
  };
  // Each Kc row centres the land-prep value across the whole 18-wide land-preparation span, then
  // uses 9-wide cells for the stages, with an arrow in the development cell.
  auto kcLine = [&](Msg label, CropField nurs, CropField prep, CropField ini, CropField mid,
                    CropField late) {
    return Label(ws, label) + CentreText(nursery(CropFieldText(ws, nurs)), ' ', 9) +
           CentreText(CropFieldText(ws, prep), ' ', 18) +
           Cells({CropFieldText(ws, ini), arrow, CropFieldText(ws, mid), CropFieldText(ws, late)},
                 9);
  };
  lines.push_back(
      kcLine(Msg::CropKcDry, KcDryNursery, KcDryLandPrep, KcDryInitial, KcDryMid, KcDryLate));
  lines.push_back(kcLine(Msg::CropKcWet, KcNursery, KcLandPrep, KcInitial, KcMid, KcLate));
  // The 27 blanks skip the nursery and land-prep columns, so the root depths start in the
  // initial-stage column.
  lines.push_back(Label(ws, Msg::CropRootingDepth, Msg::CropMetres) + Blanks(27) +
                  Cells({CropFieldText(ws, RootInitial), arrow, CropFieldText(ws, RootMax),
                         CropFieldText(ws, RootMax)},
                        9));
  // The 18 blanks after the label skip the nursery column and the land-prep total column, placing
  // the depth under Puddling at offset 18.
  lines.push_back(Label(ws, Msg::CropPuddlingDepth, Msg::CropMetres) + Blanks(18) +
                  CentreText(CropFieldText(ws, PuddleDepth), ' ', 9));
  // A directly sown crop has no nursery, so the nursery-area line is left out rather than blanked.
  if (!direct)
    lines.push_back(Label(ws, Msg::CropNurseryArea) +
                    CentreText(CropFieldText(ws, NurseryArea), ' ', 9));
  lines.push_back(Label(ws, Msg::CropCritDepletion) +
                  CentreText(nursery(CropFieldText(ws, CritNursery)), ' ', 9) + Blanks(18) +
                  Cells({CropFieldText(ws, CritInitial), arrow, CropFieldText(ws, CritMid),
                         CropFieldText(ws, CritLate)},
                        9));
  // The fifth value, YieldSeason, lands at offset 63, under the season Total heading.
  lines.push_back(
      Label(ws, Msg::CropYieldResponse) + Blanks(27) +
      Cells(FieldTexts(ws, {YieldInitial, YieldDevelopment, YieldMid, YieldLate, YieldSeason}), 9));
  // 45 blanks (27 + 18) put the height under the mid-season column. The trailing 9 blanks pad out
  // the late column.
  lines.push_back(Label(ws, Msg::CropHeightRice) + Blanks(45) +
                  CentreText(CropFieldText(ws, CropHeight), ' ', 9) + Blanks(9));
  lines.emplace_back();
  return lines;
}

}  // namespace

// The index is valid only for the real enumerators. CropField::Count itself would index one past
// the table.
const CropFieldRule& CropFieldRuleOf(CropField field) {
  return kRules[static_cast<size_t>(field)];
}

// The result is in enum order, which is the order of the table rows. Fields without a control name
// for the chosen window are skipped.
std::vector<CropField> CropFieldsOf(bool dry) {
  std::vector<CropField> fields;
  for (size_t i = 0; i < std::size(kRules); ++i)
    if (dry ? kRules[i].dryControl : kRules[i].riceControl)
      fields.push_back(static_cast<CropField>(i));
  return fields;
}

// Wet Kc fields share the dry-Kc colour when the crop is dry. Root and puddle depths take the same
// colour in both windows.
CropInk CropInkOf(CropField field, bool dry) {
  switch (field) {
    case KcDryNursery:
    case KcDryLandPrep:
    case KcDryInitial:
    case KcDryMid:
    case KcDryLate:
      return CropInk::Teal;
    case KcNursery:
    case KcLandPrep:
    case KcInitial:
    case KcMid:
    case KcLate:
      return dry ? CropInk::Teal : CropInk::Blue;
    case RootInitial:
    case RootMax:
    case PuddleDepth:
      return CropInk::Maroon;
    default:
      return CropInk::Black;
  }
}

// Only the four growth stages count, plus the nursery for transplanted rice. Land preparation and
// puddling never count. For example, stages 20+30+40+30 give 120, and a nursery of 25 makes 145.
// Any missing length makes the total MissingInt.
int CropTotalDays(const Workspace& ws) {
  const TCropRecord& c = ws.crop;
  int total = 0;
  for (int i = 1; i <= 4; ++i) {
    if (c.StageLength[i] == MissingInt) return MissingInt;
    total += c.StageLength[i];
  }
  if (!ws.session.CropIsDry && !c.DirectSowing) {
    if (c.StageLength[5] == MissingInt) return MissingInt;
    total += c.StageLength[5];
  }
  return total;
}

DateSerial CropHarvestDate(const Workspace& ws) {
  // A date of 0 means "no date": it is returned when the season length or the planting date is
  // unknown, and CropFieldText shows it as an empty string.
  if (CropTotalDays(ws) == MissingInt || ws.session.PlantingDate == 0) return 0;
  return HarvestDate(ws.crop, ws.session.PlantingDate);
}

// Derived fields are handled first. Any other field is looked up as an int member, then as a real
// member. Missing ints show as empty strings, reals always go through RealToText with 2 decimals,
// and a field with neither shows nothing.
std::string CropFieldText(const Workspace& ws, CropField field) {
  const TCropRecord& c = ws.crop;
  switch (field) {
    case Name:
      return c.CropName;
    case PlantingDate:
      return ws.session.PlantingDate != 0 ? FormatDayMonth(ws.session.PlantingDate) : "";
    case TotalDays: {
      const int total = CropTotalDays(ws);
      return total == MissingInt ? std::string() : IntToText(total);
    }
    case Harvest: {
      const DateSerial harvest = CropHarvestDate(ws);
      return harvest != 0 ? FormatDayMonth(harvest) : std::string();
    }
    default:
      break;
  }
  if (const int* v = IntOf(c, field)) return *v == MissingInt ? std::string() : IntToText(*v);
  if (const double* v = RealOf(c, field)) return RealToText(2, *v);
  return {};
}

std::string CropDateLabel(const Workspace& ws) {
  if (ws.session.CropIsDry) return T(ws, Msg::CropPlantingDate);
  return T(ws, ws.crop.DirectSowing ? Msg::CropSowingDate : Msg::CropTransplantingDate);
}

// The crop is marked as user-edited before anything is validated, so even a refused entry counts
// as an edit. Fields with no record member, such as the planting date, total days and harvest,
// change nothing else here.
void CropFieldEdited(Workspace& ws, CropField field, std::string_view text) {
  ws.session.UserEdited(DataKind::Crop);
  if (field == Name) {
    // The name is cut to 18 characters, counted as UTF-8 characters, with no trimming.
    ws.crop.CropName = Utf8Left(text, 18);
    return;
  }
  const std::string trimmed = TrimBlanks(text);
  if (int* v = IntOf(ws.crop, field))
    StoreInt(ws, field, v, trimmed);
  else if (double* r = RealOf(ws.crop, field))
    StoreReal(ws, field, r, trimmed);
}

// Only a parsable day and month replaces the session's planting date.
void CropPlantingDateEdited(Workspace& ws, std::string_view text) {
  if (const auto date = ParseDayMonth(TrimBlanks(text))) {
    ws.session.PlantingDate = *date;
    return;
  }
  // The date held before stays: a typing slip must not move the season. Only a crop without
  // any date takes the default date.
  ws.error(Msg::InvalidDate);
  if (ws.session.PlantingDate == 0) ws.session.PlantingDate = ws.DefaultDate;
}

// Switching to transplanting brings the nursery back into the total and into the order rule. A
// nursery shorter than land prep is raised to match it: a nursery of 10 with a land prep of 15
// becomes 15, after the error is shown.
void CropDirectSowingSet(Workspace& ws, bool directSowing) {
  TCropRecord& c = ws.crop;
  c.DirectSowing = directSowing;
  if (directSowing || c.StageLength[5] == MissingInt || c.StageLength[5] >= c.StageLength[6])
    return;
  ws.error(Msg::CropNurseryTooShort);
  c.StageLength[5] = c.StageLength[6];
}

// The title depends on the session's dry/rice flag, and the file shown is the one the session
// holds for crop data.
std::vector<std::string> CropReportTitleLines(const Workspace& ws) {
  const Msg kind = ws.session.CropIsDry ? Msg::GuiDryCrop : Msg::GuiRice;
  return DataTitleLines(T(ws, kind) + T(ws, Msg::OutDataSuffix), T(ws, Msg::OutFile),
                        ws.session.File(DataKind::Crop));
}

// Both builders end with an empty line, so report sections are separated without extra work from
// the caller.
std::vector<std::string> CropReportLines(const Workspace& ws) {
  return ws.session.CropIsDry ? DryReportLines(ws) : RiceReportLines(ws);
}

}  // namespace vsk
