import random
from lib import *
from gen_battle import coin, vial, pouch

FRAME_GOLD = "#ffc46b"
PANEL_DARK = "#231a3f"


# ------------------------------------------------------------ scenery helpers
def pine_sil(x, base, h, w):
    """silhouette pine as a path string (tiers)"""
    d = "M%s %s" % (f1(x), f1(base - h))
    tiers = 4
    pts_r, pts_l = [], []
    for i in range(1, tiers + 1):
        y = base - h + h * i / tiers
        ww = w * (0.35 + 0.65 * i / tiers)
        pts_r += [(x + ww * 0.5, y - h / tiers * 0.15), (x + ww * 0.25, y - h / tiers * 0.1)]
        pts_l = [(x - ww * 0.25, y - h / tiers * 0.1), (x - ww * 0.5, y - h / tiers * 0.15)] + pts_l
    pts_r = pts_r[:-1] + [(x + w * 0.08, base)]
    pts_l = [(x - w * 0.08, base)] + pts_l[1:]
    for px, py in pts_r + pts_l:
        d += "L%s %s" % (f1(px), f1(py))
    return d + "Z"


def round_tree_sil(x, base, h, r, seed):
    rnd = random.Random(seed)
    d = "M%s %sL%s %sL%s %sL%s %sZ" % (f1(x - r * 0.12), f1(base), f1(x - r * 0.08), f1(base - h + r),
                                       f1(x + r * 0.08), f1(base - h + r), f1(x + r * 0.12), f1(base))
    d += blob(x, base - h + r * 0.2, r, r * 0.85, n=11, jitter=0.12, seed=seed)
    return d


def hills(w, y0, amp, seed, n=8, bottom=720):
    rnd = random.Random(seed)
    p = [(0, y0 + rnd.uniform(-amp, amp))]
    for i in range(1, n + 1):
        p.append((w * i / n, y0 + rnd.uniform(-amp, amp)))
    d = "M0 %s" % f1(bottom)
    d += "L%s %s" % (f1(p[0][0]), f1(p[0][1]))
    for i in range(1, len(p)):
        mx, my = (p[i - 1][0] + p[i][0]) / 2, (p[i - 1][1] + p[i][1]) / 2
        d += "Q%s %s %s %s" % (f1(p[i - 1][0]), f1(p[i - 1][1]), f1(mx), f1(my))
    d += "L%s %sL%s %sZ" % (f1(w), f1(p[-1][1]), f1(w), f1(bottom))
    return d


def house(a, x, y, w, h, roof, wall, lit=True, seed=0):
    # wall
    a.rect(x, y, w, h, f=wall, s=OUT, w=2.4)
    # roof
    a.path("M%s %sL%s %sL%s %sZ" % (f1(x - 8), f1(y + 2), f1(x + w / 2), f1(y - h * 0.75), f1(x + w + 8), f1(y + 2)),
           f=roof, s=OUT, w=2.4)
    if lit:
        wx, wy = x + w * 0.22, y + h * 0.3
        for k in range(2 if w > 40 else 1):
            xx = wx + k * w * 0.4
            a.rect(xx - 4, wy - 4, 18, 18, f="#ffb347", s=None, op=0.25)
            a.rect(xx, wy, 10, 10, f="#ffd07a", s=OUT, w=1.6)
        a.rect(x + w * 0.62 if w <= 40 else x + w * 0.42, y + h * 0.45, 9, h * 0.55, f="#3b2619", s=OUT, w=1.6)


