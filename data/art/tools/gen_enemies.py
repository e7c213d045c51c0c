from lib import *

NOTE = "enemy, facing right, pivot at bottom centre"


def eye(a, x, y, r=2.6, look=0.8, col=OUT):
    a.ell(x, y, r * 0.85, r, f="#ffffff", w=1.3)
    a.ell(x + look, y + 0.3, r * 0.45, r * 0.6, f=col, s=None)
    a.circ(x + look + r * 0.2, y - r * 0.3, r * 0.18, f="#ffffff", s=None)


def glow_eye(a, x, y, rx, ry, col="#ffd24a", halo=True):
    if halo:
        a.ell(x, y, rx * 2.2, ry * 2, f=col, s=None, op=0.25)
    a.ell(x, y, rx, ry, f=col, s=OUT, w=1)
    a.ell(x - rx * 0.25, y - ry * 0.3, rx * 0.35, ry * 0.35, f="#ffffff", s=None, op=0.9)


def slime(a):
    a.path("M6 42Q3.5 30 11 20Q18 10.5 26 11.5Q36.5 13 41.5 25Q45.5 35 42.5 42Q24 46.5 6 42Z", f=a.mat("slime"), w=2.2)
    a.path("M9 40Q24 43.6 40 40", s="#2f9a5a", w=1.4, op=0.7)
    a.ell(16, 21, 4.5, 2.8, f="#ffffff", s=None, op=0.55, rot=-35)
    a.circ(12.5, 27, 1.3, f="#ffffff", s=None, op=0.5)
    eye(a, 27, 28, 3.2, 1)
    eye(a, 36, 27.5, 2.8, 0.8)
    a.path("M29 35Q32 37.6 35 35", s=OUT, w=1.4)
    a.path("M21 15Q24 7 22 3Q28 6 26.8 12", f=a.mat("slime"), w=1.8)


def bat(a):
    w = a.mat("violet")
    a.path("M24 22Q14 10 3 12Q6 16 5 20Q9 19 11 23Q14 21 17 26Q20 23 24 27Z", f=w, w=1.8)
    a.path("M32 22Q42 10 53 12Q50 16 51 20Q47 19 45 23Q42 21 39 26Q36 23 32 27Z", f=w, w=1.8)
    a.path("M23 16Q21 10 24 7L26.5 13Z", f=a.mat("night"), w=1.6)
    a.path("M33 16Q35 10 32 7L29.5 13Z", f=a.mat("night"), w=1.6)
    a.ell(28, 22, 8.5, 9, f=a.mat("night"), w=2)
    a.ell(25.5, 18, 3, 2, f="#ffffff", s=None, op=0.25, rot=-30)
    glow_eye(a, 28.5, 21, 1.7, 2, "#ff4d5e", halo=False)
    glow_eye(a, 33.4, 20.8, 1.5, 1.9, "#ff4d5e", halo=False)
    a.path("M28.5 26.2L29.6 29L30.6 26.2M32.2 26L33 28.4L33.8 25.9", f="#ffffff", w=0.9)
    a.path("M26 30.5L25 33M30 31L30.5 33.5", s=OUT, w=1.6)


