from lib import *
from gen_enemies import eye, glow_eye


# ---------------------------------------------------------------- eggs
def cubic(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u ** 3 * p0[i] + 3 * u * u * t * p1[i] + 3 * u * t * t * p2[i] + t ** 3 * p3[i] for i in range(2))


EGG_SEGS = [((24, 4), (34, 4), (42, 20), (42, 34)), ((42, 34), (42, 46), (34, 52), (24, 52))]
EGG_D = "M24 4C34 4 42 20 42 34C42 46 34 52 24 52C14 52 6 46 6 34C6 20 14 4 24 4Z"


def egg_hw(y):
    best = 0
    for seg in EGG_SEGS:
        for i in range(401):
            x, yy = cubic(*seg, t=i / 400.0)
            if abs(yy - y) < 0.25:
                best = max(best, x - 24)
    return best


def band(a, y0, y1, fill, zig=0, n=6):
    l0, l1 = 24 - egg_hw(y0), 24 - egg_hw(y1)
    r0, r1 = 24 + egg_hw(y0), 24 + egg_hw(y1)
    d = "M%s %s" % (f1(l0), f1(y0))
    if zig:
        for i in range(1, n + 1):
            x = l0 + (r0 - l0) * i / n
            d += "L%s %s" % (f1(x - (r0 - l0) / n / 2), f1(y0 - zig))
            d += "L%s %s" % (f1(x), f1(y0))
    else:
        d += "L%s %s" % (f1(r0), f1(y0))
    d += "L%s %s" % (f1(r1), f1(y1))
    if zig:
        for i in range(n - 1, -1, -1):
            x = l1 + (r1 - l1) * i / n
            d += "L%s %s" % (f1(x + (r1 - l1) / n / 2), f1(y1 + zig))
            d += "L%s %s" % (f1(x), f1(y1))
    else:
        d += "L%s %s" % (f1(l1), f1(y1))
    a.path(d + "Z", f=fill, s=None)


def egg(g):
    a = Art(48, 56, note="pet egg, grade %d" % g)
    col = GRADE[g]
    if g >= 2:
        a.circ(24, 30, 24, f=a.rad("halo", [(0, col, 0.55), (1, col, 0)]), s=None)
    a.ell(24, 52.5, 13, 2.6, f="#0f0b1f", s=None, op=0.3)
    shell = {0: "linen", 1: "linen", 2: "ghost", 3: "yellow", 4: "night", 5: "crimson"}[g]
    a.path(EGG_D, f=a.mat(shell), s=None)
    if g == 0:
        for x, y, r in ((18, 18, 2.4), (29, 13, 1.6), (31, 28, 2.8), (16, 34, 2), (26, 42, 2.2), (36, 38, 1.6)):
            a.ell(x, y, r, r * 0.8, f="#9aa3ad", s=None, op=0.85)
    elif g == 1:
        band(a, 29, 35, a.mat("blue"), zig=3)
        for x, y in ((19, 17), (28, 12), (30, 44)):
            a.circ(x, y, 1.8, f=col, s=None)
    elif g == 2:
        band(a, 27, 33, a.mat("purple"), zig=0)
        band(a, 36, 38, col, zig=0)
        for x, y, r in ((17, 19, 2.6), (30, 14, 2), (28, 45, 2.2)):
            a.circ(x, y, r, f=a.mat("purple"), s=None)
    elif g == 3:
        band(a, 28, 34, a.mat("gold"), zig=2.5, n=5)
        for x, y, r in ((18, 18, 3.2), (31, 15, 2.4), (20, 43, 2.6), (33, 42, 2)):
            a.poly(star_pts(x, y, r, r * 0.45), f="#fff6c8", s=None, op=0.9)
        a.poly([(24, 27), (27, 31), (24, 35), (21, 31)], f=a.mat("orange"), w=1)
    elif g == 4:
        a.path("M12 40Q16 30 22 36Q24 26 30 32Q34 24 38 34L40 40Q30 46 24 44Q16 46 12 40Z", f=a.mat("ember"), s=None, op=0.95)
        a.path("M24 10L21 18L26 22L22 30M33 18L30 24L34 28", s="#ffd07a", w=1.6)
        a.path("M24 10L21 18L26 22L22 30M33 18L30 24L34 28", s="#ff8a3d", w=3, op=0.35)
    else:
        band(a, 28, 34, a.mat("gold"), zig=3, n=5)
        a.path("M24 8Q27 14 24 20Q21 14 24 8Z", f="#ffe6a8", s=None, op=0.9)
        a.poly([(24, 26), (28, 31), (24, 36), (20, 31)], f=a.mat("red"), w=1.2)
        a.circ(23, 29.6, 0.8, f="#ffffff", s=None)
        for x, y in ((16, 42), (32, 44)):
            a.poly(star_pts(x, y, 2.6, 1.1), f="#ffe6a8", s=None)
    a.ell(16, 16, 3.4, 6, f="#ffffff", s=None, op=0.45, rot=25)
    a.path(EGG_D, f=None, w=2.2)
    if g >= 3:
        sparkle(a, 40, 10, 4, "#ffffff", 0.95)
    if g >= 4:
        sparkle(a, 7, 22, 3, "#fff6c8", 0.9)
    if g == 5:
        a.path("M6 30Q-1 26 1 18Q5 24 9 24Z", f=a.mat("gold"), w=1.4)
        a.path("M42 30Q49 26 47 18Q43 24 39 24Z", f=a.mat("gold"), w=1.4)
    a.save("pets/egg_%d.svg" % g)


# ---------------------------------------------------------------- pets (48x48, facing right)
# Companions follow the hero. Each stands on y 44 over the shadow at (24, 45) (fliers hover
# higher) and carries a small hint of its gift. Materials not in lib.MATS live here.
PET_MATS = dict(
    wool=("#ffffff", "#efe9df", "#b8ae9f"),
    squirrel=("#f0b070", "#c7773c", "#7e4522"),
    emerald=("#a8f5c8", "#2fbf8a", "#166a58"),
    hawk=("#d8ad7c", "#9a6a42", "#56371f"),
    scorpion=("#b59ae0", "#6e55a8", "#352660"),
    firefly=("#fffbc0", "#e6f06a", "#9cc43c"),
    mole=("#b0a2bc", "#7a6b8c", "#43384f"),
    rosy=("#ffd6e0", "#ff9fb8", "#d0607e"),
    char=("#86749a", "#564865", "#2c2236"),
    frost=("#f2fbff", "#b8e4fb", "#6fa8d8"),
    deepsea=("#5f79b8", "#324a86", "#1a2650"),
    swallow=("#4f5f9e", "#27336a", "#121a3c"),
    starnight=("#6a5aa8", "#3a2c70", "#1c1540"),
    mist=("#ffffff", "#e2dcf4", "#a79fcc"),
    snail=("#f4f8c8", "#cfdc8a", "#8a9c52"),
    shell=("#d7b4ff", "#9a6cd8", "#5a3a94"),
    sand=("#f2d7a4", "#cfa66a", "#8a6a3e"),
    sandsoft=("#fff4de", "#f2e0bc", "#c9b08a"),
)


def pm(a, name):
    """three-stop material gradient, from lib.MATS or the pet materials above"""
    if name in MATS:
        return a.mat(name)
    gid = "p_%s" % name
    if gid not in a.defs:
        lt, base, dk = PET_MATS[name]
        a.lin(gid, [(0, lt), (0.5, base), (1, dk)], 0, 0, 1, 1)
    return "url(#%s)" % gid


def blush(a, x, y, rx=1.8, op=0.5):
    a.ell(x, y, rx, rx * 0.55, f="#ff8a8a", s=None, op=op)


