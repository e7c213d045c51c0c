import random
from lib import *


def gem(path_, size, mat, dark):
    a = Art(size, size, note="experience gem")
    s = size / 20.0
    a.open("scale(%s)" % f1(s)) if s != 1 else None
    a.ell(10, 17.6, 5.5, 1.6, f="#0f0b1f", s=None, op=0.3)
    a.poly([(10, 1.5), (16.5, 7), (10, 17.5), (3.5, 7)], f=a.mat(mat), w=1.6)
    a.path("M3.5 7H16.5M7 7L10 17.5L13 7M7 7L10 1.5L13 7", s=dark, w=0.8, op=0.8)
    a.poly([(10, 2.6), (12.4, 6.4), (7.6, 6.4)], f="#ffffff", s=None, op=0.55)
    sparkle(a, 15.5, 3.5, 2.6, "#ffffff", 0.9)
    if s != 1:
        a.close()
    a.save(path_)


def potion():
    a = Art(24, 28, note="health potion")
    a.ell(12, 26, 7, 1.6, f="#0f0b1f", s=None, op=0.3)
    a.path("M9 3H15V9Q21 11.5 21 18Q21 25 12 25Q3 25 3 18Q3 11.5 9 9Z", f=a.mat("glass"), w=1.6)
    a.path("M4.2 16.5Q12 14 19.8 16.5Q20 24 12 24Q4 24 4.2 16.5Z", f=a.mat("red"), s=None)
    a.path("M9 3H15V9Q21 11.5 21 18Q21 25 12 25Q3 25 3 18Q3 11.5 9 9Z", f=None, w=1.6)
    a.rect(8.5, 1, 7, 3.6, rx=1, f=a.mat("wood"), w=1.3)
    a.ell(7.6, 14, 1.6, 3, f="#ffffff", s=None, op=0.7, rot=25)
    a.path("M10.5 17.5H13.5M12 16V19", s="#ffffff", w=1.4)
    a.save("battle/potion.svg")


def loot_box():
    a = Art(36, 32, note="in-battle loot box")
    a.ell(18, 29.5, 15, 2.4, f="#0f0b1f", s=None, op=0.35)
    a.path("M3 14H33V27Q33 29 31 29H5Q3 29 3 27Z", f=a.mat("wood"), w=1.8)
    a.path("M3 14Q3 4 18 4Q33 4 33 14Z", f=a.mat("wood"), w=1.8)
    a.path("M3 19H33", s="#5e3a1f", w=1.1)
    for x in (8, 28):
        a.path("M%s 4.6Q%s 9 %s 14V29" % (x, x - 0.6 if x < 18 else x + 0.6, x), s=OUT, w=3.6)
        a.path("M%s 4.6Q%s 9 %s 14V29" % (x, x - 0.6 if x < 18 else x + 0.6, x), s="#ffc94a", w=2)
    a.path("M3 14H33", s=OUT, w=3.2)
    a.path("M3 14H33", s="#ffc94a", w=1.6)
    a.rect(14.5, 11, 7, 8, rx=1.4, f=a.mat("gold"), w=1.4)
    a.circ(18, 14.4, 1.1, f=OUT, s=None)
    a.path("M6 8Q9 5.6 13 5.2", s="#ffffff", w=1.3, op=0.55)
    sparkle(a, 30.5, 4.5, 3.2, "#ffe6a8", 0.95)
    a.save("battle/loot_box.svg")


def coin(a, cx, cy, r, w=1.6):
    a.circ(cx, cy, r, f=a.mat("gold"), w=w)
    a.circ(cx, cy, r * 0.68, f=None, s="#c0821e", w=w * 0.7)
    a.path("M%s %sL%s %sL%s %sL%s %sZ" % (cx, cy - r * 0.42, cx + r * 0.3, cy, cx, cy + r * 0.42, cx - r * 0.3, cy),
           f="#fff0a8", s="#c0821e", w=w * 0.5)
    a.path("M%s %sQ%s %s %s %s" % (cx - r * 0.7, cy - r * 0.1, cx - r * 0.6, cy - r * 0.6, cx - r * 0.1, cy - r * 0.72),
           s="#ffffff", w=w * 0.8, op=0.7)


