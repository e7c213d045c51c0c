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
def fox(a):
    f_ = a.mat("fox")
    a.path("M16 34Q4 34 3 20Q8 26 12 24Q8 14 14 8Q18 22 22 28Z", f=f_, w=1.8)
    a.path("M12 9Q13 14 14 17Q10 14 12 9Z", f="#fff4e6", s=None)
    a.path("M6 20Q5 14 8 11Q9 16 11 18Z", f="#fff4e6", s=None)
    a.path("M17 42Q14 32 24 30Q34 30 34 40Q34 44 28 44H20Q17 44 17 42Z", f=f_, w=1.8)
    a.path("M22 44V40M30 44V40", s=OUT, w=1.4)
    a.path("M24 33Q28 35 27 40Q24 40 23 36Z", f="#fff4e6", s=None)
    a.path("M22 16L21 4L29 11Z", f=f_, w=1.8)
    a.path("M32 11L38 3L39 15Z", f=f_, w=1.8)
    a.path("M23 13L22.6 7.4L26.6 11Z M34 11L37 7L37.6 13Z", f="#5e2a1a", s=None, op=0.7)
    a.path("M19 22Q19 10 30 10Q40 11 41 20L46 24Q47 27 44 28L38 30Q32 32 26 31Q19 30 19 22Z", f=f_, w=2)
    a.path("M31 25Q38 30 44 28L41 31Q34 33 29 30Z", f="#fff4e6", s=None)
    a.circ(45.4, 25, 1.4, f=OUT, s=None)
    eye(a, 34.5, 20, 2.2, 0.6)
    a.ell(29, 25, 1.8, 1, f="#ff8a8a", s=None, op=0.5)


def owl(a):
    a.path("M15 28Q8 30 7 38Q12 36 15 37Z", f=a.mat("fur_brown"), w=1.6)
    a.ell(24, 28, 13, 15, f=a.mat("fur_brown"), w=2)
    a.ell(25, 33, 8, 8.5, f=a.mat("linen"), s=None)
    for y in (30, 34, 38):
        a.path("M21 %sL22.5 %sL24 %sM26 %sL27.5 %sL29 %s" % (y, y + 1.5, y, y, y + 1.5, y), s="#a89876", w=0.9)
    a.path("M13 16L12 8L19 13Z", f=a.mat("fur_brown"), w=1.6)
    a.path("M31 13L37 7L36 16Z", f=a.mat("fur_brown"), w=1.6)
    a.circ(21.5, 20, 6, f=a.mat("linen"), w=1.4)
    a.circ(32, 19.5, 5.6, f=a.mat("linen"), w=1.4)
    a.circ(22.5, 20, 3.4, f=a.mat("amber"), w=1)
    a.circ(32.8, 19.5, 3.2, f=a.mat("amber"), w=1)
    a.circ(23.2, 20.2, 1.7, f=OUT, s=None)
    a.circ(33.4, 19.7, 1.6, f=OUT, s=None)
    a.circ(23.8, 19.3, 0.6, f="#ffffff", s=None)
    a.circ(34, 18.8, 0.6, f="#ffffff", s=None)
    a.path("M27 23L30 24.5L27 27.5Z", f=a.mat("amber"), w=1.1)
    a.path("M33 28Q40 30 38 40Q34 36 33 34Z", f=a.mat("fur_brown"), w=1.6)
    a.path("M19 43L18 46M22 43.5L22 46.5M28 43.5L28 46.5M31 43L32 46", s=a.mat("amber"), w=1.6)
    a.ell(17, 19, 2, 1.2, f="#ffffff", s=None, op=0.4, rot=-30)


