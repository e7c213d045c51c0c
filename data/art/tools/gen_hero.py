import os
from lib import *

# Hero parts: one 64x64 canvas, facing right, feet pivot at (32, 61).
# Front (weapon) hand at (45, 44); back (off) hand at (19, 44).
HAND_R = (45, 44)
HAND_L = (19, 44)


def body(a):
    # legs + boots
    a.rect(26, 47, 5.5, 9, f=a.mat("cloth"), w=1.6)
    a.rect(33, 47, 5.5, 9, f=a.mat("cloth"), w=1.6)
    a.path("M25 54.5H31.5V58H34Q35.8 58 35.8 59.6V61H25Z", f=a.mat("darkleather"), w=1.8)
    a.path("M32.5 54.5H39V58H41.5Q43.3 58 43.3 59.6V61H32.5Z", f=a.mat("darkleather"), w=1.8)
    # torso (tunic)
    a.path("M24 35.5Q32 32.5 40 35.5L41.8 49.5Q32 53 22.2 49.5Z", f=a.mat("cloth"), w=2)
    a.path("M23 45.5Q32 48 41.2 45.5L41.5 48.5Q32 51 22.6 48.5Z", f=a.mat("leather"), w=1.4)
    a.rect(30.5, 45.6, 4, 3.6, rx=0.8, f=a.mat("gold"), w=1.2)
    # head
    a.ell(23.2, 24, 2.6, 3.4, f=a.mat("skin"), w=1.6)
    a.circ(32, 20, 14, f=a.mat("skin"), w=2.2)
    a.path("M22 29Q25 33 31 34", f=None, s="#d39670", w=1.2, op=0.7)
    # face
    for ex in (34.8, 41.6):
        a.ell(ex, 23.2, 1.9, 2.7, f=OUT, s=None)
        a.circ(ex + 0.6, 22.2, 0.8, f="#ffffff", s=None)
    a.ell(32.6, 27.8, 2, 1.1, f="#ff8a8a", s=None, op=0.45)
    a.ell(44, 27.4, 1.5, 1, f="#ff8a8a", s=None, op=0.45)
    a.path("M37.4 29.3Q38.6 30.4 39.9 29.3", s=OUT, w=1.2)


def hair0(a):
    # chestnut, spiky (sword fighter)
    m = a.mat("fur_brown")
    a.path("M47 19Q47.5 12 43 8Q37 3.5 29 5Q21 6.5 18.2 13Q16.5 18 17.6 24Q18.5 29 21.6 31.5"
           "L23.2 25.5Q22.8 21 25.6 18.4Q27 21 30.5 20.5L31.5 16.5Q34 20 38.5 19L38.8 15.8"
           "Q42 19.2 47 19Z", f=m, w=2)
    # spikes on top
    a.path("M24 8.5L21 2.5L28.5 5.6L31 0.8L34.5 5.2L40.5 2.8L40 7.5", f=m, w=2)
    a.path("M29 8Q33 6.5 38 8.5", s="#63391c", w=1.2, op=0.6)
    a.path("M20.5 16Q21 11 25 9", s="#e0b07a", w=1.6, op=0.7)


def hair1(a):
    # golden, with ponytail (archer)
    m = a.mat("gold")
    a.path("M16.5 22Q10 24 8.5 31Q7.8 36 10.5 40Q10.5 34 14 31Q12 35 14 39Q15.2 33 19.5 29Z",
           f=m, w=1.8)
    a.path("M47 19.5Q47.5 11 42 7Q36 3.8 28.5 5.2Q20.5 6.8 18 14Q16.6 19 17.8 25Q18.8 29.5 21.8 31.5"
           "L23.6 25Q23 20.5 26.2 18Q29 20.8 33.5 19.2Q37 20.6 40.6 17.8Q43.5 20 47 19.5Z", f=m, w=2)
    a.path("M13.5 24.5L18.5 22.5L19 27Z", f=a.mat("crimson"), w=1.4)
    a.path("M21 15Q22 10 27 8", s="#fff6c8", w=1.6, op=0.8)
    a.path("M31 9.5Q36 8 41 11", s="#c0821e", w=1.1, op=0.6)


