"""In-battle loot box popup: the four box tiers closed and open, the light burst behind an
opened box and the HP result icon. Writes data/art/lootbox/."""
from lib import *
from gen_skills import heart, plus, glow

# tier -> body material, band material, band ink, lock material, gem colour, glow colour
TIERS = dict(
    WoodenBox=("wood", "iron", "#5d6677", "iron", None, "#ffc46b"),
    IronBox=("steel", "darkstone", "#30313d", "steel", "#4fb3ff", "#bfefff"),
    GoldenBox=("gold", "crimson", "#8a1f33", "gold", "#ff4d5e", "#fff0a8"),
    CrystalBox=("purple", "gold", "#c0821e", "gold", "#8fe0ff", "#e6c8ff"),
)

BODY = "M22 64H122V108Q122 114 116 114H28Q22 114 22 108Z"
LID = "M18 66V48Q18 26 72 24Q126 26 126 48V66Z"
LID_BACK = "M20 56H124L116 14Q72 2 28 14Z"


def lid_y(x):
    """top of the closed lid's dome at x (the quadratic curves of LID)"""
    t = math.sqrt(max(0.0, min(1.0, (72 - abs(x - 72) - 18) / 54.0)))
    return (1 - t) ** 2 * 48 + 2 * (1 - t) * t * 26 + t * t * 24


def bands(a, tier, lid_open):
    body, band, ink, lock, gem, _ = TIERS[tier]
    for x in (42, 102):
        a.rect(x - 6, 64, 12, 50, f=a.mat(band, "lr"), w=2)
        if not lid_open:
            a.poly([(x - 6, 66), (x - 6, lid_y(x - 6)), (x + 6, lid_y(x + 6)), (x + 6, 66)], f=a.mat(band, "lr"), w=2)
    a.rect(20, 62, 104, 8, rx=2, f=a.mat(band, "tb"), w=2)
    for x in (26, 42, 58, 86, 102, 118):
        a.circ(x, 66, 1.6, f=ink, s=None)
    if tier in ("IronBox", "GoldenBox", "CrystalBox"):
        for x, y in ((28, 108), (116, 108), (28, 76), (116, 76)):
            a.circ(x, y, 2.4, f=a.mat(lock), w=1.2)


def lock_plate(a, tier, hanging):
    body, band, ink, lock, gem, _ = TIERS[tier]
    y = 70 if hanging else 60
    a.path(rrect_path(61, y, 22, 22, 4), f=a.mat(lock), w=2)
    if gem:
        a.poly([(72, y + 4), (78, y + 10), (72, y + 16), (66, y + 10)], f=gem, s=OUT, w=1.4)
        a.poly([(72, y + 5.5), (75, y + 9), (72, y + 9)], f="#ffffff", s=None, op=0.7)
    else:
        a.circ(72, y + 9, 3, f=OUT, s=None)
        a.path("M72 %sV%s" % (y + 11, y + 17), s=OUT, w=2.6)


def crystal_crown(a, y):
    for x, h, c in ((52, 12, "ice"), (72, 18, "purple"), (92, 12, "ice")):
        a.poly([(x - 6, y), (x - 3, y - h), (x, y - h - 4), (x + 3, y - h), (x + 6, y)], f=a.mat(c), w=1.6)
        a.path("M%s %sL%s %s" % (x - 2, y - 2, x - 1, y - h), s="#ffffff", w=1, op=0.7)