def turtle(a):
    a.path("M38 30Q46 26 47 32Q46 38 38 37Z", f=a.mat("moss"), w=1.8)
    a.ell(12, 40, 4, 3, f=a.mat("moss"), w=1.6)
    a.ell(19, 42, 4, 3, f=a.mat("moss"), w=1.6)
    a.ell(33, 42, 4, 3, f=a.mat("moss"), w=1.6)
    a.path("M6 37Q6 18 24 16Q41 17 42 36Q24 42 6 37Z", f=a.mat("wood"), w=2)
    a.poly([(24, 21), (30, 25), (30, 31), (24, 34), (18, 31), (18, 25)], f=a.mat("bronze"), w=1.2)
    a.path("M18 25L11 24M30 25L37 25M18 31L12 35M30 31L36 34M24 21V17M24 34V39", s="#5e3a1f", w=1.1)
    a.path("M6 37Q24 42 42 36", s=OUT, w=2)
    a.path("M5 37Q24 44 43 36L42 39Q24 46 6 40Z", f=a.mat("linen"), w=1.4)
    eye(a, 42.5, 31, 1.8, 0.5)
    a.path("M44 35Q45.5 35.6 46.5 34.6", s=OUT, w=1)
    a.ell(14, 24, 3, 1.6, f="#ffffff", s=None, op=0.35, rot=-30)


def slime_pup(a):
    s = a.mat("teal")
    a.path("M8 36Q2 34 3 28Q7 32 10 31Z", f=s, w=1.6)
    a.path("M6 42Q4 30 12 22Q20 16 28 17Q38 19 42 30Q45 38 42 42Q24 46 6 42Z", f=s, w=2)
    a.path("M14 22Q10 12 15 8Q19 14 20 19Z", f=s, w=1.6)
    a.path("M33 19Q36 9 42 10Q40 18 38 23Z", f=s, w=1.6)
    a.ell(15, 27, 3.4, 2, f="#ffffff", s=None, op=0.5, rot=-35)
    eye(a, 27, 30, 2.6, 0.8)
    eye(a, 35, 29.6, 2.3, 0.7)
    a.ell(31.4, 34, 1.4, 1, f=OUT, s=None)
    a.path("M29 35.5Q31.4 38 34 35.5", f="#ff8aa8", w=1)
    a.ell(23, 34, 1.8, 1, f="#ff8a8a", s=None, op=0.45)


def cat(a):
    c = a.mat("fur_grey")
    a.path("M12 38Q2 34 4 22Q6 16 9 18Q7 26 14 32Z", f=c, w=1.8)
    a.path("M13 42Q11 30 22 28Q32 28 32 40Q32 44 27 44H17Q13 44 13 42Z", f=c, w=1.8)
    a.path("M19 44V40M27 44V40", s=OUT, w=1.4)
    a.path("M21 31Q26 33 25 39Q21 39 20 35Z", f="#e4e6ee", s=None)
    a.path("M20 16L19 5L27 12Z", f=c, w=1.8)
    a.path("M33 11L38 3L40 15Z", f=c, w=1.8)
    a.path("M21.4 13L21 8L25 11.4Z M35 11L37.6 7L38.4 13Z", f="#ffb3c0", s=None)
    a.ell(30, 20, 12, 10, f=c, w=2)
    a.path("M23 14Q26 12 28 14M25 11.6L26 14.4", s="#45435a", w=1.2)
    eye(a, 29, 20, 2.4, 0.6, col="#3fa060")
    eye(a, 37, 19.6, 2.2, 0.6, col="#3fa060")
    a.path("M33 24.6L34.4 25.6L35.8 24.6", s=OUT, w=1.1)
    a.path("M39 23L45 22M39 25L45 26", s="#e4e6ee", w=0.9)
    a.ell(26, 25, 1.8, 1, f="#ff8a8a", s=None, op=0.5)


