#!/usr/bin/env python3
"""Writes the shipped crop and soil library (crops.csv, soils.csv) from the FAO-56 tables.

Inputs: the FAO-56 Tables 11, 12, 17 and 22 as CSV (folder given as the first argument,
default /work/shared/reference/fao56-tables), the hand-made matching table matching.csv and
the FAO-56 Table 19 ranges in table19.csv (both beside this script). The rules that turn the
published values into crop and soil records are described in README.md.

    python3 data/library/make_library.py [TABLES_FOLDER]
"""

import csv
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MONTHS = ["jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"]
INITIAL_ROOT_DEPTH_M = 0.20  # rooting depth at planting, m (capped at the maximum depth)
CROP_NAME_LIMIT = 18
SOIL_NAME_LIMIT = 20
NO_KY = "Ky: no FAO-33 value in the program's references"

CROP_COLUMNS = [
    "name", "crop", "region", "planting", "planting_month",
    "initial_days", "development_days", "mid_days", "late_days",
    "kc_ini", "kc_mid", "kc_end", "height_m", "root_initial_m", "root_max_m",
    "p_ini", "p_dev", "p_mid", "p_late",
    "ky_ini", "ky_dev", "ky_mid", "ky_late", "ky_season",
    "rice", "kc_dry_ini", "kc_dry_mid", "kc_dry_end",
    "direct_sowing", "nursery_days", "land_preparation_days", "puddling_days", "kc_nursery",
    "kc_land_preparation", "kc_dry_nursery", "kc_dry_land_preparation", "puddle_depth_m",
    "p_nursery", "nursery_area_percent", "source",
]
SOIL_COLUMNS = [
    "name", "soil", "theta_fc", "theta_wp", "total_available_moisture_mm_per_m",
    "max_infiltration_mm_per_day", "max_root_depth_cm", "initial_depletion_percent",
    "max_water_depth_mm", "drainable_porosity_percent", "crack_depletion", "water_at_planting",
    "water_type", "source",
]


