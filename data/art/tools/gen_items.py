"""Equipment pictures: items/slot<Slot>/item_<ID>.svg, plus item_<ID>_2.svg for armour (pauldrons).

Worn kinds (hand items, armour, pauldrons, helmets) are drawn on the 64x64 hero part canvas with
the pivots of the hero parts: feet (32, 61), front hand (45, 44), back hand (19, 44). Swords,
daggers and bows are gripped in the front hand, shields held at the back hand, arrows lie
centred pointing right. The other kinds are 64x64 icons centred on (32, 32).
"""
import math, os, re
from lib import *

HAND_R = (45, 44)
HAND_L = (19, 44)

# extra materials for the items (light, base, dark)
MATS.update(
    rust=("#d99a66", "#a8653a", "#61371f"),
    copper=("#ffc59a", "#d1804e", "#83452a"),
    silver=("#ffffff", "#d7dde8", "#8d96ab"),
    mithril=("#f4fdff", "#bfe6f2", "#6f9cba"),
    holy=("#ffffff", "#fff0c2", "#d9ad58"),
    dragon=("#ff8f6e", "#b8322e", "#5a1320"),
    venom=("#dcff8e", "#7ccf3a", "#36781f"),
    storm=("#d6ecff", "#6d98d8", "#324f8e"),
    emerald=("#b8ffd4", "#2ed17c", "#117a47"),
    crystal=("#ffffff", "#d9eeff", "#94b6e0"),
    shell=("#fff6ef", "#f7cfba", "#c98c78"),
    cord=("#dcc79e", "#a98a58", "#674f30"),
    quilt=("#e9dcc0", "#c6ad84", "#8c734f"),
    robe=("#9cc0a0", "#5f8a6e", "#365545"),
    scout=("#a5c27a", "#6d8f48", "#3d5a2a"),
    wind=("#d2f7e4", "#7fd6b0", "#3a9478"),
    gale=("#9ff0f0", "#35b8c4", "#1d6a82"),
    nightcloth=("#5d4f86", "#342a55", "#1a1430"),
    dusk=("#c59cf0", "#6b45a8", "#2f1f5c"),
    moon=("#ffffff", "#dfe7ff", "#95a4d6"),
    flame=("#fff2a0", "#ffb340", "#e0522a"),
    velvet=("#ff8a8a", "#c0283e", "#6e1028"),
    whitecloth=("#ffffff", "#eef0f7", "#b5bccf"),
)


# ---------------------------------------------------------------- path helpers
_TOK = re.compile(r"[A-Za-z]|-?\d*\.?\d+(?:e-?\d+)?")


def xform(d, fn, flip=False):
    """apply fn(x, y) -> (x, y) to every point of an absolute path (M L Q C H V A Z);
    flip: the map mirrors, so arc sweeps are reversed"""
    toks = _TOK.findall(d)
    out, i, cmd, cur = [], 0, None, (0.0, 0.0)
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            out.append(t)
            i += 1
            if t in "Zz":
                continue
            continue
        if cmd in "MLQCT S":
            x, y = float(toks[i]), float(toks[i + 1])
            cur = (x, y)
            nx, ny = fn(x, y)
            out.append("%s %s" % (f1(nx), f1(ny)))
            i += 2
        elif cmd == "H":
            x = float(toks[i])
            cur = (x, cur[1])
            nx, ny = fn(*cur)
            out[-1] = "L" if out[-1] == "H" else out[-1]
            out.append("%s %s" % (f1(nx), f1(ny)))
            i += 1
        elif cmd == "V":
            y = float(toks[i])
            cur = (cur[0], y)
            nx, ny = fn(*cur)
            out[-1] = "L" if out[-1] == "V" else out[-1]
            out.append("%s %s" % (f1(nx), f1(ny)))
            i += 1
        elif cmd == "A":
            rx, ry, rot, la, sw, x, y = [float(v) for v in toks[i:i + 7]]
            cur = (x, y)
            nx, ny = fn(x, y)
            if flip:
                sw = 1 - sw
            out.append("%s %s %s %d %d %s %s" % (f1(rx), f1(ry), f1(rot), la, sw, f1(nx), f1(ny)))
            i += 7
        else:
            raise ValueError("unsupported path command %s" % cmd)
    s = ""
    for o in out:
        if o.isalpha():
            s += o
        else:
            if s and not s[-1].isalpha():
                s += " "
            s += o
    return s


def mx(d, c=0):
    """mirror a path left-right about x = c"""
    return xform(d, lambda x, y: (2 * c - x, y), flip=True)


def my(d, c=0):
    """mirror a path top-bottom about y = c"""
    return xform(d, lambda x, y: (x, 2 * c - y), flip=True)


def poly_d(p, close=True):
    return "M" + "L".join("%s %s" % (f1(x), f1(y)) for x, y in p) + ("Z" if close else "")


def glow(a, cx, cy, rx, ry=None, col="#ffffff", op=0.6, rot=None):
    gid = "gl_%s_%s" % (col.lstrip("#"), f1(op * 100).replace(".", "_"))
    fill = a.rad(gid, [(0, col, op), (0.45, col, op * 0.45), (1, col, 0)])
    a.ell(cx, cy, rx, ry or rx, f=fill, s=None, rot=rot)


def gem(a, cx, cy, r, mat, shape="diamond", w=1.0):
    m = a.mat(mat)
    if shape == "diamond":
        a.poly([(cx, cy - r), (cx + r * 0.78, cy), (cx, cy + r), (cx - r * 0.78, cy)], f=m, w=w)
    elif shape == "round":
        a.circ(cx, cy, r, f=m, w=w)
    elif shape == "oval":
        a.ell(cx, cy, r * 0.74, r, f=m, w=w)
    elif shape == "hex":
        a.poly(ring_pts(cx, cy, r, 6, -90), f=m, w=w)
    elif shape == "drop":
        a.path("M%s %sQ%s %s %s %sA%s %s 0 1 1 %s %sQ%s %s %s %sZ" % (
            f1(cx), f1(cy - r * 1.3), f1(cx + r * 0.35), f1(cy - r * 0.7), f1(cx + r * 0.8), f1(cy),
            f1(r * 0.82), f1(r * 0.82), f1(cx - r * 0.8), f1(cy), f1(cx - r * 0.35), f1(cy - r * 0.7),
            f1(cx), f1(cy - r * 1.3)), f=m, w=w)
    a.circ(cx - r * 0.3, cy - r * 0.38, max(r * 0.26, 0.45), f="#ffffff", s=None, op=0.9)


def twinkle(a, cx, cy, r, g, op=0.95):
    """grade-coloured sparkle with a white heart"""
    sparkle(a, cx, cy, r, col=GRADE[g], op=op * 0.9)
    sparkle(a, cx, cy, r * 0.55, col="#ffffff", op=op)


def shaft(a, d, col, w=1.6, ink=3.4):
    """ink-edged line (cords, shafts, chains): an ink stroke with a coloured core"""
    a.path(d, s=OUT, w=ink)
    a.path(d, s=col, w=w)


def wave_edge(y0, y1, w0, w1, amp, waves, n=28, side=1, phase=0.0):
    p = []
    for i in range(n + 1):
        t = i / float(n)
        y = y0 + (y1 - y0) * t
        x = side * (w0 + (w1 - w0) * t) + amp * math.sin(phase + t * waves * 2 * math.pi)
        p.append((x, y))
    return p


# ================================================================ slot 0: hand items
# Sword-like items are drawn in the grip frame: origin at the front hand, blade along -y,
# the whole frame rotated (22 degrees for swords) so the blade leans forward.


def grip_wrap(a, y0, y1, mat="darkleather", w=3.2, band="#c99a63"):
    a.rect(-w / 2, y0, w, y1 - y0, f=a.mat(mat), w=1.3)
    y = y0 + 1.4
    while y < y1 - 0.6:
        a.path("M%s %sL%s %s" % (f1(-w / 2), f1(y), f1(w / 2), f1(y + 1.2)), s=band, w=0.8)
        y += 2.2


def sword_00(a):
    # 낡은 장검: a worn longsword, nicked edge, rust spots
    a.path("M-2.3 -5V-19.5L-1.3 -20.6L-2.3 -21.7V-31L0 -35.2L2.3 -31V-13.2L1.2 -12L2.3 -10.8V-5Z",
           f=a.mat("iron"), w=1.7)
    a.line(0, -7, 0, -30, s="#5d6677", w=0.9)
    a.ell(0.9, -9.5, 1, 1.4, f="#a8653a", s=None, op=0.7)
    a.ell(-1, -25.5, 0.8, 1.2, f="#a8653a", s=None, op=0.6)
    a.path("M-1.2 -8L-1.2 -18", s="#ffffff", w=0.8, op=0.55)
    a.rect(-6.6, -6, 13.2, 2.8, rx=1, f=a.mat("iron"), w=1.5)
    grip_wrap(a, -3.2, 4.6, "darkleather")
    a.circ(0, 6.4, 2, f=a.mat("iron"), w=1.3)


def sword_01(a):
    # 병사의 검: short broad leaf blade, bronze fittings, disc pommel
    a.path("M-2.4 -5Q-3.8 -15 -2.8 -23.5L0 -29.5L2.8 -23.5Q3.8 -15 2.4 -5Z", f=a.mat("iron"), w=1.7)
    a.path("M0 -6.5V-27", s="#5d6677", w=1)
    a.path("M-1.3 -8Q-2.1 -15 -1.6 -22", s="#ffffff", w=0.9, op=0.6)
    a.path("M-5.4 -3.8Q-6.2 -7 -3.2 -6.3H3.2Q6.2 -7 5.4 -3.8Q0 -2.7 -5.4 -3.8Z", f=a.mat("bronze"), w=1.4)
    grip_wrap(a, -3.2, 3.8, "wood", band="#5e3a1f")
    a.ell(0, 5.6, 3.5, 2.2, f=a.mat("bronze"), w=1.3)
    a.circ(0, 5.6, 0.9, f="#84512a", s=None)


def sword_06(a):
    # 강철 장검: long slender steel blade, flared cross, blue gem
    a.path("M-2.2 -5V-33.4L0 -38.4L2.2 -33.4V-5Z", f=a.mat("steel"), w=1.7)
    a.line(0, -7.5, 0, -33, s="#6f7d94", w=1)
    a.path("M-1.2 -8.5V-32", s="#ffffff", w=0.9, op=0.8)
    a.path("M-9.6 -8L-7.8 -6.2H7.8L9.6 -8L9.8 -4.2L7.8 -3.4H-7.8L-9.8 -4.2Z", f=a.mat("steel"), w=1.4)
    gem(a, 0, -4.8, 1.6, "blue", "round", w=0.9)
    grip_wrap(a, -3.4, 6, "darkleather")
    a.ell(0, 7.8, 2.1, 2.5, f=a.mat("steel"), w=1.3)
    a.circ(-0.6, 7, 0.6, f="#ffffff", s=None, op=0.8)


def sword_07(a):
    # 기사의 검: broad tapering blade, up-swept quillons, shield boss, blue tassel
    a.path("M-0.6 7.6Q-3 10 -2.4 13.4L-0.6 12.6L0.4 14.4Q1.6 10.8 0.8 7.6Z", f=a.mat("royal"), w=1.1)
    a.path("M-3.7 -5L-2.4 -27.5L0 -34L2.4 -27.5L3.7 -5Z", f=a.mat("steel"), w=1.7)
    a.path("M-1 -7L-0.7 -25L0 -27L0.7 -25L1 -7Z", f="#8c9ab0", s=None)
    a.path("M-2.4 -8L-1.6 -25", s="#ffffff", w=0.9, op=0.8)
    a.path("M-9.8 -10.6Q-8.4 -6.6 -3.6 -6.2H3.6Q8.4 -6.6 9.8 -10.6Q10.6 -5.4 5.2 -3.2H-5.2Q-10.6 -5.4 -9.8 -10.6Z",
           f=a.mat("steel"), w=1.4)
    a.path("M-2.2 -6.6H2.2V-4.6Q2.2 -2.6 0 -1.8Q-2.2 -2.6 -2.2 -4.6Z", f=a.mat("blue"), w=1)
    grip_wrap(a, -2.4, 4.2, "royal", band="#cfd8ea")
    a.circ(0, 6, 2.3, f=a.mat("steel"), w=1.3)
    gem(a, 0, 6, 1, "blue", "round", w=0.6)


def sword_12(a):
    # 미스릴 장검: pale mithril blade with an elven leaf tip, crescent guard, violet gem
    a.path("M-2.1 -5L-2 -26Q-3.8 -31 -2.3 -35L0 -40L2.3 -35Q3.8 -31 2 -26L2.1 -5Z", f=a.mat("mithril"), w=1.7)
    a.path("M0 -7V-36", s="#6f9cba", w=0.9)
    for y in (-12, -17, -22):
        a.poly([(0, y - 1.3), (0.9, y), (0, y + 1.3), (-0.9, y)], f=GRADE[2], s=None, op=0.85)
    a.path("M-1.1 -8V-25Q-2.2 -30 -1.4 -33", s="#ffffff", w=0.9, op=0.9)
    a.path("M-8.4 -10.4Q-6.2 -5.8 0 -5.8Q6.2 -5.8 8.4 -10.4Q8.8 -4 0 -2.8Q-8.8 -4 -8.4 -10.4Z", f=a.mat("silver"), w=1.4)
    gem(a, 0, -4.3, 1.7, "purple", "diamond", w=0.9)
    grip_wrap(a, -2.8, 4.8, "violet", band="#d7dde8")
    gem(a, 0, 7, 2, "purple", "drop", w=1.1)


def sword_13(a):
    # 영웅의 검: broad straight blade with a deep fuller, gold winged guard
    a.path("M-3.3 -5V-29L0 -35L3.3 -29V-5Z", f=a.mat("steel"), w=1.7)
    a.rect(-1, -27, 2, 20, rx=1, f="#7f8ca3", s=None)
    a.path("M-2.3 -8V-28", s="#ffffff", w=1, op=0.8)
    wing = "M-2 -6.2Q-7.2 -7.6 -10.8 -12.8Q-10.4 -9.4 -8.6 -8.6Q-10.4 -7.6 -10 -5.6Q-9 -4.2 -7.4 -4.6Q-8 -3.2 -6.4 -2.8Q-4 -2.6 -2 -3.4Z"
    a.path(wing, f=a.mat("gold"), w=1.3)
    a.path(mx(wing), f=a.mat("gold"), w=1.3)
    a.path("M-4 -5.6Q-7 -6.6 -8.8 -9", s="#fff0a8", w=0.8, op=0.9)
    gem(a, 0, -4.7, 2.1, "purple", "round", w=1)
    grip_wrap(a, -2.6, 4.6, "crimson", band="#ffc94a")
    gem(a, 0, 6.8, 2.1, "gold", "diamond", w=1.1)


def sword_18(a):
    # 화염검 이그니스: waved flame blade glowing from the core
    glow(a, 0.6, -22, 8, 19, col="#ff8a3d", op=0.45)
    r = wave_edge(-5, -30, 3.1, 2.4, 0.9, 3, side=1)
    l = wave_edge(-30, -5, 2.4, 3.1, 0.9, 3, side=-1, phase=math.pi * 6 + math.pi)
    a.path(poly_d(r[:1] + r + [(0, -38.5)] + l), f=a.mat("flame"), w=1.7)
    core = wave_edge(-7, -31, 1.2, 0.7, 0.6, 3, side=1)
    corel = wave_edge(-31, -7, 0.7, 1.2, 0.6, 3, side=-1, phase=math.pi * 6 + math.pi)
    a.path(poly_d(core + [(0, -34)] + corel), f="#fff6c8", s=None, op=0.9)
    for x, y, s_ in ((4.2, -14, 1), (-4.3, -22, -1), (3.6, -30, 1)):
        a.path("M%s %sQ%s %s %s %sQ%s %s %s %s" % (
            f1(x - s_ * 1.4), f1(y + 2), f1(x + s_ * 1.8), f1(y), f1(x + s_ * 0.8), f1(y - 4.5),
            f1(x + s_ * 0.2), f1(y - 1), f1(x - s_ * 1.4), f1(y + 2)), f="#ffb340", s=None, op=0.85)
    flame_q = "M-2 -6Q-6 -6 -8.4 -10.6Q-9.6 -8 -8.8 -6.4Q-10.6 -6.4 -10.4 -4.6Q-7 -2.4 -2 -3.2Z"
    a.path(flame_q, f=a.mat("gold"), w=1.3)
    a.path(mx(flame_q), f=a.mat("gold"), w=1.3)
    gem(a, 0, -4.6, 2, "red", "diamond", w=1)
    grip_wrap(a, -2.6, 4.6, "crimson", band="#ffc94a")
    a.path("M0 4.6Q2.6 6.6 1.6 9.4Q1 8 0 7.6Q-1 8 -1.6 9.4Q-2.6 6.6 0 4.6Z", f=a.mat("gold"), w=1.1)
    twinkle(a, 5.6, -35, 2.2, 3)
    twinkle(a, -5.2, -16, 1.6, 3)


def sword_19(a):
    # 서리검 프로스트: crystalline ice blade with jagged edges and an icicle guard
    glow(a, 0, -21, 7.5, 18, col="#8fe0ff", op=0.4)
    a.path("M-2.6 -5L-3.4 -11L-2.2 -12.5L-3.6 -18.5L-2.2 -20L-3.2 -26L-1.6 -28.5L0 -37.5L1.6 -28.5"
           "L3.4 -24.5L2.2 -22.5L3.6 -16.5L2.3 -15L3.3 -9L2.6 -5Z", f=a.mat("ice"), w=1.6)
    a.path("M0 -6L0 -34", s="#3f9bd6", w=0.8)
    a.path("M0 -12L-2.2 -12.5M0 -20L-2.2 -20M0 -15L2.3 -15M0 -22.5L2.2 -22.5", s="#3f9bd6", w=0.6, op=0.8)
    a.path("M-1.1 -8L-1.6 -19L-0.9 -29", s="#ffffff", w=1, op=0.9)
    guard = "M-1.8 -6.4L-5 -7.4L-8.4 -11.2L-7.2 -7.4L-10 -7.6L-7.6 -5.2L-9.2 -3.4L-5.2 -3.6L-1.8 -3.2Z"
    a.path(guard, f=a.mat("silver"), w=1.2)
    a.path(mx(guard), f=a.mat("silver"), w=1.2)
    gem(a, 0, -4.8, 2, "yellow", "hex", w=1)
    grip_wrap(a, -2.8, 4.8, "storm", band="#e6fbff")
    a.poly([(0, 4.8), (2, 7.2), (0, 10.4), (-2, 7.2)], f=a.mat("ice"), w=1.1)
    twinkle(a, -5.4, -31, 2, 3)
    twinkle(a, 5, -12, 1.5, 3)


def sword_24(a):
    # 용살검 드라칼: massive dragon-slaying greatsword, barbed ricasso, dragon-wing guard
    glow(a, 0, -24, 9, 19, col=GRADE[4], op=0.45)
    a.path("M-4.4 -6.5L-4.4 -10L-6.2 -11.6L-4.4 -13V-31L-1.2 -38.6L0 -41L1.2 -38.6L4.4 -31V-13"
           "L6.2 -11.6L4.4 -10V-6.5Z", f=a.mat("steel"), w=1.8)
    a.path("M-2 -14V-31.5L0 -35.5L2 -31.5V-14Z", f=a.mat("darkstone"), s=None)
    for y in (-18, -23.5, -29):
        a.path("M-0.9 %sL0 %sL0.9 %sL0 %sZ" % (f1(y), f1(y - 1.6), f1(y), f1(y + 1.6)), f="#ff8a3d", s=None)
    a.path("M-3.4 -15V-30", s="#ffffff", w=0.9, op=0.75)
    wing = "M-2.5 -7.4Q-6 -9 -8.2 -13.6Q-8.6 -11.4 -8 -10.2Q-10.6 -10.6 -12 -13.8Q-12.6 -9.6 -10.4 -7.6Q-12 -7 -12.2 -5.2Q-7.4 -3.2 -2.5 -3.8Z"
    a.path(wing, f=a.mat("dragon"), w=1.3)
    a.path(mx(wing), f=a.mat("dragon"), w=1.3)
    a.path("M-3.4 -7.2L-6.4 -8.6M-3.4 -5.6L-9.6 -6.4", s="#5a1320", w=0.7, op=0.8)
    a.path("M-3 -3.6Q-3.6 -8.4 0 -9.4Q3.6 -8.4 3 -3.6Q0 -2.2 -3 -3.6Z", f=a.mat("gold"), w=1.3)
    gem(a, 0, -5.8, 1.7, "orange", "diamond", w=0.9)
    grip_wrap(a, -3, 7.4, "darkleather", band="#ff8a3d")
    a.path("M0 7.4L2.8 8.6L2 11.6L0 13.4L-2 11.6L-2.8 8.6Z", f=a.mat("gold"), w=1.2)
    a.circ(0, 10.2, 1, f=a.mat("orange"), w=0.7)
    twinkle(a, -6.4, -34, 2.4, 4)
    twinkle(a, 7.4, -21, 1.8, 4)


def sword_25(a):
    # 심판의 검: white-gold blade rising through a sun ring, long cross hilt
    glow(a, 0, -22, 8, 19, col=GRADE[4], op=0.45)
    a.circ(0, -9.5, 6.8, f=None, s=OUT, w=4.2)
    a.circ(0, -9.5, 6.8, f=None, s=a.mat("gold"), w=2.2)
    a.path("M-2.5 -5V-33L0 -38.6L2.5 -33V-5Z", f=a.mat("holy"), w=1.7)
    a.path("M0 -7V-34", s="#d9ad58", w=1)
    a.path("M-1.4 -8V-32", s="#ffffff", w=1, op=0.9)
    # the ring passes in front of the blade on the lower half
    a.path("M-6.2 -6.6A6.8 6.8 0 0 0 6.2 -6.6", s=OUT, w=4.2)
    a.path("M-6.2 -6.6A6.8 6.8 0 0 0 6.2 -6.6", s="#ffc94a", w=2.2)
    for ang in (-60, -90, -120):
        x, y = 9.6 * math.cos(math.radians(ang)), -9.5 + 9.6 * math.sin(math.radians(ang))
        a.poly([(x * 0.9, y + 1.5), (x * 1.08, y - 1.6), (x * 0.6, y - 0.2)], f=a.mat("gold"), w=0.9)
    a.path("M-9.4 -6.4H9.4L10.8 -4.8L9.4 -3.2H-9.4L-10.8 -4.8Z", f=a.mat("gold"), w=1.4)
    gem(a, 0, -4.8, 1.9, "orange", "diamond", w=0.9)
    grip_wrap(a, -3.2, 4.8, "whitecloth", band="#d9ad58")
    a.poly(star_pts(0, 7.2, 3, 1.3, 8), f=a.mat("gold"), w=1)
    twinkle(a, -5, -33, 2.2, 4)
    twinkle(a, 5.6, -24, 1.6, 4)