def gear(a, cx, cy, r, teeth=8, f=None, w=1.2, hole="#5a3e2b"):
    p = []
    for i in range(teeth * 4):
        ang = math.radians(i * 90.0 / teeth - 90)
        rr = r if (i % 4) in (1, 2) else r * 0.74
        p.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    a.poly(p, f=f, w=w)
    a.circ(cx, cy, r * 0.3, f=hole, s=OUT, w=w * 0.8)


def bolt(a, pts_, fill="#ffe66a", w=1.2):
    a.poly(pts_, f=fill, w=w)


def little_dragon(a):
    # pet 0: crimson hatchling with ember wings, puffing a small flame
    r = pm(a, "crimson")
    a.path("M18 27Q9 13 2 15Q6 19 5 23Q9 22 11 26Q14 24 16 29Z", f=pm(a, "ember"), w=1.6)
    a.path("M14 36Q6 38 4 33Q3 30 5 28.4Q6.4 32.6 10 33Q12.6 33 14 31.6Z", f=r, w=1.6)
    a.poly([(5, 28.4), (2.4, 24), (8, 26.6)], f=pm(a, "ember"), w=1.4)
    a.ell(20, 35.5, 9, 8.4, f=r, w=1.9)
    a.path("M20 29.6Q27 31.6 27 38.6Q22 41.4 18 38.2Q17 33 20 29.6Z", f=pm(a, "amber"), s=None)
    a.path("M19.6 33.6Q23 34.4 25.6 33.4M19 37Q22.6 38 26 37", s="#d9792a", w=0.9, op=0.8)
    a.ell(15.6, 43, 3.4, 2.2, f=r, w=1.5)
    a.ell(24.6, 43.2, 3.4, 2.2, f=r, w=1.5)
    a.path("M22 28Q14 11 21 4Q22.4 9.4 27 10.4Q25.4 14 29 17Q25.6 19 27 25Z", f=pm(a, "ember"), w=1.6)
    a.path("M22 11Q23.4 17 25.6 22", s="#c2493f", w=1, op=0.8)
    a.path("M25 16L23 8.6L29 13Z", f=pm(a, "bone"), w=1.3)
    a.path("M32 14.6L35 7L37.2 15.4Z", f=pm(a, "bone"), w=1.3)
    a.path("M21 22.4Q21 13.4 31 13.2Q39.6 13.6 40.4 20.4L43.4 23Q44.4 27.4 40.6 28.4L34 29.6Q26.6 30.6 23.6 28Q21 26 21 22.4Z", f=r, w=2)
    eye(a, 32, 20.4, 2.4, 0.6, col="#8a1f33")
    a.circ(41.6, 23.6, 0.9, f=OUT, s=None)
    a.path("M28.4 25.2Q31 27.2 33.4 25.6", s=OUT, w=1)
    blush(a, 27.4, 24, 1.6, 0.45)
    shine(a, 26, 16, 2.4, 1.2, 0.5)
    # flame puff
    a.path("M42 26.6Q44.4 23.6 44 20.4Q46.8 23 46.6 26.6Q46.8 30.4 44 31Q41.4 30.4 42 26.6Z", f=pm(a, "ember"), w=1.3)
    a.path("M43.4 27.4Q44.6 25.6 44.6 24Q45.7 25.8 45.5 27.6Q45.2 29.2 44.2 29.2Q43.2 28.8 43.4 27.4Z", f="#fff0a8", s=None)


def stone_turtle(a):
    # pet 1: turtle with a rock-plate shell and moss tufts
    skin = pm(a, "moss")
    a.path("M34 35Q36 31 39 30", s=OUT, w=6.4)
    a.path("M34 35Q36 31 39 30", s="#5f8f45", w=4)
    a.ell(41.4, 30, 5.6, 5, f=skin, w=1.8)
    a.ell(10.6, 41, 4, 3, f=skin, w=1.6)
    a.ell(32.6, 42, 4, 3, f=skin, w=1.6)
    a.path("M4 38Q3 25 13 19Q20 15 27 16Q38 18 40 30L40.6 37Q22 43 4 38Z", f=pm(a, "stone"), w=2)
    for d in ("M13 21L17 28L11 33M17 28L26 29L30 22M26 29L27 37M17 28L18 36M30 22L36 27M26 29L36 33",):
        a.path(d, s="#565867", w=1.3)
    a.path("M14 24Q16 23 17 25M27 19.6Q30 19 31 21", s="#d3d6de", w=1.1, op=0.8)
    a.path("M19 17.4Q22 13 26 15.4Q28 13.6 31 16.6Q34 16.4 35 19.4Q27 18.6 19 19.8Z", f=pm(a, "leaf"), w=1.3)
    a.path("M8 25.4Q9.4 22 12.4 23Q13 21.6 14.6 22.4L13 25.6Q10 25 8 26.6Z", f=pm(a, "leaf"), w=1.2)
    a.path("M3 38Q22 44 41.6 37L41 40Q22 46 4 41Z", f=pm(a, "darkstone"), w=1.4)
    a.ell(20, 42, 4, 2.6, f=skin, w=1.5)
    eye(a, 42.6, 29, 2.2, 0.5)
    a.path("M43.4 33Q45 33.6 46.4 32.4", s=OUT, w=1)
    blush(a, 40, 32.6, 1.3, 0.5)
    shine(a, 39.4, 27.4, 1.4, 0.8, 0.5)
    shine(a, 12, 27, 2.6, 1.4, 0.35)


def fluffy_sheep(a):
    # pet 2: cloud of wool with a dark face and a little heart (hardiness)
    a.rect(12, 37, 3.6, 7.4, rx=1.4, f=pm(a, "fur_black"), w=1.3)
    a.rect(27, 37, 3.6, 7.4, rx=1.4, f=pm(a, "fur_black"), w=1.3)
    wool = pm(a, "wool")
    a.path(smooth_closed([(6, 32), (5, 25), (10, 20), (16, 16.6), (23, 17), (30, 16.6), (35, 21),
                          (38, 28), (36, 36), (30, 40), (22, 40.6), (13, 40), (7, 38)]), f=wool, w=2)
    for x, y, r_ in ((11, 24, 3), (18, 21, 3.2), (25, 21.4, 3), (13, 33, 3), (20, 29, 3.2), (27, 32, 3)):
        a.path("M%s %sQ%s %s %s %s" % (f1(x - r_), f1(y + 1), f1(x), f1(y - r_), f1(x + r_), f1(y + 1)), s="#c9c0b2", w=1, op=0.9)
    a.rect(17, 37, 3.6, 7.6, rx=1.4, f=pm(a, "fur_black"), w=1.3)
    a.rect(31.6, 36.6, 3.6, 7.6, rx=1.4, f=pm(a, "fur_black"), w=1.3)
    a.ell(37.6, 25.6, 6.6, 7.8, f=pm(a, "fur_black"), w=1.8, rot=-15)
    a.path("M32 22Q28 24 28 28Q31 28 33.4 25Z", f=pm(a, "fur_black"), w=1.4)
    a.path(smooth_closed([(32, 19), (35, 15), (39, 15), (42, 18), (39, 20), (35, 21)]), f=wool, w=1.5)
    eye(a, 38.6, 24.6, 1.9, 0.5)
    a.path("M40.6 31Q42 32 43.4 30.8", s="#ffb3c0", w=1)
    blush(a, 35.6, 28.6, 1.4, 0.55)
    shine(a, 12, 21, 3, 1.6, 0.6)
    a.path("M41 12.6L37 8.8Q35.4 7 36.8 5.4Q38.4 4 41 6.4Q43.6 4 45.2 5.4Q46.6 7 45 8.8Z",
           f=pm(a, "crimson"), w=1.2)
    a.circ(38.6, 6.8, 0.7, f="#ffffff", s=None, op=0.8)


