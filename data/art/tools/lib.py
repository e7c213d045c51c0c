"""Tiny SVG writer for the Duskhollow art set (nanosvg-safe subset only)."""
import math, os

ROOT = os.environ.get("ART_OUT", os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

OUT = "#1b1424"  # outline ink

# palette: name -> hex
C = dict(
    # night
    n0="#0f0b1f", n1="#1a1433", n2="#271d4a", n3="#3a2c66", n4="#544283", n5="#7a62a8", n6="#a58fcf",
    # dusk lights
    d0="#7a2f3a", d1="#c2493f", d2="#e8743a", d3="#ff9a3c", d4="#ffc46b", d5="#ffe6a8",
    # moss
    m0="#1f3322", m1="#2f4a2c", m2="#416b39", m3="#5f8f45", m4="#8fb85a", m5="#c2dc7e",
    # stone
    s0="#2b2b38", s1="#424352", s2="#5e6070", s3="#80838f", s4="#a9adb8", s5="#d3d6de",
    # earth / wood
    e0="#3b2619", e1="#5a3e2b", e2="#7a5538", e3="#a07448", e4="#c99a63",
    # skin
    k0="#c98a66", k1="#e8b08a", k2="#f7d2ae",
    white="#fff8ec",
)

GRADE = ["#9aa3ad", "#4fb3ff", "#b36bff", "#ffd23f", "#ff8a3d", "#ff4d5e"]
GRADE_KO = ["일반", "희귀", "영웅", "유니크", "에픽", "전설"]
GRADE_EN = ["Normal", "Rare", "Hero", "Unique", "Epic", "Legend"]

# materials: name -> (light, base, dark)
MATS = dict(
    skin=("#ffe0c2", "#f2c49c", "#d39670"),
    cloth=("#6b78b0", "#4a5688", "#323a63"),
    linen=("#efe6cf", "#d6c8a6", "#a89876"),
    leather=("#b07a4c", "#8a5a36", "#5e3b22"),
    darkleather=("#7a5538", "#5a3e2b", "#3b2619"),
    wood=("#b5824f", "#8c5a33", "#5e3a1f"),
    iron=("#d9e0ea", "#9aa5b6", "#5d6677"),
    steel=("#eef3fa", "#b4c0d2", "#6f7d94"),
    gold=("#fff0a8", "#ffc94a", "#c0821e"),
    bronze=("#f0b87a", "#c2814a", "#84512a"),
    violet=("#9f85d6", "#6f55aa", "#45337a"),
    royal=("#8fa2ff", "#5468d8", "#2f3a8f"),
    crimson=("#ff7a7a", "#d8344a", "#8a1f33"),
    ember=("#ffd07a", "#ff8a3d", "#c2493f"),
    amber=("#ffe39a", "#ffb347", "#d9792a"),
    moss=("#8fb85a", "#5f8f45", "#35562f"),
    leaf=("#a6cf6a", "#6d9c48", "#3c6233"),
    pine=("#5f8f60", "#3c6a4a", "#22402f"),
    stone=("#b3b6c0", "#85889a", "#565867"),
    darkstone=("#6f7282", "#4d4f5e", "#30313d"),
    bone=("#fffbe9", "#e6dcc2", "#b3a587"),
    slime=("#b9f58a", "#6fd36a", "#2f9a5a"),
    ice=("#e6fbff", "#8fe0ff", "#3f9bd6"),
    blue=("#a6dcff", "#4fb3ff", "#2367b8"),
    red=("#ff9a9a", "#ff4d5e", "#a3203a"),
    green=("#c8ffa0", "#5fd86a", "#23874a"),
    pink=("#ffc2e6", "#ff7ac0", "#c2408a"),
    purple=("#dcb4ff", "#b36bff", "#6b36b3"),
    yellow=("#fff4a8", "#ffd23f", "#c0901e"),
    orange=("#ffc896", "#ff8a3d", "#c2521e"),
    grey=("#d3d8de", "#9aa3ad", "#5e6670"),
    fur_brown=("#c98f5a", "#9a6338", "#63391c"),
    fur_red=("#e8734a", "#b8402e", "#74201c"),
    fur_white=("#ffffff", "#e4e6ee", "#a9aec0"),
    fur_black=("#5a5670", "#33304a", "#17141f"),
    fur_grey=("#a4a3b8", "#727089", "#45435a"),
    fox=("#ffb46a", "#f07f38", "#b44e1e"),
    ghost=("#f4f0ff", "#cfc6f2", "#8f84c2"),
    shroom=("#ff8a80", "#d8444f", "#8a2235"),
    glass=("#eaf6ff", "#bfdcf0", "#7fa6c8"),
    night=("#544283", "#3a2c66", "#1a1433"),
    lava=("#fff0a0", "#ff8a3d", "#c2272e"),
    demon=("#b85a7a", "#7a2f4a", "#3f1426"),
    shadow=("#4b4466", "#2c2740", "#15121f"),
    teal=("#9ff0e0", "#3fc0b0", "#1f7a78"),
    slate=("#9aa6c4", "#65718f", "#3c4560"),
)


def f1(v):
    if isinstance(v, str):
        return v
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    return ("%.1f" % r)


def pc(v):
    """bounding-box gradient coordinate as a percentage (nanosvg ignores plain fractions)"""
    return "%s%%" % f1(v * 100)


def pts(seq):
    return " ".join("%s,%s" % (f1(x), f1(y)) for x, y in seq)


class Art:
    def __init__(self, w, h, vw=None, vh=None, note=""):
        self.w, self.h = w, h
        self.vw, self.vh = vw or w, vh or h
        self.defs = {}
        self.body = []
        self.note = note
        self.depth = 0

    # ---- gradients -------------------------------------------------
    def mat(self, name, d="tlbr"):
        gid = "m_%s_%s" % (name, d)
        if gid not in self.defs:
            lt, base, dk = MATS[name]
            x1, y1, x2, y2 = dict(tlbr=(0, 0, 1, 1), tb=(0, 0, 0, 1), lr=(0, 0, 1, 0),
                                  trbl=(1, 0, 0, 1))[d]
            self.defs[gid] = ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">'
                              '<stop offset="0" stop-color="%s"/><stop offset="0.5" stop-color="%s"/>'
                              '<stop offset="1" stop-color="%s"/></linearGradient>'
                              % (gid, pc(x1), pc(y1), pc(x2), pc(y2), lt, base, dk))
        return "url(#%s)" % gid

    def lin(self, gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f1(o), c, (' stop-opacity="%s"' % f1(a)) if a is not None and a != 1 else "")
            for o, c, a in [(st + (None,))[:3] for st in stops])
        u = ' gradientUnits="userSpaceOnUse"' if user else ""
        cv = f1 if user else pc
        self.defs[gid] = '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
            gid, cv(x1), cv(y1), cv(x2), cv(y2), u, s)
        return "url(#%s)" % gid

    def rad(self, gid, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f1(o), c, (' stop-opacity="%s"' % f1(a)) if a is not None and a != 1 else "")
            for o, c, a in [(st + (None,))[:3] for st in stops])
        u = ' gradientUnits="userSpaceOnUse"' if user else ""
        cv = f1 if user else pc
        self.defs[gid] = '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>' % (
            gid, cv(cx), cv(cy), cv(r), u, s)
        return "url(#%s)" % gid

    # ---- shapes ----------------------------------------------------
    def _paint(self, f, s, w, op, fop, sop, extra):
        a = []
        a.append('fill="%s"' % (f if f else "none"))
        if fop is not None:
            a.append('fill-opacity="%s"' % f1(fop))
        if s:
            a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (s, f1(w)))
            if sop is not None:
                a.append('stroke-opacity="%s"' % f1(sop))
        if op is not None:
            a.append('opacity="%s"' % f1(op))
        if extra:
            a.append(extra)
        return " ".join(a)

    def path(self, d, f=None, s=OUT, w=2, op=None, fop=None, sop=None, extra=""):
        self.body.append('<path d="%s" %s/>' % (d, self._paint(f, s, w, op, fop, sop, extra)))

    def circ(self, cx, cy, r, f=None, s=OUT, w=2, op=None, fop=None, sop=None):
        self.body.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (
            f1(cx), f1(cy), f1(r), self._paint(f, s, w, op, fop, sop, "")))

    def ell(self, cx, cy, rx, ry, f=None, s=OUT, w=2, op=None, fop=None, sop=None, rot=None):
        extra = ('transform="rotate(%s %s %s)"' % (f1(rot), f1(cx), f1(cy))) if rot else ""
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            f1(cx), f1(cy), f1(rx), f1(ry), self._paint(f, s, w, op, fop, sop, extra)))

    def rect(self, x, y, w_, h_, rx=0, f=None, s=OUT, w=2, op=None, fop=None, sop=None):
        r = (' rx="%s"' % f1(rx)) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            f1(x), f1(y), f1(w_), f1(h_), r, self._paint(f, s, w, op, fop, sop, "")))

    def poly(self, points, f=None, s=OUT, w=2, op=None, fop=None, sop=None):
        self.body.append('<polygon points="%s" %s/>' % (pts(points), self._paint(f, s, w, op, fop, sop, "")))

    def pline(self, points, s=OUT, w=2, op=None, sop=None):
        self.body.append('<polyline points="%s" %s/>' % (pts(points), self._paint(None, s, w, op, None, sop, "")))

    def line(self, x1, y1, x2, y2, s=OUT, w=2, op=None, sop=None):
        self.body.append('<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (
            f1(x1), f1(y1), f1(x2), f1(y2), self._paint(None, s, w, op, None, sop, "")))

    def open(self, transform=None, op=None):
        a = []
        if transform:
            a.append('transform="%s"' % transform)
        if op is not None:
            a.append('opacity="%s"' % f1(op))
        self.body.append("<g %s>" % " ".join(a) if a else "<g>")

    def close(self):
        self.body.append("</g>")

    def raw(self, s):
        self.body.append(s)

    # ---- output ----------------------------------------------------
    def text(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s">'
               % (self.w, self.h, f1(self.vw), f1(self.vh))]
        if self.note:
            out.append("<!-- %s -->" % self.note)
        if self.defs:
            out.append("<defs>" + "".join(self.defs.values()) + "</defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def save(self, rel, coarse=False):
        """coarse: round path coordinates to whole units (for big backgrounds)"""
        p = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        txt = self.text()
        if coarse:
            import re
            txt = re.sub(r'(d|points)="([^"]*)"',
                         lambda m: '%s="%s"' % (m.group(1), re.sub(r"-?\d+\.\d+", lambda n: str(int(round(float(n.group(0))))), m.group(2))),
                         txt)
        with open(p, "w", encoding="utf-8") as fh:
            fh.write(txt)
        return p


# ---- helpers -----------------------------------------------------------
def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def ring_pts(cx, cy, r, n, rot=0):
    return [(cx + r * math.cos(math.radians(rot + i * 360.0 / n)),
             cy + r * math.sin(math.radians(rot + i * 360.0 / n))) for i in range(n)]


def sparkle(a, cx, cy, r, col="#ffffff", op=0.9):
    """four-point twinkle, no outline"""
    k = r * 0.22
    d = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        f1(cx), f1(cy - r), f1(cx + k), f1(cy - k), f1(cx + r), f1(cy), f1(cx + k), f1(cy + k),
        f1(cx), f1(cy + r), f1(cx - k), f1(cy + k), f1(cx - r), f1(cy), f1(cx - k), f1(cy - k),
        f1(cx), f1(cy - r))
    a.path(d, f=col, s=None, op=op)