def title_bg():
    a = Art(1280, 720, note="title background: dusk over the hollow; the centre-top stays calm for the logo")
    sky = a.lin("sky", [(0, "#120d27"), (0.2, "#2a1f52"), (0.38, "#5a3a78"), (0.48, "#b85a6a"),
                        (0.55, "#f08a4a"), (0.6, "#ffc46b")], 0, 0, 0, 1)
    a.rect(0, 0, 1280, 720, f=sky, s=None)
    rnd = random.Random(5)
    # stars (sparser in the middle)
    stars = []
    for i in range(90):
        x, y = rnd.uniform(10, 1270), rnd.uniform(8, 330)
        if 380 < x < 900 and y < 280 and rnd.random() < 0.6:
            continue
        r = rnd.choice([0.9, 1.2, 1.5, 2])
        stars.append("M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 -%s 0Z" % (f1(x - r), f1(y), r, r, f1(2 * r), r, r, f1(2 * r)))
    a.path("".join(stars), f="#fff4e0", s=None, op=0.8)
    for x, y, r in ((180, 90, 7), (300, 210, 5), (1180, 300, 5), (930, 60, 6), (80, 250, 4)):
        sparkle(a, x, y, r, "#fff4e0", 0.9)
    # moon with halo
    a.circ(1040, 150, 180, f=a.rad("halo", [(0, "#ffe6c8", 0.35), (0.4, "#ffd0a0", 0.12), (1, "#ffd0a0", 0)]), s=None)
    a.circ(1040, 150, 62, f=a.lin("moon", [(0, "#fff8ea"), (1, "#ffd9a8")], 0, 0, 1, 1), s=None)
    for cx, cy, r in ((1020, 132, 12), (1062, 170, 9), (1048, 118, 5), (1010, 178, 7)):
        a.circ(cx, cy, r, f="#f0c48a", s=None, op=0.5)
    # wisps of cloud
    for cx, cy, rx, ry, op in ((260, 300, 220, 14, 0.25), (980, 262, 260, 12, 0.22), (620, 346, 300, 10, 0.2),
                               (200, 292, 120, 10, 0.2), (1060, 256, 140, 9, 0.2)):
        a.ell(cx, cy, rx, ry, f="#ffd6c0", s=None, op=op)
    # far mountains
    a.path(hills(1280, 400, 40, 11, n=9), f="#6a4a86", s=None, op=0.85)
    a.path(hills(1280, 440, 30, 12, n=7), f="#4f3670", s=None)
    # warm horizon glow
    a.rect(0, 430, 1280, 120, f=a.lin("hz", [(0, "#ffb070", 0), (0.5, "#ffb070", 0.35), (1, "#ffb070", 0)]), s=None)
    # valley walls: high on both sides, low in the middle
    a.path("M0 720V430Q120 420 230 450Q360 492 470 520Q560 540 640 542Q720 540 810 520Q920 492 1050 450Q1160 420 1280 430V720Z",
           f="#3a2858", s=None)
    # mist in the hollow
    a.ell(640, 530, 460, 40, f=a.rad("mist", [(0, "#ffd9e6", 0.35), (1, "#ffd9e6", 0)]), s=None)
    # village in the hollow
    a.ell(640, 560, 300, 40, f="#2c2046", s=None)
    house(a, 462, 530, 34, 24, "#4a2c4a", "#5a4466")
    house(a, 784, 528, 34, 24, "#4a2c4a", "#5a4466")
    house(a, 520, 512, 44, 32, "#4a2c4a", "#5a4466")
    house(a, 578, 500, 56, 40, "#5a3050", "#6a5276")
    house(a, 656, 506, 46, 34, "#4a2c4a", "#5a4466")
    house(a, 716, 514, 40, 30, "#5a3050", "#6a5276")
    # little tower
    a.rect(628, 446, 22, 56, f="#5a4466", s=OUT, w=2.4)
    a.path("M622 448L639 418L656 448Z", f="#4a2c4a", s=OUT, w=2.4)
    a.rect(635, 460, 8, 10, f="#ffd07a", s=OUT, w=1.4)
    a.rect(631, 456, 16, 18, f="#ffb347", s=None, op=0.25)
    # chimney smoke
    a.path("M600 470Q592 450 604 436Q616 420 606 400", s="#e6d6f0", w=6, op=0.2)
    # village glow
    a.ell(640, 520, 240, 60, f=a.rad("vglow", [(0, "#ffb347", 0.4), (1, "#ffb347", 0)]), s=None)
    # path from the viewer to the village
    a.path("M540 720Q600 670 590 630Q580 596 626 572Q640 562 646 550Q652 566 642 578Q614 602 628 636Q646 680 760 720Z",
           f="#5a3a58", s=None)
    a.path("M600 716Q640 676 616 632Q604 604 636 572", s="#ffc46b", w=3, op=0.22)
    # foreground hills
    a.path("M0 720V560Q120 540 220 570Q320 600 420 640Q500 670 540 720Z", f="#1e1636", s=None)
    a.path("M1280 720V560Q1160 536 1050 566Q950 600 850 642Q780 670 740 720Z", f="#1e1636", s=None)
    # framing trees
    d = ""
    for x, base, h, w_ in ((40, 600, 330, 120), (120, 600, 260, 100), (190, 610, 200, 80), (260, 630, 150, 60),
                           (1250, 590, 340, 130), (1160, 600, 270, 100), (1090, 610, 210, 80), (1030, 630, 150, 60)):
        d += pine_sil(x, base, h, w_)
    for x, base, h, r, sd in ((330, 660, 130, 50, 3), (950, 660, 120, 46, 4)):
        d += "M%s %sL%s %sL%s %sL%s %sZ" % (x - 7, base, x - 4, base - h + r, x + 4, base - h + r, x + 7, base)
        d += blob(x, base - h + r * 0.3, r, r * 0.8, n=12, jitter=0.14, seed=sd)
        d += blob(x - r * 0.6, base - h + r * 0.8, r * 0.6, r * 0.5, n=9, jitter=0.14, seed=sd + 10)
        d += blob(x + r * 0.6, base - h + r * 0.75, r * 0.6, r * 0.5, n=9, jitter=0.14, seed=sd + 20)
    a.path(d, f="#140f26", s=None)
    a.path(hills(1280, 680, 14, 21, n=6), f="#0f0b1f", s=None)
    # lanterns along the path
    for x, y, s in ((592, 668, 1.0), (708, 660, 0.95), (612, 610, 0.7), (676, 606, 0.65)):
        a.circ(x, y - 30 * s, 26 * s, f=a.rad("lg", [(0, "#ffb347", 0.55), (1, "#ffb347", 0)]), s=None)
        a.line(x, y, x, y - 26 * s, s="#0f0b1f", w=3 * s)
        a.rect(x - 5 * s, y - 38 * s, 10 * s, 12 * s, rx=2 * s, f="#ffd07a", s="#0f0b1f", w=2 * s)
    # fireflies
    ff = []
    for i in range(26):
        x, y = rnd.uniform(30, 1250), rnd.uniform(470, 700)
        if 420 < x < 860 and y < 560:
            continue
        ff.append((x, y, rnd.uniform(1.6, 3)))
    ffg = a.rad("ffg", [(0, "#ffd07a", 0.5), (1, "#ffd07a", 0)])
    for x, y, r in ff:
        a.circ(x, y, r * 3.6, f=ffg, s=None)
    a.path("".join("M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 -%s 0Z" % (f1(x - r), f1(y), f1(r), f1(r), f1(2 * r), f1(r), f1(r), f1(2 * r))
                   for x, y, r in ff), f="#ffe6a8", s=None)
    a.save("ui/title_bg.svg", coarse=True)


