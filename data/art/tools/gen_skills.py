"""Battle skills: card/HUD icons, the in-battle skill objects (plain and evolved), the debuff
marks, the aura sword and the level-up card pictures. Writes data/art/skills/."""
from lib import *

# Element colour code (Skills.Property): light, base, dark, glow
ELEMENT = {
    0: ("#ead9ff", "#b36bff", "#55298f", "#cfa8ff"),  # none: arcane violet
    1: ("#ffe39a", "#ff8a3d", "#c2272e", "#ffb347"),  # fire: amber to crimson
    2: ("#f2fdff", "#8fe0ff", "#3f8fd0", "#cdf4ff"),  # ice: white to blue
    3: ("#f6ffdc", "#7fdc8a", "#2f8a58", "#d6ffb0"),  # wind: cream to green
}
for _p, (_l, _b, _d, _g) in ELEMENT.items():
    MATS["el%d" % _p] = (_l, _b, _d)
MATS.update(
    hell=("#ffd07a", "#e8343a", "#5a0f24"),
    necro=("#b7f5c8", "#5a3a8f", "#1f1240"),
    frost=("#ffffff", "#bfefff", "#5fb0e8"),
    ghostblade=("#f4f0ff", "#9fb4ff", "#5a4fc2"),
    spike=("#eef3fa", "#9aa5b6", "#4d5566"),
    venom=("#d8ff9a", "#7fd24a", "#2f7a2a"),
)

# Skills rows: Idx -> (SkillName, Property, Type)
SKILLS = {
    0: ("Might", 0, 1), 1: ("Precision", 0, 1), 2: ("Swiftness", 0, 1), 3: ("Focus", 0, 1),
    4: ("Meteor", 1, 0), 5: ("Recovery", 0, 1), 6: ("Adrenaline", 0, 1), 7: ("Magnet", 0, 1),
    8: ("FrostNova", 2, 0), 9: ("Execution", 0, 1), 10: ("MagicBolt", 0, 0), 11: ("Spirit", 0, 0),
    12: ("Orb", 0, 0), 13: ("WindCutter", 3, 0), 14: ("Haste", 3, 0), 15: ("SuperArmor", 0, 0),
    16: ("Barrier", 0, 0), 17: ("DeathRod", 0, 0), 18: ("FireBall", 1, 0), 19: ("IceSpear", 2, 0),
    20: ("Lightning", 0, 0), 21: ("FlameRoad", 1, 0), 22: ("Blizzard", 2, 0), 23: ("Tornado", 3, 0),
    24: ("Multishot", 0, 1), 25: ("BlackHole", 0, 0), 26: ("PhantomBlade", 0, 0), 27: ("SpikeTrap", 0, 0),
}


# ------------------------------------------------------------------ shared bits
def glow(a, cx, cy, rx, ry, col, op=0.6):
    gid = "glow_%s_%s" % (col.strip("#"), f1(op * 100))
    a.ell(cx, cy, rx, ry, f=a.rad(gid, [(0, col, op), (0.55, col, op * 0.45), (1, col, 0)]), s=None)


def flame_path(L, R, tongues=True):
    """a fireball / comet head at the origin with its tail running to -x"""
    if not tongues:
        return "M0 %sQ%s %s %s 0Q%s %s 0 %sA%s %s 0 0 0 0 %sZ" % (
            f1(-R), f1(-L * 0.5), f1(-R), f1(-L), f1(-L * 0.5), f1(R), f1(R), f1(R), f1(R), f1(-R))
    return ("M0 %sQ%s %s %s %sQ%s %s %s 0Q%s %s %s %sQ%s %s 0 %sA%s %s 0 0 0 0 %sZ" % (
        f1(-R), f1(-L * 0.45), f1(-R * 1.1), f1(-L * 0.78), f1(-R * 0.62),
        f1(-L * 0.55), f1(-R * 0.28), f1(-L),
        f1(-L * 0.55), f1(R * 0.28), f1(-L * 0.78), f1(R * 0.62),
        f1(-L * 0.45), f1(R * 1.1), f1(R), f1(R), f1(R), f1(-R)))


def comet(a, key, L, R, outer, inner, lw=1.0):
    """flame tail (gradient from the tail tip to the head) around a head at the origin"""
    a.path(flame_path(L, R), f=a.lin(key + "_o", [(0, outer[2], 0.2), (0.55, outer[1], 0.95), (1, outer[0])], 0, 0, 1, 0),
           w=2 * lw)
    a.path(flame_path(L * 0.66, R * 0.66, False),
           f=a.lin(key + "_i", [(0, inner[1], 0.3), (0.7, inner[0]), (1, "#ffffff")], 0, 0, 1, 0), s=None)


def rock(a, r, lw=1.0, molten=False):
    a.path(blob(0, 0, r, r * 0.92, n=9, jitter=0.1, seed=4), f=a.mat("lava" if molten else "darkstone"), w=2 * lw)
    crack = "M%s %sL%s %sL%s %sM%s %sL%s %s" % (f1(-r * 0.55), f1(r * 0.05), f1(-r * 0.2), f1(r * 0.25),
                                                f1(-r * 0.1), f1(r * 0.6), f1(r * 0.15), f1(-r * 0.5),
                                                f1(r * 0.5), f1(-r * 0.05))
    a.path(crack, s="#c2272e", w=2.4 * lw)
    a.path(crack, s="#ffe39a", w=1.1 * lw)
    a.ell(-r * 0.35, -r * 0.45, r * 0.3, r * 0.16, f="#ffffff", s=None, op=0.4, rot=-30)


def spark_ring(a, cx, cy, r, n, size, col, rot=0):
    for x, y in ring_pts(cx, cy, r, n, rot):
        sparkle(a, x, y, size, col, 0.95)


def snowflake(a, cx, cy, r, col="#ffffff", lw=1.0, ink=True):
    d = ""
    for i in range(6):
        ang = math.radians(i * 60 - 90)
        ex, ey = cx + r * math.cos(ang), cy + r * math.sin(ang)
        d += "M%s %sL%s %s" % (f1(cx), f1(cy), f1(ex), f1(ey))
        bx, by = cx + r * 0.6 * math.cos(ang), cy + r * 0.6 * math.sin(ang)
        for s in (-1, 1):
            b2 = ang + s * math.radians(40)
            d += "M%s %sL%s %s" % (f1(bx), f1(by), f1(bx + r * 0.32 * math.cos(b2)), f1(by + r * 0.32 * math.sin(b2)))
    if ink:
        a.path(d, s=OUT, w=3.4 * lw)
    a.path(d, s=col, w=1.5 * lw)


def bolt_path(x0, y0, x1, y1, n, amp, seed):
    import random
    rnd = random.Random(seed)
    p = [(x0, y0)]
    for i in range(1, n):
        t = i / n
        p.append((x0 + (x1 - x0) * t + rnd.uniform(-amp, amp) * (1 if i % 2 else -1) * 0.6 + (amp if i % 2 else -amp),
                  y0 + (y1 - y0) * t))
    p.append((x1, y1))
    return p


# ------------------------------------------------------------------ skill objects
def meteor(a, evo, lw=1.0):
    """head at the origin; tail up and to the right (it falls down-left onto its spot)"""
    if evo:
        glow(a, 0, 0, 34, 34, "#ff8a3d", 0.55)
    a.open("rotate(140)")
    if evo:
        comet(a, "mtx", 60, 21, MATS["hell"], ("#ffe39a", "#ffb347"), lw)
    comet(a, "mt", 52 if not evo else 46, 15, MATS["lava"], ("#ffe39a", "#ffb347"), lw)
    a.close()
    rock(a, 11, lw, molten=evo)
    if evo:
        a.circ(0, 0, 14, f=None, s="#ffe39a", w=1.6 * lw, op=0.8)
        for x, y, r in ((-16, 8, 3), (-8, 17, 2.4), (14, 14, 2.6), (-18, -6, 2)):
            a.circ(x, y, r, f=a.mat("ember"), w=1.2 * lw)
        sparkle(a, 12, -14, 5, "#fff8ec")


def draw_meteor(evo):
    a = Art(96, 96, note="Meteor%s: 48x48 units, the rock lands on the centre" % ("Evo" if evo else ""))
    a.open("translate(48 48)")
    meteor(a, evo)
    a.close()
    return a