def sword_30(a):
    # 황혼검 더스크: a curved dusk sabre, violet spine fading to an amber edge, moon guard
    glow(a, -1, -22, 9.5, 20, col=GRADE[5], op=0.5)
    glow(a, -1, -22, 5, 14, col="#ff9a3c", op=0.35)
    blade = "M-2.3 -5Q-2.6 -22 -7.6 -36.4Q-2.4 -30 0.6 -22Q2.6 -14 2.6 -5Z"
    g = a.lin("duskblade", [(0, "#2f1f5c"), (0.55, "#7a62a8"), (0.85, "#ff9a3c"), (1, "#ffe6a8")], 0, 0, 1, 0)
    a.path(blade, f=g, w=1.7)
    a.path("M1.5 -6Q1.6 -15 -0.6 -22.4Q-3 -29 -6 -34", s="#ffe6a8", w=0.9, op=0.95)
    for x, y, r in ((-1.2, -12, 0.55), (-2.2, -20, 0.45), (-3.6, -27, 0.5)):
        a.circ(x, y, r, f="#fff8ec", s=None, op=0.9)
    a.circ(0, -4.8, 4.4, f=a.mat("gold"), w=1.4)
    a.path(crescent(0, -4.8, 3.1, 1.4, -5.8, 2.5), f=a.mat("dusk"), s=None)
    grip_wrap(a, -2.2, 6, "dusk", band="#ffc94a")
    gem(a, 0, 8, 2.2, "red", "round", w=1.1)
    twinkle(a, -9.4, -30, 2.6, 5)
    twinkle(a, 4.6, -16, 1.8, 5)
    twinkle(a, -6, -12, 1.3, 5)


def sword_31(a):
    # 여명의 성검: holy dawn sword, radiant white blade, great feathered wings
    glow(a, 0, -22, 10, 21, col=GRADE[5], op=0.45)
    glow(a, 0, -24, 6, 16, col="#ffe6a8", op=0.6)
    wing = ("M-2.6 -6.6Q-8 -8 -11.4 -15.6Q-11.6 -12.4 -10.8 -11Q-12.6 -11.4 -13.6 -13.6Q-13.6 -9.8 -11.8 -8.4"
            "Q-13.4 -8.4 -14.2 -9.6Q-13.6 -5.6 -10 -4.6Q-6 -3.2 -2.6 -3.6Z")
    a.path(wing, f=a.mat("whitecloth"), w=1.3)
    a.path(mx(wing), f=a.mat("whitecloth"), w=1.3)
    a.path("M-4 -6Q-8.4 -7.8 -10.6 -11M-4 -4.8Q-9 -5.6 -11.8 -8.2", s="#d9ad58", w=0.7, op=0.9)
    a.path("M4 -6Q8.4 -7.8 10.6 -11M4 -4.8Q9 -5.6 11.8 -8.2", s="#d9ad58", w=0.7, op=0.9)
    a.path("M-2.8 -5V-31L-1 -35L0 -40.5L1 -35L2.8 -31V-5Z", f=a.mat("holy"), w=1.7)
    a.path("M0 -7V-36", s="#ffc94a", w=1.3)
    a.path("M-1.6 -8V-31", s="#ffffff", w=1, op=0.95)
    a.path("M-4.4 -3.4Q-4.8 -7.4 0 -8Q4.8 -7.4 4.4 -3.4Q0 -2.4 -4.4 -3.4Z", f=a.mat("gold"), w=1.3)
    gem(a, 0, -5.4, 2, "red", "diamond", w=1)
    grip_wrap(a, -2.8, 4.8, "whitecloth", band="#ffc94a")
    a.poly(star_pts(0, 7.4, 3.2, 1.3, 4), f=a.mat("gold"), w=1)
    twinkle(a, 0, -42.5, 2.6, 5)
    twinkle(a, -6.4, -26, 2, 5)
    twinkle(a, 6.2, -31, 1.6, 5)


def dagger_02(a):
    # 녹슨 단검: rusty short dagger, chipped, plain bar guard
    a.path("M-2.2 -4.4V-11L-1.2 -12L-2 -13L0 -18L2.2 -13.6V-8.6L1.2 -7.8L2.2 -7V-4.4Z", f=a.mat("rust"), w=1.6)
    a.ell(-0.6, -9, 1, 2.4, f="#9aa5b6", s=None, op=0.7)
    a.rect(-4.8, -5.4, 9.6, 2.4, rx=0.8, f=a.mat("iron"), w=1.3)
    grip_wrap(a, -3, 3.4, "linen", band="#a89876")
    a.circ(0, 4.8, 1.6, f=a.mat("iron"), w=1.1)


def dagger_08(a):
    # 날카로운 단검: keen triangular blade, S-guard, blue pommel gem
    a.path("M-2.6 -4.4L0 -22L2.6 -4.4Z", f=a.mat("steel"), w=1.6)
    a.path("M0 -6V-19", s="#6f7d94", w=0.8)
    a.path("M2 -5.4L0.3 -19.6", s="#ffffff", w=0.9, op=0.95)
    a.path("M-6.4 -8.4Q-6.4 -5 -3 -5.2H3Q5.4 -5.2 5.8 -2.4L4.2 -2.6Q3.6 -3.2 2.6 -3.2H-3Q-6.6 -3.6 -6.4 -8.4Z",
           f=a.mat("steel"), w=1.2)
    grip_wrap(a, -3, 3.6, "darkleather")
    gem(a, 0, 5.2, 1.9, "blue", "round", w=1)


def dagger_14(a):
    # 그림자 단검: dark curved blade trailing violet smoke
    a.path("M-3 -7Q-7 -10 -5 -14Q-3.4 -17 -6.4 -20.6", s=GRADE[2], w=1.8, op=0.45)
    a.path("M-1.6 -12Q-4.4 -15 -2.6 -18.4", s=GRADE[2], w=1.3, op=0.4)
    a.path("M-2.2 -4.4Q-3.2 -13.4 3.6 -21.4Q3.8 -17 2.8 -13.4Q2.2 -9 2.6 -4.4Z", f=a.mat("night"), w=1.6)
    a.path("M2 -6Q1.4 -12 3.2 -19", s="#c99bff", w=1.2)
    a.path("M-5.6 -6.2Q-2 -5.2 0 -5.8Q2 -5.2 5.6 -6.2L5 -3.2H-5Z", f=a.mat("night"), w=1.2)
    gem(a, 0, -4.6, 1.4, "purple", "diamond", w=0.8)
    grip_wrap(a, -3, 3.6, "violet", band="#1a1433")
    a.path("M0 3.6L1.8 5.6L0 8.2L-1.8 5.6Z", f=a.mat("purple"), w=1)


def dagger_20(a):
    # 독사의 송곳니: curved fang blade with a venom groove, snake-head guard, dripping venom
    glow(a, 1, -12, 6, 10, col="#7ccf3a", op=0.35)
    a.path("M-2.6 -5.2Q-4 -14 1.6 -22.6Q0.6 -16 3 -9Q3.4 -6.6 2.8 -5.2Z", f=a.mat("bone"), w=1.6)
    a.path("M0.6 -7Q-0.8 -13 1 -18.6", s="#7ccf3a", w=1.3)
    a.path("M3 -9.6Q4.6 -8 4.2 -6.4Q3.2 -5.6 2.6 -6.8Z", f="#9bea4f", w=0.9)
    a.path("M-6 -3.4Q-6.4 -7.2 -2.6 -7.4Q0 -8.4 2.8 -7.2Q6.4 -6.4 6.6 -3.8Q5 -2.6 2.6 -3.2H-4Z",
           f=a.mat("venom"), w=1.3)
    a.circ(4.2, -5.2, 0.9, f=GRADE[3], s=OUT, w=0.6)
    a.path("M6.4 -4.4L8.2 -4.8M6.4 -4.4L8 -3.4", s="#c2408a", w=0.7)
    a.rect(-1.6, -3, 3.2, 6.6, f=a.mat("venom"), w=1.2)
    a.path("M-1.6 -1L1.6 -0.2M-1.6 1.4L1.6 2.2", s="#36781f", w=0.7)
    gem(a, 0, 5.2, 1.8, "yellow", "diamond", w=1)
    twinkle(a, -4.6, -17, 1.7, 3)


def dagger_26(a):
    # 밤그림자 단검: wavy kris of night steel with a violet edge, crescent guard
    glow(a, 0, -12, 6.5, 11, col=GRADE[4], op=0.4)
    r = wave_edge(-4.6, -17, 2.4, 1.6, 1, 2, n=18, side=1)
    l = wave_edge(-17, -4.6, 1.6, 2.4, 1, 2, n=18, side=-1, phase=math.pi * 4 + math.pi)
    a.path(poly_d(r + [(0, -23)] + l), f=a.mat("night"), w=1.6)
    e = wave_edge(-6, -17.6, 1.3, 0.8, 1, 2, n=14, side=1)
    a.path(poly_d(e + [(0, -21)], close=False), s="#a58fcf", w=0.9)
    a.path(crescent(0, -4.6, 6, 0, -7.6, 5.4), f=a.mat("orange"), w=1.1)
    gem(a, 0, -4.4, 1.6, "orange", "round", w=0.9)
    grip_wrap(a, -2.6, 3.8, "nightcloth", band="#ff8a3d")
    a.path(crescent(0, 5.6, 2.2, 1, 4.8, 1.8), f=a.mat("orange"), w=0.9)
    twinkle(a, 4.6, -20, 1.8, 4)
    twinkle(a, -4.4, -9, 1.3, 4)


def dagger_32(a):
    # 운명의 단검: starry blade framed in gold, star pommel, glowing
    glow(a, 0, -12, 8, 13, col=GRADE[5], op=0.5)
    a.path("M-3 -4.6L-2.2 -16L0 -23.5L2.2 -16L3 -4.6Z", f=a.mat("gold"), w=1.6)
    a.path("M-1.6 -5.4L-1.1 -15.6L0 -20L1.1 -15.6L1.6 -5.4Z", f=a.mat("night"), s=None)
    for x, y, r in ((0.3, -8, 0.55), (-0.4, -12, 0.45), (0.2, -16, 0.5)):
        a.circ(x, y, r, f="#fff8ec", s=None)
    wing = "M-2.4 -6.2Q-5.8 -7 -7.6 -10.2Q-8.6 -6.8 -6.6 -4.6Q-4.6 -3 -2.4 -3.4Z"
    a.path(wing, f=a.mat("gold"), w=1.2)
    a.path(mx(wing), f=a.mat("gold"), w=1.2)
    gem(a, 0, -4.8, 1.9, "red", "diamond", w=0.9)
    grip_wrap(a, -2.6, 3.6, "night", band="#ffc94a")
    a.poly(star_pts(0, 6.6, 3.4, 1.4, 5, rot=90), f=a.mat("gold"), w=1.1)
    twinkle(a, 0, -26.5, 2.4, 5)
    twinkle(a, 5, -14, 1.8, 5)
    twinkle(a, -5.6, -16, 1.4, 5)


# ---- shields, held at the back hand (origin at the hand)

def shield_03(a):
    # 나무 방패: round plank shield with an iron rim and boss
    a.circ(-1, 0, 10.8, f=a.mat("wood"), w=2)
    for x in (-5.2, -1, 3.2):
        a.line(x, -10, x, 10, s="#5e3a1f", w=1)
    a.circ(-1, 0, 10, f=None, s=a.mat("iron"), w=1.6)
    a.circ(-1, 0, 9.1, f=None, s=OUT, w=0.6, op=0.6)
    for ang in range(0, 360, 60):
        a.circ(-1 + 8.4 * math.cos(math.radians(ang + 30)), 8.4 * math.sin(math.radians(ang + 30)), 0.7,
               f="#d9e0ea", s=None)
    a.circ(-1, 0, 3, f=a.mat("iron"), w=1.2)
    a.path("M-8 -4Q-6 -8 -2 -8.6", s="#e4b27a", w=1.3, op=0.8)


def shield_09(a):
    # 강철 방패: steel heater shield with a blue chevron and rivets
    d = "M-10.6 -11Q-1 -14 8.6 -11L8.6 -1.6Q8 7.6 -1 12.8Q-10 7.6 -10.6 -1.6Z"
    a.path(d, f=a.mat("steel"), w=2)
    a.path("M-9.8 -1.8L-1 -7.4L7.8 -1.8L7.6 2.8L-1 -2.6L-9.6 2.8Z", f=a.mat("blue"), w=1.2)
    for x, y in ((-8, -9), (6, -9), (-7.2, 5.4), (5.2, 5.4), (-1, 10)):
        a.circ(x, y, 0.8, f="#6f7d94", s=None)
    a.path("M-8.8 -8Q-6 -11 -2 -11.4", s="#ffffff", w=1.2, op=0.8)


def shield_15(a):
    # 미스릴 방패: tall mithril kite shield, violet gem in a silver mount
    a.path("M-10.4 -12.4Q-1 -16 8.4 -12.4Q9.4 -3 -1 16.4Q-11.4 -3 -10.4 -12.4Z", f=a.mat("mithril"), w=2)
    a.path("M-7.8 -10.4Q-1 -13 5.8 -10.4Q6.6 -3.4 -1 12.4Q-8.6 -3.4 -7.8 -10.4Z", f=None, s="#6f9cba", w=1)
    a.path("M-1 -12.6V12", s="#6f9cba", w=0.9)
    a.ell(-1, -3.6, 4, 4.6, f=a.mat("silver"), w=1.2)
    gem(a, -1, -3.6, 2.8, "purple", "diamond", w=1)
    a.path("M-8.8 -9Q-6 -12.8 -2.4 -13.4", s="#ffffff", w=1.2, op=0.85)
    a.circ(-1, 7, 1, f=GRADE[2], s=OUT, w=0.6)


def shield_21(a):
    # 수호자의 방패: guardian tower shield, white field, golden sun and studs
    d = "M-11.6 -9.6Q-1 -18 9.6 -9.6V9.4Q-1 15.4 -11.6 9.4Z"
    a.path(d, f=a.mat("gold"), w=2)
    a.path("M-9.2 -8.4Q-1 -14.8 7.2 -8.4V8Q-1 12.6 -9.2 8Z", f=a.mat("whitecloth"), w=1.2)
    a.poly(star_pts(-1, -0.4, 6.6, 3.2, 8), f=a.mat("gold"), w=1.1)
    a.circ(-1, -0.4, 2.9, f=a.mat("yellow"), w=1)
    a.circ(-1.8, -1.4, 0.8, f="#ffffff", s=None)
    for x, y in ((-10.4, -6.4), (8.4, -6.4), (-10.4, 7), (8.4, 7), (-1, -14.2), (-1, 12.6)):
        a.circ(x, y, 0.9, f="#fff0a8", s=OUT, w=0.6)
    a.path("M-10 -10Q-6 -14.4 -2 -15", s="#ffffff", w=1.2, op=0.8)
    twinkle(a, 7, -13, 1.8, 3)


def shield_27(a):
    # 용비늘 방패: round dragon-scale shield with spiked rim and a dragon eye
    glow(a, -1, 0, 15, col=GRADE[4], op=0.35)
    spikes = []
    for i in range(16):
        ang = math.radians(i * 22.5 - 90)
        r = 13.6 if i % 2 == 0 else 10.8
        spikes.append((-1 + r * math.cos(ang), r * math.sin(ang)))
    a.poly(spikes, f=a.mat("gold"), w=1.6)
    a.circ(-1, 0, 10.8, f=a.mat("dragon"), w=1.8)
    for row, (y, n, r) in enumerate(((-6, 4, 2.6), (-1.4, 5, 2.6), (3.4, 5, 2.6), (7.8, 3, 2.6))):
        for k in range(n):
            x = -1 + (k - (n - 1) / 2.0) * 4.2
            a.path("M%s %sQ%s %s %s %s" % (f1(x - 2.1), f1(y), f1(x), f1(y + 3.2), f1(x + 2.1), f1(y)),
                   s="#5a1320", w=0.9)
    a.ell(-1, 0, 4.6, 3.2, f=a.mat("orange"), w=1.3)
    a.ell(-1, 0, 0.9, 2.6, f=OUT, s=None)
    a.circ(-2.6, -1.2, 0.7, f="#ffffff", s=None)
    a.path("M-8.6 -4.6Q-6.4 -8.6 -2.6 -9.4", s="#ffffff", w=1.2, op=0.6)
    twinkle(a, 9.6, -10.6, 2, 4)


def shield_33(a):
    # 불멸의 방패: winged gold-and-crimson heater with a blazing heart gem
    glow(a, -1, 0, 17, 16, col=GRADE[5], op=0.45)
    wing = ("M-8.6 -8Q-13 -12.6 -17.4 -12.2Q-15 -10.8 -14.6 -9.4Q-17.2 -9.2 -18.4 -7.2Q-15.8 -6.8 -15 -5.4"
            "Q-17 -4.8 -17.4 -2.6Q-13.6 -3.4 -9 -1Z")
    a.path(wing, f=a.mat("whitecloth"), w=1.4)
    a.path(mx(wing, -1), f=a.mat("whitecloth"), w=1.4)
    a.path("M-10.6 -8.8Q-13.4 -10.6 -15.4 -10.4M-10.4 -5.6Q-13.6 -6.8 -16 -6.6", s="#d9ad58", w=0.7)
    a.path(mx("M-10.6 -8.8Q-13.4 -10.6 -15.4 -10.4M-10.4 -5.6Q-13.6 -6.8 -16 -6.6", -1), s="#d9ad58", w=0.7)
    d = "M-10.4 -11.6Q-1 -15 8.4 -11.6L8.4 -1Q7.8 8.4 -1 13.8Q-9.8 8.4 -10.4 -1Z"
    a.path(d, f=a.mat("gold"), w=2)
    a.path("M-8 -9.6Q-1 -12 6 -9.6L6 -1.2Q5.4 6.2 -1 10.6Q-7.4 6.2 -8 -1.2Z", f=a.mat("velvet"), w=1.2)
    glow(a, -1, -0.6, 6, col="#ffe6a8", op=0.7)
    a.poly(star_pts(-1, -0.6, 5, 2.2, 4), f=a.mat("gold"), w=1)
    gem(a, -1, -0.6, 2.4, "red", "diamond", w=0.9)
    a.path("M-9 -9.4Q-6 -12.6 -2 -13", s="#ffffff", w=1.2, op=0.85)
    twinkle(a, -14, -14, 2.2, 5)
    twinkle(a, 10, 8, 1.8, 5)


# ---- bows, gripped in the front hand (origin at the hand, string at the back)

def limbs(a, top, fill, w=1.6):
    """draw a limb given for the top half and its mirror image below the grip"""
    a.path(top, f=fill, w=w)
    a.path(my(top), f=fill, w=w)


def bow_04(a):
    # 사냥꾼의 활: plain wooden hunting bow
    a.line(-2.6, -15.4, -2.6, 15.4, s="#e6dcc2", w=0.9)
    limbs(a, "M2.8 -1.5Q9.4 -9.6 -1.8 -16.4L-3 -15Q5.8 -9 0.6 -1.5Z", a.mat("wood", "lr"))
    a.rect(0.1, -3.2, 3.2, 6.4, rx=1, f=a.mat("darkleather"), w=1.1)
    a.path("M0.2 -1H3.2M0.2 1H3.2", s="#a07448", w=0.7)


def bow_10(a):
    # 합성궁: short composite recurve, horn tips, blue sinew bands
    a.line(-3, -15.6, -3, 15.6, s="#e6f0ff", w=0.9)
    limbs(a, "M3 -1.6Q9.6 -6 6.6 -11.6Q4.4 -15.2 -0.6 -15.6Q-2.8 -16 -2.4 -18.6L-4 -16.4Q-4 -14 -1 -13.6"
             "Q3 -13.2 4.4 -10.8Q6.2 -6.6 0.8 -1.6Z", a.mat("darkleather", "lr"))
    for s_ in (-1, 1):
        a.path("M-2.5 %sQ-3.2 %s -3.9 %s" % (f1(-15.2 * s_), f1(-16.8 * s_), f1(-16.4 * s_)), s=a.mat("bone"), w=2)
        a.path("M5.4 %sL7.6 %s" % (f1(-6.4 * s_), f1(-7.6 * s_)), s=GRADE[1], w=1.4)
        a.path("M3.4 %sL4.8 %s" % (f1(-12.2 * s_), f1(-13.8 * s_)), s=GRADE[1], w=1.4)
    a.rect(0.3, -3.2, 3.4, 6.4, rx=1, f=a.mat("blue"), w=1.1)
    a.path("M0.4 -1H3.6M0.4 1H3.6", s="#2367b8", w=0.7)


def bow_16(a):
    # 엘프의 장궁: tall pale elven longbow with leaf tips and a violet gem
    a.line(-3.4, -19, -3.4, 19, s="#f4fdff", w=0.8)
    limbs(a, "M3 -1.8Q11.6 -10.4 -2.4 -19.6L-3.8 -18.2Q8.4 -10 0.8 -1.8Z", a.mat("linen", "lr"))
    leaf = "M-3.4 -19Q-8.4 -19.6 -9.8 -15.2Q-5.4 -14.6 -3.4 -19Z"
    for d in (leaf, my(leaf)):
        a.path(d, f=a.mat("leaf"), w=1.1)
    for s_ in (-1, 1):
        a.path("M-3.4 %sQ-6.6 %s -8.6 %s" % (f1(-18.8 * s_), f1(-17.6 * s_), f1(-15.8 * s_)), s="#3c6233", w=0.6)
        a.path("M5.6 %sQ7.6 %s 6.4 %s" % (f1(-8 * s_), f1(-10.6 * s_), f1(-13 * s_)), s="#6d9c48", w=1)
    a.rect(0.4, -3.4, 3.4, 6.8, rx=1.2, f=a.mat("leaf"), w=1.1)
    gem(a, 2.1, 0, 1.6, "purple", "diamond", w=0.8)