def coin_drop():
    a = Art(20, 20, note="coin pick-up")
    a.ell(10, 18, 6, 1.5, f="#0f0b1f", s=None, op=0.3)
    coin(a, 10, 9.5, 7.5)
    sparkle(a, 16.5, 3, 2.4, "#ffffff", 0.9)
    a.save("battle/coin_drop.svg")


def vial(a, cx, cy, sc=1.0, liquid="ice", lw=1.0):
    a.open("translate(%s %s) scale(%s)" % (f1(cx), f1(cy), f1(sc)))
    a.path("M-2.6 -8H2.6V-3.6Q6.5 -1.5 6.5 3Q6.5 8.6 0 8.6Q-6.5 8.6 -6.5 3Q-6.5 -1.5 -2.6 -3.6Z", f=a.mat("glass"), w=1.5 * lw)
    a.path("M-5.6 2Q0 0.4 5.6 2Q5.8 7.8 0 7.8Q-5.8 7.8 -5.6 2Z", f=a.mat(liquid), s=None)
    a.path("M-2.6 -8H2.6V-3.6Q6.5 -1.5 6.5 3Q6.5 8.6 0 8.6Q-6.5 8.6 -6.5 3Q-6.5 -1.5 -2.6 -3.6Z", f=None, w=1.5 * lw)
    a.rect(-3.2, -10, 6.4, 3, rx=1, f=a.mat("linen"), w=1.2 * lw)
    a.ell(-3.4, 1.6, 1, 2, f="#ffffff", s=None, op=0.75, rot=20)
    a.close()


def holy_water_drop():
    a = Art(20, 24, note="holy water pick-up")
    a.circ(10, 13, 9.5, f=a.rad("halo", [(0, "#bfe6ff", 0.7), (1, "#bfe6ff", 0)]), s=None)
    a.ell(10, 22.4, 5.5, 1.3, f="#0f0b1f", s=None, op=0.3)
    vial(a, 10, 12.5)
    sparkle(a, 16.6, 4.5, 2.6, "#ffffff", 0.95)
    a.save("battle/holy_water_drop.svg")


def pouch(a, cx, cy, sc=1.0, lw=1.0):
    a.open("translate(%s %s) scale(%s)" % (f1(cx), f1(cy), f1(sc)))
    a.path("M-3 -5Q-9 -2 -9 4Q-9 9 0 9Q9 9 9 4Q9 -2 3 -5Z", f=a.mat("violet"), w=1.5 * lw)
    a.path("M-3.6 -5.4L-5.6 -9L-1.6 -7.6L0 -10L1.6 -7.6L5.6 -9L3.6 -5.4Z", f=a.mat("violet"), w=1.3 * lw)
    a.path("M-3.6 -5.2Q0 -3.8 3.6 -5.2", s=a.mat("gold"), w=1.8 * lw)
    a.ell(-4.4, 0, 1.4, 2.6, f="#ffffff", s=None, op=0.35, rot=20)
    a.close()


def fairy_dust_drop():
    a = Art(24, 24, note="fairy dust pick-up")
    a.circ(12, 13, 11, f=a.rad("halo", [(0, "#ffb3e6", 0.6), (1, "#ffb3e6", 0)]), s=None)
    a.ell(12, 22.4, 6, 1.3, f="#0f0b1f", s=None, op=0.3)
    pouch(a, 12, 12.5)
    for x, y, r, c in ((19, 4.5, 2.8, "#ffffff"), (4.2, 6, 2, "#ffd6f4"), (20, 14, 1.6, "#ffe6a8"), (6.5, 2.6, 1.2, "#ffffff")):
        sparkle(a, x, y, r, c, 0.95)
    a.save("battle/fairy_dust_drop.svg")