def fireball(a, evo, lw=1.0):
    """head at the origin flying right"""
    if evo:
        glow(a, 0, 0, 22, 16, "#ff4d5e", 0.6)
        comet(a, "fbx", 54, 15, MATS["hell"], ("#ffd07a", "#ff8a3d"), lw)
        comet(a, "fb", 36, 10, MATS["lava"], ("#fff0a0", "#ffe39a"), lw)
    else:
        glow(a, 0, 0, 18, 13, "#ffb347", 0.5)
        comet(a, "fb", 46, 12, MATS["lava"], ("#fff0a0", "#ffe39a"), lw)
    a.circ(0, 0, 9 if evo else 8, f=a.rad("fbcore", [(0, "#ffffff"), (0.45, "#ffe39a"), (1, "#ff8a3d")], 0.4, 0.4, 0.6),
           w=2 * lw)
    a.ell(-2.5, -3, 3, 1.6, f="#ffffff", s=None, op=0.7, rot=-30)
    if evo:
        for x, y in ((-20, -15), (-34, 12), (-8, 16)):
            a.circ(x, y, 2, f=a.mat("ember"), w=1 * lw)


def draw_fireball(evo):
    a = Art(64, 40, note="FireBall%s: 32x20 units, flies right" % ("Evo" if evo else ""))
    a.open("translate(50 20)")
    fireball(a, evo)
    a.close()
    return a


def magic_bolt(a, evo, lw=1.0):
    """head at the origin flying right"""
    lt, base, dk, gl = ELEMENT[0]
    glow(a, -2, 0, 16 if evo else 13, 10 if evo else 8, gl, 0.65)
    tail = flame_path(30 if evo else 26, 6 if evo else 5, False)
    a.path(tail, f=a.lin("mbt", [(0, dk, 0.1), (0.6, base, 0.9), (1, lt)], 0, 0, 1, 0), w=1.8 * lw)
    if evo:
        for s in (-1, 1):
            a.path("M-4 %sQ-14 %s -24 %s" % (f1(s * 5), f1(s * 10), f1(s * 7)), s=lt, w=1.6 * lw, op=0.9)
    a.circ(0, 0, 6.5 if evo else 5.5, f=a.rad("mbc", [(0, "#ffffff"), (0.5, lt), (1, base)], 0.4, 0.4, 0.6), w=1.8 * lw)
    if evo:
        a.circ(0, 0, 9, f=None, s="#fff8ec", w=1.2 * lw, op=0.8)
        sparkle(a, 0, 0, 5, "#ffffff")
    else:
        a.ell(-2, -2, 2, 1.2, f="#ffffff", s=None, op=0.8, rot=-30)


def draw_magic_bolt(evo):
    a = Art(48, 24, note="MagicBolt%s: 24x12 units, flies right" % ("Evo" if evo else ""))
    a.open("translate(38 12)")
    magic_bolt(a, evo)
    a.close()
    return a


def spirit(a, evo, lw=1.0):
    """a little wisp centred on the origin, facing right"""
    lt, base, dk, gl = ELEMENT[0]
    glow(a, 0, 0, 22 if evo else 18, 22 if evo else 18, gl, 0.55)
    if evo:
        for rot in (-20, 25):
            a.open("rotate(%s)" % rot)
            a.path("M-6 -6Q-14 -20 -22 -16Q-19 -10 -22 -6Q-14 -6 -6 0Z", f=a.mat("el0"), w=1.6 * lw, op=0.9)
            a.path("M-9 -8Q-15 -14 -19 -12", s="#ffffff", w=1 * lw, op=0.7)
            a.close()
    body = "M8 -10Q14 -4 12 4Q9 12 0 12Q-8 12 -11 6Q-15 10 -20 9Q-14 4 -12 -2Q-11 -12 0 -13Q5 -13 8 -10Z"
    a.path(body, f=a.rad("spb", [(0, "#ffffff"), (0.4, lt), (1, base)], 0.6, 0.35, 0.75), w=2 * lw)
    a.ell(2, -1, 2, 3, f=OUT, s=None)
    a.ell(8, -1, 1.7, 2.7, f=OUT, s=None)
    a.circ(2.6, -2.2, 0.8, f="#ffffff", s=None)
    a.circ(8.4, -2.2, 0.7, f="#ffffff", s=None)
    a.path("M3 5Q5.5 7 8 5", s=OUT, w=1.2 * lw)
    a.ell(-4, -8, 3.5, 1.8, f="#ffffff", s=None, op=0.6, rot=-25)
    if evo:
        a.poly([(-6, -12), (-4, -19), (-1, -14), (2, -21), (4, -14), (7, -18), (7, -10)], f=a.mat("gold"), w=1.4 * lw)
        a.circ(2, -17, 1.3, f="#ff4d5e", s=None)
        spark_ring(a, 0, 0, 19, 4, 3, "#fff8ec", 45)
    else:
        sparkle(a, 14, -12, 3.2, "#fff8ec")


def draw_spirit(evo):
    a = Art(48, 48, note="Spirit%s: 24x24 units companion, hovers, pivot centre" % ("Evo" if evo else ""))
    a.open("translate(25 24)")
    spirit(a, evo)
    a.close()
    return a


def draw_spirit_projectile(evo):
    a = Art(28, 16, note="SpiritProjectile%s: 14x8 units, flies right" % ("Evo" if evo else ""))
    lt, base, dk, gl = ELEMENT[0]
    a.open("translate(20 8)")
    glow(a, -2, 0, 9, 7, gl if not evo else "#fff0a8", 0.7)
    a.path(flame_path(16 if evo else 13, 4.2 if evo else 3.6, False),
           f=a.lin("spt", [(0, dk, 0.1), (0.6, base, 0.9), (1, lt)], 0, 0, 1, 0), w=1.5)
    a.circ(0, 0, 4 if evo else 3.4, f=a.rad("spc", [(0, "#ffffff"), (0.6, lt), (1, base)]), w=1.5)
    if evo:
        a.circ(0, 0, 5.8, f=None, s="#ffe39a", w=1, op=0.9)
    a.close()
    return a


def orb(a, evo, lw=1.0):
    lt, base, dk, gl = ELEMENT[0]
    glow(a, 0, 0, 15, 15, gl, 0.55)
    a.circ(0, 0, 10, f=a.rad("orbb", [(0, "#ffffff"), (0.35, lt), (0.75, base), (1, dk)], 0.38, 0.35, 0.7), w=2 * lw)
    a.ell(0, 0, 10, 3.4, f=None, s="#fff8ec", w=1.1 * lw, op=0.7, rot=-25)
    a.ell(-3.5, -4.5, 3.2, 1.8, f="#ffffff", s=None, op=0.75, rot=-35)
    if evo:
        a.circ(0, 0, 13, f=None, s=OUT, w=3.4 * lw)
        a.circ(0, 0, 13, f=None, s="#ffc94a", w=1.6 * lw)
        for x, y in ring_pts(0, 0, 13, 4, 45):
            a.circ(x, y, 1.8, f=a.mat("gold"), w=1 * lw)


def draw_orb(evo):
    a = Art(32, 32, note="Orb%s: 16x16 units, circles the hero, pivot centre" % ("Evo" if evo else ""))
    a.open("translate(16 16)")
    orb(a, evo)
    a.close()
    return a


def crescent_blade(a, key, r, lw, light, base, dark):
    """a crescent cutting edge bulging to the right, centred at the origin"""
    d = "M%s %sQ%s 0 %s %sQ%s 0 %s %sZ" % (f1(-r * 0.2), f1(-r), f1(r * 1.25), f1(-r * 0.2), f1(r),
                                            f1(r * 0.75), f1(-r * 0.2), f1(-r))
    a.path(d, f=a.lin(key, [(0, base), (0.5, light), (1, "#ffffff")], 0, 0, 1, 0), w=2 * lw)
    a.path("M%s %sQ%s 0 %s %s" % (f1(-r * 0.2), f1(-r), f1(r * 0.75), f1(-r * 0.2), f1(r)), s=dark, w=1.4 * lw, op=0.8)
    a.path("M%s %sQ%s 0 %s %s" % (f1(r * 0.1), f1(-r * 0.7), f1(r * 0.95), f1(r * 0.1), f1(r * 0.7)),
           s="#ffffff", w=1.2 * lw, op=0.75)


def wind_cutter(a, evo, lw=1.0):
    lt, base, dk, gl = ELEMENT[3]
    glow(a, 0, 0, 24, 20, gl, 0.45)
    for y, l in ((-12, 18), (0, 24), (12, 18)):
        a.path("M-6 %sH%s" % (y, -6 - l), s=lt, w=1.8 * lw, op=0.75)
    if evo:
        a.open("translate(-9 0)")
        crescent_blade(a, "wcb2", 17, lw, "#ffffff", lt, base)
        a.close()
    crescent_blade(a, "wcb", 19 if evo else 17, lw, "#fff8ec", base, dk)
    if evo:
        sparkle(a, 16, -14, 4.4, "#fff8ec")
        sparkle(a, 14, 15, 3.4, "#ffffff")