def helmet(a, kind):
    if kind == 0:
        # leather cap with brass rivets
        m = a.mat("leather")
        a.path("M16.8 24Q15.5 8 31 5.2Q46.5 4.6 47.6 18.5L47.8 20.5Q42 17.5 34 17.5Q27 17.5 23.5 21L22.8 28.5Q18 28.5 16.8 24Z",
               f=m, w=2)
        a.path("M46 19.2Q40 16 32 16.2Q26.5 16.6 23 20", s="#5e3b22", w=1.4)
        a.path("M31 5.6Q29 11 30 16.4", s="#5e3b22", w=1.2, op=0.8)
        for x, y in ((25, 12), (36, 8.5), (43, 12)):
            a.circ(x, y, 1.2, f=a.mat("bronze"), w=0.8)
        a.path("M20.5 15Q22 9.5 27.5 7.4", s="#d9a070", w=1.6, op=0.7)
    elif kind == 1:
        # iron kettle helm with nasal and brim
        m = a.mat("iron")
        a.path("M17.6 20Q16.4 27 19.5 31.5L24 31Q23 26 24.5 21Z", f=a.mat("stone"), w=1.7)
        a.path("M18.4 24.5L23.6 24.2M18.8 28L23.6 27.8", s="#565867", w=0.9)
        a.path("M18.5 21Q17.5 6.5 32 4.5Q46.5 5.2 46.5 19.5Z", f=m, w=2)
        a.path("M14.5 21.5Q32 15.5 50 20Q50.5 23 47.5 23.3Q32 19.5 16 25Q13.6 24 14.5 21.5Z", f=m, w=2)
        a.path("M32 5Q32.5 12 32.2 19", s="#5d6677", w=1.6)
        a.path("M40.8 19.2L42.6 19.2L42.4 27L40.9 27Z", f=m, w=1.4)
        a.path("M22 13Q23 8.2 28 6.6", s="#ffffff", w=1.8, op=0.75)
        for x in (24, 37, 45):
            a.circ(x, 20.6 if x != 24 else 21.8, 0.9, f="#5d6677", s=None)
    else:
        # golden crested knight helm with violet plume
        a.path("M30 6Q26 -1 16 1.5Q10 4 9 12Q14 7 20 8Q14 11 13 17Q20 10 28 10Z", f=a.mat("violet"), w=1.8)
        m = a.mat("gold")
        a.path("M17.5 24Q16.5 6 32 4Q47.5 4.8 47.8 19Q48 22 46.5 23L42 20.2Q34 17.6 26 19.5L23.5 29Q18.5 29 17.5 24Z",
               f=m, w=2)
        a.path("M28 4.2Q31 0.5 35 4.2L34 18H29Z", f=a.mat("amber"), w=1.6)
        a.path("M46.8 22.5Q40 18.5 33 18.6Q27 19 23.4 22", s="#c0821e", w=1.4)
        a.poly([(40, 10.5), (42.4, 12.8), (40, 15.1), (37.6, 12.8)], f=a.mat("purple"), w=1.2)
        a.circ(39.4, 12, 0.6, f="#ffffff", s=None)
        a.path("M21.2 14Q22.5 8.5 27 6.5", s="#ffffff", w=1.8, op=0.75)