def arrow():
    a = Art(40, 10, note="arrow projectile, flying right, pivot centre")
    a.path("M3 5H31", s=OUT, w=3.4)
    a.path("M3 5H31", s="#c99a63", w=1.6)
    a.path("M1 1.5L8 5L1 8.5L4 5Z", f=a.mat("crimson"), w=1.2)
    a.path("M5 2L11 5L5 8L7.4 5Z", f="#fff4e6", w=1)
    a.path("M30 1.6L39 5L30 8.4L31.6 5Z", f=a.mat("steel"), w=1.3)
    a.save("battle/arrow.svg")


def hit_spark():
    a = Art(48, 48, note="hit spark, pivot centre")
    a.circ(24, 24, 20, f=a.rad("glow", [(0, "#ffe6a8", 0.8), (1, "#ff9a3c", 0)]), s=None)
    a.poly(star_pts(24, 24, 22, 6, n=8, rot=-90), f="#ff9a3c", s=None, op=0.85)
    a.poly(star_pts(24, 24, 16, 5, n=8, rot=-67.5), f="#ffd07a", s=None)
    a.poly(star_pts(24, 24, 11, 4, n=4, rot=-90), f="#ffffff", s=None)
    a.circ(24, 24, 4, f="#ffffff", s=None)
    a.save("battle/hit_spark.svg")


def slash():
    a = Art(96, 64, note="melee slash arc, swinging to the right, pivot centre")
    d = "M8 60Q74 64 90 28Q95 13 84 2Q86 24 68 38Q46 54 8 60Z"
    a.path(d, f=a.lin("sl", [(0, "#ff9a3c", 0), (0.5, "#ffd07a", 0.85), (1, "#ffffff", 1)], 0, 1, 1, 0), s=None)
    a.path("M34 58Q70 58 84 30Q89 18 84 7Q84 26 68 40Q54 52 34 58Z", f="#ffffff", s=None, op=0.85)
    a.save("battle/slash.svg")


def shadow():
    a = Art(48, 16, note="soft shadow under characters, pivot centre")
    a.ell(24, 8, 23, 7.5, f=a.rad("sh", [(0, "#0f0b1f", 0.55), (0.6, "#0f0b1f", 0.35), (1, "#0f0b1f", 0)]), s=None)
    a.save("battle/shadow.svg")


GRASS = "#3e5b3b"


def tuft(a, x, y, s, col):
    a.path("M%s %sL%s %sM%s %sL%s %sM%s %sL%s %s" % (
        x, y, x - 2.2 * s, y - 5 * s, x, y, x + 0.4 * s, y - 6.5 * s, x, y, x + 2.8 * s, y - 4.6 * s),
        s=col, w=1.6 * s)