def bow_22(a):
    # 폭풍의 활: angular storm bow, lightning inlays, crackling string
    glow(a, 1, 0, 9, 20, col="#ffd23f", op=0.3)
    a.line(-3.4, -18, -3.4, 18, s="#fff4a8", w=1.6, op=0.6)
    a.line(-3.4, -18, -3.4, 18, s="#ffffff", w=0.7)
    limbs(a, "M3.2 -1.8L8.6 -6.8L6 -8.2L8.4 -12.2L-2.8 -18.8L-4 -17L5 -12.4L3.2 -8.6L5.8 -7L0.8 -1.8Z",
          a.mat("storm", "lr"), w=1.5)
    for s_ in (-1, 1):
        a.path("M2.8 %sL6.6 %sL4.6 %sL6.4 %s" % (f1(-3.4 * s_), f1(-6.8 * s_), f1(-8.4 * s_), f1(-11.8 * s_)),
               s="#ffd23f", w=1)
    a.rect(0.4, -3.4, 3.4, 6.8, rx=1, f=a.mat("darkstone"), w=1.1)
    gem(a, 2.1, 0, 1.6, "yellow", "diamond", w=0.8)
    a.path("M-5.6 -8L-3.6 -6.6L-5 -4.4L-3.4 -3", s="#fff4a8", w=0.8)
    twinkle(a, 9.6, -13, 1.8, 3)
    twinkle(a, -6, 12, 1.4, 3)


def bow_28(a):
    # 달빛 장궁: a silver crescent moon of a longbow, star tips, moon-blue glow
    glow(a, 5, 0, 10, 21, col=GRADE[4], op=0.35)
    a.line(-3.2, -19, -3.2, 19, s="#dfe7ff", w=0.9)
    a.path("M-3.2 -19.6Q14 -14 12 1Q10.4 14 -3.2 19.6Q6 12 6.2 0Q6 -12 -3.2 -19.6Z", f=a.mat("moon", "lr"), w=1.7)
    a.path("M2 -14Q9.6 -9 9.8 -1", s="#ffffff", w=1, op=0.9)
    for s_ in (-1, 1):
        a.poly(star_pts(-3.4, -19.6 * s_, 2.6, 1.1, 4), f=a.mat("gold"), w=0.9)
    a.rect(4.6, -3.6, 3.6, 7.2, rx=1.2, f=a.mat("royal"), w=1.1)
    gem(a, 6.4, 0, 1.8, "orange", "diamond", w=0.8)
    twinkle(a, 12.6, -12, 1.8, 4)
    twinkle(a, 10, 12.6, 1.4, 4)


def bow_34(a):
    # 여명의 활: golden dawn bow spreading feathered wings from a sun grip
    glow(a, 3, 0, 12, 21, col=GRADE[5], op=0.45)
    a.line(-3.2, -18.6, -3.2, 18.6, s="#ffe6a8", w=1.5, op=0.6)
    a.line(-3.2, -18.6, -3.2, 18.6, s="#fff8ec", w=0.7)
    wing = ("M4.4 -5Q10 -8.6 12.8 -16.4Q13.6 -12.6 12.6 -11.2Q14.6 -11.2 15.2 -12.4Q15 -8.4 12.8 -7.4"
            "Q14.2 -7 14.8 -8Q14 -4.2 9.6 -3.4Z")
    a.path(wing, f=a.mat("whitecloth"), w=1.3)
    a.path(my(wing), f=a.mat("whitecloth"), w=1.3)
    limbs(a, "M3.4 -1.8Q9.6 -6.4 6.6 -13Q3.6 -18.6 -3.2 -19.2L-3.6 -17.4Q2.2 -16.8 4.2 -12.4Q6.2 -7 0.8 -1.8Z",
          a.mat("gold", "lr"))
    a.circ(3, 0, 4.6, f=a.mat("gold"), w=1.3)
    a.poly(star_pts(3, 0, 4, 2.2, 8), f=a.mat("holy"), s=None)
    gem(a, 3, 0, 2.2, "red", "round", w=0.9)
    for s_ in (-1, 1):
        a.circ(-3.3, -19 * s_, 1.3, f=a.mat("red"), w=0.8)
    twinkle(a, 15.6, -15, 2, 5)
    twinkle(a, 13.4, 14, 1.6, 5)
    twinkle(a, -7, -8, 1.4, 5)


# ---- arrows, a single arrow pointing right, centred on the canvas

def arrow_shaft(a, col, x0=12, x1=46):
    shaft(a, "M%s 32H%s" % (f1(x0), f1(x1)), col, w=1.8, ink=3.8)


def fletch(a, x, mat, n=2, long=9.5, tall=4.6):
    up = "M%s 31.2L%s %sL%s %sL%s 31.2Z" % (f1(x), f1(x - 2.4), f1(32 - tall), f1(x - long), f1(32 - tall),
                                              f1(x - long + 2.6))
    a.path(up, f=mat, w=1.3)
    a.path(my(up, 32), f=mat, w=1.3)


def arrow_05(a):
    # 나무 화살: plain wood, small iron head, grey-white feathers
    fletch(a, 21, a.mat("linen"))
    arrow_shaft(a, "#c99a63")
    a.rect(8.4, 30.4, 3.2, 3.2, rx=0.8, f=a.mat("wood"), w=1)
    a.path("M44.4 28.8L53.4 32L44.4 35.2L46 32Z", f=a.mat("iron"), w=1.4)
    a.path("M15 30.4L19.4 30.4", s="#a89876", w=0.7)


def arrow_11(a):
    # 강철 화살: long steel bodkin, blue band, grey feathers
    fletch(a, 21.6, a.mat("slate"), long=10.4)
    arrow_shaft(a, "#a07448", x1=44)
    a.rect(22.6, 30.6, 2.4, 2.8, f=GRADE[1], w=0.9)
    a.rect(8.4, 30.4, 3.2, 3.2, rx=0.8, f=a.mat("steel"), w=1)
    a.path("M42 29.6L47 29.2L55.6 32L47 34.8L42 34.4Z", f=a.mat("steel"), w=1.4)
    a.path("M43.4 31H52", s="#ffffff", w=0.8, op=0.85)


def arrow_17(a):
    # 미스릴 화살: pale shaft, mithril leaf head, violet fletching
    fletch(a, 22, a.mat("purple"), long=10, tall=5)
    arrow_shaft(a, "#f4fdff", x1=44)
    a.rect(8.2, 30.4, 3.4, 3.2, rx=0.8, f=a.mat("mithril"), w=1)
    a.path("M42.4 32Q46.6 26.6 56 32Q46.6 37.4 42.4 32Z", f=a.mat("mithril"), w=1.4)
    a.path("M44 32H53.6", s="#6f9cba", w=0.8)
    gem(a, 41.6, 32, 1.5, "purple", "diamond", w=0.7)


def arrow_23(a):
    # 번개 화살: zig-zag lightning head, crackling yellow glow
    glow(a, 46, 32, 12, 8, col="#ffd23f", op=0.5)
    fletch(a, 21.6, a.mat("storm"), long=10)
    arrow_shaft(a, "#324f8e", x1=42)
    a.path("M8.6 30.4H11.8V33.6H8.6Z", f=a.mat("yellow"), w=1)
    a.path("M40.6 27.6L47 29.4L45.6 31L56.8 32.4L46.8 34.6L48 33.2L40.6 35.6L42.4 32Z", f=a.mat("yellow"), w=1.3)
    a.path("M36 27L38.4 28.6L37.2 29.4L39.4 30.4", s="#fff4a8", w=0.9)
    a.path("M36.4 37.2L38.8 35.6L37.4 34.8L39.8 33.8", s="#fff4a8", w=0.9)
    twinkle(a, 55, 26.4, 2, 3)


def arrow_29(a):
    # 용의 숨결 화살: flame-wreathed dragon-tooth head, fire streaming back
    glow(a, 44, 32, 14, 9, col=GRADE[4], op=0.5)
    a.path("M50 32Q44 25.4 34 27.6Q38.4 29 36 30Q40 31 30 32Q40 33 36 34Q38.4 35 34 36.4Q44 38.6 50 32Z",
           f=a.mat("flame"), w=1.2)
    fletch(a, 21.6, a.mat("dragon"), long=10, tall=5)
    arrow_shaft(a, "#5a1320", x0=12, x1=40)
    a.rect(8.4, 30.4, 3.2, 3.2, rx=0.8, f=a.mat("gold"), w=1)
    a.path("M42.6 28.8Q50 29.4 57 32Q50 34.6 42.6 35.2Q44.6 32 42.6 28.8Z", f=a.mat("bone"), w=1.4)
    a.path("M45 31.2Q50 31.2 54.4 32", s="#ffffff", w=0.8, op=0.9)
    twinkle(a, 32, 26, 1.8, 4)
    twinkle(a, 55, 37, 1.5, 4)


def arrow_35(a):
    # 별빛 화살: a star for a head, trailing starlight
    glow(a, 47, 32, 12, col=GRADE[5], op=0.5)
    a.path("M46 32L30 28.6Q22 30.6 14 32Q22 33.4 30 35.4Z", f="#ffe6a8", s=None, op=0.55)
    fletch(a, 21.6, a.mat("whitecloth"), long=10, tall=5)
    arrow_shaft(a, "#ffc94a", x1=42)
    a.rect(8.4, 30.4, 3.2, 3.2, rx=0.8, f=a.mat("red"), w=1)
    a.poly(star_pts(48.6, 32, 7.6, 3.2, 5, rot=0), f=a.mat("gold"), w=1.3)
    a.poly(star_pts(48.6, 32, 3.4, 1.5, 5, rot=0), f="#fff8ec", s=None)
    gem(a, 48.6, 32, 1.2, "red", "round", w=0.6)
    twinkle(a, 34, 26.6, 1.8, 5)
    twinkle(a, 28, 37, 1.4, 5)
    twinkle(a, 58, 24.6, 1.6, 5)


SWORD_ROT = 22
DAGGER_ROT = 40
HAND_ITEMS = {
    0: ("sword", sword_00), 1: ("sword", sword_01), 2: ("dagger", dagger_02), 3: ("shield", shield_03),
    4: ("bow", bow_04), 5: ("arrow", arrow_05),
    6: ("sword", sword_06), 7: ("sword", sword_07), 8: ("dagger", dagger_08), 9: ("shield", shield_09),
    10: ("bow", bow_10), 11: ("arrow", arrow_11),
    12: ("sword", sword_12), 13: ("sword", sword_13), 14: ("dagger", dagger_14), 15: ("shield", shield_15),
    16: ("bow", bow_16), 17: ("arrow", arrow_17),
    18: ("sword", sword_18), 19: ("sword", sword_19), 20: ("dagger", dagger_20), 21: ("shield", shield_21),
    22: ("bow", bow_22), 23: ("arrow", arrow_23),
    24: ("sword", sword_24), 25: ("sword", sword_25), 26: ("dagger", dagger_26), 27: ("shield", shield_27),
    28: ("bow", bow_28), 29: ("arrow", arrow_29),
    30: ("sword", sword_30), 31: ("sword", sword_31), 32: ("dagger", dagger_32), 33: ("shield", shield_33),
    34: ("bow", bow_34), 35: ("arrow", arrow_35),
}


def draw_hand_item(a, i):
    kind, fn = HAND_ITEMS[i]
    if kind == "sword":
        a.open("translate(%s %s) rotate(%s)" % (HAND_R[0], HAND_R[1], SWORD_ROT))
    elif kind == "dagger":
        a.open("translate(%s %s) rotate(%s)" % (HAND_R[0], HAND_R[1], DAGGER_ROT))
    elif kind == "bow":
        a.open("translate(%s %s)" % HAND_R)
    elif kind == "shield":
        a.open("translate(%s %s)" % HAND_L)
    else:
        a.open()
    fn(a)
    a.close()


HAND_NOTE = {
    "sword": "hand item (sword), hero part canvas 64x64, gripped in the front hand at 45,44",
    "dagger": "hand item (dagger), hero part canvas 64x64, gripped in the front hand at 45,44",
    "shield": "hand item (shield), hero part canvas 64x64, held at the back hand 19,44",
    "bow": "hand item (bow), hero part canvas 64x64, gripped in the front hand at 45,44",
    "arrow": "hand item (arrow), 64x64, one arrow pointing right, pivot centre 32,32; also the shot sprite",
}


# ================================================================ slot 2: armour and pauldrons
# Torso outlines on the hero canvas (the body's tunic spans y 35-50, x 22-42).
CHEST = "M22.8 35.2Q32 32 41.2 35.2L42.2 46.5Q32 50.2 21.8 46.5Z"
VEST = "M23.2 35.4Q32 32.4 40.8 35.4L41.8 48.8Q32 52.4 22.2 48.8Z"
HAUBERK = "M22.9 35.2Q32 32.2 41.1 35.2L42.4 46.6L43.6 53.2Q32 56.8 20.4 53.2L21.6 46.6Z"
ROBE = "M23.2 35.2Q32 32.4 40.8 35.2L42 46.4Q44.4 52.6 45.4 58.2Q32 61 18.6 58.2Q19.6 52.6 22 46.4Z"
BELT = "M22.3 45.4Q32 48.6 41.8 45.4L42 48.3Q32 51.5 22.1 48.3Z"
LEFT_EDGE = {"chest": [(35, 23), (46.5, 21.8)], "hauberk": [(35, 23), (46.6, 21.6), (53.2, 20.4)],
             "vest": [(35.4, 23.2), (48.8, 22.2)]}


def edge_x(y, pts):
    if y <= pts[0][0]:
        return pts[0][1]
    for (y0, x0), (y1, x1) in zip(pts, pts[1:]):
        if y0 <= y <= y1:
            return x0 + (x1 - x0) * (y - y0) / (y1 - y0)
    return pts[-1][1]


def texture_rows(a, kind, y0, y1, dy, dx, col, w=0.8, op=0.9, scale=False, inset=1.2, hem=None):
    """mail (arcs) or scales rows inside a torso outline; hem(x) gives the lowest y at x"""
    d = ""
    row = 0
    y = y0
    while y <= y1:
        xl = edge_x(y, LEFT_EDGE[kind]) + inset
        xr = 64 - xl
        x = xl + (dx / 2 if row % 2 else 0)
        while x + dx <= xr + 0.01:
            if hem is None or y + dy * 0.7 <= hem(x + dx / 2):
                if scale:
                    d += "M%s %sQ%s %s %s %s" % (f1(x), f1(y), f1(x + dx / 2), f1(y + dy * 1.5), f1(x + dx), f1(y))
                else:
                    d += "M%s %sQ%s %s %s %s" % (f1(x), f1(y), f1(x + dx / 2), f1(y + dy * 0.8), f1(x + dx), f1(y))
            x += dx
        y += dy
        row += 1
    if d:
        a.path(d, s=col, w=w, op=op)


def hem_chest(x):
    return 48.3 - ((x - 32) / 10.2) ** 2 * 1.9


def hem_hauberk(x):
    return 55 - ((x - 32) / 11.6) ** 2 * 1.9


def tassets(a, mat, trim=None, long=0):
    left = "M21.6 45.6L28 47.6L27.6 %sQ24 %s 20.8 %sZ" % (f1(52.6 + long), f1(53 + long), f1(51.4 + long))
    mid = "M27.6 47.4Q32 48.4 36.4 47.4L36.6 %sQ32 %s 27.4 %sZ" % (f1(53 + long), f1(54.2 + long), f1(53 + long))
    for d in (left, mx(left, 32), mid):
        a.path(d, f=mat, w=1.5)
    if trim:
        a.path("M21.4 %sQ24 %s 27.6 %s" % (f1(50.2 + long), f1(51.6 + long), f1(51.4 + long)), s=trim, w=1)
        a.path(mx("M21.4 %sQ24 %s 27.6 %s" % (f1(50.2 + long), f1(51.6 + long), f1(51.4 + long)), 32), s=trim, w=1)
        a.path("M27.8 %sQ32 %s 36.2 %s" % (f1(51.8 + long), f1(52.8 + long), f1(51.8 + long)), s=trim, w=1)


def belt(a, mat="darkleather", buckle="bronze"):
    a.path(BELT, f=a.mat(mat), w=1.4)
    a.rect(30.2, 45.9, 4, 3.6, rx=0.8, f=a.mat(buckle), w=1.1)


def tails(a, mat, n=2, long=1.0, y=35.6):
    """scarf tails streaming back from the neck"""
    d1 = "M25 %sQ19 %s %s %sQ%s %s %s %sQ19.6 %s 24.6 %sZ" % (
        f1(y - 0.6), f1(y - 3.4), f1(24 - 12 * long), f1(y - 5), f1(24 - 10.4 * long), f1(y - 1.8),
        f1(24 - 14 * long), f1(y - 0.6), f1(y + 0.4), f1(y + 2))
    a.path(d1, f=mat, w=1.4)
    if n > 1:
        d2 = "M24.8 %sQ20 %s %s %sQ%s %s %s %sQ19.4 %s 24.4 %sZ" % (
            f1(y + 1.2), f1(y + 2), f1(24 - 9 * long), f1(y + 4.6), f1(24 - 8 * long), f1(y + 5.4),
            f1(24 - 11.4 * long), f1(y + 7.2), f1(y + 4.6), f1(y + 3.4))
        a.path(d2, f=mat, w=1.4)


def neck_scarf(a, mat):
    a.path("M23.8 34.8Q32 31.6 40.4 34.8L40.8 37.8Q32 35 23.4 37.8Z", f=mat, w=1.4)


def emblem_glow(a, x, y, g, r=5):
    if g >= 4:
        glow(a, x, y, r, col=GRADE[g], op=0.55)


def armour_00(a):
    # 가죽 갑옷: boiled-leather cuirass over a flap skirt, bronze studs
    for d in ("M21.8 45.6L27.6 47.4L27.2 52.4Q24 52.8 21 51.4Z", "M27.4 47.4Q32 48.6 36.6 47.4L36.8 53Q32 54 27.2 53Z"):
        a.path(d, f=a.mat("leather"), w=1.4)
    a.path(mx("M21.8 45.6L27.6 47.4L27.2 52.4Q24 52.8 21 51.4Z", 32), f=a.mat("leather"), w=1.4)
    a.path(CHEST, f=a.mat("leather"), w=2)
    a.path("M24 37.4Q32 35 40 37.4", s="#5e3b22", w=1, op=0.8)
    a.path("M32 34.4V46.4", s="#5e3b22", w=1.1)
    for x, y in ((25.4, 39), (38.6, 39), (25.2, 43.4), (38.8, 43.4)):
        a.circ(x, y, 0.9, f=a.mat("bronze"), w=0.6)
    belt(a)
    a.path("M25 38.4Q26 36.6 28.6 36.2", s="#d9a070", w=1.4, op=0.8)


def armour_01(a):
    # 누비 갑옷: quilted gambeson, long and padded, rope belt
    a.path(HAUBERK, f=a.mat("quilt"), w=2)
    for y in (38.4, 41.6, 44.8, 48.6, 51.6):
        xl = edge_x(y, LEFT_EDGE["hauberk"]) + 0.8
        a.path("M%s %sQ32 %s %s %s" % (f1(xl), f1(y), f1(y + 2.2), f1(64 - xl), f1(y)), s="#8c734f", w=1)
    for x in (27, 37):
        a.path("M%s 35.4Q%s 45 %s 54.4" % (f1(x), f1(x + (x - 32) * 0.1), f1(x + (x - 32) * 0.3)), s="#8c734f", w=0.8, op=0.8)
    a.path("M24.2 35.2Q32 32.4 39.8 35.2L40 37Q32 34.6 24 37Z", f=a.mat("linen"), w=1.2)
    a.path("M22.4 46.2Q32 49.2 41.8 46.2", s=OUT, w=2.6)
    a.path("M22.4 46.2Q32 49.2 41.8 46.2", s="#c99a63", w=1.4)
    a.path("M30.4 48Q29.6 51 30.8 52.6M31.6 48.2Q32.4 51 31.8 53", s="#a07448", w=1)
    a.path("M25.2 38.6Q26.4 36.8 29 36.4", s="#ffffff", w=1.3, op=0.6)


def armour_02(a):
    # 천 로브: ankle-length cloth robe with a linen trim and a tied sash
    a.path(ROBE, f=a.mat("robe"), w=2)
    a.path("M32 34.6L32.4 59.6", s=OUT, w=3.4)
    a.path("M32 34.6L32.4 59.6", s="#d6c8a6", w=1.8)
    a.path("M19.4 57.2Q32 59.8 44.6 57.2", s="#d6c8a6", w=1.2)
    a.path("M22.4 45.6Q32 48.6 41.6 45.6L41.8 47.8Q32 50.8 22.2 47.8Z", f=a.mat("cord"), w=1.3)
    a.path("M35 48L36.4 53.4L37.8 53M35.4 48.4L34.4 53.8", s="#674f30", w=1.3)
    a.path("M35 48L36.4 53.4L37.8 53M35.4 48.4L34.4 53.8", s="#dcc79e", w=0.6)
    a.path("M25 38.4Q26.2 36.6 28.8 36.2", s="#ffffff", w=1.3, op=0.6)
    a.path("M22.6 51Q21.4 55 21 57", s="#365545", w=0.9, op=0.8)


def armour_03(a):
    # 강철 흉갑: steel breastplate with faulds over a blue skirt
    a.path("M22 46.4Q32 49.6 42 46.4L42.8 53Q32 56.2 21.2 53Z", f=a.mat("royal"), w=1.6)
    a.path("M26 50.4L25.6 54.2M32 51.4V55.6M38 50.4L38.4 54.2", s="#2f3a8f", w=0.9)
    a.path(CHEST, f=a.mat("steel"), w=2)
    a.path("M32 33.8L32.3 47.8", s="#6f7d94", w=1.3)
    a.path("M22.4 43.2Q32 46.6 41.8 43.2", s="#6f7d94", w=1.1)
    a.path("M21.8 46.4Q32 50 42.2 46.4L42.4 48.6Q32 52.4 21.6 48.6Z", f=a.mat("steel"), w=1.4)
    for x, y in ((24.4, 37.6), (39.6, 37.6), (24.2, 47.4), (39.8, 47.4)):
        a.circ(x, y, 0.7, f="#6f7d94", s=None)
    a.path("M24.6 38.8Q25.8 36.4 29 35.8", s="#ffffff", w=1.7, op=0.8)


