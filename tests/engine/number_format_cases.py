#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the rows of number_format_test.cpp's table: numbers and their texts in
Engineering and in Polar, in degrees and in radians, as ambrel-keys(1) gives the rules,
computed here apart from the program. Run it and paste its output into the table."""

import math

PREFIXES = {-15: "f", -12: "p", -9: "n", -6: "\u00b5", -3: "m", 0: "", 3: "k", 6: "M",
            9: "G", 12: "T"}


def rounded(m):
    """7 significant digits of m > 0, the exact value rounded half to even (as '%.6e')."""
    mantissa, exponent = ("%.6e" % m).split("e")
    digits = mantissa.replace(".", "")
    return digits, int(exponent)


def trimmed(digits):
    return digits.rstrip("0") or "0"


def engineering(m):
    digits, exponent = rounded(m)
    power = exponent - exponent % 3
    whole = exponent - power + 1
    kept = trimmed(digits)
    text = (kept + "000")[:whole]
    if len(kept) > whole:
        text += "." + kept[whole:]
    return text + (PREFIXES[power] if power in PREFIXES else "e%d" % power)


def hidden(a, b):
    """a, rounded, is smaller than 1e-7 of b, rounded: exactly, as decimals."""
    da, ea = rounded(a)
    db, eb = rounded(b)
    return int(da) * 10 ** (ea + 7 + 20) < int(db) * 10 ** (eb + 20)


def engineering_number(re, im):
    if re == 0 and im == 0:
        return "0"
    show_re = re != 0
    show_im = im != 0
    if show_re and show_im:
        show_re, show_im = not hidden(abs(re), abs(im)), not hidden(abs(im), abs(re))
    text = ""
    if show_re:
        text = ("-" if re < 0 else "") + engineering(abs(re))
    if show_im:
        text += "-" if im < 0 else ("+" if show_re else "")
        magnitude = engineering(abs(im))
        text += ("" if magnitude == "1" else magnitude) + "i"
    return text


def angle_text(angle, radians):
    if angle == 0:
        return "0"
    digits, exponent = rounded(abs(angle))
    negative = angle < 0
    if not radians and negative and exponent == 2 and digits == "1800000":
        negative = False
    if radians and exponent == 0 and digits == "3141593":
        digits = "3141592"
    kept = trimmed(digits)
    if exponent < -5:
        text = kept[0] + ("." + kept[1:] if len(kept) > 1 else "") + "e%d" % exponent
    elif exponent < 0:
        text = "0." + "0" * (-exponent - 1) + kept
    else:
        whole = exponent + 1
        text = (kept + "000")[:whole]
        if len(kept) > whole:
            text += "." + kept[whole:]
    return ("-" if negative else "") + text


def argument(re, im, radians):
    re, im = re + 0.0, im + 0.0
    if radians:
        return math.atan2(im, re)
    if im == 0:
        return 180.0 if re < 0 else 0.0
    if re == 0:
        return -90.0 if im < 0 else 90.0
    degrees = math.atan2(im, re) * (180.0 / math.pi)
    return math.nextafter(-180.0, 0.0) if degrees == -180.0 else degrees


def polar(re, im, radians):
    if re == 0 and im == 0:
        return "0"
    r = math.hypot(re, im)
    if math.isinf(r):
        return engineering_number(re, im)
    unit = "rad" if radians else "\u00b0"
    return engineering(r) + "\u2220" + angle_text(argument(re, im, radians), radians) + unit


CASES = [
    # the axes and the unit imaginary
    (1.0, 0.0), (-1.0, 0.0), (0.0, 1.0), (0.0, -1.0), (3.0, 4.0), (3.0, -4.0), (-3.0, 4.0),
    (-3.0, -4.0), (2.0, 1.0), (0.0, 1000.0), (-2.0, 0.0), (0.0, -2.5),
    # zeros and negative zeros
    (0.0, 0.0), (-0.0, 0.0), (0.0, -0.0), (-0.0, -0.0), (-5.0, -0.0), (-0.0, 7.0),
    # the hidden part: below 1e-7 of the other, rounded
    (1.0, 1e-8), (1.0, 9.99999949e-8), (1.0, 9.9999995e-8), (1e-8, 1.0), (1e-8, 0.0),
    (1.00000049, 9.9999996e-8), (1.0, 1e-7), (1.0, -1e-7),
    # the prefix range and its ends
    (1e-15, 0.0), (9.9999994e-16, 0.0), (9.9999996e-16, 0.0), (1e-16, 0.0), (1e-18, 0.0),
    (999.99994e12, 0.0), (999.99996e12, 0.0), (1e15, 0.0), (-2.5e15, 0.0),
    (1234.5678, 0.0), (0.00000001, 0.0), (0.000001, 0.0), (0.001, 0.0), (12345678.0, 0.0),
    (3e3, 4e3), (3e3, -4e3), (4.7e-12, 2.2e-9), (15915.494309189535, 0.0),
    # rounding: ties to even from the exact value, and carries
    (1234567.5, 0.0), (1234568.5, 0.0), (0.125, 0.0), (999.99995, 0.0), (9999999.5, 0.0),
    (1.0000005, 0.0), (2.675, 0.0),
    # huge and tiny
    (1.7976931348623157e308, 0.0), (1.5e308, 1.5e308), (-1e300, 1e-300), (1e-300, 1e-300),
    (1e-300, 0.0), (2.2250738585072014e-308, 0.0), (1e200, 1e200),
    # angles near the ends of their range, and tiny ones
    (-5.0, -1e-300), (-5.0, 1e-300), (-1.0, -1e-7), (-1.0, -1e-6), (5.0, 1e-9), (5.0, -1e-5),
    (1.0, 1.7453292519943296e-7),
]


def cpp(x):
    text = repr(x)
    return text if "e" in text or "." in text or "n" in text else text + ".0"


def string(s):
    return '"' + s + '"'


for re, im in CASES:
    print("        {{%s, %s}, %s, %s, %s}," % (cpp(re), cpp(im), string(engineering_number(re, im)),
                                                string(polar(re, im, False)),
                                                string(polar(re, im, True))))