def dragonling(a):
    r = a.mat("crimson")
    a.path("M18 24Q8 10 2 14Q6 18 5 22Q9 21 11 25Q14 23 17 28Z", f=a.mat("ember"), w=1.6)
    a.path("M14 34Q4 38 5 44Q9 40 14 41Z", f=r, w=1.6)
    a.ell(21, 34, 9, 8, f=r, w=1.8)
    a.path("M20 30Q27 32 27 39Q22 41 18 38Z", f=a.mat("amber"), s=None, op=0.9)
    a.path("M17 41L16 45M24 41L25 45", s=OUT, w=2.4)
    a.path("M23 27Q13 9 21 2Q22 8 27 9Q25 13 29 16Q25 18 27 24Z", f=a.mat("ember"), w=1.6)
    a.path("M26 18L24 9L30 14Z", f=a.mat("bone"), w=1.4)
    a.path("M33 15L36 7L38 16Z", f=a.mat("bone"), w=1.4)
    a.path("M22 22Q22 13 32 13Q41 14 42 21L46 24Q47 28 43 29L36 30Q28 31 25 28Q22 26 22 22Z", f=r, w=2)
    eye(a, 34, 20, 2.3, 0.6, col="#8a1f33")
    a.circ(44.4, 24.5, 0.9, f=OUT, s=None)
    a.path("M29 24Q31 26 33 25", s=OUT, w=0.9)


def spirit(a):
    a.circ(24, 26, 20, f=a.rad("glow", [(0, "#7fe0ff", 0.6), (1, "#7fe0ff", 0)]), s=None)
    a.path("M24 44Q12 44 11 33Q10 24 16 16Q17 22 20 22Q19 12 26 4Q26 14 31 16Q32 10 35 8Q36 16 38 20Q40 26 38 34Q36 44 24 44Z",
           f=a.mat("ice"), w=2, fop=0.95)
    a.path("M24 40Q17 40 17 33Q17 27 21 24Q22 30 26 30Q27 25 30 23Q33 28 32 34Q31 40 24 40Z", f="#ffffff", s=None, op=0.75)
    a.ell(23, 31.5, 1.7, 2.4, f="#23476b", s=None)
    a.ell(30, 31, 1.5, 2.2, f="#23476b", s=None)
    a.circ(23.6, 30.6, 0.6, f="#ffffff", s=None)
    a.circ(30.5, 30.2, 0.5, f="#ffffff", s=None)
    a.path("M25.4 35.4Q27 36.8 28.6 35.4", s="#23476b", w=1)
    for x, y, r_ in ((8, 12, 2), (41, 40, 1.6), (42, 8, 1.4)):
        sparkle(a, x, y, r_ * 1.5, "#dff7ff", 0.9)


def rabbit(a):
    w = a.mat("fur_white")
    a.circ(11, 36, 4, f=w, w=1.6)
    a.path("M13 42Q11 30 22 28Q32 28 33 38Q34 44 28 44H17Q13 44 13 42Z", f=w, w=1.8)
    a.ell(30, 43, 4.6, 2.4, f=w, w=1.4)
    a.path("M24 16Q20 4 23 1Q28 4 28 14Z", f=w, w=1.8)
    a.path("M30 15Q32 3 37 2Q39 8 33 17Z", f=w, w=1.8)
    a.path("M24.6 13Q23 6 24.4 3.6Q26.4 6 26.6 12.6Z M31.4 14Q33 6 35.6 4.6Q36 8 32.6 15Z", f="#ffb3c8", s=None)
    a.ell(30, 22, 10.5, 9, f=w, w=2)
    eye(a, 31, 21, 2.4, 0.6, col="#8a1f33")
    a.ell(39.6, 24.6, 1.2, 0.9, f="#ff7a9a", s=None)
    a.path("M37 26.6Q38.4 27.8 39.8 26.6", s=OUT, w=1)
    a.ell(27, 26, 1.8, 1, f="#ff8a8a", s=None, op=0.5)
    a.ell(25, 17.6, 2.4, 1.4, f="#ffffff", s=None, op=0.7, rot=-30)


PETS = [fox, owl, turtle, slime_pup, cat, dragonling, spirit, rabbit]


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
        a = Art(48, 48, note="companion pet, facing right, pivot at bottom centre")
        a.ell(24, 45, 14, 2.6, f="#0f0b1f", s=None, op=0.3)
        fn(a)
        a.save("pets/pet_%d.svg" % i)
    for i, m in enumerate(MOUNTS):
        a = Art(96, 80, note="mount, facing right, pivot at bottom centre (48,76); saddle point (44,34)")
        horse(a, m, i)
        a.save("pets/mount_%d.svg" % i)
    incubator()