def armour_04(a):
    # 사슬 갑옷: long chain hauberk, leather belt, blue hem
    a.path(HAUBERK, f=a.mat("stone"), w=2)
    texture_rows(a, "hauberk", 36.4, 54, 2.1, 2.5, "#565867", w=0.8, hem=hem_hauberk)
    a.path("M20.8 52.4Q32 56 43.2 52.4", s=GRADE[1], w=1.4)
    a.path("M23.4 35.2Q32 32.4 40.6 35.2", s="#d3d6de", w=1.4)
    belt(a, "darkleather", "steel")
    a.path("M24.8 38.8Q26 36.8 28.8 36.2", s="#ffffff", w=1.5, op=0.7)


def armour_05(a):
    # 정찰병의 경갑: light leather vest, cross strap with pouches, green neck scarf
    a.path(VEST, f=a.mat("darkleather"), w=2)
    a.path("M24.6 36Q32 33.8 39.6 36L40.2 46Q32 48.6 23.8 46Z", f=a.mat("scout"), s=None, op=0.9)
    a.path("M24.4 36.4L39.6 47.2", s=OUT, w=3.4)
    a.path("M24.4 36.4L39.6 47.2", s="#a07448", w=1.9)
    a.rect(30.2, 40.2, 3.2, 2.6, rx=0.6, f=a.mat("steel"), w=0.9)
    belt(a, "leather", "bronze")
    a.rect(23.4, 47.2, 4, 3.6, rx=1, f=a.mat("leather"), w=1.1)
    a.rect(36.6, 47.2, 4, 3.6, rx=1, f=a.mat("leather"), w=1.1)
    tails(a, a.mat("scout"), n=1, long=0.7)
    neck_scarf(a, a.mat("scout"))
    a.circ(36, 36.6, 0.9, f=GRADE[1], s=OUT, w=0.6)


def armour_06(a):
    # 용사의 판금 갑옷: heroic plate, gold trim, violet tabard between tassets
    a.path("M28 44.5L36.4 44.5L37.2 55.4Q32 56.8 26.8 55.4Z", f=a.mat("violet"), w=1.6)
    tassets(a, a.mat("steel"), trim="#ffc94a")
    a.path(CHEST, f=a.mat("steel"), w=2)
    a.path("M23.4 36.2Q32 33.2 40.6 36.2", s=a.mat("gold"), w=2.4)
    a.path("M22.2 45.4Q32 49 41.8 45.4", s=OUT, w=3.4)
    a.path("M22.2 45.4Q32 49 41.8 45.4", s="#ffc94a", w=2)
    a.path("M32 37.6V45", s="#6f7d94", w=1)
    gem(a, 32, 40.4, 2.6, "purple", "diamond", w=1.1)
    a.path("M24.8 39.6Q25.8 37.6 28.6 37", s="#ffffff", w=1.6, op=0.8)


def armour_07(a):
    # 미스릴 갑옷: fine mithril mail hauberk with a silver collar and violet sash
    a.path(HAUBERK, f=a.mat("mithril"), w=2)
    texture_rows(a, "hauberk", 37.4, 54, 1.8, 2.2, "#6f9cba", w=0.7, hem=hem_hauberk)
    a.path("M23.6 35.1Q32 32 40.4 35.1L40.8 38.2Q32 35.6 23.2 38.2Z", f=a.mat("silver"), w=1.3)
    a.path("M22.2 45.6Q32 48.8 41.8 45.6L42 48.2Q32 51.4 22 48.2Z", f=a.mat("violet"), w=1.3)
    a.path("M36.4 48.8L37.6 54.4L39.2 53.8Z", f=a.mat("violet"), w=1)
    gem(a, 32, 36.8, 1.3, "purple", "round", w=0.7)
    a.path("M20.8 52.6Q32 56.2 43.2 52.6", s="#f4fdff", w=1.2)
    a.path("M25 39.6Q26.2 37.6 29 37", s="#ffffff", w=1.5, op=0.9)


def armour_08(a):
    # 바람의 경갑: airy green-white light armour with long wind scarf tails
    tails(a, a.mat("wind"), n=2, long=1.05)
    a.path(VEST, f=a.mat("wind"), w=2)
    a.path("M27.6 36Q32 34.6 36.4 36L37.4 48.6Q32 50.2 26.6 48.6Z", f=a.mat("whitecloth"), w=1.2)
    a.path("M29 40Q32 38 35 40M28.6 43.4Q32 41.4 35.4 43.4", s="#3a9478", w=1)
    belt(a, "leather", "silver")
    neck_scarf(a, a.mat("wind"))
    gem(a, 35.8, 36.6, 1.2, "purple", "diamond", w=0.6)
    a.path("M24.6 39Q25.4 37.4 27.2 36.8", s="#ffffff", w=1.3, op=0.8)


def armour_09(a):
    # 수호자의 갑옷: broad gold-and-white guardian plate, sun shield on the chest
    tassets(a, a.mat("gold"), long=0.6)
    a.path("M21.8 35Q32 31.4 42.2 35L43.2 46.8Q32 50.8 20.8 46.8Z", f=a.mat("whitecloth"), w=2.2)
    a.path("M22.6 36Q32 32.6 41.4 36", s=a.mat("gold"), w=2.6)
    a.path("M21.4 45.6Q32 49.6 42.6 45.6", s=OUT, w=3.6)
    a.path("M21.4 45.6Q32 49.6 42.6 45.6", s="#ffc94a", w=2.2)
    a.path("M27.6 38.2Q32 36.8 36.4 38.2V42Q36 45 32 46.6Q28 45 27.6 42Z", f=a.mat("gold"), w=1.3)
    a.poly(star_pts(32, 41.6, 3.2, 1.5, 8), f="#fff8ec", s=None)
    gem(a, 32, 41.6, 1.5, "yellow", "round", w=0.7)
    for x in (24.4, 39.6):
        a.circ(x, 40, 0.8, f="#ffc94a", s=OUT, w=0.6)
    a.path("M24.4 40Q25.2 38.2 27 37.6", s="#ffffff", w=1.4, op=0.8)
    twinkle(a, 39.4, 44.4, 1.6, 3)


def armour_10(a):
    # 화염 비늘 갑옷: scale coat in flame colours, scalloped hem
    a.path(HAUBERK, f=a.mat("ember"), w=2)
    texture_rows(a, "hauberk", 36.2, 53.4, 2.4, 3.2, "#c2493f", w=0.9, scale=True, hem=hem_hauberk)
    a.path("M21 52.6Q24 56.6 26.2 53.6Q29 57.6 32 54.4Q35 57.6 37.8 53.6Q40 56.6 43 52.6", f=None, s="#ffe6a8", w=1)
    a.path("M23.6 35.1Q32 32 40.4 35.1L40.8 38Q32 35.4 23.2 38Z", f=a.mat("gold"), w=1.3)
    belt(a, "crimson", "gold")
    gem(a, 32, 47.8, 1.4, "yellow", "diamond", w=0.6)
    a.path("M25 39.8Q26 37.8 28.6 37.2", s="#ffffff", w=1.4, op=0.7)
    twinkle(a, 25, 50.6, 1.5, 3)


def armour_11(a):
    # 질풍의 경갑: teal gale vest with feather plates on the flanks and triple tails
    tails(a, a.mat("gale"), n=2, long=1.15)
    a.path(VEST, f=a.mat("gale"), w=2)
    for s_ in (0, 1):
        fth = "M23.6 40Q27 41 27.8 46.4Q24.8 46.6 22.6 44.6Z"
        a.path(mx(fth, 32) if s_ else fth, f=a.mat("whitecloth"), w=1.1)
    a.path("M32 34.6V47", s="#1d6a82", w=1.1)
    a.path("M28.6 38.8L32 41L35.4 38.8M28.6 42.4L32 44.6L35.4 42.4", s="#9ff0f0", w=1)
    belt(a, "darkleather", "gold")
    neck_scarf(a, a.mat("whitecloth"))
    gem(a, 32, 36.2, 1.3, "yellow", "diamond", w=0.6)
    twinkle(a, 11.4, 30, 1.6, 3)


def armour_12(a):
    # 심판자의 판금 갑옷: white-silver plate with gold edges and a long white tabard
    a.path("M28.2 44.4L35.8 44.4L36.8 58.4L32 56.8L27.2 58.4Z", f=a.mat("whitecloth"), w=1.6)
    a.path("M28.6 45.4L28 56.6M35.4 45.4L36 56.6", s=GRADE[4], w=1)
    tassets(a, a.mat("silver"), trim="#ffc94a")
    a.path(CHEST, f=a.mat("silver"), w=2)
    a.path("M23.4 36.2Q32 33.2 40.6 36.2", s=a.mat("gold"), w=2.4)
    a.path("M22.2 45.4Q32 49 41.8 45.4", s=OUT, w=3.4)
    a.path("M22.2 45.4Q32 49 41.8 45.4", s="#ffc94a", w=2)
    emblem_glow(a, 32, 41, 4, r=6)
    a.path("M32 36.4V45.2M28.6 39.4H35.4", s=OUT, w=3)
    a.path("M32 36.4V45.2M28.6 39.4H35.4", s="#ffc94a", w=1.6)
    gem(a, 32, 39.4, 1.5, "orange", "diamond", w=0.7)
    a.path("M24.8 39.6Q25.8 37.6 28.6 37", s="#ffffff", w=1.6, op=0.8)
    twinkle(a, 39.6, 38.4, 1.6, 4)


def armour_13(a):
    # 용비늘 갑옷: dark red dragon scales, pale belly plates, spiked hem
    a.path("M20.6 52.8L21.6 56.8L24.4 54.2L26.8 57.8L29.2 55L32 58.6L34.8 55L37.2 57.8L39.6 54.2L42.4 56.8L43.4 52.8Z",
           f=a.mat("dragon"), w=1.4)
    a.path(HAUBERK, f=a.mat("dragon"), w=2)
    texture_rows(a, "hauberk", 36.4, 53, 2.6, 3.4, "#5a1320", w=0.9, scale=True, hem=hem_hauberk)
    a.path("M28.4 36.2Q32 35 35.6 36.2L36 51.4Q32 52.8 28 51.4Z", f=a.mat("bone"), w=1.3)
    for y in (39.4, 42.6, 45.8, 49):
        a.path("M28.3 %sQ32 %s 35.8 %s" % (f1(y), f1(y + 1.2), f1(y)), s="#b3a587", w=0.9)
    emblem_glow(a, 32, 37.2, 4, r=4.5)
    gem(a, 32, 37.2, 1.6, "orange", "diamond", w=0.7)
    a.path("M24.6 39.4Q25.6 37.4 28 36.6", s="#ffffff", w=1.3, op=0.6)
    twinkle(a, 24.4, 48, 1.6, 4)


def armour_14(a):
    # 밤그림자 경갑: dark night leathers, high cowl, ragged hem, violet straps
    a.path("M22 48Q24 54.6 25.2 51.6L27.4 55.6L29 51.8L31.6 56L33.6 51.8L36 55.6L38 51.6Q40 54.6 42 48Z",
           f=a.mat("nightcloth"), w=1.4)
    a.path(VEST, f=a.mat("shadow"), w=2)
    a.path("M24.2 36.4L39.6 46.8M39.8 36.4L24.4 46.8", s=OUT, w=3)
    a.path("M24.2 36.4L39.6 46.8M39.8 36.4L24.4 46.8", s="#7a62a8", w=1.5)
    emblem_glow(a, 32, 41.6, 4, r=4)
    gem(a, 32, 41.6, 1.6, "orange", "diamond", w=0.7)
    belt(a, "nightcloth", "silver")
    a.path("M23.2 35.8Q22 31.4 25.4 31Q32 34.2 38.6 31Q42 31.4 40.8 35.8Q32 33.4 23.2 35.8Z", f=a.mat("nightcloth"), w=1.4)
    a.path("M25 33Q32 35.4 39 33", s="#a58fcf", w=0.8, op=0.8)
    twinkle(a, 40.8, 49.4, 1.6, 4)


def armour_15(a):
    # 불멸의 판금 갑옷: gold plate with crimson, flame-edged tassets, blazing heart core
    a.path("M28 44.4L36.4 44.4L37.4 57.6L32 56L26.6 57.6Z", f=a.mat("velvet"), w=1.6)
    tassets(a, a.mat("gold"), trim="#ff4d5e", long=0.4)
    a.path(CHEST, f=a.mat("gold"), w=2)
    a.path("M25.4 37.6Q32 35.6 38.6 37.6L39 44.4Q32 47 25 44.4Z", f=a.mat("velvet"), w=1.3)
    a.path("M22.2 45.4Q32 49 41.8 45.4", s=OUT, w=3.4)
    a.path("M22.2 45.4Q32 49 41.8 45.4", s="#fff0a8", w=2)
    glow(a, 32, 41, 7, col=GRADE[5], op=0.6)
    glow(a, 32, 41, 4, col="#ffe6a8", op=0.8)
    a.poly(star_pts(32, 41, 4.2, 1.8, 4), f=a.mat("gold"), w=1)
    gem(a, 32, 41, 1.9, "red", "diamond", w=0.8)
    a.path("M24.2 38.6Q25.2 36.6 28 36", s="#ffffff", w=1.6, op=0.85)
    twinkle(a, 40.2, 37.6, 1.8, 5)
    twinkle(a, 23.6, 50.4, 1.4, 5)


def armour_16(a):
    # 황혼의 갑옷: dusk scale armour, violet scales fading to amber, crescent clasp
    g = a.lin("duskcoat", [(0, "#7a62a8"), (0.5, "#4a3583"), (0.8, "#a8456a"), (1, "#ff9a3c")], 0, 0, 0, 1)
    a.path(HAUBERK, f=g, w=2)
    texture_rows(a, "hauberk", 36.2, 53.4, 2.4, 3.2, "#2f1f5c", w=0.9, scale=True, hem=hem_hauberk)
    a.path("M20.8 52.6Q32 56.2 43.2 52.6", s="#ffc46b", w=1.3)
    a.path("M23.6 35.1Q32 32 40.4 35.1L40.8 38Q32 35.4 23.2 38Z", f=a.mat("gold"), w=1.3)
    belt(a, "night", "gold")
    glow(a, 32, 41.4, 6, col=GRADE[5], op=0.5)
    a.path(crescent(32, 41.4, 3.6, 33.8, 40.2, 3), f=a.mat("amber"), w=1)
    gem(a, 33.2, 42, 1.1, "red", "round", w=0.5)
    a.path("M25 39.8Q26 37.8 28.6 37.2", s="#ffffff", w=1.4, op=0.7)
    twinkle(a, 38.8, 38.6, 1.7, 5)
    twinkle(a, 24, 50.6, 1.4, 5)


def armour_17(a):
    # 여명의 경갑: white-and-gold light armour, sunburst chest, radiant scarf tails
    glow(a, 14, 36, 10, 6, col=GRADE[5], op=0.35)
    tails(a, a.mat("holy"), n=2, long=1.1)
    a.path(VEST, f=a.mat("whitecloth"), w=2)
    a.path("M26.4 36.2Q32 34.4 37.6 36.2L38 44.6Q32 47 26 44.6Z", f=a.mat("gold"), w=1.3)
    glow(a, 32, 40.4, 6.5, col=GRADE[5], op=0.55)
    a.poly(star_pts(32, 40.4, 4.6, 1.9, 8), f="#fff8ec", s=None)
    gem(a, 32, 40.4, 1.8, "red", "round", w=0.8)
    belt(a, "leather", "gold")
    neck_scarf(a, a.mat("holy"))
    twinkle(a, 10, 31, 1.8, 5)
    twinkle(a, 39.6, 47.6, 1.5, 5)


def dome(cx, w, t, b, sag=2.0):
    return "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        f1(cx - w), f1(b), f1(cx - w * 0.92), f1(t), f1(cx), f1(t), f1(cx + w * 0.92), f1(t),
        f1(cx + w), f1(b), f1(cx), f1(b + sag), f1(cx - w), f1(b))


def lame(cx, w, y, sag=1.6):
    return "M%s %sQ%s %s %s %s" % (f1(cx - w), f1(y), f1(cx), f1(y + sag), f1(cx + w), f1(y))


PCX = (22.6, 41.4)


def outward(a, cx, d, **kw):
    """a crest drawn leaning out from the back shoulder; the front shoulder gets its mirror image"""
    a.path(d if cx < 32 else mx(d, cx), **kw)


def pauldron_00(a):
    # leather, two layers, bronze stud
    for cx in PCX:
        a.path(dome(cx, 5.8, 33.6, 42), f=a.mat("leather"), w=1.8)
        a.path(lame(cx, 5, 39.4), s="#5e3b22", w=1.1)
        a.circ(cx, 36.6, 0.9, f=a.mat("bronze"), w=0.7)
        a.path("M%s 37Q%s 35 %s 34.8" % (f1(cx - 3.6), f1(cx - 2.6), f1(cx - 0.6)), s="#d9a070", w=1.2, op=0.7)


def pauldron_01(a):
    # quilted pads
    for cx in PCX:
        a.path(dome(cx, 5.6, 33.8, 41.4, 2.2), f=a.mat("quilt"), w=1.8)
        a.path(lame(cx, 4.8, 37.4, 1.2) + lame(cx, 5.2, 39.8, 1.4), s="#8c734f", w=0.9)
        a.path("M%s 34.2V42.8" % f1(cx), s="#8c734f", w=0.7, op=0.8)


def pauldron_02(a):
    # cloth mantle caps with a linen hem
    for cx in PCX:
        a.path("M%s 40.6Q%s 33.8 %s 33.8Q%s 33.8 %s 40.6Q%s 42.6 %s 41.4Q%s 43 %s 40.6Z" % (
            f1(cx - 5.2), f1(cx - 4.8), f1(cx), f1(cx + 4.8), f1(cx + 5.2), f1(cx + 2.6), f1(cx),
            f1(cx - 2.6), f1(cx - 5.2)), f=a.mat("robe"), w=1.7)
        a.path("M%s 40Q%s 41.8 %s 40.8Q%s 42.2 %s 40" % (f1(cx - 4.4), f1(cx - 2.4), f1(cx), f1(cx + 2.4), f1(cx + 4.4)),
               s="#d6c8a6", w=1)


def pauldron_03(a):
    # steel, two lames, blue edge
    for cx in PCX:
        a.path(dome(cx, 6, 33.2, 42), f=a.mat("steel"), w=1.8)
        a.path(lame(cx, 5.4, 39.6), s="#6f7d94", w=1.1)
        a.path(lame(cx, 5.8, 41.8, 1.8), s=GRADE[1], w=1.1)
        a.path("M%s 37Q%s 34.8 %s 34.6" % (f1(cx - 3.6), f1(cx - 2.6), f1(cx - 0.4)), s="#ffffff", w=1.3, op=0.8)


def pauldron_04(a):
    # mail mantles over a small steel cap
    for cx in PCX:
        a.path("M%s 36.6L%s 43.4Q%s 45 %s 43.4L%s 36.6Z" % (f1(cx - 6.2), f1(cx - 6.4), f1(cx), f1(cx + 6.4), f1(cx + 6.2)),
               f=a.mat("stone"), w=1.5)
        a.path(lame(cx, 5.6, 39.6, 1.2) + lame(cx, 5.8, 41.8, 1.2), s="#565867", w=0.8)
        a.path(dome(cx, 4.6, 33.2, 38.4, 1.6), f=a.mat("steel"), w=1.6)
        a.path("M%s 36Q%s 34.4 %s 34.2" % (f1(cx - 2.8), f1(cx - 2), f1(cx - 0.4)), s="#ffffff", w=1.1, op=0.8)


def pauldron_05(a):
    # small leather caps with a green cloth edge
    for cx in PCX:
        a.path(dome(cx, 5, 34, 40.6, 1.8), f=a.mat("darkleather"), w=1.7)
        a.path(lame(cx, 4.6, 39.4, 1.4), s=a.mat("scout"), w=1.6)
        a.circ(cx, 36.8, 0.8, f=a.mat("bronze"), w=0.6)


def pauldron_06(a):
    # heroic steel with gold edges, three lames
    for cx in PCX:
        a.path(dome(cx, 6.6, 32.6, 42.6), f=a.mat("steel"), w=1.8)
        a.path(lame(cx, 6, 38.2) + lame(cx, 6.3, 40.6), s="#6f7d94", w=1)
        a.path(lame(cx, 6.5, 42.4, 2), s="#ffc94a", w=1.3)
        a.circ(cx, 35.8, 1.1, f=a.mat("purple"), w=0.7)
        a.path("M%s 36.8Q%s 34.4 %s 34" % (f1(cx - 4.2), f1(cx - 3.2), f1(cx - 1.2)), s="#ffffff", w=1.3, op=0.8)


def pauldron_07(a):
    # mithril with silver rims and a violet stud
    for cx in PCX:
        a.path(dome(cx, 6.2, 33, 42.2), f=a.mat("mithril"), w=1.8)
        a.path(lame(cx, 5.6, 38.8) + lame(cx, 6, 41.2), s="#6f9cba", w=0.9)
        a.circ(cx, 36, 1, f=a.mat("purple"), w=0.7)
        a.path("M%s 36.6Q%s 34.6 %s 34.2" % (f1(cx - 3.8), f1(cx - 2.8), f1(cx - 0.8)), s="#ffffff", w=1.3, op=0.9)


def pauldron_08(a):
    # light wind guards shaped like swept leaves
    for cx in PCX:
        a.path("M%s 41Q%s 34 %s 33.6Q%s 33.2 %s 36.4Q%s 39 %s 41.6Q%s 42.6 %s 41Z" % (
            f1(cx - 5), f1(cx - 5.4), f1(cx - 0.4), f1(cx + 4), f1(cx + 6.2), f1(cx + 5.6), f1(cx + 4.6), f1(cx),
            f1(cx - 5)), f=a.mat("wind"), w=1.7)
        a.path("M%s 39.6Q%s 37 %s 35.2" % (f1(cx - 3.4), f1(cx + 0.6), f1(cx + 4.6)), s="#3a9478", w=0.9)
        a.path("M%s 41Q%s 38.4 %s 37" % (f1(cx - 1.2), f1(cx + 2.4), f1(cx + 5)), s="#ffffff", w=0.8, op=0.8)