def lobby_bg():
    a = Art(1280, 720, note="lobby background: a camp in the hollow at dusk; clear ground in the middle for the hero")
    sky = a.lin("sky", [(0, "#1a1433"), (0.35, "#3a2c66"), (0.55, "#8a4a6a"), (0.65, "#e8743a")], 0, 0, 0, 1)
    a.rect(0, 0, 1280, 720, f=sky, s=None)
    rnd = random.Random(9)
    st = []
    for i in range(50):
        x, y = rnd.uniform(10, 1270), rnd.uniform(8, 250)
        r = rnd.choice([0.9, 1.3, 1.7])
        st.append("M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 -%s 0Z" % (f1(x - r), f1(y), r, r, f1(2 * r), r, r, f1(2 * r)))
    a.path("".join(st), f="#fff4e0", s=None, op=0.7)
    a.circ(210, 120, 130, f=a.rad("halo", [(0, "#ffe6c8", 0.3), (1, "#ffd0a0", 0)]), s=None)
    a.path("M196 74A48 48 0 1 0 254 142A38 38 0 1 1 196 74Z", f="#fff0d6", s=None)
    a.path(hills(1280, 330, 36, 31, n=8), f="#4f3670", s=None)
    a.path(hills(1280, 380, 24, 32, n=6), f="#34264f", s=None)
    # tree line
    d = ""
    for i in range(26):
        x = i * 52 + rnd.uniform(-10, 10)
        d += pine_sil(x, 430, rnd.uniform(120, 190), rnd.uniform(60, 90))
    a.path(d, f="#1c1534", s=None)
    # ground: mossy clearing
    a.path("M0 720V430Q320 410 640 418Q960 410 1280 430V720Z", f=a.lin("gr", [(0, "#2c3f30"), (1, "#1c2a22")]), s=None)
    a.ell(640, 560, 600, 140, f=a.rad("clear", [(0, "#6e9a52", 0.6), (0.6, "#5f8a4a", 0.3), (1, "#5f8a4a", 0)]), s=None)
    a.path("M560 720Q600 640 640 600Q700 560 820 540Q960 520 1280 540V580Q980 560 860 580Q720 610 700 720Z",
           f="#4a3a3a", s=None, op=0.35)
    tufts = []
    for i in range(60):
        x, y = rnd.uniform(20, 1260), rnd.uniform(470, 700)
        k = 1 + (y - 470) / 230
        tufts.append("M%s %sl%s %sM%s %sl%s %sM%s %sl%s %s" % tuple(f1(v) for v in (
            x, y, -3 * k, -7 * k, x, y, 0.5 * k, -9 * k, x, y, 4 * k, -6 * k)))
    a.path("".join(tufts), s="#7fa05a", w=2.2, op=0.5)
    # cottage left
    MATS["roof"] = ("#a8505a", "#7a3040", "#4a1c2c")
    MATS["plank"] = ("#8a6040", "#654530", "#42291a")
    a.rect(70, 330, 190, 130, f=a.mat("plank"), s=OUT, w=3)
    for y in (356, 382, 408, 434):
        a.line(72, y, 258, y, s="#42291a", w=1.6, op=0.7)
    a.path("M50 336L165 250L280 336Z", f=a.mat("roof"), s=OUT, w=3)
    a.path("M70 326L165 258", s="#ffb080", w=3, op=0.35)
    a.path("M70 336H260", s=OUT, w=3)
    for x in (96, 196):
        a.rect(x - 8, 362, 46, 40, f="#ffb347", s=None, op=0.25)
        a.rect(x, 370, 30, 26, f="#ffd07a", s=OUT, w=2.4)
        a.line(x + 15, 370, x + 15, 396, s=OUT, w=2)
    a.rect(146, 392, 36, 68, rx=3, f="#3b2619", s=OUT, w=2.4)
    a.rect(214, 262, 20, 44, f=a.mat("stone"), s=OUT, w=2.4)
    a.path("M224 258Q214 236 228 220Q240 206 230 188", s="#e6d6f0", w=8, op=0.18)
    # stall right
    a.rect(1010, 360, 200, 100, f=a.mat("plank"), s=OUT, w=3)
    a.path("M990 366L1020 300H1200L1230 366Z", f=a.mat("violet"), s=OUT, w=3)
    for i in range(5):
        x = 1000 + i * 46
        a.path("M%s 366Q%s 384 %s 366" % (x, x + 23, x + 46), f=a.mat("amber"), s=OUT, w=2.4)
    a.rect(1030, 400, 160, 18, f=a.mat("plank"), s=OUT, w=2.4)
    for x, c in ((1050, "#ff4d5e"), (1080, "#4fb3ff"), (1112, "#ffd23f"), (1146, "#b36bff"), (1172, "#5fd86a")):
        a.circ(x, 394, 8, f=c, s=OUT, w=2)
    # lantern posts
    for x in (330, 950):
        a.circ(x, 350, 46, f=a.rad("lg%d" % x, [(0, "#ffb347", 0.5), (1, "#ffb347", 0)]), s=None)
        a.line(x, 470, x, 340, s=OUT, w=7)
        a.line(x, 470, x, 340, s="#5e3a1f", w=4)
        a.line(x, 340, x + 18, 340, s=OUT, w=4)
        a.rect(x + 8, 342, 20, 24, rx=3, f="#ffd07a", s=OUT, w=2.4)
    # bushes and rocks framing
    for x, y, r, sd in ((40, 520, 60, 1), (1240, 520, 64, 2), (300, 480, 30, 3), (990, 484, 32, 4)):
        a.path(blob(x, y, r, r * 0.6, n=10, jitter=0.12, seed=sd), f=a.mat("pine"), s=OUT, w=3)
        a.path(blob(x - r * 0.25, y - r * 0.2, r * 0.5, r * 0.25, n=8, jitter=0.1, seed=sd + 5), f="#7fb07a", s=None, op=0.35)
    for x, y in ((180, 640), (1100, 650), (460, 690), (820, 700)):
        a.ell(x, y, 26, 12, f=a.mat("stone"), s=OUT, w=2.4)
    # fireflies
    ffg = a.rad("ffg", [(0, "#ffd07a", 0.5), (1, "#ffd07a", 0)])
    for i in range(18):
        x, y = rnd.uniform(20, 1260), rnd.uniform(300, 700)
        a.circ(x, y, 8, f=ffg, s=None)
        a.circ(x, y, 2, f="#ffe6a8", s=None)
    # bottom shade where the UI buttons sit
    a.rect(0, 600, 1280, 120, f=a.lin("bsh", [(0, "#0f0b1f", 0), (1, "#0f0b1f", 0.55)]), s=None)
    a.rect(0, 0, 1280, 90, f=a.lin("tsh", [(0, "#0f0b1f", 0.5), (1, "#0f0b1f", 0)]), s=None)
    a.save("ui/lobby_bg.svg", coarse=True)