def armour(a, kind):
    if kind == 0:
        # leather jerkin with laces
        a.path("M23.2 35.5Q32 32.8 40.8 35.5L42.4 50Q32 53.6 21.6 50Z", f=a.mat("leather"), w=2)
        a.path("M32.5 35.5L33 51.5", s="#5e3b22", w=1.4)
        for y in (38.5, 41.5, 44.5):
            a.path("M30.8 %sL34.6 %s M30.8 %sL34.6 %s" % (y, y + 1.8, y + 1.8, y), s="#e6dcc2", w=1)
        a.path("M22.4 46Q32 49 41.8 46", s="#5e3b22", w=1.4)
        a.path("M25 38Q26 36.5 28 36.2", s="#d9a070", w=1.5, op=0.8)
    elif kind == 1:
        # steel breastplate over chain skirt
        a.path("M22.6 44Q32 47 41.6 44L43 51Q32 54.5 21 51Z", f=a.mat("stone"), w=1.8)
        for x in range(24, 42, 3):
            a.path("M%s 47.5Q%s 49 %s 47.5" % (x, x + 1.5, x + 3), s="#565867", w=0.9)
        a.path("M23 35.2Q32 32.2 41 35.2L41.8 45.6Q32 49.2 22.2 45.6Z", f=a.mat("steel"), w=2)
        a.path("M32 34L32.3 47.6", s="#6f7d94", w=1.3)
        a.path("M24.6 38.5Q25.8 36.2 29 35.6", s="#ffffff", w=1.7, op=0.8)
        a.path("M22.6 43Q32 46.4 41.6 43", s="#6f7d94", w=1.1)
    else:
        # gilded plate with violet tabard
        a.path("M27 44.5L37.5 44.5L38.5 55Q32.2 57 26 55Z", f=a.mat("violet"), w=1.8)
        a.path("M28 49L32.2 52.2L36.6 49", s="#ffc94a", w=1.2)
        a.path("M22.8 35.2Q32 32 41.2 35.2L42.2 46.5Q32 50.2 21.8 46.5Z", f=a.mat("steel"), w=2)
        a.path("M23.5 36.2Q32 33.4 40.5 36.2", s=a.mat("gold"), w=2.4)
        a.path("M22.2 45.5Q32 49 41.8 45.5", s="#ffc94a", w=2.2)
        a.path("M22.2 45.5Q32 49 41.8 45.5", s=OUT, w=0.6, op=0.6)
        a.poly([(32.2, 38), (35.2, 41), (32.2, 44), (29.2, 41)], f=a.mat("purple"), w=1.3)
        a.circ(31.5, 40, 0.7, f="#ffffff", s=None)
        a.path("M25 39.5Q26 37.6 28.6 37", s="#ffffff", w=1.6, op=0.8)


def shoulder(a, kind):
    # a pair: back shoulder (x~22.5) and front shoulder (x~41.5), both at y~37
    if kind == 0:
        m = a.mat("leather")
        for cx in (22.6, 41.4):
            a.path("M%s 41.5Q%s 33.5 %s 34Q%s 34.5 %s 41.5Q%s 43 %s 41.5Z" % (
                cx - 5.5, cx - 5, cx, cx + 5, cx + 5.5, cx, cx - 5.5), f=m, w=1.8)
            a.path("M%s 39.5Q%s 40.8 %s 39.5" % (cx - 4.4, cx, cx + 4.4), s="#5e3b22", w=1.1)
            a.circ(cx, 36.6, 0.9, f=a.mat("bronze"), w=0.7)
    elif kind == 1:
        m = a.mat("steel")
        for cx in (22.6, 41.4):
            a.path("M%s 42Q%s 33 %s 33.2Q%s 33.4 %s 42Q%s 44 %s 42Z" % (
                cx - 6, cx - 5.6, cx, cx + 5.6, cx + 6, cx, cx - 6), f=m, w=1.8)
            a.path("M%s 39.4Q%s 41 %s 39.4" % (cx - 5.2, cx, cx + 5.2), s="#6f7d94", w=1.1)
            a.path("M%s 37Q%s 34.8 %s 34.6" % (cx - 3.6, cx - 2.6, cx - 0.4), s="#ffffff", w=1.3, op=0.8)
    else:
        m = a.mat("gold")
        for cx in (22.6, 41.4):
            a.poly([(cx - 2.5, 33.5), (cx - 0.5, 27.5), (cx + 1.8, 33.2)], f=a.mat("steel"), w=1.4)
            a.path("M%s 42.5Q%s 32.5 %s 32.6Q%s 32.8 %s 42.5Q%s 44.6 %s 42.5Z" % (
                cx - 6.4, cx - 6, cx, cx + 6, cx + 6.4, cx, cx - 6.4), f=m, w=1.8)
            a.path("M%s 40Q%s 41.8 %s 40" % (cx - 5.6, cx, cx + 5.6), s="#c0821e", w=1.2)
            a.circ(cx, 37.2, 1.5, f=a.mat("purple"), w=1)
            a.path("M%s 36.4Q%s 34.4 %s 34" % (cx - 4, cx - 3, cx - 1), s="#ffffff", w=1.3, op=0.8)