def pauldron_09(a):
    # guardian: big gold-and-white plates with raised collar guards
    for cx in PCX:
        outward(a, cx, "M%s 35.4L%s 30.4Q%s 30.2 %s 32.2L%s 37.4Z" % (f1(cx - 1), f1(cx - 4.6), f1(cx - 6.6),
                                                                      f1(cx - 7.6), f1(cx - 6.6)), f=a.mat("gold"), w=1.5)
        a.path(dome(cx, 7, 32.8, 43), f=a.mat("whitecloth"), w=1.9)
        a.path(lame(cx, 6.4, 39.4), s=a.mat("gold"), w=1.8)
        a.path(lame(cx, 6.9, 42.8, 2), s="#ffc94a", w=1.5)
        gem(a, cx, 36.6, 1.3, "yellow", "round", w=0.7)


def pauldron_10(a):
    # flame-scale caps with a flame crest
    for cx in PCX:
        outward(a, cx, "M%s 36Q%s 31 %s 29.6Q%s 32.2 %s 31.4Q%s 33.4 %s 35.4Z" % (
            f1(cx - 6.4), f1(cx - 7.4), f1(cx - 6.2), f1(cx - 4.6), f1(cx - 3), f1(cx - 1.6), f1(cx + 0.4)),
            f=a.mat("flame"), w=1.3)
        a.path(dome(cx, 6.2, 33, 42), f=a.mat("ember"), w=1.8)
        d = ""
        for y, n in ((36.4, 3), (39.2, 4)):
            for k in range(n):
                x = cx + (k - (n - 1) / 2.0) * 3
                d += "M%s %sQ%s %s %s %s" % (f1(x - 1.5), f1(y), f1(x), f1(y + 2.8), f1(x + 1.5), f1(y))
        a.path(d, s="#c2493f", w=0.9)
        a.path(lame(cx, 6, 41.8, 1.8), s="#ffe6a8", w=1)


def pauldron_11(a):
    # gale: layered feather guards
    for cx in PCX:
        for k, (dy, ww) in enumerate(((3.4, 4.4), (1.6, 5.4), (0, 6.2))):
            a.path("M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
                f1(cx - ww), f1(40.6 - dy), f1(cx - ww), f1(33.6 - dy * 0.5), f1(cx + 1), f1(33.4 - dy * 0.4),
                f1(cx + ww + 1), f1(34 - dy * 0.3), f1(cx + ww + 1.6), f1(41.6 - dy), f1(cx), f1(43.2 - dy),
                f1(cx - ww), f1(40.6 - dy)), f=a.mat("gale" if k != 1 else "whitecloth"), w=1.5)
        a.circ(cx + 0.4, 36, 0.9, f=a.mat("yellow"), w=0.6)


def pauldron_12(a):
    # judge: tall white-silver plates with gold crests
    for cx in PCX:
        outward(a, cx, "M%s 34.4L%s 29.6L%s 35.6Z" % (f1(cx - 1), f1(cx - 5), f1(cx - 5.8)), f=a.mat("gold"), w=1.3)
        a.path(dome(cx, 6.8, 32.6, 42.8), f=a.mat("silver"), w=1.8)
        a.path(lame(cx, 6.2, 38.8) + lame(cx, 6.6, 41.2), s="#8d96ab", w=1)
        a.path(lame(cx, 6.8, 42.6, 2), s="#ffc94a", w=1.4)
        gem(a, cx, 36, 1.2, "orange", "diamond", w=0.6)


def pauldron_13(a):
    # dragon scale with backward spikes
    for cx in PCX:
        for dx, h in ((-4.4, 4.4), (-1.8, 5.4), (0.8, 4)):
            outward(a, cx, poly_d([(cx + dx - 1, 35.4), (cx + dx - 3.4, 34.4 - h), (cx + dx + 1.6, 34)]),
                    f=a.mat("bone"), w=1.2)
        a.path(dome(cx, 6.4, 33, 42.4), f=a.mat("dragon"), w=1.8)
        d = ""
        for y, n in ((35.8, 3), (38.6, 4)):
            for k in range(n):
                x = cx + (k - (n - 1) / 2.0) * 3.1
                d += "M%s %sQ%s %s %s %s" % (f1(x - 1.55), f1(y), f1(x), f1(y + 2.8), f1(x + 1.55), f1(y))
        a.path(d, s="#5a1320", w=0.9)
        a.path(lame(cx, 6.2, 42, 1.8), s="#ff8a3d", w=1.2)


def pauldron_14(a):
    # night: hooded cloth mantles with violet edges
    for cx in PCX:
        a.path("M%s 42Q%s 34.6 %s 33.4Q%s 33.6 %s 42L%s 40.6L%s 43L%s 40.6Z" % (
            f1(cx - 6), f1(cx - 5), f1(cx), f1(cx + 5), f1(cx + 6), f1(cx + 3.2), f1(cx), f1(cx - 3.2)),
            f=a.mat("nightcloth"), w=1.7)
        a.path("M%s 40.6Q%s 36 %s 35.4" % (f1(cx - 4.6), f1(cx - 3.6), f1(cx - 1)), s="#7a62a8", w=1)
        a.circ(cx + 1, 37.6, 0.8, f=a.mat("orange"), w=0.5)


def pauldron_15(a):
    # immortal: gold plates with crimson flame edges and red gems
    for cx in PCX:
        outward(a, cx, "M%s 36.4Q%s 31 %s 28.8Q%s 31.8 %s 31Q%s 33.6 %s 35.2Z" % (
            f1(cx - 6.6), f1(cx - 8), f1(cx - 6.8), f1(cx - 5), f1(cx - 3.2), f1(cx - 1.8), f1(cx + 0.4)),
            f=a.mat("crimson"), w=1.3)
        a.path(dome(cx, 7, 32.6, 43), f=a.mat("gold"), w=1.9)
        a.path(lame(cx, 6.4, 38.8), s="#c0821e", w=1.1)
        a.path(lame(cx, 6.8, 41.4, 1.8), s="#ff4d5e", w=1.5)
        gem(a, cx, 36, 1.5, "red", "diamond", w=0.7)
        a.path("M%s 36.6Q%s 34.2 %s 33.8" % (f1(cx - 4.4), f1(cx - 3.4), f1(cx - 1.4)), s="#ffffff", w=1.2, op=0.8)


def pauldron_16(a):
    # dusk: violet scales with amber crescent rims
    for cx in PCX:
        a.path(dome(cx, 6.4, 33, 42.4), f=a.mat("dusk"), w=1.8)
        d = ""
        for y, n in ((35.8, 3), (38.6, 4)):
            for k in range(n):
                x = cx + (k - (n - 1) / 2.0) * 3.1
                d += "M%s %sQ%s %s %s %s" % (f1(x - 1.55), f1(y), f1(x), f1(y + 2.8), f1(x + 1.55), f1(y))
        a.path(d, s="#2f1f5c", w=0.9)
        a.path(lame(cx, 6.2, 41.8, 2), s="#ffc46b", w=1.6)
        a.path(crescent(cx - 0.2, 34.2, 2.6, cx + 1, 33.2, 2.2), f=a.mat("amber"), w=0.9)


def pauldron_17(a):
    # dawn: small white-gold caps with sun studs and a feather flick
    for cx in PCX:
        outward(a, cx, "M%s 38Q%s 31.6 %s 30Q%s 33.4 %s 36Z" % (f1(cx - 5.4), f1(cx - 8), f1(cx - 9.6), f1(cx - 7),
                                                                f1(cx - 3.6)), f=a.mat("whitecloth"), w=1.2)
        a.path(dome(cx, 5.4, 33.6, 41.2, 1.8), f=a.mat("whitecloth"), w=1.7)
        a.path(lame(cx, 5, 39.8, 1.6), s="#ffc94a", w=1.6)
        a.poly(star_pts(cx, 36.6, 2.2, 1, 8), f=a.mat("gold"), w=0.7)


ARMOUR = [armour_00, armour_01, armour_02, armour_03, armour_04, armour_05, armour_06, armour_07, armour_08,
          armour_09, armour_10, armour_11, armour_12, armour_13, armour_14, armour_15, armour_16, armour_17]
PAULDRONS = [pauldron_00, pauldron_01, pauldron_02, pauldron_03, pauldron_04, pauldron_05, pauldron_06,
             pauldron_07, pauldron_08, pauldron_09, pauldron_10, pauldron_11, pauldron_12, pauldron_13,
             pauldron_14, pauldron_15, pauldron_16, pauldron_17]


def draw_armour(a, i):
    ARMOUR[i](a)


def draw_pauldrons(a, i):
    PAULDRONS[i](a)


# ================================================================ slot 3: helmets
# Head circle (32, 20) r 14, face to the right (eyes at x 34.8 and 41.6, y 23). The hair is
# hidden under every helmet except the circlet (ID 11), so the others cover the scalp.
HELM = "M17.2 25.6Q15.6 6 32 3.6Q48 4.4 47.8 19.6Q40 16.6 32 17.2Q26.4 17.8 24.2 22.6L24 29.8Q18.6 30 17.2 25.6Z"
BROW = "M47.8 19.6Q40 16.6 32 17.2Q26.4 17.8 24.2 22.6"
HOOD = ("M14.6 31.6Q11.6 15 19.6 7.4Q26.6 1.8 35.4 2.8Q46.6 4.4 48.8 17.6L48.6 20.8Q44 16.4 37.4 16.4"
        "Q30.6 16.6 29 22.6Q28.2 28.8 31.2 34.2Q24 37 17.4 35.4Q15 34.2 14.6 31.6Z")
HOOD_RIM = "M48.6 20.8Q44 16.4 37.4 16.4Q30.6 16.6 29 22.6Q28.2 28.8 31.2 34.2"
CHEEK = "M24 21.2L30.4 19.8Q31.6 26.4 29 31.6L23.6 30.8Z"


def helm_base(a, mat, band=None, bw=2.2):
    a.path(HELM, f=a.mat(mat), w=2)
    if band:
        a.path(BROW, s=OUT, w=bw + 1.4)
        a.path(BROW, s=band, w=bw)


def helm_shine(a):
    a.path("M21.4 14Q22.6 8.6 27.6 6.6", s="#ffffff", w=1.8, op=0.75)


def hood_base(a, mat, rim, peak=False):
    if peak:
        a.path("M21 7Q14 2.4 8.4 5.4Q12.8 8.2 14.4 13.6Z", f=a.mat(mat), w=1.8)
    a.path(HOOD, f=a.mat(mat), w=2)
    a.path(HOOD_RIM, s=rim, w=2.2)
    a.path(HOOD_RIM, s=OUT, w=1.2)


def helmet_00(a):
    # 철 투구: round iron helm, riveted band, nasal
    helm_base(a, "iron", band="#5d6677")
    a.path("M27 4.6Q25.6 10 26.6 17.6", s=OUT, w=3.4)
    a.path("M27 4.6Q25.6 10 26.6 17.6", s="#b9c2cf", w=2)
    for y in (8, 12, 16):
        a.circ(26.6 - (0.4 if y == 12 else 0), y, 0.7, f="#5d6677", s=None)
    a.path("M37.4 17.2H39.2L39 25.4H37.6Z", f=a.mat("iron"), w=1.3)
    helm_shine(a)


def helmet_01(a):
    # 가죽 두건: plain leather hood with stitched seam and lacing
    hood_base(a, "leather", "#5e3b22")
    a.path("M35 3.2Q26 8 22 18Q19.6 25 20.6 33", s="#5e3b22", w=1, op=0.8)
    a.path("M31.2 30.4L34 31.6M30.6 27.6L33.4 28.8", s="#e6dcc2", w=0.9)
    a.path("M19.6 12Q22 7.6 27 5.6", s="#d9a070", w=1.6, op=0.7)


def helmet_02(a):
    # 천 모자: soft linen cap whose tip flops back, with a folded band
    a.path("M24 6.8Q14 4.4 9.2 10.2Q7.4 13 8.4 16.6Q11 12.6 16.6 12.4Z", f=a.mat("linen"), w=1.8)
    a.circ(8.4, 17.4, 2.4, f=a.mat("quilt"), w=1.4)
    a.path("M17.6 24Q15.4 10 25 6Q33.6 2.6 42 6.6Q47.6 10 47.6 18.6Q40 15.6 32 16.2Q25.6 17 23.6 22L23 28.4Q19 28.6 17.6 24Z",
           f=a.mat("linen"), w=2)
    a.path("M47.4 16.4Q40 13.4 31.8 14Q24.6 14.8 22 20.4L21.2 25.4Q19.4 23.4 18.4 21Q19.6 12.6 31.6 11.8Q42 11.4 47 13.6Z",
           f=a.mat("quilt"), w=1.5)
    a.path("M26 8.4Q30 6.4 35 6.4", s="#ffffff", w=1.5, op=0.7)


def helmet_03(a):
    # 강철 투구: steel helm with a comb ridge, cheek guard and a short blue plume
    a.path("M20.4 9.6Q14 5.6 9.4 8.6Q12 9.6 13 12Q9.6 12.6 8.6 15.6Q13.4 13.6 18 15.4Z", f=a.mat("blue"), w=1.6)
    helm_base(a, "steel", band="#6f7d94")
    a.path("M20.6 8.4Q30 0.8 41.6 5.2L40.6 7.4Q30 3.8 21.8 10.4Z", f=a.mat("steel"), w=1.5)
    a.path(CHEEK, f=a.mat("steel"), w=1.6)
    for x, y in ((25.6, 23.6), (26, 28.4)):
        a.circ(x, y, 0.7, f="#6f7d94", s=None)
    helm_shine(a)


def helmet_04(a):
    # 사슬 두건: rounded mail coif with a leather brow band
    hood_base(a, "stone", "#424352")
    d = ""
    for y in (7.4, 10, 12.6, 15.2, 17.8, 20.4, 23, 25.6, 28.2, 30.8):
        x0 = {7.4: 22, 10: 18.6, 12.6: 16.4}.get(y, 15.4 if y < 31 else 16)
        x1 = 44 if y < 13 else (34 if y < 18 else 28)
        if y < 8:
            x1 = 40
        x = x0 + (1.3 if int(y * 10) % 2 else 0)
        while x + 2.6 <= x1:
            d += "M%s %sQ%s %s %s %s" % (f1(x), f1(y), f1(x + 1.3), f1(y + 1.8), f1(x + 2.6), f1(y))
            x += 2.6
    a.path(d, s="#565867", w=0.75)
    a.path("M48 17.8Q43.6 13.6 37 13.8Q29.6 14.2 27.2 20.6", s=OUT, w=3.6)
    a.path("M48 17.8Q43.6 13.6 37 13.8Q29.6 14.2 27.2 20.6", s="#8a5a36", w=2.2)
    a.circ(37.6, 14, 0.9, f=GRADE[1], s=OUT, w=0.6)
    a.path("M20 12Q22.4 7.8 27.4 5.8", s="#ffffff", w=1.5, op=0.6)


def helmet_05(a):
    # 정찰병의 두건: green scout hood with a long back peak and a feather
    a.path("M19.4 8.4Q18 2.4 22.6 0.8Q22 4.6 23.4 8.2Z", f=a.mat("blue"), w=1.2)
    hood_base(a, "scout", "#3d5a2a", peak=True)
    a.path("M48.2 18.2Q43.6 14 37 14.2Q30 14.6 28 20.4", s=OUT, w=3.2)
    a.path("M48.2 18.2Q43.6 14 37 14.2Q30 14.6 28 20.4", s="#8a5a36", w=1.8)
    a.path("M19.6 12.4Q22 8 26.8 6", s="#c8e0a0", w=1.5, op=0.7)


def helmet_06(a):
    # 용사의 투구: heroic winged helm, gold brow, violet gem
    wing = "M18.8 14Q12.6 11.6 8.2 4Q7.6 8 9 10.4Q6.6 10.2 5.2 8.6Q5.6 13 9.4 15Q7.6 15.6 6.4 15.2Q8.6 19.2 18.4 19.6Z"
    a.path(wing, f=a.mat("whitecloth"), w=1.6)
    a.path("M17.6 15Q12 13.4 9.4 10.4M17.4 17.8Q12 17.4 9.2 15", s="#b5bccf", w=0.8)
    helm_base(a, "steel", band="#ffc94a")
    a.path("M44.6 9.2Q48.6 5.6 52 1.6Q52.2 6.4 49.4 9.6Q51.6 9.6 52.8 8.4Q51.6 12.6 47 14.4Z", f=a.mat("whitecloth"), w=1.4)
    gem(a, 38.4, 15.8, 2.2, "purple", "diamond", w=1)
    helm_shine(a)


def helmet_07(a):
    # 미스릴 투구: tall elven mithril helm with a swept point and cheek swoops
    a.path("M17.2 25.6Q15.4 12 24 6Q28 2.8 25 0.8Q34.6 0.4 41 4.6Q47.8 10 47.8 19.6Q40 16.6 32 17.2"
           "Q26.4 17.8 24.2 22.6L24 29.8Q18.6 30 17.2 25.6Z", f=a.mat("mithril"), w=2)
    a.path(BROW, s=OUT, w=3.4)
    a.path(BROW, s="#d7dde8", w=2)
    a.path("M24.2 21.6Q29.4 19.6 31.6 22.4Q28.6 25.2 28.8 31.2Q25.6 30 24 29.6Z", f=a.mat("silver"), w=1.4)
    a.path("M27 3.4Q33 3 38.4 6.8", s="#6f9cba", w=1)
    gem(a, 38.6, 15.4, 1.8, "purple", "drop", w=0.9)
    helm_shine(a)


def helmet_08(a):
    # 바람의 두건: light wind hood trailing two long ribbons
    a.path("M18 27Q10 27.6 3.6 24.6Q6.4 28.6 11.4 30.2Q6.2 31.6 1.6 31Q6 34.6 17.4 32.4Z", f=a.mat("wind"), w=1.5)
    a.path("M17 22.6Q9.6 21 4.2 16.6Q5.6 21.6 10.2 23.6Q7 24.6 4 24Q8 27.4 17.2 26.2Z", f=a.mat("whitecloth"), w=1.5)
    hood_base(a, "wind", "#3a9478")
    a.path("M35 3.2Q26.4 8 22.6 17.6", s="#3a9478", w=0.9, op=0.8)
    gem(a, 38, 14.4, 1.5, "purple", "diamond", w=0.8)
    a.path("M19.6 12Q22 7.6 27 5.6", s="#ffffff", w=1.6, op=0.8)


def helmet_09(a):
    # 수호자의 투구: gold-and-white guardian helm with a tall fan crest
    a.open("translate(0 2.4)")
    a.path("M18.6 10.4Q17.4 -1.4 30 -1.6Q40.6 -1 42.4 6.2L36 7.6Q34.2 3.4 29.6 3.6Q23 4 23.6 11.6Z", f=a.mat("whitecloth"), w=1.6)
    a.path("M20.6 9.6Q20.6 1.4 29.6 0.8M39.8 4.4Q36.6 0.8 31.6 0.8", s="#b5bccf", w=0.8)
    a.close()
    helm_base(a, "gold", band="#fff0a8")
    a.path(CHEEK, f=a.mat("whitecloth"), w=1.6)
    a.path("M24.6 22.4L29.6 21.4", s="#ffc94a", w=1.2)
    gem(a, 38.4, 15.6, 2.2, "yellow", "round", w=1)
    helm_shine(a)
    twinkle(a, 44.4, 4.4, 1.8, 3)


def helmet_10(a):
    # 화염 비늘 투구: scale helm with a crest of flames
    a.path(xform("M20.8 9.4Q16.4 2.6 20 -0.4Q21.2 3.4 24 4.2Q23.6 -0.8 28.4 -1.6Q27.6 2 30.6 3.6Q31.6 -0.4 36.4 0"
                 "Q34.4 2.4 35.6 4.6L26 8.6Z", lambda x, y: (x, y + 2.4)), f=a.mat("flame"), w=1.5)
    helm_base(a, "ember", band="#ffc94a")
    d = ""
    for y, x0, x1 in ((7.6, 22.4, 43), (10.8, 19.2, 45.4), (14, 18, 44)):
        x = x0
        while x + 3.2 <= x1:
            d += "M%s %sQ%s %s %s %s" % (f1(x), f1(y), f1(x + 1.6), f1(y + 3), f1(x + 3.2), f1(y))
            x += 3.2
    d += "M18 18.6Q19.6 21.4 21.2 18.6M18.8 22.6Q20.4 25.2 22 22.6"
    a.path(d, s="#c2493f", w=0.9)
    gem(a, 38.4, 15.8, 2, "yellow", "diamond", w=0.9)
    helm_shine(a)
    twinkle(a, 40.2, 2.6, 1.7, 3)


def helmet_11(a):
    # 현자의 서클릿: thin golden circlet across the brow, hair stays visible
    a.path("M18.4 15.6Q29.6 21.2 46.6 16.4", s=OUT, w=4)
    a.path("M18.4 15.6Q29.6 21.2 46.6 16.4", s=a.mat("gold"), w=2.4)
    a.path("M19.6 15.6Q30 20.2 45.6 16", s="#fff0a8", w=0.7, op=0.9)
    for x in (27, 33.6):
        a.circ(x, 18.6 if x == 27 else 19, 0.9, f=a.mat("purple"), w=0.6)
    a.path("M36.8 18.6L39.6 13.2L42.4 18.2Z", f=a.mat("gold"), w=1.1)
    gem(a, 39.6, 17.8, 2.2, "yellow", "hex", w=1)
    twinkle(a, 43.6, 11.6, 1.8, 3)


def helmet_12(a):
    # 심판자의 투구: tall silver great-helm crowned with a fan of golden rays
    glow(a, 22, 10, 13, 10, col=GRADE[4], op=0.4)
    for ang, ln in ((-200, 14.6), (-178, 15.6), (-156, 15.6), (-134, 15), (-112, 14.2)):
        r = math.radians(ang)
        x0, y0 = 25 + 7 * math.cos(r), 15 + 7 * math.sin(r)
        x1, y1 = 25 + ln * math.cos(r), 15 + ln * math.sin(r)
        px, py = -math.sin(r) * 2.2, math.cos(r) * 2.2
        a.poly([(x0 - px, y0 - py), (x1, y1), (x0 + px, y0 + py)], f=a.mat("gold"), w=1.2)
    a.path("M17.2 25.6Q15.4 6.4 31 2.6Q47.6 3.2 47.8 19.6Q40 16.6 32 17.2Q26.4 17.8 24.2 22.6L24 29.8Q18.6 30 17.2 25.6Z",
           f=a.mat("silver"), w=2)
    a.path(BROW, s=OUT, w=3.6)
    a.path(BROW, s="#ffc94a", w=2.2)
    a.path(CHEEK, f=a.mat("silver"), w=1.6)
    a.path("M31.2 3Q30 9 31 17", s="#ffc94a", w=1.4)
    gem(a, 38.4, 15.4, 2.2, "orange", "diamond", w=1)
    helm_shine(a)
    twinkle(a, 45, 5, 1.8, 4)