def wind_squirrel(a):
    # pet 3: squirrel riding the wind: big curled tail with breeze swirls
    t = pm(a, "squirrel")
    a.path("M19 40Q6 42 4 30Q2 18 10 12Q17 7 22 13Q25 18 20 21Q16 23 14 19Q12 26 17 30Q21 34 19 40Z", f=t, w=1.9)
    a.path("M10.6 15Q15 12.4 18 15.4Q19 18.4 16.6 19", s="#fff0d8", w=1.2, op=0.8)
    a.path("M7 30Q6 22 10 18", s="#7e4522", w=1.1, op=0.6)
    a.path("M22 43Q17 42 17 36Q17 29 24 28Q31 28 32 35Q33 42 28 43Z", f=t, w=1.9)
    a.path("M23 32Q27 31 28.6 35Q28.6 40 25 40.4Q22 39.4 22.6 35Z", f=pm(a, "sandsoft"), s=None)
    a.ell(21.6, 43.4, 3.4, 1.8, f=t, w=1.4)
    a.ell(29.6, 43.4, 3.4, 1.8, f=t, w=1.4)
    a.path("M27.4 21L26 12.6L32 17.6Z", f=t, w=1.6)
    a.path("M28.2 19L27.6 15.4L30.4 17.8Z", f="#ffc2a8", s=None)
    a.ell(31, 23, 8.4, 7.4, f=t, w=2)
    a.path("M33 26.6Q38 30.6 39.4 25.6", f=pm(a, "sandsoft"), s=None)
    a.ell(39.4, 24.2, 1.3, 1, f=OUT, s=None)
    eye(a, 33, 21.6, 2.2, 0.6)
    blush(a, 29.2, 26, 1.5, 0.5)
    a.ell(30.6, 33, 2.2, 1.6, f=t, w=1.3)
    # breeze curls
    a.path("M2 8Q8 4 12 7Q14 10 11 11Q9 11 9.6 9", s="#e6fbff", w=1.5, op=0.95)
    a.path("M36 10Q42 8 46 10Q48 13 45 14Q43 14 43.6 12", s="#e6fbff", w=1.5, op=0.95)
    a.path("M38 34H46M40 38H47", s="#e6fbff", w=1.3, op=0.8)
    shine(a, 27, 19, 2.2, 1.2, 0.5)


def swift_hummingbird(a):
    # pet 4: emerald hummingbird hovering, wings blurred, speed lines behind
    body = pm(a, "emerald")
    a.path("M4 20H12M2 25H10M5 30H12", s="#e6fbff", w=1.4, op=0.85)
    a.path("M22 20Q12 4 21 2Q28 6 27 19Z", f="#dff7ff", s="#8fb8d8", w=1, fop=0.55)
    a.path("M14 32Q6 38 8 43Q12 42 14 38Q15 41 17 42Q18 37 18 33Z", f=pm(a, "deepsea"), w=1.5)
    a.path("M14 33Q13 24 22 21Q30 19 34 23Q37 28 32 33Q26 38 18 37Q15 36 14 33Z", f=body, w=1.9)
    a.path("M28 28Q33 29 32 33Q28 36 24 35Q25 31 28 28Z", f=pm(a, "pink"), s=None, op=0.9)
    a.ell(31, 19.4, 6.2, 5.8, f=body, w=1.9)
    a.path("M36.4 18.6L47 19.6L36.6 21.2Z", f="#2b2b38", w=1)
    eye(a, 33, 18.6, 2, 0.5)
    a.path("M21 23Q13 16 16 10Q22 11 26 22Z", f="#e6fbff", s=None, op=0.35)
    a.path("M22 22Q18 12 25 8Q31 10 28 22Z", f="#e6fbff", s="#8fb8d8", w=1.1, fop=0.75)
    a.path("M23 18Q24 13 26 11", s="#ffffff", w=1, op=0.8)
    a.path("M22 36L21 40M26 36L26 40", s=OUT, w=1.1)
    shine(a, 28.6, 16.4, 1.6, 0.9, 0.6)
    sparkle(a, 41, 10, 2.6, "#e6fbff", 0.9)


def clock_owl(a):
    # pet 5: owl with a clock face on its chest and a brass gear tuft
    fb = pm(a, "fur_brown")
    gear(a, 13, 9.6, 5.4, 8, f=pm(a, "gold"), w=1.1)
    a.path("M15 28Q8 30 7 39Q12 37 15 38Z", f=fb, w=1.6)
    a.ell(24, 29, 13, 15, f=fb, w=2)
    a.path("M14.6 17L13 9.4L20 14Z", f=fb, w=1.5)
    a.path("M31 14L37.4 8L36 17Z", f=fb, w=1.5)
    a.circ(25, 34, 7, f=pm(a, "bronze"), w=1.5)
    a.circ(25, 34, 5.3, f="#fff8ec", w=1)
    for i in range(12):
        ang = math.radians(i * 30)
        r0 = 3.8 if i % 3 else 3.2
        a.line(25 + r0 * math.cos(ang), 34 + r0 * math.sin(ang), 25 + 4.6 * math.cos(ang), 34 + 4.6 * math.sin(ang), s="#5a3e2b", w=0.7)
    a.path("M25 34V30.4M25 34L27.8 35.4", s=OUT, w=1.1)
    a.circ(25, 34, 0.7, f=OUT, s=None)
    a.circ(21.4, 21, 6, f=pm(a, "linen"), w=1.4)
    a.circ(32, 20.4, 5.6, f=pm(a, "linen"), w=1.4)
    a.circ(22.4, 21, 3.4, f=pm(a, "amber"), w=1)
    a.circ(32.8, 20.4, 3.2, f=pm(a, "amber"), w=1)
    a.circ(23.1, 21.2, 1.7, f=OUT, s=None)
    a.circ(33.4, 20.6, 1.6, f=OUT, s=None)
    a.circ(23.7, 20.3, 0.6, f="#ffffff", s=None)
    a.circ(34, 19.7, 0.6, f="#ffffff", s=None)
    a.path("M27 24L30 25.4L27 28.4Z", f=pm(a, "amber"), w=1.1)
    a.path("M33 29Q40 31 38 41Q34 37 33 35Z", f=fb, w=1.6)
    a.path("M19 43.4L18 46M22 44L22 46.6M28 44L28 46.6M31 43.4L32 46", s="#d9792a", w=1.6)
    shine(a, 16.6, 20, 2, 1.2, 0.4)


def fierce_hawk(a):
    # pet 6: perched hawk, sharp brow and hooked beak, a glint in its eye
    hw = pm(a, "hawk")
    a.path("M14 34L4 42L9 43L6 46L14 42L18 38Z", f=pm(a, "hawk"), w=1.5)
    a.path("M14 36Q11 22 21 16Q30 12 35 18Q39 25 34 34Q30 41 22 41Q16 40 14 36Z", f=hw, w=2)
    a.path("M27 22Q35 23 34 32Q32 38 26 39Q22 36 23 29Q24 24 27 22Z", f=pm(a, "sandsoft"), s=None)
    for y in (27, 30.6, 34):
        a.path("M25 %sQ27 %s 29 %sM29.6 %sQ31.4 %s 33 %s" % (y, y + 1.4, y, y - 0.4, y + 1, y - 0.4), s="#9a6a42", w=0.9)
    a.path("M17 22Q12 30 15 38Q19 40 22 37Q24 30 22 24Z", f=pm(a, "hawk"), w=1.5)
    a.path("M17 29L20 31M16.4 33L19.6 35", s="#56371f", w=1)
    a.ell(30, 15.6, 7.6, 7, f=hw, w=2)
    a.path("M35 13Q39.4 12 41 15.6Q41.4 19 39 20.6L38.4 18Q37 18.4 35.6 18Z", f=pm(a, "amber"), w=1.4)
    a.path("M38.4 18L39 20.6", s=OUT, w=1)
    a.path("M25 19Q29 21.4 34.6 20", s="#fff4de", w=1.6, op=0.9)
    a.ell(32, 14.6, 2, 2, f="#ffd23f", w=1.2)
    a.circ(32.5, 14.8, 1, f=OUT, s=None)
    a.circ(32.9, 14.2, 0.4, f="#ffffff", s=None)
    a.path("M28.6 11.6L35.4 12.6", s=OUT, w=1.8)
    a.path("M22 42L20 45M23.6 42L23.6 45.4M25.6 42L27 45", s="#d9792a", w=1.6)
    a.path("M29 42L28 45M30.6 42L30.6 45.4M32.4 42L33.8 45", s="#d9792a", w=1.6)
    shine(a, 26, 11.6, 2, 1, 0.45)
    sparkle(a, 38.6, 8.6, 3, "#fff6c8", 0.95)


