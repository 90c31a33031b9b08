#!/usr/bin/python3
"""The peer of `nenrix-cli roster` in pandas, vectorised where it can be: the
same added columns for the forms gen.py writes (era letters and names with
their ranges, ISO and slashed dates, YYYYMMDD, a spreadsheet's day number and
two-digit years in the century not after the 基準日).

    roster_pandas.py FILE BASIS(YYYY-MM-DD) [OUT]   OUT: /dev/null by default
"""
import sys

import numpy as np
import pandas as pd

ERAS = [("明治", "M", (1868, 1, 1)), ("大正", "T", (1912, 7, 30)), ("昭和", "S", (1926, 12, 25)),
        ("平成", "H", (1989, 1, 8)), ("令和", "R", (2019, 5, 1))]
BRANCHES = np.array(list("子丑寅卯辰巳午未申酉戌亥"))
STEMS = np.array(list("甲乙丙丁戊己庚辛壬癸"))
GRADES = {-2: "年少", -1: "年中", 0: "年長", **{g: f"小{g}" for g in range(1, 7)},
          **{g + 6: f"中{g}" for g in range(1, 4)}, **{g + 9: f"高{g}" for g in range(1, 4)}}
NAMES = ["生年月日", "誕生日", "birth", "birthday", "birth_date", "birthdate", "dob"]


def ymd_key(y, m, d):
    return y * 10000 + m * 100 + d