def ground(idx):
    a = Art(256, 256, note="seamless ground tile 256x256; edges are plain base grass so all four tiles tile together")
    rnd = random.Random(100 + idx)
    a.rect(0, 0, 256, 256, f=GRASS, s=None)
    # soft colour variation, kept away from the edges
    for i in range(5):
        x, y = rnd.uniform(50, 206), rnd.uniform(50, 206)
        a.path(blob(x, y, rnd.uniform(22, 40), rnd.uniform(16, 30), n=9, jitter=0.2, seed=idx * 10 + i),
               f=rnd.choice(["#446540", "#395536", "#42603c"]), s=None, op=0.8)
    if idx == 2:
        a.path(blob(128, 132, 66, 48, n=12, jitter=0.16, seed=31), f="#5b4532", s=None)
        a.path(blob(128, 128, 56, 38, n=12, jitter=0.16, seed=32), f="#6e553c", s=None)
        a.path(blob(120, 122, 30, 18, n=10, jitter=0.2, seed=33), f="#7c6044", s=None, op=0.8)
        for i in range(14):
            x, y = rnd.uniform(84, 172), rnd.uniform(100, 160)
            r = rnd.uniform(1.5, 3.5)
            a.ell(x, y, r, r * 0.75, f=rnd.choice(["#8c8f9c", "#6f7282", "#a07448"]), s="#2b2b38", w=0.8)
    if idx == 3:
        for i in range(7):
            x, y = rnd.uniform(30, 226), rnd.uniform(30, 226)
            r = rnd.uniform(4, 8)
            a.ell(x, y + 1.5, r * 1.1, r * 0.6, f="#2a3d28", s=None, op=0.6)
            a.ell(x, y, r, r * 0.7, f=a.mat("stone"), s=OUT, w=1.2)
            a.ell(x - r * 0.3, y - r * 0.25, r * 0.4, r * 0.2, f="#ffffff", s=None, op=0.3)
        for i in range(12):
            x, y = rnd.uniform(20, 236), rnd.uniform(20, 236)
            ang = rnd.uniform(0, 180)
            a.ell(x, y, 3.4, 1.6, f=rnd.choice(["#d9792a", "#c2493f", "#e8a040"]), s=None, op=0.85, rot=ang)
    # grass tufts, batched into one path per colour
    n = 34 if idx != 2 else 22
    batches = {}
    def add(key, d):
        batches.setdefault(key, []).append(d)
    def tuft_d(x, y, s):
        return "M%s %sL%s %sM%s %sL%s %sM%s %sL%s %s" % tuple(f1(v) for v in (
            x, y, x - 2.2 * s, y - 5 * s, x, y, x + 0.4 * s, y - 6.5 * s, x, y, x + 2.8 * s, y - 4.6 * s))
    for i in range(n):
        x, y = rnd.uniform(12, 244), rnd.uniform(16, 244)
        if idx == 2 and (x - 128) ** 2 / 70 ** 2 + (y - 130) ** 2 / 52 ** 2 < 1:
            continue
        s = rnd.uniform(0.8, 1.4)
        add(("#2c452c", 2), tuft_d(x, y, s))
        add((rnd.choice(["#5f8a4a", "#6a9450", "#557f44"]), 1.6), tuft_d(x + 1, y - 0.6, s * 0.9))
    for (col, w), ds in batches.items():
        a.path("".join(ds), s=col, w=w)
    if idx == 1:
        petals = {}
        for i in range(16):
            x, y = rnd.uniform(14, 242), rnd.uniform(14, 242)
            c = rnd.choice(["#ffe6a8", "#d9c8ff", "#ffb3c8", "#ffffff"])
            for k in range(5):
                ang = math.radians(k * 72)
                cx, cy = x + 2 * math.cos(ang), y + 2 * math.sin(ang)
                petals.setdefault(c, []).append("M%s %sa1.4 1.4 0 1 0 2.8 0a1.4 1.4 0 1 0 -2.8 0Z" % (f1(cx - 1.4), f1(cy)))
            petals.setdefault("#ff9a3c", []).append("M%s %sa1.2 1.2 0 1 0 2.4 0a1.2 1.2 0 1 0 -2.4 0Z" % (f1(x - 1.2), f1(y)))
        for c, ds in petals.items():
            a.path("".join(ds), f=c, s=None)
    a.save("battle/ground_%d.svg" % idx)


def base_shadow(a, cx, cy, rx, ry):
    a.ell(cx, cy, rx, ry, f=a.rad("bs", [(0, "#0f0b1f", 0.5), (1, "#0f0b1f", 0)]), s=None)