def stinger_scorpion(a):
    # pet 7: violet scorpion, tail arched over its back with a dripping venom stinger
    sc = pm(a, "scorpion")
    legs = "M13 37Q9 39 8 43.6M17 38Q15 41 14.6 44.4M21 38.6Q21 41.4 22 44.6M25.6 38.6Q27 41 28.6 44"
    a.path(legs, s=OUT, w=3.4)
    a.path(legs, s="#6e55a8", w=1.6)
    # tail
    a.path("M12 36Q4 34 4 26Q4 14 14 10Q22 7.4 25 13L22 15Q20 11.4 15 13.4Q8 16 9 26Q9.6 31 14 32Z", f=sc, w=1.8)
    a.path("M4.6 28.6H9.2M4.4 21.6L9.2 22.6M7.4 14.4L11 17M13.6 10.4L15 13.4", s="#352660", w=1)
    a.path("M22 15L25 13L29 16.4Q30 20 27 21Q26.6 18 22 15Z", f=pm(a, "green"), w=1.4)
    a.path("M27 21Q28.6 22.4 28 24.6", s=OUT, w=1)
    a.path("M28 24.6Q26.6 27 28 28.2Q29.6 28 29.2 26Q28.8 25.4 28 24.6Z", f="#8cf06a", w=0.9)
    a.ell(20, 36.6, 10, 5.8, f=sc, w=1.9)
    a.path("M14 32.4Q15 36 14 40.4M18.6 31.2Q19.6 36 18.6 42", s="#352660", w=1, op=0.8)
    # claws
    a.path("M30 35L36 32.6", s=OUT, w=3.4)
    a.path("M30 35L36 32.6", s="#6e55a8", w=1.6)
    a.path("M35 34.6Q34 29 39 28L42 26Q46 27 46 31L43 31.6L45.4 33Q43 37 38 37Q35.6 37 35 34.6Z", f=sc, w=1.5)
    a.path("M31 39.6L35 41", s=OUT, w=3.4)
    a.path("M31 39.6L35 41", s="#6e55a8", w=1.6)
    a.path("M34 42Q33 37.6 37.6 37.6L40.6 36.4Q44 37.4 44 40.4L41.4 40.6L43.4 42.4Q41 45 37 45Q34.4 44.6 34 42Z", f=sc, w=1.5)
    # head plate with the face
    a.ell(28.4, 36.4, 5.8, 5, f=sc, w=1.8)
    eye(a, 28, 35, 1.8, 0.5)
    eye(a, 31.6, 34.6, 1.6, 0.4)
    blush(a, 26.4, 38.6, 1.3, 0.55)
    a.path("M29.6 39Q30.8 39.8 32 38.8", s=OUT, w=0.9)
    shine(a, 16, 33.6, 3, 1.2, 0.45, rot=-15)


def firefly_fairy(a):
    # pet 8: firefly sprite hovering, lantern tail glowing, leaf-like fairy wings
    a.circ(17, 30, 15, f=a.rad("ffglow", [(0, "#f4ff8a", 0.75), (0.5, "#e6f06a", 0.25), (1, "#e6f06a", 0)]), s=None)
    a.path("M24 19Q17 5 9 7Q6 12 13 17Q17 20 23 21Z", f="#e8f8ff", s="#8fb8d8", w=1.1, fop=0.6)
    a.path("M23 23Q13 22 9 28Q11 31 17 29Q21 27 23 25Z", f="#e8f8ff", s="#8fb8d8", w=1.1, fop=0.6)
    a.path("M13 10Q17 13 21 19M12 26Q16 25 21 24", s="#ffffff", w=0.8, op=0.7)
    a.ell(17, 31, 6.4, 7, f=pm(a, "firefly"), w=1.8, rot=-30)
    a.path("M13 28Q17 31 20 28M12.6 32Q16 35 19.6 32", s="#9cc43c", w=1, op=0.8)
    a.ell(15.6, 32, 3.2, 3.4, f="#ffffff", s=None, op=0.55, rot=-30)
    a.ell(25, 24.6, 5.4, 4.6, f=pm(a, "night"), w=1.8, rot=-30)
    a.circ(31, 18.6, 6.4, f=pm(a, "night"), w=1.9)
    a.path("M30 12.6Q29 7 25 5M33 12.6Q35 7 39 5.6", s=OUT, w=1.2)
    a.circ(25, 5, 1.8, f="#f4ff8a", w=1)
    a.circ(39, 5.6, 1.8, f="#f4ff8a", w=1)
    eye(a, 32.4, 18.6, 2.4, 0.6)
    blush(a, 30, 22.4, 1.4, 0.6)
    a.path("M33.6 22.4Q35 23.4 36.4 22.2", s="#ffe6a8", w=0.9)
    a.path("M23 29L22 33M27 28L28 32", s=OUT, w=1.2)
    shine(a, 28.6, 15.6, 1.8, 1, 0.5)
    for x, y, r_ in ((6, 40, 2.4), (41, 30, 2.6), (36, 40, 1.8), (4, 18, 1.8)):
        sparkle(a, x, y, r_, "#f4ff8a", 0.95)


def magnet_mole(a):
    # pet 9: mole popping up from a dirt mound, gripping a horseshoe magnet that draws in sparks
    m_ = pm(a, "mole")
    a.ell(25, 31, 13, 11.6, f=m_, w=2)
    a.path("M33 19Q40 17.6 42 21Q41.6 25 35 26Z", f=m_, w=1.6)
    a.circ(42.4, 21.4, 2.6, f=pm(a, "rosy"), w=1.3)
    a.circ(41.8, 20.6, 0.8, f="#ffffff", s=None, op=0.8)
    a.ell(28, 21, 9.4, 8.4, f=m_, w=2)
    a.path("M33 19Q38 18.4 40 20.6", s=m_, w=2.2)
    a.circ(33.2, 19.6, 1.3, f=OUT, s=None)
    a.circ(33.6, 19.1, 0.45, f="#ffffff", s=None)
    a.path("M36.6 23.6L40.6 25.2M36 24.6L39.4 27", s="#d3d6de", w=0.7, op=0.9)
    blush(a, 30.4, 24.4, 1.7, 0.6)
    shine(a, 23, 16.6, 2.8, 1.5, 0.4)
    # mound in front of the body
    a.path("M3 44Q5 37 12 36.4Q24 35.4 36 36.6Q43 37.4 45 44Z", f=pm(a, "wood"), w=1.8)
    for x, y in ((9, 41), (16, 39.6), (38, 41), (31, 42.4)):
        a.circ(x, y, 1, f="#3b2619", s=None, op=0.7)
    # horseshoe magnet, poles up
    a.path("M13 27Q13 38 19.5 38Q26 38 26 27", s=OUT, w=7.4)
    a.path("M13 27Q13 38 19.5 38Q26 38 26 27", s="#d8344a", w=4.6)
    a.path("M14.4 29.4Q15 35.6 19.4 36.2", s="#ff9a9a", w=1.2, op=0.9)
    a.rect(10.2, 22.6, 5.6, 4.8, rx=0.6, f=pm(a, "steel"), w=1.3)
    a.rect(23.2, 22.6, 5.6, 4.8, rx=0.6, f=pm(a, "steel"), w=1.3)
    a.ell(11.4, 31, 2.6, 2.1, f=pm(a, "rosy"), w=1.2)
    a.ell(27.6, 31, 2.6, 2.1, f=pm(a, "rosy"), w=1.2)
    # sparks drawn to the poles
    a.path("M5 13Q8 17 10.6 20.6M15.4 9.6Q17 14 17.6 19", s="#8fe0ff", w=1.1, op=0.85)
    sparkle(a, 4.4, 10.6, 2.8, "#bfe8ff", 0.95)
    sparkle(a, 14.6, 6.6, 2.4, "#bfe8ff", 0.9)


