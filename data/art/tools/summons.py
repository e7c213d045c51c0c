"""Summon and hatching art: the grade boxes (closed and open), the light behind them,
the burst, the star of the top grades, the result card back, the incubator glows and
the hatch burst. Writes data/art/summons/."""
import math

from lib import *

# box kind -> (body, bands, trim, gem)
BOXES = dict(
    wooden=("wood", "iron", "bronze", None),
    iron=("iron", "darkstone", "steel", "blue"),
    golden=("gold", "crimson", "amber", "crimson"),
    crystal=("glass", "purple", "ice", "red"),
)


def chest_body(a, kind):
    body, band, trim, gem = BOXES[kind]
    a.ell(120, 204, 92, 10, f="#0f0b1f", s=None, op=0.35)
    a.rect(30, 104, 180, 96, rx=10, f=a.mat(body), w=3)
    for x in (58, 170):
        a.rect(x, 104, 14, 96, f=a.mat(band, "tb"), w=2.4)
    a.rect(30, 184, 180, 12, rx=4, f=a.mat(trim, "tb"), w=2.4)
    if kind == "crystal":
        for x, y, w_, h_ in ((84, 120, 20, 50), (136, 128, 18, 44), (108, 150, 16, 30)):
            a.poly([(x, y + h_), (x + w_ / 2, y), (x + w_, y + h_)], f=a.mat("ice"), w=1.6, op=0.85)
    else:
        shine(a, 48, 124, 10, 4, op=0.4)


def lock(a, kind, y):
    _, _, trim, gem = BOXES[kind]
    a.rect(104, y, 32, 30, rx=6, f=a.mat(trim), w=2.4)
    if gem:
        a.circ(120, y + 13, 6, f=a.mat(gem), w=1.8)
        a.circ(118, y + 11, 2, f="#ffffff", s=None, op=0.7)
    else:
        a.circ(120, y + 12, 4, f=OUT, s=None)
        a.rect(118, y + 14, 4, 9, f=OUT, s=None)


def lid_closed(a, kind):
    body, band, trim, _ = BOXES[kind]
    a.path("M30 106V78Q30 46 120 44Q210 46 210 78V106Z", f=a.mat(body), w=3)
    for x in (58, 170):
        a.path("M%d 106V%dQ%d %d %d %dV106Z" % (x, 60 if x == 58 else 60, x + 7, 50, x + 14, 60), f=a.mat(band, "tb"), w=2.4)
    a.rect(26, 98, 188, 12, rx=4, f=a.mat(trim, "tb"), w=2.4)
    shine(a, 70, 62, 22, 5, op=0.45)


def sparkles(a, kind):
    if kind in ("golden", "crystal"):
        for x, y, r in ((22, 60, 7), (218, 84, 6), (196, 30, 5), (40, 24, 4)):
            sparkle(a, x, y, r, col="#fff8ec")


def box_closed(kind):
    a = Art(240, 220, note="draw box, %s, closed" % kind)
    if kind != "wooden":
        a.circ(120, 120, 100, f=a.rad("aura", [(0, GRADE[{"iron": 2, "golden": 4, "crystal": 5}[kind]], 0.45),
                                                (1, "#ffffff", 0)]), s=None)
    chest_body(a, kind)
    lid_closed(a, kind)
    lock(a, kind, 94)
    sparkles(a, kind)
    a.save("summons/box_%s.svg" % kind)


def box_open(kind):
    body, band, trim, _ = BOXES[kind]
    a = Art(240, 220, note="draw box, %s, open with light rising" % kind)
    # the lid thrown back behind the box
    a.path("M36 104L22 40Q24 20 120 18Q216 20 218 40L204 104Z", f=a.mat(body, "tb"), w=3)
    a.path("M46 98L36 46Q40 32 120 30Q200 32 204 46L194 98Z", f=a.mat("night", "tb"), w=2, op=0.9)
    # light out of the box
    rays = a.lin("rays", [(0, "#fff8ec", 0), (0.6, "#ffe6a8", 0.7), (1, "#ffe6a8", 0.95)], 0, 0, 0, 1)
    a.path("M40 110L4 0H236L200 110Z", f=rays, s=None)
    chest_body(a, kind)
    a.rect(26, 100, 188, 12, rx=4, f=a.mat(trim, "tb"), w=2.4)
    a.ell(120, 106, 84, 8, f="#fff8ec", s=None, op=0.9)
    lock(a, kind, 112)
    sparkles(a, kind)
    a.save("summons/box_%s_open.svg" % kind)