def logo_emblem():
    a = Art(720, 300, note="crest behind the title text; the plate in the middle stays plain")
    a.ell(360, 165, 350, 135, f=a.rad("gl", [(0, "#ff9a3c", 0.4), (1, "#ff9a3c", 0)]), s=None)
    # laurel branches
    for sgn in (-1, 1):
        stem = "M%s 236Q%s 170 %s 96" % (360 + sgn * 250, 360 + sgn * 340, 360 + sgn * 300)
        a.path(stem, s=OUT, w=6)
        a.path(stem, s="#6b4428", w=3)
        for i in range(6):
            t = i / 5.0
            x = 360 + sgn * (262 + 60 * math.sin(t * 2.6) + 14 * t)
            y = 232 - 128 * t
            a.ell(x + sgn * 16, y, 22 - 5 * t, 9 - 2 * t, f=a.mat("moss"), s=OUT, w=2.6, rot=sgn * (20 + 30 * t))
            a.ell(x - sgn * 12, y - 8, 18 - 4 * t, 8 - 2 * t, f=a.mat("pine"), s=OUT, w=2.6, rot=-sgn * (40 - 20 * t))
    # ribbon tails
    a.path("M130 206L46 226L78 254L46 282L160 262Z", f=a.mat("crimson"), s=OUT, w=3)
    a.path("M590 206L674 226L642 254L674 282L560 262Z", f=a.mat("crimson"), s=OUT, w=3)
    # hexagonal plate
    plate = "M70 165L122 88H598L650 165L598 242H122Z"
    a.path(plate, f=a.mat("gold", "tb"), s=OUT, w=4)
    a.path("M92 165L134 102H586L628 165L586 228H134Z", f=a.lin("pl", [(0, "#3a2c66"), (1, "#17112d")]), s=OUT, w=2.4)
    a.path("M104 165L141 110H579L616 165L579 220H141Z", f=None, s="#ffc46b", w=1.4, op=0.5)
    for x in (82, 638):
        a.poly([(x, 153), (x + 10, 165), (x, 177), (x - 10, 165)], f=a.mat("amber"), s=OUT, w=2)
    # the setting sun behind the hollow's pines, on the top edge
    a.circ(360, 84, 84, f=a.rad("mg", [(0, "#ffd07a", 0.6), (1, "#ff9a3c", 0)]), s=None)
    rays = []
    for i in range(9):
        ang = math.radians(-170 + i * 20)
        c, s_ = math.cos(ang), math.sin(ang)
        rays.append([(360 + 50 * c - 5 * s_, 92 + 50 * s_ + 5 * c), (360 + 78 * c, 92 + 78 * s_),
                     (360 + 50 * c + 5 * s_, 92 + 50 * s_ - 5 * c)])
    for r in rays:
        a.poly(r, f=a.mat("amber"), s=OUT, w=2)
    a.path("M316 92A44 44 0 0 1 404 92Z", f=a.lin("sun", [(0, "#fff0b0"), (1, "#ff9a3c")], 0, 0, 0, 1), s=OUT, w=3)
    a.path("M330 70Q340 58 356 55", s="#ffffff", w=3, op=0.6)
    d = ""
    for x, h, w_ in ((300, 50, 28), (326, 36, 20), (420, 50, 28), (394, 36, 20), (276, 30, 16), (444, 30, 16)):
        d += pine_sil(x, 96, h, w_)
    a.path(d, f="#1e1636", s=OUT, w=2.4)
    for x, y, r in ((240, 60, 10), (480, 56, 12), (440, 24, 7)):
        a.poly(star_pts(x, y, r, r * 0.45), f=a.mat("amber"), s=OUT, w=2)
    a.poly([(360, 230), (378, 250), (360, 270), (342, 250)], f=a.mat("purple"), s=OUT, w=2.4)
    a.circ(355, 244, 3, f="#ffffff", s=None)
    a.save("ui/logo_emblem.svg")


def framed_panel(a, x, y, w, h, r, border, inner_fill, frame_col, corner=True, cs=10):
    a.path(rrect_path(x, y, w, h, r), f=a.mat(frame_col, "tb"), s=OUT, w=3)
    b = border
    a.path(rrect_path(x + b, y + b, w - 2 * b, h - 2 * b, max(2, r - b)), f=inner_fill, s=OUT, w=2)
    a.path(rrect_path(x + b + 4, y + b + 4, w - 2 * b - 8, h - 2 * b - 8, max(2, r - b - 3)), f=None, s="#ffffff", w=1.2, op=0.08)
    if corner:
        for cx in (x + b / 2, x + w - b / 2):
            for cy in (y + b / 2, y + h - b / 2):
                a.poly([(cx, cy - cs), (cx + cs, cy), (cx, cy + cs), (cx - cs, cy)], f=a.mat("amber"), s=OUT, w=2)
                a.circ(cx - cs * 0.25, cy - cs * 0.25, cs * 0.2, f="#ffffff", s=None, op=0.7)


def panel():
    a = Art(256, 256, note="stretchable panel; 9-slice margins 40 px")
    inner = a.lin("in", [(0, "#2c2150"), (1, "#17112d")])
    framed_panel(a, 3, 3, 250, 250, 22, 14, inner, "gold", cs=11)
    a.save("ui/panel.svg")
    a = Art(128, 96, note="small stretchable panel; 9-slice margins 20 px")
    inner = a.lin("in", [(0, "#33285a"), (1, "#1e1738")])
    framed_panel(a, 2, 2, 124, 92, 14, 7, inner, "stone", corner=False)
    a.save("ui/panel_small.svg")


def button(name, mat, lip, note):
    a = Art(240, 72, note="button 120x36 units; 9-slice margins 24 px; " + note)
    a.path(rrect_path(3, 8, 234, 61, 18), f=lip, s=OUT, w=3)
    a.path(rrect_path(3, 3, 234, 58, 18), f=a.mat(mat, "tb"), s=OUT, w=3)
    a.path(rrect_path(12, 8, 216, 20, 10), f="#ffffff", s=None, op=0.22)
    a.path(rrect_path(3, 3, 234, 58, 18), f=None, s=OUT, w=3)
    a.save("ui/%s.svg" % name)


def round_button(name, mat, lip, glyph):
    a = Art(64, 64, note="round button 32x32 units")
    a.circ(32, 34.5, 28, f=lip, s=OUT, w=2.6)
    a.circ(32, 31, 28, f=a.mat(mat, "tb"), s=OUT, w=2.6)
    a.ell(32, 17, 18, 8, f="#ffffff", s=None, op=0.2)
    glyph(a)
    a.save("ui/%s.svg" % name)


def glyph_x(a):
    d = "M22 21L42 41M42 21L22 41"
    a.path(d, s=OUT, w=10)
    a.path(d, s="#fff8ec", w=5.6)