def healing_rabbit(a):
    # pet 10: white rabbit with a healing leaf sprig and a soft green cross
    w_ = pm(a, "fur_white")
    a.circ(11, 37, 4, f=w_, w=1.6)
    a.path("M13 42Q11 30 22 28Q32 28 33 38Q34 44 28 44H17Q13 44 13 42Z", f=w_, w=1.8)
    a.ell(30, 43.2, 4.6, 2.4, f=w_, w=1.4)
    a.path("M23.6 17Q19.6 5 22.6 2Q27.6 5 27.6 15Z", f=w_, w=1.8)
    a.path("M30 16Q32 4 37 3Q39 9 33 18Z", f=w_, w=1.8)
    a.path("M24.2 14Q22.6 7 24 4.6Q26 7 26.2 13.6Z M31.4 15Q33 7 35.6 5.6Q36 9 32.6 16Z", f="#ffb3c8", s=None)
    a.ell(30, 23, 10.4, 9, f=w_, w=2)
    # leaf sprig
    a.path("M25 16Q24 12 26.6 9.4", s="#2f4a2c", w=1.2)
    a.path("M26.6 9.4Q21 7 19 10.4Q22 13.4 26.6 9.4Z", f=pm(a, "leaf"), w=1.2)
    a.path("M26.6 9.4Q28 4 32.6 4.6Q31.6 9.4 26.6 9.4Z", f=pm(a, "leaf"), w=1.2)
    a.path("M26 9.6L21 10.2M27 9.2L31 5.6", s="#c2dc7e", w=0.7)
    eye(a, 31, 22, 2.4, 0.6, col="#3f8a4a")
    a.ell(39.6, 25.6, 1.2, 0.9, f="#ff7a9a", s=None)
    a.path("M37 27.6Q38.4 28.8 39.8 27.6", s=OUT, w=1)
    blush(a, 27, 27, 1.8, 0.55)
    shine(a, 24.6, 19, 2.4, 1.4, 0.7)
    a.path("M22 33Q26 32 27 36", s="#a9aec0", w=1, op=0.7)
    # cross of light
    a.path("M41 8H44V11H47V14H44V17H41V14H38V11H41Z", f=pm(a, "green"), w=1.2)
    a.path("M41.6 9.2V11.6", s="#ffffff", w=0.8, op=0.8)
    sparkle(a, 7, 26, 2.4, "#c8ffa0", 0.95)
    sparkle(a, 44, 34, 1.8, "#c8ffa0", 0.9)


def golden_pig(a):
    # pet 11: gold piggy with a coin slot, curly tail and a coin dropping in
    g = pm(a, "gold")
    a.path("M8 30Q3 29 4 25Q5 23 7 24.6Q6 27 8.6 27.6", s=OUT, w=3)
    a.path("M8 30Q3 29 4 25Q5 23 7 24.6Q6 27 8.6 27.6", s="#c0821e", w=1.4)
    a.rect(11, 36, 5, 8, rx=1.6, f=pm(a, "yellow"), w=1.4)
    a.rect(28, 36, 5, 8, rx=1.6, f=pm(a, "yellow"), w=1.4)
    a.ell(22, 31, 15, 11.4, f=g, w=2)
    a.rect(15, 36.6, 5, 7.8, rx=1.6, f=pm(a, "yellow"), w=1.4)
    a.rect(32, 36.4, 5, 7.8, rx=1.6, f=pm(a, "yellow"), w=1.4)
    a.path("M17 21L17 16L24 20Z", f=g, w=1.5)
    a.path("M29 21.6L33 16.6L35 23Z", f=g, w=1.5)
    a.ell(39.4, 31, 4, 4.6, f=pm(a, "rosy"), w=1.5)
    a.ell(38.8, 29.6, 0.8, 1.2, f="#a3203a", s=None)
    a.ell(40.6, 31.8, 0.8, 1.2, f="#a3203a", s=None)
    eye(a, 32, 27, 2.1, 0.6)
    blush(a, 33.6, 33.4, 1.8, 0.6)
    a.path("M32 36.6Q34.6 38.4 36.4 36.4", s=OUT, w=1)
    a.rect(16, 20.6, 9, 2.4, rx=1.2, f="#5a3e2b", w=1)
    shine(a, 13, 26, 3.4, 1.8, 0.6, rot=-35)
    # coin
    a.circ(20.6, 10.6, 5, f=pm(a, "gold"), w=1.4)
    a.circ(20.6, 10.6, 3.2, f=None, s="#c0821e", w=1)
    a.path("M20.6 8.4V12.8", s="#fff0a8", w=1.2)
    sparkle(a, 30, 6, 3, "#fff6c8", 0.95)
    sparkle(a, 6, 16, 2.2, "#fff6c8", 0.9)
    sparkle(a, 43, 22, 2, "#fff6c8", 0.85)


def ember_salamander(a):
    # pet 12: low charcoal salamander with glowing ember spots and a burning tail tip
    c = pm(a, "char")
    a.circ(8, 27, 9, f=a.rad("tailglow", [(0, "#ffb347", 0.6), (1, "#ffb347", 0)]), s=None)
    a.path("M4 31Q1 26 4 21Q5 25 7 25Q6 19 10 15Q10.6 21 13 22Q14 19 16 18Q16 24 14 29Q11 33 4 31Z", f=pm(a, "ember"), w=1.5)
    a.path("M7 29Q6 26 8.4 24Q9 26.4 11 27Q12 25 13.4 24.4Q13 28 11 29.6Q9 30.4 7 29Z", f="#fff0a8", s=None)
    a.path("M16 37L11 42L14.6 43M33 37L37 42L40 42", s=OUT, w=4.2)
    a.path("M16 37L11 42L14.6 43M33 37L37 42L40 42", s="#3f3346", w=2.2)
    a.path("M12 33Q18 29 28 30Q36 30 38 34Q38 39 30 40Q18 41 13 38Q10 36 12 33Z", f=c, w=1.9)
    a.path("M12 33Q11 30 14 28Q16 30 15 34Z", f=c, w=1.5)
    a.path("M22 37L18 42L21.6 43.4M29 38L30 43L33.4 43.4", s=OUT, w=4.2)
    a.path("M22 37L18 42L21.6 43.4M29 38L30 43L33.4 43.4", s="#4d3f55", w=2.2)
    a.path("M34 31Q35 24 41 24Q46.6 25 46.6 29.6Q46 34 40 34.6Q36 35 34 33Z", f=c, w=1.9)
    for x, y, r_ in ((19, 33.4, 1.6), (24.6, 32.4, 1.3), (29.6, 33.4, 1.6), (22, 37, 1), (36.6, 26.8, 1.1), (16, 36, 0.9)):
        a.circ(x, y, r_ * 1.9, f="#ff8a3d", s=None, op=0.35)
        a.circ(x, y, r_, f="#ffc46b", s=None)
    eye(a, 41.4, 28, 2.1, 0.6, col="#c2493f")
    a.path("M42 32.4Q44 33.4 46 32", s="#ffc46b", w=1)
    blush(a, 38.6, 31.4, 1.4, 0.55)
    shine(a, 21, 31, 3, 0.9, 0.35, rot=-8)
    shine(a, 39, 25.4, 1.8, 0.8, 0.4)
    for x, y in ((14, 10), (19, 14), (6, 12)):
        a.circ(x, y, 0.9, f="#ffc46b", s=None, op=0.9)