def skeleton(a):
    bone = a.mat("bone")
    # legs
    a.path("M27 46L25.5 57M37 46L38.5 57", s=OUT, w=4.2)
    a.path("M27 46L25.5 57M37 46L38.5 57", s="#e6dcc2", w=2.2)
    a.path("M22 58.5H28.5L29.5 61H21.5Z M36 58.5H42.5L44 61H35.5Z", f=bone, w=1.4)
    # pelvis + spine + ribs
    a.path("M25 43H39L37.5 48H26.5Z", f=bone, w=1.6)
    a.path("M32 33V44", s=OUT, w=3.8)
    a.path("M32 33V44", s="#e6dcc2", w=1.8)
    for i, y in enumerate((34.5, 38, 41.2)):
        wdt = 8.5 - i * 1.2
        a.path("M%s %sQ32 %s %s %s" % (32 - wdt, y + 1.5, y - 2, 32 + wdt, y + 1.5), s=OUT, w=3.6)
        a.path("M%s %sQ32 %s %s %s" % (32 - wdt, y + 1.5, y - 2, 32 + wdt, y + 1.5), s="#e6dcc2", w=1.7)
    # back arm
    a.path("M24.5 34.5L20.5 42L22 47", s=OUT, w=3.8)
    a.path("M24.5 34.5L20.5 42L22 47", s="#c9bfa4", w=1.8)
    # skull
    a.path("M21 20Q20 7.5 32 7Q44 7.5 43.5 19Q43.5 25 39 27.5L38.5 31.5H27L26.5 27.5Q21.5 25.5 21 20Z", f=bone, w=2)
    a.ell(30.5, 19.5, 3.2, 3.6, f="#2a1f33", s=None)
    a.ell(38.8, 19.2, 2.8, 3.4, f="#2a1f33", s=None)
    a.circ(31, 19.8, 1.2, f="#ff8a3d", s=None)
    a.circ(39.2, 19.6, 1.1, f="#ff8a3d", s=None)
    a.path("M35 23.5L34 26H36.2Z", f="#2a1f33", s=None)
    a.path("M29 28.5V31M32 28.5V31.2M35 28.5V31.2", s="#8a7e66", w=1)
    a.ell(26, 12, 3, 1.8, f="#ffffff", s=None, op=0.6, rot=-30)
    # front arm + rusty sword
    a.open("translate(43 43) rotate(28)")
    a.path("M-1.8 -4L-1.8 -21L0 -24L1.8 -21L1.8 -4Z", f=a.mat("bronze"), w=1.5)
    a.path("M-1 -12L1 -13M-1 -17L0.5 -17.6", s="#5e3b22", w=0.8)
    a.rect(-4.6, -5, 9.2, 2.4, rx=1, f=a.mat("darkstone"), w=1.2)
    a.rect(-1.2, -2.6, 2.4, 5, f=a.mat("darkleather"), w=1)
    a.close()
    a.path("M39.5 34.5L42.5 40L43 43", s=OUT, w=3.8)
    a.path("M39.5 34.5L42.5 40L43 43", s="#e6dcc2", w=1.8)
    a.circ(43, 43.5, 2.2, f=bone, w=1.2)


def wolf(a):
    fur = a.mat("fur_grey")
    # tail
    a.path("M18 34Q6 30 4 18Q10 24 14 24Q11 20 12 15Q18 24 22 28Z", f=fur, w=2)
    # back legs
    a.path("M20 42L17 56H22L26 44Z", f=a.mat("fur_black"), w=1.8)
    a.path("M48 42L49 56H54L54 42Z", f=a.mat("fur_black"), w=1.8)
    # body
    a.path("M16 36Q16 25 28 24Q40 22 52 24Q62 26 62 36Q62 46 50 46H24Q16 46 16 36Z", f=fur, w=2.2)
    a.path("M24 44Q36 48 52 44", s="#45435a", w=1.3, op=0.7)
    a.path("M22 30Q30 26 40 27", s="#c8c6d8", w=2, op=0.6)
    # front legs
    a.path("M26 42L24 57H30L32 44Z", f=fur, w=1.8)
    a.path("M54 40L57 57H63L60 40Z", f=fur, w=1.8)
    # head
    a.path("M52 26Q54 14 64 14Q72 15 74 22L78 26Q78.5 30 74 31L66 34Q58 37 54 33Z", f=fur, w=2.2)
    a.path("M56 18L55 8L62 14Z", f=fur, w=1.8)
    a.path("M62 15.5L65 6L68.5 15Z", f=fur, w=1.8)
    a.path("M63.5 14L65 9.5L66.5 14Z", f="#ffb3c0", s=None)
    a.path("M66 31Q71 33 75 30.6", s=OUT, w=1.4)
    a.path("M69 31.5L70 33.6L71 31.3", f="#ffffff", w=0.8)
    a.ell(77.2, 26.3, 1.8, 1.4, f=OUT, s=None)
    glow_eye(a, 67.5, 21, 1.9, 1.6, "#ffd24a", halo=False)
    a.path("M64.5 18.6L70 19.8", s=OUT, w=1.4)
    a.path("M56 20Q58 16 62 15.5", s="#c8c6d8", w=1.5, op=0.7)