def glyph_back(a):
    d = "M38 18L24 31L38 44"
    a.path(d, s=OUT, w=10)
    a.path(d, s="#fff8ec", w=5.6)


def icons():
    # settings gear
    a = Art(64, 64, note="icon 32x32 units")
    teeth = []
    for i in range(8):
        ang = math.radians(i * 45)
        for da, r in ((-13, 21), (-9, 28), (9, 28), (13, 21)):
            teeth.append((32 + r * math.cos(ang + math.radians(da)), 32 + r * math.sin(ang + math.radians(da))))
    a.poly(teeth, f=a.mat("steel"), w=2.6)
    a.circ(32, 32, 20, f=a.mat("steel"), s=None)
    a.circ(32, 32, 9, f=a.mat("amber"), w=2.4)
    a.circ(32, 32, 20, f=None, s="#6f7d94", w=1.4)
    a.path("M18 24Q21 16 30 13", s="#ffffff", w=2.4, op=0.7)
    a.save("ui/icon_settings.svg")
    # community: two speech bubbles
    a = Art(64, 64, note="icon 32x32 units")
    a.path("M26 10H54Q60 10 60 16V32Q60 38 54 38H50L52 46L42 38H26Q20 38 20 32V16Q20 10 26 10Z", f=a.mat("stone"), w=2.6)
    a.path("M10 22H38Q44 22 44 28V44Q44 50 38 50H22L12 58L14 50H10Q4 50 4 44V28Q4 22 10 22Z", f=a.mat("amber"), w=2.6)
    for x in (14, 24, 34):
        a.circ(x, 36, 3, f=OUT, s=None)
    a.path("M10 27Q12 25 16 25", s="#ffffff", w=2, op=0.7)
    a.save("ui/icon_community.svg")
    # music note (+ off)
    for off in (False, True):
        a = Art(64, 64, note="icon 32x32 units")
        d = "M24 44V14L52 8V38"
        a.path(d, s=OUT, w=8)
        a.path(d, s="#ffc94a", w=3.6)
        a.path("M24 14L52 8V16L24 22Z", f=a.mat("amber"), w=2.4)
        a.ell(17, 45, 9, 7, f=a.mat("amber"), w=2.6, rot=-20)
        a.ell(45, 39, 9, 7, f=a.mat("amber"), w=2.6, rot=-20)
        a.ell(14, 42, 3, 1.6, f="#ffffff", s=None, op=0.7, rot=-20)
        a.ell(42, 36, 3, 1.6, f="#ffffff", s=None, op=0.7, rot=-20)
        if off:
            a.path("M10 10L54 54", s=OUT, w=10)
            a.path("M10 10L54 54", s="#ff4d5e", w=5.4)
        a.save("ui/icon_music%s.svg" % ("_off" if off else ""))
    # sfx speaker (+ off)
    for off in (False, True):
        a = Art(64, 64, note="icon 32x32 units")
        a.path("M8 24H18L32 12V52L18 40H8Q5 40 5 37V27Q5 24 8 24Z", f=a.mat("steel"), w=2.6)
        a.path("M10 28Q12 26 16 26", s="#ffffff", w=2, op=0.7)
        if off:
            d = "M40 24L56 40M56 24L40 40"
            a.path(d, s=OUT, w=9)
            a.path(d, s="#ff4d5e", w=4.6)
        else:
            for r in (10, 19):
                d = "M%s %sQ%s 32 %s %s" % (36 + r * 0.2, 32 - r, 36 + r * 1.25, 36 + r * 0.2, 32 + r)
                a.path(d, s=OUT, w=7)
                a.path(d, s="#ffc94a", w=3)
        a.save("ui/icon_sfx%s.svg" % ("_off" if off else ""))
    # vibrate
    a = Art(64, 64, note="icon 32x32 units")
    a.path(rrect_path(20, 6, 24, 52, 5), f=a.mat("darkstone"), w=2.6)
    a.path(rrect_path(24, 12, 16, 36, 2), f=a.mat("royal"), w=1.6)
    a.circ(32, 53, 2, f="#a9adb8", s=None)
    a.path("M27 16Q29 14 33 14", s="#ffffff", w=1.8, op=0.6)
    for sgn in (-1, 1):
        for k, dx in enumerate((8, 15)):
            x = 32 + sgn * (12 + dx)
            d = "M%s 20L%s 26L%s 32L%s 38L%s 44" % (x, x - sgn * 3, x, x - sgn * 3, x)
            a.path(d, s=OUT, w=5.6)
            a.path(d, s="#ffc94a", w=2.4)
    a.save("ui/icon_vibrate.svg")
    # lock
    a = Art(64, 64, note="icon 32x32 units")
    d = "M20 30V22Q20 10 32 10Q44 10 44 22V30"
    a.path(d, s=OUT, w=10)
    a.path(d, s="#b4c0d2", w=5)
    a.path(rrect_path(12, 28, 40, 30, 6), f=a.mat("gold"), w=2.6)
    a.circ(32, 40, 4.4, f=OUT, s=None)
    a.path("M30 42L29 50H35L34 42Z", f=OUT, s=None)
    a.path("M17 33Q19 31 24 31", s="#ffffff", w=2.2, op=0.7)
    a.save("ui/icon_lock.svg")
    # new-content dot
    a = Art(24, 24, note="new-content mark 12x12 units")
    a.circ(12, 12, 10, f=a.mat("red"), w=2)
    a.path("M12 6.5V13", s="#ffffff", w=3)
    a.circ(12, 17, 1.7, f="#ffffff", s=None)
    a.save("ui/mark_new.svg")