def rock(idx):
    if idx == 0:
        a = Art(48, 40, note="rock obstacle, pivot at bottom centre")
        base_shadow(a, 24, 34, 22, 6)
        a.path("M5 33Q3 20 12 12Q20 5 30 7Q42 10 44 22Q46 31 40 34Q24 38 5 33Z", f=a.mat("stone"), w=2)
        a.path("M14 20L20 26L18 32M32 14L30 22", s="#565867", w=1.3)
        a.path("M10 14Q18 4 30 6.5Q26 10 20 10Q14 12 10 14Z", f=a.mat("moss"), w=1.4)
        a.ell(14, 18, 4, 2, f="#ffffff", s=None, op=0.3, rot=-30)
    else:
        a = Art(72, 52, note="rock cluster obstacle, pivot at bottom centre")
        base_shadow(a, 36, 45, 34, 7)
        a.path("M40 45Q38 30 48 24Q58 20 64 28Q70 36 66 45Q52 48 40 45Z", f=a.mat("darkstone"), w=2)
        a.path("M6 44Q3 28 14 18Q24 8 36 11Q48 15 48 30Q49 42 42 46Q24 50 6 44Z", f=a.mat("stone"), w=2)
        a.path("M20 22L26 30L23 40M36 18L33 26", s="#565867", w=1.3)
        a.path("M12 20Q22 8 36 11Q30 15 22 15Q16 17 12 20Z", f=a.mat("moss"), w=1.4)
        a.ell(17, 25, 5, 2.4, f="#ffffff", s=None, op=0.3, rot=-30)
        a.path("M52 46Q50 40 56 38Q62 38 62 46Z", f=a.mat("stone"), w=1.6)
    a.save("battle/rock_%d.svg" % idx)


def ruin(idx):
    st = None
    if idx == 0:
        a = Art(48, 88, note="broken pillar obstacle, pivot at bottom centre")
        base_shadow(a, 24, 80, 22, 6)
        a.rect(6, 70, 36, 12, rx=2, f=a.mat("stone"), w=2)
        a.path("M11 70V22L15 18L19 24L24 14L29 21L33 17L37 22V70Z", f=a.mat("stone", "lr"), w=2)
        for x in (17, 24, 31):
            a.line(x, 28, x, 68, s="#565867", w=1.3)
        a.rect(8, 64, 32, 6, rx=1, f=a.mat("stone"), w=1.6)
        a.path("M12 30Q6 40 12 50Q8 58 12 66", s=OUT, w=3.4)
        a.path("M12 30Q6 40 12 50Q8 58 12 66", s="#5f8f45", w=1.8)
        for x, y in ((9, 38), (10, 48), (10, 58), (13, 32)):
            a.ell(x, y, 3, 1.8, f=a.mat("leaf"), w=1, rot=-30)
        a.path("M26 44L30 50L28 56", s="#565867", w=1.2)
    else:
        a = Art(104, 72, note="crumbled wall obstacle, pivot at bottom centre")
        base_shadow(a, 52, 64, 50, 7)
        a.path("M6 64V30L12 26L16 30L20 22L26 28V20Q26 8 40 6Q54 8 54 20V34L60 30L66 36L72 32L78 38L86 34L92 40L98 38V64Z",
               f=a.mat("stone"), w=2)
        a.path("M32 64V24Q32 14 40 14Q48 14 48 24V64Z", f="#231c33", w=1.8)
        for y in (40, 52):
            a.line(6, y, 32, y, s="#565867", w=1.2)
            a.line(48, y, 98, y, s="#565867", w=1.2)
        for x, y in ((18, 40), (12, 52), (24, 52), (60, 46), (72, 40), (84, 52), (66, 58)):
            a.line(x, y - 12 if y == 52 else y, x, y, s="#565867", w=1.2)
        a.path("M60 34Q64 26 72 32Q80 28 86 34Q76 38 68 38Q62 38 60 34Z", f=a.mat("moss"), w=1.4)
        a.path("M50 10Q58 18 54 30", s=OUT, w=3)
        a.path("M50 10Q58 18 54 30", s="#5f8f45", w=1.6)
        for x, y in ((55, 16), (56, 24)):
            a.ell(x, y, 3, 1.8, f=a.mat("leaf"), w=1, rot=30)
        a.rect(70, 58, 14, 8, rx=1.5, f=a.mat("stone"), w=1.6)
        a.ell(30, 12, 5, 2, f="#ffffff", s=None, op=0.3, rot=-25)
    a.save("battle/ruin_%d.svg" % idx)