def hand(a, which):
    if which == "right":
        # front hand: short sleeve stub from the shoulder to the fist
        a.path("M39.5 38.5Q44.5 39 46 42.5L43.2 45Q40.5 42.5 38.5 42Z", f=a.mat("cloth"), w=1.6)
        a.circ(45, 44, 3.4, f=a.mat("skin"), w=1.7)
        a.path("M43.2 42.6Q44.4 41.6 45.8 41.8", s="#ffffff", w=1, op=0.6)
    else:
        a.path("M24.5 38.5Q19.5 39 18 42.5L20.8 45Q23.5 42.5 25.5 42Z", f=a.mat("cloth"), w=1.6)
        a.circ(19, 44, 3.4, f=a.mat("skin"), w=1.7)
        a.path("M17.2 42.6Q18.4 41.6 19.8 41.8", s="#ffffff", w=1, op=0.6)


def sword(a, kind):
    hx, hy = HAND_R
    a.open("translate(%s %s) rotate(22)" % (hx, hy))
    if kind == 0:
        # iron short sword
        a.path("M-2.2 -4.5L-2.2 -27L0 -31L2.2 -27L2.2 -4.5Z", f=a.mat("iron"), w=1.7)
        a.line(0, -6, 0, -27.5, s="#5d6677", w=0.9)
        a.rect(-6, -5.8, 12, 3, rx=1.2, f=a.mat("bronze"), w=1.5)
        a.rect(-1.6, -3, 3.2, 7, f=a.mat("wood"), w=1.3)
        a.circ(0, 5.2, 1.9, f=a.mat("bronze"), w=1.2)
        a.path("M-1.1 -8L-1.1 -25", s="#ffffff", w=0.9, op=0.7)
    elif kind == 1:
        # steel longsword with blue gem
        a.path("M-2.6 -5L-2.6 -31.5L0 -36L2.6 -31.5L2.6 -5Z", f=a.mat("steel"), w=1.7)
        a.line(0, -7, 0, -32, s="#6f7d94", w=1)
        a.path("M-8 -6.5Q-4 -4 0 -5.6Q4 -4 8 -6.5L7.6 -3.6Q4 -2 0 -3Q-4 -2 -7.6 -3.6Z", f=a.mat("steel"), w=1.4)
        a.circ(0, -4.4, 1.7, f=a.mat("blue"), w=1)
        a.rect(-1.6, -2.8, 3.2, 7.2, f=a.mat("darkleather"), w=1.3)
        a.path("M-1.6 -0.5L1.6 0.8M-1.6 2.2L1.6 3.4", s="#c99a63", w=0.8)
        a.circ(0, 5.6, 2, f=a.mat("steel"), w=1.2)
        a.path("M-1.3 -9L-1.3 -30", s="#ffffff", w=1, op=0.8)
    else:
        # ember greatsword: dark blade with a glowing amber edge
        a.path("M-3.8 -5L-4 -29Q-2 -35 0 -39Q2 -35 4 -29L3.8 -5Z", f=a.mat("ember"), w=1.8)
        a.path("M-1.8 -6L-1.8 -28Q-1 -32 0 -34.5Q1 -32 1.8 -28L1.8 -6Z", f=a.mat("night"), s=None)
        a.path("M0 -8L0 -31", s="#ffe6a8", w=0.9, op=0.9)
        a.path("M-9 -8.5L-5 -5.5L0 -7L5 -5.5L9 -8.5L8 -3.2L0 -2.5L-8 -3.2Z", f=a.mat("gold"), w=1.4)
        a.poly([(0, -7.4), (2, -4.8), (0, -2.6), (-2, -4.8)], f=a.mat("red"), w=1)
        a.rect(-1.7, -2.6, 3.4, 7.6, f=a.mat("crimson"), w=1.3)
        a.poly([(0, 5), (2.4, 7.2), (0, 9.4), (-2.4, 7.2)], f=a.mat("gold"), w=1.2)
    a.close()