def currencies():
    # 0 coin
    a = Art(64, 64, note="currency icon 32x32 units: coin")
    a.ell(36, 50, 20, 8, f=a.mat("gold"), w=2.4)
    a.ell(36, 46, 20, 8, f=a.mat("gold"), w=2.4)
    coin(a, 28, 28, 22, w=2.6)
    sparkle(a, 52, 12, 6, "#ffffff", 0.95)
    a.save("ui/currency_0_coin.svg")
    # 1 jewel
    a = Art(64, 64, note="currency icon 32x32 units: jewel")
    a.poly([(18, 10), (46, 10), (58, 24), (32, 56), (6, 24)], f=a.mat("pink"), w=2.6)
    a.path("M6 24H58M18 10L24 24L32 56L40 24L46 10M24 24L32 10L40 24", s="#c2408a", w=1.6)
    a.poly([(20, 13), (29, 13), (23, 22)], f="#ffffff", s=None, op=0.6)
    a.poly([(10, 26), (22, 26), (29, 48)], f="#ffffff", s=None, op=0.25)
    sparkle(a, 52, 10, 6, "#ffffff", 0.95)
    a.save("ui/currency_1_jewel.svg")
    # 2 enhance stone
    a = Art(64, 64, note="currency icon 32x32 units: enhancement stone")
    a.poly([(32, 4), (54, 16), (56, 42), (32, 60), (8, 42), (10, 16)], f=a.mat("royal"), w=2.6)
    a.poly([(32, 12), (46, 20), (47, 38), (32, 50), (17, 38), (18, 20)], f=a.mat("ice"), s="#2f3a8f", w=1.4, op=0.9)
    d = "M32 18L26 32H34L30 44"
    a.path(d, s="#ffb347", w=6, op=0.4)
    a.path(d, s="#fff0a8", w=2.6)
    a.path("M14 18L30 9", s="#ffffff", w=2.4, op=0.7)
    a.save("ui/currency_2_enhance_stone.svg")
    # 3 holy water
    a = Art(64, 64, note="currency icon 32x32 units: holy water")
    a.circ(32, 34, 30, f=a.rad("halo", [(0, "#bfe6ff", 0.6), (1, "#bfe6ff", 0)]), s=None)
    vial(a, 32, 36, 2.8, lw=0.62)
    a.ell(32, 6.5, 10, 3, f=None, s="#ffd23f", w=2.2)
    sparkle(a, 52, 16, 5, "#ffffff", 0.95)
    a.save("ui/currency_3_holy_water.svg")
    # 4 fairy dust
    a = Art(64, 64, note="currency icon 32x32 units: fairy dust")
    a.circ(32, 34, 30, f=a.rad("halo", [(0, "#ffb3e6", 0.55), (1, "#ffb3e6", 0)]), s=None)
    pouch(a, 30, 36, 2.5, lw=0.7)
    for x, y, r, c in ((52, 12, 6, "#ffffff"), (10, 14, 4, "#ffd6f4"), (54, 40, 3.6, "#ffe6a8"), (20, 4, 3, "#ffffff")):
        sparkle(a, x, y, r, c, 0.95)
    a.save("ui/currency_4_fairy_dust.svg")


def frames():
    for g in range(6):
        col = GRADE[g]
        a = Art(128, 128, note="item frame, grade %d (%s)" % (g, GRADE_EN[g]))
        lt, base, dk = [MATS[k] for k in ("grey", "blue", "purple", "yellow", "orange", "red")][g]
        a.lin("fr", [(0, lt), (0.5, base), (1, dk)], 0, 0, 1, 1)
        a.rad("bg", [(0, base, 0.55), (0.7, "#1a1433", 1), (1, "#120d27", 1)], 0.5, 0.4, 0.75)
        a.path(rrect_path(3, 3, 122, 122, 16), f="url(#fr)", s=OUT, w=3)
        a.path(rrect_path(11, 11, 106, 106, 10), f="url(#bg)", s=OUT, w=2)
        a.path(rrect_path(15, 15, 98, 98, 8), f=None, s=col, w=1.4, op=0.45)
        a.path("M12 8Q40 6 64 7", s="#ffffff", w=2, op=0.5)
        if g >= 3:
            for cx, cy in ((7, 7), (121, 7), (7, 121), (121, 121)):
                a.poly([(cx, cy - 8), (cx + 8, cy), (cx, cy + 8), (cx - 8, cy)], f="url(#fr)", s=OUT, w=2)
                a.circ(cx - 2, cy - 2, 1.6, f="#ffffff", s=None, op=0.8)
        if g >= 4:
            a.poly([(64, 0), (72, 7), (64, 14), (56, 7)], f=a.mat("gold"), s=OUT, w=2)
        if g == 5:
            for sgn in (-1, 1):
                a.path("M%s 10Q%s -2 %s 2Q%s 6 %s 12Z" % (64 + sgn * 10, 64 + sgn * 22, 64 + sgn * 34,
                                                          64 + sgn * 26, 64 + sgn * 12), f="url(#fr)", s=OUT, w=2)
        a.save("ui/frame_grade_%d.svg" % g)


def bars():
    a = Art(256, 28, note="bar background; 9-slice margins 14 px")
    a.path(rrect_path(2, 2, 252, 24, 12), f="#120d27", s=OUT, w=3)
    a.path(rrect_path(5, 5, 246, 18, 9), f="#2a2148", s=None)
    a.path(rrect_path(6, 15, 244, 7, 4), f="#0f0b1f", s=None, op=0.5)
    a.save("ui/bar_bg.svg")
    for name, stops in (("exp", ("#b8f0ff", "#4fc8ff", "#1f7ac8")), ("hp", ("#ffb0b0", "#ff4d5e", "#a3203a"))):
        a = Art(256, 28, note="bar fill laid over bar_bg; crops from the left")
        a.lin("f", [(0, stops[0]), (0.5, stops[1]), (1, stops[2])], 0, 0, 0, 1)
        a.path(rrect_path(5, 5, 246, 18, 9), f="url(#f)", s=None)
        a.path(rrect_path(9, 7, 238, 5, 2.5), f="#ffffff", s=None, op=0.4)
        a.save("ui/bar_fill_%s.svg" % name)


def joystick():
    a = Art(192, 192, note="joystick base 96x96 units")
    a.circ(96, 96, 90, f="#120d27", s=OUT, w=3, fop=0.45)
    a.circ(96, 96, 84, f=None, s="#fff8ec", w=3, op=0.35)
    a.circ(96, 96, 46, f=None, s="#fff8ec", w=2, op=0.15)
    for ang in (0, 90, 180, 270):
        r = math.radians(ang)
        cx, cy = 96 + 68 * math.cos(r), 96 + 68 * math.sin(r)
        p = [(cx + 9 * math.cos(r), cy + 9 * math.sin(r)),
             (cx + 7 * math.cos(r + 2.1), cy + 7 * math.sin(r + 2.1)),
             (cx + 7 * math.cos(r - 2.1), cy + 7 * math.sin(r - 2.1))]
        a.poly(p, f="#fff8ec", s=None, op=0.55)
    a.save("ui/joystick_base.svg")
    a = Art(88, 88, note="joystick knob 44x44 units")
    a.circ(44, 47, 40, f="#0f0b1f", s=None, op=0.35)
    a.circ(44, 44, 38, f=a.mat("steel"), s=OUT, w=3)
    a.circ(44, 44, 26, f=a.mat("amber"), s=OUT, w=2.4)
    a.ell(34, 30, 12, 7, f="#ffffff", s=None, op=0.5, rot=-30)
    a.save("ui/joystick_knob.svg")