def draw_wind_cutter(evo):
    a = Art(64, 48, note="WindCutter%s: 32x24 units, flies right" % ("Evo" if evo else ""))
    a.open("translate(36 24)")
    wind_cutter(a, evo)
    a.close()
    return a


def draw_haste(evo):
    a = Art(96, 96, note="Haste%s: 48x48 units aura, centre over the hero's body, feet 16 units below" %
            ("Evo" if evo else ""))
    lt, base, dk, gl = ELEMENT[3]
    glow(a, 48, 80, 30, 10, gl, 0.6)
    a.ell(48, 80, 26, 8, f=None, s=OUT, w=3.6, op=0.6)
    a.ell(48, 80, 26, 8, f=None, s=base, w=2)
    for i, (y, r) in enumerate(((26, 28), (46, 32), (66, 28))):
        d = "M%s %sQ%s %s %s %s" % (48 - r, y + 6, 48, y - 6 - i, 48 + r, y + 2)
        a.path(d, s=OUT, w=4.4, op=0.7)
        a.path(d, s=lt if i % 2 else base, w=2.2)
    for y in (38, 56):
        a.path("M10 %sH26M4 %sH18" % (y, y + 6), s=lt, w=2, op=0.8)
    if evo:
        a.ell(48, 80, 34, 11, f=None, s="#fff8ec", w=1.6, op=0.8)
        for x, y in ((18, 22), (80, 30), (78, 66), (14, 70)):
            a.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (x - 8, y + 2, x - 2, y - 8, x + 8, y - 2, x + 1, y + 5,
                                                        x - 8, y + 2), f=a.mat("leaf"), w=1.4)
            a.path("M%s %sL%s %s" % (x - 6, y + 1, x + 5, y - 2), s="#2f4a2c", w=1)
        sparkle(a, 48, 14, 5, "#fff8ec")
    sparkle(a, 80, 48, 3.4, "#fff8ec")
    return a


def draw_super_armor(evo):
    a = Art(80, 96, note="SuperArmor%s: 40x48 units diamond shell, centre over the hero's body" %
            ("Evo" if evo else ""))
    shell = [(40, 4), (70, 18), (74, 58), (40, 92), (6, 58), (10, 18)]
    glow(a, 40, 48, 40, 48, "#ffe39a" if not evo else "#cfa8ff", 0.5)
    a.poly(shell, f=a.rad("sas", [(0, "#fff8ec", 0.08), (0.7, "#ffe39a", 0.25), (1, "#ffc94a", 0.55)]), s=OUT, w=3)
    a.poly(shell, f=None, s="#ffc94a", w=1.6)
    facets = "M40 4L40 92M10 18L40 40L70 18M6 58L40 40L74 58M10 18L24 70M70 18L56 70"
    a.path(facets, s="#fff0a8", w=1, op=0.6)
    a.path("M14 22L38 9", s="#ffffff", w=2.2, op=0.8)
    for x, y in ((40, 4), (70, 18), (74, 58), (40, 92), (6, 58), (10, 18)):
        a.circ(x, y, 2.4, f=a.mat("gold"), w=1.2)
    if evo:
        inner = [(40, 14), (62, 24), (64, 56), (40, 82), (16, 56), (18, 24)]
        a.poly(inner, f=None, s="#b36bff", w=1.6, op=0.9)
        for x, y in ((40, 4), (74, 58), (6, 58)):
            sparkle(a, x, y, 6, "#fff8ec")
    else:
        sparkle(a, 66, 14, 4.4, "#fff8ec")
    return a


def bubble(a, cx, cy, r, evo, lw=1.0):
    lt, base, dk, gl = ELEMENT[0]
    rim = "#ffc94a" if evo else "#8fa2ff"
    a.circ(cx, cy, r, f=a.rad("bub%d" % evo, [(0, lt, 0.05), (0.7, base, 0.18), (0.92, rim, 0.45), (1, rim, 0.75)]),
           s=OUT, w=2.6 * lw)
    a.circ(cx, cy, r - 2 * lw, f=None, s=rim, w=1.4 * lw, op=0.9)
    hexes = ""
    for x, y in ring_pts(cx, cy, r * 0.55, 6, 30) + [(cx, cy)]:
        hexes += "M" + " L".join("%s %s" % (f1(px), f1(py)) for px, py in ring_pts(x, y, r * 0.27, 6, 0)) + "Z"
    a.path(hexes, s="#dcd4ff", w=0.9 * lw, op=0.45)
    a.path("M%s %sA%s %s 0 0 1 %s %s" % (f1(cx - r * 0.72), f1(cy - r * 0.2), f1(r * 0.75), f1(r * 0.75),
                                         f1(cx - r * 0.15), f1(cy - r * 0.72)), s="#ffffff", w=2.6 * lw, op=0.75)
    if evo:
        for i in range(12):
            ang = math.radians(i * 30)
            x1, y1 = cx + r * math.cos(ang), cy + r * math.sin(ang)
            x2, y2 = cx + (r + 6 * lw) * math.cos(ang), cy + (r + 6 * lw) * math.sin(ang)
            s1 = (cx + r * math.cos(ang - 0.12), cy + r * math.sin(ang - 0.12))
            s2 = (cx + r * math.cos(ang + 0.12), cy + r * math.sin(ang + 0.12))
            a.poly([s1, (x2, y2), s2], f=a.mat("gold"), w=1.2 * lw)


def draw_barrier(evo):
    a = Art(96, 96, note="Barrier%s: 48x48 units bubble, centre over the hero's body" % ("Evo" if evo else ""))
    bubble(a, 48, 48, 38 if evo else 42, evo)
    sparkle(a, 24, 20, 4.4, "#ffffff")
    return a


def draw_death_rod(evo):
    a = Art(64, 96, note="DeathRod%s: 32x48 units eruption, the ground point at (32, 84)" % ("Evo" if evo else ""))
    necro = ("#d8ffe0", "#8f5ad6", "#2a1450")
    glow(a, 32, 84, 30, 10, "#7fd24a", 0.5)
    glow(a, 32, 50, 22, 40, "#8f5ad6", 0.35)
    a.ell(32, 84, 22 if evo else 18, 7 if evo else 6, f=a.rad("drp", [(0, "#0f0b1f"), (0.7, "#271d4a"), (1, "#5a3a8f")]),
          w=2)
    if evo:
        flame_pillar(a, 16, 86, 34, 7, "drs", necro, "#b7f5c8")
        flame_pillar(a, 48, 86, 30, 7, "drs", necro, "#b7f5c8")
    h = 78 if evo else 64
    flame_pillar(a, 32, 86, h, 12 if evo else 11, "drc", necro, "#b7f5c8")
    sy = 86 - h * 0.68
    skull(a, 31, sy, 0.42, "#d8ff9a", 1.4)
    for x, y in ((12, 50), (50, 40), (22, 24)):
        a.circ(x, y, 1.8, f="#b7f5c8", s=None, op=0.9)
    if evo:
        for x, s_ in ((6, 1), (24, -1), (40, 1), (58, -1)):
            a.poly([(x - 3, 87), (x + s_ * 3, 72), (x + 3, 87)], f=a.mat("bone"), w=1.4)
        sparkle(a, 46, 12, 4.4, "#d8ff9a")
    return a


def ice_spear(a, evo, lw=1.0):
    """tip at the origin, pointing right"""
    lt, base, dk, gl = ELEMENT[2]
    L = 64 if evo else 58
    glow(a, -L * 0.45, 0, L * 0.6, 10 if evo else 7, gl, 0.55)
    a.path("M-%s -2.6H-16V2.6H-%sZ" % (f1(L), f1(L)), f=a.mat("ice", "tb"), w=1.8 * lw)
    for x in (-L + 2, -L + 8):
        a.poly([(x, -2.6), (x - 6, -7), (x - 2, -2.6)], f=a.mat("frost"), w=1.2 * lw)
        a.poly([(x, 2.6), (x - 6, 7), (x - 2, 2.6)], f=a.mat("frost"), w=1.2 * lw)
    head = [(0, 0), (-14, -7), (-20, 0), (-14, 7)] if not evo else [(0, 0), (-12, -8), (-24, -4), (-19, 0), (-24, 4), (-12, 8)]
    a.poly(head, f=a.mat("frost"), w=2 * lw)
    a.path("M0 0L-18 0M-14 -6L-8 0", s="#ffffff", w=1 * lw, op=0.9)
    a.path("M-50 -1H-20", s="#ffffff", w=1 * lw, op=0.7)
    if evo:
        a.poly([(-14, -6), (-18, -11), (-22, -5)], f=a.mat("frost"), w=1 * lw)
        a.poly([(-14, 6), (-18, 11), (-22, 5)], f=a.mat("frost"), w=1 * lw)
        sparkle(a, -8, -7, 4, "#ffffff")
        snowflake(a, -44, 0, 4.4, "#ffffff", 0.7 * lw, ink=False)