def ice_penguin(a):
    # pet 13: penguin in ice blue with a frost scarf and a crystal
    b = pm(a, "deepsea")
    a.ell(18.6, 43.2, 4, 1.8, f=pm(a, "amber"), w=1.3)
    a.ell(28.4, 43.2, 4, 1.8, f=pm(a, "amber"), w=1.3)
    a.path("M13 40Q8 30 11 20Q14 9 24 9Q34 9 36 20Q39 30 34 40Q30 44 23 44Q16 44 13 40Z", f=b, w=2)
    a.path("M18 41Q14 33 17 26Q19 21 27 21Q33 22 33 29Q34 36 30 41Q26 43 23 43Q20 43 18 41Z", f=pm(a, "wool"), s=None)
    a.path("M12 25Q6 30 8 36Q12 34 14 31Z", f=b, w=1.6)
    a.path("M35 26Q41 30 40 35Q36 34 34 31Z", f=b, w=1.6)
    eye(a, 25.6, 16.4, 2, 0.5)
    eye(a, 31.6, 16, 1.8, 0.5)
    a.path("M29.4 18.6L35.4 20L29.4 21.6Z", f=pm(a, "amber"), w=1.2)
    blush(a, 24, 20.4, 1.5, 0.5)
    blush(a, 33.8, 22.4, 1.2, 0.4)
    # scarf
    a.path("M17 27Q16 33 18 36L21.6 35Q20 31 21 28Z", f=pm(a, "ice"), w=1.3)
    a.path("M15 23Q24 27 34.6 23L35 26.6Q24 30.4 14.6 26.6Z", f=pm(a, "ice"), w=1.4)
    a.path("M18.4 31.4L20.8 30.8M18.8 34L21.2 33.4", s="#ffffff", w=0.9, op=0.8)
    a.ell(19.6, 27.4, 2.2, 1.8, f=pm(a, "ice"), w=1.2)
    shine(a, 18, 14, 2.6, 1.4, 0.45)
    # frost crystal
    a.poly([(42, 30), (44.6, 35), (42, 42), (39.4, 35)], f=pm(a, "ice"), w=1.2)
    a.poly([(45.4, 36), (47, 39), (45.4, 43), (43.8, 39)], f=pm(a, "ice"), w=1)
    a.path("M41.2 33L42 31.6", s="#ffffff", w=0.9)
    for x, y, r_ in ((6, 14, 3), (40, 8, 2.6), (4, 40, 2)):
        sparkle(a, x, y, r_, "#e6fbff", 0.95)
    a.path("M6 11V17M3.4 12.4L8.6 15.6M3.4 15.6L8.6 12.4", s="#e6fbff", w=0.8, op=0.9)


def storm_swallow(a):
    # pet 14: swallow darting right on swept wings, forked tail, a bolt at its heels
    d = pm(a, "swallow")
    bolt(a, [(9, 30), (16, 30), (12, 36), (17, 36), (7, 46), (10, 38.6), (5.4, 38.6)], fill="#ffe66a", w=1.2)
    a.path("M16 27L3 22L8 26L2 29L14 30Z", f=d, w=1.5)
    a.path("M23 24Q14 8 4 6Q11 13 13 20Q16 25 22 28Z", f=d, w=1.6)
    a.path("M14 28Q15 22 24 21Q33 20 38 23Q40 26 36 29Q28 33 20 32Q15 31 14 28Z", f=d, w=1.9)
    a.path("M22 30Q30 31 36 28.6Q33 32 27 33Q22 33 22 30Z", f=pm(a, "wool"), s=None)
    a.ell(34, 23.6, 5.4, 5, f=d, w=1.9)
    a.path("M35.4 26Q38 27.6 39.4 25.6Q39 28.6 36 29Z", f=pm(a, "crimson"), s=None)
    a.path("M38.6 21.6L44.6 23.4L38.8 25Z", f="#2b2b38", w=1)
    eye(a, 35.6, 22.6, 1.9, 0.5)
    a.path("M25 23Q30 6 44 4Q38 11 34 18Q31 23 27 26Z", f=d, w=1.6)
    a.path("M29 19Q33 12 40 7", s="#8fa2ff", w=1, op=0.7)
    shine(a, 31, 20.6, 1.6, 0.9, 0.5)
    bolt(a, [(43.4, 8), (46.8, 8), (44.8, 12), (46.6, 12), (42, 18.6), (43.4, 13.6), (41.4, 13.6)], fill="#ffe66a", w=1)
    a.path("M2 34Q6 32 10 34", s="#a9adb8", w=1.2, op=0.8)


def starlight_cat(a):
    # pet 15: night-blue cat speckled with stars, a glowing star on its brow and tail tip
    c = pm(a, "starnight")
    a.path("M12 38Q2 34 4 22Q5 17 8.6 17.6Q7.6 26 14 32Z", f=c, w=1.8)
    a.poly(star_pts(6.4, 15, 4.2, 1.8), f=pm(a, "yellow"), w=1.1)
    a.path("M13 42Q11 30 22 28Q32 28 32 40Q32 44 27 44H17Q13 44 13 42Z", f=c, w=1.8)
    a.path("M19 44V40M27 44V40", s=OUT, w=1.4)
    a.path("M20 16L19 5L27 12Z", f=c, w=1.8)
    a.path("M33 11L38 3L40 15Z", f=c, w=1.8)
    a.path("M21.4 13L21 8L25 11.4Z M35 11L37.6 7L38.4 13Z", f="#b9a4ff", s=None)
    a.ell(30, 20, 12, 10, f=c, w=2)
    a.poly(star_pts(29, 13.6, 2.6, 1.1), f="#fff4a8", s=None)
    eye(a, 29, 20, 2.4, 0.6, col="#c0901e")
    eye(a, 37, 19.6, 2.2, 0.6, col="#c0901e")
    a.path("M33 24.6L34.4 25.6L35.8 24.6", s="#ffc2e6", w=1.1)
    a.path("M39 23L45 22M39 25L45 26", s="#a58fcf", w=0.9)
    blush(a, 26, 25, 1.8, 0.45)
    for x, y, r_ in ((17, 34, 1.2), (23, 38, 0.9), (26, 32, 1), (10, 27, 0.9), (35, 15, 0.8), (22, 21, 0.8)):
        a.circ(x, y, r_, f="#fff8ec", s=None, op=0.9)
    sparkle(a, 43, 8, 3, "#fff4a8", 0.95)
    sparkle(a, 44, 36, 2.2, "#dcd0ff", 0.9)
    shine(a, 24, 16, 2.4, 1.2, 0.35)