def toggles():
    for on in (True, False):
        a = Art(112, 56, note="toggle %s" % ("on" if on else "off"))
        a.path(rrect_path(3, 6, 106, 46, 23), f=a.mat("amber" if on else "darkstone", "tb"), s=OUT, w=3)
        a.path(rrect_path(10, 12, 92, 14, 7), f="#ffffff", s=None, op=0.18)
        cx = 84 if on else 28
        a.circ(cx, 29, 19, f=a.mat("fur_white"), s=OUT, w=2.6)
        a.ell(cx - 6, 22, 7, 4, f="#ffffff", s=None, op=0.8, rot=-30)
        a.save("ui/toggle_%s.svg" % ("on" if on else "off"))


def slider():
    a = Art(256, 24, note="slider track; 9-slice margins 12 px")
    a.path(rrect_path(2, 4, 252, 16, 8), f="#120d27", s=OUT, w=2.6)
    a.path(rrect_path(5, 12, 246, 6, 3), f="#0f0b1f", s=None, op=0.6)
    a.save("ui/slider_track.svg")
    a = Art(256, 24, note="slider fill laid over slider_track; crops from the left")
    a.path(rrect_path(5, 7, 246, 10, 5), f=a.mat("amber", "tb"), s=None)
    a.path(rrect_path(8, 8, 240, 3, 1.5), f="#ffffff", s=None, op=0.4)
    a.save("ui/slider_fill.svg")
    a = Art(48, 48, note="slider knob 24x24 units")
    a.circ(24, 26, 20, f="#0f0b1f", s=None, op=0.35)
    a.circ(24, 24, 19, f=a.mat("gold"), s=OUT, w=2.6)
    a.circ(24, 24, 8, f=a.mat("ember"), s=OUT, w=1.8)
    a.ell(17, 16, 6, 3.4, f="#ffffff", s=None, op=0.6, rot=-30)
    a.save("ui/slider_knob.svg")


def ribbon():
    a = Art(480, 96, note="popup header ribbon; the flat middle holds the title; ends 72 px")
    a.path("M70 30L6 34L30 58L6 82L86 78Z", f=a.mat("crimson"), s=OUT, w=3)
    a.path("M410 30L474 34L450 58L474 82L394 78Z", f=a.mat("crimson"), s=OUT, w=3)
    a.path("M70 62L86 78L86 62Z M410 62L394 78L394 62Z", f="#5a1424", s=OUT, w=2.4)
    a.path("M56 14Q240 4 424 14V66Q240 56 56 66Z", f=a.mat("crimson", "tb"), s=OUT, w=3)
    a.path("M62 22Q240 12 418 22", s=a.mat("gold"), w=3)
    a.path("M62 58Q240 48 418 58", s=a.mat("gold"), w=3)
    a.path("M70 26Q240 17 410 26", s="#ffffff", w=2, op=0.25)
    a.save("ui/ribbon.svg")


def ad_card():
    a = Art(320, 200, note="rewarded-ad card frame; content goes in the middle")
    inner = a.lin("in", [(0, "#2c2150"), (1, "#17112d")])
    framed_panel(a, 3, 3, 314, 194, 18, 10, inner, "amber", corner=False)
    # film perforations along the top and bottom
    for x in range(40, 300, 24):
        a.rect(x, 17, 10, 6, rx=2, f="#fff8ec", s=None, op=0.12)
        a.rect(x, 177, 10, 6, rx=2, f="#fff8ec", s=None, op=0.12)
    # play badge in the corner
    a.circ(30, 30, 22, f=a.mat("red"), s=OUT, w=3)
    a.path("M24 19L41 30L24 41Z", f="#fff8ec", s=OUT, w=2)
    a.ell(24, 19, 8, 4, f="#ffffff", s=None, op=0.35, rot=-30)
    a.save("ui/ad_card.svg")