def draw_ice_spear(evo):
    a = Art(80, 24, note="IceSpear%s: 40x12 units, flies right" % ("Evo" if evo else ""))
    a.open("translate(77 12)")
    ice_spear(a, evo)
    a.close()
    return a


def draw_lightning(evo):
    a = Art(64, 160, note="Lightning%s: 32x80 units strike, the ground point at (32, 140)" % ("Evo" if evo else ""))
    lt, base, dk, gl = ELEMENT[0]
    glow(a, 32, 140, 30, 12, gl, 0.7)
    glow(a, 32, 80, 20 if evo else 14, 76, gl, 0.4)
    p = bolt_path(36, 2, 32, 140, 7, 7, 3)
    a.pline(p, s=OUT, w=9 if evo else 7)
    a.pline(p, s=base, w=6 if evo else 4.6)
    a.pline(p, s="#fff8ec", w=2.4 if evo else 1.8)
    if evo:
        for i, side in ((2, -1), (4, 1), (5, -1)):
            x, y = p[i]
            fork = bolt_path(x, y, x + side * 16, y + 22, 3, 3, 10 + i)
            a.pline(fork, s=OUT, w=4.4)
            a.pline(fork, s=lt, w=2)
    a.ell(32, 140, 16 if not evo else 22, 5 if not evo else 7, f=a.rad("lgh", [(0, "#ffffff"), (0.6, lt), (1, base)]),
          w=2)
    for ang in (200, 240, 300, 340):
        r = math.radians(ang)
        a.line(32 + 18 * math.cos(r), 140 + 8 * math.sin(r), 32 + 28 * math.cos(r), 140 + 12 * math.sin(r),
               s="#fff8ec", w=1.8)
    if evo:
        for x in (18, 46):
            sparkle(a, x, 128, 4.4, "#ffd23f")
    return a


def flame_pillar(a, cx, base, h, w, key, mat, inner, lw=1.0):
    d = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        f1(cx - w), f1(base),
        f1(cx - w * 1.2), f1(base - h * 0.45), f1(cx - w * 0.45), f1(base - h * 0.7),
        f1(cx - w * 0.5), f1(base - h * 0.9), f1(cx - w * 0.1), f1(base - h),
        f1(cx + w * 0.25), f1(base - h * 0.8), f1(cx + w * 0.5), f1(base - h * 0.75),
        f1(cx + w * 0.7), f1(base - h * 0.55), f1(cx + w * 0.6), f1(base - h * 0.45),
        f1(cx + w * 1.25), f1(base - h * 0.2), f1(cx + w), f1(base))
    a.path(d, f=a.lin(key, [(0, mat[0]), (0.5, mat[1]), (1, mat[2])], 0, 1, 0, 0), w=2 * lw)
    d2 = "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        f1(cx - w * 0.5), f1(base), f1(cx - w * 0.7), f1(base - h * 0.35), f1(cx), f1(base - h * 0.6),
        f1(cx + w * 0.7), f1(base - h * 0.3), f1(cx + w * 0.5), f1(base))
    a.path(d2, f=a.lin(key + "i", [(0, "#ffffff"), (1, inner, 0.6)], 0, 1, 0, 0), s=None)


def draw_flame_road(evo):
    a = Art(56, 96, note="FlameRoad%s: 28x48 units flame pillar, the ground point at (28, 84)" % ("Evo" if evo else ""))
    glow(a, 28, 84, 27, 10, "#ff8a3d", 0.6)
    if evo:
        a.ell(28, 84, 24, 7, f=a.mat("lava"), w=2)
        a.ell(28, 83, 16, 4, f="#fff0a0", s=None, op=0.8)
        flame_pillar(a, 28, 86, 80, 16, "frp", ("#fff0a0", "#ff4d3a", "#8a1f33"), "#ffe39a")
        for x, y in ((8, 80), (48, 82), (44, 88)):
            a.path(blob(x, y, 4, 3, n=6, seed=x), f=a.mat("darkstone"), w=1.4)
    else:
        a.ell(28, 84, 20, 6, f=a.rad("frg", [(0, "#ffb347"), (0.6, "#7a2f3a"), (1, "#3b2619")]), w=2)
        flame_pillar(a, 28, 86, 66, 13, "frp", ("#ffe39a", "#ff8a3d", "#c2272e"), "#ffe39a")
    for x, y in ((14, 30), (42, 22), (36, 8)) if evo else ((16, 36), (40, 28)):
        a.circ(x, y, 1.8, f="#ffc46b", s=None)
    return a


def draw_blizzard(evo):
    a = Art(128, 104, note="Blizzard%s: 64x52 units area, top-down, pivot centre" % ("Evo" if evo else ""))
    lt, base, dk, gl = ELEMENT[2]
    a.ell(64, 56, 60, 44, f=a.rad("blz%d" % evo, [(0, "#ffffff", 0.15), (0.7, base if not evo else dk, 0.3),
                                                    (1, dk if not evo else "#2367b8", 0.6)]), s=OUT, w=2.4, op=0.9)
    a.ell(64, 56, 56, 40, f=None, s=lt, w=1.2, op=0.6)
    for i, r in enumerate((44, 30, 16)):
        st = math.radians(i * 70)
        d = "M%s %sA%s %s 0 0 1 %s %s" % (f1(64 + r * math.cos(st)), f1(56 + r * 0.72 * math.sin(st)), f1(r),
                                          f1(r * 0.72), f1(64 + r * math.cos(st + 2.4)),
                                          f1(56 + r * 0.72 * math.sin(st + 2.4)))
        a.path(d, s="#ffffff", w=2.6, op=0.8)
    import random
    rnd = random.Random(22)
    for _ in range(9 if not evo else 13):
        ang = rnd.uniform(0, 6.283)
        rr = rnd.uniform(0.2, 0.85)
        snowflake(a, 64 + 54 * rr * math.cos(ang), 56 + 38 * rr * math.sin(ang), rnd.uniform(3.4, 5.2), "#ffffff", 0.7)
    if evo:
        for ang in range(0, 360, 45):
            r = math.radians(ang)
            x, y = 64 + 58 * math.cos(r), 56 + 42 * math.sin(r)
            a.poly([(x - 4, y + 3), (x, y - 12), (x + 4, y + 3)], f=a.mat("frost"), w=1.4)
    return a


def tornado(a, cx, base, h, evo, lw=1.0):
    """a funnel standing on (cx, base)"""
    lt, base_c, dk, gl = ELEMENT[3]
    top = base - h + h * 0.08
    wt = h * (0.4 if evo else 0.36)
    glow(a, cx, base - 2, h * 0.4, h * 0.1, gl, 0.6)
    funnel = "M%s %sC%s %s %s %s %s %sL%s %sC%s %s %s %s %s %sZ" % (
        f1(cx - wt), f1(top), f1(cx - wt * 0.55), f1(top + h * 0.45), f1(cx - 3), f1(base - h * 0.3),
        f1(cx - 1), f1(base), f1(cx + 3), f1(base - 1), f1(cx + wt * 0.3), f1(base - h * 0.35),
        f1(cx + wt * 0.8), f1(top + h * 0.4), f1(cx + wt), f1(top))
    a.path(funnel, f=a.lin("tnf%d" % evo, [(0, lt), (0.5, base_c), (1, dk)], 0, 0, 1, 0), w=2 * lw, fop=0.95)
    for k, t in enumerate((0.18, 0.38, 0.58, 0.78)):
        y = top + t * (base - top)
        w = wt * (1 - t) ** 1.2 + 2
        d = "M%s %sQ%s %s %s %s" % (f1(cx - w), f1(y - w * 0.12), f1(cx), f1(y + w * 0.4), f1(cx + w), f1(y - w * 0.2))
        a.path(d, s="#fff8ec", w=(2 if k % 2 else 1.4) * lw, op=0.9)
    a.ell(cx, top, wt, wt * 0.26, f=a.rad("tnt%d" % evo, [(0, dk), (0.7, base_c), (1, lt)]), w=2 * lw)
    a.path("M%s %sQ%s %s %s %s" % (f1(cx - wt * 0.7), f1(top - wt * 0.08), f1(cx), f1(top - wt * 0.3),
                                   f1(cx + wt * 0.6), f1(top - wt * 0.12)), s="#ffffff", w=1.4 * lw, op=0.8)
    if evo:
        for x, y, s_ in ((cx - wt * 1.05, top + h * 0.35, 1), (cx + wt * 0.85, top + h * 0.55, -1)):
            a.path("M%s %sQ%s %s %s %s" % (f1(x), f1(y), f1(x + s_ * 6), f1(y + 8), f1(x + s_ * 14), f1(y + 6)),
                   s="#fff8ec", w=1.6 * lw, op=0.9)
            a.path(blob(x, y, 3.4, 2.2, n=5, seed=int(y)), f=a.mat("leaf"), w=1.2 * lw)
        a.ell(cx, top, wt + 3 * lw, wt * 0.26 + 2 * lw, f=None, s="#fff8ec", w=1.4 * lw, op=0.9)
        sparkle(a, cx + wt * 0.9, top - 2, 4 * lw, "#fff8ec")