def shine(a, cx, cy, rx, ry, op=0.45, rot=-30):
    a.ell(cx, cy, rx, ry, f="#ffffff", s=None, op=op, rot=rot)


def blob(cx, cy, rx, ry, n=10, jitter=0.15, seed=1, rot=0):
    """smooth closed blob path via quadratic midpoints"""
    import random
    rnd = random.Random(seed)
    p = []
    for i in range(n):
        ang = math.radians(rot + i * 360.0 / n)
        j = 1 + rnd.uniform(-jitter, jitter)
        p.append((cx + rx * j * math.cos(ang), cy + ry * j * math.sin(ang)))
    return smooth_closed(p)


def smooth_closed(p):
    n = len(p)
    mids = [((p[i][0] + p[(i + 1) % n][0]) / 2, (p[i][1] + p[(i + 1) % n][1]) / 2) for i in range(n)]
    d = "M%s %s" % (f1(mids[-1][0]), f1(mids[-1][1]))
    for i in range(n):
        d += "Q%s %s %s %s" % (f1(p[i][0]), f1(p[i][1]), f1(mids[i][0]), f1(mids[i][1]))
    return d + "Z"


def rrect_path(x, y, w, h, r):
    return ("M%s %sH%sQ%s %s %s %sV%sQ%s %s %s %sH%sQ%s %s %s %sV%sQ%s %s %s %sZ" % (
        f1(x + r), f1(y), f1(x + w - r), f1(x + w), f1(y), f1(x + w), f1(y + r), f1(y + h - r),
        f1(x + w), f1(y + h), f1(x + w - r), f1(y + h), f1(x + r), f1(x), f1(y + h), f1(x), f1(y + h - r),
        f1(y + r), f1(x), f1(y), f1(x + r), f1(y)))


def crescent(cx, cy, r, ox, oy, r2):
    """path of circle (cx,cy,r) minus circle (ox,oy,r2); the second circle must cut the first"""
    dx, dy = ox - cx, oy - cy
    d = math.hypot(dx, dy)
    aa = (r * r - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(max(r * r - aa * aa, 0))
    mx, my = cx + aa * dx / d, cy + aa * dy / d
    p1 = (mx + h * dy / d, my - h * dx / d)
    p2 = (mx - h * dy / d, my + h * dx / d)
    return "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 0 1 %s %sZ" % (
        f1(p1[0]), f1(p1[1]), f1(r), f1(r), f1(p2[0]), f1(p2[1]), f1(r2), f1(r2), f1(p1[0]), f1(p1[1]))