def docks():
    """lobby window buttons, drawn like the icon_* set"""
    # inventory: a backpack
    a = Art(64, 64, note="dock icon 32x32 units: inventory backpack")
    a.path("M22 16Q22 6 32 6Q42 6 42 16", s=OUT, w=7)
    a.path("M22 16Q22 6 32 6Q42 6 42 16", s="#8a5a36", w=3.4)
    a.path(rrect_path(12, 14, 40, 44, 10), f=a.mat("leather"), w=2.6)
    a.path(rrect_path(4, 30, 10, 20, 4), f=a.mat("darkleather"), w=2)
    a.path(rrect_path(50, 30, 10, 20, 4), f=a.mat("darkleather"), w=2)
    a.path(rrect_path(19, 38, 26, 16, 4), f=a.mat("darkleather"), w=2)
    a.path("M12 30Q12 14 32 14Q52 14 52 30V34Q32 40 12 34Z", f=a.mat("fur_brown"), w=2.4)
    a.path("M32 36V44", s=OUT, w=5)
    a.path("M32 36V44", s="#8a5a36", w=2.4)
    a.rect(27.5, 40, 9, 8, rx=1.6, f=a.mat("gold"), w=1.8)
    a.path("M17 24Q20 17 30 16", s="#ffffff", w=2.2, op=0.6)
    a.save("ui/dock_inventory.svg")
    # summon: a magic portal with a crystal
    a = Art(64, 64, note="dock icon 32x32 units: summoning portal")
    a.circ(32, 34, 27, f=a.mat("stone"), w=2.6)
    a.circ(32, 34, 19, f=a.rad("portal", [(0, "#ffffff"), (0.25, "#dcb4ff"), (0.7, "#6f55aa"), (1, "#271d4a")]),
           w=2)
    for i in range(3):
        st = math.radians(i * 120)
        p = [(32 + 17 * (1 - k / 6.0) * math.cos(st + k * 0.45), 34 + 17 * (1 - k / 6.0) * math.sin(st + k * 0.45))
             for k in range(7)]
        a.pline(p, s="#fff8ec", w=1.8, op=0.8)
    for x, y in ring_pts(32, 34, 23, 8, -90):
        a.circ(x, y, 1.7, f="#8fe0ff", s=None)
    a.poly([(32, 14), (39, 28), (32, 44), (25, 28)], f=a.mat("pink"), w=2)
    a.path("M32 14V44M25 28H39", s="#c2408a", w=1.1)
    a.poly([(31.5, 17), (28, 27), (31.5, 27)], f="#ffffff", s=None, op=0.6)
    a.path("M12 24Q16 14 26 10", s="#ffffff", w=2, op=0.55)
    sparkle(a, 52, 10, 5.4, "#ffffff")
    a.save("ui/dock_summon.svg")
    # pet: an egg with a paw print
    a = Art(64, 64, note="dock icon 32x32 units: pet egg with a paw print")
    a.path("M32 4Q52 4 54 36Q54 60 32 60Q10 60 10 36Q12 4 32 4Z", f=a.mat("linen"), w=2.6)
    a.path("M10.5 40Q20 34 26 40Q32 46 38 40Q44 34 53.5 40", s="#a89876", w=1.6)
    a.ell(32, 42, 9, 7, f=a.mat("fox"), w=2)
    for x, y in ((21, 30), (28, 25), (36, 25), (43, 30)):
        a.ell(x, y, 3.6, 4.4, f=a.mat("fox"), w=1.8)
    a.path("M17 20Q21 10 30 8", s="#ffffff", w=2.4, op=0.65)
    sparkle(a, 54, 10, 4.4, "#ffe6a8")
    a.save("ui/dock_pet.svg")
    # shop: a striped awning over a coin bag
    a = Art(64, 64, note="dock icon 32x32 units: shop awning and coin bag")
    a.path("M6 18L12 6H52L58 18Z", f=a.mat("crimson"), w=2.4)
    for i in range(5):
        x = 6 + i * 10.4
        a.path("M%s 18L%s 6H%sL%s 18Z" % (f1(x + 5.2), f1(x + 7.6), f1(x + 11.8), f1(x + 10.4)), f="#fff8ec", s=None, op=0.9)
    a.path("M6 18L12 6H52L58 18Z", f=None, w=2.4)
    a.path("M6 18Q11 24 16.4 18Q21.6 24 26.8 18Q32 24 37.2 18Q42.4 24 47.6 18Q52.8 24 58 18", f=a.mat("crimson"), w=2)
    a.path("M26 30Q14 38 14 48Q14 58 32 58Q50 58 50 48Q50 38 38 30Z", f=a.mat("leather"), w=2.4)
    a.path("M25 30L22 24L28 26L32 22L36 26L42 24L39 30Z", f=a.mat("leather"), w=2)
    a.path("M25 30Q32 33 39 30", s=OUT, w=4.4)
    a.path("M25 30Q32 33 39 30", s="#ffc94a", w=2)
    coin(a, 32, 46, 8.4, w=1.8)
    a.ell(20, 42, 2, 4, f="#ffffff", s=None, op=0.35, rot=20)
    a.save("ui/dock_shop.svg")
    # pass: a ticket with a star
    a = Art(64, 64, note="dock icon 32x32 units: pass ticket with a star")
    a.open("rotate(-12 32 32)")
    t = "M8 16H56V26Q51 26 51 32Q51 38 56 38V48H8V38Q13 38 13 32Q13 26 8 26Z"
    a.path(t, f=a.mat("amber"), w=2.6)
    for y in range(20, 46, 6):
        a.path("M44 %sV%s" % (y, y + 3), s="#9a4a18", w=1.8)
    a.poly(star_pts(27, 32, 11, 4.8), f=a.mat("gold"), w=2)
    a.poly(star_pts(27, 32, 5, 2.2), f="#fff8ec", s=None, op=0.8)
    a.path("M12 20H40", s="#ffffff", w=2, op=0.55)
    a.close()
    sparkle(a, 52, 8, 5, "#ffffff")
    a.save("ui/dock_pass.svg")
    # skill: a spell book
    a = Art(64, 64, note="dock icon 32x32 units: spell book")
    a.path("M14 10H50Q54 10 54 14V52Q54 56 50 56H14Z", f=a.mat("linen"), w=2.4)
    a.path("M48 14V52", s="#a89876", w=1.2)
    a.path(rrect_path(8, 6, 40, 52, 4), f=a.mat("violet"), w=2.6)
    a.path("M14 6V58", s=OUT, w=2)
    for x, y in ((8, 6), (48, 6), (8, 58), (48, 58)):
        sx, sy = (1 if x < 32 else -1), (1 if y < 32 else -1)
        a.poly([(x, y), (x + 9 * sx, y), (x, y + 9 * sy)], f=a.mat("gold"), w=1.6)
    a.circ(31, 32, 12, f=a.rad("rune", [(0, "#fff8ec"), (0.5, "#dcb4ff", 0.8), (1, "#b36bff", 0)]), s=None)
    a.poly(star_pts(31, 32, 10, 4.2, 5), f=a.mat("gold"), w=1.8)
    a.circ(31, 32, 14, f=None, s="#ffc94a", w=1.4, op=0.8)
    a.path("M18 12Q26 9 36 10", s="#ffffff", w=2, op=0.55)
    sparkle(a, 54, 8, 5, "#ffffff")
    a.save("ui/dock_skill.svg")


if __name__ == "__main__":
    title_bg()
    lobby_bg()
    logo_emblem()
    panel()
    button("button_primary", "amber", "#9a4a18", "amber")
    button("button_secondary", "slate", "#262b3d", "slate")
    button("button_danger", "crimson", "#5a1424", "red")
    round_button("button_close", "crimson", "#5a1424", glyph_x)
    round_button("button_back", "slate", "#262b3d", glyph_back)
    icons()
    currencies()
    frames()
    bars()
    joystick()
    toggles()
    slider()
    ribbon()
    ad_card()
    docks()