def helmet_13(a):
    # 용비늘 투구: dragon-scale helm with two great swept horns
    horn = "M22.6 9.6Q14 7.4 9.6 1Q8.2 6.4 12.6 11Q16.4 14.6 21.4 14.4Z"
    a.path(horn, f=a.mat("bone"), w=1.6)
    a.path("M11.8 4.8L13.8 5.6M10.8 7.8L13.2 8.4", s="#b3a587", w=0.9)
    helm_base(a, "dragon", band="#ff8a3d")
    d = ""
    for y, x0, x1 in ((7.4, 23, 42), (10.6, 19.8, 45), (13.8, 18.4, 44.6)):
        x = x0
        while x + 3.3 <= x1:
            d += "M%s %sQ%s %s %s %s" % (f1(x), f1(y), f1(x + 1.65), f1(y + 3), f1(x + 3.3), f1(y))
            x += 3.3
    a.path(d, s="#5a1320", w=0.9)
    a.path("M38 6.2Q42 1.6 47.4 0.8Q45.6 5.2 42.2 8.6Z", f=a.mat("bone"), w=1.4)
    glow(a, 38.4, 15.6, 4.4, col=GRADE[4], op=0.6)
    gem(a, 38.4, 15.6, 2, "orange", "diamond", w=0.9)
    helm_shine(a)


def helmet_14(a):
    # 밤그림자 두건: deep night cowl with a face mask and violet trim
    hood_base(a, "nightcloth", "#7a62a8", peak=True)
    a.path("M29.2 26Q37 27.8 45 25.4Q44.2 31.4 39.2 33.4Q34 34.8 31.2 34.2Q28.6 30.2 29.2 26Z", f=a.mat("shadow"), w=1.6)
    a.path("M30 28.2Q37 29.8 44.2 27.6", s="#7a62a8", w=0.9)
    a.path("M35 3.2Q26.4 8 22.6 17.6", s="#1a1430", w=0.9)
    glow(a, 38, 14.2, 4, col=GRADE[4], op=0.6)
    gem(a, 38, 14.2, 1.6, "orange", "diamond", w=0.8)
    a.path("M19.6 12Q22 7.6 27 5.6", s="#a58fcf", w=1.5, op=0.7)
    twinkle(a, 7, 3, 1.6, 4)


def helmet_15(a):
    # 불멸의 투구: grand gold helm with a crimson plume, gold wing and blazing gem
    a.path("M30.4 3.6Q26 -1.6 16.4 0.4Q9 2.6 6.6 10.2Q5.6 14.6 7 19Q9 13 14 11.4Q10.2 15.6 11 20.4Q15.4 13.4 22.6 11.2Z",
           f=a.mat("crimson"), w=1.7)
    a.path("M14 5.8Q9.4 8.6 8.4 13.4", s="#ff9a9a", w=1, op=0.8)
    helm_base(a, "gold", band="#ff4d5e")
    a.path(CHEEK, f=a.mat("gold"), w=1.6)
    a.path("M28 3.6Q31.6 -0.8 35.8 3.6L34.6 16.8H29.6Z", f=a.mat("velvet"), w=1.5)
    a.path("M44.2 10.4Q48 6.6 52.6 4.6Q52 8.6 49.4 10.6Q51.6 10.8 53 10Q51 13.6 46.8 14.8Z", f=a.mat("whitecloth"), w=1.4)
    glow(a, 39.6, 14.6, 5.2, col=GRADE[5], op=0.65)
    gem(a, 39.6, 14.6, 2.3, "red", "diamond", w=1)
    helm_shine(a)
    twinkle(a, 46.4, 2.6, 2, 5)
    twinkle(a, 4.6, 22, 1.5, 5)


def helmet_16(a):
    # 황혼의 투구: violet dusk helm rising into amber crescent horns
    glow(a, 32, 4, 16, 8, col=GRADE[5], op=0.35)
    horn = "M23.6 10.4Q15 9.4 13 1Q18.6 4 24.4 4.4Z"
    a.path(horn, f=a.mat("amber"), w=1.5)
    a.path("M39 5.4Q44.6 4.6 48 0.8Q49.6 7 42.8 9.8Z", f=a.mat("amber"), w=1.5)
    helm_base(a, "dusk", band="#ffc46b")
    a.path("M30.6 3.8Q29.4 10 30.6 17", s="#2f1f5c", w=1.1)
    a.path(CHEEK, f=a.mat("dusk"), w=1.6)
    a.path(crescent(38.4, 14.8, 3, 39.8, 13.8, 2.5), f=a.mat("amber"), w=0.9)
    gem(a, 39.2, 15.4, 1.2, "red", "round", w=0.6)
    helm_shine(a)
    twinkle(a, 13.4, 6, 1.6, 5)
    twinkle(a, 47, 12, 1.5, 5)


def helmet_17(a):
    # 여명의 관: radiant dawn crown over a white cap, red jewels
    glow(a, 32, 6, 18, 11, col=GRADE[5], op=0.4)
    for ang in range(-160, -15, 24):
        r = math.radians(ang)
        a.path("M%s %sL%s %s" % (f1(32 + 11 * math.cos(r)), f1(12 + 7 * math.sin(r)),
                                 f1(32 + 17 * math.cos(r)), f1(12 + 10.5 * math.sin(r))), s="#ffe6a8", w=1.4, op=0.8)
    a.path("M17.6 23.4Q16.4 8.4 32 6.6Q47.4 7 47.6 19.6Q40 17 32 17.6Q26 18.2 23.8 22.6L23.6 28.6Q18.8 28.8 17.6 23.4Z",
           f=a.mat("whitecloth"), w=2)
    pts = [(18.4, 17), (18.4, 12.6), (20.6, 8.4), (23.4, 11.4), (27, 4.4), (30.4, 10.2), (34.6, 3.4), (37.8, 10.4),
           (41.6, 5), (43.6, 11.6), (47.2, 8.6), (47.4, 17.4), (40, 16), (32, 17), (24, 18.6)]
    a.poly(pts, f=a.mat("gold"), w=1.6)
    a.path("M18.6 15.8Q32 19.6 47.2 15.6", s="#c0821e", w=1)
    for x, y in ((27, 4.4), (34.6, 3.4), (41.6, 5), (20.6, 8.4)):
        a.circ(x, y, 1.1, f=a.mat("holy"), w=0.7)
    gem(a, 35, 13.2, 2, "red", "diamond", w=0.9)
    gem(a, 27.6, 14, 1.3, "red", "round", w=0.7)
    gem(a, 42, 13, 1.3, "red", "round", w=0.7)
    twinkle(a, 12, 6, 1.8, 5)
    twinkle(a, 50, 3, 1.7, 5)


HELMETS = [helmet_00, helmet_01, helmet_02, helmet_03, helmet_04, helmet_05, helmet_06, helmet_07, helmet_08,
           helmet_09, helmet_10, helmet_11, helmet_12, helmet_13, helmet_14, helmet_15, helmet_16, helmet_17]


def draw_helmet(a, i):
    HELMETS[i](a)


# ================================================================ slot 4: gloves (icons, 64x64, centred)
# A right glove seen from the back, fingers up, thumb to the left, cuff at the bottom.
FINGERS = [(24.8, 11.6), (30.6, 9), (36.4, 10.4), (41.8, 14.4)]  # (x, top y)
PALM = "M20.4 27.4Q20.2 24 23.4 24H43.4Q46.2 24 45.9 27.4L45.1 40Q44.6 44.4 40.6 44.8H25Q21 44.4 20.8 40Z"


def capsule(x0, y0, x1, y1, r):
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln * r, dx / ln * r
    return "M%s %sL%s %sA%s %s 0 0 0 %s %sL%s %sA%s %s 0 0 0 %s %sZ" % (
        f1(x0 + nx), f1(y0 + ny), f1(x1 + nx), f1(y1 + ny), f1(r), f1(r), f1(x1 - nx), f1(y1 - ny),
        f1(x0 - nx), f1(y0 - ny), f1(r), f1(r), f1(x0 + nx), f1(y0 + ny))


def glove_hand(a, mat, fingers="full", thumb=True, fat=0.0, tipmat=None, palm_lines=None):
    m = a.mat(mat)
    r = 2.8 + fat
    if thumb:
        a.path(capsule(22, 36.4, 14.2 - fat, 26.4, 3.2 + fat), f=m, w=2)
    for k, (x, top) in enumerate(FINGERS):
        x = x + (k - 1.5) * fat * 0.6
        if fingers == "fingerless":
            a.path(capsule(x, top + r + 1.6, x, 27, r - 0.2), f=a.mat("skin"), w=1.8)
            a.path(capsule(x, top + r + 7.4, x, 27, r), f=m, w=1.8)
        else:
            a.path(capsule(x, top + r + fat, x, 27, r), f=m, w=2)
        if fingers == "plated":
            for fy in (top + 6.4, top + 11):
                a.path("M%s %sQ%s %s %s %s" % (f1(x - r + 0.5), f1(fy), f1(x), f1(fy + 1.4), f1(x + r - 0.5), f1(fy)),
                       s=OUT, w=1, op=0.8)
        if fingers == "claw":
            a.poly([(x - 2, top + 3.4), (x + 0.6, top - 3), (x + 2.2, top + 3.2)], f=a.mat(tipmat or "bone"), w=1.2)
    if thumb and fingers == "fingerless":
        a.path(capsule(17.4, 30.4, 14.2, 26.4, 3.2), f=a.mat("skin"), w=1.8)
        a.path(capsule(22, 36.4, 17.2, 30.2, 3.2), f=m, w=1.8)
    if thumb and fingers == "claw":
        a.poly([(11.4, 27.4), (11.4, 20.6), (15.6, 24)], f=a.mat(tipmat or "bone"), w=1.2)
    a.path(PALM, f=m, w=2)
    if palm_lines:
        a.path("M26.4 28V38M32.6 27.4V38.6M38.8 28V38", s=palm_lines, w=1, op=0.8)


def glove_shine(a, fingers=True):
    a.path("M23.4 27.2Q24.6 25.6 27.6 25.6", s="#ffffff", w=1.5, op=0.7)
    if fingers:
        a.path("M29.4 13.6V19.4", s="#ffffff", w=1.2, op=0.55)


def cuff_band(a, mat, y0=43, y1=51.6, trim=None):
    a.path("M21.6 %sH44.4Q45.8 %s 45.6 %sL45.2 %sQ33 %s 20.8 %sL20.4 %sQ20.2 %s 21.6 %sZ" % (
        f1(y0), f1(y0), f1(y0 + 1.6), f1(y1), f1(y1 + 2.2), f1(y1), f1(y0 + 1.6), f1(y0), f1(y0)), f=a.mat(mat), w=2)
    if trim:
        a.path("M21 %sQ33 %s 45.2 %s" % (f1(y1 - 2), f1(y1 + 0.2), f1(y1 - 2)), s=trim, w=1.2)


def cuff_flare(a, mat, y0=42.6, y1=56.4, spread=4.4, trim=None):
    a.path("M22 %sH44Q45.6 %s 45.8 %sL%s %sQ33 %s %s %sL20.2 %sQ20.4 %s 22 %sZ" % (
        f1(y0), f1(y0), f1(y0 + 1.6), f1(45.8 + spread), f1(y1), f1(y1 + 3.2), f1(20.2 - spread), f1(y1),
        f1(y0 + 1.6), f1(y0), f1(y0)), f=a.mat(mat), w=2)
    if trim:
        a.path("M%s %sQ33 %s %s %s" % (f1(20.2 - spread + 0.9), f1(y1 - 2), f1(y1 + 1.2), f1(45.8 + spread - 0.9),
                                         f1(y1 - 2)), s=trim, w=1.5)


def gloves_00(a):
    # 가죽 장갑: plain leather glove, stitched back, band cuff
    glove_hand(a, "leather", palm_lines="#5e3b22")
    cuff_band(a, "darkleather", trim="#a07448")
    glove_shine(a)


def gloves_01(a):
    # 천 장갑: a linen mitten with a striped knit cuff
    a.path(capsule(22, 36.4, 14.4, 26.8, 3.3), f=a.mat("linen"), w=2)
    a.path("M20.6 40V21Q20.6 9.4 32.6 9.4Q44.8 9.4 44.8 21V40Q44.4 44.6 40.2 44.8H25.2Q20.8 44.6 20.6 40Z",
           f=a.mat("linen"), w=2)
    a.path("M26 16Q28 12.6 32 12.2", s="#ffffff", w=1.6, op=0.7)
    a.path("M32.6 10V30", s="#a89876", w=0.9, op=0.7)
    cuff_band(a, "quilt", y0=42.6, y1=52.6)
    for x in range(23, 45, 3):
        a.path("M%s 44.4V%s" % (f1(x), f1(51.2 + (0.8 if 26 < x < 40 else 0))), s="#8c734f", w=0.9)


def gloves_02(a):
    # 일꾼의 장갑: thick work glove, stubby fingers, stitched patch, wide flared cuff
    glove_hand(a, "leather", fat=0.8)
    a.rect(27, 29, 11, 9, rx=1.6, f=a.mat("darkleather"), w=1.4)
    a.path("M28.6 30.6H36.4M28.6 36.4H36.4", s="#c99a63", w=0.8, op=0.9)
    cuff_flare(a, "wood", spread=5.4, trim="#5e3a1f")
    glove_shine(a)


def gloves_03(a):
    # 사슬 장갑: mail glove with a steel knuckle plate and a leather cuff
    glove_hand(a, "stone")
    d = ""
    for y in (28, 30.4, 32.8, 35.2, 37.6, 40):
        x = 22.4 + (1.3 if int(y * 10) % 20 else 0)
        while x + 2.6 <= 44:
            d += "M%s %sQ%s %s %s %s" % (f1(x), f1(y), f1(x + 1.3), f1(y + 1.8), f1(x + 2.6), f1(y))
            x += 2.6
    for fx, top in FINGERS:
        for y in range(int(top + 5), 26, 3):
            d += "M%s %sQ%s %s %s %s" % (f1(fx - 2), f1(y), f1(fx), f1(y + 1.6), f1(fx + 2), f1(y))
    a.path(d, s="#565867", w=0.8)
    a.path("M21.4 23.4Q33 20.4 45.2 23.4L45 28Q33 25.4 21.2 28Z", f=a.mat("steel"), w=1.6)
    cuff_band(a, "darkleather", trim=GRADE[1])
    a.path("M23.4 23.4Q25.6 22.4 29 22.2", s="#ffffff", w=1.2, op=0.8)


def gloves_04(a):
    # 궁수의 장갑: fingerless archer's glove with a buckled wrist strap
    glove_hand(a, "leather", fingers="fingerless")
    cuff_band(a, "darkleather", y0=42.6, y1=52)
    a.path("M20.6 46.6Q33 49.2 45.4 46.6", s=OUT, w=3.6)
    a.path("M20.6 46.6Q33 49.2 45.4 46.6", s=GRADE[1], w=2)
    a.rect(35.4, 45.4, 4, 4, rx=0.8, f=a.mat("steel"), w=1.1)
    glove_shine(a, fingers=False)


def gloves_05(a):
    # 가죽 손목보호대: a leather bracer laced over the wrist (no fingers)
    a.ell(32, 13.6, 11.4, 4, f=a.mat("darkleather"), w=2)
    a.ell(32, 13.6, 8.4, 2.4, f="#3b2619", s=None)
    a.path("M20.6 13.6L22.6 51Q32 56 41.4 51L43.4 13.6Q32 19.2 20.6 13.6Z", f=a.mat("leather", "lr"), w=2)
    for y in (22, 31, 40):
        a.path("M21.4 %sQ32 %s 42.6 %s" % (f1(y), f1(y + 4.6), f1(y)), s=OUT, w=4.2)
        a.path("M21.4 %sQ32 %s 42.6 %s" % (f1(y), f1(y + 4.6), f1(y)), s="#7a5538", w=2.6)
        a.rect(34.6, y + 0.9, 3.6, 3.6, rx=0.6, f=a.mat("bronze"), w=1)
    a.path("M26 18.4V49M38 18.4V49", s=GRADE[1], w=0.9, op=0.8)
    a.path("M24.4 19.6Q24.6 33 25.4 47", s="#ffffff", w=1.4, op=0.45)


def gloves_06(a):
    # 미스릴 건틀릿: plated mithril gauntlet, knuckle plate, flared cuff with a violet gem
    glove_hand(a, "mithril", fingers="plated")
    a.path("M21.2 23.2Q33 19.8 45.4 23.2L45.2 29Q33 26 21 29Z", f=a.mat("silver"), w=1.6)
    for x in (25.4, 31.2, 37, 42.2):
        a.circ(x, 25.2 + (0.4 if x in (25.4, 42.2) else 0), 0.8, f="#6f9cba", s=None)
    cuff_flare(a, "mithril", trim="#6f9cba")
    gem(a, 33, 50, 2.4, "purple", "diamond", w=1)
    glove_shine(a)


def gloves_07(a):
    # 사냥꾼의 장갑: hunter's leather glove with a shaggy fur cuff and a fang charm
    glove_hand(a, "leather", palm_lines="#5e3b22")
    fur = blob(33, 48.6, 14.6, 6.2, n=16, jitter=0.16, seed=7)
    a.path(fur, f=a.mat("fur_white"), w=2)
    a.path("M23 47Q25 49.6 24 51.4M29 46.8Q31 49.8 30.4 52M37 46.8Q38.8 49.6 38.4 52M42.6 47.6Q44 49.4 43.6 51",
           s="#a9aec0", w=1)
    a.path("M41 52Q42.6 57.6 40 59.6Q39.6 56 41 52Z", f=a.mat("bone"), w=1.2)
    a.circ(41.4, 51.6, 1, f=GRADE[2], s=OUT, w=0.6)
    glove_shine(a)


def gloves_08(a):
    # 바람의 장갑: light green glove with a feathered wing on the cuff
    wing = ("M44 48Q50 44 55.6 36Q56.2 40.2 54.6 42Q57.4 41.6 58.8 40Q58 44.4 55 46Q57.2 46.4 58.4 45.6"
            "Q56.6 50.4 50 51.6Q47 52.2 44 51.6Z")
    a.path(wing, f=a.mat("whitecloth"), w=1.6)
    a.path("M46.4 49Q51.6 46 54.6 42M46.8 50.6Q52 49.4 55 46", s="#b5bccf", w=0.8)
    glove_hand(a, "wind")
    cuff_band(a, "wind", trim="#3a9478")
    gem(a, 33, 47.4, 1.9, "purple", "diamond", w=0.9)
    glove_shine(a)


def gloves_09(a):
    # 화염 건틀릿: red-gold gauntlet with flames licking up from the knuckles
    glow(a, 33, 20, 18, 16, col="#ff8a3d", op=0.35)
    for x, h in ((23, 7), (31, 9.6), (39.4, 8), (45.6, 5.6)):
        a.path("M%s 24Q%s %s %s %sQ%s %s %s 24Z" % (f1(x - 3), f1(x - 3.4), f1(22 - h * 0.5), f1(x + 1), f1(24 - h - 10),
                                                   f1(x + 0.6), f1(20 - h * 0.4), f1(x + 3)), f=a.mat("flame"), w=1.3)
    glove_hand(a, "ember", fingers="plated")
    a.path("M21.2 23.2Q33 19.8 45.4 23.2L45.2 29Q33 26 21 29Z", f=a.mat("gold"), w=1.6)
    cuff_flare(a, "gold", trim="#c0821e")
    gem(a, 33, 50, 2.4, "yellow", "diamond", w=1)
    glove_shine(a)
    twinkle(a, 50, 17, 1.8, 3)


def gloves_10(a):
    # 암살자의 장갑: dark glove with a hidden blade springing up from the wrist
    a.path("M44.8 40L50.6 6.4L52.8 8.2L48.6 41.4Z", f=a.mat("steel"), w=1.6)
    a.path("M50.4 10L47.2 38", s="#ffffff", w=0.8, op=0.9)
    glove_hand(a, "shadow", fingers="fingerless")
    cuff_band(a, "nightcloth", trim="#7a62a8")
    a.rect(42.4, 38.6, 6, 6.6, rx=1.2, f=a.mat("darkstone"), w=1.3)
    gem(a, 33, 47.4, 1.9, "yellow", "diamond", w=0.9)
    twinkle(a, 52.4, 5, 1.8, 3)
    a.path("M23.4 27.2Q24.6 25.6 27.6 25.6", s="#a58fcf", w=1.4, op=0.7)


def gloves_11(a):
    # 질풍의 장갑: teal gale glove, swirl marks, ribbons streaming from the cuff
    for d in ("M21 47Q13 46 6.6 50.6Q12.6 50 15.2 51.6Q11 54 8.6 58Q15.6 53.8 21.4 52Z",):
        a.path(d, f=a.mat("gale"), w=1.5)
    a.path("M21.2 49.6Q15 55.6 13.8 61.6Q18.8 56.6 21.8 53.6Z", f=a.mat("whitecloth"), w=1.4)
    glove_hand(a, "gale")
    a.path("M26 36Q26 30.6 31.4 30.6Q35.8 30.8 35.4 34.6Q35 37.4 32 37.2Q29.8 37 30.2 34.8", s="#9ff0f0", w=1.4)
    a.path("M37 38.4Q41 38 42.6 34", s="#9ff0f0", w=1.2)
    cuff_band(a, "whitecloth", trim="#35b8c4")
    gem(a, 33, 47.4, 1.9, "yellow", "diamond", w=0.9)
    glove_shine(a)
    twinkle(a, 49, 13, 1.7, 3)