def read(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def by_crop(rows, what):
    table = {}
    for row in rows:
        if row["crop"] in table:
            sys.exit(f"{what}: row '{row['crop']}' appears twice")
        table[row["crop"]] = row
    return table


def slug(*parts):
    text = " ".join(p for p in parts if p)
    return re.sub(r"[^a-z0-9]+", "-", text.lower()).strip("-")


def planting_month(text):
    for word in text.split():
        for i, m in enumerate(MONTHS):
            if word.startswith(m):
                return str(i + 1)
    return ""


def number(text):
    return f"{float(text):.2f}"


def matches_for(match, row):
    crop, region = row["crop"], row["region"]
    exact = [m for m in match if m["table11_crop"] == crop and m["table11_region"] == region]
    if exact:
        return exact
    return [m for m in match if m["table11_crop"] == crop and not m["table11_region"]]


def stage_problem(row):
    keys = ["initial_days", "development_days", "mid_days", "late_days"]
    if any(not row[k] for k in keys):
        return "Table 11 gives no length for every stage"
    if any(not 1 <= int(row[k]) <= 360 for k in keys):
        return "a stage length is outside 1..360 days"
    return ""


def crop_entry(row, m, t12, t22, t17):
    k = t12[m["table12_row"]]
    r = t22[m["table22_row"]]
    rice = m["table11_crop"] == "rice"
    root_max = float(r["root_depth_min_m"])  # lower end of the published range
    p = number(r["depletion_fraction_p"])
    where = f"{row['crop']} / {row['planting'] or '-'} / {row['region']}"
    source = (f"FAO-56 Table 11 row '{where}'; Table 12 row '{m['table12_row']}'; "
              f"Table 22 row '{m['table22_row']}'")
    kc_dry = ["", "", ""]
    if rice:
        b = t17["rice"]
        kc_dry = [number(b["kcb_ini"]), number(b["kcb_mid"]), number(b["kcb_end"])]
        source += "; Table 17 row 'rice' (Kc dry)"
    source += "; " + NO_KY
    if len(m["crop_name"]) > CROP_NAME_LIMIT:
        sys.exit(f"crop name '{m['crop_name']}' is longer than {CROP_NAME_LIMIT} characters")
    return {
        "name": slug(m["crop_name"], row["region"], row["planting"]),
        "crop": m["crop_name"], "region": row["region"], "planting": row["planting"],
        "planting_month": planting_month(row["planting"]),
        "initial_days": row["initial_days"], "development_days": row["development_days"],
        "mid_days": row["mid_days"], "late_days": row["late_days"],
        "kc_ini": number(k["kc_ini"]), "kc_mid": number(k["kc_mid"]),
        "kc_end": number(k["kc_end"]),
        "height_m": number(k["max_height_m"]) if k["max_height_m"] else "",
        "root_initial_m": number(min(INITIAL_ROOT_DEPTH_M, root_max)),
        "root_max_m": number(root_max),
        "p_ini": p, "p_dev": p, "p_mid": p, "p_late": p,
        "ky_ini": "", "ky_dev": "", "ky_mid": "", "ky_late": "", "ky_season": "",
        "rice": "1" if rice else "0",
        "kc_dry_ini": kc_dry[0], "kc_dry_mid": kc_dry[1], "kc_dry_end": kc_dry[2],
        "direct_sowing": "1" if rice else "",
        "source": source,
    }


def crops(tables):
    t11 = read(os.path.join(tables, "stage-lengths.csv"))
    t12 = by_crop(read(os.path.join(tables, "kc-single.csv")), "Table 12")
    t17 = by_crop(read(os.path.join(tables, "kcb-basal.csv")), "Table 17")
    t22 = by_crop(read(os.path.join(tables, "root-depth-depletion.csv")), "Table 22")
    match = read(os.path.join(HERE, "matching.csv"))
    entries, left_out = [], []
    for row in t11:
        found = matches_for(match, row)
        if not found:
            sys.exit(f"matching.csv has no line for Table 11 crop '{row['crop']}'")
        for m in found:
            if not m["table12_row"]:
                left_out.append((row, m["note"]))
                continue
            problem = stage_problem(row)
            if problem:
                left_out.append((row, problem))
                continue
            for key, table in (("table12_row", t12), ("table22_row", t22)):
                if m[key] not in table:
                    sys.exit(f"matching.csv: '{m[key]}' is no row of its table")
            entries.append(crop_entry(row, m, t12, t22, t17))
    names = [e["name"] for e in entries]
    if len(names) != len(set(names)):
        sys.exit("two crop entries have the same name")
    return entries, left_out


def soils():
    entries = []
    for row in read(os.path.join(HERE, "table19.csv")):
        fc = (float(row["theta_fc_min"]) + float(row["theta_fc_max"])) / 2
        wp = (float(row["theta_wp_min"]) + float(row["theta_wp_max"])) / 2
        tam = round((fc - wp) * 1000)  # mm of water per m of soil
        name = row["texture"].capitalize()
        if len(name) > SOIL_NAME_LIMIT:
            sys.exit(f"soil name '{name}' is longer than {SOIL_NAME_LIMIT} characters")
        entries.append({
            "name": slug(row["texture"]), "soil": name,
            "theta_fc": f"{fc:.3f}", "theta_wp": f"{wp:.3f}",
            "total_available_moisture_mm_per_m": str(tam),
            "max_infiltration_mm_per_day": "", "max_root_depth_cm": "900",
            "initial_depletion_percent": "0",
            "source": (f"FAO-56 Table 19 row '{row['texture']}': theta FC "
                       f"{row['theta_fc_min']}-{row['theta_fc_max']}; theta WP "
                       f"{row['theta_wp_min']}-{row['theta_wp_max']} (middle of each range)"),
        })
    return entries


def write(path, columns, entries):
    with open(path, "w", newline="", encoding="utf-8") as f:
        w = csv.DictWriter(f, fieldnames=columns, lineterminator="\n", restval="")
        w.writeheader()
        w.writerows(entries)


def main():
    tables = sys.argv[1] if len(sys.argv) > 1 else "/work/shared/reference/fao56-tables"
    entries, left_out = crops(tables)
    write(os.path.join(HERE, "crops.csv"), CROP_COLUMNS, entries)
    write(os.path.join(HERE, "soils.csv"), SOIL_COLUMNS, soils())
    print(f"{len(entries)} crop entries; Table 11 rows left out:")
    for row, why in left_out:
        print(f"  {row['crop']} / {row['planting'] or '-'} / {row['region']}: {why}")


if __name__ == "__main__":
    main()