def mist_fox(a):
    # pet 16: pale fox with a wisp tail, its paws fading into drifting mist
    f_ = pm(a, "mist")
    for x, y, rx, ry, op in ((10, 42, 9, 3.4, 0.6), (26, 43, 12, 3, 0.55), (38, 41, 7, 2.6, 0.5)):
        a.ell(x, y, rx, ry, f="#f4f0ff", s=None, op=op)
    a.path("M17 34Q4 36 2 22Q7 27 10 25Q6 15 13 9Q15 18 19 22Q20 17 22 16Q23 26 21 30Z", f=f_, w=1.8, fop=0.95)
    a.path("M9 15Q11 20 15 24M4 25Q8 29 14 30", s="#ffffff", w=1.2, op=0.8)
    a.path("M17 42Q14 32 24 30Q34 30 34 40Q34 44 28 44H20Q17 44 17 42Z", f=f_, w=1.8)
    a.path("M24 33Q28 35 27 40Q24 40 23 36Z", f="#ffffff", s=None)
    a.path("M22 16L21 4L29 11Z", f=f_, w=1.8)
    a.path("M32 11L38 3L39 15Z", f=f_, w=1.8)
    a.path("M23 13L22.6 7.4L26.6 11Z M34 11L37 7L37.6 13Z", f="#b9a4ff", s=None, op=0.8)
    a.path("M19 22Q19 10 30 10Q40 11 41 20L46 24Q47 27 44 28L38 30Q32 32 26 31Q19 30 19 22Z", f=f_, w=2)
    a.path("M31 25Q38 30 44 28L41 31Q34 33 29 30Z", f="#ffffff", s=None)
    a.circ(45.4, 25, 1.4, f=OUT, s=None)
    a.path("M32 20Q34.6 22 37 20", s=OUT, w=1.3)
    a.path("M30 15.4Q31.4 14 33 15", s="#a79fcc", w=0.9)
    blush(a, 29, 25, 1.8, 0.55)
    # mist drifting over the feet
    for x, y, rx, ry, op in ((14, 43, 7, 2.6, 0.8), (30, 44, 8, 2.2, 0.75), (40, 43.4, 4, 1.8, 0.65)):
        a.ell(x, y, rx, ry, f="#ffffff", s=None, op=op)
    a.path("M4 36Q9 33 14 36M36 36Q41 33 46 36", s="#ffffff", w=1.3, op=0.7)
    sparkle(a, 43, 12, 2.2, "#ffffff", 0.8)


def time_snail(a):
    # pet 17: snail carrying a spiral shell and a tiny golden hourglass
    s_ = pm(a, "snail")
    a.path("M4 43Q4 38 10 38H34Q37 30 38 24Q40 18 44 19Q47 21 46 26L44 34Q42 43 34 43Z", f=s_, w=1.9)
    a.path("M39.6 20Q38 14 36 12M43.4 19.6Q44 14 45.2 12", s=OUT, w=1.2)
    a.circ(36, 12, 1.6, f=s_, w=1)
    a.circ(45.2, 12, 1.6, f=s_, w=1)
    eye(a, 41, 24.6, 1.9, 0.5)
    a.path("M43 29Q44.4 30 45.6 28.8", s=OUT, w=1)
    blush(a, 40, 29.4, 1.3, 0.5)
    a.circ(21, 28, 12.4, f=pm(a, "shell"), w=2)
    a.path("M21 28Q24 27 23.4 24.4Q21.6 21.6 18 23.4Q14.4 26 16 31Q18.6 35.6 24.6 34.6Q31 33 31 26.4Q30.4 18.6 22.4 16.4",
           s="#3a2460", w=1.4)
    a.path("M12 22Q14 17 19 16", s="#ffffff", w=1.8, op=0.55)
    # hourglass on the shell
    a.rect(25.4, 5.4, 10, 2.2, rx=0.8, f=pm(a, "gold"), w=1.1)
    a.rect(25.4, 18, 10, 2.2, rx=0.8, f=pm(a, "gold"), w=1.1)
    a.path("M27 7.6H34L30.5 12.8L34 18H27L30.5 12.8Z", f="#eaf6ff", w=1.1, fop=0.85)
    a.path("M28.4 8.6H32.6L30.5 11.6Z", f="#ffb347", s=None)
    a.path("M30.5 13V17.2M28.4 18H32.6L30.5 15.8Z", f="#ffb347", s="#ffb347", w=0.6)
    a.path("M26.2 7.6V18M34.8 7.6V18", s="#c0821e", w=1)
    sparkle(a, 40, 4.6, 2.4, "#fff6c8", 0.95)
    sparkle(a, 8, 16, 2, "#dcb4ff", 0.9)


def curious_meerkat(a):
    # pet 18: meerkat standing tall, peering through a brass spyglass
    sd = pm(a, "sand")
    a.path("M20 40Q10 42 8 46", s=OUT, w=4)
    a.path("M20 40Q10 42 8 46", s="#cfa66a", w=2.2)
    a.ell(20.6, 43.6, 4, 1.9, f=sd, w=1.4)
    a.ell(28.6, 43.6, 4, 1.9, f=sd, w=1.4)
    a.path("M17 42Q14 30 17 22Q20 16 25 16Q31 17 32 24Q34 33 31 42Q24 45 17 42Z", f=sd, w=1.9)
    a.path("M21 25Q26 23 28.6 26Q30 34 27.6 41Q23 42 21 40Q19.4 32 21 25Z", f=pm(a, "sandsoft"), s=None)
    a.ell(24.6, 12, 7.6, 6.6, f=sd, w=2)
    a.path("M29 11.6Q34.6 11.6 36.4 14Q35.6 16.8 30 16.8Z", f=sd, w=1.6)
    a.ell(36, 14, 1.1, 0.9, f=OUT, s=None)
    a.ell(18.8, 10, 2, 2.2, f=sd, w=1.3)
    a.ell(19, 10.2, 0.9, 1.1, f="#7a5538", s=None)
    a.ell(26.6, 10.6, 2.8, 2.2, f="#5a3e2b", s=None, op=0.85, rot=-10)
    a.path("M30.6 17.4Q32.6 18.2 34 17.2", s=OUT, w=0.9)
    blush(a, 25.6, 14.8, 1.4, 0.5)
    shine(a, 21.4, 8, 2, 1, 0.45)
    # the near arm lifts the spyglass to the eye
    a.path("M22 24Q27 22 33 14", s=OUT, w=4.2)
    a.path("M22 24Q27 22 33 14", s="#cfa66a", w=2.2)
    for x0, x1, wd, col in ((27.6, 33, 3.4, "#c2814a"), (33, 39, 4.4, "#ffc94a"), (39, 43.2, 5.6, "#ffc94a")):
        a.path("M%s 9.4H%s" % (f1(x0), f1(x1)), s=OUT, w=wd + 2)
        a.path("M%s 9.4H%s" % (f1(x0), f1(x1)), s=col, w=wd)
    a.path("M33.6 8.2H38.6M39.6 7.6H42.8", s="#fff0a8", w=0.9, op=0.9)
    a.ell(44.4, 9.4, 1, 2.6, f="#bfdcf0", w=1)
    a.ell(33.4, 13.8, 2, 1.8, f=sd, w=1.2)
    sparkle(a, 44, 20, 2.4, "#fff6c8", 0.95)
    sparkle(a, 40, 2.6, 1.8, "#fff6c8", 0.85)


PETS = [little_dragon, stone_turtle, fluffy_sheep, wind_squirrel, swift_hummingbird, clock_owl,
        fierce_hawk, stinger_scorpion, firefly_fairy, magnet_mole, healing_rabbit, golden_pig,
        ember_salamander, ice_penguin, storm_swallow, starlight_cat, mist_fox, time_snail,
        curious_meerkat]