def box(tier, opened):
    body, band, ink, lock, gem, light = TIERS[tier]
    a = Art(144, 128, note="%s%s: 72x64 units loot box, pivot centre" % (tier, " open" if opened else ""))
    if tier in ("GoldenBox", "CrystalBox") or opened:
        glow(a, 72, 70, 70, 56, light, 0.55 if opened else 0.35)
    a.ell(72, 116, 56, 7, f="#0f0b1f", s=None, op=0.35)
    if opened:
        a.path(LID_BACK, f=a.mat(body, "tb"), w=2.4)
        a.path("M30 50H114L108 20Q72 10 36 20Z", f=a.mat("darkleather" if tier == "WoodenBox" else "night"), w=1.6)
        for x in (42, 102):
            a.path("M%s 56L%s 12" % (x, x + (2 if x < 72 else -2)), s=OUT, w=8)
            a.path("M%s 56L%s 12" % (x, x + (2 if x < 72 else -2)), s=MATS[band][1], w=5)
        if tier == "CrystalBox":
            crystal_crown(a, 12)
        a.path("M20 66L28 54H116L124 66Z", f=a.rad("inner_" + tier, [(0, "#ffffff"), (0.4, light), (1, MATS[body][2])],
                                                 0.5, 0.7, 0.7), w=2)
    a.path(BODY, f=a.mat(body), w=2.4)
    if tier == "CrystalBox":
        a.path("M48 70L72 92L96 70M48 114L72 92L96 114M22 70L36 92L22 112M122 70L108 92L122 112", s="#ffffff",
               w=1.4, op=0.45)
        if not opened:
            a.path("M20 64L42 40L60 64M84 64L102 40L124 64", s="#ffffff", w=1.4, op=0.45)
    else:
        a.path("M28 100H116M28 86H116", s=MATS[body][2], w=1.2, op=0.6)
    if not opened:
        a.path(LID, f=a.mat(body), w=2.4)
        a.path("M26 44Q30 32 60 29", s="#ffffff", w=2.4, op=0.55)
        if tier == "CrystalBox":
            crystal_crown(a, 27)
    bands(a, tier, opened)
    lock_plate(a, tier, opened)
    a.path("M28 74Q30 70 36 70", s="#ffffff", w=2, op=0.5)
    if opened:
        beams = [(34, 58, 6, -4), (56, 56, 40, 30), (80, 56, 104, 30), (104, 58, 138, -4)]
        a.lin("beam_" + tier, [(0, "#ffffff", 0), (0.6, light, 0.45), (1, "#ffffff", 0.85)], 0, 0, 0, 1)
        for x0, y0, x1, _ in beams:
            a.poly([(x0 - 6, y0), (x0 + 6, y0), (x1 + 8, 0), (x1 - 8, 0)] if x1 > 20 else
                   [(x0 - 4, y0), (x0 + 4, y0), (x1 + 6, 0), (x1 - 6, 0)], f="url(#beam_%s)" % tier, s=None)
        a.ell(72, 56, 40, 6, f=a.rad("mouth_" + tier, [(0, "#ffffff", 0.9), (1, light, 0)]), s=None)
        for x, y, r in ((30, 30, 5), (116, 24, 6), (72, 10, 7), (50, 18, 3.6), (96, 40, 3.6)):
            sparkle(a, x, y, r, "#ffffff")
    elif tier in ("GoldenBox", "CrystalBox"):
        sparkle(a, 120, 30, 6, "#ffffff")
        sparkle(a, 24, 96, 4, "#ffffff")
    return a


def ray():
    a = Art(320, 320, note="light burst behind an opened box: 160x160 units, pivot centre")
    fade = a.rad("rayfade", [(0, "#fff8ec", 0.9), (0.35, "#ffe6a8", 0.55), (1, "#ffc46b", 0)], 160, 160, 160, user=True)
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        r = 160 if i % 2 == 0 else 128
        a.poly([(160, 160), (160 + r * math.cos(a0), 160 + r * math.sin(a0)), (160 + r * math.cos(a1), 160 + r * math.sin(a1))],
               f=fade, s=None)
    a.circ(160, 160, 64, f=a.rad("raycore", [(0, "#ffffff", 0.85), (0.5, "#fff0a8", 0.4), (1, "#ffc46b", 0)]), s=None)
    return a


def icon_hp():
    a = Art(64, 64, note="HP result icon: 32x32 units")
    glow(a, 32, 32, 30, 30, "#ff4d5e", 0.5)
    heart(a, 32, 32, 1.55, "red", 2.6)
    plus(a, 32, 30, 8.6, "#fff8ec", 1.8)
    sparkle(a, 52, 10, 5.4, "#ffffff")
    sparkle(a, 10, 48, 3.6, "#ffe6a8")
    return a


if __name__ == "__main__":
    for tier in TIERS:
        box(tier, False).save("lootbox/%s.svg" % tier)
        box(tier, True).save("lootbox/%s_open.svg" % tier)
    ray().save("lootbox/ray.svg")
    icon_hp().save("lootbox/icon_hp.svg")