def draw_tornado(evo):
    a = Art(64, 96, note="Tornado%s: 32x48 units, the ground point at (32, 84)" % ("Evo" if evo else ""))
    tornado(a, 32, 84, 78 if evo else 70, evo)
    return a


def black_hole(a, cx, cy, rx, evo, lw=1.0):
    lt, base, dk, gl = ELEMENT[0]
    ry = rx * 0.8
    glow(a, cx, cy, rx, ry, "#b36bff", 0.6)
    arms = 5 if evo else 4
    for i in range(arms):
        st = math.radians(i * 360 / arms)
        p = []
        for k in range(9):
            t = k / 8
            ang = st + t * 2.6
            r = 0.25 + 0.72 * t
            p.append((cx + rx * r * math.cos(ang), cy + ry * r * math.sin(ang)))
        a.pline(p, s=OUT, w=4.4 * lw, op=0.7)
        a.pline(p, s=lt if i % 2 else base, w=2.2 * lw)
    a.ell(cx, cy, rx * 0.36, ry * 0.36, f=None, s="#ffc94a" if evo else lt, w=(3 if evo else 2) * lw)
    a.ell(cx, cy, rx * 0.3, ry * 0.3, f=a.rad("bhc", [(0, "#000000"), (0.8, "#0f0b1f"), (1, "#3a2c66")]), w=1.6 * lw)
    if evo:
        a.ell(cx, cy, rx * 0.95, ry * 0.95, f=None, s="#fff8ec", w=1.2 * lw, op=0.7)
        spark_ring(a, cx, cy, rx * 0.6, 3, 3.4 * lw, "#ffe6a8", 20)


def draw_black_hole(evo):
    a = Art(96, 80, note="BlackHole%s: 48x40 units area, top-down, pivot centre" % ("Evo" if evo else ""))
    black_hole(a, 48, 40, 46, evo)
    return a


def phantom_blade(a, key, lw=1.0, op=None):
    """tip at the origin pointing right, hilt at the left"""
    a.open(None, op)
    a.poly([(0, 0), (-8, -3.4), (-34, -3.4), (-34, 3.4), (-8, 3.4)], f=a.mat("ghostblade", "tb"), w=1.8 * lw)
    a.path("M-2 0H-32", s="#ffffff", w=1 * lw, op=0.8)
    a.rect(-37, -8, 3.4, 16, rx=1.2, f=a.mat("violet"), w=1.4 * lw)
    a.rect(-47, -2, 10, 4, rx=1.4, f=a.mat("night"), w=1.4 * lw)
    a.circ(-49, 0, 2.4, f=a.mat("purple"), w=1.2 * lw)
    a.close()


def draw_phantom_blade(evo):
    a = Art(72, 24, note="PhantomBlade%s: 36x12 units, flies right" % ("Evo" if evo else ""))
    glow(a, 34, 12, 36, 10, "#9fb4ff", 0.5)
    if evo:
        a.open("translate(58 8)")
        phantom_blade(a, "pbe", 0.8, 0.45)
        a.close()
        a.open("translate(58 16)")
        phantom_blade(a, "pbe", 0.8, 0.45)
        a.close()
    a.open("translate(70 12)")
    phantom_blade(a, "pb")
    a.close()
    if evo:
        sparkle(a, 64, 5, 3.4, "#ffffff")
        a.path("M8 4H20M4 20H18", s="#dcb4ff", w=1.6, op=0.8)
    return a


def spike_plate(a, cx, cy, rx, evo, lw=1.0):
    ry = rx * 0.6
    a.ell(cx, cy + 2 * lw, rx, ry, f="#0f0b1f", s=None, op=0.35)
    a.ell(cx, cy, rx, ry, f=a.mat("darkstone"), w=2 * lw)
    a.ell(cx, cy, rx * 0.78, ry * 0.74, f=None, s="#80838f", w=1.2 * lw)
    mat = "venom" if evo else "spike"
    for x, y, hh in ((-0.45, 0.05, 0.9), (0, -0.25, 1.0), (0.45, 0.05, 0.9), (-0.2, 0.35, 0.8), (0.25, 0.35, 0.8)):
        px, py = cx + x * rx, cy + y * ry
        a.poly([(px - 3.4 * lw, py), (px, py - rx * 0.62 * hh), (px + 3.4 * lw, py)], f=a.mat(mat), w=1.4 * lw)
    if evo:
        a.circ(cx + rx * 0.02, cy - ry * 0.1 - rx * 0.2, 1.6 * lw, f="#d8ff9a", s=None)
        a.path("M%s %sQ%s %s %s %s" % (f1(cx + rx * 0.45), f1(cy - rx * 0.3), f1(cx + rx * 0.5), f1(cy - rx * 0.1),
                                       f1(cx + rx * 0.45), f1(cy)), s="#7fd24a", w=1.6 * lw)
        a.ell(cx, cy, rx + 2 * lw, ry + 2 * lw, f=None, s="#7fd24a", w=1.2 * lw, op=0.7)


def draw_spike_trap(evo):
    a = Art(56, 44, note="SpikeTrap%s: 28x22 units trap, top-down, pivot centre" % ("Evo" if evo else ""))
    spike_plate(a, 28, 28, 24, evo)
    if evo:
        sparkle(a, 46, 8, 3.4, "#d8ff9a")
    return a


def draw_frost_nova(evo):
    a = Art(160, 128, note="FrostNova%s: 80x64 units ring around the hero, top-down, pivot centre" %
            ("Evo" if evo else ""))
    lt, base, dk, gl = ELEMENT[2]
    a.ell(80, 64, 76, 60, f=a.rad("fnr%d" % evo, [(0, "#ffffff", 0), (0.6, base, 0.08), (0.85, base, 0.35),
                                                    (1, lt, 0.75)]), s=OUT, w=2.4)
    a.ell(80, 64, 70, 54, f=None, s=lt, w=2.6, op=0.8)
    n = 16 if evo else 12
    for i in range(n):
        ang = math.radians(i * 360 / n)
        x, y = 80 + 72 * math.cos(ang), 64 + 56 * math.sin(ang)
        h = 14 if i % 2 == 0 else 9
        a.poly([(x - 4.4, y + 2), (x, y - h), (x + 4.4, y + 2)], f=a.mat("frost"), w=1.6)
    if evo:
        a.ell(80, 64, 50, 38, f=None, s="#ffffff", w=1.6, op=0.7)
        for i in range(8):
            ang = math.radians(i * 45 + 22)
            x, y = 80 + 46 * math.cos(ang), 64 + 35 * math.sin(ang)
            snowflake(a, x, y, 5, "#ffffff", 0.8)
        sparkle(a, 22, 16, 6, "#ffffff")
        sparkle(a, 138, 110, 5, "#ffffff")
    else:
        for i in range(4):
            ang = math.radians(i * 90 + 45)
            snowflake(a, 80 + 48 * math.cos(ang), 64 + 36 * math.sin(ang), 4.4, "#ffffff", 0.8)
    return a


OBJECTS = dict(Meteor=draw_meteor, FrostNova=draw_frost_nova, MagicBolt=draw_magic_bolt, Spirit=draw_spirit,
               Orb=draw_orb, WindCutter=draw_wind_cutter, Haste=draw_haste, SuperArmor=draw_super_armor,
               Barrier=draw_barrier, DeathRod=draw_death_rod, FireBall=draw_fireball, IceSpear=draw_ice_spear,
               Lightning=draw_lightning, FlameRoad=draw_flame_road, Blizzard=draw_blizzard, Tornado=draw_tornado,
               BlackHole=draw_black_hole, PhantomBlade=draw_phantom_blade, SpikeTrap=draw_spike_trap)
# skills whose object shoots a second kind of object
PROJECTILES = dict(Spirit=draw_spirit_projectile)