def goblin(a):
    skin = a.mat("moss")
    # legs
    a.path("M23 48L22 58M33 48L34 58", s=OUT, w=5)
    a.path("M23 48L22 58M33 48L34 58", s="#5f8f45", w=3)
    a.path("M17.5 57.5H25V61H17.5Q16 61 16.5 59Z M31 57.5H39Q40.5 57.5 40.5 59.5V61H31Z", f=a.mat("darkleather"), w=1.4)
    # torso + loincloth
    a.path("M19 36Q28 32 37 36L38.5 49H17.5Z", f=skin, w=2)
    a.path("M17.5 44H38.5L37 52L32 49L28 53L24 49L19 52Z", f=a.mat("leather"), w=1.6)
    a.path("M17.5 44H38.5", s="#3b2619", w=2.2)
    # back arm
    a.path("M20 38L15 45", s=OUT, w=5)
    a.path("M20 38L15 45", s="#4a7a3a", w=3)
    # head + ears
    a.path("M16 20L2 14L7 22L15 26Z", f=skin, w=1.8)
    a.path("M40 19L54 12L50 21L41 25Z", f=skin, w=1.8)
    a.path("M6 16L14 21M50 14.5L42 20", s="#35562f", w=1.1)
    a.ell(28, 23, 13, 12.5, f=skin, w=2.2)
    a.ell(22, 16, 4, 2.5, f="#ffffff", s=None, op=0.35, rot=-30)
    glow_eye(a, 29.5, 21.5, 2.4, 2.6, "#ffe14a", halo=False)
    glow_eye(a, 37, 21, 2.1, 2.4, "#ffe14a", halo=False)
    a.path("M26 17.6L32 19M34.6 18.4L39.8 17.2", s=OUT, w=1.6)
    a.path("M35.5 24Q40 25 39 28Q36 28 35 26Z", f=a.mat("moss"), w=1.4)
    a.path("M27 29.5Q32.5 33.5 38 29.5", f="#5a2332", w=1.5)
    a.path("M29 30.5L30 32.4L31 31M34.5 31L35.5 32.6L36.5 30.6", f="#ffffff", w=0.7)
    # dagger + front arm
    a.open("translate(42 44) rotate(35)")
    a.path("M-1.6 -3L-1.6 -14L0 -17L1.6 -14L1.6 -3Z", f=a.mat("iron"), w=1.3)
    a.rect(-3.5, -3.8, 7, 2, rx=0.8, f=a.mat("bronze"), w=1)
    a.close()
    a.path("M36 38L41.5 43.5", s=OUT, w=5)
    a.path("M36 38L41.5 43.5", s="#5f8f45", w=3)
    a.circ(42, 44, 2.6, f=skin, w=1.4)


def ghost(a):
    g = a.mat("ghost")
    a.ell(28, 30, 22, 24, f="#cfc6f2", s=None, op=0.15)
    a.path("M11 32Q10 8 28 7Q46 8 45 32V50Q42 46 38.5 51.5Q35 46 31.5 52Q28 46 24.5 52Q21 46 17.5 51.5Q14 46 11 50Z",
           f=g, w=2.2, fop=0.9)
    a.path("M11 33Q5 36 4 42Q9 41 12 38Z", f=g, w=1.6, fop=0.9)
    a.path("M45 31Q51 30 53 36Q48 37 45 36Z", f=g, w=1.6, fop=0.9)
    a.ell(20, 15, 4.5, 3, f="#ffffff", s=None, op=0.6, rot=-35)
    a.ell(27, 24, 3, 4.2, f="#2a1f45", s=None)
    a.ell(37, 23.6, 2.7, 3.9, f="#2a1f45", s=None)
    a.circ(27.8, 22.6, 1, f="#bfe6ff", s=None)
    a.circ(37.6, 22.2, 0.9, f="#bfe6ff", s=None)
    a.ell(33, 32, 2.6, 3.2, f="#2a1f45", s=None)
    a.ell(22.5, 29.5, 2, 1.1, f="#ff9ac8", s=None, op=0.4)