def bow(a, kind):
    hx, hy = HAND_R
    a.open("translate(%s %s)" % (hx, hy))
    if kind == 0:
        m = a.mat("wood", "lr")
        a.path("M-2 -17Q9 -10 2.6 -1.5L2.6 1.5Q9 10 -2 17L-3 15.5Q5.5 9 0.4 1.5L0.4 -1.5Q5.5 -9 -3 -15.5Z", f=m, w=1.6)
        a.line(-2.6, -16.2, -2.6, 16.2, s="#e6dcc2", w=0.9)
        a.rect(0.2, -3, 3, 6, rx=1, f=a.mat("darkleather"), w=1.1)
    elif kind == 1:
        m = a.mat("pine", "lr")
        a.path("M-3 -18Q10 -12 3 -1.8L3 1.8Q10 12 -3 18L-4 16.4Q6 10 0.6 1.8L0.6 -1.8Q6 -10 -4 -16.4Z", f=m, w=1.6)
        for s_ in (-1, 1):
            a.path("M-4.6 %sL-1.4 %sL-2.4 %sZ" % (17.6 * s_, 15.2 * s_, 19.8 * s_), f=a.mat("steel"), w=1)
        a.line(-3.5, -17.2, -3.5, 17.2, s="#e6f0ff", w=0.9)
        a.rect(0.4, -3.2, 3.2, 6.4, rx=1, f=a.mat("steel"), w=1.1)
        a.path("M1 -1H3M1 1H3", s="#6f7d94", w=0.7)
    else:
        m = a.mat("gold", "lr")
        a.path("M-3 -19Q3 -20 6.5 -13Q9 -6 3.4 -1.8L3.4 1.8Q9 6 6.5 13Q3 20 -3 19L-3.4 17Q2 17 4 12Q5.6 6.5 0.8 1.8L0.8 -1.8Q5.6 -6.5 4 -12Q2 -17 -3.4 -17Z",
               f=m, w=1.6)
        a.line(-3.3, -18, -3.3, 18, s="#ffe6a8", w=1.3, op=0.5)
        a.line(-3.3, -18, -3.3, 18, s="#fff8ec", w=0.7)
        a.poly([(2.2, -3.6), (4.4, 0), (2.2, 3.6), (0, 0)], f=a.mat("purple"), w=1.1)
        for s_ in (-1, 1):
            a.circ(-3.2, 18.6 * s_, 1.4, f=a.mat("violet"), w=0.9)
    a.close()


def shield(a, kind):
    hx, hy = HAND_L
    a.open("translate(%s %s)" % (hx, hy))
    if kind == 0:
        # round wooden buckler
        a.circ(-1, 0, 9.5, f=a.mat("wood"), w=2)
        a.circ(-1, 0, 7, f=None, s="#5e3a1f", w=1.2)
        a.path("M-8 -3H6M-8.4 3H6.4", s="#5e3a1f", w=1)
        a.circ(-1, 0, 2.6, f=a.mat("iron"), w=1.2)
        a.path("M-7 -4Q-5 -7.5 -1.5 -8", s="#e4b27a", w=1.4, op=0.8)
    elif kind == 1:
        # steel heater shield, blue field
        a.path("M-10.5 -10Q-1 -13 8.5 -10L8.5 -1Q8 7.5 -1 12.5Q-10 7.5 -10.5 -1Z", f=a.mat("steel"), w=2)
        a.path("M-8 -8Q-1 -10.2 6 -8L6 -1.4Q5.5 5.5 -1 9.6Q-7.5 5.5 -8 -1.4Z", f=a.mat("royal"), w=1.2)
        a.path("M-1 -9.4V9M-7.8 -1.5H5.8", s="#cfd8ea", w=1.6)
        a.path("M-8.5 -7Q-6 -10 -2 -10.4", s="#ffffff", w=1.2, op=0.7)
    else:
        # gilded tower shield with a moon crest
        a.path("M-11 -13Q-1 -16 9 -13L9 3Q8 10.5 -1 15Q-10 10.5 -11 3Z", f=a.mat("gold"), w=2)
        a.path("M-8.4 -10.6Q-1 -12.8 6.4 -10.6L6.4 2.6Q5.6 8.6 -1 12.2Q-7.6 8.6 -8.4 2.6Z", f=a.mat("violet"), w=1.2)
        a.path("M1.6 -5.8A5.6 5.6 0 1 0 1.6 4.8A4.4 4.4 0 1 1 1.6 -5.8Z", f=a.mat("amber"), w=1.1)
        a.circ(-3, 8.2, 0.9, f="#ffe6a8", s=None)
        a.circ(3.2, -8.4, 0.9, f="#ffe6a8", s=None)
        a.path("M-9 -9.5Q-6 -12.8 -2 -13", s="#ffffff", w=1.2, op=0.7)
    a.close()