# ------------------------------------------------------------------ icons
def active_frame(a, prop):
    lt, base, dk, gl = ELEMENT[prop]
    a.path(rrect_path(2, 2, 60, 60, 12), f=a.mat("el%d" % prop), s=OUT, w=2.6)
    a.path(rrect_path(7, 7, 50, 50, 8), f=a.rad("ibg%d" % prop, [(0, dk), (0.75, "#1a1433"), (1, "#0f0b1f")], 0.5, 0.4, 0.7),
           s=OUT, w=1.8)
    a.path("M8 4.5Q24 3.4 34 4", s="#ffffff", w=1.6, op=0.6)


def passive_frame(a):
    a.circ(32, 32, 29.5, f=a.mat("gold"), s=OUT, w=2.6)
    a.circ(32, 32, 24, f=a.rad("pbg", [(0, "#3a2c66"), (0.75, "#1a1433"), (1, "#0f0b1f")], 0.5, 0.4, 0.7), s=OUT, w=1.8)
    for x, y in ring_pts(32, 32, 26.8, 4, -90):
        a.circ(x, y, 2, f="#fff0a8", s=OUT, w=1)
    a.path("M12 20Q17 9 30 5.6", s="#ffffff", w=1.6, op=0.6)


def up_arrow(a, x, y, s=1.0, col="#5fd86a"):
    pts_ = [(x, y - 7 * s), (x + 6 * s, y), (x + 2.4 * s, y), (x + 2.4 * s, y + 6 * s), (x - 2.4 * s, y + 6 * s),
            (x - 2.4 * s, y), (x - 6 * s, y)]
    a.poly(pts_, f=col, w=1.6)


def sword_up(a, x, y, s, blade="steel", ang=0):
    a.open("translate(%s %s) rotate(%s) scale(%s)" % (f1(x), f1(y), f1(ang), f1(s)))
    a.poly([(0, -22), (4, -16), (4, 6), (-4, 6), (-4, -16)], f=a.mat(blade), w=2)
    a.path("M0 -18V4", s="#ffffff", w=1.1, op=0.7)
    a.rect(-10, 6, 20, 4, rx=1.6, f=a.mat("gold"), w=1.6)
    a.rect(-2.4, 10, 4.8, 9, rx=1, f=a.mat("leather"), w=1.5)
    a.circ(0, 21, 3, f=a.mat("gold"), w=1.5)
    a.close()


def icon_might(a):
    glow(a, 32, 32, 22, 22, "#ff4d5e", 0.5)
    sword_up(a, 28, 34, 1.0, "crimson")
    up_arrow(a, 45, 22, 1.0, "#ffc94a")


def icon_precision(a):
    a.circ(32, 32, 17, f=None, s=OUT, w=6)
    a.circ(32, 32, 17, f=None, s="#fff8ec", w=3)
    a.circ(32, 32, 9, f=a.mat("red"), w=2)
    a.circ(32, 32, 3, f="#fff8ec", s=None)
    for d in ("M32 9V17", "M32 47V55", "M9 32H17", "M47 32H55"):
        a.path(d, s=OUT, w=5)
        a.path(d, s="#ffd23f", w=2.4)


def icon_swiftness(a):
    for x, ang in ((26, -30), (38, 30)):
        sword_up(a, x, 34, 0.78, "steel", ang)
    for y in (20, 30, 40):
        a.path("M10 %sH18" % (y + 8), s="#a6dcff", w=2.2, op=0.9)
    a.path("M44 14Q52 18 54 26", s="#fff8ec", w=2.2, op=0.9)


def icon_focus(a):
    a.rect(20, 11, 24, 4, rx=1.6, f=a.mat("gold"), w=1.8)
    a.rect(20, 49, 24, 4, rx=1.6, f=a.mat("gold"), w=1.8)
    glass = "M23 15H41Q41 26 34 32Q41 38 41 49H23Q23 38 30 32Q23 26 23 15Z"
    a.path(glass, f=a.mat("glass"), w=2)
    a.path("M26 20H38Q37 25 32 29Q27 25 26 20Z", f=a.mat("purple"), s=None)
    a.path("M25.5 47H38.5Q37 41 32 38Q27 41 25.5 47Z", f=a.mat("purple"), s=None)
    a.path(glass, f=None, w=2)
    a.path("M32 30V38", s="#dcb4ff", w=1.4)
    a.path("M26 18Q26 24 29 27", s="#ffffff", w=1.4, op=0.7)
    sparkle(a, 48, 18, 4.4, "#dcb4ff")


def heart(a, cx, cy, s, mat="red", lw=2):
    d = "M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f1(cx), f1(cy + 14 * s),
        f1(cx - 6 * s), f1(cy + 9 * s), f1(cx - 16 * s), f1(cy + 3 * s), f1(cx - 16 * s), f1(cy - 4 * s),
        f1(cx - 16 * s), f1(cy - 12 * s), f1(cx - 4 * s), f1(cy - 14 * s), f1(cx), f1(cy - 6 * s),
        f1(cx + 4 * s), f1(cy - 14 * s), f1(cx + 16 * s), f1(cy - 12 * s), f1(cx + 16 * s), f1(cy - 4 * s),
        f1(cx + 16 * s), f1(cy + 3 * s), f1(cx + 6 * s), f1(cy + 9 * s), f1(cx), f1(cy + 14 * s))
    a.path(d, f=a.mat(mat), w=lw)
    a.ell(cx - 8 * s, cy - 6 * s, 3.6 * s, 2.2 * s, f="#ffffff", s=None, op=0.65, rot=-35)


def plus(a, cx, cy, r, col="#fff8ec", lw=1.6):
    t = r * 0.38
    a.poly([(cx - t, cy - r), (cx + t, cy - r), (cx + t, cy - t), (cx + r, cy - t), (cx + r, cy + t), (cx + t, cy + t),
            (cx + t, cy + r), (cx - t, cy + r), (cx - t, cy + t), (cx - r, cy + t), (cx - r, cy - t), (cx - t, cy - t)],
           f=col, w=lw)


def icon_recovery(a):
    glow(a, 32, 32, 22, 22, "#5fd86a", 0.45)
    heart(a, 30, 32, 1.2)
    plus(a, 44, 42, 7.4, "#8fe08a")


def icon_adrenaline(a):
    glow(a, 32, 32, 22, 22, "#4fb3ff", 0.5)
    a.poly([(28, 12), (42, 24), (28, 52), (14, 24)], f=a.mat("blue"), w=2)
    a.path("M14 24H42M21 24L28 52L35 24M21 24L28 12L35 24", s="#2367b8", w=1.1)
    a.poly([(28, 15), (32, 22), (24, 22)], f="#ffffff", s=None, op=0.6)
    up_arrow(a, 45, 36, 1.1)


def icon_magnet(a):
    d = "M18 20V32Q18 46 32 46Q46 46 46 32V20"
    a.path(d, s=OUT, w=15)
    a.path(d, s="#ff4d5e", w=10.6)
    a.path("M18 32Q18 46 32 46Q46 46 46 32", s="#ff9a9a", w=3, op=0.6)
    for x in (18, 46):
        a.rect(x - 7.3, 12, 14.6, 9, rx=1.4, f=a.mat("steel"), w=2)
    for x, y in ((10, 8), (54, 8)):
        a.path("M%s %sQ%s %s %s %s" % (x, y, x + (4 if x < 32 else -4), y - 3, x + (8 if x < 32 else -8), y),
               s="#ffd23f", w=2)
    sparkle(a, 32, 12, 4.4, "#ffd23f")


def skull(a, cx, cy, s, eye="#ff4d5e", lw=2):
    d = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sV%sH%sV%sQ%s %s %s %sZ" % (
        f1(cx - 14 * s), f1(cy), f1(cx - 14 * s), f1(cy - 16 * s), f1(cx), f1(cy - 16 * s),
        f1(cx + 14 * s), f1(cy - 16 * s), f1(cx + 14 * s), f1(cy),
        f1(cx + 14 * s), f1(cy + 6 * s), f1(cx + 8 * s), f1(cy + 7 * s), f1(cy + 13 * s), f1(cx - 8 * s),
        f1(cy + 7 * s), f1(cx - 14 * s), f1(cy + 6 * s), f1(cx - 14 * s), f1(cy))
    a.path(d, f=a.mat("bone"), w=lw)
    a.ell(cx - 6 * s, cy - 1 * s, 4.4 * s, 4.8 * s, f=OUT, s=None)
    a.ell(cx + 6 * s, cy - 1 * s, 4.4 * s, 4.8 * s, f=OUT, s=None)
    a.circ(cx - 6 * s, cy - 1 * s, 1.8 * s, f=eye, s=None)
    a.circ(cx + 6 * s, cy - 1 * s, 1.8 * s, f=eye, s=None)
    a.poly([(cx, cy + 4 * s), (cx - 2 * s, cy + 7.4 * s), (cx + 2 * s, cy + 7.4 * s)], f=OUT, s=None)
    a.path("M%s %sV%sM%s %sV%s" % (f1(cx - 3 * s), f1(cy + 9 * s), f1(cy + 13 * s), f1(cx + 3 * s), f1(cy + 9 * s),
                                   f1(cy + 13 * s)), s=OUT, w=1.2 * s)