def glow():
    a = Art(440, 440, note="warm light behind the box")
    a.circ(220, 220, 220, f=a.rad("g", [(0, "#ffe6a8", 0.85), (0.45, "#ffc46b", 0.45), (1, "#ff9a3c", 0)]), s=None)
    for i in range(12):
        ang = math.radians(i * 30)
        x1, y1 = 220 + 60 * math.cos(ang - 0.08), 220 + 60 * math.sin(ang - 0.08)
        x2, y2 = 220 + 60 * math.cos(ang + 0.08), 220 + 60 * math.sin(ang + 0.08)
        x3, y3 = 220 + 210 * math.cos(ang), 220 + 210 * math.sin(ang)
        a.poly([(x1, y1), (x3, y3), (x2, y2)], f="#fff8ec", s=None, op=0.22)
    a.save("summons/glow.svg")


def burst(name, colors, note):
    a = Art(400, 400, note=note)
    a.circ(200, 200, 120, f=a.rad("core", [(0, "#ffffff", 0.95), (0.5, colors[0], 0.6), (1, colors[0], 0)]), s=None)
    pts_ = star_pts(200, 200, 196, 70, n=10)
    a.poly(pts_, f=colors[1], s=None, op=0.55)
    pts2 = star_pts(200, 200, 150, 52, n=10, rot=-72)
    a.poly(pts2, f="#fff8ec", s=None, op=0.6)
    for i in range(8):
        ang = math.radians(i * 45 + 20)
        sparkle(a, 200 + 160 * math.cos(ang), 200 + 160 * math.sin(ang), 10, col="#fff8ec")
    a.save("summons/%s.svg" % name)


def star():
    a = Art(36, 36, note="star of the two highest grades")
    a.poly(star_pts(18, 19, 16, 7), f=a.mat("gold"), w=2)
    shine(a, 14, 13, 4, 2, op=0.6)
    a.save("summons/star.svg")


def card_back():
    a = Art(140, 176, note="result card behind a tile")
    a.rect(3, 3, 134, 170, rx=12, f=a.mat("night", "tb"), w=3)
    a.rect(10, 10, 120, 156, rx=8, f=None, s="#ffc46b", w=1.6, sop=0.8)
    for x, y in ((14, 14), (126, 14), (14, 162), (126, 162)):
        a.circ(x, y, 3, f=a.mat("gold"), w=1.2)
    a.save("summons/card_back.svg")


def incubator_glow(state, col, note):
    a = Art(160, 160, note=note)
    a.circ(80, 80, 80, f=a.rad("g", [(0, col, 0.75), (0.55, col, 0.35), (1, col, 0)]), s=None)
    if state == "ready":
        for x, y, r in ((40, 36, 8), (124, 52, 7), (112, 118, 6), (30, 104, 5), (80, 18, 6)):
            sparkle(a, x, y, r, col="#fff8ec")
    a.save("summons/incubator_%s.svg" % state)


for kind in BOXES:
    box_closed(kind)
    box_open(kind)
glow()
burst("burst", ("#ffc46b", "#ffe6a8"), "burst of light as the box opens")
burst("hatch_burst", ("#c2dc7e", "#ffe6a8"), "shell burst as an egg hatches")
star()
card_back()
incubator_glow("hatching", "#ffb347", "incubator glow while an egg is warming")
incubator_glow("ready", "#c2dc7e", "incubator glow once the egg is ready to hatch")


def mark(name, mat, note, glyph):
    a = Art(40, 40, note=note)
    a.circ(20, 20, 17, f=a.mat(mat), w=2.4)
    glyph(a)
    shine(a, 14, 12, 5, 2.4, op=0.5)
    a.save("summons/%s.svg" % name)


def paw(a):
    a.ell(20, 25, 7, 6, f="#fff8ec", w=1.6)
    for x, y in ((11, 16), (17, 11), (23, 11), (29, 16)):
        a.ell(x, y, 3, 3.6, f="#fff8ec", w=1.4)


def horseshoe(a):
    a.path("M12 28V18Q12 9 20 9Q28 9 28 18V28", f=None, s=OUT, w=7)
    a.path("M12 28V18Q12 9 20 9Q28 9 28 18V28", f=None, s="#fff8ec", w=4)
    for x, y in ((12, 20), (28, 20), (14, 13), (26, 13)):
        a.circ(x, y, 0.9, f=OUT, s=None)


mark("mark_accompany", "green", "accompany mark: the pet goes into battle", paw)
mark("mark_riding", "amber", "riding mark: the mount is ridden", horseshoe)
