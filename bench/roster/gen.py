#!/usr/bin/env python3
"""A list of N people whose birth dates are typed in the forms lists hold.

    gen.py N [SEED]   the CSV on standard output (UTF-8, CR LF)

One form in eight each: S55.5.3, 1980-05-03, 昭和55年5月3日, 19800503,
1980/5/3, H2.1.8, 29344 (a spreadsheet's day number) and 55/5/3; one row in
a thousand holds no date at all.
"""
import datetime
import random
import sys

ERAS = [("明治", "M", datetime.date(1868, 1, 1)), ("大正", "T", datetime.date(1912, 7, 30)),
        ("昭和", "S", datetime.date(1926, 12, 25)), ("平成", "H", datetime.date(1989, 1, 8)),
        ("令和", "R", datetime.date(2019, 5, 1))]
FIRST = datetime.date(1930, 1, 1).toordinal()
LAST = datetime.date(2024, 12, 31).toordinal()


def era_of(d):
    for name, letter, start in reversed(ERAS):
        if d >= start:
            return name, letter, d.year - start.year + 1
    raise ValueError(d)


def form(i, d):
    name, letter, year = era_of(d)
    k = i % 8
    if k == 0:
        return f"{letter}{year}.{d.month}.{d.day}"
    if k == 1:
        return d.isoformat()
    if k == 2:
        return f"{name}{'元' if year == 1 else year}年{d.month}月{d.day}日"
    if k == 3:
        return d.strftime("%Y%m%d")
    if k == 4:
        return f"{d.year}/{d.month}/{d.day}"
    if k == 5:
        return f"{letter}{year}.{d.month}.{d.day}"
    if k == 6:
        return str(d.toordinal() - datetime.date(1899, 12, 30).toordinal())
    return f"{d.year % 100:02d}/{d.month}/{d.day}"


def main():
    n = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    out = sys.stdout
    out.write("番号,氏名,生年月日,所属\r\n")
    lines = []
    for i in range(n):
        d = datetime.date.fromordinal(rng.randint(FIRST, LAST))
        birth = "不明" if i % 1000 == 999 else form(i, d)
        lines.append(f"{i + 1},氏名{i + 1},{birth},第{i % 7 + 1}課\r\n")
        if len(lines) == 10000:
            out.write("".join(lines))
            lines.clear()
    out.write("".join(lines))


if __name__ == "__main__":
    main()