def mushroom(a):
    # feet
    a.ell(20.5, 58.5, 5.5, 3, f=a.mat("linen"), w=1.6)
    a.ell(34, 58.5, 5.5, 3, f=a.mat("linen"), w=1.6)
    # stem body
    a.path("M17 32Q15 45 17.5 55Q27 58.5 37 55Q39.5 45 37.5 32Z", f=a.mat("linen"), w=2)
    eye(a, 27.5, 42, 2.7, 0.9)
    eye(a, 34.2, 41.6, 2.4, 0.7)
    a.path("M24.5 37.2L30 38.8M32 38.6L36.6 37.2", s=OUT, w=1.5)
    a.path("M28.5 48Q31.5 46.5 34 48.2", s=OUT, w=1.4)
    # cap
    a.path("M4 33Q3 12 27 9Q52 10 52 31Q52 35 46 35H10Q4 35 4 33Z", f=a.mat("shroom"), w=2.2)
    for x, y, r in ((15, 20, 3.6), (27.5, 14.5, 3), (40, 19, 4), (45.5, 28.5, 2.2), (24, 26.5, 2.6), (9.5, 29, 1.8), (35, 28, 2)):
        a.ell(x, y, r, r * 0.85, f="#fff4e6", w=1.1)
    a.path("M9 21Q12 14 19 11.5", s="#ffffff", w=1.8, op=0.55)


def golem(a):
    st = a.mat("stone")
    # legs
    a.path("M24 60L22 74H36L37 60Z", f=a.mat("darkstone"), w=2)
    a.path("M45 60L44 74H58L56 60Z", f=a.mat("darkstone"), w=2)
    # back arm
    a.path("M20 36Q8 40 8 54Q8 62 15 63Q22 62 22 55L24 44Z", f=a.mat("darkstone"), w=2)
    # torso boulder
    a.path("M18 40Q17 24 34 22Q54 20 62 32Q67 44 60 58Q50 66 34 64Q19 62 18 50Z", f=st, w=2.4)
    a.path("M30 36L36 44L33 52M50 30L47 38L53 44", s="#565867", w=1.4)
    # moss on shoulders
    a.path("M22 30Q28 21 38 22Q44 22 47 25Q40 26 36 29Q30 27 27 33Q24 31 22 30Z", f=a.mat("moss"), w=1.6)
    a.path("M28 26Q32 23 36 23.5", s="#c2dc7e", w=1.3, op=0.8)
    # head
    a.path("M36 16Q36 6 46 6Q56 7 56 16Q56 24 46 25Q37 24 36 16Z", f=st, w=2.2)
    a.path("M40 15H53L52 18.5H41Z", f="#1e1a26", s=None)
    glow_eye(a, 44.5, 16.6, 2, 1.3, "#ffb347")
    glow_eye(a, 50.6, 16.4, 1.8, 1.2, "#ffb347")
    a.ell(41, 10, 3, 1.6, f="#ffffff", s=None, op=0.45, rot=-25)
    # front arm
    a.path("M56 34Q70 36 72 50Q73 60 66 62Q59 62 58 55L54 44Z", f=st, w=2.2)
    a.path("M60 56Q62 61 66 61M66 52Q69 55 70 58", s="#565867", w=1.3)
    a.path("M60 40L64 46", s="#ffb347", w=1.4, op=0.8)
    a.ell(30, 28, 4, 2, f="#ffffff", s=None, op=0.3, rot=-30)