def gloves_12(a):
    # 용비늘 건틀릿: dragon-scale gauntlet with bone talons and a spiked cuff
    glow(a, 33, 30, 22, 24, col=GRADE[4], op=0.3)
    for x in (20, 26, 33, 40, 46):
        a.poly([(x - 2.4, 45), (x - 0.4 + (x - 33) * 0.12, 38.6), (x + 2.4, 45)], f=a.mat("bone"), w=1.2)
    glove_hand(a, "dragon", fingers="claw")
    d = ""
    for y, x0, x1 in ((28, 22, 44), (31.6, 22.8, 43.8), (35.2, 22, 44), (38.8, 23.2, 43.2)):
        x = x0 + (1.7 if y in (31.6, 38.8) else 0)
        while x + 3.4 <= x1 + 0.1:
            d += "M%s %sQ%s %s %s %s" % (f1(x), f1(y), f1(x + 1.7), f1(y + 3), f1(x + 3.4), f1(y))
            x += 3.4
    a.path(d, s="#5a1320", w=0.9)
    cuff_flare(a, "dragon", trim="#ff8a3d")
    gem(a, 33, 50, 2.4, "orange", "diamond", w=1)
    glove_shine(a)
    twinkle(a, 13, 14, 1.8, 4)


def gloves_13(a):
    # 심판자의 장갑: white-and-gold glove, long flared cuff bearing a sun seal
    glow(a, 33, 50, 14, 9, col=GRADE[4], op=0.45)
    glove_hand(a, "whitecloth", palm_lines="#b5bccf")
    a.path("M21.2 23.6Q33 20.6 45.4 23.6L45.3 26.4Q33 23.6 21.1 26.4Z", f=a.mat("gold"), w=1.3)
    cuff_flare(a, "gold", y0=42, y1=58, spread=6, trim="#c0821e")
    a.poly(star_pts(33, 50.4, 5.4, 2.6, 8), f=a.mat("holy"), w=1)
    gem(a, 33, 50.4, 2.2, "orange", "round", w=0.9)
    glove_shine(a)
    twinkle(a, 50, 38, 1.8, 4)


def gloves_14(a):
    # 밤그림자 장갑: long night glove bound with violet straps, trailing shadow
    a.path("M20.6 44Q12 46 9 40Q8 46 12.8 49.6Q8.6 52 6 50.6Q9.2 56.6 20.8 54Z", f=GRADE[2], s=None, op=0.4)
    glove_hand(a, "shadow", palm_lines="#7a62a8")
    a.path("M21 43L21.8 60Q33 63.6 44.2 60L45 43Z", f=a.mat("nightcloth"), w=2)
    for y in (47, 53.6):
        a.path("M21.2 %sQ33 %s 44.8 %s" % (f1(y), f1(y + 3), f1(y)), s=OUT, w=3.6)
        a.path("M21.2 %sQ33 %s 44.8 %s" % (f1(y), f1(y + 3), f1(y)), s="#7a62a8", w=2)
    glow(a, 33, 36, 5, col=GRADE[4], op=0.6)
    a.path(crescent(33, 35.4, 3.6, 34.8, 34.2, 3), f=a.mat("orange"), w=1)
    twinkle(a, 47, 16, 1.8, 4)
    a.path("M23.4 27.2Q24.6 25.6 27.6 25.6", s="#a58fcf", w=1.4, op=0.7)


def gloves_15(a):
    # 황혼의 건틀릿: violet plate gauntlet, amber crescent knuckle spikes, flared cuff
    glow(a, 33, 32, 24, 26, col=GRADE[5], op=0.35)
    glove_hand(a, "dusk", fingers="plated")
    for x in (25.4, 31.2, 37, 42.4):
        a.path("M%s 25.2Q%s 18.6 %s 16.4Q%s 21 %s 25.6Z" % (f1(x - 2.4), f1(x - 2.6), f1(x + 1.6), f1(x + 0.4),
                                                           f1(x + 2.2)), f=a.mat("amber"), w=1.2)
    a.path("M21.2 23.2Q33 19.8 45.4 23.2L45.2 29Q33 26 21 29Z", f=a.mat("dusk"), w=1.6)
    a.path("M21.6 27.4Q33 24.6 44.8 27.4", s="#ffc46b", w=1)
    cuff_flare(a, "dusk", trim="#ffc46b")
    a.path(crescent(33, 50, 3.8, 34.8, 48.6, 3.2), f=a.mat("amber"), w=1)
    gem(a, 34.2, 50.6, 1.3, "red", "round", w=0.6)
    glove_shine(a)
    twinkle(a, 50, 12, 2, 5)
    twinkle(a, 13, 44, 1.6, 5)


def gloves_16(a):
    # 불멸의 장갑: gold-and-crimson glove, a wing on each side of the cuff, blazing gem
    glow(a, 33, 36, 24, 26, col=GRADE[5], op=0.35)
    wing = "M20.6 46Q13 44 8 36.6Q7.6 41 9.2 43Q6.4 42.6 5 41Q6 46 10 48Q7.6 48.4 6.4 47.6Q9 52 20.6 52Z"
    a.path(wing, f=a.mat("whitecloth"), w=1.5)
    a.path(mx(wing, 33), f=a.mat("whitecloth"), w=1.5)
    glove_hand(a, "velvet")
    a.path("M21.2 23.4Q33 20.4 45.4 23.4L45.3 26.6Q33 23.6 21.1 26.6Z", f=a.mat("gold"), w=1.3)
    cuff_band(a, "gold", y0=42.6, y1=53.4, trim="#c0821e")
    glow(a, 33, 48, 6, col="#ffe6a8", op=0.7)
    gem(a, 33, 48, 2.6, "red", "diamond", w=1)
    glove_shine(a)
    twinkle(a, 51, 14, 2, 5)
    twinkle(a, 8, 30, 1.6, 5)


def gloves_17(a):
    # 여명의 장갑: white glove before a golden sunburst, gold rings on the fingers
    glow(a, 33, 28, 26, col=GRADE[5], op=0.4)
    a.poly(star_pts(33, 26, 27, 17, 12, rot=-75), f=a.mat("holy"), w=1.4)
    glove_hand(a, "whitecloth")
    for x, top in FINGERS[1:3]:
        a.path("M%s %sQ%s %s %s %s" % (f1(x - 2.8), f1(top + 12), f1(x), f1(top + 13.6), f1(x + 2.8), f1(top + 12)),
               s=a.mat("gold"), w=2)
    cuff_band(a, "gold", trim="#c0821e")
    gem(a, 33, 47.4, 2.3, "red", "round", w=1)
    glove_shine(a)
    twinkle(a, 53, 50, 1.8, 5)
    twinkle(a, 11, 12, 1.6, 5)


GLOVES = [gloves_00, gloves_01, gloves_02, gloves_03, gloves_04, gloves_05, gloves_06, gloves_07, gloves_08,
          gloves_09, gloves_10, gloves_11, gloves_12, gloves_13, gloves_14, gloves_15, gloves_16, gloves_17]


# ================================================================ slot 5: rings (icons, 64x64, centred)
RC = (32, 41.5)  # band centre
RR = (13.6, 12.6)  # band radii


def band(a, mat, w=5.0, rx=RR[0], ry=RR[1], cx=RC[0], cy=RC[1]):
    a.ell(cx, cy, rx, ry, f=None, s=OUT, w=w + 3.4)
    a.ell(cx, cy, rx, ry, f=None, s=a.mat(mat), w=w)
    a.path("M%s %sA%s %s 0 0 0 %s %s" % (f1(cx + rx * 0.5), f1(cy + ry * 0.866), f1(rx), f1(ry),
                                          f1(cx + rx * 0.966), f1(cy - ry * 0.26)), s=OUT, w=w * 0.35, op=0.35)
    a.path("M%s %sA%s %s 0 0 1 %s %s" % (f1(cx - rx * 0.94), f1(cy + ry * 0.34), f1(rx), f1(ry),
                                          f1(cx - rx * 0.34), f1(cy - ry * 0.94)), s="#ffffff", w=max(w * 0.28, 1), op=0.65)


def collet(a, mat, y=27.6, w=5.4, h=5):
    a.path("M%s %sL%s %sL%s %sL%s %sZ" % (f1(32 - w / 2), f1(y), f1(32 + w / 2), f1(y), f1(32 + w / 2 - 1.4),
                                           f1(y + h), f1(32 - w / 2 + 1.4), f1(y + h)), f=a.mat(mat), w=1.5)


def prongs(a, cx, cy, r, mat):
    """claws gripping the stone's rim from below"""
    for s_ in (-1, 1):
        a.path(capsule(cx + s_ * r * 0.72, cy + r * 0.95, cx + s_ * r * 0.98, cy - r * 0.1, 0.95), f=a.mat(mat), w=0.9)


def ring_00(a):
    # 구리 반지: a plain copper band with two engraved lines
    band(a, "copper", w=6.4)
    a.path("M20.8 38Q24 28.4 32 28.2", s="#83452a", w=0.8, op=0.8)
    a.path("M43.2 45Q40 54.6 32 54.8", s="#83452a", w=0.8, op=0.8)


def ring_01(a):
    # 나무 반지: a thick carved wooden ring with a sprouting leaf
    band(a, "wood", w=7.6)
    a.path("M21.4 36Q23 31 27 29.4M40 53.4Q44.4 50 45.4 45M19.8 44Q20.4 48 23 51", s="#5e3a1f", w=0.9)
    a.path("M32 28.2Q31.6 23.6 33.6 20.6", s="#3c6233", w=1.6)
    a.path("M33.4 21.2Q38 14.6 44.4 16Q41.8 22.6 33.4 21.2Z", f=a.mat("leaf"), w=1.4)
    a.path("M33.4 21.2Q26.6 17.2 23.8 20.6Q27.8 24.2 33 22.6Z", f=a.mat("leaf"), w=1.3)
    a.path("M35 20.6Q39 18.4 42 17", s="#3c6233", w=0.8)


def ring_02(a):
    # 돌 반지: a chunky grey stone band topped with a rough rock
    band(a, "darkstone", w=6.6)
    a.path(blob(32, 24.6, 8.4, 6.6, n=9, jitter=0.14, seed=4), f=a.mat("stone"), w=1.8)
    a.path("M27.4 22.6Q29 20 32 19.6M35 27Q37.6 26.4 38.4 24", s="#565867", w=0.9)
    a.path("M27.8 22Q29.4 19.6 32.4 19.2", s="#ffffff", w=1.3, op=0.55)


def ring_03(a):
    # 은 반지: slim silver band, a small blue stone in four prongs
    band(a, "silver", w=4.2)
    collet(a, "silver", y=27, w=5, h=3.6)
    gem(a, 32, 23.8, 4.2, "blue", "round", w=1.2)
    prongs(a, 32, 23.8, 4.2, "silver")


def ring_04(a):
    # 청동 반지: bronze signet ring, flat oval face with a blue star inlay
    band(a, "bronze", w=5.4)
    a.path("M24 30.4L26 25.4H38L40 30.4Q32 33.6 24 30.4Z", f=a.mat("bronze"), w=1.6)
    a.ell(32, 22.4, 10.4, 5.4, f=a.mat("bronze"), w=1.8)
    a.ell(32, 22.4, 7.8, 3.6, f="#84512a", s=None, op=0.6)
    a.poly(star_pts(32, 22.4, 3.4, 1.4, 5), f=a.mat("blue"), w=0.9)
    a.path("M24 20.6Q27 18 31 17.8", s="#ffffff", w=1.1, op=0.7)


def ring_05(a):
    # 수정 반지: silver band carrying a tall crystal point
    band(a, "silver", w=4.2)
    collet(a, "silver", y=27.6, w=8, h=3.6)
    a.poly([(27.2, 28), (27.2, 14), (32, 6), (36.8, 14), (36.8, 28)], f=a.mat("crystal", "lr"), w=1.5)
    a.path("M32 6V28M27.2 14H36.8", s="#94b6e0", w=0.9)
    a.path("M28.8 15.6V26", s="#ffffff", w=1.2, op=0.9)
    a.circ(35, 10.6, 0.8, f=GRADE[1], s=None)


def ring_06(a):
    # 금 반지: a broad gold band set with a row of three violet stones
    band(a, "gold", w=7.4)
    a.path("M22.4 46.6Q24.4 50 27 48.6Q29.6 52.4 32 50.8Q34.4 52.4 37 48.6Q39.6 50 41.6 46.6", s="#c0821e", w=0.9)
    for x, y, r in ((24.6, 31.6, 2.3), (32, 28.4, 2.8), (39.4, 31.6, 2.3)):
        gem(a, x, y, r, "purple", "round", w=1)


def ring_07(a):
    # 루비 반지: gold band, a large round ruby in a crown of prongs
    band(a, "gold", w=5)
    collet(a, "gold", y=27, w=9, h=4)
    gem(a, 32, 20.6, 7.4, "crimson", "round", w=1.6)
    a.poly([(32, 14.8), (36.4, 18.4), (34.6, 24.6), (29.4, 24.6), (27.6, 18.4)], f="#ff9a9a", s=None, op=0.45)
    prongs(a, 32, 20.6, 7.4, "gold")
    a.circ(29.6, 17.6, 1.4, f="#ffffff", s=None, op=0.85)


def ring_08(a):
    # 사파이어 반지: silver band, an oval sapphire in a halo of pearls
    band(a, "silver", w=5)
    for k in range(12):
        ang = math.radians(k * 30)
        a.circ(32 + 8.2 * math.cos(ang), 20.4 + 9.8 * math.sin(ang), 1.5, f=a.mat("fur_white"), w=0.9)
    gem(a, 32, 20.4, 8.2, "royal", "oval", w=1.6)
    a.path("M29.4 15Q30.6 13.6 32.4 13.4", s="#ffffff", w=1.2, op=0.8)


def ring_09(a):
    # 에메랄드 반지: gold band, a step-cut emerald held in four claws
    band(a, "gold", w=5)
    glow(a, 32, 20, 13, col=GRADE[3], op=0.35)
    a.poly([(26, 12.4), (38, 12.4), (41, 15.4), (41, 25.6), (38, 28.6), (26, 28.6), (23, 25.6), (23, 15.4)],
           f=a.mat("emerald"), w=1.7)
    a.poly([(28, 15.6), (36, 15.6), (37.6, 17.2), (37.6, 23.8), (36, 25.4), (28, 25.4), (26.4, 23.8), (26.4, 17.2)],
           f=None, s="#117a47", w=0.9)
    for x, y in ((24, 13.4), (40, 13.4), (24, 27.6), (40, 27.6)):
        a.circ(x, y, 1.5, f=a.mat("gold"), w=0.9)
    a.path("M27.6 17Q28.6 15.4 31 15.2", s="#ffffff", w=1.2, op=0.9)
    twinkle(a, 45.6, 12, 2.2, 3)
    twinkle(a, 18, 26, 1.6, 3)


def ring_10(a):
    # 화염의 반지: gold band wreathed in flame around a flame-cut stone
    glow(a, 32, 20, 14, col="#ff8a3d", op=0.4)
    for s_ in (-1, 1):
        a.path(mx("M30.6 30Q22 27.4 22.4 18.6Q24.6 22 27 22.6Q25.4 15.6 29.6 10.4Q29.4 18 32 22Z", 32)
               if s_ > 0 else "M30.6 30Q22 27.4 22.4 18.6Q24.6 22 27 22.6Q25.4 15.6 29.6 10.4Q29.4 18 32 22Z",
               f=a.mat("flame"), w=1.4)
    band(a, "gold", w=5)
    a.path("M32 8.6Q39 17 37.4 23.8Q36 28.8 32 28.8Q28 28.8 26.6 23.8Q25 17 32 8.6Z", f=a.mat("ember"), w=1.6)
    a.path("M32 15Q35 19.6 34.2 23.4Q33.4 25.6 32 25.6Q30.6 25.6 29.8 23.4Q29 19.6 32 15Z", f="#fff2a0", s=None, op=0.9)
    twinkle(a, 45, 13, 2, 3)
    twinkle(a, 19, 12, 1.5, 3)


def ring_11(a):
    # 서리의 반지: silver band crowned with a cluster of ice spikes
    glow(a, 32, 20, 14, col="#8fe0ff", op=0.4)
    band(a, "silver", w=5)
    for x0, x1, tip, lean in ((24.6, 30, 14.4, -4.6), (34, 39.4, 14.4, 4.6), (28.4, 35.6, 6.4, 0)):
        a.poly([(x0, 29.4), ((x0 + x1) / 2 + lean, tip), (x1, 29.4)], f=a.mat("ice"), w=1.5)
    a.path("M32 8.4V28M26.6 18.4L27.4 28M37.4 18.4L36.6 28", s="#3f9bd6", w=0.8)
    a.path("M30.4 12V26", s="#ffffff", w=1.1, op=0.9)
    a.ell(32, 29.2, 8.8, 2.2, f=a.mat("silver"), w=1.3)
    twinkle(a, 44.6, 10.6, 2, 3)
    twinkle(a, 19.4, 17.6, 1.5, 3)


def ring_12(a):
    # 용의 눈 반지: dark-gold band, talons gripping a slit-pupilled dragon eye
    glow(a, 32, 21, 15, col=GRADE[4], op=0.45)
    band(a, "bronze", w=5.6)
    collet(a, "bronze", y=27.4, w=9, h=3.6)
    a.ell(32, 20.6, 9.6, 7.6, f=a.mat("orange"), w=1.6)
    a.ell(32, 20.6, 6.6, 5.4, f=None, s="#c2521e", w=1, op=0.8)
    a.ell(32, 20.6, 1.3, 5.4, f=OUT, s=None)
    a.circ(28.4, 17.8, 1.3, f="#ffffff", s=None, op=0.9)
    d = "M23.4 27.4Q19.4 21 22.8 13.2L24.6 15.4Q23 21 25.4 26.2Z"
    a.path(d, f=a.mat("bone"), w=1.2)
    a.path(mx(d, 32), f=a.mat("bone"), w=1.2)
    twinkle(a, 45, 12, 2.2, 4)
    twinkle(a, 18, 30, 1.6, 4)


def ring_13(a):
    # 심판의 반지: gold signet crossed by an upright sword over an orange stone
    glow(a, 32, 20, 14, col=GRADE[4], op=0.4)
    band(a, "gold", w=5.4)
    a.circ(32, 23, 7.4, f=a.mat("holy"), w=1.6)
    gem(a, 32, 23, 3.6, "orange", "round", w=1)
    a.path("M30.6 21V6.6L32 3.8L33.4 6.6V21Z", f=a.mat("steel"), w=1.3)
    a.rect(26.6, 19.2, 10.8, 2.4, rx=1, f=a.mat("gold"), w=1.1)
    a.rect(31, 21.6, 2, 4.4, f=a.mat("darkleather"), w=0.8)
    a.circ(32, 27, 1.3, f=a.mat("gold"), w=0.8)
    twinkle(a, 44, 12, 2, 4)
    twinkle(a, 19, 16, 1.5, 4)


def ring_14(a):
    # 밤그림자 반지: black thorned band with a deep violet stone and an orange glint
    glow(a, 32, 22, 14, col=GRADE[4], op=0.4)
    for ang in (150, 190, 230, 310, 350, 30):
        r = math.radians(ang)
        x, y = RC[0] + (RR[0] + 2) * math.cos(r), RC[1] + (RR[1] + 2) * math.sin(r)
        x2, y2 = RC[0] + (RR[0] + 6.6) * math.cos(r - 0.16), RC[1] + (RR[1] + 6.6) * math.sin(r - 0.16)
        px, py = -math.sin(r) * 1.5, math.cos(r) * 1.5
        a.poly([(x - px, y - py), (x2, y2), (x + px, y + py)], f=a.mat("shadow"), w=1.1)
    band(a, "shadow", w=5.4)
    collet(a, "night", y=27.4, w=7, h=3.8)
    gem(a, 32, 21.4, 6.6, "violet", "round", w=1.5)
    a.path(crescent(32, 21.4, 4, 33.8, 20.2, 3.4), f=a.mat("orange"), s=None)
    twinkle(a, 44.4, 12, 2, 4)


def ring_15(a):
    # 황혼의 반지: violet-gold band, a crescent moon cradling an amber stone
    glow(a, 32, 21, 16, col=GRADE[5], op=0.45)
    band(a, "dusk", w=5.4)
    a.path(crescent(32, 19.6, 11, 32, 13.4, 9.4), f=a.mat("gold"), w=1.6)
    gem(a, 32, 19.6, 4.2, "amber", "round", w=1.2)
    a.circ(32, 27.6, 1.3, f=a.mat("red"), w=0.7)
    twinkle(a, 46, 10, 2.4, 5)
    twinkle(a, 18, 12, 1.7, 5)
    twinkle(a, 47.6, 30, 1.4, 5)


def ring_16(a):
    # 불멸의 반지: gold band with phoenix wings spreading from a red stone
    glow(a, 32, 21, 18, col=GRADE[5], op=0.45)
    wing = "M28.6 24.4Q22 24 16.4 15Q16.4 19 17.8 21Q15 20.6 13.4 19Q14.6 24.6 19 27Q16.6 27.6 15 27Q18.8 31.4 28.6 29Z"
    a.path(wing, f=a.mat("flame"), w=1.5)
    a.path(mx(wing, 32), f=a.mat("flame"), w=1.5)
    a.path("M27.4 25.8Q21 25 17.8 21M27.4 28Q21.6 28 19 27", s="#e0522a", w=0.8)
    a.path(mx("M27.4 25.8Q21 25 17.8 21M27.4 28Q21.6 28 19 27", 32), s="#e0522a", w=0.8)
    band(a, "gold", w=5.4)
    collet(a, "gold", y=27.6, w=7.4, h=3.4)
    gem(a, 32, 21.4, 6, "red", "diamond", w=1.5)
    twinkle(a, 32, 9.6, 2.4, 5)
    twinkle(a, 12, 12, 1.6, 5)
    twinkle(a, 52, 12, 1.6, 5)


def ring_17(a):
    # 여명의 반지: white-gold band, a radiant sunburst around a blazing stone
    glow(a, 32, 20, 19, col=GRADE[5], op=0.5)
    a.poly(star_pts(32, 20, 15, 8, 12), f=a.mat("holy"), w=1.4)
    band(a, "holy", w=5.4)
    a.circ(32, 20, 6.4, f=a.mat("gold"), w=1.4)
    gem(a, 32, 20, 4.4, "red", "round", w=1.1)
    twinkle(a, 50, 30, 2, 5)
    twinkle(a, 14, 9, 1.6, 5)