# what each picture shows, written into its comment
PET_NOTES = [
    "little dragon: crimson hatchling with ember wings, puffing a flame",
    "stone turtle: rock-plate shell with moss",
    "fluffy sheep: wool cloud, dark face, a small heart",
    "wind squirrel: big curled tail and breeze curls",
    "swift hummingbird: emerald, hovering, blurred wings and speed lines",
    "clock owl: clock face on the chest and a brass gear",
    "fierce hawk: perched, sharp brow and hooked beak, eye glint",
    "stinger scorpion: violet, tail arched with a dripping venom stinger",
    "firefly fairy: glowing lantern tail and fairy wings, hovering",
    "magnet mole: in a dirt mound, holding a horseshoe magnet",
    "healing rabbit: white rabbit with a leaf sprig and a green cross",
    "golden pig: gold piggy with a coin slot and a coin",
    "ember salamander: charcoal with glowing ember spots and a burning tail",
    "ice penguin: ice blue with a frost scarf and crystals",
    "storm swallow: navy swallow on swept wings, lightning bolts",
    "starlight cat: night-blue with stars, a star on the brow and tail",
    "mist fox: pale fox with a wisp tail, paws in drifting mist",
    "time snail: spiral shell and a golden hourglass",
    "curious meerkat: standing tall with a brass spyglass",
]


# ---------------------------------------------------------------- mounts (96x80, facing right)
SADDLE = (44, 34)
MOUNTS = [
    dict(coat="fur_brown", mane="fur_black", tack="leather", trim="bronze", hoof="#3b2619"),
    dict(coat="fur_red", mane="ember", tack="crimson", trim="gold", hoof="#3b2619"),
    dict(coat="fur_white", mane="ice", tack="royal", trim="steel", hoof="#80838f"),
    dict(coat="fur_black", mane="violet", tack="violet", trim="gold", hoof="#17141f"),
]


def horse(a, m, idx):
    coat = a.mat(m["coat"])
    dark = MATS[m["coat"]][2]
    light = MATS[m["coat"]][0]
    a.ell(48, 75, 34, 4, f="#0f0b1f", s=None, op=0.35)
    # tail
    a.path("M24 38Q10 40 8 56Q6 64 12 68Q12 58 16 54Q16 62 20 64Q20 52 26 44Z", f=a.mat(m["mane"]), w=2)
    # far legs
    for x0, xk, x1 in ((30, 31, 26), (60, 57, 60)):
        d = "M%s 48L%s 60L%s 70" % (x0, xk, x1)
        a.path(d, s=OUT, w=6.6)
        a.path(d, s=dark, w=4)
        a.rect(x1 - 3.2, 69, 6.4, 4.4, rx=1.2, f=m["hoof"], w=1.4)
    # body
    a.path("M21 43Q21 29 38 29Q52 27 62 29Q74 31 73 44Q72 55 60 56H34Q21 56 21 43Z", f=coat, w=2.2)
    a.path("M28 36Q36 31 46 31", s=light, w=2.4, op=0.6)
    # neck + head
    a.path("M60 36Q64 22 70 14Q74 8 80 10L88 20Q91 25 88 28Q84 30 80 27L76 25Q72 32 72 42Z", f=coat, w=2.2)
    a.path("M76 11L76 4L81 9Z", f=coat, w=1.6)
    a.path("M86 22Q88 26 86.5 27", s=OUT, w=1.2)
    a.circ(86.6, 23.6, 0.9, f=OUT, s=None)
    eye(a, 79, 16, 1.8, 0.5)
    # mane
    a.path("M74 9Q66 10 62 20Q58 28 58 36Q62 32 63 28Q64 32 67 30Q66 24 70 20Q69 24 72 24Q72 16 76 12Z", f=a.mat(m["mane"]), w=1.8)
    # near legs
    for x0, xk, x1 in ((36, 33, 35), (66, 70, 69)):
        d = "M%s 48L%s 60L%s 71" % (x0, xk, x1)
        a.path(d, s=OUT, w=7.2)
        a.path(d, s=MATS[m["coat"]][1], w=4.6)
        a.rect(x1 - 3.5, 70, 7, 4.8, rx=1.2, f=m["hoof"], w=1.4)
    # bridle
    a.path("M74 14L84 24M78 26L74 24", s=a.mat(m["tack"]), w=1.8)
    a.path("M84 24Q70 30 56 34", s=OUT, w=1)
    # saddle blanket + saddle
    a.path("M34 32Q44 29 54 32L55 46Q44 48 33 46Z", f=a.mat(m["tack"]), w=1.8)
    a.path("M33.6 43Q44 45 54.6 43", s=a.mat(m["trim"]), w=1.6)
    a.path("M36 32Q36 26 40 27Q44 30 48 29Q52 26 53 31L52 35Q44 37 37 35Z", f=a.mat("leather"), w=1.8)
    a.path("M44 36V48", s=OUT, w=1.2)
    a.rect(42, 47, 4, 3.4, rx=0.8, f=a.mat(m["trim"]), w=1)
    if idx >= 2:
        a.path("M62 32Q68 28 72 30L70 36Q66 36 62 38Z", f=a.mat(m["trim"]), w=1.4)
    if idx == 3:
        a.path("M70 10L74 2L75 10Z", f=a.mat("gold"), w=1.2)
        a.poly([(44, 38.5), (46.4, 41), (44, 43.5), (41.6, 41)], f=a.mat("purple"), w=1)


def incubator():
    a = Art(96, 96, note="egg incubator; the egg sits in the dome around (48, 50)")
    a.ell(48, 90, 38, 5, f="#0f0b1f", s=None, op=0.35)
    a.circ(48, 50, 30, f=a.rad("warm", [(0, "#ffb347", 0.6), (1, "#ffb347", 0)]), s=None)
    # base
    a.path("M14 72H82L86 86Q48 92 10 86Z", f=a.mat("darkstone"), w=2.2)
    a.path("M18 66H78V74H18Z", f=a.mat("bronze"), w=2)
    for x in (26, 38, 58, 70):
        a.circ(x, 70, 1.4, f="#fff0a8", s=None)
    a.rect(42, 76, 12, 7, rx=2, f=a.mat("amber"), w=1.4)
    a.rect(45, 78, 6, 3, rx=1, f="#fff0a8", s=None)
    # nest
    a.path("M22 66Q22 58 32 58H64Q74 58 74 66Z", f=a.mat("wood"), w=1.8)
    a.path("M26 62Q36 60 42 63M48 61Q58 59 70 63", s="#5e3a1f", w=1.2)
    # dome
    a.path("M20 62Q20 20 48 18Q76 20 76 62Z", f=a.mat("glass"), w=2.2, fop=0.35)
    a.path("M27 54Q26 32 40 24", s="#ffffff", w=3, op=0.7)
    a.path("M33 56Q32 42 38 34", s="#ffffff", w=1.6, op=0.45)
    a.path("M20 62Q20 20 48 18Q76 20 76 62", s=a.mat("bronze"), w=3.2)
    a.path("M20 62Q20 20 48 18Q76 20 76 62", s=OUT, w=1)
    a.path("M44 18Q44 10 48 8Q52 10 52 18", f=a.mat("bronze"), w=1.8)
    a.circ(48, 8, 2.6, f=a.mat("amber"), w=1.2)
    # pipes
    a.path("M76 56Q86 56 86 66V72", s=OUT, w=5)
    a.path("M76 56Q86 56 86 66V72", s="#c2814a", w=2.8)
    a.path("M20 56Q10 56 10 66V72", s=OUT, w=5)
    a.path("M20 56Q10 56 10 66V72", s="#c2814a", w=2.8)
    a.save("pets/incubator.svg")


if __name__ == "__main__":
    for g in range(6):
        egg(g)
    for i, fn in enumerate(PETS):
        a = Art(48, 48, note="companion pet %d, %s; facing right, pivot at bottom centre" % (i, PET_NOTES[i]))
        a.ell(24, 45, 14, 2.6, f="#0f0b1f", s=None, op=0.3)
        fn(a)
        a.save("pets/pet_%d.svg" % i)
    for i, m in enumerate(MOUNTS):
        a = Art(96, 80, note="mount, facing right, pivot at bottom centre (48,76); saddle point (44,34)")
        horse(a, m, i)
        a.save("pets/mount_%d.svg" % i)
    incubator()