def tree(idx):
    if idx == 0:
        a = Art(96, 128, note="oak tree obstacle, pivot at trunk base")
        base_shadow(a, 48, 118, 40, 8)
        a.path("M40 120Q42 96 40 80H56Q54 96 58 120Q48 124 40 120Z", f=a.mat("bark" if "bark" in MATS else "wood"), w=2)
        a.path("M44 84Q46 100 44 116", s="#33241a", w=1.3)
        a.path("M36 120Q40 114 44 116M58 120Q54 114 52 116", s=OUT, w=2)
        a.path(blob(48, 52, 42, 38, n=14, jitter=0.1, seed=3), f=a.mat("pine"), w=2.4)
        for cx, cy, rx, ry, sd in ((30, 42, 20, 17, 11), (60, 30, 22, 17, 12), (66, 60, 20, 15, 13), (36, 66, 18, 12, 14)):
            a.path(blob(cx, cy, rx, ry, n=10, jitter=0.14, seed=sd), f=a.mat("oak"), w=1.8)
        a.path("M16 40Q22 24 38 20", s="#c2dc7e", w=2.4, op=0.55)
        a.path("M48 20Q60 14 72 18", s="#ffc46b", w=2.2, op=0.45)
        for x, y in ((24, 58), (70, 44), (52, 76)):
            a.circ(x, y, 2.4, f=a.mat("crimson"), w=0.9)
    else:
        a = Art(80, 136, note="pine tree obstacle, pivot at trunk base")
        base_shadow(a, 40, 126, 32, 7)
        a.rect(35, 100, 10, 26, rx=2, f=a.mat("wood", "lr"), w=2)
        pine = a.mat("pine")
        for top, bot, half in ((6, 46, 18), (26, 72, 26), (48, 100, 34), (70, 112, 38)):
            pass
        for top, bot, half in ((58, 110, 36), (34, 84, 28), (12, 58, 20)):
            a.path("M40 %sL%s %sQ40 %s %s %sZ" % (top, 40 + half, bot, bot + 6, 40 - half, bot), f=pine, w=2.2)
            a.path("M40 %sL%s %s" % (top + 4, 40 - half * 0.6, bot - 8), s="#7fb07a", w=2, op=0.5)
    a.save("battle/tree_%d.svg" % idx)


def vignette():
    a = Art(1280, 720, note="damage flash vignette; clear centre, red edges")
    g = ('<radialGradient id="vg" cx="640" cy="360" r="760" gradientUnits="userSpaceOnUse" '
         'gradientTransform="translate(640 360) scale(1 0.62) translate(-640 -360)">'
         '<stop offset="0.45" stop-color="#ff2a3a" stop-opacity="0"/>'
         '<stop offset="0.8" stop-color="#ff2a3a" stop-opacity="0.35"/>'
         '<stop offset="1" stop-color="#b0102a" stop-opacity="0.8"/></radialGradient>')
    a.defs["vg"] = g
    a.rect(0, 0, 1280, 720, f="url(#vg)", s=None)
    a.save("battle/vignette.svg")


if __name__ == "__main__":
    MATS["oak"] = ("#8fb861", "#5a8646", "#335a35")
    MATS.setdefault("bark", ("#8a6a4a", "#5e4330", "#33241a"))
    gem("battle/gem_0.svg", 20, "green", "#23874a")
    gem("battle/gem_1.svg", 22, "blue", "#2367b8")
    gem("battle/gem_2.svg", 24, "red", "#a3203a")
    potion(); loot_box(); coin_drop(); holy_water_drop(); fairy_dust_drop()
    arrow(); hit_spark(); slash(); shadow()
    for i in range(4):
        ground(i)
    for i in range(2):
        rock(i); ruin(i); tree(i)
    vignette()