def spider(a):
    def legs(sets, col, w1, w2):
        for bx, by, kx, ky, fx, fy in sets:
            d = "M%s %sQ%s %s %s %s" % (bx, by, kx, ky, fx, fy)
            a.path(d, s=OUT, w=w1)
            a.path(d, s=col, w=w2)
    far = [(42, 32, 30, 8, 18, 44), (44, 32, 38, 6, 30, 46), (48, 32, 58, 6, 60, 46), (50, 32, 66, 10, 70, 44)]
    legs(far, "#3a3650", 3.6, 1.6)
    a.ell(24, 30, 16, 13, f=a.mat("fur_black"), w=2.2)
    a.path("M16 24Q24 19 32 24L28 30L32 36Q24 40 16 36L20 30Z", f="#b36bff", s=None, op=0.55)
    a.ell(17, 24, 4, 2.4, f="#ffffff", s=None, op=0.25, rot=-30)
    near = [(42, 38, 30, 16, 14, 52), (44, 39, 38, 16, 28, 54), (48, 39, 58, 16, 58, 54), (50, 38, 66, 18, 68, 52)]
    legs(near, "#5a5670", 4.2, 2)
    a.ell(46, 36, 10, 8.5, f=a.mat("shadow"), w=2)
    for x, y, r in ((49, 33, 1.6), (53.5, 33.2, 1.4), (51, 36.5, 1.2), (54.8, 36.4, 1)):
        a.circ(x, y, r, f="#ff4d5e", s=None)
        a.circ(x - r * 0.3, y - r * 0.3, r * 0.35, f="#ffffff", s=None)
    a.path("M51 42L50 46M55 41.5L55.5 45.5", s="#e6dcc2", w=1.4)


def imp(a):
    red = a.mat("demon")
    # wings
    a.path("M22 30Q10 18 3 22Q6 26 5 30Q10 29 12 33Q15 31 19 36Z", f=a.mat("night"), w=1.8)
    # tail
    a.path("M20 46Q8 50 10 58", s=OUT, w=3.6)
    a.path("M20 46Q8 50 10 58", s="#7a2f4a", w=1.8)
    a.poly([(7, 57), (13, 56), (10, 62)], f=red, w=1.3)
    # legs
    a.path("M25 50L24 59M33 50L34 59", s=OUT, w=4.6)
    a.path("M25 50L24 59M33 50L34 59", s="#7a2f4a", w=2.6)
    a.path("M20 58.5H26L27 61H19.5Z M32 58.5H38L39.5 61H31.5Z", f=a.mat("fur_black"), w=1.3)
    # body
    a.ell(29, 44, 9, 8.5, f=red, w=2)
    # head
    a.path("M22 16Q19 9 21 4Q24 10 27 12Z", f=a.mat("bone"), w=1.6)
    a.path("M36 14Q40 8 39 2Q35 8 32 11Z", f=a.mat("bone"), w=1.6)
    a.circ(30, 24, 11, f=red, w=2.2)
    a.ell(24.5, 18.5, 3.5, 2.2, f="#ffffff", s=None, op=0.3, rot=-30)
    glow_eye(a, 30.5, 23, 2, 2.3, "#ffe14a", halo=False)
    glow_eye(a, 37, 22.6, 1.8, 2.1, "#ffe14a", halo=False)
    a.path("M27.5 19.6L32.5 21M35 20.6L39.4 19.2", s=OUT, w=1.5)
    a.path("M30 28.5Q34 31.5 38.5 28", f="#3f1426", w=1.4)
    a.path("M32 29.5L33 31.2L34 29.8", f="#ffffff", w=0.6)
    # pitchfork
    a.line(44, 58, 46, 22, s=OUT, w=3.4)
    a.line(44, 58, 46, 22, s="#8c5a33", w=1.6)
    a.path("M41 24Q41 18 41.5 15M46 22V12M51 24Q51 18 50.5 15M41 24Q46 26 51 24", s=OUT, w=3)
    a.path("M41 24Q41 18 41.5 15M46 22V12M51 24Q51 18 50.5 15M41 24Q46 26 51 24", s="#c9d1dc", w=1.4)
    a.circ(44.5, 42, 2.6, f=red, w=1.3)


KINDS = [
    ("slime", 48, 48, slime), ("bat", 56, 48, bat), ("skeleton", 64, 64, skeleton),
    ("wolf", 80, 64, wolf), ("goblin", 56, 64, goblin), ("ghost", 56, 64, ghost),
    ("mushroom", 56, 64, mushroom), ("golem", 80, 80, golem), ("spider", 72, 56, spider),
    ("imp", 56, 64, imp),
]

if __name__ == "__main__":
    for name, w, h, fn in KINDS:
        a = Art(w, h, note=NOTE)
        fn(a)
        a.save("enemies/enemy_%s.svg" % name)