def main():
    path, basis = sys.argv[1], pd.Timestamp(sys.argv[2])
    out = sys.argv[3] if len(sys.argv) > 3 else "/dev/null"
    df = pd.read_csv(path, dtype=str, keep_default_na=False)
    column = next(c for c in df.columns if c.strip().lower() in NAMES)
    s = df[column].str.strip()
    n = len(s)
    y = np.full(n, np.nan)
    m = np.full(n, np.nan)
    d = np.full(n, np.nan)
    era_index = np.full(n, -1)

    letters = s.str.extract(r"^([MTSHRmtshr])(\d{1,3})([./-])(\d{1,2})\3(\d{1,2})$")
    names = s.str.extract(r"^(明治|大正|昭和|平成|令和)(\d{1,3}|元)年(\d{1,2})月(\d{1,2})日$")
    western = s.str.extract(r"^(\d{1,4})([./-])(\d{1,2})\2(\d{1,2})$")
    compact = s.str.extract(r"^(\d{4})(\d{2})(\d{2})$")
    serial = pd.to_numeric(s.where(s.str.fullmatch(r"\d{1,7}")), errors="coerce")

    for i, (name, letter, start) in enumerate(ERAS):
        by_letter = letters[0].str.upper() == letter
        by_name = names[0] == name
        for hit, year, month, day in ((by_letter, letters[1], letters[3], letters[4]),
                                      (by_name, names[1].replace("元", "1"), names[2], names[3])):
            hit = hit.fillna(False).to_numpy()
            y[hit] = start[0] + pd.to_numeric(year[hit]).to_numpy() - 1
            m[hit] = pd.to_numeric(month[hit]).to_numpy()
            d[hit] = pd.to_numeric(day[hit]).to_numpy()
            era_index[hit] = i
    hit = western[0].notna().to_numpy()
    wy = pd.to_numeric(western[0][hit]).to_numpy()
    wm = pd.to_numeric(western[2][hit]).to_numpy()
    wd = pd.to_numeric(western[3][hit]).to_numpy()
    short = western[0][hit].str.len().to_numpy() <= 2
    century = basis.year - basis.year % 100 + wy
    after = (century > basis.year) | ((century == basis.year) & (ymd_key(0, wm, wd) > ymd_key(0, basis.month, basis.day)))
    wy = np.where(short, np.where(after, century - 100, century), wy)
    y[hit], m[hit], d[hit] = wy, wm, wd
    hit = compact[0].notna().to_numpy()
    y[hit] = pd.to_numeric(compact[0][hit]).to_numpy()
    m[hit] = pd.to_numeric(compact[1][hit]).to_numpy()
    d[hit] = pd.to_numeric(compact[2][hit]).to_numpy()
    hit = serial.notna().to_numpy() & ~hit
    days = pd.to_datetime(serial[hit], unit="D", origin="1899-12-30")
    y[hit], m[hit], d[hit] = days.dt.year, days.dt.month, days.dt.day

    births = pd.to_datetime(pd.DataFrame({"year": y, "month": m, "day": d}), errors="coerce")
    note = np.where(s == "", "空欄", np.where(births.isna(), "読めない日付", ""))
    for i, (_, _, start) in enumerate(ERAS):
        begin = pd.Timestamp(*start)
        end = pd.Timestamp(*ERAS[i + 1][2]) if i + 1 < len(ERAS) else pd.Timestamp.max
        outside = (era_index == i) & (births.isna() & ~np.isnan(y) | (births < begin) | (births >= end))
        note = np.where(outside & (note != "空欄"), "その元号にない日付", note)
    note = np.where((note == "") & (births > basis), "基準日より後の生年月日", note)
    ok = note == ""

    by, bm, bd = births.dt.year, births.dt.month, births.dt.day
    leap = (basis.year % 4 == 0) and (basis.year % 100 != 0 or basis.year % 400 == 0)
    feb29 = (bm == 2) & (bd == 29)
    km = np.where(feb29 & (not leap), 3, bm)
    kd = np.where(feb29 & (not leap), 1, bd)
    before = ymd_key(0, km, kd) > ymd_key(0, basis.month, basis.day)
    age = basis.year - by - before.astype(int)
    school_year = basis.year if basis.month >= 4 else basis.year - 1
    early = ymd_key(0, bm, bd) <= 401
    grade = (school_year - by - 6 + early.astype(int)).map(GRADES)
    next_year = basis.year + (ymd_key(0, km, kd) < ymd_key(0, basis.month, basis.day)).astype(int)
    ny_leap = (next_year % 4 == 0) & ((next_year % 100 != 0) | (next_year % 400 == 0))
    next_birthday = pd.to_datetime(pd.DataFrame({
        "year": next_year, "month": np.where(feb29 & ~ny_leap, 3, bm),
        "day": np.where(feb29 & ~ny_leap, 1, bd)}), errors="coerce")
    reach_year = by + age + 1
    reached = pd.to_datetime(pd.DataFrame({"year": reach_year, "month": np.where(feb29, 2, bm),
                                           "day": np.where(feb29, 28, bd)}), errors="coerce")
    reached = reached - pd.to_timedelta(np.where(feb29, 0, 1), unit="D")

    era_name = np.full(n, "", dtype=object)
    era_year = np.zeros(n)
    for name, _, start in ERAS:
        on = births >= pd.Timestamp(*start)
        era_name = np.where(on, name, era_name)
        era_year = np.where(on, by - start[0] + 1, era_year)
    era_text = (pd.Series(era_name) + pd.Series(era_year).map(lambda v: "元" if v == 1 else str(int(v)) if v == v else "")
                + "年" + bm.astype("Int64").astype(str) + "月" + bd.astype("Int64").astype(str) + "日")

    added = pd.DataFrame({
        "生年月日（西暦）": births.dt.strftime("%Y-%m-%d"),
        "和暦": era_text,
        "満年齢": age.astype("Int64").astype(str),
        "学年": grade,
        "干支": pd.Series(BRANCHES[((by.fillna(4) - 4) % 12).astype(int)]) + "（" +
                pd.Series(STEMS[((by.fillna(4) - 4) % 10).astype(int)]) +
                pd.Series(BRANCHES[((by.fillna(4) - 4) % 12).astype(int)]) + "）",
        "数え年": (basis.year - by + 1).astype("Int64").astype(str),
        "次の誕生日": next_birthday.dt.strftime("%Y-%m-%d"),
        "年齢到達日": reached.dt.strftime("%Y-%m-%d"),
    })
    added = added.where(pd.Series(ok), "").fillna("")
    added["備考"] = note
    pd.concat([df, added], axis=1).to_csv(out, index=False, lineterminator="\r\n")


if __name__ == "__main__":
    main()