def icon_execution(a):
    glow(a, 32, 32, 22, 22, "#ff4d5e", 0.45)
    a.path("M14 52L48 14", s=OUT, w=7)
    a.path("M14 52L48 14", s="#8c5a33", w=3.6)
    a.path("M40 10Q56 12 56 28Q50 22 42 22Z", f=a.mat("steel"), w=2)
    skull(a, 28, 36, 0.8)


def arrow_right(a, x, y, ang, s=1.0):
    a.open("translate(%s %s) rotate(%s) scale(%s)" % (f1(x), f1(y), f1(ang), f1(s)))
    a.path("M-18 0H8", s=OUT, w=5)
    a.path("M-18 0H8", s="#c99a63", w=2.4)
    a.poly([(16, 0), (6, -5.4), (8, 0), (6, 5.4)], f=a.mat("steel"), w=1.6)
    a.poly([(-14, 0), (-20, -5), (-24, -5), (-19, 0), (-24, 5), (-20, 5)], f=a.mat("crimson"), w=1.4)
    a.close()


def icon_multishot(a):
    for ang in (-78, -45, -12):
        r = math.radians(ang)
        arrow_right(a, 17 + 20 * math.cos(r), 47 + 20 * math.sin(r), ang, 1.05)
    sparkle(a, 50, 14, 4.4, "#fff8ec")


def icon_meteor(a):
    a.open("translate(23 42) scale(0.86)")
    meteor(a, False, 1.5)
    a.close()


def icon_frost_nova(a):
    lt, base, dk, gl = ELEMENT[2]
    glow(a, 32, 32, 24, 24, gl, 0.55)
    a.poly(star_pts(32, 32, 24, 13, 8, -90), f=a.mat("frost"), w=2)
    a.circ(32, 32, 11, f=a.mat("ice"), w=1.8)
    snowflake(a, 32, 32, 8, "#ffffff", 0.8)


def icon_magic_bolt(a):
    a.open("translate(39 25) rotate(-40) scale(1.65)")
    magic_bolt(a, False, 1.1)
    a.close()


def icon_spirit(a):
    a.open("translate(32 34) scale(1.35)")
    spirit(a, False, 1.1)
    a.close()


def icon_orb(a):
    lt, base, dk, gl = ELEMENT[0]
    a.ell(32, 34, 20, 9, f=None, s=OUT, w=4.4, rot=-15)
    a.ell(32, 34, 20, 9, f=None, s=lt, w=2, rot=-15)
    a.circ(32, 34, 5, f=a.mat("gold"), w=1.6)
    for x, y in ((14, 38), (50, 28)):
        a.open("translate(%s %s) scale(0.75)" % (x, y))
        orb(a, False, 1.6)
        a.close()


def icon_wind_cutter(a):
    a.open("translate(34 32) scale(0.9)")
    wind_cutter(a, True, 1.6)
    a.close()


def icon_haste(a):
    lt, base, dk, gl = ELEMENT[3]
    glow(a, 32, 32, 22, 22, gl, 0.45)
    boot = "M24 14H38V36L48 40Q52 42 50 48H22Q20 46 21 40L24 36Z"
    a.path(boot, f=a.mat("leather"), w=2)
    a.rect(22, 44, 29, 4, rx=1.4, f=a.mat("darkleather"), w=1.6)
    a.path("M38 18Q48 12 54 16Q48 18 44 24Q50 22 52 26Q44 28 38 26", f=a.mat("linen"), w=1.6)
    for y in (24, 32, 40):
        a.path("M8 %sH18" % y, s=base, w=2.6)
    a.path("M26 18Q26 26 28 32", s="#ffffff", w=1.4, op=0.6)


def icon_super_armor(a):
    glow(a, 32, 32, 24, 24, "#ffe39a", 0.5)
    gem_ = [(32, 9), (50, 20), (50, 40), (32, 55), (14, 40), (14, 20)]
    a.poly(gem_, f=a.mat("gold"), w=2.2)
    a.poly([(32, 16), (43, 23), (43, 37), (32, 46), (21, 37), (21, 23)], f=a.mat("glass"), w=1.4)
    a.path("M32 16V46M21 23L43 37M43 23L21 37", s="#ffffff", w=1, op=0.55)
    a.path("M18 21L30 13", s="#ffffff", w=2, op=0.7)
    sparkle(a, 48, 12, 4.4, "#ffffff")


def icon_barrier(a):
    bubble(a, 32, 33, 21, False, 0.8)
    a.circ(32, 28, 4.4, f=a.mat("skin"), w=1.4)
    a.path("M25 44Q25 34 32 34Q39 34 39 44Z", f=a.mat("cloth"), w=1.4)


def icon_death_rod(a):
    glow(a, 32, 20, 18, 16, "#7fd24a", 0.5)
    a.path("M20 56L36 24", s=OUT, w=7)
    a.path("M20 56L36 24", s="#5a3e2b", w=3.6)
    a.path("M30 22Q26 10 34 6Q32 12 38 12Q42 8 42 4Q50 12 44 22Z", f=a.mat("venom"), w=1.6, op=0.95)
    skull(a, 36, 24, 0.5, "#d8ff9a", 1.6)


def icon_fireball(a):
    a.open("translate(40 24) rotate(-40) scale(0.9)")
    fireball(a, False, 1.5)
    a.close()


def icon_ice_spear(a):
    a.open("translate(53 11) rotate(135) scale(0.95)")
    a.open("rotate(180)")
    ice_spear(a, False, 1.7)
    a.close()
    a.close()


def icon_lightning(a):
    lt, base, dk, gl = ELEMENT[0]
    glow(a, 32, 32, 22, 24, gl, 0.55)
    bolt = [(38, 6), (20, 34), (31, 34), (24, 58), (46, 26), (34, 26), (42, 6)]
    a.poly(bolt, f=a.lin("lbi", [(0, "#ffffff"), (0.5, "#fff0a8"), (1, "#ffc94a")], 0, 0, 1, 1), w=2.4)
    a.path("M38 10L26 31", s="#ffffff", w=1.4, op=0.8)
    sparkle(a, 14, 16, 4.4, "#dcb4ff")
    sparkle(a, 50, 46, 4, "#dcb4ff")


def icon_flame_road(a):
    for i, (x, y, h, w) in enumerate(((48, 30, 14, 5), (38, 40, 20, 6.5), (24, 52, 28, 8))):
        flame_pillar(a, x, y, h, w, "ifr%d" % i, ("#ffe39a", "#ff8a3d", "#c2272e"), "#ffe39a", 0.8)


def icon_blizzard(a):
    lt, base, dk, gl = ELEMENT[2]
    cloud = "M14 30Q10 22 18 20Q20 10 30 12Q36 6 44 12Q54 12 52 22Q58 28 50 32Z"
    a.path(cloud, f=a.mat("frost", "tb"), w=2)
    a.path("M18 22Q22 16 28 16", s="#ffffff", w=1.6, op=0.8)
    for x, y in ((20, 42), (34, 40), (46, 46), (27, 53), (41, 55)):
        snowflake(a, x, y, 4.4, "#ffffff", 0.7)
    for x in (16, 30, 44):
        a.path("M%s 34L%s 38" % (x + 4, x), s=lt, w=1.8, op=0.9)


def icon_tornado(a):
    tornado(a, 32, 56, 50, False, 0.8)


def icon_black_hole(a):
    black_hole(a, 32, 33, 25, False, 0.9)


def icon_phantom_blade(a):
    a.open("translate(50 14) rotate(135)")
    a.open("rotate(180) scale(0.95)")
    phantom_blade(a, "ipb", 1.4)
    a.close()
    a.close()
    a.open("translate(46 24) rotate(135)")
    a.open("rotate(180) scale(0.7)")
    phantom_blade(a, "ipb", 1.4, 0.45)
    a.close()
    a.close()


def icon_spike_trap(a):
    spike_plate(a, 32, 40, 22, False, 1.0)


ICONS = {0: icon_might, 1: icon_precision, 2: icon_swiftness, 3: icon_focus, 4: icon_meteor, 5: icon_recovery,
         6: icon_adrenaline, 7: icon_magnet, 8: icon_frost_nova, 9: icon_execution, 10: icon_magic_bolt,
         11: icon_spirit, 12: icon_orb, 13: icon_wind_cutter, 14: icon_haste, 15: icon_super_armor,
         16: icon_barrier, 17: icon_death_rod, 18: icon_fireball, 19: icon_ice_spear, 20: icon_lightning,
         21: icon_flame_road, 22: icon_blizzard, 23: icon_tornado, 24: icon_multishot, 25: icon_black_hole,
         26: icon_phantom_blade, 27: icon_spike_trap}