def part(name, fn, *args):
    a = Art(64, 64, note="hero part, 64x64 shared canvas, feet pivot at 32,61")
    fn(a, *args)
    a.save("hero/%s.svg" % name)


def portrait(idx):
    a = Art(128, 128, note="hero portrait")
    if idx == 0:
        bg = a.lin("bg", [(0, "#3a2c66"), (0.62, "#7a3f6a"), (1, "#e8743a")])
    else:
        bg = a.lin("bg", [(0, "#271d4a"), (0.6, "#2f5a5a"), (1, "#8fb85a")])
    a.path(rrect_path(3, 3, 122, 122, 18), f=bg, s=OUT, w=3)
    a.path("M96 18A13 13 0 1 0 108 36A10.5 10.5 0 1 1 96 18Z", f="#ffe6a8", s=None, op=0.9)
    a.path("M5 96Q30 82 56 92Q86 80 123 90V107Q123 123 107 123H21Q5 123 5 107Z", f="#271d4a", s=None, op=0.85)
    a.ell(64, 116, 28, 6, f="#0f0b1f", s=None, op=0.45)
    a.open("translate(5 6) scale(1.85)")
    if idx == 0:
        shield(a, 1); hand(a, "left")
        body(a); armour(a, 1); shoulder(a, 1); hair0(a); hand(a, "right"); sword(a, 1)
    else:
        hand(a, "left")
        body(a); armour(a, 0); shoulder(a, 0); hair1(a); hand(a, "right"); bow(a, 1)
    a.close()
    a.path(rrect_path(3, 3, 122, 122, 18), f=None, s="#ffc46b", w=2, op=0.6)
    a.path(rrect_path(3, 3, 122, 122, 18), f=None, s=OUT, w=3)
    a.save("hero/portrait_%d.svg" % idx)


def preview():
    # composed figures for checking alignment (not shipped)
    for i, combo in enumerate([
        (0, 0, 0, None, 0, "sword", 0), (1, 1, 1, 1, 0, "sword", 1), (2, 2, 2, 2, 0, "sword", 2),
        (0, 0, None, None, 1, "bow", 0), (1, 1, None, 1, 1, "bow", 1), (2, 2, 2, 2, 1, "bow", 2)]):
        arm, sh, hel, shd, hair, wep, wk = combo
        a = Art(128, 128)
        a.open("scale(2)")
        if shd is not None:
            shield(a, shd)
        hand(a, "left")
        body(a); armour(a, arm); shoulder(a, sh)
        if hel is None:
            (hair0 if hair == 0 else hair1)(a)
        else:
            helmet(a, hel)
        hand(a, "right")
        (sword if wep == "sword" else bow)(a, wk)
        a.close()
        with open(os.path.join(os.environ["HERO_PREVIEW"], "combo_%d.svg" % i), "w") as fh:
            fh.write(a.text())


if __name__ == "__main__":
    part("body", body)
    part("hair_0", hair0)
    part("hair_1", hair1)
    for k in range(3):
        part("armour_%d" % k, armour, k)
        part("shoulder_%d" % k, shoulder, k)
        part("helmet_%d" % k, helmet, k)
        part("sword_%d" % k, sword, k)
        part("bow_%d" % k, bow, k)
        part("shield_%d" % k, shield, k)
    part("hand_left", hand, "left")
    part("hand_right", hand, "right")
    portrait(0)
    portrait(1)
    if os.environ.get("HERO_PREVIEW"):
        preview()
