import random
from lib import *
from gen_ui import pine_sil, hills


def stage0():
    a = Art(320, 180, note="stage picture: the dusk forest")
    rnd = random.Random(77)
    a.rect(0, 0, 320, 180, f=a.lin("sky", [(0, "#2a1f52"), (0.35, "#7a3f6a"), (0.55, "#f08a4a"), (0.68, "#ffc46b")]), s=None)
    a.circ(236, 52, 40, f=a.rad("sun", [(0, "#ffe6a8", 0.9), (0.35, "#ffc46b", 0.5), (1, "#ffc46b", 0)]), s=None)
    a.circ(236, 56, 13, f="#ffe6c0", s=None)
    for x, y in ((40, 20), (90, 12), (150, 26), (290, 16), (200, 10), (20, 44)):
        a.circ(x, y, 0.9, f="#fff4e0", s=None, op=0.8)
    # far trees
    d = ""
    for i in range(16):
        x = i * 22 + rnd.uniform(-4, 4)
        d += pine_sil(x, 112, rnd.uniform(36, 54), rnd.uniform(18, 24))
    a.path(d + hills(320, 110, 4, 3, n=5, bottom=180), f="#6a4a86", s=None)
    a.rect(0, 96, 320, 30, f=a.lin("mist", [(0, "#ffc8b0", 0), (0.6, "#ffc8b0", 0.35), (1, "#ffc8b0", 0)]), s=None)
    # mid trees
    d = ""
    for i in range(12):
        x = i * 30 + rnd.uniform(-6, 6)
        if 130 < x < 190:
            continue
        d += pine_sil(x, 134, rnd.uniform(60, 86), rnd.uniform(26, 34))
    a.path(d + hills(320, 130, 5, 4, n=5, bottom=180), f="#34264f", s=None)
    # ground and path
    a.path("M0 180V138Q160 128 320 138V180Z", f="#243a2c", s=None)
    a.path("M120 180Q150 160 156 146Q159 138 162 134Q166 140 170 148Q182 166 214 180Z", f="#6b4e46", s=None)
    a.path("M150 178Q160 160 162 138", s="#ffc46b", w=1.4, op=0.35)
    # monsters peeking: slimes and glowing eyes
    for x, y, sc in ((104, 150, 1.0), (220, 156, 1.2), (186, 142, 0.7)):
        a.open("translate(%s %s) scale(%s)" % (x, y, sc))
        a.path("M-10 6Q-11 -4 -4 -8Q2 -10 7 -6Q11 -2 10 6Q0 8 -10 6Z", f=a.mat("slime"), s=OUT, w=1.4)
        a.circ(-2, -1, 1.6, f="#ffffff", s=OUT, w=0.8)
        a.circ(3, -1.4, 1.4, f="#ffffff", s=OUT, w=0.8)
        a.circ(-1.6, -0.8, 0.7, f=OUT, s=None)
        a.circ(3.3, -1.2, 0.6, f=OUT, s=None)
        a.ell(-5, -4, 2, 1.2, f="#ffffff", s=None, op=0.5, rot=-30)
        a.close()
    for x, y in ((60, 120), (268, 118), (240, 126)):
        a.ell(x, y, 1.6, 1.1, f="#ffd24a", s=None)
        a.ell(x + 5, y, 1.6, 1.1, f="#ffd24a", s=None)
    # near framing trees
    d = pine_sil(16, 184, 170, 64) + pine_sil(52, 184, 120, 46) + pine_sil(306, 184, 176, 66) + pine_sil(272, 184, 118, 44)
    a.path(d, f="#140f26", s=None)
    # fireflies
    g = a.rad("ff", [(0, "#ffd07a", 0.6), (1, "#ffd07a", 0)])
    for i in range(14):
        x, y = rnd.uniform(30, 290), rnd.uniform(70, 170)
        a.circ(x, y, 4, f=g, s=None)
        a.circ(x, y, 1, f="#ffe6a8", s=None)
    a.save("stage/stage_0.svg")


if __name__ == "__main__":
    stage0()