def icon(idx):
    name, prop, kind = SKILLS[idx]
    a = Art(64, 64, note="skill icon %d %s: 32x32 units, %s" % (idx, name, "passive" if kind else "active"))
    if kind:
        passive_frame(a)
    else:
        active_frame(a, prop)
    ICONS[idx](a)
    return a


# ------------------------------------------------------------------ aura sword, debuffs, cards
def aura_sword():
    a = Art(32, 80, note="AuraSword: 16x40 units, blade tip down at rotation 0, pivot centre")
    glow(a, 16, 46, 16, 36, "#8fa2ff", 0.55)
    a.poly([(16, 78), (22, 66), (22, 30), (10, 30), (10, 66)], f=a.lin("asb", [(0, "#ffffff"), (0.5, "#a6dcff"),
                                                                             (1, "#4f6fd8")], 0, 0, 1, 0), w=2)
    a.path("M16 74V32", s="#ffffff", w=1.2, op=0.9)
    a.path(rrect_path(3, 24, 26, 6, 2.4), f=a.mat("gold"), w=1.8)
    a.rect(12.6, 8, 6.8, 16, rx=1.6, f=a.mat("royal"), w=1.6)
    a.circ(16, 6, 4, f=a.mat("gold"), w=1.6)
    a.circ(16, 27, 2, f="#4fb3ff", s=OUT, w=1)
    sparkle(a, 24, 54, 3.4, "#ffffff")
    return a


def fx_burn():
    a = Art(48, 48, note="burn mark: 24x24 units over a burning enemy, pivot centre")
    glow(a, 24, 30, 22, 16, "#ff8a3d", 0.5)
    for i, (x, h, w) in enumerate(((14, 22, 6), (24, 32, 8), (35, 24, 6))):
        flame_pillar(a, x, 44, h, w, "fb%d" % i, ("#ffe39a", "#ff8a3d", "#c2272e"), "#ffe39a", 0.8)
    for x, y in ((10, 12), (38, 8)):
        a.circ(x, y, 1.6, f="#ffc46b", s=None)
    return a


def fx_frozen():
    a = Art(64, 64, note="frozen mark: 32x32 units ice block over a frozen enemy, pivot centre")
    lt, base, dk, gl = ELEMENT[2]
    block = [(14, 18), (32, 6), (52, 16), (56, 44), (36, 58), (10, 48)]
    a.poly(block, f=a.lin("fzb", [(0, "#ffffff", 0.55), (0.5, base, 0.4), (1, dk, 0.6)], 0, 0, 1, 1), s=OUT, w=2.2)
    a.path("M14 18L34 26L52 16M34 26L36 58M10 48L34 26L56 44", s="#ffffff", w=1.2, op=0.6)
    a.path("M16 24L30 12", s="#ffffff", w=2.4, op=0.8)
    for x, y, h in ((12, 20, 10), (30, 8, 8), (54, 22, 8)):
        a.poly([(x - 3, y + 2), (x, y - h), (x + 3, y + 2)], f=a.mat("frost"), w=1.2)
    sparkle(a, 48, 50, 4, "#ffffff")
    return a


def fx_slow():
    a = Art(64, 32, note="slow mark: 32x16 units ring at a slowed enemy's feet, pivot centre")
    lt, base, dk, gl = ELEMENT[2]
    a.ell(32, 18, 28, 10, f=a.rad("fsl", [(0, base, 0.1), (0.8, base, 0.35), (1, lt, 0.7)]), s=OUT, w=2)
    a.ell(32, 18, 24, 8, f=None, s="#fff8ec", w=1.2, op=0.7)
    for x in (18, 32, 46):
        d = "M%s 6L%s 11L%s 6" % (x - 4, x, x + 4)
        a.path(d, s=OUT, w=4)
        a.path(d, s=lt, w=2)
    return a


def fx_stun():
    a = Art(48, 24, note="stun mark: 24x12 units ring of stars above a stunned enemy's head, pivot centre")
    a.ell(24, 12, 20, 6.4, f=None, s=OUT, w=3.4)
    a.ell(24, 12, 20, 6.4, f=None, s="#fff0a8", w=1.6)
    for x, y, r in ((6, 12, 5.4), (24, 18, 6.4), (42, 12, 5.4), (24, 6, 4)):
        a.poly(star_pts(x, y, r, r * 0.45), f=a.mat("yellow"), w=1.4)
    return a


def fx_black_hole():
    a = Art(96, 96, note="black-hole pull area: 48x48 units swirl, top-down, pivot centre")
    a.ell(48, 48, 46, 38, f=a.rad("fbh", [(0, "#0f0b1f", 0.6), (0.5, "#544283", 0.3), (1, "#b36bff", 0)]), s=None)
    for i in range(6):
        st = math.radians(i * 60)
        p = []
        for k in range(8):
            t = k / 7
            ang = st + (1 - t) * 2.2
            r = 0.22 + 0.72 * (1 - t)
            p.append((48 + 44 * r * math.cos(ang), 48 + 36 * r * math.sin(ang)))
        a.pline(p, s=OUT, w=3.6, op=0.6)
        a.pline(p, s="#cfa8ff" if i % 2 else "#7a62a8", w=1.8, op=0.9)
        x, y = p[-1]
        a.circ(x, y, 1.6, f="#fff8ec", s=None)
    a.ell(48, 48, 7, 5.6, f="#0f0b1f", s="#b36bff", w=1.6)
    return a


def card_hp():
    a = Art(64, 64, note="heal offer card picture: 32x32 units")
    glow(a, 32, 34, 28, 28, "#ff4d5e", 0.45)
    flask = "M26 8H38V20Q52 25 52 40Q52 58 32 58Q12 58 12 40Q12 25 26 20Z"
    a.path(flask, f=a.mat("glass"), w=2.4)
    a.path("M14.5 36Q32 31 49.5 36Q51 56 32 56Q13 56 14.5 36Z", f=a.mat("red"), s=None)
    a.path(flask, f=None, w=2.4)
    a.rect(24, 4, 16, 7, rx=2, f=a.mat("wood"), w=2)
    heart(a, 32, 44, 0.5, "pink", 1.4)
    a.ell(19, 32, 2.6, 6, f="#ffffff", s=None, op=0.7, rot=25)
    sparkle(a, 52, 12, 5, "#ffffff")
    return a


def card_coin():
    a = Art(64, 64, note="coin offer card picture: 32x32 units")
    glow(a, 32, 34, 28, 28, "#ffd23f", 0.45)
    for i, y in enumerate((52, 46, 40)):
        a.ell(22, y, 14, 5, f=a.mat("gold"), w=2)
        a.path("M8 %sV%sQ22 %s 36 %sV%s" % (y, y + 3, y + 8, y + 3, y), s=OUT, w=1.4)
    for cx, cy, r in ((42, 30, 15),):
        a.circ(cx, cy, r, f=a.mat("gold"), w=2.4)
        a.circ(cx, cy, r * 0.68, f=None, s="#c0821e", w=1.6)
        a.poly([(cx, cy - 6), (cx + 4.4, cy), (cx, cy + 6), (cx - 4.4, cy)], f="#fff0a8", s="#c0821e", w=1.2)
        a.path("M%s %sQ%s %s %s %s" % (cx - 10, cy - 2, cx - 9, cy - 9, cx - 2, cy - 11), s="#ffffff", w=2, op=0.7)
    sparkle(a, 14, 18, 5, "#ffffff")
    sparkle(a, 56, 10, 3.6, "#fff0a8")
    return a


if __name__ == "__main__":
    for idx in SKILLS:
        icon(idx).save("skills/icon_%d.svg" % idx)
    for name, draw in OBJECTS.items():
        draw(False).save("skills/%s.svg" % name)
        draw(True).save("skills/%sEvo.svg" % name)
    for name, draw in PROJECTILES.items():
        draw(False).save("skills/%sProjectile.svg" % name)
        draw(True).save("skills/%sProjectileEvo.svg" % name)
    aura_sword().save("skills/AuraSword.svg")
    fx_burn().save("skills/fx_burn.svg")
    fx_frozen().save("skills/fx_frozen.svg")
    fx_slow().save("skills/fx_slow.svg")
    fx_stun().save("skills/fx_stun.svg")
    fx_black_hole().save("skills/fx_blackhole.svg")
    card_hp().save("skills/card_hp.svg")
    card_coin().save("skills/card_coin.svg")