RINGS = [ring_00, ring_01, ring_02, ring_03, ring_04, ring_05, ring_06, ring_07, ring_08,
         ring_09, ring_10, ring_11, ring_12, ring_13, ring_14, ring_15, ring_16, ring_17]


# ================================================================ slot 7: necklaces and amulets (icons)
NC = (32, 19.5)  # loop centre
NR = (17.4, 14.6)  # loop radii; the pendant hangs from the bottom of the loop (32, 34.1)
BAIL = (32, NC[1] + NR[1])


def loop_pts(n, skip=0.0):
    """points along the loop, skipping an arc of `skip` radians around the bottom"""
    out = []
    for k in range(n):
        t = math.pi / 2 + skip / 2 + (2 * math.pi - skip) * k / (n - 1 if skip else n)
        out.append((NC[0] + NR[0] * math.cos(t), NC[1] + NR[1] * math.sin(t), t))
    return out


def loop_d(skip=0.0):
    p = [(x, y) for x, y, _ in loop_pts(40, skip)]
    return poly_d(p, close=not skip)


def chain(a, mat, n=30, link=2.3):
    for x, y, t in loop_pts(n, skip=0.3):
        ang = math.degrees(math.atan2(NR[1] * math.cos(t), -NR[0] * math.sin(t)))
        a.ell(x, y, link, link * 0.6, f=a.mat(mat), s=OUT, w=1, rot=ang)


def cord(a, col, w=1.8):
    shaft(a, loop_d(0.2), col, w=w, ink=w + 1.8)


def beads(a, mat, ts, r=1.8):
    for t in ts:
        t = math.radians(t)
        a.circ(NC[0] + NR[0] * math.cos(t), NC[1] + NR[1] * math.sin(t), r, f=a.mat(mat), w=1)


def bail(a, mat, y=BAIL[1], r=2.2):
    a.circ(32, y, r, f=None, s=OUT, w=3)
    a.circ(32, y, r, f=None, s=a.mat(mat), w=1.4)


def neck_00(a):
    # 구리 목걸이: copper chain, plain engraved copper disc
    chain(a, "copper")
    bail(a, "copper")
    a.circ(32, 45, 9.4, f=a.mat("copper"), w=1.8)
    a.circ(32, 45, 6.2, f=None, s="#83452a", w=1)
    a.path("M25.4 41Q27.6 37.6 31.4 37", s="#ffffff", w=1.3, op=0.7)


def neck_01(a):
    # 조개 목걸이: cord with beads and a scallop shell
    cord(a, "#c99a63")
    beads(a, "shell", (70, 110, 50, 130), r=1.9)
    a.path("M32 35.6L22.6 47Q22 54.8 32 57Q42 54.8 41.4 47Z", f=a.mat("shell"), w=1.7)
    a.path("M32 36.4L26 55M32 36.4L29 56.6M32 36.4V57M32 36.4L35 56.6M32 36.4L38 55", s="#c98c78", w=0.9)
    a.path("M29.4 35.4H34.6L33.6 38.4H30.4Z", f=a.mat("shell"), w=1.2)


def neck_02(a):
    # 끈 목걸이: leather cord, wooden beads and a fang
    cord(a, "#7a5538", w=1.6)
    beads(a, "wood", (64, 78, 102, 116), r=2.2)
    a.path("M28.6 36.6Q29 47 33.6 56.4Q35.6 46 35.4 36.4Q32 34.6 28.6 36.6Z", f=a.mat("bone"), w=1.7)
    a.path("M30.6 40Q31 46.6 33 51", s="#ffffff", w=1.1, op=0.75)
    a.rect(28.4, 34.4, 7.2, 3.2, rx=1, f=a.mat("darkleather"), w=1.1)


def neck_03(a):
    # 은 목걸이: silver chain and a blue teardrop stone
    chain(a, "silver")
    bail(a, "silver")
    a.path("M32 36.6Q40.6 47.6 39.4 51.4Q38 57.4 32 57.4Q26 57.4 24.6 51.4Q23.4 47.6 32 36.6Z", f=a.mat("silver"), w=1.7)
    gem(a, 32, 50.4, 5, "blue", "drop", w=1.1)


def neck_04(a):
    # 청동 부적: leather cord with a square bronze amulet bearing a blue rune
    cord(a, "#5a3e2b", w=1.6)
    bail(a, "bronze")
    a.poly([(32, 36.4), (43.6, 47.4), (32, 58.4), (20.4, 47.4)], f=a.mat("bronze"), w=1.8)
    a.poly([(32, 40.6), (39.2, 47.4), (32, 54.2), (24.8, 47.4)], f=None, s="#84512a", w=1)
    a.path("M32 42.6V52.2M28.6 45.2L32 47.4L35.4 45.2", s=OUT, w=2.6)
    a.path("M32 42.6V52.2M28.6 45.2L32 47.4L35.4 45.2", s=GRADE[1], w=1.4)


def neck_05(a):
    # 수정 목걸이: silver chain and a long hexagonal crystal point
    chain(a, "silver")
    bail(a, "silver")
    a.poly([(27.8, 38.6), (32, 36.4), (36.2, 38.6), (36.2, 53), (32, 60), (27.8, 53)], f=a.mat("crystal", "lr"), w=1.6)
    a.path("M32 36.6V59.4M27.8 38.6L32 41L36.2 38.6", s="#94b6e0", w=0.9)
    a.path("M29.4 42V52", s="#ffffff", w=1.2, op=0.9)
    a.circ(34.4, 47, 0.8, f=GRADE[1], s=None)


def neck_06(a):
    # 금 목걸이: gold chain and a heart-shaped gold locket with a violet stone
    chain(a, "gold")
    bail(a, "gold")
    a.path("M32 41.4Q29.2 36.6 25.4 37.6Q21 39 21.8 44.4Q23 50.4 32 57.4Q41 50.4 42.2 44.4Q43 39 38.6 37.6Q34.8 36.6 32 41.4Z",
           f=a.mat("gold"), w=1.8)
    a.path("M32 44.8Q30.4 42.6 28.2 43.2Q25.8 44.2 26.6 47Q27.8 50.4 32 53.2Q36.2 50.4 37.4 47Q38.2 44.2 35.8 43.2Q33.6 42.6 32 44.8Z",
           f=None, s="#c0821e", w=0.9)
    gem(a, 32, 47.6, 2.6, "purple", "round", w=1)
    a.path("M24.4 42Q25.2 39.4 28 39", s="#ffffff", w=1.2, op=0.8)


def neck_07(a):
    # 현자의 부적: beaded cord with a triangular gold talisman bearing an eye
    cord(a, "#7a62a8", w=1.6)
    beads(a, "violet", (60, 80, 100, 120), r=1.8)
    bail(a, "gold")
    a.poly([(32, 36.6), (44.6, 57.4), (19.4, 57.4)], f=a.mat("gold"), w=1.9)
    a.poly([(32, 41.6), (40.4, 55), (23.6, 55)], f=a.mat("linen"), w=1)
    a.path("M25.6 50Q32 43.2 38.4 50Q32 56.4 25.6 50Z", f="#fff8ec", w=1.2)
    gem(a, 32, 50, 2.4, "purple", "round", w=0.9)
    a.circ(32, 50, 0.9, f=OUT, s=None)


def neck_08(a):
    # 사파이어 목걸이: gold chain, a framed oval sapphire with three drops beneath
    chain(a, "gold")
    bail(a, "gold")
    for x, y in ((26, 54.6), (32, 57.4), (38, 54.6)):
        a.line(x, y - 5, x, y - 2, s=OUT, w=1.2)
        gem(a, x, y, 1.9, "royal", "drop", w=0.9)
    a.ell(32, 45, 8.2, 9.4, f=a.mat("gold"), w=1.8)
    gem(a, 32, 45, 6.8, "royal", "oval", w=1.2)


def neck_09(a):
    # 에메랄드 목걸이: gold chain, a diamond-shaped emerald in gold filigree
    chain(a, "gold")
    glow(a, 32, 47, 14, col=GRADE[3], op=0.35)
    bail(a, "gold")
    for s_ in (-1, 1):
        a.path("M32 40Q%s 38 %s 46.6Q%s 55 32 56" % (f1(32 + 12 * s_), f1(32 + 12.6 * s_), f1(32 + 11 * s_)), s=OUT, w=3.4)
        a.path("M32 40Q%s 38 %s 46.6Q%s 55 32 56" % (f1(32 + 12 * s_), f1(32 + 12.6 * s_), f1(32 + 11 * s_)),
               s=a.mat("gold"), w=1.8)
    a.poly([(32, 36.6), (40.4, 47.4), (32, 58.6), (23.6, 47.4)], f=a.mat("emerald"), w=1.7)
    a.poly([(32, 41.4), (36.4, 47.4), (32, 53.6), (27.6, 47.4)], f=None, s="#117a47", w=0.9)
    a.path("M27.4 45Q29 41.4 31.4 40", s="#ffffff", w=1.2, op=0.9)
    twinkle(a, 46, 40, 2.2, 3)
    twinkle(a, 18, 55, 1.6, 3)


def neck_10(a):
    # 화염의 부적: red bead cord, a flame amulet in gold with an ember heart
    cord(a, "#8a1f33", w=1.6)
    beads(a, "crimson", (60, 75, 105, 120), r=1.9)
    glow(a, 32, 48, 14, col="#ff8a3d", op=0.45)
    bail(a, "gold")
    flame = "M32 60Q21.6 58.6 22.6 48.6Q23.4 43.4 27 40.4Q27 45 29.6 46.4Q28.6 40.6 32 36.6Q33.4 41.8 36.6 43.4Q37 40.8 36.4 39Q42 43.6 41.4 50.4Q40.8 58.6 32 60Z"
    a.path(flame, f=a.mat("gold"), w=1.8)
    a.path("M32 56.6Q26 55.6 26.6 50Q27 47.4 28.8 45.8Q29.6 48.6 31.6 49.4Q31 45 33.6 42.6Q34.6 46.4 36.2 47.6Q38.4 50.6 37.6 53.4Q36.4 56.6 32 56.6Z",
           f=a.mat("ember"), w=1.1)
    gem(a, 32, 52.4, 2, "yellow", "diamond", w=0.9)
    twinkle(a, 45, 40, 2, 3)


def neck_11(a):
    # 시간의 목걸이: gold chain and an hourglass pendant, sand running
    chain(a, "gold")
    glow(a, 32, 48, 13, col=GRADE[3], op=0.35)
    bail(a, "gold")
    a.path("M25.6 40.6Q25.6 46 31 48.2Q25.6 50.4 25.6 55.8H38.4Q38.4 50.4 33 48.2Q38.4 46 38.4 40.6Z",
           f=a.mat("glass"), w=1.5)
    a.path("M27.6 43.6Q30 46.6 32 47.4Q34 46.6 36.4 43.6Z", f=a.mat("yellow"), s=None)
    a.path("M27 55.4Q28.6 51 32 50.4Q35.4 51 37 55.4Z", f=a.mat("yellow"), s=None)
    a.line(32, 47.6, 32, 51, s="#c0901e", w=0.8)
    a.rect(23.4, 37.4, 17.2, 3.2, rx=1.2, f=a.mat("gold"), w=1.5)
    a.rect(23.4, 55.6, 17.2, 3.2, rx=1.2, f=a.mat("gold"), w=1.5)
    a.path("M24.8 40.6V55.6M39.2 40.6V55.6", s=OUT, w=3)
    a.path("M24.8 40.6V55.6M39.2 40.6V55.6", s=a.mat("gold"), w=1.4)
    a.path("M27.4 42Q27.6 44.4 29.4 45.8", s="#ffffff", w=1, op=0.85)
    twinkle(a, 45.4, 44, 2.2, 3)
    twinkle(a, 18.8, 52, 1.5, 3)


def neck_12(a):
    # 용의 심장 목걸이: dark chain, a heart-shaped ruby clutched by dragon talons
    chain(a, "darkstone")
    glow(a, 32, 48, 15, col=GRADE[4], op=0.5)
    bail(a, "bronze")
    a.path("M32 43Q28.6 38 24.6 39.4Q20.6 41 21.6 46.6Q23 52.4 32 58.6Q41 52.4 42.4 46.6Q43.4 41 39.4 39.4Q35.4 38 32 43Z",
           f=a.mat("crimson"), w=1.8)
    a.path("M25.6 43Q26.6 41.2 28.6 41.4", s="#ffffff", w=1.3, op=0.85)
    for d in ("M29.4 37.6Q22.6 40.6 22.6 48.6L25 46.6Q25.6 41.8 30.6 39.6Z",
              "M31 38.2Q28.4 44 29.6 50.6L31.4 48.4Q30.8 43.6 32.6 39.4Z"):
        a.path(d, f=a.mat("bone"), w=1.2)
        a.path(mx(d, 32), f=a.mat("bone"), w=1.2)
    a.path("M28.4 36.4H35.6L34.4 39.6H29.6Z", f=a.mat("dragon"), w=1.2)
    twinkle(a, 45.4, 40, 2, 4)
    twinkle(a, 19, 56, 1.5, 4)


def neck_13(a):
    # 심판의 부적: gold chain and a balance-scale amulet
    chain(a, "gold")
    glow(a, 32, 48, 15, col=GRADE[4], op=0.45)
    bail(a, "gold")
    a.path("M32 37V56.6", s=OUT, w=3.6)
    a.path("M32 37V56.6", s="#ffc94a", w=2)
    a.path("M20.4 42.4Q32 39 43.6 42.4", s=OUT, w=3.6)
    a.path("M20.4 42.4Q32 39 43.6 42.4", s="#ffc94a", w=2)
    for x in (21.4, 42.6):
        a.path("M%s 42.6L%s 50.4M%s 42.6L%s 50.4" % (f1(x), f1(x - 4.2), f1(x), f1(x + 4.2)), s=OUT, w=0.9)
        a.path("M%s 50Q%s 55.4 %s 50Z" % (f1(x - 5.4), f1(x), f1(x + 5.4)), f=a.mat("gold"), w=1.4)
    a.rect(27, 55.4, 10, 3.4, rx=1.2, f=a.mat("gold"), w=1.4)
    gem(a, 32, 39.8, 2.2, "orange", "diamond", w=0.9)
    twinkle(a, 47, 36, 1.8, 4)


def neck_14(a):
    # 밤그림자 목걸이: dark chain, a thorned violet crescent with an orange star
    chain(a, "shadow")
    glow(a, 32, 48, 15, col=GRADE[4], op=0.45)
    bail(a, "night")
    for x, y, dx, dy in ((22.6, 42.4, -3.4, -2), (21.4, 50.6, -4, 1), (27.2, 57, -2, 3.6)):
        a.poly([(x, y - 1.4), (x + dx, y + dy), (x + 1.4, y + 1)], f=a.mat("shadow"), w=1)
    a.path(crescent(32, 48, 11, 37, 44.6, 9.6), f=a.mat("violet"), w=1.7)
    a.poly(star_pts(37.4, 46.2, 4.2, 1.8, 4), f=a.mat("orange"), w=1)
    a.path("M24 45Q25.6 41 29 39.6", s="#dcb4ff", w=1.2, op=0.7)
    twinkle(a, 46.6, 55, 1.8, 4)


def neck_15(a):
    # 황혼의 목걸이: gold chain, a setting sun sinking behind a horizon bar, rays above
    chain(a, "gold")
    glow(a, 32, 48, 17, col=GRADE[5], op=0.5)
    bail(a, "gold")
    for ang in range(-160, -19, 28):
        r = math.radians(ang)
        a.poly([(32 + 8.4 * math.cos(r - 0.14), 51 + 8.4 * math.sin(r - 0.14)), (32 + 15 * math.cos(r), 51 + 15 * math.sin(r)),
                (32 + 8.4 * math.cos(r + 0.14), 51 + 8.4 * math.sin(r + 0.14))], f=a.mat("amber"), w=1)
    g = a.lin("dusksun", [(0, "#ffe39a"), (0.45, "#ff9a3c"), (1, "#b3407a")], 0, 0, 0, 1)
    a.path("M22 51A10 10 0 0 1 42 51Z", f=g, w=1.7)
    a.rect(19.4, 50.6, 25.2, 4, rx=1.6, f=a.mat("dusk"), w=1.5)
    a.rect(23.4, 55.8, 17.2, 2.8, rx=1.2, f=a.mat("dusk"), w=1.2)
    gem(a, 32, 52.6, 1.3, "red", "round", w=0.6)
    twinkle(a, 47, 38, 2.2, 5)
    twinkle(a, 17, 40, 1.6, 5)


def neck_16(a):
    # 불멸의 부적: gold chain, a phoenix feather of flame around a red stone
    chain(a, "gold")
    glow(a, 32, 48, 17, col=GRADE[5], op=0.5)
    bail(a, "gold")
    a.path("M32 36.6Q43.6 43.6 39.6 53.6Q37 59.6 31.4 61Q33.4 57 31 55.6Q27.6 59.2 24 58Q27 55.4 25.6 52.6Q22.4 54 20.8 52"
           "Q24.4 50 24.4 46Q24.4 40.6 32 36.6Z", f=a.mat("flame"), w=1.8)
    a.path("M31.6 39Q30 48 32 57.6", s="#e0522a", w=1)
    a.path("M31.4 44L27 48M31.2 49L26.6 53.6M32 44.4L36.4 47.4M32.2 49.6L36.6 52.6", s="#e0522a", w=0.8)
    a.circ(32, 45.4, 4.4, f=a.mat("gold"), w=1.3)
    gem(a, 32, 45.4, 2.8, "red", "diamond", w=0.9)
    twinkle(a, 46.4, 40, 2.2, 5)
    twinkle(a, 17.6, 44, 1.6, 5)
    twinkle(a, 44, 58, 1.4, 5)


def neck_17(a):
    # 여명의 목걸이: gold chain and a radiant eight-point dawn star
    chain(a, "gold")
    glow(a, 32, 48, 18, col=GRADE[5], op=0.55)
    bail(a, "gold")
    a.poly(star_pts(32, 48, 12.8, 6.8, 8), f=a.mat("holy"), w=1.5)
    a.poly(star_pts(32, 48, 8.4, 4, 4, rot=-45), f=a.mat("gold"), w=1.1)
    gem(a, 32, 48, 3, "red", "round", w=1)
    twinkle(a, 47.6, 38, 2.2, 5)
    twinkle(a, 16, 58, 1.7, 5)
    twinkle(a, 15.6, 38.4, 1.4, 5)


NECKLACES = [neck_00, neck_01, neck_02, neck_03, neck_04, neck_05, neck_06, neck_07, neck_08,
             neck_09, neck_10, neck_11, neck_12, neck_13, neck_14, neck_15, neck_16, neck_17]


# ================================================================ output
def grade_of(slot, i):
    return i // 6 if slot == 0 else i // 3


def describe(fn):
    """the first comment line of a drawing function: '이름: what it shows'"""
    import inspect
    for ln in inspect.getsource(fn).splitlines()[1:]:
        ln = ln.strip()
        if ln.startswith("#"):
            return ln.lstrip("# ").replace("--", "-")
    return fn.__name__


def save(slot, name, fn, draw, canvas):
    i = int(name.split("_")[0])
    g = grade_of(slot, i)
    note = "slot %d item %s, grade %d (%s): %s; %s" % (slot, name, g, GRADE_EN[g], describe(fn), canvas)
    a = Art(64, 64, note=note)
    draw(a)
    a.save("items/slot%d/item_%s.svg" % (slot, name))


WORN = "hero part canvas 64x64, feet pivot at 32,61"
ICON = "icon 64x64, pivot centre"


def make_all():
    for i in range(36):
        kind, fn = HAND_ITEMS[i]
        save(0, str(i), fn, lambda a, i=i: draw_hand_item(a, i), HAND_NOTE[kind].split(", ", 1)[1])
    for i in range(18):
        save(2, str(i), ARMOUR[i], lambda a, i=i: draw_armour(a, i), WORN)
        save(2, "%d_2" % i, PAULDRONS[i], lambda a, i=i: draw_pauldrons(a, i),
             "pauldrons for both shoulders, " + WORN)
        save(3, str(i), HELMETS[i], lambda a, i=i: draw_helmet(a, i),
             WORN + ("; the hair stays visible" if i == 11 else "; the hair is hidden"))
        save(4, str(i), GLOVES[i], lambda a, i=i: GLOVES[i](a), ICON)
        save(5, str(i), RINGS[i], lambda a, i=i: RINGS[i](a), ICON)
        save(7, str(i), NECKLACES[i], lambda a, i=i: NECKLACES[i](a), ICON)


def preview(out):
    """hero figures wearing the items, for checking the fit (not shipped)"""
    import gen_hero as H

    def fig(name, back=None, front=None, arm=None, hel=None, hair=0):
        a = Art(128, 128)
        a.rect(0, 0, 128, 128, f="#3e5b3b", s=None)
        a.open("scale(2)")
        if back is not None:
            if HAND_ITEMS[back][0] == "shield":
                draw_hand_item(a, back)
            else:
                a.open("translate(-26 0)")
                draw_hand_item(a, back)
                a.close()
        H.hand(a, "left")
        H.body(a)
        if arm is not None:
            draw_armour(a, arm)
            draw_pauldrons(a, arm)
        if hel is None or hel == 11:
            (H.hair0 if hair == 0 else H.hair1)(a)
        if hel is not None:
            draw_helmet(a, hel)
        H.hand(a, "right")
        if front is not None:
            draw_hand_item(a, front)
        a.close()
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(a.text())

    os.makedirs(out, exist_ok=True)
    for g in range(6):
        b = g * 6
        fig("g%d_a_fighter" % g, back=b + 3, front=b, arm=g * 3, hel=g * 3)
        fig("g%d_b_fighter" % g, back=b + 3, front=b + 1, arm=g * 3 + 1, hel=g * 3 + 1)
        fig("g%d_c_dagger" % g, front=b + 2, arm=g * 3 + 2, hel=g * 3 + 2)
        fig("g%d_d_archer" % g, back=b + 5, front=b + 4, arm=g * 3 + 1, hel=g * 3 + 2, hair=1)


if __name__ == "__main__":
    make_all()
    if os.environ.get("ITEMS_PREVIEW"):
        preview(os.environ["ITEMS_PREVIEW"])
